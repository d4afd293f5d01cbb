// Stand-in until the game shell is built: the screen router, for the keys of the commissioner, training, academic probation, standings, polls, computer rankings, week and report card screens and the stage screen's caption.
#pragma once
#include <string>

class QWidget;

namespace modInterface {

// Opens the screen of a router key and returns it; no screen for a key the
// router does not know yet.
// "Training" the offseason training screen, "AcademicProbation" the academic
// probation screen, each with its caption and filled for the user's team, in
// pParent.
// "WeekPostseason" the postseason week screen (weeks 16 to 21) beside the
// week screen in the main window's work area (or else pParent), reused while
// open; a week of 15 or less chosen there goes back to the week screen.
// "PlayoffGrid" the playoff bracket overlay, in pParent.
// "Commish" the commissioner screen in the main window's work area, closing
// the others, titled "Online league settings" and the year. "Standings",
// "Polls" and "CPUPolls" the standings, polls and computer rankings screens in
// the work area, closing the others (an open one stays and, for the
// standings, is loaded afresh); each writes its own title. "Status" the stage
// screen of the user's team; until it exists the title bar reads "Game Status"
// and the year and no screen opens. Both need the main window.
// "WeekSched" the week screen on the league's week, in the main window's work
// area (closing the others) or else in pParent; a week past 15 goes on to the
// postseason twin, "WeekPostseason".
// "ReportCard" the season report card of the user's team (ShowReportCard).
QWidget* LoadScreen(const std::string& sKey, QWidget* pParent = nullptr);

// The season report card of a team (its id as text) in the main window's work
// area, closing the others (an open card stays and is filled afresh), titled
// with the school's name, " Evaluation (" and the year; else in pParent.
QWidget* ShowReportCard(const std::string& sTeamId, QWidget* pParent = nullptr);

} // namespace modInterface
