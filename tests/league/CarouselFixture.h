#pragma once
// A hand-made league of twelve teams for the coaching carousel: each team has
// a head coach (id 100 t + 4) and three coordinators (100 t + job) aged 50,
// every coach called "Bob Coach"; the user runs team 1. An empty inbox and a
// Teams table (the colleges of new coaches) live in a fresh statistics
// database. Draws are scripted; once the script is used up every draw is the
// lowest value, so a roll reads 1 and "a roll above ..." never happens.
#include "core/clsName.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "recruiting/clsRecruitDecision.h"
#include "season/clsRanking.h"
#include "season/clsRankingList.h"
#include "support/RosterFixture.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace carousel_test {

// The uniform value that makes RandomInteger(lo, hi) give v (a plain roll: 1 to 100).
inline double Draw(int v, int lo = 1, int hi = 100) { return (v - lo + 0.5) / (hi - lo + 1); }
// RandomRounded25000's lowest and highest amounts.
inline constexpr double kLowest = 0.0;
inline constexpr double kHighest = 0.9999;

// The scripted draws, then the lowest value for every further one; or, after
// ScriptOnly, a failed test for a draw beyond the script (answered with the
// highest value, so that a roll taken wrongly also shows in what it decides).
class ScriptThenLow : public platform::IRandomSource {
public:
    double Next() override {
        if (m_next < m_values.size())
            return m_values[m_next++];
        if (m_bOnly) {
            ADD_FAILURE() << "a draw beyond the " << m_values.size() << " scripted";
            return kHighest;
        }
        return 0.0;
    }
    void Script(std::vector<double> values) {
        m_values = std::move(values);
        m_next = 0;
        m_bOnly = false;
    }
    void ScriptOnly(std::vector<double> values) {
        Script(std::move(values));
        m_bOnly = true;
    }
    std::size_t Remaining() const { return m_values.size() - m_next; }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
    bool m_bOnly = false;
};

class CarouselFixture : public ::testing::Test {
public:
    static constexpr int kTeams = 12;
    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;
    ScriptThenLow draws;
    std::optional<platform::RandomSourceScope> scope;

    void SetUp() override {
        modGlobals::ResetGameData(0);
        modOffseason::g_iUserFired = 0;
        modOffseason::g_lFiredCoachId = 0;
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        modDatabase::g_dbStats.ExecuteScript(
            "DROP TABLE IF EXISTS Emails; DROP TABLE IF EXISTS Teams;"
            "CREATE TABLE Teams (Id INTEGER PRIMARY KEY);"
            "CREATE TABLE Emails (Id INTEGER PRIMARY KEY AUTOINCREMENT, \"From\" TEXT, Subject TEXT, Message TEXT, "
            "Week INTEGER NOT NULL DEFAULT 0, Stage TEXT, Category INTEGER NOT NULL DEFAULT 0, "
            "TeamId INTEGER NOT NULL DEFAULT 0, \"Read\" INTEGER NOT NULL DEFAULT 0, "
            "Importance INTEGER NOT NULL DEFAULT 0, Player INTEGER NOT NULL DEFAULT 0, "
            "ActionButton INTEGER NOT NULL DEFAULT 0)");
        for (auto [list, sName] : {std::pair{&modGlobals::g_oFirstNames, "Bob"}, {&modGlobals::g_oLastNames, "Coach"}}) {
            auto p = std::make_shared<clsName>();
            p->Id = 1;
            p->iChances = 1;
            p->SetName(sName);
            (*list)->Add(p);
        }
        auto& config = *modGlobals::g_oConfig;
        config.iYear = 2020;
        config.iWeek = 1;
        config.SetStage("Offseason");
        config.iTeamSelected = 1;
        config.SetTeamHuman(1, 1);
        config.lCoachId = 104;
        config.iPrestigeChange = 1;
        config.lNextStaffId = 5000; // new coaches from 5001
        for (int t = 1; t <= kTeams; ++t) {
            const auto iTeam = static_cast<std::int16_t>(t);
            clsTeam& team = roster_test::AddTeam(iTeam);
            team.dPrestige = 100 - 5 * t;
            team.iOffense = 1;
            team.iDefense = 1;
            modDatabase::g_dbStats.Execute("INSERT INTO Teams (Id) VALUES (?)", {t});
            modGlobals::g_aoAD[t].lFirstName = 1;
            modGlobals::g_aoAD[t].lLastName = 1;
            for (std::int16_t j = 1; j <= 4; ++j)
                AddCoach(100 * t + j, j, iTeam);
            team.OffCoord = 100 * t + 1;
            team.DefCoord = 100 * t + 2;
            team.STCoach = 100 * t + 3;
            team.HeadCoach = 100 * t + 4;
            auto r = std::make_shared<clsRanking>();
            r->TeamId = iTeam;
            r->MediaPollRank = iTeam;
            modGlobals::g_oRankings->Add(r);
            modGlobals::g_oRankings->SetComputerPoll(iTeam, iTeam);
            modGlobals::g_oRankings->SetPresTalentRank(iTeam, iTeam);
        }
        scope.emplace(draws);
    }
    void TearDown() override {
        scope.reset();
        modDatabase::g_dbStats.Close();
    }

    // A coach aged 50 with a salary of 500,000 and no ratings: every hiring
    // score starts from the bare base of his job.
    static clsCoach& AddCoach(std::int32_t lId, std::int16_t iJob, std::int16_t iTeam) {
        auto c = std::make_shared<clsCoach>();
        c->Id = lId;
        c->iJob = iJob;
        c->Team = iTeam;
        c->iBirthYear = 1970;
        c->Salary = 500000;
        c->lFirstName = 1;
        c->lLastName = 1;
        modGlobals::g_oCoaches->Add(c);
        return *c;
    }
    static clsCoach& Coach(std::int32_t lId) { return *modGlobals::g_oCoaches->ItemById(lId); }
    static clsTeam& Team(int t) { return roster_test::Team(static_cast<std::int16_t>(t)); }
    // Sets a coordinator's hiring score (scouting and development at 0, the
    // game-plan rating carries it) and his salary, which give his ratio.
    static void Score(clsCoach& c, double dScore, std::int32_t lSalary) {
        c.Salary = lSalary;
        if (c.iJob == 3)
            c.STGameplan = static_cast<std::int16_t>((dScore - 25) * 10);
        else if (c.iJob == 1)
            c.OffGameplan = static_cast<std::int16_t>((dScore - 90) * 2);
        else
            c.DefGameplan = static_cast<std::int16_t>((dScore - 90) * 2);
    }
    // A free coach of the job who asks for lRequest.
    static clsCoach& Free(std::int32_t lId, std::int16_t iJob, double dScore, std::int32_t lSalary,
                          std::int32_t lRequest) {
        clsCoach& c = AddCoach(lId, iJob, 0);
        Score(c, dScore, lSalary);
        c.SalaryReq = lRequest;
        return c;
    }
    static void Offer(int t, std::int32_t lCoach, double dSalary) {
        auto d = std::make_shared<clsRecruitDecision>();
        d->lId = lCoach;
        d->dPoints = dSalary;
        d->iOffer = Coach(lCoach).iJob;
        Team(t).Add(d);
    }

    struct Mail {
        std::string sFrom, sSubject, sMessage, sStage;
        int iTeam = 0, iCategory = 0, iImportance = 0, iPlayer = 0, iAction = 0;
    };
    static std::vector<Mail> Inbox() {
        std::vector<Mail> v;
        for (const auto& row : modDatabase::g_dbStats.Query("SELECT * FROM Emails ORDER BY Id"))
            v.push_back({row["From"].AsText(), row["Subject"].AsText(), row["Message"].AsText(),
                         row["Stage"].AsText(), row["TeamId"].AsInt(), row["Category"].AsInt(),
                         row["Importance"].AsInt(), row["Player"].AsInt(), row["ActionButton"].AsInt()});
        return v;
    }
    static std::vector<std::string> Subjects() {
        std::vector<std::string> v;
        for (const auto& m : Inbox())
            v.push_back(m.sSubject);
        return v;
    }
};

} // namespace carousel_test
