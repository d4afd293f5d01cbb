/*
 * Builds the weekly leaders lists as ready-made text. Open sets up the week and type choices, and
 * it has to run first because ChooseWeek and ChooseType check their index against those lists.
 * Each accepted choice reloads all three groups: LoadGroup runs the category's statement on the
 * statistics database, matches the rows to players and teams in the global lists, and stores
 * display strings. The table kCategories ties each category's query, heading, column layout and
 * value formatting together, and type and group serve as its indexes throughout.
 */
#include "stats/clsWeekLeadersModel.h"

#include "common/modNavigation.h"
#include "common/modScoutingView.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>

namespace {

using S = clsPlayerSeasonStats;
using Values = std::array<std::string, 5>;

// Where each of a line's five values ends: a field of iWidth characters,
// counted from the end of the value before it when bAfterPrevious, else
// right-aligned in its own field. The heading above the line is laid out the
// same way, so the columns stand under their titles in a fixed-pitch font.
struct Gap {
    int iWidth;
    bool bAfterPrevious;
};

// One leader list. The titles in sHeading, the entries of aGaps and the values from fnValues
// correspond by position, so a column has to be moved in all three at once.
struct Category {
    const char* sTitle;
    // It begins with the rest of the table name: for week 5 the joined text reads Week5Stats. The
    // sort order in it decides who makes the list, since LoadGroup takes rows from the top.
    const char* sCondition; // after "Select * from Week<N>"
    const char* sHeading;
    std::array<Gap, 5> aGaps;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work from
    // the player's statistics alone.
    Values (*fnValues)(const S&);
};

std::string Whole(long long l) { return std::to_string(l); }
std::string Real(double d) { return platform::FormatNumber(d); }
std::string One(double d) { return platform::FormatPattern(d, "0.0"); }

// clang-format off
const std::array<std::array<Category, 4>, 4> kCategories{{
    {},
    {{{},
      {"Passing", "Stats where QBYardsPassing > 0 Order by QBYardsPassing DESC",
       "   Comp          Att           Yards           TD           Rating",
       {{{8, false}, {16, false}, {17, false}, {16, false}, {19, false}}},
       [](const S& s) { return Values{Whole(s.iQBCompletions), Whole(s.iQBAttempts), Whole(s.iQBYardsPassing),
                                      Whole(s.iQBPassingTDs), One(s.GetQBRating())}; }},
      {"Rushing", "Stats where RBRushingYards > 0 Order by RBRushingYards DESC",
       "   Rush         Yards          YPC             TD            LNG ",
       {{{7, false}, {17, false}, {17, false}, {19, true}, {18, false}}},
       [](const S& s) { return Values{Whole(s.iRBRushes), Whole(s.iRBRushingYards),
                                      platform::FormatPattern(s.GetRBYardsPerCarry(), "0.00"),
                                      Whole(s.iRBRushingTDs), Whole(s.iRBLongestRun)}; }},
      {"Receiving", "Stats where WRYardsReceiving > 0 Order by WRYardsReceiving DESC",
       "   Rec           Yards          YPC             TD            LNG",
       {{{7, false}, {19, true}, {16, false}, {16, false}, {18, false}}},
       [](const S& s) { return Values{platform::FormatPattern(s.iWRCatches, "0"), Whole(s.iWRYardsReceiving),
                                      One(s.GetWRYardsPerCatch()), Whole(s.iWRReceivingTDs),
                                      Whole(s.iWRLongestRec)}; }}}},
    {{{},
      {"Sacks", "Stats where DefSacks > 0 Order by DefSacks DESC, DefStuffs DESC",
       "  Sacks         Loss         Stuffs          Loss        DefTD",
       {{{7, false}, {19, true}, {19, true}, {21, true}, {18, true}}},
       [](const S& s) { return Values{Real(s.iDefSacks), Whole(s.iDefSackYL), Whole(s.iDefStuffs),
                                      Whole(s.iDefStuffYL), Whole(s.iDefTDs)}; }},
      {"Tackles", "Stats where (DefSoloTackles + DefAstTackles) > 0 Order by (DefSoloTackles + DefAstTackles) DESC",
       "Tackles        Solo           Ast             Sacks       DefTD",
       {{{7, false}, {19, true}, {19, true}, {21, true}, {19, true}}},
       [](const S& s) { return Values{Real(s.GetDefTotalTackles()), Real(s.iDefSoloTackles), Real(s.iDefAstTackles),
                                      Real(s.iDefSacks), Whole(s.iDefTDs)}; }},
      {"Interceptions", "Stats where DefInts > 0 Order by DefInts DESC, DefPassDefenses DESC",
       "    Int           Yards            PD           Tackles      DefTD",
       {{{7, false}, {19, true}, {19, true}, {21, true}, {19, true}}},
       [](const S& s) { return Values{Whole(s.iDefInts), Whole(s.iDefIntYards), Whole(s.iDefPassDefenses),
                                      Real(s.GetDefTotalTackles()), Whole(s.iDefTDs)}; }}}},
    {{{},
      {"Kick returns", "Stats where STKickoffRetYards > 0 Order by STKickoffRetYards DESC",
       "KickRet         Yards          Ave           Long           TD",
       {{{7, false}, {21, true}, {19, true}, {20, true}, {18, true}}},
       [](const S& s) { return Values{Whole(s.iKickoffReturns), Whole(s.iKickoffRetYards), One(s.GetKickRetAve()),
                                      Whole(s.iLongKickRet), Whole(s.iKORetTDs)}; }},
      {"Punt returns", "Stats where STPuntRetYards > 0 Order by STPuntRetYards DESC",
       "PuntRet         Yards          Ave           Long           TD",
       {{{7, false}, {21, true}, {19, true}, {20, true}, {18, true}}},
       [](const S& s) { return Values{Whole(s.iPuntReturns), Whole(s.iPuntRetYards), One(s.GetPuntRetAve()),
                                      Whole(s.iLongPuntRet), Whole(s.iPuntRetTDs)}; }},
      {"Kicking", "Stats where (KFGM29 + KFGM39 + KFGM49 + KFGM50) > 0 Order by (KFGM29 + KFGM39 + KFGM49 + KFGM50) DESC",
       "   FGM            FGA          Long            XPM           XPA",
       {{{7, false}, {19, false}, {18, false}, {18, false}, {17, false}}},
       [](const S& s) { return Values{Whole(s.GetTotalFGM()), Whole(s.GetTotalFGA()), Whole(s.iKFGLong),
                                      Whole(s.iKXPM), Whole(s.iKXPA)}; }}}},
}};
// clang-format on

constexpr std::array<const char*, 4> kTypeTitles{"", "Offensive leaders", "Defensive leaders", "Special teams leaders"};
// Indexed by type like kTypeTitles. The open parenthesis is closed by Caption after the year.
constexpr std::array<const char*, 4> kTitlePieces{"", " offensive leaders (", " defensive leaders (",
                                                  " special teams leaders ("};

// Row 0 and column 0 of kCategories are blank entries whose text and function pointers are null,
// so this test has to come before a lookup with a caller's numbers.
bool IsCategory(std::int16_t iType, std::int16_t iGroup) {
    return iType >= 1 && iType <= 3 && iGroup >= 1 && iGroup <= 3;
}

} // namespace

// Pads each value on the left to fit its column. For Passing, 20 completions in a field of 8 get 6
// spaces, then 31 attempts in a field of 16 get 14.
std::string clsWeekLeadersModel::StatsLine(std::int16_t iType, std::int16_t iGroup, const clsPlayerSeasonStats& s) {
    if (!IsCategory(iType, iGroup))
        return {};
    const Category& cat = kCategories[static_cast<std::size_t>(iType)][static_cast<std::size_t>(iGroup)];
    const Values values = cat.fnValues(s);
    std::string sLine;
    for (std::size_t i = 0; i < values.size(); ++i) {
        int iSpaces = cat.aGaps[i].iWidth - static_cast<int>(values[i].size());
        // Here the width also spans the previous value, so a longer neighbour does not push this
        // column to the right. In Rushing, a touchdown count of 1 after an average of 5.25 gets 19
        // - 1 - 4 = 14 spaces. The first value has no neighbour, hence the test on i.
        if (cat.aGaps[i].bAfterPrevious && i > 0)
            iSpaces -= static_cast<int>(values[i - 1].size());
        // A value wider than its field makes iSpaces negative; cast to size_t that would be an
        // enormous length and the string constructor would throw. Held at 0, the value simply
        // follows the one before it.
        sLine += std::string(static_cast<std::size_t>(std::max(iSpaces, 0)), ' ') + values[i];
    }
    return sLine;
}

// Week 5, type 1, group 1 gives "Select * from Week5Stats where QBYardsPassing > 0 Order by
// QBYardsPassing DESC". The week is part of a table name, which SQL cannot take as a bound
// parameter, so it is joined in as text. The week is not checked here; LoadGroup turns away weeks
// below 1 beforehand.
std::string clsWeekLeadersModel::Statement(std::int16_t iWeek, std::int16_t iType, std::int16_t iGroup) {
    if (!IsCategory(iType, iGroup))
        return {};
    return "Select * from Week" + std::to_string(iWeek) +
           kCategories[static_cast<std::size_t>(iType)][static_cast<std::size_t>(iGroup)].sCondition;
}

std::string clsWeekLeadersModel::GetTeamResult(std::int16_t iWeek, std::int16_t iTeam, std::int32_t lGame) {
    if (lGame <= 0 || iWeek < 1)
        return "0";
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
    // lPOG stays 0 until the game has been played, so a scheduled game answers the same as none at
    // all.
    if (!pGame || pGame->lPOG == 0)
        return "0";
    // A team that is not the visitor is taken for the home side, so the caller has to pass a game
    // this team plays in.
    const bool bAway = pGame->AwayId == iTeam;
    const int iOwn = bAway ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
    const int iOpp = bAway ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
    const std::int16_t iOppTeam = bAway ? pGame->HomeId : pGame->AwayId;
    // The team's own score comes first whether it won or lost, and "W" needs strictly more points
    // than the opponent.
    std::string s = (iOwn > iOpp ? "W, " : "L, ") + std::to_string(iOwn) + "-" + std::to_string(iOpp) +
                    (bAway ? " at " : " ");
    // Only an opponent in the top 25 gets a number; one ranked lower, or absent from the rankings,
    // is shown by name alone.
    if (const auto pRank = modGlobals::g_oRankings->ItemById(iOppTeam); pRank && pRank->MediaPollRank < 26)
        s += "#" + std::to_string(pRank->MediaPollRank) + " ";
    if (const auto pOpp = modGlobals::g_oTeams->ItemById(iOppTeam))
        s += pOpp->GetTeamName();
    return s;
}

void clsWeekLeadersModel::Open() {
    const auto& cfg = *modGlobals::g_oConfig;
    // Week 22 is handled as week 21, so the list never runs past 21 in that week.
    const std::int16_t n = cfg.iWeek == 22 ? std::int16_t{21} : cfg.iWeek;
    m_asWeeks.clear();
    // Earlier weeks are offered without looking at their games. In week 6 this adds weeks 1 to 5,
    // and only week 6 itself depends on the test below.
    for (std::int16_t i = 1; i < n; ++i)
        m_asWeeks.push_back("Week " + std::to_string(i));
    // The current week is offered once its first game has been played.
    bool bPlayed = false;
    if (n >= 1) {
        // Schedule items count from 1, so this is the week's first game; an empty week yields
        // nothing and counts as not played.
        const auto pFirst = modGlobals::g_oWeekSchedule[n].Item(1);
        bPlayed = pFirst && pFirst->lPOG != 0;
    }
    if (bPlayed)
        m_asWeeks.push_back("Week " + std::to_string(n));
    // Selects the last week in the list. In week 1 before its first game the list is empty and
    // m_iWeek becomes 0, which LoadGroup answers with headings and no rows.
    m_iWeek = bPlayed ? n : static_cast<std::int16_t>(n - 1);
    // ChooseType compares against these texts, so a changed wording has to be changed there too.
    m_asTypes = {"Offense", "Defense", "Special Teams"};
    m_iType = 1;
    LoadLeaders();
}

void clsWeekLeadersModel::ChooseWeek(std::int16_t iIndex) {
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_asWeeks.size())
        return;
    // The list holds consecutive weeks from 1, so index 4 is week 5. An index outside it, such as
    // -1 for no selection, returns earlier and keeps the current lists.
    m_iWeek = static_cast<std::int16_t>(iIndex + 1);
    LoadLeaders();
}

void clsWeekLeadersModel::ChooseType(std::int16_t iIndex) {
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_asTypes.size())
        return;
    const std::string& sText = m_asTypes[static_cast<std::size_t>(iIndex)];
    // The type comes from the entry's text and not its position, so reordering the list keeps
    // working; a text other than the first two counts as special teams.
    m_iType = sText == "Offense" ? 1 : sText == "Defense" ? 2 : 3;
    LoadLeaders();
}

std::string clsWeekLeadersModel::Caption() const {
    return "Week " + std::to_string(m_iWeek) + kTitlePieces[static_cast<std::size_t>(m_iType)] +
           std::to_string(modGlobals::g_oConfig->iYear) + ")";
}

// Runs after each accepted change of week or type. The groups are read anew every time, one query
// per group.
void clsWeekLeadersModel::LoadLeaders() {
    m_sTypeTitle = kTypeTitles[static_cast<std::size_t>(m_iType)];
    for (std::int16_t g = 1; g <= kGroups; ++g)
        LoadGroup(g);
}

void clsWeekLeadersModel::LoadGroup(std::int16_t g) {
    const Category& cat = kCategories[static_cast<std::size_t>(m_iType)][static_cast<std::size_t>(g)];
    Group& group = m_groups[static_cast<std::size_t>(g)];
    // Clears all rows first, so a shorter list does not keep players from the previous choice.
    // Titles are filled in before the exits below, which lets an empty group still show its
    // heading.
    group = Group{};
    group.sTitle = cat.sTitle;
    group.sHeading = cat.sHeading;
    if (m_iWeek < 1)
        return;
    // Declared outside the try block because the rows are used after it. Only a failing query is
    // caught; an exception while the rows are worked through reaches the caller.
    platform::DbRows rows;
    try {
        rows = modDatabase::g_dbStats.Query(Statement(m_iWeek, m_iType, g));
    } catch (const platform::DatabaseError&) {
        return; // a week that cannot be read shows empty groups
    }
    // Counts the rows filled, not the rows read. The statement has no limit of its own, so the
    // loop stops once ten places are taken.
    std::size_t r = 0;
    for (const auto& line : rows) {
        if (r >= kRows)
            break;
        const auto lId = static_cast<std::int32_t>(line["PlayerId"].AsLong());
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        // A statistics row whose player is not in the player list takes no place; the next one
        // moves up, leaving no gap between filled rows.
        if (!pPlayer)
            continue;
        // The increment comes first, so the leader lands in row 1 and row 0 stays blank for the
        // heading.
        LeaderRow& row = group.aRows[++r];
        clsPlayerSeasonStats oStats;
        oStats.PlayerId = lId;
        oStats.LoadRecordsetStats(line, 0);
        // The dot reflects the player's stars at the scouting level that applies to his team and
        // position, so it can depend on more than the player himself.
        const auto levels = modScoutingView::GetScoutLevels(pPlayer->Team, pPlayer->GetPos());
        const auto dot = modNavigation::GetRatingImage(pPlayer->GetCurrStars(levels.iLevel, 4));
        row.lId = lId;
        row.sDot = dot.sPath;
        row.sDotTip = dot.sWord;
        row.sName = pPlayer->GetAbbrName();
        // School and result follow the team the player belongs to now, as the team is taken from
        // the player and not from the statistics row.
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team)) {
            row.sSchool = pTeam->GetTeamName();
            row.sResult = GetTeamResult(m_iWeek, pTeam->Id, pTeam->GetGame(m_iWeek));
        } else {
            // The same mark GetTeamResult gives for no played game; without a team the school
            // stays empty.
            row.sResult = '0';
        }
        row.sStats = StatsLine(m_iType, g, oStats);
    }
}

std::int32_t clsWeekLeadersModel::CardPlayerAt(std::int16_t g, std::int16_t r) const {
    // The array lookups below are unchecked, so both numbers are tested first. A row that was
    // never filled still holds id 0, which gives the same answer as a position outside the group.
    if (g < 1 || g > kGroups || r < 1 || r > kRows)
        return 0;
    return m_groups[static_cast<std::size_t>(g)].aRows[static_cast<std::size_t>(r)].lId;
}
