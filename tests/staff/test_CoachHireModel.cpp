// The coordinator hiring screen's model on the small league, with free
// coaches made by hand: bands and offers, the list and its sorts, the staff
// panel, bids, their removal and firing, the budget and the scrolling.
#include "StaffData.h"

#include "common/modNavigation.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "staff/clsCoachHireModel.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using M = clsCoachHireModel;

// Each test runs on its own small league and its own scripted host. The user's team keeps its
// hired coordinators, while the free coaches come from Free, so a test knows exactly whom the list
// may show.
class CoachHire : public ::testing::Test {
protected:
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    // Ids start at 900000, above the league's own, and also pick the names in Free. 900000 gives
    // first name 900000 % 50 + 1 = 1 and last name 900000 % 97 + 1 = 35, the next coach 2 and 36,
    // so neighbours never share a name.
    std::int32_t lNextId = 900000;

    // A job of 0 matches no job filter. Only coaches with Team 0 are changed, because the hired
    // ones must keep their job for the staff panel and for the firing test, where one of them has
    // to turn up on the list.
    void SetUp() override {
        // The league's own free coaches leave every list; each test makes its own.
        for (const auto& p : *modGlobals::g_oCoaches)
            if (p->Team == 0)
                p->iJob = 0;
    }
    // Makes a coach of the job with no team set, which is what counts as free. The collection
    // holds the shared pointer, so the returned reference stays good after this function ends and
    // a test can go on changing the coach, as long as it does so before the screen loads or
    // reloads its list.
    clsCoach& Free(std::int16_t iJob, std::int32_t lSalaryReq, std::int16_t iAge = 40) {
        auto c = std::make_shared<clsCoach>();
        c->Id = lNextId++;
        c->iJob = iJob;
        c->SalaryReq = lSalaryReq;
        c->Salary = lSalaryReq;
        c->iBirthYear = static_cast<std::int16_t>(modGlobals::g_oConfig->iYear - iAge);
        c->lFirstName = c->Id % 50 + 1;
        c->lLastName = c->Id % 97 + 1;
        c->ScoutQB = c->ScoutRB = c->ScoutWR = c->ScoutOL = c->ScoutDL = c->ScoutLB = c->ScoutDB = c->ScoutST = 3;
        modGlobals::g_oCoaches->Add(c);
        return *c;
    }
    static clsTeam& User() { return *modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected); }
    static clsCoach& Coach(std::int32_t lId) { return *modGlobals::g_oCoaches->ItemById(lId); }
    // Reads the whole list in its sorted order, not just the rows in view: ListId counts from 1 at
    // the top of the list, whatever the scroll position.
    static std::vector<std::int32_t> Listed(const M& m) {
        std::vector<std::int32_t> ids;
        for (std::int16_t i = 1; i <= m.Count(); ++i)
            ids.push_back(m.ListId(i));
        return ids;
    }
    // The season under which history rows must be filed for the screen to find them. It is counted
    // from iYearStart, whereas ages are counted from iYear.
    static std::int16_t LastSeason() { return static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1); }
    // Turns a shown amount back into a number by keeping only digits and minus signs, so
    // "$450,000" gives 450000. A text with no digit, such as "none", makes stoi throw and fails
    // the test.
    static std::int32_t Amount(const std::string& s) {
        std::string digits;
        for (char ch : s)
            if (ch == '-' || (ch >= '0' && ch <= '9'))
                digits += ch;
        return std::stoi(digits);
    }
};

TEST_F(CoachHire, BandsAndHeadersAsWrittenDown) {
    // A band row reads job, band number, low end, high end, then the text, which may hold spaces
    // and is joined again from the fifth word on. A "-" marks an open end, and that side is not
    // checked.
    for (const auto& w : staff_test::Lines("coach_hire.txt", "band")) {
        const auto words = staff_test::Split(w, ' ');
        const auto iJob = static_cast<std::int16_t>(std::stoi(words[0]));
        const auto iBand = static_cast<std::int16_t>(std::stoi(words[1]));
        std::string sText;
        for (std::size_t i = 4; i < words.size(); ++i)
            sText += (i > 4 ? " " : "") + words[i];
        const auto bands = M::SalaryBands(iJob);
        // Looked up by its number, because the bands are listed from the highest down and the
        // position says nothing about the number.
        const auto it = std::find_if(bands.begin(), bands.end(), [&](const M::SalaryBand& b) { return b.iBand == iBand; });
        ASSERT_NE(it, bands.end()) << w;
        EXPECT_EQ(it->sText, sText) << w;
        // Each end is inside, a dollar past it outside.
        if (words[2] != "-") {
            EXPECT_TRUE(M::InBand(iJob, iBand, std::stoi(words[2]))) << w;
            EXPECT_FALSE(M::InBand(iJob, iBand, std::stoi(words[2]) - 1)) << w;
        }
        if (words[3] != "-") {
            EXPECT_TRUE(M::InBand(iJob, iBand, std::stoi(words[3]))) << w;
            EXPECT_FALSE(M::InBand(iJob, iBand, std::stoi(words[3]) + 1)) << w;
        }
    }
    EXPECT_EQ(M::SalaryBands(1).front().iBand, 8); // listed highest first
    EXPECT_EQ(M::SalaryBands(3).size(), 4u);
    // A header row has the view digit at character 0, the job digit at 2, and from character 4 the
    // captions of columns 4 to 8, parted by "|".
    for (const auto& w : staff_test::Lines("coach_hire.txt", "header")) {
        const auto iView = static_cast<std::int16_t>(w[0] - '0');
        const auto iJob = static_cast<std::int16_t>(w[2] - '0');
        auto cells = staff_test::Split(w.substr(4), '|');
        // A row may leave out its last captions; the missing ones become empty and must be empty
        // on the screen too.
        cells.resize(5);
        for (std::int16_t k = 4; k <= 8; ++k) {
            // A caption that opens with YY carries the season, which here is the "14" handed to
            // ColumnHeader.
            std::string sWant = cells[static_cast<std::size_t>(k - 4)];
            if (sWant.rfind("YY", 0) == 0)
                sWant = "14" + sWant.substr(2);
            EXPECT_EQ(M::ColumnHeader(iView, iJob, k, "14"), sWant) << w << " column " << k;
        }
    }
}

TEST_F(CoachHire, OffersAroundTheRoundedAsk) {
    // The ask is rounded to steps of 25,000 and the list starts four steps below that base.
    // 262,500 is 10.5 steps and goes to 10, so the base is 250,000 and the first offer 150,000;
    // 287,500 is 11.5 steps and goes to 12, so 300,000 and 200,000. For 12,000 the rounding gives
    // 0 and the base is lifted to one step.
    const struct {
        std::int16_t iJob;
        std::int32_t lReq, lFirst, lBase, lLast;
    } cases[] = {
        {1, 262500, 150000, 250000, 700000}, // a half goes to the even multiple
        {1, 287500, 200000, 300000, 700000},
        {1, 725000, 625000, 725000, 725000}, // above the top: nothing above the base
        {3, 150000, 50000, 150000, 300000},
        // The lowest offers fall away below one step rather than go to $0 and less.
        {3, 60000, 25000, 50000, 300000},
        {3, 12000, 25000, 25000, 300000},
    };
    for (const auto& c : cases) {
        const auto offers = M::OfferAmounts(c.iJob, c.lReq);
        ASSERT_FALSE(offers.empty()) << c.lReq;
        EXPECT_EQ(offers.front(), c.lFirst) << c.lReq;
        EXPECT_EQ(offers.back(), c.lLast) << c.lReq;
        EXPECT_NE(std::find(offers.begin(), offers.end(), c.lBase), offers.end()) << c.lReq;
        // With the first and last amounts fixed, an even step leaves no room for a gap or a
        // duplicate. For the ask of 262,500 that makes 23 offers from 150,000 to 700,000.
        for (std::size_t i = 1; i < offers.size(); ++i)
            EXPECT_EQ(offers[i] - offers[i - 1], 25000) << c.lReq;
        EXPECT_GE(*std::min_element(offers.begin(), offers.end()), 25000) << c.lReq;
    }
}

TEST_F(CoachHire, ListsTheFreeCoachesOfTheJobAndBand) {
    const auto& a = Free(1, 650000);
    const auto& b = Free(1, 600000);
    Free(1, 700000).Team = 2; // hired
    Free(2, 650000);          // another job
    const auto& st = Free(3, 150000);
    M m;
    m.LoadCoachScreen();
    EXPECT_EQ(m.JobFilter(), 1);
    EXPECT_EQ(m.ViewType(), 1);
    EXPECT_TRUE(m.SalaryItems().empty()); // no bands until a job is chosen
    EXPECT_EQ(m.SalaryText(), "All");
    // The screen sorts by name, and the names follow from the ids, so the ids are sorted here to
    // compare only who is listed.
    auto ids = Listed(m);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{a.Id, b.Id}));

    m.ChooseJob("Off coordinator");
    // "All" and the eight bands of this job.
    ASSERT_EQ(m.SalaryItems().size(), 9u);
    EXPECT_EQ(m.SalaryItems()[0], "All");
    // Both ends of a band belong to it, so the ask of exactly 650,000 is found under "> 650,000"
    // and again in the band below, together with the 600,000 one.
    m.ChooseSalaryLevel("> 650,000");
    EXPECT_EQ(Listed(m), std::vector<std::int32_t>{a.Id});
    m.ChooseSalaryLevel("600,000 - 650,000");
    EXPECT_EQ(Listed(m).size(), 2u);
    m.ChooseSalaryLevel("no such band"); // the band stays as it was
    EXPECT_EQ(m.SalaryFilter(), 7);

    m.ChooseJob("ST coach");
    m.ChooseSalaryLevel("< 150,000");
    EXPECT_EQ(Listed(m), std::vector<std::int32_t>{st.Id});
    m.ChooseSalaryLevel("150,000 - 200,000");
    EXPECT_EQ(Listed(m), std::vector<std::int32_t>{st.Id});
    // Row 1 is on the card after every filter change.
    EXPECT_EQ(m.SelectedRow(), 1);
    EXPECT_EQ(m.CoachCard().lId, st.Id);
    EXPECT_EQ(m.CoachCard().sSalary, "$150,000");
    EXPECT_EQ(m.CoachCard().sName, st.GetFullName() + ", special teams coach");

    // A band nobody asks for: an empty grid, nobody on the card, a press does nothing.
    m.ChooseSalaryLevel("> 250,000");
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.CoachCard().lId, 0);
    // With no coach on the card the button has nobody to bid for. The team's count is its number
    // of bids, so it must still be 0.
    m.GridClick(1, 3);
    m.ButtonClick();
    EXPECT_EQ(User().Count(), 0);
}

TEST_F(CoachHire, TheCardShowsTheAskWithLeadingZeros) {
    Free(3, 95000);
    M m;
    m.LoadCoachScreen();
    m.ChooseJob("ST coach");
    EXPECT_EQ(m.CoachCard().sSalaryCaption, "Salary req");
    EXPECT_EQ(m.CoachCard().sSalary, "$095,000");
    EXPECT_TRUE(m.CoachCard().bOfferList);
    // The preselected offer is the rounded ask, not the ask itself, so a bid made without choosing
    // can differ from what the coach wants.
    EXPECT_EQ(m.Offer(), 100000); // 3.8 steps round to 4
    EXPECT_EQ(m.GridRow(1).asCell[3], "95,000");
    EXPECT_FALSE(m.ChooseOffer(12345)); // only the list's amounts
    EXPECT_TRUE(m.ChooseOffer(125000));
}

TEST_F(CoachHire, TwentyFourFitTheGridAndTheScrollKeepsTheSelectedRow) {
    // 24 coaches fill the grid exactly. The scroll's maximum already reads 2 then, the same as for
    // 25 coaches (25 - 24 + 1), so only bEnabled tells whether there is anything to scroll.
    for (int i = 0; i < 24; ++i)
        Free(2, 400000 + i * 1000);
    M m;
    m.LoadCoachScreen();
    m.ChooseJob("Def coordinator");
    EXPECT_FALSE(m.Scroll().bEnabled);
    EXPECT_EQ(m.Scroll().lMax, 2);
    Free(2, 500000);
    // The list is built when a filter is chosen, so the job is chosen again to take in the coach
    // just added.
    m.ChooseJob("Def coordinator");
    EXPECT_TRUE(m.Scroll().bEnabled);
    EXPECT_EQ(m.Scroll().lMax, 2);

    m.GridClick(1, 5);
    EXPECT_EQ(m.CoachCard().lId, m.ListId(5));
    m.ScrollListDown();
    EXPECT_EQ(m.First(), 2);
    // The selection belongs to the row and not to the coach. With the first row showing entry 2,
    // row 5 shows entry 5 + 2 - 1 = 6, and the card has to follow.
    EXPECT_EQ(m.SelectedRow(), 5);
    EXPECT_EQ(m.CoachCard().lId, m.ListId(6)); // the coach now standing in row 5
    m.ScrollListDown();                         // already at the bottom
    EXPECT_EQ(m.First(), 2);
    m.ScrollListUp();
    EXPECT_EQ(m.First(), 1);
}

TEST_F(CoachHire, SortsByTheTableOfKeys) {
    auto& old = Free(1, 300000, 60);
    auto& young = Free(1, 500000, 35);
    auto& mid = Free(1, 400000, 45);
    old.iTopTeam = 2;
    young.iTopTeam = 0;
    mid.iTopTeam = 3;
    // Last season only the middle one coached the offence somewhere.
    auto& db = modDatabase::g_dbStats;
    // The job's table is keyed by coach and names the school he worked for. It supplies the
    // rushing, passing and points cells, each shown as the value with its rank in brackets.
    db.Execute("Insert into OffCoord (CoachId, TeamId, Season, RushingYards, RushingRank, PassingYards, PassingRank, "
               "SeasonPoints, PointsRank) values (?, 4, ?, 150.5, 12, 240, 30, 28, 7)",
               {mid.Id, LastSeason()});
    // The record and the total offence come from the school's own history, reached through team 4
    // and the season in the coach's row. Without this row his record cell would have nothing to
    // show.
    db.Execute("Insert into TeamHistory (TeamId, Season, SeasonWins, SeasonLosses, ConfWins, ConfLosses, OffenseYards, "
               "OffenseRank) values (4, ?, 9, 3, 6, 2, 390.5, 15)",
               {LastSeason()});
    M m;
    m.LoadCoachScreen();
    // Name, then the same column again: Z to A.
    auto names = [&] {
        // Last name and first name are joined in lower case, since the list's order by name does
        // not heed case.
        std::vector<std::string> v;
        for (auto id : Listed(m)) {
            std::string s = Coach(id).GetLastName() + Coach(id).GetFirstName();
            std::transform(s.begin(), s.end(), s.begin(), ::tolower);
            v.push_back(s);
        }
        return v;
    };
    const auto forth = names();
    EXPECT_TRUE(std::is_sorted(forth.begin(), forth.end()));
    // A click in row 0 is a click on the column's header. The list is already sorted by name after
    // loading, so this first click turns the order round.
    m.GridClick(1, 0);
    auto back = names();
    EXPECT_TRUE(std::is_sorted(back.rbegin(), back.rend()));

    using V = std::vector<std::int32_t>;
    // Personal: Age oldest first, then youngest first.
    m.GridClick(2, 0);
    EXPECT_EQ(Listed(m), (V{old.Id, mid.Id, young.Id}));
    m.GridClick(2, 0);
    EXPECT_EQ(Listed(m), (V{young.Id, mid.Id, old.Id}));
    // Last season's school: a coach without a row sorts after every school ("zzz").
    m.GridClick(5, 0);
    EXPECT_EQ(m.ListId(1), mid.Id);
    EXPECT_EQ(m.GridRow(1).asCell[5], modGlobals::g_oTeams->ItemById(4)->GetTeamAbbr());
    EXPECT_EQ(m.GridRow(2).asCell[5], "");
    // The leading bidder: none sorts under "zz", after the abbreviations.
    m.GridClick(7, 0);
    EXPECT_EQ(m.ListId(3), young.Id);
    EXPECT_EQ(m.GridRow(3).asCell[7], "-");

    // Stats for the offence: Age youngest first, the asking salary lowest first.
    m.ChooseType("Stats");
    m.GridClick(2, 0);
    EXPECT_EQ(Listed(m), (V{young.Id, mid.Id, old.Id}));
    m.GridClick(3, 0);
    EXPECT_EQ(Listed(m), (V{old.Id, mid.Id, young.Id}));
    // The record: only the middle one has a season; the others key 0 and show nothing.
    m.GridClick(4, 0);
    EXPECT_EQ(m.ListId(1), mid.Id);
    EXPECT_EQ(m.GridRow(1).asCell[4], "9-3 (6-2)");
    EXPECT_EQ(m.GridRow(1).asCell[5], "390.5(15)");
    EXPECT_EQ(m.GridRow(1).asCell[6], "150.5(12)");
    EXPECT_EQ(m.GridRow(1).asCell[8], "28(7)");
    EXPECT_EQ(m.GridRow(2).asCell[4], "");
    EXPECT_EQ(m.GridRow(2).asCell[5], "");
}

TEST_F(CoachHire, DefensiveFrontsSortByTheNameShown) {
    // One coach for each front, all with the same ask and age, so that nothing but the front can
    // order them.
    for (std::int16_t d = 1; d <= 7; ++d)
        Free(2, 400000).PrefDefense = d;
    M m;
    m.LoadCoachScreen();
    m.ChooseJob("Def coordinator");
    m.GridClick(8, 0);
    std::vector<std::string> shown;
    for (std::int16_t r = 1; r <= 7; ++r)
        shown.push_back(m.GridRow(r).asCell[8]);
    // The order is that of the text, character by character: "3-3-5" comes before "3-4" because 3
    // is less than 4 at the third character. The numbers 1 to 7 stored in PrefDefense play no
    // part.
    EXPECT_EQ(shown, (std::vector<std::string>{"3-3-5", "3-4", "4-2-5", "4-3", "4-4", "4-6", "5-2"}));
    // Stats for the defence: Age oldest first.
    Coach(m.ListId(1)).iBirthYear = 1950;
    // The other six share one birth year, so the coach just changed is the one who shows which end
    // the sort starts from.
    m.ChooseType("Stats");
    m.GridClick(2, 0);
    EXPECT_EQ(Coach(m.ListId(1)).iBirthYear, 1950);
}

TEST_F(CoachHire, OneBidAJobAlsoForAFilledJob) {
    auto& team = User();
    ASSERT_GT(team.OffCoord, 0);
    const std::string sEmployed = Coach(team.OffCoord).GetFullName();
    auto& a = Free(1, 400000);
    auto& b = Free(1, 410000);
    M m;
    m.LoadCoachScreen();
    const std::int32_t lCoachesBefore = Amount(m.BudgetText(1));
    // Which of the two stands first depends on their names. It does not matter for the amount:
    // 400,000 is 16 steps and 410,000 is 16.4, so either one gets a preselected offer of 400,000.
    const std::int32_t lFirst = m.CoachCard().lId;
    m.KeyDown(M::KeyButton);
    ASSERT_NE(team.Item(std::to_string(lFirst)), nullptr);
    EXPECT_EQ(team.Item(std::to_string(lFirst))->dPoints, 400000);
    EXPECT_EQ(team.Item(std::to_string(lFirst))->iOffer, 1);
    EXPECT_EQ(Coach(lFirst).iBids, 1);
    EXPECT_EQ(m.CurrCoachText(1), Coach(lFirst).GetFullName() + "*");
    // The employed coordinator's salary stays in the sum and the bid is added to it, although the
    // panel shows the bidder in his place.
    EXPECT_EQ(Amount(m.BudgetText(1)), lCoachesBefore + 400000);

    // A second bid for the job does nothing.
    m.GridClick(1, 2);
    m.ButtonClick();
    EXPECT_EQ(team.Count(), 1);
    EXPECT_EQ(Coach(a.Id == lFirst ? b.Id : a.Id).iBids, 0);

    // Rebuilt, the panel shows the employed coordinator again.
    m.ChooseType("Scouting");
    m.ChooseSalaryLevel("All");
    EXPECT_EQ(m.CurrCoachText(1), sEmployed);
}

TEST_F(CoachHire, RemovingABidAfterYes) {
    auto& team = User();
    team.DefCoord = 0;
    auto& a = Free(2, 450000);
    M m;
    m.LoadCoachScreen();
    m.ChooseJob("Def coordinator");
    EXPECT_EQ(m.CurrCoachText(2), "none");
    m.ButtonClick();
    EXPECT_EQ(a.iBids, 1);
    const std::int32_t lWithBid = Amount(m.BudgetText(1));
    // Choosing the job's line in the staff panel puts the bid on the card, and this turns the
    // button from bidding to removing.
    m.CurrCoachClick(2);
    EXPECT_EQ(m.CoachCard().sSalaryCaption, "Current Bid");
    EXPECT_EQ(m.CoachCard().sSalary, "$450,000");
    EXPECT_FALSE(m.CoachCard().bOfferList);

    host.QueueAnswer(0); // no: nothing changes
    m.ButtonClick();
    EXPECT_EQ(a.iBids, 1);
    host.QueueAnswer(1);
    m.ButtonClick();
    EXPECT_EQ(host.Questions().back(), "Are you sure you want to remove your bid from " + a.GetFullName() + "?");
    EXPECT_EQ(a.iBids, 0);
    EXPECT_EQ(team.Count(), 0);
    EXPECT_EQ(m.CurrCoachText(2), "none");
    EXPECT_EQ(Amount(m.BudgetText(1)), lWithBid - 450000);
    // Once the bid is gone the card returns to the list's first row, and the only coordinator
    // listed is the one whose bid was removed.
    EXPECT_EQ(m.SelectedRow(), 1);
    EXPECT_EQ(m.CurrCoach(), 0);
    EXPECT_EQ(m.CoachCard().lId, a.Id);
}

TEST_F(CoachHire, FiringFreesTheCoachAndHisSalary) {
    auto& team = User();
    auto& oc = Coach(team.OffCoord);
    M m;
    m.LoadCoachScreen();
    const std::int32_t lBefore = Amount(m.BudgetText(1));
    // The coaches' sum and the remainder are both noted, because firing has to move them by the
    // same salary in opposite directions.
    const std::int32_t lRemainder = m.Remainder();
    m.CurrCoachClick(1);
    EXPECT_EQ(m.CoachCard().sSalaryCaption, "Current salary");
    EXPECT_EQ(m.ButtonPictureFile(), "firecoachunlit.jpg");
    m.HoverButton();
    EXPECT_EQ(m.ButtonPictureFile(), "firecoachlit.jpg");
    host.QueueAnswer(1);
    m.ButtonClick();
    EXPECT_EQ(host.Questions().back(), "Are you sure you want to fire " + oc.GetFullName() + "?");
    EXPECT_EQ(team.OffCoord, 0);
    EXPECT_EQ(oc.Team, 0);
    EXPECT_EQ(Amount(m.BudgetText(1)), lBefore - oc.Salary);
    EXPECT_EQ(m.Remainder(), lRemainder + oc.Salary);
    EXPECT_EQ(m.CurrCoachText(1), "none");
    // Rebuilt: he is a free coach on the list now.
    const auto ids = Listed(m);
    EXPECT_NE(std::find(ids.begin(), ids.end(), oc.Id), ids.end());
    EXPECT_EQ(m.CurrCoach(), 0);
}

// Another program holds the league's statistics while the button acts: the
// bid, its removal and the firing are made, the list's reading of last
// season's rows is refused, and the coach is told that it was done and the
// screen not redrawn rather than that it could not be done.
TEST_F(CoachHire, AChangeMadeUnderAnotherProgramsLockIsToldAsDone) {
    auto& team = User();
    auto& oc = Coach(team.OffCoord);
    auto& free = Free(1, 400000);
    M m;
    m.LoadCoachScreen();
    // Presses the button once under the lock. A negative answer means that no question is
    // expected, as with a bid; removal and firing take 1 for yes. The lock is released when the
    // lambda returns, so the clicks between presses can read the statistics again.
    const auto press = [&](std::int16_t iAnswer) {
        if (iAnswer >= 0)
            host.QueueAnswer(iAnswer);
        testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                testing_support::OtherProgramLock::eHold::Writing);
        host.ExpectMessage(
            "That was done, but the screen could not be redrawn: another program holds the league's files");
        const std::size_t nTold = host.Messages().size();
        // The refused read ends in RunGuarded, which makes it a message to the user. Called
        // directly, the button's error would leave the test.
        modNavigation::RunGuarded([&] { m.ButtonClick(); });
        ASSERT_EQ(host.Messages().size(), nTold + 1);
        // The text of the failed query must not reach the user.
        EXPECT_EQ(host.Messages().back().find("SELECT"), std::string::npos) << host.Messages().back();
    };

    SCOPED_TRACE("the bid");
    m.GridClick(1, 1);
    ASSERT_EQ(m.CoachCard().lId, free.Id);
    press(-1);
    ASSERT_NE(team.Item(std::to_string(free.Id)), nullptr);
    EXPECT_EQ(free.iBids, 1);

    SCOPED_TRACE("the bid taken back");
    // The panel's line was selected by the bid even though the redraw failed, so the next press
    // goes to the bid without another click.
    ASSERT_EQ(m.CurrCoach(), 1); // the button acts on the bid now
    press(1);
    EXPECT_EQ(team.Item(std::to_string(free.Id)), nullptr);
    EXPECT_EQ(free.iBids, 0);

    SCOPED_TRACE("the firing");
    m.CurrCoachClick(1);
    ASSERT_EQ(m.CoachCard().lId, oc.Id);
    press(1);
    EXPECT_EQ(team.OffCoord, 0);
    EXPECT_EQ(oc.Team, 0);
    EXPECT_TRUE(modGlobals::LeagueIsWhole());
}

TEST_F(CoachHire, TheBudgetPanel) {
    auto& t = User();
    t.StaffBudget = 3000000;
    t.Trainer = 100000;
    t.StrCoach = 50000;
    t.Tutors = 25000;
    t.ScoutAdvanced = 40000;
    for (std::int16_t i = 1; i <= 5; ++i) t.SetScoutRegionSalary(i, 10000);
    for (std::int16_t i = 1; i <= 8; ++i) t.SetScoutRecruitSalary(i, 5000);
    for (std::int16_t i = 1; i <= 2; ++i) t.SetScoutCollegeSalary(i, 20000);
    std::int32_t lCoaches = 0;
    // A vacant post holds no coach id and adds nothing.
    for (auto l : {t.OffCoord, t.DefCoord, t.STCoach})
        if (l > 0) lCoaches += Coach(l).Salary;
    M m;
    m.LoadCoachScreen();
    EXPECT_EQ(Amount(m.BudgetText(1)), lCoaches);
    // 100,000 + 50,000 + 25,000 for the trainer, the strength coach and the tutors.
    EXPECT_EQ(m.BudgetText(2), "175,000");
    // Five regions at 10,000 and two college scouts at 20,000 share one line.
    EXPECT_EQ(m.BudgetText(3), "90,000");
    EXPECT_EQ(m.BudgetText(4), "40,000");
    EXPECT_EQ(m.BudgetText(5), "40,000");
    EXPECT_EQ(m.BudgetText(6), "3,000,000");
    EXPECT_EQ(m.Remainder(), 3000000 - 175000 - lCoaches - 40000 - 40000 - 90000);
    t.StaffBudget = 0; // a negative remainder is shown as it is
    // Writing to the team does not change the shown texts; they are worked out again only when the
    // budget is summed.
    m.SumBudget();
    EXPECT_EQ(m.BudgetText(7).front(), '-');
}

// Every sort of the written table, for each view and job it names: two free
// coaches are ordered one way by the key and the other way by every other key,
// so a sort that reads the wrong key, or runs the wrong way, swaps them.
TEST_F(CoachHire, SortsAsTheWrittenTableSays) {
    auto& db = modDatabase::g_dbStats;
    const std::int16_t iSeason = LastSeason();
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), ::tolower);
        return s;
    };
    // Two schools, by name and by abbreviation, and two last names, each pair in order.
    std::vector<std::shared_ptr<clsTeam>> byName(modGlobals::g_oTeams->begin(), modGlobals::g_oTeams->end());
    // The ends of each sorted list give the low and high values. Names and abbreviations are
    // sorted apart, as the school first by name need not be first by abbreviation.
    std::sort(byName.begin(), byName.end(),
              [&](const auto& a, const auto& b) { return lower(a->GetTeamName()) < lower(b->GetTeamName()); });
    auto byAbbr = byName;
    std::sort(byAbbr.begin(), byAbbr.end(),
              [&](const auto& a, const auto& b) { return lower(a->GetTeamAbbr()) < lower(b->GetTeamAbbr()); });
    std::vector<std::shared_ptr<clsName>> names(modGlobals::g_oLastNames->begin(), modGlobals::g_oLastNames->end());
    std::sort(names.begin(), names.end(),
              [&](const auto& a, const auto& b) { return lower(a->GetName()) < lower(b->GetName()); });
    ASSERT_GE(byName.size(), 2u);
    ASSERT_GE(names.size(), 2u);
    // The first and last names of the style lists in the order of the names shown.
    const auto styleOrder = [&](std::size_t n, const char* const* asNames) {
        // Entry 0 of a style list is left out, so the numbers run from 1. They are sorted by the
        // names they stand for, and the pair holds the styles whose names come first and last.
        std::vector<std::int16_t> v;
        for (std::size_t i = 1; i < n; ++i)
            v.push_back(static_cast<std::int16_t>(i));
        std::sort(v.begin(), v.end(), [&](auto a, auto b) { return lower(asNames[a]) < lower(asNames[b]); });
        return std::pair{v.front(), v.back()};
    };
    const auto off = styleOrder(clsCoach::kOffenseStyles.size(), clsCoach::kOffenseStyles.data());
    const auto def = styleOrder(clsCoach::kDefenseStyles.size(), clsCoach::kDefenseStyles.data());

    // Sets every key of a coach low (bLow) or high; the history keys go into
    // last season's rows of the job's table and of his school's history.
    const auto setKeys = [&](clsCoach& c, std::int16_t iJob, const std::string& sKey, bool bLowOnKey) {
        // For the sort key "SalaryReq" the first coach asks 300,000 and is 50, with every other
        // key high too; the second asks 400,000 and is 40, with the rest low. On each key the two
        // thus get opposite ends.
        const auto low = [&](const char* s) { return (sKey == s) == bLowOnKey; };
        const auto pick = [&](const char* s, auto a, auto b) { return low(s) ? a : b; };
        // The key is the age and not the birth year, so the low end, 40, means the later year of
        // birth.
        c.iBirthYear = static_cast<std::int16_t>(modGlobals::g_oConfig->iYear - pick("age", 40, 50));
        c.SalaryReq = pick("SalaryReq", 300000, 400000);
        c.iCollege = pick("alma", byName.front(), byName.back())->Id;
        c.iTopTeam = pick("topteam", byAbbr.front(), byAbbr.back())->Id;
        c.lLastName = pick("name", names.front(), names.back())->Id;
        // Both get the same first name, which leaves the last name to decide the order.
        c.lFirstName = 1;
        c.iBids = pick("iBids", 1, 3);
        c.PrefOffense = pick("PrefOffense", off.first, off.second);
        c.PrefDefense = pick("PrefDefense", def.first, def.second);
        c.Motivation = pick("Motivation", 40, 60);
        using Field = std::pair<const char*, std::int16_t clsCoach::*>;
        for (const auto& [s, p] : std::initializer_list<Field>{{"OffGameplan", &clsCoach::OffGameplan}, {"DefGameplan", &clsCoach::DefGameplan},
                            {"STGameplan", &clsCoach::STGameplan}, {"DevQB", &clsCoach::DevQB},
                            {"DevRB", &clsCoach::DevRB}, {"DevWR", &clsCoach::DevWR}, {"DevOL", &clsCoach::DevOL},
                            {"DevDL", &clsCoach::DevDL}, {"DevLB", &clsCoach::DevLB}, {"DevDB", &clsCoach::DevDB},
                            {"DevST", &clsCoach::DevST}})
            c.*p = static_cast<std::int16_t>(pick(s, 40, 60));
        for (const auto& [s, p] : std::initializer_list<Field>{{"ScoutQB", &clsCoach::ScoutQB}, {"ScoutRB", &clsCoach::ScoutRB},
                            {"ScoutWR", &clsCoach::ScoutWR}, {"ScoutOL", &clsCoach::ScoutOL},
                            {"ScoutDL", &clsCoach::ScoutDL}, {"ScoutLB", &clsCoach::ScoutLB},
                            {"ScoutDB", &clsCoach::ScoutDB}, {"ScoutST", &clsCoach::ScoutST}})
            c.*p = static_cast<std::int16_t>(pick(s, 2, 4));
        const std::int16_t iSchool = pick("lastschool", byName.front(), byName.back())->Id;
        const auto v = [&](const char* s, double a, double b) { return platform::DbValue(pick(s, a, b)); };
        // The two coaches get different schools whatever the key, so clearing this one's row never
        // removes the other's. It does remove what an earlier pass left, which would give the
        // school two rows for the season.
        db.Execute("Delete from TeamHistory where TeamId = ? and Season = ?", {iSchool, iSeason});
        db.Execute("Insert into TeamHistory (TeamId, Season, SeasonWins, SeasonLosses, ConfWins, ConfLosses, "
                   "OffenseYards, OffenseRank, DefenseYards, DefenseRank) values (?, ?, ?, ?, 0, 0, ?, 1, ?, 1)",
                   {iSchool, iSeason, v("record", 5, 9), v("record", 7, 3), v("OffenseYards", 300, 400),
                    v("DefenseYards", 300, 400)});
        // Averages and yards are mostly fixed and the ranks vary, because those columns are keyed
        // by rank. PuntNet is the exception: its value varies and its rank stays 1.
        if (iJob == 3)
            db.Execute("Insert into STCoach (CoachId, TeamId, Season, PuntNet, PuntNetRank, PuntRetAve, PuntRetRank, "
                       "KickRetAve, KickRetRank) values (?, ?, ?, ?, 1, 9, ?, 20, ?)",
                       {c.Id, iSchool, iSeason, v("PuntNet", 35, 40), v("PuntRetRank", 10, 20),
                        v("KickRetRank", 10, 20)});
        else
            db.Execute(std::string("Insert into ") + (iJob == 1 ? "OffCoord" : "DefCoord") +
                           " (CoachId, TeamId, Season, RushingYards, RushingRank, PassingYards, PassingRank, "
                           "SeasonPoints, PointsRank) values (?, ?, ?, 150, ?, 200, ?, 24, ?)",
                       {c.Id, iSchool, iSeason, v("RushingRank", 10, 20), v("PassingRank", 10, 20),
                        v("PointsRank", 10, 20)});
    };

    using V = std::vector<std::int32_t>;
    for (const auto& w : staff_test::Rows("coach_hire.txt", "sortkey")) {
        // A row holds the column code, the views and the jobs it applies to, both parted by
        // commas, then the key and its first direction.
        const auto iCode = static_cast<std::int16_t>(std::stoi(w[0]));
        const std::string& sKey = w[3];
        const bool bUp = w[4] == "up";
        for (const auto& sView : staff_test::Split(w[1], ','))
            for (const auto& sJob : staff_test::Split(w[2], ',')) {
                const auto iView = static_cast<std::int16_t>(std::stoi(sView));
                const auto iJob = static_cast<std::int16_t>(std::stoi(sJob));
                // Rows and free coaches of the pass before are cleared away, so that the list
                // holds just the two made below.
                for (const char* sTable : {"OffCoord", "DefCoord", "STCoach"})
                    db.Execute(std::string("Delete from ") + sTable);
                for (const auto& p : *modGlobals::g_oCoaches)
                    if (p->Team == 0)
                        p->iJob = 0;
                // The ask of 0 is only a filler; setKeys gives both coaches their real one before
                // the screen reads them.
                clsCoach& lo = Free(iJob, 0);
                clsCoach& hi = Free(iJob, 0);
                setKeys(lo, iJob, sKey, true);
                setKeys(hi, iJob, sKey, false);
                // A new model for every pass, since a second click on the same column would turn
                // the order round.
                M m;
                m.LoadCoachScreen();
                m.ChooseJob(M::JobTitles()[static_cast<std::size_t>(iJob)]);
                m.ChooseType(M::ViewNames()[static_cast<std::size_t>(iView)]);
                if (iCode != 1) // a reload leaves the list by name in its first direction
                    m.GridClick(iCode, 0);
                // The coach low on the key comes first for "up" and last for "down".
                EXPECT_EQ(Listed(m), bUp ? (V{lo.Id, hi.Id}) : (V{hi.Id, lo.Id}))
                    << "code " << iCode << ", view " << iView << ", job " << iJob << ": " << sKey;
            }
    }
}

} // namespace
