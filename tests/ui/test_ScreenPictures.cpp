// What the shell and every screen the router opens show a new player: each
// picture they ask for, loaded through the game's own paths from the program
// folder the build laid out (with every part hovered, so that the lit
// pictures load too), and each caption whole inside its control.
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
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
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

// The shown single-line captions wider than their labels, as
// "name 'caption' needs N of W".
std::vector<std::string> ClippedCaptions(QWidget* pWindow) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> clipped;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>()) {
        const QString sText = pLabel->text();
        // The team banner's marquee repeats the name past its edge on purpose.
        if (!pLabel->isVisibleTo(pWindow) || sText.trimmed().isEmpty() || pLabel->wordWrap() ||
            Qt::mightBeRichText(sText) || pLabel->objectName() == QStringLiteral("lblTeamMarquee"))
            continue;
        pLabel->ensurePolished();
        const QFontMetrics metrics(pLabel->font());
        int iNeed = 0;
        for (const QString& sLine : sText.split(QLatin1Char('\n')))
            iNeed = std::max(iNeed, metrics.horizontalAdvance(sLine));
        const int iHave = pLabel->contentsRect().width() - 2 * pLabel->margin();
        if (iNeed > iHave + 1)
            clipped.push_back(pLabel->objectName().toStdString() + " '" + sText.toStdString() + "' needs " +
                              std::to_string(iNeed) + " of " + std::to_string(iHave));
    }
    return clipped;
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

TEST(ScreenPictures, EveryCaptionFitsItsControl) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    frmMDIMain window;
    window.show();
    EXPECT_EQ(ClippedCaptions(&window), std::vector<std::string>()) << "the title screen:"
                                                                    << Listed(ClippedCaptions(&window));
    VisitEveryScreen(window, [&](const std::string& sView) {
        EXPECT_EQ(ClippedCaptions(&window), std::vector<std::string>()) << sView << ":" << Listed(ClippedCaptions(&window));
    });
}
