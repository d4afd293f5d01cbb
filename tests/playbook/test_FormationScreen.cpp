// The offensive and defensive formation screens without the screen, on the
// small test league: the texts and fit dots against the tables written down in
// data/formation_screens.txt, Save's checks in order with their messages, the
// lock of the philosophy, the formation shown first, Suggest with the week's
// saved mix per team, and the saved mix being what play calling reads, also
// after the league is saved and loaded.
#include "core/clsTeam.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "playbook/clsDefFormationModel.h"
#include "playbook/clsOffFormationModel.h"
#include "playbook/modFormations.h"
#include "platform/Random.h"
#include "season/modWeek.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

// The written-down tables: one entry per line, fields split at '|'.
std::vector<std::vector<std::string>> Written(const std::string& sKind, const std::string& sSide) {
    std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/playbook/data/formation_screens.txt");
    std::vector<std::vector<std::string>> rows;
    std::string sLine;
    while (std::getline(in, sLine)) {
        std::vector<std::string> fields;
        std::stringstream ss(sLine);
        std::string s;
        while (std::getline(ss, s, '|')) fields.push_back(s);
        if (fields.size() >= 3 && fields[0] == sKind && fields[1] == sSide)
            rows.emplace_back(fields.begin() + 2, fields.end());
    }
    EXPECT_FALSE(rows.empty()) << sKind << " " << sSide;
    return rows;
}

std::vector<int> Numbers(const std::string& s) {
    std::vector<int> v;
    std::stringstream ss(s);
    for (int i; ss >> i;) v.push_back(i);
    return v;
}

// Every draw the same point of its range.
class SteadyRandom : public platform::IRandomSource {
public:
    explicit SteadyRandom(double d) : m_d(d) {}
    double Next() override { return m_d; }

private:
    double m_d;
};

class FormationScreenTest : public ::testing::Test {
protected:
    void SetUp() override { At("Season", 5); }
    void At(const std::string& sStage, std::int16_t iWeek) {
        modGlobals::g_oConfig->SetStage(sStage);
        modGlobals::g_oConfig->iWeek = iWeek;
    }
    clsTeam& Team(std::int16_t iTeam = 1) { return *modGlobals::g_oTeams->ItemById(iTeam); }
    template <class Model>
    void Open(Model& m, std::int16_t iTeam = 1) {
        m.g_sTeamId = std::to_string(iTeam);
        m.LoadFormationInfo();
    }
    // Every column 100 in row 1 and 0 elsewhere.
    static void OneFormation(clsFormationMixModel& m, std::int16_t iRow = 1) {
        for (std::int16_t r = 1; r <= m.Rows(); ++r)
            for (std::int16_t c = 1; c <= m.Columns(); ++c) m.SetBox(r, c, r == iRow ? "100" : "0");
    }
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
};

// The team's offensive mix as 75 numbers, row by row.
std::vector<double> OffMix(const clsTeam& t) {
    std::vector<double> v;
    for (std::int16_t f = 1; f <= 15; ++f)
        for (double d : {t.GetInsideRun(f), t.GetOutsideRun(f), t.GetShortPass(f), t.GetMedPass(f), t.GetLongPass(f)})
            v.push_back(d);
    return v;
}
std::vector<double> DefMix(const clsTeam& t) {
    std::vector<double> v;
    for (std::int16_t f = 1; f <= 10; ++f)
        for (double d : {t.GetDefNorm(f), t.GetDefRun(f), t.GetDefPass(f)}) v.push_back(d);
    return v;
}

} // namespace

// ---------------------------------------------------------------------------
// Texts, combo and fit dots

TEST_F(FormationScreenTest, CombosDescriptionsAndFitDotsFollowTheWrittenTables) {
    clsOffFormationModel off;
    clsDefFormationModel def;
    Open(off);
    Open(def);
    const std::pair<clsFormationMixModel*, const char*> sides[] = {{&off, "off"}, {&def, "def"}};
    for (const auto& [pModel, sSide] : sides) {
        clsFormationMixModel& m = *pModel;
        const auto combo = Written("combo", sSide).front();
        EXPECT_EQ(m.PhilosophyNames(), combo) << sSide;
        for (const auto& row : Written("desc", sSide))
            EXPECT_EQ(m.Description(row[0]), row[1]) << sSide << " " << row[0];
        for (const auto& row : Written("fit", sSide)) {
            m.ChoosePhilosophy(row[0]);
            EXPECT_EQ(m.sCombo, row[0]);
            std::vector<std::int16_t> expected(static_cast<std::size_t>(m.Rows()) + 1, 1);
            for (int r : Numbers(row[1])) expected[static_cast<std::size_t>(r)] = 2;
            for (int r : Numbers(row[2])) expected[static_cast<std::size_t>(r)] = 0;
            for (std::int16_t r = 1; r <= m.Rows(); ++r)
                EXPECT_EQ(m.aiFit[static_cast<std::size_t>(r)], expected[static_cast<std::size_t>(r)])
                    << sSide << " " << row[0] << " row " << r;
        }
    }
    // Choosing a front draws its own formation ("4-2-5" is formation 10);
    // nothing of the team changes.
    const std::int16_t iDefense = Team().iDefense;
    def.ChoosePhilosophy("4-2-5");
    EXPECT_EQ(def.iShown, 10);
    EXPECT_EQ(Team().iDefense, iDefense);
}

TEST_F(FormationScreenTest, OpeningShowsTheTeamsMixPhilosophyAndScoutingForEachSide) {
    clsTeam& t = Team();
    t.iOffense = 0; // never set: shown as "Balanced"
    t.iDefense = 7;
    t.SetInsideRun(3, 41);
    clsOffFormationModel off;
    Open(off);
    EXPECT_EQ(off.Box(3, 1), "41");
    EXPECT_EQ(off.sCombo, "Balanced");
    EXPECT_EQ(off.sScouting, modRosterAI::GetTeamScoutingText(1, 1, 0));
    for (std::int16_t c = 1; c <= 5; ++c) {
        std::int32_t lSum = 0;
        for (std::int16_t r = 1; r <= 15; ++r) lSum += std::stoi(off.Box(r, c));
        EXPECT_EQ(off.Total(c), lSum) << c;
    }
    clsDefFormationModel def;
    Open(def);
    EXPECT_EQ(def.sCombo, "4-2-5");
    EXPECT_EQ(def.Box(2, clsDefFormationModel::TargetRun), std::to_string(static_cast<int>(t.GetDefRun(2))));
    EXPECT_EQ(def.sScouting, modRosterAI::GetTeamScoutingText(1, 2, 0));

    // A key naming no team: an empty screen, and nothing to suggest or save.
    clsOffFormationModel none;
    Open(none, 99);
    EXPECT_EQ(none.Box(1, 1), "");
    EXPECT_EQ(none.iShown, 0);
    EXPECT_FALSE(none.Suggest());
    EXPECT_FALSE(none.Save());
}

// The picture shown first: offence by the sum of the five columns, defence by
// the normal column alone; ties go to the lower formation, all 0 to the first.
TEST_F(FormationScreenTest, TheFormationShownFirstHasTheHighestScore) {
    clsTeam& t = Team();
    struct Case {
        const char* sWhat;
        std::map<std::int16_t, std::int16_t> cells; // formation -> share in every column
        std::int16_t iOff, iDef;
    };
    const Case cases[] = {
        {"one highest", {{6, 60}, {2, 40}}, 6, 6},
        {"a tie", {{9, 50}, {4, 50}}, 4, 4},
        {"all 0", {}, 1, 1},
    };
    for (const Case& c : cases) {
        for (std::int16_t f = 1; f <= 15; ++f) {
            const std::int16_t v = c.cells.count(f) ? c.cells.at(f) : 0;
            t.SetInsideRun(f, v);
            t.SetOutsideRun(f, 0);
            t.SetShortPass(f, 0);
            t.SetMedPass(f, 0);
            t.SetLongPass(f, 0);
            if (f <= 10) {
                t.SetDefNorm(f, v);
                t.SetDefRun(f, f == 10 ? 100 : 0); // the other focuses do not count
                t.SetDefPass(f, 0);
            }
        }
        clsOffFormationModel off;
        Open(off);
        EXPECT_EQ(off.iShown, c.iOff) << c.sWhat;
        clsDefFormationModel def;
        Open(def);
        EXPECT_EQ(def.iShown, c.iDef) << c.sWhat;
    }
    // The offence sums all five columns.
    t.SetLongPass(12, 70);
    clsOffFormationModel off;
    Open(off);
    EXPECT_EQ(off.iShown, 12);
    // The drawing's markers carry the team's players.
    EXPECT_TRUE(off.oDiagram.aLabels[1].bVisible);
    EXPECT_GT(modOffPlayDiag::g_alOffDiagIds[1], 0);
}

// ---------------------------------------------------------------------------
// Save

TEST_F(FormationScreenTest, SaveChecksEveryColumnFirstAndStoresOnlyWhenAllAre100) {
    struct Edit {
        std::int16_t iRow, iColumn;
        const char* sText;
    };
    struct Stored {
        std::int16_t iRow, iColumn;
        const char* sBox;
        double dValue;
    };
    struct Case {
        const char* sWhat;
        bool bOffence;
        std::vector<Edit> edits; // over 100 in row 1 of every column
        std::string sMessage;    // empty: saved
        std::vector<Stored> stored; // box texts and team values after
    };
    const std::string kOffIR = "The total for the inside run formations must equal 100%, it currently is ";
    const Case cases[] = {
        {"a column at 99", true, {{1, 3, "99"}}, "The total for the short pass formations must equal 100%, it currently is 99%", {}},
        {"90 and 110: only the first column", true, {{1, 1, "90"}, {1, 5, "110"}}, kOffIR + "90%", {}},
        {"an empty box counts 0", true, {{1, 2, ""}, {2, 2, "100"}, {3, 4, ""}}, "", {{1, 2, "0", 0}, {3, 4, "0", 0}}},
        {"12.5 and 13.5 give 12 and 14", true, {{1, 1, "74"}, {2, 1, "12.5"}, {3, 1, "13.5"}}, "",
         {{2, 1, "12.5", 12}, {3, 1, "13.5", 14}}},
        {"120 and -20 stored", true, {{1, 4, "120"}, {2, 4, "-20"}}, "", {{1, 4, "120", 120}, {2, 4, "-20", -20}}},
        {"outside 16 bits is no number", true, {{2, 1, "40000"}, {3, 1, "1e9"}, {4, 5, " 1e0 "}, {1, 5, "99"}}, "",
         {{2, 1, "0", 0}, {3, 1, "0", 0}, {4, 5, " 1e0 ", 1}}},
        {"a wide total never wraps", true, {{1, 1, "32767"}, {2, 1, "32767"}, {3, 1, "1"}}, kOffIR + "65535%", {}},
        {"normal 100, target run 95", false, {{1, 2, "95"}},
         "The total for the target run defensive formations must equal 100%, it currently is 95%", {}},
        {"normal first", false, {{1, 1, "x"}, {1, 3, "5"}},
         "The total for the normal defensive formations must equal 100%, it currently is 0%", {}},
        {"target pass", false, {{1, 3, "101"}},
         "The total for the target pass defensive formations must equal 100%, it currently is 101%", {}},
        {"a defensive mix spread out", false, {{1, 1, "30"}, {7, 1, "70"}}, "", {{7, 1, "70", 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        clsOffFormationModel off;
        clsDefFormationModel def;
        clsFormationMixModel& m = c.bOffence ? static_cast<clsFormationMixModel&>(off) : def;
        Open(m);
        const auto before = c.bOffence ? OffMix(Team()) : DefMix(Team());
        OneFormation(m);
        for (const Edit& e : c.edits) m.SetBox(e.iRow, e.iColumn, e.sText);
        m.SumFields();
        const std::int32_t lShownTotal = m.Total(1);
        host.ExpectMessage(c.sMessage.empty() ? std::string("Your changes have been saved.") : c.sMessage);
        EXPECT_EQ(m.Save(), c.sMessage.empty());
        EXPECT_EQ(m.Total(1), lShownTotal); // Save leaves the totals shown
        const auto after = c.bOffence ? OffMix(Team()) : DefMix(Team());
        if (!c.sMessage.empty()) {
            EXPECT_EQ(after, before);
            continue;
        }
        for (const Stored& e : c.stored) {
            EXPECT_EQ(m.Box(e.iRow, e.iColumn), e.sBox);
            const double dStored = after[static_cast<std::size_t>((e.iRow - 1) * m.Columns() + (e.iColumn - 1))];
            EXPECT_EQ(dStored, e.dValue) << e.iRow << "," << e.iColumn;
        }
    }
}

// The combo is enabled in week 2 of any stage, but only week 2 of Training
// Camp applies its choice.
TEST_F(FormationScreenTest, ThePhilosophyIsLockedOutsideWeekTwoAndAppliedOnlyInCamp) {
    struct Case {
        const char* sStage;
        std::int16_t iWeek;
        bool bEnabled, bApplied;
    };
    const Case cases[] = {{"Training Camp", 1, false, false},
                          {"Training Camp", 2, true, true},
                          {"Training Camp", 3, false, false},
                          {"Season", 2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sStage) + " " + std::to_string(c.iWeek));
        At(c.sStage, c.iWeek);
        Team().iOffense = 5;
        Team().iDefense = 1;
        clsOffFormationModel off;
        clsDefFormationModel def;
        for (clsFormationMixModel* pModel : {static_cast<clsFormationMixModel*>(&off), static_cast<clsFormationMixModel*>(&def)}) {
            Open(*pModel);
            EXPECT_EQ(pModel->bComboEnabled, c.bEnabled);
            pModel->ChoosePhilosophy(pModel == &off ? "Option" : "3-4");
            OneFormation(*pModel);
            host.ExpectMessage("Your changes have been saved.");
            EXPECT_TRUE(pModel->Save());
        }
        EXPECT_EQ(Team().iOffense, c.bApplied ? 6 : 5);
        EXPECT_EQ(Team().iDefense, c.bApplied ? 2 : 1);
    }
}

// A refused save leaves the philosophy and the game plans alone; a save that
// passes applies the new philosophy and rebuilds that side's default plans,
// and an unchanged philosophy rebuilds none.
TEST_F(FormationScreenTest, ARefusedSaveChangesNeitherPhilosophyNorPlans) {
    At("Training Camp", 2);
    clsTeam& t = Team();
    t.iOffense = 5;
    t.iDefense = 1;
    auto offPlan = [] { return modGlobals::g_aoOffGameplans[1].Item("1"); };
    auto defPlan = [] { return modGlobals::g_aoDefGameplans[1].Item("1"); };
    ASSERT_TRUE(offPlan());
    ASSERT_TRUE(defPlan());
    const auto offBefore = offPlan();
    const auto defBefore = defPlan();

    clsOffFormationModel off;
    Open(off);
    off.ChoosePhilosophy("West Coast");
    OneFormation(off);
    off.SetBox(1, 2, "99");
    host.ExpectMessage("The total for the outside run formations must equal 100%, it currently is 99%");
    EXPECT_FALSE(off.Save());
    EXPECT_EQ(t.iOffense, 5);
    EXPECT_EQ(offPlan(), offBefore);

    clsDefFormationModel def;
    Open(def);
    def.ChoosePhilosophy("5-2");
    OneFormation(def);
    def.SetBox(4, 3, "1");
    host.ExpectMessage("The total for the target pass defensive formations must equal 100%, it currently is 101%");
    EXPECT_FALSE(def.Save());
    EXPECT_EQ(t.iDefense, 1);
    EXPECT_EQ(defPlan(), defBefore);

    // The same choices saved with right totals.
    off.SetBox(1, 2, "100");
    def.SetBox(4, 3, "0");
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(off.Save());
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(def.Save());
    EXPECT_EQ(t.iOffense, 1);
    EXPECT_EQ(t.iDefense, 5);
    const auto offRebuilt = offPlan();
    const auto defRebuilt = defPlan();
    EXPECT_NE(offRebuilt, offBefore);
    EXPECT_NE(defRebuilt, defBefore);
    EXPECT_EQ(defRebuilt->iDefense, 5);

    // Saved again with the philosophy unchanged: no plan is rebuilt.
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(off.Save());
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(def.Save());
    EXPECT_EQ(offPlan(), offRebuilt);
    EXPECT_EQ(defPlan(), defRebuilt);
}

// ---------------------------------------------------------------------------
// Suggest and the week's saved mixes

using SavedMixesFormationScreens = FormationScreenTest;

TEST_F(SavedMixesFormationScreens, TwoSuggestsInAWeekAgreeAndTheNextWeekDrawsAnew) {
    struct Side {
        const char* sWhat;
        std::function<std::unique_ptr<clsFormationMixModel>()> fnMake;
        std::function<std::vector<double>(const clsTeam&)> fnMix;
    };
    const Side sides[] = {
        {"offence", [] { return std::make_unique<clsOffFormationModel>(); }, OffMix},
        {"defence", [] { return std::make_unique<clsDefFormationModel>(); }, DefMix},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.sWhat);
        modWeek::ClearSavedFormationMixes();
        auto m = s.fnMake();
        Open(*m);
        SteadyRandom low(0.0), high(0.9999);
        std::vector<double> first;
        {
            platform::RandomSourceScope scope(low);
            ASSERT_TRUE(m->Suggest());
            first = s.fnMix(Team());
        }
        // The boxes show the suggestion at once.
        EXPECT_EQ(m->Box(1, 1), std::to_string(static_cast<int>(first[0])));
        {
            // Another screen of the same week: the saved mix, not new draws.
            platform::RandomSourceScope scope(high);
            auto again = s.fnMake();
            Open(*again);
            ASSERT_TRUE(again->Suggest());
            EXPECT_EQ(s.fnMix(Team()), first);
        }
        // Another team draws its own mix and leaves team 1's saved one.
        {
            platform::RandomSourceScope scope(high);
            auto other = s.fnMake();
            Open(*other, 2);
            ASSERT_TRUE(other->Suggest());
            EXPECT_NE(s.fnMix(Team(2)), first);
        }
        // The week moves on: a new mix.
        modWeek::ClearSavedFormationMixes();
        {
            platform::RandomSourceScope scope(high);
            ASSERT_TRUE(m->Suggest());
            EXPECT_NE(s.fnMix(Team()), first);
        }
    }
}

// Week 2 of Training Camp: the first Suggest after opening and every Suggest
// for another philosophy draw anew; the team keeps its philosophy until Save
// while the combo shows the chosen one.
TEST_F(SavedMixesFormationScreens, InCampWeekTwoFollowThePhilosophyChosen) {
    At("Training Camp", 2);
    clsTeam& t = Team();
    t.iOffense = 5;
    SteadyRandom low(0.0), mid(0.5);
    clsOffFormationModel off;
    Open(off);
    {
        platform::RandomSourceScope scope(low);
        off.Suggest(); // fills the saved mix for "Balanced"
    }
    const auto balanced = OffMix(t);
    clsOffFormationModel reopened; // a new visit draws anew even for the same philosophy
    Open(reopened);
    {
        platform::RandomSourceScope scope(mid);
        reopened.Suggest();
    }
    EXPECT_NE(OffMix(t), balanced);
    const auto balancedMid = OffMix(t);
    {
        platform::RandomSourceScope scope(low);
        reopened.Suggest(); // the same philosophy again: the saved mix
    }
    EXPECT_EQ(OffMix(t), balancedMid);
    reopened.ChoosePhilosophy("Run N Gun");
    {
        platform::RandomSourceScope scope(mid);
        reopened.Suggest();
    }
    EXPECT_NE(OffMix(t), balancedMid); // drawn for "Run N Gun"
    EXPECT_EQ(reopened.sCombo, "Run N Gun");
    EXPECT_EQ(t.iOffense, 5);
    // Save applies it.
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(reopened.Save());
    EXPECT_EQ(t.iOffense, 4);
}

// A defensive Suggest writes the saved formation mix back and leaves the
// coverage, blitz and blitzer shares as they stand.
TEST_F(SavedMixesFormationScreens, OfTheDefenceWriteOnlyTheFormationShares) {
    clsTeam& t = Team();
    modWeek::ClearSavedFormationMixes();
    clsDefFormationModel def;
    Open(def);
    SteadyRandom low(0.0);
    platform::RandomSourceScope scope(low);
    def.Suggest();
    const auto& mix = modGlobals::g_SavedDefMix.at("1");
    EXPECT_EQ(mix.iSaved, 1);
    EXPECT_EQ(mix.aiBlitzPos[0], t.GetBlitzPos(1));
    t.SetMan(1, 77);
    t.SetBlitzPos(1, 33);
    t.SetDefNorm(1, 5);
    def.Suggest();
    EXPECT_EQ(t.GetMan(1), 77);
    EXPECT_EQ(t.GetBlitzPos(1), 33);
    EXPECT_EQ(t.GetDefNorm(1), mix.aiForm[0][1]);
}

// ---------------------------------------------------------------------------
// What play calling reads

TEST_F(FormationScreenTest, AMixSavedOnEachScreenIsWhatTheChoosersReadAlsoAfterSaveAndLoad) {
    clsOffFormationModel off;
    Open(off);
    OneFormation(off, 1);
    // Each play type its own formation.
    const std::int16_t aiOff[] = {0, 4, 14, 8, 12, 7};
    for (std::int16_t c = 1; c <= 5; ++c) {
        off.SetBox(1, c, "0");
        off.SetBox(aiOff[c], c, "100");
    }
    clsDefFormationModel def;
    Open(def);
    OneFormation(def, 1);
    const std::int16_t aiDef[] = {0, 7, 5, 8}; // normal, target run, target pass
    for (std::int16_t c = 1; c <= 3; ++c) {
        def.SetBox(1, c, "0");
        def.SetBox(aiDef[c], c, "100");
    }
    host.AllowMessages();
    ASSERT_TRUE(off.Save());
    ASSERT_TRUE(def.Save());
    auto check = [&](const char* sWhen) {
        SCOPED_TRACE(sWhen);
        const clsTeam& t = Team();
        for (double d : {0.0, 0.5, 0.9999}) {
            SteadyRandom r(d);
            platform::RandomSourceScope scope(r);
            EXPECT_EQ(t.ChooseInsideRunForm(), 4);
            EXPECT_EQ(t.ChooseOutsideRunForm(), 14);
            EXPECT_EQ(t.ChooseShortPassForm(), 8);
            EXPECT_EQ(t.ChooseMedPassForm(), 12);
            EXPECT_EQ(t.ChooseLongPassForm(), 7);
            EXPECT_EQ(t.ChooseDefNormForm(), 7);
            EXPECT_EQ(t.ChooseDefRunForm(), 5);
            EXPECT_EQ(t.ChooseDefPassForm(), 8);
        }
    };
    check("saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto saves = modGameFlows::ListSaveGames();
    ASSERT_FALSE(saves.empty());
    ASSERT_EQ(modGameFlows::LoadSave(saves.front()), 1);
    check("loaded");
}
