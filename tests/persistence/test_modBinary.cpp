#include "persistence/modBinary.h"

#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/modDatabase.h"
#include "season/modSchedule.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace persistence_test;
using namespace modGlobals;
namespace fs = std::filesystem;

namespace {

struct SaveFileTest : ::testing::Test {
    LeagueFixture fx;
    fs::path path = fx.folders.DataFolder() / "league.sav";

    std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The offset of the first byte where two files differ, or -1.
long long FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return static_cast<long long>(i);
    return a.size() == b.size() ? -1 : static_cast<long long>(std::min(a.size(), b.size()));
}

} // namespace

TEST_F(SaveFileTest, SmallLeagueSurvivesSaveAndLoadFieldForField) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto before = ReadBytes(path);
    ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);

    // Saving the loaded league again gives the same bytes: every field written was read back.
    const fs::path again = fx.folders.DataFolder() / "again.sav";
    ASSERT_EQ(modBinary::SaveGameFile(again), 1);
    EXPECT_EQ(FirstDifference(ReadBytes(again), before), -1);

    EXPECT_EQ(g_oLeague->GetSaveName(), "Small League");
    EXPECT_EQ(g_oConfig->GetStage(), "Season");
    EXPECT_EQ(g_oConfig->iYear, 2012);
    ASSERT_EQ(g_oTeams->Count(), 2);
    auto team = g_oTeams->Item(1);
    EXPECT_EQ(team->Id, kTeamA);
    EXPECT_EQ(team->GetCoachName(), "Coach 3");
    EXPECT_EQ(team->GetTeamName(), "School 3");
    EXPECT_EQ(team->GetCity(), "Springfield");
    EXPECT_EQ(team->GetState(), "OH");
    EXPECT_EQ(team->lCapacity, 50003); // from Teams, not from the file
    EXPECT_EQ(team->GetLongPass(15), 75);
    EXPECT_EQ(team->RosterPlayer()->Count(), 4);
    EXPECT_EQ(team->RosterPlayer()->GetPriority(1), "OLB");
    EXPECT_EQ(team->OffDepth()->GetWingback(5), 1012);
    EXPECT_EQ(team->TeamStats()->TimeofPos, 40000);
    EXPECT_EQ(team->Count(), 2);
    EXPECT_EQ(g_oPlayers->Count(), 8);
    EXPECT_EQ(g_oPlayers->Item(1)->PlayerAttr().GetSpeed(3), 87);
    EXPECT_EQ(g_oPlayers->Item(1)->PlayerAttr().GetSpeed(2), 0); // a level never scouted stays unscouted
    EXPECT_EQ(g_oCoaches->Count(), 2);
    EXPECT_EQ(g_oRankings->GetScheduleRank(200), kTeamB);
    EXPECT_EQ(g_oWeekSchedule[1].lGOW, 31);
    EXPECT_EQ(g_aoOffGameplans[kTeamA].Item(1)->GetOffGameplanLP(4, 4, 3, 4, 3), 7);
    EXPECT_EQ(modSchedule::g_iGameCount[kTeamB], 11);
    // Only the user's team keeps its roster switch in a single-player league.
    EXPECT_EQ(g_oOptions->GetHumanRosterAI(kTeamA), 1);
}
