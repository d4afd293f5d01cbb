#pragma once
// A team's game plans: the default offensive plans, new plans as copies, the
// 100 % check before games, and the computer's choice of the plans a team uses
// against its next opponent. The defensive counterparts live in modDefGameplan.
// Team ids are 1 to 200 (the per-team plan lists); an id outside that range, or
// of no team, makes the routines do nothing or answer 0.
#include "playbook/clsDefGameplanList.h"
#include "playbook/clsOffGameplanList.h"

class clsTeam;

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace modGameplan {

// The league reset (see modGlobals::ResetGameData, which owns it): 1 when the
// program is about to end.
void ResetGameData(std::int16_t iExit);

// The team's plan lists, created empty when missing; nullptr for an id outside
// 1 to 200, so no plan is ever filed outside the 200 lists.
clsOffGameplanList* OffGameplans(std::int16_t iTeam);
clsDefGameplanList* DefGameplans(std::int16_t iTeam);

// Files a newly built default plan in the list under its id, name and team;
// nothing without a list.
template <class List, class Plan>
void FileDefaultPlan(List* pList, std::shared_ptr<Plan> pPlan, std::int16_t iId, const std::string& sName,
                     std::int16_t iTeam) {
    if (!pList)
        return;
    pPlan->Id = iId;
    pPlan->SetName(sName);
    pPlan->iTeam = iTeam;
    pList->Add(std::move(pPlan));
}

// The offensive philosophy the default offensive plans are being built for;
// CreateDefaultOffGameplans sets it from the team, the builders read it.
extern std::int16_t g_iOffense;

// --- Default plans ---

// The default offensive plans, then the default defensive ones.
void CreateDefaultGameplans(std::int16_t iTeam);
// Replaces the team's offensive plans 1 to 4 by the four defaults built for its
// philosophy, added at the end of its list: 1 abbreviation + "_Normal", 2 "_IR",
// 3 "_OR", 4 "_Pass". Plans with other ids stay; the active plan is not touched.
void CreateDefaultOffGameplans(std::int16_t iTeam);
// The builders: a new plan with the given id and name for team iTeam, the
// philosophy of g_iOffense and its default table, added to the team's list.
void BuildNormalGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam);
void BuildInsideRunGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam);
void BuildOutsideRunGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam);
void BuildPassGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam);
// The default plan of a style (0 Normal, 1 inside run, 2 outside run, 3 pass)
// for a philosophy, in no list: its iType, iOffense and the shares of downs 1 to 3.
std::shared_ptr<clsOffGamePlan> MakeDefaultOffGameplan(std::int16_t iType, std::int16_t iPhilosophy);

// --- Copies ---

// A copy of the team's plan iSource under the first free id above the number of
// plans, named "New Plan " and that id, added to the list; the new id, or 0 when
// the team has no such plan.
std::int16_t NewOffGameplan(std::int16_t iTeam, std::int16_t iSource);
std::int16_t NewDefGameplan(std::int16_t iTeam, std::int16_t iSource);
// A full copy of the team's plan, in no list; nullptr when there is no such plan.
std::shared_ptr<clsOffGamePlan> CopyOffGameplan(std::int16_t iTeam, std::int16_t iPlan);
std::shared_ptr<clsDefGameplan> CopyDefGameplan(std::int16_t iTeam, std::int16_t iPlan);

// --- The 100 % check ---

// 1 when every situation of downs 1 to 3 of the team's plan adds up to 100;
// else 0 with sMessage naming the first failing situation (down, then distance,
// field, score and time). A plan the team does not have is 0 too, with a
// message naming the team and the id, so a caller never shows an empty message.
std::int16_t ValidateOffGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sMessage);
std::int16_t ValidateDefGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sMessage);
// "The <team> gameplan (<plan>) does not add up to 100% for each situation. The
// current error is at " and the words of the situation.
std::string GetGameplanErrorText(std::int16_t iTeam, const std::string& sPlanName, std::int16_t iDown,
                                 std::int16_t iDistance, std::int16_t iFP, std::int16_t iScore, std::int16_t iTime);

// --- The computer's choice before a game ---

// The offensive and then the defensive choice against the opponent.
void ChooseGameplansForGame(const std::string& sTeamId, const std::string& sOpponentId);
// Sizes up the team's offensive chart against the opponent's defensive chart,
// activates a plan of the chosen style and sets iFourthDown (50) and iMaxFG (by
// the starting kicker). An opponent that names no team (0 after the last game
// without a rival) leaves the team's own chart to decide.
void ChooseOffGameplanStyle(const std::string& sTeamId, const std::string& sOpponentId);
// Makes the last plan of the style ("Normal" iType 0, "IR" 1, "OR" 2, "Pass" 3
// or more) in the team's list active. Without one the active plan stays when it
// is one of the team's plans, else the style's default plan (1, 2, 3, 4) when
// the team has it, else its first plan; 0 only for a team without offensive
// plans. A word the game never passes looks for iType 0 with default plan 4.
void ActivateOffGameplanStyle(const std::string& sTeamId, const std::string& sStyle);
// The opponent of the team's next game from the current week to week 21;
// without one the team's rival; 0 for a team that does not exist.
std::int16_t GetNextOpponent(std::int16_t iTeam);

// The activation both sides share: the last plan of the list whose iType
// matches becomes active; without one the active plan stays when the list has
// it, else the default id when the list has it, else the list's first plan (0
// for an empty list). The active id therefore always names a plan of the list,
// so the check before the games never meets a plan that is not there.
template <class List>
void ActivatePlanOfType(const List& list, std::int16_t& iActive, const std::function<bool(std::int16_t)>& matchesType,
                        std::int16_t iDefaultId) {
    bool bMatched = false;
    for (const auto& pPlan : list)
        if (matchesType(pPlan->iType)) {
            iActive = pPlan->Id;
            bMatched = true;
        }
    if (bMatched || list.Exists(iActive))
        return;
    if (list.Exists(iDefaultId))
        iActive = iDefaultId;
    else if (const auto pFirst = list.Item(1))
        iActive = pFirst->Id;
    else
        iActive = 0;
}

// The style step of either side, 1 run, 2 normal, 3 pass: from the own run and
// pass totals (a lead of more than dMargin), then moved at most one step, and
// never past 1 or 3, by the opponent's totals: iMoveWhenOpponentRuns when its
// run total leads by more than dOppMargin, the other way when its pass total does.
std::int16_t StyleStep(double dRun, double dPass, double dMargin, bool bOpponent, double dOppRun, double dOppPass,
                       double dOppMargin, std::int16_t iMoveWhenOpponentRuns);

// The parts of the offensive choice, for the callers that know the totals.
// The style step, 1 run, 2 normal or 3 pass, from the offence's run and pass
// totals (margin 40), moved at most one step by the opponent's defensive totals
// (margin 50) when bOpponent.
std::int16_t OffStyleStep(double dRun, double dPass, bool bOpponent, double dOppRun, double dOppPass);
// The run style of a team by its starting running back: "IR" when his strength
// (scaled for the position) beats his speed or when there is none, else "OR".
std::string RunStyleFor(const clsTeam& team);
// The field-goal range by the starting place kicker's card: 35 without one.
std::int16_t MaxFGFor(const clsTeam& team);

} // namespace modGameplan
