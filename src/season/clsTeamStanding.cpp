/*
 * Derives averages, win fractions, a sorting score and a short form record from the stored counts,
 * without changing them.
 */
#include "season/clsTeamStanding.h"

#include "core/modGlobals.h"
#include "platform/Numbers.h"

namespace {
// The division is done in double, so 3 wins in 4 games give 0.75 and not 0.
double Ratio(double dTop, int iGames) { return iGames == 0 ? 0.0 : dTop / iGames; }
} // namespace

double clsTeamStanding::GetAveMargin() const {
    return platform::RoundTo(Ratio(static_cast<double>(PtsFor) - PtsAllowed, GetTotalGames()), 1);
}

double clsTeamStanding::GetOverallWinPercent() const { return Ratio(TotalWins, GetTotalGames()); }
double clsTeamStanding::GetPPG() const { return Ratio(PtsFor, GetTotalGames()); }
double clsTeamStanding::GetPPGAllowed() const { return Ratio(PtsAllowed, GetTotalGames()); }
double clsTeamStanding::GetConfWinPercent() const { return Ratio(ConfWins, ConfWins + ConfLosses); }

double clsTeamStanding::GetRecordGrade(std::int16_t iOverall) const {
    double dScore = GetConfWinPercent() * 1000;
    // A 6-2 conference record gives 750. At 9-3 overall and 120 points ahead, this adds 0.75 -
    // 0.0003 + 0.012, for 750.7617.
    if (iOverall == 1 || GetTotalGames() < 4)
        dScore += GetOverallWinPercent() - TotalLosses / 10000.0 + (static_cast<double>(PtsFor) - PtsAllowed) / 10000.0;
    if (modGlobals::g_oConfig->iWeek > 16 && iConfChamp == 1)
        dScore += 1000;
    return dScore;
}

std::string clsTeamStanding::ReturnLastFourRecord() const {
    int iWins = 0, iLosses = 0;
    // Each comparison counts as 1 or 0, so empty slots add to neither side: two wins and one loss
    // give "2-1".
    for (std::int16_t i = 1; i <= 4; ++i) {
        iWins += GetLastFour(i) == kRingWin;
        iLosses += GetLastFour(i) == kRingLoss;
    }
    return std::to_string(iWins) + "-" + std::to_string(iLosses);
}
