#pragma once
// The user's hand for the screen tests: a left click in the middle of a widget
// (press and release, as the screens' labels answer to), a double click, a mouse move over it,
// a turn of the wheel and typing a box's whole text (and leaving it).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace ui_testing {

inline void Click(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &release);
}

inline void DoubleClick(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &dbl);
}

inline void Hover(QWidget* pTarget) {
    const QPointF inside(2, 2);
    QMouseEvent move(QEvent::MouseMove, inside, pTarget->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &move);
}

// One turn of the wheel over the widget: negative toward the user.
inline void Wheel(QWidget* pTarget, int iDelta) {
    const QPointF inside(10, 10);
    QWheelEvent turn(inside, pTarget->mapToGlobal(inside), QPoint(), QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pTarget, &turn);
}

inline void Type(QLineEdit* pBox, const QString& sText) {
    pBox->clear();
    pBox->insert(sText);
}

// Typing the box's whole text and leaving it with Return, as a screen that
// checks a box when it is left sees it.
inline void Enter(QLineEdit* pBox, const QString& sText) {
    Type(pBox, sText);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(pBox, &enter);
}

} // namespace ui_testing
