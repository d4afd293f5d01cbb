// The training screen's model: groups, rows, the side panel, the boxes and buttons.
#include "league/DevFixture.h"

#include "league/clsTrainingModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace league_test;

namespace {

// The user's team 1 with three quarterbacks (ids 1-3), 24 receivers (ids 11-34)
// and a kicker (id 50), in that roster order.
class TrainingScreen : public ::testing::Test {
protected:
    // The roster is complete before the model loads it. The two receiver codes alternate by id, so
    // group 3 has to gather both of them and still keep roster order.
    TrainingScreen() {
        league.AddTeam(1, 80);
        modGlobals::g_oConfig->iTeamSelected = 1;
        for (std::int32_t lId = 1; lId <= 3; ++lId) Add(lId, 1);
        for (std::int32_t lId = 11; lId <= 34; ++lId) Add(lId, lId % 2 == 0 ? 4 : 5);
        Add(50, 16);
        model.LoadTrainingInfo(1);
    }
    // The shirt number equals the id, which lets a grid row's text be traced back to its player.
    clsPlayer& Add(std::int32_t lId, std::int16_t iPos) {
        clsPlayer& p = league.AddPlayer(lId, iPos);
        DevLeague::NamePlayer(p, "Pat" + std::to_string(lId), "Lee");
        p.iNumber = static_cast<std::int16_t>(lId);
        return p;
    }
    clsPlayer& Player(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }
    // Fills all four boxes before leaving once, so the total in box 5 is read for the finished set
    // and not for a half-typed one.
    void Type(std::array<const char*, 4> texts) {
        for (std::int16_t i = 1; i <= 4; ++i) model.SetBoxText(i, texts[static_cast<std::size_t>(i - 1)]);
        model.LeaveBox();
    }
    // Reads what is stored on the player, not what the boxes show, so a test can tell typed values
    // from saved ones.
    std::array<std::int16_t, 4> Split(std::int32_t lId) {
        const clsPlayer& p = Player(lId);
        return {p.GetTraining(1), p.GetTraining(2), p.GetTraining(3), p.GetTraining(4)};
    }

    // Members are built in the order declared and destroyed in reverse, so the league exists
    // before the model and outlives it.
    DevLeague league;
    clsTrainingModel model;
};

TEST_F(TrainingScreen, OpensOnTheQuarterbacksWithTheFirstSelected) {
    EXPECT_EQ(clsTrainingModel::Caption(2011), "Offseason training screen (2011)");
    EXPECT_EQ(model.Group(), 1);
    EXPECT_EQ(model.Count(), 3);
    EXPECT_EQ(model.GridRow(1).sName, "Pat1 Lee");
    EXPECT_EQ(model.GridRow(1).sNum, "01");
    EXPECT_EQ(model.GridRow(1).sCoach, "Good");
    EXPECT_EQ(model.GridRow(1).sGPA, "0.00");
    // Rows past the end of the group have id 0.
    EXPECT_EQ(model.GridRow(4).lId, 0);
    EXPECT_EQ(model.SelectedRow(), 1);
    const auto& panel = model.SidePanel();
    EXPECT_EQ(panel.sName, "Pat1 Lee, QB");
    EXPECT_EQ(panel.asRatTitle[1], "Passing Accuracy");
    // Titles 1 to 6 belong to the position and those from 7 on are general, so a position with
    // fewer ratings leaves blanks and the general ones keep their places.
    EXPECT_EQ(panel.asRatTitle[6], "Kick Return");
    EXPECT_EQ(panel.asRatTitle[7], "Arm Strength");
    EXPECT_EQ(panel.asRatTitle[11], "Instincts");
    EXPECT_EQ(model.Box(5), "0");
    // The count covers the whole roster, 3 + 24 + 1 = 28, not just the group on show.
    EXPECT_EQ(model.TrainCount(), "0 / 28");
}

TEST_F(TrainingScreen, GroupsListTheirPositionsInRosterOrderAndScrollPastTwenty) {
    model.SelectGroup(3);
    EXPECT_EQ(clsTrainingModel::GroupName(3), "Receiver");
    EXPECT_EQ(model.Count(), 24);
    EXPECT_EQ(model.GridRow(1).lId, 11);
    EXPECT_EQ(model.GridRow(20).lId, 30);
    // The grid shows 20 rows, so the last useful first row is 24 - 20 + 1 = 5. Scrolling to 9 is
    // held at 5, which puts the last receiver, id 34, in row 20.
    EXPECT_EQ(model.LastFirst(), 5);
    model.ScrollTo(9);
    EXPECT_EQ(model.First(), 5);
    EXPECT_EQ(model.GridRow(20).lId, 34);
    EXPECT_EQ(model.SelectedRow(), 0) << "row 1 scrolled out of view";
    // The argument is the row as seen on screen, so the same row 20 that held id 30 before
    // scrolling now selects id 34.
    model.SelectGridPlayer(20);
    EXPECT_EQ(model.SelectedId(), 34);
    EXPECT_EQ(model.SidePanel().asRatTitle[6], "Kick Return") << "a receiver shows six position ratings";

    // A smaller group: the rows past its end are empty and select nobody.
    model.SelectGroup(9);
    // Changing the group goes back to the top and selects its first player.
    EXPECT_EQ(model.First(), 1);
    EXPECT_EQ(model.SelectedId(), 50);
    EXPECT_EQ(model.SidePanel().asRatTitle[5], "Punt Length");
    EXPECT_EQ(model.SidePanel().asRatTitle[6], "");
    EXPECT_EQ(model.SidePanel().asRatTitle[7], "Strength");
    // Row 2 is empty in this group, and choosing it keeps the present selection.
    model.SelectGridPlayer(2);
    EXPECT_EQ(model.SelectedId(), 50);
}

TEST_F(TrainingScreen, SaveChecksEachBoxAndTheTotalOfWhatItStores) {
    struct Case {
        std::array<const char*, 4> boxes;
        const char* sMessage;
        std::array<std::int16_t, 4> stored;
        const char* sTotal;
    };
    // Boxes are rounded one by one, with halves going to the even number: 12.5 becomes 12 and 37.5
    // becomes 38, so 12 + 12 + 38 + 38 = 100. In the 99 case, a total rounded at each step would
    // run 11, 23, 60, 100. The 110 and -10 case adds up to 100 and is refused for its sign alone.
    const Case cases[] = {
        {{"25", "25", "25", "25"}, "Your changes have been saved.", {25, 25, 25, 25}, "100"},
        {{"30", "30", "30", "lots"}, "The total training effort needs to equal 100.", {0, 0, 0, 0}, "90"},
        {{"110", "-10", "0", "0"}, "You cannot have a negative value for training.", {0, 0, 0, 0}, "100"},
        {{"12.5", "12.5", "37.5", "37.5"}, "Your changes have been saved.", {12, 12, 38, 38}, "100"},
        // Rounded box by box these store 99: refused, though a running total
        // rounded at each step would come to 100.
        {{"11.4", "12.4", "36.5", "40.4"}, "The total training effort needs to equal 100.", {0, 0, 0, 0}, "99"},
        {{"1,000", "1e2", "50", "50"}, "Your changes have been saved.", {0, 0, 50, 50}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sTotal);
        // Cleared each time so that zeros after a refused save show that nothing was stored,
        // rather than a split left from the case before.
        Player(1).ClearTraining();
        Type(c.boxes);
        EXPECT_EQ(model.Box(5), c.sTotal);
        // The message is announced before the press because the press is what shows it.
        league.host.ExpectMessage(c.sMessage);
        model.PressButton(clsTrainingModel::Save);
        EXPECT_EQ(Split(1), c.stored);
    }
    EXPECT_EQ(model.Box(4), "50");
    EXPECT_EQ(model.Box(1), "0") << "a text that is no number became 0";
}

TEST_F(TrainingScreen, ApplyGloballyAsksAndStoresOnTheWholeGroup) {
    model.SelectGroup(3);
    Type({"40", "20", "20", "20"});
    // The answer has to be queued before the press, which asks the question. An answer of 0
    // declines, and neither the players nor the count change.
    league.host.QueueAnswer(0);
    model.PressButton(clsTrainingModel::ApplyGlobally);
    EXPECT_EQ(Split(11), (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(model.TrainCount(), "0 / 28");

    league.host.QueueAnswer(1);
    league.host.ExpectMessage("Your changes have been saved globally.");
    model.PressButton(clsTrainingModel::ApplyGlobally);
    // Id 34 lies beyond the 20 visible rows, so this shows that the whole group is stored and not
    // only the part in view. The quarterback below stays untouched.
    for (const std::int32_t lId : {11, 22, 34}) EXPECT_EQ(Split(lId), (std::array<std::int16_t, 4>{40, 20, 20, 20}));
    EXPECT_EQ(Split(1), (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(model.TrainCount(), "24 / 28");
    ASSERT_EQ(league.host.Questions().size(), 2u);
    EXPECT_EQ(league.host.Questions()[0], "Applying changes global means you will apply these changes to all players in "
                                          "the above grid. Do you with to do this?");

    // These add up to 110, so the press ends in the total message; no answer is queued for it.
    Type({"40", "20", "20", "30"});
    league.host.ExpectMessage("The total training effort needs to equal 100.");
    model.PressButton(clsTrainingModel::ApplyGlobally);
    EXPECT_EQ(model.Box(5), "110");
}

TEST_F(TrainingScreen, SuggestResetAndSuggestAll) {
    Player(2).PlayerAttr().Intelligence = 35;
    model.SelectGridPlayer(2);
    model.PressButton(clsTrainingModel::Suggest);
    EXPECT_EQ(model.Box(3), "40");
    EXPECT_EQ(model.Box(5), "100");
    // Suggest stores its split at once, with no press of Save.
    EXPECT_EQ(Player(2).GetTraining(3), 40);
    EXPECT_EQ(model.TrainCount(), "1 / 28");
    model.PressButton(clsTrainingModel::Reset);
    EXPECT_EQ(model.Box(3), "0");
    EXPECT_EQ(Player(2).GetTraining(3), 40) << "Reset stores nothing";

    league.host.ExpectMessage("Training suggestions complete.");
    model.SuggestAll();
    EXPECT_EQ(model.TrainCount(), "28 / 28");
    // Reset had left this box at 0, so the 40 shows that SuggestAll also refreshes the boxes of
    // the selected player.
    EXPECT_EQ(model.Box(3), "40") << "the panel shows the selected player's new split";
}

TEST(TrainingScreenText, DevelopmentWordsAndPaddedRatings) {
    // The limits belong to the lower word: 90 is still \"Good\" and 55 is already \"Awful\".
    EXPECT_EQ(clsTrainingModel::GetDevRat(91), "Very Good");
    EXPECT_EQ(clsTrainingModel::GetDevRat(90), "Good");
    EXPECT_EQ(clsTrainingModel::GetDevRat(66), "Average");
    EXPECT_EQ(clsTrainingModel::GetDevRat(56), "B. Average");
    EXPECT_EQ(clsTrainingModel::GetDevRat(55), "Awful");
    // The padding is not a fixed width: one digit gets three spaces, two digits get one, and three
    // digits get none.
    EXPECT_EQ(clsTrainingModel::FormatRating(7), "   7");
    EXPECT_EQ(clsTrainingModel::FormatRating(55), " 55");
    EXPECT_EQ(clsTrainingModel::FormatRating(100), "100");
}

} // namespace
