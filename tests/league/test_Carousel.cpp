// The coordinators' market: opt-outs and asking salaries, the computer's bids,
// the coaches' answers and the last week's fill, on the hand-made league of
// CarouselFixture.h.
#include "league/CarouselFixture.h"

#include <optional>

namespace {

class CarouselMarket : public carousel_test::CarouselFixture {
protected:
    void Reset() {
        TearDown();
        SetUp();
    }
    // Only team t's staff is run by the computer this week.
    static void OnlyBidder(int t) {
        for (int i = 1; i <= kTeams; ++i)
            modGlobals::g_oOptions->SetHumanStaffAI(i == t ? 0 : 1, static_cast<std::int16_t>(i));
    }
    static double Bid(int t, std::int32_t lCoach) {
        const auto p = Team(t).Item(std::to_string(lCoach));
        return p ? p->dPoints : 0;
    }
};

// ---------------------------------------------------------------- opt-outs

TEST_F(CarouselMarket, OptOutsByRatioScoreBandAndPrestige) {
    struct Case {
        const char* sName;
        std::int16_t iJob;
        double dScore;
        std::int32_t lSalary;
        double dPrestige;
        std::vector<double> script; // the roll, the divisor 24 to 29, any limit draw
        bool bOut;
        std::int32_t lRequest;
    };
    const Case cases[] = {
        {"middle band at prestige 50: bar 55, roll 56", 1, 150, 1000000, 50, {carousel_test::Draw(56), carousel_test::Draw(24, 24, 29)}, true, 625000},
        {"the same, roll 55", 1, 150, 1000000, 50, {carousel_test::Draw(55)}, false, 0},
        {"prestige 75 keeps even a great coach", 1, 170, 1000000, 75, {}, false, 0},
        {"ratio 30 looks around anywhere: bar 20", 1, 150, 500000, 80, {carousel_test::Draw(21), carousel_test::Draw(29, 24, 29)}, true, 525000},
        {"below the low band never", 1, 100, 1000000, 30, {}, false, 0},
        {"special teams band at 40: bar 70", 3, 44, 500000, 30, {carousel_test::Draw(71), carousel_test::Draw(24, 24, 29)}, true, 175000},
        {"special teams, roll 70", 3, 44, 500000, 30, {carousel_test::Draw(70)}, false, 0},
        {"750,000 is held to the top range", 1, 180, 1000000, 30, {carousel_test::Draw(31), carousel_test::Draw(24, 24, 29), carousel_test::kHighest}, true, 700000},
        {"and its bottom", 1, 180, 1000000, 30, {carousel_test::Draw(31), carousel_test::Draw(24, 24, 29), carousel_test::kLowest}, true, 650000},
        {"a special-teams ask below 100,000 is raised", 3, 20, 50000, 30, {carousel_test::Draw(71), carousel_test::Draw(29, 24, 29), carousel_test::kLowest}, true, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Reset();
        clsCoach& coach = Coach(200 + c.iJob);
        Score(coach, c.dScore, c.lSalary);
        Team(2).dPrestige = c.dPrestige;
        draws.Script(c.script);
        modOffseason::CoordinatorsOptOut();
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(coach.Team, c.bOut ? 0 : 2);
        const std::int32_t lSlot = c.iJob == 1 ? Team(2).OffCoord : Team(2).STCoach;
        EXPECT_EQ(lSlot, c.bOut ? 0 : coach.Id);
        EXPECT_EQ(coach.SalaryReq, c.lRequest);
        EXPECT_EQ(coach.Salary, c.lSalary); // the last contract stays his measure
        EXPECT_TRUE(Inbox().empty());
    }
}

TEST_F(CarouselMarket, AHumanTeamHearsOfItsOptOutAndFreeCoachesAreRepriced) {
    Team(1).dPrestige = 50;
    Score(Coach(102), 150, 1000000);
    Free(2000, 2, 150, 1000000, 0);
    draws.Script({carousel_test::Draw(56), carousel_test::Draw(24, 24, 29), carousel_test::Draw(29, 24, 29)});
    modOffseason::CoordinatorsOptOut();
    EXPECT_EQ(Team(1).DefCoord, 0);
    EXPECT_EQ(Coach(102).SalaryReq, 625000);
    EXPECT_EQ(Coach(2000).SalaryReq, 525000);
    const auto inbox = Inbox();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0].sFrom, "Def Coordinator Bob Coach");
    EXPECT_EQ(inbox[0].sSubject, "Opting out of my contract");
    EXPECT_EQ(inbox[0].sMessage,
              "I have decided to opt out of my rolling contract for next season and check out some offers from "
              "other teams. The reason for this is that I really don't feel I am being paid what I deserve and this "
              "allows me a chance to change that. Feel free to make me an offer, but understand I am looking for "
              "more than what I made last season.");
    EXPECT_EQ(inbox[0].iTeam, 1);
    EXPECT_EQ(inbox[0].iCategory, 1);
    EXPECT_EQ(inbox[0].iImportance, 1);
    EXPECT_EQ(inbox[0].sStage, "OS");
}

// ---------------------------------------------------------------- bids

TEST_F(CarouselMarket, BidsByPrestigeBandWithStepAndCap) {
    struct Case {
        const char* sName;
        double dPrestige;
        std::int16_t iJob;
        double dScore;
        std::int32_t lRequest;
        bool bFits;
        std::vector<double> script; // the roll where reached, then the amount
        std::int32_t lBid;          // 0: none
    };
    // The team's own coordinators rate 18 (90 for 500,000); the free coach is
    // paid 400,000 last year, so a score of 150 rates 37.5.
    const Case cases[] = {
        {"above 68", 69, 1, 151, 400000, false, {carousel_test::Draw(41), carousel_test::kHighest}, 500000},
        {"above 68 needs a score above 150", 69, 1, 150, 400000, false, {}, 0},
        {"68 is the band above 55: step 50,000, cap 625,000", 68, 1, 150, 600000, false, {carousel_test::Draw(41), carousel_test::kHighest}, 625000},
        {"that band asks at most 600,000", 68, 1, 150, 625000, false, {}, 0},
        {"55 is the band above 40", 55, 2, 111, 500000, false, {carousel_test::Draw(41), carousel_test::kLowest}, 500000},
        {"which needs a score above 110", 55, 2, 110, 500000, false, {}, 0},
        {"40 and below: 450,000 is always offered 450,000", 40, 1, 100, 450000, false, {carousel_test::Draw(41), carousel_test::kHighest}, 450000},
        {"a roll of 40 is not enough", 40, 1, 100, 400000, false, {carousel_test::Draw(40)}, 0},
        {"a scheme fit needs no roll: 400,000 step 25,000 gives 425,000", 40, 1, 100, 400000, true, {0.5}, 425000},
        {"special teams above 55", 60, 3, 48, 200000, false, {carousel_test::Draw(31), carousel_test::kHighest}, 275000},
        {"special teams of a middle team ask below 225,000", 50, 3, 48, 225000, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Reset();
        OnlyBidder(2);
        Team(2).dPrestige = c.dPrestige;
        clsCoach& coach = Free(2000, c.iJob, c.dScore, c.iJob == 3 ? 100000 : 400000, c.lRequest);
        if (c.bFits)
            coach.PrefOffense = Team(2).iOffense;
        draws.Script(c.script);
        modOffseason::MakeCoachBids(0);
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(Bid(2, 2000), c.lBid);
        EXPECT_EQ(coach.iBids, c.lBid ? 1 : 0);
        EXPECT_EQ(coach.iTopTeam, c.lBid ? 2 : 0);
        if (c.lBid) {
            EXPECT_EQ(Team(2).Item(std::string("2000"))->iOffer, c.iJob);
        }
    }
}

TEST_F(CarouselMarket, TheRatioMustBeatTheJobsBar) {
    // Team 2 at prestige 30 bids without a score bar.
    OnlyBidder(2);
    Team(2).dPrestige = 30;
    // 90 for 500,000 rates 18, like the team's offensive coordinator.
    clsCoach& same = Free(2000, 1, 90, 500000, 300000);
    same.PrefOffense = 1;
    modOffseason::MakeCoachBids(0);
    EXPECT_EQ(Bid(2, 2000), 0);
    // A vacant post takes any positive ratio.
    Team(2).OffCoord = 0;
    modOffseason::MakeCoachBids(0);
    EXPECT_EQ(Bid(2, 2000), 300000);
    // A coordinator the team signed this offseason closes his job.
    Reset();
    OnlyBidder(2);
    Team(2).dPrestige = 30;
    Free(2000, 1, 150, 100000, 300000).PrefOffense = 1;
    Coach(201).iBids = -1;
    modOffseason::MakeCoachBids(0);
    EXPECT_EQ(Bid(2, 2000), 0);
    // A head coach without a team is on the list but never bid for.
    Free(2001, 4, 0, 100000, 300000);
    Coach(201).iBids = 0;
    modOffseason::MakeCoachBids(0);
    EXPECT_EQ(Bid(2, 2000), 300000);
    EXPECT_EQ(Bid(2, 2001), 0);
}

TEST_F(CarouselMarket, BidLimitsByWeekAndTheCount) {
    struct Case {
        std::int16_t iWeek;
        std::int16_t iBidsBefore;
        int iBids;
    };
    // Every team's offensive post is open and the coach fits everyone's scheme.
    for (const Case& c : {Case{1, 0, 4}, Case{2, 0, 3}, Case{3, 0, 2}, Case{4, 0, 2}, Case{2, 3, 0}}) {
        SCOPED_TRACE(c.iWeek);
        Reset();
        modGlobals::g_oConfig->iWeek = c.iWeek;
        for (int t = 1; t <= kTeams; ++t)
            Team(t).OffCoord = 0;
        clsCoach& coach = Free(2000, 1, 151, 100000, 300000);
        coach.PrefOffense = 1;
        coach.iBids = c.iBidsBefore;
        modOffseason::MakeCoachBids(0);
        // The teams of highest prestige bid first: 1, 2, 3, 4.
        for (int t = 1; t <= kTeams; ++t)
            EXPECT_EQ(Bid(t, 2000) > 0, t <= c.iBids) << "team " << t;
        EXPECT_EQ(coach.iBids, c.iBids);
        // Prestige weighs 1,000 a point, so team 1 leads the count.
        EXPECT_EQ(coach.iTopTeam, c.iBids ? 1 : 0);
    }
}

TEST_F(CarouselMarket, TheFinalCallBidsOnlyForVacanciesOnEasierTerms) {
    modGlobals::g_oConfig->iWeek = 4;
    for (int t = 1; t <= kTeams; ++t)
        modGlobals::g_oOptions->SetHumanStaffAI(1, static_cast<std::int16_t>(t)); // every team takes part anyway
    Team(3).DefCoord = 0;
    Offer(5, 102, 400000); // a pending offer is dropped
    Free(2000, 2, 121, 1000000, 450000); // above the final bar of 120 at prestige 85; no roll, no fit
    Free(2001, 1, 200, 100000, 300000);  // every offensive post is filled
    draws.Script({carousel_test::kLowest});
    modOffseason::MakeCoachBids(1);
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(Team(5).Count(), 0);
    EXPECT_EQ(Bid(3, 2000), 450000);
    EXPECT_EQ(Bid(3, 2001), 0);
    for (int t = 1; t <= kTeams; ++t)
        EXPECT_EQ(Team(t).Count(), t == 3 ? 1 : 0);
}

// ---------------------------------------------------------------- answers

TEST_F(CarouselMarket, CoachesSignByNumberOfOffersAndWeek) {
    struct Case {
        const char* sName;
        std::int16_t iWeek;
        int iOffers;
        std::optional<int> roll;
        bool bSigns;
    };
    const Case cases[] = {
        {"four offers sign in week 2", 2, 4, {}, true},
        {"three offers, roll 31", 2, 3, 31, true},
        {"three offers, roll 30", 2, 3, 30, false},
        {"two offers, roll 66", 2, 2, 66, true},
        {"two offers, roll 65", 2, 2, 65, false},
        {"two offers in week 3, whatever the roll", 3, 2, 1, true},
        {"one offer in week 3", 3, 1, {}, false},
        {"one offer in week 4", 4, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Reset();
        modGlobals::g_oConfig->iWeek = c.iWeek;
        Free(2000, 1, 150, 500000, 400000);
        for (int t = 2; t < 2 + c.iOffers; ++t) {
            Team(t).OffCoord = 0;
            Offer(t, 2000, 400000);
        }
        std::vector<double> script(static_cast<std::size_t>(c.iOffers), carousel_test::kLowest);
        if (c.roll)
            script.push_back(carousel_test::Draw(*c.roll));
        draws.Script(script);
        modOffseason::ResolveCoachOffers(0);
        EXPECT_EQ(draws.Remaining(), 0u);
        // Team 2 has the highest prestige of the bidders.
        EXPECT_EQ(Coach(2000).Team, c.bSigns ? 2 : 0);
        EXPECT_EQ(Team(2).OffCoord, c.bSigns ? 2000 : 0);
        EXPECT_EQ(Coach(2000).iBids, c.bSigns ? -1 : c.iOffers);
        EXPECT_EQ(Coach(2000).iTopTeam, c.bSigns ? 0 : 2);
        EXPECT_EQ(modOffseason::CountCoachOffers(2000), c.bSigns ? 0 : c.iOffers);
    }
}

TEST_F(CarouselMarket, NoCoachTakesMuchLessThanHeAsked) {
    modGlobals::g_oConfig->iWeek = 4;
    Free(2000, 1, 150, 500000, 500000);
    Offer(3, 2000, 400000);
    modOffseason::ResolveCoachOffers(0);
    EXPECT_EQ(Coach(2000).Team, 0);
    EXPECT_EQ(Coach(2000).iBids, 1);
    EXPECT_EQ(Coach(2000).iTopTeam, 3);

    Team(3).Delete(std::string("2000"));
    Offer(3, 2000, 425000);
    modOffseason::ResolveCoachOffers(0);
    EXPECT_EQ(Coach(2000).Team, 3);
    EXPECT_EQ(Coach(2000).Salary, 425000); // the offer, not the request
    EXPECT_EQ(Team(3).OffCoord, 2000);
    // The coordinator he replaces keeps his team until the stale release.
    EXPECT_EQ(Coach(301).Team, 3);
}

TEST_F(CarouselMarket, TheBestOfferWeighsPrestigeAndTheUserHearsTheAnswer) {
    modGlobals::g_oConfig->iWeek = 4;
    Free(2000, 1, 150, 500000, 400000);
    Free(2001, 2, 150, 500000, 400000);
    // Team 1 (prestige 95) against team 3 (85): 10,000 of prestige outweigh 9,000 more money.
    Offer(1, 2000, 425000);
    Offer(3, 2000, 434000);
    // For the second coach the user's offer loses by more than prestige can make up.
    Offer(1, 2001, 400000);
    Offer(2, 2001, 450000);
    modGlobals::g_oConfig->SetTeamHuman(1, 3);
    modOffseason::ResolveCoachOffers(0);
    EXPECT_EQ(Coach(2000).Team, 1);
    EXPECT_EQ(Coach(2001).Team, 2);
    const auto inbox = Inbox();
    ASSERT_EQ(inbox.size(), 3u);
    EXPECT_EQ(inbox[0].sFrom, "OC Bob Coach");
    EXPECT_EQ(inbox[0].sSubject, "Accepted your offer");
    EXPECT_EQ(inbox[0].sMessage, "I accept your offer of $425,000 to become Team1's new  offensive coordinator.");
    EXPECT_EQ(inbox[0].iTeam, 1);
    EXPECT_EQ(inbox[0].iCategory, 3);
    EXPECT_EQ(inbox[1].sSubject, "Rejected your offer");
    EXPECT_EQ(inbox[1].iTeam, 3);
    EXPECT_EQ(inbox[1].sMessage,
              "I decided to accept Team1's offer to become their new  offensive coordinator. Thanks again for your "
              "interest.");
    EXPECT_EQ(inbox[2].sFrom, "DC Bob Coach");
    EXPECT_EQ(inbox[2].sSubject, "Rejected your offer");
    EXPECT_EQ(inbox[2].iTeam, 1);
    EXPECT_EQ(inbox[2].sMessage,
              "I decided to accept Team2's offer to become their new  defensive coordinator. Thanks again for your "
              "interest.");
}

TEST_F(CarouselMarket, TheFinalFillAndNewCoachesLeaveEveryPostFilled) {
    modGlobals::g_oConfig->iWeek = 4;
    // The user's team lacks a defensive coordinator and a special-teams coach.
    Team(1).DefCoord = 0;
    Team(1).STCoach = 0;
    Team(1).iDefense = 2;
    // Team 4 lacks an offensive coordinator; team 5's head coach is gone and
    // team 6's head coach thinks he works elsewhere.
    Team(4).OffCoord = 0;
    modGlobals::g_oCoaches->Delete(std::string("504"));
    Coach(604).Team = 9;
    Free(2000, 2, 150, 500000, 400000).PrefDefense = 1;   // not the user's front: passed over by him
    Free(2001, 3, 48, 500000, 150000);                    // never hired for a human team this way
    Free(2002, 2, 140, 500000, 400000).PrefDefense = 2;   // the user's front
    Free(2003, 1, 140, 500000, 450000);
    modOffseason::ResolveCoachOffers(1);
    EXPECT_EQ(Team(1).DefCoord, 2002);
    EXPECT_EQ(Coach(2002).Salary, 400000); // the request
    EXPECT_EQ(Coach(2002).iBids, -1);
    EXPECT_EQ(Team(4).OffCoord, 2003);
    EXPECT_EQ(Coach(2000).Team, 0);
    EXPECT_EQ(Coach(2001).Team, 0);
    const std::int32_t lNewST = Team(1).STCoach;
    ASSERT_GT(lNewST, 0);
    EXPECT_EQ(Coach(lNewST).iJob, 3);
    EXPECT_EQ(Coach(lNewST).Team, 1);
    ASSERT_GT(Team(5).HeadCoach, 0);
    EXPECT_EQ(Coach(Team(5).HeadCoach).Team, 5);
    EXPECT_EQ(Coach(604).Team, 6);
    const auto inbox = Inbox();
    ASSERT_EQ(inbox.size(), 2u); // the human team's only; no mail of a new head coach
    EXPECT_EQ(inbox[0].sSubject, "Accepted the offer from your AD");
    EXPECT_EQ(inbox[0].sMessage,
              "I accept the offer of $400,000 from your AD to become Team1's new  defensive coordinator.");
    EXPECT_EQ(inbox[1].sFrom, "ST Bob Coach");
    EXPECT_EQ(inbox[1].sSubject, "New ST coach");
    EXPECT_EQ(inbox[1].sMessage, "I accept the offer from your AD to become Team1's new special teams coach.");
}

TEST_F(CarouselMarket, TheOfferRecordServesTheHiringScreen) {
    Free(2000, 1, 150, 500000, 400000);
    EXPECT_TRUE(modOffseason::OfferCoach(1, 2000, 410000, 1));
    EXPECT_FALSE(modOffseason::OfferCoach(1, 2000, 500000, 1)); // one offer a team
    EXPECT_TRUE(modOffseason::OfferCoach(2, 2000, 400000, 1));
    EXPECT_EQ(Coach(2000).iBids, 2);
    EXPECT_EQ(modOffseason::CountCoachOffers(2000), 2);
    EXPECT_EQ(Bid(1, 2000), 410000);
    EXPECT_TRUE(modOffseason::WithdrawCoachOffer(1, 2000));
    EXPECT_FALSE(modOffseason::WithdrawCoachOffer(1, 2000));
    EXPECT_EQ(Coach(2000).iBids, 1);
    EXPECT_EQ(modOffseason::CountCoachOffers(2000), 1);
}

} // namespace
