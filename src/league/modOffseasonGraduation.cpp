// Graduation at the new year and the hall-of-fame groups of departing players.
#include "common/modGlobalFunctions.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modRecords.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace modOffseason {

// The first matching group for the position wins, and the return game is looked at only when that
// gives 0. One strong figure is enough: a quarterback with 5000 yards and 50 touchdowns gets 1.
// Fullbacks and tight ends have two ways in, with ball-carrying or catching tested before
// blocking.
std::int16_t GetTeamHOFFlag(const clsPlayerSeasonStats& c, const std::string& sPos) {
    const auto iGroup = [&]() -> std::int16_t {
        if (sPos == "QB")
            return c.iQBYardsPassing >= 7000 || c.iQBPassingTDs >= 50 ? 1 : 0;
        if (sPos == "RB")
            return c.iRBRushingYards >= 3000 || c.iRBRushingTDs >= 25 ? 2 : 0;
        if (sPos == "FB") {
            if (c.iRBRushingYards >= 1500 || c.iRBRushingTDs >= 25)
                return 2;
            return c.iOLRunBlocks >= 30 ? 4 : 0;
        }
        if (sPos == "WR")
            return c.iWRYardsReceiving >= 2500 || c.iWRReceivingTDs >= 20 || c.iWRCatches >= 190 ? 3 : 0;
        if (sPos == "TE") {
            if (c.iWRCatches >= 150 || c.iWRYardsReceiving >= 1500 || c.iWRReceivingTDs >= 15)
                return 3;
            return c.iOLRunBlocks >= 35 || c.iOLPancakes >= 40 ? 4 : 0;
        }
        if (sPos == "OT" || sPos == "OG" || sPos == "C")
            return c.iOLRunBlocks >= 40 || c.iOLPancakes >= 50 ? 4 : 0;
        // Either volume alone or fewer kicks with accuracy will do: 70 field goals qualify at any
        // percentage, 55 only when the percentage is above 77.
        if (sPos == "K")
            return c.GetTotalFGM() >= 70 || (c.GetFGPercent(0) > 77 && c.GetTotalFGM() >= 50) ? 6 : 0;
        if (sPos == "P")
            return c.GetNetPuntingAve() >= 37 && c.iPNPunts > 100 ? 7 : 0;
        // Every position not named above ends here and is measured by defensive figures.
        return c.iDefSacks >= 25 || c.iDefStuffs >= 25 || c.GetDefTotalTackles() >= 250 || c.iDefInts >= 12 ? 5 : 0;
    }();
    if (iGroup > 0)
        return iGroup;
    // Whatever his position, a great returner is remembered as one.
    if (c.iKickoffReturns >= 80 && c.GetKickRetAve() > 29)
        return 8;
    if (c.iPuntReturns >= 60 && c.GetPuntRetAve() > 18)
        return 8;
    return 0;
}

void CloseCareerRow(std::int32_t lPlayerId, std::int16_t iTeam, const std::string& sPos, std::int16_t iFinishYear,
                    const clsPlayerSeasonStats& oCareer) {
    // The table name comes from the team's number only.
    modDatabase::g_dbStats.Execute("UPDATE " + TeamPlayersTable(iTeam) +
                                       " SET TeamHOF = ?, FinishYear = ? WHERE PlayerId = ?",
                                   {static_cast<int>(GetTeamHOFFlag(oCareer, sPos)), static_cast<int>(iFinishYear),
                                    static_cast<long long>(lPlayerId)});
}

namespace {

// One team's class years and graduates; throws on a roster id that names no
// player, before anything of the team has changed.
void GraduateTeam(clsTeam& oTeam) {
    const auto pRoster = oTeam.RosterPlayer();
    std::vector<std::shared_ptr<clsPlayer>> players;
    for (const auto& pEntry : *pRoster) {
        if (pEntry->lId <= 0)
            continue;
        auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        if (!p)
            throw std::runtime_error("Player " + std::to_string(pEntry->lId) + " of the roster of " +
                                     oTeam.GetTeamName() + " is not in the league.");
        players.push_back(std::move(p));
    }
    std::vector<std::shared_ptr<clsPlayer>> graduates;
    for (const auto& p : players) {
        // Tested before the year, so a redshirt in year 4 does not graduate. His season costs no
        // eligibility: iYear stays, and the 2 lets him advance normally at the next new year.
        if (p->iRedshirt == 1) {
            p->iRedshirt = 2;
            p->Active = 1;
        } else if (p->iYear == 4) {
            graduates.push_back(p);
            p->iYear = 10;
        } else {
            ++p->iYear;
        }
    }
    const std::int16_t iFinish = modGlobals::g_oConfig->iYearStart;
    // Graduates are removed in a loop of their own, after the class years are done, so the roster
    // is not altered while it is being read.
    for (const auto& p : graduates) {
        modGlobalFunctions::ProgressTick(1);
        const clsPlayerSeasonStats oCareer = modRecords::CheckCareerRecords(p->Id);
        CloseCareerRow(p->Id, oTeam.Id, p->GetPos(), iFinish, oCareer);
        // Only the roster entry goes. Unlike AnnounceEarlyDeclarations, this leaves the player in
        // g_oPlayers, with iYear at 10.
        pRoster->Delete(std::to_string(p->Id));
    }
    modGlobalFunctions::ProgressTick(1);
}

} // namespace

void GraduatePlayers() {
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    std::int32_t lPosition = 0;
    // All teams or none: a league with half its seniors gone cannot be rolled
    // on, so a failure reaches the rollover, which puts the league back.
    platform::Database::Transaction tx(modDatabase::g_dbStats);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        ++lPosition;
        GraduateTeam(*pTeam);
        // Dividing by 2.0 keeps the half: of 5 teams, the third is the first to pass 2.5 and bring
        // up the message.
        if (lPosition > lTeams / 2.0)
            platform::Host().ProgressMessage("Grading teams");
    }
    tx.Commit();
}

} // namespace modOffseason
