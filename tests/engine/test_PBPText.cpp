// The commentary around the narrators: the scrimmage dispatch and lineup slots,
// the result line, penalty and pre-snap texts, kick and try texts, the paced
// reveal, the field display, the play-call prompt and the entry with its
// commentary file.
#include "engine/PBPFixture.h"

#include "core/clsTeam.h"
#include "engine/modGamePBP.h"
#include "engine/modPBPText.h"
#include "engine/modSimEngine.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsOffPlay.h"
#include "support/ScriptedHost.h"
#include "support/SoundRequests.h"
#include "support/EngineFixture.h"
#include "support/TempFolders.h"

#include <algorithm>
#include <fstream>
#include <sstream>

using namespace pbp_test;
using namespace modPBPText;
using engine_tests::Draw;

namespace {

// Builds a play without the play files. The options are pairs of lineup slot and route, and their
// order in the list counts: {{3, "sL3"}, {4, "hR2"}} stores slot 3 with "sL3" as option 1 and slot
// 4 with "hR2" as option 2. A run can leave the list out.
std::shared_ptr<clsOffPlay> MakePlay(std::int16_t iId, std::int16_t iCode, std::int16_t iType, const std::string& sName,
                                     const std::string& sDir = "R",
                                     std::initializer_list<std::pair<std::int16_t, const char*>> options = {}) {
    auto p = std::make_shared<clsOffPlay>();
    p->Id = iId;
    p->PlayCode = iCode;
    p->PlayType = iType;
    p->SetName(sName);
    p->SetPlayDir(sDir);
    // Option positions count from 1, and the same position links the slot to its route.
    std::int16_t i = 1;
    for (const auto& [iSlot, sRoute] : options) {
        p->SetOption(iSlot, i);
        p->SetRoute(sRoute, i);
        ++i;
    }
    return p;
}

// The game in play: two named schools, the fixture's players, the commentary
// file in a temporary user data folder.
class PBPText : public PBPFixture {
protected:
    // The base set-up and the new driver state come first, because the lines after them put teams
    // and player changes into the shared globals.
    void SetUp() override {
        PBPFixture::SetUp();
        modSimEngine::NewDriverState();
        auto home = std::make_shared<clsTeam>();
        home->Id = 1;
        home->SetTeamName("Hillcrest");
        home->SetTeamAbbr("HIL");
        auto away = std::make_shared<clsTeam>();
        away->Id = 2;
        away->SetTeamName("Lakeview");
        away->SetTeamAbbr("LAK");
        modGlobals::g_oTeams->Add(home);
        modGlobals::g_oTeams->Add(away);
        modSimEngine::g_oHomeTeam = home;
        modSimEngine::g_oAwayTeam = away;
        // The player's team number has to match a team Id from above. It lets a text name the
        // school: a fumble recovered by kRB reads "Rex Runner of Hillcrest", one by kCB "Cal Cover
        // of Lakeview".
        modGlobals::g_oPlayers->ItemById(kCB)->Team = 2;
        modGlobals::g_oPlayers->ItemById(kRB)->Team = 1;
    }
    // These globals outlive the fixture, so a penalty or injury text left behind would turn up in
    // the next test's output. The file is closed here, while the fixture's folders member still
    // exists.
    void TearDown() override {
        modGamePBP::CloseCommentaryFile();
        modSimEngine::NewDriverState();
        g_sPenaltyText.clear();
        g_sInjuryText.clear();
    }

    // Puts the fixture's state in play and watches the game.
    void Watch(std::int16_t iSpeed = 0) {
        *modGlobals::g_oGameInfo = g;
        // The game in play is filled from g and lineup at this moment. A test that changes g
        // afterwards does not reach it and has to go through Game() instead.
        modSimEngine::g_oLineup = lineup;
        modSimEngine::g_iWatchMode = 1;
        modSimEngine::g_oWatch.iSpeed = iSpeed;
    }
    // Assigning a fresh clsGameInfo through this reference resets the game in place, so a
    // reference taken earlier in a test stays usable.
    clsGameInfo& Game() { return *modGlobals::g_oGameInfo; }

    // Reads the commentary back. The file is closed first so that buffered text is on disk, which
    // also means that a test calls this after its last write. A file that can't be opened gives an
    // empty list, the same as an empty file.
    std::vector<std::string> FileLines() {
        modGamePBP::CloseCommentaryFile();
        std::ifstream f(modGamePBP::CommentaryPath());
        std::vector<std::string> lines;
        // Every line ends with a carriage return and a line feed.
        for (std::string s; std::getline(f, s);) {
            // getline removes the line feed and leaves the carriage return, so a blank line
            // arrives as "\r" and is returned as "". The empty() test has to come first, since
            // back() on an empty string is undefined.
            EXPECT_TRUE(!s.empty() && s.back() == '\r') << "not ended by CR LF: " << s;
            if (!s.empty() && s.back() == '\r')
                s.pop_back();
            lines.push_back(s);
        }
        return lines;
    }

    // As a member it is in place before SetUp runs and lasts until after TearDown.
    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;
};

} // namespace

// ---------------------------------------------------------------- dispatch and slots

TEST(PBPDispatch, RunKindByName) {
    // Names holding several keywords pin the order of the tests: "HB counter toss" has both
    // "counter" and "toss" but gives 1, while "Strong toss" gives 2 and plain "Counter" gives 4.
    // "Power", without a special word, gives 4 too.
    struct Case { const char* sName; std::int16_t iKind; };
    for (const Case& c : {Case{"HB counter toss", 1}, Case{"QB draw", 1}, Case{"Quick pitch", 2}, Case{"Strong toss", 2},
                          Case{"fake dive", 3}, Case{"Counter", 4}, Case{"Power", 4}})
        EXPECT_EQ(GetRunKind(c.sName), c.iKind) << c.sName;
}

// Runs DispatchInputs over plays that differ in code, type, name and routes, and checks the
// family, run kind, direction and route it hands to the narrators. It also checks that the call
// may fill in the game's receiver.
TEST_F(PBPText, DispatchFamiliesRoutesAndReceiver) {
    struct Case {
        const char* sName;
        std::shared_ptr<clsOffPlay> play;
        std::int32_t lReceiver, lRunner;
        std::int16_t iFamily, iKind;
        const char* sDir;
        const char* sLetter;
        std::int16_t iDepth;
    };
    // The route string supplies letter and depth: "hR2" gives "h" and 2, and "p3", which has no
    // side, gives "p" and 3. The receiver picks the route: kWR2 stands in slot 4, so "target's
    // route" takes "hR2" rather than the first option's "sL3". kTE3 matches neither option and
    // falls back to "oR1". In the last row the play code decides the family, yet the route is
    // still reported.
    const Case cases[] = {
        {"inside run", MakePlay(1, 1, 1, "Dive draw", "L"), 0, kRB, 1, 1, "L", "", 0},
        {"outside run", MakePlay(2, 3, 2, "Quick toss"), 0, kRB, 2, 2, "R", "", 0},
        {"qb sneak keeps its type", MakePlay(3, 2, 1, "QB sneak"), 0, kQB, 1, 4, "R", "", 0},
        {"reverse", MakePlay(4, 4, 2, "End around"), 0, kWR1, 3, 0, "", "", 0},
        {"option", MakePlay(5, 11, 2, "Option", "L"), 0, kQB, 4, 0, "L", "", 0},
        {"screen run by the qb", MakePlay(6, 5, 3, "Screen"), kRB, kQB, 2, 0, "", "Keeper", 0},
        {"screen", MakePlay(7, 5, 3, "Screen"), kRB, 0, 6, 0, "", "", 0},
        {"target's route", MakePlay(8, 7, 4, "Curl", "R", {{3, "sL3"}, {4, "hR2"}}), kWR2, 0, 8, 0, "R", "h", 2},
        {"unknown target keeps slot 1", MakePlay(9, 7, 4, "Curl", "R", {{3, "oR1"}, {4, "hR2"}}), kTE3, 0, 9, 0, "R", "o", 1},
        {"crossing", MakePlay(10, 7, 4, "Drag", "R", {{6, "xL1"}}), kTE1, 0, 10, 0, "R", "x", 1},
        {"in", MakePlay(11, 7, 4, "Dig", "R", {{6, "iL2"}}), kTE1, 0, 10, 0, "R", "i", 2},
        {"corner", MakePlay(12, 7, 5, "Flag", "R", {{5, "cR3"}}), kWR3, 0, 11, 0, "R", "c", 3},
        {"flare", MakePlay(13, 7, 4, "Swing", "R", {{1, "fL1"}}), kRB, 0, 7, 0, "R", "f", 1},
        {"post", MakePlay(14, 7, 5, "Post", "R", {{3, "p3"}}), kWR1, 0, 12, 0, "R", "p", 3},
        {"play action over the route", MakePlay(15, 9, 5, "PA", "R", {{3, "hR1"}}), kWR1, 0, 5, 0, "R", "h", 1},
    };
    for (const Case& c : cases) {
        // Reset for each row because DispatchInputs can write lReceiver into g, and a receiver
        // left from one row would steer the next.
        g = clsGameInfo{};
        g.lReceiver = c.lReceiver;
        g.lRunner = c.lRunner;
        const PBPPlayInputs in = DispatchInputs(c.play.get(), g, lineup);
        EXPECT_EQ(in.iPlayFamily, c.iFamily) << c.sName;
        EXPECT_EQ(in.iRunKind, c.iKind) << c.sName;
        EXPECT_EQ(in.sDirection, c.sDir) << c.sName;
        EXPECT_EQ(in.sRouteLetter, c.sLetter) << c.sName;
        EXPECT_EQ(in.iRouteDepth, c.iDepth) << c.sName;
    }
    // A pass with no receiver recorded names the player of option slot 1.
    g = clsGameInfo{};
    // Slot 6 is listed before slot 3, so the test can tell the first option from the lowest slot:
    // the receiver becomes kTE1 from slot 6, and its "o" route gives family 9.
    const auto p = MakePlay(16, 7, 4, "Out", "R", {{6, "oR2"}, {3, "s3"}});
    EXPECT_EQ(DispatchInputs(p.get(), g, lineup).iPlayFamily, 9);
    EXPECT_EQ(g.lReceiver, kTE1);
    // A null play is accepted and gives family 0, with no play fields read.
    EXPECT_EQ(DispatchInputs(nullptr, g, lineup).iPlayFamily, 0);
}

// Checks the mapping from slot to player and the two mappings back, then empties lineup places to
// see what the lookup falls back on.
TEST_F(PBPText, LineupSlots) {
    struct Case { std::int16_t iSlot; std::int32_t lPlayer; };
    // Slots 7, 9 and 0 have no receiver of their own here and fall back to the first wide
    // receiver.
    for (const Case& c : {Case{1, kRB}, Case{2, kFB}, Case{3, kWR1}, Case{5, kWR3}, Case{6, kTE1}, Case{10, kWB1},
                          Case{11, kWB2}, Case{12, kTE2}, Case{13, kTE3}, Case{14, kWR4}, Case{15, kWR5}, Case{7, kWR1},
                          Case{9, kWR1}, Case{0, kWR1}}) {
        EXPECT_EQ(SlotPlayerOf(c.iSlot, lineup), c.lPlayer) << c.iSlot;
        // The fallback slots can't be mapped back: kWR1 gives its own slot 3, whichever slot led
        // to him.
        if (c.iSlot != 7 && c.iSlot != 9 && c.iSlot != 0) {
            EXPECT_EQ(ReceiverSlotOf(c.lPlayer, lineup), c.iSlot) << c.iSlot;
        }
    }
    EXPECT_EQ(ReceiverSlotOf(kQB, lineup), 0);
    // The runner lookup knows the quarterback as slot 7, while the receiver lookup above gives 0
    // for him. The two can't be swapped for one another.
    EXPECT_EQ(RunnerSlotOf(kQB, lineup), 7);
    EXPECT_EQ(RunnerSlotOf(kWB2, lineup), 11);
    EXPECT_EQ(RunnerSlotOf(kTE1, lineup), 0); // tight ends are not looked at
    // With the first wide receiver gone, the fallback of slot 7 moves on to the running back. Slot
    // 4 has its own player and is unaffected.
    lineup.g_alWR[1] = 0;
    EXPECT_EQ(SlotPlayerOf(4, lineup), kWR2);
    EXPECT_EQ(SlotPlayerOf(7, lineup), kRB);
    // An empty slot 1 gives 0: the running back's own place isn't filled from elsewhere.
    lineup.g_lRB = 0;
    EXPECT_EQ(SlotPlayerOf(1, lineup), 0);
}

// ---------------------------------------------------------------- the play narrator

TEST_F(PBPText, FrameOwnCasesComeBeforeTheFamily) {
    // One state is changed step by step, so each step relies on what the earlier ones left in g.
    // The family stays 1 throughout; a branch such as "hotread" or "grounding" therefore shows
    // that the frame took the play before the family narrator did.
    PBPPlayInputs in;
    in.iPlayFamily = 1;
    in.iRouteDepth = 3;
    g.lReceiver = kWR1;
    g.lRunner = kRB;
    g.lIntPlayer = kCB;
    g.lTackler1 = kLB;
    g.iComplete = 1;
    g.iYardage = 9;
    g.iInt = 1;
    Script({});
    PBPNarration n = NarrateFamily(State(), in);
    EXPECT_EQ(n.sBranch, "hotread.int");
    // The pick is told with the play's first tackler, "none" when nobody made one.
    EXPECT_NE(n.sText.find("But, ILB Lou Tackle steps in front"), std::string::npos) << n.sText;
    g.lTackler1 = 0;
    Script({});
    n = NarrateFamily(State(), in);
    EXPECT_NE(n.sText.find("But, none steps in front"), std::string::npos) << n.sText;
    // Put back because the interception beyond the line, further down, expects the tackler's name
    // again.
    g.lTackler1 = kLB;

    g.iInt = 0;
    g.iFumble = 1;
    // The draw yields 2 from the range 1 to 2. Counting the draws afterwards shows that the fumble
    // sentence really took it.
    Script({Draw(2, 1, 2)});
    EXPECT_EQ(NarrateFamily(State(), in).sBranch, "hotread.fumble");
    EXPECT_EQ(DrawsUsed(), 1u);

    g.iFumble = 0;
    // The limit lies between 9 and 10 yards: with route depth 3 and a completed pass, 9 yards was
    // told as a hot read, and 10 yards goes to the family narrator as "gain6to10.lead".
    g.iYardage = 10;
    Script({Draw(3, 1, 5)});
    EXPECT_EQ(NarrateFamily(State(), in).sBranch, "gain6to10.lead"); // not a hot read: the family narrator

    // The play is the same 10-yard gain as before, so the penalty alone moves it from the family
    // narrator to "grounding". The draw of 3 from 1 to 4 becomes the variant.
    g.SetPenaltyIndex(1, 16);
    g.SetPenaltyOrder(1, 1);
    Script({Draw(3, 1, 4)});
    n = NarrateFamily(State(), in);
    EXPECT_EQ(n.sBranch, "grounding");
    EXPECT_EQ(n.iVariant, 3);

    // Replacing the index in penalty 1 is enough, as its order is still set. The interception is
    // tested first, then the incomplete pass, which chooses between two wordings.
    g.SetPenaltyIndex(1, 22);
    g.iInt = 1;
    Script({});
    n = NarrateFamily(State(), in);
    EXPECT_EQ(n.sBranch, "beyond.int");
    EXPECT_NE(n.sText.find("But, ILB Lou Tackle steps in front"), std::string::npos) << n.sText;
    g.iInt = 0;
    g.iComplete = 0;
    Script({Draw(2, 1, 2)});
    EXPECT_EQ(NarrateFamily(State(), in).iVariant, 2);
}

// One call yields three things: the returned result line, the words appended to g_sPlayText, and a
// flag that is true here for the plain gain, loss and no gain.
TEST_F(PBPText, ResultLines) {
    struct Case {
        const char* sName;
        std::int16_t iInt, iFumble, iYards, iReturn;
        std::int32_t lRecovered, lScoreRunner, lScoreInt;
        const char* sBall;
        const char* sResult;
        const char* sAdded;
        bool bSummary;
    };
    // The team named is the one holding the ball after the play, so a lost fumble opens with "LAK"
    // although "Home" is passed in for each row. The yards come from the return when the ball
    // changed hands ("fumble lost" has 4 yards gained but reports 12), else from the play. With
    // nobody recorded as recovering, no sentence is added.
    const Case cases[] = {
        {"pick six", 1, 0, 0, 40, 0, 0, kCB, "Away", "LAK: Interception. 40 yard return.", " He returns it 40 yards for the touchdown!", false},
        {"pick", 1, 0, 0, 3, 0, 0, 0, "Away", "LAK: Interception. 3 yard return.", " He returns it 3 yards.", false},
        {"fumble kept, loss of 3", 0, 1, -3, 0, 0, 0, 0, "Home", "HIL: Fumble. Loss of 3.", "", false},
        {"fumble kept, recovered", 0, 1, 0, 0, kRB, 0, 0, "Home", "HIL: Fumble. No gain.", " It's recovered by Rex Runner of Hillcrest.", false},
        {"fumble lost", 0, 1, 4, 12, kCB, 0, 0, "Away", "LAK: Fumble lost. 12 yard return.", " It's recovered by Cal Cover of Lakeview. He returns it 12 yards.", false},
        {"rushing touchdown", 0, 0, 7, 0, 0, kRB, 0, "Home", "HIL: 7 yard gain - Touchdown!", "", false},
        {"no gain", 0, 0, 0, 0, 0, 0, 0, "Home", "HIL: No gain on the play.", "", true},
        {"loss", 0, 0, -2, 0, 0, 0, 0, "Home", "HIL: Loss of 2 on the play.", "", true},
        {"gain", 0, 0, 5, 0, 0, 0, 0, "Home", "HIL: Gain of 5 on the play.", "", true},
    };
    for (const Case& c : cases) {
        g = clsGameInfo{};
        g.iInt = c.iInt;
        g.iFumble = c.iFumble;
        g.iYardage = c.iYards;
        g.iTOReturn = c.iReturn;
        g.SetRecFumble(1, c.lRecovered);
        g.lScoreRunner = c.lScoreRunner;
        g.lScoreIntReturn = c.lScoreInt;
        g.sTeamWBall = c.sBall;
        // Cleared because the call appends to it. The expected additions start with a blank for
        // the same reason: they normally follow a sentence already told.
        g_sPlayText.clear();
        // Starts false, so a true can come from the call alone.
        bool bSummary = false;
        EXPECT_EQ(CompletePlayText(g, "Home", bSummary), c.sResult) << c.sName;
        EXPECT_EQ(g_sPlayText, c.sAdded) << c.sName;
        EXPECT_EQ(bSummary, c.bSummary) << c.sName;
    }
}

// ---------------------------------------------------------------- penalties

TEST_F(PBPText, PenaltyTextsAndShortCall) {
    // The short call keeps what stands before ". The Penalty", so both messages need that second
    // sentence. A message without it, like the last one in this test, yields an empty short call.
    const std::string sHold = "Holding against OT Ty Hold on Hillcrest. The Penalty is for 10 yards.";
    const std::string sOff = "Offside against Lakeview. The Penalty is for 5 yards, and an automatic first down.";
    clsGameInfo& gi = Game();
    gi = clsGameInfo{};
    EXPECT_EQ(GetShortCall(gi), "");
    gi.SetPenaltyOrder(1, 1);
    gi.SetPenaltyIndex(1, 7);
    gi.SetPenaltyTeam(1, "Offense");
    gi.SetPenaltyMes(1, sHold);
    EXPECT_EQ(GetShortCall(gi), "Holding against OT Ty Hold on Hillcrest");
    g_sFlagText.clear();
    GetPenaltyText();
    EXPECT_EQ(g_sFlagText, "Wait, the ref has thrown a flag[B].It looks like Holding against OT Ty Hold on Hillcrest[B].");

    // The index alone changes the opening: the team and message stay, but this flag is introduced
    // as the official call. The entry test below uses the same index for movement before the snap.
    gi.SetPenaltyIndex(1, 4);
    GetPenaltyText();
    EXPECT_EQ(g_sFlagText, "Here's the official call: Holding against OT Ty Hold on Hillcrest[B].");

    gi.SetPenaltyOrder(2, 2);
    // Two flags on the same side give just the general sentence. Once the second belongs to the
    // defence the penalties offset, and both full messages are quoted instead of the short calls.
    gi.SetPenaltyTeam(2, "Offense");
    gi.SetPenaltyMes(2, sOff);
    GetPenaltyText();
    EXPECT_EQ(g_sFlagText, "Looks like ref has thrown a flag.");
    gi.SetPenaltyTeam(2, "Defense");
    GetPenaltyText();
    EXPECT_EQ(g_sFlagText, "Wait, there are multiple flags on the field[B].The first is " + sHold +
                               "[B]But, that will be nullified by " + sOff +
                               "The penalties against the offense and defense offset. The down will be replayed.");

    gi = clsGameInfo{};
    // With no penalty recorded the text is left alone rather than emptied, so a caller has to
    // clear it where an old text would be wrong.
    g_sFlagText = "kept";
    GetPenaltyText();
    EXPECT_EQ(g_sFlagText, "kept");
    gi.SetPenaltyMes(1, "No call here");
    gi.SetPenaltyOrder(1, 1);
    EXPECT_EQ(GetShortCall(gi), "");
}

// GetPreSnapText returns true when it has told the whole event itself. In the rows where it
// returns false, both texts stay empty and the play is left to be told elsewhere.
TEST_F(PBPText, PreSnapTexts) {
    struct Case {
        const char* sName;
        std::int16_t iFake, iOnside, iAction, iPoints;
        std::int32_t lCode, lKicker;
        bool bTold;
        const char* sPlay;
        const char* sPenalty;
    };
    // Two points mean a safety except under action 2, where they come from the try. A kick out of
    // bounds needs a kicker to name: with lKicker 0 the same penalty code tells nothing. The fake
    // and the onside kick pass on the engine's sentence and add a beat marker.
    const Case cases[] = {
        {"fake kick", 1, 0, 0, 0, 0, 0, true, "Engine sentence.[B]", ""},
        {"onside", 0, 1, 1, 0, 0, 0, true, "Engine sentence.[B]", ""},
        {"safety", 0, 0, 0, 2, 0, 0, true, "The ball carrier gets tackled in the endzone for a safety!", ""},
        {"two-point try is no safety", 0, 0, 2, 2, 0, 0, false, "", ""},
        {"delay", 0, 0, 0, 0, 2, 0, true, "Here's the snap. Wait[B] The ref blows his whistle, looks the offense took too much time on that one.", "Delay of game, loss of 5 yards on the penalty."},
        {"false start", 0, 0, 0, 0, 19, 0, true, "There was movement on the OL before the snap. Flags are down. The refs get together.", "False Start, loss of 5 yards on the penalty."},
        {"kick out of bounds", 0, 0, 1, 0, 17, kRB, true, "Rex Runner gets ready to kick[B].He shanked it! and it falls out of bounds. Penalty flags are everywhere.", "Kick out of Bounds, the receiving team takes over at the 40 yardline."},
        {"kick out of bounds, no kicker", 0, 0, 1, 0, 17, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        clsGameInfo& gi = Game();
        gi = clsGameInfo{};
        gi.sPBPMes = "Engine sentence.";
        // Both flags are driver globals and are written for each row, zeros included, so that a
        // fake or onside kick doesn't carry over to the next row.
        modSimEngine::g_iFakeKick = c.iFake;
        modSimEngine::g_iOnsideKick = c.iOnside;
        gi.iAction = c.iAction;
        gi.iPoints = c.iPoints;
        gi.lKicker = c.lKicker;
        // A row with code 0 must have no penalty at all, so the order is left unset along with the
        // index.
        if (c.lCode) {
            gi.SetPenaltyIndex(1, c.lCode);
            gi.SetPenaltyOrder(1, 1);
        }
        // Emptied so that an expected "" proves that the call wrote nothing.
        g_sPlayText.clear();
        g_sPenaltyText.clear();
        EXPECT_EQ(GetPreSnapText(), c.bTold) << c.sName;
        EXPECT_EQ(g_sPlayText, c.sPlay) << c.sName;
        EXPECT_EQ(g_sPenaltyText, c.sPenalty) << c.sName;
    }
}

// ---------------------------------------------------------------- kicks

TEST_F(PBPText, KickoffAndPuntByLength) {
    // The fields a row needs to choose a kick sentence and its result. sStart is just the opening
    // of the play text, while sResult is compared whole.
    struct Case {
        const char* sName;
        bool bPunt;
        std::int16_t iLength, iReturn;
        std::int32_t lReturner, lScore;
        std::int16_t iTB;
        int iDraw, iHigh; // the scripted draw and its range; 0 none
        const char* sStart;
        const char* sResult;
    };
    // The lengths sit on both sides of a limit: 55 and 54 for kickoffs, 59 and 58 as well as 35
    // and 34 for punts. At 54 and 34 a draw comes in; a punt of 34 that draws 6 from 1 to 6 reads
    // like one of 35. A kickoff without a returner is a touchback, whereas a punt without one is
    // downed unless iTB is set, and iTB wins over a recorded 12-yard return.
    const Case cases[] = {
        {"kickoff 70", false, 70, 25, kWR1, 0, 0, 0, 0, "Rex Runner gets ready to kick[B],He booms this one[B].Sam Split is going to take it out", "25 yard return."},
        {"kickoff 55", false, 55, 20, kWR1, 0, 0, 0, 0, "Rex Runner gets ready to kick[B], It's in the air and comes down to Sam Split", "20 yard return."},
        {"kickoff 54", false, 54, 20, kWR1, 0, 0, 5, 5, "Rex Runner gets ready to kick[B]. A high, but short kickoff", "20 yard return."},
        {"kickoff return touchdown", false, 60, 95, kWR1, kWR1, 0, 0, 0, "Rex Runner gets ready to kick[B], He booms this one[B].Sam Split is going to take it deep", "Touchdown."},
        {"touchback", false, 65, 0, 0, 0, 0, 2, 4, "High, booming kickoff from Rex Runner", "Touchback."},
        {"punt touchback whatever the return", true, 50, 12, kWR1, 0, 1, 0, 0, "Rex Runner goes back to punt[B]. The snap is good and here's the punt[B]. It flies past", "Touchback."},
        {"punt downed", true, 40, 0, 0, 0, 0, 0, 0, "Rex Runner goes back to punt[B]. The snap is good and here's the punt[B]. It looks like a 40 yard punt", "Downed punt."},
        {"punt 59", true, 59, 8, kWR1, 0, 0, 0, 0, "Rex Runner goes back to punt[B]. He booms this one![B]", "8 yard return."},
        {"punt 58", true, 58, 8, kWR1, 0, 0, 0, 0, "Sam Split back to receive the punt from Rex Runner[B].", "8 yard return."},
        {"punt 35", true, 35, 8, kWR1, 0, 0, 0, 0, "Sam Split back to receive the punt from Rex Runner[B].", "8 yard return."},
        {"punt 34", true, 34, 8, kWR1, 0, 0, 1, 6, "Rex Runner goes back to punt[B]. Not a good kick.[B]", "8 yard return."},
        {"punt 34 shanked", true, 34, 8, kWR1, 0, 0, 2, 6, "Rex Runner goes back to punt[B]. And he shanks it![B]", "8 yard return."},
        {"punt 34 read as 35", true, 34, 8, kWR1, 0, 0, 6, 6, "Sam Split back to receive the punt from Rex Runner[B]. ", "8 yard return."},
        {"punt return touchdown", true, 45, 70, kWR1, kWR1, 0, 0, 0, "Rex Runner goes back to punt[B]. He kicks a high one", "Touchdown."},
    };
    // Created before the loop so that it gathers the requests of the whole table, which are
    // compared once afterwards.
    testing_support::SoundRequests sounds;
    for (const Case& c : cases) {
        g = clsGameInfo{};
        g.lKicker = kRB;
        g.lReturner = c.lReturner;
        g.iKickLength = c.iLength;
        g.iKickReturn = c.iReturn;
        g.lScoreKickReturn = c.lScore;
        g.iTB = c.iTB;
        g.sTeamWBall = "Away";
        g.sField = "Away";
        g.iYardline = 10;
        g.iYardage = 15;
        Script(c.iDraw ? std::vector<double>{Draw(c.iDraw, 1, c.iHigh)} : std::vector<double>{});
        // g_sPlayText is not cleared beside it: the check on its opening words thus also shows
        // that the narrator replaces the previous row's text.
        g_sResultText.clear();
        if (c.bPunt)
            NarratePunt(g);
        else
            NarrateKickoff(g);
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test.
        EXPECT_EQ(g_sPlayText.rfind(c.sStart, 0), 0u) << c.sName << ": " << g_sPlayText;
        EXPECT_EQ(g_sResultText, c.sResult) << c.sName;
        EXPECT_EQ(DrawsUsed(), c.iDraw ? 1u : 0u) << c.sName;
    }
    // Only the shanked punt has the crowd's boo asked for.
    EXPECT_EQ(sounds.All(), std::vector<std::string>{"1 \\audio\\game\\boo1.wav"});
    // A fumbled return is the engine's sentence, and the result names who recovered.
    g.iFumble = 1;
    // g still holds the last row, the punt returned for a touchdown. That is why the result below
    // begins with "Touchdown." before the fumble is added; kRB belongs to team 1, hence HIL.
    g.SetRecFumble(1, kRB);
    g.sPBPMes = "The returner fumbles!";
    Script({});
    NarratePunt(g);
    EXPECT_EQ(g_sPlayText, "The returner fumbles!");
    EXPECT_EQ(g_sResultText, "Touchdown. Fumble - rec by HIL");
}

// The yards are added on the team's own half and subtracted on the other, and a spot past midfield
// is counted back from 100. From the own 30 with 30 yards: 30 + 30 = 60, so 40. From the
// opponent's 20 with -40: 20 + 40 = 60, again 40. The result carries no side of the field.
TEST(PBPKicks, SpotOfTheReturn) {
    struct Case { const char* sBall; const char* sField; std::int16_t iYardline, iYardage, iSpot; };
    for (const Case& c : {Case{"Away", "Away", 10, 15, 25}, Case{"Away", "Away", 30, 30, 40}, Case{"Away", "Home", 20, 5, 15},
                          Case{"Away", "Home", 20, -40, 40}}) {
        clsGameInfo g;
        g.sTeamWBall = c.sBall;
        g.sField = c.sField;
        g.iYardline = c.iYardline;
        g.iYardage = c.iYardage;
        EXPECT_EQ(KickSpot(g), c.iSpot) << c.iYardline << " " << c.iYardage;
    }
}

// Tries and field goals share one table; bFieldGoal selects the narrator. The play text is
// compared at its end, where the outcome is told.
TEST_F(PBPText, TriesAndFieldGoals) {
    struct Case {
        const char* sName;
        bool bFieldGoal;
        std::int16_t iResult, iLength, iPoints, iTwo;
        int iDraw, iHigh;
        const char* sEnd;
        const char* sResultLine;
    };
    // A miss from 56 yards needs no draw and falls short. From 55 and 40 yards the draw is from 1
    // to 3, where 2 is wide right and 3 falls short; at 39 the range ends at 2, so the short kick
    // is no longer among the choices. A blocked kick (iFGResult 2) repeats the engine's sentence
    // and leaves the result line empty.
    const Case cases[] = {
        {"two good", false, 0, 0, 2, 1, 0, 0, "The play.[B] The Conversion is Good!", "Good 2-point conversion."},
        {"two failed", false, 0, 0, 0, 1, 0, 0, "The play.[B] The Conversion is no good!", "Missed 2-point conversion."},
        {"pat crossbar", false, 1, 0, 1, 0, 3, 100, "But its gets in there.", "PAT is good."},
        {"pat plain", false, 1, 0, 1, 0, 57, 100, "Rex Runner gets ready for the point after.[B]The extra point attempt is up[B] and good.", "PAT is good."},
        {"pat hooked", false, 0, 0, 0, 0, 2, 100, "The extra point attempt is up[B] and he hooks it! No good.", "PAT is no good."},
        {"fg good", true, 1, 44, 3, 0, 0, 0, "it's in there.", "44-yard field goal is good."},
        {"fg blocked", true, 2, 44, 0, 0, 0, 0, "The play.", ""},
        {"fg 56 short", true, 0, 56, 0, 0, 0, 0, "it falls short!", "56-yard field goal is no good."},
        {"fg 55 of three", true, 0, 55, 0, 0, 3, 3, "it falls short!", "55-yard field goal is no good."},
        {"fg 40 of three", true, 0, 40, 0, 0, 2, 3, "it's wide right!", "40-yard field goal is no good."},
        {"fg 39 of two", true, 0, 39, 0, 0, 2, 2, "it's wide right!", "39-yard field goal is no good."},
    };
    for (const Case& c : cases) {
        g = clsGameInfo{};
        g.lKicker = kRB;
        g.iFGResult = c.iResult;
        g.iFGLength = c.iLength;
        g.iPoints = c.iPoints;
        g.sPBPMes = "The play.";
        // Decides between the two-point sentence and the kick. It is a driver global, so the rows
        // for kicks have to set it back to 0.
        modSimEngine::g_iTryState = c.iTwo;
        Script(c.iDraw ? std::vector<double>{Draw(c.iDraw, 1, c.iHigh)} : std::vector<double>{});
        g_sResultText.clear();
        g_sPlayText.clear();
        if (c.bFieldGoal)
            NarrateFieldGoal(g);
        else
            NarrateExtraPoint(g);
        const std::string s = c.sEnd;
        // Must stop the test: with a text shorter than the expected end, the unsigned subtraction
        // below would wrap round and substr would throw.
        ASSERT_GE(g_sPlayText.size(), s.size()) << c.sName;
        EXPECT_EQ(g_sPlayText.substr(g_sPlayText.size() - s.size()), s) << c.sName << ": " << g_sPlayText;
        EXPECT_EQ(g_sResultText, c.sResultLine) << c.sName;
        EXPECT_EQ(DrawsUsed(), c.iDraw ? 1u : 0u) << c.sName;
    }
}

// ---------------------------------------------------------------- the screen

TEST(PBPReveal, BeatsEndWithAFullStopOrAnEllipsis) {
    // Each beat's line ends with a line break; the next opens with the blank after the marker.
    const std::vector<std::string> steps = modGamePBP::RevealSteps("He drops back[B]. He fires[B] and it's caught.[B] Touchdown!");
    // Three markers cut the text into four steps. The test stops here on another count, as the
    // lines below index into the list.
    ASSERT_EQ(steps.size(), 4u);
    // A step holds the whole text so far, not just the new beat, so the screen can be replaced
    // with it. A full stop right after the marker is pulled into the line ("back[B]." becomes
    // "back."), one already before the marker is kept, and otherwise three dots close the line.
    EXPECT_EQ(steps[0], "He drops back.\n");
    EXPECT_EQ(steps[1], "He drops back.\n He fires...\n");
    EXPECT_EQ(steps[2], "He drops back.\n He fires...\n and it's caught.\n");
    EXPECT_EQ(steps[3], "He drops back.\n He fires...\n and it's caught.\n Touchdown!");
    // A text without markers is a single step and gets no line break.
    EXPECT_EQ(modGamePBP::RevealSteps("No beats."), std::vector<std::string>{"No beats."});
    // The whole text is the state after the last beat, and a marker at the very end still closes
    // its line.
    EXPECT_EQ(modGamePBP::RevealWhole("Ends on a beat[B]"), "Ends on a beat...\n");
    // A comma after a marker turns into the three dots; any other sign stays for the next line.
    EXPECT_EQ(modGamePBP::RevealSteps("He spots him[B], but he's sacked[B]; a loss."),
              (std::vector<std::string>{"He spots him...\n", "He spots him...\n but he's sacked...\n",
                                        "He spots him...\n but he's sacked...\n; a loss."}));
    // A marker straight after another stands after a line break, so it closes a line of three dots.
    EXPECT_EQ(modGamePBP::RevealSteps("The score is 7-3.[B][B]"),
              (std::vector<std::string>{"The score is 7-3.\n", "The score is 7-3.\n...\n", "The score is 7-3.\n...\n"}));
    EXPECT_EQ(modGamePBP::RevealSteps("Wide[B][B]. Short"),
              (std::vector<std::string>{"Wide...\n", "Wide...\n.\n", "Wide...\n.\n Short"}));
    // For places without a paced reveal the marker simply goes, and the punctuation around it
    // stays as written: no dots and no line breaks.
    EXPECT_EQ(modGamePBP::WithoutBeats("A[B]. B[B]"), "A. B");
}

// The second argument selects which part of the text is shown and where: 5 gives the first two of
// four steps and 6 the remaining two, still with the earlier beats in front. The result text shown
// with 1 goes to target 1.
TEST_F(PBPText, RevealModesAndPauses) {
    Watch(5);
    modGamePBP::ShowPBPText("One[B]. Two[B]. Three[B]. Four", 5);
    EXPECT_EQ(host.GameTexts(), (std::vector<std::string>{"One.\n", "One.\n Two.\n"}));
    modGamePBP::ShowPBPText("One[B]. Two[B]. Three[B]. Four", 6);
    EXPECT_EQ(host.GameTexts().size(), 4u);
    EXPECT_EQ(host.GameTexts()[2], "One.\n Two.\n Three.\n");
    EXPECT_EQ(host.GameTexts()[3], "One.\n Two.\n Three.\n Four");
    // Four texts were shown, so there are four waits. Speed 5 waits "pace 1" and speed 3, in a
    // later test, "pace 3": the pace is 6 minus the speed.
    EXPECT_EQ(host.Waits(), (std::vector<std::string>(4, "pace 1")));
    modGamePBP::ShowPBPText("Result[B]", 1);
    EXPECT_EQ(host.GameTextTargets().back(), 1);
    // No pause at a speed outside 1 to 6, and nothing at all while not watched.
    modSimEngine::g_oWatch.iSpeed = 0;
    modGamePBP::ShowPBPText("A[B] B", 0);
    // Four waits came from the two calls at the top and two from "Result[B]", whose closing marker
    // makes a second step with the same text. The call at speed 0 adds none.
    EXPECT_EQ(host.Waits().size(), 6u);
    modSimEngine::g_iWatchMode = 0;
    const std::size_t iTexts = host.GameTexts().size();
    modGamePBP::ShowPBPText("A[B] B", 0);
    modGamePBP::ShowPBPLine("A", 2, 3.0);
    EXPECT_EQ(host.GameTexts().size(), iTexts);
}

// Checks the computed places first, then the scores, clock and pictures, and at last what reaches
// the screen in a watched and an unwatched game.
TEST_F(PBPText, FieldDisplayValues) {
    struct Case {
        const char* sName;
        const char* sBall;
        const char* sField;
        std::int16_t iYardline, iDistance;
        std::int32_t lScrimmage, lFirstDown, lBall;
    };
    // The places follow 4505 + 60 for each yard from the home goal line: the home 20 is 4505 +
    // 1200 = 5705, and the away 30 is 70 yards away, 4505 + 4200 = 8705. The first down lies 60 a
    // yard further in the direction of play but stops at the goal line: 8 yards from the home 5
    // would be 4325 and is held at 4505. With the home team in possession the ball picture stands
    // 275 left of the line, with the away team on it.
    const Case cases[] = {
        {"home on its own 20", "Home", "Home", 20, 10, 5705, 6305, 5430},
        {"home on its own 45", "Home", "Home", 45, 10, 7205, 7805, 6930},
        {"away on the home 5, goal to go", "Away", "Home", 5, 5, 4805, 4505, 4805},
        {"away on the home 5, past the goal", "Away", "Home", 5, 8, 4805, 4505, 4805},
        {"midfield", "Away", "Away", 50, 10, 7505, 6905, 7505},
        {"away on its own 30", "Away", "Away", 30, 10, 8705, 8105, 8705},
    };
    for (const Case& c : cases) {
        clsGameInfo gi;
        gi.sTeamWBall = c.sBall;
        gi.sField = c.sField;
        gi.iYardline = c.iYardline;
        gi.iDistance = c.iDistance;
        gi.iDown = 1;
        *modGlobals::g_oGameInfo = gi;
        const FieldDisplay d = ComputeFieldDisplay(gi);
        EXPECT_EQ(d.lScrimmageX, c.lScrimmage) << c.sName;
        EXPECT_EQ(d.lFirstDownX, c.lFirstDown) << c.sName;
        EXPECT_EQ(d.lBallLeft, c.lBall) << c.sName;
    }
    clsGameInfo gi;
    gi.sTeamWBall = "Home";
    gi.sField = "Away";
    // Distance equals the yards left to the goal, so the text below shows "G" in place of a
    // number.
    gi.iYardline = 8;
    gi.iDistance = 8;
    gi.iDown = 3;
    gi.iHomeTO = 3;
    gi.iAwayTO = 1;
    // The scores are sums over the periods, and the fifth one counts too: 7 + 3 gives "10 ". The
    // blank at the end is part of the expected text.
    gi.SetHomeScore(1, 7);
    gi.SetHomeScore(5, 3);
    gi.SetAwayScore(2, 6);
    gi.iSecondsLeft = 75;
    gi.iQuarter = 2;
    *modGlobals::g_oGameInfo = gi;
    const FieldDisplay d = ComputeFieldDisplay(gi);
    EXPECT_EQ(d.sHomeScore, "10 ");
    EXPECT_EQ(d.sAwayScore, "6 ");
    // The home team still has three timeouts and its marker is hidden; the away team has one left,
    // which shows the marker with its own place and width.
    EXPECT_FALSE(d.bHomeTOShown);
    EXPECT_TRUE(d.bAwayTOShown);
    EXPECT_EQ(d.lAwayTOLeft, 5085);
    EXPECT_EQ(d.lAwayTOWidth, 300);
    EXPECT_EQ(d.sDownDist, "3rd & G");
    EXPECT_EQ(d.sTime, "01:15");
    EXPECT_EQ(d.sSideArrow, "direction-pointer-right.gif");
    EXPECT_EQ(d.lPossessTop, 900);
    EXPECT_EQ(d.lPossessLeft, 3855);
    EXPECT_EQ(d.sBallPicture, "ball-pointer-right.gif");

    // Not watched: only a breath.
    const int iBreaths = host.DoEventsCalls();
    UpdateFieldDisplay();
    EXPECT_EQ(host.DoEventsCalls(), iBreaths + 1);
    EXPECT_TRUE(host.GameValues().empty());

    // Watched: the values go to the screen's places.
    g = gi;
    // The ball goes back to the first row's position, so the places expected on the screen are the
    // ones already worked out there. The changes must precede Watch(), which hands g to the game.
    g.sField = "Home";
    g.iYardline = 20;
    g.iDistance = 10;
    Watch();
    UpdateFieldDisplay();
    // Takes the last value sent to a control, the one left standing on the screen. A control that
    // got none yields a default value.
    const auto Last = [&](const std::string& sControl) {
        platform::GameScreenValue found;
        for (const auto& v : host.GameValues())
            if (v.sControl == sControl)
                found = v;
        return found;
    };
    EXPECT_EQ(Last("lineFirstDown").lLeft, 6305);
    EXPECT_EQ(Last("LineScrimmage").lLeft, 5705);
    EXPECT_EQ(Last("imgBall").lLeft, 5430);
    EXPECT_EQ(Last("imgPossess").lTop, 900);
    EXPECT_EQ(Last("lblTimeoutsHome").iVisible, 0);
    EXPECT_EQ(Last("lblTimeoutsAway").lWidth, 300);
    EXPECT_EQ(Last("lblHomeScore").sText, "10 ");
    EXPECT_TRUE(Last("imgFP").sPicture.ends_with("graphics/screens/ingame/direction-pointer-left.gif"));
}

// ---------------------------------------------------------------- the prompt

TEST_F(PBPText, PromptWaitsChargesTheClockAndConfirms) {
    auto run = MakePlay(20, 1, 1, "Dive");
    auto punt = MakePlay(21, 0, 7, "Punt");
    punt->NumP = 1;
    // Id 3 is the number by which this play is later called, both by the user and by the computer
    // on a try. For that it must be in g_oOffPlays; the punt is handed over directly and isn't
    // added.
    auto fg = MakePlay(3, 0, 8, "Field Goal");
    fg->NumK = 1;
    modGlobals::g_oOffPlays->Add(run);
    modGlobals::g_oOffPlays->Add(fg);
    g.iSecondsLeft = 600;
    g.iQuarter = 1;
    g.iDown = 1;
    g.iDistance = 10;
    g.sField = "Home";
    g.iYardline = 20;
    Watch();
    auto& w = modSimEngine::g_oWatch;
    // How often the screen was asked to fill its play lists for the snap.
    const auto fills = [&] {
        return std::count_if(host.GameValues().begin(), host.GameValues().end(),
                             [](const platform::GameScreenValue& v) { return v.sControl == "FillPlayCallLists"; });
    };

    // Calling off: no wait, no lists filled, the clock still runs, no confirmation.
    std::shared_ptr<clsOffPlay> play = run;
    modSimEngine::g_iDeferredRunOff = 25;
    // A mark to see whether the prompt touches the pick: it survives with calling off, and is back
    // to 0 when the lists are filled for a kick.
    modSimEngine::g_iUserPick = 45;
    PromptUserPlay(play);
    EXPECT_TRUE(host.Waits().empty());
    EXPECT_EQ(fills(), 0);
    EXPECT_EQ(modSimEngine::g_iUserPick, 45);
    // 600 - 25 = 575, and the same 25 seconds are credited to the home team's possession.
    EXPECT_EQ(Game().iSecondsLeft, 575);
    EXPECT_EQ(modSimEngine::g_oHomeStats.TimeofPos, 25);
    EXPECT_TRUE(host.GameTexts().empty());

    // 40 seconds or more come off the clock but are not possession.
    modSimEngine::g_iDeferredRunOff = 40;
    PromptUserPlay(play);
    // 575 - 40 = 535, while possession stays at 25.
    EXPECT_EQ(Game().iSecondsLeft, 535);
    EXPECT_EQ(modSimEngine::g_oHomeStats.TimeofPos, 25);

    // The user on defence facing a punt or a field goal is told so and not
    // asked, but his lists are filled for the kick all the same, with nothing
    // picked in them.
    w.iCallPlays = 1;
    // For this user the away team's ball means defence; the blocks after the kicks set the ball to
    // "Home" to put him on offence.
    w.iUser = 2;
    Game().sTeamWBall = "Away";
    const std::pair<std::shared_ptr<clsOffPlay>, const char*> kicks[] = {
        {punt, " The offense is coming out in a punting formation."},
        {fg, " The offense is coming out with its Field Goal Team."}};
    long iFills = 0;
    for (const auto& [pKick, sSentence] : kicks) {
        // Set again in each pass, because the prompt for the kick before has just reset it to 0.
        modSimEngine::g_iUserPick = 45;
        play = pKick;
        PromptUserPlay(play);
        EXPECT_TRUE(host.Waits().empty()) << sSentence;
        EXPECT_EQ(fills(), ++iFills) << sSentence;
        EXPECT_EQ(modSimEngine::g_iUserPick, 0) << sSentence;
        EXPECT_EQ(host.GameValues().back().sText, std::string("It is First and 10 at the Hillcrest 20.") + sSentence);
        EXPECT_EQ(play, pKick);
    }

    // The user with the ball spikes it, then takes a knee: each ends the
    // prompt without a confirmation and leaves the panels as they were.
    Game().sTeamWBall = "Home";
    play = run;
    for (const auto eCall : {platform::PlayCall::eKind::Spike, platform::PlayCall::eKind::Kneel}) {
        const std::size_t iTexts = host.GameTexts().size();
        // The answer is queued before the prompt, which takes it when it waits. Kind Play carries
        // a play number; here it is 0, as a spike or knee has no play.
        host.QueuePlayCall({platform::eWaitEnd::GoOn, eCall, 0});
        PromptUserPlay(play);
        EXPECT_EQ(host.GameTexts().size(), iTexts);
        EXPECT_EQ(play, run);
    }
    EXPECT_EQ(host.Waits(), (std::vector<std::string>{"prompt", "prompt"}));
    EXPECT_EQ(fills(), iFills + 2) << "filled before each wait";
    // Both are 1 at this point because the two calls have separate flags, and the knee didn't
    // clear the earlier spike.
    EXPECT_EQ(modSimEngine::g_iSpikeCall, 1);
    EXPECT_EQ(modSimEngine::g_iKneelCall, 1);
    // Cleared by hand, like the spike flag below, so that the prompts still to come start without
    // a special call.
    modSimEngine::g_iKneelCall = 0;

    // A field goal called on the try is the extra point.
    modSimEngine::g_iSpikeCall = 0;
    // Action 2 marks the try. The queued play 3 is the field goal, and just the wording of the
    // confirmation changes; play becomes fg itself.
    Game().iAction = 2;
    host.QueuePlayCall({platform::eWaitEnd::GoOn, platform::PlayCall::eKind::Play, 3});
    PromptUserPlay(play);
    EXPECT_EQ(play, fg);
    EXPECT_EQ(host.GameTexts().back(), "You have called play Extra Point");

    // With calling off the prompt settles no try: the driver's two-point try
    // stands even where the computer would kick.
    modSimEngine::g_iTryState = 1;
    Game().iOffensePlay = 20;
    play = run;
    w.iCallPlays = 0;
    PromptUserPlay(play);
    EXPECT_EQ(modSimEngine::g_iTryState, 1);
    EXPECT_EQ(Game().iOffensePlay, 20);
    EXPECT_EQ(play, run);

    // A try left to the computer early in the game is kicked with play 3.
    w.iCallPlays = 1;
    PromptUserPlay(play);
    EXPECT_EQ(Game().iYardline, 3);
    EXPECT_EQ(modSimEngine::g_iTryState, 0);
    EXPECT_EQ(Game().iOffensePlay, 3);
    EXPECT_EQ(play, fg);
}

// ---------------------------------------------------------------- the entry

TEST_F(PBPText, EntryWritesTheCommentaryFileLineByLine) {
    // The header line is built from these snap values, not from the game's current ones: the
    // interception gives the ball to "Away", yet the entry is headed "Hillcrest ball" with
    // 2-10-HIL30.
    modSimEngine::g_sSnapTeamWBall = "Home";
    modSimEngine::g_sSnapField = "Home";
    modSimEngine::g_iSnapDown = modSimEngine::g_iActionDown = 2;
    modSimEngine::g_iSnapDistance = modSimEngine::g_iActionDistance = 10;
    modSimEngine::g_iSnapYardline = 30;
    g.iQuarter = 2;
    g.iSecondsLeft = 0;
    g.sField = "Home";
    g.lReceiver = kWR1;
    // No tackler is recorded, so the expected text reads "none steps in front". Penalty index 22
    // makes it the story of a passer beyond the line.
    g.lIntPlayer = kCB;
    g.iInt = 1;
    g.iTOReturn = 40;
    g.lScoreIntReturn = kCB;
    g.sTeamWBall = "Away";
    g.SetPenaltyIndex(1, 22);
    g.SetPenaltyOrder(1, 1);
    g.SetPenaltyTeam(1, "Offense");
    g.SetPenaltyMes(1, "Passer beyond Line of Scrimmage against QB Quinn Passer on Hillcrest. The Penalty is for 5 yards, and a loss of down.");
    Watch(6);
    // Opened after Watch(), since an unwatched game writes nothing to the file, and before the
    // first WritePlayText().
    modGamePBP::OpenCommentaryFile();
    // In the file this line follows the flag text directly, with no blank in between.
    g_sPenaltyText = "Passer beyond Line of Scrimmage against Hillcrest, for 5 yards and a loss of down.";
    WritePlayText();

    // A kickoff with both kicking calls, then a false start.
    clsGameInfo& gi = Game();
    gi = clsGameInfo{};
    gi.iQuarter = 3;
    gi.iSecondsLeft = 900;
    gi.iAction = 1;
    // The two kicking calls give the lines "Offense: Kick Off" and "Defense: Kick Return"; the
    // other two entries set no such types and have none.
    gi.iOPlayType = 6;
    gi.iDPlayType = 4;
    gi.lKicker = kRB;
    gi.lReturner = 0;
    gi.sTeamWBall = "Away";
    // With no returner the kickoff is a touchback, which takes one draw from 1 to 4 for its
    // wording.
    Script({Draw(1, 1, 4)});
    WritePlayText();
    gi = clsGameInfo{};
    gi.iQuarter = 3;
    gi.iSecondsLeft = 880;
    gi.SetPenaltyIndex(1, 4);
    gi.SetPenaltyOrder(1, 1);
    gi.sTeamWBall = "Away";
    // Just the team changes for this header; down, distance and spot keep the values from the top,
    // so it still ends in 2-10-HIL30.
    modSimEngine::g_sSnapTeamWBall = "Away";
    WritePlayText();

    // The beat markers are taken out without a blank put in, hence "flag.It looks". An entry
    // closes with two blank lines. The clock is minutes and seconds: 900 is 15:00 and 880 is
    // 14:40.
    const std::vector<std::string> expected = {
        "Hillcrest ball, Q2, 2-10-HIL30 (00:00) 0-0",
        "",
        "QB Quinn Passer drops back to pass. He avoids the rush and runs towards the line of scrimmage. He sees WR "
        "Sam Split come back to him and tosses it his way. But, none steps in front and picks the ball off! "
        "He returns it 40 yards for the touchdown!",
        "Wait, the ref has thrown a flag.It looks like Passer beyond Line of Scrimmage against QB Quinn Passer on "
        "Hillcrest.Passer beyond Line of Scrimmage against Hillcrest, for 5 yards and a loss of down.",
        "",
        "",
        "Hillcrest ball, Q3, 2-10-HIL30 (15:00) 0-0",
        "Offense: Kick Off",
        "Defense: Kick Return",
        "",
        "Rex Runner kicks off and he really nailed this one.The ball goes into the endzone for a touchback.1st down, "
        "Lakeview.",
        "",
        "",
        "Lakeview ball, Q3, 2-10-HIL30 (14:40) 0-0",
        "",
        "There was movement on the OL before the snap. Flags are down. The refs get together.",
        "",
        "",
    };
    // Reading closes the file, so this has to follow the last entry.
    EXPECT_EQ(FileLines(), expected);

    // Speed 6: the flag picture without the penalty line, which is emptied.
    bool bFlagPicture = false;
    for (const auto& v : host.GameValues())
        bFlagPicture |= v.sControl == "imgPenalty" && v.sPicture.ends_with("graphics/screens/ingame/flag.gif");
    EXPECT_TRUE(bFlagPicture);
    // Target 2 is the penalty line: it may be sent an empty text here, but no words.
    for (std::size_t i = 0; i < host.GameTexts().size(); ++i)
        EXPECT_TRUE(host.GameTextTargets()[i] != 2 || host.GameTexts()[i].empty()) << host.GameTexts()[i];
    EXPECT_TRUE(g_sPenaltyText.empty());
    EXPECT_NE(std::find(host.GameTexts().begin(), host.GameTexts().end(), "LAK: Touchback."), host.GameTexts().end());
}

// The counterpart to speed 6 above: at speed 3 the penalty line appears. The same test covers the
// order of flag and injury lines and the silence of an unwatched game.
TEST_F(PBPText, PenaltyLineShownBelowSpeedSixAndNothingInAQuickGame) {
    Watch(3);
    Game().SetPenaltyIndex(1, 2);
    Game().SetPenaltyOrder(1, 1);
    WritePlayText();
    EXPECT_EQ(host.GameTexts().back(), "Delay of game, loss of 5 yards on the penalty.");
    EXPECT_EQ(host.GameTextTargets().back(), 2);
    EXPECT_EQ(host.Waits().back(), "pace 3");

    // An injury line waits for an action without a flag.
    g_sInjuryText = "WR Sam Split is injured.";
    // Both texts are waiting at once. The first WritePlayText() shows the flag line and uses it
    // up, which leaves the second call free to show the injury.
    g_sPenaltyText = "A flag line.";
    Game() = clsGameInfo{};
    Game().iAction = 3;
    Game().sPBPMes = "Free kick.";
    WritePlayText();
    EXPECT_EQ(host.GameTexts().back(), "A flag line.");
    WritePlayText();
    EXPECT_EQ(host.GameTexts().back(), "WR Sam Split is injured.");

    modSimEngine::g_iWatchMode = 0;
    // The host keeps its records from the watched part, so the check is that the counts stay the
    // same, not that they are zero.
    const std::size_t iTexts = host.GameTexts().size();
    const std::size_t iValues = host.GameValues().size();
    modGamePBP::OpenCommentaryFile();
    WritePlayText();
    EXPECT_EQ(host.GameTexts().size(), iTexts);
    EXPECT_EQ(host.GameValues().size(), iValues);
    // Opening the commentary and telling a play in an unwatched game leaves no lines behind. The
    // check also holds if there is no file.
    EXPECT_TRUE(FileLines().empty());
}

// ---------------------------------------------------------------- a whole watched game

namespace {

// Plays a whole game in a fresh engine fixture with the given seed. Returns the commentary file as
// raw text, line ends included, and puts the screen texts into the second argument.
std::string WatchSeededGame(std::uint64_t seed, std::vector<std::string>& texts) {
    engine_test::EngineFixture f(seed);
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    // Taken while the fixture lives, because its host is destroyed when the function returns.
    texts = f.host.GameTexts();
    std::ifstream in(modGamePBP::CommentaryPath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Both runs use seed 11 in the same process, so a difference can also come from global state that
// the first game left for the second.
TEST(PBPWatchedGame, ASeededGameTellsTheSameCommentaryTwice) {
    std::vector<std::string> first, second;
    const std::string sFirst = WatchSeededGame(11, first);
    const std::string sSecond = WatchSeededGame(11, second);
    EXPECT_EQ(sFirst, sSecond);
    EXPECT_EQ(first, second);
    // Two empty files would be equal and would pass the searches below, so the test stops unless
    // there is real text to look at.
    ASSERT_GT(sFirst.size(), 1000u);
    // Beat markers are meant for the screen and must be gone from the file.
    EXPECT_EQ(sFirst.find("[B]"), std::string::npos);
    EXPECT_EQ(sFirst.find('{'), std::string::npos);
    // "none" is what a sentence says when no player is recorded, as in "none steps in front"; in a
    // full game a name should stand there.
    EXPECT_EQ(sFirst.find(" none"), std::string::npos);
    // Shows that the plain result lines, such as "No gain on the play.", reach the file as well as
    // the narration.
    EXPECT_NE(sFirst.find(" on the play."), std::string::npos);
}
