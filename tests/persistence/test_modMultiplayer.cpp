#include "persistence/modMultiplayer.h"

#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/RecordBytes.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modRecPlayerSettings.h"
#include "persistence/modRecTeamSettings.h"
#include "platform/OwnFiles.h"
#include "platform/Paths.h"
#include "support/DamagedTable.h"
#include "support/LeagueDigest.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"
#include "support/RefusingDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

using namespace persistence_test;
using namespace modGlobals;
using testing_support::ReferenceRow;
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
    // The whole league as a save would keep it, with the e-mails an import deletes.
    static Bytes LeagueImage() {
        Bytes b = modBinary::BuildSaveFile();
        const std::string sEmails = modDatabase::g_dbStats.QueryValue("SELECT group_concat(Id) FROM Emails").AsText();
        b.insert(b.end(), sEmails.begin(), sEmails.end());
        return b;
    }
    // Imports a file that must be refused, and checks that the league kept its values.
    void ExpectRefused(const std::string& sReason) {
        const Bytes before = LeagueImage();
        fx.host.ExpectMessage(sReason);
        EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 0);
        EXPECT_TRUE(LeagueImage() == before) << "a refused import changed the league";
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
    FillMembers(team, fields, RangesOf(modRecTeamSettings::Layout()));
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
    ExpectMembers(b, fields, 0, RangesOf(modRecTeamSettings::Layout()));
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
    EXPECT_EQ(I16(b, 99), kTeamA); // the team settings follow the week directly
    // The password stands nowhere in the file.
    const std::int16_t iPassword = 1234 + kTeamA;
    const std::uint8_t pw[2] = {static_cast<std::uint8_t>(iPassword & 0xFF), static_cast<std::uint8_t>(iPassword >> 8)};
    EXPECT_EQ(std::search(b.begin(), b.end(), pw, pw + 2), b.end());
    // The file ends with the deleted e-mails, 87 and the nine task switches.
    ASSERT_GT(b.size(), 40u);
    const std::size_t nEnd = b.size();
    EXPECT_EQ(I32(b, nEnd - 28), 1);
    EXPECT_EQ(I32(b, nEnd - 24), 2);
    EXPECT_EQ(I16(b, nEnd - 20), 87);
    EXPECT_EQ(I16(b, nEnd - 18), 1); // budget
    EXPECT_EQ(I16(b, nEnd - 14), 1); // roster
    EXPECT_EQ(I16(b, nEnd - 4), 1);  // training
}

// A link planted at the file's temporary name in the user data folder is
// replaced, never written through; a coach file that is a link is not read.
TEST_F(CoachFileTest, ACoachFileIsNeverWrittenOrReadThroughALink) {
    const fs::path mine = fx.folders.Root() / "mine.txt";
    std::ofstream(mine) << "the user's own";
    fs::create_directories(path.parent_path());
    fs::create_symlink(mine, path.string() + ".tmp");
    Export();
    EXPECT_EQ(testing_support::ReadText(mine), "the user's own");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(I16(ReadFile(path), 75), kTeamA);

    // A coach file that is a link is refused by name, its target not read.
    fs::rename(path, fx.folders.Root() / "Team3.coa");
    fs::create_symlink(fx.folders.Root() / "Team3.coa", path);
    fx.host.ExpectMessage(platform::ShownPath(path) + " is a link");
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 0);
}

TEST_F(CoachFileTest, InTheSeasonAnUnplayableTeamIsNotExportedAndItsEarlierFileIsRemoved) {
    g_oConfig->SetStage("Season");
    auto plan = g_aoOffGameplans[kTeamA].Item(1);
    plan->SetOffGameplanIR(3, 2, 1, 2, 3, 0);
    const Bytes earlier(10, 1);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(earlier.data()), 10);
    fx.host.ExpectMessage("The School 3 gameplan (Balanced) does not add up to 100% for each situation. The current "
                          "error is at Third down, 3-6 yards, Own Red Zone, Tied, and last 2 minutes in 4th or OT.");
    modMultiplayer::ExportCoachFile(kTeamA);
    EXPECT_NE(fx.host.Messages().back().find("\r\n Please select a valid gameplan before exporting the game file."),
              std::string::npos);
    EXPECT_FALSE(fs::exists(path)); // the commissioner cannot take last week's file for this one
    plan->SetOffGameplanIR(3, 2, 1, 2, 3, 20);
    // The fixture's charts hold two quarterbacks and nothing else of the offence.
    fx.host.ExpectMessage("The School 3 lineup is not set up correctly! The problem is at the RB "
                          "position.\r\nPlease correct the issue(s) before exporting the game file.");
    modMultiplayer::ExportCoachFile(kTeamA);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(CoachFileTest, ImportCarriesTheCoachsWeekIntoTheMasterCopy) {
    clsTeam& team = TeamA();
    modDatabase::g_dbStats.Execute("INSERT INTO Emails VALUES (4, 'to every team', 0)");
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
    g_oTeams->ItemById(kTeamB)->iConference = 6;
    g_iScheduleBids[kTeamA][4] = -kTeamB;
    g_iScheduleBids[kTeamA][20] = 2013; // a series
    g_iScheduleBids[kTeamA][5] = 37;   // no such team: left out
    g_iScheduleBids[kTeamA][7] = kTeamB;
    g_iScheduleBids[kTeamA][23] = 1;   // a series mark of no year: left out
    // The coach deleted his own e-mail, one to every team, and one that is not his.
    for (std::int32_t l : {2, 4, 3})
        modMultiplayer::AddDeletedEmail(l);
    g_oOptions->SetHumanStaffAI(1, kTeamA);
    auto plan7 = std::make_shared<clsOffGamePlan>(*g_aoOffGameplans[kTeamA].Item(1));
    plan7->Id = 7;
    plan7->iTeam = kTeamB; // stored as it comes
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

    fx.host.ExpectMessage("The coach file of School 3 was imported. Left out, game requests for no team of another "
                          "conference, weeks 5, 7.");
    fx.host.ExpectMessage("The coach file of School 3 was imported. Left out of the watch list, recruits the league "
                          "no longer has: 4001.");
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(team.Trainer, 123);
    EXPECT_EQ(team.OffDepth()->GetQB(1), 1011);
    EXPECT_EQ(team.RosterPlayer()->Count(), 2);
    EXPECT_EQ(g_oPlayers->ItemById(1010)->Active, 2);
    EXPECT_EQ(g_oPlayers->ItemById(1010)->GetTraining(2), 5);
    EXPECT_EQ(team.Item(std::string("4000"))->iOffer, 1);
    EXPECT_EQ(g_oRecruits->ItemById(4000)->iOffers, 1);
    EXPECT_EQ(g_aoWatchList[kTeamA].Count(), 1);
    EXPECT_EQ(g_aoWatchList[kTeamA].Item(1)->Id, 4000);
    EXPECT_EQ(g_iScheduleBids[kTeamA][4], -kTeamB);
    EXPECT_EQ(g_iScheduleBids[kTeamA][20], 2013);
    EXPECT_EQ(g_iScheduleBids[kTeamA][5], 0);
    EXPECT_EQ(g_iScheduleBids[kTeamA][7], 0);
    EXPECT_EQ(g_iScheduleBids[kTeamA][23], 0);
    EXPECT_EQ(g_oOptions->GetHumanStaffAI(kTeamA), 1);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT group_concat(Id) FROM Emails").AsText(), "1,3");
    // Plan 1 was overwritten in place, plan 7 appended.
    EXPECT_EQ(g_aoOffGameplans[kTeamA].Item(1), pPlan1);
    EXPECT_EQ(pPlan1->GetName(), "Changed");
    EXPECT_EQ(g_aoOffGameplans[kTeamA].Item(2)->Id, 7);
    EXPECT_EQ(g_aoOffGameplans[kTeamA].Item(2)->iTeam, kTeamB);
    // The file is set aside; importing it again finds nothing, and an offer is counted once.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::exists(fs::path(path).replace_extension(".old")));
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), -1);
    fs::rename(fs::path(path).replace_extension(".old"), path);
    fx.host.ExpectMessage("weeks 5, 7.");
    fx.host.ExpectMessage("no longer has: 4001.");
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

namespace {

void Put16(Bytes& b, std::size_t n, std::int16_t v) { std::memcpy(b.data() + n, &v, 2); }
void Put32(Bytes& b, std::size_t n, std::int32_t v) { std::memcpy(b.data() + n, &v, 4); }
void PutF64(Bytes& b, std::size_t n, double v) { std::memcpy(b.data() + n, &v, 8); }

void WriteFile(const fs::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

constexpr std::size_t kSettings = 99; // the team-settings record in the file

// Writes an exported file at p as the coach's copy writes it in that stage and
// week, and puts the master copy in the same stage and week.
void WriteAsOfWeek(const fs::path& p, Bytes b, const std::string& sStage, int iWeek) {
    std::memcpy(b.data() + 77, (sStage + std::string(20 - sStage.size(), ' ')).data(), 20);
    Put16(b, 97, static_cast<std::int16_t>(iWeek));
    WriteFile(p, b);
    g_oConfig->SetStage(sStage);
    g_oConfig->iWeek = static_cast<std::int16_t>(iWeek);
}

} // namespace

TEST_F(CoachFileTest, ADamagedFileIsRefusedAndStaysWhereItIs) {
    Export();
    const Bytes good = ReadFile(path);
    // The roster count follows both playbooks and the (empty) defensive and
    // one offensive game plan lists; find it from the end: watch list of one
    // id, bids, no e-mails, the switch trailer, before them two decisions.
    const std::size_t nWatch = good.size() - 20 - 4 - 64 - 6;
    const std::size_t nDecisions = nWatch - 2 * 28 - 2;
    struct Case {
        const char* sWhat;
        std::function<void(Bytes&)> damage;
        const char* sReason;
    };
    const Case cases[] = {
        {"cut in the header", [](Bytes& b) { b.resize(50); }, "truncated"},
        {"cut in the settings", [](Bytes& b) { b.resize(3000); }, "truncated"},
        {"cut in the switches", [](Bytes& b) { b.pop_back(); }, "truncated"},
        {"a byte too many", [](Bytes& b) { b.push_back(0); }, "unexpected bytes"},
        {"the settings of another team", [](Bytes& b) { Put16(b, kSettings, kTeamB); }, "settings of team 7"},
        {"more decisions than bytes", [&](Bytes& b) { Put16(b, nDecisions, 3000); }, "truncated"},
        {"a negative count", [&](Bytes& b) { Put16(b, nDecisions, -1); }, "-1 recruiting decisions"},
        {"more deleted e-mails than the list holds", [](Bytes& b) { Put32(b, b.size() - 24, 501); }, "501 deleted"},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        c.damage(bad);
        WriteFile(path, bad);
        ExpectRefused(c.sReason);
    }
    // A file larger than any coach file is refused before any of it is read.
    WriteFile(path, good);
    fs::resize_file(path, modMultiplayer::MaxCoachFileSize() + 1);
    ExpectRefused("larger than any coach file");
}

// The one step of an import that writes, the deletion of the coach's mails,
// comes first: the disk refusing it leaves the league as it was and whole,
// and the file where it lies.
TEST_F(CoachFileTest, AnImportTheDiskRefusesChangesNothingAndLeavesTheLeagueWhole) {
    modMultiplayer::AddDeletedEmail(2);
    Export();
    TeamA().Trainer = 555; // the file's trainer differs from the master's
    const auto before = testing_support::LeagueDigest();
    testing_support::RefusingDisk disk;
    disk.RefuseFromNow();
    fx.host.ExpectMessage("was not imported; nothing was changed.\n(the league's files could not be read or written)");
    EXPECT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 0);
    disk.Lift();
    EXPECT_EQ(TeamA().Trainer, 555);
    EXPECT_EQ(testing_support::LeagueDigest(), before);
    EXPECT_TRUE(modGlobals::LeagueIsWhole());
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(CoachFileTest, AFileHoldingWhatTheGameNeverWritesIsRefusedWhole) {
    g_oConfig->SetStage("Offseason");
    g_oConfig->iWeek = 9;
    TeamA().iSeasonHours = 40;
    Export();
    const Bytes good = ReadFile(path);
    const std::size_t nLastDecision = good.size() - 20 - 4 - 64 - 6 - 28;
    // The last player's settings stand before the two decisions and their count.
    const std::size_t nLastPlayer = nLastDecision - 28 - 2 - 20;
    ASSERT_NE(g_oPlayers->ItemById(I32(good, nLastPlayer)), nullptr);
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* sWhat;
        std::function<void(Bytes&)> spoil;
        const char* sReason;
    };
    const Case cases[] = {
        {"morale not a number", [&](Bytes& b) { PutF64(b, kSettings + 150, dNaN); }, "dMorale holds a value that is not"},
        {"infinite health", [&](Bytes& b) { PutF64(b, kSettings + 158, dInf); }, "dHealth holds a value that is not"},
        {"points not a number", [&](Bytes& b) { PutF64(b, nLastDecision + 4, dNaN); }, "dPoints holds a value"},
        {"a style the game lacks", [](Bytes& b) { Put16(b, kSettings + 132, 9); }, "iOffense"},
        {"a salary below zero", [](Bytes& b) { Put32(b, kSettings + 18, -5); }, "Trainer"},
        {"points below zero", [&](Bytes& b) { PutF64(b, nLastDecision + 4, -1.0); }, "below zero"},
        {"a raised staff budget", [](Bytes& b) { Put32(b, kSettings + 580, 900000); }, "raises the team's StaffBudget"},
        {"a raised recruiting budget", [](Bytes& b) { Put32(b, kSettings + 572, 700001); }, "raises the team's RecBudget"},
        {"staff beyond the budget", [](Bytes& b) { Put32(b, kSettings + 22, 2000000); }, "more than the staff budget"},
        {"points for nothing", [&](Bytes& b) { PutF64(b, nLastDecision + 4, 5000.0); }, "recruiting points for 0"},
        {"money from nowhere", [](Bytes& b) { Put32(b, kSettings + 576, 690000); }, "raises the team's CurRecBudget"},
        {"money below zero", [](Bytes& b) { Put32(b, kSettings + 576, -1); }, "CurRecBudget -1 is below zero"},
        {"points past any number", [&](Bytes& b) { PutF64(b, nLastDecision + 4, 1e300); }, "gains 1e+300 recruiting"},
        {"another team's head coach", [](Bytes& b) { Put32(b, kSettings + 2, 2001); }, "HeadCoach 2001 is a coach of team 7"},
        {"no head coach", [](Bytes& b) { Put32(b, kSettings + 2, 0); }, "HeadCoach 0 names no coach"},
        {"another team's coordinator", [](Bytes& b) { Put32(b, kSettings + 6, 2002); }, "OffCoord 2002 is a coach of team 7"},
        {"a coordinator nobody is", [](Bytes& b) { Put32(b, kSettings + 10, 999999); }, "DefCoord 999999 names no coach"},
        {"morale past the scale", [](Bytes& b) { PutF64(b, kSettings + 150, 1e308); }, "dMorale 1e+308 lies outside 0 to 5"},
        {"morale below it", [](Bytes& b) { PutF64(b, kSettings + 150, -1e9); }, "dMorale -1000000000 lies outside"},
        {"health changed", [](Bytes& b) { PutF64(b, kSettings + 158, 1e308); }, "dHealth 1e+308 is not the team's 0.875"},
        {"a chart slot naming no player", [](Bytes& b) { Put32(b, kSettings + 974 + 4, -3); }, "OffDepth.QB(1)"},
        {"a request for team 300", [&](Bytes& b) { Put16(b, good.size() - 20 - 4 - 64 + 2, 300); }, "week 1"},
        {"a pool past any season's", [](Bytes& b) { Put16(b, kSettings + 570, 32767); }, "iSeasonHours"},
        {"a pool below what can be taken", [](Bytes& b) { Put16(b, kSettings + 570, -2001); }, "iSeasonHours"},
        {"hours from nowhere", [](Bytes& b) { Put16(b, kSettings + 570, 41); }, "gives 65 study hall hours where the team has 64"},
        {"more hours than the screen gives", [&](Bytes& b) { Put16(b, nLastPlayer + 8, 16); }, "iAcadHours"},
        {"hours below none", [&](Bytes& b) { Put16(b, nLastPlayer + 8, -1); }, "iAcadHours"},
        {"hours the pool never gave", [&](Bytes& b) { Put16(b, nLastPlayer + 8, 15); }, "study hall hours where the team has 64"},
        {"an offensive playbook switch of 2", [](Bytes& b) { Put16(b, kSettings + 144, 2); }, "iUseOffPlaybook"},
        {"a defensive playbook switch below off", [](Bytes& b) { Put16(b, kSettings + 146, -1); }, "iUseDefPlaybook"},
        {"a playbook switch of 32767", [](Bytes& b) { Put16(b, kSettings + 148, 32767); }, "iUsePlaybook"},
        {"a scouting service the league lacks", [](Bytes& b) { Put16(b, kSettings + 106, 999); }, "ScoutService 999 names no scouting"},
        {"an offensive plan the team lacks", [](Bytes& b) { Put16(b, kSettings + 140, 77); }, "iOffGameplan 77 names no game plan"},
        {"a defensive plan the team lacks", [](Bytes& b) { Put16(b, kSettings + 142, 77); }, "iDefGameplan 77 names no game plan"},
        {"a style switch nothing sets", [](Bytes& b) { Put16(b, kSettings + 136, 5); }, "SwitchOff 5 is not the team's 1"},
        {"the other style switch", [](Bytes& b) { Put16(b, kSettings + 138, -7); }, "SwitchDef -7 is not the team's 2"},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        c.spoil(bad);
        WriteFile(path, bad);
        SCOPED_TRACE(c.sWhat);
        ExpectRefused(c.sReason);
    }
    // Money spent on effort buys as many points.
    Bytes paid = good;
    PutF64(paid, nLastDecision + 4, 11.5 + 2000.0);
    Put32(paid, kSettings + 576, 650000 - 2000);
    WriteFile(path, paid);
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(TeamA().CurRecBudget, 648000);
    EXPECT_EQ(TeamA().Item(std::string("1501"))->dPoints, 2011.5);
}

// Study hall hours move between the team's pool and its players only as the
// academics screen moves them: none made by naming a player twice, no pool
// spent below zero. A pool the computer's hand-out took below zero is the
// master copy's own and comes back in the coach's file unchanged.
TEST_F(CoachFileTest, StudyHallHoursMoveOnlyAsTheAcademicsScreenMovesThem) {
    clsTeam& team = TeamA();
    const std::vector<std::int32_t> roster = {1010, 1011, 1012, 1013}; // 6 hours each
    auto player = [](std::int32_t lId) { return g_oPlayers->ItemById(lId); };
    // The coach's copy: the pool and the players' hours he leaves; then the
    // master's as they were.
    auto exportWith = [&](std::int16_t iPool, const std::vector<std::int16_t>& aiHours, std::int16_t iMasterPool) {
        team.iSeasonHours = iPool;
        for (std::size_t i = 0; i < roster.size(); ++i)
            player(roster[i])->iAcadHours = aiHours[i];
        Export();
        team.iSeasonHours = iMasterPool;
        for (std::int32_t lId : roster)
            player(lId)->iAcadHours = 6;
    };

    // The player settings of the file: the count, then one record a roster player.
    auto playerRecords = [&](const Bytes& b) {
        const Bytes first = WriteRecord(modRecPlayerSettings::Layout(), *player(roster[0]));
        const auto it = std::search(b.begin(), b.end(), first.begin(), first.end());
        EXPECT_NE(it, b.end());
        const auto n = static_cast<std::size_t>(it - b.begin());
        EXPECT_EQ(I16(b, n - 2), static_cast<std::int16_t>(roster.size()));
        return n;
    };

    struct Refusal {
        const char* sWhat;
        std::int16_t iMasterPool;
        std::int16_t iFilePool;
        std::vector<std::int16_t> aiHours;
        const char* sReason;
    };
    const Refusal refusals[] = {
        {"every player at 15 from a pool of 8", 8, -28, {15, 15, 15, 15}, "its pool of 8 hours ends at -28"},
        {"one hour past the pool", 8, -1, {6, 6, 6, 15}, "its pool of 8 hours ends at -1"},
        {"the computer's negative pool spent further", -3, -4, {7, 6, 6, 6}, "its pool of -3 hours ends at -4"},
        {"hours taken back leaving it below zero", -3, -1, {4, 6, 6, 6}, "its pool of -3 hours ends at -1"},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.sWhat);
        exportWith(c.iFilePool, c.aiHours, c.iMasterPool);
        ExpectRefused(c.sReason);
        EXPECT_EQ(team.iSeasonHours, c.iMasterPool);
    }

    // Player 1010 named twice: given 0 hours, then 12 (his 6 counted twice, 12 applied).
    exportWith(8, {6, 6, 6, 6}, 8);
    Bytes twice = ReadFile(path);
    const std::size_t nPlayers = playerRecords(twice);
    Bytes again(twice.begin() + static_cast<std::ptrdiff_t>(nPlayers),
                twice.begin() + static_cast<std::ptrdiff_t>(nPlayers + modRecPlayerSettings::Layout().Size()));
    Put16(twice, nPlayers + 8, 0);
    Put16(again, 8, 12);
    Put16(twice, nPlayers - 2, static_cast<std::int16_t>(roster.size() + 1));
    twice.insert(twice.begin() + static_cast<std::ptrdiff_t>(nPlayers + 20), again.begin(), again.end());
    WriteFile(path, twice);
    ExpectRefused("Team3.coa is damaged: it holds the settings of player 1010 twice");
    EXPECT_EQ(player(1010)->iAcadHours, 6);

    // What the screen can save is taken: the pool spent to 0, and hours taken
    // back from a negative pool; the computer's negative pool, left alone.
    struct Import {
        const char* sWhat;
        std::int16_t iMasterPool;
        std::int16_t iFilePool;
        std::vector<std::int16_t> aiHours;
    };
    const Import imports[] = {
        {"the pool spent to 0", 8, 0, {14, 6, 6, 6}},
        {"hours taken back from a negative pool", -3, 2, {1, 6, 6, 6}},
        {"the computer's negative pool as it is", -3, -3, {6, 6, 6, 6}},
    };
    for (const Import& c : imports) {
        SCOPED_TRACE(c.sWhat);
        exportWith(c.iFilePool, c.aiHours, c.iMasterPool);
        ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
        EXPECT_EQ(team.iSeasonHours, c.iFilePool);
        for (std::size_t i = 0; i < roster.size(); ++i)
            EXPECT_EQ(player(roster[i])->iAcadHours, c.aiHours[i]) << roster[i];
    }
}

// In the early offseason the decisions are salary bids for coaches (weeks 1
// to 4) and transfer bids (5 to 7), which the game does not pay from the
// recruiting money: each is held to what such a bid can be.
TEST_F(CoachFileTest, EarlyOffseasonBidsHoldOnlyWhatABidCan) {
    g_oConfig->SetStage("Offseason");
    const double dTransferMost = 0.65 * 61.25 + 335; // the fixture's prestige, a candidate of no home
    struct Case {
        std::int16_t iWeek;
        const char* sWhat;
        std::function<void(Bytes&, std::size_t)> spoil;
        const char* sReason;
    };
    const Case cases[] = {
        {3, "a salary past any offer", [](Bytes& b, std::size_t n) { PutF64(b, n + 4, 1e6); }, "holds 1000000 points"},
        {3, "a salary past every number", [](Bytes& b, std::size_t n) { PutF64(b, n + 4, 1e300); }, "holds 1e+300"},
        {3, "money raised", [](Bytes& b, std::size_t) { Put32(b, kSettings + 576, 2147483647); }, "CurRecBudget"},
        {6, "interest past any bid", [](Bytes& b, std::size_t n) { PutF64(b, n + 4, 1e6); }, "holds 1000000 points"},
        {6, "a weekly effort on a bid", [&](Bytes& b, std::size_t n) { PutF64(b, n + 12, dTransferMost + 1); }, "more"},
        {6, "money below zero", [](Bytes& b, std::size_t) { Put32(b, kSettings + 576, -5); }, "below zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        g_oConfig->iWeek = c.iWeek;
        TeamA().CurRecBudget = 650000;
        Export();
        const Bytes good = ReadFile(path);
        Bytes bad = good;
        c.spoil(bad, good.size() - 20 - 4 - 64 - 6 - 28);
        WriteFile(path, bad);
        ExpectRefused(c.sReason);
    }
    // The most each bid can be is taken.
    for (const auto& [iWeek, dMost] : {std::pair{3, 700000.0}, std::pair{6, dTransferMost}}) {
        g_oConfig->iWeek = static_cast<std::int16_t>(iWeek);
        TeamA().Item(std::string("1501"))->dPoints = dMost;
        Export();
        TeamA().Item(std::string("1501"))->dPoints = 0;
        ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1) << iWeek;
        EXPECT_EQ(TeamA().Item(std::string("1501"))->dPoints, dMost);
    }
}

// Whatever the coach does in his own copy, in any stage and week, the master
// copy takes: here his file as exported, and in the recruiting weeks with a
// standing weekly effort taken back (its money returned, its points removed).
TEST_F(CoachFileTest, TheGamesOwnFileOfEveryStageAndWeekIsImported) {
    std::vector<std::pair<std::string, std::int16_t>> weeks = {{"Training Camp", 1}, {"Training Camp", 5}};
    for (std::int16_t w = 1; w <= 17; ++w)
        weeks.push_back({"Offseason", w});
    for (const auto& [sStage, iWeek] : weeks) {
        SCOPED_TRACE(sStage + " week " + std::to_string(iWeek));
        g_oConfig->SetStage(sStage);
        g_oConfig->iWeek = iWeek;
        clsTeam& team = TeamA();
        auto pDecision = team.Item(std::string("1500"));
        const double dPoints = pDecision->dPoints;
        const double dEffort = pDecision->dCurrPoints;
        const std::int32_t lMoney = team.CurRecBudget;
        const bool bRecruiting = iWeek >= 8 && sStage == "Offseason";
        if (bRecruiting) {
            team.CurRecBudget = static_cast<std::int32_t>(std::nearbyint(lMoney + dEffort));
            pDecision->dPoints -= dEffort;
            pDecision->dCurrPoints = 0;
        }
        Export();
        team.CurRecBudget = lMoney;
        pDecision->dPoints = dPoints;
        pDecision->dCurrPoints = dEffort;
        ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
        if (bRecruiting) {
            EXPECT_EQ(team.CurRecBudget, static_cast<std::int32_t>(std::nearbyint(lMoney + dEffort)));
            // Back as they were for the next week.
            team.CurRecBudget = lMoney;
            pDecision->dPoints = dPoints;
            pDecision->dCurrPoints = dEffort;
        }
    }
}

TEST_F(CoachFileTest, AnotherTeamsPlaybookIsRefused) {
    auto pCoachB = g_oCoaches->ItemById(2001);
    auto pBook = std::make_shared<ClsOffFullPlaybook>(*g_oOffPlaybooks->ItemById(1));
    pBook->Id = 2;
    g_oOffPlaybooks->Add(pBook);
    pCoachB->iOffPlayBook = 2;
    g_oCoaches->ItemById(1001)->iOffPlayBook = 2; // the coach's copy says he has team 7's book
    Export();
    g_oCoaches->ItemById(1001)->iOffPlayBook = 1;
    ExpectRefused("playbook 2 is that of a coach of team 7");
}

TEST_F(CoachFileTest, AnOffseasonFileWithADepartedChartedPlayerImportsWithItsOffers) {
    g_oConfig->SetStage("Offseason");
    g_oConfig->iWeek = 6;
    clsTeam& team = TeamA();
    // Player 1012 left in week 6: he is off the roster and on another team, but
    // both copies of the league still chart him.
    team.RosterPlayer()->Delete(std::string("1012"));
    g_oPlayers->ItemById(1012)->Team = kTeamB;
    team.DefDepth()->SetLDE(2, 1011);
    team.STDepth()->SetCoverage(11, 1010);
    team.SetUniformNumber(50, 1012);
    // His coach's week: an offer to a transfer candidate.
    auto bid = std::make_shared<clsRecruitDecision>();
    bid->lId = 2011;
    bid->iOffer = 2;
    bid->dPoints = 61.5;
    team.Add(bid);
    Export();
    team.Delete(std::string("2011"));

    fx.host.ExpectMessage("was imported. Left out, for players who no longer play for the team:\n" +
                          g_oPlayers->ItemById(1012)->GetFullName() +
                          ": uniform number 50, offensive chart Wingback 5, defensive chart LDE 1, special-teams chart "
                          "Coverage 1");
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(team.Item(std::string("2011"))->dPoints, 61.5);
    EXPECT_EQ(g_oPlayers->ItemById(2011)->iBids, 1);
    // The entries behind him moved up.
    EXPECT_EQ(team.OffDepth()->GetWingback(5), 0);
    EXPECT_EQ(team.DefDepth()->GetLDE(1), 1011);
    EXPECT_EQ(team.DefDepth()->GetLDE(2), 0);
    EXPECT_EQ(team.STDepth()->GetCoverage(10), 1010);
    EXPECT_EQ(team.STDepth()->GetCoverage(11), 1013);
    EXPECT_EQ(team.STDepth()->GetCoverage(12), 0);
    EXPECT_EQ(team.GetUniformNumber(50), 0);
    EXPECT_EQ(team.GetUniformNumber(12), 1010);
}

// The roster is pruned only when the file's roster size differs from the
// master's: a coach who cut one player and listed another in his place keeps
// the master roster whole, and the stranger is still never added.
TEST_F(CoachFileTest, ARosterOfTheMastersSizeLeavesTheMasterRosterAsItIs) {
    clsTeam& team = TeamA();
    team.RosterPlayer()->Delete(std::string("1013"));
    auto stranger = std::make_shared<clsRosterPlayer>();
    stranger->lId = 2010; // team B's player
    team.RosterPlayer()->Add(stranger);
    Export();
    team.RosterPlayer()->Delete(std::string("2010"));
    auto cut = std::make_shared<clsRosterPlayer>();
    cut->lId = 1013;
    team.RosterPlayer()->Add(cut);

    fx.host.ExpectMessage("Left out, for players who no longer play for the team:\n" +
                          g_oPlayers->ItemById(2010)->GetFullName() + ": roster");
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(team.RosterPlayer()->Count(), 4);
    EXPECT_TRUE(team.RosterPlayer()->Item(std::string("1013")));
    EXPECT_FALSE(team.RosterPlayer()->Item(std::string("2010")));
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

// Which coordinators a file that leaves their posts at 0 lets go, held against
// the written copy: each stage's weeks at both edges, each post on its own, so
// that only the coach of the post left empty leaves, and only in the weeks the
// copy names.
TEST_F(CoachFileTest, CoordinatorsLetGoLeaveTheTeamInTheWeeksOfTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/persistence/data/coach_file_offers.txt");
    clsTeam& team = TeamA();
    std::int32_t clsTeam::*const posts[] = {&clsTeam::OffCoord, &clsTeam::DefCoord, &clsTeam::STCoach};
    const std::int32_t alCoach[] = {team.OffCoord, team.DefCoord, team.STCoach};
    const std::int16_t iCampWeek = g_oConfig->iWeek;
    for (std::size_t k = 0; k < 3; ++k) {
        // The file of a coach who let the coordinator of post k go.
        g_oConfig->SetStage("Training Camp");
        g_oConfig->iWeek = iCampWeek;
        team.*posts[k] = 0;
        Export();
        team.*posts[k] = alCoach[k];
        const Bytes exported = ReadFile(path);
        for (const auto& week : ref.Table("coordinators released")) {
            const auto [iFirst, iLast] = testing_support::cells::Band(week.Text(1));
            for (const int iWeek : {iFirst, iLast}) {
                SCOPED_TRACE(week.Where(2) + " week " + std::to_string(iWeek) + ", post " + std::to_string(k + 1));
                WriteAsOfWeek(path, exported, week.Text(0), iWeek);
                for (std::size_t j = 0; j < 3; ++j) {
                    team.*posts[j] = alCoach[j];
                    g_oCoaches->ItemById(alCoach[j])->Team = kTeamA;
                }
                ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
                for (std::size_t j = 0; j < 3; ++j) {
                    const bool bLetGo = j == k;
                    EXPECT_EQ(team.*posts[j], bLetGo ? 0 : alCoach[j]) << "post " << j + 1;
                    EXPECT_EQ(g_oCoaches->ItemById(alCoach[j])->Team, bLetGo && week.Int(2) == 1 ? 0 : kTeamA)
                        << "the coach of post " << j + 1;
                }
            }
        }
        team.*posts[k] = alCoach[k];
        g_oCoaches->ItemById(alCoach[k])->Team = kTeamA;
    }
}

TEST_F(CoachFileTest, AFailedExportSaysSoInTheGamesOwnWords) {
    // No team of that id: the export fails before anything is written.
    fx.host.ExpectMessage("There was an error with your export.");
    modMultiplayer::ExportCoachFile(150);
    ASSERT_FALSE(fx.host.Messages().empty());
    EXPECT_EQ(fx.host.Messages().back(), "There was an error with your export. Please save the game and try again.");
    EXPECT_FALSE(fs::exists(modMultiplayer::CoachFilePath(150)));
}

// An error that broke off an action left the league not whole: its coach file
// would carry the half-made change into the commissioner's league, so the
// export is refused as every save is, in the same words, and nothing under
// multiplayer/ changes: no folder is made, and an earlier file stays as it was.
TEST_F(CoachFileTest, ALeagueLeftNotWholeIsNotExported) {
    struct Whole {
        ~Whole() { MarkLeagueWhole(); }
    } whole;
    const fs::path multiplayer = platform::DataPath("multiplayer");
    auto tree = [&] {
        std::map<std::string, Bytes> files;
        for (const auto& e : fs::recursive_directory_iterator(multiplayer))
            files[e.path().lexically_relative(multiplayer).string()] = e.is_regular_file() ? ReadFile(e.path()) : Bytes{};
        return files;
    };
    auto breakOff = [] {
        try {
            const LeagueChangeScope change;
            g_oConfig->iWeek = 6;
            throw std::runtime_error("disk I/O error");
        } catch (const std::runtime_error&) {
        }
        ASSERT_FALSE(LeagueIsWhole());
    };
    auto refused = [&] {
        const auto before = tree();
        const std::size_t nTold = fx.host.Messages().size();
        fx.host.ExpectMessage(kNotWholeSaveRefused);
        modMultiplayer::ExportCoachFile(kTeamA);
        ASSERT_EQ(fx.host.Messages().size(), nTold + 1);
        EXPECT_EQ(fx.host.Messages().back(), kNotWholeSaveRefused);
        EXPECT_EQ(tree(), before);
    };

    breakOff();
    refused();
    EXPECT_FALSE(fs::exists(path.parent_path())) << "the league's folder was made";

    MarkLeagueWhole();
    Export();
    breakOff();
    refused();
    EXPECT_TRUE(fs::exists(path)) << "the earlier file was removed";
}

TEST_F(CoachFileTest, TheLeagueAbbreviationNamesAFolderOnlyInsideTheMultiplayerFolder) {
    g_oLeague->SetLeagueAbbr("../..");
    const fs::path p = modMultiplayer::CoachFilePath(kTeamB);
    EXPECT_EQ(p.parent_path().parent_path(), platform::DataPath("multiplayer"));
    EXPECT_EQ(p.filename(), "Team7.coa");
}

// The weeks in which a decision the file brings counts as one more bid on a
// coach or a player, or as one more offer to a recruit, held against the
// written copy: each stage's bands at both edges, with a coach, a player and a
// recruit for every kind of decision, so that each figure is seen to move or
// stay in every week.
TEST_F(CoachFileTest, BidsAndOffersCountInTheWeeksOfTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/persistence/data/coach_file_offers.txt");
    const auto& kinds = ref.Table("decisions that count");
    clsTeam& team = TeamA();
    // Kind d decides on coach 6000 + d, player 7000 + d and recruit 8000 + d.
    const auto people = [](std::size_t d) {
        const auto l = static_cast<std::int32_t>(d);
        return std::array<std::int32_t, 3>{6000 + l, 7000 + l, 8000 + l};
    };
    const auto decide = [&](std::int32_t lId, std::int16_t iOffer) {
        auto p = std::make_shared<clsRecruitDecision>();
        p->lId = lId;
        p->iOffer = iOffer;
        team.Add(p);
    };
    for (std::size_t d = 0; d < kinds.size(); ++d) {
        const auto [lCoach, lPlayer, lRecruit] = people(d);
        auto c = std::make_shared<clsCoach>();
        c->Id = lCoach;
        g_oCoaches->Add(c);
        auto p = std::make_shared<clsPlayer>();
        p->Id = lPlayer;
        p->Team = kTeamB;
        g_oPlayers->Add(p);
        auto r = std::make_shared<clsRecruit>();
        r->Id = lRecruit;
        g_oRecruits->Add(r);
        for (const std::int32_t lId : people(d))
            decide(lId, static_cast<std::int16_t>(kinds[d].Int(2)));
    }
    Export();
    const Bytes exported = ReadFile(path);

    for (const auto& week : ref.Table("counted by week")) {
        const auto [iFirst, iLast] = testing_support::cells::Band(week.Text(1));
        for (const int iWeek : {iFirst, iLast}) {
            SCOPED_TRACE(week.Where(1) + " week " + std::to_string(iWeek));
            WriteAsOfWeek(path, exported, week.Text(0), iWeek);
            // The master copy before the import: the team's own decisions, no bids, no offers.
            for (std::size_t d = 0; d < kinds.size(); ++d)
                for (const std::int32_t lId : people(d)) {
                    team.Delete(std::to_string(lId));
                    if (kinds[d].Text(0) == "held")
                        decide(lId, static_cast<std::int16_t>(kinds[d].Int(1)));
                }
            for (std::size_t d = 0; d < kinds.size(); ++d) {
                const auto [lCoach, lPlayer, lRecruit] = people(d);
                g_oCoaches->ItemById(lCoach)->iBids = 0;
                g_oPlayers->ItemById(lPlayer)->iBids = 0;
                g_oRecruits->ItemById(lRecruit)->iOffers = 0;
            }
            ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
            for (std::size_t d = 0; d < kinds.size(); ++d) {
                const auto [lCoach, lPlayer, lRecruit] = people(d);
                const ReferenceRow& k = kinds[d];
                EXPECT_EQ(g_oCoaches->ItemById(lCoach)->iBids, week.Int(2) * k.Int(3)) << week.Where(2) << ", " << k.Where(3);
                EXPECT_EQ(g_oPlayers->ItemById(lPlayer)->iBids, week.Int(3) * k.Int(3)) << week.Where(3) << ", " << k.Where(3);
                EXPECT_EQ(g_oRecruits->ItemById(lRecruit)->iOffers, week.Int(4) * k.Int(4))
                    << week.Where(4) << ", " << k.Where(4);
                EXPECT_EQ(team.Item(std::to_string(lRecruit))->iOffer, k.Int(2)); // the file's decision taken
            }
        }
    }
}

// An import sets the coach's file aside as Team<id>.old. A save refused after
// it (setup.dat damaged where the import never read) keeps nothing of the
// import, and the load of the last save brings the league back without the
// coach's week: the load puts his file back under its own name, to be
// imported again, and says so. A save that succeeds keeps the import, and a
// load after it puts nothing back.
TEST_F(CoachFileTest, AFileWhoseImportNoSaveKeptIsPutBackByTheLoad) {
    const fs::path old = fs::path(path).replace_extension(".old");
    TeamA().Trainer = 123; // the coach's week
    Export();
    TeamA().Trainer = 100001; // the master copy's
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    ASSERT_EQ(TeamA().Trainer, 123);
    ASSERT_TRUE(fs::exists(old));

    testing_support::DamageTable(modDatabase::SetupDatabasePath(), "City");
    testing::internal::CaptureStderr();
    fx.host.ExpectMessage(modGameFlows::kDamagedCopySaveRefused);
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    testing::internal::GetCapturedStderr();
    fx.host.ExpectMessage("No save kept the coach files imported since the league was last saved; they are back in "
                          "the Multiplayer folder, to be imported again: School 3 (" +
                          platform::ShownPath(path) + ").");
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(TeamA().Trainer, 100001);
    EXPECT_TRUE(platform::IsOwnFile(path));
    EXPECT_FALSE(fs::exists(fs::symlink_status(old)));
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    EXPECT_EQ(TeamA().Trainer, 123);

    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1); // no message
    EXPECT_EQ(TeamA().Trainer, 123);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(platform::IsOwnFile(old));
}

// A new league lets the open one go as a load does: a file imported into it
// since its last save is put back as well.
TEST_F(CoachFileTest, AFileWhoseImportNoSaveKeptIsPutBackWhenANewLeagueIsBegun) {
    const fs::path old = fs::path(path).replace_extension(".old");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    Export();
    ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
    ASSERT_TRUE(fs::exists(old));
    fx.host.ExpectMessage("No save kept the coach files imported since the league was last saved; they are back in "
                          "the Multiplayer folder, to be imported again: School 3 (" +
                          platform::ShownPath(path) + ").");
    modGameFlows::NewLeague();
    EXPECT_TRUE(platform::IsOwnFile(path));
    EXPECT_FALSE(fs::exists(fs::symlink_status(old)));
}

// The Multiplayer folder is every coach's: what stands at either name by the
// time of the load is never moved over nor followed. Such a file is named,
// with what to do, and stays as it is.
TEST_F(CoachFileTest, APutBackNeverReplacesANewerFileNorFollowsALink) {
    const fs::path old = fs::path(path).replace_extension(".old");
    const fs::path elsewhere = fx.folders.Root() / "elsewhere.coa";
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const struct {
        const char* sName;
        std::function<void()> change;
        const char* sNamed;
    } cases[] = {
        {"a newer file sent since", [&] { TeamA().Trainer = 456; Export(); },
         ", beside the newer Team3.coa its coach has sent since, which is left as it is: import that one, or put "
         "Team3.old in its place to import the file imported before."},
        {"a link at the newer file's name", [&] { fs::create_symlink(elsewhere, path); },
         ", beside the newer Team3.coa"},
        {"the set-aside file swapped for a link",
         [&] {
             fs::rename(old, elsewhere);
             fs::create_symlink(elsewhere, old);
         },
         " is no longer at "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        TeamA().Trainer = 123;
        Export();
        ASSERT_EQ(modMultiplayer::ImportCoachFile(kTeamA), 1);
        modDatabase::SetWorkingFilesToldDamaged(true);
        fx.host.ExpectMessage(modGameFlows::kDamagedSaveRefused);
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        c.change();
        const auto status = [](const fs::path& p) { return fs::symlink_status(p).type(); };
        const auto before = std::make_pair(status(path), status(old));
        const Bytes newer = fs::is_symlink(path) ? Bytes() : ReadFile(path);
        fx.host.ExpectMessage("School 3's file, imported since the last save,");
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_NE(fx.host.Messages().back().find(c.sNamed), std::string::npos) << fx.host.Messages().back();
        EXPECT_EQ(std::make_pair(status(path), status(old)), before);
        if (!fs::is_symlink(path)) {
            EXPECT_TRUE(ReadFile(path) == newer);
        }
        fs::remove(path);
        fs::remove(old);
        fs::remove(elsewhere);
    }
}

