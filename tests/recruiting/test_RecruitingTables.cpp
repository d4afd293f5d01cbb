// The weekly recruiting's tables and bands held cell by cell against the copy
// in data/recruiting_tables.txt: every target, every band at both of its edges,
// every score term, and the pitch odds and commitment thresholds at the rolls
// on either side of each limit.
#include "league/modRosterAI.h"
#include "season/modRanking.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingFixture.h"
#include "recruiting/PitchOrders.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/modRecruiting.h"
#include "support/ReferenceTables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace recruiting_test;
using namespace modRecruiting::bands;
using platform::RandomSourceScope;
using platform::ScriptedRandom;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The file is read on first use and kept for the whole run, so the row references held by the
// tests stay valid. The path is relative, so the tests must be started from the directory it
// counts from.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/recruiting/data/recruiting_tables.txt");
    return ref;
}

// Turns the abbreviation in column 0 into a position number. It reports an unknown one with
// EXPECT, since a gtest ASSERT cannot be used in a function that returns a value.
std::int16_t PosOf(const ReferenceRow& row) {
    const std::int16_t iPos = modRanking::GetPosFromAbbr(row.Text(0));
    EXPECT_GT(iPos, 0) << row.Where(0) << ": unknown position";
    return iPos;
}

// A dash marks a band edge without a limit. Such a cell holds no number and must be tested before
// it is read as one.
bool Open(const ReferenceRow& row, std::size_t iCol) { return row.Text(iCol) == "-"; }

// The band rows of a "from | to" table, checked to tile the whole range with
// no gap: each row's "to" is one below the "from" of the row above it.
void ExpectTiled(const std::vector<ReferenceRow>& rows) {
    // Rows run from the highest band down, with "from" in column 0 and "to" in column 1. If one
    // row starts at 250, the next must end at 249. The loop starts at 1 because the top row has
    // none above it.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Int(1), rows[i - 1].Int(0) - 1) << rows[i].Where(1);
}

// Draws that make RandomInteger give its lowest, then its highest value.
constexpr double kLowest = 0.0;
// Just under 1, because a draw of exactly 1 would land one past the top of the range.
constexpr double kHighest = 0.999999;

} // namespace

// The interest pass orders only the ten schools it keeps: those places must be
// what the whole sort puts there, equal scores included (the selection sort's
// exchanges move an equal score behind its peers), in both directions, and a
// list past the selection sort's length goes to the whole sort.
TEST(RecruitingTables, TheTopPlacesOfAListAreThoseOfTheWholeSort) {
    // Lists shorter than, equal to and longer than the ten places kept, and one just past the
    // limit where the other sorting method takes over.
    for (const int n : {1, 2, 9, 10, 11, 100, modRosterAI::kSelectionSortLimit + 5}) {
        for (const std::int16_t iDirection : {std::int16_t{0}, std::int16_t{1}}) {
            // The sort works on places from 1, so entry 0 is only a placeholder and both lists
            // need it.
            std::vector<SortEntry> whole(1);
            // The scores take at most 13 values. Entries 1 and 14 both score 11, so longer lists
            // are full of ties.
            for (int i = 1; i <= n; ++i)
                whole.push_back({i, static_cast<double>((i * 37) % 13)}); // many equal scores
            std::vector<SortEntry> top = whole;
            modRecruiting::shared::Sort(whole, iDirection);
            modRecruiting::shared::SortTop(top, iDirection, 10);
            // Only the first ten places are compared, or all of them in a shorter list. SortTop
            // promises nothing about the order behind them.
            for (int i = 1; i <= std::min(n, 10); ++i) {
                // The id is compared as well as the score, because two tied entries in swapped
                // places would have equal scores.
                EXPECT_EQ(top[static_cast<std::size_t>(i)].lId, whole[static_cast<std::size_t>(i)].lId)
                    << n << " entries, direction " << iDirection << ", place " << i;
                EXPECT_EQ(top[static_cast<std::size_t>(i)].dScore, whole[static_cast<std::size_t>(i)].dScore);
            }
        }
    }
}

TEST(RecruitingTables, NeedAndEstimateTargetsByPosition) {
    // The plus sign turns each lambda into a plain function pointer. Both pairs then have the same
    // type, which the braced list needs.
    for (const auto& [sTable, fn] :
         {std::pair{"need_target", +[](std::int16_t p) { return modRecruiting::shared::NeedTarget(p); }},
          std::pair{"estimate_target", +[](std::int16_t p) { return EstimateTarget(p); }}}) {
        // Eighteen slots, so positions 1 to 17 can be used as indexes directly; slot 0 stays
        // unused.
        std::vector<bool> seen(18, false);
        for (const ReferenceRow& row : Ref().Table(sTable)) {
            const std::int16_t iPos = PosOf(row);
            seen[static_cast<std::size_t>(iPos)] = true;
            EXPECT_EQ(fn(iPos), row.Int(1)) << row.Where(1);
        }
        // Without this check a position whose row is missing from the file would simply go
        // untested.
        for (std::int16_t p = 1; p <= 17; ++p)
            EXPECT_TRUE(seen[static_cast<std::size_t>(p)]) << sTable << ": position " << p << " missing";
        // Numbers on either side of the range, 18 for a listed athlete among them, have no target
        // and give 0.
        EXPECT_EQ(fn(0), 0) << sTable;
        EXPECT_EQ(fn(18), 0) << sTable;
    }
}

TEST(RecruitingTables, InterestGradeClassesAtBothEdges) {
    const auto& rows = Ref().Table("interest_grade_class");
    // With the rows known to leave no gap, the two edges of each band are enough to catch a limit
    // that has moved by one grade.
    ExpectTiled(rows);
    for (const ReferenceRow& row : rows)
        for (const std::size_t iEdge : {std::size_t{0}, std::size_t{1}}) {
            // An open end has no grade to test.
            if (Open(row, iEdge))
                continue;
            const GradeClass gc = InterestClassOf(row.Int(iEdge));
            EXPECT_EQ(gc.dLow, row.Int(2)) << row.Where(2) << " at grade " << row.Text(iEdge);
            EXPECT_EQ(gc.dHigh, row.Int(3)) << row.Where(3) << " at grade " << row.Text(iEdge);
            EXPECT_EQ(gc.iRegionTeams, row.Int(4)) << row.Where(4) << " at grade " << row.Text(iEdge);
        }
}

TEST(RecruitingTables, SchoolListPlacesLevelsAndNeedDrops) {
    const auto& rows = Ref().Table("school_list_place");
    // The list has ten places. A shorter table would otherwise pass with the last places
    // unchecked.
    EXPECT_EQ(rows.size(), 10u);
    for (const ReferenceRow& row : rows) {
        const auto iPlace = static_cast<std::int16_t>(row.Int(0));
        EXPECT_EQ(PlaceLevel(iPlace), row.Int(1)) << row.Where(1);
        EXPECT_DOUBLE_EQ(PlaceNeedCut(iPlace), row.Real(2)) << row.Where(2);
    }
}

TEST(RecruitingTables, InterestAndEstimateLocationTerms) {
    // A team in his state or region: H times the factor plus a draw (none for the estimate).
    for (const ReferenceRow& row : Ref().Table("interest_location")) {
        const Where e = row.Text(0) == "state" ? Where::State : Where::Region;
        const double H = 50;
        // Columns 3 and 4 hold the least and the greatest number the draw may add. Each end is
        // forced once, which fixes the range of the roll as well as the factor.
        for (const auto& [d, iCol] : {std::pair{kLowest, std::size_t{3}}, std::pair{kHighest, std::size_t{4}}}) {
            ScriptedRandom rnd({d});
            RandomSourceScope scope(rnd);
            EXPECT_DOUBLE_EQ(InterestLocation(e, H), H * row.Real(1) + row.Real(2) + row.Int(iCol)) << row.Where(iCol);
            // The single scripted value must have been used; a term that left out the roll would
            // leave it behind.
            EXPECT_EQ(rnd.Remaining(), 0u) << row.Where(0);
        }
    }
    for (const ReferenceRow& row : Ref().Table("estimate_location")) {
        const Where e = row.Text(0) == "state" ? Where::State : Where::Region;
        // The script is empty because the estimate must not roll.
        ScriptedRandom rnd({});
        RandomSourceScope scope(rnd);
        EXPECT_DOUBLE_EQ(EstimateLocation(e, 50), 50 * row.Real(1)) << row.Where(1);
    }
    // A distant team counts only below the hometown limit.
    for (const auto& [sTable, fn] : {std::pair{"interest_distant", &InterestLocation},
                                     std::pair{"estimate_distant", &EstimateLocation}}) {
        const ReferenceRow& row = Ref().Table(sTable).front();
        const double dLimit = row.Int(0);
        ScriptedRandom rnd({});
        RandomSourceScope scope(rnd);
        // One below the limit the term is (column 1 - hometown value) / column 2, and at the limit
        // itself it is 0. Neither takes a draw, so the script is empty.
        EXPECT_DOUBLE_EQ(fn(Where::Distant, dLimit - 1), (row.Real(1) - (dLimit - 1)) / row.Real(2)) << row.Where(0);
        EXPECT_DOUBLE_EQ(fn(Where::Distant, dLimit), 0) << row.Where(0);
    }
}

TEST(RecruitingTables, InterestNeedUnderAtAndOverTheTarget) {
    // "target", "target - 3", "target + 1"
    const auto Count = [](const std::string& s, int iTarget) {
        if (s == "target")
            return iTarget;
        // Finds the sign and skips it and the space behind it. In "target - 3" the sign is at
        // index 7 and the number starts at index 9.
        const int k = std::stoi(s.substr(s.find_first_of("+-") + 2));
        return s.find('+') != std::string::npos ? iTarget + k : iTarget - k;
    };
    const double a = 40, PT = 30;
    for (const ReferenceRow& target : Ref().Table("need_target")) {
        const auto iTarget = static_cast<std::int16_t>(target.Int(1));
        for (const ReferenceRow& row : Ref().Table("interest_need")) {
            const int c = Count(row.Text(0), iTarget);
            // For a small target the row can ask for a negative count: a target of 1 with "target
            // - 3" gives -2. No roster can have that, so the pair is skipped.
            if (c < 0)
                continue;
            const std::string sWhere = row.Where(1) + " " + target.Text(0) + " with " + std::to_string(c);
            const double n = InterestNeed(c, iTarget);
            EXPECT_DOUBLE_EQ(n, row.Real(1)) << sWhere;
            EXPECT_DOUBLE_EQ(FinalPassNeed(n), row.Real(2)) << sWhere;
            // At the target a team gets no playing-time term; past it the smallest.
            const auto& pt = Ref().Table("interest_playing_time");
            // The last playing-time row is the smallest term. With a = 40 and PT = 30 it comes to
            // 60 divided by column 1 plus 30 times column 2.
            const double dWant = n > 0 ? (100 - a) / pt.back().Real(1) + PT * pt.back().Real(2) : 0;
            // Larger needs fall into higher rows, which the test by need covers.
            if (n <= 1) {
                EXPECT_NEAR(InterestPlayingTime(n, a, PT), dWant, 1e-9) << sWhere;
            }
        }
    }
}

TEST(RecruitingTables, InterestPlayingTimeByNeedAtBothEdges) {
    const auto& rows = Ref().Table("interest_playing_time");
    const double a = 40, PT = 30;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReferenceRow& row = rows[i];
        // Column 0 is a limit the need must exceed, not a value that belongs to the row.
        const double dAbove = row.Real(0);
        const double dExpected = (100 - a) / row.Real(1) + PT * row.Real(2);
        // 0.05 over the limit is a small enough step to stay inside this row's band.
        EXPECT_NEAR(InterestPlayingTime(dAbove + 0.05, a, PT), dExpected, 1e-9) << row.Where(1) << " just above";
        // The edge itself belongs to the row below (or to no term at all).
        const double dBelow =
            i + 1 < rows.size() ? (100 - a) / rows[i + 1].Real(1) + PT * rows[i + 1].Real(2) : 0.0;
        // At the last row's limit there is no row below, so the expected term is 0.
        EXPECT_NEAR(InterestPlayingTime(dAbove, a, PT), dBelow, 1e-9) << row.Where(0) << " at the edge";
    }
}

TEST(RecruitingTables, InterestPrestigeTermAtBothEdges) {
    const auto& rows = Ref().Table("interest_prestige");
    const double W = 45;
    // The expected term, prestige times column 1 plus W divided by column 2, is worked out from
    // the file's row and not from the code under test.
    const auto Term = [&](const ReferenceRow& row, double P) { return P * row.Real(1) + W / row.Real(2); };
    // Here the edge belongs to its own row, the opposite of the playing-time table: prestige equal
    // to the limit uses this row, and half a point less uses the next. The last row has no next
    // one and is checked after the loop at prestige 0.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const double P = rows[i].Int(0);
        EXPECT_NEAR(InterestPrestige(P, W), Term(rows[i], P), 1e-9) << rows[i].Where(0) << " at the edge";
        EXPECT_NEAR(InterestPrestige(P - 0.5, W), Term(rows[i + 1], P - 0.5), 1e-9) << rows[i + 1].Where(0) << " just below";
    }
    EXPECT_NEAR(InterestPrestige(0, W), Term(rows.back(), 0), 1e-9) << rows.back().Where(1);
}

TEST(RecruitingTables, EstimatePlayingTimeWinningAndValueAtBothEdges) {
    const double a = 40, PT = 30, W = 45;
    // The estimate divides PT by column 2, where the interest term multiplies by it. The two
    // tables cannot be swapped for each other.
    const auto& room = Ref().Table("estimate_playing_time");
    for (const ReferenceRow& row : room)
        EXPECT_NEAR(EstimatePlayingTime(row.Int(0), a, PT), (100 - a) / row.Real(1) + PT / row.Real(2), 1e-9)
            << row.Where(1);
    // The first row holds every larger room, and no room gives nothing.
    EXPECT_NEAR(EstimatePlayingTime(room.front().Int(0) + 4, a, PT), (100 - a) / room.front().Real(1) + PT / room.front().Real(2), 1e-9);
    // One below the smallest room in the table gives no term, and neither does a negative room,
    // where a team already has more players than it wants.
    EXPECT_EQ(EstimatePlayingTime(room.back().Int(0) - 1, a, PT), 0);
    EXPECT_EQ(EstimatePlayingTime(-3, a, PT), 0);

    const auto& win = Ref().Table("estimate_winning");
    // The limit is exclusive: prestige just above it uses this row, prestige equal to it uses the
    // next. The last row is reached through the one before it.
    for (std::size_t i = 0; i + 1 < win.size(); ++i) {
        const double P = win[i].Int(0);
        EXPECT_NEAR(EstimateWinning(P + 0.5, W), W / win[i].Real(1), 1e-9) << win[i].Where(1) << " just above";
        EXPECT_NEAR(EstimateWinning(P, W), W / win[i + 1].Real(1), 1e-9) << win[i + 1].Where(1) << " at the edge above";
    }

    // The same exclusive limit for the score. A score of exactly t gets the next row's value, and
    // t + 0.01 gets this row's.
    const auto& value = Ref().Table("estimate_value");
    for (std::size_t i = 0; i + 1 < value.size(); ++i) {
        const double t = value[i].Int(0);
        EXPECT_EQ(EstimateOfScore(t + 0.01), value[i].Int(1)) << value[i].Where(1) << " just above";
        EXPECT_EQ(EstimateOfScore(t), value[i + 1].Int(1)) << value[i + 1].Where(1) << " at the edge above";
    }
    // The bottom row has no limit to step over, so it is also checked directly with a score of 0.
    EXPECT_EQ(EstimateOfScore(0), value.back().Int(1));
}

TEST(RecruitingTables, GradeBandsOfTheComputerAndTheCommitmentsAtBothEdges) {
    // Both functions take a grade and give one number, and their tables have the same three
    // columns, so one loop covers them.
    for (const auto& [sTable, fn] : {std::pair{"cpu_prestige_threshold", &CpuPrestigeThreshold},
                                     std::pair{"commit_grade_tier", &CommitGradeTier}}) {
        const auto& rows = Ref().Table(sTable);
        ExpectTiled(rows);
        for (const ReferenceRow& row : rows)
            for (const std::size_t iEdge : {std::size_t{0}, std::size_t{1}}) {
                if (!Open(row, iEdge)) {
                    EXPECT_EQ(fn(row.Int(iEdge)), row.Int(2)) << row.Where(2) << " at grade " << row.Text(iEdge);
                }
            }
    }
}

TEST(RecruitingTables, ComputerScholarshipLimit) {
    // Rows are fetched by the name in their first column. at() throws when a name is missing, so a
    // renamed row fails the test instead of being left out.
    const auto rows = Ref().ByKey("cpu_scholarship_limit");
    EXPECT_EQ(CpuScholarshipLimit(true), rows.at("human").Int(1)) << rows.at("human").Where(1);
    EXPECT_EQ(CpuScholarshipLimit(false), rows.at("computer").Int(1)) << rows.at("computer").Where(1);
}

TEST(RecruitingTables, CommitmentWeekBandsAndScores) {
    for (const ReferenceRow& row : Ref().Table("commit_week")) {
        const WeekBand b = CommitBandOf(static_cast<std::int16_t>(row.Int(0)));
        // "pool" in place of a number means a week in which no list places are looked at, which
        // the band stores as 0. The word has to be tested first because it cannot be read as a
        // number.
        EXPECT_EQ(b.iPlaces, row.Text(1) == "pool" ? 0u : static_cast<std::size_t>(row.Int(1))) << row.Where(1);
        EXPECT_EQ(b.iWithRoll, row.Int(2)) << row.Where(2);
        EXPECT_EQ(b.iWithoutRoll, row.Int(3)) << row.Where(3);
    }
    for (const ReferenceRow& row : Ref().Table("commit_list_score"))
        EXPECT_EQ(CommitListScore(static_cast<std::int16_t>(row.Int(0))), row.Int(1)) << row.Where(1);

    const auto t = Ref().ByKey("commit_terms");
    const double dVisit = t.at("visit bonus").Int(1), dNoOffer = t.at("no offer or prestige below tier").Int(1);
    // The arguments that follow are list place, visit, offer, prestige and tier. Place 3 is used
    // throughout, so what changes between the lines is the added terms.
    const double dList = CommitListScore(3);
    EXPECT_EQ(CommitScoreBase(3, false, true, 50, 45), dList);
    EXPECT_EQ(CommitScoreBase(3, true, true, 50, 45), dList + dVisit) << t.at("visit bonus").Where(1);
    EXPECT_EQ(CommitScoreBase(3, false, false, 50, 45), dList + dNoOffer) << t.at("no offer or prestige below tier").Where(1);
    // Prestige exactly at the tier counts in full; just below it does not.
    EXPECT_EQ(CommitScoreBase(3, false, true, 45, 45), dList);
    EXPECT_EQ(CommitScoreBase(3, false, true, 44.9, 45), dList + dNoOffer);
    // No offer and a prestige of 30 under a tier of 45 both hold here, yet the term is added once.
    // The two reasons share it and do not add up.
    EXPECT_EQ(CommitScoreBase(3, true, false, 30, 45), dList + dVisit + dNoOffer);

    const double dScale = t.at("points scale divisor").Real(1);
    // The second argument tells how near the team is: 1000 for the same state, 2000 for the same
    // region and 3000 for farther away. The first two add a share of the 9000 points before the
    // scaling, the last adds none.
    EXPECT_NEAR(CommitEffectivePoints(9000, 1000), (9000 + 9000 / t.at("points divisor same state").Real(1)) / dScale, 1e-9);
    EXPECT_NEAR(CommitEffectivePoints(9000, 2000), (9000 + 9000 / t.at("points divisor same region").Real(1)) / dScale, 1e-9);
    EXPECT_NEAR(CommitEffectivePoints(9000, 3000), 9000 / dScale, 1e-9);

    const double dCoach = t.at("head coach prestige factor").Real(1);
    // The roll is forced to both ends, so the range of the random part is checked against the file
    // as well as the fixed sum of points, coach and base.
    for (const auto& [d, sKey] : {std::pair{kLowest, "random low"}, std::pair{kHighest, "random high"}}) {
        ScriptedRandom rnd({d});
        RandomSourceScope scope(rnd);
        EXPECT_DOUBLE_EQ(CommitScore(1500, 60, 1000), 1500 + dCoach * 60 + 1000 + t.at(sKey).Int(1)) << t.at(sKey).Where(1);
    }
}

// ---------------------------------------------------------------- limits behind a roll

namespace {

// These limits are reached through calls that change recruits, teams and the week, so the tests
// need the league fixture and not a plain TEST.
class RecruitingLimits : public RecruitingLeague {};


} // namespace

TEST_F(RecruitingLimits, ComputerPitchOddsAtTheRollsOnEitherSide) {
    // What is left on the decision after one action. A pitch of -1 stands for no decision at all,
    // so it cannot be mistaken for 0, which means that no pitch was made.
    struct Outcome {
        std::int16_t iPitch;
        double dPoints;
    };
    // One action of 1000 on a fresh decision in a week, with the rolls given.
    const auto Act = [&](std::int16_t iWeek, const std::vector<double>& draws) {
        // Each call starts from an empty class and no decisions, because points left from the call
        // before would add to the 1000 expected.
        modGlobals::g_oRecruits->Clear();
        modGlobals::g_oPlayers->Clear();
        while (Team(1).Count() > 0)
            Team(1).Delete(1);
        // The budget is set again each time so that an action is not turned down for lack of
        // money.
        Team(1).CurRecBudget = 20000;
        modGlobals::g_oConfig->iWeek = iWeek;
        // The recruit wants pitch 4. An outcome of 4 is therefore a right pitch and 3 a wrong one.
        AddRecruit(100, 1, "GA", 250).iPitch = 4;
        ScriptedRandom rnd(draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(modRecruiting::TakeCpuRecruitAction(100, 1, 1000, 0), 1);
        // The number of rolls is part of the rule: no pitch ends after the first one, so an unused
        // draw is a failure.
        EXPECT_EQ(rnd.Remaining(), 0u) << "week " << iWeek;
        const auto d = Team(1).Item("100");
        return d ? Outcome{d->iPitch, d->dPoints} : Outcome{-1, 0};
    };
    for (const ReferenceRow& row : Ref().Table("cpu_pitch")) {
        const auto iWeek = static_cast<std::int16_t>(row.Int(0));
        // The first row holds the weeks before it, the last the weeks after it.
        const bool bFirst = &row == &Ref().Table("cpu_pitch").front(), bLast = &row == &Ref().Table("cpu_pitch").back();
        // The first row is also tried one week earlier and the last row four weeks later. A row in
        // between just runs its own week twice.
        for (const std::int16_t w : {iWeek, static_cast<std::int16_t>(bFirst ? iWeek - 1 : bLast ? iWeek + 4 : iWeek)}) {
            const std::string sMake = row.Text(1);
            // In these weeks no roll is taken, so the script is empty and the pitch stays 0.
            if (sMake == "never") {
                const Outcome o = Act(w, {});
                EXPECT_EQ(o.iPitch, 0) << row.Where(1) << " week " << w;
                continue;
            }
            const int iRight = row.Int(2);
            const double dBonus = row.Int(3);
            // The pitch is certain here, so the single roll only decides whether it is the right
            // one: below the limit it is 4 with the bonus, at the limit it is 3.
            if (sMake == "always") {
                Outcome o = Act(w, Rolls({iRight - 1}));
                EXPECT_EQ(o.iPitch, 4) << row.Where(2) << " week " << w << " roll " << iRight - 1;
                EXPECT_EQ(o.dPoints, 1000 + dBonus) << row.Where(3);
                o = Act(w, Rolls({iRight}));
                EXPECT_EQ(o.iPitch, 3) << row.Where(2) << " week " << w << " roll " << iRight;
                continue;
            }
            const int iMake = row.Int(1);
            // A roll equal to the limit makes no pitch and ends there. One more makes a pitch, and
            // only then is the second roll taken.
            Outcome o = Act(w, Rolls({iMake}));
            EXPECT_EQ(o.iPitch, 0) << row.Where(1) << " week " << w << " roll " << iMake;
            o = Act(w, Rolls({iMake + 1, iRight - 1}));
            EXPECT_EQ(o.iPitch, 4) << row.Where(2) << " week " << w;
            EXPECT_EQ(o.dPoints, 1000 + dBonus) << row.Where(3) << " week " << w;
            o = Act(w, Rolls({iMake + 1, iRight}));
            EXPECT_EQ(o.iPitch, 3) << row.Where(2) << " week " << w << " roll " << iRight;
            // A wrong pitch still brings the 1000 points of the action, but no bonus.
            EXPECT_EQ(o.dPoints, 1000) << row.Where(2);
        }
    }
}

TEST_F(RecruitingLimits, CommitmentOfferThresholdsAtTheRollsOnEitherSide) {
    // Rule 1 only: early weeks look at no school, later ones find an empty list.
    clsRecruit& r = AddRecruit(100, 1, "GA", 250);
    r.iDMRank = 100;
    // Sets the offers anew and plays one week. Unlike the pitch test it does not ask whether draws
    // are left over, since a decision may come before the second one is needed.
    const auto Decides = [&](std::int16_t iWeek, std::int16_t iOffers, const std::vector<double>& draws) {
        r.iOffers = iOffers;
        ScriptedRandom rnd(draws);
        RandomSourceScope scope(rnd);
        return modRecruiting::RecruitDecides(r, 1, iWeek);
    };
    // The first roll sits on either side of the limit of 25: 26 passes and 25 does not.
    const std::vector<double> high = Rolls({26, 1}), low = Rolls({25, 1});
    for (const ReferenceRow& row : Ref().Table("commit_week")) {
        const auto w = static_cast<std::int16_t>(row.Int(0));
        const auto iWith = static_cast<std::int16_t>(row.Int(2)), iWithout = static_cast<std::int16_t>(row.Int(3));
        // Offers above the first threshold decide on a roll above 25 only.
        EXPECT_TRUE(Decides(w, static_cast<std::int16_t>(iWith + 1), high)) << row.Where(2);
        // When the first threshold is not below the second, one offer more already passes both and
        // decides on any roll. With both at 5, six offers decide even on a 25, so the check
        // applies only when the first is lower.
        if (iWith + 1 <= iWithout) {
            EXPECT_FALSE(Decides(w, static_cast<std::int16_t>(iWith + 1), low)) << row.Where(2) << " roll 25";
        }
        EXPECT_FALSE(Decides(w, iWith, high)) << row.Where(2) << " at the threshold";
        // Offers above the second decide whatever the roll; at it they need the roll.
        EXPECT_TRUE(Decides(w, static_cast<std::int16_t>(iWithout + 1), low)) << row.Where(3);
        // At the second threshold itself a roll of 25 is not enough, so the limit must be passed
        // and not just reached.
        EXPECT_FALSE(Decides(w, iWithout, low)) << row.Where(3) << " at the threshold";
    }
}

TEST_F(RecruitingLimits, PitchNamesRecommendationNamesAndOrders) {
    for (const ReferenceRow& row : Ref().Table("pitch_name")) {
        const auto iPitch = static_cast<std::int16_t>(row.Int(0));
        EXPECT_EQ(modRecruiting::GetPitchName(iPitch), row.Text(1)) << row.Where(1);
        // The name is turned back into its number, so the two lookups cannot drift apart.
        EXPECT_EQ(modRecruiting::GetPitchId(row.Text(1)), iPitch) << row.Where(1);
        // A recruit who wants this pitch is first recommended it by its staff name
        // (a second draw of 50 or less keeps the places).
        clsRecruit& r = AddRecruit(100 + iPitch, 1, "GA", 250);
        r.iPitch = iPitch;
        ScriptedRandom rnd({Pick(60, 1, 100), Pick(50, 1, 100)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(modRecruiting::RecommendPitches(r.Id)[0], row.Text(2)) << row.Where(2);
    }
    // Numbers just outside 1 to 6 and a negative one get the fallback name.
    for (const std::int16_t iOther : {std::int16_t{0}, std::int16_t{7}, std::int16_t{-1}})
        EXPECT_EQ(modRecruiting::GetPitchName(iOther), "None chosen") << iOther;

    // Each pitch's second and third preferences are the next two of the order,
    // wrapping round; the names come from the recommendation column.
    std::map<std::int16_t, std::string> advice;
    for (const ReferenceRow& row : Ref().Table("pitch_name"))
        advice[static_cast<std::int16_t>(row.Int(0))] = row.Text(2);
    const auto& orders = Ref().Table("pitch_order");
    // Six orders of six pitches. The count is checked first because the loops below take it for
    // granted.
    ASSERT_EQ(orders.size(), 6u);
    for (const ReferenceRow& row : orders) {
        // The order depends on the recruit's id, so the row's number goes into it. Ids from 600 up
        // stay clear of the recruits added above.
        const std::int32_t lId = 600 + row.Int(0);
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(modRecruiting::PitchOrderOf(lId)[k], row.Int(1 + k)) << row.Where(1 + k);
        clsRecruit& r = AddRecruit(lId, 1, "GA", 250);
        for (std::size_t k = 0; k < 6; ++k) {
            r.iPitch = static_cast<std::int16_t>(row.Int(1 + k));
            // Columns 1 to 6 hold the order. From the last place, k = 5, the remainder brings the
            // search back to column 1.
            const auto iNext = static_cast<std::int16_t>(row.Int(1 + (k + 1) % 6));
            const auto iAfter = static_cast<std::int16_t>(row.Int(1 + (k + 2) % 6));
            // Two draws for each of the two calls. A first draw of 51 recommends the next pitch in
            // the order and one of 50 the pitch after it. The second draw of 1 keeps the places,
            // so both are read at index 1.
            ScriptedRandom rnd({Pick(51, 1, 100), Pick(1, 1, 100), Pick(50, 1, 100), Pick(1, 1, 100)});
            RandomSourceScope scope(rnd);
            EXPECT_EQ(modRecruiting::RecommendPitches(lId)[1], advice[iNext]) << row.Where(1 + k);
            EXPECT_EQ(modRecruiting::RecommendPitches(lId)[1], advice[iAfter]) << row.Where(1 + k);
        }
    }
}

TEST(RecruitingTables, ServiceReportInterestCodesAndWords) {
    // The lowest and highest number of suitors for each of the four columns. The last has no upper
    // limit, so 40 stands for a large number.
    const std::int16_t aiBids[4][2] = {{0, 2}, {3, 4}, {5, 5}, {6, 40}};
    for (const ReferenceRow& row : Ref().Table("service_interest_code")) {
        const bool bOffHigh = row.Text(0) == "off high", bOffLow = row.Text(0) == "off low";
        // The "off" rows have no place number to read, so place 0 is used for a team not on the
        // list.
        const std::int16_t iPlace = bOffHigh || bOffLow ? 0 : static_cast<std::int16_t>(row.Int(0));
        for (std::size_t c = 0; c < 4; ++c)
            for (const std::int16_t iBids : aiBids[c]) {
                // The shown interest counts only off the first six places, at both sides of 4.
                for (const std::int16_t iShown : {bOffLow ? std::int16_t{4} : std::int16_t{5}, bOffLow ? std::int16_t{1} : std::int16_t{10}})
                    EXPECT_EQ(modRecruiting::ServiceInterestCode(iPlace, iBids, iShown), row.Int(1 + c))
                        << row.Where(1 + c) << " with " << iBids << " suitors, shown " << iShown;
                if (bOffHigh || bOffLow) {
                    // Places 7 and 10 are on the list but outside the first six, and must give the
                    // same code as place 0.
                    for (const std::int16_t iFar : {std::int16_t{7}, std::int16_t{10}})
                        EXPECT_EQ(modRecruiting::ServiceInterestCode(iFar, iBids, bOffHigh ? 5 : 4), row.Int(1 + c))
                            << row.Where(1 + c) << " at place " << iFar;
                }
            }
    }
    for (const ReferenceRow& row : Ref().Table("service_interest_word"))
        for (std::int16_t iRank = 1; iRank <= 3; ++iRank) {
            std::string sWord = row.Text(static_cast<std::size_t>(iRank));
            // The word is returned ten characters wide, filled with spaces, while the file holds
            // it bare.
            sWord.resize(10, ' ');
            EXPECT_EQ(modRecruiting::ServiceInterestWord(iRank, static_cast<std::int16_t>(row.Int(0))), sWord)
                << row.Where(static_cast<std::size_t>(iRank));
        }
}

TEST(RecruitingTables, SigningDayRosterTargets) {
    std::vector<bool> seen(18, false);
    int iSum = 0;
    for (const ReferenceRow& row : Ref().Table("roster_target")) {
        const std::int16_t iPos = PosOf(row);
        seen[static_cast<std::size_t>(iPos)] = true;
        EXPECT_EQ(modRecruiting::RosterTarget(iPos), row.Int(1)) << row.Where(1);
        iSum += row.Int(1);
    }
    for (std::int16_t p = 1; p <= 17; ++p)
        EXPECT_TRUE(seen[static_cast<std::size_t>(p)]) << "roster_target: position " << p << " missing";
    // The sum is checked by itself because signing day fills rosters up to these targets: a team
    // without other players ends with 75. A target changed in both code and file would still fail
    // here.
    EXPECT_EQ(iSum, 75);
    // Positions outside 1 to 17 have no place on the roster, so no walk-ons are wanted for them.
    EXPECT_EQ(modRecruiting::RosterTarget(0), 0);
    EXPECT_EQ(modRecruiting::RosterTarget(18), 0);
}
