// The recruiting board without its screen: opening and remembered choices,
// the list's filters and sorting, scrolling, the header counts, the grid's
// cells by view, and the card's paging through the board's list.
#include "recruiting/clsRecruitBoardModel.h"

#include "support/RecruitBoardFixture.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Board = clsRecruitBoardModel;

// Each test fills a small league with recruits, opens the board and works it as the screen would,
// by choices, toggles, clicks on the grid and scrolling, then compares the recruit IDs in the list
// or the texts on show. Load takes the remembered choices from global slots and LoadRecruitPlayer
// builds the list from them, so they run in that order. Because the slots outlive a board, they
// are cleared around each test; a second board in the same test sees what the first one chose.
class RecruitBoard : public recruit_board_test::RecruitBoardLeague {
protected:
    testing_support::ScriptedHost host;
    Board board;

    RecruitBoard() {
        modGlobals::g_aiRecruitBoard.fill(0);
        modGlobals::g_asRecruitBoard.fill("");
    }
    ~RecruitBoard() override {
        modGlobals::g_aiRecruitBoard.fill(0);
        modGlobals::g_asRecruitBoard.fill("");
    }

    // A test that needs a choice in force at the first build has to make it between these two
    // calls; the others change it afterwards and let the board rebuild.
    void Open() {
        board.Load();
        board.LoadRecruitPlayer();
    }
    // Reads the whole list by its places, which count from 1, and not just the rows that fit the
    // grid.
    std::vector<std::int32_t> List() const {
        std::vector<std::int32_t> v;
        for (std::int16_t i = 1; i <= board.Count(); ++i) v.push_back(board.ListId(i));
        return v;
    }
    // n recruits ranked 1..n, in Georgia.
    static void AddClass(int n) {
        // ID and national rank are the same number, so an expected list of IDs can be read as a
        // list of ranks.
        for (int i = 1; i <= n; ++i) AddRecruit(i, static_cast<std::int16_t>(i), 1, "GA");
    }
};

TEST_F(RecruitBoard, FirstOpeningShowsEverythingSortedByInterest) {
    SetService(1, 1);
    // Interest 10 for places 1 and 2 of his list, 9 for 3 and 4.
    AddRecruit(1, 1, 1, "GA").SetSchoolList(3, 1);
    // The first argument is the place of the team on his list. Recruits 2 and 3 have it at 1 and 2
    // and lead with interest 10; recruits 1 and 4 have it at 3 and 4 and follow with 9.
    AddRecruit(2, 2, 1, "GA").SetSchoolList(1, 1);
    AddRecruit(3, 3, 1, "GA").SetSchoolList(2, 1);
    AddRecruit(4, 4, 1, "GA").SetSchoolList(4, 1);
    Open();
    EXPECT_EQ(board.ViewType(), Board::Recruiting);
    // The view picked by default is written back to its slot, so the next opening finds it like a
    // choice of the player.
    EXPECT_EQ(modGlobals::g_aiRecruitBoard[Board::SlotView], Board::Recruiting);
    EXPECT_EQ(board.Filter(), 0);
    EXPECT_EQ(board.Region(), 0);
    EXPECT_EQ(board.StateText(), "All states");
    EXPECT_EQ(modGlobals::g_asRecruitBoard[Board::SlotState], "All");
    EXPECT_TRUE(board.HideCommitted());
    EXPECT_TRUE(board.HideNonQual());
    EXPECT_EQ(board.SortColumn(), "Interest");
    EXPECT_EQ(List(), (std::vector<std::int32_t>{2, 3, 1, 4})) << "equal interest in national order";
    EXPECT_EQ(modGlobals::g_iScreen, 36);
    EXPECT_EQ(modGlobals::g_iReady, 1);
}

TEST_F(RecruitBoard, ReopeningRestoresTheChoicesOfTheRun) {
    AddRecruit(1, 1, 1, "OH");
    AddRecruit(2, 2, 1, "MI");
    AddRecruit(3, 3, 1, "GA");
    Open();
    board.ChooseView("Ranking");
    board.ChooseRegion("Midwest");
    board.ChooseState("Ohio");
    // Nobody here has committed, so the list does not change. The toggle is there to see whether
    // its setting is restored.
    board.CommitToggle(2);
    EXPECT_EQ(List(), (std::vector<std::int32_t>{1}));

    // The new board shares nothing with the first but the global slots, so what it shows can only
    // come from them.
    Board again;
    again.Load();
    again.LoadRecruitPlayer();
    EXPECT_EQ(again.ViewType(), Board::Ranking);
    EXPECT_EQ(again.Region(), 3);
    EXPECT_EQ(again.StateText(), "Ohio");
    EXPECT_EQ(again.State(), "OH");
    EXPECT_FALSE(again.HideCommitted());
    EXPECT_EQ(again.CommitPicture(2), Board::ScreenPicture("misc", "toggle-button-lit.gif"));
    EXPECT_EQ(again.States().size(), 7u) << "All states and the six Midwest states";

    // Another region drops the state, also for the next opening.
    again.ChooseRegion("West");
    EXPECT_EQ(again.StateText(), "All states");
    Board third;
    // Load alone brings back the choices; the list is not needed for these checks.
    third.Load();
    EXPECT_EQ(third.StateText(), "All states");
    EXPECT_EQ(third.State(), "All");
}

TEST_F(RecruitBoard, HeaderClicksAlternateAndARebuildStartsAfresh) {
    AddRecruit(1, 1, 1, "GA", "Cole");
    AddRecruit(2, 2, 1, "GA", "Adams");
    AddRecruit(3, 3, 1, "GA", "Baker");
    Open();
    board.ChooseView("Personal");
    // Column 0 is the name: Adams, Baker, Cole on the first click, which is 2, 3, 1. Each further
    // click on it turns the order round.
    board.GridClick(0, 0);
    EXPECT_EQ(List(), (std::vector<std::int32_t>{2, 3, 1}));
    board.GridClick(0, 0);
    EXPECT_EQ(List(), (std::vector<std::int32_t>{1, 3, 2}));
    board.GridClick(0, 0);
    EXPECT_EQ(List(), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(board.SelectedPanel().lId, 2) << "a header click selects the first row";

    // Ratings: scouted recruits first, then a rebuild gives the column its own order again.
    for (int id : {1, 2}) Decide(1, id).iScout = 2;
    Recruit(2).SetPassing(5, 90);
    board.ChooseView("Ratings");
    board.GridClick(2, 0);
    EXPECT_EQ(List(), (std::vector<std::int32_t>{2, 1, 3}));
    board.GridClick(2, 0);
    EXPECT_EQ(board.SortDirection(), 1);
    // All three have 3 stars, so nobody drops out, but the list is rebuilt. The rebuild keeps the
    // column and sorts it in its first order, although the last click had reversed it.
    board.ChooseStars("3 star recruits");
    EXPECT_EQ(board.SortColumn(), "Pass");
    EXPECT_EQ(List(), (std::vector<std::int32_t>{2, 1, 3}));
    // Gives the reversed order, which shows that the rebuild also set the alternation back.
    board.GridClick(2, 0);
    EXPECT_EQ(List(), (std::vector<std::int32_t>{3, 1, 2}));

    // A view change keeps the order and the column; that view's own header toggles it.
    board.ChooseView("Ranking");
    EXPECT_EQ(List(), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(board.SortColumn(), "Pass");
}

TEST_F(RecruitBoard, FiltersNarrowTheList) {
    AddRecruit(1, 1, 4, "GA", "", 5);
    // The 18 marks him as an athlete beside his position 4, so both position filters have to find
    // him.
    AddRecruit(2, 2, 4, "OH", "", 3, 18);
    AddRecruit(3, 3, 2, "OH");
    AddRecruit(4, 4, 9, "MI").iCommitted = 1;
    AddRecruit(5, 5, 9, "GA").iCommitted = 2;
    AddRecruit(6, 6, 1, "GA").iIneligible = 1;
    // A first-year recruit counts as high school; year 3 puts him under junior college.
    Recruit(3).iYear = 3;
    Decide(1, 1).iOffer = 1;
    Decide(1, 4).iOffer = 2;
    // The call is made for its effect: an empty stake, without points or an offer, is enough to
    // count as recruited.
    Decide(1, 3);
    modGlobals::g_aoWatchList[1].Add(std::make_shared<clsWatch>(clsWatch{3}));
    // At the first opening the committed recruits 4 and 5 and the ineligible recruit 6 are hidden,
    // so "all" means 1, 2 and 3 until the toggles below.
    Open();
    board.ChooseView("Ranking"); // national order throughout
    board.GridClick(4, 0);
    struct Case {
        const char* sWhat;
        // A pointer to a member function lets each row name the box it uses.
        void (Board::*fn)(const std::string&);
        const char* sText;
        std::vector<std::int32_t> expected;
    };
    // The rows run on one board and build on each other. Choices in the same box replace one
    // another, but different boxes combine, so each group ends with its "all" entry before the
    // next begins.
    const Case cases[] = {
        {"high school", &Board::ChooseFilter, "High school", {1, 2}},
        {"junior college", &Board::ChooseFilter, "Junior college", {3}},
        {"watch list", &Board::ChooseFilter, "Watch list", {3}},
        {"recruited", &Board::ChooseFilter, "Recruited", {1, 3}},
        {"offers leave out his commitment here", &Board::ChooseFilter, "Scholarship offers", {1}},
        {"committed, but hidden", &Board::ChooseFilter, "Committed", {}},
        {"back to all", &Board::ChooseFilter, "Entire pool", {1, 2, 3}},
        {"wide receivers and the athlete", &Board::ChoosePosition, "Wide Receiver", {1, 2}},
        {"athletes", &Board::ChoosePosition, "Athlete", {2}},
        {"all positions", &Board::ChoosePosition, "All positions", {1, 2, 3}},
        {"midwest", &Board::ChooseRegion, "Midwest", {2, 3}},
        {"all regions", &Board::ChooseRegion, "All regions", {1, 2, 3}},
        {"five stars", &Board::ChooseStars, "5 star recruits", {1}},
        {"all stars", &Board::ChooseStars, "All recruits", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        (board.*c.fn)(c.sText);
        EXPECT_EQ(List(), c.expected) << c.sWhat;
    }
    board.CommitToggle(2);
    board.ChooseFilter("Committed");
    // Both kinds appear, the commitment to this school (4) and the one to another (5).
    EXPECT_EQ(List(), (std::vector<std::int32_t>{4, 5}));
    board.QualToggle(2);
    board.ChooseFilter("Entire pool");
    EXPECT_EQ(List(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(modGlobals::g_aiRecruitBoard[Board::SlotShowNonQual], 1);
}

TEST_F(RecruitBoard, TheSameEntryAgainChangesNothing) {
    AddClass(30);
    Open();
    // Moves off the top so that a rebuild would show, as it would start again at the first row.
    // Thirty recruits allow tops up to 7.
    board.ScrollChanged(5);
    ASSERT_EQ(board.First(), 5);
    board.ChooseStars("All recruits");
    EXPECT_EQ(board.First(), 5);
    modGlobals::g_iReady = 0; // while the screen fills itself its own events do nothing
    board.ChooseStars("5 star recruits");
    EXPECT_EQ(board.Stars(), 0);
    // The flag is a global, so it is set back for whatever runs next.
    modGlobals::g_iReady = 1;
}

TEST_F(RecruitBoard, ScrollBarFollowsTheListLength) {
    // The grid has 24 rows, so the last top row is the count less 23: 25 gives 2 and 100 gives 77.
    // With 24 the bar is disabled and its maximum stays at 2.
    struct Case {
        int n;
        bool bEnabled;
        std::int32_t lMax;
    };
    for (const Case c : {Case{24, false, 2}, Case{25, true, 2}, Case{100, true, 77}}) {
        // The recruits of the case before have the same IDs and must go. The reset takes the team
        // along, so it is added and selected again.
        modGlobals::ResetGameData(0);
        AddTeam(1, "GA", "Athens", "Bulldogs", "ATH");
        modGlobals::g_oConfig->iTeamSelected = 1;
        AddClass(c.n);
        Board b;
        b.Load();
        b.LoadRecruitPlayer();
        EXPECT_EQ(b.Scroll().bEnabled, c.bEnabled) << c.n;
        EXPECT_EQ(b.Scroll().lMax, c.lMax) << c.n;
        EXPECT_EQ(b.Scroll().lValue, 1) << c.n;
        b.ScrollChanged(b.Scroll().lMax);
        // For 100 recruits the top is 77 and row 24 shows place 100. For 24 the scroll changes
        // nothing and the row already shows the last one.
        EXPECT_EQ(b.GridRow(24).lId, c.n) << "the last top row shows the last 24";
    }
}

TEST_F(RecruitBoard, HeaderCountsScholarshipsAndAthletes) {
    AddScholarships(1, 57, 1);
    AddScholarships(1, 3, 4);
    for (int i = 1; i <= 8; ++i) {
        // All eight play position 4 and the first is also an athlete, so he is counted twice in
        // the header, under 4 and under 18.
        AddRecruit(i, static_cast<std::int16_t>(i), 4, "GA", "", 3, i == 1 ? 18 : 4);
        Decide(1, i).iOffer = 1;
    }
    Team(1).CurRecBudget = 1234567;
    Open();
    // 66 less 60 players and 8 offers is -2; the figure is shown below zero, not held at 0.
    // Position 4 counts 3 players and 8 offers, which makes 11.
    EXPECT_EQ(board.Scholarships(), "-2");
    EXPECT_EQ(board.Budget(), "1,234,567");
    EXPECT_EQ(board.PositionCount(1), "57 (3)");
    EXPECT_EQ(board.PositionCount(4), "11 (5)");
    EXPECT_EQ(board.PositionCount(18), "1 (0)");
    EXPECT_EQ(board.PositionCount(16), "0 (1)");
}

TEST_F(RecruitBoard, CellsOfEachView) {
    AddRecruit(1, 1, 4, "CA", "Jones", 3, 18);
    Player(1).iYear = 3;
    Player(1).lJC = 5;
    Recruit(1).iCommitted = 2;
    AddRecruit(2, 2, 2, "OH");
    // Recruits 2 and 3 sit on both sides of the limit for a stat worth showing: 35 receptions
    // leave the cell blank and 36 appear, and likewise 300 yards and 410.
    Recruit(2).SetStat(eHSStat::Receptions, 35, 1);
    Recruit(2).SetStat(eHSStat::RecYards, 300, 1);
    AddRecruit(3, 3, 2, "GA");
    Recruit(3).SetStat(eHSStat::Receptions, 36, 1);
    Recruit(3).SetStat(eHSStat::RecYards, 410, 1);
    Recruit(3).SetStat(eHSStat::KRAvg, 60, 1);
    Recruit(3).SetStat(eHSStat::KRTDs, 2, 1);
    // The stake colours his row yellow, while the value 1, an order of this week, must not reveal
    // ratings yet.
    Decide(1, 3).iScout = 1;
    Open();
    // Recruit 1 has committed and would otherwise be missing from row 1. His commitment takes
    // precedence in the row's colour and adds the school to his name.
    board.CommitToggle(2);
    board.ChooseView("Ranking");
    board.GridClick(4, 0);
    const auto& r1 = board.GridRow(1);
    EXPECT_EQ(r1.sName, "F. Jones* (AKR)");
    EXPECT_EQ(r1.lColor, Board::kSlate);
    EXPECT_EQ(r1.sPos, "WR(A)");
    EXPECT_EQ(board.GridRow(3).lColor, Board::kYellow);
    EXPECT_EQ(board.GridRow(2).lColor, Board::kWhite);
    EXPECT_EQ(board.GridRow(2).asStat[8], "?") << "a rank-3 service sees nothing outside the region";
    EXPECT_EQ(board.GridRow(3).asStat[7], "3-Star");

    board.ChooseView("Personal");
    EXPECT_EQ(board.GridRow(1).asStat[4], "Valley JC");
    EXPECT_EQ(board.GridRow(1).asStat[1], "6-2");
    EXPECT_EQ(board.Caption(5), "");
    board.ChooseView("Ratings");
    EXPECT_EQ(board.GridRow(3).asStat[1], "-") << "scouting ordered this week shows nothing yet";
    board.ChooseView("Off stats");
    EXPECT_EQ(board.GridRow(2).asStat[3], "");
    EXPECT_EQ(board.GridRow(2).asStat[4], "");
    EXPECT_EQ(board.GridRow(3).asStat[3], "36");
    EXPECT_EQ(board.GridRow(3).asStat[4], "410");
    board.ChooseView("ST stats");
    EXPECT_EQ(board.GridRow(3).asStat[3], "0");
    EXPECT_EQ(board.GridRow(3).asStat[4], "0");
    board.ChooseView("Def stats");
    // A view with fewer columns leaves both the caption and the cells blank, so nothing of the
    // view before remains.
    EXPECT_EQ(board.Caption(8), "");
    EXPECT_EQ(board.GridRow(1).asStat[8], "");
}

TEST_F(RecruitBoard, CardPagesWithinTheList) {
    AddClass(3);
    Open();
    board.ChooseView("Ranking");
    board.GridClick(4, 0);
    // The call returns the ID of the recruit to open, and 0 when there is none.
    EXPECT_EQ(board.GridDoubleClick(3), 3);
    EXPECT_EQ(board.CardNext(), 0) << "nobody follows the last";
    // The refused step past the end did not move the card: one back from 3 is 2.
    EXPECT_EQ(board.CardPrev(), 2);
    EXPECT_EQ(board.CardFirst(), 1);
    EXPECT_EQ(board.CardPrev(), 0);
    EXPECT_EQ(board.GridDoubleClick(5), 0) << "an empty row opens nothing";
    EXPECT_EQ(board.SelectedRow(), 1) << "the panel does not follow the card";
    EXPECT_EQ(board.SelectedPanel().lId, 1);
}

TEST_F(RecruitBoard, PanelOfTheSelectedRecruit) {
    // The home state is the cheapest: scouting costs 500 in Georgia and 1000 in Alabama, and the
    // lowest effort rises from 1000 to 2000, then to 3000 for California.
    AddRecruit(1, 1, 4, "GA");
    AddRecruit(2, 2, 4, "AL");
    AddRecruit(3, 3, 4, "CA");
    AddRecruit(4, 4, 4, "OH").iCommitted = 2;
    Decide(1, 2).dCurrPoints = 2500;
    // 13 is the pitch "Head coach" made this week and can still be changed. Recruit 3 has the same
    // pitch as 3, from an earlier week, which locks the box.
    Decide(1, 2).iPitch = 13;
    Decide(1, 3).iScout = 2;
    Decide(1, 3).iPitch = 3;
    Decide(1, 3).dCurrPoints = 3300;
    Open();
    board.CommitToggle(2);
    board.ChooseView("Ranking");
    board.GridClick(4, 0);
    struct Case {
        std::int16_t iRow;
        const char* sCost;
        const char* sFirst;
        const char* sEffort;
        const char* sPitch;
        bool bPitch, bScout;
        std::int16_t iRecruit;
    };
    // The 2500 of recruit 2 is shown as it is, but the 3300 of recruit 3 as 3000. The last value
    // is 1 before an effort is made and 2 once there is one to take back.
    const Case cases[] = {
        {1, "500", "1000", "1000", "None chosen", true, true, 1},
        {2, "1000", "2000", "2500", "Head coach", true, true, 2},
        {3, "Scouted", "3000", "3000", "Head coach", false, false, 2},
    };
    for (const Case& c : cases) {
        board.GridClick(0, c.iRow);
        const auto& pn = board.SelectedPanel();
        EXPECT_EQ(pn.sScoutCost, c.sCost) << c.iRow;
        EXPECT_EQ(pn.asEffort.front(), c.sFirst) << c.iRow;
        EXPECT_EQ(pn.sEffort, c.sEffort) << c.iRow;
        EXPECT_EQ(pn.sPitch, c.sPitch) << c.iRow;
        EXPECT_EQ(pn.bPitch, c.bPitch) << c.iRow;
        EXPECT_EQ(pn.bScout, c.bScout) << c.iRow;
        EXPECT_EQ(board.RecruitState(), c.iRecruit) << c.iRow;
    }
    // A commitment closes all four controls and empties the scouting cost.
    board.GridClick(0, 4);
    const auto& pn = board.SelectedPanel();
    EXPECT_FALSE(pn.bOffer || pn.bRecruit || pn.bScout || pn.bEffort);
    EXPECT_EQ(pn.sScoutCost, "");
    EXPECT_EQ(pn.sInterest, "?");
    // Row 9 lies past the four recruits, so the panel and the pointer keep the last valid row.
    board.GridClick(0, 9);
    EXPECT_EQ(board.SelectedPanel().lId, 4) << "an empty row changes nothing";
    EXPECT_EQ(board.PointerRow(), 4);
}

// The headers and tooltips of the seven views and the figure after every
// position count, against the copy written down apart from the code.
TEST_F(RecruitBoard, ViewHeadersAndPositionFiguresFollowTheWrittenTable) {
    const testing_support::ReferenceTables ref("tests/recruiting/data/board_tables.txt");
    Open();
    for (const auto& row : ref.Table("board columns")) {
        // A row holds the view, the column, the caption and the tooltip. Any other count would let
        // the reads below take the wrong cell.
        ASSERT_EQ(row.Size(), 4u) << row.Where(0);
        const auto iView = static_cast<std::int16_t>(row.Int(0));
        const auto iColumn = static_cast<std::int16_t>(row.Int(1));
        // Views are numbered from 1 and the list of their names from 0. The name is chosen as on
        // the screen, and the assertion after it makes sure the captions read belong to this view.
        board.ChooseView(Board::ViewItems().at(static_cast<std::size_t>(iView - 1)));
        ASSERT_EQ(board.ViewType(), iView) << row.Where(0);
        EXPECT_EQ(board.Caption(iColumn), row.Text(2)) << row.Where(2);
        EXPECT_EQ(board.Tip(iColumn), row.Text(3)) << row.Where(3);
    }
    // One row can cover several positions. Nobody has a player or an offer in this league, so each
    // count is 0 and only the figure behind it is compared, as in "0 (3)" for position 1.
    for (const auto& row : ref.Table("position figures"))
        for (int iPos : testing_support::cells::Numbers(row.Text(0)))
            EXPECT_EQ(board.PositionCount(static_cast<std::int16_t>(iPos)), "0 " + row.Text(1)) << row.Where(0);
}

} // namespace
