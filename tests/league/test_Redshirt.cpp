/*
 * Checks which depth chart entries keep a player from being redshirted, and what the whole
 * redshirt pass does to a league. The first test puts one id into chosen depth slots and asks for
 * the verdict directly. The second runs the pass once over two teams, one run by the computer and
 * one by a human coach, and compares activity, redshirts and depth charts with the state before.
 */
#include "common/modGlobalFunctions.h"
#include "league/modRosterAI.h"
#include "league/modPlayerCreation.h"
#include "support/EngineFixture.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace roster_test;

TEST(RedshirtCandidate, ProtectingEntries) {
    struct Case { const char* what; std::function<void(clsTeam&)> place; std::int16_t iWant; };
    const std::int32_t P = 7;
    // 0 means the entry protects the player, 1 that he may still be redshirted. One protecting
    // entry is enough: the third quarterback is a candidate until he is also first punt returner.
    const Case cases[] = {
        {"second quarterback", [&](clsTeam& t) { t.OffDepth()->SetQB(2, P); }, 0},
        {"third quarterback", [&](clsTeam& t) { t.OffDepth()->SetQB(3, P); }, 1},
        {"third quarterback, first punt returner", [&](clsTeam& t) { t.OffDepth()->SetQB(3, P); t.STDepth()->SetPR(1, P); }, 0},
        {"second punt returner", [&](clsTeam& t) { t.STDepth()->SetPR(2, P); }, 1},
        {"RILB only", [&](clsTeam& t) { t.DefDepth()->SetRILB(1, P); }, 1},
        {"nickel and pass rush only", [&](clsTeam& t) { t.DefDepth()->SetLBDepth(1, P); t.DefDepth()->SetPDE(1, P); }, 1},
        {"second extra back", [&](clsTeam& t) { t.DefDepth()->SetDBDepth(2, P); }, 0},
        {"second third receiver", [&](clsTeam& t) { t.OffDepth()->SetThirdWR(2, P); }, 0},
        {"kickoff man", [&](clsTeam& t) { t.STDepth()->SetKO(1, P); }, 1},
    };
    for (const Case& c : cases) {
        // Starts afresh for each case, or a protecting entry left from the case before would
        // decide this one.
        modGlobals::ResetGameData(0);
        clsTeam& t = AddTeam(1);
        c.place(t);
        EXPECT_EQ(modRosterAI::IsRedshirtCandidate(P, 1), c.iWant) << c.what;
    }
}

namespace {

class RedshirtPass : public ::testing::Test {
public:
    engine_test::EngineFixture league;
};

// Counts the players at a position with Active equal to 1. A redshirted player has 2 and drops
// out. Every roster entry must have its player in g_oPlayers, since the lookup is used unchecked.
std::int16_t ActiveAt(std::int16_t iTeam, std::int16_t iPos) {
    std::int16_t n = 0;
    for (const auto& e : *Team(iTeam).RosterPlayer())
        if (const auto p = modGlobals::g_oPlayers->ItemById(e->lId); p->pos == iPos && p->Active == 1)
            ++n;
    return n;
}

} // namespace

TEST_F(RedshirtPass, ComputerRostersKeepOneUnderTheMinimum) {
    // A fourth quarterback for the home side; the away coach runs his own roster.
    auto qb = std::make_shared<clsPlayer>();
    qb->Id = 5000;
    qb->Team = 1;
    qb->iYear = 1;
    modPlayerCreation::CreateQB(3, *qb);
    qb->Active = 1;
    // The roster entry below holds just an id, so the player himself has to be in the global
    // collection as well.
    modGlobals::g_oPlayers->Add(qb);
    auto e = std::make_shared<clsRosterPlayer>();
    e->lId = qb->Id;
    Team(1).RosterPlayer()->Add(e);
    modGlobals::g_oOptions->SetHumanRosterAI(1, 2);
    // Copied before the pass; a reference would show the chart as it stands afterwards and the
    // comparison would prove nothing.
    const clsOffDepth awayOff = *Team(2).OffDepth();
    std::map<std::int32_t, std::int16_t> awayActive;
    for (const auto& r : *Team(2).RosterPlayer())
        awayActive[r->lId] = Player(r->lId).Active;

    modRosterAI::RedshirtAndFillDepth();

    EXPECT_EQ(ActiveAt(1, 1), 3) << "four quarterbacks: one sits";
    std::int16_t iRedshirts = 0;
    for (const auto& r : *Team(1).RosterPlayer()) {
        const clsPlayer& p = Player(r->lId);
        if (p.iRedshirt != 1)
            continue;
        ++iRedshirts;
        EXPECT_EQ(p.Active, 2);
        EXPECT_LT(p.iYear, 4);
        EXPECT_EQ(modRosterAI::GetDepthRank(p.Id, 1), 6) << "the refill leaves him out";
    }
    // The checks in the loop run only for redshirted players, so without this line a pass that
    // redshirts nobody would satisfy them.
    EXPECT_GT(iRedshirts, 0);
    for (const auto& r : *Team(2).RosterPlayer())
        EXPECT_EQ(Player(r->lId).Active, awayActive[r->lId]);
    EXPECT_EQ(Team(2).OffDepth()->GetQB(1), awayOff.GetQB(1));
}
