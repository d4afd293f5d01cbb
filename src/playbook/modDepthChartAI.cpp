/*
 * Fills, checks and reshuffles a team's three depth charts, with constant tables setting what runs
 * and in which order. A fill goes through FillChart, which resets one chart and hands the team id
 * to each filler in the table until one fails. A check first purges the players who cannot play,
 * then walks the required rows group by group and keeps the first gap of each chart. The late-game
 * swap walks its own rule tables through ApplySwaps. All of them work directly on the charts of
 * the team objects in g_oTeams, so each step sees what the earlier ones wrote, and even a check
 * can change a chart.
 */
#include "playbook/modDepthChartAI.h"

#include "core/modGlobals.h"
#include "playbook/modDepthChartAIFrame.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace modDepthChartAI {

namespace {

using Filler = eFillStatus (*)(const std::string&);

// The fillers of each chart in the order they run: later ones read what
// earlier ones wrote.
constexpr Filler kOffenceOrder[] = {
    FillQB, FillShortQB, FillRB, FillWingback, FillFB, FillPassFB, FillThirdRB, FillShortRB,
    FillTE, FillPassTE, FillReceivers, FillCenter, FillGuards, FillTackles, FillLineGaps,
};
// FillFifthLineman and FillLinebackerGaps plug starter and backup entries that are still empty, so
// they must follow the fillers of those slots. The tail is just as fixed: CrossFillSafetyBackups
// copies a backup between the two safety slots once both are filled, and FillNickelBacks then
// fills the safety gaps that remain.
constexpr Filler kDefenceOrder[] = {
    FillDefensiveEnds, FillPassRushEnds, FillDefensiveTackles, FillPassRushTackles, FillFifthLineman,
    FillInsideLinebackers, FillOutsideLinebackers, FillNickelLinebackers, FillLinebackerGaps, FillCornerbacks,
    FillStrongSafeties, FillFreeSafeties, CrossFillSafetyBackups, FillNickelBacks,
};
constexpr Filler kSpecialTeamsOrder[] = {FillK, FillKO, FillP, FillPR, FillKR, FillLS, FillHolder, FillCoverage};
// The sum is 15 + 14 + 8. It stops the build when a filler is dropped or added, but does not
// notice two that changed places.
static_assert(std::size(kOffenceOrder) + std::size(kDefenceOrder) + std::size(kSpecialTeamsOrder) == 37);

// N is deduced from the table, so a chart's list can grow without a separate count. The reset
// arrives as a callable because each chart has its own class.
template <std::size_t N, class Reset>
eFillStatus FillChart(const std::string& sTeamId, const Filler (&aFillers)[N], Reset&& fReset) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return eFillStatus::NoTeam;
    // A named local, so that the scope lasts through the reset and every filler. Under
    // FillDepthCharts it is nested in the scope opened there for the same team.
    const frame::RosterScope roster(sTeamId);
    // The reset has to come first, because the fillers write to free entries and would otherwise
    // work around the old ones.
    fReset(*pTeam);
    for (const Filler fill : aFillers) {
        const eFillStatus eStatus = fill(sTeamId);
        // What the earlier fillers wrote stays in the chart; nothing is rolled back.
        if (eStatus != eFillStatus::Filled)
            return eStatus;
    }
    return eFillStatus::Filled;
}

// --- Slot codes ---

enum class eChart : std::int16_t { Offence, Defence, SpecialTeams };

// A slot that a game needs filled: its code, chart, slot, how many entries from
// entry 1 on must hold a player, and whether it is checked entry by entry
// together with the row before it.
struct RequiredSlot {
    // Positive here and negated when reported. Rows may share a code: the twelve coverage rows all
    // carry 40, so a gap in any of them reads as -40.
    std::int16_t iCode;
    eChart eWhich;
    // Kept as a plain number because the three charts have different slot enums; it has a meaning
    // only together with eWhich.
    std::int16_t iSlot;
    std::int16_t iEntries;
    // Must stay false on the first row of a chart, since a group's gap is filed under the chart of
    // its first row.
    bool bWithPrevious = false;
};

constexpr RequiredSlot Off(std::int16_t iCode, clsOffDepth::eSlot e, std::int16_t iEntries, bool bWith = false) {
    return {iCode, eChart::Offence, static_cast<std::int16_t>(e), iEntries, bWith};
}
// Takes no grouping flag, so each defensive row is checked by itself: both LDE entries are looked
// at before RDE.
constexpr RequiredSlot Def(std::int16_t iCode, clsDefDepth::eSlot e, std::int16_t iEntries) {
    return {iCode, eChart::Defence, static_cast<std::int16_t>(e), iEntries, false};
}
constexpr RequiredSlot ST(std::int16_t iCode, clsSTDepth::eSlot e, std::int16_t iEntries, bool bWith = false) {
    return {iCode, eChart::SpecialTeams, static_cast<std::int16_t>(e), iEntries, bWith};
}

using O = clsOffDepth::eSlot;
using D = clsDefDepth::eSlot;
using T = clsSTDepth::eSlot;

// In the order they are checked.
constexpr RequiredSlot kRequired[] = {
    Off(1, O::QB, 2), Off(2, O::RB, 2), Off(3, O::FB, 2),
    Off(4, O::SE, 3), Off(5, O::FL, 3, true), // SE 1, FL 1, SE 2, FL 2, SE 3, FL 3
    Off(6, O::TE, 2),
    Off(7, O::RT, 2), Off(8, O::RG, 2, true), Off(9, O::C, 2, true), Off(10, O::LG, 2, true), Off(11, O::LT, 2, true),
    Off(35, O::ShortQB, 2), Off(12, O::ShortRB, 2), Off(13, O::ThirdRB, 2), Off(14, O::PassFB, 2),
    Off(15, O::ThirdWR, 2), Off(16, O::PassTE, 2), Off(34, O::Wingback, 2),
    Def(17, D::LDE, 2), Def(18, D::RDE, 2), Def(19, D::LDT, 2), Def(20, D::RDT, 1), Def(21, D::DLDepth, 1),
    Def(22, D::SLB, 2), Def(23, D::WLB, 2), Def(24, D::MLB, 2), Def(25, D::RILB, 1), Def(26, D::PCB, 2),
    Def(27, D::SCB, 2), Def(28, D::FS, 2), Def(29, D::SS, 2), Def(30, D::DBDepth, 2), Def(31, D::LBDepth, 2),
    Def(32, D::PDE, 3), Def(33, D::PDT, 3),
    ST(40, T::Cov1, 1), ST(40, T::Cov2, 1, true), ST(40, T::Cov3, 1, true), ST(40, T::Cov4, 1, true),
    ST(40, T::Cov5, 1, true), ST(40, T::Cov6, 1, true), ST(40, T::Cov7, 1, true), ST(40, T::Cov8, 1, true),
    ST(40, T::Cov9, 1, true), ST(40, T::Cov10, 1, true), ST(40, T::Cov11, 1, true), ST(40, T::Cov12, 1, true),
    ST(41, T::K, 1), ST(42, T::P, 1), ST(43, T::KO, 1), ST(44, T::LS, 1), ST(45, T::Holder, 1), ST(46, T::KR, 2),
    ST(47, T::PR, 2),
};

// Names of codes 1 to 35, for the messages that name a gap.
constexpr const char* kSlotNames[36] = {
    "",
    "QB", "RB", "FB", "SE", "FL", "TE", "RT", "RG", "C", "LG", "LT",
    "Short Yardage RB", "Third Down RB", "Passing Down FB", "Third WR", "Passing Down TE",
    "LDE", "RDE", "LDT", "RDT", "Fifth DL", "SLB", "WLB", "MLB", "RILB", "PCB", "SCB", "FS", "SS",
    "Nickel\\Dime DB", "Nickel\\Dime LB", "Pass Down DE", "Pass Down DT", "Wing Back", "Short Yardage QB",
};

// Casts the slot number back to the enum of the row's own chart. iEntry counts from 1.
std::int32_t EntryOf(const clsTeam& team, const RequiredSlot& row, std::int16_t iEntry) {
    switch (row.eWhich) {
    case eChart::Offence: return team.OffDepth()->GetSlotEntry(static_cast<O>(row.iSlot), iEntry);
    case eChart::Defence: return team.DefDepth()->GetSlotEntry(static_cast<D>(row.iSlot), iEntry);
    case eChart::SpecialTeams: return team.STDepth()->GetSlotEntry(static_cast<T>(row.iSlot), iEntry);
    }
    // Reached only with a value outside eChart; the 0 then counts as an empty entry.
    return 0;
}

// --- The swap late in a game ---

enum class eSwap : std::int16_t {
    Always,            // when entry 2 holds a player
    UnlessStartsAt,    // ... who does not start at the other slot
    WhenSharesStarter, // only when entry 1 also starts at one of the other slots
};

template <class Slot>
struct SwapRule {
    // The two other slots default to this one, so it must be declared before them. An Always rule
    // does not read them.
    Slot eSlot;
    eSwap eKind;
    Slot eOther1 = eSlot;
    Slot eOther2 = eSlot;
};

// In the order they run; each reads the chart as the ones before it left it.
constexpr SwapRule<O> kOffenceSwaps[] = {
    {O::QB, eSwap::Always}, {O::RB, eSwap::Always}, {O::FB, eSwap::UnlessStartsAt, O::RB},
    {O::SE, eSwap::Always}, {O::FL, eSwap::UnlessStartsAt, O::SE}, {O::TE, eSwap::Always},
    {O::ThirdWR, eSwap::WhenSharesStarter, O::SE, O::FL},
};
// Order matters within each pair. With LDE 10, 20 and RDE 30, 20, the first rule makes 20 the left
// end; the RDE rule then finds its backup already starting there and leaves 30 in place. DBDepth
// follows both corners for the same reason: with PCB 5, 6 and DBDepth 6, 7, player 6 moves up to
// corner, so DBDepth becomes 7, 6.
constexpr SwapRule<D> kDefenceSwaps[] = {
    {D::LDE, eSwap::Always}, {D::RDE, eSwap::UnlessStartsAt, D::LDE},
    {D::LDT, eSwap::Always}, {D::RDT, eSwap::UnlessStartsAt, D::LDT},
    {D::MLB, eSwap::Always}, {D::RILB, eSwap::WhenSharesStarter, D::MLB, D::MLB},
    {D::SLB, eSwap::Always}, {D::WLB, eSwap::UnlessStartsAt, D::SLB},
    {D::PCB, eSwap::Always}, {D::SCB, eSwap::UnlessStartsAt, D::PCB},
    {D::DBDepth, eSwap::WhenSharesStarter, D::SCB, D::PCB},
    {D::FS, eSwap::Always}, {D::SS, eSwap::UnlessStartsAt, D::FS},
};

template <class Chart, class Slot, std::size_t N>
void ApplySwaps(Chart& chart, const SwapRule<Slot> (&aRules)[N]) {
    for (const SwapRule<Slot>& rule : aRules) {
        // Both ids are read before anything is written, so the exchange below loses neither.
        const std::int32_t lStarter = chart.GetSlotEntry(rule.eSlot, 1);
        const std::int32_t lBackup = chart.GetSlotEntry(rule.eSlot, 2);
        // An empty entry 2 rules out a swap of any kind, so a starter is not replaced by nobody.
        bool bSwap = lBackup > 0;
        if (rule.eKind == eSwap::UnlessStartsAt)
            bSwap = bSwap && lBackup != chart.GetSlotEntry(rule.eOther1, 1);
        else if (rule.eKind == eSwap::WhenSharesStarter)
            bSwap = bSwap && (lStarter == chart.GetSlotEntry(rule.eOther1, 1) ||
                              lStarter == chart.GetSlotEntry(rule.eOther2, 1));
        if (bSwap) {
            chart.SetSlotEntry(rule.eSlot, 1, lBackup);
            chart.SetSlotEntry(rule.eSlot, 2, lStarter);
        }
    }
}

// Every entry of a chart, for the purge.
template <class Chart>
void ClearEntries(Chart& chart, std::int16_t iTeam) {
    // Slots count from 0 but entries from 1, and the number of entries depends on the slot.
    for (std::int16_t s = 0; s < Chart::kSlots; ++s) {
        const auto eSlot = static_cast<typename Chart::eSlot>(s);
        for (std::int16_t e = 1; e <= Chart::SlotEntries(eSlot); ++e) {
            const std::int32_t lId = chart.GetSlotEntry(eSlot, e);
            if (lId > 0 && IsPlayerAvailable(lId, iTeam) == 0)
                chart.SetSlotEntry(eSlot, e, 0);
        }
    }
}

} // namespace

// --- Filling ---

void FillDepthCharts(const std::string& sTeamId, std::int16_t iOverride) {
    // Each step runs whatever the one before it returned.
    const frame::RosterScope roster(sTeamId);
    FillOffenseDepth(sTeamId, iOverride);
    FillDefenseDepth(sTeamId, iOverride);
    FillSpecialTeamsDepth(sTeamId, iOverride);
    // The three statuses above are dropped, so an unknown team id gets this far and has to be
    // caught here.
    if (const auto pTeam = modGlobals::g_oTeams->Item(sTeamId)) {
        pTeam->OffDepth()->SetPlayPercentage();
        pTeam->DefDepth()->SetPlayPercentage();
    }
}

eFillStatus FillOffenseDepth(const std::string& sTeamId, std::int16_t iOverride) {
    // Capturing by reference is fine because FillChart calls the reset before it returns.
    return FillChart(sTeamId, kOffenceOrder, [&](clsTeam& team) { team.OffDepth()->ResetDepthChart(iOverride); });
}

eFillStatus FillDefenseDepth(const std::string& sTeamId, std::int16_t iOverride) {
    return FillChart(sTeamId, kDefenceOrder, [&](clsTeam& team) { team.DefDepth()->ResetDepthChart(iOverride); });
}

eFillStatus FillSpecialTeamsDepth(const std::string& sTeamId, std::int16_t iOverride) {
    return FillChart(sTeamId, kSpecialTeamsOrder, [&](clsTeam& team) { team.STDepth()->ResetDepthChart(iOverride); });
}

// --- Checking ---

std::array<std::int16_t, 3> ValidateEachChart(std::int16_t iTeam) {
    std::array<std::int16_t, 3> aiGaps{};
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return aiGaps;
    // Has to run before the rows are read: an entry held by an injured or departed player becomes
    // 0 here and so shows up as a gap.
    ClearUnavailableEntries(iTeam);
    const std::size_t nRows = std::size(kRequired);
    // i jumps from group to group; a row without the flag after it forms a group of one.
    for (std::size_t i = 0; i < nRows;) {
        // The rows checked together, entry by entry.
        std::size_t j = i + 1;
        while (j < nRows && kRequired[j].bWithPrevious)
            ++j;
        // Once a chart has its gap, its later groups are passed over while the other charts are
        // still checked.
        auto& iGap = aiGaps[static_cast<std::size_t>(kRequired[i].eWhich)];
        std::int16_t iMost = 0;
        for (std::size_t r = i; r < j; ++r)
            iMost = std::max(iMost, kRequired[r].iEntries);
        // Going by entry first puts missing starters ahead of missing backups. With SE 2 and FL 1
        // both empty, the order SE 1, FL 1, SE 2 gives -5 for FL, where a check slot by slot would
        // give -4.
        for (std::int16_t e = 1; e <= iMost && iGap == 0; ++e)
            for (std::size_t r = i; r < j && iGap == 0; ++r)
                if (e <= kRequired[r].iEntries && EntryOf(*pTeam, kRequired[r], e) == 0)
                    iGap = static_cast<std::int16_t>(-kRequired[r].iCode);
        i = j;
    }
    return aiGaps;
}

std::int16_t ValidateDepthCharts(std::int16_t iTeam) {
    // Without this test a missing team would come back from ValidateEachChart as three zeros and
    // pass for complete charts.
    if (!modGlobals::g_oTeams->ItemById(iTeam))
        return 0;
    // The rows run offence, defence, special teams: the first chart with a
    // gap holds the first gap.
    for (const std::int16_t iGap : ValidateEachChart(iTeam))
        if (iGap != 0)
            return iGap;
    return 1;
}

std::string GetDepthSlotName(std::int16_t iCode) {
    // The bounds protect the array index. The negative result of a check must be negated first: -4
    // gives an empty name, 4 gives "SE".
    if (iCode < 1 || iCode > 35)
        return "";
    return kSlotNames[iCode];
}

void ClearUnavailableEntries(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    ClearEntries(*pTeam->OffDepth(), iTeam);
    ClearEntries(*pTeam->DefDepth(), iTeam);
    ClearEntries(*pTeam->STDepth(), iTeam);
}

std::int16_t IsPlayerAvailable(std::int32_t lPId, std::int16_t iTeam) {
    const clsPlayer* pPlayer = modGlobals::g_oPlayers->Lookup(lPId);
    if (!pPlayer)
        return 0;
    // Only an active player: a suspended one (Active 0) cannot take the field either.
    return pPlayer->Team == iTeam && pPlayer->Active == 1 && pPlayer->InjuryReport <= 3 ? 1 : 0;
}

std::int32_t GetAvailablePlayerId(std::int32_t lPId, const std::string& sTeamId) {
    if (lPId <= 0)
        return 0;
    std::int16_t iTeam = 0;
    // The whole text must be a number that fits 16 bits. "12a" parses as 12 but stops before the
    // end, "40000" is out of range and an empty text has no digits; all three give 0.
    const auto [pEnd, err] = std::from_chars(sTeamId.data(), sTeamId.data() + sTeamId.size(), iTeam);
    if (err != std::errc() || pEnd != sTeamId.data() + sTeamId.size())
        return 0;
    const clsPlayer* pPlayer = modGlobals::g_oPlayers->Lookup(lPId);
    if (!pPlayer)
        return 0;
    return pPlayer->Team == iTeam && pPlayer->Active == 1 && pPlayer->InjuryReport < 4 ? lPId : 0;
}

// --- In the game ---

void SwapStartersAndBackups(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    // Nothing records that a swap took place: a second call puts a slot like QB back as it was
    // when both its entries hold players.
    ApplySwaps(*pTeam->OffDepth(), kOffenceSwaps);
    ApplySwaps(*pTeam->DefDepth(), kDefenceSwaps);
}

} // namespace modDepthChartAI
