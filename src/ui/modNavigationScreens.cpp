/*
 * Finds a screen's widgets by object name and fills them: the team banner and ranks from the
 * global team and ranking lists, the close buttons' hover pictures and the rating dots' tips.
 * LoadTeamHeader runs LoadTeamMarquee first and then adds the ranks, while CloseButtonScreen picks
 * the screen whose button SetCloseButtons paints. SetUpScreen, AddScreenLabel and AddScreenBox
 * give widgets the names that such lookups depend on, so a name changed in one place only leaves a
 * part unfilled with no error. Pictures load through modScreenParts::Picture, which notes the
 * paths that gave none.
 */
#include "ui/modNavigationScreens.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modRecruitScouting.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "platform/Numbers.h"
#include "ui/frmTitleBar.h"
#include "ui/modScreenParts.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <cctype>
#include <map>

namespace modNavigation {

namespace {

// Team colours are stored as red + 256 green + 65536 blue.
QColor NavigationScreensFromRgbValue(std::int32_t l) { return QColor(l & 0xFF, (l >> 8) & 0xFF, (l >> 16) & 0xFF); }

// The search covers all descendants, not just direct children, and matches the type as well as the
// name: an object of the right name but another class gives nullptr, just like a missing one.
template <class T>
T* Part(QWidget* pScreen, const char* sName) {
    return pScreen ? pScreen->findChild<T*>(QString::fromLatin1(sName)) : nullptr;
}

// The screens behind the team banners are dark: a school colour too dark to
// read there is lightened, keeping its hue.
QColor Readable(const QColor& color) {
    constexpr int kLeastLightness = 110;
    if (color.lightness() >= kLeastLightness) return color;
    QColor light = color.toHsl();
    // Lightness runs from 0 to 255. Navy (0, 0, 128) has lightness 64, so it is raised to 110 and
    // comes out near (0, 0, 220). A grey has no hue and reports -1, which setHsl accepts.
    light.setHsl(light.hslHue(), light.hslSaturation(), kLeastLightness);
    return light;
}

void SetTextColor(QLabel* pLabel, const QColor& color) {
    if (!pLabel) return;
    QPalette palette = pLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    pLabel->setPalette(palette);
}

void NavigationScreensSetFill(QWidget* pShape, const QColor& color) {
    if (!pShape) return;
    QPalette palette = pShape->palette();
    palette.setColor(QPalette::Window, color);
    pShape->setPalette(palette);
    pShape->setAutoFillBackground(true);
}

void SetText(QWidget* pScreen, const char* sName, const std::string& sText) {
    if (auto* pLabel = Part<QLabel>(pScreen, sName)) pLabel->setText(QString::fromStdString(sText));
}

// A screen may be a window of its own or sit inside another, so the top-level widgets and their
// descendants are both searched. Qt lists hidden windows too, so a match need not be visible. The
// first match wins, so two widgets of one name can be mixed up.
QWidget* FindWindow(const std::string& sName) {
    const QString name = QString::fromStdString(sName);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) return w;
        if (auto* pChild = w->findChild<QWidget*>(name)) return pChild;
    }
    return nullptr;
}

// Paints both close buttons in one go; the empty pixmap takes the lit picture away again. File
// names are joined straight onto g_sSkinPath, with no separator added here.
void SetCloseButtons(bool bLit) {
    const std::string sScreen = CloseButtonScreen();
    const QPixmap bottom = bLit ? modScreenParts::Picture(modGlobals::g_sSkinPath + "closebuttonbottomlit.jpg") : QPixmap();
    const QPixmap title = bLit ? modScreenParts::Picture(modGlobals::g_sSkinPath + "closebuttonlit.jpg") : QPixmap();
    // An empty name would match any unnamed top-level widget, so it is never searched for. The
    // title bar's button is painted either way.
    if (!sScreen.empty())
        if (auto* pButton = Part<QLabel>(FindWindow(sScreen), "imgBottomClose")) pButton->setPixmap(bottom);
    if (auto* pButton = Part<QLabel>(FindWindow("frmTitleBar"), "imgMinClose")) pButton->setPixmap(title);
}

// Common end of the getters that take a control: they fetch the dot from their overload without
// the control and pass it here. With no control the path still comes back.
std::string Show(const RatingDot& dot, QWidget* pControl) {
    if (pControl) pControl->setToolTip(QString::fromStdString(dot.sWord));
    return dot.sPath;
}

} // namespace

// With iDefense 1 the captions Label2_1 and Label2_2 are left as they are. An unknown team id or a
// null screen changes nothing.
void LoadTeamMarquee(const std::string& sTeamId, QWidget* pScreen, std::int16_t iDefense) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam || !pScreen) return;

    std::string sAbbr = pTeam->GetTeamAbbr();
    // The cast to unsigned char matters: toupper is undefined for a negative char, which a byte
    // outside ASCII can be.
    for (char& c : sAbbr) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto* pAbbr = Part<QLabel>(pScreen, "lblTeamAbbr");
    if (pAbbr) {
        // The added blank keeps a right-aligned abbreviation off the label's edge; one of exactly
        // four bytes is centred instead.
        pAbbr->setText(QString::fromStdString(sAbbr + " "));
        pAbbr->setAlignment((sAbbr.size() == 4 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
    }
    // The helmet path is asked for with the team's own abbreviation, not the upper-case copy.
    if (auto* pLogo = Part<QLabel>(pScreen, "imgLogo"))
        pLogo->setPixmap(modScreenParts::Picture(GetBlackHelmetPath(pTeam->GetTeamAbbr())));

    std::string sName = pTeam->GetFullTeamName();
    for (char& c : sName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string sMarquee;
    // Nine copies with gaps of four blanks, but two after the sixth. FitBanner takes two blanks in
    // a row as the end of a copy, so no gap may shrink below two.
    for (int i = 1; i <= 9; ++i) {
        sMarquee += sName;
        if (i < 9) sMarquee += i == 6 ? "  " : "    ";
    }
    if (auto* pMarquee = Part<QLabel>(pScreen, "lblTeamMarquee")) {
        pMarquee->setText(QString::fromStdString(sMarquee));
        // Fitting follows setText because it measures the label's current text; it may shrink the
        // font and narrow the label.
        modScreenParts::FitBanner(pMarquee);
        SetTextColor(pMarquee, NavigationScreensFromRgbValue(pTeam->GetTextColor()));
    }

    // A stored 0 is black, which Readable would turn into a mid grey, so the accent is white
    // instead. The second colour bar below still gets the stored value.
    const std::int32_t lSecondary = pTeam->GetSecondaryColor();
    // The captions and the abbreviation stand on the screen's dark background.
    const QColor accent = lSecondary == 0 ? QColor(255, 255, 255) : Readable(NavigationScreensFromRgbValue(lSecondary));
    for (int i = 0; i <= 5; ++i) {
        if (iDefense == 1 && (i == 1 || i == 2)) continue;
        const std::string sLabel = "Label2_" + std::to_string(i);
        SetTextColor(Part<QLabel>(pScreen, sLabel.c_str()), accent);
    }
    SetTextColor(pAbbr, accent);
    NavigationScreensSetFill(Part<QWidget>(pScreen, "shColor_1"), NavigationScreensFromRgbValue(pTeam->GetPrimaryColor()));
    NavigationScreensSetFill(Part<QWidget>(pScreen, "shColor_2"), NavigationScreensFromRgbValue(lSecondary));
}

// With no ranking entry the banner is already filled, and the rank labels keep what they showed
// before.
void LoadTeamHeader(const std::string& sTeamId, QWidget* pScreen) {
    LoadTeamMarquee(sTeamId, pScreen, 0);
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam || !pScreen) return;
    const auto pRank = modGlobals::g_oRankings->ItemById(pTeam->Id);
    if (!pRank) return;
    // Rank 25 still gives its ordinal; 26 and beyond give NR.
    auto poll = [](std::int16_t iRank) {
        return iRank > 25 ? std::string("NR") : modGlobalFunctions::GetOrdinalSuffix(iRank);
    };
    SetText(pScreen, "lblCoachPoll", poll(pRank->CoachPollRank));
    SetText(pScreen, "lblMediaPoll", poll(pRank->MediaPollRank));
    // A half rounds to the even neighbour: 72.5 shows as 72 and 73.5 as 74. The rating word is
    // chosen from the unrounded value.
    const long long llPrestige = static_cast<long long>(platform::RoundHalfEven(pTeam->dPrestige));
    SetText(pScreen, "lblPrestige",
            modRecruitScouting::GetRatingWord(pTeam->dPrestige) + " (" + std::to_string(llPrestige) + ")");
    // 1800 / 15 is 120 pixels, the same width AddTeamBanner gives this label; the height stays.
    if (auto* pPrestige = Part<QLabel>(pScreen, "lblPrestige")) pPrestige->resize(1800 / 15, pPrestige->height());
    SetText(pScreen, "lblSOS", modGlobalFunctions::GetOrdinalSuffix(pRank->SchedRank));
    SetText(pScreen, "lblConfProj", modGlobalFunctions::GetOrdinalSuffix(pRank->ConfRank) + " Place");
    SetText(pScreen, "lblRecruitRank", modGlobalFunctions::GetOrdinalSuffix(pRank->RecruitRank));
}

// An overlay mark of 1 or 4 goes before the current screen id, and other marks fall through to it.
// These two names are not in ScreenName's table, so no screen id leads to them.
std::string CloseButtonScreen() {
    if (frmTitleBar::g_iPlayerCard == 1) return "frmPlayerCard";
    if (frmTitleBar::g_iPlayerCard == 4) return "frmPlayoffGrid";
    return ScreenName(modGlobals::g_iScreen);
}

// The table is built on the first call and kept. The ids have gaps, such as 9 and 11 to 19; a gap
// gives an empty string, which a caller has to test before looking up a widget.
std::string ScreenName(std::int16_t iScreen) {
    static const std::map<std::int16_t, const char*> kScreens = {
        {1, "frmDepthChart"},    {2, "frmRoster"},         {3, "frmBudget"},        {4, "frmBudgetService"},
        {5, "frmOffFormation"},  {6, "frmDefFormation"},   {7, "frmScheduleOpp"},   {8, "frmExpectations"},
        {10, "frmEmail"},        {20, "frmStage"},         {21, "frmWeekSchedule"}, {22, "frmPolls"},
        {23, "frmWeekLeaders"},  {24, "frmRecruitView"},   {25, "frmLeaders"},      {26, "frmCPUPolls"},
        {27, "frmOffGameplan"},  {28, "frmStaff"},         {29, "frmOffStrategy"},  {30, "frmDefStrategy"},
        {31, "frmOffPlaybook"},  {32, "frmStandings"},     {33, "frmDefPlaybook"},  {34, "frmCoachHire"},
        {35, "frmPlayerTransfer"}, {36, "frmRecruitPlayer"}, {37, "frmWatchList"},  {38, "frmWeekPostseason"},
        {39, "frmRecruitVisit"}, {40, "frmAwards"},        {41, "frmAwardWinner"},  {42, "frmTraining"},
        {43, "frmDefGameplan"},  {44, "frmMatchup"},       {45, "frmAcademics"},    {46, "frmOptions"},
        {47, "frmBowlArchive"},  {48, "frmTeamPArchive"},  {49, "frmTeamRArchive"}, {50, "frmTeamLArchive"},
        {51, "frmHSRatings"},    {52, "frmTeamHOF"},       {53, "frmReportCard"},   {54, "frmCommish"},
        {55, "frmPlayerEdit"},   {100, "frmCreateLeague"},
    };
    const auto it = kScreens.find(iScreen);
    return it == kScreens.end() ? std::string() : std::string(it->second);
}

// The widget is looked up afresh on every call and not cached, so ask again rather than keep the
// pointer past a closing.
QWidget* OpenScreen(std::int16_t iScreen) {
    const std::string sName = ScreenName(iScreen);
    return sName.empty() ? nullptr : FindWindow(sName);
}

void LightCloseButton() { SetCloseButtons(true); }
void UnlightCloseButton() { SetCloseButtons(false); }

// The overload without a control picks the dot; the number of arguments is what keeps this from
// calling itself.
std::string GetRatingImage(double dStars, QWidget* pControl) { return Show(GetRatingImage(dStars), pControl); }
std::string GetScoutLevelImage(double dLevel, QWidget* pControl) { return Show(GetScoutLevelImage(dLevel), pControl); }
std::string GetGameplanRatingImage(std::int16_t iRating, QWidget* pControl) {
    return Show(GetGameplanRatingImage(iRating), pControl);
}
std::string GetDevelopRatingImage(std::int16_t iRating, QWidget* pControl) {
    return Show(GetDevelopRatingImage(iRating), pControl);
}
std::string GetPercentRatingImage(double dValue, QWidget* pControl) { return Show(GetPercentRatingImage(dValue), pControl); }
std::string GetRecruitInterestImage(std::int16_t iViewKind, std::int32_t lRecruit, std::int16_t iTeam,
                                    QWidget* pControl) {
    return Show(GetRecruitInterestImage(iViewKind, lRecruit, iTeam), pControl);
}
std::string GetServiceRankImage(std::int16_t iRank, QWidget* pControl) { return Show(GetServiceRankImage(iRank), pControl); }

// Call this before adding other parts: Qt stacks later siblings above earlier ones, so the
// background has to be the first child. The object name set here is the one OpenScreen and the
// close buttons search by.
void SetUpScreen(QWidget* pScreen, const QString& sName, const QRect& place, const std::string& sBackground) {
    pScreen->setObjectName(sName);
    pScreen->setGeometry(place);
    pScreen->setFixedSize(place.size());
    pScreen->setMouseTracking(true);
    pScreen->setStyleSheet(QStringLiteral("QLabel { color: #e8edf5; font-size: 11px; }"
                                          "QLineEdit, QComboBox { font-size: 11px; }"));
    // A child's geometry is relative to its parent, so the picture starts at (0, 0) whatever
    // corner the screen itself has.
    auto* pBackground = AddScreenLabel(pScreen, QStringLiteral("picBackground"), QRect(QPoint(0, 0), place.size()), nullptr);
    pBackground->setPixmap(ScreenPicture(sBackground));
    // The picture covers the whole screen; without this it would take the mouse moves and clicks
    // meant for the screen.
    pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLabel* AddScreenLabel(QWidget* pScreen, const QString& sName, const QRect& place, QObject* pWatcher) {
    // The screen owns the label through Qt's parent link and deletes it with itself.
    auto* pLabel = new QLabel(pScreen);
    pLabel->setTextFormat(Qt::PlainText); // a name from a file is never markup
    pLabel->setObjectName(sName);
    pLabel->setGeometry(place);
    pLabel->setMouseTracking(true);
    if (pWatcher) pLabel->installEventFilter(pWatcher);
    return pLabel;
}

QLineEdit* AddScreenBox(QWidget* pScreen, const QString& sName, const QRect& place, int iMaxLength, QObject* pWatcher) {
    auto* pBox = new QLineEdit(pScreen);
    pBox->setObjectName(sName);
    pBox->setGeometry(place);
    // setMaxLength(0) would let nothing be typed, so 0 or less leaves Qt's default of 32767
    // characters.
    if (iMaxLength > 0) pBox->setMaxLength(iMaxLength);
    if (pWatcher) pBox->installEventFilter(pWatcher);
    return pBox;
}

QPixmap ScreenPicture(const std::string& sGamePath) {
    return modScreenParts::Picture(platform::AssetPath(sGamePath).string());
}

QPixmap TogglePicture(bool bLit) {
    return ScreenPicture(bLit ? "\\graphics\\screens\\misc\\toggle-button-lit.gif"
                              : "\\graphics\\screens\\misc\\toggle-button.gif");
}

} // namespace modNavigation
