/*
 * Checks how a team picks formations, plays and blitzers, grades its staff, counts its roster and
 * reads its all-time figures. Random choices are driven by a scripted source: a scope installs it,
 * the team method draws from it, and the expected answer follows from the roll. Play choice runs
 * through ids that must agree across global lists, from team to coach to playbook to play, with
 * the game plan reached by team id. The database checks fill a statistics file in a temporary
 * folder and compare the team's look-ups with its rows. Global league data is shared state, so it
 * is reset before and after each test.
 */
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

// The draw that makes modRandom::RandomInteger(1, 100) give iRoll.
double Roll(int iRoll) { return (iRoll - 0.5) / 100.0; }

// Gives each test a new team with id 12, held by m_pTeam and also registered in g_oTeams, so
// changes made through the pointer show up in look-ups by id. Some tests depend on the 12, for
// instance the rows in the statistics database.
class clsTeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset must come before the team is added, because it replaces the global lists and
        // would drop a team registered earlier.
        modGlobals::ResetGameData(0);
        m_pTeam = std::make_shared<clsTeam>();
        m_pTeam->Id = 12;
        modGlobals::g_oTeams->Add(m_pTeam);
    }
    void TearDown() override {
        // Runs after every test, including those that never opened the database. The connection is
        // a global and would otherwise stay open into the next test.
        modDatabase::CloseStatsDatabase();
        modGlobals::ResetGameData(0);
    }

    std::shared_ptr<clsCoach> AddCoach(std::int32_t lId) {
        auto p = std::make_shared<clsCoach>();
        p->Id = lId;
        modGlobals::g_oCoaches->Add(p);
        return p;
    }
    // A roster member needs two records: the player in g_oPlayers and a roster entry in the team
    // that carries only his id. The returned player is the shared object, so a test can set fields
    // on it after the call and the roster queries will see them.
    std::shared_ptr<clsPlayer> AddRosterPlayer(std::int32_t lId) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        modGlobals::g_oPlayers->Add(p);
        auto pEntry = std::make_shared<clsRosterPlayer>();
        pEntry->lId = lId;
        m_pTeam->RosterPlayer()->Add(pEntry);
        return p;
    }

    std::shared_ptr<clsTeam> m_pTeam;
};

} // namespace

// --- Formation choice ---

TEST_F(clsTeamTest, FormationChoosersWalkTheMixAndFallBackToTheFirstShare) {
    // One mix of formation shares, the chooser that reads it, and pairs of a roll from 1 to 100
    // with the formation expected for it.
    struct FormCase {
        const char* sMix;
        std::function<void(clsTeam&)> setMix;
        std::function<std::int16_t(const clsTeam&)> choose;
        std::vector<std::pair<int, std::int16_t>> rollsAndForms;
    };
    // A chooser adds up the shares in formation order and takes the first formation whose running
    // total reaches the roll. With 60 and 40, roll 60 still gives formation 4 and roll 61 gives 9.
    // When the shares end below the roll, the first formation with a share is used: with 30 and
    // 20, roll 51 passes the total of 50 and goes back to formation 8. An empty mix gives 0.
    const std::vector<FormCase> cases = {
        {"inside run 60 in I Form, 40 in Single Back",
         [](clsTeam& t) { t.SetInsideRun(4, 60), t.SetInsideRun(9, 40); },
         [](const clsTeam& t) { return t.ChooseInsideRunForm(); },
         {{1, 4}, {60, 4}, {61, 9}, {100, 9}}},
        {"short pass 30 + 20, short of 100",
         [](clsTeam& t) { t.SetShortPass(8, 30), t.SetShortPass(12, 20); },
         [](const clsTeam& t) { return t.ChooseShortPassForm(); },
         {{30, 8}, {31, 12}, {50, 12}, {51, 8}, {100, 8}}},
        {"long pass in the last formation only",
         [](clsTeam& t) { t.SetLongPass(15, 10); },
         [](const clsTeam& t) { return t.ChooseLongPassForm(); },
         {{10, 15}, {11, 15}}},
        {"normal defence: Nickel 50, Dime 30",
         [](clsTeam& t) { t.SetDefNorm(7, 50), t.SetDefNorm(8, 30); },
         [](const clsTeam& t) { return t.ChooseDefNormForm(); },
         {{50, 7}, {80, 8}, {81, 7}, {100, 7}}},
        // The pass-defence fallback looks at formations 1 to 6 only.
        {"pass defence: Nickel 50, Dime 30",
         [](clsTeam& t) { t.SetDefPass(7, 50), t.SetDefPass(8, 30); },
         [](const clsTeam& t) { return t.ChooseDefPassForm(); },
         {{50, 7}, {80, 8}, {81, 0}, {100, 0}}},
        {"pass defence: 4-4 20, Nickel 50",
         [](clsTeam& t) { t.SetDefPass(6, 20), t.SetDefPass(7, 50); },
         [](const clsTeam& t) { return t.ChooseDefPassForm(); },
         {{20, 6}, {70, 7}, {71, 6}, {100, 6}}},
        {"run defence in 4-2-5 only, short of the roll",
         [](clsTeam& t) { t.SetDefRun(10, 5); },
         [](const clsTeam& t) { return t.ChooseDefRunForm(); },
         {{99, 10}}},
        {"an empty mix", [](clsTeam&) {}, [](const clsTeam& t) { return t.ChooseOutsideRunForm(); }, {{1, 0}, {100, 0}}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.sMix);
        // A new team for each case, so that shares set by an earlier case cannot add to this mix.
        clsTeam team;
        c.setMix(team);
        for (const auto& [iRoll, iForm] : c.rollsAndForms) {
            // The script holds a single draw, which is all a formation choice may use. Roll(61) is
            // 0.605, the middle of its hundredth, so rounding cannot move it to a neighbouring
            // roll.
            ScriptedRandom rnd({Roll(iRoll)});
            RandomSourceScope scope(rnd);
            EXPECT_EQ(c.choose(team), iForm) << "roll " << iRoll;
        }
    }
}

// --- Play choice through the game plans and the head coach's playbooks ---

namespace {

// A head coach with one full offensive and one full defensive playbook, the
// catalogue plays they name, and the team's active game plans.
struct PlaySetup {
    // The members are shared with the global lists and the full playbooks. A test that fills them
    // through this struct therefore changes what the team will find.
    std::shared_ptr<clsOffGamePlan> pOffPlan;
    std::shared_ptr<clsDefGameplan> pDefPlan;
    std::shared_ptr<ClsOffPlaybook> pInsideRun;
    std::shared_ptr<clsDefPlaybook> pPassDefence;
};

void AddOffPlay(std::int16_t iId, std::int16_t iForm, std::int16_t iType) {
    auto p = std::make_shared<clsOffPlay>();
    p->Id = iId;
    p->Formation = iForm;
    p->PlayType = iType;
    // Play types 1 and 2 are stored with RunPass 0, all higher types with 1.
    p->RunPass = iType <= 2 ? 0 : 1;
    p->SetOption(1, 1); // carried by (or thrown to) the running back
    modGlobals::g_oOffPlays->Add(p);
}

// Takes the base class, so it serves offensive and defensive books alike. The book is sorted again
// after each entry, which leaves it in order whatever sequence the test adds plays in.
void AddEntry(clsPlaybookBase& book, std::int16_t iPlay, std::int16_t iPercent) {
    auto p = std::make_shared<clsPlayBookEntry>();
    p->Id = iPlay;
    p->iPercent = iPercent;
    book.Add(p);
    book.SortPlaybook();
}

// Links everything a play choice walks through. The team names its coach and its two plans by id,
// and the coach names playbooks 5 and 6, so each number set here must match the Id of the object
// registered for it. The coach must already be in g_oCoaches, which AddCoach sees to. The books
// start without entries and the plans without shares.
PlaySetup MakePlaySetup(clsTeam& team, clsCoach& coach) {
    PlaySetup s;
    team.HeadCoach = coach.Id;
    team.iOffGameplan = 2;
    team.iDefGameplan = 3;
    s.pOffPlan = std::make_shared<clsOffGamePlan>();
    s.pOffPlan->Id = 2;
    // Plans are kept in one list per team, at the slot of the team's id, so the team needs its Id
    // before this call.
    modGlobals::g_aoOffGameplans[team.Id].Add(s.pOffPlan);
    s.pDefPlan = std::make_shared<clsDefGameplan>();
    s.pDefPlan->Id = 3;
    modGlobals::g_aoDefGameplans[team.Id].Add(s.pDefPlan);

    coach.iOffPlayBook = 5;
    coach.iDefPlayBook = 6;
    auto pOffFull = std::make_shared<ClsOffFullPlaybook>();
    pOffFull->Id = 5;
    modGlobals::g_oOffPlaybooks->Add(pOffFull);
    // This is the inside-run part of the full playbook just registered, not a separate book.
    // Entries added to it later become part of the coach's playbook.
    s.pInsideRun = pOffFull->IRPlaybook();
    // Type 1 matches the PlayType given to the inside runs and the first argument of
    // ChooseOffAudible. The pass-defence book below gets 3, the type passed to ChooseDefFormPlay.
    s.pInsideRun->iType = 1;
    auto pDefFull = std::make_shared<ClsDefFullPlayBook>();
    pDefFull->Id = 6;
    modGlobals::g_oDefPlaybooks->Add(pDefFull);
    s.pPassDefence = pDefFull->PassPlaybook();
    s.pPassDefence->iType = 3;
    return s;
}

} // namespace

TEST_F(clsTeamTest, OffensivePlayIsRetriedInNewFormationsUntilOneHasAPlay) {
    auto pCoach = AddCoach(30);
    PlaySetup s = MakePlaySetup(*m_pTeam, *pCoach);
    AddOffPlay(101, 9, 1);
    // A share of 0 can never be hit by the weighted pick, so the play can be reached only through
    // the list of plays in its formation.
    AddEntry(*s.pInsideRun, 101, 0); // the coach's inside runs are all from Single Back
    m_pTeam->iUseOffPlaybook = 1;    // a weighted pick that finds nothing, then the formation's plays
    m_pTeam->SetInsideRun(4, 50);
    m_pTeam->SetInsideRun(9, 50);
    // The first five arguments name the same situation that is passed to ChooseOffPlay below, and
    // 100 makes every type roll an inside run.
    s.pOffPlan->SetOffGameplanIR(1, 1, 1, 1, 1, 100);

    // Type roll; formation I Form, weighted pick (no play there); formation
    // Single Back, weighted pick; the play's score.
    ScriptedRandom rnd({Roll(1), Roll(10), Roll(1), Roll(90), Roll(1), 0.5});
    RandomSourceScope scope(rnd);
    // Roll 10 falls in the first 50 and gives formation 4, where neither the weighted pick nor the
    // formation's plays yield anything. Roll 90 gives formation 9; the weighted pick fails again,
    // but play 101 is there and is scored with 0.5.
    EXPECT_EQ(m_pTeam->ChooseOffPlay(1, 1, 1, 1, 1), 101);
    // All six draws must be used. A leftover would mean that the retry or one of the weighted
    // picks was skipped.
    EXPECT_EQ(rnd.Remaining(), 0u);
}

TEST_F(clsTeamTest, NoPlayTypeForTheSituationGivesNoPlayWithoutDrawingFormations) {
    auto pCoach = AddCoach(30);
    PlaySetup s = MakePlaySetup(*m_pTeam, *pCoach);
    // The formation mix is complete, so a result of 0 can come only from the missing play type.
    m_pTeam->SetInsideRun(4, 100);
    s.pOffPlan->SetOffGameplanIR(2, 1, 1, 1, 1, 40); // only 40 of 100 in this cell

    // Roll 41 is the first one past the 40 that this cell holds, so no play type is chosen.
    ScriptedRandom rnd({Roll(41)}); // any further draw would fail the test
    RandomSourceScope scope(rnd);
    EXPECT_EQ(m_pTeam->ChooseOffPlay(2, 1, 1, 1, 1), 0);

    ScriptedRandom rndDef({Roll(1)}); // an empty defensive plan: focus 0
    RandomSourceScope scopeDef(rndDef);
    EXPECT_EQ(m_pTeam->ChooseDefPlay(1, 1, 1, 1, 1), 0);
}

TEST_F(clsTeamTest, MissingPlanCoachOrPlaybookGivesNoPlay) {
    // The script is empty because the fixture's team has no plans or coach yet. Each chooser must
    // give up before it draws anything.
    ScriptedRandom none({});
    RandomSourceScope scope(none);
    EXPECT_EQ(m_pTeam->ChooseOffPlay(1, 1, 1, 1, 1), 0);
    EXPECT_EQ(m_pTeam->ChooseDefPlay(1, 1, 1, 1, 1), 0);
    EXPECT_EQ(m_pTeam->ChooseOffAudible(1, 4), 0);
    EXPECT_EQ(m_pTeam->ChooseDefAudible(3), 0);
    EXPECT_EQ(m_pTeam->ChooseDefFormPlay(7, 3), 0);
}

TEST_F(clsTeamTest, AudiblesGoToTheCoachsPlaybookAndHonourTheGivenFormation) {
    auto pCoach = AddCoach(30);
    PlaySetup s = MakePlaySetup(*m_pTeam, *pCoach);
    AddOffPlay(101, 4, 1);
    AddOffPlay(201, 9, 1);
    // With 100 against 0, the weighted pick lands on play 201 for every roll. Play 101 can then
    // appear only when the formation is given, which lets the two ways of choosing be told apart.
    AddEntry(*s.pInsideRun, 201, 100);
    AddEntry(*s.pInsideRun, 101, 0);
    m_pTeam->iUseOffPlaybook = 1;

    {   // A given formation skips the weighted pick: one score draw for the only candidate.
        ScriptedRandom rnd({0.5});
        RandomSourceScope scope(rnd);
        // Formation 4 rules out play 201, which belongs to formation 9, in spite of its full
        // share.
        EXPECT_EQ(m_pTeam->ChooseOffAudible(1, 4), 101);
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    {   // No formation: the weighted pick decides.
        ScriptedRandom rnd({Roll(100)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(m_pTeam->ChooseOffAudible(1, 0), 201);
    }
    ScriptedRandom none({});
    RandomSourceScope scope(none);
    // Only the inside-run book has entries, so the calls from here on answer 0, and the empty
    // script shows that they do so without a draw.
    EXPECT_EQ(m_pTeam->ChooseOffAudible(6, 0), 0);
    EXPECT_EQ(m_pTeam->ChooseDefAudible(4), 0);
    // The plan finds no pass-defence play in Dime: no retry, no play.
    EXPECT_EQ(m_pTeam->ChooseDefFormPlay(8, 3), 0);
}

// --- Staff, scouting and tendencies ---

TEST_F(clsTeamTest, BlitzerDrawNamesTheFirstSlotWhoseRunningTotalIsAboveTheRoll) {
    struct BlitzCase {
        std::vector<std::pair<std::int16_t, std::int16_t>> shares;
        int iRoll;
        std::int16_t iSlot;
    };
    // The comparison is strict, unlike the formation choice, where a roll equal to the total still
    // counts. With shares 30 and 70 the totals are 30 and 100: roll 29 is below 30 and names slot
    // 2, while roll 30 is not and moves on to slot 5. A single share of 100 thus covers only 99
    // rolls, and there is no fallback to the first slot.
    const std::vector<BlitzCase> cases = {
        {{{1, 100}}, 1, 1},
        {{{1, 100}}, 99, 1},
        {{{1, 100}}, 100, 0}, // a roll equal to the total names nobody
        {{{2, 30}, {5, 70}}, 29, 2},
        {{{2, 30}, {5, 70}}, 30, 5}, // equal to slot 2's running total: the next slot
        {{{2, 30}, {5, 70}}, 31, 5},
        {{{8, 40}}, 39, 8},
        {{{8, 40}}, 40, 0},
        {{}, 1, 0},
    };
    for (const BlitzCase& c : cases) {
        clsTeam team;
        for (const auto& [iSlot, iShare] : c.shares)
            team.SetBlitzPos(iSlot, iShare);
        ScriptedRandom rnd({Roll(c.iRoll)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(team.GetBlitzPlayer(), c.iSlot) << "roll " << c.iRoll;
    }
}

TEST_F(clsTeamTest, ScoutingAndStaffGradesFollowTheirSalaryBands) {
    // Grade 1 is the best, and each limit belongs to the better band: 85,000 earns a 1 and 84,999
    // a 2. College scouts use lower limits, so 75,000 is a 2 here but a 1 there.
    const std::vector<std::tuple<std::int32_t, std::int16_t>> scout = {{85000, 1}, {84999, 2}, {75000, 2}, {60000, 3}, {45000, 4}, {44999, 5}, {0, 5}};
    for (const auto& [lSalary, iGrade] : scout)
        EXPECT_EQ(clsTeam::GetScoutRating(lSalary), iGrade) << lSalary;
    const std::vector<std::tuple<std::int32_t, std::int16_t>> college = {{75000, 1}, {60000, 2}, {45000, 3}, {30000, 4}, {29999, 5}};
    for (const auto& [lSalary, iGrade] : college)
        EXPECT_EQ(clsTeam::GetCollegeScoutRating(lSalary), iGrade) << lSalary;

    // These three budgets are graded on scales of their own: 70,000 gives the tutors a 3, though
    // the same pay would give a college scout a 2.
    m_pTeam->Trainer = 100000;
    m_pTeam->StrCoach = 54999;
    m_pTeam->Tutors = 70000;
    EXPECT_EQ(m_pTeam->GetTrainerRating(), 1);
    EXPECT_EQ(m_pTeam->GetStrCoachRating(), 5);
    EXPECT_EQ(m_pTeam->GetTutorsRating(), 3);

    // Recruit scouting sums the position group's scout, the region's scout and the service bonus.
    m_pTeam->SetScoutRecruitSalary(8, 50000);  // kickers, punters and athletes
    m_pTeam->SetScoutRecruitSalary(4, 20000);  // offensive line
    m_pTeam->SetScoutRegionSalary(3, 20000);
    m_pTeam->SetServBonus(3, 15000);
    // Positions 16 to 18 share scout 8: 50,000 + 20,000 for region 3 + 15,000 bonus reaches the
    // 85,000 limit exactly. Position 7 uses scout 4 and gets 55,000 in region 3, but only its own
    // 20,000 in region 2, where no regional pay or bonus is set.
    for (std::int16_t iPos : {16, 17, 18})
        EXPECT_EQ(m_pTeam->GetRecruitScout(iPos, 3), 1) << iPos; // 85,000
    EXPECT_EQ(m_pTeam->GetRecruitScout(7, 3), 4);                 // 55,000
    EXPECT_EQ(m_pTeam->GetRecruitScout(7, 2), 5);                 // 20,000

    m_pTeam->SetScoutCollegeSalary(1, 75000);
    m_pTeam->SetScoutCollegeSalary(2, 30000);
    // Scout 1 covers the offence and scout 2 the defence. Text that is not recognised goes to
    // scout 2 as well, which is why "qb" gets the 4 that 30,000 earns and not an error value.
    EXPECT_EQ(m_pTeam->GetCollegeScout("QB"), 1);
    EXPECT_EQ(m_pTeam->GetCollegeScout("C"), 1);
    EXPECT_EQ(m_pTeam->GetCollegeScout("DE"), 4);
    EXPECT_EQ(m_pTeam->GetCollegeScout("qb"), 4); // exact text only
}

TEST_F(clsTeamTest, CoordinatorGradesComeFromTheCoachResponsibleForThePosition) {
    auto pOff = AddCoach(1);
    pOff->ScoutQB = 1, pOff->ScoutOL = 2, pOff->DevQB = 81;
    auto pDef = AddCoach(2);
    pDef->ScoutDL = 3, pDef->DevDB = 62;
    auto pST = AddCoach(3);
    pST->ScoutST = 5, pST->DevST = 44;
    // The posts hold coach ids, and each grade is looked up through g_oCoaches at the time of the
    // call.
    m_pTeam->OffCoord = 1, m_pTeam->DefCoord = 2, m_pTeam->STCoach = 3;

    struct GradeCase {
        const char* sPos;
        std::int16_t iTeamScout, iScoutTeam, iTeamDev;
    };
    // The two scouting look-ups know different position texts: GetTeamScout answers 0 for "DL",
    // "LS" and "KR", GetScoutTeam for "ST". A 0 means the text is unknown, whereas a known
    // position whose grade is unset reads as 4. Development has no such default, so "C" and "DT"
    // stay at 0.
    const std::vector<GradeCase> cases = {
        // The defensive coordinator has no secondary grade: he scouts it at 4.
        {"QB", 1, 1, 81}, {"C", 2, 2, 0},  {"DT", 3, 3, 0}, {"DL", 0, 3, 0}, {"SS", 4, 4, 62},
        {"ST", 5, 0, 44}, {"LS", 0, 5, 0}, {"KR", 0, 5, 0}, {"K", 5, 5, 44}, {"qb", 0, 0, 0},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.sPos);
        EXPECT_EQ(m_pTeam->GetTeamScout(c.sPos), c.iTeamScout);
        EXPECT_EQ(m_pTeam->GetScoutTeam(c.sPos), c.iScoutTeam);
        EXPECT_EQ(m_pTeam->GetTeamDev(c.sPos), c.iTeamDev);
    }
    // A grade outside 1 to 5 reads like a coach who cannot be read.
    pOff->ScoutQB = 6;
    EXPECT_EQ(m_pTeam->GetTeamScout("QB"), 4);
    // A vacant post: scouting at grade 4, no development.
    m_pTeam->OffCoord = 99;
    EXPECT_EQ(m_pTeam->GetTeamScout("QB"), 4);
    EXPECT_EQ(m_pTeam->GetScoutTeam("QB"), 4);
    EXPECT_EQ(m_pTeam->GetTeamDev("QB"), 0);
}

TEST_F(clsTeamTest, StaffCostAddsScoutsBudgetsAndTheThreeCoordinators) {
    for (std::int16_t i = 1; i <= 8; ++i)
        m_pTeam->SetScoutRecruitSalary(i, 1000);
    for (std::int16_t i = 1; i <= 5; ++i)
        m_pTeam->SetScoutRegionSalary(i, 100);
    m_pTeam->SetScoutCollegeSalary(1, 10);
    m_pTeam->SetScoutCollegeSalary(2, 20);
    m_pTeam->ScoutAdvanced = 30000, m_pTeam->StrCoach = 40000, m_pTeam->Tutors = 50000, m_pTeam->Trainer = 60000;
    AddCoach(1)->Salary = 200000;
    AddCoach(4)->Salary = 900000; // the head coach does not count
    m_pTeam->OffCoord = 1, m_pTeam->HeadCoach = 4, m_pTeam->DefCoord = 77; // defence post vacant
    // The scouts make 8,000 + 500 + 30, the four budgets 180,000 and the offensive coordinator
    // 200,000, together 388,530. Post 77 has no coach behind it and adds nothing.
    EXPECT_EQ(m_pTeam->GetStaffSalary(), 8000 + 500 + 30 + 180000 + 200000);
}

TEST_F(clsTeamTest, ReportCardGradesShareTheTopAndMinimumTables) {
    for (std::int16_t i = 1; i <= 6; ++i)
        m_pTeam->SetGrades(i, i * 10.0);
    // One table of six grades serves both calls: 18 to 20 read slots 1 to 3 as top values and
    // slots 4 to 6 as minimum values. GetTeamMin(20) is therefore slot 6, or 60.
    EXPECT_EQ(m_pTeam->GetTeamTop(18), 10.0);
    EXPECT_EQ(m_pTeam->GetTeamTop(20), 30.0);
    EXPECT_EQ(m_pTeam->GetTeamMin(18), 40.0);
    EXPECT_EQ(m_pTeam->GetTeamMin(20), 60.0);
    // Slots 0 and 7 lie just outside the table. Writing to them is ignored and reading them gives
    // 0; the loop at the end shows that the six real grades were not touched.
    m_pTeam->SetGrades(7, 99.0);
    m_pTeam->SetGrades(0, 99.0);
    EXPECT_EQ(m_pTeam->GetGrades(7), 0.0);
    EXPECT_EQ(m_pTeam->GetTeamTop(17), 0.0);
    for (std::int16_t i = 1; i <= 6; ++i)
        EXPECT_EQ(m_pTeam->GetGrades(i), i * 10.0);
}

TEST_F(clsTeamTest, SeasonFiguresInWordsAndNumbers) {
    m_pTeam->TeamStats()->TotalHadIntercepted = 3, m_pTeam->TeamStats()->TotalFumblesLost = 2;
    m_pTeam->OppTeamStats()->TotalHadIntercepted = 1, m_pTeam->OppTeamStats()->TotalFumblesLost = 2;
    // The margin is the opponents' turnovers less the team's own: (1 + 2) - (3 + 2) = -2. Zero is
    // written with a plus sign.
    EXPECT_EQ(m_pTeam->GetTurnoverMargin(), "-2");
    m_pTeam->OppTeamStats()->TotalHadIntercepted = 3;
    EXPECT_EQ(m_pTeam->GetTurnoverMargin(), "+0");

    // Values outside the scale, such as 101, end at "F" like those at the bottom.
    for (const auto& [iClass, sGrade] : std::vector<std::pair<std::int16_t, const char*>>{
             {100, "A+"}, {95, "A"}, {90, "A"}, {85, "A-"}, {70, "B-"}, {65, "C+"}, {35, "D-"}, {30, "F"}, {101, "F"}}) {
        m_pTeam->iRecruitClass = iClass;
        EXPECT_EQ(m_pTeam->GetRecruitClassGrade(), sGrade) << iClass;
    }
    // A morale limit belongs to the lower word: 2.41 is still "Very Low", but exactly 2.4 is
    // already "Mutiny".
    for (const auto& [dMorale, sWord] : std::vector<std::pair<double, const char*>>{
             {5.0, "Very High"}, {4.2, "High"}, {3.31, "Content"}, {2.41, "Very Low"}, {2.4, "Mutiny"}}) {
        m_pTeam->dMorale = dMorale;
        EXPECT_EQ(m_pTeam->GetMorale(), sWord) << dMorale;
    }

    // Without home games or a capacity the result is 0, so nothing is divided by zero. With them,
    // 350,000 over 7 games is 50,000 a game, or 83.33 percent of 60,000 seats.
    EXPECT_EQ(m_pTeam->GetCapacity(), 0.0);
    m_pTeam->iHomeGames = 7, m_pTeam->lAttendance = 350000, m_pTeam->lCapacity = 60000;
    EXPECT_NEAR(m_pTeam->GetCapacity(), 83.33, 0.005);

    EXPECT_EQ(clsTeam::GetShortState("Texas"), "TX");
    EXPECT_EQ(clsTeam::GetShortState("District of Columbia"), "DC");
    EXPECT_EQ(clsTeam::GetShortState("texas"), "NA");
    EXPECT_EQ(clsTeam::GetShortState("Ontario"), "NA");

    // The setters shape the text: a team name is cut to 30 characters, a nickname loses its outer
    // spaces and an abbreviation is cut to 4.
    m_pTeam->SetTeamName("A school name of thirty-five chars");
    m_pTeam->SetNickname("  Owls ");
    m_pTeam->SetTeamAbbr("ABCDEF");
    EXPECT_EQ(m_pTeam->GetFullTeamName(), "A school name of thirty-five c Owls");
    EXPECT_EQ(m_pTeam->GetTeamAbbr(), "ABCD");
}

// --- Roster and recruiting decisions ---

TEST_F(clsTeamTest, RosterQueriesCountThePlayersOfTheRoster) {
    // The age is the configured year less the birth year. 31 players born in 2000 are 20 and 31
    // born in 2002 are 18, hence the average of 19.
    modGlobals::g_oConfig->iYear = 2020;
    for (std::int32_t lId = 1; lId <= 62; ++lId) {
        auto p = AddRosterPlayer(lId);
        p->iScholarship = 1;
        p->iYear = lId <= 20 ? 1 : 2;
        p->pos = lId <= 3 ? 1 : 4;
        p->iRedshirt = lId % 10 == 0 ? 1 : 2;
        p->iDYear = lId <= 31 ? 2000 : 2002;
    }
    auto pGhost = std::make_shared<clsRosterPlayer>(); // an entry naming no player
    pGhost->lId = 999;
    m_pTeam->RosterPlayer()->Add(pGhost);

    for (std::int32_t lId = 1001; lId <= 1008; ++lId) {
        auto pDecision = std::make_shared<clsRecruitDecision>();
        pDecision->lId = lId;
        pDecision->iOffer = lId <= 1006 ? 1 : 0;
        m_pTeam->Add(pDecision);
    }
    auto pAgain = std::make_shared<clsRecruitDecision>();
    pAgain->lId = 1001;
    m_pTeam->Add(pAgain); // a second stake in the same recruit keeps the first
    EXPECT_EQ(m_pTeam->Count(), 8);
    // The repeated decision never had an offer set, so reading 1 here shows that the first object
    // stayed in the list.
    EXPECT_EQ(m_pTeam->Item("1001")->iOffer, 1);
    m_pTeam->Delete("4242"); // not there: nothing happens

    EXPECT_EQ(m_pTeam->GetTotalScholarships(), 62);
    // The figure may fall below zero and is not held at 0.
    EXPECT_EQ(m_pTeam->GetRecruitScholarships(), -2);
    // The plain head count takes in the entry without a player, 62 + 1. The other queries need the
    // player's own data and pass over it.
    EXPECT_EQ(m_pTeam->GetTotalPlayers(), 63);
    EXPECT_EQ(m_pTeam->GetPlayerCount(1), 20);
    EXPECT_EQ(m_pTeam->GetPosCount(1), 3);
    EXPECT_EQ(m_pTeam->GetRedshirts(), 6);
    EXPECT_DOUBLE_EQ(m_pTeam->GetAverageAge(), 19.0);
    // An empty roster gives 0 and no division by a count of zero.
    EXPECT_EQ(clsTeam().GetAverageAge(), 0.0);
}

TEST_F(clsTeamTest, RefreshNumbersRebuildsTheUniformTableFromTheRoster) {
    m_pTeam->SetUniformNumber(55, 4242); // stale
    AddRosterPlayer(1)->iNumber = 7;
    AddRosterPlayer(2)->iNumber = 12;
    AddRosterPlayer(3)->iNumber = 7;   // the later roster entry keeps the number
    AddRosterPlayer(4)->iNumber = 140; // cannot be kept in the table
    // The table maps a shirt number to a player id. It is cleared first, which removes the stale
    // 55, and then filled in roster order, so player 3 overwrites player 1 at number 7. Number 140
    // is passed over.
    m_pTeam->RefreshNumbers();
    EXPECT_EQ(m_pTeam->GetUniformNumber(7), 3);
    EXPECT_EQ(m_pTeam->GetUniformNumber(12), 2);
    EXPECT_EQ(m_pTeam->GetUniformNumber(55), 0);
}

TEST_F(clsTeamTest, MemberObjectsAreMadeOnceAndCanBeReplaced) {
    const auto pStanding = m_pTeam->TeamStanding();
    // A second call must return the same object; a new one each time would lose figures written
    // through an earlier pointer.
    EXPECT_EQ(m_pTeam->TeamStanding(), pStanding);
    EXPECT_EQ(pStanding->TotalWins, 0);
    auto pFresh = std::make_shared<clsTeamStats>();
    m_pTeam->SetTeamStats(pFresh);
    EXPECT_EQ(m_pTeam->TeamStats(), pFresh);
    EXPECT_NE(m_pTeam->TeamStats(), m_pTeam->OppTeamStats());
}

// --- Look-ups in the statistics database ---

namespace {
// Opens the global statistics database on a file in the caller's temporary folder. TearDown closes
// it.
void OpenStatsFixture(const testing_support::TempFolders& folders) {
    modDatabase::g_dbStats.Open(folders.Root() / "stats.dat", true);
    // Some values are chosen for edge cases: a colour component of 300 for the upper limit, a
    // division name with trailing blanks for trimming, and seasons under two coaches to show that
    // the team's record spans both.
    modDatabase::g_dbStats.ExecuteScript(R"(
        CREATE TABLE Teams (Id INTEGER PRIMARY KEY, PrimR INT, PrimG INT, PrimB INT, SecR INT, SecG INT, SecB INT,
                            PShadeR INT, PShadeG INT, PShadeB INT, TextR INT, TextG INT, TextB INT, StadiumName TEXT);
        INSERT INTO Teams VALUES (12, 200, 16, 46, 300, 255, 0, 1, 2, 3, 0, 0, 0, 'Owl Field');
        CREATE TABLE Division (Id INTEGER PRIMARY KEY, Name TEXT);
        INSERT INTO Division VALUES (4, 'North   ');
        CREATE TABLE TeamHistory (TeamId INT, CoachId INT, SeasonWins INT, SeasonLosses INT, ConfWins INT, ConfLosses INT,
                                  PostseasonWins INT, PostseasonLosses INT, ConfChamp INT, LeagueChamp INT, CPURank INT);
        INSERT INTO TeamHistory VALUES (12, 30, 10, 2, 7, 1, 1, 0, 1, 0, 5);
        INSERT INTO TeamHistory VALUES (12, 30, 8, 4, 5, 3, 0, 1, 0, 0, 20);
        INSERT INTO TeamHistory VALUES (12, 31, 3, 9, 1, 7, 0, 0, 0, 0, 60);
    )");
}
} // namespace

TEST_F(clsTeamTest, ColoursDivisionAndStadiumComeFromTheTeamsRow) {
    testing_support::TempFolders folders;
    OpenStatsFixture(folders);
    m_pTeam->iDivision = 4;
    // Red takes the lowest byte, green the next and blue the third: 200 + 4,096 + 3,014,656 =
    // 3,018,952.
    EXPECT_EQ(m_pTeam->GetPrimaryColor(), 200 + 256 * 16 + 65536 * 46);
    EXPECT_EQ(m_pTeam->GetSecondaryColor(), 255 + 256 * 255); // a component above 255 counts as 255
    EXPECT_EQ(m_pTeam->GetShadeColor(), 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(m_pTeam->GetDivision(), "North");
    EXPECT_EQ(m_pTeam->GetStadiumName(), "Owl Field");

    // Neither the team nor the division has a row, so colours come back as 0 and texts as empty
    // strings.
    clsTeam unknown;
    unknown.Id = 99;
    unknown.iDivision = 9;
    EXPECT_EQ(unknown.GetPrimaryColor(), 0);
    EXPECT_EQ(unknown.GetTextColor(), 0);
    EXPECT_EQ(unknown.GetDivision(), "");
    EXPECT_EQ(unknown.GetStadiumName(), "");
}

TEST_F(clsTeamTest, AllTimeRecordAddsTheCurrentSeasonOutsideTheOffseason) {
    testing_support::TempFolders folders;
    OpenStatsFixture(folders);
    auto pStanding = m_pTeam->TeamStanding();
    pStanding->TotalWins = 3, pStanding->TotalLosses = 1, pStanding->ConfWins = 2, pStanding->ConfLosses = 1;

    std::array<std::string, 8> sResult;
    modGlobals::g_oConfig->SetStage("Season");
    // Wins are 10 + 8 + 3 from the history plus 3 from the standing, 24 in all, and losses 15 + 1.
    // Conference games add up the same way to 15-12.
    m_pTeam->GetTeamRecordInfo(sResult);
    // Three seasons; the rank sum 85 over 3 seasons rounds to 28.
    EXPECT_EQ(sResult, (std::array<std::string, 8>{"", "0", "24-16", "1", "15-12", "2", "1-1", "28"}));

    modGlobals::g_oConfig->SetStage("Offseason");
    m_pTeam->GetTeamRecordInfo(sResult);
    // In the offseason the standing's 3-1 is left out, which leaves the 21-15 of the stored
    // seasons.
    EXPECT_EQ(sResult[2], "21-15");

    // A team without history shows just its current standing, and "-" for the rank because there
    // are no seasons to average.
    clsTeam newcomer;
    newcomer.Id = 50;
    newcomer.TeamStanding()->TotalWins = 3, newcomer.TeamStanding()->TotalLosses = 1;
    newcomer.TeamStanding()->ConfWins = 2, newcomer.TeamStanding()->ConfLosses = 1;
    modGlobals::g_oConfig->SetStage("Season");
    newcomer.GetTeamRecordInfo(sResult);
    EXPECT_EQ(sResult, (std::array<std::string, 8>{"", "0", "3-1", "0", "2-1", "0", "0-0", "-"}));
}
