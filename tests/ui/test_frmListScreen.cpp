// The list screens' wheel and keys, and the shell's keys reaching the list
// screen that is current, on a bare list screen counting its moves.
#include "ui/frmListScreen.h"

#include "UiApp.h"
#include "core/modGlobals.h"
#include "ui/frmMenu.h"
#include "ui/modInterface.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Stands in for a real list screen: down adds one to iRow and up takes one off, so iRow is the net
// movement, and keys holds the other keys in the order they came.
struct CountingList : frmListScreen {
    explicit CountingList(std::int16_t iId, QWidget* pParent = nullptr) : frmListScreen(iId, pParent) {}
    void ScrollListUp() override { --iRow; }
    void ScrollListDown() override { ++iRow; }
    void ExtKeyDown(int iKey) override { keys.push_back(iKey); }
    int iRow = 0;
    std::vector<int> keys;
};

// The event goes straight to the widget and is handled before the call returns, so neither focus
// nor an event loop is needed.
void Press(QWidget* pTarget, int iKey) {
    QKeyEvent key(QEvent::KeyPress, iKey, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &key);
}

// The turn is given as a vertical angle, where 120 is one notch and a negative value is toward the
// user. The pixel distance stays empty.
void ListScreenWheel(QWidget* pTarget, int iDelta) {
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pTarget, &wheel);
}

// The current screen id is a global, so it is cleared on both sides of a test to keep one test's
// screen out of the next.
struct ListScreenTest : ::testing::Test {
    void SetUp() override {
        ui_testing::UiApp();
        modGlobals::g_iScreen = 0;
    }
    void TearDown() override { modGlobals::g_iScreen = 0; }
};

} // namespace

TEST_F(ListScreenTest, WheelMovesOneRowWhateverItsSizeAndKeysMoveTheListOnTheScreen) {
    CountingList list(21);
    modGlobals::g_iScreen = 21;
    ListScreenWheel(&list, -120);
    ListScreenWheel(&list, -360); // a fast turn of three notches is still one row
    EXPECT_EQ(list.iRow, 2);
    ListScreenWheel(&list, 120);
    ListScreenWheel(&list, 0); // a sideways turn moves nothing
    EXPECT_EQ(list.iRow, 1);
    // Slash moves down and the apostrophe up: from 1, one down and two up end at 0.
    Press(&list, Qt::Key_Slash);
    Press(&list, Qt::Key_Apostrophe);
    Press(&list, Qt::Key_Apostrophe);
    EXPECT_EQ(list.iRow, 0);
    Press(&list, Qt::Key_O);
    EXPECT_EQ(list.keys, std::vector<int>{Qt::Key_O});
}

TEST_F(ListScreenTest, ShellKeysGoToTheCurrentListScreenOnly) {
    // Both lists are open at once, so only the current id, 38, decides which one the shell's keys
    // reach: two down and one up leave it at 1.
    CountingList week(21), playoffs(38);
    frmMenu menu;
    modGlobals::g_iScreen = 38;
    Press(&menu, Qt::Key_Slash);
    Press(&menu, Qt::Key_Slash);
    Press(&menu, Qt::Key_Apostrophe);
    Press(&menu, Qt::Key_W);
    EXPECT_EQ(playoffs.iRow, 1);
    EXPECT_TRUE(playoffs.keys.empty()) << "the week screens take no letters from the shell";
    EXPECT_EQ(week.iRow, 0);
    EXPECT_TRUE(week.keys.empty());
}

TEST_F(ListScreenTest, EachScreenTakesTheWheelAndKeysItsIdGivesIt) {
    // bWheel and bOwnKeys are for events sent to the list itself, bForwarded for a letter pressed
    // on the shell, and bTab for Tab on either. In the last case another screen is current, so
    // nothing may arrive.
    struct Case {
        const char* sName;
        std::int16_t iId, iCurrent;
        bool bWheel, bOwnKeys, bForwarded, bTab;
    } const cases[] = {
        {"transfer market", 35, 35, false, true, true, false},
        {"recruiting board", 36, 36, false, true, true, false},
        {"visits screen", 39, 39, true, true, true, true},
        {"player editor", 55, 55, false, true, false, false},
        {"postseason week", 38, 38, true, true, false, false},
        {"offensive playbook", 31, 31, true, false, false, false},
        {"defensive playbook", 33, 33, true, false, false, false},
        {"depth chart over the game screen", 1, 200, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Two boxes beside them, between which Qt's Tab would move the focus.
        QWidget window;
        // These children are declared after their parent and so are destroyed first, which takes
        // them off its list. The other way round, the parent would delete objects that live on the
        // stack.
        CountingList list(c.iId, &window);
        frmMenu menu(&window);
        QLineEdit box1(&window), box2(&window);
        modGlobals::g_iScreen = c.iCurrent;
        ListScreenWheel(&list, -120);
        EXPECT_EQ(list.iRow, c.bWheel ? 1 : 0) << c.sName << ": wheel";
        list.iRow = 0;
        Press(&list, Qt::Key_Slash);
        EXPECT_EQ(list.iRow, c.bOwnKeys ? 1 : 0) << c.sName << ": its own scroll key";
        list.iRow = 0;
        Press(&menu, Qt::Key_Slash);
        // The shell's scroll keys depend only on the list being current, so the playbooks move
        // here although they ignore the same key pressed on themselves.
        EXPECT_EQ(list.iRow, c.iCurrent == c.iId ? 1 : 0) << c.sName << ": the shell's scroll key";
        Press(&menu, Qt::Key_O);
        EXPECT_EQ(list.keys.size(), c.bForwarded ? 1u : 0u) << c.sName << ": a letter from the shell";
        list.keys.clear();
        Press(&list, Qt::Key_Tab);
        Press(&menu, Qt::Key_Tab);
        // Tab is pressed once on the list and once on the shell, so a screen that takes it records
        // two.
        const std::vector<int> tabs = c.bTab ? std::vector<int>{Qt::Key_Tab, Qt::Key_Tab} : std::vector<int>{};
        EXPECT_EQ(list.keys, tabs) << c.sName << ": Tab on it and on the shell";
    }
}

TEST_F(ListScreenTest, AnIdWhoseScreenIsClosedOrNoListDoesNothing) {
    auto pClosed = std::make_unique<CountingList>(26);
    CountingList other(7);
    pClosed.reset();
    // 26 belonged to the list just destroyed, 3 has no list and 0 is no screen. The open list with
    // id 7 would show a key sent to the wrong place.
    for (const std::int16_t iId : {std::int16_t{26}, std::int16_t{3}, std::int16_t{0}}) {
        modGlobals::g_iScreen = iId;
        EXPECT_EQ(frmListScreen::Current(), nullptr) << iId;
        modInterface::ScrollListUp();
        modInterface::ScrollListDown();
        modInterface::ForwardKeyDown(Qt::Key_A);
    }
    EXPECT_EQ(other.iRow, 0);
    EXPECT_TRUE(other.keys.empty());
}
