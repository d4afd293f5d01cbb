#include "season/clsAwardWatchModel.h"

#include "common/ReadyHold.h"
#include "common/modNavigation.h"
#include "common/modScoutingView.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

using modStatSupport::LeaderColumn;
using S = clsPlayerSeasonStats;
constexpr auto I = modStatSupport::eStatForm::Integer;
constexpr auto O1 = modStatSupport::eStatForm::OneDecimal;
constexpr auto O2 = modStatSupport::eStatForm::TwoDecimals;
constexpr auto N = modStatSupport::eStatForm::Number;

// The shared runs of columns: a defender's four tackle and sack counts, which
// come in halves, and the receivers' first twelve.
#define SIDELINE_TACKLES                                                                                               \
    {"Tack", "Total tackles", [](const S& s) { return s.GetDefTotalTackles(); }, N},                                   \
        {"Solo", "Solo tackles", [](const S& s) { return s.iDefSoloTackles; }, N},                                     \
        {"Ast", "Assisted tackles", [](const S& s) { return s.iDefAstTackles; }, N},                                   \
        {"Sack", "Sacks", [](const S& s) { return s.iDefSacks; }, N}
#define SIDELINE_RECEIVING                                                                                             \
    {"Att", "Receiving attempts", [](const S& s) -> double { return s.iWRAttempts; }, I},                              \
        {"Rec", "Receptions", [](const S& s) -> double { return s.iWRCatches; }, I},                                   \
        {"Yds", "Receiving yards", [](const S& s) -> double { return s.iWRYardsReceiving; }, I},                       \
        {"YPG", "Receiving yards per game", [](const S& s) { return s.GetRecYardsPerGame(); }, O1},                    \
        {"YPC", "Yards per catch", [](const S& s) { return s.GetWRYardsPerCatch(); }, O1},                             \
        {"YAC", "Yards after catch", [](const S& s) -> double { return s.iWRYAC; }, I},                                \
        {"Lng", "Longest catch", [](const S& s) -> double { return s.iWRLongestRec; }, I},                             \
        {"TD", "Touchdowns", [](const S& s) -> double { return s.iWRReceivingTDs; }, I},                               \
        {"GC", "Great catches", [](const S& s) -> double { return s.iWRGreatCatches; }, I},                            \
        {"Drp", "Dropped passes", [](const S& s) -> double { return s.iWRDroppedPasses; }, I},                         \
        {"Drp%", "Dropped pass percentage", [](const S& s) { return s.GetWRDroppedPercent(); }, O1},                   \
        {"IR", "Incorrect routes", [](const S& s) -> double { return s.iWRIncorrectRoutes; }, I}
#define SIDELINE_LINE_DEFENSE                                                                                          \
    {{{},                                                                                                              \
      SIDELINE_TACKLES,                                                                                                \
      {"YL", "Yards lost by sacks", [](const S& s) -> double { return s.iDefSackYL; }, I},                             \
      {"Stf", "Stuffs", [](const S& s) -> double { return s.iDefStuffs; }, I},                                         \
      {"YL", "Yards lost by stuffs", [](const S& s) -> double { return s.iDefStuffYL; }, I},                           \
      {"Hur", "QB hurries", [](const S& s) -> double { return s.iDefQBHurrys; }, I},                                   \
      {"FF", "Forced fumbles", [](const S& s) -> double { return s.iDefForcedFumbles; }, I},                           \
      {"Fum", "Fumble recoveries", [](const S& s) -> double { return s.iDefRecFumbles; }, I},                          \
      {"Int", "Interceptions", [](const S& s) -> double { return s.iDefInts; }, I},                                    \
      {"TD", "Defensive touchdowns", [](const S& s) -> double { return s.iDefTDs; }, I},                               \
      {"MT", "Missed tackles", [](const S& s) -> double { return s.iDefMissedTackles; }, I},                           \
      {"OOP", "Out of position errors", [](const S& s) -> double { return s.iDefOutofPosition; }, I}}}

// clang-format off
const std::array<std::array<LeaderColumn, 15>, clsAwardWatchModel::kAwardTypes + 1> kWatchColumns{{
    {},
    // 1 quarterbacks
    {{{},
      {"Att", "Attempts", [](const S& s) -> double { return s.iQBAttempts; }, I},
      {"Cmp", "Completions", [](const S& s) -> double { return s.iQBCompletions; }, I},
      {"Cmp%", "Completion %", [](const S& s) { return s.GetQBComplPercent(); }, O1},
      {"Yds", "Passing yards", [](const S& s) -> double { return s.iQBYardsPassing; }, I},
      {"Y/Att", "Yards per attempt", [](const S& s) { return s.GetQBYardsPerAttempt(); }, O1},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iQBPassingTDs; }, I},
      {"Int", "Interceptions", [](const S& s) -> double { return s.iQBPassingInts; }, I},
      {"Lng", "Longest pass", [](const S& s) -> double { return s.iQBLongestCompl; }, I},
      {"GP", "Great passes", [](const S& s) -> double { return s.iQBGreatPass; }, I},
      {"Rat", "Quarterback rating", [](const S& s) { return s.GetQBRating(); }, O1},
      {"Att", "Rushing attempts", [](const S& s) -> double { return s.iRBRushes; }, I},
      {"Yds", "Rushing yards", [](const S& s) -> double { return s.iRBRushingYards; }, I},
      {"YPC", "Yards per carry", [](const S& s) { return s.GetRBYardsPerCarry(); }, O2},
      {"TD", "Rushing touchdowns", [](const S& s) -> double { return s.iRBRushingTDs; }, I}}},
    // 2 running backs
    {{{},
      {"Att", "Rushing attempts", [](const S& s) -> double { return s.iRBRushes; }, I},
      {"Yds", "Rushing yards", [](const S& s) -> double { return s.iRBRushingYards; }, I},
      {"YPG", "Yards per game", [](const S& s) { return s.GetRushYardsPerGame(); }, O1},
      {"YPC", "Yards per carry", [](const S& s) { return s.GetRBYardsPerCarry(); }, O2},
      {"Lng", "Longest run", [](const S& s) -> double { return s.iRBLongestRun; }, I},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iRBRushingTDs; }, I},
      {"CR", "Created runs", [](const S& s) -> double { return s.iRBCreateRuns; }, I},
      {"MH", "Missed holes", [](const S& s) -> double { return s.iRBMissedHoles; }, I},
      {"Fum", "Fumbles", [](const S& s) -> double { return s.iRBFumbles; }, I},
      {"FLst", "Fumbles lost", [](const S& s) -> double { return s.iRBFumblesLost; }, I},
      {"Rec", "Receptions", [](const S& s) -> double { return s.iWRCatches; }, I},
      {"Yds", "Receiving yards", [](const S& s) -> double { return s.iWRYardsReceiving; }, I},
      {"YPC", "Yards per catch", [](const S& s) { return s.GetWRYardsPerCatch(); }, O1},
      {"TD", "Receiving touchdowns", [](const S& s) -> double { return s.iWRReceivingTDs; }, I}}},
    // 3 wide receivers
    {{{},
      SIDELINE_RECEIVING,
      {"Fum", "Fumbles", [](const S& s) -> double { return s.iRBFumbles; }, I},
      {"FLst", "Fumbles lost", [](const S& s) -> double { return s.iRBFumblesLost; }, I}}},
    // 4 tight ends
    {{{},
      SIDELINE_RECEIVING,
      {"KRB", "Key run blocks", [](const S& s) -> double { return s.iOLRunBlocks; }, I},
      {"Pck", "Pancakes", [](const S& s) -> double { return s.iOLPancakes; }, I}}},
    // 5 offensive linemen
    {{{},
      {"KRB", "Key run blocks", [](const S& s) -> double { return s.iOLRunBlocks; }, I},
      {"Pck", "Pancakes", [](const S& s) -> double { return s.iOLPancakes; }, I},
      {"SA", "Sacks allowed", [](const S& s) -> double { return s.iOLSacksAllowed; }, I},
      {"Hld", "Holding penalties", [](const S& s) -> double { return s.iOLHoldingCalls; }, I},
      {"FS", "False starts", [](const S& s) -> double { return s.iOLFalseStarts; }, I},
      {"MB", "Missed block opportunities", [](const S& s) -> double { return s.iOLMissedBlocks; }, I},
      {}, {}, {}, {}, {}, {}, {}, {}}},
    // 6 defensive linemen and 7 linebackers
    SIDELINE_LINE_DEFENSE,
    SIDELINE_LINE_DEFENSE,
    // 8 defensive backs
    {{{},
      SIDELINE_TACKLES,
      {"PD", "Pass defensed", [](const S& s) -> double { return s.iDefPassDefenses; }, I},
      {"Int", "Interceptions", [](const S& s) -> double { return s.iDefInts; }, I},
      {"Yds", "Interception return yards", [](const S& s) -> double { return s.iDefIntYards; }, I},
      {"Avg", "Average interception return", [](const S& s) { return s.GetDefYardsPerInt(); }, O1},
      {"Fum", "Fumble recoveries", [](const S& s) -> double { return s.iDefRecFumbles; }, I},
      {"Yds", "Fumble return yards", [](const S& s) -> double { return s.iDefRecFumbleYards; }, I},
      {"Avg", "Average fumble return", [](const S& s) { return s.GetDefYardsPerFumble(); }, O1},
      {"TD", "Defensive touchdowns", [](const S& s) -> double { return s.iDefTDs; }, I},
      {"FF", "Forced fumbles", [](const S& s) -> double { return s.iDefForcedFumbles; }, I},
      {"BPA", "Big plays allowed", [](const S& s) -> double { return s.iDefBigPlaysAllowed; }, I}}},
    // 9 kickers
    {{{},
      {"XPM", "Extra points made", [](const S& s) -> double { return s.iKXPM; }, I},
      {"XPA", "Extra point attempts", [](const S& s) -> double { return s.iKXPA; }, I},
      {"1-29M", "Field goals made (<30 yards)", [](const S& s) -> double { return s.iKFGM29; }, I},
      {"1-29A", "Field goal attempts (<30 yards)", [](const S& s) -> double { return s.iKFGA29; }, I},
      {"30-39M", "Field goals made (30-39 yards)", [](const S& s) -> double { return s.iKFGM39; }, I},
      {"30-39A", "Field goal attempts (30-39 yards)", [](const S& s) -> double { return s.iKFGA39; }, I},
      {"40-49M", "Field goals made (40-49 yards)", [](const S& s) -> double { return s.iKFGM49; }, I},
      {"40-49A", "Field goal attempts (40-49 yards)", [](const S& s) -> double { return s.iKFGA49; }, I},
      {"50+M", "Field goals made (50+ yards)", [](const S& s) -> double { return s.iKFGM50; }, I},
      {"50+A", "Field goal attempts (50+ yards)", [](const S& s) -> double { return s.iKFGA50; }, I},
      {"TFGM", "Total field goals made", [](const S& s) -> double { return s.GetTotalFGM(); }, I},
      {"TFGA", "Total field goal attempts", [](const S& s) -> double { return s.GetTotalFGA(); }, I},
      {"Lng", "Longest field goal", [](const S& s) -> double { return s.iKFGLong; }, I},
      {}}},
    // 10 punters
    {{{},
      {"Att", "Punt attempts", [](const S& s) -> double { return s.iPNPunts; }, I},
      {"Yds", "Total punt yards", [](const S& s) -> double { return s.iPNYards; }, I},
      {"Avg", "Gross average punt", [](const S& s) { return s.GetPuntingAve(); }, O1},
      {"Net", "Net average punt", [](const S& s) { return s.GetNetPuntingAve(); }, O1},
      {"TB", "Touchbacks", [](const S& s) -> double { return s.iPNTB; }, I},
      {"I20", "Inside the 20", [](const S& s) -> double { return s.iPNIn20; }, I},
      {"Lng", "Longest punt", [](const S& s) -> double { return s.iPNLG; }, I},
      {"Blk", "Punts blocked", [](const S& s) -> double { return s.iPNBlocked; }, I},
      {"Ret", "Returns allowed", [](const S& s) -> double { return s.iPNPReturns; }, I},
      {"Yds", "Return yards allowed", [](const S& s) -> double { return s.iPNPRetYards; }, I},
      {}, {}, {}, {}}},
    // 11 kick and punt returners
    {{{},
      {"KRet", "Kickoff returns", [](const S& s) -> double { return s.iKickoffReturns; }, I},
      {"Yds", "Total kickoff return yards", [](const S& s) -> double { return s.iKickoffRetYards; }, I},
      {"Avg", "Average return", [](const S& s) { return s.GetKickRetAve(); }, O1},
      {"Lng", "Longest return", [](const S& s) -> double { return s.iLongKickRet; }, I},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iKORetTDs; }, I},
      {"PRet", "Punt returns", [](const S& s) -> double { return s.iPuntReturns; }, I},
      {"Yds", "Total punt return yards", [](const S& s) -> double { return s.iPuntRetYards; }, I},
      {"Avg", "Average return", [](const S& s) { return s.GetPuntRetAve(); }, O1},
      {"Lng", "longest return", [](const S& s) -> double { return s.iLongPuntRet; }, I},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iPuntRetTDs; }, I},
      {"FC", "Fair catches", [](const S& s) -> double { return s.iPuntFC; }, I},
      {}, {}, {}}},
    // 12 the combined offensive award
    {{{},
      {"Cmp%", "Completion %", [](const S& s) { return s.GetQBComplPercent(); }, O1},
      {"Yds", "Passing yards", [](const S& s) -> double { return s.iQBYardsPassing; }, I},
      {"Y/Att", "Yards per attempt", [](const S& s) { return s.GetQBYardsPerAttempt(); }, O1},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iQBPassingTDs; }, I},
      {"Int", "Interceptions", [](const S& s) -> double { return s.iQBPassingInts; }, I},
      {"Rat", "Quarterback rating", [](const S& s) { return s.GetQBRating(); }, O1},
      {"Att", "Rushing attempts", [](const S& s) -> double { return s.iRBRushes; }, I},
      {"Yds", "Rushing yards", [](const S& s) -> double { return s.iRBRushingYards; }, I},
      {"YPC", "Yards per carry", [](const S& s) { return s.GetRBYardsPerCarry(); }, O2},
      {"TD", "Rushing touchdowns", [](const S& s) -> double { return s.iRBRushingTDs; }, I},
      {"Rec", "Receptions", [](const S& s) -> double { return s.iWRCatches; }, I},
      {"Yds", "Receiving yards", [](const S& s) -> double { return s.iWRYardsReceiving; }, I},
      {"YPC", "Yards per catch", [](const S& s) { return s.GetWRYardsPerCatch(); }, O1},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iWRReceivingTDs; }, I}}},
    // 13 the combined defensive award
    {{{},
      SIDELINE_TACKLES,
      {"Stf", "Stuffs", [](const S& s) -> double { return s.iDefStuffs; }, I},
      {"Hur", "QB hurries", [](const S& s) -> double { return s.iDefQBHurrys; }, I},
      {"PD", "Pass defensed", [](const S& s) -> double { return s.iDefPassDefenses; }, I},
      {"FF", "Forced fumbles", [](const S& s) -> double { return s.iDefForcedFumbles; }, I},
      {"Fum", "Fumble recoveries", [](const S& s) -> double { return s.iDefRecFumbles; }, I},
      {"Int", "Interceptions", [](const S& s) -> double { return s.iDefInts; }, I},
      {"TD", "Defensive touchdowns", [](const S& s) -> double { return s.iDefTDs; }, I},
      {"MT", "Missed tackles", [](const S& s) -> double { return s.iDefMissedTackles; }, I},
      {"OOP", "Out of position errors", [](const S& s) -> double { return s.iDefOutofPosition; }, I},
      {"BPA", "Big plays allowed", [](const S& s) -> double { return s.iDefBigPlaysAllowed; }, I}}},
}};
// clang-format on
#undef SIDELINE_TACKLES
#undef SIDELINE_RECEIVING
#undef SIDELINE_LINE_DEFENSE

// The column each award opens on. The quarterbacks open on their rating, as
// every other passing list does, not on their rushing touchdowns.
constexpr std::array<std::int16_t, clsAwardWatchModel::kAwardTypes + 1> kDefaultColumn{
    0, 10, 2, 3, 3, 1, 4, 1, 1, 9, 3, 3, clsAwardWatchModel::kNameColumn, clsAwardWatchModel::kNameColumn};

const clsAwardWatchModel::Header kNoHeader{};
const LeaderColumn kBlank{};

bool IsType(std::int16_t iType) { return iType >= 1 && iType <= clsAwardWatchModel::kAwardTypes; }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string SeasonTable() { return "PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()); }

// The candidate's season line, read from the shown season's table; nothing
// without a row (or without the table).
std::optional<clsPlayerSeasonStats> SeasonLine(std::int32_t lId) {
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = SeasonTable();
    if (!db.TableExists(sTable))
        return std::nullopt;
    const auto line = db.QueryRow("Select * from " + sTable + " where PlayerId = ?",
                                  {platform::DbValue(static_cast<long long>(lId))});
    if (!line)
        return std::nullopt;
    clsPlayerSeasonStats oStats;
    oStats.LoadRecordsetStats(*line, 0);
    oStats.iGames = static_cast<std::int16_t>((*line)["Games"].AsLong());
    return oStats;
}

} // namespace

// --- Column table ---

const LeaderColumn& clsAwardWatchModel::WatchColumn(std::int16_t iType, std::int16_t iColumn) {
    if (!IsType(iType) || iColumn < 1 || iColumn > 14)
        return kBlank;
    return kWatchColumns[static_cast<std::size_t>(iType)][static_cast<std::size_t>(iColumn)];
}

std::int16_t clsAwardWatchModel::DefaultWatchColumn(std::int16_t iType) {
    return IsType(iType) ? kDefaultColumn[static_cast<std::size_t>(iType)] : 0;
}

std::string clsAwardWatchModel::WatchCell(std::int16_t iType, std::int16_t iColumn, const clsPlayerSeasonStats* pStats) {
    const LeaderColumn& col = WatchColumn(iType, iColumn);
    if (!col.fnValue)
        return IsType(iType) ? std::string() : std::string("-");
    if (!pStats)
        return "-";
    return modStatSupport::FormatLeaderCell(col, *pStats);
}

// --- Opener and choices ---

void clsAwardWatchModel::LoadAwardWatch() {
    {
        ReadyHold hold;
        LoadAwards();
        m_iAwardIndex = -1;
        if (!m_awards.empty()) {
            m_iAwardIndex = 0;
            LoadSortStat();
        }
    }
    // The screen is ready for the player's choices once its first award shows.
    modGlobals::g_iReady = 1;
}

void clsAwardWatchModel::LoadAwards() {
    const bool bFinalists = modGlobals::g_oConfig->iWeek >= 13;
    m_awards.clear();
    std::vector<Award> position;
    for (const auto& row : modDatabase::g_dbStats.Query("Select Id, AwardName from AwardTitle where Id < ? order by Id",
                                                        {bFinalists ? 14 : 12})) {
        Award a{static_cast<std::int16_t>(row["Id"].AsLong()), row["AwardName"].AsText()};
        // Once the finalists are named the two combined awards lead the list.
        if (a.iId >= 12)
            m_awards.push_back(a);
        else
            position.push_back(a);
    }
    m_awards.insert(m_awards.end(), position.begin(), position.end());
}

void clsAwardWatchModel::ChooseAward(std::int16_t iIndex) {
    if (modGlobals::g_iReady == 0 || iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_awards.size())
        return;
    ReadyHold hold;
    m_iAwardIndex = iIndex;
    LoadSortStat();
}

std::int16_t clsAwardWatchModel::AwardType() const {
    if (m_iAwardIndex < 0 || static_cast<std::size_t>(m_iAwardIndex) >= m_awards.size())
        return 0;
    return m_awards[static_cast<std::size_t>(m_iAwardIndex)].iId;
}

void clsAwardWatchModel::LoadSortStat() {
    const std::int16_t iType = AwardType();
    m_sHeading = m_awards.at(static_cast<std::size_t>(m_iAwardIndex)).sName + " Award";
    m_headers[kNameColumn] = {"Player", ""};
    m_headers[kTeamColumn] = {"Tm", ""};
    if (!IsType(iType))
        return;
    for (std::int16_t c = 1; c <= 14; ++c) {
        const LeaderColumn& col = WatchColumn(iType, c);
        m_headers[static_cast<std::size_t>(c)] = {col.sCaption, col.sTip};
    }
    LoadPlayers(DefaultWatchColumn(iType));
}

void clsAwardWatchModel::LoadPlayers(std::int16_t iColumn) {
    const std::int16_t iType = AwardType();
    m_alIds.assign(1, 0);
    // Every candidate of the list is shown, however long it is; one who has
    // left the league is passed over.
    for (const auto& pEntry : modGlobals::g_oAwardFinalists[iType])
        if (modGlobals::g_oPlayers->ItemById(pEntry->Id))
            m_alIds.push_back(pEntry->Id);
    m_lRows = static_cast<std::int32_t>(m_alIds.size() - 1);
    m_lTopRow = 1;
    m_iSortCol = 0;
    SortStatsGrid(iColumn);
    LoadRows();
}

void clsAwardWatchModel::ClickHeader(std::int16_t iColumn) {
    if (modGlobals::g_iReady == 0 || !IsType(AwardType()))
        return;
    if (!((iColumn >= 1 && iColumn <= 14) || iColumn == kNameColumn || iColumn == kTeamColumn))
        return;
    ReadyHold hold;
    if (iColumn == m_iSortCol) {
        m_iSortDir = m_iSortDir == 1 ? 2 : 1;
    } else {
        m_iSortCol = iColumn;
        m_iSortDir = 1;
    }
    m_lTopRow = 1;
    SortStatsGrid(iColumn);
    LoadRows();
}

// A stable sort on one key per candidate, read once: the name (last then
// first) or team A to Z without regard to case, or a statistic as the grid
// shows it, highest first; direction 2 turns either round. A candidate without
// a season line has the key 0. Equal keys keep the order they had.
void clsAwardWatchModel::SortStatsGrid(std::int16_t iColumn) {
    const std::int16_t iType = AwardType();
    struct Entry {
        std::int32_t lId;
        double dKey;
        std::string sKey;
    };
    std::vector<Entry> entries;
    const bool bText = iColumn == kNameColumn || iColumn == kTeamColumn;
    const LeaderColumn& col = WatchColumn(iType, iColumn);
    for (std::size_t i = 1; i < m_alIds.size(); ++i) {
        Entry e{m_alIds[i], 0.0, {}};
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(e.lId);
        if (iColumn == kNameColumn) {
            if (pPlayer)
                e.sKey = Lower(pPlayer->GetLastName() + pPlayer->GetFirstName());
        } else if (iColumn == kTeamColumn) {
            if (pPlayer)
                if (const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team))
                    e.sKey = Lower(pTeam->GetTeamAbbr());
        } else if (col.fnValue) {
            // The key is the value as shown, so rows that read alike tie.
            if (const auto line = SeasonLine(e.lId))
                e.dKey = std::stod(modStatSupport::FormatLeaderCell(col, *line));
        }
        entries.push_back(std::move(e));
    }
    const bool bReverse = m_iSortDir == 2;
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (bText)
            return bReverse ? a.sKey > b.sKey : a.sKey < b.sKey;
        return bReverse ? a.dKey < b.dKey : a.dKey > b.dKey;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        m_alIds[i + 1] = entries[i].lId;
}

// --- Paging ---

void clsAwardWatchModel::ScrollTo(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0)
        return;
    ReadyHold hold;
    if (!BarEnabled() || lValue < 1)
        m_lTopRow = 1;
    else
        m_lTopRow = std::min(lValue, BarMax());
    LoadRows();
}

void clsAwardWatchModel::ScrollBy(std::int32_t lDelta) {
    if (!BarEnabled())
        return;
    if (lDelta < 0) {
        if (m_lTopRow < BarMax())
            ScrollTo(m_lTopRow + 1);
    } else if (m_lTopRow > 1) {
        ScrollTo(m_lTopRow - 1);
    }
}

// --- Rows ---

void clsAwardWatchModel::LoadRows() {
    for (auto& row : m_rows)
        row = GridRow{};
    const std::int16_t iType = AwardType();
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const std::int32_t lLast = std::min(m_lRows, m_lTopRow + kRows - 1);
    std::size_t r = 1;
    for (std::int32_t k = m_lTopRow; k <= lLast; ++k, ++r) {
        const std::int32_t lId = m_alIds.at(static_cast<std::size_t>(k));
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        if (!pPlayer)
            continue;
        GridRow& row = m_rows[r];
        row.lId = lId;
        row.sName = pPlayer->GetAbbrName();
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team))
            row.sTeam = pTeam->GetTeamAbbr();
        row.bOwn = pPlayer->Team == iUser;
        const auto levels = modScoutingView::GetScoutLevels(pPlayer->Team, pPlayer->GetPos());
        const auto dot = modNavigation::GetRatingImage(pPlayer->GetCurrStars(levels.iLevel, 4));
        row.sDot = dot.sPath;
        row.sDotTip = dot.sWord;
        const auto line = SeasonLine(lId);
        for (std::int16_t c = 1; c <= 14; ++c)
            row.asCells[static_cast<std::size_t>(c)] = WatchCell(iType, c, line ? &*line : nullptr);
    }
}

const clsAwardWatchModel::Header& clsAwardWatchModel::ColumnHeader(std::int16_t iColumn) const {
    if ((iColumn >= 1 && iColumn <= 14) || iColumn == kNameColumn || iColumn == kTeamColumn)
        return m_headers[static_cast<std::size_t>(iColumn)];
    return kNoHeader;
}

std::int32_t clsAwardWatchModel::CardPlayerAt(std::int16_t r) const {
    if (r < 1 || r > kRows)
        return 0;
    return m_rows[static_cast<std::size_t>(r)].lId;
}
