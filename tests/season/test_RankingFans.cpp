#include "season/RankingFixture.h"

#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "season/clsTeamStanding.h"

#include <gtest/gtest.h>

#include <vector>

using ranking_test::RankingLeague;

TEST(RankingFanInterest, BandsBlendByStageAndGamesPlayed) {
    struct Case {
        const char* sStage;
        int iWins, iLosses, iTalentRank, iMediaRank;
        double dPrestige;
        int iOld, iNew;
    };
    const std::vector<Case> cases{
        // Outside the season: talent 85 (23 < 24), media 65 (24 is not below 24),
        // prestige exactly 70 scores 70; 0.35 x 72.708 + 0.65 x 70.
        {"Training Camp", 0, 0, 23, 24, 70, 0, 71},
        // 7-3 is exactly 0.7: band 65; rank 96 of 120 scores 30, 95 scores 40; prestige 80 is 100.
        {"Season", 7, 3, 96, 95, 80, 60, 60},
        // Four wins are too few for the record to count; prestige 40 scores 30.
        {"Season", 4, 0, 1, 1, 40, 50, 51},
        // All bands 100 from 50: 54.5 rounds to the even 54.
        {"Season", 5, 0, 1, 1, 80, 50, 54},
        // All bands 30 (0.35 exactly is 30) keep 30.
        {"Season", 7, 13, 120, 120, 30, 30, 30},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        RankingLeague league(120);
        modGlobals::g_oConfig->SetStage(c.sStage);
        auto& team = RankingLeague::Team(7);
        team.TeamStanding()->TotalWins = static_cast<std::int16_t>(c.iWins);
        team.TeamStanding()->TotalLosses = static_cast<std::int16_t>(c.iLosses);
        team.dPrestige = c.dPrestige;
        team.iFanInterest = static_cast<std::int16_t>(c.iOld);
        RankingLeague::Rank(7).TalentRank = static_cast<std::int16_t>(c.iTalentRank);
        RankingLeague::Rank(7).MediaPollRank = static_cast<std::int16_t>(c.iMediaRank);
        modRanking::UpdateFanInterest();
        EXPECT_EQ(team.iFanInterest, c.iNew) << "case " << i;
    }
}

namespace {

void AddFreshman(int iTeam, std::int32_t lId, double dFuture, std::int16_t iYear = 1, std::int16_t iRedshirt = 0) {
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->iYear = iYear;
    p->iRedshirt = iRedshirt;
    p->FutureOverall = dFuture;
    modGlobals::g_oPlayers->Add(p);
    auto pEntry = std::make_shared<clsRosterPlayer>();
    pEntry->lId = lId;
    RankingLeague::Team(iTeam).RosterPlayer()->Add(pEntry);
}

} // namespace

TEST(RankingRecruitClass, ClassPointsWeighTheBestFiveMost) {
    RankingLeague league(4);
    // Team 1: ten scored freshmen and one at 0 (listed, counted nowhere): two groups.
    for (int i = 1; i <= 10; ++i)
        AddFreshman(1, 100 + i, i <= 5 ? 60 : 40);
    AddFreshman(1, 111, 0);
    // Team 2: eleven scored freshmen: three groups.
    for (int i = 1; i <= 11; ++i)
        AddFreshman(2, 200 + i, i <= 5 ? 60 : i <= 10 ? 40 : 30);
    // Team 3: only a redshirted freshman and a sophomore.
    AddFreshman(3, 301, 90, 1, 1);
    AddFreshman(3, 302, 90, 2);
    // Team 4: one great freshman.
    AddFreshman(4, 401, 80);
    modRanking::RankRecruitClasses();
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(1).RecruitClassPts, 0.57 * 600 + 0.4 * 400);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(2).RecruitClassPts, 0.55 * 600 + 0.35 * 400 + 0.1 * 300);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(3).RecruitClassPts, 0);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(4).RecruitClassPts, 0.57 * 800);
    const std::vector<int> order{RankingLeague::List().GetRecruitRank(1), RankingLeague::List().GetRecruitRank(2),
                                 RankingLeague::List().GetRecruitRank(3), RankingLeague::List().GetRecruitRank(4)};
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
}
