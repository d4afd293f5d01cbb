// Injuries on a play and the week's healing held against the copy in
// data/injury_tables.txt: the setting's spared rolls, the severity classes,
// the lowered severities, every cell of the time-out table at both ends of its
// roll band and of its weeks, the trainer's and the status step's limits and
// the marks the game's breaks clear.
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "league/DevFixture.h"
#include "league/InjuryBands.h"
#include "league/modInjury.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace league_test;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

const ReferenceTables& InjuryRef() {
    static const ReferenceTables ref("tests/league/data/injury_tables.txt");
    return ref;
}

// The time and status an outcome cell names, its weeks at one end.
struct Expected {
    double dTime;
    std::int16_t iStatus;
};
Expected Outcome(const ReferenceRow& row, std::size_t iCol, bool bHigh) {
    static const std::map<std::string, double> fixed{
        {"knock", 0.1}, {"mark 4", 0.15}, {"mark 5", 0.25}, {"mark 10", 0.5}, {"game", 0.9}};
    const std::string& s = row.Text(iCol);
    if (const auto it = fixed.find(s); it != fixed.end())
        return {it->second, -1}; // the status is left as it was
    int a = 0, b = 0, st = 0;
    if (std::sscanf(s.c_str(), "%d-%d wk %d", &a, &b, &st) == 3)
        return {static_cast<double>(bHigh ? b : a), static_cast<std::int16_t>(st)};
    if (std::sscanf(s.c_str(), "%d status %d", &a, &st) == 2)
        return {static_cast<double>(a), static_cast<std::int16_t>(st)};
    ADD_FAILURE() << row.Where(iCol) << ": unknown outcome";
    return {0, 0};
}

class InjuryTables : public ::testing::Test, public DevLeague {};

} // namespace

TEST_F(InjuryTables, TheSettingsSparedRolls) {
    for (const ReferenceRow& row : InjuryRef().Table("spared")) {
        const auto iSetting = static_cast<std::int16_t>(row.Int(0));
        EXPECT_EQ(modInjury::bands::SparedBelow(iSetting), row.Text(2) == "never" ? 0 : row.Int(2)) << row.Where(2);
    }
}

TEST_F(InjuryTables, SeverityClassesByRollAtBothEdges) {
    const auto& rows = InjuryRef().Table("severity_class");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReferenceRow& row = rows[i];
        if (i > 0) {
            EXPECT_EQ(row.Int(0), rows[i - 1].Int(1) + 1) << row.Where(0) << ": the rolls leave a gap";
        }
        for (const int r : {row.Int(0), row.Int(1)}) {
            const std::string& s = row.Text(2);
            int a = 0, b = 0;
            if (std::sscanf(s.c_str(), "roll %d-%d", &a, &b) == 2) {
                for (const auto& [d, iWant] : {std::pair{kLow, a}, std::pair{kHigh, b}}) {
                    Script script({Roll(r), d}, 0);
                    EXPECT_EQ(modInjury::bands::SeverityClass(), iWant) << row.Where(2) << " roll " << r;
                }
                continue;
            }
            Script script({Roll(r)}, 0);
            EXPECT_EQ(modInjury::bands::SeverityClass(), row.Int(2)) << row.Where(2) << " roll " << r;
        }
    }
    EXPECT_EQ(rows.back().Int(1), 100);
}

TEST_F(InjuryTables, EveryTimeOutCellAtBothEndsOfItsRolls) {
    const auto& rows = InjuryRef().Table("duration");
    int iLast = 0, iSeverity = 0;
    for (const ReferenceRow& row : rows) {
        const int s = row.Int(0);
        // Each severity's bands run from 1 to 100 without a gap.
        if (s != iSeverity) {
            EXPECT_TRUE(iSeverity == 0 || iLast == 100) << row.Where(0) << ": severity " << iSeverity << " ends at " << iLast;
            iSeverity = s;
            iLast = 0;
        }
        EXPECT_EQ(row.Int(1), iLast + 1) << row.Where(1);
        iLast = row.Int(2);
        for (const int r : {row.Int(1), row.Int(2)})
            for (const bool bHigh : {false, true}) {
                // The class equals the severity, so the severity draw is fixed and no lowering applies.
                Script script({kLow, Roll(r), bHigh ? kHigh : kLow}, 0);
                double dTime = -1;
                std::int16_t iStatus = -1;
                modInjury::RollInjuryDuration(static_cast<std::int16_t>(s), static_cast<std::int16_t>(s), dTime, iStatus);
                const Expected e = Outcome(row, 3, bHigh);
                EXPECT_DOUBLE_EQ(dTime, e.dTime) << row.Where(3) << " roll " << r;
                EXPECT_EQ(iStatus, e.iStatus) << row.Where(3) << " roll " << r;
            }
    }
    EXPECT_EQ(iSeverity, 25);
    EXPECT_EQ(iLast, 100);
}

TEST_F(InjuryTables, SeveritiesLoweredBelowTheClassLimit) {
    // The first band's status tells the severity that was read: 19 gives 4 and
    // 17 gives 3; 15 gives 3 and 14 gives 2.
    const auto StatusOf = [](int iSeverity) {
        for (const ReferenceRow& row : InjuryRef().Table("duration"))
            if (row.Int(0) == iSeverity)
                return Outcome(row, 3, false).iStatus;
        return std::int16_t{-1};
    };
    for (const ReferenceRow& row : InjuryRef().Table("severity_lowered")) {
        const int iSeverity = row.Int(0), iClassBelow = row.Int(2), iRollBelow = row.Int(3);
        const int iLowered = row.Int(4) - row.Int(5);
        ASSERT_NE(StatusOf(iSeverity), StatusOf(iLowered)) << row.Where(0) << ": the case cannot tell them apart";
        const auto Read = [&](int iClass, std::vector<double> draws) {
            Script script(std::move(draws), 8);
            double dTime = 0;
            std::int16_t iStatus = 0;
            modInjury::RollInjuryDuration(static_cast<std::int16_t>(iClass), static_cast<std::int16_t>(iSeverity), dTime, iStatus);
            return iStatus;
        };
        const int iClass = iClassBelow - 1;
        // Severity drawn at the top of the class's range: the row's own severity.
        EXPECT_EQ(Read(iClass, {kHigh, Roll(iRollBelow - 1), kLow, Roll(1), kLow}), StatusOf(iLowered))
            << row.Where(3) << " roll " << iRollBelow - 1;
        EXPECT_EQ(Read(iClass, {kHigh, Roll(iRollBelow), Roll(1), kLow}), StatusOf(iSeverity))
            << row.Where(3) << " roll " << iRollBelow;
        EXPECT_EQ(Read(iClassBelow, {kHigh, Roll(1), kLow}), StatusOf(iSeverity)) << row.Where(2) << " class " << iClassBelow;
        // The amount taken off runs from low to high.
        const int iLowest = row.Int(4) - row.Int(6);
        if (StatusOf(iLowest) != StatusOf(iLowered)) {
            EXPECT_EQ(Read(iClass, {kHigh, Roll(1), kHigh, Roll(1), kLow}), StatusOf(iLowest)) << row.Where(6);
        }
    }
}

TEST_F(InjuryTables, TheWeeksHealingLimits) {
    for (const ReferenceRow& row : InjuryRef().Table("trainer"))
        EXPECT_EQ(modInjury::bands::TrainerThreshold(static_cast<std::int16_t>(row.Int(0))), row.Int(1)) << row.Where(1);
    for (const ReferenceRow& row : InjuryRef().Table("status_step")) {
        const int iWant = row.Text(2) == "never" ? 0 : row.Int(2);
        const double dFrom = row.Text(0) == "-" ? 0.5 : row.Real(0);
        const double dBelow = row.Text(1) == "-" ? 20 : row.Real(1);
        for (const double d : {dFrom, dBelow - 0.01})
            EXPECT_EQ(modInjury::bands::StepThreshold(d), iWant) << row.Where(2) << " with " << d << " weeks left";
    }
}

TEST_F(InjuryTables, TheMarksEachBreakClears) {
    clsTeam& team = AddTeam(1);
    clsPlayer& p = AddPlayer(1, 2, 1);
    for (const ReferenceRow& row : InjuryRef().Table("mark_reset")) {
        p.Health = 0;
        p.Active = 1;
        p.TimeInjured = row.Int(1);
        modInjury::ResetTimeInjured(static_cast<std::int16_t>(row.Int(0)), team);
        EXPECT_EQ(p.TimeInjured, row.Int(2)) << row.Where(2);
    }
}
