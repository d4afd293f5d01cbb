/*
 * Estimates how a player would rate at another position and, separately, carries out the switch.
 * Both jobs run on tables: a lookup picks the member for the target position code, and a single
 * shared routine applies that member's numbers. A projection only reads the player and hands back
 * a target weight with current and future values, which Project reduces to tiers. A move rewrites
 * his position, potentials and current skills with random draws, then has his overalls
 * recalculated. Both start from the tier of his stored FutureOverall, so that value must be up to
 * date before either is called.
 */
#include "league/modPlayerPos.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "league/modPlayerDev.h"
#include "league/modPlayerPosTables.h"
#include "league/modRatings.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace modPlayerPos {

using namespace tables;

namespace {

// The first limit exceeded decides, so the limits must run from highest to lowest. Passing the
// first gives tier 5, passing only the fourth gives 2, and a value equal to a limit falls to the
// tier below it.
std::int16_t TierOf(double dValue, const std::array<double, 4>& adLimits) {
    for (std::size_t i = 0; i < adLimits.size(); ++i)
        if (dValue > adLimits[i]) return static_cast<std::int16_t>(5 - i);
    return 1;
}

// Grades a rating against the demands of iPos. RunProjection passes the member's own adjust
// position here, not the player's present one, so he is measured as if he had already switched.
std::int16_t Adjusted(Adjust eAdjust, std::int16_t iValue, std::int16_t iPos) {
    switch (eAdjust) {
    case Adjust::None: return iValue;
    case Adjust::Agility: return modPlayerDev::AdjustAgilityForPos(iValue, iPos);
    case Adjust::Speed: return modPlayerDev::AdjustSpeedForPos(iValue, iPos);
    case Adjust::Strength: return modPlayerDev::AdjustStrengthForPos(iValue, iPos);
    case Adjust::Jumping: return modPlayerDev::AdjustJumpingForPos(iValue, iPos);
    case Adjust::Aggressiveness: return modPlayerDev::AdjustAggressivenessForPos(iValue, iPos);
    case Adjust::Hands: return modPlayerDev::AdjustHandsForPos(iValue, iPos);
    }
    return iValue;
}

std::int16_t Seen(const clsPlayerAttr& oAttr, const clsPlayerSkills& oSkills, modRatings::Rating eRating,
                  std::int16_t iScout) {
    return modRatings::Read(oAttr, oSkills, eRating, iScout);
}

// The running back's own term on one set: strength or speed, whichever of the
// true values grades higher at the position, carries the larger share.
double StrengthOrSpeed(const clsPlayerAttr& oAttr, const clsPlayerSkills& oSkills, std::int16_t iScout,
                       std::int16_t iPos) {
    // The choice rests on the true values while the sum uses the scouted ones, so a scouting level
    // cannot flip the weighting. Equal grades count as speed. With strength truly ahead and seen
    // grades of 60 strength and 90 speed the term is 0.15 * 60 + 0.1 * 90 = 18; with speed ahead
    // it is 0.05 * 60 + 0.2 * 90 = 21.
    const std::int16_t iStrength = modPlayerDev::AdjustStrengthForPos(oAttr.Strength, iPos);
    const std::int16_t iSpeed = modPlayerDev::AdjustSpeedForPos(oAttr.Speed, iPos);
    const double dStrength =
        modPlayerDev::AdjustStrengthForPos(Seen(oAttr, oSkills, modRatings::Rating::Strength, iScout), iPos);
    const double dSpeed =
        modPlayerDev::AdjustSpeedForPos(Seen(oAttr, oSkills, modRatings::Rating::Speed, iScout), iPos);
    if (iStrength > iSpeed) return 0.15 * dStrength + 0.1 * dSpeed;
    return 0.05 * dStrength + 0.2 * dSpeed;
}

// Both limits are exclusive and iLimit1 is tested first, so it has to be the higher of the two for
// the middle result to be reachable.
std::int16_t FromBand(const WeightBand& band, std::int16_t iTW) {
    if (iTW > band.iLimit1) return band.iResult1;
    if (iTW > band.iLimit2) return band.iResult2;
    return band.iResult3;
}

// Picks a weight from potential strength, not present strength, because the target describes the
// grown player. Except for linemen, his existing iTargetWeight then selects one of the three
// results in the chosen band.
std::int16_t TargetWeightFor(const ProjMember& m, const clsPlayer& oPlayer, std::int16_t iPos) {
    const std::int16_t iStrength = modPlayerDev::AdjustStrengthForPos(oPlayer.PotPlayerAttr().Strength, m.iAdjustPos);
    switch (m.eWeight) {
    case WeightRule::LineByCode: {
        const std::size_t iRow = iPos == 8 ? 0 : iPos == 7 ? 1 : 2;
        // Column 3 is for a player who passes none of the strength limits; otherwise the first
        // limit he passes sets the column.
        std::size_t iCol = 3;
        for (std::size_t i = 0; i < kLineStrength.size(); ++i)
            if (iStrength > kLineStrength[i]) {
                iCol = i;
                break;
            }
        return kLineWeights[iRow][iCol];
    }
    case WeightRule::ReceiverBySpeed: {
        // Speed is compared as it stands, whereas strength has been graded for the position. Each
        // speed group owns two neighbouring bands, the stronger first: the middle group with
        // strength at or below its limit reads band 2 * 1 + 1 = 3.
        const std::int16_t iSpeed = oPlayer.PotPlayerAttr().Speed;
        const std::size_t iGroup = iSpeed > kReceiverSpeed[0] ? 0 : iSpeed > kReceiverSpeed[1] ? 1 : 2;
        const std::size_t iBand = 2 * iGroup + (iStrength > kReceiverStrength[iGroup] ? 0 : 1);
        return FromBand(kReceiverBands[iBand], oPlayer.iTargetWeight);
    }
    case WeightRule::ByStrength:
        break;
    }
    const std::size_t iBand = iStrength > m.iHigh ? 0 : iStrength > m.iMiddle ? 1 : 2;
    return FromBand(m.aBands[iBand], oPlayer.iTargetWeight);
}

// The default entry serves year 1 and also every code outside 2 to 4.
double YearFactor(const ProjMember& m, std::int16_t iYear) {
    switch (iYear) {
    case 4: return m.adYear[0];
    case 3: return m.adYear[1];
    case 2: return m.adYear[2];
    default: return m.adYear[3];
    }
}

// The one procedure every projection runs with its member's numbers. iPos is
// the target code (it only matters to the line's weight).
ProjectedValues RunProjection(const ProjMember& m, const clsPlayer& oPlayer, std::int16_t iScout, std::int16_t iPos) {
    ProjectedValues out;
    std::int16_t iTier = FutureOverallTier(oPlayer);
    // The drop looks at the position he holds now: codes 2 and 4 keep their tier. A tier of 1
    // would drop to 0, so the clamp below brings it back to 1 and the column stays within 0 (tier
    // 5) to 4 (tier 1).
    if (m.bTierDrop && oPlayer.pos != 2 && oPlayer.pos != 4) --iTier;
    const std::size_t iColumn = static_cast<std::size_t>(5 - std::clamp<std::int16_t>(iTier, 1, 5));

    const clsPlayerAttr& attr = oPlayer.PlayerAttr();
    const clsPlayerSkills& skills = oPlayer.PlayerSkills();
    const clsPlayerAttr& potAttr = oPlayer.PotPlayerAttr();
    const clsPlayerSkills& potSkills = oPlayer.PotPlayerSkills();
    const double dWE = attr.WorkEthic;
    const double dAD = attr.Adaptability;
    const std::int16_t iAdj = m.iAdjustPos;

    // Future: every skill raised to its floor, then the weighted sums.
    std::array<std::int16_t, 3>& aiFuture = out.aiFutureSkill;
    double dFuture = 0;
    for (std::size_t i = 0; i < m.nSkills; ++i) {
        const ProjSkill& s = m.aSkills[i];
        // Work ethic lifts the floor on top of the tier's base. For example, work ethic 80 with a
        // divisor of 10 and a base of 50 gives 58, so a seen potential of 45 counts as 58 and one
        // of 70 stays 70.
        const std::int16_t iFloor = platform::CInt(dWE / s.iWEDivisor + s.aiBase[iColumn]);
        const std::int16_t iSeen = Adjusted(s.eAdjust, Seen(potAttr, potSkills, s.eSkill, iScout), iAdj);
        aiFuture[i] = std::max(iSeen, iFloor);
        dFuture += s.dWeight * aiFuture[i];
    }
    for (std::size_t i = 0; i < m.nAttrs; ++i) {
        const ProjAttr& a = m.aAttrs[i];
        dFuture += a.dWeight * Adjusted(a.eAdjust, Seen(potAttr, potSkills, a.eAttr, iScout), iAdj);
    }
    // Scrambling takes 15 percent of the total and the sum so far shrinks to make room: 80 with
    // scrambling 60 becomes 68 + 9 = 77. The strength or speed term is added without shrinking
    // anything. The argument 1 goes with the future value, 0 with the current one.
    if (m.eOwn == OwnTerm::Scrambling) dFuture = 0.85 * dFuture + 0.15 * oPlayer.GetQBScrambling(1);
    else if (m.eOwn == OwnTerm::StrengthOrSpeed) dFuture += StrengthOrSpeed(potAttr, potSkills, iScout, iAdj);

    out.iTargetWeight = TargetWeightFor(m, oPlayer, iPos);

    // Current: lower floors that grow with class year and adaptability. A
    // lineman moving along the line brings most of his blocking as it is.
    const bool bLineman = m.eWeight == WeightRule::LineByCode && oPlayer.pos >= 6 && oPlayer.pos <= 8;
    const double dYear = YearFactor(m, oPlayer.iYear);
    double dCurrent = 0;
    for (std::size_t i = 0; i < m.nSkills; ++i) {
        const ProjSkill& s = m.aSkills[i];
        const std::int16_t iSeen = Adjusted(s.eAdjust, Seen(attr, skills, s.eSkill, iScout), iAdj);
        std::int16_t iValue = 0;
        if (bLineman) {
            // No floor applies here, so a seen grade of 80 counts as 68 whatever his class year or
            // adaptability.
            iValue = platform::CInt(0.85 * iSeen);
        } else {
            // The floor is a share of the future skill, so the future loop must have filled
            // aiFuture first. A future 70 with year factor 0.9, adaptability 80 and divisor 100
            // gives 50.4, stored as 50.
            const std::int16_t iFloor = platform::CInt(aiFuture[i] * dYear * dAD / m.dDivisor);
            iValue = std::max(iSeen, iFloor);
        }
        out.aiCurrentSkill[i] = iValue;
        dCurrent += s.dWeight * iValue;
    }
    for (std::size_t i = 0; i < m.nAttrs; ++i) {
        const ProjAttr& a = m.aAttrs[i];
        dCurrent += a.dWeight * Adjusted(a.eAdjust, Seen(attr, skills, a.eAttr, iScout), iAdj);
    }
    if (m.eOwn == OwnTerm::Scrambling) dCurrent = 0.85 * dCurrent + 0.15 * oPlayer.GetQBScrambling(0);
    else if (m.eOwn == OwnTerm::StrengthOrSpeed) dCurrent += StrengthOrSpeed(attr, skills, iScout, iAdj);

    // Changes both sums in place, and comes last so that the penalty covers the whole total, the
    // member's own term included.
    ApplyWeightGap(oPlayer, dCurrent, dFuture, out.iTargetWeight);
    out.dCurrent = dCurrent;
    out.dFuture = dFuture;
    return out;
}

// The three line codes share one member, which the loop skips so that it is reached only through
// the range test. A code with no member gives nullptr, which ProjectValues passes on as an empty
// result.
const ProjMember* ProjMemberFor(std::int16_t iPos) {
    if (iPos >= 6 && iPos <= 8) return &kProjOL;
    for (const ProjMember* m : kProjMembers)
        if (m->iPos == iPos && m != &kProjOL) return m;
    return nullptr;
}

// An unknown player or position leaves all three outputs at 0. Real tiers start at 1, so a tier of
// 0 tells the caller that nothing was projected.
void ProjectById(std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iScout, std::int16_t& iCurrent,
                 std::int16_t& iFuture, std::int16_t& iTargetWeight) {
    iCurrent = iFuture = iTargetWeight = 0;
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId))
        Project(*p, iPos, iScout, iCurrent, iFuture, iTargetWeight);
}

// --- Moves ---

std::int16_t Nearest(double d) { return platform::CInt(d); }
// Rounds down, so with U() running from 0 to just under 1, a band such as 40 + 45 * U() yields
// whole numbers from 40 to 84.
double IntOf(double d) { return std::floor(d); }
double U() { return platform::Rnd(); }

// One time in four the better band of 40 to 84 applies, otherwise 20 to 74. The bands overlap, so
// the better one does not guarantee a higher result.
double QuarterbackHands() {
    const std::int32_t r = modRandom::RandomInteger(1, 100);
    return r > 75 ? IntOf(40 + 45 * U()) : IntOf(20 + 55 * U());
}

double QuarterbackRunning(std::int16_t iSpeed) {
    if (iSpeed > 70) return IntOf(50 + 35 * U());
    if (iSpeed > 50) return IntOf(40 + 35 * U());
    if (iSpeed > 35) return IntOf(25 + 30 * U());
    return IntOf(15 + 30 * U());
}

// The roll for the band is made before speed is looked at, so each call uses two random numbers on
// either path. Four times in ten the better band applies.
double ReceiverRunning(std::int16_t iSpeed) {
    const std::int32_t r = modRandom::RandomInteger(1, 100);
    if (iSpeed > 70) return r > 60 ? IntOf(45 + 35 * U()) : IntOf(35 + 30 * U());
    return r > 60 ? IntOf(40 + 25 * U()) : IntOf(30 + 25 * U());
}

double TightEndRunning(std::int16_t iSpeed) {
    const std::int32_t r = modRandom::RandomInteger(1, 100);
    if (iSpeed > 60) return r > 60 ? IntOf(50 + 15 * U()) : IntOf(45 + 15 * U());
    return r > 60 ? IntOf(35 + 20 * U()) : IntOf(30 + 15 * U());
}

// The one apply routine of every move. iPos is the new position code.
void RunMove(const MoveMember& m, clsPlayer& oPlayer, std::int16_t iTargetWeight, std::int16_t iPos) {
    using modRatings::Rating;
    clsPlayerAttr& attr = oPlayer.PlayerAttr();
    clsPlayerSkills& skills = oPlayer.PlayerSkills();
    clsPlayerAttr& potAttr = oPlayer.PotPlayerAttr();
    clsPlayerSkills& potSkills = oPlayer.PotPlayerSkills();

    // Read before anything is changed, since CalcOverall at the end replaces the FutureOverall
    // this tier comes from.
    std::int16_t iTier = FutureOverallTier(oPlayer);
    const double dWE = attr.WorkEthic;
    const double dFactor = attr.Adaptability / m.dAdaptDivisor;
    // Must run before the new code is stored below, or the test would see the new position instead
    // of the old one. A tier that drops to 0 needs no clamp, because the row choice sends
    // everything under 2 to the last row.
    if (m.eRule == MoveRule::Quarterback && oPlayer.pos != 4 && oPlayer.pos != 2) --iTier;

    oPlayer.iTargetWeight = iTargetWeight;
    oPlayer.pos = iPos;

    // The draws: the range table's row by tier, then the member's own.
    const std::size_t iRow = iTier == 5 ? 0 : iTier == 4 ? 1 : iTier == 3 ? 2 : iTier == 2 ? 3 : 4;
    struct Drawn {
        Rating eSkill;
        double dDraw;
    };
    // Each draw is kept with its fraction and used twice, first against the potential and later as
    // the base of the current value. The two extra places hold a quarterback's hands and running.
    std::vector<Drawn> draws;
    draws.reserve(m.nSkills + 2);
    for (std::size_t i = 0; i < m.nSkills; ++i) {
        const RangeCell& c = m.aSkills[i].aCells[iRow];
        // Work ethic adds to the roll: a roll of 55 with work ethic 80 and a divisor of 10 makes a
        // draw of 63.
        draws.push_back({m.aSkills[i].eSkill, modRandom::RandomInteger(c.iLo, c.iHi) + dWE / c.iWEDivisor});
    }
    const std::int16_t iPotSpeed = potAttr.Speed;
    switch (m.eRule) {
    case MoveRule::Quarterback:
        draws.push_back({Rating::Hands, QuarterbackHands()});
        draws.push_back({Rating::Running, QuarterbackRunning(iPotSpeed)});
        break;
    case MoveRule::Receiver: draws.push_back({Rating::Running, ReceiverRunning(iPotSpeed)}); break;
    case MoveRule::TightEnd: draws.push_back({Rating::Running, TightEndRunning(iPotSpeed)}); break;
    default: break;
    }


    // Potentials never fall to a draw.
    for (const Drawn& d : draws) {
        // TrueValue gives a reference into the player's own ratings, so the assignment changes him
        // directly. A potential already at or above the draw is left alone.
        std::int16_t& iPot = modRatings::TrueValue(potAttr, potSkills, d.eSkill);
        if (iPot < d.dDraw) iPot = Nearest(d.dDraw);
    }
    switch (m.eRule) {
    case MoveRule::Quarterback:
        // A weak arm is drawn again, even where that lowers it.
        if (potAttr.ArmStrength < 55) {
            potAttr.ArmStrength = static_cast<std::int16_t>(modRandom::RandomInteger(45, 70));
        }
        break;
    case MoveRule::Line: {
        // Long snapping is always drawn again; a guard or centre may get the
        // better band.
        const double x = IntOf(1 + 100 * U());
        // A roll above 85 comes up 15 times in 100 and opens the 40 to 99 band for codes above 6;
        // everyone else draws from 15 to 99. Only the potential is drawn here, and the current
        // value is lowered further down.
        potSkills.LongSnapping =
            static_cast<std::int16_t>(x > 85 && iPos > 6 ? IntOf(40 + 60 * U()) : IntOf(15 + 85 * U()));
        break;
    }
    case MoveRule::DefensiveEnd:
    case MoveRule::DefensiveTackle: {
        // An end gets 35 to 54 and a tackle 35 to 49. When the potential is below that, potential
        // and current are both set to the same number.
        const double c = m.eRule == MoveRule::DefensiveEnd ? IntOf(35 + 20 * U()) : IntOf(35 + 15 * U());
        if (potSkills.Coverage < c) {
            potSkills.Coverage = static_cast<std::int16_t>(c);
            skills.Coverage = static_cast<std::int16_t>(c);
        }
        break;
    }
    default: break;
    }

    // Current values: up to a share of the draw, or a tenth lost when already
    // there.
    std::vector<double> targets;
    targets.reserve(draws.size());
    // Each skill rolls its own class-year share. The target builds on the draw, not on the
    // potential, which may be higher.
    for (const Drawn& d : draws) targets.push_back(ScaleForClassYear(oPlayer.iYear, d.dDraw, dFactor));
    for (std::size_t i = 0; i < draws.size(); ++i) {
        std::int16_t& iCur = modRatings::TrueValue(attr, skills, draws[i].eSkill);
        // With a draw of 63, a share of 80 percent and a factor of 0.9 the target is 45.36: a
        // current 40 rises to 45, while a current 60 falls to 54.
        iCur = iCur < targets[i] ? Nearest(targets[i]) : Nearest(iCur * 0.9);
    }
    if (m.eRule == MoveRule::Line) {
        // Never below 1: a rating lives on 1 to 100.
        const int iDrop = skills.LongSnapping < 30 ? 10 : 15;
        skills.LongSnapping = static_cast<std::int16_t>(std::max(1, skills.LongSnapping - iDrop));
    }

    // Has to come last: it picks its routine by the new position and grades the ratings set above.
    modPlayerDev::CalcOverall(oPlayer);
}

const MoveMember* MoveMemberFor(std::int16_t iPos) {
    if (iPos >= 6 && iPos <= 8) return &kMoveOL;
    for (const MoveMember* m : kMoveMembers)
        if (m->iPos == iPos && m != &kMoveOL) return m;
    return nullptr;
}

// An unknown id, or a position no member covers, changes nothing and is not reported to the
// caller.
void MoveById(std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iTargetWeight) {
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId)) Move(*p, iPos, iTargetWeight);
}

} // namespace

// --- Shared steps ---

std::int16_t RatingTier(double dValue) { return TierOf(dValue, kRatingTiers); }

// Uses the stored overall without recalculating it, and has its own set of limits, separate from
// those of RatingTier.
std::int16_t FutureOverallTier(const clsPlayer& oPlayer) { return TierOf(oPlayer.FutureOverall, kFutureTiers); }

std::int16_t FutureOverallTier(std::int32_t lPlayerId) {
    const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId);
    // A player who cannot be found counts as the lowest tier.
    return p ? FutureOverallTier(*p) : std::int16_t{1};
}

// Being too heavy costs as much as being too light, since only the size of the gap counts. The
// first row exceeded ends the search, so the rows must run from the widest gap to the narrowest. A
// gap above none of them leaves both values untouched.
void ApplyWeightGap(const clsPlayer& oPlayer, double& dCurrent, double& dFuture, std::int16_t iTargetWeight) {
    const int iGap = std::abs(static_cast<int>(iTargetWeight) - static_cast<int>(oPlayer.Weight));
    for (const GapRow& row : kWeightGap)
        if (iGap > row.iAbove) {
            dCurrent *= row.dCurrent;
            dFuture *= row.dFuture;
            return;
        }
}

void ApplyWeightGap(std::int32_t lPlayerId, double& dCurrent, double& dFuture, std::int16_t iTargetWeight) {
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId)) ApplyWeightGap(*p, dCurrent, dFuture, iTargetWeight);
}

// --- Projections ---

bool Project(const clsPlayer& oPlayer, std::int16_t iPos, std::int16_t iScout, std::int16_t& iCurrent,
             std::int16_t& iFuture, std::int16_t& iTargetWeight) {
    // Cleared first, so a false result always comes with zeros and never with a caller's old
    // numbers.
    iCurrent = iFuture = iTargetWeight = 0;
    const auto values = ProjectValues(oPlayer, iPos, iScout);
    if (!values) return false;
    iCurrent = RatingTier(values->dCurrent);
    iFuture = RatingTier(values->dFuture);
    iTargetWeight = values->iTargetWeight;
    return true;
}

// Gives the unrounded values behind the tiers, for callers that need more than 1 to 5. The result
// is empty when no member covers iPos.
std::optional<ProjectedValues> ProjectValues(const clsPlayer& oPlayer, std::int16_t iPos, std::int16_t iScout) {
    const ProjMember* m = ProjMemberFor(iPos);
    if (!m) return std::nullopt;
    return RunProjection(*m, oPlayer, iScout, iPos);
}

// Each use defines one entry point that fixes the position code. Codes 6 to 8 are not in the list
// because ProjectOL takes the code as an argument.
#define SIDELINE_PROJECT(NAME, CODE)                                                                                 \
    void NAME(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,          \
              std::int16_t& iTargetWeight) {                                                                       \
        ProjectById(lPlayerId, CODE, iScout, iCurrent, iFuture, iTargetWeight);                                    \
    }
SIDELINE_PROJECT(ProjectQB, 1)
SIDELINE_PROJECT(ProjectRB, 2)
SIDELINE_PROJECT(ProjectFB, 3)
SIDELINE_PROJECT(ProjectWR, 4)
SIDELINE_PROJECT(ProjectTE, 5)
SIDELINE_PROJECT(ProjectDE, 9)
SIDELINE_PROJECT(ProjectDT, 10)
SIDELINE_PROJECT(ProjectILB, 11)
SIDELINE_PROJECT(ProjectOLB, 12)
SIDELINE_PROJECT(ProjectCB, 13)
SIDELINE_PROJECT(ProjectFS, 14)
SIDELINE_PROJECT(ProjectSS, 15)
#undef SIDELINE_PROJECT

void ProjectOL(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight, std::int16_t iPos) {
    // Any code but a guard's or a centre's is projected as a tackle.
    ProjectById(lPlayerId, iPos == 7 || iPos == 8 ? iPos : std::int16_t{6}, iScout, iCurrent, iFuture,
                iTargetWeight);
}

// --- Moves ---

double ScaleForClassYear(std::int16_t iClassYear, double dValue, double dFactor) {
    // Starts from the fallback share, so a class year missing from the table still gets a range.
    // The roll is new on every call, which means equal arguments can give different results.
    YearShare share = kOtherYearShare;
    for (const YearShare& s : kYearShares)
        if (s.iYear == iClassYear) share = s;
    return dValue * (modRandom::RandomInteger(share.iLo, share.iHi) / 100.0) * dFactor;
}

// The member is looked up before anything is written, so a false result means the player is
// unchanged.
bool Move(clsPlayer& oPlayer, std::int16_t iPos, std::int16_t iTargetWeight) {
    const MoveMember* m = MoveMemberFor(iPos);
    if (!m) return false;
    RunMove(*m, oPlayer, iTargetWeight, iPos);
    return true;
}

void MoveToQB(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 1, iTargetWeight); }
void MoveToRB(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 2, iTargetWeight); }
void MoveToFB(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 3, iTargetWeight); }
void MoveToWR(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 4, iTargetWeight); }
void MoveToTE(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 5, iTargetWeight); }
void MoveToDE(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 9, iTargetWeight); }
void MoveToDT(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 10, iTargetWeight); }
void MoveToILB(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 11, iTargetWeight); }
void MoveToOLB(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 12, iTargetWeight); }
void MoveToCB(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 13, iTargetWeight); }
void MoveToFS(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 14, iTargetWeight); }
void MoveToSS(std::int32_t lPlayerId, std::int16_t iTargetWeight) { MoveById(lPlayerId, 15, iTargetWeight); }

// Besides becoming his stored position, iPos decides whether the better long snapping band is open
// to him, which takes a code above 6.
void MoveToOL(std::int32_t lPlayerId, std::int16_t iTargetWeight, std::int16_t iPos) {
    // The code is stored as given: the screen only sends the line's three.
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId)) RunMove(kMoveOL, *p, iTargetWeight, iPos);
}

} // namespace modPlayerPos
