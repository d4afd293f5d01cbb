#pragma once
// The one application of the screen tests, the game's own (an error escaping a
// screen is told, as in the game): every test takes the running one or
// makes it on first use, so tests can run in any order in one executable. An
// application made here is deleted when the test run ends, before the
// exit-time statics go (Qt crashes when it is torn down among them).
#include "ui/GameApplication.h"
#include "ui/frmMDIMain.h"
#include "ui/modFonts.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace ui_testing {

inline QApplication& UiApp() {
    if (auto* pApp = qobject_cast<QApplication*>(QCoreApplication::instance())) return *pApp;
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    struct AppEnvironment : ::testing::Environment {
        QApplication* pApp = nullptr;
        void TearDown() override {
            delete pApp;
            pApp = nullptr;
        }
    };
    auto* pEnvironment = new AppEnvironment;
    pEnvironment->pApp = new GameApplication(argc, argv);
    // The screens are measured in the faces the game installs, as in the game.
    modFonts::UseGameFonts();
    // The screen tests read pages in the plain view by design: no window of
    // theirs warns that the page viewer is missing.
    frmMDIMain::g_bPageViewerChecked = true;
    ::testing::AddGlobalTestEnvironment(pEnvironment); // gtest owns it
    return *pEnvironment->pApp;
}

// The program's end tells the application to quit, which makes every later wait
// of a window in the same test process return at once: a test that ends the
// program ends with one turn of the application's own loop, which clears it.
inline void ClearQuit() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace ui_testing
