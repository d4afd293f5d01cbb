/*
 * Checks the texts that the offensive play diagram shows about plays and formations: labels,
 * figures and the order of the most used formations. The tests put trackers with chosen counts
 * into team 1's global list, call a modOffPlayDiag function that fills a result struct or array,
 * and compare its slots. Slot 0 of the label and value arrays stays empty, so entries count from
 * 1. Trackers refer to catalogue plays, so the play ids used must exist there.
 */
#include "playbook/modOffPlayDiag.h"

#include "OffPlayDiagramFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace playbook_tests;
using modOffPlayDiag::OffFormationStats;
using modOffPlayDiag::OffPlayInfo;

class PlayInfoOffence : public OffDiagramTest {
protected:
    // Adds a tracker for a catalogue play to team 1 and returns it so the caller can set its
    // counts. The play must exist, as its formation and type are read unchecked. The reference is
    // good only while the list holds the tracker.
    static clsPlayTracker& Track(std::int16_t iPlay) {
        const auto pPlay = modGlobals::g_oOffPlays->ItemById(iPlay);
        auto t = std::make_shared<clsPlayTracker>();
        t->Id = iPlay;
        t->Formation = pPlay->Formation;
        t->PlayType = pPlay->PlayType;
        modGlobals::g_aoOffTrackers[1].Add(t);
        return *t;
    }
};

TEST(PlayInfoCodes, NamesOfThePlayCodes) {
    // The index is the play code. Code 0 and code 12, one past the last name, both give an empty
    // text.
    const char* const kNames[] = {"",         "Straight run",      "Power run",        "Draw play",
                                  "Misdirection run", "Screen",     "Quick 3-step drop", "Long 3-step drop",
                                  "5-step drop", "Playaction",      "QB Rollout",       "Option play"};
    for (std::int16_t c = 0; c <= 11; ++c)
        EXPECT_EQ(modOffPlayDiag::GetPlayCodeName(c), kNames[c]) << c;
    EXPECT_EQ(modOffPlayDiag::GetPlayCodeName(12), "");
}

TEST_F(PlayInfoOffence, APassPlayNeverCalledShowsZeros) {
    Track(22);
    OffPlayInfo info;
    modOffPlayDiag::ShowOffPlayInfo(22, "1", info);
    EXPECT_EQ(info.sSelectPlay, "I-FL-post-TE-out");
    EXPECT_EQ(info.asInfo[1], "Quick 3-step drop (medium pass)");
    EXPECT_EQ(info.asInfo[2], "I Form");
    EXPECT_EQ(info.asInfo[3], "FL 15 J. Smith");
    const std::array<std::string, 7> kStats = {"", "Attempts", "Completion %", "Yards per attempt",
                                               "Big plays (> 25)", "Sacked", "TD/INT"};
    // With no attempts the completion rate and the yards per attempt have nothing to divide by,
    // and they must still read "0".
    const std::array<std::string, 7> kValues = {"", "0", "0", "0", "0", "0", "0/0"};
    EXPECT_EQ(info.asStat, kStats);
    EXPECT_EQ(info.asValue, kValues);
}

TEST_F(PlayInfoOffence, ARunPlaysFigures) {
    clsPlayTracker& t = Track(134);
    t.iRuns = 7;
    t.dRushYards = 40;
    t.iBigRunPlays = 2;
    t.iLosses = 1;
    t.iRushTDs = 3;
    modGlobals::g_oTeams->Item("1")->OffDepth()->SetRB(1, 0); // the primary player is missing
    OffPlayInfo info;
    modOffPlayDiag::ShowOffPlayInfo(134, "1", info);
    const std::array<std::string, 7> kStats = {"", "Rushes", "Rush yards", "Yards per carry", "Big plays (> 9)",
                                               "Losses", "Touchdowns"};
    // Yards per carry is 40 / 7 = 5.714..., shown with two decimals as "5.71".
    const std::array<std::string, 7> kValues = {"", "7", "40", "5.71", "2", "1", "3"};
    EXPECT_EQ(info.asStat, kStats);
    EXPECT_EQ(info.asValue, kValues);
    // With no player in the depth chart slot only the position remains, without number or name.
    EXPECT_EQ(info.asInfo[3], "RB");
}

// An unknown play used to fail; it now changes nothing. A play without a tracker shows zeros.
TEST_F(PlayInfoOffence, AnUnknownPlayChangesNothingAndAPlayWithoutTrackerShowsZeros) {
    OffPlayInfo info;
    // A marker set beforehand, so that an untouched struct can be told from one that was cleared.
    info.sSelectPlay = "kept";
    modOffPlayDiag::ShowOffPlayInfo(9999, "1", info);
    EXPECT_EQ(info.sSelectPlay, "kept");
    EXPECT_EQ(info.asValue[1], "");
    modOffPlayDiag::ShowOffPlayInfo(134, "1", info); // team 1 has no trackers at all
    EXPECT_EQ(info.sSelectPlay, "DTE-HB-straight-LE");
    EXPECT_EQ(info.asValue[1], "0");
    EXPECT_EQ(info.asValue[3], "0");
}

TEST_F(PlayInfoOffence, FormationFiguresSumEveryPlayOfTheFormation) {
    Track(22).iPasses = 4;
    Track(25).iPasses = 6;
    Track(10).iRuns = 3;
    // Both trackers already exist, so they are fetched by id; another Track call would add a
    // second one for the same play.
    modGlobals::g_aoOffTrackers[1].ItemById(25)->iPassTDs = 2;
    modGlobals::g_aoOffTrackers[1].ItemById(22)->iInts = 1;
    OffFormationStats stats;
    modOffPlayDiag::ShowOffFormationStats(0, "1", stats);
    // Formation 0 leaves the struct as it was default-constructed.
    EXPECT_EQ(stats, OffFormationStats{});
    modOffPlayDiag::ShowOffFormationStats(4, "1", stats);
    EXPECT_EQ(stats.sFormation, "I Form");
    EXPECT_EQ(stats.asStat[1], "Rushes");
    EXPECT_EQ(stats.asValue[1], "3");
    EXPECT_EQ(stats.asStat[7], "Attempts");
    // 4 + 6 attempts from plays 22 and 25. Rushing figures start at slot 1 and passing figures at
    // slot 7; the last slot pairs the 2 touchdowns of one play with the 1 interception of the
    // other.
    EXPECT_EQ(stats.asValue[7], "10");
    EXPECT_EQ(stats.asStat[12], "TD/INT");
    EXPECT_EQ(stats.asValue[12], "2/1");
    // A formation without plays shows zeros.
    modOffPlayDiag::ShowOffFormationStats(8, "1", stats);
    // The same struct is reused, so the 10 attempts from the call before must be overwritten.
    EXPECT_EQ(stats.asValue[7], "0");
    EXPECT_EQ(stats.asValue[12], "0/0");
}

TEST_F(PlayInfoOffence, TheMostUsedFormations) {
    struct Case {
        std::vector<std::pair<std::int16_t, std::int16_t>> plays; // formation, plays run
        // Slot 0 stays 0 and slots 1 to 8 hold formation ids, most used first, with the lower id
        // first on a tie. The rest follows from swapping, not shifting: 10 trades places with 1,
        // then 5 with 2, which gives 10, 5, 3, 4, 2, 6, 7, 8.
        std::array<std::int16_t, 9> expected;
    };
    // One play of each formation carries its count.
    const Case kCases[] = {
        {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {{{2, 5}, {3, 5}}, {0, 2, 3, 1, 4, 5, 6, 7, 8}},
        {{{10, 7}, {5, 3}}, {0, 10, 5, 3, 4, 2, 6, 7, 8}},
    };
    for (const Case& c : kCases) {
        // Track only adds, so counts from the previous case would otherwise carry over.
        modGlobals::g_aoOffTrackers[1] = clsPlayTrackerList{};
        for (const auto& [iFormation, iPlays] : c.plays)
            for (const auto& pPlay : *modGlobals::g_oOffPlays)
                if (pPlay->Formation == iFormation) {
                    Track(pPlay->Id).iRuns = iPlays;
                    // Stopping at the first play found keeps the formation's total equal to
                    // iPlays.
                    break;
                }
        std::array<std::int16_t, 9> ids{};
        modOffPlayDiag::GetTopOffFormations(ids, 1);
        EXPECT_EQ(ids, c.expected);
    }
}

} // namespace
