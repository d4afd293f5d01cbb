#include "ui/GameApplication.h"

#include "engine/modSimEngine.h"
#include "ui/modNavigationScreens.h"
#include "ui/modScreenParts.h"

#include <QPointer>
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
        modNavigation::TellFailure(e);
    } catch (...) {
        modNavigation::TellFailure("an unknown error");
    }
}

// Stops a mouse move at the widget it ends at while it is delivered: the
// receiver, or the first of its parents that is not ground; on every way out
// the widget's own setting comes back.
class MoveStop {
public:
    MoveStop(QObject* pReceiver, const QEvent* pEvent) {
        if (pEvent->type() != QEvent::MouseMove || !pReceiver->isWidgetType())
            return;
        QWidget* pStop = static_cast<QWidget*>(pReceiver);
        while (modScreenParts::IsGround(pStop) && !pStop->isWindow() && pStop->parentWidget())
            pStop = pStop->parentWidget();
        if (pStop->testAttribute(Qt::WA_NoMousePropagation))
            return;
        m_pStop = pStop;
        pStop->setAttribute(Qt::WA_NoMousePropagation);
    }
    ~MoveStop() {
        if (m_pStop)
            m_pStop->setAttribute(Qt::WA_NoMousePropagation, false);
    }
    MoveStop(const MoveStop&) = delete;
    MoveStop& operator=(const MoveStop&) = delete;

private:
    QPointer<QWidget> m_pStop; // a move may close its screen
};

} // namespace

bool GameApplication::notify(QObject* pReceiver, QEvent* pEvent) {
    // An event is an action of the coach, or a part of the one under way (an
    // event its own window work sends, one of a dialog it opens).
    const modNavigation::ActionScope action;
    try {
        const MoveStop stop(pReceiver, pEvent);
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
