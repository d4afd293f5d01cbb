#pragma once
// The switches of a watched game. The game screen writes them while the game
// waits for it (the start button, the pace after an action, the play-call
// prompt, the penalty question); the game flow reads them where it comes to
// them and never reads a widget. A quick simulation leaves them all 0.
#include <array>
#include <cstdint>

struct clsWatchState {
    std::int16_t iWatchMode = 0;  // 1 while the game is shown; the finish button sets 0
    std::int16_t iGamePaused = 0; // 1 before the start button and while paused
    std::array<std::int16_t, 3> aiUserCalls{}; // 1 when the user calls that side: 1 away, 2 home
    std::int16_t iUserPick = 0;   // the play last picked in the screen's play list, 0 none
    std::int16_t iSpikeCall = 0;  // the quarterback spikes the ball on this snap
    std::int16_t iKneelCall = 0;  // the quarterback takes a knee on this snap
    std::int16_t iCallPlays = 0;  // 1 while the user calls the plays of his side
    std::int16_t iUser = 0;       // the user's side: 1 away, 2 home, 0 neither
    std::int16_t iSpeed = 0;      // the display pace chosen on the screen
    std::int16_t iSuggestPlay = 0; // the computer's call offered for the user's side
    std::int16_t iCPUOffCall = 0; // the computer's calls of the last snap
    std::int16_t iCPUDefCall = 0;
    std::array<std::int16_t, 3> aiCPUSub{}; // the "CPU sub" toggles, 1 lit: 1 away, 2 home
    std::int16_t iTimeoutCalled = 0; // the user spent a time-out since the last prompt
    std::int16_t iOldOffPlay = 0;
    std::int16_t iOldDefPlay = 0;
};
