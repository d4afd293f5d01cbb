/*
 * Checks how the league moves from week to week and stage to stage, and how the rest of a season
 * is simmed in one run. The fixtures reset the global league, set a stage and week on g_oConfig,
 * queue the user's answers on a scripted host and then call modWeek. For the advance tests,
 * outside work is swapped for stubs that append a line to calls, so a test can compare both which
 * steps ran and their order. Smaller tests call single steps, such as the pitch pass or the
 * scholarship trim, directly on a team's decisions. Answers must be queued before the call that
 * asks for them.
 */
#include "common/modNavigation.h"
#include "core/LeagueWhole.h"
#include "core/clsCoach.h"
#include "core/clsPlayer.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Database.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitDecision.h"
#include "season/clsTeamStanding.h"
#include "season/modWeek.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A league of two teams (1 the user's, human; 2 the computer's) whose every
// outside service records its call.
class WeekAdvanceLeague : public testing::Test {
protected:
    // The league, the sim flags and the advance services are global, so they are set up anew for
    // each test. ResetGameData comes first so that the teams and settings below go onto a fresh
    // league.
    void SetUp() override {
        modGlobals::ResetGameData(0);
        for (std::int16_t id : {1, 2}) {
            auto p = std::make_shared<clsTeam>();
            p->Id = id;
            modGlobals::g_oTeams->Add(p);
        }
        auto& c = *modGlobals::g_oConfig;
        c.iYear = 2012;
        c.iTeamSelected = 1;
        c.SetTeamHuman(1, 1);
        modSimEngine::g_iNoProgress = 0;
        modSimEngine::g_iSimSeason = 0;
        modWeek::SetAdvanceServices(Recording());
    }
    // The stubs hold a pointer to this fixture, which is destroyed after the test, so they are
    // taken out here. The flags are cleared as well because a test may leave g_iSimSeason at 1,
    // and that value changes how BudgetFloor treats a human team.
    void TearDown() override {
        modWeek::ResetAdvanceServices();
        modSimEngine::g_iNoProgress = 0;
        modSimEngine::g_iSimSeason = 0;
    }

    // All stubs but RecommendPitches log their name, followed by their arguments if they take
    // some, so a line reads like "MakeCoachBids 1" or "UpdateRecruitInterest 0 1". The tests match
    // these texts exactly. The lambdas keep sName as a bare pointer, which holds up because the
    // names passed in are string literals.
    modWeek::AdvanceServices Recording() {
        modWeek::AdvanceServices s;
        auto rec = [this](const char* sName) { return [this, sName] { calls.push_back(sName); }; };
        auto rec16 = [this](const char* sName) {
            return [this, sName](std::int16_t i) { calls.push_back(std::string(sName) + " " + std::to_string(i)); };
        };
        auto recText = [this](const char* sName) {
            return [this, sName](const std::string& s) { calls.push_back(std::string(sName) + " " + s); };
        };
        s.SetCpuBudgets = rec("SetCpuBudgets");
        s.CoordinatorsOptOut = rec("CoordinatorsOptOut");
        s.SendRecruitLetters = rec("SendRecruitLetters");
        s.BuildOffseasonVisitList = rec("BuildOffseasonVisitList");
        s.CheckEligibility = rec("CheckEligibility");
        s.AnnounceEarlyDeclarations = rec("AnnounceEarlyDeclarations");
        s.ProcessCommitments = rec("ProcessCommitments");
        s.SendServiceReport = rec("SendServiceReport");
        s.CreditHighSchools = rec("CreditHighSchools");
        s.SignRecruits = rec("SignRecruits");
        s.ClearRecruitClass = rec("ClearRecruitClass");
        s.SendInstructionEmail = recText("SendInstructionEmail");
        s.ProcessScheduleBids = rec16("ProcessScheduleBids");
        s.ReportTransferRisks = rec16("ReportTransferRisks");
        s.MakeCoachBids = rec16("MakeCoachBids");
        s.ResolveCoachOffers = rec16("ResolveCoachOffers");
        s.RunTransferBidding = rec16("RunTransferBidding");
        s.DecideTransfers = rec16("DecideTransfers");
        s.RunCpuRecruiting = rec16("RunCpuRecruiting");
        s.UpdateRecruitInterest = [this](std::int16_t a, std::int16_t b) {
            calls.push_back("UpdateRecruitInterest " + std::to_string(a) + " " + std::to_string(b));
        };
        // Returns a fixed pair and adds nothing to calls, so pitch recommendations do not show up
        // in the expected lists.
        s.RecommendPitches = [](std::int32_t) { return std::array<std::string, 2>{"Academics", "Location"}; };
        s.RedshirtAndFillDepth = rec("RedshirtAndFillDepth");
        s.SetPreseasonWatchLists = rec("SetPreseasonWatchLists");
        s.BuildInSeasonVisitList = rec("BuildInSeasonVisitList");
        // Logs the stage and week as they stand when the save happens, so a test can tell whether
        // the save came before or after the move. Going into the season it must read "SaveGame
        // Season 1", not "SaveGame Training Camp 6".
        s.SaveGame = [this] {
            const auto& c = *modGlobals::g_oConfig;
            calls.push_back("SaveGame " + c.GetStage() + " " + std::to_string(c.iWeek));
        };
        s.GradeReportCards = rec("GradeReportCards");
        // Has to raise iYear as well as log, because the title given to RefreshShell carries the
        // year: 2012 becomes 2013 and the last call reads "Game Status (2013)".
        s.RollOverYear = [this] {
            calls.push_back("RollOverYear");
            ++modGlobals::g_oConfig->iYear;
        };
        s.BuildNextRecruitClass = rec("BuildNextRecruitClass");
        s.CreateLeagueSchedule = rec("CreateLeagueSchedule");
        s.SetPreseasonRankings = rec("SetPreseasonRankings");
        s.SetGameOfTheWeek = rec("SetGameOfTheWeek");
        s.SetAllTeamNeeds = rec("SetAllTeamNeeds");
        s.UpdatePlayerMorale = rec("UpdatePlayerMorale");
        s.UpdateFanInterest = rec("UpdateFanInterest");
        s.ChooseGameplansForGame = [this](const std::string& a, const std::string& b) {
            calls.push_back("ChooseGameplansForGame " + a + " " + b);
        };
        s.SetPlayerGameScore = [this](std::int32_t l) { calls.push_back("SetPlayerGameScore " + std::to_string(l)); };
        s.ShowReportCard = recText("ShowReportCard");
        s.FillDepthCharts = recText("FillDepthCharts");
        s.DisableForms = rec("DisableForms");
        s.EnableForms = rec("EnableForms");
        s.RefreshShell = recText("RefreshShell");
        return s;
    }

    std::vector<std::string> calls;
    testing_support::ScriptedHost host;
};

using Calls = std::vector<std::string>;

// Each row sets its own stage and week and starts with an empty calls list, so rows can be added
// or removed without shifting the others.
TEST_F(WeekAdvanceLeague, EachWeekAsksItsQuestionRunsItsEventsInOrderAndMovesOn) {
    // The four steps shared by recruiting weeks 10 and 11. Weeks 7 and 17 spell theirs out because
    // they differ: week 7 passes 1 to RunCpuRecruiting, and week 17 passes 1 as the second value
    // to UpdateRecruitInterest.
    const std::string sRecruitWeek[] = {"UpdateRecruitInterest 0 0", "RunCpuRecruiting 0", "BuildOffseasonVisitList",
                                        "SendServiceReport"};
    struct Case {
        const char* sStage;
        std::int16_t iWeek;
        const char* sQuestion;
        Calls events;
        const char* sNextStage;
        std::int16_t iNextWeek;
    };
    // The number after ProcessScheduleBids is the week less 2 in both rows that show it: week 3
    // gives 1 and week 5 gives 3. In Offseason week 4 the second round of coach bids, argument 1,
    // is made and resolved within the same week. Week 7 settles the transfers in a like manner:
    // DecideTransfers 0, one more bidding, then DecideTransfers 1.
    const Case cases[] = {
        {"Training Camp", 1,
         "Would you like to advance to week 2? You will not be able to change your budget again once you move on.",
         {"SetCpuBudgets", "SendInstructionEmail Formations"}, "Training Camp", 2},
        {"Training Camp", 2,
         "Would you like to advance to week 3? You will not be able to modify your offensive and defensive "
         "philosophies once you move on.",
         {"SendInstructionEmail ScheduleBidding"}, "Training Camp", 3},
        {"Training Camp", 3,
         "Would you like to advance to week 4? Make sure you have submitted all your schedule bids before advancing.",
         {"ProcessScheduleBids 1"}, "Training Camp", 4},
        // The last bidding round comes before the mails.
        {"Training Camp", 5,
         "Would you like to advance to week 6? Make sure you have submitted all your schedule bids before advancing.",
         {"ProcessScheduleBids 3", "SendInstructionEmail Redshirts", "ReportTransferRisks 1", "ReportTransferRisks 2"},
         "Training Camp", 6},
        {"Offseason", 1, "Would you like to advance to week 2?",
         {"CoordinatorsOptOut", "MakeCoachBids 0"}, "Offseason", 2},
        {"Offseason", 3, "Would you like to advance to week 4?", {"ResolveCoachOffers 0", "MakeCoachBids 0"},
         "Offseason", 4},
        {"Offseason", 4, "Would you like to advance to week 5?",
         {"ResolveCoachOffers 0", "MakeCoachBids 1", "ResolveCoachOffers 1", "RunTransferBidding 1"}, "Offseason", 5},
        {"Offseason", 6, "Would you like to advance to week 7?", {"DecideTransfers 0", "RunTransferBidding 0"},
         "Offseason", 7},
        {"Offseason", 7, "Would you like to advance to week 8?",
         {"DecideTransfers 0", "RunTransferBidding 0", "DecideTransfers 1", "SendRecruitLetters",
          "UpdateRecruitInterest 0 0", "RunCpuRecruiting 1", "BuildOffseasonVisitList"},
         "Offseason", 8},
        {"Offseason", 10, "Would you like to advance to week 11?",
         {"ProcessCommitments", sRecruitWeek[0], sRecruitWeek[1], sRecruitWeek[2], sRecruitWeek[3]}, "Offseason", 11},
        {"Offseason", 11, "Would you like to advance to week 12?",
         {"CheckEligibility", "ProcessCommitments", sRecruitWeek[0], sRecruitWeek[1], sRecruitWeek[2],
          sRecruitWeek[3]},
         "Offseason", 12},
        {"Offseason", 17, "Would you like to advance to week 18?",
         {"ProcessCommitments", "UpdateRecruitInterest 0 1", "CreditHighSchools", "SignRecruits",
          "SendInstructionEmail Training"},
         "Offseason", 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sStage << " " << c.iWeek);
        calls.clear();
        modGlobals::g_oConfig->SetStage(c.sStage);
        modGlobals::g_oConfig->iWeek = c.iWeek;
        // 1 is the user's Yes. It has to be waiting before AdvanceWeek(0), which asks its question
        // before it does any work.
        host.QueueAnswer(1);
        modWeek::AdvanceWeek(0);
        // A fatal check, because back() on an empty list would be undefined behaviour.
        ASSERT_FALSE(host.Questions().empty());
        EXPECT_EQ(host.Questions().back(), c.sQuestion);
        Calls expected = c.events;
        // The redraw ends each of these advances, so it is appended here instead of being repeated
        // in the rows.
        expected.push_back("RefreshShell Game Status (2012)");
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(modGlobals::g_oConfig->GetStage(), c.sNextStage);
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, c.iNextWeek);
        EXPECT_FALSE(host.ProgressOpen());
    }
}

// With iDeclare at 1 the announcement comes straight after the eligibility check. The table above
// runs the same week 11 without setting iDeclare, and there ProcessCommitments follows
// CheckEligibility directly.
TEST_F(WeekAdvanceLeague, EarlyDeclarationsOnlyWhenUnderclassmenMayLeave) {
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 11;
    modGlobals::g_oConfig->iDeclare = 1;
    modWeek::AdvanceWeek(2);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "CheckEligibility");
    EXPECT_EQ(calls[1], "AnnounceEarlyDeclarations");
    EXPECT_TRUE(host.Questions().empty()); // a quiet advance asks nothing
}

// An answer of 0 must stop the advance before it touches anything; not even a redraw is logged.
// The saved mix and the decision are planted because a real advance out of Offseason week 4
// removes both.
TEST_F(WeekAdvanceLeague, NoChangesNothing) {
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 4;
    modGlobals::g_SavedOffMix["2"].iSaved = 1;
    auto pDecision = std::make_shared<clsRecruitDecision>();
    pDecision->lId = 5;
    modGlobals::g_oTeams->ItemById(2)->Add(pDecision);
    host.QueueAnswer(0);
    modWeek::AdvanceWeek(0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 4);
    EXPECT_EQ(modGlobals::g_SavedOffMix.count("2"), 1u);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(2)->Count(), 1);
    // Yes empties the staff weeks' bids and clears the saved mixes.
    host.QueueAnswer(1);
    // The week is still 4 after the No, so the same advance can be asked for again without setting
    // the stage.
    modWeek::AdvanceWeek(0);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(2)->Count(), 0);
    EXPECT_TRUE(modGlobals::g_SavedOffMix.empty());
}

// Runs the move out of Training Camp week 6 twice, once per autosave setting, since saving should
// add one call and change nothing else. The forms stay disabled during the preseason work and are
// enabled again before the save and the redraw.
TEST_F(WeekAdvanceLeague, IntoTheSeasonInOrderWithSuspensionsEndedAndTheAutosaveAfter) {
    // One active and one inactive player with the same suspension of 3: the active one ends at 0,
    // the inactive one keeps his 3.
    for (std::int32_t id : {101, 102}) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = id;
        p->Active = id == 101 ? 1 : 0;
        p->iSuspend = 3;
        modGlobals::g_oPlayers->Add(p);
    }
    for (std::int16_t iAutosave : {0, 1}) {
        SCOPED_TRACE(iAutosave);
        calls.clear();
        modGlobals::g_oConfig->SetStage("Training Camp");
        modGlobals::g_oConfig->iWeek = 6;
        modGlobals::g_oConfig->iAutosave = iAutosave;
        host.QueueAnswer(1);
        modWeek::AdvanceWeek(0);
        EXPECT_EQ(host.Questions().back(), "Would you like to advance to the regular season?");
        Calls expected{"DisableForms", "RedshirtAndFillDepth", "SetPreseasonWatchLists",
                       "ChooseGameplansForGame 1 0", "ChooseGameplansForGame 2 0", "SetPlayerGameScore 1",
                       "BuildInSeasonVisitList", "EnableForms"};
        // The save falls between EnableForms and the redraw. Its logged text, Season 1, shows that
        // stage and week had already moved when it ran.
        if (iAutosave == 1)
            expected.push_back("SaveGame Season 1");
        expected.push_back("RefreshShell Game Status (2012)");
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, 1);
    }
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(101)->iSuspend, 0);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(102)->iSuspend, 3);
}

// Season week 22 leads to the offseason. The report cards are graded and shown before
// RollOverYear, so while iYear is still 2012; the redraw comes after it and carries 2013.
TEST_F(WeekAdvanceLeague, IntoTheOffseasonWithTheNewYearInTheTitle) {
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 22;
    host.QueueAnswer(1);
    modWeek::AdvanceWeek(0);
    EXPECT_EQ(host.Questions().back(), "Would you like to advance to the offseason?");
    EXPECT_EQ(calls, (Calls{"GradeReportCards", "ShowReportCard 1", "DisableForms", "RollOverYear", "EnableForms",
                            "RefreshShell Game Status (2013)"}));
    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Offseason");
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 1);
    EXPECT_EQ(modWeek::OffseasonProgressMax(9000, 120), 8910);
}

// The shell's redraw after the advance meets a read another program's lock
// refuses: the week (or the stage) has moved on and the league is whole, and
// the coach is told that it was done and the screen not redrawn.
TEST_F(WeekAdvanceLeague, AShellThatCannotBeRedrawnLeavesTheAdvanceMadeAndTheLeagueWhole) {
    // Starts from the usual stubs and replaces the redraw alone, so the failure strikes at the
    // last step, when the stage and week have already moved.
    auto services = Recording();
    services.RefreshShell = [](const std::string&) {
        throw platform::DatabaseError("database is locked in: Select Count(*) from Emails where TeamId = ?");
    };
    modWeek::SetAdvanceServices(services);
    const struct {
        const char* sStage;
        std::int16_t iWeek;
        const char* sNextStage;
        std::int16_t iNextWeek;
    } cases[] = {{"Training Camp", 2, "Training Camp", 3}, {"Season", 22, "Offseason", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sStage) + " week " + std::to_string(c.iWeek));
        modGlobals::g_oConfig->SetStage(c.sStage);
        modGlobals::g_oConfig->iWeek = c.iWeek;
        host.QueueAnswer(1);
        host.ExpectMessage(
            "That was done, but the screen could not be redrawn: another program holds the league's files");
        // The exception from the redraw must not reach the test: through RunGuarded the user gets
        // the message expected above instead.
        modNavigation::RunGuarded([] { modWeek::AdvanceWeek(0); });
        EXPECT_EQ(modGlobals::g_oConfig->GetStage(), c.sNextStage);
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, c.iNextWeek);
        EXPECT_TRUE(modGlobals::LeagueIsWhole());
    }
    // One message per row, so neither advance reports its failure twice.
    EXPECT_EQ(host.Messages().size(), 2u);
}

// Argument 1 is the mode for an advance inside a season run: no answer is queued and the open
// progress window gets one tick. The window belongs to the run, so closing it here would take it
// away after the first week.
TEST_F(WeekAdvanceLeague, SeasonRunReportsTheNewWeekToItsOwnWindow) {
    modGlobals::g_oConfig->SetStage("Training Camp");
    modGlobals::g_oConfig->iWeek = 2;
    host.ProgressOpen(10, "sim");
    modWeek::AdvanceWeek(1);
    EXPECT_EQ(host.ProgressTicks(), 1);
    EXPECT_TRUE(host.ProgressOpen()); // the run's window stays up
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 3);
}

class NewSeasonLeague : public WeekAdvanceLeague {};

// The last offseason week starts the next season. The year stays 2012 because it is raised on
// entering the offseason; raising it here too would skip a year.
TEST_F(NewSeasonLeague, IntoTheNextTrainingCampBuildsTheNewSeason) {
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 18;
    modGlobals::g_oConfig->iSeason = 0;
    // With this setting the human's team 1 gets no FillDepthCharts call below, while the
    // computer's team 2 does.
    modGlobals::g_oOptions->SetHumanRosterAI(1, 1);
    auto pTeam = modGlobals::g_oTeams->ItemById(2);
    // Leftovers of the old season: a scheduled game, a win total and a schedule bid. All three
    // must be back at 0 after the advance.
    pTeam->SetGame(5, 77);
    pTeam->TeamStanding()->TotalWins = 9;
    modGlobals::g_iScheduleBids[2][3] = 4;
    host.QueueAnswer(1);
    modWeek::AdvanceWeek(0);
    EXPECT_EQ(host.Questions().back(), "Would you like to advance to training camp?");
    EXPECT_EQ(calls, (Calls{"ClearRecruitClass", "DisableForms", "BuildNextRecruitClass", "FillDepthCharts 2",
                            "CreateLeagueSchedule", "SetPreseasonRankings", "SetGameOfTheWeek", "SetAllTeamNeeds",
                            "UpdatePlayerMorale", "UpdateFanInterest", "SendInstructionEmail Budget", "EnableForms",
                            "RefreshShell Game Status (2012)"}));
    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Training Camp");
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 1);
    EXPECT_EQ(modGlobals::g_oConfig->iYear, 2012);
    EXPECT_EQ(pTeam->GetGame(5), 0);
    EXPECT_EQ(pTeam->TeamStanding()->TotalWins, 0);
    EXPECT_EQ(modGlobals::g_iScheduleBids[2][3], 0);
    EXPECT_FALSE(host.ProgressOpen());
}

// The name is cut to 24 letters and padded to 25 columns, then the dash follows. "QB Al Bo" has 8
// letters, so 17 spaces are added and find returns 25, counting from 0. s25 and s30 lose 1 and 6
// letters and end with the same single space as s24.
TEST(WeekAdvance, PitchMailLinesPutTheDashInColumn26) {
    const std::string s24(24, 'a'), s25(25, 'b'), s30(30, 'c');
    EXPECT_EQ(modWeek::PitchMailLine(s24, "A", "B"), s24 + " - A, B\r\n");
    EXPECT_EQ(modWeek::PitchMailLine(s25, "A", "B"), s25.substr(0, 24) + " - A, B\r\n");
    EXPECT_EQ(modWeek::PitchMailLine(s30, "A", "B"), s30.substr(0, 24) + " - A, B\r\n");
    EXPECT_EQ(modWeek::PitchMailLine("QB Al Bo", "A", "B").find('-'), 25u);
    // Columns count letters: an accented name keeps the dash in column 26 and
    // is cut after its 24th letter, never inside one.
    const std::string sAccented = "QB \u00c9mile \u00c7elebi"; // 15 letters, 17 bytes
    // Counting letters gives 25 - 15 = 10 spaces. Counting the 17 bytes would give 8 and put the
    // dash two columns early.
    EXPECT_EQ(modWeek::PitchMailLine(sAccented, "A", "B"), sAccented + std::string(10, ' ') + "- A, B\r\n");
    const std::string sLong = "QB \u00c9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9 "
                              "\u00c7\u00e7\u00e7\u00e7\u00e7\u00e7\u00e7\u00e7\u00e7\u00e7"; // 26 letters
    // The last two of the 26 letters go. "QB " takes 3 bytes and each accented letter two, so a
    // cut at byte 24 would fall inside the eleventh accented letter.
    EXPECT_EQ(modWeek::PitchMailLine(sLong, "A", "B"),
              "QB \u00c9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9 "
              "\u00c7\u00e7\u00e7\u00e7\u00e7\u00e7\u00e7\u00e7 - A, B\r\n");
}

// Runs single steps of a week against decisions built by hand. The recording services of the base
// stay in place, so a test here can also go through AdvanceWeek.
class WeekAdvanceAlgorithms : public WeekAdvanceLeague {
protected:
    // Adds a decision to the team and, when no recruit has that id yet, the recruit it points to.
    // iOffer is 1 for a plain offer and 2 for a commitment. A new recruit gets pitch 3, which the
    // pitch test matches against, and one offer, so withdrawing that offer leaves 0. A recruit
    // already present is left as he is.
    std::shared_ptr<clsRecruitDecision> Decision(clsTeam& t, std::int32_t lId, std::int16_t iOffer,
                                                  std::int16_t iPitch = 0, std::int16_t iScout = 0) {
        auto d = std::make_shared<clsRecruitDecision>();
        d->lId = lId;
        d->iOffer = iOffer;
        d->iPitch = iPitch;
        d->iScout = iScout;
        t.Add(d);
        if (!modGlobals::g_oRecruits->ItemById(lId)) {
            auto r = std::make_shared<clsRecruit>();
            r->Id = lId;
            r->iPitch = 3;
            r->iOffers = 1;
            modGlobals::g_oRecruits->Add(r);
        }
        return d;
    }
};

// A pitch of 13 is 10 above the recruit's own 3; the pass takes the 10 off and, since the values
// now match, awards points. The bonus is 3000 in week 8, falls by 500 a week to 1000 in week 12
// and is still 1000 in week 16. 14 becomes 4, which does not match and earns 0. The values 50, 10
// and 3 stay as they are and earn nothing; the 3 shows that matching alone is not enough.
TEST_F(WeekAdvanceAlgorithms, PitchBonusByWeekAndPitchValuesLeftAlone) {
    clsTeam& t = *modGlobals::g_oTeams->ItemById(2);
    struct {
        std::int16_t iWeek, iPitch, iPitchAfter;
        double dPoints;
    } const cases[] = {{8, 13, 3, 3000}, {9, 13, 3, 2500},  {10, 13, 3, 2000}, {11, 13, 3, 1500}, {12, 13, 3, 1000},
                       {16, 13, 3, 1000}, {11, 14, 4, 0},   {11, 50, 50, 0},   {11, 10, 10, 0},   {11, 3, 3, 0}};
    std::int32_t lId = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iWeek << " " << c.iPitch);
        // A fresh id per row brings a new recruit with pitch 3. Decisions from earlier rows stay
        // on the team and go through the pass again, so the checks look at the newest one, whose
        // iScout goes from 1 to 2.
        auto d = Decision(t, ++lId, 1, c.iPitch, 1);
        modWeek::PitchAndScoutingPass(t, c.iWeek, "Offseason");
        EXPECT_EQ(d->iPitch, c.iPitchAfter);
        EXPECT_EQ(d->dPoints, c.dPoints);
        EXPECT_EQ(d->iScout, 2);
    }
}

// Decisions are paid in list order. 1000 less 600.4 is 399.6, which the budget keeps as 400. The
// 500 wanted next is more than that, so it is refused whole and its dCurrPoints drops to 0;
// nothing is paid in part.
TEST_F(WeekAdvanceAlgorithms, EffortIsSpentWhileTheMoneyLastsAndTheFloorCatchesDebts) {
    modGlobals::g_oOptions->SetHumanRecruitAI(1, 1);
    clsTeam& human = *modGlobals::g_oTeams->ItemById(1);
    human.CurRecBudget = 1000;
    auto a = Decision(human, 1, 1), b = Decision(human, 2, 0), c = Decision(human, 3, 2);
    a->dCurrPoints = 600.4;
    b->dCurrPoints = 500;
    // 100 would fit in the 400 left, so the unchanged budget shows that a decision with iOffer 2
    // is passed over, not refused for want of money.
    c->dCurrPoints = 100;
    modWeek::SpendEffort(human);
    EXPECT_DOUBLE_EQ(a->dPoints, 600.4);
    EXPECT_EQ(human.CurRecBudget, 400);
    EXPECT_EQ(b->dPoints, 0);
    EXPECT_EQ(b->dCurrPoints, 0);
    EXPECT_EQ(c->dPoints, 0); // commitments cost nothing more
    // The floor: the computer's debts always, the human's only in the season run.
    clsTeam& cpu = *modGlobals::g_oTeams->ItemById(2);
    human.CurRecBudget = cpu.CurRecBudget = -50;
    modWeek::BudgetFloor(human);
    modWeek::BudgetFloor(cpu);
    EXPECT_EQ(human.CurRecBudget, -50);
    EXPECT_EQ(cpu.CurRecBudget, 0);
    modSimEngine::g_iSimSeason = 1;
    modWeek::BudgetFloor(human);
    EXPECT_EQ(human.CurRecBudget, 0);
}

TEST_F(WeekAdvanceAlgorithms, ScholarshipTrimWithdrawsTheLatestPlainOffersOnly) {
    clsTeam& t = *modGlobals::g_oTeams->ItemById(1);
    // 60 scholarship players and 8 decisions make 68, two over the 66 the trim allows. It works
    // from the end of the list and passes over commitments, which still count towards the total.
    for (std::int32_t i = 1; i <= 60; ++i) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = 1000 + i;
        p->iScholarship = 1;
        modGlobals::g_oPlayers->Add(p);
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = p->Id;
        t.RosterPlayer()->Add(e);
    }
    std::vector<std::shared_ptr<clsRecruitDecision>> offers;
    for (std::int32_t i = 1; i <= 8; ++i)
        offers.push_back(Decision(t, i, i == 8 ? 2 : 1));
    modWeek::ScholarshipTrim(t); // excess 2: offers 7 and 6 go, the commitment 8 stays
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(offers[static_cast<std::size_t>(i)]->iOffer, i == 7 ? 2 : i >= 5 ? 0 : 1) << i;
    // Withdrawing an offer must also lower the recruit's own count, which Decision started at 1.
    EXPECT_EQ(modGlobals::g_oRecruits->ItemById(7)->iOffers, 0);
    // Commitments only: nothing to withdraw.
    clsTeam& u = *modGlobals::g_oTeams->ItemById(1);
    // u is the same team as t, so the 60 players still count. With 12 commitments the total is 72,
    // six over, and still none is withdrawn.
    for (auto& d : offers)
        d->iOffer = 2;
    for (std::int32_t i = 9; i <= 12; ++i)
        Decision(u, i, 2);
    modWeek::ScholarshipTrim(u);
    for (const auto& d : u)
        EXPECT_EQ(d->iOffer, 2);
    // A computer team is never trimmed.
    clsTeam& cpu = *modGlobals::g_oTeams->ItemById(2);
    // 70 plain offers are four over the same 66, enough for a human team to lose its last four.
    for (std::int32_t i = 1; i <= 70; ++i)
        Decision(cpu, 2000 + i, 1);
    modWeek::ScholarshipTrim(cpu);
    EXPECT_EQ(cpu.Item(70)->iOffer, 1);
}

// A coordinator keeps his team only while the team names him back. OffCoord is 11, so coach 11
// stays. DefCoord is 99, so coach 12, who has job 2 and still points to team 1, is set to Team 0.
TEST_F(WeekAdvanceAlgorithms, StaleCoordinatorsLoseTheirTeam) {
    auto& team = *modGlobals::g_oTeams->ItemById(1);
    team.OffCoord = 11;
    team.DefCoord = 99;
    for (auto [id, job] : {std::pair{11, 1}, {12, 2}, {13, 4}}) {
        auto c = std::make_shared<clsCoach>();
        c->Id = id;
        c->iJob = static_cast<std::int16_t>(job);
        c->Team = 1;
        modGlobals::g_oCoaches->Add(c);
    }
    modWeek::ReleaseStaleCoordinators();
    EXPECT_EQ(modGlobals::g_oCoaches->ItemById(11)->Team, 1);
    EXPECT_EQ(modGlobals::g_oCoaches->ItemById(12)->Team, 0);
    EXPECT_EQ(modGlobals::g_oCoaches->ItemById(13)->Team, 1); // the head coach is not a coordinator
}

} // namespace

namespace {

// RunSeason takes the step that plays a week as a callback, so no recording services are needed
// here. Starting at week 9 leaves seven weeks to play, 9 to 15.
class WeekAdvanceSeasonRun : public testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        modGlobals::g_oConfig->SetStage("Season");
        modGlobals::g_oConfig->iWeek = 9;
        modGlobals::g_oConfig->iYear = 2012;
    }
    // RunSeason sets both flags; clearing them here keeps a run that broke off from leaving them
    // set for the next test.
    void TearDown() override {
        modSimEngine::g_iSimSeason = 0;
        modSimEngine::g_iNoProgress = 0;
    }
    testing_support::ScriptedHost host;
    std::vector<std::int16_t> weeks;
};

// The callback has to move iWeek on, because RunSeason goes by it to decide whether another week
// is due. The flags are checked inside the callback since they are back at 0 once the run returns.
TEST_F(WeekAdvanceSeasonRun, PlaysEveryWeekUpTo15UnderItsFlags) {
    host.QueueAnswer(1);
    const int iPlayed = modWeek::RunSeason(
        [&] {
            EXPECT_EQ(modSimEngine::g_iSimSeason, 1);
            EXPECT_EQ(modSimEngine::g_iNoProgress, 1);
            weeks.push_back(modGlobals::g_oConfig->iWeek++);
        },
        {});
    EXPECT_EQ(iPlayed, 7);
    EXPECT_EQ(weeks, (std::vector<std::int16_t>{9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(host.Questions().back(), "Are you sure you would like to sim the regular season?");
    EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
    EXPECT_EQ(modSimEngine::g_iNoProgress, 0);
    EXPECT_FALSE(host.ProgressOpen());
}

TEST_F(WeekAdvanceSeasonRun, StopsAfterTheWeekInPlayOrAtAWeekNotPlayed) {
    // The stop button during week 9: week 9 finishes, no other starts.
    host.QueueAnswer(1);
    // The second callback plays the stop button by clearing g_iSimSeason. The week in play still
    // counts, so the run returns 1.
    EXPECT_EQ(modWeek::RunSeason([&] { ++modGlobals::g_oConfig->iWeek; }, [] { modSimEngine::g_iSimSeason = 0; }), 1);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 10);
    // A refused week is not tried again.
    host.QueueAnswer(1);
    int iTries = 0;
    // This callback leaves iWeek at 10, which the run takes as a week not played: it returns 0 and
    // stops. Without that rule the loop would go on forever.
    EXPECT_EQ(modWeek::RunSeason([&] { ++iTries; }, {}), 0);
    EXPECT_EQ(iTries, 1);
    // No: nothing runs.
    host.QueueAnswer(0);
    EXPECT_EQ(modWeek::RunSeason([&] { ++iTries; }, {}), 0);
    EXPECT_EQ(iTries, 1);
    // Past week 15 the buttons do nothing, and ask nothing.
    modGlobals::g_oConfig->iWeek = 16;
    // The three questions counted below come from the three runs above, so this call added none.
    EXPECT_EQ(modWeek::RunSeason([&] { ++iTries; }, {}), 0);
    EXPECT_EQ(host.Questions().size(), 3u);
}

TEST_F(WeekAdvanceSeasonRun, TheStopButtonAsksAndEndsTheRunAfterTheWeekInPlay) {
    // Outside a run the stop button asks nothing.
    modWeek::StopSeasonRun();
    EXPECT_TRUE(host.Questions().empty());
    // Week 9: the user changes his mind; week 10: he stops, and week 10 still ends.
    host.QueueAnswer(1);
    host.QueueAnswer(0);
    host.QueueAnswer(1);
    host.ExpectMessage("The sim will stop after this week finishes simming.");
    // The queued answers are used in order: 1 starts the run, 0 declines the stop in week 9, 1
    // confirms it in week 10. Week 10 still moves iWeek to 11, so two weeks are counted.
    const int iPlayed = modWeek::RunSeason(
        [&] {
            if (modGlobals::g_oConfig->iWeek <= 10)
                modWeek::StopSeasonRun();
            ++modGlobals::g_oConfig->iWeek;
        },
        {});
    EXPECT_EQ(iPlayed, 2);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 11);
    EXPECT_EQ(host.Questions().back(), "Are you sure you would like to stop the sim at the end of this week?");
    EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
    EXPECT_EQ(modSimEngine::g_iNoProgress, 0);
}

// An empty string means the button may be used. The second argument is 0 outside multiplayer, and
// the third tells whether the commissioner is logged in. In multiplayer a full season is refused
// even to the commissioner, a single week to anyone else.
TEST(WeekAdvanceSimButtons, MultiplayerRules) {
    using modWeek::eSimButton;
    EXPECT_EQ(modWeek::SimRefusal(eSimButton::Season, 0, 0), "");
    EXPECT_EQ(modWeek::SimRefusal(eSimButton::Week, 0, 0), "");
    EXPECT_EQ(modWeek::SimRefusal(eSimButton::Season, 5, 1), "You cannot sim full seasons in multiplayer mode.");
    EXPECT_EQ(modWeek::SimRefusal(eSimButton::Week, 5, 0), "Only the commissioner can sim games in multiplayer mode.");
    EXPECT_EQ(modWeek::SimRefusal(eSimButton::Week, 5, 1), "");
}

} // namespace

namespace {

TEST_F(WeekAdvanceAlgorithms, AFaultInOneTeamsTrimLeavesTheOthersTrimmed) {
    // The trim skips computer teams, so team 2 has to be human as well for its offers to be
    // withdrawn.
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    // Team 1's scholarship count cannot be taken: its trim fails.
    clsTeam& broken = *modGlobals::g_oTeams->ItemById(1);
    for (std::int32_t id : {901, 902}) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = id;
        // Two of these add up to 60000, above the 32767 a signed 16-bit integer can hold.
        p->iScholarship = 30000;
        modGlobals::g_oPlayers->Add(p);
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = id;
        broken.RosterPlayer()->Add(e);
    }
    // Team 2 holds 70 offers with no scholarship players: excess 4.
    clsTeam& t = *modGlobals::g_oTeams->ItemById(2);
    for (std::int32_t i = 1; i <= 70; ++i)
        Decision(t, 3000 + i, 1);
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 12;
    // The quiet mode needs no queued answer. The advance out of Offseason week 12 includes the
    // trim, and the fault in team 1 must not keep the week from moving to 13.
    modWeek::AdvanceWeek(2);
    // Item counts from 1, so 66 is the last offer kept and 67 the first one withdrawn.
    EXPECT_EQ(t.Item(66)->iOffer, 1);
    EXPECT_EQ(t.Item(67)->iOffer, 0);
    EXPECT_EQ(t.Item(70)->iOffer, 0);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 13);
}

} // namespace

namespace {

// AdvanceFromStageScreen puts its own checks ahead of the advance. It returns 1 when the week
// moved on and 0 when a check or a No stopped it.
TEST_F(WeekAdvanceLeague, TheStageScreensChecksBeforeTheAdvance) {
    auto& c = *modGlobals::g_oConfig;
    // A multiplayer league: only the logged-in commissioner.
    c.iMultiplayer = 1234;
    modGlobals::g_iCommishLogin = 0;
    c.SetStage("Training Camp");
    c.iWeek = 2;
    host.ExpectMessage("Only the league commissioner can advance weeks.");
    EXPECT_EQ(modWeek::AdvanceFromStageScreen(), 0);
    EXPECT_EQ(c.iWeek, 2);
    c.iMultiplayer = 0;
    // The season's weeks are played, not advanced.
    c.SetStage("Season");
    c.iWeek = 21;
    EXPECT_EQ(modWeek::AdvanceFromStageScreen(), 0);
    EXPECT_TRUE(host.Questions().empty());
    // Money left in a recruiting week: No stays, Yes goes on to the week's question.
    modGlobals::g_oOptions->SetHumanRecruitAI(1, 1);
    // The 500 left unspent brings up the extra question in week 9.
    modGlobals::g_oTeams->ItemById(1)->CurRecBudget = 500;
    c.SetStage("Offseason");
    c.iWeek = 9;
    host.QueueAnswer(0);
    EXPECT_EQ(modWeek::AdvanceFromStageScreen(), 0);
    EXPECT_EQ(host.Questions().back(), "You still have funds available or visit requests available. Are you sure you "
                                       "want to proceed to the next week without using them?");
    // The first Yes answers the funds warning, the second the week's own question, so both must be
    // queued before the call.
    host.QueueAnswer(1);
    host.QueueAnswer(1);
    EXPECT_EQ(modWeek::AdvanceFromStageScreen(), 1);
    EXPECT_EQ(host.Questions().back(), "Would you like to advance to week 10?");
    EXPECT_EQ(c.iWeek, 10);
}

} // namespace
