// The computer's recruiting for every team it runs: a week's budget spent on
// effort, pitches and offers, led by the team's needs, the recruits' grades
// and school lists, the distance and the team's prestige.
#include "recruiting/modRecruiting.h"

#include <algorithm>

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Numbers.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsRankingList.h"

namespace modRecruiting {

using namespace shared;

namespace {

// The pass treats every team as the computer's while a season run goes on.
bool PassRecruits(std::int16_t iTeam) { return ComputerRecruits(iTeam) || modSimEngine::g_iSimSeason == 1; }

// The prestige a team needs to go after a recruit of this grade unasked.
double PrestigeThreshold(const clsRecruit& r) { return bands::CpuPrestigeThreshold(RoundedGrade(r)); }

} // namespace

namespace bands {

// The two passes that use this skip a team whose prestige is equal to or below the result, so a
// grade of 282 asks for prestige above 50, and even the 0 returned for low grades shuts out a team
// with prestige 0.
double CpuPrestigeThreshold(double g) {
    if (g >= 295) return 55;
    if (g >= 282) return 50;
    if (g >= 245) return 45;
    if (g >= 204) return 35;
    return 0;
}

// The three numbers are the roll to beat for making a pitch, the roll to stay under for picking
// the recruit's own pitch, and the points that a right pick adds. In week 9 a roll above 40 makes
// a pitch (60 in 100), a second roll below 50 gets it right (49 in 100), and that is worth 2500.
PitchOdds CpuPitchOdds(std::int16_t iWeek) {
    if (iWeek <= 8) return {55, 40, 3000};
    if (iWeek == 9) return {40, 50, 2500};
    if (iWeek == 10) return {25, 55, 2000};
    if (iWeek == 11) return {5, 70, 1500};
    // A roll of 1 to 100 cannot beat 101, so no pitch is made in week 12. Later weeks return -1,
    // which the caller reads as a pitch made without a first roll.
    if (iWeek == 12) return {101, 0, 0};
    return {-1, 75, 1000};
}

// Compared with scholarship players through year 4 plus board entries whose iOffer is 1 or 2.
// Reaching it stops new offers at the positions, but leaves their needs as they are.
int CpuScholarshipLimit(bool bHuman) { return bHuman ? 66 : 70; }

// An entry with iOffer 2 fills a whole place and other entries fill half, so two plain targets
// lower a position's need as much as one rostered player.
double CpuBoardCount(std::int16_t iOffer) { return iOffer == 2 ? 1 : 0.5; }

double CpuPositionNeed(std::int16_t iPos, double c) {
    // Quarterbacks and runners are wanted a little even past the target.
    if ((iPos == 1 || iPos == 2) && c > 4 && c < 6)
        return 0.5;
    // Need bottoms out at 0 once the count passes the target, so a crowded position cannot pull
    // down the team's total. The band for positions 1 and 2 is tested first: a count of 4.5 there
    // gives 0.5 whatever the target is.
    return c <= NeedTarget(iPos) ? NeedTarget(iPos) - c : 0;
}

// With six or more offers out, a team still offers if it stands in the recruit's top three. The
// lower bound keeps a place of 0 from passing as a top place.
bool CpuOffersOnBoard(std::int16_t iOffers, std::int16_t iPlace) { return iOffers < 6 || (iPlace >= 1 && iPlace <= 3); }

// iEntry is the 1-based position in the grade order. The test can succeed only as the walk reaches
// place 7, and it then drops places 7 to 10 for a recruit holding exactly six bids.
bool CpuListPassStops(std::size_t iEntry, int iBids, std::int16_t iPlace) {
    return iEntry > 100 && iBids == 6 && iPlace == 7;
}

// The further down the list a school stands, the cheaper the effort has to be: up to 2000 for
// places 5 to 7 and up to 1000 after that.
bool CpuListPassGoes(std::int16_t iPlace, std::int32_t lEffort, double dBudget, double dTotalNeed) {
    // Testing for a positive need first keeps the division from meeting zero. A budget of 9000
    // over a need of 5 is 1800 per place, so an effort of 3000 is refused; over a need of 4 it is
    // 2250 and goes ahead.
    if (iPlace <= 4)
        return !(lEffort == 3000 && dTotalNeed > 0 && dBudget / dTotalNeed < 2000);
    if (iPlace <= 7)
        return lEffort <= 2000;
    return lEffort <= 1000;
}

bool CpuPrestigePassLooks(int iBids) { return iBids < 5; }
bool CpuPrestigePassGoes(std::int32_t lEffort) { return lEffort <= 2000; }
bool CpuPrestigePassOffers(double dOffersLeft, std::int16_t iOffers) { return dOffersLeft > 0 && iOffers <= 6; }

bool CpuLateOffersWeek(std::int16_t iWeek) { return iWeek > 11; }

} // namespace bands

// Returns 1 when the effort was paid for and 0 when nothing changed. Callers lower their need and
// offer tables on a 1, so a refusal must leave the team and the recruit untouched.
std::int16_t TakeCpuRecruitAction(std::int32_t lRecruit, std::int16_t iTeam, double dEffort, std::int16_t iOffer) {
    const auto pTeam = TeamOf(iTeam);
    const auto pRecruit = RecruitOf(lRecruit);
    if (!pTeam || !pRecruit || modGlobals::g_oOptions->GetHumanRecruitAI(iTeam) >= 1)
        return 0;
    clsTeam& team = *pTeam;
    clsRecruit& r = *pRecruit;
    // Refusing before a decision is created keeps unpaid entries off the board. A budget exactly
    // equal to the effort passes and is spent down to zero.
    if (team.CurRecBudget < dEffort)
        return 0;
    auto d = DecisionOn(team, lRecruit);
    if (!d) {
        d = std::make_shared<clsRecruitDecision>();
        d->lId = lRecruit;
        const std::int32_t lCost = GetScoutingCost(lRecruit, iTeam);
        // Scouting is bought only while creating the entry, and only if the budget exceeds both
        // costs together. The effort charged further down therefore still fits after the scouting
        // cost is taken.
        if (IsHuman(iTeam) && team.CurRecBudget > lCost + dEffort) {
            d->iScout = 2;
            team.CurRecBudget -= lCost;
        }
        team.Add(d);
    }
    d->dPoints += dEffort;
    team.CurRecBudget = platform::CLng(team.CurRecBudget - dEffort);
    // Moving only from 0 to 1 keeps a repeated call from counting the same school twice in the
    // recruit's offers.
    if (iOffer == 1 && d->iOffer == 0) {
        d->iOffer = 1;
        ++r.iOffers;
    }
    // A pitch is settled once per decision. If the roll makes none, iPitch stays 0 and the next
    // action on this recruit tries again.
    if (d->iPitch == 0) {
        const bands::PitchOdds odds = bands::CpuPitchOdds(Week());
        // The order of the tests means that -1 and 101 are decided without drawing a random
        // number.
        const bool bMake = odds.iMakeAbove < 0 || (odds.iMakeAbove <= 100 && modRandom::RandomInteger(1, 100) > odds.iMakeAbove);
        if (bMake) {
            if (modRandom::RandomInteger(1, 100) < odds.iRightBelow) {
                d->dPoints += odds.dBonus;
                d->iPitch = r.iPitch;
            } else {
                // A wrong pick is the neighbouring pitch: 4 gives 3, and 1 gives 2 because 0
                // stands for no pitch yet. It can therefore never match the recruit's own, and it
                // earns no bonus.
                d->iPitch = r.iPitch <= 1 ? std::int16_t{2} : static_cast<std::int16_t>(r.iPitch - 1);
            }
        }
    }
    return 1;
}

// The steps share the needs, offers left and budgets, so their order sets who gets the money
// first: dream schools, targets on the board, listed schools, the prestige pass, late offers, then
// leftovers. A nonzero iFirstWeek skips the walk over existing boards.
void RunCpuRecruiting(std::int16_t iFirstWeek) {
    const std::int16_t iWeek = Week();

    // Step 1: the open recruits by grade, and the dream schools' weekly call.
    std::vector<SortEntry> order(1);
    // Slot 0 of the vector is a blank, so real entries start at 1 and the loops over it below do
    // too.
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        clsRecruit& r = *pRecruit;
        if (!IsOpen(r))
            continue;
        order.push_back({r.Id, r.GetGrade(1)});
        r.iBids = 0;
        if (r.iOutofState > 0 && PassRecruits(r.iOutofState)) {
            // This runs before needs are counted, so an offer made here is already on the board
            // when step 2 looks. The bid is counted even if the budget refused the action.
            TakeCpuRecruitAction(r.Id, r.iOutofState, GetBaseEffort(r.Id, r.iOutofState), 1);
            ++r.iBids;
        }
    }
    Sort(order, 0);

    // Step 2: needs and the offers left, then the targets already on the board.
    TeamPosTable need, offersLeft;
    std::vector<double> totalNeed(static_cast<std::size_t>(MaxTeamId()) + 1, 0.0);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        clsTeam& team = *pTeam;
        const std::int16_t t = team.Id;
        std::array<double, 18> adCount{}, adOffers{};
        int iHeld = 0;
        for (const auto& pEntry : *team.RosterPlayer()) {
            const auto p = PlayerOf(pEntry->lId);
            // Players beyond year 4 or without a scholarship count neither toward their position
            // nor toward the limit. The position check also keeps the array index within 1 to 17.
            if (p && p->iScholarship == 1 && p->iYear <= 4 && p->pos >= 1 && p->pos <= 17) {
                adCount[static_cast<std::size_t>(p->pos)] += 1;
                ++iHeld;
            }
        }
        for (const auto& d : team) {
            const std::int16_t iPos = RecruitPos(d->lId);
            if (iPos < 1 || iPos > 17)
                continue;
            const auto k = static_cast<std::size_t>(iPos);
            adCount[k] += bands::CpuBoardCount(d->iOffer);
            // An entry without an offer still takes its half place above, but uses up neither an
            // offer nor a scholarship.
            if (d->iOffer == 1 || d->iOffer == 2) {
                adOffers[k] += 1;
                ++iHeld;
            }
        }
        const int iLimit = bands::CpuScholarshipLimit(IsHuman(t));
        double dTotal = 0;
        for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
            const double n = bands::CpuPositionNeed(iPos, adCount[static_cast<std::size_t>(iPos)]);
            need.At(t, iPos) = n;
            // Rounding after each addition means half places can vanish or grow: 0 plus 0.5 goes
            // to 0, while 1 plus 0.5 goes to 2.
            dTotal = platform::RoundHalfEven(dTotal + n);
            // Offers already out come off a need they have also halved into. With a target of 4,
            // one rostered player and two offers, the count is 2, the need is 2 and no offer is
            // left.
            double dLeft = n - adOffers[static_cast<std::size_t>(iPos)];
            if (dLeft > 0 && iHeld >= iLimit)
                dLeft = 0;
            offersLeft.At(t, iPos) = dLeft;
        }
        if (t >= 0 && static_cast<std::size_t>(t) < totalNeed.size())
            totalNeed[static_cast<std::size_t>(t)] = dTotal;

        if (iFirstWeek == 0) {
            // Actions may add decisions, so walk a copy of the board.
            std::vector<std::shared_ptr<clsRecruitDecision>> board(team.begin(), team.end());
            for (const auto& d : board) {
                const auto pRecruit = RecruitOf(d->lId);
                if (!pRecruit)
                    continue;
                clsRecruit& r = *pRecruit;
                if (PassRecruits(t)) {
                    const std::int16_t iPos = RecruitPos(r.Id);
                    // The offer is set directly and the action below is called with 0, so it
                    // stands even when the budget cannot pay for the effort.
                    if (offersLeft.At(t, iPos) > 0 && d->iOffer == 0 && bands::CpuOffersOnBoard(r.iOffers, PlaceOnList(r, t))) {
                        d->iOffer = 1;
                        ++r.iOffers;
                        offersLeft.At(t, iPos) -= 1;
                    }
                    if (d->iOffer < 2) {
                        TakeCpuRecruitAction(r.Id, t, GetBaseEffort(r.Id, t), 0);
                        ++r.iBids;
                    }
                } else {
                    // Targets of teams this pass does not run count as bids too, which makes the
                    // later passes less eager about those recruits.
                    ++r.iBids;
                }
            }
        }
        modGlobalFunctions::YieldIfInputPending();
    }
    const auto TotalNeed = [&](std::int16_t t) {
        return t >= 0 && static_cast<std::size_t>(t) < totalNeed.size() ? totalNeed[static_cast<std::size_t>(t)] : 0.0;
    };

    // Step 3: the schools on each recruit's list.
    std::vector<int> bidCount(order.size(), 0);
    for (std::size_t e = 1; e < order.size(); ++e) {
        const auto pRecruit = RecruitOf(order[e].lId);
        if (!pRecruit)
            continue;
        clsRecruit& r = *pRecruit;
        const std::int16_t iPos = RecruitPos(r.Id);
        // From here on bids are counted in bidCount alone; r.iBids keeps the total from steps 1
        // and 2.
        bidCount[e] = r.iBids;
        for (std::int16_t iPlace = 1; iPlace <= 10; ++iPlace) {
            if (bands::CpuListPassStops(e, bidCount[e], iPlace))
                break;
            const std::int16_t t = r.GetSchoolList(iPlace);
            const auto pTeam = TeamOf(t);
            // The null check has to come before the team is used. A recruit already on the team's
            // board is left out, so this pass opens new targets only.
            if (!pTeam || !PassRecruits(t) || need.At(t, iPos) <= 0 || DecisionOn(*pTeam, r.Id))
                continue;
            const std::int32_t lEffort = GetBaseEffort(r.Id, t);
            // The budget is the current one, but the total need is the figure from step 2, which
            // does not shrink as actions are taken.
            if (!bands::CpuListPassGoes(iPlace, lEffort, pTeam->CurRecBudget, TotalNeed(t)))
                continue;
            const std::int16_t iOffer = offersLeft.At(t, iPos) > 0 ? 1 : 0;
            if (TakeCpuRecruitAction(r.Id, t, lEffort, iOffer) == 1) {
                ++bidCount[e];
                // Need falls with or without an offer, so a team stops opening new targets at a
                // position once enough actions have used it up.
                need.At(t, iPos) -= bands::kCpuNeedPerAction;
                if (iOffer == 1)
                    offersLeft.At(t, iPos) -= 1;
            }
        }
        modGlobalFunctions::YieldIfInputPending();
    }

    // Step 4: prestige pass for the recruits few schools went after. The
    // teams it may call on, in prestige order, are found once for all the
    // recruits: no action of the pass moves a ranking or changes who recruits.
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    std::vector<std::shared_ptr<clsTeam>> byPrestige;
    for (std::int32_t k = 1; k <= lTeams; ++k) {
        const std::int16_t t = modGlobals::g_oRankings->GetPresTalentRank(static_cast<std::int16_t>(k));
        if (auto pTeam = TeamOf(t); pTeam && PassRecruits(t))
            byPrestige.push_back(std::move(pTeam));
    }
    for (std::size_t e = 1; e < order.size(); ++e) {
        // Bids are tested once per recruit and not again between teams, so a recruit who enters
        // with four can leave with many more.
        if (!bands::CpuPrestigePassLooks(bidCount[e]))
            continue;
        const auto pRecruit = RecruitOf(order[e].lId);
        if (!pRecruit)
            continue;
        clsRecruit& r = *pRecruit;
        const std::int16_t iPos = RecruitPos(r.Id);
        const double dThreshold = PrestigeThreshold(r);
        for (const auto& pTeam : byPrestige) {
            const std::int16_t t = pTeam->Id;
            if (pTeam->dPrestige <= dThreshold || need.At(t, iPos) <= 0)
                continue;
            const std::int32_t lEffort = GetBaseEffort(r.Id, t);
            if (!bands::CpuPrestigePassGoes(lEffort) || DecisionOn(*pTeam, r.Id))
                continue;
            // The offer count is read afresh for each team. At six offers one more can go out,
            // making seven, and the teams after that spend effort alone.
            const std::int16_t iOffer = bands::CpuPrestigePassOffers(offersLeft.At(t, iPos), r.iOffers) ? 1 : 0;
            if (TakeCpuRecruitAction(r.Id, t, lEffort, iOffer) == 1) {
                ++bidCount[e];
                need.At(t, iPos) -= bands::kCpuNeedPerAction;
                if (iOffer == 1)
                    offersLeft.At(t, iPos) -= 1;
            }
        }
        modGlobalFunctions::YieldIfInputPending();
    }

    // Step 5: late offers to the best recruits with few of them.
    if (bands::CpuLateOffersWeek(iWeek)) {
        // The blank slot 0 means order is never empty, so the subtraction cannot wrap below zero.
        const std::size_t iLast = std::min<std::size_t>(bands::kCpuLateEntries, order.size() - 1);
        for (std::size_t e = 1; e <= iLast; ++e) {
            const auto pRecruit = RecruitOf(order[e].lId);
            if (!pRecruit || pRecruit->iOffers >= bands::kCpuLateOffersBelow)
                continue;
            clsRecruit& r = *pRecruit;
            const double dThreshold = PrestigeThreshold(r);
            int iMade = 0;
            for (std::int16_t iPlace = 1; iPlace <= bands::kCpuLatePlaces && iMade < bands::kCpuLatePerRecruit; ++iPlace) {
                const std::int16_t t = r.GetSchoolList(iPlace);
                const auto pTeam = TeamOf(t);
                // This step asks for the team's open scholarships instead of the need tables, so a
                // position with no need left can still get an offer.
                if (t <= 0 || !pTeam || !PassRecruits(t) || pTeam->GetRecruitScholarships() <= 0 ||
                    pTeam->dPrestige <= dThreshold)
                    continue;
                std::int16_t iResult;
                // A recruit already on the board gets the offer without any charge, and an offer
                // made earlier also counts toward the limit per recruit. A new target must pay its
                // base effort and can be refused.
                if (const auto d = DecisionOn(*pTeam, r.Id)) {
                    if (d->iOffer == 0) {
                        d->iOffer = 1;
                        ++r.iOffers;
                    }
                    iResult = 1;
                } else {
                    iResult = TakeCpuRecruitAction(r.Id, t, GetBaseEffort(r.Id, t), 1);
                }
                if (iResult == 1)
                    ++iMade;
            }
            modGlobalFunctions::YieldIfInputPending();
        }
    }

    // Step 6: what is left of the week's money goes to the best targets, 250 at a time.
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        clsTeam& team = *pTeam;
        if (team.CurRecBudget < bands::kCpuLeftoverStep || !PassRecruits(team.Id))
            continue;
        std::vector<SortEntry> targets(1);
        for (const auto& d : team)
            if (d->iOffer < 2)
                if (const auto pRecruit = RecruitOf(d->lId))
                    targets.push_back({d->lId, pRecruit->GetGrade(1)});
        Sort(targets, 0);
        for (std::size_t i = 1; i < targets.size(); ++i) {
            const auto d = DecisionOn(team, targets[i].lId);
            // The step count caps what one target can take before the next in grade order has its
            // turn. With steps of 250, a team with 600 can pay for two and keeps 100.
            for (int k = 0; k < bands::kCpuLeftoverSteps; ++k)
                if (team.CurRecBudget >= bands::kCpuLeftoverStep) {
                    d->dPoints += bands::kCpuLeftoverStep;
                    team.CurRecBudget -= bands::kCpuLeftoverStep;
                }
            if (team.CurRecBudget < bands::kCpuLeftoverStep)
                break;
        }
    }
}

} // namespace modRecruiting
