/*
 * Describes the won and lost record of a team as a 46-byte block, which modRecTeam places inside
 * its team record.
 */
#include "persistence/modRecStanding.h"

namespace modRecStanding {

const clsRecordLayout<clsTeamStanding>& Layout() {
    static const clsRecordLayout<clsTeamStanding> layout = [] {
        using S = clsTeamStanding;
        clsRecordLayout<S> L("standing block");
        // The 18 single numbers take 36 bytes and LastFour 10 more, 5 places of which 1 to 4 are
        // used. The team record puts both statistics blocks and the decision count after this one,
        // so a field added here moves them too and changes the size of the whole team record.
        L.Integer("TotalWins", &S::TotalWins)
            .Integer("TotalLosses", &S::TotalLosses)
            .Integer("HomeWins", &S::HomeWins)
            .Integer("HomeLosses", &S::HomeLosses)
            .Integer("RoadWins", &S::RoadWins)
            .Integer("RoadLosses", &S::RoadLosses)
            .Integer("ConfWins", &S::ConfWins)
            .Integer("ConfLosses", &S::ConfLosses)
            .Integer("PostseasonWins", &S::PostseasonWins)
            .Integer("PostseasonLosses", &S::PostseasonLosses)
            .Integer("iConfChamp", &S::iConfChamp)
            .Integer("iNatChamp", &S::iNatChamp)
            .Integer("Streak", &S::Streak)
            .Integer("PtsFor", &S::PtsFor)
            .Integer("PtsAllowed", &S::PtsAllowed)
            .Integer("ConfPtsFor", &S::ConfPtsFor)
            .Integer("ConfPtsAllowed", &S::ConfPtsAllowed)
            .Integer("GameIndex", &S::GameIndex)
            .IntegerArray(
                "LastFour", 5, 1, 4, [](S& s, int i) { return s.GetLastFour(static_cast<std::int16_t>(i)); },
                [](S& s, int i, std::int16_t v) { s.SetLastFour(static_cast<std::int16_t>(i), v); });
        return L;
    }();
    return layout;
}

} // namespace modRecStanding
