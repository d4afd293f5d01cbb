#pragma once
// The two text files of a game and what the game screen is told. Every game
// writes its game log (saves/<save>/gamelogs/GameLog<id>.txt in the user data
// folder); a watched game also writes the commentary file PBPOutput.txt there.
// Both are UTF-8 with a line feed after each line, and a "[B]" beat marker
// stays in the log as it is.
#include <cstdint>
#include <filesystem>
#include <string>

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

// Shows the text in the game screen (watched games only); mode 0 an action's
// message, 2 a period message.
void ShowPBPText(const std::string& sText, std::int16_t iMode);
// Writes a message of the game into the game log: the situation and play-call
// lines (left out for a penalty decision, and for a penalty or time-out line
// unless the snap's flag was a pre-snap foul of the offence), the message, and
// a blank line unless it names a penalty.
void ShowPenaltyLine(const std::string& sMessage);

} // namespace modGamePBP
