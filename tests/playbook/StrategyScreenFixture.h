#pragma once
// A team with filled depth charts and a known strategy that passes every
// check of the strategy screens, a scripted host, and steady random sources
// for the strategy generators.
#include "core/modGlobals.h"
#include "playbook/PlannedRoster.h"
#include "playbook/PlayCallingFixture.h"
#include "playbook/PlaybookFixture.h"
#include "playbook/modDepthChartAI.h"
#include "platform/Random.h"
#include "support/ScriptedHost.h"

#include <memory>

namespace playbook_tests {

// Every draw gives the same point of its range: 0 the lowest value, 0.9999 the highest.
class SteadySource : public platform::IRandomSource {
public:
    explicit SteadySource(double d) : m_d(d) {}
    double Next() override { return m_d; }

private:
    double m_d;
};

class StrategyScreenTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        pTeam = AddTeam(4);
    }
    static std::shared_ptr<clsTeam> AddTeam(std::int16_t iId) {
        auto p = AddStrategyTeam(iId);
        p->iOffense = 3; // "Smash Mouth"
        p->iDefense = 2; // "3-4"
        static std::int32_t lNextId = 40000;
        depthchart_tests::AddPlannedRoster(*p, lNextId);
        modDepthChartAI::FillDepthCharts(std::to_string(iId), 0);
        // Offence: I Form 60 and Pro Set 40 in every play type.
        for (std::int16_t f = 1; f <= 15; ++f)
            for (auto set : {&clsTeam::SetInsideRun, &clsTeam::SetOutsideRun, &clsTeam::SetShortPass,
                             &clsTeam::SetMedPass, &clsTeam::SetLongPass})
                ((*p).*set)(f, f == 4 ? 60 : f == 6 ? 40 : 0);
        p->SetRBRun(1, 60), p->SetFBRun(1, 30), p->SetQBKeeper(1, 10), p->SetWREnd(1, 7);
        p->SetRBRun(2, 50), p->SetFBRun(2, 20), p->SetQBKeeper(2, 20), p->SetWREnd(2, 10);
        for (std::int16_t t = 1; t <= 4; ++t)
            p->SetShortPrimary(t, 25), p->SetMedPrimary(t, 25), p->SetLongPrimary(t, 25);
        // Defence: 3-4 70 and Nickel 30 normal, 4-6 100 against the run, Dime 100 against the pass.
        for (std::int16_t f = 1; f <= 10; ++f) {
            p->SetDefNorm(f, f == 2 ? 70 : f == 7 ? 30 : 0);
            p->SetDefRun(f, f == 3 ? 100 : 0);
            p->SetDefPass(f, f == 8 ? 100 : 0);
        }
        for (std::int16_t t = 1; t <= 3; ++t) {
            p->SetBlitz1(t, 10), p->SetBlitz2(t, 10), p->SetBlitzMore(t, 5), p->SetZoneBlitz(t, 5);
            p->SetMan(t, 40), p->SetZone(t, 60);
        }
        for (std::int16_t b = 1; b <= 8; ++b)
            p->SetBlitzPos(b, b <= 4 ? 25 : 0);
        return p;
    }

    std::shared_ptr<clsTeam> pTeam;
    testing_support::ScriptedHost host;
};

} // namespace playbook_tests
