/*
 * Turns a game situation into a focus and a focus into a play id. The setters, the check and the
 * focus draw all go through the cell number from modSituation::CellOf, so one situation has the
 * same index in the three tables. ChooseDefPlay reads none of those tables: its caller hands it
 * the focus, and it works from the coach's books and the strategy of the plan's team.
 */
#include "playbook/clsDefGameplan.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"

namespace {

std::int32_t Roll() { return modRandom::RandomInteger(1, 100); }

} // namespace

void clsDefGameplan::SetDefGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime, std::int16_t iRun,
                                    std::int16_t iNormal, std::int16_t iPass) {
    SetDefGameplan(modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime), iRun, iNormal, iPass);
}

void clsDefGameplan::SetDefGameplan(int iCell, std::int16_t iRun, std::int16_t iNormal, std::int16_t iPass) {
    SetCell(Run, iCell, iRun);
    SetCell(Normal, iCell, iNormal);
    SetCell(Pass, iCell, iPass);
}

std::int16_t clsDefGameplan::CheckDefGameplan(int iDown, int iDistance, int iFP, int iScore, int iTime) const {
    const int iCell = modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime);
    // The terms are added as int, so large entries cannot overflow 16 bits. 30 + 50 + 20 gives 1,
    // 30 + 50 + 10 gives 0.
    return GetCell(Run, iCell) + GetCell(Normal, iCell) + GetCell(Pass, iCell) == 100 ? 1 : 0;
}

std::int16_t clsDefGameplan::ChooseDefType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iFP,
                                           std::int16_t iScore, std::int16_t iTime) const {
    const int c = modSituation::CellOf(iDown, iDistance, iFP, iScore, iTime);
    // The order of the shares fixes the focus number: with 30, 50 and 20 a roll of 45 lies above
    // 30 but within 80 and gives 2.
    return modSituation::ChooseByShares({GetCell(Run, c), GetCell(Normal, c), GetCell(Pass, c)});
}

std::int16_t clsDefGameplan::ChooseDefPlay(std::int32_t lCoach, std::int16_t iFormation, std::int16_t iType,
                                           std::int16_t iPlaybook) const {
    const clsCoach* pCoach = modGlobals::g_oCoaches->Lookup(lCoach);
    auto* pFull = pCoach ? modGlobals::g_oDefPlaybooks->Lookup(pCoach->iDefPlayBook) : nullptr;
    if (!pFull)
        return 0;
    // The book of the focus and the strategy column (1 normal, 2 pass, 3 run);
    // any focus but normal and pass reads the run book and the run column.
    clsDefPlaybook* pBook = pFull->RunPlaybook().get();
    std::int16_t iColumn = 3;
    if (iType == 2) {
        pBook = pFull->NormalPlaybook().get();
        iColumn = 1;
    } else if (iType == 3) {
        pBook = pFull->PassPlaybook().get();
        iColumn = 2;
    }
    const bool bFocus = iType >= 1 && iType <= 3;
    std::int16_t p = 0;
    if (iPlaybook == 1) {
        if (bFocus)
            p = pBook->SelectPlay();
    } else {
        const clsTeam* pTeam = modGlobals::g_oTeams->Lookup(this->iTeam);
        if (!pTeam)
            return 0;
        // The man share alone decides the coverage: at 60, rolls 1 to 60 give man and the rest
        // zone.
        const std::int16_t iCovType = Roll() <= pTeam->GetMan(iColumn) ? 1 : 2;
        const std::int32_t r2 = Roll();
        std::int32_t s = pTeam->GetBlitz1(iColumn);
        // s grows only as tests fail, so each blitz kind owns the next slice of the roll. Shares
        // 20, 10, 5 and 5 end at 20, 30, 35 and 40: a roll of 33 asks for more than two blitzers,
        // 41 and up for plain coverage.
        if (r2 <= s) {
            p = pBook->SelectBlitz1Play(iFormation, this->iTeam, iCovType);
        } else if (r2 <= (s += pTeam->GetBlitz2(iColumn))) {
            p = pBook->SelectBlitz2Play(iFormation, this->iTeam, iCovType);
        } else if (r2 <= (s += pTeam->GetBlitzMore(iColumn))) {
            p = pBook->SelectBlitzMorePlay(iFormation, this->iTeam, iCovType);
        } else if (r2 <= (s += pTeam->GetZoneBlitz(iColumn))) {
            p = pBook->SelectZoneBlitzPlay(iFormation, this->iTeam);
        } else {
            p = pBook->SelectCoveragePlay(iFormation, this->iTeam, iCovType);
        }
    }
    // Without the bFocus test an unknown focus would end up with a play from the run book.
    if (p == 0 && bFocus)
        p = pBook->SelectFormationPlay(iFormation);
    return p;
}
