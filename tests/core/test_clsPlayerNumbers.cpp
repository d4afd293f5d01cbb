// Uniform numbers: the player's choice of his number on a team, and the team's
// table rebuilt from the numbers its players wear.
#include "core/clsTeamUniforms.h"
#include "core/modGlobals.h"
#include "platform/Random.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

class clsPlayerNumbersTest : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        m_pTeam = std::make_shared<clsTeam>();
        m_pTeam->Id = 12;
        modGlobals::g_oTeams->Add(m_pTeam);
    }
    void TearDown() override { modGlobals::ResetGameData(0); }

    static clsPlayer PlayerAt(std::int16_t iPos, std::int32_t lId = 500) {
        clsPlayer p;
        p.Id = lId;
        p.pos = iPos;
        return p;
    }
    void TakeNumbers(std::int16_t iLow, std::int16_t iHigh) {
        for (std::int16_t i = iLow; i <= iHigh; ++i)
            m_pTeam->SetUniformNumber(i, 1000 + i);
    }
    // The draw that RandomInteger(low, high) turns into n.
    static double DrawFor(std::int32_t n, std::int32_t lLow, std::int32_t lHigh) {
        return (n - lLow + 0.5) / static_cast<double>(lHigh - lLow + 1);
    }

    std::shared_ptr<clsTeam> m_pTeam;
};

} // namespace

TEST_F(clsPlayerNumbersTest, EachPositionDrawsFromItsRange) {
    const struct {
        std::int16_t iPos, iLow, iHigh;
    } ranges[] = {
        {1, 1, 20},   {16, 1, 20},  {17, 1, 20},  {2, 21, 49},  {3, 21, 49},  {13, 21, 49},
        {14, 21, 49}, {15, 21, 49}, {11, 40, 59}, {12, 40, 59}, {8, 50, 79},  {7, 60, 79},
        {6, 65, 79},  {4, 80, 89},  {5, 80, 89},  {9, 90, 99},  {10, 90, 99},
    };
    platform::Randomize(20240917);
    for (const auto& r : ranges) {
        bool bLowSeen = false, bHighSeen = false;
        for (int i = 0; i < 400; ++i) {
            clsPlayer p = PlayerAt(r.iPos);
            const std::int16_t n = p.FindNumber(12);
            ASSERT_GE(n, r.iLow) << "position " << r.iPos;
            ASSERT_LE(n, r.iHigh) << "position " << r.iPos;
            ASSERT_EQ(p.iNumber, n);
            ASSERT_EQ(m_pTeam->GetUniformNumber(n), 500);
            m_pTeam->ResetUniformNumber(n); // free again for the next draw
            bLowSeen |= n == r.iLow;
            bHighSeen |= n == r.iHigh;
        }
        EXPECT_TRUE(bLowSeen && bHighSeen) << "position " << r.iPos;
    }
}

TEST_F(clsPlayerNumbersTest, TakenNumbersAreDrawnAgain) {
    TakeNumbers(80, 88);
    testing_support::ScriptedHost host;
    platform::ScriptedRandom draws({DrawFor(83, 80, 89), DrawFor(80, 80, 89), DrawFor(89, 80, 89)});
    platform::RandomSourceScope scope(draws);
    clsPlayer p = PlayerAt(4, 77);
    EXPECT_EQ(p.FindNumber(12), 89);
    EXPECT_EQ(m_pTeam->GetUniformNumber(89), 77);
    EXPECT_EQ(host.DoEventsCalls(), 2); // after each further draw
}

TEST_F(clsPlayerNumbersTest, AFullRangeWidensToOneToNinetyNine) {
    TakeNumbers(40, 59);
    platform::ScriptedRandom draws({DrawFor(7, 1, 99)});
    platform::RandomSourceScope scope(draws);
    clsPlayer p = PlayerAt(12);
    EXPECT_EQ(p.FindNumber(12), 7);
}

TEST_F(clsPlayerNumbersTest, AFullTeamGivesNumberZeroAfterFiveHundredDraws) {
    TakeNumbers(1, 99);
    testing_support::ScriptedHost host;
    platform::ScriptedRandom draws(std::vector<double>(500, 0.3));
    platform::RandomSourceScope scope(draws);
    clsPlayer p = PlayerAt(1, 61);
    p.iNumber = 14;
    EXPECT_EQ(p.FindNumber(12), 0);
    EXPECT_EQ(draws.Used(), 500u);
    EXPECT_EQ(p.iNumber, 0);
    EXPECT_EQ(m_pTeam->GetUniformNumber(0), 61); // recorded even so
    EXPECT_EQ(host.DoEventsCalls(), 499);
}

TEST_F(clsPlayerNumbersTest, AFreeNumberFoundOnTheLastDrawIsKept) {
    TakeNumbers(1, 98);
    std::vector<double> values(499, DrawFor(50, 1, 99));
    values.push_back(DrawFor(99, 1, 99));
    platform::ScriptedRandom draws(values);
    platform::RandomSourceScope scope(draws);
    clsPlayer p = PlayerAt(17, 62);
    EXPECT_EQ(p.FindNumber(12), 99);
    EXPECT_EQ(m_pTeam->GetUniformNumber(99), 62);
}

TEST_F(clsPlayerNumbersTest, APositionOutsideTheTableGetsNumberZeroWhileItIsFree) {
    platform::ScriptedRandom draws({0.7, DrawFor(33, 1, 99)});
    platform::RandomSourceScope scope(draws);
    clsPlayer first = PlayerAt(18, 70);
    EXPECT_EQ(first.FindNumber(12), 0);
    EXPECT_EQ(m_pTeam->GetUniformNumber(0), 70);
    clsPlayer second = PlayerAt(0, 71);
    EXPECT_EQ(second.FindNumber(12), 33);
}

TEST_F(clsPlayerNumbersTest, WithoutATeamTheNumberIsOnlyHisOwn) {
    platform::ScriptedRandom draws({DrawFor(5, 1, 20)});
    platform::RandomSourceScope scope(draws);
    clsPlayer p = PlayerAt(1);
    EXPECT_EQ(p.FindNumber(99), 5);
    EXPECT_EQ(p.iNumber, 5);
    EXPECT_EQ(m_pTeam->GetUniformNumber(5), 0);
}

TEST_F(clsPlayerNumbersTest, RefreshRebuildsTheTableFromTheRoster) {
    auto Add = [](std::int32_t lId, std::int16_t iNumber) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->iNumber = iNumber;
        modGlobals::g_oPlayers->Add(p);
    };
    Add(1, 7);
    Add(2, 7);
    Add(3, 12);
    Add(4, 101); // outside the table
    Add(5, 0);
    clsTeamUniforms table;
    table.SetUniformNumber(44, 9);   // nobody wears 44 any more
    table.SetUniformNumber(100, 9);
    table.SetUniformNumber(0, 8);    // number 0 is not cleared first
    table.RefreshNumbers({1, 3, 2, 77, 4}, *modGlobals::g_oPlayers); // 77 names no player
    EXPECT_EQ(table.GetUniformNumber(7), 2); // the later roster entry keeps it
    EXPECT_EQ(table.GetUniformNumber(12), 3);
    EXPECT_EQ(table.GetUniformNumber(44), 0);
    EXPECT_EQ(table.GetUniformNumber(100), 0);
    EXPECT_EQ(table.GetUniformNumber(0), 8);
    table.RefreshNumbers({5}, *modGlobals::g_oPlayers);
    EXPECT_EQ(table.GetUniformNumber(0), 5);
    EXPECT_EQ(table.GetUniformNumber(7), 0);
    // Numbers outside 0 to 100 read 0 and store nothing.
    table.SetUniformNumber(101, 3);
    table.SetUniformNumber(-1, 3);
    EXPECT_EQ(table.GetUniformNumber(101), 0);
    EXPECT_EQ(table.GetUniformNumber(-1), 0);
}
