#pragma once
// A team's defensive game plans and front: the default defensive plans, the
// computer's choice of the plan a team uses against its next opponent, and its
// choice of a team's defensive front from its defensive starters. Team ids are
// 1 to 200; an id outside that range, or of no team, makes the routines do
// nothing.
#include "playbook/clsDefGameplan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace modDefGameplan {

// The front the default defensive plans are being built for;
// CreateDefaultDefGameplans sets it from the team, the builders store it.
extern std::int16_t g_iDefense;

// Replaces the team's defensive plans 1 to 3 by the three defaults, added at
// the end of its list: 1 abbreviation + "_Normal", 2 "_Pass", 3 "_Run".
void CreateDefaultDefGameplans(std::int16_t iTeam);
// The builders: a new plan with the given id and name for team iTeam, the front
// of g_iDefense and its default table, added to the team's list.
void BuildDefNormalGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam);
void BuildDefPassGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam);
void BuildDefRunGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam);
// The default plan of a focus style (1 Run, 2 Normal, 3 Pass) for a front, in
// no list: its iType, iDefense and the shares of downs 1 to 3.
std::shared_ptr<clsDefGameplan> MakeDefaultDefGameplan(std::int16_t iType, std::int16_t iFront);

// Sizes up the team's defensive chart against the opponent's offensive chart
// and activates a plan of the chosen focus. An opponent that names no team
// leaves the team's own chart to decide.
void ChooseDefGameplanStyle(const std::string& sTeamId, const std::string& sOpponentId);
// Makes the last plan of the style ("Run" iType 1, "Pass" 3, any other word
// "Normal" 2) in the team's list active. Without one the active plan stays when
// it is one of the team's plans, else the style's default plan ("Normal" 1,
// "Pass" 2, "Run" 3) when the team has it, else its first plan; 0 only for a
// team without defensive plans.
void ActivateDefGameplanStyle(const std::string& sTeamId, const std::string& sStyle);
// The focus step, 1 run, 2 normal or 3 pass, from the defence's run and pass
// totals, moved at most one step toward the opponent's offence (both margins 40).
std::int16_t DefStyleStep(double dRun, double dPass, bool bOpponent, double dOppRun, double dOppPass);

// Sets the team's front by its defensive starters (league creation).
void ChooseDefPhilosophy(const std::string& sTeamId);

// The overalls the front choice compares: R the RDT starter, I the right inside
// linebacker, W the weak-side linebacker, D the fifth lineman, S1 the starting
// safety with the lower player id (none when that starter is missing) and S2
// the second-string safety with the higher id; an empty entry counts 0.
struct FrontStarters {
    double dR = 0, dI = 0, dW = 0, dD = 0;
    std::optional<double> dS1;
    double dS2 = 0;
};
// The front's name, "5-2", "3-3-5", "3-4", "4-4", "4-2-5", "4-6" or "4-3".
std::string ChooseFront(const FrontStarters& s);

} // namespace modDefGameplan
