// The stat leaders and weekly leaders screens, offscreen, opened by their router
// keys in the game's main window on the small league: headers, toggle, bar and
// rows clicked through the real widgets, a page move refused by another
// program's lock, and the summary panel's team change.
#include "ui/frmLeaders.h"
#include "ui/frmWeekLeaders.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "reports/modPlayerCard.h"
#include "season/clsScheduleList.h"
#include "stats/modStatSupport.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/ctlLeaderGrid.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/frmTeamSummary.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

// Members are built in the order they are declared and destroyed in reverse, so the application
// and the league exist before the window, and the window goes before the league and the host it
// uses.
class LeaderScreenForm : public testing::Test {
protected:
    void SetUp() override {
        modGlobals::g_oConfig->SetStage("Season");
        window.ShowLeague();
        // Forty tacklers, the first of the player list with the most.
        int i = 0;
        for (const auto& p : *modGlobals::g_oPlayers) {
            if (i == 40)
                break;
            // Player i gets 100 - i solo tackles: the first has 100, the fortieth 61. No two are
            // equal, so the order by tackles is certain. The table name carries the season year,
            // and OR REPLACE lets a player who already has a row be written again.
            modDatabase::g_dbStats.Execute(
                "INSERT OR REPLACE INTO PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()) +
                    " (PlayerId, TeamId, FirstName, LastName, pos, Games, DefSoloTackles) VALUES (?, ?, ?, ?, ?, 10, ?)",
                {static_cast<long long>(p->Id), p->Team, static_cast<long long>(p->lFirstName),
                 static_cast<long long>(p->lLastName), p->pos, 100 - i});
            // The ids are kept in tackle order, so the player at rank r of the Defense list is
            // m_players[r - 1].
            m_players.push_back(p->Id);
            ++i;
        }
    }
    // The summary team is a global that outlives the window, so it is cleared here, or the next
    // test would start with this one's team.
    void TearDown() override { modInterface::g_iSummaryTeam = 0; }

    // The cast gives null both when no screen was loaded and when the key opened another class, so
    // one ASSERT_TRUE on the result covers both.
    frmLeaders* Open(const std::string& sKey) { return dynamic_cast<frmLeaders*>(modInterface::LoadScreen(sKey)); }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
    std::vector<std::int32_t> m_players;
};

TEST_F(LeaderScreenForm, EveryKeyOpensItsMode) {
    // Eight keys lead to six modes: the two Team...Archive keys share the modes of SeasonArchive
    // and CareerArchive.
    const std::pair<const char*, clsLeadersModel::eMode> keys[] = {
        {"LeagueLeaders", clsLeadersModel::LeagueLeaders}, {"TeamStats", clsLeadersModel::TeamPlayers},
        {"TeamLeaders", clsLeadersModel::TeamLeaders},     {"SeasonArchive", clsLeadersModel::SeasonArchive},
        {"CareerArchive", clsLeadersModel::CareerArchive}, {"YearlyArchive", clsLeadersModel::YearlyArchive},
        {"TeamSeasonArchive", clsLeadersModel::SeasonArchive}, {"TeamCareerArchive", clsLeadersModel::CareerArchive},
    };
    QPointer<frmLeaders> pFirst;
    for (const auto& [sKey, eMode] : keys) {
        frmLeaders* pForm = Open(sKey);
        ASSERT_TRUE(pForm) << sKey;
        if (!pFirst)
            pFirst = pForm;
        EXPECT_EQ(pForm, pFirst.data()) << "the screen stays loaded between its keys";
        EXPECT_EQ(pForm->Model().Mode(), eMode) << sKey;
        EXPECT_EQ(modGlobals::g_iScreen, 25);
        EXPECT_EQ(pForm->size(), QSize(782, 630));
    }
    frmLeaders* pForm = Open("TeamLeaders");
    EXPECT_EQ(pForm->lblHeader->text(), "Total Offense leaders");
    // Label takes the column first and then the row. Row 0 is the header and the players start at
    // row 1, as the ranks do.
    EXPECT_EQ(pForm->grdLeaders->Label(2, 0)->text(), "Y/G");
    EXPECT_EQ(pForm->grdLeaders->Label(2, 0)->toolTip(), "Yards per game");
    EXPECT_FALSE(pForm->lblToggle->isEnabled());
    EXPECT_TRUE(pForm->imgToggle->isHidden());
    EXPECT_EQ(pForm->grdLeaders->Rank(12)->text(), "12.");
}

TEST_F(LeaderScreenForm, HeaderToggleBarAndRowClicks) {
    frmLeaders* pForm = Open("LeagueLeaders");
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->lblHeader->text(), "Individual Passing leaders");
    EXPECT_FALSE(pForm->cmbConference->isHidden());
    // Qt sends activated only for a user's choice, not when code sets the index, so the test emits
    // it itself. The emit does not move the box; the handler gets just the index.
    emit pForm->cmbStat->activated(7); // "Defense"
    EXPECT_EQ(pForm->lblHeader->text(), "Individual Defense leaders");
    auto* pGrid = pForm->grdLeaders;
    EXPECT_EQ(pGrid->Label(2, 1)->text(), "100");
    EXPECT_TRUE(pGrid->Bar()->Enabled());
    // Forty players on a page of 34 rows leave 40 - 34 + 1 = 7 possible first rows, so the bar
    // ends at 7.
    EXPECT_EQ(pGrid->Bar()->Max(), 7);

    // After two clicks on the tackles header the direction is 2, the fewest first, and the top row
    // shows the fortieth player's 100 - 39 = 61.
    ui_testing::Click(pGrid->Label(2, 0));
    ui_testing::Click(pGrid->Label(2, 0));
    EXPECT_EQ(pForm->Model().SortDirection(), 2);
    EXPECT_EQ(pGrid->Label(2, 1)->text(), "61");
    ui_testing::Click(pGrid->Label(2, 5)); // a row sorts nothing
    EXPECT_EQ(pForm->Model().SortDirection(), 2);

    // The toggle lists the players anew and also puts the sort direction back to 1, which is why
    // the top row reads 100 again and not 61.
    ui_testing::Click(pForm->lblToggle);
    EXPECT_FALSE(pForm->Model().QualifyOn());
    EXPECT_EQ(pForm->Model().SortDirection(), 1);
    EXPECT_EQ(pGrid->Label(2, 1)->text(), "100");

    // The bar's value is the rank of the first row: at 7 the rows run from 7 to 7 + 33 = 40, the
    // end of the list.
    pGrid->Bar()->SetValue(7);
    EXPECT_EQ(pGrid->Rank(1)->text(), "7.");
    EXPECT_EQ(pGrid->Rank(34)->text(), "40.");
    pForm->ScrollListUp();
    EXPECT_EQ(pGrid->Rank(1)->text(), "6.");

    // Row 1 now shows rank 6, which is m_players[5]. The card of m_players[6] must not exist: that
    // player stood in this row before the scroll, and a click that used the old position would
    // open his.
    ui_testing::DoubleClick(pGrid->Label(clsLeadersModel::kNameColumn, 1));
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(m_players[5])));
    EXPECT_FALSE(std::filesystem::exists(modPlayerCard::CardPath(m_players[6])));
}

// Another program holds the statistics while the coach moves the page, by a
// click on the bar's track or a wheel turn: the move is refused in words and
// the page stays where it was, its rows and its bar, so a double click on a
// row opens the card of the player that row shows. Once the lock has gone the
// same move moves the page.
TEST_F(LeaderScreenForm, APageBrokenOffByALockStaysWhereItWas) {
    // Each move runs twice, first against the lock and then without it, so it must work from the
    // form alone and keep no state of its own.
    struct Case {
        const char* sName;
        std::function<void(frmLeaders&)> move;
        int iMovedFirst; // the first row's rank once the page moves
    };
    // From the first page a click on the track goes as far as the bar allows, to 7, while -120 is
    // one wheel notch and moves a single row, to 2.
    const Case cases[] = {
        {"the bar's track clicked", [](frmLeaders& form) { ui_testing::Click(form.grdLeaders->Bar()); }, 7},
        {"the wheel turned toward the user", [](frmLeaders& form) { ui_testing::Wheel(&form, -120); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // The second case gets the same window, left scrolled by the first. Opening the screen and
        // choosing Defense again must bring back the first page, which the check for "34." in the
        // last row confirms.
        frmLeaders* pForm = Open("LeagueLeaders");
        ASSERT_TRUE(pForm);
        emit pForm->cmbStat->activated(7); // "Defense": the forty tacklers, a page and six more
        auto* pGrid = pForm->grdLeaders;
        // Takes rank, name, team and the fourteen columns of each row as one flat list, so a page
        // that was redrawn only in part before the move failed shows up as a difference.
        const auto shown = [&] {
            std::vector<QString> asTexts;
            for (int r = 1; r <= clsLeadersModel::kRows; ++r) {
                asTexts.push_back(pGrid->Rank(r)->text());
                asTexts.push_back(pGrid->Label(clsLeadersModel::kNameColumn, r)->text());
                asTexts.push_back(pGrid->Label(clsLeadersModel::kTeamColumn, r)->text());
                for (int col = 1; col <= 14; ++col)
                    asTexts.push_back(pGrid->Label(col, r)->text());
            }
            return asTexts;
        };
        const std::vector<QString> asBefore = shown();
        ASSERT_EQ(pGrid->Rank(34)->text(), "34.");

        // The message has to be announced before the move, because the scripted host fails the
        // test on one it does not expect.
        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            // The lock is held only to the end of this block, so it is gone before the second move
            // below.
            testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                    testing_support::OtherProgramLock::eHold::Writing);
            c.move(*pForm);
        }
        EXPECT_EQ(pGrid->Bar()->Value(), 1);
        EXPECT_EQ(shown(), asBefore);
        // The first case already wrote this card, and a file left over would pass the check
        // without any double click. Where there is no such file, remove does nothing and does not
        // throw.
        std::filesystem::remove(modPlayerCard::CardPath(m_players[4]));
        // On the unmoved page row 5 is rank 5, so m_players[4]. Had the model moved to 7 behind
        // the old rows, the same click would open rank 11.
        ui_testing::DoubleClick(pGrid->Label(clsLeadersModel::kNameColumn, 5));
        EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(m_players[4])));

        // The lock gone, the same move moves the page.
        c.move(*pForm);
        // The last row is 33 ranks below the first: 7 gives 40 and 2 gives 35.
        EXPECT_EQ(pGrid->Bar()->Value(), c.iMovedFirst);
        EXPECT_EQ(pGrid->Rank(1)->text(), QString::number(c.iMovedFirst) + ".");
        EXPECT_EQ(pGrid->Rank(34)->text(), QString::number(c.iMovedFirst + 33) + ".");
    }
}

TEST_F(LeaderScreenForm, TheSummaryPanelsTeamRelistsTheTeamsPlayers) {
    frmLeaders* pForm = Open("TeamStats");
    ASSERT_TRUE(pForm);
    auto* pSummary = window.TeamSummary();
    ASSERT_TRUE(pSummary);
    // Picks an entry other than the current one, so that the choice is a real change of team.
    const int iOther = pSummary->cmbTeam->currentIndex() == 0 ? 1 : 0;
    emit pSummary->cmbTeam->activated(iOther);
    EXPECT_EQ(pForm->Model().TeamId(), modInterface::g_iSummaryTeam);
    EXPECT_NE(window.findChild<QLabel*>(QStringLiteral("lblTitle")), nullptr);
}

TEST(WeekLeadersForm, WeekAndTypeListsRelistTheGroups) {
    QApplication& app = ui_testing::UiApp();
    (void)app;
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 5;
    const auto pGame = modGlobals::g_oWeekSchedule[5].Item(1);
    ASSERT_TRUE(pGame);
    pGame->lPOG = 1;
    const auto pPlayer = *modGlobals::g_oPlayers->begin();
    // The sacks go into week 4 alone, while the screen opens on week 5, so the name can appear
    // only once the week list has been used.
    modDatabase::g_dbStats.Execute("INSERT INTO Week4Stats (PlayerId, DefSacks) VALUES (?, 2)",
                                   {static_cast<long long>(pPlayer->Id)});

    frmMDIMain window;
    window.ShowLeague();
    QPointer<frmWeekLeaders> pForm = dynamic_cast<frmWeekLeaders*>(modInterface::LoadScreen("WeekLeader"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 23);
    EXPECT_EQ(pForm->cmbWeek->count(), 5);
    EXPECT_EQ(pForm->cmbWeek->currentText(), "Week 5");
    EXPECT_EQ(pForm->cmbType->currentText(), "Offense");
    EXPECT_EQ(pForm->lblHeader[1]->text(), "Offensive leaders");

    // The list starts at week 1, so index 3 is week 4. The emit leaves the box alone, so the text
    // checked below shows that the form sets it.
    emit pForm->cmbWeek->activated(3);
    emit pForm->cmbType->activated(1);
    EXPECT_EQ(pForm->cmbWeek->currentText(), "Week 4");
    EXPECT_EQ(pForm->lblHeader[2]->text(), "Sacks");
    // Row 0 of a group is its heading. The columns are lined up with spaces, which works only in a
    // fixed-pitch font such as the Courier New checked below.
    EXPECT_EQ(pForm->lblStats[1][0]->text(), "  Sacks         Loss         Stuffs          Loss        DefTD");
    EXPECT_EQ(pForm->lblName[1][1]->text(), QString::fromStdString(pPlayer->GetAbbrName()));
    EXPECT_TRUE(pForm->lblName[1][2]->text().isEmpty());
    EXPECT_EQ(pForm->lblStats[1][1]->font().family(), "Courier New");

    ui_testing::DoubleClick(pForm->lblStats[1][2]); // an empty row opens nothing
    ui_testing::DoubleClick(pForm->lblSchool[1][1]);
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(pPlayer->Id)));
}

} // namespace
