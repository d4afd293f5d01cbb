// Staff and budgets in a whole league: made by league creation, spent by the
// computer leaving Training Camp week 1, renewed by the rollover, kept by a
// save and a load.
#include "core/clsCoach.h"
#include "core/clsOptions.h"
#include "core/modGlobals.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "season/modWeek.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

namespace {

// Starts from the staff budget and takes off the listed staff costs, the scouting service and the
// salaries of the three assistant posts. The service id and all three coach ids must exist,
// because each lookup is dereferenced without a check. A result below zero means these costs alone
// exceed the budget.
std::int64_t MoneyLeft(const clsTeam& t) {
    std::int64_t l = t.StaffBudget - t.Trainer - t.StrCoach - t.Tutors -
                     static_cast<std::int64_t>(modGlobals::g_oRecruitServices->ItemById(t.ScoutService)->dCost);
    for (const std::int32_t lId : {t.OffCoord, t.DefCoord, t.STCoach})
        l -= modGlobals::g_oCoaches->ItemById(lId)->Salary;
    return l - 200000; // the scouts' base salaries
}

} // namespace

TEST(StaffLeague, CreatedCoachesServicesAndSpending) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    for (const auto& p : *modGlobals::g_oCoaches) {
        SCOPED_TRACE("coach " + std::to_string(p->Id) + " job " + std::to_string(p->iJob));
        EXPECT_GE(p->GetAge(), 28);
        EXPECT_LE(p->GetAge(), 58);
        EXPECT_GE(p->iExperience, 0);
        EXPECT_EQ(p->Salary % 25000, 0);
        const auto [lLow, lHigh] = p->iJob == 3 ? std::pair{100000, 300000}
                                   : p->iJob == 4 ? std::pair{300000, 2100000}
                                                  : std::pair{300000, 700000};
        EXPECT_GE(p->Salary, lLow);
        EXPECT_LE(p->Salary, lHigh);
        const bool bOffence = p->ScoutQB != 0;
        const bool bDefence = p->ScoutDL != 0;
        EXPECT_EQ(p->iJob == 3, p->ScoutST != 0);
        // The bools add up as integers, so a sum of 1 means the coach has ratings in exactly one
        // of the three areas. That includes job 4, which by the check above can have offence or
        // defence but not special teams.
        EXPECT_EQ(bOffence + bDefence + (p->ScoutST != 0), 1);
        EXPECT_GT(p->Motivation, 0);
    }
    const auto& services = *modGlobals::g_oRecruitServices;
    ASSERT_EQ(services.Count(), 15);
    // Ranks 16 to 20 lie past the 15 services and must give 0, the id of an empty place.
    for (std::int16_t p = 1; p <= 20; ++p) {
        if (p > 15) {
            EXPECT_EQ(services.GetRankId(p), 0);
            continue;
        }
        ASSERT_TRUE(services.ItemById(services.GetRankId(p)));
        // Rank 1 has nothing before it. From rank 2 on, a cost may equal the previous one but not
        // exceed it, so rank 1 is the dearest.
        if (p > 1) {
            EXPECT_LE(services.ItemById(services.GetRankId(p))->dCost,
                      services.ItemById(services.GetRankId(p - 1))->dCost);
        }
    }
    int nWithin = 0;
    for (const auto& t : *modGlobals::g_oTeams) {
        // This has to end the test on failure, since MoneyLeft dereferences the same lookup.
        ASSERT_TRUE(services.ItemById(t->ScoutService)) << t->Id;
        if (MoneyLeft(*t) < 0)
            continue;
        // Whoever starts with money to spend ends within the staff budget.
        ++nWithin;
        EXPECT_LE(t->GetStaffSalary() + services.ItemById(t->ScoutService)->dCost, t->StaffBudget) << t->Id;
    }
    // Without this the loop could skip all the teams and pass with no budget compared.
    EXPECT_GT(nWithin, 0);
}

TEST(StaffLeague, TheYearsMoneyFromCampToRolloverAndThroughASave) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iAutosave = 0;
    auto& teams = *modGlobals::g_oTeams;
    // The user runs his own budget; the computer spends every other team's.
    modGlobals::g_oOptions->SetHumanBudgetAI(1, 1);
    // Starting both from 0 shows what the advance itself did: team 1 must still have 0, team 2 at
    // least 15000.
    for (const std::int16_t iTeam : {1, 2})
        teams.ItemById(iTeam)->ScoutAdvanced = 0;
    modWeek::AdvanceWeek(2);
    ASSERT_EQ(cfg.iWeek, 2);
    EXPECT_EQ(teams.ItemById(1)->ScoutAdvanced, 0);
    EXPECT_GE(teams.ItemById(2)->ScoutAdvanced, 15000);

    // Stage and week are set by hand, so a single advance crosses into the Offseason without
    // playing the weeks between.
    cfg.SetStage("Season");
    cfg.iWeek = 22;
    cfg.iSeason = 1;
    // 1 marks a value not yet renewed. It fails the checks for more than 1 below, and it is no
    // multiple of 250 either.
    for (const auto& t : teams)
        t->RecPerOffer = t->RecBudget = 1;
    modWeek::AdvanceWeek(2);
    ASSERT_EQ(cfg.GetStage(), "Offseason");
    for (const auto& t : teams) {
        EXPECT_GT(t->StaffBudget, 1500000) << t->Id;
        EXPECT_GT(t->RecBudget, 1) << t->Id;
        EXPECT_GT(t->RecPerOffer, 1) << t->Id;
        EXPECT_EQ(t->RecPerOffer % 250, 0) << t->Id;
        EXPECT_GE(modGlobals::g_aoAD[t->Id].iAcademics, 1);
    }
    const auto mails = modDatabase::g_dbStats.Query(
        "SELECT TeamId, Subject FROM Emails WHERE Subject LIKE '% Financial Constraints' ORDER BY Id");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["TeamId"].AsLong(), 1);
    // The year has already moved on when the mail is read, so its subject carries the year before:
    // with iYear at 2041 it would begin with 2040.
    EXPECT_EQ(mails[0]["Subject"].AsText(), std::to_string(cfg.iYear - 1) + " Financial Constraints");

    // A save and a load keep services, places, salaries and directors.
    const auto bytes = modBinary::BuildSaveFile();
    // These values are copied out before the install, then compared with what the globals hold
    // after it.
    const double dCost = modGlobals::g_oRecruitServices->ItemById(7)->dCost;
    const std::int16_t iPlace1 = modGlobals::g_oRecruitServices->GetRankId(1);
    const std::int32_t lSalaries = teams.ItemById(3)->GetStaffSalary();
    const std::int16_t iFinance = modGlobals::g_aoAD[3].iFinance;
    modBinary::InstallGame(modBinary::CheckSaveFile(bytes, "test", modDatabase::g_dbStats, modDatabase::g_dbSetup));
    EXPECT_EQ(modGlobals::g_oRecruitServices->ItemById(7)->dCost, dCost);
    EXPECT_EQ(modGlobals::g_oRecruitServices->GetRankId(1), iPlace1);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(3)->GetStaffSalary(), lSalaries);
    EXPECT_EQ(modGlobals::g_aoAD[3].iFinance, iFinance);
    // Saving the loaded game must give the same bytes again, which also covers data not compared
    // one by one above.
    EXPECT_EQ(modBinary::BuildSaveFile(), bytes);
}
