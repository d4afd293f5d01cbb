#include "ui/ctlDropList.h"

#include <QAbstractItemView>
#include <QRect>
#include <QScrollBar>

#include <algorithm>

namespace {

QRect OnScreen(const QWidget* pWindow) { return QRect(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size()); }

// Where a list of the box may open: its window, and the windows that window
// stands over (the main window under a dialog).
QRect RoomOf(const QWidget* pBox) {
    const QWidget* pWindow = pBox->window();
    QRect room = OnScreen(pWindow);
    for (const QWidget* pUnder = pWindow->parentWidget(); pUnder; pUnder = pUnder->window()->parentWidget())
        room |= OnScreen(pUnder->window());
    return room;
}

} // namespace

ctlDropList::ctlDropList(QWidget* pParent) : QComboBox(pParent) {
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // The list takes its kind (rows and scroll bar) from the style when it is
    // first made: the box's own sheet applies before then.
    ensurePolished();
    setMaxVisibleItems(kShownEntries);
}

void ctlDropList::FitTo(const QRect& place, bool bLeftward) {
    const QComboBox::SizeAdjustPolicy old = sizeAdjustPolicy();
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int iWidth = std::max(place.width(), sizeHint().width());
    setSizeAdjustPolicy(old);
    setGeometry(bLeftward ? place.right() + 1 - iWidth : place.x(), place.y(), iWidth, place.height());
}

void ctlDropList::showPopup() {
    QComboBox::showPopup();
    QWidget* pList = view()->window();
    if (pList == window() || !pList->isVisible())
        return;
    const QRect room = RoomOf(this);
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    const int iBelow = room.bottom() - box.bottom();
    const int iAbove = box.top() - room.top();
    // A box the window does not hold keeps the style's place for its list.
    if (iBelow <= 0 && iAbove <= 0)
        return;
    // The style sized the list for its first kShownEntries rows.
    const int iWanted = pList->height();
    int iTop = 0, iHeight = iWanted;
    if (iWanted <= iBelow) {
        iTop = box.bottom() + 1;
    } else if (iWanted <= iAbove) {
        iTop = box.top() - iWanted;
    } else if (iBelow >= iAbove) {
        iTop = box.bottom() + 1;
        iHeight = iBelow;
    } else {
        iHeight = iAbove;
        iTop = box.top() - iHeight;
    }
    const bool bScrolls = count() > maxVisibleItems() || iHeight < iWanted;
    const int iFrame = pList->width() - view()->width() + 2 * view()->frameWidth();
    const int iEntries =
        view()->sizeHintForColumn(modelColumn()) + iFrame + (bScrolls ? view()->verticalScrollBar()->sizeHint().width() : 0);
    const int iWidth = std::min(room.width(), std::max({box.width(), pList->width(), iEntries}));
    const int iLeft = std::clamp(box.x(), room.left(), room.right() + 1 - iWidth);
    pList->setGeometry(iLeft, iTop, iWidth, iHeight);
    view()->scrollTo(view()->currentIndex(), QAbstractItemView::EnsureVisible);
}
