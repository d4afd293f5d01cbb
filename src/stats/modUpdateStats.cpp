// Stand-in until game statistics are built: drive tallies, starters (none without a quarterback), the schedule entry's score by period and the standings' wins, losses and points; the other steps write nothing.
#include "stats/modUpdateStats.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

namespace modUpdateStats {

DriveTotals g_oDriveTotals;

void ClearDriveTotals() { g_oDriveTotals = DriveTotals{}; }

void SetDriveStart(std::int32_t lClock, std::int16_t iQuarter, std::int16_t iYards) {
    g_oDriveTotals.lStartClock = lClock;
    g_oDriveTotals.iStartQuarter = iQuarter;
    g_oDriveTotals.iStartYards = iYards;
}

void CopyDepthCharts(std::int16_t iTeam, clsOffDepth& oOff, clsDefDepth& oDef, clsSTDepth& oST) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    oOff = *pTeam->OffDepth();
    oDef = *pTeam->DefDepth();
    oST = *pTeam->STDepth();
}

std::int16_t SetStarters(const clsTeam& oTeam) {
    // A team without a quarterback cannot take the field.
    if (oTeam.OffDepth()->GetQB(1) <= 0)
        return 0;
    for (std::int32_t lId : {oTeam.OffDepth()->GetQB(1), oTeam.DefDepth()->GetMLB(1), oTeam.STDepth()->GetK(1)})
        if (lId > 0)
            modSimEngine::g_oGameStats.Line(lId)->iStarter = 1;
    return 1;
}

void UpdatePlayStats() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    ++modSimEngine::g_oPossession->Plays;
    modSimEngine::g_oPossession->Yards = static_cast<std::int16_t>(modSimEngine::g_oPossession->Yards + g.iYardage);
    ++g_oDriveTotals.iPlays;
    g_oDriveTotals.iYards = static_cast<std::int16_t>(g_oDriveTotals.iYards + g.iYardage);
}

void SetGameGrades() {}
void WriteBoxScore() {}

void SetGameLeaders() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const auto pGame = modGlobals::g_oWeekSchedule[modGlobals::g_oConfig->iWeek].ItemById(g.GameId);
    if (!pGame)
        return;
    for (std::int16_t q = 1; q <= 5; ++q) {
        pGame->SetHomeScore(q, g.GetHomeScore(q));
        pGame->SetAwayScore(q, g.GetAwayScore(q));
    }
    pGame->lPOG = g.lPOG;
}

void SavePlayerStats() {}
void UpdateTeamStats() {}

void UpdateStandings() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const auto& pHome = modSimEngine::g_oHomeTeam;
    const auto& pAway = modSimEngine::g_oAwayTeam;
    if (!pHome || !pAway)
        return;
    const std::int16_t iHome = g.GetTotalHomeScore();
    const std::int16_t iAway = g.GetTotalAwayScore();
    auto book = [](clsTeamStanding& s, std::int16_t iFor, std::int16_t iAgainst, bool bHome) {
        s.PtsFor = static_cast<std::int16_t>(s.PtsFor + iFor);
        s.PtsAllowed = static_cast<std::int16_t>(s.PtsAllowed + iAgainst);
        if (iFor > iAgainst) {
            ++s.TotalWins;
            ++(bHome ? s.HomeWins : s.RoadWins);
        } else if (iFor < iAgainst) {
            ++s.TotalLosses;
            ++(bHome ? s.HomeLosses : s.RoadLosses);
        }
    };
    book(*pHome->TeamStanding(), iHome, iAway, true);
    book(*pAway->TeamStanding(), iAway, iHome, false);
}

void WriteLeagueStatsFile() {}

} // namespace modUpdateStats
