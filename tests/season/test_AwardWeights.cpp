// The awards held against the copy in data/award_weights.txt: every season
// total's weight in every position's award score (one total at a time), the
// watch lists' depth-chart entries and length, the coaches' scores, the
// winners' lift and the all-star places by position.
#include "season/AwardBands.h"
#include "season/RankingFixture.h"
#include "season/modRanking.h"
#include "core/clsTeam.h"
#include "platform/Random.h"
#include "stats/clsPlayerSeasonStats.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace modRanking::bands;
using namespace testing_support::cells;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

const ReferenceTables& AwardRef() {
    // The static local reads the file on the first call and shares that one copy among the tests
    // of this program.
    static const ReferenceTables ref("tests/season/data/award_weights.txt");
    return ref;
}

// "1/32", "-1/2", "1/1.5" or a plain number.
double Weight(const std::string& s) {
    // The slash splits the text into two numbers: "1/32" gives 0.03125, and in "-1/2" the sign
    // stays with the numerator for -0.5. Text that does not begin with a number makes stod throw.
    const auto iSlash = s.find('/');
    if (iSlash == std::string::npos)
        return std::stod(s);
    return std::stod(s.substr(0, iSlash)) / std::stod(s.substr(iSlash + 1));
}

using Probe = std::function<void(clsPlayerSeasonStats&, double)>;

// Each season total the scores read, set to a probe value; the punting
// averages through ten punts, the field goals through every length.
const std::map<std::string, std::vector<Probe>>& Probes() {
// The field's own name becomes the map key, so the reference file has to spell totals as the
// structure does. The cast follows the field's type, because some totals are whole numbers and
// others are not.
#define TOTAL(NAME) {#NAME, {[](clsPlayerSeasonStats& s, double v) { s.NAME = static_cast<decltype(s.NAME)>(v); }}}
    // Field goals get four probes under one name, so the listed weight must hold for each length
    // alone. The punting probes store v * 10 yards, which over ten punts is an average of v.
    static const std::map<std::string, std::vector<Probe>> probes{
        TOTAL(iQBYardsPassing), TOTAL(iQBPassingTDs), TOTAL(iQBPassingInts), TOTAL(iRBFumblesLost),
        TOTAL(iRBRushingYards), TOTAL(iRBRushingTDs), TOTAL(iWRYardsReceiving), TOTAL(iWRReceivingTDs),
        TOTAL(iWRDroppedPasses), TOTAL(iOLRunBlocks), TOTAL(iOLPancakes), TOTAL(iOLSacksAllowed),
        TOTAL(iOLHoldingCalls), TOTAL(iOLFalseStarts), TOTAL(iOLMissedBlocks), TOTAL(iDefSoloTackles),
        TOTAL(iDefAstTackles), TOTAL(iDefSacks), TOTAL(iDefStuffs), TOTAL(iDefDeflectedPasses),
        TOTAL(iDefForcedFumbles), TOTAL(iDefInts), TOTAL(iDefMissedTackles), TOTAL(iDefOutofPosition),
        TOTAL(iDefBigPlaysAllowed), TOTAL(iDefTDs), TOTAL(iDefPassDefenses), TOTAL(iKXPM), TOTAL(iPNIn20),
        {"field goals made",
         {[](clsPlayerSeasonStats& s, double v) { s.iKFGM29 = static_cast<std::int16_t>(v); },
          [](clsPlayerSeasonStats& s, double v) { s.iKFGM39 = static_cast<std::int16_t>(v); },
          [](clsPlayerSeasonStats& s, double v) { s.iKFGM49 = static_cast<std::int16_t>(v); },
          [](clsPlayerSeasonStats& s, double v) { s.iKFGM50 = static_cast<std::int16_t>(v); }}},
        {"gross punting average", {[](clsPlayerSeasonStats& s, double v) { s.iPNYards = static_cast<std::int32_t>(v * 10); }}},
        {"net punting average", {[](clsPlayerSeasonStats& s, double v) { s.iPNNetYards = static_cast<std::int32_t>(v * 10); }}},
    };
#undef TOTAL
    return probes;
}

} // namespace

// Takes the score as a sum of weight times total plus a constant. It measures the score of an
// empty season, raises a single total and compares the difference. With a weight of 1/32, a probe
// of 6 must add 0.1875.
TEST(AwardWeights, EveryTotalOfEveryPositionsScoreOneAtATime) {
    // Weight and constant of each (position, total), summed over the rows that name them.
    std::map<std::pair<int, std::string>, double> want;
    // Keeps the file positions of the rows behind a weight, so that a failure message can point to
    // them.
    std::map<std::pair<int, std::string>, std::string> where;
    for (const ReferenceRow& row : AwardRef().Table("award_score"))
        for (const std::string& sPos : Split(row.Text(0), ',')) {
            const auto key = std::pair{std::stoi(sPos), row.Text(1)};
            // Several rows may name the same position and total; their weights add up, because the
            // score is checked as a whole.
            want[key] += Weight(row.Text(2));
            where[key] += row.Where(2) + " ";
            // A total without a probe would be skipped silently in the loop below, so it is
            // reported here. The constant is no total and is compared with the empty season
            // instead.
            if (row.Text(1) != "constant") {
                EXPECT_TRUE(Probes().count(row.Text(1))) << row.Where(1) << ": no probe for this total";
            }
        }
    // A whole number survives the cast to integer fields unchanged, so no rounding enters the
    // comparison.
    const double dProbe = 6;
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
        clsPlayerSeasonStats zero;
        zero.iPNPunts = 10; // the punting averages are over ten punts
        const double dBase = modRanking::AwardScore(zero, iPos);
        const auto c = want.find({iPos, "constant"});
        EXPECT_NEAR(dBase, c == want.end() ? 0 : c->second, 1e-9) << "position " << iPos << " constant";
        for (const auto& [sTotal, probes] : Probes())
            for (const Probe& probe : probes) {
                // Starting from the empty season for each probe keeps the totals apart, so a wrong
                // weight cannot be hidden by another.
                clsPlayerSeasonStats s = zero;
                probe(s, dProbe);
                const auto w = want.find({iPos, sTotal});
                // A total the file does not list for this position must change nothing. This
                // catches a weight present in the code but absent from the table.
                const double dWant = w == want.end() ? 0 : w->second * dProbe;
                EXPECT_NEAR(modRanking::AwardScore(s, iPos) - dBase, dWant, 1e-9)
                    << (w == want.end() ? "not listed" : where[{iPos, sTotal}]) << " position " << iPos << " " << sTotal;
            }
    }
}

TEST(AwardWeights, WatchListEntriesOfEachAwardAndItsLength) {
    ranking_test::RankingLeague league(1);
    clsTeam& team = ranking_test::RankingLeague::Team(1);
    // Every entry of every slot holds its own id, named "SLOT entry".
    std::map<std::int32_t, std::string> names;
    std::int32_t lNext = 100;
    // Numbers the entries of a whole chart. The first slot is passed only for its type; the loop
    // counts from 0, so the slots must be numbered without gaps. The entry count is a function
    // because special teams slots differ in depth.
    auto fill = [&](auto& chart, auto eFirst, int iSlots, auto entries) {
        using Slot = decltype(eFirst);
        for (int i = 0; i < iSlots; ++i) {
            const auto eSlot = static_cast<Slot>(i);
            for (std::int16_t e = 1; e <= entries(eSlot); ++e) {
                // Ids start at 101 and run on across the three charts, so an id belongs to one
                // entry only and names it without doubt.
                chart.SetSlotEntry(eSlot, e, ++lNext);
                names[lNext] = std::string(chart.SlotKey(eSlot)) + " " + std::to_string(e);
            }
        }
    };
    fill(*team.OffDepth(), clsOffDepth::eSlot::QB, clsOffDepth::kSlots, [](auto) { return clsOffDepth::kEntries; });
    fill(*team.DefDepth(), clsDefDepth::eSlot::LDE, clsDefDepth::kSlots, [](auto) { return clsDefDepth::kEntries; });
    // Slots numbered below kCoverage hold a single player, the rest kSpecialistEntries.
    fill(*team.STDepth(), clsSTDepth::eSlot::Holder, clsSTDepth::kSlots, [](clsSTDepth::eSlot e) {
        return static_cast<int>(e) < clsSTDepth::kCoverage ? 1 : clsSTDepth::kSpecialistEntries;
    });
    for (const ReferenceRow& row : AwardRef().Table("watch_entries")) {
        std::vector<std::string> got;
        // An id that no chart was given is shown as its number, so a stray entry is readable in
        // the failure.
        for (const std::int32_t lId : WatchedEntries(static_cast<std::int16_t>(row.Int(0)), team))
            got.push_back(names.count(lId) ? names[lId] : std::to_string(lId));
        // A dash stands for an award that watches nobody; splitting it would give one entry named
        // "-". The vectors are compared in order, so the sequence of entries counts too.
        const std::vector<std::string> wanted = row.Text(1) == "-" ? std::vector<std::string>{} : Split(row.Text(1), ',');
        EXPECT_EQ(got, wanted) << row.Where(1);
    }
    // The kick returner who also returns punts is one entry.
    team.STDepth()->SetPR(1, team.STDepth()->GetKR(1));
    EXPECT_EQ(WatchedEntries(11, team), std::vector<std::int32_t>{team.STDepth()->GetKR(1)});

    const ReferenceRow& count = AwardRef().Table("watch_count").front();
    const auto [lo, hi] = Band(count.Text(1));
    for (const double dTeams : {4.0, 120.0, 200.0})
        for (const int iDrawn : {lo, hi}) {
            platform::ScriptedRandom rnd({ranking_test::Draw(iDrawn, lo, hi)});
            platform::RandomSourceScope scope(rnd);
            // The draw is added before rounding. With a divisor of 2.75, four teams and a draw of
            // 3 give 1.45 + 3 = 4.45, so 4.
            EXPECT_EQ(WatchListCount(dTeams), static_cast<std::size_t>(std::nearbyint(dTeams / count.Real(0) + iDrawn)))
                << count.Where(0) << " teams " << dTeams << " drawn " << iDrawn;
            // The scripted draw has to be used up, which shows that the length really took its
            // random part from there.
            EXPECT_EQ(rnd.Remaining(), 0u);
        }
}

TEST(AwardWeights, CoachScoresWinnerLiftAndAllStarPlaces) {
    const ReferenceRow& c = AwardRef().Table("coach_score").front();
    const int N = 120;
    struct Ranks {
        int iComputer, iCoach, iMedia, iTalent;
    };
    // A coach or media rank of 0 means unranked. The cases cover all ranks present, both missing,
    // last place and one missing.
    for (const Ranks r : {Ranks{5, 4, 6, 90}, Ranks{1, 0, 0, 1}, Ranks{120, 120, 0, 120}, Ranks{30, 0, 31, 7}}) {
        double dWant = (N - r.iComputer) + r.iTalent / c.Real(3);
        // Without this test an unranked coach would gain the full 120, more than the 119 for first
        // place.
        if (r.iCoach > 0)
            dWant += N - r.iCoach;
        if (r.iMedia > 0)
            dWant += N - r.iMedia;
        EXPECT_NEAR(CoachFinalistScore(r.iComputer, r.iCoach, r.iMedia, r.iTalent, N), dWant, 1e-9)
            << c.Where(3) << " ranks " << r.iComputer << "/" << r.iCoach << "/" << r.iMedia << "/" << r.iTalent;
        // The coach of the year has the finalist's score plus the first argument, 0.75 here, times
        // its own weight.
        EXPECT_NEAR(CoachOfTheYearScore(0.75, r.iComputer, r.iCoach, r.iMedia, r.iTalent, N), dWant + 0.75 * c.Real(4),
                    1e-9)
            << c.Where(4);
    }

    const ReferenceRow& w = AwardRef().Table("winner_score").front();
    const auto [lo, hi] = Band(w.Text(1));
    for (const int iRank : {1, 40})
        for (const int iDrawn : {lo, hi}) {
            platform::ScriptedRandom rnd({ranking_test::Draw(iDrawn, lo, hi)});
            platform::RandomSourceScope scope(rnd);
            // The computer rank is subtracted, so with equal draws the team ranked 40 is lifted 39
            // points less than the first.
            EXPECT_NEAR(WinnerScore(300, iRank), 300 + w.Real(0) - iRank + iDrawn, 1e-9)
                << w.Where(0) << " computer rank " << iRank << " drawn " << iDrawn;
        }

    int iPlaces = 0;
    for (const ReferenceRow& row : AwardRef().Table("all_team_places")) {
        // The table gives the places for a position, and the function only answers whether there
        // are two.
        EXPECT_EQ(TwoPlaces(static_cast<std::int16_t>(row.Int(0))), row.Int(1) == 2) << row.Where(1);
        iPlaces += row.Int(1);
    }
    EXPECT_EQ(iPlaces, 24);
    // Positions run from 1 to 17, so 0 and 18 try the numbers just outside.
    EXPECT_FALSE(TwoPlaces(0));
    EXPECT_FALSE(TwoPlaces(18));
}
