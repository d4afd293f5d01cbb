// The position change window's texts and buttons without the window: the
// player's side, the target list, the target's words and weight range, the
// confirmation and the move.
#include "PositionChangeFixture.h"
#include "league/clsChangePosModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace league_test;

// Each test gets a new league holding just team 1, plus a model with no player loaded. The tests
// follow the window's order: LoadChangePlayer fills the player's side and preselects a target,
// UpdatePlayerOptions fills the target's side, and only then do ConfirmText and ChangePosition
// have something to work on.
class PositionChangeScreen : public testing::Test {
protected:
    PositionChangeLeague league;
    clsChangePosModel model;
    void SetUp() override { league.AddTeam(1); }

    // Returns the league's own player, so a test can set weights and ratings before loading him
    // and later read the result of a move through the same reference.
    clsPlayer& Player(std::int32_t lId, std::int16_t iPos, const std::string& sFirst = "Al",
                      const std::string& sLast = "Bo") {
        clsPlayer& p = league.Low(lId, iPos, 75, 2);
        DevLeague::NamePlayer(p, sFirst, sLast);
        return p;
    }
};

TEST_F(PositionChangeScreen, TierWords) {
    // 0 and 6 lie just outside the five tiers and must give a dash rather than read past the
    // words.
    const std::pair<std::int16_t, const char*> words[] = {{0, "-"}, {1, "Poor"}, {2, "Below Average"}, {3, "Average"},
                                                          {4, "Good"}, {5, "Very Good"}, {6, "-"}};
    for (const auto& [i, s] : words) EXPECT_EQ(clsChangePosModel::GetProjection(i), s);
}

TEST_F(PositionChangeScreen, PlayerSideAndPreselection) {
    clsPlayer& qb = Player(1, 1, "Bartholomew", "Kingsley"); // 20 characters
    qb.iRedshirt = 1;
    qb.Weight = 212;
    qb.iTargetWeight = 215;
    // A second quarterback makes the roster total 2, so the count covers the whole position and
    // includes the player being moved.
    Player(2, 1);
    ASSERT_TRUE(model.LoadChangePlayer(1, "1"));
    EXPECT_EQ(model.sName, qb.GetAbbrName() + ", QB");
    EXPECT_EQ(model.sTotalCaption, "Total QBs on roster");
    EXPECT_EQ(model.sTotal, "2");
    EXPECT_EQ(model.sYear, qb.GetYearAbbr() + "(RS)");
    EXPECT_EQ(model.sCurrent, "212");
    EXPECT_EQ(model.sTarget, "215");
    // The first entry of the target list is preselected. The player's own position is left out of
    // that list, so a quarterback starts on RB while the cornerback below starts on QB.
    EXPECT_EQ(model.sChosen, "RB");
    EXPECT_EQ(model.targets.size(), 16u);
    EXPECT_EQ(std::count(model.targets.begin(), model.targets.end(), "QB"), 0);
    EXPECT_EQ(model.targets.front(), "RB");
    EXPECT_EQ(model.targets.back(), "P");

    // These two names fix the length limit: at 18 characters the name is abbreviated, at 17 it is
    // shown in full.
    Player(3, 13, "Christopher", "Walshe"); // 18 characters
    Player(4, 13, "Christopher", "Walsh");  // 17 characters
    ASSERT_TRUE(model.LoadChangePlayer(3, "1"));
    EXPECT_EQ(model.sName, modGlobals::g_oPlayers->ItemById(3)->GetAbbrName() + ", CB");
    EXPECT_EQ(model.sChosen, "QB");
    EXPECT_EQ(model.sYear.find("(RS)"), std::string::npos);
    ASSERT_TRUE(model.LoadChangePlayer(4, "1"));
    EXPECT_EQ(model.sName, "Christopher Walsh, CB");
}

TEST_F(PositionChangeScreen, TargetSide) {
    clsPlayer& p = Player(1, 11);
    p.PotPlayerAttr().Strength = StrengthAbove(75, 9);
    p.iTargetWeight = 301;
    Player(2, 9);
    ASSERT_TRUE(model.LoadChangePlayer(1, "1"));
    model.UpdatePlayerOptions("DE");
    EXPECT_EQ(model.sProjTotalCaption, "Total DEs");
    EXPECT_EQ(model.sProjTotal, "1");
    EXPECT_EQ(model.iProjWeight, 300);
    // The range runs ten either side of iProjWeight: 300 gives 290 - 310.
    EXPECT_EQ(model.sProjTarget, "290 - 310");
    EXPECT_EQ(model.sProjCurrent, "Poor");
    EXPECT_TRUE(model.CanChange());
    for (const char* s : {"K", "P"}) {
        model.UpdatePlayerOptions(s);
        EXPECT_EQ(model.sProjCurrent, "-");
        EXPECT_EQ(model.sProjPotential, "-");
        EXPECT_EQ(model.sProjTarget, "-");
        EXPECT_FALSE(model.CanChange());
        EXPECT_FALSE(model.ChangePosition()); // no question asked, nothing moved
        EXPECT_EQ(p.pos, 11);
    }
}

TEST_F(PositionChangeScreen, ChangeAsksThenMovesWithinTheRange) {
    clsPlayer& p = Player(1, 11);
    p.PotPlayerAttr().Strength = StrengthAbove(75, 9);
    p.iTargetWeight = 301;
    ASSERT_TRUE(model.LoadChangePlayer(1, "1"));
    model.UpdatePlayerOptions("DE");
    EXPECT_EQ(model.ConfirmText(), "Are you sure you want to move Al Bo from ILB to DE?");

    league.host.QueueAnswer(0);
    EXPECT_FALSE(model.ChangePosition());
    EXPECT_EQ(p.pos, 11);
    EXPECT_EQ(p.iTargetWeight, 301);

    // The lowest and highest draws must land on 290 and 310, so both ends of the range can be
    // reached. The position is put back to 11 because the pass before has already moved him; the
    // model is not reloaded and keeps its chosen target.
    for (const auto& [dU, iWeight] : {std::pair{kLow, 290}, std::pair{kHigh, 310}}) {
        p.pos = 11;
        league.host.QueueAnswer(1);
        Script draws({dU});
        EXPECT_TRUE(model.ChangePosition());
        EXPECT_EQ(p.pos, 9);
        EXPECT_EQ(p.iTargetWeight, iWeight);
    }
    // One refusal and two acceptances: every call asked exactly once.
    EXPECT_EQ(league.host.Questions().size(), 3u);
}

// Two ways to find nobody: an id that no player has, and a real player looked up under a team that
// does not exist. Both give the same message and leave the player where he was.
TEST_F(PositionChangeScreen, NobodyToMove) {
    Player(1, 11);
    league.host.ExpectMessage("The player was not found.");
    EXPECT_FALSE(model.LoadChangePlayer(99, "1"));
    league.host.ExpectMessage("The player was not found.");
    EXPECT_FALSE(model.LoadChangePlayer(1, "77"));
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(1)->pos, 11);
}

} // namespace
