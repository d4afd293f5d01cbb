// The user's play calling on the game screen: the lists opened for a call, the
// call buttons and the switches, on the watch switches the driver reads.
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "engine/modSimEngine.h"
#include "playbook/modDefPlayDiag.h"
#include "playbook/modOffPlayDiag.h"
#include "support/EngineFixture.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

using namespace engine_test;
using namespace modSimEngine;
using modGamePBP::g_oCallLists;

namespace {

// The row of the list that shows the play, 0 none.
int RowOf(std::int16_t iPlay) {
    for (std::size_t r = 1; r <= 12; ++r)
        if (!g_oCallLists.asRows[r].empty() && g_oCallLists.aiPlayIds[r] == iPlay)
            return static_cast<int>(r);
    return 0;
}

// The home side is the user's, on offence, the game started.
class PlayCalling : public ::testing::Test {
protected:
    void SetUp() override {
        StartGameState();
        modGlobals::g_oConfig->iTeamSelected = kHome;
        g_iWatchMode = 1;
        g_oWatch.iUser = 2;
        g_oWatch.iCallPlays = 1;
        g_oCallLists = modGamePBP::PlayCallLists{};
        g_oCallLists.iPause = 2;
        G().sTeamWBall = "Home";
        G().iAction = 0;
    }
    // The first named play of the catalogue of that type, not in formation iNot.
    static std::shared_ptr<clsOffPlay> OffPlay(std::int16_t iType, std::int16_t iNotFormation = 0) {
        for (const auto& p : *modGlobals::g_oOffPlays)
            if (p->PlayType == iType && !p->GetName().empty() && p->Formation != iNotFormation)
                return p;
        return nullptr;
    }
    EngineFixture f;
};

// The game screen as the window plays it: it fills the lists when the driver
// says so, its Start button starts the game, and each prompt is answered by
// what the test's user does in the lists (his Call Play), after the wait.
class ScreenHost : public testing_support::ScriptedHost {
public:
    std::function<platform::PlayCall(const std::string&)> fnUser;
    // Sees every text the screen is given, as it is given.
    std::function<void(const std::string&, int)> fnText;
    // The two diagrams as the screen shows them: what it was last told to apply.
    modOffPlayDiag::OffPlayDiagram oOffShown;
    modDefPlayDiag::DefPlayDiagram oDefShown;

    void OpenGameScreen() override {
        ScriptedHost::OpenGameScreen();
        g_oCallLists = modGamePBP::PlayCallLists{};
    }
    void ShowGameValue(const platform::GameScreenValue& v) override {
        ScriptedHost::ShowGameValue(v);
        if (v.sControl == "ResetPlayDiags") {
            modOffPlayDiag::HideGameOffDiagram();
            modDefPlayDiag::HideGameDefDiagram();
            oOffShown = modOffPlayDiag::g_oGameOffDiagram;
            oDefShown = modDefPlayDiag::g_oGameDefDiagram;
        } else if (v.sControl == modOffPlayDiag::kShowGameOffDiagram) {
            oOffShown = modOffPlayDiag::g_oGameOffDiagram;
        } else if (v.sControl == modDefPlayDiag::kShowGameDefDiagram) {
            oDefShown = modDefPlayDiag::g_oGameDefDiagram;
        } else if (v.sControl == "FillPlayCallLists")
            modGamePBP::FillPlayCallLists();
        else if (v.sControl == "LoadKickoffOptions")
            modGamePBP::LoadKickoffOptions();
        else if (v.sControl == "imgToggle" || v.sControl.starts_with("lblBottomButtons"))
            g_oCallLists.bCallButtons = g_oWatch.iCallPlays == 1;
    }
    void ShowGameText(const std::string& sText, int iTarget) override {
        ScriptedHost::ShowGameText(sText, iTarget);
        if (fnText)
            fnText(sText, iTarget);
    }
    platform::eWaitEnd WaitForGameStart() override {
        modGamePBP::PressStartPause();
        return ScriptedHost::WaitForGameStart();
    }
    platform::PlayCall PromptPlayCall(const std::string& sPrompt) override {
        const platform::eWaitEnd eEnd = ScriptedHost::PromptPlayCall(sPrompt).eEnd;
        EXPECT_TRUE(g_oCallLists.bCallButtons);
        platform::PlayCall call = fnUser(sPrompt);
        call.eEnd = eEnd;
        return call;
    }
};

// Whether any marker, position label or route of a diagram is shown.
template <typename Diagram> bool AnyMarkerShown(const Diagram& d) {
    for (const auto* pArray : {&d.aLabels, &d.aMarkers})
        for (const DiagramElement& e : *pArray)
            if (e.bVisible)
                return true;
    for (const DiagramElement& e : d.aRoutes)
        if (e.bVisible)
            return true;
    return false;
}

} // namespace

TEST_F(PlayCalling, ListsOpenAtThePreviousCallAndAtTheDriversCallOnATry) {
    const auto pOld = OffPlay(3);
    const auto pNow = OffPlay(1, pOld->Formation);
    ASSERT_TRUE(pOld && pNow);
    g_oWatch.iOldOffPlay = pOld->Id;
    G().iOffensePlay = pNow->Id;

    modGamePBP::FillPlayCallLists();
    EXPECT_EQ(g_oCallLists.asTypes, modGamePBP::OffensiveTypeTexts());
    EXPECT_EQ(g_oCallLists.sPrimary, "Primary:");
    EXPECT_EQ(g_oCallLists.iType, 2);
    EXPECT_EQ(g_oCallLists.iFormation, pOld->Formation - 1);
    const int r = RowOf(pOld->Id);
    ASSERT_GT(r, 0);
    EXPECT_EQ(g_oCallLists.iPointerRow, r);
    const std::array<std::int32_t, 12> kTops = {7395, 7625, 7845, 8075, 8305, 8525, 8745, 8965, 9195, 9415, 9645, 9865};
    EXPECT_EQ(modGamePBP::PointerTop(r), kTops[static_cast<std::size_t>(r - 1)]);
    EXPECT_EQ(modGamePBP::PointerTop(13), 0);
    EXPECT_EQ(g_oCallLists.iSelectPlay, pOld->Id);
    EXPECT_EQ(g_iUserPick, pOld->Id);
    EXPECT_EQ(g_oCallLists.sOffensePlay, Home().GetTeamAbbr() + " ball on offense, they run " + pOld->GetName());

    // Every listed play is of the selected type and formation, in catalogue order.
    for (int i = 1; i <= 12 && !g_oCallLists.asRows[static_cast<std::size_t>(i)].empty(); ++i) {
        const auto p = modGlobals::g_oOffPlays->ItemById(g_oCallLists.aiPlayIds[static_cast<std::size_t>(i)]);
        EXPECT_EQ(p->PlayType, 3);
        EXPECT_EQ(p->Formation, pOld->Formation);
    }

    G().iAction = 2;
    modGamePBP::FillPlayCallLists();
    EXPECT_EQ(g_oCallLists.iType, 0);
    EXPECT_EQ(g_oCallLists.iFormation, pNow->Formation - 1);
    EXPECT_EQ(g_oCallLists.iSelectPlay, pNow->Id);
}

TEST_F(PlayCalling, DefenceListsAndTheirCaption) {
    G().sTeamWBall = "Away";
    std::shared_ptr<clsDefPlay> pDef;
    for (const auto& p : *modGlobals::g_oDefPlays)
        if (p->PlayType == 3 && !p->GetName().empty() && !pDef)
            pDef = p;
    G().iDefensePlay = pDef->Id;
    modGamePBP::FillPlayCallLists();
    EXPECT_EQ(g_oCallLists.asTypes, modGamePBP::DefensiveTypeTexts());
    EXPECT_EQ(g_oCallLists.asFormations.size(), 10u);
    EXPECT_EQ(g_oCallLists.sPrimary, "Blitzers:");
    EXPECT_EQ(g_oCallLists.iType, 2);
    EXPECT_EQ(g_oCallLists.iOff, 2);
    EXPECT_EQ(g_oCallLists.iSelectPlay, pDef->Id);
    EXPECT_EQ(g_oCallLists.sDefensePlay, Home().GetTeamAbbr() + " comes out on defense, they run " + pDef->GetName());

    // Call Play keeps it as the defence's previous call.
    const platform::PlayCall call = modGamePBP::CallPlay();
    EXPECT_EQ(call.eCall, platform::PlayCall::eKind::Play);
    EXPECT_EQ(call.iPlayId, pDef->Id);
    EXPECT_EQ(g_oWatch.iOldDefPlay, pDef->Id);
    EXPECT_EQ(g_oWatch.iOldOffPlay, 0);
}

TEST_F(PlayCalling, ClockRowsSpecialTeamsAndTheTry) {
    const auto pRun = OffPlay(1);
    g_oWatch.iOldOffPlay = pRun->Id;
    modGamePBP::FillPlayCallLists();

    // "Clock" lists the spike and the kneel and selects neither.
    modGamePBP::SelectPlayType(6);
    EXPECT_EQ(g_oCallLists.asRows[1], "Spike Ball");
    EXPECT_EQ(g_oCallLists.aiPlayIds[1], -2);
    EXPECT_EQ(g_oCallLists.asRows[2], "Take Knee");
    EXPECT_EQ(g_oCallLists.aiPlayIds[2], -3);
    EXPECT_TRUE(g_oCallLists.asRows[3].empty());
    EXPECT_EQ(g_oCallLists.iSelectPlay, pRun->Id);
    // Without a click the previous selection goes; a clock call is no previous call.
    EXPECT_EQ(modGamePBP::CallPlay().iPlayId, pRun->Id);
    modGamePBP::ClickPlayRow(2);
    EXPECT_EQ(modGamePBP::CallPlay().eCall, platform::PlayCall::eKind::Kneel);
    modGamePBP::ClickPlayRow(1);
    EXPECT_EQ(modGamePBP::CallPlay().eCall, platform::PlayCall::eKind::Spike);
    EXPECT_EQ(g_oWatch.iOldOffPlay, pRun->Id);
    // An empty row does nothing.
    modGamePBP::ClickPlayRow(3);
    EXPECT_EQ(g_oCallLists.iSelectPlay, -2);

    // Special teams: every named kicking play; on a pending try only the extra point.
    modGamePBP::SelectPlayType(5);
    EXPECT_EQ(g_oCallLists.iOff, 3);
    std::vector<std::string> names;
    for (std::size_t r = 1; r <= 12 && !g_oCallLists.asRows[r].empty(); ++r)
        names.push_back(g_oCallLists.asRows[r]);
    EXPECT_NE(std::find(names.begin(), names.end(), "Punt"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Field Goal"), names.end());
    g_iTryState = 1;
    modGamePBP::SelectPlayType(5);
    EXPECT_EQ(g_oCallLists.asRows[1], "Extra Point");
    EXPECT_TRUE(g_oCallLists.asRows[2].empty());
    EXPECT_EQ(g_oCallLists.sOffensePlay, "Extra Point");
    const std::int16_t iKick = g_oCallLists.iSelectPlay;
    EXPECT_EQ(modGlobals::g_oOffPlays->ItemById(iKick)->GetName(), "Field Goal");
    // A scrimmage play called on the try keeps it a try from scrimmage.
    modGamePBP::SelectPlayType(0);
    modGamePBP::CallPlay();
    EXPECT_EQ(g_iTryState, 1);
    modGamePBP::SelectPlayType(5);
    const platform::PlayCall call = modGamePBP::CallPlay();
    EXPECT_EQ(call.iPlayId, iKick);
    EXPECT_EQ(g_iTryState, 0);
}

TEST_F(PlayCalling, SuggestSelectsTheComputersCall) {
    modGamePBP::FillPlayCallLists();
    // No suggestion: both boxes at their first entries, the list filled, row 1 selected.
    g_iCPUOffCall = 0;
    modGamePBP::SelectPlayType(4);
    modGamePBP::Suggest();
    EXPECT_EQ(g_oCallLists.iType, 0);
    EXPECT_EQ(g_oCallLists.iFormation, 0);
    EXPECT_EQ(g_oCallLists.iPointerRow, 1);
    EXPECT_EQ(g_oCallLists.iSelectPlay, g_oCallLists.aiPlayIds[1]);
    EXPECT_EQ(modGlobals::g_oOffPlays->ItemById(g_oCallLists.iSelectPlay)->PlayType, 1);

    const auto pPass = OffPlay(5);
    g_iCPUOffCall = pPass->Id;
    modGamePBP::Suggest();
    EXPECT_EQ(g_oWatch.iSuggestPlay, pPass->Id);
    EXPECT_EQ(g_oCallLists.iType, 4);
    EXPECT_EQ(g_oCallLists.iFormation, pPass->Formation - 1);
    EXPECT_EQ(g_oCallLists.iSelectPlay, pPass->Id);
    EXPECT_EQ(g_iUserPick, pPass->Id);

    // Before the start the call buttons do nothing.
    g_oCallLists.iPause = 0;
    g_iCPUOffCall = OffPlay(1)->Id;
    modGamePBP::Suggest();
    EXPECT_EQ(g_oCallLists.iSelectPlay, pPass->Id);
    EXPECT_EQ(modGamePBP::CallPlay().eCall, platform::PlayCall::eKind::None);
}

// The kickoff is chosen while the play-type box still shows the last call's
// type, whichever side that was; the choice (1 or 2) is no play, so neither
// side keeps it as its previous call and the next prompt opens at the user's
// last real play, else at the driver's call.
TEST_F(PlayCalling, KickoffChoicesAreNeverAPreviousCall) {
    const auto pRun = OffPlay(2);
    const auto pPass = OffPlay(3, pRun->Formation);
    std::shared_ptr<clsDefPlay> pDef;
    for (const auto& p : *modGlobals::g_oDefPlays)
        if (!pDef && p->PlayType == 3 && !p->GetName().empty())
            pDef = p;
    ASSERT_TRUE(pRun && pPass && pDef);
    const auto KickOff = [](int iRow) {
        modGamePBP::LoadKickoffOptions();
        EXPECT_EQ(g_oCallLists.asRows[1], "Normal kickoff");
        EXPECT_EQ(g_oCallLists.iSelectPlay, 1);
        modGamePBP::ClickPlayRow(iRow);
        const platform::PlayCall call = modGamePBP::CallPlay();
        EXPECT_EQ(call.eCall, platform::PlayCall::eKind::Play);
        EXPECT_EQ(call.iPlayId, iRow);
    };

    // The opening kickoff, before any list was filled: then the offence's
    // first prompt, at the driver's run and not at play 1 or 2 (the kickoff
    // play and the punt, both on the special-teams list).
    for (const int iRow : {1, 2}) {
        SCOPED_TRACE(iRow);
        g_oCallLists = modGamePBP::PlayCallLists{};
        g_oCallLists.iPause = 2;
        KickOff(iRow);
        EXPECT_EQ(g_oCallLists.sOffensePlay, iRow == 1 ? "Normal kickoff" : "Onside kick");
        EXPECT_EQ(g_oWatch.iOldOffPlay, 0);
        EXPECT_EQ(g_oWatch.iOldDefPlay, 0);
        G().iOffensePlay = pRun->Id;
        modGamePBP::FillPlayCallLists();
        EXPECT_EQ(g_oCallLists.iType, 1);
        EXPECT_EQ(g_oCallLists.iSelectPlay, pRun->Id);
        EXPECT_EQ(g_oCallLists.sOffensePlay, Home().GetTeamAbbr() + " ball on offense, they run " + pRun->GetName());
    }

    // After the offence's last real call (the second half's kickoff): its
    // next prompt opens at that call.
    modGamePBP::SelectFormation(pPass->Formation - 1);
    modGamePBP::SelectPlayType(2);
    modGamePBP::ClickPlayRow(RowOf(pPass->Id));
    EXPECT_EQ(modGamePBP::CallPlay().iPlayId, pPass->Id);
    KickOff(2);
    EXPECT_EQ(g_oWatch.iOldOffPlay, pPass->Id);
    modGamePBP::FillPlayCallLists();
    EXPECT_EQ(g_oCallLists.iType, 2);
    EXPECT_EQ(g_oCallLists.iSelectPlay, pPass->Id);

    // After the defence's lists: its next prompt opens at the driver's call.
    G().sTeamWBall = "Away";
    G().iDefensePlay = pDef->Id;
    modGamePBP::FillPlayCallLists();
    ASSERT_EQ(g_oCallLists.iOff, 2);
    KickOff(1);
    EXPECT_EQ(g_oWatch.iOldDefPlay, 0);
    EXPECT_EQ(g_oWatch.iOldOffPlay, pPass->Id);
    modGamePBP::FillPlayCallLists();
    EXPECT_EQ(g_oCallLists.iType, 2);
    EXPECT_EQ(g_oCallLists.iSelectPlay, pDef->Id);
}

// A play picked after a kickoff choice, by its row or by Suggest, is a play
// again, on either side: Call Play keeps it as the side's previous call.
TEST_F(PlayCalling, APlayPickedAfterAKickoffChoiceIsThePreviousCall) {
    const auto pPass = OffPlay(3);
    std::shared_ptr<clsDefPlay> pDef;
    for (const auto& p : *modGlobals::g_oDefPlays)
        if (!pDef && p->PlayType == 3 && !p->GetName().empty())
            pDef = p;
    ASSERT_TRUE(pPass && pDef);
    for (const bool bOffence : {true, false})
        for (const bool bSuggest : {false, true}) {
            SCOPED_TRACE(std::string(bOffence ? "offence, " : "defence, ") + (bSuggest ? "Suggest" : "its row"));
            G().sTeamWBall = bOffence ? "Home" : "Away";
            g_oWatch.iOldOffPlay = 0;
            g_oWatch.iOldDefPlay = 0;
            modGamePBP::FillPlayCallLists();
            ASSERT_EQ(g_oCallLists.iOff, bOffence ? 1 : 2);
            modGamePBP::LoadKickoffOptions();
            modGamePBP::ClickPlayRow(2);
            ASSERT_TRUE(g_oCallLists.bKickoffChoice);
            const std::int16_t iPlay = bOffence ? pPass->Id : pDef->Id;
            if (bSuggest) {
                (bOffence ? g_iCPUOffCall : g_iCPUDefCall) = iPlay;
                modGamePBP::Suggest();
            } else {
                // Short Pass and Def Pass are both the third entry.
                modGamePBP::SelectFormation((bOffence ? pPass->Formation : pDef->Formation) - 1);
                modGamePBP::SelectPlayType(2);
                ASSERT_GT(RowOf(iPlay), 0);
                modGamePBP::ClickPlayRow(RowOf(iPlay));
            }
            EXPECT_EQ(modGamePBP::CallPlay().iPlayId, iPlay);
            EXPECT_EQ(bOffence ? g_oWatch.iOldOffPlay : g_oWatch.iOldDefPlay, iPlay);
        }
}

// A type or formation picked for which the list shows no play empties the
// captions only: the values behind the rows, the selection, its pointer and
// its caption stay, and Call Play sends the play the caption names. A kickoff
// choice, a kick or a clock call kept so is still no previous call.
TEST_F(PlayCalling, AListLeftWithoutPlaysKeepsTheLastSelection) {
    // The lists open on the special-teams list at the driver's punt, with no
    // formation selected; Inside Run then finds no play.
    std::shared_ptr<clsOffPlay> pPunt;
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (!pPunt && p->GetName() == "Punt")
            pPunt = p;
    ASSERT_TRUE(pPunt);
    G().iOffensePlay = pPunt->Id;
    G().iDown = 4;
    const auto OpenAtThePunt = [&] {
        modGamePBP::FillPlayCallLists();
        ASSERT_EQ(g_oCallLists.iType, 5);
        ASSERT_EQ(g_oCallLists.iFormation, -1);
        ASSERT_EQ(g_oCallLists.iSelectPlay, pPunt->Id);
    };
    using eKind = platform::PlayCall::eKind;

    // A kickoff chosen while the boxes still show the special-teams list (as
    // after a try); Inside Run picked after it keeps the onside kick, which
    // Call Play sends but no prompt opens at.
    OpenAtThePunt();
    modGamePBP::LoadKickoffOptions();
    modGamePBP::ClickPlayRow(2);
    modGamePBP::SelectPlayType(0);
    EXPECT_TRUE(g_oCallLists.asRows[1].empty());
    EXPECT_TRUE(g_oCallLists.asRows[2].empty());
    EXPECT_EQ(g_oCallLists.iSelectPlay, 2);
    EXPECT_EQ(g_oCallLists.sOffensePlay, "Onside kick");
    platform::PlayCall call = modGamePBP::CallPlay();
    EXPECT_EQ(call.eCall, eKind::Play);
    EXPECT_EQ(call.iPlayId, 2);
    EXPECT_EQ(g_oWatch.iOldOffPlay, 0);

    // The offence's last scrimmage call, from before these prompts.
    const auto pRun = OffPlay(1);
    OpenAtThePunt();
    g_oWatch.iOldOffPlay = pRun->Id;
    const int iPuntRow = g_oCallLists.iPointerRow;
    ASSERT_EQ(g_oCallLists.asRows[static_cast<std::size_t>(iPuntRow)], "Punt");
    const auto aiValues = g_oCallLists.aiPlayIds;
    modGamePBP::SelectPlayType(0);
    for (std::size_t r = 1; r <= 12; ++r)
        EXPECT_TRUE(g_oCallLists.asRows[r].empty()) << r;
    EXPECT_EQ(g_oCallLists.aiPlayIds, aiValues);
    EXPECT_EQ(g_oCallLists.iOff, 1);
    EXPECT_EQ(g_oCallLists.iSelectPlay, pPunt->Id);
    EXPECT_EQ(g_oCallLists.iPointerRow, iPuntRow);
    EXPECT_EQ(g_oCallLists.sOffensePlay, "Punt");
    // The box reads Inside Run, but the punt is a kick: the offence's previous
    // call stays its run, where the next series opens.
    g_iUserPick = 0;
    call = modGamePBP::CallPlay();
    EXPECT_EQ(call.eCall, eKind::Play);
    EXPECT_EQ(call.iPlayId, pPunt->Id);
    EXPECT_EQ(g_iUserPick, pPunt->Id);
    EXPECT_EQ(g_oWatch.iOldOffPlay, pRun->Id);
    // Nor is a spike picked on the clock list before such a type.
    g_oWatch.iOldOffPlay = 0;
    OpenAtThePunt();
    g_oWatch.iOldOffPlay = pRun->Id;
    modGamePBP::SelectPlayType(6);
    modGamePBP::ClickPlayRow(1);
    modGamePBP::SelectPlayType(0);
    ASSERT_TRUE(g_oCallLists.asRows[1].empty());
    EXPECT_EQ(modGamePBP::CallPlay().eCall, eKind::Spike);
    EXPECT_EQ(g_oWatch.iOldOffPlay, pRun->Id);
    // A formation fills the list and selects its first play, which Call Play sends.
    modGamePBP::SelectFormation(0);
    ASSERT_FALSE(g_oCallLists.asRows[1].empty());
    EXPECT_EQ(g_oCallLists.iPointerRow, 1);
    EXPECT_EQ(modGamePBP::CallPlay().iPlayId, g_oCallLists.aiPlayIds[1]);

    // A formation with no play of the type selected keeps the selection the same way.
    for (std::int16_t iType = 1; iType <= 5; ++iType)
        for (std::int16_t iForm = 1; iForm <= 15; ++iForm) {
            bool bAny = false;
            for (const auto& p : *modGlobals::g_oOffPlays)
                bAny = bAny || (p->PlayType == iType && p->Formation == iForm && !p->GetName().empty());
            if (bAny)
                continue;
            SCOPED_TRACE(std::to_string(iType) + " in " + std::to_string(iForm));
            modGamePBP::SelectFormation(0);
            modGamePBP::SelectPlayType(iType - 1);
            const std::int16_t iShown = g_oCallLists.iSelectPlay;
            ASSERT_NE(iShown, 0);
            modGamePBP::SelectFormation(iForm - 1);
            EXPECT_TRUE(g_oCallLists.asRows[1].empty());
            EXPECT_EQ(g_oCallLists.iSelectPlay, iShown);
            EXPECT_EQ(modGamePBP::CallPlay().iPlayId, iShown);
        }
}

// A picked play's diagram names the men that play puts on the field, not the
// lineup the last snap left (here none at all): five receivers in the Spread,
// five backs in the Dime, every one of them the user's.
TEST_F(PlayCalling, APickedPlayPutsItsOwnPlayersOnTheFieldBeforeItIsDrawn) {
    const auto IdsOfTheUsersTeam = [](const auto& labels) {
        for (std::size_t i = 1; i <= 11; ++i) {
            SCOPED_TRACE(labels[i].sCaption);
            const auto p = labels[i].lPlayerId > 0 ? modGlobals::g_oPlayers->ItemById(labels[i].lPlayerId) : nullptr;
            ASSERT_TRUE(p);
            EXPECT_EQ(p->Team, kHome);
        }
    };
    std::shared_ptr<clsOffPlay> pSpread;
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (!pSpread && p->Formation == 10 && p->PlayType == 3 && !p->GetName().empty())
            pSpread = p;
    ASSERT_TRUE(pSpread);
    g_oWatch.iOldOffPlay = pSpread->Id;
    modGamePBP::FillPlayCallLists();
    ASSERT_GT(RowOf(pSpread->Id), 0);
    ClearLineups();
    modGamePBP::ClickPlayRow(RowOf(pSpread->Id));
    IdsOfTheUsersTeam(modOffPlayDiag::g_oGameOffDiagram.aLabels);
    EXPECT_NE(g_oLineup.g_alWR[5], 0);

    // On defence, after the offence's formation was put on the field for its picture.
    G().sTeamWBall = "Away";
    std::shared_ptr<clsDefPlay> pDime;
    for (const auto& p : *modGlobals::g_oDefPlays)
        if (!pDime && p->Formation == 8 && p->PlayType == 3 && !p->GetName().empty())
            pDime = p;
    ASSERT_TRUE(pDime);
    g_oWatch.iOldDefPlay = pDime->Id;
    modGamePBP::FillPlayCallLists();
    ASSERT_GT(RowOf(pDime->Id), 0);
    ClearLineups();
    SetOffensivePersonnel(*pSpread);
    modGamePBP::ClickPlayRow(RowOf(pDime->Id));
    IdsOfTheUsersTeam(modDefPlayDiag::g_oGameDefDiagram.aLabels);
    EXPECT_NE(g_oLineup.g_alDB[2], 0);
}

// A row the diagram cannot draw takes the last drawn play's markers off the
// screen, which otherwise goes on showing that play: the special-teams list, a
// kickoff choice, a play gone from the catalogue on either side. The other
// side's diagram stays as it was.
TEST_F(PlayCalling, ARowWithoutADiagramTakesTheLastDrawnPlayOffTheScreen) {
    ScreenHost host;
    const auto pRun = OffPlay(1);
    std::shared_ptr<clsDefPlay> pDef;
    for (const auto& p : *modGlobals::g_oDefPlays)
        if (!pDef && p->PlayType == 3 && !p->GetName().empty())
            pDef = p;
    ASSERT_TRUE(pRun && pDef);
    // The lists of one side opened at a play, which they draw.
    const auto Open = [&](bool bOffence) {
        G().sTeamWBall = bOffence ? "Home" : "Away";
        g_oWatch.iOldOffPlay = pRun->Id;
        g_oWatch.iOldDefPlay = pDef->Id;
        modGamePBP::FillPlayCallLists();
    };
    // A row whose play the catalogue no longer has.
    const auto PickGone = [] {
        g_oCallLists.asRows[1] = "Gone";
        g_oCallLists.aiPlayIds[1] = 32000;
        modGamePBP::ClickPlayRow(1);
    };
    const struct {
        const char* sName;
        bool bOffence;
        std::function<void()> fnPick;
    } cases[] = {
        {"the special-teams list", true, [] { modGamePBP::SelectPlayType(5); }},
        {"a kickoff choice", true, [] { modGamePBP::LoadKickoffOptions(); }},
        {"an offensive play gone", true, PickGone},
        {"a defensive play gone", false, PickGone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        Open(!c.bOffence);
        Open(c.bOffence);
        ASSERT_TRUE(AnyMarkerShown(host.oOffShown));
        ASSERT_TRUE(AnyMarkerShown(host.oDefShown));
        c.fnPick();
        EXPECT_EQ(AnyMarkerShown(host.oOffShown), !c.bOffence);
        EXPECT_EQ(AnyMarkerShown(host.oDefShown), c.bOffence);
    }
    EXPECT_EQ(g_oCallLists.sDefensePlay, "Gone");
}

TEST_F(PlayCalling, TimeoutSwitchAndSubstitutions) {
    // None left: no message, nothing changes.
    G().iAwayTO = 3;
    G().iHomeTO = 0;
    EXPECT_FALSE(modGamePBP::CallTimeout());
    EXPECT_EQ(g_oWatch.iTimeoutCalled, 0);
    G().iHomeTO = 2;
    f.host.ExpectMessage("You call timeout and stop the clock. This will prevent more time from going off the clock "
                         "during the playcalling process.");
    EXPECT_TRUE(modGamePBP::CallTimeout());
    EXPECT_EQ(G().iHomeTO, 1);
    EXPECT_EQ(G().iAwayTO, 3);
    EXPECT_EQ(g_oWatch.iTimeoutCalled, 1);

    g_aiUserCalls = {0, 0, 1};
    EXPECT_TRUE(modGamePBP::TogglePlayCalling());
    EXPECT_EQ(g_oWatch.iCallPlays, 0);
    EXPECT_EQ(g_aiUserCalls[2], 0);
    EXPECT_FALSE(g_oCallLists.bCallButtons);
    EXPECT_TRUE(modGamePBP::TogglePlayCalling());
    EXPECT_EQ(g_oWatch.iCallPlays, 1);
    EXPECT_EQ(g_aiUserCalls[2], 1);
    EXPECT_EQ(g_aiUserCalls[1], 0);

    // The computer substitutes for its own team; the user's starts without.
    modGamePBP::SetupSubs();
    EXPECT_EQ(g_oWatch.aiCPUSub[1], 1);
    EXPECT_EQ(g_oWatch.aiCPUSub[2], 0);
    EXPECT_FALSE(modGamePBP::ToggleCPUSub(1));
    EXPECT_EQ(g_oWatch.aiCPUSub[1], 1);
    EXPECT_TRUE(modGamePBP::ToggleCPUSub(2));
    EXPECT_EQ(g_oWatch.aiCPUSub[2], 1);

    // Between two computer teams the switch does nothing.
    modGlobals::g_oConfig->iTeamSelected = 99;
    g_oWatch.iCallPlays = 0;
    EXPECT_FALSE(modGamePBP::TogglePlayCalling());
    EXPECT_EQ(g_oWatch.iCallPlays, 0);
}

// Only a play of the five scrimmage types becomes the offence's previous call,
// whatever the play-type box shows: the kickoff play's type just above them
// and the type below them do not, so no prompt opens at a kick.
TEST_F(PlayCalling, OnlyTheFiveScrimmageTypesBecomeThePreviousCall) {
    modGamePBP::FillPlayCallLists();
    ASSERT_EQ(g_oCallLists.iType, 0);
    const auto pPicked = modGlobals::g_oOffPlays->ItemById(g_oCallLists.iSelectPlay);
    ASSERT_TRUE(pPicked);
    const std::int16_t iOwnType = pPicked->PlayType;
    for (const std::int16_t iType : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(iType);
        g_oWatch.iOldOffPlay = 0;
        pPicked->PlayType = iType;
        const platform::PlayCall call = modGamePBP::CallPlay();
        pPicked->PlayType = iOwnType;
        EXPECT_EQ(call.iPlayId, pPicked->Id);
        EXPECT_EQ(g_oWatch.iOldOffPlay, iType >= 1 && iType <= 5 ? pPicked->Id : 0);
    }
    // The catalogue's own kickoff play, left selected under the same box.
    std::shared_ptr<clsOffPlay> pKickoff;
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (!pKickoff && p->PlayType == 6)
            pKickoff = p;
    ASSERT_TRUE(pKickoff);
    g_oWatch.iOldOffPlay = 0;
    g_oCallLists.iSelectPlay = pKickoff->Id;
    EXPECT_EQ(modGamePBP::CallPlay().iPlayId, pKickoff->Id);
    EXPECT_EQ(g_oWatch.iOldOffPlay, 0);
}

// The user's side kicks off and defends until the other side punts. His first
// offensive prompt opens at the driver's call for that snap, whatever kickoff
// he chose, and he calls it: his last scrimmage call, where every later prompt
// opens. He takes a knee (a clock call, no previous call) until a fourth down.
// There he turns to the special-teams list, which takes his run off the
// offence's diagram on the screen, and picks the punt; a formation and a type
// of which the list shows no play keep the punt selected, and Call Play
// punts. A kick is no previous call: his next series opens at first and 10 on
// his run again, not on the punt.
TEST(PlayCallingWatched, AfterKickoffsAndAPuntTheOffenceOpensAtItsLastScrimmageCall) {
    EngineFixture f(4); // the home side kicks off, the away side's first drive ends in a punt
    ScreenHost host;
    modGlobals::g_oConfig->iTeamSelected = kHome;
    host.AnswerEveryQuestion(1);
    std::int16_t iEmptyType = 0, iEmptyForm = 0;
    for (std::int16_t iType = 1; iType <= 5 && iEmptyType == 0; ++iType)
        for (std::int16_t iForm = 1; iForm <= 15 && iEmptyType == 0; ++iForm) {
            bool bAny = false;
            for (const auto& p : *modGlobals::g_oOffPlays)
                bAny = bAny || (p->PlayType == iType && p->Formation == iForm && !p->GetName().empty());
            if (!bAny) {
                iEmptyType = iType;
                iEmptyForm = iForm;
            }
        }
    ASSERT_NE(iEmptyType, 0);
    bool bKickedOff = false, bPuntSeen = false, bReopened = false;
    std::shared_ptr<clsOffPlay> pRun, pPunt;
    using eKind = platform::PlayCall::eKind;
    host.fnUser = [&](const std::string& sPrompt) {
        const clsGameInfo& g = G();
        // The first prompt after his punt follows it.
        if (pPunt && !bPuntSeen) {
            bPuntSeen = true;
            EXPECT_EQ(g_ePlayKind, ePlayKind::Punt);
            EXPECT_EQ(g_sPlayBallSide, "Home");
        }
        if (sPrompt == "Kickoff") {
            bKickedOff = bKickedOff || !pRun;
            EXPECT_EQ(g_oCallLists.asRows[1], "Normal kickoff");
            return modGamePBP::CallPlay();
        }
        // A try opens at the driver's kick, on the special-teams list.
        if (sPrompt.ends_with("Please select a defensive play.") || g.iAction == 2)
            return modGamePBP::CallPlay();
        SCOPED_TRACE(sPrompt);
        if (!pRun) {
            EXPECT_TRUE(bKickedOff);
            EXPECT_EQ(g_ePlayKind, ePlayKind::Punt);
            EXPECT_EQ(g_sPlayBallSide, "Away");
            EXPECT_TRUE(sPrompt.starts_with("It is First and 10")) << sPrompt;
            EXPECT_EQ(g_oWatch.iOldOffPlay, 0);
            pRun = modGlobals::g_oOffPlays->ItemById(g.iOffensePlay);
            if (!pRun || pRun->PlayType < 1 || pRun->PlayType > 5) {
                ADD_FAILURE() << "the driver's call " << g.iOffensePlay << " is no scrimmage play";
                pRun = nullptr;
                return modGamePBP::CallPlay();
            }
            EXPECT_EQ(g_oCallLists.iSelectPlay, pRun->Id);
            const platform::PlayCall run = modGamePBP::CallPlay();
            EXPECT_EQ(run.iPlayId, pRun->Id);
            EXPECT_EQ(g_oWatch.iOldOffPlay, pRun->Id);
            return run;
        }
        // Every later prompt opens at his run, drawn.
        EXPECT_EQ(g_oCallLists.iSelectPlay, pRun->Id);
        EXPECT_EQ(g_oCallLists.iType, pRun->PlayType - 1);
        EXPECT_EQ(g_oCallLists.iFormation, pRun->Formation - 1);
        EXPECT_TRUE(AnyMarkerShown(host.oOffShown));
        if (pPunt && !bReopened) {
            bReopened = true;
            EXPECT_TRUE(sPrompt.starts_with("It is First and 10")) << sPrompt;
        }
        if (pPunt || g.iDown != 4) {
            modGamePBP::SelectPlayType(6);
            modGamePBP::ClickPlayRow(2);
            const platform::PlayCall kneel = modGamePBP::CallPlay();
            EXPECT_EQ(kneel.eCall, eKind::Kneel);
            return kneel;
        }
        modGamePBP::SelectPlayType(5);
        EXPECT_FALSE(AnyMarkerShown(host.oOffShown));
        const auto PickPunt = [&] {
            for (std::size_t r = 1; r <= 12; ++r)
                if (g_oCallLists.asRows[r] == "Punt")
                    modGamePBP::ClickPlayRow(static_cast<int>(r));
        };
        PickPunt();
        modGamePBP::SelectFormation(iEmptyForm - 1);
        PickPunt();
        pPunt = modGlobals::g_oOffPlays->ItemById(g_oCallLists.iSelectPlay);
        if (!pPunt || pPunt->GetName() != "Punt") {
            ADD_FAILURE() << "no punt selected";
            return modGamePBP::CallPlay();
        }
        modGamePBP::SelectPlayType(iEmptyType - 1);
        EXPECT_TRUE(g_oCallLists.asRows[1].empty());
        EXPECT_EQ(g_oCallLists.sOffensePlay, "Punt");
        EXPECT_FALSE(AnyMarkerShown(host.oOffShown));
        const platform::PlayCall punt = modGamePBP::CallPlay();
        EXPECT_EQ(punt.eCall, eKind::Play);
        EXPECT_EQ(punt.iPlayId, pPunt->Id);
        EXPECT_EQ(g_oWatch.iOldOffPlay, pRun->Id);
        return punt;
    };
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = kGameId;
    SimGame(kHome, kAway, 1, 1);
    EXPECT_TRUE(bPuntSeen);
    EXPECT_TRUE(bReopened);
}

// When the computer's offence takes a knee to end a half, the user on defence
// has still called his defence: he is told that call, not the knee, and it is
// the defence's play of the snap when he is told it. He calls a play other
// than the driver's, so the call shows where it is written.
TEST(PlayCallingWatched, ACoachOnDefenceAgainstAKneelIsToldHisOwnCall) {
    EngineFixture f(29); // the home side's offence kneels against the away side's defence
    ScreenHost host;
    modGlobals::g_oConfig->iTeamSelected = kAway;
    host.AnswerEveryQuestion(1);
    int iKneels = 0, iConfirmed = 0;
    std::shared_ptr<clsDefPlay> pCalled;
    host.fnUser = [&](const std::string& sPrompt) {
        pCalled = nullptr;
        if (g_iKneelCall != 1 || !sPrompt.ends_with("Please select a defensive play."))
            return modGamePBP::CallPlay();
        SCOPED_TRACE(sPrompt);
        ++iKneels;
        for (std::size_t r = 1; r <= 12; ++r)
            if (!g_oCallLists.asRows[r].empty() && g_oCallLists.aiPlayIds[r] != G().iDefensePlay) {
                modGamePBP::ClickPlayRow(static_cast<int>(r));
                break;
            }
        const platform::PlayCall call = modGamePBP::CallPlay();
        EXPECT_EQ(call.eCall, platform::PlayCall::eKind::Play);
        EXPECT_NE(call.iPlayId, G().iDefensePlay);
        pCalled = modGlobals::g_oDefPlays->ItemById(call.iPlayId);
        EXPECT_TRUE(pCalled);
        return call;
    };
    host.fnText = [&](const std::string& sText, int iTarget) {
        if (!pCalled || iTarget != 0 || sText.empty())
            return;
        EXPECT_EQ(sText, "You have called play " + pCalled->GetName());
        EXPECT_EQ(G().iDefensePlay, pCalled->Id);
        ++iConfirmed;
        pCalled = nullptr;
    };
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = kGameId;
    SimGame(kHome, kAway, 1, 1);
    EXPECT_GT(iKneels, 0);
    EXPECT_EQ(iConfirmed, iKneels);
}
