/*
 * Works out an athletic director's finance level and, from it and the team's grades, the staff and
 * recruiting money for a season. Both budgets follow one pattern: BandAbove finds the row of a
 * table for a level, a random draw is made inside that row's range, and a grade moves the result
 * up or down. SetTeamBudget reads the iFinance that SetFinance stores, so the finance level has to
 * be set first. The budgets are returned, not kept; SetRecBudget also leaves the price of one
 * offer in the team. The names are looked up by id in the global name pools at each call.
 */
#include "staff/clsAD.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"

#include <array>

namespace {

// Strips blanks only, not tabs or line ends. A text of nothing but blanks has no first non-blank,
// so it is answered separately, before the length is worked out from a position that does not
// exist.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A prestige band of the staff budget: above dAbove, the draw is lLow..lHigh,
// or lRichLow..lRichHigh when the finance level is above iRichFinance (the
// two lowest bands have one range).
struct BudgetBand {
    double dAbove;
    std::int16_t iRichFinance;
    std::int32_t lRichLow, lRichHigh;
    std::int32_t lLow, lHigh;
};

// The largest 16-bit value: no iFinance can be above it, so a band with this mark always draws
// from lLow..lHigh.
constexpr std::int16_t kNoRichRange = 32767;
// The rows must stay in falling order of dAbove, because the search stops at the first one that
// fits. The last row's bound is so low that any real prestige is above it.
constexpr std::array<BudgetBand, 13> kBudgetBands = {{
    {84, 75, 247, 253, 245, 250},
    {79, 65, 241, 245, 236, 240},
    {74, 65, 226, 230, 220, 224},
    {69, 57, 216, 220, 209, 213},
    {64, 55, 209, 212, 206, 210},
    {59, 50, 206, 210, 204, 208},
    {54, 47, 192, 196, 189, 193},
    {49, 45, 186, 190, 183, 185},
    {44, 40, 183, 186, 179, 182},
    {39, 35, 178, 181, 176, 179},
    {34, 30, 175, 178, 173, 175},
    {29, kNoRichRange, 169, 173, 169, 173},
    {-1e300, kNoRichRange, 167, 170, 167, 170},
}};

// A band of the recruiting level: above dAbove, the offer costs lLow..lHigh
// (rounded to 250) and iShipsCut open scholarships are not counted.
struct OfferBand {
    double dAbove;
    std::int32_t lLow, lHigh;
    std::int16_t iShipsCut;
};
constexpr std::array<OfferBand, 13> kOfferBands = {{
    {89, 3650, 3700, 0},
    {79, 3450, 3550, 0},
    {74, 3250, 3350, 0},
    {69, 3050, 3150, 0},
    {64, 2850, 3000, 0},
    {59, 2600, 2750, 0},
    {54, 2350, 2500, 1},
    {49, 2100, 2250, 1},
    {44, 1850, 2000, 1},
    {39, 1600, 1750, 2},
    {34, 1350, 1500, 2},
    {29, 1200, 1350, 2},
    {-1e300, 1100, 1250, 2},
}};
constexpr std::int16_t kCountedShips = 20;

// The bound itself is outside its band: a prestige of exactly 84 is not above 84 and gets the row
// of 79. The final return covers a value that compares above nothing, such as a NaN, with the
// lowest band.
template <class Band, std::size_t N>
const Band& BandAbove(const std::array<Band, N>& bands, double d) {
    for (const Band& b : bands)
        if (d > b.dAbove)
            return b;
    return bands.back();
}

} // namespace

std::string clsAD::GetFirstName() const {
    const auto p = modGlobals::g_oFirstNames->ItemById(lFirstName);
    return p ? p->GetName() : std::string();
}

std::string clsAD::GetLastName() const {
    const auto p = modGlobals::g_oLastNames->ItemById(lLastName);
    return p ? p->GetName() : std::string();
}

std::string clsAD::GetFullName() const { return GetFirstName() + " " + GetLastName(); }

// Trimming matters when a pool lacks a name: with no last name "J. " becomes "J.", while with no
// first name the text starts with the full stop.
std::string clsAD::GetAbbrName() const { return Trim(platform::LeftCharacters(GetFirstName(), 1) + ". " + GetLastName()); }

// Prestige 70 and alumni 60 give a base of 65; a grade of 2 then draws 5 to 10 on top, so the
// level ends between 70 and 75. The grades are compared exactly, so a fraction such as 3.5 lands
// in the last branch and lowers the level.
void clsAD::SetFinance(double dPrestige, double dAlumni, double dPresLevel) {
    const std::int32_t lBase = platform::CLng((dPrestige + dAlumni) / 2.0);
    std::int32_t lFinance = 0;
    if (dPresLevel < 3)
        lFinance = lBase + modRandom::RandomInteger(5, 10);
    else if (dPresLevel == 3)
        lFinance = lBase + modRandom::RandomInteger(1, 5);
    else if (dPresLevel == 4)
        lFinance = lBase - modRandom::RandomInteger(1, 5);
    else
        lFinance = lBase - modRandom::RandomInteger(5, 10);
    iFinance = platform::NarrowToInt16(lFinance);
}

// For prestige 72 the band is the one above 69. A finance level of 60 beats its mark of 57, so the
// draw is 216 to 220, or 2,160,000 to 2,200,000; a board grade of 4 takes 50,000 off. Each call
// draws anew, so a caller that needs the same figure twice must keep it.
double clsAD::SetTeamBudget(double dPrestige, double dBoard) const {
    const BudgetBand& b = BandAbove(kBudgetBands, dPrestige);
    const std::int32_t r = iFinance > b.iRichFinance ? modRandom::RandomInteger(b.lRichLow, b.lRichHigh)
                                                     : modRandom::RandomInteger(b.lLow, b.lHigh);
    double dBudget = r * 10000.0;
    if (dBoard == 5)
        dBudget -= 70000;
    else if (dBoard == 4)
        dBudget -= 50000;
    else if (dBoard == 3)
        dBudget += 50000;
    else if (dBoard == 2)
        dBudget += 70000;
    else
        dBudget += 85000;
    return dBudget;
}

// At level 62 with 22 open scholarships and a drawn price of 2,750, 20 are counted: 2 x 20 x 2,750
// is 110,000, and a grade of 2 adds one more price, giving 112,750.
double clsAD::SetRecBudget(double dLevel, std::int16_t iShips, std::int16_t iTeam) const {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return 0;
    const double dGrade = pTeam->GetGrades(4);
    const OfferBand& b = BandAbove(kOfferBands, dLevel);
    const std::int32_t lCost = modRandom::RandomRounded250(b.lLow, b.lHigh);
    // The cap comes before the cut: at level 40, 25 open scholarships become 20 and then 18. With
    // none open the same band gives -2, which is how the budget can fall below zero.
    const std::int32_t lShips = (iShips > kCountedShips ? kCountedShips : iShips) - b.iShipsCut;
    double dBudget = 2.0 * lShips * lCost;
    if (dGrade == 1)
        dBudget += 2.0 * lCost;
    else if (dGrade == 2)
        dBudget += lCost;
    else if (dGrade == 3)
        dBudget += lCost / 2.0;
    else if (dGrade == 4)
        dBudget -= lCost / 2.0;
    else
        dBudget -= lCost;
    // The team gets the very price the budget was built on; a second draw could differ from it.
    // The method is const for the director but still changes the team.
    pTeam->RecPerOffer = lCost;
    return dBudget;
}

modNavigation::RatingDot clsAD::GetFinanceImage() const { return modNavigation::GetPercentRatingImage(iFinance); }
modNavigation::RatingDot clsAD::GetComplianceImage() const {
    return modNavigation::GetPercentRatingImage(iCompliance);
}
modNavigation::RatingDot clsAD::GetAcademicsImage() const { return modNavigation::GetPercentRatingImage(iAcademics); }
