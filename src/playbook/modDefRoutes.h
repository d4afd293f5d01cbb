#pragma once
// The assignment pictures of the defensive play diagram: a rush arrow for each
// lineman, a zone drop or a blitz path for the others. The placers move a
// formation's pictures to their fixed spots and load each one's file; the play
// table decides, play by play, which placers draw and in which order (a later
// placement of a picture replaces an earlier one, so a blitz laid over a drop
// wins). Pictures and suffixes are indexed by defender slot 1 to 11 (element 0
// unused); a slot's suffix, when not empty, names the slot's picture
// "<name>-<suffix>.gif" in place of "<name>.gif". A missing file leaves the
// picture empty and is no error.
#include "playbook/DiagramElement.h"

#include <array>
#include <cstdint>
#include <string>

namespace modDefRoutes {

using Pictures = std::array<DiagramElement, 12>;
using Suffixes = std::array<std::string, 12>;

// Loads "<sName>[-<sSuffix>].gif" (sName a game path under the program folder
// without the extension) into the picture, or empties it when there is no such
// file. The picture's place is not touched.
void SetDefImage(DiagramElement& oPicture, const std::string& sName, const std::string& sSuffix);

// The linemen's pictures (slots 1 to the line size) for rush kind 1 straight,
// 2 slant left, 3 slant right, 4 zone blitz (the two outside men drop, the
// inner ones rush straight). A formation outside 1 to 10 changes nothing; a
// kind without an entry (4 in the goal line, any other kind) empties the
// line's pictures where they stand.
void PlaceLineRush(std::int16_t iFormation, std::int16_t iRush, Pictures& aPictures, const Suffixes& asSuffixes);
// One blitzer's path; a formation and slot without a path empties the picture
// where it stands.
void PlaceBlitzPaths(std::int16_t iFormation, std::int16_t iSlot, DiagramElement& oPicture, const std::string& sSuffix);
// The drops of zone code 1, 2 or 3 (short, medium, deep zones), 4 (the zone
// blitz) or 6, 10, 11 (one linebacker's or safety's drop). Pictures outside the
// code's row keep what they had; a pair without a row changes nothing.
void PlaceZoneDrops(std::int16_t iFormation, std::int16_t iZone, Pictures& aPictures, const Suffixes& asSuffixes);

// Empties the eleven pictures and draws the assignments of the catalogue's
// play: its line rush, then its zone and blitz calls in order. iSlot and
// sSuffix give one slot's pictures a suffix (slot 0 or an empty suffix draws
// everything plain). An id outside the catalogue changes nothing.
void PlaceDefAssignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);

// The plays of one formation each; a play id not in that formation's table
// makes no call.
void Place43Assignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void Place34Assignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void Place46Assignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void Place335Assignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void Place52Assignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void Place44Assignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void PlaceNickelAssignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void PlaceDimeAssignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void PlaceGoalLineAssignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);
void Place425Assignments(std::int16_t iPlayId, Pictures& aPictures, std::int16_t iSlot, const std::string& sSuffix);

} // namespace modDefRoutes
