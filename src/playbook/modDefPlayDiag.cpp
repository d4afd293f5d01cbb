/*
 * Composes the defensive diagram as plain records and fills the text shown beside it. A drawing
 * goes from the play's formation to captions and marker spots, then from each caption through
 * DefPositionPlayer to a player, and last to the assignment pictures of modDefRoutes. Captions
 * must be set before the labels are filled, since they are the key to the players. The game
 * screen's diagram is a shared record that the screen is told to apply, while g_alDefDiagIds is
 * overwritten by whichever diagram was filled last. The information routines turn a copied tracker
 * into pairs of caption and value.
 */
#include "playbook/modDefPlayDiag.h"

#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "playbook/DefPlayDiagramTables.h"
#include "playbook/clsDefDepth.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/modDefRoutes.h"
#include "playbook/modFormations.h"
#include "playbook/modPlayDiagram.h"
#include "stats/clsPlayTracker.h"
#include "stats/clsPlayTrackerList.h"

namespace modDefPlayDiag {

namespace {

constexpr std::int32_t kLabelBelowMarker = 25;

// Reads the marker's current spot, so the marker has to be moved first: a marker top of 1000 puts
// the label at 1025.
void PutLabelAtMarker(DefPlayDiagram& d, std::size_t i) {
    d.aLabels[i].lLeft = d.aMarkers[i].lLeft;
    d.aLabels[i].lTop = d.aMarkers[i].lTop + kLabelBelowMarker;
}

const defdiagram::MarkerSpot* FindSpot(std::string_view sCode) {
    for (const defdiagram::MarkerSpot& spot : defdiagram::kMarkerSpots)
        if (spot.sCode == sCode)
            return &spot;
    return nullptr;
}

// The tracker list of a team id given as text; nullptr for no team slot.
clsPlayTrackerList* DefTrackers(const std::string& sTeamId) {
    const std::int16_t iTeam = modPlayDiagram::TeamIdOf(sTeamId);
    // The trackers are an array indexed by team id, so an id below 1 or past the last slot is
    // turned away before it is used as an index.
    if (iTeam < 1 || static_cast<std::size_t>(iTeam) >= modGlobals::kTeamSlots)
        return nullptr;
    return &modGlobals::g_aoDefTrackers[iTeam];
}

// Captions and values are matched by index, so a new statistic needs the same place in both
// tables, a higher loop bound and larger output arrays. Entry 0 is not written.
void ShowTrackerStats(clsPlayTracker& t, std::array<std::string, 13>& asStat, std::array<std::string, 13>& asValue) {
    static constexpr const char* kCaptions[13] = {"",           "Rushes",           "Rush yards",        "Yards per carry",
                                                  "Big plays (> 9)", "Losses",      "Touchdowns",        "Passes",
                                                  "Completion %",    "Yards per attempt", "Big plays (> 25)", "Sacked",
                                                  "TD/INT"};
    const auto N = [](double d) { return platform::FormatNumber(d); };
    const std::string asValues[13] = {"",
                                      N(t.iRuns),
                                      N(t.dRushYards),
                                      N(t.GetRushYardsPerCarry()),
                                      N(t.iBigRunPlays),
                                      N(t.iLosses),
                                      N(t.iRushTDs),
                                      N(t.iPasses),
                                      N(t.GetComplPercent()),
                                      N(t.GetPassYardsPerAttempt()),
                                      N(t.iBigPassPlays),
                                      N(t.iSacked),
                                      N(t.iPassTDs) + "/" + N(t.iInts)};
    for (std::size_t i = 1; i <= 12; ++i) {
        asStat[i] = kCaptions[i];
        asValue[i] = asValues[i];
    }
}

// Tells the game screen to apply g_oGameDefDiagram.
void SendToGameScreen() {
    // The message carries no drawing, just the control's name. The diagram has to be complete in
    // g_oGameDefDiagram before this call.
    platform::GameScreenValue v;
    v.sControl = kShowGameDefDiagram;
    platform::Host().ShowGameValue(v);
}

} // namespace

std::int32_t DefPositionPlayer(std::string_view sName, const clsDefDepth& d, const OnFieldLineup& l,
                               std::int16_t iLabelMode) {
    // Any mode other than 1 reads the depth chart.
    const bool bLineup = iLabelMode == 1;
    if (sName == "LDE") return bLineup ? l.g_lLDE : d.GetLDE(1);
    if (sName == "RDE") return bLineup ? l.g_lRDE : d.GetRDE(1);
    // Both names read the same entry, so a nose tackle is the man held as left defensive tackle.
    if (sName == "LDT" || sName == "NT") return bLineup ? l.g_lLDT : d.GetLDT(1);
    if (sName == "RDT") return bLineup ? l.g_lRDT : d.GetRDT(1);
    if (sName == "DT") return bLineup ? l.g_lDL5 : d.GetDLDepth(1);
    if (sName == "MLB") return bLineup ? l.g_alILB[1] : d.GetMLB(1);
    if (sName == "ILB") return bLineup ? l.g_alILB[2] : d.GetRILB(1);
    if (sName == "SLB") return bLineup ? l.g_lSLB : d.GetSLB(1);
    if (sName == "WLB") return bLineup ? l.g_lWLB : d.GetWLB(1);
    if (sName == "LB1") return bLineup ? l.g_alLB[1] : d.GetLBDepth(1);
    if (sName == "LB2") return bLineup ? l.g_alLB[2] : d.GetLBDepth(2);
    if (sName == "PCB") return bLineup ? l.g_alCB[1] : d.GetPCB(1);
    if (sName == "SCB") return bLineup ? l.g_alCB[2] : d.GetSCB(1);
    if (sName == "SS") return bLineup ? l.g_lSS : d.GetSS(1);
    // When the lineup has no free safety (0), the player in g_lS is shown at this marker instead.
    if (sName == "FS") return bLineup ? (l.g_lFS != 0 ? l.g_lFS : l.g_lS) : d.GetFS(1);
    if (sName == "S") {
        if (bLineup)
            return l.g_lS;
        // The second strong safety, unless he already starts at free or strong safety.
        const std::int32_t lSecond = d.GetSS(2);
        // If player 40 is second strong safety but also starts at free safety, the first defensive
        // back of the depth list is taken, so that 40 is not shown at both markers.
        return lSecond == d.GetFS(1) || lSecond == d.GetSS(1) ? d.GetDBDepth(1) : lSecond;
    }
    if (sName == "NDB") return bLineup ? l.g_alDB[1] : d.GetDBDepth(1);
    if (sName == "DDB") return bLineup ? l.g_alDB[2] : d.GetDBDepth(2);
    return 0;
}

void StyleDefPositionLabels(DefPlayDiagram& d, std::int16_t iMarker, std::string_view sCode) {
    // This code ignores iMarker and sets all eleven spots, which is why PlaceDefFormation calls it
    // once for formation 9 and not once per slot.
    if (sCode == defdiagram::kGoalLineCode) {
        for (std::size_t i = 1; i <= 11; ++i) {
            d.aMarkers[i].lLeft = defdiagram::kGoalLineSpots[i].iLeft;
            d.aMarkers[i].lTop = defdiagram::kGoalLineSpots[i].iTop;
            PutLabelAtMarker(d, i);
        }
        return;
    }
    // Element 0 is unused and anything above 11 would index past the arrays.
    if (iMarker < 1 || iMarker > 11)
        return;
    const auto i = static_cast<std::size_t>(iMarker);
    if (const defdiagram::MarkerSpot* pSpot = FindSpot(sCode)) {
        d.aMarkers[i].lLeft = pSpot->iLeft;
        d.aMarkers[i].lTop = pSpot->iTop;
    }
    PutLabelAtMarker(d, i);
}

void FillDefPositionLabels(DefPlayDiagram& d, const std::string& sTeamId, std::int16_t iLabelMode) {
    // An empty chart for a team that is unknown or has none. DefPositionPlayer then needs no null
    // test, and mode 1 can still read the lineup.
    static const clsDefDepth kNoChart{};
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    const std::shared_ptr<clsDefDepth> pDepth = pTeam ? pTeam->DefDepth() : nullptr;
    const clsDefDepth& oDepth = pDepth ? *pDepth : kNoChart;
    for (std::size_t i = 1; i <= 11; ++i) {
        // The caption is the position name, normally the one PlaceDefFormation has just written.
        // It is looked up before the label is passed on to be filled.
        const std::int32_t lId = DefPositionPlayer(d.aLabels[i].sCaption, oDepth, modSimEngine::g_oLineup, iLabelMode);
        g_alDefDiagIds[i] =
            modPlayDiagram::FillPositionLabel(d.aLabels[i], d.aMarkers[i], lId, sTeamId, iLabelMode);
    }
}

void PlaceDefFormation(DefPlayDiagram& d, std::int16_t iFormation, const std::string& sTeamId,
                       std::int16_t iLabelMode) {
    // The range keeps the table index valid. With another code the names and spots stay, yet the
    // labels are still filled again below, so the players follow the team and mode of this call.
    if (iFormation >= 1 && iFormation <= 10) {
        const auto& slots = defdiagram::kFormations[iFormation];
        for (std::size_t i = 1; i <= 11; ++i)
            d.aLabels[i].sCaption = std::string(slots[i].sName);
        if (iFormation == 9) {
            StyleDefPositionLabels(d, 1, defdiagram::kGoalLineCode);
        } else {
            for (std::size_t i = 1; i <= 11; ++i)
                StyleDefPositionLabels(d, static_cast<std::int16_t>(i), slots[i].sCode);
        }
    }
    FillDefPositionLabels(d, sTeamId, iLabelMode);
    for (std::size_t i = 1; i <= 11; ++i) {
        d.aMarkers[i].bVisible = true;
        d.aLabels[i].bVisible = true;
    }
}

void DrawDefPlay(DefPlayDiagram& d, std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iLabelMode) {
    const auto pPlay = modGlobals::g_oDefPlays->Item(std::to_string(iPlayId));
    if (!pPlay)
        return;
    PlaceDefFormation(d, pPlay->Formation, sTeamId, iLabelMode);
    for (std::size_t i = 1; i <= 11; ++i)
        d.aRoutes[i].bVisible = false;
    // Slot 0 with an empty suffix asks for the plain picture in all slots. The call sets spots and
    // pictures but does not touch bVisible, so visibility is handled around it.
    modDefRoutes::PlaceDefAssignments(iPlayId, d.aRoutes, 0, "");
    // Every picture is shown, whether or not its play loaded one into it.
    for (std::size_t i = 1; i <= 11; ++i)
        d.aRoutes[i].bVisible = true;
}

void DrawDefPlay(std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iPlace) {
    // The play is checked here because the drawing routine reports no result: without this test an
    // unknown play would send the earlier drawing to the screen again.
    if (iPlace != 1 || !modGlobals::g_oDefPlays->Item(std::to_string(iPlayId)))
        return;
    // Passing a diagram first selects the overload above, so this is not a recursive call.
    DrawDefPlay(g_oGameDefDiagram, iPlayId, sTeamId, 1);
    SendToGameScreen();
}

// Clears the visibility flags alone. Captions, spots and pictures stay, and a later drawing that
// keeps the earlier formation still finds them.
void HideGameDefDiagram() {
    for (std::size_t i = 1; i <= 11; ++i)
        g_oGameDefDiagram.aLabels[i].bVisible = g_oGameDefDiagram.aMarkers[i].bVisible =
            g_oGameDefDiagram.aRoutes[i].bVisible = false;
}

void ShowDefPlayInfo(std::int16_t iPlayId, const std::string& sTeamId, DefPlayInfo& info) {
    const auto pPlay = modGlobals::g_oDefPlays->Item(std::to_string(iPlayId));
    if (!pPlay)
        return;
    // The blitzers first: a team that cannot be found fails before anything
    // shown has changed.
    std::array<std::int32_t, 12> alIds{};
    std::array<std::string, 12> asPos{};
    // Position and player id of a blitzer share an index, from 1 to n.
    const std::int16_t n = pPlay->GetBlitzIds(alIds, asPos, sTeamId);
    info.sSelectPlay = pPlay->GetName();
    info.asInfo[1].clear();
    info.asInfo[2] = modFormations::GetDefFormationName(pPlay->Formation);
    std::string sBlitzers = n == 0 ? "None" : "";
    // A blitzer whose id is 0 or names no player is listed by position alone, so two blitzers can
    // read as "WLB" with a name, a comma, then a bare "SS".
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        std::string sOne = asPos[i];
        if (const auto pPlayer = alIds[i] > 0 ? modGlobals::g_oPlayers->ItemById(alIds[i]) : nullptr)
            sOne += ' ' + pPlayer->GetAbbrName();
        sBlitzers += (i == 1 ? "" : ", ") + sOne;
    }
    info.asInfo[3] = sBlitzers;
    // A team without a tracker list or a play without a tracker leaves this fresh one in use, so
    // the figures of the play shown before are overwritten and do not linger.
    clsPlayTracker oTracker;
    if (clsPlayTrackerList* pList = DefTrackers(sTeamId))
        if (const auto pTracker = pList->Item(std::to_string(iPlayId)))
            oTracker = *pTracker;
    ShowTrackerStats(oTracker, info.asStat, info.asValue);
}

void ShowDefFormationStats(std::int16_t iFormation, const std::string& sTeamId, DefFormationStats& stats) {
    if (iFormation == 0)
        return;
    stats.sFormation = modFormations::GetDefFormationName(iFormation);
    clsPlayTracker oTracker;
    // The 0 in place of a play id asks for the total over the formation's plays.
    if (clsPlayTrackerList* pList = DefTrackers(sTeamId))
        oTracker = pList->GetPlayTrack(iFormation, 0);
    ShowTrackerStats(oTracker, stats.asStat, stats.asValue);
}

} // namespace modDefPlayDiag
