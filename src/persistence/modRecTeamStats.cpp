/*
 * Describes a line of team statistics as a 90-byte block. The team record includes it twice, as
 * TeamStats and OppTeamStats, so a field added here makes that record grow by double its size and
 * moves the decision count behind both.
 */
#include "persistence/modRecTeamStats.h"

namespace modRecTeamStats {

const clsRecordLayout<clsTeamStats>& Layout() {
    static const clsRecordLayout<clsTeamStats> layout = [] {
        using S = clsTeamStats;
        clsRecordLayout<S> L("team statistics block");
// Uses the member's name as the field's name as well, so renaming a member also renames its field.
#define SIDELINE_STAT(NAME) L.Integer(#NAME, &S::NAME);
        // The order of these lines is the order in the file. The 43 counters take 2 bytes each,
        // which puts TimeofPos, the one 4-byte number, at offset 86.
        SIDELINE_STAT(Games)
        SIDELINE_STAT(FDRun)
        SIDELINE_STAT(FDPass)
        SIDELINE_STAT(FDPen)
        SIDELINE_STAT(ThirdDownConv)
        SIDELINE_STAT(ThirdDownAtt)
        SIDELINE_STAT(FourthDownConv)
        SIDELINE_STAT(FourthDownAtt)
        SIDELINE_STAT(NetYardsRushing)
        SIDELINE_STAT(TotalRushes)
        SIDELINE_STAT(NetYardsPassing)
        SIDELINE_STAT(TotalPassCompletions)
        SIDELINE_STAT(TotalPassAttempts)
        SIDELINE_STAT(TotalSacked)
        SIDELINE_STAT(TotalYardsLost)
        SIDELINE_STAT(TotalHadIntercepted)
        SIDELINE_STAT(TotalPunts)
        SIDELINE_STAT(TotalPuntYardage)
        SIDELINE_STAT(TotalPuntNet)
        SIDELINE_STAT(TotalPuntReturns)
        SIDELINE_STAT(TotalPuntRetYardage)
        SIDELINE_STAT(TotalKickReturns)
        SIDELINE_STAT(TotalKickRetYardage)
        SIDELINE_STAT(TotalIntReturns)
        SIDELINE_STAT(TotalIntRetYardage)
        SIDELINE_STAT(TotalPenalties)
        SIDELINE_STAT(TotalPenaltyYards)
        SIDELINE_STAT(TotalFumbles)
        SIDELINE_STAT(TotalFumblesLost)
        SIDELINE_STAT(KRB)
        SIDELINE_STAT(Pancakes)
        SIDELINE_STAT(Drops)
        SIDELINE_STAT(RushingTds)
        SIDELINE_STAT(PassingTds)
        SIDELINE_STAT(KRTDs)
        SIDELINE_STAT(PRTDs)
        SIDELINE_STAT(DefTDs)
        SIDELINE_STAT(ExtraPointsConv)
        SIDELINE_STAT(ExtraPointsAtt)
        SIDELINE_STAT(FGConv)
        SIDELINE_STAT(FGAtt)
        SIDELINE_STAT(RedzoneConv)
        SIDELINE_STAT(RedzoneAtt)
#undef SIDELINE_STAT
        L.Long("TimeofPos", &S::TimeofPos);
        return L;
    }();
    return layout;
}

} // namespace modRecTeamStats
