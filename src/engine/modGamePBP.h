#pragma once
// The two text files of a game and what the game screen is told. Every game
// writes its game log (saves/<save>/gamelogs/GameLog<id>.txt in the user data
// folder); a watched game also writes the commentary file PBPOutput.txt there.
// Both are UTF-8 with a line feed after each line, and a "[B]" beat marker
// stays in the log as it is.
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
bool GameLogOpen();
bool CommentaryOpen();
// One line (a text holding line breaks gives several) into the game log or the
// commentary file; nothing when that file is not open.
void GameLogLine(const std::string& sLine);
void CommentaryLine(const std::string& sLine);

// --- The lines ---
// The situation of the snap: side with the ball, period, down, distance, spot,
// clock and score.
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
// beat: mode 0 on the commentary line, 1 on the result line, 2 on the penalty
// line; mode 5 shows only the first two beats of the commentary line and mode
// 6 the rest of it (the first two passed over), then the whole text.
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

} // namespace modGamePBP
