#pragma once
// Energy and matchups of the game in play. Every player carries an energy value
// in his game line: plays wear it down by his part in the play and his
// endurance, the bench gets it back, and a change of possession resets both
// teams. Two adjustments shape a snap's advantage: the coordinators' game
// planning against each other, and the called offensive family against the
// called defensive family through a fixed table.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class clsGameStats;
class clsPlayer;
class clsTeam;

namespace modSimProbabilities {

// Kinds of a player's part in a play, the first argument of the cost.
enum eInvolvement : std::int16_t {
    BallCarrier = 1,
    FrontOnRun = 2,
    BackSevenOnRun = 3,
    PassTarget = 4,
    FrontOnPass = 5,
    BackSevenOnPass = 6,
};

// Energy one play costs the player by kind and endurance; 0 for player 0 or
// a kind outside 1 to 6.
std::int16_t GetEnergyCost(std::int16_t iKind, std::int32_t lPlayerId);
// Charges the play just run to everybody on the field, then rests the bench.
void ApplyPlayFatigue();
namespace detail {
// A game's line and player by player id as the memo of a living RosterWalkMemo holds them.
struct KeptLine {
    std::int32_t lId = 0; // 0 marks a free slot
    clsGameStats* pLine = nullptr; // null until the line is first asked for
    clsPlayer* pPlayer = nullptr;  // null until the player is first asked for
};
// The memo's lines, an open-addressed table of kKeptLines slots filed by id
// (linear probing from the id's low bits), or null with no memo.
inline constexpr std::size_t kKeptLines = 512;
extern const KeptLine* g_pKeptLines;
// The memo's slot of the id, or null with no memo, for id 0 or an id not kept.
inline const KeptLine* KeptSlot(std::int32_t lPlayerId) {
    constexpr std::size_t kMask = kKeptLines - 1;
    if (const KeptLine* p = g_pKeptLines; p && lPlayerId != 0)
        // Nearly every id asked for is kept in its first slot: that test comes first.
        for (std::size_t h = static_cast<std::uint32_t>(lPlayerId) & kMask;; h = (h + 1) & kMask) {
            if (p[h].lId == lPlayerId)
                return &p[h];
            if (p[h].lId == 0)
                break;
        }
    return nullptr;
}
// GameLine the long way: the line not yet kept, or no memo.
clsGameStats* FindGameLine(std::int32_t lPlayerId);
// GamePlayer the long way: the league's player, kept in the memo when one lives.
clsPlayer* FindGamePlayer(std::int32_t lPlayerId);
} // namespace detail

// The player's line of the game in play, made when missing (as
// clsPlayerGameStats::Line makes it); null for id 0. While a RosterWalkMemo
// lives the line is found in the game's memo, not looked up again: a game asks
// some three thousand times, and a kept line is found here without a call.
inline clsGameStats* GameLine(std::int32_t lPlayerId) {
    if (const detail::KeptLine* p = detail::KeptSlot(lPlayerId); p && p->pLine)
        return p->pLine;
    return detail::FindGameLine(lPlayerId);
}
// The league's player of the id, null for an id of 0 or less or one the league
// does not hold. While a RosterWalkMemo lives he is kept in the game's memo
// with his line: the choosers of a snap ask for a dozen players each, nearly
// all of them on the field already, and the league's map of every player ever
// costs more to search than the memo. The league keeps its players through a
// game, so a kept player is the one the map would give.
inline clsPlayer* GamePlayer(std::int32_t lPlayerId) {
    if (lPlayerId <= 0)
        return nullptr;
    if (const detail::KeptLine* p = detail::KeptSlot(lPlayerId); p && p->pPlayer)
        return p->pPlayer;
    return detail::FindGamePlayer(lPlayerId);
}
// The player's abbreviated name (clsPlayer::GetAbbrName), remembered for the
// game while a RosterWalkMemo lives.
std::string GameAbbrName(const clsPlayer& oPlayer);
// The same name added to the end of s, with no copy of it made first.
void AppendGameAbbrName(std::string& s, const clsPlayer& oPlayer);
// The full name (clsPlayer::GetFullName) of the player of the id, remembered
// for the game while a RosterWalkMemo lives; empty for an id of 0 or less or
// one the league does not hold. The kicks and scores name their players in
// full, and making the name afresh costs two texts and a join each time.
std::string GameFullName(std::int32_t lPlayerId);
// The player's position, a space and the same name added to the end of s,
// remembered together for the game while a RosterWalkMemo lives.
void AppendGamePosAndName(std::string& s, const clsPlayer& oPlayer);
// Every player off the field below 100 gets energy back.
void RecoverBenchEnergy();
// 1 when the id stands in a lineup slot that plays (the wing-back slot does not count).
std::int16_t IsOnField(std::int32_t lPlayerId);
// Resets the energy of the team's active players by injury, present energy and quarter.
void RestoreTeamEnergy(const clsTeam& oTeam);
// While one lives (a game's snaps), RestoreTeamEnergy and ForEachMarkedPlayer
// walk each team's active players (and the reset their game lines) as the
// first walk of the team found them, not looking them up again at every
// kickoff and snap: no roster changes during a game. ForEachMarkedPlayer then
// keeps the few players it walks from one reset to the next.
class RosterWalkMemo {
public:
    RosterWalkMemo();
    ~RosterWalkMemo();
    RosterWalkMemo(const RosterWalkMemo&) = delete;
    RosterWalkMemo& operator=(const RosterWalkMemo&) = delete;
};
// A team's active player, with his game line once the energy reset has asked for it.
struct ActivePlayer {
    clsPlayer* pPlayer;
    clsGameStats* pLine;
};
// The team's active players whom a reset of the game's knocks could change:
// those whose Health is 0 and whose TimeInjured is not (any other player a
// reset leaves as he is), made in vScratch. While a memo lives they are found
// once, by the first reset of the team, and then kept: during a game only the
// injury check (which notes whom it changes) and the resets themselves change
// a player's Health or TimeInjured.
std::span<const ActivePlayer> MarkedPlayers(const clsTeam& oTeam, std::vector<ActivePlayer>& vScratch);
// Calls fn for each of them (a template, so that the resets call no function
// per player).
template <class Fn>
void ForEachMarkedPlayer(const clsTeam& oTeam, Fn&& fn) {
    std::vector<ActivePlayer> vScratch;
    for (const ActivePlayer& w : MarkedPlayers(oTeam, vScratch))
        fn(*w.pPlayer);
}
// Tells a living memo that the injury check has changed the player's Health
// or TimeInjured, so that the resets of his team walk him.
void NoteConditionChanged(std::int32_t lPlayerId);

// The offensive coordinator's game planning against the defensive one's: -18 to 18.
std::int16_t CoachingMatchupBonus(std::int16_t iOffTeam, std::int16_t iDefTeam);
// May move iAdvantage one step by the called plays' families and the score.
void ApplyPlayMatchup(std::int16_t iScore);
// Fills the family-against-family table; run before every game.
void InitPlayMatchupTable();
// The table's cell for offensive family 0 to 11 and defensive family 0 to 13; 0 outside.
std::int16_t GetPlayMatchup(std::int16_t iOffFamily, std::int16_t iDefFamily);

} // namespace modSimProbabilities
