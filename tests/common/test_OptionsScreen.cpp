/*
 * Drives the options model against a small league built for the test and checks what it shows,
 * what it stores and which messages and questions it raises. The usual path is Load, which fills
 * the model from the global settings, then edits on the model, then Save, which checks the edits
 * and writes them back. Expected messages and queued answers go to the scripted host before the
 * call that raises them. The settings, options and teams are reached through modGlobals, so one
 * save is visible to the next Load of the same test, while the fixture builds a new league for the
 * next test.
 */
#include "common/clsOptionsModel.h"
#include "core/clsTeam.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/ReferenceTables.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using eList = clsOptionsModel::eList;

// The small league; the user coaches team 1.
class OptionsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        m_league = std::make_unique<testing_support::TestLeague>(testing_support::eLeague::Small);
        m_host = std::make_unique<testing_support::ScriptedHost>();
    }
    void TearDown() override {
        // A global that outlives the fixture. A test that logs the commissioner in would otherwise
        // leave prestige editing unlocked for the tests after it; TearDown also runs when an
        // ASSERT ends a test early.
        modGlobals::g_iCommishLogin = 0;
        // The host goes first and the league last, the reverse of SetUp.
        m_host.reset();
        m_league.reset();
    }
    testing_support::ScriptedHost& Host() { return *m_host; }
    // Returns the live object behind the global list, so a test can plant a value before Load and
    // read the result after Save. The result of the lookup is dereferenced unchecked: the id must
    // exist in the league.
    static clsTeam& Team(std::int16_t i) { return *modGlobals::g_oTeams->ItemById(i); }
    // Gives the position, counted from 1, that the Choose calls expect; a team at index 0 gives 1,
    // and a team not in the list gives 0. It searches by id because two schools may share a name.
    // Teams() has to be filled by Load first.
    std::int16_t PositionOf(std::int16_t iTeam) const {
        for (std::size_t i = 0; i < model.Teams().size(); ++i)
            if (model.Teams()[i].iId == iTeam)
                return static_cast<std::int16_t>(i + 1);
        return 0;
    }

    clsOptionsModel model;

private:
    std::unique_ptr<testing_support::TestLeague> m_league;
    std::unique_ptr<testing_support::ScriptedHost> m_host;
};

// With iSpace 0 a blank is allowed, even as the whole text; with 1 it is refused. Thus "Big Ten"
// gives 1 and then 0. Letters, digits, "&" and "-" pass, while an empty text, a period, an
// apostrophe, an underscore and a non-ASCII letter fail.
TEST_F(OptionsScreen, AuditEntry) {
    const struct {
        const char* s;
        std::int16_t iSpace, iWant;
    } cases[] = {
        {"", 0, 0},           {"Big Ten", 0, 1},   {"Big Ten", 1, 0},  {"A&M-East", 1, 1}, {"O'Neil", 0, 0},
        {"St.", 0, 0},        {"a_b", 0, 0},       {"Caf\xc3\xa9", 0, 0}, {"NCL2", 1, 1},  {" ", 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsOptionsModel::AuditEntry(c.s, c.iSpace), c.iWant) << "'" << c.s << "' " << c.iSpace;
}

TEST_F(OptionsScreen, TheFirstFailingNameStopsTheSaveAndWritesNothing) {
    model.Load();
    const std::string sName = modGlobals::g_oLeague->GetLeagueName();
    // Each row repairs one more field than the row above and leaves the later ones bad. The
    // message therefore proves the order of the checks: league name, abbreviation, save name,
    // trophy.
    const struct {
        const char *sName, *sAbbr, *sSave, *sTrophy, *sMessage;
    } cases[] = {
        {"Bad.Name", "A B", "x y", "T!", "Please remove all non alpha-numeric characters from the league name."},
        {"Good Name", "A B", "x y", "T!",
         "Please remove all spaces or non alpha-numeric characters from the league abbreviation."},
        {"Good Name", "AB", "x y", "T!", "Please remove all spaces or non alpha-numeric characters from the save name."},
        {"Good Name", "AB", "xy", "", "Please remove all non alpha-numeric characters from the championship trophy."},
    };
    for (const auto& c : cases) {
        model.sLeagueName = c.sName;
        model.sLeagueAbbr = c.sAbbr;
        model.sSaveName = c.sSave;
        model.sTrophy = c.sTrophy;
        // A pending change that has nothing wrong with it. Finding iAutosave still 0 after the
        // refused save shows that the names are checked before the first setting is written.
        model.ClickToggle(clsOptionsModel::Autosave, 1);
        Host().ExpectMessage(c.sMessage);
        EXPECT_FALSE(model.Save());
        EXPECT_EQ(modGlobals::g_oLeague->GetLeagueName(), sName);
        EXPECT_EQ(modGlobals::g_oConfig->iAutosave, 0);
    }
}

TEST_F(OptionsScreen, ListsShowAndSaveBackTheirValues) {
    auto& cfg = *modGlobals::g_oConfig;
    // iStored is put into the setting before Load, sShows is the text the list then has, and
    // iSaved is what Save writes with no choice made. A value in no entry goes one of two ways:
    // injury 7 shows "Average" and is saved as 0, while movement 9 shows nothing and stays 9.
    const struct {
        eList e;
        // Points into the live configuration, so one loop can plant and read back a different
        // field for each row.
        std::int16_t* pValue;
        std::int16_t iStored;
        const char* sShows;
        std::int16_t iSaved;
    } cases[] = {
        {eList::Overall, &cfg.iOverallType, 0, "1.0-5.0", 4},   {eList::Overall, &cfg.iOverallType, 2, "1-20", 2},
        {eList::Injury, &cfg.iInjury, 7, "Average", 0},         {eList::Injury, &cfg.iInjury, 1, "Very Low", 1},
        {eList::Prestige, &cfg.iPrestigeChange, 0, "Average", 1}, {eList::Prestige, &cfg.iPrestigeChange, 5, "Very High", 5},
        {eList::Movement, &cfg.iConfMovement, 9, "", 9},        {eList::Movement, &cfg.iConfMovement, 0, "None", 0},
        {eList::Ratings, &cfg.iRatingType, 0, "", 0},           {eList::Ratings, &cfg.iRatingType, 3, "1-10", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.e) << " " << c.iStored);
        *c.pValue = c.iStored;
        model.Load();
        EXPECT_EQ(model.ListText(c.e), c.sShows);
        Host().ExpectMessage("Game options saved.");
        EXPECT_TRUE(model.Save());
        EXPECT_EQ(*c.pValue, c.iSaved);
    }
    // A choice of the user stores its value.
    model.Load();
    // The value belongs to the list, not to the words: "Very High" is 4 for injury here, but 5 for
    // prestige in the cases above.
    model.ChooseList(eList::Injury, "Very High");
    model.ChooseList(eList::Movement, "Low");
    Host().ExpectMessage("Game options saved.");
    model.Save();
    EXPECT_EQ(cfg.iInjury, 4);
    EXPECT_EQ(cfg.iConfMovement, 1);
}

// The five lists and the nine switches held against the written-down tables:
// every entry in its place with its value, shown on load and stored on save,
// and what a value or a text in no entry gives.
TEST_F(OptionsScreen, ListsAndSwitchesMatchTheWrittenTables) {
    const testing_support::ReferenceTables ref("tests/common/data/options_tables.txt");
    auto& cfg = *modGlobals::g_oConfig;
    // Ties the list names used in the table to the model's list and to the setting behind it. The
    // lookups use at(), so a name in the table that is missing here throws and fails the test.
    const std::map<std::string, std::pair<eList, std::int16_t*>> lists = {
        {"injury", {eList::Injury, &cfg.iInjury}},
        {"prestige", {eList::Prestige, &cfg.iPrestigeChange}},
        {"movement", {eList::Movement, &cfg.iConfMovement}},
        {"ratings", {eList::Ratings, &cfg.iRatingType}},
        {"overall", {eList::Overall, &cfg.iOverallType}},
    };
    // Counts the table's rows for each list. The row loop finds entries that are missing or
    // different in the model; the count is needed to find entries the model has beyond the table.
    std::map<std::string, std::size_t> seen;
    for (const auto& row : ref.Table("entries")) {
        const auto& [e, pValue] = lists.at(row.Text(0));
        const auto entries = clsOptionsModel::Entries(e);
        const auto iPos = static_cast<std::size_t>(row.Int(1));
        ++seen[row.Text(0)];
        // Positions in the table count from 1. This is an ASSERT because a position past the end
        // would make the lines below read outside the entries.
        ASSERT_LE(iPos, entries.size()) << row.Where(1);
        EXPECT_EQ(entries[iPos - 1].sText, row.Text(2)) << row.Where(2);
        EXPECT_EQ(entries[iPos - 1].iValue, row.Int(3)) << row.Where(3);
        *pValue = static_cast<std::int16_t>(row.Int(3));
        model.Load();
        EXPECT_EQ(model.ListText(e), row.Text(2)) << row.Where(2) << " shown on load";
        *pValue = -1;
        // The setting was overwritten with -1 after the load, so the value found below must have
        // been written by Save and cannot be left over from the load.
        model.ChooseList(e, row.Text(2));
        Host().ExpectMessage("Game options saved.");
        ASSERT_TRUE(model.Save());
        EXPECT_EQ(*pValue, row.Int(3)) << row.Where(3) << " stored on save";
    }
    // A list with no rows in the table gets a count of 0 from seen[], and so fails as well if the
    // model has entries for it.
    for (const auto& [sName, list] : lists)
        EXPECT_EQ(seen[sName], clsOptionsModel::Entries(list.first).size()) << sName << ": entries beyond the table";

    for (const auto& row : ref.Table("fallbacks")) {
        const auto& [e, pValue] = lists.at(row.Text(0));
        *pValue = 99;
        model.Load();
        // A "-" in the table stands for an empty text.
        EXPECT_EQ(model.ListText(e), row.Text(1) == "-" ? "" : row.Text(1)) << row.Where(1);
        *pValue = 77;
        // The wrong case makes this a text in no entry. The setting was changed from the loaded 99
        // to 77, so a "-" in the table, meaning that Save leaves the field alone, can be told
        // apart from a save that writes the loaded value back.
        model.ChooseList(e, "average"); // matched with its case
        Host().ExpectMessage("Game options saved.");
        ASSERT_TRUE(model.Save());
        EXPECT_EQ(*pValue, row.Text(2) == "-" ? 77 : row.Int(2)) << row.Where(2);
    }

    using Get = std::int16_t (clsOptions::*)(std::int16_t) const;
    // Keyed by the getter name in the table's third column, so that a row decides which getter has
    // to answer for its switch.
    const std::map<std::string, Get> switches = {
        {"Budget", &clsOptions::GetHumanBudgetAI},       {"Scheduling", &clsOptions::GetHumanSchedulingAI},
        {"Roster", &clsOptions::GetHumanRosterAI},       {"Gameplan", &clsOptions::GetHumanGameplanAI},
        {"Staff", &clsOptions::GetHumanStaffAI},         {"Transfer", &clsOptions::GetHumanTransferAI},
        {"Recruit", &clsOptions::GetHumanRecruitAI},     {"Train", &clsOptions::GetHumanTrainAI},
        {"Academics", &clsOptions::GetHumanAcademicsAI},
    };
    auto& options = *modGlobals::g_oOptions;
    const auto rows = ref.Table("switches");
    // With equal counts, the loop below can set all switches by number and still have a row to
    // check for each.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(clsOptionsModel::kSwitches));
    const std::int16_t iUser = cfg.iTeamSelected;
    for (const auto& row : rows) {
        const auto i = static_cast<std::int16_t>(row.Int(0));
        EXPECT_EQ(std::string(clsOptionsModel::SwitchCaption(i)), row.Text(1)) << row.Where(1);
        // Every switch Yes, then this row's No: only its task is the user's.
        model.Load();
        for (std::int16_t k = 1; k <= clsOptionsModel::kSwitches; ++k)
            model.ClickSwitch(k, true);
        // Yes is stored as 0 and No as 1. With a single No among the switches, exactly one getter
        // may return 1; a switch wired to another task's getter would show up as two wrong
        // answers.
        model.ClickSwitch(i, false);
        Host().ExpectMessage("Game options saved.");
        ASSERT_TRUE(model.Save());
        for (const auto& other : rows)
            EXPECT_EQ((options.*switches.at(other.Text(2)))(iUser), other.Int(0) == i ? 1 : 0)
                << row.Where(2) << " saved, " << other.Text(2) << " read";
        // Loading again checks the opposite direction: the same single 1 must come back at the
        // same switch number.
        model.Load();
        for (const auto& other : rows)
            EXPECT_EQ(model.Switch(static_cast<std::int16_t>(other.Int(0))), other.Int(0) == i ? 1 : 0)
                << row.Where(2) << " loaded";
    }
}

TEST_F(OptionsScreen, NamesTogglesSwitchesAndTheTrophyAreWritten) {
    auto& options = *modGlobals::g_oOptions;
    // One task is stored as 1 and another as 0, so the load is checked for both values.
    options.SetHumanStaffAI(1, 1);
    options.SetHumanBudgetAI(0, 1);
    model.Load();
    EXPECT_EQ(model.Switch(5), 1) << "Staff hiring: No, the user hires";
    EXPECT_EQ(model.Switch(1), 0);
    model.sLeagueName = "Prairie League";
    model.sLeagueAbbr = "PL";
    model.sSaveName = "prairie";
    model.sTrophy = "Prairie Cup";
    // The second button of the pair stores 0, and the setting it reaches is iAcademics, checked
    // below.
    model.ClickToggle(clsOptionsModel::Suspensions, 2);
    // Both switches are turned against their meaning in storage: Yes at 5 clears the staff value
    // to 0, and No at 7 sets the recruiting value to 1.
    model.ClickSwitch(5, true);
    model.ClickSwitch(7, false);
    Host().ExpectMessage("Game options saved.");
    model.Save();
    EXPECT_EQ(modGlobals::g_oLeague->GetLeagueName(), "Prairie League");
    EXPECT_EQ(modGlobals::g_oLeague->GetSaveName(), "prairie");
    // The abbreviation and the trophy are checked in the League row itself, under the columns
    // LeagueAbr and ChampGame.
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM League WHERE Id = 1");
    EXPECT_EQ((*row)["LeagueAbr"].AsText(), "PL");
    EXPECT_EQ((*row)["ChampGame"].AsText(), "Prairie Cup");
    EXPECT_EQ(options.iAcademics, 0);
    EXPECT_EQ(options.GetHumanStaffAI(1), 0);
    EXPECT_EQ(options.GetHumanRecruitAI(1), 1);

    // Without the League row the trophy has nowhere to go, and the message says so.
    modDatabase::g_dbStats.Execute("DELETE FROM League");
    // With no row to read, the trophy falls back to a default name. An empty text would not do
    // here, since Save refuses an empty trophy and would stop before it came to the missing row.
    model.Load();
    EXPECT_EQ(model.sTrophy, "Dunmarrow Trophy");
    Host().ExpectMessage("Game options saved, but the championship trophy could not be stored");
    model.Save();
}

// The disk refuses the league row's new names after those in memory changed:
// the save breaks off there, and the league it leaves is not whole.
TEST_F(OptionsScreen, ASaveTheDiskBreaksOffLeavesTheLeagueNotWhole) {
    model.Load();
    model.sLeagueName = "Prairie League";
    testing_support::RefusingDisk disk;
    // Refusal starts after Load and the edit, so that the failure falls inside Save.
    disk.RefuseFromNow();
    EXPECT_THROW(model.Save(), platform::DatabaseError);
    // Lifted before the stored name is queried. Memory then holds the new name and the database
    // the old one, which is the mismatch LeagueIsWhole has to report.
    disk.Lift();
    EXPECT_EQ(modGlobals::g_oLeague->GetLeagueName(), "Prairie League");
    EXPECT_NE(modDatabase::g_dbStats.QueryValue("SELECT LeagueName FROM League WHERE Id = 1").AsText(), "Prairie League");
    EXPECT_FALSE(modGlobals::LeagueIsWhole());
}

TEST_F(OptionsScreen, PrestigeEditsTouchOnlyTheSchoolsTyped) {
    // Two roundings to one decimal: 71.46 shows as 71.5, while 71.25, an exact tie, goes to the
    // even digit and shows as 71.2.
    Team(1).dPrestige = 71.46;
    Team(2).dPrestige = 71.25;
    Team(3).dPrestige = 40;
    model.Load();
    EXPECT_EQ(model.sPrestige, "71.5") << "the user's school, one decimal";
    // "0" typed and another school picked stores 0.
    model.sPrestige = "0";
    // Picking another school is what stores the text typed for the school shown until then.
    model.ChoosePrestigeTeam(PositionOf(2));
    EXPECT_EQ(model.sPrestige, "71.2");
    // Nothing was typed for school 2. If its text were stored on leaving, 71.25 would become the
    // rounded 71.2.
    model.ChoosePrestigeTeam(PositionOf(3));
    model.sPrestige = "55.5";
    model.ChoosePrestigeTeam(PositionOf(4));
    // Out of range: refused, nothing stored for it.
    model.sPrestige = "140";
    Host().ExpectMessage("Please enter a prestige value from 0 to 100.");
    model.ChoosePrestigeTeam(PositionOf(5));
    // "0" at Save leaves the school shown as it was.
    model.sPrestige = "0";
    const double dTeam5 = Team(5).dPrestige, dTeam4 = Team(4).dPrestige;
    Host().ExpectMessage("Game options saved.");
    model.Save();
    // The same "0" has two outcomes: here it was stored by picking another school, while the
    // school shown at Save keeps its value.
    EXPECT_DOUBLE_EQ(Team(1).dPrestige, 0);
    EXPECT_DOUBLE_EQ(Team(2).dPrestige, 71.25) << "picked, not typed: kept unrounded";
    EXPECT_DOUBLE_EQ(Team(3).dPrestige, 55.5);
    EXPECT_DOUBLE_EQ(Team(4).dPrestige, dTeam4);
    EXPECT_DOUBLE_EQ(Team(5).dPrestige, dTeam5);

    // A value out of range at Save stops it before anything is written.
    model.Load();
    // The range is checked before the settings are written, so the autosave click made with it is
    // not stored either.
    model.sPrestige = "-3";
    model.ClickToggle(clsOptionsModel::Autosave, 1);
    Host().ExpectMessage("Please enter a prestige value from 0 to 100.");
    EXPECT_FALSE(model.Save());
    EXPECT_EQ(modGlobals::g_oConfig->iAutosave, 0);
    EXPECT_DOUBLE_EQ(Team(1).dPrestige, 0);
}

TEST_F(OptionsScreen, AChangeOfTeamAskedAndSwapped) {
    // Read before the swap, which overwrites both fields.
    const std::int32_t lUser = Team(1).HeadCoach, lOther = Team(4).HeadCoach;
    model.Load();
    model.ChooseUserTeam(PositionOf(1));
    Host().ExpectMessage("Game options saved.");
    model.Save();
    EXPECT_TRUE(Host().Questions().empty()) << "the own team again asks nothing";

    model.ChooseUserTeam(PositionOf(4));
    // Answer 0 declines the job. The save still succeeds and the user stays at team 1.
    Host().QueueAnswer(0);
    Host().ExpectMessage("Game options saved.");
    model.Save();
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 1);

    // No new choice is made here: the team picked earlier is still pending after the refusal, so
    // the second Save asks again.
    Host().QueueAnswer(1);
    Host().ExpectMessage("Game options saved.");
    model.Save();
    // The host collects questions over the whole test: index 0 is the declined offer, index 1 the
    // accepted one. The ASSERT protects the index below.
    ASSERT_EQ(Host().Questions().size(), 2u);
    EXPECT_EQ(Host().Questions()[1], "Would you like to leave " + Team(1).GetTeamName() +
                                         " for a head coaching job at " + Team(4).GetTeamName() + "?");
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 4);
    EXPECT_EQ(Team(4).HeadCoach, lUser);
    EXPECT_EQ(Team(1).HeadCoach, lOther) << "the two coaches trade places";
}

TEST_F(OptionsScreen, TwoSchoolsOfOneNameKeepTheirOwnIds) {
    // The user's school renamed after team 2's: the list has the name twice.
    const std::string sName = Team(2).GetTeamName();
    // The rename goes straight to the Teams table, and the next Load has to show it in the list.
    modDatabase::g_dbStats.Execute("UPDATE Teams SET SchoolName = ? WHERE Id = 1", {sName});
    model.Load();
    const auto iPos = model.UserTeamPosition();
    ASSERT_GE(iPos, 1);
    EXPECT_EQ(model.Teams()[static_cast<std::size_t>(iPos - 1)].iId, 1);
    EXPECT_EQ(model.Teams()[static_cast<std::size_t>(iPos - 1)].sName, sName);
    // The namesake's entry is his own, in both lists: a prestige typed there is his.
    const std::int16_t iNamesake = PositionOf(2);
    ASSERT_GE(iNamesake, 1);
    EXPECT_NE(iNamesake, iPos);
    EXPECT_EQ(model.Teams()[static_cast<std::size_t>(iNamesake - 1)].sName, sName);
    const double dUser = Team(1).dPrestige;
    model.ChoosePrestigeTeam(iNamesake);
    model.sPrestige = "33";
    // Saving offers no job at the namesake.
    Host().ExpectMessage("Game options saved.");
    model.Save();
    // Matching the user's school by name could find the namesake first, and Save would then ask
    // about a change of team that nobody chose.
    EXPECT_TRUE(Host().Questions().empty());
    EXPECT_EQ(modGlobals::g_oConfig->iTeamSelected, 1);
    EXPECT_DOUBLE_EQ(Team(2).dPrestige, 33);
    EXPECT_DOUBLE_EQ(Team(1).dPrestige, dUser);
}

TEST_F(OptionsScreen, MultiplayerLocks) {
    auto& cfg = *modGlobals::g_oConfig;
    // Any value but 0 used in these tests marks a multiplayer league.
    cfg.iMultiplayer = 1234;
    modGlobals::g_oOptions->iFireOK = 1;
    Team(2).dPrestige = 60;
    model.Load();
    EXPECT_FALSE(model.UserTeamEnabled());
    EXPECT_FALSE(model.PrestigeEnabled());
    model.ClickToggle(clsOptionsModel::Fired, 2);
    EXPECT_EQ(model.Toggle(clsOptionsModel::Fired), 1) << "the fired pair does not answer";
    model.ClickToggle(clsOptionsModel::Suspensions, 1);
    EXPECT_EQ(model.Toggle(clsOptionsModel::Suspensions), 1);
    // The model itself has to ignore these edits; it is not enough that the screen disables the
    // fields. The team stays 1 and school 2 keeps its 60.
    model.ChooseUserTeam(PositionOf(2));
    model.ChoosePrestigeTeam(PositionOf(2));
    model.sPrestige = "10";
    // Switch 3 is the roster task, and No is stored as 1.
    model.ClickSwitch(3, false);
    Host().ExpectMessage("Game options saved.");
    model.Save();
    EXPECT_TRUE(Host().Questions().empty());
    EXPECT_EQ(cfg.iTeamSelected, 1);
    EXPECT_DOUBLE_EQ(Team(2).dPrestige, 60);
    EXPECT_EQ(modGlobals::g_oOptions->GetHumanRosterAI(1), 1) << "the switches are still written";
    EXPECT_EQ(modGlobals::g_oOptions->iAcademics, 1);

    // The commissioner may edit prestige.
    modGlobals::g_iCommishLogin = 1;
    model.Load();
    EXPECT_TRUE(model.PrestigeEnabled());
    // The login unlocks prestige alone; the choice of team stays locked in a multiplayer league.
    EXPECT_FALSE(model.UserTeamEnabled());
    model.ChoosePrestigeTeam(PositionOf(2));
    model.sPrestige = "65";
    Host().ExpectMessage("Game options saved.");
    model.Save();
    EXPECT_DOUBLE_EQ(Team(2).dPrestige, 65);
}

} // namespace
