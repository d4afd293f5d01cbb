/*
 * Settles where transfer candidates go and checks what follows: team and status, rosters, depth
 * charts, all-time tables, recruiting budgets and mails. A test lists candidates, gives teams
 * offers with chosen points and calls DecideTransfers with 0 for a weekly call or 1 for the final
 * one. A random term is applied to the points, so scripted draws make the winner predictable. A
 * candidate left undecided by a weekly call stays listed for the next one.
 */
#include "TransferFixture.h"

#include "league/modRosterAI.h"
#include "league/modOffseason.h"

using namespace transfer_test;

namespace {

class TransferDecision : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        // The week number is part of the weekly summary's subject, which Summary looks up as week
        // 5; the final summary has no number.
        modGlobals::g_oConfig->iWeek = 5;
        for (const auto& t : *modGlobals::g_oTeams) {
            // A winner pays twice this amount, 2000, which the budget of 10000 covers with room
            // for the 500 of a bid.
            t->RecBudget = 10000;
            t->RecPerOffer = 1000;
        }
    }
    static std::string Summary(bool bFinal = false) {
        return Mail(bFinal ? "Final Transfer Summary" : "Week 5 Transfer Summary", 0);
    }
    static long long AllTime(std::int16_t iTeam, const clsPlayer& p, const std::string& sColumn) {
        // The column name is joined into the statement because SQL parameters can stand only for
        // values; the player id is bound. Count returns the selected column's value here, not a
        // number of rows.
        return Count("SELECT " + sColumn + " FROM " + modOffseason::TeamPlayersTable(iTeam) + " WHERE PlayerId = ?",
                     {static_cast<long long>(p.Id)});
    }
    static long long AllTimeRows(std::int16_t iTeam, const clsPlayer& p) {
        // Counting rows tells a missing entry from one whose column holds zero.
        return Count("SELECT COUNT(*) FROM " + modOffseason::TeamPlayersTable(iTeam) + " WHERE PlayerId = ?",
                     {static_cast<long long>(p.Id)});
    }
};

} // namespace

// Every offer's random term is the middle draw, 20, unless a test says otherwise.

TEST_F(TransferDecision, HisOwnSchoolOnTopKeepsHimAndItsOffer) {
    const clsPlayer& p = List(9, 1, 70, kStateC);
    // The draw adds 20 to both bids, 120 against 220, so the order of the points stands.
    GiveOffer(2, p, 100);
    GiveOffer(9, p, 200);
    transfer_test::Script draws({});
    ModPlayerTransfer::DecideTransfers(0);
    EXPECT_EQ(p.iTransfer, 0);
    EXPECT_EQ(p.Team, 9);
    EXPECT_EQ(modGlobals::g_oTransfers->Count(), 0);
    // Team 2's losing offer is removed, while the school that kept him still holds its own.
    EXPECT_EQ(Offerers(p), (std::vector<std::int16_t>{9}));
    EXPECT_EQ(Summary(), "QB " + p.GetFullName() + " has decided to stay with " + Team(9).GetTeamName() +
                             " and not transfer.\r\n");
    EXPECT_EQ(Team(9).RecBudget, 10000);
    EXPECT_EQ(Team(2).RecBudget, 10000);
}

TEST_F(TransferDecision, WithoutOffersHeWaitsUntilTheFinalCallKeepsHimHome) {
    const clsPlayer& p = List(9, 1, 70, kStateC);
    ModPlayerTransfer::DecideTransfers(0);
    EXPECT_EQ(p.iTransfer, 1);
    EXPECT_EQ(modGlobals::g_oTransfers->Count(), 1);
    EXPECT_EQ(Summary(), "") << "an empty week still sends its summary";
    // The empty text alone does not show that a mail went out; the count does.
    EXPECT_EQ(Mails("Week 5 Transfer Summary", 0), 1);

    // In the final call a candidate without a bid no longer waits: he leaves the list with status
    // 0, just as if his own school had won him.
    ModPlayerTransfer::DecideTransfers(1);
    EXPECT_EQ(p.iTransfer, 0);
    EXPECT_EQ(modGlobals::g_oTransfers->Count(), 0);
    EXPECT_NE(Summary(true).find("has decided to stay with"), std::string::npos);
}

TEST_F(TransferDecision, TwoMovesAPositionPerWeekTheFinalCallMovesTheRest) {
    // Three quarterbacks with one bid each, from three different teams, so the rule of one arrival
    // a position cannot hold the third back; only the limit of two moves a position does.
    const clsPlayer& a = List(9, 1, 80, kStateC);
    const clsPlayer& b = List(10, 1, 75, kStateC);
    const clsPlayer& c = List(11, 1, 70, kStateC);
    GiveOffer(2, a, 100);
    GiveOffer(3, b, 100);
    GiveOffer(4, c, 100);
    transfer_test::Script draws({});
    ModPlayerTransfer::DecideTransfers(0);
    EXPECT_EQ(a.Team, 2);
    EXPECT_EQ(b.Team, 3);
    EXPECT_EQ(c.Team, 11) << "the third quarterback waits";
    EXPECT_EQ(c.iTransfer, 1);
    // His offer has to survive the weekly call, since the final call moves him to team 4 on the
    // strength of it.
    EXPECT_TRUE(Offer(4, c));
    ModPlayerTransfer::DecideTransfers(1);
    EXPECT_EQ(c.Team, 4);
}

TEST_F(TransferDecision, OneArrivalAPositionAndAfterAnArrivalTheDrawCountsAgainst) {
    const clsPlayer& first = List(9, 1, 80, kStateC);
    const clsPlayer& second = List(10, 1, 70, kStateC);
    const clsPlayer& back = List(11, 2, 60, kStateC);
    // Team 2 has the higher bid for both quarterbacks. Once the first has arrived, its 300 for the
    // second is left out, and team 3's 290 wins.
    GiveOffer(2, first, 300);
    GiveOffer(3, first, 100);
    GiveOffer(2, second, 300);
    GiveOffer(3, second, 290);
    // An arrival at quarterback does not bar team 2 at running back, but it turns the draw into a
    // deduction: 180 against 215. With the 20 added as usual, 220 would win.
    GiveOffer(2, back, 200); // 200 - 20 after its arrival
    GiveOffer(4, back, 195); // 195 + 20
    transfer_test::Script draws({});
    ModPlayerTransfer::DecideTransfers(0);
    EXPECT_EQ(first.Team, 2);
    EXPECT_EQ(second.Team, 3) << "team 2 already has its quarterback";
    EXPECT_EQ(back.Team, 4);
    EXPECT_TRUE(Offer(2, second)) << "an offer left out of the call stays until the lists are emptied";
}

TEST_F(TransferDecision, AMoveChangesRostersChartsStatusAndBothAllTimeRosters) {
    clsPlayer& p = List(9, 1, 80, kStateC);
    // Both start away from the 4 and 0 expected after the move, so that the reset shows.
    p.Morale = 1;
    p.MoraleComment = 3;
    // Taking him out of the charts and then placing him in one known slot makes the starting state
    // independent of how the charts were filled.
    modRosterAI::RemoveFromDepthCharts(p.Id, 9);
    Team(9).OffDepth()->SetSlotEntry(static_cast<clsOffDepth::eSlot>(0), 1, p.Id);
    ASSERT_TRUE(InCharts(9, p.Id));
    GiveOffer(2, p, 100);
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;
    // The old school's row is there before the move, which has to fill in its FinishYear; the new
    // school gets a row of its own that starts in the same year.
    ASSERT_EQ(AllTimeRows(9, p), 1);
    transfer_test::Script draws({});
    ModPlayerTransfer::DecideTransfers(0);

    EXPECT_FALSE(OnRoster(9, p.Id));
    EXPECT_TRUE(OnRoster(2, p.Id));
    EXPECT_FALSE(InCharts(9, p.Id)) << "no team fields another school's player";
    EXPECT_EQ(p.iTransfer, 2);
    EXPECT_EQ(p.Active, 2);
    EXPECT_EQ(p.Morale, 4);
    EXPECT_EQ(p.MoraleComment, 0);
    EXPECT_EQ(AllTime(9, p, "FinishYear"), iYear);
    EXPECT_EQ(AllTimeRows(2, p), 1);
    EXPECT_EQ(AllTime(2, p, "StartYear"), iYear);
    EXPECT_EQ(AllTime(2, p, "Pos"), 1);
    // The table holds the player's last name as the same number he carries, not as text.
    EXPECT_EQ(AllTime(2, p, "LastName"), p.lLastName);
    EXPECT_EQ(Summary(), "QB " + p.GetFullName() + " has decided to transfer to " + Team(2).GetTeamName() +
                             " from " + Team(9).GetTeamName() + ".\r\n");
    // The accepted offer is used up by the move, unlike an offer that keeps a player at his own
    // school.
    EXPECT_FALSE(Offer(2, p));
}

TEST_F(TransferDecision, MoneyByWinnerAndLoser) {
    struct Case {
        const char* sWhat;
        std::int16_t iWinner, iLoser;
        // The winner pays twice its per-offer amount. The 500 falls only on the user's team, win
        // or lose: it pays 2,500 for winning and 500 for losing, where a computer team pays 2,000
        // or nothing.
        std::int32_t lWinnerPays, lLoserPays;
    };
    // Team 1 is the user's.
    for (const Case c : {Case{"human winner", 1, 2, 2000 + 500, 0}, Case{"computer winner, human loser", 2, 1, 2000, 500},
                         Case{"both computer", 2, 3, 2000, 0}}) {
        SCOPED_TRACE(c.sWhat);
        modGlobals::g_oTransfers->Clear();
        // The last case's costs are still booked, so the budgets are refilled to make each
        // difference exact.
        for (const auto& t : *modGlobals::g_oTeams) t->RecBudget = 10000;
        const clsPlayer& p = List(9, 1, 80, kStateC, c.iWinner == 1 ? 0 : 1);
        GiveOffer(c.iWinner, p, 300);
        GiveOffer(c.iLoser, p, 100);
        transfer_test::Script draws({});
        ModPlayerTransfer::DecideTransfers(0);
        EXPECT_EQ(p.Team, c.iWinner);
        EXPECT_EQ(Team(c.iWinner).RecBudget, 10000 - c.lWinnerPays);
        EXPECT_EQ(Team(c.iLoser).RecBudget, 10000 - c.lLoserPays);
        EXPECT_EQ(Team(9).RecBudget, 10000) << "the old school pays nothing";
    }
}

TEST_F(TransferDecision, TheAthleticDirectorsMailsLetterForLetter) {
    Team(1).RecPerOffer = 1250;
    Team(1).RecBudget = 3800; // 3,800 - 2,500 - 500 = 800
    const clsPlayer& won = List(9, 1, 80, kStateC);
    GiveOffer(1, won, 300);
    Team(3).RecBudget = 10000;
    // The quarterback has to be settled before this running back: the first mail quotes 800, and
    // the lost bid then brings the budget to 800 - 500 = 300 for the second.
    const clsPlayer& lost = List(10, 2, 70, kStateC);
    GiveOffer(3, lost, 300);
    GiveOffer(1, lost, 100);
    // Team 1's own receiver leaves for team 4, which brings the third kind of mail. It costs team
    // 1 nothing, so the budget stays at 300.
    const clsPlayer& left = List(1, 4, 60, kStateA);
    GiveOffer(4, left, 300);
    transfer_test::Script draws({});
    ModPlayerTransfer::DecideTransfers(0);

    const std::string sWinner = Team(1).GetTeamName();
    // The budget in the text is the one after both deductions, so the money has to be booked
    // before the mail is composed.
    EXPECT_EQ(Mail(won.GetFullName() + " agrees to transfer here", 1),
              "Great News, QB " + won.GetFullName() + " has decided to transfer to " + sWinner +
                  "! This will take a lot of pressure off our recruiting season and gets us a more proven guy to "
                  "boot. The cost on our recruiting budget was the initial $500 plus an extra $2,500. So, our weekly "
                  "budget now sits at $800. Still, that is a small price to pay for a player with the upside of " +
                  won.GetLastName() + ".");
    // 800 less the 500 of the lost bid leaves 300; a budget of 50 would read 050.
    EXPECT_EQ(Mail(lost.GetFullName() + " transfers elsewhere", 1),
              "Unfortunately, RB " + lost.GetFullName() + " has decided to transfer to " + Team(3).GetTeamName() +
                  ". It would have been great if we could have landed him, but the opportunity with the " +
                  Team(3).GetNickname() +
                  " was too much for him to pass up. We did lose the $500 from our weekly recruiting budget, putting "
                  "us now at $300. Yet, I think we had to take a shot at landing a player with the upside of " +
                  lost.GetLastName() + ". Better luck next time.");
    // The school he leaves gets a different subject from a lost bid, "goes elsewhere" instead of
    // "transfers elsewhere", and the text closes with his first name, not his last.
    EXPECT_EQ(Mail(left.GetFullName() + " goes elsewhere", 1),
              "Unfortunately, WR " + left.GetFullName() + " has decided to leave our school and head to " +
                  Team(4).GetTeamName() +
                  ". This will make our upcoming recruiting season even more crucial. Therefore, I will try and get "
                  "you a little extra money for recruiting since we now have another open scholarship. Still, we "
                  "need to be careful when setting playing time to make sure our top kids stay happy. We can't "
                  "afford to keep losing players of " +
                  left.GetFirstName() + "'s ability.");
    EXPECT_EQ(Team(1).RecBudget, 300);
    EXPECT_EQ(Mails(won.GetFullName() + " agrees to transfer here", 0), 0) << "to the winner only";
}

TEST(TransferCandidateList, DeletingACandidateNoLongerListedChangesNothing) {
    clsPlayerTransferList oList;
    auto p = std::make_shared<clsPlayerTransfer>();
    p->Id = 7;
    oList.Add(p);
    // A string is matched against the candidate's Id, while a number is a position in the list.
    // Neither an unknown id nor a position past the end may throw or remove the one entry.
    EXPECT_NO_THROW(oList.Delete("8"));
    EXPECT_NO_THROW(oList.Delete(2));
    ASSERT_EQ(oList.Count(), 1);
    oList.Delete("7");
    EXPECT_EQ(oList.Count(), 0);
}
