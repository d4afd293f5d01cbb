// The paced commentary of a watched game, the scoreboard's down and distance,
// the ball's place on the field and the game log's entries.
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine_test;
using namespace modSimEngine;

namespace {

class GamePacing : public ::testing::Test {
protected:
    void SetUp() override {
        StartGameState();
        g_iWatchMode = 1;
    }
    std::vector<std::string> Logged(const std::vector<std::string>& asMessages) {
        modGamePBP::OpenGameLog(kGameId);
        for (const auto& s : asMessages)
            modGamePBP::ShowPenaltyLine(s);
        modGamePBP::CloseGameLog();
        std::ifstream in(modGamePBP::GameLogPath(kGameId), std::ios::binary);
        std::vector<std::string> lines;
        // Every line ends with a carriage return and a line feed.
        for (std::string s; std::getline(in, s);) {
            EXPECT_TRUE(!s.empty() && s.back() == '\r') << "not ended by CR LF: " << s;
            if (!s.empty() && s.back() == '\r')
                s.pop_back();
            lines.push_back(s);
        }
        return lines;
    }
    // The away side's first and ten at its own 25, at the start of the game.
    static void AwayFirstAndTenAtItsOwn25() {
        g_sSnapTeamWBall = "Away";
        g_sSnapField = "Away";
        g_iSnapDown = g_iActionDown = 1;
        g_iSnapDistance = g_iActionDistance = 10;
        g_iSnapYardline = 25;
        G().iQuarter = 1;
        G().iSecondsLeft = 900;
    }
    EngineFixture f;
};

} // namespace

TEST_F(GamePacing, RevealsPauseOncePerShownStep) {
    struct Case {
        const char* sName;
        const char* sText;
        std::int16_t iSpeed;
        std::vector<std::string> shown;
        std::size_t iPauses;
    };
    const Case cases[] = {
        {"empty: nothing, no pause", "", 3, {}, 0},
        {"one character: shown once", "!", 3, {"!"}, 1},
        {"no marker", "Incomplete.", 3, {"Incomplete."}, 1},
        {"two sentences", "He fakes.[B] He throws.[B]", 3,
         {"He fakes.\n", "He fakes.\n He throws.\n", "He fakes.\n He throws.\n"}, 3},
        {"a marker between words", "He runs[B] into the line.", 3, {"He runs...\n", "He runs...\n into the line."}, 2},
        {"a comma after the marker", "He looks[B], and throws.", 3, {"He looks...\n", "He looks...\n and throws."}, 2},
        {"fast forward: no pause at all", "A.[B] B.", 7, {"A.\n", "A.\n B."}, 0},
        {"a leading marker: once, as it stands", "[B]Kickoff.[B] Go", 3, {"[B]Kickoff.[B] Go"}, 1},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedHost host;
        g_oWatch.iSpeed = c.iSpeed;
        modGamePBP::ShowPBPText(c.sText, 0);
        EXPECT_EQ(host.GameTexts(), c.shown) << c.sName;
        EXPECT_EQ(host.Waits().size(), c.iPauses) << c.sName;
    }
    testing_support::ScriptedHost host;
    // Mode 6 goes on from the third step: a text without a marker has none.
    g_oWatch.iSpeed = 3;
    modGamePBP::ShowPBPText("Incomplete.", 6);
    EXPECT_TRUE(host.GameTexts().empty());
    modGamePBP::ShowPBPText("A.[B] B.", 5);
    EXPECT_EQ(host.GameTexts(), (std::vector<std::string>{"A.\n", "A.\n B."}));
    g_oWatch.iSpeed = 7;
    modGamePBP::ShowPBPLine("Timeout.", 2, 1.5);
    EXPECT_EQ(host.Waits().back(), "pace 1.5");
    EXPECT_EQ(host.GameTextTargets().back(), 2);
    g_oWatch.iSpeed = 3;
    modGamePBP::ShowPBPLine("Timeout.", 1, 0);
    EXPECT_EQ(host.Waits().back(), "pace 1.75");
}

TEST_F(GamePacing, TheCommentaryRunsOnThroughAPause) {
    // Pausing holds the game at the pace after an action; the play's own lines finish.
    class PausingHost : public testing_support::ScriptedHost {
    public:
        std::vector<bool> held;
        platform::eWaitEnd PaceGame(double dSeconds, const std::function<bool()>& bPaused) override {
            held.push_back(bPaused());
            return ScriptedHost::PaceGame(dSeconds, bPaused);
        }
    } host;
    g_oWatch.iSpeed = 3;
    g_iGamePaused = 1;
    modGamePBP::ShowPBPText("He fakes.[B] He throws.", 0);
    modGamePBP::ShowPBPLine("Timeout.", 2, 0);
    g_iGamePaused = 0;
    EXPECT_EQ(host.held, std::vector<bool>(3, false));
}

TEST_F(GamePacing, BallPlaceAndDownAndDistance) {
    EXPECT_EQ(modGamePBP::GetBallX("West", 50), 7505);
    EXPECT_EQ(modGamePBP::GetBallX("East", 50), 7505);
    EXPECT_EQ(modGamePBP::GetBallX("West", 10), 5105);
    EXPECT_EQ(modGamePBP::GetBallX("East", 10), 9905);

    // First and ten at the opponent's 10 is goal to go; at his 11 it is not.
    G().sTeamWBall = "Home";
    G().sField = "Away";
    G().iDown = 1;
    G().iDistance = 10;
    G().iYardline = 10;
    EXPECT_EQ(modGamePBP::GetDownDistanceText(), "1st & G");
    G().iYardline = 11;
    EXPECT_EQ(modGamePBP::GetDownDistanceText(), "1st & 10");
    G().iDown = 5;
    EXPECT_EQ(modGamePBP::GetDownDistanceText(), "4th & 10");
}

// Each part of an entry (the header, and a long message's two lines) has its own
// breaks of every kind made "\n" before it ends: a break in the team's name
// splits the header, and a lone one closing the message leaves an empty line.
TEST_F(GamePacing, BreaksInEachPartOfALogEntryEndLinesOfTheirOwn) {
    AwayFirstAndTenAtItsOwn25();
    g_oAwayTeam->SetTeamName("North\rState");
    const std::string sAbbr = g_oAwayTeam->GetTeamAbbr();
    const std::string sScore = std::to_string(G().GetTotalAwayScore()) + "-" + std::to_string(G().GetTotalHomeScore());
    const std::string sRun(85, 'a');
    // 98 characters: the first blank from position 90 on is at 92.
    Logged({"first\r\n" + sRun + " tail\r"});
    std::ifstream in(modGamePBP::GameLogPath(kGameId), std::ios::binary);
    const std::string sBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(sBytes, "North\r\nState ball, Q1, 1-10-" + sAbbr + "25 (15:00) " + sScore + "\r\nfirst\r\n" + sRun +
                          " \r\ntail\r\n\r\n\r\n");
}

TEST_F(GamePacing, LogEntriesBreaksAndHeaders) {
    AwayFirstAndTenAtItsOwn25();
    const std::string sHeader = modGamePBP::GetDriveHeader();
    // The team with the ball, the quarter, down-distance-half and yard line, the clock
    // and the score with the ball's side first; overtime shows no clock.
    const std::string sTeam = g_oAwayTeam->GetTeamName();
    const std::string sAbbr = g_oAwayTeam->GetTeamAbbr();
    const std::string sScore = std::to_string(G().GetTotalAwayScore()) + "-" + std::to_string(G().GetTotalHomeScore());
    EXPECT_EQ(sHeader, sTeam + " ball, Q1, 1-10-" + sAbbr + "25 (15:00) " + sScore);
    G().iQuarter = 5;
    EXPECT_EQ(modGamePBP::GetDriveHeader(), sTeam + " ball, OT, 1-10-" + sAbbr + "25 (-) " + sScore);
    G().iQuarter = 1;

    // Every kind of line break in a message ends a line of the log.
    auto broken = Logged({"first\r\nsecond\rthird\nfourth"});
    EXPECT_EQ(broken, (std::vector<std::string>{sHeader, "first", "second", "third", "fourth", ""}));

    // 120 characters whose first blank from position 90 on is at 93: 93, a break and 27.
    std::string s120(120, 'a');
    s120[92] = ' ';
    s120[100] = ' ';
    auto lines = Logged({s120});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], sHeader);
    EXPECT_EQ(lines[1].size(), 93u);
    EXPECT_EQ(lines[2].size(), 27u);
    EXPECT_EQ(lines[3], "");

    // The screen's beat markers never reach the log.
    lines = Logged({"He fakes the kick[B] and runs[B]."});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "He fakes the kick and runs.");

    // A penalty or time-out line carries the situation only for the codes 2, 4 and 19.
    struct Case {
        std::int32_t lCode;
        const char* sText;
        bool bHeader;
    };
    const Case cases[] = {{2, "Penalty: delay of game.", true},   {19, "A penalty on the snap.", true},
                          {7, "Penalty: holding.", false},        {2, "Timeout Lakeview.", true},
                          {7, "Timeout Lakeview.", false},        {2, "The offense will accept it.", false}};
    for (const Case& c : cases) {
        G().SetPenaltyIndex(1, c.lCode);
        lines = Logged({c.sText});
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0] == sHeader, c.bHeader) << c.sText << " " << c.lCode;
    }

    // A kickoff's calls: the types alone, without sets or plays.
    G().iOPlayType = 6;
    G().iDPlayType = 4;
    EXPECT_EQ(modGamePBP::GetPlayCallLogLine(), "Offense: Kick Off\nDefense: Kick Return");
    G().iDPlayType = 0;
    EXPECT_EQ(modGamePBP::GetPlayCallLogLine(), "");
}
