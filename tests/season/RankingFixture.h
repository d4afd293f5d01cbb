#pragma once
// A league in memory for the ranking tests: teams 1 to N with a ranking record
// each, in one conference unless the test says otherwise; no databases.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "season/clsRankingList.h"
#include "support/ScriptedHost.h"

#include <cstdint>
#include <memory>

namespace ranking_test {

// The draw that makes modRandom::RandomInteger(lo, hi) give the value.
inline double Draw(int iValue, int iLow, int iHigh) {
    return (iValue - iLow + 0.5) / static_cast<double>(iHigh - iLow + 1);
}

class RankingLeague {
public:
    explicit RankingLeague(int iTeams) {
        modGlobals::ResetGameData(0);
        for (int i = 1; i <= iTeams; ++i) {
            auto pTeam = std::make_shared<clsTeam>();
            pTeam->Id = static_cast<std::int16_t>(i);
            pTeam->iConference = 1;
            modGlobals::g_oTeams->Add(pTeam);
            auto pRank = std::make_shared<clsRanking>();
            pRank->TeamId = static_cast<std::int16_t>(i);
            modGlobals::g_oRankings->Add(pRank);
        }
        modGlobals::g_oConfig->iWeek = 1;
    }
    ~RankingLeague() { modGlobals::ResetGameData(0); }
    RankingLeague(const RankingLeague&) = delete;
    RankingLeague& operator=(const RankingLeague&) = delete;

    static clsTeam& Team(int i) { return *modGlobals::g_oTeams->ItemById(i); }
    static clsRanking& Rank(int i) { return *modGlobals::g_oRankings->ItemById(i); }
    static clsRankingList& List() { return *modGlobals::g_oRankings; }
    testing_support::ScriptedHost& Host() { return m_host; }

private:
    testing_support::ScriptedHost m_host;
};

} // namespace ranking_test
