/*
 * Shows a conference's standings as a grid of labels that grows with the number of rows. The
 * constructor fills the chooser from the model, Open then has LoadStandings fetch the rows, and
 * Render copies them into the labels. Choosing another conference goes through the model and back
 * to Render. m_bRendering keeps the chooser's handler quiet while the form itself sets the list.
 */
#include "ui/frmStandings.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/modMainWindowScreens.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kStandingsLeft = 233, kStandingsTop = 36, kStandingsWidth = 782, kStandingsHeight = 630;
constexpr int kStandingsRowTop = 64, kStandingsRowHeight = 19;
// Column places: Rank, Team, then the eleven figures.
constexpr std::array<int, clsStandingsModel::kColumns> kStandingsColumnLeft{8, 44, 214, 262, 302, 348, 396, 436, 482, 526, 576, 626, 680};
// Lefts, widths and the names below are read with the same column number, so a new column needs an
// entry at the same place in all three.
constexpr std::array<int, clsStandingsModel::kColumns> kStandingsColumnWidth{34, 168, 46, 38, 44, 46, 38, 44, 42, 48, 48, 52, 52};
constexpr const char* kRat[] = {"lblNum", "lblName", "lblRat1", "lblRat2", "lblRat3", "lblRat4", "lblRat5",
                                "lblRat6", "lblRat7", "lblRat8", "lblRat9", "lblRat10", "lblRat11"};

using modScreenParts::Text;

} // namespace

frmStandings::frmStandings(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("frmStandings"));
    setGeometry(kStandingsLeft, kStandingsTop, kStandingsWidth, kStandingsHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    // Only the label is made here; its picture depends on the model and is set in Render.
    m_pBackground = modScreenParts::NewLabel(this, QStringLiteral("picBackground"), rect(), false);
    m_pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    cmbConference = new ctlDropList(this);
    cmbConference->setObjectName(QStringLiteral("cmbConference"));
    cmbConference->setGeometry(560, 8, 210, 22);
    cmbConference->hide();
    // The list position goes to the model unchanged, so the items must stay in the order of
    // asConferenceNames.
    connect(cmbConference, qOverload<int>(&QComboBox::activated), this, [this](int iIndex) {
        if (m_bRendering)
            return;
        m_model.ChooseConference(iIndex);
        Render();
    });
    lblPoll = modScreenParts::NewLabel(this, QStringLiteral("lblPoll"), QRect(10, 8, 200, 22), false);
    lblPoll->setText(QStringLiteral("Standings"));
    lblPoll->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 16px; font-weight: bold;"));
    // The captions start at 214 and 348, the left edges of columns 2 and 5, where the conference
    // and overall figures begin.
    lblConf = modScreenParts::NewLabel(this, QStringLiteral("lblConf"), QRect(214, 40, 130, 18), false);
    lblConf->setText(QStringLiteral("Conference"));
    lblOverall = modScreenParts::NewLabel(this, QStringLiteral("lblOverall"), QRect(348, 40, 130, 18), false);
    lblOverall->setText(QStringLiteral("Overall"));
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);
    // One more than kRows because row 0 holds the headers.
    EnsureRows(clsStandingsModel::kRows + 1);

    // Loading: the chooser filled and the user's conference picked, nothing shown yet.
    m_bRendering = true;
    m_model.Load();
    for (const auto& sName : m_model.asConferenceNames) cmbConference->addItem(Text(sName));
    cmbConference->setCurrentIndex(m_model.iSelectedIndex);
    m_bRendering = false;
}

frmStandings::~frmStandings() = default;

// The constructor leaves the grid empty, so LoadStandings must run before the form is shown.
// Closing deletes the form.
frmStandings* frmStandings::Open(QWidget* pParent) {
    auto* pForm = new frmStandings(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->hide();
    pForm->LoadStandings();
    pForm->cmbConference->show();
    pForm->show();
    return pForm;
}

void frmStandings::LoadStandings() {
    m_model.LoadStandings();
    Render();
}

// Row 0 is the header row. A row or column outside the grid gives nullptr, so callers must test
// the result.
QLabel* frmStandings::Cell(int iColumn, int iRow) const {
    if (iRow < 0 || iRow >= RowCount() || iColumn < 0 || iColumn >= clsStandingsModel::kColumns)
        return nullptr;
    return m_rows[static_cast<std::size_t>(iRow)][static_cast<std::size_t>(iColumn)];
}

// The labels grow with a larger conference; the rows below scroll with the form's parent.
void frmStandings::EnsureRows(int iRows) {
    // Only ever adds rows, so labels made for a large conference are kept for the next one. Row 10
    // is at y 64 + 10 * 19 = 254.
    while (RowCount() < iRows) {
        const int r = RowCount();
        std::array<QLabel*, clsStandingsModel::kColumns> row{};
        for (std::size_t c = 0; c < row.size(); ++c) {
            const QString sName = QStringLiteral("%1_%2").arg(QString::fromLatin1(kRat[c])).arg(r);
            row[c] = modScreenParts::NewLabel(this, sName,
                                              QRect(kStandingsColumnLeft[c], kStandingsRowTop + r * kStandingsRowHeight, kStandingsColumnWidth[c], kStandingsRowHeight),
                                              false);
            // Qt keeps a child hidden when it is added to a form already on screen, as happens
            // when a larger conference is chosen.
            row[c]->show();
        }
        m_rows.push_back(row);
    }
}

void frmStandings::Render() {
    m_bRendering = true;
    // An empty title leaves the window's caption as it is.
    if (!m_model.sTitle.empty())
        modMainWindow::SetCaption(m_model.sTitle);
    m_pBackground->setPixmap(modScreenParts::ScreenPicture("standings", m_model.sPicture));
    // Sets both the labels needed and the form's height: 20 rows need 64 + 380 + 40 = 484 and keep
    // 630, while 35 rows need 769 and get it.
    const int iRows = static_cast<int>(m_model.rows.size());
    EnsureRows(iRows);
    // The form is as tall as its rows need; the designed height at least.
    setFixedSize(kStandingsWidth, std::max(kStandingsHeight, kStandingsRowTop + iRows * kStandingsRowHeight + 40));
    // Goes over all the labels, not just iRows, so rows left from a larger conference are blanked.
    for (int r = 0; r < RowCount(); ++r) {
        // The second header can move between conferences, so each label's style is set again every
        // time; an empty style falls back to the form's.
        const bool bHeader = r == 0 || r == m_model.iSecondHeader;
        for (std::size_t c = 0; c < clsStandingsModel::kColumns; ++c) {
            QLabel* pLabel = m_rows[static_cast<std::size_t>(r)][c];
            pLabel->setText(r < iRows ? Text(m_model.rows[static_cast<std::size_t>(r)][c]) : QString());
            pLabel->setStyleSheet(bHeader ? QStringLiteral("color: #f1bf45; font-weight: bold;") : QString());
        }
    }
    cmbConference->setCurrentIndex(m_model.iSelectedIndex);
    m_bRendering = false;
}

// QWidget gets the event only when HoverCloseButton has not taken it.
bool frmStandings::eventFilter(QObject* pWatched, QEvent* pEvent) {
    return modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose) ||
           QWidget::eventFilter(pWatched, pEvent);
}

// The pointer has left the close button for the form itself, so its light is put out here.
void frmStandings::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
