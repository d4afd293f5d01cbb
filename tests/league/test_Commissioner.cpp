// The commissioner screen's model on the small league: rows, toggles and
// passwords, the conference and league saves, and the import of coach files
// with the recount of recruits' offers.
#include "league/clsCommishModel.h"

#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "common/modNavigation.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modMultiplayer.h"
#include "platform/Random.h"
#include "support/DamagedTable.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modGlobals;

namespace {

// The small league as the commissioner finds it: the user coaches team 1 of
// conference 1 (division 1: teams 1 to 4, division 2: teams 5 to 8).
class Commissioner : public ::testing::Test {
protected:
    Commissioner() {
        g_oTeams->ItemById(1)->iPassword = 1111; // the user's team, a human row, has its password
        model.Load();
    }

    // The row of a team in the conference shown; 0 when it is not there.
    std::int16_t RowOf(std::int16_t iTeam) const {
        for (std::int16_t i = 1; i <= clsCommishModel::kRows; ++i)
            if (model.rows[static_cast<std::size_t>(i)].iTeam == iTeam)
                return i;
        return 0;
    }
    clsCommishModel::Row& RowFor(std::int16_t iTeam) { return model.rows[static_cast<std::size_t>(RowOf(iTeam))]; }

    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    clsCommishModel model;
};

std::array<std::int16_t, 9> Tasks(std::int16_t iTeam) {
    const clsOptions& o = *g_oOptions;
    return {o.GetHumanAcademicsAI(iTeam), o.GetHumanBudgetAI(iTeam),   o.GetHumanGameplanAI(iTeam),
            o.GetHumanRecruitAI(iTeam),   o.GetHumanRosterAI(iTeam),   o.GetHumanSchedulingAI(iTeam),
            o.GetHumanStaffAI(iTeam),     o.GetHumanTrainAI(iTeam),    o.GetHumanTransferAI(iTeam)};
}

} // namespace

TEST_F(Commissioner, OpensOnTheUserTeamsConference) {
    EXPECT_EQ(g_iScreen, 54);
    ASSERT_EQ(model.ConferenceList().size(), 2u);
    EXPECT_EQ(model.ConferencePos(), 1);
    EXPECT_NE(RowOf(1), 0);
    EXPECT_EQ(RowOf(9), 0);
    EXPECT_EQ(model.rows[9].iTeam, 0); // eight teams, the rest of the rows empty
    EXPECT_TRUE(RowFor(1).bHuman);
    EXPECT_FALSE(RowFor(2).bHuman);
    EXPECT_EQ(model.sLeaguePassword, "0");
    EXPECT_FALSE(model.DeleteEmails());
    EXPECT_EQ(model.TeamList()[static_cast<std::size_t>(model.UserTeamPos() - 1)].iTeam, 1);
    model.SelectConference(2);
    EXPECT_NE(RowOf(9), 0);
    EXPECT_EQ(model.rows[5].iTeam, 0);
}

TEST_F(Commissioner, PasswordsShowFourDigitsAndAHumanRowGetsOne) {
    g_oTeams->ItemById(2)->iPassword = 42;
    g_oTeams->ItemById(3)->iPassword = 0;
    model.SelectConference(1);
    EXPECT_EQ(RowFor(2).sPassword, "0042");
    EXPECT_EQ(RowFor(3).sPassword, "0");

    platform::ScriptedRandom draws({0.5});
    platform::RandomSourceScope scope(draws);
    model.ToggleHuman(RowOf(3));
    EXPECT_TRUE(RowFor(3).bHuman);
    EXPECT_EQ(RowFor(3).sPassword, "5500"); // 1000 + int(9000 * 0.5)
    model.ToggleHuman(RowOf(2));          // "0042" is kept
    EXPECT_EQ(RowFor(2).sPassword, "0042");
    // Only a box reading exactly "0" is filled in: " 0" is some other text.
    RowFor(4).sPassword = " 0";
    model.ToggleHuman(RowOf(4));
    EXPECT_EQ(RowFor(4).sPassword, " 0");
    model.ToggleHuman(RowOf(4)); // back to the computer

    // The auto and playbook toggles of a computer row change nothing.
    model.ToggleCamp(RowOf(4));
    model.ToggleOffPlaybook(RowOf(4));
    EXPECT_FALSE(RowFor(4).bCamp);
    EXPECT_FALSE(RowFor(4).bOffPlaybook);
    model.ToggleSeason(RowOf(2));
    EXPECT_TRUE(RowFor(2).bSeason);

    // A computer row's password that cannot be read keeps the old one.
    g_oTeams->ItemById(4)->iPassword = 77;
    RowFor(4).sPassword = "x9";
    host.QueueAnswer(1);
    host.ExpectMessage("Changes saved.");
    ASSERT_TRUE(model.SaveConference());
    EXPECT_EQ(g_oTeams->ItemById(2)->iPassword, 42);
    EXPECT_EQ(g_oTeams->ItemById(3)->iPassword, 5500);
    EXPECT_EQ(g_oTeams->ItemById(4)->iPassword, 77);
    model.SelectConference(1);
    EXPECT_EQ(RowFor(2).sPassword, "0042");
}

TEST_F(Commissioner, AHumanRowNeedsAFourDigitPassword) {
    RowFor(1).sPassword = "123";
    host.ExpectMessage("'s password needs to be a 4-digit numeric value. Please change and save again.");
    EXPECT_FALSE(model.SaveConference());
    // No to the question saves nothing either.
    RowFor(1).sPassword = "1234";
    RowFor(1).sEmail = "coach@example.org";
    host.QueueAnswer(0);
    EXPECT_FALSE(model.SaveConference());
    EXPECT_EQ(g_oTeams->ItemById(1)->GetCoachEmail(), "");
}

TEST_F(Commissioner, SavedRowsSetTheTaskSwitchesOfTheStage) {
    struct Case {
        const char* sStage;
        bool bAutoNow;
        std::array<std::int16_t, 9> tasks; // academics budget gameplan recruit roster scheduling staff train transfer
    };
    const Case cases[] = {
        {"Training Camp", false, {1, 1, 1, 0, 1, 1, 0, 0, 0}},
        {"Training Camp", true, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Season", false, {1, 0, 1, 0, 1, 0, 0, 0, 0}},
        {"Offseason", false, {0, 1, 1, 1, 1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        g_oConfig->SetStage(c.sStage);
        model.SelectConference(1);
        clsCommishModel::Row& r = RowFor(5);
        if (!r.bHuman)
            model.ToggleHuman(RowOf(5));
        r.sPassword = "0042";
        r.bCamp = c.sStage == std::string("Training Camp") && c.bAutoNow;
        r.bSeason = false;
        r.bOffseason = false;
        r.bDefPlaybook = true;
        host.QueueAnswer(1);
        host.AllowMessages();
        ASSERT_TRUE(model.SaveConference());
        EXPECT_EQ(Tasks(5), c.tasks) << c.sStage << " " << c.bAutoNow;
        EXPECT_EQ(g_oConfig->GetTeamHuman(5), 1);
        EXPECT_EQ(g_oOptions->GetMPCampAI(5), c.sStage == std::string("Training Camp") && c.bAutoNow ? 1 : 0);
        EXPECT_EQ(g_oTeams->ItemById(5)->iUseDefPlaybook, 1);
    }
    // Saved as a computer row, every switch goes back to 0.
    model.SelectConference(1);
    model.ToggleHuman(RowOf(5));
    host.QueueAnswer(1);
    ASSERT_TRUE(model.SaveConference());
    EXPECT_EQ(Tasks(5), (std::array<std::int16_t, 9>{}));
    EXPECT_EQ(g_oConfig->GetTeamHuman(5), 0);
    EXPECT_EQ(g_oTeams->ItemById(5)->iUseDefPlaybook, 0);
}

TEST_F(Commissioner, CoachNamesAreFoundOrAddedOnce) {
    const auto pCoach = g_oCoaches->ItemById(g_oTeams->ItemById(2)->HeadCoach);
    const std::int32_t lOldFirst = pCoach->lFirstName;
    RowFor(2).sFirstName = "";
    RowFor(2).sLastName = "johnson";
    host.QueueAnswer(1);
    host.ExpectMessage("Changes saved.");
    ASSERT_TRUE(model.SaveConference());
    EXPECT_EQ(pCoach->lFirstName, lOldFirst); // an empty box keeps the name
    EXPECT_EQ(pCoach->GetLastName(), "Johnson");
    EXPECT_EQ(g_oTeams->ItemById(2)->GetCoachName(), "johnson"); // the blank between is trimmed

    const auto nNames = modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM LastNames").AsLong();
    model.SelectConference(1);
    RowFor(2).sLastName = "Quillfeather";
    host.QueueAnswer(1);
    host.ExpectMessage("Changes saved.");
    ASSERT_TRUE(model.SaveConference());
    EXPECT_EQ(pCoach->GetLastName(), "Quillfeather");
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM LastNames").AsLong(), nNames + 1);

    // A name is looked up and kept as typed, blanks and all.
    RowFor(2).sLastName = "Quillfeather ";
    host.QueueAnswer(1);
    host.ExpectMessage("Changes saved.");
    ASSERT_TRUE(model.SaveConference());
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM LastNames").AsLong(), nNames + 2);
}

// A coach's name or e-mail goes into his team's record of the save file,
// which keeps Windows-1252 only: one it cannot hold is refused where it is
// typed, naming the box and its characters, before anything is asked or
// changed. A name a row shows as the league holds it (an older version took
// it) is not typed and passes; one the file holds comes back from a save.
TEST_F(Commissioner, ANameOrAddressTheSaveFileCannotHoldIsRefusedAndOneItHoldsComesBack) {
    clsTeam& team = *g_oTeams->ItemById(2);
    const auto pCoach = g_oCoaches->ItemById(team.HeadCoach);
    g_oCoaches->ItemById(g_oTeams->ItemById(3)->HeadCoach)->lFirstName =
        modLeagueSetup::FindOrAddName(true, "\u0414\u043c\u0438\u0442\u0440\u0438\u0439");
    modNavigation::LoadNameFiles();
    model.SelectConference(1);
    ASSERT_EQ(RowFor(3).sFirstName, "\u0414\u043c\u0438\u0442\u0440\u0438\u0439");
    const std::string sCoach = RowFor(2).sTeam + "'s coach cannot hold these characters: ";
    const std::string sName = team.GetCoachName(), sEmail = team.GetCoachEmail();
    const std::int32_t lFirst = pCoach->lFirstName, lLast = pCoach->lLastName;
    const struct {
        const char *sFirst, *sLast, *sEmail;
        std::string sMessage;
    } refused[] = {
        {"\u0414\u043c\u0438\u0442\u0440\u0438\u0439", "Brontë", "coach@example.com",
         "The first name of " + sCoach +
             "\"\u0414\", \"\u043c\", \"\u0438\", \"\u0442\", \"\u0440\", \"\u0439\".\n"
             "Please choose a name without them."},
        {"\u5317\u4eac\U0001f600", "Ren\u00e9", "coach@example.com",
         "The first name of " + sCoach + "\"\u5317\", \"\u4eac\", \"\U0001f600\".\n"},
        {"Ren\u00e9", "\u5317\u4eac\U0001f600 Ren\u00e9", "coach@example.com",
         "The last name of " + sCoach + "\"\u5317\", \"\u4eac\", \"\U0001f600\".\n"},
        {"Ren\u00e9", "Bront\u00eb", "dima@\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444",
         "The e-mail of " + sCoach +
             "\"\u043f\", \"\u0440\", \"\u0438\", \"\u043c\", \"\u0435\", \"\u0444\".\n"
             "Please choose an address without them."},
    };
    for (const auto& c : refused) {
        RowFor(2).sFirstName = c.sFirst;
        RowFor(2).sLastName = c.sLast;
        RowFor(2).sEmail = c.sEmail;
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(model.SaveConference()) << c.sMessage;
        EXPECT_EQ(team.GetCoachName(), sName);
        EXPECT_EQ(team.GetCoachEmail(), sEmail);
        EXPECT_EQ(pCoach->lFirstName, lFirst);
        EXPECT_EQ(pCoach->lLastName, lLast);
    }
    EXPECT_TRUE(host.Questions().empty()) << "refused before the question";

    RowFor(2).sFirstName = "Ren\u00e9";
    RowFor(2).sLastName = "Bront\u00eb";
    RowFor(2).sEmail = "ren\u00e9.bront\u00eb@example.com";
    host.QueueAnswer(1);
    host.ExpectMessage("Changes saved.");
    ASSERT_TRUE(model.SaveConference());
    ASSERT_EQ(team.GetCoachName(), "Ren\u00e9 Bront\u00eb");

    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modGameFlows::LoadSave(g_oLeague->GetSaveName()), 1);
    const clsTeam& loaded = *g_oTeams->ItemById(2);
    EXPECT_EQ(loaded.GetCoachName(), "Ren\u00e9 Bront\u00eb");
    EXPECT_EQ(loaded.GetCoachEmail(), "ren\u00e9.bront\u00eb@example.com");
    EXPECT_EQ(g_oCoaches->ItemById(loaded.HeadCoach)->GetLastName(), "Bront\u00eb");
}

TEST_F(Commissioner, LeagueSaveSetsPasswordUserTeamAndDeletesEmails) {
    modDatabase::g_dbStats.Execute("INSERT INTO Emails (Subject, TeamId) VALUES ('a', 1), ('b', 2)");
    for (const char* sBad : {"12a4", "123", ""}) {
        model.sLeaguePassword = sBad;
        host.ExpectMessage("The league password needs to be a 4-digit numeric value.");
        EXPECT_FALSE(model.SaveLeague());
    }
    model.sLeaguePassword = "0042";
    model.SelectUserTeam(2);
    host.QueueAnswer(1);
    ASSERT_TRUE(model.SaveLeague());
    EXPECT_EQ(g_oConfig->iMultiplayer, 42);
    EXPECT_EQ(g_oConfig->iTeamSelected, model.TeamList()[1].iTeam);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), 2);
    EXPECT_EQ(host.Questions().back(), "Are you sure you want to save your league settings?");

    model.SetDeleteEmails(true);
    model.sLeaguePassword = "0000"; // no longer a multiplayer league
    host.QueueAnswer(1);
    ASSERT_TRUE(model.SaveLeague());
    EXPECT_EQ(g_oConfig->iMultiplayer, 0);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), 0);
    EXPECT_NE(host.Questions().back().find("delete all emails? (this action cannot be reversed)"), std::string::npos);
}

// The disk refuses a write the commissioner's save makes after it began to
// change the league (a new coach's name row, the e-mails' deletion): the save
// breaks off there and leaves the league not whole.
TEST_F(Commissioner, ASaveTheDiskBreaksOffLeavesTheLeagueNotWhole) {
    struct Case {
        const char* sName;
        std::function<bool(clsCommishModel&)> fnSave;
    };
    const Case cases[] = {
        {"the conference, with a coach name new to the league",
         [](clsCommishModel& m) {
             m.SelectConference(1);
             for (auto& r : m.rows)
                 if (r.iTeam == 2)
                     r.sLastName = "Quillfeather";
             return m.SaveConference();
         }},
        {"the league, deleting the e-mails",
         [](clsCommishModel& m) {
             m.sLeaguePassword = "0042";
             m.SetDeleteEmails(true);
             return m.SaveLeague();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        modGlobals::MarkLeagueWhole();
        host.QueueAnswer(1);
        testing_support::RefusingDisk disk;
        disk.RefuseFromNow();
        EXPECT_THROW(c.fnSave(model), platform::DatabaseError);
        disk.Lift();
        EXPECT_FALSE(modGlobals::LeagueIsWhole());
    }
    EXPECT_EQ(g_oConfig->iMultiplayer, 42) << "the league save broke off after the password";
    modGlobals::MarkLeagueWhole();
}

TEST_F(Commissioner, TeamsOfOneNameKeepTheirOwnIdsInTheUserList) {
    modDatabase::g_dbStats.Execute("UPDATE Teams SET SchoolName = 'Twin Falls' WHERE Id IN (3, 7)");
    model.Load();
    std::vector<std::int16_t> twins;
    for (const auto& e : model.TeamList())
        if (e.sName == "Twin Falls")
            twins.push_back(e.iTeam);
    EXPECT_EQ(twins, (std::vector<std::int16_t>{3, 7}));
}

TEST_F(Commissioner, ImportReportsEachFileItCouldNotTake) {
    g_oConfig->iMultiplayer = 1234;
    for (std::int16_t iTeam : {2, 3, 4})
        g_oConfig->SetTeamHuman(1, iTeam);
    g_oConfig->SetTeamHuman(0, 1);
    g_oConfig->iWeek = 2;
    host.AllowMessages();
    for (std::int16_t iTeam : {2, 3, 4})
        modMultiplayer::ExportCoachFile(iTeam);
    g_oConfig->iWeek = 3;
    modMultiplayer::ExportCoachFile(3); // team 3's file is of week 3, the others of week 2
    g_oConfig->iWeek = 2;
    host.AllowMessages(false);
    host.ExpectMessage(g_oTeams->ItemById(3)->GetTeamName() +
                       " had an invalid file - the week is not correct. The import will continue after you click OK.");
    host.ExpectMessage("Files Imported");
    model.ImportFiles();
    EXPECT_FALSE(std::filesystem::exists(modMultiplayer::CoachFilePath(2)));
    EXPECT_TRUE(std::filesystem::exists(modMultiplayer::CoachFilePath(3)));

    // The imported files were set aside: a second import finds none of them.
    host.ExpectMessage(g_oTeams->ItemById(2)->GetTeamName() + "'s file isn't found.");
    host.ExpectMessage("week is not correct");
    host.ExpectMessage(g_oTeams->ItemById(4)->GetTeamName() + "'s file isn't found.");
    host.ExpectMessage("Files Imported");
    model.ImportFiles();

    // A file the reader refuses gives one message, with the reader's reason.
    host.AllowMessages();
    modMultiplayer::ExportCoachFile(2);
    host.AllowMessages(false);
    std::filesystem::resize_file(modMultiplayer::CoachFilePath(2), 50);
    host.ExpectMessage(g_oTeams->ItemById(2)->GetTeamName() +
                       " had an invalid file and it errored out. The import will continue after you click OK.\n(");
    host.ExpectMessage("week is not correct");
    host.ExpectMessage("file isn't found");
    host.ExpectMessage("Files Imported");
    model.ImportFiles();
    EXPECT_NE(host.Messages()[host.Messages().size() - 4].find("truncated"), std::string::npos);

    // Not a multiplayer league: nothing at all.
    g_oConfig->iMultiplayer = 0;
    model.ImportFiles();
}

// The master's working stats.dat found damaged as a file is brought in is no
// fault of the coach's file: the message tells the league's files damaged and
// what to do, blames no file, and the file stays to be imported again.
TEST_F(Commissioner, AnImportThatFindsTheLeaguesFilesDamagedBlamesNoCoachFile) {
    g_oConfig->iMultiplayer = 1234;
    g_oConfig->SetTeamHuman(0, 1);
    g_oConfig->SetTeamHuman(1, 2);
    g_oConfig->iWeek = 2;
    modMultiplayer::AddDeletedEmail(1); // the import's one use of the league's files
    host.AllowMessages();
    modMultiplayer::ExportCoachFile(2);
    host.AllowMessages(false);
    testing_support::DamageTable(modDatabase::StatsDatabasePath(), "Emails");
    testing::internal::CaptureStderr();
    host.ExpectMessage(g_oTeams->ItemById(2)->GetTeamName() +
                       "'s file was not imported: the league's files are damaged. The coach file is kept as it was, "
                       "to be imported again once the league is loaded.\n" +
                       modGameFlows::kDamagedSaveRefused);
    host.ExpectMessage("Files Imported");
    model.ImportFiles();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::exists(modMultiplayer::CoachFilePath(2)));
}

TEST_F(Commissioner, OffersAreRecountedInWeeks8To17) {
    g_oConfig->iMultiplayer = 1234;
    auto recruit = [](std::int32_t lId, std::int16_t iIneligible, std::int16_t iCommitted) {
        auto p = std::make_shared<clsRecruit>();
        p->Id = lId;
        p->iIneligible = iIneligible;
        p->iCommitted = iCommitted;
        p->iOffers = 9;
        g_oRecruits->Add(p);
    };
    recruit(900001, 0, 0);    // offered by three teams
    recruit(900002, 0, 0);    // by none
    recruit(900003, 0, 5);    // committed: kept
    recruit(900004, 1, 0);    // ineligible: kept
    recruit(900005, 2016, 0); // no longer in the class: kept
    for (std::int16_t iTeam : {2, 5, 9}) {
        auto d = std::make_shared<clsRecruitDecision>();
        d->lId = 900001;
        d->iOffer = iTeam == 9 ? 2 : 1;
        g_oTeams->ItemById(iTeam)->Add(d);
    }
    auto decision = std::make_shared<clsRecruitDecision>();
    decision->lId = 900002;
    g_oTeams->ItemById(3)->Add(decision); // a decision without an offer
    g_oConfig->SetTeamHuman(0, 1);        // no human team: no file is read

    for (std::int16_t iWeek : {7, 18}) {
        g_oConfig->iWeek = iWeek;
        host.ExpectMessage("Files Imported");
        model.ImportFiles();
        EXPECT_EQ(g_oRecruits->ItemById(900001)->iOffers, 9) << iWeek;
    }
    for (std::int16_t iWeek : {8, 17}) {
        for (const auto& p : *g_oRecruits)
            p->iOffers = 9;
        g_oConfig->iWeek = iWeek;
        host.ExpectMessage("Files Imported");
        model.ImportFiles();
        EXPECT_EQ(g_oRecruits->ItemById(900001)->iOffers, 3) << iWeek;
        EXPECT_EQ(g_oRecruits->ItemById(900002)->iOffers, 0) << iWeek;
        for (std::int32_t lKept : {900003, 900004, 900005})
            EXPECT_EQ(g_oRecruits->ItemById(lKept)->iOffers, 9) << iWeek << " " << lKept;
    }
}
