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
// A team's need at a position from its counted players there: the room left
// under the target, 0 at the target, and a token 0.5 past it (such a team is
// still looked at by the region and national passes).
double InterestNeed(double dCount, std::int16_t iTarget);
// The last placement before signing day passes over a need below 1.
double FinalPassNeed(double dNeed);
double InterestPlayingTime(double dNeed, double dAverage, double dPlayingTime);
double InterestPrestige(double dPrestige, double dPlayWinner);

// A school's own work on him, after location, playing time and prestige.
double InterestHeadCoach(double dCoachPrestige);
// Its pitch, points and offer as its decision holds them.
double InterestDecision(std::int16_t iPitch, double dPoints, std::int16_t iOffer);
// How his visit went: on campus in the offseason, or the game of the week he came in season.
enum class VisitGame { Offseason, Won, NotWon, NoGame };
double InterestVisit(VisitGame eGame);
// The chance part (draws one number).
double InterestChance();
// A school already at a place of his list (0 none) keeps some of its pull.
double InterestStanding(std::int16_t iPlace);
// A school that many better recruits at his position put first counts less.
double InterestCrowding(double dScore, double dTopChoices);
// The dream school's pull in a week (nothing from signing week on).
double InterestDream(std::int16_t iWeek);

// ---------------------------------------------------------------- distance

double ScoutingCostOf(Where eWhere);
double BaseEffortOf(Where eWhere);

// ---------------------------------------------------------------- visits

// Recruits a team may see on its in-season list in a week.
inline constexpr int kSeasonCandidatesPerTeam = 3;
// Schools without a visit whose offseason lists a recruit stands on.
inline constexpr int kOffseasonSchoolsPerRecruit = 3;
// Visits the computer books for a team in an offseason week; the user books as many.
inline constexpr int kOffseasonVisitsPerTeam = 5;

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
// What a decision on the board adds to the count at its recruit's position.
double CpuBoardCount(std::int16_t iOffer);
// A team's need at a position from its count there.
double CpuPositionNeed(std::int16_t iPos, double dCount);
// Whether a team working a recruit already on its board offers him (offers left aside).
bool CpuOffersOnBoard(std::int16_t iOffers, std::int16_t iPlace);
// The school-list pass: whether it is done with a recruit at a place, and whether
// the school at the place goes after him.
bool CpuListPassStops(std::size_t iEntry, int iBids, std::int16_t iPlace);
bool CpuListPassGoes(std::int16_t iPlace, std::int32_t lEffort, double dBudget, double dTotalNeed);
// The prestige pass: who it looks at, how far a school goes and when it offers.
bool CpuPrestigePassLooks(int iBids);
bool CpuPrestigePassGoes(std::int32_t lEffort);
bool CpuPrestigePassOffers(double dOffersLeft, std::int16_t iOffers);
// How much need one action on a recruit uses up.
inline constexpr double kCpuNeedPerAction = 0.5;
// The late offers: from which week, to how many recruits with how few offers,
// from how many of their schools and how many each.
bool CpuLateOffersWeek(std::int16_t iWeek);
inline constexpr std::size_t kCpuLateEntries = 400;
inline constexpr std::int16_t kCpuLateOffersBelow = 3;
inline constexpr std::int16_t kCpuLatePlaces = 5;
inline constexpr int kCpuLatePerRecruit = 3;
// The leftover money goes out in steps, a few to each target.
inline constexpr std::int32_t kCpuLeftoverStep = 250;
inline constexpr int kCpuLeftoverSteps = 4;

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
