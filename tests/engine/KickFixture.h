#pragma once
// The personnel fixture with both special-teams units filled: entry n of a unit
// is its base plus n, the home unit from 500 and the away unit from 600 (the
// kickoff man 501, place kicker 502, punter 503, holder 504, long snapper 505,
// kick returners 506 and 507, punt returners 508 and 509, coverage places 1 to
// 10 from 511). Every coverage man plays the same position with the same
// ratings, so a draw alone decides the blocker. Dice and draws are scripted.
#include "engine/PersonnelFixture.h"
#include "engine/modCardsST.h"
#include "playbook/clsSTDepth.h"

#include <functional>
#include <stdexcept>

namespace kick_test {

using namespace personnel_test;
using engine_tests::Die;

constexpr std::int32_t kHomeUnit = 500;
constexpr std::int32_t kAwayUnit = 600;
enum Unit : std::int32_t { KO = 1, K = 2, Pu = 3, Holder = 4, LS = 5, KR1 = 6, KR2 = 7, PR1 = 8, PR2 = 9, Cov = 10 };

inline clsSTDepth& ST(std::int16_t iTeam) { return *modGlobals::g_oTeams->ItemById(iTeam)->STDepth(); }

// The two dice that read as the first roll giving the row on the card.
inline std::vector<double> RollFor(const std::function<std::int16_t(std::int32_t)>& card, int iRow) {
    for (int t = 1; t <= 6; ++t)
        for (int u = 1; u <= 6; ++u)
            if (card(10 * t + u) == iRow)
                return {Die(t), Die(u)};
    throw std::invalid_argument("no roll reaches row " + std::to_string(iRow));
}
inline std::vector<double> Dice(int t, int u) { return {Die(t), Die(u)}; }
inline std::vector<double> D100(int r) { return Range(r, 1, 100); }

// The blocker draws of the iFilled coverage places that make place iBest the
// blocker and place iSecond (when given) the second best, then the recovery draw.
inline std::vector<double> BlockerDraws(int iBest, int iRecover, int iFilled = 10, int iSecond = 0) {
    std::vector<double> v;
    for (int i = 1; i <= iFilled; ++i)
        v.push_back(engine_tests::Draw(i == iBest ? 25 : i == iSecond ? 20 : 1, 1, 25));
    v.push_back(engine_tests::Draw(iRecover, 1, 100));
    return v;
}

class KickFixture : public PersonnelFixture {
public:
    KickFixture() {
        FillUnit(kHome, kHomeUnit);
        FillUnit(kAway, kAwayUnit);
        G().iAction = 0;
        // A kick's sentence is made only when something reads the game's
        // text: the tests read it as a watcher of every action would.
        modSimEngine::g_fnAfterAction = [] {};
    }
    ~KickFixture() { modSimEngine::g_fnAfterAction = nullptr; }
    // The kicking side's ball on its own iSpot (kickoffs and free kicks).
    static void KickFrom(const char* sSide, int iSpot, int iAction) {
        clsGameInfo& g = G();
        g.sTeamWBall = sSide;
        g.sField = sSide;
        g.iYardline = static_cast<std::int16_t>(iSpot);
        g.iAction = static_cast<std::int16_t>(iAction);
    }
    // The home side's snap with iToGoal yards to the away goal line.
    static void HomeSnapAt(int iToGoal, int iDown = 4, int iDistance = 10) {
        clsGameInfo& g = G();
        g.sTeamWBall = "Home";
        g.sField = iToGoal <= 50 ? "Away" : "Home";
        g.iYardline = static_cast<std::int16_t>(iToGoal <= 50 ? iToGoal : 100 - iToGoal);
        g.iDown = static_cast<std::int16_t>(iDown);
        g.iDistance = static_cast<std::int16_t>(iDistance);
    }

    // The situation as the snap's snapshot, which enforcement restores.
    static void TakeSnapshot() {
        const clsGameInfo& g = G();
        modSimEngine::g_iSnapDown = g.iDown;
        modSimEngine::g_iSnapDistance = g.iDistance;
        modSimEngine::g_iSnapYardline = g.iYardline;
        modSimEngine::g_sSnapField = g.sField;
        modSimEngine::g_sSnapTeamWBall = g.sTeamWBall;
    }

private:
    static void FillUnit(std::int16_t iTeam, std::int32_t lBase) {
        clsSTDepth& st = ST(iTeam);
        for (std::int32_t n = 1; n <= 9; ++n)
            AddPlayer(lBase + n, 13, iTeam);
        st.SetKO(1, lBase + KO);
        st.SetK(1, lBase + K);
        st.SetP(1, lBase + Pu);
        st.SetHolder(1, lBase + Holder);
        st.SetLS(1, lBase + LS);
        st.SetKR(1, lBase + KR1);
        st.SetKR(2, lBase + KR2);
        st.SetPR(1, lBase + PR1);
        st.SetPR(2, lBase + PR2);
        for (std::int16_t i = 1; i <= 10; ++i) {
            AddPlayer(lBase + Cov + i, 12, iTeam);
            st.SetCoverage(i, lBase + Cov + i);
        }
    }
};

} // namespace kick_test
