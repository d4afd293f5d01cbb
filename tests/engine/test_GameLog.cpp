// The game log's line layout.
#include "core/modGlobals.h"
#include "support/EngineFixture.h"
#include "engine/clsGameInfo.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine_test;
using namespace modSimEngine;

namespace {

std::vector<std::string> FileLines(std::int32_t lGameId) {
    std::ifstream f(modGamePBP::GameLogPath(lGameId), std::ios::binary);
    std::vector<std::string> lines;
    // Every line ends with a carriage return and a line feed.
    for (std::string s; std::getline(f, s);) {
        EXPECT_TRUE(!s.empty() && s.back() == '\r') << "not ended by CR LF: " << s;
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        lines.push_back(s);
    }
    return lines;
}

std::vector<std::string> Logged(const std::vector<std::string>& asMessages) {
    modGamePBP::OpenGameLog(kGameId);
    for (const auto& s : asMessages)
        modGamePBP::ShowPenaltyLine(s);
    modGamePBP::CloseGameLog();
    return FileLines(kGameId);
}

// The snap: the home side on the visitors' 35, third and 4, 7:05 of the second quarter, 14-10.
void Snap() {
    StartGameState();
    clsGameInfo& g = G();
    g.iQuarter = 2;
    g.iSecondsLeft = 425;
    g.SetHomeScore(1, 14);
    g.SetAwayScore(2, 10);
    g_sSnapTeamWBall = "Home";
    g_sSnapField = "Away";
    g_iSnapYardline = 35;
    g_iSnapDown = g_iActionDown = 3;
    g_iSnapDistance = g_iActionDistance = 4;
}

} // namespace

TEST(GameLog, SituationAndCallsBeforeEachMessageAndABlankAfter) {
    EngineFixture f;
    Snap();
    std::int16_t iRun = 0;
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (p->PlayType == 1 && iRun == 0)
            iRun = p->Id;
    G().iOffensePlay = iRun;
    G().iOPlayType = 1;
    G().iDefensePlay = 2;
    G().iDPlayType = 5;
    const auto pRun = modGlobals::g_oOffPlays->ItemById(iRun);
    const auto lines = Logged({"A run up the middle."});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Northfield ball, Q2, 3-4-SOU35 (07:05) 14-10");
    EXPECT_EQ(lines[1].rfind("Offense: Inside Run, Set: ", 0), 0u);
    EXPECT_NE(lines[1].find(", Play: " + pRun->GetName()), std::string::npos);
    EXPECT_EQ(lines[2], "Defense: Punt Return");
    EXPECT_EQ(lines[3], "A run up the middle.");
    EXPECT_EQ(lines[4], "");
}

TEST(GameLog, LongMessagesPenaltiesDecisionsAndOvertime) {
    EngineFixture f;
    const std::string s95(95, 'x');
    std::string s96(96, 'y');
    s96[89] = ' '; // position 90
    Snap();
    auto lines = Logged({s95, s96});
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], s95);
    EXPECT_EQ(lines[4], s96.substr(0, 90));
    EXPECT_EQ(lines[5], s96.substr(90));

    // A penalty line: no situation unless the snap's flag is a pre-snap foul of the offence, no blank line.
    Snap();
    G().SetPenaltyIndex(1, 5);
    lines = Logged({"Holding penalty on the offense, 10 yards."});
    ASSERT_EQ(lines.size(), 1u);
    Snap();
    G().SetPenaltyIndex(1, 4);
    lines = Logged({"Penalty: False Start, 5 yards."});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Northfield ball, Q2, 3-4-SOU35 (07:05) 14-10");

    // A decision is written without the situation (its blank line comes from the announcement).
    Snap();
    lines = Logged({"The Defense will accept the penalty. It is now Third and 9."});
    ASSERT_EQ(lines.size(), 1u);

    Snap();
    G().iQuarter = 5;
    lines = Logged({"Overtime."});
    EXPECT_EQ(lines[0], "Northfield ball, OT, 3-4-SOU35 (-) 14-10");
}

// The words that shape an entry are found anywhere in the message, and only
// whole: at its very start and end, after a false start on the same letters,
// and never in a message shorter than the word.
TEST(GameLog, EntryWordsAreFoundAnywhereAndOnlyWhole) {
    EngineFixture f;
    struct Case {
        std::string sMessage;
        bool bHeader, bBlank;
    };
    const std::vector<Case> cases = {
        {"accept", false, true},
        {"They accept", false, true},
        {"accepaccept it", false, true},
        {"acceptable", false, true},
        {"acept xccept accep", true, true},
        {"acc", true, true},
        {"p", true, true},
        {"penalty", false, false},
        {"No penalty", false, false},
        {"pppenalty!", false, false},
        {"Penalty first", false, false},
        {"penalt Penalt enalty", true, true},
        {"Northfield Timeout", false, true},
        {"Timeou", true, true},
        {"The Defense will accept the penalty.", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sMessage);
        Snap();
        std::vector<std::string> expected;
        if (c.bHeader)
            expected.push_back("Northfield ball, Q2, 3-4-SOU35 (07:05) 14-10");
        expected.push_back(c.sMessage);
        if (c.bBlank)
            expected.push_back("");
        EXPECT_EQ(Logged({c.sMessage}), expected);
    }
}

// The log's lines gather before they reach the file: a flush shows every line
// so far while the game goes on, and opening the next game's log first
// finishes this one, every line in its order, however many have gathered.
TEST(GameLog, EveryLineReachesTheFileInOrderByAFlushOrTheNextLog) {
    EngineFixture f;
    Snap();
    modGamePBP::OpenGameLog(kGameId);
    modGamePBP::ShowPenaltyLine("First.");
    modGamePBP::FlushGameFiles();
    std::vector<std::string> expected = {"Northfield ball, Q2, 3-4-SOU35 (07:05) 14-10", "First.", ""};
    EXPECT_EQ(FileLines(kGameId), expected);

    for (int i = 0; i < 3000; ++i) {
        const std::string sMessage = "The Defense will accept the penalty number " + std::to_string(i) + ".";
        modGamePBP::ShowPenaltyLine(sMessage);
        modGamePBP::GameLogLine("note " + std::to_string(i));
        expected.push_back(sMessage);
        expected.push_back("note " + std::to_string(i));
    }
    modGamePBP::OpenGameLog(kGameId + 1);
    modGamePBP::ShowPenaltyLine("Next game.");
    modGamePBP::CloseGameLog();
    EXPECT_EQ(FileLines(kGameId), expected);
    EXPECT_EQ(FileLines(kGameId + 1), (std::vector<std::string>{"Northfield ball, Q2, 3-4-SOU35 (07:05) 14-10",
                                                                 "Next game.", ""}));
    EXPECT_FALSE(modGamePBP::GameLogOpen());
}

// A foul after a failed fourth down leaves a fifth down with the side that
// failed; the next action hands the ball over before its snap, and the log
// tells that snap as the other side's first and 10, not as a fifth down.
TEST(GameLog, AFifthDownIsHandedOverBeforeTheSituationLine) {
    EngineFixture f;
    StartGameState();
    Clock(3, 600);
    Situation("Home", "Away", 41, 5, 18);
    G().iAction = 0;
    modGamePBP::OpenGameLog(kGameId);
    NextGameAction();
    modGamePBP::CloseGameLog();
    const std::vector<std::string> lines = FileLines(kGameId);
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& s) { return s.find(" ball, Q") != std::string::npos; });
    ASSERT_NE(header, lines.end());
    EXPECT_EQ(header->substr(0, header->find(" (")), Away().GetTeamName() + " ball, Q3, 1-10-" + Away().GetTeamAbbr() + "41");
    EXPECT_EQ(g_sSnapTeamWBall, "Away");
    EXPECT_EQ(g_iSnapDown, 1);
    EXPECT_EQ(g_iSnapDistance, 10);
}

namespace {

// The situation lines over each punt of a file, clock and score left off
// ("Northfield ball, Q1, 4-6-NOR8"): the line that heads the entry whose
// text tells the punt.
std::vector<std::string> PuntSituations(const std::vector<std::string>& lines, const std::string& sPuntWords) {
    std::vector<std::string> situations;
    std::string sLast;
    for (const std::string& s : lines) {
        if (s.find(" ball, Q") != std::string::npos || s.find(" ball, OT, ") != std::string::npos)
            sLast = s.substr(0, s.rfind(" ("));
        else if (s.find(sPuntWords) != std::string::npos && !sLast.empty())
            situations.push_back(sLast);
    }
    return situations;
}

std::vector<std::string> TextLines(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string s; std::getline(f, s);) {
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        lines.push_back(s);
    }
    return lines;
}

} // namespace

// A punt's new series is the receiving side's, but the situation over the
// punt is the one it was kicked from: the commentary tells every punt at the
// down, distance and spot the game log gives it, returned punts included.
TEST(GameLog, TheCommentaryTellsEachPuntAtTheDownTheLogGivesIt) {
    int iPunts = 0;
    for (const std::uint64_t seed : {7u, 11u, 23u}) {
        SCOPED_TRACE(seed);
        EngineFixture f(seed);
        g_oWatch.iSpeed = 7;
        modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
        modGlobals::g_oGameInfo->GameId = kGameId;
        modSimEngine::SimGame(kHome, kAway, 1, 1);
        const auto told = PuntSituations(TextLines(modGamePBP::CommentaryPath()), " goes back to punt");
        const auto logged = PuntSituations(FileLines(kGameId), " Punts ");
        ASSERT_FALSE(told.empty());
        // A punt a foul wiped out is in the log only.
        auto it = logged.begin();
        for (const std::string& s : told) {
            it = std::find(it, logged.end(), s);
            if (it == logged.end()) {
                ADD_FAILURE() << "a punt told under \"" << s << "\", where the log has none";
                break;
            }
            ++it;
        }
        iPunts += static_cast<int>(told.size());
    }
    EXPECT_GT(iPunts, 6);
}
