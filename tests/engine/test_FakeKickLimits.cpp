// A faked kick held against tests/engine/data/fake_kicks.txt, written down by
// hand and never from the program: the computer's decision to fake and every
// roll of the fake on both sides of its limit.
#include "engine/KickFixture.h"
#include "engine/LimitText.h"
#include "engine/modAudible.h"
#include "engine/modSimEngine.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kick_test;
using engine_tests::Numbers;
using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;

namespace {

const ReferenceFile& FakeFile() {
    static const ReferenceFile file("engine/data/fake_kicks.txt");
    return file;
}

// Gives the numbers of the first row with this step's name. An unknown name throws, so callers can
// index the result without first testing for an empty list.
std::vector<int> Rule(const std::string& sStep) {
    const ReferenceBlock& b = FakeFile().Block("fake");
    for (const auto& row : b.aRows)
        if (row[0] == sStep)
            return Numbers(row[1]);
    throw std::runtime_error("no fake rule " + sStep);
}

// A copy of the outcome taken from the shared game state, so a result stays readable after the
// next RunFake has overwritten that state.
struct Fake {
    std::int32_t lPasser, lReceiver, lRunner;
    int iYardage, iPoints, iComplete;
};

Fake RunFake(int iKind, int iToGoal, int iDistance, const std::vector<double>& draws) {
    KickFixture::HomeSnapAt(iToGoal, 4, iDistance);
    clsGameInfo& g = G();
    g.iSTPlay = static_cast<std::int16_t>(iKind);
    // The players start at 0, so an id other than 0 afterwards must have been set by the fake
    // itself.
    g.lPasser = g.lReceiver = g.lRunner = 0;
    // Neither -99 here nor the -1 in iComplete is a result the tests expect. A check for 0 yards
    // or for a dropped pass therefore fails if the fake leaves the field untouched.
    g.iYardage = -99;
    g.iPoints = 0;
    g.iComplete = -1;
    WithDraws(draws, [&] { modAudible::RunFakeKick(static_cast<std::int16_t>(iKind)); });
    return {g.lPasser, g.lReceiver, g.lRunner, g.iYardage, g.iPoints, g.iComplete};
}

} // namespace

TEST(FakeKickLimits, EveryRollOfTheFakeOnBothSidesOfItsLimit) {
    KickFixture f;
    const int iForm = Rule("form").at(0);
    const int iCaught = Rule("pass").at(0);
    const int iMade = Rule("run").at(0);
    const std::vector<int> gain = Rule("gain");      // 1, 20
    const std::vector<int> shortRun = Rule("short run"); // 80, 1, 5, 0
    // At 80 yards from the goal the longest gain, 3 + 20 = 23, cannot score, so the checks made
    // from here see the plain yardage.
    const int iFar = 80, iDist = 3;
    for (int iKind : {1, 2}) {
        // The form: a pass up to the limit, a run above it.
        EXPECT_NE(RunFake(iKind, iFar, iDist, D100s({iForm, iCaught})).lPasser, 0) << "form at " << iForm;
        // The scripted draws follow the order of the rolls: first the form, then the pass or run
        // roll, then the gain or the short run. A run that fails at iMade goes on to the short run
        // roll, hence a third number.
        EXPECT_NE(RunFake(iKind, iFar, iDist, D100s({iForm + 1, iMade, shortRun[0]})).lRunner, 0) << "form at " << iForm + 1;
        // A pass is caught above the limit, for the distance and the bonus at both ends.
        const Fake dropped = RunFake(iKind, iFar, iDist, D100s({iForm, iCaught}));
        EXPECT_EQ(dropped.iComplete, 0);
        EXPECT_EQ(dropped.iYardage, 0);
        // With a gain of 1 to 20 and 3 yards to go, the two ends must give 4 and 23 yards.
        for (int v : {gain[0], gain[1]}) {
            const Fake caught = RunFake(iKind, iFar, iDist, Rolls({D100s({iForm, iCaught + 1}), Range(v, gain[0], gain[1])}));
            EXPECT_EQ(caught.iComplete, 1) << "pass roll " << iCaught + 1;
            EXPECT_EQ(caught.iYardage, iDist + v) << "gain draw " << v;
            EXPECT_EQ(caught.iPoints, 0);
            // A run above its own limit gains by the same rule as a caught pass: the distance plus
            // a draw from the same range.
            const Fake made = RunFake(iKind, iFar, iDist, Rolls({D100s({iForm + 1, iMade + 1}), Range(v, gain[0], gain[1])}));
            EXPECT_EQ(made.iYardage, iDist + v) << "run roll " << iMade + 1 << ", gain draw " << v;
        }
        // A gain reaching the goal line scores, cut to the yards to the goal.
        const int iToGoal = iDist + 6;
        // The goal is 9 yards off. A draw of 5 gives 8 yards and no points, 6 gives exactly 9 and
        // a touchdown, and 20 would give 23 but is cut to 9 and also scores 6.
        for (int v : {5, 6, gain[1]}) {
            const Fake close = RunFake(iKind, iToGoal, iDist, Rolls({D100s({iForm, iCaught + 1}), Range(v, gain[0], gain[1])}));
            EXPECT_EQ(close.iYardage, std::min(iDist + v, iToGoal)) << "gain draw " << v << " from " << iToGoal;
            EXPECT_EQ(close.iPoints, iDist + v >= iToGoal ? 6 : 0) << "gain draw " << v << " from " << iToGoal;
        }
        // A failed run: nothing up to the limit, else short of the line, never a loss.
        EXPECT_EQ(RunFake(iKind, iFar, iDist, D100s({iForm + 1, iMade, shortRun[0]})).iYardage, 0);
        // One above the short run limit a further draw is taken off the distance. Of 3 yards a
        // draw of 1 leaves 2, while a draw of 5 would leave -2 and is raised to the floor of 0.
        for (int v : {shortRun[1], shortRun[2]})
            EXPECT_EQ(RunFake(iKind, iFar, iDist, Rolls({D100s({iForm + 1, iMade, shortRun[0] + 1}), Range(v, shortRun[1], shortRun[2])})).iYardage,
                      std::max(iDist - v, shortRun[3]))
                << "short run draw " << v;
    }
}

TEST(FakeKickLimits, WhoThrowsCatchesAndRunsByTheKick) {
    const ReferenceFile& file = FakeFile();
    const ReferenceBlock& b = file.Block("players");
    const int iForm = Rule("form").at(0), iCaught = Rule("pass").at(0), iMade = Rule("run").at(0);
    const int iShort = Rule("short run").at(0);
    constexpr std::int32_t H = kHomeUnit;
    // Turns the reference's wording into an expected id, the home unit's base plus the slot. With
    // bSecondChoice the name after "else" is taken; the punter has no substitute and is the same
    // both times. An unknown wording throws.
    const auto Who = [&](const std::string& s, bool bSecondChoice) -> std::int32_t {
        if (s == "holder else kicker")
            return bSecondChoice ? H + K : H + Holder;
        if (s == "coverage 2 else 3")
            return bSecondChoice ? H + Cov + 3 : H + Cov + 2;
        if (s == "punter")
            return H + Pu;
        throw std::runtime_error("unknown player " + s);
    };
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        const int iKind = row[0] == "field goal" ? 1 : 2;
        for (bool bSecond : {false, true}) {
            // Each case needs its own fixture: the slots emptied for the second choice must be
            // filled again when the next row begins with the first choice.
            KickFixture f;
            // A slot set to 0 counts as empty. Both slots are emptied whatever the row names, as
            // Who ignores the flag for a player without a substitute.
            if (bSecond) {
                ST(kHome).SetHolder(1, 0);
                ST(kHome).SetCoverage(2, 0);
            }
            // The rolls sit at their limits, so the pass is dropped and the run below gains
            // nothing. The players must be named all the same, and no gain has to be scripted.
            const Fake pass = RunFake(iKind, 60, 5, D100s({iForm, iCaught}));
            EXPECT_EQ(pass.lPasser, Who(row[1], bSecond)) << file.Where(b.aRowLines[r]) << " passer, second choice " << bSecond;
            EXPECT_EQ(pass.lReceiver, Who(row[2], bSecond)) << file.Where(b.aRowLines[r]) << " receiver, second choice " << bSecond;
            const Fake run = RunFake(iKind, 60, 5, D100s({iForm + 1, iMade, iShort}));
            EXPECT_EQ(run.lRunner, Who(row[3], bSecond)) << file.Where(b.aRowLines[r]) << " runner, second choice " << bSecond;
        }
    }
}

TEST(FakeKickLimits, TheComputerFakesOnlyAboveItsDrawAndInItsMoment) {
    KickFixture f;
    const ReferenceFile& file = FakeFile();
    const ReferenceBlock& b = file.Block("computer");
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        const std::string where = file.Where(b.aRowLines[r]) + " " + row[0];
        const int iDraw = ReferenceInt(row[1]), iQuarter = ReferenceInt(row[2]), iSeconds = ReferenceInt(row[3]);
        // A blank yards cell means the row sets no limit on the distance to the goal, and the
        // yards check at the end is then left out.
        const bool bYards = !row[4].empty();
        const int iYards = bYards ? ReferenceInt(row[4]) : 0;
        // Sets up the whole situation and scripts a single draw of 1 to 1000 on each call, so the
        // checks below do not depend on each other.
        const auto Fakes = [&](int d, int q, int s, int y) {
            KickFixture::HomeSnapAt(y);
            G().iSTPlay = static_cast<std::int16_t>(row[0] == "field goal" ? 1 : 2);
            G().iQuarter = static_cast<std::int16_t>(q);
            G().iSecondsLeft = s;
            bool bFake = false;
            WithDraws(Range(d, 1, 1000), [&] { bFake = modSimEngine::ComputerFakesKick(); });
            return bFake;
        };
        // One yard inside the limit where there is one, so that the distance does not stand in the
        // way while the draw, quarter and clock are tested.
        const int y = bYards ? iYards - 1 : 90;
        // From here each refusal breaks one condition and keeps the others met. The limits for
        // draw and seconds are themselves refused and one more is accepted; quarters count up to
        // and including the limit; the yards must be below theirs.
        EXPECT_FALSE(Fakes(iDraw, iQuarter, iSeconds + 1, y)) << where << " draw " << iDraw;
        EXPECT_TRUE(Fakes(iDraw + 1, iQuarter, iSeconds + 1, y)) << where << " draw " << iDraw + 1;
        EXPECT_TRUE(Fakes(1000, 1, iSeconds + 1, y)) << where << " first quarter";
        EXPECT_FALSE(Fakes(1000, iQuarter + 1, iSeconds + 1, y)) << where << " quarter " << iQuarter + 1;
        EXPECT_FALSE(Fakes(1000, iQuarter, iSeconds, y)) << where << " " << iSeconds << " seconds";
        if (bYards) {
            EXPECT_FALSE(Fakes(1000, iQuarter, iSeconds + 1, iYards)) << where << " " << iYards << " yards";
        }
    }
}
