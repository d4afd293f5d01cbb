/*
 * Draws one team's roster as a grid of 30 rows and passes each choice on to clsRosterModel. Open
 * finds or creates the form, LoadTeamRoster gives the model its team, and after a change to the
 * filter, columns, sort, scroll, toggle or selection Render redraws everything from the model.
 * Render also writes to the scroll bar, so m_bRendering stops those writes from coming back as
 * user input. The event filter sorts out hovers and clicks by looking up which label array the
 * watched label is in.
 */
#include "ui/frmRoster.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmChangePos.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmPlayerCard.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

constexpr int kRosterLeft = 233, kRosterTop = 36, kRosterWidth = 782, kRosterHeight = 630;

// Turns twips into pixels at 15 to the pixel. Integer division drops the rest: a left of 3585
// gives 239, while 500 gives 33.
QRect RosterTwips(int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); }

// Tops in twips, index 0 for the header and 1 to 30 for the rows. The steps vary from 220 to 240,
// so a row's place must be read from the table and not worked out from a fixed height.
constexpr int kRosterRowTop[31] = {1695, 1935, 2155, 2380, 2605, 2835, 3060, 3285, 3510, 3735, 3960,
                             4185, 4410, 4635, 4860, 5085, 5310, 5530, 5760, 5990, 6210,
                             6435, 6660, 6880, 7110, 7330, 7555, 7785, 8010, 8235, 8460};
// Tops of the selection marker by row, 45 to 70 twips below the row's own top. Index 0 is only a
// filler, as no marker is drawn for row 0.
constexpr int kPointerTop[31] = {0,    1995, 2205, 2425, 2655, 2895, 3125, 3345, 3575, 3795, 4025,
                                 4245, 4475, 4695, 4925, 5145, 5365, 5585, 5825, 6060, 6270,
                                 6500, 6720, 6930, 7170, 7380, 7620, 7850, 8070, 8300, 8520};
// Lefts and widths of rating columns 3 to 13, indexed by column number, so the first three entries
// are unused. Column 8 is 4020 wide and reaches 11310, just short of the scroll bar at 11325. It
// runs beneath the columns to its right, which are created later and so lie above it.
constexpr int kRatLeft[14] = {0, 0, 0, 4845, 5295, 5760, 6270, 6780, 7290, 7800, 8310, 8820, 9330, 9840};
constexpr int kRatWidth[14] = {0, 0, 0, 525, 525, 525, 1050, 525, 4020, 510, 525, 525, 525, 525};

using modScreenParts::Text;

bool IsTrainingCamp() { return modGlobals::g_oConfig->GetStage() == "Training Camp"; }

QPixmap RosterPicture(const char* sFile) { return modScreenParts::ScreenPicture("roster", sFile); }

// Gives the index of a label in an array, or -1 when it is not there. Unused slots hold null, so p
// must not be null or it would match one of them.
template <class Array>
int RosterIndexOf(const Array& labels, const QObject* p) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i] == p) return static_cast<int>(i);
    return -1;
}

} // namespace

frmRoster::frmRoster(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    modNavigation::SetUpScreen(this, QStringLiteral("frmRoster"), QRect(kRosterLeft, kRosterTop, kRosterWidth, kRosterHeight),
                               "\\graphics\\screens\\roster\\roster.jpg");
    setFocusPolicy(Qt::StrongFocus);
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };

    // The team header the shared helper fills.
    const char* asCaptions[] = {"Coach poll rank", "Media poll rank", "Recruit class rank",
                                "Prestige",        "Strength of Schedule", "Conference Projection"};
    const char* asValues[] = {"lblCoachPoll", "lblMediaPoll", "lblRecruitRank", "lblPrestige", "lblSOS", "lblConfProj"};
    const int aiTop[] = {60, 330, 615};
    // The captions fill two blocks of three: i / 3 picks the block and i % 3 the line. For i = 4,
    // "Strength of Schedule", that is left 3045 and top 330.
    for (int i = 0; i < 6; ++i) {
        const int iLeft = i < 3 ? 105 : 3045, iValueLeft = i < 3 ? 2115 : 5340;
        label(QStringLiteral("Label2_%1").arg(i), RosterTwips(iLeft, aiTop[i % 3], 2000, 255), false)
            ->setText(QString::fromLatin1(asCaptions[i]));
        label(QString::fromLatin1(asValues[i]), RosterTwips(iValueLeft, aiTop[i % 3], 1500, 255), false);
    }
    label(QStringLiteral("lblTeamAbbr"), RosterTwips(7365, 0, 2490, 900), false)
        ->setStyleSheet(QStringLiteral("font-size: 36px; font-weight: bold;"));
    label(QStringLiteral("imgLogo"), RosterTwips(10035, 60, 1140, 840), false)->setScaledContents(true);
    label(QStringLiteral("lblTeamMarquee"), RosterTwips(30, 960, 11565, 255), false);

    cmbFilter = new ctlDropList(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->setGeometry(RosterTwips(3585, 1290, 2160, 330));
    for (const std::string& s : clsRosterModel::FilterNames()) cmbFilter->addItem(Text(s));
    cmbSort = new ctlDropList(this);
    cmbSort->setObjectName(QStringLiteral("cmbSort"));
    cmbSort->setGeometry(RosterTwips(5895, 1290, 2040, 330));
    for (const std::string& s : clsRosterModel::ColumnSetNames()) cmbSort->addItem(Text(s));
    connect(cmbFilter, &QComboBox::activated, this, [this] {
        // Render sets the combo boxes itself, and this guard keeps such a change from being taken
        // as the user's choice.
        if (m_bRendering) return;
        modNavigation::RunGuarded([this] { m_model.SetFilter(cmbFilter->currentText().toStdString()); });
        Render();
    });
    connect(cmbSort, &QComboBox::activated, this, [this] {
        if (m_bRendering) return;
        modNavigation::RunGuarded([this] { m_model.SetColumnSet(cmbSort->currentText().toStdString()); });
        Render();
    });
    imgToggle = label(QStringLiteral("imgToggle"), RosterTwips(8220, 1290, 450, 315), false);
    imgToggle->setPixmap(modNavigation::TogglePicture(false));
    lblToggle = label(QStringLiteral("lblToggle"), RosterTwips(8220, 1290, 450, 315), true);
    lblToggle->setToolTip(QStringLiteral("Click to view player development"));
    label(QStringLiteral("lblToggleCaption"), RosterTwips(8730, 1320, 2500, 255), false)
        ->setText(QStringLiteral("View player development"));

    // The grid: header row 0, rows 1 to 30.
    for (int r = 0; r <= kRows; ++r) {
        // Row 0 goes through the same code as the player rows, so in each column array index 0 is
        // the header and r is the row on the page.
        const auto u = static_cast<std::size_t>(r);
        const int t = kRosterRowTop[r];
        const auto cell = [&](const char* sName, int l, int w) {
            return label(QStringLiteral("%1_%2").arg(QString::fromLatin1(sName)).arg(r), RosterTwips(l, t, w, 255), true);
        };
        lblNum[u] = cell("lblNum", 500, 405);
        lblName[u] = cell("lblName", 1170, 1670);
        lblRAT2[u] = cell("lblRAT2", 2730, 525);
        lblHt[u] = cell("lblHt", 3210, 495);
        lblWt[u] = cell("lblWt", 3675, 450);
        // Two pixels left of its place, so that "(So)" stands a blank clear of the "Yes" beside it.
        lblYr[u] = cell("lblYr", 4065, 405);
        lblEgy[u] = cell("lblEgy", 4440, 450);
        for (std::size_t s = 3; s <= 13; ++s)
            lblRAT[s][u] = label(QStringLiteral("lblRAT%1_%2").arg(s).arg(r),
                                 RosterTwips(kRatLeft[s], t, r == 0 && s == 8 ? 3150 : kRatWidth[s], 255), true);
        lblRAT15[u] = cell("lblRAT15", 10350, 525);
        lblRAT16[u] = cell("lblRAT16", 10785, 525);
        // The status header is one label of its own, so imgStatus[0] and imgRosterPlayer[0] stay
        // null and loops over those arrays must start at 1.
        if (r == 0) {
            lblStatus = cell("lblStatus", 885, 300);
            lblStatus->setText(QStringLiteral("St"));
            lblStatus->setToolTip(QStringLiteral("Player status"));
        } else {
            imgStatus[u] = label(QStringLiteral("imgStatus_%1").arg(r), RosterTwips(895, t + 50, 150, 150), false);
            imgRosterPlayer[u] = label(QStringLiteral("imgRosterPlayer_%1").arg(r), RosterTwips(220, t + 60, 255, 120), false);
            imgStatus[u]->setScaledContents(true);
            imgRosterPlayer[u]->setScaledContents(true);
        }
    }
    const struct {
        std::array<QLabel*, kRows + 1>* pColumn;
        const char *sCaption, *sTip;
    } fixed[] = {{&lblNum, "#", "Uniform number"}, {&lblName, "Name", "Player name"}, {&lblRAT2, "Pos", "Position"},
                 {&lblYr, "Yr", "School year"},    {&lblHt, "Ht", "Height"},          {&lblWt, "Wt", "Weight"},
                 {&lblEgy, "Sch", "Scholarship player"}};
    // Only captions that stay the same in each column set are written here. Those of columns 3 to
    // 13, 15 and 16 come from the model in Render.
    for (const auto& f : fixed) {
        (*f.pColumn)[0]->setText(QString::fromLatin1(f.sCaption));
        (*f.pColumn)[0]->setToolTip(QString::fromLatin1(f.sTip));
    }
    imgPlayerPoint = label(QStringLiteral("imgPlayerPoint"), RosterTwips(90, 1995, 120, 120), false);
    imgPlayerPoint->setStyleSheet(QStringLiteral("background-color: #f1bf45;"));
    imgPlayerPoint->hide();

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    dtScrollBar->setGeometry(RosterTwips(11325, 1935, 180, 6750));
    // A placeholder range with the bar disabled, until Render sets the real one. Change is
    // connected only afterwards, so these calls do not reach the model.
    dtScrollBar->SetMin(1);
    dtScrollBar->SetMax(2);
    dtScrollBar->SetValue(1);
    dtScrollBar->SetEnabled(false);
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        // Render calls SetValue on this bar; without the guard a Change raised there would call
        // ScrollTo and Render again from inside Render.
        if (m_bRendering) return;
        m_model.ScrollTo(static_cast<std::int16_t>(dtScrollBar->Value()));
        Render();
    });

    imgButtons = label(QStringLiteral("imgButtons"), RosterTwips(0, 8790, 7545, 645), true);
    // The four buttons are labels laid over one strip picture, numbered from 1; the first entry is
    // a filler. Lighting a button means changing the whole strip's picture.
    const int aiButtonLeft[] = {0, 90, 1935, 3765, 5595};
    for (std::size_t b = 1; b <= 4; ++b)
        lblButton[b] = label(QStringLiteral("lblButton_%1").arg(b), RosterTwips(aiButtonLeft[b], 8880, 1740, 405), true);
    imgBottomClose = label(QStringLiteral("imgBottomClose"), RosterTwips(11295, 0, 420, 360), true);
    lblCloseButton = label(QStringLiteral("lblCloseButton"), RosterTwips(11325, 0, 360, 330), true);
    UnlitButtons();
    modGlobals::g_iScreen = kScreenId;
}

frmRoster::~frmRoster() {
    // Cleared only while it still holds this screen's id, so that a screen opened before this form
    // is destroyed keeps its own.
    if (modGlobals::g_iScreen == kScreenId) modGlobals::g_iScreen = 0;
}

frmRoster* frmRoster::Open(QWidget* pParent, const std::string& sTeamId) {
    // A form already open under the same parent is used again, with its filter and column set
    // still in the model unless SetTeam changes them. Without a parent a new form is made each
    // time.
    auto* pForm = pParent ? pParent->findChild<frmRoster*>(QStringLiteral("frmRoster"), Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmRoster(pParent);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The constructor sets this too, but a form that was found again does not run it, and another
    // screen may have changed the id since.
    modGlobals::g_iScreen = kScreenId;
    pForm->LoadTeamRoster(sTeamId);
    pForm->show();
    return pForm;
}

void frmRoster::LoadTeamRoster(const std::string& sTeamId) {
    modNavigation::RunGuarded([&] {
        modNavigation::LoadTeamHeader(sTeamId, this);
        m_model.SetTeam(sTeamId);
    });
    Render();
}

// Reads the players again and sorts them before drawing, for use after a player's data has
// changed; PressButton calls it once a position change returns.
void frmRoster::LoadTeam() {
    modNavigation::RunGuarded([this] {
        m_model.LoadPlayers(1);
        m_model.SortList();
    });
    Render();
}

void frmRoster::Render() {
    m_bRendering = true;
    const auto headers = m_model.Headers();
    // The index is the rating column's number, the same in headers, lblRAT and asRat. Columns 15
    // and 16 have labels of their own, and there is no column 14 on the form.
    for (std::size_t s = 3; s <= 13; ++s) {
        lblRAT[s][0]->setText(Text(headers[s].sCaption));
        lblRAT[s][0]->setToolTip(Text(headers[s].sTip));
    }
    lblRAT15[0]->setText(Text(headers[15].sCaption));
    lblRAT15[0]->setToolTip(Text(headers[15].sTip));
    lblRAT16[0]->setText(Text(headers[16].sCaption));
    lblRAT16[0]->setToolTip(Text(headers[16].sTip));
    std::array<clsRosterModel::Row, kRows + 1> rows;
    modNavigation::RunGuarded([&] { rows = m_model.Rows(); });
    for (std::size_t r = 1; r <= kRows; ++r) {
        const auto& row = rows[r];
        lblNum[r]->setText(Text(row.sNum));
        lblName[r]->setText(Text(row.sName));
        lblRAT2[r]->setText(Text(row.sPos));
        lblYr[r]->setText(Text(row.sYr));
        lblHt[r]->setText(Text(row.sHt));
        lblWt[r]->setText(Text(row.sWt));
        lblEgy[r]->setText(Text(row.sSch));
        for (std::size_t s = 3; s <= 13; ++s) lblRAT[s][r]->setText(Text(row.asRat[s]));
        lblRAT15[r]->setText(Text(row.sOvr));
        lblRAT16[r]->setText(Text(row.sPot));
        imgRosterPlayer[r]->setPixmap(row.lId > 0 ? modScreenParts::Picture(row.sDot) : QPixmap());
        imgRosterPlayer[r]->setToolTip(Text(row.sDotTip));
        imgStatus[r]->setPixmap(row.sStatusIcon.empty() ? QPixmap() : modNavigation::ScreenPicture(row.sStatusIcon));
        imgStatus[r]->setToolTip(Text(row.sStatusTip));
    }
    const auto range = m_model.Scroll();
    // The value goes down to 1 before the maximum changes, so it never stands above a shorter
    // range. Going from row 40 of a long list to a filter with a maximum of 5 would otherwise
    // leave 40 beyond the end for a moment. The model's first row is set last, inside the new
    // range.
    dtScrollBar->SetValue(1);
    dtScrollBar->SetMax(range.iMax);
    dtScrollBar->SetValue(m_model.g_iFirst);
    dtScrollBar->SetEnabled(range.bEnabled);
    cmbFilter->setCurrentText(Text(m_model.sFilter));
    // g_iIndex counts the column sets from 1 and the combo box from 0, so set 1 is item 0.
    cmbSort->setCurrentIndex(m_model.g_iIndex - 1);
    imgToggle->setPixmap(modNavigation::TogglePicture(m_model.g_iShowDev == 1));
    // The marker is hidden when SelectedRow gives no row above 0. Row 3 puts it at 2425 / 15 = 161
    // pixels; only the corner of the rectangle is used, so its size does not matter.
    if (const int iRow = m_model.SelectedRow(); iRow > 0) {
        imgPlayerPoint->move(RosterTwips(90, kPointerTop[iRow], 1, 1).topLeft());
        imgPlayerPoint->show();
    } else {
        imgPlayerPoint->hide();
    }
    ShowButtons();
    m_bRendering = false;
}

// The enabled state set here is what the event filter checks before it lights or presses a button.
void frmRoster::ShowButtons() {
    const auto on = m_model.ButtonsEnabled();
    for (std::size_t b = 1; b <= 4; ++b) lblButton[b]->setEnabled(on[b]);
}

void frmRoster::UnlitButtons() {
    // Training camp has its own strip picture; at other stages the strip for the single remove
    // button is shown.
    imgButtons->setPixmap(RosterPicture(IsTrainingCamp() ? "buttonsunlit.jpg" : "seasonremoveunlit.jpg"));
}

void frmRoster::SelectRow(int iRow) {
    m_model.SelectRow(static_cast<std::int16_t>(iRow));
    Render();
}

void frmRoster::SortHeader(QLabel* pHeader) {
    // The sort code comes from the caption on the label, not from the column's number, because one
    // column shows different ratings in different column sets. A caption changed on the form must
    // therefore still be one that HeaderCode can turn into a code.
    std::string sCode = clsRosterModel::HeaderCode(pHeader->text().toStdString());
    modNavigation::RunGuarded([&] { m_model.SortRatingColumns(sCode); });
    Render();
}

void frmRoster::PressButton(int iButton) {
    UnlitButtons();
    modNavigation::RunGuarded([&] {
        // The model gets a callback for changing a position, so it need not know the form that
        // does it. LoadTeam follows in the callback, so the list is read again after
        // LoadChangePlayer returns.
        m_model.Press(iButton, [this](std::int32_t lId, const std::string& sTeamId) {
            frmChangePos::LoadChangePlayer(lId, sTeamId);
            LoadTeam();
        });
    });
    Render();
}

void frmRoster::OpenCard(int iRow) {
    const std::int32_t lId = m_model.OpenCard(static_cast<std::int16_t>(iRow));
    // Without a player id there is no card to open.
    if (lId < 1) return;
    auto* pCard = frmPlayerCard::ShowCard(parentWidget(), lId, m_model.g_sTeamId, 1);
    if (!pCard) return;
    // The card is opened on the parent widget, not on this form, so it may still be there after
    // the roster is gone. QPointer turns null then, and the paging functions answer 0 or false
    // instead of reaching into a deleted form.
    QPointer<frmRoster> pSelf(this);
    // Wraps one of the model's paging methods in a function for the card, so the three steps share
    // the same check on pSelf.
    const auto step = [pSelf](std::int32_t (clsRosterModel::*fn)()) {
        return [pSelf, fn]() -> std::int32_t { return pSelf ? (pSelf->m_model.*fn)() : 0; };
    };
    pCard->oBrowser.fnPrev = step(&clsRosterModel::LoadPrev);
    pCard->oBrowser.fnNext = step(&clsRosterModel::LoadNext);
    pCard->oBrowser.fnFirst = step(&clsRosterModel::LoadFirst);
    // g_iPIndex is the place in the list counted from 1, so paging back stops at 1 and paging
    // forward at g_iMax.
    pCard->oBrowser.fnHasPrev = [pSelf] { return pSelf && pSelf->m_model.g_iPIndex > 1; };
    pCard->oBrowser.fnHasNext = [pSelf] { return pSelf && pSelf->m_model.g_iPIndex < pSelf->m_model.g_iMax; };
}

void frmRoster::ScrollListUp() {
    // Only the bar is moved; its Change signal passes the new value to the model and redraws. At
    // the end of the range, or with the bar disabled, nothing happens.
    if (dtScrollBar->Enabled() && dtScrollBar->Value() > dtScrollBar->Min())
        dtScrollBar->SetValue(dtScrollBar->Value() - 1);
}

void frmRoster::ScrollListDown() {
    if (dtScrollBar->Enabled() && dtScrollBar->Value() < dtScrollBar->Max())
        dtScrollBar->SetValue(dtScrollBar->Value() + 1);
}

// The order of the checks matters: close button, moves, double clicks, then plain left clicks.
// What matches none of them goes on to the base class.
bool frmRoster::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose)) return true;
    if (pEvent->type() == QEvent::MouseMove) {
        const int b = RosterIndexOf(lblButton, pWatched);
        if (b >= 1 && lblButton[static_cast<std::size_t>(b)]->isEnabled()) {
            static const char* const kCamp[] = {"", "cutplayerlit.jpg", "changeposlit.jpg", "redshirtlit.jpg",
                                                "removeredshirtlit.jpg"};
            // In training camp each button has its own lit strip. At other stages only button 1
            // has one, so hovering over the others changes nothing.
            if (IsTrainingCamp()) imgButtons->setPixmap(RosterPicture(kCamp[b]));
            else if (b == 1) imgButtons->setPixmap(RosterPicture("seasonremovelit.jpg"));
        } else if (pWatched == imgButtons) {
            // On the strip between the buttons, the last lit button goes dark again.
            UnlitButtons();
        }
        return false;
    }
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        const int r = RosterIndexOf(lblName, pWatched);
        // Only a name in a player row opens the card. A double click on the header gives r = 0 and
        // on any other label -1; neither is consumed.
        if (r >= 1) modNavigation::RunGuarded([&] { OpenCard(r); });
        return r >= 1;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    if (pWatched == lblCloseButton) {
        modMainWindow::Close();
        return true;
    }
    if (pWatched == lblToggle) {
        m_model.g_iShowDev = m_model.g_iShowDev == 1 ? 0 : 1;
        Render();
        return true;
    }
    if (const int b = RosterIndexOf(lblButton, pWatched); b >= 1) {
        // A click on a disabled button does nothing but is still consumed.
        if (lblButton[static_cast<std::size_t>(b)]->isEnabled()) PressButton(b);
        return true;
    }
    if (pWatched == lblStatus) {
        SortHeader(lblStatus);
        return true;
    }
    std::array<std::array<QLabel*, kRows + 1>*, 20> columns{&lblNum, &lblName, &lblRAT2, &lblYr,   &lblHt,
                                                           &lblWt,  &lblEgy,  &lblRAT15, &lblRAT16};
    // The nine fixed columns fill slots 0 to 8, and rating column s goes to slot 6 + s: 3 to slot
    // 9 and 13 to slot 19, the last of the 20. Another column needs a larger array, as an empty
    // slot would be dereferenced in the loop below.
    for (std::size_t s = 3; s <= 13; ++s) columns[6 + s] = &lblRAT[s];
    for (auto* pColumn : columns) {
        const int r = RosterIndexOf(*pColumn, pWatched);
        // Index 0 is the header and sorts, 1 and above select that row, and -1 moves on to the
        // next column.
        if (r == 0) {
            SortHeader((*pColumn)[0]);
            return true;
        }
        if (r >= 1) {
            SelectRow(r);
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void frmRoster::mouseMoveEvent(QMouseEvent* pEvent) {
    // A move that reaches the form itself has left the buttons, so the strip, close button and
    // other highlights go back to unlit.
    UnlitButtons();
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}

void frmRoster::mousePressEvent(QMouseEvent* pEvent) {
    // A press that reaches the form gives the scroll bar the keyboard focus, but only when there
    // is something to scroll.
    if (dtScrollBar->Enabled()) dtScrollBar->setFocus();
    QWidget::mousePressEvent(pEvent);
}
