// The new year's head-coaching changes and the user's coach changing teams,
// on the hand-made league of CarouselFixture.h.
#include "league/CarouselFixture.h"

#include <optional>

namespace {

using modGlobals::g_aReportCards;

class CarouselCoachChanges : public carousel_test::CarouselFixture {
protected:
    void Reset() {
        TearDown();
        SetUp();
    }
    static void Age(std::int32_t lCoach, int iAge) { Coach(lCoach).iBirthYear = static_cast<std::int16_t>(2020 - iAge); }
    static bool Exists(std::int32_t lCoach) { return modGlobals::g_oCoaches->Exists(lCoach); }
    // Every team holds four coaches who exist and work for it.
    static void ExpectFullStaffs() {
        for (int t = 1; t <= kTeams; ++t) {
            const clsTeam& team = Team(t);
            for (std::int32_t lId : {team.OffCoord, team.DefCoord, team.STCoach, team.HeadCoach}) {
                ASSERT_TRUE(Exists(lId)) << "team " << t;
                EXPECT_EQ(Coach(lId).Team, t);
            }
        }
    }
};

// ---------------------------------------------------------------- retirements

TEST_F(CarouselCoachChanges, RetirementsByAgeAndJob) {
    struct Case {
        const char* sName;
        std::int32_t lCoach;
        int iAge;
        bool bMultiplayer;
        std::optional<int> roll;
        bool bRetires;
    };
    const Case cases[] = {
        {"a coordinator of 68, roll 41", 201, 68, false, 41, true},
        {"a coordinator of 68, roll 40", 201, 68, false, 40, false},
        {"a coordinator of 69", 203, 69, false, {}, true},
        {"a coordinator of 60", 203, 60, false, {}, false},
        {"a computer head coach of 75, roll 21", 204, 75, false, 21, true},
        {"a computer head coach of 75, roll 20", 204, 75, false, 20, false},
        {"a computer head coach of 70, roll 51", 204, 70, false, 51, true},
        {"a computer head coach of 76", 204, 76, false, {}, true},
        {"the user's head coach of 90", 104, 90, false, {}, false},
        {"a head coach of 80 in a multiplayer league", 204, 80, true, {}, false},
        {"a coordinator of 69 in a multiplayer league", 201, 69, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Reset();
        modGlobals::g_oConfig->iMultiplayer = c.bMultiplayer ? 77 : 0;
        Age(c.lCoach, c.iAge);
        draws.Script(c.roll ? std::vector<double>{carousel_test::Draw(*c.roll)} : std::vector<double>{});
        modOffseason::RetireAndFireCoaches();
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(Exists(c.lCoach), !c.bRetires);
        ExpectFullStaffs();
        const auto inbox = Inbox();
        if (!c.bRetires) {
            EXPECT_TRUE(inbox.empty());
            continue;
        }
        ASSERT_FALSE(inbox.empty());
        EXPECT_EQ(inbox[0].sFrom, "AD Bob Coach");
        EXPECT_EQ(inbox[0].sSubject, "Retirement Announcement");
        EXPECT_EQ(inbox[0].iTeam, 2);
        EXPECT_EQ(inbox[0].iCategory, 3);
    }
}

// A year on a staff adds one to a coach's experience, up to the most its
// field holds: the editor can give a coach that much, and it wrapped round to
// the most negative number.
TEST_F(CarouselCoachChanges, AYearOnAStaffAddsToExperienceUpToItsField) {
    for (const auto& [iBefore, iAfter] : {std::pair<std::int16_t, std::int16_t>{0, 1}, {32766, 32767}, {32767, 32767}}) {
        SCOPED_TRACE(iBefore);
        Reset();
        Coach(104).iExperience = iBefore; // the user's head coach, who stays
        modOffseason::RetireAndFireCoaches();
        EXPECT_EQ(Coach(104).iExperience, iAfter);
    }
}

TEST_F(CarouselCoachChanges, ARetiringCoordinatorIsReplacedAtOnceAndAHeadCoachByPromotion) {
    Age(101, 70); // the user's offensive coordinator
    Age(304, 80); // a computer head coach
    // The league's best coordinator, above the new pool coach's ratings too.
    Coach(501).OffGameplan = 90;
    Coach(501).Motivation = 90;
    // Every draw reads its lowest value: coach 304's successor in the pool is a
    // defensive coordinator (a roll of 1 is not above 50) and salaries are the least.
    modOffseason::RetireAndFireCoaches();
    // The user's new coordinator is made before any hiring, for the same team.
    EXPECT_EQ(Team(1).OffCoord, 5001);
    EXPECT_EQ(Coach(5001).iJob, 1);
    // The pool's new coach is 5002; team 3 promoted the best coordinator.
    EXPECT_EQ(Coach(5002).Team, 0);
    EXPECT_EQ(Coach(5002).iJob, 2); // rolled 1: not above 50
    EXPECT_EQ(Team(3).HeadCoach, 501);
    EXPECT_EQ(Coach(501).iJob, 4);
    EXPECT_EQ(Coach(501).Team, 3);
    EXPECT_EQ(Coach(501).Salary, 1000000);
    EXPECT_EQ(Team(3).iStrikes, 0);
    ExpectFullStaffs();
    const auto inbox = Inbox();
    ASSERT_EQ(inbox.size(), 4u);
    EXPECT_EQ(inbox[0].sSubject, "Retirement Announcement");
    EXPECT_EQ(inbox[0].sMessage, "Off Coordinator Bob Coach has announced his retirement.");
    EXPECT_EQ(inbox[0].sStage, "OS");
    EXPECT_EQ(inbox[1].sFrom, "Off Coordinator Bob Coach");
    EXPECT_EQ(inbox[1].iCategory, 1);
    EXPECT_EQ(inbox[1].sMessage,
              "I have decided to step away from the game and announce my retirement, effective immediately. I "
              "appreciate your understanding and wish you the best for this season. I have setup an interim "
              "replacement with one of our better positional coaches.");
    EXPECT_EQ(inbox[2].sMessage, "Head Coach Bob Coach has announced his retirement.");
    EXPECT_EQ(inbox[2].iTeam, 3);
    EXPECT_EQ(inbox[3].sFrom, "League");
    EXPECT_EQ(inbox[3].sSubject, "New head coach");
    EXPECT_EQ(inbox[3].sMessage,
              "The Team3 Owls have a new head coach in Bob Coach. He was an assistant for Team5 last season.");
    EXPECT_EQ(inbox[3].iTeam, 0);
}

// ---------------------------------------------------------------- firings

// Every draw of the pass is scripted, and one more fails the test: a roll taken
// where the rule takes none, or none where it takes one, shows.
TEST_F(CarouselCoachChanges, FiringsByStrikesScoreAndRoll) {
    struct Case {
        const char* sName;
        std::int16_t iStrikes, iOverall;
        std::optional<int> roll;
        bool bFired;
    };
    const Case cases[] = {
        {"four strikes", 4, 90, {}, true},
        {"four strikes, score 49", 4, 49, {}, true},
        {"five strikes: the fourth alone fires", 5, 0, {}, false},
        {"three strikes, score 49, roll 71", 3, 49, 71, true},
        {"three strikes, score 49, roll 70", 3, 49, 70, false},
        {"three strikes, score 0, roll 100", 3, 0, 100, true},
        {"three strikes, score 0, roll 1", 3, 0, 1, false},
        {"three strikes, score 50", 3, 50, {}, false},
        {"three strikes, score 100", 3, 100, {}, false},
        {"two strikes, score 0", 2, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Reset();
        Team(2).iStrikes = c.iStrikes;
        g_aReportCards[2].iOverall = c.iOverall;
        Coach(204).OffGameplan = 60;
        Coach(204).DefGameplan = 50;
        // The best coordinator is one without a job, so no staff is left short.
        AddCoach(4900, 2, 0).DefGameplan = 90;
        std::vector<double> script;
        if (c.roll)
            script.push_back(carousel_test::Draw(*c.roll));
        if (c.bFired) // his salary as a coordinator, then the new head coach's
            script.insert(script.end(), {carousel_test::kLowest, carousel_test::kLowest});
        draws.ScriptOnly(script);
        modOffseason::RetireAndFireCoaches();
        EXPECT_EQ(draws.Remaining(), 0u);
        if (!c.bFired) {
            EXPECT_EQ(Team(2).HeadCoach, 204);
            EXPECT_EQ(Team(2).iStrikes, c.iStrikes);
            continue;
        }
        // He is a coordinator without a job, never rehired by the team that let him go.
        EXPECT_EQ(Coach(204).Team, 0);
        EXPECT_EQ(Coach(204).iJob, 1);
        EXPECT_EQ(Coach(204).Salary, 450000);
        EXPECT_EQ(Team(2).HeadCoach, 4900);
        EXPECT_EQ(Coach(4900).Salary, 1000000);
        EXPECT_EQ(Team(2).iStrikes, 0);
        const auto inbox = Inbox();
        ASSERT_GE(inbox.size(), 1u);
        EXPECT_EQ(inbox[0].sSubject, "Coaching vacancy");
        EXPECT_EQ(inbox[0].sMessage, "Head Coach Bob Coach has been fired from the Team2 Owls.");
        EXPECT_EQ(inbox[0].iTeam, 0);
        ExpectFullStaffs();
    }
}

TEST_F(CarouselCoachChanges, TheUsersJobDependsOnTheOptionAndHeIsWarnedFirst) {
    struct Case {
        const char* sName;
        std::int16_t iFireOK, iStrikes;
        std::vector<std::string> subjects;
    };
    const Case cases[] = {
        {"protected, four strikes", 0, 4, {}},
        {"protected, three strikes", 0, 3, {}},
        {"three strikes: the warning", 1, 3, {"Losing patience"}},
        {"four strikes: fired", 1, 4, {"You've Been Fired!", "New head coach"}},
        {"five strikes, built while protected: neither fired nor warned", 1, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Reset();
        modGlobals::g_oOptions->iFireOK = c.iFireOK;
        Team(1).iStrikes = c.iStrikes;
        g_aReportCards[1].iOverall = 80;
        Coach(802).DefGameplan = 90; // team 8's defensive coordinator leads the candidates
        modOffseason::RetireAndFireCoaches();
        EXPECT_EQ(Subjects(), c.subjects);
        const bool bFired = c.subjects.size() == 2;
        EXPECT_EQ(modOffseason::g_iUserFired, bFired ? 1 : 0);
        if (!bFired) {
            EXPECT_EQ(Team(1).HeadCoach, 104);
            continue;
        }
        EXPECT_EQ(modOffseason::g_lFiredCoachId, 104);
        EXPECT_EQ(modGlobals::g_oConfig->lCoachId, 104);
        EXPECT_EQ(Coach(104).Team, 0);
        EXPECT_EQ(Coach(104).iJob, 4);
        EXPECT_EQ(Team(1).HeadCoach, 802); // the user's team hires like any other
        const auto inbox = Inbox();
        EXPECT_EQ(inbox[0].iImportance, 1);
        EXPECT_EQ(inbox[0].sMessage,
                  "I think it's time the team went as different direction. I feel that I have been fair with my "
                  "expectations and you have not met them. Therefore, you are no longer our head coach.");
    }
}

TEST_F(CarouselCoachChanges, InAMultiplayerLeagueNobodyIsFiredOrHired) {
    modGlobals::g_oConfig->iMultiplayer = 77;
    Team(2).iStrikes = 4;
    Team(3).HeadCoach = 0; // waits for the staff check
    modOffseason::g_iUserFired = 1;
    modOffseason::RetireAndFireCoaches();
    EXPECT_EQ(modOffseason::g_iUserFired, 0);
    EXPECT_EQ(Team(2).HeadCoach, 204);
    EXPECT_EQ(Team(3).HeadCoach, 5001); // a new head coach, no promotion
    EXPECT_TRUE(Inbox().empty());
}

TEST_F(CarouselCoachChanges, PromotionsNewsAndTheStaffCheck) {
    // Team 3's post is open: the best candidate has no team; then team 4's
    // goes to the user's own offensive coordinator.
    Team(3).HeadCoach = 0;
    Team(4).HeadCoach = 0;
    Free(2000, 2, 90, 500000, 0).DefGameplan = 100;
    Coach(101).OffGameplan = 90;
    // A post naming nobody, and a head coach who thinks he works elsewhere.
    Team(7).DefCoord = 9999;
    Team(7).iDefense = 5;
    Coach(804).Team = 2;
    modOffseason::RetireAndFireCoaches();
    EXPECT_EQ(Team(3).HeadCoach, 2000);
    EXPECT_EQ(Team(4).HeadCoach, 101);
    EXPECT_EQ(Coach(Team(1).OffCoord).iJob, 1); // refilled by the staff check
    EXPECT_NE(Team(1).OffCoord, 101);
    EXPECT_EQ(Coach(Team(7).DefCoord).PrefDefense, 5);
    EXPECT_EQ(Coach(804).Team, 8);
    // The heads left without posts: 304 and 404 stay in the league without a team.
    ExpectFullStaffs();
    const auto inbox = Inbox();
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0].sMessage, "The Team3 Owls have a new head coach in Bob Coach. He was not employed last season.");
    EXPECT_EQ(inbox[1].sFrom, "Assistant Coach Bob Coach");
    EXPECT_EQ(inbox[1].sSubject, "Leaving for a head coach opportunity");
    EXPECT_EQ(inbox[1].sMessage,
              "I have been offered the head coaching position for the Team4 Owls. I am going to accept it and want "
              "to thank you for your guidance and support.");
    EXPECT_EQ(inbox[1].iTeam, 1);
    EXPECT_EQ(inbox[1].sStage, "OS");
}

// The coaching carousel leaves the market's counts alone: a coordinator signed
// last offseason still closes his job, and a free coach's count still weighs
// against week 1's limit until that week recounts it.
TEST_F(CarouselCoachChanges, LastYearsBidCountsCarryIntoTheNewYear) {
    Coach(201).iBids = -1;
    Coach(201).iTopTeam = 2;
    Free(2000, 1, 150, 500000, 400000).iBids = 3;
    modOffseason::RetireAndFireCoaches();
    EXPECT_EQ(Coach(201).iBids, -1);
    EXPECT_EQ(Coach(201).iTopTeam, 2);
    EXPECT_EQ(Coach(2000).iBids, 3);
}

// ---------------------------------------------------------------- the user's coach

TEST_F(CarouselCoachChanges, AFiredUserLandsAtAWeakProgram) {
    struct Case {
        const char* sName;
        std::int16_t iPlacedLast;
    };
    for (const Case& c : {Case{"a weak program", 12}, Case{"the team that fired him", 1}}) {
        SCOPED_TRACE(c.sName);
        Reset();
        modGlobals::g_oRankings->SetComputerPoll(12, c.iPlacedLast);
        // The firing has run: team 1 promoted coach 501, the user's coach is free.
        Coach(104).Team = 0;
        Team(1).HeadCoach = 501;
        Coach(501).Team = 1;
        Coach(501).iJob = 4;
        modOffseason::g_iUserFired = 1;
        const std::int32_t lDemoted = Team(c.iPlacedLast).HeadCoach;
        draws.Script({carousel_test::Draw(12, 2, 12), carousel_test::kHighest});
        modOffseason::OfferJobToFiredCoach();
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, c.iPlacedLast);
        EXPECT_EQ(Team(c.iPlacedLast).HeadCoach, 104);
        EXPECT_EQ(Team(c.iPlacedLast).iStrikes, 0);
        EXPECT_EQ(Coach(104).Team, c.iPlacedLast);
        EXPECT_EQ(Coach(lDemoted).Team, 0);
        EXPECT_EQ(Coach(lDemoted).Salary, 600000);
        const auto inbox = Inbox();
        ASSERT_EQ(inbox.size(), 1u);
        EXPECT_EQ(inbox[0].sSubject, "Fired!");
        EXPECT_EQ(inbox[0].sMessage, "After being let go, you have been given another chance by the Team" +
                                         std::to_string(c.iPlacedLast) + " Owls");
        EXPECT_EQ(inbox[0].iTeam, c.iPlacedLast);
    }
}

TEST_F(CarouselCoachChanges, JobOffersByPollPlaceAndScore) {
    struct Case {
        const char* sName;
        std::vector<std::pair<int, std::int16_t>> places; // team, media place
        std::int16_t iScore;
        std::vector<double> rolls;
        std::vector<int> offering;
    };
    const Case cases[] = {
        // The user's team 5th with 95: teams 10th or lower, 9 in 100 each.
        {"5th with 95", {{1, 5}, {5, 1}}, 95, {carousel_test::Draw(92), carousel_test::Draw(91), carousel_test::Draw(100)}, {10, 12}},
        // 40th with 85: the 29th draws as a team ahead (2 in 100), the 41st behind (6 in 100); the
        // 28th and the teams far ahead never; the user's own team draws but sends nothing.
        {"40th with 85", {{1, 40}, {2, 28}, {3, 29}, {4, 41}}, 85, {carousel_test::Draw(99), carousel_test::Draw(99), carousel_test::Draw(95)}, {3, 4}},
        {"40th with 78", {{1, 40}, {2, 28}, {3, 29}, {4, 41}}, 78, {carousel_test::Draw(95)}, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Reset();
        for (const auto& [t, place] : c.places)
            modGlobals::g_oRankings->ItemById(t)->MediaPollRank = place;
        g_aReportCards[1].iOverall = c.iScore;
        draws.Script(c.rolls);
        modOffseason::OfferJobToFiredCoach();
        EXPECT_EQ(draws.Remaining(), 0u);
        std::vector<int> offering;
        for (const auto& m : Inbox()) {
            EXPECT_EQ(m.sSubject, "Job Opportunity");
            EXPECT_EQ(m.iTeam, 1);
            EXPECT_EQ(m.iAction, 5);
            EXPECT_EQ(m.iImportance, 1);
            EXPECT_EQ(m.sMessage, "The Team" + std::to_string(m.iPlayer) +
                                      " Owls would like to offer you a spot on our team as head football coach. Let "
                                      "us know ASAP.");
            offering.push_back(m.iPlayer);
        }
        EXPECT_EQ(offering, c.offering);
    }
}

TEST_F(CarouselCoachChanges, NoOffersOrPlacementInAMultiplayerLeague) {
    modGlobals::g_oConfig->iMultiplayer = 77;
    modOffseason::g_iUserFired = 1;
    g_aReportCards[1].iOverall = 100;
    draws.Script({carousel_test::Draw(100), carousel_test::Draw(100), carousel_test::Draw(100)});
    modOffseason::OfferJobToFiredCoach();
    EXPECT_EQ(draws.Remaining(), 3u);
    EXPECT_TRUE(Inbox().empty());
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 1);
}

TEST_F(CarouselCoachChanges, MovingTakesTheUsersSwitchesAlong) {
    auto& options = *modGlobals::g_oOptions;
    options.SetHumanBudgetAI(1, 1);
    options.SetHumanAcademicsAI(1, 1);
    options.SetHumanStaffAI(1, 1);
    Team(1).iStrikes = 2;
    Team(6).iStrikes = 3;
    modOffseason::MoveUserToTeam(6, 1);
    // The two head coaches trade places; both teams start without strikes.
    EXPECT_EQ(Team(6).HeadCoach, 104);
    EXPECT_EQ(Coach(104).Team, 6);
    EXPECT_EQ(Team(1).HeadCoach, 604);
    EXPECT_EQ(Coach(604).Team, 1);
    EXPECT_EQ(Team(1).iStrikes, 0);
    EXPECT_EQ(Team(6).iStrikes, 0);
    const auto& config = *modGlobals::g_oConfig;
    EXPECT_EQ(config.iTeamSelected, 6);
    EXPECT_EQ(config.GetTeamHuman(6), 1);
    EXPECT_EQ(config.GetTeamHuman(1), 0);
    EXPECT_EQ(options.GetHumanBudgetAI(6), 1);
    EXPECT_EQ(options.GetHumanAcademicsAI(6), 1);
    EXPECT_EQ(options.GetHumanStaffAI(6), 1);
    EXPECT_EQ(options.GetHumanRosterAI(6), 0);
    EXPECT_EQ(options.GetHumanBudgetAI(1), 0);
    EXPECT_EQ(options.GetHumanAcademicsAI(1), 0);

    // Without the swap the new team's head coach goes to the pool; the old post waits for the caller.
    Coach(704).OffGameplan = 10;
    draws.Script({carousel_test::kLowest});
    modOffseason::MoveUserToTeam(7, 0);
    EXPECT_EQ(Coach(704).Team, 0);
    EXPECT_EQ(Coach(704).iJob, 1);
    EXPECT_EQ(Coach(704).Salary, 450000);
    EXPECT_EQ(Team(7).HeadCoach, 104);
    EXPECT_EQ(Team(6).HeadCoach, 104);
    EXPECT_EQ(options.GetHumanBudgetAI(7), 1);
}

} // namespace
