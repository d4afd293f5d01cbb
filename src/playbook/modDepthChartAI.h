#pragma once
// The computer's depth-chart staff. It fills a team's three charts slot by slot
// from the roster, keeping the entries the coach locked while their players can
// still play; checks that a team's charts hold every entry a game needs and
// names the first gap; and late in a decided game moves the backups up.
//
// Team ids come as text (the key of the team list) to the fills and fillers,
// and as numbers to the checks and the swap.
//
// Every filler runs the same frame: a lock pass (a locked entry keeps its player
// while he is on the team, active and better than "Out"; otherwise the lock is
// cleared), a scan of the roster in its order, a score, a ranking (a top list
// in which the first player met keeps the better place on equal scores, or a
// full sort by modRosterAI::SortIdsByScore), and a fill of the free entries.
// The fillers of a chart run in a fixed order because later ones read what
// earlier ones wrote; offence and defence are filled before special teams,
// whose fillers leave out the offensive and defensive starters.
#include <array>
#include <cstdint>
#include <string>

namespace modDepthChartAI {

// What a fill reports: whether it ran. A fill never throws for a roster entry
// that names no player; it passes over it.
enum class eFillStatus : std::int16_t {
    NoTeam = 0, // the team id names no team: nothing was written
    Filled = 1,
};

// --- Filling ---

// Offence, defence, special teams, then every play percentage to 100. Each step
// runs whatever the one before it returned.
void FillDepthCharts(const std::string& sTeamId, std::int16_t iOverride);
// Resets one chart (iOverride 0 keeps the locked entries, 1 empties them too,
// so each filler then finds the lock on an empty entry and clears it) and runs
// its fillers in order, stopping at the first that fails.
eFillStatus FillOffenseDepth(const std::string& sTeamId, std::int16_t iOverride);
eFillStatus FillDefenseDepth(const std::string& sTeamId, std::int16_t iOverride);
eFillStatus FillSpecialTeamsDepth(const std::string& sTeamId, std::int16_t iOverride);

// The offensive fillers, in their order.
eFillStatus FillQB(const std::string& sTeamId);
eFillStatus FillShortQB(const std::string& sTeamId);
eFillStatus FillRB(const std::string& sTeamId);
eFillStatus FillWingback(const std::string& sTeamId);
eFillStatus FillFB(const std::string& sTeamId);
eFillStatus FillPassFB(const std::string& sTeamId);
eFillStatus FillThirdRB(const std::string& sTeamId);
eFillStatus FillShortRB(const std::string& sTeamId);
eFillStatus FillTE(const std::string& sTeamId);
eFillStatus FillPassTE(const std::string& sTeamId);
eFillStatus FillReceivers(const std::string& sTeamId);
eFillStatus FillCenter(const std::string& sTeamId);
eFillStatus FillGuards(const std::string& sTeamId);
eFillStatus FillTackles(const std::string& sTeamId);
eFillStatus FillLineGaps(const std::string& sTeamId);

// The defensive fillers, in their order.
eFillStatus FillDefensiveEnds(const std::string& sTeamId);
eFillStatus FillPassRushEnds(const std::string& sTeamId);
eFillStatus FillDefensiveTackles(const std::string& sTeamId);
eFillStatus FillPassRushTackles(const std::string& sTeamId);
eFillStatus FillFifthLineman(const std::string& sTeamId);
eFillStatus FillInsideLinebackers(const std::string& sTeamId);
eFillStatus FillOutsideLinebackers(const std::string& sTeamId);
eFillStatus FillNickelLinebackers(const std::string& sTeamId);
eFillStatus FillLinebackerGaps(const std::string& sTeamId);
eFillStatus FillCornerbacks(const std::string& sTeamId);
eFillStatus FillStrongSafeties(const std::string& sTeamId);
eFillStatus FillFreeSafeties(const std::string& sTeamId);
eFillStatus CrossFillSafetyBackups(const std::string& sTeamId);
eFillStatus FillNickelBacks(const std::string& sTeamId);

// The special-teams fillers, in their order.
eFillStatus FillK(const std::string& sTeamId);
eFillStatus FillKO(const std::string& sTeamId);
eFillStatus FillP(const std::string& sTeamId);
eFillStatus FillPR(const std::string& sTeamId);
eFillStatus FillKR(const std::string& sTeamId);
eFillStatus FillLS(const std::string& sTeamId);
eFillStatus FillHolder(const std::string& sTeamId);
eFillStatus FillCoverage(const std::string& sTeamId);

// --- Checking ---

// Empties the entries of players who can no longer play, then returns 1 when
// the team's charts hold every entry a game needs, else the negated code of the
// first gap: 1 to 35 an offensive or defensive slot (GetDepthSlotName names
// them), -40 the coverage unit, -41 kicker, -42 punter, -43 kickoff man, -44
// long snapper, -45 holder, -46 kick returner, -47 punt returner. Entries are
// emptied but never moved up. 0 when the team does not exist.
std::int16_t ValidateDepthCharts(std::int16_t iTeam);
// The same check chart by chart: the negated code of the first gap of the
// offence, of the defence and of the special teams (0 for a whole chart, and
// all 0 when the team does not exist), so that one message can name every
// unit the user must mend.
std::array<std::int16_t, 3> ValidateEachChart(std::int16_t iTeam);
// The name of slot code 1 to 35 ("QB", "Short Yardage QB", ...); empty for any
// other code (the callers name the special-teams codes 40 to 47 themselves).
std::string GetDepthSlotName(std::int16_t iCode);
// Empties every entry of the three charts whose player fails IsPlayerAvailable.
void ClearUnavailableEntries(std::int16_t iTeam);
// 1 when the player is on team iTeam, active and no worse than "Doubtful"; else 0.
std::int16_t IsPlayerAvailable(std::int32_t lPId, std::int16_t iTeam);
// lPId when the player is on the team (id as text), active and better than
// "Out"; else 0 (also for an id of 0 or below). The lock pass keeps such players.
std::int32_t GetAvailablePlayerId(std::int32_t lPId, const std::string& sTeamId);

// --- In the game ---

// Late in a decided game: swaps entries 1 and 2 of the main offensive and
// defensive slots, by rules that keep a player from starting twice.
void SwapStartersAndBackups(std::int16_t iTeam);

} // namespace modDepthChartAI
