#pragma once
// The title screen: the first thing the user sees while no league is open.
// Six buttons over its menu picture: new league, load, delete a save, the home
// page, the manual and exit; and the version label.
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;

class frmOpen : public QWidget {
    Q_OBJECT
public:
    explicit frmOpen(QWidget* pParent = nullptr);
    ~frmOpen() override;

    // The menu picture with button iIndex (1 to 6) lit.
    void SetMenuPosition(std::int16_t iIndex);
    // "Version: " and the major number, "." and the minor and revision written together.
    static std::string VersionText(int iMajor, int iMinor, int iRevision);
    // The home page address from the ini file ("" none: the button opens nothing).
    static std::string HomePage();

    // The buttons' actions, as the clicks run them.
    void CreateLeague();
    void LoadSavedGame();
    void DeleteSavedGame();
    void OpenHomePage();
    void ExitGame();

    QLabel* imgMenu = nullptr;
    // Element i is the button of menu index i (element 0 unused).
    std::array<QLabel*, 7> lblButtons{};
    QLabel*& lblCreateLeague = lblButtons[1];
    QLabel*& lblLoadSavedGame = lblButtons[2];
    QLabel*& lblMultiplayer = lblButtons[3];
    QLabel*& lblUpdate = lblButtons[4];
    QLabel*& lblHelp = lblButtons[5];
    QLabel*& lblExitGame = lblButtons[6];
    QLabel* lblGameVersion = nullptr;
    QLabel* lblDrag = nullptr;

    // What the new-league button runs after the league is cleared (the shell
    // opens the create-league screen); the screen unloads itself afterwards.
    std::function<void()> fnNewLeague;
    // What a successful load runs before the screen unloads itself.
    std::function<void()> fnLoaded;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
};
