// The create-league screen's model with the scripted host: the entry checks,
// the overwrite question, the conference and team editing, and creating a
// league from the small template, including one that fails.
#include "league/clsCreateLeagueModel.h"

#include "core/modGlobals.h"
#include "league/modLeagueValidator.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/BinaryFile.h"
#include "platform/DurableFiles.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "support/GoldenDigest.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

using namespace modGlobals;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every file below a folder with its content.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).string()] = ReadText(e.path());
    return files;
}

// The screen opened on the small template, after a fresh start of the game.
class CreateLeagueScreen : public ::testing::Test {
protected:
    CreateLeagueScreen() {
        ResetGameData(0);
        EXPECT_TRUE(model.Load());
    }
    ~CreateLeagueScreen() override {
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        ResetGameData(0);
    }

    // A save folder of the name "NCL" holding an older league's files.
    fs::path OldSave() {
        const fs::path folder = modGameFlows::SaveFolderOf("NCL");
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "reports");
        std::ofstream(folder / "NCL.sav") << "an older league";
        std::ofstream(folder / "data" / "notes.txt") << "old notes";
        std::ofstream(folder / "reports" / "page.html") << "old page";
        return folder;
    }

    testing_support::SmallTemplateProgramFolder folders;
    testing_support::ScriptedHost host;
    clsCreateLeagueModel model;
};

} // namespace

TEST(CreateLeagueScreenAudit, EntriesHoldLettersDigitsAndFewSigns) {
    struct Case {
        const char* sEntry;
        std::int16_t iSpace, iExpected;
    };
    const Case cases[] = {
        {"", 0, 0},         {"   ", 0, 1},        {"a b", 1, 0},    {"a b", 0, 1},       {"A&B-C'D 9", 0, 1},
        {"AB&", 1, 1},      {"A.B", 0, 0},        {"A.B", 1, 0},    {"tab\there", 0, 0}, {"caf\xc3\xa9", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsCreateLeagueModel::AuditEntry(c.sEntry, c.iSpace), c.iExpected) << '"' << c.sEntry << '"';
}

TEST_F(CreateLeagueScreen, OpensOnFreshTemplatesWithItsDefaults) {
    EXPECT_EQ(g_iScreen, 100);
    EXPECT_EQ(g_oConfig->GetStage(), "Training Camp");
    EXPECT_EQ(g_oConfig->iPostseason, 2);
    ASSERT_EQ(model.ConferenceList().size(), 2u);
    EXPECT_EQ(model.ConferencePos(), 1);
    EXPECT_EQ(model.ConferenceCountText(), "0 of 2 conferences modified");
    ASSERT_EQ(model.TeamList().size(), 12u);
    EXPECT_TRUE(std::is_sorted(model.TeamList().begin(), model.TeamList().end(),
                               [](const auto& a, const auto& b) { return a.sName < b.sName; }));
    for (std::int16_t i = 1; i <= 4; ++i)
        EXPECT_TRUE(model.OptionYes(i));
    for (std::int16_t i = 1; i <= 9; ++i)
        EXPECT_FALSE(model.SwitchYes(i));
    model.SelectPostseason(2);
    EXPECT_EQ(g_oConfig->iPostseason, 0);
    model.SelectPostseason(3);
    EXPECT_EQ(g_oConfig->iPostseason, 1);
}

TEST_F(CreateLeagueScreen, StartYearMustBeANumberFrom1800To3000) {
    for (const char* sYear : {"1799", "3001", "20a5", ""}) {
        model.sStartYear = sYear;
        host.ExpectMessage("Please input a valid year (1800-3000) for starting season.");
        EXPECT_FALSE(model.Create()) << sYear;
    }
    // A year that passes reaches the overwrite question, which No ends.
    OldSave();
    for (const char* sYear : {"1800", "3000"}) {
        model.sStartYear = sYear;
        host.QueueAnswer(0);
        EXPECT_FALSE(model.Create()) << sYear;
    }
    EXPECT_EQ(host.Questions().size(), 2u);
    EXPECT_EQ(g_oTeams->Count(), 0);
}

TEST_F(CreateLeagueScreen, NamesAreCheckedAsTyped) {
    struct Case {
        std::string clsCreateLeagueModel::*pEntry;
        const char* sValue;
        const char* sMessage;
    };
    const Case cases[] = {
        // Blanks are letters of a name like any other: only an empty box fails.
        {&clsCreateLeagueModel::sLeagueName, "   ", "Please input a valid year"},
        {&clsCreateLeagueModel::sTrophy, " Cup ", "Please input a valid year"},
        {&clsCreateLeagueModel::sLeagueAbbr, " NL", "from the league abbreviation."},
        {&clsCreateLeagueModel::sSaveName, "save ", "from the save name."},
        {&clsCreateLeagueModel::sLeagueName, "My.League", "from the league name."},
        {&clsCreateLeagueModel::sLeagueAbbr, "N L", "from the league abbreviation."},
        {&clsCreateLeagueModel::sSaveName, "my save", "from the save name."},
        {&clsCreateLeagueModel::sTrophy, "", "from the championship trophy."},
    };
    for (const Case& c : cases) {
        clsCreateLeagueModel fresh = model;
        fresh.*c.pEntry = c.sValue;
        fresh.sStartYear = "1799"; // a name that passes stops at the year
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(fresh.Create()) << c.sValue;
    }
}

TEST_F(CreateLeagueScreen, ATemplateTheLeagueCannotUseIsRefusedWithItsReason) {
    modDatabase::g_dbStats.Execute("UPDATE Teams SET SchoolName = 'Twin Falls' WHERE Id IN (3, 4)");
    host.ExpectMessage("share the school name Twin Falls");
    EXPECT_FALSE(model.Create());
    EXPECT_FALSE(fs::exists(modGameFlows::SaveFolderOf("NCL")));
}

TEST_F(CreateLeagueScreen, CreatesTheLeagueWithTheChosenSettingsAndSavesIt) {
    model.sLeagueName = "  Prairie League ";
    model.sCoachFirst = "Zebulon";
    model.sCoachLast = "smith"; // the name of the name file, typed in lower case
    model.SetOption(2, false);
    model.SetSwitch(1, true);
    model.SetSwitch(9, true);
    ASSERT_TRUE(model.Create()) << (host.Messages().empty() ? "" : host.Messages().front());

    // The league table keeps the name as typed; the league record reads it without blanks.
    EXPECT_EQ(g_oLeague->GetLeagueName(), "Prairie League");
    EXPECT_EQ(g_iScreen, 20);
    EXPECT_EQ(g_oTeams->Count(), 12);
    // The user coaches the first school in name order, which is also his college.
    const std::int16_t iUser = model.TeamList().front().iTeam;
    EXPECT_EQ(g_oConfig->iTeamSelected, iUser);
    const auto pCoach = g_oCoaches->ItemById(g_oTeams->ItemById(iUser)->HeadCoach);
    EXPECT_EQ(pCoach->GetFirstName(), "Zebulon");
    EXPECT_EQ(pCoach->GetLastName(), "Smith");
    EXPECT_EQ(pCoach->iCollege, iUser);
    EXPECT_EQ(g_oOptions->iFireOK, 1);
    EXPECT_EQ(g_oOptions->iPlayoffStats, 0);
    // The task switches: the user's team as chosen, every other team the computer's.
    for (const auto& pTeam : *g_oTeams) {
        const bool bUser = pTeam->Id == iUser;
        EXPECT_EQ(g_oOptions->GetHumanBudgetAI(pTeam->Id), 0); // "Yes": the computer does it
        EXPECT_EQ(g_oOptions->GetHumanRosterAI(pTeam->Id), bUser ? 1 : 0);
        EXPECT_EQ(g_oOptions->GetHumanAcademicsAI(pTeam->Id), 0);
        EXPECT_EQ(g_oConfig->GetTeamHuman(pTeam->Id), bUser ? 1 : 0);
    }
    const fs::path folder = modGameFlows::SaveFolderOf("NCL");
    EXPECT_TRUE(fs::is_regular_file(folder / "NCL.sav"));
    EXPECT_TRUE(fs::is_regular_file(folder / "stats.dat"));
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT LeagueName FROM League WHERE Id = 1").AsText(), "  Prairie League ");
    ASSERT_EQ(modGameFlows::LoadSave("NCL"), 1);
    EXPECT_EQ(g_oLeague->GetLeagueName(), "Prairie League");
}

// SQLite told the league that was open damaged; the new league's files are the
// templates laid out anew, and what was told of the old ones is not of them:
// its first save goes ahead.
TEST_F(CreateLeagueScreen, ALeagueCreatedAfterDamageWasToldIsSaved) {
    modDatabase::SetWorkingFilesToldDamaged(true);
    ASSERT_TRUE(model.Load());
    EXPECT_FALSE(modDatabase::WorkingFilesToldDamaged());
    ASSERT_TRUE(model.Create()) << (host.Messages().empty() ? "" : host.Messages().front());
    EXPECT_TRUE(fs::is_regular_file(modGameFlows::SaveFolderOf("NCL") / "save.manifest"));
}

TEST_F(CreateLeagueScreen, AFailedBuildLeavesTheOldSaveAndTheEditsAsTheyWere) {
    const fs::path folder = OldSave();
    const auto before = Snapshot(folder);
    // A table the build means to make is there already: the build stops half-way.
    modDatabase::g_dbStats.Execute("CREATE TABLE Team5Players (PlayerId INTEGER)");
    modDatabase::g_dbStats.Execute("UPDATE Teams SET Nickname = 'Herons' WHERE Id = 2");
    host.QueueAnswer(1);
    host.ExpectMessage("The league could not be created");
    EXPECT_FALSE(model.Create());
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"NCL"});
    EXPECT_EQ(g_oTeams->Count(), 0);
    EXPECT_EQ(g_oConferences->Count(), 2);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Nickname FROM Teams WHERE Id = 2").AsText(), "Herons");
    EXPECT_FALSE(modDatabase::TableExists("Team1Players"));

    // A save that fails leaves it too; the next try succeeds and the new
    // league inherits nothing of the old save.
    modDatabase::g_dbStats.Execute("DROP TABLE Team5Players");
    platform::SetFileOperationHook([](const char*) { throw platform::FileFormatError("the disk is full"); });
    host.QueueAnswer(1);
    host.ExpectMessage("There was an error in saving your game");
    EXPECT_FALSE(model.Create());
    platform::SetFileOperationHook(nullptr);
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(g_oTeams->Count(), 0);

    host.QueueAnswer(1);
    ASSERT_TRUE(model.Create());
    EXPECT_FALSE(fs::exists(folder / "data" / "notes.txt"));
    EXPECT_FALSE(fs::exists(folder / "reports" / "page.html"));
    EXPECT_TRUE(fs::is_regular_file(folder / "reports" / "styles.css"));
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"NCL"});
}

TEST_F(CreateLeagueScreen, ConferencesShowTheirDivisionsAndKeepTheirNames) {
    // Conference 1 has two divisions of four; the independents none.
    EXPECT_TRUE(model.DivisionEnabled());
    EXPECT_EQ(model.DivisionEntries(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(model.DivisionPos(), 1);
    EXPECT_EQ(model.DivisionName(), "Bayside");
    EXPECT_EQ(model.TeamRowCount(), 4);
    EXPECT_EQ(model.rows[1].iTeam, 1);
    model.SelectDivision(2);
    EXPECT_EQ(model.DivisionName(), "Pinewood");
    EXPECT_EQ(model.rows[1].iTeam, 5);
    EXPECT_EQ(model.rows[5].iTeam, 0);
    model.SelectConference(2);
    EXPECT_FALSE(model.DivisionEnabled());
    EXPECT_TRUE(model.DivisionEntries().empty());
    EXPECT_EQ(model.TeamRowCount(), 4);

    model.sConfName = "Indie Schools ";
    // The entries are checked as typed and stored without the blanks around them.
    for (const char* sAbbr : {"IND 2", "INDY "}) {
        model.sConfAbbr = sAbbr;
        host.ExpectMessage("from the conference abbreviation.");
        model.SaveConference();
    }
    model.sConfAbbr = "INDY";
    host.ExpectMessage("Changes saved");
    model.SaveConference();
    EXPECT_EQ(model.ConferenceList()[1].sName, "Indie Schools");
    EXPECT_EQ(g_oConferences->ItemById(12)->GetConfAbbr(), "INDY");
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT ConfName FROM Conference WHERE Id = 12").AsText(),
              "Indie Schools");
}

TEST_F(CreateLeagueScreen, TeamRowsAreCheckedWholeThenWrittenWithTheirCities) {
    const std::int64_t nCities = modDatabase::g_dbSetup.QueryValue("SELECT COUNT(*) FROM City").AsLong();
    struct Case {
        void (*edit)(clsCreateLeagueModel::TeamRow&);
        const char* sMessage;
    };
    const Case refusals[] = {
        {[](auto& r) { r.sState = "oh"; }, "valid two-digit state abbreviation"},
        {[](auto& r) { r.sState = "XX"; }, "valid two-digit state abbreviation"},
        {[](auto& r) { r.sSchool = "St. Mary"; }, "from the school names."},
        {[](auto& r) { r.sNickname = ""; }, "from the nicknames."},
        {[](auto& r) { r.sAbbr = "A B"; }, "from the abbreviations."},
        {[](auto& r) { r.sCity = "A city whose name is far too long"; }, "at most 30 characters"},
        {[](auto& r) { r.sSchool = "Liveoak State"; }, "is the school name of another team"},
        {[](auto& r) { r.sAbbr = "LOS"; }, "is the abbreviation of another team"},
    };
    const auto rowsBefore = model.rows;
    for (const Case& c : refusals) {
        model.rows = rowsBefore;
        model.rows[4].sCity = "Newtown"; // a good row before the bad one is not written either
        c.edit(model.rows[1]);
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(model.SaveTeamRows()) << c.sMessage;
        EXPECT_EQ(modDatabase::g_dbSetup.QueryValue("SELECT COUNT(*) FROM City").AsLong(), nCities);
    }

    // Tampa exists in Florida; typed for Georgia it is a new Georgia city.
    // A city typed for DC takes DC's weather.
    model.rows = rowsBefore;
    model.rows[1].sCity = "Tampa";
    model.rows[1].sState = "GA";
    model.rows[2].sCity = "Foggy Bottom";
    model.rows[2].sState = "DC";
    model.rows[3].sNickname = "Owls "; // written as typed
    ASSERT_TRUE(model.SaveTeamRows());
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Nickname FROM Teams WHERE Id = ?", {model.rows[3].iTeam}).AsText(),
              "Owls ");
    auto city = [](std::int16_t iTeam) {
        return *modDatabase::g_dbSetup.QueryRow(
            "SELECT City.* FROM City WHERE Id = ?",
            {modDatabase::g_dbStats.QueryValue("SELECT CityId FROM Teams WHERE Id = ?", {iTeam})});
    };
    EXPECT_EQ(city(1)["State"].AsText(), "Georgia");
    EXPECT_EQ(city(1)["CityName"].AsText(), "Tampa");
    EXPECT_EQ(city(1)["Abbr"].AsText(), model.rows[1].sAbbr);
    const auto dc = modDatabase::g_dbSetup.QueryRow("SELECT * FROM City WHERE State = 'District of Columbia' ORDER BY Id");
    EXPECT_EQ(city(2)["State"].AsText(), "District of Columbia");
    EXPECT_EQ(city(2)["CityName"].AsText(), "Foggy Bottom");
    EXPECT_EQ(city(2)["NOVmt"].AsDouble(), (*dc)["NOVmt"].AsDouble());
    EXPECT_EQ(modDatabase::g_dbSetup.QueryValue("SELECT COUNT(*) FROM City").AsLong(), nCities + 2);
    // Saved again, the cities are found by name and state.
    ASSERT_TRUE(model.SaveTeamRows());
    EXPECT_EQ(modDatabase::g_dbSetup.QueryValue("SELECT COUNT(*) FROM City").AsLong(), nCities + 2);
    EXPECT_EQ(model.ConferenceCountText(), "1 of 2 conferences modified");
    model.SelectDivision(2);
    ASSERT_TRUE(model.SaveTeamRows());
    EXPECT_EQ(model.ConferenceCountText(), "1 of 2 conferences modified");
}

// Create checks the city table, the cities the rows added included: the rows
// take a typed city only when Create will, so none refused there was taken.
// The team record and the city table hold 30 characters.
TEST_F(CreateLeagueScreen, TheRowsTakeATypedCityOnlyWhenCreateWill) {
    const auto cities = [] { return modDatabase::g_dbSetup.QueryValue("SELECT COUNT(*) FROM City").AsLong(); };
    const char* const kLetters = "Please remove all non alpha-numeric characters from the city names.";
    const char* const kLength = "A city name may be at most 30 characters long. Please shorten it and save again.";
    const struct {
        const char* sCity;
        const char* sRefused; // the message, nullptr when the city is taken
    } cases[] = {
        {"Foggy Bottom", nullptr},
        {" Old Town ", nullptr},
        {"Port D'Arcy-on-Sea & Hove", nullptr},
        {"Harbor Point on the Bay Shores", nullptr},
        {"Harbor Points on the Bay Shores", kLength},
        {"Foggy Bottom St.", kLetters},
        {"   ", kLetters},
        {"Coeur d'Al\u00e8ne", kLetters},
        // 24 letters in 46 bytes: no city too long, but letters Create refuses.
        {"\u041f\u0435\u0442\u0440\u043e\u043f\u0430\u0432\u043b\u043e\u0432\u0441\u043a-"
         "\u041a\u0430\u043c\u0447\u0430\u0442\u0441\u043a\u0438\u0439",
         kLetters},
        {"Harbor\u202eCity", kLetters},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sCity);
        EXPECT_EQ(modLeagueValidator::IsCityName(c.sCity), c.sRefused == nullptr);
        model.rows[1].sCity = c.sCity;
        model.rows[1].sState = "GA";
        const auto nBefore = cities();
        if (!c.sRefused) {
            ASSERT_TRUE(model.SaveTeamRows());
            EXPECT_EQ(cities(), nBefore + 1);
            EXPECT_EQ(modLeagueValidator::CheckOpenLeague(), "");
        } else {
            host.ExpectMessage(c.sRefused);
            EXPECT_FALSE(model.SaveTeamRows());
            EXPECT_EQ(cities(), nBefore);
        }
    }
}

// The coach's names join the name pools that name new recruits, whose initial
// and last name the save file keeps in its texts: one it cannot hold is
// refused at Create as the editors refuse it, before the overwrite question,
// and nothing of it reaches the name tables, the pools or a save.
TEST_F(CreateLeagueScreen, CoachNamesTheSaveFileCannotHoldAreRefusedAtCreate) {
    const fs::path folder = OldSave();
    const auto before = Snapshot(folder);
    const auto rows = [](const char* sTable) {
        return modDatabase::g_dbStats.QueryValue(std::string("SELECT COUNT(*) FROM ") + sTable).AsLong();
    };
    const long long nFirstRows = rows("FirstNames"), nLastRows = rows("LastNames");
    const auto nFirstPool = g_oFirstNames->Count(), nLastPool = g_oLastNames->Count();
    const struct {
        const char *sFirst, *sLast, *sMessage;
    } refused[] = {
        {"\u0418\u0432\u0430\u043d", "Smith",
         "The first name's initial cannot hold these characters: \"\u0418\".\nPlease choose a name without them."},
        {"Ivan", "\u041f\u0435\u0442\u0440\u043e\u0432",
         "The last name cannot hold these characters: \"\u041f\", \"\u0435\", \"\u0442\", \"\u0440\", \"\u043e\", "
         "\"\u0432\".\n"},
        // A direction override is quoted as "?", so it cannot turn the message round.
        {"", "Smith\u202e", "The last name cannot hold these characters: \"?\".\nPlease choose a name without them."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.sMessage);
        model.sCoachFirst = c.sFirst;
        model.sCoachLast = c.sLast;
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(model.Create());
        EXPECT_TRUE(host.Questions().empty());
        EXPECT_EQ(rows("FirstNames"), nFirstRows);
        EXPECT_EQ(rows("LastNames"), nLastRows);
        EXPECT_EQ(g_oFirstNames->Count(), nFirstPool);
        EXPECT_EQ(g_oLastNames->Count(), nLastPool);
        EXPECT_EQ(g_oTeams->Count(), 0);
        EXPECT_EQ(Snapshot(folder), before);
    }

    // Names the save file holds, accents and all, are the coach's.
    model.sCoachFirst = "Zo\u00eb";
    model.sCoachLast = "M\u00fcller";
    host.QueueAnswer(1);
    ASSERT_TRUE(model.Create()) << (host.Messages().empty() ? "" : host.Messages().back());
    const auto pCoach = g_oCoaches->ItemById(g_oTeams->ItemById(g_oConfig->iTeamSelected)->HeadCoach);
    EXPECT_EQ(pCoach->GetFirstName(), "Zo\u00eb");
    EXPECT_EQ(pCoach->GetLastName(), "M\u00fcller");
}

// The disk refuses a write of a conference's or the team rows' save: the save
// throws, and the conferences in memory, the conference and team rows and the
// cities are as they were, no city kept for teams that were not written.
TEST_F(CreateLeagueScreen, AnEditTheDiskRefusesLeavesTheTemplatesAsTheyWere) {
    const auto state = [] {
        std::vector<std::string> lines;
        for (const auto& pConf : *g_oConferences)
            lines.push_back(std::to_string(pConf->Id) + " " + pConf->GetConfName() + " " + pConf->GetConfAbbr());
        const auto rows = [&lines](platform::Database& db, const char* sTable) {
            for (const auto& row : db.Query(std::string("SELECT * FROM ") + sTable + " ORDER BY Id")) {
                std::string sLine = sTable;
                for (std::size_t i = 0; i < row.Size(); ++i)
                    sLine += "|" + testing_support::DbText(row[i]);
                lines.push_back(std::move(sLine));
            }
        };
        rows(modDatabase::g_dbStats, "Conference");
        rows(modDatabase::g_dbStats, "Teams");
        rows(modDatabase::g_dbSetup, "City");
        return lines;
    };
    struct Case {
        const char* sName;
        std::function<void(clsCreateLeagueModel&)> fnSave;
        std::size_t nRefusedWrite;
        const char* sTold;
    };
    const Case cases[] = {
        {"a conference's new name",
         [](clsCreateLeagueModel& m) {
             m.SelectConference(2);
             m.sConfName = "Indie Schools";
             m.sConfAbbr = "INDY";
             m.SaveConference();
         },
         1, "disk I/O error in: UPDATE Conference"},
        {"a team row in a new city, its team refused after the city",
         [](clsCreateLeagueModel& m) {
             m.rows[1].sCity = "Tampa";
             m.rows[1].sState = "GA";
             m.SaveTeamRows();
         },
         2, "disk I/O error in: UPDATE Teams"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        const auto before = state();
        testing_support::RefusingDisk disk;
        disk.RefuseFromWrite(c.nRefusedWrite);
        try {
            c.fnSave(model);
            ADD_FAILURE() << "the save went through";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.sTold, 0), 0u) << e.what();
        }
        disk.Lift();
        EXPECT_EQ(state(), before);
    }
}

TEST_F(CreateLeagueScreen, RandomizingGivesEachRowItsOwnCity) {
    host.QueueAnswer(1);
    model.Randomize();
    std::set<std::string> cities;
    for (std::int16_t i = 1; i <= model.TeamRowCount(); ++i) {
        const auto& r = model.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.sSchool, r.sCity);
        EXPECT_FALSE(r.sNickname.empty());
        cities.insert(r.sCity + "/" + r.sState);
    }
    EXPECT_EQ(cities.size(), 4u);
    host.QueueAnswer(0);
    const auto rows = model.rows;
    model.Randomize();
    EXPECT_EQ(model.rows[1].sCity, rows[1].sCity);

    // Fewer cities than teams: said, and nothing drawn.
    modDatabase::g_dbSetup.Execute("DELETE FROM City WHERE Id > 3");
    host.ExpectMessage("There are not enough cities");
    model.RandomizeTeams(4);
    EXPECT_EQ(model.rows[1].sCity, rows[1].sCity);
}
