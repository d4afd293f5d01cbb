// Height and weight of a new player. Every position but kickers and punters
// takes its size band from his potential strength graded for the position (a
// receiver's also from his potential speed); the weight then falls short of the
// target by class year.
#include <array>

#include "core/clsPlayer.h"
#include "league/modPlayerCreationTables.h"
#include "league/modPlayerDev.h"

namespace modPlayerCreation::tables {

namespace {

// Bands are tried top down with a strict test: adjusted strength 70 misses the first band and
// gives height 72 to 76 and target weight 185 to 220. The kLowest floor in the last band catches
// even negative keys.
constexpr std::array<SizeBand, 3> kQBSize = {{
    {70, {73, 78}, {200, 240}}, {50, {72, 76}, {185, 220}}, {kLowest, {71, 74}, {180, 215}}}};
constexpr std::array<SizeBand, 3> kRBSize = {{
    {80, {70, 73}, {200, 250}}, {65, {69, 72}, {190, 230}}, {kLowest, {68, 72}, {180, 210}}}};
constexpr std::array<SizeBand, 3> kFBSize = {{
    {75, {71, 74}, {225, 260}}, {60, {71, 74}, {215, 245}}, {kLowest, {70, 74}, {205, 235}}}};
// Receivers: by potential speed first (above 70, above 40, the rest).
constexpr std::array<SizeBand, 2> kWRFastSize = {{
    {70, {71, 78}, {180, 220}}, {kLowest, {68, 78}, {170, 200}}}};
constexpr std::array<SizeBand, 2> kWRMidSize = {{
    {65, {71, 78}, {185, 220}}, {kLowest, {69, 77}, {175, 210}}}};
// The slowest receivers are the heaviest: above strength 65 the target is 200 to 240, against 180
// to 220 in the top band of the fast ones.
constexpr std::array<SizeBand, 2> kWRSlowSize = {{
    {65, {72, 78}, {200, 240}}, {kLowest, {70, 77}, {185, 230}}}};
constexpr std::array<SizeBand, 3> kTESize = {{
    {80, {73, 80}, {235, 270}}, {65, {73, 78}, {230, 255}}, {kLowest, {72, 76}, {225, 245}}}};
constexpr std::array<SizeBand, 3> kCSize = {{
    {85, {73, 80}, {290, 330}}, {70, {72, 80}, {285, 320}}, {kLowest, {72, 80}, {280, 300}}}};
constexpr std::array<SizeBand, 3> kOGSize = {{
    {85, {73, 80}, {290, 340}}, {70, {72, 80}, {285, 325}}, {kLowest, {72, 80}, {280, 305}}}};
// Has one band more than the other line tables; DrawSize takes a span, so the count may differ.
constexpr std::array<SizeBand, 4> kOTSize = {{
    {85, {73, 80}, {300, 360}}, {70, {72, 80}, {295, 335}}, {50, {72, 80}, {290, 325}},
    {kLowest, {72, 80}, {285, 315}}}};
constexpr std::array<SizeBand, 3> kDESize = {{
    {75, {73, 80}, {270, 310}}, {60, {72, 80}, {265, 290}}, {kLowest, {72, 80}, {255, 280}}}};
constexpr std::array<SizeBand, 3> kDTSize = {{
    {80, {74, 80}, {285, 330}}, {65, {73, 80}, {280, 310}}, {kLowest, {72, 80}, {270, 300}}}};
constexpr std::array<SizeBand, 3> kILBSize = {{
    {75, {72, 74}, {235, 260}}, {60, {71, 74}, {230, 245}}, {kLowest, {69, 74}, {225, 245}}}};
constexpr std::array<SizeBand, 3> kOLBSize = {{
    {75, {72, 74}, {230, 260}}, {60, {71, 74}, {225, 245}}, {kLowest, {69, 74}, {215, 235}}}};
constexpr std::array<SizeBand, 3> kCBSize = {{
    {75, {70, 75}, {180, 210}}, {60, {69, 74}, {175, 200}}, {kLowest, {68, 73}, {160, 190}}}};
constexpr std::array<SizeBand, 3> kSSSize = {{
    {75, {71, 76}, {185, 220}}, {60, {70, 74}, {180, 210}}, {kLowest, {69, 72}, {170, 200}}}};
constexpr std::array<SizeBand, 3> kFSSize = {{
    {75, {70, 75}, {180, 220}}, {60, {70, 74}, {175, 210}}, {kLowest, {69, 72}, {170, 200}}}};

// Columns are class years 1, 2, 3 and any other. A first-year quarterback with a target of 220
// weighs 205 to 210.
constexpr YearLoss kQBLoss = {{{10, 15}, {7, 10}, {4, 7}, {1, 3}}};
// Receivers use this one as well.
constexpr YearLoss kRBLoss = {{{12, 17}, {7, 13}, {4, 7}, {1, 4}}};
constexpr YearLoss kBigLoss = {{{14, 19}, {9, 15}, {5, 9}, {1, 5}}}; // FB, TE, DE, ILB, OLB
constexpr YearLoss kCBLoss = {{{10, 17}, {8, 13}, {5, 8}, {1, 5}}};
constexpr YearLoss kSSLoss = {{{15, 19}, {9, 14}, {6, 10}, {1, 5}}};
constexpr YearLoss kFSLoss = {{{15, 19}, {9, 13}, {5, 9}, {1, 5}}};

} // namespace

// Run this after the potentials are drawn: strength, and speed for a receiver, decide the band, so
// a later change to them would leave the size out of step.
void DrawSizeForPosition(clsPlayer& oPlayer) {
    const std::int16_t iStrength = oPlayer.PotPlayerAttr().Strength;
    // Grades the same raw strength for the position code passed in, so the band floors are
    // compared with the graded value, not the raw rating.
    auto adjusted = [&](std::int16_t iPos) { return modPlayerDev::AdjustStrengthForPos(iStrength, iPos); };
    switch (oPlayer.pos) {
    case 1:
        DrawSize(oPlayer, kQBSize, adjusted(1));
        // Must follow DrawSize, which sets the target weight that the yearly loss is taken from.
        DrawWeight(oPlayer, kQBLoss);
        break;
    case 2:
        DrawSize(oPlayer, kRBSize, adjusted(2));
        DrawWeight(oPlayer, kRBLoss);
        break;
    case 3:
        DrawSize(oPlayer, kFBSize, adjusted(3));
        DrawWeight(oPlayer, kBigLoss);
        break;
    case 4: {
        const std::int16_t iSpeed = oPlayer.PotPlayerAttr().Speed;
        // Speed chooses the table and strength the band in it. Speed 70 belongs to the middle
        // table and 40 to the slow one, as both tests are strict.
        const std::span<const SizeBand> bands = iSpeed > 70 ? std::span<const SizeBand>(kWRFastSize)
                                                : iSpeed > 40 ? std::span<const SizeBand>(kWRMidSize)
                                                              : std::span<const SizeBand>(kWRSlowSize);
        DrawSize(oPlayer, bands, adjusted(4));
        DrawWeight(oPlayer, kRBLoss);
        break;
    }
    case 5:
        DrawSize(oPlayer, kTESize, adjusted(5));
        DrawWeight(oPlayer, kBigLoss);
        break;
    case 6:
    case 7:
    // The three line positions differ in their size tables alone; code 6 takes the last choice,
    // the tackle table.
    case 8: {
        // The tackle's factor serves the whole line (they are all 1.0).
        const std::span<const SizeBand> bands = oPlayer.pos == 8   ? std::span<const SizeBand>(kCSize)
                                                : oPlayer.pos == 7 ? std::span<const SizeBand>(kOGSize)
                                                                   : std::span<const SizeBand>(kOTSize);
        DrawSize(oPlayer, bands, adjusted(6));
        // Linemen do not use a YearLoss table, because from the third year on their weight may
        // also end above the target.
        DrawLinemanWeight(oPlayer);
        break;
    }
    case 9:
        DrawSize(oPlayer, kDESize, adjusted(9));
        DrawWeight(oPlayer, kBigLoss);
        break;
    case 10:
        DrawSize(oPlayer, kDTSize, adjusted(10));
        // Defensive tackles share the linemen's weight rule, while defensive ends use the plain
        // yearly loss.
        DrawLinemanWeight(oPlayer);
        break;
    case 11:
        DrawSize(oPlayer, kILBSize, adjusted(11));
        DrawWeight(oPlayer, kBigLoss);
        break;
    case 12:
        DrawSize(oPlayer, kOLBSize, adjusted(12));
        DrawWeight(oPlayer, kBigLoss);
        break;
    case 13:
        DrawSize(oPlayer, kCBSize, adjusted(13));
        DrawWeight(oPlayer, kCBLoss);
        break;
    // Code 14 takes the FS table and 15 the SS table, the reverse of the order in which the tables
    // are declared.
    case 14:
        DrawSize(oPlayer, kFSSize, adjusted(14));
        DrawWeight(oPlayer, kFSLoss);
        break;
    case 15:
        DrawSize(oPlayer, kSSSize, adjusted(15));
        DrawWeight(oPlayer, kSSLoss);
        break;
    // Any other code, kickers and punters included, leaves here with height and weights untouched.
    default:
        break;
    }
}

} // namespace modPlayerCreation::tables
