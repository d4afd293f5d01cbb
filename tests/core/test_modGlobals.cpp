/*
 * Checks that a reset gives every league global a new, empty object, that the tables refuse slots
 * out of range, and when the league counts as not whole. The first test fills the globals, keeps
 * pointers to some old objects, resets, and compares both sides. The whole-league mark survives a
 * reset, so the test that changes it has to set it back itself.
 */
#include "common/modMainWindow.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "playbook/modGameplan.h"
#include "season/modSchedule.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class modGlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { modGlobals::ResetGameData(0); }
    void TearDown() override {
        // The handler is dropped first because one test installs a lambda that refers to its own
        // local counter, which no longer exists at this point.
        modMainWindow::SetHideHandler({});
        modGlobals::ResetGameData(0);
    }
};

// Id has a different integer width from class to class, so the number is converted to the type of
// the member it is stored in.
template <class T>
std::shared_ptr<T> Make(std::int32_t id) {
    auto p = std::make_shared<T>();
    p->Id = static_cast<decltype(p->Id)>(id);
    return p;
}

// Puts something into every kind of league global.
void FillLeague() {
    using namespace modGlobals;
    // Many entries go into high slots, such as 15, 200 or 21, so that a reset loop that stops one
    // short would leave something behind for the test to find.
    g_oConfig->iYear = 2015;
    g_oConfig->SetStage("Season");
    g_oOptions->iAcademics = 1;
    g_oTeams->Add(Make<clsTeam>(1));
    g_oPlayers->Add(Make<clsPlayer>(7));
    g_oCoaches->Add(Make<clsCoach>(3));
    g_oConferences->Add(Make<clsConference>(2));
    g_oMoraleList->Add(Make<clsMorale>(4));
    g_oLeague->SetLeagueName("First League");
    g_oFirstNames->Add(Make<clsName>(1));
    g_oLastNames->Add(Make<clsName>(1));
    g_oOffPlays->Add(Make<clsOffPlay>(5));
    g_aoOffFormPlays[15].Add(Make<clsOffPlay>(5));
    g_aoDefFormPlays[10].Add(Make<clsDefPlay>(6));
    g_aoWatchList[200].Add(Make<clsWatch>(9));
    g_aoVisitList[1].Add(Make<clsWatch>(9));
    g_aoOffGameplans[1].Add(Make<clsOffGamePlan>(1));
    g_aoAD[1].lFirstName = 1;
    // Schedules and team records are keyed by GameId and TeamId, not by Id, so Make cannot build
    // them.
    g_oWeekSchedule[21].Add([] { auto p = std::make_shared<clsSchedule>(); p->GameId = 1; return p; }());
    g_oTeamRecords[6].Add([] { auto p = std::make_shared<clsTeamRecord>(); p->TeamId = 1; return p; }());
    g_aiSummaryTeams[200] = 5;
    g_iScheduleBids[200][31] = 3;
    g_aReportCards[1].iOverall = 88;
    modSchedule::g_iGameCount[200] = 13;
    g_iCommishLogin = 1;
}

} // namespace

TEST_F(modGlobalsTest, ResetLeavesEveryLeagueGlobalNewAndEmpty) {
    using namespace modGlobals;
    FillLeague();
    // Holding these pointers keeps the old objects alive through the reset. Without them the old
    // league would be destroyed and could not be compared with the new one.
    const auto pOldTeams = g_oTeams.Shared();
    const auto pOldWatch = g_aoWatchList.Slot(200).Shared();
    const auto pMusic = g_oMusic.Shared();

    // Enters through modGameplan's reset, not the one in modGlobals that the other tests call, and
    // expects the globals of modGlobals and modSchedule to be cleared as well.
    modGameplan::ResetGameData(0);

    EXPECT_EQ(g_oConfig->iYear, 0);
    EXPECT_EQ(g_oConfig->GetStage(), "");
    EXPECT_EQ(g_oOptions->iAcademics, 0);
    // Counts are not negative, so a sum of 0 proves that each list is empty.
    EXPECT_EQ(g_oTeams->Count() + g_oPlayers->Count() + g_oCoaches->Count() + g_oConferences->Count() + g_oMoraleList->Count(), 0);
    EXPECT_EQ(g_oLeague->GetLeagueName(), "");
    EXPECT_EQ(g_oOffPlays->Count() + g_aoOffFormPlays[15].Count() + g_aoDefFormPlays[10].Count(), 0);
    EXPECT_EQ(g_aoWatchList[200].Count() + g_aoVisitList[1].Count() + g_aoOffGameplans[1].Count(), 0);
    EXPECT_EQ(g_aoAD[1].lFirstName, 0);
    EXPECT_EQ(g_oTeamRecords[6].Count(), 0);
    for (long long w = 1; w <= 21; ++w)
        EXPECT_EQ(g_oWeekSchedule[w].Count(), 0) << "week " << w;
    EXPECT_EQ(g_aiSummaryTeams[200], 0);
    EXPECT_EQ(g_iScheduleBids[200][31], 0);
    EXPECT_EQ(g_aReportCards[1].iOverall, 0);
    EXPECT_EQ(modSchedule::g_iGameCount[200], 0);
    EXPECT_EQ(g_iCommishLogin, 0);

    // The old objects were released from the globals, not emptied in place: a
    // holder keeps the old league intact, the globals hold new objects.
    EXPECT_NE(g_oTeams.Shared(), pOldTeams);
    EXPECT_EQ(pOldTeams->Count(), 1);
    EXPECT_NE(g_aoWatchList.Slot(200).Shared(), pOldWatch);
    // The audio player is not league data.
    EXPECT_EQ(g_oMusic.Shared(), pMusic);
}

TEST_F(modGlobalsTest, ASecondLeagueDoesNotSeeTheFirstLeaguesNames) {
    auto pName = std::make_shared<clsName>();
    pName->Id = 1;
    pName->SetName("Oldname");
    modGlobals::g_oFirstNames->Add(pName);
    auto pCoach = std::make_shared<clsCoach>();
    pCoach->lFirstName = 1;
    // The name is read once before the reset, so a name remembered from this first look-up would
    // show in the last check. The coach is held only by this test and outlives the reset; with no
    // entry for id 1 he falls back to "John".
    EXPECT_EQ(pCoach->GetFirstName(), "Oldname");

    modGlobals::ResetGameData(0);

    EXPECT_EQ(modGlobals::g_oFirstNames->Count(), 0);
    EXPECT_EQ(modGlobals::g_oLastNames->Count(), 0);
    EXPECT_EQ(pCoach->GetFirstName(), "John");
}

TEST_F(modGlobalsTest, OnlyTheExitResetHidesTheMainWindow) {
    int iHidden = 0;
    modMainWindow::SetHideHandler([&] { ++iHidden; });
    modGlobals::ResetGameData(0);
    EXPECT_EQ(iHidden, 0);
    modGlobals::ResetGameData(1);
    EXPECT_EQ(iHidden, 1);
}

TEST_F(modGlobalsTest, TablesRefuseSlotsOutsideTheirRange) {
    // Slots 200 and 21 are filled in the first test, so 201 and 22 are the first ones past the
    // end.
    EXPECT_THROW(modGlobals::g_aoWatchList[201], std::out_of_range);
    EXPECT_THROW(modGlobals::g_oWeekSchedule[22], std::out_of_range);
    EXPECT_THROW(modGlobals::g_aoOffFormPlays[-1], std::out_of_range);
}

// Only an error that leaves a change of the league under way marks the league
// not whole; a reset leaves the mark as it is (a load's snapshot puts back the
// league it had), and only a load or a new league clears it.
TEST_F(modGlobalsTest, OnlyAnErrorLeavingAChangeMarksTheLeagueNotWhole) {
    using modGlobals::LeagueChangeScope;
    // Its destructor opens and ends a change while an exception is already on its way. The scope
    // must tell such an error from one thrown inside its own lifetime.
    struct CleanUp {
        ~CleanUp() { const LeagueChangeScope change; } // a change whole in itself, made while an error unwinds
    };
    struct Case {
        const char* sName;
        std::function<void()> fnRun;
        bool bWhole;
    };
    // Only the last case lets an exception pass out of the scope itself. In the second the error
    // is caught while the scope still stands, so the change ends normally.
    const Case cases[] = {
        {"a change that ends", [] { const LeagueChangeScope change; }, true},
        {"an error the change answers itself",
         [] {
             const LeagueChangeScope change;
             try {
                 throw std::runtime_error("passed over");
             } catch (const std::runtime_error&) {
             }
         },
         true},
        {"a clean-up's change while an error unwinds",
         [] {
             try {
                 CleanUp cleanUp;
                 throw std::runtime_error("broken off");
             } catch (const std::runtime_error&) {
             }
         },
         true},
        {"an error that leaves the change",
         [] {
             try {
                 const LeagueChangeScope change;
                 throw std::runtime_error("broken off");
             } catch (const std::runtime_error&) {
             }
         },
         false},
    };
    for (const Case& c : cases) {
        // Marks the league whole before each case, so that no result depends on the one before.
        modGlobals::MarkLeagueWhole();
        c.fnRun();
        EXPECT_EQ(modGlobals::LeagueIsWhole(), c.bWhole) << c.sName;
    }
    // The last case has left the league marked as not whole, which is what lets this check see
    // that the reset keeps the mark.
    modGlobals::ResetGameData(0);
    EXPECT_FALSE(modGlobals::LeagueIsWhole()) << "the reset keeps the mark";
    // Restores the mark for later tests, since the reset in TearDown will not do it.
    modGlobals::MarkLeagueWhole();
}
