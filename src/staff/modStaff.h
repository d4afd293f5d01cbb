#pragma once
// The coaching staff of the teams.
#include "common/modLeagueSetup.h"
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
// coach for the team and, with iHeadCoach 1, its head coach with his playbooks;
// each takes the next staff id, names drawn from the pools and a college from
// the team ids, fills his post on the team and joins the coach list. Team 0
// makes coaches without a team. Until staff generation is built their ratings,
// salaries and ages stay as a new record has them.
void CreateTeamStaff(std::int16_t iTeam, const modLeagueSetup::NamePool& firstPool,
                     const modLeagueSetup::NamePool& lastPool, const std::vector<std::int16_t>& aiColleges,
                     std::int16_t iHeadCoach);
// Makes one coach for the job (1 offensive coordinator, 2 defensive, 3 special
// teams, 4 head coach) under the next staff id, with names drawn from the pools
// and a college from the team ids. With iTeam 1 or more he fills the team's post
// for the job (a head coach also gets his playbooks); iTeam 0 leaves him without
// a job. A preferred style other than 0 becomes a coordinator's preferred offence
// (job 1) or defence (job 2). The quality tier is kept as given until staff
// generation draws ratings, salaries and ages by tier.
std::shared_ptr<clsCoach> CreateCoach(std::int16_t iJob, const modLeagueSetup::NamePool& firstPool,
                                      const modLeagueSetup::NamePool& lastPool,
                                      const std::vector<std::int16_t>& aiColleges, std::int16_t iTeam,
                                      std::int16_t& iTier, std::int16_t iStyle);
// The league's recruiting services from the setup table RecruitService.
void LoadRecruitServices();
// The computer's staff salaries (medical, strength, tutors; with iKeepService 0
// also a recruiting service) and scout salaries. Until budgets are built they
// set nothing.
void SetCpuStaffAndService(std::int16_t iTeam, std::int16_t iKeepService);
void SetCpuScoutSalaries(std::int16_t iTeam);

} // namespace modStaff
