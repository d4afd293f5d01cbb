// The playbook screens' model: the head coach's books by play type or focus,
// paging, typed percentages, the total, Save with its sort and switch, the
// primary and coverage columns and the fit dots.
#include "OffPlayDiagramFixture.h"

#include "common/modGlobalFunctions.h"
#include "core/clsCoach.h"
#include "playbook/clsPlaybookModel.h"
#include "playbook/modFormations.h"
#include "staff/modStaff.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

using namespace playbook_tests;

const std::string kTotalMessage = "Please set the total play percent for the displayed type to 100% before saving.";
const std::string kSaved = "Change saved.";

// Every book starts at a total of 100, so an unedited type can be saved and each test can work out
// its totals from 40, 30, 20 and 10. The model lives in the derived fixtures, which load it only
// after the coach and his books exist.
class PlaybookScreenTest : public OffDiagramTest {
protected:
    void SetUp() override {
        OffDiagramTest::SetUp();
        auto pCoach = std::make_shared<clsCoach>();
        pCoach->Id = 50;
        pCoach->Team = 1;
        modGlobals::g_oCoaches->Add(pCoach);
        Team().HeadCoach = 50;
        // Gives the coach the two book ids that OffBook and DefBook look up, so it has to run
        // before the shares are spread.
        modStaff::CreateCoachPlaybooks(*pCoach, 1);
        // Every book: its first four plays in catalogue order at 40, 30, 20, 10.
        for (std::int16_t t = 1; t <= 5; ++t)
            Spread(OffBook(t));
        for (std::int16_t t = 1; t <= 3; ++t)
            Spread(DefBook(t));
    }
    // Item(i) goes by the order in which plays were added, not by the sorted order. The shares
    // fall from play to play and the rest stay at zero, so the sort leaves the plays where they
    // are: position 1 holds 40, position 4 holds 10, position 5 holds 0. The bound of 4 also keeps
    // the index inside the array of shares.
    static void Spread(clsPlaybookBase& book) {
        const std::int16_t shares[] = {40, 30, 20, 10};
        for (std::int32_t i = 1; i <= book.Count() && i <= 4; ++i)
            book.Item(i)->iPercent = shares[i - 1];
        // GetPlayOrder reads the sorted order, which changing iPercent alone does not rebuild.
        book.SortPlaybook();
    }
    clsTeam& Team() const { return *modGlobals::g_oTeams->ItemById(1); }
    clsCoach& Coach() const { return *modGlobals::g_oCoaches->ItemById(50); }
    // By play type 1 to 5.
    ClsOffPlaybook& OffBook(std::int16_t t) const {
        auto& full = *modGlobals::g_oOffPlaybooks->Item(std::to_string(Coach().iOffPlayBook));
        // The array's shared pointers end with the call. The returned reference stays good because
        // the full playbook goes on holding its books. t must be 1 to 5, as it indexes the array
        // unchecked.
        std::shared_ptr<ClsOffPlaybook> books[] = {full.IRPlaybook(), full.ORPlaybook(), full.SPPlaybook(),
                                                   full.MPPlaybook(), full.LPPlaybook()};
        return *books[t - 1];
    }
    // By the plays' focus: 1 stop run, 2 normal, 3 stop pass.
    clsDefPlaybook& DefBook(std::int16_t t) const {
        auto& full = *modGlobals::g_oDefPlaybooks->Item(std::to_string(Coach().iDefPlayBook));
        // Any t other than 1 or 2 gives the stop-pass book.
        return t == 1 ? *full.RunPlaybook() : t == 2 ? *full.NormalPlaybook() : *full.PassPlaybook();
    }
    // As a member of the base class, the host is constructed before the derived fixtures' model
    // and destroyed after it.
    testing_support::ScriptedHost host;
};

class PlaybookScreenOffence : public PlaybookScreenTest {
protected:
    void SetUp() override {
        PlaybookScreenTest::SetUp();
        // The argument is the team's id, not the coach's, which is 50. The model object itself is
        // built before SetUp runs, so loading has to wait until the base SetUp has made the books.
        model.LoadPlaybook("1");
    }
    clsPlaybookModel model{true};
};

class PlaybookScreenDefence : public PlaybookScreenTest {
protected:
    void SetUp() override {
        PlaybookScreenTest::SetUp();
        model.LoadPlaybook("1");
    }
    clsPlaybookModel model{false};
};

TEST_F(PlaybookScreenOffence, OpensOnInsideRunsWithRowOneDrawn) {
    EXPECT_EQ(model.TypeText(), "Inside run");
    EXPECT_EQ(model.PlayCount(), OffBook(1).Count());
    EXPECT_EQ(model.PointerRow(), 1);
    // The drawn play is checked against the book's sorted order, the same source as the rows, so
    // picture and first row must agree.
    EXPECT_EQ(model.DrawnPlay(), OffBook(1).GetPlayOrder(1));
    EXPECT_EQ(model.OffInfo().sSelectPlay, model.RowAt(1).sName);
    EXPECT_EQ(model.RowAt(1).sName, modGlobals::g_oOffPlays->ItemById(OffBook(1).GetPlayOrder(1))->GetName());
    EXPECT_EQ(model.BoxText(1), "40");
    EXPECT_EQ(model.BoxText(4), "10");
    EXPECT_EQ(model.BoxText(5), "0");
    EXPECT_EQ(model.Total(), 100);
    EXPECT_EQ(model.Philosophy(), "Balanced");
    EXPECT_EQ(model.PanelValues(), std::vector<std::string>({"0 ypc, 0 ypg", "0 ypc, 0 ypg", "0 ypa, 0 ypg",
                                                             "0 ypa, 0 ypg", "0 ypa, 0 ypg"}));
}

// The stop-run book holds 40 plays: positions 1 to 22 can head the page.
TEST_F(PlaybookScreenDefence, FortyPlaysScrollFromOneToTwentyTwo) {
    model.ChooseType("Target run");
    ASSERT_EQ(model.PlayCount(), 40);
    EXPECT_TRUE(model.ScrollEnabled());
    // A page has 19 rows, so the last full page begins at 40 - 19 + 1 = 22, and its row 19 shows
    // position 22 + 18 = 40.
    EXPECT_EQ(model.ScrollMax(), 22);
    model.ScrollTo(22);
    EXPECT_EQ(model.First(), 22);
    EXPECT_EQ(model.RowAt(1).iPlayId, DefBook(1).GetPlayOrder(22));
    EXPECT_EQ(model.RowAt(19).iPlayId, DefBook(1).GetPlayOrder(40));
    // A negative wheel step moves one position down the book and a positive one moves back up.
    // Here the step down is held at 22.
    model.Wheel(-120); // at the end already
    EXPECT_EQ(model.First(), 22);
    model.Wheel(120);
    EXPECT_EQ(model.First(), 21);
}

TEST_F(PlaybookScreenOffence, AnEditFollowsItsPlayAcrossScrolling) {
    ASSERT_GE(model.PlayCount(), 33);
    model.ScrollTo(10);
    EXPECT_EQ(model.PointerRow(), 1);
    EXPECT_EQ(model.DrawnPlay(), OffBook(1).GetPlayOrder(10)) << "the pointer's row shows the play now in it";
    model.TypeBox(5, "30");
    model.LeaveBox(5);
    // Edits are kept by position in the book, not by row: with position 10 at the top, row 5 is
    // position 10 + 5 - 1 = 14. That play had 0, so the total rises from 100 to 130.
    EXPECT_EQ(model.PercentAt(14), 30);
    EXPECT_EQ(model.Total(), 130);
    model.ScrollTo(1);
    // With the page back at the top, row 5 is position 5, which was never edited.
    EXPECT_EQ(model.BoxText(5), "0");
    model.Wheel(-120);
    EXPECT_EQ(model.First(), 2);
    model.ScrollTo(10);
    EXPECT_EQ(model.BoxText(5), "30");
}

TEST_F(PlaybookScreenOffence, TypedPercentages) {
    // Halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Exponents and
    // surrounding blanks are read, and a negative number is stored as it is. Text that is no
    // number, an empty box and 40000, which is beyond a 16-bit integer, leave the stored 10 alone.
    struct Case {
        std::string sText;
        std::int16_t iStored;
    };
    // Row 4 shows 10 before each case.
    const Case cases[] = {{"12.5", 12}, {"13.5", 14}, {"-5", -5}, {"ten", 10}, {"40000", 10}, {" 2e1 ", 20}, {"", 10}};
    for (const Case& c : cases) {
        // Reads the percentages from the book again, which drops the previous case's edit and puts
        // row 4 back to 10.
        model.LoadPlays();
        model.ClickBox(4);
        model.TypeBox(4, c.sText);
        model.LeaveBox(4);
        EXPECT_EQ(model.PercentAt(4), c.iStored) << c.sText;
        // The other three plays hold 40 + 30 + 20 = 90, so "-5" gives a total of 85.
        EXPECT_EQ(model.Total(), 90 + c.iStored) << c.sText;
        EXPECT_EQ(model.BoxText(4), c.sText) << "the box keeps the typed text until the rows are drawn again";
        EXPECT_EQ(model.PointerRow(), 1) << "a click in a box leaves the pointer";
    }
}

TEST_F(PlaybookScreenOffence, SaveNeedsATotalOfHundred) {
    host.ExpectMessage(kTotalMessage);
    model.TypeBox(4, "9");
    model.LeaveBox(4);
    // The total is 40 + 30 + 20 + 9 = 99. A refused save leaves the book at 10 but keeps the edit,
    // and the second half of the test counts on that 9.
    EXPECT_FALSE(model.SavePlays());
    EXPECT_EQ(OffBook(1).Item(std::to_string(OffBook(1).GetPlayOrder(4)))->iPercent, 10);
    EXPECT_EQ(model.BoxText(4), "9");

    // The first play gives up its 40 and the last play of the type takes 41:
    // 100, and the rows come back sorted, highest first.
    const std::int16_t iLastPlay = OffBook(1).GetPlayOrder(model.PlayCount());
    host.ExpectMessage(kSaved);
    // On the last page row 19 is the last play of the type. Its id was noted beforehand because
    // the save sorts the book and moves it to the front.
    model.ScrollTo(model.ScrollMax());
    model.TypeBox(19, "41");
    model.LeaveBox(19);
    model.ScrollTo(1);
    model.TypeBox(1, "0");
    model.LeaveBox(1);
    model.Toggle();
    // 0 + 30 + 20 + 9 + 41, with the 9 still standing from the refused save.
    EXPECT_EQ(model.Total(), 100);
    EXPECT_TRUE(model.SavePlays());
    EXPECT_EQ(OffBook(1).GetPlayOrder(1), iLastPlay);
    EXPECT_EQ(OffBook(1).Item(std::to_string(iLastPlay))->iPercent, 41);
    EXPECT_EQ(model.RowAt(1).iPlayId, iLastPlay);
    EXPECT_EQ(model.BoxText(1), "41");
    EXPECT_EQ(model.BoxText(2), "30");
    EXPECT_EQ(model.First(), 1);
    EXPECT_EQ(Team().iUseOffPlaybook, 1);
    EXPECT_EQ(OffBook(2).Item(std::to_string(OffBook(2).GetPlayOrder(1)))->iPercent, 40) << "other types untouched";
}

// Clicking Save takes no focus from the box being typed in: its number counts.
TEST_F(PlaybookScreenOffence, SaveTakesTheBoxStillBeingTypedIn) {
    host.AllowMessages();
    model.TypeBox(1, "35");
    model.LeaveBox(1);
    model.FocusBox(2);
    model.TypeBox(2, "35");
    // Box 2 has not been left, so its old 30 still counts: 35 + 30 + 20 + 10 = 95. The save can
    // pass only if it takes in the typed 35 first, which makes 100.
    EXPECT_EQ(model.Total(), 95);
    EXPECT_TRUE(model.SavePlays());
    EXPECT_EQ(host.Messages().back(), kSaved);
    // Plays 1 and 2 now tie at 35, so this holds whichever of them the sort puts second.
    EXPECT_EQ(OffBook(1).Item(std::to_string(OffBook(1).GetPlayOrder(2)))->iPercent, 35);
}

TEST_F(PlaybookScreenOffence, ATypeChangeDropsEditsAndTheToggle) {
    model.TypeBox(1, "55");
    model.LeaveBox(1);
    model.Toggle();
    EXPECT_TRUE(model.UsePlaybook());
    model.ChooseType("Outside run");
    EXPECT_EQ(model.Type(), 2);
    // The toggle was never saved, so the team's own switch is still 0 and the new type shows it
    // off.
    EXPECT_FALSE(model.UsePlaybook());
    model.ChooseType("Inside run");
    EXPECT_EQ(model.PercentAt(1), 40);
    EXPECT_EQ(model.BoxText(1), "40");
    EXPECT_EQ(Team().iUseOffPlaybook, 0);
    model.ChooseType("Trick play");
    EXPECT_EQ(model.Type(), 5);
    EXPECT_EQ(model.PlayCount(), OffBook(5).Count());
}

// The option codes as the playbook screen's primary column reads them.
TEST_F(PlaybookScreenOffence, PrimaryColumnByOptionCode) {
    struct Case {
        std::int16_t iCode;
        std::int32_t lPlayer; // team 1's players are 1000 + slot offset
        const char* sPosition;
    };
    const clsOffDepth& c = *Team().OffDepth();
    // The expected player comes from the depth chart for codes 1 to 11 and is a plain id for 12 to
    // 15. Codes 0 and 16 lie just outside the range and must give no player and an empty position.
    const Case cases[] = {{1, c.GetRB(1), "RB"},       {2, c.GetFB(1), "FB"},        {3, c.GetSE(1), "WR"},
                          {4, c.GetFL(1), "WR"},       {5, c.GetThirdWR(1), "WR"},   {6, c.GetTE(1), "TE"},
                          {7, c.GetQB(1), "QB"},       {8, c.GetRB(2), "RB"},        {9, c.GetRB(3), "RB"},
                          {10, c.GetWingback(1), "WB"}, {11, c.GetWingback(2), "WB"}, {12, 1010, "TE"},
                          {13, 1011, "TE"},            {14, 1007, "WR"},             {15, 1008, "WR"},
                          {0, 0, ""},                  {16, 0, ""}};
    for (const Case& k : cases) {
        EXPECT_EQ(modGlobalFunctions::GetOffDepthStarter(k.iCode, "1"), k.lPlayer) << k.iCode;
        EXPECT_EQ(modGlobalFunctions::GetOffSlotPosition(k.iCode, "1"), k.sPosition) << k.iCode;
    }

    // A play whose first option is 12 shows the TE entry 2 by his own position
    // and abbreviated name; with that entry empty, the position alone.
    auto pPlay = modGlobals::g_oOffPlays->ItemById(model.RowAt(3).iPlayId);
    // This changes the catalogue's own play, so the rows show it only after LoadPlays.
    pPlay->SetOption(12, 1);
    const clsPlayer& te2 = *modGlobals::g_oPlayers->ItemById(1010);
    model.LoadPlays();
    EXPECT_EQ(model.RowAt(3).sPrimary, te2.GetPos() + " " + te2.GetAbbrName());
    Team().OffDepth()->SetTE(2, 0);
    model.LoadPlays();
    EXPECT_EQ(model.RowAt(3).sPrimary, "TE");
}

TEST_F(PlaybookScreenOffence, FitDotsOfTheOptionPhilosophy) {
    // Compares file names only, so the image folder does not matter; an empty path means no dot.
    const auto Dot = [](std::int16_t iPhilosophy, const char* sFormation) {
        const std::string s =
            modGlobalFunctions::MarkOffFormationFit(iPhilosophy, modFormations::GetOffFormationId(sFormation));
        return s.empty() ? std::string("none") : std::filesystem::path(s).filename().string();
    };
    EXPECT_EQ(Dot(6, "Shotgun"), "red-dot.gif");
    EXPECT_EQ(Dot(6, "Flexbone"), "blue-dot.gif");
    EXPECT_EQ(Dot(6, "Goal Line"), "none");
    // No philosophy reads "Balanced".
    EXPECT_EQ(Dot(0, "I Form"), "blue-dot.gif");
    EXPECT_EQ(Dot(0, "Flexbone"), "red-dot.gif");
    EXPECT_EQ(Dot(0, "Shotgun"), "none");
    EXPECT_EQ(Dot(5, "I Form"), "blue-dot.gif");

    Team().iOffense = 6;
    model.LoadPlays();
    // The expected path comes from the same helper that was checked above, so this loop tests that
    // each row passes on the team's philosophy and its own play's formation. Blank rows have no
    // play to look up.
    for (std::int16_t r = 1; r <= clsPlaybookModel::kRows; ++r) {
        const auto& row = model.RowAt(r);
        if (row.iPlayId == 0)
            continue;
        EXPECT_EQ(row.sDotPath, modGlobalFunctions::MarkOffFormationFit(
                                    6, modGlobals::g_oOffPlays->ItemById(row.iPlayId)->Formation));
    }
}

// The selector's codes name the books by the screen's own order.
TEST_F(PlaybookScreenDefence, FocusCodes) {
    // The selector's code and the book's focus differ for the first two entries: "Normal" is code
    // 1 but focus 2, "Target run" code 2 but focus 1. "Blitz" lands on the same code and book as
    // "Target pass".
    struct Case {
        const char* sText;
        std::int16_t iCode;
        std::int16_t iBookFocus;
    };
    const Case cases[] = {{"Normal", 1, 2}, {"Target run", 2, 1}, {"Target pass", 3, 3}, {"Blitz", 3, 3}};
    for (const Case& c : cases) {
        model.ChooseType(c.sText);
        EXPECT_EQ(model.Type(), c.iCode) << c.sText;
        EXPECT_EQ(model.PlayCount(), DefBook(c.iBookFocus).Count()) << c.sText;
        EXPECT_EQ(model.RowAt(1).iPlayId, DefBook(c.iBookFocus).GetPlayOrder(1)) << c.sText;
    }
    EXPECT_EQ(DefBook(1).Count(), 40);
    EXPECT_EQ(DefBook(2).Count(), 59);
    EXPECT_EQ(DefBook(3).Count(), 63);
}

TEST_F(PlaybookScreenDefence, RowsTheDrawnPlayAndTheSave) {
    EXPECT_EQ(model.TypeText(), "Normal");
    EXPECT_EQ(model.PointerRow(), 1);
    const std::int16_t iDrawn = model.DrawnPlay();
    EXPECT_EQ(iDrawn, DefBook(2).GetPlayOrder(1));
    const auto pPlay = modGlobals::g_oDefPlays->ItemById(model.RowAt(2).iPlayId);
    EXPECT_EQ(model.RowAt(2).sPrimary, pPlay->CovType == 1 ? "Man" : "Zone");
    EXPECT_EQ(model.RowAt(2).sFormation, modFormations::GetDefFormationName(pPlay->Formation));
    EXPECT_EQ(model.Philosophy(), "4-3");
    EXPECT_EQ(model.PanelValues().size(), 3u);

    // Loading a focus, scrolling and saving leave the pointer and the picture.
    model.SelectRow(3);
    const std::int16_t iRow3 = model.DrawnPlay();
    model.ChooseType("Target pass");
    model.ScrollTo(5);
    EXPECT_EQ(model.PointerRow(), 3);
    EXPECT_EQ(model.DrawnPlay(), iRow3);
    host.ExpectMessage(kSaved);
    model.Toggle();
    // Passes without an edit because the stop-pass book already totals 100. The save returns the
    // page to position 1 and writes the defensive switch only.
    EXPECT_TRUE(model.SavePlays());
    EXPECT_EQ(model.First(), 1);
    EXPECT_EQ(model.DrawnPlay(), iRow3);
    EXPECT_EQ(Team().iUseDefPlaybook, 1);
    EXPECT_EQ(Team().iUseOffPlaybook, 0);
}

// A book of fewer plays than rows: one page, blank rows that draw nothing.
TEST_F(PlaybookScreenDefence, AShortBookFitsOnePage) {
    auto& book = DefBook(1);
    // Deleting from the end keeps the first four plays and their shares.
    while (book.Count() > 12)
        book.Delete(book.Count());
    // The order still names the deleted plays until it is sorted again, and the rows are filled
    // from it.
    book.SortPlaybook();
    model.ChooseType("Target run");
    EXPECT_EQ(model.PlayCount(), 12);
    EXPECT_FALSE(model.ScrollEnabled());
    // 12 plays on 19 rows would put the last page's start below 1, so it is held at 1 and neither
    // wheel nor scroll moves the page.
    EXPECT_EQ(model.ScrollMax(), 1);
    model.Wheel(-120);
    model.ScrollTo(5);
    EXPECT_EQ(model.First(), 1);
    EXPECT_EQ(model.RowAt(13).iPlayId, 0);
    EXPECT_EQ(model.BoxText(13), "");
    const auto lDrawings = model.Drawings();
    model.SelectRow(15);
    model.ClickBox(15);
    EXPECT_EQ(model.Drawings(), lDrawings);
}

} // namespace
