// The two game plan screens opened by their router keys and driven through
// their widgets, offscreen: the opening, typing and leaving cells, the options
// and the toggle, the hover pictures, and the plan files through the pick dialog.
#include "UiApp.h"
#include "UiEvents.h"
#include "WhenOpen.h"

#include "core/modGlobals.h"
#include "playbook/modGameplan.h"
#include "playbook/modGameplanFiles.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/ctlPlayingTime.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmDefGameplan.h"
#include "ui/frmOffGameplan.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <filesystem>
#include <memory>

using ui_testing::Click;
using ui_testing::Hover;
using ui_testing::Type;
using ui_testing::WhenOpen;

namespace {

class GameplanScreenWindow : public ::testing::Test {
protected:
    GameplanScreenWindow() {
        ui_testing::UiApp();
        area = std::make_unique<QWidget>();
        area->resize(1024, 700);
    }
    ~GameplanScreenWindow() override { area.reset(); }

    template <class Form>
    Form* OpenByKey(const char* sKey) {
        return qobject_cast<Form*>(modInterface::LoadScreen(sKey, area.get()));
    }
    static void Leave(QLineEdit* pBox) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(pBox, &out);
    }
    static void TypeColumns(frmGameplanBase& f, const std::vector<QString>& values) {
        for (int c = 1; c <= 12; ++c)
            for (std::size_t r = 0; r < values.size(); ++r) Type(f.txtCell[r + 1][static_cast<std::size_t>(c)], values[r]);
    }
    clsTeam& Team() { return *modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected); }

    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    std::unique_ptr<QWidget> area;
};

TEST_F(GameplanScreenWindow, OffenceOpensByItsKeyAndSavesWhatWasTyped) {
    OpenByKey<frmOffGameplan>("OffGameplan");
    auto* f = OpenByKey<frmOffGameplan>("OffGameplan"); // the open screen is filled again
    ASSERT_TRUE(f);
    EXPECT_EQ(area->findChildren<frmOffGameplan*>().size(), 1);
    EXPECT_EQ(modGlobals::g_iScreen, 27);
    EXPECT_EQ(f->geometry(), QRect(233, 36, 782, 630));
    EXPECT_EQ(f->cmbOption[3]->count(), 4);
    EXPECT_EQ(f->cmbOption[4]->count(), 5);
    EXPECT_EQ(f->cmbOption[5]->count(), 4);
    EXPECT_EQ(f->cmbOption[3]->currentText(), "Own 20 to FG range");
    EXPECT_EQ(f->cmbOption[4]->currentText(), "Tied");
    EXPECT_EQ(f->cmbOption[5]->currentText(), "First 3 quarters");
    EXPECT_EQ(f->lblDD[1]->text(), "1 & > 12");
    EXPECT_EQ(f->lblDD[12]->text(), "3 & < 3");
    const auto& plans = *modGameplan::OffGameplans(Team().Id);
    EXPECT_EQ(f->cmbGameplan->count(), plans.Count());
    const auto pShown = plans.ItemById(f->Model().ShownPlan());
    ASSERT_TRUE(pShown);
    EXPECT_EQ(f->txtCell[1][1]->text(), QString::number(pShown->GetOffGameplanIR(1, 4, 2, 2, 1)));
    EXPECT_EQ(f->txtTotal[1]->text(), "100");
    ASSERT_TRUE(f->PlayingTime());
    EXPECT_FALSE(f->PlayingTime()->txtStarter[1]->text().isEmpty()) << "the panel is filled on opening";

    // Leaving a cell sums its column; a word becomes 0.
    Type(f->txtCell[2][3], QStringLiteral("abc"));
    Leave(f->txtCell[2][3]);
    EXPECT_EQ(f->txtCell[2][3]->text(), "0");
    EXPECT_EQ(f->txtTotal[3]->text(),
              QString::number(100 - pShown->GetOffGameplanOR(1, 2, 2, 2, 1)));

    // Save without leaving the last cell: the column is summed first and refused.
    TypeColumns(*f, {"30", "30", "20", "10", "10"});
    Type(f->txtCell[1][4], QStringLiteral("90"));
    host.ExpectMessage("Unable to save. Please make sure each situation column adds up to 100%.");
    Click(f->lblTopOptions[3]);
    EXPECT_EQ(f->txtTotal[4]->text(), "160");

    // All bands at "No preference", then a sound save.
    for (int b = 3; b <= 5; ++b) f->cmbOption[static_cast<std::size_t>(b)]->setCurrentIndex(f->cmbOption[static_cast<std::size_t>(b)]->count() - 1);
    TypeColumns(*f, {"40", "20", "20", "10", "10"});
    Type(f->txtName, QStringLiteral("Ground Game"));
    Type(f->txtMaxFG, QStringLiteral("53"));
    host.ExpectMessage("Your changes have been saved.");
    Click(f->lblTopOptions[3]);
    EXPECT_EQ(pShown->GetName(), "Ground Game");
    EXPECT_EQ(pShown->GetOffGameplanLP(3, 1, 3, 4, 3), 10);
    EXPECT_EQ(Team().iMaxFG, 35);
    EXPECT_EQ(f->cmbGameplan->currentText(), "Ground Game");

    // The hover pictures.
    Hover(f->lblTopOptions[2]);
    EXPECT_FALSE(f->imgTopOptions->pixmap().isNull());
    Hover(f->lblBottomOptions[3]);
    EXPECT_TRUE(f->imgTopOptions->pixmap().isNull());
    EXPECT_FALSE(f->imgBottomOptions->pixmap().isNull());
    Hover(f->imgBottomOptions);
    EXPECT_TRUE(f->imgBottomOptions->pixmap().isNull());
}

TEST_F(GameplanScreenWindow, DefencePicksAPlanAndMarksItActive) {
    auto* f = OpenByKey<frmDefGameplan>("DefGameplan");
    ASSERT_TRUE(f);
    EXPECT_EQ(modGlobals::g_iScreen, 43);
    EXPECT_EQ(f->findChild<QLineEdit*>("txtRun_1"), f->txtCell[1][1]);
    EXPECT_EQ(f->findChild<QLineEdit*>("txtPass_12"), f->txtCell[3][12]);
    EXPECT_EQ(f->findChild<QLineEdit*>("txtIR_1"), nullptr);
    EXPECT_EQ(f->cmbOption[3]->itemText(0), "Opp red zone");
    ASSERT_GE(f->cmbGameplan->count(), 2);
    const int iOther = f->cmbGameplan->currentIndex() == 0 ? 1 : 0;
    f->cmbGameplan->setCurrentIndex(iOther);
    const std::int16_t iShown = f->Model().ShownPlan();
    EXPECT_EQ(iShown, f->cmbGameplan->itemData(iOther).toInt());
    EXPECT_NE(Team().iDefGameplan, iShown);
    Type(f->txtCell[1][1], QStringLiteral("77"));
    Click(f->lblToggle);
    EXPECT_EQ(Team().iDefGameplan, iShown);
    EXPECT_EQ(f->txtCell[1][1]->text(), "77") << "the toggle keeps unsaved edits";
}

TEST_F(GameplanScreenWindow, ExportAndImportThroughThePickDialog) {
    auto* f = OpenByKey<frmOffGameplan>("OffGameplan");
    ASSERT_TRUE(f);
    const QString sName = f->cmbGameplan->currentText();
    const int iPlans = f->cmbGameplan->count();

    // Import without the folder: a message and no dialog.
    std::filesystem::remove_all(modGameplanFiles::GameplanFolder());
    host.ExpectMessage("There are no stored gameplans yet");
    Click(f->lblTopOptions[4]);

    host.ExpectMessage("Your offensive gameplan has been exported to " +
                       modGameplanFiles::OffFilePath(sName.toStdString()).string());
    Click(f->lblTopOptions[5]);

    // Cancelled: nothing changes.
    WhenOpen<frmCommonDiag>([](frmCommonDiag& d) { Click(d.lblNo); }, [](frmCommonDiag& d) { Click(d.lblNo); });
    Click(f->lblTopOptions[4]);
    EXPECT_EQ(f->cmbGameplan->count(), iPlans);

    WhenOpen<frmCommonDiag>(
        [sName](frmCommonDiag& d) {
            EXPECT_EQ(d.cmbTeam->currentText(), sName + ".ogp");
            Click(d.lblYes);
        },
        [](frmCommonDiag& d) { Click(d.lblNo); });
    host.ExpectMessage("The gameplan " + sName.toStdString() + " has been added to your current team's list.");
    Click(f->lblTopOptions[4]);
    ASSERT_EQ(f->cmbGameplan->count(), iPlans + 1);
    EXPECT_EQ(f->cmbGameplan->currentIndex(), iPlans) << "the imported plan is shown";
    EXPECT_EQ(f->cmbGameplan->currentText(), sName);
    EXPECT_EQ(f->Model().ShownPlan(), modGameplan::OffGameplans(Team().Id)->Item(iPlans + 1)->Id);
}

} // namespace
