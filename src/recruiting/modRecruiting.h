#pragma once
// The recruiting module: the yearly recruit class (who the recruits are,
// where they come from, what scouts see of them, their high-school seasons),
// the style of a new player within his position, and the weekly recruiting
// routines that join it here.
#include <array>
#include <cstdint>
#include <string>

#include "common/modLeagueSetup.h"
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
// Every team's visit candidates of the week (weeks 1 to 15).
void BuildInSeasonVisitList();
// Each computer-run team books its first usable candidate as this week's visit.
void SetCpuInSeasonVisits();
// Every eligible uncommitted recruit's schools and interest.
void UpdateRecruitInterest(std::int16_t iNewClass, std::int16_t iFinal);
// The name of a pitch 1 to 6, "None chosen" for any other number.
std::string GetPitchName(std::int16_t iPitch);
// Ends a class a week after signing day: the signed and the left-over leave
// the pool (the left-overs' players too); the sit-outs stay with their year.
void ClearRecruitClass();

} // namespace modRecruiting
