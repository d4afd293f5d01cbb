// The league schedule's fixed tables held against the copy in
// data/schedule_rules.txt: every game of the eight round-robin tables in its
// week and order, each size's groups, yearly offsets, weeks and game count,
// the fill's week orders with their draw bands and the standing matches'
// week order.
#include "season/modScheduleTables.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace modSchedule::tables;
using namespace testing_support::cells;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The reference file is loaded once, on first use, and kept until the program ends, so rows and
// tables taken from it by reference stay valid throughout a test.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/season/data/schedule_rules.txt");
    return ref;
}

std::string Show(const PairingGame& g) {
    return "week " + std::to_string(g.iWeek) + " " + std::to_string(g.iFirst) + "-" + std::to_string(g.iSecond);
}

} // namespace

TEST(ScheduleRules, EveryRoundRobinGameInItsWeekAndOrder) {
    // Each row describes one conference size: column 0 the number of teams, 1 the first group, 2
    // the yearly offsets, 3 the first and last week, 4 the number of games. The size also forms
    // the name of the table with its pairings.
    for (const ReferenceRow& size : Ref().Table("round_robin")) {
        const RoundRobin* pTable = FindRoundRobin(static_cast<std::int16_t>(size.Int(0)));
        ASSERT_NE(pTable, nullptr) << size.Where(0);
        // The games as the file lists them, week by week.
        std::vector<PairingGame> want;
        for (const ReferenceRow& row : Ref().Table("pairing_" + size.Text(0))) {
            std::stringstream ss(row.Text(1));
            std::string sGame;
            while (std::getline(ss, sGame, ',')) {
                // A game is written as two team places joined by a dash, so "3-7" becomes first 3
                // and second 7, in the week of column 0.
                const auto iDash = sGame.find('-');
                want.push_back({static_cast<std::int16_t>(row.Int(0)), static_cast<std::int16_t>(std::stoi(sGame.substr(0, iDash))),
                                static_cast<std::int16_t>(std::stoi(sGame.substr(iDash + 1)))});
            }
        }
        // This has to stop the test on a mismatch, because the loop below indexes both lists with
        // the same counter.
        ASSERT_EQ(pTable->games.size(), want.size()) << size.Where(0) << " games in the table";
        std::size_t iGame = 0;
        // The rows are walked a second time only so that a failure can name the row and the place
        // in it. The counter iGame runs on across rows.
        for (const ReferenceRow& row : Ref().Table("pairing_" + size.Text(0))) {
            // Games are separated by commas, so two commas mean three games. This relies on each
            // row listing at least one game and not ending in a comma.
            const std::size_t iInRow = static_cast<std::size_t>(std::count(row.Text(1).begin(), row.Text(1).end(), ',')) + 1;
            for (std::size_t j = 0; j < iInRow; ++j, ++iGame) {
                const PairingGame& got = pTable->games[iGame];
                const PairingGame& w = want[iGame];
                EXPECT_TRUE(got.iWeek == w.iWeek && got.iFirst == w.iFirst && got.iSecond == w.iSecond)
                    << row.Where(1) << " game " << j + 1 << ": want " << Show(w) << ", the table has " << Show(got);
            }
        }
        EXPECT_EQ(static_cast<int>(want.size()), size.Int(4)) << size.Where(4) << " (the file's own count)";

        EXPECT_EQ(pTable->iFirstGroup, size.Int(1)) << size.Where(1);
        // Offsets listed for remainders 1, 2, 3, 4, 0.
        const auto offsets = Numbers(size.Text(2));
        ASSERT_EQ(offsets.size(), 5u) << size.Where(2);
        // The table is indexed by the remainder itself, while the file puts remainder 0 last.
        // Adding 4 modulo 5 converts between them: remainder 1 reads place 0, remainder 4 place 3,
        // and remainder 0 place 4.
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(pTable->aiOffset[static_cast<std::size_t>(r)], offsets[static_cast<std::size_t>((r + 4) % 5)])
                << size.Where(2) << " year remainder " << r;
        const auto [iFirstWeek, iLastWeek] = Band(size.Text(3));
        // Comparing only the first and last game is enough because the games were checked above to
        // follow the file's order, week by week.
        EXPECT_EQ(pTable->games.front().iWeek, iFirstWeek) << size.Where(3);
        EXPECT_EQ(pTable->games.back().iWeek, iLastWeek) << size.Where(3);
    }
    // Sizes just outside the supported range must give no table, not the nearest one.
    EXPECT_EQ(FindRoundRobin(kSmallestConference - 1), nullptr);
    EXPECT_EQ(FindRoundRobin(kLargestConference + 1), nullptr);
}

TEST(ScheduleRules, FillWeekOrdersByTheirDrawBandsAndTheMatchWeeks) {
    const auto& rows = Ref().Table("fill_order");
    ASSERT_EQ(std::size(kFillOrders), rows.size());
    int iAbove = 100; // each band ends one below the band before it
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [lo, hi] = Band(rows[i].Text(0));
        // The code's table stores only the lower end of a band; the upper end follows from the
        // band before it. The file gives both, so its upper end is checked against that: a band
        // starting at 81 would oblige the next to end at 80.
        EXPECT_EQ(kFillOrders[i].iRollFrom, lo) << rows[i].Where(0);
        EXPECT_EQ(hi, iAbove) << rows[i].Where(0) << " (the bands must meet)";
        iAbove = lo - 1;
        const auto weeks = Numbers(rows[i].Text(1));
        ASSERT_EQ(weeks.size(), kFillOrders[i].aiWeeks.size()) << rows[i].Where(1);
        for (std::size_t w = 0; w < weeks.size(); ++w)
            EXPECT_EQ(kFillOrders[i].aiWeeks[w], weeks[w]) << rows[i].Where(1) << " place " << w + 1;
    }
    // Reaching 0 shows that the last band starts at 1, so the bands cover each roll from 1 to 100
    // without a gap or an overlap.
    EXPECT_EQ(iAbove, 0);

    const ReferenceRow& match = Ref().Table("match_weeks").front();
    std::vector<int> got(kMatchWeeks.begin(), kMatchWeeks.end());
    std::vector<int> want;
    // The week order may be spread over several columns; they are joined from left to right, since
    // the order decides which week is tried first.
    for (std::size_t i = 0; i < match.Size(); ++i)
        for (const int w : Numbers(match.Text(i)))
            want.push_back(w);
    EXPECT_EQ(got, want) << match.Where(0);
}
