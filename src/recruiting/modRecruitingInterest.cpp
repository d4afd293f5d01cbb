// Where each open recruit stands with the schools: his ten-school list rebuilt
// from location, playing time, prestige, the head coach and each school's
// work on him, the last placement of the leftovers before signing day, and the
// two quick measures the screens and the commitments ask for.
#include "recruiting/modRecruiting.h"

#include <array>

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsRankingList.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"

namespace modRecruiting {

using namespace shared;

namespace bands {

// The same for the quick estimate of a team off the recruit's list.
constexpr std::array<std::int16_t, 18> kEstimateTarget{0, 5, 5, 2, 6, 5, 5, 5, 3, 5, 5, 5, 5, 5, 3, 3, 2, 2};

// Gives the prestige window a school must lie in and how many of the region's best-ranked teams
// are tried. A grade of 250 gives prestige 45 to 100 and 40 teams. Only the lowest class has a
// ceiling below 100, which keeps schools above 65 off those recruits' lists.
GradeClass InterestClassOf(double dRounded) {
    if (dRounded >= 282) return {50, 100, 30};
    if (dRounded >= 245) return {45, 100, 40};
    if (dRounded >= 204) return {35, 100, 50};
    if (dRounded >= 187) return {0, 100, 60};
    return {0, 65, 70};
}

// Indexed by place on the list; entry 0 is a filler so that places 1 to 10 can be used directly.
constexpr std::array<std::int16_t, 11> kPlaceLevel{0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
// What a place on a recruit's list takes off the school's need at his position. Five first places
// use up one whole opening (5 x 0.2); places 8 to 10 cost nothing.
constexpr std::array<double, 11> kPlaceNeedCut{0, 0.2, 0.15, 0.1, 0.1, 0.05, 0.05, 0.05, 0, 0, 0};

std::int16_t PlaceLevel(std::int16_t iPlace) {
    return iPlace >= 1 && iPlace <= 10 ? kPlaceLevel[static_cast<std::size_t>(iPlace)] : std::int16_t{0};
}
double PlaceNeedCut(std::int16_t iPlace) {
    return iPlace >= 1 && iPlace <= 10 ? kPlaceNeedCut[static_cast<std::size_t>(iPlace)] : 0.0;
}

// With H at 50 a school in his state scores 150 to 165, one in his region 104 to 114 and a distant
// one nothing. Distance earns points only below 20: at 10 it gives 36.
double InterestLocation(Where eWhere, double H) {
    if (eWhere == Where::State)
        return H * 2.8 + modRandom::RandomInteger(10, 25);
    if (eWhere == Where::Region)
        return modRandom::RandomInteger(4, 14) + 2 * H;
    return H < 20 ? (100 - H) / 2.5 : 0;
}

double InterestNeed(double dCount, std::int16_t iTarget) { return dCount <= iTarget ? iTarget - dCount : 0.5; }

// Anything short of one whole opening becomes 0, so the 0.5 that InterestNeed gives an overfull
// position cannot win a player in the final pass.
double FinalPassNeed(double dNeed) { return dNeed < 1 ? 0 : dNeed; }

// Combines openings n, the room's average a and the recruit's wish to play PT. With a at 70 and PT
// at 60, three openings give 20 + 72 = 92, two give 15 + 60 = 75, and half an opening gives 10 +
// 40 = 50.
double InterestPlayingTime(double n, double a, double PT) {
    if (n > 2) return (100 - a) / 1.5 + PT * 1.2;
    if (n > 1) return (100 - a) / 2 + PT;
    if (n > 0) return (100 - a) / 3 + PT / 1.5;
    return 0;
}

// Both the factor and the share of W step up at each cut, so the score jumps there: with W at 50,
// prestige 74 gives about 144 and 75 gives 177.5.
double InterestPrestige(double P, double W) {
    if (P >= 75) return 1.7 * P + W;
    if (P >= 65) return 1.5 * P + W / 1.5;
    if (P >= 55) return 1.2 * P + W / 2;
    return P / 2 + W / 2.5;
}

double InterestHeadCoach(double dCoachPrestige) { return 0.7 * dCoachPrestige; }

// An offer is worth a flat 150 and outweighs the rest: a pitch of 250 adds 2.5 and 250 points add
// 0.5. Zero or negative inputs add nothing.
double InterestDecision(std::int16_t iPitch, double dPoints, std::int16_t iOffer) {
    double s = 0;
    if (iPitch > 0) s += iPitch / 100.0;
    if (dPoints > 0) s += dPoints / 500;
    if (iOffer > 0) s += 150;
    return s;
}

// A visit outside the season is worth the most; in season it depends on the game, and a game not
// won costs points. NoGame falls to the default and changes nothing.
double InterestVisit(VisitGame eGame) {
    switch (eGame) {
    case VisitGame::Offseason: return 100;
    case VisitGame::Won: return 25;
    case VisitGame::NotWon: return -20;
    default: return 0;
    }
}

// Drawn for every candidate, so two rebuilds from the same data can order the schools differently.
double InterestChance() { return modRandom::RandomInteger(25, 150); }

// First place is worth 160 and each later one 16 less, down to 16 for the tenth.
double InterestStanding(std::int16_t iPlace) { return iPlace >= 1 && iPlace <= 10 ? (11 - iPlace) * 16 : 0; }

// Once five recruits at the position have the school first, its score is cut to a third for those
// worked after them.
double InterestCrowding(double dScore, double dTopChoices) { return dTopChoices >= 5 ? dScore / 3 : dScore; }

double InterestDream(std::int16_t iWeek) { return iWeek < 17 ? 6000 : 0; }

std::int16_t EstimateTarget(std::int16_t iPos) {
    return iPos >= 1 && iPos <= 17 ? kEstimateTarget[static_cast<std::size_t>(iPos)] : std::int16_t{0};
}

// Unlike InterestLocation this draws nothing at random, so asking twice gives the same answer.
// With H at 30 it gives 30 in his state, 15 in his region and 28 further away.
double EstimateLocation(Where eWhere, double H) {
    if (eWhere == Where::State)
        return H;
    if (eWhere == Where::Region)
        return H / 2;
    return H < 40 ? (100 - H) / 2.5 : 0;
}

double EstimatePlayingTime(int iRoom, double a, double PT) {
    if (iRoom >= 3) return (100 - a) / 2 + PT / 2;
    if (iRoom == 2) return (100 - a) / 3 + PT / 2.5;
    if (iRoom == 1) return (100 - a) / 4 + PT / 4;
    return 0;
}

double EstimateWinning(double P, double W) {
    if (P > 75) return W;
    if (P > 65) return W / 1.5;
    if (P > 55) return W / 2;
    return W / 2.5;
}

// A lower number means stronger interest. The scale starts at 5, past the levels 1 to 4 given to
// list places, so an estimate never ranks above a place on the list. The cuts are strict: 200
// gives 6.
std::int16_t EstimateOfScore(double s) {
    if (s > 200) return 5;
    if (s > 150) return 6;
    if (s > 125) return 7;
    if (s > 100) return 8;
    if (s > 75) return 9;
    return 10;
}

} // namespace bands

using namespace bands;

namespace {

// How the season's visit went: its week's game won, lost or not yet played.
VisitGame SeasonVisitGame(const clsTeam& oTeam, std::int16_t iVisitWeek) {
    const std::int32_t lGame = oTeam.GetGame(iVisitWeek);
    // The range test protects the index into the weekly schedules, and a game number of 0 means
    // there is nothing to look up.
    if (lGame == 0 || iVisitWeek < 1 || iVisitWeek >= static_cast<std::int16_t>(modGlobals::kWeekSlots))
        return VisitGame::NoGame;
    const auto pGame = modGlobals::g_oWeekSchedule[iVisitWeek].Item(std::to_string(lGame));
    if (!pGame)
        return VisitGame::NoGame;
    // Any game whose winner is not this team counts as NotWon, which includes one without a
    // result.
    return pGame->GetWinner() == oTeam.Id ? VisitGame::Won : VisitGame::NotWon;
}

} // namespace

// Runs in two modes. Normally it rebuilds each open recruit's list of ten; with iFinal at 1 it
// leaves the lists alone and commits recruits straight to schools. Both use the same tables of
// need, which change as recruits are worked, so the order of the work list affects the result.
void UpdateRecruitInterest(std::int16_t iNewClass, std::int16_t iFinal) {
    const bool bSeason = Stage() == "Season";
    // Fourth-year players count towards a team's room only outside the season and when iNewClass
    // is not 1. Leaving them out raises the need at their positions.
    const std::int16_t iYearMax = bSeason || iNewClass == 1 ? 3 : 4;
    TeamPosTable count, future, average, need, allowance, topChoice;

    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const std::int16_t t = pTeam->Id;
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            const auto p = PlayerOf(pEntry->lId);
            if (!p || p->iScholarship != 1 || p->iYear < 1 || p->iYear > iYearMax)
                continue;
            count.At(t, p->pos) += 1;
            future.At(t, p->pos) += p->FutureOverall;
        }
        // An offer with the value 2 fills a place just as a roster player does, and so lowers the
        // need.
        for (const auto& pDecision : *pTeam)
            if (pDecision->iOffer == 2)
                count.At(t, RecruitPos(pDecision->lId)) += 1;
        for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
            const double c = count.At(t, iPos);
            // An empty room averages 0, which also avoids dividing by zero and makes the talent
            // part of the playing time score as large as it can be.
            average.At(t, iPos) = c > 0 ? future.At(t, iPos) / c : 0;
            const double dNeed = InterestNeed(c, NeedTarget(iPos));
            need.At(t, iPos) = iFinal == 1 ? FinalPassNeed(dNeed) : dNeed;
            allowance.At(t, iPos) = dNeed - c;
        }
    }

    // Entry 0 is a filler; real entries start at 1, here and in the candidate list below.
    std::vector<SortEntry> work(1);
    for (const auto& pRecruit : *modGlobals::g_oRecruits)
        if (IsOpen(*pRecruit))
            work.push_back({pRecruit->Id, pRecruit->GetGrade(1)});
    Sort(work, 0);

    // Teams by the prestige-and-talent ranking, best first: by state, by region, all.
    std::array<std::vector<std::int16_t>, 52> aStateTeams;
    std::array<std::vector<std::int16_t>, 6> aRegionTeams;
    std::vector<std::int16_t> allTeams;
    // Each team's state index and region, looked up once.
    std::vector<std::int16_t> aiTeamState(static_cast<std::size_t>(MaxTeamId()) + 1, 0);
    std::vector<std::int16_t> aiTeamRegion(aiTeamState.size(), 0);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (pTeam->Id >= 0) {
            aiTeamState[static_cast<std::size_t>(pTeam->Id)] = TeamStateIndex(*pTeam);
            aiTeamRegion[static_cast<std::size_t>(pTeam->Id)] = TeamRegion(*pTeam);
        }
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    // Teams are added in ranking order, so each list is already sorted best first, and taking the
    // first few of a region takes its best.
    for (std::int32_t r = 1; r <= lTeams; ++r) {
        const std::int16_t t = modGlobals::g_oRankings->GetPresTalentRank(static_cast<std::int16_t>(r));
        const auto pTeam = TeamOf(t);
        if (!pTeam)
            continue;
        const std::int16_t iState = TeamStateIndex(*pTeam);
        aStateTeams[static_cast<std::size_t>(iState)].push_back(t);
        aRegionTeams[static_cast<std::size_t>(modRecruitScouting::GetRegionOfStateIndex(iState))].push_back(t);
        allTeams.push_back(t);
    }

    const std::int16_t iWeek = Week();
    // Each recruit's candidates and taken marks, in storage kept for the whole pass.
    const std::size_t nTeamSlots = static_cast<std::size_t>(MaxTeamId()) + 1;
    // The teams by id, and their head coaches' prestige, looked up once: every
    // recruit tries every team, and no coach changes during the pass.
    std::vector<clsTeam*> apTeams(nTeamSlots, nullptr);
    std::vector<double> adCoachPrestige(nTeamSlots, 0.0);
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (pTeam->Id >= 0) {
            // These are borrowed pointers. The team list must keep its teams until the pass ends,
            // also across the calls that yield to input.
            apTeams[static_cast<std::size_t>(pTeam->Id)] = pTeam.get();
            adCoachPrestige[static_cast<std::size_t>(pTeam->Id)] = CoachPrestige(*pTeam);
        }
    const auto TeamAt = [&](std::int16_t t) -> clsTeam* {
        return t >= 0 && static_cast<std::size_t>(t) < apTeams.size() ? apTeams[static_cast<std::size_t>(t)] : nullptr;
    };
    std::vector<SortEntry> cand;
    cand.reserve(102);
    std::vector<bool> taken;
    for (std::size_t w = 1; w < work.size(); ++w) {
        const auto pRecruit = RecruitOf(work[w].lId);
        const auto pPlayer = PlayerOf(work[w].lId);
        if (!pRecruit || !pPlayer)
            continue;
        clsRecruit& r = *pRecruit;
        const std::int16_t iPos = pPlayer->pos;
        // A state outside 0 to 51 is treated as index 0, which keeps the array lookups in range.
        const std::int16_t iState = r.iState >= 0 && r.iState <= 51 ? r.iState : 0;
        const std::int16_t iRegion = modRecruitScouting::GetRegionOfStateIndex(iState);
        const GradeClass gc = InterestClassOf(RoundedGrade(r));
        const auto InWindow = [&](const clsTeam& t) { return gc.dLow <= t.dPrestige && t.dPrestige <= gc.dHigh; };

        if (iFinal == 1) {
            // Takes both tests and books. A school must pass the window and have need and
            // allowance left; only then are both lowered and the recruit committed. Call it only
            // while he is unplaced, or a second school would lose an opening too.
            const auto Takes = [&](std::int16_t t) {
                const clsTeam* pTeam = TeamAt(t);
                if (!pTeam || !InWindow(*pTeam) || need.At(t, iPos) <= 0 || allowance.At(t, iPos) <= 0)
                    return false;
                need.At(t, iPos) -= 1;
                allowance.At(t, iPos) -= 1;
                r.iCommitted = t;
                return true;
            };
            bool bPlaced = false;
            // Schools are tried from his state, then the top of his region, then everywhere, each
            // in ranking order, and the first that can take him does. If none can, iCommitted
            // stays as it was.
            for (const std::int16_t t : aStateTeams[static_cast<std::size_t>(iState)])
                if (!bPlaced && Takes(t)) bPlaced = true;
            const auto& region = aRegionTeams[static_cast<std::size_t>(iRegion)];
            for (std::size_t i = 0; !bPlaced && i < region.size() && static_cast<int>(i) < gc.iRegionTeams; ++i)
                if (Takes(region[i])) bPlaced = true;
            for (std::size_t i = 0; !bPlaced && i < allTeams.size(); ++i)
                if (Takes(allTeams[i])) bPlaced = true;
            modGlobalFunctions::YieldIfInputPending();
            continue;
        }

        // Candidates: his state's teams, his region's first few, then everyone, at most 100.
        cand.assign(1, SortEntry{});
        taken.assign(nTeamSlots, false);
        // State teams enter without the need test, so a full school near home can still make his
        // list. The taken marks are needed because the same team also appears in the region's list
        // and the full one.
        const auto Take = [&](std::int16_t t, bool bNeedTest) {
            // The size includes the filler entry, so the limit is exactly 100 candidates.
            if (cand.size() > 100 || t < 0 || static_cast<std::size_t>(t) >= taken.size() || taken[static_cast<std::size_t>(t)])
                return;
            const clsTeam* pTeam = TeamAt(t);
            if (!pTeam || !InWindow(*pTeam) || (bNeedTest && need.At(t, iPos) <= 0))
                return;
            taken[static_cast<std::size_t>(t)] = true;
            cand.push_back({t, 0});
        };
        for (const std::int16_t t : aStateTeams[static_cast<std::size_t>(iState)])
            Take(t, false);
        const auto& region = aRegionTeams[static_cast<std::size_t>(iRegion)];
        // The limit counts teams tried, not teams accepted, so fewer than iRegionTeams may get in.
        for (std::size_t i = 0; i < region.size() && static_cast<int>(i) < gc.iRegionTeams; ++i)
            Take(region[i], true);
        for (const std::int16_t t : allTeams)
            Take(t, true);

        const double H = pPlayer->Hometown, PT = pPlayer->PlayingTime, W = pPlayer->PlayWinner;
        for (std::size_t c = 1; c < cand.size(); ++c) {
            const std::int16_t t = static_cast<std::int16_t>(cand[c].lId);
            // Take admits only ids for which TeamAt found a team, so the pointer is not null here.
            const clsTeam& team = *TeamAt(t);
            const Where eWhere = aiTeamState[static_cast<std::size_t>(t)] == r.iState      ? Where::State
                                 : aiTeamRegion[static_cast<std::size_t>(t)] == iRegion ? Where::Region
                                                                                         : Where::Distant;
            double s = InterestLocation(eWhere, H);
            s += InterestPlayingTime(need.At(t, iPos), average.At(t, iPos), PT);
            s += InterestPrestige(team.dPrestige, W);
            s += InterestHeadCoach(adCoachPrestige[static_cast<std::size_t>(t)]);
            if (const auto d = DecisionOn(team, r.Id)) {
                s += InterestDecision(d->iPitch, d->dPoints, d->iOffer);
                if (d->iVisit > 0)
                    s += InterestVisit(bSeason ? SeasonVisitGame(team, d->iVisit) : VisitGame::Offseason);
            }
            s += InterestChance();
            // Outside a new class his present list carries weight. It has to be read here, before
            // SetSchoolList below overwrites it.
            if (iNewClass == 0)
                s += InterestStanding(PlaceOnList(r, t));
            // Crowding is applied to the finished sum. The dream school's bonus is added
            // afterwards and is therefore never cut to a third.
            cand[c].dScore = InterestCrowding(s, topChoice.At(t, iPos));
        }

        // The 6000 points lift the favoured school above any ordinary score. With no candidates
        // the block is skipped, since cand.back() would then be the filler.
        if (const double dDream = InterestDream(iWeek); dDream > 0 && r.iOutofState > 0 && cand.size() > 1) {
            bool bHeld = false;
            for (std::size_t c = 1; c < cand.size(); ++c)
                if (cand[c].lId == r.iOutofState) {
                    cand[c].dScore += dDream;
                    bHeld = true;
                }
            if (!bHeld) {
                // The school takes over the last candidate's entry, score included, without
                // passing the prestige or need tests; the candidate it replaces drops out.
                cand.back().lId = r.iOutofState;
                cand.back().dScore += dDream;
            }
        }
        // Only the first ten places make his list.
        SortTop(cand, 0, 10);

        // With fewer than ten candidates the remaining places get school 0, which clears leftovers
        // of an older list.
        for (std::int16_t iPlace = 1; iPlace <= 10; ++iPlace) {
            const std::int16_t t = static_cast<std::size_t>(iPlace) < cand.size()
                                       ? static_cast<std::int16_t>(cand[static_cast<std::size_t>(iPlace)].lId)
                                       : std::int16_t{0};
            r.SetSchoolList(iPlace, t);
            r.SetInterestList(iPlace, PlaceLevel(iPlace));
            if (t > 0) {
                // Lowering the need at once makes the school less open to recruits worked later,
                // both in Take's need test and in the playing time score.
                need.At(t, iPos) -= PlaceNeedCut(iPlace);
                if (iPlace == 1)
                    topChoice.At(t, iPos) += 1;
            }
        }
        modGlobalFunctions::YieldIfInputPending();
    }
}

// Returns the stored level when the school is on his list and a quick estimate otherwise. An
// unknown recruit, player or team gives 10, the weakest answer.
std::int16_t GetInterestInTeam(std::int16_t iTeam, std::int32_t lRecruit) {
    const auto pRecruit = RecruitOf(lRecruit);
    const auto pPlayer = PlayerOf(lRecruit);
    const auto pTeam = TeamOf(iTeam);
    if (!pRecruit || !pPlayer || !pTeam)
        return 10;
    const clsRecruit& r = *pRecruit;
    if (const std::int16_t iPlace = PlaceOnList(r, iTeam); iPlace > 0)
        return r.GetInterestList(iPlace);

    const std::int16_t iPos = pPlayer->pos;
    int iCount = 0;
    double dSum = 0;
    for (const auto& pEntry : *pTeam->RosterPlayer()) {
        const auto p = PlayerOf(pEntry->lId);
        if (p && p->iScholarship == 1 && p->iYear >= 1 && p->iYear <= 3 && p->pos == iPos) {
            ++iCount;
            dSum += p->FutureOverall;
        }
    }
    const double a = iCount > 0 ? dSum / iCount : 0;
    // Room can fall to zero or below in a full position, and EstimatePlayingTime then gives
    // nothing.
    const int iRoom = EstimateTarget(iPos) - iCount;
    const double H = pPlayer->Hometown, PT = pPlayer->PlayingTime, W = pPlayer->PlayWinner;
    const std::int16_t iTeamState = TeamStateIndex(*pTeam);
    const Where eWhere = iTeamState == r.iState ? Where::State
                         : modRecruitScouting::GetRegionOfStateIndex(iTeamState) ==
                                   modRecruitScouting::GetRegionOfStateIndex(r.iState)
                             ? Where::Region
                             : Where::Distant;
    // An example: in his state with H at 60, two openings, a at 70, PT at 60, prestige 80 and W at
    // 50 make 60 + 34 + 50 = 144, which gives 7.
    const double s = EstimateLocation(eWhere, H) + EstimatePlayingTime(iRoom, a, PT) + EstimateWinning(pTeam->dPrestige, W);
    return EstimateOfScore(s);
}

// Counts scholarship players of all four years, while GetInterestInTeam stops at the third. An
// unknown team needs nobody.
double GetPositionNeed(std::int16_t iTeam, std::int16_t iPos) {
    const auto pTeam = TeamOf(iTeam);
    if (!pTeam)
        return 0;
    int iCounted = 0, iCommitted = 0;
    for (const auto& pEntry : *pTeam->RosterPlayer()) {
        const auto p = PlayerOf(pEntry->lId);
        if (p && p->iScholarship == 1 && p->iYear >= 1 && p->iYear <= 4 && p->pos == iPos)
            ++iCounted;
    }
    for (const auto& pDecision : *pTeam)
        if (pDecision->iOffer == 2 && RecruitPos(pDecision->lId) == iPos)
            ++iCommitted;
    const int iTarget = NeedTarget(iPos);
    // A room above the target wants nobody more.
    const int iBase = iCounted > iTarget ? 0 : iTarget - iCounted;
    // Commitments come off after the room is floored at zero, so the result can be negative. With
    // a target of 5, three players and one commitment leave 1; seven players and one commitment
    // give -1.
    return static_cast<double>(iBase - iCommitted);
}

} // namespace modRecruiting
