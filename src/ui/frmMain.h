#pragma once
// The main window of the game: 1024 by 768, the title screen in its middle.
#include <QMainWindow>

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* pParent = nullptr);
};
