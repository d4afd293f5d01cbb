/*
 * Draws which recruits will carry a bust or boom mark. Each candidate in a range of the recruit
 * ranking is scored by a random roll plus his own tendency, the highest scores are picked, and the
 * mark is set on the player with the same id. Booms come second, so at rank 500, which both ranges
 * include, a boom replaces a bust.
 */
#include "league/modOffseason.h"

#include <algorithm>
#include <vector>

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"

namespace modOffseason {

namespace {

// The first places, highest first; the rest of the list is left unread.
void SortHighestFirst(std::vector<SortEntry>& entries, std::size_t iPlaces) {
    if (entries.size() > 2)
        modRosterAI::SortIdsByScoreTop(entries, static_cast<std::int16_t>(entries.size() - 1), 0,
                                       static_cast<std::int16_t>(iPlaces));
}

// Slot 0 is a filler. The sign sets the direction and the roll the strength: busts get -1 or -2,
// booms 1 or 2.
void Mark(const std::vector<SortEntry>& entries, std::size_t iHowMany, int iSign) {
    for (std::size_t i = 1; i < entries.size() && i <= iHowMany; ++i)
        if (const auto p = modGlobals::g_oPlayers->ItemById(entries[i].lId))
            p->BoomBust = static_cast<std::int16_t>(iSign * modRandom::RandomInteger(1, 2));
}

} // namespace

void DrawRecruitBoomBust() {
    const auto& recruits = *modGlobals::g_oRecruits;
    std::vector<SortEntry> busts(1);
    for (std::int16_t k = 1; k <= 500; ++k) {
        const auto r = recruits.ItemById(recruits.GetDMSRank(k));
        if (r && r->iIneligible < 1000 && r->iIneligible != 1)
            busts.push_back({r->Id, static_cast<double>(modRandom::RandomInteger(1, 125) + r->iBust)});
    }
    SortHighestFirst(busts, 30);
    Mark(busts, 30, -1);

    std::vector<SortEntry> booms(1);
    for (std::int16_t k = 500; k <= 2000; ++k) {
        const auto r = recruits.ItemById(recruits.GetDMSRank(k));
        if (r && r->iBoom > 0)
            booms.push_back({r->Id, static_cast<double>(modRandom::RandomInteger(1, 120) + r->iBoom)});
    }
    SortHighestFirst(booms, 45);
    Mark(booms, 45, 1);
}

} // namespace modOffseason
