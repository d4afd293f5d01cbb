// What shapes a snap's advantage, held against tests/engine/data/matchups.txt,
// written down by hand and never from the program: the
// play-against-play table, the coaching bonus by band, the score bands, the
// defence's focus and the step thresholds of the play matchup.
#include "core/clsCoach.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"
#include "engine/modSimProbabilities.h"
#include "platform/Random.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/clsOffPlay.h"
#include "playbook/clsOffPlayList.h"

#include "engine/EngineTestSupport.h"
#include "support/ReferenceFile.h"
#include "support/TextPattern.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;

namespace {

// Checks the engine's play table, coaching bonus and play matchup steps against matchups.txt. The
// tests work on the shared game globals: MatchupFixture fills them with made-up plays, while the
// coaching test adds its own teams and coaches. For the steps, ReadReference gathers the rules,
// and CheckSnap works out the expected advantage from them, sets up one snap and compares what the
// engine leaves in the game info. MatchupDraws supplies the random numbers for a single call and
// reports any that were not used.
const ReferenceFile& MatchupFile() {
    static const ReferenceFile file("engine/data/matchups.txt");
    return file;
}

const ReferenceBlock& MatchupBlock(const std::string& sKind) {
    return MatchupFile().Block(sKind);
}

// Gives the lowest and highest value of a written band, both belonging to it. A single number such
// as "0" gives the same value twice, which the coaching test uses to tell a fixed bonus from a
// drawn one.
std::pair<int, int> Band(const std::string& s) {
    const auto r = testing_support::ReferenceBand(s);
    return {r.iLow, r.iHigh};
}

// Turns a stored pair back into a range, so that bands kept in a map can be asked for their edges
// with the same far value that ReferenceBand takes.
std::vector<int> Edges(const std::pair<int, int>& band, int iFar) {
    return testing_support::ReferenceRange{band.first, band.second}.Edges(iFar);
}

// Runs fn with the draws; every draw must be used.
template <class Fn>
void MatchupDraws(const std::vector<double>& values, Fn fn, const std::string& where) {
    platform::ScriptedRandom source(values);
    platform::RandomSourceScope scope(source);
    fn();
    EXPECT_EQ(source.Remaining(), 0u) << where << ": draws left over";
}

// Made-up plays of every family and kind, so a cell is reached whatever the
// catalogue holds: offensive family o as a run (id 100+o) and a pass (200+o),
// defensive family d with focus stop run (300+d), normal (400+d), stop pass (500+d).
class MatchupFixture {
public:
    MatchupFixture() {
        modGlobals::ResetGameData(0);
        // CheckSnap writes its calls straight through this global, so a game info object has to be
        // in place before the first snap.
        modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
        modSimProbabilities::InitPlayMatchupTable();
        for (std::int16_t o = 1; o <= 11; ++o)
            for (std::int16_t iType : {1, 3}) {
                auto p = std::make_shared<clsOffPlay>();
                // CheckSnap builds the same ids from family and kind, so the two sums must change
                // together. Families end at 11, well under 100, so runs and passes cannot share an
                // id.
                p->Id = static_cast<std::int16_t>((iType == 1 ? 100 : 200) + o);
                p->PlayCode = o;
                p->PlayType = iType;
                modGlobals::g_oOffPlays->Add(p);
            }
        for (std::int16_t d = 1; d <= 13; ++d)
            for (std::int16_t iFocus : {1, 2, 3}) {
                auto p = std::make_shared<clsDefPlay>();
                // Focus 2 with family 7 gives 200 + 200 + 7 = 407. The step of 100 for each focus
                // leaves room for the 13 families.
                p->Id = static_cast<std::int16_t>(200 + 100 * iFocus + d);
                p->PlayCode = d;
                p->PlayType = iFocus;
                modGlobals::g_oDefPlays->Add(p);
            }
    }
    // Resets the globals again even when a test returns early from a failed assertion, because the
    // fixture is a local object.
    ~MatchupFixture() { modGlobals::ResetGameData(0); }
};

TEST(EngineTables, ThePlayAgainstPlayTableMatchesTheReference) {
    MatchupFixture f;
    const ReferenceFile& file = MatchupFile();
    const ReferenceBlock& b = MatchupBlock("matchup");
    // The label column and 11 offensive families across, 13 defensive families down. These checks
    // and those on the labels matter beyond this test, for Reference::Table finds its cell by
    // position and doesn't read the labels.
    ASSERT_EQ(b.aHead.size(), 12u);
    ASSERT_EQ(b.aRows.size(), 13u);
    for (std::size_t o = 1; o <= 11; ++o)
        ASSERT_EQ(ReferenceInt(b.aHead[o]), static_cast<int>(o)) << file.Where(b.iTitleLine);
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const int d = ReferenceInt(b.aRows[r][0]);
        ASSERT_EQ(d, static_cast<int>(r + 1)) << file.Where(b.aRowLines[r]);
        // The engine takes the offensive family first, while the reference keeps the defensive
        // families in its rows, so the indices are turned round between the two sides.
        for (int o = 1; o <= 11; ++o)
            EXPECT_EQ(modSimProbabilities::GetPlayMatchup(static_cast<std::int16_t>(o), static_cast<std::int16_t>(d)),
                      ReferenceInt(b.aRows[r][o]))
                << file.Where(b.aRowLines[r]) << " defensive family " << d << ", offensive family " << o;
    }
    // Family 0 is never set.
    for (std::int16_t i = 0; i <= 13; ++i) {
        EXPECT_EQ(modSimProbabilities::GetPlayMatchup(0, i), 0);
        // Here i stands for the offensive family, which ends at 11, while the call above takes it
        // as the defensive family, which goes on to 13.
        if (i <= 11) {
            EXPECT_EQ(modSimProbabilities::GetPlayMatchup(i, 0), 0);
        }
    }
}

// The bonus is asked for by team id alone. Teams 1 and 2 therefore have to be joined to coaches 10
// and 20 through their coordinator fields before the game plan grades can count.
TEST(EngineTables, TheCoachingBonusBandsMatchTheReference) {
    modGlobals::ResetGameData(0);
    auto offence = std::make_shared<clsTeam>();
    offence->Id = 1;
    offence->OffCoord = 10;
    auto defence = std::make_shared<clsTeam>();
    defence->Id = 2;
    defence->DefCoord = 20;
    modGlobals::g_oTeams->Add(offence);
    modGlobals::g_oTeams->Add(defence);
    auto oc = std::make_shared<clsCoach>();
    oc->Id = 10;
    auto dc = std::make_shared<clsCoach>();
    dc->Id = 20;
    modGlobals::g_oCoaches->Add(oc);
    modGlobals::g_oCoaches->Add(dc);

    const ReferenceFile& file = MatchupFile();
    const ReferenceBlock& b = MatchupBlock("coaching");
    ASSERT_EQ(b.aHead, (std::vector<std::string>{"g", "bonus"}));
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const std::string where = file.Where(b.aRowLines[r]) + " g " + b.aRows[r][0];
        // "9 to 18", "0", "minus (1 to 5)": the range drawn and its sign.
        std::string sBonus = b.aRows[r][1];
        int iSign = 1;
        if (sBonus.rfind("minus (", 0) == 0) {
            iSign = -1;
            // Drops the seven characters of "minus (" and the closing bracket. "minus (1 to 5)"
            // has 14 characters, so 6 are kept from position 7, which leaves "1 to 5".
            sBonus = sBonus.substr(7, sBonus.size() - 8);
        }
        const auto range = Band(sBonus);
        for (int g : Edges(Band(b.aRows[r][0]), 15)) {
            // g is the offence's grade less the defence's. The defence stays at 60 so that
            // negative gaps still give a positive grade: g = -5 sets 55 against 60.
            oc->OffGameplan = static_cast<std::int16_t>(60 + g);
            dc->DefGameplan = 60;
            // A band with a fixed bonus must be answered without a draw, so the list is empty and
            // one call is enough.
            if (range.first == range.second) {
                std::int16_t iBonus = -99;
                MatchupDraws({}, [&] { iBonus = modSimProbabilities::CoachingMatchupBonus(1, 2); }, where);
                EXPECT_EQ(iBonus, iSign * range.first) << where << " at g = " << g;
                continue;
            }
            for (int v : {range.first, range.second}) {
                std::int16_t iBonus = -99;
                MatchupDraws({engine_tests::Draw(v, range.first, range.second)},
                          [&] { iBonus = modSimProbabilities::CoachingMatchupBonus(1, 2); }, where);
                EXPECT_EQ(iBonus, iSign * v) << where << " at g = " << g << ": the draw of " << v << " in "
                                             << range.first << " to " << range.second;
            }
        }
    }
    // This test has no fixture, so it clears its teams and coaches from the globals itself.
    modGlobals::ResetGameData(0);
}

// The reference's reading of one snap's matchup.
struct Reference {
    std::map<int, std::pair<int, int>> scoreBands;        // b -> lowest, highest score
    // Three cases have to be kept apart. An e missing from the map means no step at all, an e with
    // an empty threshold means a certain step, and a number means a step that depends on the roll.
    std::map<int, std::map<int, std::optional<int>>> step; // e -> b -> threshold (none: always)
    // Defensive family 1 is in row 0, but offensive family 1 is in column 1, because column 0
    // holds the row's label. Hence d - 1 beside a plain o.
    int Table(int o, int d) const { return ReferenceInt(MatchupBlock("matchup").aRows.at(d - 1).at(o)); }

    // The change the focus (1 stop run, 2 normal, 3 stop pass) makes to e.
    static int FocusChange(int iFocus, bool bRun, int d) {
        // The first row that names the focus, and either the kind of play or "any", decides. If
        // none fits, the function throws.
        const ReferenceBlock& b = MatchupBlock("focus");
        static const std::map<int, std::string> names = {{1, "stop run"}, {2, "normal"}, {3, "stop pass"}};
        for (const auto& row : b.aRows) {
            if (row[0] != names.at(iFocus) || (row[1] != "any" && row[1] != (bRun ? "run" : "pass")))
                continue;
            if (row[2] == "none")
                return 0;
            // The change may depend on the defensive family. The \2 makes both halves name the
            // same number, so no family falls between them. A text with -1 below 6 and +1 from 6
            // on would give family 5 a change of -1 and family 6 a change of +1.
            const auto m = testing_support::MatchWhole(
                row[2], R"(^([-+]?\d+) when the defensive family is below (\d+), ([-+]?\d+) when it is \2 or more$)");
            if (m)
                return d < std::stoi((*m)[2]) ? std::stoi((*m)[1]) : std::stoi((*m)[3]);
            return std::stoi(row[2]);
        }
        throw std::runtime_error("no focus row");
    }
};

Reference ReadReference() {
    Reference ref;
    for (const auto& row : MatchupBlock("scoreband").aRows)
        ref.scoreBands[ReferenceInt(row[1])] = Band(row[0]);
    const ReferenceBlock& step = MatchupBlock("step");
    for (const auto& row : step.aRows)
        for (std::size_t c = 1; c < row.size(); ++c) {
            // The band number comes from the heading and not from the column's position, so the
            // columns may stand in any order.
            const auto w = ReferenceWords(step.aHead[c]); // "b = 3"
            const int b = ReferenceInt(w.at(2));
            // The cell is wrapped in an optional because "always" gives an empty one, and a bare
            // integer would share no type with it.
            ref.step[ReferenceInt(row[0])][b] =
                row[c] == "always" ? std::nullopt : std::optional<int>(ReferenceInt(row[c]));
        }
    return ref;
}

// One snap: the two calls, the advantage before, the score. Checks the
// advantage after, with the roll (when the reference draws one) just below the
// threshold and at it.
void CheckSnap(const Reference& ref, int o, bool bRun, int d, int iFocus, int iBefore, int iScore,
               const std::string& where) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iOffensePlay = static_cast<std::int16_t>((bRun ? 100 : 200) + o);
    g.iDefensePlay = static_cast<std::int16_t>(200 + 100 * iFocus + d);
    // e is the table's value for the two families plus the change for the focus. Its sign gives
    // the direction, above zero towards the offence, and its value picks the row of thresholds.
    const int e = ref.Table(o, d) + Reference::FocusChange(iFocus, bRun, d);
    int b = 0;
    for (const auto& [iBand, range] : ref.scoreBands)
        if (iScore >= range.first && iScore <= range.second)
            b = iBand;
    // Zero means that no band holds the score. The assertion leaves only this function, and it
    // needs a function without a return value, so CheckSnap must stay void.
    ASSERT_NE(b, 0) << where;
    // States from the defence to the offence: 2 -> -1, 0 -> 0, 1 -> 1.
    const int iState = iBefore == 1 ? 1 : iBefore == 2 ? -1 : 0;
    // The way back from the state to the game's own numbers: 1 for the offence, 2 for the defence,
    // 0 for neither.
    auto toAdvantage = [](int s) { return s > 0 ? 1 : s < 0 ? 2 : 0; };
    const std::string sCase = where + ": offensive family " + std::to_string(o) + (bRun ? " run" : " pass") +
                              ", defensive family " + std::to_string(d) + " focus " + std::to_string(iFocus) +
                              ", advantage " + std::to_string(iBefore) + ", score " + std::to_string(iScore) +
                              " (e " + std::to_string(e) + ", b " + std::to_string(b) + ")";
    // The advantage is set again before each run, because the engine changes it in place and the
    // same snap may be run twice with different rolls.
    auto run = [&](const std::vector<double>& draws) {
        g.iAdvantage = static_cast<std::int16_t>(iBefore);
        MatchupDraws(draws, [&] { modSimProbabilities::ApplyPlayMatchup(static_cast<std::int16_t>(iScore)); }, sCase);
        return static_cast<int>(g.iAdvantage);
    };
    // A side that already has the advantage cannot gain more, so the state stays put when e points
    // the same way.
    const bool bHeld = (iState == -1 && e < 0) || (iState == 1 && e > 0);
    // A snap moves one place at most. From the defence's advantage (-1) a positive e leads to 0,
    // so neither side is ahead; the offence would need a second step.
    const int iStepped = toAdvantage(iState + (e > 0 ? 1 : -1));
    // Nothing may change here and no number is supplied, so the roll belongs only to snaps where a
    // step is possible.
    if (bHeld || !ref.step.count(e)) {
        EXPECT_EQ(run({}), toAdvantage(iState)) << sCase;
        return;
    }
    const std::optional<int> threshold = ref.step.at(e).at(b);
    if (!threshold) {
        EXPECT_EQ(run({}), iStepped) << sCase << ": always a step";
        return;
    }
    // The roll has to be below the threshold. With a threshold of 35, 34 moves the advantage and
    // 35 leaves it as it was.
    EXPECT_EQ(run({engine_tests::Draw(*threshold - 1, 1, 100)}), iStepped) << sCase << ", roll " << *threshold - 1;
    EXPECT_EQ(run({engine_tests::Draw(*threshold, 1, 100)}), toAdvantage(iState)) << sCase << ", roll " << *threshold;
}

// Goes over the ground twice. The first pass takes each pair of families with each focus, as run
// and as pass, 858 snaps at one score with neither side ahead. The second takes each entry of the
// step table at the edges of its score band, starting from all three states of the advantage.
TEST(EngineTables, ThePlayMatchupStepsMatchTheReference) {
    MatchupFixture f;
    const Reference ref = ReadReference();
    const std::string where = MatchupFile().Name();
    // Every cell under every focus, run and pass, from neither side ahead.
    for (int d = 1; d <= 13; ++d)
        for (int o = 1; o <= 11; ++o)
            for (int iFocus : {1, 2, 3})
                for (bool bRun : {true, false})
                    CheckSnap(ref, o, bRun, d, iFocus, 0, 20, where);
    // Every threshold at both edges of its score band, from every side.
    for (const auto& [e, byBand] : ref.step)
        for (const auto& [b, threshold] : byBand) {
            // A call pair that makes e under the normal focus, or with a focus.
            std::optional<std::tuple<int, bool, int, int>> calls;
            // Looks for the first pair of calls that gives the wanted e, with the normal focus
            // tried before the other two. The check inside the innermost loop keeps that find from
            // being overwritten, since the two inner loops run on after it.
            for (int d = 1; d <= 13 && !calls; ++d)
                for (int o = 1; o <= 11 && !calls; ++o)
                    for (int iFocus : {2, 1, 3})
                        for (bool bRun : {true, false})
                            if (!calls && ref.Table(o, d) + Reference::FocusChange(iFocus, bRun, d) == e)
                                calls = std::make_tuple(o, bRun, d, iFocus);
            // Stops the test if no pair gives this e, since the next line reads the found calls
            // and needs them to exist.
            ASSERT_TRUE(calls.has_value()) << "no calls give e " << e;
            const auto [o, bRun, d, iFocus] = *calls;
            for (int iScore : Edges(ref.scoreBands.at(b), 40))
                for (int iBefore : {0, 1, 2})
                    CheckSnap(ref, o, bRun, d, iFocus, iBefore, iScore, where);
        }
}

} // namespace
