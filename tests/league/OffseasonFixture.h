#pragma once
// The small test league at the close of its season, for the new-year tests:
// Season week 22 of 2015 with the season marked played, a scripted host, and
// helpers that give players a season line and read the inbox.
#include "league/DevFixture.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "stats/modDBStats.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace offseason_test {

// The draw helpers are the league tests' own: one definition, so that a unity
// batch holding offseason and development tests sees one Draw, Roll and Script.
using league_test::Draw;
using league_test::Roll;
using league_test::Script;

using Columns = std::vector<std::pair<std::string, double>>;

class OffseasonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_league = std::make_unique<testing_support::TestLeague>(testing_support::eLeague::Small);
        m_host = std::make_unique<testing_support::ScriptedHost>();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 22;
        cfg.iSeason = 1;
        if (!modDatabase::g_dbStats.TableExists(SeasonTable()))
            modDBStats::CreatePlayerStatsTable(cfg.iYearStart);
    }
    void TearDown() override {
        m_host.reset();
        m_league.reset();
    }

    static std::string SeasonTable(std::int16_t iYear = 0) {
        return "PlayerStats" + std::to_string(iYear == 0 ? modGlobals::g_oConfig->iYearStart : iYear);
    }
    static clsTeam& Team(std::int16_t iTeam) { return *modGlobals::g_oTeams->ItemById(iTeam); }
    // The roster's players in roster order.
    static std::vector<std::shared_ptr<clsPlayer>> Roster(std::int16_t iTeam) {
        std::vector<std::shared_ptr<clsPlayer>> v;
        for (const auto& e : *Team(iTeam).RosterPlayer())
            v.push_back(modGlobals::g_oPlayers->ItemById(e->lId));
        return v;
    }
    // The first player of the team at the position code.
    static clsPlayer& At(std::int16_t iTeam, std::int16_t iPos, int iSkip = 0) {
        for (const auto& p : Roster(iTeam))
            if (p->pos == iPos && iSkip-- == 0)
                return *p;
        throw std::runtime_error("no such player");
    }
    static bool OnRoster(std::int16_t iTeam, std::int32_t lId) {
        return Team(iTeam).RosterPlayer()->ItemById(lId) != nullptr;
    }
    // A season line of the player (games 12 unless given) in the table of the year.
    static void AddLine(const clsPlayer& p, Columns cols, std::int16_t iYear = 0) {
        std::string sCols = "PlayerId, TeamId", sMarks = "?, ?";
        std::vector<platform::DbValue> values{static_cast<long long>(p.Id), static_cast<int>(p.Team)};
        bool bGames = false;
        for (const auto& [c, v] : cols) {
            sCols += ", " + c;
            sMarks += ", ?";
            values.emplace_back(v);
            bGames = bGames || c == "Games";
        }
        if (!bGames) {
            sCols += ", Games";
            sMarks += ", ?";
            values.emplace_back(12);
        }
        modDatabase::g_dbStats.Execute("INSERT INTO " + SeasonTable(iYear) + " (" + sCols + ") VALUES (" + sMarks + ")",
                                       values);
    }
    static long long Count(const std::string& sSql, platform::DbParams params = {}) {
        return modDatabase::g_dbStats.QueryValue(sSql, params).AsLong();
    }
    static long long Mails(const std::string& sSubject, std::int16_t iTeam) {
        return Count("SELECT COUNT(*) FROM Emails WHERE Subject = ? AND TeamId = ?", {sSubject, static_cast<int>(iTeam)});
    }

    testing_support::ScriptedHost& Host() { return *m_host; }

private:
    std::unique_ptr<testing_support::TestLeague> m_league;
    std::unique_ptr<testing_support::ScriptedHost> m_host;
};

} // namespace offseason_test
