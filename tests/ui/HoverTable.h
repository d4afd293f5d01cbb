#pragma once
// A screen's hover table walked as a player's pointer walks it: from the
// screen's bare ground onto each control, then back onto the ground. The
// picture the control lights shows its lit file while the mouse is over the
// control, and not before or after.

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_testing {

// Whether a picture label shows the picture of a file.
inline bool ShowsFile(const QLabel* pPicture, const std::string& sFile) {
    const QImage want(QString::fromStdString(sFile));
    return !want.isNull() && !pPicture->pixmap().isNull() &&
           pPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
               want.convertToFormat(QImage::Format_RGB32);
}

// A mouse move at a point of a widget, handed to the widget the window hands
// it to: the topmost one there. Gives that widget.
inline QWidget* MoveAt(QWidget* pWidget, const QPoint& at) {
    QWidget* pTop = pWidget->window();
    const QPoint inTop = pWidget->mapTo(pTop, at);
    QWidget* pTarget = pTop->childAt(inTop);
    if (!pTarget)
        pTarget = pTop;
    const QPointF local = pTarget->mapFrom(pTop, QPointF(inTop));
    QMouseEvent move(QEvent::MouseMove, local, pTarget->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &move);
    return pTarget;
}

// A mouse move over a point of the screen where no control stands: the
// window hands it to the screen itself (a screen that is a window of its own
// has no child there), or to a bare panel of it (a plain widget that only
// holds some of its controls).
inline void HoverGround(QWidget* pScreen) {
    QWidget* pTop = pScreen->window();
    for (int y = 1; y < pScreen->height(); y += 3)
        for (int x = 1; x < pScreen->width(); x += 3) {
            QWidget* pAt = pTop->childAt(pScreen->mapTo(pTop, QPoint(x, y)));
            if (pAt == pScreen || (!pAt && pScreen == pTop) ||
                (pAt && pScreen->isAncestorOf(pAt) && pAt->metaObject() == &QWidget::staticMetaObject)) {
                MoveAt(pScreen, QPoint(x, y));
                return;
            }
        }
    ADD_FAILURE() << pScreen->objectName().toStdString() << " has no bare ground";
}

// A mouse move over the middle of the shown part of a control (a text that
// scrolls shows part of itself), as the window hands it on; false when another
// widget lies over that point.
inline bool HoverControl(QWidget* pControl) {
    const QRect shown = pControl->visibleRegion().boundingRect();
    return MoveAt(pControl, shown.isEmpty() ? pControl->rect().center() : shown.center()) == pControl;
}

// One line of a hover table: the control under the mouse, the picture it
// lights (found in the screen, or anywhere in the window), the lit file and
// where the mouse goes on to put it out: the screen's ground, or the control
// named (a screen whose ground leaves the picture lit).
struct HoverLine {
    std::string sControl;
    std::string sPicture;
    std::string sLitFile;
    std::string sOutOver = {};
};

inline void ExpectHoverTable(QWidget* pScreen, const std::vector<HoverLine>& table, const std::string& sWhere,
                             QWidget* pWindow = nullptr) {
    // Screens closed on the way go, as they do between two of the player's moves.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto find = [&](const std::string& sName) {
        auto* p = pScreen->findChild<QLabel*>(QString::fromStdString(sName));
        return p || !pWindow ? p : pWindow->findChild<QLabel*>(QString::fromStdString(sName));
    };
    const auto out = [&](const HoverLine& h) {
        if (h.sOutOver.empty())
            HoverGround(pScreen);
        else if (QLabel* p = find(h.sOutOver)) {
            EXPECT_TRUE(HoverControl(p)) << sWhere << ", " << h.sOutOver << ": another widget lies over it";
        }
    };
    for (const HoverLine& h : table) {
        const std::string sWhat = sWhere + ", " + h.sControl;
        QLabel* pControl = find(h.sControl);
        QLabel* pPicture = find(h.sPicture);
        if (!pControl || !pPicture || (!h.sOutOver.empty() && !find(h.sOutOver))) {
            ADD_FAILURE() << sWhat << ": a control of the line is missing";
            continue;
        }
        out(h);
        EXPECT_FALSE(ShowsFile(pPicture, h.sLitFile)) << sWhat << ": " << h.sPicture << " lit before";
        EXPECT_TRUE(HoverControl(pControl)) << sWhat << ": another widget lies over it";
        EXPECT_TRUE(ShowsFile(pPicture, h.sLitFile))
            << sWhat << ": " << h.sPicture << " not lit while the mouse is over it";
        out(h);
        EXPECT_FALSE(ShowsFile(pPicture, h.sLitFile))
            << sWhat << ": " << h.sPicture << " still lit over " << (h.sOutOver.empty() ? "the ground" : h.sOutOver);
    }
}

} // namespace ui_testing
