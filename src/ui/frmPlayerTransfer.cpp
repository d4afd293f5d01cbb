/*
 * Builds the market screen out of labels at fixed places, three drop lists and a scroll bar, then
 * keeps them in step with m_model. Clicks, keys, scrolls and list choices run a model call through
 * Act, which then has Render copy the whole state back onto the controls; hovering only swaps the
 * bid picture or the close button's light. Render writes to the controls without testing for null,
 * so the constructor makes them all before calling it. g_iReady, shared with other screens, and
 * m_bRendering keep the controls' own signals from reaching the model while Render sets them.
 */
#include "ui/frmPlayerTransfer.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Where the screen sits in the work area and its size, in pixels.
constexpr int kPlayerTransferLeft = 233, kPlayerTransferTop = 36, kPlayerTransferWidth = 782, kPlayerTransferHeight = 630;
// The row pointer's tops in the screen's units (15 to a pixel), rows 1 to 24.
constexpr std::array<int, 25> kPlayerTransferPointerTwips = {0,    670,  910,  1140, 1370, 1590, 1810, 2040, 2260,
                                               2490, 2710, 2940, 3170, 3390, 3610, 3840, 4060, 4290,
                                               4510, 4740, 4960, 5190, 5410, 5640, 5860};
// Given in the same units as the row tops: 2295 / 15 puts the pointer at pixel 153.
constexpr int kPlayerTransferPointerLeft = 2295 / 15;
constexpr int kPlayerTransferHeaderTop = 28, kPlayerTransferRowHeight = 15;
// Seven columns step by the width plus a gap of 2, so the last runs from 708 to 754, just left of
// the scroll bar at 758.
constexpr int kPlayerTransferStatLeft = 420, kPlayerTransferStatWidth = 46;
constexpr int kPlayerTransferPanelTop = 420;
// Where the detail panel's values end: its right rim stands at 402.
constexpr int kPanelValueEnd = 398;
// The height of a panel's title bar in the background, where no value stands.
constexpr int kPanelTitle = 22;

// The division drops the fraction, so rows stand 14 to 16 pixels apart: row 5 is at 1590 / 15 =
// 106, row 6 at 120, row 7 at 136. The index isn't checked and must stay within 0 to 24; entry 0
// is no header position.
int PlayerTransferRowTop(std::size_t iRow) { return kPlayerTransferPointerTwips[iRow] / 15; }

QPixmap TransferPicture(const std::string& sFile) { return modScreenParts::ScreenPicture("transfer", sFile); }

using modScreenParts::Picture;
using modScreenParts::Text;

} // namespace

frmPlayerTransfer::frmPlayerTransfer(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    modGlobals::g_iScreen = kScreenId;
    // While this is 0, Act and the control handlers return at once. Render, at the end of the
    // constructor, sets it to 1.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmPlayerTransfer"));
    setGeometry(kPlayerTransferLeft, kPlayerTransferTop, kPlayerTransferWidth, kPlayerTransferHeight);
    setFixedSize(kPlayerTransferWidth, kPlayerTransferHeight);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent
    // couldn't undo the hover effects.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));

    // Made first because Qt stacks later siblings above earlier ones; made after the others, it
    // would cover them.
    auto* pBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(TransferPicture("transfer.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto combo = [this](const char* sName, const QRect& place) {
        auto* p = new ctlDropList(this);
        p->setObjectName(QString::fromLatin1(sName));
        p->setGeometry(place);
        // A child hidden explicitly stays hidden when its parent is shown, so the lists appear
        // only once Open shows them by name.
        p->hide();
        return p;
    };
    cmbType = combo("cmbType", QRect(10, 4, 120, 20));
    cmbStats = combo("cmbStats", QRect(136, 4, 140, 20));
    cmbPos = combo("cmbPos", QRect(282, 4, 70, 20));
    // The lists are filled before their signals are connected, since the first item added to an
    // empty combo box becomes current and would emit a change. The names count from 1 and the
    // items from 0, so view n is item n - 1.
    for (std::size_t i = 1; i <= 7; ++i) cmbType->addItem(QString::fromLatin1(clsPlayerTransferModel::ViewNames()[i]));
    for (std::size_t i = 1; i <= 9; ++i)
        cmbStats->addItem(QString::fromLatin1(clsPlayerTransferModel::CategoryNames()[i]));
    for (const auto& s : clsPlayerTransferModel::PositionItems()) cmbPos->addItem(Text(s));
    // The model gets the shown text, not an index. This signal also fires when Render sets the
    // index, and the guards stop that from coming back as a user's choice and starting another
    // Render.
    connect(cmbType, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        Act([&] { m_model.ChooseType(s.toStdString()); });
    });
    connect(cmbStats, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        Act([&] { m_model.ChooseStat(s.toStdString()); });
    });
    connect(cmbPos, &QComboBox::currentIndexChanged, this, [this](int iIndex) {
        // Qt reports index -1 when a combo box has no current item, and that is no position the
        // model could filter by.
        if (m_bRendering || modGlobals::g_iReady == 0 || iIndex < 0) return;
        Act([&] { m_model.ChoosePosition(static_cast<std::int16_t>(iIndex)); });
    });

    // The grid: headers in element 0, rows 1 to 24.
    struct GridColumn {
        // Points at the member array that the loop below fills, so one table both describes a
        // column and says where its labels are kept.
        Column* pLabels;
        const char* sName;
        int iLeft, iWidth;
    };
    std::vector<GridColumn> columns{{&lblGridName, "lblGridName", 170, 150},
                                    {&lblGridPos, "lblGridPos", 322, 36},
                                    {&lblGridYear, "lblGridYear", 360, 40}};
    static const char* const kStatNames[8] = {"", "lblStat1", "lblStat2", "lblStat3", "lblStat4",
                                              "lblStat5", "lblStat6", "lblStat7"};
    // Column k starts at 420 + (k - 1) * 48: 420 for the first, 468 for the second.
    for (std::size_t k = 1; k <= 7; ++k)
        columns.push_back({&lblStat[k], kStatNames[k], kPlayerTransferStatLeft + static_cast<int>(k - 1) * (kPlayerTransferStatWidth + 2), kPlayerTransferStatWidth});
    for (const GridColumn& c : columns) {
        for (std::size_t r = 0; r <= kRows; ++r) {
            // Row 0 needs its own top, as the pointer table holds 0 there and the headers would
            // land on the screen's upper edge.
            const int y = r == 0 ? kPlayerTransferHeaderTop : PlayerTransferRowTop(r);
            // Names follow the pattern lblGridName_3 for row 3. The labels are watched because
            // eventFilter tells a cell by its label's address.
            auto* p = NewLabel(QStringLiteral("%1_%2").arg(QString::fromLatin1(c.sName)).arg(r),
                               QRect(c.iLeft, y, c.iWidth, kPlayerTransferRowHeight), true);
            if (r == 0) {
                p->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
                p->setCursor(Qt::PointingHandCursor);
            }
            (*c.pLabels)[r] = p;
        }
    }
    lblGridName[0]->setText(QStringLiteral("Name"));
    lblGridPos[0]->setText(QStringLiteral("Pos"));
    lblGridYear[0]->setText(QStringLiteral("Year"));
    // The dots fill the gap between the year and the first statistic, 404 to 416, and sit 2 pixels
    // down to centre them in a row of 15.
    for (std::size_t r = 1; r <= kRows; ++r)
        imgGridAbility[r] = NewLabel(QStringLiteral("imgGridAbility_%1").arg(r), QRect(404, PlayerTransferRowTop(r) + 2, 12, 12), false);
    imgPointer = NewLabel(QStringLiteral("imgPointer"), QRect(kPlayerTransferPointerLeft, PlayerTransferRowTop(1), 14, kPlayerTransferRowHeight), false);
    imgPointer->setText(QStringLiteral("\u25B6"));
    imgPointer->setStyleSheet(QStringLiteral("color: #f1bf45;"));
    imgPointer->hide();

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // Reaches from the top of row 1 to the bottom of row 24: 390 + 15 - 44 = 361 pixels.
    dtScrollBar->setGeometry(758, PlayerTransferRowTop(1), 16, PlayerTransferRowTop(24) + kPlayerTransferRowHeight - PlayerTransferRowTop(1));
    // Starting values only; Render replaces range, value and enabled state with the model's.
    dtScrollBar->SetMax(2);
    dtScrollBar->SetValue(1);
    dtScrollBar->SetEnabled(false);
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        Act([this] { m_model.ScrollChanged(dtScrollBar->Value()); });
    });

    // The detail panel.
    imgPlayer = NewLabel(QStringLiteral("imgPlayer"), QRect(10, kPlayerTransferPanelTop + 4, 70, 90), false);
    // Stretches any photo to the label's 70 by 90 pixels, whatever its own size.
    imgPlayer->setScaledContents(true);
    imgAbility = NewLabel(QStringLiteral("imgAbility"), QRect(84, kPlayerTransferPanelTop + 6, 12, 12), false);
    lblName = NewLabel(QStringLiteral("lblName"), QRect(100, kPlayerTransferPanelTop + 2, 300, 18), false);
    lblName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // One caption and its value. ppValue is the address of the member that receives the new value
    // label; x counts from the screen's edge, y from the top of the panel.
    struct Line {
        const char* sCaptionName;
        const char* sCaption;
        QLabel** ppValue;
        const char* sValueName;
        int x, y;
    };
    const Line lines[] = {
        {"lblDescr_0", "Ht", &lblHt, "lblHt", 100, 22},
        {"lblDescr_1", "Wt", &lblWt, "lblWt", 100, 40},
        {"lblDescr_2", "Tar", &lblTarget, "lblTarget", 100, 58},
        {"lblDescr_12", "Overall", &lblOverall, "lblOverall", 100, 76},
        {"lblDescr_13", "Year", &lblYear, "lblYear", 100, 94},
        // The team line has the panel's width to itself, under the right-hand lines.
        {"lblDescr_3", "Team", &lblTeam, "lblTeam", 100, 112},
        {"lblPref", "Durability", &lblDurability, "lblDurability", 270, 22},
        {"lblSalary", "Work Ethic", &lblWorkEthic, "lblWorkEthic", 270, 40},
        {"Label5", "Endurance", &lblEndurance, "lblEndurance", 270, 58},
        {"Label6", "Intelligence", &lblIntel, "lblIntel", 270, 76},
    };
    // A value starts 70 pixels right of its caption. On the left it is 98 wide and ends at 268,
    // before the captions at 270; the team line gets 398 - 170 = 228.
    for (const Line& l : lines) {
        auto* pCaption = NewLabel(QString::fromLatin1(l.sCaptionName), QRect(l.x, kPlayerTransferPanelTop + l.y, 68, 16), false);
        pCaption->setText(QString::fromLatin1(l.sCaption));
        pCaption->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        // Beside a right-hand line a value ends before its caption; the team
        // line runs to the panel's edge.
        const int iWidth = l.ppValue == &lblTeam ? kPanelValueEnd - (l.x + 70) : l.x == 100 ? 98 : 50;
        *l.ppValue = NewLabel(QString::fromLatin1(l.sValueName), QRect(l.x + 70, kPlayerTransferPanelTop + l.y, iWidth, 16), false);
    }
    // The ratings and the roster counts stand under their panels' title bars.
    for (std::size_t k = 1; k <= 12; ++k) {
        // Twelve lines at a step of 13 run from 442 to 585.
        const int y = kPlayerTransferPanelTop + kPanelTitle + static_cast<int>(k - 1) * 13;
        lblRatTitle[k] = NewLabel(QStringLiteral("lblRatTitle_%1").arg(k), QRect(410, y, 120, 14), false);
        lblRatTitle[k]->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        lblRating[k] = NewLabel(QStringLiteral("lblRating_%1").arg(k), QRect(532, y, 36, 14), false);
    }

    // The user's position counts, open scholarships and budget.
    static const char* const kStatus[19] = {"",   "QB",  "RB",  "FB", "WR", "TE", "OT", "OG", "C",  "DE",
                                            "DT", "ILB", "OLB", "CB", "FS", "SS", "K",  "P",  "ATH"};
    for (std::size_t k = 1; k <= 18; ++k) {
        // Nine lines to a column: k = 9 is the last at x 580, while k = 10 gives 9 / 9 = 1 and 9 %
        // 9 = 0, the top line at x 676.
        const int x = 580 + static_cast<int>((k - 1) / 9) * 96;
        const int y = kPlayerTransferPanelTop + kPanelTitle + static_cast<int>((k - 1) % 9) * 16;
        lblStatus[k] = NewLabel(QStringLiteral("lblStatus_%1").arg(k), QRect(x, y, 30, 16), false);
        lblStatus[k]->setText(QString::fromLatin1(kStatus[k]));
        lblStatus[k]->setStyleSheet(QStringLiteral("color: #8d9bb0;"));
        // Index k must mean the same position here, in kStatus and in the model's PositionCount,
        // since Render pairs them by number alone.
        lblPos[k] = NewLabel(QStringLiteral("lblPos_%1").arg(k), QRect(x + 32, y, 60, 16), false);
    }
    auto* pScholarsCaption = NewLabel(QStringLiteral("lblScholarsCaption"), QRect(180, kPlayerTransferPanelTop + 140, 120, 16), false);
    pScholarsCaption->setText(QStringLiteral("Scholarships open"));
    lblScholars = NewLabel(QStringLiteral("lblScholars"), QRect(302, kPlayerTransferPanelTop + 140, 60, 16), false);
    auto* pBudgetCaption = NewLabel(QStringLiteral("lblBudgetCaption"), QRect(180, kPlayerTransferPanelTop + 158, 120, 16), false);
    pBudgetCaption->setText(QStringLiteral("Recruiting budget"));
    lblRecBudget = NewLabel(QStringLiteral("lblRecBudget"), QRect(302, kPlayerTransferPanelTop + 158, 80, 16), false);

    // The bid button over its picture, and the close button.
    imgRemoveOffer = NewLabel(QStringLiteral("imgRemoveOffer"), QRect(10, 560, 160, 32), false);
    lblOffer = NewLabel(QStringLiteral("lblOffer"), QRect(10, 560, 160, 32), true);
    lblOffer->setCursor(Qt::PointingHandCursor);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    // Render reads what Load has set up, and needs every control above to exist.
    m_model.Load();
    Render();
}

frmPlayerTransfer::~frmPlayerTransfer() = default;

// Looks for an open form by object name among the parent's direct children. Without a parent there
// is nowhere to look, so each such call makes a new form.
frmPlayerTransfer* frmPlayerTransfer::Open(QWidget* pParent, const std::function<void()>& fnFilled) {
    auto* pForm = pParent ? pParent->findChild<frmPlayerTransfer*>(QStringLiteral("frmPlayerTransfer"),
                                                                   Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmPlayerTransfer(pParent);
        // Qt deletes the form when it closes, so a caller mustn't keep the returned pointer beyond
        // that.
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    pForm->hide();
    pForm->LoadPlayerTransfer();
    // The default argument is an empty function, and calling one throws std::bad_function_call.
    if (fnFilled)
        fnFilled();
    pForm->cmbPos->show();
    pForm->cmbStats->show();
    pForm->cmbType->show();
    pForm->show();
    return pForm;
}

// Calls Render directly instead of through Act, so the list is rebuilt even while g_iReady is 0,
// and the screen takes input afterwards.
void frmPlayerTransfer::LoadPlayerTransfer() {
    m_model.LoadPlayerTransfer();
    Render();
}

QLabel* frmPlayerTransfer::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// The one way for input to change the model and show the result. Nothing runs while g_iReady is 0,
// which may also be another screen's doing, as the flag is global.
template <class Fn>
void frmPlayerTransfer::Act(Fn&& fn) {
    if (modGlobals::g_iReady == 0) return;
    fn();
    Render();
}

// Both flags go up before the first control is touched and come down after the last. An early
// return in between would leave the screen deaf to input.
void frmPlayerTransfer::Render() {
    m_bRendering = true;
    modGlobals::g_iReady = 0;
    // View types and statistics count from 1 in the model but from 0 in the lists, so view 3
    // selects item 2. The position filter already counts from 0 and goes in unshifted.
    cmbType->setCurrentIndex(m_model.ViewType() - 1);
    cmbStats->setCurrentIndex(m_model.StatCategory() - 1);
    cmbPos->setCurrentIndex(m_model.PositionFilter());
    cmbStats->setEnabled(m_model.StatsEnabled());

    for (std::int16_t k = 1; k <= 7; ++k) {
        lblStat[static_cast<std::size_t>(k)][0]->setText(Text(m_model.Caption(k)));
        lblStat[static_cast<std::size_t>(k)][0]->setToolTip(Text(m_model.Tip(k)));
    }
    // All 24 rows are written on each pass, so no text from the previous list can linger.
    for (std::size_t r = 1; r <= kRows; ++r) {
        const auto& row = m_model.GridRow(static_cast<std::int16_t>(r));
        lblGridName[r]->setText(Text(row.sName));
        lblGridPos[r]->setText(Text(row.sPos));
        lblGridYear[r]->setText(Text(row.sYear));
        imgGridAbility[r]->setPixmap(Picture(row.sDot));
        imgGridAbility[r]->setToolTip(Text(row.sDotTip));
        for (std::size_t k = 1; k <= 7; ++k) lblStat[k][r]->setText(Text(row.asStat[k]));
    }
    const auto& scroll = m_model.Scroll();
    // The limits go in before the value, so that it is set against the new range and not the last
    // one.
    dtScrollBar->SetMin(scroll.lMin);
    dtScrollBar->SetMax(scroll.lMax);
    dtScrollBar->SetValue(scroll.lValue);
    dtScrollBar->SetEnabled(scroll.bEnabled);

    const std::int16_t iRow = m_model.SelectedRow();
    // The order of the tests matters: a selected row below 1 ends the condition before GridRow is
    // asked for it. A row whose lId is 0 gets no pointer either.
    imgPointer->setVisible(m_model.PointerVisible() && iRow >= 1 && m_model.GridRow(iRow).lId != 0);
    if (iRow >= 1) imgPointer->move(kPlayerTransferPointerLeft, PlayerTransferRowTop(static_cast<std::size_t>(iRow)));

    const auto& panel = m_model.DetailPanel();
    lblName->setText(Text(panel.sName));
    lblHt->setText(Text(panel.sHt));
    lblWt->setText(Text(panel.sWt));
    lblTarget->setText(Text(panel.sTarget));
    // A long team name takes a smaller size to fit the line.
    modScreenParts::SetFittedText(lblTeam, Text(panel.sTeam));
    lblYear->setText(Text(panel.sYear));
    lblOverall->setText(Text(panel.sOverall));
    lblDurability->setText(Text(panel.sDurability));
    lblWorkEthic->setText(Text(panel.sWorkEthic));
    lblEndurance->setText(Text(panel.sEndurance));
    lblIntel->setText(Text(panel.sIntel));
    imgPlayer->setPixmap(Picture(panel.sPhoto));
    imgAbility->setPixmap(Picture(panel.sDot));
    imgAbility->setToolTip(Text(panel.sDotTip));
    for (std::size_t k = 1; k <= 12; ++k) {
        lblRatTitle[k]->setText(Text(panel.asRatTitle[k]));
        lblRating[k]->setText(Text(panel.asRating[k]));
    }
    for (std::int16_t k = 1; k <= 18; ++k) lblPos[static_cast<std::size_t>(k)]->setText(Text(m_model.PositionCount(k)));
    lblScholars->setText(Text(m_model.Scholarships()));
    lblRecBudget->setText(Text(m_model.Budget()));
    // The file name comes from the model, as it does in the hover code, so a redraw under the
    // mouse keeps the picture the model currently holds.
    imgRemoveOffer->setPixmap(TransferPicture(m_model.OfferPictureFile()));
    modGlobals::g_iReady = 1;
    m_bRendering = false;
}

void frmPlayerTransfer::ScrollListUp() {
    Act([this] { m_model.ScrollListUp(); });
}

void frmPlayerTransfer::ScrollListDown() {
    Act([this] { m_model.ScrollListDown(); });
}

void frmPlayerTransfer::ExtKeyDown(int iKey) {
    // Qt::Key_O names the key itself, so it matches with or without Shift. Other keys are ignored.
    if (iKey == Qt::Key_O) Act([this] { m_model.KeyDown(clsPlayerTransferModel::KeyOffer); });
}

// Returning true ends the event here; false lets the label handle it as usual.
bool frmPlayerTransfer::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Which grid column (1 to 10) and row (0 the header) the widget is.
    auto find = [this, pWatched](std::int16_t& iCol, std::int16_t& iRow) {
        // The empty entry 0 makes the index the column number the model expects: 1 is the name, 4
        // the first statistic, 10 the seventh.
        const std::array<const Column*, 11> columns{nullptr,     &lblGridName, &lblGridPos, &lblGridYear,
                                                    &lblStat[1], &lblStat[2],  &lblStat[3], &lblStat[4],
                                                    &lblStat[5], &lblStat[6],  &lblStat[7]};
        for (std::size_t c = 1; c < columns.size(); ++c)
            for (std::size_t r = 0; r <= kRows; ++r)
                if ((*columns[c])[r] == pWatched) {
                    iCol = static_cast<std::int16_t>(c);
                    iRow = static_cast<std::int16_t>(r);
                    return true;
                }
        return false;
    };
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblOffer) {
            m_model.HoverOffer();
            // Only this picture can differ after a hover, so the full Render is spared on every
            // mouse move.
            imgRemoveOffer->setPixmap(TransferPicture(m_model.OfferPictureFile()));
        } else if (pWatched == lblCloseButton) {
            modNavigation::LightCloseButton();
        } else if (pWatched == imgBottomClose) {
            modNavigation::UnlightCloseButton();
        }
        return false;
    }
    std::int16_t iCol = 0, iRow = 0;
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        // Only a name in rows 1 to 24 reacts to a double-click; headers and other columns let it
        // pass.
        if (find(iCol, iRow) && iCol == 1 && iRow > 0) {
            // RunGuarded sits inside Act, so the redraw follows once the guarded call has
            // returned.
            Act([&] { modNavigation::RunGuarded([&] { m_model.GridDoubleClick(iRow); }); });
            return true;
        }
        return false;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    if (find(iCol, iRow)) {
        // Header clicks arrive here too, with row 0. The second row of the first statistic gives
        // column 4, row 2.
        Act([&] { m_model.GridClick(iCol, iRow); });
    } else if (pWatched == lblOffer) {
        Act([this] { m_model.OfferClick(); });
    } else {
        // Left clicks on the close button's labels end up here and are passed on unhandled.
        return false;
    }
    return true;
}

// Takes back both hover effects set in eventFilter, the bid picture and the lit close button.
void frmPlayerTransfer::mouseMoveEvent(QMouseEvent* pEvent) {
    m_model.HoverBackground();
    imgRemoveOffer->setPixmap(TransferPicture(m_model.OfferPictureFile()));
    modNavigation::UnlightCloseButton();
    QWidget::mouseMoveEvent(pEvent);
}
