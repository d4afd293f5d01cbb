/*
 * Plays action mails through the inbox from end to end: a mail is filed in the stats database,
 * selected by opening the inbox and answered with TakeAction, and the effects are read back from
 * teams, coaches, lists and the Emails table. A scripted host stands in for the user, so expected
 * messages and queued answers must be set up before the action runs. Each test gets a fresh small
 * league from the fixture, which also counts team resets through a handler. The last test has the
 * disk refuse writes, to show what a half-finished answer leaves behind.
 */
#include "common/clsInboxModel.h"
#include "common/modEmails.h"
#include "common/modTeamSummary.h"
#include "core/clsCoach.h"
#include "core/clsTeam.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kOld = "This email is old and no longer valid.";

// The small league in the first offseason week; the user coaches team 1.
class EmailActions : public ::testing::Test {
protected:
    void SetUp() override {
        m_league = std::make_unique<testing_support::TestLeague>(testing_support::eLeague::Small);
        m_host = std::make_unique<testing_support::ScriptedHost>();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Offseason");
        cfg.iWeek = 1;
        // Clears the league's own mails, so the inbox holds just what a test files or causes.
        modDatabase::g_dbStats.Execute("DELETE FROM Emails");
        modTeamSummary::SetHandlers({.fnResetTeam = [this] { ++iResets; }});
    }
    // The handler captures this fixture, so it must be replaced before the object goes, or a later
    // reset would call into a dead one. Host and league are then released in the reverse order of
    // their creation.
    void TearDown() override {
        modTeamSummary::SetHandlers({});
        m_host.reset();
        m_league.reset();
    }
    testing_support::ScriptedHost& Host() { return *m_host; }
    static clsTeam& Team(std::int16_t i) { return *modGlobals::g_oTeams->ItemById(i); }
    static clsCoach& Coach(std::int32_t l) { return *modGlobals::g_oCoaches->ItemById(l); }

    // Files an action mail to the user's team and selects it in the inbox.
    void Select(std::int16_t iAction, std::int32_t lPlayer, std::int16_t iWeek = 1) {
        modEmails::AddEmail("AD", "Action", "Text", iWeek, "Offseason", 3, 1, 1, lPlayer, iAction);
        // Read straight after the insert, since another insert would replace the id.
        lMail = static_cast<std::int32_t>(modDatabase::g_dbStats.LastInsertId());
        inbox.Open();
        // Opening must land on the newest mail even while older ones are still filed. A failed
        // ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(inbox.lSelectedEmail, lMail);
    }
    static bool MailExists(std::int32_t lId) {
        return modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails WHERE Id = ?", {lId}).AsLong() == 1;
    }
    // A coordinator no other coach of the league can match.
    static void Star(clsCoach& c) {
        c.DevQB = c.DevRB = c.DevWR = c.DevOL = 100;
        c.OffGameplan = 300;
        c.DefGameplan = 0;
        c.Motivation = 300;
    }

    clsInboxModel inbox;
    std::int32_t lMail = 0;
    int iResets = 0;

private:
    std::unique_ptr<testing_support::TestLeague> m_league;
    std::unique_ptr<testing_support::ScriptedHost> m_host;
};

TEST_F(EmailActions, EachCodeInItsWeeks) {
    struct Case {
        std::int16_t iAction;
        // What the number refers to depends on the action: a recruit for 10 and 15, a team for 5
        // and 20.
        std::int32_t lPlayer;
        const char* sStage;
        std::int16_t iWeek;
        const char* sOpens;
    };
    // An empty sOpens stands for an action that does nothing and says nothing: a job offer outside
    // the first offseason week, codes 10 and 20 with no number to work on, and the unknown code
    // 99. The mail stays in every case.
    const Case cases[] = {
        {1, 0, "Season", 3, "Status"},
        {2, 0, "Season", 16, "Awards"},
        {3, 0, "Season", 4, ""},
        {3, 0, "Season", 6, "AcademicProbation"},
        {3, 0, "Offseason", 12, "AcademicProbation"}, // the stage is not looked at
        {5, 5, "Offseason", 2, ""},
        {5, 5, "Season", 1, ""},
        {10, 0, "Offseason", 1, ""},
        {20, 0, "Offseason", 1, ""},
        {99, 5, "Offseason", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iAction << " " << c.sStage << " " << c.iWeek);
        modGlobals::g_oConfig->SetStage(c.sStage);
        modGlobals::g_oConfig->iWeek = c.iWeek;
        Select(c.iAction, c.lPlayer, c.iWeek);
        EXPECT_EQ(inbox.TakeAction(), c.sOpens);
        EXPECT_TRUE(MailExists(lMail));
    }
    // The scripted host fails the test on any message or question.
    EXPECT_TRUE(Host().Messages().empty());
    EXPECT_TRUE(Host().Questions().empty());
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 1);
}

TEST_F(EmailActions, TheWatchListKeepsARecruitOnce) {
    Select(10, 90123);
    Host().ExpectMessage("He has been added to your WatchList");
    Host().ExpectMessage("He has been added to your WatchList");
    inbox.TakeAction();
    // The second press repeats the message, but the list still holds one entry for the recruit.
    inbox.TakeAction();
    const auto& watch = modGlobals::g_aoWatchList[1];
    EXPECT_EQ(watch.Count(), 1);
    EXPECT_TRUE(watch.Exists(90123));
}

TEST_F(EmailActions, OfficialVisits) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 5;
    // Last week's mail.
    Select(15, 501, 4);
    Host().ExpectMessage(kOld);
    inbox.TakeAction();
    EXPECT_FALSE(Team(1).Item("501"));

    // This week's: a recruit without a decision of the team gets one.
    Select(15, 501, 5);
    Host().ExpectMessage("You have successfully setup this week's visit.");
    inbox.TakeAction();
    // An ASSERT, because the lines below dereference the entry. iVisit stores the week of the
    // visit, here 5, and iOffer stays 0: a visit is not an offer.
    ASSERT_TRUE(Team(1).Item("501"));
    EXPECT_EQ(Team(1).Item("501")->iVisit, 5);
    EXPECT_EQ(Team(1).Item("501")->iOffer, 0);
    Host().ExpectMessage("You have already setup a visit with this player.");
    inbox.TakeAction();

    // A booked candidate of the week comes first, before the week test.
    auto pCandidate = std::make_shared<clsWatch>();
    pCandidate->Id = 501;
    modGlobals::g_aoVisitList[1].Add(pCandidate);
    Select(15, 502, 4);
    Host().ExpectMessage("You have already chosen your visit for this week.");
    inbox.TakeAction();
    EXPECT_FALSE(Team(1).Item("502"));
}

TEST_F(EmailActions, AcceptingAJobGivesTheOldTeamTheBestAssistant) {
    // The three ids are read before the action, because taking the job changes who holds these
    // posts.
    const std::int32_t lUser = Team(1).HeadCoach;
    const std::int32_t lOfferHead = Team(5).HeadCoach;
    const std::int32_t lStar = Team(3).OffCoord;
    ASSERT_NE(lStar, 0);
    Star(Coach(lStar));
    Select(5, 5);
    Host().QueueAnswer(1);
    EXPECT_EQ(inbox.TakeAction(), "");
    ASSERT_EQ(Host().Questions().size(), 1u);
    EXPECT_EQ(Host().Questions()[0], "Would you like to leave " + Team(1).GetTeamName() +
                                         " for a head coaching job at " + Team(5).GetTeamName() + "?");

    auto& cfg = *modGlobals::g_oConfig;
    EXPECT_EQ(cfg.iTeamSelected, 5);
    EXPECT_EQ(cfg.lCoachId, lUser);
    EXPECT_EQ(Team(5).HeadCoach, lUser);
    EXPECT_EQ(Coach(lOfferHead).Team, 0) << "the offering team's head coach steps down";
    EXPECT_EQ(Team(1).HeadCoach, lStar);
    EXPECT_EQ(Team(1).iStrikes, 0);
    EXPECT_EQ(Team(3).OffCoord, 0) << "his old post is emptied";
    // Job 4 is that of a head coach, so the former coordinator changes his job as well as his
    // team.
    EXPECT_EQ(Coach(lStar).iJob, 4);
    EXPECT_EQ(Coach(lStar).Team, 1);
    // The salary is held by its range and step, not by one value: 1025000 would pass, 1010000
    // would fail on the remainder.
    EXPECT_GE(Coach(lStar).Salary, 1000000);
    EXPECT_LE(Coach(lStar).Salary, 2100000);
    EXPECT_EQ(Coach(lStar).Salary % 25000, 0);
    EXPECT_FALSE(MailExists(lMail)) << "the accepted offer is gone";
    EXPECT_EQ(iResets, 1);
    const auto news = modDatabase::g_dbStats.QueryRow("SELECT * FROM Emails WHERE Subject = 'New head coach'");
    ASSERT_TRUE(news);
    EXPECT_EQ((*news)["Message"].AsText(), "The " + Team(1).GetTeamName() + " " + Team(1).GetNickname() +
                                               " have a new head coach in " + Coach(lStar).GetFullName() +
                                               ". He was an assistant for " + Team(3).GetTeamName() +
                                               " last season.");
    EXPECT_EQ((*news)["From"].AsText(), "League");
    EXPECT_EQ((*news)["TeamId"].AsLong(), 0);
    EXPECT_EQ((*news)["Category"].AsLong(), 3);
    EXPECT_EQ((*news)["Stage"].AsText(), "OS");
}

TEST_F(EmailActions, TheOfferingTeamsFormerHeadCoachCanTakeTheOldPost) {
    const std::int32_t lOfferHead = Team(5).HeadCoach;
    // He loses his post when the user takes over team 5, and only then can he be found for team 1.
    // The vacancy at the offering team must therefore be made before the old team looks for its
    // new coach.
    Star(Coach(lOfferHead));
    Select(5, 5);
    Host().QueueAnswer(1);
    inbox.TakeAction();
    EXPECT_EQ(Team(1).HeadCoach, lOfferHead);
    EXPECT_EQ(Coach(lOfferHead).Team, 1);
    const auto news = modDatabase::g_dbStats.QueryValue("SELECT Message FROM Emails WHERE Subject = 'New head coach'");
    EXPECT_TRUE(news.AsText().ends_with(". He was an not employed last season.")) << news.AsText();
}

TEST_F(EmailActions, ADeclinedOfferChangesNothing) {
    Select(5, 5);
    Host().QueueAnswer(0);
    inbox.TakeAction();
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 1);
    // Unlike an accepted offer, a declined one keeps its mail, so the user can still take it.
    EXPECT_TRUE(MailExists(lMail));
}

TEST_F(EmailActions, AnOfferFromTheUsersOwnTeamIsRefusedBeforeAnythingMoves) {
    // He took the job at team 5 another way; the old offer from 5 is still there.
    const std::int32_t lUser = Team(1).HeadCoach;
    modGlobals::g_oConfig->lCoachId = lUser;
    Select(5, 1); // as if team 1 were the offering school
    Host().ExpectMessage(kOld);
    inbox.TakeAction();
    EXPECT_TRUE(Host().Questions().empty());
    EXPECT_EQ(Team(1).HeadCoach, lUser);
    // Taking an offer makes the offering team's head coach step down. With team 1 on both sides
    // that would be the user himself, so the refusal has to come before the question and before
    // any change.
    EXPECT_EQ(Coach(lUser).iJob, 4) << "his own coach is not demoted";
    EXPECT_EQ(Coach(lUser).Team, 1);
    EXPECT_TRUE(MailExists(lMail));

    // An offering school that is no longer in the league.
    Select(5, 999);
    Host().ExpectMessage(kOld);
    inbox.TakeAction();
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 1);
}

TEST_F(EmailActions, AConferenceSwitchIsAcceptedOnce) {
    // The independents (conference 12) a level above conference 1.
    auto& db = modDatabase::g_dbStats;
    // A lower Prestige number means a higher level, so conference 12 with 1 stands above
    // conference 1 with 2.
    db.Execute("UPDATE Conference SET Prestige = 2 WHERE Id = 1");
    db.Execute("UPDATE Conference SET Prestige = 1 WHERE Id = 12");
    db.Execute("UPDATE Conference SET Prestige = 0 WHERE Id NOT IN (1, 12)");
    // Copies taken before the swap, as the checks need the conferences both teams had at the
    // start.
    const auto iConf1 = Team(1).iConference, iConf9 = Team(9).iConference;
    Select(20, 9);
    Host().ExpectMessage("You have switched conferences.");
    inbox.TakeAction();
    EXPECT_EQ(Team(1).iConference, iConf9);
    EXPECT_EQ(Team(9).iConference, iConf1);
    EXPECT_FALSE(MailExists(lMail)) << "answered: a second press would swap back";

    // The same question again (a copy kept elsewhere): no swap back, no success claimed.
    Select(20, 9);
    // Team 1 is now in the higher conference, so the offer no longer holds and gets the same
    // answer as an outdated mail. As nothing was done, this mail is kept.
    Host().ExpectMessage(kOld);
    inbox.TakeAction();
    EXPECT_EQ(Team(1).iConference, iConf9);
    EXPECT_TRUE(MailExists(lMail));
}

// The disk refuses the writes of an answer that has begun to move the league
// (the news of the new head coach, the teams' new conferences): the answer
// breaks off there, the mail still offers it, and the league is not whole.
TEST_F(EmailActions, AnAnswerTheDiskBreaksOffLeavesTheLeagueNotWhole) {
    auto& db = modDatabase::g_dbStats;
    db.Execute("UPDATE Conference SET Prestige = 2 WHERE Id = 1");
    db.Execute("UPDATE Conference SET Prestige = 1 WHERE Id = 12");
    db.Execute("UPDATE Conference SET Prestige = 0 WHERE Id NOT IN (1, 12)");
    struct Case {
        const char* sName;
        std::int16_t iAction;
        std::int32_t lPlayer;
    };
    // The conference switch has to run first: the job offer moves the user to team 5, while Select
    // files its mails for team 1.
    for (const Case& c : {Case{"a conference switch taken", 20, 9}, Case{"a job offer taken", 5, 5}}) {
        SCOPED_TRACE(c.sName);
        // Set anew for each case, so the broken state found below comes from this answer and not
        // from the one before.
        modGlobals::MarkLeagueWhole();
        Select(c.iAction, c.lPlayer);
        if (c.iAction == 5)
            Host().QueueAnswer(1);
        testing_support::RefusingDisk disk;
        // Starts only after Select, whose own insert has to get through.
        disk.RefuseFromNow();
        EXPECT_THROW(inbox.TakeAction(), platform::DatabaseError);
        disk.Lift();
        EXPECT_FALSE(modGlobals::LeagueIsWhole());
        EXPECT_TRUE(MailExists(lMail));
    }
    // The move in memory is not taken back when the later write fails, which is why the league
    // counts as not whole.
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 5) << "the user moved before the news was refused";
    // The mark is global, so it is put back for the tests that follow.
    modGlobals::MarkLeagueWhole();
}

} // namespace
