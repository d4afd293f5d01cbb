// The recruiting board and the recruit card driven through their real widgets,
// offscreen, opened by the router in the main window.
#include "ui/frmRecruitPlayer.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "support/OtherProgramLock.h"
#include "support/RecruitBoardFixture.h"
#include "support/TempFolders.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/frmRecruitCard.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

using ui_testing::Click;

namespace {

class RecruitScreens : public recruit_board_test::RecruitBoardLeague {
protected:
    testing_support::ScriptedHost host;
    std::unique_ptr<frmMDIMain> pWindow;
    QPointer<frmRecruitPlayer> pBoard;

    void SetUp() override {
        ui_testing::UiApp();
        modGlobals::g_aiRecruitBoard.fill(0);
        modGlobals::g_asRecruitBoard.fill("");
        for (int i = 1; i <= 30; ++i) AddRecruit(i, static_cast<std::int16_t>(i), i % 2 ? 1 : 4, i % 3 ? "GA" : "OH");
        pWindow = std::make_unique<frmMDIMain>();
        pBoard = qobject_cast<frmRecruitPlayer*>(modInterface::LoadScreen("PlayerRecruit"));
        ASSERT_TRUE(pBoard);
    }
    void TearDown() override {
        pWindow.reset();
        modGlobals::g_aiRecruitBoard.fill(0);
        modGlobals::g_asRecruitBoard.fill("");
    }
    void Key(QWidget* pTarget, int iKey) {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier);
        QCoreApplication::sendEvent(pTarget, &press);
    }
    void DoubleClick(QWidget* pTarget) {
        const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, inside, pTarget->mapToGlobal(inside), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTarget, &dbl);
    }
    void Choose(QComboBox* pBox, const QString& sText) {
        pBox->setCurrentIndex(pBox->findText(sText));
        emit pBox->textActivated(sText);
    }
    std::int32_t RowId(std::int16_t iRow) { return pBoard->Model().GridRow(iRow).lId; }
};

using RecruitBoardScreen = RecruitScreens;
using RecruitCardScreen = RecruitScreens;

TEST_F(RecruitBoardScreen, OpensByItsKeyWithTheListAndChoices) {
    EXPECT_EQ(pWindow->Caption(), "Recruit players (Week 8)");
    EXPECT_EQ(modGlobals::g_iScreen, 36);
    EXPECT_EQ(pBoard->geometry(), QRect(233, 36, 782, 630));
    EXPECT_FALSE(pBoard->cmbState->isHidden());
    EXPECT_EQ(pBoard->cmbType->currentText(), "Recruiting");
    EXPECT_EQ(pBoard->lblStat[8][0]->text(), "Interest");
    EXPECT_TRUE(pBoard->dtScrollBar->isEnabled());
    EXPECT_EQ(pBoard->dtScrollBar->Max(), 7);
    EXPECT_EQ(pBoard->lblRecBudget->text(), "20,000");
    EXPECT_EQ(pBoard->lblScholars->text(), "66");
    EXPECT_FALSE(pBoard->lblGridName[1]->text().isEmpty());
}

TEST_F(RecruitBoardScreen, FiltersHeadersRowsAndKeys) {
    Choose(pBoard->cmbType, QStringLiteral("Ranking"));
    Click(pBoard->lblStat[3][0]); // NatR
    EXPECT_EQ(RowId(1), 1);
    Choose(pBoard->cmbRegion, QStringLiteral("Midwest"));
    EXPECT_EQ(pBoard->cmbState->count(), 7);
    EXPECT_EQ(pBoard->Model().Count(), 10);
    EXPECT_FALSE(pBoard->dtScrollBar->isEnabled());
    Choose(pBoard->cmbRegion, QStringLiteral("All regions"));
    Click(pBoard->lblStat[3][0]);
    EXPECT_EQ(RowId(1), 30) << "the second click reverses";
    Click(pBoard->lblStat[3][0]);

    Click(pBoard->lblGridName[3]);
    EXPECT_EQ(pBoard->Model().SelectedPanel().lId, 3);
    EXPECT_EQ(pBoard->lblName->text(), "F3 L3, QB");
    EXPECT_EQ(pBoard->cmbEffort->currentText(), "3000"); // an Ohio recruit, outside our region

    // O on a row: an offer without a question, the counts follow.
    Key(pBoard, Qt::Key_O);
    ASSERT_TRUE(Team(1).Item(std::string("3")));
    EXPECT_EQ(Team(1).Item(std::string("3"))->iOffer, 1);
    EXPECT_EQ(pBoard->lblPos[1]->text(), "1 (3)");
    EXPECT_EQ(pBoard->lblScholarship->text(), "Yes");

    // The keys from the shell's other windows scroll the board.
    modInterface::ShellKeyDown(Qt::Key_Slash);
    EXPECT_EQ(pBoard->dtScrollBar->Value(), 2);
    EXPECT_EQ(RowId(1), 2);
}

// What the board paints, not what its model holds: an offer made with the
// button shows on its row at once, and stays when another row is picked.
TEST_F(RecruitBoardScreen, AnOfferAndItsWithdrawalShowOnTheirRowAtOnce) {
    const std::string sWhite = "color: rgb(255, 255, 255);";
    const std::string sYellow = "color: rgb(255, 255, 0);";
    ASSERT_EQ(pBoard->lblStat[6][0]->text().toStdString(), "Offer");
    const std::int32_t lId = RowId(2);
    ASSERT_GT(lId, 0);
    EXPECT_EQ(pBoard->lblStat[6][2]->text().toStdString(), "No");
    EXPECT_EQ(pBoard->lblGridName[2]->styleSheet().toStdString(), sWhite);
    const QString sOpen = pBoard->lblScholars->text();

    Click(pBoard->lblGridName[2]);
    Click(pBoard->lblOffer);
    ASSERT_TRUE(Team(1).Item(std::to_string(lId)));
    EXPECT_EQ(pBoard->lblScholarship->text().toStdString(), "Yes");
    EXPECT_EQ(pBoard->lblScholars->text().toInt(), sOpen.toInt() - 1);
    EXPECT_EQ(pBoard->lblStat[6][2]->text().toStdString(), "Yes") << "the row's Offer cell as painted";
    for (QLabel* p : {pBoard->lblGridName[2], pBoard->lblGridPos[2], pBoard->lblStat[6][2]})
        EXPECT_EQ(p->styleSheet().toStdString(), sYellow) << p->objectName().toStdString();
    Click(pBoard->lblGridName[4]);
    EXPECT_EQ(pBoard->lblStat[6][2]->text().toStdString(), "Yes") << "picking another row keeps it";
    EXPECT_EQ(pBoard->lblStat[6][4]->text().toStdString(), "No");

    // The withdrawal asks, and the row says No again; the stake keeps its colour.
    Click(pBoard->lblGridName[2]);
    host.QueueAnswer(1);
    Click(pBoard->lblOffer);
    EXPECT_EQ(Team(1).Item(std::to_string(lId))->iOffer, 0);
    EXPECT_EQ(pBoard->lblStat[6][2]->text().toStdString(), "No");
    EXPECT_EQ(pBoard->lblGridName[2]->styleSheet().toStdString(), sYellow);
    EXPECT_EQ(pBoard->lblScholars->text().toStdString(), sOpen.toStdString());
}

TEST_F(RecruitCardScreen, OpensPagesTakesKeysAndClosesFromTheTitleBar) {
    Choose(pBoard->cmbType, QStringLiteral("Ranking"));
    Click(pBoard->lblStat[3][0]);
    Click(pBoard->lblGridName[2]);
    DoubleClick(pBoard->lblGridName[2]);
    frmRecruitCard* pCard = frmRecruitCard::Current();
    ASSERT_TRUE(pCard);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 2);
    EXPECT_EQ(frmRecruitCard::g_iRefer, 3);
    EXPECT_EQ(pCard->lblName->text(), "F2 L2, WR");
    EXPECT_EQ(pCard->geometry(), QRect(233, 36, 782, 630));

    Click(pCard->lblDn);
    EXPECT_EQ(pCard->Model().RecruitId(), 3);
    Click(pCard->lblUp);
    Click(pCard->lblUp);
    EXPECT_EQ(pCard->Model().RecruitId(), 1);
    Click(pCard->lblUp);
    EXPECT_EQ(pCard->Model().RecruitId(), 1) << "nothing above the first row";
    Click(pCard->lblTop);
    EXPECT_EQ(pCard->Model().RecruitId(), 1);
    EXPECT_EQ(pBoard->Model().SelectedPanel().lId, 2) << "the board's panel does not follow";

    // A key from the shell reaches the card and nothing else.
    host.QueueAnswer(1);
    modInterface::ForwardKeyDown(Qt::Key_O);
    ASSERT_TRUE(Team(1).Item(std::string("1")));
    EXPECT_EQ(Team(1).Item(std::string("1"))->iOffer, 1);
    EXPECT_FALSE(Team(1).Item(std::string("2"))) << "the board's own recruit is untouched";
    EXPECT_EQ(pBoard->lblPos[1]->text(), "1 (3)") << "the board counts the offer at once";
    // The board's Offer column shows it too.
    Choose(pBoard->cmbType, QStringLiteral("Recruiting"));
    for (std::int16_t r = 1; r <= 10; ++r)
        if (RowId(r) == 1) {
            EXPECT_EQ(pBoard->lblStat[6][static_cast<std::size_t>(r)]->text(), "Yes");
        }

    // The title bar closes the card and the board counts the offer.
    QPointer<frmRecruitCard> pGone = pCard;
    Click(pWindow->TitleBar()->lblClosePlayer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pGone);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 0);
    EXPECT_EQ(pBoard->lblPos[1]->text(), "1 (3)");
}

// The small league in Offseason week 8 with the summary strip under the
// board: an offer moves the board's open scholarships and the strip's OPEN
// line together, an effort the board's budget and the strip's RECR line.
TEST(RecruitBoardInLeague, AnOfferMovesTheBoardsAndTheStripsOpenScholarshipsTogether) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Offseason");
    cfg.iWeek = 8;
    modGlobals::g_oTeams->ItemById(cfg.iTeamSelected)->CurRecBudget = 20000; // the week's money, as the advance gives it
    frmMDIMain window;
    window.ShowLeague();
    frmTeamSummary* pSummary = window.TeamSummary();
    ASSERT_TRUE(pSummary);
    auto* pBoard = qobject_cast<frmRecruitPlayer*>(modInterface::LoadScreen("PlayerRecruit"));
    ASSERT_TRUE(pBoard);
    auto open = [&] { return pSummary->lblValues[7]->text().section(QLatin1Char(' '), 0, 0); };
    ASSERT_EQ(pSummary->lblRow[7]->text().toStdString(), "OPEN:");
    EXPECT_EQ(open().toStdString(), pBoard->lblScholars->text().toStdString());
    std::size_t iRow = 0;
    for (std::size_t r = 1; r <= 24 && iRow == 0; ++r) {
        if (pBoard->lblStat[6][r]->text() != "No" || pBoard->lblStat[7][r]->text() != "No") continue;
        Click(pBoard->lblGridName[r]);
        if (pBoard->lblOffer->isEnabled()) iRow = r;
    }
    ASSERT_GT(iRow, 0u) << "an uncommitted recruit without an offer";
    const int iBefore = pBoard->lblScholars->text().toInt();
    Click(pBoard->lblOffer);
    EXPECT_EQ(pBoard->lblStat[6][iRow]->text().toStdString(), "Yes");
    EXPECT_EQ(pBoard->lblScholars->text().toInt(), iBefore - 1);
    EXPECT_EQ(open().toStdString(), pBoard->lblScholars->text().toStdString());

    // An effort spends the budget the strip's RECR line shows.
    ASSERT_EQ(pSummary->lblRow[6]->text().toStdString(), "RECR:");
    const std::string sBudget = pBoard->lblRecBudget->text().toStdString();
    Click(pBoard->lblRecruit);
    EXPECT_NE(pBoard->lblRecBudget->text().toStdString(), sBudget);
    EXPECT_EQ(pSummary->lblValues[6]->text().toStdString(),
              "$" + pBoard->lblRecBudget->text().toStdString() + " per week");
}

// A left click where a coach points inside a screen: it reaches whatever
// widget the screen has at that point, as the pointer's click does.
void ClickAt(QWidget* pScreen, const QPoint& at) {
    QWidget* pTarget = pScreen->childAt(at);
    ASSERT_TRUE(pTarget) << at.x() << "," << at.y();
    const QPointF inside = pTarget->mapFrom(pScreen, at);
    QMouseEvent press(QEvent::MouseButtonPress, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, pTarget->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &release);
}

// The four actions of a screen: each click area with its undo picture and
// the files of its lit pictures, before and after it is taken.
struct Undo {
    const char* sWhat;
    QLabel* pClick;
    QLabel* pPicture;
    const char* sLit;
    const char* sUndoLit;
};

bool Shows(const QLabel* pLabel, const std::string& sFolder, const char* sFile) {
    const QImage picture(QString::fromStdString(clsRecruitBoardModel::ScreenPicture(sFolder, sFile)));
    return !picture.isNull() && pLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
                                    picture.convertToFormat(QImage::Format_RGB32);
}

// The mouse over each action lights it where it stands: the row of actions
// with it lit while it can be taken (bTaken false), its lit undo picture once
// taken; the mouse on over the screen's ground puts the unlit pictures back.
void ExpectLitInPlace(QWidget* pScreen, QLabel* pRow, const std::string& sFolder, const std::vector<Undo>& undos,
                      bool bTaken) {
    for (const Undo& u : undos) {
        ui_testing::Hover(u.pClick);
        if (bTaken) EXPECT_TRUE(Shows(u.pPicture, sFolder, u.sUndoLit)) << u.sWhat << ": the undo lights";
        else EXPECT_TRUE(Shows(pRow, sFolder, u.sLit)) << u.sWhat << ": the action lights";
        ui_testing::Hover(pScreen);
        EXPECT_TRUE(pRow->pixmap().isNull()) << u.sWhat;
        if (bTaken) { EXPECT_FALSE(Shows(u.pPicture, sFolder, u.sUndoLit)) << u.sWhat << ": unlit again"; }
    }
    // From one button straight to the next, only the second is lit.
    if (bTaken) {
        ui_testing::Hover(undos.front().pClick);
        ui_testing::Hover(undos.back().pClick);
        EXPECT_FALSE(Shows(undos.front().pPicture, sFolder, undos.front().sUndoLit)) << undos.front().sWhat;
        EXPECT_TRUE(Shows(undos.back().pPicture, sFolder, undos.back().sUndoLit)) << undos.back().sWhat;
        ui_testing::Hover(pScreen);
    }
}

// Every action taken shows its undo picture in the action's own place, with
// the click area over it: what the coach sees there is what his click does.
void ExpectUndoPicturesInPlace(QWidget* pScreen, const std::vector<Undo>& undos) {
    for (const Undo& u : undos) {
        EXPECT_TRUE(u.pPicture->isVisibleTo(pScreen)) << u.sWhat;
        EXPECT_FALSE(u.pPicture->pixmap().isNull()) << u.sWhat << ": the undo picture shows";
        EXPECT_EQ(u.pPicture->geometry(), u.pClick->geometry()) << u.sWhat << ": the picture stands where its click is";
        EXPECT_EQ(pScreen->childAt(u.pPicture->geometry().center()), u.pClick)
            << u.sWhat << ": a click on the picture reaches the action";
    }
}

// The board and the card with every action taken on one recruit: effort,
// scouting, an offer (which puts him on the watch list too). Each action
// lights where it stands, before and after; a click on each undo picture
// undoes its action, with the questions each screen asks.
TEST_F(RecruitScreens, EachUndoPictureStandsWhereItsClickUndoesIt) {
    testing_support::BuiltProgramFolder pictures;
    const std::int32_t lBoard = RowId(2);
    Click(pBoard->lblGridName[2]);
    const std::vector<Undo> board = {
        {"board, offer", pBoard->lblOffer, pBoard->imgRemoveOffer, "offerscholarshiplit.jpg", "removeofferlit.jpg"},
        {"board, scouting", pBoard->lblScout, pBoard->imgClearScout, "scoutlit.jpg", "clearscoutlit.jpg"},
        {"board, effort", pBoard->lblRecruit, pBoard->imgClearRecruit, "recruitlit.jpg", "clearactionlit.jpg"},
        {"board, watch list", pBoard->lblWatch, pBoard->imgRemoveWatch, "addtowatchlit.jpg", "removewatchlit.jpg"}};
    ExpectLitInPlace(pBoard, pBoard->imgButton, "recruitplayers", board, false);
    Click(pBoard->lblRecruit);
    Click(pBoard->lblScout);
    Click(pBoard->lblOffer);
    const auto d = Team(1).Item(std::to_string(lBoard));
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->dCurrPoints > 0 && d->iScout == 1 && d->iOffer == 1);
    ASSERT_TRUE(modGlobals::g_aoWatchList[1].Exists(lBoard));
    ExpectUndoPicturesInPlace(pBoard, board);
    ExpectLitInPlace(pBoard, pBoard->imgButton, "recruitplayers", board, true);
    // Only the withdrawal asks on the board.
    host.QueueAnswer(1);
    for (const Undo& u : board) ClickAt(pBoard, u.pPicture->geometry().center());
    EXPECT_EQ(d->iOffer, 0);
    EXPECT_EQ(d->iScout, 0);
    EXPECT_EQ(d->dCurrPoints, 0);
    EXPECT_FALSE(modGlobals::g_aoWatchList[1].Exists(lBoard));
    for (const Undo& u : board) EXPECT_TRUE(u.pPicture->pixmap().isNull()) << u.sWhat << ": nothing left to undo";

    // The card asks before every change and every undo.
    DoubleClick(pBoard->lblGridName[3]);
    frmRecruitCard* pCard = frmRecruitCard::Current();
    ASSERT_TRUE(pCard);
    const std::int32_t lCard = pCard->Model().RecruitId();
    const std::vector<Undo> card = {
        {"card, offer", pCard->lblOffer, pCard->imgRemoveOffer, "offerscholarshiplit.jpg", "removeofferlit.jpg"},
        {"card, scouting", pCard->lblScout, pCard->imgClearScout, "scoutlit.jpg", "clearscoutlit.jpg"},
        {"card, effort", pCard->lblRecruit, pCard->imgClearRecruit, "recruitlit.jpg", "clearactionlit.jpg"},
        {"card, watch list", pCard->lblWatch, pCard->imgRemoveWatch, "addtowatchlit.jpg", "removewatchlit.jpg"}};
    ExpectLitInPlace(pCard, pCard->imgButton, "recruitcard", card, false);
    for (QLabel* p : {pCard->lblRecruit, pCard->lblScout, pCard->lblOffer}) {
        host.QueueAnswer(1);
        Click(p);
    }
    const auto c = Team(1).Item(std::to_string(lCard));
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->dCurrPoints > 0 && c->iScout == 1 && c->iOffer == 1);
    ExpectUndoPicturesInPlace(pCard, card);
    ExpectLitInPlace(pCard, pCard->imgButton, "recruitcard", card, true);
    for (const Undo& u : card) {
        if (u.pClick != pCard->lblWatch) host.QueueAnswer(1);
        ClickAt(pCard, u.pPicture->geometry().center());
    }
    EXPECT_EQ(c->iOffer, 0);
    EXPECT_EQ(c->iScout, 0);
    EXPECT_EQ(c->dCurrPoints, 0);
    EXPECT_FALSE(modGlobals::g_aoWatchList[1].Exists(lCard));
}

// The recruits the user's team has offered a scholarship, by id.
std::vector<std::int32_t> Offered() {
    std::vector<std::int32_t> al;
    for (const auto& d : *modGlobals::g_oTeams->ItemById(1))
        if (d->iOffer == 1) al.push_back(d->lId);
    return al;
}

// Another program holds the setup database (the high schools) while the coach
// picks another recruit on the board: by his row, by a sort of the list, by a
// position chosen. The pick is refused in words, and the board keeps the list,
// the row and the panel it showed; once the lock has gone, O offers the
// recruit the panel shows, not the one picked.
TEST_F(RecruitBoardScreen, APickBrokenOffByALockLeavesTheRecruitShownToBeActedOn) {
    struct Case {
        const char* sName;
        std::size_t iShownRow;
        std::function<void()> fnPick;
    };
    const Case cases[] = {
        {"a row", 2, [this] { Click(pBoard->lblGridName[3]); }},
        {"the list sorted by name", 3, [this] { Click(pBoard->lblGridName[0]); }},
        {"a position chosen", 4, [this] { Choose(pBoard->cmbPos, pBoard->cmbPos->itemText(1)); }},
    };
    std::vector<std::int32_t> alOffered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        Click(pBoard->lblGridName[c.iShownRow]);
        const std::int32_t lShown = RowId(static_cast<std::int16_t>(c.iShownRow));
        const QString sName = pBoard->lblName->text(), sSchool = pBoard->lblSchool->text();
        const int iPointerTop = pBoard->imgPointer->y();
        ASSERT_FALSE(sSchool.isEmpty());
        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(folders.DataFolder() / "setup.dat",
                                                    testing_support::OtherProgramLock::eHold::Writing);
            c.fnPick();
        }
        ui_testing::Hover(pBoard); // the board drawn again from what it holds
        EXPECT_EQ(pBoard->Model().SelectedPanel().lId, lShown);
        EXPECT_EQ(pBoard->lblName->text(), sName);
        EXPECT_EQ(pBoard->lblSchool->text(), sSchool);
        EXPECT_EQ(pBoard->imgPointer->y(), iPointerTop);
        EXPECT_EQ(RowId(static_cast<std::int16_t>(c.iShownRow)), lShown);
        EXPECT_EQ(pBoard->cmbPos->currentIndex(), 0);

        Key(pBoard, Qt::Key_O);
        alOffered.push_back(lShown);
        EXPECT_EQ(Offered(), alOffered);
    }
}

// The card pages to the next recruit of the board's list while another
// program holds the setup database: the page is refused in words, the card
// keeps the recruit it showed, and once the lock has gone O offers him.
TEST_F(RecruitCardScreen, APageBrokenOffByALockLeavesTheRecruitShownToBeActedOn) {
    DoubleClick(pBoard->lblGridName[2]);
    frmRecruitCard* pCard = frmRecruitCard::Current();
    ASSERT_TRUE(pCard);
    const std::int32_t lShown = RowId(2);
    ASSERT_EQ(pCard->Model().RecruitId(), lShown);
    const QString sName = pCard->lblName->text();
    host.ExpectMessage("That could not be done: another program holds the league's files");
    {
        testing_support::OtherProgramLock other(folders.DataFolder() / "setup.dat",
                                                testing_support::OtherProgramLock::eHold::Writing);
        Click(pCard->lblDn);
    }
    ui_testing::Hover(pCard);
    EXPECT_EQ(pCard->Model().RecruitId(), lShown);
    EXPECT_EQ(pCard->lblName->text(), sName);
    host.QueueAnswer(1);
    Key(pCard, Qt::Key_O);
    EXPECT_EQ(Offered(), std::vector<std::int32_t>{lShown});
    // The page is taken again from the recruit shown.
    Click(pCard->lblDn);
    EXPECT_EQ(pCard->Model().RecruitId(), RowId(3));
}

// The four actions of a screen by their keys, and what the league holds once
// each is taken for a recruit.
struct Taking {
    const char* sName;
    int iKey;
    std::function<bool(std::int32_t)> fnTaken;
};
// The four action states (effort, scouting, offer, watch list) the league
// gives a recruit: 2 where the action is taken and a press undoes it.
template <class Model>
std::array<std::int16_t, 4> StatesShown(const Model& m) {
    return {m.RecruitState(), m.ScoutState(), m.OfferState(), m.WatchState()};
}
std::array<std::int16_t, 4> StatesHeld(std::int32_t lId) {
    const auto d = modGlobals::g_oTeams->ItemById(1)->Item(std::to_string(lId));
    const auto taken = [](bool b) { return static_cast<std::int16_t>(b ? 2 : 1); };
    return {taken(d && (d->dCurrPoints > 0 || d->iPitch > 10)), taken(d && d->iScout == 1), taken(d && d->iOffer == 1),
            taken(modGlobals::g_aoWatchList[1].Exists(lId))};
}

std::vector<Taking> Takings() {
    const auto stake = [](std::int32_t lId) { return modGlobals::g_oTeams->ItemById(1)->Item(std::to_string(lId)); };
    return {{"an offer", Qt::Key_O, [=](std::int32_t l) { return stake(l) && stake(l)->iOffer == 1; }},
            {"an effort", Qt::Key_R, [=](std::int32_t l) { return stake(l) && stake(l)->dCurrPoints > 0; }},
            {"a scouting order", Qt::Key_S, [=](std::int32_t l) { return stake(l) && stake(l)->iScout == 1; }},
            {"the watch list", Qt::Key_W, [](std::int32_t l) { return modGlobals::g_aoWatchList[1].Exists(l); }}};
}

// Each action of the board is taken while another program holds the setup
// database: it is told as done with the board not redrawn, and the panel
// reads whole as before it; pressed again under the lock, it is refused, as
// the board cannot be read. Once the lock has gone, the same key acts on what
// the league holds, as a press on a recruit the action was taken for: the
// offer asks to withdraw it (answered No, so he holds one offer), the effort
// and the scouting are taken back with their money, the watch list lets him
// go; and the panel shows what the league then holds.
TEST_F(RecruitBoardScreen, AnActionWhoseRedrawALockBrokeOffIsNotTakenTwice) {
    std::size_t iRow = 2;
    for (const Taking& t : Takings()) {
        SCOPED_TRACE(t.sName);
        Click(pBoard->lblGridName[iRow]);
        const std::int32_t lId = RowId(static_cast<std::int16_t>(iRow++));
        const std::string sBudget = pBoard->lblRecBudget->text().toStdString();
        const QString sSchool = pBoard->lblSchool->text();
        ASSERT_FALSE(sSchool.isEmpty());
        host.ExpectMessage("That was done, but the screen could not be redrawn: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(folders.DataFolder() / "setup.dat",
                                                    testing_support::OtherProgramLock::eHold::Writing);
            Key(pBoard, t.iKey);
            // Pressed again under the lock: the board cannot be read again
            // first, so nothing more is done.
            host.ExpectMessage("That could not be done: another program holds the league's files");
            Key(pBoard, t.iKey);
        }
        ui_testing::Hover(pBoard); // the board drawn again from what it holds
        EXPECT_EQ(pBoard->lblSchool->text(), sSchool);
        ASSERT_TRUE(t.fnTaken(lId));
        if (t.iKey == Qt::Key_O) host.QueueAnswer(0);
        Key(pBoard, t.iKey);
        EXPECT_EQ(pBoard->Model().SelectedPanel().lId, lId);
        if (t.iKey == Qt::Key_O) {
            ASSERT_FALSE(host.Questions().empty());
            EXPECT_EQ(host.Questions().back(), "Are you sure you remove your offer to F" + std::to_string(lId) + " L" +
                                                   std::to_string(lId) + "?");
            EXPECT_TRUE(t.fnTaken(lId));
            EXPECT_EQ(Recruit(lId).iOffers, 1);
            EXPECT_EQ(pBoard->Model().OfferState(), 2);
            EXPECT_EQ(pBoard->lblScholarship->text().toStdString(), "Yes");
        } else {
            EXPECT_FALSE(t.fnTaken(lId));
        }
        EXPECT_EQ(pBoard->lblRecBudget->text().toStdString(), sBudget) << "no money spent twice";
        EXPECT_EQ(StatesShown(pBoard->Model()), StatesHeld(lId));
    }
}

// The same on the card, which asks before every change: once the lock has
// gone, the second press asks to undo what the first did. An offer the card
// made while its redraw was broken off is not made again from the board
// behind it either.
TEST_F(RecruitCardScreen, AnActionWhoseRedrawALockBrokeOffIsNotTakenTwice) {
    std::size_t iRow = 2;
    for (const Taking& t : Takings()) {
        SCOPED_TRACE(t.sName);
        Click(pBoard->lblGridName[iRow]);
        DoubleClick(pBoard->lblGridName[iRow]);
        frmRecruitCard* pCard = frmRecruitCard::Current();
        ASSERT_TRUE(pCard);
        const std::int32_t lId = RowId(static_cast<std::int16_t>(iRow++));
        ASSERT_EQ(pCard->Model().RecruitId(), lId);
        const std::int32_t lBudget = Team(1).CurRecBudget;
        if (t.iKey != Qt::Key_W) host.QueueAnswer(1);
        host.ExpectMessage("That was done, but the screen could not be redrawn: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(folders.DataFolder() / "setup.dat",
                                                    testing_support::OtherProgramLock::eHold::Writing);
            Key(pCard, t.iKey);
        }
        ASSERT_TRUE(t.fnTaken(lId));
        const std::size_t iAsked = host.Questions().size();
        if (t.iKey == Qt::Key_O) {
            host.QueueAnswer(0);
            Key(pCard, t.iKey);
            ASSERT_EQ(host.Questions().size(), iAsked + 1);
            EXPECT_EQ(host.Questions().back(), "Are you sure you remove your offer to F" + std::to_string(lId) + " L" +
                                                   std::to_string(lId) + "?");
            EXPECT_TRUE(t.fnTaken(lId));
            EXPECT_EQ(pCard->Model().OfferState(), 2);
            // The board behind, on the same recruit: its O asks to withdraw too.
            host.QueueAnswer(0);
            Key(pBoard, Qt::Key_O);
            ASSERT_EQ(host.Questions().size(), iAsked + 2);
            EXPECT_EQ(host.Questions().back(), host.Questions()[iAsked]);
            EXPECT_EQ(pBoard->Model().OfferState(), 2);
            EXPECT_EQ(pBoard->lblScholarship->text().toStdString(), "Yes");
            EXPECT_EQ(Recruit(lId).iOffers, 1);
        } else {
            if (t.iKey != Qt::Key_W) host.QueueAnswer(1);
            Key(pCard, t.iKey);
            EXPECT_FALSE(t.fnTaken(lId));
        }
        EXPECT_EQ(Team(1).CurRecBudget, lBudget) << "no money spent twice";
        EXPECT_EQ(StatesShown(pCard->Model()), StatesHeld(lId));
    }
}

} // namespace

// The outline of a recruit listed at a position, drawn for the wider player
// card, shows whole in the card's place beside the ratings table; the black
// picture covers the same share of the figure as its height of the rectangle,
// and the potential picture all of the rectangle.
TEST_F(RecruitCardScreen, ThePositionsOutlineShowsWholeBesideTheRatings) {
    // The pictures of the program folder the build laid out.
    testing_support::BuiltProgramFolder folders;
    for (const std::int16_t iRow : {1, 2}) { // a quarterback and a receiver
        DoubleClick(pBoard->lblGridName[static_cast<std::size_t>(iRow)]);
        frmRecruitCard* pCard = frmRecruitCard::Current();
        ASSERT_TRUE(pCard);
        const QLabel* pPlace = pCard->imgPOutline[3];
        const QRect place = pPlace->geometry();
        for (const QLabel* pPicture : {pCard->imgPOutline[1], pCard->imgPOutline[2]}) {
            ASSERT_FALSE(pPicture->pixmap().isNull()) << iRow;
            EXPECT_LE(pPicture->pixmap().width(), pPicture->width()) << iRow << ": the figure is cut at its side";
            EXPECT_TRUE(place.contains(pPicture->geometry())) << iRow;
        }
        // Nothing of the table stands over the place.
        for (QLabel* pLabel : pCard->findChildren<QLabel*>())
            if (pLabel->objectName().startsWith(QStringLiteral("lblRat"))) {
                EXPECT_FALSE(pLabel->geometry().intersects(place)) << pLabel->objectName().toStdString();
            }
        // The black picture covers the share of the figure his stars leave;
        // the potential picture, of the whole rectangle, hides the form's own.
        const auto& shown = pCard->Model().Shown();
        const double dScale = static_cast<double>(place.width()) / QPixmap(QString::fromStdString(shown.sOutlineBlack)).width();
        EXPECT_NEAR(pCard->imgPOutline[1]->height(), shown.iBlackHeight / 15 * dScale, 1.0) << iRow;
        ASSERT_EQ(shown.iPotentialHeight, 3510);
        EXPECT_EQ(pCard->imgPOutline[2]->geometry(), place) << iRow;
        pCard->close();
    }
}

