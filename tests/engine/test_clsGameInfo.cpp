// The game state: field arithmetic, the down text, the per-play reset and slots.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/EngineFixture.h"
#include "engine/SideText.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

using namespace engine_test;

namespace {

// A place on the field as the game state holds it: the side with the ball, the half it lies in,
// and the yards from that half's goal line, so 50 is midfield and "Home" 20 differs from "Away"
// 20.
struct Spot {
    const char* sBall;
    const char* sField;
    int iYardline;
};

// Only the spot is filled in. Yardage, returns, down and distance keep the values of a new
// clsGameInfo, so a case sets each one it depends on.
clsGameInfo At(const Spot& s) {
    clsGameInfo g;
    g.sTeamWBall = s.sBall;
    g.sField = s.sField;
    g.iYardline = static_cast<std::int16_t>(s.iYardline);
    return g;
}

struct Move {
    Spot from;
    int iYards;
    const char* sField;
    int iYardline;
};

// Each case's move from its spot, by the given method, to the expected spot.
template <std::size_t N>
void CheckMoves(const Move (&cases)[N], void (clsGameInfo::*move)()) {
    // The move methods return nothing and work on the object itself. Each case therefore starts
    // from a new state, and both half and yardline are read back, since a fold changes the two
    // together.
    for (const Move& c : cases) {
        clsGameInfo g = At(c.from);
        g.iYardage = static_cast<std::int16_t>(c.iYards);
        (g.*move)();
        EXPECT_EQ(g.sField, c.sField) << c.from.iYardline << " + " << c.iYards;
        EXPECT_EQ(g.iYardline, c.iYardline) << c.from.iYardline << " + " << c.iYards;
    }
}

} // namespace

TEST(clsGameInfo, FieldPositionMovesFoldAtMidfieldAndLeaveGoalLinesToTheCaller) {
    // On its own half the ball counts up: 40 + 11 = 51 folds to 100 - 51 = 49 on the other side.
    // On the other half it counts down: 30 - 12 = 18, and a loss of 10 from 45 makes 55, which
    // folds back to 45. A negative yardline is kept, not clamped, because the caller reads the
    // score from it.
    const Move cases[] = {
        {{"Home", "Home", 40}, 10, "Home", 50}, // exactly 50 keeps its half
        {{"Home", "Home", 40}, 11, "Away", 49},
        {{"Home", "Away", 30}, 12, "Away", 18},
        {{"Home", "Away", 45}, -10, "Home", 45}, // a loss back over midfield
        {{"Away", "Away", 2}, -5, "Away", -3},   // past the own goal line: the caller's safety
        {{"Away", "Home", 4}, 9, "Home", -5},    // past the defence's goal line: the caller's score
    };
    CheckMoves(cases, &clsGameInfo::UpdateFieldPosition);
}

TEST(clsGameInfo, TotalDistanceIsMeasuredToTheGoalTheOffenceAttacks) {
    // From its own half the offence has 100 minus the yardline to go (100 - 20 = 80), from the
    // other half the yardline itself. At 50 both ways agree. The kick distance adds 18 yards: 20 +
    // 18 = 38.
    EXPECT_EQ(At({"Home", "Home", 50}).GetTotalDistance(), 50);
    EXPECT_EQ(At({"Home", "Away", 50}).GetTotalDistance(), 50);
    EXPECT_EQ(At({"Away", "Away", 20}).GetTotalDistance(), 80);
    EXPECT_EQ(At({"Away", "Home", 20}).GetTotalDistance(), 20);
    EXPECT_EQ(At({"Away", "Home", 20}).GetKickDistance(), 38);
}

TEST(clsGameInfo, DefenceFieldGoesHalfTheDistanceAtTheOwnGoalAndFoldsPastMidfield) {
    // Fifteen yards from the 20 fit and are taken in full, leaving 5. From the 8 they would cross
    // the goal line, so the yardline is halved instead. Halves round to even: 0.5 gives 0, 1.5
    // gives 2 and 2.5 gives 2.
    const Move cases[] = {
        {{"Home", "Home", 8}, -15, "Home", 4},
        {{"Home", "Home", 1}, -15, "Home", 0},
        {{"Home", "Home", 3}, -15, "Home", 2},
        {{"Home", "Home", 5}, -15, "Home", 2}, // 2.5 goes to the even 2
        {{"Home", "Home", 20}, -15, "Home", 5},
        {{"Home", "Home", 45}, 10, "Away", 45}, // folded like any other move
        {{"Home", "Away", 45}, -10, "Home", 45},
    };
    CheckMoves(cases, &clsGameInfo::UpdateDefenseField);
}

TEST(clsGameInfo, ReturnsMoveFromTheCatchAndEndShortOfAGoalLine) {
    clsGameInfo g = At({"Away", "Away", 30});
    g.iTOReturn = 40;
    g.UpdateTurnoverPosition();
    EXPECT_EQ(g.sField, "Home");
    EXPECT_EQ(g.iYardline, 30);

    // Ten yards from the goal line, a return of 14 would end beyond it, so the spot is drawn from
    // 1 to 5 instead.
    platform::ScriptedRandom dice({0.5}); // RandomInteger(1, 5) gives 3
    platform::RandomSourceScope scope(dice);
    g = At({"Away", "Home", 10});
    g.iTOReturn = 14;
    g.UpdateTurnoverPosition();
    EXPECT_EQ(g.sField, "Home");
    EXPECT_EQ(g.iYardline, 3);

    // The kick return reads iKickReturn, not iTOReturn: 5 + 60 = 65 folds to the other side's 35.
    g = At({"Home", "Home", 5});
    g.iKickReturn = 60;
    g.UpdateReturnPosition();
    EXPECT_EQ(g.sField, "Away");
    EXPECT_EQ(g.iYardline, 35);
}

TEST(clsGameInfo, DownTextSaysGoalOnlyWhenTheGoalLineIsNoFartherThanTheLine) {
    EngineFixture f;
    clsGameInfo g = At({"Home", "Away", 10});
    g.iDown = 1;
    g.iDistance = 10;
    EXPECT_EQ(g.ShowDownInfo(), "First and Goal at the Southport 10.");
    g.iYardline = 11;
    EXPECT_EQ(g.ShowDownInfo(), "First and 10 at the Southport 11.");
    // The yardline is below the distance here too, but this is the offence's own 5, with 95 yards
    // to go, so the text keeps the number.
    g = At({"Away", "Away", 5});
    g.iDown = 4;
    g.iDistance = 10;
    EXPECT_EQ(g.ShowDownInfo(), "Fourth and 10 at the Southport 5.");
    EXPECT_EQ(g.GetField(), "SOU");
}

TEST(clsGameInfo, ResetPlayClearsThePlayButKeepsTheGameAndTheLastKick) {
    clsGameInfo g;
    EXPECT_EQ(g.GetTotalHomeScore(), 0);
    EXPECT_EQ(g.sField, "");
    g.SetHomeScore(5, 6);
    g.SetAwayScore(2, 3);
    g.iDown = 3;
    g.iAction = 2;
    g.iSTPlay = 1;
    g.iNetKick = 38;
    g.iFGLength = 44;
    g.iYardage = 12;
    g.lTackler1 = 77;
    g.sPBPMes = "text";
    g.SetPenaltyOrder(1, 1);
    g.SetPenaltyIndex(3, 19);
    g.SetPenaltyMes(2, "False Start");
    g.SetFumbleLost(2, 1);
    g.ResetPlay();
    // The score text goes back to "0", not to an empty string as sPBPMes does.
    EXPECT_EQ(g.sTeamScore, "0");
    EXPECT_EQ(g.iYardage, 0);
    EXPECT_EQ(g.lTackler1, 0);
    EXPECT_EQ(g.sPBPMes, "");
    EXPECT_EQ(g.GetPenaltyOrder(1), 0);
    EXPECT_EQ(g.GetPenaltyIndex(3), 0);
    EXPECT_EQ(g.GetPenaltyMes(2), "");
    EXPECT_EQ(g.GetFumbleLost(2), 0);
    EXPECT_EQ(g.iNetKick, 38);
    EXPECT_EQ(g.iFGLength, 44);
    EXPECT_EQ(g.iDown, 3);
    EXPECT_EQ(g.iAction, 2);
    EXPECT_EQ(g.iSTPlay, 1);
    EXPECT_EQ(g.GetTotalHomeScore(), 6);
    EXPECT_EQ(g.GetTotalAwayScore(), 3);
    // Slots count from 1, and an index just outside the range throws: 6 for the score, where 5 was
    // accepted above, 4 for the penalties and 0 for the fumbles.
    EXPECT_THROW(g.GetHomeScore(6), std::out_of_range);
    EXPECT_THROW(g.GetPenaltyPost(4), std::out_of_range);
    EXPECT_THROW(g.GetRecFumble(0), std::out_of_range);
}

// The side texts are compared and copied in place when both hold four bytes;
// every pair, of sides or of any other text, gives what == and = give.
TEST(SideText, ComparedAndCopiedAsTheLibraryDoes) {
    const std::string asTexts[] = {"", "Home", "Away", "Hom", "Homes", "home", "A longer text than a side"};
    for (const std::string& a : asTexts)
        for (const std::string& b : asTexts) {
            EXPECT_EQ(SameSide(a, b), a == b) << '"' << a << "\" \"" << b << '"';
            // The copy overwrites its target, so each pair gets a new string and the shared list
            // stays intact.
            std::string sTo = a;
            CopySide(sTo, b);
            EXPECT_EQ(sTo, b) << '"' << a << "\" \"" << b << '"';
        }
    std::string sSelf = "Home";
    CopySide(sSelf, sSelf);
    EXPECT_EQ(sSelf, "Home");
    // Against literals: whole (==) and as an opening (starts_with).
    auto against = [&asTexts](const auto& sLiteral) {
        // The literal arrives as an array reference, so its length is part of its type. The empty
        // literal opens every text but equals only the empty one.
        for (const std::string& a : asTexts) {
            EXPECT_EQ(TextIs(a, sLiteral), a == sLiteral) << '"' << a << "\" \"" << sLiteral << '"';
            EXPECT_EQ(TextStarts(a, sLiteral), a.starts_with(sLiteral)) << '"' << a << "\" \"" << sLiteral << '"';
        }
    };
    against("");
    against("Home");
    against("Hom");
    against("Homes");
    against("A longer text than a side");
}
