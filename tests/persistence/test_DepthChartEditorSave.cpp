// Depth charts edited on the depth chart screen, stored, then the league saved
// and loaded: every entry and lock comes back, and what the screen never shows
// (entry 5, coverage place 12) is as it was.
#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/modGameFlows.h"
#include "playbook/clsDepthChartEditModel.h"
#include "stats/modDBStats.h"

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

template <class Chart>
void ExpectSameChart(const Chart& a, const Chart& b, const char* sUnit) {
    for (std::int16_t s = 0; s < Chart::kSlots; ++s) {
        const auto eSlot = static_cast<typename Chart::eSlot>(s);
        for (std::int16_t e = 1; e <= Chart::SlotEntries(eSlot); ++e)
            EXPECT_EQ(a.GetSlotEntry(eSlot, e), b.GetSlotEntry(eSlot, e)) << sUnit << " slot " << s << " entry " << e;
    }
    for (std::int16_t f = 1; f <= 100; ++f)
        EXPECT_EQ(a.GetLockPos(f), b.GetLockPos(f)) << sUnit << " flag " << f;
}

TEST(DepthChartEditorSave, EditsOfAllThreeUnitsComeBackFromTheSave) {
    LeagueFixture fx; // team 3: quarterbacks 1010 and 1011, end 1012, kicker 1013
    // The screen reads the season's table, which every league has.
    modDBStats::CreatePlayerStatsTable(modGlobals::g_oConfig->iYearStart);
    auto pTeam = modGlobals::g_oTeams->ItemById(kTeamA);
    clsDepthChartEditModel ed;
    ed.LoadDepthChartInfo(std::to_string(kTeamA), 0);

    ASSERT_TRUE(ed.StartDragFromEntry(2)); // QB entry 2 to SHORT YD QB
    ASSERT_TRUE(ed.Drop(49));
    ASSERT_TRUE(ed.ToggleLock(49));
    ed.SelectUnit("Defense");
    ASSERT_TRUE(ed.StartDragFromEntry(1)); // LDE starter to NT
    ASSERT_TRUE(ed.Drop(5));
    ASSERT_TRUE(ed.ToggleLock(5));
    ed.SelectUnit("Special Teams");
    ed.StartDragFromList(1013);
    ASSERT_TRUE(ed.Drop(53)); // the kicker punts too
    ASSERT_TRUE(ed.ToggleLock(53));
    ASSERT_TRUE(ed.StartDragFromEntry(47)); // holder 3 to holder 1
    ASSERT_TRUE(ed.Drop(45));
    fx.host.ExpectMessage("Your changes have been saved.");
    ASSERT_TRUE(ed.Save());

    const clsOffDepth off = *pTeam->OffDepth();
    const clsDefDepth def = *pTeam->DefDepth();
    const clsSTDepth st = *pTeam->STDepth();
    EXPECT_EQ(off.GetShortQB(1), 1011);
    EXPECT_EQ(off.GetQB(2), 0);
    EXPECT_EQ(off.GetWingback(5), 1012) << "entry 5 as before";
    EXPECT_EQ(def.GetLDT(1), 1012);
    EXPECT_EQ(def.GetDBDepth(5), 1013);
    EXPECT_EQ(st.GetP(1), 1013);
    EXPECT_EQ(st.GetHolder(1), 1010);
    EXPECT_EQ(st.GetCoverage(12), 1013);
    EXPECT_EQ(st.GetLockPos(53), 1);

    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    pTeam->OffDepth()->SetShortQB(1, 0);
    pTeam->STDepth()->SetLockPos(53, 0);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    pTeam = modGlobals::g_oTeams->ItemById(kTeamA);
    ExpectSameChart(*pTeam->OffDepth(), off, "offence");
    ExpectSameChart(*pTeam->DefDepth(), def, "defence");
    ExpectSameChart(*pTeam->STDepth(), st, "special teams");
}

} // namespace
