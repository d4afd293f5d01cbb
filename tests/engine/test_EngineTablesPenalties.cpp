// The fouls' catalogue and the two-dice rolls by kind of play, held against
// tests/engine/data/penalties.txt, written down by hand
// and never from the program.
#include "engine/KickFixture.h"

#include "engine/modPenalty.h"

#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace kick_test;
using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;

namespace {

// Built on the first call and kept for the rest of the run, so both tests read one copy and may
// hold references and pointers to its blocks.
const ReferenceFile& PenaltyFile() {
    static const ReferenceFile file("engine/data/penalties.txt");
    return file;
}

// Removes one pair of quotes, and only when both ends carry one. The size test keeps a lone quote
// from counting as both ends, and a cell holding just two quotes becomes the empty string.
std::string Unquote(const std::string& s) {
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

// Assesses one foul on a first and 10 from the offence's 30, in the first
// quarter, every draw of the call at dDraw (near 0 takes the low end of a
// range, near 1 the high end).
void AssessWithDraws(std::int32_t lCode, double dDraw) {
    // The tests read penalty slot 1 after this call, so the last foul has to be cleared first. The
    // snap, quarter and clock are then set to the same values for every code.
    G().ResetPlay();
    KickFixture::HomeSnapAt(70, 1, 10);
    G().iQuarter = 1;
    G().iSecondsLeft = 600;
    // Two hundred equal draws are a supply, not a count: nothing here checks how many the call
    // uses. The source is declared before the scope, so it outlives the scope that refers to it.
    platform::ScriptedRandom source(std::vector<double>(200, dDraw));
    platform::RandomSourceScope scope(source);
    modPenalty::AssessPenalty(lCode);
}

} // namespace

TEST(EngineTables, EveryFoulOfTheCatalogueMatchesTheReference) {
    const ReferenceFile& file = PenaltyFile();
    const ReferenceBlock& b = file.Block("catalogue");
    ASSERT_EQ(b.aHead, (std::vector<std::string>{"Code", "Name", "Side", "Yards", "Down effect", "After play",
                                                 "Flagged player"}));
    // The loop needs this count: with 36 rows and row r holding code r + 1, the codes 1 to 36 are
    // each present once.
    ASSERT_EQ(b.aRows.size(), 36u);
    // The value is the down change the game state stores, and a blank cell means the down is not
    // affected.
    const std::map<std::string, int> downs = {{"", 0}, {"first down", 1}, {"loss of down", 2}};
    KickFixture f;
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        const std::string where = file.Where(b.aRowLines[r]) + " code " + row[0];
        const std::int32_t lCode = ReferenceInt(row[0]);
        // This stops the test instead of just recording a failure, since a shifted row would make
        // every later comparison misleading.
        ASSERT_EQ(lCode, static_cast<int>(r + 1)) << where << ": codes out of order";
        EXPECT_EQ(modPenalty::PenaltyName(lCode), Unquote(row[1])) << where;
        // Guards the downs.at() below, which would throw on a wording that is not in the map.
        ASSERT_TRUE(downs.count(row[4])) << where;
        const auto yards = ReferenceWords(row[3]);
        // Both ends of a drawn length; a fixed length reads the same at both.
        for (double dDraw : {0.001, 0.999}) {
            // The foul is assessed afresh for each end of the range, so the second pass does not
            // read the first pass's yardage.
            AssessWithDraws(lCode, dDraw);
            const clsGameInfo& g = G();
            // The checks below all read slot 1 and mean nothing if another foul, or none, stands
            // there.
            ASSERT_EQ(g.GetPenaltyIndex(1), lCode) << where << ": not assessed";
            EXPECT_EQ(g.GetPenaltyTeam(1), Unquote(row[2])) << where;
            EXPECT_EQ(g.GetPenaltyDownChange(1), downs.at(row[4])) << where;
            EXPECT_EQ(g.GetPenaltyPost(1), row[5] == "yes" ? 1 : 0) << where;
            if (yards.size() == 1) {
                EXPECT_EQ(g.GetPenaltyYardage(1), ReferenceInt(yards[0])) << where;
            } else if (yards.size() == 2 && yards[0] == "uniform") {
                // For a cell such as "uniform 5..15" the draw 0.001 must give 5 and the draw 0.999
                // must give 15. Without the dots the one number is expected at both.
                const auto dots = yards[1].find("..");
                const int iEnd = ReferenceInt(dots == std::string::npos
                                                  ? yards[1]
                                                  : (dDraw < 0.5 ? yards[1].substr(0, dots) : yards[1].substr(dots + 2)));
                EXPECT_EQ(g.GetPenaltyYardage(1), iEnd) << where << " draws at " << dDraw;
            }
            // "see below": the interference's length follows the play, held elsewhere.
        }
    }
    // The codes just outside the catalogue, 0 and 37, must give an empty name.
    EXPECT_EQ(modPenalty::PenaltyName(0), "");
    EXPECT_EQ(modPenalty::PenaltyName(37), "");
}

TEST(EngineTables, EveryPenaltyRollByKindOfPlayMatchesTheReference) {
    // The key is the second word of a "roll" block's title and picks the function to call, so a
    // new kind of play needs an entry here as well as a block in the reference.
    const std::map<std::string, void (*)()> rolls = {
        {"Kickoff", modPenalty::RollKickoffPenalty},     {"KickReturn", modPenalty::RollKickReturnPenalty},
        {"FieldGoal", modPenalty::RollFieldGoalPenalty}, {"PassPlay", modPenalty::RollPassPlayPenalty},
        {"RunPlay", modPenalty::RollRunPlayPenalty},
    };
    const ReferenceFile& file = PenaltyFile();
    // A kind with no "post" block is left out of this map, and its post value is then not checked.
    std::map<std::string, std::pair<int, int>> posts; // kind -> slot, value
    for (const ReferenceBlock* b : file.Blocks("post"))
        posts[b->Word(1)] = {ReferenceInt(b->Word(2)), ReferenceInt(b->Word(3))};
    int iKinds = 0;
    KickFixture f;
    for (const ReferenceBlock* b : file.Blocks("roll")) {
        // Guards the rolls.at() further down, and names the title line of a block whose kind is
        // unknown.
        ASSERT_TRUE(rolls.count(b->Word(1))) << file.Where(b->iTitleLine);
        ++iKinds;
        ASSERT_EQ(b->aHead.at(0), "s") << file.Where(b->iTitleLine);
        // The code of every sum in every situation; a sum not listed assesses nothing.
        const std::size_t nColumns = b->aHead.size() - 1;
        // Starting from 0 for every sum from 2 to 12 makes an unlisted sum expect no foul. A
        // listed sum outside that range makes expected.at() throw.
        std::map<int, std::vector<std::int32_t>> expected;
        for (int s = 2; s <= 12; ++s)
            expected[s] = std::vector<std::int32_t>(nColumns, 0);
        for (std::size_t r = 0; r < b->aRows.size(); ++r) {
            std::string sSums = b->aRows[r][0];
            // One row can serve several sums: "3,11" becomes "3 11", splits into two words, and
            // its codes are stored under both sums.
            std::replace(sSums.begin(), sSums.end(), ',', ' ');
            for (const std::string& sSum : ReferenceWords(sSums))
                for (std::size_t c = 0; c < nColumns; ++c)
                    expected.at(ReferenceInt(sSum))[c] =
                        b->aRows[r][c + 1] == "-" ? 0 : ReferenceInt(b->aRows[r][c + 1]);
        }
        for (std::size_t c = 0; c < nColumns; ++c) {
            // "iComplete=1 iPoints=6 r=76": the play's values and the roll's own d100.
            std::map<std::string, int> situation;
            // A column headed just "Code" sets no values. Otherwise each word is cut at its equals
            // sign, so "r=76" is stored as 76 under "r".
            if (b->aHead[c + 1] != "Code")
                for (const std::string& w : ReferenceWords(b->aHead[c + 1]))
                    situation[w.substr(0, w.find('='))] = ReferenceInt(w.substr(w.find('=') + 1));
            for (int s = 2; s <= 12; ++s) {
                clsGameInfo& g = G();
                g.ResetPlay();
                KickFixture::HomeSnapAt(70, 1, 10);
                g.iQuarter = 1;
                g.iSecondsLeft = 600;
                g.iAction = b->Word(1) == "Kickoff" ? 1 : 0;
                // Looking up a name the column does not give yields 0, so each of these fields is
                // set anew on every pass.
                g.iComplete = static_cast<std::int16_t>(situation["iComplete"]);
                g.iInt = static_cast<std::int16_t>(situation["iInt"]);
                g.iPoints = static_cast<std::int16_t>(situation["iPoints"]);
                // Splits the sum into two dice of 1 to 6. Up to 7 the first die is 1, so 7 is 1
                // and 6; above that the second is 6, so 8 is 2 and 6, and 12 is 6 and 6.
                const int iFirst = s <= 7 ? 1 : s - 6;
                std::vector<double> draws = Dice(iFirst, s - iFirst);
                // The column's own d100 goes straight after the two dice, and only for a sum of
                // 10. At the other sums the next draw is the padding below.
                if (situation.count("r") && s == 10)
                    draws.push_back(engine_tests::Draw(situation["r"], 1, 100));
                // Adds 200 middle draws behind the scripted ones for whatever the assessment rolls
                // afterwards. The dice and the d100 keep their places at the front.
                draws.resize(draws.size() + 200, 0.5);
                platform::ScriptedRandom source(draws);
                platform::RandomSourceScope scope(source);
                rolls.at(b->Word(1))();
                EXPECT_EQ(g.GetPenaltyIndex(1), expected.at(s)[c])
                    << file.Where(b->iTitleLine) << " roll " << b->Word(1) << ", sum " << s << ", " << b->aHead[c + 1];
                // The post value is compared at every sum, also at those where no foul is
                // expected.
                if (posts.count(b->Word(1))) {
                    const auto [iSlot, iValue] = posts.at(b->Word(1));
                    EXPECT_EQ(g.GetPenaltyPost(static_cast<std::int16_t>(iSlot)), iValue)
                        << file.Where(b->iTitleLine) << " roll " << b->Word(1) << ", sum " << s;
                }
            }
        }
    }
    // Every counted block had a known name, so with one block for each kind a lower count means
    // that a kind has no block.
    EXPECT_EQ(iKinds, static_cast<int>(rolls.size())) << "kinds of play missing from the reference";
}
