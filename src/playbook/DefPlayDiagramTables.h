/*
 * Fixed lookup tables chained together by small whole-number indexes, so drawing a play is a
 * matter of following those indexes. A row of kAssignmentRows gives a formation, a rush kind and a
 * list of calls; the formation picks the row in the other tables, the rush kind leads to
 * kRushPictures and kRushLefts or to kZoneBlitzEnds, and each call leads to kZoneDrops or
 * kBlitzPaths. Markers take a separate path: kFormations turns a label into a name and a code, and
 * the code is looked up in kMarkerSpots. Formations, labels and slots count from 1, so index 0 is
 * left empty throughout. Nothing ties the tables to each other at compile time, so a change to one
 * formation has to be carried through all of them by hand.
 */
#pragma once
// The defensive play diagram's fixed tables: where each marker code stands, which
// position name and marker code each of the ten formations gives its eleven
// labels, where the rush, blitz and zone pictures of each formation go, and the
// assignments every defensive play draws. Positions are twips from the top left
// corner of the diagram (15 a pixel; the larger the Top, the nearer the line of
// scrimmage). The picture generator includes this header too, so a picture's
// name and the spot it is drawn for cannot drift apart from what the game loads.
// Plain data, no Qt and no game objects.
#include <array>
#include <cstdint>
#include <string_view>

namespace defdiagram {

// Where the pictures lie under the program folder.
inline constexpr std::string_view kFolder = "\\graphics\\screens\\defplaydiagram\\";
// Unlike the names in kPictureNames, this one carries its file extension, so a loader cannot treat
// the two alike. kFolder ends in a backslash, so folder and name join without a separator.
inline constexpr std::string_view kFieldPicture = "defensefield.jpg";

// One entry of kMarkerSpots, found by comparing sCode. The list is not sorted, so a search has to
// walk it from the start.
struct MarkerSpot {
    // The key, unique among the 32 entries. Several formations share a code: FS2 serves formations
    // 3, 6 and 10, so moving that one entry moves the marker in all three.
    std::string_view sCode;
    // Left edge of the marker, not its middle. Not every position divides by 15: NDB2 stands at
    // 850, which is 56 whole pixels and 10 twips over, so a conversion to pixels has to settle the
    // rounding.
    std::int16_t iLeft = 0;
    // Top edge of the marker. Every lineman's code has 1395 here, which is what lets the single
    // kRushTop serve all line rushes; FS1, far behind the line, has 180.
    std::int16_t iTop = 0;
};
// A position without a key, for a table whose index already says which label is meant, as in
// kGoalLineSpots.
struct Spot {
    std::int16_t iLeft = 0;
    std::int16_t iTop = 0;
};
// A label's position name and its marker's code (empty in the goal-line
// formation, which places all eleven markers with one code).
struct FormationSlot {
    // The text of the label. It is not a key: the same name can stand at different markers, such
    // as SS, which goes with SS1 in formation 1 and with SS4 in formation 3.
    std::string_view sName;
    // The key into kMarkerSpots. Names and codes use opposite sides: formation 1 names label 1 RDE
    // but gives it LDE1, which stands at Left 1230 in the left half of the picture. The defence
    // looks down the diagram, so its right is the viewer's left. Keep the pairing crossed when
    // adding a formation.
    std::string_view sCode;
};
// An assignment picture's name and its top left corner; no name, no entry.
struct Placement {
    // Test this for emptiness to learn whether there is an entry, never the coordinates. An absent
    // entry has Left and Top 0, but a Top of 0 also occurs in real ones, such as slot 10 of zone 3
    // in formation 3, at 1785, 0.
    std::string_view sPicture;
    // Belongs to the picture and not to the defender's marker. Pictures are of different shapes,
    // so the distance from marker to picture varies from entry to entry and cannot be worked out
    // from kMarkerSpots.
    std::int16_t iLeft = 0;
    // Pictures of paths away from the line have a smaller Top than the marker, those towards it
    // usually a larger one. In formation 1 the marker of slot 6 is at 870; its zone 3 picture lies
    // at 585 and its blitz picture at 1050.
    std::int16_t iTop = 0;
};
// One call of a play's row after its line rush: 'Z' a zone code, 'B' a blitzer's slot.
struct AssignmentCall {
    // Decides which table iCode refers to. It stays 0 in the unused places at the end of aCalls,
    // so a loop should stop at iCalls and not interpret those places.
    char cKind = 0;
    // Means different things by kind. 'B' with 10 is the defender of slot 10 and indexes
    // kBlitzPaths directly; 'Z' with 10 is a zone code that must first be found in kZoneCodes,
    // where it sits at index 5. Using a zone code itself as the index would run past the seven
    // zone rows.
    std::int8_t iCode = 0;
};
// One defensive play's drawing instructions, apart from the markers, which depend on the formation
// alone. All members are plain values, so the whole table can be built at compile time.
struct AssignmentRow {
    // From 1 to 10, and the first index into every table by formation. It also decides how the
    // slots in aCalls are read: slot 8 is the SS in formation 4 but the PCB in formation 1.
    std::int16_t iFormation = 0;
    // The key of the row. Ids 20 to 181 occur exactly once each, so an id alone identifies a row
    // and its formation.
    std::int16_t iPlayId = 0;
    // Values 1 to 3 index kRushPictures and the middle dimension of kRushLefts. Value 4 lies
    // outside both and must be branched off before either is read; its pictures for the outer
    // linemen come from kZoneBlitzEnds. Every row with 4 holds the single call 'Z' 4, and no other
    // row uses that zone code.
    std::int16_t iRush = 0; // 1 straight, 2 slant left, 3 slant right, 4 zone blitz
    // How many places of aCalls are filled, from 0 to 6. It is typed by hand and the compiler does
    // not compare it with the list, so a call added without raising it would not be counted. Plays
    // 102, 110 and 165 have 0: they draw their rush and no further assignment.
    std::int8_t iCalls = 0;
    // Six places are just enough: plays 25 and 151 fill them all with one zone and five blitzers.
    // A seventh call in a row would not compile until the array is enlarged. A zone call does not
    // always come first; play 75 lists 'B' 7 before 'Z' 10.
    std::array<AssignmentCall, 6> aCalls{};
};

// Stands for the whole formation and has no entry in kMarkerSpots, so it must not be looked up
// there. The eleven positions behind it are in kGoalLineSpots.
inline constexpr std::string_view kGoalLineCode = "Goal Line";
// One Top for every line rush picture. The linemen's markers run from 1395 to 1620 (1395 plus the
// height 225), so a picture at 1605 overlaps the marker's lower edge by 15 twips, one pixel, and
// shows no gap. Moving the linemen's markers down or up means changing this too.
inline constexpr std::int16_t kRushTop = 1605;
// Line size by formation 1 to 10: the linemen hold slots 1 to N.
inline constexpr std::int16_t kLineSize[11] = {0, 4, 3, 4, 3, 5, 4, 4, 4, 6, 4};
// Indexed by iRush 1 to 3, in the same order as the middle index of kRushLefts, so the two must be
// reordered together. Play 63 has formation 1 and iRush 2: it takes dl-rush-left and draws it at
// Lefts 1185, 1905, 2640 and 3345, once for each of its four linemen.
inline constexpr std::string_view kRushPictures[4] = {"", "dl-rush-middle", "dl-rush-left", "dl-rush-right"};
// The zone codes in the order of kZoneDrops' middle index.
inline constexpr std::int16_t kZoneCodes[7] = {1, 2, 3, 4, 6, 10, 11};

// The field picture and the player markers, in twips (15 a pixel).
inline constexpr std::int32_t kFieldWidth = 5100;
// 150 pixels, with the width at 340. The line's markers end at 1620, which leaves 630 twips, or 42
// pixels, below them for the rush pictures.
inline constexpr std::int32_t kFieldHeight = 2250;
// 31 pixels. The marker farthest to the right is label 11 of the goal-line formation at 4530; it
// ends at 4995, still inside the 5100 of the field. A wider marker or a larger Left has to keep
// that sum within the field.
inline constexpr std::int32_t kMarkerWidth = 465;
// 15 pixels. kRushTop was set against this height, so a taller marker would cover more of the rush
// picture and a lower one would leave a gap above it.
inline constexpr std::int32_t kMarkerHeight = 225;

// The label (and marker) of the defender of a slot: the slots follow the labels
// except in the 4-6, whose labels 8 to 11 are SS, PCB, SCB, FS while its slots
// 8 to 11 are PCB, SCB, FS, SS.
constexpr std::int16_t SlotLabel(std::int16_t iFormation, std::int16_t iSlot) {
    // The four slots rotate by one: 8, 9 and 10 go to labels 9, 10 and 11, and 11 goes back to 8.
    // No label is hit twice, so all eleven defenders keep a marker of their own. For example, slot
    // 11 gives label 8, the SS with code SS4 at 3885, 920, and the blitz picture of slot 11 at
    // 4050, 1125 starts just under that marker. Only label tables need this step; kBlitzPaths and
    // kZoneDrops are already indexed by slot.
    if (iFormation == 3 && iSlot >= 8 && iSlot <= 11)
        return iSlot == 11 ? 8 : static_cast<std::int16_t>(iSlot + 1);
    // Slots 1 to 7 of formation 3 and all slots of the other formations come back as they are.
    // There is no range check: 0 or 12 is returned unchanged, and 12 would lie past the end of
    // kFormations' rows, so the caller has to pass 1 to 11.
    return iSlot;
}

// Every picture of the folder besides the field.
inline constexpr std::string_view kPictureNames[24] = {
    "dl-rush-middle", "dl-rush-left", "dl-rush-right", "lde-zone", "rde-zone",
    "db-lb-zone-up", "db-lb-zone-down", "db-lb-zone-left", "db-lb-zone-right",
    "db-lb-zone-up-left", "db-lb-zone-up-right", "db-lb-zone-down-left", "db-lb-zone-down-right",
    "wlb-blitz", "mlb-blitz", "slb-blitz", "lolb-blitz", "lilb-blitz", "rilb-blitz", "rolb-blitz",
    "pcb-blitz", "scb-blitz", "fs-blitz", "ss-blitz"};

// Indexed [formation][label 1..11]; [formation][kind 1..3][slot];
// [formation][first or last lineman]; [formation][slot]; [formation][zone code index][slot].
inline constexpr MarkerSpot kMarkerSpots[32] = {
    {"LDE1", 1230, 1395},
    {"LOLB1", 1425, 870},
    {"LCB1", 195, 870},
    {"LDT1", 1920, 1395},
    {"MLB1", 2280, 870},
    {"RCB1", 4440, 870},
    {"RDT1", 2655, 1395},
    {"ROLB1", 3165, 870},
    {"NDB1", 3750, 870},
    {"RDE1", 3360, 1395},
    {"LOLB2", 735, 1110},
    {"NDB2", 850, 870},
    {"LDT2", 2280, 1395},
    {"ROLB2", 3885, 1110},
    {"FS1", 1200, 180},
    {"LDE2", 930, 1395},
    {"LILB1", 1725, 870},
    {"FS2", 2000, 180},
    {"LDT3", 1580, 1395},
    {"RILB1", 2775, 870},
    {"FS3", 2265, 180},
    {"DT", 2235, 1395},
    {"LOLB3", 1230, 870},
    {"SS1", 3525, 390},
    {"RDT2", 2920, 1395},
    {"MLB2", 2280, 870},
    {"SS2", 735, 570},
    {"RDE2", 3620, 1395},
    {"ROLB3", 3360, 870},
    {"SS3", 3900, 570},
    {"SS4", 3885, 920},
    {"SS5", 3525, 260},
};
// Indexed [formation][label], with an empty row 0 and an empty label 0. The linemen must come
// first, because kLineSize tells them apart only by number. Tracing formation 8, label 7: the name
// is DDB, the code NDB2, and kMarkerSpots puts it at 850, 870. A misspelled code still compiles
// and simply matches no marker, so check every new code against that list. In row 9 the codes are
// empty on purpose, as a sign to use kGoalLineSpots.
inline constexpr FormationSlot kFormations[11][12] = {
    {},
    {{}, {"RDE", "LDE1"}, {"RDT", "LDT1"}, {"LDT", "RDT1"}, {"LDE", "RDE1"}, {"WLB", "LOLB1"}, {"MLB", "MLB1"}, {"SLB", "ROLB1"}, {"PCB", "LCB1"}, {"SCB", "RCB1"}, {"FS", "FS1"}, {"SS", "SS1"}}, // 1 4-3
    {{}, {"RDE", "LDE1"}, {"NT", "LDT2"}, {"LDE", "RDE1"}, {"WLB", "LOLB2"}, {"MLB", "LILB1"}, {"ILB", "RILB1"}, {"SLB", "ROLB2"}, {"PCB", "LCB1"}, {"SCB", "RCB1"}, {"FS", "FS1"}, {"SS", "SS1"}}, // 2 3-4
    {{}, {"RDE", "LDE1"}, {"RDT", "LDT1"}, {"LDT", "RDT1"}, {"LDE", "RDE1"}, {"WLB", "LOLB2"}, {"MLB", "LILB1"}, {"SLB", "RILB1"}, {"SS", "SS4"}, {"PCB", "LCB1"}, {"SCB", "RCB1"}, {"FS", "FS2"}}, // 3 4-6
    {{}, {"RDE", "LDE1"}, {"NT", "LDT2"}, {"LDE", "RDE1"}, {"WLB", "LOLB3"}, {"MLB", "MLB2"}, {"SLB", "ROLB3"}, {"PCB", "LCB1"}, {"SS", "SS2"}, {"SCB", "RCB1"}, {"S", "SS3"}, {"FS", "FS3"}}, // 4 3-3-5
    {{}, {"RDE", "LDE2"}, {"RDT", "LDT3"}, {"DT", "DT"}, {"LDT", "RDT2"}, {"LDE", "RDE2"}, {"LB1", "LILB1"}, {"LB2", "RILB1"}, {"PCB", "LCB1"}, {"SCB", "RCB1"}, {"FS", "FS1"}, {"SS", "SS1"}}, // 5 5-2
    {{}, {"RDE", "LDE1"}, {"RDT", "LDT1"}, {"LDT", "RDT1"}, {"LDE", "RDE1"}, {"WLB", "LOLB2"}, {"MLB", "LILB1"}, {"ILB", "RILB1"}, {"SLB", "ROLB2"}, {"PCB", "LCB1"}, {"SCB", "RCB1"}, {"FS", "FS2"}}, // 6 4-4
    {{}, {"RDE", "LDE1"}, {"RDT", "LDT1"}, {"LDT", "RDT1"}, {"LDE", "RDE1"}, {"LB1", "LILB1"}, {"LB2", "RILB1"}, {"PCB", "LCB1"}, {"NDB", "NDB1"}, {"SCB", "RCB1"}, {"FS", "FS1"}, {"SS", "SS5"}}, // 7 Nickel
    {{}, {"RDE", "LDE1"}, {"RDT", "LDT1"}, {"LDT", "RDT1"}, {"LDE", "RDE1"}, {"LB1", "MLB1"}, {"PCB", "LCB1"}, {"DDB", "NDB2"}, {"NDB", "NDB1"}, {"SCB", "RCB1"}, {"FS", "FS1"}, {"SS", "SS5"}}, // 8 Dime
    {{}, {"RDE", ""}, {"RDT", ""}, {"DT", ""}, {"LDT", ""}, {"LDE", ""}, {"SLB", ""}, {"WLB", ""}, {"MLB", ""}, {"SS", ""}, {"PCB", ""}, {"SCB", ""}}, // 9 Goal Line
    {{}, {"RDE", "LDE1"}, {"RDT", "LDT1"}, {"LDT", "RDT1"}, {"LDE", "RDE1"}, {"LB1", "LILB1"}, {"LB2", "RILB1"}, {"PCB", "LCB1"}, {"S", "NDB2"}, {"SCB", "RCB1"}, {"SS", "SS4"}, {"FS", "FS2"}}, // 10 4-2-5
};
// Indexed by the labels of row 9 of kFormations; the first pair only fills index 0. Label 6, the
// SLB, stands at Top 1395 with the five linemen proper, which is why kLineSize counts six for this
// formation and its rows in kRushLefts have six positions. The other five labels stand farther
// back.
inline constexpr Spot kGoalLineSpots[12] = {{0, 0}, {645, 1395}, {1335, 1395}, {1965, 1395}, {2595, 1395}, {3225, 1395}, {3900, 1395}, {975, 870}, {2280, 870}, {3555, 570}, {120, 900}, {4530, 900}};
// Indexed [formation][iRush 1 to 3][slot]; the Top is always kRushTop. Only slots 1 to kLineSize
// of the formation are filled and the rest are 0, so a loop must stop at the line size or it would
// draw at the left edge. In formation 1 the straight rush lies 180 twips right of each marker
// (1230 gives 1410), but slants and some other formations differ by a few twips, so the numbers
// are listed and not computed.
inline constexpr std::int16_t kRushLefts[11][4][7] = {
    {},
    {{}, {0, 1410, 2100, 2835, 3540}, {0, 1185, 1905, 2640, 3345}, {0, 1470, 2145, 2880, 3585}}, // formation 1
    {{}, {0, 1410, 2460, 3540}, {0, 1185, 2250, 3345}, {0, 1470, 2505, 3585}}, // formation 2
    {{}, {0, 1410, 2100, 2835, 3540}, {0, 1185, 1905, 2640, 3345}, {0, 1470, 2145, 2880, 3585}}, // formation 3
    {{}, {0, 1410, 2460, 3540}, {0, 1185, 2250, 3345}, {0, 1470, 2505, 3585}}, // formation 4
    {{}, {0, 1110, 1755, 2415, 3105, 3795}, {0, 900, 1560, 2220, 2910, 3585}, {0, 1140, 1800, 2445, 3150, 3825}}, // formation 5
    {{}, {0, 1410, 2100, 2835, 3540}, {0, 1185, 1905, 2640, 3345}, {0, 1470, 2145, 2880, 3585}}, // formation 6
    {{}, {0, 1410, 2100, 2835, 3540}, {0, 1185, 1905, 2640, 3345}, {0, 1470, 2145, 2880, 3585}}, // formation 7
    {{}, {0, 1410, 2100, 2835, 3540}, {0, 1185, 1905, 2640, 3345}, {0, 1470, 2145, 2880, 3585}}, // formation 8
    {{}, {0, 825, 1515, 2145, 2775, 3405, 4170}, {0, 630, 1320, 1950, 2580, 3210, 3975}, {0, 855, 1560, 2190, 2805, 3450, 4200}}, // formation 9
    {{}, {0, 1410, 2100, 2835, 3540}, {0, 1185, 1905, 2640, 3345}, {0, 1470, 2145, 2880, 3585}}, // formation 10
};
// Read for plays with iRush 4: entry 0 is for slot 1 and entry 1 for the last slot of the line, so
// play 115 in formation 1 takes lde-zone at 1455, 1065 for slot 1 and rde-zone at 2985, 1065 for
// slot 4. Formation 9 has no entries and no play with iRush 4; adding one there would need both
// ends here and a zone 4 row in kZoneDrops.
inline constexpr Placement kZoneBlitzEnds[11][2] = {
    {},
    {{"lde-zone", 1455, 1065}, {"rde-zone", 2985, 1065}}, // formation 1
    {{"db-lb-zone-up", 1425, 1035}, {"db-lb-zone-up", 3540, 1035}}, // formation 2
    {{"db-lb-zone-up", 1425, 1035}, {"db-lb-zone-up", 3540, 1035}}, // formation 3
    {{"lde-zone", 1425, 1035}, {"rde-zone", 3030, 1035}}, // formation 4
    {{"db-lb-zone-up", 1125, 1095}, {"db-lb-zone-up", 3810, 1095}}, // formation 5
    {{"db-lb-zone-up", 1425, 1035}, {"db-lb-zone-up", 3540, 1035}}, // formation 6
    {{"db-lb-zone-up", 1425, 1035}, {"db-lb-zone-up", 3540, 1035}}, // formation 7
    {{"db-lb-zone-up", 1425, 1035}, {"db-lb-zone-up", 3540, 1035}}, // formation 8
    {{}, {}}, // formation 9
    {{"db-lb-zone-up", 1425, 1035}, {"db-lb-zone-up", 3540, 1035}}, // formation 10
};
// Indexed [formation][slot], straight from a 'B' call. The linemen's slots are empty, since their
// rush is drawn from kRushLefts. A picture's name tells which drawing is used, not who blitzes:
// slots 7, 8 and 9 of formation 9 are the WLB, MLB and SS, and all three use mlb-blitz at
// different spots. Formation 3 follows the slots here and not the labels, so its pcb-blitz is at 8
// and the SS's path at 11.
inline constexpr Placement kBlitzPaths[11][12] = {
    {},
    {{}, {}, {}, {}, {}, {"wlb-blitz", 880, 1020}, {"mlb-blitz", 2460, 1050}, {"slb-blitz", 3435, 1020}, {"pcb-blitz", 390, 1050}, {"scb-blitz", 4230, 1080}, {"fs-blitz", 735, 270}, {"ss-blitz", 3825, 525}}, // formation 1
    {{}, {}, {}, {}, {"lolb-blitz", 900, 1305}, {"lilb-blitz", 1740, 1065}, {"rilb-blitz", 2955, 1065}, {"rolb-blitz", 3975, 1320}, {"pcb-blitz", 390, 1050}, {"scb-blitz", 4230, 1080}, {"fs-blitz", 675, 270}, {"ss-blitz", 3915, 510}}, // formation 2
    {{}, {}, {}, {}, {}, {"lolb-blitz", 900, 1305}, {"lilb-blitz", 1725, 1020}, {"rilb-blitz", 3045, 1080}, {"pcb-blitz", 390, 1050}, {"scb-blitz", 4230, 1080}, {"ss-blitz", 2115, 330}, {"rilb-blitz", 4050, 1125}}, // formation 3
    {{}, {}, {}, {}, {"lilb-blitz", 1110, 1050}, {"lilb-blitz", 2145, 1065}, {"rilb-blitz", 3720, 1065}, {"pcb-blitz", 390, 1050}, {"lilb-blitz", 795, 795}, {"scb-blitz", 4230, 1080}, {"rilb-blitz", 4080, 780}, {"ss-blitz", 2445, 330}}, // formation 4
    {{}, {}, {}, {}, {}, {}, {"rilb-blitz", 1905, 1050}, {"lilb-blitz", 2730, 1050}, {"pcb-blitz", 375, 1125}, {"scb-blitz", 4230, 1080}, {"fs-blitz", 780, 345}, {"ss-blitz", 3735, 570}}, // formation 5
    {{}, {}, {}, {}, {}, {"lolb-blitz", 900, 1305}, {"lilb-blitz", 1725, 1020}, {"rilb-blitz", 3045, 1080}, {"rolb-blitz", 3975, 1320}, {"pcb-blitz", 390, 1050}, {"scb-blitz", 4230, 1080}, {"ss-blitz", 2115, 330}}, // formation 6
    {{}, {}, {}, {}, {}, {"lilb-blitz", 1785, 1065}, {"rilb-blitz", 3000, 1065}, {"pcb-blitz", 390, 1050}, {"rilb-blitz", 3960, 1065}, {"scb-blitz", 4230, 1080}, {"fs-blitz", 810, 315}, {"ss-blitz", 3885, 435}}, // formation 7
    {{}, {}, {}, {}, {}, {"mlb-blitz", 2460, 1065}, {"pcb-blitz", 390, 1050}, {"lilb-blitz", 915, 1065}, {"rilb-blitz", 3960, 1065}, {"scb-blitz", 4230, 1080}, {"ss-blitz", 1395, 360}, {"fs-blitz", 3225, 315}}, // formation 8
    {{}, {}, {}, {}, {}, {}, {}, {"mlb-blitz", 1155, 1065}, {"mlb-blitz", 2460, 1065}, {"mlb-blitz", 3735, 780}, {"pcb-blitz", 285, 1065}, {"scb-blitz", 4335, 1065}}, // formation 9
    {{}, {}, {}, {}, {}, {"lilb-blitz", 1785, 1065}, {"rilb-blitz", 3000, 1065}, {"pcb-blitz", 390, 1050}, {"lilb-blitz", 930, 1065}, {"scb-blitz", 4230, 1080}, {"rilb-blitz", 4035, 1110}, {"ss-blitz", 2145, 345}}, // formation 10
};
// The middle index is the code's place in kZoneCodes, not the code. Play 62 calls 10 and 11 in
// formation 1: index 5 places only slot 10, at 1485, 15, and index 6 only slot 11, at 3735, 60.
// Codes 1 to 3 cover every slot behind the line, even those the same play sends to blitz: play 65
// calls zone 2 and blitzers 6 and 7, and both tables have a picture for these two. Rows for code 4
// mix blitz and zone pictures. An empty row means the formation lacks that zone, and no play calls
// for one.
inline constexpr Placement kZoneDrops[11][7][12] = {
    {},
    { // formation 1
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 1095, 945}, {"db-lb-zone-up", 2475, 585}, {"db-lb-zone-right", 3600, 930}, {"db-lb-zone-down", 390, 1005}, {"db-lb-zone-down", 4620, 1020}, {"db-lb-zone-left", 870, 255}, {"db-lb-zone-right", 3870, 465}}, // zone 1
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 1095, 945}, {"db-lb-zone-up", 2475, 585}, {"db-lb-zone-right", 3600, 930}, {"db-lb-zone-up-right", 450, 645}, {"db-lb-zone-up-left", 4230, 675}, {"db-lb-zone-up-left", 1005, 15}, {"db-lb-zone-up-right", 3900, 135}}, // zone 2
        {{}, {}, {}, {}, {}, {"db-lb-zone-up-left", 1170, 645}, {"db-lb-zone-up", 2475, 585}, {"db-lb-zone-up-right", 3525, 675}, {"db-lb-zone-up", 390, 510}, {"db-lb-zone-up", 4635, 510}, {"db-lb-zone-up-right", 1485, 15}, {"db-lb-zone-up", 3735, 60}}, // zone 3
        {{}, {}, {}, {}, {}, {"wlb-blitz", 960, 990}, {"mlb-blitz", 2460, 1050}, {"slb-blitz", 3510, 975}, {"db-lb-zone-up", 390, 585}, {"db-lb-zone-up", 4635, 585}, {"db-lb-zone-up-right", 1485, 15}, {"db-lb-zone-left", 3255, 450}}, // zone 4
        {{}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 2475, 585}, {}, {}, {}, {}, {}}, // zone 6
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-right", 1485, 15}, {}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 3735, 60}}, // zone 11
    },
    { // formation 2
        {{}, {}, {}, {}, {"db-lb-zone-down-left", 540, 1305}, {"db-lb-zone-left", 1395, 930}, {"db-lb-zone-up-left", 2535, 660}, {"db-lb-zone-down-right", 4245, 1275}, {"db-lb-zone-up", 405, 690}, {"db-lb-zone-up", 4635, 690}, {"db-lb-zone-right", 1515, 240}, {"db-lb-zone-left", 3285, 450}}, // zone 1
        {{}, {}, {}, {}, {"db-lb-zone-left", 390, 1170}, {"db-lb-zone-up", 1920, 615}, {"db-lb-zone-up", 2970, 615}, {"db-lb-zone-right", 4305, 1170}, {"db-lb-zone-up-right", 525, 675}, {"db-lb-zone-up-left", 4230, 675}, {"db-lb-zone-up-right", 1500, 30}, {"db-lb-zone-up-left", 3330, 210}}, // zone 2
        {{}, {}, {}, {}, {"db-lb-zone-up-right", 1035, 930}, {"db-lb-zone-up", 1920, 510}, {"db-lb-zone-up", 2970, 510}, {"db-lb-zone-up-left", 3705, 930}, {"db-lb-zone-up", 390, 510}, {"db-lb-zone-up", 4635, 510}, {"db-lb-zone-up-left", 1020, 45}, {"db-lb-zone-up", 3720, 75}}, // zone 3
        {{}, {}, {}, {}, {"lolb-blitz", 900, 1305}, {"db-lb-zone-up-left", 1500, 675}, {"rilb-blitz", 2955, 1080}, {"rolb-blitz", 3975, 1320}, {"db-lb-zone-up", 390, 585}, {"db-lb-zone-up", 4635, 585}, {"db-lb-zone-up-right", 1485, 15}, {"db-lb-zone-left", 3255, 450}}, // zone 4
        {}, // zone 6: no row
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-right", 1485, 15}, {}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 3735, 60}}, // zone 11
    },
    { // formation 3
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 390, 1185}, {"db-lb-zone-down-left", 1605, 945}, {"db-lb-zone-left", 2505, 930}, {"db-lb-zone-up", 405, 645}, {"db-lb-zone-down-left", 4305, 975}, {"db-lb-zone-down-right", 2325, 255}, {"db-lb-zone-up-right", 4170, 705}}, // zone 1
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 390, 1185}, {"db-lb-zone-right", 2025, 930}, {"db-lb-zone-right", 3105, 915}, {"db-lb-zone-up-right", 525, 645}, {"db-lb-zone-up", 4635, 690}, {"db-lb-zone-left", 1740, 240}, {"db-lb-zone-up-left", 3630, 660}}, // zone 2
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 930, 795}, {"db-lb-zone-up-right", 2100, 600}, {"db-lb-zone-up", 2970, 480}, {"db-lb-zone-up", 390, 510}, {"db-lb-zone-up", 4635, 510}, {"db-lb-zone-up-left", 1785, 0}, {"db-lb-zone-up-left", 3660, 645}}, // zone 3
        {{}, {}, {}, {}, {}, {"lolb-blitz", 900, 1305}, {"lilb-blitz", 1725, 1020}, {"db-lb-zone-up", 2970, 585}, {"db-lb-zone-up", 390, 585}, {"db-lb-zone-up", 4635, 585}, {"db-lb-zone-left", 1710, 240}, {"rilb-blitz", 4050, 1125}}, // zone 4
        {{}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 2475, 585}, {}, {}, {}, {}, {}}, // zone 6
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-right", 2190, 15}, {}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 4070, 560}}, // zone 11
    },
    { // formation 4
        {{}, {}, {}, {}, {"db-lb-zone-right", 1500, 930}, {"db-lb-zone-up-right", 2550, 690}, {"db-lb-zone-left", 3165, 930}, {"db-lb-zone-down-right", 420, 1035}, {"db-lb-zone-left", 435, 630}, {"db-lb-zone-down-left", 4365, 1035}, {"db-lb-zone-right", 4260, 630}, {"db-lb-zone-down-left", 2160, 210}}, // zone 1
        {{}, {}, {}, {}, {"db-lb-zone-up-right", 1530, 705}, {"db-lb-zone-up", 2475, 615}, {"db-lb-zone-up", 3555, 615}, {"db-lb-zone-right", 510, 930}, {"db-lb-zone-up-left", 555, 405}, {"db-lb-zone-left", 4230, 930}, {"db-lb-zone-up-right", 4200, 405}, {"db-lb-zone-left", 2010, 240}}, // zone 2
        {{}, {}, {}, {}, {"db-lb-zone-up", 1425, 600}, {"db-lb-zone-up", 2475, 600}, {"db-lb-zone-up", 3555, 600}, {"db-lb-zone-up", 390, 600}, {"db-lb-zone-up", 915, 285}, {"db-lb-zone-up", 4635, 600}, {"db-lb-zone-up", 4095, 285}, {"db-lb-zone-up", 2460, 0}}, // zone 3
        {{}, {}, {}, {}, {"lilb-blitz", 1110, 1050}, {"lilb-blitz", 2145, 1065}, {"rilb-blitz", 3720, 1065}, {"db-lb-zone-right", 510, 930}, {"db-lb-zone-up-left", 555, 405}, {"db-lb-zone-left", 4230, 930}, {"db-lb-zone-up-right", 4200, 405}, {"db-lb-zone-left", 2010, 240}}, // zone 4
        {{}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 2475, 585}, {}, {}, {}, {}, {}}, // zone 6
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-left", 2010, 240}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-right", 4200, 405}, {}}, // zone 11
    },
    { // formation 5
        {{}, {}, {}, {}, {}, {}, {"db-lb-zone-left", 1440, 930}, {"db-lb-zone-right", 2970, 930}, {"db-lb-zone-down-right", 480, 975}, {"db-lb-zone-down-left", 4305, 975}, {"db-lb-zone-down-left", 1020, 330}, {"db-lb-zone-down-right", 3855, 540}}, // zone 1
        {{}, {}, {}, {}, {}, {}, {"db-lb-zone-left", 1440, 930}, {"db-lb-zone-right", 2970, 930}, {"db-lb-zone-up", 390, 660}, {"db-lb-zone-up", 4635, 660}, {"db-lb-zone-right", 1530, 240}, {"db-lb-zone-up-left", 3330, 240}}, // zone 2
        {{}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 1845, 615}, {"db-lb-zone-up", 2850, 615}, {"db-lb-zone-up", 390, 615}, {"db-lb-zone-up", 4635, 615}, {"db-lb-zone-up-right", 1470, 45}, {"db-lb-zone-up", 3705, 135}}, // zone 3
        {{}, {}, {}, {}, {}, {}, {"rilb-blitz", 1905, 1050}, {"lilb-blitz", 2730, 1050}, {"db-lb-zone-up", 390, 660}, {"db-lb-zone-up", 4635, 660}, {"db-lb-zone-right", 1530, 240}, {"db-lb-zone-up-left", 3330, 240}}, // zone 4
        {}, // zone 6: no row
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-right", 1470, 45}, {}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 3705, 135}}, // zone 11
    },
    { // formation 6
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 390, 1185}, {"db-lb-zone-down-left", 1605, 945}, {"db-lb-zone-left", 2505, 930}, {"db-lb-zone-down-right", 4245, 1275}, {"db-lb-zone-up", 405, 645}, {"db-lb-zone-down-left", 4305, 975}, {"db-lb-zone-down-right", 2325, 255}}, // zone 1
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 390, 1185}, {"db-lb-zone-right", 2025, 930}, {"db-lb-zone-right", 3105, 915}, {"db-lb-zone-right", 4305, 1170}, {"db-lb-zone-up-right", 525, 645}, {"db-lb-zone-up", 4635, 690}, {"db-lb-zone-left", 1740, 240}}, // zone 2
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 930, 795}, {"db-lb-zone-up-right", 2100, 600}, {"db-lb-zone-up", 2970, 480}, {"db-lb-zone-up-left", 3705, 930}, {"db-lb-zone-up", 390, 510}, {"db-lb-zone-up", 4635, 510}, {"db-lb-zone-up-left", 1785, 0}}, // zone 3
        {{}, {}, {}, {}, {}, {"lolb-blitz", 900, 1305}, {"lilb-blitz", 1725, 1020}, {"db-lb-zone-up", 2970, 585}, {"rolb-blitz", 3975, 1320}, {"db-lb-zone-up", 390, 585}, {"db-lb-zone-up", 4635, 585}, {"db-lb-zone-left", 1710, 240}}, // zone 4
        {{}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 2475, 585}, {}, {}, {}, {}, {}}, // zone 6
        {}, // zone 10: no row
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-right", 2145, 15}}, // zone 11
    },
    { // formation 7
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 1500, 945}, {"db-lb-zone-down-left", 2670, 900}, {"db-lb-zone-down-right", 525, 975}, {"db-lb-zone-up-right", 4050, 690}, {"db-lb-zone-down-left", 4275, 1005}, {"db-lb-zone-down-left", 1050, 315}, {"db-lb-zone-down-left", 3375, 375}}, // zone 1
        {{}, {}, {}, {}, {}, {"db-lb-zone-up-left", 1515, 690}, {"db-lb-zone-up-left", 2550, 690}, {"db-lb-zone-right", 555, 930}, {"db-lb-zone-left", 3510, 930}, {"db-lb-zone-up", 4635, 645}, {"db-lb-zone-left", 855, 240}, {"db-lb-zone-up-left", 3315, 105}}, // zone 2
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 1920, 540}, {"db-lb-zone-up", 2970, 540}, {"db-lb-zone-up", 390, 525}, {"db-lb-zone-left", 3615, 930}, {"db-lb-zone-up", 4635, 525}, {"db-lb-zone-up-right", 1485, 30}, {"db-lb-zone-up", 3690, 30}}, // zone 3
        {}, // zone 4: no row
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 1920, 540}, {}, {}, {}, {}, {}, {}}, // zone 6
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-right", 1485, 30}, {}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 3690, 30}}, // zone 11
    },
    { // formation 8
        {{}, {}, {}, {}, {}, {"db-lb-zone-left", 2130, 930}, {"db-lb-zone-up-right", 465, 675}, {"db-lb-zone-down-left", 705, 990}, {"db-lb-zone-left", 3570, 945}, {"db-lb-zone-down-left", 4335, 945}, {"db-lb-zone-down-right", 1455, 270}, {"db-lb-zone-down-right", 3795, 300}}, // zone 1
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 2475, 645}, {"db-lb-zone-up", 390, 645}, {"db-lb-zone-right", 1185, 930}, {"db-lb-zone-left", 3510, 930}, {"db-lb-zone-up", 4635, 645}, {"db-lb-zone-left", 990, 240}, {"db-lb-zone-up-left", 3360, 135}}, // zone 2
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 2475, 540}, {"db-lb-zone-up", 390, 540}, {"db-lb-zone-up-right", 1140, 735}, {"db-lb-zone-up-left", 3585, 735}, {"db-lb-zone-up", 4635, 540}, {"db-lb-zone-up-left", 990, 15}, {"db-lb-zone-up", 3720, 15}}, // zone 3
        {{}, {}, {}, {}, {}, {"mlb-blitz", 2460, 1065}, {"db-lb-zone-up", 390, 540}, {"lilb-blitz", 915, 1065}, {"rilb-blitz", 3960, 1065}, {"db-lb-zone-up", 4635, 540}, {"db-lb-zone-up-left", 990, 15}, {"db-lb-zone-up", 3720, 15}}, // zone 4
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 2475, 540}, {}, {}, {}, {}, {}, {}}, // zone 6
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-left", 990, 15}, {}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 3720, 15}}, // zone 11
    },
    { // formation 9
        {{}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-right", 1305, 945}, {"db-lb-zone-right", 2580, 945}, {"db-lb-zone-up-left", 3375, 420}, {"db-lb-zone-up", 315, 645}, {"db-lb-zone-left", 4260, 960}}, // zone 1
        {{}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up", 1170, 645}, {"db-lb-zone-up", 2475, 645}, {"db-lb-zone-up", 3750, 345}, {"db-lb-zone-up", 315, 645}, {"db-lb-zone-left", 4260, 960}}, // zone 2
        {}, // zone 3: no row
        {}, // zone 4: no row
        {}, // zone 6: no row
        {}, // zone 10: no row
        {}, // zone 11: no row
    },
    { // formation 10
        {{}, {}, {}, {}, {}, {"db-lb-zone-up-left", 1515, 705}, {"db-lb-zone-right", 3060, 930}, {"db-lb-zone-down", 390, 945}, {"db-lb-zone-up-left", 660, 705}, {"db-lb-zone-down-left", 4305, 975}, {"db-lb-zone-down-left", 4185, 705}, {"db-lb-zone-down-right", 2340, 240}}, // zone 1
        {{}, {}, {}, {}, {}, {"db-lb-zone-up", 1920, 630}, {"db-lb-zone-left", 2580, 930}, {"db-lb-zone-up", 405, 630}, {"db-lb-zone-up", 1050, 630}, {"db-lb-zone-up-left", 4275, 675}, {"db-lb-zone-left", 3630, 975}, {"db-lb-zone-right", 2340, 240}}, // zone 2
        {{}, {}, {}, {}, {}, {"db-lb-zone-up-right", 2055, 630}, {"db-lb-zone-up", 2970, 555}, {"db-lb-zone-up", 405, 555}, {"db-lb-zone-right", 1110, 930}, {"db-lb-zone-up", 4635, 555}, {"db-lb-zone-up-left", 3720, 780}, {"db-lb-zone-up-left", 1770, 15}}, // zone 3
        {{}, {}, {}, {}, {}, {"lilb-blitz", 1785, 1065}, {"db-lb-zone-left", 2580, 930}, {"db-lb-zone-up", 405, 630}, {"lilb-blitz", 930, 1065}, {"db-lb-zone-up-left", 4275, 675}, {"rilb-blitz", 4035, 1110}, {"db-lb-zone-right", 2340, 240}}, // zone 4
        {{}, {}, {}, {}, {}, {"db-lb-zone-up-right", 2055, 630}, {}, {}, {}, {}, {}, {}}, // zone 6
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-left", 1770, 15}}, // zone 10
        {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"db-lb-zone-up-left", 3720, 780}, {}}, // zone 11
    },
};
// Grouped by formation, with ids rising inside a group but not across groups: formation 2 starts
// at 20 after formation 1 ends at 120. A search by id must therefore walk the table or build an
// index, as a binary search would miss rows. Reading play 65: formation 1, slant left, three
// calls, namely zone 2 and blitzers 6 and 7. A new row needs a free id, a matching call count, and
// an entry in kZoneDrops or kBlitzPaths for each of its calls.
inline constexpr AssignmentRow kAssignmentRows[] = {
    {1, 62, 3, 2, {{{'Z', 10}, {'Z', 11}}}}, // "43-norm-TMan-R"
    {1, 63, 2, 2, {{{'Z', 10}, {'Z', 11}}}}, // "43-norm-TMan-L"
    {1, 64, 1, 2, {{{'B', 7}, {'B', 8}}}}, // "43-pass-Man-B7,8"
    {1, 65, 2, 3, {{{'Z', 2}, {'B', 6}, {'B', 7}}}}, // "43-norm-MZ-B6,7-L"
    {1, 66, 1, 2, {{{'Z', 1}, {'B', 11}}}}, // "43-pass-SZ-B11"
    {1, 67, 2, 2, {{{'Z', 10}, {'B', 5}}}}, // "43-run-Man-B5-L"
    {1, 68, 1, 2, {{{'B', 5}, {'B', 7}}}}, // "43-run-Man-B5,7"
    {1, 69, 3, 2, {{{'Z', 10}, {'B', 7}}}}, // "43-run-M-B7-R"
    {1, 70, 1, 2, {{{'Z', 10}, {'Z', 6}}}}, // "43-run-Man"
    {1, 71, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "43-pass-TMan"
    {1, 72, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "43-norm-Man"
    {1, 73, 1, 3, {{{'Z', 2}, {'B', 5}, {'B', 6}}}}, // "43-norm-MZ-B5,6"
    {1, 74, 1, 1, {{{'B', 5}}}}, // "43-pass-Man-B5"
    {1, 75, 1, 2, {{{'B', 7}, {'Z', 10}}}}, // "43-pass-Man-B8"
    {1, 76, 1, 1, {{{'Z', 1}}}}, // "43-run-SZ"
    {1, 77, 1, 2, {{{'Z', 1}, {'B', 5}}}}, // "43-run-SZ-B5"
    {1, 78, 1, 3, {{{'Z', 1}, {'B', 5}, {'B', 7}}}}, // "43-norm-SZ-B5,7"
    {1, 79, 1, 2, {{{'Z', 1}, {'B', 11}}}}, // "43-norm-SZ-B11"
    {1, 80, 1, 3, {{{'Z', 2}, {'B', 5}, {'B', 7}}}}, // "43-pass-MZ-B5,7"
    {1, 81, 1, 3, {{{'Z', 3}, {'B', 5}, {'B', 7}}}}, // "43-norm-DZ-B5,7"
    {1, 82, 1, 2, {{{'B', 10}, {'B', 11}}}}, // "43-pass-Man-B10,11"
    {1, 115, 4, 1, {{{'Z', 4}}}}, // "43-pass-ZoneBlitz"
    {1, 116, 1, 1, {{{'Z', 1}}}}, // "43-norm-TMan"
    {1, 117, 1, 1, {{{'Z', 3}}}}, // "43-pass-DZ"
    {1, 118, 1, 1, {{{'Z', 2}}}}, // "43-norm-MZ"
    {1, 119, 1, 2, {{{'Z', 2}, {'B', 5}}}}, // "43-norm-MZ-B5,6"
    {1, 120, 1, 2, {{{'Z', 3}, {'B', 6}}}}, // "43-pass-DZ-B6"
    {2, 20, 1, 1, {{{'Z', 2}}}}, // "34-pass-MZ"
    {2, 21, 2, 3, {{{'Z', 10}, {'B', 4}, {'B', 7}}}}, // "34-run-Man-B4,7-L"
    {2, 22, 3, 2, {{{'B', 7}, {'B', 11}}}}, // "34-pass-B7,11-R"
    {2, 23, 1, 4, {{{'Z', 2}, {'B', 4}, {'B', 6}, {'B', 7}}}}, // "34-norm-MZ-B4,6,7"
    {2, 25, 1, 6, {{{'Z', 2}, {'B', 4}, {'B', 5}, {'B', 6}, {'B', 7}, {'B', 11}}}}, // "34-pass-MZ-B4,5,6,7,11"
    {2, 26, 4, 1, {{{'Z', 4}}}}, // "34-pass-ZoneBlitz"
    {2, 27, 1, 4, {{{'B', 4}, {'B', 5}, {'B', 6}, {'B', 7}}}}, // "34-run-Man-B4,5,6,7"
    {2, 28, 1, 3, {{{'B', 6}, {'Z', 10}, {'Z', 11}}}}, // "34-norm-Man-B6"
    {2, 29, 1, 2, {{{'B', 7}, {'Z', 10}}}}, // "34-pass-Man-B7"
    {2, 30, 2, 4, {{{'Z', 2}, {'B', 4}, {'B', 5}, {'B', 8}}}}, // "34-run-MZ-B4,5,8-L"
    {2, 31, 3, 4, {{{'Z', 2}, {'B', 4}, {'B', 6}, {'B', 11}}}}, // "34-pass-MZ-B4,6,11-R"
    {2, 32, 1, 1, {{{'Z', 3}}}}, // "34-pass-DZ"
    {2, 33, 1, 4, {{{'Z', 2}, {'B', 4}, {'B', 7}, {'B', 11}}}}, // "34-pass-MZ-B4,7,11"
    {2, 34, 1, 1, {{{'Z', 1}}}}, // "34-run-SZ"
    {2, 35, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "34-norm-TMan"
    {2, 36, 1, 1, {{{'Z', 2}}}}, // "34-norm-MZ"
    {2, 37, 3, 2, {{{'Z', 10}, {'Z', 11}}}}, // "34-norm-TMan-R"
    {2, 39, 1, 3, {{{'Z', 1}, {'B', 5}, {'B', 6}}}}, // "34-pass-SZ-B5,6"
    {2, 40, 1, 1, {{{'Z', 1}}}}, // "34-norm-SZ"
    {2, 121, 1, 2, {{{'Z', 1}, {'B', 6}}}}, // "34-norm-SZ-B6-Spy"
    {2, 122, 1, 2, {{{'Z', 2}, {'B', 5}}}}, // "34-norm-MZ-B5"
    {2, 123, 1, 2, {{{'Z', 3}, {'B', 7}}}}, // "34-norm-DZ-B7"
    {2, 124, 1, 3, {{{'Z', 10}, {'B', 5}, {'B', 7}}}}, // "34-run-Man-B5,7"
    {2, 125, 1, 3, {{{'Z', 10}, {'B', 5}, {'B', 7}}}}, // "34-pass-Man-B5,7"
    {3, 126, 1, 2, {{{'B', 5}, {'B', 6}}}}, // "46-norm-Man-B5,6"
    {3, 127, 1, 5, {{{'Z', 3}, {'B', 5}, {'B', 6}, {'B', 7}, {'B', 11}}}}, // "46-pass-MZ-B5,6,7,11"
    {3, 128, 1, 2, {{{'Z', 3}, {'B', 10}}}}, // "46-pass-DZ-B10"
    {3, 129, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "46-norm-Man"
    {3, 130, 1, 2, {{{'B', 6}, {'B', 11}}}}, // "46-run-Man-B6,11"
    {3, 131, 1, 2, {{{'B', 6}, {'Z', 10}}}}, // "46-run-Man-B6"
    {3, 132, 1, 1, {{{'Z', 10}}}}, // "46-norm-TMan-Spy"
    {3, 133, 1, 2, {{{'B', 7}, {'B', 11}}}}, // "46-pass-Man-B7,11"
    {3, 134, 1, 1, {{{'Z', 3}}}}, // "46-pass-DZ"
    {3, 135, 1, 1, {{{'Z', 2}}}}, // "46-norm-MZ"
    {3, 136, 1, 2, {{{'B', 5}, {'B', 11}}}}, // "46-pass-Man-B5,11"
    {3, 137, 1, 2, {{{'B', 6}, {'B', 11}}}}, // "46-run-Man-B6,7"
    {3, 138, 1, 2, {{{'Z', 2}, {'B', 7}}}}, // "46-norm-MZ-B7"
    {3, 139, 1, 1, {{{'Z', 3}}}}, // "46-norm-DZ"
    {3, 140, 1, 1, {{{'Z', 2}}}}, // "46-pass-MZ"
    {3, 141, 1, 4, {{{'Z', 2}, {'B', 5}, {'B', 6}, {'B', 7}}}}, // "46-run-MZ-B5,6,7"
    {3, 142, 1, 2, {{{'Z', 1}, {'B', 6}}}}, // "46-norm-SZ-B6"
    {3, 143, 4, 1, {{{'Z', 4}}}}, // "46-pass-ZoneBlitz"
    {3, 144, 1, 1, {{{'Z', 1}}}}, // "46-norm-SZ"
    {3, 145, 1, 2, {{{'Z', 3}, {'B', 7}}}}, // "46-pass-DZ-B7"
    {4, 146, 1, 3, {{{'B', 4}, {'B', 5}, {'B', 6}}}}, // "335-pass-Man-B4,5,6"
    {4, 147, 1, 1, {{{'Z', 2}}}}, // "335-norm-MZ"
    {4, 148, 1, 1, {{{'B', 4}}}}, // "335-norm-Man-B4"
    {4, 149, 1, 2, {{{'B', 8}, {'B', 10}}}}, // "335-run-Man-B8,10"
    {4, 150, 1, 3, {{{'Z', 2}, {'B', 7}, {'B', 9}}}}, // "335-pass-MZ-B7,9"
    {4, 151, 1, 6, {{{'Z', 2}, {'B', 4}, {'B', 5}, {'B', 6}, {'B', 8}, {'B', 10}}}}, // "335-run-MZ-B4,5,6,8,10"
    {4, 152, 1, 2, {{{'Z', 2}, {'B', 10}}}}, // "335-norm-MZ-B10"
    {4, 153, 1, 2, {{{'Z', 2}, {'B', 8}}}}, // "335-norm-SZ-B8"
    {4, 154, 1, 1, {{{'Z', 3}}}}, // "335-pass-DZ"
    {4, 155, 4, 1, {{{'Z', 4}}}}, // "335-pass-ZoneBlitz"
    {4, 156, 1, 2, {{{'Z', 11}, {'Z', 10}}}}, // "335-norm-Man"
    {4, 157, 1, 1, {{{'B', 4}}}}, // "335-pass-Man-B4"
    {4, 158, 1, 3, {{{'B', 5}, {'B', 6}, {'B', 8}}}}, // "335-run-Man-B5,6,8"
    {4, 159, 1, 1, {{{'Z', 11}}}}, // "335-run-Man-Spy"
    {4, 160, 1, 2, {{{'Z', 11}, {'Z', 10}}}}, // "335-pass-TMan"
    {5, 161, 1, 1, {{{'Z', 10}}}}, // "52-norm-Man"
    {5, 162, 1, 2, {{{'B', 6}, {'B', 11}}}}, // "52-run-Man-B6,11"
    {5, 163, 1, 1, {{{'Z', 2}}}}, // "52-norm-MZ"
    {5, 164, 1, 1, {{{'Z', 3}}}}, // "52-pass-DZ"
    {5, 165, 1, 0, {{}}}, // "52-run-TMan-Spy"
    {5, 166, 4, 1, {{{'Z', 4}}}}, // "52-norm-ZoneBlitz"
    {5, 167, 1, 2, {{{'B', 6}, {'B', 7}}}}, // "52-run-Man-B6,7"
    {5, 168, 1, 1, {{{'Z', 2}}}}, // "52-pass-MZ"
    {6, 169, 1, 1, {{{'B', 6}}}}, // "44-norm-Man-B6"
    {6, 170, 1, 2, {{{'B', 6}, {'B', 7}}}}, // "44-run-Man-B6,7"
    {6, 171, 1, 1, {{{'Z', 2}}}}, // "44-pass-MZ"
    {6, 172, 1, 1, {{{'Z', 11}}}}, // "44-norm-Man-Spy"
    {6, 173, 1, 2, {{{'Z', 1}, {'B', 10}}}}, // "44-pass-SZ-B10"
    {6, 174, 1, 1, {{{'Z', 3}}}}, // "44-pass-DZ"
    {6, 175, 1, 2, {{{'B', 5}, {'B', 8}}}}, // "44-run-Man-B5,8"
    {6, 176, 1, 2, {{{'Z', 2}, {'B', 7}}}}, // "44-norm-MZ-B7"
    {6, 177, 4, 1, {{{'Z', 4}}}}, // "44-pass-ZoneBlitz"
    {6, 178, 1, 5, {{{'Z', 2}, {'B', 5}, {'B', 6}, {'B', 7}, {'B', 8}}}}, // "44-pass-MZ-B5,6,7,8"
    {6, 179, 1, 5, {{{'Z', 2}, {'B', 5}, {'B', 6}, {'B', 7}, {'B', 8}}}}, // "44-run-MZ-B5,6,7,8"
    {6, 180, 1, 2, {{{'B', 6}, {'B', 7}}}}, // "44-norm-Man-B6,7"
    {6, 181, 1, 2, {{{'B', 5}, {'Z', 11}}}}, // "44-norm-Man-B5"
    {7, 51, 1, 3, {{{'Z', 2}, {'B', 5}, {'B', 8}}}}, // "Nickel-MZ-B5,8"
    {7, 52, 1, 2, {{{'Z', 2}, {'B', 6}}}}, // "Nickel-pass-MZ-B6"
    {7, 53, 1, 2, {{{'Z', 3}, {'B', 8}}}}, // "Nickel-norm-DZ-B8"
    {7, 54, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "Nickel-norm-TMan"
    {7, 55, 1, 3, {{{'Z', 2}, {'B', 10}, {'B', 11}}}}, // "Nickel-norm-MZ-B10,11"
    {7, 56, 1, 1, {{{'Z', 1}}}}, // "Nickel-pass-SZ"
    {7, 83, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "Nickel-norm-Man"
    {7, 84, 3, 2, {{{'B', 5}, {'B', 6}}}}, // "Nickel-run-Man-B5,6-R"
    {7, 85, 3, 1, {{{'B', 10}}}}, // "Nickel-pass-Man-B10"
    {7, 86, 1, 2, {{{'B', 5}, {'B', 6}}}}, // "Nickel-pass-Man-B5,6"
    {7, 87, 1, 1, {{{'Z', 2}}}}, // "Nickel-pass-MZ"
    {7, 88, 1, 3, {{{'Z', 2}, {'B', 6}, {'B', 11}}}}, // "Nickel-norm-MZ-B6,11"
    {7, 89, 1, 2, {{{'Z', 2}, {'B', 11}}}}, // "Nickel-MZ-B11"
    {7, 90, 1, 1, {{{'Z', 3}}}}, // "Nickel-pass-DZ"
    {7, 91, 1, 2, {{{'B', 6}, {'Z', 10}}}}, // "Nickel-norm-Man-B6"
    {8, 57, 1, 3, {{{'Z', 2}, {'B', 8}, {'B', 7}}}}, // "Dime-norm-MZ-B7,8"
    {8, 58, 4, 1, {{{'Z', 4}}}}, // "Dime-pass-ZoneBlitz"
    {8, 59, 1, 2, {{{'Z', 3}, {'B', 6}}}}, // "Dime-pass-DZ-B6"
    {8, 60, 1, 2, {{{'B', 5}, {'Z', 10}}}}, // "Dime-norm-Man-B5"
    {8, 92, 1, 1, {{{'Z', 1}}}}, // "Dime-run-SZ"
    {8, 93, 1, 2, {{{'B', 6}, {'B', 10}}}}, // "Dime-pass-Man-B6,10"
    {8, 94, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "Dime-norm-Man"
    {8, 95, 1, 2, {{{'B', 11}, {'Z', 10}}}}, // "Dime-norm-Man-B11"
    {8, 96, 1, 1, {{{'Z', 2}}}}, // "Dime-pass-MZ"
    {8, 97, 1, 1, {{{'Z', 3}}}}, // "Dime-pass-DZ"
    {8, 98, 1, 1, {{{'Z', 2}}}}, // "Dime-norm-MZ"
    {8, 99, 1, 2, {{{'Z', 2}, {'B', 8}}}}, // "Dime-run-MZ-B8"
    {8, 100, 2, 2, {{{'B', 6}, {'Z', 10}}}}, // "Dime-pass-Man-B5-L"
    {8, 101, 1, 4, {{{'Z', 2}, {'B', 6}, {'B', 8}, {'B', 11}}}}, // "Dime-pass-MZ-B6,8,11"
    {8, 102, 1, 0, {{}}}, // "Dime-pass-Man"
    {8, 103, 1, 1, {{{'Z', 2}}}}, // "Dime-run-MZ"
    {9, 104, 1, 2, {{{'B', 7}, {'B', 9}}}}, // "GL-norm-Man-B7,9"
    {9, 105, 1, 1, {{{'Z', 1}}}}, // "GL-pass-SZ"
    {9, 106, 1, 5, {{{'B', 7}, {'B', 8}, {'B', 9}, {'B', 10}, {'B', 11}}}}, // "GL-run-BlitzAll"
    {9, 107, 1, 1, {{{'Z', 1}}}}, // "GL-run-SZ"
    {9, 108, 2, 1, {{{'Z', 1}}}}, // "GL-run-SZ-L"
    {9, 109, 3, 1, {{{'Z', 1}}}}, // "GL-run-SZ-R"
    {9, 110, 1, 0, {{}}}, // "GL-norm-Man"
    {9, 111, 1, 3, {{{'Z', 2}, {'B', 10}, {'B', 11}}}}, // "GL-pass-MZ-B10,11"
    {9, 112, 1, 4, {{{'Z', 2}, {'B', 7}, {'B', 8}, {'B', 9}}}}, // "GL-run-Man-B7,8,9"
    {10, 24, 4, 1, {{{'Z', 4}}}}, // "425-pass-ZoneBlitz"
    {10, 38, 1, 2, {{{'B', 5}, {'B', 11}}}}, // "425-run-Man-B5,11"
    {10, 41, 1, 2, {{{'Z', 10}, {'Z', 11}}}}, // "425-norm-Man"
    {10, 42, 1, 2, {{{'B', 6}, {'Z', 10}}}}, // "425-norm-Man-B6"
    {10, 43, 1, 2, {{{'B', 8}, {'B', 10}}}}, // "425-norm-Man-B8,10"
    {10, 44, 1, 3, {{{'Z', 2}, {'B', 7}, {'B', 9}}}}, // "425-pass-MZ-B7,9"
    {10, 45, 1, 1, {{{'Z', 3}}}}, // "425-norm-DZ"
    {10, 46, 1, 1, {{{'Z', 2}}}}, // "425-pass-MZ"
    {10, 47, 2, 2, {{{'B', 6}, {'B', 8}}}}, // "425-run-Man-B6,8-L"
    {10, 48, 1, 2, {{{'B', 5}, {'B', 6}}}}, // "425-run-Man-B5,6"
    {10, 49, 1, 1, {{{'Z', 10}}}}, // "425-norm-TMan-Spy"
    {10, 50, 1, 5, {{{'Z', 2}, {'B', 5}, {'B', 6}, {'B', 8}, {'B', 10}}}}, // "425-pass-MZ-B5,6,8,10"
    {10, 61, 1, 4, {{{'Z', 2}, {'B', 6}, {'B', 8}, {'B', 10}}}}, // "425-run-MZ-B6,8,10"
    {10, 113, 1, 2, {{{'Z', 2}, {'B', 9}}}}, // "425-norm-MZ-B9"
    {10, 114, 1, 1, {{{'Z', 3}}}}, // "425-pass-DZ"
};

} // namespace defdiagram
