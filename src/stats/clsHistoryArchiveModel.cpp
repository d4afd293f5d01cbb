/*
 * Builds the bowl and team season archives: the chosen season, second list entry and sort header
 * become one SQL statement, whose rows are kept in m_archive and turned into cell texts one page
 * at a time. Load fills both lists and runs the first query, so it comes before any choice.
 * ChooseYear, ChooseSecond and ClickHeader each change one part of the state and then call
 * RunQuery, which asks Statement for the text, reads the rows, resizes the page and refills the
 * grid through FillRow. The column tables drive both the sorting and the cells.
 */
#include "stats/clsHistoryArchiveModel.h"

#include "common/ReadyHold.h"
#include "season/modRanking.h"
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"

namespace {

using platform::DbRow;
using Col = clsArchiveScreenModel::Column;
using A = clsHistoryArchiveModel::ArchiveColumn;

// The cell functions below name their database field through this helper, so a field renamed in
// the archive table must be renamed here and in the order clauses too.
std::string Text(const DbRow& r, const char* sName) { return r[sName].AsText(); }
// Nine wins and three losses read "9-3".
std::string WinLoss(const DbRow& r, const char* sWins, const char* sLosses) {
    return std::to_string(r[sWins].AsLong()) + "-" + std::to_string(r[sLosses].AsLong());
}

// clang-format off
const std::vector<A> kBowl{
    {{1, "Year", "", 12, 36}, " order by Year ASC", " order by Year DESC", [](const DbRow& r) { return Text(r, "Year"); }},
    {{2, "Bowl", "", 50, 160}, " order by Name ASC, Playoffs ASC", " order by Name DESC, Playoffs DESC"},
    {{3, "Team 1", "", 212, 105}, " order by Away ASC", " order by Away DESC", [](const DbRow& r) { return Text(r, "Away"); }},
    {{4, "Team 2", "", 319, 105}, " order by Home ASC", " order by Home DESC", [](const DbRow& r) { return Text(r, "Home"); }},
    {{5, "Score", "", 426, 50}, " order by (AwayScore+HomeScore) DESC", " order by (AwayScore+HomeScore) ASC",
     [](const DbRow& r) {
         const long long a = r["AwayScore"].AsLong(), h = r["HomeScore"].AsLong();
         // The higher score comes first whichever side made it: 17 away and 24 at home show as "24
         // - 17". The cell alone therefore does not tell who won; the Winner column does.
         return a > h ? std::to_string(a) + " - " + std::to_string(h) : std::to_string(h) + " - " + std::to_string(a);
     }},
    {{6, "Winner", "", 478, 105}, " order by Winner ASC", " order by Winner DESC", [](const DbRow& r) { return Text(r, "Winner"); }},
    {{0, "Game MVP", "", 585, 160, true}},
};

// In each table the first order clause serves the first click on a header and the second the
// reverse. The clauses are appended to the statement as they are, so each needs its leading space.
// Codes must be unique within a table, since a click finds its column by code.
const std::vector<A> kRankings{
    {{1, "Year", "", 12, 36}, " order by Season ASC", " order by Season DESC", [](const DbRow& r) { return Text(r, "Season"); }},
    {{2, "Team", "", 50, 120}, " order by SchoolName ASC", " order by SchoolName DESC", [](const DbRow& r) { return Text(r, "SchoolName"); }},
    {{3, "Overall", "", 172, 52}, " order by SeasonWins DESC, SeasonLosses ASC", " order by SeasonWins ASC, SeasonLosses DESC",
     [](const DbRow& r) { return WinLoss(r, "SeasonWins", "SeasonLosses"); }},
    {{4, "Coaches poll", "", 226, 64}, " order by CoachPoll ASC", " order by CoachPoll DESC", [](const DbRow& r) { return Text(r, "CoachPoll"); }},
    {{5, "Media poll", "", 292, 60}, " order by MediaPoll ASC", " order by MediaPoll DESC", [](const DbRow& r) { return Text(r, "MediaPoll"); }},
    {{6, "CPU rank", "", 354, 60}, " order by CPURank ASC", " order by CPURank DESC", [](const DbRow& r) { return Text(r, "CPURank"); }},
    {{7, "DMCS rank", "", 416, 60}, " order by DMCSRank ASC", " order by DMCSRank DESC", [](const DbRow& r) { return Text(r, "DMCSRank"); }},
    {{8, "Off YPG", "", 478, 60}, " order by OffenseYards DESC", " order by OffenseYards ASC", [](const DbRow& r) { return Text(r, "OffenseYards"); }},
    {{9, "Off rank", "", 540, 60}, " order by OffenseRank ASC", " order by OffenseRank DESC", [](const DbRow& r) { return Text(r, "OffenseRank"); }},
    {{10, "Def YPG", "", 602, 60}, " order by DefenseYards DESC", " order by DefenseYards ASC", [](const DbRow& r) { return Text(r, "DefenseYards"); }},
    {{11, "Def rank", "", 664, 60}, " order by DefenseRank ASC", " order by DefenseRank DESC", [](const DbRow& r) { return Text(r, "DefenseRank"); }},
};

const std::vector<A> kLeaders{
    {{1, "Year", "", 12, 36}, " order by Season ASC", " order by Season DESC", [](const DbRow& r) { return Text(r, "Season"); }},
    {{2, "Team", "", 50, 100}, " order by SchoolName ASC", " order by SchoolName DESC", [](const DbRow& r) { return Text(r, "SchoolName"); }},
    {{3, "Overall", "", 152, 50}, " order by SeasonWins DESC, SeasonLosses ASC", " order by SeasonWins ASC, SeasonLosses DESC",
     [](const DbRow& r) { return WinLoss(r, "SeasonWins", "SeasonLosses"); }},
    {{4, "Passing leader", "", 204, 105}, " order by PassingLeader ASC", " order by PassingLeader DESC", [](const DbRow& r) { return Text(r, "PassingLeader"); }},
    {{5, "Yds", "", 311, 40}, " order by PassingValue DESC", " order by PassingValue ASC", [](const DbRow& r) { return Text(r, "PassingValue"); }},
    {{6, "Rushing leader", "", 353, 105}, " order by RushingLeader ASC", " order by RushingLeader DESC", [](const DbRow& r) { return Text(r, "RushingLeader"); }},
    {{7, "Yds", "", 460, 40}, " order by RushingValue DESC", " order by RushingValue ASC", [](const DbRow& r) { return Text(r, "RushingValue"); }},
    {{8, "Receiving leader", "", 502, 105}, " order by ReceivingLeader ASC", " order by ReceivingLeader DESC", [](const DbRow& r) { return Text(r, "ReceivingLeader"); }},
    {{9, "Yds", "", 609, 40}, " order by ReceivingValue DESC", " order by ReceivingValue ASC", [](const DbRow& r) { return Text(r, "ReceivingValue"); }},
    {{10, "Team MVP", "", 651, 95}, " order by TeamMVP ASC", " order by TeamMVP DESC", [](const DbRow& r) { return Text(r, "TeamMVP"); }},
};

// The head coach shows first name first but sorts by last name. Result has code 0 and null order
// clauses, so its header does not sort.
const std::vector<A> kPerformance{
    {{1, "Year", "", 12, 36}, " order by Season ASC", " order by Season DESC", [](const DbRow& r) { return Text(r, "Season"); }},
    {{2, "Team", "", 50, 110}, " order by SchoolName ASC", " order by SchoolName DESC", [](const DbRow& r) { return Text(r, "SchoolName"); }},
    {{3, "Head coach", "", 162, 115}, " order by LName ASC, FName ASC", " order by LName DESC, FName DESC",
     [](const DbRow& r) { return Text(r, "FName") + " " + Text(r, "LName"); }},
    {{4, "Overall", "", 279, 50}, " order by SeasonWins DESC, SeasonLosses ASC", " order by SeasonWins ASC, SeasonLosses DESC",
     [](const DbRow& r) { return WinLoss(r, "SeasonWins", "SeasonLosses"); }},
    {{5, "Conf", "", 331, 45}, " order by ConfWins DESC, ConfLosses ASC", " order by ConfWins ASC, ConfLosses DESC",
     [](const DbRow& r) { return WinLoss(r, "ConfWins", "ConfLosses"); }},
    {{6, "Post", "", 378, 45}, " order by PostseasonWins DESC, PostseasonLosses ASC", " order by PostseasonWins ASC, PostseasonLosses DESC",
     [](const DbRow& r) { return WinLoss(r, "PostseasonWins", "PostseasonLosses"); }},
    {{7, "Champ", "", 425, 55}, " order by LeagueChamp DESC, ConfChamp DESC", " order by LeagueChamp ASC, ConfChamp ASC",
     [](const DbRow& r) -> std::string {
         // A national title hides a conference title won in the same season, so the national flag
         // is tested first. The sort clause ranks the two flags in the same order.
         if (r["LeagueChamp"].AsLong() == 1)
             return "National";
         return r["ConfChamp"].AsLong() == 1 ? "Conf" : "None";
     }},
    {{8, "Grade", "", 482, 45}, " order by OverallGrade ASC", " order by OverallGrade DESC", [](const DbRow& r) { return Text(r, "OverallGrade"); }},
    {{0, "Result", "", 529, 217}, nullptr, nullptr, [](const DbRow& r) { return Text(r, "Result"); }},
};
// clang-format on

bool IsBowl(clsHistoryArchiveModel::eKind e) { return e == clsHistoryArchiveModel::Bowl; }

} // namespace

// TeamPerformance leaves the switch and takes the return below it, which also gives the function a
// result for a value outside the enumeration.
const std::vector<clsHistoryArchiveModel::ArchiveColumn>& clsHistoryArchiveModel::ArchiveColumns(eKind eKind) {
    switch (eKind) {
    case Bowl:
        return kBowl;
    case TeamRankings:
        return kRankings;
    case TeamLeaders:
        return kLeaders;
    case TeamPerformance:
        break;
    }
    return kPerformance;
}

// The title test must come first, because code 4 also lies in the range 1 to 4 below it. Code 4
// gives " (CH)" in an ordinary season but " (DMCS)" in a four-team season; code 19 gives " (R2)",
// and a code outside these groups, such as 0, gives no mark.
std::string clsHistoryArchiveModel::BowlMark(std::int16_t iCode, bool bFourTeamSeason) {
    if (iCode == 21 || iCode == 5 || (iCode == 4 && !bFourTeamSeason))
        return " (CH)";
    if (iCode >= 1 && iCode <= 4)
        return " (DMCS)";
    if (iCode >= 18 && iCode <= 20)
        return " (R" + std::to_string(iCode - 17) + ")";
    return {};
}

// Copies the columns in table order, so a column's index here is also the index of its cell in
// FillRow. No database is read yet; the lists stay empty until Load.
clsHistoryArchiveModel::clsHistoryArchiveModel(eKind eKind) : m_eKind(eKind) {
    for (const auto& c : ArchiveColumns(eKind))
        m_columns.push_back(c.col);
    switch (eKind) {
    case Bowl:
        m_sHeading = "Bowl history";
        break;
    case TeamPerformance:
        m_sHeading = "Team Performance";
        break;
    case TeamRankings:
        m_sHeading = "Team Rankings";
        break;
    case TeamLeaders:
        m_sHeading = "Team Leaders";
        break;
    }
}

const char* clsHistoryArchiveModel::ScreenName() const {
    switch (m_eKind) {
    case Bowl:
        return "frmBowlArchive";
    case TeamRankings:
        return "frmTeamRArchive";
    case TeamLeaders:
        return "frmTeamLArchive";
    case TeamPerformance:
        break;
    }
    return "frmTeamPArchive";
}

std::string clsHistoryArchiveModel::Background() const {
    return IsBowl(m_eKind) ? "/graphics/screens/leaders/postseasonarchive.jpg"
                           : "/graphics/screens/leaders/teamarchive.jpg";
}

// The inner block ends the first hold before g_iReady is set to 1, and a second hold then covers
// the first listing. The lists and both indexes must be set before RunQuery, because Statement
// reads them.
void clsHistoryArchiveModel::Load() {
    {
        ReadyHold hold;
        const auto& cfg = *modGlobals::g_oConfig;
        // Entry 0 of both lists is "All", and Statement relies on that: it adds a filter only for
        // an index above 0. A career from 2020 to 2023 gives five entries, with 2021 at index 2.
        m_years.assign(1, {eEntry::All, 0, "All"});
        for (int y = cfg.iCareerStart; y <= cfg.iYear; ++y)
            m_years.push_back({eEntry::Season, y, std::to_string(y)});
        m_seconds.assign(1, {eEntry::All, 0, "All"});
        auto& db = modDatabase::g_dbStats;
        if (IsBowl(m_eKind)) {
            m_seconds.push_back({eEntry::Championship, 0, "Championship"});
            if (cfg.iPostseason == 1)
                m_seconds.push_back({eEntry::Playoffs, 0, "Playoffs"});
            else
                m_seconds.push_back({eEntry::DMCS, 0, "DMCS"});
            // Ordering by Id after the name keeps bowls of the same name in a fixed sequence from
            // one load to the next.
            for (const auto& r : db.Query("Select Id, Name from BowlGames Order by Name ASC, Id"))
                m_seconds.push_back({eEntry::Bowl, static_cast<std::int32_t>(r["Id"].AsLong()), r["Name"].AsText()});
        } else {
            for (const auto& r : db.Query("Select Id, SchoolName from Teams Order by SchoolName ASC, Id"))
                m_seconds.push_back(
                    {eEntry::Team, static_cast<std::int32_t>(r["Id"].AsLong()), r["SchoolName"].AsText()});
        }
        m_iYearIndex = 0;
        m_iSecondIndex = 0;
    }
    modGlobals::g_iReady = 1;
    ReadyHold hold;
    RunQuery(true);
}

// An index of -1, meaning no selection, or one past the list is ignored and the listing stays as
// it was.
void clsHistoryArchiveModel::ChooseYear(std::int16_t iIndex) {
    if (modGlobals::g_iReady == 0 || iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_years.size())
        return;
    ReadyHold hold;
    m_iYearIndex = iIndex;
    // The bowl archive keeps the order the player chose; the team archives
    // list the new choice in their default order.
    RunQuery(!IsBowl(m_eKind));
}

void clsHistoryArchiveModel::ChooseSecond(std::int16_t iIndex) {
    if (modGlobals::g_iReady == 0 || iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_seconds.size())
        return;
    ReadyHold hold;
    m_iSecondIndex = iIndex;
    // The default order applies to this query only; m_iSortColumn and m_iSortOrder keep the last
    // header click.
    RunQuery(!IsBowl(m_eKind));
}

void clsHistoryArchiveModel::ClickHeader(std::int16_t iCode) {
    if (modGlobals::g_iReady == 0 || iCode <= 0)
        return;
    bool bSorts = false;
    // Only a code with an order clause in this archive's own table counts, so a click on another
    // header changes neither the sort state nor the listing.
    for (const auto& c : ArchiveColumns(m_eKind))
        bSorts = bSorts || (c.col.iCode == iCode && c.sFirst);
    if (!bSorts)
        return;
    ReadyHold hold;
    // A new column starts at 1, its first order; clicking it again gives 0, the reverse, and a
    // third click gives 1 again. This must run before m_iSortColumn is overwritten, or every click
    // would look like a repeat.
    m_iSortOrder = iCode == m_iSortColumn && m_iSortOrder == 1 ? 0 : 1;
    m_iSortColumn = iCode;
    RunQuery(false);
}

// Values are bound in the order their question marks appear in the text, so each added condition
// must append its parameters at the same point. Season 2021 with bowl 7 gives "where Year = ? and
// Name = (...)" with the parameters 2021 and 7.
std::string clsHistoryArchiveModel::Statement(bool bDefaultOrder, std::vector<platform::DbValue>& aParams) const {
    const bool bBowl = IsBowl(m_eKind);
    std::string sSql = bBowl ? "Select * from BowlArchive" : "Select * from TeamArchive";
    aParams.clear();
    // The first condition opens with "where"; once a season filter is in, the next one joins with
    // "and".
    const char* sJoin = " where ";
    if (m_iYearIndex > 0) {
        sSql += bBowl ? " where Year = ?" : " where Season = ?";
        aParams.emplace_back(static_cast<long long>(m_years.at(static_cast<std::size_t>(m_iYearIndex)).lValue));
        sJoin = " and ";
    }
    if (m_iSecondIndex > 0) {
        const ListEntry& e = m_seconds.at(static_cast<std::size_t>(m_iSecondIndex));
        switch (e.eKind) {
        case eEntry::Championship: {
            // A season's title game: the final of the sixteen or four teams,
            // else the first bowl of the title series; code 4 of a four-team
            // season (one with a final, or the running one in that format) is
            // a semifinal.
            const auto& cfg = *modGlobals::g_oConfig;
            // The outer brackets keep the whole "or" chain together, so that a season filter
            // joined by "and" limits every code and not just the first. The two parameters cover
            // the running season, which may not have its final in BowlHistory yet.
            sSql += std::string(sJoin) +
                    "(Playoffs = 21 or Playoffs = 5 or (Playoffs = 4 and Year not in (Select Year from "
                    "BowlHistory where Playoffs = 5) and not (Year = ? and ? = 2)))";
            aParams.emplace_back(static_cast<long long>(cfg.iYearStart));
            aParams.emplace_back(static_cast<long long>(cfg.iPostseason));
            break;
        }
        case eEntry::Playoffs:
            // This takes in codes 18 to 20, which BowlMark labels as rounds 1 to 3, and the final,
            // 21.
            sSql += std::string(sJoin) + "Playoffs > 17";
            break;
        case eEntry::DMCS:
            sSql += std::string(sJoin) + "(Playoffs > 0 and Playoffs < 10)";
            break;
        case eEntry::Bowl:
            // The filter goes by name, not by id, so games of all bowls sharing the chosen bowl's
            // name are listed together.
            sSql += std::string(sJoin) + "Name = (Select Name from BowlGames where Id = ?)";
            aParams.emplace_back(static_cast<long long>(e.lValue));
            break;
        case eEntry::Team:
            sSql += std::string(sJoin) + "TeamId = ?";
            aParams.emplace_back(static_cast<long long>(e.lValue));
            break;
        default:
            break;
        }
    }
    const char* sOrder = nullptr;
    if (!bDefaultOrder && m_iSortColumn > 0)
        for (const auto& c : ArchiveColumns(m_eKind))
            if (c.col.iCode == m_iSortColumn && c.sFirst)
                sOrder = m_iSortOrder == 1 ? c.sFirst : c.sSecond;
    // Reached for a default listing and also when no header has been clicked yet, so the statement
    // never lacks an order.
    if (!sOrder)
        sOrder = bBowl ? " order by Year ASC, Name ASC, Playoffs ASC" : " order by Season ASC, SchoolName ASC";
    return sSql + sOrder;
}

// The lookup of four-team seasons belongs to the same attempt as the listing: if either query
// fails, the listing is emptied. The seasons are gathered before any row is formatted, because
// FillRow needs them to mark code 4.
void clsHistoryArchiveModel::RunQuery(bool bDefaultOrder) {
    std::vector<platform::DbValue> aParams;
    const std::string sSql = Statement(bDefaultOrder, aParams);
    auto& db = modDatabase::g_dbStats;
    try {
        m_archive = db.Query(sSql, aParams);
        m_fourTeamSeasons.clear();
        if (IsBowl(m_eKind)) {
            for (const auto& r : db.Query("Select distinct Year from BowlHistory where Playoffs = 5"))
                m_fourTeamSeasons.insert(r["Year"].AsLong());
            const auto& cfg = *modGlobals::g_oConfig;
            // The running season is added from the settings, since its final may not have been
            // played and so would not be found by the query above.
            if (cfg.iPostseason == 2)
                m_fourTeamSeasons.insert(cfg.iYearStart);
        }
    } catch (const platform::DatabaseError&) {
        // The history screens show no messages: a listing that cannot be
        // read is empty.
        m_archive.clear();
    }
    // The archives go on at the thumb's place.
    m_page.Requery(static_cast<std::int32_t>(m_archive.size()));
    // The page must know the new row count first: LoadRows takes its positions from it, and a
    // position past the end of m_archive would make FillRow throw.
    LoadRows();
}

// Position 1 is the first element of m_archive, hence the subtraction. Columns without a cell
// function keep the empty text from LoadRows; in the bowl archive these are indexes 1 and 6,
// filled at the end because they need more than the row's own text. Moving a column in kBowl means
// changing these two numbers as well.
void clsHistoryArchiveModel::FillRow(GridRow& row, std::int32_t p) const {
    const DbRow& line = m_archive.at(static_cast<std::size_t>(p - 1));
    const auto& columns = ArchiveColumns(m_eKind);
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].fnCell)
            row.asCells[c] = columns[c].fnCell(line);
    if (!IsBowl(m_eKind))
        return;
    const auto iCode = static_cast<std::int16_t>(line["Playoffs"].AsLong());
    row.asCells[1] = line["Name"].AsText() + BowlMark(iCode, m_fourTeamSeasons.count(line["Year"].AsLong()) != 0);
    // The call also sets the row's card id, so the name shown and the card opened belong to the
    // same player.
    row.asCells[6] = PlayerOfTheGame(line, row.lCardId);
}

// The id starts at 0 and is set only once the player's row is found, so a missing player, or a
// season whose statistics table is gone, shows "-" and opens no card.
std::string clsHistoryArchiveModel::PlayerOfTheGame(const DbRow& line, std::int32_t& lId) const {
    lId = 0;
    const long long lPOG = line["POG"].AsLong();
    const long long lYear = line["Year"].AsLong();
    auto& db = modDatabase::g_dbStats;
    // A table name cannot be bound as a parameter, so it is put together from the season number,
    // for example PlayerStats2021, and checked for existence before use.
    const std::string sTable = "PlayerStats" + std::to_string(lYear);
    if (lPOG <= 0 || !db.TableExists(sTable))
        return "-";
    try {
        // Names and school come from their own tables through inner joins; if one of those rows is
        // missing, no row comes back and the cell shows "-".
        const auto r = db.QueryRow("SELECT FirstNames.FName, LastNames.LName, pos, Teams.Abbr From FirstNames, "
                                   "LastNames, " +
                                       sTable +
                                       ", Teams Where LastNames.Id = LastName and FirstNames.Id = FirstName and "
                                       "TeamId = Teams.Id and PlayerId = ?",
                                   {platform::DbValue(lPOG)});
        if (!r)
            return "-";
        lId = static_cast<std::int32_t>(lPOG);
        return modRanking::GetPosAbbr(static_cast<std::int16_t>((*r)["pos"].AsLong())) + " " + (*r)["FName"].AsText() +
               " " + (*r)["LName"].AsText() + " (" + (*r)["Abbr"].AsText() + ")";
    } catch (const platform::DatabaseError&) {
        return "-";
    }
}
