// The page check under a league file's key: a copy of a file found sound has
// only the tables that own a changed page checked again by SQLite, and refuses
// every damage the whole check refuses, wherever it lies.
#include "persistence/modGameFlows.h"
#include "persistence/modGameFlowsPages.h"

#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/modDatabase.h"
#include "persistence/modSaveFolder.h"
#include "platform/BinaryFile.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "support/TempFolders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// All of it in a namespace of its own: the build batches test files together.
namespace sound_pages_test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const Bytes& b) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

std::uint32_t NumberAt(const Bytes& b, std::size_t n) {
    return (std::uint32_t{b.at(n)} << 24) | (std::uint32_t{b.at(n + 1)} << 16) | (std::uint32_t{b.at(n + 2)} << 8) |
           std::uint32_t{b.at(n + 3)};
}

void PutNumber(Bytes& b, std::size_t n, std::uint32_t l) {
    for (std::size_t i = 0; i < 4; ++i)
        b.at(n + i) = static_cast<std::uint8_t>(l >> (24 - 8 * i));
}

constexpr std::size_t kPage = 4096;

// Page iPage's bytes (counted from 1).
Bytes PageOf(const Bytes& b, std::uint32_t iPage) {
    const auto at = b.begin() + static_cast<std::ptrdiff_t>((iPage - 1) * kPage);
    return Bytes(at, at + static_cast<std::ptrdiff_t>(kPage));
}

void PutPage(Bytes& b, std::uint32_t iPage, const Bytes& page) {
    std::copy(page.begin(), page.end(), b.begin() + static_cast<std::ptrdiff_t>((iPage - 1) * kPage));
}

// The pages of a table or index, as dbstat lists them, and which are leaves.
std::vector<std::uint32_t> PagesOf(const fs::path& file, const char* sTree, const char* sType = "leaf") {
    platform::Database db;
    db.Open(file);
    std::vector<std::uint32_t> pages;
    for (const auto& row : db.Query("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = ?", {sTree, sType}))
        pages.push_back(static_cast<std::uint32_t>(row[0].AsLong()));
    return pages;
}

std::uint32_t RootOf(const fs::path& file, const char* sTree) {
    platform::Database db;
    db.Open(file);
    return static_cast<std::uint32_t>(db.QueryValue("SELECT rootpage FROM sqlite_master WHERE name = ?", {sTree}).AsLong());
}

// The league's statistics as a small file: e-mails (with an index of their
// teams, a row past its page and free pages) that a week changes, players and
// the weather that it does not (the weather made first, its name the last),
// and a view first among the names.
void MakeFile(const fs::path& file) {
    platform::Database db;
    db.Open(file, true);
    db.ExecuteScript("PRAGMA page_size = 4096; CREATE TABLE Weather (Week INTEGER PRIMARY KEY, Temp INTEGER);"
                     "INSERT INTO Weather (Temp) VALUES (50), (60), (70);"
                     "CREATE TABLE Emails (Id INTEGER PRIMARY KEY, TeamId INTEGER, Subject TEXT);"
                     "CREATE INDEX TeamIndex_Emails ON Emails (TeamId);"
                     "CREATE TABLE Players (Id INTEGER PRIMARY KEY, Name TEXT);"
                     "CREATE VIEW AllEmails AS SELECT * FROM Emails;");
    platform::Database::Transaction tx(db);
    for (int i = 0; i < 300; ++i) {
        db.Execute("INSERT INTO Emails (TeamId, Subject) VALUES (?, ?)", {i % 7, std::string(300, static_cast<char>('a' + i % 26))});
        db.Execute("INSERT INTO Players (Name) VALUES (?)", {std::string(200, static_cast<char>('A' + i % 26))});
    }
    db.Execute("INSERT INTO Emails (TeamId, Subject) VALUES (1, ?)", {std::string(20000, 'z')});
    db.Execute("INSERT INTO Players (Name) VALUES (NULL)");
    db.Execute("DELETE FROM Emails WHERE Id BETWEEN 50 AND 250");
    tx.Commit();
}

// A week of the game: more e-mails, the players as they were.
void PlayAWeek(const fs::path& file) {
    platform::Database db;
    db.Open(file);
    platform::Database::Transaction tx(db);
    for (int i = 0; i < 40; ++i)
        db.Execute("INSERT INTO Emails (TeamId, Subject) VALUES (?, ?)", {i % 5, std::string(250, 'w')});
    tx.Commit();
}

struct Verdict {
    bool bSound = false;
    modGameFlows::PageCheckCounts counts;
};

Verdict Check(const fs::path& file, const modGameFlows::SoundPagesKey* pKey) {
    platform::Database db;
    db.Open(file);
    bool bDamaged = true;
    std::string sWords;
    testing::internal::CaptureStderr();
    Verdict v;
    v.bSound = modGameFlows::PagesSound(db, file.string(), bDamaged, sWords, pKey);
    testing::internal::GetCapturedStderr();
    v.counts = modGameFlows::LastPageCheck();
    return v;
}

struct SoundPagesTest : ::testing::Test {
    testing_support::TempFolders folders;
    fs::path file = folders.Root() / "stats.dat";
    modGameFlows::SoundPagesKey key{folders.Root() / "Small League", "stats.dat"};
    Bytes first, sound; // the file before and after a week, both found sound

    void SetUp() override {
        modGameFlows::ForgetSoundPages();
        MakeFile(file);
        first = ReadBytes(file);
        ASSERT_TRUE(Check(file, &key).bSound);
        ASSERT_TRUE(modGameFlows::LastPageCheck().bWhole);
        PlayAWeek(file);
        sound = ReadBytes(file);
    }
    void TearDown() override { modGameFlows::ForgetSoundPages(); }
};

} // namespace

// A week later only the tables that own a changed page are checked (the
// e-mails, and the schema's own table on page 1, whose header counts the
// changes); the players are not. A copy of that file byte for byte needs no
// check of SQLite's, and any key but the file's, a header field or a page
// size that is no longer the one found sound, has the whole file checked.
TEST_F(SoundPagesTest, OnlyTheTablesThatOwnAChangedPageAreCheckedAgain) {
    const Verdict week = Check(file, &key);
    ASSERT_TRUE(week.bSound);
    EXPECT_FALSE(week.counts.bWhole);
    EXPECT_EQ(week.counts.nTablesChecked, 2u);
    EXPECT_GT(week.counts.nChanged, 0u);
    EXPECT_LT(week.counts.nChanged, week.counts.nPages);

    const Verdict again = Check(file, &key);
    ASSERT_TRUE(again.bSound);
    EXPECT_FALSE(again.counts.bWhole);
    EXPECT_EQ(again.counts.nChanged, 0u);
    EXPECT_EQ(again.counts.nTablesChecked, 0u);

    const modGameFlows::SoundPagesKey other{folders.Root() / "Other League", "stats.dat"};
    EXPECT_TRUE(Check(file, &other).counts.bWhole);
    EXPECT_TRUE(Check(file, &key).counts.bWhole) << "the other league's check took the file's place";

    for (const char* sChange : {"PRAGMA user_version = 7", "PRAGMA page_size = 8192; VACUUM"}) {
        SCOPED_TRACE(sChange);
        ASSERT_FALSE(Check(file, &key).counts.bWhole);
        {
            platform::Database db;
            db.Open(file);
            db.ExecuteScript(sChange);
        }
        EXPECT_TRUE(Check(file, &key).counts.bWhole);
    }
    modGameFlows::ForgetSoundPages();
    EXPECT_TRUE(Check(file, &key).counts.bWhole);
}

// Each damage the whole check refuses is refused under the key, found by the
// check of what changed: in a table the week changed or one it did not, in an
// index, the freelist, the header or the schema, two tables' pages swapped,
// and pages put back to bytes that were sound at another page or a week
// before. A
// refused file keeps nothing: the next check is still against the sound one.
TEST_F(SoundPagesTest, EveryDamageTheWholeCheckRefusesIsRefused) {
    const std::uint32_t iEmailsLeaf = PagesOf(file, "Emails").front();
    const std::uint32_t iPlayersLeaf = PagesOf(file, "Players").front();
    const std::uint32_t iOtherPlayersLeaf = PagesOf(file, "Players").back();
    const std::uint32_t iIndexPage = RootOf(file, "TeamIndex_Emails");
    const std::uint32_t iEmailsRoot = RootOf(file, "Emails");
    ASSERT_NE(PageOf(first, iEmailsRoot), PageOf(sound, iEmailsRoot)) << "the week changed the e-mails' root";
    ASSERT_NE(iPlayersLeaf, iOtherPlayersLeaf);
    const struct {
        const char* sName;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"a leaf of the table the week changed given no kind of page", [&](Bytes& b) { b.at((iEmailsLeaf - 1) * kPage) = 0x01; }},
        {"a leaf of a table the week did not change", [&](Bytes& b) { b.at((iPlayersLeaf - 1) * kPage) = 0x01; }},
        {"an entry of the index given another team",
         [&](Bytes& b) {
             Bytes page = PageOf(b, iIndexPage);
             // The page's last cell: its size, its record's header size and the
             // serial types of the team and the row id, then the team's number.
             const std::size_t iHeader = page[0] == 0x02 ? 12 : 8, iChild = page[0] == 0x02 ? 4 : 0;
             const std::size_t nCells = std::size_t{page[3]} << 8 | page[4];
             const std::size_t iPointer = iHeader + 2 * (nCells - 1);
             const std::size_t iCell = (std::size_t{page.at(iPointer)} << 8 | page.at(iPointer + 1)) + iChild;
             std::uint8_t& type = page.at(iCell + 2);
             if (type == 8 || type == 9) // team 0 or 1, held in the type alone
                 type ^= 0x01;
             else {
                 ASSERT_EQ(type, 1) << "a team of one byte";
                 page.at(iCell + 4) ^= 0x01;
             }
             PutPage(b, iIndexPage, page);
         }},
        {"a free page that is the schema's",
         [&](Bytes& b) {
             const std::uint32_t iTrunk = NumberAt(b, 32);
             ASSERT_GT(iTrunk, 0u);
             PutNumber(b, (iTrunk - 1) * kPage + 8, 1);
         }},
        {"the header counting a free page more", [&](Bytes& b) { PutNumber(b, 36, NumberAt(b, 36) + 1); }},
        {"the header naming a freelist past the file",
         [&](Bytes& b) { PutNumber(b, 32, static_cast<std::uint32_t>(b.size() / kPage + 10)); }},
        {"a leaf of each table swapped",
         [&](Bytes& b) {
             const Bytes emails = PageOf(b, iEmailsLeaf), players = PageOf(b, iPlayersLeaf);
             PutPage(b, iEmailsLeaf, players);
             PutPage(b, iPlayersLeaf, emails);
         }},
        {"a leaf of the players put where another of theirs lies",
         [&](Bytes& b) { PutPage(b, iOtherPlayersLeaf, PageOf(b, iPlayersLeaf)); }},
        {"the e-mails' root as it was a week before", [&](Bytes& b) { PutPage(b, iEmailsRoot, PageOf(first, iEmailsRoot)); }},
        {"the players' names held to be there in the schema, one missing",
         [&](Bytes& b) {
             WriteBytes(file, b);
             {
                 SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE);
                 raw.exec("PRAGMA writable_schema = ON");
                 raw.exec("UPDATE sqlite_master SET sql = replace(sql, 'Name TEXT', 'Name TEXT NOT NULL') "
                          "WHERE name = 'Players'");
             }
             b = ReadBytes(file);
             ASSERT_EQ(NumberAt(b, 40), NumberAt(sound, 40)) << "the schema's cookie moved";
         }},
    };
    ASSERT_TRUE(Check(file, &key).bSound); // the week's file is the one found sound
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        Bytes b = sound;
        c.damage(b);
        WriteBytes(file, b);
        EXPECT_FALSE(Check(file, nullptr).bSound) << "the whole check takes it";
        const Verdict v = Check(file, &key);
        EXPECT_FALSE(v.bSound);
        EXPECT_FALSE(v.counts.bWhole) << "checked whole where the header was the sound one's";
        WriteBytes(file, sound);
        const Verdict back = Check(file, &key);
        EXPECT_TRUE(back.bSound);
        EXPECT_EQ(back.counts.nTablesChecked, 0u) << "the refused file was kept";
    }
}

namespace {

// A leaf of a table given a kind no page has, in a database file under any
// connection that has it open (its change counter moves, so that the
// connection reads the file again).
void DamageLeafOf(const fs::path& file, const char* sTable) {
    const std::uint32_t iLeaf = PagesOf(file, sTable).front();
    Bytes b = ReadBytes(file);
    b.at((iLeaf - 1) * kPage) = 0x01;
    const std::uint32_t lCounter = NumberAt(b, 24) + 1;
    PutNumber(b, 24, lCounter);
    PutNumber(b, 92, lCounter);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The manifest rewritten to match the files as they now lie, as anyone can.
void Restamp(const fs::path& folder) {
    modSaveFolder::Manifest m = *modSaveFolder::ReadManifest(folder);
    for (auto& f : m.files)
        f.stamp = platform::StampOfFile(folder / f.sName);
    std::ofstream(folder / "save.manifest", std::ios::trunc) << modSaveFolder::FormatManifest(m);
}

} // namespace

// The save checks its copies against what the last check of its folder's
// files found sound, and the load of what a save just wrote against what that
// save found: with nothing changed, SQLite checks none of their tables. Damage
// in a table nothing changed since is refused all the same, in setup.dat and
// stats.dat, in the working files (the save refused, the working files marked)
// and in the folder's (the load takes the backup).
TEST(SoundPagesOfALeague, SavesAndLoadsCheckWhatChangedAndRefuseDamageWhereNothingDid) {
    persistence_test::LeagueFixture fx;
    modGameFlows::ForgetSoundPages();
    const fs::path folder = modGameFlows::SaveFolderOf("Small League");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_TRUE(modGameFlows::LastPageCheck().bWhole);
    for (const auto& [sFile, sTable] : {std::pair{"setup.dat", "City"}, std::pair{"stats.dat", "Teams"}}) {
        SCOPED_TRACE(sFile);
        ASSERT_EQ(modGameFlows::SaveGame(), 1); // after a load of the backup, checked whole
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        EXPECT_FALSE(modGameFlows::LastPageCheck().bWhole);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_FALSE(modGameFlows::LastPageCheck().bWhole);
        EXPECT_EQ(modGameFlows::LastPageCheck().nTablesChecked, 0u);

        DamageLeafOf(fs::path(std::string(sFile) == "setup.dat" ? modDatabase::SetupDatabasePath()
                                                               : modDatabase::StatsDatabasePath()),
                     sTable);
        fx.host.ExpectMessage(modGameFlows::kDamagedCopySaveRefused);
        testing::internal::CaptureStderr();
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(modGameFlows::LastPageCheck().bWhole);
        EXPECT_TRUE(modDatabase::WorkingFilesToldDamaged());
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_FALSE(modDatabase::WorkingFilesToldDamaged());

        modGlobals::g_oConfig->iWeek = 5;
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        modGlobals::g_oConfig->iWeek = 6;
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        DamageLeafOf(folder / sFile, sTable);
        Restamp(folder);
        modGlobals::g_oConfig->iWeek = 9;
        fx.host.ExpectMessage(std::string("The last save of Small League is damaged (") + sFile + " holds a damaged page)");
        testing::internal::CaptureStderr();
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, 5);
    }
}

} // namespace sound_pages_test
