/*
 * Shows eight kinds of leader and archive listing in one form, with clsLeadersModel holding what
 * is listed. Open finds or makes the form, has the model load the listing the key names, then
 * calls Render, which copies the whole state into the lists, the toggle and the grid. Choices,
 * header clicks, the toggle and the bar each change the model first and call Render after. The
 * grid reports through signals, while the toggle and the close button are handled in eventFilter.
 * m_bRendering marks changes made by Render itself, so that the list and bar handlers pass over
 * them.
 */
#include "ui/frmLeaders.h"

#include "common/modNavigation.h"
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "reports/modPlayerCard.h"
#include "ui/ctlDropList.h"
#include "ui/ctlLeaderGrid.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modMainWindowScreens.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace {

constexpr int kLeadersLeft = 233, kLeadersTop = 36, kLeadersWidth = 782, kLeadersHeight = 630;

using modScreenParts::Text;

// The index is set after the items are in, because clear also forgets the choice and an index
// counts only among existing entries.
void LeadersFill(QComboBox* pBox, const std::vector<std::string>& items, int iIndex) {
    pBox->clear();
    for (const auto& s : items)
        pBox->addItem(Text(s));
    pBox->setCurrentIndex(iIndex);
}

} // namespace

// Builds the widgets but lists nothing: the background, captions and rows depend on the mode,
// which the model learns only when Open loads it, so they are left to Render.
frmLeaders::frmLeaders(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    setObjectName(QStringLiteral("frmLeaders"));
    setGeometry(kLeadersLeft, kLeadersTop, kLeadersWidth, kLeadersHeight);
    setFixedSize(kLeadersWidth, kLeadersHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: white; }"));

    imgBackground = modScreenParts::NewLabel(this, QStringLiteral("imgBackground"), rect(), false);
    imgBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    cmbStat = new ctlDropList(this);
    cmbStat->setObjectName(QStringLiteral("cmbStat"));
    cmbStat->setGeometry(20, 40, 170, 22);
    cmbConference = new ctlDropList(this);
    cmbConference->setObjectName(QStringLiteral("cmbConference"));
    cmbConference->setGeometry(200, 40, 200, 22);
    lblHeader = modScreenParts::NewLabel(this, QStringLiteral("lblHeader"), QRect(20, 68, 420, 20), false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setBold(true);
    lblHeader->setFont(font);
    lblQualify = modScreenParts::NewLabel(this, QStringLiteral("lblQualify"), QRect(560, 42, 140, 18), false);
    lblQualify->setText(QStringLiteral("Show only qualifiers"));
    imgToggle = modScreenParts::NewLabel(this, QStringLiteral("imgToggle"), QRect(706, 40, 40, 22), false);
    // Lies exactly over imgToggle and, being made later, on top of it. The picture below only
    // shows the state; this label takes the click.
    lblToggle = modScreenParts::NewLabel(this, QStringLiteral("lblToggle"), QRect(706, 40, 40, 22), true);
    imgBottomClose = modScreenParts::NewLabel(this, QStringLiteral("imgBottomClose"), QRect(753, 0, 28, 24), true);
    lblCloseButton = modScreenParts::NewLabel(this, QStringLiteral("lblCloseButton"), QRect(762, 0, 12, 19), true);
    grdLeaders = new ctlLeaderGrid(this);

    connect(cmbStat, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering)
            return;
        m_model.ChooseCategory(static_cast<std::int16_t>(i));
        Render();
    });
    connect(cmbConference, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (m_bRendering)
            return;
        m_model.ChooseSecond(static_cast<std::int16_t>(i));
        Render();
    });
    // The grid hands back the column number it was given through SetHeader, so the model can use
    // it as it is.
    connect(grdLeaders, &ctlLeaderGrid::HeaderClicked, this, [this](int iColumn) {
        m_model.ClickHeader(static_cast<std::int16_t>(iColumn));
        Render();
    });
    connect(grdLeaders, &ctlLeaderGrid::RowDoubleClicked, this, [this](int r) {
        // 0 means the row has no player to show, and the double click then does nothing.
        if (const std::int32_t lId = m_model.CardPlayerAt(static_cast<std::int16_t>(r)))
            modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
    });
    // SetBar in Render may move the bar as well; the flag stops that from scrolling the model a
    // second time.
    connect(grdLeaders, &ctlLeaderGrid::BarMoved, this, [this](int lValue) {
        if (m_bRendering)
            return;
        // A page that cannot be read is told, and the bar goes back to the
        // page the screen still shows.
        modNavigation::RunGuarded([this, lValue] { m_model.ScrollTo(lValue); });
        Render();
    });
    // Makes this the current list screen at once, so that wheel and scroll keys are sent here.
    modGlobals::g_iScreen = kScreenId;
}

frmLeaders::~frmLeaders() {
    // Clears the id only while it is still this screen's, so that closing it late does not cut off
    // a screen opened since.
    if (modGlobals::g_iScreen == kScreenId)
        modGlobals::g_iScreen = 0;
}

frmLeaders* frmLeaders::Open(QWidget* pArea, const std::string& sKey, std::int16_t iTeam) {
    // All eight keys use the same object name, so only one such form is kept in an area: asking
    // for "TeamStats" while "LeagueLeaders" is open reloads that form in the new mode.
    auto* pForm = pArea ? pArea->findChild<frmLeaders*>(QStringLiteral("frmLeaders"), Qt::FindDirectChildrenOnly)
                        : nullptr;
    if (!pForm) {
        pForm = new frmLeaders(pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Set again here because an open form that is reused does not run its constructor.
    modGlobals::g_iScreen = kScreenId;
    auto& m = pForm->m_model;
    // The season archive is chosen by its argument: 0 for "SeasonArchive", the team's id for
    // "TeamSeasonArchive" and -1 for "YearlyArchive". An iTeam of 0 therefore lists the same as
    // "SeasonArchive". A key that matches none loads nothing, and the form shows the state its
    // model already has.
    if (sKey == "LeagueLeaders")
        m.LoadLeagueLeaders();
    else if (sKey == "TeamStats")
        m.LoadTeamPlayers(iTeam);
    else if (sKey == "TeamLeaders")
        m.LoadTeamLeaders();
    else if (sKey == "SeasonArchive")
        m.LoadSeasonArchive(0);
    else if (sKey == "CareerArchive")
        m.LoadCareerArchive(0);
    else if (sKey == "TeamSeasonArchive")
        m.LoadSeasonArchive(iTeam);
    else if (sKey == "TeamCareerArchive")
        m.LoadCareerArchive(iTeam);
    else if (sKey == "YearlyArchive")
        m.LoadSeasonArchive(-1);
    pForm->Render();
    pForm->show();
    pForm->raise();
    pForm->setFocus();
    return pForm;
}

// The model decides whether the listing depends on the team. If it does not, neither the title nor
// the screen is touched.
bool frmLeaders::SummaryTeamChanged(std::int16_t iTeam) {
    if (!m_model.SummaryTeamChanged(iTeam))
        return false;
    // The title needs both the main window and a team found by its id; without either it stays as
    // it was, but the new listing is still drawn. A team named Tigers in 2024 gives "Tigers Stats
    // (2024)".
    if (modMainWindow::IsUp())
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam))
            modMainWindow::SetCaption(pTeam->GetTeamName() + " Stats (" + std::to_string(modGlobals::g_oConfig->iYear) + ")");
    Render();
    return true;
}

// Sets every part again on each call, because a change of mode can alter the background, the
// lists, the headers and the toggle, not just the rows.
void frmLeaders::Render() {
    m_bRendering = true;
    imgBackground->setPixmap(modScreenParts::Picture(platform::AssetPath(m_model.Background()).string()));
    LeadersFill(cmbStat, m_model.Categories(), m_model.CategoryIndex());
    LeadersFill(cmbConference, m_model.SecondItems(), m_model.SecondIndex());
    cmbConference->setVisible(m_model.SecondShown());
    lblHeader->setText(Text(m_model.Heading()));
    const bool bToggle = m_model.ToggleShown();
    lblQualify->setVisible(bToggle);
    imgToggle->setVisible(bToggle);
    // The click label is disabled, not hidden, when the toggle is not offered; eventFilter checks
    // for that.
    lblToggle->setEnabled(bToggle);
    imgToggle->setPixmap(modScreenParts::Picture(platform::AssetPath(m_model.ToggleFile()).string()));
    // The number and name columns do not run on from each other: the model's two constants stand
    // for the name and team columns, and 1 to 14 are the rest. int{} gives all the entries one
    // type, which a braced list in a range for needs.
    for (int c : {int{clsLeadersModel::kNameColumn}, int{clsLeadersModel::kTeamColumn}, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                  10, 11, 12, 13, 14}) {
        const auto& h = m_model.ColumnHeader(static_cast<std::int16_t>(c));
        grdLeaders->SetHeader(c, h.sCaption, h.sTip);
    }
    // All rows are written, counted from 1 in both the model and the grid, so nothing of a longer
    // listing stays behind when a shorter one follows.
    for (std::int16_t r = 1; r <= clsLeadersModel::kRows; ++r) {
        const auto& row = m_model.Row(r);
        // Filled by position, so the order here has to match the order of the fields in RowData.
        ctlLeaderGrid::RowData data{row.sNum, row.sDot, row.sDotTip, row.sName, row.sTeam, row.asCells};
        grdLeaders->SetRow(r, data);
    }
    // Must come before the flag is lowered, or a BarMoved raised by it would be handled as the
    // user's.
    grdLeaders->SetBar(m_model.BarMax(), m_model.BarValue(), m_model.BarEnabled());
    m_bRendering = false;
}

// Takes the path of a bar move: a failed read is caught by RunGuarded, and Render then shows what
// the model still holds.
void frmLeaders::ScrollListUp() {
    modNavigation::RunGuarded([this] { m_model.ScrollBy(1); });
    Render();
}

void frmLeaders::ScrollListDown() {
    modNavigation::RunGuarded([this] { m_model.ScrollBy(-1); });
    Render();
}

bool frmLeaders::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose))
        return true;
    // The check for isEnabled is needed because Qt shows a widget's events to its filters before
    // the widget itself drops mouse events for being disabled.
    if (pWatched == lblToggle && lblToggle->isEnabled() && modScreenParts::IsLeftClick(pWatched, pEvent)) {
        m_model.ToggleQualify();
        Render();
        return true;
    }
    return frmListScreen::eventFilter(pWatched, pEvent);
}

// Runs when the mouse is over the form itself and not over a child that keeps its moves, so
// whatever was lit is put out once the mouse has left it.
void frmLeaders::mouseMoveEvent(QMouseEvent* pEvent) {
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    frmListScreen::mouseMoveEvent(pEvent);
}
