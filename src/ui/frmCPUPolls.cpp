/*
 * Draws the polls as a table of labels, one column array per model column, with a drop list for
 * the view and a scroll bar for the rows. The constructor loads the model and draws it, so Open
 * only has to show the form. A chosen view, a moved bar, a list step and scrollmove each change
 * the model and then call Render, which writes all cells again. Clicks on the table or the form
 * hand the focus to the bar. The box and bar handlers do nothing while m_bRendering is set.
 */
#include "ui/frmCPUPolls.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modMainWindowScreens.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

constexpr int kCPUPollsLeft = 233, kCPUPollsTop = 36, kCPUPollsWidth = 782, kCPUPollsHeight = 630;
constexpr int kCPUPollsRowTop = 52, kCPUPollsRowHeight = 15;
// The names, lefts and widths are parallel tables in the model's column order; a new or moved
// column has to be changed in all three.
constexpr const char* kNames[clsCPUPollsModel::kColumns] = {
    "lblNum",  "lblName", "lblConf", "lblRecord", "lblRat1", "lblRat2",  "lblRat3", "lblRat4",
    "lblRat5", "lblRat6", "lblRat7", "lblRat8",   "lblRat9", "lblRat10", "lblRat11"};
constexpr int kLefts[clsCPUPollsModel::kColumns] = {4, 36, 160, 200, 266, 308, 350, 392, 434, 476, 518, 560, 606, 648, 700};
constexpr int kWidths[clsCPUPollsModel::kColumns] = {30, 122, 38, 64, 40, 40, 40, 40, 40, 40, 40, 44, 40, 50, 36};

using modScreenParts::Text;

} // namespace

frmCPUPolls::frmCPUPolls(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmCPUPolls"));
    setGeometry(kCPUPollsLeft, kCPUPollsTop, kCPUPollsWidth, kCPUPollsHeight);
    setFixedSize(kCPUPollsWidth, kCPUPollsHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    auto* pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(modScreenParts::ScreenPicture("polls", "polls.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int r = 0; r <= kRows; ++r) {
            // Every cell is watched: a click on one hands the focus to the scroll bar.
            QLabel* pLabel = modScreenParts::NewLabel(
                this, QStringLiteral("%1_%2").arg(QString::fromLatin1(kNames[c])).arg(r),
                QRect(kLefts[c], kCPUPollsRowTop + r * kCPUPollsRowHeight, kWidths[c], kCPUPollsRowHeight), true);
            if (r == 0)
                pLabel->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
            columns[c][static_cast<std::size_t>(r)] = pLabel;
        }
    lblPoll = modScreenParts::NewLabel(this, QStringLiteral("lblPoll"), QRect(10, 6, 330, 22), false);
    lblPoll->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 16px; font-weight: bold;"));
    // Each group caption starts at the left of its first column. This one spans columns 4 to 6: it
    // starts at 266, is 124 wide and ends at 390, where column 6 ends too (350 + 40).
    lblMedia = modScreenParts::NewLabel(this, QStringLiteral("lblMedia"), QRect(kLefts[4], 34, 124, 16), false);
    lblMedia->setText(QStringLiteral("Media Poll"));
    lblCoach = modScreenParts::NewLabel(this, QStringLiteral("lblCoach"), QRect(kLefts[7], 34, 124, 16), false);
    lblCoach->setText(QStringLiteral("Coaches Poll"));
    lblCPU = modScreenParts::NewLabel(this, QStringLiteral("lblCPU"), QRect(kLefts[10], 34, 130, 16), false);
    lblCPU->setText(QStringLiteral("Computer Rating"));
    cmbPoll = new ctlDropList(this);
    cmbPoll->setObjectName(QStringLiteral("cmbPoll"));
    cmbPoll->setGeometry(600, 6, 170, 22);
    // The order matters: Render selects entry iPollType - 1, so the first entry stands for poll
    // type 1.
    for (const char* s : {clsCPUPollsModel::kDMCS, clsCPUPollsModel::kComputer, clsCPUPollsModel::kRPI})
        cmbPoll->addItem(QString::fromLatin1(s));
    connect(cmbPoll, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (m_bRendering)
            return;
        // The view is passed by its text, so the entries must stay equal to the model's own
        // constants.
        m_model.ChooseView(cmbPoll->currentText().toStdString());
        Render();
    });
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // Starts one row below the headings and is as tall as the team rows, so it runs beside the
    // data only.
    dtScrollBar->setGeometry(kCPUPollsWidth - 18, kCPUPollsRowTop + kCPUPollsRowHeight, 14, kRows * kCPUPollsRowHeight);
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering)
            return;
        m_model.SetScrollValue(dtScrollBar->Value());
        Render();
    });
    // Both close labels cover the same rectangle, so both are watched and both are handed to
    // HoverCloseButton.
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    // Render reads the cells, captions and scroll state from the model, so the load has to come
    // first.
    m_model.Load();
    Render();
}

frmCPUPolls::~frmCPUPolls() = default;

frmCPUPolls* frmCPUPolls::Open(QWidget* pParent) {
    auto* pForm = new frmCPUPolls(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->show();
    return pForm;
}

void frmCPUPolls::LoadPoll() {
    m_model.LoadPoll();
    Render();
}

void frmCPUPolls::scrollmove(std::int32_t lDelta) {
    // The model cannot see the window, so it is told the current state before each move.
    m_model.bMaximised = isMaximized();
    m_model.scrollmove(lDelta);
    Render();
}

// Setting the bar's range and value here raises its change event; the
// rendering flag keeps that from refilling the table a second time.
void frmCPUPolls::Render() {
    m_bRendering = true;
    modMainWindow::SetCaption(m_model.sTitle);
    lblPoll->setText(Text(m_model.sPollName));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r <= kRows; ++r) columns[c][r]->setText(Text(m_model.cells[c][r]));
        // Only the heading cell of a column carries its tip.
        columns[c][0]->setToolTip(Text(m_model.asTips[c]));
    }
    for (QLabel* p : {lblMedia, lblCoach, lblCPU}) p->setVisible(m_model.bGroupCaptions);
    const auto& s = m_model.scroll;
    dtScrollBar->SetMin(s.lMin);
    // Keeps the range at least one step wide: with lMin 0 and lMax 0 the bar gets 0 to 1. Whether
    // it can be used is decided apart from this, by bEnabled.
    dtScrollBar->SetMax(std::max(s.lMin + 1, s.lMax));
    // Set after both limits, so that the value is placed in the new range and not in that of the
    // view shown before.
    dtScrollBar->SetValue(s.lValue);
    dtScrollBar->SetEnabled(s.bEnabled);
    dtScrollBar->setVisible(s.bVisible);
    cmbPoll->setCurrentIndex(m_model.iPollType - 1);
    m_bRendering = false;
}

// A disabled bar is passed over, and the focus then stays where it was.
void frmCPUPolls::FocusScrollBar() {
    if (dtScrollBar->isEnabled())
        dtScrollBar->setFocus();
}

bool frmCPUPolls::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    switch (pEvent->type()) {
    case QEvent::MouseButtonRelease:
        // A left click on a cell is used up here. Releases on the close labels and of other
        // buttons return false and go on to the label.
        if (modScreenParts::IsLeftClick(pWatched, pEvent) && pWatched != lblCloseButton && pWatched != imgBottomClose) {
            FocusScrollBar();
            return true;
        }
        return false;
    default:
        return QWidget::eventFilter(pWatched, pEvent);
    }
}

// List steps use the model's key handling, so they follow the same rules as the arrow keys there.
// The model is redrawn afterwards in any case.
void frmCPUPolls::ScrollListUp() {
    m_model.KeyDown(clsCPUPollsModel::kKeyUp);
    Render();
}

void frmCPUPolls::ScrollListDown() {
    m_model.KeyDown(clsCPUPollsModel::kKeyDown);
    Render();
}

// A move that reaches the form means the pointer is on neither close label, so their light and the
// other highlights are put out.
void frmCPUPolls::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}

void frmCPUPolls::mousePressEvent(QMouseEvent* pEvent) {
    FocusScrollBar();
    QWidget::mousePressEvent(pEvent);
}
