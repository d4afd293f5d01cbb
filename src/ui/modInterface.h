#pragma once
// The screen router: every work-area screen opens through LoadScreen by its
// key. The keys, their teams and captions are the core table of
// common/modInterfaceRoutes.h; here each built screen registers its opener.
#include "common/modInterfaceRoutes.h"

#include <functional>
#include <string>

class QEvent;
class QWidget;

namespace modInterface {

// Opens the screen of a router key and returns it (nullptr when nothing opens).
// Every call first clears the title bar's overlay. With no league open nothing
// else happens; a key outside the table (another letter case included) opens
// nothing. With the main window the key's caption goes to the title bar and the
// other work-area screens close; a key whose screen is not built yet leaves the
// work area empty with screen id 0. Without the main window the screen opens
// in pParent, as the screen tests use it.
// Three keys outside the table serve the screens themselves: "WeekPostseason"
// the postseason week screen beside the week screen (reused while open; a
// week of 15 or less chosen there goes back to the week screen),
// "WeekPostseasonHidden" the same screen as the week screen's load makes it
// (hidden, no page drawn) and "PlayoffGrid" the playoff bracket overlay, in
// pParent.
QWidget* LoadScreen(const std::string& sKey, QWidget* pParent = nullptr);

// What an opener is given: where the screen goes, its route and its team.
using Opener = std::function<QWidget*(QWidget* pArea, const ScreenRoute& route, std::int16_t iTeam)>;
// A screen's opener for a key of the table; a later registration replaces it.
void RegisterOpener(const std::string& sKey, Opener opener);
bool HasOpener(const std::string& sKey);

// The season report card of a team (its id as text) in the main window's work
// area, closing the others (an open card stays and is filled afresh), titled
// with the school's name, " Evaluation (" and the year; else in pParent.
QWidget* ShowReportCard(const std::string& sTeamId, QWidget* pParent = nullptr);

// The list keys of the shell, acting on the open list screen that the
// current-screen id names and on nothing while that screen is closed: one row
// up, one row down, and any other key handed to the screen's own keys.
void ScrollListUp();
void ScrollListDown();
void ForwardKeyDown(int iKey);
// What the shell's windows do with a key pressed on them: ' and / move the
// list, every other key goes on to the current screen.
void ShellKeyDown(int iKey);
// What the shell's windows do with an event before Qt's own handling: a press
// of Tab or Shift+Tab, which Qt would spend on the focus, goes to ShellKeyDown
// while the current screen takes them as keys (the visits screen, with no
// recruit card over it). True when it took the event.
bool ShellTabKey(QEvent* pEvent);

// The mouse-out reset the screens' backgrounds call: the summary panel's
// schedule lines white and its tabs unlit, the control panel's pointer and
// buttons unlit, the close buttons unlit. Nothing while no league is open.
void ResetHighlights();

} // namespace modInterface
