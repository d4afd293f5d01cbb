/*
 * Builds the stat leaders screen's state from the league's objects and the stats database. An
 * opener sets the mode, fills the selectors and goes to one of three loaders, which write the
 * headers and sort by the category's default column. The sort step settles the direction, fetches
 * either a list of ids or the whole archive result, and LoadRows turns the current page of it into
 * grid rows. Later choices re-enter this chain at the loader, header clicks at the sort step, and
 * scrolling at LoadRows. The mode decides which branch runs, so it has to be set before any of
 * these steps. Rank positions and grid rows count from 1, while selector indexes count from 0.
 */
#include "stats/clsLeadersModel.h"

#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/TextCodec.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modStatSupport.h"

#include <algorithm>
#include <cctype>

namespace {

// The screen's busy flag: the selectors' and the bar's handlers do nothing
// while a listing is being rebuilt, and it is set again on every way out.
class LeadersBusyHold {
public:
    // The flag is a plain 0 or 1, not a counter. A second hold inside a first would set it back to
    // 1 while the outer work was still running, so only the public entry points take one and the
    // private loaders rely on their caller's.
    LeadersBusyHold() { modGlobals::g_iReady = 0; }
    ~LeadersBusyHold() { modGlobals::g_iReady = 1; }
    // A copy would set the flag to 1 when it was destroyed, ending the hold early, so copying is
    // ruled out.
    LeadersBusyHold(const LeadersBusyHold&) = delete;
    LeadersBusyHold& operator=(const LeadersBusyHold&) = delete;
};

// ColumnHeader returns a reference, so its empty answer must outlive the call.
const clsLeadersModel::Header kNoHeader{};

using modStatSupport::LastTwo;

} // namespace

// --- Openers ---

void clsLeadersModel::LoadIndividualCategories() {
    // The list index counts from 0 but modStatSupport numbers categories from 1. The names are
    // therefore pushed in number order, and CategoryNumber adds one to the index: the first entry,
    // index 0, is category 1.
    m_asCategories.clear();
    for (std::int16_t i = 1; i <= modStatSupport::kLeaderCategories; ++i)
        m_asCategories.push_back(modStatSupport::LeaderCategoryName(i));
    m_iCategoryIndex = 0;
}

// Names and ids are filled in step, so one index serves both lists. Entry 0 is "League" with id 0,
// and both indexes return to it.
void clsLeadersModel::LoadConferences() {
    m_asSecond.assign(1, "League");
    m_aiConfIds.assign(1, 0);
    for (const auto& row : modDatabase::g_dbStats.Query("Select Id, ConfName from Conference Order by ConfName ASC")) {
        m_aiConfIds.push_back(static_cast<std::int16_t>(row["Id"].AsLong()));
        m_asSecond.push_back(row["ConfName"].AsText());
    }
    m_iSecondIndex = 0;
    m_iConfIndex = 0;
}

// Fills the selector in name order and selects iTeam. Slot 0 of aiTeams and of m_aiTeamIds is a
// filler, so the team at selector index 2 has its id in m_aiTeamIds[3]; ChooseSecond adds the same
// one back. If iTeam is not among the teams, the selected index stays -1.
void clsLeadersModel::LoadTeams(std::int16_t iTeam) {
    std::vector<std::int16_t> aiTeams(1, 0);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        aiTeams.push_back(pTeam->Id);
    modRosterAI::SortTeamsByName(aiTeams, static_cast<std::int16_t>(aiTeams.size() - 1), 0);
    m_asSecond.clear();
    m_aiTeamIds.assign(1, 0);
    m_iSecondIndex = -1;
    for (std::size_t i = 1; i < aiTeams.size(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(aiTeams[i]);
        const std::string sName = pTeam->GetTeamName();
        // A name of 14 characters is shown in full; from 15 on the abbreviation takes its place.
        m_asSecond.push_back(platform::CharacterCount(sName) <= 14 ? sName : pTeam->GetTeamAbbr());
        m_aiTeamIds.push_back(aiTeams[i]);
        if (aiTeams[i] == iTeam)
            m_iSecondIndex = static_cast<std::int16_t>(i - 1);
    }
}

// Both end years are included and the latest is selected: a career begun in 2020 and now in 2024
// gives five entries and index 4.
void clsLeadersModel::LoadYears() {
    const auto& cfg = *modGlobals::g_oConfig;
    m_asSecond.clear();
    for (int y = cfg.iCareerStart; y <= cfg.iYear; ++y)
        m_asSecond.push_back(std::to_string(y));
    // The two branches mix a signed and an unsigned type, so -1 turns into a huge unsigned value
    // first; the cast to 16 bits brings it back to -1.
    m_iSecondIndex = static_cast<std::int16_t>(m_asSecond.empty() ? -1 : m_asSecond.size() - 1);
}

// The lists must be filled before LoadSortStat, which reads the category index and the conference
// id through them.
void clsLeadersModel::LoadLeagueLeaders() {
    LeadersBusyHold hold;
    m_eMode = LeagueLeaders;
    LoadIndividualCategories();
    LoadConferences();
    m_bSecondShown = true;
    m_bToggleShown = true;
    m_iQualify = 1;
    SetHeading();
    LoadSortStat();
}

// One team's players have no second selector, but SortStatColumns still looks up a conference id.
// The id list is cut back to its single 0 and the index to 0, so a conference picked in an earlier
// listing neither filters this one nor points past the end.
void clsLeadersModel::LoadTeamPlayers(std::int16_t iTeam) {
    LeadersBusyHold hold;
    m_eMode = TeamPlayers;
    LoadIndividualCategories();
    m_iTeam = iTeam;
    m_aiConfIds.assign(1, 0);
    m_iConfIndex = 0;
    m_asSecond.clear();
    m_bSecondShown = false;
    m_bToggleShown = false;
    m_iQualify = 0;
    SetHeading();
    LoadSortStat();
}

void clsLeadersModel::LoadTeamLeaders() {
    LeadersBusyHold hold;
    m_eMode = TeamLeaders;
    m_asCategories.clear();
    for (std::int16_t i = 1; i <= modStatSupport::kTeamCategories; ++i)
        m_asCategories.push_back(modStatSupport::TeamCategoryName(i));
    m_iCategoryIndex = 0;
    LoadConferences();
    m_bSecondShown = true;
    m_bToggleShown = false;
    m_iQualify = 0;
    m_sHeading = Category() + " leaders";
    LoadTeamSortStat();
}

// The sign of iTeam picks the mode: -1 opens the yearly archive, 0 or a team id the single-season
// one.
void clsLeadersModel::LoadSeasonArchive(std::int16_t iTeam) {
    OpenArchive(iTeam < 0 ? YearlyArchive : SeasonArchive, iTeam);
}

void clsLeadersModel::LoadCareerArchive(std::int16_t iTeam) { OpenArchive(CareerArchive, iTeam); }

// A team id is kept only when it is positive and the archive is not the yearly one; otherwise
// m_iTeam is 0 and the query is not tied to a team. That also decides the second selector: years,
// teams, or none. The selector is filled before SetHeading because the heading quotes its chosen
// entry.
void clsLeadersModel::OpenArchive(eMode eMode, std::int16_t iTeam) {
    LeadersBusyHold hold;
    m_eMode = eMode;
    m_iSortDir = 0;
    m_archive.clear();
    LoadIndividualCategories();
    m_bToggleShown = true;
    m_iQualify = 1;
    m_iTeam = iTeam > 0 && eMode != YearlyArchive ? iTeam : 0;
    if (eMode == YearlyArchive) {
        LoadYears();
        m_bSecondShown = true;
    } else if (m_iTeam > 0) {
        LoadTeams(m_iTeam);
        m_bSecondShown = true;
    } else {
        m_asSecond.clear();
        m_bSecondShown = false;
    }
    SetHeading();
    BlankRows();
    LoadArchiveSortStat();
}

// The second selector's text is looked up with a range check, because the index may be -1 or left
// from an earlier listing whose entries have been cleared. In that case the text is empty.
void clsLeadersModel::SetHeading() {
    const std::string sSecond =
        m_iSecondIndex >= 0 && static_cast<std::size_t>(m_iSecondIndex) < m_asSecond.size()
            ? m_asSecond[static_cast<std::size_t>(m_iSecondIndex)]
            : std::string();
    switch (m_eMode) {
    case LeagueLeaders:
        m_sHeading = "Individual " + Category() + " leaders";
        break;
    case TeamPlayers:
        m_sHeading = Category() + " stats";
        break;
    case TeamLeaders:
        m_sHeading = "Team " + Category() + " leaders";
        break;
    case SeasonArchive:
        m_sHeading = (m_bSecondShown ? sSecond + " single season " : std::string("Single season ")) + LowerCategory() +
                     " stats";
        break;
    case CareerArchive:
        m_sHeading = (m_bSecondShown ? sSecond + " career " : std::string("Career ")) + LowerCategory() + " stats";
        break;
    case YearlyArchive:
        m_sHeading = sSecond + " " + LowerCategory() + " stats";
        break;
    }
}

// --- Selectors ---

void clsLeadersModel::ChooseCategory(std::int16_t iIndex) {
    // Choosing the current category again is not filtered out; ToggleQualify depends on that to
    // rebuild the listing.
    if (modGlobals::g_iReady == 0 || iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_asCategories.size())
        return;
    LeadersBusyHold hold;
    m_iCategoryIndex = iIndex;
    if (IsArchive())
        LoadArchiveSortStat();
    else if (m_eMode == TeamLeaders)
        LoadTeamSortStat();
    else
        LoadSortStat();
    SetHeading();
}

// The second list holds years, teams or conferences depending on the mode. Where an opener left it
// empty, the range check returns before any branch is reached.
void clsLeadersModel::ChooseSecond(std::int16_t iIndex) {
    if (modGlobals::g_iReady == 0 || iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_asSecond.size())
        return;
    LeadersBusyHold hold;
    m_iSecondIndex = iIndex;
    if (m_eMode == YearlyArchive) {
        // A year always lists again.
        SetHeading();
        LoadArchiveSortStat();
    } else if (IsArchive()) {
        // Slot 0 of the id list is LoadTeams' filler, hence the added one. Picking the team
        // already shown runs no new query.
        const std::int16_t iTeam = m_aiTeamIds.at(static_cast<std::size_t>(iIndex) + 1);
        if (iTeam != m_iTeam) {
            m_iTeam = iTeam;
            SetHeading();
            LoadArchiveSortStat();
        }
    } else if (iIndex != m_iConfIndex) {
        // m_iConfIndex is what the sort steps read, so it must change before they run. Comparing
        // against it spares a rebuild when the same conference is picked again.
        m_iConfIndex = iIndex;
        if (m_eMode == TeamLeaders)
            LoadTeamSortStat();
        else
            LoadSortStat();
    }
}

// Flips the qualifier and chooses the current category again, so the new listing starts from the
// default column and not from the one last clicked.
void clsLeadersModel::ToggleQualify() {
    if (!m_bToggleShown)
        return;
    m_iQualify = m_iQualify == 1 ? 0 : 1;
    m_iSortDir = 0;
    ChooseCategory(m_iCategoryIndex);
}

// Archives can also be sorted by the name and team columns; the other listings sort only by
// columns 1 to 14. A click on the current column reverses it through SettleDirection.
void clsLeadersModel::ClickHeader(std::int16_t iColumn) {
    if (modGlobals::g_iReady == 0)
        return;
    if (IsArchive()) {
        if ((iColumn >= 1 && iColumn <= 14) || iColumn == kNameColumn || iColumn == kTeamColumn) {
            LeadersBusyHold hold;
            SortArchiveColumns(iColumn);
        }
    } else if (iColumn >= 1 && iColumn <= 14) {
        LeadersBusyHold hold;
        if (m_eMode == TeamLeaders)
            SortTeamStatColumns(iColumn);
        else
            SortStatColumns(iColumn);
    }
}

// The heading is left alone because in this mode it names only the category. The listing is
// rebuilt, and true returned, even if iTeam is the team already shown.
bool clsLeadersModel::SummaryTeamChanged(std::int16_t iTeam) {
    if (m_eMode != TeamPlayers)
        return false;
    LeadersBusyHold hold;
    m_iTeam = iTeam;
    LoadSortStat();
    return true;
}

// --- Sorting ---

void clsLeadersModel::LoadSortStat() {
    const std::int16_t iCategory = CategoryNumber();
    m_headers[kNameColumn].sCaption = "Player";
    m_headers[kTeamColumn].sCaption = m_eMode == TeamPlayers ? "G" : "Tm";
    if (iCategory < 1 || iCategory > modStatSupport::kLeaderCategories)
        return;
    for (std::int16_t c = 1; c <= 14; ++c) {
        const auto& col = modStatSupport::GetLeaderColumn(iCategory, c);
        m_headers[static_cast<std::size_t>(c)] = {col.sCaption, col.sTip};
    }
    // Zero makes SettleDirection arrive at 1 even if the default column is already the sort
    // column. Without it, moving from one category to another with the same default column would
    // turn 1 into 2 and open the new listing reversed.
    m_iSortDir = 0;
    SortStatColumns(modStatSupport::DefaultLeaderColumn(iCategory));
}

// Team categories have their own numbering, headers and default columns, so the category number
// here is not interchangeable with the one in LoadSortStat.
void clsLeadersModel::LoadTeamSortStat() {
    const std::int16_t iCategory = CategoryNumber();
    m_headers[kNameColumn].sCaption = "Team";
    m_headers[kTeamColumn].sCaption = "G";
    if (iCategory < 1 || iCategory > modStatSupport::kTeamCategories)
        return;
    for (std::int16_t c = 1; c <= 14; ++c) {
        const auto h = modStatSupport::GetTeamStatHeader(iCategory, c);
        m_headers[static_cast<std::size_t>(c)] = {h.sCaption, h.sTip};
    }
    m_iSortDir = 0;
    SortTeamStatColumns(modStatSupport::DefaultTeamColumn(iCategory));
}

void clsLeadersModel::LoadArchiveSortStat() {
    const std::int16_t iCategory = CategoryNumber();
    for (std::int16_t c : {kNameColumn, kTeamColumn}) {
        const auto h = modStatSupport::GetArchiveHeader(iCategory, c, IsCareer());
        m_headers[static_cast<std::size_t>(c)] = {h.sCaption, h.sTip};
    }
    // These three captions stand if the category number is out of range. Otherwise the loop below
    // starts at column 2, so columns 2 and 3 take the category's own headers and only "Tm" stays
    // fixed.
    m_headers[1] = {"Tm", "Team abbr."};
    m_headers[2] = {"Pos", "Player position"};
    m_headers[3] = {"G", "Games played"};
    if (iCategory < 1 || iCategory > modStatSupport::kLeaderCategories)
        return;
    for (std::int16_t c = 2; c <= 14; ++c) {
        const auto h = modStatSupport::GetArchiveHeader(iCategory, c, IsCareer());
        m_headers[static_cast<std::size_t>(c)] = {h.sCaption, h.sTip};
    }
    m_iSortDir = 0;
    SortArchiveColumns(modStatSupport::DefaultArchiveColumn(iCategory));
}

// Successive clicks on one column give 1, 2, 1; another column starts at 1. Each sort step calls
// this first because the direction is passed on to the query.
void clsLeadersModel::SettleDirection(std::int16_t iColumn) {
    if (iColumn == m_iSortCol) {
        m_iSortDir = m_iSortDir == 1 ? 2 : 1;
    } else {
        m_iSortCol = iColumn;
        m_iSortDir = 1;
    }
    // The new listing may be shorter than the old one, so the old top row could lie past its end.
    m_lTopRow = 1;
}

void clsLeadersModel::SortStatColumns(std::int16_t iColumn) {
    SettleDirection(iColumn);
    std::int16_t iCount = 0, iLimit = 0;
    const std::int16_t iConference = m_aiConfIds.at(static_cast<std::size_t>(m_iConfIndex));
    // m_iTeam may still hold a team from an earlier listing, since LoadLeagueLeaders does not
    // reset it. It is passed only in the one-team mode and is 0 otherwise.
    modStatSupport::GetStatLeaders(iColumn, Category(), m_iQualify, m_alIds, iCount, m_iSortDir, iConference,
                                   m_eMode == TeamPlayers ? m_iTeam : std::int16_t{0}, iLimit);
    m_lRows = iCount;
    LoadRows();
}

// The conference id is the only filter here; the team and the qualifier toggle play no part. The
// ids that come back are team ids, which LoadTeamRows reads from index 1.
void clsLeadersModel::SortTeamStatColumns(std::int16_t iColumn) {
    SettleDirection(iColumn);
    std::int16_t iCount = 0;
    modStatSupport::GetTeamStatLeaders(iColumn, Category(), m_iSortDir, m_alIds, iCount,
                                       m_aiConfIds.at(static_cast<std::size_t>(m_iConfIndex)));
    m_lRows = iCount;
    LoadRows();
}

// A new order means a new query, whose full result stays in m_archive; scrolling then pages
// through it without running the query again.
void clsLeadersModel::SortArchiveColumns(std::int16_t iColumn) {
    SettleDirection(iColumn);
    const auto& cfg = *modGlobals::g_oConfig;
    // The builders get their own copy of the flag: one that clears it for a
    // category without qualifiers leaves the toggle as the player set it.
    std::int16_t iQualify = m_iQualify;
    // The yearly archive passes team 0 and the year parsed from the selector's text, so those
    // entries must remain plain numbers. The other archives pass year 0.
    const modStatSupport::StatQuery q =
        IsCareer() ? modStatSupport::GetCareerArchiveSQL(iColumn, Category(), iQualify, m_iSortDir, m_iTeam)
                   : modStatSupport::GetSeasonArchiveSQL(
                         iColumn, Category(), iQualify, m_iSortDir, m_eMode == YearlyArchive ? 0 : m_iTeam, m_eMode,
                         static_cast<std::int16_t>(m_eMode == YearlyArchive && m_iSecondIndex >= 0
                                                       ? std::stoi(m_asSecond[static_cast<std::size_t>(m_iSecondIndex)])
                                                       : 0));
    // Cleared before the query so that the early returns below leave a row count of 0, which
    // matches the blank grid and turns the scroll bar off.
    m_archive.clear();
    m_lRows = 0;
    if (q.sSql.empty()) {
        BlankRows();
        return;
    }
    try {
        platform::ProgressScope progress;
        // The notice appears from a span of nine years: 2015 to 2023 is 8 and shows nothing, 2015
        // to 2024 is 9 and does.
        if (cfg.iYear - cfg.iCareerStart > 8)
            progress.Show("Loading Data...");
        // The callers hold the busy flag here, so a selector change, header click or ScrollTo
        // arriving during this call returns at once and cannot replace the listing halfway
        // through.
        platform::Host().DoEvents();
        m_archive = modDatabase::g_dbStats.Query(q.sSql, q.aParams);
    } catch (const platform::DatabaseError&) {
        // An archive that cannot be read shows nothing rather than the last
        // listing under the new heading.
        m_archive.clear();
        BlankRows();
        platform::Host().ShowMessage("The archive could not be read.");
        return;
    }
    m_lRows = static_cast<std::int32_t>(m_archive.size());
    LoadRows();
}

// --- Paging ---

void clsLeadersModel::ScrollTo(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0)
        return;
    LeadersBusyHold hold;
    // The page moves read whole, or stays where it was with its rows: a row
    // never shows one player while a double click on it opens another's card.
    modNavigation::FillWhole(
        [&] {
            // With 100 rows BarMax is 67, so a request for row 90 is cut to 67 and the page shows
            // rows 67 to 100, a full 34. A list that fits on one page always starts at 1.
            if (!BarEnabled() || lValue < 1)
                m_lTopRow = 1;
            else
                m_lTopRow = std::min(lValue, BarMax());
            LoadRows();
        },
        m_lTopRow, m_rows);
}

// Only the sign of the delta counts; a large turn still moves one row. The limits are tested
// first, so at either end the page is not read again for nothing.
void clsLeadersModel::ScrollBy(std::int32_t lDelta) {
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

void clsLeadersModel::BlankRows() {
    // A fresh row has lId 0, which is how CardPlayerAt comes to return 0 for it.
    for (auto& row : m_rows)
        row = GridRow{};
}

// Blanking first matters when fewer than 34 rows remain: the loaders write only the rows they
// have, and the rest would otherwise keep the previous listing.
void clsLeadersModel::LoadRows() {
    BlankRows();
    if (IsArchive())
        LoadArchiveRows();
    else if (m_eMode == TeamLeaders)
        LoadTeamRows();
    else
        LoadStatRows();
}

// Reads one stats record per visible player, so the cost follows the page and not the length of
// the list. The table name cannot be a bound value and is built from the season number; the player
// id is bound.
void clsLeadersModel::LoadStatRows() {
    const std::int16_t iCategory = CategoryNumber();
    const std::string sSql =
        "Select * from PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()) + " where PlayerId = ?";
    // k is the rank in the whole listing and r the grid row. With 20 rows in the list and top row
    // 1, the smaller of 20 and 34 ends the loop at 20.
    const std::int32_t lLast = std::min(m_lRows, m_lTopRow + kRows - 1);
    std::size_t r = 1;
    for (std::int32_t k = m_lTopRow; k <= lLast; ++k, ++r) {
        const std::int32_t lId = m_alIds.at(static_cast<std::size_t>(k));
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        if (!pPlayer)
            continue; // a player who left since the listing was made shows a blank row
        GridRow& row = m_rows[r];
        row.lId = lId;
        row.sNum = std::to_string(k) + ".";
        row.sName = pPlayer->GetAbbrName();
        const auto levels = modScoutingView::GetScoutLevels(pPlayer->Team, pPlayer->GetPos());
        const auto dot = modNavigation::GetRatingImage(pPlayer->GetCurrStars(levels.iLevel, 4));
        row.sDot = dot.sPath;
        row.sDotTip = dot.sWord;
        if (m_eMode == LeagueLeaders) {
            if (const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team))
                row.sTeam = pTeam->GetTeamAbbr();
        }
        const auto line = modDatabase::g_dbStats.QueryRow(sSql, {platform::DbValue(static_cast<long long>(lId))});
        // A player without a record for the season keeps his rank, name and dot, with empty stat
        // cells.
        if (!line)
            continue;
        clsPlayerSeasonStats oStats;
        oStats.LoadRecordsetStats(*line, 0);
        // Set after the load, so the record's own Games value is the one the cells and the G
        // column use.
        oStats.iGames = static_cast<std::int16_t>((*line)["Games"].AsLong());
        if (m_eMode == TeamPlayers)
            row.sTeam = std::to_string(oStats.iGames);
        for (std::int16_t c = 1; c <= 14; ++c)
            row.asCells[static_cast<std::size_t>(c)] =
                modStatSupport::FormatLeaderCell(modStatSupport::GetLeaderColumn(iCategory, c), oStats);
    }
}

// Unlike the player rows, r moves on only when a team is found, so a missing one leaves no gap.
// The rank still comes from k: if the second of three is missing, grid rows 1 and 2 show "1." and
// "3.". lId stays 0, as these rows open no player card.
void clsLeadersModel::LoadTeamRows() {
    const std::int16_t iCategory = CategoryNumber();
    const std::int32_t lLast = std::min(m_lRows, m_lTopRow + kRows - 1);
    std::size_t r = 1;
    for (std::int32_t k = m_lTopRow; k <= lLast && r <= kRows; ++k) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(m_alIds.at(static_cast<std::size_t>(k)));
        if (!pTeam)
            continue;
        GridRow& row = m_rows[r++];
        row.sNum = std::to_string(k) + ".";
        row.sName = pTeam->GetTeamName();
        row.sTeam = std::to_string(pTeam->TeamStats()->Games);
        for (std::int16_t c = 1; c <= 14; ++c)
            row.asCells[static_cast<std::size_t>(c)] = modStatSupport::GetTeamStatCell(iCategory, c, *pTeam);
    }
}

void clsLeadersModel::LoadArchiveRows() {
    const std::int16_t iCategory = CategoryNumber();
    const std::int32_t lLast = std::min(m_lRows, m_lTopRow + kRows - 1);
    std::size_t r = 1;
    for (std::int32_t p = m_lTopRow; p <= lLast; ++p, ++r) {
        // Positions count from 1 and the result rows from 0.
        const platform::DbRow& line = m_archive.at(static_cast<std::size_t>(p - 1));
        GridRow& row = m_rows[r];
        // The query's first column has to be the player's id; CareerYears looks the player up by
        // the same column.
        row.lId = static_cast<std::int32_t>(line[0].AsLong());
        row.sNum = std::to_string(p) + ".";
        const std::string sFirst = line["FName"].AsText();
        row.sName = platform::LeftCharacters(sFirst, 1) + " " + line["LName"].AsText();
        row.sTeam = IsCareer() ? CareerYears(line) : line["Year"].AsText();
        for (std::int16_t c = 1; c <= 14; ++c)
            row.asCells[static_cast<std::size_t>(c)] = modStatSupport::GetArchiveCell(iCategory, c, IsCareer(), line);
    }
}

// Gives the start and finish years joined by a dash, or the start and "-?" when the finish year is
// 0. A lone "-" stands for no team, no such table, no record of the player or a null year. The
// table name is built from a number already read as an integer, and its existence is tested before
// the query because selecting from an absent table would fail.
std::string clsLeadersModel::CareerYears(const platform::DbRow& line) const {
    const long long lTeam = line["TeamIdS"].AsLong();
    const std::string sTable = "Team" + std::to_string(lTeam) + "Players";
    auto& db = modDatabase::g_dbStats;
    if (lTeam <= 0 || !db.TableExists(sTable))
        return "-";
    const auto years = db.QueryRow("Select StartYear, FinishYear from " + sTable + " where PlayerId = ?",
                                   {platform::DbValue(line[0].AsLong())});
    if (!years || (*years)["StartYear"].IsNull() || (*years)["FinishYear"].IsNull())
        return "-";
    const std::string sStart = LastTwo((*years)["StartYear"].AsText());
    if ((*years)["FinishYear"].AsLong() == 0)
        return sStart + "-?";
    return sStart + "-" + LastTwo((*years)["FinishYear"].AsText());
}

// --- What the screen shows ---

std::string clsLeadersModel::Category() const {
    // An index outside the list gives an empty name, not an out-of-range read.
    if (m_iCategoryIndex < 0 || static_cast<std::size_t>(m_iCategoryIndex) >= m_asCategories.size())
        return {};
    return m_asCategories[static_cast<std::size_t>(m_iCategoryIndex)];
}

std::string clsLeadersModel::LowerCategory() const {
    std::string s = Category();
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string clsLeadersModel::ToggleFile() const {
    return m_iQualify == 1 ? "/graphics/screens/misc/toggle-button-lit.gif" : "/graphics/screens/misc/toggle-button.gif";
}

std::string clsLeadersModel::Background() const {
    switch (m_eMode) {
    case TeamLeaders:
        return "/graphics/screens/leaders/teamleaders.jpg";
    case SeasonArchive:
    case YearlyArchive:
        return "/graphics/screens/leaders/singleseasonarchive.jpg";
    case CareerArchive:
        return "/graphics/screens/leaders/careerarchive.jpg";
    // The individual leaders and the one-team listing share this picture.
    default:
        return "/graphics/screens/leaders/leagueleaders.jpg";
    }
}

const clsLeadersModel::Header& clsLeadersModel::ColumnHeader(std::int16_t iColumn) const {
    // m_headers has 22 slots, but 0 and 15 to 19 belong to no column. Those codes, and ones
    // outside the array, get the empty header.
    if ((iColumn >= 1 && iColumn <= 14) || iColumn == kNameColumn || iColumn == kTeamColumn)
        return m_headers[static_cast<std::size_t>(iColumn)];
    return kNoHeader;
}

// The range check also keeps out row 0, the header, which has a slot in m_rows that is never
// filled.
std::int32_t clsLeadersModel::CardPlayerAt(std::int16_t r) const {
    if (r < 1 || r > kRows || m_eMode == TeamLeaders)
        return 0;
    return m_rows[static_cast<std::size_t>(r)].lId;
}
