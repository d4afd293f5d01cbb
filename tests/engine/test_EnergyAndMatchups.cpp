// Energy by a player's part in the play and his endurance, rest on the bench,
// the reset at a change of possession; the coaching and play matchups.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/EngineFixture.h"
#include "engine/modOffEngine.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "league/modInjury.h"
#include "platform/Random.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace engine_test;
using namespace modSimEngine;
namespace sp = modSimProbabilities;

namespace {

clsPlayer& Player(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }

void Endurance(std::int32_t lId, int iEndurance) { Player(lId).PlayerAttr().Endurance = static_cast<std::int16_t>(iEndurance); }

std::int16_t& Energy(std::int32_t lId) { return g_oGameStats.Line(lId)->Energy; }

// Every line's energy, in the list's order, after a snap.
void TraceEnergy(std::vector<std::int16_t>& trace) {
    for (const auto& p : g_oGameStats)
        trace.push_back(p->Energy);
}

// Holds the snaps played under a game's memo to the walk of every line, and
// gives the walk's trace. The first walk makes every line the snaps ask for,
// so both runs after it walk the same lines.
template <class Play>
std::vector<std::int16_t> ExpectTheMemoAsTheWholeWalk(Play play) {
    play(false);
    std::vector<std::int16_t> whole = play(false);
    EXPECT_EQ(play(true), whole);
    return whole;
}

} // namespace

TEST(Energy, CostByPartInThePlayAndEndurance) {
    EngineFixture f;
    const std::int32_t lId = Home().OffDepth()->GetRB(1);
    struct Case {
        int iKind, iEndurance, iCost;
    } cases[] = {{1, 85, 3}, {1, 84, 5}, {1, 78, 7}, {1, 70, 8}, {1, 60, 9}, {1, 50, 10},
                 {2, 90, 1}, {2, 55, 5},  {3, 55, 2}, {4, 50, 8}, {5, 90, 1}, {6, 79, 2}, {7, 50, 0}};
    for (const Case& c : cases) {
        Endurance(lId, c.iEndurance);
        EXPECT_EQ(sp::GetEnergyCost(static_cast<std::int16_t>(c.iKind), lId), c.iCost) << c.iKind << " " << c.iEndurance;
    }
    EXPECT_EQ(sp::GetEnergyCost(1, 0), 0);
}

TEST(Energy, APlayChargesTheFieldAndRestsTheBench) {
    EngineFixture f;
    const clsOffDepth& o = *Home().OffDepth();
    const clsDefDepth& d = *Away().DefDepth();
    g_lQB = o.GetQB(1);
    g_lRB = o.GetRB(1);
    g_alWR[1] = o.GetSE(1);
    g_lLT = o.GetLT(1);
    g_lLDT = d.GetLDT(1);
    g_lSS = d.GetSS(1);
    const std::int32_t lBench = o.GetQB(2);
    const std::int32_t lTired = o.GetRB(2);
    for (std::int32_t l : {g_lQB, g_lRB, g_alWR[1], g_lLT})
        Endurance(l, 80);
    Endurance(g_lLDT, 55);
    Endurance(g_lSS, 55);
    Energy(lBench) = 90;
    Energy(lTired) = 60;

    // An inside run by a back of endurance 80.
    G().iOPlayType = 1;
    G().lRunner = g_lRB;
    sp::ApplyPlayFatigue();
    EXPECT_EQ(Energy(g_lRB), 95);
    EXPECT_EQ(Energy(g_lQB), 99);
    EXPECT_EQ(Energy(g_alWR[1]), 99);
    EXPECT_EQ(Energy(g_lLT), 99);
    EXPECT_EQ(Energy(g_lLDT), 95); // the front on a run
    EXPECT_EQ(Energy(g_lSS), 98);  // the back seven on a run
    EXPECT_EQ(Energy(lBench), 92);
    EXPECT_EQ(Energy(lTired), 65);

    // A scramble: no target, the quarterback of endurance 79 carries and pays half.
    Endurance(g_lQB, 79);
    Energy(g_lQB) = 90;
    G().iOPlayType = 3;
    G().lRunner = g_lQB;
    G().lReceiver = 0;
    sp::ApplyPlayFatigue();
    EXPECT_EQ(Energy(g_lQB), 88); // 90 - 5 + 2.5, the half going to the even 88
    EXPECT_EQ(Energy(g_lLDT), 93); // the front on a pass
    EXPECT_EQ(Energy(g_lSS), 93);
    EXPECT_EQ(sp::IsOnField(g_lSS), 1);
    EXPECT_EQ(sp::IsOnField(lBench), 0);
}

// While a game's memo lives the bench rest walks only the lines that may be
// below 100 and knows the lineup by what the snap charged, and each lineup
// place charges the entry it found last: over snaps whose lineups change (a
// receiver moving to another place among them), with a carrier outside the
// lineup slots, a quarterback who scrambles, a line set low before the game
// and an injured fresh player dropped by the reset, every line ends each snap
// as the walk of every line leaves it.
TEST(Energy, TheGameMemoRestsTheBenchAsTheWholeWalkDoes) {
    EngineFixture f;
    const clsOffDepth& o = *Home().OffDepth();
    const clsDefDepth& d = *Away().DefDepth();
    const std::int32_t lWingBack = o.GetTE(2);
    const std::int32_t lSetLow = o.GetQB(2);
    Player(o.GetRB(3)).InjuryReport = 1;
    G().iQuarter = 2;
    auto play = [&](bool bMemo) {
        for (const auto& p : g_oGameStats)
            p->Energy = 100;
        Energy(lSetLow) = 70;
        std::optional<sp::RosterWalkMemo> memo;
        if (bMemo)
            memo.emplace();
        std::vector<std::int16_t> trace;
        for (int iSnap = 0; iSnap < 40; ++iSnap) {
            g_lQB = o.GetQB(1);
            g_lRB = iSnap % 3 == 0 ? o.GetRB(2) : o.GetRB(1);
            g_alWR[1] = iSnap < 30 ? o.GetSE(1) : 0;
            g_alWR[2] = iSnap >= 33 ? o.GetSE(1) : 0;
            g_lLDT = iSnap < 20 ? d.GetLDT(1) : d.GetLDT(2);
            g_lSS = d.GetSS(1);
            G().iOPlayType = static_cast<std::int16_t>(iSnap % 2 == 0 ? 1 : 4);
            G().lRunner = g_lRB;
            G().lReceiver = iSnap % 5 == 1 ? lWingBack : 0;
            if (iSnap % 7 == 3) { // a scramble: the passer carries
                G().iOPlayType = 3;
                G().lRunner = g_lQB;
                G().lReceiver = 0;
            }
            if (iSnap == 25)
                sp::RestoreTeamEnergy(Home());
            sp::ApplyPlayFatigue();
            TraceEnergy(trace);
        }
        return trace;
    };
    const std::vector<std::int16_t> whole = ExpectTheMemoAsTheWholeWalk(play);
    EXPECT_NE(std::count(whole.begin(), whole.end(), 100), static_cast<std::ptrdiff_t>(whole.size()));
}

// While a game's memo lives each side with the ball keeps its own lineup
// places. Over drives of a few snaps that change hands, each team putting back
// the players it had on (their lines fresh again by then, a back coming on in
// another place, a defender replaced) and a side the places have not met
// taking over, every line ends each snap as the walk of every line leaves it.
TEST(Energy, TheGameMemoChargesEachSidesPlacesAsTheWholeWalkDoes) {
    EngineFixture f;
    auto lineUp = [](const clsTeam& oOff, const clsTeam& oDef, int iSnap) {
        const clsOffDepth& o = *oOff.OffDepth();
        const clsDefDepth& d = *oDef.DefDepth();
        g_iOffTeamId = iSnap >= 36 ? std::int16_t{999} : oOff.Id;
        g_lQB = o.GetQB(1);
        g_lRB = iSnap % 9 == 8 ? 0 : o.GetRB(1);
        g_lFB = iSnap % 9 == 8 ? o.GetRB(1) : 0;
        g_alWR[1] = o.GetSE(1);
        g_lLT = o.GetLT(1);
        g_lLDT = iSnap >= 24 ? d.GetLDT(2) : d.GetLDT(1);
        g_lSS = d.GetSS(1);
    };
    auto play = [&](bool bMemo) {
        for (const auto& p : g_oGameStats)
            p->Energy = 100;
        std::optional<sp::RosterWalkMemo> memo;
        if (bMemo)
            memo.emplace();
        std::vector<std::int16_t> trace;
        for (int iSnap = 0; iSnap < 44; ++iSnap) {
            const bool bHomeBall = iSnap / 6 % 2 == 0;
            lineUp(bHomeBall ? Home() : Away(), bHomeBall ? Away() : Home(), iSnap);
            G().iOPlayType = static_cast<std::int16_t>(iSnap % 2 == 0 ? 1 : 4);
            G().lRunner = g_lRB != 0 ? g_lRB : g_lFB;
            G().lReceiver = iSnap % 2 == 1 ? g_alWR[1] : 0;
            sp::ApplyPlayFatigue();
            TraceEnergy(trace);
        }
        return trace;
    };
    const std::vector<std::int16_t> whole = ExpectTheMemoAsTheWholeWalk(play);
    EXPECT_NE(std::count(whole.begin(), whole.end(), 100), static_cast<std::ptrdiff_t>(whole.size()));
}

// While a game's memo lives the reset at a change of possession visits only
// the team's resting lines and its injured players at 100: over a game's
// snaps and resets of both teams in every quarter, with a player injured
// before the game, one injured on the bench and one on the field during it
// (both noted), one fit again, and a line set low before the game, every line
// ends each snap as the walk of the whole roster leaves it.
TEST(Energy, TheGameMemoResetsEnergyAsTheWholeWalkDoes) {
    EngineFixture f;
    const clsOffDepth& o = *Home().OffDepth();
    const clsDefDepth& d = *Away().DefDepth();
    const std::int32_t lHurtBefore = o.GetRB(3), lHurtOnBench = o.GetTE(3), lHurtPlaying = o.GetQB(1);
    const std::int32_t lFitAgain = o.GetSE(3), lSetLow = o.GetQB(2), lAwayHurt = d.GetSS(2);
    for (std::int32_t l : {lHurtBefore, lHurtOnBench, lHurtPlaying, lFitAgain, lSetLow, lAwayHurt})
        ASSERT_NE(l, 0);
    auto hurt = [](std::int32_t lId, int iReport) {
        Player(lId).InjuryReport = static_cast<std::int16_t>(iReport);
        sp::NoteConditionChanged(lId);
    };
    auto play = [&](bool bMemo) {
        for (const auto& p : g_oGameStats)
            p->Energy = 100;
        for (const auto* pTeam : {&Home(), &Away()})
            for (const auto& pEntry : *pTeam->RosterPlayer())
                Player(pEntry->lId).InjuryReport = 0;
        Player(lHurtBefore).InjuryReport = 1;
        Player(lFitAgain).InjuryReport = 3;
        Player(lAwayHurt).InjuryReport = 2;
        Energy(lSetLow) = 70;
        std::optional<sp::RosterWalkMemo> memo;
        if (bMemo)
            memo.emplace();
        std::vector<std::int16_t> trace;
        for (int iSnap = 0; iSnap < 48; ++iSnap) {
            G().iQuarter = static_cast<std::int16_t>(1 + iSnap / 12);
            g_lQB = o.GetQB(1);
            g_lRB = iSnap % 4 == 0 ? o.GetRB(2) : o.GetRB(1);
            g_alWR[1] = o.GetSE(1);
            g_alTE[1] = iSnap >= 20 ? lHurtOnBench : 0;
            g_lLDT = iSnap < 24 ? d.GetLDT(1) : d.GetLDT(2);
            g_lSS = iSnap % 6 == 5 ? lAwayHurt : d.GetSS(1);
            G().iOPlayType = static_cast<std::int16_t>(iSnap % 3 == 0 ? 4 : 1);
            G().lRunner = g_lRB;
            G().lReceiver = iSnap % 3 == 0 ? g_alWR[1] : 0;
            if (iSnap == 10)
                hurt(lHurtOnBench, 2);
            if (iSnap == 16)
                hurt(lHurtPlaying, 1);
            if (iSnap == 30)
                hurt(lFitAgain, 0);
            if (iSnap % 5 == 2)
                sp::RestoreTeamEnergy(Home());
            if (iSnap % 7 == 4)
                sp::RestoreTeamEnergy(Away());
            sp::ApplyPlayFatigue();
            TraceEnergy(trace);
        }
        return trace;
    };
    const std::vector<std::int16_t> whole = ExpectTheMemoAsTheWholeWalk(play);
    // The injured are reset below 100 and some lines never get back to it.
    EXPECT_LT(std::count(whole.end() - static_cast<std::ptrdiff_t>(g_oGameStats.Count()), whole.end(), 100),
              static_cast<std::ptrdiff_t>(g_oGameStats.Count()));
}

// While a game's memo lives the resets of knocks walk only the players they
// could change, kept from one reset to the next. Over a game's resets, with a
// mark from before the game, knocks the check gives on the way (and notes), a
// knocked player hurt again and one hurt outright, every player's mark ends
// each reset as the walk of the whole roster leaves it.
TEST(Energy, TheResetsOfKnocksMarkAsTheWholeWalkDoes) {
    EngineFixture f;
    const clsOffDepth& o = *Home().OffDepth();
    const std::int32_t lEarly = o.GetTE(1), lKnock4 = o.GetRB(3), lKnock10 = o.GetSE(3), lHurt = o.GetQB(2);
    for (std::int32_t l : {lEarly, lKnock4, lKnock10, lHurt})
        ASSERT_NE(l, 0);
    auto mark = [](std::int32_t lId, double dTime, std::int16_t iHealth) {
        Player(lId).TimeInjured = dTime;
        Player(lId).Health = iHealth;
        sp::NoteConditionChanged(lId);
    };
    auto play = [&](bool bMemo) {
        for (const auto& pEntry : *Home().RosterPlayer()) {
            Player(pEntry->lId).Health = 0;
            Player(pEntry->lId).TimeInjured = 0;
        }
        Player(lEarly).TimeInjured = 10;
        std::optional<sp::RosterWalkMemo> memo;
        if (bMemo)
            memo.emplace();
        std::vector<double> trace;
        // Kicks (mode 1) and breaks between quarters (mode 2), then the end (mode 3).
        const std::int16_t modes[] = {1, 1, 2, 1, 1, 2, 1, 2, 1, 1, 3};
        for (std::size_t i = 0; i < std::size(modes); ++i) {
            if (i == 1)
                mark(lKnock4, 4, 0);
            if (i == 3) {
                mark(lKnock10, 10, 0);
                mark(lKnock4, 5, 0);
            }
            if (i == 6)
                mark(lKnock10, 10, 0); // hurt again after the break cleared him to 5
            if (i == 7)
                mark(lHurt, 3, 6); // out for weeks: the resets leave him alone
            modInjury::ResetTimeInjured(modes[i], Home());
            for (const auto& pEntry : *Home().RosterPlayer())
                trace.push_back(Player(pEntry->lId).TimeInjured);
        }
        return trace;
    };
    const std::vector<double> whole = play(false);
    EXPECT_EQ(play(true), whole);
    EXPECT_NE(std::count(whole.begin(), whole.end(), 0.0), static_cast<std::ptrdiff_t>(whole.size()));
}

TEST(Energy, TheResetAtAChangeOfPossession) {
    EngineFixture f;
    struct Case {
        int iReport, iQuarter, iBefore, iAfter;
    } cases[] = {{0, 4, 96, 100}, {0, 4, 94, 90}, {0, 2, 94, 95}, {0, 1, 50, 100},
                 {2, 2, 80, 85},  {1, 4, 80, 85}, {3, 4, 80, 80}, {3, 1, 70, 85}};
    const std::int32_t lId = Home().OffDepth()->GetQB(1);
    for (const Case& c : cases) {
        Player(lId).InjuryReport = static_cast<std::int16_t>(c.iReport);
        G().iQuarter = static_cast<std::int16_t>(c.iQuarter);
        Energy(lId) = static_cast<std::int16_t>(c.iBefore);
        sp::RestoreTeamEnergy(Home());
        EXPECT_EQ(Energy(lId), c.iAfter) << c.iReport << " " << c.iQuarter << " " << c.iBefore;
    }
    Player(lId).Active = 3;
    Energy(lId) = 40;
    sp::RestoreTeamEnergy(Home());
    EXPECT_EQ(Energy(lId), 40);
}

namespace energy_tables {

using testing_support::ReferenceRow;

const testing_support::ReferenceTables& Ref() {
    static const testing_support::ReferenceTables ref("tests/engine/data/energy.txt");
    return ref;
}

// The values a band of the copy stands on: both edges, an open end standing at
// the far value given.
std::vector<int> Edges(const ReferenceRow& row, std::size_t iFrom, int iOpenLow, int iOpenHigh) {
    const bool bLowOpen = row.Text(iFrom) == "-";
    const bool bHighOpen = row.Text(iFrom + 1) == "-";
    return {bLowOpen ? iOpenLow : row.Int(iFrom), bHighOpen ? iOpenHigh : row.Int(iFrom + 1)};
}

} // namespace energy_tables

TEST(EnergyTables, EveryCostAtBothEdgesOfEveryEnduranceBand) {
    EngineFixture f;
    const std::int32_t lId = Home().OffDepth()->GetRB(1);
    const auto& bands = energy_tables::Ref().Table("cost_band");
    for (const testing_support::ReferenceRow& part : energy_tables::Ref().Table("cost")) {
        ASSERT_EQ(part.Size(), bands.size() + 1) << part.Where(0);
        for (const testing_support::ReferenceRow& band : bands)
            for (int iEndurance : energy_tables::Edges(band, 1, 1, 100)) {
                Endurance(lId, iEndurance);
                const auto iBand = static_cast<std::size_t>(band.Int(0));
                EXPECT_EQ(sp::GetEnergyCost(static_cast<std::int16_t>(part.Int(0)), lId), part.Int(iBand))
                    << part.Where(iBand) << " endurance " << iEndurance;
            }
    }
}

TEST(EnergyTables, TheBenchGainsByEnergy) {
    EngineFixture f;
    const std::int32_t lId = Home().OffDepth()->GetRB(3);
    ClearLineups();
    for (const testing_support::ReferenceRow& row : energy_tables::Ref().Table("bench"))
        for (int iEnergy : energy_tables::Edges(row, 0, 10, 100)) {
            Energy(lId) = static_cast<std::int16_t>(iEnergy);
            sp::RecoverBenchEnergy();
            EXPECT_EQ(Energy(lId), iEnergy + row.Int(2)) << row.Where(2) << " energy " << iEnergy;
        }
}

TEST(EnergyTables, TheResetByInjuryReportEnergyAndQuarter) {
    EngineFixture f;
    const std::int32_t lId = Home().OffDepth()->GetQB(1);
    for (const testing_support::ReferenceRow& row : energy_tables::Ref().Table("reset")) {
        // The last row holds for every report from its own on.
        std::vector<int> reports{row.Int(0)};
        if (&row == &energy_tables::Ref().Table("reset").back())
            reports.push_back(row.Int(0) + 4);
        const int iThreshold = row.Int(1);
        for (int iReport : reports)
            for (int iBefore : {iThreshold, iThreshold - 1, 100, 40})
                for (int iQuarter = 1; iQuarter <= 5; ++iQuarter) {
                    Player(lId).InjuryReport = static_cast<std::int16_t>(iReport);
                    G().iQuarter = static_cast<std::int16_t>(iQuarter);
                    Energy(lId) = static_cast<std::int16_t>(iBefore);
                    sp::RestoreTeamEnergy(Home());
                    const std::size_t iCol = iBefore >= iThreshold || iQuarter == 1 ? 2 : iQuarter <= 3 ? 3 : 4;
                    EXPECT_EQ(Energy(lId), row.Int(iCol))
                        << row.Where(iCol) << " report " << iReport << " energy " << iBefore << " quarter " << iQuarter;
                }
    }
}

TEST(EnergyTables, TheCarriersWorkloadCodeAtEveryEdge) {
    EngineFixture f;
    const std::int32_t lId = Home().OffDepth()->GetRB(1);
    const testing_support::ReferenceRow& over = energy_tables::Ref().Table("overworked").front();
    for (const testing_support::ReferenceRow& row : energy_tables::Ref().Table("workload"))
        for (int iEndurance : energy_tables::Edges(row, 0, 1, 100))
            for (int q = 1; q <= 4; ++q) {
                std::vector<int> carries{0, over.Int(0), over.Int(0) + 1};
                for (std::size_t c = 2; c <= 4; ++c)
                    if (row.Text(c) != "-") {
                        carries.push_back(row.Int(c) * q);
                        carries.push_back(row.Int(c) * q - 1);
                    }
                for (int iCarries : carries) {
                    Endurance(lId, iEndurance);
                    G().iQuarter = static_cast<std::int16_t>(q);
                    g_oGameStats.Line(lId)->iRBRushes = iCarries;
                    int iCode = 0;
                    for (std::size_t c = 2; c <= 4 && iCode == 0; ++c)
                        if (row.Text(c) != "-" && iCarries >= row.Int(c) * q)
                            iCode = static_cast<int>(5 - c);
                    if (iCarries > over.Int(0))
                        iCode = over.Int(1);
                    EXPECT_EQ(modOffEngine::CheckRunnerFatigue(lId), iCode)
                        << row.Where(0) << " endurance " << iEndurance << " quarter " << q << " carries " << iCarries;
                }
            }
}

TEST(Matchups, CoordinatorsGamePlanning) {
    EngineFixture f;
    auto& oc = *modGlobals::g_oCoaches->ItemById(Home().OffCoord);
    auto& dc = *modGlobals::g_oCoaches->ItemById(Away().DefCoord);
    struct Case {
        int iOff, iDef, iLow, iHigh;
    } cases[] = {{70, 70, 0, 0}, {71, 70, 1, 5}, {91, 70, 5, 15}, {95, 60, 9, 18}, {40, 75, -18, -9}, {60, 75, -10, -5}};
    platform::Randomize(3);
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            oc.OffGameplan = static_cast<std::int16_t>(c.iOff);
            dc.DefGameplan = static_cast<std::int16_t>(c.iDef);
            const std::int16_t iBonus = sp::CoachingMatchupBonus(kHome, kAway);
            EXPECT_GE(iBonus, c.iLow) << c.iOff << " " << c.iDef;
            EXPECT_LE(iBonus, c.iHigh) << c.iOff << " " << c.iDef;
        }
}

// While a game's snaps run, each side's offence keeps its own coordinators'
// gap: home against away and away against home are told apart.
TEST(Matchups, EachOffenceKeepsItsOwnCoordinatorsGapThroughAGame) {
    EngineFixture f;
    modGlobals::g_oCoaches->ItemById(Home().OffCoord)->OffGameplan = 95;
    modGlobals::g_oCoaches->ItemById(Away().DefCoord)->DefGameplan = 60;
    modGlobals::g_oCoaches->ItemById(Away().OffCoord)->OffGameplan = 60;
    modGlobals::g_oCoaches->ItemById(Home().DefCoord)->DefGameplan = 95;
    platform::Randomize(5);
    const sp::RosterWalkMemo memo;
    for (int i = 0; i < 20; ++i) {
        const std::int16_t iHomeBall = sp::CoachingMatchupBonus(kHome, kAway);
        const std::int16_t iAwayBall = sp::CoachingMatchupBonus(kAway, kHome);
        EXPECT_GE(iHomeBall, 9);
        EXPECT_LE(iHomeBall, 18);
        EXPECT_GE(iAwayBall, -18);
        EXPECT_LE(iAwayBall, -9);
    }
}

TEST(Matchups, PlayAgainstPlayMovesTheAdvantageOneStep) {
    EngineFixture f;
    sp::InitPlayMatchupTable();
    EXPECT_EQ(sp::GetPlayMatchup(3, 1), 2);
    EXPECT_EQ(sp::GetPlayMatchup(8, 6), -2);
    EXPECT_EQ(sp::GetPlayMatchup(0, 5), 0);
    EXPECT_EQ(sp::GetPlayMatchup(12, 5), 0);
    auto find = [](auto& list, auto pred) -> std::int16_t {
        for (const auto& p : *list)
            if (pred(*p))
                return p->Id;
        return 0;
    };
    const std::int16_t iDraw = find(modGlobals::g_oOffPlays, [](const clsOffPlay& p) { return p.PlayCode == 3; });
    const std::int16_t iStraightRun = find(modGlobals::g_oOffPlays, [](const clsOffPlay& p) { return p.PlayCode == 1; });
    const std::int16_t iNormal1 =
        find(modGlobals::g_oDefPlays, [](const clsDefPlay& p) { return p.PlayCode == 1 && p.PlayType == 2; });
    const std::int16_t iStopRun1 =
        find(modGlobals::g_oDefPlays, [](const clsDefPlay& p) { return p.PlayCode == 1 && p.PlayType == 1; });
    ASSERT_TRUE(iDraw && iStraightRun && iNormal1 && iStopRun1);
    struct Case {
        const char* sName;
        std::int16_t iOff, iDef, iAdvantage, iScore;
        std::vector<double> dice;
        std::int16_t iAfter;
    } cases[] = {
        {"draw against a normal family 1, roll 51 under 70", iDraw, iNormal1, 0, 50, {0.5}, 1},
        {"the same, roll 71", iDraw, iNormal1, 0, 50, {0.7}, 0},
        {"the offence already ahead gains nothing more", iDraw, iNormal1, 1, 50, {}, 1},
        {"the defence ahead loses it to the offence's entry", iDraw, iNormal1, 2, -50, {0.1}, 0},
        {"a run into a run stop: entry 1 less 2", iStraightRun, iStopRun1, 0, 0, {0.1}, 2},
    };
    for (const Case& c : cases) {
        platform::ScriptedRandom dice(c.dice);
        platform::RandomSourceScope scope(dice);
        G().iOffensePlay = c.iOff;
        G().iDefensePlay = c.iDef;
        G().iAdvantage = c.iAdvantage;
        sp::ApplyPlayMatchup(c.iScore);
        EXPECT_EQ(G().iAdvantage, c.iAfter) << c.sName;
        EXPECT_EQ(dice.Remaining(), 0u) << c.sName;
    }
}

// The game's memo lends the choosers the league's players and the kicks their
// full names: with and without a memo the same player and name come back, id 0
// and an id the league does not hold give nothing, and a player kept before his
// line still gets his line of the game when it is first asked for.
TEST(GameMemo, LendsTheLeaguesPlayersAndTheirFullNames) {
    EngineFixture f;
    const std::int32_t lId = Home().OffDepth()->GetQB(1);
    const std::int32_t lUnknown = 999999999;
    ASSERT_FALSE(modGlobals::g_oPlayers->Exists(lUnknown));
    const std::string sFull = Player(lId).GetFullName();
    for (const bool bMemo : {false, true}) {
        std::optional<sp::RosterWalkMemo> memo;
        if (bMemo)
            memo.emplace();
        for (int iAsk = 0; iAsk < 2; ++iAsk) {
            EXPECT_EQ(sp::GamePlayer(lId), &Player(lId)) << bMemo;
            EXPECT_EQ(sp::GameFullName(lId), sFull) << bMemo;
            EXPECT_EQ(sp::GamePlayer(0), nullptr);
            EXPECT_EQ(sp::GamePlayer(-lId), nullptr);
            EXPECT_EQ(sp::GamePlayer(lUnknown), nullptr);
            EXPECT_EQ(sp::GameFullName(0), "");
            EXPECT_EQ(sp::GameFullName(lUnknown), "");
        }
        EXPECT_EQ(sp::GameLine(lId), g_oGameStats.Line(lId).get()) << bMemo;
    }
}

// A game's memo starts empty: a player renamed and tired between two games is
// named and charged afresh in the second, not as the first game left him.
TEST(GameMemo, TheNextGameFindsNothingOfTheLastOne) {
    EngineFixture f;
    const std::int32_t lId = Home().OffDepth()->GetQB(1);
    const std::int32_t lOther = Away().OffDepth()->GetQB(1);
    auto names = [lId] {
        std::string sPosAndName;
        sp::AppendGamePosAndName(sPosAndName, Player(lId));
        return std::vector<std::string>{sp::GameFullName(lId), sp::GameAbbrName(Player(lId)), sPosAndName};
    };
    auto snap = [lId] {
        g_lQB = lId;
        G().iOPlayType = 1;
        G().lRunner = 0;
        sp::ApplyPlayFatigue();
    };
    {
        const sp::RosterWalkMemo memo;
        names();
        Energy(lId) = 100;
        snap(); // he is charged 1 and rests
        snap();
    }
    std::swap(Player(lId).lLastName, Player(lOther).lLastName);
    Endurance(lId, 50);
    Energy(lId) = 100;
    const std::vector<std::string> fresh = names(); // no memo: made afresh
    const sp::RosterWalkMemo memo;
    EXPECT_EQ(names(), fresh);
    snap();
    EXPECT_EQ(Energy(lId), 99);
    g_lQB = 0;
    sp::ApplyPlayFatigue(); // on the bench he gets it back
    EXPECT_EQ(Energy(lId), 100);
}
