#pragma once
// The main window of the game: 1024 by 768, the title screen in its middle.
#include <QMainWindow>

class QCloseEvent;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* pParent = nullptr);

protected:
    // The window never closes under a running game: leaving asks the game to
    // stop, and the window closes once the game has unwound.
    void closeEvent(QCloseEvent* pEvent) override;
};
