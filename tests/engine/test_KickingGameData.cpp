// The kicking game's cards and charts as data, the kick blocker, and the
// record of a kicking play.
#include "engine/KickFixture.h"
#include "engine/STCardList.h"

#include "engine/clsSTPlayList.h"
#include "engine/modSTEngine.h"

#include <gtest/gtest.h>

#include <set>

using namespace kick_test;
using namespace modCardsST;

namespace {

using Card = engine_tests::STCard;
using engine_tests::AllSTCards;

// Two dice are read as tens and units, so the loops give the 36 rolls from 11 to 66. The set drops
// repeats, which lets the tests compare exactly which rows a card can reach, but not how often.
std::set<int> RowsReached(Card card) {
    std::set<int> rows;
    for (int t = 1; t <= 6; ++t)
        for (int u = 1; u <= 6; ++u)
            rows.insert(card(10 * t + u));
    return rows;
}

} // namespace

TEST(KickingCards, EveryRollReachesAChartRowAndNothingElseDoes) {
    // An assert, not an expect: with a different number of cards the loop below would no longer
    // cover what the test claims, so it stops here.
    ASSERT_EQ(AllSTCards().size(), 31u);
    for (const auto& [sName, card] : AllSTCards()) {
        for (int r : RowsReached(card)) {
            EXPECT_GE(r, 1) << sName;
            EXPECT_LE(r, 36) << sName;
        }
        // These three rolls must land in rows 31 to 36. The chart tests below find penalties,
        // injuries and fumbles among those rows.
        for (int lRoll : {23, 43, 63}) {
            EXPECT_GE(card(lRoll), 31) << sName << " " << lRoll;
            EXPECT_LE(card(lRoll), 36) << sName << " " << lRoll;
        }
        // None of these is a roll of two dice: 10 and 20 have no units die, 17, 57 and 67 have a 7
        // there, and 70 has a 7 for tens. The card answers 0, the row that the chart tests use as
        // "no card gives this".
        for (int lNoRoll : {0, 10, 17, 20, 57, 67, 70, 99, -11})
            EXPECT_EQ(card(lNoRoll), 0) << sName << " " << lNoRoll;
    }
    EXPECT_EQ(RowsReached(ReadCardKR2), std::set<int>({14, 21, 22, 31, 33, 36}));
    EXPECT_EQ(RowsReached(ReadCardPR2), std::set<int>({8, 10, 11, 19, 31, 33, 34, 35, 36}));
    // Spot rows, one per kind.
    EXPECT_EQ(ReadCardKO5(11), 25);
    EXPECT_EQ(ReadCardKO5(16), 18);
    EXPECT_EQ(ReadCardKR1(66), 9);
    EXPECT_EQ(ReadCardPunt3(52), 26);
    EXPECT_EQ(ReadCardDefRetOther(66), 3);
    // The place kicker's card serves field goals and tries alike.
    for (Card card : {ReadCardFG5, ReadCardFG4, ReadCardFG3, ReadCardFG2}) {
        EXPECT_EQ(card(43), 35);
        EXPECT_EQ(card(63), 36);
    }
    // The weakest card differs on the same two rolls: 43 leads to row 33 and 63 to row 35, where
    // the other four give 35 and 36.
    EXPECT_EQ(ReadCardFG1(43), 33);
    EXPECT_EQ(ReadCardFG1(63), 35);
}

TEST(KickingCards, TheGradeChoosesTheCard) {
    // The cases include grades outside 1 to 5. A kickoff or field goal grade of 0 and a kick
    // return grade of 6 fall back to the grade 1 card, while defensive returns have a separate
    // card for 0 and 6.
    struct Case {
        eSTCard eKind;
        std::int16_t iGrade;
        Card expected;
    } cases[] = {
        {eSTCard::KO, 5, ReadCardKO5},   {eSTCard::KO, 2, ReadCardKO2},     {eSTCard::KO, 1, ReadCardKO1},
        {eSTCard::KO, 0, ReadCardKO1},   {eSTCard::KR, 6, ReadCardKR1},     {eSTCard::PR, 3, ReadCardPR3},
        {eSTCard::Punt, 4, ReadCardPunt4}, {eSTCard::FG, 0, ReadCardFG1},   {eSTCard::DefRet, 1, ReadCardDefRet1},
        {eSTCard::DefRet, 5, ReadCardDefRet5}, {eSTCard::DefRet, 0, ReadCardDefRetOther},
        {eSTCard::DefRet, 6, ReadCardDefRetOther},
    };
    // All 36 rolls are compared because different cards can agree on a single one: the field goal
    // cards 2 to 5 all give 35 for a 43.
    for (const Case& c : cases)
        for (int t = 1; t <= 6; ++t)
            for (int u = 1; u <= 6; ++u)
                EXPECT_EQ(ReadCardByGrade(c.eKind, c.iGrade, 10 * t + u), c.expected(10 * t + u))
                    << static_cast<int>(c.eKind) << " grade " << c.iGrade;
}

TEST(KickingCharts, PlaceKickCharts) {
    KickFixture f;
    clsGameInfo& g = G();
    // The result is preset to 9, a value no expectation uses, so a chart that writes no result
    // shows up. Injury and penalty are cleared on every call, but the fumble count is not.
    auto fg = [&](int iRow, int iToGoal, std::int16_t& iPenalty) {
        g.iFGResult = 9;
        g.iInjury = 0;
        iPenalty = 0;
        modSTEngine::ReadFieldGoalChart(iRow, static_cast<std::int16_t>(iToGoal), iPenalty);
        return g.iFGResult;
    };
    std::int16_t iPenalty = 0;
    // The penalty mark stands on rows 31, 35 and 36 of every chart, the try's included.
    for (int iToGoal : {5, 15, 25, 35, 45})
        for (int iRow = 1; iRow <= 36; ++iRow) {
            fg(iRow, iToGoal, iPenalty);
            EXPECT_EQ(iPenalty, iRow == 31 || iRow >= 35 ? 1 : 0) << iRow << " at " << iToGoal;
        }
    for (int iRow = 1; iRow <= 36; ++iRow) {
        iPenalty = 0;
        modSTEngine::ExtraPointChart(iRow, iPenalty);
        EXPECT_EQ(iPenalty, iRow == 31 || iRow >= 35 ? 1 : 0) << iRow;
    }
    // Distances 9 and 10 stand on either side of a chart boundary, so the same row 4 changes from
    // a miss to a good kick although the ball is farther away.
    EXPECT_EQ(fg(4, 9, iPenalty), 0);   // good only at 7 or less on the short chart
    EXPECT_EQ(fg(4, 10, iPenalty), 1);  // good at exactly 10 on the next
    EXPECT_EQ(fg(1, 45, iPenalty), 1);
    EXPECT_EQ(fg(17, 46, iPenalty), 0);
    EXPECT_EQ(fg(3, 40, iPenalty), 1);
    EXPECT_EQ(fg(18, 41, iPenalty), 0);
    EXPECT_EQ(fg(5, 44, iPenalty), 0);
    EXPECT_EQ(fg(12, 5, iPenalty), -1);
    EXPECT_EQ(fg(30, 45, iPenalty), -1);
    EXPECT_EQ(fg(16, 25, iPenalty), -1);
    EXPECT_EQ(fg(33, 25, iPenalty), -22);
    EXPECT_EQ(g.iFumble, 1);
    EXPECT_EQ(fg(32, 15, iPenalty), 0); // a miss with an injury
    // Read before the next call of fg, which sets the injury back to 0.
    EXPECT_EQ(g.iInjury, 1);
    EXPECT_EQ(fg(0, 19, iPenalty), 1); // no card gives row 0: good from close in, missed from afar
    EXPECT_EQ(fg(0, 20, iPenalty), 0);
    // The try: row 16 is good, row 32 a block without an injury, row 0 good.
    for (auto [iRow, iResult] : {std::pair{16, 1}, std::pair{32, -1}, std::pair{0, 1}, std::pair{6, 0}}) {
        // The result is not preset here. The expected values 1, -1, 1, 0 each differ from the one
        // left before them, starting from the 0 of the last field goal, so a chart that wrote
        // nothing would still fail.
        g.iInjury = 0;
        modSTEngine::ExtraPointChart(iRow, iPenalty);
        EXPECT_EQ(g.iFGResult, iResult) << iRow;
        EXPECT_EQ(g.iInjury, 0) << iRow;
    }
}

TEST(KickingCharts, KickAndPuntCharts) {
    KickFixture f;
    clsGameInfo& g = G();
    std::int16_t iDistance = 0, iPenalty = 0, iRecovery = 0;
    std::string sCode;
    // A chart may leave outputs untouched, as row 0 does, so values of an earlier call would
    // otherwise pass for results of the next. Fields of the game record, such as the injury, are
    // not cleared here.
    auto reset = [&] {
        iDistance = 0;
        iPenalty = 0;
        iRecovery = 0;
        sCode.clear();
    };
    modSTEngine::KickoffChart(1, iDistance, sCode, iPenalty);
    EXPECT_EQ(std::tie(iDistance, sCode, iPenalty), std::make_tuple(std::int16_t{73}, std::string("TB"), std::int16_t{0}));
    reset();
    modSTEngine::OnsideKickChart(18, iDistance, sCode, iPenalty, iRecovery);
    EXPECT_EQ(std::tie(iDistance, sCode, iRecovery), std::make_tuple(std::int16_t{11}, std::string("P11"), std::int16_t{1}));
    reset();
    modSTEngine::SafetyKickChart(32, iDistance, sCode, iPenalty);
    EXPECT_EQ(std::tie(iDistance, sCode, iPenalty), std::make_tuple(std::int16_t{21}, std::string("P1"), std::int16_t{1}));
    reset();
    modSTEngine::KickoffChart(32, iDistance, sCode, iPenalty);
    EXPECT_EQ(g.iInjury, 1);
    // The onside chart goes out of bounds only on rows 16, 24 and 34.
    for (int iRow = 1; iRow <= 36; ++iRow) {
        // Without this reset the "OB" of row 16 could stay in sCode and count for a later row that
        // sets no code.
        reset();
        modSTEngine::OnsideKickChart(iRow, iDistance, sCode, iPenalty, iRecovery);
        EXPECT_EQ(sCode == "OB", iRow == 16 || iRow == 24 || iRow == 34) << iRow;
    }
    // A row no card gives writes nothing.
    reset();
    // The 7 is a marker: it has to come back unchanged, which a chart that stored 0 for an unknown
    // row would not do.
    iDistance = 7;
    modSTEngine::KickoffChart(0, iDistance, sCode, iPenalty);
    EXPECT_EQ(iDistance, 7);
    EXPECT_EQ(sCode, "");

    // The punt chart by the yards to the goal line: row 2 differs on each.
    struct PuntCase {
        int iToGoal;
        std::vector<double> aDraws;
        int iDistance;
        const char* sCode;
    } punts[] = {
        {50, {}, 1, "OBY"},
        {51, {}, 9, "DNY"},
        {85, {}, 9, "DNY"},
        {86, Rolls({D100(90), Range(54, 50, 60)}), 54, "DN"},
        {99, Rolls({D100(91), Range(77, 60, 77), D100(51), Range(4, 1, 4)}), 73, "DN"},
    };
    for (const PuntCase& c : punts) {
        // The punt chart takes no distance argument, so the ball has to be placed before it is
        // read. The cases 50 and 51, and 85 and 86, stand on either side of a change of chart.
        KickFixture::HomeSnapAt(c.iToGoal);
        reset();
        // The draws are scripted in the order the chart asks for them. From 99 yards, 91 picks the
        // range 60 to 77, 77 is drawn, 51 means subtract, and 4 is the spread: 77 - 4 = 73.
        WithDraws(c.aDraws, [&] { modSTEngine::ReadPuntChart(2, iDistance, sCode, iPenalty); });
        EXPECT_EQ(iDistance, c.iDistance) << c.iToGoal;
        EXPECT_EQ(sCode, c.sCode) << c.iToGoal;
    }
    // 54 yards are never spread, 55 are.
    KickFixture::HomeSnapAt(70);
    reset();
    WithDraws(Range(54, 53, 56), [&] { modSTEngine::ReadPuntChart(4, iDistance, sCode, iPenalty); });
    EXPECT_EQ(iDistance, 54);
    reset();
    // A spread draw of 50 adds where the 51 above subtracted: 55 + 2 = 57.
    WithDraws(Rolls({Range(55, 53, 56), D100(50), Range(2, 1, 4)}),
              [&] { modSTEngine::ReadPuntChart(4, iDistance, sCode, iPenalty); });
    EXPECT_EQ(iDistance, 57);
    // A blocked punt sets no code, a negative distance and the blocker.
    KickFixture::HomeSnapAt(40);
    reset();
    WithDraws(BlockerDraws(5, 10), [&] { modSTEngine::ReadPuntChart(13, iDistance, sCode, iPenalty); });
    EXPECT_EQ(iDistance, -18);
    EXPECT_EQ(sCode, "");
    // Home punts, so the blocker comes from the away coverage unit. Reading the blocked row is
    // enough to choose him; the test does not call the chooser itself.
    EXPECT_EQ(g.lBlockPlayer, kAwayUnit + Cov + 5);
    EXPECT_EQ(g.lBlockRecover, kAwayUnit + Cov + 5);
}

TEST(KickingCharts, ReturnCharts) {
    KickFixture f;
    clsGameInfo& g = G();
    std::int16_t iYards = 0, iPenalty = 0;
    // A long kickoff return is often caught: 100 stays, or becomes 40 to 70, or 30 to 60.
    for (auto [iDraw, aMore, iExpected] :
         {std::tuple{70, std::vector<double>{}, 100}, std::tuple{71, Range(40, 40, 70), 40},
          std::tuple{81, Range(60, 30, 60), 60}}) {
        WithDraws(Rolls({D100(iDraw), aMore}), [&] { modSTEngine::KickReturnChart(13, iYards, iPenalty); });
        EXPECT_EQ(iYards, iExpected) << iDraw;
    }
    // Row 0 writes nothing, but the long-return rule still looks at the yards passed in.
    iYards = 80;
    WithDraws(Rolls({D100(81), Range(35, 30, 60)}), [&] { modSTEngine::KickReturnChart(0, iYards, iPenalty); });
    EXPECT_EQ(iYards, 35);
    // Fumbles: the return charts add to the count, the kickoff chart sets it.
    g.iFumble = 1;
    // The count starts at 1 so that adding and setting can be told apart: the punt return makes it
    // 2, and the kickoff return brings it back to 1. From 0, both would give 1.
    modSTEngine::PuntReturnChart(33, iYards, iPenalty);
    EXPECT_EQ(g.iFumble, 2);
    modSTEngine::KickReturnChart(33, iYards, iPenalty);
    EXPECT_EQ(g.iFumble, 1);
    g.iFumble = 0;
    modSTEngine::InterceptionReturnChart(34, iYards, iPenalty);
    EXPECT_EQ(iYards, 15);
    EXPECT_EQ(g.iFumble, 0);

    // The fumble-return chart: a row rolled again, the cut short of the goal line, the floor of 0.
    KickFixture::HomeSnapAt(8);
    struct Case {
        int iRow;
        std::vector<double> aDraws;
        int iYards, iRowUsed;
    } cases[] = {
        {29, Rolls({D100(80), D100(50)}), 0, 29},
        {29, Rolls({D100(81), Range(15, 15, 19), D100(50)}), 59, 15},
        {29, Rolls({D100(81), Range(19, 15, 19), D100(50)}), 0, 19},
        {9, Rolls({D100(91), Range(5, 5, 8), D100(91)}), 0, 5}, // 37 yards from 8 out, cut to -2: 0
        {1, D100(90), 100, 1},
        {0, D100(50), 0, 0},
    };
    for (const Case& c : cases) {
        // The chart takes the row by reference and overwrites it when it rolls again. Row 29 stays
        // with a draw of 80, but 81 draws a new row from 15 to 19, so the caller learns which row
        // was really used.
        std::int32_t lRow = c.iRow;
        iYards = 0;
        WithDraws(c.aDraws, [&] { modSTEngine::FumbleReturnChart(lRow, iYards, iPenalty); });
        EXPECT_EQ(iYards, c.iYards) << c.iRow;
        EXPECT_EQ(lRow, c.iRowUsed) << c.iRow;
    }
}

TEST(KickBlocker, TheBestOfTheCoverageUnitAndWhoFallsOnTheBall) {
    KickFixture f;
    clsGameInfo& g = G();
    // Place 7 has the best score and blocks. A draw of 26 gives the ball to place 4, while 25, in
    // the next call, leaves it with the blocker.
    WithDraws(BlockerDraws(7, 26, 10, 4), [] { modSTEngine::ChooseKickBlocker(); });
    EXPECT_EQ(g.lBlockPlayer, kAwayUnit + Cov + 7);
    EXPECT_EQ(g.lBlockRecover, kAwayUnit + Cov + 4);
    WithDraws(BlockerDraws(7, 25, 10, 4), [] { modSTEngine::ChooseKickBlocker(); });
    EXPECT_EQ(g.lBlockRecover, kAwayUnit + Cov + 7);
    // Equal scores: the lower place blocks.
    WithDraws(BlockerDraws(0, 25), [] { modSTEngine::ChooseKickBlocker(); });
    EXPECT_EQ(g.lBlockPlayer, kAwayUnit + Cov + 1);
    // With places 2 to 12 empty, place 1 is the sole candidate. The draw of 26 then looks for
    // somebody else to recover and finds nobody, which is recorded as 0.
    for (std::int16_t i = 2; i <= 12; ++i)
        ST(kAway).SetCoverage(i, 0);
    WithDraws(BlockerDraws(1, 26, 1), [] { modSTEngine::ChooseKickBlocker(); });
    EXPECT_EQ(g.lBlockPlayer, kAwayUnit + Cov + 1);
    EXPECT_EQ(g.lBlockRecover, 0);
    ST(kAway).SetCoverage(1, 0);
    WithDraws(D100(10), [] { modSTEngine::ChooseKickBlocker(); });
    // Both ids were last written for an earlier block, so an empty unit has to overwrite the old
    // blocker with 0 and not merely skip the choice.
    EXPECT_EQ(g.lBlockPlayer, 0);
    EXPECT_EQ(g.lBlockRecover, 0);
}

TEST(STPlay, TotalsTheSpecialistsAndFillsUpWithCoverage) {
    KickFixture f;
    const clsSTDepth& st = ST(kHome);
    // Sums the coverage rating of places iFrom to iTo, both included, as the yardstick for the
    // totals below.
    auto cover = [&](int iFrom, int iTo) {
        double d = 0;
        for (int i = iFrom; i <= iTo; ++i)
            d += P(st.GetCoverage(static_cast<std::int16_t>(i))).GetSTCover(1);
        return d;
    };
    P(kHomeUnit + KR1).PlayerSkills().KickReturn = 40;
    P(kHomeUnit + KR2).PlayerSkills().KickReturn = 30;
    P(kHomeUnit + LS).PlayerSkills().LongSnapping = 70;
    clsSTPlay play;
    // Ten players are counted. Each specialist takes the place of one coverage man from the end:
    // none leaves places 1 to 10, three leave 1 to 7, and two returners leave 1 to 8.
    EXPECT_DOUBLE_EQ(play.GetTotal(kHome), cover(1, 10));
    play.NumHolder = 1;
    play.NumK = 1;
    play.NumLS = 1;
    const clsPlayer& holder = P(kHomeUnit + Holder);
    EXPECT_DOUBLE_EQ(play.GetTotal(kHome),
                     holder.GetHolder(holder.pos) + P(kHomeUnit + K).GetKOverall() + 70 + cover(1, 7));
    clsSTPlay returns;
    returns.NumKR = 3; // counts two
    // The 70 here is the two returners' 40 + 30, not the long snapper's 70 of the total above.
    EXPECT_DOUBLE_EQ(returns.GetTotal(kHome), 70 + cover(1, 8));
    // An unknown team number gives a total of 0.
    EXPECT_EQ(returns.GetTotal(99), 0);
}

TEST(STPlay, TheNameAndTheKeyedList) {
    clsSTPlay play;
    play.SetName("Punt block left side formation");
    // The name is cut to its first 20 characters; a shorter one comes back without padding.
    EXPECT_EQ(play.GetName(), "Punt block left side");
    play.SetName("Kick");
    EXPECT_EQ(play.GetName(), "Kick");

    clsSTPlayList list;
    auto a = std::make_shared<clsSTPlay>();
    // The id is set before Add because the list files the play under its id as text.
    a->Id = 4;
    list.Add(a);
    EXPECT_EQ(list.Item("4"), a);
    EXPECT_EQ(list.Item("5"), nullptr);
    auto b = std::make_shared<clsSTPlay>();
    b->Id = 7;
    list.StoreItem("4", b); // the old key goes, the play is filed under its own id
    EXPECT_EQ(list.Item("4"), nullptr);
    EXPECT_EQ(list.Item("7"), b);
    // StoreItem replaced the play and did not add a second one.
    EXPECT_EQ(list.Count(), 1);
}
