/*
 * Draws a screen on which a team asks opponents for games in its open weeks, and turns mouse input
 * into calls on m_model. The constructor builds the controls once; Open then hands the model its
 * team, fills the header and draws for the first time. After that, clicks, wheel turns and scroll
 * bar changes go through Act, which runs one model call and then Render, which copies the model's
 * state back onto the controls. Hovering bypasses that path and only moves pointers or swaps the
 * button picture. The global g_iReady gates it all: while it is 0, Act drops whatever arrives.
 */
#include "ui/frmScheduleOpp.h"

#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <utility>

namespace {

// Where the screen sits in the work area and its size, in pixels.
constexpr int kScheduleOppLeft = 233, kScheduleOppTop = 36, kScheduleOppWidth = 782, kScheduleOppHeight = 630;
// The week labels, their pointer and the hover code all derive their height from this pair, so a
// change here moves them together. Week 3 starts at 120 + 2 * 24 = 168.
constexpr int kWeekTop = 120, kWeekHeight = 24;
constexpr int kScheduleOppRowTop = 140, kScheduleOppRowHeight = 21;
constexpr int kScheduleOppButtonsLeft = 560, kScheduleOppButtonsTop = 520, kScheduleOppButtonW = 105, kScheduleOppButtonH = 32;

// Indexed by button number, 1 to 4, in the order of lblButton; entry 0 only fills the unused
// place.
const char* const kScheduleOppLitButtons[5] = {"", "reqhomelit.jpg", "reqawaylit.jpg", "clearlit.jpg", "reqbothlit.jpg"};

using modScreenParts::Picture;

QPixmap SchedulePicture(const char* sFile) {
    return Picture(platform::AssetPath(std::string("\\graphics\\screens\\schedule\\") + sFile).string());
}

QString ScheduleOppText(const std::string& s) { return QString::fromStdString(s); }

// Team colours are stored as red + 256 green + 65536 blue; none reads as white.
QColor ScheduleOppFromRgbValue(std::int32_t l) {
    return l == 0 ? QColor(Qt::white) : QColor(l & 0xFF, (l >> 8) & 0xFF, (l >> 16) & 0xFF);
}

} // namespace

frmScheduleOpp::frmScheduleOpp(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    // Input must not reach the model while the label arrays are still being filled, since Render
    // writes through those pointers. The flag goes up again as the constructor's last step.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmScheduleOpp"));
    setGeometry(kScheduleOppLeft, kScheduleOppTop, kScheduleOppWidth, kScheduleOppHeight);
    setFixedSize(kScheduleOppWidth, kScheduleOppHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The sheet cascades to every label on the form; a label that sets its own sheet overrides
    // just the properties it names.
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));

    // Children created later lie above earlier ones, so the background has to be the first label
    // made. Being transparent for the mouse, it lets moves over bare ground reach the form's own
    // mouseMoveEvent. Render finds it again by its object name, so the name must stay in step.
    auto* pBackground = NewLabel(QStringLiteral("picBackground"), rect(), false);
    pBackground->setPixmap(SchedulePicture("schedule.jpg"));
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The team header band (filled by the router through LoadTeamHeader).
    NewLabel(QStringLiteral("lblTeamAbbr"), QRect(12, 8, 92, 34), false)->setStyleSheet(
        QStringLiteral("font-size: 22px; font-weight: bold;"));
    // No member keeps the header labels, so their object names are the only handle other code has
    // on them.
    NewLabel(QStringLiteral("lblTeamMarquee"), QRect(110, 6, 580, 16), false);
    NewLabel(QStringLiteral("imgLogo"), QRect(706, 18, 64, 52), false);
    const char* const kHeader[6][2] = {{"COACH POLL", "lblCoachPoll"},  {"MEDIA POLL", "lblMediaPoll"},
                                       {"PRESTIGE", "lblPrestige"},     {"SCHEDULE", "lblSOS"},
                                       {"CONF. PROJ.", "lblConfProj"}, {"RECRUITING", "lblRecruitRank"}};
    // Column k runs from kHeaderLeft[k] to the next one. The header's loader
    // sets the prestige to 120 pixels, which "Above Average (65)" fills: its
    // column is that wide and a blank more, the ranks' columns narrower.
    constexpr int kHeaderLeft[7] = {110, 200, 290, 420, 510, 600, 690};
    for (int k = 0; k < 6; ++k) {
        // The seventh entry of kHeaderLeft exists only to close the sixth column. Each column
        // gives up 2 pixels as a gap: the prestige column is 420 - 290 - 2 = 128 wide, the poll
        // columns 88.
        const int iWidth = kHeaderLeft[k + 1] - kHeaderLeft[k] - 2;
        NewLabel(QStringLiteral("Label2_%1").arg(k), QRect(kHeaderLeft[k], 30, iWidth, 16), false)
            ->setText(QString::fromLatin1(kHeader[k][0]));
        NewLabel(QString::fromLatin1(kHeader[k][1]), QRect(kHeaderLeft[k], 48, iWidth, 18), false);
    }
    NewLabel(QStringLiteral("shColor_1"), QRect(0, 84, kScheduleOppWidth / 2, 4), false);
    // The second band takes what the first leaves rather than another half, so the two would still
    // cover an odd width without a gap.
    NewLabel(QStringLiteral("shColor_2"), QRect(kScheduleOppWidth / 2, 84, kScheduleOppWidth - kScheduleOppWidth / 2, 4), false);

    // The week column.
    for (int w = 1; w <= clsScheduleOppModel::kWeeks; ++w) {
        const int y = kWeekTop + (w - 1) * kWeekHeight;
        lblWeekS[w] = NewLabel(QStringLiteral("lblWeekS_%1").arg(w), QRect(26, y, 56, kWeekHeight), false);
        lblWeekS[w]->setText(QStringLiteral("Week %1").arg(w));
        // Only the opponent label is watched; the "Week n" caption beside it is not, so a click
        // there selects nothing.
        lblOpp[w] = NewLabel(QStringLiteral("lblOpp_%1").arg(w), QRect(84, y, 176, kWeekHeight), true);
        lblOpp[w]->setText(QStringLiteral("OPEN"));
    }
    NewLabel(QStringLiteral("lblTotalCaption"), QRect(20, 488, 150, 18), false)->setText(QStringLiteral("Total games scheduled:"));
    lblTotal = NewLabel(QStringLiteral("lblTotal"), QRect(172, 488, 40, 18), false);
    auto* pLegend1 = NewLabel(QStringLiteral("lblLegend1"), QRect(16, 508, 244, 38), false);
    pLegend1->setText(QStringLiteral("A single asterisk (*) represents a proposed home or away game with an opponent."));
    auto* pLegend2 = NewLabel(QStringLiteral("lblLegend2"), QRect(16, 548, 244, 38), false);
    pLegend2->setText(QStringLiteral("A double asterisk (**) represents a proposed home and away series with an opponent."));
    for (QLabel* l : {pLegend1, pLegend2}) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("font-size: 10px; color: #8d9bb0;"));
    }

    // The opponent list.
    const char* const kSorts[4] = {"", "Team", "Prestige", "Rank"};
    // Place 0 is empty so that the index matches the column number that a header click hands to
    // the model's Sort.
    const QRect kSortPlaces[4] = {{}, {292, 118, 150, 18}, {444, 118, 52, 18}, {498, 118, 34, 18}};
    for (int c = 1; c <= 3; ++c) {
        lblSort[c] = NewLabel(QStringLiteral("lblSort_%1").arg(c), kSortPlaces[c], true);
        lblSort[c]->setText(QString::fromLatin1(kSorts[c]));
        lblSort[c]->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
        lblSort[c]->setCursor(Qt::PointingHandCursor);
    }
    for (int i = 1; i <= clsScheduleOppModel::kRows; ++i) {
        const int y = kScheduleOppRowTop + (i - 1) * kScheduleOppRowHeight;
        lblPossTeam[i] = NewLabel(QStringLiteral("lblPossTeam_%1").arg(i), QRect(292, y, 150, kScheduleOppRowHeight), true);
        imgRosterPlayer[i] = NewLabel(QStringLiteral("imgRosterPlayer_%1").arg(i), QRect(462, y + 4, 12, 12), false);
        lblPossRank[i] = NewLabel(QStringLiteral("lblPossRank_%1").arg(i), QRect(498, y, 30, kScheduleOppRowHeight), false);
    }
    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    dtScrollBar->setGeometry(534, kScheduleOppRowTop, 16, clsScheduleOppModel::kRows * kScheduleOppRowHeight);
    dtScrollBar->SetMax(2);
    dtScrollBar->SetValue(1);
    dtScrollBar->SetEnabled(false);
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        // Render sets the bar's value itself. Without this guard, a Change raised by that would
        // call Act, which calls Render again, and the drawing would feed itself.
        if (m_bRendering || modGlobals::g_iReady == 0) return;
        Act([this] { m_model.ScrollChanged(dtScrollBar->Value()); });
    });

    // The opponent panel.
    lblWeek = NewLabel(QStringLiteral("lblWeek"), QRect(570, 118, 196, 18), false);
    lblConf = NewLabel(QStringLiteral("lblConf"), QRect(570, 138, 196, 16), false);
    lblOppAbbr = NewLabel(QStringLiteral("lblOppAbbr"), QRect(570, 156, 196, 26), false);
    lblOppName = NewLabel(QStringLiteral("lblOppName"), QRect(570, 184, 196, 18), false);
    imgOpp = NewLabel(QStringLiteral("imgOpp"), QRect(636, 204, 64, 52), false);
    // Each line carries the address of a member pointer, so the loop below can create the value
    // label and store it in its member in one pass. A new panel line needs only a member and an
    // entry here.
    struct PanelLine {
        const char* sCaption;
        QLabel** ppValue;
        const char* sName;
        int iHeight;
    };
    const PanelLine lines[] = {
        {"Coach poll rank", &lblOppCoach, "lblOppCoach", 21},
        {"Media poll rank", &lblOppMedia, "lblOppMedia", 21},
        {"Recruit class rank", &lblOppRecruit, "lblOppRecruit", 21},
        {"Prestige", &lblOppPrestige, "lblOppPrestige", 21},
        {"Strength of schedule", &lblOppSos, "lblOppSos", 21},
        {"Conference projection", &lblOppConfProj, "lblOppConfProj", 21},
        {"Interest in playing you at home", &lblHome, "lblHome", 28},
        {"Interest in playing you away", &lblAway, "lblAway", 28},
    };
    // Six lines of 21 and two of 28 make 182 pixels, so the panel ends at 262 + 182 = 444, just
    // above the scouting box at 446. Another line means moving that box and what lies under it.
    int y = 262;
    for (const PanelLine& line : lines) {
        auto* pCaption = NewLabel(QStringLiteral("lblCaption_%1").arg(QString::fromLatin1(line.sName)),
                                  QRect(570, y, 108, line.iHeight), false);
        pCaption->setText(QString::fromLatin1(line.sCaption));
        pCaption->setWordWrap(true);
        pCaption->setStyleSheet(QStringLiteral("font-size: 10px; color: #8d9bb0;"));
        *line.ppValue = NewLabel(QString::fromLatin1(line.sName), QRect(680, y, 92, line.iHeight), false);
        y += line.iHeight;
    }
    // The scouting paragraph runs to several times its box: the box scrolls.
    lblStrWeakness = NewLabel(QStringLiteral("lblStrWeakness"), QRect(0, 0, 190, 60), true);
    lblStrWeakness->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    modScreenParts::ScrollText(this, lblStrWeakness, QRect(570, 446, 204, 62));
    lblOppAbbr->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    lblOppName->setStyleSheet(QStringLiteral("font-weight: bold;"));

    // The request buttons over their picture, the pointers and the close button.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(kScheduleOppButtonsLeft, kScheduleOppButtonsTop, 2 * kScheduleOppButtonW, 2 * kScheduleOppButtonH), true);
    // The buttons fill a two by two grid row by row. Button 3 has column (3 - 1) % 2 = 0 and row
    // (3 - 1) / 2 = 1, which puts it at 560, 552.
    for (int b = 1; b <= 4; ++b)
        lblButton[b] = NewLabel(QStringLiteral("lblButton_%1").arg(b),
                                QRect(kScheduleOppButtonsLeft + ((b - 1) % 2) * kScheduleOppButtonW, kScheduleOppButtonsTop + ((b - 1) / 2) * kScheduleOppButtonH,
                                      kScheduleOppButtonW, kScheduleOppButtonH),
                                true);
    // Only the x given here lasts: 12 beside the weeks, 278 beside the list. Later moves keep x
    // and set y, and the pointers stay hidden until a week or row calls for them.
    for (int p = 2; p <= 3; ++p) {
        imgPointer[p] = NewLabel(QStringLiteral("imgPointer_%1").arg(p), QRect(p == 2 ? 12 : 278, 0, 12, 20), false);
        imgPointer[p]->setText(QStringLiteral("\u25B6"));
        imgPointer[p]->setStyleSheet(QStringLiteral("color: #f1bf45;"));
        imgPointer[p]->hide();
    }
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(650, 592, 120, 30), true);

    modGlobals::g_iScreen = kScreenId;
    modGlobals::g_iReady = 1;
}

frmScheduleOpp::~frmScheduleOpp() = default;

// The caller must not keep the returned pointer past the closing of the screen, because
// WA_DeleteOnClose makes Qt delete the form then. g_oConfig has to be set beforehand, as it is
// dereferenced here.
frmScheduleOpp* frmScheduleOpp::Open(QWidget* pParent) {
    auto* pForm = new frmScheduleOpp(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    const std::int16_t iTeam = modGlobals::g_oConfig->iTeamSelected;
    // The model needs its team before LoadSchedule asks it for that team's weeks, and the header
    // labels already exist because the constructor made them.
    pForm->m_model.Open(iTeam);
    modNavigation::LoadTeamHeader(std::to_string(iTeam), pForm);
    pForm->LoadSchedule(1);
    pForm->show();
    return pForm;
}

// Lowers the ready flag for the length of the load, so no click can act on a half-loaded schedule;
// Render raises it again at its end.
void frmScheduleOpp::LoadSchedule(std::int16_t iLoad) {
    modGlobals::g_iReady = 0;
    m_model.LoadSchedule(iLoad);
    Render();
}

// The turn is passed on unscaled, together with the window state; how far the list moves is the
// model's decision.
void frmScheduleOpp::scrollmove(std::int32_t lDelta) {
    Act([&] { m_model.ScrollMove(lDelta, isMaximized()); });
}

// The form is the parent and so owns the label. A watched label sends its events through
// eventFilter first; an unwatched one lets mouse moves fall through to the form, which treats them
// as background.
QLabel* frmScheduleOpp::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    auto* pLabel = new QLabel(this);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setObjectName(sName);
    pLabel->setGeometry(place);
    // Without tracking, Qt sends moves only while a button is held, and hovering would do nothing.
    pLabel->setMouseTracking(true);
    if (bWatched) pLabel->installEventFilter(this);
    return pLabel;
}

// The one gate for actions that change the model. The function runs at once and is not stored, so
// callers may capture locals by reference. The template is defined in this source file, so it can
// only be used here.
template <class Fn>
void frmScheduleOpp::Act(Fn&& fn) {
    if (modGlobals::g_iReady == 0) return;
    // What failed is told, and the screen shows what it kept (the scroll bar
    // back at the list's place too).
    modNavigation::RunGuarded(std::forward<Fn>(fn));
    Render();
}

// A full redraw: nothing is compared with what was shown before, so any model change is covered
// without telling this method what changed. Both flags are set for its duration and released only
// after the last control is written.
void frmScheduleOpp::Render() {
    m_bRendering = true;
    modGlobals::g_iReady = 0;
    for (std::int16_t w = 1; w <= clsScheduleOppModel::kWeeks; ++w) lblOpp[w]->setText(ScheduleOppText(m_model.WeekCaption(w)));
    lblTotal->setText(QString::number(m_model.TotalGames()));

    for (std::int16_t i = 1; i <= clsScheduleOppModel::kRows; ++i) {
        const auto& row = m_model.ListRow(i);
        lblPossTeam[i]->setText(ScheduleOppText(row.sName));
        imgRosterPlayer[i]->setPixmap(Picture(row.sDot));
        imgRosterPlayer[i]->setToolTip(ScheduleOppText(row.sDotTip));
        lblPossRank[i]->setText(ScheduleOppText(row.sRank));
    }
    const auto& scroll = m_model.Scroll();
    // The limits go in before the value, so that a new position is not set against the range of
    // the previous list.
    dtScrollBar->SetMin(scroll.lMin);
    dtScrollBar->SetMax(scroll.lMax);
    dtScrollBar->SetValue(scroll.lValue);
    dtScrollBar->SetEnabled(scroll.bEnabled);

    const auto& panel = m_model.OpponentPanel();
    lblWeek->setText(ScheduleOppText(panel.sWeek));
    lblConf->setText(ScheduleOppText(panel.sConf));
    lblOppAbbr->setText(ScheduleOppText(panel.sAbbr));
    // The school's second colour, made to read on the panel's ground (a navy
    // second colour vanishes into it).
    const QColor ground = modScreenParts::PictureGroundUnder(findChild<QLabel*>(QStringLiteral("picBackground")), lblOppAbbr);
    // setStyleSheet replaces the label's whole sheet, so the font size and weight from the
    // constructor have to be repeated along with the colour.
    lblOppAbbr->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; color: %1;")
                                  .arg(modScreenParts::ReadableOn(ScheduleOppFromRgbValue(panel.lAbbrColor), ground).name()));
    lblOppName->setText(ScheduleOppText(panel.sName));
    imgOpp->setPixmap(Picture(panel.sHelmet));
    lblOppCoach->setText(ScheduleOppText(panel.sCoach));
    lblOppMedia->setText(ScheduleOppText(panel.sMedia));
    lblOppRecruit->setText(ScheduleOppText(panel.sRecruit));
    lblOppPrestige->setText(ScheduleOppText(panel.sPrestige));
    lblOppSos->setText(ScheduleOppText(panel.sSos));
    lblOppConfProj->setText(ScheduleOppText(panel.sConfProj));
    lblHome->setText(ScheduleOppText(panel.sHome));
    lblAway->setText(ScheduleOppText(panel.sAway));
    lblStrWeakness->setText(ScheduleOppText(panel.sScouting));
    // Comes after the model's state has been drawn, and undoes any hover position by putting the
    // pointers back on the selection.
    ResetPointers();
    modGlobals::g_iReady = 1;
    m_bRendering = false;
}

void frmScheduleOpp::ShowButtonPicture(std::int16_t iButton) {
    // The range test runs before the array is indexed. Any number outside 1 to 4, in practice 0,
    // clears the picture, which is how callers switch the highlight off.
    imgButtons->setPixmap(iButton >= 1 && iButton <= 4 ? SchedulePicture(kScheduleOppLitButtons[iButton]) : QPixmap());
}

// The pointers go back to the selected week and the selected list row.
void frmScheduleOpp::ResetPointers() {
    const std::int16_t iWeek = m_model.SelectedWeek();
    // A week of 0 means none is selected. The list pointer needs both a week and a row, so without
    // a week it stays hidden even if a row is still set. For week 3 the week pointer goes to 120 +
    // 2 * 24 + 2 = 170.
    imgPointer[2]->setVisible(iWeek > 0);
    if (iWeek > 0) imgPointer[2]->move(imgPointer[2]->x(), kWeekTop + (iWeek - 1) * kWeekHeight + 2);
    const std::int16_t iRow = m_model.SelectedRow();
    imgPointer[3]->setVisible(iWeek > 0 && iRow > 0);
    if (iRow > 0) imgPointer[3]->move(imgPointer[3]->x(), kScheduleOppRowTop + (iRow - 1) * kScheduleOppRowHeight);
}

// Hovering and clicking on watched labels both arrive here. A move only previews, shifting a
// pointer or lighting a button without touching the model's selection; a left release inside the
// label is what acts.
bool frmScheduleOpp::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Gives the watched label's place in an array, or 0 if it is not there. Since slot 0 is unused
    // in these arrays, 0 can serve as false in the if chains below.
    auto index = [pWatched](const auto& labels) {
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (labels[i] == pWatched) return static_cast<std::int16_t>(i);
        return std::int16_t{0};
    };
    if (pEvent->type() == QEvent::MouseMove) {
        if (const auto w = index(lblOpp)) {
            imgPointer[2]->move(imgPointer[2]->x(), kWeekTop + (w - 1) * kWeekHeight + 2);
            imgPointer[2]->show();
        } else if (const auto r = index(lblPossTeam)) {
            imgPointer[3]->move(imgPointer[3]->x(), kScheduleOppRowTop + (r - 1) * kScheduleOppRowHeight);
            // With no opponents listed the pointer stays hidden, though the empty row labels still
            // receive the hover.
            imgPointer[3]->setVisible(m_model.OpponentCount() > 0);
        } else if (const auto b = index(lblButton)) {
            ShowButtonPicture(b);
        } else if (pWatched == imgButtons) {
            ShowButtonPicture(0);
        } else if (pWatched == lblCloseButton) {
            modNavigation::LightCloseButton();
        } else if (pWatched == imgBottomClose) {
            modNavigation::UnlightCloseButton();
        } else if (pWatched == lblStrWeakness) {
            // The scouting paragraph is ground to the pointers and highlights.
            ResetPointers();
            ShowButtonPicture(0);
            modNavigation::UnlightCloseButton();
            modInterface::ResetHighlights();
        }
        // Handled here: the form's own move handler is for its background.
        return true;
    }
    if (pEvent->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(pWatched, pEvent);
    auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    // Qt sends the release to the label that was pressed, even if the mouse has left it meanwhile.
    // The rectangle test lets the user cancel a click by dragging off before letting go.
    if (pMouse->button() != Qt::LeftButton || !pWidget || !pWidget->rect().contains(pMouse->position().toPoint()))
        return false;
    if (const auto w = index(lblOpp)) {
        Act([&] { m_model.WeekClick(w); });
    } else if (const auto r = index(lblPossTeam)) {
        Act([&] { m_model.ListClick(r); });
    } else if (const auto c = index(lblSort)) {
        Act([&] { m_model.Sort(c); });
    } else if (const auto b = index(lblButton)) {
        // The highlight is cleared before the request runs, so the button does not stay lit while
        // the model works or after it.
        ShowButtonPicture(0);
        Act([&] { m_model.RequestButton(b); });
    } else if (pWatched == lblCloseButton) {
        // The way out of every work-area screen is the main window's exit path.
        window()->close();
    } else {
        return false;
    }
    return true;
}

void frmScheduleOpp::ScrollListUp() {
    // Being routed through Act, a step is ignored while the screen is not ready, and otherwise the
    // list is redrawn even if it did not move.
    Act([this] { m_model.ScrollListUp(); });
}

void frmScheduleOpp::ScrollListDown() {
    Act([this] { m_model.ScrollListDown(); });
}

// Reached when the mouse is over bare ground or an unwatched label. It takes back every hover
// effect, which the watched labels' branches rely on, since they do not clear each other's.
void frmScheduleOpp::mouseMoveEvent(QMouseEvent* pEvent) {
    ResetPointers();
    ShowButtonPicture(0);
    modNavigation::UnlightCloseButton();
    modInterface::ResetHighlights();
    QWidget::mouseMoveEvent(pEvent);
}

void frmScheduleOpp::mousePressEvent(QMouseEvent* pEvent) {
    // A press on the form gives the bar the keyboard focus, but only while the list can scroll; a
    // disabled bar is left alone.
    if (dtScrollBar->isEnabled()) dtScrollBar->setFocus();
    QWidget::mousePressEvent(pEvent);
}
