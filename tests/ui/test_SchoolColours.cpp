// Every school of the shipped league in its colours where a screen shows it
// game by game: the capsules of the week screen and of the postseason's, with
// every school on a capsule, read by the layout check with the texts in a
// school's colours held to the contrast such a colour keeps.
#include "ui/frmMDIMain.h"
#include "ui/frmWeekPostseason.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modInterface.h"

#include "SchoolColours.h"
#include "ScreenLayout.h"
#include "UiApp.h"
#include "core/clsConfig.h"
#include "platform/Paths.h"
#include "season/ScheduleFixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

// The template league's 120 schools paired into 60 games of the week, team
// 2k-1 at team 2k, in the bowl given past week 15.
void PairEverySchool(std::int16_t iWeek, std::int16_t iBowl) {
    const auto n = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    for (std::int16_t t = 1; t + 1 <= n; t += 2) {
        const std::array<std::int16_t, 3> aiSlots{0, t, static_cast<std::int16_t>(t + 1)};
        std::int16_t w = iWeek;
        ASSERT_TRUE(modSchedule::AddGame(w, 1, 2, 6, 13.0, -1, aiSlots, {}, iBowl, 0)) << t;
    }
}

// Every page of a capsule screen in turn, a screenful of games on from the
// last to the end of the list, each read by the layout check; gives the
// texts the two labels of each side showed on the way.
template <class Screen, class Labels>
std::set<QString> ReadEveryPage(Screen& screen, const Labels& away, const Labels& home, const std::string& sWhere) {
    std::set<QString> shown;
    for (int iPage = 1;; ++iPage) {
        for (std::size_t k = 1; k < away.size(); ++k)
            for (QLabel* p : {away[k], home[k]})
                if (!p->text().isEmpty())
                    shown.insert(p->text());
        const auto faults = ui_testing::LayoutFaults(&screen);
        EXPECT_TRUE(faults.empty()) << sWhere << ", page " << iPage << ":" << ui_testing::FaultLines(faults);
        if (!screen.dtScrollBar->Enabled() || screen.dtScrollBar->Value() >= screen.dtScrollBar->Max())
            return shown;
        for (int k = 0; k < Screen::kCapsules; ++k)
            screen.ScrollListDown();
    }
}

} // namespace

TEST(SchoolColours, EverySchoolReadsOnTheCapsulesOfTheWeekAndThePostseason) {
    ui_testing::UiApp();
    season_test::ScheduleLeague league(season_test::ScheduleLeague::Start::TemplateLeague);
    // The screens' pictures from the program folder the build laid out.
    platform::SetProgramFolder(testing_support::TempFolders::AssetSource());
    auto& config = *modGlobals::g_oConfig;
    config.SetStage("Season");
    config.iTeamSelected = 1;
    ASSERT_EQ(modGlobals::g_oTeams->Count(), 120);
    frmMDIMain window;
    window.show();
    window.ShowLeague();

    // A regular week: six capsules a page.
    config.iWeek = 1;
    PairEverySchool(1, 0);
    auto* pWeek = dynamic_cast<frmWeekSchedule*>(modInterface::LoadScreen("WeekSched", window.WorkArea()));
    ASSERT_TRUE(pWeek);
    emit pWeek->cmbConference->activated(0);
    ui_testing::MarkSchoolTexts(*pWeek);
    EXPECT_EQ(ReadEveryPage(*pWeek, pWeek->lblAway, pWeek->lblHome, "week 1").size(), 120U);

    // A bowl week: four capsules a page.
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT Id FROM BowlGames WHERE Week = 19");
    ASSERT_TRUE(row);
    config.iWeek = 19;
    PairEverySchool(19, static_cast<std::int16_t>((*row)[0].AsInt()));
    auto* pBowls = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekPostseason", window.WorkArea()));
    ASSERT_TRUE(pBowls);
    pBowls->ShowWeek(19);
    emit pBowls->cmbConference->activated(0);
    ui_testing::MarkSchoolTexts(*pBowls);
    EXPECT_EQ(ReadEveryPage(*pBowls, pBowls->lblHeaderAway, pBowls->lblHeaderHome, "week 19").size(), 120U);
}
