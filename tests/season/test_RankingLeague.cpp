#include "common/modRanking.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "season/clsRankingList.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Getter = std::int16_t (clsRankingList::*)(std::int16_t) const;

// Every team exactly once at places 1 to N, and the record's rank agrees.
void ExpectEachTeamOnce(Getter get, std::int16_t clsRanking::*pRank, const char* sName) {
    const auto& list = *modGlobals::g_oRankings;
    const int N = modGlobals::g_oTeams->Count();
    std::set<int> seen;
    for (int r = 1; r <= N; ++r) {
        const std::int16_t t = (list.*get)(static_cast<std::int16_t>(r));
        ASSERT_TRUE(modGlobals::g_oTeams->Exists(t)) << sName << " place " << r;
        EXPECT_TRUE(seen.insert(t).second) << sName << " team " << t;
        EXPECT_EQ(list.ItemById(t).get()->*pRank, r) << sName << " team " << t;
    }
    EXPECT_EQ((list.*get)(static_cast<std::int16_t>(N + 1)), 0) << sName;
}

} // namespace

TEST(RankingLeague, ANewLeagueStartsRankedAndAWeekPassKeepsEveryOrderWhole) {
    testing_support::TestLeague league;
    testing_support::ScriptedHost host;
    using L = clsRankingList;
    using R = clsRanking;
    ExpectEachTeamOnce(&L::GetMediaPoll, &R::MediaPollRank, "media");
    ExpectEachTeamOnce(&L::GetCoachPoll, &R::CoachPollRank, "coaches");
    ExpectEachTeamOnce(&L::GetTalentRank, &R::TalentRank, "talent");
    ExpectEachTeamOnce(&L::GetPresTalentRank, &R::PresTalentRank, "prestige-talent");
    ExpectEachTeamOnce(&L::GetScheduleRank, &R::SchedRank, "schedule");
    ExpectEachTeamOnce(&L::GetRecruitRank, &R::RecruitRank, "recruit");
    // The first team has points; predicted places run 1, 2, 3 ... per conference.
    const auto& list = *modGlobals::g_oRankings;
    EXPECT_GT(list.ItemById(list.GetMediaPoll(1))->MediaPollVotes, 1590);
    std::map<int, int> lastPlace;
    for (int r = 1; r <= modGlobals::g_oTeams->Count(); ++r) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(list.GetMediaPoll(static_cast<std::int16_t>(r)));
        const int iPlace = list.ItemById(pTeam->Id)->ConfRank;
        EXPECT_EQ(iPlace, lastPlace[pTeam->iConference] + 1) << "team " << pTeam->Id;
        lastPlace[pTeam->iConference] = iPlace;
    }
    for (int i = 1; i <= modGlobals::g_oTeams->Count(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        EXPECT_GE(pTeam->iFanInterest, 30);
        EXPECT_LE(pTeam->iFanInterest, 100);
    }
    // A weekly pass in week 4 before any game: everything is ranked once more.
    modGlobals::g_oConfig->iWeek = 4;
    modRanking::UpdateWeeklyRankings();
    ExpectEachTeamOnce(&L::GetMediaPoll, &R::MediaPollRank, "media after the pass");
    ExpectEachTeamOnce(&L::GetCoachPoll, &R::CoachPollRank, "coaches after the pass");
    ExpectEachTeamOnce(&L::GetRPIRank, &R::RPIRank, "RPI");
    ExpectEachTeamOnce(&L::GetComputerPoll, &R::CPCSRank, "computer");
    ExpectEachTeamOnce(&L::GetDMCSPoll, &R::DMCSRank, "championship series");
    ExpectEachTeamOnce(&L::GetScheduleRank, &R::SchedRank, "schedule after the pass");
}
