#pragma once
// The game's application: the last stop of an error on its way into the window
// loop. Screens guard their own actions (modNavigation::RunGuarded); whatever
// still escapes an event or a slot is told to the user here and the game goes
// on, where Qt would end the program.
//
// It also keeps the screens' mouse model: a mouse move goes to the control
// under the mouse only, and a screen's own move handler runs only where the
// mouse is over the screen's ground. Qt passes a move a control ignores (a
// label does) on to the control's parents, whose ground handler would put the
// pictures the control has just lit straight back. A widget that only stands
// in for part of its screen's ground (modScreenParts::MarkGround) passes the
// move on to the screen. Clicks, the wheel and tool tips climb as Qt has them.
#include <QApplication>

class QWidget;

class GameApplication : public QApplication {
public:
    GameApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* pReceiver, QEvent* pEvent) override;

    // Runs the window loop while the main window is up: an error that still
    // leaves the loop is told and the loop runs again.
    int Run(const QWidget& mainWindow);
};
