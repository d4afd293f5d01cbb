/*
 * Shows a postseason week as a page of game capsules, two to a row, with boxes for week and
 * conference, a scroll bar and three buttons. The model holds the week, the filter and the first
 * game on the page; the user's choices change it and Render copies it to the labels. ShowWeek and
 * ShowWhole run change and drawing together inside FillWhole, and on a throw set the controls from
 * the model again. Load prepares the form hidden, Open draws it, raises g_iReady and shows it;
 * while that flag is 0 the boxes, the scroll bar and clicks are ignored. Clicks and hover effects
 * on labels come in through eventFilter.
 */
#include "ui/frmWeekPostseason.h"

#include "common/modNavigation.h"
#include "common/modTeamSummary.h"
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "platform/Paths.h"
#include "reports/modPlayerCard.h"
#include "ui/QtHost.h"
#include "ui/ctlDropList.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmHTML.h"
#include "ui/frmMatchup.h"
#include "ui/frmPlayoffGrid.h"
#include "ui/modInterface.h"
#include "ui/modMainWindowScreens.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <array>

namespace {

// The screen's place in the work area (9450 by 11730 twips at 3495, 540), in pixels.
constexpr int kWeekPostseasonLeft = 233, kWeekPostseasonTop = 36, kWeekPostseasonWidth = 782, kWeekPostseasonHeight = 630;
constexpr int kCapsuleWidth = 372, kCapsuleHeight = 262;
// The capsules two by two from the left edge, four pixels apart, so that the
// right-hand ones end with their rims three pixels clear of the scroll bar.
constexpr int kPostseasonCapsuleLeft = 8, kPostseasonCapsuleGap = 4, kPostseasonCapsuleTop = 40, kPostseasonRowGap = 8;
constexpr int kPostseasonScrollBarWidth = 16, kPostseasonScrollBarLeft = kWeekPostseasonWidth - 22;
// With the present numbers 8 + 2 * 372 + 4 = 756, against a scroll bar that starts at 782 - 22 =
// 760.
static_assert(kPostseasonCapsuleLeft + 2 * kCapsuleWidth + kPostseasonCapsuleGap < kPostseasonScrollBarLeft,
              "the right-hand capsules' rims stand clear of the scroll bar");
// The keys that page: the quote key up, the slash key down.

QString WeekPostseasonText(const std::string& s) { return QString::fromStdString(s); }

// A path with a leading slash or backslash is a game path and goes through AssetPath; any other is
// used as it stands. An empty path gives a null pixmap, which blanks the label it is set on.
QPixmap WeekPostseasonPicture(const std::string& sGamePath) {
    if (sGamePath.empty())
        return {};
    const std::string sPath = sGamePath.front() == '/' || sGamePath.front() == '\\'
                                  ? platform::AssetPath(sGamePath).string()
                                  : sGamePath;
    return QPixmap(WeekPostseasonText(sPath));
}

// Keeps the low 24 bits and pads to six hex digits, so 255 becomes "#0000ff". The padding matters:
// a shorter string would be no valid colour, or would be read as the three-digit form.
QString WeekPostseasonColour(std::int32_t lRgb) { return QStringLiteral("#%1").arg(lRgb & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

constexpr const char* kToggle = "/graphics/screens/misc/toggle-button.gif";
constexpr const char* kToggleLit = "/graphics/screens/misc/toggle-button-lit.gif";

// The capsules' ground in the background picture, under the transparent labels.
const QColor kCapsuleGround(0x14, 0x29, 0x4e);

// Sets a label's text, colours and opacity in one stylesheet; a team colour
// too close to what lies under it is lightened or darkened to read. A text in
// a school's colours is bold, as on the regular week's capsules: the thin
// strokes of the capsules' small letters, smoothed over two pixels, never
// come to the colour they are given and read fainter than it.
void Style(QLabel* p, const std::string& sText, bool bOpaque, std::int32_t lBack, std::int32_t lFore,
           bool bSchoolColour = false) {
    p->setText(WeekPostseasonText(sText));
    // For a transparent label lBack is ignored and the text is judged against the capsule ground,
    // which is what shows behind it.
    const QColor back = bOpaque ? QColor(WeekPostseasonColour(lBack)) : kCapsuleGround;
    const QString sFore = modScreenParts::ReadableOn(QColor(WeekPostseasonColour(lFore)), back).name();
    const QString sWeight = bSchoolColour ? QStringLiteral(" font-weight: bold;") : QString();
    p->setStyleSheet(bOpaque
                         ? QStringLiteral("background: %1; color: %2;%3").arg(WeekPostseasonColour(lBack), sFore, sWeight)
                         : QStringLiteral("background: transparent; color: %1;%2").arg(sFore, sWeight));
}

} // namespace

frmWeekPostseason::frmWeekPostseason(QWidget* pParent) : frmListScreen(kScreenId, pParent) {
    // Stays 0 through building and loading; Open raises it once the first page has been drawn.
    modGlobals::g_iReady = 0;
    setObjectName(QStringLiteral("frmWeekPostseason"));
    setGeometry(kWeekPostseasonLeft, kWeekPostseasonTop, kWeekPostseasonWidth, kWeekPostseasonHeight);
    setFixedSize(kWeekPostseasonWidth, kWeekPostseasonHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"));
    imgBackground = NewLabel(QStringLiteral("imgBackground"), rect());
    imgBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTitle = NewLabel(QStringLiteral("lblTitle"), QRect(12, 6, 400, 22));
    lblTitle->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: bold;"));

    cmbWeek = new ctlDropList(this);
    cmbWeek->setObjectName(QStringLiteral("cmbWeek"));
    cmbWeek->setGeometry(430, 6, 100, 22);
    cmbConference = new ctlDropList(this);
    cmbConference->setObjectName(QStringLiteral("cmbConference"));
    cmbConference->setGeometry(540, 6, 200, 22);
    connect(cmbWeek, qOverload<int>(&QComboBox::activated), this, [this](int iRow) {
        if (modGlobals::g_iReady == 0)
            return;
        // The box lists the weeks from 1, so row 0 is week 1.
        ShowWeek(iRow + 1);
    });
    connect(cmbConference, qOverload<int>(&QComboBox::activated), this, [this](int iRow) {
        if (modGlobals::g_iReady == 0)
            return;
        // ChooseFilter is given the row counted from 0, while frame.iFilter counts from 1;
        // ShowControls and Load subtract one to find the row again.
        ShowWhole([&] { m_model.ChooseFilter(iRow); });
    });

    for (int i = 1; i <= kCapsules; ++i)
        BuildCapsule(i);

    dtScrollBar = new dtVisualScrollBar(this);
    dtScrollBar->setObjectName(QStringLiteral("dtScrollBar"));
    dtScrollBar->ReadProperties(dtVisualScrollBar::ListScrollerSettings());
    dtScrollBar->setGeometry(kPostseasonScrollBarLeft, kPostseasonCapsuleTop, kPostseasonScrollBarWidth,
                             2 * kCapsuleHeight);
    // This is where a new bar value reaches the model: scrollmove changes the bar alone. While
    // ShowControls sets the bar from the model the flag is 0, so the value is not sent back.
    connect(dtScrollBar, &dtVisualScrollBar::Change, this, [this] {
        if (modGlobals::g_iReady == 0)
            return;
        ShowWhole([this] { m_model.ScrollTo(dtScrollBar->Value()); });
    });

    lblSimGame = NewLabel(QStringLiteral("lblSimGame"), QRect(12, kWeekPostseasonHeight - 40, 60, 24));
    lblSimGame->setText(QStringLiteral("Options:"));
    // One picture spans all three buttons, and hovering swaps it whole. The button labels are made
    // after it, so they lie on top and receive the mouse.
    imgButtons = NewLabel(QStringLiteral("imgButtons"), QRect(80, kWeekPostseasonHeight - 44, 420, 34));
    imgButtons->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The empty first entry lets the buttons be numbered from 1, as in lblButton and PressButton.
    const char* const kButtons[4] = {"", "Sim week", "Sim postseason", "Playoff bracket"};
    for (std::int16_t k = 1; k <= 3; ++k) {
        auto* p = NewLabel(QStringLiteral("lblButton%1").arg(k), QRect(80 + (k - 1) * 140, kWeekPostseasonHeight - 44, 132, 34));
        // The background carries the buttons' words; the label only names its button.
        p->setAccessibleName(QString::fromUtf8(kButtons[k]));
        p->installEventFilter(this);
        lblButton[static_cast<std::size_t>(k)] = p;
    }
    imgBottomClose = NewLabel(QStringLiteral("imgBottomClose"), QRect(kWeekPostseasonWidth - 130, kWeekPostseasonHeight - 40, 120, 30));
    lblCloseButton = NewLabel(QStringLiteral("lblCloseButton"), imgBottomClose->geometry());
    lblCloseButton->installEventFilter(this);
    // The lambda keeps a bare pointer to this form, so the hook must not be called once the form
    // is gone; the destructor empties it.
    QtHost::g_fnWeekGamePlayed = [this](std::int32_t lListPos) { OnWeekGamePlayed(lListPos); };
}

frmWeekPostseason::~frmWeekPostseason() {
    QtHost::g_fnWeekGamePlayed = nullptr;
}

// Without a parent the label goes on the form itself; the capsules pass their box, so their
// coordinates count from the box's corner. Plain text keeps characters such as < or & in a name
// from being read as markup.
QLabel* frmWeekPostseason::NewLabel(const QString& sName, const QRect& place, QWidget* pParent) {
    auto* p = new QLabel(pParent ? pParent : this);
    p->setTextFormat(Qt::PlainText);
    p->setObjectName(sName);
    p->setGeometry(place);
    return p;
}

// Builds capsule i, counted from 1, as a box with its labels. Labels that occur once are stored at
// slot i; scores and data lines share flat arrays, six and four slots to a capsule, and
// RenderCapsule must use the same sums.
void frmWeekPostseason::BuildCapsule(int i) {
    const auto u = static_cast<std::size_t>(i);
    auto* pBox = new QWidget(this);
    pBox->setObjectName(QStringLiteral("capsule%1").arg(i));
    // Odd capsules stand left and even ones right. Capsule 4 gets column 1 and row 1: left 8 + 376
    // = 384, top 40 + 270 = 310.
    pBox->setGeometry(kPostseasonCapsuleLeft + ((i - 1) % 2) * (kCapsuleWidth + kPostseasonCapsuleGap),
                      kPostseasonCapsuleTop + ((i - 1) / 2) * (kCapsuleHeight + kPostseasonRowGap), kCapsuleWidth,
                      kCapsuleHeight);
    auto Label = [&](const char* sName, const QRect& r) {
        return NewLabel(QStringLiteral("%1%2").arg(QLatin1String(sName)).arg(i), r, pBox);
    };
    lblBowlName[u] = Label("lblBowlName", QRect(48, 2, 320, 18));
    imgBowl[u] = Label("imgBowl", QRect(2, 2, 40, 40));
    imgBowl[u]->setScaledContents(true);
    imgAway[u] = Label("imgAway", QRect(4, 46, 40, 32));
    imgHome[u] = Label("imgHome", QRect(4, 80, 40, 32));
    lblHeaderAway[u] = Label("lblHeaderAway", QRect(48, 22, 60, 18));
    lblHeaderHome[u] = Label("lblHeaderHome", QRect(110, 22, 60, 18));
    lblAway[u] = Label("lblAway", QRect(48, 46, 190, 20));
    lblHome[u] = Label("lblHome", QRect(48, 80, 190, 20));
    for (int p = 1; p <= 6; ++p) {
        // Six slots to a capsule: score 3 of capsule 2 is 12 - 6 + 3 = 9. The sixth slot, 6 * i,
        // is the total.
        const auto k = static_cast<std::size_t>(6 * i - 6 + p);
        // The text behind qPrintable is a temporary that lasts to the end of the whole statement,
        // long enough for Label to copy it into the object name.
        lblAwayScore[k] = Label(qPrintable(QStringLiteral("lblAwayScore%1_").arg(p)), QRect(240 + (p - 1) * 21, 46, 20, 20));
        lblHomeScore[k] = Label(qPrintable(QStringLiteral("lblHomeScore%1_").arg(p)), QRect(240 + (p - 1) * 21, 80, 20, 20));
    }
    // The winner's total stands in a box of its own: its figures in the middle
    // of it, as on the regular week's capsules, not against its left edge.
    for (QLabel* p : {lblAwayScore[static_cast<std::size_t>(6 * i)], lblHomeScore[static_cast<std::size_t>(6 * i)]})
        p->setAlignment(Qt::AlignCenter);
    lblAwayLab[u] = Label("lblAwayLab", QRect(4, 116, 120, 16));
    lblHomeLab[u] = Label("lblHomeLab", QRect(248, 116, 120, 16));
    for (int r = 1; r <= 4; ++r) {
        const auto k = static_cast<std::size_t>(4 * i - 4 + r);
        const int iTop = 134 + (r - 1) * 18;
        lblAData[k] = Label(qPrintable(QStringLiteral("lblAData%1_").arg(r)), QRect(4, iTop, 120, 16));
        lblCData[k] = Label(qPrintable(QStringLiteral("lblCData%1_").arg(r)), QRect(126, iTop, 120, 16));
        lblHData[k] = Label(qPrintable(QStringLiteral("lblHData%1_").arg(r)), QRect(248, iTop, 120, 16));
        for (QLabel* p : {lblAData[k], lblCData[k], lblHData[k]})
            p->installEventFilter(this);
    }
    imgWeather[u] = Label("imgWeather", QRect(4, 214, 40, 40));
    lblTemp[u] = Label("lblTemp", QRect(48, 226, 50, 18));
    // Each button is three labels on one rectangle: picture, words and an empty one for the mouse.
    // Later children lie on top, so lblPlayAction and lblActionLog must be made last; they alone
    // carry the event filter.
    imgPlay[u] = Label("imgPlay", QRect(160, 222, 96, 28));
    lblPlay[u] = Label("lblPlay", QRect(160, 222, 96, 28));
    imgGamelog[u] = Label("imgGamelog", QRect(264, 222, 96, 28));
    lblGameLog[u] = Label("lblGameLog", QRect(264, 222, 96, 28));
    lblPlayAction[u] = Label("lblPlayAction", QRect(160, 222, 96, 28));
    lblActionLog[u] = Label("lblActionLog", QRect(264, 222, 96, 28));
    for (QLabel* p : {lblPlay[u], lblGameLog[u]})
        p->setAlignment(Qt::AlignCenter);
    for (QLabel* p : {lblPlayAction[u], lblActionLog[u]})
        p->installEventFilter(this);
}

// Builds the form and fills its boxes without drawing a page. The model must be open before
// LoadOptions, which reads its filters, and the boxes need their entries before a row can be
// selected.
frmWeekPostseason* frmWeekPostseason::Load(QWidget* pParent) {
    auto* p = new frmWeekPostseason(pParent);
    p->hide();
    modGlobals::g_iScreen = kScreenId;
    p->imgBackground->setPixmap(WeekPostseasonPicture(clsWeekPostseasonModel::Background()));
    p->m_model.Open();
    p->LoadOptions();
    p->cmbWeek->setCurrentIndex(p->m_model.Week() - 1);
    p->cmbConference->setCurrentIndex(p->m_model.frame.iFilter - 1);
    return p;
}

frmWeekPostseason* frmWeekPostseason::Open(QWidget* pParent) {
    auto* p = Load(pParent);
    // Render puts g_iReady back to the value it found, so the flag has to be raised after it.
    p->Render();
    modGlobals::g_iReady = 1;
    p->show();
    return p;
}

// Switches to a week from 1 to kLastWeek and ignores any other number. The model's answer decides
// who shows it: this screen draws a postseason week itself, and a regular week is passed to the
// other screen.
void frmWeekPostseason::ShowWeek(int iWeek) {
    if (iWeek < 1 || iWeek > clsWeekPostseasonModel::kLastWeek)
        return;
    const auto w = static_cast<std::int16_t>(iWeek);
    bool bHere = false;
    // The week is shown whole or the screen keeps the one it showed.
    try {
        modNavigation::FillWhole(
            [&] {
                modGlobals::g_iReady = 0;
                cmbWeek->setCurrentIndex(iWeek - 1);
                bHere = m_model.ChooseWeek(w);
                modGlobals::g_iReady = 1;
                // Leaves without drawing when the week belongs to the regular screen; the change
                // of screens follows outside FillWhole.
                if (!bHere)
                    return;
                modGlobals::g_iScreen = kScreenId;
                Render();
            },
            m_model, modGlobals::g_iReady, modGlobals::g_iScreen);
    } catch (...) {
        // The box may already stand on the week that failed, so the controls are set again from
        // the model before the error goes on to the caller.
        ShowControls();
        throw;
    }
    if (!bHere) {
        modGlobals::g_iScreen = clsWeekPostseasonModel::kRegularScreenId;
        // The hook is optional; when it is unset this form still hides.
        if (g_fnShowRegularWeek)
            g_fnShowRegularWeek(w);
        // Hiding keeps the form alive, where closing would delete it under WA_DeleteOnClose. The
        // show() at the end of ShowWeek can then bring the same form back.
        hide();
        return;
    }
    imgBackground->setPixmap(WeekPostseasonPicture(clsWeekPostseasonModel::Background()));
    show();
}

// Runs a change of filter or scroll position and the drawing after it as one step inside
// FillWhole, so a throw from either takes the same way out. The controls are then set from the
// model and the error is passed on.
template <class Fn>
void frmWeekPostseason::ShowWhole(Fn&& fnChoose) {
    try {
        modNavigation::FillWhole(
            [&] {
                fnChoose();
                Render();
            },
            m_model);
    } catch (...) {
        ShowControls();
        throw;
    }
}

// Fills both boxes in the order their handlers rely on: weeks upward from 1, and filters as the
// model lists them. The ready flag returns to the caller's value, which is still 0 while the form
// loads.
void frmWeekPostseason::LoadOptions() {
    const std::int16_t iReady = modGlobals::g_iReady;
    modGlobals::g_iReady = 0;
    cmbWeek->clear();
    for (int w = 1; w <= clsWeekPostseasonModel::kLastWeek; ++w)
        cmbWeek->addItem(QStringLiteral("Week %1").arg(w));
    cmbConference->clear();
    for (const auto& f : m_model.frame.filters)
        cmbConference->addItem(WeekPostseasonText(f.sName));
    modGlobals::g_iReady = iReady;
}

void frmWeekPostseason::LoadWeek() {
    m_model.LoadDisplayGames();
    Render();
}

void frmWeekPostseason::SyncScrollBar() {
    const auto& s = m_model.scroll;
    // The limits go in before the value, so that the value meets its own range and not that of the
    // list shown before.
    dtScrollBar->SetMin(s.iMin);
    dtScrollBar->SetMax(s.iMax);
    dtScrollBar->SetValue(s.iValue);
    dtScrollBar->SetEnabled(s.bEnabled);
}

// Brings the boxes and the scroll bar in line with the model without setting off their handlers.
// The old flag is put back instead of a plain 1, because Render also comes here before the screen
// is ready.
void frmWeekPostseason::ShowControls() {
    const std::int16_t iReady = modGlobals::g_iReady;
    modGlobals::g_iReady = 0;
    cmbWeek->setCurrentIndex(m_model.Week() - 1);
    cmbConference->setCurrentIndex(m_model.frame.iFilter - 1);
    SyncScrollBar();
    modGlobals::g_iReady = iReady;
}

void frmWeekPostseason::Render() {
    // The page is read whole (the schools' colours, the seeds) before anything
    // on the screen moves: a reading refused leaves the screen as it stood,
    // its capsules with the games they show.
    std::array<clsWeekPostseasonModel::Capsule, kCapsules + 1> capsules;
    // Places on the page count from 1 and iFirst is the game in the first of them: with iFirst at
    // 3, capsule 2 shows game 3 + 2 - 1 = 4.
    for (int i = 1; i <= kCapsules; ++i)
        capsules[static_cast<std::size_t>(i)] = m_model.CapsuleAt(m_model.iFirst + i - 1);
    ShowControls();
    // Painting and the ready flag come back on every way out.
    struct Drawing {
        frmWeekPostseason* p;
        // Read when drawing is created, which is before the line below sets the flag to 0, so the
        // destructor restores the caller's value.
        std::int16_t iReady = modGlobals::g_iReady;
        ~Drawing() {
            p->setUpdatesEnabled(true);
            modGlobals::g_iReady = iReady;
        }
    } drawing{this};
    modGlobals::g_iReady = 0;
    // Holds back painting while the many labels change, so the page appears in one go when drawing
    // ends.
    setUpdatesEnabled(false);
    const std::string sTitle = m_model.Title(modGlobals::g_oConfig->iYear);
    lblTitle->setText(WeekPostseasonText(sTitle));
    setWindowTitle(WeekPostseasonText(sTitle));
    // The shell's caption names the week in front; the regular-season twin
    // behind this screen last set it to its own week.
    if (modGlobals::g_iScreen == kScreenId && modMainWindow::Holds(this))
        modMainWindow::SetCaption(sTitle);
    for (int i = 1; i <= kCapsules; ++i)
        RenderCapsule(i, capsules[static_cast<std::size_t>(i)]);
}

// Writes one capsule's data to its labels. An empty capsule is written too, so that nothing of an
// earlier game stays behind; its logo and buttons are hidden and its team lines lose their
// coloured ground.
void frmWeekPostseason::RenderCapsule(int i, const clsWeekPostseasonModel::Capsule& c) {
    const auto u = static_cast<std::size_t>(i);
    lblBowlName[u]->setText(WeekPostseasonText(c.title.sTitle));
    imgBowl[u]->setPixmap(WeekPostseasonPicture(c.title.sLogo));
    imgBowl[u]->setVisible(!c.bEmpty);
    // Pairs each side with its own labels so one loop serves both. The order counts, as the loop
    // goes by position: team line, label, header, helmet.
    const std::pair<const clsWeekPostseasonModel::Side*, std::array<QLabel*, 4>> sides[] = {
        {&c.away, {lblAway[u], lblAwayLab[u], lblHeaderAway[u], imgAway[u]}},
        {&c.home, {lblHome[u], lblHomeLab[u], lblHeaderHome[u], imgHome[u]}}};
    for (const auto& [pSide, labels] : sides) {
        Style(labels[0], pSide->sLine, !c.bEmpty, pSide->lBack, pSide->lFore, true);
        labels[1]->setText(WeekPostseasonText(pSide->sLabel));
        Style(labels[2], pSide->sHeader, false, 0, pSide->lHeaderFore, true);
        labels[3]->setPixmap(WeekPostseasonPicture(pSide->sHelmet));
    }
    for (int p = 1; p <= 6; ++p) {
        const auto k = static_cast<std::size_t>(6 * i - 6 + p);
        lblAwayScore[k]->setText(WeekPostseasonText(c.away.asScore[static_cast<std::size_t>(p)]));
        lblHomeScore[k]->setText(WeekPostseasonText(c.home.asScore[static_cast<std::size_t>(p)]));
    }
    const auto kTotal = static_cast<std::size_t>(6 * i);
    // With a result one side is marked: its total is dark on a white box, while the other's is
    // white with no box. bHomeMarked alone decides, so when it is false the away side gets the
    // box. With no result both totals are plain white.
    if (c.bResult) {
        Style(lblHomeScore[kTotal], c.home.asScore[6], c.bHomeMarked, 0xFFFFFF, c.bHomeMarked ? 0 : 0xFFFFFF);
        Style(lblAwayScore[kTotal], c.away.asScore[6], !c.bHomeMarked, 0xFFFFFF, c.bHomeMarked ? 0xFFFFFF : 0);
    } else {
        Style(lblHomeScore[kTotal], c.home.asScore[6], false, 0, 0xFFFFFF);
        Style(lblAwayScore[kTotal], c.away.asScore[6], false, 0, 0xFFFFFF);
    }
    for (int r = 1; r <= 4; ++r) {
        const auto k = static_cast<std::size_t>(4 * i - 4 + r);
        const auto ur = static_cast<std::size_t>(r);
        modScreenParts::SetFittedText(lblAData[k], WeekPostseasonText(c.away.asData[ur]));
        modScreenParts::SetFittedText(lblCData[k], WeekPostseasonText(c.asCenter[ur]));
        modScreenParts::SetFittedText(lblHData[k], WeekPostseasonText(c.home.asData[ur]));
    }
    lblTemp[u]->setText(WeekPostseasonText(c.sTemp));
    lblTemp[u]->setStyleSheet(QStringLiteral("color: %1;").arg(WeekPostseasonColour(c.lTempColour)));
    imgWeather[u]->setPixmap(WeekPostseasonPicture(c.sWeatherPicture));
    lblPlay[u]->setText(WeekPostseasonText(c.sPlay));
    lblGameLog[u]->setText(WeekPostseasonText(c.sLog));
    // Render sets both toggles afresh, so a picture lit by the mouse goes back to its resting
    // state. Only the play toggle can rest lit, when bPlayLit says so.
    imgPlay[u]->setPixmap(WeekPostseasonPicture(c.bPlayLit ? kToggleLit : kToggle));
    imgGamelog[u]->setPixmap(WeekPostseasonPicture(kToggle));
    for (QLabel* p : {imgPlay[u], lblPlay[u], imgGamelog[u], lblGameLog[u], lblPlayAction[u], lblActionLog[u]})
        p->setVisible(!c.bEmpty);
}

// The keys move the list as a wheel turn does.
void frmWeekPostseason::ScrollListUp() { scrollmove(1); }
void frmWeekPostseason::ScrollListDown() { scrollmove(-1); }

// Moves the bar one step by the sign of lDelta alone, so -1 and -120 do the same. A negative value
// goes down the list, zero or more goes up, and at either end nothing happens.
void frmWeekPostseason::scrollmove(std::int32_t lDelta) {
    if (isMaximized() || !dtScrollBar->Enabled())
        return;
    if (lDelta < 0 && dtScrollBar->Value() < dtScrollBar->Max())
        dtScrollBar->SetValue(dtScrollBar->Value() + 1);
    else if (lDelta >= 0 && dtScrollBar->Value() > dtScrollBar->Min())
        dtScrollBar->SetValue(dtScrollBar->Value() - 1);
}

// Runs button 1 to 3 through the model and then brings the page and the shell's panels up to date.
// The model calls fnAfterWeek during the run, so Render may be called several times before
// PressButton returns.
void frmWeekPostseason::PressButton(std::int16_t iButton) {
    using eButton = clsWeekPostseasonModel::eButton;
    const bool bLoop = iButton == 2;
    if (bLoop) {
        // Both boxes are disabled for the run of weeks, so the user cannot pick another week or
        // filter with them in the meantime.
        cmbWeek->setEnabled(false);
        cmbConference->setEnabled(false);
    }
    // A run of weeks shows each week's results and the summary panel's record
    // as the week ends.
    std::function<void()> fnAfterWeek = [this] { Render(); };
    if (bLoop)
        fnAfterWeek = [this] {
            Render();
            modTeamSummary::LoadTeamSummary();
        };
    // The button's number is cast straight to eButton, so the numbering of the labels and of the
    // enum must stay in step.
    const auto r = m_model.PressButton(static_cast<eButton>(iButton), fnAfterWeek);
    cmbWeek->setEnabled(true);
    cmbConference->setEnabled(true);
    // An ignored press changes nothing, so the redraw is skipped; the boxes have already been
    // enabled again by this point.
    if (r.bIgnored)
        return;
    imgButtons->clear();
    if (r.bOpenBracket && parentWidget())
        frmPlayoffGrid::Open(parentWidget());
    Render();
    modTeamSummary::LoadTeamSummary();
    modTeamSummary::LoadNewEmails();
    if (r.bRefresh && g_fnRefreshShell)
        g_fnRefreshShell();
}

// The word on the button decides what a click does. "Play" marks a game still to come, whose watch
// mark is toggled and drawn again; any other word opens the box score. A change to that word in
// the model must be made here, in ClickLog and in eventFilter too.
void frmWeekPostseason::ClickPlay(int i) {
    const auto lGame = m_model.CapsuleGames()[static_cast<std::size_t>(i)];
    // Game id 0 means there is no game in this capsule.
    if (lGame == 0)
        return;
    if (lblPlay[static_cast<std::size_t>(i)]->text() == QStringLiteral("Play")) {
        clsWeekScheduleModel::ToggleWatch(lGame);
        Render();
    } else {
        modNavigation::RunGuarded([&] { modPlayerCard::ShowBoxScore(m_model.Week(), lGame); });
    }
}

void frmWeekPostseason::ClickLog(int i) {
    const auto lGame = m_model.CapsuleGames()[static_cast<std::size_t>(i)];
    if (lGame == 0)
        return;
    // A game to come opens its matchup preview.
    if (lblPlay[static_cast<std::size_t>(i)]->text() == QStringLiteral("Play")) {
        const auto pGame = modGlobals::g_oWeekSchedule[m_model.Week()].ItemById(lGame);
        if (pGame)
            frmMatchup::LoadOutsideMatchup(pGame->AwayId, pGame->HomeId, 38, parentWidget());
        // Returns even when the schedule does not have the game, so a game to come never reaches
        // GameLog.
        return;
    }
    // GameLog may give nothing, and then the click has no effect.
    if (const auto doc = m_model.GameLog(lGame))
        ShowDocument(*doc);
}

void frmWeekPostseason::ShowDocument(const clsWeekPostseasonModel::Document& doc) {
    // Only the exact extension ".txt" makes the last argument false; ".html", ".TXT" or no
    // extension at all make it true. When no window comes back, m_pDocument keeps its former
    // value.
    if (QWidget* pWindow = frmHTML::ShowHTMLReport(window(), doc.path.string(), doc.sCaption, 815,
                                                   doc.path.extension() != ".txt"))
        m_pDocument = pWindow;
}

void frmWeekPostseason::OnWeekGamePlayed(std::int32_t lListPos) {
    // The hook stays set while this form is hidden, so it can be called with the model on an
    // earlier week; such calls are dropped.
    if (m_model.Week() < clsWeekPostseasonModel::kFirstWeek)
        return;
    m_model.FollowGame(lListPos);
    Render();
}

// Handles the mouse for all labels that carry the filter. Enter and Leave only change pictures and
// are passed on; a release on a button, toggle or data line starts its action and is used up here.
bool frmWeekPostseason::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::Enter || pEvent->type() == QEvent::Leave) {
        const bool bEnter = pEvent->type() == QEvent::Enter;
        if (pWatched == lblCloseButton) {
            if (bEnter)
                modNavigation::LightCloseButton();
            else
                modNavigation::UnlightCloseButton();
        }
        for (std::int16_t k = 1; k <= 3; ++k)
            if (pWatched == lblButton[static_cast<std::size_t>(k)]) {
                // Leaving uses the same path as a button with no lit picture: an empty name clears
                // the shared picture.
                const std::string sLit = bEnter ? m_model.ButtonPicture(k) : std::string();
                if (sLit.empty())
                    imgButtons->clear();
                else
                    imgButtons->setPixmap(WeekPostseasonPicture(sLit));
            }
        for (std::size_t u = 1; u <= kCapsules; ++u) {
            // The play toggle of a game to come shows the watch list, never the mouse.
            if (pWatched == lblPlayAction[u] && lblPlay[u]->text() != QStringLiteral("Play"))
                imgPlay[u]->setPixmap(WeekPostseasonPicture(bEnter ? kToggleLit : kToggle));
            if (pWatched == lblActionLog[u])
                imgGamelog[u]->setPixmap(WeekPostseasonPicture(bEnter ? kToggleLit : kToggle));
        }
        return QWidget::eventFilter(pWatched, pEvent);
    }
    // Clicks are dropped while g_iReady is 0, though the hover effects above do not check it.
    if (pEvent->type() != QEvent::MouseButtonRelease || modGlobals::g_iReady == 0)
        return QWidget::eventFilter(pWatched, pEvent);
    for (std::int16_t k = 1; k <= 3; ++k)
        if (pWatched == lblButton[static_cast<std::size_t>(k)]) {
            modInterface::ResetHighlights();
            PressButton(k);
            return true;
        }
    for (int i = 1; i <= kCapsules; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (pWatched == lblPlayAction[u]) {
            ClickPlay(i);
            return true;
        }
        if (pWatched == lblActionLog[u]) {
            ClickLog(i);
            return true;
        }
    }
    // Player links: the player card of the id behind the label, if any.
    for (std::size_t k = 1; k <= 4 * kCapsules; ++k) {
        // Turns the slot back into capsule and line, the reverse of BuildCapsule's sum: k = 7
        // gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3.
        const auto iCapsule = static_cast<int>((k - 1) / 4 + 1);
        const auto r = (k - 1) % 4 + 1;
        if (pWatched != lblAData[k] && pWatched != lblHData[k] && pWatched != lblCData[k])
            continue;
        // The labels hold only text, so the player ids are read from the model again for the game
        // now in that place.
        const auto cap = m_model.CapsuleAt(m_model.iFirst + iCapsule - 1);
        const std::int32_t lPlayer = pWatched == lblAData[k]   ? cap.away.alPlayer[r]
                                     : pWatched == lblHData[k] ? cap.home.alPlayer[r]
                                                               : cap.alCenter[r];
        // An id of 0 or less means the line names no player; the click is still used up.
        if (lPlayer > 0)
            modNavigation::RunGuarded([lPlayer] { modPlayerCard::ShowPlayerCard(lPlayer); });
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
