/*
 * Answers questions about one recruit that need more than his own fields: his school from the
 * setup database, his grade and stars as a given team's scouting sees them, and his statistics by
 * name. A statistic is found in two steps, from his player's position to a row of slots and from
 * the row to a slot number, which then indexes his current or final values. GetStat and SetStat
 * share that path, so what one stores the other finds as long as the position stays the same.
 */
#include "recruiting/clsRecruit.h"

#include "common/modGlobalFunctions.h"
#include "common/modQuickSort.h"
#include "common/modRecruitScouting.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"

#include <vector>

namespace {

// Slot of each statistic (in eHSStat order) for one group of positions; 0 no slot.
using SlotRow = std::array<std::int8_t, kHSStats>;
//                                 RA RY Rc RcY C% PY TD IN Tk Sk TL FF PD DI DT PR PT KR KT FG FL PA PN
constexpr SlotRow kQB{{1, 2, 0, 0, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0, 3, 4, 5, 6, 0, 0, 0, 0}};
// Statistics with the same number in a row share one stored value: here Sk and PR both use slot 7,
// so setting either changes what the other reads.
constexpr SlotRow kBack{{1, 2, 3, 4, 0, 0, 9, 0, 5, 7, 0, 0, 0, 8, 0, 7, 8, 6, 10, 0, 0, 0, 0}};
constexpr SlotRow kWR{{1, 2, 3, 4, 0, 0, 9, 0, 5, 0, 0, 0, 5, 1, 0, 7, 8, 6, 10, 0, 0, 0, 0}};
constexpr SlotRow kTE{{1, 2, 3, 4, 0, 0, 9, 0, 1, 2, 5, 6, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// All zeros: at these positions every statistic reads 0 and a stored one is dropped.
constexpr SlotRow kLine{};
constexpr SlotRow kDL{{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr SlotRow kLB{{8, 9, 0, 0, 0, 0, 10, 0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr SlotRow kCB{{3, 9, 3, 9, 0, 0, 10, 0, 1, 2, 3, 0, 5, 6, 7, 4, 8, 9, 10, 0, 0, 0, 0}};
constexpr SlotRow kSafety{{0, 0, 3, 9, 0, 0, 10, 0, 1, 2, 3, 0, 5, 6, 7, 4, 8, 9, 10, 0, 0, 0, 0}};
constexpr SlotRow kKicker{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4}};

// By position code 0 to 17 (0 no player).
constexpr std::array<const SlotRow*, 18> kSlotsByPos{&kLine, &kQB,   &kBack, &kBack, &kWR, &kTE,
                                                     &kLine, &kLine, &kLine, &kDL,   &kDL, &kLB,
                                                     &kLB,   &kCB,   &kSafety, &kSafety, &kKicker, &kKicker};
// StatSlot lets codes 0 to 17 through and follows the pointer unchecked. An entry left out of the
// list would be null and still pass this size test, so all 18 must be written out.
static_assert(kSlotsByPos.size() == 18);

std::shared_ptr<clsPlayer> PlayerOf(std::int32_t lId) { return modGlobals::g_oPlayers->ItemById(lId); }

} // namespace

// ---------------------------------------------------------------- where he comes from

std::int16_t clsRecruit::GetRecRegionId() const { return modRecruitScouting::GetRegionOfStateIndex(iState); }

std::string clsRecruit::GetRegion() const { return modRecruitScouting::GetRegionName(GetRecRegionId()); }

// Works on a copy of the ten places, so the recruit's own list keeps its order. Id and interest
// travel in one entry and stay paired through the sort; element 0 of both arrays is left
// untouched.
void clsRecruit::GetDisplaySchool(std::array<std::int16_t, 11>& aiSchool,
                                  std::array<std::int16_t, 11>& aiInterest) const {
    std::vector<SortTextEntry> entries(11);
    for (std::int16_t k = 1; k <= 10; ++k) {
        SortTextEntry& e = entries[static_cast<std::size_t>(k)];
        e.lId = GetSchoolList(k);
        e.dValue = GetInterestList(k);
        if (e.lId > 0)
            if (const auto pTeam = modGlobals::g_oTeams->Item(std::to_string(e.lId)))
                e.sText = pTeam->GetTeamName();
    }
    modQuickSort::QuickSort(entries, 10, 0, 0);
    for (std::size_t k = 1; k <= 10; ++k) {
        aiSchool[k] = static_cast<std::int16_t>(entries[k].lId);
        aiInterest[k] = platform::CInt(entries[k].dValue);
    }
}

// lSchool is an id in one of two tables and means nothing without iYear: 1 points to HighSchool,
// any other value to JuniorCollege. A school that is not found counts as prestige 3.
std::int16_t clsRecruit::GetSchoolPrestige() const {
    const char* sSql = iYear == 1 ? "SELECT Prestige FROM HighSchool WHERE ID = ?"
                                  : "SELECT Prestige FROM JuniorCollege WHERE ID = ?";
    const auto row = modDatabase::g_dbSetup.QueryRow(sSql, {static_cast<long long>(lSchool)});
    return row ? static_cast<std::int16_t>((*row)["Prestige"].AsLong()) : std::int16_t{3};
}

std::string clsRecruit::GetSchoolName() const {
    const bool bHigh = iYear == 1;
    const char* sSql = bHigh ? "SELECT HighSchool, Prestige FROM HighSchool WHERE ID = ?"
                             : "SELECT JuniorCollege, Prestige FROM JuniorCollege WHERE ID = ?";
    const auto row = modDatabase::g_dbSetup.QueryRow(sSql, {static_cast<long long>(lSchool)});
    if (!row)
        return "-";
    // Reads like "Central (2)", the number being the prestige.
    return (*row)[bHigh ? "HighSchool" : "JuniorCollege"].AsText() + " (" +
           std::to_string((*row)["Prestige"].AsLong()) + ")";
}

std::string clsRecruit::GetLongSchool() const {
    // Only high schools have this long form, so a junior-college recruit gets "-" without a query.
    if (iYear != 1)
        return "-";
    const auto row = modDatabase::g_dbSetup.QueryRow("SELECT HighSchool, Hometown, State FROM HighSchool WHERE ID = ?",
                                                     {static_cast<long long>(lSchool)});
    if (!row)
        return "-";
    return (*row)["HighSchool"].AsText() + " (" + (*row)["Hometown"].AsText() + "," + (*row)["State"].AsText() + ")";
}

// ---------------------------------------------------------------- a team's view

double clsRecruit::GetScout(std::int16_t iTeamId) const {
    // The level depends on the team, the recruit's position and his home region together; without
    // his player or the team it is 0.
    const auto pPlayer = PlayerOf(Id);
    const auto pTeam = modGlobals::g_oTeams->Item(std::to_string(iTeamId));
    if (!pPlayer || !pTeam)
        return 0;
    const std::int16_t iRegion = modGlobalFunctions::GetRegionNumber(
        modGlobalFunctions::GetRegionOfState(modRecruitScouting::GetStateCode(iState)));
    return pTeam->GetRecruitScout(pPlayer->pos, iRegion);
}

// The cast drops the fraction, so a scouting value of 2.7 reads the grade of level 2. GetTeamStars
// does the same, which keeps grade and stars on one level.
double clsRecruit::GetTeamRate(std::int16_t iTeamId) const {
    return GetGrade(static_cast<std::int16_t>(GetScout(iTeamId)));
}

double clsRecruit::GetTeamStars(std::int16_t iTeamId) const {
    return GetStars(static_cast<std::int16_t>(GetScout(iTeamId)));
}

// ---------------------------------------------------------------- statistics

std::int16_t clsRecruit::StatSlot(std::int16_t iPos, eHSStat eStat) {
    // Slot 0 means the position does not keep this statistic, so real slots start at 1.
    if (iPos < 0 || iPos > 17)
        return 0;
    return (*kSlotsByPos[static_cast<std::size_t>(iPos)])[static_cast<std::size_t>(eStat)];
}

std::int16_t clsRecruit::RealPos() const {
    const auto pPlayer = PlayerOf(Id);
    // Position 0 leads to the all-zero row, so a recruit without a player has no statistics.
    return pPlayer ? pPlayer->pos : std::int16_t{0};
}

// A nonzero iNoFinal reads the current values, 0 the final ones. A statistic without a slot gives
// 0, which a caller cannot tell from a true zero.
double clsRecruit::GetStat(eHSStat eStat, std::int16_t iNoFinal) const {
    const std::int16_t iSlot = StatSlot(RealPos(), eStat);
    if (iSlot == 0)
        return 0;
    const double d = iNoFinal != 0 ? GetCurrentStats(iSlot) : GetFinalStats(iSlot);
    // Interceptions and the longest field goal are shown as whole numbers.
    if (eStat == eHSStat::DefINTs || eStat == eHSStat::FGLong)
        return platform::RoundHalfEven(d);
    return d;
}

// Stores the value unrounded: 2.5 set for DefINTs stays 2.5 in the slot and GetStat returns 2.
// Without a slot the call does nothing and reports nothing.
void clsRecruit::SetStat(eHSStat eStat, double dValue, std::int16_t iNoFinal) {
    const std::int16_t iSlot = StatSlot(RealPos(), eStat);
    if (iSlot == 0)
        return;
    if (iNoFinal != 0)
        SetCurrentStats(iSlot, dValue);
    else
        SetFinalStats(iSlot, dValue);
}
