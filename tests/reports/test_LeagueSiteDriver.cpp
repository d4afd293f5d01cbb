// The league site's driver and the control panel's site items, through the
// scripted host: which files each page type writes, what it shows, the cards
// its pages link to, and what a failing page leaves.
#include "SiteFixture.h"

#include "common/modInterfaceRoutes.h"
#include "core/clsConfList.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "reports/modGameReports.h"
#include "support/FileSizeLimit.h"
#include "support/ReferenceTables.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace site_test;
using namespace modScreenReports;

using LeagueSiteDriver = SiteLeague;

TEST_F(LeagueSiteDriver, FilesCaptionAndPageByType) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Offseason");
    cfg.iWeek = 3;
    modInterface::g_iSummaryTeam = 3;
    const std::int16_t iConf = Team(3).iConference;
    struct Case {
        std::int16_t iType;
        std::vector<std::string> files;
        std::string sCaption;
    };
    const std::vector<Case> cases = {
        {3, {"standings.htm"}, "TL Standings"},
        {4, {"leagueleaders.htm"}, "TL Leaders"},
        {5, {"top25.htm"}, "TL Top 25 polls"},
        {6, {"leaguecareerrec.htm", "leagueseasonrec.htm", "leaguegamerec.htm"}, "TL Game Records"},
        {7, {"conf" + std::to_string(iConf) + "careerrec.htm", "conf" + std::to_string(iConf) + "gamerec.htm"}, "TL Game Records"},
        {8, {"team3seasonrec.htm", "team3gamerec.htm"}, "TL Game Records"},
        {10, {"cp.html", "index.htm"}, "TL League Site"},
        {11, {"dclist.htm", "stlist.htm", "oclist.htm"}, "Offensive coordinators report"},
        {12, {"transferlist.htm"}, "Player transfer report"},
        {13, {"selist.htm", "wlist.htm", "aelist.htm"}, "Current recruit list"},
        {14, {"team3commits.htm"}, std::string(kOddName) + " recruit commits"},
        {15, {"cpu.htm", "rpi.htm", "dmcs.htm"}, ""},
    };
    for (const Case& c : cases) {
        host.windows.clear();
        const ReportResult r = WriteLeagueReport(c.iType, 0);
        EXPECT_TRUE(r.Ok()) << c.iType << ": " << (r.asFailed.empty() ? "" : r.asFailed.front());
        for (const std::string& sFile : c.files)
            EXPECT_TRUE(fs::exists(Reports() / sFile)) << sFile;
        ASSERT_EQ(host.windows.size(), 1u) << c.iType;
        EXPECT_EQ(host.windows[0].sPath, (Reports() / c.files.back()).string());
        EXPECT_EQ(host.windows[0].sCaption, c.sCaption);
        EXPECT_EQ(host.windows[0].iWidth, 815);
    }
    // The site build shows nothing.
    host.windows.clear();
    EXPECT_TRUE(WriteLeagueReport(3, 1).Ok());
    EXPECT_TRUE(host.windows.empty());
}

TEST_F(LeagueSiteDriver, ACallThatWritesNothingOpensNoWindow) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Training Camp");
    EXPECT_EQ(WriteLeagueReport(15, 0).iPagesWritten, 0);
    cfg.SetStage("Season");
    cfg.iWeek = 1;
    const ReportResult r = WriteLeagueReport(9, 0);
    EXPECT_EQ(r.iPagesWritten, 0);
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(host.windows.empty());
    EXPECT_FALSE(fs::exists(Reports() / "cpu.htm"));
    EXPECT_FALSE(fs::exists(Reports() / "weekleaders.htm"));
    EXPECT_EQ(WriteLeagueReport(99, 0).iPagesWritten, 0);
}

TEST_F(LeagueSiteDriver, AWeekPageKeepsTheFileOfTheWeekPassedAndCaptionsTheWeekWritten) {
    std::int16_t iWeek = 22;
    WriteLeagueReport(2, iWeek, 0);
    EXPECT_EQ(iWeek, 21);
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0].sCaption, "Week 21 schedule");
    EXPECT_EQ(host.windows[0].sPath, (Reports() / "schedule22.htm").string());
}

// Each call writes the cards of its own pages, a player linked twice once,
// also when another call runs while the first writes its cards.
TEST_F(LeagueSiteDriver, EachCallWritesItsOwnCardsOnce) {
    const std::int16_t iWeek = FirstWeek();
    const auto& games = modGlobals::g_oWeekSchedule[iWeek];
    std::vector<std::int32_t> ids;
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Team > 0 && ids.size() < 2)
            ids.push_back(p->Id);
    for (std::int32_t i = 1; i <= games.Count(); ++i)
        Played(iWeek, i, 10, 7, i <= 2 ? ids[0] : ids[1], "P");
    std::int16_t w = iWeek;
    const ReportResult r = WriteLeagueReport(1, w, 1);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.iCardsWritten, games.Count() > 2 ? 2 : 1);
    EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(ids[0])));
    EXPECT_EQ(host.DoEventsCalls(), r.iCardsWritten);

    // A standings page asked for between the cards writes none of them.
    for (const std::int32_t lId : ids)
        fs::remove(modPlayerCard::CardPath(lId));
    struct Nested : SiteHost {
        int iInner = -1;
        void DoEvents() override {
            if (iInner < 0)
                iInner = WriteLeagueReport(3, 1).iCardsWritten;
        }
    } nested;
    w = iWeek;
    const ReportResult outer = WriteLeagueReport(1, w, 1);
    EXPECT_EQ(nested.iInner, 0);
    EXPECT_EQ(outer.iCardsWritten, r.iCardsWritten);
    EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(ids[1])) || games.Count() <= 2);
}

// A page that cannot be written is named; the call's other pages still go.
TEST_F(LeagueSiteDriver, AFailingPageIsNamedAndTheOthersAreWritten) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 5;
    fs::create_directories(Reports() / "rpi.htm" / "blocked"); // a folder where the page goes
    const ReportResult r = WriteLeagueReport(15, 0);
    ASSERT_EQ(r.asFailed.size(), 1u);
    EXPECT_EQ(r.asFailed[0].rfind("rpi.htm: ", 0), 0u) << r.asFailed[0];
    EXPECT_TRUE(fs::exists(Reports() / "cpu.htm"));
    EXPECT_TRUE(fs::exists(Reports() / "dmcs.htm"));
    EXPECT_EQ(host.windows.size(), 1u);

    // Create website names the failure instead of its success text, and still ends on the index.
    host.QueueAnswer(1);
    const ReportResult site = CreateWebsite();
    EXPECT_FALSE(site.Ok());
    ASSERT_FALSE(host.Messages().empty());
    EXPECT_NE(host.Messages().back().find("rpi.htm"), std::string::npos);
    EXPECT_EQ(host.Messages().back().find("You have just created"), std::string::npos);
    EXPECT_EQ(host.windows.back().sPath, (Reports() / "index.htm").string());
}

TEST_F(LeagueSiteDriver, CreateWebsiteWritesTheStagesPages) {
    struct Case {
        std::string sStage;
        std::int16_t iWeek;
        std::vector<std::int16_t> pages;
    };
    const std::vector<Case> cases = {
        {"Training Camp", 2, {}},
        {"Offseason", 3, {11}},
        {"Offseason", 6, {12}},
        {"Offseason", 1, {13}},
        {"Offseason", 12, {13}},
        {"Offseason", 20, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SiteStagePages(c.sStage, c.iWeek), c.pages) << c.sStage << c.iWeek;
    const auto season = SiteStagePages("Season", 5);
    ASSERT_EQ(season.size(), 22u);
    EXPECT_EQ(std::count(season.begin(), season.end(), 1), 4);
    EXPECT_EQ(season.back(), 9);

    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Training Camp");
    host.QueueAnswer(0);
    EXPECT_EQ(CreateWebsite().iPagesWritten, 0);
    host.QueueAnswer(1);
    const ReportResult r = CreateWebsite();
    EXPECT_TRUE(r.Ok()) << (r.asFailed.empty() ? "" : r.asFailed.front());
    for (const char* s : {"standings.htm", "top25.htm", "leaguegamerec.htm", "leaguecareerrec.htm", "cp.html", "index.htm"})
        EXPECT_TRUE(fs::exists(Reports() / s)) << s;
    for (const char* s : {"cpu.htm", "schedule1.htm", "weekleaders.htm", "oclist.htm"})
        EXPECT_FALSE(fs::exists(Reports() / s)) << s;
    EXPECT_EQ(host.Messages().back().rfind("You have just created a league site template.", 0), 0u);
    EXPECT_EQ(host.ProgressTicks(), 5);
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0].sCaption, "TL League Site");
    // The index opens after the message.
    EXPECT_EQ(host.windows[0].nToldBefore, host.Messages().size());
}

// How a site item's failures are told: the counts, singular or plural, and at
// most five failures by name with the count of the rest.
TEST(SiteFailureMessage, CountsAndNamesAFewFailures) {
    auto failures = [](int n) {
        std::vector<std::string> as;
        for (int i = 1; i <= n; ++i)
            as.push_back("p" + std::to_string(i) + ".htm: the disk is full");
        return as;
    };
    struct Case {
        int iWritten, iFailed;
        std::string sExpected;
    };
    const std::string l1 = "\np1.htm: the disk is full", l5 = l1 + "\np2.htm: the disk is full\np3.htm: the disk is "
                                                                "full\np4.htm: the disk is full\np5.htm: the disk is full";
    const std::vector<Case> cases = {
        {0, 1, "The site could not be written: nothing was written and 1 page failed:" + l1},
        {0, 5, "The site could not be written: nothing was written and 5 pages failed:" + l5},
        {0, 6, "The site could not be written: nothing was written and 6 pages failed:" + l5 + "\nand 1 more."},
        {1, 1, "The site could not be written whole: 1 page was written and 1 failed:" + l1},
        {2, 7080, "The site could not be written whole: 2 pages were written and 7080 failed:" + l5 + "\nand 7075 more."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailedFilesMessage("The site", c.iWritten, failures(c.iFailed), "page", "pages"), c.sExpected)
            << c.iWritten << "/" << c.iFailed;
    // A failure's text is shown as a message shows a name, and cut.
    const std::string sLong = "p.htm: a\nb\xff" + std::string(200, 'x');
    EXPECT_EQ(FailedFilesMessage("The site", 0, {sLong}, "page", "pages"),
              "The site could not be written: nothing was written and 1 page failed:\np.htm: a?b?" +
                  std::string(160 - 11, 'x') + "…");
}

// The items that write pages and the cards they link tell the two apart when
// files of both were tried; a kind no file of which was tried is left out.
TEST(SiteFailureMessage, PagesAndCardsAreCountedApart) {
    auto result = [](int iPages, int iCards, int iPagesFailed, int iCardsFailed) {
        ReportResult r;
        r.iPagesWritten = iPages;
        r.iCardsWritten = iCards;
        for (int i = 0; i < iPagesFailed; ++i)
            r.asFailed.push_back("p.htm: the disk is full");
        for (int i = 0; i < iCardsFailed; ++i)
            r.asFailed.push_back("player7.htm: the disk is full");
        r.iCardsFailed = iCardsFailed;
        return r;
    };
    struct Case {
        int iPages, iCards, iPagesFailed, iCardsFailed;
        std::string sHead;
    };
    const std::vector<Case> cases = {
        {343, 120, 0, 1, "The site could not be written whole: 343 pages and 120 player cards were written and 1 failed:"},
        {1, 1, 1, 0, "The site could not be written whole: 1 page and 1 player card were written and 1 failed:"},
        {0, 46, 3, 0, "The site could not be written whole: no pages and 46 player cards were written and 3 failed:"},
        {5, 0, 0, 2, "The site could not be written whole: 5 pages and no player cards were written and 2 failed:"},
        {7, 0, 1, 0, "The site could not be written whole: 7 pages were written and 1 failed:"},
        {0, 0, 2, 1, "The site could not be written: nothing was written and 2 pages and 1 player card failed:"},
        {0, 0, 3, 0, "The site could not be written: nothing was written and 3 pages failed:"},
        {0, 0, 0, 2, "The site could not be written: nothing was written and 2 player cards failed:"},
    };
    for (const Case& c : cases) {
        const ReportResult r = result(c.iPages, c.iCards, c.iPagesFailed, c.iCardsFailed);
        std::string sExpected = c.sHead;
        for (const std::string& sFailed : r.asFailed)
            sExpected += "\n" + sFailed;
        EXPECT_EQ(FailedPagesAndCardsMessage("The site", r), sExpected);
    }
}

// The four site items of the control panel, each with a file it writes.
struct SiteItem {
    std::string sName, sWhole, sUnits;
    bool bAsks;
    std::function<ReportResult()> fnRun;
    std::function<fs::path()> fnOneFile;
    bool bCards = false; // writes the cards its pages link too
};

std::vector<SiteItem> SiteItems(const fs::path& reports) {
    auto firstCard = [] {
        for (const auto& p : *modGlobals::g_oPlayers)
            if (p->Team > 0)
                return modPlayerCard::CardPath(p->Id);
        return fs::path();
    };
    return {
        {"Create website", "The league site", "pages", true, [] { return CreateWebsite(); },
         [reports] { return reports / "index.htm"; }, true},
        {"Update team reports", "The team reports", "pages", false, [] { return modGameReports::UpdateTeamReports(); },
         [reports] { return reports / "team1.htm"; }, true},
        {"Update record reports", "The record reports", "pages", false, [] { return UpdateRecordReports(); },
         [reports] { return reports / "leaguegamerec.htm"; }},
        {"Update player cards", "The player cards", "cards", true, [] { return UpdatePlayerCards(); }, firstCard},
    };
}

// A folder where one of an item's files goes (the index, for Create website):
// the item says, once everything is tried, how much it wrote and names the
// file that failed; the site's message is not told and the index not shown.
TEST_F(LeagueSiteDriver, AnItemWithOneFileRefusedTellsWhatWasWrittenAndNamesTheFile) {
    for (const SiteItem& item : SiteItems(Reports())) {
        const fs::path blocked = item.fnOneFile();
        fs::remove_all(blocked); // an earlier item may have written it
        fs::create_directories(blocked / "blocked");
        host.windows.clear();
        if (item.bAsks)
            host.QueueAnswer(1);
        const std::size_t nTold = host.Messages().size();
        const ReportResult r = item.fnRun();
        ASSERT_EQ(r.asFailed.size(), 1u) << item.sName;
        const std::string sFile = blocked.filename().string();
        EXPECT_EQ(r.asFailed[0].rfind(sFile + ": ", 0), 0u) << item.sName << ": " << r.asFailed[0];
        const int iWritten = r.iPagesWritten + r.iCardsWritten;
        ASSERT_GT(iWritten, 1) << item.sName;
        ASSERT_EQ(host.Messages().size(), nTold + 1) << item.sName;
        const std::string& sTold = host.Messages().back();
        EXPECT_EQ(sTold, item.sWhole + " could not be written whole: " + std::to_string(iWritten) + " " + item.sUnits +
                             " were written and 1 failed:\n" + r.asFailed[0])
            << item.sName;
        EXPECT_TRUE(host.windows.empty()) << item.sName;
        EXPECT_TRUE(r.sShown.empty()) << item.sName;
        fs::remove_all(blocked);
    }
}

// On a disk with no room the items write nothing and say so, each naming the
// first five failures and the count of the rest; Create website's failures
// include the index and the control panel, and no page opens.
TEST_F(LeagueSiteDriver, OnAFullDiskEachItemSaysNothingWasWrittenAndNamesAFew) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 5;
    for (const SiteItem& item : SiteItems(Reports())) {
        host.windows.clear();
        if (item.bAsks)
            host.QueueAnswer(1);
        const std::size_t nTold = host.Messages().size();
        ReportResult r;
        testing::internal::CaptureStderr(); // each failure's path and system text go there
        {
            const testing_support::FileSizeLimit noRoom(0);
            r = item.fnRun();
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.iPagesWritten + r.iCardsWritten, 0) << item.sName;
        ASSERT_GT(r.asFailed.size(), kFailuresNamed) << item.sName;
        ASSERT_EQ(host.Messages().size(), nTold + 1) << item.sName;
        std::string sExpected = item.sWhole + " could not be written: nothing was written and " +
                                std::to_string(r.asFailed.size()) + " " + item.sUnits + " failed:";
        for (std::size_t i = 0; i < kFailuresNamed; ++i)
            sExpected += "\n" + r.asFailed[i];
        sExpected += "\nand " + std::to_string(r.asFailed.size() - kFailuresNamed) + " more.";
        EXPECT_EQ(host.Messages().back(), sExpected) << item.sName;
        EXPECT_TRUE(host.windows.empty()) << item.sName;
        if (item.sName == "Create website") {
            for (const std::string sLast : {"cp.html: ", "index.htm: "})
                EXPECT_TRUE(std::any_of(r.asFailed.begin(), r.asFailed.end(),
                                        [&](const std::string& s) { return s.rfind(sLast, 0) == 0; }))
                    << sLast;
        }
    }
}

// A season whose played weeks have the same two players of the game in
// every week, both injured: the week pages and the team overviews link their
// cards, each from several pages. The site's folders start empty.
class LeagueSiteCards : public SiteLeague {
protected:
    void SetUp() override {
        SiteLeague::SetUp();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 8; // the small league plays from week 4
        for (const auto& p : *modGlobals::g_oPlayers)
            if (p->Team > 0 && ids.size() < 2) {
                ids.push_back(p->Id);
                p->Health = 1;
                p->TimeInjured = 2;
            }
        ASSERT_EQ(ids.size(), 2u);
        int iWeeksPlayed = 0;
        for (std::int16_t w = 1; w < cfg.iWeek; ++w) {
            const std::int32_t n = modGlobals::g_oWeekSchedule[w].Count();
            for (std::int32_t i = 1; i <= n; ++i)
                Played(w, i, 10, 7, i == 1 ? ids[0] : ids[1], "P");
            iWeeksPlayed += n > 1 ? 1 : 0;
        }
        ASSERT_GE(iWeeksPlayed, 2);
    }
    static void EmptySiteFolders() {
        for (const fs::path& folder : {Reports(), modPlayerCard::CardFolder()}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
    }
    // The files a folder holds (a folder standing in a file's place is none).
    static int Files(const fs::path& folder) {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    }
    static std::string Cards(int n) { return N(n) + (n == 1 ? " player card" : " player cards"); }

    std::vector<std::int32_t> ids;
};

// A card that several pages link and that cannot be written is named once,
// and the pages and the cards told written are those on disk.
TEST_F(LeagueSiteCards, ARefusedCardIsNamedOnceAndTheCountsAreTheFilesOnDisk) {
    for (const SiteItem& item : SiteItems(Reports())) {
        if (!item.bCards)
            continue;
        EmptySiteFolders();
        const fs::path refused = modPlayerCard::CardPath(ids[0]);
        fs::create_directories(refused / "blocked");
        if (item.bAsks)
            host.QueueAnswer(1);
        const ReportResult r = item.fnRun();
        ASSERT_EQ(r.asFailed.size(), 1u) << item.sName << ": " << (r.asFailed.empty() ? "" : r.asFailed.back());
        EXPECT_EQ(r.asFailed[0].rfind(refused.filename().string() + ": ", 0), 0u) << item.sName;
        const int iPages = Files(Reports()), iCards = Files(modPlayerCard::CardFolder());
        ASSERT_GT(iCards, 0) << item.sName;
        EXPECT_EQ(r.iPagesWritten, iPages) << item.sName;
        EXPECT_EQ(r.iCardsWritten, iCards) << item.sName;
        EXPECT_EQ(r.iCardsFailed, 1) << item.sName;
        EXPECT_EQ(host.Messages().back(), item.sWhole + " could not be written whole: " + N(iPages) + " pages and " +
                                              Cards(iCards) + " were written and 1 failed:\n" + r.asFailed[0])
            << item.sName;
        fs::remove_all(refused);
    }
}

// Every card refused while the pages are written, alone and with a page
// written after the first refused card: the cards are counted as failed,
// each named once, and the refused page is named before them.
TEST_F(LeagueSiteCards, EveryCardRefusedIsCountedAndAFailedPageIsNamedFirst) {
    const std::int16_t iLastTeam = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    ASSERT_LT(modGlobals::g_oPlayers->ItemById(ids[0])->Team, iLastTeam); // its cards come before the last team's pages
    const std::map<std::string, std::string> laterPage = {{"Create website", "index.htm"},
                                                          {"Update team reports", "team" + N(iLastTeam) + ".htm"}};
    for (const SiteItem& item : SiteItems(Reports())) {
        if (!item.bCards)
            continue;
        for (const bool bPageToo : {false, true}) {
            const std::string sCase = item.sName + (bPageToo ? ", a page too" : "");
            EmptySiteFolders();
            // A file where the cards' folder goes refuses every card.
            fs::remove_all(modPlayerCard::CardFolder());
            std::ofstream(modPlayerCard::CardFolder()) << "x";
            const std::string sPage = laterPage.at(item.sName);
            if (bPageToo)
                fs::create_directories(Reports() / sPage / "blocked");
            if (item.bAsks)
                host.QueueAnswer(1);
            const ReportResult r = item.fnRun();
            const int iPages = Files(Reports());
            const int iPagesFailed = bPageToo ? 1 : 0;
            ASSERT_GT(r.asFailed.size(), static_cast<std::size_t>(iPagesFailed)) << sCase;
            const int iFailed = static_cast<int>(r.asFailed.size());
            EXPECT_EQ(r.iPagesWritten, iPages) << sCase;
            EXPECT_EQ(r.iCardsWritten, 0) << sCase;
            EXPECT_EQ(r.iCardsFailed, iFailed - iPagesFailed) << sCase;
            std::set<std::string> named;
            for (int i = 0; i < iFailed; ++i) {
                const std::string& sFailed = r.asFailed[static_cast<std::size_t>(i)];
                const std::string sFile = sFailed.substr(0, sFailed.find(": "));
                EXPECT_TRUE(named.insert(sFile).second) << sCase << ": " << sFile << " is named twice";
                EXPECT_EQ(sFile.rfind("player", 0) == 0, i >= iPagesFailed) << sCase << ": " << sFailed;
            }
            if (bPageToo) {
                EXPECT_EQ(r.asFailed[0].rfind(sPage + ": ", 0), 0u) << sCase << ": " << r.asFailed[0];
            }
            const std::string& sTold = host.Messages().back();
            const std::size_t iHeadEnd = sTold.find('\n');
            EXPECT_EQ(sTold.substr(0, iHeadEnd), item.sWhole + " could not be written whole: " + N(iPages) +
                                                     " pages and no player cards were written and " + N(iFailed) +
                                                     " failed:")
                << sCase;
            EXPECT_EQ(sTold.substr(iHeadEnd + 1, r.asFailed[0].size()), r.asFailed[0]) << sCase;
            fs::remove_all(Reports() / sPage);
            fs::remove_all(modPlayerCard::CardFolder());
        }
    }
}

// A card refused by the first page that links it and written by a later one
// is told written, and named nowhere: the site is whole.
TEST_F(LeagueSiteCards, ACardRefusedOnceIsWrittenByALaterPageThatLinksIt) {
    EmptySiteFolders();
    const fs::path refused = modPlayerCard::CardPath(ids[0]);
    fs::create_directories(refused / "blocked");
    // Every played week's page links the card: the way is cleared at the
    // progress step after the first one, once its cards are tried.
    const fs::path firstWeekPage = Reports() / ("schedule" + N(FirstWeek()) + ".htm");
    struct ClearingHost : SiteHost {
        std::function<void()> fnOnTick;
        void ProgressTick(long lTicks) override {
            SiteHost::ProgressTick(lTicks);
            fnOnTick();
        }
    } clearing;
    bool bCleared = false;
    clearing.fnOnTick = [&] {
        if (!bCleared && fs::exists(firstWeekPage)) {
            fs::remove_all(refused);
            bCleared = true;
        }
    };
    clearing.AllowMessages();
    clearing.QueueAnswer(1);
    const ReportResult r = CreateWebsite();
    ASSERT_TRUE(bCleared);
    EXPECT_TRUE(r.Ok()) << r.asFailed.front();
    EXPECT_TRUE(fs::is_regular_file(refused));
    EXPECT_EQ(r.iCardsFailed, 0);
    EXPECT_EQ(r.iPagesWritten, Files(Reports()));
    EXPECT_EQ(r.iCardsWritten, Files(modPlayerCard::CardFolder()));
    ASSERT_FALSE(clearing.Messages().empty());
    EXPECT_EQ(clearing.Messages().back().rfind("You have just created a league site template.", 0), 0u)
        << clearing.Messages().back();
}

// A disk that fills after the first card: the pages and the cards told
// written are those on disk, and every failure is named once and is not on
// disk (no card written early is told failed when a later page links it).
TEST_F(LeagueSiteCards, ADiskThatFillsPartWayTellsTheFilesOnDisk) {
    for (const SiteItem& item : SiteItems(Reports())) {
        if (!item.bCards)
            continue;
        EmptySiteFolders();
        std::optional<testing_support::FileSizeLimit> full;
        host.OnDoEvents([&full] {
            if (!full)
                full.emplace(0);
        });
        if (item.bAsks)
            host.QueueAnswer(1);
        testing::internal::CaptureStderr(); // each failure's path and system text go there
        const ReportResult r = item.fnRun();
        full.reset();
        host.OnDoEvents({});
        testing::internal::GetCapturedStderr();
        const int iPages = Files(Reports()), iCards = Files(modPlayerCard::CardFolder());
        ASSERT_GT(iPages, 0) << item.sName;
        ASSERT_GT(iCards, 0) << item.sName;
        EXPECT_EQ(r.iPagesWritten, iPages) << item.sName;
        EXPECT_EQ(r.iCardsWritten, iCards) << item.sName;
        ASSERT_GT(r.asFailed.size(), 1u) << item.sName;
        std::set<std::string> named;
        for (const std::string& sFailed : r.asFailed) {
            const std::string sFile = sFailed.substr(0, sFailed.find(": "));
            EXPECT_TRUE(named.insert(sFile).second) << item.sName << ": " << sFile << " is named twice";
            EXPECT_FALSE(fs::exists(Reports() / sFile) || fs::exists(modPlayerCard::CardFolder() / sFile))
                << item.sName << ": " << sFile << " is on disk";
        }
        const std::string& sTold = host.Messages().back();
        EXPECT_EQ(sTold.substr(0, sTold.find('\n')),
                  item.sWhole + " could not be written whole: " + N(iPages) + " pages and " + Cards(iCards) +
                      " were written and " + N(static_cast<long long>(r.asFailed.size())) + " failed:")
            << item.sName;
    }
}

TEST_F(LeagueSiteDriver, UpdateRecordReportsAndPlayerCards) {
    const ReportResult r = UpdateRecordReports();
    EXPECT_TRUE(r.Ok());
    const int iConfs = modGlobals::g_oConferences->Count();
    EXPECT_EQ(r.iPagesWritten, 3 * (12 + iConfs + 1));
    EXPECT_EQ(host.ProgressTicks(), 3 * (12 + iConfs + 1));
    EXPECT_TRUE(fs::exists(Reports() / "team12careerrec.htm"));

    host.QueueAnswer(0);
    EXPECT_EQ(UpdatePlayerCards().iCardsWritten, 0);
    host.QueueAnswer(1);
    int iRostered = 0;
    for (const auto& p : *modGlobals::g_oPlayers)
        iRostered += p->Team > 0 ? 1 : 0;
    EXPECT_EQ(UpdatePlayerCards().iCardsWritten, iRostered);
}

// The control panel's site items ask their questions and open their progress
// windows as written down apart from the code: a 12-team league, three
// record pages for each team plus 33.
TEST_F(LeagueSiteDriver, SiteItemsAskAndShowTheirTextsAsWritten) {
    const testing_support::ReferenceTables ref("tests/common/data/control_panel.txt");
    auto unquoted = [](const std::string& s) { return s.size() >= 2 ? s.substr(1, s.size() - 2) : s; };
    std::map<std::string, std::string> questions, messages;
    for (const auto& row : ref.Table("questions"))
        questions[row.Text(0)] = unquoted(row.Text(1));
    for (const auto& row : ref.Table("messages"))
        messages[row.Text(0)] = unquoted(row.Text(1));
    const long lTeams = modGlobals::g_oTeams->Count();
    ASSERT_EQ(lTeams, 12);
    const std::map<std::string, std::function<void()>> actions = {
        {"Create website", [] { CreateWebsite(); }},
        {"Update team reports", [] { modGameReports::UpdateTeamReports(); }},
        {"Update record reports", [] { UpdateRecordReports(); }},
        {"Update player cards", [] { UpdatePlayerCards(); }},
    };
    for (const auto& row : ref.Table("progress")) {
        const auto it = actions.find(row.Text(0));
        if (it == actions.end())
            continue; // the commissioner's tools, held with the menus
        const auto pQuestion = questions.find(row.Text(0));
        const std::size_t iAsked = host.Questions().size();
        if (pQuestion != questions.end()) {
            host.QueueAnswer(0);
            it->second();
            ASSERT_EQ(host.Questions().size(), iAsked + 1) << row.Where(0);
            EXPECT_EQ(host.Questions().back(), pQuestion->second) << row.Where(0);
            host.QueueAnswer(1);
        }
        const std::size_t iOpened = host.ProgressOpenings().size();
        const std::size_t iTold = host.Messages().size();
        it->second();
        ASSERT_EQ(host.ProgressOpenings().size(), iOpened + 1) << row.Where(1);
        // What the action says when it is done, and nothing more.
        ASSERT_TRUE(messages.count(row.Text(0))) << row.Where(0);
        const std::string& sMessage = messages.at(row.Text(0));
        const std::vector<std::string> told(host.Messages().begin() + static_cast<std::ptrdiff_t>(iTold),
                                            host.Messages().end());
        EXPECT_EQ(told, sMessage.empty() ? std::vector<std::string>{} : std::vector<std::string>{sMessage})
            << row.Where(0);
        const std::string& sMax = row.Text(2);
        const long lMax = sMax == "teams" ? lTeams : sMax == "3 x teams + 33" ? 3 * lTeams + 33 : row.Int(2);
        EXPECT_EQ(host.ProgressOpenings().back(), (std::pair<long, std::string>{lMax, unquoted(row.Text(1))}))
            << row.Where(2);
    }
}

} // namespace
