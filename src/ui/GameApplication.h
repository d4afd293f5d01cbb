#pragma once
// The game's application: the last stop of an error on its way into the window
// loop. Screens guard their own actions (modNavigation::RunGuarded); whatever
// still escapes an event or a slot is told to the user here and the game goes
// on, where Qt would end the program.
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
