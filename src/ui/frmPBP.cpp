#include "ui/frmPBP.h"

#include <string_view>

#include "common/modAudio.h"
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "platform/Paths.h"
#include "playbook/modDefPlayDiag.h"
#include "playbook/modOffPlayDiag.h"
#include "reports/modPlayerCard.h"
#include "ui/ctlDefPlayField.h"
#include "ui/ctlDropList.h"
#include "ui/ctlOffPlayField.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

#include <filesystem>
#include <stdexcept>

namespace {

using modGamePBP::g_oCallLists;

// Places are kept in 1/1440 inch, fifteen to a pixel of the 1014 by 758 screen.
int PBPPx(int iTwips) { return iTwips / 15; }

std::string PBPIndexed(const char* sName, int i) { return std::string(sName) + "(" + std::to_string(i) + ")"; }

QString PBPRgb(std::int32_t lColour) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(lColour & 0xFF).arg((lColour >> 8) & 0xFF).arg((lColour >> 16) & 0xFF);
}

std::string Ingame(const char* sFile) {
    return platform::AssetPath(std::string("\\graphics\\screens\\ingame\\") + sFile).string();
}

std::string Misc(const char* sFile) {
    return platform::AssetPath(std::string("\\graphics\\screens\\misc\\") + sFile).string();
}

// The sound asked for by the play-call boxes and the two file buttons.
constexpr const char* kButtonSound = "\\audio\\interface\\button.wav";

const char* const kSpeeds[] = {"Very slow", "Slow", "Average", "Above average", "Fast", "Very fast", "Fast forward"};

// The rows of the team statistics columns; the background carries no captions for them.
const char* const kTeamRows[] = {"",          "First downs", "Total yards", "Rush/Yds",  "Pass/Yds",
                                 "Returns",   "Sacked",      "Fumb/Lost",   "Int-Yds",   "Penalties",
                                 "3rd downs", "Timeouts",    "Possession"};

} // namespace

frmPBP::frmPBP(platform::IHost& host, QWidget* pParent) : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint), m_host(host) {
    setObjectName(QStringLiteral("frmPBP"));
    // A window of its own: the window manager names it as the main window.
    setWindowTitle(QStringLiteral("Sideline"));
    setFixedSize(PBPPx(15210), PBPPx(11370));
    setMouseTracking(true);
    // The diagrams start from the screen's design.
    modOffPlayDiag::g_oGameOffDiagram = modOffPlayDiag::OffPlayDiagram{};
    modDefPlayDiag::g_oGameDefDiagram = modDefPlayDiag::DefPlayDiagram{};
    Build();
    // Load: the game is not started, the speed is average, both grids show the offence.
    g_oCallLists = modGamePBP::PlayCallLists{};
    modGlobals::g_iScreen = 200;
    modSimEngine::g_oWatch.iSpeed = 3;
    m_iATab = m_iHTab = 1;
    modGamePBP::SetupSubs();
    RenderSwitches();
}

frmPBP::~frmPBP() = default;

QLabel* frmPBP::Add(const std::string& sName, int iLeft, int iTop, int iWidth, int iHeight, const std::string& sText,
                    bool bWatched) {
    QLabel* p = modScreenParts::NewLabel(this, QString::fromStdString(sName),
                                         QRect(PBPPx(iLeft), PBPPx(iTop), PBPPx(iWidth), PBPPx(iHeight)), bWatched);
    // What the screen only shows (the background, captions, figures) lets the
    // mouse through to the screen, whose own move puts out a lit button.
    if (!bWatched)
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
    p->setText(QString::fromStdString(sText));
    p->setStyleSheet(QStringLiteral("color: white;"));
    m_controls[sName] = p;
    return p;
}

QWidget* frmPBP::Control(const std::string& sName) const {
    const auto it = m_controls.find(sName);
    return it == m_controls.end() ? nullptr : it->second;
}

QLabel* frmPBP::Label(const std::string& sName) const { return qobject_cast<QLabel*>(Control(sName)); }

void frmPBP::Button(QLabel* pLabel, const char* sName) {
    // The picture carries the words; the label is the button's click and names it.
    pLabel->setAccessibleName(QString::fromLatin1(sName));
    pLabel->setCursor(Qt::PointingHandCursor);
}

void frmPBP::Overlay(QLabel* pOverlay, const std::string& sButton) {
    pOverlay->setScaledContents(true);
    pOverlay->stackUnder(Label(sButton));
}

QColor frmPBP::ReadableText(std::int32_t lColour, const QLabel* pLabel) {
    // The ground under a place never changes: it is measured once for each
    // place a label stands at (the charts' headings are set every play).
    auto& [place, ground] = m_grounds[pLabel];
    if (!ground.isValid() || place != pLabel->geometry()) {
        place = pLabel->geometry();
        ground = modScreenParts::PictureGroundUnder(Label("imgBackground"), pLabel);
    }
    return modScreenParts::ReadableOn(QColor(lColour & 0xFF, (lColour >> 8) & 0xFF, (lColour >> 16) & 0xFF), ground);
}

void frmPBP::ShowPicture(QLabel* pLabel, const std::string& sPath) {
    if (!pLabel)
        return;
    pLabel->setPixmap(modScreenParts::Picture(sPath));
    pLabel->setScaledContents(true);
}

void frmPBP::Build() {
    QLabel* pBack = Add("imgBackground", 0, 0, 15210, 11370);
    ShowPicture(pBack, Ingame("ingame.jpg"));
    setStyleSheet(QStringLiteral("frmPBP { background-color: rgb(12, 22, 40); }"));
    setAttribute(Qt::WA_StyledBackground, true);

    // Scoreboard and banners.
    Add("lblAwayName", 3905, 150, 1500, 400);
    Add("lblAwayScore", 5400, 150, 900, 500);
    Add("lblTime", 6700, 150, 1800, 450)->setAlignment(Qt::AlignCenter);
    Add("lblQuarter", 6700, 600, 1800, 300)->setAlignment(Qt::AlignCenter);
    Add("lblHomeScore", 9000, 150, 900, 500);
    Add("lblHomeName", 9900, 150, 1500, 400);
    Add("imgPossess", 3855, 900, 200, 200);
    Add("lblTimeoutsAway", 5085, 1000, 300, 60);
    Add("lblTimeoutsHome", 9585, 1000, 300, 60);
    Add("lblDownDist", 5900, 1150, 1400, 300);
    Add("Label2", 7300, 1150, 300, 300, "on");
    Add("lblField", 7600, 1150, 1400, 300);
    Add("imgFP", 9000, 1150, 400, 300);
    Add("lblStatic(0)", 3905, 1450, 800, 250, "AWAY");
    Add("lblStatic(1)", 10305, 1450, 800, 250, "HOME");
    for (int i = 0; i <= 17; ++i) {
        Add(PBPIndexed("shAway", i), 3905 + i * 100, 1700, 100, 120);
        Add(PBPIndexed("shHome", i), 9305 + i * 100, 1700, 100, 120);
    }
    Add("imgAway", 4805, 1400, 600, 300);
    Add("imgHome", 9605, 1400, 600, 300);
    Add("lblAwayAbr", 3905, 1850, 900, 250);
    Add("lblAwayRec", 4805, 1850, 1200, 250);
    // The school names keep a few pixels off the scoreboard's rims, the away
    // one starting and the home one ending beside them.
    Add("lblAway2", 3965, 2080, 3240, 250);
    Add("lblHomeAbr", 10205, 1850, 900, 250);
    Add("lblHomeRec", 9005, 1850, 1200, 250);
    Add("lblHome2", 7805, 2080, 3255, 250)->setAlignment(Qt::AlignRight);

    // The field: goal lines at 4505 and 10505, ten yards of end zone each side.
    Add("imgFieldBack", 3905, 2600, 7200, 1900)->setStyleSheet(QStringLiteral("background-color: rgb(40,120,50);"));
    Add("imgField", 3905, 2600, 7200, 1900);
    Add("imgEndZone(1)", 3905, 2600, 600, 1900);
    Add("imgEndZone(2)", 10505, 2600, 600, 1900);
    Add("imgLogo", 7055, 3150, 900, 800);
    Add("imgWeather", 11200, 2600, 600, 500);
    Add("lblTemp", 11200, 3150, 900, 300);
    for (const char* s : {"LineScrimmage", "lineFirstDown"}) {
        QLabel* p = Add(s, 7505, 2600, 30, 1900);
        p->setStyleSheet(QStringLiteral("background-color: %1;")
                             .arg(std::string(s) == "LineScrimmage" ? QStringLiteral("rgb(40,90,230)")
                                                                    : QStringLiteral("rgb(250,220,0)")));
        p->hide();
    }
    Add("imgBall", 7505, 2300, 275, 300)->hide();

    // Commentary.
    Add("Label3", 3905, 4550, 2000, 250, "Play-by-play");
    QLabel* pPBP = Add("lblPBP", 3905, 4800, 7200, 1300);
    pPBP->setWordWrap(true);
    pPBP->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The result and the penalty or injury line stand beside their captions,
    // so that a call, which takes two lines at its longest, ends inside the
    // panel, above the play call's caption.
    const auto Beside = [](QLabel* p) {
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return p;
    };
    Beside(Add("Label4", 3905, 6120, 1500, 250, "Result"));
    Beside(Add("lblPostPBP", 5475, 6120, 5300, 250))->setWordWrap(true);
    Beside(Add("Label1", 3905, 6420, 1500, 250, "Injuries/Penalties"));
    Beside(Add("lblPenalty", 5475, 6420, 5300, 450))->setWordWrap(true);
    Add("imgPenalty", 10805, 6420, 300, 300);

    // Play calling.
    m_pType = new ctlDropList(this);
    m_pType->setObjectName(QStringLiteral("cmbPlaytype"));
    m_pType->setGeometry(PBPPx(270), PBPPx(6650), PBPPx(1500), PBPPx(330));
    m_controls["cmbPlaytype"] = m_pType;
    m_pFormation = new ctlDropList(this);
    m_pFormation->setObjectName(QStringLiteral("cmbFormation"));
    m_pFormation->setGeometry(PBPPx(1830), PBPPx(6650), PBPPx(1900), PBPPx(330));
    m_controls["cmbFormation"] = m_pFormation;
    connect(m_pType, &QComboBox::activated, this, [this](int i) {
        modAudio::PlaySoundFile(true, kButtonSound);
        if (!m_bFilling) {
            modGamePBP::SelectPlayType(i);
            RenderCallLists();
        }
    });
    connect(m_pFormation, &QComboBox::activated, this, [this](int i) {
        modAudio::PlaySoundFile(true, kButtonSound);
        if (!m_bFilling) {
            modGamePBP::SelectFormation(i);
            RenderCallLists();
        }
    });
    Add("lblStatic(4)", 450, 7080, 1500, 280, "Plays");
    for (int r = 1; r <= 12; ++r)
        Add(PBPIndexed("lblPlayName", r), 550, modGamePBP::PointerTop(r), 3100, 230, "", true)
            ->setCursor(Qt::PointingHandCursor);
    Add("imgPlayPointer", 270, 7395, 250, 230, ">")->hide();
    Add("lblPrimary", 3905, 7080, 1200, 250);
    Add("shOffPlay", 3905, 7350, 3500, 120);
    Add("shDefPlay", 7605, 7350, 3500, 120);
    // The offence's diagram fills its panel at one scale.
    m_pOffField = new ctlOffPlayField(this);
    m_pOffField->FitInto(QRect(PBPPx(3905), PBPPx(7470), PBPPx(3500), PBPPx(2400)));
    m_pOffField->Apply(modOffPlayDiag::g_oGameOffDiagram);
    m_controls["picOffPlay"] = m_pOffField;
    // So does the defence's.
    m_pDefField = new ctlDefPlayField(this);
    m_pDefField->FitInto(QRect(PBPPx(7605), PBPPx(7470), PBPPx(3500), PBPPx(2400)));
    m_pDefField->Apply(modDefPlayDiag::g_oGameDefDiagram);
    m_controls["picDefPlay"] = m_pDefField;
    // A play's description takes two lines, above the buttons.
    Add("lblOffensePlay", 3905, 9900, 3500, 560)->setWordWrap(true);
    Add("lblDefensePlay", 7605, 9900, 3500, 560)->setWordWrap(true);
    // The buttons are pictures: the background carries them unlit, and the
    // overlay under each transparent button label shows its lit picture while
    // the pointer is over it. The call buttons share one overlay, moved to the
    // button hovered.
    const char* const kButtons[] = {"", "CALL PLAY", "SUGGEST", "TIMEOUT"};
    for (int i = 1; i <= 3; ++i)
        Button(Add(PBPIndexed("lblBottomButtons", i), 3905 + (i - 1) * 2450, 10500, 2300, 450, "", true), kButtons[i]);
    Overlay(Add("imgBottomButtons", 3905, 10500, 2300, 450, "", true), "lblBottomButtons(1)");

    // Game controls.
    Button(Add("lblTopPBPButtons(0)", 270, 150, 1500, 400, "", true), "EXIT GAME");
    Button(Add("lblTopPBPButtons(1)", 1830, 150, 1500, 400, "", true), "START");
    Overlay(Add("imgTopPBPButtons(0)", 270, 150, 1500, 400), "lblTopPBPButtons(0)");
    Overlay(Add("imgTopPBPButtons(1)", 1830, 150, 1500, 400), "lblTopPBPButtons(1)");
    // START, RESUME and PAUSE are not on the background: their picture always shows.
    ShowPicture(Label("imgTopPBPButtons(1)"), Ingame("start.jpg"));
    QLabel* pPause = Add("lblPause", 1830, 650, 1500, 300, "**PAUSED**");
    pPause->setAlignment(Qt::AlignCenter);
    pPause->hide();
    m_pSpeed = new ctlDropList(this);
    m_pSpeed->setObjectName(QStringLiteral("cmbSpeed"));
    m_pSpeed->setGeometry(PBPPx(12390), PBPPx(150), PBPPx(1700), PBPPx(330));
    for (const char* s : kSpeeds)
        m_pSpeed->addItem(QString::fromLatin1(s));
    m_pSpeed->setCurrentIndex(2);
    m_controls["cmbSpeed"] = m_pSpeed;
    connect(m_pSpeed, &QComboBox::activated, this, [this](int i) { ChooseSpeed(i); });
    // The minimise and close pair is one picture, as on every screen's title
    // bar; the two labels over it take the clicks.
    Add("lblMin", 14295, 30, 300, 300, "", true);
    Add("lblClose", 14595, 30, 300, 300, "", true);
    QLabel* pMinClose = Add("imgMinClose", 14295, 30, 600, 300, "", true);
    pMinClose->stackUnder(Label("lblMin"));
    ShowPicture(pMinClose, Ingame("minclos.jpg"));

    // The play-calling switch.
    Add("lblStatic(2)", 12390, 600, 1200, 280, "Call plays");
    Add("imgToggle", 13650, 600, 240, 240);
    Add("lblToggle", 13650, 600, 240, 240, "", true)->setCursor(Qt::PointingHandCursor);
    // The word beside the switch is part of it: a click on it switches too.
    Add("lblStatic(3)", 13950, 600, 900, 280, "Enable", true)->setCursor(Qt::PointingHandCursor);

    // Lineups, substitutions and the game's files.
    Button(Add("lblALineup", 240, 5600, 1600, 330, "", true), "SET LINEUP");
    Overlay(Add("imgALineup", 240, 5600, 1600, 330, "", true), "lblALineup");
    Button(Add("lblHLineup", 12390, 5600, 1600, 330, "", true), "SET LINEUP");
    Overlay(Add("imgHLineup", 12390, 5600, 1600, 330, "", true), "lblHLineup");
    Add("imgASub", 2000, 5640, 240, 240);
    Add("lblAISubA", 2000, 5640, 240, 240, "", true)->setCursor(Qt::PointingHandCursor);
    Add("lblStatic(9)", 2300, 5640, 900, 280, "CPU sub");
    Add("imgHSub", 14150, 5640, 240, 240);
    Add("lblAISubH", 14150, 5640, 240, 240, "", true)->setCursor(Qt::PointingHandCursor);
    Add("lblStatic(10)", 14450, 5640, 760, 280, "CPU sub");
    Button(Add("lblGameLog", 240, 10500, 1600, 330, "", true), "GAME LOG");
    Button(Add("lblPBPReport", 1900, 10500, 1700, 330, "", true), "PBP REPORT");
    Overlay(Add("imgPBPReport", 240, 10500, 1600, 330, "", true), "lblGameLog");

    // Statistics: the player grids, their category switches, the team columns and the drive.
    // Each column ends where the next begins, so a pair such as "15/33" never
    // runs into the yards beside it.
    const int kAwayCols[] = {240, 1320, 1940, 2440};
    const int kHomeCols[] = {12390, 13470, 14090, 14590};
    const int kColWidths[] = {1080, 620, 500, 600};
    const char* const kCols[] = {"GridName", "GridStat1", "GridStat2", "GridStat3"};
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c < 4; ++c) {
            const int iWidth = c == 0 && r == 0 ? 990 : kColWidths[c];
            Add(PBPIndexed((std::string("lblA") + kCols[c]).c_str(), r), kAwayCols[c], 1725 + r * 222, iWidth, 240, "",
                c == 0);
            Add(PBPIndexed((std::string("lblH") + kCols[c]).c_str(), r), kHomeCols[c], 1725 + r * 222, iWidth, 240, "",
                c == 0);
        }
    const char* const kShow[] = {"", "Offense", "Defense", "ST/Kick"};
    const int kAShow[] = {0, 315, 1215, 2130};
    const int kHShow[] = {0, 12480, 13380, 14295};
    for (int i = 1; i <= 3; ++i) {
        Add(PBPIndexed("lblAStatShow", i), kAShow[i], 1465, 850, 250, kShow[i], true)->setCursor(Qt::PointingHandCursor);
        Add(PBPIndexed("lblHStatShow", i), kHShow[i], 1465, 850, 250, kShow[i], true)->setCursor(Qt::PointingHandCursor);
    }
    Add("imgPointAway", 190, 1500, 120, 200, ">");
    Add("imgPointHome", 12360, 1500, 120, 200, ">");
    for (int i = 0; i <= 12; ++i) {
        Add(PBPIndexed("lblATeamStats", i), 12390, 6570 + i * 229, 675, 225)->setAlignment(Qt::AlignRight);
        Add(PBPIndexed("lblTeamStatsCaption", i), 13100, 6570 + i * 229, 1050, 225, kTeamRows[i])
            ->setAlignment(Qt::AlignCenter);
        Add(PBPIndexed("lblHTeamStats", i), 14175, 6570 + i * 229, 675, 225);
    }
    const char* const kDrive[] = {"", "Plays", "Yards", "Rushing", "Passing", "TOP"};
    const int kDriveTops[] = {0, 9975, 10215, 10440, 10665, 10905};
    for (int i = 1; i <= 5; ++i) {
        Add(PBPIndexed("lblDriveCaption", i), 12420, kDriveTops[i], 1100, 225, kDrive[i]);
        Add(PBPIndexed("lblDrive", i), 13635, kDriveTops[i], 500, 225);
    }
}

// ---------------------------------------------------------------- what the driver sends

void frmPBP::ShowValue(const platform::GameScreenValue& v) {
    const std::string& s = v.sControl;
    if (s == "UpdatePBPStats") {
        UpdatePBPStats();
        return;
    }
    if (s == "ResetPlayDiags") {
        ResetPlayDiags();
        return;
    }
    if (s == modOffPlayDiag::kShowGameOffDiagram) {
        m_pOffField->Apply(modOffPlayDiag::g_oGameOffDiagram);
        return;
    }
    if (s == "picOffPlay") {
        if (v.iVisible >= 0)
            m_pOffField->setVisible(v.iVisible == 1);
        return;
    }
    if (s == modDefPlayDiag::kShowGameDefDiagram) {
        m_pDefField->Apply(modDefPlayDiag::g_oGameDefDiagram);
        return;
    }
    if (s == "picDefPlay") {
        if (v.iVisible >= 0)
            m_pDefField->setVisible(v.iVisible == 1);
        return;
    }
    if (s == "LoadKickoffOptions") {
        modGamePBP::LoadKickoffOptions();
        RenderCallLists();
        return;
    }
    if (s == "FillPlayCallLists") {
        modGamePBP::FillPlayCallLists();
        RenderCallLists();
        return;
    }
    if (s == "ShowImages") {
        for (const char* c : {"imgBall", "lineFirstDown", "LineScrimmage"})
            Control(c)->show();
        return;
    }
    if (s == "imgToggle" || s.starts_with("lblBottomButtons")) {
        // The driver turned the user's play calling on for the kickoff.
        modGamePBP::g_oCallLists.bCallButtons = modSimEngine::g_oWatch.iCallPlays == 1;
        RenderSwitches();
        return;
    }
    QWidget* pWidget = Control(s);
    if (!pWidget)
        return;
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        if (v.iVisible >= 0)
            pCombo->setEnabled(v.iVisible == 1);
        return;
    }
    auto* pLabel = qobject_cast<QLabel*>(pWidget);
    const bool bPlaceOnly = v.sText.empty() && (v.lLeft >= 0 || v.lTop >= 0 || v.lWidth >= 0 || v.iVisible >= 0 ||
                                                v.lColour >= 0 || !v.sPicture.empty());
    if (s.starts_with("sh")) {
        if (v.lColour >= 0)
            pLabel->setStyleSheet(QStringLiteral("background-color: %1;").arg(PBPRgb(v.lColour)));
    } else if (!bPlaceOnly && !s.starts_with("img")) {
        pLabel->setText(QString::fromStdString(v.sText));
        // A school's name in its colour is bold, as the charts' headings.
        const bool bSchool = s == "lblAway2" || s == "lblHome2";
        if (v.lColour >= 0)
            pLabel->setStyleSheet(QStringLiteral("color: %1;%2")
                                      .arg(ReadableText(v.lColour, pLabel).name(),
                                           bSchool ? QStringLiteral(" font-weight: bold;") : QString()));
    } else if (v.lColour >= 0 && s.starts_with("lbl")) {
        pLabel->setStyleSheet(QStringLiteral("background-color: %1;").arg(PBPRgb(v.lColour)));
    }
    if (!v.sPicture.empty())
        ShowPicture(pLabel, v.sPicture);
    QRect r = pWidget->geometry();
    if (v.lLeft >= 0)
        r.moveLeft(PBPPx(v.lLeft));
    if (v.lTop >= 0)
        r.moveTop(PBPPx(v.lTop));
    if (v.lWidth >= 0)
        r.setWidth(PBPPx(v.lWidth));
    pWidget->setGeometry(r);
    if (v.iVisible == 1)
        pWidget->show();
    else if (v.iVisible == 0)
        pWidget->hide();
}

void frmPBP::ShowText(const std::string& sText, int iMode) {
    const char* const kTargets[] = {"lblPBP", "lblPostPBP", "lblPenalty"};
    if (iMode < 0 || iMode > 2)
        return;
    // A beat line ends in a line break; a label would show it as an empty line
    // under the text, which the one-line panels have no room for.
    std::string_view sShown = sText;
    while (!sShown.empty() && sShown.back() == '\n')
        sShown.remove_suffix(1);
    Label(kTargets[iMode])->setText(QString::fromUtf8(sShown.data(), static_cast<qsizetype>(sShown.size())));
}

void frmPBP::BeginPrompt() {
    // The lists were filled for the call before the wait began (the
    // FillPlayCallLists and LoadKickoffOptions values).
    RenderCallLists();
}

void frmPBP::ResetPlayDiags() {
    modOffPlayDiag::HideGameOffDiagram();
    m_pOffField->Apply(modOffPlayDiag::g_oGameOffDiagram);
    modDefPlayDiag::HideGameDefDiagram();
    m_pDefField->Apply(modDefPlayDiag::g_oGameDefDiagram);
}

// ---------------------------------------------------------------- the lists

void frmPBP::RenderCallLists() {
    const modGamePBP::PlayCallLists& l = g_oCallLists;
    m_bFilling = true;
    const auto Fill = [](QComboBox* pBox, const std::vector<std::string>& items, int iIndex) {
        pBox->clear();
        for (const auto& s : items)
            pBox->addItem(QString::fromStdString(s));
        pBox->setCurrentIndex(iIndex);
    };
    Fill(m_pType, l.asTypes, l.iType);
    Fill(m_pFormation, l.asFormations, l.iFormation);
    m_bFilling = false;
    for (int r = 1; r <= 12; ++r)
        Label(PBPIndexed("lblPlayName", r))->setText(QString::fromStdString(l.asRows[static_cast<std::size_t>(r)]));
    QLabel* pPointer = Label("imgPlayPointer");
    if (l.iPointerRow >= 1) {
        pPointer->move(PBPPx(270), PBPPx(modGamePBP::PointerTop(l.iPointerRow)));
        pPointer->show();
    } else {
        // Nothing selected yet: a new game's lists.
        pPointer->hide();
    }
    Label("lblPrimary")->setText(QString::fromStdString(l.sPrimary));
    // The captions under the diagrams are not the lists': the driver and the
    // row clicks send each as they write it.
}

void frmPBP::RenderSwitches() {
    ShowPicture(Label("imgToggle"), Misc(modSimEngine::g_oWatch.iCallPlays == 1 ? "toggle-button-lit.gif" : "toggle-button.gif"));
    ShowPicture(Label("imgASub"), Misc(modSimEngine::g_oWatch.aiCPUSub[1] == 1 ? "toggle-button-lit.gif" : "toggle-button.gif"));
    ShowPicture(Label("imgHSub"), Misc(modSimEngine::g_oWatch.aiCPUSub[2] == 1 ? "toggle-button-lit.gif" : "toggle-button.gif"));
    // Out of reach, the call buttons are shaded over their pictures and show
    // no hand, so they no longer look like the buttons that can be pressed.
    const bool bOn = g_oCallLists.bCallButtons;
    for (int i = 1; i <= 3; ++i) {
        QLabel* pButton = Label(PBPIndexed("lblBottomButtons", i));
        pButton->setEnabled(bOn);
        pButton->setStyleSheet(bOn ? QStringLiteral("color: white;")
                                   : QStringLiteral("color: white; background-color: rgba(12, 12, 16, 170);"));
        pButton->setCursor(bOn ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    if (!bOn)
        Label("imgBottomButtons")->clear();
}

// ---------------------------------------------------------------- the buttons

void frmPBP::ClickStart() {
    const std::int16_t iBefore = g_oCallLists.iPause;
    modGamePBP::PressStartPause();
    Label("lblPause")->setVisible(g_oCallLists.iPause == 1);
    const char* const kCaptions[] = {"START", "RESUME", "PAUSE"};
    Label("lblTopPBPButtons(1)")->setAccessibleName(QString::fromLatin1(kCaptions[g_oCallLists.iPause]));
    // The pointer is still over the button: its new face shows lit.
    const char* const kLit[] = {"startlit.jpg", "resumelit.jpg", "pauselit.jpg"};
    ShowPicture(Label("imgTopPBPButtons(1)"), Ingame(kLit[g_oCallLists.iPause]));
    m_bLit = true;
    // Resuming ends a held pace; the play-call prompt is no pause and goes on.
    if (iBefore == 0)
        m_host.PressStart();
    else if (iBefore == 1 && !m_host.IsPrompting())
        m_host.Resume();
}

void frmPBP::ClickExit() {
    // The game is not abandoned: it runs on unseen and counts.
    modSimEngine::g_iGamePaused = 0;
    hide();
    if (m_host.IsWaiting())
        m_host.PressFinish();
    else
        modSimEngine::FinishUnseen();
}

void frmPBP::ClickToggle() {
    if (!modGamePBP::TogglePlayCalling())
        return;
    RenderSwitches();
    // Turned off while the game waits for the call: the wait ends without one.
    // Any other wait (for START, while paused) goes on.
    if (modSimEngine::g_oWatch.iCallPlays == 0 && m_host.IsPrompting())
        m_host.AnswerPlayCall(platform::PlayCall{});
}

void frmPBP::ClickCallPlay() {
    if (!g_oCallLists.bCallButtons)
        return;
    const platform::PlayCall call = modGamePBP::CallPlay();
    if (call.eCall != platform::PlayCall::eKind::None)
        m_host.AnswerPlayCall(call);
}

void frmPBP::ClickSuggest() {
    if (!g_oCallLists.bCallButtons)
        return;
    modGamePBP::Suggest();
    RenderCallLists();
}

void frmPBP::ClickTimeout() {
    if (!g_oCallLists.bCallButtons)
        return;
    modGamePBP::CallTimeout();
}

void frmPBP::ClickLineup(bool bHome) {
    const auto& pTeam = bHome ? modSimEngine::g_oHomeTeam : modSimEngine::g_oAwayTeam;
    if (!pTeam)
        return;
    if (g_oCallLists.iPause == 2)
        ClickStart();
    // The pointer goes on to the chart, and the screen under it takes no
    // moves until the chart closes: nothing else would put the button out.
    for (const char* sOverlay : {"imgALineup", "imgHLineup"})
        Label(sOverlay)->clear();
    setEnabled(false);
    try {
        if (!g_fnOpenLineup)
            throw std::runtime_error("no depth chart screen");
        g_fnOpenLineup(this, pTeam->Id, pTeam->Id != modGlobals::g_oConfig->iTeamSelected);
    } catch (const std::exception&) {
        setEnabled(true);
    }
}

void frmPBP::ClickCPUSub(bool bHome) {
    if (modGamePBP::ToggleCPUSub(bHome ? 2 : 1))
        RenderSwitches();
}

void frmPBP::ClickGameLog() {
    modAudio::PlaySoundFile(true, kButtonSound);
    // The file as written so far; the game goes on writing after it.
    modGamePBP::FlushGameFiles();
    const auto path = modGamePBP::GameLogPath(modGlobals::g_oGameInfo->GameId);
    if (std::filesystem::exists(path))
        platform::Host().ShowPageWindow(path.string(), "Game log", PBPPx(12220), false);
}

void frmPBP::ClickPBPReport() {
    modAudio::PlaySoundFile(true, kButtonSound);
    modGamePBP::FlushGameFiles();
    const auto path = modGamePBP::CommentaryPath();
    if (std::filesystem::exists(path))
        platform::Host().ShowPageWindow(path.string(), "PBP report", PBPPx(12220), false);
}

void frmPBP::ChooseSpeed(int iIndex) {
    if (iIndex >= 0 && iIndex <= 6) {
        modSimEngine::g_oWatch.iSpeed = static_cast<std::int16_t>(iIndex + 1);
        m_pSpeed->setCurrentIndex(iIndex);
    }
}

// ---------------------------------------------------------------- statistics

void frmPBP::UpdatePBPStats() {
    const auto away = modGamePBP::TeamStatsColumn(false);
    const auto home = modGamePBP::TeamStatsColumn(true);
    for (int i = 0; i <= 12; ++i) {
        Label(PBPIndexed("lblATeamStats", i))->setText(QString::fromStdString(away[static_cast<std::size_t>(i)]));
        Label(PBPIndexed("lblHTeamStats", i))->setText(QString::fromStdString(home[static_cast<std::size_t>(i)]));
    }
    const auto drive = modGamePBP::DriveValues();
    for (int i = 1; i <= 5; ++i)
        Label(PBPIndexed("lblDrive", i))->setText(QString::fromStdString(drive[static_cast<std::size_t>(i)]));
    ClickStatShow(false, m_iATab);
    ClickStatShow(true, m_iHTab);
}

void frmPBP::ClickStatShow(bool bHome, int iCategory) {
    (bHome ? m_iHTab : m_iATab) = static_cast<std::int16_t>(iCategory);
    LoadGrid(bHome);
    static const int kAway[] = {0, 190, 1085, 2030};
    static const int kHome[] = {0, 12360, 13250, 14180};
    const int i = iCategory >= 1 && iCategory <= 2 ? iCategory : 3;
    QLabel* pPointer = Label(bHome ? "imgPointHome" : "imgPointAway");
    pPointer->move(PBPPx(bHome ? kHome[i] : kAway[i]), pPointer->y());
    pPointer->show();
}

void frmPBP::LoadGrid(bool bHome) {
    const auto& pTeam = bHome ? modSimEngine::g_oHomeTeam : modSimEngine::g_oAwayTeam;
    if (!pTeam)
        return;
    const auto rows = modGamePBP::LoadStats(pTeam->Id, bHome ? m_iHTab : m_iATab);
    const std::string sSide = bHome ? "lblH" : "lblA";
    const char* const kCols[] = {"GridName", "GridStat1", "GridStat2", "GridStat3"};
    auto& ids = bHome ? m_alHomeGridIds : m_alAwayGridIds;
    // A section's heading in the side's text colour, bold: the small letters'
    // thin strokes, smoothed over two pixels, read fainter than the colour.
    const std::int32_t lHeading = pTeam->GetTextColor();
    for (std::size_t r = 0; r <= 16; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            QLabel* p = Label(PBPIndexed((sSide + kCols[c]).c_str(), static_cast<int>(r)));
            p->setText(QString::fromStdString(rows[r].asCells[c]));
            p->setStyleSheet(rows[r].bHeading
                                 ? QStringLiteral("color: %1; font-weight: bold;").arg(ReadableText(lHeading, p).name())
                                 : QStringLiteral("color: rgb(212,208,200);"));
        }
        ids[r] = rows[r].lPlayerId;
    }
}

void frmPBP::DoubleClickGridName(bool bHome, int iRow) {
    if (iRow < 1 || iRow > 16)
        return;
    const std::int32_t lId = (bHome ? m_alHomeGridIds : m_alAwayGridIds)[static_cast<std::size_t>(iRow)];
    if (lId > 0)
        modNavigation::RunGuarded([lId] { modPlayerCard::ShowPlayerCard(lId); });
}

// ---------------------------------------------------------------- events

void frmPBP::Hover(QObject* pWatched) {
    const std::string s = pWatched->objectName().toStdString();
    const auto Lit = [this](const char* sOverlay, const char* sFile) {
        ShowPicture(Label(sOverlay), Ingame(sFile));
        m_bLit = true;
    };
    if (s == "lblTopPBPButtons(1)") {
        const char* const kLit[] = {"startlit.jpg", "resumelit.jpg", "pauselit.jpg"};
        Lit("imgTopPBPButtons(1)", kLit[g_oCallLists.iPause]);
        Label("imgTopPBPButtons(0)")->clear();
    } else if (s == "lblTopPBPButtons(0)") {
        Lit("imgTopPBPButtons(0)", "exitgamelit.jpg");
        const char* const kPlain[] = {"start.jpg", "resume.jpg", "pause.jpg"};
        Lit("imgTopPBPButtons(1)", kPlain[g_oCallLists.iPause]);
    } else if (s == "lblMin") {
        Lit("imgMinClose", "minlit.jpg");
    } else if (s == "lblClose") {
        Lit("imgMinClose", "closelit.jpg");
    } else if (s.starts_with("lblBottomButtons(") && !Label(s)->isEnabled()) {
        Label("imgBottomButtons")->clear(); // a button out of reach never lights
    } else if (s.starts_with("lblBottomButtons(")) {
        const char* const kLit[] = {"", "callplaylit.jpg", "suggestlit.jpg", "timeoutlit.jpg"};
        Label("imgBottomButtons")->setGeometry(Label(s)->geometry());
        Lit("imgBottomButtons", kLit[s[17] - '0']);
    } else if (s == "lblGameLog" || s == "lblPBPReport") {
        Label("imgPBPReport")->setGeometry(Label(s)->geometry());
        Lit("imgPBPReport", s == "lblGameLog" ? "gameloglit.jpg" : "pbpreportlit.jpg");
    } else if (s == "lblALineup" || s == "lblHLineup") {
        Lit(s == "lblALineup" ? "imgALineup" : "imgHLineup", "setlineuplit.jpg");
    } else if (s == "imgMinClose" || s == "imgBottomButtons" || s == "imgPBPReport" || s == "imgALineup" ||
               s == "imgHLineup") {
        Label(s)->clear();
    } else {
        // Over a control that is no button (a play, a player, a switch) every light goes out.
        PutOutLights();
    }
}

bool frmPBP::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseMove) {
        Hover(pWatched);
        // Handled here: passed on, the move would reach the screen's own
        // mouse-move, which puts every button out again at once.
        return true;
    }
    const std::string s = pWatched->objectName().toStdString();
    if (pEvent->type() == QEvent::MouseButtonDblClick) {
        for (const char* sGrid : {"lblAGridName(", "lblHGridName("})
            if (s.starts_with(sGrid))
                DoubleClickGridName(sGrid[3] == 'H', std::stoi(s.substr(13)));
        return false;
    }
    if (!modScreenParts::IsLeftClick(pWatched, pEvent))
        return false;
    const auto IndexOf = [&s](const std::string& sBase) {
        return s.starts_with(sBase + "(") ? std::stoi(s.substr(sBase.size() + 1)) : 0;
    };
    if (const int r = IndexOf("lblPlayName")) {
        modGamePBP::ClickPlayRow(r);
        RenderCallLists();
    } else if (const int b = IndexOf("lblBottomButtons")) {
        if (b == 1)
            ClickCallPlay();
        else if (b == 2)
            ClickSuggest();
        else
            ClickTimeout();
    } else if (s == "lblTopPBPButtons(1)") {
        ClickStart();
    } else if (s == "lblTopPBPButtons(0)") {
        ClickExit();
    } else if (s == "lblToggle" || s == "lblStatic(3)") {
        ClickToggle();
    } else if (s == "lblMin") {
        if (QWidget* pMain = parentWidget())
            pMain->showMinimized();
        showMinimized();
    } else if (s == "lblClose") {
        // The main window's exit question; it offers no save during a game.
        if (QWidget* pMain = parentWidget())
            pMain->close();
    } else if (s == "lblALineup" || s == "lblHLineup") {
        ClickLineup(s == "lblHLineup");
    } else if (s == "lblAISubA" || s == "lblAISubH") {
        ClickCPUSub(s == "lblAISubH");
    } else if (s == "lblGameLog") {
        ClickGameLog();
    } else if (s == "lblPBPReport") {
        ClickPBPReport();
    } else if (const int a = IndexOf("lblAStatShow")) {
        ClickStatShow(false, a);
    } else if (const int h = IndexOf("lblHStatShow")) {
        ClickStatShow(true, h);
    }
    return false;
}

void frmPBP::mouseMoveEvent(QMouseEvent*) { PutOutLights(); }

void frmPBP::PutOutLights() {
    // Every move over the ground comes here: the pictures are loaded again
    // only when a button shows lit.
    if (!m_bLit)
        return;
    m_bLit = false;
    for (const char* s : {"imgTopPBPButtons(0)", "imgBottomButtons", "imgPBPReport", "imgALineup", "imgHLineup"})
        Label(s)->clear();
    ShowPicture(Label("imgMinClose"), Ingame("minclos.jpg"));
    const char* const kPlain[] = {"start.jpg", "resume.jpg", "pause.jpg"};
    ShowPicture(Label("imgTopPBPButtons(1)"), Ingame(kPlain[g_oCallLists.iPause]));
}

void frmPBP::closeEvent(QCloseEvent* pEvent) {
    // The window's own close is the program's exit question.
    pEvent->ignore();
    if (QWidget* pMain = parentWidget())
        pMain->close();
}
