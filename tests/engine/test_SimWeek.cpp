// The week: the checks of the human teams, the order of the games, the upkeep
// by week and postseason format, leaving under a running game.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/EngineFixture.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/OwnFiles.h"
#include "support/LeagueDigest.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine_test;
using namespace modSimEngine;

namespace {

// Installs services that only record their calls (the per-player game score is counted apart).
struct Recorder {
    // One entry for each recorded call, in call order. The per-player game scores are left out,
    // and the recruit statistics enter it once per Recorder.
    std::vector<std::string> calls;
    std::vector<std::int32_t> recruitStats; // the recruits whose season statistics were updated, in turn
    // Counts calls rather than naming them: there is one per player, which would swamp the strings
    // the tests compare.
    int iGameScores = 0;
    // The lambdas hold a pointer to this Recorder, so it must stay alive and at the same address
    // for as long as the week's services can still be called.
    Recorder() {
        WeekServices s;
        // Turns a name into a service without parameters that appends this name. The inner lambda
        // keeps the bare pointer, so the names passed in must outlive it, as string literals do.
        auto rec = [this](const char* sName) { return [this, sName] { calls.emplace_back(sName); }; };
        s.RecoverInjuries = rec("RecoverInjuries");
        s.UpdateWeeklyRankings = rec("Rankings");
        s.SetCpuInSeasonVisits = rec("CpuVisits");
        s.BuildInSeasonVisitList = rec("VisitList");
        s.SetStudyHallHours = rec("StudyHall");
        s.AnnounceAwardFinalists = rec("Finalists");
        s.FinalizeAwards = rec("Awards");
        s.WriteLeagueStatsFile = rec("LeagueFile");
        s.SetConferenceChampionships = rec("ConfChamps");
        s.LiftSuspensions = rec("LiftSuspensions");
        s.SeedSixteenTeamPlayoff = rec("Seed16");
        s.SelectFourTeamPlayoff = rec("Select4");
        s.SelectTitleGame = rec("SelectTitle");
        s.SelectBowlTeams = rec("Bowls");
        s.AdvancePlayoffRound = rec("NextRound");
        s.SetPlayoffFinal = rec("Final");
        s.CheckPlayerGPAs = rec("GPAs");
        s.SendStudyHallReminder = rec("Reminder");
        s.SetGameOfTheWeek = rec("GameOfWeek");
        s.UpdatePlayerMorale = rec("Morale");
        s.SendInjuryReports = rec("InjuryReports");
        s.ClearSavedFormationMixes = rec("Mixes");
        // From here on the services take parameters, so rec, whose lambda takes none, does not fit
        // them.
        s.UpdateRecruitInterest = [this](std::int16_t, std::int16_t) { calls.emplace_back("RecruitInterest"); };
        s.UpdateFanInterest = [this] { calls.emplace_back("FanInterest"); };
        s.DevelopPlayers = [this](std::int16_t) { calls.emplace_back("Develop"); };
        s.CheckSeasonRecords = [this](std::int32_t) { calls.emplace_back("Record"); };
        // Called once per recruit. The first call alone adds RecruitStats to the log, so the
        // expected strings do not depend on the number of recruits; the ids go to a list of their
        // own.
        s.UpdateRecruitSeasonStats = [this](clsRecruit& oRecruit) {
            if (recruitStats.empty())
                calls.emplace_back("RecruitStats");
            // Must come after the test above, which takes an empty list as the sign of the first
            // recruit.
            recruitStats.push_back(oRecruit.Id);
        };
        s.SetPlayerGameScore = [this](std::int32_t) { ++iGameScores; };
        // The argument is logged with the name, so "Fill 1" also shows what the week asked to have
        // filled.
        s.FillDepthCharts = [this](const std::string& t) { calls.emplace_back("Fill " + t); };
        s.GenerateTeamStrategy = [this](const std::string& t) { calls.emplace_back("Strategy " + t); };
        SetWeekServices(s);
    }
    // Puts one space between the entries and none at the ends; without calls the result is empty.
    // The entries RecoverInjuries and Morale give "RecoverInjuries Morale".
    std::string Joined() const {
        std::string s;
        for (const auto& c : calls)
            s += (s.empty() ? "" : " ") + c;
        return s;
    }
};

// Makes iWeek the current week and drops its games, so that SimWeek has nothing to play and a test
// sees the upkeep alone. The fixture must be built first.
void EmptyWeek(std::int16_t iWeek) {
    modGlobals::g_oConfig->iWeek = iWeek;
    modGlobals::g_oWeekSchedule[iWeek].Clear();
}

} // namespace

// Each case is an exact list of calls, so a missing, extra or swapped service fails it. Week 16
// moves on to 18 and recovers injuries twice. The postseason format decides which selection runs
// there: 1 gives Seed16, 2 gives Select4 and 0 gives SelectTitle.
TEST(SimWeek, UpkeepByWeekAndFormat) {
    // The calls that close each listed week except 21, which has no GameOfWeek and therefore
    // spells out its ending.
    const std::string sTail = "GameOfWeek Morale InjuryReports Mixes";
    struct Case {
        int iWeek, iFormat;
        std::string sCalls;
        // Usually iWeek + 1, but week 16 gives 18.
        int iWeekAfter;
    } cases[] = {
        {1, 1, "RecoverInjuries Rankings CpuVisits VisitList StudyHall FanInterest " + sTail, 2},
        {2, 1, "RecoverInjuries Rankings CpuVisits VisitList FanInterest GPAs " + sTail, 3},
        {3, 1, "RecoverInjuries Rankings CpuVisits VisitList FanInterest RecruitStats " + sTail, 4},
        {5, 1, "RecoverInjuries Rankings CpuVisits RecruitInterest VisitList FanInterest Develop GPAs " + sTail, 6},
        {12, 1, "RecoverInjuries Rankings CpuVisits VisitList Finalists FanInterest " + sTail, 13},
        {15, 1,
         "RecoverInjuries Rankings CpuVisits RecruitInterest Awards LeagueFile ConfChamps LiftSuspensions FanInterest "
         "Develop " + sTail,
         16},
        {16, 1, "RecoverInjuries Rankings Seed16 Bowls RecoverInjuries FanInterest " + sTail, 18},
        {16, 2, "RecoverInjuries Rankings Select4 Bowls RecoverInjuries FanInterest " + sTail, 18},
        {16, 0, "RecoverInjuries Rankings SelectTitle Bowls RecoverInjuries FanInterest " + sTail, 18},
        {18, 1, "RecoverInjuries NextRound " + sTail, 19},
        {18, 2, "RecoverInjuries " + sTail, 19},
        {20, 1, "RecoverInjuries NextRound " + sTail, 21},
        {20, 2, "RecoverInjuries Final " + sTail, 21},
        {21, 1, "RecoverInjuries Rankings Morale InjuryReports Mixes", 22},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        // One recruit, so the weeks of his statistics show.
        auto pRecruit = std::make_shared<clsRecruit>();
        pRecruit->Id = 1;
        modGlobals::g_oRecruits->Add(pRecruit);
        Recorder r;
        EmptyWeek(static_cast<std::int16_t>(c.iWeek));
        modGlobals::g_oConfig->iPostseason = static_cast<std::int16_t>(c.iFormat);
        f.host.AllowMessages();
        SimWeek();
        // Compares order as well as content, since both sides are one joined string.
        EXPECT_EQ(r.Joined(), c.sCalls) << "week " << c.iWeek << " format " << c.iFormat;
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, c.iWeekAfter) << "week " << c.iWeek;
        // The season number stays put even when week 21 moves on to 22.
        EXPECT_EQ(modGlobals::g_oConfig->iSeason, 1);
        // The schedule is empty, yet the scores are still set: this step runs over the players and
        // not over the games of the week.
        EXPECT_GT(r.iGameScores, 100);
        EXPECT_TRUE(f.host.Messages().empty());
        EXPECT_FALSE(f.host.ProgressOpen());
    }
}

// The weeks whose upkeep updates the recruits' season statistics, held against
// data/week_upkeep.txt at both edges of every band: each recruit of the list
// once, in list order, and the upkeep's bar counting to more in those weeks.
TEST(SimWeek, RecruitStatisticsInTheWeeksOfTheWrittenCopy) {
    // Column 0 holds the band of weeks, column 1 whether the statistics are updated, and column 2
    // the full count of the upkeep's bar.
    const testing_support::ReferenceTables ref("tests/engine/data/week_upkeep.txt");
    for (const auto& row : ref.Table("recruit statistics")) {
        const auto [iFirst, iLast] = testing_support::cells::Band(row.Text(0));
        // A band of a single week has equal edges and is simply run twice.
        for (const int iWeek : {iFirst, iLast}) {
            SCOPED_TRACE(row.Where(0) + " week " + std::to_string(iWeek));
            EngineFixture f;
            // Three different ids in a known order, so that a skipped, repeated or reordered
            // recruit shows in the comparison.
            for (std::int32_t lId : {31, 32, 33}) {
                auto pRecruit = std::make_shared<clsRecruit>();
                pRecruit->Id = lId;
                modGlobals::g_oRecruits->Add(pRecruit);
            }
            Recorder r;
            EmptyWeek(static_cast<std::int16_t>(iWeek));
            f.host.AllowMessages();
            SimWeek();
            const std::vector<std::int32_t> every = {31, 32, 33};
            // Outside the update weeks the list must be empty, not merely shorter.
            EXPECT_EQ(r.recruitStats, row.Int(1) == 1 ? every : std::vector<std::int32_t>()) << row.Where(1);
            // Has to stop the test here, because back() on an empty list is undefined.
            ASSERT_FALSE(f.host.ProgressLimits().empty());
            // The last limit belongs to the upkeep's own bar and is 85% of its count, rounded:
            // 3500 gives 2975 and 3200 gives 2720. lround returns long, which matches the first
            // half of the recorded pair.
            EXPECT_EQ(f.host.ProgressLimits().back(), std::make_pair(std::lround(row.Int(2) * 0.85), false))
                << row.Where(2);
        }
    }
}

// Compares the whole sequence of limits, not just the last. Week 15 sets three: 1250 and 3200 at
// full length for the awards and records, then 3200 * 0.85 = 2720 for the upkeep.
TEST(SimWeek, OneProgressWindowWhoseBarIsResetForTheAwardsAndShortenedForTheStats) {
    using Limits = std::vector<std::pair<long, bool>>;
    struct Case {
        int iWeek;
        Limits limits;
    } const cases[] = {
        {15, {{1250, true}, {3200, true}, {2720, false}}}, // the awards and records count on a bar of their own
        {3, {{2975, false}}},                               // a recruit-statistics week counts to 3500
        {8, {{2720, false}}},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        Recorder r;
        EmptyWeek(static_cast<std::int16_t>(c.iWeek));
        f.host.AllowMessages();
        SimWeek();
        // Even the three limits of week 15 must share a single window.
        EXPECT_EQ(f.host.ProgressWindowsOpened(), 1) << "week " << c.iWeek;
        EXPECT_EQ(f.host.ProgressLimits(), c.limits) << "week " << c.iWeek;
        EXPECT_FALSE(f.host.ProgressOpen());
    }
}

// Keeps the fixture's scheduled game and marks none as watched, so the quick path is taken: a game
// log, but no commentary file and no waits.
TEST(SimWeek, AWeekOfGamesPlaysThemAllQuicklyAndThenTheUpkeep) {
    EngineFixture f;
    Recorder r;
    SimWeek();
    const auto pGame = modGlobals::g_oWeekSchedule[kWeek].ItemById(kGameId);
    // An unplayed entry stands at 0 to 0, so unequal totals show both that the game was played and
    // that its result reached the schedule.
    EXPECT_NE(pGame->GetTotalHomeScore(), pGame->GetTotalAwayScore());
    EXPECT_TRUE(std::filesystem::exists(modGamePBP::GameLogPath(kGameId)));
    EXPECT_FALSE(std::filesystem::exists(modGamePBP::CommentaryPath()));
    EXPECT_EQ(r.calls.front(), "RecoverInjuries");
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, kWeek + 1);
    EXPECT_TRUE(f.host.Waits().empty());
}

// The watched game is added behind the fixture's own, so playing in schedule order would give the
// opposite result.
TEST(SimWeek, WatchedGamesComeFirstWhateverTheirPlace) {
    EngineFixture f;
    Recorder r;
    auto pSecond = std::make_shared<clsSchedule>();
    pSecond->GameId = kGameId + 1;
    pSecond->HomeId = kAway;
    pSecond->AwayId = kHome;
    modGlobals::g_oWeekSchedule[kWeek].Add(pSecond);
    auto pWatch = std::make_shared<clsWatch>();
    // A watch entry refers to its game by the game's id.
    pWatch->Id = kGameId + 1;
    modGlobals::g_oWatchGames->Add(pWatch);
    // Starts at a value other than the 21 expected at the end, so the change must come from
    // SimWeek.
    modGlobals::g_iScreen = 200;
    std::vector<std::int32_t> order;
    g_fnAfterAction = [&order] {
        const std::int32_t lId = modGlobals::g_oGameInfo->GameId;
        // Folds the many actions of one game into one entry. Actions of games 2, 2, 1, 1 give {2,
        // 1}, while interleaved games would show as 2, 1, 2.
        if (order.empty() || order.back() != lId)
            order.push_back(lId);
    };
    SimWeek();
    EXPECT_EQ(order, (std::vector<std::int32_t>{kGameId + 1, kGameId}));
    EXPECT_EQ(f.host.Waits().front(), "start");
    // Two games are played, but the quick one opens no screen.
    EXPECT_EQ(f.host.GameScreensOpened(), 1);
    EXPECT_EQ(modGlobals::g_iScreen, 21);
}

TEST(SimWeek, LeavingUnderAWatchedGamePlaysNothingMoreAndKeepsTheWeek) {
    EngineFixture f;
    Recorder r;
    auto pWatch = std::make_shared<clsWatch>();
    pWatch->Id = kGameId;
    modGlobals::g_oWatchGames->Add(pWatch);
    // Set as if a run of several weeks were under way; leaving has to end that run too, which the
    // check for 0 below confirms.
    g_iSimSeason = 1;
    // Asks to leave at the first wait, the one for the start of the game.
    f.host.OnWait([&f](const std::string&) { f.host.RequestAbandon(); });
    // Returns normally: the GameAbandoned that SimGame throws does not get out of SimWeek.
    SimWeek();
    f.host.ClearAbandon();
    EXPECT_TRUE(r.calls.empty());
    // The upkeep is what moves the week on, and it was skipped.
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, kWeek);
    EXPECT_EQ(g_iSimSeason, 0);
    EXPECT_EQ(Home().TeamStanding()->TotalWins + Away().TeamStanding()->TotalWins, 0);
    EXPECT_FALSE(modGamePBP::GameLogOpen());
    // The game counts for nothing, and its log, begun, goes with it.
    EXPECT_FALSE(std::filesystem::exists(modGamePBP::GameLogPath(kGameId)));
}

// Each block builds its own fixture. Where a check stops the week, no service may have been
// called; the last block shows the one case in which the checks do not apply.
TEST(SimWeek, HumanTeamsMustHaveWholePlansAndLineups) {
    {
        EngineFixture f;
        Recorder r;
        modGlobals::g_oOptions->SetHumanGameplanAI(1, kHome);
        // The shares come to 50, not 100, so the plan is incomplete.
        modGlobals::g_aoOffGameplans[kHome].ItemById(1)->SetOffGameplan(0, 50, 0, 0, 0, 0);
        f.host.ExpectMessage("The Northfield gameplan (NOR_Normal) does not add up to 100% for each situation.");
        SimWeek();
        EXPECT_TRUE(r.calls.empty());
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, kWeek);
    }
    {
        EngineFixture f;
        Recorder r;
        modGlobals::g_oOptions->SetHumanGameplanAI(1, kHome);
        Home().iDefGameplan = 9;
        // A part of the text is enough here; the lines below then look for the plan number 9 in
        // the message itself.
        f.host.ExpectMessage("Northfield");
        SimWeek();
        EXPECT_TRUE(r.calls.empty());
        // Guards the index 0 in the next check.
        ASSERT_EQ(f.host.Messages().size(), 1u);
        EXPECT_NE(f.host.Messages()[0].find('9'), std::string::npos) << f.host.Messages()[0];
    }
    {
        EngineFixture f;
        Recorder r;
        modGlobals::g_oOptions->SetHumanRosterAI(1, kAway);
        // Player id 0 leaves the first quarterback place empty.
        Away().OffDepth()->SetQB(1, 0);
        f.host.ExpectMessage("The Southport lineup is not set up correctly! The problem is at the QB position.\n"
                             "Holes in the depth chart: offense at QB. Open Depth chart (Season on the control "
                             "panel), and for each of these units press Suggest, then SAVE.\n"
                             "Please correct the issue(s) before beginning game simulations.");
        SimWeek();
        EXPECT_TRUE(r.calls.empty());
        // Every team's locks were cleared all the same.
        EXPECT_EQ(Home().OffDepth()->GetLockPos(1), 0);
    }
    {
        // Holes in all three units: the one stop names each of them.
        EngineFixture f;
        Recorder r;
        modGlobals::g_oOptions->SetHumanRosterAI(1, kAway);
        Away().OffDepth()->SetQB(1, 0);
        Away().DefDepth()->SetSlotEntry(clsDefDepth::eSlot::SS, 1, 0);
        // The hole is in the second place at KR, so the check must look beyond the first place of
        // a slot.
        Away().STDepth()->SetSlotEntry(clsSTDepth::eSlot::KR, 2, 0);
        f.host.ExpectMessage("The problem is at the QB position.\n"
                             "Holes in the depth chart: offense at QB, defense at SS, special teams at KR.");
        SimWeek();
        EXPECT_TRUE(r.calls.empty());
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, kWeek);
    }
    {
        // A run of several weeks skips the checks and refills the user's charts after the week.
        EngineFixture f;
        Recorder r;
        modGlobals::g_oOptions->SetHumanGameplanAI(1, kHome);
        // The same incomplete plan that stops a single week in the first block.
        modGlobals::g_aoOffGameplans[kHome].ItemById(1)->SetOffGameplan(0, 50, 0, 0, 0, 0);
        modGlobals::g_oConfig->iTeamSelected = kHome;
        g_iSimSeason = 1;
        g_iNoProgress = 1;
        SimWeek();
        // Both switches are globals, so they are put back to 0 by hand for whatever runs next.
        g_iSimSeason = 0;
        g_iNoProgress = 0;
        // With fewer than two calls, size() - 2 would wrap around and index far outside the list.
        ASSERT_GE(r.calls.size(), 2u);
        // The charts are refilled before the strategy is generated, and both come after the rest
        // of the upkeep.
        EXPECT_EQ(r.calls[r.calls.size() - 2], "Fill 1");
        EXPECT_EQ(r.calls.back(), "Strategy 1");
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, kWeek + 1);
    }
}

TEST(SimWeek, TheUserIsToldWhichGamesCouldNotBePlayed) {
    EngineFixture f;
    Recorder r;
    // The game cannot find its stadium.
    modDatabase::g_dbStats.Execute("DROP TABLE Teams");
    // ... and why the first of them failed.
    f.host.ExpectMessage("These games could not be played and do not count: Southport at Northfield.\n(the league's files are damaged)");
    SimWeek();
    // A game that fails does not hold the week back, unlike a game the user leaves or a refused
    // lineup.
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, kWeek + 1);
}

// Counterpart to leaving under a watched game: once the upkeep has begun, it runs to its last
// service and the week moves on, so no week is left half updated.
TEST(SimWeek, LeavingDuringTheUpkeepWaitsForItsEnd) {
    EngineFixture f;
    Recorder r;
    // Starts from the services the Recorder installed and replaces one of them, so the others go
    // on recording.
    auto services = WeekUpkeep();
    services.RecoverInjuries = [&] {
        r.calls.emplace_back("RecoverInjuries");
        // The upkeep counts as a running game, although no game is being played at this moment.
        EXPECT_TRUE(IsGameRunning());
        f.host.RequestAbandon();
    };
    SetWeekServices(services);
    SimWeek();
    f.host.ClearAbandon();
    EXPECT_EQ(r.calls.back(), "Mixes");
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, kWeek + 1);
    EXPECT_FALSE(IsGameRunning());
}

// The open save's game-log folder goes bad after the load: the week is refused
// before anything changes, saying why, and nothing lands where a link points.
TEST(SimWeek, AGameLogFolderThatCannotBeWrittenRefusesTheWeekUntouched) {
    namespace fs = std::filesystem;
    struct Case {
        const char* sName;
        // Puts something other than a real folder at the log path. The lambdas in the table
        // capture nothing, so they convert to plain function pointers.
        void (*fnSpoil)(const fs::path& logs, const fs::path& victim);
        // The part of the message that follows the path.
        const char* sWhy;
    };
    const Case cases[] = {
        {"a plain file", [](const fs::path& logs, const fs::path&) { std::ofstream(logs) << "x"; }, "is not a folder"},
        {"a link to a folder",
         [](const fs::path& logs, const fs::path& victim) { fs::create_directory_symlink(victim, logs); },
         "is a link, where the game keeps a folder of its own"},
        {"a link to nowhere", [](const fs::path& logs, const fs::path& victim) { fs::create_symlink(victim / "gone", logs); },
         "is a link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        EngineFixture f;
        // Opens a save by name for this scope. The destructor clears the name even when an ASSERT
        // returns early, so it cannot leak into later tests. It must exist before GameLogFolder is
        // asked, since the path depends on it.
        struct OpenSave {
            OpenSave() { modGameFlows::g_sSaveFolder = "scratch"; }
            ~OpenSave() { modGameFlows::g_sSaveFolder.clear(); }
        } open;
        const fs::path logs = modGamePBP::GameLogFolder();
        // Creates the parent alone; the log folder's own name must stay free for fnSpoil to take.
        fs::create_directories(logs.parent_path());
        // The place the links lead to, or into. It must still be empty at the end, which shows
        // that no log was written through a link.
        const fs::path victim = f.folders.Root() / "victim";
        fs::create_directories(victim);
        c.fnSpoil(logs, victim);
        Recorder r;
        // The lineup checks clear every team's locks, so a lock that survives shows that the
        // refusal comes before them.
        Home().OffDepth()->SetLockPos(3, 1);
        // Taken after all the preparation, the lock included, so that any difference afterwards is
        // the work of SimWeek.
        const auto before = testing_support::LeagueDigest();
        f.host.ExpectMessage("The week could not be played: its game logs cannot be written (" +
                             platform::ShownPath(logs) + " " +
                             c.sWhy);
        SimWeek();
        EXPECT_EQ(testing_support::LeagueDigest(), before);
        EXPECT_EQ(Home().OffDepth()->GetLockPos(3), 1);
        EXPECT_TRUE(r.calls.empty());
        EXPECT_FALSE(modGamePBP::GameLogOpen());
        EXPECT_TRUE(fs::is_empty(victim));
        ASSERT_EQ(f.host.Messages().size(), 1u);
        EXPECT_NE(f.host.Messages()[0].find("). Nothing was played."), std::string::npos) << f.host.Messages()[0];
    }
}
