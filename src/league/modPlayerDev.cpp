#include "league/modPlayerDev.h"

#include <array>
#include <span>

#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/PlayerDevBands.h"
#include "league/modPlayerCreation.h"
#include "league/modRatings.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace modPlayerDev {

void ReseedRandom() { platform::Randomize(); }

namespace {

// Which attribute a position factor grades.
enum class Grade { Agility, Speed, Strength, Jumping, Aggressiveness, Hands };

struct PosFactors {
    double dAgility;
    double dSpeed;
    double dStrength;
    double dJumping;
    double dAggressiveness;
    double dHands;
};

// Indexed by position code 1 (QB) to 15 (SS); index 0 unused. Kickers,
// punters and athletes have no factors.
constexpr std::array<PosFactors, 16> kFactors = {{
    {0, 0, 0, 0, 0, 0},                      // unused
    {0.8, 0.85, 0.6, 0.6, 0.85, 0.85},       // 1 QB
    {1.0, 1.0, 0.7, 0.8, 0.85, 0.9},         // 2 RB
    {0.8, 0.8, 0.8, 0.75, 0.9, 0.9},         // 3 FB
    {1.0, 1.0, 0.7, 0.9, 0.85, 1.0},         // 4 WR
    {0.85, 0.8, 0.85, 0.85, 0.9, 0.9},       // 5 TE
    {0.7, 0.6, 1.0, 0.55, 1.0, 0.7},         // 6 OT
    {0.7, 0.6, 1.0, 0.55, 1.0, 0.7},         // 7 OG
    {0.7, 0.6, 1.0, 0.55, 1.0, 0.7},         // 8 C
    {0.85, 0.8, 0.85, 0.85, 1.0, 0.6},       // 9 DE
    {0.75, 0.7, 1.0, 0.75, 1.0, 0.6},        // 10 DT
    {0.9, 0.8, 0.85, 0.85, 1.0, 0.65},       // 11 ILB
    {0.9, 0.9, 0.8, 0.85, 1.0, 0.65},        // 12 OLB
    {1.0, 1.0, 0.7, 0.9, 0.85, 0.9},         // 13 CB
    {0.9, 0.85, 0.75, 0.85, 0.9, 0.85},      // 14 FS
    {0.9, 0.8, 0.8, 0.8, 0.9, 0.85},         // 15 SS
}};

double FactorFor(Grade grade, std::int16_t iPos) {
    const PosFactors& f = kFactors[static_cast<std::size_t>(iPos)];
    switch (grade) {
    case Grade::Agility: return f.dAgility;
    case Grade::Speed: return f.dSpeed;
    case Grade::Strength: return f.dStrength;
    case Grade::Jumping: return f.dJumping;
    case Grade::Aggressiveness: return f.dAggressiveness;
    case Grade::Hands: return f.dHands;
    }
    return 1.0;
}

std::int16_t Adjust(Grade grade, std::int16_t iValue, std::int16_t iPos) {
    double dResult = iValue;
    if (iPos >= 1 && iPos <= 15) {
        dResult = platform::RoundHalfEven(iValue / FactorFor(grade, iPos));
    }
    if (dResult > 100) dResult = 100;
    return static_cast<std::int16_t>(dResult);
}

struct Band {
    double dAbove;
    double dResult;
};

template <std::size_t N>
double FirstBandAbove(const std::array<Band, N>& bands, double dValue, double dOtherwise) {
    for (const Band& b : bands) {
        if (dValue > b.dAbove) return b.dResult;
    }
    return dOtherwise;
}

constexpr std::array<Band, 8> kStars = {{
    {79, 5}, {74, 4.5}, {69, 4}, {64, 3.5}, {59, 3}, {54, 2.5}, {50, 2}, {45, 1.5}}};

constexpr std::array<Band, 9> kTenScale = {{
    {84, 10}, {79, 9}, {74, 8}, {69, 7}, {64, 6}, {59, 5}, {54, 4}, {50, 3}, {45, 2}}};

} // namespace

std::int16_t AdjustAgilityForPos(std::int16_t iValue, std::int16_t iPos) {
    return Adjust(Grade::Agility, iValue, iPos);
}
std::int16_t AdjustSpeedForPos(std::int16_t iValue, std::int16_t iPos) {
    return Adjust(Grade::Speed, iValue, iPos);
}
std::int16_t AdjustStrengthForPos(std::int16_t iValue, std::int16_t iPos) {
    return Adjust(Grade::Strength, iValue, iPos);
}
std::int16_t AdjustJumpingForPos(std::int16_t iValue, std::int16_t iPos) {
    return Adjust(Grade::Jumping, iValue, iPos);
}
std::int16_t AdjustAggressivenessForPos(std::int16_t iValue, std::int16_t iPos) {
    return Adjust(Grade::Aggressiveness, iValue, iPos);
}
std::int16_t AdjustHandsForPos(std::int16_t iValue, std::int16_t iPos) {
    return Adjust(Grade::Hands, iValue, iPos);
}

double ConvertToStars(double dValue) {
    return FirstBandAbove(kStars, dValue, 1);
}

double ConvertToTenScale(double dValue) {
    return FirstBandAbove(kTenScale, dValue, 1);
}

double ConvertToTwentyScale(double dValue) {
    // 20 above 92, then one point less per three points down to 2 above 38.
    double dAbove = 92;
    for (double dResult = 20; dResult >= 2; dResult -= 1, dAbove -= 3) {
        if (dValue > dAbove) return dResult;
    }
    return 1;
}

// --- Play cards -------------------------------------------------------------

namespace {

struct CardBand {
    std::int16_t iFrom; // this rating or more
    const char* sCode;
};

template <std::size_t N>
const char* CardFor(const std::array<CardBand, N>& bands, std::int16_t iRating) {
    for (const CardBand& b : bands)
        if (iRating >= b.iFrom)
            return b.sCode;
    return bands.back().sCode;
}

constexpr std::array<CardBand, 10> kQBCards = {{
    {78, "QB51"}, {74, "QB52"}, {70, "QB41"}, {66, "QB42"}, {61, "QB31"},
    {56, "QB32"}, {51, "QB33"}, {46, "QB21"}, {41, "QB22"}, {-32768, "QB23"}}};

// The side letter goes after the grade ("RB4I1"); the top grade has no side.
constexpr std::array<CardBand, 10> kRBCards = {{
    {81, "51"}, {74, "52"}, {70, "41"}, {66, "42"}, {61, "31"},
    {56, "32"}, {51, "33"}, {46, "21"}, {41, "22"}, {-32768, "23"}}};

constexpr std::array<CardBand, 7> kWRRunCards = {{
    {71, "RB4O2"}, {61, "RB3O1"}, {56, "RB3O2"}, {51, "RB3O3"}, {46, "RB2O1"}, {41, "RB2O2"}, {-32768, "RB2O3"}}};

struct FBBand {
    std::int16_t iFrom;
    std::int16_t iCard;
};
constexpr std::array<FBBand, 6> kFBCards = {{{76, 5}, {68, 41}, {60, 42}, {50, 31}, {30, 32}, {-32768, 2}}};

std::int16_t Rounded(double d) {
    return platform::CInt(d);
}

} // namespace

void AssignQBCard(clsPlayer& oPlayer, std::int16_t iRating) {
    oPlayer.SetCardQB(CardFor(kQBCards, iRating));
}

void AssignRBCard(clsPlayer& oPlayer, std::int16_t iRating, std::int16_t iInside, std::int16_t iOutside) {
    const std::string sCode = CardFor(kRBCards, iRating);
    if (sCode[0] == '5') {
        oPlayer.SetCardRB("RB" + sCode);
        return;
    }
    const char cSide = iInside > iOutside ? 'I' : 'O';
    oPlayer.SetCardRB(std::string("RB") + sCode[0] + cSide + sCode[1]);
}

void AssignFBCard(clsPlayer& oPlayer, std::int16_t iRating) {
    for (const FBBand& b : kFBCards) {
        if (iRating >= b.iFrom) {
            oPlayer.CardFB = b.iCard;
            return;
        }
    }
}

void AssignWRRunCard(clsPlayer& oPlayer, std::int16_t iRating) {
    oPlayer.SetCardRB(CardFor(kWRRunCards, iRating));
}

// --- Position overalls and values per scouting level -----------------------

namespace {

using modRatings::Rating;

// How a rating enters a formula: as it is, or graded for the position.
// HandsAtLevels grades Hands only in the scouted level values (the
// defensive backs' future overall takes the true Hands as it is).
enum class Adj : std::uint8_t { None, Hands, HandsAtLevels, Agility, Strength, Speed, Jumping, Aggressiveness };

struct Term {
    Rating eRating;
    double dWeight;
    Adj eAdj;
};

using Formula = std::span<const Term>;

std::int16_t Graded(Adj eAdj, std::int16_t iValue, std::int16_t iPos, std::int16_t iLevel) {
    switch (eAdj) {
    case Adj::None: return iValue;
    case Adj::Hands: return AdjustHandsForPos(iValue, iPos);
    case Adj::HandsAtLevels: return iLevel == 0 ? iValue : AdjustHandsForPos(iValue, iPos);
    case Adj::Agility: return AdjustAgilityForPos(iValue, iPos);
    case Adj::Strength: return AdjustStrengthForPos(iValue, iPos);
    case Adj::Speed: return AdjustSpeedForPos(iValue, iPos);
    case Adj::Jumping: return AdjustJumpingForPos(iValue, iPos);
    case Adj::Aggressiveness: return AdjustAggressivenessForPos(iValue, iPos);
    }
    return iValue;
}

// The weighted sums over one pair of rating sets at levels iFirst to 5 (the
// entries below iFirst stay 0): level 0 reads the true values, graded for
// iTruePos, and 1 to 5 the scouted ones, graded for iPos. Each rating is read
// once for all its levels (a player's values take eleven sums of the same
// formula), and each level's sum adds the same terms in the same order as a
// sum taken for that level alone.
using LevelSums = std::array<double, 6>;
LevelSums Evaluate(Formula aTerms, const clsPlayerAttr& oAttr, const clsPlayerSkills& oSkills, std::int16_t iFirst,
                   std::int16_t iTruePos, std::int16_t iPos) {
    LevelSums adSum{};
    for (const Term& t : aTerms) {
        const std::array<std::int16_t, 6> aiValue = modRatings::ReadLevels(oAttr, oSkills, t.eRating);
        for (std::int16_t k = iFirst; k <= 5; ++k) {
            const auto i = static_cast<std::size_t>(k);
            adSum[i] += t.dWeight * Graded(t.eAdj, aiValue[i], k == 0 ? iTruePos : iPos, k);
        }
    }
    return adSum;
}

constexpr std::array<Term, 6> kQBFormula = {{
    {Rating::PassAccuracy, 0.35, Adj::None}, {Rating::PassTouch, 0.15, Adj::None},
    {Rating::ArmStrength, 0.30, Adj::None}, {Rating::Instincts, 0.10, Adj::None},
    {Rating::Intelligence, 0.02, Adj::None}, {Rating::Agility, 0.08, Adj::Agility},
}};

// The running back weighs strength or speed heavier, whichever his ceiling
// favours (speed on a tie).
constexpr std::array<Term, 8> kRBStrongFormula = {{
    {Rating::Hands, 0.12, Adj::Hands}, {Rating::Running, 0.35, Adj::None},
    {Rating::RouteRunning, 0.05, Adj::None}, {Rating::Agility, 0.10, Adj::Agility},
    {Rating::Acceleration, 0.10, Adj::Speed}, {Rating::Instincts, 0.08, Adj::None},
    {Rating::Strength, 0.15, Adj::Strength}, {Rating::Speed, 0.05, Adj::Speed},
}};
constexpr std::array<Term, 8> kRBFastFormula = {{
    {Rating::Hands, 0.12, Adj::Hands}, {Rating::Running, 0.35, Adj::None},
    {Rating::RouteRunning, 0.05, Adj::None}, {Rating::Agility, 0.10, Adj::Agility},
    {Rating::Acceleration, 0.10, Adj::Speed}, {Rating::Instincts, 0.08, Adj::None},
    {Rating::Strength, 0.05, Adj::Strength}, {Rating::Speed, 0.15, Adj::Speed},
}};

constexpr std::array<Term, 10> kFBFormula = {{
    {Rating::Hands, 0.10, Adj::Hands}, {Rating::Running, 0.25, Adj::None},
    {Rating::RouteRunning, 0.05, Adj::None}, {Rating::RunBlock, 0.15, Adj::None},
    {Rating::Strength, 0.12, Adj::Strength}, {Rating::Aggressiveness, 0.10, Adj::Aggressiveness},
    {Rating::Speed, 0.05, Adj::Speed}, {Rating::Agility, 0.05, Adj::Agility},
    {Rating::Instincts, 0.08, Adj::None}, {Rating::Acceleration, 0.05, Adj::Speed},
}};

constexpr std::array<Term, 9> kWRFormula = {{
    {Rating::RouteRunning, 0.20, Adj::None}, {Rating::Hands, 0.25, Adj::Hands},
    {Rating::Strength, 0.06, Adj::Strength}, {Rating::Aggressiveness, 0.03, Adj::Aggressiveness},
    {Rating::Agility, 0.05, Adj::Agility}, {Rating::Speed, 0.20, Adj::Speed},
    {Rating::Instincts, 0.07, Adj::None}, {Rating::Acceleration, 0.09, Adj::Speed},
    {Rating::Jumping, 0.05, Adj::Jumping},
}};

constexpr std::array<Term, 11> kTEFormula = {{
    {Rating::RouteRunning, 0.12, Adj::None}, {Rating::Hands, 0.16, Adj::Hands},
    {Rating::RunBlock, 0.10, Adj::None}, {Rating::PassBlock, 0.10, Adj::None},
    {Rating::Strength, 0.11, Adj::Strength}, {Rating::Aggressiveness, 0.07, Adj::Aggressiveness},
    {Rating::Agility, 0.03, Adj::Agility}, {Rating::Speed, 0.15, Adj::Speed},
    {Rating::Instincts, 0.05, Adj::None}, {Rating::Acceleration, 0.08, Adj::Speed},
    {Rating::Jumping, 0.03, Adj::Jumping},
}};

constexpr std::array<Term, 8> kOLFormula = {{
    {Rating::PassBlock, 0.25, Adj::None}, {Rating::RunBlock, 0.25, Adj::None},
    {Rating::Hands, 0.05, Adj::Hands}, {Rating::Strength, 0.15, Adj::Strength},
    {Rating::Aggressiveness, 0.10, Adj::Aggressiveness}, {Rating::Agility, 0.10, Adj::Agility},
    {Rating::Instincts, 0.05, Adj::None}, {Rating::Acceleration, 0.05, Adj::Speed},
}};

constexpr std::array<Term, 9> kDEFormula = {{
    {Rating::PointOfAttack, 0.15, Adj::None}, {Rating::PassRush, 0.25, Adj::None},
    {Rating::Tackling, 0.10, Adj::None}, {Rating::Strength, 0.10, Adj::Strength},
    {Rating::Aggressiveness, 0.10, Adj::Aggressiveness}, {Rating::Agility, 0.10, Adj::Agility},
    {Rating::Instincts, 0.05, Adj::None}, {Rating::Acceleration, 0.05, Adj::Speed},
    {Rating::Speed, 0.10, Adj::Speed},
}};

constexpr std::array<Term, 9> kDTFormula = {{
    {Rating::PointOfAttack, 0.18, Adj::None}, {Rating::PassRush, 0.15, Adj::None},
    {Rating::Tackling, 0.18, Adj::None}, {Rating::Strength, 0.15, Adj::Strength},
    {Rating::Aggressiveness, 0.10, Adj::Aggressiveness}, {Rating::Agility, 0.09, Adj::Agility},
    {Rating::Instincts, 0.05, Adj::None}, {Rating::Acceleration, 0.05, Adj::Speed},
    {Rating::Speed, 0.05, Adj::Speed},
}};

constexpr std::array<Term, 10> kILBFormula = {{
    {Rating::PassRush, 0.06, Adj::None}, {Rating::PointOfAttack, 0.11, Adj::None},
    {Rating::Tackling, 0.25, Adj::None}, {Rating::Coverage, 0.06, Adj::None},
    {Rating::Strength, 0.10, Adj::Strength}, {Rating::Aggressiveness, 0.12, Adj::Aggressiveness},
    {Rating::Agility, 0.07, Adj::Agility}, {Rating::Instincts, 0.08, Adj::None},
    {Rating::Acceleration, 0.05, Adj::Speed}, {Rating::Speed, 0.10, Adj::Speed},
}};

constexpr std::array<Term, 10> kOLBFormula = {{
    {Rating::PointOfAttack, 0.08, Adj::None}, {Rating::PassRush, 0.10, Adj::None},
    {Rating::Tackling, 0.21, Adj::None}, {Rating::Coverage, 0.10, Adj::None},
    {Rating::Strength, 0.10, Adj::Strength}, {Rating::Aggressiveness, 0.11, Adj::Aggressiveness},
    {Rating::Agility, 0.07, Adj::Agility}, {Rating::Instincts, 0.08, Adj::None},
    {Rating::Acceleration, 0.05, Adj::Speed}, {Rating::Speed, 0.10, Adj::Speed},
}};

constexpr std::array<Term, 9> kCBFormula = {{
    {Rating::Tackling, 0.10, Adj::None}, {Rating::Coverage, 0.25, Adj::None},
    {Rating::Hands, 0.05, Adj::HandsAtLevels}, {Rating::Strength, 0.05, Adj::Strength},
    {Rating::Aggressiveness, 0.09, Adj::Aggressiveness}, {Rating::Agility, 0.10, Adj::Agility},
    {Rating::Instincts, 0.08, Adj::None}, {Rating::Acceleration, 0.10, Adj::Speed},
    {Rating::Speed, 0.18, Adj::Speed},
}};

constexpr std::array<Term, 9> kFSFormula = {{
    {Rating::Coverage, 0.22, Adj::None}, {Rating::Tackling, 0.14, Adj::None},
    {Rating::Hands, 0.08, Adj::HandsAtLevels}, {Rating::Strength, 0.05, Adj::Strength},
    {Rating::Aggressiveness, 0.08, Adj::Aggressiveness}, {Rating::Agility, 0.10, Adj::Agility},
    {Rating::Instincts, 0.08, Adj::None}, {Rating::Acceleration, 0.09, Adj::Speed},
    {Rating::Speed, 0.16, Adj::Speed},
}};

constexpr std::array<Term, 9> kSSFormula = {{
    {Rating::Tackling, 0.20, Adj::None}, {Rating::Coverage, 0.15, Adj::None},
    {Rating::Hands, 0.05, Adj::HandsAtLevels}, {Rating::Strength, 0.07, Adj::Strength},
    {Rating::Aggressiveness, 0.12, Adj::Aggressiveness}, {Rating::Agility, 0.10, Adj::Agility},
    {Rating::Instincts, 0.08, Adj::None}, {Rating::Acceleration, 0.08, Adj::Speed},
    {Rating::Speed, 0.15, Adj::Speed},
}};

constexpr std::array<Term, 4> kPFormula = {{
    {Rating::PuntLength, 0.37, Adj::None}, {Rating::PuntAccuracy, 0.45, Adj::None},
    {Rating::KickoffLength, 0.05, Adj::None}, {Rating::Instincts, 0.13, Adj::None},
}};

constexpr std::array<Term, 4> kKFormula = {{
    {Rating::KickAccuracy, 0.35, Adj::None}, {Rating::KickStrength, 0.30, Adj::None},
    {Rating::KickoffLength, 0.20, Adj::None}, {Rating::Instincts, 0.15, Adj::None},
}};

// Future overall from the true potentials, then the ten level values. The
// current level value is stored first: the future store keeps the larger.
void SetValues(clsPlayer& oPlayer, Formula aTerms, std::int16_t iOwnCode) {
    const clsPlayerAttr& cur = oPlayer.PlayerAttr();
    const clsPlayerSkills& curSkills = oPlayer.PlayerSkills();
    const clsPlayerAttr& pot = oPlayer.PotPlayerAttr();
    const clsPlayerSkills& potSkills = oPlayer.PotPlayerSkills();
    const LevelSums adPot = Evaluate(aTerms, pot, potSkills, 0, iOwnCode, oPlayer.pos);
    const LevelSums adCurr = Evaluate(aTerms, cur, curSkills, 1, oPlayer.pos, oPlayer.pos);
    oPlayer.FutureOverall = adPot[0];
    for (std::int16_t k = 1; k <= 5; ++k) {
        double dCurr = adCurr[static_cast<std::size_t>(k)];
        const double dFuture = adPot[static_cast<std::size_t>(k)];
        oPlayer.AdjustForWeight(dCurr);
        oPlayer.SetCurrValue(dCurr, k);
        oPlayer.SetFutureValue(dFuture, k);
    }
}

std::int16_t KickingGrade(double dFigure, double d5, double d4, double d3, double d2) {
    if (dFigure > d5) return 5;
    if (dFigure > d4) return 4;
    if (dFigure > d3) return 3;
    if (dFigure > d2) return 2;
    return 1;
}

} // namespace

void CalcQBOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetQBOverall(1);
    AssignQBCard(oPlayer, Rounded(oPlayer.CurrOverall));

    const double dScramble = oPlayer.GetQBScrambling(0);
    const double dPotScramble = oPlayer.GetQBScrambling(1);
    oPlayer.SetCardRB(dScramble > 79 ? "QBS5" : dScramble > 59 ? "QBS4" : dScramble > 47 ? "QBS3" : "QBS2");

    const clsPlayerAttr& cur = oPlayer.PlayerAttr();
    const clsPlayerSkills& curSkills = oPlayer.PlayerSkills();
    const clsPlayerAttr& pot = oPlayer.PotPlayerAttr();
    const clsPlayerSkills& potSkills = oPlayer.PotPlayerSkills();
    const LevelSums adPot = Evaluate(kQBFormula, pot, potSkills, 0, 1, oPlayer.pos);
    const LevelSums adCurr = Evaluate(kQBFormula, cur, curSkills, 1, oPlayer.pos, oPlayer.pos);
    oPlayer.FutureOverall = 0.15 * dPotScramble + 0.85 * adPot[0];
    for (std::int16_t k = 1; k <= 5; ++k) {
        double dCurr = 0.15 * dScramble + 0.85 * adCurr[static_cast<std::size_t>(k)];
        const double dFuture = 0.15 * dPotScramble + 0.85 * adPot[static_cast<std::size_t>(k)];
        // Scouts see a passer's strengths and faults a little larger than
        // they are; the ordinary middle draws nothing.
        if (dCurr > 65)
            dCurr += modRandom::RandomInteger(5, 8);
        else if (dCurr < 45)
            dCurr -= modRandom::RandomInteger(5, 8);
        oPlayer.AdjustForWeight(dCurr);
        oPlayer.SetCurrValue(dCurr, k);
        oPlayer.SetFutureValue(dFuture, k);
    }
}

void CalcRBOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetRBOverall(0);
    const std::int16_t iStrength = AdjustStrengthForPos(oPlayer.PotPlayerAttr().Strength, 2);
    const std::int16_t iSpeed = AdjustSpeedForPos(oPlayer.PotPlayerAttr().Speed, 2);
    SetValues(oPlayer, iStrength > iSpeed ? Formula(kRBStrongFormula) : Formula(kRBFastFormula), 2);
    AssignRBCard(oPlayer, Rounded(oPlayer.CurrOverall), iStrength, iSpeed);
}

void CalcFBOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetFBOverall(0);
    SetValues(oPlayer, kFBFormula, 3);
    AssignFBCard(oPlayer, Rounded(oPlayer.CurrOverall));
}

void CalcWROverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetWROverall(3, 0);
    SetValues(oPlayer, kWRFormula, 4);
    // His run card follows what he can become, not what he is.
    const clsPlayerAttr& pot = oPlayer.PotPlayerAttr();
    const double dRun = 0.50 * AdjustSpeedForPos(pot.Speed, 4) + 0.25 * AdjustSpeedForPos(pot.Acceleration, 4) +
                        0.15 * AdjustAgilityForPos(pot.Agility, 4) + 0.10 * pot.Instincts;
    AssignWRRunCard(oPlayer, Rounded(dRun));
}

void CalcTEOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetTEOverall(3);
    SetValues(oPlayer, kTEFormula, 5);
}

void CalcOLOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetOLOverall(3);
    SetValues(oPlayer, kOLFormula, 6);
}

void CalcDEOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetDEOverall(3);
    SetValues(oPlayer, kDEFormula, 9);
}

void CalcDTOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetDTOverall(3);
    SetValues(oPlayer, kDTFormula, 10);
}

void CalcILBOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetILBOverall(3);
    SetValues(oPlayer, kILBFormula, 11);
}

void CalcOLBOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetOLBOverall(3);
    SetValues(oPlayer, kOLBFormula, 12);
}

void CalcCBOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetCBOverall(3);
    SetValues(oPlayer, kCBFormula, 13);
}

void CalcFSOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetFSOverall(3);
    SetValues(oPlayer, kFSFormula, 14);
}

void CalcSSOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetSSOverall(3);
    SetValues(oPlayer, kSSFormula, 15);
}

void CalcPOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetPOverall();
    SetValues(oPlayer, kPFormula, 17);
    oPlayer.CardPunt = KickingGrade(oPlayer.CurrOverall, 79, 59, 39, 29);
    oPlayer.CardKO = KickingGrade(oPlayer.PlayerSkills().KickoffLength, 79, 59, 39, 29);
    oPlayer.CardFG = KickingGrade(oPlayer.GetKOverall(), 79, 59, 39, 29);
}

void CalcKOverall(clsPlayer& oPlayer) {
    oPlayer.CurrOverall = oPlayer.GetKOverall();
    SetValues(oPlayer, kKFormula, 16);
    oPlayer.CardFG = KickingGrade(oPlayer.CurrOverall, 77, 65, 54, 47);
    oPlayer.CardPunt = KickingGrade(oPlayer.GetPOverall(), 77, 65, 54, 47);
    oPlayer.CardKO = KickingGrade(oPlayer.PlayerSkills().KickoffLength, 77, 63, 46, 35);
}

// --- Development ------------------------------------------------------------

namespace {

using SkillField = std::int16_t clsPlayerSkills::*;

// The skills each position group works on, in the order they are moved.
constexpr std::array<SkillField, 6> kQBSkills = {&clsPlayerSkills::Hands, &clsPlayerSkills::KickReturn,
                                                 &clsPlayerSkills::PassAccuracy, &clsPlayerSkills::PassTouch,
                                                 &clsPlayerSkills::PuntReturn, &clsPlayerSkills::Running};
constexpr std::array<SkillField, 6> kBackSkills = {&clsPlayerSkills::Hands, &clsPlayerSkills::KickReturn,
                                                   &clsPlayerSkills::PuntReturn, &clsPlayerSkills::RouteRunning,
                                                   &clsPlayerSkills::RunBlock, &clsPlayerSkills::Running};
constexpr std::array<SkillField, 5> kWRSkills = {&clsPlayerSkills::Hands, &clsPlayerSkills::KickReturn,
                                                 &clsPlayerSkills::PuntReturn, &clsPlayerSkills::RouteRunning,
                                                 &clsPlayerSkills::Running};
constexpr std::array<SkillField, 6> kTESkills = {&clsPlayerSkills::Hands, &clsPlayerSkills::LongSnapping,
                                                 &clsPlayerSkills::PassBlock, &clsPlayerSkills::RouteRunning,
                                                 &clsPlayerSkills::RunBlock, &clsPlayerSkills::Running};
constexpr std::array<SkillField, 4> kOLSkills = {&clsPlayerSkills::Hands, &clsPlayerSkills::LongSnapping,
                                                 &clsPlayerSkills::PassBlock, &clsPlayerSkills::RunBlock};
constexpr std::array<SkillField, 5> kFrontSkills = {&clsPlayerSkills::Coverage, &clsPlayerSkills::Hands,
                                                    &clsPlayerSkills::PassRush, &clsPlayerSkills::PointOfAttack,
                                                    &clsPlayerSkills::Tackling};
constexpr std::array<SkillField, 5> kDBSkills = {&clsPlayerSkills::Coverage, &clsPlayerSkills::Hands,
                                                 &clsPlayerSkills::KickReturn, &clsPlayerSkills::PuntReturn,
                                                 &clsPlayerSkills::Tackling};
constexpr std::array<SkillField, 3> kKSkills = {&clsPlayerSkills::KickAccuracy, &clsPlayerSkills::KickoffLength,
                                                &clsPlayerSkills::KickStrength};
constexpr std::array<SkillField, 3> kPSkills = {&clsPlayerSkills::KickoffLength, &clsPlayerSkills::PuntAccuracy,
                                                &clsPlayerSkills::PuntLength};
// Every player's return and snapping work, in this order.
constexpr std::array<SkillField, 3> kReturnSkills = {&clsPlayerSkills::KickReturn, &clsPlayerSkills::PuntReturn,
                                                     &clsPlayerSkills::LongSnapping};

std::span<const SkillField> SkillsOf(std::int16_t iPos) {
    switch (iPos) {
    case 1: return kQBSkills;
    case 2: case 3: return kBackSkills;
    case 4: return kWRSkills;
    case 5: return kTESkills;
    case 6: case 7: case 8: return kOLSkills;
    case 9: case 10: case 11: case 12: return kFrontSkills;
    case 13: case 14: case 15: return kDBSkills;
    case 16: return kKSkills;
    case 17: return kPSkills;
    default: return {};
    }
}

// cur + (pot - cur) x iRate / dScale / dDivisor, the whole sum rounded. The
// product of the gap and the rate stays well inside 16 bits for ratings of 0 to
// 100 and the rates a pass uses.
std::int16_t MovedToward(std::int16_t iCur, std::int16_t iPot, std::int32_t lRate, double dScale, double dDivisor) {
    const std::int32_t lProduct = (iPot - iCur) * lRate;
    return platform::CInt(iCur + lProduct / dScale / dDivisor);
}

} // namespace

namespace bands {

// The training split's bands: up to 15, 16 to 20, 21 to 25, 26 to 30, 31 to 35, above 35.
int SplitBand(std::int16_t iShare) {
    if (iShare <= 15) return 0;
    if (iShare <= 20) return 1;
    if (iShare <= 25) return 2;
    if (iShare <= 30) return 3;
    if (iShare <= 35) return 4;
    return 5;
}

std::int16_t Roll100() { return static_cast<std::int16_t>(modRandom::RandomInteger(1, 100)); }

// Intelligence and adaptability follow one scheme with their own limits: a
// computer team's player or a middle share may gain a little below the upper
// limit; a low share may lose; high shares gain the more the lower he stands.
struct MindRule {
    std::int16_t iUpper;          // no gain from here up
    std::int16_t iLower;          // below this the larger gains apply
    std::int16_t aLowGain[3][2];  // shares 26-30, 31-35, above 35: the gain below iLower
    std::int16_t aMidGain[3][2];  // the same from iLower up to iUpper
};
constexpr MindRule kIntelligence = {65, 40, {{1, 3}, {2, 4}, {3, 4}}, {{1, 2}, {1, 4}, {2, 4}}};
constexpr MindRule kAdaptability = {85, 50, {{1, 3}, {2, 5}, {3, 5}}, {{1, 2}, {1, 4}, {2, 5}}};

// The roll of a test is drawn whether or not the rating is under its limit.
void TrainMind(std::int16_t& iValue, const MindRule& rule, bool bHuman, std::int16_t iShare) {
    auto gain = [&](int iLo, int iHi) { iValue = static_cast<std::int16_t>(iValue + modRandom::RandomInteger(iLo, iHi)); };
    auto loss = [&](int iLo, int iHi) { iValue = static_cast<std::int16_t>(iValue - modRandom::RandomInteger(iLo, iHi)); };
    if (!bHuman) {
        const std::int16_t iRoll = Roll100();
        if (iValue < rule.iUpper && iRoll < 35) gain(1, 4);
        return;
    }
    const int iBand = SplitBand(iShare);
    if (iBand == 0) {
        if (Roll100() < 40) loss(1, 3);
    } else if (iBand == 1) {
        if (Roll100() < 20) loss(1, 3);
    } else if (iBand == 2) {
        const std::int16_t iRoll = Roll100();
        if (iValue < rule.iUpper && iRoll < 30) gain(1, 3);
    } else if (iValue < rule.iLower) {
        gain(rule.aLowGain[iBand - 3][0], rule.aLowGain[iBand - 3][1]);
    } else if (iValue < rule.iUpper) {
        gain(rule.aMidGain[iBand - 3][0], rule.aMidGain[iBand - 3][1]);
    }
}

// How much of the gap to his target weight a full pass closes: work ethic plus
// a roll, at most 100, over 220.
void TrainWeight(clsPlayer& oPlayer, bool bHuman) {
    std::int32_t lRoll;
    if (!bHuman) {
        lRoll = oPlayer.iYear == 4 ? modRandom::RandomInteger(45, 60) : modRandom::RandomInteger(18, 30);
    } else {
        constexpr std::int16_t kRolls[6][2] = {{12, 15}, {15, 20}, {15, 25}, {18, 27}, {20, 32}, {25, 35}};
        const auto& r = kRolls[SplitBand(oPlayer.GetTraining(2))];
        lRoll = modRandom::RandomInteger(r[0], r[1]);
    }
    std::int32_t w = oPlayer.PlayerAttr().WorkEthic + lRoll;
    if (w > 100) w = 100;
    oPlayer.Weight = MovedToward(oPlayer.Weight, oPlayer.iTargetWeight, w, 100, 2.2);
}

double FullPassDivisor(const clsPlayer& oPlayer, bool bHuman) {
    double dDivisor;
    if (oPlayer.iYear == 4) dDivisor = 2.1;
    else if (oPlayer.iYear == 3) dDivisor = 2.4;
    else if (oPlayer.pos == 1) dDivisor = 2.9;
    else if (oPlayer.pos >= 16) dDivisor = 2.5;
    else dDivisor = 2.7;
    // A smaller divisor grows him faster.
    if (!bHuman)
        return dDivisor - modRandom::RandomReal(0.1, 0.3);
    switch (SplitBand(oPlayer.GetTraining(1))) {
    case 0: return dDivisor + modRandom::RandomReal(0, 0.3);
    case 1: return dDivisor + modRandom::RandomReal(0, 0.15);
    case 2: return dDivisor - modRandom::RandomReal(0, 0.1);
    case 3: return dDivisor - modRandom::RandomReal(0.05, 0.2);
    case 4: return dDivisor - modRandom::RandomReal(0.1, 0.25);
    default: return dDivisor - modRandom::RandomReal(0.15, 0.35);
    }
}

std::int16_t EffortFor(std::int16_t iWorkEthic) {
    if (iWorkEthic > 70) return static_cast<std::int16_t>(modRandom::RandomInteger(35, 50));
    if (iWorkEthic > 55) return static_cast<std::int16_t>(modRandom::RandomInteger(25, 45));
    if (iWorkEthic > 30) return static_cast<std::int16_t>(modRandom::RandomInteger(15, 35));
    return static_cast<std::int16_t>(modRandom::RandomInteger(10, 30));
}

void TrainIntelligence(std::int16_t& iValue, bool bHuman, std::int16_t iShare) {
    TrainMind(iValue, kIntelligence, bHuman, iShare);
}

void TrainAdaptability(std::int16_t& iValue, bool bHuman, std::int16_t iShare) {
    TrainMind(iValue, kAdaptability, bHuman, iShare);
}

void InjuryEffort(std::int16_t iReport, std::int16_t& iEffort, std::int16_t& iCoachingFactor) {
    if (iReport == 5) {
        iEffort = static_cast<std::int16_t>(modRandom::RandomInteger(5, 30));
    } else if (iReport > 5) {
        // The return skills have already grown at the full factor.
        iEffort = static_cast<std::int16_t>(modRandom::RandomInteger(1, 10));
        iCoachingFactor = platform::CInt(iCoachingFactor / 2.0);
    }
}

} // namespace bands

using namespace bands;

void GrowSkills(clsPlayer& oPlayer, double dDivisor, std::int16_t iEffort, std::int16_t iCoachingFactor) {
    const std::int32_t lRate = iEffort + iCoachingFactor;
    clsPlayerSkills& cur = oPlayer.PlayerSkills();
    const clsPlayerSkills& pot = oPlayer.PotPlayerSkills();
    for (const SkillField f : SkillsOf(oPlayer.pos))
        cur.*f = MovedToward(cur.*f, pot.*f, lRate, 100, dDivisor);
}

void GrowSkills(std::int32_t lPlayerId, double dDivisor, std::int16_t iEffort, std::int16_t iCoachingFactor) {
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId))
        GrowSkills(*p, dDivisor, iEffort, iCoachingFactor);
}

void GrowReturnSkills(clsPlayer& oPlayer, std::int16_t iSpecialTeamsFactor, eDevMode eMode) {
    const double d = ReturnDivisor(eMode);
    clsPlayerSkills& cur = oPlayer.PlayerSkills();
    const clsPlayerSkills& pot = oPlayer.PotPlayerSkills();
    for (const SkillField f : kReturnSkills) {
        const std::int32_t lRate = iSpecialTeamsFactor + modRandom::RandomInteger(10, 50);
        cur.*f = MovedToward(cur.*f, pot.*f, lRate, 150, d);
    }
}

void GrowReturnSkills(std::int32_t lPlayerId, std::int16_t iSpecialTeamsFactor, std::int16_t iMode) {
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId))
        GrowReturnSkills(*p, iSpecialTeamsFactor, iMode == 1 ? eDevMode::Full : eDevMode::InSeason);
}

void DevelopPlayer(clsPlayer& oPlayer, const clsTeam& oTeam, std::int16_t iCoachingFactor, eDevMode eMode,
                   bool bHumanRules) {
    GrowReturnSkills(oPlayer, oTeam.GetTeamDev("ST"), eMode);

    std::int16_t iEffort = EffortFor(oPlayer.PlayerAttr().WorkEthic);
    InjuryEffort(oPlayer.InjuryReport, iEffort, iCoachingFactor);

    double dDivisor = kInSeasonDivisor;
    if (eMode == eDevMode::Full) {
        dDivisor = FullPassDivisor(oPlayer, bHumanRules);
        clsPlayerAttr& attr = oPlayer.PlayerAttr();
        TrainIntelligence(attr.Intelligence, bHumanRules, oPlayer.GetTraining(3));
        TrainAdaptability(attr.Adaptability, bHumanRules, oPlayer.GetTraining(4));
        TrainWeight(oPlayer, bHumanRules);
    }
    GrowSkills(oPlayer, dDivisor, iEffort, iCoachingFactor);

    modPlayerCreation::ApplyScoutingNoise(oPlayer.PlayerAttr(), oPlayer.PlayerSkills());
    modPlayerCreation::ApplyScoutingNoise(oPlayer.PotPlayerAttr(), oPlayer.PotPlayerSkills());
    CalcOverall(oPlayer);
}

// A recruit's full pass always takes the computer's growth: the class builder
// lends him team 1 for it, and whoever coaches team 1 must not slow him down.
void DevelopPlayer(std::int32_t lPlayerId, std::int16_t iCoachingFactor, std::int16_t iMode) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        return;
    const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team);
    if (!pTeam)
        return;
    const bool bRecruit = modGlobals::g_oRecruits->ItemById(lPlayerId) != nullptr;
    const bool bHuman = !bRecruit && modGlobals::g_oConfig->GetTeamHuman(pPlayer->Team) != 0;
    DevelopPlayer(*pPlayer, *pTeam, iCoachingFactor, iMode == 1 ? eDevMode::Full : eDevMode::InSeason, bHuman);
}

void CalcOverall(clsPlayer& oPlayer) {
    switch (oPlayer.pos) {
    case 1: CalcQBOverall(oPlayer); break;
    case 2: CalcRBOverall(oPlayer); break;
    case 3: CalcFBOverall(oPlayer); break;
    case 4: CalcWROverall(oPlayer); break;
    case 5: CalcTEOverall(oPlayer); break;
    case 9: CalcDEOverall(oPlayer); break;
    case 10: CalcDTOverall(oPlayer); break;
    case 11: CalcILBOverall(oPlayer); break;
    case 12: CalcOLBOverall(oPlayer); break;
    case 13: CalcCBOverall(oPlayer); break;
    case 14: CalcFSOverall(oPlayer); break;
    case 15: CalcSSOverall(oPlayer); break;
    case 16: CalcKOverall(oPlayer); break;
    case 17: CalcPOverall(oPlayer); break;
    default:
        if (oPlayer.pos < 9)
            CalcOLOverall(oPlayer);
        break;
    }
}

} // namespace modPlayerDev
