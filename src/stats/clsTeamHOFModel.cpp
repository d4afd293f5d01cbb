/*
 * Turns a team's hall of fame members into a sorted, paged listing with a one-line career for
 * each. Opening the screen, choosing another team and clicking a header all end in
 * SortArchiveColumns, which settles the sort, runs one query into m_archive and restarts the page.
 * FillRow then makes the text of a single row from that result and reads the member's career
 * totals at that moment. The team id, sort column and direction are shared state, so they must be
 * set before the query is built.
 */
#include "stats/clsTeamHOFModel.h"

#include "common/ReadyHold.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "reports/modPlayerCard.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modStatSupport.h"

namespace {

// The helper picks the decimals: W prints whole counts, D1 and D2 ask FormatNumber for 1 or 2, and
// R leaves it to the default.
std::string W(long long l) { return std::to_string(l); }
std::string D1(double d) { return platform::FormatNumber(d, 1); }
std::string D2(double d) { return platform::FormatNumber(d, 2); }
std::string R(double d) { return platform::FormatNumber(d); }

using modStatSupport::LastTwo;

} // namespace

std::string clsTeamHOFModel::GetHOF(std::int16_t iSection) {
    static const char* const kSections[] = {"",        "Passing", "Rushing", "Receiving", "Blocking",
                                            "Defense", "Kicking", "Punting", "Returning"};
    // The range check keeps the index inside the nine-entry table. The empty result matters to
    // FillRow, which takes it as the sign to leave out the career sentence.
    return iSection >= 1 && iSection <= 8 ? kSections[iSection] : "";
}

std::string clsTeamHOFModel::CareerSentence(std::int16_t iSection, const clsPlayerSeasonStats& s) {
    switch (iSection) {
    case 1:
        return W(s.iQBCompletions) + "-" + W(s.iQBAttempts) + ", " + D1(s.GetQBComplPercent()) + "%, " +
               W(s.iQBYardsPassing) + " yards, " + D1(s.GetQBYardsPerAttempt()) + " YPA, " + W(s.iQBPassingTDs) +
               " TDs, " + W(s.iQBPassingInts) + " INTs, " + D1(s.GetQBRating()) + " rating.";
    case 2:
        return W(s.iRBRushes) + " rushes, " + W(s.iRBRushingYards) + " yards, " + D2(s.GetRBYardsPerCarry()) +
               " YPC, " + D2(s.GetRushYardsPerGame()) + " YPG, " + W(s.iRBRushingTDs) + " TDs, " + W(s.iRBFumbles) +
               " fumbles (" + W(s.iRBFumblesLost) + " lost).";
    case 3:
        return W(s.iWRCatches) + " catches, " + W(s.iWRYardsReceiving) + " yards, " + D2(s.GetWRYardsPerCatch()) +
               " YPC, " + D2(s.GetRecYardsPerGame()) + " YPG, " + W(s.iWRReceivingTDs) + " TDs, " +
               W(s.iWRDroppedPasses) + " drops (" + D1(s.GetWRDroppedPercent()) + ").";
    case 4:
        return W(s.iOLRunBlocks) + " run blocks, " + W(s.iOLPancakes) + " pancakes, " + W(s.iOLSacksAllowed) +
               " sacks allowed, " + W(s.iOLHoldingCalls) + " holding calls.";
    case 5:
        // " pd," runs straight into the deflections, as the line has always read.
        return R(s.GetDefTotalTackles()) + " tackles, " + R(s.iDefSacks) + " sacks, " + W(s.iDefStuffs) +
               " stuffs, " + W(s.iDefInts) + " int, " + W(s.iDefPassDefenses) + " pd," + W(s.iDefDeflectedPasses) +
               " dp, " + W(s.iDefQBHurrys) + " hurries.";
    case 6:
        return W(s.iKXPM) + "-" + W(s.iKXPA) + " XP, " + D1(s.GetXPPercent()) + "%, " + W(s.GetTotalFGM()) + "-" +
               W(s.GetTotalFGA()) + " FGs, " + D1(s.GetFGPercent(0)) + "%, long of " + W(s.iKFGLong) + ".";
    case 7:
        return W(s.iPNPunts) + " punts, " + W(s.iPNYards) + " total yards, " + D1(s.GetPuntingAve()) + " AVG, " +
               W(s.iPNNetYards) + " net yards, " + D1(s.GetNetPuntingAve()) + " NET, long of " + W(s.iPNLG) + ", " +
               W(s.iPNIn20) + " in20, " + W(s.iPNTB) + " tb.";
    case 8:
        return W(s.iKickoffReturns) + " KR, " + W(s.iKickoffRetYards) + " yards, " + D1(s.GetKickRetAve()) +
               " AVG, long of " + W(s.iLongKickRet) + ", " + W(s.iKORetTDs) + " TD, " + W(s.iPuntReturns) + " PR, " +
               W(s.iPuntRetYards) + " yards, " + D1(s.GetPuntRetAve()) + " AVG, long of " + W(s.iLongPuntRet) +
               ", " + W(s.iPuntRetTDs) + " TD.";
    default:
        return {};
    }
}

std::string clsTeamHOFModel::YearsText(const platform::DbValue& start, const platform::DbValue& finish) {
    // A null finish and a finish of 0 differ: 2005 with null gives "-", 2005 with 0 gives "05-?".
    if (start.IsNull() || finish.IsNull())
        return "-";
    const std::string sStart = LastTwo(start.AsText());
    if (finish.AsLong() == 0)
        return sStart + "-?";
    return sStart + "-" + LastTwo(finish.AsText());
}

clsTeamHOFModel::clsTeamHOFModel() {
    // The first value is the sort code; 1 to 4 are the codes ClickHeader accepts, so the two
    // columns with 0 can't be sorted by.
    m_columns = {
        {0, "", "", 12, 30},
        {1, "Player", "Player name", 46, 115, true},
        {2, "Years", "Years played", 163, 45, true},
        {3, "Pos", "Player position", 210, 32, true},
        {4, "Hall of Fame", "Hall of Fame section", 244, 78, true},
        {0, "Stats", "Player career stats", 324, 422, true},
    };
}

void clsTeamHOFModel::Load(std::int16_t iTeam) {
    {
        // This hold ends with its block, before g_iReady is set to 1; a second one then covers the
        // loading of the listing.
        ReadyHold hold;
        m_iTeam = iTeam;
        LoadTeams();
    }
    modGlobals::g_iReady = 1;
    ReadyHold hold;
    LoadArchiveSortStat();
}

void clsTeamHOFModel::LoadTeams() {
    // Slot 0 is a filler, so the ids sit at 1 to n and n is the size less one, the count handed to
    // the sort.
    std::vector<std::int16_t> aiTeams(1, 0);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        aiTeams.push_back(pTeam->Id);
    modRosterAI::SortTeamsByName(aiTeams, static_cast<std::int16_t>(aiTeams.size() - 1), 0);
    m_seconds.clear();
    m_iSecondIndex = -1;
    for (std::size_t i = 1; i < aiTeams.size(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(aiTeams[i]);
        const std::string sName = pTeam->GetTeamName();
        // Two teams shown alike stay two entries: each carries its own id.
        m_seconds.push_back({eEntry::Team, aiTeams[i], platform::CharacterCount(sName) < 15 ? sName : pTeam->GetTeamAbbr()});
        if (aiTeams[i] == m_iTeam)
            m_iSecondIndex = static_cast<std::int16_t>(i - 1);
    }
    m_sHeading = (m_iSecondIndex >= 0 ? m_seconds[static_cast<std::size_t>(m_iSecondIndex)].sText : std::string()) +
                 " Hall of Fame";
}

void clsTeamHOFModel::ChooseSecond(std::int16_t iIndex) {
    if (modGlobals::g_iReady == 0 || iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_seconds.size())
        return;
    const auto& e = m_seconds[static_cast<std::size_t>(iIndex)];
    if (e.lValue == m_iTeam)
        return;
    ReadyHold hold;
    m_iTeam = static_cast<std::int16_t>(e.lValue);
    m_iSecondIndex = iIndex;
    m_sHeading = e.sText + " Hall of Fame";
    LoadArchiveSortStat();
}

void clsTeamHOFModel::ClickHeader(std::int16_t iCode) {
    if (modGlobals::g_iReady == 0 || iCode < 1 || iCode > 4)
        return;
    ReadyHold hold;
    SortArchiveColumns(iCode);
}

void clsTeamHOFModel::LoadArchiveSortStat() {
    // Direction 0 makes the repeat-click branch of SortArchiveColumns yield 1, so a newly loaded
    // team is listed ascending even if the last one was reversed. The column is kept; the first
    // load falls back to 1, the player's name.
    m_iSortDirection = 0;
    if (m_iSortColumn == 0)
        m_iSortColumn = 1;
    SortArchiveColumns(m_iSortColumn);
}

void clsTeamHOFModel::SortArchiveColumns(std::int16_t iColumn) {
    if (iColumn == m_iSortColumn) {
        // With column 1 ascending, a click on 1 gives direction 2 and the next gives 1 again; a
        // click on 3 starts that column at 1.
        m_iSortDirection = m_iSortDirection == 1 ? 2 : 1;
    } else {
        m_iSortColumn = iColumn;
        m_iSortDirection = 1;
    }
    m_archive.clear();
    auto& db = modDatabase::g_dbStats;
    // The players' table is named after the id, "Team7Players" for team 7. Without a team or its
    // table the listing stays empty and the page is still reset.
    if (m_iTeam > 0 && db.TableExists("Team" + std::to_string(m_iTeam) + "Players")) {
        const auto q = modStatSupport::GetTeamHOFSQL(m_iSortColumn, m_iSortDirection, m_iTeam);
        // Pending events run here, in the middle of the method; every caller keeps a ReadyHold
        // across this call.
        platform::Host().DoEvents();
        try {
            m_archive = db.Query(q.sSql, q.aParams);
        } catch (const platform::DatabaseError&) {
            // A failed query ends as an empty listing, not as an error passed to the caller.
            m_archive.clear();
        }
    }
    // Every listing starts from its first member, the thumb at the top.
    m_page.Reset(static_cast<std::int32_t>(m_archive.size()));
    LoadRows();
}

void clsTeamHOFModel::FillRow(GridRow& row, std::int32_t p) const {
    // Positions count from 1, so p = 1 reads element 0; at() throws for a position outside the
    // listing.
    const platform::DbRow& line = m_archive.at(static_cast<std::size_t>(p - 1));
    row.lCardId = static_cast<std::int32_t>(line["PlayerId"].AsLong());
    row.asCells[0] = std::to_string(p) + ".";
    row.asCells[1] = platform::LeftCharacters(line["FName"].AsText(), 1) + " " + line["LName"].AsText();
    row.asCells[2] = YearsText(line["StartYear"], line["FinishYear"]);
    row.asCells[3] = modRanking::GetPosAbbr(static_cast<std::int16_t>(line["Pos"].AsLong()));
    const auto iSection = static_cast<std::int16_t>(line["TeamHOF"].AsLong());
    row.asCells[4] = GetHOF(iSection);
    // Leaving here skips the career read, so the years converted below are never null. A finish of
    // 0, for a member still playing, does pass and goes to LoadCareerStats as 0.
    if (row.asCells[4].empty() || line["StartYear"].IsNull() || line["FinishYear"].IsNull())
        return;
    clsPlayerSeasonStats oTotals;
    modPlayerCard::LoadCareerStats(row.lCardId, oTotals, static_cast<std::int16_t>(line["StartYear"].AsLong()),
                                   static_cast<std::int16_t>(line["FinishYear"].AsLong()));
    row.asCells[5] = CareerSentence(iSection, oTotals);
}
