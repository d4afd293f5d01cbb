// The kicking game's own bands (a punter's shank, the long field goal's miss,
// the cut of a scoring turnover return, a long punt return's loss), held against
// tests/engine/data/kicking_game.txt, written down by hand
// and never from the program: every threshold from both sides.
#include "engine/EngineTestSupport.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "support/ReferenceFile.h"
#include "support/TextPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine_tests::Draw;
using testing_support::ReferenceBand;
using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;

namespace {

// Checks four rules of the kicking game against kicking_game.txt. The shank and the punt return
// loss depend on chance, so those tests script the random source, compare the result and then make
// sure that no number is left over. The long kick and the return cut are compared as thresholds
// alone, with no draws, and a cell without a comparison counts as 0. Comparison reads the written
// conditions, and the tests turn them into rolls or numbers to expect.
const ReferenceFile& KickingFile() {
    static const ReferenceFile file("engine/data/kicking_game.txt");
    return file;
}

// "r > 40" or "r < 70 (69 in 100)": the comparison and its number.
std::pair<char, int> Comparison(const std::string& s) {
    // "r < 70 (69 in 100)" gives '<' and 70; words after the third are ignored. The length is
    // tested first, so the later words are read only when they exist.
    const auto w = ReferenceWords(s);
    if (w.size() < 3 || w[0] != "r" || (w[1] != ">" && w[1] != "<"))
        throw std::runtime_error("not a comparison of r: " + s);
    return {w[1][0], ReferenceInt(w[2])};
}

} // namespace

TEST(EngineTables, ThePuntersShankMatchesTheReference) {
    const ReferenceFile& file = KickingFile();
    const ReferenceBlock& b = file.Block("shank");
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        // The row for any other grade names no number, so four sample grades stand for it. They
        // must not be grades that another row names, or two rows would claim the same one.
        const std::vector<int> grades = row[0] == "any other" ? std::vector<int>{-1, 0, 1, 6} : std::vector<int>{ReferenceInt(row[0])};
        const auto [cOp, iEdge] = Comparison(row[1]);
        // The rolls below take the edge itself as a normal punt and the edge plus one as a shank.
        // A row written with '<' would turn that round, so it stops the test.
        ASSERT_EQ(cOp, '>') << file.Where(b.aRowLines[r]);
        const auto m = testing_support::MatchWhole(row[2], R"(^RandomInteger\((\d+), (\d+)\)$)");
        const bool bDrawn = m.has_value();
        // The cell is either a drawn range or a fixed number. For a fixed number both ends are
        // equal, so the loop over v just repeats the same case.
        const int iLow = bDrawn ? std::stoi((*m)[1]) : ReferenceInt(row[2]);
        const int iHigh = bDrawn ? std::stoi((*m)[2]) : iLow;
        for (int iGrade : grades)
            for (int d100 : {iEdge, iEdge + 1})
                for (int v : {iLow, iHigh}) {
                    std::vector<double> draws = {Draw(d100, 1, 100)};
                    // With "r > 40" a roll of 40 gives 0 and a roll of 41 gives the loss.
                    const bool bShort = d100 > iEdge;
                    // The second number is added only if the punt is short and its loss is drawn.
                    // In the other cases it would be left over and fail the count below.
                    if (bShort && bDrawn)
                        draws.push_back(Draw(v, iLow, iHigh));
                    // A new source for each case, so the numbers left over belong to this grade
                    // and roll alone.
                    platform::ScriptedRandom source(draws);
                    platform::RandomSourceScope scope(source);
                    EXPECT_EQ(modSimEngine::Shank(static_cast<std::int16_t>(iGrade)), bShort ? v : 0)
                        << file.Where(b.aRowLines[r]) << " grade " << iGrade << ", r " << d100 << ", draw " << v;
                    EXPECT_EQ(source.Remaining(), 0u) << file.Where(b.aRowLines[r]) << " grade " << iGrade;
                }
    }
}

TEST(EngineTables, TheLongFieldGoalsMissMatchesTheReference) {
    const ReferenceFile& file = KickingFile();
    const ReferenceBlock& b = file.Block("longkick");
    // One column for the length and five for grades. The loop below runs to the end of the
    // heading, so each data row needs as many cells.
    ASSERT_EQ(b.aHead.size(), 6u);
    for (std::size_t r = 0; r < b.aRows.size(); ++r)
        for (int iLength : ReferenceBand(b.aRows[r][0]).Edges(20))
            for (std::size_t c = 1; c < b.aHead.size(); ++c) {
                // "grade 3", or "grade 5 and others".
                const auto head = ReferenceWords(b.aHead[c]);
                // "grade 3" has two words and stands for grade 3 alone. "grade 5 and others" has
                // more, so 0, 6 and -1 are tried along with 5 and must give the same threshold.
                std::vector<int> grades = {ReferenceInt(head.at(1))};
                if (head.size() > 2)
                    grades.insert(grades.end(), {0, 6, -1});
                // An empty cell means a threshold of 0. Otherwise only the number is kept, and the
                // direction of the comparison is dropped, since the engine function returns a bare
                // number.
                const int iThreshold = b.aRows[r][c].empty() ? 0 : Comparison(b.aRows[r][c]).second;
                for (int iGrade : grades)
                    EXPECT_EQ(modSimEngine::LongKickThreshold(static_cast<std::int16_t>(iLength),
                                                              static_cast<std::int16_t>(iGrade)),
                              iThreshold)
                        << file.Where(b.aRowLines[r]) << " a " << iLength << "-yard kick, grade " << iGrade;
            }
}

TEST(EngineTables, TheCutOfAScoringTurnoverReturnMatchesTheReference) {
    const ReferenceFile& file = KickingFile();
    const ReferenceBlock& b = file.Block("returncut");
    // The touchdown band and two columns of thresholds; the second of these is the one asked for
    // with true below.
    ASSERT_EQ(b.aHead.size(), 3u);
    for (std::size_t r = 0; r < b.aRows.size(); ++r)
        for (int T : ReferenceBand(b.aRows[r][0]).Edges(5))
            for (int c : {1, 2}) {
                // "never" has no number to parse and would throw in Comparison, so it is turned
                // into 0 first.
                const int iThreshold = b.aRows[r][c] == "never" ? 0 : Comparison(b.aRows[r][c]).second;
                EXPECT_EQ(modSimEngine::ReturnCutThreshold(c == 2, static_cast<std::int16_t>(T)), iThreshold)
                    << file.Where(b.aRowLines[r]) << " " << b.aHead[c] << ", " << T << " touchdowns";
            }
}

TEST(EngineTables, ALongPuntReturnsLossMatchesTheReference) {
    const ReferenceFile& file = KickingFile();
    const ReferenceBlock& b = file.Block("puntreturn");
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        // Only unsigned bounds are accepted, as the loss is compared as a plain amount. A cell
        // that doesn't match is read as a fixed number.
        const auto m = testing_support::MatchWhole(b.aRows[r][1], R"(^RandomInteger\((\d+), (\d+)\)$)");
        const bool bDrawn = m.has_value();
        const int iLow = bDrawn ? std::stoi((*m)[1]) : ReferenceInt(b.aRows[r][1]);
        const int iHigh = bDrawn ? std::stoi((*m)[2]) : iLow;
        // The chart's returns run from -4 to 100.
        for (int iReturn : ReferenceBand(b.aRows[r][0]).Edges(22))
            for (int v : {iLow, iHigh}) {
                // A fixed loss gets an empty list because it takes no draw. Both arms name the
                // vector type, since bare braces cannot stand in a conditional expression.
                platform::ScriptedRandom source(bDrawn ? std::vector<double>{Draw(v, iLow, iHigh)} : std::vector<double>{});
                platform::RandomSourceScope scope(source);
                EXPECT_EQ(modSimEngine::LongPuntReturnLoss(static_cast<std::int16_t>(iReturn)), v)
                    << file.Where(b.aRowLines[r]) << " a return of " << iReturn << ", draw " << v;
                EXPECT_EQ(source.Remaining(), 0u) << file.Where(b.aRowLines[r]) << " a return of " << iReturn;
            }
    }
}
