// The recruit class's caps and bands held cell by cell against the copy in
// data/recruit_class_tables.txt: class sizes, talent draws, extras, caps,
// athletes, preferred pitches, grade modifiers and caps, and the star cuts,
// each band at both of its edges and each roll limit on either side.
#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerAttr.h"
#include "platform/Random.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingFixture.h"
#include "recruiting/modRecruiting.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace modRecruiting::bands;
using platform::RandomSourceScope;
using platform::ScriptedRandom;
using recruiting_test::Pick;
using recruiting_test::Rolls;
using recruiting_test::SameDraw;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The tables are read once, on first use, and then shared by the tests as constant data.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/recruiting/data/recruit_class_tables.txt");
    return ref;
}

// The two ends of a random draw. Scaled to a range, 0.0 gives its lowest value and 0.999999 its
// highest, while staying below 1.
constexpr double kLowest = 0.0;
constexpr double kHighest = 0.999999;

// Turns the abbreviation in the first column into a position number. An unknown one is reported
// with its place in the table, but the function still returns, since ASSERT cannot be used in a
// function that returns a value.
std::int16_t PosOf(const ReferenceRow& row) {
    const std::int16_t iPos = modRanking::GetPosFromAbbr(row.Text(0));
    EXPECT_GT(iPos, 0) << row.Where(0) << ": unknown position";
    return iPos;
}

// A "low-high" cell (or a fixed "0") as its two ends.
std::pair<int, int> RangeOf(const ReferenceRow& row, std::size_t iCol) {
    const std::string& s = row.Text(iCol);
    // The search starts at the second character so that a leading minus is read as a sign: "10-20"
    // gives 10 and 20, while "-5" has no separator and gives -5 at both ends.
    const auto d = s.find('-', 1);
    if (d == std::string::npos) {
        const int v = row.Int(iCol);
        return {v, v};
    }
    return {std::stoi(s.substr(0, d)), std::stoi(s.substr(d + 1))};
}

// A cell fixed at 0 takes no random draw, which matters when the draws ahead of the hometown roll
// are counted.
bool Fixed(const ReferenceRow& row, std::size_t iCol) { return row.Text(iCol) == "0"; }


} // namespace

TEST(RecruitClassTables, ClassSizeBySeniorsPerPosition) {
    std::array<std::int16_t, 18> aiSeniors{}, aiReentered{};
    // With 100 seniors at a position the count shows the factor to two decimals. The total must
    // stay small enough that CountClass does not scale the class down, or the counts would fall
    // short of the table. Slot 0 is no position.
    aiSeniors.fill(100);
    aiSeniors[0] = 0;
    const auto counts = modRecruiting::CountClass(aiSeniors, aiReentered, 0);
    int iRows = 0;
    for (const ReferenceRow& row : Ref().Table("class_factor")) {
        ++iRows;
        const auto p = static_cast<std::size_t>(PosOf(row));
        // Adding 0.5 before the cut rounds to the nearest whole recruit: a factor of 1.5 gives
        // 150.5 and so 150.
        EXPECT_EQ(counts[p], static_cast<std::int16_t>(100 * row.Real(1) + 0.5)) << row.Where(1);
    }
    // Without this count a table that had lost rows would still pass.
    EXPECT_EQ(iRows, 17);
}

TEST(RecruitClassTables, TalentDrawsByRollAtBothEdges) {
    clsPlayer p;
    for (const ReferenceRow& row : Ref().Table("talent")) {
        // Columns 0 and 1 hold the first and last roll of a talent band, and both must give the
        // same tier and ranges.
        for (const std::size_t iEdge : {std::size_t{0}, std::size_t{1}}) {
            const int iRoll = row.Int(iEdge);
            for (const auto& [d, bHigh] : {std::pair{kLowest, false}, std::pair{kHighest, true}}) {
                // One value answers each draw, so the drawn cells land on the same end of their
                // ranges together. The source is declared before the scope that installs it and so
                // outlives it.
                SameDraw same(d);
                RandomSourceScope scope(same);
                // An impossible value, so a hometown left undrawn cannot pass for the one left by
                // the previous pass.
                p.Hometown = -1;
                const Talent t = DrawTalent(p, iRoll, false, false);
                const auto End = [&](std::size_t c) { return bHigh ? RangeOf(row, c).second : RangeOf(row, c).first; };
                const std::string sAt = " at roll " + std::to_string(iRoll) + (bHigh ? " highest" : " lowest");
                EXPECT_EQ(t.iTier, row.Int(2)) << row.Where(2) << sAt;
                EXPECT_EQ(t.iBust, End(3)) << row.Where(3) << sAt;
                EXPECT_EQ(t.iBoom, End(4)) << row.Where(4) << sAt;
                EXPECT_EQ(p.Ego, End(5)) << row.Where(5) << sAt;
                EXPECT_EQ(p.PlayingTime, End(6)) << row.Where(6) << sAt;
                EXPECT_EQ(p.PlayWinner, End(7)) << row.Where(7) << sAt;
                // All draws at their top also put the hometown roll above the split.
                const std::size_t iHome = row.Text(8) == "-" || !bHigh ? 9 : 10;
                EXPECT_EQ(p.Hometown, End(iHome)) << row.Where(iHome) << sAt;
            }
        }
        if (row.Text(8) == "-")
            continue;
        // The hometown roll 1 to 10 at the split and just above it.
        std::size_t iBefore = 0;
        // Counts the draws DrawTalent makes before the hometown roll: one for each of the five
        // cells from bust to play-for-a-winner that is not fixed. With one of them fixed at 0 that
        // is four.
        for (std::size_t c = 3; c <= 7; ++c)
            iBefore += Fixed(row, c) ? 0 : 1;
        const int iSplit = row.Int(8);
        for (const int iHomeRoll : {iSplit, iSplit + 1}) {
            std::vector<double> draws(iBefore, kLowest);
            // Two draws follow the filler: the roll that picks the hometown column, then the value
            // within that column. Pick turns a wanted roll into the draw that produces it.
            draws.push_back(Pick(iHomeRoll, 1, 10));
            draws.push_back(kLowest);
            ScriptedRandom rnd(draws);
            RandomSourceScope scope(rnd);
            DrawTalent(p, row.Int(0), false, false);
            const std::size_t iCol = iHomeRoll <= iSplit ? 9 : 10;
            EXPECT_EQ(p.Hometown, RangeOf(row, iCol).first) << row.Where(8) << " hometown roll " << iHomeRoll;
            // Nothing may be left over. A remaining draw would mean that fewer values were drawn
            // than the table implies, and that the roll meant for the hometown may have gone
            // elsewhere.
            EXPECT_EQ(rnd.Remaining(), 0u) << row.Where(0);
        }
    }
}

TEST(RecruitClassTables, ExtraRecruitsTalentAndSlots) {
    clsPlayer p;
    for (const ReferenceRow& row : Ref().Table("extra_talent")) {
        const bool bFirst = row.Text(0) == "first";
        for (const auto& [d, bHigh] : {std::pair{kLowest, false}, std::pair{kHighest, true}}) {
            SameDraw same(d);
            RandomSourceScope scope(same);
            p.Hometown = 0;
            // The roll is held at 5 because this table has no roll column; an extra's talent is
            // looked up by whether he is the first.
            const Talent t = DrawTalent(p, 5, true, bFirst);
            const auto End = [&](std::size_t c) { return bHigh ? RangeOf(row, c).second : RangeOf(row, c).first; };
            EXPECT_EQ(t.iTier, row.Int(1)) << row.Where(1);
            EXPECT_EQ(t.iBust, End(2)) << row.Where(2);
            EXPECT_EQ(t.iBoom, End(3)) << row.Where(3);
            EXPECT_EQ(p.Ego, End(4)) << row.Where(4);
            EXPECT_EQ(p.PlayingTime, End(5)) << row.Where(5);
            EXPECT_EQ(p.PlayWinner, End(6)) << row.Where(6);
            EXPECT_EQ(p.Hometown, 0) << row.Where(0) << ": extras draw no hometown";
        }
    }
    for (const ReferenceRow& row : Ref().Table("extra_slot_size"))
        EXPECT_EQ(ExtraSlotSize(static_cast<std::int16_t>(row.Int(0))), row.Int(1)) << row.Where(1);

    const auto limits = Ref().ByKey("class_limits");
    EXPECT_EQ(ExtrasPerRegion(), limits.at("extras per region").Int(1)) << limits.at("extras per region").Where(1);
    const int iCap = limits.at("junior-college players at most").Int(1);
    const int iBelow = limits.at("junior college when a roll is below").Int(1);
    const auto n = [](int v) { return static_cast<std::int16_t>(v); };
    // Both conditions are strict. The last free place is still given at one roll below the limit;
    // a roll on the limit fails even with no junior-college players yet, and a full quota refuses
    // even a roll of 1.
    EXPECT_TRUE(JuniorCollege(iBelow - 1, n(iCap - 1))) << limits.at("junior college when a roll is below").Where(1);
    EXPECT_FALSE(JuniorCollege(iBelow, 0)) << limits.at("junior college when a roll is below").Where(1);
    EXPECT_FALSE(JuniorCollege(1, n(iCap))) << limits.at("junior-college players at most").Where(1);
}

TEST(RecruitClassTables, StarCellsAndTheRegionsCaps) {
    const auto& cells = Ref().Table("star_cell");
    // Each row's bound is exclusive, so a grade exactly on it belongs to the next row. The last
    // row has no row after it and is checked with a grade of 0 instead.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        const double dAbove = cells[i].Real(0);
        EXPECT_EQ(StarCell(dAbove + 0.01), static_cast<std::size_t>(cells[i].Int(1))) << cells[i].Where(1) << " just above";
        EXPECT_EQ(StarCell(dAbove), static_cast<std::size_t>(cells[i + 1].Int(1))) << cells[i + 1].Where(1) << " at the edge";
    }
    EXPECT_EQ(StarCell(0), static_cast<std::size_t>(cells.back().Int(1)));

    for (const ReferenceRow& row : Ref().Table("star_caps")) {
        const auto iSlot = static_cast<std::int16_t>(row.Int(0));
        const int iAbove = row.Int(2), iLowest = row.Int(3);
        // The counts to try: all in one cell, or for "5+4" spread over both.
        std::vector<std::pair<int, int>> spreads; // (cell 5, cell 4) adding to the count
        // For "5+4" the limit applies to the sum of both cells, so the count is tried in either
        // cell alone and split between them: 7 becomes 3 and 4.
        const auto Spread = [&](int n) {
            if (row.Text(1) == "5") return std::vector<std::pair<int, int>>{{n, 0}};
            if (row.Text(1) == "4") return std::vector<std::pair<int, int>>{{0, n}};
            return std::vector<std::pair<int, int>>{{n, 0}, {0, n}, {n / 2, n - n / 2}};
        };
        const auto Capped = [&](std::pair<int, int> c, std::int16_t iTier) {
            std::array<StarCells, 18> counters{};
            counters[static_cast<std::size_t>(iSlot)][5] = static_cast<std::int16_t>(c.first);
            counters[static_cast<std::size_t>(iSlot)][4] = static_cast<std::int16_t>(c.second);
            // Bust starts at 7 so that a 0 afterwards can only come from the cap. The tier cannot
            // tell by itself, since a recruit may already be tier 3.
            Talent t{iTier, 7, 9};
            ApplyCaps(iSlot, t, counters);
            // A capped recruit is tier 3 without his bust; any other keeps both.
            const bool bCapped = t.iBust == 0;
            EXPECT_EQ(t.iTier, bCapped ? 3 : iTier) << row.Where(0);
            return bCapped;
        };
        // One above the limit caps the lowest listed tier and tier 5, but leaves the tier below
        // alone. With the count exactly on the limit, even tier 5 passes.
        for (const auto& c : Spread(iAbove + 1)) {
            EXPECT_TRUE(Capped(c, static_cast<std::int16_t>(iLowest))) << row.Where(2) << " cells " << c.first << "+" << c.second;
            EXPECT_TRUE(Capped(c, 5)) << row.Where(3);
            EXPECT_FALSE(Capped(c, static_cast<std::int16_t>(iLowest - 1))) << row.Where(3) << " tier below";
        }
        for (const auto& c : Spread(iAbove))
            EXPECT_FALSE(Capped(c, 5)) << row.Where(2) << " at the limit";
    }
    // Other slots are never capped, however many stars their region holds.
    std::array<StarCells, 18> full{};
    for (auto& c : full)
        c.fill(50);
    // Slot 10 is missing from this list because it has a roll of its own, tested next.
    for (const std::int16_t iSlot : {3, 5, 6, 9, 11, 14, 17}) {
        Talent t{5, 7, 9};
        ApplyCaps(iSlot, t, full);
        EXPECT_EQ(t.iTier, 5) << "slot " << iSlot;
    }

    const ReferenceRow& lift = Ref().Table("dt_lift").front();
    const int iRoll = lift.Int(0), iTier = lift.Int(1);
    // One case meets both conditions; the other three each miss by one, in the roll, the tier
    // above or the tier below. The lift needs the exact tier and a roll no higher than the limit.
    for (const auto& [r, t, bLifted] : {std::tuple{iRoll, iTier, true}, std::tuple{iRoll + 1, iTier, false},
                                        std::tuple{iRoll, iTier + 1, false}, std::tuple{iRoll, iTier - 1, false}}) {
        ScriptedRandom rnd({Pick(r, 1, 10)});
        RandomSourceScope scope(rnd);
        Talent talent{static_cast<std::int16_t>(t), 0, 4};
        // Empty counters keep the star caps out of the way, so a changed tier can only come from
        // the lift. A lifted recruit also loses his boom.
        ApplyCaps(10, talent, {});
        EXPECT_EQ(talent.iTier, bLifted ? 3 : t) << lift.Where(0) << " roll " << r << " tier " << t;
        EXPECT_EQ(talent.iBoom, bLifted ? 0 : 4) << lift.Where(0);
    }
}

TEST(RecruitClassTables, AthletesByPositionAndTierAtTheRollsOnEitherSide) {
    clsPlayer p;
    // The potential attributes must be attached before Speed can be set through them. Speed then
    // stays at 60 in the loop, so only position, tier and roll vary.
    p.SetPotPlayerAttr(std::make_shared<clsPlayerAttr>());
    p.PotPlayerAttr().Speed = 60;
    for (const ReferenceRow& row : Ref().Table("athlete")) {
        p.pos = PosOf(row);
        const auto [iFrom, iTo] = RangeOf(row, 1);
        for (int t = iFrom; t <= iTo; ++t) {
            const auto iTier = static_cast<std::int16_t>(t);
            if (row.Text(2) == "never") {
                // The script holds no draws, as a "never" row is settled without a roll.
                ScriptedRandom rnd({});
                RandomSourceScope scope(rnd);
                EXPECT_FALSE(DrawsAthlete(p, iTier)) << row.Where(2);
                continue;
            }
            const int iBelow = row.Int(2);
            // The limit itself is excluded: with a limit of 5, a roll of 4 makes an athlete and a
            // roll of 5 does not.
            for (const int r : {iBelow - 1, iBelow}) {
                ScriptedRandom rnd(Rolls({r}));
                RandomSourceScope scope(rnd);
                EXPECT_EQ(DrawsAthlete(p, iTier), r < iBelow) << row.Where(2) << " tier " << t << " roll " << r;
            }
        }
    }
    const int iSpeed = Ref().Table("athlete_quarterback_speed").front().Int(0);
    p.pos = 1;
    // Roll 1 is the most favourable, so the refusal comes from speed alone. The same roll succeeds
    // once his speed reaches the limit.
    p.PotPlayerAttr().Speed = static_cast<std::int16_t>(iSpeed - 1);
    {
        ScriptedRandom rnd(Rolls({1}));
        RandomSourceScope scope(rnd);
        EXPECT_FALSE(DrawsAthlete(p, 3)) << "[athlete_quarterback_speed]";
    }
    p.PotPlayerAttr().Speed = static_cast<std::int16_t>(iSpeed);
    ScriptedRandom rnd(Rolls({1}));
    RandomSourceScope scope(rnd);
    EXPECT_TRUE(DrawsAthlete(p, 3)) << "[athlete_quarterback_speed]";
}

TEST(RecruitClassTables, PreferredPitchByCaseAndRollAtBothEdges) {
    // Weights that sit on the edges of each case: PW, HT, PT.
    const std::map<std::string, std::array<std::int16_t, 3>> weights{
        {"winner, PW above 70", {71, 80, 70}},    {"winner, PW 70 or less", {70, 79, 69}},
        {"time, PT above 70", {71, 80, 71}},      {"time, PT 70 or less", {70, 79, 70}},
        {"home, HT above PT + 10", {40, 50, 39}}, {"home, HT not above PT + 10", {40, 50, 40}}};
    for (const ReferenceRow& row : Ref().Table("pitch")) {
        // The weights sit one point either side of each choice. HT leads PW by 9 in the winner and
        // time cases and by 10 in the home ones. PW one above PT means winner, a tie means time.
        // For the last pair, 50 is above 39 + 10 but not above 40 + 10.
        const auto it = weights.find(row.Text(0));
        ASSERT_NE(it, weights.end()) << row.Where(0);
        const auto [PW, HT, PT] = it->second;
        for (std::size_t b = 0; b < 5; ++b) {
            // The bands lie in pairs of columns, first the lowest roll and then the pitch: columns
            // 1 and 2, then 3 and 4, up to 9 and 10. They run from high rolls to low, so one roll
            // below a band's start belongs to the next pair.
            const std::size_t iFrom = 1 + 2 * b, iPitch = 2 + 2 * b;
            const int iRoll = row.Int(iFrom);
            EXPECT_EQ(modRecruiting::ChoosePitch(PW, HT, PT, iRoll), row.Int(iPitch)) << row.Where(iPitch) << " roll " << iRoll;
            if (b + 1 < 5) {
                EXPECT_EQ(modRecruiting::ChoosePitch(PW, HT, PT, iRoll - 1), row.Int(iPitch + 2))
                    << row.Where(iFrom) << " roll " << iRoll - 1;
            }
        }
        // The first band has no upper column, so its top is checked at a roll of 100.
        EXPECT_EQ(modRecruiting::ChoosePitch(PW, HT, PT, 100), row.Int(2)) << row.Where(2) << " roll 100";
    }
}

TEST(RecruitClassTables, GradeModifiersAdjustmentsAndCaps) {
    for (const ReferenceRow& row : Ref().Table("grade_modifier")) {
        // 999 is a marker: if the function returned true without writing a modifier, the
        // comparison with the table would show it.
        double d = 999;
        EXPECT_TRUE(PositionGradeModifier(row.Text(0), d)) << row.Where(0);
        EXPECT_EQ(d, row.Int(1)) << row.Where(1);
    }
    double d = 999;
    EXPECT_FALSE(PositionGradeModifier("ATH", d));

    for (const ReferenceRow& row : Ref().Table("grade_modifier_adjusted"))
        EXPECT_DOUBLE_EQ(modRecruiting::AdjustGradeModifier(PosOf(row), row.Real(1), row.Real(2)), row.Real(3))
            << row.Where(3) << " at future overall " << row.Text(1);

    for (const ReferenceRow& row : Ref().Table("grade_cap")) {
        const std::int16_t iPos = PosOf(row);
        const double dAbove = row.Int(1);
        EXPECT_EQ(CapGrade(iPos, dAbove), dAbove) << row.Where(1);
        // Going over the cap takes a fixed amount off and does not hold the grade at the cap. With
        // a cap of 90 and a cut of 5, a grade of 90 stays 90 and 91 becomes 86.
        EXPECT_EQ(CapGrade(iPos, dAbove + 1), dAbove + 1 - row.Int(2)) << row.Where(2);
    }
    EXPECT_EQ(CapGrade(1, 300), 300) << "no cap for a quarterback";
}

TEST(RecruitClassTables, DefensiveTacklesThinnedInsideTwoWindows) {
    for (const ReferenceRow& row : Ref().Table("dt_thinning")) {
        const double dAbove = row.Real(0), dBelow = row.Real(1);
        const int iRoll = row.Int(2), iLow = row.Int(3), iHigh = row.Int(4);
        // The window is open at both ends, so the grades tried lie just inside it; its exact edges
        // are tested at the end of the loop.
        for (const double g : {dAbove + 0.01, dBelow - 0.01}) {
            for (const auto& [iLoss, dLossDraw] : {std::pair{iLow, kLowest}, std::pair{iHigh, kHighest}}) {
                // The first draw decides whether he loses anything, and iRoll + 1 is the lowest
                // roll that does; the second sets how much, from the low to the high end of the
                // loss.
                ScriptedRandom rnd({Pick(iRoll + 1, 1, 100), dLossDraw});
                RandomSourceScope scope(rnd);
                EXPECT_NEAR(ThinOfficialDTGrade(g), g - iLoss, 1e-9) << row.Where(3) << " at " << g;
            }
            // A roll on the limit keeps the grade, so the script needs no second draw for a loss.
            ScriptedRandom rnd(Rolls({iRoll}));
            RandomSourceScope scope(rnd);
            EXPECT_EQ(ThinOfficialDTGrade(g), g) << row.Where(2) << " roll " << iRoll;
        }
        for (const double g : {dAbove, dBelow}) {
            // No draws are supplied, as a grade on the window's edge is left alone without a roll.
            ScriptedRandom rnd({});
            RandomSourceScope scope(rnd);
            EXPECT_EQ(ThinOfficialDTGrade(g), g) << row.Where(0) << " on the window's edge " << g;
        }
    }
}

TEST(RecruitClassTables, StarCutsAtTheirRanges) {
    const auto& rows = Ref().Table("star_cut");
    for (const auto& [dDraw, iCol] : {std::pair{kLowest, std::size_t{1}}, std::pair{kHighest, std::size_t{2}}}) {
        // The same draw sets the four cuts, so they sit at the low ends of their ranges together
        // and then at the high ends.
        SameDraw same(dDraw);
        RandomSourceScope scope(same);
        const StarCuts c = DrawStarCuts();
        const std::int32_t cuts[] = {c.c1, c.c2, c.c3, c.c4};
        // The loop below indexes four rows and pairs them with the cuts in order, so a table of
        // another length must stop the test here.
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cuts[i], rows[i].Int(iCol)) << rows[i].Where(iCol);
            // A cut is the first rank of the lower group: with a cut of 30, rank 29 still has the
            // row's stars and rank 30 has one fewer.
            EXPECT_EQ(StarsOfRank(cuts[i] - 1, c), rows[i].Int(0)) << rows[i].Where(0) << " rank " << cuts[i] - 1;
            EXPECT_EQ(StarsOfRank(cuts[i], c), rows[i].Int(0) - 1) << rows[i].Where(0) << " rank " << cuts[i];
        }
    }
}
