#pragma once
// A small watched play for the commentary tests: named players in the offence's
// lineup slots and on the defence, the game state cleared, draws scripted.
// Players are called by their role ("Quinn Passer"), so a sentence shows who
// it names.
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "core/clsName.h"
#include "engine/OnFieldLineup.h"
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"
#include "engine/EngineTestSupport.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pbp_test {

// Player ids of the fixture.
enum : std::int32_t {
    kQB = 1, kRB = 2, kFB = 3, kWR1 = 4, kWR2 = 5, kWR3 = 6, kWR4 = 7, kWR5 = 8, kTE1 = 9, kTE2 = 10, kTE3 = 11,
    kWB1 = 12, kWB2 = 13, kLB = 20, kCB = 21, kS = 22, kDL = 23
};

// Position codes as the player record numbers them.
enum : std::int16_t { kPosQB = 1, kPosRB = 2, kPosFB = 3, kPosWR = 4, kPosTE = 5 };

inline void AddNamed(std::int32_t lId, std::int16_t iPos, const std::string& sFirst, const std::string& sLast) {
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->pos = iPos;
    p->lFirstName = lId;
    p->lLastName = lId;
    modGlobals::g_oPlayers->Add(p);
    auto f = std::make_shared<clsName>();
    f->Id = lId;
    f->SetName(sFirst);
    modGlobals::g_oFirstNames->Add(f);
    auto l = std::make_shared<clsName>();
    l->Id = lId;
    l->SetName(sLast);
    modGlobals::g_oLastNames->Add(l);
}

class PBPFixture : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        AddNamed(kQB, kPosQB, "Quinn", "Passer");
        AddNamed(kRB, kPosRB, "Rex", "Runner");
        AddNamed(kFB, kPosFB, "Fred", "Fullback");
        AddNamed(kWR1, kPosWR, "Sam", "Split");
        AddNamed(kWR2, kPosWR, "Flo", "Flanker");
        AddNamed(kWR3, kPosWR, "Tim", "Third");
        AddNamed(kWR4, kPosWR, "Fern", "Fourth");
        AddNamed(kWR5, kPosWR, "Finn", "Fifth");
        AddNamed(kTE1, kPosTE, "Ted", "Endone");
        AddNamed(kTE2, kPosTE, "Tod", "Endtwo");
        AddNamed(kTE3, kPosTE, "Tad", "Endthree");
        AddNamed(kWB1, kPosRB, "Walt", "Wing");
        AddNamed(kWB2, kPosRB, "Will", "Wingtwo");
        AddNamed(kLB, 11, "Lou", "Tackle");
        AddNamed(kCB, 13, "Cal", "Cover");
        AddNamed(kS, 14, "Sid", "Safe");
        AddNamed(kDL, 9, "Dan", "Line");
        lineup = OnFieldLineup{};
        lineup.g_lQB = kQB;
        lineup.g_lRB = kRB;
        lineup.g_lFB = kFB;
        lineup.g_alWR = {0, kWR1, kWR2, kWR3, kWR4, kWR5};
        lineup.g_alTE = {0, kTE1, kTE2, kTE3};
        lineup.g_alWB = {0, kWB1, kWB2};
        g = clsGameInfo{};
        g.sTeamWBall = "Home";
    }

    // Scripts the draws of RandomInteger(lo, hi) to give each value in turn.
    void Script(std::vector<double> values) {
        scope.reset();
        random = std::make_unique<platform::ScriptedRandom>(std::move(values));
        scope = std::make_unique<platform::RandomSourceScope>(*random);
    }
    std::size_t DrawsUsed() const { return random ? random->Used() : 0; }

    modPBPText::PBPState State() const { return {g, lineup}; }

    clsGameInfo g;
    OnFieldLineup lineup;
    std::unique_ptr<platform::ScriptedRandom> random;
    std::unique_ptr<platform::RandomSourceScope> scope;
};

inline std::string Name(std::int32_t lId) { return modPBPText::PlayerName(lId, "?"); }

} // namespace pbp_test
