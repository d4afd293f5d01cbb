// The run narrators: which branch and variant each outcome takes, and how many
// numbers it draws. Draws are scripted; the texts themselves are checked by the
// render test and a few exact sentences here.
#include "engine/PBPFixture.h"
#include "support/ReferenceFile.h"

#include <map>
#include <set>

using namespace pbp_test;
using namespace modPBPText;
using engine_tests::Draw;
using testing_support::ReferenceBlock;

namespace {

struct RunCase {
    const char* sName;
    std::int32_t lRunner;
    std::int16_t iYards;
    std::int16_t iKind = 4;
    std::int16_t iFumble = 0;
    std::int32_t lScore = 0;
    std::int32_t lTackler = kLB;
    std::int32_t lMissed = 0;
    std::int32_t lBlocker = 0;
    int iRoll = 0;          // the number the narrator's range gives; 0 scripts nothing
    int iLow = 1, iHigh = 1; // the range it is drawn from
    const char* sBranch = "";
    int iVariant = 1;
};

class PBPRuns : public PBPFixture {
protected:
    PBPNarration Run(PBPNarrator fn, const RunCase& c, const std::string& sDirection = "R") {
        g = clsGameInfo{};
        g.lRunner = c.lRunner;
        g.iYardage = c.iYards;
        g.iFumble = c.iFumble;
        g.lScoreRunner = c.lScore;
        g.lTackler1 = c.lTackler;
        g.lMissedTackle = c.lMissed;
        g.lRunBlock = c.lBlocker;
        Script(c.iRoll ? std::vector<double>{Draw(c.iRoll, c.iLow, c.iHigh)} : std::vector<double>{});
        PBPPlayInputs in;
        in.iRunKind = c.iKind;
        in.sDirection = sDirection;
        return fn(State(), in);
    }
    void Check(PBPNarrator fn, const RunCase& c) {
        const PBPNarration n = Run(fn, c);
        EXPECT_EQ(n.sBranch, c.sBranch) << c.sName;
        EXPECT_EQ(n.iVariant, c.iVariant) << c.sName;
        EXPECT_EQ(DrawsUsed(), c.iRoll ? 1u : 0u) << c.sName;
    }
};

} // namespace

TEST_F(PBPRuns, OptionByCarrierBandAndNumber) {
    const RunCase cases[] = {
        {"fumble 10 pitch", kRB, 10, 4, 1, 0, kLB, 0, 0, 0, 1, 1, "fumble.short.pitch"},
        {"fumble 11 keep, scored too", kQB, 11, 4, 1, 1, kLB, 0, 0, 0, 1, 1, "fumble.long.qb"},
        {"td 6 pitch", kRB, 6, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.0to6.pitch"},
        {"td 7 keep", kQB, 7, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.7to14.qb"},
        {"td 14 dive", kFB, 14, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.0to14.fb"},
        {"td 15 pitch", kRB, 15, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.15plus.pitch"},
        {"dive draws and ignores", kFB, 4, 4, 0, 0, kLB, 0, 0, 1, 1, 3, "gain0to4.fb"},
        {"dive no tackler", kFB, 5, 4, 0, 0, 0, 0, 0, 1, 1, 3, "gain5to10.fb.oob"},
        {"keep no tackler any number", kQB, 3, 4, 0, 0, 0, 0, 0, 3, 1, 3, "gain0to4.qb.oob"},
        {"keep 1", kQB, 11, 4, 0, 0, kLB, 0, 0, 1, 1, 3, "gain11to15.qb"},
        {"keep 2 short is the no-gain", kQB, 3, 4, 0, 0, kLB, 0, 0, 2, 1, 3, "gain0to4.nogain"},
        {"keep 3 for no gain", kQB, 0, 4, 0, 0, kLB, 0, 0, 3, 1, 3, "gain0to4.nogain"},
        {"keep 3 short", kQB, 4, 4, 0, 0, kLB, 0, 0, 3, 1, 3, "gain0to4.qb", 3},
        {"keep 2 mid", kQB, 5, 4, 0, 0, kLB, 0, 0, 2, 1, 3, "gain5to10.qb", 2},
        {"keep 3 long reuses 11-15", kQB, 16, 4, 0, 0, kLB, 0, 0, 3, 1, 3, "gain11to15.qb", 3},
        {"pitch for no gain, no tackler", kRB, 0, 4, 0, 0, 0, 0, 0, 6, 4, 6, "gain0to4.nogain"},
        {"pitch 4", kRB, 10, 4, 0, 0, kLB, 0, 0, 4, 4, 6, "gain5to10.pitch", 4},
        {"pitch no tackler", kRB, 15, 4, 0, 0, 0, 0, 0, 5, 4, 6, "gain11to15.pitch.oob"},
        {"pitch 6 long", kRB, 16, 4, 0, 0, kLB, 0, 0, 6, 4, 6, "gain16plus.pitch", 6},
        {"loss of 1 pitch 5", kRB, -1, 4, 0, 1, kLB, 0, 0, 5, 4, 6, "loss.pitch", 5},
        {"loss keep 2", kQB, -3, 4, 0, 0, kLB, 0, 0, 2, 1, 3, "loss.qb", 2},
    };
    for (const RunCase& c : cases)
        Check(&NarrateOptionRun, c);
}

TEST_F(PBPRuns, OptionNoGainWithoutTacklerInsertsNone) {
    const PBPNarration n = Run(&NarrateOptionRun, {"", kRB, 0, 4, 0, 0, 0, 0, 0, 4, 4, 6}, "L");
    EXPECT_EQ(n.sText, "QB Quinn Passer runs the option[B]. He drops back and sprints to the outside on the "
                       "option[B]. He fakes the pitch[B], turns upfield[B] and dives ahead for almost a yard. "
                       "none gets credit for the tackle.");
}

TEST_F(PBPRuns, ReverseByBandWithOneDrawEvenOutOfBounds) {
    const RunCase cases[] = {
        {"fumble 4", kWR1, 4, 4, 1, 0, kLB, 0, 0, 0, 1, 1, "fumble.short"},
        {"fumble 5", kWR1, 5, 4, 1, 0, kLB, 0, 0, 0, 1, 1, "fumble.mid"},
        {"fumble 14", kWR1, 14, 4, 1, 0, kLB, 0, 0, 0, 1, 1, "fumble.mid"},
        {"fumble 15", kWR1, 15, 4, 1, 0, kLB, 0, 0, 0, 1, 1, "fumble.long"},
        {"no gain though scored", kWR1, 0, 4, 0, 1, kLB, 0, 0, 6, 1, 6, "loss", 6},
        {"loss no tackler", kWR1, -2, 4, 0, 0, 0, 0, 0, 2, 1, 6, "loss.oob"},
        {"td 4", kWR1, 4, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.1to4"},
        {"td 5", kWR1, 5, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.5to14"},
        {"td 19", kWR1, 19, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.15to19"},
        {"td 20", kWR1, 20, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.20plus"},
        {"2 yards draws of six", kWR1, 2, 4, 0, 0, kLB, 0, 0, 5, 1, 6, "gain1to2", 5},
        {"3 yards draws of four", kWR1, 3, 4, 0, 0, kLB, 0, 0, 4, 1, 4, "gain3to5", 4},
        {"15 yards", kWR1, 15, 4, 0, 0, kLB, 0, 0, 2, 1, 4, "gain11to15", 2},
        {"16 no tackler", kWR1, 16, 4, 0, 0, 0, 0, 0, 3, 1, 4, "gain16plus.oob"},
    };
    for (const RunCase& c : cases)
        Check(&NarrateReverseRun, c);
    // A fumble with nobody recorded on the hit inserts "none" unchanged.
    const PBPNarration n = Run(&NarrateReverseRun, {"", kWR1, 3, 4, 1, 0, 0});
    EXPECT_NE(n.sText.find("blindsided by none[B]"), std::string::npos) << n.sText;
}

TEST_F(PBPRuns, OutsideRunBySetBandRollAndTackler) {
    const RunCase cases[] = {
        {"fumble pitch 5", kRB, 5, 2, 1, 0, kLB, 0, 0, 0, 1, 1, "pitch.fumble.mid"},
        {"fumble handoff 15", kRB, 15, 4, 1, 0, kLB, 0, 0, 0, 1, 1, "handoff.fumble.long"},
        {"loss though scored, pitch 2", kRB, -1, 2, 0, 1, kLB, 0, 0, 2, 1, 3, "loss", 2},
        {"loss pitch 2 no tackler", kRB, -1, 2, 0, 0, 0, 0, 0, 2, 1, 3, "loss.oob", 3},
        {"loss handoff 5", kRB, -4, 4, 0, 0, kLB, 0, 0, 5, 4, 6, "loss", 5},
        {"loss handoff 5 no tackler", kRB, -4, 4, 0, 0, 0, 0, 0, 5, 4, 6, "loss.oob", 6},
        {"loss handoff 4", kRB, -4, 4, 0, 0, kLB, 0, 0, 4, 4, 6, "loss", 4},
        {"td of 0", kRB, 0, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "handoff.td.0to4"},
        {"td pitch 20", kRB, 20, 2, 0, 1, kLB, 0, 0, 0, 1, 1, "pitch.td.20plus"},
        {"0 yards any roll", kRB, 0, 4, 0, 0, kLB, 0, 0, 5, 4, 6, "gain0to2", 1},
        {"0 yards no tackler", kRB, 0, 2, 0, 0, 0, 0, 0, 3, 1, 3, "gain0to2.oob", 1},
        {"2 yards handoff 6 no tackler", kRB, 2, 4, 0, 0, 0, 0, 0, 4, 4, 6, "gain0to2.oob", 6},
        {"3 yards pitch no tackler", kRB, 3, 2, 0, 0, 0, 0, 0, 3, 1, 3, "gain3to5", 1},
        {"5 yards handoff no tackler", kRB, 5, 4, 0, 0, 0, 0, 0, 6, 4, 6, "gain3to5", 4},
        {"5 yards handoff 6", kRB, 5, 4, 0, 0, kLB, 0, 0, 6, 4, 6, "gain3to5", 6},
        {"10 yards pitch no tackler", kRB, 10, 2, 0, 0, 0, 0, 0, 1, 1, 3, "gain6to10.oob", 3},
        {"10 yards handoff no tackler", kRB, 10, 4, 0, 0, 0, 0, 0, 4, 4, 6, "gain6to10.oob", 6},
        {"11 yards pitch with blocker", kRB, 11, 2, 0, 0, kLB, 0, kDL, 3, 1, 3, "gain11to15", 1},
        {"15 yards pitch no blocker 1", kRB, 15, 2, 0, 0, kLB, 0, 0, 1, 1, 3, "gain11to15.noblocker", 1},
        {"15 yards pitch no blocker 3", kRB, 15, 2, 0, 0, kLB, 0, 0, 3, 1, 3, "gain11to15", 3},
        {"16 yards handoff 5", kRB, 16, 4, 0, 0, kLB, 0, 0, 5, 4, 6, "gain16plus", 5},
    };
    for (const RunCase& c : cases)
        Check(&NarrateOutsideRun, c);
}

TEST_F(PBPRuns, InsideRunByKindCarrierAndBand) {
    const RunCase cases[] = {
        {"draw fumble 4", kRB, 4, 1, 1, 0, kLB, 0, 0, 0, 1, 1, "draw.fumble.short"},
        {"fumble 15", kRB, 15, 4, 1, 0, kLB, 0, 0, 0, 1, 1, "fumble.long"},
        {"loss though scored", kRB, -2, 4, 0, 1, kLB, 0, 0, 7, 1, 7, "loss", 7},
        {"td of 0", kRB, 0, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.0to4"},
        {"td 10", kRB, 10, 4, 0, 1, kLB, 0, 0, 0, 1, 1, "td.10to19"},
        {"2 yards roll 5", kFB, 2, 1, 0, 0, kLB, 0, 0, 5, 1, 5, "gain0to2", 5},
        {"2 yards fullback", kFB, 2, 1, 0, 0, kLB, 0, 0, 3, 1, 5, "gain0to2.fb"},
        {"2 yards counter", kRB, 2, 1, 0, 0, kLB, 0, 0, 3, 1, 5, "gain0to2.draw"},
        {"2 yards lead", kRB, 2, 4, 0, 0, kLB, 0, 0, 4, 1, 5, "gain0to2.lead"},
        {"3 yards draw before roll 5", kRB, 3, 1, 0, 0, kLB, 0, 0, 5, 1, 5, "gain3to5.draw"},
        {"10 yards roll 2 first", kFB, 10, 1, 0, 0, kLB, 0, 0, 2, 1, 5, "gain6to10", 2},
        {"10 yards draw before roll 1", kRB, 10, 1, 0, 0, kLB, 0, 0, 1, 1, 5, "gain6to10.draw"},
        {"10 yards roll 1 before lead", kRB, 10, 4, 0, 0, kLB, 0, 0, 1, 1, 5, "gain6to10", 1},
        {"15 yards missed tackle", kRB, 15, 4, 0, 0, kLB, kCB, kDL, 1, 1, 4, "gain11to15.missed"},
        {"15 yards roll 4 first", kRB, 15, 4, 0, 0, kLB, kCB, 0, 4, 1, 4, "gain11to15", 4},
        {"15 yards block", kRB, 15, 1, 0, 0, kLB, 0, kDL, 2, 1, 4, "gain11to15.block"},
        {"16 yards no tackler any roll", kRB, 16, 4, 0, 0, 0, kCB, 0, 4, 1, 5, "gain16plus.oob"},
        {"16 yards lead", kRB, 16, 4, 0, 0, kLB, 0, 0, 2, 1, 5, "gain16plus.lead"},
        {"16 yards fullback", kFB, 16, 4, 0, 0, kLB, 0, 0, 2, 1, 5, "gain16plus.fb"},
    };
    for (const RunCase& c : cases)
        Check(&NarrateInsideRun, c);

    // Without a fullback on the field a back gets no lead sentence; below 16
    // yards a missing tackler is inserted unchanged, as "none".
    lineup.g_lFB = 0;
    PBPNarration n = Run(&NarrateInsideRun, {"", kRB, 2, 4, 0, 0, 0, 0, 0, 4, 1, 5});
    EXPECT_EQ(n.sBranch, "gain0to2");
    EXPECT_EQ(n.iVariant, 2);
    EXPECT_EQ(n.sText, "The give is to RB Rex Runner[B]. He fights to get back to the line of scrimmage[B], where "
                       "he gets stuck by none.");
    n = Run(&NarrateInsideRun, {"", kRB, 16, 4, 0, 0, kLB, 0, 0, 2, 1, 5});
    EXPECT_EQ(n.sBranch, "gain16plus");
}

// The inside run's sentences by the yards of the run, held against
// data/inside_run_bands.txt at both edges of every band: the touchdowns and
// the fumbles, which draw nothing, and the first sentence of each band of no
// score.
TEST_F(PBPRuns, InsideRunSentencesByYardsMatchTheReference) {
    const testing_support::ReferenceFile file("engine/data/inside_run_bands.txt");
    lineup.g_lFB = 0;
    const auto Check = [&](const ReferenceBlock& b, std::size_t r, std::int16_t iKind, std::int16_t iFumble,
                           std::int32_t lScore, int iRoll) {
        const std::string& sSentence = b.aRows[r].back();
        for (const int y : testing_support::ReferenceBand(b.aRows[r][0]).Edges(b.aRows[r][0] == "below 5" ? 9 : 79)) {
            const RunCase c{"", kRB, static_cast<std::int16_t>(y), iKind, iFumble, lScore, kLB, 0, 0, iRoll, 1, 5};
            const PBPNarration n = Run(&NarrateInsideRun, c);
            PBPPlayInputs in;
            in.iRunKind = iKind;
            in.sDirection = "R";
            EXPECT_EQ(n.sText, RenderSentence(sSentence, RunValues(GetBallCarrierNames(State()), g, in)))
                << file.Where(b.aRowLines[r]) << ", " << y << " yards";
            EXPECT_EQ(DrawsUsed(), iRoll ? 1u : 0u) << file.Where(b.aRowLines[r]) << ", " << y << " yards";
        }
    };
    const ReferenceBlock& touchdown = file.Block("touchdown");
    for (std::size_t r = 0; r < touchdown.aRows.size(); ++r)
        Check(touchdown, r, 4, 0, kRB, 0);
    const ReferenceBlock& fumble = file.Block("fumble");
    for (std::size_t r = 0; r < fumble.aRows.size(); ++r)
        Check(fumble, r, fumble.aRows[r][1] == "yes" ? 1 : 4, 1, 0, 0);
    const ReferenceBlock& gain = file.Block("gain");
    for (std::size_t r = 0; r < gain.aRows.size(); ++r)
        Check(gain, r, 4, 0, 0, 1);
}

// Every roll of every band of no score for the plain run, held against the
// "rolls" copy of data/inside_run_bands.txt at both edges of the band and at
// both ends of the roll's share of the draw. The band draws once, from 1 to
// its last roll; a roll of variant 1 tells the band's roll-1 sentence.
TEST_F(PBPRuns, InsideRunVariantOfEveryRollMatchesTheReference) {
    const testing_support::ReferenceFile file("engine/data/inside_run_bands.txt");
    lineup.g_lFB = 0;
    std::map<std::string, std::string> firstSentence;
    for (const auto& row : file.Block("gain").aRows)
        firstSentence[row[0]] = row.back();
    const ReferenceBlock& rolls = file.Block("rolls");
    ASSERT_EQ(rolls.aRows.size(), firstSentence.size());
    for (std::size_t r = 0; r < rolls.aRows.size(); ++r) {
        const std::vector<std::string>& cells = rolls.aRows[r];
        const std::string sWhere = file.Where(rolls.aRowLines[r]);
        ASSERT_TRUE(firstSentence.count(cells[0])) << sWhere << ": a band the roll-1 sentences do not have";
        int iRolls = 0;
        while (iRolls + 1 < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(iRolls + 1)] != "-")
            ++iRolls;
        for (std::size_t k = static_cast<std::size_t>(iRolls) + 1; k < cells.size(); ++k)
            ASSERT_EQ(cells[k], "-") << sWhere << ": a roll past the draw's last";
        for (const int y : testing_support::ReferenceBand(cells[0]).Edges(79))
            for (int iRoll = 1; iRoll <= iRolls; ++iRoll)
                for (const double dEnd : {1e-6, 1 - 1e-6}) {
                    g = clsGameInfo{};
                    g.lRunner = kRB;
                    g.iYardage = static_cast<std::int16_t>(y);
                    g.lTackler1 = kLB;
                    Script({(iRoll - 1 + dEnd) / iRolls});
                    PBPPlayInputs in;
                    in.iRunKind = 4;
                    in.sDirection = "R";
                    const PBPNarration n = NarrateInsideRun(State(), in);
                    const int iVariant = testing_support::ReferenceInt(cells[static_cast<std::size_t>(iRoll)]);
                    const std::string sCase = sWhere + ", " + std::to_string(y) + " yards, roll " +
                                              std::to_string(iRoll) + (dEnd < 0.5 ? " low" : " high");
                    EXPECT_EQ(n.iVariant, iVariant) << sCase;
                    EXPECT_EQ(DrawsUsed(), 1u) << sCase;
                    if (iVariant == 1) {
                        EXPECT_EQ(n.sText, RenderSentence(firstSentence.at(cells[0]),
                                                          RunValues(GetBallCarrierNames(State()), g, in)))
                            << sCase;
                    }
                }
    }
}

TEST_F(PBPRuns, QuarterbackCarriersGoToTheKeeperWithoutADraw) {
    RunCase c{"", kQB, 3, 1, 0, 0, kLB};
    PBPNarration n = Run(&NarrateInsideRun, c);
    EXPECT_EQ(n.sBranch, "draw.short");
    EXPECT_EQ(DrawsUsed(), 0u);
    g = clsGameInfo{};
    g.lRunner = kQB;
    g.iYardage = 3;
    g.lTackler1 = kLB;
    Script({});
    PBPPlayInputs in;
    in.iRunKind = 0;
    in.sRouteLetter = "Keeper";
    n = NarrateOutsideRun(State(), in);
    EXPECT_EQ(n.sBranch, "broken.short");
    EXPECT_EQ(DrawsUsed(), 0u);
}

// Over a grid of outcomes, carriers, players and draws, every sentence of the
// run tables is chosen somewhere: no row is dead or keyed wrongly.
TEST_F(PBPRuns, EveryRunSentenceIsReached) {
    std::set<std::pair<std::string, int>> seen;
    // Seven evenly spread values give every variant of every range from 1 to 3
    // up to 1 to 7.
    std::vector<double> draws;
    for (int k = 0; k < 7; ++k)
        draws.push_back((k + 0.5) / 7);
    const std::int16_t yards[] = {-1, 0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16, 19, 20};
    const auto Try = [&](PBPNarrator fn, const PBPPlayInputs& in, const std::string& sTable) {
        for (double d : draws) {
            Script({d});
            const PBPNarration n = fn(State(), in);
            seen.insert({sTable + ":" + n.sBranch, n.iVariant});
            if (DrawsUsed() == 0)
                return; // the branch draws nothing: one pass is enough
        }
    };
    for (std::int16_t y : yards)
        for (int iOutcome = 0; iOutcome < 4; ++iOutcome) // plain, score, fumble recovered, fumble loose
            for (std::int32_t lRunner : {std::int32_t{kQB}, std::int32_t{kRB}, std::int32_t{kFB}, std::int32_t{kWR1}})
                for (std::int32_t lTackler : {std::int32_t{kLB}, std::int32_t{0}})
                    for (int iExtra = 0; iExtra < 4; ++iExtra) // missed tackle, blocker, fullback on the field
                        for (std::int16_t iKind : {std::int16_t{1}, std::int16_t{2}, std::int16_t{4}}) {
                            g = clsGameInfo{};
                            g.iYardage = y;
                            g.lScoreRunner = iOutcome == 1 ? lRunner : 0;
                            g.iFumble = iOutcome >= 2 ? 1 : 0;
                            g.SetRecFumble(1, iOutcome == 2 ? kCB : 0);
                            g.iSack = 0;
                            g.lRunner = lRunner;
                            g.lTackler1 = lTackler;
                            g.lMissedTackle = iExtra == 1 ? kCB : 0;
                            g.lRunBlock = iExtra == 2 ? kDL : 0;
                            lineup.g_lFB = iExtra == 3 ? 0 : kFB;
                            PBPPlayInputs in;
                            in.iRunKind = iKind;
                            in.sDirection = "R";
                            const std::string sKeeper = lRunner == kQB ? "QBKeeper" : "";
                            Try(&NarrateInsideRun, in, sKeeper.empty() ? "InsideRun" : sKeeper);
                            Try(&NarrateOutsideRun, in, sKeeper.empty() ? "OutsideRun" : sKeeper);
                            Try(&NarrateReverseRun, in, "ReverseRun");
                            Try(&NarrateOptionRun, in, "OptionRun");
                            in.sRouteLetter = "Keeper";
                            Try(&NarrateOutsideRun, in, sKeeper.empty() ? "OutsideRun" : sKeeper);
                            if (lRunner == kQB) {
                                g.iSack = 1;
                                Try(&NarrateOutsideRun, in, sKeeper);
                                in.sRouteLetter.clear();
                                Try(&NarrateInsideRun, in, sKeeper);
                            }
                        }
    for (const PBPTableEntry& t : AllSentenceTables()) {
        const std::string sName(t.sName);
        if (sName != "InsideRun" && sName != "OutsideRun" && sName != "ReverseRun" && sName != "OptionRun" &&
            sName != "QBKeeper")
            continue;
        for (const PBPSentence& s : t.table)
            EXPECT_TRUE(seen.count({sName + ":" + std::string(s.sBranch), s.iVariant}))
                << sName << " never tells " << s.sBranch << " " << s.iVariant;
    }
}
