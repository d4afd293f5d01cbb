/*
 * Lays out a grid of game capsules for one week, draws them from m_model and turns clicks into
 * model calls, pages and simulation runs. Choices go one way: a list, the scroll bar or a button
 * changes the model, then Render copies the model's page onto the labels, keeping the game and
 * player ids that eventFilter later looks up. The global g_iReady is held at 0 while code fills or
 * moves the controls, and list choices, bar changes and clicks are ignored meanwhile. Open must
 * run LoadOptions before it sets the lists to the model's week and filter. Weeks past the regular
 * season go to the twin screen through HandToPostseason and are drawn here only if no twin can be
 * loaded.
 */
#include "ui/frmWeekSchedule.h"

#include "common/modTeamSummary.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "reports/modPlayerCard.h"
#include "season/modWeek.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmHTML.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmMatchup.h"
#include "ui/modInterface.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int kWeekScheduleLeft = 233, kWeekScheduleTop = 36, kWeekScheduleWidth = 782, kWeekScheduleHeight = 630;
// Capsules: two columns of three.
constexpr int kCapsuleW = 370, kCapsuleH = 176;
// The offsets leave a gap of 6 between rows: 44 + 176 + 6 = 226, and 226 + 176 + 6 = 408. The
// scroll bar's height counts on the same 6, so change them together.
constexpr int kCapsuleLeft[2] = {8, 382};
constexpr int kCapsuleTop[3] = {44, 226, 408};
// Offsets inside a capsule. Four rows of 15 starting at 80 end at 140, just above the button
// pictures at 144, so a taller row would run into them.
constexpr int kWeekScheduleRowTop = 80, kRowH = 15;
// Five score columns of 22 starting at 222 end at 332; the total follows at 334 and ends at 364,
// inside the capsule's 370.
constexpr int kScoreLeft = 222, kScoreW = 22, kTotalLeft = 334, kTotalW = 30;
constexpr int kWeekScheduleButtonsLeft = 16, kWeekScheduleButtonsTop = 592, kWeekScheduleButtonW = 120, kWeekScheduleButtonH = 30;

using modScreenParts::Picture;
using modScreenParts::Text;

QPixmap WeekPicture(const char* sFile) { return modScreenParts::ScreenPicture("weekschedule", sFile); }
QPixmap WeekScheduleTogglePicture(bool bLit) {
    return modScreenParts::ScreenPicture("misc", bLit ? "toggle-button-lit.gif" : "toggle-button.gif");
}

// Team colours are stored as red + 256 green + 65536 blue.
QString StoredColour(std::int32_t l) { return QColor(l & 0xFF, (l >> 8) & 0xFF, (l >> 16) & 0xFF).name(); }
// The temperature colours are written 0xRRGGBB.
QString RgbColour(std::int32_t l) { return QColor((l >> 16) & 0xFF, (l >> 8) & 0xFF, l & 0xFF).name(); }

const QString kScoreStyle = QStringLiteral("background: transparent; color: #e0e0e0;");
const QString kMarkedStyle = QStringLiteral("background-color: #b7f4ff; color: black; font-weight: bold;");
// Used for the home total of a capsule that is not a result and is not marked.
const QString kSpreadStyle = QStringLiteral("background: transparent; color: white;");

// Finds which label of a control array sent an event. Slot 0 is unused in these arrays, so 0 can
// mean "not here" and callers can test the answer directly in an if.
template <class Array>
int WeekScheduleIndexOf(const Array& labels, const QObject* p) {
    // Starting at 1 keeps a found label from ever giving 0, which callers would read as no match.
    for (std::size_t i = 1; i < labels.size(); ++i)
        if (labels[i] == p)
            return static_cast<int>(i);
    return 0;
}

using modScreenParts::FlagScope;

} // namespace

// Builds the controls but loads no data. It leaves g_iReady at 0, so the handlers connected here
// stay quiet until a Render or the end of Open sets the flag to 1.
frmWeekSchedule::frmWeekSchedule(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    modGlobals::g_iReady = 0;
    modNavigation::SetUpScreen(this, QStringLiteral("frmWeekSchedule"), QRect(kWeekScheduleLeft, kWeekScheduleTop, kWeekScheduleWidth, kWeekScheduleHeight),
                               "\\graphics\\screens\\weekschedule\\gamepreview.jpg");
    // Lets the form itself take the keyboard by tab or click; a plain widget does not by default,
    // and key presses would then not reach it.
    setFocusPolicy(Qt::StrongFocus);

    cmbWeek = new ctlDropList(this);
    cmbWeek->setObjectName(QStringLiteral("cmbWeek"));
    cmbWeek->setGeometry(16, 10, 110, 24);
    cmbConference = new ctlDropList(this);
    cmbConference->setObjectName(QStringLiteral("cmbConference"));
    cmbConference->setGeometry(136, 10, 220, 24);
    // List rows count from 0 and weeks from 1, so row 0 is week 1 and row 15 is week 16, the first
    // that goes to the twin.
    connect(cmbWeek, &QComboBox::activated, this, [this](int iIndex) {
        if (modGlobals::g_iReady != 0)
            ShowWeek(iIndex + 1);
    });
    connect(cmbConference, &QComboBox::activated, this, [this](int iIndex) {
        if (modGlobals::g_iReady == 0)
            return;
        // ChooseFilter takes the row counted from 0, while m_model.iFilter counts from 1; code
        // that hands iFilter back has to subtract 1.
        m_model.ChooseFilter(iIndex);
        Render();
    });

    // Capsules run left to right, then down. Capsule 4 gives column 3 % 2 = 1 and row 3 / 2 = 1,
    // so its corner is at 382, 226.
    for (int k = 1; k <= kCapsules; ++k)
        BuildCapsule(k, QPoint(kCapsuleLeft[(k - 1) % 2], kCapsuleTop[(k - 1) / 2]));

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    // Spans the whole grid: 3 * 176 + 2 * 6 = 540, from 44 down to 584, where the third row ends.
    dtScrollBar->setGeometry(kWeekScheduleWidth - 24, kCapsuleTop[0], 16, 3 * kCapsuleH + 2 * 6);
    // Placeholder range only: the bar stays disabled until Render sets it from the model's scroll
    // state.
    dtScrollBar->SetMax(2);
    dtScrollBar->SetValue(1);
    dtScrollBar->SetEnabled(false);
    // Render moves the bar itself through SetScroll. Without the m_bRendering test a change raised
    // there would call Render again from inside Render.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (m_bRendering || modGlobals::g_iReady == 0)
            return;
        m_model.ScrollTo(dtScrollBar->Value());
        Render();
    });

    // One picture lies under both buttons. It is created before the labels because later siblings
    // stack on top in Qt; made after them, it would cover them and take their clicks.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(kWeekScheduleButtonsLeft, kWeekScheduleButtonsTop, 2 * kWeekScheduleButtonW, kWeekScheduleButtonH), true);
    // Each hit area is inset by 4 and 3 pixels, so a rim of the picture stays exposed. Moving the
    // mouse onto that rim reaches imgButtons, and eventFilter puts the light out. Button 2 starts
    // at 16 + 120 + 4 = 140.
    for (int b = 1; b <= 2; ++b)
        lblButton[static_cast<std::size_t>(b)] = NewLabel(
            QStringLiteral("lblButton_%1").arg(b),
            QRect(kWeekScheduleButtonsLeft + (b - 1) * kWeekScheduleButtonW + 4, kWeekScheduleButtonsTop + 3, kWeekScheduleButtonW - 8, kWeekScheduleButtonH - 6), true);
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(650, 592, 120, 30), true);
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), QRect(654, 595, 112, 24), true);

    modGlobals::g_iScreen = kScreenId;
}

frmWeekSchedule::~frmWeekSchedule() = default;

// Pass bWatched as true for a label that eventFilter handles; the purely decorative ones and the
// captions get false.
QLabel* frmWeekSchedule::NewLabel(const QString& sName, const QRect& place, bool bWatched) {
    return modScreenParts::NewLabel(this, sName, place, bWatched);
}

// Places the labels of capsule k relative to its top left corner o. There is no capsule widget:
// the labels sit in flat arrays, so the index formulas here must match those in DrawCapsule and
// ClearCell.
void frmWeekSchedule::BuildCapsule(int k, const QPoint& o) {
    const auto at = [&o](int x, int y, int w, int h) { return QRect(o.x() + x, o.y() + y, w, h); };
    const auto idx = [](int i) { return static_cast<std::size_t>(i); };
    const auto uk = idx(k);
    lblAway[uk] = NewLabel(QStringLiteral("lblAway_%1").arg(k), at(4, 4, 214, 18), false);
    lblAwayLab[uk] = NewLabel(QStringLiteral("lblAwayLab_%1").arg(k), at(8, 22, 210, 14), false);
    lblHome[uk] = NewLabel(QStringLiteral("lblHome_%1").arg(k), at(4, 40, 214, 18), false);
    lblHomeLab[uk] = NewLabel(QStringLiteral("lblHomeLab_%1").arg(k), at(8, 58, 210, 14), false);
    for (QLabel* p : {lblAwayLab[uk], lblHomeLab[uk]})
        p->setStyleSheet(QStringLiteral("color: #8d9bb0; font-size: 10px;"));
    for (int p = 1; p <= 6; ++p) {
        // Six score cells per capsule, counted from 1: capsule 3, cell 2 is 6 * 2 + 2 = 14. The
        // sixth cell is the total, so a capsule's total is always at 6 * k.
        const int i = 6 * (k - 1) + p;
        const int x = p <= 5 ? kScoreLeft + (p - 1) * kScoreW : kTotalLeft;
        const int w = p <= 5 ? kScoreW : kTotalW;
        lblAwayScore[idx(i)] = NewLabel(QStringLiteral("lblAwayScore_%1").arg(i), at(x, 4, w, 18), false);
        lblHomeScore[idx(i)] = NewLabel(QStringLiteral("lblHomeScore_%1").arg(i), at(x, 40, w, 18), false);
        for (QLabel* q : {lblAwayScore[idx(i)], lblHomeScore[idx(i)]}) {
            q->setAlignment(Qt::AlignCenter);
            q->setStyleSheet(kScoreStyle);
        }
    }
    for (int r = 1; r <= 4; ++r) {
        // Four rows per capsule: capsule 3, row 4 is 4 * 2 + 4 = 12. The player id arrays use the
        // same index, which is how a clicked label leads to its player.
        const int i = 4 * (k - 1) + r;
        const int y = kWeekScheduleRowTop + (r - 1) * kRowH;
        lblAData[idx(i)] = NewLabel(QStringLiteral("lblAData_%1").arg(i), at(4, y, 100, kRowH), true);
        lblCData[idx(i)] = NewLabel(QStringLiteral("lblCData_%1").arg(i), at(104, y, 144, kRowH), true);
        lblHData[idx(i)] = NewLabel(QStringLiteral("lblHData_%1").arg(i), at(250, y, 116, kRowH), true);
        lblCData[idx(i)]->setAlignment(Qt::AlignCenter);
        lblHData[idx(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblTemp[uk] = NewLabel(QStringLiteral("lblTemp_%1").arg(k), at(6, 148, 40, 20), false);
    imgWeather[uk] = NewLabel(QStringLiteral("imgWeather_%1").arg(k), at(46, 144, 28, 28), false);
    imgWeather[uk]->setScaledContents(true);
    lblSimGame[uk] = NewLabel(QStringLiteral("lblSimGame_%1").arg(k), at(120, 148, 56, 20), false);
    lblSimGame[uk]->setText(QStringLiteral("Options:"));
    // Each button: its picture, its caption, and a hit area a little inside
    // the picture, so that the mouse can leave the hit area over the picture.
    imgGamelog[uk] = NewLabel(QStringLiteral("imgGamelog_%1").arg(k), at(176, 144, 92, 28), true);
    // Creation order sets the stacking: picture, then caption, then hit area on top. The Play
    // button below follows the same order.
    lblGameLog[uk] = NewLabel(QStringLiteral("lblGameLog_%1").arg(k), at(196, 144, 72, 28), false);
    lblActionLog[uk] = NewLabel(QStringLiteral("lblActionLog_%1").arg(k), at(180, 147, 84, 22), true);
    imgPlay[uk] = NewLabel(QStringLiteral("imgPlay_%1").arg(k), at(272, 144, 92, 28), true);
    lblPlay[uk] = NewLabel(QStringLiteral("lblPlay_%1").arg(k), at(292, 144, 72, 28), false);
    lblPlayAction[uk] = NewLabel(QStringLiteral("lblPlayAction_%1").arg(k), at(276, 147, 84, 22), true);
    for (QLabel* p : {imgGamelog[uk], imgPlay[uk]})
        p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The captions reach past the hit areas, 196 to 268 against 180 to 264 for the log button. If
    // they took mouse events they would hide part of the picture's rim, and the light would stay
    // on when the mouse leaves that way.
    for (QLabel* p : {lblGameLog[uk], lblPlay[uk]}) {
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->setStyleSheet(QStringLiteral("color: #f1bf45; font-weight: bold;"));
    }
    for (QLabel* p : {lblActionLog[uk], lblPlayAction[uk]})
        p->setCursor(Qt::PointingHandCursor);
}

// Creates, fills and shows the screen. Qt deletes the form when it closes, so the returned pointer
// must not be used after that.
frmWeekSchedule* frmWeekSchedule::Open(QWidget* pParent) {
    auto* pForm = new frmWeekSchedule(pParent);
    pForm->setAttribute(Qt::WA_DeleteOnClose);
    pForm->LoadOptions();
    pForm->m_model.OpenWithOptions();
    {
        // The model already holds this week and filter, so moving the lists to match must not
        // count as a choice by the user.
        FlagScope notReady(modGlobals::g_iReady, 0);
        pForm->cmbWeek->setCurrentIndex(pForm->m_model.iWeek - 1);
        pForm->cmbConference->setCurrentIndex(pForm->m_model.iFilter - 1);
    }
    // The pair is loaded together: the twin waits hidden, its page undrawn,
    // until a week past 15 is handed to it.
    modInterface::LoadScreen(kPostseasonLoadKey, pParent);
    // Set again after the twin has been loaded, so that this screen's id is the one in force
    // whatever that load left there.
    modGlobals::g_iScreen = kScreenId;
    pForm->show();
    // A regular week skips the hand-over and is drawn here. A later week is offered to the twin
    // first, and LoadWeek runs only when HandToPostseason returns false.
    if (pForm->m_model.iWeek <= clsWeekScheduleModel::kLastRegularWeek || !pForm->HandToPostseason(pForm->m_model.iWeek))
        pForm->LoadWeek();
    // Needed when the twin took the week: Render did not run on this form then, and it is Render
    // that otherwise sets the flag.
    modGlobals::g_iReady = 1;
    return pForm;
}

// Fills both lists. The filters keep the model's order, so a row number can go straight to
// ChooseFilter; sorting the list would break that. The week list runs to 21 because the postseason
// is also reached from here.
void frmWeekSchedule::LoadOptions() {
    m_model.LoadOptions();
    FlagScope notReady(modGlobals::g_iReady, 0);
    cmbWeek->clear();
    for (int w = 1; w <= 21; ++w)
        cmbWeek->addItem(QStringLiteral("Week %1").arg(w));
    cmbConference->clear();
    for (const auto& f : m_model.filters)
        cmbConference->addItem(Text(f.sName));
}

// Shows a week from 1 to 21 and ignores any other number. For week 18 the list goes to row 17,
// ChooseWeek reports a postseason week, and if the twin takes it nothing is drawn here. Otherwise
// the form shows itself, since it may have been hidden by an earlier hand-over.
void frmWeekSchedule::ShowWeek(int iWeek) {
    if (iWeek < 1 || iWeek > 21)
        return;
    {
        FlagScope notReady(modGlobals::g_iReady, 0);
        cmbWeek->setCurrentIndex(iWeek - 1);
    }
    const bool bPostseason = m_model.ChooseWeek(static_cast<std::int16_t>(iWeek));
    if (bPostseason && HandToPostseason(static_cast<std::int16_t>(iWeek)))
        return;
    // Without the twin, this screen lists the postseason week itself.
    if (bPostseason)
        m_model.LoadDisplayGames();
    modGlobals::g_iScreen = kScreenId;
    show();
    LoadWeek();
}

// Gives the week to the postseason screen and hides this one. Returns false with the old screen id
// restored and this form untouched when no twin can be loaded; the caller then has to draw the
// week itself.
bool frmWeekSchedule::HandToPostseason(std::int16_t iWeek) {
    const std::int16_t iOldScreen = modGlobals::g_iScreen;
    modGlobals::g_iScreen = kPostseasonScreenId;
    QWidget* pTwin = modInterface::LoadScreen(kPostseasonKey, parentWidget());
    if (!pTwin) {
        modGlobals::g_iScreen = iOldScreen;
        return false;
    }
    // Called by name because only a QWidget pointer is at hand. The name and the int argument must
    // match the twin's invokable ShowWeek; renaming it there would still compile and fail only at
    // run time.
    QMetaObject::invokeMethod(pTwin, "ShowWeek", Q_ARG(int, iWeek));
    // Set again after the load and the twin's ShowWeek have run, so that the id is right whatever
    // they left in it. The twin is shown before this form hides, so a screen stays up throughout.
    modGlobals::g_iScreen = kPostseasonScreenId;
    pTwin->show();
    hide();
    return true;
}

// Rebuilds the list of games before drawing. A change of filter or page calls Render alone.
void frmWeekSchedule::LoadWeek() {
    m_model.LoadDisplayGames();
    Render();
}

void frmWeekSchedule::SetCaption(const std::string& sCaption) {
    // The form's own title is set each time; the main window's caption changes only while it holds
    // this form.
    setWindowTitle(Text(sCaption));
    if (modMainWindow::Holds(this))
        modMainWindow::SetCaption(sCaption);
}

// Called from Render once m_bRendering is set, so changes raised by these setters are ignored. The
// limits go in before the value, so the value is set against the new range and not the one of the
// page shown before.
void frmWeekSchedule::SetScroll() {
    const auto& s = m_model.scroll;
    dtScrollBar->SetMin(s.iMin);
    dtScrollBar->SetMax(s.iMax);
    dtScrollBar->SetValue(s.iValue);
    dtScrollBar->SetEnabled(s.bEnabled);
}

// Redraws the whole page from the model. It leaves g_iReady at 1 even if it was 0 on entry, so a
// caller that needs the handlers quiet for longer must set the flag again afterwards.
void frmWeekSchedule::Render() {
    // A redraw that fails part way still gives back painting and the ready flag.
    struct Guard {
        frmWeekSchedule* p;
        ~Guard() {
            p->setUpdatesEnabled(true);
            modGlobals::g_iReady = 1;
            p->m_bRendering = false;
        }
    } guard{this};
    m_bRendering = true;
    modGlobals::g_iReady = 0;
    setUpdatesEnabled(false);
    try {
        SetScroll();
        SetCaption(m_model.Title(modGlobals::g_oConfig->iYear));
        // ClearCell does not touch these ids, so they are emptied here. Otherwise a click on a
        // blank cell would open the card of a player from the page shown before.
        alADataPlayer.fill(0);
        alHDataPlayer.fill(0);
        alCDataPlayer.fill(0);
        // Blank capsules rely on this too: ClearCell resets only the style of the two totals, not
        // the score texts.
        for (std::size_t i = 1; i < lblAwayScore.size(); ++i) {
            lblAwayScore[i]->clear();
            lblHomeScore[i]->clear();
        }
        const auto capsules = m_model.Capsules();
        for (int k = 1; k <= kCapsules; ++k) {
            const auto& c = capsules[static_cast<std::size_t>(k)];
            // Kept for the button clicks, which know only the capsule number.
            alGameId[static_cast<std::size_t>(k)] = c.lGameId;
            if (c.eKind == clsWeekScheduleModel::eCapsule::Blank)
                ClearCell(k);
            else
                DrawCapsule(k, c);
        }
    } catch (const std::exception&) {
        // What was drawn stays; the screen answers again.
    }
}

// Copies one game onto the labels of capsule k. The captions set here also steer the mouse code:
// eventFilter and mouseMoveEvent compare the right caption with "Play" to tell which actions the
// buttons have.
void frmWeekSchedule::DrawCapsule(int k, const clsWeekScheduleModel::Capsule& c) {
    const auto uk = static_cast<std::size_t>(k);
    // A school's second colour too close to its first is lightened or darkened to read.
    const auto TeamStyle = [](std::int32_t lBack, std::int32_t lFore) {
        const QColor back(StoredColour(lBack));
        return QStringLiteral("background-color: %1; color: %2; font-weight: bold;")
            .arg(back.name(), modScreenParts::ReadableOn(QColor(StoredColour(lFore)), back).name());
    };
    lblAway[uk]->setText(Text(c.sAway));
    lblAway[uk]->setStyleSheet(TeamStyle(c.lAwayBack, c.lAwayFore));
    lblHome[uk]->setText(Text(c.sHome));
    lblHome[uk]->setStyleSheet(TeamStyle(c.lHomeBack, c.lHomeFore));
    lblAwayLab[uk]->setText(Text(c.sAwayLab));
    lblHomeLab[uk]->setText(Text(c.sHomeLab));
    for (int p = 1; p <= 6; ++p) {
        const auto i = static_cast<std::size_t>(6 * (k - 1) + p);
        lblAwayScore[i]->setText(Text(c.asAwayScore[static_cast<std::size_t>(p)]));
        lblHomeScore[i]->setText(Text(c.asHomeScore[static_cast<std::size_t>(p)]));
    }
    // The total is the sixth cell, so capsule 2 has it at 12. Only these two cells change style
    // from game to game.
    const auto total = static_cast<std::size_t>(6 * k);
    const bool bResult = c.eKind == clsWeekScheduleModel::eCapsule::Result;
    lblAwayScore[total]->setStyleSheet(c.bAwayMarked ? kMarkedStyle : kScoreStyle);
    // A mark wins over the rest; an unmarked home total is grey for a result and white otherwise.
    lblHomeScore[total]->setStyleSheet(c.bHomeMarked ? kMarkedStyle : (bResult ? kScoreStyle : kSpreadStyle));
    for (int r = 1; r <= 4; ++r) {
        const auto i = static_cast<std::size_t>(4 * (k - 1) + r);
        const auto ur = static_cast<std::size_t>(r);
        modScreenParts::SetFittedText(lblAData[i], Text(c.asAData[ur]));
        modScreenParts::SetFittedText(lblHData[i], Text(c.asHData[ur]));
        modScreenParts::SetFittedText(lblCData[i], Text(c.asCData[ur]));
        alADataPlayer[i] = c.alAPlayer[ur];
        alHDataPlayer[i] = c.alHPlayer[ur];
        alCDataPlayer[i] = c.alCPlayer[ur];
        // The hand cursor follows the same test as the click, an id above 0, so it appears only
        // where a card can open.
        lblCData[i]->setCursor(c.alCPlayer[ur] > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    lblTemp[uk]->setText(Text(c.sTemp));
    lblTemp[uk]->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(RgbColour(c.lTempColour)));
    imgWeather[uk]->setPixmap(Picture(c.sWeatherPicture));
    lblGameLog[uk]->setText(Text(c.sLeftCaption));
    lblPlay[uk]->setText(Text(c.sRightCaption));
    for (QLabel* p : {imgGamelog[uk], lblGameLog[uk], lblActionLog[uk], imgPlay[uk], lblPlay[uk], lblPlayAction[uk]})
        p->show();
    // The right picture starts as the model says, the left one starts dark.
    SetPlayPicture(k, c.bPlayLit);
    SetLogPicture(k, false);
}

// Empties capsule k when the page has no game for it.
void frmWeekSchedule::ClearCell(int k) {
    const auto uk = static_cast<std::size_t>(k);
    for (QLabel* p : {lblAway[uk], lblAwayLab[uk], lblHome[uk], lblHomeLab[uk], lblTemp[uk]})
        p->clear();
    for (int r = 1; r <= 4; ++r) {
        const auto i = static_cast<std::size_t>(4 * (k - 1) + r);
        lblAData[i]->clear();
        lblHData[i]->clear();
        lblCData[i]->clear();
    }
    for (QLabel* p : {lblAway[uk], lblHome[uk]})
        p->setStyleSheet(QStringLiteral("background: transparent;"));
    lblAwayScore[static_cast<std::size_t>(6 * k)]->setStyleSheet(kScoreStyle);
    lblHomeScore[static_cast<std::size_t>(6 * k)]->setStyleSheet(kScoreStyle);
    // Hidden widgets get no mouse events, so the buttons of a blank cell cannot act on its game
    // id. DrawCapsule shows them again.
    for (QLabel* p : {imgGamelog[uk], lblGameLog[uk], lblActionLog[uk], imgPlay[uk], lblPlay[uk], lblPlayAction[uk]})
        p->hide();
    imgWeather[uk]->clear();
}

void frmWeekSchedule::SetPlayPicture(int k, bool bLit) { imgPlay[static_cast<std::size_t>(k)]->setPixmap(WeekScheduleTogglePicture(bLit)); }
void frmWeekSchedule::SetLogPicture(int k, bool bLit) { imgGamelog[static_cast<std::size_t>(k)]->setPixmap(WeekScheduleTogglePicture(bLit)); }

// Lights button 1 or 2 by laying a picture of the pair with that one lit; any other number removes
// the picture.
void frmWeekSchedule::ShowButtonsPicture(std::int16_t iButton) {
    if (iButton == 1)
        imgButtons->setPixmap(WeekPicture("simweeklit.jpg"));
    else if (iButton == 2)
        imgButtons->setPixmap(WeekPicture("simseasonlit.jpg"));
    else
        imgButtons->clear();
}

// ---------------------------------------------------------------- the simulation buttons

void frmWeekSchedule::EnableChoosers(bool bEnabled) {
    cmbWeek->setEnabled(bEnabled);
    cmbConference->setEnabled(bEnabled);
}

// Plays the league's current week with the list on its first filter. With iSeasonRun 0 the user's
// filter comes back afterwards; in a season run it stays on the first entry.
void frmWeekSchedule::SimWeek(std::int16_t iSeasonRun) {
    // Read before ChooseFilter(0) replaces it. It counts from 1, so filter 3 is put back as row 2.
    const std::int16_t iFilter = m_model.iFilter;
    {
        FlagScope notReady(modGlobals::g_iReady, 0);
        m_model.iWeek = modGlobals::g_oConfig->iWeek;
        cmbWeek->setCurrentIndex(m_model.iWeek - 1);
        cmbConference->setCurrentIndex(0);
    }
    m_model.ChooseFilter(0);
    Render();
    // Render has just lit the pictures the model wanted lit; they go dark while the week is
    // played.
    for (int k = 1; k <= kCapsules; ++k)
        SetPlayPicture(k, false);
    try {
        modSimEngine::SimWeek();
    } catch (const modSimEngine::GameAbandoned&) {
        // The shell is leaving; the week unwound and counts for nothing.
    }
    if (iSeasonRun == 0) {
        FlagScope notReady(modGlobals::g_iReady, 0);
        cmbConference->setCurrentIndex(iFilter - 1);
        m_model.ChooseFilter(iFilter - 1);
    }
    m_model.ScrollTo(1);
    Render();
}

// Runs button 1, one week, or button 2, the rest of the season. Refusals come first, before any
// flag or control changes, and an empty text from SimRefusal means the run may go ahead.
void frmWeekSchedule::SimButton(std::int16_t iButton) {
    // The buttons are idle while another week is shown (they do not light
    // either): the week list brings the league's week back.
    if (!m_model.CheckWeekSim() || modSimEngine::g_iSimSeason == 1 || m_iBusy == 1)
        return;
    const auto& config = *modGlobals::g_oConfig;
    const std::string sRefusal = modWeek::SimRefusal(static_cast<modWeek::eSimButton>(iButton), config.iMultiplayer,
                                                     modGlobals::g_iCommishLogin);
    if (!sRefusal.empty()) {
        platform::Host().ShowMessage(sRefusal);
        return;
    }
    FlagScope simming(modGlobals::g_iSimming, 1);
    // Stops a second click from starting another run inside this one. Both flags are declared
    // before the Enable object and so outlive it: the panels are refreshed while the screen still
    // counts as busy.
    FlagScope busy(m_iBusy, 1);
    // However the click ends, the choosers come back; unless the user said
    // No to the season run, the summary panel shows the new record, polls
    // and mail.
    struct Enable {
        frmWeekSchedule* p;
        bool bRefresh = true;
        ~Enable() {
            p->EnableChoosers(true);
            if (!bRefresh)
                return;
            // Redrawn under a guard of its own: an error leaving a destructor
            // would end the program.
            modNavigation::RunGuarded([] {
                // The week played may end the regular season: the panel's stage picture follows.
                if (g_fnRefreshShell)
                    g_fnRefreshShell();
                modTeamSummary::LoadTeamSummary();
                modTeamSummary::LoadNewEmails();
            });
        }
    } enable{this};
    // Leaving here still goes through Enable with bRefresh true, so the lists come back and the
    // panels are redrawn.
    if (!modWeek::CanSimRegularWeek())
        return;
    ShowButtonsPicture(0);
    EnableChoosers(false);
    if (iButton == 1) {
        SimWeek(0);
        return;
    }
    // The run plays its first week only after the user's yes.
    bool bYes = false;
    // The callback marks the yes, moves the week list to the league's week, plays it and refreshes
    // the summary. It holds bYes by reference, so it must not be kept beyond this call.
    modWeek::RunSeason(
        [this, &bYes] {
            bYes = true;
            {
                FlagScope notReady(modGlobals::g_iReady, 0);
                cmbWeek->setCurrentIndex(modGlobals::g_oConfig->iWeek - 1);
            }
            SimWeek(1);
            modTeamSummary::LoadTeamSummary();
        },
        {});
    // Reached only when RunSeason returns normally. If it throws, bRefresh stays true and the
    // panels are still redrawn for the weeks already played.
    enable.bRefresh = bYes;
}

// ---------------------------------------------------------------- game actions

void frmWeekSchedule::ShowPage(const clsWeekScheduleModel::GamePage& page, bool bHtml) {
    // A page window of its own for every click.
    frmHTML::ShowHTMLReport(window(), page.sPath, page.sCaption, 12220 / 15, bHtml);
}

// Handles hover and left clicks for the watched labels. Hover works in pairs: the inner hit area
// lights a button, and the picture's rim around it puts the light out.
bool frmWeekSchedule::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        if (const int k = WeekScheduleIndexOf(lblPlayAction, pWatched)) {
            // While the caption is "Play" the picture shows whether the game is marked to be
            // watched, so hover must leave it alone. With any other caption the light is only a
            // hover effect, and m_aiPlayLit remembers it for mouseMoveEvent.
            if (lblPlay[static_cast<std::size_t>(k)]->text() != QStringLiteral("Play")) {
                SetPlayPicture(k, true);
                m_aiPlayLit[static_cast<std::size_t>(k)] = 1;
            }
        } else if (const int k2 = WeekScheduleIndexOf(imgPlay, pWatched)) {
            if (lblPlay[static_cast<std::size_t>(k2)]->text() != QStringLiteral("Play")) {
                SetPlayPicture(k2, false);
                m_aiPlayLit[static_cast<std::size_t>(k2)] = 0;
            }
        } else if (const int k3 = WeekScheduleIndexOf(lblActionLog, pWatched)) {
            SetLogPicture(k3, true);
            m_aiLogLit[static_cast<std::size_t>(k3)] = 1;
        } else if (const int k4 = WeekScheduleIndexOf(imgGamelog, pWatched)) {
            SetLogPicture(k4, false);
            m_aiLogLit[static_cast<std::size_t>(k4)] = 0;
        } else if (const int b = WeekScheduleIndexOf(lblButton, pWatched)) {
            if (m_model.CheckWeekSim())
                ShowButtonsPicture(static_cast<std::int16_t>(b));
        } else if (pWatched == imgButtons) {
            ShowButtonsPicture(0);
        } else if (pWatched == lblCloseButton) {
            modNavigation::LightCloseButton();
        } else if (pWatched == imgBottomClose) {
            modNavigation::UnlightCloseButton();
        } else {
            return QWidget::eventFilter(pWatched, pEvent);
        }
        return true;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return QWidget::eventFilter(pWatched, pEvent);
    // Swallows clicks while the screen is being filled or drawn, when the stored ids may not match
    // the labels yet.
    if (modGlobals::g_iReady == 0)
        return true;
    // An id of 0 is a row without a player, as Render leaves it, and the click does nothing.
    const auto OpenCard = [](std::int32_t lPlayer) {
        if (lPlayer > 0)
            modPlayerCard::ShowPlayerCard(lPlayer);
    };
    // The actions open windows and run simulations that can throw; the guard keeps such an error
    // from passing up into Qt's event handling.
    modNavigation::RunGuarded([&] {
        if (const int k = WeekScheduleIndexOf(lblPlayAction, pWatched)) {
            const auto uk = static_cast<std::size_t>(k);
            // With "Play" the right button flips the watch mark and redraws the picture from the
            // new state; otherwise it opens the box score. The left button splits the same way: a
            // matchup preview before the game, the game log after it.
            if (lblPlay[uk]->text() == QStringLiteral("Play")) {
                clsWeekScheduleModel::ToggleWatch(alGameId[uk]);
                SetPlayPicture(k, clsWeekScheduleModel::IsWatched(alGameId[uk]));
            } else {
                modPlayerCard::ShowBoxScore(m_model.iWeek, alGameId[uk]);
            }
        } else if (const int k2 = WeekScheduleIndexOf(lblActionLog, pWatched)) {
            const auto uk = static_cast<std::size_t>(k2);
            if (lblPlay[uk]->text() == QStringLiteral("Play")) {
                SetLogPicture(k2, false);
                // PreviewTeams may give no pair of teams, and then no matchup opens.
                if (const auto teams = m_model.PreviewTeams(alGameId[uk]))
                    frmMatchup::LoadOutsideMatchup((*teams)[0], (*teams)[1], 21, parentWidget());
            } else {
                ShowPage(m_model.GameLog(alGameId[uk]), false);
            }
        } else if (const int i = WeekScheduleIndexOf(lblAData, pWatched)) {
            OpenCard(alADataPlayer[static_cast<std::size_t>(i)]);
        } else if (const int i2 = WeekScheduleIndexOf(lblHData, pWatched)) {
            OpenCard(alHDataPlayer[static_cast<std::size_t>(i2)]);
        } else if (const int i3 = WeekScheduleIndexOf(lblCData, pWatched)) {
            OpenCard(alCDataPlayer[static_cast<std::size_t>(i3)]);
        } else if (const int b = WeekScheduleIndexOf(lblButton, pWatched)) {
            modInterface::ResetHighlights();
            SimButton(static_cast<std::int16_t>(b));
        } else if (pWatched == lblCloseButton) {
            // The way out of every work-area screen is the main window's exit path.
            window()->close();
        }
    });
    return true;
}

// The keys move the list as a wheel turn does.
void frmWeekSchedule::ScrollListUp() { scrollmove(1); }
void frmWeekSchedule::ScrollListDown() { scrollmove(-1); }

// Moves the bar one step by the sign of lDelta, whatever its size: -120 and -1 both go one step
// down. It stops at either end without wrapping. The bar's Change handler does the scrolling and
// drawing, so nothing is drawn from here.
void frmWeekSchedule::scrollmove(std::int32_t lDelta) {
    if (isMaximized() || !dtScrollBar->Enabled())
        return;
    if (lDelta < 0) {
        if (dtScrollBar->Value() < dtScrollBar->Max())
            dtScrollBar->SetValue(dtScrollBar->Value() + 1);
    } else if (dtScrollBar->Min() < dtScrollBar->Value()) {
        dtScrollBar->SetValue(dtScrollBar->Value() - 1);
    }
}

// Puts out hover lights that a fast mouse left on by jumping from a hit area to the form without
// touching the picture's rim. The lit arrays keep pictures from being set again on each move, and
// "Play" buttons are skipped because their light is the watch mark.
void frmWeekSchedule::mouseMoveEvent(QMouseEvent* pEvent) {
    for (int k = 1; k <= kCapsules; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        if (lblPlay[uk]->text() != QStringLiteral("Play") && m_aiPlayLit[uk] == 1) {
            SetPlayPicture(k, false);
            m_aiPlayLit[uk] = 0;
        }
        if (m_aiLogLit[uk] == 1) {
            SetLogPicture(k, false);
            m_aiLogLit[uk] = 0;
        }
    }
    modNavigation::UnlightCloseButton();
    QWidget::mouseMoveEvent(pEvent);
}

void frmWeekSchedule::mousePressEvent(QMouseEvent* pEvent) {
    // A click on the form passes the keyboard to the bar, but only when there is something to
    // scroll.
    if (dtScrollBar->Enabled())
        dtScrollBar->setFocus();
    QWidget::mousePressEvent(pEvent);
}
