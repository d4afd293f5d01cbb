// The terms of a snap's advantage score and the advantage it gives, held
// against tests/engine/data/advantage.txt, written down once from the game's
// rules and never from the program: every band at its edges, every draw at
// both ends of its range.
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "engine/EngineTestSupport.h"
#include "support/ReferenceFile.h"
#include "support/TextPattern.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using testing_support::ReferenceBand;
using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;

namespace {

// Checks the engine's advantage functions against the blocks of advantage.txt, which is loaded on
// first use and shared by the tests here. Each test picks a block, turns its text into bands and
// expected numbers, and calls the engine at the edges. Where chance is involved, RunWithDraws puts
// a scripted random source in place for one call, so the numbers must be listed in the order the
// engine takes them. It returns the engine's answer for comparison and reports a failure when a
// number was not taken, which shows that the engine went down a shorter path than the table says.
const ReferenceFile& AdvantageFile() {
    static const ReferenceFile file("engine/data/advantage.txt");
    return file;
}

const ReferenceBlock& Only(const std::string& sKind) {
    return AdvantageFile().Block(sKind);
}

// "+ RandomInteger(15, 50)", "- RandomInteger(30, 80)" or "RandomInteger(1, 5)".
struct Drawn {
    // The sign stands apart from the range because the engine draws the plain range and the sign
    // is put on afterwards. "- RandomInteger(30, 80)" becomes -1, 30, 80, and a draw of 30 must
    // then show up as -30.
    int iSign = 1;
    int iLow = 0, iHigh = 0;
};

// The whole text has to fit the pattern, with one space after the comma. Anything else throws, so
// a mistyped row stops the test instead of being checked against a wrong number. A plus sign and
// no sign both count as +1, and the bounds themselves may be negative.
Drawn ParseDrawn(const std::string& s) {
    const auto m = testing_support::MatchWhole(s, R"(^([-+]?)\s*RandomInteger\((-?\d+), (-?\d+)\)$)");
    if (!m)
        throw std::runtime_error("not a drawn change: " + s);
    return {(*m)[1] == "-" ? -1 : 1, std::stoi((*m)[2]), std::stoi((*m)[3])};
}

// Runs fn under the draws and checks that all were used.
int RunWithDraws(const std::vector<double>& draws, const std::function<int()>& fn, const std::string& where) {
    // The source is declared before the scope that is built on it. Locals are destroyed in reverse
    // order, so the scope ends while its source still exists.
    platform::ScriptedRandom source(draws);
    platform::RandomSourceScope scope(source);
    const int v = fn();
    EXPECT_EQ(source.Remaining(), 0u) << where << ": draws left over";
    return v;
}

} // namespace

TEST(EngineTables, TheAdvantageSwingMatchesTheReference) {
    const ReferenceFile& file = AdvantageFile();
    const ReferenceBlock& b = Only("swing");
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        const Drawn change = ParseDrawn(row[2]);
        for (int iScore : ReferenceBand(row[0]).Edges(30))
            for (int d100 : ReferenceBand(row[1]).Edges(0))
                for (int v : {change.iLow, change.iHigh}) {
                    const std::string where = file.Where(b.aRowLines[r]) + " score " + std::to_string(iScore) +
                                              ", d100 " + std::to_string(d100) + ", draw " + std::to_string(v);
                    // Two numbers in a fixed order: first the roll of 1 to 100 that picks the row
                    // within the score's band, then the size of the swing in that row's own range.
                    // Swapping them would feed each roll with a number made for the other range.
                    EXPECT_EQ(RunWithDraws({engine_tests::Draw(d100, 1, 100), engine_tests::Draw(v, change.iLow, change.iHigh)},
                                  [&] { return modSimEngine::AdvantageSwing(iScore); }, where),
                              change.iSign * v)
                        << where;
                }
    }
}

// Tries ranks on both sides of the rank limit and gaps on both sides of the needed lead, for
// either team as favourite and either with the ball, 16 cases in all. The engine needs no number
// without a favourite, one when the roll of 1 to 100 fails, and two when it succeeds.
TEST(EngineTables, TheFavouritesTermMatchesTheReference) {
    const ReferenceFile& file = AdvantageFile();
    const ReferenceBlock& fav = Only("favourite");
    const int iBelow = ReferenceInt(fav.Word(1));
    const int iAhead = ReferenceInt(fav.Word(2));
    const ReferenceBlock& b = Only("ranking");
    ASSERT_EQ(b.aRows.size(), 2u);
    // Gives 1 when the away team is the favourite, 2 for the home team and 0 for neither. The
    // lower rank is the better one, and both conditions must hold. If the file gave a limit of 11
    // and a lead of 5, ranks 10 and 15 would make a favourite, but 10 and 14 or 11 and 16 would
    // not.
    auto favourite = [&](int A, int H) {
        if (A < iBelow && A <= H - iAhead)
            return 1;
        if (H < iBelow && H <= A - iAhead)
            return 2;
        return 0;
    };
    for (int iFavRank : {iBelow - 1, iBelow})
        for (int iGap : {iAhead - 1, iAhead})
            for (bool bAwayFavoured : {true, false})
                for (const char* sBall : {"Away", "Home"}) {
                    const int A = bAwayFavoured ? iFavRank : iFavRank + iGap;
                    const int H = bAwayFavoured ? iFavRank + iGap : iFavRank;
                    const std::string where = file.Where(fav.iTitleLine) + " away rank " + std::to_string(A) +
                                              ", home rank " + std::to_string(H) + ", " + sBall + " ball";
                    const int f = favourite(A, H);
                    if (f == 0) {
                        EXPECT_EQ(RunWithDraws({}, [&] { return modSimEngine::RankingTerm(A, H, sBall); }, where), 0) << where;
                        continue;
                    }
                    // Compares two yes-or-no answers, so it holds for the home side too: favourite
                    // 2 with "Home" on the ball is false == false, which is true.
                    const bool bWithBall = (f == 1) == (std::string(sBall) == "Away");
                    const auto& row = b.aRows[bWithBall ? 0 : 1];
                    ASSERT_EQ(row[0], bWithBall ? "with the ball" : "on defence");
                    // The second word of the cell is the number. With "below 20" a roll of 19
                    // brings the term and a roll of 20 does not, hence the two rolls tried below.
                    const int iThreshold = ReferenceInt(ReferenceWords(row[1]).at(1)); // "below 20"
                    const Drawn change = ParseDrawn(row[2]);
                    for (int v : {change.iLow, change.iHigh})
                        EXPECT_EQ(RunWithDraws({engine_tests::Draw(iThreshold - 1, 1, 100), engine_tests::Draw(v, change.iLow, change.iHigh)},
                                      [&] { return modSimEngine::RankingTerm(A, H, sBall); }, where),
                                  change.iSign * v)
                            << where << ", d100 " << iThreshold - 1;
                    // At the threshold the term is 0, so only the roll itself is supplied and no
                    // number for a size.
                    EXPECT_EQ(RunWithDraws({engine_tests::Draw(iThreshold, 1, 100)}, [&] { return modSimEngine::RankingTerm(A, H, sBall); },
                                  where),
                              0)
                        << where << ", d100 " << iThreshold;
                }
}

TEST(EngineTables, TheHomeFieldBonusMatchesTheReference) {
    const ReferenceFile& file = AdvantageFile();
    const ReferenceBlock& b = Only("homefield");
    // The columns are read by position further down, and column 2 is passed to the engine as true.
    // A changed heading has to stop the test here, before the wrong column is compared.
    ASSERT_EQ(b.aHead, (std::vector<std::string>{"F", "A above 20", "A 20 or better"}));
    // The row a crowd factor falls in, rows tried from the top.
    auto rowOf = [&](double F) -> std::size_t {
        // A row with a bare number takes everything up to that number, so the rows overlap and the
        // first fit must win. With rows 3, 5 and "above 5", a factor of 2.5 would fit the first
        // two and belongs to the first.
        for (std::size_t r = 0; r < b.aRows.size(); ++r) {
            const auto w = ReferenceWords(b.aRows[r][0]);
            if (w[0] == "above" ? F > ReferenceInt(w[1]) : F <= ReferenceInt(w[0]))
                return r;
        }
        throw std::runtime_error("no crowd band");
    };
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto w = ReferenceWords(b.aRows[r][0]);
        const int iEdge = ReferenceInt(w[0] == "above" ? w[1] : w[0]);
        // An edge of 5 gives 4.5, 5 and 5.5. These can fall in a neighbouring row, so the row is
        // looked up afresh for each factor and is not taken to be r.
        for (double F : {iEdge - 0.5, static_cast<double>(iEdge), iEdge + 0.5})
            for (int c = 1; c <= 2; ++c) {
                const std::size_t iRow = rowOf(F);
                const Drawn bonus = ParseDrawn(b.aRows[iRow][c]);
                for (int v : {bonus.iLow, bonus.iHigh}) {
                    const std::string where = file.Where(b.aRowLines[iRow]) + " F " + std::to_string(F) + ", " +
                                              b.aHead[c] + ", draw " + std::to_string(v);
                    EXPECT_EQ(RunWithDraws({engine_tests::Draw(v, bonus.iLow, bonus.iHigh)},
                                  [&] { return modSimEngine::HomeFieldBonus(F, c == 2); }, where),
                              v)
                        << where;
                }
            }
    }
}

// The one test here without scripted draws: a score has a single fixed answer, and it is compared
// at the edges of each band.
TEST(EngineTables, TheAdvantageFromTheScoreMatchesTheReference) {
    const ReferenceFile& file = AdvantageFile();
    const ReferenceBlock& b = Only("advantage");
    for (std::size_t r = 0; r < b.aRows.size(); ++r)
        for (int iScore : ReferenceBand(b.aRows[r][0]).Edges(100))
            EXPECT_EQ(modSimEngine::AdvantageFromScore(iScore), ReferenceInt(b.aRows[r][1]))
                << file.Where(b.aRowLines[r]) << " score " << iScore;
}
