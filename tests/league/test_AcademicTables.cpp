// Grade point averages held against the copy in data/academic_tables.txt: the
// computer's study hall hours by overall, the hours a human team's weak
// students get, the term score, every raw band at both edges and both ends of
// its draw, the cap, the thirtieth under the line, every suspension limit on
// both sides, a new player's average, the season's pool of hours and the
// probation screen's limits.
#include "season/modRanking.h"
#include "league/DevFixture.h"
#include "league/clsAcademicsModel.h"
#include "league/modAcademics.h"
#include "platform/Numbers.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace league_test;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/league/data/academic_tables.txt");
    return ref;
}

double Rounded(double d) { return platform::RoundHalfEven(d * 100.0) / 100.0; }
// The highest draw the scripted source gives.
constexpr double kTop = kHigh;

// The term score of the reference.
double Score(int iHours, int iIntelligence, int iWorkEthic) {
    const auto s = Ref().ByKey("score");
    return iHours / s.at("hours divisor").Real(1) + s.at("intelligence").Real(1) * iIntelligence +
           s.at("work ethic").Real(1) * iWorkEthic - s.at("minus").Real(1);
}

// The raw GPA of the reference for a score and a draw (before the cap).
double Raw(double dScore, double r) {
    for (const ReferenceRow& row : Ref().Table("raw_gpa"))
        if ((row.Text(0) == "-" || dScore > row.Real(0)) && (row.Text(1) == "-" || dScore <= row.Real(1)))
            return row.Text(2) == "quotient" ? dScore / (row.Real(3) + row.Real(4) * r) : row.Real(3) + row.Real(4) * r;
    ADD_FAILURE() << "no raw band for score " << dScore;
    return 0;
}

// Team 1 is human and hands out its own hours; team 2 is the computer's.
class AcademicTables : public ::testing::Test {
protected:
    AcademicTables() {
        league.OpenStatsDatabase();
        league.AddTeam(1);
        league.AddTeam(2);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetTeamHuman(1, 1);
        cfg.iWeek = 6;
        modGlobals::g_oOptions->iAcademics = 1;
        modGlobals::g_oOptions->SetHumanAcademicsAI(1, 1);
    }
    clsPlayer& Student(std::int16_t iTeam, int iIntelligence, int iWorkEthic, double dGPA, int iHours = 0, std::int16_t iPos = 2) {
        clsPlayer& p = league.AddPlayer(++m_lId, iPos, iTeam);
        p.PlayerAttr().Intelligence = static_cast<std::int16_t>(iIntelligence);
        p.PlayerAttr().WorkEthic = static_cast<std::int16_t>(iWorkEthic);
        p.dGPA = dGPA;
        p.iAcadHours = static_cast<std::int16_t>(iHours);
        return p;
    }
    static void Term(std::int16_t iTeam, std::vector<double> draws) {
        Script script(std::move(draws), 0);
        modAcademics::UpdateTermGPAs(iTeam);
    }
    void Clear() { modGlobals::g_oPlayers->Clear(); for (std::int16_t t = 1; t <= 2; ++t) modGlobals::g_oTeams->ItemById(t)->RosterPlayer()->Clear(); }
    DevLeague league;

private:
    std::int32_t m_lId = 0;
};

} // namespace

TEST_F(AcademicTables, TheComputersHoursByOverallAtBothEdgesAndBothEndsOfTheDraw) {
    // Intelligence and work ethic 60 put every score in the quotient band,
    // where an hour moves the average by more than a hundredth.
    for (const ReferenceRow& row : Ref().Table("computer_hours")) {
        std::vector<double> overalls;
        if (row.Text(0) == "-")
            overalls = {0, 60};
        else
            overalls = {row.Real(0) + 0.5, row.Real(0) + 10};
        for (const double dOverall : overalls)
            for (const auto& [d, iCol] : {std::pair{kLow, std::size_t{1}}, std::pair{kTop, std::size_t{2}}}) {
                Clear();
                clsPlayer& p = Student(2, 60, 60, 3.0);
                p.CurrOverall = dOverall;
                Term(2, {d, kLow});
                EXPECT_NEAR(p.dGPA, Rounded(Raw(Score(row.Int(iCol), 60, 60), 0)), 0.001)
                    << row.Where(iCol) << " overall " << dOverall;
                EXPECT_EQ(p.iAcadHours, 0);
            }
        if (row.Text(0) == "-")
            continue;
        // On the limit the band below gives the hours.
        Clear();
        clsPlayer& p = Student(2, 60, 60, 3.0);
        p.CurrOverall = row.Real(0);
        Term(2, {kTop, kLow});
        EXPECT_LT(p.dGPA, Rounded(Raw(Score(row.Int(2), 60, 60), 0))) << row.Where(0) << " overall on the limit";
    }
}

TEST_F(AcademicTables, AHumanTeamsWeakStudentsGetTheComputersHours) {
    const auto h = Ref().ByKey("human_hours");
    const double dBelow = h.at("gpa below").Real(1);
    const int iHours = h.at("hours").Int(1), iCost = h.at("pool cost").Int(1);
    const int iRollLow = h.at("pool roll").Int(1), iRollHigh = h.at("pool roll").Int(2);
    modGlobals::g_oOptions->SetHumanAcademicsAI(0, 1);
    clsTeam& team = *modGlobals::g_oTeams->ItemById(1);
    struct Case {
        double dGPA;
        int iHoursGiven, iRoll;
        int iHoursUsed, iPoolChange;
    };
    const Case cases[] = {
        {dBelow - 0.01, 0, iRollLow, iHours, -iCost}, {dBelow - 0.01, 0, iRollLow + 1, iHours, 0},
        {dBelow - 0.01, 0, iRollHigh, iHours, 0},     {dBelow, 0, 0, 0, 0},
        {dBelow - 0.01, 3, 0, 3, 0},
    };
    for (const Case& c : cases) {
        Clear();
        team.iSeasonHours = 50;
        clsPlayer& p = Student(1, 60, 60, c.dGPA, c.iHoursGiven);
        std::vector<double> draws;
        if (c.iRoll > 0)
            draws.push_back(Draw(iRollLow, iRollHigh, c.iRoll));
        draws.push_back(kLow);
        Term(1, draws);
        EXPECT_NEAR(p.dGPA, Rounded(Raw(Score(c.iHoursUsed, 60, 60), 0)), 0.001)
            << h.at("gpa below").Where(1) << " GPA " << c.dGPA << ", hours " << c.iHoursGiven;
        EXPECT_EQ(team.iSeasonHours, 50 + c.iPoolChange) << h.at("pool roll").Where(1) << " roll " << c.iRoll;
    }
}

TEST_F(AcademicTables, EveryRawBandAtBothEdgesAndBothEndsOfItsDraw) {
    // Intelligence 50 and work ethic 0 make the score hours / 3 exactly.
    ASSERT_EQ(Score(30, 50, 0), 10.0);
    for (const ReferenceRow& row : Ref().Table("raw_gpa")) {
        std::vector<int> hours;
        if (row.Text(0) != "-")
            hours.push_back(static_cast<int>(row.Real(0) * 3) + 1);
        if (row.Text(1) != "-")
            hours.push_back(static_cast<int>(row.Real(1) * 3));
        if (row.Text(0) == "-")
            hours.push_back(0);
        if (row.Text(1) == "-")
            hours.push_back(static_cast<int>(row.Real(0) * 3) + 30);
        for (const int h : hours)
            for (const double r : {kLow, kTop}) {
                Clear();
                clsPlayer& p = Student(1, 50, 0, 3.0, h);
                const double dScore = Score(h, 50, 0);
                double g = row.Text(2) == "quotient" ? dScore / (row.Real(3) + row.Real(4) * r) : row.Real(3) + row.Real(4) * r;
                if (g > 4)
                    continue; // the cap has its own cases
                Term(1, {r});
                EXPECT_NEAR(p.dGPA, Rounded(g), 1e-9) << row.Where(r == kLow ? 3 : 4) << " score " << dScore;
            }
    }
}

TEST_F(AcademicTables, TheCapAndTheThirtiethUnderTheLine) {
    const ReferenceRow& cap = Ref().Table("cap").front();
    // Score 37 over the quotient's base is just above the cap; over a larger divisor just under it.
    const ReferenceRow& quotient = Ref().Table("raw_gpa").back();
    const double dScore = Score(111, 50, 0);
    ASSERT_GT(dScore / quotient.Real(3), cap.Real(1));
    const double rUnder = 0.2;
    ASSERT_LT(dScore / (quotient.Real(3) + quotient.Real(4) * rUnder), cap.Real(1));
    for (const double r : {kLow, kTop}) {
        Clear();
        clsPlayer& p = Student(1, 50, 0, 3.0, 111);
        Term(1, {kLow, r});
        EXPECT_NEAR(p.dGPA, Rounded(cap.Real(2) + cap.Real(3) * r), 1e-9) << cap.Where(r == kLow ? 2 : 3);
    }
    Clear();
    clsPlayer& kept = Student(1, 50, 0, 3.0, 111);
    Term(1, {rUnder, kLow});
    EXPECT_NEAR(kept.dGPA, Rounded(dScore / (quotient.Real(3) + quotient.Real(4) * rUnder)), 1e-9) << cap.Where(1);

    // The players before and after the one that makes the count are left under the line.
    const auto under = Ref().ByKey("under_line");
    const int n = under.at("raised").Int(1);
    for (const double r : {kLow, kTop}) {
        Clear();
        std::vector<clsPlayer*> players;
        std::vector<double> draws;
        for (int i = 1; i <= n + 1; ++i) {
            players.push_back(&Student(1, 50, 0, 3.0));
            draws.push_back(kLow);
            if (i == n)
                draws.push_back(r);
        }
        Term(1, draws);
        const double dLow = Raw(0, 0);
        ASSERT_LT(dLow, under.at("line").Real(1));
        EXPECT_NEAR(players[static_cast<std::size_t>(n - 2)]->dGPA, Rounded(dLow), 1e-9) << under.at("raised").Where(1);
        EXPECT_NEAR(players[static_cast<std::size_t>(n - 1)]->dGPA,
                    Rounded(under.at("raised").Real(2) + under.at("raised").Real(3) * r), 1e-9)
            << under.at("raised").Where(r == kLow ? 2 : 3);
        EXPECT_NEAR(players[static_cast<std::size_t>(n)]->dGPA, Rounded(dLow), 1e-9) << under.at("raised").Where(1);
    }
}

TEST_F(AcademicTables, TheSuspensionLimitsOnBothSides) {
    const auto s = Ref().ByKey("suspension");
    const double dLine = s.at("line").Real(1);
    const int iRollAtMost = s.at("roll at most").Int(1), iFree = s.at("free suspensions").Int(1);
    const double dPassedBase = s.at("passed").Real(1), dPassedSpread = s.at("passed").Real(2);
    const double dBase = Raw(0, 0), dSpread = Raw(0, 1) - Raw(0, 0);
    // The draw that makes the raw average r.
    const auto DrawFor = [&](double g) { return (g - dBase) / dSpread; };
    clsTeam& team = *modGlobals::g_oTeams->ItemById(1);

    // The line: a raw average that rounds to just under it is a candidate, one
    // that rounds onto it is not; a previous average on the line is no candidate.
    struct Line {
        double dRaw, dPrevious;
        bool bSuspended;
    };
    for (const Line& c : {Line{dLine - 0.0051, dLine - 0.01, true}, Line{dLine - 0.0049, dLine - 0.01, false},
                          Line{dLine - 0.0051, dLine, false}}) {
        Clear();
        clsPlayer& p = Student(1, 50, 0, c.dPrevious);
        Term(1, {DrawFor(c.dRaw), Roll(100)});
        EXPECT_EQ(p.iSuspend, c.bSuspended ? 1 : 0) << s.at("line").Where(1) << " raw " << c.dRaw << ", previous " << c.dPrevious;
    }

    // The free suspensions go whatever the roll; after them only a roll at most the limit.
    for (const int iRoll : {iRollAtMost, iRollAtMost + 1}) {
        Clear();
        team.dAcademics = 0;
        std::vector<clsPlayer*> players;
        std::vector<double> draws;
        for (int i = 1; i <= iFree + 1; ++i) {
            players.push_back(&Student(1, 50, 0, 1.5, 0, static_cast<std::int16_t>(i)));
            draws.push_back(kLow);
            draws.push_back(Roll(i <= iFree ? 100 : iRoll));
        }
        draws.push_back(kTop); // a passed candidate's average
        Term(1, draws);
        for (int i = 0; i < iFree; ++i)
            EXPECT_EQ(players[static_cast<std::size_t>(i)]->iSuspend, 1) << s.at("free suspensions").Where(1) << " candidate " << i + 1;
        clsPlayer& last = *players.back();
        EXPECT_EQ(last.iSuspend, iRoll <= iRollAtMost ? 1 : 0) << s.at("roll at most").Where(1) << " roll " << iRoll;
        EXPECT_NEAR(last.dGPA, iRoll <= iRollAtMost ? Rounded(dBase) : Rounded(dPassedBase + dPassedSpread * kTop), 1e-9)
            << s.at("passed").Where(2);
        EXPECT_EQ(team.dAcademics, iRoll <= iRollAtMost ? iFree + 1 : iFree);
    }

    // The players never suspended, and their neighbours who are.
    struct Never {
        const char* sKey;
        std::int16_t iPos, iRedshirt, iTransfer;
        bool bSuspended;
    };
    std::vector<Never> nevers;
    for (std::size_t i = 1; i < s.at("never position").Size(); ++i)
        nevers.push_back({"never position", static_cast<std::int16_t>(s.at("never position").Int(i)), 0, 0, false});
    nevers.push_back({"never position", 15, 0, 0, true});
    nevers.push_back({"never redshirt", 2, static_cast<std::int16_t>(s.at("never redshirt").Int(1)), 0, false});
    nevers.push_back({"never redshirt", 2, static_cast<std::int16_t>(s.at("never redshirt").Int(1) + 1), 0, true});
    nevers.push_back({"never transfer", 2, 0, static_cast<std::int16_t>(s.at("never transfer").Int(1)), false});
    nevers.push_back({"never transfer", 2, 0, static_cast<std::int16_t>(s.at("never transfer").Int(1) - 1), true});
    for (const Never& c : nevers)
        for (const double r : {kLow, kTop}) {
            Clear();
            clsPlayer& p = Student(1, 50, 0, 1.5, 0, c.iPos);
            p.iRedshirt = c.iRedshirt;
            p.iTransfer = c.iTransfer;
            Term(1, {kLow, Roll(1), r});
            EXPECT_EQ(p.iSuspend, c.bSuspended ? 1 : 0) << s.at(c.sKey).Where(1) << " position " << c.iPos;
            if (!c.bSuspended) {
                EXPECT_NEAR(p.dGPA, Rounded(dPassedBase + dPassedSpread * r), 1e-9) << s.at("passed").Where(r == kLow ? 1 : 2);
            }
        }

    // A second candidate at a position already suspended in the update is passed.
    Clear();
    clsPlayer& first = Student(1, 50, 0, 1.5, 0, 4);
    clsPlayer& second = Student(1, 50, 0, 1.5, 0, 4);
    Term(1, {kLow, Roll(1), kLow, Roll(1), kLow});
    EXPECT_EQ(first.iSuspend, 1);
    EXPECT_EQ(second.iSuspend, 0);
    EXPECT_NEAR(second.dGPA, Rounded(dPassedBase), 1e-9) << s.at("passed").Where(1);
}

TEST_F(AcademicTables, ANewPlayersAverageAtTheLimitAndTheCap) {
    const auto g = Ref().ByKey("initial_gpa");
    const int iMinus = g.at("intelligence minus").Int(1), iAbove = g.at("x above").Int(1);
    const ReferenceRow& q = g.at("quotient");
    const ReferenceRow& plus = g.at("plus");
    const ReferenceRow& cap = g.at("cap");
    const auto Initial = [](int iIntelligence, std::vector<double> draws) {
        clsPlayer p;
        p.PlayerAttr().Intelligence = static_cast<std::int16_t>(iIntelligence);
        Script script(std::move(draws), 0);
        modAcademics::SetInitialGPA(p);
        return p.dGPA;
    };
    for (const double r : {kLow, kTop}) {
        const int iAt = iMinus + iAbove, iOver = iAt + 1;
        EXPECT_DOUBLE_EQ(Initial(iAt, {r}), plus.Real(1) + plus.Real(2) * r) << g.at("x above").Where(1);
        EXPECT_DOUBLE_EQ(Initial(iOver, {r}), (iOver - iMinus) / (q.Real(1) + q.Real(2) * r)) << q.Where(1);
    }
    // The first intelligence whose quotient passes the cap at the lowest draw.
    int iCapped = iMinus + iAbove + 1;
    while ((iCapped - iMinus) / q.Real(1) <= cap.Real(1))
        ++iCapped;
    EXPECT_LE(Initial(iCapped - 1, {kLow}), cap.Real(1)) << cap.Where(1);
    for (const double r : {kLow, kTop})
        EXPECT_DOUBLE_EQ(Initial(iCapped, {kLow, r}), cap.Real(2) + cap.Real(3) * r) << cap.Where(2);
}

TEST_F(AcademicTables, TheSeasonsPoolByDirectorAndTutors) {
    clsTeam& team = *modGlobals::g_oTeams->ItemById(2);
    modGlobals::g_oTeams->Delete("1");
    modGlobals::g_oConfig->iWeek = 2;
    // The tutors' budget of each grade, as the staff budget grades it.
    const std::map<std::string, std::int32_t> budget{{"1", 100000}, {"2", 85000}, {"3", 70000}, {"4", 55000}, {"other", 0}};
    const auto tutors = Ref().ByKey("tutors");
    team.Tutors = budget.at("other");
    const int iOtherLow = tutors.at("other").Int(1);
    const auto& bands = Ref().Table("pool_base");
    for (std::size_t iBand = 0; iBand < bands.size(); ++iBand) {
        const ReferenceRow& row = bands[iBand];
        // Each band at both edges: just above its rating and at the rating of
        // the band above it; the top band has no ceiling (a rating may pass 100).
        const int iCeiling = iBand == 0 ? 120 : bands[iBand - 1].Int(0);
        const std::vector<int> ratings = {row.Text(0) == "-" ? 0 : row.Int(0) + 1, iCeiling};
        const bool bDraws = row.Int(2) > 0;
        for (const int a : ratings)
            for (const auto& [d, iCol] : {std::pair{kLow, std::size_t{2}}, std::pair{kTop, std::size_t{3}}}) {
                modGlobals::g_aoAD[2].iAcademics = static_cast<std::int16_t>(a);
                team.iSeasonHours = 999;
                std::vector<double> draws;
                if (bDraws)
                    draws.push_back(d);
                draws.push_back(kLow);
                Script script(draws, 0);
                modRanking::SetStudyHallHours();
                EXPECT_EQ(team.iSeasonHours, row.Int(1) + (bDraws ? row.Int(iCol) : 0) + iOtherLow) << row.Where(iCol) << " rating " << a;
            }
    }
    modGlobals::g_aoAD[2].iAcademics = 0;
    const int iBase = Ref().Table("pool_base").back().Int(1);
    for (const auto& [sGrade, lBudget] : budget) {
        team.Tutors = lBudget;
        if (sGrade != "other") {
            ASSERT_EQ(team.GetTutorsRating(), std::stoi(sGrade)) << "the budget's grade";
        }
        const ReferenceRow& row = tutors.at(sGrade);
        for (const auto& [d, iCol] : {std::pair{kLow, std::size_t{1}}, std::pair{kTop, std::size_t{2}}}) {
            Script script({d}, 0);
            modRanking::SetStudyHallHours();
            EXPECT_EQ(team.iSeasonHours, iBase + row.Int(iCol)) << row.Where(iCol);
        }
    }
}

TEST_F(AcademicTables, TheProbationScreensLimitsOnBothSides) {
    const auto p = Ref().ByKey("probation");
    const double dLine = p.at("gpa below").Real(1);
    const int iRows = p.at("rows in view").Int(1), iMost = p.at("hours at most").Int(1), iLeast = p.at("pool at least").Int(1);
    modGlobals::g_oConfig->iTeamSelected = 1;
    clsTeam& team = *modGlobals::g_oTeams->ItemById(1);
    team.iSeasonHours = static_cast<std::int16_t>(iMost + iLeast);
    // One more on probation than the rows show, and one on the line.
    for (int i = 1; i <= iRows + 1; ++i)
        Student(1, 50, 50, dLine - 0.01);
    clsPlayer& onLine = Student(1, 50, 50, dLine);
    clsAcademicsModel model;
    model.LoadAcademicList(1);
    // Everybody under the line is listed as far as the rows go; the one on it never.
    EXPECT_EQ(model.Count(), iRows) << p.at("rows in view").Where(1);
    EXPECT_EQ(std::count(model.Ids().begin(), model.Ids().end(), onLine.Id), 0) << p.at("gpa below").Where(1);
    EXPECT_NE(model.GridRow(static_cast<std::int16_t>(iRows)).lId, 0) << p.at("rows in view").Where(1);
    EXPECT_EQ(model.GridRow(static_cast<std::int16_t>(iRows + 1)).lId, 0) << p.at("rows in view").Where(1);
    // The most a box takes, and one more.
    model.SetHoursText(1, std::to_string(iMost));
    model.LeaveHours(1);
    EXPECT_EQ(model.PendingHours(1), iMost) << p.at("hours at most").Where(1);
    model.SetHoursText(2, std::to_string(iMost + 1));
    model.LeaveHours(2);
    EXPECT_EQ(model.HoursText(2), std::to_string(iMost)) << p.at("hours at most").Where(1);
    EXPECT_EQ(model.PendingHours(2), 0) << p.at("hours at most").Where(1);
    // The pool may end at its least, not below.
    model.SetHoursText(2, "1");
    league.host.ExpectMessage("You cannot spend more hours than you have on academics. Please change the allocation to "
                              "have a total of zero or greater.");
    model.Save();
    EXPECT_EQ(team.iSeasonHours, iMost + iLeast) << p.at("pool at least").Where(1);
    model.SetHoursText(2, "0");
    league.host.ExpectMessage("Changes saved");
    model.Save();
    EXPECT_EQ(team.iSeasonHours, iLeast) << p.at("pool at least").Where(1);
}
