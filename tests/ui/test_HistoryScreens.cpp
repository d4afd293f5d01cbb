// The history screens, offscreen, opened by their router keys in the game's
// main window on the small league: each key's screen, a list choice, a header
// click and a double click through the real widgets.
#include "ui/frmHistoryArchive.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "reports/modPlayerCard.h"
#include "stats/clsHistoryArchiveModel.h"
#include "stats/clsTeamHOFModel.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include <filesystem>

namespace {

void HistoryScreensDoubleClick(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &dbl);
}

class HistoryScreensForm : public testing::Test {
protected:
    void SetUp() override { window.ShowLeague(); }

    frmHistoryArchive* Open(const std::string& sKey) {
        return dynamic_cast<frmHistoryArchive*>(modInterface::LoadScreen(sKey));
    }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
};

TEST_F(HistoryScreensForm, EachKeyOpensItsScreen) {
    const std::tuple<const char*, const char*, std::int16_t, const char*> keys[] = {
        {"BowlArchive", "frmBowlArchive", 47, "Bowl history"},
        {"TeamPerformanceArchive", "frmTeamPArchive", 48, "Team Performance"},
        {"TeamRankingsArchive", "frmTeamRArchive", 49, "Team Rankings"},
        {"TeamLeadersArchive", "frmTeamLArchive", 50, "Team Leaders"},
        {"TeamHOFArchive", "frmTeamHOF", 52, nullptr},
    };
    for (const auto& [sKey, sName, iId, sHeader] : keys) {
        frmHistoryArchive* pForm = Open(sKey);
        ASSERT_TRUE(pForm) << sKey;
        EXPECT_EQ(pForm->objectName().toStdString(), sName);
        EXPECT_EQ(modGlobals::g_iScreen, iId);
        EXPECT_EQ(pForm->size(), QSize(782, 630));
        if (sHeader)
            EXPECT_EQ(pForm->lblHeader->text().toStdString(), sHeader);
        else
            EXPECT_TRUE(pForm->lblHeader->text().endsWith(" Hall of Fame"));
        EXPECT_FALSE(pForm->Cell(1, 0)->text().isEmpty()) << sKey;
        EXPECT_FALSE(pForm->dtScrollBar->Enabled());
    }
}

TEST_F(HistoryScreensForm, BowlChoiceHeaderAndPlayerOfTheGame) {
    const auto& cfg = *modGlobals::g_oConfig;
    std::int32_t lPOG = 0;
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Team == 1) {
            lPOG = p->Id;
            modDatabase::g_dbStats.Execute("INSERT OR REPLACE INTO PlayerStats" + std::to_string(cfg.iYear) +
                                               " (PlayerId, TeamId, FirstName, LastName, pos, Games) VALUES (?, 1, ?, "
                                               "?, ?, 1)",
                                           {static_cast<long long>(p->Id), static_cast<long long>(p->lFirstName),
                                            static_cast<long long>(p->lLastName), p->pos});
            break;
        }
    auto& db = modDatabase::g_dbStats;
    db.Execute("INSERT INTO BowlGames (Id, Name) VALUES (900, 'Farmer''s Bowl')");
    db.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Team1Score, Team2Score, Winner, POG, Playoffs) "
               "VALUES (900, ?, 1, 2, 20, 10, 1, ?, 4), (900, ?, 3, 4, 7, 50, 4, 0, 0)",
               {cfg.iYear, static_cast<long long>(lPOG), cfg.iYear});

    frmHistoryArchive* pForm = Open("BowlArchive");
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->cmbSecond->objectName(), "cmbBowl");
    emit pForm->cmbYear->activated(pForm->cmbYear->count() - 1);
    EXPECT_EQ(pForm->Cell(1, 1)->text(), "Farmer's Bowl");
    ui_testing::Click(pForm->Cell(4, 0)); // the score, most points first
    EXPECT_EQ(pForm->Cell(4, 1)->text(), "50 - 7");
    EXPECT_EQ(pForm->Cell(6, 1)->text(), "-");
    HistoryScreensDoubleClick(pForm->Cell(6, 1)); // "-" opens nothing
    EXPECT_FALSE(std::filesystem::exists(modPlayerCard::CardPath(lPOG)));
    HistoryScreensDoubleClick(pForm->Cell(6, 2));
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(lPOG)));
    ui_testing::Click(pForm->Cell(6, 0)); // "Game MVP" does not sort
    EXPECT_EQ(dynamic_cast<clsHistoryArchiveModel&>(pForm->Model()).SortColumn(), 5);
}

TEST_F(HistoryScreensForm, HallOfFameTeamChoiceSortAndCard) {
    std::vector<std::int32_t> members;
    for (const auto& p : *modGlobals::g_oPlayers) {
        if (members.size() == 3)
            break;
        modDatabase::g_dbStats.Execute("INSERT OR REPLACE INTO Team2Players (PlayerId, FirstName, LastName, Pos, "
                                       "StartYear, FinishYear, TeamHOF) VALUES (?, ?, ?, ?, 2010, 2013, 5)",
                                       {static_cast<long long>(p->Id), static_cast<long long>(p->lFirstName),
                                        static_cast<long long>(p->lLastName), p->pos});
        members.push_back(p->Id);
    }
    frmHistoryArchive* pForm = Open("TeamHOFArchive");
    ASSERT_TRUE(pForm);
    EXPECT_TRUE(pForm->cmbYear->isHidden());
    auto& model = dynamic_cast<clsTeamHOFModel&>(pForm->Model());
    int iTwo = -1;
    for (std::size_t i = 0; i < model.Seconds().size(); ++i)
        if (model.Seconds()[i].lValue == 2)
            iTwo = static_cast<int>(i);
    emit pForm->cmbSecond->activated(iTwo);
    EXPECT_EQ(model.TeamId(), 2);
    EXPECT_EQ(pForm->Cell(4, 1)->text(), "Defense");
    EXPECT_EQ(pForm->Cell(0, 3)->text(), "3.");
    EXPECT_TRUE(pForm->Cell(1, 4)->text().isEmpty());
    ui_testing::Click(pForm->Cell(1, 0));
    EXPECT_EQ(model.SortDirection(), 2);
    HistoryScreensDoubleClick(pForm->Cell(1, 4)); // an empty row opens nothing
    HistoryScreensDoubleClick(pForm->Cell(5, 1));
    EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(model.Row(1).lCardId)));
}

} // namespace
