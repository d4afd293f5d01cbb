/*
 * Tests modInjury in four steps: who is hurt on a play, how the depth charts close up behind him,
 * what the check of a whole play does, and how long an injury lasts. Script feeds prepared values
 * in place of random ones, so each list follows the order in which the code asks for them, and
 * Used() tells how many it took. A draw added, dropped or moved in modInjury shifts the values
 * after it. The fixtures work on global league and play state, which is why loops over cases call
 * TearDown and SetUp themselves.
 */
#include "DevFixture.h"
#include "InjuryFixture.h"

#include "engine/modPBPText.h"
#include "league/modInjury.h"

#include <functional>

using namespace league_test;
using modSimEngine::ePlayKind;
using roster_test::Player;

namespace {

// Every draw gives the low end of its range, or the values given first.
std::vector<double> Lows(std::vector<double> first = {}) {
    // The given values stay in front and 200 low ones follow, so a test can steer the first draws
    // without counting how many the choice makes after them.
    first.insert(first.end(), 200, kLow);
    return first;
}

class InjuryChoice : public InjuryFixture {
public:
    // A special-teams unit for the home side: coverage 101-112, specialists
    // from 120, every one of durability 50.
    void FillKickUnit() {
        clsSTDepth& st = *Home().STDepth();
        for (std::int16_t i = 1; i <= 12; ++i)
            st.SetCoverage(i, Make(100 + i, 1, 13));
        // The base numbers are ten apart, so an id tells slot and place: 182 is the second kick
        // returner and 142 the third kickoff man.
        const std::pair<clsSTDepth::eSlot, std::int32_t> specialists[] = {
            {clsSTDepth::eSlot::K, 120}, {clsSTDepth::eSlot::P, 130}, {clsSTDepth::eSlot::KO, 140},
            {clsSTDepth::eSlot::LS, 150}, {clsSTDepth::eSlot::Holder, 160}, {clsSTDepth::eSlot::PR, 170},
            {clsSTDepth::eSlot::KR, 180}};
        for (const auto& [eSlot, lBase] : specialists)
            for (std::int16_t e = 1; e <= 3; ++e)
                st.SetSlotEntry(eSlot, e, Make(lBase + e, 1, 16));
    }
};

} // namespace

// With every roll at its low end the most fragile candidate is hurt; when he is
// no candidate the first one listed is (ties go to the earlier place).
TEST_F(InjuryChoice, KickUnitsBySideAndKind) {
    // One situation: the man made fragile, an optional change to the charts, and the id that must
    // come out. Where lHurt equals lFragile he was a candidate; where it is 101 he was passed over
    // and the first man of the coverage unit won the tie.
    struct Case {
        const char* what;
        ePlayKind eKind;
        bool bKicking;
        std::int32_t lFragile;
        std::function<void()> change;
        std::int32_t lHurt;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"kickoff: coverage 10 covers", ePlayKind::Kickoff, true, 110, none, 110},
        {"kickoff: coverage 11 stays back", ePlayKind::Kickoff, true, 111, none, 101},
        {"kickoff man with a backup", ePlayKind::Kickoff, true, 141, none, 141},
        {"kickoff man without one", ePlayKind::Kickoff, true, 141, [] { Player(142).TimeInjured = 4; }, 101},
        {"kick return: coverage 10 not on the field", ePlayKind::Kickoff, false, 110, none, 101},
        {"second returner with a third", ePlayKind::Kickoff, false, 182, none, 182},
        {"second returner without a third", ePlayKind::Kickoff, false, 182, [] { Home().STDepth()->SetKR(3, 0); }, 101},
        {"punt: long snapper always", ePlayKind::Punt, true, 151, none, 151},
        {"punter with a backup", ePlayKind::Punt, true, 131, none, 131},
        {"punter without one", ePlayKind::Punt, true, 131, [] { Home().STDepth()->SetP(2, 0); }, 101},
        {"field goal: holder", ePlayKind::FieldGoal, true, 161, none, 161},
        {"field goal: coverage 9 stays off", ePlayKind::FieldGoal, true, 109, none, 101},
        {"punt return man", ePlayKind::Punt, false, 171, none, 171},
        {"snapper who starts at centre", ePlayKind::Punt, true, 151, [] { Home().OffDepth()->SetC(1, 151); }, 101},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh league, because changes to charts, injuries and durability would
        // carry over. gtest's own SetUp and TearDown still bracket the loop, so the calls stay
        // paired.
        TearDown();
        SetUp();
        FillKickUnit();
        // The change edits charts and players that FillKickUnit has just made, so it cannot come
        // earlier.
        c.change();
        Player(c.lFragile).PlayerAttr().Durability = 1;
        modSimEngine::g_ePlayKind = c.eKind;
        // The question is always put for the home team; naming the away side as the one with the
        // play turns the home team into the returning unit.
        modSimEngine::g_sPlayBallSide = c.bKicking ? "Home" : "Away";
        Script draws(Lows());
        // At the low end a candidate scores 1 plus what his durability lacks to 100: the fragile
        // man has 1 + 99 = 100, the others 1 + 50 = 51.
        EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), c.lHurt) << c.what;
    }
}

TEST_F(InjuryChoice, NobodyOnFreeKicksOrWhenAllStart) {
    FillKickUnit();
    modSimEngine::g_sPlayBallSide = "Home";
    modSimEngine::g_ePlayKind = ePlayKind::FreeKick;
    // The kick unit is filled, so the 0 comes from the kind of play and not from a lack of
    // players.
    EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 0);
    modSimEngine::g_ePlayKind = ePlayKind::Kickoff;
    clsDefDepth& d = *Home().DefDepth();
    // Every kickoff candidate starts somewhere on defence or offence.
    const clsDefDepth::eSlot slots[] = {clsDefDepth::eSlot::LDE, clsDefDepth::eSlot::RDE, clsDefDepth::eSlot::LDT,
                                        clsDefDepth::eSlot::SLB, clsDefDepth::eSlot::WLB, clsDefDepth::eSlot::MLB,
                                        clsDefDepth::eSlot::PCB, clsDefDepth::eSlot::SCB, clsDefDepth::eSlot::FS,
                                        clsDefDepth::eSlot::SS};
    // Coverage men 101 to 110 each get a starting place on defence. With kickoff man 141 starting
    // at quarterback below, none of the kickoff candidates is left.
    for (std::int16_t i = 0; i < 10; ++i)
        d.SetSlotEntry(slots[i], 1, 101 + i);
    Home().OffDepth()->SetQB(1, 141);
    Script draws(Lows());
    EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 0);
}

// The blocks share one league and build on each other: durabilities set in one still hold in the
// next, and each Script ends with its block before another is made.
TEST_F(InjuryChoice, ScrimmageCandidatesAndScores) {
    auto& l = modSimEngine::g_oLineup;
    clsOffDepth& o = *Home().OffDepth();
    l.g_lQB = Make(1, 1, 1, 60);
    o.SetQB(1, 1);
    // The passer and the back each get a second man, because a player without an able backup is
    // not considered.
    o.SetQB(2, Make(2, 1, 1));
    l.g_lRB = Make(3, 1, 2, 70);
    o.SetRB(2, Make(4, 1, 2));
    modSimEngine::g_ePlayKind = ePlayKind::Scrimmage;
    modSimEngine::g_sPlayBallSide = "Home";
    {
        // Plain rolls: the passer (lacking 40) beats the back (lacking 30).
        Script draws(Lows());
        // The scores are 1 + 40 = 41 for the passer and 1 + 30 = 31 for the back.
        EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 1);
    }
    {
        // With 26 rushes the back rolls 15 to 40 and passes him.
        modSimEngine::g_oGameStats.Item("3")->iRBRushes = 26;
        Script draws(Lows());
        // The back now has 15 + 30 = 45 against the passer's 41.
        EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 3);
        // The rushes are cleared so that the back rolls from 1 again in the blocks below.
        modSimEngine::g_oGameStats.Item("3")->iRBRushes = 0;
    }
    {
        // A fragile passer on a day that favours injuries rolls 35 to 55: 35 + 80
        // beats the fragile back's 1 + 99; on an ordinary day 1 + 80 does not.
        Player(1).PlayerAttr().Durability = 20;
        Player(3).PlayerAttr().Durability = 1;
        // The first draw decides what kind of day it is, ahead of the candidates' rolls: 71
        // favours injuries, and the 30 used below does not.
        Script good(Lows({Roll(71)}));
        EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 1);
    }
    {
        Script ordinary(Lows({Roll(30)}));
        EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 3);
    }
    {
        // Without an able backup the passer is no candidate.
        Player(2).TimeInjured = 0.9;
        Script draws(Lows());
        EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 3);
    }
}

TEST_F(InjuryChoice, SecondaryNeedsABackupWhoIsNotEveryOtherStarter) {
    auto& l = modSimEngine::g_oLineup;
    clsDefDepth& d = *Home().DefDepth();
    l.g_alCB[1] = Make(1, 1, 13);
    d.SetPCB(2, Make(2, 1, 13));
    modSimEngine::g_ePlayKind = ePlayKind::Scrimmage;
    // With the away side on the ball the home team defends, so its corners come into question.
    modSimEngine::g_sPlayBallSide = "Away";
    // The corner's one backup now starts at the three other places in the secondary, which leaves
    // nobody free to replace him.
    d.SetSCB(1, 2);
    d.SetFS(1, 2);
    d.SetSS(1, 2);
    {
        Script draws(Lows());
        EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 0);
    }
    // One place without him is enough: the backup counts again although he still starts at two
    // others.
    d.SetSS(1, 0);
    Script draws(Lows());
    EXPECT_EQ(modInjury::ChooseInjuredPlayer("Home"), 1);
}

// --- Moving the backups up ---

namespace {

class InjuryCharts : public InjuryFixture {};

// Reads places 1 to n of a chart through a getter, so a whole slot can be compared at once. Places
// count from one.
std::vector<std::int32_t> Entries(std::function<std::int32_t(std::int16_t)> get, std::int16_t n = 5) {
    std::vector<std::int32_t> v;
    for (std::int16_t e = 1; e <= n; ++e)
        v.push_back(get(e));
    return v;
}
using V = std::vector<std::int32_t>;

} // namespace

TEST_F(InjuryCharts, TakingOutMovesBackupsUp) {
    clsOffDepth& o = *Home().OffDepth();
    clsSTDepth& st = *Home().STDepth();
    for (std::int16_t e = 1; e <= 5; ++e)
        o.SetQB(e, e);
    // Player 9 stands in the last place of three lists, where nobody below can move up, so
    // removing him must leave 0 there.
    o.SetTE(5, 9);
    st.SetCoverage(12, 9);
    st.SetPR(3, 9);
    modInjury::TakeOutOfDepthCharts(1, Home());
    // Each man moves up one place and the last place keeps its entry, so 5 is listed twice. A
    // later removal therefore has to cope with a man who stands in two places of the same slot.
    EXPECT_EQ(Entries([&](std::int16_t e) { return o.GetQB(e); }), (V{2, 3, 4, 5, 5}));
    modInjury::TakeOutOfDepthCharts(9, Home());
    EXPECT_EQ(o.GetTE(5), 0);
    EXPECT_EQ(st.GetCoverage(12), 0);
    EXPECT_EQ(st.GetPR(3), 0);
}

// The second returner hurt moves the third up beside himself; when the third is
// hurt later in the game he must leave both places, not stay second returner.
TEST_F(InjuryCharts, ASecondInjuryOfTheGameFindsNobodyLeftBehind) {
    clsSTDepth& st = *Home().STDepth();
    const auto kr = [&] { return Entries([&](std::int16_t e) { return st.GetKR(e); }, 3); };
    st.SetKR(1, 51);
    st.SetKR(2, 52);
    st.SetKR(3, 1);
    modInjury::TakeOutOfDepthCharts(52, Home());
    EXPECT_EQ(kr(), (V{51, 1, 1}));
    modInjury::TakeOutOfDepthCharts(1, Home());
    EXPECT_EQ(kr(), (V{51, 0, 0}));
}

// Player 10 is the one hurt in each case. The rules decide what happens when the man who should
// move up already starts elsewhere. The charts hold bare ids here; no player records are made for
// them.
TEST_F(InjuryCharts, SharedStartersByRule) {
    struct Case {
        const char* what;
        std::int16_t iDefense;
        std::function<void(clsOffDepth&, clsDefDepth&)> set;
        std::function<void(clsOffDepth&, clsDefDepth&)> check;
    };
    const Case cases[] = {
        {"back hurt, his backup starts at FB and RB has another", 1,
         [](clsOffDepth& o, clsDefDepth&) { o.SetRB(1, 10); o.SetRB(2, 20); o.SetRB(3, 30); o.SetFB(1, 20); o.SetFB(2, 40); },
         [](clsOffDepth& o, clsDefDepth&) {
             // 20 is next in line but already starts at fullback, so the third back, 30, moves up
             // and the fullback place is left alone.
             EXPECT_EQ(o.GetRB(1), 30);
             EXPECT_EQ(o.GetFB(1), 20);
         }},
        {"back hurt, no other back: the fullback slot moves up", 1,
         [](clsOffDepth& o, clsDefDepth&) { o.SetRB(1, 10); o.SetRB(2, 20); o.SetFB(1, 20); o.SetFB(2, 40); },
         [](clsOffDepth& o, clsDefDepth&) {
             // With no third back, 20 has to take the running back's place, and 40 follows him at
             // fullback.
             EXPECT_EQ(o.GetRB(1), 20);
             EXPECT_EQ(o.GetFB(1), 40);
         }},
        {"third receiver from the third back", 1,
         [](clsOffDepth& o, clsDefDepth&) {
             o.SetSE(1, 10); o.SetSE(2, 20); o.SetThirdWR(1, 20); o.SetFL(1, 44);
             o.SetRB(1, 31); o.SetRB(2, 32); o.SetRB(3, 33);
         },
         [](clsOffDepth& o, clsDefDepth&) {
             // 20 leaves the third receiver's place to start at SE, and the third back fills the
             // gap. 33 is not taken off the backs' list, so he is in both places afterwards.
             EXPECT_EQ(o.GetThirdWR(1), 33);
             EXPECT_EQ(o.GetRB(3), 33);
             EXPECT_EQ(o.GetSE(1), 20);
         }},
        {"4-3: tackles shared, LDT's backup starts at RDT", 1,
         [](clsOffDepth&, clsDefDepth& d) {
             // The ends get different ids because two empty places compare as equal, which would
             // set off the rule for a shared starter.
             d.SetLDE(1, 1); d.SetRDE(1, 2);
             d.SetLDT(1, 10); d.SetLDT(2, 7); d.SetLDT(3, 8); d.SetRDT(1, 7); d.SetRDT(2, 9);
         },
         [](clsOffDepth&, clsDefDepth& d) {
             EXPECT_EQ(d.GetLDT(1), 7);
             // The place 7 leaves goes to 8, the next man at LDT, and not to 9, who is listed
             // second at RDT.
             EXPECT_EQ(d.GetRDT(1), 8);
         }},
        {"3-4: the tackle rule does not apply", 2,
         [](clsOffDepth&, clsDefDepth& d) {
             d.SetLDE(1, 1); d.SetRDE(1, 2);
             d.SetLDT(1, 10); d.SetLDT(2, 7); d.SetRDT(1, 7); d.SetRDT(2, 9);
         },
         [](clsOffDepth&, clsDefDepth& d) {
             EXPECT_EQ(d.GetLDT(1), 7);
             // Under this defence 7 moves up at LDT and keeps his place at RDT, so he ends as the
             // starter at both.
             EXPECT_EQ(d.GetRDT(1), 7);
         }},
        {"two empty starts fire their rule", 1,
         [](clsOffDepth& o, clsDefDepth&) { o.SetFL(1, 10); o.SetFL(2, 0); o.SetSE(1, 0); o.SetSE(2, 55); },
         [](clsOffDepth& o, clsDefDepth&) {
             // FL has no backup and SE no starter. The two zeros count as the same man, so the
             // shared rule runs and brings SE's second man, 55, over to FL.
             EXPECT_EQ(o.GetFL(1), 55);
             EXPECT_EQ(o.GetSE(2), 0);
         }},
        {"safeties shared and no backups: the extra back starts", 1,
         [](clsOffDepth&, clsDefDepth& d) {
             d.SetPCB(1, 70); d.SetSCB(1, 71);
             d.SetSS(1, 10); d.SetFS(1, 5); d.SetSS(2, 5); d.SetDBDepth(1, 60); d.SetDBDepth(2, 61);
         },
         [](clsOffDepth&, clsDefDepth& d) {
             // The backup, 5, already starts at FS and has nobody behind him, so 60 comes from the
             // extra backs and 61 moves up in that list.
             EXPECT_EQ(d.GetSS(1), 60);
             EXPECT_EQ(d.GetFS(1), 5);
             EXPECT_EQ(d.GetDBDepth(1), 61);
         }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Home().iDefense = c.iDefense;
        c.set(*Home().OffDepth(), *Home().DefDepth());
        modInjury::TakeOutOfDepthCharts(10, Home());
        // Names the case in the failures reported by the check that follows.
        SCOPED_TRACE(c.what);
        c.check(*Home().OffDepth(), *Home().DefDepth());
    }
}

// --- The check of a play ---

namespace {

class InjuryCheck : public InjuryFixture {
public:
    // A punt by the home side whose only candidate is player 11, a corner.
    void SetUp() override {
        InjuryFixture::SetUp();
        Home().STDepth()->SetCoverage(1, Make(11, 1, 13));
        // As second corner he does not start, so he stays a candidate on the punt, and the chart
        // gives a second place that must be emptied when he goes out.
        Home().DefDepth()->SetPCB(2, 11);
        modSimEngine::g_ePlayKind = ePlayKind::Punt;
        modSimEngine::g_sPlayBallSide = "Home";
        // Watch mode is on so that the sentence gets written; one test below turns it off after
        // calling SetUp.
        modSimEngine::g_iWatchMode = 1;
        // The sentence lives in a global, so text from an earlier check must be cleared before a
        // test can expect it empty.
        modPBPText::g_sInjuryText.clear();
    }
    static std::string Sentence(std::int32_t lId, const std::string& sPart, bool bMinor) {
        const clsPlayer& p = Player(lId);
        return p.GetPos() + " " + p.GetFullName() + " (T1) was injured on the play (" + sPart + ")." +
               (bMinor ? " It doesn't look too serious and he should return." : " It doesn't look like he will return.");
    }
};

// The first draw of a check, after the roll for the setting if there is one, picks the side: 1 is
// home and 2 is away.
const double kHomeSide = Draw(1, 2, 1);
const double kAwaySide = Draw(1, 2, 2);

} // namespace

TEST_F(InjuryCheck, SettingSparesSomePlays) {
    struct Case { std::int16_t iSetting; int iRoll; bool bGoesOn; };
    // The pairs sit on both sides of each limit: setting 1 goes on from a roll of 43, setting 2
    // from 28 and setting 0 from 18. Settings 3 and 4 draw no such roll, so their 0 is a filler.
    const Case cases[] = {{1, 42, false}, {1, 43, true}, {2, 27, false}, {2, 28, true},
                          {0, 17, false}, {0, 18, true}, {3, 0, true}, {4, 0, true}};
    for (const Case& c : cases) {
        modGlobals::g_oConfig->iInjury = c.iSetting;
        const bool bGate = c.iSetting <= 2;
        // The away side has nobody to hurt: a play that goes on stops after the side.
        std::vector<double> v;
        if (bGate)
            v.push_back(Roll(c.iRoll));
        v.push_back(kAwaySide);
        Script draws(v, 0);
        modInjury::CheckPlayInjury();
        // A spared play stops after the first roll and leaves the side undrawn: one of two values
        // used. A play that goes on uses them all.
        EXPECT_EQ(draws.Used(), v.size() - (c.bGoesOn ? 0 : 1)) << c.iSetting << " " << c.iRoll;
    }
}

TEST_F(InjuryCheck, ClassWithoutRowsHurtsNobody) {
    // The class rolled here has no row in table Injury, so the check ends without touching the
    // player or the text.
    Script draws({kHomeSide, kLow, Roll(40)});
    modInjury::CheckPlayInjury();
    EXPECT_EQ(Player(11).TimeInjured, 0);
    EXPECT_EQ(Player(11).Health, 0);
    EXPECT_EQ(modPBPText::g_sInjuryText, "");
}

TEST_F(InjuryCheck, MinorAndGameEndingInjuries) {
    {
        // Class 1 is a knock: nothing changes, the sentence says he returns.
        Script draws({kHomeSide, kLow, Roll(10), kLow, kLow, Roll(50)}, 0);
        modInjury::CheckPlayInjury();
        EXPECT_EQ(Player(11).TimeInjured, 0);
        EXPECT_EQ(Player(11).Health, 0);
        EXPECT_EQ(Player(11).InjuryReport, 0);
        EXPECT_EQ(modPBPText::g_sInjuryText, Sentence(11, "hip", true));
        // A knock leaves him in the charts, so he can be chosen again on a later play.
        EXPECT_EQ(Home().STDepth()->GetCoverage(1), 11);
    }
    {
        // Class 8, the second of its rows, a roll of 1 to 25: out for the game.
        Script draws({kHomeSide, kLow, Roll(70), Draw(1, 2, 2), kLow, Roll(25)}, 0);
        modInjury::CheckPlayInjury();
        // 0.9 marks a man out for the rest of the game; InjuryReport stays 0, while his places in
        // both charts are emptied at once.
        EXPECT_EQ(Player(11).TimeInjured, 0.9);
        EXPECT_EQ(Player(11).InjuryReport, 0);
        EXPECT_EQ(Player(11).Health, 5);
        EXPECT_EQ(Home().STDepth()->GetCoverage(1), 0);
        EXPECT_EQ(Home().DefDepth()->GetPCB(2), 0);
        EXPECT_EQ(modPBPText::g_sInjuryText, Sentence(11, "wrist", false));
    }
}

// With nothing reading the game's text (no log, screen or watcher) the
// sentence is left unmade, and the check is the same: the same draws, the
// same time out and the same places emptied.
TEST_F(InjuryCheck, AnInjuryNobodyReadsIsTheSameWithoutItsSentence) {
    struct Case {
        const char* sName;
        std::vector<double> aDraws;
    };
    const Case cases[] = {{"a knock", {kHomeSide, kLow, Roll(10), kLow, kLow, Roll(50)}},
                          {"out for the game", {kHomeSide, kLow, Roll(70), Draw(1, 2, 2), kLow, Roll(25)}}};
    for (const Case& c : cases) {
        std::vector<std::string> asRuns;
        for (const std::int16_t iWatch : {1, 0}) {
            TearDown();
            SetUp();
            // This must follow SetUp, which sets the watch mode back to 1.
            modSimEngine::g_iWatchMode = iWatch;
            Script draws(c.aDraws, 0);
            modInjury::CheckPlayInjury();
            const clsPlayer& p = Player(11);
            // Draw count, injury fields and chart places are joined into one string, so a single
            // comparison covers the whole outcome of a run.
            asRuns.push_back(std::to_string(draws.Used()) + " " + std::to_string(p.TimeInjured) + " " +
                             std::to_string(p.Health) + " " + std::to_string(p.InjuryReport) + " " +
                             std::to_string(Home().STDepth()->GetCoverage(1)) + " " +
                             std::to_string(Home().DefDepth()->GetPCB(2)));
            EXPECT_EQ(modPBPText::g_sInjuryText.empty(), iWatch == 0) << c.sName;
        }
        EXPECT_EQ(asRuns[0], asRuns[1]) << c.sName;
    }
}

// The check keeps its copy of table Injury while the table stays as it was
// read: a row changed or a change taken back, the file changed while closed
// (as a loaded save replaces it) or another league's file is read again.
TEST_F(InjuryCheck, TheTableIsReadAgainWhenItsDatabaseChanges) {
    // The helper can be repeated with the same draws because a knock changes neither the player
    // nor the charts; between calls just the body part read from the table can differ.
    auto knock = [] {
        Script draws({kHomeSide, kLow, Roll(10), kLow, kLow, Roll(50)}, 0);
        modInjury::CheckPlayInjury();
        return modPBPText::g_sInjuryText;
    };
    EXPECT_EQ(knock(), Sentence(11, "hip", true));
    // Nothing has changed since the first call, so this is the case where the kept copy serves.
    EXPECT_EQ(knock(), Sentence(11, "hip", true));
    modDatabase::g_dbSetup.Execute("UPDATE Injury SET BodyPart = 'thigh' WHERE Id = 1");
    EXPECT_EQ(knock(), Sentence(11, "thigh", true));
    {
        // A change read and then taken back leaves the table as it was.
        platform::Database::Savepoint undone(modDatabase::g_dbSetup, "undone");
        modDatabase::g_dbSetup.Execute("UPDATE Injury SET BodyPart = 'knee' WHERE Id = 1");
        EXPECT_EQ(knock(), Sentence(11, "knee", true));
    }
    EXPECT_EQ(knock(), Sentence(11, "thigh", true));

    // The path is copied before closing because the same file is opened again below.
    const std::filesystem::path path = modDatabase::g_dbSetup.Path();
    modDatabase::g_dbSetup.Close();
    {
        // A second connection changes the file while g_dbSetup is closed, so the change does not
        // pass through the object that the check reads from. Its block ends before the file is
        // reopened.
        platform::Database other;
        other.Open(path);
        other.Execute("UPDATE Injury SET BodyPart = 'shin' WHERE Id = 1");
    }
    modDatabase::g_dbSetup.Open(path);
    EXPECT_EQ(knock(), Sentence(11, "shin", true));

    // The same database object now stands for another file, whose row has the same Id, so a copy
    // kept by object or by Id alone would still say shin.
    modDatabase::g_dbSetup.Open(folders.DataFolder() / "other.dat", true);
    modDatabase::g_dbSetup.ExecuteScript(
        "CREATE TABLE Injury (Id INTEGER PRIMARY KEY, \"Min\" INTEGER, \"Max\" INTEGER, BodyPart TEXT, InjuryType TEXT);"
        "INSERT INTO Injury VALUES (1, 1, 1, 'toe', 'Bruise');");
    EXPECT_EQ(knock(), Sentence(11, "toe", true));
}

TEST_F(InjuryCheck, HurtAgainWhileInjured) {
    struct Case {
        std::int16_t iReport;
        double dTime;
        std::vector<double> rolls; // after the side, the candidate and the class
        std::int16_t iWantReport;
        double dWantTime;
    };
    // Reports 1 to 4 get a new status and 1 or 2 more on the time: report 4 with time 5 draws 3
    // and 2 and ends as report 3 with time 7. Report 2 draws for the time alone and came out as 2
    // here. Reports 5 and 7 draw nothing and keep both values.
    const Case cases[] = {
        {1, 2, {Draw(1, 5, 1), Draw(1, 2, 1)}, 2, 3},  // probable becomes questionable one time in five
        {1, 2, {Draw(1, 5, 2), Draw(1, 2, 2)}, 1, 4},
        {2, 1, {Draw(1, 2, 2)}, 2, 3},
        {3, 2, {Draw(3, 4, 4), Draw(1, 2, 1)}, 4, 3},
        {4, 5, {Draw(3, 4, 3), Draw(1, 2, 2)}, 3, 7},
        {5, 20, {}, 5, 20},   // a season-ending injury stands
        {7, 1000, {}, 7, 1000},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The reference is taken after SetUp, since the players of the case before belong to the
        // league just torn down.
        clsPlayer& p = Player(11);
        p.InjuryReport = c.iReport;
        p.TimeInjured = c.dTime;
        p.Health = 3;
        // The injured corner is still listed: he is hurt again on the play.
        std::vector<double> v{kHomeSide, kLow, Roll(1)};
        v.insert(v.end(), c.rolls.begin(), c.rolls.end());
        Script draws(v, 0);
        modInjury::CheckPlayInjury();
        EXPECT_EQ(draws.Used(), v.size());
        EXPECT_EQ(p.InjuryReport, c.iWantReport) << c.iReport;
        EXPECT_EQ(p.TimeInjured, c.dWantTime) << c.iReport;
        // Health keeps the 3 set above: a second injury does not write it anew.
        EXPECT_EQ(p.Health, 3);
        EXPECT_EQ(Home().STDepth()->GetCoverage(1), 0);
        EXPECT_EQ(modPBPText::g_sInjuryText, Sentence(11, "ankle", false));
    }
}

TEST_F(InjuryCheck, PasserAndRunnerOverrides) {
    // A passer of that durability and a fragile back, both with able backups.
    auto place = [](std::int16_t iPasser) {
        auto& l = modSimEngine::g_oLineup;
        clsOffDepth& o = *Home().OffDepth();
        l.g_lQB = Make(1, 1, 1, iPasser);
        o.SetQB(1, 1);
        o.SetQB(2, Make(2, 1, 1));
        l.g_lRB = Make(3, 1, 2, 1);
        o.SetRB(1, 3);
        o.SetRB(2, Make(4, 1, 2));
        modSimEngine::g_ePlayKind = ePlayKind::Scrimmage;
    };
    const std::vector<double> choice{kHomeSide, kLow, kLow, kLow, kLow}; // the back is chosen
    const std::vector<double> gameOut{Roll(70), Draw(1, 2, 1), kLow, Roll(1)};
    // The overriding rolls come after the choice of the candidate and before the class of the
    // injury, so they are placed between the two fixed parts. The exact count shows that no test
    // drew more or fewer.
    auto run = [&](std::vector<double> overrides) {
        std::vector<double> v = choice;
        v.insert(v.end(), overrides.begin(), overrides.end());
        v.insert(v.end(), gameOut.begin(), gameOut.end());
        Script draws(v, 0);
        modInjury::CheckPlayInjury();
        EXPECT_EQ(draws.Used(), v.size());
    };
    place(44);
    // A passer of 44 is tested first, and 91 makes him the injured man. The back's tests then draw
    // nothing, so one value is enough.
    run({Roll(91)});
    EXPECT_EQ(Player(1).TimeInjured, 0.9) << "a fragile passer takes the place of the back";
    EXPECT_EQ(Player(3).TimeInjured, 0);

    // The first half left the passer injured and out of the charts, so the second starts from a
    // fresh league.
    TearDown();
    SetUp();
    place(45);
    // A passer of 45 draws no roll; the back's four tests draw theirs and the
    // last, for a back under 50, hurts him on 91.
    run({kLow, kLow, kLow, Roll(91)});
    EXPECT_EQ(Player(1).TimeInjured, 0);
    EXPECT_EQ(Player(3).TimeInjured, 0.9);
}

TEST(InjuryDuration, SeverityBandsAndPullDown) {
    struct Case {
        std::int16_t iClass, iMax;
        std::vector<double> rolls;
        double dTime;
        std::int16_t iStatus;
    };
    // The first draw picks the severity between iClass and iMax, and the next rolls choose a band
    // for it. For 24 a roll of 30 gives time 20 and status 5, 31 leads to a draw from 12 to 16, 90
    // to one from 8 to 12, and 91 gives 1000 and status 7. A wide range can pull a high severity
    // down first: at 44 it does, at 45 it does not and the extra draw is skipped.
    const Case cases[] = {
        {1, 1, {kLow, Roll(100)}, 0.1, 9},                       // a knock writes no status
        {2, 2, {kLow, Roll(10)}, 0.15, 9},
        {7, 7, {kLow, Roll(25)}, 0.5, 9},
        {24, 24, {kLow, Roll(30)}, 20, 5},
        {24, 24, {kLow, Roll(31), Draw(12, 16, 16)}, 16, 4},
        {24, 24, {kLow, Roll(90), Draw(8, 12, 8)}, 8, 4},
        {24, 24, {kLow, Roll(91)}, 1000, 7},
        {25, 25, {kLow, Roll(51)}, 100, 6},
        {25, 25, {kLow, Roll(76)}, 1000, 7},
        {10, 19, {Draw(10, 19, 19), Roll(44), Draw(1, 3, 1), Roll(1), Draw(3, 6, 3)}, 3, 3}, // 19 becomes 17
        {10, 19, {Draw(10, 19, 19), Roll(45), Roll(1), Draw(3, 6, 3)}, 3, 4},                 // 19 stays
        {17, 19, {Draw(17, 19, 19), Roll(1), Draw(3, 6, 6)}, 6, 4},                          // no pull for 17
        {10, 16, {Draw(10, 16, 16), Roll(44), Draw(1, 3, 1), Roll(1), Draw(4, 6, 4)}, 4, 2},  // 16 becomes 14
        {13, 16, {Draw(13, 16, 16), Roll(1), Draw(3, 5, 3)}, 3, 3},                          // no pull from 13
    };
    for (const Case& c : cases) {
        Script draws(c.rolls, 0);
        double dTime = -1;
        // The results come back through references. 9 is not a status expected from the bands, so
        // finding it afterwards proves that the call left the status alone.
        std::int16_t iStatus = 9;
        modInjury::RollInjuryDuration(c.iClass, c.iMax, dTime, iStatus);
        EXPECT_EQ(draws.Used(), c.rolls.size()) << c.iClass << "/" << c.iMax;
        EXPECT_EQ(dTime, c.dTime) << c.iClass << "/" << c.iMax;
        EXPECT_EQ(iStatus, c.iStatus) << c.iClass << "/" << c.iMax;
    }
}
