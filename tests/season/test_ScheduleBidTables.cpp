// The non-conference bidding held against the copy in data/schedule_bids.txt:
// both interest grids at both edges of every S, P and Q band, each level's
// acceptance threshold with the roll on both sides, and the prestige table of
// a computer-made game's home team with the roll on both sides of each band.
#include "platform/Random.h"
#include "season/ScheduleFixture.h"
#include "season/modScheduleAI.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace season_test;
using namespace testing_support::cells;
using platform::RandomSourceScope;
using platform::ScriptedRandom;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/season/data/schedule_bids.txt");
    return ref;
}

// One cell's rules: ("Q>", 30, "High"), ..., then the word left over (limit 0).
struct Rule {
    // A cOp of 0 marks the left-over word, which matches any Q.
    char cOp = 0;
    int iLimit = 0;
    std::string sWord;
};
// A cell such as "Q>30 High; Low" becomes {'>', 30, "High"} and {0, 0, "Low"}. The cut is at the
// first space after the number, so words with a space in them, such as "Above Average", stay
// whole.
std::vector<Rule> Rules(const std::string& sCell) {
    std::vector<Rule> out;
    std::stringstream ss(sCell);
    std::string sPart;
    while (std::getline(ss, sPart, ';')) {
        sPart = Trim(sPart);
        if (sPart.rfind("Q>", 0) == 0 || sPart.rfind("Q<", 0) == 0) {
            const auto iSpace = sPart.find(' ');
            out.push_back({sPart[1], std::stoi(sPart.substr(2, iSpace - 2)), sPart.substr(iSpace + 1)});
        } else {
            out.push_back({0, 0, sPart});
        }
    }
    return out;
}
// Rules are tried in the order of the cell and the first match wins, so the left-over word has to
// come last. If nothing matches the result is empty, which equals no interest word and fails the
// comparison.
std::string WordFor(const std::vector<Rule>& rules, int Q) {
    for (const Rule& r : rules)
        if (r.cOp == 0 || (r.cOp == '>' && Q > r.iLimit) || (r.cOp == '<' && Q < r.iLimit))
            return r.sWord;
    return {};
}
// Q on both sides of every limit of a cell, and the ends of the range.
std::vector<int> Qs(const std::vector<Rule>& rules) {
    // The comparisons are strict, so a limit of 30 is probed at 29, 30 and 31, where "Q>" changes
    // between 30 and 31 and "Q<" between 29 and 30.
    std::vector<int> out{1, 200};
    for (const Rule& r : rules)
        if (r.cOp != 0)
            for (const int q : {r.iLimit - 1, r.iLimit, r.iLimit + 1})
                out.push_back(q);
    return out;
}

// Holds two teams of different conferences, with team 1 as the asking side and team 2 as the one
// whose interest is measured. EachEdge walks a grid of the reference file and hands every probe
// point with its expected word to a callback; Set then puts that point into the ranks before the
// code under test is called.
class ScheduleBidTables : public ::testing::Test {
protected:
    ScheduleBidTables() {
        league.AddConference(1, 8);
        league.AddConference(2, 8);
        league.AddTeam(1, 1);
        league.AddTeam(2, 2);
    }
    // S is the poll place of team 1, P that of team 2, and Q the schedule rank of team 2.
    void Set(int S, int P, int Q) {
        league.Rank(1).MediaPollRank = static_cast<std::int16_t>(S);
        league.Rank(2).MediaPollRank = static_cast<std::int16_t>(P);
        league.Rank(2).SchedRank = static_cast<std::int16_t>(Q);
    }
    // Every (S, P, Q) edge of a grid with the word the file gives.
    template <typename Fn>
    void EachEdge(const std::string& sTable, Fn fn) {
        // The P bands are written here and not read from the file, so their order has to match the
        // file's columns: band c belongs to cell 1 + c, after the S band in cell 0.
        const std::vector<std::string> pBands{"1..19", "20..29", "30..59", "60..69", "70..200"};
        for (const ReferenceRow& row : Ref().Table(sTable)) {
            const auto [sLo, sHi] = Band(row.Text(0));
            for (std::size_t c = 0; c < pBands.size(); ++c) {
                const auto [pLo, pHi] = Band(pBands[c]);
                const auto rules = Rules(row.Text(1 + c));
                // Both ends of the S and P bands are combined with every Q of the cell, so one
                // cell gives four times as many probes as Qs returns.
                for (const int S : {sLo, sHi})
                    for (const int P : {pLo, pHi})
                        for (const int Q : Qs(rules))
                            fn(row, 1 + c, S, P, Q, WordFor(rules, Q));
            }
        }
    }
    ScheduleLeague league;
};

} // namespace

TEST_F(ScheduleBidTables, BothInterestGridsAtEveryEdge) {
    EachEdge("home_interest", [&](const ReferenceRow& row, std::size_t iCol, int S, int P, int Q, const std::string& sWant) {
        Set(S, P, Q);
        EXPECT_EQ(modScheduleAI::GetHomeInterest(1, 2), sWant) << row.Where(iCol) << " S " << S << " P " << P << " Q " << Q;
    });
    EachEdge("away_interest", [&](const ReferenceRow& row, std::size_t iCol, int S, int P, int Q, const std::string& sWant) {
        Set(S, P, Q);
        EXPECT_EQ(modScheduleAI::GetAwayInterest(1, 2), sWant) << row.Where(iCol) << " S " << S << " P " << P << " Q " << Q;
    });
}

TEST_F(ScheduleBidTables, EachLevelsThresholdWithTheRollOnBothSides) {
    const auto levels = Ref().ByKey("interest_level");
    for (const auto& [sWord, row] : levels)
        EXPECT_EQ(modScheduleAI::GetInterestLevel(sWord), row.Int(1)) << row.Where(1);
    EXPECT_EQ(modScheduleAI::GetInterestLevel("Fine"), 0) << "any other text";

    // Find ranks that give each word: hosting (kind 1) reads the home grid,
    // a home request (kind 2) the away grid; a series (kind 3) one level up.
    struct Found {
        int S = 0, P = 0, Q = 0, iKind = 0;
    };
    std::map<std::string, Found> found;
    // try_emplace keeps the first point found for a word. The home grid runs first, so the away
    // grid supplies just the words the home grid lacks, and these are tried as kind 2.
    EachEdge("home_interest", [&](const ReferenceRow&, std::size_t, int S, int P, int Q, const std::string& sWord) {
        found.try_emplace(sWord, Found{S, P, Q, 1});
    });
    EachEdge("away_interest", [&](const ReferenceRow&, std::size_t, int S, int P, int Q, const std::string& sWord) {
        found.try_emplace(sWord, Found{S, P, Q, 2});
    });
    for (const auto& [sWord, row] : levels) {
        // A level without a cell would leave nothing to set up, so the test stops here before
        // found.at could throw.
        ASSERT_TRUE(found.count(sWord)) << row.Where(0) << ": no cell gives this word";
        const Found& f = found.at(sWord);
        Set(f.S, f.P, f.Q);
        const int iAbove = row.Int(2);
        // A roll equal to the threshold still declines and one more accepts.
        for (const int iRoll : {iAbove, iAbove + 1}) {
            // The script holds a single draw, so each roll gets a new one, installed while the
            // scope lives.
            ScriptedRandom script({Draw(iRoll)});
            RandomSourceScope scope(script);
            EXPECT_EQ(modScheduleAI::RollRequestAcceptance(1, 2, static_cast<std::int16_t>(f.iKind)), iRoll > iAbove ? 1 : 0)
                << row.Where(2) << " roll " << iRoll;
        }
        // As a series the level is one higher (the top level stays).
        if (f.iKind == 2) {
            // The ranks set above still stand. Level 5 as a series is rolled as 6, and 6 stays at
            // 6 through the min.
            const int iLevel = std::min(row.Int(1) + 1, 6);
            // The map is keyed by word, so the row of the raised level is found by searching its
            // level column.
            for (const auto& [sUp, up] : levels)
                if (up.Int(1) == iLevel)
                    for (const int iRoll : {up.Int(2), up.Int(2) + 1}) {
                        ScriptedRandom script({Draw(iRoll)});
                        RandomSourceScope scope(script);
                        EXPECT_EQ(modScheduleAI::RollRequestAcceptance(1, 2, 3), iRoll > up.Int(2) ? 1 : 0)
                            << up.Where(2) << " a series of " << sWord << " roll " << iRoll;
                    }
        }
    }
}

TEST_F(ScheduleBidTables, HomeTeamByPrestigeWithTheRollOnBothSides) {
    for (const ReferenceRow& row : Ref().Table("home_by_prestige")) {
        const std::string& s = row.Text(0);
        const auto iComma = s.find(',');
        // The range is written like "[0,5)": the text between the bracket and the comma is the
        // lower end, and the text from the comma to the closing bracket the upper.
        const double lo = std::stod(s.substr(1, iComma - 1)), hi = std::stod(s.substr(iComma + 1, s.size() - iComma - 2));
        // An end with a round bracket is outside the range, so the probe moves 0.01 inward:
        // "(5,10]" is tried at 5.01 and at 10.
        const double dLo = s.front() == '[' ? lo : lo + 0.01, dHi = s.back() == ']' ? hi : hi - 0.01;
        const auto [rLo, rHi] = Band(row.Text(1));
        for (const double d : {dLo, dHi})
            for (const int iRoll : {1, rLo - 1, rLo, rHi, rHi + 1, 100}) {
                // A band that starts at 1 or ends at 100 has no roll beyond that side, so the
                // neighbours 0 and 101 are dropped.
                if (iRoll < 1 || iRoll > 100)
                    continue;
                // The prestige gap d is laid on top of 50, so team 1 is ahead by d.
                league.Team(1)->dPrestige = 50 + d;
                league.Team(2)->dPrestige = 50;
                ScriptedRandom script({Draw(iRoll)});
                RandomSourceScope scope(script);
                std::int16_t iHome = 0, iAway = 0;
                ASSERT_EQ(modScheduleAI::ChooseHomeTeam(1, 2, iHome, iAway), 0);
                // A roll inside the band, ends included, sends the game to team 1's home, any
                // other roll to team 2's.
                EXPECT_EQ(iHome, iRoll >= rLo && iRoll <= rHi ? 1 : 2) << row.Where(1) << " d " << d << " roll " << iRoll;
            }
    }
}
