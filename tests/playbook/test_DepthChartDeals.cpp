// How the fillers deal their rankings over the slots they own: the receivers'
// rows, the pair rules, the line and linebacker gaps, the safeties and nickel
// backs. Players are named in rank order (A best) unless a case says otherwise.
#include "DepthChartFixture.h"

#include <functional>
#include <vector>

using namespace depthchart_tests;
using namespace modDepthChartAI;

namespace {

struct DealCase {
    const char* sName;
    void (*fnSetup)(DepthChartTest&);
    std::function<void()> fnFill;
    std::vector<std::pair<const char*, const char*>> expected; // slot key, entries as letters
};

void PrintTo(const DealCase& c, std::ostream* os) { *os << c.sName; }

std::function<void()> Run(eFillStatus (*fill)(const std::string&)) {
    return [fill] { EXPECT_EQ(fill(kTeamId), eFillStatus::Filled); };
}

// Linebackers around the gaps: A, B, C, D start or back up; E and F are free,
// E the better. G, the best of all, starts at RILB when a case puts him there.
void LinebackerGapRoster(DepthChartTest& t, std::int16_t iDefense) {
    t.Team().iDefense = iDefense;
    t.Add('A', ILB, 90);
    t.Add('B', OLB, 90);
    t.Add('C', OLB, 90);
    t.Add('D', OLB, 50);
    t.Add('E', ILB, 80);
    t.Add('F', OLB, 70);
    t.Add('G', ILB, 95);
    t.Put("MLB", "A");
    t.Put("SLB", "B D");
    t.Put("WLB", "C");
}

// Starting corners A and B and safeties C and D, safety backups empty.
void SecondaryStarters(DepthChartTest& t) {
    t.Add('A', CB, 90);
    t.Add('B', CB, 90);
    t.Add('C', FS, 90);
    t.Add('D', SS, 90);
    t.Put("PCB", "A");
    t.Put("SCB", "B");
    t.Put("FS", "C");
    t.Put("SS", "D");
}

const std::vector<DealCase>& Cases() {
    static const std::vector<DealCase> cases = {
        // Receivers: the two starters differ, SE and FL share their backups,
        // and the third receiver is the best one starting at neither.
        {"ReceiversAToG", [](DepthChartTest& t) { t.Ranked(WR, "ABCDEFG"); }, Run(FillReceivers),
         {{"SE", "A C D E F"}, {"FL", "B C D E F"}, {"ThirdWR", "C D E F G"}}},
        {"ReceiverLockedAtFL2CanStillPlaySEAndThirdWR",
         [](DepthChartTest& t) {
             t.Ranked(WR, "ABCDEFG");
             t.Put("FL", "- E");
             t.Lock("FL", 2);
         },
         Run(FillReceivers), {{"SE", "A C D E F"}, {"FL", "B E C D F"}, {"ThirdWR", "C D E F G"}}},
        {"ReceiverLockedAtSE2PlaysNowhereElse",
         [](DepthChartTest& t) {
             t.Ranked(WR, "ABCDEFG");
             t.Put("SE", "- E");
             t.Lock("SE", 2);
         },
         Run(FillReceivers), {{"SE", "A E C D F"}, {"FL", "B C D F G"}, {"ThirdWR", "C D F G -"}}},
        {"NoReceiverLeavesTheRowsEmpty",
         [](DepthChartTest& t) {
             t.Add('R', RB);
             t.Put("RB", "- R");
         },
         Run(FillReceivers), {{"SE", "- - - - -"}, {"FL", "- - - - -"}, {"ThirdWR", "- - - - -"}}},
        {"ThreeReceiversBorrowBackupBacksForRowsFourAndFive",
         [](DepthChartTest& t) {
             t.Ranked(WR, "ABC");
             t.Add('R', RB, 0);
             t.Add('F', FB, 30); // the better receiver of the two
             t.Put("RB", "- R");
             t.Put("FB", "- F");
         },
         Run(FillReceivers), {{"SE", "A C F R -"}, {"FL", "B C F R -"}, {"ThirdWR", "C F R - -"}}},

        // Pair rules A and D share the backups; B and C move each backup one rank down.
        {"EndsByRuleA", [](DepthChartTest& t) { t.Ranked(DE, "ABCDEF"); }, Run(FillDefensiveEnds),
         {{"LDE", "A C D E F"}, {"RDE", "B C D E F"}}},
        {"TacklesByRuleB", [](DepthChartTest& t) { t.Ranked(DT, "ABCDEF"); }, Run(FillDefensiveTackles),
         {{"LDT", "A B C D E"}, {"RDT", "B C D E F"}}},
        {"InsideLinebackersByRuleC", [](DepthChartTest& t) { t.Ranked(ILB, "ABCDEF"); }, Run(FillInsideLinebackers),
         {{"MLB", "A B C D E"}, {"RILB", "B C D E F"}}},
        {"OutsideLinebackersByRuleD", [](DepthChartTest& t) { t.Ranked(OLB, "ABCDEF"); }, Run(FillOutsideLinebackers),
         {{"SLB", "A C D E F"}, {"WLB", "B C D E F"}}},
        {"CornersByRuleD", [](DepthChartTest& t) { t.Ranked(CB, "ABCDEF"); }, Run(FillCornerbacks),
         {{"PCB", "A C D E F"}, {"SCB", "B C D E F"}}},
        {"LockedEndStaysACandidateForTheOtherSide",
         [](DepthChartTest& t) {
             t.Ranked(DE, "ABCDEF");
             t.Put("LDE", "C");
             t.Lock("LDE", 1);
         },
         Run(FillDefensiveEnds), {{"LDE", "C B D E F"}, {"RDE", "A B D E F"}}},
        {"Guards", [](DepthChartTest& t) { t.Ranked(OG, "ABCDEF"); }, Run(FillGuards),
         {{"LG", "A C D E F"}, {"RG", "B C D E F"}}},
        {"OffensiveTackles", [](DepthChartTest& t) { t.Ranked(OT, "ABCDEF"); }, Run(FillTackles),
         {{"LT", "A C D E F"}, {"RT", "B C D E F"}}},
        {"TackleLockedAtLT3IsFilledAround",
         [](DepthChartTest& t) {
             t.Ranked(OT, "ABCDEF");
             t.Put("LT", "- - B");
             t.Lock("LT", 3);
         },
         Run(FillTackles), {{"LT", "A C B D E"}, {"RT", "B C D E F"}}},

        // Line gaps: the best lineman starting nowhere on the line, backups included.
        {"LineGapsAtC1AndRT2",
         [](DepthChartTest& t) {
             t.Add('G', OG, 90);
             t.Add('H', OG, 90);
             t.Add('S', OT, 90);
             t.Add('T', OT, 90);
             t.Add('X', C, 50);
             t.Add('Q', OG, 80);
             t.Add('Y', OG, 40);
             t.Add('Z', OT, 40);
             t.Add('A', C, 70);
             t.Put("C", "- X");
             t.Put("LG", "G Q");
             t.Put("RG", "H Y");
             t.Put("LT", "S Z");
             t.Put("RT", "T -");
         },
         Run(FillLineGaps), {{"C", "Q X - - -"}, {"RT", "T A - - -"}, {"LG", "G Q - - -"}}},

        // Without ends the fifth lineman fills the empty line entries.
        {"RosterWithoutEnds", [](DepthChartTest& t) { t.Ranked(DT, "ABCDEF"); },
         [] { EXPECT_EQ(FillDefenseDepth(kTeamId, 0), eFillStatus::Filled); },
         {{"LDE", "C E - - -"}, {"RDE", "D E - - -"}, {"LDT", "A B C D E"}, {"RDT", "B C D E F"},
          {"DLDepth", "E F - - -"}}},

        // Linebacker gaps: the 3-4 gives RILB a player of his own; other fronts
        // give him the one the empty backups share.
        {"LinebackerGapsThreeFour", [](DepthChartTest& t) { LinebackerGapRoster(t, 2); }, Run(FillLinebackerGaps),
         {{"MLB", "A E - - -"}, {"RILB", "G - - - -"}, {"WLB", "C E - - -"}, {"SLB", "B D - - -"}}},
        {"LinebackerGapsFourThree", [](DepthChartTest& t) { LinebackerGapRoster(t, 1); }, Run(FillLinebackerGaps),
         {{"MLB", "A G - - -"}, {"RILB", "G - - - -"}, {"WLB", "C G - - -"}}},
        {"RILBStarterFillsGapsOnlyInTheFourThree",
         [](DepthChartTest& t) {
             LinebackerGapRoster(t, 1);
             t.Put("RILB", "G");
             t.Put("WLB", "C D");
         },
         Run(FillLinebackerGaps), {{"MLB", "A G - - -"}}},
        {"RILBStarterLeftOutInOtherFronts",
         [](DepthChartTest& t) {
             LinebackerGapRoster(t, 3);
             t.Put("RILB", "G");
             t.Put("WLB", "C D");
         },
         Run(FillLinebackerGaps), {{"MLB", "A E - - -"}, {"RILB", "G - - - -"}}},
        {"LinebackerGapsWithNothingMissing",
         [](DepthChartTest& t) {
             LinebackerGapRoster(t, 1);
             t.Put("MLB", "A E");
             t.Put("WLB", "C F");
         },
         Run(FillLinebackerGaps), {{"MLB", "A E - - -"}, {"WLB", "C F - - -"}, {"SLB", "B D - - -"}, {"RILB", "- - - - -"}}},

        // Safeties: a backup crosses over; with none, the best free back backs up
        // both and is also the first nickel back.
        {"SafetyCrossFill",
         [](DepthChartTest& t) {
             SecondaryStarters(t);
             t.Add('X', SS);
             t.Put("SS", "D X");
         },
         Run(CrossFillSafetyBackups), {{"FS", "C X - - -"}, {"SS", "D X - - -"}}},
        {"NickelBacksFillBothSafetyBackups",
         [](DepthChartTest& t) {
             SecondaryStarters(t);
             t.Add('E', CB, 70);
             t.Add('F', FS, 40);
         },
         [] {
             CrossFillSafetyBackups(kTeamId);
             FillNickelBacks(kTeamId);
         },
         {{"FS", "C E - - -"}, {"SS", "D E - - -"}, {"DBDepth", "E F - - -"}}},
        {"NickelBacksStartEmptySafetySlots",
         [](DepthChartTest& t) {
             t.Ranked(CB, "ABCDE");
             t.Put("PCB", "A");
             t.Put("SCB", "B");
         },
         Run(FillNickelBacks), {{"FS", "C E - - -"}, {"SS", "D E - - -"}, {"DBDepth", "E - - - -"}}},
        {"DoubtfulSafetyKeepsHisOverallDoubtfulCornerDoesNot",
         [](DepthChartTest& t) {
             SecondaryStarters(t);
             t.Add('E', CB, 80).InjuryReport = 3;
             t.Add('F', SS, 70).InjuryReport = 3;
         },
         Run(FillNickelBacks), {{"DBDepth", "F E - - -"}}},

        // The wing back: never the RB starter; a tight end above 35 gives 30
        // away and a fullback above 25 gives 15 (scores here are exact).
        {"WingbackPositionPenalties",
         [](DepthChartTest& t) {
             t.Plain('S', RB, 50, 50);
             t.Put("RB", "S");
             t.Plain('R', RB, 10, 10);
             t.Plain('T', TE, 36, 36); // 6
             t.Plain('U', TE, 35, 35); // stays 35
             t.Plain('F', FB, 26, 26); // 11
             t.Plain('G', FB, 25, 25); // stays 25
         },
         Run(FillWingback), {{"Wingback", "U G F R T"}}},
    };
    return cases;
}

class DepthChartDeals : public DepthChartTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DepthChartDeals, Deal) {
    const DealCase& c = GetParam();
    c.fnSetup(*this);
    c.fnFill();
    for (const auto& [sKey, sExpected] : c.expected)
        EXPECT_EQ(Slot(sKey), sExpected) << sKey;
}

INSTANTIATE_TEST_SUITE_P(DepthChart, DepthChartDeals, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.sName); });

} // namespace
