// A watched game draws the defensive play of every scrimmage snap on the game
// screen's diagram, with the defence's players on the field, and tells the
// screen; a quick game draws nothing.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/modDefPlayDiag.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine_test;

namespace {

const std::string kRun = " comes out on defense, they run ";

void PlayTheGame(std::int32_t lWatch) {
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = kGameId;
    modSimEngine::SimGame(kHome, kAway, 1, lWatch);
}

TEST(DefPlayDiagramSnaps, EveryWatchedScrimmageSnapShowsTheDefencesPlay) {
    EngineFixture f;
    modSimEngine::g_oWatch.iSpeed = 6;
    modDefPlayDiag::g_oGameDefDiagram = {};
    int iSnaps = 0;
    modSimEngine::g_fnAfterSnap = [&] {
        if (modSimEngine::g_ePlayKind != modSimEngine::ePlayKind::Scrimmage || modSimEngine::g_iSpikeCall == 1 ||
            modSimEngine::g_iKneelCall == 1)
            return;
        ++iSnaps;
        // The play the screen's caption names (after the computer's audible), drawn
        // for the defending team from the same men on the field; two plays share a name.
        const auto& values = f.host.GameValues();
        const auto it = std::find_if(values.rbegin(), values.rend(), [](const platform::GameScreenValue& v) {
            return v.sControl == "lblDefensePlay" && v.sText.find(kRun) != std::string::npos;
        });
        ASSERT_NE(it, values.rend());
        const std::string sName = it->sText.substr(it->sText.find(kRun) + kRun.size());
        const std::string sDefence = std::to_string(modSimEngine::g_sPlayBallSide == "Home" ? kAway : kHome);
        const modDefPlayDiag::DefPlayDiagram& shown = modDefPlayDiag::g_oGameDefDiagram;
        bool bMatched = false;
        for (const auto& p : *modGlobals::g_oDefPlays) {
            if (p->GetName() != sName)
                continue;
            modDefPlayDiag::DefPlayDiagram d;
            modDefPlayDiag::DrawDefPlay(d, p->Id, sDefence, 1);
            bool bSame = true;
            for (std::size_t i = 1; i <= 11; ++i) {
                // The tips' energy has gone down during the play; an empty picture
                // keeps the place an earlier play gave it.
                bSame = bSame && shown.aLabels[i].sCaption == d.aLabels[i].sCaption &&
                        shown.aLabels[i].lPlayerId == d.aLabels[i].lPlayerId && shown.aMarkers[i] == d.aMarkers[i] &&
                        shown.aRoutes[i].sPicture == d.aRoutes[i].sPicture &&
                        (d.aRoutes[i].sPicture.empty() || shown.aRoutes[i] == d.aRoutes[i]);
            }
            bMatched = bMatched || bSame;
        }
        ASSERT_TRUE(bMatched) << sName;
        ASSERT_TRUE(shown.aMarkers[1].bVisible);
    };
    PlayTheGame(1);
    modSimEngine::g_fnAfterSnap = nullptr;
    EXPECT_GT(iSnaps, 60);
    const auto& values = f.host.GameValues();
    const auto iShown = std::count_if(values.begin(), values.end(), [](const platform::GameScreenValue& v) {
        return v.sControl == modDefPlayDiag::kShowGameDefDiagram;
    });
    EXPECT_GE(iShown, iSnaps);
    modDefPlayDiag::g_oGameDefDiagram = {};
}

TEST(DefPlayDiagramSnaps, AQuickGameDrawsNoDiagram) {
    EngineFixture f;
    modDefPlayDiag::g_oGameDefDiagram = {};
    PlayTheGame(0);
    EXPECT_EQ(modDefPlayDiag::g_oGameDefDiagram, modDefPlayDiag::DefPlayDiagram{});
}

} // namespace
