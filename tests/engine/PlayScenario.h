#pragma once
// Scenarios of the pass and run engines: a snap's situation with the home side
// on offence, the facts the engine reads, scripted draws, and neighbours that
// record what the engine asks of them and write markers (sacker 901, tackler
// 902, recoverer 801, forcer 802) into the play.
#include "engine/EngineTestSupport.h"
#include "engine/PlayResolution.h"
#include "engine/clsGameInfo.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace play_scenario {

constexpr std::int32_t kQB = 11;
constexpr std::int32_t kTarget = 22;
constexpr std::int32_t kCarrier = 33;
constexpr std::int32_t kSacker = 901;
constexpr std::int32_t kTackler = 902;
constexpr std::int32_t kRecoverer = 801;
constexpr std::int32_t kForcer = 802;

// Draws as the values the random source hands out.
inline double D100(int v) { return engine_tests::Draw(v, 1, 100); }
inline double D70(int v) { return engine_tests::Draw(v, 1, 70); }
inline double D10(int v) { return engine_tests::Draw(v, 1, 10); }
inline double R(int v, int iLow, int iHigh) { return engine_tests::Draw(v, iLow, iHigh); }

struct Situation {
    std::int16_t iToGoal = 50;
    std::int16_t iAdvantage = 0;
    std::int16_t iDPlayType = 2;
    std::int16_t iDown = 1;
    std::int16_t iDistance = 10;
    std::int16_t iQuarter = 1;
    std::int16_t iAction = 0;
    std::int16_t iFourthAtt = 0;
    std::int32_t lRunner = kCarrier; // a run's carrier
};

// The game at the situation: a pass from kQB to kTarget, or a run by s.lRunner.
inline clsGameInfo GameAt(const Situation& s, bool bPass) {
    clsGameInfo g;
    g.sTeamWBall = "Home";
    g.sField = s.iToGoal <= 50 ? "Away" : "Home";
    g.iYardline = s.iToGoal <= 50 ? s.iToGoal : static_cast<std::int16_t>(100 - s.iToGoal);
    g.iAdvantage = s.iAdvantage;
    g.iDPlayType = s.iDPlayType;
    g.iDown = s.iDown;
    g.iDistance = s.iDistance;
    g.iQuarter = s.iQuarter;
    g.iAction = s.iAction;
    g.iFourthAtt = s.iFourthAtt;
    if (bPass) {
        g.lPasser = kQB;
        g.lReceiver = kTarget;
    } else {
        g.lRunner = s.lRunner;
    }
    return g;
}

// Neighbours that record their calls in order.
class Neighbours {
public:
    explicit Neighbours(std::int16_t iWorkload = 0) : m_iWorkload(iWorkload) {}

    playresolution::PlayCalls For(clsGameInfo& g) {
        playresolution::PlayCalls c;
        c.ChooseSacker = [this, &g] { Note("sacker"); g.lTackler1 = kSacker; };
        c.ChooseTacklers = [this, &g] { Note("tacklers"); g.lTackler1 = kTackler; };
        c.AdvanceToInterception = [this] { Note("advance"); };
        c.ResolveInterception = [this] { Note("interception"); };
        c.ResolveFumble = [this](std::int32_t& lRecoverer, std::int32_t& lForcer) {
            Note("fumble");
            lRecoverer = kRecoverer;
            lForcer = kForcer;
        };
        c.RollPassPlayPenalty = [this] { Note("pass penalty"); };
        c.RollRunPlayPenalty = [this] { Note("run penalty"); };
        c.CheckRunnerFatigue = [this](std::int32_t) {
            Note("fatigue");
            return m_iWorkload;
        };
        return c;
    }
    const std::string& Calls() const { return m_sCalls; }

private:
    void Note(const char* s) {
        if (!m_sCalls.empty())
            m_sCalls += ", ";
        m_sCalls += s;
    }
    std::int16_t m_iWorkload;
    std::string m_sCalls;
};

// What a scenario checks of the finished play.
struct Outcome {
    std::int16_t iYardage = 0;
    std::int16_t iComplete = 0;
    std::int16_t iSack = 0;
    std::int16_t iInt = 0;
    std::int16_t iFumble = 0;
    std::int16_t iInjury = 0;
    std::int16_t iPoints = 0;
    std::int32_t lTackler1 = 0;
    std::int32_t lFumbler = 0;
    std::string sCalls = {};

    static Outcome Of(const clsGameInfo& g, const std::string& sCalls) {
        return {g.iYardage, g.iComplete, g.iSack,      g.iInt,
                g.iFumble,  g.iInjury,   g.iPoints,    g.lTackler1,
                g.GetFumblePlayer(1), sCalls};
    }
    auto Tie() const {
        return std::tie(iYardage, iComplete, iSack, iInt, iFumble, iInjury, iPoints, lTackler1, lFumbler, sCalls);
    }
    bool operator==(const Outcome& o) const { return Tie() == o.Tie(); }
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{yards " << o.iYardage << ", CMP " << o.iComplete << ", sack " << o.iSack << ", INT " << o.iInt
              << ", FUM " << o.iFumble << ", INJ " << o.iInjury << ", points " << o.iPoints << ", tackler "
              << o.lTackler1 << ", fumbler " << o.lFumbler << ", calls [" << o.sCalls << "]}";
}

// Runs fn with exactly these draws: one too few or one too many fails the scenario.
template <class Fn>
void WithDraws(const std::string& sName, const std::vector<double>& aDraws, Fn fn) {
    platform::ScriptedRandom source(aDraws);
    platform::RandomSourceScope scope(source);
    try {
        fn();
    } catch (const std::logic_error& e) {
        ADD_FAILURE() << sName << ": " << e.what();
        return;
    }
    EXPECT_EQ(source.Remaining(), 0u) << sName << ": draws left over";
}

} // namespace play_scenario
