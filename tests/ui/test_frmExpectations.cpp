// The team situation screen, offscreen, opened by both its router keys on the
// small league.
#include "ui/frmExpectations.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

// Notes the pages the core asks to show.
class ExpectationsPageHost : public testing_support::ScriptedHost {
public:
    void ShowPageWindow(const std::string& sPath, const std::string&, int, bool) override { pages.push_back(sPath); }
    std::vector<std::string> pages;
};

} // namespace

TEST(TeamSituationForm, OpensByBothKeysOnTheSummaryTeam) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    ExpectationsPageHost host;
    frmMDIMain window;
    const auto& cfg = *modGlobals::g_oConfig;
    clsTeam& team = *modGlobals::g_oTeams->ItemById(cfg.iTeamSelected);
    team.lCapacity = 5000;

    auto* pForm = qobject_cast<frmExpectations*>(modInterface::LoadScreen("Expectation"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->parent(), window.WorkArea());
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_EQ(modGlobals::g_iScreen, 8);
    EXPECT_EQ(window.Caption(), team.GetTeamName() + " expectations (" + std::to_string(cfg.iYear) + ")");
    EXPECT_EQ(pForm->g_sTeamId, std::to_string(team.Id));
    EXPECT_EQ(pForm->lblCapacity->text(), "05,000");
    EXPECT_EQ(pForm->lblProPicks->text(), "0 (0)");
    EXPECT_EQ(pForm->lblStadium->text().toStdString(), team.GetStadiumName());
    EXPECT_FALSE(pForm->lblExpectations->text().isEmpty());
    EXPECT_FALSE(pForm->imgFunds->pixmap().isNull());
    EXPECT_FALSE(pForm->imgAlumni->toolTip().isEmpty());
    EXPECT_EQ(pForm->lblOpp[1]->text(), "OPEN");
    EXPECT_EQ(pForm->lblWeekS[15]->text(), "15");

    // The best offensive player's name opens his card; an open week's result nothing.
    ui_testing::Click(pForm->lblOffPlayer);
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_NE(host.pages[0].find(std::to_string(pForm->Model().KeyPlayer(1))), std::string::npos) << host.pages[0];
    ui_testing::Click(pForm->lblResult[1]);
    EXPECT_EQ(host.pages.size(), 1u);

    // The other key shows the same screen under its own caption.
    auto* pInfo = qobject_cast<frmExpectations*>(modInterface::LoadScreen("TeamInfo"));
    EXPECT_EQ(pInfo, pForm);
    EXPECT_EQ(window.Caption(), team.GetTeamName() + " information (" + std::to_string(cfg.iYear) + ")");

    // Another school chosen in the summary panel reloads it for that school.
    modInterface::g_iSummaryTeam = 2;
    modInterface::LoadScreen("Expectation");
    EXPECT_EQ(pForm->g_sTeamId, "2");
    EXPECT_EQ(pForm->lblStadium->text().toStdString(), modGlobals::g_oTeams->ItemById(2)->GetStadiumName());
    modInterface::g_iSummaryTeam = 0;
}
