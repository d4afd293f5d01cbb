// The recruit view, the watch list and the visits screen without their
// screens: the shared page, scroll range, filters, header sort and card
// paging, the view's calendar, the grid's views and cells, and the visits.
#include "recruiting/clsRecruitGridModel.h"
#include "recruiting/clsRecruitViewModel.h"

#include "common/modNavigation.h"
#include "recruiting/clsRecruitBoardModel.h"
#include "core/clsWatchList.h"
#include "recruiting/modRecruiting.h"
#include "support/RecruitBoardFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Frame = clsRecruitListFrame;
using Grid = clsRecruitGridModel;
using View = clsRecruitViewModel;

// A line of the written-down tables split at " | ".
std::vector<std::string> Fields(const std::string& sLine) {
    // Cuts at each separator and then takes the rest of the line, so "a | b" gives two fields, and
    // a line without a separator gives one field holding the whole text. Two separators in a row
    // give an empty field between them.
    std::vector<std::string> v;
    std::size_t i = 0;
    // The step of 3 is the length of " | "; k lives in the condition, so the last search that
    // finds nothing ends the loop before it can push.
    for (std::size_t k; (k = sLine.find(" | ", i)) != std::string::npos; i = k + 3) v.push_back(sLine.substr(i, k - i));
    v.push_back(sLine.substr(i));
    return v;
}

// Reads the table file anew on each call and keeps the lines whose first word is sKind. The kind
// word stays at the head of field 0 with whatever stands before the first separator, so callers
// must read past it to reach their numbers.
std::vector<std::vector<std::string>> TableLines(const std::string& sKind) {
    std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/recruiting/data/recruit_list_tables.txt");
    std::vector<std::vector<std::string>> lines;
    for (std::string s; std::getline(in, s);)
        if (s.rfind(sKind + " ", 0) == 0) lines.push_back(Fields(s));
    // Without this check a missing file or a misspelt kind would give an empty list, and the tests
    // that loop over the lines would pass without comparing anything.
    EXPECT_FALSE(lines.empty()) << sKind;
    return lines;
}

// Shared base of the tests below. It puts watch entries, visit candidates and calendar values
// straight into the globals, and finds columns and boxes by name, so a test does not depend on
// their position.
class RecruitList : public recruit_board_test::RecruitBoardLeague {
protected:
    testing_support::ScriptedHost host;

    // ScrollChanged does nothing while this flag is 0, so it has to be up before a test scrolls.
    RecruitList() { modGlobals::g_iReady = 1; }

    static void SetCalendar(const std::string& sStage, std::int16_t iWeek) {
        modGlobals::g_oConfig->SetStage(sStage);
        modGlobals::g_oConfig->iWeek = iWeek;
    }
    // Adds the entry without looking whether such a recruit exists; the test of a gone recruit
    // relies on that to put id 999 on the list.
    static void Watch(std::int32_t lId, std::int16_t iTeam = 1) {
        auto p = std::make_shared<clsWatch>();
        p->Id = lId;
        modGlobals::g_aoWatchList[iTeam].Add(p);
    }
    // The counterpart of Watch for the visits screen, for team 1. It writes the candidate list and
    // leaves the watch list alone, so a test can tell whether booking a visit adds the recruit
    // there.
    static void Candidate(std::int32_t lId) {
        auto p = std::make_shared<clsWatch>();
        p->Id = lId;
        modGlobals::g_aoVisitList[1].Add(p);
    }
    // Collects the whole list in its current order through the 1-based ListId, not just the page
    // on show, so the result does not depend on the scroll position.
    static std::vector<std::int32_t> List(const clsRecruitListModel& m) {
        std::vector<std::int32_t> v;
        for (std::int16_t i = 1; i <= m.Count(); ++i) v.push_back(m.ListId(i));
        return v;
    }
    // An unknown name marks the test as failed but still returns 0, so the test runs on with the
    // first column and its later messages may mislead. The ADD_FAILURE with the name is the one to
    // read.
    static std::size_t Col(const Frame& m, const std::string& sName) {
        for (std::size_t i = 0; i < m.Columns().size(); ++i)
            if (m.Columns()[i].sName == sName) return i;
        ADD_FAILURE() << sName;
        return 0;
    }
    // The cells of a row stand in the same order as Columns(), so one index serves both. The at()
    // throws if a row holds fewer cells than there are columns.
    static const Frame::Cell& CellOf(const Frame& m, std::int16_t iRow, const std::string& sName) {
        return m.GridRow(iRow).aCells.at(Col(m, sName));
    }
    static std::size_t BoxIndex(const Frame& m, const std::string& sName) {
        for (std::size_t i = 0; i < m.Boxes().size(); ++i)
            if (m.Boxes()[i].sName == sName) return i;
        ADD_FAILURE() << sName;
        return 0;
    }
    static void Pick(Frame& m, const std::string& sBox, const std::string& sText) { m.Choose(BoxIndex(m, sBox), sText); }
    // Row 0 stands for the header line, so this click asks for a sort; rows from 1 on are recruits
    // and the same call selects one of them.
    static void Header(Frame& m, const std::string& sName) { m.CellClick(Col(m, sName), 0); }
    // A dozen recruits over three regions: 1-4 in Georgia (Southeast), 5-8 in
    // Ohio (Midwest), 9-12 in California (West), ranked by id.
    static void Dozen() {
        // The position runs through 1 to 4 as 1 + i % 4, so recruit 1 gets position 2 and recruit
        // 4 gets position 1. Every region then holds each of the four positions once.
        for (int i = 1; i <= 12; ++i)
            AddRecruit(i, static_cast<std::int16_t>(i), static_cast<std::int16_t>(1 + i % 4),
                       i <= 4 ? "GA" : i <= 8 ? "OH" : "CA");
    }
};

// ------------------------------------------------------------------ the frame

TEST_F(RecruitList, ScrollRangeFollowsTheListLength) {
    // Max is the first row of the last full page, count - rows + 1: 200 recruits on 34 rows give
    // 167. It never drops below 2, so 34 on 34 rows still reports 2 and the disabled bar is what
    // stops scrolling. The pair 34 and 35 tests the edge where the bar comes alive.
    struct Case {
        std::int32_t lCount;
        std::int16_t iRows;
        bool bEnabled;
        std::int32_t lMax;
    } cases[] = {{0, 34, false, 2}, {34, 34, false, 2}, {35, 34, true, 2}, {36, 34, true, 3},
                 {200, 34, true, 167}, {30, 30, false, 2}, {31, 30, true, 2}, {100, 34, true, 67}};
    for (const Case& c : cases) {
        Frame::ScrollBar bar;
        // A value other than 1 beforehand, so that the check for 1 below proves SetBounds resets
        // it.
        bar.lValue = 9;
        Frame::SetBounds(bar, c.lCount, c.iRows);
        EXPECT_EQ(bar.bEnabled, c.bEnabled) << c.lCount;
        EXPECT_EQ(bar.lMax, c.lMax) << c.lCount;
        EXPECT_EQ(bar.lMin, 1);
        EXPECT_EQ(bar.lValue, 1);
    }
}

TEST_F(RecruitList, MarkerTopsAndStateListsAreTheWrittenOnes) {
    for (const auto& f : TableLines("marker")) {
        std::istringstream in(f[0]);
        std::string sKind;
        int iRow = 0, iTop = 0;
        in >> sKind >> iRow >> iTop;
        // The table holds the marker's top; the row itself starts 60 units higher, and checking
        // both from one number ties the two formulas together.
        EXPECT_EQ(Frame::MarkerTop(static_cast<std::int16_t>(iRow)), iTop) << iRow;
        EXPECT_EQ(Frame::RowTop(static_cast<std::int16_t>(iRow)), iTop - 60);
    }
    for (const auto& f : TableLines("states")) {
        // Seven characters are skipped, the word "states" and its blank, which leaves the region
        // number.
        const int iRegion = std::stoi(f[0].substr(7));
        const auto items = Frame::StateItems(static_cast<std::int16_t>(iRegion));
        // The table counts the states alone, and the box has "All states" in front of them, hence
        // the one more. It is an ASSERT because items[0] and items[1] are read next.
        ASSERT_EQ(items.size(), std::stoul(f[1]) + 1) << iRegion;
        EXPECT_EQ(items[0], "All states");
        EXPECT_EQ(items[1], f[2]);
        EXPECT_EQ(items.back(), f[3]);
    }
}

TEST_F(RecruitList, ThirtyFiveWatchedScrollToTheLastRecruitAndTheWheelStopsAtMax) {
    // One recruit more than the 34 rows of the watch list, the shortest list that can scroll: Max
    // is 35 - 34 + 1 = 2.
    for (int i = 1; i <= 35; ++i) {
        AddRecruit(i, static_cast<std::int16_t>(i), 1, "GA");
        Watch(i);
    }
    Grid watch(Grid::eScreen::WatchList);
    watch.Open();
    EXPECT_TRUE(watch.Scroll().bEnabled);
    EXPECT_EQ(watch.Scroll().lMax, 2);
    // A negative delta moves the list one row down, so the page runs from recruit 2 to recruit 35.
    watch.Wheel(-120, false);
    EXPECT_EQ(watch.Scroll().lValue, 2);
    EXPECT_EQ(watch.GridRow(1).lId, 2);
    EXPECT_EQ(watch.GridRow(34).lId, 35);
    watch.Wheel(-120, false);
    EXPECT_EQ(watch.Scroll().lValue, 2) << "a notch at Max does nothing";
    // The delta points upwards, where there is room to move, so the unchanged value must come from
    // the second argument and not from the end of the range.
    watch.Wheel(120, true);
    EXPECT_EQ(watch.Scroll().lValue, 2) << "nothing while maximised";
    watch.ScrollUp();
    EXPECT_EQ(watch.GridRow(1).lId, 1);

    // The scroll bar's Change is ignored while the screen fills itself.
    modGlobals::g_iReady = 0;
    // The list stands at 1 after ScrollUp, and 2 is a valid position, so an unchanged First()
    // shows that the flag blocked the call.
    watch.ScrollChanged(2);
    EXPECT_EQ(watch.First(), 1);
    modGlobals::g_iReady = 1;
}

TEST_F(RecruitList, HeaderClicksAlternateAndAnotherHeaderStartsInItsFirstOrder) {
    Dozen();
    // Heights repeat every five recruits: 4 and 9 get 74, 5 and 10 get 70. These ties make the
    // comparison of whole lists below stricter than a look at the first recruit.
    for (int i = 1; i <= 12; ++i) Player(i).Height = static_cast<std::int16_t>(70 + i % 5);
    View view;
    view.Load();
    Header(view, "lblHt");
    const auto first = List(view);
    EXPECT_EQ(Player(first.front()).Height, 74) << "height: tallest first";
    Header(view, "lblHt");
    EXPECT_EQ(Player(List(view).front()).Height, 70);
    // The third click must give back the very order of the first, with equal heights in the same
    // places.
    Header(view, "lblHt");
    EXPECT_EQ(List(view), first);
    // The height sort was last clicked into its tallest-first order; the number column ignores
    // that and begins with the best rank.
    Header(view, "lblNum");
    EXPECT_EQ(List(view), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(view.SortColumn(), "Rank");
    Header(view, "lblStats");
    EXPECT_EQ(view.SortColumn(), "Rank") << "the stat line sorts nothing";
}

TEST_F(RecruitList, AFilterChangedWhileScrolledShowsTheNewListFromItsTop) {
    // Odd ids are quarterbacks and even ids have position 4, so the filter below leaves exactly 30
    // of the 60.
    for (int i = 1; i <= 60; ++i) AddRecruit(i, static_cast<std::int16_t>(i), i % 2 ? 1 : 4, "GA");
    View view;
    view.Load();
    view.ScrollChanged(20);
    EXPECT_EQ(view.First(), 20);
    // Sorting by name also moves the view off rank order, so the later check for "Rank" shows that
    // the filter resets the sort as well as the scroll position.
    Header(view, "lblName");
    EXPECT_EQ(view.First(), 20) << "the recruit view keeps its place on a sort";
    Pick(view, "cmbPos", "Quarterback");
    EXPECT_EQ(view.Count(), 30);
    EXPECT_EQ(view.First(), 1);
    EXPECT_EQ(view.Scroll().lValue, 1);
    // The range must be worked out again for the shorter list. Left at its old size, the bar would
    // let the page start beyond the last quarterback.
    EXPECT_EQ(view.Scroll().lMax, 2);
    EXPECT_EQ(view.SortColumn(), "Rank");
    EXPECT_EQ(view.GridRow(1).lId, 1);
}

TEST_F(RecruitList, AthleteAndOutsideLinebackerFilters) {
    AddRecruit(1, 1, 12, "GA");                       // an outside linebacker
    AddRecruit(2, 2, 12, "GA", "", 3, 18);            // an athlete who plays outside linebacker
    AddRecruit(3, 3, 2, "GA", "", 3, 18);             // an athlete who plays running back
    AddRecruit(4, 4, 1, "GA");
    View view;
    view.Load();
    // The athlete choice goes by the 18 passed as the last argument, while a position choice goes
    // by the real position. Recruit 2 meets both and so turns up under either.
    Pick(view, "cmbPos", "Athlete");
    EXPECT_EQ(List(view), (std::vector<std::int32_t>{2, 3}));
    Pick(view, "cmbPos", "Outside Linebacker");
    EXPECT_EQ(List(view), (std::vector<std::int32_t>{1, 2}));
    // Choosing all positions drops the condition, so recruit 4, whom neither earlier choice
    // showed, is back in the count.
    Pick(view, "cmbPos", "All positions");
    EXPECT_EQ(view.Count(), 4);
}

TEST_F(RecruitList, RegionThenStateThenAnotherRegion) {
    Dozen();
    // A second Midwest state, so that choosing Ohio has somebody to remove from the region's list.
    AddRecruit(13, 13, 1, "MI");
    View view;
    view.Load();
    Pick(view, "cmbRegion", "Midwest");
    EXPECT_EQ(List(view), (std::vector<std::int32_t>{5, 6, 7, 8, 13}));
    // The state box is refilled from the region: "All states" and six Midwest states.
    EXPECT_EQ(view.Boxes()[BoxIndex(view, "cmbState")].asItems.size(), 7u);
    Pick(view, "cmbState", "Ohio");
    EXPECT_EQ(List(view), (std::vector<std::int32_t>{5, 6, 7, 8}));
    // Ohio is not in the West. If the state outlived the change of region, the list would still
    // show the Ohio recruits, so the choice and the text of the box both go back to all.
    Pick(view, "cmbRegion", "West");
    EXPECT_EQ(view.State(), "All");
    EXPECT_EQ(view.Boxes()[BoxIndex(view, "cmbState")].sText, "All states");
    EXPECT_EQ(List(view), (std::vector<std::int32_t>{9, 10, 11, 12}));
    // A state alone decides, whatever the region.
    Pick(view, "cmbState", "California");
    EXPECT_EQ(view.Count(), 4);
}

TEST_F(RecruitList, CardPagingFollowsTheOpenedRecruitAndStopsAtBothEnds) {
    Dozen();
    // The recruit view opens a card in week 8 of the Offseason; in the other weeks tried in the
    // calendar test ShowRecruitCard returns 0.
    SetCalendar("Offseason", 8);
    View view;
    view.Load();
    // A double click opens the card at its row; paging goes on from there.
    EXPECT_EQ(view.ShowRecruitCard(11), 11);
    EXPECT_EQ(view.CardIndex(), 11);
    EXPECT_EQ(view.CardNext(), 12);
    EXPECT_FALSE(view.CanPageNext());
    // Returning 0 must not move the index: it stays at 12, so the Prev that follows gives 11 and
    // not 12.
    EXPECT_EQ(view.CardNext(), 0) << "Next stops at the last listed recruit";
    EXPECT_EQ(view.CardIndex(), 12);
    EXPECT_EQ(view.CardPrev(), 11);
    EXPECT_EQ(view.CardFirst(), 1);
    EXPECT_FALSE(view.CanPagePrev());
    EXPECT_EQ(view.CardPrev(), 0);
    // Twelve recruits leave row 20 empty. The failed opening also keeps the card index at 1, where
    // CardFirst put it.
    EXPECT_EQ(view.ShowRecruitCard(20), 0) << "a blank row opens nothing";
    EXPECT_EQ(view.CardIndex(), 1);
}

// ------------------------------------------------------------------ the recruit view

TEST_F(RecruitList, RecruitViewFollowsTheCalendar) {
    // Gives team 1 a service of level 2, which differs from the exact reading asked for with 1, so
    // the dots below can tell which of the two was used.
    SetService(1, 2);
    AddRecruit(1, 1, 1, "GA").SetSchoolList(1, 1);
    AddRecruit(2, 2, 1, "GA").SetSchoolList(1, 1);
    AddRecruit(3, 3, 1, "GA");
    Decide(1, 1).iVisit = 3; // booked to visit
    Decide(1, 2).iOffer = 1; // an offer, no visit
    // Taken before the loop from the same function the view should use; the test is about when the
    // line appears, not about its wording.
    const std::string sStats = modRecruiting::FormatRecruitStatLine(1);
    // The table steps over each threshold: statistics are hidden in Training Camp and until week 4
    // of the Season. A booked visit lights the row in the Season and again in Offseason week 8,
    // whereas an offer without a visit lights it in that last week alone. The card and the other
    // picture also belong to that week.
    struct Case {
        const char* sStage;
        std::int16_t iWeek;
        bool bStats;
        bool bVisitLit, bOfferLit;
        bool bCard;
        const char* sPicture;
    } cases[] = {
        {"Training Camp", 1, false, false, false, false, "seasonrecruit.jpg"},
        {"Training Camp", 9, false, false, false, false, "seasonrecruit.jpg"},
        {"Season", 3, false, true, false, false, "seasonrecruit.jpg"},
        {"Season", 4, true, true, false, false, "seasonrecruit.jpg"},
        {"Offseason", 1, true, false, false, false, "seasonrecruit.jpg"},
        {"Offseason", 7, true, false, false, false, "seasonrecruit.jpg"},
        {"Offseason", 8, true, true, true, true, "offseasonrecruit.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sStage) + " week " + std::to_string(c.iWeek));
        SetCalendar(c.sStage, c.iWeek);
        // A fresh view for each case, so that nothing painted under the previous calendar can
        // carry over.
        View view;
        view.Load();
        EXPECT_EQ(modGlobals::g_iScreen, 24);
        EXPECT_EQ(view.Background(), clsRecruitBoardModel::ScreenPicture("seasonrecruit", c.sPicture));
        EXPECT_EQ(CellOf(view, 1, "lblStats").sText, c.bStats ? sStats : "None until week 4");
        EXPECT_EQ(view.GridRow(1).lColor, c.bVisitLit ? Frame::kYellow : Frame::kWhite);
        EXPECT_EQ(view.GridRow(2).lColor, c.bOfferLit ? Frame::kYellow : Frame::kWhite);
        // Recruit 3 has no stake and must stay white in every case, which shows that the colour
        // comes from the stake and not from the calendar alone.
        EXPECT_EQ(view.GridRow(3).lColor, Frame::kWhite);
        // The booked recruit's dot is the exact one in the Season, the service's otherwise.
        const bool bExact = std::string(c.sStage) == "Season";
        EXPECT_EQ(CellOf(view, 1, "imgInterest").sTip,
                  modNavigation::GetRecruitInterestImage(bExact ? 1 : 2, 1, 1).sWord);
        // Recruit 2 has an offer but no visit, so his dot stays at the service's level even in the
        // Season.
        EXPECT_EQ(CellOf(view, 2, "imgInterest").sPicture, modNavigation::GetRecruitInterestImage(2, 2, 1).sPath);
        EXPECT_EQ(view.ShowRecruitCard(1), c.bCard ? 1 : 0);
    }
}

TEST_F(RecruitList, RecruitViewColumnsAreTheWrittenOnes) {
    View view;
    const auto lines = TableLines("view");
    // Lines and columns are compared by position, so the table fixes the order of the columns too.
    // The ASSERT keeps the loop from reading past the shorter of the two.
    ASSERT_EQ(lines.size(), view.Columns().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream in(lines[i][0]);
        std::string sKind, sName;
        int iLeft = 0, iCell = 0;
        in >> sKind >> sName >> iLeft >> iCell;
        const auto& c = view.Columns()[i];
        EXPECT_EQ(c.sName, sName);
        EXPECT_EQ(c.iLeft, iLeft) << sName;
        // The left edge of the cells is written down separately from the header's, so both have to
        // be kept in step with the table when a column moves.
        EXPECT_EQ(c.CellLeft(), iCell) << sName;
        EXPECT_EQ(c.sCaption, lines[i][1]) << sName;
    }
}

TEST_F(RecruitList, RecruitViewCellsOfAJuniorCollegeAthlete) {
    // Id 7 with rank 1: the two differ so that the number column can be seen to print the rank and
    // not the id.
    auto& r = AddRecruit(7, 1, 12, "OH", "Stone", 4, 18);
    // Year 3 marks a junior college player, which the name cell shows by the asterisk. The 18
    // above makes him an athlete and adds the "(A)" to his real position.
    Player(7).iYear = 3;
    // 74 inches are 6 times 12 and 2 over, shown as "6-2".
    Player(7).Height = 74;
    Player(7).Weight = 231;
    View view;
    view.Load();
    EXPECT_EQ(CellOf(view, 1, "lblNum").sText, "1");
    EXPECT_EQ(CellOf(view, 1, "lblName").sText, "F. Stone*");
    EXPECT_EQ(CellOf(view, 1, "lblPos").sText, "OLB(A)");
    EXPECT_EQ(CellOf(view, 1, "lblHt").sText, "6-2");
    EXPECT_EQ(CellOf(view, 1, "lblWt").sText, "231");
    EXPECT_EQ(CellOf(view, 1, "lblHS").sText, r.GetSchoolName());
    EXPECT_EQ(CellOf(view, 1, "lblState").sText, "OH");
    EXPECT_EQ(CellOf(view, 1, "lblReg").sText, "MW");
    EXPECT_EQ(CellOf(view, 1, "imgRecGrade").sTip, modNavigation::GetRatingImage(4).sWord);
}

TEST_F(RecruitList, RecruitViewRepaintsAfterAnOfferAndSortsInterestByBand) {
    SetService(1, 1);
    // Interest 9 (band 5), 1 (band 1) and 7 (band 4) on their lists.
    const std::pair<std::int16_t, std::int16_t> places[] = {{9, 9}, {1, 1}, {5, 7}};
    for (int id = 1; id <= 3; ++id) {
        auto& r = AddRecruit(id, static_cast<std::int16_t>(id), 1, "GA");
        // The first number is the place on the recruit's list and the second the interest stored
        // at that place; both calls must use the same place or the interest would belong to
        // another school.
        r.SetSchoolList(places[id - 1].first, 1);
        r.SetInterestList(places[id - 1].first, places[id - 1].second);
    }
    View view;
    view.Load();
    EXPECT_EQ(view.GridRow(2).lColor, Frame::kWhite);
    Decide(1, 2).iOffer = 1;
    // The offer was written straight into the stake, behind the view's back; filling the page
    // again picks up the new colour without a reload.
    view.ShowRecruits();
    EXPECT_EQ(view.GridRow(2).lColor, Frame::kYellow);

    Header(view, "imgInterest");
    EXPECT_EQ(view.SortColumn(), "SeasonInterest");
    // Band 1 is the strongest, so recruit 2 leads although his rank is second. The reversed order
    // puts him last of the three.
    EXPECT_EQ(view.ListId(1), 2) << "the keenest first";
    Header(view, "imgInterest");
    EXPECT_EQ(view.ListId(3), 2) << "then the reverse";
}

// ------------------------------------------------------------------ the grid

TEST_F(RecruitList, GridHeadersAreTheWrittenOnes) {
    Grid watch(Grid::eScreen::WatchList), visits(Grid::eScreen::Visits);
    watch.Open();
    visits.Open();
    for (const auto& f : TableLines("header")) {
        std::istringstream in(f[0]);
        std::string sKind, sScreen;
        int iView = 0, iCol = 0;
        in >> sKind >> sScreen >> iView >> iCol;
        Grid& g = sScreen == "visits" ? visits : watch;
        // Views are numbered from 1 in the table and from 0 in ViewItems. Choosing the view first
        // matters, because the captions of the statistic columns change with it.
        Pick(g, "cmbType", Grid::ViewItems()[static_cast<std::size_t>(iView - 1)]);
        const auto& c = g.Columns()[Col(g, "lblStat" + std::to_string(iCol))];
        EXPECT_EQ(c.sCaption, f[1]) << f[0];
        // A table line without a third field stands for a header that must have no tip.
        EXPECT_EQ(c.sTip, f.size() > 2 ? f[2] : "") << f[0];
    }
    for (const auto& f : TableLines("fixed")) {
        std::istringstream in(f[0]);
        std::string sKind, sName;
        int iLeft = 0;
        in >> sKind >> sName >> iLeft;
        for (Grid* g : {&watch, &visits}) {
            const auto& c = g->Columns()[Col(*g, sName)];
            EXPECT_EQ(c.iLeft, iLeft) << sName;
            // The captions of lblStat1 to lblStat9 depend on the view and were compared above.
            // Here they are skipped, while lblStat10 and the other columns must read the same on
            // both screens. The left edge is checked for all of them.
            if (sName.rfind("lblStat", 0) != 0 || sName == "lblStat10") {
                EXPECT_EQ(c.sCaption, f[1]) << sName;
            }
        }
    }
    EXPECT_EQ(watch.RowCount(), 34);
    EXPECT_EQ(visits.RowCount(), 30);
}

TEST_F(RecruitList, GridCellsByViewScreenAndRecruit) {
    SetService(1, 1);
    auto& a = AddRecruit(1, 1, 1, "GA");
    a.dTime40 = 4.6;
    // Below the 2.0 of recruit 3, so the eligibility cell depends on the exam: it reads "Exam" in
    // week 11 and "Yes" in week 12. The visits screen prints the score itself, and not before week
    // 13.
    a.dGPA = 1.8;
    a.iExam = 19;
    a.SetSchoolList(2, 1);
    // The same rating at all five levels makes the expected 70 independent of which level the
    // team's scouts have.
    for (std::int16_t i = 1; i <= 5; ++i) a.SetPassing(i, 70);
    auto& b = AddRecruit(2, 2, 1, "GA");
    b.dGPA = 1.8;
    // Has the same 1.8 as recruit 1 but is marked ineligible, which turns the eligibility cell to
    // "No" already in week 11.
    b.iIneligible = 1;
    b.iCommitted = 2;
    auto& c = AddRecruit(3, 3, 11, "GA");
    c.dGPA = 2.0;
    c.SetTackles(41, 1);
    // The stake exists for recruit 1 alone. The others show "-" for points, as having no stake is
    // not the same as a stake of 0, and the same 1250 is written with a comma on the visits
    // screen.
    Decide(1, 1).dPoints = 1250;
    Decide(1, 1).iOffer = 1;
    Decide(1, 1).iVisit = 5;
    Decide(1, 1).iScout = 2;
    // The same three recruits go on both lists in rank order, so the row number equals the id on
    // either screen.
    for (int id : {1, 2, 3}) {
        Watch(id);
        Candidate(id);
    }
    struct Case {
        const char* sScreen;
        std::int16_t iWeek;
        const char* sView;
        std::int16_t iRow;
        const char* sColumn;
        std::string sText;
    } cases[] = {
        {"watch", 11, "Recruiting", 1, "lblStat1", "4.6"},
        {"watch", 11, "Recruiting", 1, "lblStat5", "Exam"},
        {"watch", 12, "Recruiting", 1, "lblStat5", "Yes"},
        {"watch", 11, "Recruiting", 2, "lblStat5", "No"},
        {"watch", 11, "Recruiting", 3, "lblStat5", "Yes"},
        {"watch", 11, "Recruiting", 1, "lblStat6", "Yes"},
        {"watch", 11, "Recruiting", 2, "lblStat6", "No"},
        {"watch", 11, "Recruiting", 1, "lblStat7", "1250"},
        {"watch", 11, "Recruiting", 2, "lblStat7", "-"},
        {"watch", 11, "Recruiting", 1, "lblStat8", "Yes"},
        {"watch", 11, "Recruiting", 3, "lblStat8", "No"},
        {"watch", 11, "Recruiting", 2, "lblStat9", "AKR"},
        {"watch", 11, "Recruiting", 1, "lblStat9", "No"},
        {"watch", 11, "Recruiting", 1, "lblStat10", "10"},
        {"visits", 12, "Recruiting", 1, "lblStat5", "-"},
        {"visits", 13, "Recruiting", 1, "lblStat5", "19"},
        {"visits", 12, "Recruiting", 1, "lblStat6", "1.8"},
        {"visits", 12, "Recruiting", 1, "lblStat7", "1,250"},
        {"visits", 12, "Recruiting", 2, "lblStat7", "-"},
        {"watch", 11, "Ratings", 1, "lblStat1", "70"},
        {"watch", 11, "Ratings", 2, "lblStat1", "-"},
        {"watch", 11, "Ratings", 2, "lblStat8", "-"},
        {"watch", 11, "Ratings", 2, "lblStat9", "3"},
        {"visits", 11, "Def Stats", 3, "lblStat1", "41"},
        {"visits", 11, "Def Stats", 3, "lblStat8", ""},
        {"watch", 11, "Off Stats", 1, "lblStat1", "0.0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.sScreen) + " week " + std::to_string(k.iWeek) + " " + k.sView + " row " +
                     std::to_string(k.iRow) + " " + k.sColumn);
        // The week is set before the grid is built and opened, since what some cells show depends
        // on it.
        modGlobals::g_oConfig->iWeek = k.iWeek;
        Grid g(std::string(k.sScreen) == "visits" ? Grid::eScreen::Visits : Grid::eScreen::WatchList);
        g.Open();
        Pick(g, "cmbType", k.sView);
        // Stops at once if the rows are not in the expected order; otherwise the cell comparison
        // would quietly judge another recruit.
        ASSERT_EQ(g.GridRow(k.iRow).lId, k.iRow);
        EXPECT_EQ(CellOf(g, k.iRow, k.sColumn).sText, k.sText);
    }
}

TEST_F(RecruitList, GridSortsByFortyInterestAndUnknownCodes) {
    SetService(1, 1);
    AddRecruit(1, 1, 1, "GA").dTime40 = 4.5;
    AddRecruit(2, 2, 1, "GA").dTime40 = 4.9;
    AddRecruit(3, 3, 1, "GA").dTime40 = 4.7;
    // Equal interest for 2 and 3, none seen for 1.
    Recruit(2).SetSchoolList(1, 1);
    Recruit(3).SetSchoolList(2, 1);
    // Added out of rank order on purpose, to show that opening the list sorts it.
    for (int id : {3, 1, 2}) Watch(id);
    Grid g(Grid::eScreen::WatchList);
    g.Open();
    EXPECT_EQ(List(g), (std::vector<std::int32_t>{1, 2, 3})) << "a new list stands in rank order";
    Header(g, "lblStat1"); // "40"
    EXPECT_EQ(List(g), (std::vector<std::int32_t>{2, 3, 1})) << "the slowest first";
    Header(g, "lblStat1");
    EXPECT_EQ(List(g), (std::vector<std::int32_t>{1, 3, 2}));
    Header(g, "lblStat10");
    // Their places on the two lists differ, first and second, yet recruits 2 and 3 count as
    // equally keen, so the tie goes to rank.
    EXPECT_EQ(List(g), (std::vector<std::int32_t>{2, 3, 1})) << "equal interest: the better rank first; ? last";
    EXPECT_EQ(g.SortColumn(), "Interest");
    Header(g, "imgRecGrade");
    EXPECT_EQ(g.SortColumn(), "Interest") << "the grade dots have no header";

    Pick(g, "cmbType", "Def Stats");
    EXPECT_EQ(g.SortColumn(), "Rank") << "a view change returns to rank order";
    // With nothing to tell the recruits apart the result must still be definite, and it falls back
    // to rank.
    Header(g, "lblStat8"); // the empty header: every key alike
    EXPECT_EQ(List(g), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(RecruitList, AnUnseenInterestShowsAQuestionMarkAndSortsAsNothing) {
    // Without a service the team sees no interest outside its own region.
    AddRecruit(1, 1, 1, "CA");
    AddRecruit(2, 2, 1, "GA").SetSchoolList(1, 1);
    for (int id : {1, 2}) Watch(id);
    Grid g(Grid::eScreen::WatchList);
    g.Open();
    EXPECT_EQ(CellOf(g, 1, "lblStat10").sText, "?");
    EXPECT_NE(CellOf(g, 2, "lblStat10").sText, "?");
    Header(g, "lblStat10");
    EXPECT_EQ(List(g), (std::vector<std::int32_t>{2, 1}));
}

// ------------------------------------------------------------------ the watch list

TEST_F(RecruitList, WatchListOrderColoursAndGoneRecruits) {
    AddRecruit(1, 30, 1, "GA"); // A
    AddRecruit(2, 10, 1, "GA"); // B
    AddRecruit(3, 20, 1, "GA"); // C
    // The best rank of all but not watched; he must not appear although the list is ordered by
    // rank.
    AddRecruit(4, 5, 1, "GA");
    for (int id : {1, 2, 3}) Watch(id);
    // An old mail's watch action put a recruit who is gone on the list.
    Watch(999);
    Grid g(Grid::eScreen::WatchList);
    g.Open();
    // Opening the grid also sets the current screen, 37 for the watch list and 39 for the visits.
    EXPECT_EQ(modGlobals::g_iScreen, 37);
    EXPECT_EQ(g.Referrer(), 0);
    EXPECT_EQ(List(g), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(g.GridRow(3).lId, 1) << "the gone recruit is left out and the page is whole";

    // Recruit 3 stands in row 2, as rank 20 lies between 10 and 30.
    Decide(1, 3).iOffer = 1;
    g.ShowRecruits();
    EXPECT_EQ(g.GridRow(2).lColor, Frame::kYellow);
    EXPECT_EQ(CellOf(g, 2, "lblStat8").sText, "Yes");
    // The colour depends on the stake being there, not on what it holds, so one emptied of its
    // offer keeps the row yellow.
    Decide(1, 3).iOffer = 0; // the offer withdrawn: the stake stays
    g.ShowRecruits();
    EXPECT_EQ(g.GridRow(2).lColor, Frame::kYellow);
    EXPECT_EQ(g.GridRow(1).lColor, Frame::kWhite);

    EXPECT_EQ(g.GetCurrentPlayer(), 0) << "nothing selected yet";
    // The selection is kept as the recruit's id, so clicking row 2 must give 3.
    g.CellClick(Col(g, "lblName"), 2);
    EXPECT_EQ(g.GetCurrentPlayer(), 3);
    EXPECT_EQ(g.ShowRecruitCard(2), 3);
}

TEST_F(RecruitList, ANeverUsedWatchListOpensEmpty) {
    AddRecruit(1, 1, 1, "GA");
    Grid g(Grid::eScreen::WatchList);
    g.Open();
    EXPECT_EQ(g.Count(), 0);
    EXPECT_FALSE(g.Scroll().bEnabled);
    // Opening the screen must not write anything to a list that has no entries yet.
    EXPECT_EQ(modGlobals::g_aoWatchList[1].Count(), 0);
    EXPECT_FALSE(g.GridRow(1).bFilled);
}

// ------------------------------------------------------------------ visits

class RecruitListVisits : public RecruitList {
protected:
    // Built before SetUp has added a single candidate, so the list is read at Open(). Each test
    // first sets its stakes and then opens the grid.
    Grid g{Grid::eScreen::Visits};

    void SetUp() override {
        // A booking stores the current week, so iVisit is 6 for a visit booked now, and other
        // values belong to other weeks.
        SetCalendar("Season", 6);
        for (int i = 1; i <= 8; ++i) {
            AddRecruit(i, static_cast<std::int16_t>(i), 1, "GA");
            Candidate(i);
        }
    }
    void Select(std::int16_t iRow) { g.CellClick(Col(g, "lblName"), iRow); }
};

TEST_F(RecruitListVisits, BookingWithoutAStakeMakesOneAndWatchesHim) {
    g.Open();
    EXPECT_EQ(modGlobals::g_iScreen, 39);
    EXPECT_EQ(g.VisitsText(), "5");
    EXPECT_EQ(g.ButtonPicture(), clsRecruitBoardModel::ScreenPicture("recruitvisit", "acceptvisit.jpg"));
    g.PressButton();
    EXPECT_FALSE(Team(1).Item(std::string("1"))) << "no row selected: nothing";
    Select(1);
    g.PressButton();
    // Looked up by the recruit's id as a string key; the lookup yields an empty pointer when the
    // team has no stake in him.
    const auto d = Team(1).Item(std::string("1"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->iVisit, 6);
    EXPECT_EQ(d->dPoints, 0);
    EXPECT_EQ(d->iOffer, 0);
    // Green marks a visit in the current week; a stake without one is yellow.
    EXPECT_EQ(g.GridRow(1).lColor, Frame::kGreen);
    EXPECT_EQ(g.VisitsText(), "4");
    // The new stake turns the points cell into "0" where a recruit without a stake shows "-".
    EXPECT_EQ(CellOf(g, 1, "lblStat7").sText, "0");
    EXPECT_EQ(CellOf(g, 1, "lblStat8").sText, "No");
    EXPECT_TRUE(modGlobals::g_aoWatchList[1].Exists(1));
    // A second press changes nothing more; the button stays in accept mode.
    g.PressButton();
    EXPECT_EQ(g.VisitsText(), "4");
    EXPECT_EQ(g.ButtonMode(), 0);
}

TEST_F(RecruitListVisits, FiveBookedRefusesAnotherAndClearingGivesOneBack) {
    // Visits booked this week in other ways count against the five.
    for (int id : {1, 2, 3, 4, 5}) Decide(1, id).iVisit = 6;
    Decide(1, 6).iVisit = 6; // the computer booked one past the five
    g.Open();
    // Five less the six visits stored for this week. The count is shown below zero and not cut off
    // at 0, and any value under 1 refuses a new booking.
    EXPECT_EQ(g.VisitsText(), "-1");
    EXPECT_EQ(g.GridRow(1).lColor, Frame::kGreen);
    Select(7);
    g.PressButton();
    // The refusal comes before anything is written: neither a stake nor a watch entry is left
    // behind.
    EXPECT_FALSE(Team(1).Item(std::string("7"))) << "no visits left";
    EXPECT_FALSE(modGlobals::g_aoWatchList[1].Exists(7));
    g.HoverButton();
    EXPECT_EQ(g.ButtonPicture(), clsRecruitBoardModel::ScreenPicture("recruitvisit", "acceptvisit.jpg"));

    Select(1);
    // Selecting a recruit booked for this week switches the button to clearing, mode 1, and with
    // it the pictures it uses.
    EXPECT_EQ(g.ButtonMode(), 1);
    g.HoverButton();
    EXPECT_EQ(g.ButtonPicture(), clsRecruitBoardModel::ScreenPicture("recruitvisit", "clearvisitlit.jpg"));
    g.PressButton();
    Select(2);
    g.PressButton();
    // Two visits cleared take the count from -1 to 1, so a booking is possible again.
    EXPECT_EQ(g.VisitsText(), "1");
    ASSERT_TRUE(Team(1).Item(std::string("1")));
    EXPECT_EQ(Team(1).Item(std::string("1"))->iVisit, 0) << "the stake stays";
    EXPECT_EQ(g.GridRow(1).lColor, Frame::kYellow);
    Select(1);
    EXPECT_EQ(g.ButtonMode(), 0);
    g.PressButton();
    // The stake left behind by the clearing is used again, and the count goes from 1 to 0.
    EXPECT_EQ(Team(1).Item(std::string("1"))->iVisit, 6);
    EXPECT_EQ(g.VisitsText(), "0");
}

TEST_F(RecruitListVisits, APastWeekVisitKeepsTheModeAndItsWeek) {
    // One visit in week 4, already past, and one in the current week 6, to set the two modes
    // before row 3 is selected.
    Decide(1, 3).iVisit = 4;
    Decide(1, 1).iVisit = 6;
    g.Open();
    Select(1);
    EXPECT_EQ(g.ButtonMode(), 1);
    Select(3);
    EXPECT_EQ(g.ButtonMode(), 1) << "a visit of another week leaves the mode";
    // The button still clears, but clearing is limited to visits of the current week, so week 4
    // stays.
    g.PressButton();
    EXPECT_EQ(Team(1).Item(std::string("3"))->iVisit, 4);
    // Recruit 2 has no visit and sets the button back to accepting; row 3 then leaves that mode as
    // it found it.
    Select(2);
    Select(3);
    EXPECT_EQ(g.ButtonMode(), 0);
    g.PressButton();
    EXPECT_EQ(Team(1).Item(std::string("3"))->iVisit, 4) << "an accept leaves a past visit";
    EXPECT_TRUE(modGlobals::g_aoWatchList[1].Exists(3)) << "and watches him all the same";
    EXPECT_EQ(g.GridRow(3).lColor, Frame::kYellow);
}

TEST_F(RecruitListVisits, TheViewChosenAgainRebuildsAndGoneCandidatesAreLeftOut) {
    Candidate(999);
    // With the eight from SetUp this makes 40 real candidates. Id 999 is not counted, so Max is 40
    // - 30 + 1 = 11 on the 30 rows of this screen.
    for (int i = 9; i <= 40; ++i) {
        AddRecruit(i, static_cast<std::int16_t>(i), 1, "GA");
        Candidate(i);
    }
    g.Open();
    EXPECT_EQ(g.Count(), 40);
    EXPECT_EQ(g.Scroll().lMax, 11);
    g.ScrollChanged(5);
    Header(g, "lblName");
    EXPECT_EQ(g.First(), 1) << "a sort goes back to the top";
    g.ScrollChanged(5);
    // "Recruiting" is the view already on show. Choosing it again must still rebuild the list,
    // which undoes both the name sort and the scrolling.
    Pick(g, "cmbType", "Recruiting");
    EXPECT_EQ(g.First(), 1);
    EXPECT_EQ(g.SortColumn(), "Rank");
    EXPECT_EQ(g.GridRow(1).lId, 1);
    // The interest cells take no clicks.
    g.CellClick(Col(g, "lblStat10"), 4);
    EXPECT_EQ(g.Player(), 0);
}

} // namespace
