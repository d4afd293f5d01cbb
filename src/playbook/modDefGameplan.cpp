/*
 * Builds a team's three default defensive plans and picks its plan and its front from depth
 * charts. Building runs from CreateDefaultDefGameplans through the three builders to
 * MakeDefaultDefGameplan, with the front handed over in the shared g_iDefense, so that has to be
 * set before a builder runs. Plan choice runs from ChooseDefGameplanStyle through DefStyleStep to
 * ActivateDefGameplanStyle, front choice from ChooseDefPhilosophy to ChooseFront. Style numbers (1
 * run, 2 normal, 3 pass) differ from the default plans' ids (1 normal, 2 pass, 3 run).
 */
#include "playbook/modDefGameplan.h"

#include "core/modGlobals.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"
#include "playbook/modDefaultPlans.h"
#include "playbook/modGameplanTables.h"


namespace modDefGameplan {

std::int16_t g_iDefense = 0;

namespace {

// The front comes from g_iDefense and not from iTeam, so it must already hold this team's front.
void AddDefaultDefPlan(std::int16_t iType, std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    modGameplan::FileDefaultPlan(modGameplan::DefGameplans(iTeam), MakeDefaultDefGameplan(iType, g_iDefense), iId,
                                 sName, iTeam);
}

// The overall of the player at a chart entry; an empty entry or one naming no
// player counts 0.
double OverallAt(std::int32_t lId) {
    if (lId < 1)
        return 0;
    const auto pPlayer = modGlobals::g_oPlayers->Item(std::to_string(lId));
    return pPlayer ? pPlayer->GetOverall() : 0;
}

} // namespace

std::shared_ptr<clsDefGameplan> MakeDefaultDefGameplan(std::int16_t iType, std::int16_t iFront) {
    // The lambda fills the plan for one pair of style and front. The front is merely stored in the
    // plan; the shares depend on style and situation alone.
    return modDefaultPlans::Copy<clsDefGameplan>(iType, iFront, [&](clsDefGameplan& plan) {
        plan.iDefense = iFront;
        plan.iType = iType;
        modSituation::ForEachSituation(3, [&](int iDown, int iDistance, int iFP, int iScore, int iTime) {
            // An iType outside 1 to 3 keeps these zeros, and the situations are then written with
            // shares 0, 0, 0.
            modGameplanTables::DefShares c{0, 0, 0};
            switch (iType) {
            case 1: c = modGameplanTables::DefaultDefRunShares(iDown, iDistance, iFP, iScore, iTime); break;
            case 2: c = modGameplanTables::DefaultDefNormalShares(iDown, iDistance, iFP, iScore, iTime); break;
            case 3: c = modGameplanTables::DefaultDefPassShares(iDown, iDistance, iFP, iScore, iTime); break;
            default: break;
            }
            plan.SetDefGameplan(iDown, iDistance, iFP, iScore, iTime, c.iRun, c.iNormal, c.iPass);
        });
    });
}

void BuildDefNormalGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    AddDefaultDefPlan(2, iId, sName, iTeam);
}
void BuildDefPassGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    AddDefaultDefPlan(3, iId, sName, iTeam);
}
void BuildDefRunGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    AddDefaultDefPlan(1, iId, sName, iTeam);
}

void CreateDefaultDefGameplans(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->Item(std::to_string(iTeam));
    clsDefGameplanList* pList = modGameplan::DefGameplans(iTeam);
    if (!pTeam || !pList)
        return;
    const std::string sAbbr = pTeam->GetTeamAbbr();
    // Must come before the builders below, which read the front from here.
    g_iDefense = pTeam->iDefense;
    // A second call rebuilds the defaults, as the offence's does, instead of
    // failing on the ids already there.
    for (const char* sKey : {"1", "2", "3"})
        if (pList->Item(sKey))
            pList->Delete(sKey);
    // ActivateDefGameplanStyle falls back on these ids, so id and style have to stay paired as
    // here: the pass plan has id 2 but iType 3.
    BuildDefNormalGameplan(1, sAbbr + "_Normal", iTeam);
    BuildDefPassGameplan(2, sAbbr + "_Pass", iTeam);
    BuildDefRunGameplan(3, sAbbr + "_Run", iTeam);
}

void ActivateDefGameplanStyle(const std::string& sTeamId, const std::string& sStyle) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    clsDefGameplanList* pList = pTeam ? modGameplan::DefGameplans(pTeam->Id) : nullptr;
    if (!pList)
        return;
    // Two numberings side by side: "Run" looks for iType 1 but falls back on plan id 3.
    std::int16_t iType = 2;
    std::int16_t iDefault = 1;
    if (sStyle == "Run") {
        iType = 1;
        iDefault = 3;
    } else if (sStyle == "Pass") {
        iType = 3;
        iDefault = 2;
    }
    modGameplan::ActivatePlanOfType(*pList, pTeam->iDefGameplan, [iType](std::int16_t t) { return t == iType; },
                                    iDefault);
}

void ChooseDefGameplanStyle(const std::string& sTeamId, const std::string& sOpponentId) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    const auto pDefence = pTeam->DefDepth();
    // Without an opponent (no game left and no rival) the team's own chart decides.
    const auto pOpponent = modGlobals::g_oTeams->Item(sOpponentId);
    // The zeros passed without an opponent are not ratings; the flag before them tells the two
    // cases apart.
    const std::int16_t iStep =
        DefStyleStep(pDefence->GetRunTotal(), pDefence->GetPassTotal(), pOpponent != nullptr,
                     pOpponent ? pOpponent->OffDepth()->GetRunTotal(0) : 0,
                     pOpponent ? pOpponent->OffDepth()->GetPassTotal(0) : 0);
    ActivateDefGameplanStyle(sTeamId, iStep == 1 ? "Run" : iStep == 3 ? "Pass" : "Normal");
}

std::int16_t DefStyleStep(double dRun, double dPass, bool bOpponent, double dOppRun, double dOppPass) {
    // A running offence moves the defence a step toward stopping the run, a
    // passing one toward stopping the pass.
    return modGameplan::StyleStep(dRun, dPass, 40, bOpponent, dOppRun, dOppPass, 40, -1);
}

std::string ChooseFront(const FrontStarters& s) {
    const double dS1 = s.dS1.value_or(0);
    if (s.dD > s.dW + 5 && s.dD > s.dS2)
        return "5-2";
    if (s.dS2 > s.dR - 3 && s.dS2 > s.dI && s.dW > s.dR)
        return "3-3-5";
    if (s.dI > s.dR + 5)
        return "3-4";
    if (s.dI > dS1 - 1)
        return "4-4";
    if (s.dS2 > s.dW)
        return "4-2-5";
    if (s.dW > s.dR + 5)
        return "4-6";
    return "4-3";
}

void ChooseDefPhilosophy(const std::string& sTeamId) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    const auto pChart = pTeam->DefDepth();
    FrontStarters s;
    s.dR = OverallAt(pChart->GetRDT(1));
    s.dI = OverallAt(pChart->GetRILB(1));
    s.dW = OverallAt(pChart->GetWLB(1));
    s.dD = OverallAt(pChart->GetDLDepth(1));
    // The safeties are told apart by player id, not by rating.
    const std::int32_t lS1 = pChart->GetFS(1) > pChart->GetSS(1) ? pChart->GetSS(1) : pChart->GetFS(1);
    // An empty entry of 0 is lower than any player id, so one empty starting safety entry is
    // enough to leave dS1 unset.
    if (lS1 >= 1 && modGlobals::g_oPlayers->Item(std::to_string(lS1)))
        s.dS1 = OverallAt(lS1);
    // Taking the higher id lets a filled entry win over an empty one: 0 and 57 give player 57.
    s.dS2 = OverallAt(pChart->GetFS(2) > pChart->GetSS(2) ? pChart->GetFS(2) : pChart->GetSS(2));
    modFormations::SetDefPhilosophyByName(sTeamId, ChooseFront(s));
}

} // namespace modDefGameplan
