// A seeded season of the small league, week by week through the week's own
// upkeep: the study hall pool in week 2, development in weeks 6, 11 and 16, the
// term averages in weeks 3, 6, 9 and 12, the lift in week 16. The league's own
// services run; the wrappers below only look on.
#include "season/modRanking.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modAcademics.h"
#include "league/modPlayerDev.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "stats/modDBStats.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using Skills = std::vector<std::pair<std::int16_t, std::int16_t>>; // current, potential

// The values are copied in a fixed order, so index k means the same skill in snapshots taken
// before and after a pass. References would follow the change and hide it.
Skills SkillsOf(const clsPlayer& p) {
    const clsPlayerSkills& c = p.PlayerSkills();
    const clsPlayerSkills& t = p.PotPlayerSkills();
    Skills s;
    for (const auto f : {&clsPlayerSkills::Hands, &clsPlayerSkills::PassAccuracy, &clsPlayerSkills::PassTouch,
                         &clsPlayerSkills::Running, &clsPlayerSkills::RouteRunning, &clsPlayerSkills::RunBlock,
                         &clsPlayerSkills::PassBlock, &clsPlayerSkills::PassRush, &clsPlayerSkills::PointOfAttack,
                         &clsPlayerSkills::Tackling, &clsPlayerSkills::Coverage, &clsPlayerSkills::LongSnapping,
                         &clsPlayerSkills::PuntAccuracy, &clsPlayerSkills::PuntLength, &clsPlayerSkills::KickAccuracy,
                         &clsPlayerSkills::KickStrength, &clsPlayerSkills::KickoffLength, &clsPlayerSkills::PuntReturn,
                         &clsPlayerSkills::KickReturn})
        s.emplace_back(c.*f, t.*f);
    return s;
}

// The three charts have different types, so a generic lambda reads each one's own slot count and
// entries per slot. Slots count from 0 but entries from 1.
bool InAnyChart(const clsTeam& t, std::int32_t lId) {
    bool bFound = false;
    auto look = [&](const auto& chart) {
        using Chart = std::remove_cvref_t<decltype(chart)>;
        for (std::int16_t s = 0; s < Chart::kSlots; ++s)
            for (std::int16_t e = 1; e <= Chart::SlotEntries(static_cast<typename Chart::eSlot>(s)); ++e)
                bFound = bFound || chart.GetSlotEntry(static_cast<typename Chart::eSlot>(s), e) == lId;
    };
    look(*t.OffDepth());
    look(*t.DefDepth());
    look(*t.STDepth());
    return bFound;
}

TEST(PlayerDevSeason, ASeasonDevelopsGradesSuspendsReinstatesAndLifts) {
    engine_test::EngineFixture fixture(28);
    fixture.host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    modDBStats::CreatePlayerStatsTable(cfg.iYearStart); // the season's table every league has
    cfg.SetTeamHuman(1, 1);
    cfg.iTeamSelected = 1;
    modGlobals::g_oOptions->iAcademics = 1;
    // Every player starts with his average; a few weak students on the user's team.
    int iWeak = 0;
    for (const auto& p : *modGlobals::g_oPlayers) {
        modAcademics::SetInitialGPA(*p);
        // Up to eight players get an average of 1.8, just above the 1.75 floor checked below, and
        // weak attributes, so that the season has suspensions to count. This comes after
        // SetInitialGPA so that the 1.8 is what remains.
        if (p->Team == 1 && p->pos != 16 && p->pos != 17 && iWeak < 8 && p->Id % 3 == 0) {
            p->PlayerAttr().Intelligence = p->PlayerAttr().WorkEthic = 25;
            p->dGPA = 1.8;
            ++iWeak;
        }
    }
    // Emptying the table lets the counts at the end cover this season's mail alone.
    modDatabase::g_dbStats.Execute("DELETE FROM Emails");

    int iPasses = 0, iUpdates = 0, iReinstated = 0, iSuspensions = 0;
    std::vector<std::int16_t> passWeeks, updateWeeks, liftWeeks;
    std::set<std::int32_t> suspended;
    modSimEngine::WeekServices s = modSimEngine::LeagueWeekServices();
    // The original service is copied out before its slot is replaced; calling through the slot
    // would make the wrapper call itself. The wrappers capture locals by reference, so they must
    // not run after this test ends.
    const auto develop = s.DevelopPlayers;
    s.DevelopPlayers = [&](std::int16_t iMode) {
        std::map<std::int32_t, Skills> before;
        for (const auto& p : *modGlobals::g_oPlayers) before[p->Id] = SkillsOf(*p);
        develop(iMode);
        ++iPasses;
        passWeeks.push_back(cfg.iWeek);
        int iGrew = 0;
        for (const auto& p : *modGlobals::g_oPlayers) {
            const Skills after = SkillsOf(*p);
            const Skills& was = before[p->Id];
            for (std::size_t k = 0; k < after.size(); ++k) {
                if (after[k].first != was[k].first) ++iGrew;
                // Only a skill that started at or below its potential is held to it. One that
                // started above may still be above after moving part of the way down.
                if (was[k].first <= was[k].second) {
                    EXPECT_LE(after[k].first, after[k].second) << "player " << p->Id << " skill " << k;
                }
            }
            if (suspended.count(p->Id)) {
                EXPECT_EQ(p->Active, 0) << "a suspended player sits out the term";
            }
        }
        EXPECT_GT(iGrew, 100) << "week " << cfg.iWeek;
    };
    const auto check = s.CheckPlayerGPAs;
    s.CheckPlayerGPAs = [&] {
        check();
        ++iUpdates;
        updateWeeks.push_back(cfg.iWeek);
        std::set<std::int32_t> now;
        for (const auto& p : *modGlobals::g_oPlayers) {
            EXPECT_EQ(p->iAcadHours, 0);
            EXPECT_GE(p->dGPA, 1.75);
            EXPECT_LE(p->dGPA, 4.0);
            if (p->iSuspend == 1) {
                now.insert(p->Id);
                EXPECT_EQ(p->Active, 0);
                EXPECT_FALSE(InAnyChart(*modGlobals::g_oTeams->ItemById(p->Team), p->Id));
            }
        }
        // A player in the last set but not in the new one was reinstated, so the comparison has to
        // come before the set is replaced.
        for (const std::int32_t lId : suspended)
            if (!now.count(lId)) ++iReinstated;
        // This adds up those suspended at each update, so a player who sits out two terms counts
        // twice.
        iSuspensions += static_cast<int>(now.size());
        suspended = now;
    };
    const auto lift = s.LiftSuspensions;
    s.LiftSuspensions = [&] {
        lift();
        liftWeeks.push_back(cfg.iWeek);
        // Clearing the set here keeps the final lift out of the reinstatement count, which covers
        // term averages alone.
        suspended.clear();
    };
    // The wrapped services take effect only once they are installed, so this must follow the last
    // wrapper and precede the first week.
    modSimEngine::SetWeekServices(s);

    cfg.iWeek = 1;
    // The last week simulated starts at 15. The services see the number after it moves on, which
    // is how week 16 appears in the lists below.
    while (cfg.iWeek < 16) {
        const std::int16_t iWeek = cfg.iWeek;
        modSimEngine::SimWeek();
        // A week that did not advance would keep this loop running forever, so the test stops at
        // once.
        ASSERT_EQ(cfg.iWeek, iWeek + 1) << "the week was not played";
        // Nobody suspended is back in a chart the week's upkeep refilled.
        for (const std::int32_t lId : suspended)
            EXPECT_FALSE(InAnyChart(*modGlobals::g_oTeams->ItemById(1), lId) ||
                         InAnyChart(*modGlobals::g_oTeams->ItemById(2), lId));
    }
    for (const auto& p : *modGlobals::g_oPlayers) EXPECT_EQ(p->iSuspend, 0);
    EXPECT_EQ(passWeeks, (std::vector<std::int16_t>{6, 11, 16}));
    EXPECT_EQ(updateWeeks, (std::vector<std::int16_t>{3, 6, 9, 12}));
    EXPECT_EQ(liftWeeks, (std::vector<std::int16_t>{16}));
    EXPECT_GT(iSuspensions, 0);
    EXPECT_GT(iReinstated, 0);
    EXPECT_GE(modGlobals::g_oTeams->ItemById(1)->dAcademics, 1);
    // The season's one game was played on the way.
    const auto pGame = modGlobals::g_oWeekSchedule[engine_test::kWeek].ItemById(engine_test::kGameId);
    EXPECT_NE(pGame->GetTotalHomeScore(), pGame->GetTotalAwayScore());

    // The user's team heard of each term and of the lift; the reminders went to every inbox.
    const auto count = [](const char* sWhere) {
        return modDatabase::g_dbStats.QueryValue(std::string("SELECT COUNT(*) FROM Emails WHERE ") + sWhere).AsInt();
    };
    // Four term updates and one lift make the five reports.
    EXPECT_EQ(count("TeamId = 1 AND Subject = 'Northfield academic eligibility report'"), 5);
    EXPECT_EQ(count("TeamId = 2 AND Subject LIKE '%academic%'"), 0);
    // Team 0 addresses every inbox, and there is one reminder for each of the four terms.
    EXPECT_EQ(count("TeamId = 0 AND ActionButton = 3"), 4);
    EXPECT_EQ(count("TeamId = 1 AND Subject = '2015 Academic study hall hours'"), 1);
}

} // namespace
