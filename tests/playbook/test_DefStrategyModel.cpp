// The defensive strategy screen's model: its boxes and the three focus
// numberings, the checks in their order, the toggle, Suggest with the week's
// saved mix (blitzer shares included), Reset and Save.
#include "playbook/clsDefStrategyModel.h"

#include "playbook/StrategyScreenFixture.h"
#include "season/modWeek.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace playbook_tests;
using FocusColumn = modDefFocus::eDefColumn;

namespace {

// Holds one model that SetUp has already opened on team "4". A test that afterwards changes pTeam
// directly has to call LoadDefensiveStrategy again before it reads the boxes, as the model was
// loaded from the earlier values.
class StrategyScreenDefence : public StrategyScreenTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because the load on the next line needs the team in place.
        StrategyScreenTest::SetUp();
        model.LoadDefensiveStrategy("4");
    }
    clsDefStrategyModel model;
};

// Flattens a team's defensive settings into 57 numbers, so that one comparison shows whether
// anything was written: 30 formation shares (ten formations, three focuses), 18 coverage shares
// (three focuses, six kinds), 8 blitzer shares and the playbook flag. The getters named in one
// braced list must share a signature, or the type of the list can't be deduced.
std::vector<double> DefValues(const clsTeam& t) {
    std::vector<double> v;
    for (std::int16_t f = 1; f <= 10; ++f)
        for (auto get : {&clsTeam::GetDefNorm, &clsTeam::GetDefRun, &clsTeam::GetDefPass})
            v.push_back((t.*get)(f));
    // Here i is the iDefType numbering, with 2 for target pass and 3 for target run, and not the
    // order of the screen columns.
    for (std::int16_t i = 1; i <= 3; ++i)
        for (auto get : {&clsTeam::GetBlitz1, &clsTeam::GetBlitz2, &clsTeam::GetBlitzMore, &clsTeam::GetZoneBlitz,
                         &clsTeam::GetMan, &clsTeam::GetZone})
            v.push_back((t.*get)(i));
    for (std::int16_t p = 1; p <= 8; ++p)
        v.push_back(t.GetBlitzPos(p));
    // The flag is part of the snapshot so that a toggle written too early shows up like any other
    // change.
    v.push_back(t.iUseDefPlaybook);
    return v;
}

} // namespace

TEST_F(StrategyScreenDefence, FocusNumberingsMapColumnsToTheirOwnIndexes) {
    // Screen columns normal, target run, target pass: iDefType 1, 3, 2 and DefPlayType 2, 1, 3.
    using modDefFocus::DefTypeOf, modDefFocus::PlayTypeOf, modDefFocus::ColumnOf, modDefFocus::Index;
    // Each row is screen column, iDefType, DefPlayType. Column 2, target run, is therefore stored
    // under iDefType 3, while its plays are tracked under DefPlayType 1.
    const std::vector<std::array<int, 3>> table = {{1, 1, 2}, {2, 3, 1}, {3, 2, 3}};
    for (const auto& [c, iDefType, iPlayType] : table) {
        EXPECT_EQ(Index(DefTypeOf(static_cast<FocusColumn>(c))), iDefType);
        EXPECT_EQ(Index(PlayTypeOf(static_cast<FocusColumn>(c))), iPlayType);
        // The way back has to undo DefTypeOf: iDefType 3 returns to column 2 and iDefType 2 to
        // column 3.
        EXPECT_EQ(Index(ColumnOf(static_cast<modDefFocus::eDefType>(iDefType))), c);
    }
}

TEST_F(StrategyScreenDefence, OpensOnTheTeamsValuesInTheirColumns) {
    // Target pass and target run get different values, 45/55 and 35/65, so a load that swapped
    // indexes 2 and 3 would show the wrong number in the boxes below.
    pTeam->SetMan(2, 45), pTeam->SetZone(2, 55); // target pass
    pTeam->SetMan(3, 35), pTeam->SetZone(3, 65); // target run
    model.LoadDefensiveStrategy("4");
    // Coverage rows 1 to 4 are the blitz options, row 5 is man and row 6 is zone. Boxes hold text,
    // hence the comparison with strings.
    EXPECT_EQ(model.CoverBox(5, FocusColumn::Normal), "40");
    EXPECT_EQ(model.CoverBox(5, FocusColumn::TargetPass), "45");
    EXPECT_EQ(model.CoverBox(6, FocusColumn::TargetRun), "65");
    EXPECT_EQ(model.FormBox(2, FocusColumn::Normal), "70");
    EXPECT_EQ(model.FormBox(3, FocusColumn::TargetRun), "100");
    EXPECT_EQ(model.FormBox(8, FocusColumn::TargetPass), "100");
    EXPECT_EQ(model.BlitzerBox(4), "25");
    for (std::int16_t c = 1; c <= 3; ++c)
        EXPECT_EQ(model.FormTotal(static_cast<FocusColumn>(c)), 100);
    // The "3-4" front: blue 3-4; red 4-3, 5-2, 4-4, 4-2-5.
    const std::vector<std::int16_t> fits = {1, 0, 2, 1, 1, 0, 0, 1, 1, 1, 0};
    EXPECT_EQ(model.Fits(), fits);
    EXPECT_EQ(model.Philosophy(), "3-4");
    EXPECT_EQ(model.FocusYards(FocusColumn::TargetPass), "0 yapp, 0 yapg");
    EXPECT_EQ(model.SelectedFormation(), 2); // the highest normal share
    EXPECT_EQ(model.FormationStats().sFormation, "3-4");
    EXPECT_EQ(model.FormationStats().asStat[7], "Passes");
    // Ten equal shares leave no single highest one. After the reload the statistics are expected
    // to show the 4-3, so the earlier choice of the 3-4 must not survive a tie.
    for (std::int16_t f = 1; f <= 10; ++f)
        pTeam->SetDefNorm(f, 10);
    model.LoadDefensiveStrategy("4");
    EXPECT_EQ(model.FormationStats().sFormation, "4-3");
}

TEST_F(StrategyScreenDefence, YardsAllowedPerFocusComeFromTheirOwnTrackers) {
    // Stop run (DefPlayType 1) is the target-run column; stop pass (3) target pass.
    clsPlayTracker run;
    // 13 yards on 4 runs make 3.25 per play, and over the 2 games set below 6.5 per game. The two
    // divisors differ here, so this case tells a play count from a game count.
    run.Id = 1, run.Formation = 3, run.PlayType = 1, run.iRuns = 4, run.dRushYards = 13;
    clsPlayTracker pass;
    pass.Id = 2, pass.Formation = 8, pass.PlayType = 3, pass.iPasses = 2, pass.dPassYards = 30;
    // The list gets its own copy of the tracker, so later changes to the local variable would not
    // reach it. Index 4 belongs to the team under test.
    modGlobals::g_aoDefTrackers[4].Add(std::make_shared<clsPlayTracker>(run));
    modGlobals::g_aoDefTrackers[4].Add(std::make_shared<clsPlayTracker>(pass));
    pTeam->TeamStats()->Games = 2;
    model.LoadDefensiveStrategy("4");
    EXPECT_EQ(model.FocusYards(FocusColumn::TargetRun), "3.25 yapp, 6.5 yapg");
    EXPECT_EQ(model.FocusYards(FocusColumn::TargetPass), "15 yapp, 15 yapg");
    // Neither tracker has the normal play type, so this column must stay at zero instead of
    // picking up the yards of the others.
    EXPECT_EQ(model.FocusYards(FocusColumn::Normal), "0 yapp, 0 yapg");
}

// Breaks one or two boxes per case and expects Save to refuse with the message of the check that
// comes first, leaving the team as it was. Cases with two errors fix the order of the checks, so
// moving a check in Save changes which message they see.
TEST_F(StrategyScreenDefence, EachRefusalInItsOrder) {
    struct Case {
        const char* sName;
        std::function<void(clsDefStrategyModel&)> edit;
        const char* sMessage;
    };
    // The order pinned here is coverage boxes row by row, blitz sums, man plus zone, blitzer
    // boxes, blitzer total, formation boxes row by row, formation totals. Inside each three-focus
    // step it runs normal, target pass, target run, which is iDefType order and not screen order.
    // Man and zone start at 40 and 60, so a zone of 59 gives 99 and a man of 41 gives 101. 40000
    // and 1e9 are numbers, but exceed a 16-bit integer, and must still end in the range message.
    const std::vector<Case> cases = {
        {"normal coverage", [](auto& m) { m.SetCoverBox(6, FocusColumn::Normal, "x"); },
         "Please enter a valid number(0-100) for each normal strategy item"},
        {"rows before columns", [](auto& m) { m.SetCoverBox(1, FocusColumn::TargetRun, "x"), m.SetCoverBox(2, FocusColumn::Normal, "x"); },
         "Please enter a valid number(0-100) for each target run strategy item"},
        {"pass before run in a row", [](auto& m) { m.SetCoverBox(3, FocusColumn::TargetRun, ""), m.SetCoverBox(3, FocusColumn::TargetPass, ""); },
         "Please enter a valid number(0-100) for each target pass strategy item"},
        {"coverage 40000", [](auto& m) { m.SetCoverBox(5, FocusColumn::TargetRun, "40000"); },
         "Please enter a valid number(0-100) for each target run strategy item"},
        {"coverage before formation", [](auto& m) { m.SetCoverBox(4, FocusColumn::Normal, "a"), m.SetFormBox(1, FocusColumn::Normal, "5"); },
         "Please enter a valid number(0-100) for each normal strategy item"},
        {"blitz 101 normal", [](auto& m) { m.SetCoverBox(1, FocusColumn::Normal, "81"); },
         "You cannot allocate over 100% for the four blitzing options in normal defensive focus."},
        {"blitz target pass before target run",
         [](auto& m) { m.SetCoverBox(2, FocusColumn::TargetRun, "90"), m.SetCoverBox(2, FocusColumn::TargetPass, "90"); },
         "You cannot allocate over 100% for the four blitzing options in target pass defensive focus."},
        {"blitz target run", [](auto& m) { m.SetCoverBox(4, FocusColumn::TargetRun, "76"); },
         "You cannot allocate over 100% for the four blitzing options in target run defensive focus."},
        {"blitz before man", [](auto& m) { m.SetCoverBox(3, FocusColumn::TargetRun, "100"), m.SetCoverBox(5, FocusColumn::Normal, "0"); },
         "You cannot allocate over 100% for the four blitzing options in target run defensive focus."},
        {"man 60 zone 50", [](auto& m) { m.SetCoverBox(5, FocusColumn::Normal, "60"), m.SetCoverBox(6, FocusColumn::Normal, "50"); },
         "The percentage of playing man and zone defense must equal 100% in normal defensive focus."},
        {"man target pass", [](auto& m) { m.SetCoverBox(6, FocusColumn::TargetPass, "59"); },
         "The percentage of playing man and zone defense must equal 100% in target pass defensive focus."},
        {"man target run", [](auto& m) { m.SetCoverBox(5, FocusColumn::TargetRun, "41"); },
         "The percentage of playing man and zone defense must equal 100% in target run defensive focus."},
        {"blitzer box", [](auto& m) { m.SetBlitzerBox(8, "1e9"); },
         "Please enter a valid number(0-100) for each strategy item"},
        {"blitzers 99", [](auto& m) { m.SetBlitzerBox(1, "24"); },
         "The percentage of blitzing for all eight positions must equal 100%."},
        {"blitzer total before a formation box", [](auto& m) { m.SetBlitzerBox(5, "1"), m.SetFormBox(1, FocusColumn::Normal, "x"); },
         "The percentage of blitzing for all eight positions must equal 100%."},
        {"normal formation box", [](auto& m) { m.SetFormBox(10, FocusColumn::Normal, ""); },
         "Please enter a valid number(0-100) for each normal formation item."},
        {"pass before run in a formation row",
         [](auto& m) { m.SetFormBox(4, FocusColumn::TargetRun, "x"), m.SetFormBox(4, FocusColumn::TargetPass, "x"); },
         "Please enter a valid number(0-100) for each defend pass formation item."},
        {"run formation box", [](auto& m) { m.SetFormBox(1, FocusColumn::TargetRun, "40000"); },
         "Please enter a valid number(0-100) for each defend run formation item."},
        {"normal total", [](auto& m) { m.SetFormBox(7, FocusColumn::Normal, "29"); },
         "The total percentage must equal 100% for normal defensive formations."},
        {"pass total before run total",
         [](auto& m) { m.SetFormBox(1, FocusColumn::TargetRun, "1"), m.SetFormBox(1, FocusColumn::TargetPass, "1"); },
         "The total percentage must equal 100% for formations targeting pass plays."},
        {"run total", [](auto& m) { m.SetFormBox(3, FocusColumn::TargetRun, "99"); },
         "The total percentage must equal 100% for formations targeting running plays."},
    };
    // Taken once, before the loop: a refused Save that wrote anything would differ from it in its
    // own case.
    const std::vector<double> before = DefValues(*pTeam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // Puts the boxes back to the team's values, so the error typed in by the previous case
        // can't trigger an earlier check in this one.
        model.Reset();
        // Gives Save a changed flag to write as well. Without it, a Save that stored the flag
        // before running its checks would go unnoticed.
        model.ToggleUsePlayBook();
        c.edit(model);
        // The message is announced before Save because it comes up during that call.
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(model.Save());
        EXPECT_EQ(host.Messages().back(), c.sMessage);
        // Takes back the toggle made above, so the cases don't alternate between the two states.
        model.ToggleUsePlayBook();
        EXPECT_EQ(DefValues(*pTeam), before);
    }
}

TEST_F(StrategyScreenDefence, AcceptedEdgesAreStoredInTheirOwnIndexes) {
    struct Case {
        const char* sName;
        std::function<void(clsDefStrategyModel&)> edit;
        std::function<void(const clsTeam&)> check;
    };
    // Unlike the refusals, these cases build on each other: Save writes to the team and the next
    // load reads it back, so a new case must hold for the values left by those before it.
    const std::vector<Case> cases = {
        {"blitz 100", [](auto& m) { m.SetCoverBox(1, FocusColumn::TargetPass, "70"); },
         [](const clsTeam& t) { EXPECT_EQ(t.GetBlitz1(2), 70); }},
        {"blitz all 0", [](auto& m) { for (std::int16_t r = 1; r <= 4; ++r) m.SetCoverBox(r, FocusColumn::TargetRun, "0"); },
         [](const clsTeam& t) { EXPECT_EQ(t.GetBlitzMore(3), 0); }},
        {"man 100 zone 0", [](auto& m) { m.SetCoverBox(5, FocusColumn::TargetRun, "100"), m.SetCoverBox(6, FocusColumn::TargetRun, "0"); },
         [](const clsTeam& t) {
             EXPECT_EQ(t.GetMan(3), 100);
             EXPECT_EQ(t.GetZone(3), 0);
             // Target pass keeps its 40, which shows that the target run boxes went to index 3
             // alone.
             EXPECT_EQ(t.GetMan(2), 40);
         }},
        {"one blitzer 100", [](auto& m) { for (std::int16_t p = 1; p <= 8; ++p) m.SetBlitzerBox(p, p == 6 ? "100" : "0"); },
         [](const clsTeam& t) {
             EXPECT_EQ(t.GetBlitzPos(6), 100);
             EXPECT_EQ(t.GetBlitzPos(1), 0);
         }},
        {"50.5 and 49.5",
         [](auto& m) { m.SetFormBox(2, FocusColumn::Normal, "50.5"), m.SetFormBox(7, FocusColumn::Normal, "49.5"), m.SumFields(); },
         [](const clsTeam& t) {
             // Halves go to the even neighbour: 50.5 becomes 50 and 49.5 becomes 50, so the stored
             // shares still add up to 100. Rounding halves up would store 51 and 50.
             EXPECT_EQ(t.GetDefNorm(2), 50);
             EXPECT_EQ(t.GetDefNorm(7), 50);
         }},
        {"columns to their focus",
         [](auto& m) { m.SetFormBox(3, FocusColumn::TargetRun, "0"), m.SetFormBox(9, FocusColumn::TargetRun, "100"); },
         [](const clsTeam& t) {
             EXPECT_EQ(t.GetDefRun(9), 100);
             EXPECT_EQ(t.GetDefPass(8), 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        model.LoadDefensiveStrategy("4");
        c.edit(model);
        host.ExpectMessage("Changes saved.");
        EXPECT_TRUE(model.Save());
        // Reads the team and not the boxes, since the point is what Save stored.
        c.check(*pTeam);
    }
    model.LoadDefensiveStrategy("4");
    model.SetFormBox(2, FocusColumn::Normal, "50.5"), model.SetFormBox(7, FocusColumn::Normal, "49.5"), model.SetFormBox(1, FocusColumn::Normal, "x");
    model.SumFields();
    // The "x" in box 1 adds nothing to the sum and doesn't stop it, so 50.5 and 49.5 still show as
    // 100.
    EXPECT_EQ(model.FormTotal(FocusColumn::Normal), 100);
}

TEST_F(StrategyScreenDefence, TheToggleIsWrittenOnlyBySave) {
    for (const auto& [iClicks, iStored] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}}) {
        // The pass with one click saves a 1, so the flag is cleared and reloaded before the next
        // count of clicks.
        pTeam->iUseDefPlaybook = 0;
        model.LoadDefensiveStrategy("4");
        for (int i = 0; i < iClicks; ++i)
            model.ToggleUsePlayBook();
        EXPECT_EQ(pTeam->iUseDefPlaybook, 0);
        host.ExpectMessage("Changes saved.");
        EXPECT_TRUE(model.Save());
        EXPECT_EQ(pTeam->iUseDefPlaybook, iStored) << iClicks;
    }
}

TEST_F(StrategyScreenDefence, SuggestThenResetShowsTheSuggestion) {
    // A source with a constant value makes Suggest repeatable. The scope below has to stay alive
    // while Suggest draws.
    SteadySource low(0.0);
    platform::RandomSourceScope scope(low);
    ASSERT_TRUE(model.Suggest());
    // 77 stands in two boxes as an unsaved edit that Reset has to throw away.
    model.SetCoverBox(1, FocusColumn::Normal, "77"), model.SetBlitzerBox(1, "77");
    model.Reset();
    EXPECT_EQ(model.CoverBox(1, FocusColumn::Normal), std::to_string(pTeam->GetBlitz1(1)));
    EXPECT_EQ(model.CoverBox(5, FocusColumn::TargetRun), std::to_string(pTeam->GetMan(3)));
    EXPECT_EQ(model.BlitzerBox(1), std::to_string(pTeam->GetBlitzPos(1)));
    // A suggestion must also pass Save's own checks, so its shares have to add up to 100 wherever
    // Save asks for that.
    host.ExpectMessage("Changes saved.");
    EXPECT_TRUE(model.Save());
}

// --- The week's saved mix, as the strategy screen uses it ---

class SavedMixesDefStrategy : public StrategyScreenDefence {};

TEST_F(SavedMixesDefStrategy, TwoSuggestsInAWeekAlikeWithTheBlitzerSharesSetBack) {
    // Two sources near opposite ends of the range from 0 to 1. If the second Suggest gives the
    // first one's numbers despite the other source, they come from the saved mix and not from a
    // new draw.
    SteadySource low(0.0), high(0.9999);
    std::vector<double> first;
    {
        platform::RandomSourceScope scope(low);
        model.Suggest();
        // Taken without a Save in between, as Suggest writes its numbers straight to the team.
        first = DefValues(*pTeam);
    }
    // Blitzer shares saved between the two Suggests go back to the first's.
    for (std::int16_t p = 1; p <= 8; ++p)
        model.SetBlitzerBox(p, p == 8 ? "100" : "0");
    host.ExpectMessage("Changes saved.");
    ASSERT_TRUE(model.Save());
    platform::RandomSourceScope scope(high);
    model.Suggest();
    EXPECT_EQ(DefValues(*pTeam), first);
    modWeek::ClearSavedFormationMixes();
    model.Suggest();
    // With the saved mix cleared, the high source takes effect. This also proves that the two
    // sources lead to different numbers, without which the equality above would mean little.
    EXPECT_NE(DefValues(*pTeam), first);
}

TEST_F(SavedMixesDefStrategy, TwoTeamsKeepTheirOwnMix) {
    auto pOther = AddTeam(5);
    // The front is set before the other model loads and suggests. Both teams draw from the same
    // constant source, so the front is what sets their formations apart.
    pOther->iDefense = 5;
    SteadySource low(0.0);
    platform::RandomSourceScope scope(low);
    model.Suggest();
    clsDefStrategyModel other;
    other.LoadDefensiveStrategy("5");
    other.Suggest();
    // Each front draws its own base formation: the other team's mix is its own.
    EXPECT_GT(pOther->GetDefNorm(5), 0);
    EXPECT_EQ(pTeam->GetDefNorm(5), 0);
    // One entry per team; a mix shared between them would leave a single entry.
    EXPECT_EQ(modGlobals::g_SavedDefMix.size(), 2u);
}
