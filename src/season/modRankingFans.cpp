// Fan interest: how the school's fans follow the team, from its talent, its
// record, its poll place and its prestige.
#include "season/modRanking.h"

#include "season/RankingBands.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"

namespace modRanking {

namespace bands {

// Talent and media poll places score alike: the top nine, then by share of the league.
double PlaceBand(std::int16_t iRank, double n) {
    if (iRank <= 9) return 100;
    if (n * 0.2 > iRank) return 85;
    if (n * 0.4 > iRank) return 65;
    if (n * 0.6 > iRank) return 50;
    if (n * 0.8 > iRank) return 40;
    return 30;
}

double WinBand(double w) {
    if (w == 1) return 100;
    if (w > 0.7) return 85;
    if (w > 0.6) return 65;
    if (w > 0.45) return 50;
    if (w > 0.35) return 40;
    return 30;
}

double PrestigeBand(double p) {
    if (p >= 80) return 100;
    if (p > 70) return 85;
    if (p > 60) return 70;
    if (p > 50) return 55;
    if (p > 40) return 40;
    return 30;
}

// The fans' score of the four bands: the record counts only once there is
// one worth the name.
double FanScore(double T, double V, double D, double P, std::int16_t iGames) {
    return iGames >= 5 ? (1.5 * P + 2.5 * V + T + D) / 6 : (1.5 * T + 3.25 * P + 1.25 * D) / 6;
}

double FanInterest(bool bSeason, double dOld, double S, double P) {
    return bSeason ? 0.91 * dOld + 0.09 * S : 0.35 * S + 0.65 * P;
}

} // namespace bands

using namespace bands;

void UpdateFanInterest() {
    const double n = modGlobals::g_oTeams->Count();
    const bool bSeason = modGlobals::g_oConfig->GetStage() == "Season";
    for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i) {
        clsTeam& team = *modGlobals::g_oTeams->Item(i);
        const auto pRank = modGlobals::g_oRankings->ItemById(team.Id);
        if (!pRank)
            continue;
        const auto& s = *team.TeamStanding();
        const double T = PlaceBand(pRank->TalentRank, n);
        const double V = WinBand(s.GetOverallWinPercent());
        const double D = PlaceBand(pRank->MediaPollRank, n);
        const double P = PrestigeBand(team.dPrestige);
        const double S = FanScore(T, V, D, P, s.GetTotalGames());
        team.iFanInterest = platform::CInt(FanInterest(bSeason, team.iFanInterest, S, P));
    }
}

} // namespace modRanking
