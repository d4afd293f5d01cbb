#pragma once
// The sorting helpers every selection, ranking and grid goes through. Arrays are
// 1-based (elements 1..count). The tie behaviour is part of the game: who starts,
// who is picked and who is ranked ahead follow from it, so the exact sorts are
// kept (selection, bubble, quicksort), never a library sort.
#include "common/SortEntry.h"
#include "core/clsPlayer.h"
#include "season/clsTeamStanding.h"
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "playbook/clsSTDepth.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsTeam;

namespace modRosterAI {

// --- Team needs ---
// Ranks every team's 17 positions by need, the weakest first (equal needs in
// position order), with the two stored figures of each position.
void SetAllTeamNeeds();
// The need score of a position on a team (lower is a greater need): the best
// scores of its healthy players (the user's team as its staff scouts them)
// averaged over the position's starters; stores the team's two figures.
double GetPositionNeedScore(std::int16_t iPos, std::int16_t iTeamId);

// --- Unit strengths (entry 1 of each slot; an empty slot counts nothing) ---
// The best skill starter (QB, RB, SE, FL, TE by their position overalls), the
// first listed on a tie; 0 when none is listed.
std::int32_t GetTopOffensivePlayer(std::int16_t iTeam);
// The best of RG, RT, C, LT, LG by run blocking, and their average.
std::int32_t GetTopOffensiveLineman(std::int16_t iTeam);
double GetOffensiveLineAverage(std::int16_t iTeam);
// The best of LDE, RDE, LDT, RDT, MLB, SLB, WLB, PCB, FS, SS.
std::int32_t GetTopDefensivePlayer(std::int16_t iTeam);
// The sum over LDE, RDE, LDT, MLB, SLB, WLB, PCB, FS, SS.
double GetDefenseStarterTotal(std::int16_t iTeam);
// Punter and kicker overalls plus the return skills of KR and PR.
double GetSpecialTeamsTotal(std::int16_t iTeam);
// The strongest of line (1), linebackers (2) and secondary (3), 0 when that
// unit's first slot is empty; dAverage its sum over three.
std::int16_t GetTopDefensiveUnit(std::int16_t iTeam, double& dAverage);

// Direction 0 highest score first, 1 lowest first (other values leave the order).
// Up to 1,000 entries a selection sort, whose exchanges can move an equal score
// behind its peers; above that the quicksort.
void SortIdsByScore(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection);
// The same when only the first places are read (a depth chart's coverage unit
// reads twelve of a ranking of half the roster): places 1 to iPlaces of
// entries 1 to iCount hold what SortIdsByScore puts there, ties alike; the
// places after them hold the other entries in an order of no meaning. A list
// past the selection sort's limit is sorted whole.
void SortIdsByScoreTop(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection,
                       std::int16_t iPlaces);
// Lists up to this long are sorted by selection, longer ones by the quick sort.
inline constexpr std::int16_t kSelectionSortLimit = 1000;

// Direction 0 A to Z, other Z to A; texts compare without regard to case. Up to
// 1,000 entries a bubble sort that keeps equal texts in input order.
void SortEntriesByName(std::vector<SortTextEntry>& entries, std::int16_t iCount, std::int16_t iDirection);

// Ids ordered by the person's last name then first name (written together),
// case ignored; direction 0 A to Z, 1 Z to A; coaches 1 for coach ids, else
// player ids. Only the ids move. When a person cannot be found nothing changes.
void SortIdsByName(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection, std::int16_t iCoaches);
// Players ordered by position code, and by name within a position.
void SortPlayersByPosition(std::vector<SortEntry>& entries, std::int16_t iCount);
// Team ids (element 1..count) ordered by full team name by character codes, so
// upper case sorts before lower case; direction 0 A to Z, 1 Z to A.
void SortTeamsByName(std::vector<std::int16_t>& teams, std::int16_t iCount, std::int16_t iDirection);

// Takes the first redshirted player (iRedshirt 1, not a transfer) at position
// iPos on team iTeam's roster, in roster order, off redshirt: iRedshirt 0,
// Active 1. Returns his id, 0 when there is none. With bPlayableOnly a player
// who is "Out" or worse is passed over; otherwise his health is not looked at.
std::int32_t ActivateRedshirt(std::int16_t iPos, std::int16_t iTeam, bool bPlayableOnly = false);

// --- Depth roles ---
// The entry (1 to 5; 1 to 3 for kickers and punters) at which the player first
// stands in the main slots of his position group on the team, 6 when he stands
// in none (a quarterback only at ShortQB, a receiver only at ThirdWR...).
// Inside and outside linebackers share SLB, MLB, WLB, and RILB in the 3-4 and
// 4-4 fronts.
std::int16_t GetDepthRank(std::int32_t lPlayerId, std::int16_t iTeamId);
// A team's depth ranks, its charts read once for every position group: a pass
// over a whole roster asks for each player's rank. Holds while the charts
// stand as they were read.
class DepthRanks {
public:
    explicit DepthRanks(const clsTeam& oTeam);
    // GetDepthRank's answer for a player of the team.
    std::int16_t Of(const clsPlayer& p) const;

    // The entries a group's rank reads, in the order it reads them: entry 1
    // of each of the group's slots, then entry 2, and so on.
    struct Listing {
        struct Entry {
            std::int32_t lId = 0;
            std::int16_t iEntry = 0;
        };
        std::array<Entry, 25> entries{}; // the line's five slots, five entries deep, fill it
        std::size_t n = 0;
        // The first entry that holds the player, 6 when none does.
        std::int16_t RankOf(std::int32_t lPlayerId) const;
    };
    static constexpr std::size_t kGroups = 10;

private:
    std::array<Listing, kGroups> m_groups;
};
// 1 when the player starts at a main offensive or defensive slot or as kicker
// or punter, 2 when he starts at SCB, else 0; the later slot decides for a
// player who starts at two (QB .. RT, LDE .. RDT, RILB, PCB, SCB, FS, SS, P, K).
std::int16_t GetStarterRole(std::int32_t lPlayerId, std::int16_t iTeamId);
// The entries GetStarterRole reads, in its order, each with the role it gives
// (an entry that does not count for the team's front gives none), so that a
// pass over a whole roster reads the charts once, not once a player.
struct StarterEntry {
    std::int32_t lId = 0;
    std::int16_t iRole = 0;
    bool bCounts = false;
};
using StarterEntries = std::array<StarterEntry, 25>;
StarterEntries GetStarterEntries(const clsTeam& oTeam);
// GetStarterRole's answer from the team's entries: the role of the last entry
// that counts and holds the player, else 0.
std::int16_t StarterRoleIn(const StarterEntries& entries, std::int32_t lPlayerId);
// 1 when entry 1 of the slot the player's position names (QB, RB, FB, SE, TE,
// LDE, LDT, MLB, SLB, PCB) holds a player who is considering the pro draft;
// 0 otherwise, for the other positions and for a missing player or team.
std::int16_t StarterLeavesForPros(std::int32_t lPlayerId, std::int16_t iTeamId);
// Empties every entry of the team's three charts that holds the player; the
// entries behind stay where they are until the charts are next filled.
void RemoveFromDepthCharts(std::int32_t lPlayerId, std::int16_t iTeamId);

// A 0-100 rating in the league's display scale (iRatingType 1 as stored,
// 2 twenty points, 3 ten points, else 0).
std::int16_t ScaleRating(std::int16_t iRating);
// An overall in the league's display form (one decimal for stars or option 0,
// a whole number otherwise).
std::string FormatOverall(double dOverall);

// --- Team texts ---
// One sentence on the team by its talent rank.
std::string GetTeamPreviewText(std::int16_t iTeamId);
// The scouting paragraph: side 1 the offence, 2 the defence, other both;
// iNoPreview 0 puts the preview sentence first.
std::string GetTeamScoutingText(std::int16_t iTeamId, std::int16_t iSide, std::int16_t iNoPreview);

// --- Redshirts of the computer's rosters ---
// When the season starts, every team whose roster the computer runs fills its
// charts, redshirts in roster order each underclassman (no transfer, never
// redshirted) outside the protecting entries while his position keeps its
// minimum, then fills its charts again; one progress step per such team.
void RedshirtAndFillDepth();
// 1 when the player stands in none of the entries that keep a player active:
// entries 1 and 2 of the main offensive and defensive slots (ThirdWR and
// DBDepth among them, not RILB) and entry 1 of K, P, KR and PR.
std::int16_t IsRedshirtCandidate(std::int32_t lPlayerId, std::int16_t iTeamId);

// --- The athletic director's expectations ---
// The prestige tier 1 (above 84) to 20 (29 or less).
std::int16_t GetExpectationsTier(double dPrestige);
// The paragraph for the team's prestige tier and predicted conference place,
// with the conference, the rival and the place filled in.
std::string GetExpectationsText(std::int16_t iTeamId);

// --- Game day and the week's upkeep ---
// Before a kickoff: a player below senior year adds a share of the gap between
// his potential and current overall, by a roll that is kinder at home (the
// game's home team is modSimEngine::g_oHomeTeam); then his return, position
// and kicking cards are derived from the new condition score.
void SetGameDayForm(std::int32_t lPlayerId);
// Copies the spares back into the team's three depth charts (entries only).
void RestoreDepthCharts(std::int16_t iTeam, const clsOffDepth& oOff, const clsDefDepth& oDef, const clsSTDepth& oST);
// The human team's post-game offensive and defensive film reports, from the
// week's statistics table: one table per unit, names and figures in fixed
// columns (a text that outgrows its column is kept whole, one blank after it).
void SendFilmReports(std::int16_t iTeam, std::int32_t lGameId, std::int16_t iOpponent);
void SendOffensiveFilmReport(std::int16_t iTeam, std::int32_t lGameId, std::int16_t iOpponent);
void SendDefensiveFilmReport(std::int16_t iTeam, std::int32_t lGameId, std::int16_t iOpponent);
// The weekly condition score of the player at that place of the player list,
// from his injury status and morale as shares of his overall (which still
// holds the score he brings); it replaces the old score.
void SetPlayerGameScore(std::int32_t lListPosition);
// The new year's reset of the player at that place: no condition score, and the
// QB, RB, FB and receiver run cards from the current overall alone.
void ResetPlayerCards(std::int32_t lListPosition);
// --- Morale ---
// Every rostered player's morale, then every team's (the argument is unused).
void UpdatePlayerMorale(std::int16_t iFlag);
// One player's level 1 "Upset" to 5 "Happy": in the season from his playing time
// against his expectation and his season's play, outside it 3 (1 for a player
// on the transfer market). A changed level draws a new comment among the rules
// that fit him; an unchanged one keeps both.
void UpdateOnePlayerMorale(std::int32_t lPlayerId);
// Playing time against expectation, -3 to +2, by starter role and depth rank;
// an injured player (Questionable or worse) scores only his starting.
std::int16_t GetPlayingTimeScore(const clsPlayer& oPlayer, std::int16_t iRole, std::int16_t iRank);
// The team's streak and winning share, -2 to +2 (weeks 3 on).
std::int16_t GetTeamPerformanceScore(const clsTeamStanding& oStanding);
// The season's play by position, -2 to +3; 0 without a line or games.
std::int16_t GetPlayerPerformance(std::int32_t lPlayerId);
// Each team's dMorale: the mean level, starters weighing 2 (the running back 3,
// the quarterback 4), non-starters 1 unless out for the season or longer.
void UpdateTeamMorale();

} // namespace modRosterAI
