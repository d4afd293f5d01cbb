#include "ui/frmListScreen.h"

#include "core/modGlobals.h"
#include "ui/frmRecruitCard.h"
#include "ui/modInterface.h"
#include "ui/frmTitleBar.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Every list screen alive, oldest first.
std::vector<frmListScreen*>& OpenScreens() {
    static std::vector<frmListScreen*> screens;
    return screens;
}

bool IsUpKey(int iKey) { return iKey == Qt::Key_Apostrophe || iKey == Qt::Key_QuoteDbl; }
bool IsDownKey(int iKey) { return iKey == Qt::Key_Slash || iKey == Qt::Key_Question; }

bool AnyOf(std::int16_t iId, std::initializer_list<std::int16_t> ids) {
    return std::find(ids.begin(), ids.end(), iId) != ids.end();
}

// The screens whose lists the wheel moves; the coach hiring, transfer, board
// and editor screens page by keys only.
bool TakesWheel(std::int16_t iId) {
    return AnyOf(iId, {1, 2, 7, 10, 21, 24, 25, 26, 31, 33, 37, 38, 39, 40, 47, 48, 49, 50, 51, 52});
}

// The playbooks have no keys of their own: their lists move by the keys only
// while the shell has the focus.
bool HasOwnKeys(std::int16_t iId) { return iId != 31 && iId != 33; }

// The screens that take letter keys handed on from the shell.
bool TakesForwardedKeys(std::int16_t iId) { return AnyOf(iId, {34, 35, 36, 39}); }

// The screens on which Tab and Shift+Tab are keys rather than a move of the
// focus: the visits screen, where every key but the scroll keys presses its button.
bool TakesTab(std::int16_t iId) { return iId == 39; }

// A press of Tab or Shift+Tab, which QWidget::event hands to the focus chain
// before the key handler would see it.
bool IsTabPress(const QEvent* pEvent) {
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    const int iKey = static_cast<const QKeyEvent*>(pEvent)->key();
    return iKey == Qt::Key_Tab || iKey == Qt::Key_Backtab;
}

} // namespace

frmListScreen::frmListScreen(std::int16_t iScreenId, QWidget* pParent) : QWidget(pParent), m_iScreenId(iScreenId) {
    OpenScreens().push_back(this);
}

frmListScreen::~frmListScreen() {
    auto& screens = OpenScreens();
    screens.erase(std::remove(screens.begin(), screens.end(), this), screens.end());
}

void frmListScreen::scrollmove(std::int32_t lDelta) {
    if (isMaximized())
        return;
    if (lDelta < 0)
        ScrollListDown();
    else
        ScrollListUp();
}

void frmListScreen::ExtKeyDown(int) {}

frmListScreen* frmListScreen::Current() {
    const auto& screens = OpenScreens();
    // The newest one wins should a screen be open twice for a moment.
    const auto it = std::find_if(screens.rbegin(), screens.rend(),
                                 [](const frmListScreen* p) { return p->ScreenId() == modGlobals::g_iScreen; });
    return it == screens.rend() ? nullptr : *it;
}

bool frmListScreen::event(QEvent* pEvent) {
    if (IsTabPress(pEvent) && TakesTab(m_iScreenId)) {
        keyPressEvent(static_cast<QKeyEvent*>(pEvent));
        return true;
    }
    return QWidget::event(pEvent);
}

void frmListScreen::keyPressEvent(QKeyEvent* pEvent) {
    if (!HasOwnKeys(m_iScreenId)) {
        QWidget::keyPressEvent(pEvent);
        return;
    }
    // The scroll keys move the list of the current screen, which is this one
    // unless it lies over another (the depth chart over the game screen).
    if (IsUpKey(pEvent->key()))
        modInterface::ScrollListUp();
    else if (IsDownKey(pEvent->key()))
        modInterface::ScrollListDown();
    else
        ExtKeyDown(pEvent->key());
    pEvent->accept();
}

void frmListScreen::wheelEvent(QWheelEvent* pEvent) {
    // The wheel goes by the current-screen id, not by the window under it.
    frmListScreen* pScreen = Current();
    if (pScreen && TakesWheel(pScreen->ScreenId()) && pEvent->angleDelta().y() != 0)
        pScreen->scrollmove(pEvent->angleDelta().y());
    pEvent->accept();
}

namespace modInterface {

void ScrollListUp() {
    if (frmListScreen* pScreen = frmListScreen::Current())
        pScreen->ScrollListUp();
}

void ScrollListDown() {
    if (frmListScreen* pScreen = frmListScreen::Current())
        pScreen->ScrollListDown();
}

void ForwardKeyDown(int iKey) {
    // While the recruit card lies over the screen its keys are the card's alone.
    if (frmTitleBar::g_iPlayerCard == 2) {
        if (frmRecruitCard* pCard = frmRecruitCard::Current())
            pCard->ExtKeyDown(iKey);
        return;
    }
    frmListScreen* pScreen = frmListScreen::Current();
    if (pScreen && TakesForwardedKeys(pScreen->ScreenId()))
        pScreen->ExtKeyDown(iKey);
}

void ShellKeyDown(int iKey) {
    if (IsUpKey(iKey))
        ScrollListUp();
    else if (IsDownKey(iKey))
        ScrollListDown();
    else
        ForwardKeyDown(iKey);
}

bool ShellTabKey(QEvent* pEvent) {
    // The recruit card over the screen takes the shell's keys, and no Tab.
    if (!IsTabPress(pEvent) || frmTitleBar::g_iPlayerCard == 2)
        return false;
    const frmListScreen* pScreen = frmListScreen::Current();
    if (!pScreen || !TakesTab(pScreen->ScreenId()))
        return false;
    ShellKeyDown(static_cast<QKeyEvent*>(pEvent)->key());
    pEvent->accept();
    return true;
}

} // namespace modInterface
