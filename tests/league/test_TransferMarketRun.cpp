// The whole market of a default league, Offseason weeks 4 to 7, as the
// calendar runs it.
#include "TransferFixture.h"

#include "league/ModPlayerTransfer.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/clsPlayerTransferList.h"
#include "persistence/modBinary.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "season/modWeek.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Weeks 4 and 5 draw from this seed and weeks 6 and 7 from the next one, 34, so two runs with the
// same steps see the same draws.
constexpr std::uint64_t kSeed = 33;

// The defaulted comparison covers both maps entry by entry, so one EXPECT_EQ on two results checks
// each candidate's team and each team's budget at once.
struct Outcome {
    std::map<std::int32_t, std::int16_t> teamOf;   // candidate -> his team at the end
    std::map<std::int16_t, std::int32_t> budgets;  // team -> recruiting budget
    bool operator==(const Outcome&) const = default;
};

// Deleting entry 1 until the count is zero needs no index that shifts as entries go.
void EmptyDecisions() {
    for (const auto& t : *modGlobals::g_oTeams)
        while (t->Count() > 0) t->Delete(1);
}

// The market's steps of one Offseason week, in the calendar's order.
void MarketWeek(std::int16_t iWeek) {
    modGlobals::g_oConfig->iWeek = iWeek;
    if (iWeek == 4) {
        EmptyDecisions();
        ModPlayerTransfer::RunTransferBidding(1);
    } else if (iWeek < 7) {
        // The bids of the week before are decided first. With the two calls swapped, new bids
        // would already be up for decision in the week they were made.
        ModPlayerTransfer::DecideTransfers(0);
        ModPlayerTransfer::RunTransferBidding(0);
    } else {
        ModPlayerTransfer::DecideTransfers(0);
        ModPlayerTransfer::RunTransferBidding(0);
        // This second decision, called with 1, follows the last round of bidding, so bids placed
        // in week 7 are settled too and no candidate stays on the list.
        ModPlayerTransfer::DecideTransfers(1);
        for (const auto& t : *modGlobals::g_oTeams) t->RefreshNumbers();
        EmptyDecisions();
    }
}

class TransferMarketRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_league = std::make_unique<testing_support::TestLeague>(testing_support::eLeague::Default);
        m_host = std::make_unique<testing_support::ScriptedHost>();
        modGlobals::g_oConfig->SetStage("Offseason");
        // Every fourth team's first underclassman wants to leave.
        int iTeam = 0;
        for (const auto& t : *modGlobals::g_oTeams) {
            // The counter also goes up for skipped teams, so the picks are the teams at places 0,
            // 4, 8 and so on in the loop. The break below limits each of them to one candidate.
            if (iTeam++ % 4 != 0) continue;
            for (const auto& e : *t->RosterPlayer()) {
                const auto p = modGlobals::g_oPlayers->ItemById(e->lId);
                if (p->iYear > 2) continue;
                auto c = std::make_shared<clsPlayerTransfer>();
                c->Id = p->Id;
                modGlobals::g_oTransfers->Add(c);
                p->iTransfer = ModPlayerTransfer::Listed;
                m_candidates.push_back(p->Id);
                break;
            }
        }
        for (const auto& t : *modGlobals::g_oTeams) {
            t->RecBudget = 100000;
            t->RecPerOffer = 1000;
            m_budgets[t->Id] = t->RecBudget;
        }
        // The schools are noted before the market runs, because a mover's Team names his new
        // school afterwards.
        for (const std::int32_t lId : m_candidates) m_schools[lId] = modGlobals::g_oPlayers->ItemById(lId)->Team;
    }
    void TearDown() override {
        m_host.reset();
        m_league.reset();
    }
    Outcome Result() const {
        Outcome o;
        // Candidates are kept as ids and looked up here, so the result can still be read after Run
        // has reset the game data and loaded it from a file.
        for (const std::int32_t lId : m_candidates) o.teamOf[lId] = modGlobals::g_oPlayers->ItemById(lId)->Team;
        for (const auto& t : *modGlobals::g_oTeams) o.budgets[t->Id] = t->RecBudget;
        return o;
    }
    Outcome Run(bool bSaveInWeek5) {
        platform::Randomize(kSeed);
        MarketWeek(4);
        MarketWeek(5);
        if (bSaveInWeek5) {
            const auto path = platform::UserDataFolder() / "market.sav";
            EXPECT_EQ(modBinary::SaveGameFile(path), 1);
            // The data in memory is dropped before loading, so weeks 6 and 7 depend on what the
            // file holds.
            modGlobals::ResetGameData(0);
            EXPECT_EQ(modBinary::LoadGameFile(path), 1);
        }
        // Both kinds of run are seeded again here. Numbers drawn while saving or loading therefore
        // cannot shift the draws of weeks 6 and 7.
        platform::Randomize(kSeed + 1);
        MarketWeek(6);
        MarketWeek(7);
        return Result();
    }

    std::unique_ptr<testing_support::TestLeague> m_league;
    std::unique_ptr<testing_support::ScriptedHost> m_host;
    std::vector<std::int32_t> m_candidates;
    std::map<std::int16_t, std::int32_t> m_budgets;
    std::map<std::int32_t, std::int16_t> m_schools;
};

} // namespace

TEST_F(TransferMarketRun, TheCalendarCallsTheMarket) {
    const auto s = modWeek::LeagueAdvanceServices();
    using Fn = void (*)(std::int16_t);
    // target gives a null pointer when the std::function holds something other than a plain
    // function of this type, so the test stops here before reading through it.
    ASSERT_TRUE(s.RunTransferBidding.target<Fn>());
    EXPECT_EQ(*s.RunTransferBidding.target<Fn>(), &ModPlayerTransfer::RunTransferBidding);
    EXPECT_EQ(*s.DecideTransfers.target<Fn>(), &ModPlayerTransfer::DecideTransfers);
    EXPECT_EQ(*s.ReportTransferRisks.target<Fn>(), &ModPlayerTransfer::ReportTransferRisks);
}

TEST_F(TransferMarketRun, WeeksFourToSevenEmptyTheListAndMoveEachMoverOnce) {
    // Without a fair number of candidates the loop below would prove little.
    ASSERT_GE(m_candidates.size(), 20u);
    Run(false);
    EXPECT_EQ(modGlobals::g_oTransfers->Count(), 0);
    int iMoved = 0;
    for (const std::int32_t lId : m_candidates) {
        const clsPlayer& p = *modGlobals::g_oPlayers->ItemById(lId);
        int iRosters = 0;
        for (const auto& t : *modGlobals::g_oTeams) iRosters += t->RosterPlayer()->Exists(lId) ? 1 : 0;
        EXPECT_EQ(iRosters, 1) << lId;
        EXPECT_TRUE(modGlobals::g_oTeams->ItemById(p.Team)->RosterPlayer()->Exists(lId));
        if (p.Team == m_schools.at(lId)) {
            EXPECT_EQ(p.iTransfer, 0);
            continue;
        }
        ++iMoved;
        EXPECT_EQ(p.iTransfer, 2);
        EXPECT_EQ(p.Active, 2);
        EXPECT_FALSE(transfer_test::InCharts(*modGlobals::g_oTeams->ItemById(m_schools.at(lId)), lId));
        EXPECT_LT(modGlobals::g_oTeams->ItemById(p.Team)->RecBudget, m_budgets.at(p.Team)) << "the winner paid";
    }
    // If nobody had moved, the checks on movers above would have passed without running.
    EXPECT_GT(iMoved, 0);
    for (const auto& t : *modGlobals::g_oTeams) EXPECT_EQ(t->Count(), 0);
}

TEST_F(TransferMarketRun, TwiceAlikeFromOneSeedAndASaveInWeekFiveChangesNothing) {
    const Outcome first = Run(false);
    // Three runs in one test each need a fresh league, so the fixture is taken down and set up by
    // hand between them. The framework makes the first SetUp and the last TearDown.
    TearDown();
    SetUp();
    const Outcome second = Run(false);
    TearDown();
    SetUp();
    const Outcome saved = Run(true);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, saved);
    EXPECT_EQ(modGlobals::g_oTransfers->Count(), 0);
}
