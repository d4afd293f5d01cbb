// The team situation screen's model on the small league: what a team shows
// when everything is there, and the dashes and empty values when it is not.
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsRanking.h"
#include "staff/clsTeamSituationModel.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

namespace {

class TeamSituation : public ::testing::Test {
protected:
    testing_support::TestLeague league{testing_support::eLeague::Small};
    clsTeam& Team(std::int16_t iId) { return *modGlobals::g_oTeams->ItemById(iId); }
};

TEST_F(TeamSituation, FillsTheTeamAsItsDirectorSeesIt) {
    clsTeam& team = Team(1);
    clsTeamSituationModel m;
    m.LoadExpectations("1");
    EXPECT_FALSE(m.sExpectations.empty());
    EXPECT_FALSE(m.sOffense.empty());
    EXPECT_FALSE(m.sDefense.empty());
    // Seniors first, down to the freshmen, and an empty fifth row.
    for (std::int16_t i = 1; i <= 4; ++i)
        EXPECT_EQ(m.asRosterB[static_cast<std::size_t>(i)], std::to_string(team.GetPlayerCount(static_cast<std::int16_t>(5 - i))));
    EXPECT_EQ(m.asRosterB[5], "");
    EXPECT_EQ(m.sRival, Team(team.iRival).GetTeamName());
    EXPECT_EQ(m.sStadium, team.GetStadiumName());
    const auto& coach = *modGlobals::g_oCoaches->ItemById(team.HeadCoach);
    EXPECT_EQ(m.sHeadCoach, coach.GetFullName());
    std::array<std::string, 6> asRecord{};
    coach.GetHeadCoachRecord(asRecord);
    EXPECT_EQ(m.sHCRecord, asRecord[1] + " (" + asRecord[2] + ")");
    const auto& best = *modGlobals::g_oPlayers->ItemById(m.KeyPlayer(1));
    EXPECT_EQ(best.Team, 1);
    EXPECT_EQ(m.sOffPlayer, best.GetAbbrName() + ", " + best.GetPos());
    EXPECT_GT(m.KeyPlayer(2), 0);
    EXPECT_EQ(m.sAD, modGlobals::g_aoAD[1].GetFullName());
    EXPECT_FALSE(m.funds.sPath.empty());
    EXPECT_FALSE(m.academics.sPath.empty());
    EXPECT_FALSE(m.alumni.sPath.empty());
    EXPECT_EQ(m.sProPicks, "0 (0)");
    // The small league plays from week 4: an open week, then games not played yet.
    EXPECT_EQ(m.Opp(1), "OPEN");
    EXPECT_EQ(m.Result(1), "-");
    EXPECT_EQ(m.ResultGame(1), 0);
}

TEST_F(TeamSituation, CapacityKeepsTwoDigitsBeforeTheThousands) {
    const struct {
        std::int32_t lCapacity;
        const char* sShown;
    } cases[] = {{80000, "80,000"}, {5000, "05,000"}, {105500, "105,500"}, {0, "00,000"}};
    for (const auto& c : cases) {
        Team(1).lCapacity = c.lCapacity;
        clsTeamSituationModel m;
        m.LoadExpectations("1");
        EXPECT_EQ(m.sCapacity, c.sShown) << c.lCapacity;
    }
}

TEST_F(TeamSituation, ColoursFromTheirCodes) {
    auto& db = modDatabase::g_dbStats;
    db.Execute("Delete from Color_Codes where ID in (901, 902, 903)");
    db.Execute("Insert into Color_Codes (ID, Color) values (901, 'Crimson'), (902, 'Gold')");
    EXPECT_EQ(clsTeamSituationModel::TeamColors(901, 902), "Crimson & Gold");
    EXPECT_EQ(clsTeamSituationModel::TeamColors(901, 903), "Crimson"); // no row for the secondary
    EXPECT_EQ(clsTeamSituationModel::TeamColors(903, 902), " & Gold");  // only rows found are written
}

TEST_F(TeamSituation, VacantPostsAndMissingPeopleShowADash) {
    clsTeam& team = Team(1);
    team.HeadCoach = 0;
    team.iRival = 0;
    // The charts name players who have all left the league.
    std::vector<std::int32_t> ids;
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Team == 1)
            ids.push_back(p->Id);
    for (const std::int32_t lId : ids)
        modGlobals::g_oPlayers->Delete(std::to_string(lId));
    clsTeamSituationModel m;
    m.LoadExpectations("1");
    EXPECT_EQ(m.sHeadCoach, "-");
    EXPECT_EQ(m.sHCRecord, "-");
    EXPECT_EQ(m.sRival, "-");
    EXPECT_EQ(m.sOffPlayer, "-");
    EXPECT_EQ(m.sDefPlayer, "-");

    clsTeamSituationModel unknown;
    unknown.LoadExpectations("999");
    EXPECT_EQ(unknown.sHeadCoach, "");
    EXPECT_EQ(unknown.KeyPlayer(1), 0);
    EXPECT_EQ(unknown.ResultGame(4), 0);
}

TEST_F(TeamSituation, AlmanacWithoutHistoryInAndOutOfTheOffseason) {
    modDatabase::g_dbStats.Execute("Delete from TeamHistory where TeamId = 1");
    auto& standing = *Team(1).TeamStanding();
    standing.TotalWins = 3;
    standing.TotalLosses = 1;
    standing.ConfWins = 2;
    standing.ConfLosses = 0;
    auto& config = *modGlobals::g_oConfig;
    const std::string sStage = config.GetStage();

    clsTeamSituationModel inCamp;
    inCamp.LoadExpectations("1");
    const char* asCamp[] = {"", "0", "3-1", "0", "2-0", "0", "0-0", "-"};
    for (std::size_t i = 1; i <= 7; ++i)
        EXPECT_EQ(inCamp.asAlmanac[i], asCamp[i]) << i;

    config.SetStage("Offseason");
    clsTeamSituationModel offseason;
    offseason.LoadExpectations("1");
    const char* asOff[] = {"", "0", "0-0", "0", "0-0", "0", "0-0", "-"};
    for (std::size_t i = 1; i <= 7; ++i)
        EXPECT_EQ(offseason.asAlmanac[i], asOff[i]) << i;
    config.SetStage(sStage);
}

} // namespace
