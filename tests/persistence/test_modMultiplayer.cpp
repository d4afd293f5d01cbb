#include "persistence/modMultiplayer.h"

#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/RecordBytes.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecPlayerSettings.h"
#include "persistence/modRecTeamSettings.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace persistence_test;
using namespace modGlobals;
namespace fs = std::filesystem;

namespace {

Bytes ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CoachFileTest : ::testing::Test {
    LeagueFixture fx;
    fs::path path;

    void SetUp() override {
        g_oConfig->SetStage("Training Camp");
        g_oConfig->iMultiplayer = 4321;
        path = modMultiplayer::CoachFilePath(kTeamA);
    }
    clsTeam& TeamA() { return *g_oTeams->ItemById(kTeamA); }
    void Export() {
        fx.host.ExpectMessage("Your multiplayer file is stored here: ");
        modMultiplayer::ExportCoachFile(kTeamA);
    }
    // Imports a file that must be refused, and checks that the league kept its values.
    void ExpectRefused(const std::string& sReason) {
        const std::int32_t lTrainer = TeamA().Trainer;
        fx.host.ExpectMessage(sReason);
        EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 0);
        EXPECT_EQ(TeamA().Trainer, lTrainer);
        EXPECT_TRUE(fs::exists(path)); // not set aside
    }
};

} // namespace

TEST(CoachFileRecords, TeamSettingsAndPlayerSettingsLayTheirFieldsInOrder) {
    using T = clsTeam;
    const std::vector<MemberAt<T>> fields = {
        Long(&T::HeadCoach, 2),        Long(&T::OffCoord, 6),       Long(&T::DefCoord, 10),      Long(&T::STCoach, 14),
        Long(&T::Trainer, 18),         Long(&T::StrCoach, 22),      Long(&T::Tutors, 26),        Long(&T::ScoutAdvanced, 102),
        Int(&T::ScoutService, 106),    Int(&T::SwitchOff, 136),     Int(&T::SwitchDef, 138),     Int(&T::iOffGameplan, 140),
        Int(&T::iDefGameplan, 142),    Int(&T::iUseOffPlaybook, 144), Int(&T::iUseDefPlaybook, 146), Int(&T::iUsePlaybook, 148),
        Dbl(&T::dMorale, 150),         Dbl(&T::dHealth, 158),       Int(&T::iSeasonHours, 570),  Long(&T::RecBudget, 572),
        Long(&T::CurRecBudget, 576),   Long(&T::StaffBudget, 580),  Long(&T::RecPerOffer, 584),  Int(&T::iFourthDown, 838),
        Int(&T::iMaxFG, 840)};
    T team;
    FillMembers(team, fields);
    team.Id = 9;
    team.iOffense = 5;
    team.iDefense = 6;
    team.SetScoutRecruitSalary(8, 1001);
    team.SetScoutRegionSalary(5, 1002);
    team.SetScoutCollegeSalary(2, 1003);
    team.SetServBonus(5, 1004);
    team.SetUniformNumber(100, 1005);
    team.SetRBRun(2, 11);
    team.SetWREnd(2, 12);
    team.SetShortPrimary(10, 13);
    team.SetLongPrimary(10, 14);
    team.SetInsideRun(15, 15);
    team.SetLongPass(15, 16);
    team.SetBlitz1(3, 17);
    team.SetZone(3, 18);
    team.SetBlitzPos(8, 19);
    team.SetDefRun(10, 20);
    team.SetDefPass(10, 21);
    team.OffDepth()->SetQB(1, 3001);
    team.OffDepth()->SetLockPos(1, 1);
    team.DefDepth()->Captain = 3002;
    team.STDepth()->SetHolder(3, 3003);
    auto roster = team.RosterPlayer();
    roster->QB = 3004;
    roster->Starters = 3005;
    roster->PriorityCount = 1;
    roster->SetPriority(1, "QB");
    auto e = std::make_shared<clsRosterPlayer>();
    e->lId = 3006;
    roster->Add(e);
    const Bytes b = WriteRecord(modRecTeamSettings::Layout(), team);
    ASSERT_EQ(b.size(), 3213u);
    ExpectMembers(b, fields);
    EXPECT_EQ(I16(b, 0), 9);
    EXPECT_EQ(I16(b, 132), 5);
    EXPECT_EQ(I16(b, 134), 6);
    const std::pair<std::size_t, std::int32_t> longs[] = {
        {30 + 32, 1001}, {66 + 20, 1002}, {90 + 8, 1003}, {108 + 20, 1004}, {166 + 400, 1005}};
    for (auto [n, v] : longs)
        EXPECT_EQ(I32(b, n), v) << "offset " << n;
    const std::pair<std::size_t, std::int16_t> ints[] = {
        {588 + 4, 11},  {606 + 4, 12},  {612 + 20, 13}, {656 + 20, 14}, {678 + 30, 15}, {806 + 30, 16},
        {842 + 6, 17},  {882 + 6, 18},  {890 + 16, 19}, {908 + 20, 20}, {952 + 20, 21}};
    for (auto [n, v] : ints)
        EXPECT_EQ(I16(b, n), v) << "offset " << n;
    // The four team blocks, without lock flags and priorities.
    EXPECT_EQ(I32(b, 974 + 4), 3001);
    EXPECT_TRUE(ZeroBytes(b, 974 + 432, 202));
    EXPECT_EQ(I32(b, 1644 + 644), 3002);
    EXPECT_EQ(I32(b, 2292 + 148 + 12), 3003);
    EXPECT_EQ(I16(b, 2658), 3004);
    EXPECT_TRUE(ZeroBytes(b, 2658 + 40, 107));
    EXPECT_EQ(I16(b, 2658 + 147), 3005);
    EXPECT_EQ(I16(b, 2658 + 149), 1);
    EXPECT_EQ(I32(b, 2658 + 155), 3006);

    clsPlayer player;
    player.Id = 123456;
    player.Active = 2;
    player.iRedshirt = 1;
    player.iAcadHours = 7;
    player.SetTraining(1, 8);
    player.SetTraining(4, 9);
    const Bytes p = WriteRecord(modRecPlayerSettings::Layout(), player);
    ASSERT_EQ(p.size(), 20u);
    EXPECT_EQ(I32(p, 0), 123456);
    EXPECT_EQ(I16(p, 4), 2);
    EXPECT_EQ(I16(p, 6), 1);
    EXPECT_EQ(I16(p, 8), 7);
    EXPECT_EQ(I16(p, 10), 0);
    EXPECT_EQ(I16(p, 12), 8);
    EXPECT_EQ(I16(p, 18), 9);
}

TEST_F(CoachFileTest, ExportWritesTheWholeFileUnderTheLeaguesFolder) {
    modMultiplayer::AddDeletedEmail(2);
    g_oOptions->SetHumanTrainAI(1, kTeamA);
    Export();
    EXPECT_EQ(path, platform::DataPath("multiplayer") / "TL" / "Team3.coa");
    const Bytes b = ReadFile(path);
    EXPECT_EQ(Text(b, 0, 75), "Test League" + std::string(64, ' '));
    EXPECT_EQ(I16(b, 75), kTeamA);
    EXPECT_EQ(Text(b, 77, 20), "Training Camp       ");
    EXPECT_EQ(I16(b, 97), 5);
    EXPECT_EQ(I16(b, 99), 3);          // the coach file's format
    EXPECT_EQ(I16(b, 101), kTeamA);    // the team settings follow
    // The password itself is nowhere in the file.
    const std::int16_t iPassword = 1234 + kTeamA;
    const std::uint8_t pw[2] = {static_cast<std::uint8_t>(iPassword & 0xFF), static_cast<std::uint8_t>(iPassword >> 8)};
    EXPECT_EQ(std::search(b.begin(), b.end(), pw, pw + 2), b.end());
    // The file ends with the deleted e-mails, the task switches and the 32-byte signature.
    ASSERT_GT(b.size(), 72u);
    const std::size_t nEnd = b.size() - 32;
    EXPECT_EQ(I32(b, nEnd - 28), 1);
    EXPECT_EQ(I32(b, nEnd - 24), 2);
    EXPECT_EQ(I16(b, nEnd - 20), 87);
    EXPECT_EQ(I16(b, nEnd - 18), 1);   // budget
    EXPECT_EQ(I16(b, nEnd - 14), 1);   // roster
    EXPECT_EQ(I16(b, nEnd - 4), 1);    // training
}

TEST_F(CoachFileTest, InTheSeasonAnUnplayableTeamIsNotExportedAndTheOldFileStays) {
    Export();
    const Bytes before = ReadFile(path);
    g_oConfig->SetStage("Season");
    auto plan = g_aoOffGameplans[kTeamA].Item(1);
    plan->SetOffGameplanIR(3, 2, 1, 2, 3, 0);
    fx.host.ExpectMessage("The School 3 gameplan (Balanced) does not add up to 100% for each situation. The current "
                          "error is at Third down, 3-6 yards, Own Red Zone, Tied, and last 2 minutes in 4th or OT.");
    modMultiplayer::ExportCoachFile(kTeamA);
    EXPECT_NE(fx.host.Messages().back().find("\r\n Please select a valid gameplan before exporting the game file."),
              std::string::npos);
    plan->SetOffGameplanIR(3, 2, 1, 2, 3, 20);
    // The fixture's charts hold two quarterbacks and nothing else of the offence.
    fx.host.ExpectMessage("The School 3 lineup is not set up correctly! The problem is at the RB "
                          "position.\r\nPlease correct the issue(s) before exporting the game file.");
    modMultiplayer::ExportCoachFile(kTeamA);
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(CoachFileTest, ImportCarriesTheCoachsWeekIntoTheMasterCopy) {
    clsTeam& team = TeamA();
    // The coach's week: staff, a chart, two players cut, a new offer, a watch list, requests.
    team.Trainer = 123;
    team.OffDepth()->SetQB(1, 1011);
    team.RosterPlayer()->Delete(std::string("1012"));
    team.RosterPlayer()->Delete(std::string("1013"));
    g_oPlayers->ItemById(1010)->Active = 2;
    g_oPlayers->ItemById(1010)->SetTraining(2, 5);
    auto offer = std::make_shared<clsRecruitDecision>();
    offer->lId = 4000;
    offer->iOffer = 1;
    team.Add(offer);
    g_aoWatchList[kTeamA].Clear();
    for (std::int32_t l : {4000, 0, 4001}) {
        auto w = std::make_shared<clsWatch>();
        w->Id = l;
        g_aoWatchList[kTeamA].Add(w);
    }
    g_iScheduleBids[kTeamA][4] = -37;
    g_iScheduleBids[kTeamA][20] = 1;
    modMultiplayer::AddDeletedEmail(2);
    g_oOptions->SetHumanStaffAI(1, kTeamA);
    auto plan7 = std::make_shared<clsOffGamePlan>(*g_aoOffGameplans[kTeamA].Item(1));
    plan7->Id = 7;
    g_aoOffGameplans[kTeamA].Add(plan7);
    g_aoOffGameplans[kTeamA].Item(1)->SetName("Changed");
    g_oConfig->iWeek = 9;
    Export();

    // The master copy as it was before the coach's week.
    team.Trainer = 100001;
    team.OffDepth()->SetQB(1, 1010);
    for (std::int32_t l : {1012, 1013}) {
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = l;
        team.RosterPlayer()->Add(e);
    }
    g_oPlayers->ItemById(1010)->Active = 1;
    team.Delete(std::string("4000"));
    g_aoWatchList[kTeamA].Clear();
    g_iScheduleBids[kTeamA] = {};
    g_oOptions->SetHumanStaffAI(0, kTeamA);
    g_aoOffGameplans[kTeamA].Delete(std::string("7"));
    g_aoOffGameplans[kTeamA].Item(1)->SetName("Balanced");
    auto pPlan1 = g_aoOffGameplans[kTeamA].Item(1);

    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(team.Trainer, 123);
    EXPECT_EQ(team.OffDepth()->GetQB(1), 1011);
    EXPECT_EQ(team.RosterPlayer()->Count(), 2);
    EXPECT_EQ(g_oPlayers->ItemById(1010)->Active, 2);
    EXPECT_EQ(g_oPlayers->ItemById(1010)->GetTraining(2), 5);
    EXPECT_EQ(team.Item(std::string("4000"))->iOffer, 1);
    EXPECT_EQ(g_oRecruits->ItemById(4000)->iOffers, 1);
    EXPECT_EQ(g_aoWatchList[kTeamA].Count(), 2);
    EXPECT_EQ(g_iScheduleBids[kTeamA][4], -37);
    EXPECT_EQ(g_iScheduleBids[kTeamA][20], 1);
    EXPECT_EQ(g_oOptions->GetHumanStaffAI(kTeamA), 1);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), 2);
    // Plan 1 was overwritten in place, plan 7 appended.
    EXPECT_EQ(g_aoOffGameplans[kTeamA].Item(1), pPlan1);
    EXPECT_EQ(pPlan1->GetName(), "Changed");
    EXPECT_EQ(g_aoOffGameplans[kTeamA].Item(2)->Id, 7);
    // The file is set aside; importing it again finds nothing, and an offer is counted once.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(fs::path(path).replace_extension(".old")));
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), -1);
    fs::rename(fs::path(path).replace_extension(".old"), path);
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(g_oRecruits->ItemById(4000)->iOffers, 1);
}

TEST_F(CoachFileTest, AFileOfAnotherLeagueWeekTeamOrStageChangesNothing) {
    Export();
    const std::int32_t lTrainer = TeamA().Trainer;
    TeamA().Trainer = 1;
    g_oConfig->iWeek = 6;
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), -3);
    g_oConfig->iWeek = 5;
    g_oConfig->SetStage("Season");
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), -5);
    g_oConfig->SetStage("Training Camp");
    g_oLeague->SetLeagueName("Another League");
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), -2);
    g_oLeague->SetLeagueName("Test League");
    fs::copy_file(path, modMultiplayer::CoachFilePath(kTeamB));
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamB), -4);
    EXPECT_EQ(TeamA().Trainer, 1);
    EXPECT_NE(lTrainer, 1);
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(CoachFileTest, AFileThatDoesNotFitTheTeamIsRefusedWhole) {
    clsTeam& team = TeamA();
    const std::int32_t lTrainer = team.Trainer;
    auto refuse = [&](const std::string& sReason, auto spoil, auto repair) {
        spoil();
        team.Trainer = 55;
        Export();
        team.Trainer = lTrainer;
        repair();
        ExpectRefused(sReason);
        fs::remove(path);
    };
    refuse("not signed with the team's password", [&] { team.iPassword = 9999; }, [&] { team.iPassword = 1234 + kTeamA; });
    refuse("player 2010", [&] { team.OffDepth()->SetQB(2, 2010); }, [&] { team.OffDepth()->SetQB(2, 1011); });
    refuse("player 2011", [&] { g_oPlayers->ItemById(2011)->Team = kTeamA; auto e = std::make_shared<clsRosterPlayer>(); e->lId = 2011; team.RosterPlayer()->Add(e); },
           [&] { g_oPlayers->ItemById(2011)->Team = kTeamB; team.RosterPlayer()->Delete(std::string("2011")); });
    refuse("playbooks are not those", [&] { g_oCoaches->ItemById(1001)->iOffPlayBook = 2; auto p = std::make_shared<ClsOffFullPlaybook>(); p->Id = 2; g_oOffPlaybooks->Add(p); },
           [&] { g_oCoaches->ItemById(1001)->iOffPlayBook = 1; });
    refuse("e-mail 3 of another team", [] { modMultiplayer::AddDeletedEmail(3); }, [] { modMultiplayer::ClearDeletedEmails(); });
    refuse("coach 2001", [&] { team.OffCoord = 2001; }, [&] { team.OffCoord = 1002; });
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), 3);
}

TEST_F(CoachFileTest, ADamagedFileIsRefusedAndStaysWhereItIs) {
    Export();
    const Bytes good = ReadFile(path);
    Bytes longer = good;
    longer.push_back(0);
    Bytes flipped = good;
    flipped[good.size() / 2] ^= 0x01;
    struct Case { Bytes bytes; const char* sReason; };
    for (const Case& c : std::vector<Case>{
             {Bytes(good.begin(), good.begin() + 50), "truncated"},
             {Bytes(good.begin(), good.begin() + 3000), "damaged, or not signed"},
             {Bytes(good.begin(), good.end() - 1), "damaged, or not signed"},
             {longer, "damaged, or not signed"},
             {flipped, "damaged, or not signed"},
         }) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        ExpectRefused(c.sReason);
    }
}

TEST_F(CoachFileTest, OffseasonStaffWeeksReleaseTheCoordinatorsTheCoachLetGo) {
    g_oConfig->SetStage("Offseason");
    g_oConfig->iWeek = 3;
    auto coord = g_oCoaches->ItemById(1002);
    ASSERT_EQ(coord->Team, kTeamA);
    TeamA().OffCoord = 0;
    Export();
    TeamA().OffCoord = 1002;
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(TeamA().OffCoord, 0);
    EXPECT_EQ(coord->Team, 0);
}

TEST_F(CoachFileTest, TheLeagueAbbreviationNamesAFolderOnlyInsideTheMultiplayerFolder) {
    g_oLeague->SetLeagueAbbr("../..");
    const fs::path p = modMultiplayer::CoachFilePath(kTeamB);
    EXPECT_EQ(p.parent_path().parent_path(), platform::DataPath("multiplayer"));
    EXPECT_EQ(p.filename(), "Team7.coa");
}
