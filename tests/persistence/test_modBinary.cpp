#include "persistence/modBinary.h"

#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/modDatabase.h"
#include "season/modSchedule.h"

#include <gtest/gtest.h>

#include "persistence/modRecScheduleBids.h"
#include "persistence/modRecScheduleGame.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

using namespace persistence_test;
using namespace modGlobals;
namespace fs = std::filesystem;

namespace {

struct SaveFileTest : ::testing::Test {
    LeagueFixture fx;
    fs::path path = fx.folders.DataFolder() / "league.sav";

    std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

std::int16_t I16At(const std::vector<std::uint8_t>& b, std::size_t n) {
    std::int16_t v = 0;
    std::memcpy(&v, b.data() + n, 2);
    return v;
}

// The offset of the first byte where two files differ, or -1.
long long FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return static_cast<long long>(i);
    return a.size() == b.size() ? -1 : static_cast<long long>(std::min(a.size(), b.size()));
}

} // namespace

TEST_F(SaveFileTest, SmallLeagueSurvivesSaveAndLoadFieldForField) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto before = ReadBytes(path);
    ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);

    // Saving the loaded league again gives the same bytes: every field written was read back.
    const fs::path again = fx.folders.DataFolder() / "again.sav";
    ASSERT_EQ(modBinary::SaveGameFile(again), 1);
    EXPECT_EQ(FirstDifference(ReadBytes(again), before), -1);

    EXPECT_EQ(g_oLeague->GetSaveName(), "Small League");
    // Rebuilt from the databases: the league row, its conferences and the morale rules.
    EXPECT_EQ(g_oLeague->GetLeagueName(), "Test League");
    EXPECT_EQ(g_oLeague->GetLeagueAbbr(), "TL");
    EXPECT_EQ(g_oConferences->Count(), 3);
    EXPECT_EQ(g_oMoraleList->Count(), 1);
    EXPECT_GT(g_oOffPlays->Count(), 0);
    EXPECT_EQ(g_oConfig->GetStage(), "Season");
    EXPECT_EQ(g_oConfig->iYear, 2012);
    ASSERT_EQ(g_oTeams->Count(), 2);
    auto team = g_oTeams->Item(1);
    EXPECT_EQ(team->Id, kTeamA);
    EXPECT_EQ(team->GetCoachName(), "Coach 3");
    EXPECT_EQ(team->GetTeamName(), "School 3");
    EXPECT_EQ(team->GetCity(), "Springfield");
    EXPECT_EQ(team->GetState(), "OH");
    EXPECT_EQ(team->lCapacity, 50003); // from Teams, not from the file
    EXPECT_EQ(team->GetLongPass(15), 75);
    EXPECT_EQ(team->RosterPlayer()->Count(), 4);
    EXPECT_EQ(team->RosterPlayer()->GetPriority(1), "OLB");
    EXPECT_EQ(team->OffDepth()->GetWingback(5), 1012);
    EXPECT_EQ(team->TeamStats()->TimeofPos, 40000);
    EXPECT_EQ(team->Count(), 2);
    EXPECT_EQ(g_oPlayers->Count(), 8);
    EXPECT_EQ(g_oPlayers->Item(1)->PlayerAttr().GetSpeed(3), 87);
    EXPECT_EQ(g_oPlayers->Item(1)->PlayerAttr().GetSpeed(2), 0); // a level never scouted stays unscouted
    EXPECT_EQ(g_oCoaches->Count(), 8);
    EXPECT_EQ(g_oRankings->GetScheduleRank(200), kTeamB);
    EXPECT_EQ(g_oWeekSchedule[1].lGOW, 31);
    EXPECT_EQ(g_aoOffGameplans[kTeamA].Item(1)->GetOffGameplanLP(4, 4, 3, 4, 3), 7);
    EXPECT_EQ(modSchedule::g_iGameCount[kTeamB], 11);
    // Only the user's team keeps its roster switch in a single-player league.
    EXPECT_EQ(g_oOptions->GetHumanRosterAI(kTeamA), 1);
}

namespace {

void Put16(std::vector<std::uint8_t>& b, std::size_t n, std::int16_t v) { std::memcpy(b.data() + n, &v, 2); }
void Put32(std::vector<std::uint8_t>& b, std::size_t n, std::int32_t v) { std::memcpy(b.data() + n, &v, 4); }

void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Where a player's record starts: his id, then his two name ids.
std::size_t FindPlayer(const std::vector<std::uint8_t>& b, std::int32_t lId) {
    std::vector<std::uint8_t> pattern(12);
    const std::int32_t v[3] = {lId, 3, 4};
    std::memcpy(pattern.data(), v, 12);
    auto it = std::search(b.begin(), b.end(), pattern.begin(), pattern.end());
    return it == b.end() ? std::string::npos : static_cast<std::size_t>(it - b.begin());
}

constexpr std::size_t kConfig = 20;                         // the configuration record
constexpr std::size_t kAwardLists = 20 + 1338 + 7232 + 2 + 400; // block 6

// Where the players' Long count stands: the configuration's Integer count, then
// a player (the fixture's players carry name ids 3 and 4).
std::size_t FindPlayerCount(const std::vector<std::uint8_t>& b) {
    const std::int32_t lCount = I16At(b, kConfig + 48);
    for (std::size_t n = 0; n + 16 <= b.size(); ++n) {
        std::int32_t v[4];
        std::memcpy(v, b.data() + n, 16);
        if (v[0] == lCount && v[2] == 3 && v[3] == 4)
            return n;
    }
    return std::string::npos;
}

// A file of the current format as an older version wrote it: the version in the
// configuration, the players counted there alone before their Long count, and
// no pending game requests at the end before they were kept.
std::vector<std::uint8_t> AsOlderFile(std::vector<std::uint8_t> b, std::int16_t iVersion) {
    std::memcpy(b.data() + kConfig + 1332, &iVersion, 2);
    if (!modSaveVersions::Holds(iVersion, modSaveVersions::eSaveVersion::PlayerCountWide)) {
        const std::size_t n = FindPlayerCount(b);
        EXPECT_NE(n, std::string::npos);
        if (n != std::string::npos)
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(n), b.begin() + static_cast<std::ptrdiff_t>(n) + 4);
    }
    if (!modSaveVersions::Holds(iVersion, modSaveVersions::eSaveVersion::BidTable))
        b.resize(b.size() - 200 * modRecScheduleBids::Layout().Size());
    return b;
}

} // namespace

// A damaged file loads nothing: the open league stays exactly as it was.
TEST_F(SaveFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto good = ReadBytes(path);
    const std::size_t nPlayer = FindPlayer(good, 1011);
    const std::size_t nCount = FindPlayerCount(good);
    ASSERT_NE(nPlayer, std::string::npos);
    // The inside-run playbook's entries: plays 101, 102 and 103 at 30, 50 and 20 percent.
    const auto entries = std::vector<std::uint8_t>{101, 0, 30, 0, 102, 0, 50, 0};
    const auto itPlays = std::search(good.begin(), good.end(), entries.begin(), entries.end());
    ASSERT_NE(itPlays, good.end());
    const auto nSecondPlay = static_cast<std::size_t>(itPlays - good.begin()) + 4;

    struct Case {
        const char* sWhat;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* sReason;
    };
    const Case cases[] = {
        {"cut inside the header", [](auto& b) { b.resize(10); }, "truncated"},
        {"cut inside a player", [&](auto& b) { b.resize(nPlayer + 600); }, "truncated"},
        {"cut one byte short", [](auto& b) { b.pop_back(); }, "truncated"},
        {"trailing bytes", [](auto& b) { b.push_back(0); b.push_back(0); b.push_back(1); }, "damaged"},
        {"more players than bytes", [&](auto& b) { Put32(b, nCount, 30000); }, "truncated"},
        {"a negative player count", [&](auto& b) { Put32(b, nCount, -1); }, "-1 players"},
        {"more than 200 teams", [](auto& b) { Put16(b, kConfig + 44, 201); }, "iTeams"},
        {"a negative count", [](auto& b) { Put16(b, kAwardLists, -1); }, "award candidates"},
        {"a player twice", [&](auto& b) { Put32(b, nPlayer, 1010); }, "player 1010 twice"},
        {"a play twice in a playbook", [&](auto& b) { Put16(b, nSecondPlay, 101); }, "playbook 11 names play 101 twice"},
        {"a play past the last", [&](auto& b) { Put16(b, nSecondPlay, 1000); }, "entry record field Id holds 1000"},
        {"a newer format", [](auto& b) { Put16(b, kConfig + 1332, modBinary::kFormatVersion + 1); }, "newer version"},
        {"no format", [](auto& b) { Put16(b, kConfig + 1332, 0); }, "format version 0"},
    };
    for (const auto& c : cases) {
        auto bad = good;
        c.damage(bad);
        WriteBytes(path, bad);
        fx.host.ExpectMessage(c.sReason);
        EXPECT_EQ(modBinary::LoadGameFile(path), 0) << c.sWhat;
        EXPECT_EQ(g_oTeams->Count(), 2) << c.sWhat;
        EXPECT_EQ(g_oPlayers->Count(), 8) << c.sWhat;
        EXPECT_EQ(g_oLeague->GetSaveName(), "Small League") << c.sWhat;
        EXPECT_EQ(g_oConfig->iYear, 2012) << c.sWhat;
    }
}

TEST_F(SaveFileTest, ATeamMissingFromTheLeagueDatabaseFailsTheLoadWithAMessage) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    modDatabase::g_dbStats.Execute("DELETE FROM Teams WHERE Id = ?", {static_cast<int>(kTeamB)});
    fx.host.ExpectMessage("has no team 7");
    EXPECT_EQ(modBinary::LoadGameFile(path), 0);
    EXPECT_EQ(g_oTeams->Count(), 2);
}

TEST_F(SaveFileTest, LoadRestoresWhatWasSavedWithCeilingsNeverBelowTheCurrentValue) {
    auto p = g_oPlayers->Item(1);
    p->PlayerAttr().RestoreLevel(7, 2, 120); // speed seen at 120 by level 2
    p->PotPlayerSkills().RestoreLevel(0, 4, 0);
    p->SetCurrValue(3.0, 3);
    p->RestoreFutureValue(1.0, 3); // a ceiling below the current value of its level
    p->SetCurrValue(2.0, 4);
    p->SetFutureValue(4.5, 4);
    auto team = g_oTeams->Item(2);
    team->iOffense = 4; // "Run N Gun": its formation shares stay where they were put
    team->SetInsideRun(3, 20);
    team->SetInsideRun(4, 10);
    modDatabase::g_dbStats.Execute("UPDATE Teams SET Capacity = 61000 WHERE Id = ?", {static_cast<int>(kTeamB)});
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    for (int i = 0; i < 3; ++i) {
        ResetGameData(0);
        ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    }
    p = g_oPlayers->Item(1);
    EXPECT_EQ(p->PlayerAttr().GetLevel(7, 2), 120);
    EXPECT_EQ(p->PotPlayerSkills().GetLevel(0, 4), 0);
    EXPECT_EQ(p->GetFutureValue(3), 3.0) << "a ceiling below the current value reads back as the current value";
    EXPECT_EQ(p->GetFutureValue(4), 4.5);
    team = g_oTeams->Item(2);
    EXPECT_EQ(team->GetInsideRun(3), 20);
    EXPECT_EQ(team->GetInsideRun(4), 10);
    EXPECT_EQ(team->lCapacity, 61000); // the league database wins over the file
}

TEST_F(SaveFileTest, OlderFormatsAreMigratedOnce) {
    auto team = g_oTeams->Item(2);
    team->iOffense = 4;
    team->SetInsideRun(3, 20);
    team->SetInsideRun(4, 10);
    team->SetOutsideRun(3, 5);
    team->SetOutsideRun(4, 6);
    g_oOptions->iAcademics = 0;
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto good = ReadBytes(path);

    auto as = [&](std::int16_t iVersion) {
        WriteBytes(path, AsOlderFile(good, iVersion));
        ResetGameData(0);
        return modBinary::LoadGameFile(path);
    };
    ASSERT_EQ(as(42), 1);
    EXPECT_EQ(g_oOptions->iAcademics, 1);
    EXPECT_EQ(g_oConfig->iInjury, 0);
    EXPECT_EQ(g_oConfig->iConfMovement, 1);
    EXPECT_EQ(g_oTeams->Item(2)->GetInsideRun(3), 30);
    EXPECT_EQ(g_oTeams->Item(2)->GetInsideRun(4), 0);
    EXPECT_EQ(g_oTeams->Item(2)->GetOutsideRun(3), 11);
    EXPECT_EQ(g_oTeams->Item(1)->GetInsideRun(3), 3); // another style keeps its shares
    // Record books of files before 110 keep their keys only.
    EXPECT_EQ(g_oTeamRecords[1].Item(1)->TeamId, kTeamA);
    EXPECT_EQ(g_oTeamRecords[1].Item(1)->Records(1).BinaryGetValue(1), 0.0);

    ASSERT_EQ(as(110), 1);
    EXPECT_EQ(g_oConfig->iConfMovement, 0);
    EXPECT_EQ(g_oConfig->iInjury, 3);
    EXPECT_EQ(g_oTeamRecords[1].Item(1)->Records(1).BinaryGetValue(1), 100.5);

    // The next save writes the current format: no migration runs again.
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    EXPECT_EQ(I16At(ReadBytes(path), kConfig + 1332), modBinary::kFormatVersion);
}

// The progress window moves by the records: the writer twice a team, once for
// the players at positions 1, 4, 7, ... and once a record book; the reader (the
// install, which has its own window after the check) twice a team, coach and
// book of kinds 1 to 3, once for players and recruits at 1, 4, 7, ..., once a
// book of kinds 4 to 6 and twice a week. Past the athletic directors the
// window says it is loading the game.
TEST_F(SaveFileTest, SaveAndLoadTickByTheirRecordsAndTheLoadSaysSo) {
    const long lTeams = static_cast<long>(g_oTeams->Count());
    const long lPlayers = static_cast<long>(g_oPlayers->Count());
    const long lCoaches = static_cast<long>(g_oCoaches->Count());
    const long lRecruits = static_cast<long>(g_oRecruits->Count());
    const long lBooks = static_cast<long>(g_oTeamRecords[4].Size());
    auto everyThird = [](long n) { return (n + 2) / 3; };
    ASSERT_GT(lPlayers % 3, 1); // the last third counts too

    long lBefore = fx.host.ProgressTicks();
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    EXPECT_EQ(fx.host.ProgressTicks() - lBefore, 2 * lTeams + everyThird(lPlayers) + 3 * lTeams + 3 * lBooks);

    const auto save = modBinary::CheckSaveFile(modBinary::ReadSaveFileBytes(path), path.filename().string(),
                                               modDatabase::g_dbStats, modDatabase::g_dbSetup);
    const std::size_t nMessages = fx.host.ProgressMessages().size();
    lBefore = fx.host.ProgressTicks();
    modBinary::InstallGame(save);
    EXPECT_EQ(fx.host.ProgressTicks() - lBefore, 2 * lTeams + everyThird(lPlayers) + 2 * lCoaches +
                                                    everyThird(lRecruits) + 2 * 3 * lTeams + 3 * lBooks + 2 * 21);
    const std::vector<std::string> messages(fx.host.ProgressMessages().begin() + static_cast<long>(nMessages),
                                            fx.host.ProgressMessages().end());
    EXPECT_EQ(messages, std::vector<std::string>{"Loading Game"});
}

TEST_F(SaveFileTest, OldGameListsAtTheEndAreReadAndDropped) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    auto b = AsOlderFile(ReadBytes(path), 150);
    platform::BinaryWriter w;
    clsSchedule old;
    old.GameId = 5;
    for (int k = 1; k <= 17; ++k) {
        w.WriteInt16(k == 3 ? 1 : 0);
        if (k == 3)
            modRecScheduleGame::Layout().Write(old, w);
    }
    b.insert(b.end(), w.Bytes().begin(), w.Bytes().end());
    WriteBytes(path, b);
    ResetGameData(0);
    // A request left in memory goes: such a file keeps none.
    g_iScheduleBids[kTeamA][3] = kTeamB;
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    EXPECT_EQ(g_oWeekSchedule[1].Count(), 1);
    EXPECT_EQ(g_iScheduleBids[kTeamA][3], 0);
}

// Every graduate stays in the player list, so a league of many seasons holds
// more players than an Integer counts: the file counts them as a Long.
TEST_F(SaveFileTest, MorePlayersThanAnIntegerCountsAreSavedAndLoaded) {
    const auto first = g_oPlayers->ItemById(1011);
    ASSERT_TRUE(first);
    const std::int32_t lTarget = 33'000;
    const std::int32_t lLastId = 200'000 + lTarget - g_oPlayers->Count() - 1;
    for (std::int32_t lId = 200'000; g_oPlayers->Count() < lTarget; ++lId) {
        auto p = std::make_shared<clsPlayer>(*first);
        p->Id = lId;
        g_oPlayers->Add(p);
    }
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto saved = ReadBytes(path);
    EXPECT_EQ(I16At(saved, kConfig + 48), std::numeric_limits<std::int16_t>::max());
    ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    EXPECT_EQ(g_oPlayers->Count(), lTarget);
    EXPECT_EQ(g_oPlayers->Item(lTarget)->Id, lLastId);
    const fs::path again = fx.folders.DataFolder() / "again.sav";
    ASSERT_EQ(modBinary::SaveGameFile(again), 1);
    EXPECT_EQ(FirstDifference(ReadBytes(again), saved), -1);
}

// A file of the version before the Long count still loads, counted by the
// configuration alone.
TEST_F(SaveFileTest, AFileCountingItsPlayersInAnIntegerStillLoads) {
    const std::int32_t lPlayers = g_oPlayers->Count();
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto good = ReadBytes(path);
    WriteBytes(path, AsOlderFile(good, static_cast<std::int16_t>(modSaveVersions::eSaveVersion::BidTable)));
    ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    EXPECT_EQ(g_oPlayers->Count(), lPlayers);
    EXPECT_TRUE(g_oPlayers->ItemById(1011));
    // Saved again, it is today's file.
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    EXPECT_EQ(FirstDifference(ReadBytes(path), good), -1);
}

TEST_F(SaveFileTest, ALeagueTheFileCannotHoldIsNotSavedAndTheOldFileStays) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto before = ReadBytes(path);
    auto roster = g_oTeams->Item(1)->RosterPlayer();
    for (std::int32_t l = 1; l <= 97; ++l) { // 101 entries, one more than the roster block holds
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = 9000 + l;
        roster->Add(e);
    }
    fx.host.ExpectMessage("There was an error in saving your game");
    EXPECT_EQ(modBinary::SaveGameFile(path), 0);
    EXPECT_EQ(ReadBytes(path), before);

    g_oTeamRecords[2].Clear(); // record books missing for the teams
    roster->Clear();
    fx.host.ExpectMessage("record books are incomplete");
    EXPECT_EQ(modBinary::SaveGameFile(path), 0);
    EXPECT_EQ(ReadBytes(path), before);
}

namespace {

// Where a byte pattern first stands in a file.
std::size_t Find(const std::vector<std::uint8_t>& b, const std::string& s) {
    const std::vector<std::uint8_t> pattern(s.begin(), s.end());
    auto it = std::search(b.begin(), b.end(), pattern.begin(), pattern.end());
    return it == b.end() ? std::string::npos : static_cast<std::size_t>(it - b.begin());
}

void PutF64(std::vector<std::uint8_t>& b, std::size_t n, double v) { std::memcpy(b.data() + n, &v, 8); }

} // namespace

// A value the game never keeps, in any family of fields the later code takes for
// an index, an id or a code, refuses the file with the field's name.
TEST_F(SaveFileTest, ImpossibleValuesAreRefusedByName) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    const auto good = ReadBytes(path);
    const std::size_t nPlayer = FindPlayer(good, 1011);
    const std::size_t nTeam = Find(good, "Coach 3") - 2;
    const std::size_t nForm = Find(good, "I-Form") - 2;
    const std::size_t nCoach = Find(good, std::string("\xE9\x03\x00\x00\x03\x00", 6)); // coach 1001 of team 3
    ASSERT_NE(nPlayer, std::string::npos);
    ASSERT_LT(nTeam, good.size());
    ASSERT_LT(nForm, good.size());
    ASSERT_LT(nCoach, good.size());
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* sWhat;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        const char* sField;
    };
    const Case cases[] = {
        {"a position", [&](auto& b) { Put16(b, nPlayer + 37, 99); }, "player record field pos holds 99"},
        {"a player's team", [&](auto& b) { Put16(b, nPlayer + 51, -5); }, "player record field Team holds -5"},
        {"a class year", [&](auto& b) { Put16(b, nPlayer + 17, 11); }, "player record field iYear holds 11"},
        {"a status", [&](auto& b) { Put16(b, nPlayer + 53, 9); }, "player record field Active holds 9"},
        {"a grade point average", [&](auto& b) { PutF64(b, nPlayer + 19, dNaN); }, "field dGPA holds a value that is not"},
        {"an offensive style", [&](auto& b) { Put16(b, nTeam + 246, 99); }, "team record field iOffense holds 99"},
        {"a head coach", [&](auto& b) { Put32(b, nTeam + 116, -7); }, "team record field HeadCoach holds -7"},
        {"a depth-chart slot", [&](auto& b) { Put32(b, nTeam + 1566 + 4, -1); }, "field OffDepth.QB(1) holds -1"},
        {"a team's morale", [&](auto& b) { PutF64(b, nTeam + 262, std::numeric_limits<double>::infinity()); },
         "field dMorale holds a value that is not"},
        {"a coach's team", [&](auto& b) { Put16(b, nCoach + 4, 201); }, "coach record field Team holds 201"},
        {"a formation id", [&](auto& b) { Put16(b, nForm, 16); }, "offensive formation record field Id holds 16"},
    };
    for (const auto& c : cases) {
        auto bad = good;
        c.spoil(bad);
        WriteBytes(path, bad);
        fx.host.ExpectMessage(c.sField);
        EXPECT_EQ(modBinary::LoadGameFile(path), 0) << c.sWhat;
        EXPECT_EQ(g_oTeams->Count(), 2) << c.sWhat;
        EXPECT_EQ(g_oConfig->iYear, 2012) << c.sWhat;
    }
    // What the game keeps is never refused: the good file loads.
    WriteBytes(path, good);
    EXPECT_EQ(modBinary::LoadGameFile(path), 1);
}

TEST_F(SaveFileTest, AFileLargerThanAnySaveIsRefusedBeforeItIsRead) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    std::filesystem::resize_file(path, modBinary::MostSaveFileSize() + 1);
    fx.host.ExpectMessage("larger than any saved league can be");
    EXPECT_EQ(modBinary::LoadGameFile(path), 0);
    EXPECT_EQ(g_oTeams->Count(), 2);
}

// The league rows are read from the database only once the league is being
// installed; a database that cannot give them leaves the open league whole.
TEST_F(SaveFileTest, ASaveWhoseDatabaseLacksATableChangesNothing) {
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    g_oConfig->iWeek = 9;
    const long long lPlays = g_oOffPlays->Count();
    ASSERT_GT(lPlays, 0);
    auto pPlayers = g_oPlayers.Shared();
    modDatabase::g_dbStats.Execute("DROP TABLE League");
    fx.host.ExpectMessage("The saved game could not be loaded");
    EXPECT_EQ(modBinary::LoadGameFile(path), 0);
    EXPECT_EQ(g_oConfig->iWeek, 9);
    EXPECT_EQ(g_oOffPlays->Count(), lPlays);
    EXPECT_EQ(g_oPlayers.Shared(), pPlayers);
    EXPECT_EQ(g_oLeague->GetSaveName(), "Small League");
    EXPECT_EQ(modSchedule::g_iGameCount[kTeamB], 11);
}

TEST_F(SaveFileTest, PendingGameRequestsAreKeptAndCheckedByRange) {
    g_iScheduleBids[kTeamA][6] = -kTeamB;
    g_iScheduleBids[kTeamB][9] = kTeamA;
    g_iScheduleBids[kTeamB][16 + 9] = 2013;
    const auto saved = g_iScheduleBids;
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    EXPECT_EQ(g_iScheduleBids, saved);

    // The requests end the file, 32 slots of 2 bytes for each team id 1 to 200.
    const auto good = ReadBytes(path);
    const std::size_t nTeamB = good.size() - (200 - (kTeamB - 1)) * 64;
    ASSERT_EQ(I16At(good, nTeamB + 2 * 9), kTeamA);
    ASSERT_EQ(I16At(good, nTeamB + 2 * 25), 2013);
    struct Case {
        std::size_t nSlot;
        std::int16_t iValue;
        const char* sReason;
    };
    for (const Case c : {Case{9, 201, "field Request(9) holds 201"}, Case{25, -1, "field SeriesMark(9) holds -1"}}) {
        auto bad = good;
        Put16(bad, nTeamB + 2 * c.nSlot, c.iValue);
        WriteBytes(path, bad);
        fx.host.ExpectMessage(c.sReason);
        EXPECT_EQ(modBinary::LoadGameFile(path), 0) << c.sReason;
    }
}
