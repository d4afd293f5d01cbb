// The recruit view, the watch list, the visits screen and the rankings
// archive driven through their real widgets, offscreen, opened by the router
// in the main window.
#include "ui/frmHSRatings.h"
#include "ui/frmRecruitView.h"
#include "ui/frmRecruitVisit.h"
#include "ui/frmWatchList.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsWatchList.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "recruiting/clsRecruitList.h"
#include "support/OtherProgramLock.h"
#include "support/TestLeague.h"
#include "support/RecruitBoardFixture.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/frmRecruitCard.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>

using ui_testing::Click;

namespace {

// Shared test bed for the recruit screens. Forty recruits are put in the league and on the first
// team's watch and visit lists, then the main window is opened; each test asks the router for the
// screen it needs. The static helpers deliver input straight to a chosen widget, and the scripted
// host supplies answers and records messages.
class RecruitListScreen : public recruit_board_test::RecruitBoardLeague {
protected:
    testing_support::ScriptedHost host;
    std::unique_ptr<frmMDIMain> pWindow;

    void SetUp() override {
        ui_testing::UiApp();
        for (int i = 1; i <= 40; ++i) {
            // Recruit i has rank i, so ids, ranks and unsorted rows agree. Every third one is from
            // Ohio, which makes 13 (3, 6, ... 39), and the other 27 are from Georgia.
            AddRecruit(i, static_cast<std::int16_t>(i), i % 2 ? 1 : 4, i % 3 ? "GA" : "OH");
            // Heights run through 70 to 74, so a sort by height really changes the order.
            Player(i).Height = static_cast<std::int16_t>(70 + i % 5);
            for (auto* pList : {&modGlobals::g_aoWatchList[1], &modGlobals::g_aoVisitList[1]}) {
                // Each list gets an entry object of its own, so a change to one does not show in
                // the other.
                auto p = std::make_shared<clsWatch>();
                p->Id = i;
                pList->Add(p);
            }
        }
        pWindow = std::make_unique<frmMDIMain>();
    }
    void TearDown() override { pWindow.reset(); }

    // Takes the target as a parameter because some tests send keys to the title bar, the menu or
    // the team summary, not to the list screen.
    static void Key(QWidget* pTarget, int iKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, iKey, modifiers);
        QCoreApplication::sendEvent(pTarget, &press);
    }
    // Qt counts 120 units for one notch of the wheel; a negative delta turns it towards the user,
    // which moves the list down.
    static void Wheel(QWidget* pTarget, int iDelta) {
        QWheelEvent wheel(QPointF(10, 10), pTarget->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, iDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pTarget, &wheel);
    }
    // Sends just the double-click event, at the centre of the widget. A real mouse would send a
    // press and a release before it, so a handler must not rely on those here.
    static void DoubleClick(QWidget* pTarget) {
        const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, inside, pTarget->mapToGlobal(inside), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTarget, &dbl);
    }
    // setCurrentIndex does not raise textActivated, which Qt keeps for choices made by the user,
    // so the signal is emitted by hand. A text the box lacks gives index -1 and clears the choice.
    static void Choose(QComboBox* pBox, const QString& sText) {
        pBox->setCurrentIndex(pBox->findText(sText));
        emit pBox->textActivated(sText);
    }
};

TEST_F(RecruitListScreen, EachScreenOpensByItsKeyOnItsFirstPage) {
    struct Case {
        const char* sKey;
        const char* sCaption;
        std::int16_t iScreen;
        const char* sForm;
        const char* sFirstCell; // the name cell of row 1 (the school on the archive)
    } cases[] = {
        {"RecruitView", "Recruit View (2015)", 24, "frmRecruitView", "F. L1"},
        {"RecruitMonitor", "Recruit View (2015)", 24, "frmRecruitView", "F. L1"},
        {"WatchList", "Recruit watch list (Week 8)", 37, "frmWatchList", "F. L1"},
        {"RecruitVisit", "Current visit requests by recruits (Week 8)", 39, "frmRecruitVisit", "F. L1"},
        {"HSArchive", "High school archive (2015)", 51, "frmHSRatings", "East"},
        {"RecruitArchive", "Recruit class archive (2015)", 51, "frmHSRatings", ""},
    };
    // The archive reads a points view that the test database does not have, so it is built before
    // a screen opens. The defaults of 0 matter: a NULL in one star column would make the whole sum
    // NULL. School 11 gets 1 x 250 = 250 points and school 21 gets 2 x 250 = 500. The inner join
    // drops schools whose region is neither 2 nor 3.
    modDatabase::g_dbSetup.ExecuteScript(
        "CREATE TABLE RecruitRegion (Id INTEGER PRIMARY KEY, Recruiting_Region TEXT);"
        "INSERT INTO RecruitRegion VALUES (2, 'Southeast'), (3, 'Midwest');"
        "ALTER TABLE HighSchool ADD COLUMN FiveStar INTEGER DEFAULT 0;"
        "ALTER TABLE HighSchool ADD COLUMN FourStar INTEGER DEFAULT 0;"
        "ALTER TABLE HighSchool ADD COLUMN ThreeStar INTEGER DEFAULT 0;"
        "ALTER TABLE HighSchool ADD COLUMN TwoStar INTEGER DEFAULT 0;"
        "ALTER TABLE HighSchool ADD COLUMN OneStar INTEGER DEFAULT 0;"
        "UPDATE HighSchool SET Region = 2, FiveStar = 1 WHERE ID = 11;"
        "UPDATE HighSchool SET Region = 3, FiveStar = 2 WHERE ID = 21;"
        "CREATE VIEW HSPoints AS SELECT HighSchool.ID AS ID, HighSchool AS HighSchool, Hometown, State, "
        "Recruiting_Region AS Region, Prestige, FiveStar, FourStar, ThreeStar, TwoStar, OneStar, "
        "FiveStar * 250 + FourStar * 100 + ThreeStar * 25 + TwoStar * 10 + OneStar * 5 AS Points "
        "FROM HighSchool JOIN RecruitRegion ON HighSchool.Region = RecruitRegion.Id;");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sKey);
        // The cast to the common base class lets one loop check all four forms.
        auto* pScreen = qobject_cast<frmRecruitListScreen*>(modInterface::LoadScreen(c.sKey));
        ASSERT_TRUE(pScreen);
        EXPECT_EQ(pScreen->objectName(), c.sForm);
        EXPECT_EQ(pWindow->Caption(), c.sCaption);
        EXPECT_EQ(modGlobals::g_iScreen, c.iScreen);
        EXPECT_EQ(pScreen->geometry(), QRect(233, 36, 782, 630));
        EXPECT_FALSE(pScreen->isHidden());
        for (QComboBox* pBox : pScreen->aBoxes) EXPECT_FALSE(pBox->isHidden()) << pBox->objectName().toStdString();
        // The archive lists schools and has no name column, so its first cell is looked up under
        // another name.
        const char* sColumn = std::string(c.sForm) == "frmHSRatings" ? "lblHS" : "lblName";
        EXPECT_EQ(pScreen->Cell(sColumn, 1)->text().toStdString(), c.sFirstCell);
        EXPECT_EQ(frmListScreen::Current(), pScreen);
    }
}

TEST_F(RecruitListScreen, RecruitViewPagesWithKeysAndWheelSortsAndPagesTheCard) {
    auto* pView = qobject_cast<frmRecruitView*>(modInterface::LoadScreen("RecruitView"));
    ASSERT_TRUE(pView);
    EXPECT_TRUE(pView->dtScrollBar->isEnabled());
    // Forty recruits with 34 rows on a page make 40 - 34 + 1 = 7 the last possible first row.
    EXPECT_EQ(pView->dtScrollBar->Max(), 7);
    Key(pView, Qt::Key_Slash);
    EXPECT_EQ(pView->dtScrollBar->Value(), 2);
    EXPECT_EQ(pView->Cell("lblNum", 1)->text(), "2");
    // The shell passes the key on to the current list screen, with the same effect as a key sent
    // to the screen itself.
    modInterface::ShellKeyDown(Qt::Key_Apostrophe);
    EXPECT_EQ(pView->Cell("lblNum", 1)->text(), "1");
    Wheel(pView, -120);
    Wheel(pView, -120);
    // Two notches down from row 1 reach row 3, one row for each notch.
    EXPECT_EQ(pView->dtScrollBar->Value(), 3);
    Wheel(pView, 120);
    EXPECT_EQ(pView->dtScrollBar->Value(), 2);

    // A header click sorts in place; the page stays where it was.
    Click(pView->Cell("lblHt", 0));
    EXPECT_EQ(pView->dtScrollBar->Value(), 2);
    EXPECT_EQ(pView->Model().SortColumn(), "Ht");
    // The first click sorts by rank and the second reverses it to 40, 39, 38 and so on. With the
    // bar still at 2, the top row shows 39.
    Click(pView->Cell("lblNum", 0));
    Click(pView->Cell("lblNum", 0));
    EXPECT_EQ(pView->Cell("lblNum", 1)->text(), "39") << "rank reversed, shown from the second row";

    // A filter rebuilds from the top.
    Choose(pView->Box("cmbRegion"), QStringLiteral("Midwest"));
    EXPECT_EQ(pView->Box("cmbState")->count(), 7);
    // The 13 recruits from Ohio fit on one page, so the bar is turned off.
    EXPECT_EQ(pView->Model().Count(), 13);
    EXPECT_FALSE(pView->dtScrollBar->isEnabled());
    Choose(pView->Box("cmbRegion"), QStringLiteral("All regions"));

    // Offseason week 8: a double click opens the card, which pages this list.
    Click(pView->Cell("lblName", 2));
    EXPECT_FALSE(pView->imgPlayerPoint->isHidden());
    // The row works out as 1, the recruit ranked first, now that the full list is back.
    DoubleClick(pView->Cell("lblName", 39 - 38));
    frmRecruitCard* pCard = frmRecruitCard::Current();
    ASSERT_TRUE(pCard);
    // Records where the card was opened, which decides what its arrows page through: 1 for this
    // view, 2 for the visits screen and 0 for the watch list, which is not paged.
    EXPECT_EQ(frmRecruitCard::g_iRefer, 1);
    EXPECT_EQ(pCard->Model().RecruitId(), 1);
    Click(pCard->lblDn);
    EXPECT_EQ(pCard->Model().RecruitId(), 2);
    Click(pCard->lblUp);
    // The first click goes back from recruit 2 to 1; the second has nowhere to go and must change
    // nothing.
    Click(pCard->lblUp);
    EXPECT_EQ(pCard->Model().RecruitId(), 1) << "nothing above the first row";
    // From recruit 1, 39 clicks reach the last one; the other six check that paging stops there
    // and does not wrap or run off the list.
    for (int i = 0; i < 45; ++i) Click(pCard->lblDn);
    EXPECT_EQ(pCard->Model().RecruitId(), 40) << "Next stops at the last listed recruit";
    Click(pCard->lblTop);
    EXPECT_EQ(pCard->Model().RecruitId(), 1);
}

// The card pages the recruit view while another program holds the setup
// database: the page is refused in words and the card keeps its recruit and
// its place in the list, so the next page once the lock has gone reaches the
// recruit after the one shown, not one further on.
TEST_F(RecruitListScreen, ACardPageBrokenOffByALockKeepsTheCardsPlaceInTheList) {
    auto* pView = qobject_cast<frmRecruitView*>(modInterface::LoadScreen("RecruitView"));
    ASSERT_TRUE(pView);
    DoubleClick(pView->Cell("lblName", 1));
    frmRecruitCard* pCard = frmRecruitCard::Current();
    ASSERT_TRUE(pCard);
    ASSERT_EQ(pCard->Model().RecruitId(), 1);
    // Announced before the lock is taken, since the refusal arrives during the click inside the
    // block.
    host.ExpectMessage("That could not be done: another program holds the league's files");
    {
        // Released at the end of the block, so the later clicks find the database free.
        testing_support::OtherProgramLock other(folders.DataFolder() / "setup.dat",
                                                testing_support::OtherProgramLock::eHold::Writing);
        Click(pCard->lblDn);
    }
    EXPECT_EQ(pCard->Model().RecruitId(), 1);
    // The card's recruit and the list's index are kept apart and must stay in step. An index
    // already moved to 2 would make the next click open recruit 3.
    EXPECT_EQ(pView->Model().CardIndex(), 1);
    Click(pCard->lblDn);
    EXPECT_EQ(pCard->Model().RecruitId(), 2);
    Click(pCard->lblUp);
    EXPECT_EQ(pCard->Model().RecruitId(), 1);
}

// Before Offseason week 8 a double click on a name opens nothing and says nothing.
TEST_F(RecruitListScreen, BeforeRecruitingARecruitViewDoubleClickDoesNothing) {
    const struct {
        const char* sStage;
        // Offseason week 7 is the edge case, one week before the card may be opened. The other two
        // are stages in which it stays shut whatever the week.
        std::int16_t iWeek;
    } cases[] = {{"Season", 6}, {"Training Camp", 1}, {"Offseason", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sStage) + " week " + std::to_string(c.iWeek));
        modGlobals::g_oConfig->SetStage(c.sStage);
        modGlobals::g_oConfig->iWeek = c.iWeek;
        // Loaded again for each case, after the stage and week have been set.
        auto* pView = qobject_cast<frmRecruitView*>(modInterface::LoadScreen("RecruitView"));
        ASSERT_TRUE(pView);
        DoubleClick(pView->Cell("lblName", 1));
        EXPECT_EQ(frmRecruitCard::Current(), nullptr);
        // The host takes part so that a refusal put into words would fail the test too.
        EXPECT_TRUE(host.Messages().empty());
    }
}

TEST_F(RecruitListScreen, AVisitIsBookedAndClearedWithClicksAndEveryKeyButTheScrollKeysPressesTheButton) {
    modGlobals::g_oConfig->SetStage("Season");
    // A booked visit stores the current week, so 6 is the value to look for in iVisit below.
    modGlobals::g_oConfig->iWeek = 6;
    // The shell's other windows that hand on keys, beside the title bar.
    auto* pMenu = new frmMenu(pWindow->WorkArea());
    auto* pSummary = new frmTeamSummary(pWindow->WorkArea());
    auto* pVisit = qobject_cast<frmRecruitVisit*>(modInterface::LoadScreen("RecruitVisit"));
    ASSERT_TRUE(pVisit);
    EXPECT_EQ(pVisit->lblVisits->text(), "5");
    EXPECT_EQ(pVisit->Model().RowCount(), 30);
    // Forty candidates with 30 rows on a page give 40 - 30 + 1 = 11.
    EXPECT_EQ(pVisit->dtScrollBar->Max(), 11);

    // The button acts on the selected row, so the row is always clicked first.
    Click(pVisit->Cell("lblName", 3));
    Click(pVisit->lblButton);
    ASSERT_TRUE(Team(1).Item(std::string("3")));
    EXPECT_EQ(Team(1).Item(std::string("3"))->iVisit, 6);
    EXPECT_EQ(pVisit->lblVisits->text(), "4");
    EXPECT_TRUE(modGlobals::g_aoWatchList[1].Exists(3));
    EXPECT_EQ(pVisit->Cell("lblName", 3)->styleSheet(), "color: rgb(0, 192, 0);");

    // The scroll keys only scroll, from the screen or the shell.
    Click(pVisit->Cell("lblName", 4));
    for (int iKey : {int(Qt::Key_Slash), int(Qt::Key_Apostrophe)}) {
        // Each key is sent twice, once to the screen and once through the shell. The bar goes from
        // 1 to 3 and back to 1, and row 4 stays unbooked.
        Key(pVisit, iKey);
        modInterface::ShellKeyDown(iKey);
    }
    EXPECT_EQ(pVisit->dtScrollBar->Value(), 1);
    EXPECT_FALSE(Team(1).Item(std::string("4")));
    EXPECT_EQ(pVisit->lblVisits->text(), "4");
    // Every other key presses the button, those that type nothing too.
    const std::pair<int, bool> keys[] = {{Qt::Key_Down, false}, {Qt::Key_Shift, true}, {Qt::Key_F1, false},
                                         {Qt::Key_V, true}};
    // Four keys book rows 4 to 7, which uses up the four visits left after row 3.
    int iRow = 4;
    for (const auto& [iKey, bShell] : keys) {
        Click(pVisit->Cell("lblName", iRow));
        if (bShell)
            modInterface::ShellKeyDown(iKey);
        else
            Key(pVisit, iKey);
        const auto pStake = Team(1).Item(std::to_string(iRow));
        ASSERT_TRUE(pStake) << iKey;
        EXPECT_EQ(pStake->iVisit, 6) << iKey;
        ++iRow;
    }
    EXPECT_EQ(pVisit->lblVisits->text(), "0");
    // Tab and Shift+Tab press it too, which Qt would spend on moving the focus,
    // on the screen and on the shell's windows while it is the current screen:
    // each clears a booked row's visit and books it again.
    const std::pair<int, QWidget*> tabs[] = {
        {Qt::Key_Tab, pVisit},           {Qt::Key_Backtab, pVisit},
        {Qt::Key_Tab, pWindow->TitleBar()}, {Qt::Key_Backtab, pWindow->TitleBar()},
        {Qt::Key_Tab, pMenu},            {Qt::Key_Backtab, pSummary}};
    // Six targets share the four booked rows, in the order 4, 5, 6, 7, 4, 5. Each one must leave
    // its row booked again, or the next round's count would be wrong.
    iRow = 4;
    for (const auto& [iKey, pTarget] : tabs) {
        ASSERT_TRUE(pTarget) << iKey;
        const std::string sWhere = std::to_string(iKey) + " on " + pTarget->objectName().toStdString();
        // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier set, so the
        // event is built the same way.
        const auto modifiers = iKey == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        Click(pVisit->Cell("lblName", iRow));
        // Mode 1 means that the button will clear the visit. If the row were not booked, the key
        // would book it and the checks after it would mislead.
        ASSERT_EQ(pVisit->Model().ButtonMode(), 1) << sWhere;
        Key(pTarget, iKey, modifiers);
        EXPECT_EQ(Team(1).Item(std::to_string(iRow))->iVisit, 0) << sWhere;
        EXPECT_EQ(pVisit->lblVisits->text(), "1") << sWhere;
        // Selects the row again before the second press, which now finds no visit and books one.
        Click(pVisit->Cell("lblName", iRow));
        Key(pTarget, iKey, modifiers);
        EXPECT_EQ(Team(1).Item(std::to_string(iRow))->iVisit, 6) << sWhere;
        EXPECT_EQ(pVisit->lblVisits->text(), "0") << sWhere;
        iRow = iRow == 7 ? 4 : iRow + 1;
    }

    // The booked row switches the button to clear; a click clears the visit.
    Click(pVisit->Cell("lblName", 3));
    EXPECT_EQ(pVisit->Model().ButtonMode(), 1);
    Click(pVisit->lblButton);
    // Clearing sets the week to 0 but keeps the stake itself, which is why the row turns yellow,
    // not back to white.
    EXPECT_EQ(Team(1).Item(std::string("3"))->iVisit, 0);
    EXPECT_EQ(pVisit->lblVisits->text(), "1");
    EXPECT_EQ(pVisit->Cell("lblName", 3)->styleSheet(), "color: rgb(255, 255, 0);");

    // The card opened here pages the candidates.
    DoubleClick(pVisit->Cell("lblName", 2));
    ASSERT_TRUE(frmRecruitCard::Current());
    EXPECT_EQ(frmRecruitCard::g_iRefer, 2);
    // The card was opened from row 2, so the next candidate is recruit 3.
    Click(frmRecruitCard::Current()->lblDn);
    EXPECT_EQ(frmRecruitCard::Current()->Model().RecruitId(), 3);
}

TEST_F(RecruitListScreen, WatchListSortsByHeaderAndOpensAnUnpagedCard) {
    auto* pWatch = qobject_cast<frmWatchList*>(modInterface::LoadScreen("WatchList"));
    ASSERT_TRUE(pWatch);
    Choose(pWatch->Box("cmbType"), QStringLiteral("Ratings"));
    EXPECT_EQ(pWatch->Cell("lblStat1", 0)->text(), "Pass");
    EXPECT_EQ(pWatch->Cell("lblStat1", 0)->toolTip(), "Passing rating");
    // An unscouted recruit shows a dash in place of his rating.
    EXPECT_EQ(pWatch->Cell("lblStat1", 1)->text(), "-");
    // Moves the list off its top first, so the value of 1 after the header click proves that
    // sorting returned it there.
    Key(pWatch, Qt::Key_Slash);
    Click(pWatch->Cell("lblName", 0));
    EXPECT_EQ(pWatch->dtScrollBar->Value(), 1) << "the watch list sorts back to its top";
    EXPECT_EQ(pWatch->Model().SortColumn(), "Name");
    DoubleClick(pWatch->Cell("lblName", 1));
    ASSERT_TRUE(frmRecruitCard::Current());
    EXPECT_EQ(frmRecruitCard::g_iRefer, 0);
    // The recruit is read from the card, since the sort by name decides who stands in row 1.
    const std::int32_t lShown = frmRecruitCard::Current()->Model().RecruitId();
    Click(frmRecruitCard::Current()->lblDn);
    EXPECT_EQ(frmRecruitCard::Current()->Model().RecruitId(), lShown) << "no paging from the watch list";

    // An offer made on the card repaints the list under it at once.
    EXPECT_EQ(pWatch->Cell("lblName", 1)->styleSheet(), "color: rgb(255, 255, 255);");
    // The offer asks a question, so its answer must be waiting before the key reaches the card.
    host.QueueAnswer(1);
    modInterface::ForwardKeyDown(Qt::Key_O);
    ASSERT_TRUE(Team(1).Item(std::to_string(lShown)));
    EXPECT_EQ(pWatch->Cell("lblName", 1)->styleSheet(), "color: rgb(255, 255, 0);");
    EXPECT_EQ(pWatch->Cell("lblStat1", 1)->text(), "-") << "scouting, not an offer, shows the ratings";
}

// The small test league in the Season: every screen opens on its first page,
// and a visit booked on the screen is on the stake, the watch list and the
// count, and stays after a save and a load.
TEST(RecruitListScreenInLeague, EachScreenOpensAndABookedVisitOutlivesASave) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    // Messages and questions that this test does not care about must not stop it, so messages are
    // allowed and each question is answered with 0.
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 3;
    const std::int16_t iTeam = cfg.iTeamSelected;
    // The week's candidates: the class's five best.
    std::vector<std::int32_t> alBest;
    // Walks the ranks upwards and skips places without a recruit (id 0 or less). The limit of 4000
    // ends the loop if fewer than five are found, and the assertion after it reports that.
    for (std::int16_t iPlace = 1; alBest.size() < 5 && iPlace <= 4000; ++iPlace)
        if (const std::int32_t lId = modGlobals::g_oRecruits->GetDMSRank(iPlace); lId > 0) alBest.push_back(lId);
    ASSERT_EQ(alBest.size(), 5u);
    // The list is replaced, not extended, so the screen shows just these five.
    modGlobals::g_aoVisitList[iTeam].Clear();
    for (const std::int32_t lId : alBest) {
        auto p = std::make_shared<clsWatch>();
        p->Id = lId;
        modGlobals::g_aoVisitList[iTeam].Add(p);
    }
    // Counts the visits the league already holds for week 3. The screen has to show 5 minus this
    // number.
    const std::int16_t iBooked = [&] {
        std::int16_t n = 0;
        for (const auto& d : *modGlobals::g_oTeams->ItemById(iTeam))
            if (d->iVisit == 3) ++n;
        return n;
    }();
    {
        // The inner scope closes the window before the league it shows is destroyed.
        frmMDIMain window;
        window.ShowLeague();
        // The visits screen comes last on purpose: the code after the loop picks it up as the
        // current screen.
        for (const char* sKey : {"RecruitView", "WatchList", "HSArchive", "RecruitArchive", "RecruitVisit"}) {
            SCOPED_TRACE(sKey);
            auto* pScreen = qobject_cast<frmRecruitListScreen*>(modInterface::LoadScreen(sKey));
            ASSERT_TRUE(pScreen);
            EXPECT_FALSE(pScreen->isHidden());
            // Only these two must have a filled first row; the others just have to open.
            if (std::string(sKey) == "RecruitView" || std::string(sKey) == "HSArchive") {
                EXPECT_FALSE(pScreen->Cell(std::string(sKey) == "HSArchive" ? "lblHS" : "lblName", 1)->text().isEmpty());
            }
        }
        auto* pVisit = qobject_cast<frmRecruitVisit*>(frmListScreen::Current());
        ASSERT_TRUE(pVisit);
        EXPECT_EQ(pVisit->lblVisits->text().toInt(), 5 - iBooked);
        const std::int32_t lId = pVisit->Model().ListId(1);
        Click(pVisit->Cell("lblName", 1));
        // The button toggles, so a visit already booked has to be cleared first. Otherwise the
        // next click would remove it and the check for week 3 would fail.
        if (pVisit->Model().ButtonMode() == 1) Click(pVisit->lblButton); // already booked: clear it first
        Click(pVisit->Cell("lblName", 1));
        Click(pVisit->lblButton);
        ASSERT_TRUE(modGlobals::g_oTeams->ItemById(iTeam)->Item(std::to_string(lId)));
        EXPECT_EQ(modGlobals::g_oTeams->ItemById(iTeam)->Item(std::to_string(lId))->iVisit, 3);
        EXPECT_TRUE(modGlobals::g_aoWatchList[iTeam].Exists(lId));
        // Remembered so that the screen opened after the load can be compared with it.
        const QString sLeft = pVisit->lblVisits->text();

        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        ASSERT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"TestLeague"});
        // Wipes the visit in memory after saving, so the 3 found after the load can only have come
        // from the saved game.
        modGlobals::g_oTeams->ItemById(iTeam)->Item(std::to_string(lId))->iVisit = 0;
        ASSERT_EQ(modGameFlows::LoadSave("TestLeague"), 1);
        // The stake is looked up again from the global teams, because a pointer taken before the
        // load might no longer belong to the league.
        ASSERT_TRUE(modGlobals::g_oTeams->ItemById(iTeam)->Item(std::to_string(lId)));
        EXPECT_EQ(modGlobals::g_oTeams->ItemById(iTeam)->Item(std::to_string(lId))->iVisit, 3);
        EXPECT_TRUE(modGlobals::g_aoWatchList[iTeam].Exists(lId));
        // The screen is asked for anew, so its count and the green row are drawn from the loaded
        // league.
        auto* pAgain = qobject_cast<frmRecruitVisit*>(modInterface::LoadScreen("RecruitVisit"));
        ASSERT_TRUE(pAgain);
        EXPECT_EQ(pAgain->lblVisits->text(), sLeft);
        EXPECT_EQ(pAgain->Cell("lblName", 1)->styleSheet(), "color: rgb(0, 192, 0);");
    }
}

} // namespace
