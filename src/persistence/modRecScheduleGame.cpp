/*
 * Describes how one clsSchedule lies in the save file, 192 bytes a game, through member pointers
 * for the plain numbers and get and set calls for the scores and names. The order in which fields
 * are added is their order in the file, so inserting, moving or resizing one shifts what comes
 * after it and existing saves would be misread. Layout() builds the description once and hands out
 * the same object from then on.
 */
#include "persistence/modRecScheduleGame.h"

#include "persistence/RecordRanges.h"

namespace modRecScheduleGame {

const clsRecordLayout<clsSchedule>& Layout() {
    // The lambda runs on the first call only, once even if threads arrive together, and the
    // returned reference stays valid until the program ends.
    static const clsRecordLayout<clsSchedule> layout = [] {
        using G = clsSchedule;
        using namespace RecordRanges;
        clsRecordLayout<G> L("scheduled game record");
        // Range binds to the field added just before it: HomeId is held to 0 to kMaxTeam, while
        // iDay has no bound here. A field slipped in between the two would take the Range over.
        // The score arrays reserve 6 places but use 1 to 5, so they take 12 bytes a side with
        // place 0 unused.
        L.Long("GameId", &G::GameId).Range(kIdMin, kMaxCounter)
            .Integer("HomeId", &G::HomeId).Range(0, kMaxTeam)
            .Integer("AwayId", &G::AwayId).Range(0, kMaxTeam)
            .Integer("iDay", &G::iDay)
            .Double("dTime", &G::dTime)
            .Double("dSpread", &G::dSpread)
            .Integer("iSpreadSet", &G::iSpreadSet)
            .Integer("iConference", &G::iConference).Range(kIdMin, kMaxInteger)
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
            .Long("lHomePassP", &G::lHomePassP).Range(kIdMin, kMaxCounter)
            .Integer("iHomeRushing", &G::iHomeRushing)
            .Long("lHomeRushP", &G::lHomeRushP).Range(kIdMin, kMaxCounter)
            .Integer("iHomeReceiving", &G::iHomeReceiving)
            .Long("lHomeRecP", &G::lHomeRecP).Range(kIdMin, kMaxCounter)
            .Integer("iAwayPassing", &G::iAwayPassing)
            .Long("lAwayPassP", &G::lAwayPassP).Range(kIdMin, kMaxCounter)
            .Integer("iAwayRushing", &G::iAwayRushing)
            .Long("lAwayRushP", &G::lAwayRushP).Range(kIdMin, kMaxCounter)
            .Integer("iAwayReceiving", &G::iAwayReceiving)
            .Long("lAwayRecP", &G::lAwayRecP).Range(kIdMin, kMaxCounter)
            .Integer("iBowlId", &G::iBowlId).Range(kIdMin, kMaxInteger)
            .Long("lPOG", &G::lPOG).Range(kIdMin, kMaxCounter)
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
