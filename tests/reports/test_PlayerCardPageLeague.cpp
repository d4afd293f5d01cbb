// Every player of a league made by the game's own creation gets a card page.
#include "reports/modPlayerCard.h"

#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PlayerCardPageLeague, EveryPlayerOfASmallLeagueGetsACard) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    int iCards = 0;
    for (const auto& p : *modGlobals::g_oPlayers) {
        if (p->Team <= 0)
            continue;
        modPlayerCard::WritePlayerCard(p->Id);
        ASSERT_TRUE(std::filesystem::exists(modPlayerCard::CardPath(p->Id))) << p->Id;
        ++iCards;
    }
    EXPECT_GT(iCards, 0);
}
