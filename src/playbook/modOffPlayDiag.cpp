/*
 * Builds the picture of an offensive play and the figures shown with it, and ranks formations by
 * use. Drawing starts with the formation: labels are captioned with position keys, the keys find
 * the players, and the routes or the run path follow. A replay also passes on a colour for the man
 * who got the ball. The overloads that take iPlace fill the shared g_oGameOffDiagram and then
 * notify the host. Figures and rankings come from the play trackers of modGlobals.
 */
#include "playbook/modOffPlayDiag.h"

#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"
#include "engine/modPBPText.h"
#include "engine/modSimEngine.h"
#include "playbook/OffPlayDiagramTables.h"
#include "playbook/clsOffDepth.h"
#include "playbook/clsOffPlayList.h"
#include "playbook/modFormations.h"
#include "playbook/modOffPlayRoutes.h"
#include "playbook/modOffPlayRuns.h"
#include "playbook/modPlayDiagram.h"
#include "playbook/modPlays.h"
#include "platform/Host.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace modOffPlayDiag {

using namespace offdiagram;

// Sets what no formation changes: the quarterback's caption in slot 1 and the linemen's captions
// and places from slot 7 on. PlaceOffFormation relies on this, as it writes captions for slots 2
// to 6 alone.
OffPlayDiagram::OffPlayDiagram() {
    aLabels[1].sCaption = "QB";
    for (std::size_t i = 0; i < kLinemanKeys.size(); ++i) {
        DiagramElement& label = aLabels[7 + i];
        DiagramElement& marker = aMarkers[7 + i];
        label.sCaption = kLinemanKeys[i];
        label.lLeft = marker.lLeft = kLinemanLeft[i];
        marker.lTop = kLinemanTop;
        label.lTop = kLinemanLabelTop;
    }
}

// ---------------------------------------------------------------- the formation

void StyleOffPositionLabels(OffPlayDiagram& d, std::int16_t iMarker, std::string_view sCode) {
    if (iMarker < 1 || iMarker > 11)
        return;
    DiagramElement& marker = d.aMarkers[static_cast<std::size_t>(iMarker)];
    if (const MarkerSpot* pSpot = FindMarkerSpot(sCode)) {
        marker.lLeft = pSpot->lLeft;
        marker.lTop = pSpot->lTop;
    }
    DiagramElement& label = d.aLabels[static_cast<std::size_t>(iMarker)];
    label.lLeft = marker.lLeft;
    label.lTop = marker.lTop + kLabelDrop;
}

// Finds the player for a position key. Mode 1 takes the men on the field from the simulation's
// lineup and does not look at sTeamId; other modes take the first choice of the team's depth
// chart. 0 means an unknown key or team.
std::int32_t PositionPlayer(std::string_view sKey, const std::string& sTeamId, std::int16_t iLabelMode) {
    if (iLabelMode == 1) {
        const OnFieldLineup& l = modSimEngine::g_oLineup;
        if (sKey == "QB") return l.g_lQB;
        if (sKey == "RB") return l.g_lRB;
        if (sKey == "FB") return l.g_lFB;
        if (sKey == "SE") return l.g_alWR[1];
        if (sKey == "FL") return l.g_alWR[2];
        if (sKey == "WR3") return l.g_alWR[3];
        if (sKey == "WR4") return l.g_alWR[4];
        if (sKey == "WR5") return l.g_alWR[5];
        if (sKey == "TE") return l.g_alTE[1];
        if (sKey == "TE2") return l.g_alTE[2];
        if (sKey == "TE3") return l.g_alTE[3];
        if (sKey == "WB") return l.g_alWB[1];
        if (sKey == "LT") return l.g_lLT;
        if (sKey == "LG") return l.g_lLG;
        if (sKey == "C") return l.g_lC;
        if (sKey == "RG") return l.g_lRG;
        if (sKey == "RT") return l.g_lRT;
        return 0;
    }
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return 0;
    const clsOffDepth& c = *pTeam->OffDepth();
    if (sKey == "QB") return c.GetQB(1);
    if (sKey == "RB") return c.GetRB(1);
    if (sKey == "FB") return c.GetFB(1);
    if (sKey == "SE") return c.GetSE(1);
    if (sKey == "FL") return c.GetFL(1);
    // The chart is asked for the extra receivers through one ranking, so WR3, WR4 and WR5 are its
    // places 1, 2 and 3.
    if (sKey == "WR3") return c.GetThirdWR(1);
    if (sKey == "WR4") return c.GetThirdWR(2);
    if (sKey == "WR5") return c.GetThirdWR(3);
    if (sKey == "TE") return c.GetTE(1);
    if (sKey == "TE2") return c.GetTE(2);
    if (sKey == "TE3") return c.GetTE(3);
    if (sKey == "WB") return c.GetWingback(1);
    if (sKey == "LT") return c.GetLT(1);
    if (sKey == "LG") return c.GetLG(1);
    if (sKey == "C") return c.GetC(1);
    if (sKey == "RG") return c.GetRG(1);
    if (sKey == "RT") return c.GetRT(1);
    return 0;
}

void FillOffPositionLabels(OffPlayDiagram& d, const std::string& sTeamId, std::int16_t iLabelMode) {
    for (std::size_t i = 1; i <= 11; ++i) {
        DiagramElement& label = d.aLabels[i];
        const std::int32_t lId = PositionPlayer(label.sCaption, sTeamId, iLabelMode);
        g_alOffDiagIds[i] = modPlayDiagram::FillPositionLabel(label, d.aMarkers[i], lId, sTeamId, iLabelMode);
    }
}

void PlaceOffFormation(OffPlayDiagram& d, std::int16_t iFormation, const std::string& sTeamId,
                       std::int16_t iLabelMode) {
    // A formation outside 1 to 15 keeps the captions and spots already in the diagram, yet the
    // players are still looked up and shown.
    if (iFormation >= 1 && iFormation <= 15) {
        const FormationSpots& spots = kFormationSpots[static_cast<std::size_t>(iFormation)];
        // The table row counts from 0 and the slots from 1, so slot 2 reads spots[1]. Slot 1 keeps
        // its QB caption and is left out here, but the next loop places its marker too.
        for (std::size_t m = 2; m <= 6; ++m)
            d.aLabels[m].sCaption = spots[m - 1].sKey;
        for (std::size_t m = 1; m <= 6; ++m)
            StyleOffPositionLabels(d, static_cast<std::int16_t>(m), spots[m - 1].sCode);
    }
    FillOffPositionLabels(d, sTeamId, iLabelMode);
    for (std::size_t i = 1; i <= 11; ++i)
        d.aLabels[i].bVisible = d.aMarkers[i].bVisible = true;
}

// ---------------------------------------------------------------- the play

namespace {

// The first match wins, so yardage is judged before the score: a catch of 14 yards is yellow even
// with a scorer, one of 15 is green without a scorer and blue with one.
std::string PassColour(const clsGameInfo& g) {
    if (g.iInt > 0) return "red";
    if (g.iComplete == 0) return "orange";
    if (g.iYardage < 15) return "yellow";
    if (g.lScoreReceiver == 0) return "green";
    return "blue";
}

// Runs have bounds of their own: 3 yards is orange, 4 to 9 yellow, and from 10 on green, or blue
// when the runner scored. A fumble is red whatever the gain.
std::string RunColour(const clsGameInfo& g) {
    if (g.iFumble > 0) return "red";
    if (g.iYardage <= 3) return "orange";
    if (g.iYardage < 10) return "yellow";
    if (g.lScoreRunner == 0) return "green";
    return "blue";
}

// The replay's target: the slot code of the last play's receiver or runner,
// when one of the play's option slots holds it; 0 otherwise.
std::int16_t ReplayTarget(const clsOffPlay& play, std::int16_t iSlot) {
    if (iSlot == 0)
        return 0;
    for (std::int16_t i = 1; i <= 5; ++i)
        if (play.GetOption(i) == iSlot)
            return iSlot;
    return 0;
}

} // namespace

void DrawOffPlay(OffPlayDiagram& d, std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iLabelMode,
                 std::int16_t iReplay) {
    const auto pPlay = modGlobals::g_oOffPlays->ItemById(iPlayId);
    if (!pPlay)
        return;
    const clsOffPlay& play = *pPlay;
    PlaceOffFormation(d, play.Formation, sTeamId, iLabelMode);
    // Hides the routes of the play drawn before; the slots this play uses are switched on again
    // further down.
    for (std::size_t i = 1; i <= 5; ++i)
        d.aRoutes[i].bVisible = false;

    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const bool bPass = play.RunPass == 1;
    std::int16_t iTarget = 0;
    std::string sColour;
    if (iReplay == 1) {
        iTarget = ReplayTarget(play, bPass ? modPBPText::GetReceiverSlot() : modPBPText::GetRunnerSlot());
        if (iTarget != 0)
            sColour = bPass ? PassColour(g) : RunColour(g);
    }
    if (bPass)
        modOffPlayRoutes::PlaceRoutes(iPlayId, d.aRoutes, iTarget, sColour);
    else
        modOffPlayRuns::PlaceRunPath(iPlayId, d.aRoutes, iTarget, sColour);

    bool bBack = false;
    // An option code above 0 means the slot is shown. bBack remembers whether one of the codes is
    // 1, which helps decide the playaction picture below.
    for (std::int16_t i = 1; i <= 5; ++i) {
        const std::int16_t iCode = play.GetOption(i);
        if (iCode > 0)
            d.aRoutes[static_cast<std::size_t>(i)].bVisible = true;
        bBack = bBack || iCode == 1;
    }
    if (iPlayId == 17 || iPlayId == 88 || iPlayId == 116)
        d.aRoutes[2].bVisible = true;

    // Slot 5 serves both the fifth option and the extra picture, so this has to come after the
    // routes are placed; a rollout or playaction picture replaces what was put there.
    DiagramElement& special = d.aRoutes[5];
    if (play.PlayCode == 10) {
        const bool bLeft = iPlayId == 167 || iPlayId == 211;
        std::string sName(bLeft ? kRollOutLeft : kRollOutRight);
        modOffPlayRoutes::SetRouteImage(special, sName, "");
        special.lLeft = bLeft ? kRollOutLeftLeft : kRollOutRightLeft;
        special.lTop = kRollOutTop;
        special.bVisible = true;
    }
    if (play.PlayCode == 9) {
        // The first matching case wins. Formation 6 or 15 without a code 1 takes
        // kPlayActionNoBack, even for play 60 or 218. Otherwise play 60 has its own spot, and play
        // 218 and plays without a code 1 share kPlayActionOther. For the rest pSpot stays null and
        // slot 5 keeps its route.
        const Spot* pSpot = nullptr;
        if ((play.Formation == 6 || play.Formation == 15) && !bBack)
            pSpot = &kPlayActionNoBack;
        else if (iPlayId == 60)
            pSpot = &kPlayAction60;
        else if (iPlayId == 218 || !bBack)
            pSpot = &kPlayActionOther;
        if (pSpot) {
            special.lLeft = pSpot->lLeft;
            special.lTop = pSpot->lTop;
            std::string sName(kPlayAction);
            modOffPlayRoutes::SetRouteImage(special, sName, "");
            special.bVisible = true;
        }
    }
}

// ---------------------------------------------------------------- the game screen

namespace {

// Sets just the control's name in the message, so g_oGameOffDiagram must be complete before this
// is called.
void SendGameDiagram() {
    platform::GameScreenValue v;
    v.sControl = kShowGameOffDiagram;
    platform::Host().ShowGameValue(v);
}

} // namespace

// The play is looked up here as well, because the inner call returns silently for an unknown one
// and the host would still be notified. Label mode 1 is fixed, so the labels follow the on-field
// lineup.
void DrawOffPlay(std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iPlace, std::int16_t iReplay) {
    if (iPlace != 1 || !modGlobals::g_oOffPlays->ItemById(iPlayId))
        return;
    DrawOffPlay(g_oGameOffDiagram, iPlayId, sTeamId, 1, iReplay);
    SendGameDiagram();
}

void PlaceOffFormation(std::int16_t iFormation, const std::string& sTeamId, std::int16_t iPlace) {
    if (iPlace != 1)
        return;
    PlaceOffFormation(g_oGameOffDiagram, iFormation, sTeamId, 1);
    SendGameDiagram();
}

void HideGameOffDiagram() {
    for (auto* pArray : {&g_oGameOffDiagram.aLabels, &g_oGameOffDiagram.aMarkers})
        for (DiagramElement& e : *pArray)
            e.bVisible = false;
    for (DiagramElement& e : g_oGameOffDiagram.aRoutes)
        e.bVisible = false;
}

// ---------------------------------------------------------------- information

std::string GetPlayCodeName(std::int16_t iCode) {
    // The empty first entry lets the play code serve as the index: code 9 gives "Playaction". The
    // bound 11 in the return must change with the list.
    static const char* const kNames[] = {"",
                                         "Straight run",
                                         "Power run",
                                         "Draw play",
                                         "Misdirection run",
                                         "Screen",
                                         "Quick 3-step drop",
                                         "Long 3-step drop",
                                         "5-step drop",
                                         "Playaction",
                                         "QB Rollout",
                                         "Option play"};
    return iCode >= 1 && iCode <= 11 ? kNames[iCode] : std::string();
}

namespace {

std::string Num(double d) { return platform::FormatNumber(d); }

// The team's offensive trackers, created empty when missing; nullptr for an id
// outside the league's teams.
const clsPlayTrackerList* Trackers(const std::string& sTeamId) {
    const std::int16_t iTeam = modPlayDiagram::TeamIdOf(sTeamId);
    if (iTeam < 1 || iTeam >= static_cast<std::int16_t>(modGlobals::kTeamSlots))
        return nullptr;
    return &modGlobals::g_aoOffTrackers[iTeam];
}

constexpr const char* kRunCaptions[] = {"Rushes", "Rush yards", "Yards per carry", "Big plays (> 9)", "Losses",
                                        "Touchdowns"};
constexpr const char* kPassCaptions[] = {"Attempts", "Completion %", "Yards per attempt", "Big plays (> 25)",
                                         "Sacked", "TD/INT"};

// Captions and values are paired by position, so both lists must keep the same order. Six pairs
// are written from iFirst on, so the arrays need at least iFirst + 6 entries.
template <std::size_t N>
void WriteRun(clsPlayTracker t, std::array<std::string, N>& asStat, std::array<std::string, N>& asValue,
              std::size_t iFirst) {
    const std::string values[] = {Num(t.iRuns),      Num(t.dRushYards), Num(t.GetRushYardsPerCarry()),
                                  Num(t.iBigRunPlays), Num(t.iLosses),  Num(t.iRushTDs)};
    for (std::size_t i = 0; i < 6; ++i) {
        asStat[iFirst + i] = kRunCaptions[i];
        asValue[iFirst + i] = values[i];
    }
}

// Follows the index rule of WriteRun: a start at 7 fills 7 to 12, right behind a run block at 1 to
// 6. The sixth value joins touchdowns and interceptions with a slash.
template <std::size_t N>
void WritePass(clsPlayTracker t, std::array<std::string, N>& asStat, std::array<std::string, N>& asValue,
               std::size_t iFirst) {
    const std::string values[] = {Num(t.iPasses),       Num(t.GetComplPercent()), Num(t.GetPassYardsPerAttempt()),
                                  Num(t.iBigPassPlays), Num(t.iSacked),
                                  Num(t.iPassTDs) + "/" + Num(t.iInts)};
    for (std::size_t i = 0; i < 6; ++i) {
        asStat[iFirst + i] = kPassCaptions[i];
        asValue[iFirst + i] = values[i];
    }
}

} // namespace

void ShowOffPlayInfo(std::int16_t iPlayId, const std::string& sTeamId, OffPlayInfo& info) {
    const auto pPlay = modGlobals::g_oOffPlays->ItemById(iPlayId);
    if (!pPlay)
        return;
    const clsOffPlay& play = *pPlay;
    info.sSelectPlay = play.GetName();
    std::string sType = modPlays::GetOffPlayTypeName(play.PlayType);
    std::transform(sType.begin(), sType.end(), sType.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    info.asInfo[1] = GetPlayCodeName(play.PlayCode) + " (" + sType + ")";
    info.asInfo[2] = modFormations::GetOffFormationName(play.Formation);
    std::string sKey;
    // GetPrimary hands back a player id and takes sKey to fill; when no player is found the line
    // shows the key alone.
    const std::int32_t lPrimary = play.GetPrimary(sTeamId, sKey);
    const auto pPlayer = lPrimary > 0 ? modGlobals::g_oPlayers->ItemById(lPrimary) : nullptr;
    info.asInfo[3] = pPlayer ? sKey + " " + std::to_string(pPlayer->iNumber) + " " + pPlayer->GetAbbrName() : sKey;
    // A play the team has no tracker of shows zeros.
    clsPlayTracker t;
    if (const clsPlayTrackerList* pList = Trackers(sTeamId))
        if (const auto pTrack = pList->ItemById(iPlayId))
            t = *pTrack;
    // The play type picks the block here, 3 and above getting the pass figures, while DrawOffPlay
    // goes by RunPass.
    if (play.PlayType >= 3)
        WritePass(t, info.asStat, info.asValue, 1);
    else
        WriteRun(t, info.asStat, info.asValue, 1);
}

void ShowOffFormationStats(std::int16_t iFormation, const std::string& sTeamId, OffFormationStats& stats) {
    if (iFormation == 0)
        return;
    stats.sFormation = modFormations::GetOffFormationName(iFormation);
    clsPlayTracker t;
    if (const clsPlayTrackerList* pList = Trackers(sTeamId))
        t = pList->GetPlayTrack(iFormation, 0);
    WriteRun(t, stats.asStat, stats.asValue, 1);
    WritePass(t, stats.asStat, stats.asValue, 7);
}

// ---------------------------------------------------------------- rankings

namespace {

// Ranks formations 1 to iFormations by runs plus passes and writes the first eight to places 1 to
// 8; place 0 is not touched. iFormations must be at least 8, or the last loop would read past the
// counts.
void TopFormations(const clsPlayTrackerList& trackers, std::int16_t iFormations, std::array<std::int16_t, 9>& aiIds) {
    struct Count {
        std::int16_t iFormation;
        std::int32_t lPlays;
    };
    std::vector<Count> counts;
    for (std::int16_t f = 1; f <= iFormations; ++f) {
        const clsPlayTracker t = trackers.GetPlayTrack(f, 0);
        counts.push_back({f, static_cast<std::int32_t>(t.iRuns) + t.iPasses});
    }
    // A selection sort: each place takes the first remaining entry with the top count.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::size_t iBest = i;
        // The strict comparison keeps the first of equal counts, but a swap can move an entry
        // back, so ties need not stay in number order: with 4, 4 and 9 plays, formation 3 swaps
        // with 1 and the result is 3, 2, 1. A stable sort would give 3, 1, 2.
        for (std::size_t j = i + 1; j < counts.size(); ++j)
            if (counts[j].lPlays > counts[iBest].lPlays)
                iBest = j;
        std::swap(counts[i], counts[iBest]);
    }
    for (std::size_t i = 1; i <= 8; ++i)
        aiIds[i] = counts[i - 1].iFormation;
}

} // namespace

void GetTopOffFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId) {
    TopFormations(modGlobals::g_aoOffTrackers[iTeamId], 15, aiIds);
}

// Ten defensive formations compete for the eight places, so two drop out.
void GetTopDefFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId) {
    TopFormations(modGlobals::g_aoDefTrackers[iTeamId], 10, aiIds);
}

} // namespace modOffPlayDiag
