// A recruiting year of the small league through the calendar: Offseason weeks
// 7 to 17, then the clearing of week 18, twice from one seed.
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "recruiting/modRecruiting.h"
#include "season/modWeek.h"
#include "stats/modDBStats.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// What one run leaves behind, flattened to text so that two runs compare with a plain string
// equality and a mismatch prints where they part.
struct YearOutcome {
    std::string sCommitments; // recruit id -> team, in list order
    std::string sRosters;     // every team's roster size
};

// Each call builds its own league and host, so a second run starts from a new league. The checks
// inside are EXPECT, not ASSERT, because an ASSERT can only return from a void function and this
// one returns the outcome.
YearOutcome RunRecruitingYear() {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& c = *modGlobals::g_oConfig;
    // Seeded after the league is built, so whatever the building drew does not shift the draws of
    // the weeks.
    platform::Randomize(20150101);
    // Kept before the first advance; the ranking query at the end asks for this season.
    const std::int16_t iYear = c.iYear;

    c.SetStage("Offseason");
    c.iWeek = 7;
    // The season just played, whose table the rollover into this offseason
    // leaves beside the new one: the early declarations read it.
    modDBStats::CreatePlayerStatsTable(static_cast<std::int16_t>(c.iYearStart - 1));

    // Nobody may commit twice: a recruit's school never changes once chosen.
    std::map<std::int32_t, std::int16_t> committed;
    // Ten advances take week 7 to 17; w is the week before the advance.
    for (std::int16_t w = 7; w <= 16; ++w) {
        modWeek::AdvanceWeek(1);
        for (const auto& r : *modGlobals::g_oRecruits) {
            if (r->iCommitted == 0)
                continue;
            // emplace leaves an existing entry alone: at first sight the school is compared with
            // itself, and in later weeks with the one first recorded.
            const auto it = committed.emplace(r->Id, r->iCommitted);
            EXPECT_EQ(it.first->second, r->iCommitted) << "recruit " << r->Id << " in week " << w;
            // Only his school holds a stake in him.
            for (const auto& t : *modGlobals::g_oTeams) {
                if (t->Id != r->iCommitted) {
                    EXPECT_FALSE(t->Item(std::to_string(r->Id))) << r->Id;
                }
            }
        }
    }
    EXPECT_EQ(c.iWeek, 17);
    EXPECT_FALSE(committed.empty()) << "recruits commit in weeks 9 to 16";
    modWeek::AdvanceWeek(1); // signing day
    EXPECT_EQ(c.iWeek, 18);

    YearOutcome out;
    std::ostringstream sCommit, sRoster;
    for (const auto& t : *modGlobals::g_oTeams) {
        EXPECT_EQ(t->Count(), 0) << "no decision is left after signing day";
        std::set<std::int32_t> seen;
        for (const auto& e : *t->RosterPlayer()) {
            // insert reports false for an id already in the set, so a player listed twice on one
            // roster fails here.
            EXPECT_TRUE(seen.insert(e->lId).second);
            const auto p = modGlobals::g_oPlayers->ItemById(e->lId);
            EXPECT_TRUE(p);
            if (!p)
                continue;
            EXPECT_EQ(p->Team, t->Id);
            if (p->iYear == 1) {
                EXPECT_GT(p->dGPA, 0) << p->Id;
            }
        }
        sRoster << t->Id << ":" << t->RosterPlayer()->Count() << " ";
        EXPECT_GE(t->RosterPlayer()->Count(), 75);
        // Exactly one row: 0 would mean the team was never ranked, 2 that its ranking was written
        // twice.
        EXPECT_EQ(modDatabase::g_dbStats
                      .QueryValue("SELECT Count(*) FROM RecruitRanking WHERE Season = ? AND TeamId = ?", {iYear, t->Id})
                      .AsLong(),
                  1);
    }
    // This has to run before ClearRecruitClass, which takes the committed recruits off the list
    // that sCommit is built from.
    for (const auto& r : *modGlobals::g_oRecruits) {
        if (r->iCommitted <= 0)
            continue;
        sCommit << r->Id << ">" << r->iCommitted << " ";
        // A signed recruit is looked up among the players under his recruit id.
        const auto p = modGlobals::g_oPlayers->ItemById(r->Id);
        EXPECT_TRUE(p);
        if (!p)
            continue;
        EXPECT_EQ(p->Team, r->iCommitted);
        EXPECT_EQ(p->iScholarship, 1);
        EXPECT_GT(p->dGPA, 0);
        EXPECT_EQ(modDatabase::g_dbStats
                      .QueryValue("SELECT Count(*) FROM Team" + std::to_string(r->iCommitted) + "Players WHERE PlayerId = ?",
                                  {r->Id})
                      .AsLong(),
                  1);
    }
    modRecruiting::ClearRecruitClass();
    for (const auto& r : *modGlobals::g_oRecruits)
        EXPECT_GE(r->iIneligible, 1000) << "only sit-outs are left";
    out.sCommitments = sCommit.str();
    out.sRosters = sRoster.str();
    return out;
}

} // namespace

// Two empty strings would also be equal, so the first run must show at least one commitment before
// the comparison says anything.
TEST(RecruitingYear, SmallLeagueSignsItsClassAndReplaysFromOneSeed) {
    const YearOutcome first = RunRecruitingYear();
    const YearOutcome second = RunRecruitingYear();
    EXPECT_FALSE(first.sCommitments.empty());
    EXPECT_EQ(first.sCommitments, second.sCommitments);
    EXPECT_EQ(first.sRosters, second.sRosters);
}
