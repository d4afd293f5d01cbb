#pragma once
// The bands and score terms the weekly recruiting passes weigh recruits and
// schools by, each a small pure function so that every band edge can be read
// on its own.
#include <cstddef>
#include <cstdint>

namespace modRecruiting::bands {

// ---------------------------------------------------------------- interest update

// Who a recruit weighs by his rounded grade: the prestige window and how many
// of his region's best teams are looked at.
struct GradeClass {
    double dLow, dHigh;
    int iRegionTeams;
};
GradeClass InterestClassOf(double dRounded);
// Interest level 1 to 4 of a school-list place 1 to 10.
std::int16_t PlaceLevel(std::int16_t iPlace);
// How much the need of the team put at a place drops for the recruits after him.
double PlaceNeedCut(std::int16_t iPlace);
// Where a team stands to a recruit.
enum class Where { State, Region, Distant };
// The location term (draws one number for a team in his state or region).
double InterestLocation(Where eWhere, double dHometown);
double InterestPlayingTime(double dNeed, double dAverage, double dPlayingTime);
double InterestPrestige(double dPrestige, double dPlayWinner);

// ---------------------------------------------------------------- the quick estimate

std::int16_t EstimateTarget(std::int16_t iPos);
double EstimateLocation(Where eWhere, double dHometown);
double EstimatePlayingTime(int iRoom, double dAverage, double dPlayingTime);
double EstimateWinning(double dPrestige, double dPlayWinner);
// The estimate 5 (warmest) to 10 of a total.
std::int16_t EstimateOfScore(double dScore);

// ---------------------------------------------------------------- computer recruiting

double CpuPrestigeThreshold(double dRounded);
struct PitchOdds {
    int iMakeAbove; // -1 always, 101 never
    int iRightBelow;
    double dBonus;
};
PitchOdds CpuPitchOdds(std::int16_t iWeek);
// Scholarships a team may hold with its open offers before the computer stops offering.
int CpuScholarshipLimit(bool bHuman);

// ---------------------------------------------------------------- commitments

struct WeekBand {
    std::size_t iPlaces; // 0: the whole pool
    int iWithRoll, iWithoutRoll;
};
WeekBand CommitBandOf(std::int16_t iWeek);
double CommitGradeTier(double dRounded);
double CommitListScore(std::int16_t iPlace);
// A candidate school's points as they count: boosted near home, then scaled.
double CommitEffectivePoints(double dPoints, std::int32_t lBaseEffort);
// The fixed part of a candidate school's score before its head coach and points.
double CommitScoreBase(std::int16_t iPlace, bool bVisit, bool bOffer, double dPrestige, double dTier);
// The whole score, the random part drawn here.
double CommitScore(double dBase, double dCoachPrestige, double dEffectivePoints);

} // namespace modRecruiting::bands
