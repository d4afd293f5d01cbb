#pragma once
// The recruiting module: the yearly recruit class (who the recruits are,
// where they come from, what scouts see of them, their high-school seasons),
// the style of a new player within his position, and the weekly recruiting
// routines that join it here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/modLeagueSetup.h"
#include "recruiting/ModRecruitSetup.h"

class clsPlayer;
class clsRecruit;

namespace modRecruiting {

// Chooses iPlayerType from the player's potential ratings and position (a
// mobile or drop-back passer, a cover or press corner, ...). A player whose
// position code is outside 1 to 17 keeps the type he has.
void SetPlayerType(clsPlayer& oPlayer);

// --- The class ---

// Builds the year's recruit class into the player and recruit lists: first
// the sit-outs whose year has come return as junior-college players, then the
// new recruits region by region (at most 4000 in the pool), then the ranking
// at scouting levels 1 to 5 and the official one, the high-school seasons and
// the first interest pass. When a region has no junior college or a state no
// high school, nobody is made and a message names it.
void CreateRecruitClass();
// A new year's class: CreateRecruitClass, then the scouts' report on each
// recruit of it.
void BuildNextRecruitClass();

// Class counts by position code 1 to 17 (slot 0 unused).
using ClassCounts = std::array<std::int16_t, 18>;
// Each position's class count from its seniors (1.5 a senior at QB, RB, WR and
// CB, 1.1 at C, FS, SS, K and P, 1.2 elsewhere) less the sit-outs coming back
// at the position, never below 0. When the class with its extras and the
// lInPool recruits already in the pool would pass 4000, every count is scaled
// down by one factor so that all five regions still get their share.
ClassCounts CountClass(const std::array<std::int16_t, 18>& aiSeniors, const std::array<std::int16_t, 18>& aiReentered,
                       std::int32_t lInPool);
// The first region without a junior college or state without a high school,
// as a sentence; empty when every list has a school.
std::string FindEmptyPickList(const modLeagueSetup::HighSchoolPicks& highSchools,
                              const ModRecruitSetup::CollegePickLists& colleges);

// --- One recruit ---

// Makes the player of a position slot 1 to 17 at a talent tier 1 to 5 (his
// class year set first): slots 1 to 13 are the position codes, 14 makes a
// strong safety, 15 a free safety, 16 a punter and 17 a kicker, since the
// class carries each of those from the count of its twin.
void CreateInSlot(std::int16_t iSlot, std::int16_t iTier, clsPlayer& oPlayer);

// Measurables (from his potential; the grade point average from his current
// ratings) and the skills scouts see at levels 1 to 5.
void Draw40Time(const clsPlayer& oPlayer, clsRecruit& oRecruit);
void DrawBenchMax(const clsPlayer& oPlayer, clsRecruit& oRecruit);
void DrawVertical(const clsPlayer& oPlayer, clsRecruit& oRecruit);
void DrawSquat(const clsPlayer& oPlayer, clsRecruit& oRecruit);
void DrawExamScore(const clsPlayer& oPlayer, clsRecruit& oRecruit);
void DrawGPA(const clsPlayer& oPlayer, clsRecruit& oRecruit);
void SetRecruitSkillRatings(const clsPlayer& oPlayer, clsRecruit& oRecruit);
// The pitch 1 to 6 his preferences and a roll 1..100 point to.
std::int16_t ChoosePitch(std::int16_t iPlayWinner, std::int16_t iHometown, std::int16_t iPlayingTime, std::int32_t lRoll);
// Measurables, skills, pitch, grades, player type; a speed receiver with a
// slow first 40 is timed again.
void FinishRecruit(clsPlayer& oPlayer, clsRecruit& oRecruit);
// Grades him with his position's modifier (no grades for a position outside
// the table).
void GetPositionGradeModifier(clsPlayer& oPlayer, clsRecruit& oRecruit);
// The modifier as the potential overall adjusts it.
double AdjustGradeModifier(std::int16_t iPos, double dFutureOverall, double dModifier);
// The grades of levels 1 to 5 and the official grade.
void GradeRecruit(clsPlayer& oPlayer, clsRecruit& oRecruit, double dModifier);
// Stars and national, region, position and region-position ranks of every
// eligible recruit at scouting level 1 to 5; level 6 is the official view,
// which fills the national list (places 1 to 4000) and the players' ranks.
void RankRecruits(std::int16_t iLevel);
// Raises an athlete's acceleration, jumping, strength, speed and agility up
// to the caps of his real position and talent tier (quarterbacks also run
// better, backs and receivers can throw); kickers and punters are left alone.
void CreateAthleteRatings(std::int16_t iTier, clsPlayer& oPlayer);

// --- High-school seasons ---

// Draws his final line by position (abbreviation), his level-1 stars, a
// two-way rating (76 or more plays both ways) and a return rating.
void GenerateHSStats(clsRecruit& oRecruit, const std::string& sPos, std::int16_t iTwoWay, std::int16_t iReturn);
// Reveals his current line for a week: about a quarter of the final line in
// week 4, half in week 8, three quarters in week 12, the whole in any other.
void RevealSeasonStats(clsRecruit& oRecruit, std::int16_t iWeek);
// The same for the current week (the week simulation calls it when week 4,
// 8, 12 or 15 begins).
void UpdateRecruitSeasonStats(clsRecruit& oRecruit);
// His season so far as one line of text by position; empty for an id without
// a player or a recruit.
std::string FormatRecruitStatLine(std::int32_t lPlayerId);

// --- The recruiting weeks ---

// Every eligible uncommitted recruit's ten schools with their interest levels
// (iFinal 0), or, in the last pass before signing day (iFinal 1), each one
// still open placed with the first school that has room for him. iNewClass 1
// is the call right after a class is built.
void UpdateRecruitInterest(std::int16_t iNewClass, std::int16_t iFinal);
// The recruit's interest in a team: his level 1 to 4 when the team is on his
// list, else an estimate 5 (warmest) to 10; 10 when either cannot be found.
std::int16_t GetInterestInTeam(std::int16_t iTeam, std::int32_t lRecruit);
// Scholarship players the team still wants at a position, less its
// commitments there (may be negative; 0 once the room passes its target).
double GetPositionNeed(std::int16_t iTeam, std::int16_t iPos);

// The name of a pitch 1 to 6, "None chosen" for any other number; and the
// number of an exact name, 0 for any other text.
std::string GetPitchName(std::int16_t iPitch);
std::int16_t GetPitchId(const std::string& sName);
// Scouting a recruit and a week's standard effort on him, by distance: his
// state, his region, elsewhere (500, 1000, 1500 and 1000, 2000, 3000).
std::int32_t GetScoutingCost(std::int32_t lRecruit, std::int16_t iTeam);
std::int32_t GetBaseEffort(std::int32_t lRecruit, std::int16_t iTeam);
// The staff's two pitches for a recruit: his own and one of the next two in
// his order, in either sequence (two draws).
std::array<std::string, 2> RecommendPitches(std::int32_t lRecruit);

// One action of a computer-recruiting team on a recruit: effort (and scouting
// for a human team that can pay it), an offer when asked, and a pitch by the
// week's odds. 1 when it acted; 0 for a coach who recruits himself or a team
// that cannot pay the effort.
std::int16_t TakeCpuRecruitAction(std::int32_t lRecruit, std::int16_t iTeam, double dEffort, std::int16_t iOffer);
// The computer's weekly recruiting for every team it runs (iFirstWeek 1 in
// Offseason week 7, when no board exists yet).
void RunCpuRecruiting(std::int16_t iFirstWeek);

// Dream schools for teams below prestige 60, and the letters to human coaches.
void SendRecruitLetters();
void WriteRecruitLetter(std::int32_t lRecruit, std::int16_t iTeam);
// What a letter tells: the story of a roll 1 to 10 around these names.
struct RecruitLetterFacts {
    std::string sCoachLast, sTeamName, sNickname, sTeamState, sRecruitFull, sPosName, sHomeState, sFriendFull,
        sFriendFirst;
};
std::string RecruitLetterText(std::int16_t iRoll, const RecruitLetterFacts& f);

// Every team's visit candidates of the week (weeks 1 to 15), with a mail to a
// human team for each.
void BuildInSeasonVisitList();
std::string InSeasonVisitMail(std::int32_t lRecruit, std::int16_t iTeam, const std::string& sAwayTeam);
// Each computer-run team books its first usable candidate as this week's visit.
void SetCpuInSeasonVisits();
// The offseason lists (a recruit on his first three schools without a visit)
// and up to five visits next week for each computer-run team.
void BuildOffseasonVisitList();

// Which recruits decide this week and whom they pick; the summary mails.
void ProcessCommitments();
// Whether the recruit at a place of the week's pool decides (the rolls drawn as
// the rules are tried).
bool RecruitDecides(const clsRecruit& oRecruit, std::size_t iPlace, std::int16_t iWeek);
// The entrance rule for the high-school seniors (2.2 average or 980 exam),
// with the league's and the human teams' reports.
void CheckEligibility();

// The recruiting service's weekly table to every human team.
void SendServiceReport();
// The service's interest code from the team's place on his list (0 none), the
// suitors counted this week and the shown interest.
std::int16_t ServiceInterestCode(std::int16_t iPlace, std::int16_t iBids, std::int16_t iShown);
// The word of a code at a service's rank, padded to 10.
std::string ServiceInterestWord(std::int16_t iRank, std::int16_t iCode);
// The weakest services' blur of the code and the suitors (one draw).
void BlurServiceView(std::int16_t& iCode, std::int16_t& iBids);
// The name column: position and full name, or the short name when they pass 26.
std::string ServiceNameColumn(const std::string& sPos, const std::string& sFull, const std::string& sShort);

// Signing day: commitments join their teams, the computer fills, classes are
// ranked, mails, the end of recruiting and walk-ons; its database rows go in
// one transaction, and a failure to write them is shown while the signings
// stand in a league then marked not whole (no save keeps it).
void SignRecruits();
// Players a roster should hold at a position (the fill and walk-on targets).
std::int16_t RosterTarget(std::int16_t iPos);
// A freshman walk-on of a position from the team's state (no scholarship).
void CreateWalkOn(const std::string& sState, std::int16_t iPos, clsPlayer& oPlayer,
                  const std::vector<std::int32_t>& firstPool, const std::vector<std::int32_t>& lastPool);
// The class points of a class's star counts, size and average stars.
double ClassPoints(int iFive, int iFour, int iThree, int iTotal, double dAve);
// Every team's class scored into RecruitRanking and ranked.
void RankRecruitingClasses();
// Each high-school senior still eligible adds one to his school's star counter.
void CreditHighSchools();

// Ends a class a week after signing day: the signed and the left-over leave
// the pool (the left-overs' players too, and every watch and visit list lets
// them go); the sit-outs stay with their year.
void ClearRecruitClass();

} // namespace modRecruiting
