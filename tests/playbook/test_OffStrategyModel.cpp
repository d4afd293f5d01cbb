// The offensive strategy screen's model: its boxes, totals, checks in their
// order, the toggle, Suggest with the week's saved mix, Reset and Save.
#include "playbook/clsOffStrategyModel.h"

#include "playbook/StrategyScreenFixture.h"
#include "playbook/modFormations.h"
#include "platform/Numbers.h"
#include "season/modWeek.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace playbook_tests;

namespace {

// Each test starts with a model already loaded for team "4", which is the same team the tests
// reach directly as pTeam. What Save or Suggest writes can therefore be read back from pTeam
// without going through the screen.
class StrategyScreenOffence : public StrategyScreenTest {
protected:
    void SetUp() override {
        StrategyScreenTest::SetUp();
        // Comes after the base SetUp because the load looks the team up by its id, and an id that
        // names no team leaves the model without one.
        model.LoadOffensiveStrategy("4");
    }
    clsOffStrategyModel model;
};

// Every team value the screen edits, to see that a refused save wrote none.
std::vector<double> OffValues(const clsTeam& t) {
    // The values go in by a fixed order, 75 for the formations, 8 for the carriers, 12 for the
    // targets and 1 for the toggle, so two lists of 96 can be compared with a plain ==.
    std::vector<double> v;
    for (std::int16_t f = 1; f <= 15; ++f)
        for (auto get : {&clsTeam::GetInsideRun, &clsTeam::GetOutsideRun, &clsTeam::GetShortPass, &clsTeam::GetMedPass,
                         &clsTeam::GetLongPass})
            v.push_back((t.*get)(f));
    // Here r is the kind of run, 1 inside and 2 outside, while in the loop below p is the target's
    // slot: GetLongPrimary(4) is what StratBox(5, 4) shows.
    for (std::int16_t r = 1; r <= 2; ++r)
        for (auto get : {&clsTeam::GetRBRun, &clsTeam::GetFBRun, &clsTeam::GetQBKeeper, &clsTeam::GetWREnd})
            v.push_back((t.*get)(r));
    for (std::int16_t p = 1; p <= 4; ++p)
        for (auto get : {&clsTeam::GetShortPrimary, &clsTeam::GetMedPrimary, &clsTeam::GetLongPrimary})
            v.push_back((t.*get)(p));
    // The toggle is part of the list so that a refused save which wrote nothing but the toggle
    // would still be noticed.
    v.push_back(t.iUseOffPlaybook);
    return v;
}

} // namespace

TEST_F(StrategyScreenOffence, OpensOnTheTeamsValuesWithDotsOfItsPhilosophy) {
    EXPECT_EQ(model.FormBox(4, 1), "60");
    EXPECT_EQ(model.FormBox(6, 5), "40");
    EXPECT_EQ(model.FormBox(15, 3), "0");
    EXPECT_EQ(model.StratBox(1, 3), "10");
    EXPECT_EQ(model.StratBox(2, 4), "10");
    EXPECT_EQ(model.StratBox(5, 2), "25");
    for (std::int16_t c = 1; c <= 5; ++c) {
        EXPECT_EQ(model.FormTotal(c), 100);
        EXPECT_EQ(model.StratTotal(c), 100);
    }
    // "Smash Mouth": blue Double TE, I Form, I Form Big; red Quads, Shotgun,
    // Single Back, Spread, Trips.
    const std::vector<std::int16_t> fits = {1, 2, 1, 1, 2, 2, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1};
    // Indexed by formation number, so entry 0 belongs to no formation. 2 is a blue dot, 0 a red
    // one and 1 neither: formations 1, 4 and 5 are blue, and 7 to 10 and 12 are red.
    EXPECT_EQ(model.Fits(), fits);
    EXPECT_EQ(model.Philosophy(), "Smash Mouth");
    EXPECT_EQ(model.TypeYards(1), "0 ypc, 0 ypg");
    EXPECT_EQ(model.TypeYards(4), "0 ypa, 0 ypg");
    // The screen opens on the formation with the highest sum over its five play types. I Form has
    // 60 in each, which makes 300 against 200 for Pro Set.
    EXPECT_EQ(model.SelectedFormation(), 4);
    EXPECT_EQ(model.FormationStats().sFormation, "I Form");
    EXPECT_EQ(model.FormationStats().asStat[12], "TD/INT");
    EXPECT_TRUE(model.Diagram().aMarkers[1].bVisible);
    EXPECT_EQ(model.TogglePicture(), "/graphics/screens/misc/toggle-button-lit.gif");
}

TEST_F(StrategyScreenOffence, OpensOnTheHighestSumAndTheLowerFormationOnATie) {
    pTeam->SetShortPass(4, 0), pTeam->SetShortPass(6, 100); // I Form 240, Pro Set 260
    // Loaded again so that the opening choice is made from the changed values. Moving the 60 short
    // passes takes I Form from 300 down to 240 and Pro Set from 200 up to 260.
    model.LoadOffensiveStrategy("4");
    EXPECT_EQ(model.SelectedFormation(), 6);
    pTeam->SetShortPass(4, 20), pTeam->SetShortPass(6, 80); // 260 each
    model.LoadOffensiveStrategy("4");
    EXPECT_EQ(model.SelectedFormation(), 4);
    // With all the values at 0 the fifteen formations tie, so the lowest number must win, and
    // formation 1 is Double TE. It also shows that a team with nothing set still opens on a
    // formation.
    for (std::int16_t f = 1; f <= 15; ++f)
        for (auto set : {&clsTeam::SetInsideRun, &clsTeam::SetOutsideRun, &clsTeam::SetShortPass, &clsTeam::SetMedPass,
                         &clsTeam::SetLongPass})
            ((*pTeam).*set)(f, 0);
    model.LoadOffensiveStrategy("4");
    EXPECT_EQ(model.FormationStats().sFormation, "Double TE");
}

TEST_F(StrategyScreenOffence, YardsPerPlayTypeComeFromTheTrackers) {
    clsPlayTracker run;
    run.Id = 1, run.Formation = 4, run.PlayType = 2, run.iRuns = 4, run.dRushYards = 18;
    clsPlayTracker pass;
    pass.Id = 2, pass.Formation = 6, pass.PlayType = 5, pass.iPasses = 3, pass.dPassYards = 50;
    // The trackers are filed under the team's id, here 4. The two plays use different formations
    // because these figures are gathered by play type.
    modGlobals::g_aoOffTrackers[4].Add(std::make_shared<clsPlayTracker>(run));
    modGlobals::g_aoOffTrackers[4].Add(std::make_shared<clsPlayTracker>(pass));
    pTeam->TeamStats()->Games = 2;
    model.LoadOffensiveStrategy("4");
    // The average is per play and the other figure per game: 18 / 4 = 4.5 and 18 / 2 = 9. For the
    // passes, 50 / 3 is shown as 16.7 and 50 / 2 as 25. A type with no plays shows 0 instead of
    // dividing by zero.
    EXPECT_EQ(model.TypeYards(2), "4.5 ypc, 9 ypg");
    EXPECT_EQ(model.TypeYards(5), "16.7 ypa, 25 ypg");
    EXPECT_EQ(model.TypeYards(1), "0 ypc, 0 ypg");
}

// Each refusal with the edits that bring it, in the order of the checks: the
// first failing check speaks, and nothing is written.
TEST_F(StrategyScreenOffence, EachRefusalInItsOrder) {
    // The edits are kept as functions and run inside the loop, so each one is applied to boxes
    // that have just been reset.
    struct Case {
        const char* sName;
        std::function<void(clsOffStrategyModel&)> edit;
        const char* sMessage;
    };
    // The double edits pin the order. All inside run carriers come first, so (1, 3) beats (3, 1);
    // among the other strategy rows the lower column wins, so (3, 1) beats (2, 2). Then come the
    // strategy totals, the formation boxes one formation at a time, so (1, 5) beats (3, 1), and
    // last the formation totals from inside run to long pass. The long case gives 60 + 38.5 =
    // 98.5, which is still short of 100 after rounding.
    const std::vector<Case> cases = {
        {"inside carrier", [](auto& m) { m.SetStratBox(1, 2, "x"); },
         "Please enter a valid number(0-100) for each inside run strategy item."},
        {"inside before the others", [](auto& m) { m.SetStratBox(1, 3, ""), m.SetStratBox(3, 1, "x"); },
         "Please enter a valid number(0-100) for each inside run strategy item."},
        {"rows before columns", [](auto& m) { m.SetStratBox(2, 2, "x"), m.SetStratBox(3, 1, "x"); },
         "Please enter a valid number(0-100) for each short pass strategy item."},
        {"medium target", [](auto& m) { m.SetStratBox(4, 4, "1,5"); },
         "Please enter a valid number(0-100) for each medium pass strategy item."},
        {"long target 40000", [](auto& m) { m.SetStratBox(5, 1, "40000"); },
         "Please enter a valid number(0-100) for each long pass strategy item."},
        {"outside carrier 1e9", [](auto& m) { m.SetStratBox(2, 1, "1e9"); },
         "Please enter a valid number(0-100) for each outside run strategy item."},
        {"inside total", [](auto& m) { m.SetStratBox(1, 1, "59"); },
         "The overall carry percentage for inside running plays must equal 100%."},
        {"outside total", [](auto& m) { m.SetStratBox(2, 4, "11"); },
         "The overall carry percentage for outside running plays must equal 100%."},
        {"short total", [](auto& m) { m.SetStratBox(3, 4, "24"); },
         "The percentage for targeting receivers in short passing plays must equal 100%."},
        {"medium total", [](auto& m) { m.SetStratBox(4, 4, "26"); },
         "The percentage for targeting receivers in medium passing plays must equal 100%."},
        {"strategy before formation", [](auto& m) { m.SetStratBox(5, 4, "0"), m.SetFormBox(1, 1, "x"); },
         "The percentage for targeting receivers in long passing plays must equal 100%."},
        {"formation box", [](auto& m) { m.SetFormBox(2, 4, "ten"); },
         "Please enter a valid number(0-100) for each medium pass formation item."},
        {"empty formation box", [](auto& m) { m.SetFormBox(5, 1, ""); },
         "Please enter a valid number(0-100) for each inside run formation item."},
        {"formation rows before columns", [](auto& m) { m.SetFormBox(3, 1, "x"), m.SetFormBox(1, 5, "x"); },
         "Please enter a valid number(0-100) for each long pass formation item."},
        {"formation 40000", [](auto& m) { m.SetFormBox(15, 3, "40000"); },
         "Please enter a valid number(0-100) for each short pass formation item."},
        {"formation box before a total", [](auto& m) { m.SetFormBox(4, 1, "10"), m.SetFormBox(15, 2, "x"); },
         "Please enter a valid number(0-100) for each outside run formation item."},
        {"inside run 99", [](auto& m) { m.SetFormBox(4, 1, "59"); },
         "The total percentage must equal 100% for all inside run formations."},
        {"outside run 101", [](auto& m) { m.SetFormBox(6, 2, "41"); },
         "The total percentage must equal 100% for all outside run formations."},
        {"short 90, long 110", [](auto& m) { m.SetFormBox(4, 3, "50"), m.SetFormBox(4, 5, "70"); },
         "The total percentage must equal 100% for all short pass formations."},
        {"medium", [](auto& m) { m.SetFormBox(1, 4, "1"); },
         "The total percentage must equal 100% for all medium pass formations."},
        {"long", [](auto& m) { m.SetFormBox(6, 5, "38.5"); },
         "The total percentage must equal 100% for all long pass formations."},
    };
    const std::vector<double> before = OffValues(*pTeam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // Puts the team's own values back in the boxes, so the bad text of one case can't set off
        // the refusal of the next.
        model.Reset();
        // Makes the model's toggle differ from the team's during the save, so that writing it
        // despite a refusal would show in the comparison. Reset leaves the toggle alone, which is
        // why it has to be clicked back after the save.
        model.ToggleUsePlayBook();
        c.edit(model);
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(model.Save());
        EXPECT_EQ(host.Messages().back(), c.sMessage);
        model.ToggleUsePlayBook();
        EXPECT_EQ(OffValues(*pTeam), before);
    }
}

TEST_F(StrategyScreenOffence, HalvesAddAsRealsAndAreStoredToEven) {
    // 50.5 and 49.5: shown 50 + 50; checked 50.5 -> 50, then 99.5 -> 100.
    model.SetFormBox(4, 2, "50.5"), model.SetFormBox(6, 2, "49.5");
    // Halves go to the even neighbour, so 24.5 falls to 24 and 25.5 rises to 26. With the two
    // untouched targets at 25 each the row still makes 100.
    model.SetStratBox(3, 1, "24.5"), model.SetStratBox(3, 2, "25.5"); // 24 + 26 shown, stored 24 and 26
    // Spaces around the number, a plus sign and an exponent are all accepted: " +1e1 " reads as
    // 10, and 10 + 50 + 40 = 100.
    model.SetFormBox(1, 3, " +1e1 "), model.SetFormBox(4, 3, "50"), model.SetFormBox(6, 3, "40");
    // Brings the shown totals up to date with the edited boxes before they are read.
    model.SumFields();
    EXPECT_EQ(model.FormTotal(2), 100);
    EXPECT_EQ(model.StratTotal(3), 100);
    EXPECT_EQ(model.FormTotal(3), 100);
    host.ExpectMessage("Changes saved.");
    EXPECT_TRUE(model.Save());
    EXPECT_EQ(pTeam->GetOutsideRun(4), 50);
    // 49.5 is stored as 50, just as 50.5 is. Cutting off the fraction would give 49 here, and
    // rounding halves up would give 51 for the other box.
    EXPECT_EQ(pTeam->GetOutsideRun(6), 50);
    EXPECT_EQ(pTeam->GetShortPrimary(1), 24);
    EXPECT_EQ(pTeam->GetShortPrimary(2), 26);
    EXPECT_EQ(pTeam->GetShortPass(1), 10);
}

TEST_F(StrategyScreenOffence, ShownTotalsCountTextAsNothingAndNeverWrap) {
    model.SetFormBox(1, 1, "abc"), model.SetFormBox(2, 1, "");
    model.SetFormBox(1, 2, "32767"), model.SetFormBox(2, 2, "32767"), model.SetFormBox(3, 2, "40000");
    model.SumFields();
    EXPECT_EQ(model.FormTotal(1), 100);
    // 40000 doesn't fit in 16 bits and counts as nothing, while 32767 still counts. The sum is
    // 65534 plus the 100 of I Form and Pro Set, so the total needs a type wider than 16 bits.
    EXPECT_EQ(model.FormTotal(2), 32767 * 2 + 100);
    EXPECT_EQ(model.FormBox(1, 1), "abc"); // kept as typed
}

TEST_F(StrategyScreenOffence, TheToggleIsWrittenOnlyBySave) {
    struct Case {
        int iClicks;
        std::int16_t iStored;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}}) {
        // The previous case may have saved a 1. The team is set back to 0 and loaded again,
        // because the model keeps its own copy of the toggle until Save.
        pTeam->iUseOffPlaybook = 0;
        model.LoadOffensiveStrategy("4");
        for (int i = 0; i < c.iClicks; ++i)
            model.ToggleUsePlayBook();
        EXPECT_EQ(pTeam->iUseOffPlaybook, 0);
        host.ExpectMessage("Changes saved.");
        EXPECT_TRUE(model.Save());
        EXPECT_EQ(pTeam->iUseOffPlaybook, c.iStored) << c.iClicks;
    }
    model.ToggleUsePlayBook();
    // The lit picture goes with 0 and the plain one with 1. The loop ended on two clicks, so this
    // single click takes the model from 0 to 1.
    EXPECT_EQ(model.TogglePicture(), "/graphics/screens/misc/toggle-button.gif");
    model.Reset(); // the toggle stays as clicked
    EXPECT_EQ(model.UsePlayBook(), 1);
}

TEST_F(StrategyScreenOffence, SuggestThenResetShowsTheSuggestionAndLeavesTheInsideEndAround) {
    SteadySource low(0.0);
    platform::RandomSourceScope scope(low);
    model.SetFormBox(4, 1, "7");
    ASSERT_TRUE(model.Suggest());
    // Suggest writes straight to the team, without a Save, but it must pass over the inside end
    // around, which stays at 7.
    EXPECT_EQ(pTeam->GetWREnd(1), 7);
    // Typed over after the suggestion, so the Reset below has something to discard. It must go
    // back to the team's present values, which are the suggested ones, and not to those first
    // loaded.
    model.SetFormBox(4, 1, "7"), model.SetStratBox(5, 4, "7");
    model.Reset();
    for (std::int16_t f = 1; f <= 15; ++f)
        EXPECT_EQ(model.FormBox(f, 1), platform::FormatNumber(pTeam->GetInsideRun(f)));
    EXPECT_EQ(model.StratBox(5, 4), std::to_string(pTeam->GetLongPrimary(4)));
    EXPECT_EQ(model.FormTotal(1), 100);
    host.ExpectMessage("Changes saved.");
    // Save refuses carriers that don't add up to 100, so its success also shows that the suggested
    // inside carriers leave room for the 7 that was kept.
    EXPECT_TRUE(model.Save());
    EXPECT_EQ(pTeam->GetWREnd(1), 7);
}

TEST_F(StrategyScreenOffence, ATeamIdNamingNoTeamShowsNothingAndWritesNothing) {
    // SetUp has already loaded team "4", so this also checks that a failed load drops the earlier
    // team and its boxes. Formation 1 would otherwise still show "0".
    model.LoadOffensiveStrategy("99");
    EXPECT_FALSE(model.HasTeam());
    EXPECT_EQ(model.FormBox(1, 1), "");
    EXPECT_FALSE(model.Suggest());
    EXPECT_FALSE(model.Save());
    EXPECT_TRUE(modGlobals::g_SavedOffMix.empty());
}

// --- The week's saved mix, as the strategy screen uses it ---

class SavedMixesOffStrategy : public StrategyScreenOffence {};

TEST_F(SavedMixesOffStrategy, TwoSuggestsInAWeekAlikeAndANewOneAfterTheWeek) {
    // The two sources lead to different mixes. If the second Suggest drew again instead of using
    // the saved mix, its values would not match the first.
    SteadySource low(0.0), high(0.9999);
    std::vector<double> first;
    {
        // The inner block ends this scope before the other source is put in place.
        platform::RandomSourceScope scope(low);
        model.Suggest();
        first = OffValues(*pTeam);
    }
    platform::RandomSourceScope scope(high);
    model.SetStratBox(1, 1, "0");
    // Both the box and the team are altered by hand, so the match below depends on Suggest writing
    // the saved mix back over them.
    pTeam->SetRBRun(1, 0), pTeam->SetInsideRun(4, 0);
    model.Suggest();
    EXPECT_EQ(OffValues(*pTeam), first);
    // Once the saved mixes are cleared, the next Suggest has to draw, and it now does so from the
    // high source.
    modWeek::ClearSavedFormationMixes();
    model.Suggest();
    EXPECT_NE(OffValues(*pTeam), first);
}

TEST_F(SavedMixesOffStrategy, TwoTeamsKeepTheirOwnMix) {
    auto pOther = AddTeam(5);
    SteadySource low(0.0), high(0.9999);
    {
        platform::RandomSourceScope scope(low);
        model.Suggest();
    }
    clsOffStrategyModel other;
    other.LoadOffensiveStrategy("5");
    platform::RandomSourceScope scope(high);
    other.Suggest();
    EXPECT_NE(OffValues(*pOther), OffValues(*pTeam));
    // Mixes are kept by team id, so the second team's Suggest adds an entry and neither reuses nor
    // replaces the first team's.
    EXPECT_EQ(modGlobals::g_SavedOffMix.size(), 2u);
    // The formation screen's Suggest writes back the formations of this one.
    clsTeam copy;
    // Indexing the map would quietly add an empty mix if "4" were absent. The copy is a fresh
    // team, so what is compared comes from the saved mix and not from pTeam.
    modFormations::WriteSavedOffMix(modGlobals::g_SavedOffMix["4"], copy, false);
    EXPECT_EQ(copy.GetLongPass(7), pTeam->GetLongPass(7));
}
