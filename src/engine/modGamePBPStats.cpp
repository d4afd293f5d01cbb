// The game screen's live statistics: both teams' columns, the drive in
// progress and the player grids, as captions read from the game's records.
#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "platform/Numbers.h"
#include "stats/modUpdateStats.h"

namespace modGamePBP {

using namespace modSimEngine;

namespace {

std::string N(double d) { return platform::FormatNumber(d); }

std::string Pair(double a, const char* sJoin, double b) { return N(a) + sJoin + N(b); }

std::string Average(double d) { return platform::FormatPattern(d, "#0.0"); }

// One section of a grid: its heading, who qualifies, the sort key and the
// three figures, and whether its players stop at the last row.
struct Section {
    std::array<const char*, 4> asHeading;
    bool (*bQualifies)(const clsGameStats&);
    double (*dKey)(const clsGameStats&);
    std::array<std::string, 3> (*asFigures)(const clsGameStats&);
    // Sorted again after every line walked, not only once at the end: the
    // selection sort leaves equal keys in a different order that way.
    bool bSortedAsWalked = false;
};

const Section kOffence[] = {
    {{"Passing", "C/A", "Yds", "TD/Int"},
     [](const clsGameStats& s) { return s.iQBAttempts > 0; },
     [](const clsGameStats& s) { return static_cast<double>(s.iQBYardsPassing); },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{Pair(s.iQBCompletions, "/", s.iQBAttempts), N(s.iQBYardsPassing),
                                           Pair(s.iQBPassingTDs, "/", s.iQBPassingInts)};
     }},
    {{"Rushing", "Att", "Yds", "TD"},
     [](const clsGameStats& s) { return s.iRBRushes > 0; },
     [](const clsGameStats& s) { return static_cast<double>(s.iRBRushingYards); },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{N(s.iRBRushes), N(s.iRBRushingYards), N(s.iRBRushingTDs)};
     },
     true},
    {{"Receiving", "Rec", "Yds", "TD"},
     [](const clsGameStats& s) { return s.iWRCatches > 0; },
     [](const clsGameStats& s) { return static_cast<double>(s.iWRYardsReceiving); },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{N(s.iWRCatches), N(s.iWRYardsReceiving), N(s.iWRReceivingTDs)};
     },
     true},
};

const Section kDefence[] = {
    {{"Defense", "Tck", "Sck", "Int"},
     [](const clsGameStats& s) { return s.iDefAstTackles + s.iDefSoloTackles + s.iDefSacks + s.iDefInts > 0; },
     [](const clsGameStats& s) { return s.iDefSoloTackles * 10 + s.iDefAstTackles; },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{N(s.GetDefTotalTackles()), N(s.iDefSacks), N(s.iDefInts)};
     }},
};

const Section kSpecial[] = {
    {{"Kicking", "FG", "Lng", "XP"},
     [](const clsGameStats& s) { return s.GetTotalFGA() > 0 || s.iKXPA > 0; },
     [](const clsGameStats& s) { return static_cast<double>(s.iKXPA); },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{Pair(s.GetTotalFGM(), "/", s.GetTotalFGA()), N(s.iKFGLong),
                                           Pair(s.iKXPM, "/", s.iKXPA)};
     }},
    {{"Punting", "Att", "Avg", "Net"},
     [](const clsGameStats& s) { return s.iPNPunts > 0; },
     [](const clsGameStats& s) { return static_cast<double>(s.iPNYards); },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{N(s.iPNPunts), Average(s.GetPuntingAve()), Average(s.GetNetPuntingAve())};
     }},
    {{"Kick Ret", "Ret", "Avg", "TD"},
     [](const clsGameStats& s) { return s.iKickoffReturns > 0; },
     [](const clsGameStats& s) { return static_cast<double>(s.iKickoffRetYards); },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{N(s.iKickoffReturns), Average(s.GetKickRetAve()), N(s.iKORetTDs)};
     }},
    {{"Punt Ret", "Ret", "Avg", "TD"},
     [](const clsGameStats& s) { return s.iPuntReturns > 0; },
     [](const clsGameStats& s) { return static_cast<double>(s.iPuntRetYards); },
     [](const clsGameStats& s) {
         return std::array<std::string, 3>{N(s.iPuntReturns), Average(s.GetPuntRetAve()), N(s.iPuntRetTDs)};
     }},
};

} // namespace

std::array<std::string, 13> TeamStatsColumn(bool bHome) {
    const clsTeamStats& own = bHome ? g_oHomeStats : g_oAwayStats;
    const clsTeamStats& other = bHome ? g_oAwayStats : g_oHomeStats;
    const auto& pTeam = bHome ? g_oHomeTeam : g_oAwayTeam;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    return {pTeam ? pTeam->GetTeamAbbr() : std::string(),
            N(own.GetTotalFirstDowns()),
            N(own.GetTotalYards()),
            Pair(own.TotalRushes, "/", own.NetYardsRushing),
            Pair(own.TotalPassAttempts, "/", own.NetYardsPassing),
            Pair(own.GetTotalReturns(), "/", own.GetTotalReturnYards()),
            Pair(own.TotalSacked, "-", own.TotalYardsLost),
            Pair(own.TotalFumbles, "/", own.TotalFumblesLost),
            // The yards the other side ran the interceptions back.
            Pair(own.TotalHadIntercepted, "-", other.TotalIntRetYardage),
            Pair(own.TotalPenalties, "/", own.TotalPenaltyYards),
            Pair(own.ThirdDownConv, "/", own.ThirdDownAtt),
            N(bHome ? g.iHomeTO : g.iAwayTO),
            own.GetTimeofPos()};
}

std::array<std::string, 6> DriveValues() {
    const auto& d = modUpdateStats::g_oDriveTotals;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    return {"",
            N(d.iPlays),
            N(d.iStartField - g.GetTotalDistance()),
            N(d.iRushYards),
            N(d.iPassYards),
            modRandom::FormatClock(modRandom::GetClockElapsed(d.lStartTime, g.iSecondsLeft, 0))};
}

std::array<GridRow, 17> LoadStats(std::int16_t iTeamId, std::int16_t iCategory) {
    const Section* pFirst = kOffence;
    std::size_t iSections = std::size(kOffence);
    if (iCategory == 2) {
        pFirst = kDefence;
        iSections = std::size(kDefence);
    } else if (iCategory == 3) {
        pFirst = kSpecial;
        iSections = std::size(kSpecial);
    }
    // One list per section, as long as the team's qualifying lines need.
    std::vector<std::vector<SortEntry>> lists(iSections, std::vector<SortEntry>(1));
    const auto Sort = [](std::vector<SortEntry>& list) {
        modRosterAI::SortIdsByScore(list, static_cast<std::int16_t>(list.size() - 1), 0);
    };
    for (const auto& pLine : g_oGameStats) {
        if (pLine->TeamId != iTeamId)
            continue;
        for (std::size_t k = 0; k < iSections; ++k) {
            if (!pFirst[k].bQualifies(*pLine))
                continue;
            lists[k].push_back({pLine->GameId, pFirst[k].dKey(*pLine)});
            // A sorted list is left as it is by the sort (it moves an entry
            // only past a strictly higher key), so sorting after the lines
            // that added to it is sorting after every line.
            if (pFirst[k].bSortedAsWalked)
                Sort(lists[k]);
        }
    }
    for (auto& list : lists)
        Sort(list);

    std::array<GridRow, 17> rows{};
    std::size_t r = 0;
    for (std::size_t k = 0; k < iSections && r <= 16; ++k) {
        if (k > 0)
            ++r;
        if (r > 16)
            break;
        GridRow& head = rows[r];
        for (std::size_t c = 0; c < 4; ++c)
            head.asCells[c] = pFirst[k].asHeading[c];
        head.bHeading = true;
        // Every section stops at the last row, so no row beyond it is ever written.
        for (std::size_t i = 1; i < lists[k].size() && r < 16; ++i) {
            ++r;
            const std::int32_t lId = lists[k][i].lId;
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
            const auto pLine = g_oGameStats.ItemById(lId);
            GridRow& row = rows[r];
            row.asCells[0] = pPlayer ? pPlayer->GetLastName() : std::string();
            if (pLine) {
                const auto figures = pFirst[k].asFigures(*pLine);
                for (std::size_t c = 0; c < 3; ++c)
                    row.asCells[c + 1] = figures[c];
            }
            row.lPlayerId = lId;
        }
    }
    return rows;
}

} // namespace modGamePBP
