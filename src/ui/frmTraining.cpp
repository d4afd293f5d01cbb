/*
 * Draws the training screen from m_model and sends the user's input back to it. Clicks, picks and
 * scrolling run through Act, which changes the model and then redraws everything with Render;
 * leaving a training box redraws only the boxes. Two flags keep the form from answering its own
 * changes: the global g_iReady is 0 while the screen is built or loaded, and m_bRendering is true
 * while controls are being filled. Open shows the form in the needed order: construct, load,
 * reveal the input controls, show.
 */
#include "ui/frmTraining.h"

#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Where the screen sits in the work area and its size, in pixels.
constexpr int kTrainingLeft = 233, kTrainingTop = 36, kTrainingWidth = 782, kTrainingHeight = 630;
// Row tops in pixels (the pointer's places); the header stands above row 1.
constexpr std::array<int, clsTrainingModel::kRows + 1> kTrainingRowTop = {
    29, 45, 61, 76, 91, 106, 121, 136, 151, 166, 181, 196, 211, 226, 241, 256, 271, 286, 301, 316, 331};
// From row 2 on the tops are one row height apart, so row 20 stands at 61 + 18 * 15 = 331. The
// header and row 1 have a step of 16, which is why the tops are a table and not a formula.
constexpr int kTrainingRowHeight = 15;
// The pointer is 12 wide and fits the gap between the Tar column, which ends at 150, and the Name
// column, which starts at 170.
constexpr int kTrainingPointerLeft = 155;
constexpr int kBoxesTop = 392, kBoxHeight = 26;
constexpr int kTrainingButtonsLeft = 300, kTrainingButtonsTop = 392, kTrainingButtonW = 130, kTrainingButtonH = 34;
constexpr int kSuggestAllTop = 474;

QPixmap TrainingPicture(const char* sFile) { return modScreenParts::ScreenPicture("training", sFile); }

using modScreenParts::Picture;
using modScreenParts::Text;

// Indexed by button number 1 to 4; element 0 is a filler and is never loaded.
const char* const kTrainingLitButtons[5] = {"", "suggestlit.jpg", "resetlit.jpg", "savelit.jpg", "applygloballylit.jpg"};

struct TrainingColumn {
    const char* sHeader;
    int iLeft, iWidth;
};
// #, Year, Wt, Tar, (pointer), Name, GPA, WE, (dot), Coach Dev, Ovr, Pot.
constexpr TrainingColumn kNum{"#", 8, 28}, kYear{"Year", 38, 40}, kWt{"Wt", 80, 34}, kTar{"Tar", 116, 34},
    kName{"Name", 170, 150}, kGPA{"GPA", 322, 40}, kWE{"WE", 364, 34}, kDot{"", 402, 14},
    kCoach{"Coach Dev", 420, 76}, kOvr{"Ovr", 498, 40}, kPot{"Pot", 540, 40};

} // namespace

frmTraining::frmTraining(QWidget* pParent) : QWidget(pParent) {
    // Closes the gate for the list and scroll bar handlers until the controls they reach through
    // Render exist. The last line of the constructor opens it again.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmTraining"));
    setGeometry(kTrainingLeft, kTrainingTop, kTrainingWidth, kTrainingHeight);
    setFixedSize(kTrainingWidth, kTrainingHeight);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));

    auto* pBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(TrainingPicture("playertraining.jpg"));
    // Lets moves over the picture fall through to the form, whose mouseMoveEvent puts the button
    // lights out.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    cmbPos = new ctlDropList(this);
    cmbPos->setObjectName(QStringLiteral("cmbPos"));
    cmbPos->setGeometry(10, 4, 180, 22);
    cmbPos->hide();
    // Runs for changes made by code as well as by the user, hence the tests; clearing the list
    // reports index -1. List positions count from 0 and groups from 1, so the third entry, index
    // 2, selects group 3.
    connect(cmbPos, &QComboBox::currentIndexChanged, this, [this](int iIndex) {
        if (m_bRendering || modGlobals::g_iReady == 0 || iIndex < 0) return;
        Act([&] { m_model.SelectGroup(static_cast<std::int16_t>(iIndex + 1)); });
    });
    lblTrainCount = NewLabel(QStringLiteral("lblTrainCount"), QRect(420, 6, 150, 18), false);

    // The grid: headers in element 0, rows 1 to 20.
    struct GridColumn {
        // The reference is to a column constant at namespace scope, and pLabels points at the
        // member array to fill, so one loop builds all columns.
        const TrainingColumn& col;
        std::array<QLabel*, kRows + 1>* pLabels;
        const char* sName;
    };
    const GridColumn columns[] = {
        {kNum, &lblNum, "lblNum"},          {kYear, &lblGridYear, "lblGridYear"},  {kWt, &lblGridWt, "lblGridWt"},
        {kTar, &lblGridTarget, "lblGridTarget"}, {kName, &lblGridName, "lblGridName"}, {kGPA, &lblGridGPA, "lblGridGPA"},
        {kWE, &lblGridWE, "lblGridWE"},     {kDot, &imgGridAbility, "imgGridAbility"},
        {kCoach, &lblGridCoach, "lblGridCoach"}, {kOvr, &lblGridOvr, "lblGridOvr"}, {kPot, &lblGridPot, "lblGridPot"},
    };
    for (const GridColumn& c : columns) {
        for (int r = 0; r <= kRows; ++r) {
            // The ability column holds an 11 pixel picture, moved down by 2 to centre it in the 15
            // pixel row. Neither it nor the header row is asked to be watched, so clicks there
            // select nobody.
            const bool bDot = c.pLabels == &imgGridAbility;
            const QRect place = bDot ? QRect(c.col.iLeft, kTrainingRowTop[r] + 2, 11, 11)
                                     : QRect(c.col.iLeft, kTrainingRowTop[r], c.col.iWidth, kTrainingRowHeight);
            QLabel* pLabel = NewLabel(QStringLiteral("%1_%2").arg(QString::fromLatin1(c.sName)).arg(r), place, r > 0 && !bDot);
            (*c.pLabels)[static_cast<std::size_t>(r)] = pLabel;
        }
        (*c.pLabels)[0]->setText(QString::fromLatin1(c.col.sHeader));
        (*c.pLabels)[0]->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    }
    imgPointer = NewLabel(QStringLiteral("imgPointer"), QRect(kTrainingPointerLeft, kTrainingRowTop[1], 12, kTrainingRowHeight), false);
    imgPointer->setText(QStringLiteral("\u25B6"));
    imgPointer->setStyleSheet(QStringLiteral("color: #f1bf45;"));
    imgPointer->hide();
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    dtScrollBar->setGeometry(584, kTrainingRowTop[1], 14, kRows * kTrainingRowHeight + 6);
    dtScrollBar->SetEnabled(false);
    // Render sets the bar's range and value itself; the tests keep those changes from scrolling
    // the model and starting another Render.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        Act([this] { m_model.ScrollTo(static_cast<std::int16_t>(dtScrollBar->Value())); });
    });

    // The side panel.
    lblName = NewLabel(QStringLiteral("lblName"), QRect(606, 30, 170, 18), false);
    lblName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    imgPlayer = NewLabel(QStringLiteral("imgPlayer"), QRect(640, 52, 100, 110), false);
    imgPlayer->setScaledContents(true);
    imgAbility = NewLabel(QStringLiteral("imgAbility"), QRect(606, 170, 11, 11), false);
    NewLabel(QStringLiteral("lblDescr_13"), QRect(622, 166, 60, 18), false)->setText(QStringLiteral("Overall"));
    lblOverall = NewLabel(QStringLiteral("lblOverall"), QRect(690, 166, 86, 18), false);
    // The gap between the two blocks holds the heading and three attribute lines. Row 6 starts at
    // 188 + 5 * 17 = 273 and ends at 290, just above the heading at 294; row 7 starts at 362.
    for (int i = 1; i <= 11; ++i) {
        // Rows 1 to 6 the position ratings; 7 to 11 the athletic ones under "Player attributes".
        const int y = i <= 6 ? 188 + (i - 1) * 17 : 362 + (i - 7) * 17;
        lblRatTitle[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblRatTitle_%1").arg(i), QRect(606, y, 100, 17), false);
        lblRating[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblRating_%1").arg(i), QRect(708, y, 68, 17), false);
    }
    NewLabel(QStringLiteral("lblDescr_12"), QRect(606, 294, 170, 18), false)->setText(QStringLiteral("Player attributes"));
    // ppValue points at the member pointer, so the loop below can store each new label in it. The
    // lines stand at 311, 328 and 345 and end at 362, where rating row 7 begins.
    struct Attribute {
        const char* sCaption;
        const char* sName;
        QLabel** ppValue;
    };
    const Attribute attributes[] = {
        {"Year", "lblYear", &lblYear}, {"Work Ethic", "lblWorkEthic", &lblWorkEthic}, {"Intelligence", "lblIntel", &lblIntel}};
    int y = 311;
    for (const Attribute& a : attributes) {
        NewLabel(QStringLiteral("%1Caption").arg(QString::fromLatin1(a.sName)), QRect(606, y, 100, 17), false)
            ->setText(QString::fromLatin1(a.sCaption));
        *a.ppValue = NewLabel(QString::fromLatin1(a.sName), QRect(708, y, 68, 17), false);
        y += 17;
    }

    // The training boxes with their captions.
    NewLabel(QStringLiteral("lblDescr_4"), QRect(20, 366, 200, 20), false)->setText(QStringLiteral("Set training"));
    // Indexed by box number from 1. The list ends at index 5, so a larger kBoxes needs more
    // captions here.
    const char* const kCaptions[6] = {"", "Football skills", "Strength & conditioning", "  Academics ", "Adaptability",
                                      "Total"};
    for (int i = 1; i <= clsTrainingModel::kBoxes; ++i) {
        const int y = kBoxesTop + (i - 1) * kBoxHeight;
        NewLabel(QStringLiteral("lblDescr_%1").arg(4 + i), QRect(20, y, 170, 22), false)->setText(QString::fromLatin1(kCaptions[i]));
        auto* pBox = new QLineEdit(this);
        pBox->setObjectName(QStringLiteral("txtTrain_%1").arg(i));
        pBox->setGeometry(196, y, 60, 22);
        pBox->installEventFilter(this);
        // Kept hidden until Open has loaded the data. After an explicit hide, showing the form
        // doesn't bring the box back, so Open must show it by itself.
        pBox->hide();
        txtTrain[static_cast<std::size_t>(i)] = pBox;
        // Qt sends this on Enter and when the box loses the focus. All typed shares are taken
        // first, then LeaveBox lets the model settle them, and the boxes are drawn again to show
        // what the model made of them. The grid and side panel are left alone.
        connect(pBox, &QLineEdit::editingFinished, this, [this] {
            if (m_bRendering) return;
            TakeBoxes();
            m_model.LeaveBox();
            RenderBoxes();
        });
    }

    // The buttons are pictures; the lit one is laid over the block.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(kTrainingButtonsLeft, kTrainingButtonsTop, 2 * kTrainingButtonW, 2 * kTrainingButtonH), true);
    // Lays the four click areas out two by two over the picture block. Button 4, for example, gets
    // column 3 % 2 = 1 and row 3 / 2 = 1, so it stands at x 430, y 426. They are made after
    // imgButtons so that they lie above it and get the mouse first.
    for (int b = 1; b <= 4; ++b)
        lblButton[static_cast<std::size_t>(b)] = NewLabel(
            QStringLiteral("lblButton_%1").arg(b),
            QRect(kTrainingButtonsLeft + ((b - 1) % 2) * kTrainingButtonW, kTrainingButtonsTop + ((b - 1) / 2) * kTrainingButtonH, kTrainingButtonW, kTrainingButtonH), true);
    imgSuggestAll = NewLabel(QStringLiteral("imgSuggestAll"), QRect(kTrainingButtonsLeft, kSuggestAllTop, 2 * kTrainingButtonW, kTrainingButtonH), true);
    lblSuggestAll = NewLabel(QStringLiteral("lblSuggestAll"), QRect(kTrainingButtonsLeft, kSuggestAllTop, 2 * kTrainingButtonW, kTrainingButtonH), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    // Set only after all controls are made, together with the open gate.
    modGlobals::g_iScreen = clsTrainingModel::kScreenId;
    modGlobals::g_iReady = 1;
}

frmTraining::~frmTraining() = default;

frmTraining* frmTraining::Open(QWidget* pParent) {
    auto* pForm = new frmTraining(pParent);
    // The form deletes itself once a close is accepted, so a pointer returned by Open must not be
    // used after that.
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->setWindowTitle(Text(clsTrainingModel::Caption(modGlobals::g_oConfig->iYear)));
    pForm->LoadTrainingInfo();
    pForm->cmbPos->show();
    for (std::size_t i = 1; i < pForm->txtTrain.size(); ++i) pForm->txtTrain[i]->show();
    pForm->show();
    return pForm;
}

// Can be called again to reload the same form, since the list is cleared first. Clearing and
// refilling the list makes it report index changes, which must not reach the model before it holds
// the team's data. The gate opens again before the first drawing.
void frmTraining::LoadTrainingInfo() {
    modGlobals::g_iReady = 0;
    m_bRendering = true;
    cmbPos->clear();
    for (std::int16_t g = 1; g <= clsTrainingModel::kGroups; ++g) cmbPos->addItem(Text(clsTrainingModel::GroupName(g)));
    m_bRendering = false;
    m_model.LoadTrainingInfo(modGlobals::g_oConfig->iTeamSelected);
    modGlobals::g_iReady = 1;
    Render();
}

QLabel* frmTraining::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// The common way for user actions: change the model, then draw it whole, so no handler has to know
// which controls a change touches. The action runs at once, which is why callers may capture
// locals by reference. With the gate closed the action is dropped, not kept for later.
template <class Fn>
void frmTraining::Act(Fn&& fn) {
    if (modGlobals::g_iReady == 0) return;
    fn();
    Render();
}

// Copies the model's whole state into the controls. Setting the list and the scroll bar can set
// off their change handlers, so m_bRendering must stay true until both are done.
void frmTraining::Render() {
    m_bRendering = true;
    cmbPos->setCurrentIndex(m_model.Group() - 1);
    lblTrainCount->setText(Text(m_model.TrainCount()));
    for (std::int16_t r = 1; r <= kRows; ++r) {
        const auto& row = m_model.GridRow(r);
        const auto i = static_cast<std::size_t>(r);
        lblNum[i]->setText(Text(row.sNum));
        lblGridYear[i]->setText(Text(row.sYear));
        lblGridName[i]->setText(Text(row.sName));
        lblGridWt[i]->setText(Text(row.sWt));
        lblGridTarget[i]->setText(Text(row.sTar));
        lblGridGPA[i]->setText(Text(row.sGPA));
        lblGridWE[i]->setText(Text(row.sWE));
        imgGridAbility[i]->setPixmap(Picture(row.sDot));
        imgGridAbility[i]->setToolTip(Text(row.sDotTip));
        lblGridCoach[i]->setText(Text(row.sCoach));
        lblGridOvr[i]->setText(Text(row.sOvr));
        lblGridPot[i]->setText(Text(row.sPot));
    }
    dtScrollBar->SetMin(1);
    // The scroll value is the number of the first player shown, counted from 1. The upper end is
    // kept at 2 or more so that the range is never empty; when all players fit, LastFirst is 1,
    // the range is 1 to 2 and the bar is disabled just below.
    dtScrollBar->SetMax(std::max<std::int32_t>(2, m_model.LastFirst()));
    dtScrollBar->SetValue(m_model.First());
    dtScrollBar->SetEnabled(m_model.LastFirst() > 1);
    // A row of 0 or less means there is no row to point at, so the pointer is hidden and the table
    // isn't read. Row 3, for example, puts the pointer at y 76.
    const std::int16_t iRow = m_model.SelectedRow();
    imgPointer->setVisible(iRow > 0);
    if (iRow > 0) imgPointer->move(kTrainingPointerLeft, kTrainingRowTop[static_cast<std::size_t>(iRow)]);

    const auto& panel = m_model.SidePanel();
    lblName->setText(Text(panel.sName));
    imgPlayer->setPixmap(Picture(panel.sPhoto));
    imgAbility->setPixmap(Picture(panel.sDot));
    imgAbility->setToolTip(Text(panel.sDotTip));
    lblOverall->setText(Text(panel.sOverall));
    lblYear->setText(Text(panel.sYear));
    lblWorkEthic->setText(Text(panel.sWorkEthic));
    lblIntel->setText(Text(panel.sIntel));
    for (std::size_t i = 1; i <= 11; ++i) {
        lblRatTitle[i]->setText(Text(panel.asRatTitle[i]));
        lblRating[i]->setText(Text(panel.asRating[i]));
    }
    // RenderBoxes sets the flag and clears it again itself. It therefore comes last: called
    // further up, it would leave the rest of the drawing unguarded.
    m_bRendering = false;
    RenderBoxes();
}

// Also refreshes the count text, so the editing handler needs no full Render. Text typed but not
// yet taken by TakeBoxes is overwritten here.
void frmTraining::RenderBoxes() {
    m_bRendering = true;
    for (std::int16_t i = 1; i <= clsTrainingModel::kBoxes; ++i)
        txtTrain[static_cast<std::size_t>(i)]->setText(Text(m_model.Box(i)));
    lblTrainCount->setText(Text(m_model.TrainCount()));
    m_bRendering = false;
}

// The shares as they stand in the boxes, typed or not.
void frmTraining::TakeBoxes() {
    // Only the four shares are read. The fifth box is captioned as the total, and whatever is
    // typed there is replaced by the model's text at the next drawing.
    for (std::int16_t i = 1; i <= 4; ++i)
        m_model.SetBoxText(i, txtTrain[static_cast<std::size_t>(i)]->text().toStdString());
}

// Sets both pictures on each call, so lighting one button puts the others out. A number outside 1
// to 4 lights none of the four, and a null pixmap leaves the plain background visible.
void frmTraining::ShowButtonPicture(std::int16_t iButton, bool bSuggestAll) {
    imgButtons->setPixmap(iButton >= 1 && iButton <= 4 ? TrainingPicture(kTrainingLitButtons[iButton]) : QPixmap());
    imgSuggestAll->setPixmap(bSuggestAll ? TrainingPicture("suggestalllit.jpg") : QPixmap());
}

bool frmTraining::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Gives the element number of the watched object, or 0 when it isn't in the array. The search
    // starts at 1, so 0 can't be mistaken for the header and the result can be used directly as a
    // condition.
    auto index = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] == pWatched) return static_cast<std::int16_t>(i);
        return std::int16_t{0};
    };
    // Entering a box selects its whole text.
    if (pEvent->type() == QEvent::FocusIn) {
        // Put off until the event loop runs again, because the box's own handling of the focus and
        // the mouse press would otherwise undo the selection. Passing the box as the context drops
        // the call if the box is deleted first.
        if (auto* pBox = qobject_cast<QLineEdit*>(pWatched)) QTimer::singleShot(0, pBox, &QLineEdit::selectAll);
        // Returning false lets the box take the focus in its usual way.
        return false;
    }
    if (pEvent->type() == QEvent::MouseMove) {
        if (const auto b = index(lblButton)) {
            ShowButtonPicture(b, false);
        } else if (pWatched == lblSuggestAll) {
            // Button 0 puts out the four-button block while the wide button lights up.
            ShowButtonPicture(0, true);
        } else if (pWatched == imgButtons || pWatched == imgSuggestAll) {
            ShowButtonPicture(0, false);
        } else if (pWatched == lblCloseButton) {
            modNavigation::LightCloseButton();
        } else if (pWatched == imgBottomClose) {
            modNavigation::UnlightCloseButton();
        }
        // Handled here: the form's own move handler is for its background.
        return true;
    }
    if (pEvent->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(pWatched, pEvent);
    if (!modScreenParts::IsLeftClick(pWatched, pEvent)) return false;
    // Holds pointers to the member arrays, so nothing is copied. A click on any of these columns
    // selects the player of that grid row, counted from the top of the visible part and not from
    // the start of the group.
    const std::array<const std::array<QLabel*, kRows + 1>*, 10> rowColumns = {
        &lblNum, &lblGridYear, &lblGridName, &lblGridWt, &lblGridTarget, &lblGridGPA, &lblGridWE, &lblGridCoach,
        &lblGridOvr, &lblGridPot};
    for (const auto* pColumn : rowColumns)
        if (const auto r = index(*pColumn)) {
            Act([&] { m_model.SelectGridPlayer(r); });
            return true;
        }
    if (const auto b = index(lblButton)) {
        // The texts are taken before the button acts, because a click on a label need not move the
        // focus, so editingFinished may not have run for the box being typed in. Without this,
        // saving could miss the last entry.
        TakeBoxes();
        Act([&] { m_model.PressButton(b); });
    } else if (pWatched == lblSuggestAll) {
        Act([&] { m_model.SuggestAll(); });
    } else if (pWatched == lblCloseButton) {
        // The way out of every work-area screen is the main window's exit path.
        window()->close();
    } else {
        // A watched label without an action, such as the picture block itself, leaves the event to
        // its normal handling.
        return false;
    }
    return true;
}

// Reached when the pointer is over the background and no watched label, so any lit button goes
// dark.
void frmTraining::mouseMoveEvent(QMouseEvent* pEvent) {
    ShowButtonPicture(0, false);
    modNavigation::UnlightCloseButton();
    QWidget::mouseMoveEvent(pEvent);
}

void frmTraining::wheelEvent(QWheelEvent* pEvent) {
    // A usual wheel notch is 120 units, and turning up is positive. With first player 5, a delta
    // of -240 gives -2 steps and asks for 5 + 2 = 7; a delta under 120 gives 0 and does nothing.
    // The target isn't limited here and can lie outside the list when it is handed to ScrollTo.
    const int iSteps = pEvent->angleDelta().y() / 120;
    if (iSteps != 0 && m_model.LastFirst() > 1)
        Act([&] { m_model.ScrollTo(static_cast<std::int16_t>(m_model.First() - iSteps)); });
    // Accepted even when nothing scrolls, so the wheel doesn't go on to the parent widget.
    pEvent->accept();
}
