// Whole leagues as the game creates them: the small two-conference league for
// the rules of every team, the shipped template for size, and the same seed
// giving the same league.
#include "league/modLeagueSetup.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/Paths.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modGameplan.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>

using namespace modGlobals;
using testing_support::eLeague;
using testing_support::TestLeague;

namespace {

namespace fs = std::filesystem;

// The positions every roster holds at least (by position code), and where the
// seven free slots may add to them.
constexpr std::array<int, 18> kMinimum = {0, 4, 4, 3, 6, 4, 5, 5, 3, 5, 4, 4, 5, 6, 3, 3, 2, 2};

// The roster holds only ids, so each is looked up in the league's player list. An id without a
// player would show as an empty pointer, which the caller checks before using it.
std::vector<std::shared_ptr<clsPlayer>> Roster(const clsTeam& team) {
    std::vector<std::shared_ptr<clsPlayer>> players;
    for (const auto& e : *team.RosterPlayer())
        players.push_back(g_oPlayers->ItemById(e->lId));
    return players;
}

// Every team of the open league as league creation must leave it.
void ExpectTeamsComplete() {
    // Read once before the loop, as every team must hold one tracker for each play in these two
    // catalogues.
    const auto nCatalogueOff = g_oOffPlays->Count();
    const auto nCatalogueDef = g_oDefPlays->Count();
    for (const auto& pTeam : *g_oTeams) {
        SCOPED_TRACE(pTeam->GetTeamName());
        const auto players = Roster(*pTeam);
        // A failed ASSERT leaves this helper at once, so the teams after the failing one go
        // unchecked. The trace above names the team.
        ASSERT_EQ(players.size(), 75u);
        // Positions run from 1 to 17 and years from 1 to 4, with slot 0 spare in both arrays. The
        // at() calls below throw on a code outside the array instead of writing past it.
        std::array<int, 18> aiPos{};
        std::array<int, 5> aiRotationYear{};
        int nScholarships = 0;
        for (const auto& p : players) {
            ASSERT_TRUE(p);
            EXPECT_EQ(p->Team, pTeam->Id);
            EXPECT_EQ(p->Active, 1);
            EXPECT_EQ(p->Morale, 3); // "Unsure" until the season's first week
            EXPECT_EQ(p->Energy, 100);
            EXPECT_NE(p->iRedshirt, 1);
            EXPECT_GE(p->Expectation, 1);
            EXPECT_LE(p->Expectation, 5);
            EXPECT_GT(p->lHS, 0);
            EXPECT_GT(p->iNumber, 0);
            ++aiPos.at(static_cast<std::size_t>(p->pos));
            // Before redshirts: the year the player's ratings were made for.
            ++aiRotationYear.at(static_cast<std::size_t>(p->iYear + (p->iRedshirt == 2 ? 1 : 0)));
            // The flag adds 0 or 1 for each player, so a total of 65 leaves ten of the 75 without
            // a scholarship.
            nScholarships += p->iScholarship;
            // A player in year 4 has no growth left, so his future rating must equal his current
            // one.
            if (p->iYear == 4) {
                EXPECT_EQ(p->FutureOverall, p->CurrOverall);
            }
        }
        EXPECT_EQ(nScholarships, 65);
        // The minimums add up to 68, which with the seven free slots makes the 75 players. A
        // position may therefore exceed its minimum but never fall short of it.
        for (std::size_t i = 1; i < kMinimum.size(); ++i)
            EXPECT_GE(aiPos[i], kMinimum[i]) << "position " << i;
        // Counts how many years have each class size. One class of 18 and three of 19 make 75, and
        // the test leaves open which year is the smaller one.
        std::map<int, int> classSizes;
        for (int y = 1; y <= 4; ++y)
            ++classSizes[aiRotationYear[static_cast<std::size_t>(y)]];
        EXPECT_EQ(classSizes[18], 1);
        EXPECT_EQ(classSizes[19], 3);

        EXPECT_EQ(modDepthChartAI::ValidateDepthCharts(pTeam->Id), 1);
        std::string sMessage;
        // Without at least one gameplan on each side, the loops below would pass without checking
        // anything.
        ASSERT_GT(g_aoOffGameplans[pTeam->Id].Count(), 0);
        ASSERT_GT(g_aoDefGameplans[pTeam->Id].Count(), 0);
        for (const auto& pPlan : g_aoOffGameplans[pTeam->Id])
            EXPECT_EQ(modGameplan::ValidateOffGameplan(pTeam->Id, pPlan->Id, sMessage), 1) << sMessage;
        for (const auto& pPlan : g_aoDefGameplans[pTeam->Id])
            EXPECT_EQ(modGameplan::ValidateDefGameplan(pTeam->Id, pPlan->Id, sMessage), 1) << sMessage;
        EXPECT_GE(pTeam->iOffense, 1);
        EXPECT_LE(pTeam->iOffense, 6);
        EXPECT_GE(pTeam->iDefense, 1);

        // The link is checked both ways: the team's id must lead to a coach, and that coach must
        // name the same team.
        for (std::int32_t lCoach : {pTeam->HeadCoach, pTeam->OffCoord, pTeam->DefCoord, pTeam->STCoach}) {
            const auto pCoach = g_oCoaches->ItemById(lCoach);
            ASSERT_TRUE(pCoach);
            EXPECT_EQ(pCoach->Team, pTeam->Id);
        }
        const auto pHead = g_oCoaches->ItemById(pTeam->HeadCoach);
        EXPECT_EQ(pHead->iJob, 4);
        // The head coach holds playbook ids, and both must lead to a playbook that exists.
        EXPECT_TRUE(g_oOffPlaybooks->ItemById(pHead->iOffPlayBook));
        EXPECT_TRUE(g_oDefPlaybooks->ItemById(pHead->iDefPlayBook));

        EXPECT_EQ(g_aoOffTrackers[pTeam->Id].Count(), nCatalogueOff);
        EXPECT_EQ(g_aoDefTrackers[pTeam->Id].Count(), nCatalogueDef);
        EXPECT_EQ(g_aoAD[pTeam->Id].Id, pTeam->Id);
        EXPECT_GE(pTeam->AthleticDir, 1);
        EXPECT_LE(pTeam->AthleticDir, 36);
        EXPECT_GT(pTeam->StaffBudget, 0);
        EXPECT_TRUE(g_oRankings->ItemById(pTeam->Id));
        for (int iKind = 1; iKind <= 3; ++iKind)
            EXPECT_TRUE(g_oTeamRecords[iKind].ItemById(pTeam->Id));

        // With the lowest and the highest StartYear both equal to the league's first year, all 75
        // rows must carry that year.
        const auto rows = modDatabase::g_dbStats.Query("SELECT COUNT(*), MIN(StartYear), MAX(StartYear) FROM " +
                                                       modOffseason::TeamPlayersTable(pTeam->Id));
        EXPECT_EQ(rows[0][0].AsLong(), 75);
        EXPECT_EQ(rows[0][1].AsLong(), g_oConfig->iYearStart);
        EXPECT_EQ(rows[0][2].AsLong(), g_oConfig->iYearStart);
    }
    // Each team's four coaches and three more without a team.
    EXPECT_EQ(g_oCoaches->Count(), 7 * g_oTeams->Count());
    int nFree = 0;
    // The comparison counts as 1 for a coach whose team is 0, so this adds up the coaches without
    // a team. In the 12-team league that makes 36 of 84.
    for (const auto& p : *g_oCoaches)
        nFree += p->Team == 0;
    EXPECT_EQ(nFree, 3 * g_oTeams->Count());
}

} // namespace

TEST(LeagueCreation, SmallLeagueHasEveryTeamComplete) {
    TestLeague league(eLeague::Small);
    ASSERT_EQ(g_oTeams->Count(), 12);
    ExpectTeamsComplete();
}

TEST(LeagueCreation, SmallLeagueOpensInTrainingCamp) {
    TestLeague league(eLeague::Small);
    const clsConfig& config = *g_oConfig;
    EXPECT_EQ(config.GetStage(), "Training Camp");
    EXPECT_EQ(config.iWeek, 1);
    EXPECT_EQ(config.iSeason, 0);
    EXPECT_EQ(config.iYear, 2015);
    EXPECT_EQ(config.iYearStart, 2015);
    EXPECT_EQ(config.iTeamSelected, 1);
    EXPECT_EQ(config.GetTeamHuman(1), 1);
    EXPECT_EQ(config.GetTeamHuman(2), 0);
    EXPECT_EQ(g_oLeague->GetLeagueName(), "Test League");
    EXPECT_EQ(g_oConferences->Count(), 2);
    EXPECT_TRUE(modDatabase::TableExists("RecruitRanking"));
    EXPECT_TRUE(modDatabase::TableExists("PlayerStats2015"));
    // The conferences' books and the national ones (key 0).
    for (int iKind = 4; iKind <= 6; ++iKind) {
        // Two conferences and the national book under key 0 make three entries for each kind.
        EXPECT_EQ(g_oTeamRecords[iKind].Count(), 3);
        EXPECT_TRUE(g_oTeamRecords[iKind].ItemById(0));
    }
    // Athletic directors 1 to 36 in team order from a random start.
    for (std::int32_t i = 2; i <= g_oTeams->Count(); ++i)
        EXPECT_EQ(g_oTeams->Item(i)->AthleticDir % 36, (g_oTeams->Item(i - 1)->AthleticDir + 1) % 36);
}

// Compares the complete save bytes, so a difference anywhere in the saved data fails the test, not
// just one in a few chosen fields.
TEST(LeagueCreation, SameSeedGivesTheSameLeague) {
    auto build = [](std::uint64_t seed) {
        testing_support::BuiltProgramFolder folders;
        // The user folders have to exist before the two databases are copied into them. Each build
        // has its own folder object, and copy_file would throw if the target file were already
        // there.
        platform::EnsureUserFolders();
        fs::copy_file(testing_support::TempFolders::AssetSource() / "psetup.dat", modDatabase::SetupDatabasePath());
        fs::copy_file(testing_support::TempFolders::AssetSource() / "pstats.dat", modDatabase::StatsDatabasePath());
        ResetGameData(0);
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
        // The template is cut down in the open database before the league is created from it.
        testing_support::MakeSmallTemplate(modDatabase::g_dbStats);
        testing_support::CreateLeagueHere(seed);
        // The bytes are taken while the league is still loaded and its databases are open, since
        // the lines below close and clear both.
        auto bytes = modBinary::BuildSaveFile();
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        ResetGameData(0);
        return bytes;
    };
    const auto first = build(7);
    EXPECT_EQ(first, build(7));
    // A different seed must change the bytes; otherwise the equality above would also hold for a
    // creation that ignored its seed.
    EXPECT_NE(first, build(8));
}

// The shipped template, as a new player gets it: every team complete, and the
// first save of the league loads back.
TEST(LeagueCreation, ShippedTemplateBuildsAndItsSaveLoads) {
    TestLeague league;
    ASSERT_EQ(g_oTeams->Count(), 120);
    ExpectTeamsComplete();

    testing_support::ScriptedHost host;
    ASSERT_EQ(modGameFlows::SaveNewLeague(), 1);
    const auto folder = modGameFlows::SaveFolderOf("TestLeague");
    EXPECT_TRUE(fs::is_regular_file(folder / "TestLeague.sav"));
    EXPECT_TRUE(fs::is_regular_file(folder / "reports" / "styles.css"));
    EXPECT_TRUE(fs::is_regular_file(folder / "htmlfiles" / "styles.css"));
    EXPECT_TRUE(fs::is_regular_file(folder / "helmets" / "tbu-t.gif"));
    // Counted before loading, because LoadSave fills the same global list that the comparison
    // reads afterwards.
    const std::int32_t lPlayers = g_oPlayers->Count();
    ASSERT_EQ(modGameFlows::LoadSave("TestLeague"), 1);
    EXPECT_EQ(g_oPlayers->Count(), lPlayers);
    EXPECT_EQ(g_oTeams->Count(), 120);
}
