// The playing-time panel: suggestion scales at their edges, the suggestion on
// a chart of players whose every rating is a chosen number, and the save test
// with the all-starters box and the offence's two team values.
#include "DepthChartFixture.h"
#include "playbook/clsPlayingTimeModel.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace depthchart_tests;
using eScale = clsPlayingTimeModel::eScale;

// The tests compare these three texts whole, so a change of wording in the model has to be made
// here too.
const std::string kInvalid = "Please enter a valid number from 1 to 100 for playing time for each option.";
const std::string kQuestion = "You have set the global setting for 'All starters' to a non-zero value. Do you wish to "
                              "accept this change and set the playing time for each position to this value?";
const std::string kPlayingTimeSaved = "Your changes have been saved.";

// Each test starts from the values SetPlayPercentage gives both sides of the ball. The tests below
// rely on 100 in the slots they read, such as PlayQB, as the sign that nothing was stored.
class PlayingTimeTest : public DepthChartTest {
protected:
    void SetUp() override {
        DepthChartTest::SetUp();
        Off().SetPlayPercentage();
        Def().SetPlayPercentage();
        host.AllowMessages();
    }
    // Every slot box 100, then box iBox holds sText.
    static void FillBoxes(clsPlayingTimeModel& m, std::int16_t iBox = 0, const std::string& sText = {}) {
        // Boxes count from 1, so the default iBox of 0 matches none of them and every slot box
        // gets 100.
        for (std::int16_t i = 1; i <= m.SlotCount(); ++i)
            m.SetBox(i, i == iBox ? sText : "100");
    }
    testing_support::ScriptedHost host;
};

// The scales as the panel's table gives them: a difference at a band's limit
// takes that band, a negative one the first band.
TEST(PlayingTime, ScaleEdges) {
    struct Case {
        eScale eWhich;
        double dD;
        std::int16_t iExpected;
    };
    // Pairs on either side of a limit fix where a band ends: for the quarterback 5 still gives 60
    // and 5.01 already 80, then 15 gives 80 and 15.01 gives 100.
    const Case cases[] = {
        {eScale::Quarterback, 5, 60},    {eScale::Quarterback, 5.01, 80},  {eScale::Quarterback, 15, 80},
        {eScale::Quarterback, 15.01, 100}, {eScale::NineStep, -3, 50},     {eScale::NineStep, 2.01, 55},
        {eScale::NineStep, 13, 75},      {eScale::NineStep, 20, 85},       {eScale::NineStep, 20.5, 90},
        {eScale::OffensiveLine, -3, 60}, {eScale::OffensiveLine, 10, 70},  {eScale::OffensiveLine, 16, 100},
        {eScale::Situational, -3, 80},   {eScale::Situational, 10, 90},    {eScale::Situational, 10.5, 100},
        {eScale::Linebacker, -3, 70},    {eScale::Linebacker, 20, 85},     {eScale::Linebacker, 21, 90},
        {eScale::Secondary, -3, 70},     {eScale::Secondary, 25, 90},      {eScale::Secondary, 25.5, 95},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsPlayingTimeModel::ScaleValue(c.eWhich, c.dD), c.iExpected)
            << "scale " << static_cast<int>(c.eWhich) << " D " << c.dD;
}

// D is the starter's rating less that of the entry he is compared with. A at 65 over B at 60 gives
// 5 and so 60 on the quarterback scale; C at 65.01 gives 5.01 and so 80. The letters are player
// names, listed in Put in depth order, with "-" for an empty entry.
TEST_F(PlayingTimeTest, SuggestComparesTheStarterWithTheRightEntry) {
    Plain('A', QB, 65, 0);
    Plain('B', QB, 60, 0);
    Plain('C', QB, 65.01, 0);
    Plain('R', RB, 57, 0); // three below his backup
    Plain('S', RB, 60, 0);
    Plain('T', OT, 57, 0);
    Plain('U', OT, 60, 0);
    Plain('L', OLB, 57, 0);
    Plain('M', OLB, 60, 0);
    Plain('D', DE, 80, 0);
    Plain('E', DE, 60, 0);
    Put("QB", "A B");
    Put("ShortQB", "C B");
    Put("RB", "R S");
    Put("ThirdRB", "R S");
    Put("LT", "T U");
    Put("FB", "R");       // no second player
    Put("TE", "- R");     // no starter
    Put("Wingback", "R S");
    // This has to follow the Put above, which placed S as the second wingback; the number replaces
    // him.
    Off().SetWingback(2, 9999); // an entry that names no player
    Put("SLB", "L M");
    Put("PDE", "D E");    // the pass-down slots compare entry 3: none here
    Put("LDE", "D E");
    Put("PDT", "D - E");

    clsPlayingTimeModel off(true);
    off.LoadPT(kTeamId);
    off.SuggestPT();
    EXPECT_EQ(off.Box(1), "60");  // D exactly 5
    EXPECT_EQ(off.Box(13), "80"); // D 5.01
    // R is three below S, so D is -3. The same pair gives 50 here on the nine-step scale and 80 in
    // box 15 on the situational one, which shows that each slot uses its own scale.
    EXPECT_EQ(off.Box(2), "50");
    EXPECT_EQ(off.Box(15), "80");
    EXPECT_EQ(off.Box(7), "60");
    // FB, TE and Wingback each lack one half of the comparison. The suggestion is then 90, not a
    // value worked out from a rating of zero.
    EXPECT_EQ(off.Box(3), "90");
    EXPECT_EQ(off.Box(6), "90");
    EXPECT_EQ(off.Box(12), "90");
    EXPECT_EQ(off.Box(19), "0");
    EXPECT_EQ(Off().PlayQB, 100) << "the suggestion only fills the boxes";

    clsPlayingTimeModel def(false);
    def.LoadPT(kTeamId);
    def.SuggestPT();
    EXPECT_EQ(def.Box(5), "70");
    // D and E are 20 apart, which gives 85 in box 14. The 90 here shows that E, standing in entry
    // 2, was not compared.
    EXPECT_EQ(def.Box(13), "90");
    EXPECT_EQ(def.Box(1), "85"); // D exactly 20
    EXPECT_EQ(def.Box(14), "85"); // entry 3, not the empty entry 2
    // The defence has no box 18, and reading it gives an empty text.
    EXPECT_EQ(def.Box(18), "");
}

TEST_F(PlayingTimeTest, CaptionsOfTheTacklesFollowTheDepthChart) {
    EXPECT_EQ(clsPlayingTimeModel::Caption(false, 2), "Nose tackle");
    EXPECT_EQ(clsPlayingTimeModel::Caption(false, 3), "4-3 DT");
    EXPECT_EQ(clsPlayingTimeModel::Caption(false, 18), "");
    EXPECT_EQ(clsPlayingTimeModel::Caption(true, 18), "Passing down TE");
    EXPECT_EQ(clsPlayingTimeModel::Caption(true, 19), "All starters' playing time");
    // Box 2 is the LDT slot's value, box 3 the RDT slot's.
    Def().PlayLDT = 41;
    // Two different values are needed: with equal ones, a swap of boxes 2 and 3 would go
    // unnoticed.
    Def().PlayRDT = 42;
    clsPlayingTimeModel def(false);
    def.LoadPT(kTeamId);
    EXPECT_EQ(def.Box(2), "41");
    EXPECT_EQ(def.Box(3), "42");
}

// One box of the offence holds the text; every other box 100.
TEST_F(PlayingTimeTest, SaveTestsEveryBox) {
    struct Case {
        std::string sText;
        int iStored; // -1: refused
    };
    // Halves round to the even number: 0.5 becomes 0 and is refused, 0.6 becomes 1, 2.5 becomes 2.
    // The upper limit looks at the number before rounding, since 100.4 is refused although it
    // would round to 100. Spaces around the number and an exponent are accepted.
    const Case cases[] = {{"100", 100}, {"101", -1}, {"0", -1},  {"-5", -1},  {"abc", -1}, {"", -1},
                          {"0.5", -1},  {"0.6", 1},  {"2.5", 2}, {" 7 ", 7}, {"1e2", 100}, {"100.4", -1}};
    for (const Case& c : cases) {
        // The cases share one team, so an accepted case would leave its value for the next. The 33
        // is a marker that no case stores.
        Off().SetPlayPercentage();
        Off().PlayFL = 33;
        Team().iFourthDown = 1;
        host.AllowMessages();
        const auto iBefore = host.Messages().size();
        clsPlayingTimeModel m(true);
        m.LoadPT(kTeamId);
        FillBoxes(m, 5, c.sText);
        // Both team values are valid, so box 5 alone decides whether the save goes through.
        const bool bSaved = m.SavePT("50", "53");
        // Saved or refused, a save shows exactly one message. The assertion stops the test before
        // back() could be called on an empty list.
        ASSERT_EQ(host.Messages().size(), iBefore + 1) << c.sText;
        if (c.iStored < 0) {
            EXPECT_FALSE(bSaved) << c.sText;
            EXPECT_EQ(host.Messages().back(), kInvalid) << c.sText;
            EXPECT_EQ(Off().PlayFL, 33) << c.sText;
            EXPECT_EQ(Off().PlayQB, 100) << c.sText;
            EXPECT_EQ(Team().iFourthDown, 1) << c.sText << ": the team values wait for the boxes";
            EXPECT_EQ(m.Box(5), c.sText);
        } else {
            EXPECT_TRUE(bSaved) << c.sText;
            EXPECT_EQ(host.Messages().back(), kPlayingTimeSaved) << c.sText;
            EXPECT_EQ(Off().PlayFL, c.iStored) << c.sText;
            EXPECT_EQ(m.Box(5), c.sText) << "the boxes keep their texts";
        }
    }
}

TEST_F(PlayingTimeTest, AllStartersBox) {
    struct Case {
        std::string sAll;
        int iAnswer; // -1: no question
        int iStored; // the value every slot then holds
        bool bSaved;
    };
    // A text that rounds to 0 or is no number counts as zero here: it raises no question and the
    // slots keep their own 64. With 75, a yes stores 75 everywhere, while a no drops the whole
    // save, so the slots stay at the reset 100 and not at 64.
    const Case cases[] = {{"0", -1, 64, true},  {"0.4", -1, 64, true}, {"", -1, 64, true}, {"abc", -1, 64, true},
                          {"75", 1, 75, true},  {"75", 0, 100, false}, {"150", 1, 150, true}};
    for (const Case& c : cases) {
        Def().SetPlayPercentage();
        clsPlayingTimeModel m(false);
        m.LoadPT(kTeamId);
        FillBoxes(m);
        for (std::int16_t i = 1; i <= 17; ++i)
            m.SetBox(i, "64");
        m.SetBox(19, c.sAll);
        // An answer is queued only where a question is expected, so none is left over for a later
        // case.
        if (c.iAnswer >= 0)
            host.QueueAnswer(c.iAnswer);
        const auto iMessages = host.Messages().size();
        const auto iQuestions = host.Questions().size();
        EXPECT_EQ(m.SavePT(), c.bSaved) << c.sAll;
        EXPECT_EQ(host.Questions().size(), iQuestions + (c.iAnswer >= 0 ? 1 : 0)) << c.sAll;
        if (c.iAnswer >= 0) {
            EXPECT_EQ(host.Questions().back(), kQuestion);
        }
        // Declining the question shows no message at all, neither the saved text nor the invalid
        // one.
        EXPECT_EQ(host.Messages().size(), iMessages + (c.bSaved ? 1 : 0)) << c.sAll;
        for (std::int16_t v : {Def().PlayLDE, Def().PlayRDT, Def().PlayNDB})
            EXPECT_EQ(v, c.iStored) << c.sAll;
        // After a yes the slot boxes take over the text of box 19; otherwise they keep what was
        // typed.
        EXPECT_EQ(m.Box(17), c.iAnswer == 1 ? c.sAll : "64") << c.sAll;
        EXPECT_EQ(m.Box(19), c.sAll);
    }
}

// Box 19 at 75 would raise the question on its own, so an empty question list proves that the slot
// boxes are tested first.
TEST_F(PlayingTimeTest, InvalidBoxComesBeforeTheQuestion) {
    clsPlayingTimeModel m(false);
    m.LoadPT(kTeamId);
    m.SetBox(17, "x");
    m.SetBox(19, "75");
    EXPECT_FALSE(m.SavePT());
    EXPECT_TRUE(host.Questions().empty());
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kInvalid});
}

TEST_F(PlayingTimeTest, OffenceStoresTheTeamValues) {
    struct Case {
        std::string sFourth, sRange;
        int iFourth, iMaxFG; // -1 iFourth: refused
    };
    // The stored iMaxFG is 18 less than the text: 53 gives 35 and 0 gives -18. For 52.5 the result
    // is 34, the half going to the even number.
    const Case cases[] = {{"50", "53", 50, 35}, {"70", "0", 70, -18}, {"x", "53", -1, 0}, {"50", "", -1, 0},
                          {"50", "52.5", 50, 34}};
    for (const Case& c : cases) {
        Team().iFourthDown = 1;
        Team().iMaxFG = 2;
        Off().PlayQB = 55;
        clsPlayingTimeModel m(true);
        m.LoadPT(kTeamId);
        // Box 1 differs from the stored 55, so a refused team value can be seen to hold back the
        // valid slot values as well.
        m.SetBox(1, "60");
        const bool bSaved = m.SavePT(c.sFourth, c.sRange);
        if (c.iFourth < 0) {
            EXPECT_FALSE(bSaved);
            EXPECT_EQ(host.Messages().back(), clsPlayingTimeModel::kTeamValuesMessage);
            EXPECT_EQ(Off().PlayQB, 55);
            EXPECT_EQ(Team().iFourthDown, 1);
            EXPECT_EQ(Team().iMaxFG, 2);
        } else {
            EXPECT_TRUE(bSaved);
            EXPECT_EQ(Off().PlayQB, 60);
            EXPECT_EQ(Team().iFourthDown, c.iFourth);
            EXPECT_EQ(Team().iMaxFG, c.iMaxFG) << c.sRange;
        }
    }
}

// LoadPT serves as the reset: it reads the stored 77 again and puts box 19 back to 0. This works
// because SuggestPT never wrote to the team.
TEST_F(PlayingTimeTest, ResetAfterSuggestBringsTheStoredValuesBack) {
    Off().PlayRB = 77;
    clsPlayingTimeModel m(true);
    m.LoadPT(kTeamId);
    m.SetBox(19, "80");
    m.SuggestPT();
    EXPECT_EQ(m.Box(2), "90");
    m.LoadPT(kTeamId);
    EXPECT_EQ(m.Box(2), "77");
    EXPECT_EQ(m.Box(19), "0");
}

} // namespace

namespace {

// The scales and captions against the copy written down apart from the code:
// every limit takes its own band, a hair above it the next one, and a
// difference below the first limit (a backup rated higher) the first band.
TEST(PlayingTimeReference, ScalesAndCaptionsFollowTheWrittenTable) {
    const testing_support::ReferenceTables ref("tests/playbook/data/playing_time_scales.txt");
    const std::map<std::string, eScale> kScales = {
        {"nine-step", eScale::NineStep},     {"quarterback", eScale::Quarterback},
        {"offensive-line", eScale::OffensiveLine}, {"situational", eScale::Situational},
        {"linebacker", eScale::Linebacker},  {"secondary", eScale::Secondary}};
    std::size_t iScales = 0;
    for (const auto& row : ref.Table("scales")) {
        ASSERT_TRUE(kScales.count(row.Text(0))) << row.Where(0);
        const eScale e = kScales.at(row.Text(0));
        ++iScales;
        // Starting far below every limit makes the first probe of the first band about -1000, a
        // backup rated much higher.
        double dLast = -1000;
        for (std::size_t c = 1; c < row.Size(); ++c) {
            // A cell reads limit:share, or above:share for the open band at the end. With 5:60
            // followed by 15:80, the second cell is probed at 15 and at 5.01, and both must give
            // 80.
            const auto parts = testing_support::cells::Split(row.Text(c), ':');
            ASSERT_EQ(parts.size(), 2u) << row.Where(c);
            const auto iShare = static_cast<std::int16_t>(std::stoi(parts[1]));
            if (parts[0] == "above") {
                EXPECT_EQ(clsPlayingTimeModel::ScaleValue(e, dLast + 0.01), iShare) << row.Where(c);
                EXPECT_EQ(clsPlayingTimeModel::ScaleValue(e, dLast + 50), iShare) << row.Where(c);
                // The open band has no limit, so the loop must go on before stod, which throws on
                // the word "above".
                continue;
            }
            const double dLimit = std::stod(parts[0]);
            EXPECT_EQ(clsPlayingTimeModel::ScaleValue(e, dLimit), iShare) << row.Where(c) << " at the limit";
            EXPECT_EQ(clsPlayingTimeModel::ScaleValue(e, dLast + 0.01), iShare) << row.Where(c) << " just above the last";
            // This moves only after both probes; earlier, the lower probe would land just above
            // the band's own limit, in the next band.
            dLast = dLimit;
        }
    }
    // The loop passes over a scale that the table lacks without failing; the count catches it.
    EXPECT_EQ(iScales, kScales.size());
    for (const auto& row : ref.Table("slots"))
        EXPECT_EQ(clsPlayingTimeModel::Caption(row.Text(0) == "off", static_cast<std::int16_t>(row.Int(1))),
                  row.Text(2))
            << row.Where(2);
}

} // namespace
