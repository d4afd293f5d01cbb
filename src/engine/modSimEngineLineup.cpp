// Stand-in until the on-field personnel is built: the starters of the formation's places straight from the depth charts (no short-yardage lists, rotation, fatigue or audibles).
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsOffPlay.h"
#include "playbook/modFormations.h"

namespace modSimEngine {

namespace {

const clsTeam& SideTeam(bool bOffence) {
    const bool bHome = (modGlobals::g_oGameInfo->sTeamWBall == "Home") == bOffence;
    return bHome ? *g_oHomeTeam : *g_oAwayTeam;
}

} // namespace

void SetOffensivePersonnel(const clsOffPlay& oPlay) {
    const clsTeam& oTeam = SideTeam(true);
    const clsOffDepth& d = *oTeam.OffDepth();
    modFormations::OffPersonnel p{1, 0, 2, 1, 0};
    if (oPlay.Formation >= 1 && oPlay.Formation <= 15)
        p = modFormations::OffFormationPersonnel(oPlay.Formation);
    modGlobals::g_oGameInfo->iOffForm = oPlay.Formation;
    g_iOffTeamId = oTeam.Id;
    g_lQB = d.GetQB(1);
    g_lRB = p.NumRB >= 1 ? d.GetRB(1) : 0;
    g_lFB = p.NumFB >= 1 ? d.GetFB(1) : 0;
    const std::int32_t alReceivers[] = {d.GetSE(1), d.GetFL(1), d.GetThirdWR(1), d.GetThirdWR(2), d.GetThirdWR(3)};
    for (std::size_t i = 1; i <= 5; ++i)
        g_alWR[i] = static_cast<std::int16_t>(i) <= p.NumWR ? alReceivers[i - 1] : 0;
    for (std::int16_t i = 1; i <= 3; ++i)
        g_alTE[static_cast<std::size_t>(i)] = i <= p.NumTE ? d.GetTE(i) : 0;
    for (std::int16_t i = 1; i <= 2; ++i)
        g_alWB[static_cast<std::size_t>(i)] = i <= p.NumWB ? d.GetWingback(i) : 0;
    g_lLT = d.GetLT(1);
    g_lLG = d.GetLG(1);
    g_lC = d.GetC(1);
    g_lRG = d.GetRG(1);
    g_lRT = d.GetRT(1);
}

void SetDefensivePersonnel(std::shared_ptr<clsDefPlay>& oPlay) {
    const clsTeam& oTeam = SideTeam(false);
    const clsDefDepth& d = *oTeam.DefDepth();
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iDefForm = oPlay->Formation;
    g.iDPlayType = oPlay->PlayType;
    modFormations::DefPersonnel p{2, 2, 2, 1, 2, 1, 1, 0, 0, 0, 0};
    if (oPlay->Formation >= 1 && oPlay->Formation <= 10)
        p = modFormations::DefFormationPersonnel(oPlay->Formation);
    g_iDefTeamId = oTeam.Id;
    g_lLDE = p.NumDE >= 1 ? d.GetLDE(1) : 0;
    g_lRDE = p.NumDE >= 2 ? d.GetRDE(1) : 0;
    g_lLDT = p.NumDT >= 1 ? d.GetLDT(1) : 0;
    g_lRDT = p.NumDT >= 2 ? d.GetRDT(1) : 0;
    g_lDL5 = p.NumDL >= 1 ? d.GetDLDepth(1) : 0;
    g_lSLB = p.NumOLB >= 1 ? d.GetSLB(1) : 0;
    g_lWLB = p.NumOLB >= 2 ? d.GetWLB(1) : 0;
    g_alILB[1] = p.NumILB >= 1 ? d.GetMLB(1) : 0;
    g_alILB[2] = p.NumILB >= 2 ? d.GetRILB(1) : 0;
    for (std::int16_t i = 1; i <= 3; ++i)
        g_alLB[static_cast<std::size_t>(i)] = i <= p.NumLB ? d.GetLBDepth(i) : 0;
    g_alCB[1] = p.NumCB >= 1 ? d.GetPCB(1) : 0;
    g_alCB[2] = p.NumCB >= 2 ? d.GetSCB(1) : 0;
    g_lFS = p.NumFS >= 1 ? d.GetFS(1) : 0;
    g_lSS = p.NumSS >= 1 ? d.GetSS(1) : 0;
    g_lS = p.NumS >= 1 ? d.GetFS(2) : 0;
    for (std::int16_t i = 1; i <= 2; ++i)
        g_alDB[static_cast<std::size_t>(i)] = i <= p.NumDB ? d.GetDBDepth(i) : 0;
}

} // namespace modSimEngine
