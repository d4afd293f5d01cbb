#pragma once
// The commentary of a watched game: the play's text on the game screen and in
// the commentary file, the scoreboard and field, and the user's play-call
// prompt. A quick simulation does nothing here.
#include <memory>

class clsOffPlay;

namespace modPBPText {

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
