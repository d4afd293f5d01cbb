// The award screens, offscreen, opened by their router keys in the game's main
// window on the small league: the watch list's award choice, header clicks,
// bar and double clicks through the real widgets, and a page move refused by
// another program's lock.
#include "ui/frmAwardWinner.h"
#include "ui/frmAwards.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "reports/modPlayerCard.h"
#include "stats/modStatSupport.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/ctlLeaderGrid.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

void AwardScreensDoubleClick(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &dbl);
}

class AwardScreensForm : public testing::Test {
protected:
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 5;
        window.ShowLeague();
    }

    // Forty running backs on the list, the first with the most yards; their ids
    // in that order.
    std::vector<std::int32_t> ListFortyRunningBacks() {
        auto& list = modGlobals::g_oAwardFinalists[2];
        list = clsWatchList{};
        std::vector<std::int32_t> players;
        for (const auto& p : *modGlobals::g_oPlayers) {
            if (players.size() == 40)
                break;
            modDatabase::g_dbStats.Execute(
                "INSERT OR REPLACE INTO PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()) +
                    " (PlayerId, TeamId, FirstName, LastName, pos, Games, RBRushingYards)"
                    " VALUES (?, ?, ?, ?, ?, 10, ?)",
                {static_cast<long long>(p->Id), p->Team, static_cast<long long>(p->lFirstName),
                 static_cast<long long>(p->lLastName), p->pos, 1000 - static_cast<int>(players.size())});
            auto pEntry = std::make_shared<clsWatch>();
            pEntry->Id = p->Id;
            list.Add(pEntry);
            players.push_back(p->Id);
        }
        return players;
    }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
};

TEST_F(AwardScreensForm, TheWatchListChoosesSortsPagesAndOpensCards) {
    const std::vector<std::int32_t> players = ListFortyRunningBacks();

    auto* pForm = dynamic_cast<frmAwards*>(modInterface::LoadScreen("Awards"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 40);
    EXPECT_EQ(pForm->cmbAward->count(), 11);
    EXPECT_EQ(pForm->size(), QSize(782, 630));
    auto* pGrid = pForm->grdLeaders;
    EXPECT_EQ(pGrid->Label(10, 0)->text(), "Rat");

    emit pForm->cmbAward->activated(1); // the running backs
    EXPECT_EQ(pForm->lblHeader->text(), pForm->cmbAward->currentText()) << "the name already ends in Award";
    EXPECT_TRUE(pForm->lblHeader->text().endsWith(QStringLiteral(" Award")));
    EXPECT_FALSE(pForm->lblHeader->text().endsWith(QStringLiteral("Award Award")));
    EXPECT_EQ(pGrid->Label(2, 1)->text(), "1000");
    EXPECT_TRUE(pGrid->Bar()->Enabled());
    EXPECT_EQ(pGrid->Bar()->Max(), 7);

    ui_testing::Click(pGrid->Label(2, 0));
    ui_testing::Click(pGrid->Label(2, 0));
    EXPECT_EQ(pForm->Model().SortDirection(), 2);
    EXPECT_EQ(pGrid->Label(2, 1)->text(), "961");
    ui_testing::Click(pGrid->Label(2, 0));
    pGrid->Bar()->SetValue(7);
    EXPECT_EQ(pGrid->Label(2, 1)->text(), "994");
    pForm->ScrollListUp();
    EXPECT_EQ(pGrid->Label(2, 1)->text(), "995");

    const auto pOwn = modGlobals::g_oPlayers->ItemById(pForm->Model().Row(1).lId);
    EXPECT_EQ(pGrid->Label(ctlLeaderGrid::kNameColumn, 1)->styleSheet().isEmpty(),
              pOwn->Team != modGlobals::g_oConfig->iTeamSelected);
    AwardScreensDoubleClick(pGrid->Label(ctlLeaderGrid::kNameColumn, 1));
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(players[5])));
    AwardScreensDoubleClick(pGrid->Label(ctlLeaderGrid::kNameColumn, 0)); // the header opens nothing

    // Closing the list resets nothing: the current-screen id stays until another screen takes it.
    delete pForm;
    EXPECT_EQ(modGlobals::g_iScreen, 40);
}

// Another program holds the statistics while the coach moves the page, by a
// click on the bar's track or a wheel turn: the move is refused in words and
// the page stays where it was, its rows and its bar, so a double click on a
// row opens the card of the player that row shows. Once the lock has gone the
// same move moves the page.
TEST_F(AwardScreensForm, APageBrokenOffByALockStaysWhereItWas) {
    const std::vector<std::int32_t> players = ListFortyRunningBacks();
    struct Case {
        const char* sName;
        std::function<void(frmAwards&)> move;
        int iMovedFirst; // the first row's place on the list once the page moves
    };
    const Case cases[] = {
        {"the bar's track clicked", [](frmAwards& form) { ui_testing::Click(form.grdLeaders->Bar()); }, 7},
        {"the wheel turned toward the user", [](frmAwards& form) { ui_testing::Wheel(&form, -120); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        auto* pForm = dynamic_cast<frmAwards*>(modInterface::LoadScreen("Awards"));
        ASSERT_TRUE(pForm);
        emit pForm->cmbAward->activated(1); // the running backs, by their yards
        auto* pGrid = pForm->grdLeaders;
        const auto shown = [&] {
            std::vector<QString> asTexts;
            for (int r = 1; r <= clsAwardWatchModel::kRows; ++r) {
                asTexts.push_back(pGrid->Label(ctlLeaderGrid::kNameColumn, r)->text());
                asTexts.push_back(pGrid->Label(ctlLeaderGrid::kTeamColumn, r)->text());
                for (int col = 1; col <= 14; ++col)
                    asTexts.push_back(pGrid->Label(col, r)->text());
            }
            return asTexts;
        };
        const std::vector<QString> asBefore = shown();
        ASSERT_EQ(pGrid->Label(2, 34)->text(), "967");

        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                    testing_support::OtherProgramLock::eHold::Writing);
            c.move(*pForm);
        }
        EXPECT_EQ(pGrid->Bar()->Value(), 1);
        EXPECT_EQ(shown(), asBefore);
        std::filesystem::remove(modPlayerCard::CardPath(players[4]));
        AwardScreensDoubleClick(pGrid->Label(ctlLeaderGrid::kNameColumn, 5));
        EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(players[4])));

        // The lock gone, the same move moves the page.
        c.move(*pForm);
        EXPECT_EQ(pGrid->Bar()->Value(), c.iMovedFirst);
        EXPECT_EQ(pGrid->Label(2, 1)->text(), QString::number(1001 - c.iMovedFirst));
        EXPECT_EQ(pGrid->Label(2, 34)->text(), QString::number(968 - c.iMovedFirst));
    }
}

TEST_F(AwardScreensForm, TheWinnersScreenInBothModes) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iWeek = 16; // the awards are out
    std::vector<std::int32_t> players;
    for (const auto& p : *modGlobals::g_oPlayers) {
        if (players.size() == 3)
            break;
        players.push_back(p->Id);
    }
    auto& db = modDatabase::g_dbStats;
    db.Execute("INSERT INTO Awards (Year, QBAward, POY, DEFPOY) VALUES (?, ?, ?, ?)",
               {cfg.iYear, static_cast<long long>(players[0]), static_cast<long long>(players[1]),
                static_cast<long long>(players[2])});
    db.Execute("INSERT INTO AwardTeam (Year, Conference, Team, QB) VALUES (?, 0, 1, ?)",
               {cfg.iYear, static_cast<long long>(players[0])});

    auto* pForm = dynamic_cast<frmAwardWinner*>(modInterface::LoadScreen("Awards"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 41);
    EXPECT_TRUE(pForm->cmbSeason->isHidden());
    EXPECT_EQ(pForm->cmbConference->itemText(0), "National");
    EXPECT_EQ(pForm->cmbAwardTeam->count(), 6);
    EXPECT_EQ(pForm->cmbIndivAward->count(), 13);
    EXPECT_EQ(pForm->lblPos[1]->text(), "Quarterback:");
    EXPECT_FALSE(pForm->lblTeamName[1]->text().isEmpty());
    EXPECT_EQ(pForm->Model().GetWinner().lId, players[1]); // the first entry: the players of the year
    EXPECT_EQ(pForm->lblStatTitle[2]->text(), "GP");

    emit pForm->cmbAwardTeam->activated(1);
    EXPECT_EQ(pForm->lblPos[1]->text(), "Defensive end:");
    EXPECT_TRUE(pForm->lblTeamName[1]->text().isEmpty());
    emit pForm->cmbIndivAward->activated(2); // the quarterbacks
    EXPECT_EQ(pForm->Model().GetWinner().lId, players[0]);
    AwardScreensDoubleClick(pForm->lblName);
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(players[0])));
    AwardScreensDoubleClick(pForm->lblTeamName[14]); // the national defensive player of the year
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(players[2])));
    AwardScreensDoubleClick(pForm->lblTeamStats[15]); // the coach's place opens nothing

    auto* pArchive = dynamic_cast<frmAwardWinner*>(modInterface::LoadScreen("ArchiveAward"));
    ASSERT_EQ(pArchive, pForm); // the screen stays loaded between its keys
    EXPECT_FALSE(pArchive->cmbSeason->isHidden());
    EXPECT_EQ(pArchive->cmbSeason->currentText().toStdString(), std::to_string(cfg.iYear));
    EXPECT_EQ(pArchive->cmbAwardTeam->currentIndex(), 0);
    emit pArchive->cmbSeason->activated(0);
    EXPECT_EQ(pArchive->Model().PageSeason(), cfg.iCareerStart);
}

} // namespace
