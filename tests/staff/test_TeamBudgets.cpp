// The yearly budgets of every team at the rollover: amounts stored, the
// directors' academics drift (data/director.txt) and the mail to each human
// coach.
#include "StaffData.h"

#include "common/EmailFixture.h"
#include "season/modRanking.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "support/RosterFixture.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

using namespace staff_test;

namespace {

class TeamBudgets : public ::testing::Test {
protected:
    testing_support::TempFolders folders;
    void SetUp() override {
        modGlobals::ResetGameData(0);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iYear = 2020;
        cfg.iWeek = 22;
        cfg.SetStage("Season");
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        modDatabase::g_dbStats.ExecuteScript(email_test::TemplateEmailsTable());
    }
    void TearDown() override {
        modDatabase::g_dbStats.Close();
        modGlobals::ResetGameData(0);
    }
    // A team of prestige and alumni prestige 80 whose season earned a board
    // grade of 2 and a prestige grade of 3.
    static clsTeam& AddTeam(std::int16_t iId, std::int16_t iHuman) {
        clsTeam& t = roster_test::AddTeam(iId);
        t.dPrestige = t.dAlumniPrestige = 80;
        t.SetGrades(4, 2);
        t.SetGrades(5, 3);
        modGlobals::g_oConfig->SetTeamHuman(iHuman, iId);
        return t;
    }
    static void Run(std::vector<double> draws) {
        platform::ScriptedRandom source(std::move(draws));
        platform::RandomSourceScope scope(source);
        modRanking::SetTeamBudgets();
        EXPECT_EQ(source.Remaining(), 0u);
    }
    static platform::DbRows Mails() {
        return modDatabase::g_dbStats.Query("SELECT * FROM Emails ORDER BY Id");
    }
};

const char* const kMail =
    "You will have $2,480,000 available for your athletic budget. This marks a change of $-50,000 from last "
    "season.\r\n"
    "Remember, this money needs to go towards scouting, assistants, other staff and medical training.\r\n"
    "You will also have $143,500 to spend on recruiting actions each week. Your weekly recruiting budget may also "
    "be impacted by efforts put into bringing other college-level transfers and is based on the alumni funding, "
    "other outside donations (helped by our prestige) and the number of scholarships available.\r\n"
    "So, good luck and spend wisely. Your job may depend on it.";

} // namespace

TEST_F(TeamBudgets, AHumanTeamsBudgetsAndItsMail) {
    clsTeam& t = AddTeam(1, 1);
    t.StaffBudget = 2530000;
    // Finance 80 + 1; budget 241 of the band above 79 (finance above 65) plus
    // 70,000; offer 3,450 rounded to 3,500, twenty open places, plus one cost
    // for grade 2; a new director's academics 60 up 2.
    Run({0, 0, 0, 0});
    EXPECT_EQ(modGlobals::g_aoAD[1].iFinance, 81);
    EXPECT_EQ(t.StaffBudget, 2480000);
    EXPECT_EQ(t.RecPerOffer, 3500);
    EXPECT_EQ(t.RecBudget, 143500);
    EXPECT_EQ(modGlobals::g_aoAD[1].iAcademics, 62);
    const auto rows = Mails();
    ASSERT_EQ(rows.size(), 1u);
    const auto& m = rows[0];
    EXPECT_EQ(m["From"].AsText(), "AD");
    EXPECT_EQ(m["Subject"].AsText(), "2020 Financial Constraints");
    EXPECT_EQ(m["Message"].AsText(), kMail);
    EXPECT_EQ(m["Week"].AsLong(), 22);
    EXPECT_EQ(m["Stage"].AsText(), "OS");
    EXPECT_EQ(m["Category"].AsLong(), 3);
    EXPECT_EQ(m["TeamId"].AsLong(), 1);
    EXPECT_EQ(m["Read"].AsLong() + m["Importance"].AsLong() + m["Player"].AsLong() + m["ActionButton"].AsLong(), 0);
}

TEST_F(TeamBudgets, AFirstBudgetChangesByNothingAndOnlyHumanTeamsAreMailedInListOrder) {
    AddTeam(1, 2).StaffBudget = 0;
    AddTeam(2, 0);
    AddTeam(3, 1).StaffBudget = 1000000;
    modGlobals::g_aoAD[3].iAcademics = 70;
    Run({0, 0, 0, kTop, 0, 0, 0, kTop, 0, 0, 0, kTop});
    const auto rows = Mails();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["TeamId"].AsLong(), 1);
    EXPECT_NE(rows[0]["Message"].AsText().find("a change of $0 from last season."), std::string::npos);
    EXPECT_EQ(rows[1]["TeamId"].AsLong(), 3);
    EXPECT_NE(rows[1]["Message"].AsText().find("a change of $1,480,000 from"), std::string::npos);
    // The computer's team moves alike, unmailed.
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(2)->StaffBudget, 2480000);
    EXPECT_EQ(modGlobals::g_aoAD[2].iAcademics, 65);
    EXPECT_EQ(modGlobals::g_aoAD[3].iAcademics, 74);
}

TEST_F(TeamBudgets, TheAcademicsDriftBySuspensionsAndLevel) {
    clsTeam& t = AddTeam(1, 0);
    const std::int16_t aiLevel[] = {90, 70, 60, 40}; // one in each column
    for (const auto& w : Rows("director.txt", "drift")) {
        t.dAcademics = w[0] == "other" ? 7 : std::stod(w[0]);
        for (std::size_t c = 0; c < 4; ++c)
            for (const bool bTop : {false, true}) {
                clsAD& ad = modGlobals::g_aoAD[1];
                ad.iAcademics = aiLevel[c];
                const std::string& sCell = w[c + 1];
                SCOPED_TRACE("suspensions " + w[0] + ", level " + std::to_string(aiLevel[c]));
                if (sCell == "0") {
                    Run({0, 0, 0});
                    EXPECT_EQ(ad.iAcademics, aiLevel[c]);
                    continue;
                }
                const Range r = ParseRange(sCell.substr(1), "..");
                Run({0, 0, 0, bTop ? kTop : 0.0});
                EXPECT_EQ(ad.iAcademics, aiLevel[c] + (sCell[0] == '+' ? 1 : -1) * (bTop ? r.hi : r.lo));
            }
    }
    // A new director starts at 60 and, with no suspensions, ends at 62 to 65.
    t.dAcademics = 0;
    for (const bool bTop : {false, true}) {
        modGlobals::g_aoAD[1].iAcademics = 0;
        Run({0, 0, 0, bTop ? kTop : 0.0});
        EXPECT_EQ(modGlobals::g_aoAD[1].iAcademics, bTop ? 65 : 62);
    }
}

TEST_F(TeamBudgets, TheAcademicsLevelRisesPast100ButNeverReaches0) {
    clsTeam& t = AddTeam(1, 0);
    clsAD& ad = modGlobals::g_aoAD[1];
    // Up 1 to 3 from 99 passes 100: nothing holds a rise.
    ad.iAcademics = 99;
    t.dAcademics = 0;
    Run({0, 0, 0, kTop});
    EXPECT_EQ(ad.iAcademics, 102);
    Run({0, 0, 0, kTop});
    EXPECT_EQ(ad.iAcademics, 105);
    // Down 1 to 3 from 2 stops at 1, so the next year is not taken for a new
    // director's 0.
    ad.iAcademics = 2;
    t.dAcademics = 7;
    Run({0, 0, 0, kTop});
    EXPECT_EQ(ad.iAcademics, 1);
    Run({0, 0, 0, 0});
    EXPECT_EQ(ad.iAcademics, 1);
}
