// The card of a former player, built from the statistics database alone, and
// the award rows every card ends with.
#include "reports/modPlayerCard.h"

#include "season/modRanking.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "reports/modHTML.h"

namespace modPlayerCard {

namespace fs = std::filesystem;

namespace {

using modHTML::HtmlEscape;

std::string Num(long long l) { return std::to_string(l); }

// The alumni picture as the card links it ("../fac/alumni.jpg" beside the
// playercard folder), tested where that link leads.
std::string AlumniPicture() {
    // The error_code form of exists answers false when the lookup itself fails, where the other
    // form would throw. A folder that cannot be read therefore costs the card its picture and not
    // the whole page.
    std::error_code ec;
    // The id 0 merely supplies a file name that is cut off again. The first parent_path() drops
    // "player0.htm", the second drops the playercard folder, and what remains is the folder that
    // also holds "fac".
    if (!fs::exists(CardPath(0).parent_path().parent_path() / "fac" / "alumni.jpg", ec))
        return {};
    // The link is relative to the page, so it has to keep pointing at the same file as the path
    // tested above. If the playercard folder moves, both must change together.
    return "../fac/alumni.jpg";
}

// The years cell: the player's span with the team of his newest season row.
std::string YearsCell(std::int32_t lPlayerId, std::int16_t iTeam) {
    // The span of years is not in the season tables. It comes from a table of the team, whose name
    // modOffseason builds from the team id.
    const std::string sTable = modOffseason::TeamPlayersTable(iTeam);
    std::optional<platform::DbRow> row;
    if (modDatabase::g_dbStats.TableExists(sTable))
        row = modDatabase::g_dbStats.QueryRow("SELECT * FROM " + sTable + " WHERE PlayerId = ?",
                                              {static_cast<long long>(lPlayerId)});
    // A missing table, a missing player row and an empty StartYear all end in the same dash. Each
    // return of this function opens a table row and leaves it open, because the caller appends the
    // value cells and the closing tag.
    if (!row || (*row)["StartYear"].IsNull())
        return "<tr><td class=c7><font size=+1>-</font></td>";
    const long long lStart = (*row)["StartYear"].AsLong();
    const long long lFinish = (*row)["FinishYear"].AsLong();
    // A finish year of zero or less means the span has no end yet. Start 2021 with finish 2024
    // gives "2021-2024", and start 2021 with finish 0 gives "2021-Current".
    if (lFinish > 0)
        return "<tr><td class=c7><font size=+1>" + Num(lStart) + "-" + Num(lFinish) + "</font></td>";
    return "<tr><td class=c7><font size=+1>" + Num(lStart) + "-Current</font></td>";
}

} // namespace

// Searches the season tables from the newest year backwards and stops at the first one that has
// the player, so team, position and year describe his latest season. The result is the position
// code, or 0 when the database is closed or no season has him. On that 0 none of the output
// arguments has been touched.
std::int16_t FindArchivedPlayer(std::int32_t lPlayerId, std::int16_t& iTeam, std::string& sFirstName,
                                std::string& sLastName, std::int16_t& iYear) {
    auto& db = modDatabase::g_dbStats;
    const clsConfig& config = *modGlobals::g_oConfig;
    if (!db.IsOpen())
        return 0;
    // With iYear 2025 and iCareerStart 2020 this tries PlayerStats2025 down to PlayerStats2020.
    // The second condition ends the walk at year 1 when iCareerStart is zero or negative.
    for (int y = config.iYear; y >= config.iCareerStart && y > 0; --y) {
        const std::string sTable = "PlayerStats" + std::to_string(y);
        // A year without a table is passed over before any query names it, so gaps between the
        // seasons do no harm.
        if (!db.TableExists(sTable))
            continue;
        const auto row = db.QueryRow("SELECT pos, TeamId, FirstName, LastName FROM " + sTable + " WHERE PlayerId = ?",
                                     {static_cast<long long>(lPlayerId)});
        if (!row)
            continue;
        iTeam = static_cast<std::int16_t>((*row)["TeamId"].AsLong());
        iYear = static_cast<std::int16_t>(y);
        // The season row holds ids of names, and the texts are in two lookup tables. When an id
        // has no entry there, the caller's string stays as it was passed in, so callers should
        // start with empty strings.
        if (const auto first = db.QueryRow("SELECT FName FROM FirstNames WHERE Id = ?", {(*row)["FirstName"].AsLong()}))
            sFirstName = (*first)[0].AsText();
        if (const auto last = db.QueryRow("SELECT LName FROM LastNames WHERE Id = ?", {(*row)["LastName"].AsLong()}))
            sLastName = (*last)[0].AsText();
        return static_cast<std::int16_t>((*row)["pos"].AsLong());
    }
    return 0;
}

// Returns true once the page has been handed to WritePage. The three strings are outputs for the
// caller's window title: FindArchivedPlayer fills the names, and the position text follows once a
// season has been found.
bool WriteArchivedPlayerCard(std::int32_t lPlayerId, std::string& sPosText, std::string& sFirstName,
                             std::string& sLastName) {
    std::int16_t iTeam = 0, iYear = 0;
    const std::int16_t iPos = FindArchivedPlayer(lPlayerId, iTeam, sFirstName, sLastName, iYear);
    // Nobody to show: no page is written for a player no season remembers.
    if (iPos <= 0)
        return false;
    // The abbreviation is the key by which captions and values are chosen below. GetPosFromAbbr
    // turns it back into a code for the full position name in the header.
    sPosText = modRanking::GetPosAbbr(iPos);
    // The team may no longer be in the list. The pointer is then null and both team cells of the
    // header stay empty.
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    // Escaped once for the title and the heading. The raw names are left alone because
    // ShowArchivedPlayerCard puts them in a window title, which is not HTML.
    const std::string sName = HtmlEscape(sFirstName + " " + sLastName);

    PageLines page;
    page.push_back("<html>");
    page.push_back("<head><meta charset=utf-8><title>Sideline - " + sName +
                   "</title><link rel=stylesheet type=text/css href=../htmlfiles/styles.css></head>");
    page.insert(page.end(), {"", "<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>", "", "<div align=center>",
                             "", "<table cellpadding=10 cellspacing=0 class=main>",
                             "<tr><td width=100% align=center colspan=4>", "",
                             "<table cellspacing=1 cellpadding=0 height=80 width=100% class=standard>"});
    // The picture cell spans three rows: this one, the captions and the values. The team
    // abbreviation spans the first two, which leaves room for the full team name at the end of the
    // third.
    page.push_back("<tr><td rowspan=3 width=60><img border=0 src=\"" + AlumniPicture() +
                   "\" width=60 height=80></td><td class=c2 colspan=6><center><font size=+1><b>" + sName + ", " +
                   modRanking::GetPosName(modRanking::GetPosFromAbbr(sPosText)) +
                   "</b></font></center></td><td class=c5 rowspan=2><center><i>" +
                   (pTeam ? HtmlEscape(pTeam->GetTeamAbbr()) : std::string()) + "</i></center></td></tr>");
    KeyStatTexts asCaptions, asValues;
    GetKeyStatCaptions(sPosText, asCaptions);
    // The key statistic texts are used from index 1 to 5, so the empty first entry keeps the
    // widths on the same index.
    static constexpr const char* kWidths[] = {"", "75", "70", "70", "50", "50"};
    std::string sLine = "<tr><td class=c7 width=130>Years</td>";
    for (int i = 1; i <= 5; ++i)
        sLine += std::string("<td class=c6 width=") + kWidths[i] + "><center><b>" + asCaptions[i] + "</b></center></td>";
    page.push_back(sLine + "</tr>");
    // Unlike the card of a listed player, these are totals over several seasons. They end with the
    // last season found, not with the league's present year.
    GetCareerKeyStatValues(lPlayerId, sPosText, asValues, iYear);
    // YearsCell has opened the row. The five values and the team name are appended to the same
    // line, and the row is closed after them.
    sLine = YearsCell(lPlayerId, iTeam);
    for (int i = 1; i <= 5; ++i)
        sLine += "<td class=c6><center><b><font size=+1>" + asValues[i] + "</font></b></center></td>";
    page.push_back(sLine + "<td class=c7>" + (pTeam ? HtmlEscape(pTeam->GetFullTeamName()) : std::string()) +
                   "</td></tr>");
    page.push_back("</table>");
    std::int16_t iFirstYear = 0;
    // Six seasons ending with his last one: for iYear 2024 the start is 2019. This call must come
    // before WriteAwardLines, because it sets iFirstYear, from which the awards are searched.
    WriteSeasonStats(page, lPlayerId, iPos, iFirstYear, static_cast<std::int16_t>(iYear - 5));
    page.insert(page.end(), {"", "<tr><td width=100% align=center colspan=4>", "",
                             "<table cellspacing=1 cellpadding=2 width=100% class=standard>",
                             "<tr><td class=c2 width=70%><b>Player Awards</b></td></tr>"});
    WriteAwardLines(page, lPlayerId, iFirstYear, iTeam);
    page.insert(page.end(), {"</table>", "", "</td></tr>", "", "", "</table>"});
    WritePage(CardPath(lPlayerId), page);
    return true;
}

// Writes the page first and opens it from disk afterwards. An id of 0, or a player whom no season
// has, ends without a window.
void ShowArchivedPlayerCard(std::int32_t lPlayerId) {
    if (lPlayerId == 0)
        return;
    std::string sPos, sFirst, sLast;
    if (!WriteArchivedPlayerCard(lPlayerId, sPos, sFirst, sLast))
        return;
    const fs::path path = CardPath(lPlayerId);
    std::error_code ec;
    if (fs::exists(path, ec))
        platform::Host().ShowPageWindow(path.string(), sPos + " " + sFirst + " " + sLast, kPageWidth);
}

// Adds one table row for each honour found and expects the caller to have opened the awards table.
// The award tables keep player ids in numbered columns, so the code compares column by column, and
// the position of a match tells which honour it was. Changing the column order of Awards or
// AwardTeam would change the texts.
void WriteAwardLines(PageLines& page, std::int32_t lPlayerId, std::int16_t iFirstYear, std::int16_t iTeamId) {
    // Nothing found in any season: there is no season to look for awards in.
    auto& db = modDatabase::g_dbStats;
    if (iFirstYear <= 0 || !db.IsOpen())
        return;
    // Stays 0 when the team id is below 1 or the team is not listed. The national honours are
    // still written then, and the conference part is skipped.
    std::int16_t iConf = 0;
    std::string sConf;
    if (iTeamId >= 1)
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId)) {
            iConf = pTeam->iConference;
            if (const auto pConf = modGlobals::g_oConferences->ItemById(iConf))
                sConf = HtmlEscape(pConf->GetConfName());
        }
    // An empty cell is ruled out before it is read as a number, so an award nobody holds never
    // matches a player.
    const auto Is = [lPlayerId](const platform::DbValue& v) { return !v.IsNull() && v.AsLong() == lPlayerId; };
    static constexpr const char* kOrdinals[] = {"Third", "First", "Second"};
    // Teams 1 and 2 use their own index, and any other number falls to index 0, which holds
    // "Third". That is why the list starts with the last word.
    const auto Ordinal = [](long long lTeam) { return kOrdinals[lTeam == 1 || lTeam == 2 ? lTeam : 0]; };
    // Six years counted from his first season found: 2019 gives 2019 to 2024. Years without award
    // rows add nothing to the page.
    for (int y = iFirstYear; y <= iFirstYear + 5; ++y) {
        const std::string sYear = Num(y);
        // Columns 2 to 15 stand for award titles 1 to 14, so a match in column 5 looks up title 4.
        // The size test keeps the loop inside a narrower row.
        if (const auto row = db.QueryRow("SELECT * FROM Awards WHERE Year = ?", {y}))
            for (std::size_t c = 2; c <= 15 && c < row->Size(); ++c)
                if (Is((*row)[c]))
                    if (const auto title = db.QueryRow("SELECT AwardName FROM AwardTitle WHERE Id = ?",
                                                       {static_cast<int>(c - 1)}))
                        page.push_back("<tr><td class=c6>Won the " + sYear + " " +
                                       HtmlEscape(modRanking::AwardNameWith((*title)[0].AsText(), " award")) +
                                       "</td></tr>");
        // Conference 0 marks the national teams. Their player ids are read from columns 4 to 27,
        // and the Team column says which of the teams the row is.
        for (const auto& row : db.Query("SELECT * FROM AwardTeam WHERE Year = ? AND Conference = 0 ORDER BY Id", {y}))
            for (std::size_t c = 4; c <= 27 && c < row.Size(); ++c)
                if (Is(row[c]))
                    page.push_back("<tr><td class=c6>Named National " + std::string(Ordinal(row["Team"].AsLong())) +
                                   " Team (" + sYear + ")</td></tr>");
        // Without a conference the next query would ask for Conference = 0 and list the national
        // honours a second time under an empty name.
        if (iConf < 1)
            continue;
        for (const auto& row :
             db.Query("SELECT * FROM AwardTeam WHERE Year = ? AND Conference = ? ORDER BY Id", {y, static_cast<int>(iConf)}))
            for (std::size_t c = 4; c <= 30 && c < row.Size(); ++c) {
                if (!Is(row[c]))
                    continue;
                // In a conference row, columns 28 to 30 each hold a single honour, while columns 4
                // to 27 are places on the team. The Team number matters for the latter alone.
                if (c == 28)
                    page.push_back("<tr><td class=c6>Named " + sConf + " Offensive POY (" + sYear + ")</td></tr>");
                else if (c == 29)
                    page.push_back("<tr><td class=c6>Named " + sConf + " Defensive POY (" + sYear + ")</td></tr>");
                else if (c == 30)
                    page.push_back("<tr><td class=c6>Named " + sConf + " Freshman of the Year (" + sYear + ")</td></tr>");
                else
                    page.push_back("<tr><td class=c6>Named " + std::string(Ordinal(row["Team"].AsLong())) +
                                   " Team All-" + sConf + " (" + sYear + ")</td></tr>");
            }
    }
}

} // namespace modPlayerCard
