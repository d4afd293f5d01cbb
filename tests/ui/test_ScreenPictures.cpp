// What the shell and every screen the router opens show a new player: each
// picture they ask for, loaded through the game's own paths from the program
// folder the build laid out (with every part hovered, so that the lit
// pictures load too).
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/modInterface.h"
#include "ui/modScreenParts.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace {

// The mouse over each label of the window in turn, as a player's pointer
// passes over the buttons.
void HoverEverything(QWidget* pWindow) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<QLabel>> labels;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>())
        labels.emplace_back(pLabel);
    for (const auto& pLabel : labels)
        if (pLabel && pLabel->isVisibleTo(pWindow))
            ui_testing::Hover(pLabel);
}

// Opens the league's frame (each menu of the control panel in turn) and then
// every screen the router has, handing each view to fnCheck with its name.
void VisitEveryScreen(frmMDIMain& window, const std::function<void(const std::string&)>& fnCheck) {
    window.ShowLeague();
    ASSERT_TRUE(window.ControlPanel());
    for (std::int16_t iTab = 1; iTab <= clsMenuModel::kMenus; ++iTab) {
        window.ControlPanel()->ClickTab(iTab);
        fnCheck("the league's frame, menu " + std::to_string(iTab));
    }
    for (const auto& route : modInterface::Routes()) {
        if (!modInterface::HasOpener(route.sKey))
            continue;
        modInterface::LoadScreen(route.sKey);
        fnCheck(route.sKey);
    }
    for (const char* sKey : {"WeekPostseason", "PlayoffGrid"}) {
        modInterface::LoadScreen(sKey, window.WorkArea());
        fnCheck(sKey);
    }
}

std::string Listed(const std::vector<std::string>& paths) {
    std::string s;
    for (const auto& p : paths)
        s += "\n  " + p;
    return s;
}

} // namespace

TEST(ScreenPictures, EveryPictureTheShellAndItsScreensNameIsInstalled) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    modScreenParts::ClearMissingPictures();

    frmMDIMain window;
    window.show();
    HoverEverything(&window);
    EXPECT_EQ(modScreenParts::MissingPictures(), std::vector<std::string>()) << "the title screen:"
                                                                            << Listed(modScreenParts::MissingPictures());

    VisitEveryScreen(window, [&](const std::string& sView) {
        HoverEverything(&window);
        EXPECT_EQ(modScreenParts::MissingPictures(), std::vector<std::string>())
            << sView << ":" << Listed(modScreenParts::MissingPictures());
        modScreenParts::ClearMissingPictures();
    });
}
