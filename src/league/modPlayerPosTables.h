#pragma once
// The numbers behind a position change, held as data: what each target
// position weighs when the screen projects a player there, the weight it asks
// of him, and the ranges a confirmed move draws his new skills from. One
// procedure reads the projection members and one the move members, so a
// position differs from another only here. Only modPlayerPos and its tests
// include this.
#include <array>
#include <cstddef>
#include <cstdint>

#include "league/modRatings.h"

namespace modPlayerPos::tables {

using modRatings::Rating;

// --- Projections --------------------------------------------------------------

// The position factor a rating goes through before it is weighed.
enum class Adjust : std::uint8_t { None, Agility, Speed, Strength, Jumping, Aggressiveness, Hands };
// What a member adds beyond its weighted sums.
enum class OwnTerm : std::uint8_t { None, Scrambling, StrengthOrSpeed };
// How a member chooses the target weight.
enum class WeightRule : std::uint8_t { ByStrength, ReceiverBySpeed, LineByCode };

// A skill raised to its floor: WorkEthic / iWEDivisor + the base of his
// future tier (index 0 tier 5 .. index 4 tier 1 or below).
struct ProjSkill {
    Rating eSkill = Rating::Hands;
    double dWeight = 0;
    std::array<std::int16_t, 5> aiBase{};
    std::int16_t iWEDivisor = 8;
    Adjust eAdjust = Adjust::None;
};

struct ProjAttr {
    Rating eAttr = Rating::Strength;
    double dWeight = 0;
    Adjust eAdjust = Adjust::None;
};

// Within a band: above iLimit1 gives iResult1, else above iLimit2 gives
// iResult2, else iResult3. A band without a second test has kNoLimit there.
constexpr std::int16_t kNoLimit = 32767;
struct WeightBand {
    std::int16_t iLimit1 = 0, iResult1 = 0, iLimit2 = kNoLimit, iResult2 = 0, iResult3 = 0;
};

struct ProjMember {
    std::int16_t iPos = 0;        // the target position code
    std::int16_t iAdjustPos = 0;  // the code the position factors use
    std::array<ProjSkill, 3> aSkills{};
    std::size_t nSkills = 0;
    std::array<ProjAttr, 9> aAttrs{};
    std::size_t nAttrs = 0;
    OwnTerm eOwn = OwnTerm::None;
    double dOwnWeight = 0;        // the share the own term carries in the sum
    std::array<double, 4> adYear{}; // class year 4, 3, 2, any other
    double dDivisor = 90;         // of the current floors
    bool bTierDrop = false;       // a tier lower unless he plays RB or WR now
    WeightRule eWeight = WeightRule::ByStrength;
    // ByStrength: adjusted potential strength above iHigh takes band 0, above
    // iMiddle band 1, else band 2.
    std::int16_t iHigh = 0, iMiddle = 0;
    std::array<WeightBand, 3> aBands{};
};

constexpr std::array<double, 4> kYearWide{0.8, 0.75, 0.65, 0.55};
constexpr std::array<double, 4> kYearNarrow{0.8, 0.73, 0.63, 0.55};
constexpr std::array<std::int16_t, 5> B(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d,
                                        std::int16_t e) {
    return {a, b, c, d, e};
}
constexpr WeightBand W(std::int16_t l1, std::int16_t r1, std::int16_t l2, std::int16_t r2, std::int16_t r3) {
    return {l1, r1, l2, r2, r3};
}
constexpr WeightBand W(std::int16_t l1, std::int16_t r1, std::int16_t r3) { return {l1, r1, kNoLimit, r3, r3}; }

// The skill positions: each adjusts for its own code.
constexpr ProjMember kProjQB{
    1, 1,
    {{{Rating::PassAccuracy, 0.35, B(75, 65, 55, 45, 35)}, {Rating::PassTouch, 0.15, B(75, 65, 55, 45, 35)}}}, 2,
    {{{Rating::ArmStrength, 0.3}, {Rating::Instincts, 0.1}, {Rating::Intelligence, 0.02},
      {Rating::Agility, 0.08, Adjust::Agility}}}, 4,
    OwnTerm::Scrambling, 0, kYearNarrow, 100, true, WeightRule::ByStrength, 70, 50,
    {{W(250, 240, 230, 230, 215), W(210, 210, 190, 200, 190), W(200, 200, 185)}}};

constexpr ProjMember kProjRB{
    2, 2,
    {{{Rating::Running, 0.35, B(75, 65, 55, 45, 35)}, {Rating::Hands, 0.12, B(70, 60, 50, 45, 35), 8, Adjust::Hands}}},
    2,
    {{{Rating::Instincts, 0.08}, {Rating::Agility, 0.1, Adjust::Agility}, {Rating::Acceleration, 0.1, Adjust::Speed}}},
    3,
    OwnTerm::StrengthOrSpeed, 0.25, kYearWide, 90, false, WeightRule::ByStrength, 75, 65,
    {{W(250, 230, 230, 220, 215), W(220, 215, 190, 205, 190), W(200, 205, 185)}}};

constexpr ProjMember kProjFB{
    3, 3,
    {{{Rating::Hands, 0.15, B(70, 65, 55, 45, 35), 8, Adjust::Hands}, {Rating::Running, 0.25, B(65, 60, 50, 45, 35)},
      {Rating::RunBlock, 0.15, B(70, 65, 55, 45, 45)}}},
    3,
    {{{Rating::Instincts, 0.08}, {Rating::Agility, 0.05, Adjust::Agility}, {Rating::Acceleration, 0.05, Adjust::Speed},
      {Rating::Speed, 0.05, Adjust::Speed}, {Rating::Strength, 0.12, Adjust::Strength},
      {Rating::Aggressiveness, 0.1, Adjust::Aggressiveness}}},
    6,
    OwnTerm::None, 0, kYearWide, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(260, 250, 240, 240, 230), W(250, 240, 230, 230, 220), W(220, 225, 215)}}};

constexpr ProjMember kProjWR{
    4, 4,
    {{{Rating::Hands, 0.25, B(75, 65, 55, 45, 35)}, {Rating::RouteRunning, 0.2, B(75, 65, 55, 45, 35)}}}, 2,
    {{{Rating::Instincts, 0.07}, {Rating::Agility, 0.05, Adjust::Agility}, {Rating::Acceleration, 0.09, Adjust::Speed},
      {Rating::Speed, 0.2, Adjust::Speed}, {Rating::Strength, 0.06, Adjust::Strength},
      {Rating::Aggressiveness, 0.03, Adjust::Aggressiveness}, {Rating::Jumping, 0.05, Adjust::Jumping}}},
    7,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ReceiverBySpeed, 0, 0, {}};

constexpr ProjMember kProjTE{
    5, 5,
    {{{Rating::Hands, 0.16, B(70, 60, 50, 40, 35)}, {Rating::RouteRunning, 0.12, B(70, 60, 50, 40, 35)},
      {Rating::PassBlock, 0.1, B(70, 60, 50, 40, 35)}}},
    3,
    {{{Rating::Instincts, 0.05}, {Rating::Agility, 0.03, Adjust::Agility}, {Rating::Acceleration, 0.09, Adjust::Speed},
      {Rating::Speed, 0.2, Adjust::Speed}, {Rating::Strength, 0.15, Adjust::Strength},
      {Rating::Aggressiveness, 0.07, Adjust::Aggressiveness}, {Rating::Jumping, 0.03, Adjust::Jumping}}},
    7,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 80, 65,
    {{W(270, 260, 250, 250, 240), W(260, 255, 240, 245, 240), W(250, 245, 230, 235, 230)}}};

// The receiver's weight: first by true potential speed (above 70, above 45,
// else), then by adjusted potential strength above the group's limit (the
// first band of each pair) or not.
constexpr std::array<std::int16_t, 2> kReceiverSpeed{70, 45};
constexpr std::array<std::int16_t, 3> kReceiverStrength{70, 65, 65};
constexpr std::array<WeightBand, 6> kReceiverBands{W(230, 220, 210, 210, 190), W(220, 205, 200, 190, 180),
                                                   W(230, 220, 210, 215, 190), W(220, 205, 200, 195, 185),
                                                   W(240, 230, 220, 220, 210), W(220, 220, 200, 195, 185)};

// The line and the defence. Their attributes come in one order: strength,
// aggressiveness, agility, instincts, acceleration, speed.
constexpr std::array<ProjAttr, 9> FrontAttrs(double dStr, double dAgg, double dAgi, double dIns, double dAcc,
                                             double dSpd) {
    return {{{Rating::Strength, dStr, Adjust::Strength}, {Rating::Aggressiveness, dAgg, Adjust::Aggressiveness},
             {Rating::Agility, dAgi, Adjust::Agility}, {Rating::Instincts, dIns, Adjust::None},
             {Rating::Acceleration, dAcc, Adjust::Speed}, {Rating::Speed, dSpd, Adjust::Speed}}};
}

// Tackles, guards and centres share every factor, so the line adjusts as a tackle.
constexpr ProjMember kProjOL{
    6, 6,
    {{{Rating::RunBlock, 0.25, B(70, 60, 50, 40, 35)}, {Rating::PassBlock, 0.25, B(70, 60, 50, 40, 35)}}}, 2,
    FrontAttrs(0.20, 0.10, 0.10, 0.05, 0.05, 0), 5,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::LineByCode, 0, 0, {}};

// The line's weight by the target code (centre, guard, tackle) and adjusted
// potential strength above 85, 71 to 85, 51 to 70, 50 or less.
constexpr std::array<std::int16_t, 3> kLineStrength{85, 70, 50};
constexpr std::array<std::array<std::int16_t, 4>, 3> kLineWeights{{{315, 300, 290, 290},  // C
                                                                    {320, 305, 295, 295},  // OG
                                                                    {330, 315, 305, 295}}}; // OT and others

constexpr ProjMember kProjDE{
    9, 9,
    {{{Rating::PassRush, 0.25, B(70, 60, 50, 40, 35)}, {Rating::PointOfAttack, 0.15, B(65, 55, 50, 40, 35)}}}, 2,
    FrontAttrs(0.10, 0.15, 0.10, 0.05, 0.10, 0.10), 6,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(300, 300, 280, 280, 270), W(290, 290, 270, 275, 265), W(280, 275, 260, 265, 255)}}};

constexpr ProjMember kProjDT{
    10, 10,
    {{{Rating::PassRush, 0.15, B(65, 55, 50, 40, 35)}, {Rating::PointOfAttack, 0.18, B(70, 60, 50, 40, 35)},
      {Rating::Tackling, 0.18, B(70, 60, 50, 40, 35), 10}}},
    3,
    FrontAttrs(0.15, 0.10, 0.09, 0.05, 0.05, 0.05), 6,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(320, 325, 300, 305, 290), W(300, 305, 285, 290, 280), W(290, 290, 275, 280, 270)}}};

constexpr ProjMember kProjILB{
    11, 11,
    {{{Rating::PassRush, 0.06, B(70, 60, 50, 40, 35)}, {Rating::PointOfAttack, 0.11, B(55, 50, 45, 40, 35)},
      {Rating::Tackling, 0.25, B(70, 60, 50, 40, 35)}}},
    3,
    FrontAttrs(0.12, 0.12, 0.07, 0.10, 0.05, 0.12), 6,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(260, 255, 240, 245, 235), W(250, 245, 240, 235, 230), W(245, 240, 230, 230, 225)}}};

constexpr ProjMember kProjOLB{
    12, 12,
    {{{Rating::PassRush, 0.10, B(70, 60, 50, 40, 35)}, {Rating::Coverage, 0.11, B(60, 55, 50, 40, 35)},
      {Rating::Tackling, 0.25, B(70, 60, 50, 40, 35)}}},
    3,
    FrontAttrs(0.10, 0.11, 0.07, 0.09, 0.05, 0.12), 6,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(260, 255, 240, 240, 230), W(245, 240, 230, 230, 225), W(240, 235, 225, 220, 215)}}};

constexpr ProjMember kProjCB{
    13, 13,
    {{{Rating::Hands, 0.05, B(60, 55, 50, 40, 35)}, {Rating::Coverage, 0.25, B(70, 60, 50, 40, 35)},
      {Rating::Tackling, 0.10, B(60, 55, 50, 40, 35)}}},
    3,
    FrontAttrs(0.05, 0.09, 0.10, 0.08, 0.10, 0.18), 6,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(215, 210, 195, 190, 180), W(205, 200, 190, 185, 175), W(200, 190, 185, 175, 160)}}};

constexpr ProjMember kProjFS{
    14, 14,
    {{{Rating::Hands, 0.08, B(60, 55, 50, 40, 35)}, {Rating::Coverage, 0.22, B(70, 60, 50, 40, 35)},
      {Rating::Tackling, 0.14, B(65, 60, 50, 40, 35)}}},
    3,
    FrontAttrs(0.05, 0.08, 0.10, 0.08, 0.09, 0.16), 6,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(220, 215, 205, 200, 185), W(210, 210, 195, 190, 180), W(200, 195, 185, 180, 170)}}};

constexpr ProjMember kProjSS{
    15, 15,
    {{{Rating::Hands, 0.05, B(60, 55, 50, 40, 35)}, {Rating::Coverage, 0.15, B(65, 60, 50, 40, 35)},
      {Rating::Tackling, 0.20, B(70, 60, 50, 40, 35)}}},
    3,
    FrontAttrs(0.07, 0.12, 0.10, 0.08, 0.08, 0.15), 6,
    OwnTerm::None, 0, kYearNarrow, 90, false, WeightRule::ByStrength, 75, 60,
    {{W(220, 215, 205, 200, 190), W(210, 210, 195, 190, 185), W(200, 195, 185, 180, 170)}}};

// Every member, for the tests and the benchmark that walk them all.
constexpr std::array<const ProjMember*, 13> kProjMembers{&kProjQB,  &kProjRB,  &kProjFB, &kProjWR, &kProjTE,
                                                         &kProjOL,  &kProjDE,  &kProjDT, &kProjILB, &kProjOLB,
                                                         &kProjCB,  &kProjFS,  &kProjSS};

constexpr double WeightSum(const ProjMember& m) {
    double d = m.dOwnWeight;
    for (std::size_t i = 0; i < m.nSkills; ++i) d += m.aSkills[i].dWeight;
    for (std::size_t i = 0; i < m.nAttrs; ++i) d += m.aAttrs[i].dWeight;
    return d;
}
constexpr bool WeighsOne(const ProjMember& m) {
    const double d = WeightSum(m) - 1.0;
    return d < 1e-9 && d > -1e-9;
}
static_assert(WeighsOne(kProjQB) && WeighsOne(kProjRB) && WeighsOne(kProjFB) && WeighsOne(kProjWR) &&
              WeighsOne(kProjTE));
static_assert(WeighsOne(kProjOL) && WeighsOne(kProjDE) && WeighsOne(kProjDT) && WeighsOne(kProjILB) &&
              WeighsOne(kProjOLB) && WeighsOne(kProjCB) && WeighsOne(kProjFS) && WeighsOne(kProjSS));

// The weight gap: above iAbove pounds the current and future values are
// multiplied by the factors (the first row that holds).
struct GapRow {
    std::int16_t iAbove = 0;
    double dCurrent = 1, dFuture = 1;
};
constexpr std::array<GapRow, 9> kWeightGap{{{80, 0.4, 0.6}, {70, 0.5, 0.65}, {60, 0.55, 0.75}, {50, 0.6, 0.85},
                                            {40, 0.65, 0.95}, {30, 0.75, 1}, {20, 0.8, 1}, {10, 0.9, 1}, {5, 0.95, 1}}};

// RatingTier and FutureOverallTier: above the first limit 5, ... else 1.
constexpr std::array<double, 4> kRatingTiers{75, 65, 57, 47};
constexpr std::array<double, 4> kFutureTiers{80, 70, 60, 50};

// --- Moves --------------------------------------------------------------------

// RandomInteger(iLo, iHi) + WorkEthic / iWEDivisor.
struct RangeCell {
    std::int16_t iLo = 0, iHi = 0, iWEDivisor = 8;
};
// Cells for future tier 5, 4, 3, 2 and any other.
struct MoveSkill {
    Rating eSkill = Rating::Hands;
    std::array<RangeCell, 5> aCells{};
};
// The draws and rules a member has beyond its range table.
enum class MoveRule : std::uint8_t { None, Quarterback, Receiver, TightEnd, Line, DefensiveEnd, DefensiveTackle };

struct MoveMember {
    std::int16_t iPos = 0;        // 0: the line, whose code the caller gives
    double dAdaptDivisor = 90;
    std::array<MoveSkill, 5> aSkills{};
    std::size_t nSkills = 0;
    MoveRule eRule = MoveRule::None;
};

constexpr RangeCell C(std::int16_t lo, std::int16_t hi) { return {lo, hi, 8}; }
constexpr RangeCell C7(std::int16_t lo, std::int16_t hi) { return {lo, hi, 7}; }

constexpr MoveMember kMoveQB{
    1, 100,
    {{{Rating::PassAccuracy, {C(65, 80), C(55, 70), C(45, 60), C(35, 50), C7(35, 45)}},
      {Rating::PassTouch, {C7(60, 85), C7(50, 75), C7(40, 65), C7(30, 55), C7(35, 45)}}}},
    2, MoveRule::Quarterback};

constexpr MoveMember kMoveRB{
    2, 90,
    {{{Rating::Running, {C(65, 80), C(55, 70), C(45, 65), C(35, 55), C7(35, 45)}},
      {Rating::Hands, {C(60, 80), C(50, 75), C(40, 65), C(35, 55), C7(35, 45)}},
      {Rating::RouteRunning, {C(55, 80), C(45, 70), C(40, 60), C(35, 60), C(30, 45)}},
      {Rating::RunBlock, {C(35, 50), C(40, 55), C(35, 55), C(35, 50), C(30, 45)}}}},
    4};

constexpr MoveMember kMoveFB{
    3, 90,
    {{{Rating::Running, {C(55, 70), C(45, 65), C(40, 60), C(35, 55), C7(35, 45)}},
      {Rating::Hands, {C(60, 80), C(50, 75), C(40, 65), C(35, 55), C7(35, 45)}},
      {Rating::RouteRunning, {C(55, 75), C(45, 70), C(40, 60), C(35, 60), C(30, 45)}},
      {Rating::RunBlock, {C(60, 75), C(55, 75), C(55, 65), C(45, 55), C(35, 45)}}}},
    4};

constexpr MoveMember kMoveWR{
    4, 90,
    {{{Rating::Hands, {C(65, 85), C(55, 75), C(50, 65), C(40, 50), C7(35, 45)}},
      {Rating::RouteRunning, {C(65, 85), C(55, 75), C(50, 65), C(40, 50), C(35, 45)}}}},
    2, MoveRule::Receiver};

constexpr MoveMember kMoveTE{
    5, 90,
    {{{Rating::Hands, {C(65, 80), C(55, 75), C(50, 65), C(40, 50), C7(35, 45)}},
      {Rating::RouteRunning, {C(60, 80), C(55, 70), C(50, 60), C(40, 50), C(35, 45)}},
      {Rating::PassBlock, {C(60, 80), C(55, 75), C(50, 60), C(40, 50), C(35, 45)}},
      {Rating::RunBlock, {C(60, 80), C(55, 70), C(45, 60), C(35, 50), C(35, 45)}}}},
    4, MoveRule::TightEnd};

constexpr MoveMember kMoveOL{
    0, 90,
    {{{Rating::Hands, {C(50, 65), C(45, 55), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::PassBlock, {C(65, 80), C(60, 75), C(50, 65), C(40, 50), C(35, 45)}},
      {Rating::RunBlock, {C(65, 80), C(60, 70), C(50, 65), C(40, 50), C(35, 45)}}}},
    3, MoveRule::Line};

constexpr MoveMember kMoveDE{
    9, 90,
    {{{Rating::Hands, {C(50, 65), C(45, 55), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::PassRush, {C(65, 80), C(60, 75), C(55, 70), C7(40, 55), C7(35, 45)}},
      {Rating::PointOfAttack, {C(60, 75), C(55, 70), C7(50, 65), C7(40, 50), C7(35, 45)}},
      {Rating::Tackling, {C(60, 80), C(55, 70), C(50, 60), C(40, 50), C(35, 45)}}}},
    4, MoveRule::DefensiveEnd};

constexpr MoveMember kMoveDT{
    10, 90,
    {{{Rating::Hands, {C(50, 65), C(45, 55), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::PassRush, {C(60, 75), C(55, 70), C7(50, 65), C7(40, 50), C7(35, 45)}},
      {Rating::PointOfAttack, {C(65, 80), C(60, 75), C(55, 70), C7(40, 55), C7(35, 45)}},
      {Rating::Tackling, {C(60, 80), C(60, 70), C(50, 65), C(40, 50), C(35, 45)}}}},
    4, MoveRule::DefensiveTackle};

constexpr MoveMember kMoveILB{
    11, 90,
    {{{Rating::Coverage, {C(60, 75), C(55, 75), C(45, 60), C(40, 50), C(35, 45)}},
      {Rating::Hands, {C(50, 65), C(45, 55), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::PointOfAttack, {C(55, 75), C(55, 70), C(50, 65), C7(40, 50), C7(35, 45)}},
      {Rating::PassRush, {C(65, 80), C(55, 75), C7(50, 60), C7(40, 50), C7(35, 45)}},
      {Rating::Tackling, {C(65, 80), C(60, 75), C(50, 65), C(40, 55), C(35, 45)}}}},
    5};

constexpr MoveMember kMoveOLB{
    12, 90,
    {{{Rating::Coverage, {C(60, 80), C(60, 75), C(50, 65), C(40, 50), C(35, 45)}},
      {Rating::Hands, {C(50, 65), C(45, 55), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::PointOfAttack, {C(55, 70), C(50, 65), C(45, 60), C(40, 50), C7(35, 45)}},
      {Rating::PassRush, {C(65, 80), C(60, 75), C7(50, 65), C7(40, 55), C7(35, 45)}},
      {Rating::Tackling, {C(65, 80), C(60, 75), C(50, 65), C(40, 55), C(35, 45)}}}},
    5};

constexpr MoveMember kMoveCB{
    13, 90,
    {{{Rating::Coverage, {C(65, 85), C7(60, 75), C7(50, 65), C7(40, 55), C7(35, 45)}},
      {Rating::Hands, {C(50, 70), C(45, 60), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::Tackling, {C(60, 75), C(55, 70), C(45, 60), C(40, 50), C(35, 45)}}}},
    3};

constexpr MoveMember kMoveFS{
    14, 90,
    {{{Rating::Coverage, {C(60, 80), C(55, 70), C(50, 65), C(40, 55), C(35, 45)}},
      {Rating::Hands, {C(50, 70), C(45, 60), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::Tackling, {C(65, 80), C(60, 70), C(50, 65), C(40, 55), C(35, 45)}}}},
    3};

constexpr MoveMember kMoveSS{
    15, 90,
    {{{Rating::Coverage, {C(60, 80), C(55, 70), C(50, 65), C(40, 55), C(35, 45)}},
      {Rating::Hands, {C(50, 70), C(45, 60), C(40, 50), C(35, 45), C(30, 40)}},
      {Rating::Tackling, {C(65, 85), C(60, 75), C(50, 65), C(40, 55), C(35, 45)}}}},
    3};

constexpr std::array<const MoveMember*, 13> kMoveMembers{&kMoveQB,  &kMoveRB,  &kMoveFB, &kMoveWR,  &kMoveTE,
                                                         &kMoveOL,  &kMoveDE,  &kMoveDT, &kMoveILB, &kMoveOLB,
                                                         &kMoveCB,  &kMoveFS,  &kMoveSS};

// A confirmed move scales each new current target by a share drawn from the
// class year's range (in hundredths): year 2, 3, 4, and any other.
struct YearShare {
    std::int16_t iYear = 0, iLo = 0, iHi = 0;
};
constexpr std::array<YearShare, 3> kYearShares{{{2, 60, 65}, {3, 70, 75}, {4, 75, 85}}};
constexpr YearShare kOtherYearShare{0, 50, 55};

} // namespace modPlayerPos::tables
