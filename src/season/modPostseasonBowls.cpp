// Week 17, every format: the ordinary bowls. The richest bowl chooses first;
// each bowl's two places are filled in three passes over all bowls: preset
// teams, conference tie-ins in standings order, then at-large teams from one
// league-wide list, never two teams of one conference through that last pass.
#include "season/modPostseason.h"

#include "season/PostseasonBands.h"
#include "season/modPostseasonShared.h"

#include "league/modRosterAI.h"
#include "common/SortEntry.h"
#include "core/clsConfList.h"
#include "core/clsConfig.h"
#include "core/clsConference.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsTeamStanding.h"

#include <deque>

namespace modPostseason {

using namespace detail;

namespace {

using namespace bands;

struct BowlPlaces {
    BowlSite site;
    std::array<std::int16_t, 3> aiTeam{}; // slots 1 and 2
    std::array<std::int16_t, 3> aiConf{}; // the conference of each slot's team, 0 while empty
};

void Place(BowlPlaces& b, std::size_t iSlot, std::int16_t iTeam) {
    b.aiTeam[iSlot] = iTeam;
    b.aiConf[iSlot] = ConferenceOf(iTeam);
    SetPlaced(iTeam);
}

double AtLargeScore(const clsTeam& t) {
    return bands::AtLargeScore(t.TeamStanding()->TotalWins, t.dPrestige, CPCSRank(t.Id));
}

} // namespace

void SelectBowlTeams() {
    const auto& cfg = *modGlobals::g_oConfig;
    std::vector<BowlPlaces> bowls;
    for (auto& site : ReadBowls(cfg.iPostseason == kSixteenTeam ? "PlayoffSite = 0 ORDER BY Payout DESC, Id"
                                                                 : "DMCS = 0 ORDER BY Payout DESC, Id"))
        bowls.push_back({std::move(site), {}, {}});

    for (auto& b : bowls)
        for (std::size_t s = 1; s <= 2; ++s) {
            const std::int16_t iTeam = b.site.aiTeam[s];
            if (iTeam > 0 && Team(iTeam) && !IsPlaced(iTeam) && Wins(iTeam) >= kPresetWins)
                Place(b, s, iTeam);
        }

    for (const auto& pConf : *modGlobals::g_oConferences) {
        std::deque<std::int16_t> queue;
        for (const std::int16_t iTeam : ConferenceStandings(pConf->Id, 0))
            if (Team(iTeam) && !IsPlaced(iTeam) && Wins(iTeam) >= kTieInWins)
                queue.push_back(iTeam);
        // One slot per tie-in order; it always gets the best team left.
        for (std::int16_t r = 1; r <= kTieInOrders && !queue.empty(); ++r) {
            bool bServed = false;
            for (auto& b : bowls) {
                for (std::size_t s = 1; s <= 2 && !bServed; ++s)
                    if (b.site.aiConfRank[s] == r && b.site.aiConf[s] == pConf->Id && b.aiTeam[s] == 0) {
                        Place(b, s, queue.front());
                        queue.pop_front();
                        bServed = true;
                    }
                if (bServed)
                    break;
            }
        }
    }

    std::vector<SortEntry> candidates(1);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (!IsPlaced(pTeam->Id) && pTeam->TeamStanding()->TotalWins >= kAtLargeWins)
            candidates.push_back({pTeam->Id, AtLargeScore(*pTeam)});
    modRosterAI::SortIdsByScore(candidates, static_cast<std::int16_t>(candidates.size() - 1), 1);
    std::vector<std::int16_t> atLarge;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        atLarge.push_back(static_cast<std::int16_t>(candidates[i].lId));

    auto& db = modDatabase::g_dbStats;
    platform::Database::Savepoint save(db, "BowlSelection");
    for (auto& b : bowls) {
        for (std::size_t s = 1; s <= 2; ++s) {
            if (b.aiTeam[s] != 0)
                continue;
            for (auto& iTeam : atLarge) {
                if (iTeam == 0 || IsPlaced(iTeam) || !Team(iTeam))
                    continue;
                const std::int16_t iConf = ConferenceOf(iTeam);
                if (iConf == b.aiConf[1] || iConf == b.aiConf[2])
                    continue;
                Place(b, s, iTeam);
                iTeam = 0;
                break;
            }
        }
        // A bowl left short is not played; a team already in it stays out.
        if (b.aiTeam[1] == 0 || b.aiTeam[2] == 0)
            continue;
        if (!AddPostseasonGame(b.site.iWeek, b.aiTeam[2], b.aiTeam[1], b.site.Id))
            continue;
        AddBowlHistory(b.site.Id, b.aiTeam[1], b.aiTeam[2], std::nullopt);
        if (const auto pair = HumanOfPairing(b.aiTeam[1], b.aiTeam[2]))
            SendLetter("Congrats, we're going bowling!",
                       "We just found out we will be heading to a postseason bowl this year!" + kTwoBreaks + " The " +
                           b.site.sName + " has extended us an invitation to take on " + TeamName(pair->second) +
                           " during week " + std::to_string(b.site.iWeek) + ".",
                       pair->first);
    }
    save.Release();
}

// The at-large order: six-win teams by prestige and computer place, then
// five-win and four-win teams by computer place.
double bands::AtLargeScore(std::int16_t iWins, double dPrestige, std::int16_t iCPCS) {
    if (iWins >= 6)
        return (100 - dPrestige) * 0.3 + (iCPCS + 20) * 0.7;
    return iCPCS + (iWins == 5 ? 500.0 : 800.0);
}

} // namespace modPostseason
