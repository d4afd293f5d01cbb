#pragma once
// The bands and score terms the weekly recruiting passes weigh recruits and
// schools by, each a small pure function so that every band edge can be read
// on its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class clsPlayer;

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

// ---------------------------------------------------------------- the recruit class

struct Talent {
    std::int16_t iTier = 1, iBust = 0, iBoom = 0;
};
// A recruit's talent tier and preferences from his roll 1 to 100 (the extra
// recruits of a region by whether they open their position slot).
Talent DrawTalent(clsPlayer& oPlayer, std::int32_t lRoll, bool bExtra, bool bFirstOfSlot);
// Star counters of a region by position, cells 1 to 5 (cell 0 unused).
using StarCells = std::array<std::int16_t, 6>;
std::size_t StarCell(double dStars);
// Lowers the tier of a recruit at a position whose region has stars enough.
void ApplyCaps(std::int16_t iSlot, Talent& t, const std::array<StarCells, 18>& counters);
// Draws whether a new recruit is listed as an athlete.
bool DrawsAthlete(const clsPlayer& oPlayer, std::int16_t iTier);
// How many extra recruits of a region a position slot takes before the next.
std::int16_t ExtraSlotSize(std::int16_t iSlot);
// A junior-college player by the roll 1 to 100 and the class's count so far.
bool JuniorCollege(std::int32_t lRoll, std::int16_t iSoFar);
int ExtrasPerRegion();

// ---------------------------------------------------------------- grades and stars

double CapGrade(std::int16_t iPos, double dGrade);
// The grade modifier of a position abbreviation; false for one without grades.
bool PositionGradeModifier(const std::string& sPos, double& dModifier);
double ThinOfficialDTGrade(double dOfficial);
// The ranks that end each star band of one ranking pass.
struct StarCuts {
    std::int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};
StarCuts DrawStarCuts();
double StarsOfRank(std::int32_t lRank, const StarCuts& cuts);

} // namespace modRecruiting::bands
