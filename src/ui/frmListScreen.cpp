#include "ui/frmListScreen.h"

#include "core/modGlobals.h"
#include "ui/frmRecruitCard.h"
#include "ui/frmTitleBar.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {

// Every list screen alive, oldest first.
std::vector<frmListScreen*>& OpenScreens() {
    static std::vector<frmListScreen*> screens;
    return screens;
}

bool IsUpKey(int iKey) { return iKey == Qt::Key_Apostrophe || iKey == Qt::Key_QuoteDbl; }
bool IsDownKey(int iKey) { return iKey == Qt::Key_Slash || iKey == Qt::Key_Question; }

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

void frmListScreen::keyPressEvent(QKeyEvent* pEvent) {
    if (IsUpKey(pEvent->key()))
        ScrollListUp();
    else if (IsDownKey(pEvent->key()))
        ScrollListDown();
    else
        ExtKeyDown(pEvent->key());
    pEvent->accept();
}

void frmListScreen::wheelEvent(QWheelEvent* pEvent) {
    if (pEvent->angleDelta().y() != 0)
        scrollmove(pEvent->angleDelta().y());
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
    if (frmListScreen* pScreen = frmListScreen::Current())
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

} // namespace modInterface
