#pragma once
// The commentary of a watched game: the play's text on the game screen and in
// the commentary file, the scoreboard and field, and the user's play-call
// prompt. A quick simulation does nothing here.
#include <memory>
#include <string>

class clsGameInfo;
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

// --- The entry and the scrimmage dispatch ---

// The run kind of a play by its name (case counts): 1 "counter" or "draw",
// 2 "pitch" or "toss", 3 "fake", 4 any other.
std::int16_t GetRunKind(const std::string& sPlayName);
// Works out the family, run kind, direction, route letter and depth of the
// called play and narrates it; may set the play's receiver when none was
// recorded.
void WriteOffensivePlayText();
// Narrates one play from scrimmage with the five values of the dispatch, shows
// it with the play diagram between its beats, writes its file line and
// redraws the field.
void NarratePlay(std::int16_t iPlayFamily, std::int16_t iRunKind, const std::string& sDirection,
                 const std::string& sRouteLetter, std::int16_t iRouteDepth);

// --- Lineup slots (1 RB, 2 FB, 3-5 receivers 1-3, 6 TE 1, 7 QB, 10-11 wingbacks,
// 12-13 TE 2-3, 14-15 receivers 4-5) ---

// The player in a slot; an empty or unknown slot gives receiver 1, else the
// running back.
std::int32_t GetSlotPlayerId(std::int16_t iSlot);
// The slot of the play's receiver or runner; 0 when he is in none.
std::int16_t GetReceiverSlot();
std::int16_t GetRunnerSlot();

// --- Penalties, pre-snap and kicks ---

// The call of penalty slot 1 up to the full stop before "The Penalty"; empty
// when there is none.
std::string GetShortCall(const clsGameInfo& g);
// Tells a fake kick, an onside kick, a safety or a pre-snap foul whole; true
// when it did (false and nothing written otherwise).
bool GetPreSnapText();
// The flag commentary that follows a play: one flag, several, offsetting fouls
// or the official call; left alone when nothing was flagged.
void GetPenaltyText();
void NarrateKickoff(const clsGameInfo& g);
void NarratePunt(const clsGameInfo& g);
void NarrateExtraPoint(const clsGameInfo& g);
void NarrateFieldGoal(const clsGameInfo& g);
// The yard line a kick return reached, as the kick texts name it.
std::int16_t KickSpot(const clsGameInfo& g);

// --- The screen ---

// The field picture's values, on the screen's scale of 1/1440 inch.
struct FieldDisplay {
    std::string sAwayScore, sHomeScore;
    bool bAwayTOShown = true, bHomeTOShown = true;
    std::int32_t lAwayTOLeft = 0, lAwayTOWidth = 0, lHomeTOLeft = 0, lHomeTOWidth = 0;
    std::string sTime, sQuarter, sDownDist, sField;
    std::string sSideArrow; // picture under the program folder
    std::int32_t lPossessTop = 0, lPossessLeft = 0;
    bool bField = false; // the field lines and ball below are set
    std::int32_t lScrimmageX = 0, lFirstDownX = 0, lBallLeft = 0;
    std::string sBallPicture;
};
FieldDisplay ComputeFieldDisplay(const clsGameInfo& g);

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
