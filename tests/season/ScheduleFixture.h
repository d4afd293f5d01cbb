#pragma once
// Leagues for the schedule tests, built by hand on a fresh copy of the league
// template: the test's own conferences, teams, rivals and standing matches as
// rows of the statistics database and as the same records in memory, a ranking
// record per team, in Training Camp of an even year. The default league comes
// from the template's own Conference and Teams rows, without rosters.
// Header-only so that the screen tests use it too.
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/modSchedule.h"
#include "support/ScriptedHost.h"
#include "data/TemplateCopy.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace season_test {

// The draw that makes modRandom::RandomInteger(lo, hi) give the value.
inline double Draw(int iValue, int iLow = 1, int iHigh = 100) {
    return (iValue - iLow + 0.5) / static_cast<double>(iHigh - iLow + 1);
}

struct EmailRow {
    std::string sFrom, sSubject, sMessage, sStage;
    int iWeek = 0, iCategory = 0, iTeam = 0;
};

class ScheduleLeague {
public:
    enum class Start { Empty, TemplateLeague };

    explicit ScheduleLeague(Start start = Start::Empty) {
        modGlobals::ResetGameData(0);
        modDatabase::OpenStatsDatabase();
        // A throwaway copy: no need to wait for the disk on every row.
        Db().ExecuteScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;");
        Db().ExecuteScript("DELETE FROM Emails;");
        if (start == Start::Empty)
            Db().ExecuteScript("DELETE FROM Teams; DELETE FROM Conference; DELETE FROM SchedMatch;");
        auto& config = *modGlobals::g_oConfig;
        config.SetStage("Training Camp");
        config.iYear = config.iYearStart = 2010;
        config.iWeek = 3;
        if (start == Start::TemplateLeague) LoadTemplateLeague();
    }
    ~ScheduleLeague() {
        modDatabase::CloseStatsDatabase();
        modGlobals::ResetGameData(0);
    }
    ScheduleLeague(const ScheduleLeague&) = delete;
    ScheduleLeague& operator=(const ScheduleLeague&) = delete;

    static platform::Database& Db() { return modDatabase::g_dbStats; }
    testing_support::ScriptedHost& Host() { return m_host; }

    void AddConference(std::int16_t iId, std::int16_t iTeams, std::int16_t iDivs = 1) {
        Db().Execute("INSERT INTO Conference (Id, ConfName, ConfAbbr, Divs, teams) VALUES (?, ?, ?, ?, ?)",
                     {iId, "Conference " + std::to_string(iId), "C" + std::to_string(iId), iDivs, iTeams});
        auto p = std::make_shared<clsConference>();
        p->Id = iId;
        p->SetConfName("Conference " + std::to_string(iId));
        p->iDivCount = iDivs;
        modGlobals::g_oConferences->Add(p);
    }

    std::shared_ptr<clsTeam> AddTeam(std::int16_t iId, std::int16_t iConference, std::int16_t iDivision = 0,
                                     double dPrestige = 50, const std::string& sState = "OH") {
        Db().Execute("INSERT INTO Teams (Id, SchoolName, Nickname, Abbr, Conference, Division, Prestige) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {iId, Name(iId), "Nick" + std::to_string(iId), "T" + std::to_string(iId), iConference, iDivision,
                      dPrestige});
        auto p = std::make_shared<clsTeam>();
        p->Id = iId;
        p->iConference = iConference;
        p->iDivision = iDivision;
        p->dPrestige = dPrestige;
        p->SetTeamName(Name(iId));
        p->SetNickname("Nick" + std::to_string(iId));
        p->SetTeamAbbr("T" + std::to_string(iId));
        p->SetState(sState);
        modGlobals::g_oTeams->Add(p);
        auto pRank = std::make_shared<clsRanking>();
        pRank->TeamId = iId;
        modGlobals::g_oRankings->Add(pRank);
        return p;
    }
    // Teams with ids from iFirst on, in that order, into one conference.
    void AddTeams(std::int16_t iConference, std::int16_t iFirst, std::int16_t iCount, std::int16_t iDivision = 0) {
        for (std::int16_t i = 0; i < iCount; ++i) AddTeam(static_cast<std::int16_t>(iFirst + i), iConference, iDivision);
    }

    static std::string Name(std::int16_t iId) { return "School " + std::to_string(iId); }

    void SetRival(std::int16_t iTeam, std::int16_t iRival, std::int16_t iWeek = 15) {
        Db().Execute("UPDATE Teams SET Rival = ?, RivalWeek = ? WHERE Id = ?", {iRival, iWeek, iTeam});
    }
    void AddMatch(std::int16_t iTeam1, std::int16_t iTeam2, std::int16_t iYearExpire) {
        Db().Execute("INSERT INTO SchedMatch (Team1, Team2, YearExpire) VALUES (?, ?, ?)", {iTeam1, iTeam2, iYearExpire});
    }
    // The head coach, for the sender of the answers to requests.
    void AddHeadCoach(std::int16_t iTeam, std::int32_t lCoach, const std::string& sFirst, const std::string& sLast) {
        auto AddName = [](auto& pool, std::int32_t lId, const std::string& s) {
            auto p = std::make_shared<clsName>();
            p->Id = lId;
            p->SetName(s);
            pool->Add(p);
        };
        AddName(modGlobals::g_oFirstNames, lCoach, sFirst);
        AddName(modGlobals::g_oLastNames, lCoach, sLast);
        auto p = std::make_shared<clsCoach>();
        p->Id = lCoach;
        p->lFirstName = lCoach;
        p->lLastName = lCoach;
        p->Team = iTeam;
        modGlobals::g_oCoaches->Add(p);
        modGlobals::g_oTeams->ItemById(iTeam)->HeadCoach = lCoach;
    }

    // What league creation leaves in each conference: the division numbers in
    // ascending order when it has divisions, and the team count of each.
    static void FinishConferences() {
        for (const auto& pConference : *modGlobals::g_oConferences) {
            std::map<std::int16_t, std::int16_t> counts;
            for (const auto& pTeam : *modGlobals::g_oTeams)
                if (pTeam->iConference == pConference->Id) ++counts[pConference->iDivCount > 1 ? pTeam->iDivision : 0];
            std::int16_t i = 1;
            for (const auto& [iDivision, iCount] : counts) {
                if (i > 4) break;
                if (pConference->iDivCount > 1) pConference->SetDivIds(iDivision, i);
                pConference->SetDivNum(iCount, i);
                ++i;
            }
        }
    }

    // One non-conference game as the computer adds it: the away team at the home team.
    static void Play(std::int16_t iWeek, std::int16_t iAway, std::int16_t iHome) {
        const std::array<std::int16_t, 3> aiSlots{0, iAway, iHome};
        ASSERT_TRUE(modSchedule::AddGame(iWeek, 1, 2, 6, 13.0, -2, aiSlots, {}, 0, 0));
    }

    // Empty weeks, week slots and game counts, as a schedule build starts from.
    static void ClearSchedule() {
        for (std::int16_t w = 1; w <= 21; ++w) modGlobals::g_oWeekSchedule.Slot(w).Create();
        for (const auto& pTeam : *modGlobals::g_oTeams)
            for (std::int16_t w = 1; w <= 21; ++w) pTeam->SetGame(w, 0);
        modSchedule::g_iGameCount.fill(0);
    }

    static clsRanking& Rank(std::int16_t iTeam) { return *modGlobals::g_oRankings->ItemById(iTeam); }
    static std::shared_ptr<clsTeam> Team(std::int16_t iTeam) { return modGlobals::g_oTeams->ItemById(iTeam); }
    // The media poll in the order given: place 1 first.
    static void SetMediaPoll(const std::vector<std::int16_t>& aiTeams) {
        std::int16_t iPlace = 0;
        for (std::int16_t iTeam : aiTeams) {
            ++iPlace;
            modGlobals::g_oRankings->SetMediaPoll(iPlace, iTeam);
            if (auto p = modGlobals::g_oRankings->ItemById(iTeam)) p->MediaPollRank = iPlace;
        }
    }

    static std::vector<EmailRow> Emails() {
        std::vector<EmailRow> rows;
        for (const auto& row : Db().Query("SELECT * FROM Emails ORDER BY Id"))
            rows.push_back({row["From"].AsText(), row["Subject"].AsText(), row["Message"].AsText(), row["Stage"].AsText(),
                            row["Week"].AsInt(), row["Category"].AsInt(), row["TeamId"].AsInt()});
        return rows;
    }
    struct MatchRow {
        int iTeam1 = 0, iTeam2 = 0, iYearExpire = 0;
        bool operator==(const MatchRow&) const = default;
    };
    static std::vector<MatchRow> Matches() {
        std::vector<MatchRow> rows;
        for (const auto& row : Db().Query("SELECT Team1, Team2, YearExpire FROM SchedMatch ORDER BY Id"))
            rows.push_back({row["Team1"].AsInt(), row["Team2"].AsInt(), row["YearExpire"].AsInt()});
        return rows;
    }

private:
    void LoadTemplateLeague() {
        std::map<std::int16_t, std::string> states;
        for (const auto& row : m_template.Setup().Query("SELECT Id, State FROM City"))
            states[static_cast<std::int16_t>(row["Id"].AsLong())] = row["State"].AsText();
        for (const auto& row : Db().Query("SELECT Id, ConfName, Divs FROM Conference ORDER BY Id")) {
            auto p = std::make_shared<clsConference>();
            p->Id = static_cast<std::int16_t>(row["Id"].AsLong());
            p->SetConfName(row["ConfName"].AsText());
            p->iDivCount = static_cast<std::int16_t>(row["Divs"].AsLong());
            modGlobals::g_oConferences->Add(p);
        }
        for (const auto& row : Db().Query("SELECT * FROM Teams ORDER BY Id")) {
            auto p = std::make_shared<clsTeam>();
            p->Id = static_cast<std::int16_t>(row["Id"].AsLong());
            p->iConference = static_cast<std::int16_t>(row["Conference"].AsLong());
            p->iDivision = static_cast<std::int16_t>(row["Division"].AsLong());
            p->dPrestige = row["Prestige"].AsDouble();
            p->SetTeamName(row["SchoolName"].AsText());
            p->SetNickname(row["Nickname"].AsText());
            p->SetTeamAbbr(row["Abbr"].AsText());
            p->SetState(states[static_cast<std::int16_t>(row["CityId"].AsLong())]);
            modGlobals::g_oTeams->Add(p);
            auto pRank = std::make_shared<clsRanking>();
            pRank->TeamId = p->Id;
            modGlobals::g_oRankings->Add(pRank);
        }
        FinishConferences();
    }

    testing_support::TemplateCopy m_template;
    testing_support::ScriptedHost m_host;
};

// What must hold of any schedule: every game of weeks 1 to 15 is in both
// teams' slots, no team plays twice in a week, a slot holds nothing else, and
// the counts are the games in the lists.
inline void ExpectConsistentSchedule(std::int16_t iMaxGames) {
    std::map<std::int16_t, std::int16_t> games;
    for (std::int16_t w = 1; w <= 15; ++w) {
        std::set<std::int16_t> playing;
        for (const auto& pGame : modGlobals::g_oWeekSchedule[w]) {
            for (std::int16_t iTeam : {pGame->HomeId, pGame->AwayId}) {
                EXPECT_TRUE(playing.insert(iTeam).second) << "team " << iTeam << " twice in week " << w;
                const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
                ASSERT_TRUE(pTeam) << "game " << pGame->GameId << " names a missing team";
                EXPECT_EQ(pTeam->GetGame(w), pGame->GameId) << "team " << iTeam << " week " << w;
                ++games[iTeam];
            }
        }
        for (const auto& pTeam : *modGlobals::g_oTeams)
            if (!playing.count(pTeam->Id)) { EXPECT_EQ(pTeam->GetGame(w), 0) << "team " << pTeam->Id << " week " << w; }
    }
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        EXPECT_EQ(modSchedule::g_iGameCount[static_cast<std::size_t>(pTeam->Id)], games[pTeam->Id]) << "team " << pTeam->Id;
        EXPECT_LE(games[pTeam->Id], iMaxGames) << "team " << pTeam->Id;
    }
}

// Every game of the weeks 1 to 15 as (week, home, away), in list order.
struct GameRow {
    int iWeek = 0, iHome = 0, iAway = 0, iConference = 0;
    bool operator==(const GameRow&) const = default;
};
inline std::vector<GameRow> AllGames() {
    std::vector<GameRow> rows;
    for (std::int16_t w = 1; w <= 15; ++w)
        for (const auto& pGame : modGlobals::g_oWeekSchedule[w])
            rows.push_back({w, pGame->HomeId, pGame->AwayId, pGame->iConference});
    return rows;
}

} // namespace season_test
