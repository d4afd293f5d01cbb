// Commitments, the seniors' academic check and the service's weekly table.
#include "recruiting/RecruitingFixture.h"
#include "recruiting/modRecruiting.h"
#include "staff/clsRecruitService.h"
#include "staff/clsRecruitServiceList.h"

using namespace recruiting_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

// Drives single recruiting functions against a small league and checks commitments, the grade
// check and the service mail. Each test puts recruits and team decisions into the shared game
// objects, calls one function and reads the same objects and the mails back. Week, offers and
// random source must be in place before the call. In a decision iOffer 1 is an open offer and 2 a
// commitment; the recruit's own iOffers is a separate count, set here by hand.
class RecruitingCommitments : public RecruitingLeague {};
class RecruitingEligibility : public RecruitingLeague {};
class RecruitingReport : public RecruitingLeague {};

} // namespace

TEST_F(RecruitingCommitments, WhoDecidesByWeekPlaceOffersAndTopSchools) {
    clsRecruit& r = AddRecruit(100, 1, "GA", 250);
    struct Case {
        const char* sWhat;
        std::int16_t iWeek;
        std::size_t iPlace;
        std::int16_t iOffers, iDMRank;
        double dPoints; // team 1's open offer at place 1, level 1 (0: no decision)
        // Listed in the order they are drawn, and exactly as many as the decision uses up: {26}
        // ends after one roll, {25, 99} misses and goes on to a second.
        std::vector<int> rolls;
        bool bDecides;
    };
    // Neighbouring rows pin the limits: in week 9 five offers need more than 25, seven decide even
    // on a 1, four fail on 99. Rank 350 with an open offer stops after two rolls in week 12, but
    // weeks 14 and 16 take a third, where 31 and 1 are enough.
    const Case cases[] = {
        {"week 9, 5 offers, roll above 25", 9, 1, 5, 1, 0, {26}, true},
        {"week 9, 5 offers, roll 25", 9, 1, 5, 1, 0, {25, 99}, false},
        {"week 9, 7 offers whatever the roll", 9, 1, 7, 1, 0, {1}, true},
        {"week 9, 4 offers", 9, 1, 4, 1, 0, {99, 99}, false},
        {"week 17, 1 offer, roll above 25", 17, 1, 1, 1, 0, {26}, true},
        {"week 17, 2 offers", 17, 1, 2, 1, 0, {1}, true},
        {"week 14, place 1701, late pressure", 14, 1701, 1, 1, 0, {1, 36}, true},
        {"week 14, place 1700", 14, 1700, 1, 1, 0, {1, 99}, false},
        {"week 12, rank 350 not at the top schools", 12, 1, 0, 350, 10000, {99, 99}, false},
        {"week 14, rank 350 is", 14, 1, 0, 350, 10000, {99, 99, 31}, true},
        {"week 16 needs no high roll", 16, 1, 0, 350, 10000, {99, 99, 1}, true},
        {"strong case, rank 1900", 12, 1, 0, 1900, 3500, {99, 99}, true},
    };
    for (const Case& c : cases) {
        // All rows share one recruit and team 1, so the previous row's decision goes first;
        // otherwise a row with 0 points would still find an open offer.
        while (Team(1).Count() > 0)
            Team(1).Delete(1);
        r.iOffers = c.iOffers;
        r.iDMRank = c.iDMRank;
        r.SetSchoolList(1, c.dPoints > 0 ? 1 : 0);
        r.SetInterestList(1, 1);
        if (c.dPoints > 0) {
            Decide(1, 100).iOffer = 1;
            Decide(1, 100).dPoints = c.dPoints;
        }
        std::vector<double> v;
        for (const int x : c.rolls)
            v.push_back(Pick(x, 1, 100));
        ScriptedRandom draws(v);
        RandomSourceScope scope(draws);
        EXPECT_EQ(modRecruiting::RecruitDecides(r, c.iPlace, c.iWeek), c.bDecides) << c.sWhat;
        // A leftover roll means the function decided at an earlier step than the row describes,
        // even if the answer is right.
        EXPECT_EQ(draws.Remaining(), 0u) << c.sWhat;
    }
}

// No week is set, so the fixture's applies, which the service mail below shows as week 8. Nine
// offers exceed the seven that settle week 9 on any roll, so only the week holds him back.
TEST_F(RecruitingCommitments, NothingBeforeWeek9) {
    modGlobals::g_oConfig->SetTeamHuman(1, 1);
    AddRecruit(100, 1, "GA", 250).iOffers = 9;
    Decide(1, 100);
    modRecruiting::ProcessCommitments();
    EXPECT_EQ(modGlobals::g_oRecruits->ItemById(100)->iCommitted, 0);
    EXPECT_TRUE(Emails().empty());
}

TEST_F(RecruitingCommitments, ALoneDecisionWinsAndTheWinnerPays) {
    modGlobals::g_oConfig->iWeek = 9;
    clsRecruit& r = AddRecruit(100, 1, "GA", 250);
    r.iOffers = 7;
    Decide(2, 100).dPoints = 5000; // no offer: 9000 down, yet alone
    SameDraw draws(0.5);
    RandomSourceScope scope(draws);
    modRecruiting::ProcessCommitments();
    EXPECT_EQ(r.iCommitted, 2);
    // On commitment iBids stops counting suitors and holds the week instead.
    EXPECT_EQ(r.iBids, 9) << "the week he committed";
    // Winning turns the decision into a commitment although no offer was made, and clears its
    // points. The budget pays 1800 and stands at 18200.
    const auto d = Team(2).Item("100");
    EXPECT_EQ(d->iOffer, 2);
    EXPECT_DOUBLE_EQ(d->dPoints, 0);
    EXPECT_EQ(Team(2).RecBudget, 20000 - 1800);
}

TEST_F(RecruitingCommitments, WinnerWithNoRoomLeftWithdrawsItsOtherOffersAndTheOthersLoseTheirs) {
    modGlobals::g_oConfig->iWeek = 9;
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    // Three quarterbacks leave one place under the target of four, so this commitment fills the
    // position and team 3 must drop its offer to recruit 101.
    for (int i = 0; i < 3; ++i)
        AddRosterPlayer(3, 600 + i, 1);
    clsRecruit& r = AddRecruit(100, 1, "OH", 280);
    r.iOffers = 7;
    r.SetSchoolList(1, 3);
    Decide(3, 100).iOffer = 1;
    Decide(2, 100).iOffer = 1;
    clsRecruit& other = AddRecruit(101, 1, "OH", 100);
    other.iOffers = 1;
    Decide(3, 101).iOffer = 1;
    SameDraw draws(0.5);
    RandomSourceScope scope(draws);
    modRecruiting::ProcessCommitments();
    EXPECT_EQ(r.iCommitted, 3);
    // The decision on 101 stays on the board with its offer reset, and the recruit's count falls
    // from 1 to 0 with it.
    EXPECT_EQ(Team(3).Item("101")->iOffer, 0);
    EXPECT_EQ(other.iOffers, 0);
    EXPECT_FALSE(Team(2).Item("100")) << "the loser's stake is gone";
    const auto mails = Emails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].sSubject, "Week 9 Recruit Summary");
    EXPECT_EQ(mails[0].iTeam, 2);
    EXPECT_EQ(mails[0].sMessage, "Players committing to Macon\r\n\r\n\r\nPlayers recruited that committed to other "
                                 "schools\r\nQB John Smith - Akron\r\n");
}

TEST_F(RecruitingEligibility, SeniorsNeedTheAverageOrTheExam) {
    struct Case {
        double dGPA;
        std::int16_t iExam, iYear;
        bool bFails;
    };
    // Either mark is enough: 2.1 passes through the exam of 990, an exam of 900 through the
    // average of exactly 2.2. The third row narrowly misses both, and the fourth is far below both
    // but in year 2, so he is not checked.
    const Case cases[] = {{2.1, 990, 1, false}, {2.2, 900, 1, false}, {2.19, 979, 1, true}, {1.0, 500, 2, false}};
    std::int32_t lId = 100;
    for (const Case& c : cases) {
        clsRecruit& r = AddRecruit(lId++, 1, "GA", 200);
        r.dGPA = c.dGPA;
        r.iExam = c.iExam;
        r.iYear = c.iYear;
    }
    // The failing one was committed to computer team 3 and recruited by human team 2.
    clsRecruit& failing = *modGlobals::g_oRecruits->ItemById(102);
    failing.iCommitted = 3;
    failing.iOffers = 2;
    Decide(3, 102).iOffer = 2;
    Decide(2, 102).iOffer = 1;
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    modRecruiting::CheckEligibility();
    // iIneligible holds a year, not a flag: 2017 is two years after the 2015 named in the mail.
    for (std::int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(modGlobals::g_oRecruits->ItemById(100 + i)->iIneligible, cases[i].bFails ? 2017 : 0) << i;
    EXPECT_EQ(failing.iCommitted, 0);
    EXPECT_EQ(failing.iOffers, 0);
    EXPECT_EQ(Team(3).RecBudget, 22000);
    EXPECT_EQ(Team(3).Count() + Team(2).Count(), 0);
    const auto mails = Emails();
    // The league report comes first, addressed to team 0, then the one for human team 2. Computer
    // team 3 lost its commitment but gets no mail.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].sSubject, "League recruit eligibility report");
    EXPECT_EQ(mails[0].iTeam, 0);
    EXPECT_EQ(mails[0].sMessage,
              "Below is a list of recruits that failed college eligiblity requirements. A player ends up ineligible "
              "if they do not have either a 2.2 HS GPA or a 980 exam score. Players on this list will no longer be "
              "able to attend college in 2015 and head to a junior college to improve their grades.\r\nFull list of "
              "ineligible players:\r\nQB John Smith\r\n");
    EXPECT_EQ(mails[1].sSubject, "Macon recruit eligibility report");
    EXPECT_NE(mails[1].sMessage.find("Ineligible players that had committed to Macon:\r\n\r\n\r\nIneligible players "
                                     "currently recruited by Macon:\r\nQB John Smith\r\n"),
              std::string::npos);
}

TEST_F(RecruitingReport, InterestCodesAndWords) {
    struct Case {
        std::int16_t iPlace, iBids, iShown, iRank;
        const char* sWord;
    };
    // Fewer suitors read better: second place with 5 is Very High, with 4 already Top One. Each
    // word is padded to ten characters to keep the mail's columns aligned.
    const Case cases[] = {
        {1, 0, 10, 1, "Top One   "}, {1, 0, 10, 2, "High      "},  {2, 5, 10, 1, "Very High "},
        {2, 4, 10, 1, "Top One   "}, {7, 2, 7, 1, "Low       "},   {7, 3, 7, 1, "Very Low  "},
        {0, 6, 5, 1, "Very Low  "},  {0, 1, 4, 1, "None      "},   {6, 6, 8, 2, "Low       "},
    };
    // A 7 in iPlace marks a team that is not on his list and is passed as 0.
    for (const Case& c : cases)
        EXPECT_EQ(modRecruiting::ServiceInterestWord(c.iRank, modRecruiting::ServiceInterestCode(c.iPlace == 7 ? 0 : c.iPlace, c.iBids, c.iShown)),
                  c.sWord)
            << c.iPlace << " " << c.iBids;
}

TEST_F(RecruitingReport, WeakestServiceBlursTheCodeAndTheSuitors) {
    struct Case {
        int iRoll;
        std::int16_t iCode, iBids;
    };
    // A first-place recruit (code 1) with 3 suitors.
    const Case cases[] = {{76, 3, 3}, {60, 0, 3}, {51, 0, 3}, {50, 2, 2}, {26, 2, 2}, {6, 2, 2}, {5, 1, 3}};
    for (const Case& c : cases) {
        // Both values are changed in place, so each row starts again from 1 and 3. One roll
        // settles both: 6, 26 and 50 add one to the code and take one suitor away, 51 and 60 lower
        // the code to 0, 76 raises it by two, 5 changes nothing.
        std::int16_t n = 1, b = 3;
        ScriptedRandom rnd({Pick(c.iRoll, 1, 100)});
        RandomSourceScope scope(rnd);
        modRecruiting::BlurServiceView(n, b);
        EXPECT_EQ(n, c.iCode) << c.iRoll;
        EXPECT_EQ(b, c.iBids) << c.iRoll;
    }
    std::int16_t n = 1, b = 0;
    // Roll 10 lies in the band that takes a suitor away, so without a lower limit 0 would become
    // -1.
    ScriptedRandom rnd({Pick(10, 1, 100)});
    RandomSourceScope scope(rnd);
    modRecruiting::BlurServiceView(n, b);
    EXPECT_EQ(b, 0) << "never below 0";
}

TEST_F(RecruitingReport, NameColumnAndTheMail) {
    // The column is 28 characters wide: 12 of text and 16 spaces here. Position and full name may
    // take up to 26; at 27 the short name replaces the full one.
    EXPECT_EQ(modRecruiting::ServiceNameColumn("QB", "Joe Smith", "J. Smith"), "QB Joe Smith" + std::string(16, ' '));
    EXPECT_EQ(modRecruiting::ServiceNameColumn("QB", "Bartholomew Featherstonehaugh", "B. Featherstonehaugh"),
              "QB B. Featherstonehaugh" + std::string(5, ' '));
    EXPECT_EQ(modRecruiting::ServiceNameColumn("OLB", "Abcdefghi Klmnopqrstuv", "A. Klmnopqrstuv"),
              "OLB Abcdefghi Klmnopqrstuv  "); // 26 exactly: whole
    EXPECT_EQ(modRecruiting::ServiceNameColumn("OLB", "Abcdefghij Klmnopqrstuv", "A. Klmnopqrstuv"),
              "OLB A. Klmnopqrstuv" + std::string(9, ' '));
    // Letters are counted, not bytes: an accented name of 22 letters is whole and padded to the column.
    EXPECT_EQ(modRecruiting::ServiceNameColumn("OLB", "Abcdefgh\u00e9 Klmnopqrstuv", "A. Klmnopqrstuv"),
              "OLB Abcdefgh\u00e9 Klmnopqrstuv  ");

    auto pService = std::make_shared<clsRecruitService>();
    pService->Id = 4;
    pService->iRank = 1;
    pService->SetName("Scout Daily");
    modGlobals::g_oRecruitServices->Add(pService);
    Team(2).ScoutService = 4;
    Team(1).ScoutService = 9; // no such service: no report
    modGlobals::g_oConfig->SetTeamHuman(1, 1);
    modGlobals::g_oConfig->SetTeamHuman(2, 2);
    clsRecruit& offered = AddRecruit(100, 4, "GA", 250);
    offered.SetSchoolList(1, 2);
    offered.iOffers = 3;
    AddRecruit(101, 1, "GA", 250).iBids = 2;
    AddRecruit(102, 1, "GA", 250);
    // The decision picks the section: an open offer puts 100 under the targeted recruits, no offer
    // puts 101 under the others, and the committed 102 appears in neither.
    Decide(2, 100).iOffer = 1;
    Decide(2, 101);
    Decide(2, 102).iOffer = 2;
    modRecruiting::SendServiceReport();
    const auto mails = Emails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].sFrom, "Scout Daily");
    EXPECT_EQ(mails[0].sSubject, "Week 8 Recruit Recommendations");
    const std::string sColumns = "Player" + std::string(21, ' ') + "Interest Others Offers\r\n";
    EXPECT_EQ(mails[0].sMessage, "Targeted Recruits\r\n" + sColumns + "WR John Smith" + std::string(15, ' ') + "Top One   0      3\r\n" +
                                     "\r\nOther Recruits\r\n" + sColumns + "QB John Smith" + std::string(15, ' ') +
                                     "None      2      0\r\n");
}

TEST_F(RecruitingCommitments, EarlyWeeksExamineOnlyTheTopOfThePool) {
    // 401 open recruits; only the last, at pool place 401, is ready to decide.
    for (std::int32_t i = 0; i < 401; ++i)
        AddRecruit(1000 + i, 1, "GA", 300 - i * 0.1);
    clsRecruit& last = *modGlobals::g_oRecruits->ItemById(1400);
    // Grades fall by 0.1 from 300 to 260, so the recruit added last stands last in the pool. Seven
    // offers would settle him on any roll once he is examined.
    last.iOffers = 7;
    Decide(1, 1400).iOffer = 1;
    SameDraw draws(0.5);
    RandomSourceScope scope(draws);
    modGlobals::g_oConfig->iWeek = 10;
    modRecruiting::ProcessCommitments();
    EXPECT_EQ(last.iCommitted, 0) << "place 401 waits in weeks 9 and 10";
    modGlobals::g_oConfig->iWeek = 11;
    modRecruiting::ProcessCommitments();
    EXPECT_EQ(last.iCommitted, 1);
}
