// Game plan files: the bytes of an exported plan against the layout copied down
// in data/gameplan_files.txt, the import's Id and list rules, and every damaged
// file refused with nothing changed.
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "playbook/GameplanFileFixture.h"
#include "playbook/modGameplanFiles.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "platform/OwnFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using namespace playbook_tests;
namespace fs = std::filesystem;

namespace {

// The team whose lists the plans are exported from. It is not the team number held inside a plan:
// the fixture's marked plans carry iTeam 5, and it is that 5 which must reach the file and survive
// an import.
constexpr std::int16_t kFileTeam = 3;

class GameplanFileTest : public ::testing::Test {
protected:
    // The plan lists hang off global game data, so they are reset on both sides of a test;
    // otherwise a plan added by one test would change the Ids and counts the next one expects.
    void SetUp() override { modGlobals::ResetGameData(0); }
    void TearDown() override { modGlobals::ResetGameData(0); }

    clsOffGameplanList& Off() { return *modGameplan::OffGameplans(kFileTeam); }
    clsDefGameplanList& Def() { return *modGameplan::DefGameplans(kFileTeam); }
    // A picker that answers with one path and counts its calls.
    modGameplanFiles::Picker PickPath(std::optional<std::string> sPath) {
        // The path is captured by value, but the recorder is reached through this, so the picker
        // must not outlive the fixture.
        return [this, sPath](std::int16_t iKind) {
            m_aiPicked.push_back(iKind);
            return sPath;
        };
    }

    // As a member it is built before SetUp and destroyed after TearDown, so both resets run while
    // the temporary folders exist.
    testing_support::TempFolders folders;
    // The kinds the import asked for, in call order: 1 for an offensive file, 2 for a defensive
    // one. Empty means that no dialog was asked for.
    std::vector<std::int16_t> m_aiPicked;
};

TEST_F(GameplanFileTest, ExportedFileHoldsThePlanAtTheCopiedLayout) {
    // Expected sizes, offsets and cell numbers come from the copied layout and not from
    // modGameplanFiles, so a field that shifts in the writer cannot shift the expectation with it.
    const FileLayout& L = FileLayout::Get();
    Off().Add(MarkedOffPlan(7, "Spread 09"));
    Def().Add(MarkedDefPlan(8, "Zone Blit"));
    // Has to stand before the cases array, because its initialisers already run the exports. It
    // shows that the export creates the folder itself.
    ASSERT_FALSE(fs::exists(modGameplanFiles::GameplanFolder()));

    struct Case {
        std::string sKind, sName;
        modGameplanFiles::FileResult result;
        // The order matters: index t picks the table name here, the getter in the arrays below and
        // the table number given to CellValue, so "IR" must stay 0 and "LP" 4.
        std::vector<std::string> tables;
        std::string sPhilosophy;
        std::int16_t iId, iPhilosophy, iType;
        std::string sMessage;
    };
    const Case cases[] = {
        {"ogp", "Spread 09", modGameplanFiles::StoreOffGameplan(kFileTeam, 7), {"IR", "OR", "SP", "MP", "LP"}, "iOffense",
         7, 3, 2, "Your offensive gameplan has been exported to "},
        {"dgp", "Zone Blit", modGameplanFiles::StoreDefGameplan(kFileTeam, 8), {"Run", "Normal", "Pass"}, "iDefense", 8,
         6, 3, "Your defensive gameplan has been exported to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sKind);
        const fs::path path = modGameplanFiles::GameplanFolder() / (c.sName + "." + c.sKind);
        EXPECT_EQ(c.result.path, path);
        EXPECT_EQ(c.result.sMessage,
                  c.sMessage + path.string() + ". You can import into any other league from this spot.");
        const auto bytes = FileBytes(path);
        ASSERT_EQ(bytes.size(), L.sizes.at(c.sKind));
        EXPECT_EQ(Int16At(bytes, L.Offset(c.sKind, "Id")), c.iId);
        const std::size_t nName = L.Offset(c.sKind, "Name");
        // Both plan names are exactly nine characters long, which is what the 9 here and the 11
        // padding blanks below rest on: 9 + 11 fill the 20-byte name field. A case with a name of
        // another length needs other numbers.
        EXPECT_EQ(std::string(bytes.begin() + nName, bytes.begin() + nName + 9), c.sName) << "bytes 2 to 10";
        EXPECT_EQ(std::string(bytes.begin() + nName + 9, bytes.begin() + nName + 20), std::string(11, ' '))
            << "bytes 11 to 21";
        EXPECT_EQ(Int16At(bytes, L.Offset(c.sKind, c.sPhilosophy)), c.iPhilosophy);
        EXPECT_EQ(Int16At(bytes, L.Offset(c.sKind, "iType")), c.iType);
        EXPECT_EQ(Int16At(bytes, L.Offset(c.sKind, "iTeam")), 5);
        EXPECT_EQ(Int32At(bytes, L.Offset(c.sKind, "lCoach")), 4321);
        for (std::size_t t = 0; t < c.tables.size(); ++t)
            for (const auto& cell : L.cells) {
                // Each listed situation lies at its cell number, fourth down included.
                const auto pOff = Off().ItemById(7);
                const auto pDef = Def().ItemById(8);
                // Both branches of the conditional must have one type, a std::array of five
                // values. The defence has three tables, so two zeros fill it up; they are not
                // read, since t stops at 2 for "dgp".
                const std::int16_t iHeld =
                    c.sKind == "ogp"
                        ? std::array{pOff->GetOffGameplanIR(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime),
                                     pOff->GetOffGameplanOR(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime),
                                     pOff->GetOffGameplanSP(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime),
                                     pOff->GetOffGameplanMP(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime),
                                     pOff->GetOffGameplanLP(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime)}[t]
                        : std::array{pDef->GetDefGameplanRun(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime),
                                     pDef->GetDefGameplanNormal(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime),
                                     pDef->GetDefGameplanPass(cell.iDown, cell.iDistance, cell.iField, cell.iScore, cell.iTime),
                                     std::int16_t{0}, std::int16_t{0}}[t];
                // Checks first that the plan in memory holds the fixture's marked value. If this
                // passes and the next check fails, the fault lies in the file's layout and not in
                // the test data.
                EXPECT_EQ(iHeld, CellValue(static_cast<int>(t), cell.k)) << "fixture";
                // A cell takes two bytes, so cell k starts 2 * k bytes after its table: cell 5
                // lies 10 bytes in.
                EXPECT_EQ(Int16At(bytes, L.Offset(c.sKind, c.tables[t]) + 2 * static_cast<std::size_t>(cell.k)), iHeld)
                    << c.tables[t] << " cell " << cell.k;
            }
    }
    // No plan of that Id: nothing written, nothing said.
    const auto none = modGameplanFiles::StoreOffGameplan(kFileTeam, 99);
    // An unknown Id gives an empty message as well as Id 0, which tells it apart from a failed
    // write, where the Id is 0 too but the message names the file.
    EXPECT_TRUE(none.sMessage.empty());
    EXPECT_EQ(none.iId, 0);
}

TEST_F(GameplanFileTest, ImportKeepsAFreeIdTakesTheNextOtherwiseAndLeavesTheActivePlan) {
    Off().Add(MarkedOffPlan(2, "Option Look"));
    modGameplanFiles::StoreOffGameplan(kFileTeam, 2);
    const fs::path path = modGameplanFiles::OffFilePath("Option Look");

    // Another team: plans 1, 3 and 4 leave Id 2 free; then 1 to 4 give 5.
    constexpr std::int16_t kOther = 9;
    auto& other = *modGameplan::OffGameplans(kOther);
    for (std::int16_t iId : {1, 3, 4}) other.Add(MarkedOffPlan(iId, "Own " + std::to_string(iId)));
    auto pTeam = std::make_shared<clsTeam>();
    pTeam->Id = kOther;
    // Plan 3 is active before the imports and must still be active after them.
    pTeam->iOffGameplan = 3;
    modGlobals::g_oTeams->Add(pTeam);

    const auto first = modGameplanFiles::GetOffGameplan(kOther, PickPath(path.string()));
    // The file says Id 2 and team 9 has no plan 2, so the Id is kept.
    EXPECT_EQ(first.iId, 2);
    EXPECT_EQ(first.sMessage, "The gameplan Option Look has been added to your current team's list.");
    const auto second = modGameplanFiles::GetOffGameplan(kOther, PickPath(path.string()));
    // Now 2 is taken, and the search goes upward from the file's Id: 3 and 4 are taken too, so 5
    // is the first free one.
    EXPECT_EQ(second.iId, 5);
    EXPECT_EQ(m_aiPicked, (std::vector<std::int16_t>{1, 1}));
    ASSERT_EQ(other.Count(), 5);
    // Item counts positions from 1, ItemById looks for the Id. The team's own plans fill positions
    // 1 to 3, so the import with Id 2 stands at position 4: the list is not sorted by Id.
    EXPECT_EQ(other.Item(4)->Id, 2);
    EXPECT_EQ(other.Item(5)->Id, 5) << "added at the end";
    EXPECT_EQ(other.Item(5)->GetName(), "Option Look");
    EXPECT_EQ(other.Item(5)->iTeam, 5) << "the exporting team's id is kept";
    EXPECT_EQ(pTeam->iOffGameplan, 3);
    // Every cell as exported, down 4 and cells that add up to nothing included.
    ExpectSameCells(*other.ItemById(5), *Off().ItemById(2));

    // The defence's import message differs.
    Def().Add(MarkedDefPlan(1, "Bend"));
    modGameplanFiles::StoreDefGameplan(kFileTeam, 1);
    const auto def = modGameplanFiles::GetDefGameplan(kOther, PickPath(modGameplanFiles::DefFilePath("Bend").string()));
    EXPECT_EQ(def.sMessage, "The selected gameplan Bend has been added to your current team's list.");
    EXPECT_EQ(m_aiPicked.back(), 2);
    // The other team has no defensive plans yet, so the file's Id 1 is free and can be used for
    // the lookup.
    ExpectSameCells(*modGameplan::DefGameplans(kOther)->ItemById(1), *Def().ItemById(1));
}

TEST_F(GameplanFileTest, MissingFolderCancelledPickOrVanishedFileChangeNothing) {
    Off().Add(MarkedOffPlan(1, "Base"));
    // Nothing was exported in this test, so the folder does not exist. The import has to notice
    // that before it calls the picker.
    const auto missing = modGameplanFiles::GetOffGameplan(kFileTeam, PickPath(std::nullopt));
    EXPECT_EQ(missing.sMessage, "There are no stored gameplans yet");
    EXPECT_TRUE(m_aiPicked.empty()) << "no dialog without the folder";

    // With the folder in place the import gets as far as the picker, so the cases below test its
    // answers.
    fs::create_directories(modGameplanFiles::GameplanFolder());
    // A cancelled dialog, a path that ends in the folder without a file name, and a file that is
    // not there. All three end silently with Id 0, unlike the missing folder, which has a message.
    for (const std::optional<std::string>& sPick :
         {std::optional<std::string>(), std::optional<std::string>((modGameplanFiles::GameplanFolder() / "").string()),
          std::optional<std::string>((modGameplanFiles::GameplanFolder() / "gone.ogp").string())}) {
        const auto r = modGameplanFiles::GetOffGameplan(kFileTeam, PickPath(sPick));
        EXPECT_TRUE(r.sMessage.empty());
        EXPECT_EQ(r.iId, 0);
    }
    EXPECT_EQ(Off().Count(), 1);
}

TEST_F(GameplanFileTest, ExportNameCannotLeaveTheFolderAndAFailedWriteNamesTheFile) {
    // Names with separators, parent steps or outer blanks must all give a path directly inside the
    // plan folder. Only the parent is compared here; how the characters are replaced is left open.
    for (const char* sName : {"../../escape", "a/b\\c", "..", "  Blitz  "}) {
        const fs::path path = modGameplanFiles::OffFilePath(sName);
        EXPECT_EQ(path.parent_path(), modGameplanFiles::GameplanFolder()) << sName;
    }
    EXPECT_EQ(modGameplanFiles::OffFilePath("Blitz").filename(), "Blitz.ogp");

    Off().Add(MarkedOffPlan(1, "../../escape"));
    // The same rule through a real export, so that the path reported and the file written are both
    // covered and not just the helper that builds the path.
    const auto r = modGameplanFiles::StoreOffGameplan(kFileTeam, 1);
    EXPECT_EQ(r.path.parent_path(), modGameplanFiles::GameplanFolder());
    EXPECT_TRUE(fs::exists(r.path));
    EXPECT_FALSE(fs::exists(folders.DataFolder().parent_path() / "escape.ogp"));

    // gameplan/ taken by a file: the export says so and names the file.
    fs::remove_all(modGameplanFiles::GameplanFolder());
    // An empty regular file at the folder's path keeps the directory from being created, which
    // makes the write fail on every platform without touching permissions.
    WriteBytes(modGameplanFiles::GameplanFolder(), {});
    const auto failed = modGameplanFiles::StoreOffGameplan(kFileTeam, 1);
    EXPECT_EQ(failed.iId, 0);
    EXPECT_NE(failed.sMessage.find("The gameplan could not be exported to " + failed.path.string()), std::string::npos)
        << failed.sMessage;
}

// Each damaged file is refused with the file and what is wrong named; the
// team's plans and active plan stay as they were.
TEST_F(GameplanFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    Off().Add(MarkedOffPlan(4, "Source"));
    Def().Add(MarkedDefPlan(4, "Source"));
    // Sound file images made in memory. The cases alter copies of them, so a refusal can be put
    // down to the one thing that was changed.
    const auto ogp = modGameplanFiles::OffFileBytes(*Off().ItemById(4));
    const auto dgp = modGameplanFiles::DefFileBytes(*Def().ItemById(4));
    // Takes the bytes by value, so the sound image stays as it is, and writes v low byte first: -3
    // becomes 0xfd, 0xff and 201 becomes 0xc9, 0x00.
    auto with = [](std::vector<std::uint8_t> b, std::size_t n, std::int16_t v) {
        b[n] = static_cast<std::uint8_t>(v & 0xff);
        b[n + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
        return b;
    };
    // Cuts the copy or fills it up with zeros. A sound offensive file has 5792 bytes, so 5793 is
    // one too many.
    auto sized = [](std::vector<std::uint8_t> b, std::size_t n) {
        b.resize(n, 0);
        return b;
    };
    struct Case {
        const char* sWhat;
        bool bOffence;
        std::vector<std::uint8_t> bytes;
        const char* sNamed;
    };
    // The offsets follow from the layout: Id at 0, then the 20-byte name at 2, so the philosophy
    // is at 22, iType at 24 and iTeam at 26. An offensive file offered as a defensive one is
    // refused for its size, before its fields could mislead anyone.
    const Case cases[] = {
        {"4,000 bytes", true, sized(ogp, 4000), "4000 bytes"},
        {"one byte too many", true, sized(ogp, 5793), "5793 bytes"},
        {"empty", true, {}, "0 bytes"},
        {"iType 9", true, with(ogp, 24, 9), "field iType holds 9"},
        {"Id 0", true, with(ogp, 0, 0), "field Id holds 0"},
        {"Id -3", true, with(ogp, 0, -3), "field Id holds -3"},
        {"iOffense 7", true, with(ogp, 22, 7), "field iOffense holds 7"},
        {"iTeam 201", true, with(ogp, 26, 201), "field iTeam holds 201"},
        {"an offensive file as a defensive one", false, ogp, "5792 bytes"},
        {"defensive iType 4", false, with(dgp, 24, 4), "field iType holds 4"},
        {"defensive Id 0", false, with(dgp, 0, 0), "field Id holds 0"},
    };
    auto pTeam = std::make_shared<clsTeam>();
    pTeam->Id = kFileTeam;
    pTeam->iOffGameplan = 4;
    pTeam->iDefGameplan = 4;
    modGlobals::g_oTeams->Add(pTeam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        const fs::path path = modGameplanFiles::GameplanFolder() / (c.bOffence ? "bad.ogp" : "bad.dgp");
        WriteBytes(path, c.bytes);
        const auto r = c.bOffence ? modGameplanFiles::GetOffGameplan(kFileTeam, PickPath(path.string()))
                                  : modGameplanFiles::GetDefGameplan(kFileTeam, PickPath(path.string()));
        EXPECT_EQ(r.iId, 0);
        // The message shows the path in the form ShownPath gives it, so the comparison must use
        // the same form and not path.string().
        EXPECT_NE(r.sMessage.find(platform::ShownPath(path)), std::string::npos) << r.sMessage;
        EXPECT_NE(r.sMessage.find(c.sNamed), std::string::npos) << r.sMessage;
        // Both lists and both active plans are checked in each case, so a refused file that got
        // half way into either list would show up here.
        EXPECT_EQ(Off().Count(), 1);
        EXPECT_EQ(Def().Count(), 1);
        EXPECT_EQ(pTeam->iOffGameplan, 4);
        EXPECT_EQ(pTeam->iDefGameplan, 4);
    }
}

TEST_F(GameplanFileTest, FreeIdSearchStopsAtTheLargestId) {
    Off().Add(MarkedOffPlan(32766, "High"));
    Off().Add(MarkedOffPlan(32767, "Highest"));
    modGameplanFiles::StoreOffGameplan(kFileTeam, 32766);
    // The file holds Id 32766, which is taken, and so is 32767, the largest 16-bit value. The
    // search must stop there: it neither wraps into negative Ids nor goes back to the free ones
    // from 1.
    const auto r = modGameplanFiles::GetOffGameplan(kFileTeam, PickPath(modGameplanFiles::OffFilePath("High").string()));
    EXPECT_EQ(r.iId, 0);
    EXPECT_NE(r.sMessage.find("32767"), std::string::npos) << r.sMessage;
    EXPECT_EQ(Off().Count(), 2);
}

// A plan carried from the small league into the default one: equal cell for
// cell, fourth down included, before and after the league is saved and loaded.
TEST(GameplanFileLeagues, PlanCarriedToAnotherLeagueSurvivesItsSave) {
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<clsOffGamePlan> pSent;
    {
        // The inner scope ends the small league before the default one starts, since both fill the
        // same globals. Only the file's bytes and a copy of the plan are carried out of it.
        testing_support::TestLeague small(testing_support::eLeague::Small);
        auto& list = *modGameplan::OffGameplans(1);
        ASSERT_GT(list.Count(), 0);
        // A copy of its own, because the list's plan belongs to a league that is gone by the time
        // of the comparison.
        pSent = std::make_shared<clsOffGamePlan>(*list.Item(1));
        // Fourth down and a cell off 100 travel too.
        pSent->SetOffGameplan(4, 2, 3, 4, 3, 11, 22, 33, 44, 55);
        // The five shares add up to 107 and one is negative. The import must carry them as they
        // are and not even them out to 100.
        pSent->SetOffGameplan(1, 1, 1, 1, 1, 120, -20, 0, 0, 7);
        *list.Item(1) = *pSent;
        const auto r = modGameplanFiles::StoreOffGameplan(1, pSent->Id);
        ASSERT_GT(r.iId, 0) << r.sMessage;
        bytes = FileBytes(r.path);
    }
    testing_support::TestLeague league;
    const fs::path path = modGameplanFiles::OffFilePath(pSent->GetName());
    WriteBytes(path, bytes);
    const std::int16_t iTeam = modGlobals::g_oConfig->iTeamSelected;
    const auto r = modGameplanFiles::GetOffGameplan(iTeam, [&](std::int16_t) { return path.string(); });
    ASSERT_GT(r.iId, 0) << r.sMessage;
    ExpectSameCells(*modGameplan::OffGameplans(iTeam)->ItemById(r.iId), *pSent);

    testing_support::ScriptedHost host;
    host.AllowMessages();
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    // Spoils the cell in memory after the save. Without this the comparison at the end would also
    // pass if the load had restored nothing.
    modGameplan::OffGameplans(iTeam)->ItemById(r.iId)->SetOffGameplan(4, 2, 3, 4, 3, 0, 0, 0, 0, 0);
    ASSERT_EQ(modGameFlows::LoadSave("TestLeague"), 1);
    const auto pBack = modGameplan::OffGameplans(iTeam)->ItemById(r.iId);
    ASSERT_TRUE(pBack);
    EXPECT_EQ(pBack->GetName(), pSent->GetName());
    ExpectSameCells(*pBack, *pSent);
}

} // namespace
