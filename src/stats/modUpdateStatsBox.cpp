// The box score page of a game: the head, team statistics and scoring summary
// (modHTML), then one row per section with the away team's table on the left
// and the home team's on the right, then the player of the game. The page is
// built whole and only then written, so a failure never leaves half a page.
#include "stats/modUpdateStats.h"

#include "common/SortEntry.h"
#include "common/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modGameFlows.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "reports/modHTML.h"

#include <fstream>

namespace modUpdateStats {

namespace {

namespace fs = std::filesystem;
using L = const clsGameStats&;

std::string Num(double d) { return platform::FormatNumber(d); }
std::string Two(double d) { return platform::FormatNumber(d, 2); }

// One section of players' tables: its title, its columns (heading, cell), who
// gets a row and in which order the rows come (highest score first).
struct BoxColumn {
    const char* sHeading;
    std::string (*fnCell)(L);
};
struct BoxSection {
    const char* sTitle;
    bool bCentredHeadings;
    bool bReturnTable; // the return tables spell their table tag a little differently
    bool (*fnRowTest)(L);
    double (*fnScore)(L);
    std::vector<BoxColumn> aColumns;
};

const std::vector<BoxSection>& Sections() {
    static const std::vector<BoxSection> sections = {
        {"PASSING", false, false, [](L l) { return l.iQBAttempts > 0; }, [](L l) { return double(l.iQBYardsPassing); },
         {{"CP/AT", [](L l) { return Num(l.iQBCompletions) + "/" + Num(l.iQBAttempts); }},
          {"YDS", [](L l) { return Num(l.iQBYardsPassing); }},
          {"TD", [](L l) { return Num(l.iQBPassingTDs); }},
          {"INT", [](L l) { return Num(l.iQBPassingInts); }},
          {"LG", [](L l) { return Num(l.iQBLongestCompl); }},
          {"SACK", [](L l) { return Num(l.iQBSacked) + "-" + Num(l.iQBSackedYL); }}}},
        {"RUSHING", true, false, [](L l) { return l.iRBRushes > 0; }, [](L l) { return double(l.iRBRushingYards); },
         {{"ATT", [](L l) { return Num(l.iRBRushes); }},
          {"YDS", [](L l) { return Num(l.iRBRushingYards); }},
          {"YPC", [](L l) { return Two(l.GetRBYardsPerCarry()); }},
          {"TD", [](L l) { return Num(l.iRBRushingTDs); }},
          {"LG", [](L l) { return Num(l.iRBLongestRun); }}}},
        {"RECEIVING", false, false, [](L l) { return l.iWRAttempts > 0; }, [](L l) { return double(l.iWRYardsReceiving); },
         {{"ATT", [](L l) { return Num(l.iWRAttempts); }},
          {"REC", [](L l) { return Num(l.iWRCatches); }},
          {"YDS", [](L l) { return Num(l.iWRYardsReceiving); }},
          {"YPC", [](L l) { return Two(l.GetWRYardsPerCatch()); }},
          {"YAC", [](L l) { return Num(l.iWRYAC); }},
          {"TD", [](L l) { return Num(l.iWRReceivingTDs); }},
          {"LG", [](L l) { return Num(l.iWRLongestRec); }},
          {"DRP", [](L l) { return Num(l.iWRDroppedPasses); }}}},
        {"O-LINE", false, false,
         [](L l) { return l.iOLRunBlocks + l.iOLPancakes + l.iOLSacksAllowed + l.iOLHoldingCalls + l.iOLFalseStarts > 0; },
         [](L l) { return double(l.iOLRunBlocks + l.iOLPancakes); },
         {{"KRB", [](L l) { return Num(l.iOLRunBlocks); }},
          {"PCK", [](L l) { return Num(l.iOLPancakes); }},
          {"SA", [](L l) { return Num(l.iOLSacksAllowed); }},
          {"HLD", [](L l) { return Num(l.iOLHoldingCalls); }},
          {"FS", [](L l) { return Num(l.iOLFalseStarts); }}}},
        {"FUMBLES", false, false, [](L l) { return l.iRBFumbles > 0 || l.iDefRecFumbles > 0; },
         [](L l) { return double(l.iRBFumbles); },
         {{"FUM", [](L l) { return Num(l.iRBFumbles); }},
          {"LOST", [](L l) { return Num(l.iRBFumblesLost); }},
          {"REC", [](L l) { return Num(l.iDefRecFumbles); }},
          {"YDS", [](L l) { return Num(l.iDefRecFumbleYards); }}}},
        {"KICKING", false, false, [](L l) { return l.GetTotalFGA() > 0 || l.iKXPA > 0; },
         [](L l) { return double(l.iKXPA); },
         {{"FG", [](L l) { return Num(l.GetTotalFGM()) + "/" + Num(l.GetTotalFGA()); }},
          {"LONG", [](L l) { return Num(l.iKFGLong); }},
          {"XP", [](L l) { return Num(l.iKXPM) + "/" + Num(l.iKXPA); }},
          {"PTS", [](L l) { return Num(l.GetPoints()); }}}},
        {"PUNTING", false, false, [](L l) { return l.iPNPunts > 0; }, [](L l) { return double(l.iPNYards); },
         {{"NO", [](L l) { return Num(l.iPNPunts); }},
          {"AVG", [](L l) { return Two(l.GetPuntingAve()); }},
          {"NET", [](L l) { return Two(l.GetNetPuntingAve()); }},
          {"I-20", [](L l) { return Num(l.iPNIn20); }},
          {"TB", [](L l) { return Num(l.iPNTB); }},
          {"LG", [](L l) { return Num(l.iPNLG); }}}},
        {"KICK RETURNS", false, true, [](L l) { return l.iKickoffReturns > 0; }, [](L l) { return l.GetKickRetAve(); },
         {{"NO", [](L l) { return Num(l.iKickoffReturns); }},
          {"AVG", [](L l) { return Two(l.GetKickRetAve()); }},
          {"TD", [](L l) { return Num(l.iKORetTDs); }},
          {"LONG", [](L l) { return Num(l.iLongKickRet); }}}},
        {"PUNT RETURNS", false, true, [](L l) { return l.iPuntReturns > 0; }, [](L l) { return l.GetPuntRetAve(); },
         {{"NO", [](L l) { return Num(l.iPuntReturns); }},
          {"AVG", [](L l) { return Two(l.GetPuntRetAve()); }},
          {"TD", [](L l) { return Num(l.iPuntRetTDs); }},
          {"LONG", [](L l) { return Num(l.iLongPuntRet); }},
          {"FC", [](L l) { return Num(l.iPuntFC); }}}},
        // Big plays allowed earn a row though the table does not show them;
        // hurries and deflections show but earn none.
        {"DEFENSE", false, false,
         [](L l) {
             return l.iDefSoloTackles + l.iDefAstTackles + l.iDefSacks + l.iDefStuffs + l.iDefInts +
                        l.iDefBigPlaysAllowed + l.iDefPassDefenses + l.iDefForcedFumbles > 0;
         },
         [](L l) { return 10 * l.iDefSoloTackles + l.iDefAstTackles; },
         {{"T-A", [](L l) { return Num(l.iDefSoloTackles) + "-" + Num(l.iDefAstTackles); }},
          {"SCK", [](L l) { return Num(l.iDefSacks); }},
          {"STF", [](L l) { return Num(l.iDefStuffs); }},
          {"HUR", [](L l) { return Num(l.iDefQBHurrys); }},
          {"DP", [](L l) { return Num(l.iDefDeflectedPasses); }},
          {"INT", [](L l) { return Num(l.iDefInts); }},
          {"FF", [](L l) { return Num(l.iDefForcedFumbles); }},
          {"PD", [](L l) { return Num(l.iDefPassDefenses); }}}},
    };
    return sections;
}

void WriteSection(modHTML::PageLines& page, std::size_t iSection, std::int16_t iSide) {
    const BoxSection& s = Sections().at(iSection);
    const clsTeam& oTeam = iSide == 1 ? *modSimEngine::g_oAwayTeam : *modSimEngine::g_oHomeTeam;
    // Entry 0 is never used; lines of players no longer in the league get no row.
    std::vector<SortEntry> aRows(1);
    for (const auto& pLine : modSimEngine::g_oGameStats)
        if (s.fnRowTest(*pLine) && pLine->TeamId == oTeam.Id && modGlobals::g_oPlayers->Exists(pLine->GameId))
            aRows.push_back({pLine->GameId, s.fnScore(*pLine)});
    modRosterAI::SortIdsByScore(aRows, static_cast<std::int16_t>(aRows.size() - 1), 0);

    if (iSide == 1)
        page.push_back("<tr valign=top><td width=50% align=center>");
    page.push_back(s.bReturnTable ? "<table cellSpacing=1 cellPadding=2 width=100% class=standard>"
                                  : "<table cellspacing=1 cellPadding=2 width=100% class=standard>");
    page.push_back("<tr><td class=c2 colspan=" + std::to_string(s.aColumns.size() + 1) + "><b>" +
                   modHTML::HtmlEscape(oTeam.GetTeamAbbr()) + " " + s.sTitle + "</b></td></tr>");
    // Rows are built in place, piece after piece: every game writes some
    // eighty of them and the copies of joined temporaries cost more than the text.
    std::string sHeadings = "<tr><td class=c7></td>";
    for (const BoxColumn& c : s.aColumns) {
        sHeadings += s.bCentredHeadings ? "<td class=c7><center>" : "<td class=c7>";
        sHeadings += c.sHeading;
        sHeadings += s.bCentredHeadings ? "</center></td>" : "</td>";
    }
    sHeadings += "</tr>";
    page.push_back(std::move(sHeadings));
    for (std::size_t r = 1; r < aRows.size(); ++r) {
        const auto pLine = modSimEngine::g_oGameStats.ItemById(aRows[r].lId);
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(aRows[r].lId);
        std::string sRow;
        sRow.reserve(160 + 40 * s.aColumns.size());
        sRow += "<tr><td class=c6><a href=\"../playercard/player";
        sRow += std::to_string(pPlayer->Id);
        sRow += ".htm\">";
        sRow += modHTML::HtmlEscape(pPlayer->GetPos() + " " + pPlayer->GetAbbrName());
        sRow += "</a></td><td class=c6><center>";
        for (std::size_t c = 0; c < s.aColumns.size(); ++c) {
            if (c > 0)
                sRow += "</center></td><td class=c6><center>";
            sRow += s.aColumns[c].fnCell(*pLine);
        }
        sRow += "</center></td></tr>";
        page.push_back(std::move(sRow));
    }
    page.push_back("</table>");
    if (iSide == 1) {
        page.push_back("</td><td width=50% align=center>");
    } else {
        page.push_back("</td></tr>");
        page.push_back("");
    }
}

} // namespace

void WriteBoxPassing(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 0, iSide); }
void WriteBoxRushing(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 1, iSide); }
void WriteBoxReceiving(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 2, iSide); }
void WriteBoxOLine(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 3, iSide); }
void WriteBoxFumbles(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 4, iSide); }
void WriteBoxKicking(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 5, iSide); }
void WriteBoxPunting(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 6, iSide); }
void WriteBoxKickReturns(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 7, iSide); }
void WriteBoxPuntReturns(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 8, iSide); }
void WriteBoxDefense(modHTML::PageLines& page, std::int16_t iSide) { WriteSection(page, 9, iSide); }

std::vector<std::string> BuildBoxScore() {
    modHTML::PageLines page;
    modHTML::WriteBoxScoreHead(page);
    modHTML::WriteTeamStatsTable(page);
    modHTML::WriteScoringSummary(page);
    for (auto fnWriter : {WriteBoxPassing, WriteBoxRushing, WriteBoxReceiving, WriteBoxOLine, WriteBoxFumbles,
                          WriteBoxKicking, WriteBoxPunting, WriteBoxKickReturns, WriteBoxPuntReturns, WriteBoxDefense}) {
        fnWriter(page, 1);
        fnWriter(page, 2);
    }
    modHTML::WritePlayerOfTheGame(page);
    page.push_back("</div>");
    page.push_back("");
    page.push_back("</body>");
    return page;
}

fs::path BoxScoreFolder() {
    if (modGameFlows::g_sSaveFolder.empty())
        return platform::DataPath("boxscores");
    return modGameFlows::SaveFolderOf(modGameFlows::g_sSaveFolder) / "boxscores";
}

fs::path BoxScorePath(std::int32_t lGameId) { return BoxScoreFolder() / ("Game" + std::to_string(lGameId) + ".htm"); }

void WriteBoxScore() {
    RunAfterGameStep("write the box score", [] {
        const std::vector<std::string> lines = BuildBoxScore();
        std::size_t iSize = 0;
        for (const std::string& sLine : lines)
            iSize += sLine.size() + 2;
        std::string sPage;
        sPage.reserve(iSize);
        for (const std::string& sLine : lines) {
            sPage += sLine;
            sPage += "\r\n";
        }
        const fs::path path = BoxScorePath(modGlobals::g_oGameInfo->GameId);
        fs::create_directories(path.parent_path());
        // Written beside the old page and then put in its place: a page is whole or not there.
        const fs::path temp = path.string() + ".new";
        {
            std::ofstream f(temp, std::ios::binary | std::ios::trunc);
            f << sPage;
            f.close();
            if (!f)
                throw std::runtime_error("cannot write " + temp.string());
        }
        fs::rename(temp, path);
    });
}

} // namespace modUpdateStats
