// The weekly recruiting actions of the board and the card: budget, points,
// pitches, scouting, the 66 scholarships, the watch list, who asks first, the
// closed week, and the three ways the screens could act on the wrong recruit.
#include "recruiting/clsRecruitBoardModel.h"
#include "recruiting/clsRecruitCardModel.h"
#include "recruiting/modRecruitActions.h"

#include "support/RecruitBoardFixture.h"

#include <gtest/gtest.h>

namespace {

using Board = clsRecruitBoardModel;
namespace act = modRecruitActions;
using act::eAsker;

// The tests call the weekly actions directly, or through the board and card models, and then read
// the four places an action can change: the team's budget, its stake in the recruit, the recruit's
// own offer count and the watch list. A scripted host supplies the answers to questions and the
// messages to expect, so these are set up before the call that needs them. The board's remembered
// choices are globals and are cleared before and after each test.
class RecruitActions : public recruit_board_test::RecruitBoardLeague {
protected:
    testing_support::ScriptedHost host;

    RecruitActions() {
        modGlobals::g_aiRecruitBoard.fill(0);
        modGlobals::g_asRecruitBoard.fill("");
    }
    ~RecruitActions() override {
        modGlobals::g_aiRecruitBoard.fill(0);
        modGlobals::g_asRecruitBoard.fill("");
    }
    // The lists are indexed by team, and these tests play team 1.
    static bool Watched(std::int32_t lId) { return modGlobals::g_aoWatchList[1].Exists(lId); }
    // The key is the recruit's ID as text. The pointer is empty while the team has no stake in
    // him, which is how the tests see that a refused action stored nothing.
    static std::shared_ptr<clsRecruitDecision> Stake(std::int32_t lId) { return Team(1).Item(std::to_string(lId)); }
};

TEST_F(RecruitActions, EffortWithAPitchAndItsUndo) {
    AddRecruit(7, 7, 1, "OH");
    Team(1).CurRecBudget = 5000;
    ASSERT_TRUE(act::Effort(eAsker::Board, 7, 1, act::Available, "2000", "Location"));
    // The pointer is kept through the undo, so the checks below also show that the undo changes
    // this stake in place.
    const auto d = Stake(7);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dCurrPoints, 2000);
    EXPECT_EQ(d->dPoints, 2000);
    // A pitch made this week is stored ten above its number: "Head coach" is 13 when new and 3
    // once it dates from an earlier week. The undo relies on this to tell the two apart.
    EXPECT_EQ(d->iPitch, 11);
    EXPECT_EQ(Team(1).CurRecBudget, 3000);
    EXPECT_TRUE(Watched(7));

    // The undo gets no amount, so the 2000 to refund has to come from the stored points of this
    // week.
    ASSERT_TRUE(act::Effort(eAsker::Board, 7, 1, act::Taken, "", ""));
    EXPECT_EQ(Team(1).CurRecBudget, 5000);
    EXPECT_EQ(d->dPoints, 0);
    EXPECT_EQ(d->dCurrPoints, 0);
    EXPECT_EQ(d->iPitch, 0);
    EXPECT_TRUE(Stake(7)) << "the stake and the watch list stay";
    EXPECT_TRUE(Watched(7));

    // A pitch of an earlier week stands through a new effort and its undo.
    d->iPitch = 2;
    ASSERT_TRUE(act::Effort(eAsker::Board, 7, 1, act::Available, "3000", "Location"));
    EXPECT_EQ(d->iPitch, 2);
    // The undo clears a pitch only if it was made this week, and 2 is an old one.
    ASSERT_TRUE(act::Effort(eAsker::Board, 7, 1, act::Taken, "", ""));
    EXPECT_EQ(d->iPitch, 2);
}

TEST_F(RecruitActions, BudgetLimits) {
    AddRecruit(7, 7, 1, "GA");
    struct Case {
        std::int32_t lBudget;
        // Lambdas without captures convert to a plain function pointer, so each row can carry its
        // own action.
        bool (*fn)(std::int32_t);
        bool bDone;
        std::int32_t lLeft;
        const char* sMessage;
    };
    // The pairs sit on both sides of the limit: a budget equal to the cost is enough and leaves 0,
    // while one less is refused and stays whole. Scouting this recruit from Georgia costs 500.
    const Case cases[] = {
        {1500, [](std::int32_t l) { return act::Effort(eAsker::Board, l, 1, 1, "1500", "None chosen"); }, true, 0, ""},
        {1499, [](std::int32_t l) { return act::Effort(eAsker::Board, l, 1, 1, "1500", "None chosen"); }, false, 1499,
         "You cannot afford to make that level of effort on F7 L7."},
        {400, [](std::int32_t l) { return act::Scout(eAsker::Board, l, 1, 1); }, false, 400,
         "You cannot afford to scout F7 L7."},
        {500, [](std::int32_t l) { return act::Scout(eAsker::Board, l, 1, 1); }, true, 0, ""},
    };
    for (const Case& c : cases) {
        // Drops the stake of the case before. Otherwise the check that a refusal stores nothing
        // would find the old one.
        Team(1).Delete(std::string("7"));
        Team(1).CurRecBudget = c.lBudget;
        // Only the refusals carry a text, and the host must know it before the action runs.
        if (*c.sMessage) host.ExpectMessage(c.sMessage);
        EXPECT_EQ(c.fn(7), c.bDone) << c.lBudget;
        EXPECT_EQ(Team(1).CurRecBudget, c.lLeft) << c.lBudget;
        EXPECT_EQ(static_cast<bool>(Stake(7)), c.bDone) << "a refusal stores nothing";
    }
    // The scouting order taken back refunds its cost.
    ASSERT_TRUE(act::Scout(eAsker::Board, 7, 1, act::Taken));
    EXPECT_EQ(Team(1).CurRecBudget, 500);
    EXPECT_EQ(Stake(7)->iScout, 0);
    // Scouted in an earlier week: neither again nor refunded.
    Stake(7)->iScout = 2;
    EXPECT_FALSE(act::Scout(eAsker::Board, 7, 1, act::Available));
    EXPECT_FALSE(act::Scout(eAsker::Board, 7, 1, act::Taken));
    EXPECT_EQ(Team(1).CurRecBudget, 500);
}

TEST_F(RecruitActions, SixtySixScholarships) {
    // The count reaches 65 before the first offer: 60 players, four open offers and one
    // commitment. Recruit 6 takes the last place and recruit 7 would be number 67.
    AddScholarships(1, 60);
    for (int i = 1; i <= 7; ++i) AddRecruit(i, static_cast<std::int16_t>(i), 1, "GA");
    for (int i = 1; i <= 4; ++i) Decide(1, i).iOffer = 1;
    Decide(1, 5).iOffer = 2; // a commitment here holds a scholarship too
    EXPECT_TRUE(act::AllowOffer(1));
    ASSERT_TRUE(act::Offer(eAsker::Board, 6, 1, act::Available)) << "the board offers without asking";
    // An offer is recorded twice, in the team's stake and in this count on the recruit, and a
    // withdrawal has to undo both.
    EXPECT_EQ(Recruit(6).iOffers, 1);
    EXPECT_TRUE(Watched(6));
    host.ExpectMessage("You do not have the available scholarships to use towards this offer");
    EXPECT_FALSE(act::Offer(eAsker::Board, 7, 1, act::Available));
    // The limit is checked before anything is stored, so the refused recruit gets no stake.
    EXPECT_FALSE(Stake(7));

    // A withdrawal asks on either screen, and a "No" keeps the offer.
    host.QueueAnswer(0);
    // The answer 0 is "No". The withdrawal that follows can succeed only because the offer is
    // still there.
    EXPECT_FALSE(act::Offer(eAsker::Board, 6, 1, act::Taken));
    host.QueueAnswer(1);
    ASSERT_TRUE(act::Offer(eAsker::Board, 6, 1, act::Taken));
    EXPECT_EQ(Stake(6)->iOffer, 0);
    EXPECT_EQ(Recruit(6).iOffers, 0);
    EXPECT_TRUE(Watched(6));
    // The two withdrawals asked, the one answered "No" included; the offer made from the board
    // added no question.
    ASSERT_EQ(host.Questions().size(), 2u);
    EXPECT_EQ(host.Questions()[1], "Are you sure you remove your offer to F6 L6?");
}

TEST_F(RecruitActions, TheCardAsksBeforeEveryChange) {
    AddRecruit(7, 7, 1, "GA");
    // One "No" for each of the three calls below, used up in that order.
    for (int i = 0; i < 3; ++i) host.QueueAnswer(0);
    EXPECT_FALSE(act::Effort(eAsker::Card, 7, 1, act::Available, "1000", "None chosen"));
    EXPECT_FALSE(act::Scout(eAsker::Card, 7, 1, act::Available));
    EXPECT_FALSE(act::Offer(eAsker::Card, 7, 1, act::Available));
    EXPECT_FALSE(Stake(7));
    // The question comes before the budget and the stake are touched, so a "No" has nothing to
    // undo.
    EXPECT_EQ(Team(1).CurRecBudget, 20000);
    EXPECT_EQ(host.Questions(), (std::vector<std::string>{
                                    "Are you sure you want to take the above recruiting actions and pitch for F7 L7?",
                                    "Are you sure you want to scout F7 L7?",
                                    "Are you sure you want to make a scholarship offer to F7 L7?"}));
    // His commitment to this school: the card's offer button changes nothing.
    Decide(1, 7).iOffer = 2;
    EXPECT_FALSE(act::Offer(eAsker::Card, 7, 1, act::Available));
}

TEST_F(RecruitActions, NothingReactsInTheLastWeek) {
    AddRecruit(7, 7, 1, "GA");
    // Recruit and budget would allow each action, so the week alone causes the refusals.
    modGlobals::g_oConfig->iWeek = 18;
    EXPECT_FALSE(act::Effort(eAsker::Board, 7, 1, 1, "1000", "Location"));
    EXPECT_FALSE(act::Scout(eAsker::Board, 7, 1, 1));
    EXPECT_FALSE(act::Offer(eAsker::Board, 7, 1, 1));
    EXPECT_FALSE(act::Watch(7, 1, 1));
    EXPECT_FALSE(Stake(7));
    EXPECT_FALSE(Watched(7));
    Board board;
    board.Load();
    board.LoadRecruitPlayer();
    // In an open week the panel would name the button under the pointer.
    board.HoverButton(Board::eButton::Offer);
    EXPECT_EQ(board.SelectedPanel().sButton, "") << "hovering lights nothing";
}

TEST_F(RecruitActions, WatchListRemovalUnderItsFilter) {
    for (int i = 1; i <= 3; ++i) {
        AddRecruit(i, static_cast<std::int16_t>(i), 1, "GA");
        // All three are watched, so the filter below first shows the whole class.
        modGlobals::g_aoWatchList[1].Add(std::make_shared<clsWatch>(clsWatch{i}));
    }
    Board board;
    board.Load();
    board.LoadRecruitPlayer();
    board.ChooseView("Ranking");
    board.ChooseFilter("Watch list");
    board.GridClick(0, 2);
    ASSERT_EQ(board.SelectedPanel().lId, 2);
    // With the watch list as filter, the removal also takes him out of the list on show, so the
    // panel has to move to another recruit.
    board.WatchClick();
    EXPECT_FALSE(Watched(2));
    EXPECT_EQ(board.Count(), 2);
    // This is the rule that ties panel and list: grid row r shows list place First + r - 1, so a
    // top of 1 and row 2 give place 2.
    EXPECT_EQ(board.SelectedPanel().lId, board.ListId(board.First() + board.SelectedRow() - 1));
    // Another filter: the panel keeps him and shows he can be added again.
    board.ChooseFilter("Entire pool");
    board.GridClick(0, 1);
    const std::int32_t lShown = board.SelectedPanel().lId;
    // Under this filter he stays in the list after the removal. State 1 means that he can be added
    // and 2 that he is on the list.
    board.WatchClick();
    EXPECT_EQ(board.SelectedPanel().lId, lShown);
    EXPECT_EQ(board.WatchState(), 1);
    board.WatchClick();
    EXPECT_TRUE(Watched(lShown));
    EXPECT_EQ(board.WatchState(), 2);
}

// The card paged the board's list: the board still acts on the recruit its
// panel shows, with that recruit's own states.
TEST_F(RecruitActions, BoardActsOnThePanelsRecruitAfterTheCardPaged) {
    AddRecruit(1, 1, 1, "GA");
    AddRecruit(2, 2, 1, "GA");
    Decide(1, 1).iOffer = 1;
    // Decide writes only the team's side of the offer, so the recruit's own count is set to match.
    Recruit(1).iOffers = 1;
    Board board;
    board.Load();
    board.LoadRecruitPlayer();
    board.ChooseView("Ranking");
    // Row 0 is the header. Column 4 of this view sorts by national rank and puts recruit 1 in the
    // first row.
    board.GridClick(4, 0);
    ASSERT_EQ(board.SelectedPanel().lId, 1);
    ASSERT_EQ(board.OfferState(), 2);
    // Opening and paging the card moves the card's place in the list to recruit 2, while the panel
    // stays on recruit 1.
    board.GridDoubleClick(1);
    ASSERT_EQ(board.CardNext(), 2);
    board.ShowRecruits(); // the card's offer repaints the board
    // State 2 is an offer that stands, so the click withdraws it and asks first.
    host.QueueAnswer(1);
    board.OfferClick();
    EXPECT_EQ(Stake(1)->iOffer, 0);
    EXPECT_EQ(Recruit(1).iOffers, 0);
    EXPECT_EQ(Recruit(2).iOffers, 0) << "the paged recruit was never offered";
    EXPECT_FALSE(Stake(2));
}

// A key does what a click on the enabled button would: nothing for a recruit
// who has committed.
TEST_F(RecruitActions, KeysFollowTheEnabledButtons) {
    AddRecruit(1, 1, 1, "GA").iCommitted = 2;
    Board board;
    board.Load();
    // Committed recruits are hidden at the first opening. The toggle comes before the list is
    // built, so that he is in it and selected.
    board.CommitToggle(2);
    board.LoadRecruitPlayer();
    ASSERT_EQ(board.SelectedPanel().lId, 1);
    ASSERT_FALSE(board.SelectedPanel().bOffer);
    // Each key has to look at the panel's enabled flags itself, as no disabled button stands in
    // its way.
    for (auto k : {Board::eKey::Offer, Board::eKey::Recruit, Board::eKey::Scout}) board.KeyDown(k);
    EXPECT_FALSE(Stake(1));
    EXPECT_EQ(Recruit(1).iOffers, 0);
    EXPECT_EQ(Team(1).CurRecBudget, 20000);
    board.KeyDown(Board::eKey::Watch);
    EXPECT_TRUE(Watched(1)) << "the watch list stays open";
}

// The card acts on a recruit who has committed like on any other, but never
// touches an offer he has accepted from this school.
TEST_F(RecruitActions, TheCardActsOnACommittedRecruitButLeavesHisCommitmentAlone) {
    AddRecruit(1, 1, 1, "GA").iCommitted = 2;
    // The card asks before each action. Answering "Yes" to everything means that a refusal below
    // cannot come from an answer.
    host.AnswerEveryQuestion(1);
    clsRecruitCardModel card;
    card.LoadRecruitCard(1, 1);
    EXPECT_TRUE(card.RecruitClick());
    EXPECT_TRUE(card.ScoutClick());
    // He has committed to team 2, so team 1 has no accepted offer to protect and may still make
    // its own.
    EXPECT_TRUE(card.OfferClick());
    ASSERT_TRUE(Stake(1));
    EXPECT_GT(Stake(1)->dCurrPoints, 0);
    EXPECT_EQ(Stake(1)->iScout, 1);
    EXPECT_EQ(Stake(1)->iOffer, 1);
    EXPECT_LT(Team(1).CurRecBudget, 20000);
    EXPECT_EQ(Recruit(1).iOffers, 1);

    AddRecruit(2, 2, 1, "GA").iCommitted = 1;
    // This recruit has accepted an offer of team 1 itself: the stake holds 2 where an open offer
    // holds 1.
    auto pCommitted = std::make_shared<clsRecruitDecision>();
    pCommitted->lId = 2;
    pCommitted->iOffer = 2;
    Team(1).Add(pCommitted);
    card.LoadRecruitCard(2, 1);
    // The actions on recruit 1 have already spent part of the 20000, so the comparison needs the
    // budget as it is now.
    const auto lBudget = Team(1).CurRecBudget;
    EXPECT_FALSE(card.OfferClick());
    EXPECT_EQ(pCommitted->iOffer, 2);
    EXPECT_EQ(Recruit(2).iOffers, 0);
    EXPECT_TRUE(card.RecruitClick());
    EXPECT_LT(Team(1).CurRecBudget, lBudget) << "effort still charges the budget";
}

} // namespace

namespace {

// Everything taken on the board and taken back on the card leaves the league as it was.
TEST_F(RecruitActions, BoardActionsUndoneOnTheCard) {
    AddRecruit(1, 1, 1, "OH");
    Board board;
    board.Load();
    board.LoadRecruitPlayer();
    ASSERT_EQ(board.SelectedPanel().lId, 1);
    board.SetPitchText("Head coach");
    board.RecruitClick();
    board.ScoutClick();
    board.OfferClick();
    // Effort costs 3000 and scouting 1500 for this recruit from Ohio, which leaves 15500. The
    // offer itself is free.
    EXPECT_EQ(Team(1).CurRecBudget, 20000 - 3000 - 1500);
    EXPECT_EQ(Stake(1)->iPitch, 13);
    EXPECT_EQ(Recruit(1).iOffers, 1);
    // The open offer alone makes the 1, as the team has no players at this position.
    EXPECT_EQ(board.PositionCount(1), "1 (3)");

    host.AnswerEveryQuestion(1);
    clsRecruitCardModel card;
    card.LoadRecruitCard(1, 1);
    // The card's buttons work as toggles on the shared stake: what the board has taken is now
    // taken back by the same clicks.
    EXPECT_TRUE(card.RecruitClick());
    EXPECT_TRUE(card.ScoutClick());
    EXPECT_TRUE(card.OfferClick());
    // No test step put him on the watch list; the board's actions did, and withdrawing them does
    // not remove him.
    EXPECT_TRUE(card.WatchClick());
    EXPECT_EQ(Team(1).CurRecBudget, 20000);
    EXPECT_EQ(Stake(1)->dPoints, 0);
    EXPECT_EQ(Stake(1)->iPitch, 0);
    EXPECT_EQ(Stake(1)->iScout, 0);
    EXPECT_EQ(Stake(1)->iOffer, 0);
    EXPECT_EQ(Recruit(1).iOffers, 0);
    EXPECT_FALSE(Watched(1));
    // The card changed the stake without going through this board, so its counts are worked out
    // again before they are read.
    board.LoadPlayerCount();
    EXPECT_EQ(board.PositionCount(1), "0 (3)");
}

} // namespace
