// The game plan screens' model on the small test league: the columns, the
// situation bands and "No preference", the save's checks and what it writes,
// create, suggest, the active-plan toggle and the plan list that keeps plans
// of equal names apart.
#include "core/modGlobals.h"
#include "playbook/GameplanFileFixture.h"
#include "playbook/clsGameplanModel.h"
#include "playbook/modGameplan.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace playbook_tests;

namespace {

constexpr std::int16_t kTeam = 1;

// The twelve columns as the screens caption them, copied down apart from the code.
struct Column {
    // Distance codes run from 1, the shortest, to 4, the longest, while the columns show the
    // longest first. Column 7 is thus down 2, distance 2: "2 & 3-6".
    int iDown, iDistance;
    const char* sCaption;
};
// Entry 0 is a filler, so that an index equals the screen's column number, which starts at 1.
// Fourth down has no column.
constexpr Column kColumns[13] = {{0, 0, ""},          {1, 4, "1 & > 12"}, {1, 3, "1 & 7-12"}, {1, 2, "1 & 3-6"},
                                 {1, 1, "1 & < 3"},   {2, 4, "2 & > 12"}, {2, 3, "2 & 7-12"}, {2, 2, "2 & 3-6"},
                                 {2, 1, "2 & < 3"},   {3, 4, "3 & > 12"}, {3, 3, "3 & 7-12"}, {3, 2, "3 & 3-6"},
                                 {3, 1, "3 & < 3"}};

class GameplanScreenTest : public ::testing::Test {
protected:
    testing_support::TestLeague league{testing_support::eLeague::Small};
    // Messages are announced with ExpectMessage before the call that shows them, or let through
    // with AllowMessages where their text is not the point.
    testing_support::ScriptedHost host;

    std::shared_ptr<clsTeam> Team() const { return modGlobals::g_oTeams->ItemById(kTeam); }
    clsOffGameplanList& Off() const { return *modGameplan::OffGameplans(kTeam); }
    clsDefGameplanList& Def() const { return *modGameplan::DefGameplans(kTeam); }

    // Rows and columns count from 1, the vector from 0. This only types text; the totals follow
    // when SumFields, SumAll or Save runs.
    static void TypeColumn(clsGameplanModel& m, int c, const std::vector<std::string>& values) {
        for (std::size_t r = 0; r < values.size(); ++r) m.SetCell(static_cast<int>(r + 1), c, values[r]);
    }
    static void TypeAll(clsGameplanModel& m, const std::vector<std::string>& values) {
        for (int c = 1; c <= 12; ++c) TypeColumn(m, c, values);
    }
    // The five cells of a situation of an offensive plan.
    static std::vector<std::int16_t> OffCells(const clsOffGamePlan& p, int d, int k, int f, int s, int t) {
        return {p.GetOffGameplanIR(d, k, f, s, t), p.GetOffGameplanOR(d, k, f, s, t), p.GetOffGameplanSP(d, k, f, s, t),
                p.GetOffGameplanMP(d, k, f, s, t), p.GetOffGameplanLP(d, k, f, s, t)};
    }
};

TEST_F(GameplanScreenTest, OpeningShowsTheActivePlanAtTheDefaultSituation) {
    // The second plan is made active, because with the first one this test could not tell "shows
    // the active plan" from "shows the first plan".
    ASSERT_GE(Off().Count(), 2);
    const std::int16_t iActive = Off().Item(2)->Id;
    Team()->iOffGameplan = iActive;
    // Column 1 is down 1, distance 4, and 2, 2, 1 are the default field, score and time. 11 + 22 +
    // 33 + 14 + 20 gives the total of 100 checked below.
    Off().ItemById(iActive)->SetOffGameplan(1, 4, 2, 2, 1, 11, 22, 33, 14, 20);
    clsGameplanModel m(true);
    m.Load(kTeam);
    m.Load(kTeam); // opening twice doubles nothing

    EXPECT_EQ(m.Situation(clsGameplanModel::kField), 2);
    EXPECT_EQ(m.Situation(clsGameplanModel::kScore), 2);
    EXPECT_EQ(m.Situation(clsGameplanModel::kTime), 1);
    // The bands are numbered 3 for field, 4 for score and 5 for time, and "No preference" closes
    // each list. The score list has four situations and that entry, hence size 5.
    EXPECT_EQ(m.SituationItems(3), (std::vector<std::string>{"Own red zone", "Own 20 to FG range",
                                                             "FG range to goal line", "No preference"}));
    EXPECT_EQ(m.SituationItems(4).size(), 5u);
    EXPECT_EQ(m.SituationItems(5), (std::vector<std::string>{"First 3 quarters", "4th quarter", "Final 2 minutes/OT",
                                                             "No preference"}));
    ASSERT_EQ(static_cast<int>(m.Plans().size()), Off().Count());
    EXPECT_EQ(m.ShownPlan(), iActive);
    // The combo index counts from 0, so the list's Item(2) is index 1.
    EXPECT_EQ(m.PlanIndex(), 1);
    EXPECT_TRUE(m.ToggleLit());
    EXPECT_EQ(m.Name(), Off().ItemById(iActive)->GetName());
    EXPECT_EQ(m.Cell(1, 1), "11");
    EXPECT_EQ(m.Total(1), "100");
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(clsGameplanModel::ColumnCaption(c), kColumns[c].sCaption);
        const auto cells = OffCells(*Off().ItemById(iActive), kColumns[c].iDown, kColumns[c].iDistance, 2, 2, 1);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(m.Cell(r, c), std::to_string(cells[r - 1])) << c << "," << r;
    }

    // An active Id that names no plan: the first plan, toggle unlit.
    Team()->iOffGameplan = 999;
    m.Load(kTeam);
    EXPECT_EQ(m.ShownPlan(), Off().Item(1)->Id);
    EXPECT_FALSE(m.ToggleLit());
}

TEST_F(GameplanScreenTest, NoPreferenceShowsCodeOneAndSavesIntoEveryValueButNeverDownFour) {
    clsGameplanModel m(true);
    m.Load(kTeam);
    const auto p = Off().ItemById(m.ShownPlan());
    // A copy by value; p itself points at the plan in the list and changes with the save.
    const clsOffGamePlan before = *p;
    // Any second plan will do, to show that a save does not spill over. This relies on the league
    // having plans with Ids 1 and 2.
    const clsOffGamePlan other = *Off().ItemById(m.ShownPlan() == 1 ? 2 : 1);
    const std::int16_t iActive = Team()->iOffGameplan;

    // One band: the score at "No preference" shows "Winning" and writes all four scores.
    p->SetOffGameplan(1, 4, 2, 1, 1, 5, 5, 5, 5, 80);
    // The second argument is the combo index from 0, so 4 is the fifth entry, "No preference".
    // Situation reports that choice as 0 and real situations from 1.
    m.SelectSituation(clsGameplanModel::kScore, 4);
    EXPECT_EQ(m.Situation(clsGameplanModel::kScore), 0);
    EXPECT_EQ(m.Cell(5, 1), "80");
    TypeAll(m, {"40", "20", "20", "10", "10"});
    host.ExpectMessage(clsGameplanModel::kSaved);
    ASSERT_TRUE(m.Save());
    // Column 6 is down 2, distance 3. One typed column must land in all four scores, while field 2
    // and time 1 stay fixed.
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(OffCells(*p, 2, 3, 2, s, 1), (std::vector<std::int16_t>{40, 20, 20, 10, 10})) << "score " << s;
    EXPECT_EQ(OffCells(*p, 2, 3, 1, 1, 1), OffCells(before, 2, 3, 1, 1, 1)) << "other field positions stay";
    // Index 3 is score 4, a situation that was not on the screen when the save ran.
    m.SelectSituation(clsGameplanModel::kScore, 3);
    EXPECT_EQ(m.Cell(1, 6), "40") << "\"Losing by 4 or more\" shows what was saved";

    // All three bands: 36 situations of downs 1 to 3.
    for (int b = 3; b <= 5; ++b) m.SelectSituation(b, b == 4 ? 4 : 3);
    // 120 - 20 is 100, so the save accepts it: only the sum of a column is checked, not the range
    // of a single cell.
    TypeAll(m, {"120", "-20", "0", "0", "0"});
    host.ExpectMessage(clsGameplanModel::kSaved);
    ASSERT_TRUE(m.Save());
    int iWritten = 0;
    // Visits downs 1 to 4, so that the untouched fourth down is compared too. The comparison below
    // adds 1 for a match and 0 otherwise.
    modSituation::ForEachSituation(4, [&](int d, int k, int f, int s, int t) {
        if (d <= 3) {
            iWritten += OffCells(*p, d, k, f, s, t) == std::vector<std::int16_t>{120, -20, 0, 0, 0};
        } else {
            EXPECT_EQ(OffCells(*p, d, k, f, s, t), OffCells(before, d, k, f, s, t)) << "down 4";
        }
    });
    // 12 columns times 3 fields, 4 scores and 3 times, which is 432 situations. A smaller count
    // means that the save missed some.
    EXPECT_EQ(iWritten, 12 * 36);
    ExpectSameCells(*Off().ItemById(other.Id), other);
    EXPECT_EQ(Team()->iOffGameplan, iActive) << "a save never changes the active plan";
}

TEST_F(GameplanScreenTest, SaveChecksEveryColumnThenTheTeamBoxes) {
    clsGameplanModel m(true);
    // The field-goal box shows the stored value plus 18, so 35 appears as 53; the fourth-down
    // value is shown as it is.
    Team()->iMaxFG = 35;
    Team()->iFourthDown = 40;
    m.Load(kTeam);
    EXPECT_EQ(m.MaxFG(), "53");
    EXPECT_EQ(m.FourthDown(), "40");
    const auto p = Off().ItemById(m.ShownPlan());
    const clsOffGamePlan before = *p;
    const std::string sName = p->GetName();

    struct Case {
        const char* sWhat;
        std::vector<std::string> column; // column 7; all others 40/20/20/10/10
        std::string sFourth, sMaxFG;
        const char* sMessage;
        std::string sTotal;
        std::string sName = "Renamed";
    };
    // The totals show how text is counted: 11.5 becomes 12, so 40 + 20 + 20 + 10 + 12 is 102,
    // while "ten" and "1e9" count 0 and leave 90. In the name case the accented letter is not
    // complained about, and the arrow is named once though it occurs twice.
    const Case refused[] = {
        {"one less", {"40", "20", "20", "10", "9"}, "50", "40", clsGameplanModel::kNotHundred, "99"},
        {"11.5 counts 12", {"40", "20", "20", "10", "11.5"}, "50", "40", clsGameplanModel::kNotHundred, "102"},
        {"a word counts 0", {"40", "20", "20", "ten", "10"}, "50", "40", clsGameplanModel::kNotHundred, "90"},
        {"beyond 16 bits counts 0", {"40", "20", "20", "1e9", "10"}, "50", "40", clsGameplanModel::kNotHundred, "90"},
        {"4th down a word", {"40", "20", "20", "10", "10"}, "often", "40", clsGameplanModel::kNoFourthDown, "100"},
        {"Max FG empty", {"40", "20", "20", "10", "10"}, "50", "", clsGameplanModel::kNoMaxFG, "100"},
        // The save file keeps a plan's name in Windows-1252.
        {"a name the save file cannot hold", {"40", "20", "20", "10", "10"}, "50", "40",
         "The game plan's name cannot hold these characters: \"\u2192\", \"\U0001f3c8\".\nPlease choose a name "
         "without them.", "100",
         "Caf\u00e9 \u2192 \U0001f3c8 \u2192"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.sWhat);
        // Every column is typed anew, so column 7 or one of the boxes is the only thing wrong in a
        // case.
        TypeAll(m, {"40", "20", "20", "10", "10"});
        TypeColumn(m, 7, c.column);
        m.SetFourthDown(c.sFourth);
        m.SetMaxFG(c.sMaxFG);
        m.SetName(c.sName);
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(m.Save());
        // The total is brought up to date even though the save is refused, so the user can see
        // which column is off.
        EXPECT_EQ(m.Total(7), c.sTotal);
        // A refused save must write nothing at all: neither the cells, nor the name, nor the team
        // values, even where only one of them was bad.
        ExpectSameCells(*p, before);
        EXPECT_EQ(p->GetName(), sName);
        EXPECT_EQ(Team()->iFourthDown, 40);
        EXPECT_EQ(Team()->iMaxFG, 35);
    }
    // Rounding and words as the column sums see them.
    TypeColumn(m, 1, {"2.5", "3.5", "abc", "", "90"});
    m.SumFields(1);
    EXPECT_EQ(m.Total(1), "96");
    EXPECT_EQ(m.Cell(3, 1), "0");
    EXPECT_EQ(m.Cell(4, 1), "0");
    EXPECT_EQ(m.Cell(1, 1), "2.5") << "a number stays as typed";

    // A cell changed from 30 to 90 without leaving it: the save sums first.
    TypeAll(m, {"30", "30", "20", "10", "10"});
    // Leaves all totals at 100. The cell changed next makes column 4 come to 160, which a save
    // that trusted the old total would let through.
    m.SumAll();
    m.SetCell(1, 4, "90");
    host.ExpectMessage(clsGameplanModel::kNotHundred);
    EXPECT_FALSE(m.Save());
    EXPECT_EQ(m.Total(4), "160");

    // The field-goal box: 53 stores 35, 0 stores -18 and shows 0.
    struct FG {
        const char* sTyped;
        std::int16_t iStored;
        const char* sShown;
    };
    // 20.5 is rounded to 20 and stored as 20 - 18 = 2. For 0 the stored value is negative, -18,
    // and adding 18 brings back the 0.
    for (const FG& fg : {FG{"53", 35, "53"}, FG{"0", -18, "0"}, FG{"20.5", 2, "20"}}) {
        TypeAll(m, {"40", "20", "20", "10", "10"});
        m.SetMaxFG(fg.sTyped);
        m.SetFourthDown("65");
        m.SetName("  Spaced  ");
        host.ExpectMessage(clsGameplanModel::kSaved);
        ASSERT_TRUE(m.Save()) << fg.sTyped;
        EXPECT_EQ(Team()->iMaxFG, fg.iStored);
        EXPECT_EQ(Team()->iFourthDown, 65);
        // Changing the situation fills the boxes again from the team, so the check below sees the
        // stored value and not the typed text.
        m.SelectSituation(clsGameplanModel::kTime, 1);
        EXPECT_EQ(m.MaxFG(), fg.sShown);
    }
    EXPECT_EQ(p->GetName(), "Spaced");
    EXPECT_EQ(m.Name(), "Spaced");
    m.SetName("");
    TypeAll(m, {"40", "20", "20", "10", "10"});
    host.ExpectMessage(clsGameplanModel::kSaved);
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(p->GetName(), "Spaced") << "an empty name box keeps the name";
}

TEST_F(GameplanScreenTest, CreateCopiesTheStoredPlanAndLeavesTheActivePlan) {
    // Cuts the list to four plans, so that the new plan's Id is known to be 5. The shared pointers
    // keep the plans alive while the list is cleared.
    std::vector<std::shared_ptr<clsOffGamePlan>> kept;
    for (const auto& pPlan : Off())
        if (kept.size() < 4) kept.push_back(pPlan);
    Off().Clear();
    for (auto& pPlan : kept) Off().Add(pPlan);
    ASSERT_EQ(Off().Count(), 4);
    ASSERT_EQ(Off().Item(4)->Id, 4);
    clsGameplanModel m(true);
    m.Load(kTeam);
    const std::int16_t iActive = Team()->iOffGameplan;
    const std::int16_t iSource = m.ShownPlan();
    // The column adds up to 100, so its values are missing from the copy because they were not
    // saved, not because they were invalid.
    TypeColumn(m, 1, {"1", "1", "1", "1", "96"}); // unsaved: not part of the copy
    m.Create();
    EXPECT_EQ(m.ShownPlan(), 5);
    EXPECT_EQ(m.Name(), "New Plan 5");
    EXPECT_FALSE(m.ToggleLit());
    EXPECT_EQ(Team()->iOffGameplan, iActive);
    ASSERT_EQ(Off().Count(), 5);
    ExpectSameCells(*Off().ItemById(5), *Off().ItemById(iSource));
    EXPECT_EQ(m.Cell(1, 1), std::to_string(Off().ItemById(5)->GetOffGameplanIR(1, 4, 2, 2, 1)));
}

TEST_F(GameplanScreenTest, ToggleMarksTheShownPlanAndKeepsUnsavedEdits) {
    clsGameplanModel m(false);
    m.Load(kTeam);
    ASSERT_GE(m.Plans().size(), 2u);
    // Loading shows the active plan, so the other one of the first two is picked to start with an
    // unlit toggle.
    const int iOther = m.PlanIndex() == 0 ? 1 : 0;
    m.SelectPlan(iOther);
    EXPECT_FALSE(m.ToggleLit());
    const auto p = Def().ItemById(m.ShownPlan());
    const clsDefGameplan before = *p;
    // Adds up to 150 on purpose: the toggle neither checks nor saves the cells, it only stores
    // which plan is active.
    TypeColumn(m, 2, {"50", "50", "50"});
    m.Toggle();
    EXPECT_TRUE(m.ToggleLit());
    EXPECT_EQ(Team()->iDefGameplan, m.Plans()[static_cast<std::size_t>(iOther)].Id);
    EXPECT_EQ(m.Cell(1, 2), "50");
    ExpectSameCells(*p, before);

    // Another score drops the edit: the stored values and their sum.
    m.SumFields(2);
    EXPECT_EQ(m.Total(2), "150");
    // Score index 3 is score 4. Column 2 is down 1, distance 3, which gives the 1, 3, 2, 4, 1 read
    // from the plan below.
    m.SelectSituation(clsGameplanModel::kScore, 3);
    EXPECT_EQ(m.Cell(1, 2), std::to_string(p->GetDefGameplanRun(1, 3, 2, 4, 1)));
    EXPECT_EQ(m.Total(2), std::to_string(p->GetDefGameplanRun(1, 3, 2, 4, 1) + p->GetDefGameplanNormal(1, 3, 2, 4, 1) +
                                         p->GetDefGameplanPass(1, 3, 2, 4, 1)));
    EXPECT_EQ(m.RowCaption(1), "Target run %");
    EXPECT_EQ(m.SituationItems(3).front(), "Opp red zone");
}

TEST_F(GameplanScreenTest, PlansOfEqualNamesStayApart) {
    // Two plans share a name: each combo entry still shows, saves and exports its own plan.
    auto pFirst = Off().Item(1);
    auto pSecond = Off().Item(2);
    // From here on the name cannot tell the two plans apart; only the combo position and the Id
    // can.
    pSecond->SetName(pFirst->GetName());
    // The second plan is active while the first is edited, so a lookup by name or by active plan
    // would hit the wrong one.
    Team()->iOffGameplan = pSecond->Id;
    clsGameplanModel m(true);
    m.Load(kTeam);
    m.SelectPlan(0);
    EXPECT_EQ(m.ShownPlan(), pFirst->Id);
    TypeAll(m, {"0", "0", "0", "0", "100"});
    host.ExpectMessage(clsGameplanModel::kSaved);
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(m.ShownPlan(), pFirst->Id) << "the saved plan stays picked";
    EXPECT_EQ(m.PlanIndex(), 0);
    EXPECT_EQ(pFirst->GetOffGameplanLP(1, 1, 2, 2, 1), 100);
    EXPECT_NE(pSecond->GetOffGameplanLP(1, 1, 2, 2, 1), 100);

    host.AllowMessages();
    m.Export();
    const auto bytes = FileBytes(modGameplanFiles::OffFilePath(pFirst->GetName()));
    ASSERT_EQ(bytes.size(), modGameplanFiles::kOffFileSize);
    // Both plans have the same file name, so the file's existence proves little. The first two
    // bytes hold the plan's Id and tell which one was written.
    EXPECT_EQ(Int16At(bytes, 0), pFirst->Id);

    // Importing it back adds a third plan of that name, shown at once.
    m.Import([&](std::int16_t) { return modGameplanFiles::OffFilePath(pFirst->GetName()).string(); });
    EXPECT_EQ(host.Messages().back(), "The gameplan " + pFirst->GetName() + " has been added to your current team's list.");
    // The import is appended and picked, so it is the last entry. Its cell shows the 100 saved
    // before the export, while the active plan stays as it was.
    EXPECT_EQ(m.PlanIndex(), static_cast<int>(m.Plans().size()) - 1);
    EXPECT_EQ(m.Cell(5, 4), "100");
    EXPECT_EQ(Team()->iOffGameplan, pSecond->Id);

    // The defensive screen alike.
    ASSERT_GE(Def().Count(), 2);
    auto pDefFirst = Def().Item(1);
    auto pDefSecond = Def().Item(2);
    pDefSecond->SetName(pDefFirst->GetName());
    Team()->iDefGameplan = pDefFirst->Id;
    clsGameplanModel d(false);
    d.Load(kTeam);
    EXPECT_EQ(d.ShownPlan(), pDefFirst->Id) << "the active plan, not the last of its name";
    d.SelectPlan(1);
    EXPECT_EQ(d.ShownPlan(), pDefSecond->Id);
    d.SelectPlan(0);
    EXPECT_EQ(d.ShownPlan(), pDefFirst->Id);
    TypeAll(d, {"0", "0", "100"});
    host.ExpectMessage(clsGameplanModel::kSaved);
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(d.ShownPlan(), pDefFirst->Id);
    EXPECT_EQ(d.PlanIndex(), 0);
    EXPECT_EQ(pDefFirst->GetDefGameplanPass(1, 1, 2, 2, 1), 100);
    EXPECT_NE(pDefSecond->GetDefGameplanPass(1, 1, 2, 2, 1), 100);
}

TEST_F(GameplanScreenTest, SuggestShowsTheChosenActivePlanWithTheTeamValues) {
    // Set to something other than 50, so that the 50 below can only come from Suggest.
    Team()->iFourthDown = 10;
    clsGameplanModel m(true);
    m.Load(kTeam);
    m.Suggest();
    EXPECT_EQ(m.ShownPlan(), Team()->iOffGameplan);
    EXPECT_TRUE(m.ToggleLit());
    EXPECT_EQ(m.FourthDown(), "50");
    // Suggest may choose any field-goal value; the box must show the team's stored value plus 18.
    EXPECT_EQ(m.MaxFG(), std::to_string(Team()->iMaxFG + 18));

    clsGameplanModel d(false);
    d.Load(kTeam);
    d.Suggest();
    EXPECT_EQ(d.ShownPlan(), Team()->iDefGameplan);
    EXPECT_TRUE(d.ToggleLit());
}

TEST_F(GameplanScreenTest, ATeamWithoutPlansSavesOnlyItsTeamValues) {
    Off().Clear();
    clsGameplanModel m(true);
    m.Load(kTeam);
    EXPECT_TRUE(m.Plans().empty());
    EXPECT_EQ(m.ShownPlan(), 0);
    EXPECT_EQ(m.Cell(1, 1), "0");
    // A valid column sum, since the save still checks the columns although there is no plan to put
    // them in.
    TypeAll(m, {"100", "0", "0", "0", "0"});
    m.SetFourthDown("70");
    host.ExpectMessage(clsGameplanModel::kSaved);
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(Team()->iFourthDown, 70);
    // With no plan shown, none of these three may add a plan or fail; ShownPlan is 0 and names
    // nothing.
    m.Create();
    m.Toggle();
    m.Export();
    EXPECT_EQ(Off().Count(), 0);
}

} // namespace
