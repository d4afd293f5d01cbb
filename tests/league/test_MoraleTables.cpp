// Player morale's bands held against the copy in data/morale_tables.txt: the
// level of every score, the morale pass's position groups, the playing-time score of
// every expectation, role and depth rank, and the team performance's streak,
// win-share bands at both edges and rounding.
#include "league/modRosterAI.h"
#include "league/RosterAIBands.h"
#include "core/clsPlayer.h"
#include "season/clsTeamStanding.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>
#include <vector>

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The table is read on the first call and kept for the whole run, so the tests share one copy.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/league/data/morale_tables.txt");
    return ref;
}

// The score of one row's checks for a role and a depth rank, or the row's
// "none holds" value.
int PlayingTime(const ReferenceRow& row, int iRole, int iRank, int iBase) {
    // The checks are parted by ';' and tried from left to right; the first that holds decides. In
    // " rank>2:-1" the test is " rank>2" and the score -1; the leading space is skipped, which
    // leaves the word "rank" and the value 2.
    std::istringstream in(row.Text(1));
    for (std::string sCheck; std::getline(in, sCheck, ';');) {
        std::string sWhat, sOp;
        int iValue = 0, iScore = 0;
        const auto c = sCheck.find(':');
        const std::string sTest = sCheck.substr(0, c);
        iScore = std::stoi(sCheck.substr(c + 1));
        const auto op = sTest.find_first_of("=>");
        sWhat = sTest.substr(sTest.find_first_not_of(' '), op - sTest.find_first_not_of(' '));
        iValue = std::stoi(sTest.substr(op + 1));
        // Any word other than "role" is compared with the depth rank.
        const int v = sWhat == "role" ? iRole : iRank;
        // '>' is strict: "rank>2" fails for rank 2 and holds for rank 3.
        if (sTest[op] == '=' ? v == iValue : v > iValue)
            return iScore;
    }
    return row.Text(2) == "base" ? iBase : row.Int(2);
}

} // namespace

TEST(MoraleTables, LevelOfEveryScore) {
    for (const ReferenceRow& row : Ref().Table("level")) {
        // A "-" marks an open end, and -6 or 12 then takes its place, so an open band is tried
        // over a run of scores. Both ends belong to the band.
        const int iFrom = row.Text(0) == "-" ? -6 : row.Int(0), iTo = row.Text(1) == "-" ? 12 : row.Int(1);
        for (int s = iFrom; s <= iTo; ++s)
            EXPECT_EQ(modRosterAI::bands::MoraleLevel(static_cast<std::int16_t>(s)), row.Int(2)) << row.Where(2) << " score " << s;
    }
}

TEST(MoraleTables, PositionGroups) {
    for (const ReferenceRow& row : Ref().Table("position_group"))
        EXPECT_EQ(modRosterAI::bands::PositionGroup(row.Text(0)), row.Text(1)) << row.Where(1);
}

TEST(MoraleTables, PlayingTimeOfEveryExpectationRoleAndRank) {
    const auto base = Ref().ByKey("playing_time_base");
    const int iStarter = base.at("starter role").Int(1), iBaseScore = base.at("base").Int(1);
    const int iInjured = base.at("injured from").Int(1);
    clsPlayer p;
    for (const ReferenceRow& row : Ref().Table("playing_time"))
        for (const int iInjury : {0, iInjured - 1, iInjured, 7})
            for (int iRole = 0; iRole <= 2; ++iRole)
                for (int iRank = 1; iRank <= 6; ++iRank) {
                    p.Expectation = static_cast<std::int16_t>(row.Int(0));
                    p.InjuryReport = static_cast<std::int16_t>(iInjury);
                    const int iBase = iRole == iStarter ? iBaseScore : 0;
                    // From the injury bound on, the row's checks are left out and the base score
                    // is all that is expected; the bound less one still goes through them.
                    const int iWant = iInjury >= iInjured ? iBase : PlayingTime(row, iRole, iRank, iBase);
                    EXPECT_EQ(modRosterAI::GetPlayingTimeScore(p, static_cast<std::int16_t>(iRole), static_cast<std::int16_t>(iRank)), iWant)
                        << row.Where(1) << " role " << iRole << " rank " << iRank << " injury " << iInjury;
                }
}

TEST(MoraleTables, TeamPerformanceStreakWinShareAndRounding) {
    const auto Score = [](int iStreak, int iWins, int iLosses) {
        clsTeamStanding s;
        s.Streak = static_cast<std::int16_t>(iStreak);
        s.TotalWins = static_cast<std::int16_t>(iWins);
        s.TotalLosses = static_cast<std::int16_t>(iLosses);
        return modRosterAI::GetTeamPerformanceScore(s);
    };
    std::map<int, int> round;
    for (const ReferenceRow& row : Ref().Table("team_performance"))
        round[row.Int(0)] = row.Int(1);
    // Win terms at both edges of each share band: exactly at the share and just above it.
    const auto& shares = Ref().Table("win_share");
    std::vector<std::tuple<int, int, int, const ReferenceRow*>> records; // wins, losses, term, row
    for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        const double t = shares[i].Real(0);
        // With a share of 0.75, iAt is 15 and the record 15-5 hits it exactly, while iAbove is
        // 1501 and 1501-499 lies just over it. Adding 0.5 before the cast rounds, so a product a
        // hair under the whole number does not lose one.
        const int iAt = static_cast<int>(t * 20 + 0.5), iAbove = static_cast<int>(t * 2000 + 0.5) + 1;
        // A share just above the bound earns this row's term; one exactly on it falls to the next
        // row, because the bound is strict.
        records.emplace_back(iAbove, 2000 - iAbove, shares[i].Int(1), &shares[i]);
        records.emplace_back(iAt, 20 - iAt, shares[i + 1].Int(1), &shares[i + 1]);
    }
    // The last row has no bound to test, so a team without a win stands for it.
    records.emplace_back(0, 10, shares.back().Int(1), &shares.back());
    for (const ReferenceRow& streak : Ref().Table("streak"))
        for (const auto& [w, l, iTerm, pRow] : records) {
            // at() throws for a sum the rounding table lacks, so that table needs a row for each
            // sum of a streak and a win term.
            const int iRaw = streak.Int(1) + iTerm;
            EXPECT_EQ(Score(streak.Int(0), w, l), round.at(iRaw))
                << pRow->Where(1) << " " << w << "-" << l << "; " << streak.Where(1) << " streak " << streak.Text(0);
        }
}
