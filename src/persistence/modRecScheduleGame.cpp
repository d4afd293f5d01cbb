#include "persistence/modRecScheduleGame.h"

namespace modRecScheduleGame {

const clsRecordLayout<clsSchedule>& Layout() {
    static const clsRecordLayout<clsSchedule> layout = [] {
        using G = clsSchedule;
        clsRecordLayout<G> L("scheduled game record");
        L.Long("GameId", &G::GameId)
            .Integer("HomeId", &G::HomeId)
            .Integer("AwayId", &G::AwayId)
            .Integer("iDay", &G::iDay)
            .Double("dTime", &G::dTime)
            .Double("dSpread", &G::dSpread)
            .Integer("iSpreadSet", &G::iSpreadSet)
            .Integer("iConference", &G::iConference)
            .Long("lAttendance", &G::lAttendance)
            .IntegerArray(
                "HomeScore", 6, 1, 5, [](G& g, int p) { return g.GetHomeScore(static_cast<std::int16_t>(p)); },
                [](G& g, int p, std::int16_t v) { g.SetHomeScore(static_cast<std::int16_t>(p), v); })
            .IntegerArray(
                "AwayScore", 6, 1, 5, [](G& g, int p) { return g.GetAwayScore(static_cast<std::int16_t>(p)); },
                [](G& g, int p, std::int16_t v) { g.SetAwayScore(static_cast<std::int16_t>(p), v); })
            .Integer("HomeWins", &G::HomeWins)
            .Integer("HomeLosses", &G::HomeLosses)
            .Integer("HomeTies", &G::HomeTies)
            .Integer("AwayWins", &G::AwayWins)
            .Integer("AwayLosses", &G::AwayLosses)
            .Integer("AwayTies", &G::AwayTies)
            .Integer("iHomePassing", &G::iHomePassing)
            .Long("lHomePassP", &G::lHomePassP)
            .Integer("iHomeRushing", &G::iHomeRushing)
            .Long("lHomeRushP", &G::lHomeRushP)
            .Integer("iHomeReceiving", &G::iHomeReceiving)
            .Long("lHomeRecP", &G::lHomeRecP)
            .Integer("iAwayPassing", &G::iAwayPassing)
            .Long("lAwayPassP", &G::lAwayPassP)
            .Integer("iAwayRushing", &G::iAwayRushing)
            .Long("lAwayRushP", &G::lAwayRushP)
            .Integer("iAwayReceiving", &G::iAwayReceiving)
            .Long("lAwayRecP", &G::lAwayRecP)
            .Integer("iBowlId", &G::iBowlId)
            .Long("lPOG", &G::lPOG)
            .Text("PassLeader", 20, [](G& g, int) { return g.GetPassLeader(); },
                  [](G& g, int, const std::string& s) { g.SetPassLeader(s); })
            .Text("RushLeader", 20, [](G& g, int) { return g.GetRushLeader(); },
                  [](G& g, int, const std::string& s) { g.SetRushLeader(s); })
            .Text("RecLeader", 20, [](G& g, int) { return g.GetRecLeader(); },
                  [](G& g, int, const std::string& s) { g.SetRecLeader(s); })
            .Text("POG", 20, [](G& g, int) { return g.GetPOG(); }, [](G& g, int, const std::string& s) { g.SetPOG(s); });
        return L;
    }();
    return layout;
}

} // namespace modRecScheduleGame
