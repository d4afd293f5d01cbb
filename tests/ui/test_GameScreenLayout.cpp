// The watched game's screen reads whole, as the layout check of the other
// screens asks, every line (the scoreboard's, the diagrams' positions) clear
// of the bands of its picture: before the kickoff, at the play calls of a
// game in progress and while paused, with every school of the shipped league
// on its scoreboard and over its charts, and with every call its penalty line
// shows; and its buttons are pictures that light where they stand.
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modPBPText.h"
#include "engine/modPenalty.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "support/SameDraw.h"
#include "support/EngineFixture.h"
#include "ui/QtHost.h"
#include "ui/frmMDIMain.h"
#include "ui/frmPBP.h"
#include "ui/modScreenParts.h"

#include "SchoolColours.h"
#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

using modGamePBP::g_oCallLists;

namespace {

struct ButtonSeen {
    std::string sButton;
    bool bTextless = false;    // the picture carries the words
    bool bLitInPlace = false;  // its overlay shows a picture over the button itself
};

// How light the call buttons look, the mean of their pixels' luminance (0-255).
double CallButtonsLightness(frmPBP& screen) {
    double dSum = 0;
    long lCount = 0;
    for (int i = 1; i <= 3; ++i) {
        QLabel* pButton = screen.Label("lblBottomButtons(" + std::to_string(i) + ")");
        const QImage image = screen.grab(pButton->geometry()).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                dSum += qGray(image.pixel(x, y));
                ++lCount;
            }
    }
    return lCount ? dSum / lCount : 0;
}

// The pointer over each button in turn, as the player's passes over them.
void HoverEveryButton(frmPBP& screen, std::vector<ButtonSeen>& seen) {
    const std::pair<const char*, const char*> kButtons[] = {
        {"lblTopPBPButtons(0)", "imgTopPBPButtons(0)"}, {"lblTopPBPButtons(1)", "imgTopPBPButtons(1)"},
        {"lblBottomButtons(1)", "imgBottomButtons"},     {"lblBottomButtons(2)", "imgBottomButtons"},
        {"lblBottomButtons(3)", "imgBottomButtons"},     {"lblALineup", "imgALineup"},
        {"lblHLineup", "imgHLineup"},                    {"lblGameLog", "imgPBPReport"},
        {"lblPBPReport", "imgPBPReport"}};
    for (const auto& [sButton, sOverlay] : kButtons) {
        QLabel* pButton = screen.Label(sButton);
        QLabel* pOverlay = screen.Label(sOverlay);
        ASSERT_TRUE(pButton && pOverlay) << sButton;
        ui_testing::Hover(pButton);
        seen.push_back({sButton, pButton->text().isEmpty() && !pButton->accessibleName().isEmpty(),
                        !pOverlay->pixmap().isNull() && pOverlay->geometry() == pButton->geometry()});
    }
    // Minimise and close share one picture of the pair, as on the title bar of
    // every other screen, not two plain characters.
    QLabel* pPair = screen.Label("imgMinClose");
    for (const char* sButton : {"lblMin", "lblClose"}) {
        QLabel* pButton = screen.Label(sButton);
        ASSERT_TRUE(pButton && pPair) << sButton;
        ui_testing::Hover(pButton);
        seen.push_back({sButton, pButton->text().isEmpty(),
                        !pPair->pixmap().isNull() && pPair->geometry().contains(pButton->geometry())});
    }
}

} // namespace

TEST(GameScreenLayout, ReadsWholeBeforeTheKickoffAtThePlayCallsAndWhilePaused) {
    ui_testing::UiApp();
    engine_test::EngineFixture f(23);
    modGlobals::g_oConfig->iTeamSelected = engine_test::kHome;
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    std::vector<std::pair<std::string, std::vector<std::string>>> views;
    std::vector<ButtonSeen> buttons;
    modScreenParts::ClearMissingPictures();
    bool bPaused = false, bExited = false;
    int iCalls = 0;
    double dCallsOn = -1, dCallsOff = -1;
    bool bOffPressed = false;
    // The screen's texts and the lists of its play-type, formation and speed boxes.
    const auto look = [&](frmPBP* pScreen, const std::string& sWhen) {
        auto faults = ui_testing::ScreenLayoutFaults(pScreen);
        for (const std::string& sFault : ui_testing::EveryOpenListFaults(pScreen))
            faults.push_back(sFault);
        views.emplace_back(sWhen, faults);
    };
    QTimer robot;
    robot.setInterval(5);
    QObject::connect(&robot, &QTimer::timeout, &window, [&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting() || bExited)
            return;
        if (g_oCallLists.iPause == 0) {
            look(pScreen, "before the kickoff");
            HoverEveryButton(*pScreen, buttons);
            pScreen->ChooseSpeed(6);
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (g_oCallLists.iPause == 1) {
            look(pScreen, "paused");
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (!host.IsPrompting())
            return;
        look(pScreen, "play call " + std::to_string(iCalls + 1));
        if (iCalls == 0 && dCallsOff < 0) {
            // The call buttons with play calling switched off, then on again
            // (none lit under the pointer either time).
            modSimEngine::g_oWatch.iCallPlays = 0;
            platform::GameScreenValue toggle;
            toggle.sControl = "imgToggle";
            pScreen->ShowValue(toggle);
            dCallsOff = CallButtonsLightness(*pScreen);
            look(pScreen, "play calling off");
            ui_testing::Hover(pScreen->Label("lblBottomButtons(1)"));
            bOffPressed = !pScreen->Label("imgBottomButtons")->pixmap().isNull();
            modSimEngine::g_oWatch.iCallPlays = 1;
            pScreen->ShowValue(toggle);
            dCallsOn = CallButtonsLightness(*pScreen);
        }
        if (iCalls == 2 && !bPaused) {
            bPaused = true;
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (iCalls >= 4) {
            bExited = true;
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
            return;
        }
        ui_testing::Click(pScreen->Label("lblBottomButtons(2)"));
        ++iCalls;
        ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
    });
    robot.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    robot.stop();
    platform::SetHost(&f.host);
    ASSERT_TRUE(bExited);
    EXPECT_EQ(modScreenParts::MissingPictures(), std::vector<std::string>());
    // Switched off, the call buttons are shaded well below their lit-able look
    // and do not light under the pointer.
    ASSERT_GE(dCallsOn, 0);
    EXPECT_LT(dCallsOff, 0.6 * dCallsOn) << dCallsOff << " against " << dCallsOn;
    EXPECT_FALSE(bOffPressed);
    ASSERT_EQ(buttons.size(), 11u);
    for (const ButtonSeen& b : buttons) {
        EXPECT_TRUE(b.bTextless) << b.sButton;
        EXPECT_TRUE(b.bLitInPlace) << b.sButton << " shows no lit picture over itself";
    }
    for (const auto& [sWhen, faults] : views) {
        std::string sListed;
        for (const auto& s : faults)
            sListed += "\n  " + s;
        EXPECT_TRUE(faults.empty()) << sWhen << ":" << sListed;
    }
}

namespace {

// The game screen over the engine fixture's game, opened by the host as a
// watched game opens it; the host is put back however a test ends.
struct OpenGameScreen {
    engine_test::EngineFixture f{23};
    frmMDIMain window;
    QtHost host{&window};
    frmPBP* pScreen = nullptr;

    OpenGameScreen() {
        engine_test::StartGameState();
        platform::SetHost(&host);
        host.OpenGameScreen();
        pScreen = host.GameScreen();
        pScreen->show();
    }
    ~OpenGameScreen() {
        host.CloseGameScreen();
        platform::SetHost(&f.host);
    }
};

} // namespace

// Every school of the shipped league on the scoreboard and over the charts,
// two at a time as a watched game opens them: each name whole in its colour,
// kept where it reads on the screen's ground, clear of the bands of the
// screen's picture, and clear of the scoreboard's rims at its widest.
TEST(GameScreenLayout, EverySchoolsNameReadsOnTheScoreboardAndOverItsChart) {
    ui_testing::UiApp();
    OpenGameScreen game;
    frmPBP& screen = *game.pScreen;
    QLabel* pAway = screen.Label("lblAway2");
    QLabel* pHome = screen.Label("lblHome2");
    ui_testing::ShowsSchoolColour({pAway, pHome});
    for (const char* sGrid : {"lblAGrid", "lblHGrid"})
        for (const char* sColumn : {"Name", "Stat1", "Stat2", "Stat3"})
            for (int r = 0; r <= 16; ++r)
                ui_testing::ShowsSchoolColour(
                    {screen.Label(std::string(sGrid) + sColumn + "(" + std::to_string(r) + ")")});
    const std::vector<ui_testing::School> schools = ui_testing::ShippedSchools();
    ASSERT_EQ(schools.size(), 120U);
    platform::GameScreenValue stats;
    stats.sControl = "UpdatePBPStats";
    for (std::size_t i = 0; i + 1 < schools.size(); i += 2) {
        ui_testing::Dress(engine_test::kAway, schools[i]);
        ui_testing::Dress(engine_test::kHome, schools[i + 1]);
        modSimEngine::ShowScoreboardTeams();
        platform::Host().ShowGameValue(stats);
        const auto faults = ui_testing::ScreenLayoutFaults(&screen);
        EXPECT_TRUE(faults.empty()) << schools[i].sAbbr << " at " << schools[i + 1].sAbbr << ":"
                                    << ui_testing::FaultLines(faults);
    }
    // The widest name on both sides: its letters keep a few pixels off the
    // scoreboard's rim, beside which the left one starts and the right one ends.
    const QFontMetrics metrics(pAway->font());
    const auto widest = std::max_element(schools.begin(), schools.end(), [&](const auto& a, const auto& b) {
        return metrics.horizontalAdvance(QString::fromStdString(a.sName).toUpper()) <
               metrics.horizontalAdvance(QString::fromStdString(b.sName).toUpper());
    });
    ui_testing::Dress(engine_test::kAway, *widest);
    ui_testing::Dress(engine_test::kHome, *widest);
    modSimEngine::ShowScoreboardTeams();
    EXPECT_TRUE(ui_testing::ScreenLayoutFaults(&screen).empty()) << widest->sName;
    for (QLabel* pName : {pAway, pHome})
        EXPECT_EQ(ui_testing::MarksUnder(&screen, ui_testing::TextBox(pName, &screen).adjusted(-5, 0, 5, 0)), 0)
            << pName->objectName().toStdString() << " '" << pName->text().toStdString()
            << "' runs to the scoreboard's rim";
}

// The penalty line with every call the shown game makes: each foul of the
// catalogue called against the widest school of the shipped league, with the
// most yards its rule gives (a defensive foul far from the goal, grounding's
// and interference's longest), reads whole under its caption and clear of the
// play call's caption below.
TEST(GameScreenLayout, EveryPenaltyCallAgainstTheWidestSchoolReadsWholeOnThePenaltyLine) {
    ui_testing::UiApp();
    OpenGameScreen game;
    frmPBP& screen = *game.pScreen;
    QLabel* pLine = screen.Label("lblPenalty");
    const QFontMetrics metrics(pLine->font());
    const std::vector<ui_testing::School> schools = ui_testing::ShippedSchools();
    const auto widest = std::max_element(schools.begin(), schools.end(), [&](const auto& a, const auto& b) {
        return metrics.horizontalAdvance(QString::fromStdString(a.sName)) <
               metrics.horizontalAdvance(QString::fromStdString(b.sName));
    });
    ui_testing::Dress(engine_test::kAway, *widest);
    ui_testing::Dress(engine_test::kHome, *widest);
    // The play call's caption under the line, as a call shows it.
    modGamePBP::g_oCallLists.sPrimary = "Blitzers:";
    screen.BeginPrompt();
    std::vector<std::string> calls;
    {
        testing_support::SameDraw highest(0.999);
        platform::RandomSourceScope scope(highest);
        for (std::int32_t lCode = 1; lCode <= 36; ++lCode) {
            engine_test::StartGameState();
            engine_test::Situation("Home", "Home", 20, 1, 10);
            engine_test::Clock(1, 600);
            modGlobals::g_oGameInfo->iYardage = 15;
            modSimEngine::g_iWatchMode = 1;
            modPBPText::g_sPenaltyText.clear();
            modPenalty::AssessPenalty(lCode);
            modSimEngine::g_iWatchMode = 0;
            calls.push_back(modPBPText::g_sPenaltyText);
        }
    }
    modPBPText::g_sPenaltyText.clear();
    ASSERT_EQ(calls[31], "Grabbing Face Mask against " + widest->sName + ", for 15 yards and an automatic first down.");
    ASSERT_EQ(calls[15], "Intentional Grounding against " + widest->sName + ", for 15 yards and a loss of down.");
    for (const std::string& sCall : calls) {
        platform::Host().ShowGameText(sCall, 2);
        const auto faults = ui_testing::ScreenLayoutFaults(&screen);
        EXPECT_TRUE(faults.empty()) << sCall << ":" << ui_testing::FaultLines(faults);
    }
}
