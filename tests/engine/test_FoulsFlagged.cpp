// Who is called for a foul, held against tests/engine/data/fouls_flagged.txt,
// written down by hand and never from the program: the
// group every code calls from at both edges of each band, the order in which
// a group's players are tried when slots are empty, and the kicking snaps.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/EngineTestSupport.h"
#include "engine/modPenalty.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "engine/KickFixture.h"
#include "support/ReferenceFile.h"
#include "support/SameDraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using engine_tests::Draw;
using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;
using namespace modSimEngine;

namespace {

const ReferenceFile& FoulFile() {
    static const ReferenceFile file("engine/data/fouls_flagged.txt");
    return file;
}

// Both ends belong to the band, and the group is the one expected for a d100 roll between them.
struct Band {
    int iLow, iHigh, iGroup;
};

// "r 41-100: 4, 21-40: 5" -> the bands.
std::vector<Band> ParseBands(const std::string& s) {
    // Anything without the leading "r " is refused, because the scan below starts at the third
    // character.
    if (s.rfind("r ", 0) != 0)
        throw std::runtime_error("not a band list: " + s);
    std::vector<Band> bands;
    std::size_t at = 2;
    while (at < s.size()) {
        const auto comma = s.find(", ", at);
        // From "41-100: 4, 21-40: 5" the first part is "41-100: 4". Its dash and colon cut it into
        // 41, 100 and 4, and the scan goes on two characters past the comma, at "21-40: 5".
        const std::string part = s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const auto dash = part.find('-'), colon = part.find(':');
        bands.push_back({ReferenceInt(part.substr(0, dash)), ReferenceInt(part.substr(dash + 1, colon - dash - 1)),
                         ReferenceInt(part.substr(colon + 1))});
        if (comma == std::string::npos)
            break;
        at = comma + 2;
    }
    return bands;
}

// The group a code's draws give, the draws scripted.
int GroupUnder(std::int32_t lCode, const std::vector<double>& draws, const std::string& where) {
    platform::ScriptedRandom source(draws);
    platform::RandomSourceScope scope(source);
    const int iGroup = modPenalty::FlaggedGroup(lCode);
    // Makes the number of rolls part of the test: a code that ignores its scripted draw fails even
    // when the group happens to be right.
    EXPECT_EQ(source.Remaining(), 0u) << where << ": draws left over";
    return iGroup;
}

// Distinct ids for every place of the lineup, so the id names the place.
std::map<std::string, std::int32_t*> Places() {
    // Holds pointers to the global slots, not their values, so writing through an entry changes
    // the lineup that ChooseFlaggedPlayer works from.
    return {{"QB", &g_lQB},       {"RB", &g_lRB},       {"FB", &g_lFB},       {"WR", &g_alWR[1]},
            {"TE", &g_alTE[1]},   {"LT", &g_lLT},       {"RT", &g_lRT},       {"LG", &g_lLG},
            {"RG", &g_lRG},       {"C", &g_lC},         {"DE1", &g_lLDE},     {"DE2", &g_lRDE},
            {"DT1", &g_lLDT},     {"DT2", &g_lRDT},     {"OLB1", &g_lSLB},    {"OLB2", &g_lWLB},
            {"ILB1", &g_alILB[1]}, {"ILB2", &g_alILB[2]}, {"LB1", &g_alLB[1]}, {"LB2", &g_alLB[2]},
            {"FS", &g_lFS},       {"SS", &g_lSS},       {"CB1", &g_alCB[1]},  {"CB2", &g_alCB[2]},
            {"XB1", &g_alDB[1]},  {"XB2", &g_alDB[2]}};
}

// Clears first, so places missing from the table stay empty. The ids then run from 9001 to 9026 in
// the map's alphabetical order, C first and CB1 second, and every refill gives a place the same id
// again.
void FillLineup() {
    ClearLineups();
    std::int32_t lId = 9001;
    for (auto& [sName, pSlot] : Places())
        *pSlot = lId++;
}

// Reads the slot as it is now. Once a place has been emptied this returns 0, so ask only for
// places that are still filled.
std::int32_t IdOf(const std::string& sPlace) {
    const auto places = Places();
    const auto it = places.find(sPlace);
    if (it == places.end())
        throw std::runtime_error("unknown place " + sPlace);
    return *it->second;
}

// The map is a temporary, but its pointers lead to the globals, so the 0 lands in the real lineup.
// A misspelt place throws.
void Empty(const std::string& sPlace) {
    *Places().at(sPlace) = 0;
}

// Calls the choice on an ordinary snap: with iAction and iSTPlay both 0 the kicking cases, which
// have a test of their own, stay out of it. The side goes into penalty slot 1, the slot passed to
// the call, and every scripted draw must be used up.
std::int32_t Flagged(const char* sSide, int iGroup, const std::vector<double>& draws) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iAction = 0;
    g.iSTPlay = 0;
    g.SetPenaltyTeam(1, sSide);
    platform::ScriptedRandom source(draws);
    platform::RandomSourceScope scope(source);
    const std::int32_t lId = modPenalty::ChooseFlaggedPlayer(1, static_cast<std::int16_t>(iGroup));
    EXPECT_EQ(source.Remaining(), 0u) << sSide << " group " << iGroup << ": draws left over";
    return lId;
}

// "draw 1..4: 1 OLB1 else LB1, 2 OLB2 else LB2" -> the range's top and, by
// draw, the places tried.
struct DrawnPlaces {
    // Stays 0 when the cell gives the top as "n", meaning that it depends on how many extra backs
    // are in the lineup.
    int iTop = 0;
    std::map<int, std::vector<std::string>> byDraw;
};

// In "draw 1..4: 1 OLB1 else LB1, 2 OLB2 else LB2" the text before the colon gives a top of 4.
// Each part after it starts with its draw, and dropping the word "else" leaves the places in
// trying order, so draw 1 holds OLB1, then LB1.
DrawnPlaces ParseFoulDrawn(const std::string& s) {
    DrawnPlaces d;
    const auto colon = s.find(": ");
    const auto head = ReferenceWords(s.substr(0, colon));
    const std::string range = head.at(1);
    const std::string top = range.substr(range.find("..") + 2);
    d.iTop = top == "n" ? 0 : ReferenceInt(top);
    std::size_t at = colon + 2;
    while (at < s.size()) {
        const auto comma = s.find(", ", at);
        const auto words = ReferenceWords(s.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        std::vector<std::string>& tried = d.byDraw[ReferenceInt(words.at(0))];
        for (std::size_t i = 1; i < words.size(); ++i)
            if (words[i] != "else")
                tried.push_back(words[i]);
        if (comma == std::string::npos)
            break;
        at = comma + 2;
    }
    return d;
}

} // namespace

TEST(FoulCalls, TheGroupOfEveryCodeAtBothEdgesOfEachBand) {
    kick_test::KickFixture f;
    const ReferenceFile& file = FoulFile();
    const ReferenceBlock& codes = file.Block("group");
    // Codes that share a list of bands name it as "pattern ..." and the text is looked up here. A
    // pattern name that is not in the block makes at() throw.
    std::map<std::string, std::string> patterns;
    for (const auto& row : file.Block("pattern").aRows)
        patterns[row[0]] = row[1];
    ASSERT_EQ(codes.aRows.size(), 36u);
    for (std::size_t r = 0; r < codes.aRows.size(); ++r) {
        const auto& row = codes.aRows[r];
        const std::int32_t lCode = ReferenceInt(row[0]);
        const std::string where = file.Where(codes.aRowLines[r]) + " code " + row[0];
        ASSERT_EQ(lCode, static_cast<std::int32_t>(r + 1)) << where;
        std::string sCell = row[1];
        if (sCell.rfind("pattern ", 0) == 0)
            sCell = patterns.at(sCell.substr(8));
        // A foul on the team as a whole must give group 0 without rolling, hence the empty script.
        if (sCell == "team") {
            EXPECT_EQ(GroupUnder(lCode, {}, where), 0) << where;
        } else if (sCell.rfind("uniform ", 0) == 0) {
            const auto dots = sCell.find("..");
            const int lo = ReferenceInt(sCell.substr(8, dots - 8)), hi = ReferenceInt(sCell.substr(dots + 2));
            // Here the draw is the group itself, so every value of the range is tried and not just
            // its ends.
            for (int v = lo; v <= hi; ++v)
                EXPECT_EQ(GroupUnder(lCode, {Draw(v, lo, hi)}, where), v) << where;
        } else if (sCell.rfind("r ", 0) == 0) {
            // Both edges of each band are rolled: with "41-100: 4, 21-40: 5" the rolls 41 and 100
            // must give group 4, and 21 and 40 group 5. An edge moved by one shows up at once.
            for (const Band& b : ParseBands(sCell))
                for (int v : {b.iLow, b.iHigh})
                    EXPECT_EQ(GroupUnder(lCode, {Draw(v, 1, 100)}, where), b.iGroup) << where << ", r " << v;
        } else {
            // A bare number is a fixed group, which must come without a roll.
            EXPECT_EQ(GroupUnder(lCode, {}, where), ReferenceInt(sCell)) << where;
        }
    }
}

TEST(FoulCalls, AnOffensiveGroupTriesItsPlacesInOrder) {
    kick_test::KickFixture f;
    const ReferenceFile& file = FoulFile();
    const ReferenceBlock& b = file.Block("offence");
    // Serves the groups listed without a draw. Their calls do not go through Flagged, so how many
    // draws they take is not checked.
    testing_support::SameDraw lowest(0.0);
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        const int iGroup = ReferenceInt(row[0]);
        const std::string where = file.Where(b.aRowLines[r]) + " group " + row[0];
        // For a group that rolls for its player only the first place of each draw is checked, with
        // the whole lineup filled. The emptying below is for plain lists.
        if (row[1].rfind("draw ", 0) == 0) {
            const DrawnPlaces d = ParseFoulDrawn(row[1]);
            for (const auto& [iDraw, tried] : d.byDraw) {
                FillLineup();
                EXPECT_EQ(Flagged("Offense", iGroup, {Draw(iDraw, 1, d.iTop)}), IdOf(tried.front())) << where << " draw " << iDraw;
            }
            continue;
        }
        std::vector<std::string> tried;
        // The list is split at spaces, so a word may still carry its comma, which is cut off to
        // leave the bare place name.
        for (const auto& w : ReferenceWords(row[1]))
            tried.push_back(w.back() == ',' ? w.substr(0, w.size() - 1) : w);
        // Empty the places one by one from the left: the next is called.
        for (std::size_t k = 0; k < tried.size(); ++k) {
            // Refilled on every round, then the first k places are emptied. For k = 0 the lineup
            // is full and the first place must be called; for k = 2 the third.
            FillLineup();
            for (std::size_t e = 0; e < k; ++e)
                Empty(tried[e]);
            platform::RandomSourceScope scope(lowest);
            clsGameInfo& g = *modGlobals::g_oGameInfo;
            g.iAction = 0;
            g.iSTPlay = 0;
            g.SetPenaltyTeam(1, "Offense");
            EXPECT_EQ(modPenalty::ChooseFlaggedPlayer(1, static_cast<std::int16_t>(iGroup)), IdOf(tried[k]))
                << where << " with " << k << " places empty";
        }
        if (tried.size() > 1) {
            FillLineup();
            for (const auto& s : tried)
                Empty(s);
            platform::RandomSourceScope scope(lowest);
            // With nobody left the answer must be 0. The action, the play and the penalised side
            // are still those set in the last round of the loop above.
            EXPECT_EQ(modPenalty::ChooseFlaggedPlayer(1, static_cast<std::int16_t>(iGroup)), 0) << where << " all empty";
        }
    }
    // The lineup is global and outlives this test, so the made-up ids are cleared away.
    ClearLineups();
}

TEST(FoulCalls, ADefensiveGroupByItsDrawAndItsEmptySlots) {
    kick_test::KickFixture f;
    const ReferenceFile& file = FoulFile();
    const ReferenceBlock& b = file.Block("defence");
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        const int iGroup = ReferenceInt(row[0]);
        const std::string where = file.Where(b.aRowLines[r]) + " group " + row[0];
        const DrawnPlaces d = ParseFoulDrawn(row[1]);
        for (const auto& [iDraw, tried] : d.byDraw) {
            // n: six places with both extra backs, five with the first, four without.
            const std::vector<int> tops = d.iTop > 0 ? std::vector<int>{d.iTop} : std::vector<int>{6};
            for (int iTop : tops) {
                FillLineup();
                // The full lineup comes first: each draw must call the place named first for it.
                EXPECT_EQ(Flagged("Defense", iGroup, {Draw(iDraw, 1, iTop)}), IdOf(tried.front())) << where << " draw " << iDraw;
                if (tried.size() > 1) {
                    // The same draw is repeated with that place empty and must now fall through to
                    // the second. Refilling first keeps one draw's gap from reaching the next.
                    FillLineup();
                    Empty(tried.front());
                    EXPECT_EQ(Flagged("Defense", iGroup, {Draw(iDraw, 1, iTop)}), IdOf(tried[1]))
                        << where << " draw " << iDraw << " with " << tried.front() << " empty";
                }
            }
        }
        // The two places are emptied one after the other without a refill, so the second check
        // runs with both gone. The top draw then names the last place left: XB1 for 5 of 5, CB2
        // for 4 of 4.
        if (d.iTop == 0) {
            // Without the second extra back the draw is 1..5; without both, 1..4.
            FillLineup();
            Empty("XB2");
            EXPECT_EQ(Flagged("Defense", iGroup, {Draw(5, 1, 5)}), IdOf("XB1")) << where << " n 5";
            Empty("XB1");
            EXPECT_EQ(Flagged("Defense", iGroup, {Draw(4, 1, 4)}), IdOf("CB2")) << where << " n 4";
        }
    }
    ClearLineups();
}

TEST(FoulCalls, OnAKickingSnapTheCoverageOrTheKickerIsCalled) {
    kick_test::KickFixture f;
    const ReferenceFile& file = FoulFile();
    const ReferenceBlock& b = file.Block("kick");
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // Gives the home team the ball, which is why a foul by the offence is looked up in the home
    // unit below and one by the defence in the away unit.
    g.sTeamWBall = "Home";
    g.lKicker = 4242;
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto& row = b.aRows[r];
        const std::string where = file.Where(b.aRowLines[r]) + " " + row[0] + ", group " + row[1];
        // The snaps the row names, each as a set-up of the game state.
        std::vector<std::function<void()>> snaps;
        // A kickoff is one state, iAction 1. Any other row stands for three, iAction 2 or iSTPlay
        // 1 or 2, and all of them must call the same player.
        if (row[0] == "kickoff") {
            snaps.push_back([&] { g.iAction = 1; g.iSTPlay = 0; });
        } else {
            snaps.push_back([&] { g.iAction = 2; g.iSTPlay = 0; });
            snaps.push_back([&] { g.iAction = 0; g.iSTPlay = 1; });
            snaps.push_back([&] { g.iAction = 0; g.iSTPlay = 2; });
        }
        // "any" and "other" are tried on a few sample groups; any other cell must be the number of
        // a single group.
        const std::vector<int> groups = row[1] == "any" ? std::vector<int>{1, 4, 8} : row[1] == "other" ? std::vector<int>{2, 4} : std::vector<int>{ReferenceInt(row[1])};
        for (const auto& fnSnap : snaps)
            for (const char* sSide : {"Offense", "Defense"})
                for (int iGroup : groups) {
                    // Run again before each call, as both fields have to be set together: a value
                    // left from another snap would mix two kinds of kick.
                    fnSnap();
                    g.SetPenaltyTeam(1, sSide);
                    const clsSTDepth& flagged = kick_test::ST(std::string(sSide) == "Offense" ? kick_test::kHome : kick_test::kAway);
                    if (row[2] == "the kicker") {
                        // The kicker is expected without a roll, so the script is empty. He is
                        // read from the game state, whichever side is penalised.
                        platform::ScriptedRandom none({});
                        platform::RandomSourceScope scope(none);
                        EXPECT_EQ(modPenalty::ChooseFlaggedPlayer(1, static_cast<std::int16_t>(iGroup)), g.lKicker) << where;
                        continue;
                    }
                    ASSERT_EQ(row[2], "coverage slot uniform 1..9") << where;
                    // If the first and last slots held the same player, the two draws below could
                    // not tell the ends of the range apart.
                    ASSERT_NE(flagged.GetCoverage(1), flagged.GetCoverage(9)) << where;
                    // Draws 1 and 9 are the two ends of the range, so a range cut short or shifted
                    // by a slot calls the wrong player at one of them.
                    for (int iPlace : {1, 9}) {
                        platform::ScriptedRandom source({Draw(iPlace, 1, 9)});
                        platform::RandomSourceScope scope(source);
                        EXPECT_EQ(modPenalty::ChooseFlaggedPlayer(1, static_cast<std::int16_t>(iGroup)),
                                  flagged.GetCoverage(static_cast<std::int16_t>(iPlace)))
                            << where << ", " << sSide << ", place " << iPlace;
                    }
                }
    }
}
