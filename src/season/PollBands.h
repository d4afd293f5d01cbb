#pragma once
// The bands and weights of the polls, the weekly rankings and the point
// spread, each a small routine so that every cell and edge can be read on its
// own. A band that draws gives its range; Roll draws from it only when it is
// a range, so the draws of a week stay the same in number and order.
#include <cstdint>

namespace modRanking::bands {

// A whole number drawn from low to high; low == high is a fixed value.
struct DrawRange {
    int iLow = 0;
    int iHigh = 0;
};
int Roll(DrawRange r);

// --- The polls (iPoll 1 media, 2 coaches) ---
double PollScore(std::int16_t iPoll, bool bPlayed, double dTalent, int n, int iSchedRank, double dPrestige,
                 double dWinPercent, double dOldScore);
// What a weak schedule costs, taken off the score.
int SchedulePenalty(bool bMajor, int W, int iSchedRank);
// The week's result (1 won, -1 lost, 0 no game) and opponent grade as a category -3..3.
int ResultCategory(int iResult, int iGrade);
int ResultBonus(int iCategory);
// A winner's base places from last week's rank k, and whether it is held back
// from passing another winner.
DrawRange ClimbBase(int iCategory, int W, int k);
bool ClimbRestraint(int iCategory, int k);
int RecordBonus(int k, int W, int iLosses, bool bMajor);
// A loser's base drop at position k, and its extra by losses (with the one
// place more outside the major conferences).
DrawRange DropBase(int iCategory, int W, int k);
int LoserLossDrop(int k, int W, int iLosses, bool bMajor);
// The drop of a team that did not lose, by its losses.
int HolderDrop(int k, int W, int iLosses);
// Week 16 holds every drop within a few places; a negative drop is none.
int CapDrop(int d, int W);

inline constexpr int kLowerTableFrom = 31; // sorted by score before the climb
inline constexpr int kMovedPlaces = 50;    // the climb and the drop
inline constexpr int kLoserFloorThrough = 25;
inline constexpr int kClosingSortFrom = 51;

// Near the top, a team moves up past one with the same losses whose schedule
// rank is more than the margin worse: passes from place iFrom up to iTo.
struct TieBreak {
    int iWeekFrom, iWeekTo, iFrom, iTo, iMargin;
};
inline constexpr TieBreak kTieBreaks[] = {{4, 5, 6, 2, 10}, {8, 20, 8, 2, 12}, {8, 20, 16, 10, 25}};
// In those weeks a team of the top five with a schedule rank above this sinks.
inline constexpr int kWeakScheduleWeekFrom = 8, kWeakScheduleWeekTo = 20;
inline constexpr int kWeakScheduleTop = 5, kWeakScheduleAbove = 90;
// The top six by record: whether the lower of two neighbours moves up.
inline constexpr int kTopByRecord = 6;
bool TopSixMovesUp(int W, int iLowerLosses, int iUpperLosses, int iLowerCat, int iUpperCat);

// Poll points: the first team's share in per mille and how much it falls after rank i.
DrawRange FirstShare();
DrawRange ShareCut(int i, int iShare, bool bMedia);

// --- The weekly pass ---
// The opponent's strength from his place in last week's media poll.
std::int16_t OpponentGrade(int iPlace);
// The grade of a played game and its result (1 won, -1 lost or tied).
std::int16_t GradeGame(int iOwn, int iTheirs, int iPlace, std::int16_t& iResult);
double ScheduleStrength(double dOppWin, double dOppOppWin);
double RPIValue(double dWin, double dOppWin, double dOppOppWin);
// One game's value in the computer rating, and the rating itself.
double GameValue(int iMargin, double dRPI, double dOppRPI);
double ComputerRating(double dRPI, double dGameAverage, int iWins, int iLosses, double dSchedStr);
double SeriesValue(double dCoachVotes, double dMediaVotes, int iComputerRank);
double PreseasonPollValue(std::int16_t iPoll, double dTalent, int n, int iSchedRank, double dPrestige);
// A recruit class from the means of its best five, next five and third five.
double RecruitClassPoints(double dFirst, double dSecond, double dThird);

// --- The point spread ---
// The raw spread (positive favours the second team) before shading.
double RawSpread(int W, double dTalentFirst, double dTalentSecond, int iRankGap, double dEdge);
// The level and the shaded spread, before rounding; a raw spread of 0 leaves the level.
double ShadeSpread(double S, double dTalentGap, std::int16_t& iLevel);

} // namespace modRanking::bands
