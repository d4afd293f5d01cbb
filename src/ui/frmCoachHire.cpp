/*
 * Draws the coach hiring screen from clsCoachHireModel, which holds the filters, grid, pointer,
 * coach card, offer and budget. Open finds or makes the form, loads the model and shows it. User
 * input goes through Act, which runs one model call and then redraws everything with Render, so no
 * handler updates labels by itself. Only hovering skips that path and changes just the button
 * picture. m_bRendering and the global g_iReady keep Render's own changes to the widgets from
 * coming back as input.
 */
#include "ui/frmCoachHire.h"

#include "core/modGlobals.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kCoachHireLeft = 233, kCoachHireTop = 36, kCoachHireWidth = 782, kCoachHireHeight = 630;
constexpr int kCoachHireHeaderTop = 28, kCoachHireGridTop = 44, kCoachHireRowHeight = 15;
constexpr int kCoachHirePointerLeft = 6;
constexpr int kCoachHirePanelTop = 418;
// The grid's columns: left edge and width, 1 to 8.
constexpr int kCoachHireColumnLeft[] = {0, 20, 170, 200, 270, 360, 458, 556, 654};
// Each column ends two pixels before the next begins: column 2 starts at 170, is 28 wide and ends
// at 198, and column 3 starts at 200. The last ends at 750, short of the scroll bar at 758.
// Element 0 is unused, so a column's number is its index.
constexpr int kCoachHireColumnWidth[] = {0, 148, 28, 68, 88, 96, 96, 96, 96};
// These become object names with the row added, such as lblAstAge_5. Their order must follow the
// model's column numbers, because the same index is passed to Header, asCell and GridClick.
constexpr const char* kColumnNames[] = {"",          "lblAstName",  "lblAstAge",   "lblAstSalary", "lblAstRecord",
                                        "lblAstStat1", "lblAstStat2", "lblAstStat3", "lblAstStat4"};
// The staff panel's names, the button and the budget panel. The button stands
// below the panels, in the row of the close button, clear of the staff panel's
// frame.
constexpr int kCoachHireStaffLeft = 24, kCoachHireStaffTop[] = {0, 454, 490, 526};
// Used for both the picture and the label that takes the clicks, so they cannot drift apart.
constexpr QRect kButton(40, 592, 160, 32);
constexpr int kBudgetCaption = 580, kBudgetValue = 676;

// Rows count from 1: row 1 is at 44 and row 24 at 44 + 23 * 15 = 389, ending at 404, above the
// panels at 418. The header, row 0, has its own top and must not be passed here.
int CoachHireRowTop(std::size_t iRow) { return kCoachHireGridTop + static_cast<int>(iRow - 1) * kCoachHireRowHeight; }

// An empty name stands for no picture: the null pixmap clears the label and no file is looked for.
QPixmap HirePicture(const std::string& sFile) {
    return sFile.empty() ? QPixmap() : modScreenParts::ScreenPicture("coachhire", sFile);
}

using modScreenParts::ShowDot;
using modScreenParts::Text;

const QString kCoachHireCaptionStyle = QStringLiteral("color: #8d9bb0;");
const QString kCoachHireHeadStyle = QStringLiteral("color: #f1bf45; font-weight: bold;");

} // namespace

frmCoachHire::frmCoachHire(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    // Kept at 0 until the last widget exists. Render touches nearly all of them, and a scroll bar
    // change acted on earlier would reach pointers not yet set.
    modGlobals::g_iReady = 0;
    modGlobals::g_iScreen = kScreenId;
    modNavigation::SetUpScreen(this, QStringLiteral("frmCoachHire"), QRect(kCoachHireLeft, kCoachHireTop, kCoachHireWidth, kCoachHireHeight),
                               "/graphics/screens/coachhire/coachhire.jpg");
    setFocusPolicy(Qt::StrongFocus);
    // bWatched is passed as true for the labels that eventFilter compares with; a new clickable
    // label needs it as well as a branch there.
    const auto label = [this](const QString& sName, const QRect& place, bool bWatched = false) {
        return modScreenParts::NewLabel(this, sName, place, bWatched);
    };
    const auto caption = [&](const QString& sName, const char* sText, const QRect& place, const QString& sStyle) {
        QLabel* p = label(sName, place);
        p->setText(QString::fromLatin1(sText));
        p->setStyleSheet(sStyle);
        return p;
    };
    // Lists start hidden. Open shows the three filters, while Render shows or hides the offer list
    // according to the card.
    auto combo = [this](const char* sName, const QRect& place) {
        auto* p = new ctlDropList(this);
        p->setObjectName(QString::fromLatin1(sName));
        p->setGeometry(place);
        p->hide();
        return p;
    };

    // The filters. A choice counts when the user makes it, even of the item shown.
    cmbJobTitle = combo("cmbJobTitle", QRect(10, 4, 130, 20));
    cmbSalaryLevel = combo("cmbSalaryLevel", QRect(146, 4, 140, 20));
    cmbType = combo("cmbType", QRect(292, 4, 110, 20));
    // The names start at element 1, so a list index is the model's number less one. Render relies
    // on this when it selects the job and the view.
    for (std::size_t i = 1; i <= 3; ++i) cmbJobTitle->addItem(QString::fromLatin1(clsCoachHireModel::JobTitles()[i]));
    for (std::size_t i = 1; i <= 4; ++i) cmbType->addItem(QString::fromLatin1(clsCoachHireModel::ViewNames()[i]));
    // Qt shows the placeholder when no item is current, which is how a salary text not found in
    // the list appears as All.
    cmbSalaryLevel->setPlaceholderText(QStringLiteral("All"));
    connect(cmbJobTitle, &QComboBox::activated, this, [this](int) {
        if (m_bRendering) return;
        Act([this] { m_model.ChooseJob(cmbJobTitle->currentText().toStdString()); });
    });
    connect(cmbSalaryLevel, &QComboBox::activated, this, [this](int) {
        if (m_bRendering) return;
        Act([this] { m_model.ChooseSalaryLevel(cmbSalaryLevel->currentText().toStdString()); });
    });
    connect(cmbType, &QComboBox::activated, this, [this](int) {
        if (m_bRendering) return;
        Act([this] { m_model.ChooseType(cmbType->currentText().toStdString()); });
    });

    // The grid: headers in element 0, rows 1 to 24.
    for (std::size_t c = 1; c <= kColumns; ++c)
        for (std::size_t r = 0; r <= kRows; ++r) {
            // The header line sits at 28 and the rows start at 44, so row 0 cannot use the row
            // formula.
            const int y = r == 0 ? kCoachHireHeaderTop : CoachHireRowTop(r);
            auto* p = label(QStringLiteral("%1_%2").arg(QString::fromLatin1(kColumnNames[c])).arg(r),
                            QRect(kCoachHireColumnLeft[c], y, kCoachHireColumnWidth[c], kCoachHireRowHeight), true);
            if (r == 0) {
                p->setStyleSheet(kCoachHireHeadStyle);
                p->setCursor(Qt::PointingHandCursor);
            }
            // The column comes first and the row second, here and wherever the grid is read.
            lblGrid[c][r] = p;
        }
    imgPointer = label(QStringLiteral("imgPointer"), QRect(kCoachHirePointerLeft, CoachHireRowTop(1), 14, kCoachHireRowHeight));
    imgPointer->setText(QStringLiteral("\u25B6"));
    imgPointer->setStyleSheet(QStringLiteral("color: #f1bf45;"));
    imgPointer->hide();

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // Runs from the top of row 1 to the bottom of the last row: 389 + 15 - 44 = 360 pixels for 24
    // rows.
    dtScrollBar->setGeometry(758, CoachHireRowTop(1), 16, CoachHireRowTop(kRows) + kCoachHireRowHeight - CoachHireRowTop(1));
    // A small range to start with; Render replaces the limits, the value and the enabled state
    // from the model.
    dtScrollBar->SetMax(2);
    dtScrollBar->SetValue(1);
    dtScrollBar->SetEnabled(false);
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        // The first test stops changes made by Render itself, the second those that come while the
        // program is not ready.
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        Act([this] { m_model.ScrollChanged(dtScrollBar->Value()); });
    });

    // The staff panel.
    const char* asPosts[] = {"", "Offensive coordinator", "Defensive coordinator", "Special teams coach"};
    // j is also the post number given to CurrCoachText and CurrCoachClick, so the order of the
    // captions must match the model's. Each caption stands 16 pixels above its name, the first at
    // 438 over 454.
    for (std::size_t j = 1; j <= 3; ++j) {
        caption(QStringLiteral("lblPost_%1").arg(j), asPosts[j], QRect(kCoachHireStaffLeft, kCoachHireStaffTop[j] - 16, 200, 16), kCoachHireCaptionStyle);
        lblCurrCoach[j] = label(QStringLiteral("lblCurrCoach_%1").arg(j), QRect(kCoachHireStaffLeft, kCoachHireStaffTop[j], 220, 16), true);
        lblCurrCoach[j]->setCursor(Qt::PointingHandCursor);
    }

    // The coach card.
    lblSelectName = label(QStringLiteral("lblSelectName"), QRect(262, kCoachHirePanelTop + 4, 300, 18));
    lblSelectName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblSalary = label(QStringLiteral("lblSalary"), QRect(262, kCoachHirePanelTop + 26, 84, 16));
    lblSalary->setStyleSheet(kCoachHireCaptionStyle);
    lblSelectSalary = label(QStringLiteral("lblSelectSalary"), QRect(348, kCoachHirePanelTop + 26, 72, 16));
    cmbOfferSalary = combo("cmbOfferSalary", QRect(424, kCoachHirePanelTop + 24, 92, 20));
    connect(cmbOfferSalary, &QComboBox::activated, this, [this](int iIndex) {
        if (m_bRendering || iIndex < 0) return;
        // The amount is read from the item's data, where Render stored it as a number, so the
        // displayed text never has to be parsed.
        Act([this, iIndex] { m_model.ChooseOffer(cmbOfferSalary->itemData(iIndex).toInt()); });
    });
    caption(QStringLiteral("lblAgeCaption"), "Age (exp)", QRect(262, kCoachHirePanelTop + 48, 84, 16), kCoachHireCaptionStyle);
    lblSelectAge = label(QStringLiteral("lblSelectAge"), QRect(348, kCoachHirePanelTop + 48, 66, 16));
    caption(QStringLiteral("lblAlmaCaption"), "Alma mater", QRect(420, kCoachHirePanelTop + 48, 84, 16), kCoachHireCaptionStyle);
    lblSelectAlmaMater = label(QStringLiteral("lblSelectAlmaMater"), QRect(506, kCoachHirePanelTop + 48, 54, 16));
    caption(QStringLiteral("lblMotivationCaption"), "Motivation", QRect(262, kCoachHirePanelTop + 66, 84, 16), kCoachHireCaptionStyle);
    imgSelectMotivation = label(QStringLiteral("imgSelectMotivation"), QRect(348, kCoachHirePanelTop + 68, 12, 12));
    caption(QStringLiteral("lblGameplanCaption"), "Gameplan", QRect(420, kCoachHirePanelTop + 66, 84, 16), kCoachHireCaptionStyle);
    imgSelectGameplan = label(QStringLiteral("imgSelectGameplan"), QRect(506, kCoachHirePanelTop + 68, 12, 12));
    lblPref = label(QStringLiteral("lblPref"), QRect(262, kCoachHirePanelTop + 84, 110, 16));
    lblPref->setStyleSheet(kCoachHireCaptionStyle);
    lblSelectPref = label(QStringLiteral("lblSelectPref"), QRect(374, kCoachHirePanelTop + 84, 186, 16));
    for (std::size_t k = 1; k <= 4; ++k) {
        const int y = kCoachHirePanelTop + 104 + static_cast<int>(k - 1) * 16;
        lblSelectScout[k] = label(QStringLiteral("lblSelectScout_%1").arg(k), QRect(262, y, 84, 16));
        lblSelectScout[k]->setStyleSheet(kCoachHireCaptionStyle);
        imgSelectScout[k] = label(QStringLiteral("imgSelectScout_%1").arg(k), QRect(348, y + 2, 12, 12));
        lblSelectDev[k] = label(QStringLiteral("lblSelectDev_%1").arg(k), QRect(420, y, 84, 16));
        lblSelectDev[k]->setStyleSheet(kCoachHireCaptionStyle);
        imgSelectDev[k] = label(QStringLiteral("imgSelectDev_%1").arg(k), QRect(506, y + 2, 12, 12));
    }

    // The budget panel.
    struct BudgetLine {
        const char* sCaption;
        // Other values, 1 to 7, are the index into lblBudget and the number Render passes to
        // BudgetText.
        int iLine; // 0 a heading
    };
    // Ten lines of 16 pixels run from 422 to 582, ten pixels above the close button; one more
    // would run into it.
    const BudgetLine budget[] = {{"Salaries", 0},  {"Coaches", 1},  {"Other staff", 2}, {"Scouting", 0},
                                 {"Recruit", 3},   {"College", 4},  {"Advanced", 5},    {"Recruiting", 0},
                                 {"Budgeted", 6},  {"Remaining", 7}};
    int y = kCoachHirePanelTop + 4;
    int iCaption = 0;
    for (const BudgetLine& b : budget) {
        if (b.iLine == 0) {
            // Headings have a counter of their own, which keeps their object names distinct
            // although they all have iLine 0. They hold no value, so no lblBudget entry is made.
            caption(QStringLiteral("lblBudgetHead_%1").arg(iCaption++), b.sCaption, QRect(kBudgetCaption - 10, y, 180, 16),
                    kCoachHireHeadStyle);
        } else {
            caption(QStringLiteral("lblBudgetCaption_%1").arg(b.iLine), b.sCaption, QRect(kBudgetCaption, y, 94, 16),
                    kCoachHireCaptionStyle);
            auto* p = label(QStringLiteral("lblBudget_%1").arg(b.iLine), QRect(kBudgetValue, y, 92, 16));
            p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lblBudget[static_cast<std::size_t>(b.iLine)] = p;
        }
        y += 16;
    }

    // The button over its picture, and the close button.
    imgButton = label(QStringLiteral("imgButton"), kButton);
    lblButton = label(QStringLiteral("lblButton"), kButton, true);
    lblButton->setCursor(Qt::PointingHandCursor);
    imgBottomClose = label(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = label(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    modGlobals::g_iReady = 1;
}

frmCoachHire::~frmCoachHire() = default;

// Looks for the form among the parent's direct children, so a second call reuses it. Without a
// parent a new one is made each time. A new form deletes itself when closed, so the returned
// pointer must not be kept beyond that.
frmCoachHire* frmCoachHire::Open(QWidget* pParent) {
    auto* pForm = pParent ? pParent->findChild<frmCoachHire*>(QStringLiteral("frmCoachHire"), Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmCoachHire(pParent);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Set again here because a reused form does not run its constructor.
    modGlobals::g_iScreen = kScreenId;
    // Hidden while the model loads, so a reused form does not show its former contents in the
    // meantime.
    pForm->hide();
    pForm->LoadCoachScreen();
    for (QComboBox* p : {pForm->cmbJobTitle, pForm->cmbSalaryLevel, pForm->cmbType}) p->show();
    pForm->show();
    return pForm;
}

void frmCoachHire::LoadCoachScreen() {
    m_model.LoadCoachScreen();
    Render();
}

// The way from user input to the model: the call runs inside modNavigation::RunGuarded, then the
// whole screen is redrawn. Because any action may change the filters, grid, card and budget
// together, callers need not work out what to refresh. As the template is defined in this source
// file, its callers belong here too.
template <class Fn>
void frmCoachHire::Act(Fn&& fn) {
    modNavigation::RunGuarded([&] { fn(); });
    Render();
}

// Copies the model's whole state into the widgets and may be called at any time after
// construction. It must not call Act, which would lead straight back here.
void frmCoachHire::Render() {
    m_bRendering = true;
    // The former value is put back at the end, not a plain 1, so a redraw during a period that is
    // not ready does not end that period early.
    const auto iReady = modGlobals::g_iReady;
    modGlobals::g_iReady = 0;
    const clsCoachHireModel& m = m_model;
    // Model numbers start at 1 and list indexes at 0: job 2 selects index 1, and 0 would give -1,
    // which selects nothing.
    cmbJobTitle->setCurrentIndex(m.JobFilter() - 1);
    cmbType->setCurrentIndex(m.ViewType() - 1);
    // Clearing the list also loses its selection, so the current text is looked up again after the
    // refill. findText gives -1 when it is not there, and the placeholder shows.
    cmbSalaryLevel->clear();
    for (const auto& s : m.SalaryItems()) cmbSalaryLevel->addItem(Text(s));
    cmbSalaryLevel->setCurrentIndex(cmbSalaryLevel->findText(Text(m.SalaryText())));

    for (std::size_t c = 1; c <= kColumns; ++c)
        lblGrid[c][0]->setText(Text(m.Header(static_cast<std::int16_t>(c))));
    for (std::size_t r = 1; r <= kRows; ++r) {
        const auto& row = m.GridRow(static_cast<std::int16_t>(r));
        for (std::size_t c = 1; c <= kColumns; ++c) lblGrid[c][r]->setText(Text(row.asCell[c]));
    }
    const auto& scroll = m.Scroll();
    dtScrollBar->SetMin(scroll.lMin);
    dtScrollBar->SetMax(scroll.lMax);
    dtScrollBar->SetValue(scroll.lValue);
    dtScrollBar->SetEnabled(scroll.bEnabled);

    // A selected grid row takes precedence over a selected staff post, and with neither the arrow
    // is hidden. Row 3 puts it at y 44 + 30 = 74; post 2 puts it at x 24 - 16 = 8 and y 490.
    if (m.PointerRow() >= 1) {
        imgPointer->move(kCoachHirePointerLeft, CoachHireRowTop(static_cast<std::size_t>(m.PointerRow())));
        imgPointer->show();
    } else if (m.PointerJob() >= 1) {
        imgPointer->move(kCoachHireStaffLeft - 16, kCoachHireStaffTop[m.PointerJob()]);
        imgPointer->show();
    } else {
        imgPointer->hide();
    }
    for (std::int16_t j = 1; j <= 3; ++j) lblCurrCoach[static_cast<std::size_t>(j)]->setText(Text(m.CurrCoachText(j)));

    const auto& card = m.CoachCard();
    lblSelectName->setText(Text(card.sName));
    lblSalary->setText(Text(card.sSalaryCaption));
    lblSelectSalary->setText(Text(card.sSalary));
    lblSelectAge->setText(Text(card.sAge));
    // With no coach on the card, id 0, the school is left blank whatever the card's text holds.
    lblSelectAlmaMater->setText(Text(card.lId ? card.sAlmaMater : std::string()));
    lblPref->setText(Text(card.sPrefCaption));
    lblSelectPref->setText(Text(card.sPref));
    ShowDot(imgSelectMotivation, card.motivation);
    ShowDot(imgSelectGameplan, card.gameplan);
    for (std::size_t k = 1; k <= 4; ++k) {
        lblSelectScout[k]->setText(Text(card.asScoutCaption[k]));
        lblSelectDev[k]->setText(Text(card.asDevCaption[k]));
        ShowDot(imgSelectScout[k], card.aScout[k]);
        ShowDot(imgSelectDev[k], card.aDev[k]);
    }
    cmbOfferSalary->clear();
    // Qt makes the first item added current by itself, so the selection moves only when the
    // model's offer turns up in the list. The amount goes in twice, as text to show and as data
    // for ChooseOffer.
    for (const std::int32_t l : m.Offers()) {
        cmbOfferSalary->addItem(QString::number(l), l);
        if (l == m.Offer()) cmbOfferSalary->setCurrentIndex(cmbOfferSalary->count() - 1);
    }
    // The list is refilled even when it stays hidden, so it is up to date as soon as the card
    // allows an offer.
    cmbOfferSalary->setVisible(card.bOfferList);

    for (std::int16_t i = 1; i <= 7; ++i) lblBudget[static_cast<std::size_t>(i)]->setText(Text(m.BudgetText(i)));
    imgButton->setPixmap(HirePicture(m.ButtonPictureFile()));
    modGlobals::g_iReady = iReady;
    m_bRendering = false;
}

void frmCoachHire::scrollmove(std::int32_t) {}

void frmCoachHire::ScrollListUp() {
    Act([this] { m_model.ScrollListUp(); });
}

void frmCoachHire::ScrollListDown() {
    Act([this] { m_model.ScrollListDown(); });
}

// O works like a click on the button, through the model's own key handling; other keys are ignored
// here.
void frmCoachHire::ExtKeyDown(int iKey) {
    if (iKey == Qt::Key_O) Act([this] { m_model.KeyDown(clsCoachHireModel::KeyButton); });
}

// The order matters: the close button is served first, then moves, and only left clicks reach the
// searches below. Those compare the watched object with each label, and a match uses up the event.
bool frmCoachHire::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (modScreenParts::HoverCloseButton(pWatched, pEvent, lblCloseButton, imgBottomClose)) return true;
    if (pEvent->type() == QEvent::MouseMove) {
        if (pWatched == lblButton) {
            // Only the picture is replaced, since moves come in quick succession and a full Render
            // for each would refill every list.
            m_model.HoverButton();
            imgButton->setPixmap(HirePicture(m_model.ButtonPictureFile()));
        }
        return false;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return QWidget::eventFilter(pWatched, pEvent);
    for (std::size_t c = 1; c <= kColumns; ++c)
        for (std::size_t r = 0; r <= kRows; ++r)
            if (lblGrid[c][r] == pWatched) {
                // Row 0 is passed on as it is, so a click on the third header arrives as
                // GridClick(3, 0) and the model tells headers from coaches.
                Act([&] { m_model.GridClick(static_cast<std::int16_t>(c), static_cast<std::int16_t>(r)); });
                return true;
            }
    for (std::size_t j = 1; j <= 3; ++j)
        if (lblCurrCoach[j] == pWatched) {
            Act([&] { m_model.CurrCoachClick(static_cast<std::int16_t>(j)); });
            return true;
        }
    if (pWatched == lblButton) {
        Act([this] { m_model.ButtonClick(); });
        return true;
    }
    return false;
}

// The pointer is over the form itself, so whatever was lit goes out: the model's button picture,
// the close button and the shared highlights.
void frmCoachHire::mouseMoveEvent(QMouseEvent* pEvent) {
    m_model.HoverBackground();
    imgButton->setPixmap(HirePicture(m_model.ButtonPictureFile()));
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
