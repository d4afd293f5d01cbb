/*
 * Extends the hand-built schedule league into one at the end of a regular season. The setters put
 * the state where it is kept: conference flags in both the table and the memory records, standings
 * and rankings in memory, bowl sites in the database. Conferences and teams come first, because
 * standings, results and ranks are looked up through an existing team. The readers then return
 * bowl history, playoff rows and a week's games as plain rows that tests compare whole and that
 * print legibly on a mismatch.
 */
#pragma once
// Small leagues for the postseason tests, built by hand on a fresh template
// copy: the test's conferences and teams, records set directly, regular-season
// games with their scores, the series ranking, and the test's own bowl sites
// in place of the template's. The league is in the season of an even year.
#include "ScheduleFixture.h"

#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "season/clsRanking.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "season/clsTeamStanding.h"
#include "season/modPostseason.h"

#include <string>
#include <vector>

namespace season_test {

class PostseasonLeague : public ScheduleLeague {
public:
    // The base constructor has already opened the database copy and set Training Camp, 2010 and
    // week 3; the values here replace those.
    PostseasonLeague() {
        Db().ExecuteScript("DELETE FROM BowlGames; DELETE FROM BowlHistory; DELETE FROM Playoffs;");
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iYear = cfg.iYearStart = 2012;
        cfg.iWeek = 16;
        ClearSchedule();
        // This array is global and outlives a single league, so placements from an earlier test
        // would otherwise carry over.
        modPostseason::g_iTeamPlaced.fill(0);
    }

    // A conference with the flags the postseason reads, in memory and in the table.
    void Conference(std::int16_t iId, std::int16_t iDivs = 1, std::int16_t iChampGame = 0, std::int16_t iDMCSBid = 0,
                    std::int16_t iAutoBid = 0, std::int16_t iIndepRule = 0) {
        // AddConference inserts the row and the memory record, so it must run before the UPDATE
        // and the lookup below. The team count is stored as 0.
        AddConference(iId, 0, iDivs);
        Db().Execute("UPDATE Conference SET ChampGame = ?, DMCSBid = ?, AutoBid = ?, IndepRule = ? WHERE Id = ?",
                     {iChampGame, iDMCSBid, iAutoBid, iIndepRule, iId});
        auto& c = *modGlobals::g_oConferences->ItemById(iId);
        c.iChampGame = iChampGame;
        c.iDMCSBid = iDMCSBid;
        c.iAutoBid = iAutoBid;
        c.iIndepRule = iIndepRule;
        // Division ids are built from the conference id: conference 3 gets 31 in place 1 and 32 in
        // place 2. Teams of such a conference need one of these numbers as their division. Two are
        // set even if iDivs is larger.
        if (iDivs > 1) {
            c.SetDivIds(static_cast<std::int16_t>(iId * 10 + 1), 1);
            c.SetDivIds(static_cast<std::int16_t>(iId * 10 + 2), 2);
        }
    }

    static clsTeamStanding& Standing(std::int16_t iTeam) { return *Team(iTeam)->TeamStanding(); }
    // Conference record w-l, overall record W-L.
    static void Record(std::int16_t iTeam, std::int16_t iConfW, std::int16_t iConfL, std::int16_t iW = -1,
                       std::int16_t iL = -1) {
        // A negative overall value means "same as the conference record", decided separately for
        // wins and losses: Record(5, 6, 2) gives 6-2 overall, and Record(5, 6, 2, 9) gives 9-2.
        auto& s = Standing(iTeam);
        s.ConfWins = iConfW;
        s.ConfLosses = iConfL;
        s.TotalWins = iW < 0 ? iConfW : iW;
        s.TotalLosses = iL < 0 ? iConfL : iL;
    }
    // A played game of the regular season (or later), away at home.
    static void Result(std::int16_t iWeek, std::int16_t iAway, std::int16_t iHome, std::int16_t iAwayPts,
                       std::int16_t iHomePts) {
        const std::array<std::int16_t, 3> aiSlots{0, iAway, iHome};
        // AddGame takes the week by reference and can change it, so it works on a copy and iWeek
        // stays the requested week for the lookup below.
        std::int16_t w = iWeek;
        // Code -2 makes the second slot the home team. The assertion leaves this function on
        // failure, so no score is set on a game that was not added.
        ASSERT_TRUE(modSchedule::AddGame(w, 1, 2, 6, 13.0, -2, aiSlots, {}, 0, 0));
        auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(Team(iHome)->GetGame(iWeek));
        pGame->SetAwayScore(1, iAwayPts);
        pGame->SetHomeScore(1, iHomePts);
    }
    // Places 1 on of the championship-series ranking, with each team's place.
    static void SeriesRanking(const std::vector<std::int16_t>& aiTeams) {
        // Places count from 1 and are stored both ways: for {7, 3}, place 1 holds team 7 and team
        // 7 has rank 1. Teams left out keep the rank they had.
        std::int16_t iPlace = 0;
        for (std::int16_t iTeam : aiTeams) {
            ++iPlace;
            modGlobals::g_oRankings->SetDMCSPoll(iPlace, iTeam);
            Rank(iTeam).DMCSRank = iPlace;
        }
    }
    static void Bowl(std::int16_t iId, const std::string& sName, std::int16_t iWeek, std::int16_t iDMCS, double dPayout,
                     std::int16_t iConf1 = 0, std::int16_t iConf2 = 0, std::int16_t iRank1 = 0, std::int16_t iRank2 = 0,
                     std::int16_t iTeam1 = 0, std::int16_t iTeam2 = 0, std::int16_t iPlayoffSite = 0) {
        // The values are bound in column order, which differs from the parameter order: iDMCS and
        // dPayout come after the two teams.
        Db().Execute("INSERT INTO BowlGames (Id, Name, Week, Conf1, Conf2, Conf1Rank, Conf2Rank, Team1, Team2, DMCS, "
                     "Payout, PlayoffSite, City, Stadium, Capacity) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '', 0)",
                     {iId, sName, iWeek, iConf1, iConf2, iRank1, iRank2, iTeam1, iTeam2, iDMCS, dPayout, iPlayoffSite});
    }

    struct HistoryRow {
        int iBowl = 0, iTeam1 = 0, iTeam2 = 0, iCode = 0;
        bool operator==(const HistoryRow&) const = default;
    };
    static std::vector<HistoryRow> History() {
        std::vector<HistoryRow> rows;
        // Columns are read by position, so the SELECT list and the indexes must change together;
        // the Playoffs column ends up in iCode.
        for (const auto& r : Db().Query("SELECT BowlId, Team1, Team2, Playoffs FROM BowlHistory ORDER BY rowid"))
            rows.push_back({r[0].AsInt(), r[1].AsInt(), r[2].AsInt(), r[3].AsInt()});
        return rows;
    }
    struct PlayoffRow {
        int iTeam = 0, iSeed = 0, iWeek = 0;
        bool operator==(const PlayoffRow&) const = default;
    };
    static std::vector<PlayoffRow> PlayoffRows() {
        std::vector<PlayoffRow> rows;
        for (const auto& r : Db().Query("SELECT TeamId, Seed, Week FROM Playoffs ORDER BY rowid"))
            rows.push_back({r[0].AsInt(), r[1].AsInt(), r[2].AsInt()});
        return rows;
    }
    // The games of a week as (away, home, bowl).
    struct GameRow {
        // Inside the class this name hides season_test::GameRow, which lists week, home, away and
        // conference. Here the away team comes first.
        int iAway = 0, iHome = 0, iBowl = 0;
        bool operator==(const GameRow&) const = default;
    };
    static std::vector<GameRow> Games(std::int16_t iWeek) {
        std::vector<GameRow> rows;
        for (const auto& p : modGlobals::g_oWeekSchedule[iWeek])
            rows.push_back({p->AwayId, p->HomeId, p->iBowlId});
        return rows;
    }
};

// GoogleTest finds these operators through the namespace of the row types and uses them in failure
// messages, for example "{bowl 3: 7 v 9 code 1}".
inline std::ostream& operator<<(std::ostream& o, const PostseasonLeague::HistoryRow& r) {
    return o << "{bowl " << r.iBowl << ": " << r.iTeam1 << " v " << r.iTeam2 << " code " << r.iCode << "}";
}
inline std::ostream& operator<<(std::ostream& o, const PostseasonLeague::PlayoffRow& r) {
    return o << "{team " << r.iTeam << " seed " << r.iSeed << " week " << r.iWeek << "}";
}
inline std::ostream& operator<<(std::ostream& o, const PostseasonLeague::GameRow& r) {
    return o << "{" << r.iAway << " at " << r.iHome << " bowl " << r.iBowl << "}";
}

} // namespace season_test
