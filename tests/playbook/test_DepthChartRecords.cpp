// The three depth charts as records: locks by key, the reset before a refill,
// who counts as taken, and the evaluations of the starters.
#include "DepthChartFixture.h"

#include "platform/Numbers.h"
#include "platform/Random.h"

using namespace depthchart_tests;

namespace {

// The cases write ids straight into the three charts and read them back through slots, lock flags
// and totals. Where ratings matter, real players are added and the expected value is built from
// their own rating methods. The blitz cases replace the random source with scripted draws, so that
// the shares can be checked exactly.
class DepthChartRecords : public DepthChartTest {
protected:
    // Every entry of the offensive chart holds 1000 + 10 x slot + entry.
    void FillOffence() {
        // The number tells slot and entry apart: slot 3, entry 2 holds 1032. It is never 0, so a
        // kept entry cannot be mistaken for an emptied one.
        for (std::int16_t s = 0; s < clsOffDepth::kSlots; ++s)
            for (std::int16_t e = 1; e <= 5; ++e)
                Off().SetSlotEntry(static_cast<clsOffDepth::eSlot>(s), e, 1000 + 10 * s + e);
    }
};

} // namespace

// Flags run four to a slot, so QB owns 1 to 4 and RB 5 to 8. Counting a fifth entry for QB would
// read flag 5, which is RB 1, and wrongly keep QB 5 here.
TEST_F(DepthChartRecords, OffensiveResetKeepsLockedEntriesButNeverEntryFive) {
    FillOffence();
    Off().SetLockPos(2, 1); // QB 2
    Off().SetLockPos(7, 1); // RB 3
    Off().SetLockPos(5, 1); // RB 1; entry 5 of QB would be this flag, but entry 5 has none
    Off().ResetDepthChart(0);
    for (std::int16_t s = 0; s < clsOffDepth::kSlots; ++s)
        for (std::int16_t e = 1; e <= 5; ++e) {
            const auto eSlot = static_cast<clsOffDepth::eSlot>(s);
            const bool bKept = (eSlot == clsOffDepth::eSlot::QB && e == 2) ||
                               (eSlot == clsOffDepth::eSlot::RB && (e == 1 || e == 3));
            EXPECT_EQ(Off().GetSlotEntry(eSlot, e), bKept ? 1000 + 10 * s + e : 0) << s << "/" << e;
        }

    FillOffence();
    // With 1 the reset empties locked entries as well, but it leaves the flags set, so whatever is
    // stored there next is locked again.
    Off().ResetDepthChart(1);
    for (std::int16_t s = 0; s < clsOffDepth::kSlots; ++s)
        for (std::int16_t e = 1; e <= 5; ++e)
            EXPECT_EQ(Off().GetSlotEntry(static_cast<clsOffDepth::eSlot>(s), e), 0);
    EXPECT_EQ(Off().GetLockPos(2), 1); // flags stay
    EXPECT_EQ(Off().GetLockPos(7), 1);
}

TEST_F(DepthChartRecords, SpecialTeamsResetCountsOnlyTheFlagOfEachEntry) {
    for (std::int16_t i = 1; i <= 12; ++i)
        ST().SetCoverage(i, 100 + i);
    for (std::int16_t e = 1; e <= 3; ++e) {
        ST().SetHolder(e, 200 + e);
        ST().SetKR(e, 300 + e);
        ST().SetK(e, 400 + e);
    }
    // Each coverage place spans four flags and uses the first: place 3 has 4 x 2 + 1 = 9. Place 4
    // starts at 13, so flag 14 must not save it from the reset.
    ST().SetLockPos(9, 1);  // coverage place 3
    ST().SetLockPos(14, 1); // "entry 2" of Cov4: a coverage place has only entry 1
    ST().SetLockPos(45, 1); // holder 1
    ST().SetLockPos(66, 1); // kick returner 2
    EXPECT_EQ(ST().GetLockByPos("Holder", 1), 1);
    EXPECT_EQ(ST().GetLockByPos("KR", 2), 1);

    ST().ResetDepthChart(2); // any value but 1 keeps the locks
    EXPECT_EQ(ST().GetCoverage(3), 103);
    EXPECT_EQ(ST().GetCoverage(4), 0);
    EXPECT_EQ(ST().GetHolder(1), 201);
    EXPECT_EQ(ST().GetHolder(2), 0);
    EXPECT_EQ(ST().GetKR(2), 302);
    EXPECT_EQ(ST().GetKR(1), 0);
    EXPECT_EQ(ST().GetK(1), 0);

    ST().ResetDepthChart(1);
    for (std::int16_t i = 1; i <= 12; ++i)
        EXPECT_EQ(ST().GetCoverage(i), 0);
    EXPECT_EQ(ST().GetHolder(1), 0);
    EXPECT_EQ(ST().GetKR(2), 0);
}

// The same check runs on all three chart types. It needs a key to read its own flag and to clear
// that flag without touching its neighbours.
TEST_F(DepthChartRecords, LockKeysMapToTheScreensFlagsAndUnknownKeysReadFree) {
    struct Case {
        const char* sKey;
        std::int16_t iSpot;
        std::int16_t iFlag; // 0: the key names no flag
    };
    const auto check = [](auto& chart, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // All flags start at 1, so a key that names no flag shows up by reading 0.
            for (std::int16_t f = 1; f <= 100; ++f)
                chart.SetLockPos(f, 1);
            EXPECT_EQ(chart.GetLockByPos(c.sKey, c.iSpot), c.iFlag ? 1 : 0) << c.sKey;
            chart.ResetLockByPos(c.sKey, c.iSpot);
            for (std::int16_t f = 1; f <= 100; ++f)
                EXPECT_EQ(chart.GetLockPos(f), f == c.iFlag ? 0 : 1) << c.sKey << " flag " << f;
        }
    };
    // Keys are matched with their case: "qb" names nothing. The flag is 4 x slots before + entry,
    // so SE 3 at 15 has three slots ahead of it.
    check(Off(), {{"QB", 1, 1}, {"SE", 3, 15}, {"C", 4, 36}, {"Wingback", 1, 45}, {"PassTE", 4, 72},
                  {"WR", 1, 0}, {"qb", 1, 0}, {"", 1, 0}});
    // "NT" is a formation label that GetPlayer understands, but it is not a lock key.
    check(Def(), {{"LDE", 1, 1}, {"LDT", 2, 6}, {"RDE", 1, 13}, {"RILB", 4, 44}, {"DBDepth", 4, 68},
                  {"NT", 1, 0}, {"lde", 1, 0}});
    // By the rule of four, coverage place 12 would start at 4 x 11 + 1 = 45, which is the flag of
    // holder 1. Its key therefore reads free, whatever that flag says.
    check(ST(), {{"Cov1", 1, 1}, {"Cov2", 1, 5}, {"Cov11", 1, 41}, {"Holder", 1, 45}, {"K", 3, 51},
                 {"LS", 1, 61}, {"KR", 2, 66}, {"PR", 3, 71},
                 {"Cov12", 1, 0}, {"COV1", 1, 0}, {"Cov01", 1, 0}, {"Kicker", 1, 0}});
}

// A result of 0 does not mean that the player is absent from the chart, only that his slot is not
// one that counts. FL, TE, RDT, RILB, KR and coverage places leave him available for other jobs.
TEST_F(DepthChartRecords, PlayerTakenCountsOnlyTheListedJobs) {
    Off().SetFL(1, 11);
    Off().SetTE(1, 12);
    Off().SetC(1, 13);
    EXPECT_EQ(Off().PlayerTaken(11), 0);
    EXPECT_EQ(Off().PlayerTaken(12), 0);
    EXPECT_EQ(Off().PlayerTaken(13), 1);
    Def().SetRDT(1, 21);
    Def().SetRILB(1, 22);
    Def().SetSS(1, 23);
    EXPECT_EQ(Def().PlayerTaken(21), 0);
    EXPECT_EQ(Def().PlayerTaken(22), 0);
    EXPECT_EQ(Def().PlayerTaken(23), 1);
    // Entry 2 is used on purpose: a backup punt returner counts as taken too.
    ST().SetPR(2, 31);
    ST().SetKR(3, 32);
    ST().SetCoverage(1, 33);
    ST().SetHolder(1, 34);
    EXPECT_EQ(ST().PlayerTaken(31), 1);
    EXPECT_EQ(ST().PlayerTaken(32), 0);
    EXPECT_EQ(ST().PlayerTaken(33), 0);
    EXPECT_EQ(ST().PlayerTaken(34), 1);
}

// Captain, lineup and locks are set first, to show that the call overwrites the percentages and
// nothing else that is checked here.
TEST_F(DepthChartRecords, PlayPercentagesAllGoToOneHundredAndTheCaptainStays) {
    Def().Captain = 77;
    Off().SetQB(1, 5);
    Off().SetLockPos(3, 1);
    Off().SetPlayPercentage();
    Def().SetPlayPercentage();
    for (std::int16_t v : {Off().PlayQB, Off().PlayShortQB, Off().PlayRB, Off().PlayShortRB, Off().PlayThirdRB,
                           Off().PlayFB, Off().PlayPassFB, Off().PlaySE, Off().PlayFL, Off().PlayThirdWR, Off().PlayTE,
                           Off().PlayPassTE, Off().PlayLT, Off().PlayLG, Off().PlayC, Off().PlayRG, Off().PlayRT,
                           Off().PlayWB, Def().PlayLDE, Def().PlayLDT, Def().PlayRDT, Def().PlayRDE, Def().PlaySLB,
                           Def().PlayMLB, Def().PlayRILB, Def().PlayWLB, Def().PlayPCB, Def().PlaySCB, Def().PlaySS,
                           Def().PlayFS, Def().PlayPDE, Def().PlayPDT, Def().PlayDL, Def().PlayNLB, Def().PlayNDB})
        EXPECT_EQ(v, 100);
    EXPECT_EQ(Def().Captain, 77);
    EXPECT_EQ(Off().GetQB(1), 5);
    EXPECT_EQ(Off().GetLockPos(3), 1);
}

TEST_F(DepthChartRecords, FormationLabelsNameTheirEntries) {
    Def().SetLDT(1, 1);
    Def().SetPDT(1, 2);
    Def().SetPDE(2, 3);
    Def().SetDBDepth(2, 4);
    // The second argument picks the slot behind a label: NT is LDT 1 on running downs and PDT 1 on
    // passing downs. RDE and DDB read entry 2 of their passing slots.
    EXPECT_EQ(Def().GetPlayer("NT", "Run"), 1);
    EXPECT_EQ(Def().GetPlayer("NT", "Pass"), 2);
    EXPECT_EQ(Def().GetPlayer("RDE", "Pass"), 3);
    EXPECT_EQ(Def().GetPlayer("DDB", "Pass"), 4);
    EXPECT_EQ(Def().GetPlayer("XYZ", "Pass"), 0);
    Def().SetPlayer("LOLB", "", 8);
    Def().SetPlayer("ROLB", "", 9);
    EXPECT_EQ(Def().GetSLB(1), 8);
    EXPECT_EQ(Def().GetWLB(1), 9);
    Def().SetPlayer("XYZ", "", 10); // stores nothing
    // The outside linebacker was stored with an empty formation and is found again under "Pass".
    // The unknown label before this line did not disturb him.
    EXPECT_EQ(Def().GetPlayer("LOLB", "Pass"), 8);
}

// --- Strength totals ---

TEST_F(DepthChartRecords, OffensiveTotalsCountTheFeaturedPlayerFourTimes) {
    // Empty slots add nothing, so an empty chart totals 0 instead of failing on a missing player.
    EXPECT_EQ(Off().GetRunTotal(1), 0);
    EXPECT_EQ(Off().GetPassTotal(1), 0);
    const clsPlayer& qb = Add('Q', QB, 5);
    const clsPlayer& rb = Add('R', RB, 3);
    const clsPlayer& fb = Add('F', FB, 2);
    const clsPlayer& wr = Add('W', WR, 1);
    Off().SetQB(1, qb.Id);
    Off().SetRB(1, rb.Id);
    Off().SetFB(1, fb.Id);
    // Argument 0 leaves the quarterback out of the running total and 1 adds him once. The halfback
    // weighs four times either way.
    EXPECT_DOUBLE_EQ(Off().GetRunTotal(0), 4 * rb.GetRBOverall(0) + fb.GetFBOverall(0));
    EXPECT_DOUBLE_EQ(Off().GetRunTotal(1), qb.GetQBOverall(0) + 4 * rb.GetRBOverall(0) + fb.GetFBOverall(0));
    // Without a third receiver the fullback is the fifth target; with one he is not.
    EXPECT_DOUBLE_EQ(Off().GetPassTotal(0), 4 * qb.GetQBOverall(0) + fb.GetFBOverall(1));
    // Argument 1 also counts the halfback as a target, beside the fullback.
    EXPECT_DOUBLE_EQ(Off().GetPassTotal(1), 4 * qb.GetQBOverall(0) + rb.GetRBOverall(1) + fb.GetFBOverall(1));
    Off().SetThirdWR(1, wr.Id);
    // W replaces F in the sum rather than joining him, so filling the third receiver's slot can
    // also lower the total.
    EXPECT_DOUBLE_EQ(Off().GetPassTotal(0), 4 * qb.GetQBOverall(0) + wr.GetWROverall(1, 0));
    Off().SetQB(1, 0);
    EXPECT_DOUBLE_EQ(Off().GetRunTotal(1), Off().GetRunTotal(0));
}

// Tackle and inside linebacker compete for one place in the total. They are compared by the
// all-round rating (argument 3), but the winner is added with another rating (argument 0).
TEST_F(DepthChartRecords, RunTotalTakesTheTackleOnlyWhenHeRatesStrictlyHigher) {
    // All ratings 0 but the linebacker's tackling, whose weight in the
    // all-round rating is exact: 0.25 x 40 = 10, plus a form of 60, makes 70.
    clsPlayer& lb = Add('L', ILB, 60);
    clsPlayer& dt = Add('T', DT, 70);
    for (clsPlayer* p : {&lb, &dt}) {
        p->PlayerAttr() = clsPlayerAttr{};
        p->PlayerSkills() = clsPlayerSkills{};
    }
    lb.PlayerSkills().Tackling = 40;
    ASSERT_EQ(lb.GetILBOverall(3), 70);
    ASSERT_EQ(dt.GetDTOverall(3), 70);
    // The two must differ at argument 0. Otherwise the total would be the same whoever was chosen,
    // and the tie would prove nothing.
    ASSERT_NE(lb.GetILBOverall(0), dt.GetDTOverall(0));
    Def().SetRDT(1, dt.Id);
    Def().SetRILB(1, lb.Id);
    EXPECT_DOUBLE_EQ(Def().GetRunTotal(), lb.GetILBOverall(0)); // a tie goes to the linebacker
    // With his ratings at 0 the tackle is worth his form alone, so 70.5 beats the linebacker's 70
    // by the smallest step that matters.
    dt.dGameScore = 70.5;
    EXPECT_DOUBLE_EQ(Def().GetRunTotal(), 70.5);
    Def().SetRILB(1, 0);
    EXPECT_DOUBLE_EQ(Def().GetRunTotal(), 70.5);
}

// B has the better form but A is counted, because the left tackle comes first and the right one
// only stands in when LDT is empty.
TEST_F(DepthChartRecords, PassTotalCountsOneTackleAndTheNickelBack) {
    const clsPlayer& a = Add('A', DT, 10);
    const clsPlayer& b = Add('B', DT, 20);
    const clsPlayer& n = Add('N', CB, 5);
    Def().SetLDT(1, a.Id);
    Def().SetRDT(1, b.Id);
    EXPECT_DOUBLE_EQ(Def().GetPassTotal(), a.GetDTOverall(1));
    Def().SetLDT(1, 0);
    Def().SetDBDepth(1, n.Id);
    EXPECT_DOUBLE_EQ(Def().GetPassTotal(), b.GetDTOverall(1) + n.GetCBOverall(1));
}

// --- Blitz and coverage ---

TEST_F(DepthChartRecords, BlitzSharesTotalOneHundredInRankOrder) {
    // Ratings by blitzer (ILB, SLB, WLB, PCB, SCB, FS, SS, NDB): the strong
    // safety rates best, then the ILB, SLB and so on down to the nickel back.
    const std::array<double, 9> adRating = {0, 70, 60, 50, 40, 30, 20, 90, 10};
    // Seven draws serve eight blitzers: the best one gets no draw of his own but takes what the
    // others leave.
    platform::ScriptedRandom draws({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    platform::RandomSourceScope scope(draws);
    const std::int16_t iScore = clsDefDepth::DealBlitzShares(adRating, 8, &Team());
    EXPECT_EQ(iScore, 46); // 370 / 8 = 46.25
    // Draws at 0.5: second 23 of 20-25, third 19, fourth 14, fifth 9, sixth 8, seventh 3, eighth 3.
    const std::array<std::int16_t, 9> aiExpected = {0, 23, 19, 14, 9, 8, 3, 21, 3};
    for (std::int16_t i = 1; i <= 8; ++i)
        EXPECT_EQ(Team().GetBlitzPos(i), aiExpected[i]) << "blitzer " << i;
    // An unused draw would mean that a share was set without chance, and would shift the draws of
    // everything that follows.
    EXPECT_EQ(draws.Remaining(), 0u);
}

// 52.5 goes down to 52 and 53.5 up to 54, the even neighbour each time. A count of 0 gives 0
// without dividing, and a null team means that the shares are not stored.
TEST_F(DepthChartRecords, BlitzScoreIsTheMeanOfTheFilledPositionsRoundedHalfToEven) {
    EXPECT_EQ(clsDefDepth::DealBlitzShares({0, 52, 53}, 2, nullptr), 52);
    EXPECT_EQ(clsDefDepth::DealBlitzShares({0, 53, 54}, 2, nullptr), 54);
    EXPECT_EQ(clsDefDepth::DealBlitzShares({}, 0, nullptr), 0);

    // With no blitzer at all the shares are still written, and sum to 100.
    platform::Randomize(7);
    EXPECT_EQ(Def().GetBlitzScore(kTeamId), 0);
    std::int16_t iSum = 0;
    for (std::int16_t i = 1; i <= 8; ++i)
        iSum = static_cast<std::int16_t>(iSum + Team().GetBlitzPos(i));
    EXPECT_EQ(iSum, 100);
}

TEST_F(DepthChartRecords, BlitzScoreOfTheBacksAloneLeavesTheEmptyPositionsTheSmallShares) {
    clsPlayer& pcb = Add('P', CB, 0);
    clsPlayer& scb = Add('S', CB, 0);
    clsPlayer& fs = Add('F', FS, 0);
    clsPlayer& ss = Add('T', SS, 0);
    scb.PlayerAttr().Speed = 90;
    fs.PlayerAttr().Instincts = 80;
    ss.PlayerAttr().Agility = 70;
    Def().SetPCB(1, pcb.Id);
    Def().SetSCB(1, scb.Id);
    Def().SetFS(1, fs.Id);
    Def().SetSS(1, ss.Id);
    platform::ScriptedRandom draws({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    platform::RandomSourceScope scope(draws);
    // The mean is taken over the four filled positions, not over eight. The argument follows the
    // slot: 1 for both corners, 2 for the free safety and 3 for the strong safety.
    const double dMean =
        (pcb.GetDBBlitzing(1) + scb.GetDBBlitzing(1) + fs.GetDBBlitzing(2) + ss.GetDBBlitzing(3)) / 4;
    EXPECT_EQ(Def().GetBlitzScore(kTeamId), platform::RoundHalfEven(dMean));
    // The linebackers and the nickel back (1, 2, 3, 8) rank fifth to eighth.
    EXPECT_EQ(Team().GetBlitzPos(1) + Team().GetBlitzPos(2) + Team().GetBlitzPos(3) + Team().GetBlitzPos(8),
              9 + 8 + 3 + 3);
    // The sum above leaves open who of the four gets which share, so each is also held to the most
    // that a low rank may receive.
    for (std::int16_t i : {1, 2, 3, 8})
        EXPECT_LE(Team().GetBlitzPos(i), 10);
}

// A positive score means that man coverage is better, a negative one zone. At totals near 300 a
// lead of 6 scores 2, leads of 5 and 2 score 1, and a lead of 1 still counts as even.
TEST_F(DepthChartRecords, CoverScoreComparesManAndZone) {
    struct Case {
        double dMan, dZone;
        std::int16_t iScore;
    };
    for (const Case& c : {Case{300, 294, 2}, Case{300, 298, 1}, Case{300, 299, 0}, Case{300, 295, 1},
                          Case{294, 300, -2}, Case{298, 300, -1}, Case{300, 300, 0}})
        EXPECT_EQ(clsDefDepth::CoverScoreOf(c.dMan, c.dZone), c.iScore) << c.dMan << " / " << c.dZone;

    // The nickel back is not counted; a free safety is rated as one.
    clsPlayer& n = Add('N', CB);
    n.PlayerSkills().Coverage = 100;
    Def().SetDBDepth(1, n.Id);
    // Full coverage skill at the nickel back leaves the score at 0, the value for a defence
    // without counted backs.
    EXPECT_EQ(Def().GetCoverScore(), 0);
    clsPlayer& fs = Add('F', FS);
    Def().SetFS(1, fs.Id);
    EXPECT_EQ(Def().GetCoverScore(), clsDefDepth::CoverScoreOf(fs.GetDBCoverMan(2), fs.GetDBCoverZone(2)));
}
