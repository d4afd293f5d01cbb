// Stand-in until staff and the athletic director are built: a team's athletic director, his finance rating and the staff budget he opens a new league with.
#include "staff/clsAD.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <array>

std::string clsAD::GetFullName() const {
    const auto pFirst = modGlobals::g_oFirstNames->ItemById(lFirstName);
    const auto pLast = modGlobals::g_oLastNames->ItemById(lLastName);
    return (pFirst ? pFirst->GetName() : std::string()) + " " + (pLast ? pLast->GetName() : std::string());
}

void clsAD::SetFinance(double dPrestige, double dAlumniPrestige, double dLevel) {
    iFinance = static_cast<std::int16_t>(platform::RoundHalfEven((dPrestige + dAlumniPrestige) / 2.0));
    if (dLevel < 3)
        iFinance = static_cast<std::int16_t>(iFinance + modRandom::RandomInteger(5, 10));
    else if (dLevel == 3)
        iFinance = static_cast<std::int16_t>(iFinance + modRandom::RandomInteger(1, 5));
    else if (dLevel == 4)
        iFinance = static_cast<std::int16_t>(iFinance - modRandom::RandomInteger(1, 5));
    else
        iFinance = static_cast<std::int16_t>(iFinance - modRandom::RandomInteger(5, 10));
}

namespace {

// A prestige band: above dAbove, the draw is lLow..lHigh, or lRichLow..lRichHigh
// when the finance rating is above iRichFinance (no richer range when 0).
struct BudgetBand {
    double dAbove;
    std::int32_t lLow, lHigh;
    std::int16_t iRichFinance;
    std::int32_t lRichLow, lRichHigh;
};

constexpr std::array<BudgetBand, 13> kBudgetBands = {{
    {84, 245, 250, 75, 247, 253},
    {79, 236, 240, 65, 241, 245},
    {74, 220, 224, 65, 226, 230},
    {69, 209, 213, 57, 216, 220},
    {64, 206, 210, 55, 209, 212},
    {59, 204, 208, 50, 206, 210},
    {54, 189, 193, 47, 192, 196},
    {49, 183, 185, 45, 186, 190},
    {44, 179, 182, 40, 183, 186},
    {39, 176, 179, 35, 178, 181},
    {34, 173, 175, 30, 175, 178},
    {29, 169, 173, 0, 0, 0},
    {0, 167, 170, 0, 0, 0}, // 29 or less (any prestige the bands above leave)
}};

} // namespace

double clsAD::SetTeamBudget(double dPrestige, double dBoardLevel) const {
    const BudgetBand* pBand = &kBudgetBands.back();
    for (std::size_t i = 0; i + 1 < kBudgetBands.size(); ++i)
        if (dPrestige > kBudgetBands[i].dAbove) {
            pBand = &kBudgetBands[i];
            break;
        }
    const BudgetBand& b = *pBand;
    const std::int32_t lDraw = b.iRichFinance > 0 && iFinance > b.iRichFinance
                                   ? modRandom::RandomInteger(b.lRichLow, b.lRichHigh)
                                   : modRandom::RandomInteger(b.lLow, b.lHigh);
    double dBudget = lDraw * 10000.0;
    if (dBoardLevel == 5)
        dBudget -= 70000;
    else if (dBoardLevel == 4)
        dBudget -= 50000;
    else if (dBoardLevel == 3)
        dBudget += 50000;
    else if (dBoardLevel == 2)
        dBudget += 70000;
    else
        dBudget += 85000;
    return dBudget;
}
