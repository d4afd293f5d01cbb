#pragma once
// The defensive play diagram: a formation's eleven markers with their position
// labels and a play's eleven assignment pictures (rush, blitz, zone), composed
// as plain records (DefPlayDiagram) that a field widget applies; and the play
// and formation information beside a diagram.
//
// Each call changes only what it draws and leaves the rest of the diagram as
// the earlier drawing left it, as the screens rely on.
#include "playbook/DiagramElement.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsDefDepth;
struct OnFieldLineup;

namespace modDefPlayDiag {

// One defensive diagram: position labels and markers 1 to 11 and the
// assignment pictures of defender slots 1 to 11. Element 0 is unused. A new
// diagram has everything hidden.
struct DefPlayDiagram {
    std::array<DiagramElement, 12> aLabels;  // position labels: caption, tip, colour, player
    std::array<DiagramElement, 12> aMarkers; // player markers
    std::array<DiagramElement, 12> aRoutes;  // assignment pictures of slots 1 to 11
    bool operator==(const DefPlayDiagram&) const = default;
};

// Label mode: 0 the starters of the team's defensive depth chart, 1 the
// players on the field for the current snap (modSimEngine::g_oLineup), with the
// game energy of the user's own players in the tips.

// Draws a play of the defensive catalogue for the team (sTeamId, its id as
// text): its formation, filled labels and all eleven assignment pictures,
// shown whether or not a picture was loaded. A play not in the catalogue
// changes nothing.
void DrawDefPlay(DefPlayDiagram& d, std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iLabelMode);
// Sets the labels' position names and places the markers of formation 1 to 10
// (another code keeps the earlier names and spots), fills the labels and shows
// all eleven markers and labels.
void PlaceDefFormation(DefPlayDiagram& d, std::int16_t iFormation, const std::string& sTeamId,
                       std::int16_t iLabelMode);
// Fills the eleven labels from their position names: tips, markers, colours,
// player ids (also into g_alDefDiagIds).
void FillDefPositionLabels(DefPlayDiagram& d, const std::string& sTeamId, std::int16_t iLabelMode);
// Moves marker iMarker to a marker code's spot and its label 25 twips below its
// top; "Goal Line" places all eleven; an unknown code moves only the label to
// its marker.
void StyleDefPositionLabels(DefPlayDiagram& d, std::int16_t iMarker, std::string_view sCode);

// The player a position name ("RDE", "NT", "S", ...) shows: in label mode 0
// from the depth chart, in mode 1 from the lineup; 0 for no player or a name
// that is no position.
std::int32_t DefPositionPlayer(std::string_view sName, const clsDefDepth& oDepth, const OnFieldLineup& oLineup,
                               std::int16_t iLabelMode);

// The game screen's defensive diagram. The driver and the play list draw on it
// through the entry below; the screen applies it when told.
inline DefPlayDiagram g_oGameDefDiagram;
// The name of the value that tells the game screen to apply g_oGameDefDiagram.
inline constexpr const char* kShowGameDefDiagram = "ShowDefPlayDiagram";

// Draws on the game screen (iPlace 1), labelling the players on the field, and
// sends it there; another place draws nothing. Returns at once when the play is
// not in the catalogue.
void DrawDefPlay(std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iPlace);
// Hides every part of the game screen's diagram (between plays); the screen
// applies it itself.
void HideGameDefDiagram();

// The player shown at each marker (1 to 11) of the last drawn defensive
// diagram, whichever screen drew it; 0 none.
inline std::array<std::int32_t, 12> g_alDefDiagIds{};

// ---- Information beside a diagram ----

// What the playbook screen shows of a defensive play: its name, formation and
// blitzers, and twelve statistics of the team's tracker.
struct DefPlayInfo {
    std::string sSelectPlay;
    std::array<std::string, 4> asInfo;   // 1 emptied, 2 the formation, 3 the blitzers
    std::array<std::string, 13> asStat;  // 1 to 12
    std::array<std::string, 13> asValue; // 1 to 12
    bool operator==(const DefPlayInfo&) const = default;
};
// The play's name, its formation, its blitzers in the team ("None" when it has
// none) and the results opponents had against the team's calls of it. A play
// not in the catalogue changes nothing; a play without a tracker shows zeros.
void ShowDefPlayInfo(std::int16_t iPlayId, const std::string& sTeamId, DefPlayInfo& info);

// What the strategy screen shows of a defensive formation: its name and the
// twelve statistics against the team's calls of every play of it.
struct DefFormationStats {
    std::string sFormation;
    std::array<std::string, 13> asStat;
    std::array<std::string, 13> asValue;
    bool operator==(const DefFormationStats&) const = default;
};
// Formation 0 changes nothing.
void ShowDefFormationStats(std::int16_t iFormation, const std::string& sTeamId, DefFormationStats& stats);

} // namespace modDefPlayDiag
