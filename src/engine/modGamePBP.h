#pragma once
// The two text files of a game and what the game screen is told. Every game
// writes its game log (saves/<save>/gamelogs/GameLog<id>.txt in the user data
// folder); a watched game also writes the commentary file PBPOutput.txt there.
// Both are UTF-8 with a carriage return and a line feed after each line, and
// a "[B]" beat marker stays in the log as it is.
#include "platform/Host.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace modGamePBP {

// --- The files ---
std::filesystem::path GameLogFolder();
std::filesystem::path GameLogPath(std::int32_t lGameId);
std::filesystem::path CommentaryPath();
// Creates the file anew (and its folder); an open one is closed first.
void OpenGameLog(std::int32_t lGameId);
void OpenCommentaryFile();
void CloseGameLog();
void CloseCommentaryFile();
// Puts what was written so far on the disk, the files staying open, so a
// viewer shows every line up to now.
void FlushGameFiles();
bool GameLogOpen();
bool CommentaryOpen();
// Whether anything reads the game's text as it is made: the game log, the
// commentary file, a shown game or a watcher of every action. With none of
// them the words of a play or a call are left unmade, and only the draws they
// take are made.
bool TextRead();
// One line (a text holding line breaks gives several) into the game log or the
// commentary file; nothing when that file is not open.
void GameLogLine(const std::string& sLine);
void CommentaryLine(const std::string& sLine);

// --- The lines ---
// The situation the action began at (side with the ball, down, distance and
// spot), with the period, the clock and the score as they stand.
std::string GetDriveHeader();
// The two play-call lines ("Offense: ..." and "Defense: ...", a line break
// between); empty while either play type is unset.
std::string GetPlayCallLogLine();

// --- The paced display of a watched game ---

// What the screen shows, step by step, as a text is revealed beat by beat:
// for each "[B]" the text up to it, ended with "." where a full stop stands
// just before or after the marker and with "..." otherwise; each shown marker
// then becomes its ending and a line break. The last step is the whole text.
std::vector<std::string> RevealSteps(const std::string& sText);
// The text with every marker replaced as the last step shows it.
std::string RevealWhole(const std::string& sText);
// The text with every "[B]" removed, as the commentary file holds it.
std::string WithoutBeats(std::string sText);
// The pause after a beat or a line at a display speed: 1 to 6 give 2.5, 2.0,
// 1.75, 1.5, 1.0 and 0.75 seconds, any other speed none.
double LinePause(std::int16_t iSpeed);
// Reveals a text on the game screen (watched games only), pausing after each
// step of RevealSteps, the whole text last: mode 0 on the commentary line, 1 on
// the result line, 2 on the penalty line; mode 5 shows only the first two steps
// on the commentary line and mode 6 the steps after them. An empty text shows
// nothing; a text that opens on a marker is shown once as it stands.
void ShowPBPText(const std::string& sText, std::int16_t iMode);
// Puts a line on a target (0 commentary, 1 result, 2 penalty) and waits the
// pause given in seconds, or the pause of the speed when it is 0 or less.
// Nothing when the game is not watched.
void ShowPBPLine(const std::string& sText, std::int16_t iTarget, double dPause);
// "1st" to "4th", " & " and the distance, or "G" when the distance reaches
// the goal line.
std::string GetDownDistanceText();
// A yard line's place on the field picture (1/1440 inch): 7505 at midfield;
// on "West" 4505 + 60 per yard, otherwise 10505 - 60 per yard.
std::int32_t GetBallX(const std::string& sHalf, std::int16_t iYardline);
// Writes a message of the game into the game log: the situation and play-call
// lines (left out for a penalty decision, and for a penalty or time-out line
// unless the snap's flag was a pre-snap foul of the offence), the message, and
// a blank line unless it names a penalty.
void ShowPenaltyLine(const std::string& sMessage);

// --- The user's play calling on the game screen ---
//
// The lists the screen shows while the user calls his side's plays: the play
// type and formation boxes, twelve play rows with the value behind each, the
// pointer, the captions of the two diagrams. The screen draws what it finds
// here and passes every click to the routines below; they write only this
// record, the watch switches (modSimEngine::g_oWatch) and the game screen's
// two diagrams and their captions, which they send to the screen as they
// draw, hide or write them: a row click writes its own side's caption only.
struct PlayCallLists {
    std::vector<std::string> asTypes;      // the play-type box
    int iType = -1;                        // its selected entry, -1 none
    std::vector<std::string> asFormations; // the formation box; entry i is formation i + 1
    int iFormation = -1;
    bool bBoxesEnabled = true;             // off while the user chooses his kickoff
    std::array<std::string, 13> asRows{};  // captions of rows 1 to 12
    std::array<std::int16_t, 13> aiPlayIds{}; // values behind them, kept when a caption is emptied
    int iPointerRow = 0;                   // the row the pointer stands at, 0 hidden
    std::int16_t iOff = 1;                 // 1 offensive plays, 2 defensive plays, 3 special teams
    std::int16_t iSelectPlay = 0;          // value of the row last selected
    bool bKickoffChoice = false;           // that value is a kickoff choice (1 or 2), not a play
    std::int16_t iPause = 0;               // 0 not started, 1 paused, 2 running
    std::string sPrimary;                  // "Primary:" or "Blitzers:"
    std::string sOffensePlay, sDefensePlay; // the captions the row clicks last wrote under the two diagrams
    bool bCallButtons = false;             // Call Play, Suggest, Timeout enabled
};
inline PlayCallLists g_oCallLists;

// The texts of the play-type box on offence and on defence.
const std::vector<std::string>& OffensiveTypeTexts();
const std::vector<std::string>& DefensiveTypeTexts();
// Prepares both boxes and the list for the coming call of the user's side.
void FillPlayCallLists();
// The user picks an entry of the play-type or formation box; the list follows.
void SelectPlayType(int iIndex);
void SelectFormation(int iIndex);
// A click on row 1 to 12: selects its play (nothing on an empty row) and draws
// it; a kickoff choice, a special-teams play or a play the catalogue no longer
// has hides the markers of its side's diagram instead.
void ClickPlayRow(int iRow);
// The list with the two kickoff choices, "Normal kickoff" selected.
void LoadKickoffOptions();
// The Top of the pointer at a row (1/1440 inch), 0 outside 1 to 12.
std::int32_t PointerTop(int iRow);
// Call Play: the answer for the driver's prompt, the selection the captions
// name; a type or formation whose list shows no play keeps the one before.
// eEnd stays GoOn and eCall None while the game has not been started or
// nothing was ever selected. The call becomes the side's previous call, where
// the next prompt opens, unless the play-type box shows the clock or the
// special-teams list, or the call is a kickoff choice, or an offensive call is
// a kick or a clock call (still selected after a list that shows no play).
platform::PlayCall CallPlay();
// Suggest: the computer's call for the user's side, selected in the lists.
void Suggest();
// Timeout: spends one of the user's side's time-outs and stops the clock for
// the time spent choosing; false (and no message) when none is left.
bool CallTimeout();
// The play-calling switch: false when the user's team does not play.
bool TogglePlayCalling();
// The "CPU sub" switch of a side (1 away, 2 home): only the user's team's
// changes, false for the other.
bool ToggleCPUSub(std::int16_t iSide);
// Both switches for a new game: the computer substitutes for its own team
// only.
void SetupSubs();
// The start, pause and resume button by the screen's state.
void PressStartPause();

// --- The statistics panels of the game screen ---
// The thirteen values of a side's team statistics column (false away, true home).
std::array<std::string, 13> TeamStatsColumn(bool bHome);
// Plays, yards, rushing, passing and time of the drive in progress (1 to 5).
std::array<std::string, 6> DriveValues();
// One row of a player grid: the four captions, a heading or a player, and the
// player's id (0 on a heading or an empty row).
struct GridRow {
    std::array<std::string, 4> asCells{};
    bool bHeading = false;
    std::int32_t lPlayerId = 0;
};
// The 17 rows (0 to 16) of a side's grid for one category (1 offence,
// 2 defence, 3 special teams) of the team's players.
std::array<GridRow, 17> LoadStats(std::int16_t iTeamId, std::int16_t iCategory);

} // namespace modGamePBP
