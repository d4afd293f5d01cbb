// The run narrators: which branch and variant each outcome takes, and how many
// numbers it draws. Draws are scripted; the texts themselves are checked by the
// render test and a few exact sentences here, the inside run's whole against
// its written copy.
#include "engine/PBPFixture.h"
#include "support/ReferenceFile.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace pbp_test;
using namespace modPBPText;
using engine_tests::Draw;
using testing_support::ReferenceBlock;

namespace {

// The tables fill this struct by position, so the order of the members is part of each row, and a
// new member belongs at the end. Traced: {"keep 3 short", kQB, 4, 4, 0, 0, kLB, 0, 0, 3, 1, 3,
// "gain0to4.qb", 3} is a quarterback gaining 4 yards on run kind 4, no fumble or score, tackled by
// kLB, drawing 3 from 1 to 3 and expecting variant 3.
struct RunCase {
    const char* sName;
    std::int32_t lRunner;
    std::int16_t iYards;
    // Kind 1 makes an inside run a draw play, and kind 2 makes an outside run a pitch; 4 is
    // neither of these.
    std::int16_t iKind = 4;
    std::int16_t iFumble = 0;
    // Goes into lScoreRunner. The tables write 1 for a score without regard to who carried the
    // ball.
    std::int32_t lScore = 0;
    std::int32_t lTackler = kLB;
    std::int32_t lMissed = 0;
    std::int32_t lBlocker = 0;
    int iRoll = 0;          // the number the narrator's range gives; 0 scripts nothing
    int iLow = 1, iHigh = 1; // the range it is drawn from
    const char* sBranch = "";
    // Rows whose branch has a single sentence leave this at 1, even when the narrator rolled a
    // higher number on the way there.
    int iVariant = 1;
};

class PBPRuns : public PBPFixture {
protected:
    // Builds the play from nothing for each case, so no field of g leaks from one row to the next.
    // The lineup is not rebuilt: a test that changes lineup.g_lFB keeps that change for its later
    // calls.
    PBPNarration Run(PBPNarrator fn, const RunCase& c, const std::string& sDirection = "R") {
        g = clsGameInfo{};
        g.lRunner = c.lRunner;
        g.iYardage = c.iYards;
        g.iFumble = c.iFumble;
        g.lScoreRunner = c.lScore;
        g.lTackler1 = c.lTackler;
        g.lMissedTackle = c.lMissed;
        g.lRunBlock = c.lBlocker;
        // Draw turns the wanted number into the scripted value that yields it in the range iLow to
        // iHigh. A range that differs from the narrator's own can therefore come out as another
        // number. With no roll the script is empty.
        Script(c.iRoll ? std::vector<double>{Draw(c.iRoll, c.iLow, c.iHigh)} : std::vector<double>{});
        PBPPlayInputs in;
        in.iRunKind = c.iKind;
        in.sDirection = sDirection;
        return fn(State(), in);
    }
    // Compares the choice, not the words: branch, variant and number of draws. The case name goes
    // into each message because the rows share these lines.
    void Check(PBPNarrator fn, const RunCase& c) {
        const PBPNarration n = Run(fn, c);
        EXPECT_EQ(n.sBranch, c.sBranch) << c.sName;
        EXPECT_EQ(n.iVariant, c.iVariant) << c.sName;
        // A scripted roll has to be used even when the outcome ignores its value, which pins that
        // the narrator draws before it looks at, say, the missing tackler.
        EXPECT_EQ(DrawsUsed(), c.iRoll ? 1u : 0u) << c.sName;
    }
};

} // namespace

// The carrier sets the range of the draw: 1 to 3 for the quarterback and the fullback, 4 to 6 for
// a back taking the pitch, whose variants keep the numbers 4 to 6. Fumbles and touchdowns come
// first and draw nothing, except that a loss stays a loss even when a score is recorded.
TEST_F(PBPRuns, OptionByCarrierBandAndNumber) {
    // The no-gain sentence is tested before the missing tackler, so a pitch for 0 yards with
    // nobody recorded is "gain0to4.nogain" and not an ".oob" branch. A keeper also gets it at 3
    // yards when the number is 2. At 16 yards, number 3 of a keeper borrows the "gain11to15.qb"
    // sentence.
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

// The no-gain sentence has no form of its own for a missing tackler, so the word "none" ends up as
// the subject of the last sentence. The roll of 4 from 4 to 6 is used up without changing the
// words.
TEST_F(PBPRuns, OptionNoGainWithoutTacklerInsertsNone) {
    const PBPNarration n = Run(&NarrateOptionRun, {"", kRB, 0, 4, 0, 0, 0, 0, 0, 4, 4, 6}, "L");
    EXPECT_EQ(n.sText, "QB Quinn Passer runs the option[B]. He drops back and sprints to the outside on the "
                       "option[B]. He fakes the pitch[B], turns upfield[B] and dives ahead for almost a yard. "
                       "none gets credit for the tackle.");
}

// The range of the draw follows the yards: six numbers up to 2 yards, four from 3 yards on. Zero
// yards counts as a loss and is tested before the score, so a recorded score at 0 yards still
// gives "loss". Without a tackler the number is drawn and then ignored, and the ".oob" sentence is
// told.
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
    // The members left out of the braces keep their defaults, so this play scripts no roll; a
    // reverse fumble draws nothing.
    EXPECT_NE(n.sText.find("blindsided by none[B]"), std::string::npos) << n.sText;
}

// Kind 2 is told as a pitch and draws 1 to 3; kind 4 is a handoff and draws 4 to 6. Both sets sit
// in the same branches, told apart by the variant number. Zero yards with a score is a touchdown
// here, unlike on the reverse, but a loss with a score stays a loss.
TEST_F(PBPRuns, OutsideRunBySetBandRollAndTackler) {
    // Outcomes can override the number drawn. A missing tackler on a loss gives variant 3 of
    // "loss.oob" for a pitch and 6 for a handoff, whatever was rolled. From 3 to 5 yards it gives
    // 1 or 4 of the ordinary branch instead. From 11 to 15 yards a recorded blocker turns a pitch
    // roll of 3 into variant 1, while a roll of 1 with no blocker goes to "gain11to15.noblocker".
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

// Several rows fit two sentences at once, and the expected branch shows which test runs first. At
// 10 yards the order is roll 2, then the draw play, then roll 1, then the lead block. From 11 to
// 15 yards roll 4 comes before a missed tackle, and a missed tackle before a block. From 16 yards
// a missing tackler comes before the roll.
TEST_F(PBPRuns, InsideRunByKindCarrierAndBand) {
    // The range also depends on the band: 1 to 7 on a loss, 1 to 4 from 11 to 15 yards, and 1 to 5
    // for the other gains. A row moved to another band needs its iHigh changed as well.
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
    // The same roll of 4 at 2 yards gave "gain0to2.lead" in the table above; with no fullback in
    // the lineup it falls through to variant 2 of the plain branch.
    PBPNarration n = Run(&NarrateInsideRun, {"", kRB, 2, 4, 0, 0, 0, 0, 0, 4, 1, 5});
    EXPECT_EQ(n.sBranch, "gain0to2");
    EXPECT_EQ(n.iVariant, 2);
    EXPECT_EQ(n.sText, "The give is to RB Rex Runner[B]. He fights to get back to the line of scrimmage[B], where "
                       "he gets stuck by none.");
    // The lineup still has no fullback, since Run rebuilds only g. With him on the field, this
    // roll of 2 at 16 yards was "gain16plus.lead".
    n = Run(&NarrateInsideRun, {"", kRB, 16, 4, 0, 0, kLB, 0, 0, 2, 1, 5});
    EXPECT_EQ(n.sBranch, "gain16plus");
}

namespace {

// A row of the written choice of the inside run (data/inside_run_bands.txt).
struct InsideChoice {
    // Kept so that a failure can point at the row of the data file.
    int iLine = 0;
    // The words of the row's cells as written, including "any" and "back", which stand for more
    // than one word of a play.
    std::string sFumble, sScored, sPlay, sCarrier, sMissed, sBlocker, sTackler;
    testing_support::ReferenceRange yards;
    int iDraws = 0;                  // the draw's last number; 0 draws none
    std::vector<std::string> aNamed{}; // the sentence of each number from 1 (or the one of no draw)
};

// One play of a back on an inside run, in the words of the written choice.
struct InsidePlay {
    // Each word is "yes" or "no" except sCarrier, which is "plain" for a back with no fullback in
    // the lineup, "lead" for a back with one, and "fullback" when the fullback himself carries.
    std::string sFumble, sScored, sCarrier, sMissed, sBlocker, sTackler;
    std::int16_t iKind = 4;
    int iYards = 0;
    // Kind 1 alone is the draw play; the written choice treats kinds 2 to 4 alike.
    std::string Play() const { return iKind == 1 ? "draw" : "other"; }
    std::string Words() const {
        return "fumble " + sFumble + ", scored " + sScored + ", " + std::to_string(iYards) + " yards, kind " +
               std::to_string(iKind) + ", " + sCarrier + ", missed " + sMissed + ", blocker " + sBlocker +
               ", tackler " + sTackler;
    }
};

// "back" covers both kinds of halfback carry but not the fullback: it takes "plain" and "lead" and
// refuses "fullback".
bool CellTakes(const std::string& sCell, const std::string& sWord) {
    return sCell == "any" || sCell == sWord || (sCell == "back" && (sWord == "plain" || sWord == "lead"));
}

// All eight conditions have to hold. The order of the rows gives no priority, so two rows that
// both take a play are not settled by which comes first; the test below asserts that this doesn't
// happen.
bool ChoiceTakes(const InsideChoice& c, const InsidePlay& p) {
    return CellTakes(c.sFumble, p.sFumble) && CellTakes(c.sScored, p.sScored) && c.yards.Contains(p.iYards) &&
           CellTakes(c.sPlay, p.Play()) && CellTakes(c.sCarrier, p.sCarrier) && CellTakes(c.sMissed, p.sMissed) &&
           CellTakes(c.sBlocker, p.sBlocker) && CellTakes(c.sTackler, p.sTackler);
}

// Every play of a back at the yards: each outcome, run kind 1 to 4, carrier,
// and a missed tackler, run blocker and tackler recorded or not.
std::vector<InsidePlay> InsidePlays(int iYards) {
    // Gives 384 plays for one yardage: 2 fumble words, 2 score words, 4 kinds, 3 carriers, and 2
    // each for missed tackler, blocker and tackler. Combinations that look contradictory, such as
    // a fumble that also scores, are kept on purpose, because the narrator still has to choose a
    // branch for them.
    std::vector<InsidePlay> plays;
    const char* const kYesNo[] = {"yes", "no"};
    for (const char* sFumble : kYesNo)
        for (const char* sScored : kYesNo)
            for (std::int16_t iKind = 1; iKind <= 4; ++iKind)
                for (const char* sCarrier : {"plain", "lead", "fullback"})
                    for (const char* sMissed : kYesNo)
                        for (const char* sBlocker : kYesNo)
                            for (const char* sTackler : kYesNo)
                                plays.push_back(
                                    {sFumble, sScored, sCarrier, sMissed, sBlocker, sTackler, iKind, iYards});
    return plays;
}

// The cast to unsigned char is required: std::tolower is undefined for a negative value, which a
// byte outside ASCII can be where char is signed.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Strips spaces only; the dots have already been cut away by the caller. Text made of nothing but
// spaces gives an empty string, which ReadsAs takes as a free end.
std::string TrimDots(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    const std::size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// True when the text reads as the written words: a sentence word for word, or
// the words between "..." in their order, capitals aside, each end fixed
// unless it is "...". sLow is the text in small letters.
bool ReadsAs(const std::string& sText, const std::string& sLow, const std::string& sWords) {
    // A sentence written out in full must match exactly, capitals included; ignoring case applies
    // only to wording with "..." in it.
    if (sWords.find("...") == std::string::npos)
        return sText == sWords;
    // Cuts the words at each "...", keeping empty pieces, because their position shows which end
    // is free. "... stuck by ..." gives "", "stuck by" and "".
    std::vector<std::string> pieces;
    for (std::size_t b = 0;;) {
        const std::size_t e = sWords.find("...", b);
        pieces.push_back(Lower(TrimDots(sWords.substr(b, e == std::string::npos ? std::string::npos : e - b))));
        if (e == std::string::npos)
            break;
        b = e + 3;
    }
    // The position just after the last piece matched. Later pieces may not start before it, which
    // keeps them in order and stops two pieces from sharing letters.
    std::size_t at = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& w = pieces[i];
        if (w.empty())
            continue; // an end left free
        if (i == 0) {
            // The first piece has to stand at the very start of the text.
            if (sLow.compare(0, w.size(), w) != 0)
                return false;
            at = w.size();
        } else if (i + 1 == pieces.size()) {
            // The last piece has to end the text without overlapping what was matched before it.
            // For "ab...b" the text "ab" fails: at is 2, so at least 3 letters are needed.
            if (sLow.size() < at + w.size() || sLow.compare(sLow.size() - w.size(), w.size(), w) != 0)
                return false;
        } else {
            // Taking the earliest match is enough, since it leaves the most text for the pieces
            // that follow.
            const std::size_t f = sLow.find(w, at);
            if (f == std::string::npos)
                return false;
            at = f + w.size();
        }
    }
    return true;
}

// The search goes on after the inserted value, so a value that contains its own name can't loop
// for ever. Names must not be empty, because an empty one matches at any position and the loop
// would not end. Text put in for one name can still be filled by a name that sorts later in the
// map.
std::string Fill(std::string s, const std::map<std::string, std::string>& values) {
    for (const auto& [sName, sValue] : values)
        for (std::size_t at = s.find(sName); at != std::string::npos; at = s.find(sName, at + sValue.size()))
            s.replace(at, sName.size(), sValue);
    return s;
}

} // namespace

// The inside run held whole against the written choice and sentences of
// data/inside_run_bands.txt: every row at both edges of its yards, for every
// play of a back the row takes (run kind, carrier, fullback on the field, a
// missed tackler, blocker and tackler or none), both directions, and every
// number of its draw at both ends of that number's share. The draw is the one
// scripted value (any other draw fails the play); a sentence must read as the
// row names it and as no other of its group.
TEST_F(PBPRuns, InsideRunFollowsTheWrittenChoiceWhole) {
    // The test works in three steps: read the rows and sentences, prove that the written choice is
    // complete and unambiguous, and only then hold the narrator against it. The ASSERTs in the
    // first two steps stop the test early, so a mistake in the data file is not reported as
    // thousands of narrator failures.
    const testing_support::ReferenceFile file("engine/data/inside_run_bands.txt");
    std::vector<InsideChoice> choices;
    std::set<int> sampleYards;
    const ReferenceBlock& choice = file.Block("choice");
    for (std::size_t r = 0; r < choice.aRows.size(); ++r) {
        const std::vector<std::string>& cells = choice.aRows[r];
        // Sixteen cells make a row: eight conditions, the range of the draw, and seven places for
        // sentence names, one for each number of the longest draw.
        ASSERT_EQ(cells.size(), 16u) << file.Where(choice.aRowLines[r]);
        // Cell 2, the yards, is passed last because the struct keeps its range after the words.
        InsideChoice c{choice.aRowLines[r], cells[0], cells[1], cells[3], cells[4], cells[5], cells[6], cells[7],
                       testing_support::ReferenceBand(cells[2])};
        // Only the upper end of the range is kept, because the next line insists that it begins at
        // 1.
        c.iDraws = cells[8] == "none" ? 0 : testing_support::ReferenceBand(cells[8]).iHigh;
        ASSERT_TRUE(cells[8] == "none" || testing_support::ReferenceBand(cells[8]).iLow == 1) << file.Where(c.iLine);
        // Cell 9 holds the sentence of number 1, hence k - 8. A draw of 5 must name cells 9 to 13
        // and leave 14 and 15 as "-". A row with no draw must name cell 9 alone, which is why the
        // limit is at least 1.
        for (std::size_t k = 9; k < cells.size(); ++k) {
            const bool bNamed = static_cast<int>(k - 8) <= std::max(c.iDraws, 1);
            ASSERT_EQ(cells[k] != "-", bNamed) << file.Where(c.iLine) << ": number " << k - 8;
            if (bNamed)
                c.aNamed.push_back(cells[k]);
        }
        // Also samples the yard on each side of an edge, so a gap or an overlap between
        // neighbouring rows shows up in the match count below.
        for (const int y : c.yards.Edges(30))
            for (const int d : {-1, 0, 1})
                sampleYards.insert(y + d);
        // The row is moved away here, so its yards have to be read before this line.
        choices.push_back(std::move(c));
    }
    std::map<std::string, std::vector<std::string>> groups; // the sentences of each group
    std::map<std::string, std::string> words;
    const ReferenceBlock& sentences = file.Block("sentences");
    for (std::size_t r = 0; r < sentences.aRows.size(); ++r) {
        const std::string& sName = sentences.aRows[r].at(0);
        // A name already in the map makes emplace report false, so a sentence written twice under
        // one name stops the test instead of being dropped silently.
        ASSERT_TRUE(words.emplace(sName, sentences.aRows[r].at(1)).second) << file.Where(sentences.aRowLines[r]);
        // The group is the part of the name before " / "; a name without it forms a group by its
        // own full name. Sentences of one group are later compared with each other.
        groups[sName.substr(0, sName.find(" / "))].push_back(sName);
    }
    // Checking the names here means the lookups with at() further down can't throw for a sentence
    // that was misspelled in a row.
    for (const InsideChoice& c : choices)
        for (const std::string& sName : c.aNamed)
            ASSERT_TRUE(words.count(sName)) << file.Where(c.iLine) << ": no sentence " << sName;

    // The copy itself: every play of a back matches exactly one row.
    for (const int y : sampleYards)
        for (const InsidePlay& p : InsidePlays(y)) {
            // Zero rows means a play the written choice forgot, and two mean that its conditions
            // overlap. Either would make the comparison below meaningless.
            int n = 0;
            for (const InsideChoice& c : choices)
                n += ChoiceTakes(c, p) ? 1 : 0;
            ASSERT_EQ(n, 1) << file.Name() << ": rows taking " << p.Words();
        }

    const std::string sDrawPlay = "{passer} drops back to pass--no wait, it's going to be a draw play.[B] ";
    // A sentence with {drawOpening} may begin in either of these two ways, and the match accepts
    // both.
    const std::string asOpenings[] = {sDrawPlay + "{runner}", sDrawPlay + "He hands to {runner}"};
    for (const InsideChoice& c : choices)
        for (const int y : c.yards.Edges(30))
            for (const InsidePlay& p : InsidePlays(y)) {
                if (!ChoiceTakes(c, p))
                    continue;
                // "plain" and "lead" both use the same back; what separates them is the lineup set
                // further down.
                const std::int32_t lRunner = p.sCarrier == "fullback" ? kFB : kRB;
                // A number's share is tried at its low end to the right and at
                // its high end to the left; a row of no draw both ways.
                for (const double dEnd : {1e-6, 1 - 1e-6})
                    for (int iNumber = 1; iNumber <= std::max(c.iDraws, 1); ++iNumber) {
                        // Ties direction to the end of the share, so both directions and both ends
                        // are covered in two passes instead of four.
                        const bool bRight = dEnd < 0.5;
                        g = clsGameInfo{};
                        g.lRunner = lRunner;
                        g.iYardage = static_cast<std::int16_t>(y);
                        g.iFumble = p.sFumble == "yes" ? 1 : 0;
                        g.lScoreRunner = p.sScored == "yes" ? lRunner : 0;
                        g.lTackler1 = p.sTackler == "yes" ? kLB : 0;
                        g.lMissedTackle = p.sMissed == "yes" ? kCB : 0;
                        g.lRunBlock = p.sBlocker == "yes" ? kDL : 0;
                        // Set for each play, so a lineup without a fullback doesn't carry over to
                        // the next one.
                        lineup.g_lFB = p.sCarrier == "plain" ? 0 : kFB;
                        // Each number owns an equal share of 0 to 1. For number 3 of 5 that is 0.4
                        // to 0.6, tried at 0.4000002 and 0.5999998, so a rounding slip in the
                        // narrator's range lands on a neighbour and fails.
                        Script(c.iDraws ? std::vector<double>{(iNumber - 1 + dEnd) / c.iDraws} : std::vector<double>{});
                        PBPPlayInputs in;
                        in.iRunKind = p.iKind;
                        in.sDirection = bRight ? "R" : "L";
                        const auto Case = [&] {
                            return file.Where(c.iLine) + ", " + p.Words() + ", direction " + in.sDirection +
                                   (c.iDraws ? ", number " + std::to_string(iNumber) + (bRight ? " low" : " high")
                                             : std::string());
                        };
                        PBPNarration n;
                        // An exception, such as one from a draw that wasn't scripted, is recorded
                        // against this play and the loop goes on; uncaught, it would end the test
                        // and hide the plays after it.
                        try {
                            n = NarrateInsideRun(State(), in);
                        } catch (const std::exception& e) {
                            ADD_FAILURE() << Case() << ": " << e.what();
                            continue;
                        }
                        EXPECT_EQ(DrawsUsed(), c.iDraws ? 1u : 0u) << Case();
                        // Fills the written words independently of the narrator, with names that
                        // aren't recorded turned into "none". The two gain phrases do come from
                        // the shared functions, so their own wording isn't checked here.
                        const std::map<std::string, std::string> values{
                            {"{passer}", Name(kQB)},
                            {"{runner}", Name(lRunner)},
                            {"{tackler}", p.sTackler == "yes" ? Name(kLB) : "none"},
                            {"{missedTackler}", p.sMissed == "yes" ? Name(kCB) : "none"},
                            {"{blocker}", p.sBlocker == "yes" ? Name(kDL) : "none"},
                            {"{direction}", bRight ? "right" : "left"},
                            {"{gainPhrase}", GainPhrase(g.iYardage)},
                            {"{gainResult}", GainResult(g.iYardage)},
                        };
                        // A row with no draw has one name, and the number loop then runs only for
                        // number 1.
                        const std::string sNamed = c.aNamed.at(static_cast<std::size_t>(iNumber - 1));
                        const std::string sLow = Lower(n.sText);
                        std::vector<std::string> readsAs;
                        // The whole group is tried, not just the named sentence. Wording with
                        // "..." can be so loose that it fits two variants, and then the list would
                        // hold two names and fail the comparison at the end.
                        for (const std::string& sName : groups.at(sNamed.substr(0, sNamed.find(" / ")))) {
                            const std::string& sWords = words.at(sName);
                            bool bReads = false;
                            // The opening is filled in first and the names second, because the
                            // openings themselves contain {passer} and {runner}.
                            if (sWords.find("{drawOpening}") == std::string::npos)
                                bReads = ReadsAs(n.sText, sLow, Fill(sWords, values));
                            else
                                for (const std::string& sOpening : asOpenings)
                                    bReads = bReads ||
                                             ReadsAs(n.sText, sLow, Fill(Fill(sWords, {{"{drawOpening}", sOpening}}), values));
                            if (bReads)
                                readsAs.push_back(sName);
                        }
                        EXPECT_EQ(readsAs, std::vector<std::string>{sNamed}) << Case() << "\n  " << n.sText;
                    }
            }
}

// Covers the two ways a quarterback's run arrives: as an inside run of kind 1, told as
// "draw.short", and as an outside run with the route letter "Keeper", told as "broken.short".
TEST_F(PBPRuns, QuarterbackCarriersGoToTheKeeperWithoutADraw) {
    RunCase c{"", kQB, 3, 1, 0, 0, kLB};
    PBPNarration n = Run(&NarrateInsideRun, c);
    EXPECT_EQ(n.sBranch, "draw.short");
    EXPECT_EQ(DrawsUsed(), 0u);
    // The second play is set up by hand because Run has no way to pass a route letter. The empty
    // script makes the expected count of zero draws explicit.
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
    // The key starts with the table's name, since branches such as "gain0to2" and "loss" occur in
    // more than one run table.
    std::set<std::pair<std::string, int>> seen;
    // Seven evenly spread values give every variant of every range from 1 to 3
    // up to 1 to 7.
    std::vector<double> draws;
    // The seven values are 1/14, 3/14 and so on. With four numbers they give 1, 1, 2, 3, 3, 4, 4.
    // A range wider than seven would need more values, or some variants would be missed.
    for (int k = 0; k < 7; ++k)
        draws.push_back((k + 0.5) / 7);
    // The yards touch both sides of the band edges of all these narrators, such as 4 and 5, 6 and
    // 7, 10 and 11, or 19 and 20. A band added elsewhere needs its yards here.
    const std::int16_t yards[] = {-1, 0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16, 19, 20};
    // Reads g and the lineup through State(), so both have to be set before the call. The table
    // name is passed in by the caller because a narration carries only its branch and number.
    const auto Try = [&](PBPNarrator fn, const PBPPlayInputs& in, const std::string& sTable) {
        for (double d : draws) {
            Script({d});
            const PBPNarration n = fn(State(), in);
            seen.insert({sTable + ":" + n.sBranch, n.iVariant});
            if (DrawsUsed() == 0)
                return; // the branch draws nothing: one pass is enough
        }
    };
    // The grid gives 6144 settings: 16 yards, 4 outcomes, 4 carriers, 2 tackler states, 4 extras
    // and 3 run kinds.
    for (std::int16_t y : yards)
        for (int iOutcome = 0; iOutcome < 4; ++iOutcome) // plain, score, fumble recovered, fumble loose
            for (std::int32_t lRunner : {std::int32_t{kQB}, std::int32_t{kRB}, std::int32_t{kFB}, std::int32_t{kWR1}})
                for (std::int32_t lTackler : {std::int32_t{kLB}, std::int32_t{0}})
                    for (int iExtra = 0; iExtra < 4; ++iExtra) // missed tackle, blocker, fullback on the field
                        for (std::int16_t iKind : {std::int16_t{1}, std::int16_t{2}, std::int16_t{4}}) {
                            // Starts each setting from nothing, which also clears the sack that
                            // the quarterback's last tries leave behind.
                            g = clsGameInfo{};
                            g.iYardage = y;
                            g.lScoreRunner = iOutcome == 1 ? lRunner : 0;
                            g.iFumble = iOutcome >= 2 ? 1 : 0;
                            // The two fumble outcomes differ only here: outcome 2 names a player
                            // who recovered the ball, outcome 3 names nobody.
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
                            // Inside and outside runs by the quarterback are told from the
                            // keeper's table and have to be recorded under its name. Reverse and
                            // option keep their own tables whoever carries the ball.
                            const std::string sKeeper = lRunner == kQB ? "QBKeeper" : "";
                            Try(&NarrateInsideRun, in, sKeeper.empty() ? "InsideRun" : sKeeper);
                            Try(&NarrateOutsideRun, in, sKeeper.empty() ? "OutsideRun" : sKeeper);
                            Try(&NarrateReverseRun, in, "ReverseRun");
                            Try(&NarrateOptionRun, in, "OptionRun");
                            // The letter stays set for the sack try below and is cleared before
                            // the inside run is tried once more.
                            in.sRouteLetter = "Keeper";
                            Try(&NarrateOutsideRun, in, sKeeper.empty() ? "OutsideRun" : sKeeper);
                            // These tries come last because they set iSack on the shared g, which
                            // would alter the others. They are limited to the quarterback, where
                            // sKeeper isn't empty.
                            if (lRunner == kQB) {
                                g.iSack = 1;
                                Try(&NarrateOutsideRun, in, sKeeper);
                                in.sRouteLetter.clear();
                                Try(&NarrateInsideRun, in, sKeeper);
                            }
                        }
    // Only the five run tables are held to account; any other table in the list is passed over.
    for (const PBPTableEntry& t : AllSentenceTables()) {
        const std::string sName(t.sName);
        if (sName != "InsideRun" && sName != "OutsideRun" && sName != "ReverseRun" && sName != "OptionRun" &&
            sName != "QBKeeper")
            continue;
        // The key has to be built just as Try builds it, table name, colon and branch, or no
        // sentence would be found.
        for (const PBPSentence& s : t.table)
            EXPECT_TRUE(seen.count({sName + ":" + std::string(s.sBranch), s.iVariant}))
                << sName << " never tells " << s.sBranch << " " << s.iVariant;
    }
}
