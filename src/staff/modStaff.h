#pragma once
// The coaching staff of the teams.
#include "league/modLeagueSetup.h"
#include "core/clsCoach.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace modStaff {

// Makes sure a coach who has just become iTeam's head coach has an offensive and
// a defensive full playbook, both marked as used by iTeam. A coach who has books
// keeps them, percentages and all; a coach without (or whose ids name no book)
// gets new ones under the league's next playbook ids, holding every catalogue
// play of each type or focus at 0 % in catalogue order.
void CreateCoachPlaybooks(clsCoach& oCoach, std::int16_t iTeam);

// Makes an offensive coordinator, a defensive coordinator and a special-teams
// coach for the team and, with iHeadCoach other than 0, its head coach, each of
// a freshly drawn tier; the window breathes after each. Team 0 makes coaches
// without a team, the pool the offseason hires from.
void CreateTeamStaff(std::int16_t iTeam, const modLeagueSetup::NamePool& firstPool,
                     const modLeagueSetup::NamePool& lastPool, const std::vector<std::int16_t>& aiColleges,
                     std::int16_t iHeadCoach);
// Makes one coach for the job (1 offensive coordinator, 2 defensive, 3 special
// teams, 4 head coach) under the next staff id, rated by a quality tier: iTier 1
// to 5 fixes it, 0 or less draws it from a roll by the team's prestige (a coach
// without a team counts as prestige 60) and writes it back. Age, experience,
// names (drawn from the pools), college, scouting grades, development ratings,
// game plan, motivation, scheme preference and salary follow the job and tier; a
// head coach is rated as an offensive or defensive coordinator of his tier, paid
// a head coach's salary and given his playbooks. A preferred style above 0
// replaces the drawn preference of an offensive or defensive coach. With iTeam 1
// or more he fills the team's post for the job; then he joins the coach list.
// An empty pool or a team id that names no team is refused with an error before
// anything changes.
std::shared_ptr<clsCoach> CreateCoach(std::int16_t iJob, const modLeagueSetup::NamePool& firstPool,
                                      const modLeagueSetup::NamePool& lastPool,
                                      const std::vector<std::int16_t>& aiColleges, std::int16_t iTeam,
                                      std::int16_t& iTier, std::int16_t iStyle);

// Replaces the league's recruiting services with the setup table RecruitService,
// each cost moved up or down by a roll, and ranks them by cost into places 1 to
// 20. A table of more than 20 services is refused with an error and the list
// kept.
void LoadRecruitServices();

// The support staffs' salaries (medical, strength, tutors) by the team's
// prestige and, with iKeepService 0, the recruiting service of the home region
// the money left affords, with its region's bonus.
void SetCpuStaffAndService(std::int16_t iTeam, std::int16_t iKeepService);
// Every scout's salary: base salaries, then raises in a fixed order of
// priorities following the team's needs while the staff budget's remainder
// pays for them.
void SetCpuScoutSalaries(std::int16_t iTeam);
// Throws, saying what is missing, where SetCpuScoutSalaries would: no team of
// that id, its recruiting service not in the league, or a coordinator's post
// naming no coach. An action that sets other salaries first asks this before.
void CheckScoutSalaries(std::int16_t iTeam);
// Both of the above for every team whose budget the computer runs (every team
// while a whole season is simulated); the week advance runs it leaving Training
// Camp week 1.
void SetCpuBudgets();

} // namespace modStaff
