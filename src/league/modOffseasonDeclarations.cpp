// Underclassmen and the pro draft: the rollover's list of players considering
// it, and the final declarations of Offseason week 11.
#include "common/SortEntry.h"
#include "common/modEmails.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "playbook/modDepthChartAI.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modRecords.h"

#include <array>
#include <map>
#include <set>

namespace modOffseason {

namespace {

constexpr const char* kBreak = "\r\n";

// The quota group of a position code; 0 for kickers and punters.
std::size_t Group(std::int16_t iPos) {
    // No group number exceeds 13, so each fits the 14-entry arrays that DrawQuotas and Choose
    // index with it.
    switch (iPos) {
    case 1: case 2: case 3: case 4: case 5: return static_cast<std::size_t>(iPos);
    case 6: case 7: case 8: return 6;
    case 9: case 10: return 9;
    case 11: case 12: return 11;
    case 13: case 14: case 15: return 13;
    default: return 0;
    }
}

// How many players of one group may be picked. The roll limits serve the list of players
// considering the draft, the week limits the tighter final list. For group 1 the quota is drawn
// between 6 and 7 at first, and between 2 and 4 in the final round.
struct QuotaRange {
    std::size_t iGroup;
    std::int32_t lRollLow, lRollHigh, lWeekLow, lWeekHigh;
};
constexpr std::array<QuotaRange, 9> kQuotas{{{1, 6, 7, 2, 4},
                                             {2, 8, 10, 4, 6},
                                             {3, 3, 6, 1, 2},
                                             {4, 7, 9, 4, 6},
                                             {5, 3, 6, 1, 2},
                                             {6, 3, 6, 1, 2},
                                             {9, 7, 9, 4, 6},
                                             {11, 7, 10, 4, 7},
                                             {13, 7, 10, 4, 7}}};

// Draws new quotas on every call. Entries that no row names stay 0, which admits nobody.
std::array<std::int16_t, 14> DrawQuotas(bool bFinal) {
    std::array<std::int16_t, 14> aiQuota{};
    for (const auto& q : kQuotas)
        aiQuota[q.iGroup] = static_cast<std::int16_t>(bFinal ? modRandom::RandomInteger(q.lWeekLow, q.lWeekHigh)
                                                             : modRandom::RandomInteger(q.lRollLow, q.lRollHigh));
    return aiQuota;
}

// Walks the candidates in score order: each first stays, then takes his
// group's place while the quota allows. Answers the chosen ids sorted by name.
std::vector<SortEntry> Choose(std::vector<SortEntry>& candidates, bool bFinal) {
    // Slot 0 is a placeholder, here and in the returned list, so both are walked from 1.
    const auto n = static_cast<std::int16_t>(candidates.size() - 1);
    if (n > 1)
        modRosterAI::SortIdsByScore(candidates, n, 0);
    const auto aiQuota = DrawQuotas(bFinal);
    std::array<std::int16_t, 14> aiCount{};
    std::vector<SortEntry> chosen(1);
    for (std::int16_t i = 1; i <= n; ++i) {
        const auto p = modGlobals::g_oPlayers->ItemById(candidates[static_cast<std::size_t>(i)].lId);
        if (!p)
            continue;
        // The reset matters in the final round: a player who was considering the draft and gets no
        // place goes from 1 back to 0 and stays on his team.
        p->iLeavePros = 0;
        const std::size_t g = Group(p->pos);
        // With a quota of 2 for group 9, the first two candidates at position 9 or 10 are taken
        // and a third is passed over, while the other groups go on filling.
        if (g > 0 && aiCount[g] < aiQuota[g]) {
            p->iLeavePros = bFinal ? 2 : 1;
            ++aiCount[g];
            chosen.push_back({p->Id, static_cast<double>(p->Id)});
        }
    }
    const auto m = static_cast<std::int16_t>(chosen.size() - 1);
    if (m > 1)
        modRosterAI::SortIdsByName(chosen, m, 0, 0);
    return chosen;
}

std::string PlayerLine(const clsPlayer& p) {
    std::string sTeam;
    if (const auto t = modGlobals::g_oTeams->ItemById(p.Team))
        sTeam = t->GetTeamName();
    return p.GetPos() + " " + p.GetFullName() + ", " + p.GetYearAbbr() + ", " + sTeam + kBreak;
}

// Every human-run team and the user's own team get the league's notice.
bool GetsLeagueMail(std::int16_t iTeam) {
    const auto& cfg = *modGlobals::g_oConfig;
    return iTeam == cfg.iTeamSelected || cfg.GetTeamHuman(iTeam) == 1;
}

// Opens the stats of the year before iYearStart. The caller has to close them when its scoring is
// done.
void OpenLastSeason(clsPlayerSeasonStats& oStats) {
    oStats.OpenPlayerRecordset(static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1), 0);
}

} // namespace

// Adds a rating r, a production value b and a term i that grows as intelligence falls. A future of
// 80 and a present of 70 make r = 74; with b = 75 and intelligence 60, mode 0 gives 222 + 75 + 40
// = 337 and mode 1 gives 185 + 112.5 + 60 = 357.5. A player who is unknown, has no record or
// played no game scores 0.
double GetSeasonScore(std::int32_t lPlayerId, const std::string& sPos, clsPlayerSeasonStats& s, std::int16_t iMode) {
    const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!p || !s.FindPlayerRecord(lPlayerId) || s.iGames == 0)
        return 0;
    s.LoadAllStats();
    const std::int32_t lYards = s.iRBRushingYards + s.iWRYardsReceiving;
    const double dTackles = s.GetDefTotalTackles();
    // The limits are strict: exactly 3000 passing yards with little rushing gives a quarterback
    // 70, not 90. For linebackers and defensive backs 70 is what lies between the two tests, such
    // as a linebacker with 9 sacks, 5 stuffs and 80 tackles. Positions the chain does not name
    // keep 0, leaving rating and intelligence to decide.
    double b = 0;
    if (sPos == "QB")
        b = s.iQBYardsPassing > 3000 || s.iRBRushingYards > 600   ? 90
            : s.iQBYardsPassing > 2500 || s.iRBRushingYards > 500 ? 70
                                                                  : 45;
    else if (sPos == "RB")
        b = lYards > 2000 ? 90 : lYards > 1600 ? 75 : lYards > 1000 ? 60 : 45;
    else if (sPos == "FB")
        b = lYards > 500 && s.iOLRunBlocks >= 10 ? 70 : 45;
    else if (sPos == "WR")
        b = lYards > 1100 ? 90 : lYards > 1000 ? 75 : lYards > 900 ? 60 : 45;
    else if (sPos == "TE")
        b = lYards > 900 ? 90 : 45;
    else if (sPos == "DE")
        b = s.iDefSacks > 10 ? 90 : s.iDefSacks > 7 ? 75 : 45;
    else if (sPos == "DT")
        b = s.iDefSacks > 8 || s.iDefStuffs > 7 ? 90 : s.iDefSacks > 6 ? 75 : 45;
    else if (sPos == "OLB" || sPos == "ILB")
        b = s.iDefSacks > 9 || s.iDefStuffs > 10 || dTackles > 105             ? 90
            : s.iDefSacks <= 8 && s.iDefStuffs <= 9 && dTackles <= 95 ? 45
                                                                       : 70;
    else if (sPos == "FS" || sPos == "CB" || sPos == "SS")
        b = s.iDefPassDefenses >= 18 || s.iDefInts >= 8 || dTackles > 80             ? 90
            : s.iDefPassDefenses <= 15 && s.iDefInts <= 5 && dTackles <= 70 ? 45
                                                                             : 70;
    const double r = (40 * p->FutureOverall + 60 * p->CurrOverall) / 100;
    const double i = 100 - p->PlayerAttr().Intelligence;
    return iMode == 0 ? 3 * r + b + i : 2.5 * r + 1.5 * b + 1.5 * i;
}

// The first of two rounds. The iLeavePros of 1 that Choose sets here is what
// AnnounceEarlyDeclarations looks for later; until then the players remain on their rosters.
void ListDeclareCandidates() {
    const auto& cfg = *modGlobals::g_oConfig;
    clsPlayerSeasonStats oStats;
    OpenLastSeason(oStats);
    std::vector<SortEntry> candidates(1);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
            if (!p)
                continue;
            // GraduateTeam leaves iYear unchanged for a redshirt season and sets iRedshirt to 2,
            // so a player in year 3 with that mark has been with the program as long as one in
            // year 4 without it.
            const bool bClass = p->iYear == 4 || (p->iYear == 3 && p->iRedshirt > 1);
            // Present strength weighs more than promise: 70 now and 65 later give 49 + 19.5 = 68.5
            // and pass, while 65 now and 70 later give 45.5 + 21 = 66.5 and fail.
            if (0.7 * p->CurrOverall + 0.3 * p->FutureOverall > 68 && bClass && p->pos < 16)
                candidates.push_back({p->Id, GetSeasonScore(p->Id, p->GetPos(), oStats, 0)});
        }
    oStats.CloseRecordset();
    const auto chosen = Choose(candidates, false);

    std::string sMessage =
        "Players considering declaring early for the " + std::to_string(cfg.iYearStart) + " pro draft:" + kBreak + kBreak;
    for (std::size_t i = 1; i < chosen.size(); ++i)
        if (const auto p = modGlobals::g_oPlayers->ItemById(chosen[i].lId))
            sMessage += PlayerLine(*p);
    sMessage += std::string(kBreak) + "Players will make their final decision during week 4 of the recruiting process.";
    // Sent at the rollover, while the counter still reads the season's week 22:
    // the mail is filed under the offseason, so it carries the offseason's
    // first week rather than an "OS 22" the offseason never has.
    const std::int16_t iWeek = cfg.GetStage() == "Offseason" ? cfg.iWeek : std::int16_t{1};
    platform::Database::Transaction tx(modDatabase::g_dbStats);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (GetsLeagueMail(pTeam->Id))
            modEmails::AddEmail("League office", "Potential declaring underclassmen", sMessage, iWeek, "Offseason", 3,
                                pTeam->Id, 0, 0, 0);
    tx.Commit();
}

// The second round. Only players marked 1 compete for the tighter quotas, and those chosen leave
// both their roster and the league.
void AnnounceEarlyDeclarations() {
    const auto& cfg = *modGlobals::g_oConfig;
    clsPlayerSeasonStats oStats;
    OpenLastSeason(oStats);
    // The ids are gathered before anybody is removed, so no roster changes while it is being
    // walked.
    std::vector<SortEntry> candidates(1);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        for (const auto& pEntry : *pTeam->RosterPlayer())
            if (const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId); p && p->iLeavePros == 1)
                candidates.push_back({p->Id, GetSeasonScore(p->Id, p->GetPos(), oStats, 1)});
    oStats.CloseRecordset();

    auto& db = modDatabase::g_dbStats;
    platform::Database::Transaction tx(db);
    const auto chosen = Choose(candidates, true);
    std::string sMessage = "Here is the final list of players declaring early for the " + std::to_string(cfg.iYearStart) +
                           " pro draft. Teams with players on the list below will get additional recruiting funds "
                           "for each player lost:" +
                           kBreak + kBreak;
    std::set<std::int16_t> lostTeams;
    for (std::size_t i = 1; i < chosen.size(); ++i) {
        const auto p = modGlobals::g_oPlayers->ItemById(chosen[i].lId);
        if (!p)
            continue;
        // The career row is closed before the player is deleted, while p->Team still names the
        // team whose table holds it.
        const clsPlayerSeasonStats oCareer = modRecords::CheckCareerRecords(p->Id);
        CloseCareerRow(p->Id, p->Team, p->GetPos(), cfg.iYearStart, oCareer);
        sMessage += PlayerLine(*p);
        const std::string sName = p->GetFullName();
        if (cfg.GetTeamHuman(p->Team) > 0)
            modEmails::AddEmail(
                p->GetPos() + " " + sName, "Going pro",
                std::string("Coach, I just wanted to be the first to tell you that I have decided to go pro. My "
                            "family and I talked with some people affiliated with the pros and they assured me that "
                            "I would be a high pick in the upcoming draft. I really want to thank you for all your "
                            "help and patience with me as a player. Your efforts have helped me land in this "
                            "position and I will never forget that.") +
                    kBreak + "Good luck in the upcoming season and I will be pulling for you guys." + kBreak + kBreak +
                    "Sincerely," + kBreak + sName,
                cfg.iWeek, cfg.GetStage(), 1, p->Team, 1, 0, 0);
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(p->Team)) {
            pTeam->RosterPlayer()->Delete(std::to_string(p->Id));
            // The grant is made per player: a team that loses three gets six times its
            // RecPerOffer.
            pTeam->RecBudget += 2 * pTeam->RecPerOffer;
            lostTeams.insert(pTeam->Id);
        }
        modGlobals::g_oPlayers->Delete(std::to_string(p->Id));
    }
    // This waits until the last player is gone. The league mail needs the complete list, and
    // because lostTeams is a set, a team with several losses has its numbers refreshed and its
    // depth charts filled just once.
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (GetsLeagueMail(pTeam->Id))
            modEmails::AddEmail("League office", "Underclassmen declaring for the draft", sMessage, cfg.iWeek,
                                "Offseason", 3, pTeam->Id, 0, 0, 0);
        if (lostTeams.count(pTeam->Id) > 0) {
            pTeam->RefreshNumbers();
            modDepthChartAI::FillDepthCharts(std::to_string(pTeam->Id), 0);
        }
    }
    tx.Commit();
}

} // namespace modOffseason
