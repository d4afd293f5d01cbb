// The card page of a listed player: the header with his stars and key
// statistics, the attributes, position ratings, athletic ratings and personal
// bests, then the game log, the season tables, the scouting report and the
// awards. Also the page folders and the one way a page reaches the disk.
#include "reports/modPlayerCard.h"

#include "common/modGlobalFunctions.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "platform/OwnFiles.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "reports/modHTML.h"

#include <fstream>
#include <stdexcept>

namespace modPlayerCard {

namespace fs = std::filesystem;

namespace {

using modHTML::HtmlEscape;

// Set while a card is being opened: a second request that arrives meanwhile is
// passed over.
bool g_bCardBusy = false;

std::string PageNum(double d) { return platform::FormatNumber(d); }

// Caption and value go into the cell unchanged, so text that may contain HTML characters must be
// escaped by the caller.
std::string Row(const std::string& sCaption, const std::string& sValue) {
    return "<tr><td class=c6><b>" + sCaption + ":</b></td><td class=c3><center>" + sValue + "</center></td></tr>";
}

// Opens a cell with a table inside it and leaves both open for the Row lines that follow.
// CloseColumn ends them in the reverse order.
void OpenColumn(PageLines& page, const std::string& sTitle) {
    page.insert(page.end(), {"<td width=25% align=center>", "", "<table cellspacing=0 cellpadding=1 width=150>",
                             "<tr><td class=c2 colspan=2><b><center><b>" + sTitle + "</b></center></b></td></tr>"});
}

void CloseColumn(PageLines& page) { page.insert(page.end(), {"</table>", "", "</td>", ""}); }

} // namespace

// Card and report pages belong to the loaded save. While no save folder is set, they go to a
// folder of the same name under the program's data path.
fs::path SavePageFolder(const std::string& sFolder) {
    if (modGameFlows::g_sSaveFolder.empty())
        return platform::DataPath(sFolder);
    return modGameFlows::SaveFolderOf(modGameFlows::g_sSaveFolder) / sFolder;
}

fs::path CardFolder() { return SavePageFolder("playercard"); }

std::string CardFileName(std::int32_t lPlayerId) { return "player" + std::to_string(lPlayerId) + ".htm"; }

// The one place where the location of a card is put together. Writing and showing both call it,
// and AlumniPicture derives its folder from it, so they cannot drift apart.
fs::path CardPath(std::int32_t lPlayerId) { return CardFolder() / CardFileName(lPlayerId); }

fs::path EmailPagePath() { return SavePageFolder("reports") / "email.htm"; }

// Joins the lines with CR LF and hands over the whole text in one call. The empty strings found
// all over the page lists become blank lines in the file.
void WritePage(const fs::path& path, const PageLines& page) {
    std::string sText;
    for (const std::string& sLine : page)
        sText += sLine + "\r\n";
    platform::WriteFileReplacing(path, sText);
}

// Builds the short injury text of the Status row. The order of the tests matters: good health
// first, then an unknown duration, then the season-ending grade, and the range last. An id that is
// not in the list gives an empty text.
std::string GetStatusText(std::int32_t lPlayerId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        return {};
    const clsPlayer& p = *pPlayer;
    if (p.Health == 0)
        return "OK";
    // Taking substr from position 0 is valid on an empty report too, and then gives an empty
    // letter.
    const std::string sFirst = p.GetInjuryReport().substr(0, 1);
    // Without a duration the range below would start under zero, so a question mark takes its
    // place. This also comes before the grade of 5 or more, which therefore needs a known duration
    // to show as "O (Year)".
    if (p.TimeInjured < 1)
        return sFirst + "(?)";
    if (p.InjuryReport >= 5)
        return "O (Year)";
    // One step to either side of the stored duration: a TimeInjured of 3 shows as "(2-4)" after
    // the letter.
    return sFirst + "(" + PageNum(p.TimeInjured - 1) + "-" + PageNum(p.TimeInjured + 1) + ")";
}

// Collects the complete page in memory and writes nothing itself. The player must be in the list,
// since an unknown id throws; callers such as ShowPlayerCard and WriteRosterCards test for this
// first.
PageLines BuildPlayerCard(std::int32_t lPlayerId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        throw std::runtime_error("player " + std::to_string(lPlayerId) + " is not in the league");
    const clsPlayer& p = *pPlayer;
    const std::string sPos = p.GetPos();
    // The scouting levels depend on the player's team and position. The stars, the position
    // ratings and the athletic ratings below all take these same levels, so the card is consistent
    // within itself.
    const auto levels = modScoutingView::GetScoutLevels(p.Team, sPos);
    const auto pTeam = modGlobals::g_oTeams->ItemById(p.Team);
    const std::string sFullName = HtmlEscape(p.GetFullName());

    PageLines page;
    page.push_back("<html>");
    page.push_back("<head><meta charset=utf-8><title>Sideline - " + sFullName +
                   "</title><link rel=stylesheet type=text/css href=../htmlfiles/styles.css></head>");
    page.insert(page.end(), {"", "<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>", "", "<div align=center>",
                             "", "<table cellpadding=10 cellspacing=0 class=main>",
                             "<tr><td width=100% align=center colspan=4>", "",
                             "<table cellspacing=1 cellpadding=0 height=80 width=100% class=standard>"});

    // The header: picture, name and position, stars and the key statistics.
    std::string sPrefix = "..";
    const std::string sPicture = modGlobalFunctions::GetPlayerPhotoPath(lPlayerId, sPrefix);
    // A player without a listed team gets empty team cells, and the rest of the card is built as
    // usual.
    const std::string sTeamAbbr = pTeam ? HtmlEscape(pTeam->GetTeamAbbr()) : std::string();
    const std::string sTeamFull = pTeam ? HtmlEscape(pTeam->GetFullTeamName()) : std::string();
    page.push_back("<tr><td rowspan=3 width=60><img border=0 src=\"" + HtmlEscape(sPicture) +
                   "\" width=60 height=80></td><td class=c2 colspan=6><center><font size=+1><b>" + sFullName + ", " +
                   modRanking::GetPosName(p.pos) + "</b></font></center></td><td class=c5 rowspan=2><center><i>" +
                   sTeamAbbr + "</i></center></td></tr>");
    KeyStatTexts asCaptions, asValues;
    GetKeyStatCaptions(sPos, asCaptions);
    // When he has no row for the season, the values are left as constructed and the cells under
    // the captions stay blank.
    GetKeyStatValues(lPlayerId, sPos, asValues);
    // The empty first entry lets the widths share the index 1 to 5 of the captions and values.
    static constexpr const char* kWidths[] = {"", "75", "70", "70", "50", "50"};
    std::string sLine = "<tr><td class=c7 width=130>Current/Potential</td>";
    for (int i = 1; i <= 5; ++i)
        sLine += std::string("<td class=c6 width=") + kWidths[i] + "><center><b>" + asCaptions[i] + "</b></center></td>";
    page.push_back(sLine + "</tr>");
    // Both numbers are used twice: formatted in the header, and compared further down to choose
    // the potential text.
    const double dCurrent = p.GetCurrStars(levels.iLevel, 0);
    const double dFuture = p.GetFutureStars(levels.iLevel, 0);
    sLine = "<tr><td class=c7><font size=+1>" + modRosterAI::FormatOverall(dCurrent) + "/" +
            modRosterAI::FormatOverall(dFuture) + "</font></td>";
    for (int i = 1; i <= 5; ++i)
        sLine += "<td class=c6><center><b><font size=+1>" + asValues[i] + "</font></b></center></td>";
    page.push_back(sLine + "<td class=c7>" + sTeamFull + "</td></tr>");
    page.insert(page.end(), {"</table>", "", "</td></tr>", "", "<tr valign=top>", ""});

    // Attributes.
    OpenColumn(page, "Attributes");
    page.push_back(Row("Morale", HtmlEscape(p.GetMorale())));
    page.push_back(Row("Height", modGlobalFunctions::GetHeightText(p.Height)));
    page.push_back(Row("Weight", PageNum(p.Weight)));
    page.push_back(Row("Ideal Wt", PageNum(p.iTargetWeight)));
    page.push_back(Row("Jersey", PageNum(p.iNumber)));
    page.push_back(Row("Age", PageNum(p.GetAge())));
    page.push_back(Row("Year", HtmlEscape(p.GetYearAbbr())));
    page.push_back(Row("Status", GetStatusText(lPlayerId)));
    page.push_back(Row("Energy", PageNum(p.Energy)));
    // A recruit rank of 0 means he was not ranked, and both rows then show "NA" whatever the
    // position rank holds. Otherwise a rank of 12 is shown as "#12".
    if (p.RecruitRank == 0) {
        page.push_back(Row("HS Ranking", "NA"));
        page.push_back(Row("Pos Ranking", "NA"));
    } else {
        page.push_back(Row("HS Ranking", '#' + PageNum(p.RecruitRank)));
        page.push_back(Row("Pos Ranking", '#' + PageNum(p.RecruitPosRank) + " " + sPos));
    }
    CloseColumn(page);

    // Position ratings.
    OpenColumn(page, "Position Ratings");
    RatingTexts asNames, asRatings;
    GetPositionRatingNames(sPos, asNames);
    // The special teams level is passed as well as the normal one, as the ratings of some
    // positions may need it. Names and values share the index 1 to 10.
    GetPositionRatingValues(lPlayerId, levels.iLevel, levels.iSTLevel, asRatings);
    // An empty name marks an unused slot. Skipping it keeps blank rows out of the column for
    // positions with fewer ratings.
    for (std::size_t i = 1; i <= 10; ++i)
        if (!asNames[i].empty())
            page.push_back(Row(asNames[i], asRatings[i]));
    CloseColumn(page);

    // Athletic ratings.
    OpenColumn(page, "Athletic Ratings");
    const clsPlayerAttr& a = p.PlayerAttr();
    const std::int16_t l = levels.iLevel;
    // The getters return a rating as seen at the scouting level, and ScaleRating brings it to the
    // displayed scale before it becomes text.
    const auto Rating = [](std::int16_t i) { return PageNum(modRosterAI::ScaleRating(i)); };
    page.push_back(Row("Arm Strength", Rating(a.GetArmStrength(l))));
    page.push_back(Row("Acceleration", Rating(a.GetAcceleration(l))));
    page.push_back(Row("Agility", Rating(a.GetAgility(l))));
    page.push_back(Row("Speed", Rating(a.GetSpeed(l))));
    page.push_back(Row("Strength", Rating(a.GetStrength(l))));
    page.push_back(Row("Jumping", Rating(a.GetJumping(l))));
    page.push_back(Row("Instincts", Rating(a.GetInstincts(l))));
    page.push_back(Row("Aggressiveness", Rating(a.GetAggressiveness(l))));
    page.push_back(Row("Discipline", Rating(a.GetDiscipline(l))));
    page.push_back(Row("Intelligence", Rating(a.GetIntelligence(l))));
    page.push_back(Row("Work Ethic", Rating(a.GetWorkEthic(l))));
    CloseColumn(page);

    // Personal bests: the fourth column and its row stay open, as the site's pages have them.
    OpenColumn(page, "Personal Bests");
    std::array<std::string, 6> asTitles;
    std::array<clsRecord, 6> aoRecords{};
    p.GetPersonalBestList(asTitles, aoRecords);
    // Slot 0 of both arrays is unused. Each personal best takes two table rows, the value and then
    // the opponent with the year.
    for (std::size_t i = 1; i <= 5; ++i) {
        const clsRecord& r = aoRecords[i];
        page.push_back(Row(HtmlEscape(asTitles[i]), PageNum(r.dValue)));
        // A record whose opponent is not in the team list still gets its second row, left empty,
        // so the column keeps the same height.
        if (const auto pOpp = modGlobals::g_oTeams->ItemById(r.iOpp))
            page.push_back("<tr><td class=c6>vs. " + HtmlEscape(pOpp->GetTeamName()) + " (" + PageNum(r.iYear) +
                           ")<td class=c3><center><p></p></center></td></tr>");
        else
            page.push_back("<tr><td class=c6><td class=c3><center><p></p></center></td></tr>");
    }
    page.insert(page.end(), {"</table>", ""});

    WriteGameLogs(page, lPlayerId, p.pos, 0);
    page.push_back("");
    std::int16_t iFirstYear = 0;
    // The tables cover six seasons up to the league's year: 2025 gives 2020 to 2025. The call also
    // sets iFirstYear, which the awards at the end need, so the two must stay in this order.
    WriteSeasonStats(page, lPlayerId, p.pos, iFirstYear,
                     static_cast<std::int16_t>(modGlobals::g_oConfig->iYear - 5));
    page.push_back("");

    // The scouting report: its own cell stays empty; the potential beside it.
    page.insert(page.end(), {"<tr><td width=100% align=center colspan=4>", "",
                             "<table cellspacing=1 cellpadding=2 width=100% class=standard>",
                             "<tr><td class=c2 width=50%><center><b>Scouting Report</b></center></td><td class=c2 "
                             "width=50%><center><b>Potential</b></center></td></tr>"});
    // The unformatted numbers are compared, not the texts of the header. The fixed sentence
    // appears when the two are exactly equal, and the player's own report in all other cases.
    const std::string sPotential = dCurrent == dFuture
                                       ? HtmlEscape(p.GetFirstName()) + " is currently at his projected potential."
                                       : HtmlEscape(p.GetPotentialReport());
    page.push_back("<tr><td class=c6></td><td class=c6>" + sPotential + "</td></tr>");
    page.insert(page.end(), {"</table>", "", "</td></tr>", ""});

    page.insert(page.end(), {"<tr><td width=100% align=center colspan=4>", "",
                             "<table cellspacing=1 cellpadding=2 width=100% class=standard>",
                             "<tr><td class=c2 width=70%><b>Player Awards</b></td></tr>"});
    // When no season had a row for him, iFirstYear is 0 and nothing is added. The awards table
    // then consists of its heading alone.
    WriteAwardLines(page, lPlayerId, iFirstYear, p.Team);
    page.insert(page.end(), {"</table>", "", "</td></tr>", "", "", "</table>"});
    return page;
}

// The page is complete before WritePage starts. If building it throws, the card already on disk is
// left as it was.
void WritePlayerCard(std::int32_t lPlayerId) { WritePage(CardPath(lPlayerId), BuildPlayerCard(lPlayerId)); }

void ShowPlayerCard(std::int32_t lPlayerId) {
    if (g_bCardBusy)
        return;
    g_bCardBusy = true;
    // Clears the flag when the function is left in whatever way, so an exception while building a
    // card does not block the next request.
    struct Release {
        ~Release() { g_bCardBusy = false; }
    } release;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    // Not being in the player list is what makes a player a former one here. His card then comes
    // from the statistics database, with the busy flag still set.
    if (!pPlayer) {
        ShowArchivedPlayerCard(lPlayerId);
        return;
    }
    WritePlayerCard(lPlayerId);
    const fs::path path = CardPath(lPlayerId);
    std::error_code ec;
    // The window opens the file and not the text in memory, so it is shown after the write and if
    // the file is really there.
    if (fs::exists(path, ec))
        platform::Host().ShowPageWindow(path.string(), pPlayer->GetPos() + " " + pPlayer->GetFullName(), kPageWidth);
}

} // namespace modPlayerCard
