// The computer coach's overrides of the called plays held against
// tests/engine/data/situational_calls.txt, written down once from the game's
// rules and never from the program: every limit of the early quarters, the
// trailing side late in the game, fourth downs in and out of overtime, the
// repeated play and the goal line, each on both sides, with the deciding
// rolls placed on the edge.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modAudible.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsOffPlay.h"
#include "support/EngineFixture.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine_test;
using namespace modSimEngine;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The reference file is read on the first call and the same object then serves all the tests, so
// they share one read-only set of rows.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/engine/data/situational_calls.txt");
    return ref;
}

// The value of a "limit | value" row.
int Limit(const std::string& sTable, const std::string& sKey) {
    const auto rows = Ref().ByKey(sTable);
    const auto it = rows.find(sKey);
    if (it == rows.end()) {
        // ADD_FAILURE marks the test as failed but lets it run on with a limit of 0. Later
        // failures in the same test may therefore stem from the missing row, so look at this
        // message first.
        ADD_FAILURE() << "no row \"" << sKey << "\" in [" << sTable << "]";
        return 0;
    }
    return it->second.Int(1);
}

clsGameInfo& CallGame() { return *modGlobals::g_oGameInfo; }

// The deciding draws first, then every further draw (the audibles' own) at
// the lowest value.
class DecidingDraws : public platform::IRandomSource {
public:
    // The order of the list matters: each value answers the next draw the engine makes, whatever
    // that draw is for. An extra draw made earlier in the engine would shift all the values behind
    // it.
    explicit DecidingDraws(std::vector<double> first) : m_first(std::move(first)) {}
    // Once the list is used up the answer is 0.0 for good, which is the lowest roll. An empty list
    // therefore gives the lowest roll from the first draw on.
    double Next() override { return m_next < m_first.size() ? m_first[m_next++] : 0.0; }

private:
    std::vector<double> m_first;
    std::size_t m_next = 0;
};

// Turns a wanted roll from 1 to 100 into the middle of its slice of the unit range, so rounding
// can't tip it into the neighbouring roll. Roll 1 gives 0.005, roll 37 gives 0.365 and roll 100
// gives 0.995.
double CallD100(int r) { return (r - 0.5) / 100.0; }
// The same with 55 slices, for the draw held against iFourthDown: 49 gives 48.5 / 55, about 0.882,
// and 50 gives exactly 0.9.
double D55(int v) { return (v - 0.5) / 55.0; }

// The state one case is played from. The defaults are a level first and ten at midfield, and a
// test names just what differs. The tests use designated initialisers, which must follow the order
// of declaration, so moving a field here can stop them compiling.
struct Moment {
    int iQuarter = 1;
    int iSeconds = 600;
    // Yards left to the goal line, from the offence's view: 70 is deep in its own half, 20 is in
    // the other side's.
    int iToGoal = 50;
    int iDown = 1;
    int iDistance = 10;
    // The offence's points less the defence's, so a trailing offence has a negative margin.
    int iMargin = 0;
    int iOTPossession = 0;
    // The Id of the play already called, which the overrides may replace. With 0 no repeat count
    // is stored either.
    std::int16_t iCalled = 0;
    std::int16_t iDefCalled = 0;
    // The home side's own value for going for it. The tests expect a 55-sided draw below it to let
    // the attempt go on and a draw equal to it to keep the punt.
    int iFourthDown = 50;
    // How often iCalled has been called before, stored under that play's Id.
    int iRepeats = 0;
};

struct Result {
    std::int16_t iOff, iDef;
};

// The overrides for the home offence at the moment, under the draws.
Result Override(const Moment& m, const std::vector<double>& draws) {
    // This must come first, since the lines below overwrite parts of the state it sets up.
    StartGameState();
    Clock(m.iQuarter, m.iSeconds);
    // The spot is a side of the field plus a yard line, so distances from 50 up are mirrored: 70
    // to go becomes Home 30, while 20 to go becomes Away 20. Exactly 50 takes the first branch and
    // gives Home 50.
    if (m.iToGoal >= 50)
        Situation("Home", "Home", 100 - m.iToGoal, m.iDown, m.iDistance);
    else
        Situation("Home", "Away", m.iToGoal, m.iDown, m.iDistance);
    // One side gets the whole margin and the other none: +7 becomes 7 to 0, -3 becomes 0 to 3, and
    // a level game is 0 to 0.
    const int iOwn = m.iMargin > 0 ? m.iMargin : 0, iOpp = m.iMargin < 0 ? -m.iMargin : 0;
    CallGame().SetHomeScore(1, static_cast<std::int16_t>(iOwn));
    CallGame().SetAwayScore(1, static_cast<std::int16_t>(iOpp));
    CallGame().iHomeTO = 3;
    CallGame().iAwayTO = 3;
    CallGame().iAction = 0;
    CallGame().iOffensePlay = m.iCalled;
    CallGame().iDefensePlay = m.iDefCalled;
    // These are globals that outlive a single call, so they are written each time instead of
    // relying on what an earlier case left behind.
    g_iKneelCall = 0;
    g_iOTPossession = static_cast<std::int16_t>(m.iOTPossession);
    Home().iFourthDown = static_cast<std::int16_t>(m.iFourthDown);
    // The counts are cleared before the one for the called play is set, so a repeat count from an
    // earlier case can't trigger the defence's answer in this one. The array is indexed by play
    // Id.
    g_aiHomePlayCalls.fill(0);
    if (m.iCalled > 0)
        g_aiHomePlayCalls[static_cast<std::size_t>(m.iCalled)] = static_cast<std::int16_t>(m.iRepeats);
    // The source is declared before the scope that refers to it, so it is destroyed after it.
    // Swapping the two would leave the scope holding a dead object while it unwinds.
    DecidingDraws source(draws);
    platform::RandomSourceScope scope(source);
    modAudible::ApplySituationalCalls();
    // Both plays are read back from the game. Where no override acted they equal iCalled and
    // iDefCalled, which is how the tests recognise "nothing changed".
    return {CallGame().iOffensePlay, CallGame().iDefensePlay};
}

// Looks the type up by play Id. The tests take 1 and 2 as runs and 3, 4 and 5 as the short, medium
// and long pass. An unknown Id gives 0, so a comparison with an expected type fails instead of
// reading through a null pointer.
std::int16_t OffType(std::int16_t iPlay) {
    const auto p = modGlobals::g_oOffPlays->ItemById(iPlay);
    return p ? p->PlayType : std::int16_t{0};
}
// For defensive plays PlayType is the focus: the tests expect 1 against the run and 3 against the
// pass. An unknown Id gives 0, which matches neither.
std::int16_t DefFocus(std::int16_t iPlay) {
    const auto p = modGlobals::g_oDefPlays->ItemById(iPlay);
    return p ? p->PlayType : std::int16_t{0};
}
// Used where the formation, not the focus, shows that the goal line defence was sent in.
std::int16_t DefFormation(std::int16_t iPlay) {
    const auto p = modGlobals::g_oDefPlays->ItemById(iPlay);
    return p ? p->Formation : std::int16_t{0};
}

// An offensive play of the type outside the formation (0: any formation).
std::int16_t OffPlay(std::int16_t iType, std::int16_t iNotFormation = 0, std::int16_t iFormation = 0) {
    // The first match in the playbook's order wins, so repeated calls give the same play while the
    // book is unchanged. Ids up to 5 are passed over, which keeps the punt and the field goal out.
    // If both formation filters are set, both must hold.
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (p->PlayType == iType && p->Id > 5 && (iNotFormation == 0 || p->Formation != iNotFormation) &&
            (iFormation == 0 || p->Formation == iFormation))
            return p->Id;
    return 0;
}
// Takes the first play with an Id above 2 that has both the focus and the formation, or 0 if there
// is none. The callers assert on the result before they use it, because 0 would stand for no call.
std::int16_t DefPlay(std::int16_t iFocus, std::int16_t iFormation) {
    for (const auto& p : *modGlobals::g_oDefPlays)
        if (p->PlayType == iFocus && p->Formation == iFormation && p->Id > 2)
            return p->Id;
    return 0;
}

// These are play Ids, not types, and are compared with iOff directly. The type 3 is a short pass,
// so passing one of these numbers where a type is expected would give a wrong match.
constexpr std::int16_t kFieldGoal = 3;
constexpr std::int16_t kPunt = 2;

} // namespace

// Calls a long pass and checks which rolls turn it into a run. With a roll limit of 40, roll 39
// must give a run and roll 40 must leave the pass. Each row is tried at both ends of its range of
// downs; if the two ends are equal the same case simply runs twice.
TEST(SituationalCallLimits, EarlyQuarterRunsByDownYardsRollAndFormation) {
    EngineFixture f;
    const std::int16_t iExcepted = static_cast<std::int16_t>(Ref().Table("early_runs_formation_excepted").front().Int(0));
    // Two long passes, one outside the excepted formation and one in it, so that the formation is
    // the difference that matters between the two checks below.
    const std::int16_t iLong = OffPlay(5, iExcepted), iLongExcepted = OffPlay(5, 0, iExcepted);
    ASSERT_GT(iLong, 0);
    ASSERT_GT(iLongExcepted, 0);
    const auto IsRun = [](std::int16_t i) { return OffType(i) == 1 || OffType(i) == 2; };
    const auto& rows = Ref().Table("early_runs");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ReferenceRow& row = rows[r];
        const int iDownFrom = row.Int(0), iDownTo = row.Int(1), iYardsBelow = row.Int(2), iRollBelow = row.Int(3);
        // Inside the row and outside the rows before it.
        const int y = iYardsBelow - 1;
        for (int q : {1, 3})
            for (int d : {iDownFrom, iDownTo}) {
                Moment m{.iQuarter = q, .iToGoal = y, .iDown = d, .iCalled = iLong};
                EXPECT_TRUE(IsRun(Override(m, {CallD100(iRollBelow - 1)}).iOff)) << row.Where(3) << " q " << q << " down " << d;
                EXPECT_EQ(Override(m, {CallD100(iRollBelow)}).iOff, iLong) << row.Where(3) << " q " << q << " down " << d;
                m.iCalled = iLongExcepted;
                // Roll 1 is the most favourable for a run, so a call left alone here shows that
                // the formation blocks it and not the roll.
                EXPECT_EQ(Override(m, {CallD100(1)}).iOff, iLongExcepted) << "[early_runs_formation_excepted]";
            }
        // One down past the row, and the yards at the limit, change nothing
        // that this row would (the next row, if any, takes only its own rolls).
        Moment past{.iQuarter = 1, .iToGoal = y, .iDown = iDownTo + 1, .iCalled = iLong};
        // Roll 1 would bring the run if the row still held on this down, so an unchanged pass
        // shows that its range of downs has ended.
        EXPECT_EQ(Override(past, {CallD100(1), CallD100(99)}).iOff, iLong) << row.Where(1) << " down " << iDownTo + 1;
        Moment far{.iQuarter = 1, .iToGoal = iYardsBelow, .iDown = iDownFrom, .iCalled = iLong};
        // At the yards limit the next row may take over, so the roll must be one this row would
        // accept and the next would not. With limits of 60 and then 40, roll 59 does that. The
        // last row has no successor and uses 0.
        const int iNextRoll = r + 1 < rows.size() ? rows[r + 1].Int(3) : 0;
        if (iNextRoll <= iRollBelow - 1) {
            EXPECT_EQ(Override(far, {CallD100(iRollBelow - 1)}).iOff, iLong) << row.Where(2) << " at " << iYardsBelow;
        } else {
            // If the next limit is as high or higher, no roll can tell the two rows apart. That is
            // reported as a failure, so the check isn't dropped unnoticed.
            ADD_FAILURE() << row.Where(3) << ": the next row's roll reaches this one's";
        }
    }
}

// Goes through three bands of deficit in the fourth quarter, each in its own block. Each starts
// from a state just inside the limits and then moves one value at a time onto its limit, so a
// changed result points to that one limit.
TEST(SituationalCallLimits, TheTrailingSideLateInTheGame) {
    EngineFixture f;
    const std::int16_t iLong = OffPlay(5);
    // -1 to -3.
    {
        const char* t = "trailing_by_a_field_goal";
        const int iFrom = Limit(t, "margin from"), iTo = Limit(t, "margin to");
        const int iFar = Limit(t, "far from the goal: yards more than");
        const int iDrawnBelow = Limit(t, "far: distance below which the pass type is drawn");
        const int iFarCall = Limit(t, "far: the call from that distance on");
        const int iSecs4 = Limit(t, "fourth down only with seconds below");
        const int iNearYards = Limit(t, "near, fourth down: short pass when yards more than");
        const int iNearDist = Limit(t, "near, fourth down: short pass when distance below");
        for (int iMargin : {iFrom, iTo}) {
            Moment m{.iQuarter = 4, .iSeconds = 150, .iToGoal = iFar + 1, .iDown = 1, .iDistance = iDrawnBelow - 1, .iMargin = iMargin, .iCalled = iLong};
            // The type is drawn from two, so the middles of the two halves are used: 0.25 for type
            // 3 and 0.75 for type 4.
            for (int iType : {3, 4})
                EXPECT_EQ(OffType(Override(m, {(iType - 3 + 0.5) / 2}).iOff), iType) << t << " margin " << iMargin;
            m.iDistance = iDrawnBelow;
            // From this distance on the call is fixed, so no deciding roll is given.
            EXPECT_EQ(OffType(Override(m, {}).iOff), iFarCall) << t << " distance " << iDrawnBelow;
            m.iToGoal = iFar;
            EXPECT_EQ(Override(m, {}).iOff, iLong) << t << " yards " << iFar << " on first down";
        }
        // Fourth down: only inside the seconds; near the goal a short pass or the kick.
        Moment m{.iQuarter = 4, .iSeconds = iSecs4 - 1, .iToGoal = iFar + 1, .iDown = 4, .iDistance = iDrawnBelow, .iMargin = iTo, .iCalled = kPunt};
        // The punt is now the called play, so an override that doesn't act shows as the punt still
        // standing.
        EXPECT_EQ(OffType(Override(m, {}).iOff), iFarCall) << t << " fourth down, seconds " << iSecs4 - 1;
        m.iSeconds = iSecs4;
        EXPECT_EQ(Override(m, {}).iOff, kPunt) << t << " fourth down, seconds " << iSecs4;
        m.iSeconds = 100;
        m.iToGoal = iNearYards + 1;
        m.iDistance = iNearDist - 1;
        // Both conditions for the short pass hold here. The two checks that follow break one each,
        // the yards and then the distance, and both must end in the kick.
        EXPECT_EQ(OffType(Override(m, {}).iOff), 3) << t << " near";
        m.iToGoal = iNearYards;
        EXPECT_EQ(Override(m, {}).iOff, kFieldGoal) << t << " near, yards " << iNearYards;
        m.iToGoal = iNearYards + 1;
        m.iDistance = iNearDist;
        EXPECT_EQ(Override(m, {}).iOff, kFieldGoal) << t << " near, distance " << iNearDist;
    }
    // -4.
    {
        const char* t = "trailing_by_four";
        const int iMargin = Limit(t, "margin");
        const int iSecs = Limit(t, "hurry: seconds below"), iYards = Limit(t, "hurry: yards more than");
        const int iHurry = Limit(t, "hurry: medium pass when roll at or below"), iCalm = Limit(t, "calm: medium pass when roll at or below");
        const int iSecs4 = Limit(t, "fourth down only with seconds below"), iYards4 = Limit(t, "or with yards below");
        Moment m{.iQuarter = 4, .iSeconds = iSecs - 1, .iToGoal = iYards + 1, .iDown = 1, .iMargin = iMargin, .iCalled = iLong};
        // The limit is inclusive: a roll equal to it still gives the medium pass and one higher
        // gives the short one.
        EXPECT_EQ(OffType(Override(m, {CallD100(iHurry)}).iOff), 4) << t << " hurry";
        EXPECT_EQ(OffType(Override(m, {CallD100(iHurry + 1)}).iOff), 3) << t << " hurry";
        m.iSeconds = iSecs;
        // At the seconds limit the calm roll applies. If the limits were 70 in a hurry and 40 when
        // calm, roll 41 would be a medium pass before and a short one now, so the check tells the
        // branches apart as long as the hurry limit is the higher.
        EXPECT_EQ(OffType(Override(m, {CallD100(iCalm + 1)}).iOff), 3) << t << " seconds " << iSecs;
        EXPECT_EQ(OffType(Override(m, {CallD100(iCalm)}).iOff), 4) << t << " calm";
        m.iSeconds = iSecs - 1;
        m.iToGoal = iYards;
        EXPECT_EQ(OffType(Override(m, {CallD100(iCalm + 1)}).iOff), 3) << t << " yards " << iYards;
        // Fourth down with the seconds left: near the goal it goes for it.
        Moment d4{.iQuarter = 4, .iSeconds = 150, .iToGoal = iYards4 - 1, .iDown = 4, .iMargin = iMargin, .iCalled = kPunt};
        EXPECT_EQ(OffType(Override(d4, {CallD100(iCalm)}).iOff), 4) << t << " fourth down, yards " << iYards4 - 1;
        d4.iToGoal = iYards4;
        // The 150 seconds must not be below iSecs4, or the seconds alone would allow the pass and
        // the yards limit could not be seen.
        EXPECT_EQ(Override(d4, {CallD100(iCalm)}).iOff, kPunt) << t << " fourth down, yards " << iYards4;
        // Far out, inside the seconds: this call comes first and takes the
        // roll, then the last minute's throw (its roll the lowest) replaces
        // it; from the limit on only the throw is made, on the roll.
        Moment far{.iQuarter = 4, .iSeconds = iSecs4 - 1, .iToGoal = iYards4 + 10, .iDown = 4, .iMargin = iMargin, .iCalled = kPunt};
        // The type tells which call used up the roll of 100. Here the trailing side's call took it
        // and the throw drew 0.0, giving the long pass. In the next check the throw gets the 100
        // itself and gives the medium pass.
        EXPECT_EQ(OffType(Override(far, {CallD100(100)}).iOff), 5) << t << " fourth down, seconds " << iSecs4 - 1;
        far.iSeconds = iSecs4;
        EXPECT_EQ(OffType(Override(far, {CallD100(100)}).iOff), 4) << t << " fourth down, seconds " << iSecs4;
    }
    // -5 and below.
    {
        const char* t = "trailing_by_more";
        const int iMargin = Limit(t, "margin at most");
        const int iSecs = Limit(t, "hurry: seconds below"), iYards = Limit(t, "hurry: yards more than");
        const int iHurry = Limit(t, "hurry: long pass when roll at or below"), iCalm = Limit(t, "calm: medium pass when roll at or below");
        const int iSecs4 = Limit(t, "fourth down only with seconds below");
        // The second margin, ten points further down, checks that the band is open below and not
        // tied to a single score.
        for (int iM : {iMargin, iMargin - 10}) {
            Moment m{.iQuarter = 4, .iSeconds = iSecs - 1, .iToGoal = iYards + 1, .iDown = 2, .iMargin = iM, .iCalled = iLong};
            EXPECT_EQ(OffType(Override(m, {CallD100(iHurry)}).iOff), 5) << t << " hurry";
            EXPECT_EQ(OffType(Override(m, {CallD100(iHurry + 1)}).iOff), 4) << t << " hurry";
            m.iSeconds = iSecs;
            EXPECT_EQ(OffType(Override(m, {CallD100(iCalm)}).iOff), 4) << t << " seconds " << iSecs;
            // A short pass can't come from the hurry branch, whose two outcomes are types 5 and 4,
            // so type 3 proves that the calm roll was used. The yards check below rests on the
            // same point.
            EXPECT_EQ(OffType(Override(m, {CallD100(iCalm + 1)}).iOff), 3) << t << " calm";
            m.iSeconds = iSecs - 1;
            m.iToGoal = iYards;
            EXPECT_EQ(OffType(Override(m, {CallD100(iCalm + 1)}).iOff), 3) << t << " yards " << iYards;
        }
        Moment d4{.iQuarter = 4, .iSeconds = iSecs4 - 1, .iToGoal = 80, .iDown = 4, .iMargin = iMargin, .iCalled = kPunt};
        EXPECT_EQ(OffType(Override(d4, {CallD100(iCalm)}).iOff), 4) << t << " fourth down, seconds " << iSecs4 - 1;
        d4.iSeconds = iSecs4;
        EXPECT_EQ(Override(d4, {CallD100(iCalm)}).iOff, kPunt) << t << " fourth down, seconds " << iSecs4;
    }
}

// Checks when a fourth down in overtime becomes a field goal: first the margin, then the fixed
// ranges of yards and distance, and last the roll by distance.
TEST(SituationalCallLimits, FourthDownInOvertime) {
    EngineFixture f;
    const char* t = "ot_fourth_down";
    // The rows in file order: the "... and" rows belong to the row above.
    std::vector<int> v;
    // The rows are read by position, not by key, so changing their order in the file changes what
    // each number is used for.
    for (const auto& row : Ref().Table(t))
        v.push_back(row.Int(1));
    // This must stop the test before the fixed indexes below are used, since reading past the end
    // of the vector is undefined.
    ASSERT_EQ(v.size(), 9u);
    const int iMore = v[0], iM = v[1], iMDist = v[3], iFrom = v[4], iTo = v[5], iRangeDist = v[6], iBelow = v[7],
              iBelowDist = v[8];
    // True for the field goal alone. False covers both a punt left standing and any other play, so
    // the negative checks don't say which play was chosen.
    const auto Kicks = [](int iMargin, int y, int d, const std::vector<double>& draws) {
        Moment m{.iQuarter = 5, .iSeconds = 2000, .iToGoal = y, .iDown = 4, .iDistance = d, .iMargin = iMargin, .iCalled = kPunt};
        return Override(m, draws).iOff == kFieldGoal;
    };
    // A touchdown or more behind or ahead: never the kick, whatever the roll.
    for (int iMargin : {iMore + 1, -(iMore + 1)})
        EXPECT_FALSE(Kicks(iMargin, 40, 5, {CallD100(1)})) << t << " m " << iMore + 1;
    EXPECT_TRUE(Kicks(iMore, 40, 5, {CallD100(1)})) << t << " m " << iMore;
    // m at the field-goal margin, inside its yards and distance; with a roll that goes for it otherwise.
    EXPECT_TRUE(Kicks(iM, v[2] - 1, iMDist, {CallD100(100)})) << t << " m " << iM;
    // Roll 100 goes for it wherever the roll decides, so a kick in these checks can come from the
    // fixed rules and not from the roll. Each negative check breaks one condition of the rule.
    EXPECT_FALSE(Kicks(iM, v[2], iMDist, {CallD100(100)})) << t << " m " << iM << ", yards " << v[2];
    EXPECT_FALSE(Kicks(iM, v[2] - 1, iMDist - 1, {CallD100(100)})) << t << " m " << iM << ", distance " << iMDist - 1;
    // The kick by yards and distance, level.
    for (int y : {iFrom, iTo})
        EXPECT_TRUE(Kicks(0, y, iRangeDist, {CallD100(100)})) << t << " yards " << y;
    EXPECT_FALSE(Kicks(0, iTo + 1, iRangeDist, {CallD100(100)})) << t << " yards " << iTo + 1;
    EXPECT_FALSE(Kicks(0, iFrom, iRangeDist - 1, {CallD100(100)})) << t << " yards " << iFrom << ", distance " << iRangeDist - 1;
    // The second range, nearer the goal, has a distance limit of its own. Again one yard less of
    // distance is enough to lose the kick.
    EXPECT_TRUE(Kicks(0, iBelow - 1, iBelowDist, {CallD100(100)})) << t << " yards " << iBelow - 1;
    EXPECT_FALSE(Kicks(0, iBelow - 1, iBelowDist - 1, {CallD100(100)})) << t << " yards " << iBelow - 1 << ", distance " << iBelowDist - 1;
    // Otherwise a roll by the distance: above the limit it goes for it.
    for (const ReferenceRow& row : Ref().Table("ot_fourth_down_go")) {
        // A "-" means the range has no upper end, and 15 is then used as a sample distance beyond
        // its start.
        const int iDistFrom = row.Int(0), iDistTo = row.Text(1) == "-" ? 15 : row.Int(1), iRoll = row.Int(2);
        for (int d : {iDistFrom, iDistTo}) {
            // A limit of 0 means that no roll kicks, and there is no roll 0 to try. The check
            // below still runs with roll 1, the lowest, and expects no kick.
            if (iRoll > 0) {
                EXPECT_TRUE(Kicks(0, 40, d, {CallD100(iRoll)})) << row.Where(2) << " distance " << d;
            }
            EXPECT_FALSE(Kicks(0, 40, d, {CallD100(iRoll + 1)})) << row.Where(2) << " distance " << d;
        }
    }
}

TEST(SituationalCallLimits, FourthDownInTheFourQuarters) {
    EngineFixture f;
    const char* t = "late_fourth_down";
    const int iFGSecs = Limit(t, "field goal: seconds below"), iFGYards = Limit(t, "field goal: yards below");
    const int iFGFrom = Limit(t, "field goal: margin from"), iFGTo = Limit(t, "field goal: margin to");
    const int iLast = Limit(t, "last minute: seconds at most"), iGoMargin = Limit(t, "last minute: go when margin at most");
    const int iGoRoll = Limit(t, "last minute: medium pass when roll above, else long");
    const int iTwoSecs = Limit(t, "last two minutes: seconds below"), iTwoYards = Limit(t, "last two minutes: yards below");
    // Returns the play Id, not the type, so that an untouched punt can be told from a pass. The
    // callers use OffType on it where the kind of play is what counts.
    const auto Call = [](int q, int s, int y, int d, int iMargin, const std::vector<double>& draws, int F = 50) {
        Moment m{.iQuarter = q, .iSeconds = s, .iToGoal = y, .iDown = 4, .iDistance = d, .iMargin = iMargin, .iCalled = kPunt, .iFourthDown = F};
        return Override(m, draws).iOff;
    };
    // No draws are given because the kick is decided by clock, yards and margin. The three checks
    // after it move one of these past its limit and expect the punt to stand.
    for (int iMargin : {iFGFrom, iFGTo})
        EXPECT_EQ(Call(4, iFGSecs - 1, iFGYards - 1, 10, iMargin, {}), kFieldGoal) << t << " margin " << iMargin;
    EXPECT_EQ(Call(4, iFGSecs, iFGYards - 1, 10, iFGTo, {}), kPunt) << t << " seconds " << iFGSecs;
    EXPECT_EQ(Call(4, iFGSecs - 1, iFGYards, 10, iFGTo, {}), kPunt) << t << " yards " << iFGYards;
    EXPECT_EQ(Call(4, iFGSecs - 1, iFGYards - 1, 10, iFGTo + 1, {}), kPunt) << t << " margin " << iFGTo + 1;
    // The last minute, far out: a throw by the roll.
    EXPECT_EQ(OffType(Call(4, iLast, 70, 10, iGoMargin, {CallD100(iGoRoll)})), 5) << t << " roll " << iGoRoll;
    EXPECT_EQ(OffType(Call(4, iLast, 70, 10, iGoMargin, {CallD100(iGoRoll + 1)})), 4) << t << " roll " << iGoRoll + 1;
    EXPECT_EQ(Call(4, iLast + 1, 70, 10, iGoMargin, {CallD100(iGoRoll + 1)}), kPunt) << t << " seconds " << iLast + 1;
    // One point closer the trailing side's own medium pass stands, whatever the throw's roll.
    EXPECT_EQ(OffType(Call(4, iLast, 70, 10, iGoMargin + 1, {CallD100(iGoRoll)})), 4) << t << " margin " << iGoMargin + 1;
    // The last two minutes inside the yards: the throw (its roll the lowest,
    // after the trailing side's own call) replaces the trailing side's call.
    EXPECT_EQ(OffType(Call(4, iTwoSecs - 1, iTwoYards - 1, 10, iGoMargin, {CallD100(100)})), 5) << t << " seconds " << iTwoSecs - 1;
    // At the seconds limit the throw no longer applies, so the roll of 100 shows through as the
    // trailing side's short pass, type 3. That differs from the type 5 above, where the throw
    // replaced it.
    EXPECT_EQ(OffType(Call(4, iTwoSecs, iTwoYards - 1, 10, iGoMargin, {CallD100(100)})), 3) << t << " seconds " << iTwoSecs;
    EXPECT_EQ(Call(4, iTwoSecs - 1, iTwoYards, 10, iGoMargin, {CallD100(100)}), kPunt) << t << " yards " << iTwoYards;

    // Going for it, in the first quarter.
    const int iTop = Ref().Table("go_for_it_draw").front().Int(1);
    // D55 is built for exactly 55 slices. With another size in the file its draws would no longer
    // land on the intended edges, so the test stops here.
    ASSERT_EQ(iTop, 55);
    const int F = 50;
    for (const ReferenceRow& row : Ref().Table("go_for_it")) {
        const int yFrom = row.Int(0), yTo = row.Int(1), dFrom = row.Int(2), dTo = row.Int(3), iRoll = row.Int(4), iRun = row.Int(5);
        for (int y : {yFrom, yTo})
            for (int d : {dFrom, dTo}) {
                const std::string where = row.Where(4) + " yards " + std::to_string(y) + ", distance " + std::to_string(d);
                // The three draws are used in order: the one against F, the roll to go for it,
                // then the roll for run or pass. With F at 50 the first is 49 and passes; the
                // second must be above iRoll; the third gives a run up to iRun and a short pass
                // from iRun + 1.
                EXPECT_EQ(OffType(Call(1, 600, y, d, 0, {D55(F - 1), CallD100(iRoll + 1), CallD100(iRun)}, F)), 1) << where;
                EXPECT_EQ(OffType(Call(1, 600, y, d, 0, {D55(F - 1), CallD100(iRoll + 1), CallD100(iRun + 1)}, F)), 3) << where;
                // One gate at a time is closed here, first the roll and then the draw against F,
                // while the other draws stay favourable. A punt can then be blamed on that gate.
                EXPECT_EQ(Call(1, 600, y, d, 0, {D55(F - 1), CallD100(iRoll), CallD100(1)}, F), kPunt) << where << " roll " << iRoll;
                EXPECT_EQ(Call(1, 600, y, d, 0, {D55(F), CallD100(100), CallD100(1)}, F), kPunt) << where << " draw " << F;
            }
        // Just outside the row's yards, with every draw for it, nothing changes
        // unless another row takes those yards.
        for (int y : {yFrom - 1, yTo + 1}) {
            bool bOther = false;
            // Rows may border on each other, so a spot just outside one can belong to another. The
            // punt is expected only where no row covers the yards together with dFrom.
            for (const ReferenceRow& other : Ref().Table("go_for_it"))
                bOther = bOther || (y >= other.Int(0) && y <= other.Int(1) && dFrom >= other.Int(2) && dFrom <= other.Int(3));
            if (!bOther) {
                EXPECT_EQ(Call(1, 600, y, dFrom, 0, {D55(1), CallD100(100), CallD100(1)}, F), kPunt) << row.Where(0) << " yards " << y;
            }
        }
        // The same check one yard past the row's distance, for rows ending below 10: a row ending
        // at 2 is tried at 3, unless another row covers that.
        if (dTo < 10) {
            bool bOther = false;
            for (const ReferenceRow& other : Ref().Table("go_for_it"))
                bOther = bOther || (yFrom >= other.Int(0) && yFrom <= other.Int(1) && dTo + 1 >= other.Int(2) && dTo + 1 <= other.Int(3));
            if (!bOther) {
                EXPECT_EQ(Call(1, 600, yFrom, dTo + 1, 0, {D55(1), CallD100(100), CallD100(1)}, F), kPunt) << row.Where(3) << " distance " << dTo + 1;
            }
        }
    }
}

// Checks that the defence switches to the matching focus once a play has been repeated often
// enough and the roll is above the row's limit. A run and a pass are both tried at each end of the
// range of counts.
TEST(SituationalCallLimits, APlayCalledAgainAndAgainMeetsADefenceReadyForIt) {
    EngineFixture f;
    const std::int16_t iRun = OffPlay(1), iPass = OffPlay(3);
    // Focus 2 is neither of the two expected answers, 1 and 3, so a switch can't be mistaken for
    // the defence already called.
    const std::int16_t iNormal = DefPlay(2, 1);
    ASSERT_GT(iNormal, 0);
    for (const ReferenceRow& row : Ref().Table("repeated_play")) {
        // An open upper end is sampled at a count of 9.
        const int iFrom = row.Int(0), iTo = row.Text(1) == "-" ? 9 : row.Int(1);
        // A "-" in the third column means these counts get no answer at all. Even roll 100, the
        // most favourable, must then leave the defence alone, and the two roll checks are skipped.
        const bool bNever = row.Text(2) == "-";
        const int iRoll = bNever ? 0 : row.Int(2);
        for (int n : {iFrom, iTo})
            for (std::int16_t iCalled : {iRun, iPass}) {
                Moment m{.iQuarter = 2, .iSeconds = 600, .iToGoal = 50, .iDown = 2, .iCalled = iCalled, .iDefCalled = iNormal, .iRepeats = n};
                const std::string where = row.Where(2) + " count " + std::to_string(n);
                if (bNever) {
                    EXPECT_EQ(Override(m, {CallD100(100)}).iDef, iNormal) << where;
                    continue;
                }
                EXPECT_EQ(Override(m, {CallD100(iRoll)}).iDef, iNormal) << where << " roll " << iRoll;
                const std::int16_t iAnswer = Override(m, {CallD100(iRoll + 1)}).iDef;
                // Run types lie below 3 and must be met by focus 1; the passes must be met by
                // focus 3.
                EXPECT_EQ(DefFocus(iAnswer), OffType(iCalled) < 3 ? 1 : 3) << where << " roll " << iRoll + 1;
            }
    }
}

// Covers three effects close to the goal: the medium pass shortened, the goal line defence sent in
// by formation or by short distance, and the fourth-quarter defence chosen by the lead.
TEST(SituationalCallLimits, NearTheGoalLine) {
    EngineFixture f;
    const char* t = "goal_line";
    const int iYards = Limit(t, "yards below"), iDist = Limit(t, "goal line defence on downs 1 and 2 with dist below");
    const int iGoalForm = Limit(t, "goal line formation"), iSecs = Limit(t, "fourth quarter: seconds below");
    const int iRunLead = Limit(t, "fourth quarter: stop the run when the lead is more than");
    const int iPassLead = Limit(t, "fourth quarter: stop the pass when the lead is less than");
    std::vector<int> forms;
    const std::string sForms = Ref().ByKey(t).at("goal line defence against formations").Text(1);
    // Each digit counts as a formation of its own and all else is skipped, so "1, 4" gives 1 and
    // 4. A two-digit number would be split in two.
    for (const char c : sForms)
        if (c >= '0' && c <= '9')
            forms.push_back(c - '0');
    // A medium pass is used so that its change to type 3 can be seen, and a defence with focus 2
    // so that either fourth-quarter answer differs from it.
    const std::int16_t iMedium = OffPlay(4), iNormal = DefPlay(2, 1);
    ASSERT_GT(iNormal, 0);
    // The second quarter with time: only this step acts.
    Moment m{.iQuarter = 2, .iSeconds = 600, .iToGoal = iYards - 1, .iDown = 3, .iDistance = iDist, .iCalled = iMedium, .iDefCalled = iNormal};
    EXPECT_EQ(OffType(Override(m, {}).iOff), 3) << t << " yards " << iYards - 1;
    // Third down and a distance at the limit both keep the short-distance rule out, so the defence
    // must stay as called.
    EXPECT_EQ(Override(m, {}).iDef, iNormal) << t << " third down";
    m.iToGoal = iYards;
    EXPECT_EQ(Override(m, {}).iOff, iMedium) << t << " yards " << iYards;
    for (int iForm : forms) {
        const std::int16_t iNickel = DefPlay(3, static_cast<std::int16_t>(iForm));
        ASSERT_GT(iNickel, 0) << "formation " << iForm;
        // Third down again rules out the short-distance rule, so the goal line formation can come
        // from the called defence's formation alone.
        Moment n{.iQuarter = 2, .iSeconds = 600, .iToGoal = iYards - 1, .iDown = 3, .iDistance = iDist, .iCalled = iMedium, .iDefCalled = iNickel};
        EXPECT_EQ(DefFormation(Override(n, {}).iDef), iGoalForm) << t << " formation " << iForm;
        n.iToGoal = iYards;
        EXPECT_EQ(Override(n, {}).iDef, iNickel) << t << " formation " << iForm << ", yards " << iYards;
    }
    for (int iDown : {1, 2}) {
        // The called defence is the one that stayed in place on third down, so here the down and
        // the distance bring the change. At iDist itself it must stay again.
        Moment s{.iQuarter = 2, .iSeconds = 600, .iToGoal = iYards - 1, .iDown = iDown, .iDistance = iDist - 1, .iCalled = iMedium, .iDefCalled = iNormal};
        EXPECT_EQ(DefFormation(Override(s, {}).iDef), iGoalForm) << t << " down " << iDown;
        s.iDistance = iDist;
        EXPECT_EQ(Override(s, {}).iDef, iNormal) << t << " down " << iDown << ", distance " << iDist;
    }
    // The fourth quarter: by the lead, inside the seconds.
    const auto Def = [&](int s, int iLead, int iDown) {
        // The lead is the offence's: ahead it is expected to run, behind to pass. The distance
        // sits at iDist so that the short-distance rule can't replace the defence first.
        Moment q{.iQuarter = 4, .iSeconds = s, .iToGoal = iYards - 1, .iDown = iDown, .iDistance = iDist, .iMargin = iLead, .iCalled = iMedium, .iDefCalled = iNormal};
        return Override(q, {CallD100(100)}).iDef;
    };
    EXPECT_EQ(DefFocus(Def(iSecs - 1, iRunLead + 1, 2)), 1) << t << " lead " << iRunLead + 1;
    // Stopping the run is tied to the earlier downs, so the same lead on third down changes
    // nothing. Stopping the pass is checked on third down below and does act there.
    EXPECT_EQ(Def(iSecs - 1, iRunLead + 1, 3), iNormal) << t << " lead " << iRunLead + 1 << ", third down";
    // A lead equal to iRunLead must trigger neither answer, so this value must not fall under
    // iPassLead either.
    EXPECT_EQ(Def(iSecs - 1, iRunLead, 2), iNormal) << t << " lead " << iRunLead;
    EXPECT_EQ(DefFocus(Def(iSecs - 1, iPassLead - 1, 3)), 3) << t << " lead " << iPassLead - 1;
    EXPECT_EQ(Def(iSecs, iPassLead - 1, 3), iNormal) << t << " seconds " << iSecs;
    // The seconds limit is exclusive for both answers: at iSecs itself neither lead has any
    // effect.
    EXPECT_EQ(Def(iSecs, iRunLead + 1, 2), iNormal) << t << " seconds " << iSecs;
}
