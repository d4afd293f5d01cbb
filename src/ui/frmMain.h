#pragma once
// The main window of the game: 1024 by 768, the title bar's caption across the
// top, and the work area in which the screens open. Until the title screen and
// the menus exist, the work area offers the way into a new league.
#include <QMainWindow>

#include <string>

class QCloseEvent;
class QLabel;
class QPushButton;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* pParent = nullptr);
    ~frmMain() override;

    // The main window the screens open in (the last one made); nullptr when none.
    static frmMain* Current();

    // The title bar's caption ("Create New League", "Game Status (2015)").
    void SetCaption(const std::string& sCaption);
    std::string Caption() const;
    // Where the screens open: the area below the title bar.
    QWidget* WorkArea() const { return m_pWorkArea; }

    // The new-league flow: clears an open league and opens the create-league
    // screen on fresh templates.
    void NewLeague();

    QLabel* lblTitle = nullptr;
    QPushButton* btnNewLeague = nullptr;

protected:
    // The window never closes under a running game: leaving asks the game to
    // stop, and the window closes once the game has unwound.
    void closeEvent(QCloseEvent* pEvent) override;

private:
    QWidget* m_pWorkArea = nullptr;
};
