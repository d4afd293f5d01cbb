// Two small viewers: a played game's box score page (after which both rosters'
// cards are rewritten, so the page's links lead to current cards) and an
// e-mail turned into a page to print.
#include "reports/modPlayerCard.h"

#include "core/clsRosterPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "reports/modHTML.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"
#include "stats/modUpdateStats.h"

namespace modPlayerCard {

namespace fs = std::filesystem;

namespace {

// Set while a box score is being opened and its cards rewritten.
bool g_bBoxScoreBusy = false;

// Rewrites the card of each roster entry that is still in the player list. The Exists test is
// needed because BuildPlayerCard throws for an unlisted id, which would end the loop before the
// remaining cards are written.
void WriteRosterCards(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    const auto pRoster = pTeam->RosterPlayer();
    // Roster positions count from 1, so Count() itself is a valid index.
    for (std::int32_t i = 1; i <= pRoster->Count(); ++i) {
        const auto pEntry = pRoster->Item(i);
        if (pEntry && pEntry->lId > 0 && modGlobals::g_oPlayers->Exists(pEntry->lId))
            WritePlayerCard(pEntry->lId);
    }
}

} // namespace

void ShowBoxScore(std::int16_t iWeek, std::int32_t lGameNo) {
    if (g_bBoxScoreBusy)
        return;
    g_bBoxScoreBusy = true;
    // The destructor clears the flag on each way out, including the early returns below and an
    // exception from a card. Otherwise one failure would block all later box scores.
    struct Release {
        ~Release() { g_bBoxScoreBusy = false; }
    } release;
    const fs::path path = modUpdateStats::BoxScorePath(lGameNo);
    std::error_code ec;
    if (!fs::exists(path, ec))
        return;
    std::shared_ptr<clsSchedule> pGame;
    // The week indexes the schedule array, so it is checked against 1 to 21 first. With another
    // week, or a game the week does not have, pGame stays null. The page is then shown under a
    // plain title and no cards are rewritten.
    if (iWeek >= 1 && iWeek <= 21)
        pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGameNo);
    if (!pGame) {
        platform::Host().ShowPageWindow(path.string(), "Box score", kPageWidth);
        return;
    }
    const auto Name = [](std::int16_t iTeam) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        return pTeam ? pTeam->GetTeamName() : std::string();
    };
    platform::Host().ShowPageWindow(path.string(), "Box score - " + Name(pGame->AwayId) + " @ " + Name(pGame->HomeId),
                                    kPageWidth);
    WriteRosterCards(pGame->HomeId);
    WriteRosterCards(pGame->AwayId);
}

void PrintEmail(std::int32_t lEmailId) {
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Emails WHERE Id = ?",
                                                     {static_cast<long long>(lEmailId)});
    if (!row)
        return;
    // Kept raw for the window title and the searches below, and escaped where it goes into the
    // page.
    const std::string sSubject = (*row)["Subject"].AsText();
    // Escaping has to come before the paragraph tags are inserted, or those tags would be escaped
    // too and appear as text.
    const std::string sMessage = modHTML::HtmlEscape((*row)["Message"].AsText());
    PageLines page;
    page.push_back("<meta charset=utf-8>");
    page.push_back("From: <b>" + modHTML::HtmlEscape((*row)["From"].AsText()) + "</b>");
    page.push_back("<p>");
    page.push_back("Subject: <b>" + modHTML::HtmlEscape(sSubject) + "</b>");
    page.push_back("<p>");
    // Reports laid out in columns keep their layout; other mails break into paragraphs.
    if (sSubject.find("Recruit Recommendations") != std::string::npos ||
        sSubject.find("Post-Game Report") != std::string::npos) {
        page.push_back("<pre><code>" + sMessage + "</code></pre>");
    } else {
        std::string sBody;
        // A carriage return becomes a paragraph tag, while a line feed is copied and counts as
        // plain white space in HTML. "a\r\nb" turns into "a<p>\nb", one break and not two.
        for (char c : sMessage)
            if (c == '\r')
                sBody += "<p>";
            else
                sBody += c;
        page.push_back(sBody);
    }
    const fs::path path = EmailPagePath();
    WritePage(path, page);
    std::error_code ec;
    if (fs::exists(path, ec))
        platform::Host().ShowPageWindow(path.string(), sSubject, kPageWidth);
}

} // namespace modPlayerCard
