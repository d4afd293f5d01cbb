/*
 * Turns a stage name, a week and a postseason format into what the stage task screen shows, and
 * decides whether the Advance button may move the league on. Build and Tasks work from their
 * arguments alone, while Load, ClickTask and Advance take the current stage and week from the
 * global config. The ticks live in the global g_aiTaskChecked, matched to tasks only by their
 * place in the list, counted from 1. Load adds ticks, ClickTask and ToggleTask change them, and
 * Advance clears them once its checks have passed.
 */
#include "season/clsStageModel.h"

#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsTeam.h"
#include "core/TaskMarks.h"
#include "core/modGlobals.h"
#include "platform/Host.h"
#include "recruiting/clsRecruitDecision.h"
#include "season/modWeek.h"

namespace {

using eSwitch = clsStageModel::eSwitch;
using Task = clsStageModel::Task;

constexpr const char* kStatusFolder = "/graphics/screens/status/";

std::string StatusPicture(const char* sFile) { return std::string(kStatusFolder) + sFile; }

// One row of a task table: the weeks it shows in, its row, text, key and switch.
struct TaskRow {
    // Both ends are inclusive: 3 and 5 show the row in weeks 3, 4 and 5.
    std::int16_t iFrom, iTo;
    // Place on the checklist, from 1. The rows shown in one week need unique numbers without gaps,
    // because FromTable drops the number and the marks go by list position: with rows 1 and 3
    // alone, row 3 would become the second task.
    int iRow;
    const char* sText;
    const char* sKey;
    // None leaves the tick to the user; with another value Load ticks the row when that option is
    // 0.
    eSwitch eTickedBy;
};

// Row 1 changes its text more often than the rows below it, so week ranges overlap: weeks 3 to 5
// share one row 2, while row 1 has one entry for week 3 and another for weeks 4 and 5.
constexpr TaskRow kCampTasks[] = {
    {1, 1, 1, "Check email for a welcome message and initial instructions.", "Email", eSwitch::None},
    {1, 1, 2, "Evaluate team roster to set priorities for the budget.", "Roster", eSwitch::None},
    {1, 1, 3, "View the team expectations for the season from your AD.", "Expectation", eSwitch::None},
    {1, 1, 4, "Choose a recruiting service.", "Scouting", eSwitch::Budget},
    {1, 1, 5, "Set the team budget.", "Budget", eSwitch::Budget},
    {2, 2, 1, "Check email for instructions on setting philosophies.", "Email", eSwitch::None},
    {2, 2, 2, "Set the team depth chart to discover team strengths.", "DepthChart", eSwitch::None},
    {2, 2, 3, "Set offensive philosophy and formation use.", "OffForm", eSwitch::Gameplan},
    {2, 2, 4, "Set defensive philosophy and formation use.", "DefForm", eSwitch::Gameplan},
    {3, 3, 1, "Check email for instructions on setting schedule.", "Email", eSwitch::None},
    {4, 5, 1, "Check email for replies to schedule proposals.", "Email", eSwitch::None},
    {3, 5, 2, "Request nonconference opponents for upcoming season.", "SchedOpp", eSwitch::Scheduling},
    {6, 6, 1, "Check email for instructions on setting redshirts.", "Email", eSwitch::None},
    {6, 6, 2, "Load team roster and choose players to redshirt.", "Roster", eSwitch::None},
    {6, 6, 3, "Update team depth chart to replace players redshirting.", "DepthChart", eSwitch::Roster},
};

// Week 9 takes row 1 from the 9 to 17 entry and rows 2 to 6 from the 8 to 17 entries. When a range
// is changed, check that each week still gets exactly one entry for each of its row numbers.
constexpr TaskRow kOffseasonTasks[] = {
    {1, 1, 1, "Check email for information on job offers from other schools.", "Email", eSwitch::None},
    {2, 2, 1, "Check email for information on coaches retiring/leaving.", "Email", eSwitch::None},
    {3, 4, 1, "Check email to see if any offers were accepted.", "Email", eSwitch::None},
    {2, 4, 2, "Evaluate your team staff to decide which positions to replace.", "Staff", eSwitch::None},
    {2, 4, 3, "Visit the coach bidding screen to bid for replacements.", "CoachHire", eSwitch::Staff},
    {5, 5, 1, "Check email for information on players transfering.", "Email", eSwitch::None},
    {6, 7, 1, "Check email to see if any scholarship offers were accepted.", "Email", eSwitch::None},
    {5, 7, 2, "Evaluate your team roster to see which areas to target.", "Roster", eSwitch::None},
    {5, 7, 3, "View the transfer bidding screen to make offers to current players.", "PlayerTransfer",
     eSwitch::Transfer},
    {8, 8, 1, "Check email for information on recruiting.", "Email", eSwitch::None},
    {9, 17, 1, "Check email to see if any offers were accepted.", "Email", eSwitch::None},
    {8, 17, 2, "Evaluate your team roster to see which areas to target.", "Roster", eSwitch::None},
    {8, 17, 3, "View the recruit ranking report to pick out recruits to focus on.", "RecruitMonitor", eSwitch::None},
    {8, 17, 4, "Visit the player recruiting screen to take actions on recruits.", "PlayerRecruit", eSwitch::Recruit},
    {8, 17, 5, "View the recruit watch list to see selected players.", "WatchList", eSwitch::None},
    {8, 17, 6, "Accept up to five visits from recruits for the week.", "RecruitVisit", eSwitch::Recruit},
    {18, 18, 1, "Check email for information on training.", "Email", eSwitch::None},
    {18, 18, 2, "Evaluate your team roster.", "Roster", eSwitch::None},
    {18, 18, 3, "View the player training screen to set offseason activities.", "Training", eSwitch::Train},
};

// The outer loop runs over row numbers, so the result is in screen order whatever the order of the
// table. Camp week 4 finds the 4 to 5 entry for row 1, then the 3 to 5 entry for row 2, and
// returns two tasks. A week outside the ranges, such as 0, gives an empty list.
template <std::size_t N>
std::vector<Task> FromTable(const TaskRow (&table)[N], std::int16_t iWeek) {
    std::vector<Task> tasks;
    for (int iRow = 1; iRow <= clsStageModel::kTaskRows; ++iRow)
        for (const TaskRow& r : table)
            if (r.iRow == iRow && iWeek >= r.iFrom && iWeek <= r.iTo)
                tasks.push_back({r.sText, r.sKey, r.eTickedBy});
    return tasks;
}

// Week 2 counts here but is not one of the suspension weeks in SeasonTasks, so in week 2 the study
// task stands beside the plain injury email.
bool IsAcademicWeek(std::int16_t iWeek) {
    return iWeek == 2 || iWeek == 3 || iWeek == 6 || iWeek == 9 || iWeek == 12;
}

// Yields ten tasks in a fixed order whatever the week, which fits the twelve rows of kTaskRows.
// The week changes the text of some rows, and the key of the second, but not their positions.
std::vector<Task> SeasonTasks(std::int16_t iWeek, std::int16_t iPostseason) {
    std::vector<Task> tasks;
    const bool bSuspensions = iWeek == 3 || iWeek == 6 || iWeek == 9 || iWeek == 12;
    tasks.push_back({bSuspensions ? "Check email for information on player injuries/suspensions."
                                  : "Check email for information on player injuries.",
                     "Email", eSwitch::None});
    // The second row is either the study task or an awards task. The award limits are tested from
    // high to low: week 14 fails 16 and meets 13, so it shows the finalists. Testing 13 first
    // would take weeks 16 and later as well.
    if (IsAcademicWeek(iWeek))
        tasks.push_back({"Add extra hours of study for players on probation/suspended.", "AcademicProbation",
                         eSwitch::None});
    else if (iWeek >= 16)
        tasks.push_back({"Check out award winners.", "Awards", eSwitch::None});
    else if (iWeek >= 13)
        tasks.push_back({"Check out award finalists.", "Awards", eSwitch::None});
    else
        tasks.push_back({"Check out award watch list.", "Awards", eSwitch::None});
    tasks.push_back({"Update team depth chart to replace injured players.", "DepthChart", eSwitch::Roster});
    tasks.push_back({"Select an offensive gameplan tailored for your opponent.", "OffGameplan", eSwitch::Gameplan});
    tasks.push_back({"Select a defensive gameplan tailored for your opponent.", "DefGameplan", eSwitch::Gameplan});
    tasks.push_back(
        {"Set offensive strategies (or playbook) based on weekly matchups.", "OffStrategy", eSwitch::Gameplan});
    tasks.push_back(
        {"Set defensive strategies (or playbook) based on weekly matchups.", "DefStrategy", eSwitch::Gameplan});
    tasks.push_back({"Monitor recruit stats and interest level.", "RecruitMonitor", eSwitch::None});
    // The wording changes at week 5, the same week in which SeasonDescription announces the DMCS
    // rankings.
    tasks.push_back({iWeek <= 4 ? "Check out the polls and computer rankings." : "Check out the polls and DMCS ranking.",
                     "Polls", eSwitch::None});
    // The postseason format matters only from week 17 on, since week 16 is the conference
    // championships in each format. A format other than 1 or 2 gets the plain bowl text.
    std::string sSim;
    if (iWeek <= 15)
        sSim = "Sim weekly games.";
    else if (iWeek == 16)
        sSim = "Sim conference championships.";
    else if (iPostseason == 1)
        sSim = "Sim playoffs and minor bowl games.";
    else if (iPostseason == 2)
        sSim = "Sim 4-team playoff and other bowl games.";
    else
        sSim = "Sim bowl games.";
    tasks.push_back({sSim, "WeekSched", eSwitch::None});
    return tasks;
}

// The weeks tested here do not overlap, so the order of the tests is free. A week in none of them,
// such as 7, gets the general text.
std::string SeasonDescription(std::int16_t iWeek) {
    if (iWeek == 3 || iWeek == 6 || iWeek == 9 || iWeek == 12)
        return "Academic suspension list released";
    if (iWeek == 4 || iWeek == 8 || iWeek == 15)
        return "Recruit stats and interest level updated";
    if (iWeek == 5)
        return "DMCS rankings announced";
    if (iWeek == 13)
        return "National Award finalists announced";
    return "Regular season games";
}

// Reads the format values the same way as the sim task in SeasonTasks, so the description and that
// task agree. A further format needs a branch in both places.
std::string PostseasonDescription(std::int16_t iPostseason) {
    if (iPostseason == 1)
        return "Playoffs and minor bowl games";
    if (iPostseason == 2)
        return "4-team Playoffs and other bowl games";
    return "Bowl games";
}

} // namespace

// Load, through Build, and ClickTask both get their list here from the same config values, which
// keeps a row's mark and its key on the same task. Stage names must match exactly, including case.
std::vector<clsStageModel::Task> clsStageModel::Tasks(const std::string& sStage, std::int16_t iWeek,
                                                      std::int16_t iPostseason) {
    if (sStage == "Training Camp")
        return FromTable(kCampTasks, iWeek);
    if (sStage == "Season")
        return SeasonTasks(iWeek, iPostseason);
    if (sStage == "Offseason")
        return FromTable(kOffseasonTasks, iWeek);
    return {};
}

// bStage is true when the press ends the stage and not just a week: camp from week 6, offseason
// from week 18, Season from week 22. Season week 10 reaches the last branch and has no picture.
std::string clsStageModel::AdvancePicture(const std::string& sStage, std::int16_t iWeek, bool bLit) {
    bool bStage = false;
    if (sStage == "Training Camp")
        bStage = iWeek >= 6;
    else if (sStage == "Offseason")
        bStage = iWeek >= 18;
    else if (iWeek >= 22)
        bStage = true;
    else
        return "";
    return StatusPicture(bStage ? (bLit ? "advancestagelit.jpg" : "advancestage.jpg")
                                : (bLit ? "advanceweeklit.jpg" : "advanceweek.jpg"));
}

// The unlit picture is chosen here separately from AdvancePicture, so a change to the last week of
// a stage must be made in both. The week picture set first stands unless a stage replaces it.
clsStageModel::View clsStageModel::Build(const std::string& sStage, std::int16_t iWeek, std::int16_t iPostseason) {
    View v;
    v.sAdvancePicture = StatusPicture("advanceweek.jpg");
    const std::string sWeek = std::to_string(iWeek);
    if (sStage == "Training Camp") {
        v.sStageMain = "Training Camp (week " + sWeek + " of 6)";
        v.sIndicator = "indicatorcamp.jpg";
        static constexpr const char* kDescriptions[] = {
            "", "Set budget and recruiting service", "Set offensive and defensive philosophies",
            "Nonconference schedule bidding", "Nonconference schedule bidding", "Nonconference schedule bidding",
            "Assign redshirts and set depth charts"};
        // The test also protects the array, whose entries run from 0 to 6 with entry 0 as a filler
        // so that the week can be the index. Outside 1 to 6 the description stays unset and no
        // step is current.
        if (iWeek >= 1 && iWeek <= 6) {
            v.sDescription = kDescriptions[iWeek];
            // Weeks 3 to 5 share one step. Week 2 gives Camp1 + 2 - 1, which is Camp2; week 4
            // gives Camp3, and the loop below then marks Camp1 and Camp2 as passed.
            v.iCurrentStep = iWeek <= 2 ? Camp1 + iWeek - 1 : (iWeek <= 5 ? Camp3 : Camp4);
            for (int s = Camp1; s < v.iCurrentStep; ++s)
                v.abPassed[static_cast<std::size_t>(s)] = true;
        }
        if (iWeek == 6)
            v.sAdvancePicture = StatusPicture("advancestage.jpg");
    } else if (sStage == "Season") {
        // Advance does nothing in Season weeks other than 22, so the default picture is dropped
        // here and a picture returns only from week 22.
        v.sAdvancePicture.clear();
        if (iWeek <= 15) {
            v.sStageMain = "Regular season (week " + sWeek + " of 15)";
            v.sDescription = SeasonDescription(iWeek);
            v.sIndicator = "indicatorseason.jpg";
            v.iCurrentStep = RegularSeason;
        } else {
            // Week 22 lies past the 21 weeks counted, so the heading stays at 21 while the picture
            // offers the next stage.
            v.sStageMain = "Postseason (week " + std::string(iWeek >= 22 ? "21" : sWeek) + " of 21)";
            v.sIndicator = "indicatorpostseason.jpg";
            if (iWeek == 16) {
                v.sDescription = "Conference championships";
                v.iCurrentStep = Postseason1;
            } else {
                v.sDescription = PostseasonDescription(iPostseason);
                v.iCurrentStep = Postseason2;
                v.abPassed[Postseason1] = true;
            }
            if (iWeek >= 22)
                v.sAdvancePicture = StatusPicture("advancestage.jpg");
        }
    } else if (sStage == "Offseason") {
        v.sStageMain = "Offseason (week " + sWeek + " of 18)";
        if (iWeek == 1) {
            v.sDescription = "Head coach job offers";
            v.sIndicator = "indicatorjoboffers.jpg";
            v.iCurrentStep = JobOffers;
        } else if (iWeek >= 2 && iWeek <= 4) {
            v.sDescription = "Hire/fire staff";
            v.sIndicator = "indicatorhirefire.jpg";
            v.iCurrentStep = HireFire;
        } else if (iWeek >= 5 && iWeek <= 7) {
            v.sDescription = "College transfer bidding process";
            v.sIndicator = "indicatortransfers.jpg";
            v.iCurrentStep = Transfers;
        } else if (iWeek >= 8 && iWeek <= 17) {
            v.sDescription = "Recruiting";
            v.sIndicator = "indicatorrecruiting.jpg";
            v.iCurrentStep = Recruiting1;
        } else if (iWeek == 18) {
            // The player training is the recruiting stage's second step: the
            // stage's badge stays while its first step is shown as passed.
            v.sDescription = "Set player training";
            v.sIndicator = "indicatorrecruiting.jpg";
            v.iCurrentStep = Recruiting2;
            v.abPassed[Recruiting1] = true;
            v.sAdvancePicture = StatusPicture("advancestage.jpg");
        } else if (iWeek > 18) {
            // After week 18 only the heading and the badge are set: the description stays unset
            // and no step is current.
            v.sIndicator = "indicatorrecruiting.jpg";
        }
    } else {
        // A stage with another name leaves with an empty heading, no tasks and the week picture
        // from the top.
        return v;
    }
    v.tasks = Tasks(sStage, iWeek, iPostseason);
    return v;
}

// The parameter hides the type of the same name, but the case labels still find the type, because
// the lookup of a name before :: skips variables.
std::int16_t clsStageModel::SwitchValue(eSwitch eSwitch, std::int16_t iTeam) {
    const clsOptions& o = *modGlobals::g_oOptions;
    switch (eSwitch) {
    case eSwitch::Budget: return o.GetHumanBudgetAI(iTeam);
    case eSwitch::Scheduling: return o.GetHumanSchedulingAI(iTeam);
    case eSwitch::Roster: return o.GetHumanRosterAI(iTeam);
    case eSwitch::Gameplan: return o.GetHumanGameplanAI(iTeam);
    case eSwitch::Staff: return o.GetHumanStaffAI(iTeam);
    case eSwitch::Transfer: return o.GetHumanTransferAI(iTeam);
    case eSwitch::Recruit: return o.GetHumanRecruitAI(iTeam);
    case eSwitch::Train: return o.GetHumanTrainAI(iTeam);
    case eSwitch::None: break;
    }
    // None has no option behind it. The value must not be 0, since 0 reads as done by the
    // computer.
    return 1;
}

// The marks are written to the global array and are not part of the returned View. Task i goes to
// mark i + 1, so the camp's "Set the team budget.", the fifth task, sets mark 5. A row the user
// has unticked is ticked again by the next call while its option is 0.
clsStageModel::View clsStageModel::Load() {
    const auto& config = *modGlobals::g_oConfig;
    View v = Build(config.GetStage(), config.iWeek, config.iPostseason);
    // The build only ever adds ticks: a task the computer does shows done.
    for (std::size_t i = 0; i < v.tasks.size(); ++i)
        if (v.tasks[i].eTickedBy != eSwitch::None && SwitchValue(v.tasks[i].eTickedBy, config.iTeamSelected) == 0)
            modGlobals::g_aiTaskChecked[i + 1] = 1;
    return v;
}

std::string clsStageModel::ClickTask(int iRow) {
    if (iRow < 1 || iRow > kTaskRows)
        return "";
    const auto& config = *modGlobals::g_oConfig;
    const std::vector<Task> tasks = Tasks(config.GetStage(), config.iWeek, config.iPostseason);
    // Set before the key is looked up, so a row without a task is marked too: row 12 in a ten-task
    // Season week is ticked and returns "".
    modGlobals::g_aiTaskChecked[static_cast<std::size_t>(iRow)] = 1;
    return static_cast<std::size_t>(iRow) <= tasks.size() ? tasks[static_cast<std::size_t>(iRow) - 1].sKey : "";
}

void clsStageModel::ToggleTask(int iRow) {
    if (iRow < 1 || iRow > kTaskRows)
        return;
    // A reference, so the new value lands in the global array. A mark other than 0 counts as
    // ticked and goes back to 0.
    auto& iMark = modGlobals::g_aiTaskChecked[static_cast<std::size_t>(iRow)];
    iMark = iMark == 0 ? 1 : 0;
}

std::int16_t clsStageModel::CheckRecruitingUsed(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    // A team that is not found counts as having recruiting left.
    if (!pTeam)
        return 0;
    int iVisits = 0;
    for (const auto& pDecision : *pTeam)
        if (pDecision->iVisit == modGlobals::g_oConfig->iWeek)
            ++iVisits;
    // One open visit is enough to answer 0 without looking at the money. At five visits a week,
    // four booked give 0 even with an empty budget, and five booked give 1 only when the budget is
    // 0 or below.
    if (modWeek::kVisitsPerWeek - iVisits > 0)
        return 0;
    return pTeam->CurRecBudget <= 0 ? 1 : 0;
}

// Each refusal returns before the marks are cleared, so the user's checklist survives a press that
// does not advance.
clsStageModel::eAdvance clsStageModel::Advance(std::int16_t iTeam, const std::function<void()>& fnBeforeAdvance,
                                               const std::function<void()>& fnAdvanceWeek) {
    // Turns away a second press while an advance is still running, as the flag stays 0 until that
    // advance ends.
    if (modGlobals::g_iReady == 0)
        return eAdvance::Busy;
    const auto& config = *modGlobals::g_oConfig;
    if (config.iMultiplayer > 0 && modGlobals::g_iCommishLogin == 0) {
        platform::Host().ShowMessage("Only the league commissioner can advance weeks.");
        return eAdvance::NotCommissioner;
    }
    const std::string sStage = config.GetStage();
    // Week 22 falls through to the advance below, because it ends the Season stage.
    if (sStage == "Season" && config.iWeek != 22) {
        modGlobals::g_iReady = 1;
        return eAdvance::PlayedWeek;
    }
    // The order of the conditions matters, since && stops at the first false one: the question
    // appears only in weeks 8 to 17, when the recruit option is above 0 and something is left to
    // use. An answer other than 1 keeps the week.
    if (sStage == "Offseason" && config.iWeek >= 8 && config.iWeek <= 17 &&
        modGlobals::g_oOptions->GetHumanRecruitAI(iTeam) > 0 && CheckRecruitingUsed(iTeam) == 0 &&
        platform::Host().AskYesNo("You still have funds available or visit requests available. Are you sure you "
                                  "want to proceed to the next week without using them?") != 1) {
        modGlobals::g_iReady = 1;
        return eAdvance::RecruitingLeft;
    }
    // The marks go by position, so ticks left from the old week would show on unrelated tasks of
    // the new one.
    modGlobals::g_aiTaskChecked.fill(0);
    // Lowered before fnBeforeAdvance, so code that tests the flag during the screen's resets
    // already sees it as busy.
    modGlobals::g_iReady = 0;
    if (fnBeforeAdvance)
        fnBeforeAdvance();
    // The busy flag comes back up however the advance ends.
    struct ReadyAgain {
        ~ReadyAgain() { modGlobals::g_iReady = 1; }
    } ready;
    // A function passed by the caller replaces the real week advance entirely, so the checks above
    // can be run without it.
    if (fnAdvanceWeek)
        fnAdvanceWeek();
    else
        modWeek::AdvanceWeek(0);
    return eAdvance::Advanced;
}
