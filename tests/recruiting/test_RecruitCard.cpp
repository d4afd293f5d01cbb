// The recruit card without its screen: what matters to him and when it shows,
// the exam, the outline, the banner, his schools, the school's stake, the pitch
// box and the high-school grid by position.
#include "recruiting/clsRecruitCardModel.h"

#include "support/RecruitBoardFixture.h"

#include <gtest/gtest.h>

namespace {

using Card = clsRecruitCardModel;

// Each test gets a fresh league, host and card. The members are built in the order declared, so
// the host exists before the card and outlives it.
class RecruitCard : public recruit_board_test::RecruitBoardLeague {
protected:
    testing_support::ScriptedHost host;
    Card card;

    // Loads a recruit and hands back the model's own state by reference, so a change to a recruit
    // or a stake shows up after another Load. The second argument stays 1, the same number the
    // tests pass to Decide for the stake under test.
    const Card::Card& Load(std::int32_t lId) {
        card.LoadRecruitCard(lId, 1);
        return card.Shown();
    }
};

TEST_F(RecruitCard, WhatMattersToHimShowsWeekByWeek) {
    AddRecruit(9, 9, 1, "GA").iPitch = 5;
    const auto lines = Card::PreferenceLines(9, 5);
    EXPECT_EQ(lines[5], "Style of play is very important.");
    EXPECT_EQ(lines[1], "Location is very important.");
    EXPECT_EQ(lines[4], "Playing time is somewhat important.");
    EXPECT_EQ(lines[3], "Head coach is somewhat important.");
    EXPECT_EQ(lines[6], "Chance to win is somewhat important.");
    EXPECT_EQ(lines[2], "Team prestige is not important.");

    // Slot 0 of shown is false in each case; the preferences sit in slots 1 to 6, the same
    // numbering PreferenceLines uses.
    struct Case {
        std::int16_t iWeek, iScout, iPitch;
        std::array<bool, 7> shown;
        bool bStar;
    };
    const Case cases[] = {
        {9, 1, 0, {false, false, false, false, false, false, false}, false}, // only ordered
        {9, 2, 0, {false, false, false, true, false, false, false}, false},
        {10, 2, 0, {false, false, false, true, false, false, true}, false},
        {10, 2, 15, {false, false, false, true, false, false, true}, false}, // this week's pitch adds nothing
        {8, 2, 5, {false, true, true, true, true, true, true}, true},        // a final pitch shows all
        {14, 2, 0, {false, true, true, true, true, true, true}, false},
    };
    for (const Case& c : cases) {
        // One stake serves the whole table, so week, scouting and pitch are all set again before
        // each load; otherwise a case would inherit values from the one before it.
        modGlobals::g_oConfig->iWeek = c.iWeek;
        Decide(1, 9).iScout = c.iScout;
        Decide(1, 9).iPitch = c.iPitch;
        const auto& shown = Load(9);
        EXPECT_EQ(shown.abPref, c.shown) << c.iWeek << " " << c.iPitch;
        // The star marks the final pitch that equals his own, 5 here; 15, the same pitch for this
        // week, earns none. The line must hold text even while it is hidden, because front() needs
        // a non-empty string.
        EXPECT_EQ(shown.asPref[5].front() == '*', c.bStar) << c.iWeek << " " << c.iPitch;
    }
}

TEST_F(RecruitCard, ExamOutlineAndRatings) {
    AddRecruit(1, 1, 1, "GA").iExam = 1200;
    modGlobals::g_oConfig->iWeek = 10;
    EXPECT_EQ(Load(1).asRating[5], "-");
    modGlobals::g_oConfig->iWeek = 11;
    EXPECT_EQ(Load(1).asRating[5], "1200");
    // Week 11 alone does not bring up a score: an exam of 0 still reads as a dash.
    Recruit(1).iExam = 0;
    EXPECT_EQ(Load(1).asRating[5], "-");

    // The height shrinks as the rating grows: 0 gives 3510, 2.5 gives 1730 and 5 gives 0. A rating
    // between the half steps, such as 2.25, also gives 0, so a height of 0 does not by itself mean
    // a full five.
    EXPECT_EQ(Card::GetOutlineHeight(2.5), 1730);
    EXPECT_EQ(Card::GetOutlineHeight(2.25), 0);
    EXPECT_EQ(Card::GetOutlineHeight(5), 0);
    EXPECT_EQ(Card::GetOutlineHeight(0), 3510);
    const auto& c = Load(1);
    EXPECT_EQ(c.sOverall, "3.0");
    EXPECT_EQ(c.iBlackHeight, 1425);
    // 3510 is the height for a rating of 0, so the potential outline stands at its no-rating
    // height until he is scouted.
    EXPECT_EQ(c.iPotentialHeight, 3510);
    EXPECT_NE(c.sOutlineBlack.find("playercard/qbblack.jpg"), std::string::npos);
    EXPECT_EQ(c.asRating[11], "-") << "not scouted";
    EXPECT_EQ(c.asRating[7], "-");
    Decide(1, 1).iScout = 2;
    EXPECT_EQ(Load(1).asRating[11], "55");
}

TEST_F(RecruitCard, BannerOfHisRegion) {
    AddRecruit(1, 1, 1, "CA");
    const auto& b = Load(1).banner;
    EXPECT_EQ(b.sAbbr, "WEST ");
    EXPECT_EQ(b.lAbbrColor, Card::kWhite);
    // Red is in the low byte, then green, then blue: 120 + 39936 + 11141120 = 11181176.
    EXPECT_EQ(b.lShade1, 120 + 256 * 156 + 65536 * 170);
    EXPECT_EQ(b.sMarquee, "WEST REGION     WEST REGION     WEST REGION     ");
    EXPECT_NE(b.sLogo.find("misc/we.gif"), std::string::npos);
}

TEST_F(RecruitCard, BannerOfHisSchool) {
    // The commitment takes the banner over from the region: his state is CA, as in the test above,
    // yet the school's name and colours show.
    AddRecruit(1, 1, 1, "CA").iCommitted = 2;
    const auto& b = Load(1).banner;
    EXPECT_EQ(b.sAbbr, "AKR ");
    EXPECT_EQ(b.lShade1, 200);
    EXPECT_EQ(b.lShade2, 0);
    EXPECT_EQ(b.lAbbrColor, Card::kWhite) << "a black secondary colour reads white";
    // The school's name repeats with four spaces between and none at the end, while the region's
    // text has five after each repeat, the last included.
    EXPECT_EQ(b.sMarquee, "AKRON ZIPS    AKRON ZIPS    AKRON ZIPS");
}

TEST_F(RecruitCard, SchoolsOnHisList) {
    AddRecruit(1, 1, 1, "GA").SetSchoolList(1, 2);
    Recruit(1).SetSchoolList(2, 1);
    // The offer belongs to school 2, so Akron gets the star and Athens, on the same list, stays
    // plain.
    Decide(2, 1).iOffer = 1;
    const auto& c = Load(1);
    // Places without a school first, then by name: Akron, Athens.
    for (std::size_t j = 1; j <= 8; ++j) {
        EXPECT_EQ(c.asSchool[j], "-") << j;
        EXPECT_EQ(c.asSchoolDot[j], "") << j;
    }
    EXPECT_EQ(c.asSchool[9], "Akron*");
    EXPECT_EQ(c.asSchool[10], "Athens");
    EXPECT_EQ(c.asSchoolTip[9], "Unknown") << "a rank-3 service sees nothing outside his region";
}

TEST_F(RecruitCard, StakeAndPitchBox) {
    AddRecruit(1, 1, 1, "GA");
    Decide(1, 1).dCurrPoints = 1250;
    const auto& c = Load(1);
    EXPECT_EQ(c.sEffort, "1250");
    EXPECT_EQ(c.asEffort.back(), "2000");
    EXPECT_EQ(c.sScoutCost, "500");
    EXPECT_EQ(card.RecruitState(), 2);
    // A stake above the last choice of 2000 is not held at 2000: 2250 reads 1000.
    Decide(1, 1).dCurrPoints = 2250;
    EXPECT_EQ(Load(1).sEffort, "1000");

    struct Case {
        std::int16_t iPitch;
        const char* sShown;
        bool bEnabled;
    };
    // Ten added to a pitch marks it as this week's: 13 and 3 both read Head coach, but 13 can
    // still be changed and 3 is final and locks the box. A bare 10 carries no pitch, so nothing is
    // chosen and the box stays open.
    for (const Case c2 : {Case{13, "Head coach", true}, Case{3, "Head coach", false}, Case{10, "None chosen", true}}) {
        Decide(1, 1).iPitch = c2.iPitch;
        EXPECT_EQ(Load(1).sPitch, c2.sShown) << c2.iPitch;
        EXPECT_EQ(card.Shown().bPitch, c2.bEnabled) << c2.iPitch;
    }
    // ChoosePitch stores a choice only while this flag is set. The card still shows recruit 1 from
    // the last Load, so the choices below go to his stake.
    modGlobals::g_iReady = 1;
    Decide(1, 1).iPitch = 14;
    card.ChoosePitch("None chosen");
    // Clearing the choice stores a plain 0, not 10; Prestige then stores 10 + 2 = 12.
    EXPECT_EQ(Decide(1, 1).iPitch, 0);
    card.ChoosePitch("Prestige");
    EXPECT_EQ(Decide(1, 1).iPitch, 12);
    AddRecruit(2, 2, 1, "GA");
    Load(2);
    card.ChoosePitch("Prestige");
    EXPECT_FALSE(Team(1).Item(std::string("2"))) << "no stake: nothing stored";
    modGlobals::g_iReady = 0;
    Load(1);
    card.ChoosePitch("Location");
    EXPECT_EQ(Decide(1, 1).iPitch, 12) << "ignored while the card fills itself";
}

TEST_F(RecruitCard, HighSchoolGridByPosition) {
    struct Case {
        std::int16_t iPos;
        double dTackles, dRushAve, dReceptions;
        std::array<const char*, 10> titles;
    };
    const Case cases[] = {
        {1, 0, 0, 0, {"Comp%", "P Yds", "TD", "INT", "Ru Yds", "Rush Ave", "PR Avg", "PR TD", "KR Avg", "KR TD"}},
        {4, 0, 0, 0, {"Rec", "Re Yds", "TD", "Ru Yds", "Rush Ave", "", "PR Avg", "PR TD", "KR Avg", "KR TD"}},
        {4, 1, 0, 0, {"Rec", "Re Yds", "TD", "Tak", "PD", "INT", "PR Avg", "PR TD", "KR Avg", "KR TD"}},
        // A cornerback's line keeps his rushing average and his receptions in one slot.
        {13, 0, 8.5, 0, {"Tak", "Sack", "PD", "INT", "FF", "D TD", "Ru Yds", "Rush Ave", "PR Avg", "PR TD"}},
        {13, 0, 9.0, 0, {"Tak", "Sack", "PD", "INT", "FF", "D TD", "PR Avg", "PR TD", "KR Avg", "KR TD"}},
        {13, 0, 0, 36, {"Tak", "Sack", "PD", "INT", "FF", "D TD", "Rec", "Re Yds", "PR Avg", "PR TD"}},
        {13, 0, 0, 35, {"Tak", "Sack", "PD", "INT", "FF", "D TD", "PR Avg", "PR TD", "KR Avg", "KR TD"}},
        {14, 0, 5.0, 10, {"Tak", "Sack", "PD", "INT", "FF", "D TD", "PR Avg", "PR TD", "KR Avg", "KR TD"}},
        {9, 0, 0, 0, {"Tak", "Sack", "TLoss", "INT", "FF", "D TD", "", "", "", ""}},
        {16, 0, 0, 0, {"FG%", "Long", "Pu Avg", "Pu Net", "", "", "", "", "", ""}},
        {17, 0, 0, 0, {"FG%", "Long", "Pu Avg", "Pu Net", "", "", "", "", "", ""}},
    };
    std::int32_t lId = 0;
    for (const Case& c : cases) {
        // Each case gets a recruit of his own, so no stat carries over from an earlier row.
        ++lId;
        clsRecruit& r = AddRecruit(lId, static_cast<std::int16_t>(lId), c.iPos, "GA");
        r.SetStat(eHSStat::Tackles, c.dTackles, 0);
        // Zeros are left out because two stats can share one slot: storing receptions of 0 after a
        // rushing average of 8.5 would wipe out the average.
        if (c.dRushAve != 0) r.SetStat(eHSStat::RushAve, c.dRushAve, 0);
        if (c.dReceptions != 0) r.SetStat(eHSStat::Receptions, c.dReceptions, 0);
        const auto& shown = Load(lId);
        for (std::size_t k = 0; k < 10; ++k)
            EXPECT_EQ(shown.asStatTitle[k + 1], c.titles[k]) << "position " << c.iPos << " column " << k + 1;
    }
    // The values are the current line; a quarterback's INT are the ones he threw.
    clsRecruit& qb = AddRecruit(100, 100, 1, "GA");
    qb.SetStat(eHSStat::CompPercent, 58.26, 1);
    qb.SetStat(eHSStat::INTs, 7, 1);
    const auto& shown = Load(100);
    EXPECT_EQ(shown.asStatValue[1], "58.3");
    EXPECT_EQ(shown.asStatValue[4], "7");
    EXPECT_EQ(shown.asStatTip[5], "Rushing yards");
    // An empty heading clears what an earlier recruit left there.
    Load(lId);
    // lId still names the last recruit of the table, at position 17, whose fifth title is empty.
    // The quarterback loaded just before him had rushing yards in that column.
    EXPECT_EQ(card.Shown().asStatValue[5], "");
}

} // namespace
