/*
 * Works out a side's derived figures from its stored counters each time they are asked for, so
 * nothing here is cached and a changed counter shows in the next answer. Plain totals add counters
 * and pass through Sum; percentages, averages and per-game figures go through StatRatio, some of
 * them on top of those totals. AddCounts merges one record into another counter by counter, after
 * which the same getters answer for the combined record.
 */
#include "stats/clsTeamStats.h"

#include "common/modRandom.h"
#include "stats/StatRatio.h"

namespace {
// The 16-bit operands are added as int and narrowed only here, so a partial sum cannot overflow,
// but the final total has to fit in 32767.
std::int16_t Sum(int i) { return static_cast<std::int16_t>(i); }
} // namespace

std::string clsTeamStats::GetTimeofPos() const { return modRandom::FormatClock(TimeofPos); }
// With 30 passes, 25 rushes of which 2 were sacks, and those 2 in TotalSacked, the answer is 57.
std::int16_t clsTeamStats::GetTotalPlays() const { return Sum(TotalSacked + TotalPassAttempts + TotalRushes); }
std::int16_t clsTeamStats::GetTotalTurnovers() const { return Sum(TotalFumblesLost + TotalHadIntercepted); }
std::int16_t clsTeamStats::GetTotalYards() const { return Sum(NetYardsPassing + NetYardsRushing); }
std::int16_t clsTeamStats::GetTotalReturns() const { return Sum(TotalIntReturns + TotalKickReturns + TotalPuntReturns); }
std::int16_t clsTeamStats::GetTotalReturnYards() const {
    return Sum(TotalIntRetYardage + TotalKickRetYardage + TotalPuntRetYardage);
}
std::int16_t clsTeamStats::GetTotalFirstDowns() const { return Sum(FDPen + FDPass + FDRun); }
// A touchdown pass enters once, through PassingTds; there is no separate count for the catch, so
// adding one would count it twice.
std::int16_t clsTeamStats::GetTotalTouchdowns() const { return Sum(DefTDs + PRTDs + KRTDs + PassingTds + RushingTds); }
// Two field goals and four extra points give 3 * 2 + 4 = 10.
std::int16_t clsTeamStats::GetTotalKickingPoints() const { return Sum(3 * FGConv + ExtraPointsConv); }
// The last argument scales the quotient to a percentage: 2 of 3 gives 66.7. The averages further
// down leave it out and stay in yards or counts.
double clsTeamStats::GetFGPercent() const { return StatRatio(FGConv, FGAtt, 1, 100); }
double clsTeamStats::GetXPPercent() const { return StatRatio(ExtraPointsConv, ExtraPointsAtt, 1, 100); }
double clsTeamStats::GetRedZonePercent() const { return StatRatio(RedzoneConv, RedzoneAtt, 1, 100); }
double clsTeamStats::GetThirdDownPercent() const { return StatRatio(ThirdDownConv, ThirdDownAtt, 1, 100); }
double clsTeamStats::GetFourthDownPercent() const { return StatRatio(FourthDownConv, FourthDownAtt, 1, 100); }
double clsTeamStats::GetIntRetAverage() const { return StatRatio(TotalIntRetYardage, TotalIntReturns, 1); }
double clsTeamStats::GetKickRetAverage() const { return StatRatio(TotalKickRetYardage, TotalKickReturns, 1); }
double clsTeamStats::GetPuntRetAverage() const { return StatRatio(TotalPuntRetYardage, TotalPuntReturns, 1); }
double clsTeamStats::GetPuntAverage() const { return StatRatio(TotalPuntYardage, TotalPunts, 1); }
double clsTeamStats::GetNetAverage() const { return StatRatio(TotalPuntNet, TotalPunts, 1); }
// Sacks are not part of the divisor; it holds pass attempts alone.
double clsTeamStats::GetYardsPerPass() const { return StatRatio(NetYardsPassing, TotalPassAttempts, 1); }
double clsTeamStats::GetAveragePerRush() const { return StatRatio(NetYardsRushing, TotalRushes, 1); }
// Both operands are totals from above, so the doubled sacks weigh on the average: 300 yards over
// 57 plays give 5.3.
double clsTeamStats::GetAveragePerPlay() const { return StatRatio(GetTotalYards(), GetTotalPlays(), 1); }
double clsTeamStats::GetCompletionPercent() const { return StatRatio(TotalPassCompletions, TotalPassAttempts, 1, 100); }
// From here on the divisor is Games, which AddCounts leaves alone; until the owner of the record
// counts its games, these answers stay 0.
double clsTeamStats::GetPassingAttPerGame() const { return StatRatio(TotalPassAttempts, Games, 1); }
double clsTeamStats::GetRushingAttPerGame() const { return StatRatio(TotalRushes, Games, 1); }
double clsTeamStats::GetFirstDownsPerGame() const { return StatRatio(GetTotalFirstDowns(), Games, 1); }
double clsTeamStats::GetYardsPerGame() const { return StatRatio(GetTotalYards(), Games, 1); }
double clsTeamStats::GetPassingYardsPerGame() const { return StatRatio(NetYardsPassing, Games, 1); }
double clsTeamStats::GetRushingYardsPerGame() const { return StatRatio(NetYardsRushing, Games, 1); }

// The fields are listed by hand, so a new counter has to be added here as well or it will stay out
// of merged records. Ratios need no merging, because they are worked out from the summed counters.
void clsTeamStats::AddCounts(const clsTeamStats& o) {
    auto add = [](std::int16_t& a, std::int16_t b) { a = static_cast<std::int16_t>(a + b); };
    add(FDRun, o.FDRun);
    add(FDPass, o.FDPass);
    add(FDPen, o.FDPen);
    add(ThirdDownConv, o.ThirdDownConv);
    add(ThirdDownAtt, o.ThirdDownAtt);
    add(FourthDownConv, o.FourthDownConv);
    add(FourthDownAtt, o.FourthDownAtt);
    add(NetYardsRushing, o.NetYardsRushing);
    add(TotalRushes, o.TotalRushes);
    add(NetYardsPassing, o.NetYardsPassing);
    add(TotalPassCompletions, o.TotalPassCompletions);
    add(TotalPassAttempts, o.TotalPassAttempts);
    add(TotalSacked, o.TotalSacked);
    add(TotalYardsLost, o.TotalYardsLost);
    add(TotalHadIntercepted, o.TotalHadIntercepted);
    add(TotalPunts, o.TotalPunts);
    add(TotalPuntYardage, o.TotalPuntYardage);
    add(TotalPuntNet, o.TotalPuntNet);
    add(TotalPuntReturns, o.TotalPuntReturns);
    add(TotalPuntRetYardage, o.TotalPuntRetYardage);
    add(TotalKickReturns, o.TotalKickReturns);
    add(TotalKickRetYardage, o.TotalKickRetYardage);
    add(TotalIntReturns, o.TotalIntReturns);
    add(TotalIntRetYardage, o.TotalIntRetYardage);
    add(TotalPenalties, o.TotalPenalties);
    add(TotalPenaltyYards, o.TotalPenaltyYards);
    add(TotalFumbles, o.TotalFumbles);
    add(TotalFumblesLost, o.TotalFumblesLost);
    add(KRB, o.KRB);
    add(Pancakes, o.Pancakes);
    add(Drops, o.Drops);
    add(RushingTds, o.RushingTds);
    add(PassingTds, o.PassingTds);
    add(KRTDs, o.KRTDs);
    add(PRTDs, o.PRTDs);
    add(DefTDs, o.DefTDs);
    add(ExtraPointsConv, o.ExtraPointsConv);
    add(ExtraPointsAtt, o.ExtraPointsAtt);
    add(FGConv, o.FGConv);
    add(FGAtt, o.FGAtt);
    add(RedzoneConv, o.RedzoneConv);
    add(RedzoneAtt, o.RedzoneAtt);
    // Added directly because the helper takes 16-bit references. Seconds outgrow that range within
    // a season: 18 games at 31:45 make 18 * 1905 = 34290.
    TimeofPos += o.TimeofPos;
}
