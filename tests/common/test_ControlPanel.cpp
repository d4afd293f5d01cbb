// The control panel's menus, tabs, pointer and status pictures, without widgets.
#include "common/clsMenuModel.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "season/clsSchedule.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <map>

#include <set>
#include <string>
#include <vector>

namespace {

// Fixture with a league of one team, which the user has selected. Enabled and Dimmed build a menu
// in the shared model m and turn its flags into sets of line numbers, so a whole menu can be
// compared in one expectation. Model and config stay as the last build left them, and several
// tests go on to read captions, colours and keys from that state.
class ControlPanelMenus : public testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        // The team and the selection have to follow the reset: NoLeagueNoLinesNoTabs shows that
        // after a reset alone the menus build no lines.
        auto p = std::make_shared<clsTeam>();
        p->Id = 1;
        modGlobals::g_oTeams->Add(p);
        modGlobals::g_oConfig->iTeamSelected = 1;
        modGlobals::g_iCommishLogin = 0;
    }
    // The login is a global, so a test that sets it to 1 would otherwise hand the commissioner's
    // extra lines to whatever runs next in the same process.
    void TearDown() override { modGlobals::g_iCommishLogin = 0; }

    // The item lines that react, after a build of the menu in the stage and week.
    std::set<int> Enabled(std::int16_t iMenu, const char* sStage, std::int16_t iWeek) {
        // LoadMenuItems takes no arguments and reads stage and week from the config, so both must
        // be written before the build. They stay set after the call.
        modGlobals::g_oConfig->SetStage(sStage);
        modGlobals::g_oConfig->iWeek = iWeek;
        m.iMenu = iMenu;
        m.LoadMenuItems();
        std::set<int> on;
        // The scan covers all kLines flags, not just the lines of this menu. A flag kept from a
        // longer menu built earlier on the same model is therefore counted too.
        for (int i = 1; i <= clsMenuModel::kLines; ++i)
            if (m.aiItemEnabled[static_cast<std::size_t>(i)] == 1)
                on.insert(i);
        return on;
    }
    // Gives the lines that hold an item but do not react. IsItem keeps headings and blank lines
    // out, which have no reacting flag either and would otherwise look dimmed. The call to Enabled
    // also builds the menu, so m is fresh afterwards.
    std::set<int> Dimmed(std::int16_t iMenu, const char* sStage, std::int16_t iWeek) {
        const std::set<int> on = Enabled(iMenu, sStage, iWeek);
        std::set<int> off;
        for (int i = 1; i <= clsMenuModel::kLines; ++i)
            if (m.IsItem(i) && !on.count(i))
                off.insert(i);
        return off;
    }

    clsMenuModel m;
};

TEST_F(ControlPanelMenus, Camp) {
    const struct {
        const char* sStage;
        std::int16_t iWeek;
        std::set<int> dimmed;
    } cases[] = {{"Training Camp", 1, {8, 9, 11, 13}}, {"Training Camp", 2, {11}}, {"Training Camp", 3, {}},
                 {"Training Camp", 6, {11}},           {"Season", 4, {11}}};
    for (const auto& c : cases)
        EXPECT_EQ(Dimmed(clsMenuModel::Camp, c.sStage, c.iWeek), c.dimmed) << c.sStage << " " << c.iWeek;
    // Called for the build only, with the result dropped: the loop ended on Season week 4, and the
    // colours below are those of camp week 2.
    Dimmed(clsMenuModel::Camp, "Training Camp", 2);
    EXPECT_EQ(m.lines[11].colour, clsMenuModel::eColour::DimmedScheduling);
    EXPECT_EQ(m.lines[8].colour, clsMenuModel::eColour::Normal);
    EXPECT_EQ(m.ItemKey(11), "SchedOpp");
    EXPECT_EQ(m.aiItemEnabled[14], 0); // past the menu's lines
}

TEST_F(ControlPanelMenus, Season) {
    const struct {
        const char* sStage;
        std::int16_t iWeek;
        std::set<int> dimmed;
        const char* sAward;
    } cases[] = {{"Training Camp", 3, {16, 17, 22, 23, 25}, "  Award Winners"},
                 {"Season", 1, {17, 22, 25}, "  Award Watch"},
                 {"Season", 2, {22}, "  Award Watch"},
                 {"Season", 5, {25}, "  Award Watch"},
                 {"Season", 12, {}, "  Award Watch"},
                 {"Season", 13, {25}, "  Award Finalists"},
                 {"Season", 16, {25}, "  Award Winners"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Dimmed(clsMenuModel::Season, c.sStage, c.iWeek), c.dimmed) << c.sStage << " " << c.iWeek;
        EXPECT_EQ(m.lines[23].sCaption, c.sAward);
    }
    // Weekly leaders in week 1 once its first game has a player of the game.
    auto pGame = std::make_shared<clsSchedule>();
    pGame->GameId = 1;
    pGame->lPOG = 77;
    modGlobals::g_oWeekSchedule[1].Add(pGame);
    EXPECT_EQ(Dimmed(clsMenuModel::Season, "Season", 1), (std::set<int>{22, 25}));
}

TEST_F(ControlPanelMenus, Offseason) {
    const struct {
        std::int16_t iWeek;
        std::set<int> dimmed;
    } cases[] = {{1, {5, 7, 10, 12, 14, 15, 16, 18, 20}}, {3, {5, 7, 12, 14, 15, 16, 18, 20}},
                 {6, {10, 14, 15, 16, 18, 20}},          {8, {10, 12, 20}},
                 {17, {10, 12, 20}},                      {18, {10, 12, 15}}};
    for (const auto& c : cases)
        EXPECT_EQ(Dimmed(clsMenuModel::Offseason, "Offseason", c.iWeek), c.dimmed) << c.iWeek;
    EXPECT_EQ(m.ItemKey(20), "Training");
    EXPECT_EQ(m.ItemKey(18), ""); // the commits page is the panel's own
}

TEST_F(ControlPanelMenus, HistoryOptionsAndOnline) {
    EXPECT_EQ(Enabled(clsMenuModel::History, "Season", 3),
              (std::set<int>{2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 16, 17}));
    EXPECT_EQ(m.lines[15].sCaption, "Recruiting");
    EXPECT_EQ(Enabled(clsMenuModel::Options, "Offseason", 12), (std::set<int>{2, 3, 5, 6, 8, 9, 10, 12, 13, 14, 15}));
    EXPECT_EQ(Enabled(clsMenuModel::Online, "Season", 3), (std::set<int>{2, 4}));
    modGlobals::g_iCommishLogin = 1;
    EXPECT_EQ(Enabled(clsMenuModel::Online, "Season", 3), (std::set<int>{2, 4, 5, 6, 7}));
    // A long menu's flags above the short one's range keep their values.
    Enabled(clsMenuModel::Season, "Season", 3);
    EXPECT_EQ(m.aiItemEnabled[24], 1);
    Enabled(clsMenuModel::Online, "Season", 3);
    EXPECT_EQ(m.aiItemEnabled[18], 0);
    EXPECT_EQ(m.aiItemEnabled[24], 1);
    EXPECT_EQ(m.lines[24].sCaption, "");
}

TEST_F(ControlPanelMenus, NoLeagueNoLinesNoTabs) {
    // Takes away the team and the selection that SetUp made, which leaves the config without a
    // league behind it.
    modGlobals::ResetGameData(0);
    EXPECT_TRUE(Enabled(clsMenuModel::Season, "Season", 3).empty());
    for (int i = 1; i <= clsMenuModel::kLines; ++i)
        EXPECT_EQ(m.lines[static_cast<std::size_t>(i)].sCaption, "");
    for (std::int16_t t = 1; t <= 6; ++t)
        EXPECT_FALSE(clsMenuModel::TabAvailable(t));
}

TEST_F(ControlPanelMenus, TabsByStageAndLeagueKind) {
    auto& c = *modGlobals::g_oConfig;
    // Tabs 1 and 2 close in the offseason, when tab 3 opens; tabs 4 and 5 are open in all three
    // cases; tab 6 opens only where iMultiplayer is not 0. Tabs count from 1 and the vector from
    // 0, hence the t - 1 below.
    const struct {
        const char* sStage;
        std::int32_t iMultiplayer;
        std::vector<bool> tabs; // 1 to 6
    } cases[] = {{"Offseason", 0, {false, false, true, true, true, false}},
                 {"Season", 0, {true, true, false, true, true, false}},
                 {"Training Camp", 5, {true, true, false, true, true, true}}};
    for (const auto& k : cases) {
        c.SetStage(k.sStage);
        c.iMultiplayer = k.iMultiplayer;
        for (std::int16_t t = 1; t <= 6; ++t) {
            EXPECT_EQ(clsMenuModel::TabAvailable(t), k.tabs[static_cast<std::size_t>(t - 1)]) << k.sStage << t;
            // A tab that does not react says why; one that does says nothing.
            EXPECT_EQ(clsMenuModel::TabRefusal(t).empty(), k.tabs[static_cast<std::size_t>(t - 1)]) << k.sStage << t;
        }
    }
    // The loop ended on a multiplayer league in Training Camp, so both fields are set back before
    // the refusal texts are read.
    c.SetStage("Season");
    c.iMultiplayer = 0;
    EXPECT_EQ(clsMenuModel::TabRefusal(clsMenuModel::Online), "The Online menu is for multiplayer leagues only.");
    EXPECT_EQ(clsMenuModel::TabRefusal(clsMenuModel::Offseason),
              "The Offseason menu opens when the league reaches the Offseason, after the postseason.");
    c.SetStage("Offseason");
    EXPECT_EQ(clsMenuModel::TabRefusal(clsMenuModel::Season),
              "The Camp and Season menus open again with next year's Training Camp.");
    c.SetStage("Offseason");
    m.RefreshMenuOptions();
    EXPECT_EQ(m.iMenu, clsMenuModel::Offseason);
    // The two calls part ways in a stage such as Preseason: UpdateMenuStage leaves the open menu
    // alone, while RefreshMenuOptions falls back to Camp.
    c.SetStage("Preseason");
    m.iMenu = clsMenuModel::History;
    m.UpdateMenuStage();
    EXPECT_EQ(m.iMenu, clsMenuModel::History);
    m.RefreshMenuOptions();
    EXPECT_EQ(m.iMenu, clsMenuModel::Camp);
}

// A quoted cell of the written copy without its quotes (an item keeps its leading blanks).
std::string Unquoted(const std::string& s) {
    // The length test comes first because a lone quote is both front and back of its text, and
    // size() - 2 would then wrap round to a huge number. Text without a quote at both ends passes
    // through unchanged.
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

const testing_support::ReferenceTables& PanelCopy() {
    // Being static, the tables are read on the first call and kept until the program ends, so the
    // row pointers that the tests collect stay valid.
    static const testing_support::ReferenceTables ref("tests/common/data/control_panel.txt");
    return ref;
}

TEST_F(ControlPanelMenus, EveryMenuAndItemHeldAgainstTheWrittenCopy) {
    const auto& ref = PanelCopy();
    // Groups the item rows by the menu number in their first cell, so each menu below can be
    // checked against its own lines.
    std::map<int, std::vector<const testing_support::ReferenceRow*>> items;
    for (const auto& row : ref.Table("items"))
        items[row.Int(0)].push_back(&row);
    modGlobals::g_iCommishLogin = 1;
    for (const auto& menu : ref.Table("menus")) {
        const auto iMenu = static_cast<std::int16_t>(menu.Int(0));
        // The two numbers are separate limits: iLines is how many lines the menu shows, iRange the
        // highest line whose flag a build writes. A range can go past the lines, and the flags in
        // between are then set to 0.
        const int iLines = menu.Int(3), iRange = menu.Int(4);
        EXPECT_EQ(clsMenuModel::LacesPicture(iMenu), menu.Text(2)) << menu.Where(2);
        // Outside the Season weeks 1 to 15, in a week where the Camp menu's items are all there.
        modGlobals::g_oConfig->SetStage("Training Camp");
        modGlobals::g_oConfig->iWeek = 3;
        // Refilled for each menu, so a 7 found afterwards proves that this build did not touch the
        // flag. A leftover 0 or 1 from the menu before could not be told from a fresh one.
        m.aiItemEnabled.fill(7); // a flag no build writes
        m.iMenu = iMenu;
        m.LoadMenuItems();
        // A menu without item rows gets an empty list from operator[], so it fails here on the
        // count and is not passed over silently.
        ASSERT_EQ(static_cast<int>(items[iMenu].size()), iLines) << menu.Where(3);
        for (const auto* pItem : items[iMenu]) {
            const int i = pItem->Int(1);
            const auto& line = m.lines[static_cast<std::size_t>(i)];
            EXPECT_EQ(line.sCaption, Unquoted(pItem->Text(2))) << pItem->Where(2);
            const std::string& sAction = pItem->Text(3);
            const bool bHeading = sAction == "heading";
            EXPECT_EQ(m.IsItem(i), !bHeading) << pItem->Where(2);
            if (bHeading)
                EXPECT_EQ(m.aiItemEnabled[static_cast<std::size_t>(i)], 0) << pItem->Where(3);
            else
                EXPECT_NE(m.aiItemEnabled[static_cast<std::size_t>(i)], 7) << pItem->Where(3);
            // A screen key opens through the router; a page or an own action is the panel's.
            const bool bKey = !bHeading && sAction != "own" && sAction.rfind("page ", 0) != 0;
            // Searching backwards from position 0 can match only at the very front, so rfind works
            // as a test for the prefix "page ". Headings, pages and "own" actions must all give an
            // empty key.
            EXPECT_EQ(m.ItemKey(i), bKey ? sAction : std::string()) << pItem->Where(3);
        }
        for (int i = iLines + 1; i <= clsMenuModel::kLines; ++i) {
            EXPECT_EQ(m.lines[static_cast<std::size_t>(i)].sCaption, "") << menu.Where(3) << " line " << i;
            // The flags up to the menu's range are written, those above it kept.
            EXPECT_EQ(m.aiItemEnabled[static_cast<std::size_t>(i)], i <= iRange ? 0 : 7) << menu.Where(4) << " line " << i;
        }
    }
    for (const auto& row : ref.Table("award captions")) {
        modGlobals::g_oConfig->SetStage(row.Text(0));
        modGlobals::g_oConfig->iWeek = static_cast<std::int16_t>(row.Int(1));
        m.iMenu = clsMenuModel::Season;
        // The caption is settled during the build, so each row needs its stage and week in the
        // config before this call.
        m.LoadMenuItems();
        EXPECT_EQ(m.lines[23].sCaption, Unquoted(row.Text(2))) << row.Where(2);
    }
}

// After an advance the panel shows the stage's picture and opens the stage's
// menu, whichever was open; each band held at both ends.
TEST_F(ControlPanelMenus, StatusAndMenuAfterAnAdvanceHeldAgainstTheWrittenCopy) {
    for (const auto& row : PanelCopy().Table("status after an advance")) {
        const auto [iFirst, iLast] = testing_support::cells::Band(row.Text(1));
        for (const int iWeek : {iFirst, iLast}) {
            // StatusAfterAdvance gets stage and week as arguments, but UpdateMenuStage reads them
            // from the config, so both are given the same values.
            modGlobals::g_oConfig->SetStage(row.Text(0));
            modGlobals::g_oConfig->iWeek = static_cast<std::int16_t>(iWeek);
            EXPECT_EQ(clsMenuModel::StatusAfterAdvance(row.Text(0), static_cast<std::int16_t>(iWeek)), row.Text(2))
                << row.Where(2) << " week " << iWeek;
            // Starting from History makes the move visible: an update that did nothing would leave
            // that menu open.
            m.iMenu = clsMenuModel::History;
            m.UpdateMenuStage();
            EXPECT_EQ(m.iMenu, row.Int(3)) << row.Where(3) << " week " << iWeek;
        }
    }
}

// The commissioner's two tools ask their question as written, and work under
// a progress window of one step per team.
TEST_F(ControlPanelMenus, CommissionerToolsAskAndShowTheirTextsAsWritten) {
    std::map<std::string, const testing_support::ReferenceRow*> questions, progress;
    for (const auto& row : PanelCopy().Table("questions"))
        questions[row.Text(0)] = &row;
    for (const auto& row : PanelCopy().Table("progress"))
        progress[row.Text(0)] = &row;
    // With two teams, a window of one step per team can be told from a window of one step in all.
    auto second = std::make_shared<clsTeam>();
    second->Id = 2;
    modGlobals::g_oTeams->Add(second);
    const struct {
        const char* sAction;
        void (*fn)();
    } tools[] = {{"Fix human options", &clsMenuModel::FixHumanOptions}, {"Fix depth chart", &clsMenuModel::FixDepthCharts}};
    for (const auto& tool : tools) {
        // A new host for each tool starts the lists of questions and progress windows at zero, so
        // the counts below belong to this tool alone. Each answer is queued before the call,
        // because the question is asked and answered inside fn.
        testing_support::ScriptedHost host;
        host.QueueAnswer(0);
        tool.fn();
        host.QueueAnswer(1);
        tool.fn();
        ASSERT_EQ(host.Questions().size(), 2u) << tool.sAction;
        // The at() call throws when the written copy has no row under the tool's name, so a
        // missing row cannot pass unnoticed.
        const auto* pQuestion = questions.at(tool.sAction);
        EXPECT_EQ(host.Questions()[0], Unquoted(pQuestion->Text(1))) << pQuestion->Where(1);
        // A no opens nothing; a yes one window, one step for each team.
        const auto* pProgress = progress.at(tool.sAction);
        ASSERT_EQ(host.ProgressOpenings().size(), 1u) << tool.sAction;
        EXPECT_EQ(pProgress->Text(2), "teams");
        EXPECT_EQ(host.ProgressOpenings()[0], (std::pair<long, std::string>{2, Unquoted(pProgress->Text(1))}))
            << pProgress->Where(1);
        EXPECT_EQ(host.ProgressTicks(), 2) << tool.sAction;
    }
}

TEST(ControlPanelPointer, TopsAndPictures) {
    // The spacing is uneven, so no single step multiplied by the line number gives these values:
    // the first gap is 240, the later ones are 220 or 230.
    const std::int32_t tops[] = {2960, 3200, 3420, 3640, 3870, 4090, 4320, 4540, 4770, 4990, 5220, 5440, 5670,
                                 5890, 6120, 6340, 6570, 6790, 7020, 7240, 7470, 7690, 7920, 8140, 8370};
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(clsMenuModel::PointerTop(i), tops[i - 1]) << i;
    EXPECT_EQ(clsMenuModel::PointerPicture(3), 1);
    EXPECT_EQ(clsMenuModel::PointerPicture(4), 2);
    EXPECT_EQ(clsMenuModel::PointerPicture(25), 1);
}

TEST(ControlPanelStatus, AfterLoadAndAfterAdvance) {
    // Season turns into the postseason picture between weeks 15 and 16, and in the offseason the
    // transfers picture of week 7 comes just before recruiting at 8. A stage without a picture,
    // here Preseason, gives an empty name from both functions.
    const struct {
        const char* sStage;
        std::int16_t iWeek;
        const char* sLoad;
        const char* sAdvance;
    } cases[] = {
        {"Training Camp", 4, "statuscamp.jpg", "statuscamp.jpg"},
        {"Season", 14, "statusseason.jpg", "statusseason.jpg"},
        {"Season", 15, "statusseason.jpg", "statusseason.jpg"},
        {"Season", 16, "statuspostseason.jpg", "statuspostseason.jpg"},
        {"Offseason", 1, "statusjoboffers.jpg", "statusjoboffers.jpg"},
        {"Offseason", 4, "statushirecoaches.jpg", "statushirecoaches.jpg"},
        {"Offseason", 8, "statusrecruiting.jpg", "statusrecruiting.jpg"},
        {"Offseason", 7, "statustransfers.jpg", "statustransfers.jpg"},
        {"Offseason", 10, "statusrecruiting.jpg", "statusrecruiting.jpg"},
        {"Offseason", 17, "statusrecruiting.jpg", "statusrecruiting.jpg"},
        {"Offseason", 18, "statusrecruiting.jpg", "statusrecruiting.jpg"},
        {"Preseason", 1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clsMenuModel::StatusAfterLoad(c.sStage, c.iWeek), c.sLoad) << c.sStage << c.iWeek;
        EXPECT_EQ(clsMenuModel::StatusAfterAdvance(c.sStage, c.iWeek), c.sAdvance) << c.sStage << c.iWeek;
    }
}

TEST(ControlPanelPrintReport, PageByScreenWeekAndLeadersMode) {
    using K = clsMenuModel::PrintReport::eKind;
    // Not every input matters for each screen. Screens 21 and 38 compare the shown week with the
    // current one: with 5 current, week 3 gives page 1, while 5 and 6 give page 2, and the shown
    // week is passed on. Screen 25 goes by iMode, where 1 gives a league page, 2 a team page and 5
    // no report.
    struct Case {
        std::int16_t iScreen, iShown, iCurrent, iMode;
        clsMenuModel::PrintReport expected;
    };
    const std::vector<Case> cases = {
        {1, 0, 5, 0, {K::TeamPage, 3}},   {2, 0, 5, 0, {K::TeamPage, 2}},    {8, 0, 5, 0, {K::TeamPage, 1}},
        {21, 3, 5, 0, {K::LeaguePage, 1, 3}}, {21, 5, 5, 0, {K::LeaguePage, 2, 5}}, {21, 6, 5, 0, {K::LeaguePage, 2, 6}},
        {38, 16, 17, 0, {K::LeaguePage, 1, 16}}, {38, 17, 17, 0, {K::LeaguePage, 2, 17}},
        {25, 0, 5, 1, {K::LeaguePage, 4}}, {25, 0, 5, 2, {K::TeamPage, 4}},  {25, 0, 5, 5, {}},
        {26, 0, 5, 0, {K::LeaguePage, 15}}, {32, 0, 5, 0, {K::LeaguePage, 3}}, {36, 0, 5, 0, {K::LeaguePage, 13}},
        {3, 0, 5, 0, {}},                  {0, 0, 5, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsMenuModel::PrintReportFor(c.iScreen, c.iShown, c.iCurrent, c.iMode), c.expected) << c.iScreen;
    // The button lights over exactly the screens that have a report.
    for (std::int16_t id = 0; id <= 60; ++id)
        EXPECT_EQ(clsMenuModel::HasPrintReport(id), clsMenuModel::PrintReportFor(id, 1, 1, 1).kind != K::None) << id;
}

} // namespace
