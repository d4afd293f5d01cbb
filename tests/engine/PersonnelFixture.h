#pragma once
// A small game in play for the personnel and involvement tests: the play
// catalogue and formations, two teams (home 1 with the ball, away 2) whose depth
// charts hold made-up players, entry n of each list being its base id plus n
// (QB[2] is player 102), every play percentage at 100, and a first and 10 in the
// first quarter. Each player's last name is "P" and his id ("J. P102").
// Draws are scripted as d100s (or any range) through ScriptedRandom.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/EngineTestSupport.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"
#include "support/EngineFixture.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace personnel_test {

using engine_test::kAway;
using engine_test::kHome;

// The base ids of the offensive lists (home) and the defensive lists (away).
enum OffBase : std::int32_t {
    QB = 100, ShortQB = 110, RB = 120, ThirdRB = 130, ShortRB = 140, FB = 150, PassFB = 160, SE = 170, FL = 180,
    ThirdWR = 190, TE = 200, PassTE = 210, LT = 220, LG = 230, C = 240, RG = 250, RT = 260, WB = 270
};
enum DefBase : std::int32_t {
    LDE = 300, RDE = 310, LDT = 320, RDT = 330, PDE = 340, PDT = 350, DL = 360, SLB = 370, WLB = 380, MLB = 390,
    RILB = 400, LBD = 410, PCB = 420, SCB = 430, SS = 440, FS = 450, DBD = 460
};

using engine_test::G;
inline clsTeam& HomeTeam() { return *modGlobals::g_oTeams->ItemById(kHome); }
inline clsTeam& AwayTeam() { return *modGlobals::g_oTeams->ItemById(kAway); }
inline clsOffDepth& Off() { return *HomeTeam().OffDepth(); }
inline clsDefDepth& Def() { return *AwayTeam().DefDepth(); }
inline clsPlayer& P(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }
inline clsGameStats& Line(std::int32_t lId) { return *modSimEngine::g_oGameStats.Line(lId); }

// A player of the team at the position, with middling ratings.
inline clsPlayer& AddPlayer(std::int32_t lId, std::int16_t iPos, std::int16_t iTeam) {
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->pos = iPos;
    p->Team = iTeam;
    p->Active = 1;
    p->Height = 74;
    p->Weight = 220;
    p->lLastName = lId;
    clsPlayerAttr& a = p->PlayerAttr();
    a.Speed = a.Acceleration = a.Agility = a.Instincts = a.Intelligence = a.Jumping = a.Strength = 60;
    a.Endurance = 80;
    modGlobals::g_oPlayers->Add(p);
    auto name = std::make_shared<clsName>();
    name->Id = lId;
    name->SetName("P" + std::to_string(lId));
    modGlobals::g_oLastNames->Add(name);
    auto e = std::make_shared<clsRosterPlayer>();
    e->lId = lId;
    modGlobals::g_oTeams->ItemById(iTeam)->RosterPlayer()->Add(e);
    return *p;
}

// d100 draws, or draws of any range, as the values the random source hands out.
inline std::vector<double> D100s(std::initializer_list<int> rolls) {
    std::vector<double> v;
    for (int r : rolls)
        v.push_back(engine_tests::Draw(r, 1, 100));
    return v;
}
inline std::vector<double> Rolls(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> v;
    for (const auto& part : parts)
        v.insert(v.end(), part.begin(), part.end());
    return v;
}
inline std::vector<double> Range(int iValue, int iLow, int iHigh) { return {engine_tests::Draw(iValue, iLow, iHigh)}; }

// Runs fn with exactly these draws: one too few or one too many fails the test.
template <class Fn>
void WithDraws(const std::vector<double>& values, Fn fn) {
    platform::ScriptedRandom source(values);
    platform::RandomSourceScope scope(source);
    fn();
    EXPECT_EQ(source.Remaining(), 0u) << "draws left over";
}

class PersonnelFixture {
public:
    PersonnelFixture() {
        modGlobals::ResetGameData(0);
        modPlays::BuildPlayCatalogue();
        modFormations::BuildFormations();
        AddTeam(kHome, "Northfield", "NOR");
        AddTeam(kAway, "Southport", "SOU");
        modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
        modSimEngine::NewDriverState();
        modSimEngine::g_oHomeTeam = modGlobals::g_oTeams->ItemById(kHome);
        modSimEngine::g_oAwayTeam = modGlobals::g_oTeams->ItemById(kAway);
        clsGameInfo& g = G();
        g.iQuarter = 1;
        g.iSecondsLeft = 900;
        g.sTeamWBall = "Home";
        g.sField = "Home";
        g.iYardline = 30;
        g.iDown = 1;
        g.iDistance = 10;
        FillOffence();
        FillDefence();
    }
    ~PersonnelFixture() {
        modSimEngine::NewDriverState();
        modGlobals::ResetGameData(0);
    }

    testing_support::ScriptedHost host;

private:
    static void AddTeam(std::int16_t iId, const char* sName, const char* sAbbr) {
        auto t = std::make_shared<clsTeam>();
        t->Id = iId;
        t->SetTeamName(sName);
        t->SetTeamAbbr(sAbbr);
        t->iDefense = 1;
        modGlobals::g_oTeams->Add(t);
    }
    // Entries 1 to 3 of a list, players of the list's position.
    template <class Depth>
    static void List(Depth& d, void (Depth::*set)(std::int16_t, std::int32_t), std::int32_t lBase, std::int16_t iPos,
                     std::int16_t iTeam) {
        for (std::int16_t n = 1; n <= 3; ++n) {
            AddPlayer(lBase + n, iPos, iTeam);
            (d.*set)(n, lBase + n);
        }
    }
    static void FillOffence() {
        clsOffDepth& d = Off();
        using D = clsOffDepth;
        const std::pair<void (D::*)(std::int16_t, std::int32_t), std::pair<std::int32_t, std::int16_t>> lists[] = {
            {&D::SetQB, {QB, 1}},       {&D::SetShortQB, {ShortQB, 1}}, {&D::SetRB, {RB, 2}},
            {&D::SetThirdRB, {ThirdRB, 2}}, {&D::SetShortRB, {ShortRB, 2}}, {&D::SetFB, {FB, 3}},
            {&D::SetPassFB, {PassFB, 3}}, {&D::SetSE, {SE, 4}},           {&D::SetFL, {FL, 4}},
            {&D::SetThirdWR, {ThirdWR, 4}}, {&D::SetTE, {TE, 5}},         {&D::SetPassTE, {PassTE, 5}},
            {&D::SetLT, {LT, 6}},       {&D::SetLG, {LG, 7}},           {&D::SetC, {C, 8}},
            {&D::SetRG, {RG, 7}},       {&D::SetRT, {RT, 6}},           {&D::SetWingback, {WB, 2}}};
        for (const auto& [set, base] : lists)
            List(d, set, base.first, base.second, kHome);
        d.SetPlayPercentage();
    }
    static void FillDefence() {
        clsDefDepth& d = Def();
        using D = clsDefDepth;
        const std::pair<void (D::*)(std::int16_t, std::int32_t), std::pair<std::int32_t, std::int16_t>> lists[] = {
            {&D::SetLDE, {LDE, 9}},   {&D::SetRDE, {RDE, 9}},   {&D::SetLDT, {LDT, 10}},  {&D::SetRDT, {RDT, 10}},
            {&D::SetPDE, {PDE, 9}},   {&D::SetPDT, {PDT, 10}},  {&D::SetDLDepth, {DL, 10}}, {&D::SetSLB, {SLB, 12}},
            {&D::SetWLB, {WLB, 12}},  {&D::SetMLB, {MLB, 11}},  {&D::SetRILB, {RILB, 11}}, {&D::SetLBDepth, {LBD, 12}},
            {&D::SetPCB, {PCB, 13}},  {&D::SetSCB, {SCB, 13}},  {&D::SetSS, {SS, 15}},    {&D::SetFS, {FS, 14}},
            {&D::SetDBDepth, {DBD, 13}}};
        for (const auto& [set, base] : lists)
            List(d, set, base.first, base.second, kAway);
        d.SetPlayPercentage();
    }
};

} // namespace personnel_test
