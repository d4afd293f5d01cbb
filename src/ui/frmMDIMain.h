#pragma once
// The main window: frameless, 1024 by 768 (a little smaller on a smaller
// screen or when the ini file says so). Before a league is open it shows the
// title screen; with a league, the control panel on the left, the title bar
// across the top and the current screen in the work area. Closing it is the
// exit prompt.
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <string>

class QCloseEvent;
class frmMenu;
class frmOpen;
class frmTeamSummary;
class frmTitleBar;

class frmMDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDIMain(QWidget* pParent = nullptr);
    ~frmMDIMain() override;

    // The main window the screens open in (the last one made); nullptr when none.
    static frmMDIMain* Current();
    // The window's size for a screen of that height and the ini file's flag.
    static QSize WindowSize(int iScreenHeight, std::int16_t iLargeWindow);

    // The warning when no page viewer is installed: pages then show in the
    // plain view, without their frames and scripts.
    static constexpr const char* kNoPageViewer =
        "Requires an installation of the HTML viewer component version 5.5 or higher "
        "(It doesn't have to be your default browser, it just needs to be installed.)  "
        "A compatible version was not detected -- You may encounter problems with the game under your current "
        "configuration.";
    // Start-up looks for the page viewer once a run, over the first title
    // screen shown. The screen tests, which read pages in the plain view by
    // design, mark the check as made.
    static inline bool g_bPageViewerChecked = false;

    // The title bar's caption ("Create New League", "Game status (2015)").
    void SetCaption(const std::string& sCaption);
    std::string Caption() const;
    // Where the screens open: the whole client area, the panel and title bar included.
    QWidget* WorkArea() const { return m_pWorkArea; }
    frmOpen* TitleScreen() const;
    frmMenu* ControlPanel() const;
    frmTitleBar* TitleBar() const;
    frmTeamSummary* TeamSummary() const;

    // The title screen again, with no league shell around it.
    void ShowTitleScreen();
    // The new-league flow: clears an open league and opens the create-league
    // screen on fresh templates, with the control panel and title bar.
    void NewLeague();
    // After a league was loaded: the shell's windows and the stage task screen.
    void ShowLeague();
    // The control panel's Load: picks a save and, once loaded, shows it.
    void LoadLeague();
    // The control panel's season simulations: iSeasons seasons to the next
    // Training Camp week 1, then the stage task screen.
    void SimSeasons(std::int16_t iSeasons);
    // The final exit: both databases closed, the league freed (the window
    // hidden first) and the event loop ended.
    void EndProgram();

protected:
    // The exit prompt. A running game or season run is asked to stop first;
    // the exit completes back in the event loop once it has unwound.
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void StartUp();
    void ShowShell();
    void ShowTeamSummary();
    void InstallShellServices();
    bool OffersSave() const;
    // The window's unload once a close is accepted: the music stopped, the program ended.
    void Unload();

    QWidget* m_pWorkArea = nullptr;
    QPointer<frmOpen> m_pOpen;
    QPointer<frmMenu> m_pMenu;
    QPointer<frmTitleBar> m_pTitleBar;
    QPointer<frmTeamSummary> m_pSummary;
    bool m_bLeaving = false; // the user said yes: the close completes once nothing runs
};
