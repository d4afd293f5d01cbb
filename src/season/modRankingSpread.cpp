// The predicted point spread of a game and its advantage level. Positive
// spreads favour the second team (the visitors in the week screens).
#include "season/modRanking.h"

#include "season/PollBands.h"

#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"

#include <cmath>

namespace modRanking {

// Half the summed rating difference between the first quarterback and running back of each depth
// chart, positive when iTeamA is stronger. Ratings of 80 and 70 against 74 and 70 give (150 - 144)
// / 2 = 3. A missing team, an empty depth slot (id 0) or an unknown player makes the whole edge 0,
// so a partial line-up does not tilt the spread.
double GetBackfieldEdge(std::int16_t iTeamA, std::int16_t iTeamB) {
    const auto pA = modGlobals::g_oTeams->ItemById(iTeamA);
    const auto pB = modGlobals::g_oTeams->ItemById(iTeamB);
    if (!pA || !pB)
        return 0;
    const std::int32_t alIds[] = {pA->OffDepth()->GetQB(1), pA->OffDepth()->GetRB(1), pB->OffDepth()->GetQB(1),
                                  pB->OffDepth()->GetRB(1)};
    double adOverall[4];
    for (int i = 0; i < 4; ++i) {
        const auto pPlayer = alIds[i] == 0 ? nullptr : modGlobals::g_oPlayers->ItemById(alIds[i]);
        if (!pPlayer)
            return 0;
        adOverall[i] = pPlayer->CurrOverall;
    }
    return (adOverall[0] + adOverall[1] - adOverall[2] - adOverall[3]) / 2;
}

double GetPointSpread(std::int16_t iFirst, std::int16_t iSecond, std::int16_t& iLevel) {
    const std::int16_t W = modGlobals::g_oConfig->iWeek;
    const auto pF = modGlobals::g_oRankings->ItemById(iFirst);
    const auto pV = modGlobals::g_oRankings->ItemById(iSecond);
    const double TF = pF ? pF->TalentPoints : 0, TV = pV ? pV->TalentPoints : 0;
    const int iRankGap = (pF ? pF->MediaPollRank : 0) - (pV ? pV->MediaPollRank : 0);
    // The second team goes in first so that the edge has the same sign as TV - TF and iRankGap:
    // each grows when the second team is the better one, a lower rank number being better.
    const double E = GetBackfieldEdge(iSecond, iFirst);
    const double S = bands::RawSpread(W, TF, TV, iRankGap, E);
    const double dSpread = bands::ShadeSpread(S, std::fabs(TV - TF), iLevel);
    return platform::RoundHalfEven(dSpread);
}

double bands::RawSpread(int W, double TF, double TV, int iRankGap, double E) {
    // Weeks 1 to 3 weigh talent more heavily and leave the poll ranks out. In week 5 a talent gap
    // of 260, a rank gap of 8 and an edge of 4 give 10 + 2 + 1 - 3 = 10.
    if (W <= 3)
        return (TV - TF) / 18 + E / 3 - 3;
    if (W <= 15)
        return (TV - TF) / 26 + iRankGap / 4.0 + E / 4 - 3; // the home team's three points
    return (TV - TF) / 26 + iRankGap / 4.0 + E / 4;
}

double bands::ShadeSpread(double S, double D, std::int16_t& iLevel) {
    using modRandom::RandomInteger;
    // Lopsided games get a drawn spread by the talent gap alone.
    auto byGap = [D](int iBig, int iMid, int iSmall, int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
        // A gap of exactly 600 takes the middle base. With S above 30 and D above 600 the result
        // is 17 plus a draw from 3 to 11, whatever S was.
        if (D > 600) return iBig + RandomInteger(lo1, hi1);
        if (D >= 200) return iMid + RandomInteger(lo2, hi2);
        return iSmall + RandomInteger(lo3, hi3);
    };
    double dSpread = S;
    // The cut points mirror each other around zero: 10 falls in level 2 and -10 in level -2.
    if (S > 30) {
        iLevel = 5;
        dSpread = byGap(17, 11, 7, 3, 11, 3, 9, 4, 9);
    } else if (S > 20) {
        iLevel = 4;
        dSpread = byGap(8, 6, 4, 4, 13, 3, 11, 3, 10);
    } else if (S > 15) {
        iLevel = 4;
        dSpread = byGap(6, 5, 3, 4, 13, 3, 10, 3, 9);
    } else if (S > 10) {
        iLevel = 3;
        dSpread = S - RandomInteger(2, 4);
    } else if (S > 7) {
        iLevel = 2;
        dSpread = S - RandomInteger(2, 4);
    } else if (S > 5) {
        iLevel = 2;
    } else if (S > 0) {
        iLevel = 1;
    } else if (S == 0) {
        dSpread = 0;
    } else if (S >= -5) {
        iLevel = -1;
    } else if (S >= -7) {
        iLevel = -2;
    } else if (S >= -10) {
        iLevel = -2;
        dSpread = S + RandomInteger(2, 4);
    } else if (S >= -15) {
        iLevel = -3;
        dSpread = S + RandomInteger(2, 4);
    } else if (S >= -20) {
        iLevel = -4;
        // byGap yields a positive amount, so the side favouring the first team negates it.
        dSpread = -byGap(6, 5, 3, 4, 13, 3, 10, 3, 9);
    } else if (S >= -30) {
        iLevel = -4;
        dSpread = -byGap(8, 6, 4, 4, 13, 3, 10, 3, 9);
    } else {
        iLevel = -5;
        dSpread = -byGap(17, 11, 7, 3, 11, 3, 9, 4, 9);
    }
    return dSpread;
}

} // namespace modRanking
