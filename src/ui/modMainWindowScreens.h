#pragma once
// The screen side of modMainWindow: what a screen may ask of the main window,
// without the main window's header, so that the window that owns the screens
// is never included by them. Each call does nothing (or gives nullptr, false)
// while no main window is up, as in the tests of a lone screen.
#include <string>

class QWidget;
class frmMenu;
class frmTeamSummary;
class frmTitleBar;

namespace modMainWindow {

// True while a main window is up.
bool IsUp();
// Where the screens open, the title bar and the two panels of the league shell.
QWidget* WorkArea();
frmTitleBar* TitleBar();
frmTeamSummary* TeamSummary();
frmMenu* ControlPanel();
// The same parts of a given window, nullptr when it is no main window.
QWidget* WorkAreaOf(QWidget* pWindow);
frmTitleBar* TitleBarOf(QWidget* pWindow);
// True when the widget sits inside the main window.
bool Holds(const QWidget* pWidget);
// The title bar's caption.
void SetCaption(const std::string& sCaption);
// Closing the main window: its exit question.
void Close();
// The final exit (databases closed, league freed, event loop ended).
void EndProgram();

} // namespace modMainWindow
