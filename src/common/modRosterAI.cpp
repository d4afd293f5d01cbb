/*
 * Sorts lists of player, coach and team ids by score, name or position, and offers small helpers
 * for redshirts and for showing ratings. The lists count from 1 with slot 0 unused, so a vector
 * needs one element more than the count passed in. Score and name sorts use plain loops up to a
 * size limit and hand longer lists to modQuickSort. Sorts by a person's or team's name first look
 * up the records in modGlobals to build their keys, and the position sort builds on the name sort.
 * The display helpers follow the rating settings in g_oConfig.
 */
#include "common/modRosterAI.h"

#include "common/modQuickSort.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace modRosterAI {

// Stand-in until roster upkeep is built: needs stay unranked.
void SetAllTeamNeeds() {}

namespace {

// The plain sorts compare every pair, about 500,000 comparisons at 1000 entries, and the work
// grows with the square of the count.
constexpr std::int16_t kSimpleSortLimit = 1000;

template <class T>
void CheckCount(const std::vector<T>& entries, std::int16_t iCount) {
    // Ten entries need eleven slots because slot 0 is unused, so a count equal to the size is
    // already too large.
    if (iCount >= static_cast<std::int32_t>(entries.size()))
        throw std::out_of_range("sort count passes the end of the array");
}

} // namespace

// Direction 0 puts the highest score first, 1 the lowest. Equal scores may change order: with A
// and B at 5 and C at 9, the swap that brings C to the front leaves B before A.
void SortIdsByScore(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection) {
    if (iCount <= 1) return;
    CheckCount(entries, iCount);
    if (iCount <= kSimpleSortLimit) {
        for (std::int32_t i = 1; i <= iCount - 1; ++i) {
            std::int32_t best = i;
            for (std::int32_t j = i + 1; j <= iCount; ++j) {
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
    // Direction 0 means highest first here but A first in the name sorts, so it is flipped before
    // it goes to the shared QuickSort.
    modQuickSort::QuickSort(buffer, iCount, static_cast<std::int16_t>(1 - iDirection), 1);
    for (std::int32_t k = 1; k <= iCount; ++k) {
        entries[k].lId = buffer[k].lId;
        entries[k].dScore = buffer[k].dValue;
    }
}

// Direction 0 sorts from A on, any other value from Z. In the plain loop only neighbours that are
// strictly out of order swap, so equal names keep their order.
void SortEntriesByName(std::vector<SortTextEntry>& entries, std::int16_t iCount, std::int16_t iDirection) {
    if (iCount <= 1) return;
    CheckCount(entries, iCount);
    if (iCount > kSimpleSortLimit) {
        modQuickSort::QuickSort(entries, iCount, iDirection, 0);
        return;
    }
    for (std::int32_t i = 1; i <= iCount; ++i) {
        for (std::int32_t j = iCount; j >= i + 1; --j) {
            const int c = modQuickSort::CompareTextNoCase(entries[j].sText, entries[j - 1].sText);
            if (iDirection == 0 ? c < 0 : c > 0) std::swap(entries[j], entries[j - 1]);
        }
    }
}

} // namespace modRosterAI

// --- Sorts that look people and teams up, and the display forms ---

namespace modRosterAI {

// Only ids are written back; dScore stays in its slot and no longer belongs to the id beside it.
// SortPlayersByPosition fills it again for that reason.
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
            // Last name followed directly by first name, so people who share a last name are
            // ordered by first name.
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

void SortPlayersByPosition(std::vector<SortEntry>& entries, std::int16_t iCount) {
    if (iCount <= 0) return;
    SortIdsByName(entries, iCount, 0, 0);
    for (std::int32_t k = 1; k <= iCount; ++k) {
        if (entries[k].lId <= 0) continue;
        // The position replaces whatever score the caller had stored and becomes the sort key
        // below.
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(entries[k].lId)) entries[k].dScore = pPlayer->pos;
    }
    // Lowest position first, keeping the name order within each position.
    for (std::int32_t k = 2; k <= iCount; ++k) {
        // Copied out first because the shifting below overwrites its slot. The strict comparison
        // stops at an equal position, which keeps the name order.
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
    auto name = [](std::int16_t iTeam) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
        return pTeam ? pTeam->GetFullTeamName() : std::string();
    };
    std::vector<std::string> names(static_cast<std::size_t>(iCount) + 1);
    // Names are fetched once and swapped along with the ids, so both lists must move together. An
    // unknown team has an empty name and comes first in direction 0.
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

// Activates at most one player per call: the first in roster order who fits, not the best. Returns
// his id, or 0 when the team is unknown or nobody fits. With bPlayableOnly, an InjuryReport of 4
// or more rules a player out.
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

// A rating of 87 shows as 87, 17 (from 17.4) or 9 (from 8.7) for types 1 to 3. Exact halves go to
// the even number, so 85 gives 8 for type 3. Any other type gives 0.
std::int16_t ScaleRating(std::int16_t iRating) {
    switch (modGlobals::g_oConfig->iRatingType) {
    case 1: return iRating;
    case 2: return static_cast<std::int16_t>(platform::RoundHalfEven(iRating / 5.0));
    case 3: return static_cast<std::int16_t>(platform::RoundHalfEven(iRating / 10.0));
    default: return 0;
    }
}

// Types 0 and 4 show one decimal, so 87.46 becomes "87.5". The others show a whole number, rounded
// before printing with halves going to even: 86.5 gives "86" and 87.5 gives "88".
std::string FormatOverall(double dOverall) {
    const std::int16_t iType = modGlobals::g_oConfig->iOverallType;
    if (iType == 0 || iType == 4) {
        char s[64];
        std::snprintf(s, sizeof s, "%.1f", dOverall);
        return s;
    }
    char s[64];
    std::snprintf(s, sizeof s, "%.0f", platform::RoundHalfEven(dOverall));
    return s;
}

// Stand-in until the unit grades are built: no paragraph to write yet.
std::string GetTeamScoutingText(std::int16_t, std::int16_t, std::int16_t) { return std::string(); }

} // namespace modRosterAI
