// The recruit class of a created league (read back through its save file) and
// the classes of the years after it: their sizes, regions, junior-college
// share, athletes, rankings, seasons and reports; the sit-outs' return; and
// a class too big for the national list scaled down so every region gets its
// share.
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "recruiting/modRecruiting.h"
#include "persistence/modDatabase.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

using namespace modGlobals;

namespace {

struct ClassFacts {
    std::int32_t lCount = 0, lJuniorCollege = 0, lAthletes = 0;
    std::array<std::int32_t, 6> alByRegion{};
    std::array<std::int32_t, 18> alByPos{};
};

ClassFacts Facts() {
    ClassFacts f;
    for (const auto& r : *g_oRecruits) {
        if (r->iIneligible != 0)
            continue;
        const auto p = g_oPlayers->ItemById(r->Id);
        ++f.lCount;
        ++f.alByRegion[static_cast<std::size_t>(r->GetRecRegionId())];
        ++f.alByPos[static_cast<std::size_t>(p->pos)];
        f.lJuniorCollege += p->iYear == 3 ? 1 : 0;
        f.lAthletes += r->iPos == 18 ? 1 : 0;
    }
    return f;
}

std::array<std::int16_t, 18> Seniors() {
    std::array<std::int16_t, 18> ai{};
    for (const auto& p : *g_oPlayers)
        if (p->iYear == 4 && p->pos >= 1 && p->pos <= 17)
            ++ai[static_cast<std::size_t>(p->pos)];
    return ai;
}

// What every class must show, whatever its year.
void ExpectWholeClass(const ClassFacts& f) {
    EXPECT_LE(g_oRecruits->Count(), 4000);
    EXPECT_LE(f.lJuniorCollege, 250);
    for (std::size_t r = 1; r <= 5; ++r)
        EXPECT_GE(f.alByRegion[r], 109) << "region " << r;
}

class RecruitClass : public ::testing::Test {
protected:
    testing_support::TestLeague league{testing_support::eLeague::Small};
};

} // namespace

TEST_F(RecruitClass, ANewLeagueHasItsWholeClass) {
    const ClassFacts f = Facts();
    const auto aiClass = modRecruiting::CountClass(Seniors(), {}, 0);
    std::int32_t lRegular = 0;
    for (const std::int16_t i : aiClass)
        lRegular += i;
    // Each region: its regular recruits less one, then 109 extras.
    EXPECT_EQ(f.lCount, lRegular - 5 + 5 * 109);
    ExpectWholeClass(f);
    // Punters come from the kickers' count and kickers from the punters',
    // each region adding 2 punters and 5 kickers; a region makes one recruit
    // fewer than its count, which is one of them when its list ends with them.
    EXPECT_LE(f.alByPos[17], aiClass[16] + 10);
    EXPECT_GE(f.alByPos[17], aiClass[16] + 10 - 5);
    EXPECT_LE(f.alByPos[16], aiClass[17] + 25);
    EXPECT_GE(f.alByPos[16], aiClass[17] + 25 - 5);
    EXPECT_GE(f.alByPos[16] + f.alByPos[17], aiClass[16] + aiClass[17] + 35 - 5);
    EXPECT_GT(f.lAthletes, 0);
    EXPECT_GT(f.lJuniorCollege, 0);

    std::int32_t lDmsPlaces = 0;
    for (const auto& r : *g_oRecruits) {
        const auto p = g_oPlayers->ItemById(r->Id);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Team, -1);
        if (r->iPos == 18) {
            EXPECT_LT(p->pos, 16) << "kickers and punters are never athletes";
        }
        EXPECT_GT(r->iDMRank, 0);
        EXPECT_EQ(p->RecruitRank, r->iDMRank);
        for (std::int16_t i = 1; i <= 5; ++i) {
            EXPECT_GT(r->GetScoutRank(i), 0);
            EXPECT_GE(r->GetStars(i), 1);
        }
        EXPECT_GE(r->iPitch, 1);
        EXPECT_GT(r->lSchool, 0);
        EXPECT_EQ(r->iYear == 3 ? p->lJC : p->lHS, r->lSchool);
        EXPECT_NE(p->GetScoutPotential(1), 0) << "every recruit has his report, athletes at their real position";
        if (p->pos < 6 || p->pos > 8) {
            double dLine = 0;
            for (std::int16_t s = 1; s <= 10; ++s)
                dLine += r->GetFinalStats(s);
            EXPECT_GT(dLine, 0) << "a senior season for everyone but the offensive line";
        }
    }
    for (std::int16_t i = 1; i <= 4000; ++i)
        lDmsPlaces += g_oRecruits->GetDMSRank(i) != 0 ? 1 : 0;
    EXPECT_EQ(lDmsPlaces, f.lCount);
    for (const auto& p : *g_oPlayers)
        if (p->Team > 0) {
            EXPECT_NE(p->GetScoutPotential(1), 0) << "rostered players are scouted too";
        }
}

TEST_F(RecruitClass, EveryYearBringsANewClassAndTheSitOutsComeBack) {
    clsConfig& config = *g_oConfig;
    for (int iYear = 2; iYear <= 3; ++iYear) {
        // A recruit who failed his eligibility check sits out a year.
        auto pSitOut = g_oRecruits->Item(1);
        const std::int32_t lSitOut = pSitOut->Id;
        pSitOut->iIneligible = 1;
        const auto pPlayer = g_oPlayers->ItemById(lSitOut);
        // One listed at his own position: an athlete gets no report to look at.
        if (pSitOut->iPos == 18)
            pSitOut->iPos = pPlayer->pos;
        pPlayer->SetScoutPotential(0, 1);
        modRecruiting::ClearRecruitClass();
        EXPECT_EQ(g_oRecruits->Count(), 1) << "only the sit-out stays";
        EXPECT_EQ(pSitOut->iIneligible, config.iYearStart + 1);
        ASSERT_TRUE(g_oPlayers->ItemById(lSitOut));

        ++config.iYear;
        ++config.iYearStart;
        modRecruiting::BuildNextRecruitClass();
        ExpectWholeClass(Facts());
        EXPECT_EQ(pSitOut->iIneligible, 0) << "year " << iYear;
        EXPECT_EQ(pSitOut->iYear, 3);
        EXPECT_EQ(pPlayer->iYear, 3);
        EXPECT_EQ(pPlayer->lJC, pSitOut->lSchool);
        EXPECT_NE(pSitOut->GetSchoolName(), "-") << "a junior college of his region";
        EXPECT_NE(pPlayer->GetScoutPotential(1), 0) << "scouted with the new class";
        EXPECT_EQ(g_oRecruits->Item(1)->Id, lSitOut) << "he stays first in the pool";
    }
}

TEST_F(RecruitClass, AClassTooBigForTheNationalListReachesEveryRegion) {
    // Seniors enough for a league of about two hundred teams.
    std::int32_t lId = 900000;
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
        for (int i = 0; i < 200; ++i) {
            auto p = std::make_shared<clsPlayer>();
            p->Id = ++lId;
            p->pos = iPos;
            p->iYear = 4;
            p->Team = 0;
            g_oPlayers->Add(p);
        }
    const auto aiClass = modRecruiting::CountClass(Seniors(), {}, 0);
    std::int32_t lRegular = 0;
    for (const std::int16_t i : aiClass)
        lRegular += i;
    EXPECT_LE(lRegular + 540, 4000);
    EXPECT_GT(lRegular + 540, 3900);

    modRecruiting::ClearRecruitClass();
    modRecruiting::CreateRecruitClass();
    const ClassFacts f = Facts();
    ExpectWholeClass(f);
    EXPECT_GT(f.alByRegion[5], 500) << "the West gets its share";
}

TEST_F(RecruitClass, ARegionWithoutAJuniorCollegeMakesNobodyAndSaysWhich) {
    modRecruiting::ClearRecruitClass();
    const std::int32_t lPlayers = g_oPlayers->Count();
    modDatabase::g_dbSetup.Execute("DELETE FROM JuniorCollege WHERE Region = 4");
    testing_support::ScriptedHost host;
    host.ExpectMessage("The region Great Plains has no junior college.");
    modRecruiting::BuildNextRecruitClass();
    EXPECT_EQ(g_oRecruits->Count(), 0);
    EXPECT_EQ(g_oPlayers->Count(), lPlayers);
}

// The shipped league of 120 teams, read back through its save file.
TEST(RecruitClassOfTheShippedLeague, IsRankedFromEveryRegionWithItsNationalList) {
    testing_support::TestLeague league;
    const ClassFacts f = Facts();
    ExpectWholeClass(f);
    EXPECT_GT(f.lCount, 2000);
    EXPECT_EQ(g_oRecruits->GetDMSRank(static_cast<std::int16_t>(f.lCount)) != 0, true);
    ASSERT_GT(f.lAthletes, 0);
    std::int32_t lWithoutReport = 0;
    for (const auto& p : *g_oPlayers)
        if (p->GetScoutPotential(1) == 0)
            ++lWithoutReport;
    EXPECT_EQ(lWithoutReport, 0) << "a report for every player, athletes at their real position";
}

TEST(RecruitClassCounts, SeniorsMakeTheClassLessTheReturningSitOuts) {
    std::array<std::int16_t, 18> aiSeniors{}, aiBack{};
    aiSeniors[1] = 10;  // QB: 15
    aiSeniors[8] = 10;  // C: 11
    aiSeniors[9] = 10;  // DE: 12
    aiSeniors[16] = 3;  // K: 3.3 -> 3
    aiBack[9] = 2;
    aiBack[13] = 4;     // no seniors: never below 0
    const auto ai = modRecruiting::CountClass(aiSeniors, aiBack, 0);
    EXPECT_EQ(ai[1], 15);
    EXPECT_EQ(ai[8], 11);
    EXPECT_EQ(ai[9], 10);
    EXPECT_EQ(ai[16], 3);
    EXPECT_EQ(ai[13], 0);

    // 3000 + 540 extras fit; with 500 sit-outs in the pool they do not.
    std::array<std::int16_t, 18> aiMany{};
    aiMany[1] = 2000; // 3000 quarterbacks
    EXPECT_EQ(modRecruiting::CountClass(aiMany, {}, 0)[1], 3000);
    EXPECT_EQ(modRecruiting::CountClass(aiMany, {}, 500)[1], 2960);
}
