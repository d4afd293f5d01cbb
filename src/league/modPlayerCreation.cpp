// The shared steps of player generation: the draw routines behind the position
// tables, the class-year tier, the scouting noise and the return cards.
#include "league/modPlayerCreation.h"

#include <array>
#include <cmath>

#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "league/modPlayerCreationTables.h"
#include "platform/Random.h"

namespace modPlayerCreation {

namespace tables {

std::int16_t Draw(Range r) {
    return static_cast<std::int16_t>(modRandom::RandomInteger(r.lo, r.hi));
}

std::int16_t Draw(std::int16_t lo, std::int16_t hi) {
    return Draw(Range{lo, hi});
}

std::int16_t D100() {
    return Draw(1, 100);
}

bool InTier(std::int16_t iTier) {
    return iTier >= 1 && iTier <= 5;
}

namespace {

std::int16_t& Slot(clsPlayer& oPlayer, Target eTarget, Rating eRating) {
    if (eTarget == Target::Current)
        return modRatings::TrueValue(oPlayer.PlayerAttr(), oPlayer.PlayerSkills(), eRating);
    return modRatings::TrueValue(oPlayer.PotPlayerAttr(), oPlayer.PotPlayerSkills(), eRating);
}

} // namespace

void DrawTierTable(clsPlayer& oPlayer, Target eTarget, std::span<const TierRow> aRows, std::int16_t iTier,
                   std::span<const std::uint8_t> aiTier5Order) {
    if (!InTier(iTier))
        return;
    const std::size_t iCol = static_cast<std::size_t>(iTier - 1);
    std::int16_t iLastRoll = 0;
    auto drawRow = [&](const TierRow& row) {
        const Cell& c = row.aCells[iCol];
        std::int16_t iValue = 0;
        switch (c.kind) {
        case Cell::Kind::Plain:
            iValue = Draw(c.lo);
            break;
        case Cell::Kind::Roll:
            iLastRoll = D100();
            iValue = Draw(iLastRoll > c.iAbove ? c.hi : c.lo);
            break;
        case Cell::Kind::SharedRoll:
            iValue = Draw(iLastRoll > c.iAbove ? c.hi : c.lo);
            break;
        }
        Slot(oPlayer, eTarget, row.eRating) = iValue;
    };
    if (iTier == 5 && !aiTier5Order.empty()) {
        for (std::uint8_t i : aiTier5Order)
            drawRow(aRows[i]);
    } else {
        for (const TierRow& row : aRows)
            drawRow(row);
    }
}

std::int16_t RollBands(clsPlayer& oPlayer, std::initializer_list<Rating> aeTargets,
                       std::initializer_list<Band> aBands) {
    const std::int16_t iRoll = D100();
    for (const Band& band : aBands) {
        if (iRoll > band.iAbove) {
            std::size_t i = 0;
            for (Rating eRating : aeTargets)
                Slot(oPlayer, Target::Potential, eRating) = Draw(band.aRanges[i++]);
            break;
        }
    }
    return iRoll;
}

void DrawPotentials(clsPlayer& oPlayer, std::initializer_list<Rating> aeTargets,
                    std::initializer_list<Range> aRanges) {
    const Range* pRange = aRanges.begin();
    for (Rating eRating : aeTargets)
        Slot(oPlayer, Target::Potential, eRating) = Draw(*pRange++);
}

void DrawSize(clsPlayer& oPlayer, std::span<const SizeBand> aBands, std::int16_t iKey) {
    for (const SizeBand& band : aBands) {
        if (iKey > band.iAbove) {
            oPlayer.Height = Draw(band.height);
            oPlayer.iTargetWeight = Draw(band.targetWeight);
            return;
        }
    }
}

void DrawWeight(clsPlayer& oPlayer, const YearLoss& oLoss) {
    // The class year itself, not the redshirt-adjusted one.
    const std::size_t i = oPlayer.iYear >= 1 && oPlayer.iYear <= 3 ? static_cast<std::size_t>(oPlayer.iYear - 1) : 3;
    oPlayer.Weight = static_cast<std::int16_t>(oPlayer.iTargetWeight - Draw(oLoss.aByYear[i]));
}

void DrawLinemanWeight(clsPlayer& oPlayer) {
    const std::int16_t iTarget = oPlayer.iTargetWeight;
    auto set = [&](int iDelta) { oPlayer.Weight = static_cast<std::int16_t>(iTarget + iDelta); };
    if (oPlayer.iYear == 1) {
        set(-Draw(17, 27));
        return;
    }
    if (oPlayer.iYear == 2) {
        set(-Draw(12, 22));
        return;
    }
    const bool bWorker = oPlayer.PlayerAttr().WorkEthic > 50;
    const std::int16_t iRoll = D100();
    const bool bUnder = iRoll > (bWorker ? 30 : 55);
    if (oPlayer.iYear == 3) {
        const Range r = bWorker ? Range{5, 11} : Range{8, 16};
        set(bUnder ? -Draw(r) : Draw(r));
    } else if (bWorker) {
        set(bUnder ? -Draw(1, 5) : Draw(2, 6));
    } else {
        set(bUnder ? -Draw(4, 8) : Draw(4, 8));
    }
}

void FinishPlayer(clsPlayer& oPlayer, void (*pfnOverall)(clsPlayer&)) {
    ApplyScoutingNoise(oPlayer.PlayerAttr(), oPlayer.PlayerSkills());
    ApplyScoutingNoise(oPlayer.PotPlayerAttr(), oPlayer.PotPlayerSkills());
    pfnOverall(oPlayer);
}

PositionTables TablesFor(std::int16_t iPos) {
    if (iPos >= 1 && iPos <= 5)
        return OffenseTables(iPos);
    if (iPos >= 6 && iPos <= 10)
        return LineTables(iPos);
    if (iPos >= 11 && iPos <= 15)
        return Back7Tables(iPos);
    if (iPos == 16 || iPos == 17)
        return KickingTables(iPos);
    return {};
}

} // namespace tables

// --- Class-year tier ---

namespace {

// How one class year moves one tier: keep it, set it, or roll once or twice.
struct YearRule {
    enum class Kind : std::uint8_t { Keep, Fixed, OneRoll, TwoRolls } kind;
    std::int16_t iFirstAbove;   // first roll above this ...
    std::int16_t iFirstResult;  // ... gives this
    std::int16_t iSecondAbove;  // else (two rolls) a second roll above this ...
    std::int16_t iSecondResult; // ... gives this
    std::int16_t iElse;         // and anything else gives this (Fixed: the result)
};

constexpr YearRule Keep() { return {YearRule::Kind::Keep, 0, 0, 0, 0, 0}; }
constexpr YearRule Fixed(std::int16_t i) { return {YearRule::Kind::Fixed, 0, 0, 0, 0, i}; }
constexpr YearRule One(std::int16_t a, std::int16_t r, std::int16_t e) {
    return {YearRule::Kind::OneRoll, a, r, 0, 0, e};
}
constexpr YearRule Two(std::int16_t a, std::int16_t r, std::int16_t a2, std::int16_t r2, std::int16_t e) {
    return {YearRule::Kind::TwoRolls, a, r, a2, r2, e};
}

// [effective class year 1..3][tier 1..5]
using YearRules = std::array<std::array<YearRule, 5>, 3>;

constexpr YearRules kTierForYear = {{
    {Keep(), One(45, 2, 1), One(45, 2, 1), Two(80, 3, 15, 2, 1), Two(90, 4, 35, 3, 2)},
    {Keep(), Keep(), Fixed(2), One(40, 3, 2), Two(55, 4, 20, 3, 2)},
    {Keep(), Keep(), Keep(), One(70, 4, 3), Two(80, 5, 20, 4, 3)},
}};

constexpr YearRules kTierForYearAlt = {{
    {Keep(), One(40, 2, 1), One(40, 2, 1), Two(75, 3, 10, 2, 1), Two(80, 4, 25, 3, 2)},
    {Keep(), Keep(), Fixed(2), One(40, 3, 2), Two(45, 4, 10, 3, 2)},
    {Keep(), Keep(), Keep(), One(60, 4, 3), Two(70, 5, 10, 4, 3)},
}};

std::int16_t EffectiveYear(const clsPlayer& oPlayer) {
    return static_cast<std::int16_t>(oPlayer.iYear + (oPlayer.iRedshirt == 2 ? 1 : 0));
}

std::int16_t ApplyYearRules(const YearRules& rules, std::int16_t iTier, const clsPlayer& oPlayer) {
    const std::int16_t iYear = EffectiveYear(oPlayer);
    if (iYear >= 4 || iTier < 1)
        return iTier;
    const std::size_t iRow = iYear <= 1 ? 0 : static_cast<std::size_t>(iYear - 1);
    const std::size_t iCol = static_cast<std::size_t>(iTier > 5 ? 4 : iTier - 1);
    const YearRule& r = rules[iRow][iCol];
    switch (r.kind) {
    case YearRule::Kind::Keep:
        return iTier;
    case YearRule::Kind::Fixed:
        return r.iElse;
    case YearRule::Kind::OneRoll:
        return tables::D100() > r.iFirstAbove ? r.iFirstResult : r.iElse;
    case YearRule::Kind::TwoRolls:
        if (tables::D100() > r.iFirstAbove)
            return r.iFirstResult;
        return tables::D100() > r.iSecondAbove ? r.iSecondResult : r.iElse;
    }
    return iTier;
}

} // namespace

std::int16_t AdjustTierForYear(std::int16_t iTier, const clsPlayer& oPlayer) {
    return ApplyYearRules(kTierForYear, iTier, oPlayer);
}

std::int16_t AdjustTierForYearAlt(std::int16_t iTier, const clsPlayer& oPlayer) {
    return ApplyYearRules(kTierForYearAlt, iTier, oPlayer);
}

// --- Scouting noise ---

namespace {

// Error sizes per level: positive low..high, negative low..high.
struct ErrorSizes {
    std::int16_t iPosLo, iPosHi, iNegLo, iNegHi;
};

constexpr std::array<ErrorSizes, 5> kNarrowErrors = {{
    {1, 2, 1, 2}, {2, 4, 2, 4}, {3, 5, 3, 5}, {4, 6, 4, 6}, {4, 8, 3, 8}}};
constexpr std::array<ErrorSizes, 5> kWideErrors = {{
    {1, 3, 1, 3}, {2, 5, 2, 5}, {3, 6, 3, 6}, {4, 7, 4, 7}, {4, 9, 4, 9}}};

using modRatings::Rating;

// The order in which a scouting pass visits the ratings.
constexpr std::array<Rating, 33> kScoutedRatings = {
    Rating::Acceleration, Rating::Aggressiveness, Rating::Agility, Rating::ArmStrength,
    Rating::Discipline, Rating::Durability, Rating::Endurance, Rating::Instincts,
    Rating::Intelligence, Rating::Jumping, Rating::Maturity, Rating::Speed,
    Rating::Strength, Rating::WorkEthic,
    Rating::Coverage, Rating::Hands, Rating::KickAccuracy, Rating::KickoffLength,
    Rating::KickReturn, Rating::KickStrength, Rating::LongSnapping, Rating::PassAccuracy,
    Rating::PassBlock, Rating::PassRush, Rating::PassTouch, Rating::PointOfAttack,
    Rating::PuntAccuracy, Rating::PuntLength, Rating::PuntReturn, Rating::RouteRunning,
    Rating::RunBlock, Rating::Running, Rating::Tackling,
};

// iLo plus the whole part (rounded down) of dU times the width. Rounded down by
// truncating and stepping below a negative product: the same number as the
// library's floor, without its general case (a league scouts every rating at
// five levels, two picks each, millions in all).
std::int16_t Pick(double dU, std::int16_t iLo, std::int16_t iHi) {
    const double d = dU * (iHi - iLo + 1);
    auto l = static_cast<long long>(d);
    if (d < static_cast<double>(l))
        --l;
    return static_cast<std::int16_t>(l + iLo);
}

} // namespace

namespace {

// The error of the given sizes that three draws make. All three numbers are
// drawn whichever sign wins; only the winning side's pick is worked out. The
// sign is a pick of 1 to 10 above 5, that is a product dU1 * 10 of 5 or more
// (the pick is its whole part plus one), compared without working out the pick.
inline std::int16_t ErrorOf(const ErrorSizes& e, const double* adU) {
    return adU[0] * 10 >= 5 ? Pick(adU[1], e.iPosLo, e.iPosHi)
                            : static_cast<std::int16_t>(-Pick(adU[2], e.iNegLo, e.iNegHi));
}

inline std::int16_t DrawError(const ErrorSizes& e) { return ErrorOf(e, platform::RndN<3>().data()); }

// The largest error below the true value a new player's scouting makes.
constexpr std::int16_t kLargestNarrowUnder = [] {
    std::int16_t i = 0;
    for (const ErrorSizes& e : kNarrowErrors)
        i = e.iNegHi > i ? e.iNegHi : i;
    return i;
}();

} // namespace

std::int16_t GetScoutingError(std::int16_t iLevel, std::int16_t iSpread) {
    if (iLevel < 1 || iLevel > 5)
        return 0;
    return DrawError((iSpread == 0 ? kNarrowErrors : kWideErrors)[static_cast<std::size_t>(iLevel - 1)]);
}

void ApplyScoutingNoise(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills) {
    // Every player of a new league passes through here twice: the rating's five
    // values are found once, and each level's error goes straight into its slot.
    for (Rating eRating : kScoutedRatings) {
        const std::int16_t iTrue = modRatings::TrueValue(oAttr, oSkills, eRating);
        if (iTrue <= 0)
            continue; // not a rating of his: the old scouted values stand
        ScoutedLevels::Levels& aiLevels = modRatings::ScoutedLevelsOf(oAttr, oSkills, eRating);
        if (iTrue > kLargestNarrowUnder) {
            // No level can come out at 0 or below, so no low guess draws
            // between the levels: the rating's fifteen draws are taken at once.
            const std::array<double, 15> adU = platform::RndN<15>();
            for (std::int16_t iLevel = 1; iLevel <= 5; ++iLevel) {
                const std::size_t k = static_cast<std::size_t>(iLevel - 1);
                const std::int16_t iError = ErrorOf(kNarrowErrors[k], adU.data() + 3 * k);
                ScoutedLevels::Store(aiLevels, static_cast<std::int16_t>(iTrue + iError), iLevel);
            }
            continue;
        }
        for (std::int16_t iLevel = 1; iLevel <= 5; ++iLevel) {
            const std::int16_t iError = DrawError(kNarrowErrors[static_cast<std::size_t>(iLevel - 1)]);
            ScoutedLevels::Store(aiLevels, static_cast<std::int16_t>(iTrue + iError), iLevel);
        }
    }
}

// --- Return cards ---

namespace {

std::int16_t ReturnGrade(double dRating, double d5, double d4, double d3, double d2) {
    if (dRating > d5) return 5;
    if (dRating > d4) return 4;
    if (dRating > d3) return 3;
    if (dRating > d2) return 2;
    return 1;
}

} // namespace

void SetCardPR(clsPlayer& oPlayer) {
    oPlayer.CardPR = ReturnGrade(oPlayer.PlayerSkills().PuntReturn + oPlayer.dGameScore, 85, 75, 55, 35);
}

void SetCardKR(clsPlayer& oPlayer) {
    oPlayer.CardKR = ReturnGrade(oPlayer.PlayerSkills().KickReturn + oPlayer.dGameScore, 85, 75, 55, 35);
}

void SetCardDefRet(clsPlayer& oPlayer) {
    oPlayer.CardDefRet = ReturnGrade(oPlayer.PlayerAttr().GetDefReturn() + oPlayer.dGameScore, 80, 70, 50, 30);
}

} // namespace modPlayerCreation
