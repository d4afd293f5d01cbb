#pragma once
// The commentary of a watched game: the play's text on the game screen and in
// the commentary file, the scoreboard and field, and the user's play-call
// prompt. A quick simulation does nothing here.
#include <memory>
#include <string>

class clsOffPlay;

namespace modPBPText {

// The commentary of the action in hand, all plain text, empty when nothing is
// pending. The entry empties the play, result and flag texts; the penalty and
// injury lines are filled elsewhere during the action and emptied once shown.
inline std::string g_sPlayText;   // the action told, "[B]" marking the beats
inline std::string g_sResultText; // the one-line result
inline std::string g_sFlagText;   // the penalty commentary that follows the play
inline std::string g_sPenaltyText; // the official penalty line beside the flag
inline std::string g_sInjuryText;  // the injury line beside the injury picture

// Lets the window breathe; in a watched game redraws the scoreboard and field.
void UpdateFieldDisplay();
// In a watched game: the action's entry in the commentary file and its text on
// the screen.
void WritePlayText();
// In a watched game: shows the situation and, when the user calls the side
// concerned, waits for his call (a play, a spike or a kneel), which it writes
// into the game state (replacing oPlay for an offensive call). Then runs off
// the seconds the last action held back.
void PromptUserPlay(std::shared_ptr<clsOffPlay>& oPlay);

} // namespace modPBPText
