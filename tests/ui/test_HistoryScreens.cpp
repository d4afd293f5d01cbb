// The history screens, offscreen, opened by their router keys in the game's
// main window on the small league: each key's screen, a list choice, a header
// click and a double click through the real widgets, and a page move refused
// by another program's lock.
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
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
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

// Another program holds the statistics while the coach moves the hall of
// fame's page, whose every member's career sentence is read from his seasons,
// by a click on the bar's track or a wheel turn: the move is refused in words
// and the page stays where it was, its rows and its bar, so a double click on
// a row opens the card of the member that row shows. Once the lock has gone
// the same move moves the page.
TEST_F(HistoryScreensForm, APageBrokenOffByALockStaysWhereItWas) {
    const auto& cfg = *modGlobals::g_oConfig;
    int iMembers = 0;
    for (const auto& p : *modGlobals::g_oPlayers) {
        if (iMembers == 40)
            break;
        modDatabase::g_dbStats.Execute("INSERT OR REPLACE INTO Team2Players (PlayerId, FirstName, LastName, Pos, "
                                       "StartYear, FinishYear, TeamHOF) VALUES (?, ?, ?, ?, ?, ?, 5)",
                                       {static_cast<long long>(p->Id), static_cast<long long>(p->lFirstName),
                                        static_cast<long long>(p->lLastName), p->pos, cfg.iYear, cfg.iYear});
        ++iMembers;
    }
    struct Case {
        const char* sName;
        std::function<void(frmHistoryArchive&)> move;
        int iMovedFirst; // the first row's place once the page moves
    };
    const Case cases[] = {
        {"the bar's track clicked", [](frmHistoryArchive& form) { ui_testing::Click(form.dtScrollBar); }, 7},
        {"the wheel turned toward the user", [](frmHistoryArchive& form) { ui_testing::Wheel(&form, -120); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        frmHistoryArchive* pForm = Open("TeamHOFArchive");
        ASSERT_TRUE(pForm);
        auto& model = dynamic_cast<clsTeamHOFModel&>(pForm->Model());
        for (std::size_t i = 0; i < model.Seconds().size(); ++i)
            if (model.Seconds()[i].lValue == 2)
                emit pForm->cmbSecond->activated(static_cast<int>(i));
        ASSERT_EQ(model.TeamId(), 2);
        const auto shown = [&] {
            std::vector<QString> asTexts;
            for (int r = 1; r <= clsArchiveScreenModel::kRows; ++r)
                for (std::size_t col = 0; col < model.Columns().size(); ++col)
                    asTexts.push_back(pForm->Cell(col, r)->text());
            return asTexts;
        };
        const std::vector<QString> asBefore = shown();
        ASSERT_EQ(pForm->Cell(0, 34)->text(), "34.");
        ASSERT_FALSE(pForm->Cell(5, 34)->text().isEmpty()) << "his career sentence";
        const std::int32_t lFifth = model.Row(5).lCardId;

        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                    testing_support::OtherProgramLock::eHold::Writing);
            c.move(*pForm);
        }
        EXPECT_EQ(pForm->dtScrollBar->Value(), 1);
        EXPECT_EQ(shown(), asBefore);
        std::filesystem::remove(modPlayerCard::CardPath(lFifth));
        HistoryScreensDoubleClick(pForm->Cell(1, 5));
        EXPECT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(lFifth)));

        // The lock gone, the same move moves the page.
        c.move(*pForm);
        EXPECT_EQ(pForm->dtScrollBar->Value(), c.iMovedFirst);
        EXPECT_EQ(pForm->Cell(0, 1)->text(), QString::number(c.iMovedFirst) + ".");
        EXPECT_EQ(pForm->Cell(0, 34)->text(), QString::number(c.iMovedFirst + 33) + ".");
        EXPECT_FALSE(pForm->Cell(5, 34)->text().isEmpty());
    }
}

} // namespace
