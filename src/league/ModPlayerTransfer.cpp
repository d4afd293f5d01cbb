// The weekly transfer bidding: the teams that fit a candidate by prestige, need
// and depth at his position are found home state first, then home region, then
// the whole league; they are scored, the ten best get his interest ranks and
// the computer makes offers for up to seven of them.
#include "league/ModPlayerTransfer.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/clsPlayerTransferList.h"
#include "league/modPlayerDev.h"
#include "platform/Host.h"
#include "season/clsRankingList.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace ModPlayerTransfer {

namespace {

// Indexed by position code: entries 1 to 17 hold the scholarship minimums that PositionNeed
// measures against, and entry 0 only pads the front so that a code needs no shifting.
constexpr std::array<std::int16_t, 18> kMinimum{0, 4, 4, 2, 6, 4, 5, 5, 3, 5, 4, 4, 4, 5, 3, 3, 2, 2};
constexpr std::size_t kPositions = 19; // codes 0 to 18
constexpr std::size_t kMostChosen = 30;
constexpr std::int16_t kRanked = 10;
constexpr std::int16_t kMostOffers = 7;
// Stored as a team's best at a position, this fails both comparisons in eligible for a candidate
// whose future overall is below 1000, which closes the position whatever the team's need.
constexpr double kTaken = 1000;
constexpr int kStates = 51, kRegions = 5;

struct Band {
    double dLow, dHigh;
};

// The prestige a team must have to court a candidate of these stars.
Band PrestigeBand(double dStars) {
    // The order of the tests matters, since each relies on the ones above having failed: 4.5 stars
    // gets 45 to 65, 4 stars falls through to 42 to 62, 3.5 is matched exactly, and 3 ends at 35
    // to 55. Both ends of a band count as inside it.
    if (dStars == 5) return {49, 68};
    if (dStars > 4) return {45, 65};
    if (dStars > 3.5) return {42, 62};
    if (dStars == 3.5) return {36, 58};
    return {35, 55};
}

// A code outside 0 to 18 shares column 0 instead of indexing past the array.
std::size_t PosIndex(std::int16_t iPos) {
    return iPos >= 0 && static_cast<std::size_t>(iPos) < kPositions ? static_cast<std::size_t>(iPos) : 0;
}

// Per team id and position: scholarship count, best future overall and need.
class TeamTables {
public:
    // The arrays start zeroed, so a team without a counted player at a position has a best of 0
    // there.
    explicit TeamTables(std::size_t nTeams) : m_count(nTeams), m_best(nTeams), m_need(nTeams) {}
    std::size_t Teams() const { return m_best.size(); }
    std::int16_t& Count(std::size_t t, std::int16_t p) { return m_count[t][PosIndex(p)]; }
    double& Best(std::size_t t, std::int16_t p) { return m_best[t][PosIndex(p)]; }
    double& Need(std::size_t t, std::int16_t p) { return m_need[t][PosIndex(p)]; }

private:
    std::vector<std::array<std::int16_t, kPositions>> m_count;
    std::vector<std::array<double, kPositions>> m_best;
    std::vector<std::array<double, kPositions>> m_need;
};

// The tables are indexed by team id itself, so they need the highest id plus one slots, not the
// number of teams: a highest id of 130 gives 131.
std::size_t TeamSlots() {
    std::size_t n = 1;
    for (const auto& t : *modGlobals::g_oTeams)
        n = std::max(n, static_cast<std::size_t>(std::max<std::int16_t>(t->Id, 0)) + 1);
    return n;
}

void FillTeamTables(TeamTables& tables) {
    const auto& players = *modGlobals::g_oPlayers;
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (pTeam->Id < 1) continue;
        const auto t = static_cast<std::size_t>(pTeam->Id);
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            const auto p = players.ItemById(pEntry->lId);
            if (!p || p->iScholarship != 1) continue;
            // The count below still includes this player, and the comparison after it leaves the
            // 1000 standing because a lower future overall cannot replace it.
            if (p->iTransfer == Moved) tables.Best(t, p->pos) = kTaken;
            ++tables.Count(t, p->pos);
            if (p->FutureOverall > tables.Best(t, p->pos)) tables.Best(t, p->pos) = p->FutureOverall;
        }
        // A pending offer closes its position to further offers.
        for (const auto& pOffer : *pTeam)
            if (const auto p = players.ItemById(pOffer->lId)) tables.Best(t, p->pos) = kTaken;
        // Needs come last because they read the finished counts. Columns 0 and 18 are not filled
        // and keep a need of 0, which eligible accepts.
        for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
            tables.Need(t, iPos) = PositionNeed(iPos, tables.Count(t, iPos));
    }
}

std::int16_t StateOf(const clsTeam& oTeam) { return modRecruitScouting::GetStateIndex(oTeam.GetState()); }

// All teams in prestige-and-talent order, and the same split by state and region.
struct TeamOrder {
    std::vector<std::int16_t> all;
    std::array<std::vector<std::int16_t>, kStates + 1> byState;
    std::array<std::vector<std::int16_t>, kRegions + 1> byRegion;
};

// Walks the ranking once from the top, so every list inherits its order. A team whose state index
// lies outside 1 to 51 gets no state list but still stands in the list of all teams.
TeamOrder OrderTeams() {
    TeamOrder order;
    const auto iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    for (std::int16_t r = 1; r <= iTeams; ++r) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(modGlobals::g_oRankings->GetPresTalentRank(r));
        if (!pTeam) continue;
        const std::int16_t iState = StateOf(*pTeam);
        const std::int16_t iRegion = modRecruitScouting::GetRegionOfStateIndex(iState);
        if (iState >= 1 && iState <= kStates) order.byState[static_cast<std::size_t>(iState)].push_back(pTeam->Id);
        if (iRegion >= 1 && iRegion <= kRegions) order.byRegion[static_cast<std::size_t>(iRegion)].push_back(pTeam->Id);
        order.all.push_back(pTeam->Id);
    }
    return order;
}

std::int16_t ConferenceOfTeam(std::int16_t iTeam) {
    if (iTeam < 1) return 0;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    return pTeam ? pTeam->iConference : 0;
}

// Changes the shared needs as it makes offers, so a candidate handled earlier can close a position
// to those after him.
void BidFor(clsPlayerTransfer& oCandidate, clsPlayer& oPlayer, std::int16_t iFirstWeek, TeamTables& tables,
            const TeamOrder& order) {
    const std::int16_t iPos = oPlayer.pos;
    const std::int16_t iState = oPlayer.GetIdState();
    const std::int16_t iRegion = oPlayer.GetIdRegion();
    const std::int16_t iConference = ConferenceOfTeam(oPlayer.Team);
    const double dFuture = oPlayer.FutureOverall;
    const Band band = PrestigeBand(modPlayerDev::ConvertToStars(dFuture));
    platform::Host().DoEvents();

    std::vector<std::int16_t> chosen;
    std::vector<bool> bChosen(tables.Teams(), false);
    auto eligible = [&](std::int16_t iTeam, bool bEqualEnough) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        if (!pTeam || iTeam < 1 || static_cast<std::size_t>(iTeam) >= tables.Teams()) return false;
        const auto t = static_cast<std::size_t>(iTeam);
        // PositionNeed gives nothing below 0, so a negative need here means that offers made
        // earlier in this run have used it up.
        if (pTeam->dPrestige < band.dLow || pTeam->dPrestige > band.dHigh || tables.Need(t, iPos) < 0) return false;
        const double dBest = tables.Best(t, iPos);
        return bEqualEnough ? dBest <= dFuture : dBest < dFuture;
    };
    // The limit of 30 holds across all three passes, so teams found near home take places from the
    // later ones, and bChosen keeps a team from entering twice.
    auto pass = [&](const std::vector<std::int16_t>& teams, bool bEqualEnough) {
        for (const std::int16_t iTeam : teams) {
            if (chosen.size() >= kMostChosen) return;
            if (bChosen[static_cast<std::size_t>(iTeam)] || !eligible(iTeam, bEqualEnough)) continue;
            chosen.push_back(iTeam);
            bChosen[static_cast<std::size_t>(iTeam)] = true;
        }
    };
    // Only home state teams may already have a player whose future equals the candidate's; the
    // wider passes ask that he be strictly better.
    if (iState >= 1 && iState <= kStates) pass(order.byState[static_cast<std::size_t>(iState)], true);
    if (iRegion >= 1 && iRegion <= kRegions) pass(order.byRegion[static_cast<std::size_t>(iRegion)], false);
    pass(order.all, false);

    // Ranks count from 1, so slot 0 stays a placeholder and n leaves it out.
    std::vector<SortEntry> scores(chosen.size() + 1);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const clsTeam& oTeam = *modGlobals::g_oTeams->ItemById(chosen[i]);
        double dTerms = oTeam.dPrestige * 0.65 + HomeTerm(oTeam, oPlayer);
        if (oTeam.iConference != iConference) dTerms += 70;
        // The weaker the team's best at the position, the higher the score. With prestige 60, a
        // best of 70, another conference and no home term this is 45 + 39 + 70 = 154 before the
        // random part.
        double dScore = (100 - tables.Best(static_cast<std::size_t>(oTeam.Id), iPos)) * 1.5 + dTerms +
                        modRandom::RandomInteger(25, 45);
        // Last known ranks carry weight: rank 1 adds 70 and rank 10 adds 7. They must be read for
        // all teams before the loop below writes the new ones.
        if (iFirstWeek == 0) {
            const std::int16_t r = oCandidate.GetInterest(oTeam.Id);
            if (r >= 1 && r <= kRanked) dScore += 7 * (11 - r);
        }
        scores[i + 1] = {oTeam.Id, dScore};
    }
    const auto n = static_cast<std::int16_t>(chosen.size());
    modRosterAI::SortIdsByScore(scores, n, 0);

    std::int16_t iOffers = 0;
    const auto& options = *modGlobals::g_oOptions;
    for (std::int16_t r = 1; r <= std::min(n, kRanked); ++r) {
        const auto iTeam = static_cast<std::int16_t>(scores[static_cast<std::size_t>(r)].lId);
        oCandidate.SetInterest(iTeam, r);
        // Goes on instead of leaving the loop, so that the remaining ranks still get their
        // interest recorded.
        if (iOffers >= kMostOffers) continue;
        // A team skipped here keeps its interest rank and does not use up one of the seven offers,
        // so a lower rank may get it.
        if (options.GetHumanTransferAI(iTeam) != 0 && modSimEngine::g_iSimSeason != 1) continue;
        auto pOffer = std::make_shared<clsRecruitDecision>();
        pOffer->lId = oPlayer.Id;
        pOffer->iOffer = 1;
        pOffer->dPoints = scores[static_cast<std::size_t>(r)].dScore;
        modGlobals::g_oTeams->ItemById(iTeam)->Add(pOffer);
        // A need of 2 drops to -3 and closes the position for the rest of the run, while a need of
        // 6 drops to 1 and leaves room for one more offer.
        tables.Need(static_cast<std::size_t>(iTeam), iPos) -= 5;
        ++iOffers;
    }
}

} // namespace

std::int16_t PositionMinimum(std::int16_t iPos) {
    return iPos >= 1 && iPos <= 17 ? kMinimum[static_cast<std::size_t>(iPos)] : 0;
}

double PositionNeed(std::int16_t iPos, std::int16_t iCount) {
    const std::int16_t iMin = PositionMinimum(iPos);
    // With a minimum of 4, one player gives a need of 3, four give 0 and five give 0.5.
    return iCount <= iMin ? iMin - iCount : 0.5;
}

// The state is tested first because it pays more: a Hometown of 60 is worth 55 in the home state,
// 36 in the home region and 0 elsewhere.
double HomeTerm(const clsTeam& oTeam, const clsPlayer& oPlayer) {
    const std::int16_t iState = StateOf(oTeam);
    if (iState == oPlayer.GetIdState()) return oPlayer.Hometown / 6.0 + 45;
    if (modRecruitScouting::GetRegionOfStateIndex(iState) == oPlayer.GetIdRegion()) return oPlayer.Hometown / 10.0 + 30;
    return 0;
}

// The tables must be filled before the first bid and are shared by all candidates, who are taken
// in the sorted order of their future overall. Candidates without a player are left out.
void RunTransferBidding(std::int16_t iFirstWeek) {
    auto& candidates = *modGlobals::g_oTransfers;
    if (candidates.Count() == 0) return;
    TeamTables tables(TeamSlots());
    FillTeamTables(tables);

    std::vector<SortEntry> order(1);
    for (const auto& pCandidate : candidates)
        if (const auto p = modGlobals::g_oPlayers->ItemById(pCandidate->Id))
            order.push_back({pCandidate->Id, p->FutureOverall});
    const auto n = static_cast<std::int16_t>(order.size() - 1);
    modRosterAI::SortIdsByScore(order, n, 0);

    const TeamOrder teams = OrderTeams();
    for (std::int16_t i = 1; i <= n; ++i) {
        const std::int32_t lId = order[static_cast<std::size_t>(i)].lId;
        const auto pCandidate = candidates.ItemById(lId);
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        if (pCandidate && pPlayer) BidFor(*pCandidate, *pPlayer, iFirstWeek, tables, teams);
    }
}

} // namespace ModPlayerTransfer
