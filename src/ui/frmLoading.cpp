/*
 * Builds the small progress box for long work and its taller variant with a stop button. The
 * caller sets a range with ResetProgress and then calls IncrementWait for its steps; m_progress
 * does the counting, and ShowProgress copies its percentage and bar width to the labels.
 * IncrementWait also lets pending events through, so a click on STOP can reach eventFilter while
 * the work is still on the stack.
 */
#include "ui/frmLoading.h"

#include "season/modWeek.h"
#include "ui/modScreenParts.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

frmLoading::frmLoading(QWidget* pParent, bool bEveryTick) : QWidget(pParent), m_progress(bEveryTick) {
    setObjectName(bEveryTick ? QStringLiteral("frmSimming") : QStringLiteral("frmLoading"));
    setGeometry(kLeft, kTop, kWidth, kHeight);
    // Without tracking, Qt reports moves only while a button is held, and frmSimming would not
    // notice the pointer leaving its stop button.
    setMouseTracking(true);
    // The box's own navy under the picture, so no part of the window is ever
    // left in the desktop's light grey, whatever its height.
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x0e, 0x1d, 0x3a));
    setPalette(back);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 12px; }"));
    // The picture is drawn to the window's size: the plain window and the
    // taller one with the stop button both get its whole frame.
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("misc", "progressbox.jpg"));
    pBackground->setScaledContents(true);
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblAction = modScreenParts::NewLabel(this, QStringLiteral("lblAction"), QRect(10, 10, 240, 20), false);
    lblAction->setAlignment(Qt::AlignCenter);
    imgProgress1 = modScreenParts::NewLabel(this, QStringLiteral("imgProgress_1"), QRect(14, 40, 185, 14), false);
    imgProgress1->setStyleSheet(QStringLiteral("background: #0e1d3a; border: 1px solid #4a628a;"));
    // The fill starts at width 0 on the track's own corner and is made after it, so it is painted
    // on top.
    imgProgress2 = modScreenParts::NewLabel(this, QStringLiteral("imgProgress_2"), QRect(14, 40, 0, 14), false);
    imgProgress2->setStyleSheet(QStringLiteral("background: #f1bf45;"));
    lblPercent = modScreenParts::NewLabel(this, QStringLiteral("lblPercent"), QRect(204, 38, 50, 18), false);
    // A virtual call in a constructor stays in this class, so a frmSimming being built gets this
    // SetMessage, without the raise(). Both calls write to labels and must follow their creation.
    SetMessage("Updating progress ....");
    ResetProgress(100);
}

frmLoading::~frmLoading() = default;

void frmLoading::ResetProgress(std::int32_t lMax) {
    m_progress.ResetProgress(lMax);
    ShowProgress(true);
}

void frmLoading::SetMessage(const std::string& sMessage) { lblAction->setText(QString::fromStdString(sMessage)); }

void frmLoading::IncrementWait(std::int32_t& lValue) {
    const bool bDraw = m_progress.IncrementWait(lValue);
    QApplication::processEvents(QEventLoop::AllEvents);
    // The percentage is rewritten at every step, the bar only when the model answered true for
    // this one.
    ShowProgress(bDraw);
}

void frmLoading::ShowProgress(bool bDrawBar) {
    lblPercent->setText(QString::fromStdString(m_progress.PercentText()));
    if (bDrawBar)
        imgProgress2->setFixedWidth(m_progress.BarPixels());
}

frmSimming::frmSimming(QWidget* pParent) : frmLoading(pParent, true) {
    setGeometry(kLeft, kTop, kWidth, kHeight + 34);
    // The base constructor fitted the picture to a height of 96; the box is now 96 + 34 = 130
    // high, so the picture is stretched again.
    if (auto* pBackground = findChild<QLabel*>(QStringLiteral("picBackground")))
        pBackground->setGeometry(rect());
    // Made before lblStop, so the gold plate lies under the text.
    imgStop = modScreenParts::NewLabel(this, QStringLiteral("imgStop"), QRect(80, 92, 100, 30), false);
    imgStop->setStyleSheet(QStringLiteral("background: #f1bf45; border-radius: 6px;"));
    imgStop->hide();
    lblStop = modScreenParts::NewLabel(this, QStringLiteral("lblStop"), QRect(80, 92, 100, 30), true);
    lblStop->setText(QStringLiteral("STOP"));
    lblStop->setAlignment(Qt::AlignCenter);
    LightStop(false);
}

// Light text on the dark box; dark text on the gold of the lit button.
void frmSimming::LightStop(bool bLit) {
    // The plate's visibility doubles as the lit state: eventFilter and mouseMoveEvent both test it
    // before restyling.
    imgStop->setVisible(bLit);
    lblStop->setStyleSheet(bLit ? QStringLiteral("color: #0e1d3a; font-size: 14px; font-weight: bold; border: 1px solid "
                                                 "#ffdc7e; border-radius: 6px;")
                                : QStringLiteral("color: #e8edf5; font-size: 14px; font-weight: bold; border: 1px solid "
                                                 "#8d9bb0; border-radius: 6px;"));
}

frmSimming::~frmSimming() = default;

void frmSimming::SetMessage(const std::string& sMessage) {
    frmLoading::SetMessage(sMessage);
    raise();
}

void frmSimming::Stop() { modWeek::StopSeasonRun(); }

bool frmSimming::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == lblStop) {
        if (pEvent->type() == QEvent::MouseMove) {
            if (imgStop->isHidden())
                LightStop(true);
            // Consuming the move keeps it from passing up to mouseMoveEvent, which would put the
            // light out again.
            return true;
        }
        if (modScreenParts::IsLeftClick(pWatched, pEvent)) {
            Stop();
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void frmSimming::mouseMoveEvent(QMouseEvent* pEvent) {
    if (!imgStop->isHidden())
        LightStop(false);
    QWidget::mouseMoveEvent(pEvent);
}
