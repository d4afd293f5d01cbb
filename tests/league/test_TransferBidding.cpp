/*
 * Runs a week of bidding for transfer candidates and checks which teams offer, how they rank in a
 * candidate's interest and what an offer scores. A test sets prestige, rosters and candidates
 * through the fixture, scripts the random draws, calls RunTransferBidding, then reads the outcome
 * from Offerers, Offer or GetInterest. Teams, candidates and options are reached through
 * modGlobals, so a test that loops over cases or bids twice has to undo the previous round itself.
 */
#include "TransferFixture.h"

#include "engine/modSimEngine.h"
#include "support/ReferenceTables.h"

using namespace transfer_test;

namespace {

class TransferBidding : public TransferFixture {
protected:
    // Only the given teams lie in every prestige band.
    static void OnlyInBand(std::initializer_list<std::int16_t> teams) {
        // 20 lies below the lowest band start, 35, and 50 lies inside all five bands from 49-68
        // down to 35-55, so the named teams qualify whatever the candidate's stars.
        for (const auto& t : *modGlobals::g_oTeams) t->dPrestige = 20;
        for (const std::int16_t t : teams) Team(t).dPrestige = 50;
    }
};

} // namespace

// Every position's minimum, held against data/transfer_needs.txt: the need
// at no player, at the minimum and one either side of it, and far above it.
TEST(TransferNeeds, EveryPositionsNeedByItsMinimum) {
    const testing_support::ReferenceTables ref("tests/league/data/transfer_needs.txt");
    const auto& rows = ref.Table("minimum");
    ASSERT_EQ(rows.size(), 17u);
    for (const auto& row : rows) {
        const auto iPos = static_cast<std::int16_t>(row.Int(1));
        const std::int32_t iMin = row.Int(2);
        EXPECT_EQ(ModPlayerTransfer::PositionMinimum(iPos), iMin) << row.Where(2);
        // With a minimum of 6 the expected needs are 6, 1, 0, 0.5 and 0.5: the need falls to zero
        // at the minimum and is a flat half above it.
        for (const std::int32_t iCount : {0, iMin - 1, iMin, iMin + 1, 40})
            EXPECT_EQ(ModPlayerTransfer::PositionNeed(iPos, static_cast<std::int16_t>(iCount)),
                      iCount <= iMin ? iMin - iCount : 0.5)
                << row.Where(2) << ", " << iCount << " players";
    }
}

TEST_F(TransferBidding, AnEmptyListDrawsNothingAndOffersNothing) {
    transfer_test::Script draws({});
    ModPlayerTransfer::RunTransferBidding(1);
    EXPECT_EQ(draws.Used(), 0u);
    // A team's own collection holds its offers, so a count of 0 means that it made no bid.
    for (const auto& t : *modGlobals::g_oTeams) EXPECT_EQ(t->Count(), 0);
}

TEST_F(TransferBidding, StarsChooseThePrestigeBandBothEndsIncluded) {
    struct Case {
        double dFuture, dLow, dHigh;
    };
    // A case is a future value with the lowest and highest prestige that may bid. For 85, teams at
    // 49 and 68 offer while 48.5 and 68.5 stay out; a strict comparison at either end would lose
    // team 2 or team 3.
    for (const Case c : {Case{85, 49, 68}, Case{77, 45, 65}, Case{72, 42, 62}, Case{67, 36, 58}, Case{62, 35, 55}}) {
        SCOPED_TRACE(c.dFuture);
        modGlobals::g_oTransfers->Clear();
        // Offers from the case before are still held by the teams, and a pending offer closes the
        // position, so they must go before the next candidate is listed.
        for (const auto& t : *modGlobals::g_oTeams) {
            while (t->Count() > 0) t->Delete(1);
            t->dPrestige = 20;
        }
        Team(2).dPrestige = c.dLow;
        Team(3).dPrestige = c.dHigh;
        Team(5).dPrestige = c.dLow - 0.5;
        Team(6).dPrestige = c.dHigh + 0.5;
        const clsPlayer& p = List(9, 1, c.dFuture, kStateC);
        transfer_test::Script draws({});
        ModPlayerTransfer::RunTransferBidding(1);
        EXPECT_EQ(Offerers(p), (std::vector<std::int16_t>{2, 3}));
        // Clearing the transfer list at the top of the loop does not touch the player's own
        // status, so it is put back by hand.
        const_cast<clsPlayer&>(p).iTransfer = 0;
    }
}

TEST_F(TransferBidding, NeedAtTheMinimumStillBidsAboveItOnlyOnceAndFiveOrMoreTwice) {
    OnlyInBand({2, 3, 4});
    Scholars(2, 4, 6, 50); // at the minimum of six receivers: need 0
    Scholars(3, 4, 7, 50); // above it: need 0.5
    // Two receivers in a row show the need being used up: teams 2, 3 and 4 start at 0, 0.5 and 6
    // and bid for the first, but only team 4, left with 5, goes on to the second.
    const clsPlayer& first = List(9, 4, 70, kStateC);
    const clsPlayer& second = List(9, 4, 69, kStateC, 1);
    transfer_test::Script draws({});
    ModPlayerTransfer::RunTransferBidding(1);
    EXPECT_EQ(Offerers(first), (std::vector<std::int16_t>{2, 3, 4}));
    EXPECT_EQ(Offerers(second), (std::vector<std::int16_t>{4})) << "team 4 needed six, so five is left";
}

TEST_F(TransferBidding, AnEqualBestCountsOnlyInTheHomeState) {
    OnlyInBand({2, 3, 9, 10});
    Scholars(10, 4, 1, 70); // same state, equal best
    Scholars(2, 4, 1, 70);  // elsewhere, equal best
    Scholars(3, 4, 1, 69);
    const clsPlayer& p = List(9, 4, 70, kStateC); // his own school: he is its best, equal to himself
    transfer_test::Script draws({});
    ModPlayerTransfer::RunTransferBidding(1);
    EXPECT_EQ(Offerers(p), (std::vector<std::int16_t>{3, 9, 10}));
}

TEST_F(TransferBidding, ThirtyChosenTenRankedSevenOffers) {
    // 35 more teams of the candidate's state, ranked after the league's twelve.
    for (std::int16_t iId = 13; iId <= 47; ++iId) {
        auto pTeam = std::make_shared<clsTeam>();
        pTeam->Id = iId;
        pTeam->dPrestige = 50;
        pTeam->SetState(modRecruitScouting::GetStateCode(kStateC));
        modGlobals::g_oTeams->Add(pTeam);
        modGlobals::g_oRankings->SetPresTalentRank(iId, iId);
    }
    const clsPlayer& p = List(9, 1, 70, kStateC);
    // Every chosen team draws once; give the later ones the higher draws.
    std::vector<double> v;
    // The modulo keeps the value within 25 to 45: index 20 draws 45 and index 21 starts again at
    // 25.
    for (int i = 0; i < 30; ++i) v.push_back(transfer_test::Draw(25, 45, 25 + i % 21));
    transfer_test::Script draws(v, 0);
    ModPlayerTransfer::RunTransferBidding(1);
    EXPECT_EQ(draws.Used(), 30u);
    // An interest of 0 counts as unranked, so this counts the teams that made the ten out of the
    // thirty that drew.
    int iRanked = 0;
    for (const auto& t : *modGlobals::g_oTeams) iRanked += Candidate(p).GetInterest(t->Id) > 0;
    EXPECT_EQ(iRanked, 10);
    const auto offerers = Offerers(p);
    ASSERT_EQ(offerers.size(), 7u);
    for (const std::int16_t t : offerers) EXPECT_LE(Candidate(p).GetInterest(t), 7) << t;
}

TEST_F(TransferBidding, FewerThanTenEligibleKeepEveryOtherRank) {
    OnlyInBand({2, 3});
    const clsPlayer& p = List(9, 1, 70, kStateC);
    Candidate(p).SetInterest(5, 4);
    Candidate(p).SetInterest(3, 9);
    // Teams 2 and 3 are alike in prestige and conference, so the draws order them: 25 for team 2,
    // 45 for team 3. In a first week old ranks add no points, and team 3's 9 is replaced by 1.
    transfer_test::Script draws({transfer_test::Draw(25, 45, 25), transfer_test::Draw(25, 45, 45)});
    ModPlayerTransfer::RunTransferBidding(1);
    EXPECT_EQ(Candidate(p).GetInterest(3), 1);
    EXPECT_EQ(Candidate(p).GetInterest(2), 2);
    EXPECT_EQ(Candidate(p).GetInterest(5), 4) << "out of this week's ten, his old rank stays";
}

TEST_F(TransferBidding, ACoachWhoRunsHisTransfersIsRankedButOffersOnlyInASeasonRun) {
    OnlyInBand({2, 3});
    modGlobals::g_oOptions->SetHumanTransferAI(1, 2);
    const clsPlayer& p = List(9, 1, 70, kStateC);
    {
        transfer_test::Script draws({});
        ModPlayerTransfer::RunTransferBidding(1);
    }
    EXPECT_EQ(Offerers(p), (std::vector<std::int16_t>{3}));
    EXPECT_GT(Candidate(p).GetInterest(2), 0);

    // Team 3's offer from the first run is taken back, so its place in the second result has to
    // come from a new bid.
    Team(3).Delete(std::to_string(p.Id));
    modSimEngine::g_iSimSeason = 1;
    transfer_test::Script draws({});
    ModPlayerTransfer::RunTransferBidding(1);
    // The flag is global, so it goes back to 0 before it can reach a later test.
    modSimEngine::g_iSimSeason = 0;
    EXPECT_EQ(Offerers(p), (std::vector<std::int16_t>{2, 3}));
}

TEST_F(TransferBidding, TheOfferScoreAndItsLaterWeekRankBonus) {
    // Best 0 gives 150, prestige 50 gives 32.5, the middle draw 35; the
    // candidate's school is of conference 12, teams 2 and 3 of conference 1.
    struct Case {
        const char* sWhat;
        std::int16_t iFirstWeek, iSchool, iTeam;
        double dExpected;
    };
    // The 70 in the sums is for a school outside the candidate's conference, the 55 for his home
    // state. The later-week bonus is 70 for old rank 1 and 7 for rank 10. Team 3 scores 287.5 in a
    // first week and 357.5 in a later one.
    for (const Case c : {Case{"first week, ranked 1 before", 1, 9, 3, 150 + 32.5 + 70 + 35},
                         Case{"later week, ranked 1 before", 0, 9, 3, 150 + 32.5 + 70 + 35 + 70},
                         Case{"later week, ranked 10 before", 0, 9, 2, 150 + 32.5 + 70 + 35 + 7},
                         Case{"own conference and state", 1, 9, 10, 150 + 32.5 + 55 + 35},
                         Case{"no team: every conference counts", 1, 0, 10, 150 + 32.5 + 55 + 70 + 35}}) {
        SCOPED_TRACE(c.sWhat);
        modGlobals::g_oTransfers->Clear();
        for (const auto& t : *modGlobals::g_oTeams)
            while (t->Count() > 0) t->Delete(1);
        OnlyInBand({2, 3, 10});
        clsPlayer& p = List(9, 1, 70, kStateC);
        p.iScholarship = 0;
        // With team 0 he belongs to no conference, so even team 10 earns the 70 it misses when he
        // comes from team 9.
        p.Team = c.iSchool;
        Candidate(p).SetInterest(3, 1);
        Candidate(p).SetInterest(2, 10);
        transfer_test::Script draws({});
        ModPlayerTransfer::RunTransferBidding(c.iFirstWeek);
        // Team and status are restored before the ASSERT, because a failing ASSERT leaves the test
        // at once.
        p.Team = 9;
        p.iTransfer = 0;
        ASSERT_TRUE(Offer(c.iTeam, p));
        EXPECT_DOUBLE_EQ(Offer(c.iTeam, p)->dPoints, c.dExpected);
        EXPECT_EQ(Offer(c.iTeam, p)->iOffer, 1);
    }
}

TEST_F(TransferBidding, APendingOfferOrAnArrivalClosesThePosition) {
    OnlyInBand({2, 3, 4});
    const clsPlayer& earlier = List(10, 1, 60, kStateC);
    GiveOffer(2, earlier, 100);
    At(3, 1, 0).iScholarship = 1;
    At(3, 1, 0).iTransfer = ModPlayerTransfer::Moved;
    // A future value of 10 keeps this arrival far below the candidate's 70, so it is his arrival,
    // not his ability, that shuts team 3 out.
    At(3, 1, 0).FutureOverall = 10;
    const clsPlayer& p = List(9, 1, 70, kStateC);
    transfer_test::Script draws({});
    ModPlayerTransfer::RunTransferBidding(0);
    EXPECT_EQ(Offerers(p), (std::vector<std::int16_t>{4}));
}
