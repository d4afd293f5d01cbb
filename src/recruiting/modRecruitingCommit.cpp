// Recruits make up their minds: who decides this week, which of the schools
// after him he picks, what the commitment costs the winner and the others;
// and the one academic check of the year that takes failing seniors out.
#include "recruiting/modRecruiting.h"

#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/clsRecruitList.h"

namespace modRecruiting {

using namespace shared;

namespace {

// The rounded grade is used here, so a recruit lands in a tier by his rounded figure and not by
// the raw one.
double GradeTier(const clsRecruit& r) { return bands::CommitGradeTier(RoundedGrade(r)); }

int Roll() { return modRandom::RandomInteger(1, 100); }

// Whether a school high on his list makes him decide this week.
bool TopSchoolsDecide(const clsRecruit& r, std::int16_t iWeek) {
    if (iWeek <= 11 || ((iWeek == 12 || iWeek == 13) && r.iDMRank <= 400))
        return false;
    const std::int16_t iPlaces = iWeek <= 13 ? 3 : iWeek == 14 ? 4 : 5;
    // In week 16 alone the rolls stop mattering: an offer with enough points and a level of 1 or
    // more settles it.
    const bool b16 = iWeek == 16;
    for (std::int16_t q = 1; q <= iPlaces; ++q) {
        const auto pTeam = TeamOf(r.GetSchoolList(q));
        if (!pTeam)
            continue;
        const auto d = DecisionOn(*pTeam, r.Id);
        if (!d)
            continue;
        const std::int16_t L = r.GetInterestList(q);
        // Each test draws its roll whether or not his level is the one it asks for.
        if (d->iOffer > 0 && r.iDMRank > 1800 && d->dPoints > 3000) {
            if (L == 1) return true;
            if (const int r1 = Roll(); L == 2 && (r1 > 15 || b16)) return true;
            if (const int r2 = Roll(); L >= 3 && (r2 > 30 || b16)) return true;
        } else if (d->iOffer > 0 && d->dPoints > 9000) {
            // The chances are lower in this branch: 70, 55 and 45 in 100 for levels 1, 2 and 3 or
            // higher. A level below 1 passes none of the tests.
            if (const int r1 = Roll(); L == 1 && (r1 > 30 || b16)) return true;
            if (const int r2 = Roll(); L == 2 && (r2 > 45 || b16)) return true;
            if (const int r3 = Roll(); L >= 3 && (r3 > 55 || b16)) return true;
        }
    }
    return false;
}

} // namespace

namespace bands {

// Gives the number of pool places examined, then the offer counts to be exceeded with and without
// a lucky roll. A place count of 0 means the whole pool. The offer limits fall as the weeks pass,
// so late in the year a recruit decides with far fewer offers.
WeekBand CommitBandOf(std::int16_t iWeek) {
    if (iWeek <= 10) return {400, 4, 6};
    if (iWeek == 11) return {1000, 3, 4};
    if (iWeek == 12) return {1700, 3, 4};
    if (iWeek == 13) return {2000, 2, 3};
    if (iWeek == 14) return {0, 2, 3};
    if (iWeek <= 16) return {0, 1, 2};
    return {0, 0, 1};
}

// The result is the prestige a school needs to escape the penalty in CommitScoreBase. A grade of
// 250 gives 45, while one below 204 gives 0.
double CommitGradeTier(double g) {
    if (g >= 282) return 50;
    if (g >= 245) return 45;
    if (g >= 204) return 35;
    return 0;
}

double CommitListScore(std::int16_t iPlace) {
    switch (iPlace) {
    case 1: return 7000;
    case 2: return 5000;
    case 3: return 3500;
    case 4: return 2200;
    case 5: return 1500;
    case 6: return 1000;
    default: return 500;
    }
}

// Base efforts of exactly 1000 or 2000 lift the points before the common division by 2.5. For 9000
// points, 1000 gives (9000 + 5000) / 2.5 = 5600, 2000 gives about 5165 and any other effort gives
// 3600.
double CommitEffectivePoints(double dPoints, std::int32_t lBaseEffort) {
    if (lBaseEffort == 1000) dPoints += dPoints / 1.8;
    else if (lBaseEffort == 2000) dPoints += dPoints / 2.3;
    return dPoints / 2.5;
}

double CommitScoreBase(std::int16_t iPlace, bool bVisit, bool bOffer, double dPrestige, double dTier) {
    double dBase = CommitListScore(iPlace);
    if (bVisit) dBase += 3000;
    // The penalty is taken once even if both conditions hold. It outweighs first place on the
    // list: 7000 becomes -2000 without a visit. The school stays a candidate, though, and can
    // still win on points.
    if (!bOffer || dPrestige < dTier) dBase -= 9000;
    return dBase;
}

// Only the base and the coach's share are rounded; the effective points keep their fraction. With
// a base of 10000, a coach prestige of 60 and 3600 points, the score falls between 14220 and
// 15720. The random part is drawn anew for each school, so close contests can go either way.
double CommitScore(double dBase, double dCoachPrestige, double dEffectivePoints) {
    return platform::RoundHalfEven(dBase + 2 * dCoachPrestige) + dEffectivePoints + modRandom::RandomInteger(500, 2000);
}

} // namespace bands

// Tries three ways in turn: enough offers, a late chance for low places, then the schools on his
// list. iPlace is his 1-based place in the sorted pool of open recruits, not a national rank.
bool RecruitDecides(const clsRecruit& r, std::size_t iPlace, std::int16_t iWeek) {
    const bands::WeekBand band = bands::CommitBandOf(iWeek);
    // The roll stands first in the condition, so it is drawn whatever the number of offers. In
    // week 9, five or six offers decide in 75 of 100 cases and seven always do.
    if ((Roll() > 25 && r.iOffers > band.iWithRoll) || r.iOffers > band.iWithoutRoll)
        return true;
    if (Roll() > 35 && r.iOffers > 0 && iWeek > 13 && iPlace > 1700)
        return true;
    return TopSchoolsDecide(r, iWeek);
}

// Sorts the open recruits by grade and settles them one at a time. Each commitment changes
// budgets, decisions and offer counts at once, so recruits later in the pool are judged on the
// state the earlier ones left behind.
void ProcessCommitments() {
    const std::int16_t iWeek = Week();
    if (iWeek < 9)
        return;
    // Entry 0 is a placeholder, so places count from 1 and size() - 1 is the number of recruits
    // and cannot wrap below zero. The candidate list below is built the same way.
    std::vector<SortEntry> pool(1);
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        if (IsOpen(*pRecruit))
            pool.push_back({pRecruit->Id, pRecruit->GetGrade(1)});
        modGlobalFunctions::YieldIfInputPending();
    }
    Sort(pool, 0);

    // The text lists are indexed directly by team id, hence the extra slot for id 0.
    const std::size_t iSlots = static_cast<std::size_t>(MaxTeamId()) + 1;
    std::vector<std::string> asCommitting(iSlots), asLost(iSlots);
    const bands::WeekBand band = bands::CommitBandOf(iWeek);
    const std::size_t iExamined = band.iPlaces == 0 ? pool.size() - 1 : std::min(band.iPlaces, pool.size() - 1);
    for (std::size_t p = 1; p <= iExamined; ++p) {
        const auto pRecruit = RecruitOf(pool[p].lId);
        if (!pRecruit)
            continue;
        clsRecruit& r = *pRecruit;
        if (!RecruitDecides(r, p, iWeek))
            continue;

        const double dTier = GradeTier(r);
        std::vector<SortEntry> cand(1);
        for (const auto& pTeam : *modGlobals::g_oTeams) {
            // Only teams that hold a decision on this recruit compete for him, with or without an
            // offer.
            const auto d = DecisionOn(*pTeam, r.Id);
            if (d) {
                const double dPoints = bands::CommitEffectivePoints(d->dPoints, GetBaseEffort(r.Id, pTeam->Id));
                const double dBase = bands::CommitScoreBase(PlaceOnList(r, pTeam->Id), d->iVisit > 0, d->iOffer != 0,
                                                            pTeam->dPrestige, dTier);
                const double dScore = bands::CommitScore(dBase, CoachPrestige(*pTeam), dPoints);
                cand.push_back({pTeam->Id, dScore});
            }
            modGlobalFunctions::YieldIfInputPending();
        }
        // Just the placeholder is left, so no team is after him and he stays uncommitted.
        if (cand.size() < 2)
            continue;
        Sort(cand, 0);

        const std::int16_t W = static_cast<std::int16_t>(cand[1].lId);
        clsTeam& winner = *TeamOf(W);
        r.iCommitted = W;
        r.iBids = iWeek;
        // A commitment normally costs 1.8 times RecPerOffer, but a budget of no more than two
        // offers is halved instead. With RecPerOffer at 100, a budget of 500 falls to 320 and one
        // of 200 to 100.
        if (2.0 * winner.RecPerOffer < winner.RecBudget)
            winner.RecBudget = platform::CLng(winner.RecBudget - 1.8 * winner.RecPerOffer);
        else
            winner.RecBudget = platform::CLng(winner.RecBudget / 2.0);
        const auto dWon = DecisionOn(winner, r.Id);
        dWon->dPoints = 0;
        dWon->dCurrPoints = 0;
        // The value 2 sets the won recruit apart from an outstanding offer, which is 1. The
        // withdrawal loop below looks for 1 and so leaves him alone.
        dWon->iOffer = 2;
        const std::string sLine = PosAndName(r.Id);
        if (IsHuman(W))
            asCommitting[static_cast<std::size_t>(W)] += sLine + kCrLf;
        if (ComputerRecruits(W)) {
            const std::int16_t iPos = RecruitPos(r.Id);
            // Once a computer-run team needs nobody else at this position, it takes back its
            // outstanding offers there. Each recruit's iOffers must drop along with them, since
            // RecruitDecides relies on that count, even later in this same pass.
            if (GetPositionNeed(W, iPos) == 0) {
                for (const auto& d : winner)
                    if (d->iOffer == 1 && RecruitPos(d->lId) == iPos) {
                        if (const auto pOther = RecruitOf(d->lId))
                            --pOther->iOffers;
                        d->iOffer = 0;
                    }
            }
        }
        // The winner sits at index 1, so the losers start at 2. Their decision on him is deleted
        // outright, which keeps them from being candidates for him again.
        for (std::size_t c = 2; c < cand.size(); ++c) {
            const std::int16_t t = static_cast<std::int16_t>(cand[c].lId);
            TeamOf(t)->Delete(std::to_string(r.Id));
            if (IsHuman(t))
                asLost[static_cast<std::size_t>(t)] += sLine + " - " + winner.GetTeamName() + kCrLf;
        }
    }

    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const std::int16_t t = pTeam->Id;
        if (!IsHuman(t))
            continue;
        const auto k = static_cast<std::size_t>(t);
        const std::string sBody = "Players committing to " + pTeam->GetTeamName() + kCrLf + asCommitting[k] + kCrLf +
                                  kCrLf + "Players recruited that committed to other schools" + kCrLf + asLost[k];
        modEmails::AddEmail("AD " + pTeam->GetADName(), "Week " + std::to_string(iWeek) + " Recruit Summary", sBody,
                            iWeek, Stage(), 2, t, 0, 0, 0);
    }
}

// Marks the failing recruits first and clears them from the teams afterwards, because the second
// loop finds them by the mark the first one sets.
void CheckEligibility() {
    auto& config = *modGlobals::g_oConfig;
    const std::size_t iSlots = static_cast<std::size_t>(MaxTeamId()) + 1;
    std::vector<std::string> asLostCommits(iSlots), asLostTargets(iSlots);
    std::vector<std::int32_t> alFailed;
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        clsRecruit& r = *pRecruit;
        // Only first-year recruits are checked, which leaves out the junior-college ones with year
        // 3. A value of 1000 or more is a return year, so he is already sitting out.
        if (r.iYear != 1 || r.iIneligible >= 1000)
            continue;
        // Both marks must be too low to fail him: a GPA of 2.1 with an exam of 990 passes.
        if (r.dGPA < 2.2 && r.iExam < 980) {
            if (r.iCommitted > 0) {
                if (const auto pTeam = TeamOf(r.iCommitted)) {
                    // The refund is a flat two offers. Deleting his decision here also keeps him
                    // out of the team's second list, which the sweep below fills from the
                    // decisions that remain.
                    pTeam->RecBudget += 2 * pTeam->RecPerOffer;
                    pTeam->Delete(std::to_string(r.Id));
                    if (IsHuman(pTeam->Id))
                        asLostCommits[static_cast<std::size_t>(pTeam->Id)] += PosAndName(r.Id) + kCrLf;
                }
                r.iCommitted = 0;
            }
            alFailed.push_back(r.Id);
            r.iOffers = 0;
            r.iBids = 0;
            // Stores the year he may return, so a check in 2030 writes 2032. CreateRecruitClass
            // compares it with iYearStart, brings him back as a junior-college player and resets
            // it to 0.
            r.iIneligible = static_cast<std::int16_t>(config.iYear + 2);
        }
        modGlobalFunctions::YieldIfInputPending();
    }

    for (const auto& pTeam : *modGlobals::g_oTeams) {
        // The keys are gathered first and deleted after the loop, since deleting while walking the
        // team's decisions would disturb the iteration.
        std::vector<std::string> asGone;
        for (const auto& d : *pTeam) {
            const auto pRecruit = RecruitOf(d->lId);
            if (!pRecruit || pRecruit->iIneligible <= 0)
                continue;
            asGone.push_back(std::to_string(d->lId));
            if (IsHuman(pTeam->Id))
                asLostTargets[static_cast<std::size_t>(pTeam->Id)] += PosAndName(d->lId) + kCrLf;
        }
        for (const auto& sKey : asGone)
            pTeam->Delete(sKey);
    }

    const std::string sYear = std::to_string(config.iYear);
    std::string sLeague = std::string("Below is a list of recruits that failed college ") +
                          "eligiblity requirements. A player ends up ineligible if they do not have either a 2.2 HS GPA or a 980 exam score. " +
                          "Players on this list will no longer be able to attend " + "college in " + sYear +
                          " and head to a junior college to improve their grades." + kCrLf +
                          "Full list of ineligible players:" + kCrLf;
    for (const std::int32_t lId : alFailed)
        sLeague += PosAndName(lId) + kCrLf;
    modEmails::AddEmail("League", "League recruit eligibility report", sLeague, Week(), Stage(), 2, 0, 0, 0, 0);

    // Each human team gets its report even when both of its lists are empty.
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (!IsHuman(pTeam->Id))
            continue;
        const auto k = static_cast<std::size_t>(pTeam->Id);
        const std::string sName = pTeam->GetTeamName();
        const std::string sBody =
            "Below is a list of " + sName + " recruits that failed college " +
            "eligiblity requirements. A player ends up ineligible if they do not have either a 2.2 HS GPA or a 980 exam score. " +
            "Players on this list will no longer be able to attend " + "college in " + sYear +
            " and head to a junior college to improve their grades." + kCrLf +
            "If a player below had already committed, you will get his scholarship back and need to " +
            "replace his spot with another currently available player." + kCrLf + kCrLf +
            "Ineligible players that had committed to " + sName + ":" + kCrLf + asLostCommits[k] + kCrLf + kCrLf +
            "Ineligible players currently recruited by " + sName + ":" + kCrLf + asLostTargets[k];
        modEmails::AddEmail("AD " + pTeam->GetADName(), sName + " recruit eligibility report", sBody, Week(), Stage(),
                            2, pTeam->Id, 1, 0, 0);
    }
}

} // namespace modRecruiting
