#pragma once
// The offensive play diagram: a formation's eleven markers and labels and a
// play's route, run-path, roll-out and play-action pictures, composed as plain
// records (OffPlayDiagram) that a field widget applies; and the play and
// formation information beside a diagram.
//
// Each call changes only what it draws and leaves the rest of the diagram as
// the earlier drawing left it, as the screens rely on.
#include "playbook/DiagramElement.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace modOffPlayDiag {

// One offensive diagram: position labels and markers 1 to 11 (1 to 6 the backs
// and receivers, 1 always the quarterback; 7 to 11 the linemen, LT to RT), and
// route images 1 to 5, one per option slot of a play. Element 0 is unused.
// A new diagram is the screens' design: the linemen on the line with their
// captions, label 1 captioned "QB", everything hidden.
struct OffPlayDiagram {
    OffPlayDiagram();
    std::array<DiagramElement, 12> aLabels;
    std::array<DiagramElement, 12> aMarkers;
    std::array<DiagramElement, 6> aRoutes;
    bool operator==(const OffPlayDiagram&) const = default;
};

// Label mode: 0 the starters of the team's depth chart, 1 the players on the
// field for the current snap (modSimEngine::g_oLineup), with the game energy of
// the user's own players in the tips.

// Draws a play of the catalogue for the team (sTeamId, its id as text): its
// formation, filled labels and the pictures of its option slots; with iReplay 1
// the last play's receiver's route or runner's path in the result's colour.
// A play not in the catalogue changes nothing.
void DrawOffPlay(OffPlayDiagram& d, std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iLabelMode,
                 std::int16_t iReplay);
// Places the markers and labels of formation 1 to 15 (another id keeps the
// earlier spots and captions), fills the labels and shows all eleven.
void PlaceOffFormation(OffPlayDiagram& d, std::int16_t iFormation, const std::string& sTeamId,
                       std::int16_t iLabelMode);
// Fills the eleven labels from their captions: tips, markers, player ids (also
// into g_alOffDiagIds).
void FillOffPositionLabels(OffPlayDiagram& d, const std::string& sTeamId, std::int16_t iLabelMode);
// Moves marker iMarker to a marker code's spot (an unknown code leaves it) and
// its label to 25 twips below it.
void StyleOffPositionLabels(OffPlayDiagram& d, std::int16_t iMarker, std::string_view sCode);

// The player of a position key ("QB", "WR3", "LT", ...) in label mode 0 (the
// team's depth chart) or 1 (the lineup); 0 for none.
std::int32_t PositionPlayer(std::string_view sKey, const std::string& sTeamId, std::int16_t iLabelMode);

// The game screen's offensive diagram. The driver and the commentary draw on
// it through the two entries below; the screen applies it when told.
inline OffPlayDiagram g_oGameOffDiagram;
// The name of the value that tells the game screen to apply g_oGameOffDiagram.
inline constexpr const char* kShowGameOffDiagram = "ShowOffPlayDiagram";

// Draws on the game screen (iPlace 1), labelling the players on the field, and
// sends it there; another place draws nothing. Returns at once when the play is
// not in the catalogue.
void DrawOffPlay(std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iPlace, std::int16_t iReplay);
void PlaceOffFormation(std::int16_t iFormation, const std::string& sTeamId, std::int16_t iPlace);
// Hides every part of the game screen's diagram (between plays).
void HideGameOffDiagram();

// The player shown at each marker (1 to 11) of the last drawn offensive
// diagram, whichever screen drew it; 0 none.
inline std::array<std::int32_t, 12> g_alOffDiagIds{};

// ---- Information beside a diagram ----

// "Straight run" ... "Option play" for play codes 1 to 11, else empty.
std::string GetPlayCodeName(std::int16_t iCode);

// What the playbook screen shows of a play: its name, code and type, formation
// and primary player, and six statistics of the team's tracker.
struct OffPlayInfo {
    std::string sSelectPlay;
    std::array<std::string, 4> asInfo;  // 1 to 3
    std::array<std::string, 7> asStat;  // 1 to 6
    std::array<std::string, 7> asValue; // 1 to 6
    bool operator==(const OffPlayInfo&) const = default;
};
// Fills the information of a play; a play not in the catalogue changes nothing,
// and a play without a tracker shows zeros.
void ShowOffPlayInfo(std::int16_t iPlayId, const std::string& sTeamId, OffPlayInfo& info);

// What the strategy screen shows of a formation: its name, run figures 1 to 6
// and pass figures 7 to 12 of the team's trackers in it.
struct OffFormationStats {
    std::string sFormation;
    std::array<std::string, 13> asStat;
    std::array<std::string, 13> asValue;
    bool operator==(const OffFormationStats&) const = default;
};
// Formation 0 changes nothing.
void ShowOffFormationStats(std::int16_t iFormation, const std::string& sTeamId, OffFormationStats& stats);

// The team's eight most used offensive formations (of 1 to 15) or defensive
// formations (of 1 to 10) this season, by the plays run in them, most first:
// each place takes the first of the remaining formations with the highest
// count. Entries 1 to 8; formations without a play can be among them.
void GetTopOffFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId);
void GetTopDefFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId);

} // namespace modOffPlayDiag
