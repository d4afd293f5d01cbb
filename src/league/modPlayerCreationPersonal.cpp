// The personal-attribute step every potential generator runs: traits that do not
// depend on the position tables, the potential instincts and returns, and the
// current attributes derived from the potentials by class year.
#include <array>
#include <string>
#include <string_view>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "platform/Numbers.h"

namespace modPlayerCreation {

using tables::D100;
using tables::Draw;
using tables::Range;

namespace {

// Trait ranges by tier 1 to 5 that need no roll.
struct TierRanges {
    Range aTier[5];
    // No bounds check: tier 1 reads index 0, and a tier outside 1 to 5 would read past the array,
    // so callers test InTier first.
    Range operator[](std::int16_t iTier) const { return aTier[iTier - 1]; }
};

// A higher tier is not simply better: tier 4 starts at 35, below the 40 of tier 1, but reaches 100
// instead of 80.
constexpr TierRanges kPotInstincts = {{{40, 80}, {45, 70}, {50, 80}, {35, 100}, {40, 100}}};
// The ceiling stays at 100 while the floor falls from 50 to 25, so talented players vary more.
constexpr TierRanges kWorkEthic = {{{50, 100}, {45, 100}, {40, 100}, {35, 100}, {25, 100}}};
constexpr TierRanges kCharacterRisk = {{{1, 90}, {1, 90}, {10, 90}, {10, 95}, {20, 95}}};
// Replaces the 20 to 95 of tier 5 for running backs and receivers.
constexpr Range kCharacterRiskTier5RiskGroup = {30, 100};
constexpr TierRanges kIntelligenceKickers = {{{55, 100}, {50, 80}, {50, 85}, {55, 90}, {55, 100}}};
constexpr TierRanges kIntelligenceThinkers = {{{60, 100}, {35, 80}, {40, 95}, {45, 100}, {40, 100}}};
constexpr TierRanges kIntelligenceOthers = {{{50, 100}, {29, 85}, {35, 85}, {32, 85}, {35, 75}}};
// Not the final rating: this draw makes up half of Leadership, with work ethic and discipline a
// quarter each.
constexpr TierRanges kLeadershipRoll = {{{10, 60}, {20, 80}, {30, 90}, {40, 100}, {35, 100}}};

// Endurance and durability: tiers 1 and 2 draw plainly; tiers 3 to 5 let one
// d100 above 85 pick a weaker pair for both.
struct EnduranceRule {
    Range endurance;
    Range durability;
    Range enduranceLow; // d100 above 85 (tiers 3 to 5)
    Range durabilityLow;
};
// The empty pairs of tiers 1 and 2 mean 0 to 0, so they must not be drawn; the test for tier 3 or
// more in GeneratePersonalAttributes sees to that.
constexpr std::array<EnduranceRule, 5> kEndurance = {{
    {{10, 80}, {35, 90}, {}, {}},
    {{10, 90}, {35, 90}, {}, {}},
    {{30, 100}, {35, 85}, {20, 50}, {20, 60}},
    {{50, 100}, {40, 90}, {30, 80}, {35, 80}},
    {{60, 100}, {40, 100}, {30, 70}, {35, 80}},
}};

// Compared as views: a code of another length is passed over on its length.
bool IsOneOf(const std::string& s, std::initializer_list<std::string_view> list) {
    for (const std::string_view p : list)
        if (std::string_view(s) == p)
            return true;
    return false;
}

// Potential kick or punt return from speed, instincts and tier band. Punt
// returners of a low tier need only instincts above 60 in the fast cell.
std::int16_t DrawReturn(std::int16_t iSpeed, std::int16_t iInstincts, bool bHighTier, std::int16_t iLowTierFastInstincts) {
    // Speed picks the cell and instincts the range. With speed 65 and instincts 65, a low tier
    // misses the kick return limit of 70 and draws 20 to 89 or 20 to 79, but passes the punt limit
    // of 60 and draws 30 to 99 or 25 to 94.
    if (iSpeed > 60) {
        // High tiers use a fixed limit of 70 here, so iLowTierFastInstincts has no effect on them.
        if (bHighTier)
            return iInstincts > 70 ? Draw(30, 99) : Draw(25, 64);
        if (D100() > 70)
            return iInstincts > iLowTierFastInstincts ? Draw(30, 99) : Draw(20, 89);
        return iInstincts > iLowTierFastInstincts ? Draw(25, 94) : Draw(20, 79);
    }
    if (iSpeed > 40) {
        // At middling speed both return types share the limit of 75, and the high tiers draw from
        // the lower ranges.
        if (bHighTier)
            return iInstincts > 75 ? Draw(25, 54) : Draw(15, 44);
        return iInstincts > 75 ? Draw(40, 69) : Draw(25, 69);
    }
    return bHighTier ? Draw(5, 34) : Draw(15, 59);
}

// Has no floor: a potential of 3 less a draw of 5 gives -2, which is left for the clamp in
// AuditSkills.
std::int16_t Minus(std::int16_t v, Range r) {
    return static_cast<std::int16_t>(v - Draw(r));
}

// How a current rating comes from its potential in class years 1, 2, 3, 4+.
enum class From : std::uint8_t { Fr, So, Jr, PotMinus0to7, Pot };
// iLow and iHigh are the loss for potentials above 60. Lower potentials use the fixed losses of
// the chosen function, and PotMinus and Pot ignore both fields.
struct Derive {
    From how;
    std::int16_t iLow;
    std::int16_t iHigh;
};
constexpr Derive Fr(std::int16_t l, std::int16_t h) { return {From::Fr, l, h}; }
constexpr Derive So(std::int16_t l, std::int16_t h) { return {From::So, l, h}; }
constexpr Derive Jr(std::int16_t l, std::int16_t h) { return {From::Jr, l, h}; }
constexpr Derive PotMinus() { return {From::PotMinus0to7, 0, 0}; }
constexpr Derive Pot() { return {From::Pot, 0, 0}; }

// Quarterback means position code 1, SnapperPositions the codes 5 to 8.
enum class Only : std::uint8_t { All, Quarterback, SnapperPositions };

struct DeriveRow {
    modRatings::Rating eRating;
    Only only;
    Derive aByYear[4];
};

using modRatings::Rating;

// Computed top to bottom.
constexpr std::array<DeriveRow, 13> kDerive = {{
    {Rating::Instincts, Only::All, {Fr(10, 15), So(5, 10), PotMinus(), Pot()}},
    {Rating::ArmStrength, Only::All, {Fr(10, 15), So(5, 10), PotMinus(), Pot()}},
    {Rating::Running, Only::Quarterback, {Fr(15, 25), Fr(15, 20), So(10, 15), Jr(4, 9)}},
    {Rating::Hands, Only::Quarterback, {Fr(15, 25), Fr(15, 20), So(10, 15), Jr(4, 9)}},
    {Rating::LongSnapping, Only::SnapperPositions, {Fr(15, 20), Fr(10, 20), So(5, 10), Pot()}},
    {Rating::KickReturn, Only::All, {Fr(10, 15), So(7, 13), So(5, 10), Pot()}},
    {Rating::PuntReturn, Only::All, {Fr(10, 15), So(7, 13), So(5, 10), Pot()}},
    {Rating::Acceleration, Only::All, {Fr(10, 25), Fr(10, 20), So(5, 15), Jr(0, 7)}},
    {Rating::Speed, Only::All, {Fr(10, 25), Fr(10, 20), So(5, 15), Jr(0, 7)}},
    {Rating::Agility, Only::All, {Fr(10, 25), Fr(10, 20), So(5, 15), Jr(0, 7)}},
    {Rating::Strength, Only::All, {Fr(15, 25), Fr(15, 20), Fr(10, 20), Jr(4, 9)}},
    {Rating::Aggressiveness, Only::All, {Fr(10, 25), Fr(10, 20), So(5, 15), Jr(0, 7)}},
    {Rating::Jumping, Only::All, {Fr(15, 25), Fr(15, 20), Fr(10, 15), Jr(4, 9)}},
}};

// The names Fr, So and Jr pick a loss rule, not a class year: the table uses Fr in year 2 as well.
// Speed 80 in year 2 is Fr(10, 20), so the current value is 60 to 70.
std::int16_t Apply(const Derive& d, std::int16_t iPot) {
    switch (d.how) {
    case From::Fr: return CurrentFromPotentialFr(iPot, d.iLow, d.iHigh);
    case From::So: return CurrentFromPotentialSo(iPot, d.iLow, d.iHigh);
    case From::Jr: return CurrentFromPotentialJr(iPot, d.iLow, d.iHigh);
    case From::PotMinus0to7: return Minus(iPot, {0, 7});
    case From::Pot: return iPot;
    }
    // Reached only by a value outside the enum; the potential then comes back unchanged.
    return iPot;
}

std::int16_t RoundToInt(double d) {
    return static_cast<std::int16_t>(platform::RoundHalfEven(d));
}

} // namespace

// The caller's range applies above 60 only. A potential of 55 loses 7 to 15 and becomes 40 to 48,
// whatever iLow and iHigh say.
std::int16_t CurrentFromPotentialFr(std::int16_t iPotential, std::int16_t iLow, std::int16_t iHigh) {
    if (iPotential > 60) return Minus(iPotential, {iLow, iHigh});
    if (iPotential > 40) return Minus(iPotential, {7, 15});
    if (iPotential > 20) return Minus(iPotential, {3, 10});
    return Minus(iPotential, {0, 5});
}

std::int16_t CurrentFromPotentialSo(std::int16_t iPotential, std::int16_t iLow, std::int16_t iHigh) {
    if (iPotential > 60) return Minus(iPotential, {iLow, iHigh});
    if (iPotential > 40) return Minus(iPotential, {5, 10});
    if (iPotential > 20) return Minus(iPotential, {3, 6});
    return Minus(iPotential, {0, 5});
}

// The mildest of the three: a potential of 20 or less is returned as it is, without using a random
// draw.
std::int16_t CurrentFromPotentialJr(std::int16_t iPotential, std::int16_t iLow, std::int16_t iHigh) {
    if (iPotential > 60) return Minus(iPotential, {iLow, iHigh});
    if (iPotential > 40) return Minus(iPotential, {2, 7});
    if (iPotential > 20) return Minus(iPotential, {0, 5});
    return iPotential;
}

// Expects the position and the position's potentials to be set, since returns, adaptability and
// the derived current ratings read them. The order inside matters too, as later formulas use
// earlier draws.
void GeneratePersonalAttributes(clsPlayer& oPlayer, std::int16_t iTier) {
    clsPlayerAttr& cur = oPlayer.PlayerAttr();
    clsPlayerAttr& pot = oPlayer.PotPlayerAttr();
    clsPlayerSkills& curSkills = oPlayer.PlayerSkills();
    clsPlayerSkills& potSkills = oPlayer.PotPlayerSkills();
    const std::string sPos = oPlayer.GetPos();
    const bool bKicker = IsOneOf(sPos, {"K", "P"});
    // A redshirt value of 2 counts as one more year: iYear 1 then uses the second-year column.
    const std::int16_t iYear = static_cast<std::int16_t>(oPlayer.iYear + (oPlayer.iRedshirt == 2 ? 1 : 0));

    cur.Discipline = Draw(25, 100);

    if (tables::InTier(iTier)) {
        // Kickers and punters keep the potential instincts they arrive with.
        if (!bKicker)
            pot.Instincts = Draw(kPotInstincts[iTier]);
        cur.WorkEthic = Draw(kWorkEthic[iTier]);
        const EnduranceRule& e = kEndurance[static_cast<std::size_t>(iTier - 1)];
        if (iTier >= 3) {
            // One roll covers both traits, so a player is weak in both or in neither.
            const bool bLow = D100() > 85;
            cur.Endurance = Draw(bLow ? e.enduranceLow : e.endurance);
            cur.Durability = Draw(bLow ? e.durabilityLow : e.durability);
        } else {
            cur.Endurance = Draw(e.endurance);
            cur.Durability = Draw(e.durability);
        }
        cur.CharacterRisk = Draw(iTier == 5 && IsOneOf(sPos, {"RB", "WR"}) ? kCharacterRiskTier5RiskGroup
                                                                           : kCharacterRisk[iTier]);
        if (bKicker)
            cur.Intelligence = Draw(kIntelligenceKickers[iTier]);
        else if (IsOneOf(sPos, {"FS", "ILB", "C", "QB"}))
            cur.Intelligence = Draw(kIntelligenceThinkers[iTier]);
        else
            cur.Intelligence = Draw(kIntelligenceOthers[iTier]);
        const std::int16_t iL = Draw(kLeadershipRoll[iTier]);
        // Work ethic 60, a draw of 70 and discipline 50 give 250 / 4 = 62.5, and the half goes to
        // the even 62.
        cur.Leadership = RoundToInt((cur.WorkEthic + 2.0 * iL + cur.Discipline) / 4.0);
    }

    const bool bHighTier = iTier >= 4;
    // Running backs get a kick return potential but no punt return one.
    if (IsOneOf(sPos, {"SS", "FS", "CB", "RB", "WR"}))
        potSkills.KickReturn = DrawReturn(pot.Speed, pot.Instincts, bHighTier, 70);
    if (IsOneOf(sPos, {"SS", "FS", "CB", "WR"}))
        potSkills.PuntReturn = DrawReturn(pot.Speed, pot.Instincts, bHighTier, 60);

    // Aggressiveness is still 0 here for every generated player, so dirtiness
    // comes from the draw alone.
    const std::int16_t iD = Draw(20, 100);
    // With aggressiveness at 0, draws of 20 to 100 give 12 to 62. Moving this below the derivation
    // loop would add the aggressiveness share and raise the results.
    cur.Dirtiness = RoundToInt((2.5 * iD + 1.5 * cur.Aggressiveness) / 4.0);

    const std::int16_t iE = Draw(45, 100);
    // A draw of 80, instincts 60 and work ethic 70 give 370 / 5 = 74.
    cur.Adaptability = RoundToInt((3.0 * iE + pot.Instincts + cur.WorkEthic) / 5.0);

    // A year below 1 has no column; iYear - 1 would turn into a huge unsigned index.
    if (iYear >= 1) {
        const std::size_t iCol = static_cast<std::size_t>(iYear >= 4 ? 3 : iYear - 1);
        for (const DeriveRow& row : kDerive) {
            if (row.only == Only::Quarterback && oPlayer.pos != 1)
                continue;
            if (row.only == Only::SnapperPositions && (oPlayer.pos < 5 || oPlayer.pos > 8))
                continue;
            const std::int16_t iPot = modRatings::TrueValue(pot, potSkills, row.eRating);
            modRatings::TrueValue(cur, curSkills, row.eRating) = Apply(row.aByYear[iCol], iPot);
        }
    }

    // These two do not grow: the potential is a copy of the current value, so it must be taken
    // after the tier draws.
    pot.Endurance = cur.Endurance;
    pot.Intelligence = cur.Intelligence;

    oPlayer.AuditSkills();

    // The clamp may lift a return or snapping value above a ceiling he never
    // drew; the ceiling follows it.
    if (curSkills.KickReturn > potSkills.KickReturn)
        potSkills.KickReturn = curSkills.KickReturn;
    if (curSkills.PuntReturn > potSkills.PuntReturn)
        potSkills.PuntReturn = curSkills.PuntReturn;
    if (curSkills.LongSnapping > potSkills.LongSnapping)
        potSkills.LongSnapping = curSkills.LongSnapping;
}

} // namespace modPlayerCreation
