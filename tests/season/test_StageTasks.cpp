// The stage task screen's content and its Advance button's checks, without widgets.
#include "core/TaskMarks.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruitDecision.h"
#include "season/clsStageModel.h"
#include "support/ReferenceTables.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Model = clsStageModel;

// Reduces a task list to its texts in row order, so one comparison with a vector of strings holds
// the number of rows, their wording and their order together.
std::vector<std::string> Texts(const std::vector<Model::Task>& tasks) {
    std::vector<std::string> v;
    for (const auto& t : tasks)
        v.push_back(t.sText);
    return v;
}

// One row of the header test. The first three fields are what Build is given; the rest is what the
// returned View must hold, with nTasks the length of its task list.
struct HeaderCase {
    const char* sStage;
    std::int16_t iWeek, iPostseason;
    const char* sMain;
    const char* sDescription; // nullptr: left as it was
    const char* sIndicator;
    int iStep;
    std::vector<int> passed;
    const char* sAdvance; // "" none
    std::size_t nTasks;
};

// Build gets stage, week and postseason format as arguments, and this test sets up no league, so
// what it checks depends on those three values alone.
TEST(StageTasksHeader, FollowsTheStageAndWeek) {
    // The weeks sit at the edges where something changes. Camp week 7 is past the end: the main
    // line still counts it as "week 7 of 6", but there is no description, step or task. Season
    // week 22 is shown as "week 21 of 21" and is the one season week here with an advance picture.
    const HeaderCase cases[] = {
        {"Training Camp", 1, 0, "Training Camp (week 1 of 6)", "Set budget and recruiting service", "indicatorcamp.jpg",
         Model::Camp1, {}, "advanceweek.jpg", 5},
        {"Training Camp", 4, 0, "Training Camp (week 4 of 6)", "Nonconference schedule bidding", "indicatorcamp.jpg",
         Model::Camp3, {Model::Camp1, Model::Camp2}, "advanceweek.jpg", 2},
        {"Training Camp", 6, 0, "Training Camp (week 6 of 6)", "Assign redshirts and set depth charts",
         "indicatorcamp.jpg", Model::Camp4, {Model::Camp1, Model::Camp2, Model::Camp3}, "advancestage.jpg", 3},
        {"Training Camp", 7, 0, "Training Camp (week 7 of 6)", nullptr, "indicatorcamp.jpg", Model::None, {},
         "advanceweek.jpg", 0},
        {"Season", 2, 0, "Regular season (week 2 of 15)", "Regular season games", "indicatorseason.jpg",
         Model::RegularSeason, {}, "", 10},
        {"Season", 5, 0, "Regular season (week 5 of 15)", "DMCS rankings announced", "indicatorseason.jpg",
         Model::RegularSeason, {}, "", 10},
        {"Season", 8, 0, "Regular season (week 8 of 15)", "Recruit stats and interest level updated",
         "indicatorseason.jpg", Model::RegularSeason, {}, "", 10},
        {"Season", 12, 0, "Regular season (week 12 of 15)", "Academic suspension list released",
         "indicatorseason.jpg", Model::RegularSeason, {}, "", 10},
        {"Season", 13, 0, "Regular season (week 13 of 15)", "National Award finalists announced",
         "indicatorseason.jpg", Model::RegularSeason, {}, "", 10},
        {"Season", 16, 0, "Postseason (week 16 of 21)", "Conference championships", "indicatorpostseason.jpg",
         Model::Postseason1, {}, "", 10},
        {"Season", 18, 1, "Postseason (week 18 of 21)", "Playoffs and minor bowl games", "indicatorpostseason.jpg",
         Model::Postseason2, {Model::Postseason1}, "", 10},
        {"Season", 21, 2, "Postseason (week 21 of 21)", "4-team Playoffs and other bowl games",
         "indicatorpostseason.jpg", Model::Postseason2, {Model::Postseason1}, "", 10},
        {"Season", 22, 0, "Postseason (week 21 of 21)", "Bowl games", "indicatorpostseason.jpg", Model::Postseason2,
         {Model::Postseason1}, "advancestage.jpg", 10},
        {"Offseason", 1, 0, "Offseason (week 1 of 18)", "Head coach job offers", "indicatorjoboffers.jpg",
         Model::JobOffers, {}, "advanceweek.jpg", 1},
        {"Offseason", 3, 0, "Offseason (week 3 of 18)", "Hire/fire staff", "indicatorhirefire.jpg", Model::HireFire,
         {}, "advanceweek.jpg", 3},
        {"Offseason", 6, 0, "Offseason (week 6 of 18)", "College transfer bidding process", "indicatortransfers.jpg",
         Model::Transfers, {}, "advanceweek.jpg", 3},
        {"Offseason", 12, 0, "Offseason (week 12 of 18)", "Recruiting", "indicatorrecruiting.jpg", Model::Recruiting1,
         {}, "advanceweek.jpg", 6},
        {"Offseason", 18, 0, "Offseason (week 18 of 18)", "Set player training", "indicatorrecruiting.jpg",
         Model::Recruiting2, {Model::Recruiting1}, "advancestage.jpg", 3},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(std::string(c.sStage) + " week " + std::to_string(c.iWeek));
        const Model::View v = Model::Build(c.sStage, c.iWeek, c.iPostseason);
        EXPECT_EQ(v.sStageMain, c.sMain);
        // The description is optional, and a missing one differs from an empty text. The fallback
        // "(unset)" lets a missing value fail as a plain string mismatch instead of throwing.
        if (c.sDescription)
            EXPECT_EQ(v.sDescription.value_or("(unset)"), c.sDescription);
        else
            EXPECT_FALSE(v.sDescription.has_value());
        EXPECT_EQ(v.sIndicator, c.sIndicator);
        EXPECT_EQ(v.iCurrentStep, c.iStep);
        // Steps are numbered from 1, so index 0 is not looked at. Each step is compared, not just
        // the listed ones, so a step wrongly marked as passed fails as surely as one left out.
        for (int s = 1; s <= Model::kStepCount; ++s)
            EXPECT_EQ(v.abPassed[static_cast<std::size_t>(s)],
                      std::find(c.passed.begin(), c.passed.end(), s) != c.passed.end())
                << "step " << s;
        // An empty name must give an entirely empty picture, without the folder in front; that is
        // how the season's played weeks show no button.
        EXPECT_EQ(v.sAdvancePicture, *c.sAdvance ? "/graphics/screens/status/" + std::string(c.sAdvance) : "");
        EXPECT_EQ(v.tasks.size(), c.nTasks);
    }
    // The button's own picture, unlit and lit, counts a late camp week as the stage's end.
    EXPECT_EQ(Model::AdvancePicture("Training Camp", 7, false), "/graphics/screens/status/advancestage.jpg");
    // The last argument picks the lit picture. Week 17 still has a week to go, so it gets the week
    // picture; the table above expects the stage picture in week 18.
    EXPECT_EQ(Model::AdvancePicture("Offseason", 17, true), "/graphics/screens/status/advanceweeklit.jpg");
    EXPECT_EQ(Model::AdvancePicture("Season", 21, false), "");
    EXPECT_EQ(Model::AdvancePicture("Season", 22, true), "/graphics/screens/status/advancestagelit.jpg");
    // A stage name the model has no rows for is not an error: no tasks and no current step, yet
    // the plain week picture is still given.
    const Model::View unknown = Model::Build("Preseason", 1, 0);
    EXPECT_TRUE(unknown.tasks.empty());
    EXPECT_EQ(unknown.iCurrentStep, Model::None);
    EXPECT_EQ(unknown.sAdvancePicture, "/graphics/screens/status/advanceweek.jpg");
}

// Tasks returns a vector, so the indexes here are one below the row numbers that the marks and
// ClickTask use: [8] is row 9.
TEST(StageTasksRows, SeasonRowsFollowTheWeekAndFormat) {
    const auto week2 = Model::Tasks("Season", 2, 0);
    EXPECT_EQ(week2[0].sText, "Check email for information on player injuries.");
    EXPECT_EQ(week2[1].sText, "Add extra hours of study for players on probation/suspended.");
    EXPECT_EQ(week2[1].sKey, "AcademicProbation");
    const auto week12 = Model::Tasks("Season", 12, 0);
    EXPECT_EQ(week12[0].sText, "Check email for information on player injuries/suspensions.");
    EXPECT_EQ(week12[1].sKey, "AcademicProbation");
    EXPECT_EQ(Model::Tasks("Season", 4, 0)[8].sText, "Check out the polls and computer rankings.");
    EXPECT_EQ(Model::Tasks("Season", 5, 0)[8].sText, "Check out the polls and DMCS ranking.");
    // The second row changes with the season: extra study in weeks 2 and 12, the watch list in
    // week 7, the finalists in week 14, the winners in week 16.
    EXPECT_EQ(Model::Tasks("Season", 7, 0)[1].sText, "Check out award watch list.");
    EXPECT_EQ(Model::Tasks("Season", 14, 0)[1].sText, "Check out award finalists.");
    EXPECT_EQ(Model::Tasks("Season", 16, 0)[1].sText, "Check out award winners.");
    EXPECT_EQ(Model::Tasks("Season", 16, 0)[1].sKey, "Awards");
    EXPECT_EQ(Model::Tasks("Season", 15, 0)[9].sText, "Sim weekly games.");
    // The third argument is the postseason format. In week 17 it alone decides the last row: 1
    // gives the playoffs with minor bowls, 2 the 4-team playoff, 0 plain bowl games.
    EXPECT_EQ(Model::Tasks("Season", 16, 1)[9].sText, "Sim conference championships.");
    EXPECT_EQ(Model::Tasks("Season", 17, 1)[9].sText, "Sim playoffs and minor bowl games.");
    EXPECT_EQ(Model::Tasks("Season", 17, 2)[9].sText, "Sim 4-team playoff and other bowl games.");
    EXPECT_EQ(Model::Tasks("Season", 17, 0)[9].sText, "Sim bowl games.");
    EXPECT_EQ(Model::Tasks("Season", 17, 0)[9].sKey, "WeekSched");
}

TEST(StageTasksRows, CampAndOffseasonRowsInOrder) {
    EXPECT_EQ(Texts(Model::Tasks("Training Camp", 4, 0)),
              (std::vector<std::string>{"Check email for replies to schedule proposals.",
                                        "Request nonconference opponents for upcoming season."}));
    EXPECT_EQ(Model::Tasks("Offseason", 5, 0)[0].sText, "Check email for information on players transfering.");
    EXPECT_EQ(Model::Tasks("Offseason", 9, 0)[0].sText, "Check email to see if any offers were accepted.");
    const auto week8 = Model::Tasks("Offseason", 8, 0);
    EXPECT_EQ(week8[0].sText, "Check email for information on recruiting.");
    EXPECT_EQ(week8[5].sKey, "RecruitVisit");
    // One week past the end of a stage gives an empty list, so a caller must not index into the
    // result before checking its size.
    EXPECT_TRUE(Model::Tasks("Offseason", 19, 0).empty());
    EXPECT_TRUE(Model::Tasks("Training Camp", 7, 0).empty());
}

// The user's team 1 and the league's week; marks start clear.
class StageTasksLeague : public testing::Test {
protected:
    // The model reads the league through modGlobals, so each test begins from reset data. The
    // team's Id must equal iTeamSelected, and BookVisits looks the same team up by Id 1.
    void SetUp() override {
        modGlobals::ResetGameData(0);
        auto p = std::make_shared<clsTeam>();
        p->Id = 1;
        modGlobals::g_oTeams->Add(p);
        auto& c = *modGlobals::g_oConfig;
        c.iTeamSelected = 1;
        c.SetStage("Training Camp");
        c.iWeek = 1;
        modGlobals::g_aiTaskChecked.fill(0);
        // Advance answers Busy while this is 0, so the tests that press the button need it at 1.
        modGlobals::g_iReady = 1;
        modGlobals::g_iCommishLogin = 0;
        // The user does everything himself unless a test says otherwise.
        auto& o = *modGlobals::g_oOptions;
        // The value comes first and the team second. 1 means the user does the work himself, 0
        // hands it to the computer.
        o.SetHumanBudgetAI(1, 1);
        o.SetHumanGameplanAI(1, 1);
        o.SetHumanRosterAI(1, 1);
        o.SetHumanRecruitAI(1, 1);
    }
    // The marks are global and outlive the fixture; without this a tick left by one test could be
    // seen by the next in the same process.
    void TearDown() override { modGlobals::g_aiTaskChecked.fill(0); }

    // Adds n recruiting decisions to team 1, each with its visit in iWeek. Calls add up: four for
    // week 10 and then one for week 9 leave five decisions, of which four count for week 10.
    void BookVisits(int n, std::int16_t iWeek) {
        auto pTeam = modGlobals::g_oTeams->ItemById(1);
        for (int i = 1; i <= n; ++i) {
            auto d = std::make_shared<clsRecruitDecision>();
            // Built from the current count, so ids stay distinct across calls while the list only
            // grows: 100 for the first, 104 for the fifth.
            d->lId = 100 + pTeam->Count();
            d->iVisit = iWeek;
            pTeam->Add(d);
        }
    }

    // Answers must be queued and messages announced before the call that brings them up; the
    // questions asked stay listed for the whole test, so later size checks count from its start.
    testing_support::ScriptedHost host;
};

TEST_F(StageTasksLeague, TheComputersTasksShowTickedAndStayTicked) {
    // With the budget left to the computer, rows 4 and 5 of camp week 1 are ticked by Load, while
    // row 1, which does not hang on that switch, stays clear.
    modGlobals::g_oOptions->SetHumanBudgetAI(0, 1);
    Model::Load();
    EXPECT_EQ(modGlobals::g_aiTaskChecked[4], 1);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[5], 1);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[1], 0);
    // Unticked by hand: the next build ticks it again; the build never unticks.
    Model::ToggleTask(5);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[5], 0);
    // Row 2 is the user's own tick. It must survive the Load that puts row 5 back, which shows
    // that Load adds marks and does not rebuild them from nothing.
    Model::ToggleTask(2);
    Model::Load();
    EXPECT_EQ(modGlobals::g_aiTaskChecked[5], 1);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[2], 1);
}

TEST_F(StageTasksLeague, ClickingATaskTicksItAndNamesItsScreen) {
    // The row number is also the index of the mark. The returned key is what the caller uses to
    // open the screen; an empty one means there is nothing to open.
    EXPECT_EQ(Model::ClickTask(3), "Expectation");
    EXPECT_EQ(modGlobals::g_aiTaskChecked[3], 1);
    // A row past the week's list ticks without a screen.
    EXPECT_EQ(Model::ClickTask(9), "");
    EXPECT_EQ(modGlobals::g_aiTaskChecked[9], 1);
}

// Walks the guards in one league, so each part relies on the state the part before it left. The
// counter shows whether the advance itself was called, apart from what the return value says.
TEST_F(StageTasksLeague, AdvanceGuards) {
    auto& c = *modGlobals::g_oConfig;
    int iAdvances = 0;
    const auto advance = [&] { ++iAdvances; };
    // Serves as a witness: it must outlast a refused press and be gone after a real advance.
    modGlobals::g_aiTaskChecked[2] = 1;

    // Busy: nothing at all.
    modGlobals::g_iReady = 0;
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::Busy);
    modGlobals::g_iReady = 1;

    // Only the logged-in commissioner advances a multiplayer league; the marks stay.
    c.iMultiplayer = 4321;
    host.ExpectMessage("Only the league commissioner can advance weeks.");
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::NotCommissioner);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[2], 1);
    modGlobals::g_iCommishLogin = 1;
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::Advanced);
    EXPECT_EQ(iAdvances, 1);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[2], 0) << "marks cleared before the advance";
    // The ready flag has to be up again after an advance, or the next press would be answered with
    // Busy.
    EXPECT_EQ(modGlobals::g_iReady, 1);
    c.iMultiplayer = 0;

    // Season weeks 1 to 21 are played, not advanced; week 22 advances.
    c.SetStage("Season");
    for (std::int16_t iWeek : {1, 15, 21}) {
        c.iWeek = iWeek;
        EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::PlayedWeek) << iWeek;
    }
    c.iWeek = 22;
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::Advanced);
    // The count was 1 before the loop, so 2 here also proves that the three played weeks never
    // reached the advance call.
    EXPECT_EQ(iAdvances, 2);
    EXPECT_TRUE(host.Questions().empty());
}

// Two things can be left over: recruiting money, and visits short of five in the current week.
// Either one is enough for the question, and each is tried with the other used up.
TEST_F(StageTasksLeague, RecruitingLeftAsksFirst) {
    auto& c = *modGlobals::g_oConfig;
    auto pTeam = modGlobals::g_oTeams->ItemById(1);
    c.SetStage("Offseason");
    c.iWeek = 10;
    int iAdvances = 0;
    const auto advance = [&] { ++iAdvances; };

    // Five visits this week and no money: no question.
    BookVisits(5, 10);
    pTeam->CurRecBudget = 0;
    // 1 means nothing is left to use, 0 that something is.
    EXPECT_EQ(Model::CheckRecruitingUsed(1), 1);
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::Advanced);
    EXPECT_TRUE(host.Questions().empty());

    // Money left: the question; No keeps the week and the marks.
    pTeam->CurRecBudget = 10;
    modGlobals::g_aiTaskChecked[1] = 1;
    // 0 stands for No and 1 for Yes.
    host.QueueAnswer(0);
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::RecruitingLeft);
    ASSERT_EQ(host.Questions().size(), 1u);
    EXPECT_EQ(host.Questions()[0], "You still have funds available or visit requests available. Are you sure you "
                                   "want to proceed to the next week without using them?");
    EXPECT_EQ(modGlobals::g_aiTaskChecked[1], 1);
    EXPECT_EQ(iAdvances, 1);

    // Visits booked in another week do not count: four this week and one last week ask too.
    pTeam->CurRecBudget = 0;
    // The list counts from 1 and the rest move up after each removal, so deleting the first one
    // until none remain empties it.
    while (pTeam->Count() > 0)
        pTeam->Delete(1);
    BookVisits(4, 10);
    BookVisits(1, 9);
    host.QueueAnswer(1);
    // The check only reports and asks nothing itself; the question comes from Advance. Were it to
    // ask here too, the count at the end of the test would be 3 and not 2.
    EXPECT_EQ(Model::CheckRecruitingUsed(1), 0);
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::Advanced);
    EXPECT_EQ(iAdvances, 2);

    // A computer-recruiting user is never asked.
    modGlobals::g_oOptions->SetHumanRecruitAI(0, 1);
    // Four visits and no money still stand, so the question would be due again. Only the switch
    // changed, and the count staying at 2 shows that it is what keeps the question away.
    EXPECT_EQ(Model::Advance(1, {}, advance), Model::eAdvance::Advanced);
    EXPECT_EQ(host.Questions().size(), 2u);
}

} // namespace

namespace {

// Compares the task lists with a reference table in both directions: a row missing from the model
// and a row the table does not know both fail. A changed task therefore needs the model and the
// data file changed together.
TEST(StageTasksRows, EveryRowHeldAgainstTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/season/data/stage_tasks.txt");
    // Looked up with at(), which throws on an unknown name, so a new switch in the data file needs
    // its entry here first.
    const std::map<std::string, Model::eSwitch> kSwitches{
        {"-", Model::eSwitch::None},
        {"GetHumanBudgetAI", Model::eSwitch::Budget},
        {"GetHumanSchedulingAI", Model::eSwitch::Scheduling},
        {"GetHumanRosterAI", Model::eSwitch::Roster},
        {"GetHumanGameplanAI", Model::eSwitch::Gameplan},
        {"GetHumanStaffAI", Model::eSwitch::Staff},
        {"GetHumanTransferAI", Model::eSwitch::Transfer},
        {"GetHumanRecruitAI", Model::eSwitch::Recruit},
        {"GetHumanTrainAI", Model::eSwitch::Train}};
    // The columns are: 0 stage, 1 weeks, 2 format, 3 place in the list, 4 quoted text, 5 screen
    // key, 6 the switch that ticks the row.
    const auto& rows = ref.Table("tasks");
    // Tells whether a table row applies to a week and format. The weeks are single numbers parted
    // by blanks, and reading ends at the first thing that is not a number, so a range such as
    // "4-6" is not understood here.
    auto stands = [](const testing_support::ReferenceRow& row, std::int16_t iWeek, std::int16_t iFormat) {
        std::istringstream in(row.Text(1));
        bool bWeek = false;
        for (int w; in >> w;)
            bWeek = bWeek || w == iWeek;
        const std::string& f = row.Text(2);
        // "other" covers the formats besides 1 and 2, which in the loop below are 0 and 3. Any
        // word but "any" and "other" must be a number, or stoi throws.
        const bool bFormat = f == "any" || (f == "other" ? iFormat != 1 && iFormat != 2 : std::stoi(f) == iFormat);
        return bWeek && bFormat;
    };
    // Each stage's weeks; past the last week of camp and of the offseason there
    // are no rows (the season's ten stand in every week).
    for (const auto& [sStage, iLast] : {std::pair<std::string, std::int16_t>{"Training Camp", 7}, {"Season", 22},
                                        {"Offseason", 19}})
        for (std::int16_t iWeek = 1; iWeek <= iLast; ++iWeek)
            for (const std::int16_t iFormat : {0, 1, 2, 3}) {
                // Keyed by place, so the walk below goes in screen order however the file orders
                // its rows. The pointers lead into ref's table, which outlives the map.
                std::map<int, const testing_support::ReferenceRow*> want;
                for (const auto& row : rows)
                    if (row.Text(0) == sStage && stands(row, iWeek, iFormat)) {
                        // A second row at the same place would replace the first in the map and go
                        // unnoticed, so it is reported before the assignment.
                        EXPECT_EQ(want.count(row.Int(3)), 0u) << row.Where(3) << ": two rows at one place";
                        want[row.Int(3)] = &row;
                    }
                const auto tasks = Model::Tasks(sStage, iWeek, iFormat);
                const std::string sAt = sStage + " week " + std::to_string(iWeek) + " format " + std::to_string(iFormat);
                // Must be an ASSERT: the loop below indexes tasks by the number of wanted rows and
                // would read past the end of a shorter list.
                ASSERT_EQ(tasks.size(), want.size()) << sAt;
                std::size_t i = 0;
                for (const auto& [iRow, pRow] : want) {
                    // Places must run from 1 without a gap. With places 1, 2 and 4 the third pass
                    // compares 4 with 3 and points to the data file's row.
                    EXPECT_EQ(iRow, static_cast<int>(i + 1)) << pRow->Where(3);
                    // Drops the first and last characters, the quotes. An empty cell would make
                    // substr throw, as position 1 lies past its end.
                    const std::string sText = pRow->Text(4).substr(1, pRow->Text(4).size() - 2);
                    // Letter for letter, slips and all.
                    EXPECT_EQ(tasks[i].sText, sText) << pRow->Where(4) << " " << sAt;
                    EXPECT_EQ(tasks[i].sKey, pRow->Text(5)) << pRow->Where(5) << " " << sAt;
                    EXPECT_EQ(tasks[i].eTickedBy, kSwitches.at(pRow->Text(6))) << pRow->Where(6) << " " << sAt;
                    ++i;
                }
            }
}

} // namespace

namespace {

// Goes through the table's rows and not through the calendar, so a week that no row names is not
// checked here. Each row is tried with the four formats, even where its text does not depend on
// them.
TEST(StageTasksHeader, EveryWeekHeldAgainstTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/season/data/stage_header.txt");
    // The table names steps by screen controls; this and the next map turn those names into step
    // numbers. Both are read with at(), so a name without an entry throws and does not pass
    // silently.
    const std::map<std::string, int> kSteps{
        {"-", Model::None},           {"imgCamp(1)", Model::Camp1},           {"imgCamp(2)", Model::Camp2},
        {"imgCamp(3)", Model::Camp3}, {"imgCamp(4)", Model::Camp4},           {"imgSeason", Model::RegularSeason},
        {"imgPostseason(1)", Model::Postseason1}, {"imgPostseason(2)", Model::Postseason2},
        {"imgJobOffers", Model::JobOffers},       {"imgHireFire", Model::HireFire},
        {"imgTransfers", Model::Transfers},       {"imgRecruiting(1)", Model::Recruiting1},
        {"imgRecruiting(2)", Model::Recruiting2}};
    const std::map<std::string, int> kPassed{{"lblCamp(1)", Model::Camp1}, {"lblCamp(2)", Model::Camp2},
                                             {"lblCamp(3)", Model::Camp3}, {"lblPostseason(1)", Model::Postseason1},
                                             {"lblRecruiting(1)", Model::Recruiting1}};
    // Text without an opening quote is returned as it is. With one, the last character is dropped
    // as the closing quote without being looked at.
    auto unquote = [](const std::string& s) { return s.size() >= 2 && s.front() == '"' ? s.substr(1, s.size() - 2) : s; };
    // The weeks a row is read at: every week of a range, and two past "and later" or "other".
    auto weeks = [](const std::string& s) {
        int a = 0, b = 0;
        std::vector<std::int16_t> v;
        if (s == "other")
            return std::vector<std::int16_t>{7, 8};
        // sscanf returns 1 as soon as the number is read, whether or not the words follow, so "5"
        // or "1-6" would pass as well; the search for "later" tells them apart. "22 and later"
        // gives 22 and 23.
        if (std::sscanf(s.c_str(), "%d and later", &a) == 1 && s.find("later") != std::string::npos)
            return std::vector<std::int16_t>{static_cast<std::int16_t>(a), static_cast<std::int16_t>(a + 1)};
        // "2-4" fills both ends and gives 2, 3 and 4; "5" fills only the first, so stoi sets both
        // to 5. This has to come after the "and later" test, since stoi would read "22 and later"
        // as week 22 alone. The lower week must stand first, or the list is empty and the row goes
        // unchecked.
        if (std::sscanf(s.c_str(), "%d-%d", &a, &b) != 2)
            b = a = std::stoi(s);
        for (int w = a; w <= b; ++w)
            v.push_back(static_cast<std::int16_t>(w));
        return v;
    };
    // Takes the first row whose first column holds the value. "other" matches whatever is asked
    // for, so it must be the last row of its table or it hides those below it. With no match the
    // result is "(none)", which then shows up in the failed comparison.
    auto firstMatch = [&](const char* sTable, const std::string& sValue) {
        for (const auto& row : ref.Table(sTable)) {
            std::istringstream in(row.Text(0));
            for (std::string w; in >> w;)
                if (w == sValue || w == "other")
                    return unquote(row.Text(1));
        }
        return std::string("(none)");
    };
    for (const auto& row : ref.Table("header"))
        for (const std::int16_t iWeek : weeks(row.Text(1)))
            for (const std::int16_t iFormat : {0, 1, 2, 3}) {
                const std::string sAt = row.Text(0) + " week " + std::to_string(iWeek) + " format " + std::to_string(iFormat);
                const Model::View v = Model::Build(row.Text(0), iWeek, iFormat);
                std::string sLine = unquote(row.Text(2));
                // Only the first {n} is filled in, 3 being its length. A line without it is
                // compared as written, which allows a fixed week number in the text.
                if (const auto at = sLine.find("{n}"); at != std::string::npos)
                    sLine.replace(at, 3, std::to_string(iWeek));
                EXPECT_EQ(v.sStageMain, sLine) << row.Where(2) << " " << sAt;
                // A cell holds "-" for no description, "by week" or "by format" to look the text
                // up in a table of its own, or the quoted text itself. The two keywords stand
                // without quotes, so they cannot be mistaken for text.
                const std::string& sDesc = row.Text(3);
                if (sDesc == "-")
                    EXPECT_FALSE(v.sDescription.has_value()) << row.Where(3) << " " << sAt;
                else
                    EXPECT_EQ(v.sDescription.value_or("(unset)"),
                              sDesc == "by week"     ? firstMatch("season_description", std::to_string(iWeek))
                              : sDesc == "by format" ? firstMatch("format_description", std::to_string(iFormat))
                                                     : unquote(sDesc))
                        << row.Where(3) << " " << sAt;
                EXPECT_EQ(v.sIndicator, row.Text(4)) << row.Where(4) << " " << sAt;
                EXPECT_EQ(v.iCurrentStep, kSteps.at(row.Text(5))) << row.Where(5) << " " << sAt;
                // Names parted by blanks; a lone "-" leaves the list empty, so the loop below then
                // expects no step to be passed.
                std::vector<int> passed;
                std::istringstream in(row.Text(6));
                for (std::string s; in >> s;)
                    if (s != "-")
                        passed.push_back(kPassed.at(s));
                for (int s = 1; s <= Model::kStepCount; ++s)
                    EXPECT_EQ(v.abPassed[static_cast<std::size_t>(s)],
                              std::find(passed.begin(), passed.end(), s) != passed.end())
                        << row.Where(6) << " " << sAt << " step " << s;
                // The cell holds the bare picture name: "advancestage" becomes
                // "/graphics/screens/status/advancestage.jpg", and "-" means no button, hence an
                // empty path.
                const std::string& sAdvance = row.Text(7);
                EXPECT_EQ(v.sAdvancePicture, sAdvance == "-" ? "" : "/graphics/screens/status/" + sAdvance + ".jpg")
                    << row.Where(7) << " " << sAt;
            }
}

} // namespace
