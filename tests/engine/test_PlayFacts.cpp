// What the engines read of the game in play beside the game state: the lines
// and ratings of the quarterback, the target and the carrier, the week, and
// whether the human calls the offence. Nothing missing stops a play.
#include "PersonnelFixture.h"

#include "engine/PlayResolution.h"
#include "playbook/modPlayerOveralls.h"

#include <gtest/gtest.h>

using namespace personnel_test;
using playresolution::GameFacts;
using playresolution::PlayFacts;

namespace {

clsPlayerStats& SeasonLine(std::int32_t lId) {
    auto p = std::make_shared<clsPlayerStats>();
    p->PlayerId = lId;
    modSimEngine::g_oSeasonStats.Add(p);
    return *p;
}

} // namespace

TEST(PlayFacts, MissingPlayersAndLinesReadAsZeros) {
    PersonnelFixture f;
    modSimEngine::g_lQB = 9001; // nobody of that id
    G().lReceiver = 9002;
    G().lRunner = 9003;
    const PlayFacts facts = GameFacts(G());
    EXPECT_EQ(facts.lQB, 9001);
    EXPECT_FALSE(facts.bQBSeasonLine);
    EXPECT_EQ(facts.dQBRating, 0);
    EXPECT_EQ(facts.lQBGameInts + facts.lQBGameTDs + facts.lQBGameYards, 0);
    EXPECT_EQ(facts.dQBScrambling, 0);
    EXPECT_EQ(facts.dReceiverCarrying, 0);
    EXPECT_EQ(facts.dRunnerCarrying, 0);
    EXPECT_EQ(facts.lRunnerGames + facts.lRunnerRushes + facts.lRunnerGameYards, 0);
    EXPECT_EQ(facts.dRunnerYardsPerCarry, 0);
    // Reading made no game line.
    EXPECT_EQ(modSimEngine::g_oGameStats.Count(), 0);
}

TEST(PlayFacts, SeasonLinesRatingsAndCarrying) {
    PersonnelFixture f;
    modGlobals::g_oConfig->iWeek = 7;
    modSimEngine::g_lQB = QB + 1;
    G().lReceiver = SE + 1;
    G().lRunner = RB + 1;
    clsPlayerStats& qb = SeasonLine(QB + 1);
    qb.Games = 6;
    qb.iQBAttempts = 10;
    qb.iQBCompletions = 6;
    qb.iQBPassingTDs = 2;
    qb.iQBPassingInts = 1;
    qb.iQBYardsPassing = 85;
    qb.iQBSacked = 19;
    clsPlayerStats& rb = SeasonLine(RB + 1);
    rb.Games = 6;
    rb.iRBRushes = 3;
    rb.iRBRushingYards = 10;

    const PlayFacts facts = GameFacts(G());
    EXPECT_EQ(facts.iWeek, 7);
    EXPECT_TRUE(facts.bQBSeasonLine);
    EXPECT_DOUBLE_EQ(facts.dQBRating, 177.4); // (600 + 660 - 200 + 714) / 10
    EXPECT_EQ(facts.lQBSeasonTDs, 2);
    EXPECT_EQ(facts.lQBSeasonInts, 1);
    EXPECT_EQ(facts.lQBGames, 6);
    EXPECT_EQ(facts.lQBSacked, 19);
    EXPECT_DOUBLE_EQ(facts.dQBScrambling, P(QB + 1).GetQBScrambling(0));
    EXPECT_DOUBLE_EQ(facts.dReceiverCarrying, P(SE + 1).GetCarrying());
    EXPECT_DOUBLE_EQ(facts.dRunnerCarrying, P(RB + 1).GetCarrying());
    EXPECT_EQ(facts.lRunnerRushes, 3);
    EXPECT_DOUBLE_EQ(facts.dRunnerYardsPerCarry, 3.3);
}

TEST(PlayFacts, UnderAGameMemoTheSeasonLineFollowsThePlayerAskedFor) {
    PersonnelFixture f;
    modSimEngine::g_lQB = QB + 1;
    SeasonLine(QB + 1).iQBPassingTDs = 4;
    SeasonLine(QB + 2).iQBPassingTDs = 9;
    {
        const modPlayerOveralls::GameMemo memo;
        EXPECT_EQ(GameFacts(G()).lQBSeasonTDs, 4);
        modSimEngine::g_lQB = QB + 2;
        EXPECT_EQ(GameFacts(G()).lQBSeasonTDs, 9);
        modSimEngine::g_lQB = QB + 1;
        EXPECT_EQ(GameFacts(G()).lQBSeasonTDs, 4);
        // A quarterback without a line is asked for again, and found once he has one.
        modSimEngine::g_lQB = QB + 3;
        EXPECT_FALSE(GameFacts(G()).bQBSeasonLine);
        SeasonLine(QB + 3).iQBPassingTDs = 2;
        EXPECT_EQ(GameFacts(G()).lQBSeasonTDs, 2);
    }
    // The next game's memo reads the lines its list holds then.
    modSimEngine::g_oSeasonStats.Clear();
    SeasonLine(QB + 3).iQBPassingTDs = 7;
    const modPlayerOveralls::GameMemo memo;
    EXPECT_EQ(GameFacts(G()).lQBSeasonTDs, 7);
}

TEST(PlayFacts, TheHumanCallsTheOffenceOnlyInAShownGame) {
    struct Case {
        std::int16_t iWatchMode, iCallPlays, iUser;
        const char* sBall;
        bool bHuman;
    };
    const Case cases[] = {
        {1, 1, 2, "Home", true}, {1, 1, 1, "Away", true}, {1, 1, 1, "Home", false},
        {1, 0, 2, "Home", false}, {0, 1, 2, "Home", false},
    };
    for (const Case& c : cases) {
        PersonnelFixture f;
        modSimEngine::g_iWatchMode = c.iWatchMode;
        modSimEngine::g_oWatch.iCallPlays = c.iCallPlays;
        modSimEngine::g_oWatch.iUser = c.iUser;
        G().sTeamWBall = c.sBall;
        EXPECT_EQ(GameFacts(G()).bHumanOffence, c.bHuman)
            << c.iWatchMode << " " << c.iCallPlays << " " << c.iUser << " " << c.sBall;
        // The watch mode outlives the driver's state; later tests start unwatched.
        modSimEngine::g_iWatchMode = 0;
    }
}
