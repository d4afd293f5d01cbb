#pragma once
// The narrator frame of the play-by-play commentary: how a play from
// scrimmage is turned into a sentence.
//
// A narrator is two things kept apart:
//
//  1. A branch selector in code. It reads the finished snap (PBPState: the
//     game state and the players on the field), works out its names with one
//     of the two name routines (GetReceiverNames for the pass narrators,
//     GetBallCarrierNames for the run narrators), tests the outcome in its own
//     fixed order (sack before interception, fumble before touchdown, bands of
//     yards ...) and draws the variant of the branch it entered with
//     DrawVariant(n), one draw per branch entered and none in a branch with a
//     single text.
//
//  2. A sentence table as data: a constexpr array of PBPSentence rows keyed by
//     branch name and variant (1 to n; a branch with one text is variant 1).
//     A text is one string in which {name} inserts a value (PBPValues) and
//     "[B]" marks a beat where the game screen pauses. The quoted pieces of a
//     sentence are joined with nothing between them, so a sentence written as
//     {passer}" drops back to pass[B]. He sees ""the rush" is stored as
//     "{passer} drops back to pass[B]. He sees the rush".
//
// A narrator hands its text to the frame by returning a PBPNarration (the
// branch and variant it chose and the finished text); the frame
// (NarratePlay) puts the text in g_sPlayText, adds the return, time-out and
// flag sentences and builds the result line. A narrator shows nothing, writes
// no file and changes no game state, so a test calls it with a fixture state
// and scripted draws and checks the branch, the variant and the draws used.
//
// Example (a narrator with a no-tackler form and a three-variant band):
//
//   constexpr PBPSentence kSweepSentences[] = {
//       {"gain", 1, "{runner} takes the pitch {direction}[B] and is pulled down by {tackler}."},
//       {"gain", 2, "{runner} bounces it outside[B] before {tackler} drags him down."},
//       {"gain", 3, "{runner} finds a crease[B] and {tackler} finally brings him down."},
//       {"gain.oob", 1, "{runner} takes the pitch {direction}[B] and steps out of bounds."},
//   };
//   PBPTable SweepSentences() { return kSweepSentences; }
//
//   PBPNarration NarrateSweep(const PBPState& st, const PBPPlayInputs& in) {
//       const RunNames n = GetBallCarrierNames(st);
//       const PBPValues v = RunValues(n, st.oGame, in);
//       if (n.sTackler == kNobody)
//           return Tell(kSweepSentences, "gain.oob", 1, v);
//       return Tell(kSweepSentences, "gain", DrawVariant(3), v);
//   }
//
// Every table is listed by AllSentenceTables(), so one test renders every
// sentence of every table with a fixture state and checks that no placeholder
// is unknown or left unreplaced, no "none" reaches the text, the beats are
// well formed and nothing is empty. A value a table inserts must be one of
// KnownPlaceholders().
//
// Commentary is plain text: a name that holds markup is inserted as it stands
// and shown as text by the screen.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class clsGameInfo;
struct OnFieldLineup;

namespace modPBPText {

// --- What a narrator reads ---

// The finished snap: the game state and the offence on the field (the lineup
// slots of the play). Players are looked up by id in the global player list.
struct PBPState {
    const clsGameInfo& oGame;
    const OnFieldLineup& oLineup;
};

// The five values the dispatch works out from the called play.
struct PBPPlayInputs {
    std::int16_t iPlayFamily = 0;
    std::int16_t iRunKind = 0;     // 1 counter or draw, 2 pitch or toss, 3 fake, 4 other run; 0 not a run
    std::string sDirection;        // "R", "L" or a blank
    std::string sRouteLetter;      // first letter of the target's route, "Keeper" for a quarterback who ran
    std::int16_t iRouteDepth = 0;  // 1 short, 2 medium, 3 long; 0 not set
};

// The word a name routine gives for a player who is not there.
inline constexpr std::string_view kNobody = "none";

// The names of a pass play.
struct PassNames {
    std::string sReceiver;       // "the receiver" when there is none
    std::string sPasser;         // position, blank, full name; "QB" when there is none
    std::string sTackler;        // kNobody when there is none
    std::string sMissedTackler;  // kNobody
    std::string sBeatenDefender; // kNobody
    std::string sReceiverSlot;   // "FB", "TE", "SE", "FL", "Slot WR" or "RB"
};

// The names of a run play.
struct RunNames {
    std::string sRunnerPos;     // "QB", "FB" or "RB"
    std::string sPasser;        // "QB " and the full name; "QB" when there is none
    std::string sRunner;        // "RB " and the full name in the running back slot, else position and name; "RB"
    std::string sTackler;       // kNobody when there is none
    std::string sMissedTackler; // kNobody
    std::string sBlocker;       // kNobody
};

PassNames GetReceiverNames(const PBPState& st);
RunNames GetBallCarrierNames(const PBPState& st);
// Position, blank and full name of a player; sFallback when the id names nobody.
std::string PlayerName(std::int32_t lPlayerId, std::string_view sFallback);

// --- Sentence tables ---

struct PBPSentence {
    std::string_view sBranch;
    std::int16_t iVariant;
    std::string_view sText;
};
using PBPTable = std::span<const PBPSentence>;

// The values a sentence inserts, by name (without braces).
class PBPValues {
public:
    PBPValues& Set(std::string_view sName, std::string sValue);
    // nullptr when the name has no value.
    const std::string* Find(std::string_view sName) const;
    const std::vector<std::pair<std::string, std::string>>& All() const { return m_values; }

private:
    std::vector<std::pair<std::string, std::string>> m_values;
};

// The branch and variant a narrator chose and its finished text.
struct PBPNarration {
    std::string sBranch;
    std::int16_t iVariant = 0;
    std::string sText;
};

// One variant of n: a draw from 1 to n of the game's random source.
std::int16_t DrawVariant(std::int16_t n);
// The row of the branch and variant; nullptr when the table has none.
const PBPSentence* FindSentence(PBPTable table, std::string_view sBranch, std::int16_t iVariant);
// The text with every {name} replaced by its value; a name without a value is
// left as it stands (the render test finds it).
std::string RenderSentence(std::string_view sTemplate, const PBPValues& values);
// Renders the row of the branch and variant. A missing row is a fault of the
// narrator and throws std::logic_error naming the branch.
PBPNarration Tell(PBPTable table, std::string_view sBranch, std::int16_t iVariant, const PBPValues& values);

// --- Words every narrator uses ---

// {gainPhrase} and {gainResult} from the yards gained.
std::string GainPhrase(std::int16_t iYardage);
std::string GainResult(std::int16_t iYardage);
// {direction}: "right" for "R", "left" for anything else.
std::string DirectionWord(std::string_view sDirection);
// True when penalty slot 1 holds a penalty of the code.
bool PenaltySlotOneHolds(const clsGameInfo& g, std::int32_t lCode);

// The values of a pass narrator: passer, receiver, receiverSlot, tackler,
// missedTackler, beatenDefender, interceptor (of lIntPlayer, "the defender"
// when none), yards (iYardage in digits), gainPhrase, gainResult, direction.
// A narrator adds its own (route, routePhrase ...) with Set.
PBPValues PassValues(const PassNames& n, const clsGameInfo& g, const PBPPlayInputs& in);
// The values of a run narrator: passer, runner, runnerPos, tackler,
// missedTackler, blocker, yards, gainPhrase, gainResult, direction.
PBPValues RunValues(const RunNames& n, const clsGameInfo& g, const PBPPlayInputs& in);

// --- The family narrators ---

using PBPNarrator = PBPNarration (*)(const PBPState&, const PBPPlayInputs&);

PBPNarration NarrateInsideRun(const PBPState& st, const PBPPlayInputs& in);   // family 1
PBPNarration NarrateOutsideRun(const PBPState& st, const PBPPlayInputs& in);  // family 2
PBPNarration NarrateReverseRun(const PBPState& st, const PBPPlayInputs& in);  // family 3
PBPNarration NarrateOptionRun(const PBPState& st, const PBPPlayInputs& in);   // family 4
PBPNarration NarratePlayAction(const PBPState& st, const PBPPlayInputs& in);  // family 5
PBPNarration NarrateScreenPass(const PBPState& st, const PBPPlayInputs& in);  // family 6
PBPNarration NarrateFlareRoute(const PBPState& st, const PBPPlayInputs& in);  // family 7
PBPNarration NarrateHookRoute(const PBPState& st, const PBPPlayInputs& in);   // family 8
PBPNarration NarrateOutRoute(const PBPState& st, const PBPPlayInputs& in);    // family 9
PBPNarration NarrateCrossingRoute(const PBPState& st, const PBPPlayInputs& in); // family 10
PBPNarration NarrateCornerRoute(const PBPState& st, const PBPPlayInputs& in); // family 11
PBPNarration NarrateDeepRoute(const PBPState& st, const PBPPlayInputs& in);   // family 12 and any other
// The quarterback's own run, handed over by the inside and outside run
// narrators when the ball carrier is the quarterback.
PBPNarration NarrateQBKeeper(const PBPState& st, std::int16_t iRunKind, const std::string& sRunner,
                             const std::string& sTackler, const std::string& sTag);

// The narrator of a family code (12 for any code outside 1 to 11).
PBPNarrator NarratorOfFamily(std::int16_t iPlayFamily);
// The plays the frame tells itself, first match: a pass thrown from beyond the
// line of scrimmage, intentional grounding, the completed hot read on a long
// route; bTold is false (and nothing drawn) for any other play.
PBPNarration NarrateOwnCases(const PBPState& st, const PBPPlayInputs& in, bool& bTold);
// The frame's own cases, else the family narrator.
PBPNarration NarrateFamily(const PBPState& st, const PBPPlayInputs& in);

// --- The frame's pieces, with the state passed in ---

// The five values of the dispatch for a called play (nullptr: not in the
// catalogue). Sets the play's receiver to the player of option slot 1 when
// none was recorded.
PBPPlayInputs DispatchInputs(const class clsOffPlay* pPlay, clsGameInfo& g, const OnFieldLineup& lineup);
// The lineup slot lookups on a given lineup.
std::int32_t SlotPlayerOf(std::int16_t iSlot, const OnFieldLineup& lineup);
std::int16_t ReceiverSlotOf(std::int32_t lReceiver, const OnFieldLineup& lineup);
std::int16_t RunnerSlotOf(std::int32_t lRunner, const OnFieldLineup& lineup);
// Adds the return or recovery sentence to g_sPlayText and gives the result
// line (without its closing beat); bSummary is true when the file line
// carries it.
std::string CompletePlayText(const clsGameInfo& g, const std::string& sSnapSide, bool& bSummary);

// --- The tables, for the render test ---

PBPTable InsideRunSentences();
PBPTable OutsideRunSentences();
PBPTable ReverseRunSentences();
PBPTable OptionRunSentences();
PBPTable PlayActionSentences();
PBPTable ScreenPassSentences();
PBPTable FlareRouteSentences();
PBPTable HookRouteSentences();
PBPTable OutRouteSentences();
PBPTable CrossingRouteSentences();
PBPTable CornerRouteSentences();
PBPTable DeepRouteSentences();
PBPTable QBKeeperSentences();
PBPTable FrameSentences();   // the frame's own plays, returns, time-outs, result lines
PBPTable KickSentences();    // kickoffs, punts, tries and field goals
PBPTable PenaltySentences(); // pre-snap and penalty texts

struct PBPTableEntry {
    std::string_view sName;
    PBPTable table;
};
std::vector<PBPTableEntry> AllSentenceTables();
// Every value name a sentence may insert.
std::span<const std::string_view> KnownPlaceholders();

} // namespace modPBPText
