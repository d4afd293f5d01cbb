#pragma once
// Hand-made teams and players for the league editor: a few high schools (one
// in DC, one with an apostrophe), the name tables with a handful of names, and
// players whose every box the editor shows holds a valid value.
#include "league/clsPlayerEditModel.h"

#include "core/clsCoach.h"
#include "core/clsName.h"
#include "core/clsNameList.h"
#include "platform/Random.h"
#include "support/TeamFixture.h"

#include <string>

namespace editor_test {

using roster_test::AddTeam;
using roster_test::Player;
using roster_test::Team;

class EditorFixture : public team_test::TeamFixture {
public:
    testing_support::ScriptedHost host;

    void SetUp() override {
        TeamFixture::SetUp();
        clsPlayerEditModel::g_iPIndex = 0;
        modGlobals::g_iReady = 1;
        modGlobals::g_oConfig->iYear = 2015;
        modGlobals::g_oConfig->iOverallType = 1;
        modDatabase::g_dbSetup.ExecuteScript(
            "INSERT OR REPLACE INTO HighSchool VALUES (3, 'St. Mary''s', 'Washington', 'DC'), "
            "(4, 'West', 'Dayton', 'OH'), (5, 'O''Hara', 'Toledo', 'OH');");
        OpenStats("CREATE TABLE FirstNames (Id INTEGER PRIMARY KEY AUTOINCREMENT, FName TEXT NOT NULL COLLATE NOCASE, "
                  "Chances INTEGER);"
                  "CREATE TABLE LastNames (Id INTEGER PRIMARY KEY AUTOINCREMENT, LName TEXT NOT NULL COLLATE NOCASE, "
                  "Chances INTEGER);");
        AddName(true, 1, "John");
        AddName(false, 1, "Smith");
    }

    // A name in the table and in the pool under the same id.
    static void AddName(bool bFirst, std::int32_t lId, const std::string& sName) {
        modDatabase::g_dbStats.Execute(bFirst ? "INSERT INTO FirstNames (Id, FName, Chances) VALUES (?, ?, 5)"
                                              : "INSERT INTO LastNames (Id, LName, Chances) VALUES (?, ?, 5)",
                                       {lId, sName});
        auto p = std::make_shared<clsName>();
        p->Id = lId;
        p->iChances = 5;
        p->SetName(sName);
        (bFirst ? modGlobals::g_oFirstNames : modGlobals::g_oLastNames)->Add(p);
    }
    static long long NameRows(bool bFirst) {
        return modDatabase::g_dbStats.QueryValue(bFirst ? "SELECT COUNT(*) FROM FirstNames" : "SELECT COUNT(*) FROM LastNames")
            .AsLong();
    }

    // A sophomore of team iTeam from Central (OH): every rating 50, skills 40
    // now and 60 in potential, 6-2 and 200 pounds, number 10.
    static clsPlayer& AddPlayer(std::int32_t lId, std::int16_t iTeam, std::int16_t iPos) {
        clsPlayer& p = roster_test::AddPlayer(lId, iTeam, iPos);
        p.lFirstName = 1;
        p.lLastName = 1;
        p.lHS = 1;
        p.Height = 74;
        p.Weight = 200;
        p.iTargetWeight = 200;
        p.iNumber = 10;
        p.iScholarship = 1;
        for (clsPlayerAttr* a : {&p.PlayerAttr(), &p.PotPlayerAttr()}) {
            a->Adaptability = a->Discipline = a->Durability = a->Endurance = a->WorkEthic = a->Acceleration = 50;
            a->Aggressiveness = a->Agility = a->Instincts = a->Jumping = a->Speed = a->Strength = 50;
            a->Intelligence = a->ArmStrength = 50;
        }
        SetSkills(p.PlayerSkills(), 40);
        SetSkills(p.PotPlayerSkills(), 60);
        return p;
    }
    static void SetSkills(clsPlayerSkills& s, std::int16_t i) {
        s.Hands = s.PassAccuracy = s.PassTouch = s.Running = s.RouteRunning = s.RunBlock = s.PassBlock = i;
        s.PassRush = s.PointOfAttack = s.Tackling = s.Coverage = s.LongSnapping = s.PuntAccuracy = i;
        s.PuntLength = s.KickAccuracy = s.KickStrength = s.KickoffLength = s.PuntReturn = s.KickReturn = i;
    }
    // A player with his own first and last name (ids from 100 up).
    static clsPlayer& AddNamed(std::int32_t lId, std::int16_t iTeam, const std::string& sFirst,
                               const std::string& sLast, std::int16_t iPos = 4) {
        clsPlayer& p = AddPlayer(lId, iTeam, iPos);
        AddName(true, 100 + lId, sFirst);
        AddName(false, 100 + lId, sLast);
        p.lFirstName = p.lLastName = 100 + lId;
        return p;
    }

    // A coordinator whose every box holds a valid value: scouting grades 2,
    // development and gameplan 70, prestige 55.25, salary 250,000.
    static clsCoach& AddCoach(std::int32_t lId, std::int16_t iTeam, std::int16_t iJob) {
        auto c = std::make_shared<clsCoach>();
        c->Id = lId;
        c->Team = iTeam;
        c->iJob = iJob;
        c->iBirthYear = 1970;
        c->iExperience = 12;
        c->iCollege = 2;
        c->lFirstName = c->lLastName = 1;
        c->dPrestige = 55.25;
        c->Salary = 250000;
        c->Motivation = 60;
        c->OffGameplan = c->DefGameplan = c->STGameplan = 70;
        for (std::int16_t clsCoach::*m : {&clsCoach::ScoutQB, &clsCoach::ScoutRB, &clsCoach::ScoutWR, &clsCoach::ScoutOL,
                                          &clsCoach::ScoutDL, &clsCoach::ScoutLB, &clsCoach::ScoutDB, &clsCoach::ScoutST})
            (*c).*m = 2;
        for (std::int16_t clsCoach::*m : {&clsCoach::DevQB, &clsCoach::DevRB, &clsCoach::DevWR, &clsCoach::DevOL,
                                          &clsCoach::DevDL, &clsCoach::DevLB, &clsCoach::DevDB, &clsCoach::DevST})
            (*c).*m = 70;
        c->PrefOffense = 2;
        c->PrefDefense = 3;
        modGlobals::g_oCoaches->Add(c);
        return *c;
    }
    static clsCoach& Coach(std::int32_t lId) { return *modGlobals::g_oCoaches->ItemById(lId); }

    // The editor opened on the user's team (team 1).
    static clsPlayerEditModel Open() {
        clsPlayerEditModel m;
        m.LoadPlayerEditor();
        return m;
    }
    // The row whose player is lId, after scrolling him into view; 0 when not listed.
    static void Select(clsPlayerEditModel& m, std::int32_t lId) {
        for (std::int16_t r = 1; r <= clsPlayerEditModel::kRows; ++r)
            if (m.ListRow(r).lId == lId) return m.SelectRow(r);
        ADD_FAILURE() << "player " << lId << " is not on the page";
    }
};

} // namespace editor_test
