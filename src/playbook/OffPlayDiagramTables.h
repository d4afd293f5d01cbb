#pragma once
// The offensive diagram's tables: marker spots, the formations' personnel, the
// route pictures' offsets and the run-path pictures of every run play. The
// picture generator includes this header too, so the pictures it draws are the
// ones the diagrams ask for, under the same names and at the same spots.
//
// Every Left and Top is in twips from the field picture's top left corner; the
// larger the Top, the deeper behind the line of scrimmage.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace offdiagram {

// A player marker's picture, and the folder of every offensive diagram picture.
inline constexpr std::int32_t kMarkerWidth = 465;
inline constexpr std::int32_t kMarkerHeight = 225;
inline constexpr std::string_view kFolder = "graphics/screens/offplaydiagram";
inline constexpr std::string_view kFieldPicture = "offensefield.jpg";
// The field picture, large enough for every marker and picture laid on it.
inline constexpr std::int32_t kFieldWidth = 5100;
inline constexpr std::int32_t kFieldHeight = 2850;
// The line of scrimmage: the linemen's markers stand on it.
inline constexpr std::int32_t kLineOfScrimmage = 1650;

// The five star bands of the markers, lowest first, and the replay's result
// colours (the same words).
inline constexpr std::array<std::string_view, 5> kBandColours = {"red", "orange", "yellow", "green", "blue"};

struct MarkerSpot {
    std::string_view sCode;
    std::int32_t lLeft;
    std::int32_t lTop;
};

inline constexpr std::array<MarkerSpot, 27> kMarkerSpots = {{
    {"QB1", 2340, 1920}, {"RB1", 2340, 2235}, {"RB2", 1700, 2550}, {"RB3", 2900, 2400}, {"RB4", 1650, 2550},
    {"FB1", 2340, 2550}, {"FB2", 2980, 2550}, {"FB3", 3050, 2230}, {"FB4", 1650, 2230},
    {"SE1", 375, 1650},  {"SE2", 375, 1920},  {"SE3", 75, 1650},   {"FL1", 4590, 1650}, {"FL2", 4590, 1920},
    {"WR3", 745, 1920},  {"WR4", 3925, 1920}, {"WR5", 3700, 1920}, {"WR6", 4130, 1650}, {"WR7", 495, 1920},
    {"WR8", 975, 1920},  {"TE1", 3740, 1650}, {"TE2", 945, 1650},  {"TE3", 4200, 1920}, {"TE4", 3740, 1920},
    {"WB1", 945, 2050},  {"WB2", 3740, 2050}, {"WB3", 3050, 2550},
}};

constexpr const MarkerSpot* FindMarkerSpot(std::string_view sCode) {
    for (const MarkerSpot& s : kMarkerSpots)
        if (s.sCode == sCode)
            return &s;
    return nullptr;
}

// The linemen, markers 7 to 11, LT to RT: never moved.
inline constexpr std::array<std::string_view, 5> kLinemanKeys = {"LT", "LG", "C", "RG", "RT"};
inline constexpr std::array<std::int32_t, 5> kLinemanLeft = {1405, 1875, 2340, 2805, 3270};
inline constexpr std::int32_t kLinemanTop = 1650;
inline constexpr std::int32_t kLinemanLabelTop = 1680;
// A moved label stands this far below its marker's top.
inline constexpr std::int32_t kLabelDrop = 25;

// Markers 1 to 6 of a formation: the label's position key and the marker's spot.
struct FormationSpot {
    std::string_view sKey;
    std::string_view sCode;
};
using FormationSpots = std::array<FormationSpot, 6>;

// Index 1 to 15 by formation id; entry 0 unused.
inline constexpr std::array<FormationSpots, 16> kFormationSpots = {{
    {},
    {{{"QB", "QB1"}, {"RB", "FB1"}, {"TE2", "TE2"}, {"SE", "SE2"}, {"FL", "FL2"}, {"TE", "TE1"}}},  // Double TE
    {{{"QB", "QB1"}, {"FB", "FB1"}, {"RB", "WB1"}, {"SE", "SE1"}, {"FL", "FL1"}, {"WB", "WB2"}}},  // Flexbone
    {{{"QB", "QB1"}, {"FB", "RB1"}, {"RB", "FB1"}, {"TE2", "TE2"}, {"TE", "TE1"}, {"TE3", "TE3"}}}, // Goal Line
    {{{"QB", "QB1"}, {"FB", "RB1"}, {"RB", "FB1"}, {"SE", "SE1"}, {"FL", "FL2"}, {"TE", "TE1"}}},  // I Form
    {{{"QB", "QB1"}, {"FB", "RB1"}, {"RB", "FB1"}, {"TE2", "TE2"}, {"SE", "FL2"}, {"TE", "TE1"}}}, // I Form Big
    {{{"QB", "QB1"}, {"RB", "RB2"}, {"FB", "FB2"}, {"SE", "SE1"}, {"FL", "FL2"}, {"TE", "TE1"}}},  // Pro Set
    {{{"QB", "QB1"}, {"RB", "FB1"}, {"WR4", "WR3"}, {"SE", "SE1"}, {"FL", "FL1"}, {"WR3", "WR4"}}}, // Quads
    {{{"QB", "FB1"}, {"RB", "RB3"}, {"WR3", "WR3"}, {"SE", "SE1"}, {"FL", "FL1"}, {"TE", "TE4"}}}, // Shotgun
    {{{"QB", "QB1"}, {"RB", "FB1"}, {"WR3", "WR3"}, {"SE", "SE1"}, {"FL", "FL2"}, {"TE", "TE1"}}}, // Single Back
    {{{"QB", "QB1"}, {"WR5", "WR5"}, {"WR3", "WR3"}, {"SE", "SE1"}, {"FL", "FL2"}, {"WR4", "WR6"}}}, // Spread
    {{{"QB", "QB1"}, {"RB", "FB1"}, {"FB", "FB3"}, {"SE", "SE1"}, {"FL", "FL2"}, {"TE", "TE1"}}},  // Strong
    {{{"QB", "QB1"}, {"RB", "FB1"}, {"FL", "WR7"}, {"SE", "SE3"}, {"WR3", "WR8"}, {"TE", "TE1"}}}, // Trips
    {{{"QB", "QB1"}, {"RB", "FB1"}, {"FB", "FB4"}, {"SE", "SE1"}, {"FL", "FL2"}, {"TE", "TE1"}}},  // Weak
    {{{"QB", "QB1"}, {"RB", "RB4"}, {"FB", "FB1"}, {"SE", "SE1"}, {"WB", "WB3"}, {"TE", "TE1"}}},  // Wing T
    {{{"QB", "QB1"}, {"RB", "RB4"}, {"FB", "RB1"}, {"SE", "SE1"}, {"WB", "WB3"}, {"TE", "TE1"}}},  // Wishbone
}};

// The position key of an option slot's lineup slot code; empty for a code
// that carries no route.
constexpr std::string_view OptionKey(std::int16_t iCode) {
    switch (iCode) {
    case 1: return "RB";
    case 2: return "FB";
    case 3: return "SE";
    case 4: return "FL";
    case 5: return "WR3";
    case 6: return "TE";
    case 7: return "QB";
    case 10: return "WB";
    case 12: return "TE2";
    case 13: return "TE3";
    case 14: return "WR4";
    case 15: return "WR5";
    default: return "";
    }
}

// The spot of the marker that carries a position key in a formation; nullptr
// when the formation has no such label.
constexpr const MarkerSpot* KeySpot(std::int16_t iFormation, std::string_view sKey) {
    if (iFormation < 1 || iFormation > 15 || sKey.empty())
        return nullptr;
    for (const FormationSpot& f : kFormationSpots[static_cast<std::size_t>(iFormation)])
        if (f.sKey == sKey)
            return FindMarkerSpot(f.sCode);
    return nullptr;
}

// ---------------------------------------------------------------- routes

// Route kinds by their letter (compared exactly) and the piece each adds to a name.
struct RouteKind {
    char cLetter;
    std::string_view sPiece;
};
inline constexpr std::array<RouteKind, 9> kRouteKinds = {{
    {'f', "flare"}, {'c', "-corner"}, {'x', "-cross"}, {'h', "-hook"}, {'i', "-in"},
    {'o', "-out"}, {'p', "-post"}, {'s', "-streak"}, {'u', "-out-and-up"},
}};

constexpr const RouteKind* FindRouteKind(char cLetter) {
    for (const RouteKind& k : kRouteKinds)
        if (k.cLetter == cLetter)
            return &k;
    return nullptr;
}

inline constexpr std::array<std::string_view, 4> kDepthWords = {"", "short", "medium", "long"};

// A route picture's name: the depth word, the kind's piece ("flare" alone for
// a flare), then "-right" for side "R" or "-left" for "L". A letter without a
// kind gives the depth word and the side alone.
inline std::string RouteImageName(std::int16_t iDepth, std::string_view sLetter, std::string_view sSide) {
    std::string sName;
    if (iDepth >= 1 && iDepth <= 3)
        sName = kDepthWords[static_cast<std::size_t>(iDepth)];
    const RouteKind* pKind = sLetter.size() == 1 ? FindRouteKind(sLetter[0]) : nullptr;
    if (pKind && pKind->cLetter == 'f')
        sName = std::string(pKind->sPiece);
    else if (pKind)
        sName += pKind->sPiece;
    if (sSide == "R")
        sName += "-right";
    else if (sSide == "L")
        sName += "-left";
    return sName;
}

// Offset of a drawn route picture from its receiver's marker.
struct RouteOffset {
    bool bDrawn; // false: no route of the catalogue draws this picture
    std::int32_t lLeft;
    std::int32_t lTop;
};
// By kind letter, depth 1 to 3 and side (0 left, 1 right).
struct SidedRouteOffsets {
    char cLetter;
    std::array<std::array<RouteOffset, 2>, 4> aDepth; // depth 0 unused
};
inline constexpr RouteOffset kNone = {false, 0, 0};
inline constexpr std::array<SidedRouteOffsets, 7> kRouteOffsets = {{
    {'c', {{{kNone, kNone}, {{{true, -90, -535}, {true, 205, -510}}}, {{{true, -365, -1060}, {true, 210, -1060}}}, {kNone, kNone}}}},
    {'x', {{{kNone, kNone}, {{{true, -1235, -500}, {true, 230, -485}}}, {{{true, -1645, -985}, {true, 230, -980}}}, {{kNone, {true, 230, -1470}}}}}},
    {'h', {{{kNone, kNone}, {{{true, -100, -495}, {true, 205, -480}}}, {{{true, -125, -990}, {true, 200, -995}}}, {{{true, -115, -1560}, {true, 210, -1580}}}}}},
    {'i', {{{kNone, kNone}, {{{true, -315, -470}, {true, 210, -465}}}, {{{true, -315, -915}, {true, 215, -915}}}, {{{true, -320, -1500}, {true, 200, -1525}}}}}},
    {'o', {{{kNone, kNone}, {{{true, -10, -390}, {true, 205, -385}}}, {{{true, -10, -915}, {true, 200, -915}}}, {{{true, -5, -1465}, {true, 210, -1495}}}}}},
    {'p', {{{kNone, kNone}, {{{true, -80, -525}, {true, 190, -525}}}, {{{true, -360, -1050}, {true, 210, -1050}}}, {{{true, -365, -1505}, {true, 215, -1495}}}}}},
    {'u', {{{kNone, kNone}, {kNone, kNone}, {{{true, -65, -885}, {true, 215, -895}}}, {{{true, -50, -1480}, {true, 205, -1470}}}}}},
}};
// A streak without a side, by depth 1 to 3; the medium streak marked left.
inline constexpr std::array<RouteOffset, 4> kStreakOffsets = {{kNone, {true, 165, -495}, {true, 175, -945}, {true, 175, -1550}}};
inline constexpr RouteOffset kMediumStreakLeft = {true, -205, -780};
// A hook to the right from the rightmost spots stands this far right of the marker.
inline constexpr std::int32_t kSidelineSpotLeft = 4590;
inline constexpr std::int32_t kSidelineHookRight = 120;

// The offset of a drawn picture (kind letter, drawn depth, side "L", "R" or
// none); not drawn when the table has none.
constexpr RouteOffset RouteOffsetOf(char cLetter, std::int16_t iDepth, std::string_view sSide) {
    if (iDepth < 1 || iDepth > 3)
        return kNone;
    if (cLetter == 's') {
        if (sSide.empty())
            return kStreakOffsets[static_cast<std::size_t>(iDepth)];
        return sSide == "L" && iDepth == 2 ? kMediumStreakLeft : kNone;
    }
    if (sSide != "L" && sSide != "R")
        return kNone;
    for (const SidedRouteOffsets& r : kRouteOffsets)
        if (r.cLetter == cLetter)
            return r.aDepth[static_cast<std::size_t>(iDepth)][sSide == "R" ? 1 : 0];
    return kNone;
}

// Routes placed by a row of their own instead of the offset rule.
struct SpecialRoute {
    std::int16_t iFormation;
    std::string_view sKey;
    std::string_view sRoute;
    std::string_view sPicture;
    std::int32_t lLeft;
    std::int32_t lTop;
};
inline constexpr std::array<SpecialRoute, 3> kSpecialRoutes = {{
    {4, "RB", "iL1", "medium-in-left", 2040, 1335},
    {6, "RB", "iR2", "long-in-right", 1900, 1100},
    {15, "WB", "s1", "long-streak", 3205, 1175},
}};

// Flares stand at their formation's spots.
struct FlareSpot {
    std::int16_t iFormation;
    std::string_view sKey;
    std::string_view sRoute;
    std::int32_t lLeft;
    std::int32_t lTop;
};
inline constexpr std::array<FlareSpot, 32> kFlareSpots = {{
    {2, "RB", "fL1", -15, 2085},   {2, "WB", "fR1", 4095, 2070},
    {3, "RB", "fL1", 1365, 2565},
    {4, "RB", "fL1", 1520, 2565},  {4, "FB", "fR1", 2790, 2250},
    {5, "RB", "fR1", 2805, 2565},  {5, "FB", "fL1", 1350, 2265},  {5, "FB", "fR1", 2805, 2250},
    {5, "TE", "fR1", 4050, 1635},  {5, "TE2", "fL1", 45, 1650},
    {6, "RB", "fL1", 735, 2565},   {6, "FB", "fR1", 3435, 2565},
    {7, "WR4", "fL1", 150, 1845},
    {8, "RB", "fR1", 3345, 2415},  {8, "WR3", "fL1", 120, 1860},  {8, "TE", "fR1", 3975, 1890},
    {9, "RB", "fL1", 1410, 2565},  {9, "RB", "fR1", 2790, 2580},  {9, "WR3", "fL1", 120, 1860},
    {9, "TE", "fR1", 3930, 1590},
    {10, "WR3", "fL1", 195, 1845},
    {11, "RB", "fR1", 2790, 2580}, {11, "FB", "fR1", 3420, 2250}, {11, "TE", "fR1", 3900, 1575},
    {12, "RB", "fR1", 2790, 2580}, {12, "WR3", "fL1", 80, 2040},  {12, "TE", "fR1", 3930, 1590},
    {13, "RB", "fL1", 1395, 2565}, {13, "FB", "fL1", 690, 2265},
    {14, "RB", "fL1", 720, 2565},  {14, "WB", "fR1", 3465, 2565},
    {15, "FB", "fL1", 1360, 2265},
}};

// The roll-out and play-action pictures, drawn plain in route image 5.
inline constexpr std::string_view kRollOutLeft = "roll-out-left";
inline constexpr std::string_view kRollOutRight = "roll-out-right";
inline constexpr std::string_view kPlayAction = "play-action-straight";
inline constexpr std::int32_t kRollOutLeftLeft = 1650;
inline constexpr std::int32_t kRollOutRightLeft = 2650;
inline constexpr std::int32_t kRollOutTop = 2030;
struct Spot {
    std::int32_t lLeft;
    std::int32_t lTop;
};
inline constexpr Spot kPlayActionNoBack = {1860, 1105}; // Pro Set or Wishbone without the back
inline constexpr Spot kPlayAction60 = {3060, 980};
inline constexpr Spot kPlayActionOther = {2500, 1105};

// ---------------------------------------------------------------- run paths

// Each formation's folder of run-path pictures, by formation id 1 to 15.
inline constexpr std::array<std::string_view, 16> kRunFolders = {
    "",      "doublete", "flexbone", "goalline", "iform",  "iformbig", "proset", "quads",
    "shotgun", "singleback", "spread", "strong", "trips", "weak",  "wingt",  "wishbone",
};

struct RunPathRow {
    std::int16_t iFormation;
    std::int16_t iPlay;
    std::int16_t iOption;
    std::string_view sPicture;
    std::int32_t lLeft;
    std::int32_t lTop;
};
inline constexpr std::array<RunPathRow, 118> kRunPaths = {{
    {1, 133, 1, "hb-toss-right", 2790, 1305},
    {1, 134, 1, "hb-tackle-left", 1350, 1275},
    {1, 135, 1, "hb-dive-right", 2775, 1155},
    {1, 136, 1, "hb-counter-trap-l", 1800, 1125},
    {1, 137, 1, "hb-counter-trap-r", 2010, 1125},
    {2, 206, 1, "wb-option-r", 4150, 1365},
    {2, 207, 1, "rb-tr-op-r", 1365, 1155},
    {2, 208, 1, "fb-trap-r", 2025, 1395},
    {2, 209, 1, "rb-sweep-r", 1395, 1320},
    {2, 210, 1, "rb-lead-r", 1270, 800},
    {2, 227, 1, "wb-power-l", 1845, 795},
    {2, 230, 1, "qb-option-l", 645, 1275},
    {2, 206, 2, "qb-option-r", 2770, 1370},
    {2, 207, 2, "qb-tr-op-r", 2775, 1210},
    {2, 230, 2, "rb-draw-l", 345, 810},
    {2, 207, 3, "fb-tr-op-r", 2775, 1400},
    {3, 28, 1, "qb-sneak-r", 2775, 1320},
    {3, 149, 1, "rb-tackle-r", 2700, 1335},
    {3, 199, 1, "rb-toss-l", 720, 1335},
    {3, 200, 1, "fb-dive-l", 2175, 1300},
    {3, 204, 1, "rb-sting-r", 2700, 1330},
    {4, 10, 1, "rb-tackle-r", 2805, 1290},
    {4, 11, 1, "rb-tackle-r", 2415, 1365},
    {4, 12, 1, "rb-blast-r", 2745, 1365},
    {4, 13, 1, "hb-toss-right", 2775, 1320},
    {4, 14, 1, "hb-tackle-left", 1440, 1335},
    {4, 15, 1, "fb-dive-l", 2190, 1275},
    {4, 16, 1, "rb-blast-l", 2190, 1365},
    {4, 17, 1, "hb-toss-right", 2790, 1305},
    {4, 18, 1, "hb-toss-right", 2790, 1305},
    {4, 19, 1, "rb-counter-lead-r", 1980, 1125},
    {4, 20, 1, "fb-counter-lead-r", 1980, 1245},
    {4, 27, 1, "fb-dive-r", 2790, 1000},
    {4, 223, 1, "wr-end-around-r", 800, 840},
    {4, 13, 2, "qb-tr-op-r", 2790, 1210},
    {4, 17, 2, "fb-fake-toss-l", 2175, 1260},
    {4, 13, 3, "fb-dive-r", 2790, 1290},
    {5, 141, 1, "rb-blast-l", 2160, 1350},
    {5, 142, 1, "fb-blast-l", 2195, 1260},
    {5, 148, 1, "fb-counter-lead-r", 1995, 1245},
    {5, 150, 1, "rb-tackle2-r", 2805, 1305},
    {5, 151, 1, "rb-lead-r", 2700, 1300},
    {5, 152, 1, "rb-lead-toss-l", 630, 1335},
    {5, 153, 1, "hb-tackle-left", 1365, 1320},
    {5, 155, 1, "fb-blast-l", 2235, 1290},
    {5, 203, 1, "hb-toss-right", 2610, 1290},
    {6, 29, 1, "rb-counter-r", 1485, 1080},
    {6, 30, 1, "rb-draw-l", 1875, 1265},
    {6, 31, 1, "rb-toss-sweep-r", 2145, 1245},
    {6, 32, 1, "fb-blast-l", 2145, 1320},
    {6, 37, 1, "hb-counter-trap-l", 765, 1185},
    {6, 43, 1, "rb-toss-sweep-r", 1725, 1275},
    {6, 44, 1, "rb-zone-lead-r", 2010, 1290},
    {6, 46, 1, "rb-draw-l", 1830, 1290},
    {6, 47, 1, "rb-lead-r", 3425, 1300},
    {6, 58, 1, "rb-zone-lead-r", 2100, 1290},
    {7, 156, 1, "rb-tackle-l", 1800, 1305},
    {7, 157, 1, "rb-toss-l", 1065, 1335},
    {7, 158, 1, "rb-toss-r", 2325, 1335},
    {7, 160, 1, "qb-draw-r", 2580, 1350},
    {7, 169, 1, "rb-counter-l", 1785, 1125},
    {7, 170, 1, "rb-dive-r", 2760, 1140},
    {7, 171, 1, "rb-counter-lead-r", 2085, 1095},
    {7, 172, 1, "rb-toss-l", 705, 1320},
    {7, 173, 1, "rb-toss-r", 2790, 1335},
    {8, 45, 1, "rb-off-tackle-l", 1425, 1350},
    {8, 62, 1, "rb-draw-l", 2565, 1250},
    {8, 67, 1, "qb-draw-r", 2640, 1125},
    {9, 68, 1, "rb-dive-l", 2145, 1220},
    {9, 69, 1, "rb-draw-r", 2775, 1220},
    {9, 70, 1, "rb-counter-trap-l", 1770, 1130},
    {9, 71, 1, "rb-toss-l", 675, 1320},
    {9, 72, 1, "rb-toss-r", 2775, 1320},
    {9, 73, 1, "qb-option-left", 705, 1245},
    {9, 87, 1, "wr-end-around-r", 1155, 1065},
    {9, 88, 1, "wr-end-around-r", 1005, 1035},
    {9, 92, 1, "rb-draw-r", 2730, 1250},
    {10, 119, 1, "qb-draw-r", 2595, 1320},
    {10, 120, 1, "qb-outside-run-r", 2670, 1290},
    {10, 224, 1, "wr-end-around-r", 1000, 1020},
    {11, 185, 1, "fb-over-l", 1695, 1290},
    {11, 186, 1, "rb-dive-r", 2775, 1205},
    {11, 187, 1, "rb-counter-l", 1290, 1125},
    {11, 188, 1, "rb-dive-l", 2175, 1205},
    {11, 189, 1, "rb-toss-r", 2790, 1335},
    {12, 98, 1, "rb-blast-l", 2160, 1185},
    {12, 101, 1, "rb-counter-trap-r", 1965, 1125},
    {12, 102, 1, "rb-toss-l", 630, 1320},
    {12, 103, 1, "rb-option-r", 2760, 1395},
    {12, 104, 1, "qb-draw-r", 2565, 1335},
    {12, 105, 1, "wr-end-around-r", 1395, 1080},
    {12, 116, 1, "rb-blast-l", 2235, 1275},
    {12, 118, 1, "rb-dive-r", 2775, 1200},
    {12, 88, 2, "rb-blast-l", 2235, 1275},
    {13, 108, 1, "rb-blast-r", 2775, 1335},
    {13, 109, 1, "rb-toss-r", 2790, 1335},
    {13, 174, 1, "fb-dive-l", 2115, 1365},
    {13, 175, 1, "fb-straight-l", 1820, 1360},
    {13, 176, 1, "rb-counter-lead-r", 2010, 1110},
    {13, 177, 1, "rb-weak-l", 1095, 1200},
    {14, 214, 1, "rb-lead-r", 2010, 1305},
    {14, 215, 1, "rb-lead-option-r", 2100, 1245},
    {14, 216, 1, "rb-quick-toss-l", 705, 1350},
    {14, 217, 1, "fb-dive-r", 2780, 1350},
    {14, 226, 1, "fb-dive-r", 3150, 1425},
    {14, 215, 2, "qb-lead-option-r", 2775, 1245},
    {15, 97, 1, "rb-power-option-r", 2070, 1260},
    {15, 111, 1, "rb-tackle-r", 1900, 1295},
    {15, 112, 1, "wb-power-l", 105, 1305},
    {15, 115, 1, "fb-blast-r", 2785, 1290},
    {15, 222, 1, "rb-triple-option-r", 2085, 1260},
    {15, 225, 1, "wb-triple-option-r", 3495, 1305},
    {15, 229, 1, "wb-power-l", 90, 1305},
    {15, 97, 2, "qb-power-option-r", 2775, 1260},
    {15, 222, 2, "qb-triple-option-r", 2760, 1275},
    {15, 229, 2, "qb-option-l", 600, 1275},
    {15, 222, 3, "fb-triple-option-r", 2790, 1290},
    {15, 229, 3, "fb-triple-option-l", 2205, 1290},
}};

constexpr const RunPathRow* FindRunPath(std::int16_t iFormation, std::int16_t iPlay, std::int16_t iOption) {
    for (const RunPathRow& r : kRunPaths)
        if (r.iFormation == iFormation && r.iPlay == iPlay && r.iOption == iOption)
            return &r;
    return nullptr;
}

} // namespace offdiagram
