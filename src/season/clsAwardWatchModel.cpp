/*
 * Builds the state behind an award's candidate grid: the award list, the chosen award's headers,
 * the sorted candidate ids and the rows of the visible page. Choosing an award sets its index,
 * then its headings, then gathers the candidate ids, sorts them and fills the rows. A header click
 * re-sorts the ids and returns to the top, while a scroll only moves the page; both end by filling
 * the rows again. Statistics are not cached: a sort by statistic and a row fill each read the
 * season lines from the database. Ids, columns and grid rows count from 1, with slot 0 as a
 * placeholder.
 */
#include "season/clsAwardWatchModel.h"

#include "season/modRanking.h"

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

// Each award's columns, most of them the leader lists' own: a category and
// column of those lists, or a column of the award's own where its tooltip
// says more (touchdowns by kind, passes defensed).
const LeaderColumn kRushTDs{"TD", "Rushing touchdowns", [](const S& s) -> double { return s.iRBRushingTDs; }, I};
const LeaderColumn kRecTDs{"TD", "Receiving touchdowns", [](const S& s) -> double { return s.iWRReceivingTDs; }, I};
const LeaderColumn kPassDefensed{"PD", "Pass defensed", [](const S& s) -> double { return s.iDefPassDefenses; }, I};

// One cell of the column table. A non-null pOwn wins over the category and column; a default Ref,
// with category 0, marks an unused column.
struct Ref {
    std::int16_t iCategory = 0, iColumn = 0; // in the leader lists
    const LeaderColumn* pOwn = nullptr;
};
constexpr Ref L(std::int16_t iCategory, std::int16_t iColumn) { return {iCategory, iColumn, nullptr}; }
// Only the address is kept, so the argument must outlive the table. The namespace-scope columns
// above do; a temporary would leave a dangling pointer.
constexpr Ref Own(const LeaderColumn& col) { return {0, 0, &col}; }
// The leader lists' categories.
constexpr std::int16_t Pass = 1, Rush = 2, Rec = 3, Block = 4, Kick = 5, Punt = 6, Ret = 7, Def = 8, Turn = 9;

// Two award types share this row, so it is written once and undefined after the table. The leading
// {} fills slot 0, which makes L(Def, 1) column 1 and L(Def, 13) column 14.
#define SIDELINE_LINE_DEFENSE                                                                                          \
    {{{}, L(Def, 1), L(Def, 2), L(Def, 3), L(Def, 4), L(Def, 5), L(Def, 6), L(Def, 7), L(Def, 8), L(Def, 10),        \
      L(Turn, 4), L(Turn, 1), L(Turn, 7), L(Def, 12), L(Def, 13)}}

// clang-format off
const std::array<std::array<Ref, 15>, clsAwardWatchModel::kAwardTypes + 1> kWatchColumns{{
    {},
    // 1 quarterbacks
    {{{}, L(Pass, 1), L(Pass, 2), L(Pass, 3), L(Pass, 4), L(Pass, 5), L(Pass, 6), L(Pass, 8), L(Pass, 10),
      L(Pass, 11), L(Pass, 14), L(Rush, 1), L(Rush, 2), L(Rush, 4), Own(kRushTDs)}},
    // 2 running backs
    {{{}, L(Rush, 1), L(Rush, 2), L(Rush, 3), L(Rush, 4), L(Rush, 5), L(Rush, 6), L(Rush, 7), L(Rush, 8),
      L(Rush, 9), L(Rush, 10), L(Rec, 2), L(Rec, 3), L(Rec, 5), Own(kRecTDs)}},
    // 3 wide receivers
    {{{}, L(Rec, 1), L(Rec, 2), L(Rec, 3), L(Rec, 4), L(Rec, 5), L(Rec, 6), L(Rec, 7), L(Rec, 8), L(Rec, 9),
      L(Rec, 10), L(Rec, 11), L(Rec, 12), L(Rec, 13), L(Rec, 14)}},
    // 4 tight ends
    {{{}, L(Rec, 1), L(Rec, 2), L(Rec, 3), L(Rec, 4), L(Rec, 5), L(Rec, 6), L(Rec, 7), L(Rec, 8), L(Rec, 9),
      L(Rec, 10), L(Rec, 11), L(Rec, 12), L(Block, 1), L(Block, 2)}},
    // 5 offensive linemen
    {{{}, L(Block, 1), L(Block, 2), L(Block, 3), L(Block, 4), L(Block, 5), L(Block, 6)}},
    // 6 defensive linemen and 7 linebackers
    SIDELINE_LINE_DEFENSE,
    SIDELINE_LINE_DEFENSE,
    // 8 defensive backs
    {{{}, L(Def, 1), L(Def, 2), L(Def, 3), L(Def, 4), Own(kPassDefensed), L(Turn, 1), L(Turn, 2), L(Turn, 3),
      L(Turn, 4), L(Turn, 5), L(Turn, 6), L(Turn, 7), L(Def, 10), L(Def, 14)}},
    // 9 kickers
    {{{}, L(Kick, 1), L(Kick, 2), L(Kick, 3), L(Kick, 4), L(Kick, 5), L(Kick, 6), L(Kick, 7), L(Kick, 8),
      L(Kick, 9), L(Kick, 10), L(Kick, 11), L(Kick, 12), L(Kick, 13)}},
    // 10 punters
    {{{}, L(Punt, 1), L(Punt, 2), L(Punt, 3), L(Punt, 4), L(Punt, 5), L(Punt, 6), L(Punt, 7), L(Punt, 8),
      L(Punt, 9), L(Punt, 10)}},
    // 11 kick and punt returners
    {{{}, L(Ret, 1), L(Ret, 2), L(Ret, 3), L(Ret, 4), L(Ret, 5), L(Ret, 6), L(Ret, 7), L(Ret, 8), L(Ret, 9),
      L(Ret, 10), L(Ret, 11)}},
    // 12 the combined offensive award
    {{{}, L(Pass, 3), L(Pass, 4), L(Pass, 5), L(Pass, 6), L(Pass, 8), L(Pass, 14), L(Rush, 1), L(Rush, 2),
      L(Rush, 4), Own(kRushTDs), L(Rec, 2), L(Rec, 3), L(Rec, 5), L(Rec, 8)}},
    // 13 the combined defensive award
    {{{}, L(Def, 1), L(Def, 2), L(Def, 3), L(Def, 4), L(Def, 6), L(Def, 8), Own(kPassDefensed), L(Def, 10),
      L(Turn, 4), L(Turn, 1), L(Turn, 7), L(Def, 12), L(Def, 13), L(Def, 14)}},
}};
// clang-format on
#undef SIDELINE_LINE_DEFENSE

// The column each award opens on; the quarterbacks open on their rushing
// touchdowns, the last column of their grid.
constexpr std::array<std::int16_t, clsAwardWatchModel::kAwardTypes + 1> kDefaultColumn{
    0, 14, 2, 3, 3, 1, 4, 1, 1, 9, 3, 3, clsAwardWatchModel::kNameColumn, clsAwardWatchModel::kNameColumn};

// Returned by reference from ColumnHeader, so it has to live as long as the program.
const clsAwardWatchModel::Header kNoHeader{};
// Stands for an unused column. Its empty fnValue is what the cell and sort code test before
// calling a column's function.
const LeaderColumn kBlank{};

// Guards the lookups in the tables by award type; AwardType gives 0 when no award is chosen, which
// fails here.
bool IsType(std::int16_t iType) { return iType >= 1 && iType <= clsAwardWatchModel::kAwardTypes; }

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for letters outside ASCII.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// There is one table per season, so a year of 2031 gives PlayerStats2031.
std::string SeasonTable() { return "PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()); }

// The candidate's season line, read from the shown season's table; nothing
// without a row (or without the table).
std::optional<clsPlayerSeasonStats> SeasonLine(std::int32_t lId) {
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = SeasonTable();
    // Checked first, so a season without a table reads as no line instead of reaching the query.
    if (!db.TableExists(sTable))
        return std::nullopt;
    // A table name cannot be a bound parameter in SQL, so it is joined into the text, while the
    // player id is bound.
    const auto line = db.QueryRow("Select * from " + sTable + " where PlayerId = ?",
                                  {platform::DbValue(static_cast<long long>(lId))});
    if (!line)
        return std::nullopt;
    clsPlayerSeasonStats oStats;
    oStats.LoadRecordsetStats(*line, 0);
    // Set after the load, so the row's Games value is the one that stands.
    oStats.iGames = static_cast<std::int16_t>((*line)["Games"].AsLong());
    return oStats;
}

} // namespace

// --- Column table ---

const LeaderColumn& clsAwardWatchModel::WatchColumn(std::int16_t iType, std::int16_t iColumn) {
    // Column 0 and the name and team columns, 21 and 22, end here too, so callers may pass them
    // without a check of their own.
    if (!IsType(iType) || iColumn < 1 || iColumn > 14)
        return kBlank;
    const Ref& ref = kWatchColumns[static_cast<std::size_t>(iType)][static_cast<std::size_t>(iColumn)];
    if (ref.pOwn)
        return *ref.pOwn;
    // Type 5 fills only six columns, so its column 7 is a default Ref with category 0 and gives
    // the blank column.
    return ref.iCategory > 0 ? modStatSupport::GetLeaderColumn(ref.iCategory, ref.iColumn) : kBlank;
}

std::int16_t clsAwardWatchModel::DefaultWatchColumn(std::int16_t iType) {
    return IsType(iType) ? kDefaultColumn[static_cast<std::size_t>(iType)] : 0;
}

std::string clsAwardWatchModel::WatchCell(std::int16_t iType, std::int16_t iColumn, const clsPlayerSeasonStats* pStats) {
    const LeaderColumn& col = WatchColumn(iType, iColumn);
    // Tested before the missing season line, so an unused column of a valid type stays empty even
    // for a candidate without statistics. An award type out of range shows a dash.
    if (!col.fnValue)
        return IsType(iType) ? std::string() : std::string("-");
    if (!pStats)
        return "-";
    return modStatSupport::FormatLeaderCell(col, *pStats);
}

// --- Opener and choices ---

void clsAwardWatchModel::LoadAwardWatch() {
    {
        // The inner block destroys the hold before the ready flag is set below, so nothing the
        // hold does on release can come after that assignment.
        ReadyHold hold;
        LoadAwards();
        // Cleared before the list is tested, so an empty award table leaves no award chosen and
        // AwardType returns 0.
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
    // The bound limit is exclusive: through week 12 it gives ids up to 11, from week 13 up to 13.
    // With ids 1 to 13 present the later list runs 12, 13, 1, 2 and so on to 11, so a list index
    // is not an award id.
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

// iIndex is a place in the award list, not an award id. A choice made while the screen is not
// ready, or outside the list, changes nothing.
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

// Needs a valid award index: the at() call throws on -1, so both callers set the index first.
void clsAwardWatchModel::LoadSortStat() {
    const std::int16_t iType = AwardType();
    m_sHeading = modRanking::AwardNameWith(m_awards.at(static_cast<std::size_t>(m_iAwardIndex)).sName, " Award");
    m_headers[kNameColumn] = {"Player", ""};
    m_headers[kTeamColumn] = {"Tm", ""};
    if (!IsType(iType))
        return;
    // All fourteen headers are rewritten, so the captions of an earlier award do not linger over
    // columns this one leaves unused.
    for (std::int16_t c = 1; c <= 14; ++c) {
        const LeaderColumn& col = WatchColumn(iType, c);
        m_headers[static_cast<std::size_t>(c)] = {col.sCaption, col.sTip};
    }
    LoadPlayers(DefaultWatchColumn(iType));
}

void clsAwardWatchModel::LoadPlayers(std::int16_t iColumn) {
    const std::int16_t iType = AwardType();
    // Slot 0 holds a dummy id, so candidates start at position 1 and the count passed to the page
    // is the size less one.
    m_alIds.assign(1, 0);
    // Every candidate of the list is shown, however long it is; one who has
    // left the league is passed over.
    for (const auto& pEntry : modGlobals::g_oAwardFinalists[iType])
        if (modGlobals::g_oPlayers->ItemById(pEntry->Id))
            m_alIds.push_back(pEntry->Id);
    m_page.Reset(static_cast<std::int32_t>(m_alIds.size() - 1));
    // No header counts as clicked yet. The first click on the opening column therefore starts at
    // direction 1 instead of reversing it.
    m_iSortCol = 0;
    SortStatsGrid(iColumn);
    LoadRows();
}

void clsAwardWatchModel::ClickHeader(std::int16_t iColumn) {
    if (modGlobals::g_iReady == 0 || !IsType(AwardType()))
        return;
    // Columns 15 to 20 have slots in the header array but are not real columns, so they are
    // refused along with 0.
    if (!((iColumn >= 1 && iColumn <= 14) || iColumn == kNameColumn || iColumn == kTeamColumn))
        return;
    ReadyHold hold;
    // Clicking column 3 three times gives directions 1, 2 and 1; a click on column 5 then starts
    // at 1 again.
    if (iColumn == m_iSortCol) {
        m_iSortDir = m_iSortDir == 1 ? 2 : 1;
    } else {
        m_iSortCol = iColumn;
        m_iSortDir = 1;
    }
    // The order is about to change, so the old page position would show unrelated candidates.
    m_page.ToTop();
    SortStatsGrid(iColumn);
    LoadRows();
}

// A stable sort on one key per candidate, read once: the name (last then
// first) or team A to Z without regard to case, or the statistic the column
// shows, highest first; direction 2 turns either round. A candidate without
// a season line has the key 0. Equal keys keep the order they had.
void clsAwardWatchModel::SortStatsGrid(std::int16_t iColumn) {
    const std::int16_t iType = AwardType();
    struct Entry {
        std::int32_t lId;
        double dKey;
        std::string sKey;
    };
    std::vector<Entry> entries;
    // Selects which key is compared; the other stays at its default in every entry.
    const bool bText = iColumn == kNameColumn || iColumn == kTeamColumn;
    // For the name and team columns this is the blank column, which the branches below do not use.
    // For an unused statistic column all keys stay 0 and the stable sort leaves the order alone.
    const LeaderColumn& col = WatchColumn(iType, iColumn);
    for (std::size_t i = 1; i < m_alIds.size(); ++i) {
        Entry e{m_alIds[i], 0.0, {}};
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(e.lId);
        if (iColumn == kNameColumn) {
            // A player who cannot be found keeps an empty key, which sorts ahead of the names in
            // direction 1.
            if (pPlayer)
                e.sKey = Lower(pPlayer->GetLastName() + pPlayer->GetFirstName());
        } else if (iColumn == kTeamColumn) {
            if (pPlayer)
                if (const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team))
                    e.sKey = Lower(pTeam->GetTeamAbbr());
        } else if (col.fnValue) {
            // The statistic itself, fractions and all: never its shown text.
            if (const auto line = SeasonLine(e.lId))
                e.dKey = col.fnValue(*line);
        }
        entries.push_back(std::move(e));
    }
    const bool bReverse = m_iSortDir == 2;
    // Direction 2 swaps the comparison instead of reversing the finished list, so ties keep their
    // order both ways. Both forms are strict, as std::stable_sort requires; using <= or >= would
    // break it.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (bText)
            return bReverse ? a.sKey > b.sKey : a.sKey < b.sKey;
        return bReverse ? a.dKey < b.dKey : a.dKey > b.dKey;
    });
    // Written back from position 1, leaving the dummy in slot 0. The number of ids is unchanged,
    // so the page's range still fits.
    for (std::size_t i = 0; i < entries.size(); ++i)
        m_alIds[i + 1] = entries[i].lId;
}

// --- Paging ---

void clsAwardWatchModel::ScrollTo(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0)
        return;
    ReadyHold hold;
    // The page moves read whole, or stays where it was with its rows.
    modNavigation::FillWhole(
        [&] {
            // The page must move first, because LoadRows takes its range from the page's top and
            // last positions.
            m_page.MoveTo(lValue);
            LoadRows();
        },
        m_page, m_rows);
}

void clsAwardWatchModel::ScrollBy(std::int32_t lDelta) {
    // Step gives a new top only when there is somewhere to move; otherwise nothing is read again.
    // The ready check is left to ScrollTo.
    if (const auto lTop = m_page.Step(lDelta))
        ScrollTo(*lTop);
}

// --- Rows ---

void clsAwardWatchModel::LoadRows() {
    // Blanks the whole grid first, so a short last page does not keep rows from the page before
    // it.
    for (auto& row : m_rows)
        row = GridRow{};
    const std::int16_t iType = AwardType();
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    std::size_t r = 1;
    // Row and position advance together, even past a player who cannot be found: his row stays
    // blank and the rest do not shift. With the top at 35, row 3 is always position 37. m_rows is
    // indexed unchecked below, so the page must span no more than kRows positions.
    for (std::int32_t k = m_page.Top(); k <= m_page.Last(); ++k, ++r) {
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
        // The rating dot is drawn from the scouting level for the player's team and position, not
        // from the player alone.
        const auto levels = modScoutingView::GetScoutLevels(pPlayer->Team, pPlayer->GetPos());
        const auto dot = modNavigation::GetRatingImage(pPlayer->GetCurrStars(levels.iLevel, 4));
        row.sDot = dot.sPath;
        row.sDotTip = dot.sWord;
        // Read once per row and shared by its fourteen cells. Without a line the cells get a null
        // pointer, and WatchCell chooses between a dash and an empty text.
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

// Looks in the filled rows rather than the candidate list, so the card opened matches the row on
// screen. A blank row gives 0 through its default id.
std::int32_t clsAwardWatchModel::CardPlayerAt(std::int16_t r) const {
    if (r < 1 || r > kRows)
        return 0;
    return m_rows[static_cast<std::size_t>(r)].lId;
}
