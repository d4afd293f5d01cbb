// The advantage terms not in advantage.txt and the possession clock's limit,
// held against tests/engine/data/advantage_terms.txt and the [possession_time]
// row of game_flow_limits.txt, written down by hand and
// never from the program: the weeks each term counts in, the home side's
// crowd factor, the blitz into the play's side with its d100 on both sides,
// and the seconds a clock step may run off and still count for possession.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/EngineTestSupport.h"
#include "engine/PossessionClock.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "support/EngineFixture.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine_tests::Draw;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// Read on first use and then shared by the tests below, so the file is opened while a test runs
// and not during program start.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/engine/data/advantage_terms.txt");
    return ref;
}

} // namespace

// Each row holds a term's name, its first week and its last week, where "-" leaves that side open.
// Both sides of a limit are tested: for a first week of 5, week 4 must not count and week 5 must.
TEST(AdvantageTermLimits, TheWeeksTheRankingAndHomeFieldTermsCountIn) {
    for (const ReferenceRow& row : Ref().Table("weeks")) {
        const bool bRanking = row.Text(0) == "ranking";
        // Stops on an unknown name, which the conditional below would otherwise test as the
        // home-field term.
        ASSERT_TRUE(bRanking || row.Text(0) == "home field") << row.Where(0);
        const auto Counts = [&](int w) {
            return bRanking ? modSimEngine::RankingTermWeek(static_cast<std::int16_t>(w))
                            : modSimEngine::HomeFieldWeek(static_cast<std::int16_t>(w));
        };
        if (row.Text(1) != "-") {
            EXPECT_FALSE(Counts(row.Int(1) - 1)) << row.Where(1);
            EXPECT_TRUE(Counts(row.Int(1))) << row.Where(1);
        }
        if (row.Text(2) != "-") {
            EXPECT_TRUE(Counts(row.Int(2))) << row.Where(2);
            EXPECT_FALSE(Counts(row.Int(2) + 1)) << row.Where(2);
        }
    }
}

// The four factors come from the reference row; the team's figures are fixed here. With 31000 in
// 50000 seats the crowd share is 62, and with fan interest 64 the bracket is 126 before a and b
// scale it.
TEST(AdvantageTermLimits, TheHomeSidesCrowdFactor) {
    const ReferenceRow& k = Ref().Table("crowd_factor").front();
    const double a = k.Real(0), b = k.Real(1), c = k.Real(2), d = k.Real(3);
    clsTeam home;
    home.lCapacity = 50000;
    home.iFanInterest = 64;
    home.dPrestige = 7.5;
    // Before a home game the fans alone; after one, the day's crowd as well.
    for (std::int32_t lAttendance : {0, 31000, 50000}) {
        home.iHomeGames = 0;
        home.lAttendance = 0;
        EXPECT_DOUBLE_EQ(modSimEngine::CrowdFactor(home, lAttendance), 64.0) << "no home game yet";
        home.iHomeGames = 2;
        // A stored attendance unlike any value passed in. The expected figure uses the argument,
        // so a factor worked out from this field would not match.
        home.lAttendance = 90000;
        // The cast keeps the division in floating point; in integers 31000 / 50000 would be 0.
        const double F = (static_cast<double>(lAttendance) / home.lCapacity * 100 + home.iFanInterest) * a / b +
                         (home.dPrestige + c) * d;
        EXPECT_NEAR(modSimEngine::CrowdFactor(home, lAttendance), F, 1e-9) << lAttendance << " in the stands";
    }
}

// The columns are the play's direction, the defence's direction, the fewest blitzers that count,
// the roll that must be exceeded, and the points taken off.
TEST(AdvantageTermLimits, TheBlitzIntoThePlaysSide) {
    const auto& rows = Ref().Table("blitz");
    // Runs one call on a script of its own. The remaining count shows that the call used all its
    // draws, so each expectation below checks the number of draws as well as the result.
    const auto Term = [](const std::string& o, const std::string& dd, int n, const std::vector<double>& draws) {
        platform::ScriptedRandom source(draws);
        platform::RandomSourceScope scope(source);
        const int v = modSimEngine::BlitzTerm(o, dd, n);
        EXPECT_EQ(source.Remaining(), 0u) << o << " into " << dd << ", " << n << " blitzers: draws left over";
        return v;
    };
    for (const ReferenceRow& row : rows) {
        const std::string o = row.Text(0), dd = row.Text(1);
        const int n = row.Int(2), iAbove = row.Int(3), iPoints = row.Int(4);
        // The limit itself still gives 0; one more on the roll gives the full deduction.
        EXPECT_EQ(Term(o, dd, n, {Draw(iAbove, 1, 100)}), 0) << row.Where(3);
        EXPECT_EQ(Term(o, dd, n, {Draw(iAbove + 1, 1, 100)}), -iPoints) << row.Where(3);
        // Five more blitzers and the highest roll cost the same points, so the term does not grow
        // with either.
        EXPECT_EQ(Term(o, dd, n + 5, {Draw(100, 1, 100)}), -iPoints) << row.Where(2);
        EXPECT_EQ(Term(o, dd, n - 1, {}), 0) << row.Where(2) << ": no blitzer, no draw";
    }
    // Any other pair of directions draws nothing.
    for (const auto& [o, dd] : std::vector<std::pair<std::string, std::string>>{{"L", "L"}, {"R", "R"}, {"M", "R"}, {"L", "M"}, {"", ""}}) {
        // Pairs found in the reference are passed over, so adding one to the file does not
        // contradict this loop.
        bool bListed = false;
        for (const ReferenceRow& row : rows)
            bListed = bListed || (row.Text(0) == o && row.Text(1) == dd);
        if (!bListed) {
            EXPECT_EQ(Term(o, dd, 3, {}), 0) << o << " into " << dd;
        }
    }
}

TEST(PossessionClockLimits, AClockStepCountsForPossessionBelowTheLimit) {
    const ReferenceTables flow("tests/engine/data/game_flow_limits.txt");
    const ReferenceRow& row = flow.Table("possession_time").front();
    const int iBelow = row.Int(0);
    EXPECT_TRUE(modSimEngine::CountsForPossession(iBelow - 1)) << row.Where(0);
    EXPECT_FALSE(modSimEngine::CountsForPossession(iBelow)) << row.Where(0);
    EXPECT_TRUE(modSimEngine::CountsForPossession(0)) << row.Where(0);

    // Through the clock step: an ordinary run-off counts; the clock set back
    // up at the two-minute mark (a wrapped elapsed time) does not.
    engine_test::EngineFixture f;
    // Plays one clock step from a fresh state in the fourth quarter and returns the possession
    // time credited to the home side. TimeofPos is set to 0 first, so the result belongs to this
    // step alone; the run-off comes back through lRunOff.
    const auto Step = [](int iSeconds, std::vector<double> draws, std::int32_t& lRunOff) {
        engine_test::StartGameState();
        engine_test::Clock(4, iSeconds);
        engine_test::Situation("Home", "Home", 40, 2, 10);
        clsGameInfo& g = *modGlobals::g_oGameInfo;
        g.iHomeTO = g.iAwayTO = 0;
        g.iAction = 0;
        g.iOPlayType = 1;
        g.iComplete = 0;
        g.iYardage = 0;
        g.iOB = 1;
        modSimEngine::g_oHomeStats.TimeofPos = 0;
        platform::ScriptedRandom source(std::move(draws));
        platform::RandomSourceScope scope(source);
        bool bWrite = true;
        lRunOff = modSimEngine::RunClock(bWrite);
        return static_cast<int>(modSimEngine::g_oHomeStats.TimeofPos);
    };
    // Out of bounds after a run, early in the quarter: 10 to 18 seconds.
    std::int32_t lRunOff = 0;
    EXPECT_EQ(Step(600, {Draw(18, 10, 18)}, lRunOff), 18);
    EXPECT_EQ(lRunOff, 18);
    // From 112 seconds, 10 off leaves 102, inside the two-minute reset
    // window, and the clock goes back up to 113.
    EXPECT_EQ(Step(112, {Draw(10, 10, 18), Draw(113, 109, 113)}, lRunOff), 0) << row.Where(0);
    // The game state is global and outlives Step. The clock ends one second above its start, 112 -
    // 113 = -1, which is why no possession time was credited.
    EXPECT_EQ(modGlobals::g_oGameInfo->iSecondsLeft, 113);
}

namespace {

const ReferenceTables& GameDayRef() {
    static const ReferenceTables ref("tests/engine/data/game_day.txt");
    return ref;
}

} // namespace

// Columns 1 and 2 hold the upper and lower roll limits, columns 3 to 5 the weather above the
// upper, between them, and up to the lower. With limits 80 and 30, roll 81 reads column 3, rolls
// 31 and 80 column 4, and roll 30 column 5.
TEST(GameDayLimits, TheWeatherBySkyAndRoll) {
    for (const ReferenceRow& row : GameDayRef().Table("weather")) {
        const int iUpper = row.Int(1), iLower = row.Int(2);
        for (const int r : {1, iLower, iLower + 1, iUpper, iUpper + 1, 100}) {
            const std::size_t iCol = r > iUpper ? 3 : r > iLower ? 4 : 5;
            ASSERT_NE(row.Text(iCol), "-") << row.Where(iCol);
            EXPECT_EQ(modSimEngine::WeatherFromSky(row.Text(0), static_cast<std::int16_t>(r)), row.Text(iCol))
                << row.Where(iCol) << " r " << r;
        }
    }
    for (const ReferenceRow& row : GameDayRef().Table("weather_none"))
        for (const int r : {1, 50, 100})
            EXPECT_EQ(modSimEngine::WeatherFromSky(row.Text(0), static_cast<std::int16_t>(r)), "") << row.Where(0);
}

// A row gives the range of fan interest, the share of capacity, the sign of the draw or "none",
// and the draw's range. An open end of the interest range is tested at 1 or 100.
TEST(GameDayLimits, TheCrowdByFanInterestAtBothEdgesAndBothEndsOfTheDraw) {
    clsTeam home;
    home.lCapacity = 41234; // shares that leave a fraction to round
    for (const ReferenceRow& row : GameDayRef().Table("attendance")) {
        const bool bDrawn = row.Text(3) != "none";
        for (const int iInterest : {row.Text(0) == "-" ? 1 : row.Int(0), row.Text(1) == "-" ? 100 : row.Int(1)}) {
            home.iFanInterest = static_cast<std::int16_t>(iInterest);
            // Without a draw the list holds a single 0, so the loop still runs once, with an empty
            // script and nothing added to the crowd.
            std::vector<int> draws;
            if (bDrawn)
                draws = {row.Int(4), row.Int(5)};
            else
                draws = {0};
            for (const int v : draws) {
                std::vector<double> script;
                if (bDrawn)
                    script.push_back(Draw(v, row.Int(4), row.Int(5)));
                platform::ScriptedRandom source(script);
                std::int32_t lCrowd = 0;
                {
                    platform::RandomSourceScope scope(source);
                    lCrowd = modSimEngine::GameDayAttendance(home);
                }
                EXPECT_EQ(source.Remaining(), 0u) << row.Where(3);
                // For a share of 0.85 and a draw of 500 taken off, 41234 * 0.85 - 500 = 34548.9,
                // which rounds to 34549. Cutting off the fraction would give 34548.
                const double dExpected = home.lCapacity * row.Real(2) + (row.Text(3) == "-" ? -v : v);
                EXPECT_EQ(lCrowd, static_cast<std::int32_t>(std::nearbyint(dExpected)))
                    << row.Where(2) << " fan interest " << iInterest << " draw " << v;
            }
        }
    }
}
