// The card a snap reads: the carrier of a designed run by the play's carrier
// code with its fallbacks, the quarterback's passing card at his scramble level,
// and his scramble card when a pass is handed back. No card draws anything here.
#include "PersonnelFixture.h"

#include "engine/modCardsQB.h"

#include <gtest/gtest.h>

using namespace personnel_test;

namespace {

// Every attribute and his running at one value, at his ideal weight, to set a
// quarterback's scrambling.
void AllAttributes(clsPlayer& p, std::int16_t v) {
    p.iTargetWeight = p.Weight;
    p.PlayerSkills().Running = v;
    clsPlayerAttr& a = p.PlayerAttr();
    for (std::int16_t* f : {&a.Aggressiveness, &a.Discipline, &a.Intelligence, &a.WorkEthic, &a.Instincts,
                            &a.Maturity, &a.Strength, &a.Speed, &a.Agility, &a.Acceleration, &a.Jumping,
                            &a.Endurance, &a.Durability, &a.ArmStrength})
        *f = v;
}

// The lineup of a snap: quarterback 101, back 121, fullback 151 and wingback 271
// unless a case empties or replaces them.
void FieldTheOffence() {
    modSimEngine::g_lQB = QB + 1;
    modSimEngine::g_lRB = RB + 1;
    modSimEngine::g_lFB = FB + 1;
    modSimEngine::g_alWB[1] = WB + 1;
}

std::int16_t NoDraws(const std::function<std::int16_t()>& fn) {
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    return fn();
}

} // namespace

TEST(SnapCards, TheCarrierOfADesignedRunAndHisCard) {
    struct Case {
        const char* sName;
        std::int16_t iCode;
        std::function<void()> setUp;
        std::int32_t lRoll;
        std::int16_t iRow;
        std::int32_t lRunner;
    };
    const Case cases[] = {
        {"the back reads his own card", 1, [] {}, 33, 15, RB + 1},
        {"a fullback play without a fullback goes to the back", 2, [] { modSimEngine::g_lFB = 0; }, 33, 15, RB + 1},
        {"the fullback reads the card of his code", 2, [] { P(FB + 1).CardFB = 41; }, 66, 4, FB + 1},
        {"a fullback without a graded code reads card 2", 2, [] { P(FB + 1).CardFB = 0; }, 66, 10, FB + 1},
        {"a back in the wingback place keeps his own card", 10, [] { P(WB + 1).SetCardRB("RB2O2"); }, 11, 3, WB + 1},
        {"a tight end at wingback reads a fullback card", 10,
         [] {
             modSimEngine::g_alWB[1] = TE + 1;
             P(TE + 1).CardFB = 41;
         },
         66, 4, TE + 1},
        {"a wingback play without a wingback goes to the back", 10, [] { modSimEngine::g_alWB[1] = 0; }, 33, 15,
         RB + 1},
        {"the quarterback keeps it on his scramble card", 7, [] {}, 66, 4, QB + 1},
        {"a quarterback without a scramble card reads none", 7, [] { P(QB + 1).SetCardRB("RB51"); }, 66, 0, QB + 1},
        {"a back holding a quarterback's card reads none", 1, [] { P(RB + 1).SetCardRB("QBS5"); }, 66, 0, RB + 1},
        {"a code that names no carrier reads no card and names nobody", 3, [] {}, 33, 0, 0},
    };
    for (const Case& c : cases) {
        PersonnelFixture f;
        FieldTheOffence();
        P(RB + 1).SetCardRB("RB3I2");
        P(QB + 1).SetCardRB("QBS4");
        c.setUp();
        EXPECT_EQ(NoDraws([&] { return modSimEngine::CarrierCardRow(c.iCode, c.lRoll); }), c.iRow) << c.sName;
        EXPECT_EQ(G().lRunner, c.lRunner) << c.sName;
    }
}

TEST(SnapCards, PassingCardByScrambleLevelAndTheScrambleCardsFallback) {
    PersonnelFixture f;
    FieldTheOffence();
    clsPlayer& qb = P(QB + 1);
    qb.SetCardQB("QB51");

    AllAttributes(qb, 99);
    ASSERT_EQ(modCardsQB::ScrambleLevel(qb.GetQBScrambling(0)), 2);
    EXPECT_EQ(NoDraws([] { return modSimEngine::PassingCardRow(14); }), 26);
    AllAttributes(qb, 10);
    ASSERT_EQ(modCardsQB::ScrambleLevel(qb.GetQBScrambling(0)), 0);
    EXPECT_EQ(NoDraws([] { return modSimEngine::PassingCardRow(14); }), 18);
    qb.SetCardQB("QB9");
    EXPECT_EQ(NoDraws([] { return modSimEngine::PassingCardRow(14); }), 0);

    qb.SetCardRB("QBS3");
    EXPECT_EQ(NoDraws([] { return modSimEngine::ScrambleCardRow(11); }), 17);
    qb.SetCardRB("RB51");
    EXPECT_EQ(NoDraws([] { return modSimEngine::ScrambleCardRow(11); }), 11) << "the lowest scramble card";
}
