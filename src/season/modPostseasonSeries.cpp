// Week 17 of the title-bowl and four-team formats: the four championship-series
// bowls. The fixed pairings come from the top of the series ranking; the other
// places go to the champions of the bid conferences (their tie-in bowls
// first), then to at-large teams by fixed priorities, with a guard against
// two teams of one conference meeting.
#include "season/modPostseason.h"

#include "season/PostseasonBands.h"
#include "season/modPostseasonShared.h"

#include "league/modRosterAI.h"
#include "common/SortEntry.h"
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsTeamStanding.h"

#include <set>

namespace modPostseason {

using namespace detail;

namespace {

constexpr std::size_t kSeriesBowls = 4;
constexpr std::size_t kSpareSlot = 9;
// Seeds of slots 1 to 4 in the four-team format: the semifinals are 1 v 4 and 2 v 3.
constexpr std::array<std::int16_t, 5> kFourTeamSeeds = {0, 1, 4, 2, 3};

std::string Slot2Name(const std::array<std::int16_t, kSpareSlot + 1>& slots, std::size_t i) {
    return TeamName(slots[i]);
}

void PlaceInSlot(std::array<std::int16_t, kSpareSlot + 1>& slots, std::size_t iSlot, std::int16_t iTeam) {
    slots[iSlot] = iTeam;
    SetPlaced(iTeam);
}

// Fills each empty slot of a range with the first unplaced team of a pool
// sorted best first.
void FillSlots(std::array<std::int16_t, kSpareSlot + 1>& slots, std::size_t iFrom, std::size_t iTo,
               const std::vector<SortEntry>& pool) {
    for (std::size_t s = iFrom; s <= iTo; ++s) {
        if (slots[s] != 0)
            continue;
        for (std::size_t i = 1; i < pool.size(); ++i) {
            const auto iTeam = static_cast<std::int16_t>(pool[i].lId);
            if (Team(iTeam) && !IsPlaced(iTeam)) {
                PlaceInSlot(slots, s, iTeam);
                break;
            }
        }
    }
}

void SwapWhenSameConference(std::array<std::int16_t, kSpareSlot + 1>& slots, std::size_t a) {
    if (slots[a] != 0 && slots[a + 1] != 0 && ConferenceOf(slots[a]) == ConferenceOf(slots[a + 1]))
        std::swap(slots[a + 1], slots[a + 2]);
}

void SelectSeries(bool bFourTeam) {
    g_iTeamPlaced.fill(0);
    auto& db = modDatabase::g_dbStats;
    const auto& cfg = *modGlobals::g_oConfig;

    // Conferences whose champions have a series bid; the independents of the
    // last conference with an independents' rule.
    std::set<std::int16_t> bids;
    std::vector<std::int16_t> independents;
    for (const auto& r : db.Query("SELECT Id, DMCSBid, IndepRule FROM Conference ORDER BY Id")) {
        const auto iConf = static_cast<std::int16_t>(r["Id"].AsInt());
        if (r["DMCSBid"].AsInt() != 0) {
            bids.insert(iConf);
        } else if (r["IndepRule"].AsInt() > 0) {
            independents.clear();
            for (const auto& t : db.Query("SELECT Id FROM Teams WHERE Conference = ? ORDER BY Id", {iConf}))
                independents.push_back(static_cast<std::int16_t>(t["Id"].AsInt()));
        }
    }
    auto HasBid = [&](std::int16_t iTeam) { return bids.count(ConferenceOf(iTeam)) != 0; };

    auto bowls = ReadSeriesBowls();
    if (bowls.empty())
        return;
    bowls.resize(kSeriesBowls); // a missing series bowl is an absent site of id 0
    auto Bowl = [&](std::size_t k) -> const BowlSite& { return bowls[k - 1]; };

    std::array<std::int16_t, kSpareSlot + 1> slots{};
    static constexpr std::int16_t kTitleGame[] = {0, 1, 2, 0, 0};
    const auto& fixed = bFourTeam ? bands::kFourTeamSeeds : kTitleGame;
    for (std::size_t s = 1; s <= 4; ++s)
        if (fixed[s] != 0)
            if (const std::int16_t iTeam = SeriesTeamAt(fixed[s]); Team(iTeam))
                PlaceInSlot(slots, s, iTeam);

    // Champions of the bid conferences, in team-list order.
    std::vector<SortEntry> pool(1);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (pTeam->TeamStanding()->iConfChamp != 1 || !HasBid(pTeam->Id) || IsPlaced(pTeam->Id))
            continue;
        pool.push_back({pTeam->Id, bands::ChampionScore(DMCSRank(pTeam->Id), CPCSRank(pTeam->Id))});
    }
    // A champion goes to its conference's tie-in bowl, the bowls taken from
    // the highest series number down.
    for (std::size_t k = bFourTeam ? 3 : 2; k <= kSeriesBowls; ++k) {
        for (std::size_t i = 1; i < pool.size(); ++i) {
            const auto iTeam = static_cast<std::int16_t>(pool[i].lId);
            const std::int16_t iConf = ConferenceOf(iTeam);
            if (Bowl(k).Id == 0)
                break;
            if (iConf == Bowl(k).aiConf[1]) {
                if (!IsPlaced(iTeam) && slots[2 * k - 1] == 0)
                    PlaceInSlot(slots, 2 * k - 1, iTeam);
            } else if (iConf == Bowl(k).aiConf[2] && !IsPlaced(iTeam) && slots[2 * k] == 0) {
                PlaceInSlot(slots, 2 * k, iTeam);
            }
        }
    }
    modRosterAI::SortIdsByScore(pool, static_cast<std::int16_t>(pool.size() - 1), 0);
    FillSlots(slots, 3, 8, pool);

    // At large: the top six of conferences without a bid, the strong
    // independents, then the best unplaced teams from third place down.
    pool.assign(1, SortEntry{});
    for (std::int16_t r = 1; r <= bands::kNonBidTopPlaces; ++r)
        if (const std::int16_t iTeam = SeriesTeamAt(r); Team(iTeam) && !HasBid(iTeam))
            pool.push_back({iTeam, bands::NonBidScore(r)});
    for (const std::int16_t iTeam : independents) {
        const std::int16_t iRank = DMCSRank(iTeam);
        if (bands::IndependentQualifies(iRank, Wins(iTeam)))
            pool.push_back({iTeam, bands::IndependentScore(iRank)});
    }
    for (std::int16_t r = bands::kPoolFillFrom; r <= bands::kPoolFillThrough && pool.size() - 1 < bands::kPoolTarget; ++r)
        if (const std::int16_t iTeam = SeriesTeamAt(r); Team(iTeam) && !IsPlaced(iTeam))
            pool.push_back({iTeam, bands::PoolFillScore(r)});
    modRosterAI::SortIdsByScore(pool, static_cast<std::int16_t>(pool.size() - 1), 0);
    const std::size_t iLast = bFourTeam ? kSpareSlot : 8;
    FillSlots(slots, bFourTeam ? 5 : 3, iLast, pool);
    // Places still open go on down the ranking past the pool.
    for (std::size_t s = bFourTeam ? 5 : 3; s <= iLast; ++s) {
        for (std::int32_t r = 3; slots[s] == 0; ++r) {
            const std::int16_t iTeam = SeriesTeamAt(r);
            if (iTeam == 0)
                break;
            if (Team(iTeam) && !IsPlaced(iTeam))
                PlaceInSlot(slots, s, iTeam);
        }
    }

    if (bFourTeam) {
        SwapWhenSameConference(slots, 5);
        SwapWhenSameConference(slots, 7);
        SetPlaced(slots[kSpareSlot], 0);
    } else {
        SwapWhenSameConference(slots, 3);
        SwapWhenSameConference(slots, 5);
    }

    platform::Database::Savepoint save(db, "SeriesSelection");
    db.Execute("DELETE FROM BowlHistory WHERE Year = ?", {cfg.iYearStart});
    std::array<bool, kSeriesBowls + 1> played{};
    for (std::size_t k = 1; k <= kSeriesBowls; ++k) {
        const std::int16_t iHome = slots[2 * k - 1], iAway = slots[2 * k];
        // A bowl left short (or without a site) is not played; its team is
        // free for the ordinary bowls.
        if (Bowl(k).Id == 0 || !Team(iHome) || !Team(iAway)) {
            SetPlaced(iHome, 0);
            SetPlaced(iAway, 0);
            continue;
        }
        played[k] = true;
        AddBowlHistory(Bowl(k).Id, iHome, iAway, static_cast<std::int16_t>(5 - k));
        const auto pair = HumanOfPairing(iHome, iAway);
        if (!pair)
            continue;
        const std::string sOpponent = TeamName(pair->second);
        const std::string sClose = " for a shot at the national title! Congrats on "
                                   "what you have accomplished so far and let's finish the job and win that trophy.";
        std::string sMessage;
        if (k == 1 && !bFourTeam)
            sMessage = "I have fantastic news. We have just been named one of the two teams in the DMCS Championship "
                       "bowl game!" + kTwoBreaks + "Representatives from the " + Bowl(k).sName +
                       " just told me we will be taking on " + sOpponent + sClose;
        else if (k <= 2 && bFourTeam)
            sMessage = "I have fantastic news. We have just been named one of the four teams in the DMCS 4-team "
                       "playoff!" + kTwoBreaks + "Representatives from the " + Bowl(k).sName +
                       " just told me we will be taking on " + sOpponent + sClose;
        else
            sMessage = "I have great news. We are headed to a DMCS bowl game!" + kTwoBreaks + "The " + Bowl(k).sName +
                       " has extended us an invitation to take on " + sOpponent + ". This is a great opportunity for our " +
                       "program to shine on the big stage. Good luck!";
        SendLetter("Congrats, we're going bowling!", sMessage, pair->first);
    }
    if (bFourTeam) {
        std::string sMessage = "Below are the seeds and matchups for the DMCS 4-team playoffs." + kTwoBreaks;
        for (std::size_t k = 1; k <= 2; ++k)
            sMessage += Slot2Name(slots, 2 * k - 1) + " (" + std::to_string(kFourTeamSeeds[2 * k - 1]) + ") vs. " +
                        Slot2Name(slots, 2 * k) + " (" + std::to_string(kFourTeamSeeds[2 * k]) + ")\r\n";
        SendLetter("Playoff seeding released", sMessage, 0);
    }
    const std::int16_t iWeek = bFourTeam ? 20 : 21;
    for (std::size_t k = 1; k <= kSeriesBowls; ++k)
        if (played[k])
            AddPostseasonGame(iWeek, slots[2 * k], slots[2 * k - 1], Bowl(k).Id);
    if (bFourTeam) {
        db.Execute("DELETE FROM Playoffs WHERE Year = ?", {cfg.iYearStart});
        for (std::size_t s = 1; s <= 4; ++s)
            if (played[(s + 1) / 2])
                AddPlayoffRow(slots[s], kFourTeamSeeds[s], 20);
    }
    save.Release();
}

} // namespace

void SelectTitleGame() {
    SelectSeries(false);
}

void SelectFourTeamPlayoff() {
    SelectSeries(true);
}

double bands::ChampionScore(std::int16_t iRank, std::int16_t iCPCS) {
    return iRank != 0 ? static_cast<double>(iRank) : iCPCS + 10.0;
}

double bands::NonBidScore(std::int16_t iPlace) { return 2000.0 - iPlace; }

// An unranked independent (place 0) has earned no priority.
bool bands::IndependentQualifies(std::int16_t iRank, std::int16_t iWins) { return iRank >= 1 && iRank < 11 && iWins >= 9; }

double bands::IndependentScore(std::int16_t iRank) { return 1000.0 - iRank; }

double bands::PoolFillScore(std::int16_t iPlace) { return 100.0 - iPlace; }

} // namespace modPostseason
