#pragma once
// A small league for the development, academics and training tests: one or two
// teams whose coordinators have known development ratings, players made to
// measure, scripted draws, and a season statistics table when a test wants one.
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace league_test {

// The value that makes modRandom::RandomInteger(lo, hi) give v.
inline double Draw(int lo, int hi, int v) { return (v - lo + 0.5) / (hi - lo + 1); }
// A roll of 1 to 100.
inline double Roll(int v) { return Draw(1, 100, v); }
// The lowest and the highest value of any range.
constexpr double kLow = 0.0;
constexpr double kHigh = 0.999999;

// Scripted draws: the given values first, then as many middle values as the
// rest of the routine asks for (scouting noise and the like).
class Script {
public:
    explicit Script(std::vector<double> first, std::size_t iFiller = 20000) : m_random(Fill(std::move(first), iFiller)), m_scope(m_random) {}
    std::size_t Used() const { return m_random.Used(); }

private:
    static std::vector<double> Fill(std::vector<double> v, std::size_t n) {
        v.insert(v.end(), n, 0.5);
        return v;
    }
    platform::ScriptedRandom m_random;
    platform::RandomSourceScope m_scope;
};

class DevLeague {
public:
    DevLeague() {
        modGlobals::ResetGameData(0);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iYear = cfg.iYearStart = 2010;
        cfg.iOverallType = 1;
        cfg.iRatingType = 1;
        // Every league has its statistics database and this season's table.
        OpenStatsDatabase();
    }
    ~DevLeague() {
        if (modDatabase::g_dbStats.IsOpen())
            modDatabase::g_dbStats.Close();
        modGlobals::ResetGameData(0);
    }
    DevLeague(const DevLeague&) = delete;
    DevLeague& operator=(const DevLeague&) = delete;

    // A team whose three coordinators rate iDev at developing every group.
    clsTeam& AddTeam(std::int16_t iId, std::int16_t iDev = 60, std::int16_t iDevST = 60) {
        auto t = std::make_shared<clsTeam>();
        t->Id = iId;
        t->SetTeamName("School " + std::to_string(iId));
        t->SetNickname("Nick" + std::to_string(iId));
        for (std::int16_t iJob = 1; iJob <= 3; ++iJob) {
            auto c = std::make_shared<clsCoach>();
            c->Id = iId * 10 + iJob;
            c->Team = iId;
            c->iJob = iJob;
            c->DevQB = c->DevRB = c->DevWR = c->DevOL = c->DevDL = c->DevLB = c->DevDB = iDev;
            c->DevST = iDevST;
            c->ScoutQB = c->ScoutRB = c->ScoutWR = c->ScoutOL = c->ScoutDL = c->ScoutLB = c->ScoutDB = c->ScoutST = 1;
            modGlobals::g_oCoaches->Add(c);
        }
        t->OffCoord = iId * 10 + 1;
        t->DefCoord = iId * 10 + 2;
        t->STCoach = iId * 10 + 3;
        modGlobals::g_oTeams->Add(t);
        return *t;
    }

    // A player of position iPos on team iTeam (0: none), every rating 50 and
    // every potential 50, work ethic 50, at his target weight.
    clsPlayer& AddPlayer(std::int32_t lId, std::int16_t iPos, std::int16_t iTeam = 1, std::int16_t iYear = 2) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->pos = iPos;
        p->iYear = iYear;
        p->Team = iTeam;
        p->Active = 1;
        p->Weight = p->iTargetWeight = 220;
        for (clsPlayerAttr* a : {&p->PlayerAttr(), &p->PotPlayerAttr()}) {
            a->Aggressiveness = a->Discipline = a->Intelligence = a->WorkEthic = a->Instincts = a->Maturity = 50;
            a->Strength = a->Speed = a->Agility = a->Acceleration = a->Jumping = a->Endurance = a->Durability = 50;
            a->ArmStrength = a->Adaptability = 50;
        }
        for (clsPlayerSkills* s : {&p->PlayerSkills(), &p->PotPlayerSkills()}) {
            s->Hands = s->PassAccuracy = s->PassTouch = s->Running = s->RouteRunning = s->RunBlock = 50;
            s->PassBlock = s->PassRush = s->PointOfAttack = s->Tackling = s->Coverage = s->LongSnapping = 50;
            s->PuntAccuracy = s->PuntLength = s->KickAccuracy = s->KickStrength = s->KickoffLength = 50;
            s->PuntReturn = s->KickReturn = 50;
        }
        modGlobals::g_oPlayers->Add(p);
        if (const auto t = modGlobals::g_oTeams->ItemById(iTeam)) {
            auto e = std::make_shared<clsRosterPlayer>();
            e->lId = lId;
            t->RosterPlayer()->Add(e);
        }
        return *p;
    }

    // An empty statistics database with the inbox and this season's player
    // table, as the game makes it; opened once.
    void OpenStatsDatabase() {
        if (modDatabase::g_dbStats.IsOpen())
            return;
        modDatabase::g_dbStats.Open(m_folders.DataFolder() / "stats.dat", true);
        modDatabase::g_dbStats.ExecuteScript(
            "CREATE TABLE Emails (Id INTEGER PRIMARY KEY AUTOINCREMENT, \"From\" TEXT, Subject TEXT, Message TEXT, "
            "Week INTEGER NOT NULL DEFAULT 0, Stage TEXT, Category INTEGER NOT NULL DEFAULT 0, "
            "TeamId INTEGER NOT NULL DEFAULT 0, \"Read\" INTEGER NOT NULL DEFAULT 0, "
            "Importance INTEGER NOT NULL DEFAULT 0, Player INTEGER NOT NULL DEFAULT 0, "
            "ActionButton INTEGER NOT NULL DEFAULT 0)");
        modDBStats::CreatePlayerStatsTable(2010);
    }
    // One season row: the columns and values given, on top of PlayerId and TeamId.
    using Line = std::vector<std::pair<const char*, double>>;
    void AddSeasonRow(std::int32_t lPlayerId, std::int16_t iTeam, const Line& values) {
        std::string sColumns = "PlayerId, TeamId", sValues = "?, ?";
        std::vector<platform::DbValue> params{platform::DbValue(static_cast<long long>(lPlayerId)),
                                              platform::DbValue(static_cast<int>(iTeam))};
        for (const auto& [sColumn, dValue] : values) {
            sColumns += std::string(", ") + sColumn;
            sValues += ", ?";
            params.emplace_back(dValue);
        }
        modDatabase::g_dbStats.Execute("INSERT INTO PlayerStats2010 (" + sColumns + ") VALUES (" + sValues + ")", params);
    }

    struct Email {
        std::string sFrom, sSubject, sMessage, sStage;
        int iWeek = 0, iCategory = 0, iTeam = 0, iImportance = 0, iButton = 0;
    };
    static std::vector<Email> Emails() {
        std::vector<Email> rows;
        for (const auto& row : modDatabase::g_dbStats.Query("SELECT * FROM Emails ORDER BY Id"))
            rows.push_back({row["From"].AsText(), row["Subject"].AsText(), row["Message"].AsText(), row["Stage"].AsText(),
                            row["Week"].AsInt(), row["Category"].AsInt(), row["TeamId"].AsInt(),
                            row["Importance"].AsInt(), row["ActionButton"].AsInt()});
        return rows;
    }

    // Names the player (or the team's athletic director, with lId the team id)
    // from the name pools.
    static void Name(std::int32_t lNameId, const std::string& sFirst, const std::string& sLast) {
        auto add = [](auto& pool, std::int32_t lId, const std::string& s) {
            auto p = std::make_shared<clsName>();
            p->Id = lId;
            p->SetName(s);
            pool->Add(p);
        };
        add(modGlobals::g_oFirstNames, lNameId, sFirst);
        add(modGlobals::g_oLastNames, lNameId, sLast);
    }
    static void NamePlayer(clsPlayer& p, const std::string& sFirst, const std::string& sLast) {
        Name(p.Id, sFirst, sLast);
        p.lFirstName = p.lLastName = p.Id;
    }
    static void NameAD(std::int16_t iTeam, const std::string& sFirst, const std::string& sLast) {
        const std::int32_t lNameId = 900000 + iTeam;
        Name(lNameId, sFirst, sLast);
        modGlobals::g_aoAD[iTeam].lFirstName = modGlobals::g_aoAD[iTeam].lLastName = lNameId;
    }

    testing_support::ScriptedHost host;

private:
    testing_support::BuiltProgramFolder m_folders; // the pictures as the build drew them, a fresh data folder
};

} // namespace league_test
