// The players on the field: the offence by formation, down and distance, the
// defence after the audible, the rotation of tired and busy players, the
// fill-in ladders, and whole games in which every snap fields eleven a side.
#include "engine/LineupChecks.h"
#include "engine/PersonnelFixture.h"

#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsOffPlay.h"
#include "support/EngineFixture.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

using namespace personnel_test;
using namespace modSimEngine;
using lineup_checks::ExpectSoundLineup;

namespace {

std::int16_t Formation(const char* sName) { return modFormations::GetOffFormationId(sName); }

// Only the formation varies between the offensive tests that use this helper. The play type is
// fixed at 1, and down and distance come from the game state through Situation.
clsOffPlay OffPlayOf(std::int16_t iFormation) {
    clsOffPlay p;
    p.Formation = iFormation;
    p.PlayType = 1;
    return p;
}

// The eleven position counts are copied out of the formation's table into the play, so a test can
// then change one of them, such as NumCB, without touching the table. A shared pointer is returned
// because SetDefensivePersonnel may put another play in the caller's pointer when the computer
// audibles.
std::shared_ptr<clsDefPlay> DefPlayOf(std::int16_t iFormation, std::int16_t iType = 2) {
    auto p = std::make_shared<clsDefPlay>();
    p->Formation = iFormation;
    p->PlayType = iType;
    const modFormations::DefPersonnel& n = modFormations::DefFormationPersonnel(iFormation);
    p->NumDE = n.NumDE;
    p->NumDT = n.NumDT;
    p->NumOLB = n.NumOLB;
    p->NumILB = n.NumILB;
    p->NumCB = n.NumCB;
    p->NumFS = n.NumFS;
    p->NumSS = n.NumSS;
    p->NumS = n.NumS;
    p->NumDL = n.NumDL;
    p->NumLB = n.NumLB;
    p->NumDB = n.NumDB;
    return p;
}

void Situation(int iDown, int iDistance) {
    G().iDown = static_cast<std::int16_t>(iDown);
    G().iDistance = static_cast<std::int16_t>(iDistance);
}

// The game is shown and the user's own team, the home side, has the ball with his "CPU sub" off.
void ManualOffence() {
    g_iWatchMode = 1;
    modGlobals::g_oConfig->iTeamSelected = kHome;
    modGlobals::g_oConfig->SetTeamHuman(1, kHome);
}

// The user's team, the away side, defends and calls its own plays: no audible, no rotation.
void ManualDefence() {
    g_iWatchMode = 1;
    modGlobals::g_oConfig->iTeamSelected = kAway;
    g_oWatch.iCallPlays = 1;
    g_oWatch.iUser = 1;
}

// A list of n d100 rolls that each come up 1. The n in a case is the number of rolls its formation
// takes: 11 for the I Form, 8 for Quads, 6 for Spread.
std::vector<double> Ones(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(engine_tests::Draw(1, 1, 100));
    return v;
}

// One place on the field to look at after the call. The pointer goes to the global itself, so it
// is read only once the lineup is set. Expected ids are written as a list's base plus the entry
// number: RB + 2 is the second man of the RB list, and 0 means the place must stay empty.
struct Slot {
    const char* sName;
    std::int32_t* pSlot;
    std::int32_t lExpected;
};

} // namespace

// Percentages at 100 keep the starters; a d100 of 1 never rotates anybody, so
// the draws of a computer offence only have to be counted.
TEST(OffensivePersonnel, ByFormationDownAndDistance) {
    // Only the places that matter to a case are listed in expected; the others are not compared.
    // An empty draws list belongs to the cases with a manual offence, which rolls for nobody.
    struct Case {
        const char* sName;
        const char* sFormation;
        int iDown, iDistance;
        void (*setup)();
        std::vector<double> draws;
        std::vector<Slot> expected;
    };
    const Case cases[] = {
        {"manual I Form on first and 10 fields the starters whatever the percentages", "I Form", 1, 10,
         [] {
             ManualOffence();
             // With a percentage of 1, every roll from 2 to 100 would bring the backup in for a
             // computer offence. The starters expected here therefore show that the manual lineup
             // does not look at the percentages.
             Off().PlayQB = Off().PlayRB = Off().PlayFB = Off().PlayLT = Off().PlayRT = Off().PlayTE = 1;
         },
         {},
         {{"QB", &g_lQB, QB + 1}, {"RB", &g_lRB, RB + 1}, {"FB", &g_lFB, FB + 1}, {"WR1", &g_alWR[1], SE + 1},
          {"WR2", &g_alWR[2], FL + 1}, {"TE1", &g_alTE[1], TE + 1}, {"LT", &g_lLT, LT + 1}, {"LG", &g_lLG, LG + 1},
          {"C", &g_lC, C + 1}, {"RG", &g_lRG, RG + 1}, {"RT", &g_lRT, RT + 1}}},
        {"third and 1: the third-down back and the short-yardage passer", "I Form", 3, 1, [] {}, Ones(11),
         {{"QB", &g_lQB, ShortQB + 1}, {"RB", &g_lRB, ThirdRB + 1}}},
        {"fourth and 1: the short-yardage back", "I Form", 4, 1, [] {}, Ones(11),
         {{"QB", &g_lQB, ShortQB + 1}, {"RB", &g_lRB, ShortRB + 1}}},
        {"a third-down back who is the fullback gives way to the second", "I Form", 3, 4,
         [] { Off().SetThirdRB(1, FB + 1); }, Ones(11), {{"RB", &g_lRB, ThirdRB + 2}, {"FB", &g_lFB, FB + 1}}},
        {"... also when the second is empty: the fill-in gives RB[1]", "I Form", 3, 4,
         [] {
             // The first third-down back is placed as the fullback and the second entry is empty,
             // so the list gives nobody. The place is still 0 when the fill-in runs, and that
             // starts again from the RB list.
             Off().SetThirdRB(1, FB + 1);
             Off().SetThirdRB(2, 0);
         },
         Ones(11), {{"RB", &g_lRB, RB + 1}}},
        {"Spread has no back; the fifth receiver is RB[1] when ThirdWR[3] is empty", "Spread", 1, 10,
         [] { Off().SetThirdWR(3, 0); }, Ones(6),
         {{"RB", &g_lRB, 0}, {"WR3", &g_alWR[3], ThirdWR + 1}, {"WR4", &g_alWR[4], ThirdWR + 2},
          {"WR5", &g_alWR[5], RB + 1}}},
        {"Quads with ThirdWR 2 and 3 empty: the fourth receiver is PassTE[1]", "Quads", 1, 10,
         [] {
             // Of the ThirdWR list only entry 1 is left, and he is WR3. WR4 then goes past the
             // receivers to the PassTE list, while the tight end's own place stays 0 because Quads
             // fields none.
             Off().SetThirdWR(2, 0);
             Off().SetThirdWR(3, 0);
         },
         Ones(8), {{"WR3", &g_alWR[3], ThirdWR + 1}, {"WR4", &g_alWR[4], PassTE + 1}, {"TE1", &g_alTE[1], 0}}},
        {"the user's back gives way below 75 energy even under a manual lineup", "I Form", 1, 10,
         [] {
             ManualOffence();
             // 74 is the highest whole value below the limit of 75. Fatigue is tested even where
             // the percentages and the dice are left out, so the backup comes in without a draw.
             Line(RB + 1).Energy = 74;
         },
         {}, {{"RB", &g_lRB, RB + 2}, {"WR1", &g_alWR[1], SE + 1}}},
        {"the computer's back with endurance 90 stays on a d100 of 94", "I Form", 1, 10,
         [] { P(RB + 1).PlayerAttr().Endurance = 90; }, Rolls({Ones(2), D100s({94}), Ones(8)}),
         {{"RB", &g_lRB, RB + 1}}},
        {"... and gives way on 95", "I Form", 1, 10, [] { P(RB + 1).PlayerAttr().Endurance = 90; },
         Rolls({Ones(2), D100s({95}), Ones(8)}), {{"RB", &g_lRB, RB + 2}}},
        {"a busy back (7 carries a quarter at endurance 84) gives way on a d100 above 60", "I Form", 1, 10,
         [] {
             // The workload test takes a roll of its own, made right after the back's endurance
             // roll. This case therefore lists 3 + 1 + 8 = 12 rolls where the other I Form cases
             // list 11, and the fourth one, 61, sends him off.
             P(RB + 1).PlayerAttr().Endurance = 84;
             Line(RB + 1).iRBRushes = 7;
         },
         Rolls({Ones(3), D100s({61}), Ones(8)}), {{"RB", &g_lRB, RB + 2}}},
        {"a tired split end: the flanker and the third receiver", "I Form", 1, 10,
         [] { Line(SE + 1).Energy = 70; }, Ones(11), {{"WR1", &g_alWR[1], FL + 1}, {"WR2", &g_alWR[2], ThirdWR + 1}}},
        {"a quarterback's backup comes in only when he is listed", "I Form", 1, 10,
         [] {
             // A roll of 51 is above the 50 percent and asks for the backup, but entry 2 is empty
             // and the starter stays. The roll is made all the same: 1 + 10 still gives the 11 of
             // the I Form.
             Off().PlayQB = 50;
             Off().SetQB(2, 0);
         },
         Rolls({D100s({51}), Ones(10)}), {{"QB", &g_lQB, QB + 1}}},
        {"a split end listed again as the flanker plays once; the fill-in finds a flanker", "I Form", 1, 10,
         [] {
             // The split end is placed first, so SE + 1 keeps WR1. As the flanker he would stand
             // twice, so WR2 is left open and filled with the next man of the FL list.
             ManualOffence();
             Off().SetFL(1, SE + 1);
         },
         {}, {{"WR1", &g_alWR[1], SE + 1}, {"WR2", &g_alWR[2], FL + 2}}},
        {"short yardage with no short-yardage passer listed: the starter", "I Form", 3, 1,
         [] {
             // All three entries have to go: with just the first emptied, another short-yardage
             // passer might still be found and the step back to the starter would not be reached.
             for (std::int16_t n = 1; n <= 3; ++n)
                 Off().SetShortQB(n, 0);
         },
         Ones(11), {{"QB", &g_lQB, QB + 1}}},
        {"the user's every-down back missing from the chart: the fill-in gives the next", "I Form", 1, 10,
         [] {
             ManualOffence();
             Off().SetRB(1, 0);
         },
         {}, {{"RB", &g_lRB, RB + 2}}},
        {"Wing T: the wingback and the tight end", "Wing T", 1, 10, [] {}, Ones(11),
         {{"WB1", &g_alWB[1], WB + 1}, {"TE1", &g_alTE[1], TE + 1}, {"WR2", &g_alWR[2], 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // Each case gets its own fixture, because the setups change the depth chart, energy,
        // carries and attributes, and a leftover from one case would change the lineup of the
        // next.
        PersonnelFixture f;
        Situation(c.iDown, c.iDistance);
        // The setup runs after Situation and before the call, so a case can still override the
        // down or the distance, and everything it changes is in place when the lineup is chosen.
        c.setup();
        const clsOffPlay oPlay = OffPlayOf(Formation(c.sFormation));
        WithDraws(c.draws, [&] { SetOffensivePersonnel(oPlay); });
        for (const Slot& s : c.expected)
            EXPECT_EQ(*s.pSlot, s.lExpected) << s.sName;
        EXPECT_EQ(g_iOffTeamId, kHome);
        // Besides the slots, the call leaves the formation in the game state, which the choice of
        // the defence reads afterwards.
        EXPECT_EQ(G().iOffForm, oPlay.Formation);
    }
}

namespace rotation_test {

// The table is read at the first call and then shared by the loops that use it.
const testing_support::ReferenceTables& Ref() {
    static const testing_support::ReferenceTables ref("tests/engine/data/lineup_rotation.txt");
    return ref;
}

// A band's edges, an open end standing at the far endurance.
std::vector<int> Edges(const testing_support::ReferenceRow& row) {
    // Testing both ends of a band catches a limit that is off by one. A row from "-" to 60 gives
    // endurance 1 and 60, a row from 95 to "-" gives 95 and 100.
    return {row.Text(0) == "-" ? 1 : row.Int(0), row.Text(1) == "-" ? 100 : row.Int(1)};
}

// The offence of a two-receiver set with no fullback put on the field by the
// computer: the d100s given first (the quarterback's pick, then the back's,
// then the split end's), every later draw a 1 that rotates nobody.
void FieldDoubleTE(std::vector<double> draws) {
    // Forty extra rolls are more than the call uses, so a caller need not know the number of
    // draws, which changes when the workload roll comes in. The vector is taken by value and the
    // padding stays local.
    for (int i = 0; i < 40; ++i)
        draws.push_back(engine_tests::Draw(1, 1, 100));
    platform::ScriptedRandom source(draws);
    platform::RandomSourceScope scope(source);
    // The lineup is cleared first because a player left in a slot by the previous call counts as
    // on the field, and the starter might then be passed over.
    ClearLineups();
    SetOffensivePersonnel(OffPlayOf(Formation("Double TE")));
}

} // namespace rotation_test

TEST(OffensivePersonnel, TheComputersRotationOfItsBackAndSplitEndMatchesTheWrittenCopy) {
    PersonnelFixture f;
    // First and 10 keeps the back on the RB list. On third and fourth down the third-down or
    // short-yardage list would name him and the rotation would not show.
    Situation(1, 10);
    using rotation_test::FieldDoubleTE;
    for (const testing_support::ReferenceRow& row : rotation_test::Ref().Table("back_rotation"))
        for (const int iEndurance : rotation_test::Edges(row)) {
            P(RB + 1).PlayerAttr().Endurance = static_cast<std::int16_t>(iEndurance);
            // The limit itself must keep the starter and one more must replace him. At endurance
            // 90, for example, 94 keeps RB + 1 and 95 brings in RB + 2.
            for (const int iRoll : {row.Int(2), row.Int(2) + 1}) {
                // The first roll is the quarterback's and is held at 1; the second is the back's
                // endurance roll.
                FieldDoubleTE(D100s({1, iRoll}));
                EXPECT_EQ(g_lRB, iRoll > row.Int(2) ? RB + 2 : RB + 1) << row.Where(2) << " endurance " << iEndurance;
            }
        }
    // The carries allowed grow with the quarter, so each row is tried at the last count below the
    // limit and at the limit. With 7 carries a quarter, the third quarter tries 20, which is not
    // busy, and 21, which is.
    for (const testing_support::ReferenceRow& row : rotation_test::Ref().Table("back_workload"))
        for (const int iEndurance : rotation_test::Edges(row))
            for (int q = 1; q <= 4; ++q)
                for (const int iCarries : {row.Int(2) * q - 1, row.Int(2) * q})
                    for (const int iRoll : {row.Int(3), row.Int(3) + 1}) {
                        P(RB + 1).PlayerAttr().Endurance = static_cast<std::int16_t>(iEndurance);
                        G().iQuarter = static_cast<std::int16_t>(q);
                        Line(RB + 1).iRBRushes = iCarries;
                        // The second roll of 1 keeps the endurance test from moving the back, so
                        // any change comes from the workload. When he is not busy there is no
                        // workload roll and the third number goes to the split end instead; that
                        // does not matter, as only g_lRB is compared here.
                        FieldDoubleTE(D100s({1, 1, iRoll}));
                        const bool bBusy = iCarries >= row.Int(2) * q && iRoll > row.Int(3);
                        EXPECT_EQ(g_lRB, bBusy ? RB + 2 : RB + 1) << row.Where(3) << " endurance " << iEndurance
                                                                 << " quarter " << q << " carries " << iCarries;
                    }
    // Quarter and carries go back to their starting values before the next table. If the back
    // still counted as busy, his workload roll would use up the third number, which the split
    // end's rows need.
    G().iQuarter = 1;
    Line(RB + 1).iRBRushes = 0;
    for (const testing_support::ReferenceRow& row : rotation_test::Ref().Table("split_end_rotation"))
        for (const int iEndurance : rotation_test::Edges(row)) {
            P(SE + 1).PlayerAttr().Endurance = static_cast<std::int16_t>(iEndurance);
            for (const int iRoll : {row.Int(2), row.Int(2) + 1}) {
                FieldDoubleTE(D100s({1, 1, iRoll}));
                // A split end who gives way is replaced by the first flanker, so FL + 1 stands at
                // WR1.
                EXPECT_EQ(g_alWR[1], iRoll > row.Int(2) ? FL + 1 : SE + 1)
                    << row.Where(2) << " endurance " << iEndurance;
            }
        }
}

TEST(OffensivePersonnel, APlayWithoutFormationChangesNothing) {
    PersonnelFixture f;
    // 999 is a mark no call would leave by chance: had the lineup been cleared or filled, it would
    // be gone.
    g_lQB = 999;
    WithDraws({}, [] { SetOffensivePersonnel(OffPlayOf(0)); });
    EXPECT_EQ(G().iOffForm, 0);
    EXPECT_EQ(g_lQB, 999);
    // The team id stays 0, which also tells the hook in the seeded games that no lineup has been
    // set yet.
    EXPECT_EQ(g_iOffTeamId, 0);
}

TEST(OffensivePersonnel, FillInLadders) {
    PersonnelFixture f;
    using Counts = std::array<std::int16_t, 5>; // RB, FB, WR, TE, WB
    // The ladder is called directly, without the choice by formation before it and without any
    // draws. The counts cover just the backs, receivers, tight ends and wingbacks; the line is
    // filled even when all five are 0, as the next checks rely on.
    auto fill = [](Counts n) {
        WithDraws({}, [&] { FillOffenseSlots(HomeTeam(), n[0], n[1], n[2], n[3], n[4]); });
    };

    // An empty centre takes the left guard when he is free, else the guard's backup.
    Off().SetC(1, 0);
    // With both entries of the centre's list empty the search goes on to the guards. LG + 1
    // becomes the centre, so the left guard's own place has to take LG + 2.
    Off().SetC(2, 0);
    fill({0, 0, 0, 0, 0});
    EXPECT_EQ(g_lC, LG + 1);
    EXPECT_EQ(g_lLG, LG + 2);
    ClearLineups();
    // Now the guard already stands in his place before the fill-in, so he is taken and the centre
    // is the next man of the same list.
    g_lLG = LG + 1;
    fill({0, 0, 0, 0, 0});
    EXPECT_EQ(g_lC, LG + 2);

    // One spare lineman for two empty tackles: the left tackle gets him.
    ClearLineups();
    // The chart is emptied until RG + 2 is the only lineman not placed. The other three linemen
    // are put on the field by hand below, so the two tackles are the open places.
    for (std::int16_t n = 1; n <= 3; ++n) {
        Off().SetLT(n, 0);
        Off().SetRT(n, 0);
        Off().SetLG(n, 0);
        Off().SetRG(n, n == 2 ? RG + 2 : 0);
    }
    Off().SetC(2, 0);
    g_lLG = LG + 1;
    g_lC = C + 1;
    g_lRG = RG + 1;
    fill({0, 0, 0, 0, 0});
    EXPECT_EQ(g_lLT, RG + 2);
    // An open place with nobody left to fill it stays 0; the ladder does not put a man in twice to
    // reach eleven.
    EXPECT_EQ(g_lRT, 0);

    // A player standing as back and wingback leaves the wing, refilled past
    // him; the fullback gives way to the tailback, the wingback to the fullback.
    struct Doubled {
        std::int32_t* pKeeps;
        std::int32_t* pGivesWay;
        std::int32_t lChart; // the chart's first player at the place that gives way, less one
        Counts n;
    };
    // Each row puts one man in both places and asks for both to be filled. In the first, WB + 1
    // stands as back and wingback; afterwards he is still the back, and the wing holds WB + 2.
    for (const Doubled& c : {Doubled{&g_lRB, &g_alWB[1], WB, {1, 0, 0, 0, 1}},
                             Doubled{&g_lRB, &g_lFB, FB, {1, 1, 0, 0, 0}},
                             Doubled{&g_lFB, &g_alWB[1], WB, {0, 1, 0, 0, 1}}}) {
        ClearLineups();
        *c.pKeeps = *c.pGivesWay = c.lChart + 1;
        fill(c.n);
        EXPECT_EQ(*c.pKeeps, c.lChart + 1);
        EXPECT_EQ(*c.pGivesWay, c.lChart + 2);
    }
}

TEST(OffensivePersonnel, ARunningBackFromTheRosterIsFreeAndAvailable) {
    PersonnelFixture f;
    // The RB list and both fullback entries are emptied so that the search runs out of chart and
    // turns to the roster.
    for (std::int16_t n = 1; n <= 5; ++n)
        Off().SetRB(n, 0);
    Off().SetFB(1, 0);
    Off().SetFB(2, 0);
    // The first backs of the roster: one already on the field, one suspended.
    g_alWR[5] = RB + 1;
    // The roster search must pass over RB + 1, who is on the field as the fifth receiver, and RB +
    // 2, who is not active, which leaves RB + 3.
    P(RB + 2).Active = 0;
    WithDraws({}, [] { FillOffenseSlots(HomeTeam(), 1, 0, 0, 0, 0); });
    EXPECT_EQ(g_lRB, RB + 3);
    // The man found on the roster is also written into the first entry of the RB list, so this
    // fill-in changes the depth chart as well as the lineup.
    EXPECT_EQ(Off().GetRB(1), RB + 3);
    // Id 0 counts as taken. That lets a search skip an empty chart entry with the same test that
    // skips a player already on the field.
    EXPECT_EQ(IsOffenseSlotTaken(0), 1);
    g_alTE[3] = TE + 3;
    EXPECT_EQ(IsOffenseSlotTaken(TE + 3), 1);
    EXPECT_EQ(IsOffenseSlotTaken(TE + 2), 0);
}

TEST(OffensivePersonnel, TheRosterBackIsFoundBeforeTheReceiversAreFilled) {
    PersonnelFixture f;
    for (std::int16_t n = 1; n <= 5; ++n)
        Off().SetRB(n, 0);
    Off().SetFB(1, 0);
    Off().SetFB(2, 0);
    for (std::int16_t n = 1; n <= 3; ++n) {
        // With the split end and flanker lists empty, the one receiver place has to be filled from
        // the ThirdWR list, where the shared player stands first.
        Off().SetSE(n, 0);
        Off().SetFL(n, 0);
    }
    // The roster's first back is also the first third receiver: he carries, and the
    // receiver's slot goes on down its list.
    Off().SetThirdWR(1, RB + 1);
    // One back and one receiver are asked for. If the receiver were filled first he would be RB +
    // 1, and the back would have to be someone else.
    WithDraws({}, [] { FillOffenseSlots(HomeTeam(), 1, 0, 1, 0, 0); });
    EXPECT_EQ(g_lRB, RB + 1);
    EXPECT_EQ(Off().GetRB(1), RB + 1);
    EXPECT_EQ(g_alWR[1], ThirdWR + 2);
}

TEST(DefensivePersonnel, ManualLineupsFollowTheDownAndTheTacklesComeFromThePassRushList) {
    struct Case {
        // The pairs sit on both sides of each limit: 9 and 10 yards on second down, 4 and 5 on
        // third. Fourth down does not count as a passing down here, not even with 15 to go.
        int iDown, iDistance;
        bool bPassing;
    } cases[] = {{2, 9, false}, {3, 4, false}, {2, 10, true}, {3, 5, true}, {4, 15, false}};
    for (const Case& c : cases) {
        PersonnelFixture f;
        ManualDefence();
        Situation(c.iDown, c.iDistance);
        G().iOffForm = Formation("I Form");
        auto oPlay = DefPlayOf(1);
        WithDraws({}, [&] { SetDefensivePersonnel(oPlay); });
        SCOPED_TRACE(std::to_string(c.iDown) + " and " + std::to_string(c.iDistance));
        EXPECT_EQ(g_lLDE, c.bPassing ? PDE + 1 : LDE + 1);
        EXPECT_EQ(g_lRDE, c.bPassing ? PDE + 2 : RDE + 1);
        // The tackles are the first two of the PDT list in every one of these cases, while the
        // ends move between their own lists and the PDE list with the down.
        EXPECT_EQ(g_lLDT, PDT + 1);
        EXPECT_EQ(g_lRDT, PDT + 2);
        EXPECT_EQ(g_iDefTeamId, kAway);
    }
}

TEST(DefensivePersonnel, TheComputersRotationAndFatigue) {
    struct Case {
        const char* sName;
        std::int16_t iFormation;
        // A std::function is needed here because some setups capture the tired helper; the plain
        // function pointer of the offensive cases takes only lambdas without a capture.
        std::function<void()> setup;
        std::vector<double> draws;
        std::vector<Slot> expected;
    };
    auto tired = [](std::int32_t lId) { Line(lId).Energy = 74; };
    // 4-3 on first and 10 draws the audible, two per end and tackle row, one for each
    // linebacker and corner with a listed backup, and one per safety.
    const Case cases[] = {
        {"every percentage at 100: only tired players leave, and only from rows with a fatigue test", 1,
         [&] {
             // The end and the middle linebacker are replaced, but the safety stays although he is
             // just as tired: his row has no fatigue test. Rolls of 100 against percentages of 100
             // rule out the rotation as a cause.
             tired(RDE + 1);
             tired(MLB + 1);
             tired(FS + 1);
         },
         D100s({50, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}),
         {{"RDE", &g_lRDE, RDE + 2}, {"ILB1", &g_alILB[1], MLB + 2}, {"FS", &g_lFS, FS + 1}, {"LDE", &g_lLDE, LDE + 1}}},
        {"a tired end whose backup already plays the other side stays on", 1,
         [&] {
             // The right end's backup is the man who starts on the left. Bringing him in would put
             // him on the field twice, so the tired starter has to go on.
             Def().SetRDE(2, LDE + 1);
             tired(RDE + 1);
         },
         D100s({50, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}),
         {{"LDE", &g_lLDE, LDE + 1}, {"RDE", &g_lRDE, RDE + 1}}},
        {"the rotation brings the backups in", 1,
         [] {
             // A roll of 11 is one above the 10 percent. After the audible the order is ends,
             // tackles, SLB, WLB, MLB, corners, FS and SS, so the second, sixth and eleventh
             // numbers belong to LDE, SLB and FS.
             Def().PlayLDE = 10;
             Def().PlaySLB = 10;
             Def().PlayFS = 10;
         },
         D100s({50, 11, 1, 1, 1, 11, 1, 1, 1, 1, 11, 1}),
         {{"LDE", &g_lLDE, LDE + 2}, {"SLB", &g_lSLB, SLB + 2}, {"FS", &g_lFS, FS + 2}, {"RDE", &g_lRDE, RDE + 1}}},
        {"a play with extra backs never changes its corners or safeties", 7,
         [] {
             // Percentages of 1 and a worn-out corner would each call for a change, yet the
             // secondary is not even rolled for. The seven draws are the audible, the four linemen
             // and the two list linebackers.
             Def().PlayPCB = Def().PlaySCB = Def().PlayFS = Def().PlaySS = 1;
             Line(PCB + 1).Energy = 10;
         },
         D100s({50, 1, 1, 1, 1, 100, 100}),
         {{"CB1", &g_alCB[1], PCB + 1}, {"CB2", &g_alCB[2], SCB + 1}, {"FS", &g_lFS, FS + 1}, {"SS", &g_lSS, SS + 1},
          {"DB1", &g_alDB[1], DBD + 1}, {"LB2", &g_alLB[2], LBD + 2}}},
        {"a tired first list linebacker with LBDepth[2] empty leaves the place to the fill-in", 5,
         [&] {
             // The tired LBD + 1 leaves and the entry that should replace him is empty, so LB1
             // stays open while LB2 takes LBD + 3. The fill-in then closes LB1 from another list,
             // with MLB + 1.
             Def().SetLBDepth(2, 0);
             tired(LBD + 1);
         },
         D100s({50, 1, 1, 1, 1, 1, 1, 1, 1}),
         {{"LB1", &g_alLB[1], MLB + 1}, {"LB2", &g_alLB[2], LBD + 3}, {"DL5", &g_lDL5, DL + 1}}},
        {"a single safety nobody on the lists can give comes from the fill-in", 6,
         [] {
             // Without a free or strong safety on the chart, the fill-in for the single safety
             // goes on to the corners. PCB + 1 already plays, so PCB + 2 gets the place.
             for (std::int16_t n = 1; n <= 3; ++n) {
                 Def().SetFS(n, 0);
                 Def().SetSS(n, 0);
             }
         },
         D100s({50, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         {{"S", &g_lS, PCB + 2}, {"CB1", &g_alCB[1], PCB + 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PersonnelFixture f;
        // The audible is chosen against the offence, so its formation and play type have to be set
        // before the call. Against this one a roll of 50 leaves the called formation in place.
        G().iOffForm = Formation("I Form");
        G().iOPlayType = 1;
        c.setup();
        auto oPlay = DefPlayOf(c.iFormation);
        WithDraws(c.draws, [&] { SetDefensivePersonnel(oPlay); });
        for (const Slot& s : c.expected)
            EXPECT_EQ(*s.pSlot, s.lExpected) << s.sName;
    }
}

TEST(DefensivePersonnel, OneCornerWithoutASecondListedNeverChanges) {
    PersonnelFixture f;
    G().iOffForm = Formation("I Form");
    G().iOPlayType = 1;
    auto oPlay = DefPlayOf(1);
    // The 4-3 normally has two corners, and this count cuts it to one. CB2 must then stay 0, as
    // the fill-in does not fill a place beyond the count.
    oPlay->NumCB = 1;
    Def().SetSCB(1, 0);
    // The percentage of 1 and the energy of 10 below are both reasons to take the corner off. He
    // stays because the change depends on a second corner being listed, and then no roll is made
    // for him either.
    Def().PlayPCB = 1;
    Line(PCB + 1).Energy = 10;
    // Audible, ends, tackles, SLB, WLB, MLB, FS, SS: no draw for the corner.
    WithDraws(D100s({50, 1, 1, 1, 1, 1, 1, 1, 1, 1}), [&] { SetDefensivePersonnel(oPlay); });
    EXPECT_EQ(g_alCB[1], PCB + 1);
    EXPECT_EQ(g_alCB[2], 0);
}

TEST(DefensivePersonnel, AThirdListLinebackerIsNeverPlacedTwice) {
    PersonnelFixture f;
    G().iOffForm = Formation("I Form");
    G().iOPlayType = 1;
    auto oPlay = DefPlayOf(1);
    // The three linebackers are moved from the outside and inside counts to NumLB, so they come
    // from LBDepth and go into the g_alLB places.
    oPlay->NumOLB = 0;
    oPlay->NumILB = 0;
    oPlay->NumLB = 3;
    // The third entry is the second again and no fourth is listed: the first
    // would stand twice, so the place is left to the fill-in.
    Def().SetLBDepth(3, LBD + 2);
    WithDraws(D100s({50, 1, 1, 1, 1, 1, 1, 1, 1}), [&] { SetDefensivePersonnel(oPlay); });
    EXPECT_EQ(g_alLB[1], LBD + 1);
    EXPECT_EQ(g_alLB[2], LBD + 2);
    EXPECT_EQ(g_alLB[3], MLB + 1);
}

// The 4-4's lone safety, called by the user (no draws): the first of FS 1, SS 1,
// FS 2, ... who stands nowhere else. A safety left in the place by the call
// before (as the play diagram's call leaves it) counts as on the field, and
// stays when nobody is free unless an earlier place holds him.
TEST(DefensivePersonnel, TheSingleSafetyIsTheFirstOfHisListsNotOnTheField) {
    struct Case {
        const char* sName;
        // The id put in g_lS before the call, as if an earlier call had left it there; 0 stands
        // for an empty place.
        std::int32_t lEarlier;
        void (*setup)();
        std::int32_t lExpected;
    };
    const Case cases[] = {
        {"nobody listed twice", 0, [] {}, FS + 1},
        {"the first free safety is the primary corner", 0, [] { Def().SetPCB(1, FS + 1); }, SS + 1},
        {"both starters stand at the corners", 0,
         [] {
             Def().SetPCB(1, FS + 1);
             Def().SetSCB(1, SS + 1);
         },
         FS + 2},
        // 515 and 451 share the low six bits: a shared mark is not a player on the field.
        {"a corner whose id shares the first safety's mark", 0, [] { Def().SetPCB(1, FS + 1 + 64); }, FS + 1},
        {"the safety of the call before counts as on the field", FS + 1, [] {}, SS + 1},
        {"with every safety taken or empty, the earlier one stays", FS + 3,
         [] {
             // Entries 1 and 2 of the FS list are empty, entries 3 to 5 all name FS + 3, and the
             // SS list is empty. The only safety to be found is thus the one already in the place.
             for (std::int16_t n = 1; n <= 5; ++n) {
                 Def().SetFS(n, n <= 2 ? 0 : FS + 3);
                 Def().SetSS(n, 0);
             }
         },
         FS + 3},
        // He stands at the end, so the place is cleared and the fill-in names
        // the first corner not on the field.
        {"... unless he stands in an earlier place", LDE + 1,
         [] {
             for (std::int16_t n = 1; n <= 5; ++n) {
                 Def().SetFS(n, 0);
                 Def().SetSS(n, 0);
             }
         },
         PCB + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PersonnelFixture f;
        ManualDefence();
        G().iOffForm = Formation("I Form");
        c.setup();
        // This comes after the setup and right before the call, so nothing in between can clear
        // the earlier safety.
        g_lS = c.lEarlier;
        auto oPlay = DefPlayOf(6);
        // If formation 6 had no single safety, g_lS would not be under test at all, so the case
        // stops here instead of comparing a value without meaning.
        ASSERT_EQ(oPlay->NumS, 1);
        WithDraws({}, [&] { SetDefensivePersonnel(oPlay); });
        EXPECT_EQ(g_lS, c.lExpected);
        // The eleven places of the 4-4 are two ends, two tackles, four linebackers, two corners
        // and the safety. A set size of 11 means nobody stands twice. An empty place could still
        // pass as one of the eleven values, which is why 0 is counted separately.
        std::multiset<std::int32_t> defence;
        for (const std::int32_t* p : {&g_lLDE, &g_lRDE, &g_lLDT, &g_lRDT, &g_lSLB, &g_lWLB, &g_alILB[1], &g_alILB[2],
                                      &g_alCB[1], &g_alCB[2], &g_lS})
            defence.insert(*p);
        EXPECT_EQ(std::set<std::int32_t>(defence.begin(), defence.end()).size(), 11u);
        EXPECT_EQ(defence.count(0), 0u);
    }
}

TEST(DefensivePersonnel, BlitzFlagsByFormation) {
    PersonnelFixture f;
    ManualDefence();
    G().iOffForm = Formation("I Form");
    auto oNickel = DefPlayOf(7);
    // In the Nickel the SAM flag goes to the first list linebacker, and since there is no SLB on
    // the field g_iSLBBlitz stays 0. The LCB flag goes to the first corner.
    oNickel->BlitzSAM = 1;
    oNickel->BlitzMIKE = 1;
    oNickel->BlitzLCB = 1;
    WithDraws({}, [&] { SetDefensivePersonnel(oNickel); });
    EXPECT_EQ(g_aiLBBlitz[1], 1);
    EXPECT_EQ(g_aiLBBlitz[2], 0);
    // The Nickel fields two list linebackers: its MIKE flag names nobody.
    EXPECT_EQ(g_aiLBBlitz[3], 0);
    EXPECT_EQ(g_iSLBBlitz, 0);
    EXPECT_EQ(g_aiCBBlitz[1], 1);

    // The blitz flags are globals too, so what the Nickel left behind has to go before the 4-3 is
    // checked.
    ClearLineups();
    auto o43 = DefPlayOf(1);
    o43->BlitzSAM = 1;
    o43->BlitzMIKE = 1;
    WithDraws({}, [&] { SetDefensivePersonnel(o43); });
    // The same index now stands for another man: in the 4-3 g_aiLBBlitz[1] is set by the MIKE
    // flag, while SAM sets g_iSLBBlitz.
    EXPECT_EQ(g_aiLBBlitz[1], 1);
    EXPECT_EQ(g_iSLBBlitz, 1);
    EXPECT_EQ(g_iWLBBlitz, 0);
}

TEST(DefensivePersonnel, FillInLadders) {
    PersonnelFixture f;
    const auto o43 = DefPlayOf(1);
    // A full record stays as it is.
    g_lLDE = 1, g_lRDE = 2, g_lLDT = 3, g_lRDT = 4, g_lSLB = 5, g_lWLB = 6, g_alILB[1] = 7, g_alCB[1] = 8,
    g_alCB[2] = 9, g_lSS = 10, g_lFS = 11;
    // The whole record is copied by value, so the comparison below does not look at the same
    // globals twice.
    const OnFieldLineup before = g_oLineup;
    FillDefenseSlots(AwayTeam(), *o43);
    EXPECT_EQ(g_lLDE, before.g_lLDE);
    EXPECT_EQ(g_lFS, before.g_lFS);

    // The ends are always filled; nobody is placed twice; a count of 1 fills one place.
    ClearLineups();
    Def().SetLDE(1, 0);
    // The first corner is already on the field as the strong safety. The corners therefore start
    // at PCB + 2, and the second one takes PCB + 3 from the same list.
    g_lSS = PCB + 1;
    auto oPlay = DefPlayOf(1);
    oPlay->NumDT = 1;
    // Both ends are expected although the count is 0, whereas NumDT of 1 leaves the right tackle
    // at 0.
    oPlay->NumDE = 0;
    FillDefenseSlots(AwayTeam(), *oPlay);
    EXPECT_EQ(g_lLDE, LDE + 2);
    EXPECT_EQ(g_lRDE, RDE + 1);
    EXPECT_EQ(g_lRDT, 0);
    EXPECT_EQ(g_alCB[1], PCB + 2);
    EXPECT_EQ(g_alCB[2], PCB + 3);
    EXPECT_EQ(IsDefenseSlotTaken(0), 1);
    g_lS = FS + 3;
    EXPECT_EQ(IsDefenseSlotTaken(FS + 3), 1);
}

// The audible against the offensive personnel, by its d100 (drawn before
// anything else); the rest of the snap's draws are left to a steady source.
class FirstThen : public platform::IRandomSource {
public:
    explicit FirstThen(std::vector<double> first) : m_first(std::move(first)) {}
    // Once the given numbers are used up it answers 0.5 without end. The tests of the audible can
    // thus fix the first roll alone and need not count those of the rotation, which differ with
    // the play fielded.
    double Next() override { return m_i < m_first.size() ? m_first[m_i++] : 0.5; }

private:
    std::vector<double> m_first;
    std::size_t m_i = 0;
};

TEST(DefensivePersonnel, TheComputersAudible) {
    engine_test::EngineFixture f;
    // Returns the play with the lowest id that has this formation and type, or a null pointer when
    // ids 1 to 230 hold none; the callers assert on that before they use it.
    auto firstOf = [](std::int16_t iFormation, std::int16_t iType) {
        for (std::int16_t id = 1; id <= 230; ++id)
            if (auto p = modGlobals::g_oDefPlays->ItemById(id); p && p->Formation == iFormation && p->PlayType == iType)
                return p;
        return std::shared_ptr<clsDefPlay>();
    };
    // The rolls are chosen around the answers. At the Nickel call against two tight ends 59, 60
    // and 61 give three different results, so a limit moved by one shows at once. Where iForm is
    // 0, just the type of the new play is checked.
    struct Case {
        const char* sName;
        const char* sOffForm;
        std::int16_t iOPlayType, iCalledForm, iCalledType;
        int r;
        std::int16_t iForm; // 0: any formation
        std::int16_t iType;
    } cases[] = {
        {"four receivers, 4-2-5 call, r 75: kept", "Quads", 4, 10, 2, 75, 10, 2},
        {"four receivers, r 65: a Dime play of the same type", "Quads", 4, 10, 2, 65, 8, 2},
        {"four receivers, r 85: a Stop Pass audible", "Quads", 4, 10, 2, 85, 0, 3},
        {"two tight ends run at a Nickel call, r 60: kept", "Double TE", 1, 7, 2, 60, 7, 2},
        {"r 59: the base front of the defence", "Double TE", 1, 7, 2, 59, 1, 2},
        {"r 61: a Stop Run audible", "Double TE", 1, 7, 2, 61, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // The state is started afresh for each case because the call writes its formation, play
        // type and lineup there.
        engine_test::StartGameState();
        G().sTeamWBall = "Home";
        G().iDown = 1;
        G().iDistance = 10;
        G().iQuarter = 1;
        G().iOffForm = Formation(c.sOffForm);
        G().iOPlayType = c.iOPlayType;
        auto oPlay = firstOf(c.iCalledForm, c.iCalledType);
        ASSERT_TRUE(oPlay);
        FirstThen source(D100s({c.r}));
        platform::RandomSourceScope scope(source);
        // The pointer is passed by reference: after an audible oPlay is the new play, and the
        // checks below read that one.
        SetDefensivePersonnel(oPlay);
        EXPECT_EQ(oPlay->PlayType, c.iType);
        if (c.iForm != 0) {
            EXPECT_EQ(oPlay->Formation, c.iForm);
        }
        // The game state must describe the play after the audible and not the one that was called.
        EXPECT_EQ(G().iDefForm, oPlay->Formation);
        EXPECT_EQ(G().iDPlayType, oPlay->PlayType);
    }
}

TEST(DefensivePersonnel, AUserCalledDefenceNeverAudibles) {
    PersonnelFixture f;
    ManualDefence();
    G().iOffForm = Formation("Quads");
    G().iOPlayType = 4;
    auto oPlay = DefPlayOf(10);
    // The address is kept because an audible would put another play in oPlay. Equal pointers show
    // that the call was left alone, even if a replacement had the same formation.
    const clsDefPlay* pCalled = oPlay.get();
    WithDraws({}, [&] { SetDefensivePersonnel(oPlay); });
    EXPECT_EQ(oPlay.get(), pCalled);
    EXPECT_EQ(G().iDefForm, 10);
}

namespace {

// The file is read in binary so that its bytes arrive unchanged. A file that cannot be opened
// gives an empty string, and the searches in the joined logs then have nothing to find.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

// Whole seeded games of the two-team league: after every action that set a
// lineup the record is sound, and the logs name the players of each kind of play.
TEST(OnFieldPersonnel, SeededGamesFieldElevenASideAndNameThePlayers) {
    std::string sLogs;
    int iSnaps = 0;
    // Each seed plays one whole game. The snaps are counted across all three and the logs are
    // joined, so a phrase has to turn up in at least one of the games, not in each.
    for (std::uint64_t seed : {5u, 23u, 41u}) {
        engine_test::EngineFixture f(seed);
        // The hook runs inside the game, after each action. It holds iSnaps by reference to keep
        // one count over the three games, and the seed by value so that a failure names the game
        // it came from.
        modSimEngine::g_fnAfterAction = [&iSnaps, seed] {
            // Actions that come before any lineup has been set still have a team id of 0 and no
            // eleven to check.
            if (g_iOffTeamId == 0)
                return;
            ++iSnaps;
            ExpectSoundLineup("seed " + std::to_string(seed) + " snap " + std::to_string(iSnaps));
        };
        modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
        modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
        modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 0);
        // The three games share one game id and therefore one log path, so the log has to be read
        // before the next game starts.
        sLogs += ReadFile(modGamePBP::GameLogPath(engine_test::kGameId));
    }
    // This guards the hook itself: if it were hardly ever called, the lineup checks would pass
    // without having looked at anything.
    EXPECT_GT(iSnaps, 300);
    for (const char* s : {"QB J. Smith completes a ", "throws an incomplete pass to ", " runs ",
                          "gets sacked for a ", "pass intercepted by J. Smith at the ", "It's recovered by J. Smith of ",
                          " (CB J. Smith", " (DE J. Smith", " allowed the sack."})
        EXPECT_NE(sLogs.find(s), std::string::npos) << s;
}

namespace audible_test {

const testing_support::ReferenceTables& Ref() {
    static const testing_support::ReferenceTables ref("tests/engine/data/audible.txt");
    return ref;
}

} // namespace audible_test

TEST(DefensivePersonnel, TheComputersAudibleMatchesTheWrittenCopyAtEveryEdgeOfTheRoll) {
    engine_test::EngineFixture f;
    const std::int16_t iCalledType = 2;
    auto firstOf = [](std::int16_t iFormation, std::int16_t iType) {
        for (std::int16_t id = 1; id <= 230; ++id)
            if (auto p = modGlobals::g_oDefPlays->ItemById(id); p && p->Formation == iFormation && p->PlayType == iType)
                return p;
        return std::shared_ptr<clsDefPlay>();
    };
    // The base front belongs to the defending team, so it is worked out from its own iDefense
    // instead of being written into the table.
    const clsTeam& oDefence = *modGlobals::g_oTeams->ItemById(engine_test::kAway);
    const std::int16_t iBase = modFormations::GetBaseDefFormation(oDefence.iDefense);
    // A row of the table gives the offence's formation, its play type and the called defence, with
    // the answers in the columns after them. Each band names one such column and the lowest and
    // highest roll for it, so every row is tried at both edges of every band.
    for (const testing_support::ReferenceRow& row : audible_test::Ref().Table("audible"))
        for (const testing_support::ReferenceRow& band : audible_test::Ref().Table("bands")) {
            const auto iCol = static_cast<std::size_t>(band.Int(0));
            const std::string& sAnswer = row.Text(iCol);
            for (const int r : {band.Int(1), band.Int(2)}) {
                engine_test::StartGameState();
                G().sTeamWBall = "Home";
                G().iDown = 1;
                G().iDistance = 10;
                G().iQuarter = 1;
                G().iOffForm = Formation(row.Text(0).c_str());
                G().iOPlayType = static_cast<std::int16_t>(row.Int(1));
                const auto iCalledForm = static_cast<std::int16_t>(row.Int(2));
                auto oPlay = firstOf(iCalledForm, iCalledType);
                ASSERT_TRUE(oPlay) << row.Where(2);
                // A second shared pointer to the called play keeps it alive after an audible and
                // lets "keep" be checked as the very same object, not just as a play that looks
                // alike.
                const auto pCalled = oPlay;
                FirstThen source(D100s({r}));
                {
                    platform::RandomSourceScope scope(source);
                    // The source of draws is replaced just for this call; the inner block ends
                    // before the checks.
                    SetDefensivePersonnel(oPlay);
                }
                const std::string sWhere = row.Where(iCol) + " r " + std::to_string(r);
                if (sAnswer == "keep") {
                    EXPECT_EQ(oPlay, pCalled) << sWhere;
                } else if (sAnswer == "stop pass" || sAnswer == "stop run") {
                    EXPECT_EQ(oPlay->PlayType, sAnswer == "stop pass" ? 3 : 1) << sWhere;
                } else {
                    // Anything other than nickel or dime falls through to the base front here. The
                    // assertion on the next line stops a misspelt word in the table from being
                    // taken for "base".
                    const std::int16_t iForm = sAnswer == "nickel" ? 7 : sAnswer == "dime" ? 8 : iBase;
                    ASSERT_TRUE(sAnswer == "nickel" || sAnswer == "dime" || sAnswer == "base") << sWhere;
                    EXPECT_EQ(oPlay->Formation, iForm) << sWhere;
                    EXPECT_EQ(oPlay->PlayType, iCalledType) << sWhere;
                }
            }
        }
}

namespace fill_in_test {

using DefGet = std::int32_t (clsDefDepth::*)(std::int16_t) const;
using DefSet = void (clsDefDepth::*)(std::int16_t, std::int32_t);

// What the test needs to handle any list by name: pointers to the getter and setter of the chart,
// the base from which its player ids count, and the position given to players added to it.
struct ListInfo {
    DefGet get;
    DefSet set;
    std::int32_t lBase;
    std::int16_t iPos;
};

// The map is ordered by name, not in the order written here, and the patterns below number the
// lists by that order. A name that is missing makes the lookup with at throw, so a misspelt list
// in the table cannot go unnoticed.
const std::map<std::string, ListInfo>& Lists() {
    using D = clsDefDepth;
    static const std::map<std::string, ListInfo> lists = {
        {"LDE", {&D::GetLDE, &D::SetLDE, LDE, 9}},       {"RDE", {&D::GetRDE, &D::SetRDE, RDE, 9}},
        {"LDT", {&D::GetLDT, &D::SetLDT, LDT, 10}},      {"RDT", {&D::GetRDT, &D::SetRDT, RDT, 10}},
        {"DLDepth", {&D::GetDLDepth, &D::SetDLDepth, DL, 10}}, {"SLB", {&D::GetSLB, &D::SetSLB, SLB, 12}},
        {"WLB", {&D::GetWLB, &D::SetWLB, WLB, 12}},      {"MLB", {&D::GetMLB, &D::SetMLB, MLB, 11}},
        {"RILB", {&D::GetRILB, &D::SetRILB, RILB, 11}},  {"PCB", {&D::GetPCB, &D::SetPCB, PCB, 13}},
        {"SCB", {&D::GetSCB, &D::SetSCB, SCB, 13}},      {"SS", {&D::GetSS, &D::SetSS, SS, 15}},
        {"FS", {&D::GetFS, &D::SetFS, FS, 14}},          {"DBDepth", {&D::GetDBDepth, &D::SetDBDepth, DBD, 13}}};
    return lists;
}

// The slots of the defensive record by the copy's names, in the record's order.
std::vector<std::pair<std::string, std::int32_t*>> Slots() {
    return {{"LDE", &g_lLDE},     {"RDE", &g_lRDE},     {"LDT", &g_lLDT},     {"RDT", &g_lRDT},
            {"DL5", &g_lDL5},     {"SLB", &g_lSLB},     {"WLB", &g_lWLB},     {"ILB1", &g_alILB[1]},
            {"ILB2", &g_alILB[2]}, {"LB1", &g_alLB[1]}, {"LB2", &g_alLB[2]},  {"LB3", &g_alLB[3]},
            {"CB1", &g_alCB[1]},  {"CB2", &g_alCB[2]},  {"SS", &g_lSS},       {"FS", &g_lFS},
            {"S", &g_lS},         {"DB1", &g_alDB[1]},  {"DB2", &g_alDB[2]}};
}

// A reference is returned so that the same helper can read a count and lower it. An unknown name
// fails the test and gets a static dummy, because the reference must outlive the call. NumDE is
// not among them, since the ends are filled whatever the count.
std::int16_t& CountOf(clsDefPlay& p, const std::string& s) {
    if (s == "NumDT") return p.NumDT;
    if (s == "NumDL") return p.NumDL;
    if (s == "NumOLB") return p.NumOLB;
    if (s == "NumILB") return p.NumILB;
    if (s == "NumLB") return p.NumLB;
    if (s == "NumCB") return p.NumCB;
    if (s == "NumSS") return p.NumSS;
    if (s == "NumFS") return p.NumFS;
    if (s == "NumS") return p.NumS;
    if (s == "NumDB") return p.NumDB;
    ADD_FAILURE() << "no count " << s;
    static std::int16_t none = 0;
    return none;
}

using Record = std::map<std::string, std::int32_t>;

// The copy's fill-in played out on a record.
Record FillByTheCopy(Record rec, clsDefPlay& play, const clsDefDepth& d) {
    static const testing_support::ReferenceTables ref("tests/engine/data/defence_fill_in.txt");
    // The lambda looks at rec itself, so players placed by earlier rows count as taken in later
    // ones. This makes the order of the table's rows part of the result.
    auto taken = [&rec](std::int32_t lId) {
        if (lId == 0)
            return true;
        for (const auto& [sSlot, lIn] : rec)
            if (lIn == lId)
                return true;
        return false;
    };
    for (const testing_support::ReferenceRow& row : ref.Table("fill_in")) {
        // A row applies if its count reaches the number in the third column: with NumDT of 1, a
        // row that asks for 2 is skipped. A "-" stands for a place that is filled under any play.
        if (row.Text(1) != "-" && CountOf(play, row.Text(1)) < row.Int(2))
            continue;
        if (rec.at(row.Text(0)) != 0)
            continue;
        std::stringstream ss(row.Text(3));
        std::string sPart;
        bool bPlaced = false;
        // The lists are tried in the order written and the first free player wins. If every part
        // is used up, the slot keeps its 0.
        while (!bPlaced && std::getline(ss, sPart, ',')) {
            std::stringstream part(sPart);
            std::string sList, sSpan;
            part >> sList >> sSpan;
            const ListInfo& l = Lists().at(sList);
            // For "1-3" this gives 1 and 3. A span without a dash also works: find returns npos,
            // the first cut takes the whole text, and npos + 1 wraps round to 0, so "2" is read as
            // 2 to 2.
            const int iFrom = std::stoi(sSpan.substr(0, sSpan.find('-')));
            const int iTo = std::stoi(sSpan.substr(sSpan.find('-') + 1));
            for (int n = iFrom; n <= iTo && !bPlaced; ++n) {
                const std::int32_t lId = (d.*l.get)(static_cast<std::int16_t>(n));
                if (!taken(lId)) {
                    rec[row.Text(0)] = lId;
                    bPlaced = true;
                }
            }
        }
    }
    return rec;
}

} // namespace fill_in_test

// Every block and every entry of the fill-in: depth charts with entries left
// empty in turning patterns and players listed twice, records empty or with a
// few places taken, and plays with each count just short of its block.
TEST(DefensivePersonnel, TheFillInMatchesTheWrittenCopy) {
    using namespace fill_in_test;
    PersonnelFixture f;
    clsDefDepth& d = Def();
    for (const auto& [sName, l] : Lists())
        for (std::int16_t n = 4; n <= 5; ++n) {
            AddPlayer(l.lBase + n, l.iPos, engine_test::kAway);
            (d.*l.set)(n, l.lBase + n);
        }
    // Every pattern starts from this copy, because the emptying below works on the fixture's own
    // chart.
    const clsDefDepth full = d;

    // All counts are set just high enough for every block to apply, even though no real formation
    // has them all together; fn then changes what the play is meant to test.
    auto playWith = [](std::function<void(clsDefPlay&)> fn) {
        clsDefPlay p;
        p.NumDT = 2, p.NumDL = 1, p.NumOLB = 2, p.NumILB = 2, p.NumLB = 3, p.NumCB = 2, p.NumSS = 1, p.NumFS = 1,
        p.NumS = 1, p.NumDB = 2;
        fn(p);
        return p;
    };
    // Together with the ten below this makes 12 plays: the full one, a default one, and one for
    // each count lowered by 1.
    std::vector<clsDefPlay> plays = {playWith([](clsDefPlay&) {}), clsDefPlay{}};
    for (const char* s : {"NumDT", "NumDL", "NumOLB", "NumILB", "NumLB", "NumCB", "NumSS", "NumFS", "NumS", "NumDB"})
        plays.push_back(playWith([s](clsDefPlay& p) { --CountOf(p, s); }));

    // The second start has men in places they do not normally hold, so that later searches for a
    // corner, a linebacker or an end meet somebody already on the field.
    const std::vector<Record> starts = {{}, {{"SS", PCB + 1}, {"LB2", MLB + 1}, {"RDE", LDE + 1}}};
    // The charts: every fourth entry left empty in turn (with players listed
    // twice in every third), then only one list kept, then only two, so that
    // every search goes as deep as its order and meets each pair of its lists.
    const int iLists = static_cast<int>(Lists().size());
    std::vector<std::function<bool(int, int)>> keeps; // (list, entry) stays filled
    // With p at 0, list 0 loses entries 2 and 4, list 1 none, and list 2 entries 1, 3 and 5. The
    // remainder repeats after four values of p, while the doubled players come in every third, so
    // twelve patterns show each of the four both with and without doubles.
    for (int p = 0; p < 12; ++p)
        keeps.push_back([p](int iList, int n) { return (iList + 2 * n + p) % 4 != 0; });
    // For the 14 lists this adds 14 patterns with one list and 91 with two, 117 in all with the
    // first twelve. The indexes are captured by value because the lambdas are called after the
    // loops have ended.
    for (int i = 0; i < iLists; ++i) {
        keeps.push_back([i](int iList, int) { return iList == i; });
        for (int j = i + 1; j < iLists; ++j)
            keeps.push_back([i, j](int iList, int) { return iList == i || iList == j; });
    }
    for (std::size_t iPattern = 0; iPattern < keeps.size(); ++iPattern) {
        d = full;
        int iList = 0;
        for (const auto& [sName, l] : Lists()) {
            for (std::int16_t n = 1; n <= 5; ++n)
                if (!keeps[iPattern](iList, n))
                    (d.*l.set)(n, 0);
            ++iList;
        }
        // The doubles go in after the entries have been emptied. A source entry may thus be 0
        // itself, and the copy is then one more empty entry.
        if (iPattern < 12 && iPattern % 3 == 1) {
            // Players the chart lists twice.
            d.SetFS(2, d.GetSS(1));
            d.SetMLB(3, d.GetSLB(1));
            d.SetDBDepth(1, d.GetPCB(2));
            d.SetRDT(1, d.GetLDE(2));
        }
        for (const Record& start : starts)
            for (clsDefPlay& play : plays) {
                Record rec;
                // All 19 slots are written, with 0 where the start names nobody, so nothing of the
                // previous play is left and the record needs no clearing.
                for (const auto& [sSlot, pSlot] : Slots())
                    rec[sSlot] = start.count(sSlot) ? start.at(sSlot) : 0;
                for (const auto& [sSlot, pSlot] : Slots())
                    *pSlot = rec[sSlot];
                FillDefenseSlots(AwayTeam(), play);
                // The copy works on rec, which was taken before the fill-in ran, and on the same
                // chart, so both sides start from the same state and the globals are only compared
                // at the end.
                const Record expected = FillByTheCopy(rec, play, d);
                for (const auto& [sSlot, pSlot] : Slots())
                    EXPECT_EQ(*pSlot, expected.at(sSlot))
                        << "pattern " << iPattern << " slot " << sSlot << " NumDT " << play.NumDT << " NumLB "
                        << play.NumLB << " NumDB " << play.NumDB;
            }
    }
}
