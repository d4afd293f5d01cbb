/*
 * Lays out the common part of a strategy screen and turns events on it into calls that the derived
 * screen answers. The constructor places the labels, and the derived class can then add boxes
 * through BoxPlace and NewBox. Watched widgets send their events to eventFilter, which lights
 * pictures on a move and, on a left click, calls PressButton, PressFormation or PressToggle.
 * Leaving a box calls LeaveBox, and results are drawn through ShowStats and ShowToggle.
 */
#include "ui/frmStrategyBase.h"

#include "core/modGlobals.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

using modScreenParts::Text;

constexpr const char* kStrategyBaseLitButtons[4] = {"", "/graphics/screens/strategy/suggestlit.jpg",
                                        "/graphics/screens/strategy/resetlit.jpg",
                                        "/graphics/screens/strategy/savechangeslit.jpg"};
constexpr int kStatsTop = 408, kStatStep = 16;

} // namespace

// Nothing here may call the pure virtual answers, as the derived part does not exist yet. The
// order of creation also sets the stacking: a later child lies over an earlier one.
frmStrategyBase::frmStrategyBase(QWidget* pParent, const char* sName, const std::string& sBackground,
                                 std::int16_t iFormations, const std::function<std::string(std::int16_t)>& fnFormName,
                                 int iColumnStep)
    : QWidget(pParent), m_iColumnStep(iColumnStep) {
    modNavigation::SetUpScreen(this, QString::fromLatin1(sName), QRect(kLeft, kTop, kWidth, kHeight), sBackground);
    // The team banner across the top.
    NewLabel(QStringLiteral("lblTeamMarquee"), QRect(20, 6, 500, 26), false)
        ->setStyleSheet(QStringLiteral("color: #f1bf45; font-size: 18px; font-weight: bold;"));
    NewLabel(QStringLiteral("lblTeamAbbr"), QRect(20, 34, 120, 18), false);
    NewLabel(QStringLiteral("imgLogo"), QRect(700, 4, 60, 60), false)->setScaledContents(true);
    for (int i = 1; i <= 2; ++i) {
        auto* pColor = new QWidget(this);
        pColor->setObjectName(QStringLiteral("shColor_%1").arg(i));
        pColor->setGeometry(150 + (i - 1) * 60, 40, 56, 8);
    }
    formations = modFormationParts::AddFormationColumn(this, iFormations, fnFormName, this, 0, kRowTop, kRowHeight);

    lblPhilosophy = NewLabel(QStringLiteral("lblPhilosophy"), QRect(kSidePanelLeft + 120, kSideRowTop, kSidePanelWidth - 120, 16), false);
    lblFormation = NewLabel(QStringLiteral("lblFormation"), QRect(kSidePanelLeft, kStatsTop - 20, kSidePanelWidth, 18), false);
    lblFormation->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    // Two columns of six, each caption with its value to the right. For i = 8 the column is 7 / 6
    // = 1 and the row 7 % 6 = 1, so the caption stands at x = 486 + 148 = 634, y = 408 + 16 = 424.
    for (int i = 1; i <= 12; ++i) {
        const int x = kSidePanelLeft + ((i - 1) / 6) * 148, y = kStatsTop + ((i - 1) % 6) * kStatStep;
        lblPlayStat[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblPlayStat_%1").arg(i), QRect(x, y, 100, kStatStep), false);
        lblPlayValue[static_cast<std::size_t>(i)] = NewLabel(QStringLiteral("lblPlayValue_%1").arg(i), QRect(x + 100, y, 44, kStatStep), false);
    }

    // Picture and click area share one rectangle. lblToggle is made second, so it lies on top and
    // takes the mouse.
    const QRect toggle(10, kButtonsTop + 6, 22, 22);
    imgToggle = NewLabel(QStringLiteral("imgToggle"), toggle, false);
    imgToggle->setScaledContents(true);
    lblToggle = NewLabel(QStringLiteral("lblToggle"), toggle, true);
    lblToggle->setCursor(Qt::PointingHandCursor);
    NewLabel(QStringLiteral("lblStatic_7"), QRect(38, kButtonsTop + 8, 200, 18), false)
        ->setText(QStringLiteral("Use formation strategies"));
    // One label, 2 * 130 + 120 = 380 pixels wide, carries the lit picture of all three buttons.
    // The button labels made next lie over it with gaps of 10 pixels, where a move reaches
    // imgButtons and puts the light out.
    imgButtons = NewLabel(QStringLiteral("imgButtons"),
                          QRect(kButtonsLeft, kButtonsTop, 2 * kButtonStep + kButtonW, kButtonH), true);
    for (int b = 1; b <= 3; ++b)
        lblButton[static_cast<std::size_t>(b)] = NewLabel(
            QStringLiteral("lblButton_%1").arg(b),
            QRect(kButtonsLeft + (b - 1) * kButtonStep, kButtonsTop, kButtonW, kButtonH), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);
}

QLabel* frmStrategyBase::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// Return can fire editingFinished with the text unchanged, so LeaveBox must cope with being called
// when there is nothing new.
QLineEdit* frmStrategyBase::NewBox(const QString& sName, const QRect& place) {
    QLineEdit* pBox = modNavigation::AddScreenBox(this, sName, place, 0, this);
    pBox->setAlignment(Qt::AlignRight);
    // Leaving a box (by Tab, Return or a click elsewhere) refreshes the totals.
    connect(pBox, &QLineEdit::editingFinished, this, [this, pBox] { LeaveBox(pBox); });
    return pBox;
}

QRect frmStrategyBase::BoxPlace(int iRow, int iColumn) const {
    return QRect(kBoxesLeft + (iColumn - 1) * m_iColumnStep, kRowTop + (iRow - 1) * kRowHeight, kBoxWidth, kBoxHeight);
}

// The caption is centred on the box and may be wider than it. For a box at (130, 88), 46 wide, and
// a caption width of 60, the centre is 152, so the label starts at x = 122, y = 58 and ends two
// pixels above the box.
QLabel* frmStrategyBase::NewColumnHeader(const QString& sName, const QRect& box, int iWidth, const char* sText) {
    QLabel* pHeader = NewLabel(sName, QRect(box.center().x() - iWidth / 2, box.top() - 30, iWidth, 28), false);
    pHeader->setText(QString::fromLatin1(sText));
    pHeader->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    pHeader->setWordWrap(true);
    pHeader->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    return pHeader;
}

// The field at its drawn size, so its markers' captions keep their room.
QRect frmStrategyBase::FieldPanel() const { return QRect(438, 168, 340, 190); }

void frmStrategyBase::ShowStats(const std::array<std::string, 13>& asStat, const std::array<std::string, 13>& asValue,
                                const std::string& sFormation) {
    lblFormation->setText(Text(sFormation));
    for (std::size_t i = 1; i <= 12; ++i) {
        lblPlayStat[i]->setText(Text(asStat[i]));
        lblPlayValue[i]->setText(Text(asValue[i]));
    }
}

void frmStrategyBase::ShowToggle(const std::string& sPicture) { imgToggle->setPixmap(modNavigation::ScreenPicture(sPicture)); }

void frmStrategyBase::SetTabOrder(const std::vector<QLineEdit*>& boxes) {
    for (std::size_t i = 1; i < boxes.size(); ++i)
        QWidget::setTabOrder(boxes[i - 1], boxes[i]);
}

// A number outside 1 to 3 clears the picture; callers pass 0 for that.
void frmStrategyBase::ShowButtonPicture(int iButton) {
    imgButtons->setPixmap(iButton >= 1 && iButton <= 3 ? modNavigation::ScreenPicture(kStrategyBaseLitButtons[iButton]) : QPixmap());
}

bool frmStrategyBase::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // selectAll waits for the event loop, because the click that brings the focus is handled after
    // FocusIn and would drop the selection. With pBox as context the call lapses if the box is
    // destroyed first. Returning false lets the box handle the event itself.
    if (auto* pBox = qobject_cast<QLineEdit*>(pWatched)) {
        // Entering a box selects its whole text, so typing replaces it.
        if (pEvent->type() == QEvent::FocusIn)
            QTimer::singleShot(0, pBox, &QLineEdit::selectAll);
        return false;
    }
    // Gives the label's number, or 0 when it is not in the array; the branches below use that 0 as
    // false.
    auto index = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] == pWatched)
                return static_cast<int>(i);
        return 0;
    };
    // Moves stop here. A move passed on could climb to the form, whose mouseMoveEvent would put
    // out the picture just lit.
    if (pEvent->type() == QEvent::MouseMove) {
        if (const int b = index(lblButton))
            ShowButtonPicture(b);
        else if (pWatched == imgButtons)
            ShowButtonPicture(0);
        else if (pWatched == lblCloseButton)
            modNavigation::LightCloseButton();
        else if (pWatched == imgBottomClose)
            modNavigation::UnlightCloseButton();
        return true;
    }
    if (pEvent->type() != QEvent::MouseButtonRelease || !modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    if (const int b = index(lblButton)) {
        modNavigation::RunGuarded([&] { PressButton(b); });
    } else if (const std::int16_t f = formations.Row(pWatched)) {
        modNavigation::RunGuarded([&] { PressFormation(f); });
    } else if (pWatched == lblToggle) {
        PressToggle();
    } else if (pWatched == lblCloseButton) {
        // The way out of every work-area screen is the main window's exit path.
        window()->close();
    } else {
        return false;
    }
    return true;
}

// Runs when the pointer is on the bare form, so a button lit before goes dark.
void frmStrategyBase::mouseMoveEvent(QMouseEvent* pEvent) {
    ShowButtonPicture(0);
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}
