// The card pages as whole files against golden pages, the windows they open,
// the box score viewer and the e-mail page.
#include "reports/modPlayerCard.h"

#include "CardFixture.h"
#include "common/modNavigation.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"
#include "stats/modUpdateStats.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

using card_test::CardLeague;
using card_test::ReadText;

namespace {

// Fixture with two ready-made careers. SetUp is left to CardLeague, so each test calls the helper
// for the player it needs, and a test that calls neither starts without them.
class PlayerCardPage : public CardLeague {
protected:
    // A junior quarterback of the user's team, hurt for three more weeks, with
    // a name that needs escaping, two seasons of rows, one game this season and
    // honours in the last one.
    void AddQuarterback() {
        // The player goes into the live roster as well as the statistics tables, because his card
        // shows both: the present state from the objects and the past from the rows.
        clsPlayer& p = AddPlayer(101, 1, 1, "Jo<e", "O'Neil & \"Sons\"");
        p.Height = 74;
        p.Weight = 215;
        p.iTargetWeight = 220;
        p.iNumber = 7;
        p.Energy = 100;
        p.iYear = 3;
        p.iDYear = kYear - 21;
        p.Morale = 5;
        // A Health of 1 marks him as hurt; the status cell turns to "OK" when a test sets it to 0.
        p.Health = 1;
        p.TimeInjured = 3;
        p.InjuryReport = 2;
        clsPlayerAttr& a = p.PlayerAttr();
        a.SetArmStrength(88, 4);
        a.SetSpeed(61, 4);
        a.SetDurability(70, 4);
        a.Adaptability = 55;
        clsPlayerSkills& s = p.PlayerSkills();
        s.SetPassAccuracy(81, 4);
        s.SetKickReturn(12, 4);

        AddSeasonRow(kYear - 1, 101,
                     {{"pos", 1}, {"TeamId", 1}, {"Games", 11}, {"GameStarted", 2}, {"QBAttempts", 20},
                      {"QBCompletions", 10}, {"QBYardsPassing", 150}, {"QBPassingTds", 1}, {"QBPassingInts", 2},
                      {"QBLongestCompl", 30}, {"RBRushes", 3}, {"RBRushingYards", 12}});
        // The rushing yards are negative on purpose of coverage: ten rushes for a loss of 5 bring
        // a negative total and average onto the card.
        AddSeasonRow(kYear, 101,
                     {{"pos", 1}, {"TeamId", 1}, {"Games", 3}, {"GameStarted", 3}, {"QBAttempts", 60},
                      {"QBCompletions", 39}, {"QBYardsPassing", 480}, {"QBPassingTds", 4}, {"QBPassingInts", 1},
                      {"QBLongestCompl", 45}, {"QBSacked", 2}, {"QBSackedYL", 11}, {"RBRushes", 10},
                      {"RBRushingYards", -5}});
        // The weekly row is tied to a game by GameId 12, which is the id of the schedule entry
        // added to week 2 below. The two have to stay in step.
        AddRow("Week2Stats", 101, {{"GameId", 12}, {"QBAttempts", 20}, {"QBCompletions", 13}, {"QBYardsPassing", 170}});
        auto game = std::make_shared<clsSchedule>();
        game->GameId = 12;
        game->AwayId = 1;
        game->HomeId = 2;
        // A tie, with the player's team as the visitor, so the result is neither a win nor a loss.
        game->SetAwayScore(1, 17);
        game->SetHomeScore(1, 17);
        modGlobals::g_oWeekSchedule[2].Add(game);

        auto& db = modDatabase::g_dbStats;
        db.Execute("INSERT INTO AwardTitle (Id, AwardName) VALUES (1, 'Quarterback of the Year')");
        db.Execute("INSERT INTO Awards (Year, QBAward) VALUES (?, 101)", {kYear - 1});
        // Two rows for the same year honour him at different Conference and Team values. The
        // second names him in two columns, so one row brings two honours.
        db.Execute("INSERT INTO AwardTeam (Year, Conference, Team, QB) VALUES (?, 0, 2, 101)", {kYear - 1});
        db.Execute("INSERT INTO AwardTeam (Year, Conference, Team, QB, OffPOY) VALUES (?, 1, 1, 101, 101)", {kYear - 1});
    }

    // A kicker who has left: two seasons with team 2, his roster row never closed.
    void AddFormerKicker() {
        // No clsPlayer is added: everything about him has to come from the database. His name is
        // reached through the ids 501 and 502, which the season rows below carry in FirstName and
        // LastName.
        auto& db = modDatabase::g_dbStats;
        db.Execute("INSERT INTO FirstNames (Id, FName) VALUES (501, 'Ray')");
        db.Execute("INSERT INTO LastNames (Id, LName) VALUES (502, 'Boot')");
        AddSeasonRow(kYear - 2, 202,
                     {{"pos", 16}, {"TeamId", 2}, {"FirstName", 501}, {"LastName", 502}, {"Games", 10},
                      {"KXPM", 20}, {"KXPA", 21}, {"KFGM29", 3}, {"KFGA29", 4}, {"KFGLong", 41}});
        AddSeasonRow(kYear - 1, 202,
                     {{"pos", 16}, {"TeamId", 2}, {"FirstName", 501}, {"LastName", 502}, {"Games", 12},
                      {"KXPM", 2}, {"KXPA", 3}, {"KFGM50", 1}, {"KFGA50", 2}, {"KFGLong", 52}, {"Kickoffs", 4},
                      {"KOYards", 250}});
        // FinishYear is left unset, which is what makes the roster row an open one.
        db.Execute("INSERT INTO team2Players (PlayerId, StartYear) VALUES (202, ?)", {kYear - 2});
        db.Execute("INSERT INTO AwardTitle (Id, AwardName) VALUES (9, 'Kicker of the Year')");
        db.Execute("INSERT INTO Awards (Year, KAward) VALUES (?, 202)", {kYear - 1});
        db.Execute("INSERT INTO AwardTeam (Year, Conference, Team, K) VALUES (?, 1, 1, 202)", {kYear - 1});
        db.Execute("INSERT INTO AwardTeam (Year, Conference, Team, K) VALUES (?, 0, 3, 202)", {kYear - 1});
    }
};

TEST_F(PlayerCardPage, CurrentPlayersCardMatchesItsGoldenPage) {
    AddQuarterback();
    modPlayerCard::ShowPlayerCard(101);
    ASSERT_EQ(host.windows.size(), 1u);
    // The caption is plain text, so the name stands in it unescaped, while the page itself has to
    // escape the same characters.
    EXPECT_EQ(host.windows[0].sCaption, "QB Jo<e O'Neil & \"Sons\"");
    EXPECT_EQ(host.windows[0].iWidth, 814);
    EXPECT_EQ(host.windows[0].sPath, modPlayerCard::CardPath(101).string());
    EXPECT_EQ(modPlayerCard::CardPath(101),
              folders.DataFolder() / "saves" / "CardSave" / "playercard" / "player101.htm");
    ExpectGolden(modPlayerCard::CardPath(101), "player101.htm");
    // The page is built whole before it is written: no screen event runs in between.
    EXPECT_EQ(host.DoEventsCalls(), 0);
}

TEST_F(PlayerCardPage, FormerPlayersCardMatchesItsGoldenPage) {
    AddFormerKicker();
    modPlayerCard::ShowPlayerCard(202);
    ASSERT_EQ(host.windows.size(), 1u);
    // The position and name in this caption come from the archived rows, since the player is not
    // in the live list.
    EXPECT_EQ(host.windows[0].sCaption, "K Ray Boot");
    ExpectGolden(modPlayerCard::CardPath(202), "player202.htm");
}

TEST_F(PlayerCardPage, FormerPlayersYearsCellShowsHisSpan) {
    AddFormerKicker();
    // Closes the roster row a year before the present season: started at kYear - 2, finished at
    // kYear - 1, shown as 2015-2016.
    modDatabase::g_dbStats.Execute("UPDATE team2Players SET FinishYear = ? WHERE PlayerId = 202", {kYear - 1});
    modPlayerCard::ShowPlayerCard(202);
    EXPECT_NE(ReadText(modPlayerCard::CardPath(202)).find("<tr><td class=c7><font size=+1>2015-2016</font></td>"),
              std::string::npos);
    // Without a roster row there is no span to show, but the season rows still find the player, so
    // the card is written with a bare dash.
    modDatabase::g_dbStats.Execute("DELETE FROM team2Players");
    modPlayerCard::ShowPlayerCard(202);
    EXPECT_NE(ReadText(modPlayerCard::CardPath(202)).find("<tr><td class=c7><font size=+1>-</font></td>"),
              std::string::npos);
}

// The league's own award names end in "Award": the card says the word once.
TEST_F(PlayerCardPage, AnAwardNamedWithItsWordIsSaidOnce) {
    AddFormerKicker();
    modDatabase::g_dbStats.Execute("UPDATE AwardTitle SET AwardName = 'Steady Toe Award' WHERE Id = 9");
    modPlayerCard::ShowPlayerCard(202);
    const std::string sPage = ReadText(modPlayerCard::CardPath(202));
    EXPECT_NE(sPage.find("<tr><td class=c6>Won the 2016 Steady Toe Award</td></tr>"), std::string::npos);
    // The page adds its own lower-case "award" to a title, so a doubled word would read "Award
    // award".
    EXPECT_EQ(sPage.find("Award award"), std::string::npos);
}

// An id that no season remembers has nobody to show: no page, no window, no error.
TEST_F(PlayerCardPage, IdNoSeasonHoldsGetsNoPageAndNoWindow) {
    modPlayerCard::ShowPlayerCard(999);
    EXPECT_TRUE(host.windows.empty());
    EXPECT_FALSE(std::filesystem::exists(modPlayerCard::CardPath(999)));
    // The outputs start with values no search would give. After a miss, which answers 0, they must
    // still hold them, so a caller's variables are not overwritten.
    std::int16_t iTeam = -1, iYear = -1;
    std::string sFirst = "x", sLast = "y";
    EXPECT_EQ(modPlayerCard::FindArchivedPlayer(999, iTeam, sFirst, sLast, iYear), 0);
    EXPECT_EQ(iTeam, -1);
    EXPECT_EQ(sFirst, "x");
}

// The page links ../fac/alumni.jpg from the playercard folder: that file, in
// the save, decides whether the picture is linked.
TEST_F(PlayerCardPage, AlumniPictureIsLinkedOnlyWhenTheLinkedFileExists) {
    AddFormerKicker();
    // Writes the card afresh at each call, so the answer reflects the files that exist at that
    // moment.
    const auto Picture = [] {
        modPlayerCard::ShowPlayerCard(202);
        return ReadText(modPlayerCard::CardPath(202)).find("<img border=0 src=\"../fac/alumni.jpg\"") != std::string::npos;
    };
    // A picture of the same name in the program's own folder comes first as a decoy: it must not
    // bring the link onto the page.
    std::filesystem::create_directories(folders.ProgramFolder() / "graphics" / "fac");
    std::ofstream(folders.ProgramFolder() / "graphics" / "fac" / "alumni.jpg") << "x";
    EXPECT_FALSE(Picture());
    // From saves/CardSave/playercard the link's "../fac" leads to saves/CardSave/fac, so this is
    // the file a browser would open.
    const auto saveFac = folders.DataFolder() / "saves" / "CardSave" / "fac";
    std::filesystem::create_directories(saveFac);
    std::ofstream(saveFac / "alumni.jpg") << "x";
    EXPECT_TRUE(Picture());
}

TEST_F(PlayerCardPage, ASecondCardAskedForWhileOneOpensIsIgnored) {
    AddQuarterback();
    AddPlayer(102, 16, 2, "Kim", "Lee");
    // The hook asks for a second card during the first showing only. Without the count, a viewer
    // that accepted the request would call the hook again and again.
    int iNested = 0;
    host.fnOnShow = [&] {
        if (iNested++ == 0)
            modPlayerCard::ShowPlayerCard(102);
    };
    modPlayerCard::ShowPlayerCard(101);
    ASSERT_EQ(host.windows.size(), 1u);
    // The refused request must not leave a page behind either, not just no window.
    EXPECT_FALSE(std::filesystem::exists(modPlayerCard::CardPath(102)));
    // Once the first is open the next request works, in a window of its own.
    modPlayerCard::ShowPlayerCard(102);
    ASSERT_EQ(host.windows.size(), 2u);
    EXPECT_EQ(host.windows[1].sCaption, "K Kim Lee");
}

// A page the disk refuses (here a file-size limit: its write fails with
// EFBIG) is told through the guard in the game's words, as a full disk is; its
// path and the system's own text go to the standard error alone.
TEST_F(PlayerCardPage, APageTheDiskRefusesIsToldInWordsWithoutItsPath) {
    AddQuarterback();
    // Holds the limit for the length of a scope and restores it in the destructor, so later writes
    // and later tests run under the old limit even if an exception leaves the block.
    struct FileSizeLimit {
        rlimit old {};
        void (*pOldHandler)(int) = nullptr;
        explicit FileSizeLimit(rlim_t nBytes) {
            EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
            // Must come before the limit is lowered: the default action of SIGXFSZ ends the
            // process, and the test with it.
            pOldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails, the program goes on
            rlimit tight = old;
            // Just the soft limit is lowered. The hard limit stays, and so an ordinary process may
            // raise the soft one again afterwards.
            tight.rlim_cur = nBytes;
            EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        }
        ~FileSizeLimit() {
            ::setrlimit(RLIMIT_FSIZE, &old);
            // Taken back in reverse order, so the signal is still ignored while the low limit is
            // in force.
            std::signal(SIGXFSZ, pOldHandler);
        }
    };
    const std::string sWords = "That could not be done: a file would be larger than the disk allows.";
    host.ExpectMessage(sWords);
    testing::internal::CaptureStderr();
    {
        // The inner block ends the limit before the checks and before the second attempt. 1024
        // bytes are less than the card needs, so its write is cut off.
        const FileSizeLimit limit(1024);
        modNavigation::RunGuarded([] { modPlayerCard::ShowPlayerCard(101); });
    }
    const std::string sStandardError = testing::internal::GetCapturedStderr();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0], sWords);
    EXPECT_TRUE(host.windows.empty());
    // The path and the system's text are looked for in the captured standard error, while the
    // message shown to the player was compared whole above and has neither.
    EXPECT_NE(sStandardError.find(modPlayerCard::CardPath(101).string()), std::string::npos) << sStandardError;
    EXPECT_NE(sStandardError.find(std::strerror(EFBIG)), std::string::npos) << sStandardError;
    // With the limit gone the card is written and shown.
    modNavigation::RunGuarded([] { modPlayerCard::ShowPlayerCard(101); });
    EXPECT_EQ(host.windows.size(), 1u);
}

TEST_F(PlayerCardPage, WritingACardAgainReplacesThePage) {
    AddQuarterback();
    // WritePlayerCard makes the page without opening a window, which the last check of this test
    // confirms.
    modPlayerCard::WritePlayerCard(101);
    modGlobals::g_oPlayers->ItemById(101)->Health = 0;
    modPlayerCard::WritePlayerCard(101);
    const std::string sPage = ReadText(modPlayerCard::CardPath(101));
    EXPECT_NE(sPage.find("<b>Status:</b></td><td class=c3><center>OK</center>"), std::string::npos);
    // Looking for the new status alone is not enough: the old injury text must be gone, which
    // shows the page was replaced and not added to.
    EXPECT_EQ(sPage.find("Q(2-4)"), std::string::npos);
    EXPECT_TRUE(host.windows.empty());
}

// --- The box score viewer ---

class PlayerCardPageBoxScore : public PlayerCardPage {
protected:
    // The base class comes first, since the helpers need its league. Then each side of game 57
    // gets one player, 101 at home with team 1 and 102 away with team 2, so both rosters can be
    // seen to be rewritten.
    void SetUp() override {
        PlayerCardPage::SetUp();
        AddQuarterback();
        AddPlayer(102, 16, 2, "Kim", "Lee");
        auto game = std::make_shared<clsSchedule>();
        game->GameId = 57;
        game->AwayId = 2;
        game->HomeId = 1;
        modGlobals::g_oWeekSchedule[3].Add(game);
        // The stream does not create folders. Without this line the page would silently not exist,
        // and ShowBoxScore would open nothing.
        std::filesystem::create_directories(modUpdateStats::BoxScoreFolder());
        std::ofstream(modUpdateStats::BoxScorePath(57)) << "<html></html>";
    }
};

TEST_F(PlayerCardPageBoxScore, ShowsThePageThenRewritesBothRostersCards) {
    // Filled from inside the window hook, so it records which cards existed at the moment of
    // showing. If the hook never ran it would stay empty and differ from the two expected values.
    std::vector<bool> cardsWhenShown;
    host.fnOnShow = [&] {
        cardsWhenShown = {std::filesystem::exists(modPlayerCard::CardPath(101)),
                          std::filesystem::exists(modPlayerCard::CardPath(102))};
    };
    modPlayerCard::ShowBoxScore(3, 57);
    ASSERT_EQ(host.windows.size(), 1u);
    // The visitors are named first, then the home team: team 2 @ team 1.
    EXPECT_EQ(host.windows[0].sCaption, "Box score - Pine & Oak @ Bayside");
    EXPECT_EQ(host.windows[0].sPath, modUpdateStats::BoxScorePath(57).string());
    EXPECT_EQ(cardsWhenShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(101)));
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(102)));
}

TEST_F(PlayerCardPageBoxScore, GameMissingFromTheWeekOpensUncaptionedAndRewritesNothing) {
    // Game 57 is in week 3's list, so week 4 does not know it. Its page file exists and is still
    // shown, but without the game there are no teams for a caption or for cards.
    modPlayerCard::ShowBoxScore(4, 57);
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0].sCaption, "Box score");
    EXPECT_FALSE(std::filesystem::exists(modPlayerCard::CardPath(101)));
}

TEST_F(PlayerCardPageBoxScore, MissingPageOpensNothing) {
    // The game stays in the schedule, so it is the missing file alone that stops the viewer,
    // before any card is written.
    std::filesystem::remove(modUpdateStats::BoxScorePath(57));
    modPlayerCard::ShowBoxScore(3, 57);
    EXPECT_TRUE(host.windows.empty());
    EXPECT_FALSE(std::filesystem::exists(modPlayerCard::CardPath(101)));
}

TEST_F(PlayerCardPageBoxScore, SecondRequestWhileTheFirstRunsIsIgnored) {
    int iNested = 0;
    host.fnOnShow = [&] {
        if (iNested++ == 0)
            modPlayerCard::ShowBoxScore(3, 57);
    };
    modPlayerCard::ShowBoxScore(3, 57);
    EXPECT_EQ(host.windows.size(), 1u);
    // The mark that blocks a second request has to be cleared when the first is done; otherwise
    // this call would open nothing.
    modPlayerCard::ShowBoxScore(3, 57);
    EXPECT_EQ(host.windows.size(), 2u);
}

// --- The e-mail page ---

class PlayerCardPageEmail : public CardLeague {
protected:
    // From is an SQL keyword and must be quoted as a column name. The answer is the id of the new
    // row, which PrintEmail takes.
    static std::int32_t AddMail(const std::string& sFrom, const std::string& sSubject, const std::string& sMessage) {
        modDatabase::g_dbStats.Execute("INSERT INTO Emails (\"From\", Subject, Message) VALUES (?, ?, ?)",
                                       {sFrom, sSubject, sMessage});
        return static_cast<std::int32_t>(modDatabase::g_dbStats.LastInsertId());
    }
};

TEST_F(PlayerCardPageEmail, ReportsKeepTheirLayoutOtherMailsBreakIntoParagraphs) {
    struct Case {
        std::string sSubject, sBody;
    };
    // The three mails have the same body, so the subject alone decides the layout. The first shows
    // that the phrase may stand inside a longer subject, the last that its case counts: "post-game
    // report" is treated as ordinary mail.
    const Case cases[] = {
        {"Week 3 Post-Game Report", "<pre><code>QB  10\r\nRB &lt;5\r\n</code></pre>"},
        {"Recruit Recommendations", "<pre><code>QB  10\r\nRB &lt;5\r\n</code></pre>"},
        {"post-game report", "QB  10<p>\nRB &lt;5<p>\n"},
    };
    for (const Case& c : cases) {
        // "<" has to come out as "&lt;" in both layouts. The line ends differ: a report keeps its
        // CR LF inside the pre block, and other mail gets "<p>" and a bare LF for each.
        const std::int32_t lId = AddMail("A & B", c.sSubject, "QB  10\r\nRB <5\r\n");
        modPlayerCard::PrintEmail(lId);
        EXPECT_EQ(ReadText(modPlayerCard::EmailPagePath()),
                  "<meta charset=utf-8>\r\nFrom: <b>A &amp; B</b>\r\n<p>\r\nSubject: <b>" + c.sSubject +
                      "</b>\r\n<p>\r\n" + c.sBody + "\r\n")
            << c.sSubject;
        EXPECT_EQ(host.windows.back().sCaption, c.sSubject);
    }
    // Every mail opens a window of its own, though they share a single page file that each one
    // overwrites. That is why the page is read inside the loop.
    EXPECT_EQ(host.windows.size(), 3u);
    EXPECT_EQ(modPlayerCard::EmailPagePath(), folders.DataFolder() / "saves" / "CardSave" / "reports" / "email.htm");
}

TEST_F(PlayerCardPageEmail, MailThatNoLongerExistsShowsNothing) {
    // No mail was added in this test, so the id has no row.
    modPlayerCard::PrintEmail(4711);
    EXPECT_TRUE(host.windows.empty());
    EXPECT_FALSE(std::filesystem::exists(modPlayerCard::EmailPagePath()));
}

} // namespace
