/*
 * Drives clsPlayerTransferModel the way a user would, with clicks, keys, scrolling and choices of
 * view, and reads back the rows, captions, detail panel and offer button. Tests put candidates and
 * stat lines into the shared league first and then call Open, which loads the model from that
 * state. Bids made through the model are checked in the team's own decisions as well as on the
 * screen. One test calls the stats sort directly on a list of ids.
 */
#include "TransferFixture.h"

#include "league/clsPlayerTransferModel.h"
#include "stats/modStatSupport.h"

using namespace transfer_test;

namespace {

using Model = clsPlayerTransferModel;

class TransferScreen : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        modGlobals::g_iReady = 1;
    }
    // The first n players of teams 2 to 12 in roster order, listed.
    static std::vector<std::int32_t> ListMany(int n) {
        std::vector<std::int32_t> ids;
        // Starting at team 2 leaves out team 1, whose bids the tests look at. With n at 0 the
        // condition fails at once and the list stays empty.
        for (std::int16_t t = 2; t <= 12 && static_cast<int>(ids.size()) < n; ++t)
            for (const auto& p : Roster(t)) {
                // The limit is tested again inside the roster, because one team can hold more
                // players than are still needed.
                if (static_cast<int>(ids.size()) == n) break;
                AddCandidate(*p);
                ids.push_back(p->Id);
            }
        return ids;
    }
    Model Open() {
        Model m;
        m.Load();
        m.LoadPlayerTransfer();
        return m;
    }
};

} // namespace

TEST_F(TransferScreen, TheScrollBarWakesAboveTwentyFourCandidates) {
    struct Case {
        int n;
        bool bEnabled;
        std::int32_t lMax;
    };
    // The grid shows 24 rows, so 25 candidates allow two starting places, 25 - 24 + 1 = 2. The
    // disabled bar reports the same maximum of 2, so lMax alone does not tell whether there is
    // anything to scroll.
    for (const Case c : {Case{0, false, 2}, Case{24, false, 2}, Case{25, true, 2}}) {
        SCOPED_TRACE(c.n);
        // The cases share one league, so the candidates of the case before have to go first.
        modGlobals::g_oTransfers->Clear();
        ListMany(c.n);
        Model m = Open();
        EXPECT_EQ(m.Count(), c.n);
        EXPECT_EQ(m.Scroll().bEnabled, c.bEnabled);
        EXPECT_EQ(m.Scroll().lMin, 1);
        EXPECT_EQ(m.Scroll().lMax, c.lMax);
        EXPECT_EQ(m.Scroll().lValue, 1);
        // An lId of 0 marks a row without a candidate.
        EXPECT_EQ(m.GridRow(24).lId != 0, c.n >= 24);
        EXPECT_EQ(m.GridRow(1).lId != 0, c.n > 0);
        EXPECT_FALSE(m.Budget().empty()) << "the counts and the budget show with an empty list too";
        if (c.n == 0) {
            m.OfferClick(); // nothing to bid on without a row
            EXPECT_EQ(Team(1).Count(), 0);
        }
    }
}

TEST_F(TransferScreen, ScrollingKeepsTheSelectedRowAndAFilterStartsAtTheTop) {
    ListMany(30);
    Model m = Open();
    m.GridClick(1, 5);
    // Scrolling moves the list under a fixed selection. After two steps the first row shows
    // candidate 3, so row 5 shows 3 + 5 - 1 = 7.
    m.ScrollListDown();
    m.ScrollListDown();
    EXPECT_EQ(m.Scroll().lValue, 3);
    EXPECT_EQ(m.First(), 3);
    EXPECT_EQ(m.SelectedRow(), 5);
    EXPECT_EQ(m.DetailPanel().lId, m.ListId(7)) << "the candidate now on row 5";
    EXPECT_EQ(m.GridRow(1).lId, m.ListId(3));
    // With 30 candidates the last starting place is 30 - 24 + 1 = 7, which puts candidate 30 on
    // row 24.
    m.ScrollChanged(7);
    EXPECT_EQ(m.GridRow(24).lId, m.ListId(30));
    m.ScrollListDown();
    EXPECT_EQ(m.Scroll().lValue, 7) << "the bar stops at its end";

    m.ChooseType("Attributes");
    EXPECT_EQ(m.First(), 1);
    EXPECT_EQ(m.Scroll().lValue, 1);
    EXPECT_FALSE(m.StatsEnabled());
    // The list is moved off the top again, otherwise the checks after the position filter would
    // hold without it doing anything.
    m.ScrollChanged(4);
    m.ChoosePosition(0);
    EXPECT_EQ(m.First(), 1);
    EXPECT_EQ(m.Scroll().lValue, 1);
    EXPECT_EQ(m.ViewType(), Model::Attributes) << "a new list keeps the view";
}

TEST_F(TransferScreen, ABidIsWorkedOutAndPlacedThenRemovedAfterYes) {
    clsTeam& user = Team(1);
    user.dPrestige = 80;
    // From the user's state, of another conference, Hometown 60, interest rank 3.
    clsPlayer& p = List(9, 1, 70, kStateA);
    Candidate(p).SetInterest(1, 3);
    Model m = Open();
    // The text is kept from before the bid, so the test can show that the count changes with the
    // bid and returns exactly when it is removed.
    const std::string sBefore = m.PositionCount(1);
    {
        // The block ends the scripted draws right after the bid, so the removal below does not run
        // under them.
        transfer_test::Script draws({transfer_test::Draw(55, 80, 60)}, 0);
        m.KeyDown(Model::KeyOffer);
    }
    const auto pBid = Offer(1, p);
    ASSERT_TRUE(pBid);
    EXPECT_DOUBLE_EQ(pBid->dPoints, 293); // 55 + 70 = 125; 52 + 125 + 60 = 237; + 56
    EXPECT_EQ(pBid->iOffer, 1);
    EXPECT_EQ(p.iBids, 1);
    EXPECT_EQ(m.OfferState(), Model::RemovePicture);
    EXPECT_EQ(m.GridRow(1).sName, "*" + p.GetFullName());
    EXPECT_NE(m.PositionCount(1), sBefore);

    // The answer is queued before the click, because the model asks for confirmation while it
    // handles the click. Here 0 means no and 1 means yes.
    Host().QueueAnswer(0);
    m.OfferClick();
    EXPECT_TRUE(Offer(1, p)) << "no keeps the bid";
    EXPECT_EQ(p.iBids, 1);
    Host().QueueAnswer(1);
    m.KeyDown(Model::KeyOffer);
    EXPECT_FALSE(Offer(1, p));
    EXPECT_EQ(p.iBids, 0);
    EXPECT_EQ(m.PositionCount(1), sBefore);
    EXPECT_EQ(m.GridRow(1).sName, p.GetFullName());
    EXPECT_EQ(m.OfferState(), Model::OfferPicture);
}

TEST_F(TransferScreen, OneBidAPositionAndAComputerOfferBlocksNoOtherPosition) {
    const clsPlayer& qb1 = List(9, 1, 70, kStateC);
    const clsPlayer& qb2 = List(10, 1, 69, kStateC);
    const clsPlayer& wr = List(11, 4, 60, kStateC);
    // This offer must not be taken for the user's one bid at every position, although it carries
    // the same 1 as a bid he places himself.
    GiveOffer(1, wr, 250); // the computer's offer for the user's team carries 1
    Model m = Open();
    // Finds the row by player id, so the test does not depend on the order in which the model
    // lists the three.
    auto select = [&m](const clsPlayer& p) {
        for (std::int16_t r = 1; r <= 3; ++r)
            if (m.GridRow(r).lId == p.Id) m.GridClick(1, r);
    };
    select(qb1);
    EXPECT_TRUE(m.AllowOffer()) << "the offer for a receiver leaves quarterbacks open";
    transfer_test::Script draws({});
    m.OfferClick();
    ASSERT_TRUE(Offer(1, qb1));
    select(qb2);
    // The bid on the first quarterback uses up the position, so the second can be neither lit nor
    // clicked into an offer.
    EXPECT_FALSE(m.AllowOffer());
    m.HoverOffer();
    EXPECT_EQ(m.OfferPictureFile(), "offerscholarship.jpg") << "the button stays unlit";
    m.OfferClick();
    EXPECT_FALSE(Offer(1, qb2));
    select(qb1);
    m.HoverOffer();
    // On the row that holds the bid the button works again, now to remove it.
    EXPECT_EQ(m.OfferPictureFile(), "removescholarshiplit.jpg");
}

TEST_F(TransferScreen, InterestWords) {
    // Rank 1 is the strongest interest, but 0 means "Low" and not something better than 1, so it
    // has to be handled apart from the real ranks.
    for (const auto& [iRank, sWord] : std::vector<std::pair<std::int16_t, std::string>>{
             {0, "Low"}, {1, "V High"}, {2, "V High"}, {3, "High"}, {5, "High"}, {6, "Med"}, {10, "Med"}})
        EXPECT_EQ(Model::GetInterest(iRank), sWord) << iRank;
}

TEST_F(TransferScreen, HeadersSortOneTwoOneAndTheStatsSortReadsLastSeason) {
    const clsPlayer& a = List(9, 1, 70, kStateC);
    const clsPlayer& b = List(10, 1, 69, kStateC);
    const clsPlayer& c = List(11, 1, 68, kStateC);
    // Lines are stored under this year and both year counters are then raised, which turns it into
    // last season before the model is opened.
    const std::int16_t iLast = modGlobals::g_oConfig->iYearStart;
    AddLine(a, {{"QBAttempts", 100}}, iLast);
    AddLine(c, {{"QBAttempts", 300}}, iLast);
    ++modGlobals::g_oConfig->iYearStart;
    ++modGlobals::g_oConfig->iYear;
    Model m = Open();
    m.ChooseType("Stats");
    EXPECT_TRUE(m.StatsEnabled());
    EXPECT_EQ(m.Caption(1), "Att");
    EXPECT_EQ(m.SortColumn(), "Name");
    std::vector<std::int16_t> dirs;
    std::vector<std::vector<std::int32_t>> orders;
    for (int k = 0; k < 3; ++k) {
        // Row 0 is the header. Columns 1 to 3 are name, position and year, so column 4 is the
        // first statistic, "Att".
        m.GridClick(4, 0);
        dirs.push_back(m.SortDirection());
        orders.push_back({m.GridRow(1).lId, m.GridRow(2).lId, m.GridRow(3).lId});
    }
    EXPECT_EQ(dirs, (std::vector<std::int16_t>{1, 2, 1}));
    // Direction 1 puts 300 attempts before 100, and the player without a line counts as 0 and
    // comes last. The second click reverses this and the third restores it.
    EXPECT_EQ(orders[0], (std::vector<std::int32_t>{c.Id, a.Id, b.Id}));
    EXPECT_EQ(orders[1], (std::vector<std::int32_t>{b.Id, a.Id, c.Id}));
    EXPECT_EQ(m.SelectedRow(), 1);
    // He did not play last season: zeros, never the values of the row before.
    for (std::int16_t r = 1; r <= 3; ++r)
        if (m.GridRow(r).lId == b.Id) {
            EXPECT_EQ(m.GridRow(r).asStat[1], "0");
            EXPECT_EQ(m.GridRow(r).asStat[3], ".0");
            EXPECT_EQ(m.GridRow(r).asStat[7], ".0");
        }
    m.ChooseStat("Rushing");
    EXPECT_EQ(m.Caption(4), "YPC");
    // Just attempts were entered for these players, so whichever of them stands first shows an
    // empty average, here with two decimals.
    EXPECT_EQ(m.GridRow(1).asStat[4], ".00");
    m.ChooseStat("Offensive Line");
    // This category has no sixth statistic. Caption and cell must both be blank, with nothing left
    // over from the rushing view.
    EXPECT_EQ(m.Caption(6), "");
    EXPECT_EQ(m.GridRow(1).asStat[6], "");
    m.ChooseType("Personal");
    EXPECT_FALSE(m.StatsEnabled());
    EXPECT_EQ(m.StatCategory(), 4) << "remembered for the Stats view";
}

TEST_F(TransferScreen, EachViewsCellsByPosition) {
    const clsPlayer& de = List(9, 9, 70, kStateC);
    const clsPlayer& k = List(10, 16, 69, kStateC);
    const clsPlayer& c = List(11, 8, 68, kStateC);
    const clsPlayer& qb = List(12, 1, 67, kStateC);
    Model m = Open();
    // Looks the player up by id after each change of view. It throws if he is not shown, so a
    // check cannot pass on another player's row.
    auto row = [&m](const clsPlayer& p) -> const Model::Row& {
        for (std::int16_t r = 1; r <= 4; ++r)
            if (m.GridRow(r).lId == p.Id) return m.GridRow(r);
        throw std::runtime_error("not shown");
    };
    // Cell 0 is unused and stays blank; a dash marks a skill that does not apply to the position.
    const std::array<std::string, 8> kDashes{"", "-", "-", "-", "-", "-", "-", "-"};
    EXPECT_EQ(row(de).asStat[1], Team(9).GetTeamAbbr());
    m.ChooseType("Off Skills");
    EXPECT_EQ(row(de).asStat, kDashes);
    EXPECT_EQ(row(k).asStat, kDashes);
    EXPECT_NE(row(c).asStat[1], "-");
    EXPECT_NE(row(c).asStat[7], "-");
    m.ChooseType("Def Skills");
    // This view has five columns. Cells 6 and 7 are blank and not dashed, because there is no
    // skill there for anyone.
    EXPECT_EQ(row(c).asStat, (std::array<std::string, 8>{"", "-", "-", "-", "-", "-", "", ""}));
    EXPECT_NE(row(de).asStat[5], "-");
    EXPECT_EQ(row(de).asStat[6], "");
    m.ChooseType("ST Skills");
    EXPECT_NE(row(qb).asStat[1], "-");
    EXPECT_EQ(row(qb).asStat[3], "-");
    EXPECT_EQ(row(de).asStat, kDashes);
    EXPECT_EQ(row(k).asStat[1], "-");
    EXPECT_NE(row(k).asStat[7], "-");
    m.ChooseType("Interest");
    EXPECT_EQ(m.Caption(5), "Interest");
    EXPECT_EQ(row(qb).asStat[5], "Low");
    EXPECT_EQ(row(qb).asStat[1], modRecruitScouting::GetStateCode(kStateC));
}

TEST_F(TransferScreen, PositionCountsHoldScholarshipsAndEveryDecisionEntry) {
    Scholars(1, 1, 4, 50);
    const clsPlayer& qb = List(9, 1, 70, kStateC);
    GiveOffer(1, qb, 100, 1);
    Model m = Open();
    // The four scholarship players and the one offer make 5.
    EXPECT_EQ(m.PositionCount(1), "5 (3)");
    EXPECT_EQ(m.PositionCount(18), "0 (0)");
    EXPECT_EQ(m.Scholarships(), std::to_string(66 - Team(1).GetTotalScholarships()));
}

TEST_F(TransferScreen, StatsSortPutsTheBestFirstAndLeavesTheNameColumnsAlone) {
    const clsPlayer& a = List(9, 1, 70, kStateC);
    const clsPlayer& b = List(10, 1, 69, kStateC); // no line last season
    const clsPlayer& c = List(11, 1, 68, kStateC);
    const std::int16_t iLast = modGlobals::g_oConfig->iYearStart;
    AddLine(a, {{"QBPassingInts", 2}, {"QBYardsPassing", 900}}, iLast);
    AddLine(c, {{"QBPassingInts", 5}, {"QBYardsPassing", 1500}}, iLast);
    ++modGlobals::g_oConfig->iYearStart;
    ++modGlobals::g_oConfig->iYear;

    struct Case {
        std::int16_t iColumn, iDirection;
        std::vector<std::int32_t> order;
    } const cases[] = {
        {9, 1, {b.Id, a.Id, c.Id}}, // interceptions thrown: fewest first, the idle player leading
        {9, 2, {c.Id, a.Id, b.Id}},
        {7, 1, {c.Id, a.Id, b.Id}}, // yards: most first
        {7, 2, {b.Id, a.Id, c.Id}},
        {1, 1, {a.Id, c.Id, b.Id}}, // name, position and year hold no statistic
        {2, 2, {a.Id, c.Id, b.Id}},
        {3, 1, {a.Id, c.Id, b.Id}},
    };
    for (const Case& k : cases) {
        // Ids start at place 1. The starting order a, c, b differs from the result of each
        // statistic column, so a sort that did nothing would fail there, while the name columns
        // must keep it.
        std::vector<std::int32_t> ids{0, a.Id, c.Id, b.Id, 77, 78};
        modStatSupport::SortTransferStats(k.iColumn, 1, ids, 3, k.iDirection);
        EXPECT_EQ(std::vector<std::int32_t>(ids.begin() + 1, ids.begin() + 4), k.order)
            << "column " << k.iColumn << " direction " << k.iDirection;
        // The count passed is 3, so places 4 and 5 lie past the list and their old values must be
        // cleared to 0.
        EXPECT_EQ(ids[4], 0);
        EXPECT_EQ(ids[5], 0);
    }
}

// Every candidate is seen through the user's own staff: the team's scouting
// level at his position, whichever school he comes from.
TEST_F(TransferScreen, RatingsOfAnotherSchoolsCandidateAreReadAtTheTeamsScoutingLevel) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    // The candidate must come from a school other than the user's, whichever team the user has.
    const std::int16_t iOther = iUser == 12 ? std::int16_t{11} : std::int16_t{12};
    clsPlayer& qb = List(iOther, 1, 67, kStateC);
    const clsTeam& user = Team(iUser);
    const std::int16_t iTeamLevel = user.GetTeamScout("QB");
    const std::int16_t iCollegeLevel = user.GetCollegeScout("QB");
    ASSERT_NE(iTeamLevel, iCollegeLevel) << "the fixture must tell the two levels apart";
    // All five scouting levels start at 20, which gives a panel text to compare with whichever
    // level is read.
    for (std::int16_t i = 1; i <= 5; ++i)
        qb.PlayerAttr().SetArmStrength(20, i);

    Model m = Open();
    m.SelectGridPlayer(1);
    ASSERT_EQ(m.DetailPanel().lId, qb.Id);
    const std::string sPanelAt20 = m.DetailPanel().asRating[7];

    // Raised at the team's level alone. If the model read the college level, the cell would still
    // show 20 and the panel would not change.
    qb.PlayerAttr().SetArmStrength(90, iTeamLevel);
    m.ChooseType("Attributes");
    m.SelectGridPlayer(1);
    EXPECT_EQ(m.GridRow(1).asStat[1], "90");
    EXPECT_NE(m.DetailPanel().asRating[7], sPanelAt20);
}
