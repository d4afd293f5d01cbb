// The seven award and history screens over a league with two seasons behind
// it, their rows written by the game's own award selection, team history and
// career closing: every list choice and header click reads without an error.
#include "season/clsAwardWatchModel.h"
#include "season/clsAwardWinnerModel.h"
#include "stats/clsHistoryArchiveModel.h"
#include "stats/clsTeamHOFModel.h"

#include "season/modRanking.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "season/modPostseason.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modDBStats.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// Two seasons: every player's line, the awards of week 16, a bowl and a
// playoff game, the rollover's team history, and some careers closed into
// their schools' halls of fame.
void PlaySeason(int iSeason) {
    auto& cfg = *modGlobals::g_oConfig;
    auto& db = modDatabase::g_dbStats;
    // The table is named for the year, so the name is built before the year moves on below.
    const std::string sTable = "PlayerStats" + std::to_string(cfg.iYearStart);
    {
        platform::Database::Savepoint sp(db, "lines");
        int i = 0;
        for (const auto& p : *modGlobals::g_oPlayers) {
            // Seven and 40 share no factor, so v takes all 40 values before one repeats. In season
            // 1 the first player gets v = 3, or 30 attempts, 18 completions and 240 passing yards;
            // the twelfth gets (77 + 3) % 40 = 0, a line with nothing to average over. Season 2
            // shifts every player by 3.
            const int v = (i++ * 7 + iSeason * 3) % 40;
            // Every player gets numbers for all parts of the game whatever his position, and a
            // player without a team gets a row too.
            db.Execute("INSERT OR REPLACE INTO " + sTable +
                           " (PlayerId, TeamId, FirstName, LastName, pos, Games, GameStarted, QBAttempts, "
                           "QBCompletions, QBYardsPassing, RBRushes, RBRushingYards, WRCatches, WRYardsReceiving, "
                           "OLRunBlocks, DefSoloTackles, DefSacks, KFGM29, KFGA29, PUPunts, PUYards, "
                           "STKickoffReturns, STKickoffRetYards) VALUES (?, ?, ?, ?, ?, 12, 12, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?)",
                       {static_cast<long long>(p->Id), p->Team, static_cast<long long>(p->lFirstName),
                        static_cast<long long>(p->lLastName), p->pos, 10 * v, 6 * v, 80 * v, 3 * v, 15 * v, v,
                        12 * v, v, 2.5 * v, v / 4.0, v % 9, v % 11 + 1, v, 40 * v, v % 7, 20 * (v % 7)});
        }
        sp.Release();
    }
    // The awards are scored from the lines stored above, so this comes after the inserts and
    // before the year advances.
    cfg.SetStage("Season");
    cfg.iWeek = 16;
    modRanking::FinalizeAwards();
    // The bowl comes out of BowlGames, so with that table empty the statement would store no game
    // and raise no error.
    db.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Team1Score, Team2Score, Winner, POG, Playoffs) "
               "SELECT Id, ?, 1, 2, 21, 14, 1, ?, 0 FROM BowlGames ORDER BY Id LIMIT 1",
               {cfg.iYearStart, static_cast<long long>((*modGlobals::g_oPlayers->begin())->Id)});
    // The last bowl by Id serves as the playoff game, apart from the first as long as BowlGames
    // holds more than one. POG is 0 here, which gives the archive a game without a player's id.
    db.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Team1Score, Team2Score, Winner, POG, Playoffs) "
               "SELECT Id, ?, 3, 4, 10, 31, 4, 0, 4 FROM BowlGames ORDER BY Id DESC LIMIT 1",
               {cfg.iYearStart});
    std::vector<std::int16_t> aiConfPlace;
    modOffseason::RecordTeamHistory(aiConfPlace);
    int n = 0;
    for (const auto& p : *modGlobals::g_oPlayers) {
        // n counts only players on a team, because the test before || cuts the others off first.
        // Season 1 closes the 2nd, 11th and 20th of them and so on, season 2 the 3rd, 12th and
        // 21st, so no career closes twice while the roster stays the same. iSeason has to lie
        // within 0 to 8 to match anybody.
        if (p->Team <= 0 || n++ % 9 != iSeason)
            continue;
        clsPlayerSeasonStats oCareer;
        oCareer.iQBYardsPassing = 9000;
        oCareer.iRBRushingYards = 4000;
        oCareer.iWRYardsReceiving = 3500;
        oCareer.iDefSoloTackles = 300;
        oCareer.iKFGM29 = 60;
        modOffseason::CloseCareerRow(p->Id, p->Team, p->GetPos(), cfg.iYearStart, oCareer);
    }
    // The new year.
    cfg.SetStage("Offseason");
    cfg.iWeek = 1;
    // Both year fields move together, and the table created below takes its name from the advanced
    // iYearStart.
    ++cfg.iYear;
    ++cfg.iYearStart;
    modDBStats::CreatePlayerStatsTable(cfg.iYearStart);
    // The queries are rebuilt once the new year's table exists. A failure here ends PlaySeason
    // only, since a fatal assertion returns from the function it stands in; the calling test goes
    // on.
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
}

TEST(HistoryArchivesPlayedLeague, EveryChoiceAndHeaderReadsWithoutAnError) {
    TestLeague league{eLeague::Small};
    ScriptedHost host;
    PlaySeason(1);
    PlaySeason(2);
    auto& cfg = *modGlobals::g_oConfig;
    // Each PlaySeason call adds one to iYear, so a difference of 2 also shows that the league
    // began in its first career year.
    ASSERT_EQ(cfg.iYear - cfg.iCareerStart, 2);
    auto& db = modDatabase::g_dbStats;
    ASSERT_GT(db.QueryRow("Select count(*) as n from Awards")->operator[]("n").AsLong(), 1);
    ASSERT_GT(db.QueryRow("Select count(*) as n from TeamArchive")->operator[]("n").AsLong(), 12);

    // The archives and the hall of fame: every list entry, every header twice.
    for (auto e : {clsHistoryArchiveModel::Bowl, clsHistoryArchiveModel::TeamPerformance,
                   clsHistoryArchiveModel::TeamRankings, clsHistoryArchiveModel::TeamLeaders}) {
        clsHistoryArchiveModel m(e);
        m.Load();
        EXPECT_GT(m.Rows(), 0) << e;
        for (std::size_t y = 0; y < m.Years().size(); ++y) {
            m.ChooseYear(static_cast<std::int16_t>(y));
            for (std::size_t s = 0; s < m.Seconds().size(); ++s)
                m.ChooseSecond(static_cast<std::int16_t>(s));
            // Back to the first entry, so that the headers are clicked on the same second choice
            // in every year.
            m.ChooseSecond(0);
            for (const auto& c : m.Columns())
                for (int k = 0; k < 2; ++k)
                    m.ClickHeader(c.iCode);
        }
        m.ChooseYear(0);
        EXPECT_GT(m.Rows(), 0) << e;
    }
    clsTeamHOFModel hof;
    hof.Load(1);
    std::int32_t lMembers = 0;
    for (std::size_t t = 0; t < hof.Seconds().size(); ++t) {
        hof.ChooseSecond(static_cast<std::int16_t>(t));
        // A single hall may be empty after so few closed careers, so only the sum over all entries
        // has to be above zero.
        lMembers += hof.Rows();
        for (std::int16_t c = 1; c <= 4; ++c) {
            hof.ClickHeader(c);
            hof.ClickHeader(c);
        }
    }
    EXPECT_GT(lMembers, 0);

    // The award winners in both modes, every choice.
    clsAwardWinnerModel winners;
    // One model serves both modes in turn, so the archive loads over whatever the first mode left
    // chosen.
    for (bool bArchive : {false, true}) {
        if (bArchive)
            winners.LoadArchiveAwardInfo();
        else
            winners.LoadAwardInfo();
        // With an empty season list the max still runs the body once; without it the conferences
        // and awards would go unvisited.
        for (std::size_t y = 0; y < std::max<std::size_t>(winners.Seasons().size(), 1); ++y) {
            if (bArchive)
                winners.ChooseSeason(static_cast<std::int16_t>(y));
            for (std::size_t c = 0; c < winners.Conferences().size(); ++c) {
                winners.ChooseConference(static_cast<std::int16_t>(c));
                for (std::size_t k = 0; k < winners.Kinds().size(); ++k)
                    winners.ChooseKind(static_cast<std::int16_t>(k));
            }
            for (std::size_t a = 0; a < winners.Awards().size(); ++a)
                winners.ChooseAward(static_cast<std::int16_t>(a));
        }
    }
    winners.LoadAwardInfo(); // the Offseason: the season just played
    // iYearStart already names the new year, so a filled first slot shows that the model looked
    // back one year, even after its archive mode.
    EXPECT_NE(winners.SlotCardAt(1), 0);
    EXPECT_FALSE(winners.GetSlot(1).sName.empty());

    // The watch list in the coming season's weeks, every award and header.
    cfg.SetStage("Season");
    for (std::int16_t iWeek : {5, 13}) {
        cfg.iWeek = iWeek;
        // Awards 1 to 13 go to players; the coaches' award 14 has its own selection and is not run
        // here. The finalists are chosen before the model below loads them.
        for (std::int16_t iAward = 1; iAward <= 13; ++iAward)
            modRanking::SelectAwardFinalists(iAward);
        clsAwardWatchModel watch;
        watch.LoadAwardWatch();
        for (std::size_t a = 0; a < watch.Awards().size(); ++a) {
            watch.ChooseAward(static_cast<std::int16_t>(a));
            for (std::int16_t c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 21, 22})
                watch.ClickHeader(c);
        }
    }
}

} // namespace
