// The box score page of a game: the head, team statistics and scoring summary
// (modHTML), then one row per section with the away team's table on the left
// and the home team's on the right, then the player of the game. The page is
// built whole and only then written, so a failure never leaves half a page.
#include "stats/modUpdateStats.h"

#include "common/SortEntry.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modGameFlows.h"
#include "platform/OwnFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "reports/modHTML.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <type_traits>

namespace modUpdateStats {

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using L = const clsGameStats&;

using S = std::string&;

// The digits of a whole number added to a row. Nearly every cell of a box
// score is a count below a hundred: those go in a character at a time.
void AppendWhole(std::string& s, long long l) {
    if (l >= 0 && l < 10) {
        s.push_back(static_cast<char>('0' + l));
        return;
    }
    if (l >= 10 && l < 100) {
        s.push_back(static_cast<char>('0' + l / 10));
        s.push_back(static_cast<char>('0' + l % 10));
        return;
    }
    char buf[24];
    s.append(buf, std::to_chars(buf, buf + sizeof buf, l).ptr);
}

// A number added to a row as FormatNumber shows it. A whole number (a count,
// or a tally of tackles and sacks that holds no half) is written straight from
// its digits, which are what FormatNumber gives a whole number below 10^15.
template <class T>
void Num(std::string& s, T value) {
    if constexpr (std::is_integral_v<T>) {
        AppendWhole(s, static_cast<long long>(value));
    } else if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        AppendWhole(s, static_cast<long long>(value));
    } else {
        s += platform::FormatNumber(value);
    }
}
// An average added to a row, with two decimals.
void Dec2(std::string& s, double d) { s += platform::FormatNumber(d, 2); }

// One section of players' tables: its title, its columns (heading, cell), who
// gets a row and in which order the rows come (highest score first).
struct BoxColumn {
    const char* sHeading;
    void (*fnCell)(std::string&, L); // adds the cell's text to the row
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
         {{"CP/AT", [](S s, L l) { Num(s, l.iQBCompletions); s += '/'; Num(s, l.iQBAttempts); }},
          {"YDS", [](S s, L l) { Num(s, l.iQBYardsPassing); }},
          {"TD", [](S s, L l) { Num(s, l.iQBPassingTDs); }},
          {"INT", [](S s, L l) { Num(s, l.iQBPassingInts); }},
          {"LG", [](S s, L l) { Num(s, l.iQBLongestCompl); }},
          {"SACK", [](S s, L l) { Num(s, l.iQBSacked); s += '-'; Num(s, l.iQBSackedYL); }}}},
        {"RUSHING", true, false, [](L l) { return l.iRBRushes > 0; }, [](L l) { return double(l.iRBRushingYards); },
         {{"ATT", [](S s, L l) { Num(s, l.iRBRushes); }},
          {"YDS", [](S s, L l) { Num(s, l.iRBRushingYards); }},
          {"YPC", [](S s, L l) { Dec2(s, l.GetRBYardsPerCarry()); }},
          {"TD", [](S s, L l) { Num(s, l.iRBRushingTDs); }},
          {"LG", [](S s, L l) { Num(s, l.iRBLongestRun); }}}},
        {"RECEIVING", false, false, [](L l) { return l.iWRAttempts > 0; }, [](L l) { return double(l.iWRYardsReceiving); },
         {{"ATT", [](S s, L l) { Num(s, l.iWRAttempts); }},
          {"REC", [](S s, L l) { Num(s, l.iWRCatches); }},
          {"YDS", [](S s, L l) { Num(s, l.iWRYardsReceiving); }},
          {"YPC", [](S s, L l) { Dec2(s, l.GetWRYardsPerCatch()); }},
          {"YAC", [](S s, L l) { Num(s, l.iWRYAC); }},
          {"TD", [](S s, L l) { Num(s, l.iWRReceivingTDs); }},
          {"LG", [](S s, L l) { Num(s, l.iWRLongestRec); }},
          {"DRP", [](S s, L l) { Num(s, l.iWRDroppedPasses); }}}},
        {"O-LINE", false, false,
         [](L l) { return l.iOLRunBlocks + l.iOLPancakes + l.iOLSacksAllowed + l.iOLHoldingCalls + l.iOLFalseStarts > 0; },
         [](L l) { return double(l.iOLRunBlocks + l.iOLPancakes); },
         {{"KRB", [](S s, L l) { Num(s, l.iOLRunBlocks); }},
          {"PCK", [](S s, L l) { Num(s, l.iOLPancakes); }},
          {"SA", [](S s, L l) { Num(s, l.iOLSacksAllowed); }},
          {"HLD", [](S s, L l) { Num(s, l.iOLHoldingCalls); }},
          {"FS", [](S s, L l) { Num(s, l.iOLFalseStarts); }}}},
        {"FUMBLES", false, false, [](L l) { return l.iRBFumbles > 0 || l.iDefRecFumbles > 0; },
         [](L l) { return double(l.iRBFumbles); },
         {{"FUM", [](S s, L l) { Num(s, l.iRBFumbles); }},
          {"LOST", [](S s, L l) { Num(s, l.iRBFumblesLost); }},
          {"REC", [](S s, L l) { Num(s, l.iDefRecFumbles); }},
          {"YDS", [](S s, L l) { Num(s, l.iDefRecFumbleYards); }}}},
        {"KICKING", false, false, [](L l) { return l.GetTotalFGA() > 0 || l.iKXPA > 0; },
         [](L l) { return double(l.iKXPA); },
         {{"FG", [](S s, L l) { Num(s, l.GetTotalFGM()); s += '/'; Num(s, l.GetTotalFGA()); }},
          {"LONG", [](S s, L l) { Num(s, l.iKFGLong); }},
          {"XP", [](S s, L l) { Num(s, l.iKXPM); s += '/'; Num(s, l.iKXPA); }},
          {"PTS", [](S s, L l) { Num(s, l.GetPoints()); }}}},
        {"PUNTING", false, false, [](L l) { return l.iPNPunts > 0; }, [](L l) { return double(l.iPNYards); },
         {{"NO", [](S s, L l) { Num(s, l.iPNPunts); }},
          {"AVG", [](S s, L l) { Dec2(s, l.GetPuntingAve()); }},
          {"NET", [](S s, L l) { Dec2(s, l.GetNetPuntingAve()); }},
          {"I-20", [](S s, L l) { Num(s, l.iPNIn20); }},
          {"TB", [](S s, L l) { Num(s, l.iPNTB); }},
          {"LG", [](S s, L l) { Num(s, l.iPNLG); }}}},
        {"KICK RETURNS", false, true, [](L l) { return l.iKickoffReturns > 0; }, [](L l) { return l.GetKickRetAve(); },
         {{"NO", [](S s, L l) { Num(s, l.iKickoffReturns); }},
          {"AVG", [](S s, L l) { Dec2(s, l.GetKickRetAve()); }},
          {"TD", [](S s, L l) { Num(s, l.iKORetTDs); }},
          {"LONG", [](S s, L l) { Num(s, l.iLongKickRet); }}}},
        {"PUNT RETURNS", false, true, [](L l) { return l.iPuntReturns > 0; }, [](L l) { return l.GetPuntRetAve(); },
         {{"NO", [](S s, L l) { Num(s, l.iPuntReturns); }},
          {"AVG", [](S s, L l) { Dec2(s, l.GetPuntRetAve()); }},
          {"TD", [](S s, L l) { Num(s, l.iPuntRetTDs); }},
          {"LONG", [](S s, L l) { Num(s, l.iLongPuntRet); }},
          {"FC", [](S s, L l) { Num(s, l.iPuntFC); }}}},
        // Big plays allowed earn a row though the table does not show them;
        // hurries and deflections show but earn none.
        {"DEFENSE", false, false,
         [](L l) {
             return l.iDefSoloTackles + l.iDefAstTackles + l.iDefSacks + l.iDefStuffs + l.iDefInts +
                        l.iDefBigPlaysAllowed + l.iDefPassDefenses + l.iDefForcedFumbles > 0;
         },
         [](L l) { return 10 * l.iDefSoloTackles + l.iDefAstTackles; },
         {{"T-A", [](S s, L l) { Num(s, l.iDefSoloTackles); s += '-'; Num(s, l.iDefAstTackles); }},
          {"SCK", [](S s, L l) { Num(s, l.iDefSacks); }},
          {"STF", [](S s, L l) { Num(s, l.iDefStuffs); }},
          {"HUR", [](S s, L l) { Num(s, l.iDefQBHurrys); }},
          {"DP", [](S s, L l) { Num(s, l.iDefDeflectedPasses); }},
          {"INT", [](S s, L l) { Num(s, l.iDefInts); }},
          {"FF", [](S s, L l) { Num(s, l.iDefForcedFumbles); }},
          {"PD", [](S s, L l) { Num(s, l.iDefPassDefenses); }}}},
    };
    return sections;
}

// Each section's row of column headings: the same in every box score, so
// made once.
const std::string& HeadingRow(std::size_t iSection) {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> all;
        for (const BoxSection& s : Sections()) {
            std::string sHeadings = "<tr><td class=c7></td>";
            for (const BoxColumn& c : s.aColumns) {
                sHeadings += s.bCentredHeadings ? "<td class=c7><center>"sv : "<td class=c7>"sv;
                sHeadings += c.sHeading;
                sHeadings += s.bCentredHeadings ? "</center></td>"sv : "</td>"sv;
            }
            sHeadings += "</tr>"sv;
            all.push_back(std::move(sHeadings));
        }
        return all;
    }();
    return rows.at(iSection);
}

// What the sections of a box score look at alike, found once for all twenty:
// each side's lines (away, home) in the game's order, lines of players no
// longer in the league left out (they get no row).
struct BoxScoreParts {
    std::array<std::vector<const clsGameStats*>, 2> aSideLines;
    BoxScoreParts() {
        const std::int16_t iAway = modSimEngine::g_oAwayTeam->Id;
        const std::int16_t iHome = modSimEngine::g_oHomeTeam->Id;
        for (auto& lines : aSideLines)
            lines.reserve(modSimEngine::g_oGameStats.Size());
        for (const auto& pLine : modSimEngine::g_oGameStats) {
            const bool bAway = pLine->TeamId == iAway;
            if ((bAway || pLine->TeamId == iHome) && modGlobals::g_oPlayers->Exists(pLine->GameId))
                aSideLines[bAway ? 0 : 1].push_back(pLine.get());
        }
    }
};

// Those of the box score being built; a section written on its own finds its own.
const BoxScoreParts* g_pBoxScoreParts = nullptr;

void WriteSection(modHTML::PageLines& page, std::size_t iSection, std::int16_t iSide) {
    const BoxSection& s = Sections().at(iSection);
    const clsTeam& oTeam = iSide == 1 ? *modSimEngine::g_oAwayTeam : *modSimEngine::g_oHomeTeam;
    std::optional<BoxScoreParts> oOwnParts;
    const BoxScoreParts& parts = g_pBoxScoreParts ? *g_pBoxScoreParts : oOwnParts.emplace();
    const std::vector<const clsGameStats*>& lines = parts.aSideLines[iSide == 1 ? 0 : 1];
    // Entry 0 is never used.
    std::vector<SortEntry> aRows(1);
    aRows.reserve(lines.size() + 1);
    for (const clsGameStats* pLine : lines)
        if (s.fnRowTest(*pLine))
            aRows.push_back({pLine->GameId, s.fnScore(*pLine)});
    modRosterAI::SortIdsByScore(aRows, static_cast<std::int16_t>(aRows.size() - 1), 0);

    if (iSide == 1)
        page.emplace_back("<tr valign=top><td width=50% align=center>"sv);
    page.emplace_back(s.bReturnTable ? "<table cellSpacing=1 cellPadding=2 width=100% class=standard>"sv
                                     : "<table cellspacing=1 cellPadding=2 width=100% class=standard>"sv);
    // Rows are built in place, piece after piece: every game writes some
    // eighty of them and the copies of joined temporaries cost more than the text.
    std::string sTitle;
    sTitle.reserve(96);
    sTitle += "<tr><td class=c2 colspan="sv;
    Num(sTitle, s.aColumns.size() + 1);
    sTitle += "><b>"sv;
    modHTML::AppendHtmlEscaped(sTitle, oTeam.TeamAbbrView());
    sTitle += ' ';
    sTitle += s.sTitle;
    sTitle += "</b></td></tr>"sv;
    page.push_back(std::move(sTitle));
    page.push_back(HeadingRow(iSection));
    std::string sName;
    for (std::size_t r = 1; r < aRows.size(); ++r) {
        const clsGameStats* pLine = modSimEngine::g_oGameStats.Lookup(aRows[r].lId);
        const clsPlayer* pPlayer = modGlobals::g_oPlayers->Lookup(aRows[r].lId);
        std::string sRow;
        sRow.reserve(160 + 40 * s.aColumns.size());
        // The name links the player's card, which Update player cards writes.
        sRow += "<tr><td class=c6><a href=\"../playercard/player"sv;
        Num(sRow, pPlayer->Id);
        sRow += ".htm\">"sv;
        modHTML::AppendHtmlEscaped(sRow, pPlayer->GetPosView());
        sRow += ' ';
        sName.clear();
        pPlayer->AppendAbbrName(sName);
        modHTML::AppendHtmlEscaped(sRow, sName);
        sRow += "</a></td><td class=c6><center>"sv;
        for (std::size_t c = 0; c < s.aColumns.size(); ++c) {
            if (c > 0)
                sRow += "</center></td><td class=c6><center>"sv;
            s.aColumns[c].fnCell(sRow, *pLine);
        }
        sRow += "</center></td></tr>"sv;
        page.push_back(std::move(sRow));
    }
    page.emplace_back("</table>"sv);
    if (iSide == 1) {
        page.emplace_back("</td><td width=50% align=center>"sv);
    } else {
        page.emplace_back("</td></tr>"sv);
        page.emplace_back();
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
    const BoxScoreParts parts;
    g_pBoxScoreParts = &parts;
    struct Forget {
        ~Forget() { g_pBoxScoreParts = nullptr; }
    } forget;
    modHTML::PageLines page;
    // A page runs to some two hundred and fifty lines: room for them at once.
    page.reserve(320);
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
            sPage += "\r\n"sv;
        }
        const fs::path path = BoxScorePath(modGlobals::g_oGameInfo->GameId);
        // Written beside the old page and then put in its place: a page is whole or not there.
        platform::WriteFileReplacing(path, sPage);
    });
}

} // namespace modUpdateStats
