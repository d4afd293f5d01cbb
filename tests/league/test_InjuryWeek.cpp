/*
 * Runs the weekly healing, the mailed injury reports and the clearing of game marks on players
 * whose injuries are set by hand. The fixture opens the inbox, gives the two teams trainers of
 * different grades and puts team 1 in human hands in week 5. Tests add injured players with Hurt,
 * feed the healing a fixed list of rolls through Script, then read the player's fields or the
 * mails. The order of the rolls matters, because players draw from one shared list.
 */
#include "DevFixture.h"
#include "InjuryFixture.h"

#include "league/modInjury.h"

using namespace league_test;
using roster_test::Player;

namespace {

class InjuryRecovery : public InjuryFixture {
public:
    void SetUp() override {
        InjuryFixture::SetUp();
        OpenInbox();
        Home().Trainer = 100000; // grade 1: a week off on a roll above 10
        Away().Trainer = 0;      // grade 5: above 30
        // The human number comes first and the team second, so this gives team 1 the human number
        // 1.
        modGlobals::g_oConfig->SetTeamHuman(1, 1);
        modGlobals::g_oConfig->iWeek = 5;
    }
    // Position 13 is the one the mails print as CB. Health is set to 3 so that a test can see
    // whether healing clears it.
    static clsPlayer& Hurt(std::int32_t lId, std::int16_t iTeam, std::int16_t iStatus, double dWeeks) {
        clsPlayer& p = roster_test::AddPlayer(lId, iTeam, 13);
        p.InjuryReport = iStatus;
        p.TimeInjured = dWeeks;
        p.Health = 3;
        return p;
    }
};

} // namespace

TEST_F(InjuryRecovery, TrainerRollsAndStatusSteps) {
    struct Case {
        const char* what;
        std::int16_t iStatus;
        double dWeeks;
        std::vector<double> rolls;
        std::int16_t iWantStatus;
        double dWantWeeks;
    };
    // The step roll is judged on the weeks left after the trainer's roll. With 3.5 weeks, 11 beats
    // 10 and leaves 2.5, and 46 then beats 45, so status 4 becomes 3. A player who is healed,
    // probable or finished for good draws no step roll.
    const Case cases[] = {
        {"healed on 11", 3, 1, {Roll(11)}, 0, 0},
        {"no week on 10, a step on 31", 3, 1, {Roll(10), Roll(31)}, 2, 1},
        {"no week on 10, no step on 30", 3, 1, {Roll(10), Roll(30)}, 3, 1},
        {"2 to 3 weeks left: a step above 45", 4, 3.5, {Roll(11), Roll(46)}, 3, 2.5},
        {"5 to 8 weeks left: above 80", 4, 8, {Roll(50), Roll(81)}, 3, 7},
        {"8 weeks left after the week: no step roll", 4, 9, {Roll(50)}, 4, 8},
        {"probable stays probable", 1, 3, {Roll(50)}, 1, 2},
        {"career over untouched", 7, 1000, {}, 7, 1000},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once, so each case takes that league down and builds
        // a new one; player 11 can then be added again.
        TearDown();
        SetUp();
        clsPlayer& p = Hurt(11, 1, c.iStatus, c.dWeeks);
        Script draws(c.rolls, 0);
        modInjury::RecoverInjuries();
        // The count of rolls used proves that no roll was skipped and no extra one drawn.
        EXPECT_EQ(draws.Used(), c.rolls.size()) << c.what;
        EXPECT_EQ(p.InjuryReport, c.iWantStatus) << c.what;
        EXPECT_EQ(p.TimeInjured, c.dWantWeeks) << c.what;
        EXPECT_EQ(p.Health, c.iWantStatus == 0 ? 0 : 3) << c.what;
    }
}

TEST_F(InjuryRecovery, RecoveryReportOnlyForHumanTeamsWithPlayersBack) {
    clsPlayer& back = Hurt(11, 1, 2, 1);
    Hurt(12, 1, 4, 6);
    clsPlayer& cpu = Hurt(21, 2, 1, 1);
    // A game's leftovers on a healthy player go.
    clsPlayer& knocked = roster_test::AddPlayer(13, 1, 5);
    knocked.TimeInjured = 0.9;
    knocked.Health = 2;
    const std::string sBackInjury = back.GetInjuryType();
    // Player 11 heals on the first 50. Player 12 goes from 6 weeks to 5 on the second and stays at
    // his status on the 1. Player 21 needs more than 30 under the weaker trainer and heals on 31.
    // The knocked player draws nothing.
    Script draws({Roll(50), Roll(50), Roll(1), Roll(31)}, 0);
    modInjury::RecoverInjuries();
    EXPECT_EQ(cpu.InjuryReport, 0);
    EXPECT_EQ(knocked.Health, 0);
    EXPECT_EQ(knocked.TimeInjured, 0);
    const auto mails = Inbox();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].sFrom, "Training staff");
    EXPECT_EQ(mails[0].sSubject, "Team Recovery Report");
    EXPECT_EQ(mails[0].iTeam, 1);
    EXPECT_EQ(mails[0].iImportance, 1);
    EXPECT_EQ(mails[0].sMessage, "Team Recovery Report \r\n\r\nCB " + back.GetFullName() +
                                     " has fully recovered from the injury to his " + sBackInjury + ".\r\n");

    // Nobody back: no mail.
    Hurt(14, 1, 4, 6);
    // Player 12 drops from 5 weeks to 4 and player 14 stays at 6, so nobody reaches zero.
    Script again({Roll(50), Roll(1), Roll(1), Roll(1)}, 0);
    modInjury::RecoverInjuries();
    EXPECT_EQ(Inbox().size(), 1u);
}

TEST_F(InjuryRecovery, WeeklyReportsByStatus) {
    struct Case { std::int16_t iStatus; double dWeeks; std::int16_t iYear; const char* sMiddle; };
    const Case cases[] = {
        {1, 2, 2, " is recovering from an injury to his "},
        {1, 3, 2, " is currently battling an injury to his "},
        {2, 3, 2, " is trying to play through an injury to his "},
        {2, 4, 2, " is struggling with an injury to his "},
        {3, 3, 2, " is saddled with an injury to his "},
        {3, 4, 2, " is really hampered by an injury to his "},
        {4, 4, 2, " will not be playing this week because of his "},
        {4, 5, 2, " is out for atleast a month with his "},
        {4, 8, 2, " is out a couple months with his "},
        {5, 20, 4, " seriously injured his "},
        {6, 100, 4, " suffered a very serious injury to his "},
    };
    Home().SetGame(5, 77);
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The report goes only to a team with a game this week, so each rebuilt league needs its
        // game set again.
        Home().SetGame(5, 77);
        clsPlayer& p = Hurt(11, 1, c.iStatus, c.dWeeks);
        // Statuses 5 and 6 use seniors, since their sentence opens with "As you know" for younger
        // players and would not match the expected start.
        p.iYear = c.iYear;
        modInjury::SendInjuryReports();
        const auto mails = Inbox();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].sSubject, "Weekly injury report");
        const std::string sStart = "Weekly injury report\r\n\r\nCB " + p.GetFullName() + c.sMiddle + p.GetInjuryType() + ". ";
        EXPECT_EQ(mails[0].sMessage.substr(0, sStart.size()), sStart) << c.iStatus << "/" << c.dWeeks;
        EXPECT_EQ(mails[0].sMessage.substr(mails[0].sMessage.size() - 4), "\r\n\r\n");
    }
    // The long sentences whole, "As you know" first for those who are not seniors.
    TearDown();
    SetUp();
    Home().SetGame(5, 77);
    clsPlayer& junior = Hurt(11, 1, 5, 20);
    junior.iYear = 3;
    clsPlayer& gone = Hurt(12, 1, 7, 1000);
    gone.pos = 1;
    modInjury::SendInjuryReports();
    // One injury text serves for both players, because Hurt sets no injury type on either.
    const std::string I = junior.GetInjuryType();
    EXPECT_EQ(Inbox().at(0).sMessage,
              "Weekly injury report\r\n\r\n"
              "As you know, QB " + gone.GetFullName() + " had his college career ended by an  unfortunate injury to his " +
                  I + ". You never want to see something like this happen to a college athlete. It's a real shame and "
                      "we will always wonder what could have been.\r\n\r\n"
                      "As you know, CB " + junior.GetFullName() + " suffered a very serious injury to his " + I +
                  ". He faces a tough road and we will try to get him back to 100% by next spring.\r\n\r\n");
}

TEST_F(InjuryRecovery, WhoGetsAWeeklyReport) {
    Home().SetGame(5, 77);
    // Only a team whose human number is 1 hears: a team held under another
    // number plays too and hears nothing, nor does the bye team.
    modGlobals::g_oConfig->SetTeamHuman(2, 2);
    Away().SetGame(5, 77);
    roster_test::AddTeam(3);
    // Team 3 also has human number 1 but no game in week 5, so it is the bye team here.
    modGlobals::g_oConfig->SetTeamHuman(1, 3);
    modInjury::SendInjuryReports();
    auto mails = Inbox();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].sMessage, "Weekly injury report\r\n\r\nNo players are injured this week.");
    EXPECT_EQ(mails[0].iTeam, 1);
    modGlobals::g_oConfig->iWeek = 22;
    modInjury::SendInjuryReports();
    EXPECT_EQ(Inbox().size(), 1u);
}

TEST_F(InjuryRecovery, GameMarksClearByMode) {
    struct Case { std::int16_t iMode; double dBefore, dAfter; std::int16_t iHealth; };
    // Mode 1 clears a mark of 4 only, mode 2 also clears 5 and turns 10 into 5, and mode 3 clears
    // 10. The last two cases have Health 2, and there the time stays as it was.
    const Case cases[] = {
        {1, 4, 0, 0}, {1, 5, 5, 0}, {1, 10, 10, 0},
        {2, 4, 0, 0}, {2, 5, 0, 0}, {2, 10, 5, 0},
        {3, 10, 0, 0}, {3, 0.9, 0.9, 2}, {2, 10, 10, 2},
    };
    for (const Case& c : cases) {
        clsPlayer& p = roster_test::AddPlayer(11, 1, 13);
        p.TimeInjured = c.dBefore;
        p.Health = c.iHealth;
        modInjury::ResetTimeInjured(c.iMode, Home());
        EXPECT_EQ(p.TimeInjured, c.dAfter) << c.iMode << " " << c.dBefore;
        // The next case adds player 11 again, so he has to leave both the team's roster and the
        // league's player list.
        Home().RosterPlayer()->Delete("11");
        modGlobals::g_oPlayers->Delete("11");
    }
}
