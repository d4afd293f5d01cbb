/*
 * Sorts one-based lists of players, coaches and teams, reads depth charts to tell how deep a
 * player stands or whether he starts, and formats ratings for display. SortPlayersByPosition takes
 * its name order from SortIdsByName, which sorts a keyed copy through SortEntriesByName or the
 * quicksort. Depth ranks and starter roles are each split into a step that reads the charts into a
 * plain array and a step that searches it, so one reading can serve many players. People, teams
 * and display options come from modGlobals, which must be filled before the functions that use it
 * are called.
 */
#include "league/modRosterAI.h"

#include "common/modQuickSort.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace modRosterAI {

namespace {

constexpr std::int16_t kSimpleSortLimit = kSelectionSortLimit;

// Element 0 is unused, so a list of 10 entries needs a vector of 11. The sorts run this before
// moving anything, so a throw leaves the list as it was.
template <class T>
void CheckCount(const std::vector<T>& entries, std::int16_t iCount) {
    if (iCount >= static_cast<std::int32_t>(entries.size()))
        throw std::out_of_range("sort count passes the end of the array");
}

} // namespace

void SortIdsByScore(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection) {
    SortIdsByScoreTop(entries, iCount, iDirection, iCount);
}

void SortIdsByScoreTop(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection,
                       std::int16_t iPlaces) {
    if (iCount <= 1) return;
    CheckCount(entries, iCount);
    if (iCount <= kSimpleSortLimit) {
        // Each pass settles one place for good, so the passes past the last
        // place read change nothing that is read.
        const std::int32_t iLast = std::min<std::int32_t>(iPlaces, iCount - 1);
        // The passes stop at iCount - 1 at the latest, because the last entry is in place once the
        // others are.
        for (std::int32_t i = 1; i <= iLast; ++i) {
            std::int32_t best = i;
            for (std::int32_t j = i + 1; j <= iCount; ++j) {
                // The strict comparison picks the earliest of equal scores, yet the exchange can
                // still reorder equals: with direction 0, scores 5 (A), 5 (B), 9 (C) become 9 (C),
                // 5 (B), 5 (A) after the first pass. A stable sort here would change who is ranked
                // ahead on a tie.
                if (iDirection == 0 && entries[j].dScore > entries[best].dScore) best = j;
                else if (iDirection == 1 && entries[j].dScore < entries[best].dScore) best = j;
            }
            std::swap(entries[i], entries[best]);
        }
        return;
    }
    // The buffer is sized to the list: league-wide player lists run past 10,000.
    std::vector<SortTextEntry> buffer(static_cast<std::size_t>(iCount) + 1);
    for (std::int32_t k = 1; k <= iCount; ++k) {
        buffer[k].lId = entries[k].lId;
        buffer[k].dValue = entries[k].dScore;
    }
    // Directions run the other way in the quicksort: highest first is 0 here and 1 there. The last
    // argument is 1 to sort by dValue, where the name sorts pass 0 to sort by sText.
    modQuickSort::QuickSort(buffer, iCount, static_cast<std::int16_t>(1 - iDirection), 1);
    for (std::int32_t k = 1; k <= iCount; ++k) {
        entries[k].lId = buffer[k].lId;
        entries[k].dScore = buffer[k].dValue;
    }
}

void SortEntriesByName(std::vector<SortTextEntry>& entries, std::int16_t iCount, std::int16_t iDirection) {
    if (iCount <= 1) return;
    CheckCount(entries, iCount);
    if (iCount > kSimpleSortLimit) {
        modQuickSort::QuickSort(entries, iCount, iDirection, 0);
        return;
    }
    for (std::int32_t i = 1; i <= iCount; ++i) {
        // Runs from the end so that the entry due at place i is carried up to it. Equal texts give
        // c = 0 and are not exchanged, which keeps their input order.
        for (std::int32_t j = iCount; j >= i + 1; --j) {
            const int c = modQuickSort::CompareTextNoCase(entries[j].sText, entries[j - 1].sText);
            if (iDirection == 0 ? c < 0 : c > 0) std::swap(entries[j], entries[j - 1]);
        }
    }
}

} // namespace modRosterAI

// --- Sorts that look people and teams up, and the display forms ---

namespace modRosterAI {

// The keys are built in a buffer and ids are written back after the last look-up, so a missing
// person leaves the array untouched. Each dScore stays at its place, so afterwards it may no
// longer belong to the id beside it.
void SortIdsByName(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection, std::int16_t iCoaches) {
    if (iCount <= 0) return;
    CheckCount(entries, iCount);
    std::vector<SortTextEntry> buffer(static_cast<std::size_t>(iCount) + 1);
    std::int16_t n = 0;
    for (std::int32_t k = 1; k <= iCount; ++k) {
        const std::int32_t lId = entries[k].lId;
        if (lId <= 0) continue;
        std::string sKey;
        if (iCoaches == 1) {
            const auto pCoach = modGlobals::g_oCoaches->ItemById(lId);
            if (!pCoach) return; // someone missing: the array stays as it was
            sKey = pCoach->GetLastName() + pCoach->GetFirstName();
        } else {
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
            if (!pPlayer) return;
            sKey = pPlayer->GetLastName() + pPlayer->GetFirstName();
        }
        ++n;
        buffer[n].lId = lId;
        buffer[n].sText = std::move(sKey);
    }
    if (iCount <= kSimpleSortLimit)
        SortEntriesByName(buffer, n, iDirection);
    else
        modQuickSort::QuickSort(buffer, n, iDirection, 0);
    for (std::int32_t k = 1; k <= n; ++k) entries[k].lId = buffer[k].lId;
}

// The name sort must come first: it moves ids without their scores, and the loop after it then
// overwrites dScore with the position code of each player found.
void SortPlayersByPosition(std::vector<SortEntry>& entries, std::int16_t iCount) {
    if (iCount <= 0) return;
    SortIdsByName(entries, iCount, 0, 0);
    for (std::int32_t k = 1; k <= iCount; ++k) {
        if (entries[k].lId <= 0) continue;
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(entries[k].lId)) entries[k].dScore = pPlayer->pos;
    }
    // Lowest position first, keeping the name order within each position.
    for (std::int32_t k = 2; k <= iCount; ++k) {
        // An insertion sort that shifts strictly greater positions alone: codes 4, 1, 4, 2 become
        // 1, 2, 4, 4 with the two 4s still in name order.
        SortEntry moving = entries[k];
        std::int32_t j = k - 1;
        while (j >= 1 && entries[j].dScore > moving.dScore) {
            entries[j + 1] = entries[j];
            --j;
        }
        entries[j + 1] = moving;
    }
}

void SortTeamsByName(std::vector<std::int16_t>& teams, std::int16_t iCount, std::int16_t iDirection) {
    if (iCount <= 1) return;
    CheckCount(teams, iCount);
    // A missing team gets an empty name, so it sorts to the front in direction 0 and to the back
    // in direction 1.
    auto name = [](std::int16_t iTeam) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        return pTeam ? pTeam->GetFullTeamName() : std::string();
    };
    // Names are fetched once and exchanged together with the ids, so names[k] stays the name of
    // teams[k] through every pass.
    std::vector<std::string> names(static_cast<std::size_t>(iCount) + 1);
    for (std::int32_t k = 1; k <= iCount; ++k) names[k] = name(teams[k]);
    for (std::int32_t i = 1; i <= iCount - 1; ++i) {
        std::int32_t best = i;
        for (std::int32_t j = i + 1; j <= iCount; ++j) {
            // Plain character codes: upper case sorts before lower case.
            if (iDirection == 0 && names[j] < names[best]) best = j;
            else if (iDirection == 1 && names[j] > names[best]) best = j;
        }
        std::swap(teams[i], teams[best]);
        std::swap(names[i], names[best]);
    }
}

// One call activates at most one player. A second call passes him over, since his iRedshirt is now
// 0, and finds the next.
std::int32_t ActivateRedshirt(std::int16_t iPos, std::int16_t iTeam, bool bPlayableOnly) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return 0;
    for (const auto& pEntry : *pTeam->RosterPlayer()) {
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        if (!pPlayer || pPlayer->pos != iPos || pPlayer->iRedshirt != 1 || pPlayer->iTransfer != 0)
            continue;
        if (bPlayableOnly && pPlayer->InjuryReport >= 4)
            continue;
        pPlayer->iRedshirt = 0;
        pPlayer->Active = 1;
        return pPlayer->Id;
    }
    return 0;
}

// Dividing by 5.0 or 10.0 keeps the fraction for the rounding, which sends a half to the even
// neighbour: in type 3 a rating of 65 gives 6.5 and returns 6, while 75 gives 7.5 and returns 8.
std::int16_t ScaleRating(std::int16_t iRating) {
    switch (modGlobals::g_oConfig->iRatingType) {
    case 1: return iRating;
    case 2: return static_cast<std::int16_t>(platform::RoundHalfEven(iRating / 5.0));
    case 3: return static_cast<std::int16_t>(platform::RoundHalfEven(iRating / 10.0));
    default: return 0;
    }
}

std::string FormatOverall(double dOverall) {
    const std::int16_t iType = modGlobals::g_oConfig->iOverallType;
    if (iType == 0 || iType == 4) {
        char s[64];
        std::snprintf(s, sizeof s, "%.1f", dOverall);
        return s;
    }
    char s[64];
    // Rounded first, so that the format receives a whole number and halves go to even: 72.5 prints
    // as 72 and 73.5 as 74.
    std::snprintf(s, sizeof s, "%.0f", platform::RoundHalfEven(dOverall));
    return s;
}

// --- Depth roles ------------------------------------------------------------

namespace {

using Off = clsOffDepth::eSlot;
using Def = clsDefDepth::eSlot;
using ST = clsSTDepth::eSlot;

// The fronts that play an inside linebacker at RILB.
bool UsesRILB(const clsTeam& oTeam) { return oTeam.iDefense == 2 || oTeam.iDefense == 6; }

} // namespace

namespace {

// The position groups a depth rank is read in, each with its main slots and
// how deep it reads them: a kicker or punter the first three entries, anyone
// else the first five. kNoGroup for a position code outside them.
enum class eChart : std::int16_t { Off, Def, ST };
// The first nSlots places of aiSlots are slot numbers in the chart eWhich names. The bound matters
// because unused places hold 0, which is itself a slot number. iLast is the deepest entry read.
struct RankGroup {
    eChart eWhich;
    std::array<std::int16_t, 5> aiSlots;
    std::int16_t nSlots;
    std::int16_t iLast;
};
constexpr std::size_t kNoGroup = DepthRanks::kGroups;

template <class Slot, class... Rest>
constexpr RankGroup Group(eChart eWhich, std::int16_t iLast, Slot first, Rest... rest) {
    return {eWhich, {static_cast<std::int16_t>(first), static_cast<std::int16_t>(rest)...},
            static_cast<std::int16_t>(1 + sizeof...(rest)), iLast};
}

// Inside and outside linebackers read RILB too in the fronts that play one.
constexpr std::array<RankGroup, DepthRanks::kGroups> kRankGroups = {
    Group(eChart::Off, 5, Off::QB),
    Group(eChart::Off, 5, Off::RB, Off::FB),
    Group(eChart::Off, 5, Off::SE, Off::FL),
    Group(eChart::Off, 5, Off::TE),
    Group(eChart::Off, 5, Off::RT, Off::LT, Off::RG, Off::LG, Off::C),
    Group(eChart::Def, 5, Def::LDE, Def::RDE, Def::LDT, Def::RDT),
    Group(eChart::Def, 5, Def::SLB, Def::MLB, Def::WLB, Def::RILB),
    Group(eChart::Def, 5, Def::PCB, Def::SCB),
    Group(eChart::Def, 5, Def::FS, Def::SS),
    Group(eChart::ST, 3, ST::P, ST::K),
};
// Row index of the linebackers in kRankGroups. ListGroup drops this row's last slot when the front
// plays no RILB, so RILB must stay last there.
constexpr std::size_t kLinebackers = 6;

// The results are row indexes of kRankGroups and must follow its order. Codes above 15 share the
// kicker and punter row; 0 and below give kNoGroup.
std::size_t RankGroupOf(std::int16_t iPos) {
    switch (iPos) {
    case 1: return 0;
    case 2: case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6: case 7: case 8: return 4;
    case 9: case 10: return 5;
    case 11: case 12: return kLinebackers;
    case 13: return 7;
    case 14: case 15: return 8;
    default: return iPos > 15 ? 9 : kNoGroup;
    }
}

// Entries form the outer loop and slots the inner one, so the listing runs by depth: for the backs
// RB 1, FB 1, RB 2, FB 2 and so on. RankOf depends on this order.
DepthRanks::Listing ListGroup(const clsTeam& oTeam, std::size_t iGroup) {
    DepthRanks::Listing out;
    const RankGroup& g = kRankGroups[iGroup];
    const std::int16_t nSlots =
        iGroup == kLinebackers && !UsesRILB(oTeam) ? static_cast<std::int16_t>(g.nSlots - 1) : g.nSlots;
    const clsOffDepth& off = *oTeam.OffDepth();
    const clsDefDepth& def = *oTeam.DefDepth();
    const clsSTDepth& st = *oTeam.STDepth();
    for (std::int16_t e = 1; e <= g.iLast; ++e)
        for (std::int16_t s = 0; s < nSlots; ++s) {
            const std::int16_t iSlot = g.aiSlots[static_cast<std::size_t>(s)];
            const std::int32_t lId = g.eWhich == eChart::Off   ? off.GetSlotEntry(static_cast<Off>(iSlot), e)
                                     : g.eWhich == eChart::Def ? def.GetSlotEntry(static_cast<Def>(iSlot), e)
                                                               : st.GetSlotEntry(static_cast<ST>(iSlot), e);
            out.entries[out.n++] = {lId, e};
        }
    return out;
}

} // namespace

// The first hit is the player's shallowest entry: one listed at RB 2 and FB 1 ranks 1. The
// fallback 6 is one past the deepest entry any group reads.
std::int16_t DepthRanks::Listing::RankOf(std::int32_t lPlayerId) const {
    for (std::size_t i = 0; i < n; ++i)
        if (entries[i].lId == lPlayerId)
            return entries[i].iEntry;
    return 6;
}

DepthRanks::DepthRanks(const clsTeam& oTeam) {
    for (std::size_t g = 0; g < kGroups; ++g)
        m_groups[g] = ListGroup(oTeam, g);
}

std::int16_t DepthRanks::Of(const clsPlayer& p) const {
    const std::size_t g = RankGroupOf(p.pos);
    return g == kNoGroup ? std::int16_t{6} : m_groups[g].RankOf(p.Id);
}

std::int16_t GetDepthRank(std::int32_t lPlayerId, std::int16_t iTeamId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!pPlayer || !pTeam)
        return 6;
    // Lists the player's own group alone, which suits a single question; DepthRanks lists all ten
    // for repeated ones.
    const std::size_t g = RankGroupOf(pPlayer->pos);
    return g == kNoGroup ? std::int16_t{6} : ListGroup(*pTeam, g).RankOf(lPlayerId);
}

// The order matters, because StarterRoleIn lets the last match win. The adds fill the 25 places
// exactly: eleven on offence, seven on defence, then RILB, PCB, SCB, FS, SS, P and K. Another slot
// needs a larger array, as add does not check n.
StarterEntries GetStarterEntries(const clsTeam& oTeam) {
    const clsOffDepth& off = *oTeam.OffDepth();
    const clsDefDepth& def = *oTeam.DefDepth();
    const clsSTDepth& st = *oTeam.STDepth();
    StarterEntries entries{};
    std::size_t n = 0;
    auto add = [&](std::int32_t lId, std::int16_t iRole, bool bCounts = true) { entries[n++] = {lId, iRole, bCounts}; };
    for (const Off eSlot : {Off::QB, Off::RB, Off::FB, Off::SE, Off::FL, Off::TE, Off::LT, Off::LG, Off::C, Off::RG,
                            Off::RT})
        add(off.GetSlotEntry(eSlot, 1), 1);
    for (const Def eSlot : {Def::LDE, Def::RDE, Def::LDT, Def::SLB, Def::WLB, Def::MLB, Def::RDT})
        add(def.GetSlotEntry(eSlot, 1), 1);
    // Entered for every front, with bCounts false where RILB is not played, so the array is always
    // full.
    add(def.GetSlotEntry(Def::RILB, 1), 1, UsesRILB(oTeam));
    add(def.GetSlotEntry(Def::PCB, 1), 1);
    add(def.GetSlotEntry(Def::SCB, 1), 2);
    add(def.GetSlotEntry(Def::FS, 1), 1);
    add(def.GetSlotEntry(Def::SS, 1), 1);
    add(st.GetSlotEntry(ST::P, 1), 1);
    add(st.GetSlotEntry(ST::K, 1), 1);
    return entries;
}

// There is no early exit: a player first at both PCB and SCB gets 1, then 2, and 2 is returned.
std::int16_t StarterRoleIn(const StarterEntries& entries, std::int32_t lPlayerId) {
    std::int16_t iRole = 0;
    for (const StarterEntry& e : entries)
        if (e.bCounts && e.lId == lPlayerId)
            iRole = e.iRole;
    return iRole;
}

std::int16_t GetStarterRole(std::int32_t lPlayerId, std::int16_t iTeamId) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!pTeam)
        return 0;
    return StarterRoleIn(GetStarterEntries(*pTeam), lPlayerId);
}

// The player asked about lends just his position; the draft flag read is that of the starter
// there, who may be the same man.
std::int16_t StarterLeavesForPros(std::int32_t lPlayerId, std::int16_t iTeamId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!pPlayer || !pTeam)
        return 0;
    const clsOffDepth& off = *pTeam->OffDepth();
    const clsDefDepth& def = *pTeam->DefDepth();
    std::int32_t lStarter = 0;
    switch (pPlayer->pos) {
    case 1: lStarter = off.GetQB(1); break;
    case 2: lStarter = off.GetRB(1); break;
    case 3: lStarter = off.GetFB(1); break;
    case 4: lStarter = off.GetSE(1); break;
    case 5: lStarter = off.GetTE(1); break;
    case 9: lStarter = def.GetLDE(1); break;
    case 10: lStarter = def.GetLDT(1); break;
    case 11: lStarter = def.GetMLB(1); break;
    case 12: lStarter = def.GetSLB(1); break;
    case 13: lStarter = def.GetPCB(1); break;
    default: return 0;
    }
    const auto pStarter = lStarter > 0 ? modGlobals::g_oPlayers->ItemById(lStarter) : nullptr;
    return pStarter && pStarter->iLeavePros == 1 ? 1 : 0;
}

namespace {

// Slots count from 0 and entries from 1, each slot to its own depth. The scan goes on after a hit,
// because a player can stand in several slots.
template <class Chart>
void ClearFromChart(Chart& chart, std::int32_t lPlayerId) {
    for (std::int16_t s = 0; s < Chart::kSlots; ++s) {
        const auto eSlot = static_cast<typename Chart::eSlot>(s);
        for (std::int16_t e = 1; e <= Chart::SlotEntries(eSlot); ++e)
            if (chart.GetSlotEntry(eSlot, e) == lPlayerId)
                chart.SetSlotEntry(eSlot, e, 0);
    }
}

} // namespace

void RemoveFromDepthCharts(std::int32_t lPlayerId, std::int16_t iTeamId) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    // A missing team throws here, where GetDepthRank and GetStarterRole return a default instead.
    if (!pTeam)
        throw std::out_of_range("no team " + std::to_string(iTeamId));
    ClearFromChart(*pTeam->OffDepth(), lPlayerId);
    ClearFromChart(*pTeam->DefDepth(), lPlayerId);
    ClearFromChart(*pTeam->STDepth(), lPlayerId);
}

} // namespace modRosterAI
