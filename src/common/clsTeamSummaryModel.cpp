/*
 * Builds the texts of a team summary panel and a strip of eleven opponent tabs for one chosen
 * team. The choice itself is kept in modInterface::g_iSummaryTeam, so ChooseTeam writes it there,
 * while the strip's offset, team and opponents are kept in this object. LoadSummaryOptions has to
 * run first, because ChooseTeam refuses a team that is not yet in aEntries. Choosing a team does
 * not rebuild the strip; UpdateTabs does that from the current choice and offset.
 */
#include "common/clsTeamSummaryModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modInterfaceRoutes.h"
#include "common/modNavigation.h"
#include "season/modRanking.h"
#include "common/modRecruitScouting.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace {

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Rank(std::int16_t iRank) { return '#' + std::to_string(iRank); }
// Rank 25 gives "#25" and rank 26 gives "NR".
std::string PollRank(std::int16_t iRank) { return iRank > 25 ? "NR" : Rank(iRank); }
std::string Money(double d) { return '$' + platform::FormatNumber(d, 0, true); }

// The word is picked from the exact value and only the number is rounded, halves going to the even
// side: 62.5 shows as 62 and 63.5 as 64.
std::string Prestige(double dPrestige) {
    return modRecruitScouting::GetRatingWordShort(dPrestige) + " (" +
           std::to_string(static_cast<long long>(platform::RoundHalfEven(dPrestige))) + ")";
}

// Overall wins and losses come first, conference ones in brackets: "8-3 (5-2)".
std::string Record(const clsTeam& t) {
    const auto s = t.TeamStanding();
    return std::to_string(s->TotalWins) + "-" + std::to_string(s->TotalLosses) + " (" + std::to_string(s->ConfWins) +
           "-" + std::to_string(s->ConfLosses) + ")";
}

// A name of 14 characters is shown whole, one of 15 gives way to the abbreviation. The panel
// heading in LoadTeamSummary has a tighter limit of 12, so the same team can appear under
// different texts in the two places.
std::string ComboText(const clsTeam& t) {
    return platform::CharacterCount(t.GetTeamName()) < 15 ? t.GetTeamName() : t.GetTeamAbbr();
}

} // namespace

// Sorting goes by the text shown, so a team listed by its abbreviation is placed by that and not
// by its full name. Each entry carries its team id because the position says nothing about the
// team after the sort.
void clsTeamSummaryModel::LoadComboTeam() {
    aEntries.clear();
    for (const auto& pTeam : *modGlobals::g_oTeams) aEntries.push_back({ComboText(*pTeam), pTeam->Id});
    // The list is sorted as a sorted list box sorts: by text, letter case aside.
    std::stable_sort(aEntries.begin(), aEntries.end(),
                     [](const Entry& a, const Entry& b) { return Lower(a.sText) < Lower(b.sText); });
}

// Gives a position from 0, or -1 for a team that is not listed; ChooseTeam and ClickOpponent use
// it as their test of membership.
int clsTeamSummaryModel::EntryOf(std::int16_t iTeam) const {
    for (std::size_t i = 0; i < aEntries.size(); ++i)
        if (aEntries[i].iTeam == iTeam) return static_cast<int>(i);
    return -1;
}

std::int16_t clsTeamSummaryModel::ChosenTeam() { return modInterface::SummaryTeam(); }

// A refused team leaves the earlier choice in place.
bool clsTeamSummaryModel::ChooseTeam(std::int16_t iTeam) {
    if (EntryOf(iTeam) < 0) return false;
    modInterface::g_iSummaryTeam = iTeam;
    return true;
}

// Resets the strip and goes back to the user's team. The summary team must be set before
// UpdateTabs, which reads it through ChosenTeam.
void clsTeamSummaryModel::LoadSummaryOptions() {
    g_iSchedOffset = 0;
    g_iStripGames = 0;
    g_iStripTeam = modGlobals::g_oConfig->iTeamSelected;
    LoadComboTeam();
    modInterface::g_iSummaryTeam = modGlobals::g_oConfig->iTeamSelected;
    UpdateTabs();
}

// Returns a default Summary for an unknown team. Captions and values are paired by index from 1 to
// 8, and slot 0 of the captions is blank. Which eight facts appear depends on the stage: training
// camp, season, or anything else.
clsTeamSummaryModel::Summary clsTeamSummaryModel::LoadTeamSummary(std::int16_t iTeam) {
    Summary s;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam) return s;
    const clsTeam& t = *pTeam;
    s.sTeam = Upper(platform::CharacterCount(t.GetTeamName()) < 13 ? t.GetTeamName() : t.GetTeamAbbr());
    s.sNick = Upper(platform::LeftCharacters(t.GetNickname(), 15));
    if (const auto pConf = modGlobals::g_oConferences->ItemById(t.iConference)) s.sConf = pConf->GetConfName();
    s.sHelmet = modNavigation::GetHelmetPath(t.GetTeamAbbr());
    s.lPrimary = t.GetPrimaryColor();
    s.lShade = t.GetShadeColor();
    s.lSecondary = t.GetSecondaryColor();

    const auto pRank = modGlobals::g_oRankings->ItemById(iTeam);
    // A team without a ranking record gets a default one, so the code below can read the ranks
    // without testing for null.
    const clsRanking r = pRank ? *pRank : clsRanking{};
    const auto& c = *modGlobals::g_oConfig;
    auto& cap = s.asCaption;
    auto& val = s.asValue;
    if (c.GetStage() == "Training Camp") {
        cap = {"", "PRESTIGE:", "MEDIA:", "COACH:", "RECRUIT:", "CONF:", "SOS:", "OFF:", "DEF:"};
        val[1] = Prestige(t.dPrestige);
        val[2] = PollRank(r.MediaPollRank);
        val[3] = PollRank(r.CoachPollRank);
        val[4] = Rank(r.RecruitRank);
        val[5] = modGlobalFunctions::GetOrdinalSuffix(r.ConfRank) + " Place";
        val[6] = modGlobalFunctions::GetOrdinalSuffix(r.SchedRank);
        val[7] = val[8] = "-";
    } else if (c.GetStage() == "Season") {
        cap = {"", "RECORD:", "POLLS:", "RAT:", "OFF/DEF:", "PASS:", "RUSH:", "SACK:", "INT:"};
        val[1] = Record(t);
        val[2] = PollRank(r.MediaPollRank) + " M, " + PollRank(r.CoachPollRank) + " C";
        // Through week 4 both rankings show a dash. From week 5 the first goes through the cut at
        // 25 and can read "NR", while the CPU rank is given as a number however low it is.
        val[3] = c.iWeek <= 4 ? "- DM, - CPU" : PollRank(r.DMCSRank) + " DM, " + Rank(r.CPCSRank) + " CPU";
        // Both yardages must be non-zero before either rank is shown, so one missing side blanks
        // the pair.
        val[4] = r.OffenseYards != 0 && r.DefenseYards != 0 ? Rank(r.OffenseRank) + "/ " + Rank(r.DefenseRank) : "-/-";
        val[5] = modRanking::GetTeamPassingLeader(iTeam);
        val[6] = modRanking::GetTeamRushingLeader(iTeam);
        val[7] = modRanking::GetTeamSackLeader(iTeam);
        val[8] = modRanking::GetTeamInterceptionLeader(iTeam);
    } else {
        cap = {"", "PRESTIGE:", "RECORD:", "CPU:", "COMMIT:", "BUDG:", "RECR:", "OPEN:", "TOT:"};
        val[1] = Prestige(t.dPrestige);
        val[2] = Record(t);
        val[3] = Rank(r.CPCSRank);
        int iCommits = 0;
        // In weeks 9 to 17 only recruits on the team's own list are looked up and counted. Week 18
        // goes through every recruit, on the list or not, and the other weeks leave the count at
        // 0. The comparison adds 1 or 0.
        if (c.iWeek >= 9 && c.iWeek <= 17) {
            for (std::int16_t i = 1; i <= t.Count(); ++i)
                if (const auto pRecruit = modGlobals::g_oRecruits->ItemById(t.Item(i)->lId))
                    iCommits += pRecruit->iCommitted == iTeam;
        } else if (c.iWeek == 18) {
            for (const auto& pRecruit : *modGlobals::g_oRecruits) iCommits += pRecruit->iCommitted == iTeam;
        }
        val[4] = std::to_string(iCommits);
        val[5] = Money(t.StaffBudget);
        // Weeks up to 7 show RecBudget, weeks 8 to 17 CurRecBudget, and later weeks a fixed zero.
        if (c.iWeek <= 7) val[6] = Money(t.RecBudget) + " per week";
        else if (c.iWeek <= 17) val[6] = Money(t.CurRecBudget) + " per week";
        else val[6] = "$0 per week";
        int iOffers = 0;
        for (std::int16_t i = 1; i <= t.Count(); ++i) iOffers += t.Item(i)->iOffer > 0;
        // Offers still out count as used places. With 60 scholarships and 8 offers the result is
        // -2, which the next line shows as 0.
        const int iOpen = 66 - t.GetTotalScholarships() - iOffers;
        val[7] = std::to_string(std::max(iOpen, 0)) + " remaining scholarships";
        val[8] = std::to_string(t.GetTotalPlayers()) + " players on the roster";
    }
    return s;
}

// Walks weeks 1 to 21 and fills the tabs with the games that follow the offset: with 13 games and
// an offset of 2, the tabs hold games 3 to 13. Weeks without a game take up no tab. Counting goes
// on after the eleventh tab is filled, so g_iStripGames ends as the number of games in the whole
// schedule.
void clsTeamSummaryModel::UpdateTabs() {
    const std::int16_t iTeam = ChosenTeam();
    g_aiOpponents.fill(0);
    g_iStripGames = 0;
    int iPlaced = 0;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    for (std::int16_t w = 1; pTeam && w <= 21; ++w) {
        const std::int32_t lGame = pTeam->GetGame(w);
        if (lGame <= 0) continue;
        ++g_iStripGames;
        if (iPlaced < 11 && g_iStripGames > g_iSchedOffset) {
            const auto pGame = modGlobals::g_oWeekSchedule[static_cast<std::size_t>(w)].ItemById(lGame);
            // The tab is used up even when the game is not found in that week's schedule. It then
            // keeps opponent 0 and shows "-", and the later games stay in their places.
            ++iPlaced;
            if (pGame) g_aiOpponents[static_cast<std::size_t>(iPlaced)] = pGame->AwayId == iTeam ? pGame->HomeId : pGame->AwayId;
        }
    }
    // Every tab is rewritten, so a short schedule leaves "-" in the rest instead of names from the
    // team shown before.
    for (std::size_t n = 1; n <= 11; ++n) {
        const auto pOpp = g_aiOpponents[n] >= 1 ? modGlobals::g_oTeams->ItemById(g_aiOpponents[n]) : nullptr;
        asTabs[n] = pOpp ? pOpp->GetTeamAbbr() : "-";
    }
    sStripTeam = pTeam ? pTeam->GetTeamAbbr() : std::string();
}

void clsTeamSummaryModel::ScrollLeft() {
    if (!CanScrollLeft()) return;
    --g_iSchedOffset;
    UpdateTabs();
}

void clsTeamSummaryModel::ScrollRight() {
    if (!CanScrollRight()) return;
    ++g_iSchedOffset;
    UpdateTabs();
}

// All the tests come before the first change, so a refused click leaves offset, strip team and
// choice as they were. The offset goes back to 0 because it belonged to the previous team's
// schedule.
bool clsTeamSummaryModel::ClickOpponent(int iTab) {
    if (iTab < 1 || iTab > 11) return false;
    const std::int16_t iTeam = g_aiOpponents[static_cast<std::size_t>(iTab)];
    if (iTeam == 0 || !modGlobals::g_oTeams->ItemById(iTeam) || EntryOf(iTeam) < 0) return false;
    g_iSchedOffset = 0;
    g_iStripTeam = iTeam;
    return ChooseTeam(iTeam);
}

// Goes back to the team the strip was last set to, by LoadSummaryOptions or by a click on an
// opponent, after another team was chosen elsewhere.
bool clsTeamSummaryModel::ClickStripTeam() { return ChooseTeam(g_iStripTeam); }

// Changes the choice alone; the strip team and the offset stay as they are.
bool clsTeamSummaryModel::ResetTeam() { return ChooseTeam(modGlobals::g_oConfig->iTeamSelected); }

std::int32_t clsTeamSummaryModel::CountNewEmails() {
    // Mail to every team is listed in the inbox and counted in its New
    // Messages, but the corner tells of the mail to the user's team alone.
    try {
        return static_cast<std::int32_t>(
            modDatabase::g_dbStats
                .QueryValue("Select Count(*) from Emails where TeamId = ? And Read = 0",
                            {static_cast<long long>(modGlobals::g_oConfig->iTeamSelected)})
                .AsLong());
    } catch (const std::exception&) {
        return 0; // a count that cannot be read shows no new mail
    }
}

// Tells which reload a screen needs, by its number. Rows marked bMultiplayerOnly count only in a
// multiplayer league with the commissioner logged in: screen 3 then gives the route "Budget", and
// otherwise an empty Reload, as does a number not in the table.
clsTeamSummaryModel::Reload clsTeamSummaryModel::ReloadFor(std::int16_t iScreen, std::int16_t iLeadersType) {
    const auto& c = *modGlobals::g_oConfig;
    const bool bMultiplayer = c.iMultiplayer > 0 && modGlobals::g_iCommishLogin == 1;
    static const struct {
        std::int16_t iScreen;
        const char* sKey;
        bool bMultiplayerOnly;
    } kTable[] = {{1, "DepthChart", false},  {2, "Roster", false},      {3, "Budget", true},
                  {4, "Scouting", true},     {5, "OffForm", true},      {6, "DefForm", true},
                  {7, "SchedOpp", true},     {8, "Expectation", false}, {27, "OffGameplan", true},
                  {28, "Staff", false},      {29, "OffStrategy", true}, {30, "DefStrategy", true},
                  {31, "OffPlaybook", true}, {33, "DefPlaybook", true}};
    // Screen 25 is settled before the table because it depends on the type of leaders shown: only
    // type 2 asks for a reload.
    if (iScreen == 25) return iLeadersType == 2 ? Reload{eReload::Leaders, ""} : Reload{};
    for (const auto& row : kTable)
        if (row.iScreen == iScreen && (!row.bMultiplayerOnly || bMultiplayer)) return {eReload::Route, row.sKey};
    return {};
}
