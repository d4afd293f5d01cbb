/*
 * Every user action goes to m_model first and the screen is then redrawn from it, so the widgets
 * keep no state that Render could not rebuild. The award box, the grid's headers, its bar and the
 * two list scroll overrides each change the model and end in Render; a double click only opens a
 * player card. Open reuses a screen that already stands in the area, reloads its model and draws
 * it. Render and the box and bar handlers share m_bRendering, which keeps a redraw from being
 * taken for a user's choice.
 */
#include "ui/frmAwards.h"

#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"
#include "ui/ctlDropList.h"
#include "ui/ctlLeaderGrid.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>

namespace {

constexpr int kAwardsLeft = 233, kAwardsTop = 36, kAwardsWidth = 782, kAwardsHeight = 630;

using modScreenParts::Text;

} // namespace

frmAwards::frmAwards(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    setObjectName(QStringLiteral("frmAwards"));
    setGeometry(kAwardsLeft, kAwardsTop, kAwardsWidth, kAwardsHeight);
    setFixedSize(kAwardsWidth, kAwardsHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    imgBackground = modScreenParts::NewLabel(this, QStringLiteral("imgBackground"), rect(), false);
    // The picture covers the whole form, so it must let the mouse through; otherwise moves and
    // presses would stop at it and not reach the form's own handlers.
    imgBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgBackground->setPixmap(modScreenParts::ScreenPicture("awards", "awardwatchlist.jpg"));
    cmbAward = new ctlDropList(this);
    cmbAward->setObjectName(QStringLiteral("cmbAward"));
    cmbAward->setGeometry(20, 40, 220, 22);
    lblHeader = modScreenParts::NewLabel(this, QStringLiteral("lblHeader"), QRect(20, 68, 420, 20), false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setBold(true);
    lblHeader->setFont(font);
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(762, 0, 12, 19), true);
    grdLeaders = new ctlLeaderGrid(this);

    // The index can go straight to the model because Render adds the entries in the order of
    // Awards(): entry 0 is the first award there.
    connect(cmbAward, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering)
            return;
        m_model.ChooseAward(static_cast<std::int16_t>(i));
        Render();
    });
    // The grid's own name and team codes stand for the screen's.
    connect(grdLeaders, &ctlLeaderGrid::HeaderClicked, this, [this](int iColumn) {
        // Only the two codes for name and team are translated. The statistic columns 1 to 14 have
        // the same numbers in the grid and in the model, so a click on column 5 is passed on as 5.
        if (iColumn == ctlLeaderGrid::kNameColumn)
            iColumn = clsAwardWatchModel::kNameColumn;
        else if (iColumn == ctlLeaderGrid::kTeamColumn)
            iColumn = clsAwardWatchModel::kTeamColumn;
        m_model.ClickHeader(static_cast<std::int16_t>(iColumn));
        Render();
    });
    connect(grdLeaders, &ctlLeaderGrid::RowDoubleClicked, this, [this](int r) {
        // An id of 0 means the row has no player to show, and nothing opens. The id is captured by
        // value, so the card does not depend on the row later.
        if (const std::int32_t lId = m_model.CardPlayerAt(static_cast<std::int16_t>(r)))
            modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
    });
    connect(grdLeaders, &ctlLeaderGrid::BarMoved, this, [this](int lValue) {
        if (m_bRendering)
            return;
        // A page that cannot be read is told, and the bar goes back to the
        // page the screen still shows.
        modNavigation::RunGuarded([this, lValue] { m_model.ScrollTo(lValue); });
        Render();
    });
    modGlobals::g_iScreen = kScreenId;
}

// Closing unhooks the wheel (the form's own window goes with it) and resets
// nothing else: the current-screen id stays until another screen takes it.
frmAwards::~frmAwards() = default;

frmAwards* frmAwards::Open(QWidget* pArea) {
    // The search relies on the object name set in the constructor and looks only at direct
    // children of pArea. With a null pArea nothing is searched and a new form without a parent is
    // made.
    auto* pForm = pArea ? pArea->findChild<frmAwards*>(QStringLiteral("frmAwards"), Qt::FindDirectChildrenOnly)
                        : nullptr;
    if (!pForm) {
        pForm = new frmAwards(pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A reused form does not run its constructor again, so the screen id is set here as well.
    modGlobals::g_iScreen = kScreenId;
    pForm->m_model.LoadAwardWatch();
    pForm->Render();
    pForm->show();
    pForm->raise();
    pForm->setFocus();
    return pForm;
}

void frmAwards::Render() {
    // Set before the first widget changes and cleared after the last, since refilling the box and
    // setting the bar can raise signals whose handlers would change the model halfway through the
    // drawing.
    m_bRendering = true;
    cmbAward->clear();
    for (const auto& award : m_model.Awards())
        cmbAward->addItem(Text(award.sName));
    // Clearing the box drops its selection, so the index is set again once all the entries are
    // back.
    cmbAward->setCurrentIndex(m_model.AwardIndex());
    lblHeader->setText(Text(m_model.Heading()));
    grdLeaders->SetHeader(ctlLeaderGrid::kNameColumn, m_model.ColumnHeader(clsAwardWatchModel::kNameColumn).sCaption,
                          "");
    grdLeaders->SetHeader(ctlLeaderGrid::kTeamColumn, m_model.ColumnHeader(clsAwardWatchModel::kTeamColumn).sCaption,
                          "");
    for (std::int16_t c = 1; c <= 14; ++c) {
        const auto& h = m_model.ColumnHeader(c);
        grdLeaders->SetHeader(c, h.sCaption, h.sTip);
    }
    for (std::int16_t r = 1; r <= clsAwardWatchModel::kRows; ++r) {
        const auto& row = m_model.Row(r);
        grdLeaders->SetRow(r, {"", row.sDot, row.sDotTip, row.sName, row.sTeam, row.asCells, row.bOwn});
    }
    grdLeaders->SetBar(m_model.BarMax(), m_model.BarValue(), m_model.BarEnabled());
    m_bRendering = false;
}

// Render follows even when the guarded step fails, so the grid and bar keep matching what the
// model holds.
void frmAwards::ScrollListUp() {
    modNavigation::RunGuarded([this] { m_model.ScrollBy(1); });
    Render();
}

void frmAwards::ScrollListDown() {
    modNavigation::RunGuarded([this] { m_model.ScrollBy(-1); });
    Render();
}

// Returning true ends the event here. Whatever the close button does not use goes to the base
// class.
bool frmAwards::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    return frmListScreen::eventFilter(pWatched, pEvent);
}

void frmAwards::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    frmListScreen::mouseMoveEvent(pEvent);
}

void frmAwards::mousePressEvent(QMouseEvent* pEvent) {
    // A click on the screen gives the moving bar the keys.
    if (grdLeaders->Bar()->Enabled())
        grdLeaders->Bar()->setFocus();
    frmListScreen::mousePressEvent(pEvent);
}
