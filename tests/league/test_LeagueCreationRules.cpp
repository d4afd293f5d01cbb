// The small rules a new league's teams and players are made by: the offensive
// style, talent tiers, class years and home states of a roster, playing-time
// expectations, alumni prestige, the athletic director's money, the starting
// grade-point average and the ratings report.
#include "league/modLeagueSetup.h"
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "league/modAcademics.h"
#include "league/modCreateTeam.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "staff/clsAD.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using modRandom::OffStyleStarters;

// A draw that gives exactly roll n of RandomInteger(1, 100).
double RulesRoll(int n) { return (n - 0.5) / 100.0; }

// One row of the style table. The ratings in s are filled by position, so reordering the fields of
// OffStyleStarters could change what the rows mean without a compile error.
struct StyleCase {
    // Printed when the row fails, so it states the rule the row is there to pin.
    const char* sWhat;
    OffStyleStarters s;
    std::int16_t iExpected;
};

} // namespace

// D in the row texts is Q minus R, rounded to a whole number before it is compared: 68.5 - 61 =
// 7.5 becomes 8 and passes the limit of 7, while 67.5 - 61 = 6.5 becomes 6 and does not. Rows come
// in pairs around a limit. With W at 60 the second back must be above 60 - 8 = 52, so 55 gives
// style 6 and 52 gives style 3.
TEST(LeagueCreationStyle, OffensiveStyleFollowsTheStarters) {
    // Q, R, F, T, W(third receiver), R2, S(scrambling)
    const StyleCase cases[] = {
        {"a running quarterback with a back above 50 runs the option", {40, 51, 0, 60, 60, 0, 70}, 6},
        {"with a back of 50 the main choice decides: D 10, W not below T - 10", {60, 50, 0, 75, 80, 0, 70}, 4},
        {"scrambling 60, D -10, second back above W - 8", {50, 60, 0, 60, 60, 55, 60}, 6},
        {"the same with a second back of 52 is smash mouth", {50, 60, 0, 60, 60, 52, 60}, 3},
        {"a back above 70 and a quarterback above 72", {73, 71, 0, 0, 0, 0, 0}, 2},
        {"a back above 70 and a quarterback of 72", {72, 71, 0, 0, 0, 0, 0}, 5},
        {"a back above 70 and a quarterback of 65", {65, 71, 0, 0, 0, 0, 0}, 3},
        {"D of 7.5 rounds to 8", {68.5, 61, 0, 50, 50, 0, 0}, 4},
        {"D of 6.5 rounds to 6", {67.5, 61, 0, 50, 50, 0, 0}, 1},
        {"D within -9 to 7, strong back, weak quarterback", {60, 66, 0, 50, 50, 0, 0}, 3},
        {"D within -9 to 7, neither strong", {55, 55, 70, 50, 50, 0, 0}, 5},
        {"D below -9", {55, 66, 0, 50, 50, 0, 0}, 3},
    };
    // No draw is scripted here, so each row has to be decided by its ratings alone.
    for (const StyleCase& c : cases)
        EXPECT_EQ(modRandom::ChooseOffensiveStyle(c.s), c.iExpected) << c.sWhat;
}

TEST(LeagueCreationStyle, WithoutAFullbackOnlyTheRollChoosesAmongPassingStyles) {
    // D above 7 and the third receiver far below the tight end: no fullback
    // (F 0) never gives West Coast; the roll gives Balanced or Vertical Passing.
    const OffStyleStarters s{70, 50, 0, 60, 40, 0, 0};
    // D is 70 - 50 = 20 and W is 40, below T - 10 = 50. A roll of 60 is the last that gives style
    // 5, and 61 is the first that gives 2.
    for (const auto& [dDraw, iStyle] : {std::pair{RulesRoll(60), 5}, std::pair{RulesRoll(61), 2}}) {
        platform::ScriptedRandom draws({dDraw});
        // draws is declared before the scope that refers to it, so it is destroyed after it. Keep
        // this order wherever the pair appears.
        platform::RandomSourceScope scope(draws);
        EXPECT_EQ(modRandom::ChooseOffensiveStyle(s), iStyle);
        // Shows that the style really came from the roll: the one scripted value was used up.
        EXPECT_EQ(draws.Remaining(), 0u);
    }
}

TEST(LeagueCreationTeam, TalentTiersFollowTheTeamsPrestige) {
    struct Case {
        double dPrestige;
        // The first four numbers are exclusive upper bounds for a roll of 1 to 100, from tier 5
        // down to tier 2. A bound of 101 catches every roll that is left, so the 0 after it is
        // never reached.
        modCreateTeam::TierCuts cuts;
    };
    // Prestige 0 has cuts of its own and is not part of the lowest band: -3 gets the same cuts as
    // 29. The pair 29.5 and 29 shows that a fraction above 29 already belongs to the next band.
    const Case cases[] = {
        {0, {8, 24, 51, 79, 2}},     {80, {45, 81, 101, 0, 3}},   {75, {45, 81, 101, 0, 3}},
        {70, {37, 70, 101, 0, 3}},   {69, {21, 61, 94, 101, 2}},  {50, {4, 21, 63, 94, 1}},
        {29.5, {0, 0, 21, 55, 1}},   {29, {0, 0, 15, 50, 1}},     {-3, {0, 0, 15, 50, 1}},
    };
    for (const Case& c : cases) {
        const auto cuts = modCreateTeam::GetTierCuts(c.dPrestige);
        EXPECT_EQ(cuts.iTier5, c.cuts.iTier5) << c.dPrestige;
        EXPECT_EQ(cuts.iTier4, c.cuts.iTier4) << c.dPrestige;
        EXPECT_EQ(cuts.iTier3, c.cuts.iTier3) << c.dPrestige;
        EXPECT_EQ(cuts.iTier2, c.cuts.iTier2) << c.dPrestige;
        EXPECT_EQ(cuts.iReserveGrade, c.cuts.iReserveGrade) << c.dPrestige;
    }
    // A top band never goes below tier 3; the zero band reaches tier 1.
    const auto top = modCreateTeam::GetTierCuts(80);
    // 44 is below the first cut of 45, so tier 5. 45 is not, but is below 81, so tier 4. 100 is
    // below 101, so tier 3.
    EXPECT_EQ(modCreateTeam::TierForRoll(top, 44), 5);
    EXPECT_EQ(modCreateTeam::TierForRoll(top, 45), 4);
    EXPECT_EQ(modCreateTeam::TierForRoll(top, 100), 3);
    const auto zero = modCreateTeam::GetTierCuts(0);
    EXPECT_EQ(modCreateTeam::TierForRoll(zero, 78), 2);
    EXPECT_EQ(modCreateTeam::TierForRoll(zero, 79), 1);
}

TEST(LeagueCreationTeam, ClassYearsRotateFromTheOffset) {
    // Slots 1 to 4 by offset: every run of four holds each year once.
    const std::int16_t expected[5][4] = {{0}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}, {1, 2, 3, 4}};
    // The offset indexes expected directly, which is why row 0 is only padding. The rows equal (i
    // + m - 1) mod 4, plus 1: slot 4 with offset 1 gives 4 mod 4 + 1 = 1.
    for (std::int16_t m = 1; m <= 4; ++m)
        for (std::int16_t i = 1; i <= 4; ++i) {
            EXPECT_EQ(modCreateTeam::ClassYearOfSlot(i, m), expected[m][i - 1]) << m << " " << i;
            // 72 is a multiple of 4, so a slot that much further on must have the same year.
            EXPECT_EQ(modCreateTeam::ClassYearOfSlot(static_cast<std::int16_t>(i + 72), m), expected[m][i - 1]);
        }
}

TEST(LeagueCreationTeam, HomeStateRollOf40StillDrawsTheRegion) {
    {
        platform::ScriptedRandom draws({RulesRoll(40), 0.5});
        platform::RandomSourceScope scope(draws);
        EXPECT_EQ(modCreateTeam::ChooseHomePlace(3, 9), 5); // int(9 * 0.5) + 1
    }
    // Only one value is scripted: above 40 the first argument is returned as it is, and no region
    // is drawn.
    platform::ScriptedRandom draws({RulesRoll(41)});
    platform::RandomSourceScope scope(draws);
    EXPECT_EQ(modCreateTeam::ChooseHomePlace(3, 9), 3);
}

// In the row texts, a is the mean of PlayingTime and Ego, kept with its fraction: 71 and 70 give
// 70.5, which passes a limit of 70 that integer division would miss. An iRedshirt of 2 moves the
// player up one class for these rules, while 1 leaves him in his own.
TEST(LeagueCreationTeam, ExpectationByOverallClassAndPersonality) {
    struct Case {
        const char* sWhat;
        double c, f;
        std::int16_t iYear, iRedshirt, iPlayingTime, iEgo, iExpected;
    };
    const Case cases[] = {
        {"80 is 1 whatever the personality", 80, 80, 2, 0, 20, 20, 1},
        {"79 with a above 70", 79, 80, 2, 0, 71, 71, 1},
        {"79 with a of 70", 79, 80, 2, 0, 70, 70, 2},
        {"a of 70.5 is above 70", 75, 80, 2, 0, 71, 70, 1},
        {"a senior of 57 with a above 60", 57, 90, 4, 0, 61, 61, 3},
        {"a senior of 57 with a of 60", 57, 90, 4, 0, 60, 60, 4},
        {"a junior of 57 and 71 before the class groups", 57, 71, 3, 0, 76, 76, 2},
        {"the same with a of 75", 57, 71, 3, 0, 75, 75, 3},
        {"a sophomore with his redshirt used is a junior", 52, 71, 2, 2, 66, 66, 3},
        {"a plain sophomore of 52 and 71", 52, 71, 2, 0, 66, 66, 5},
        {"a freshman with his redshirt used is a sophomore", 52, 76, 1, 2, 61, 61, 3},
        {"a freshman redshirting now stays a freshman", 52, 76, 1, 1, 61, 61, 5},
        {"a freshman of 52 and 81", 52, 81, 1, 0, 60, 60, 4},
        {"a freshman of 52 and 80", 52, 80, 1, 0, 90, 90, 5},
    };
    for (const Case& k : cases) {
        // A new player for each row, so nothing set for one case reaches the next.
        clsPlayer p;
        p.CurrOverall = k.c;
        p.FutureOverall = k.f;
        p.iYear = k.iYear;
        p.iRedshirt = k.iRedshirt;
        p.PlayingTime = k.iPlayingTime;
        p.Ego = k.iEgo;
        modCreateTeam::SetPlayerExpectation(p);
        EXPECT_EQ(p.Expectation, k.iExpected) << k.sWhat;
    }
    // An overall of 90 would give 1 by the rule for 80 and above, so the 3 that remains shows that
    // year 10 returns without writing.
    clsPlayer graduate;
    graduate.iYear = 10;
    graduate.CurrOverall = 90;
    graduate.Expectation = 3;
    modCreateTeam::SetPlayerExpectation(graduate);
    EXPECT_EQ(graduate.Expectation, 3);
}

TEST(LeagueCreationTeam, AlumniPrestigeByBand) {
    struct Case {
        double dPrestige;
        double dLow, dHigh;
    };
    // The two draws pick the ends of the range, so the low check must come first. The results are
    // whole numbers, which lets them be compared exactly: for 95 to 100, int(6 * 0.9999) + 95 is
    // 100.
    for (const Case& c : {Case{80, 95, 100}, Case{79.5, 95, 100}, Case{79, 85, 95}, Case{55, 60, 80}, Case{50, 55, 70}, Case{29, 30, 40},
                          Case{0, 30, 40}, Case{-4, 30, 40}}) {
        platform::ScriptedRandom draws({0.0, 0.9999});
        platform::RandomSourceScope scope(draws);
        clsTeam team;
        team.dPrestige = c.dPrestige;
        modCreateTeam::SetAlumniPrestige(team);
        EXPECT_EQ(team.dAlumniPrestige, c.dLow) << c.dPrestige;
        modCreateTeam::SetAlumniPrestige(team);
        EXPECT_EQ(team.dAlumniPrestige, c.dHigh) << c.dPrestige;
    }
}

TEST(LeagueCreationTeam, AthleticDirectorsFinanceAndBudget) {
    clsAD ad;
    // The average of 60 and 70 is 65; a new league's levels 45 to 55 all take 5 to 10 off.
    for (const auto& [dLevel, iFinance] : {std::pair{50.0, 60}, std::pair{2.0, 70}, std::pair{3.0, 66}, std::pair{4.0, 64}}) {
        // A draw of 0.0 picks the low end: level 50 takes 5 off the average, 65 to 60. Levels 2, 3
        // and 4 shift it by +5, +1 and -1.
        platform::ScriptedRandom draws({0.0});
        platform::RandomSourceScope scope(draws);
        ad.SetFinance(60, 70, dLevel);
        EXPECT_EQ(ad.iFinance, iFinance) << dLevel;
    }
    // Prestige above 84: 245 to 250, or 247 to 253 with finance above 75; board level 3 adds 50,000.
    platform::ScriptedRandom draws({0.0, 0.0, 0.0, 0.0});
    // The four budget calls below share this script, and each gets the low end of its range,
    // counted in units of 10,000. The board's amount is then added: 50,000 for level 3, 85,000 for
    // level 1 and -70,000 for level 5.
    platform::RandomSourceScope scope(draws);
    // Replaces the finance left by the loop. 76 is the first value above the limit and 75 the last
    // that is not; the 75 then stays in force for the remaining calls.
    ad.iFinance = 76;
    EXPECT_EQ(ad.SetTeamBudget(85, 3), 2470000 + 50000);
    ad.iFinance = 75;
    EXPECT_EQ(ad.SetTeamBudget(85, 3), 2450000 + 50000);
    EXPECT_EQ(ad.SetTeamBudget(29, 5), 1670000 - 70000);
    EXPECT_EQ(ad.SetTeamBudget(30, 1), 1690000 + 85000);
}

TEST(LeagueCreationTeam, StartingGradePointAverage) {
    clsPlayer p;
    p.PlayerAttr().Intelligence = 61; // 21 above 40: the division
    {
        platform::ScriptedRandom draws({0.5});
        platform::RandomSourceScope scope(draws);
        modAcademics::SetInitialGPA(p);
        EXPECT_DOUBLE_EQ(p.dGPA, 21 / 9.3);
    }
    p.PlayerAttr().Intelligence = 60; // 20 above: the plain draw
    {
        platform::ScriptedRandom draws({0.5});
        platform::RandomSourceScope scope(draws);
        modAcademics::SetInitialGPA(p);
        EXPECT_DOUBLE_EQ(p.dGPA, 1.65 + 0.425);
    }
    // The second draw cannot be the same division again: 0.5 gives the divisor 9.3, and 59 / 9.3
    // is still about 6.3. The 3.6 comes from a separate range.
    p.PlayerAttr().Intelligence = 99; // 59 / 9.1 is above 4.0: drawn again
    platform::ScriptedRandom draws({0.0, 0.5});
    platform::RandomSourceScope scope(draws);
    modAcademics::SetInitialGPA(p);
    EXPECT_DOUBLE_EQ(p.dGPA, 3.6);
}

TEST(LeagueCreationReport, AveragesAndBandsOfRosterPlayersOrRecruits) {
    testing_support::TempFolders folders;
    platform::EnsureUserFolders();
    modGlobals::ResetGameData(0);
    // The year becomes part of both file names read below.
    modGlobals::g_oConfig->iYear = 2015;
    std::int32_t lId = 0;
    // lId is captured by reference, so each added player gets the next Id.
    auto add = [&lId](std::int16_t iPos, std::int16_t iTeam, double dCurrent, double dFuture) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = ++lId;
        p->pos = iPos;
        p->Team = iTeam;
        p->CurrOverall = dCurrent;
        p->FutureOverall = dFuture;
        modGlobals::g_oPlayers->Add(p);
    };
    add(1, 3, 77, 80);   // a quarterback of exactly 77: the second band
    add(1, 4, 40, 50);   // one of exactly 40: the last
    add(15, 4, 61, 70);  // SS
    add(14, 4, 62.5, 70); // FS
    add(1, -1, 95, 99);  // a recruit
    // Both reports are written before either is read, so totals carried from one into the other
    // would show in the averages.
    modLeagueSetup::WriteRatingsReport(0);
    modLeagueSetup::WriteRatingsReport(10);
    auto read = [](const char* sName) {
        // Binary mode keeps the \r\n that the searches below expect. If a file cannot be opened
        // the text is empty, and the searches fail.
        std::ifstream in(platform::DataPath("testing") / sName, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const std::string sRoster = read("Ratings2015.txt");
    // (77 + 40) / 2. The recruit's 95 would raise it to about 70.7 if he were counted.
    EXPECT_NE(sRoster.find("Average QB: 58.5\r\n"), std::string::npos);
    // One search string for both lines also fixes their order: SS comes right before FS, although
    // its position number, 15, is the higher.
    EXPECT_NE(sRoster.find("Average SS: 61\r\nAverage FS: 62.5\r\n"), std::string::npos);
    EXPECT_NE(sRoster.find("Average QB pot: 65\r\n"), std::string::npos);
    EXPECT_NE(sRoster.find("QB Levels \r\n> 90: 0\r\n> 80: 1\r\n"), std::string::npos);
    // Running on into the RB heading ties this count to the last line of the QB block.
    EXPECT_NE(sRoster.find("< 41: 1\r\n\r\nRB Levels "), std::string::npos);
    // The recruit report starts from nothing and counts only the recruit.
    const std::string sRecruits = read("RecruitRatings2015.txt");
    EXPECT_NE(sRecruits.find("Average QB: 95\r\n"), std::string::npos);
    EXPECT_NE(sRecruits.find("QB Levels \r\n> 90: 1\r\n> 80: 0\r\n"), std::string::npos);
    // Clears the players and the year from the globals, so that later tests do not start with
    // them.
    modGlobals::ResetGameData(0);
}
