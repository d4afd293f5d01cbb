#include "ui/GameApplication.h"

#include "engine/modSimEngine.h"
#include "ui/modNavigationScreens.h"

#include <QWidget>

#include <exception>

namespace {

// Tells the error in flight; leaving under a running game is no error: the
// game has unwound and the shell goes on leaving.
void TellCaught() {
    try {
        throw;
    } catch (const modSimEngine::GameAbandoned&) {
    } catch (const std::exception& e) {
        modNavigation::TellFailure(e.what());
    } catch (...) {
        modNavigation::TellFailure("an unknown error");
    }
}

} // namespace

bool GameApplication::notify(QObject* pReceiver, QEvent* pEvent) {
    try {
        return QApplication::notify(pReceiver, pEvent);
    } catch (...) {
        TellCaught();
    }
    return false;
}

int GameApplication::Run(const QWidget& mainWindow) {
    for (;;) {
        try {
            return exec();
        } catch (...) {
            TellCaught();
        }
        if (!mainWindow.isVisible())
            return 1;
    }
}
