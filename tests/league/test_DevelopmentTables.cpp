// A player's development pass held against the copy in
// data/development_tables.txt: effort, the injured's effort, the divisors, the
// training split's bands and what each band draws, the weight work, the
// skills each position group moves and the return skills' rule, every band at
// both of its edges and every draw at both ends of its range.
#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerAttr.h"
#include "core/clsPlayerSkills.h"
#include "league/DevFixture.h"
#include "league/PlayerDevBands.h"
#include "league/modPlayerDev.h"
#include "support/ReferenceTables.h"
#include "support/SameDraw.h"

#include <gtest/gtest.h>

#include <map>

using namespace league_test;
using namespace modPlayerDev::bands;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The table is loaded at the first call and kept for the whole run, so rows may be held by
// reference. The path is relative, which means the tests depend on the working directory.
const ReferenceTables& DevRef() {
    static const ReferenceTables ref("tests/league/data/development_tables.txt");
    return ref;
}

bool Open(const ReferenceRow& row, std::size_t iCol) { return row.Text(iCol) == "-"; }

// The two edges of a "from | to" band (an open side gives the far value).
std::pair<int, int> Edges(const ReferenceRow& row, std::size_t iFrom, int iOpenLow, int iOpenHigh) {
    // The "to" column has to follow the "from" column directly. With open values 0 and 100, a row
    // reading "- | 20" gives 0 and 20, and "80 | -" gives 80 and 100.
    return {Open(row, iFrom) ? iOpenLow : row.Int(iFrom), Open(row, iFrom + 1) ? iOpenHigh : row.Int(iFrom + 1)};
}

using testing_support::SameDraw;

using SkillField = std::int16_t clsPlayerSkills::*;
// Maps the names used in the table to member pointers, so a test can set or read a skill by its
// table name. The position test also walks the whole map to see that unlisted skills stay put; a
// skill missing here would go unchecked there.
const std::map<std::string, SkillField>& SkillNames() {
    static const std::map<std::string, SkillField> m{
        {"Hands", &clsPlayerSkills::Hands},
        {"PassAccuracy", &clsPlayerSkills::PassAccuracy},
        {"PassTouch", &clsPlayerSkills::PassTouch},
        {"Running", &clsPlayerSkills::Running},
        {"RouteRunning", &clsPlayerSkills::RouteRunning},
        {"RunBlock", &clsPlayerSkills::RunBlock},
        {"PassBlock", &clsPlayerSkills::PassBlock},
        {"PassRush", &clsPlayerSkills::PassRush},
        {"PointOfAttack", &clsPlayerSkills::PointOfAttack},
        {"Tackling", &clsPlayerSkills::Tackling},
        {"Coverage", &clsPlayerSkills::Coverage},
        {"LongSnapping", &clsPlayerSkills::LongSnapping},
        {"PuntAccuracy", &clsPlayerSkills::PuntAccuracy},
        {"PuntLength", &clsPlayerSkills::PuntLength},
        {"KickAccuracy", &clsPlayerSkills::KickAccuracy},
        {"KickStrength", &clsPlayerSkills::KickStrength},
        {"KickoffLength", &clsPlayerSkills::KickoffLength},
        {"PuntReturn", &clsPlayerSkills::PuntReturn},
        {"KickReturn", &clsPlayerSkills::KickReturn},
    };
    return m;
}

// Joins the league helpers, such as AddPlayer, to a GoogleTest fixture.
class DevelopmentTables : public ::testing::Test, public DevLeague {};

} // namespace

TEST_F(DevelopmentTables, EffortByWorkEthicAtBothEdges) {
    for (const ReferenceRow& row : DevRef().Table("effort")) {
        // Work ethic starts at 1 here, while the share bands in the other tests open at 0.
        const auto [iFrom, iTo] = Edges(row, 0, 1, 100);
        for (const int we : {iFrom, iTo})
            for (const auto& [d, iCol] : {std::pair{kLow, std::size_t{2}}, std::pair{kHigh, std::size_t{3}}}) {
                // The source is declared before the scope that refers to it, so it is destroyed
                // after it. Keep that order wherever the two appear together.
                SameDraw same(d);
                platform::RandomSourceScope scope(same);
                EXPECT_EQ(EffortFor(static_cast<std::int16_t>(we)), row.Int(iCol)) << row.Where(iCol) << " work ethic " << we;
            }
    }
}

TEST_F(DevelopmentTables, AHurtPlayersEffortAndCoachingFactor) {
    for (const ReferenceRow& row : DevRef().Table("injury_effort"))
        for (const auto& [d, iCol] : {std::pair{kLow, std::size_t{1}}, std::pair{kHigh, std::size_t{2}}}) {
            SameDraw same(d);
            platform::RandomSourceScope scope(same);
            // Both values go in by reference and are changed in place, so they are set afresh for
            // each draw.
            std::int16_t iEffort = 40, iCoaching = 47;
            InjuryEffort(static_cast<std::int16_t>(row.Int(0)), iEffort, iCoaching);
            EXPECT_EQ(iEffort, row.Int(iCol)) << row.Where(iCol);
            EXPECT_EQ(iCoaching, row.Text(3) == "half" ? 24 : 47) << row.Where(3); // 23.5 rounds to even
        }
    for (const ReferenceRow& row : DevRef().Table("injury_no_change")) {
        // The script holds no draws, since these rows expect effort and coaching to come through
        // untouched.
        platform::ScriptedRandom none({});
        platform::RandomSourceScope scope(none);
        std::int16_t iEffort = 40, iCoaching = 47;
        InjuryEffort(static_cast<std::int16_t>(row.Int(0)), iEffort, iCoaching);
        EXPECT_EQ(iEffort, 40) << row.Where(0);
        EXPECT_EQ(iCoaching, 47) << row.Where(0);
    }
}

TEST_F(DevelopmentTables, DivisorsByYearPositionAndTheFootballShare) {
    const auto div = DevRef().ByKey("divisor");
    EXPECT_EQ(kInSeasonDivisor, div.at("in-season").Real(1)) << div.at("in-season").Where(1);
    // The base divisor, read through a computer team's lowest draw (minus its low).
    const double dComputerLow = DevRef().Table("divisor_change").front().Real(4);
    // Year goes before position: a fourth-year player at position 16 follows the senior rule, not
    // "K or P", and a third-year player at position 1 follows the junior rule, not "QB".
    struct Who {
        const char* sRule;
        std::int16_t iPos, iYear;
    } whos[] = {{"senior", 1, 4}, {"senior", 16, 4}, {"junior", 1, 3}, {"junior", 5, 3}, {"QB", 1, 1},
                {"QB", 1, 2},     {"K or P", 16, 2}, {"K or P", 17, 1}, {"otherwise", 15, 2}, {"otherwise", 2, 1}};
    for (const Who& w : whos) {
        clsPlayer& p = AddPlayer(1, w.iPos, 0, w.iYear);
        SameDraw same(kLow);
        platform::RandomSourceScope scope(same);
        // No training share is set for this player, so the share he is created with has to fall in
        // the band of that first row.
        EXPECT_NEAR(FullPassDivisor(p, false), div.at(w.sRule).Real(1) - dComputerLow, 1e-9) << div.at(w.sRule).Where(1);
        // Empties the store so that id 1 can be added again in the next round. The reference p
        // must not be used after this.
        modGlobals::g_oPlayers->Clear();
    }
    // The change by the share, at both ends of each band and both ends of each draw.
    const double dBase = div.at("otherwise").Real(1);
    for (const ReferenceRow& row : DevRef().Table("divisor_change")) {
        const bool bHuman = row.Text(0) == "human";
        const auto [iFrom, iTo] = Edges(row, 1, 0, 100);
        const double dSign = row.Text(3) == "plus" ? 1 : -1;
        for (const int s : {iFrom, iTo})
            for (const auto& [d, iCol] : {std::pair{kLow, std::size_t{4}}, std::pair{kHigh, std::size_t{5}}}) {
                // Position 2 in year 1 falls under "otherwise", the base that the expected value
                // starts from.
                clsPlayer& p = AddPlayer(1, 2, 0, 1);
                // Slot 1 of the training split holds the share that the divisor depends on; the
                // weight test uses slot 2.
                p.SetTraining(1, static_cast<std::int16_t>(s));
                SameDraw same(d);
                platform::RandomSourceScope scope(same);
                EXPECT_NEAR(FullPassDivisor(p, bHuman), dBase + dSign * row.Real(iCol), 1e-5)
                    << row.Where(iCol) << " share " << s;
                modGlobals::g_oPlayers->Clear();
            }
    }
}

TEST_F(DevelopmentTables, TheSplitsBandsTile) {
    const auto& rows = DevRef().Table("split_band");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [iFrom, iTo] = Edges(rows[i], 0, 0, 100);
        // A row's place in the table is the band number expected from SplitBand, so the rows must
        // stay in ascending band order.
        EXPECT_EQ(SplitBand(static_cast<std::int16_t>(iFrom)), static_cast<int>(i)) << rows[i].Where(0);
        EXPECT_EQ(SplitBand(static_cast<std::int16_t>(iTo)), static_cast<int>(i)) << rows[i].Where(1);
    }
}

TEST_F(DevelopmentTables, IntelligenceAndAdaptabilityAtTheirLimitsAndRolls) {
    // Gives both ratings one call shape. Any name other than "intelligence" goes to adaptability,
    // so a misspelled rating in the table would not be caught here.
    const auto Train = [](const std::string& sRating, std::int16_t& v, bool bHuman, int iShare) {
        if (sRating == "intelligence")
            TrainIntelligence(v, bHuman, static_cast<std::int16_t>(iShare));
        else
            TrainAdaptability(v, bHuman, static_cast<std::int16_t>(iShare));
    };
    for (const ReferenceRow& row : DevRef().Table("mind_roll")) {
        const std::string sRating = row.Text(0);
        const bool bHuman = row.Text(1) == "human";
        const auto [iFrom, iTo] = Edges(row, 2, 0, 100);
        const int iRollBelow = row.Int(5);
        const int iSign = row.Text(6) == "plus" ? 1 : -1;
        const bool bLimited = !Open(row, 4);
        // Starts one below the limit, the last value that may still move: a limit of 60 gives 59.
        // Rows without a limit start from 50, away from the ends of the scale.
        const int iStart = bLimited ? row.Int(4) - 1 : 50;
        for (const int s : {iFrom, iTo}) {
            for (const auto& [dAmount, iCol] : {std::pair{kLow, std::size_t{7}}, std::pair{kHigh, std::size_t{8}}}) {
                // The first draw decides whether the rating changes, the second by how much. One
                // under the threshold is the highest roll that passes: with a threshold of 30, 29
                // passes and 30 fails.
                platform::ScriptedRandom rnd({Roll(iRollBelow - 1), dAmount});
                platform::RandomSourceScope scope(rnd);
                std::int16_t v = static_cast<std::int16_t>(iStart);
                Train(sRating, v, bHuman, s);
                EXPECT_EQ(v, iStart + iSign * row.Int(iCol)) << row.Where(iCol) << " share " << s;
            }
            // The roll at the limit changes nothing; nor does a value at the upper limit.
            platform::ScriptedRandom rnd({Roll(iRollBelow)});
            platform::RandomSourceScope scope(rnd);
            std::int16_t v = static_cast<std::int16_t>(iStart);
            Train(sRating, v, bHuman, s);
            EXPECT_EQ(v, iStart) << row.Where(5) << " roll " << iRollBelow;
            if (bLimited) {
                // A roll of 1 is low enough that the chance should pass, which leaves the limit as
                // the reason for no change. This second scope sits inside the one above and ends
                // with the block.
                platform::ScriptedRandom low({Roll(1), kLow});
                platform::RandomSourceScope scope2(low);
                std::int16_t w = static_cast<std::int16_t>(row.Int(4));
                Train(sRating, w, bHuman, s);
                EXPECT_EQ(w, row.Int(4)) << row.Where(4) << " at the limit";
            }
        }
    }
    for (const ReferenceRow& row : DevRef().Table("mind_gain")) {
        const std::string sRating = row.Text(0);
        const auto [iFrom, iTo] = Edges(row, 1, 0, 100);
        // Two thresholds split the gain: below iLower the amounts come from columns 4 and 5, from
        // there up to iUpper from columns 7 and 8, and at iUpper there is none.
        const int iLower = row.Int(3), iUpper = row.Int(6);
        for (const int s : {iFrom, iTo})
            for (const auto& [d, bHigh] : {std::pair{kLow, false}, std::pair{kHigh, true}}) {
                // With thresholds of 50 and 80 the starting values are 49, 50 and 79, which read
                // from columns 4, 7 and 7. A high draw takes the column one to the right.
                for (const auto& [v0, iCol] : {std::pair{iLower - 1, std::size_t{4}}, std::pair{iLower, std::size_t{7}},
                                               std::pair{iUpper - 1, std::size_t{7}}}) {
                    SameDraw same(d);
                    platform::RandomSourceScope scope(same);
                    std::int16_t v = static_cast<std::int16_t>(v0);
                    // This table has no column for who runs the team; its rows are checked for a
                    // human team.
                    Train(sRating, v, true, s);
                    EXPECT_EQ(v, v0 + row.Int(iCol + (bHigh ? 1 : 0))) << row.Where(iCol + (bHigh ? 1 : 0)) << " from " << v0;
                }
                SameDraw same(d);
                platform::RandomSourceScope scope(same);
                std::int16_t v = static_cast<std::int16_t>(iUpper);
                Train(sRating, v, true, s);
                EXPECT_EQ(v, iUpper) << row.Where(6) << " at the upper limit";
            }
    }
}

TEST_F(DevelopmentTables, WeightWorkByTeamYearAndShare) {
    const auto w = DevRef().ByKey("weight");
    const int iCap = w.at("work cap").Int(1);
    const double dDivisor = w.at("divisor").Real(1);
    for (const ReferenceRow& row : DevRef().Table("weight_roll")) {
        const std::string sWho = row.Text(0);
        const bool bHuman = sWho == "human";
        const auto [iFrom, iTo] = Edges(row, 1, 0, 100);
        for (const int s : {iFrom, iTo})
            for (const auto& [d, iCol] : {std::pair{kLow, std::size_t{3}}, std::pair{kHigh, std::size_t{4}}}) {
                // Year 4 is needed just for the "computer senior" rows; the human and the other
                // computer rows use a first-year player.
                clsPlayer& p = AddPlayer(1, 2, 0, sWho == "computer senior" ? 4 : 1);
                p.SetTraining(2, static_cast<std::int16_t>(s));
                p.PlayerAttr().WorkEthic = 10;
                p.Weight = 200;
                // The target lies 44 above the weight, a gap wide enough for differences in work
                // to show after rounding.
                p.iTargetWeight = 244;
                SameDraw same(d);
                platform::RandomSourceScope scope(same);
                TrainWeight(p, bHuman);
                // The minimum is taken on integers but stored as a double, so the division by 100
                // below keeps its fraction. If the draw were 20, the cap 90 and the divisor 2,
                // work would be 30, the change 44 * 30 / 100 / 2 = 6.6, and the weight 207.
                const double dWork = std::min(10 + row.Int(iCol), iCap);
                EXPECT_EQ(p.Weight, platform::CInt(200 + 44 * dWork / 100 / dDivisor)) << row.Where(iCol) << " share " << s;
                modGlobals::g_oPlayers->Clear();
            }
    }
    // The work is capped: a work ethic of 95 moves no more than the cap.
    clsPlayer& p = AddPlayer(1, 2, 0, 4);
    p.PlayerAttr().WorkEthic = 95;
    p.Weight = 200;
    p.iTargetWeight = 244;
    // The highest draw on top of 95 is meant to push the work past the cap, so that the cap alone
    // sets the result.
    SameDraw same(kHigh);
    platform::RandomSourceScope scope(same);
    TrainWeight(p, false);
    // 44.0 forces floating-point arithmetic, as iCap is an integer: with a cap of 90, 44 * 90 /
    // 100 would be cut to 39 instead of 39.6.
    EXPECT_EQ(p.Weight, platform::CInt(200 + 44.0 * iCap / 100 / dDivisor)) << w.at("work cap").Where(1);
}

TEST_F(DevelopmentTables, TheSkillsEachPositionGroupMoves) {
    int iRows = 0;
    for (const ReferenceRow& row : DevRef().Table("position_skills")) {
        ++iRows;
        clsPlayer& p = AddPlayer(1, modRanking::GetPosFromAbbr(row.Text(0)), 0);
        // An abbreviation that yields no position stops the test here, before its skills are
        // compared under a wrong position.
        ASSERT_GT(p.pos, 0) << row.Where(0);
        for (const auto& [sName, f] : SkillNames()) {
            // With every listed skill at 0 and its potential at 100, a skill that was grown ends
            // at 100 and one left alone at 0, so a single pass tells the two apart.
            p.PlayerSkills().*f = 0;
            p.PotPlayerSkills().*f = 100;
        }
        // A rate of 100 over a divisor of 1 closes the whole gap.
        modPlayerDev::GrowSkills(p, 1.0, 50, 50);
        std::map<std::string, bool> moved;
        for (std::size_t c = 1; c < row.Size(); ++c) {
            // A misspelled skill in the table would otherwise enter the set unnoticed, as the
            // comparison below looks up names from SkillNames and not from the row.
            ASSERT_TRUE(SkillNames().count(row.Text(c))) << row.Where(c);
            moved[row.Text(c)] = true;
        }
        // Checks both directions: the skills named in the row must have moved, and all others in
        // the map, the return skills included, must not have.
        for (const auto& [sName, f] : SkillNames())
            EXPECT_EQ(p.PlayerSkills().*f, moved.count(sName) ? 100 : 0) << row.Where(0) << " " << sName;
        modGlobals::g_oPlayers->Clear();
    }
    // The loop would pass on an empty or shortened table, so the number of rows is held as well.
    EXPECT_EQ(iRows, 17);
}

TEST_F(DevelopmentTables, ReturnAndSnappingSkillsInOrder) {
    const auto r = DevRef().ByKey("return_skills");
    // Columns 1 to 3 of this row name the skills in the order in which they draw, and the expected
    // rates below are matched to them by column.
    const ReferenceRow& order = r.at("order");
    const int iLow = r.at("draw").Int(1), iHigh = r.at("draw").Int(2), iScale = r.at("scale").Int(1);
    for (const auto& [eMode, sKey] : {std::pair{modPlayerDev::eDevMode::InSeason, "in-season divisor"},
                                      std::pair{modPlayerDev::eDevMode::Full, "full divisor"}}) {
        EXPECT_EQ(ReturnDivisor(eMode), r.at(sKey).Real(1)) << r.at(sKey).Where(1);
        clsPlayer& p = AddPlayer(1, 10, 0);
        for (std::size_t c = 1; c <= 3; ++c) {
            p.PlayerSkills().*SkillNames().at(order.Text(c)) = 0;
            p.PotPlayerSkills().*SkillNames().at(order.Text(c)) = 100;
        }
        // Each skill draws in turn: the lowest, the highest, the lowest again.
        platform::ScriptedRandom rnd({kLow, kHigh, kLow});
        platform::RandomSourceScope scope(rnd);
        modPlayerDev::GrowReturnSkills(p, 60, eMode);
        // The same base of 60 goes into the call above; each draw is added to it. A draw range of
        // 5 to 20 would give rates of 65, 80 and 65.
        const int aiRate[] = {60 + iLow, 60 + iHigh, 60 + iLow};
        // The whole gap of 100 is multiplied by the rate, then divided by the scale and by the
        // divisor of the mode. A rate of 80 with a scale of 100 and a divisor of 2 gives 40.
        // Starting at 0, the new skill equals the gain.
        for (std::size_t c = 1; c <= 3; ++c)
            EXPECT_EQ(p.PlayerSkills().*SkillNames().at(order.Text(c)),
                      platform::CInt(100.0 * aiRate[c - 1] / iScale / r.at(sKey).Real(1)))
                << order.Where(c) << " " << sKey;
        modGlobals::g_oPlayers->Clear();
    }
}
