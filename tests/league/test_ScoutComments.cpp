// The scouts' comment numbers and the sentences behind them.
#include "league/DevFixture.h"

#include "league/modFutureComments.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace league_test;
using namespace modFutureComments;

namespace {

using NumFn = std::int16_t (*)(const std::string&, std::int16_t);
using TextFn = std::string (*)(std::int16_t);

// A number is 12 for each category before this one, plus 3 for each grade below this one, plus a
// draw from 1 to 3. Quarterback "Touch" at grade 2 is the second category, so 12 + 3 + 1 to 3
// gives 16 to 18.
TEST(ScoutCommentNumbers, ACategoryAndGradeGiveOneOfThreeNumbers) {
    struct Case {
        NumFn fn;
        const char* sGroup;
        const char* sCategory;
        std::int16_t iGrade, iLow, iHigh;
    };
    // The place of a category depends on the group, so one name leads to different numbers:
    // "Instincts" starts at 49 for QB, 73 for RB and 97 for OLB. The last-category rows also fix
    // the size of each group's range, for 48 + 9 + 3 = 60 is the highest QB number.
    const Case cases[] = {
        {GetQBCommentNum, "QB", "Accuracy", 1, 1, 3},      {GetQBCommentNum, "QB", "Accuracy", 4, 10, 12},
        {GetQBCommentNum, "QB", "Touch", 2, 16, 18},       {GetKCommentNum, "K", "Accuracy", 1, 13, 15},
        {GetQBCommentNum, "QB", "Instincts", 1, 49, 51},   {GetRBCommentNum, "RB", "Instincts", 1, 73, 75},
        {GetOLBCommentNum, "OLB", "Instincts", 1, 97, 99}, {GetDBCommentNum, "DB", "Instincts", 1, 97, 99},
        // Every group's last numbers: its last category at grade 4.
        {GetQBCommentNum, "QB", "Instincts", 4, 58, 60},   {GetRBCommentNum, "RB", "Instincts", 4, 82, 84},
        {GetFBCommentNum, "FB", "Agility", 4, 58, 60},     {GetWRCommentNum, "WR", "Running", 4, 58, 60},
        {GetTECommentNum, "TE", "Pass Block", 4, 70, 72},  {GetOLCommentNum, "OL", "Strength", 4, 58, 60},
        {GetDLCommentNum, "DL", "Strength", 4, 82, 84},    {GetILBCommentNum, "ILB", "Coverage", 4, 94, 96},
        {GetOLBCommentNum, "OLB", "Instincts", 4, 106, 108}, {GetDBCommentNum, "DB", "Instincts", 4, 106, 108},
        {GetKCommentNum, "K", "Kickoffs", 4, 46, 48},      {GetPCommentNum, "P", "Kickoffs", 4, 58, 60},
        // Every group's first numbers.
        {GetRBCommentNum, "RB", "Inside Run", 1, 1, 3},    {GetFBCommentNum, "FB", "Inside Run", 1, 1, 3},
        {GetWRCommentNum, "WR", "Hands", 1, 1, 3},         {GetTECommentNum, "TE", "Hands", 1, 1, 3},
        {GetOLCommentNum, "OL", "Run Block", 1, 1, 3},     {GetDLCommentNum, "DL", "Rush Moves", 1, 1, 3},
        {GetILBCommentNum, "ILB", "Blitzing", 1, 1, 3},    {GetOLBCommentNum, "OLB", "Blitzing", 1, 1, 3},
        {GetDBCommentNum, "DB", "Blitzing", 1, 1, 3},      {GetKCommentNum, "K", "Leg Strength", 1, 1, 3},
        {GetPCommentNum, "P", "Leg Strength", 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sGroup << " " << c.sCategory << " grade " << c.iGrade);
        // One scripted draw serves one call. The lowest, the middle and the highest draw give the
        // three neighbouring numbers in turn, so both ends of the range are covered.
        Script draws({kLow, Draw(1, 3, 2), kHigh}, 0);
        EXPECT_EQ(c.fn(c.sCategory, c.iGrade), c.iLow);
        EXPECT_EQ(c.fn(c.sCategory, c.iGrade), c.iLow + 1);
        EXPECT_EQ(c.fn(c.sCategory, c.iGrade), c.iHigh);
    }
}

// Categories match letter for letter: a small first letter or a blank at the end is enough to
// miss. "Instincts" is a category for OLB but not for ILB, so the lookup also depends on the
// group.
TEST(ScoutCommentNumbers, AnUnknownCategoryGivesNoCommentAndDrawsNothing) {
    Script none({}, 0);
    EXPECT_EQ(GetQBCommentNum("Speed", 1), 0);
    EXPECT_EQ(GetQBCommentNum("accuracy", 1), 0);
    EXPECT_EQ(GetQBCommentNum("Accuracy ", 1), 0);
    EXPECT_EQ(GetILBCommentNum("Instincts", 1), 0);
    // A draw spent on an unknown category would shift the random numbers that later code receives,
    // so 0 has to come back before anything is drawn.
    EXPECT_EQ(none.Used(), 0u);
}

// The highest valid number has to agree with the number functions above. The DL numbers run to 84
// and serve both DE and DT, and the DB numbers run to 108 and serve both CB and S, so those pairs
// have the same count.
struct Table {
    TextFn fn;
    const char* sName;
    std::int16_t iCount;
};
const Table kTables[] = {
    {GetQBCommentText, "QB", 60},    {GetRBCommentText, "RB", 84},    {GetFBCommentText, "FB", 60},
    {GetWRCommentText, "WR", 60},    {GetTECommentText, "TE", 72},    {GetOLCommentText, "OL", 60},
    {GetDECommentText, "DE", 84},    {GetDTCommentText, "DT", 84},    {GetILBCommentText, "ILB", 96},
    {GetOLBCommentText, "OLB", 108}, {GetCBCommentText, "CB", 108},   {GetSCommentText, "S", 108},
    {GetKCommentText, "K", 48},      {GetPCommentText, "P", 60},
};

TEST(ScoutCommentTexts, EveryNumberOfATableHasItsOwnSentenceAndNoOtherNumberHasOne) {
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.sName);
        // Started afresh for each table, so a sentence may be used at two positions but not twice
        // at one.
        std::set<std::string> seen;
        for (std::int16_t n = 1; n <= t.iCount; ++n) {
            const std::string s = t.fn(n);
            EXPECT_FALSE(s.empty()) << n;
            EXPECT_TRUE(seen.insert(s).second) << n << " repeats " << s;
        }
        // Number 0 is what an unknown category yields, so it must give an empty text and not the
        // first sentence. One past the count checks the upper end; the cast is needed because the
        // addition yields an int.
        for (const std::int16_t n : {std::int16_t{0}, std::int16_t{-1}, static_cast<std::int16_t>(t.iCount + 1)})
            EXPECT_EQ(t.fn(n), "") << n;
    }
}

TEST(ScoutCommentTexts, GivenSentencesStandLetterForLetterAtTheirNumbers) {
    struct Case {
        TextFn fn;
        std::int16_t iComment;
        const char* sText;
    };
    // The comparison is exact, including doubled blanks inside a sentence and blanks at its end,
    // as at QB 14 and QB 60. RB 84 is the last sentence of its table: seventh category, grade 4,
    // third draw, or 72 + 9 + 3.
    const Case cases[] = {
        {GetQBCommentText, 1, "Has the tools to eventually become one of the most accurate passers in America."},
        {GetQBCommentText, 14, "As he continues to grow, his touch passing  game could become as good as the pros."},
        {GetQBCommentText, 34, "Doesn't have a very stong arm and probably never will."},
        {GetQBCommentText, 60,
         "Has some raw ability but the lack of true quarterback instincts will always haunt him. "},
        {GetRBCommentText, 1, "Has the body type to be a devastating between the tackles runner."},
        {GetRBCommentText, 84, "He'll never be one of the more instinctive runners in college football."},
        {GetFBCommentText, 37, "As he grows, it will be almost impossible to bring this guy down. "},
        {GetFBCommentText, 60, "Agility is just not ever going to be his strong suit."},
        {GetWRCommentText, 36,
         "He won't ever have the type of speed you typically associate with the wide reciever position."},
        {GetTECommentText, 72, "He doesn't seem to grasp the importance of pass blocking for a college tight end."},
        {GetOLCommentText, 1, "Should become a dominating run blocker as he gains more experience."},
        {GetDECommentText, 84,
         "Experts concur that he's not going to have the strength needed to be a consistent defensive end."},
        {GetDTCommentText, 1,
         "Most scouts project that he will grow into one of the best pass rushers in the college game."},
        {GetILBCommentText, 60,
         "He tries, but he just doesn't seem capable of adding the necessary muscle needed at this position.  "},
        {GetOLBCommentText, 72, "He's not a very aggressive player and the bad news is\u2026that's not likely to change."},
        {GetOLBCommentText, 96,
         "He doesn't have the physical tools necessary to ever become an adequate coverage player. "},
        {GetCBCommentText, 13, "He has the body control and speed needed to become an excellent man defender."},
        {GetSCommentText, 13,
         "As he gains more experience, I fully expect him to become one of the best man cover safeties in the "
         "conference. "},
        {GetSCommentText, 96,
         "At this point, it doesn't look like zone cover defense is ever going to contribute much to this kids "
         "overall game."},
        {GetKCommentText, 48,
         "This kid has tried several different approaches but it looks like kickoffs are always going to be a problem."},
        {GetPCommentText, 25, "When he fully develops this gift, he'll be able to drop balls inside the 20 almost at will."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.iComment), c.sText) << c.iComment;
    // The same number means another area at another position.
    EXPECT_NE(GetRBCommentText(1), GetQBCommentText(1));
    // The scrambling weakness names no real player.
    EXPECT_EQ(GetQBCommentText(47).find("Crazylegs"), std::string::npos);
}

// Numbers 97 to 108 are the ninth category, three for each grade. The four exceptions are the
// third sentence of grade 1 and the first of grades 2, 3 and 4.
TEST(ScoutCommentTexts, CornersAndSafetiesShareTheirInstinctsSentencesNumberForNumber) {
    for (std::int16_t n = 97; n <= 108; ++n) {
        const bool bShared = n != 99 && n != 100 && n != 103 && n != 106;
        // Comparing the equality with the flag tests both ways: a shared sentence that drifts
        // apart fails, and so does an exception that becomes the same.
        EXPECT_EQ(GetCBCommentText(n) == GetSCommentText(n), bShared) << n;
    }
}

TEST(ScoutCommentTexts, AReportOfFourCommentsEndsInTwoBlanks) {
    DevLeague league;
    // Position 13 is a cornerback, so the report is expected from the CB table, although the
    // numbers alone would also fit the safeties.
    clsPlayer& p = league.AddPlayer(1, 13, 0);
    // The numbers come from four different categories. 64, for instance, is the sixth category at
    // grade 2 with the first draw: 60 + 3 + 1.
    const std::int16_t aiComments[] = {2, 20, 64, 99};
    // Comment slots count from 1 and the array from 0, hence the shift.
    for (std::int16_t i = 1; i <= 4; ++i) p.SetScoutPotential(aiComments[i - 1], i);
    // The fifth slot holds 0, which has no sentence. Each of the four sentences is followed by one
    // blank, and the report ends in one more, as if the empty fifth had added its own.
    p.SetScoutPotential(0, 5);
    std::string sExpected;
    for (const std::int16_t n : aiComments) sExpected += GetCBCommentText(n) + " ";
    EXPECT_EQ(p.GetPotentialReport(), sExpected + " ");
    EXPECT_EQ(p.GetPotentialReport().substr(p.GetPotentialReport().size() - 3), ".  ");
}

} // namespace
