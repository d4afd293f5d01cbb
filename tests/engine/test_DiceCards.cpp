/*
 * Checks how a two-dice roll is turned into a play-result row by the running back, fullback,
 * quarterback passing and quarterback scramble cards. A reader takes a card code and a roll and
 * gives a row number, with 0 meaning that nothing was read. Where an entry may re-roll, the test
 * installs a scripted random source for its scope, so both the row and the number of dice drawn
 * can be checked. The last test joins player generation to the readers by assigning cards over the
 * ratings 0 to 100 and looking each one up.
 */
#include "EngineTestSupport.h"

#include "core/clsPlayer.h"
#include "engine/modCardsFB.h"
#include "engine/modCardsQB.h"
#include "engine/modCardsRB.h"
#include "league/modPlayerDev.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine_tests;

// The dice of a fresh d66: first the tens, then the units.
std::vector<double> D66(int iRoll) {
    // A roll of 42 becomes Die(4) followed by Die(2); the order matters because the scripted
    // source hands the values out in sequence.
    return {Die(iRoll / 10), Die(iRoll % 10)};
}

TEST(DiceCards, RollsThatAreNoD66ValueGiveZeroOnEveryCardWithoutADraw) {
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    // Each value breaks the 1 to 6 range of a digit in its own way: 10 and 20 have units 0, 17 and
    // 67 units 7, 70 a tens digit of 7, 99 both digits, and -11 is negative.
    for (std::int32_t lRoll : {0, 10, 17, 20, 67, 70, 99, -11}) {
        for (const auto& line : modCardsRB::CardLines())
            EXPECT_EQ(modCardsRB::ReadCard(line.sCode, lRoll, std::string(1, line.cTable)), 0) << line.sCode << " " << lRoll;
        for (std::int16_t iCode : {5, 41, 42, 31, 32, 2})
            EXPECT_EQ(modCardsFB::ReadCard(iCode, lRoll), 0) << iCode << " " << lRoll;
        EXPECT_EQ(modCardsFB::ReadCard(5, lRoll, "K"), 0);
        for (const auto& line : modCardsQB::PassingCardLines())
            EXPECT_EQ(modCardsQB::ReadPassingCard(line.sCode, lRoll, 2), 0) << line.sCode << " " << lRoll;
        for (const auto& line : modCardsQB::ScrambleCardLines())
            EXPECT_EQ(modCardsQB::ReadScrambleCard(line.sCode, lRoll), 0) << line.sCode << " " << lRoll;
    }
    // A refused roll must also leave the random stream where it was, which the zero results alone
    // would not show.
    EXPECT_EQ(none.Used(), 0u);
}

// The re-roll reads the K table with a fresh d66, once: the scripted source
// holds exactly two dice, so a second re-roll would fail the test.
TEST(DiceCards, AKEntryReRollsOnceIntoTheKTable) {
    struct Case {
        const char* sCode;
        std::int32_t lRoll;
        int iFresh; // 0: the entry is a row, nothing is drawn
        std::int16_t iRow;
    };
    const Case cases[] = {
        {"RB51", 11, 15, 2},  {"RB51", 11, 12, 17}, {"RB52", 66, 11, 1},  {"RB4I1", 33, 44, 2},
        {"RB4I2", 33, 0, 15}, {"RB4O2", 66, 55, 3}, {"RB3I1", 66, 42, 14}, {"RB3O1", 11, 21, 16},
        {"RB3O3", 66, 0, 2},  {"RB2O2", 11, 0, 3},  {"RB2O3", 66, 0, 3},  {"RB2I3", 43, 0, 35},
    };
    for (const Case& c : cases) {
        // The source is built anew for each case and declared before the scope, so it outlives the
        // scope that points to it.
        platform::ScriptedRandom dice(c.iFresh != 0 ? D66(c.iFresh) : std::vector<double>{});
        platform::RandomSourceScope scope(dice);
        EXPECT_EQ(modCardsRB::ReadCard(c.sCode, c.lRoll), c.iRow) << c.sCode << " " << c.lRoll;
        // Catches a card that returns the right row without using the fresh dice.
        EXPECT_EQ(dice.Remaining(), 0u) << c.sCode << " " << c.lRoll;
    }
    // Card 5 is the only fullback card that re-rolls, on 66; its K table ends in a row.
    for (int iFresh : {11, 22, 33, 51, 66}) {
        platform::ScriptedRandom dice(D66(iFresh));
        platform::RandomSourceScope scope(dice);
        EXPECT_EQ(modCardsFB::ReadCard(5, 66), 2) << iFresh;
    }
    // The rolls above all end in row 2, so this one, ending in 14, shows that the fresh dice
    // really choose the row.
    platform::ScriptedRandom dice(D66(42));
    platform::RandomSourceScope scope(dice);
    EXPECT_EQ(modCardsFB::ReadCard(5, 66), 14);
}

TEST(DiceCards, TheKModeReadsTheKTableAndACardWithoutOneGivesZero) {
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    // The K table is read directly with the given roll: 42 gives 14, the same row RB3I1 reaches
    // above when 66 re-rolls into 42.
    EXPECT_EQ(modCardsRB::ReadCard("RB3I1", 42, "K"), 14);
    EXPECT_EQ(modCardsRB::ReadCard("RB52", 11, "K"), 1);
    EXPECT_EQ(modCardsRB::ReadCard("RB3I2", 11, "K"), 0);
    EXPECT_EQ(modCardsFB::ReadCard(5, 42, "K"), 14);
    EXPECT_EQ(modCardsFB::ReadCard(41, 42, "K"), 0);
}

TEST(DiceCards, FullbackCardsByCodeWithCardTwoForAnyOther) {
    struct Case {
        std::int16_t iCode;
        std::int32_t lRoll;
        std::int16_t iRow;
    };
    const Case cases[] = {
        {41, 66, 4}, {2, 66, 10}, {2, 12, 34}, {5, 12, 27}, {5, 63, 35}, {41, 63, 14}, {42, 66, 4},
        {31, 66, 6}, {32, 66, 10}, {42, 44, 15},
        // Not a fullback code: card 2.
        {0, 12, 34}, {-1, 12, 34}, {7, 66, 10}, {52, 12, 34},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modCardsFB::ReadCard(c.iCode, c.lRoll), c.iRow) << c.iCode << " " << c.lRoll;
}

TEST(DiceCards, PassingCardsFollowTheScrambleLevel) {
    struct Case {
        const char* sCode;
        std::int32_t lRoll;
        std::int16_t iS;
        std::int16_t iRow;
    };
    // The level matters only on some entries, and not at the same step: on QB51 a 14 changes from
    // 18 to 26 at level 2, while a 32 already changes from 29 to 27 at level 1. Levels outside 0
    // to 2 act as the nearest one, so 7 reads as 2 and -1 as 0.
    const Case cases[] = {
        {"QB51", 14, 0, 18}, {"QB51", 14, 1, 18}, {"QB51", 14, 2, 26}, {"QB51", 14, 7, 26}, {"QB51", 14, -1, 18},
        {"QB51", 32, 0, 29}, {"QB51", 32, 1, 27}, {"QB51", 54, 0, 23}, {"QB51", 54, 1, 26}, {"QB23", 16, 2, 26},
        {"QB23", 16, 1, 20}, {"QB41", 41, 0, 28}, {"QB52", 66, 2, 2},  {"QB33", 43, 0, 35}, {"QB21", 11, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modCardsQB::ReadPassingCard(c.sCode, c.lRoll, c.iS), c.iRow) << c.sCode << " " << c.lRoll << " S" << c.iS;

    // Both limits are exclusive: exactly 65 is still level 1 and exactly 40 still level 0.
    EXPECT_EQ(modCardsQB::ScrambleLevel(65.01), 2);
    EXPECT_EQ(modCardsQB::ScrambleLevel(65.0), 1);
    EXPECT_EQ(modCardsQB::ScrambleLevel(40.01), 1);
    EXPECT_EQ(modCardsQB::ScrambleLevel(40.0), 0);
}

TEST(DiceCards, ScrambleCardsAndUnknownCodes) {
    EXPECT_EQ(modCardsQB::ReadScrambleCard("QBS5", 11), 3);
    EXPECT_EQ(modCardsQB::ReadScrambleCard("QBS2", 63), 14);
    EXPECT_EQ(modCardsQB::ReadScrambleCard("QBS3", 66), 17);
    // A code that names no card of the family reads no card.
    EXPECT_EQ(modCardsQB::ReadScrambleCard("QBS1", 11), 0);
    // Each reader knows only its own family, so a passing code gives nothing here and a scramble
    // code nothing below.
    EXPECT_EQ(modCardsQB::ReadScrambleCard("QB51", 11), 0);
    EXPECT_EQ(modCardsQB::ReadPassingCard("QBS5", 11, 0), 0);
    EXPECT_EQ(modCardsQB::ReadPassingCard("", 11, 0), 0);
    EXPECT_EQ(modCardsRB::ReadCard("RB41", 12), 0);
    // Codes are matched by case: RB51 is a card, rb51 is not.
    EXPECT_EQ(modCardsRB::ReadCard("rb51", 12), 0);
    EXPECT_FALSE(modCardsRB::HasCard("QBS5"));
}

// Every code player generation hands out names a card, so no carrier or passer
// is left reading no card.
TEST(DiceCards, EveryCodePlayerGenerationGivesNamesACard) {
    clsPlayer p;
    for (std::int16_t iRating = 0; iRating <= 100; ++iRating) {
        modPlayerDev::AssignQBCard(p, iRating);
        EXPECT_NE(modCardsQB::ReadPassingCard(p.GetCardQB(), 11, 0), 0) << p.GetCardQB();
        // Runs each rating once with the inside value higher and once with the outside value
        // higher, so both leanings are covered.
        for (auto [iInside, iOutside] : {std::pair<std::int16_t, std::int16_t>{60, 50}, {50, 60}}) {
            modPlayerDev::AssignRBCard(p, iRating, iInside, iOutside);
            // HasCard needs no roll; reading a row instead could hit a re-roll entry, as RB51 does
            // on 11, and draw dice.
            EXPECT_TRUE(modCardsRB::HasCard(p.GetCardRB())) << p.GetCardRB();
        }
        modPlayerDev::AssignWRRunCard(p, iRating);
        EXPECT_TRUE(modCardsRB::HasCard(p.GetCardRB())) << p.GetCardRB();
        p.CardFB = 0;
        modPlayerDev::AssignFBCard(p, iRating);
        EXPECT_NE(modCardsFB::ReadCard(p.CardFB, 12), 0);
    }
    for (const char* sCode : {"QBS5", "QBS4", "QBS3", "QBS2"})
        EXPECT_NE(modCardsQB::ReadScrambleCard(sCode, 11), 0) << sCode;
}

} // namespace
