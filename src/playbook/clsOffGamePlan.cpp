/*
 * Calls an offensive play in two steps. ChooseOffType turns the game situation into a cell and
 * draws a play type from that cell's five percentages; ChooseOffPlay then takes a type and a
 * formation and looks for a play id in the coach's playbooks. The second step goes by the playbook
 * alone or by the team's runner and target shares, with a pick by formation as the last resort. A
 * play id of 0 means nothing was found, and that is what hands the search on to the next attempt.
 */
#include "playbook/clsOffGamePlan.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"

namespace {

// The formations in which part of the fullback's share can go to the wingback.
constexpr std::int16_t kFlexbone = 2;
constexpr std::int16_t kWingT = 14;
constexpr std::int16_t kWishbone = 15;

// Option-slot codes of the ball carrier and of the primary receiver.
constexpr std::int16_t kRB = 1, kFB = 2, kWR3 = 5, kQB = 7, kWB = 10;
// These are not the indexes of the team's target shares: the tight end is share 4 but target 6.
constexpr std::int16_t kTargetRB = 1, kTargetFB = 2, kTargetWR = 3, kTargetTE = 6;

std::int32_t Roll() { return modRandom::RandomInteger(1, 100); }

// The returned pointer owns nothing and must not outlive the book it points to.
ClsOffPlaybook* BookOfType(ClsOffFullPlaybook& full, std::int16_t iType) {
    switch (iType) {
    case 1: return full.IRPlaybook().get();
    case 2: return full.ORPlaybook().get();
    case 3: return full.SPPlaybook().get();
    case 4: return full.MPPlaybook().get();
    case 5: return full.LPPlaybook().get();
    default: return nullptr;
    }
}

// The first receiver group of a pass by the team's target shares.
std::int16_t PrimaryFor(const clsTeam& team, std::int16_t iType, std::int32_t r) {
    // Long passes know two groups only: the tight end by share 4, and the wide receivers for the
    // rest.
    if (iType == 5)
        return r <= team.GetLongPrimary(4) ? kTargetTE : kTargetWR;
    const auto share = [&](std::int16_t i) { return iType == 3 ? team.GetShortPrimary(i) : team.GetMedPrimary(i); };
    // One roll is held against a running total. With shares of 20, 10 and 25, a roll up to 20
    // picks the running back, 21 to 30 the fullback, 31 to 55 the tight end and 56 to 100 the wide
    // receivers.
    std::int32_t s = share(1);
    if (r <= s)
        return kTargetRB;
    s += share(2);
    if (r <= s)
        return kTargetFB;
    s += share(4);
    if (r <= s)
        return kTargetTE;
    return kTargetWR;
}

// A run by the team's runner shares, one roll over the cumulative fullback,
// quarterback and (outside runs) end-around shares; every runner whose pick
// finds no play hands the snap on to the next, the running back last.
std::int16_t RunByStrategy(const clsTeam& team, std::int16_t iType, std::int16_t iFormation, std::int16_t iTeamId,
                           ClsOffFullPlaybook& full) {
    // The same roll serves the whole chain. With outside shares of 20 fullback, 10 quarterback and
    // 5 end-around, a roll of 25 tries the quarterback, then the end-around because 25 is also
    // within 35, then the running back; a roll of 60 goes straight to the running back.
    const std::int32_t r = Roll();
    std::int16_t p = 0;
    std::int32_t s = team.GetFBRun(iType);
    if (r <= s) {
        // The second roll comes last in the condition, so it is drawn only in these three
        // formations; 51 to 100 tries the wingback. His book depends on the formation and not on
        // iType.
        if ((iFormation == kFlexbone || iFormation == kWingT || iFormation == kWishbone) && Roll() > 50) {
            const auto& pBook = iFormation == kWishbone ? full.ORPlaybook() : full.IRPlaybook();
            p = pBook->SelectRunningPlay(kWB, iFormation, iTeamId);
        }
        if (p == 0)
            p = (iType == 1 ? full.IRPlaybook() : full.ORPlaybook())->SelectRunningPlay(kFB, iFormation, iTeamId);
    }
    // The keeper share is added even when the fullback was tried, so the total stays cumulative
    // for the end-around test.
    if (p == 0) {
        s += team.GetQBKeeper(iType);
        if (r <= s)
            p = (iType == 1 ? full.IRPlaybook() : full.ORPlaybook())->SelectRunningPlay(kQB, iFormation, iTeamId);
    }
    if (p == 0 && iType == 2) {
        s += team.GetWREnd(2);
        if (r <= s)
            p = full.ORPlaybook()->SelectRunningPlay(kWR3, iFormation, iTeamId);
    }
    if (p == 0)
        p = (iType == 1 ? full.IRPlaybook() : full.ORPlaybook())->SelectRunningPlay(kRB, iFormation, iTeamId);
    return p;
}

} // namespace

void clsOffGamePlan::SetOffGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t iIR,
                                    std::int16_t iOR, std::int16_t iSP, std::int16_t iMeP, std::int16_t iLP) {
    SetOffGameplan(modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime), iIR, iOR, iSP, iMeP, iLP);
}

// The values are stored as given, with no test that they add up to 100; CheckOffGameplan does that
// separately.
void clsOffGamePlan::SetOffGameplan(int iCell, std::int16_t iIR, std::int16_t iOR, std::int16_t iSP, std::int16_t iMeP,
                                    std::int16_t iLP) {
    SetCell(IR, iCell, iIR);
    SetCell(OR, iCell, iOR);
    SetCell(SP, iCell, iSP);
    SetCell(MP, iCell, iMeP);
    SetCell(LP, iCell, iLP);
}

std::int16_t clsOffGamePlan::CheckOffGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime) const {
    const int iCell = modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime);
    int iSum = 0;
    for (int t = 0; t < kTables; ++t)
        iSum += GetCell(t, iCell);
    return iSum == 100 ? 1 : 0;
}

std::int16_t clsOffGamePlan::ChooseOffType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iFP,
                                           std::int16_t iScore, std::int16_t iTime) const {
    const int c = modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime);
    // The order of the list is the play type: with 30, 20, 25, 15 and 10, a roll of 55 passes 30
    // and 50 and stops at 75, the third entry, a short pass.
    return modSituation::ChooseByShares({GetCell(IR, c), GetCell(OR, c), GetCell(SP, c), GetCell(MP, c), GetCell(LP, c)});
}

std::int16_t clsOffGamePlan::ChooseOffPlay(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                                           std::int32_t lCoach, std::int16_t iFormation, std::int16_t iType,
                                           std::int16_t iTeamId, std::int16_t iPlaybook) const {
    const clsCoach* pCoach = modGlobals::g_oCoaches->Lookup(lCoach);
    // A missing coach leads to the same null as a missing playbook, so one test covers both.
    auto* pFull = pCoach ? modGlobals::g_oOffPlaybooks->Lookup(pCoach->iOffPlayBook) : nullptr;
    if (!pFull)
        return 0;
    ClsOffPlaybook* const pBook = BookOfType(*pFull, iType); // none for a type outside 1 to 5
    std::int16_t p = 0;
    if (iPlaybook == 1) {
        if (pBook)
            p = pBook->SelectPlay();
    } else if (iType >= 1 && iType <= 5) {
        const clsTeam* pTeam = modGlobals::g_oTeams->Lookup(iTeamId);
        if (!pTeam)
            return 0;
        // A pass tries one receiver group only; unlike a run, it does not move on to another group
        // before the formation pick below.
        if (iType >= 3)
            p = pBook->SelectPassingPlay(PrimaryFor(*pTeam, iType, Roll()), iFormation, iTeamId);
        else
            p = RunByStrategy(*pTeam, iType, iFormation, iTeamId, *pFull);
    }
    // Serves both ways of choosing. An unknown type has no book, so it leaves with 0.
    if (p == 0 && pBook)
        p = pBook->SelectFormationPlay(iFormation);
    return p;
}
