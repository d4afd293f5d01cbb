// Dream schools and their letters, and the official visits in and out of season.
#include "recruiting/RecruitingFixture.h"
#include "recruiting/modRecruiting.h"
#include "core/clsWatchList.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"

using namespace recruiting_test;
using platform::RandomSourceScope;

namespace {

// Adds nothing to the league fixture. The separate name gives the letter tests a suite of their
// own, because TEST_F takes the suite name from the fixture class.
class RecruitingLetters : public RecruitingLeague {};
class RecruitingVisits : public RecruitingLeague {
protected:
    // A game has to be recorded in two places, the week's schedule and each team's own calendar,
    // so the helper writes both from one id. An away id of 0 or less stands for an opponent with
    // no team object, so only the home side is updated then. Game(3, 32, 3, 0) gives team 3 a home
    // game without touching a team 0.
    static void Game(std::int16_t iWeek, std::int32_t lGame, std::int16_t iHome, std::int16_t iAway) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lGame;
        g->HomeId = iHome;
        g->AwayId = iAway;
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
        Team(iHome).SetGame(iWeek, lGame);
        if (iAway > 0)
            Team(iAway).SetGame(iWeek, lGame);
    }
};

} // namespace

TEST_F(RecruitingLetters, EveryStoryInFull) {
    // The facts differ from one another, so a story that put one in another's place would no
    // longer match its text. The friend's full name and first name are separate fields because the
    // friend story uses both.
    modRecruiting::RecruitLetterFacts f;
    f.sCoachLast = "Lee";
    f.sTeamName = "Macon";
    f.sNickname = "Bears";
    f.sTeamState = "Georgia";
    f.sRecruitFull = "Joe Ray";
    f.sPosName = "Quarterback";
    f.sHomeState = "Ohio";
    f.sFriendFull = "Sam Cole";
    f.sFriendFirst = "Sam";
    // The expected stories are written out with the facts already filled in and are compared
    // whole. A change of one space or line break in the letter's wording therefore fails here, and
    // both sides must be changed together.
    const std::string sFan =
        "I have been a huge Bears fan my entire life. I grew up in Georgia but moved to Ohio before I went to high "
        "school. I know I am probably not even on your radar right now, but I would love to visit Macon and meet with "
        "you and the team.\r\nI am currently playing Quarterback and think I could really help out your team next "
        "season. I know you have a limited number of scholarships, but it has been a dream of mine to attend Macon "
        "since I was a kid. So, I hope you will consider me in your recruiting.";
    const std::string sFriend =
        "I am good friends with Sam Cole. We met at a national camp a while back and have stayed good friends ever "
        "since. I now live in Ohio, but I would love to play on a team with Sam.I know I am probably not even on your "
        "radar right now, but I would love to visit Macon and meet with you and the other guys.\r\nI am currently "
        "playing Quarterback and think I could really help out your team next season. I know you have a limited "
        "number of scholarships, but Sam and I had talked about both playing at Macon over the past year or so. I "
        "think I would be a great fit for your time and hope you will consider me in your recruiting.";
    const std::string sGirlfriend =
        "I wanted to let you know that I am interested in playing football for Macon. My girlfriend just got accepted "
        "there and plans to enroll in the fall. We really want this relationship to work and would both love to "
        "attend classes together next fall. We now live in Ohio and I am probably not even on your radar right now. "
        "Still, I would love to visit Macon and meet with you and the team.\r\nI am currently playing Quarterback and "
        "think I could really help out your team next season. I know you have a limited number of scholarships, but "
        "I think you won't regret giving me a shot to join up with the Bears. So, I hope you will consider me in your "
        "recruiting efforts.";
    const std::string sRising =
        "I am an up-and-coming Quarterback and think I could really step in and help Macon. I have really improved my "
        "play over the past season and you can check my game tape to see yourself. I currently live in Ohio and I am "
        "probably not even on your radar. Still, I would love to visit Macon and meet with you and the team.\r\nI know "
        "you have a limited number of scholarships, but I think you won't regret giving me a shot to join up with the "
        "Bears. So, I hope you will consider me in your recruiting efforts.";
    const std::string sDad =
        "My dad played football for Macon many years back and we both love the school. I now live in Ohio, but still "
        "visit with my dad atleast once a year. I know I am probably not even on your radar right now, but I would "
        "love to visit Macon and meet with you and the team.\r\nI am currently playing Quarterback and think I could "
        "really help out your team next season. I know you have a limited number of scholarships, but my dad was a "
        "staple at Macon a few years back and I'd like to continue the family name there. So, I hope you will "
        "consider me in your recruiting.";
    // The story for each roll from 1 to 10, at index roll - 1. Repeats carry the odds: the fan,
    // friend and girlfriend stories take two rolls each, the rising player takes roll 7 alone and
    // the father's story takes 8 to 10. Moving an entry changes how often a story is told.
    const std::string* bodies[] = {&sFan, &sFan, &sFriend, &sFriend, &sGirlfriend, &sGirlfriend, &sRising, &sDad, &sDad, &sDad};
    for (std::int16_t iRoll = 1; iRoll <= 10; ++iRoll)
        EXPECT_EQ(modRecruiting::RecruitLetterText(iRoll, f),
                  "Coach Lee, \r\n\r\n" + *bodies[iRoll - 1] +
                      "\r\n\r\nSincerely, \r\nJoe Ray\r\n\r\n(Click the TakeAction button to add this player to your "
                      "watch list)")
            << iRoll;
}

TEST_F(RecruitingLetters, DreamSchoolSearchByPrestigeStarsAverageAndRegion) {
    // One run of the search for team 2. An iFirstSchool of 0 leaves the recruit without a first
    // school, and dFirstPrestige is then unused. bChosen says whether he ends up writing to team
    // 2.
    struct Case {
        const char* sWhat;
        double dPrestige;
        std::int16_t iPlace;
        double dStars, dGPA;
        const char* sState;
        std::int16_t iFirstSchool;
        double dFirstPrestige;
        bool bChosen;
    };
    // Most rows change one value of the first row, so a failure points to one condition. The
    // limits are held from both sides: an average of 2.1 passes and 2.0 fails, place 500 is
    // searched and 499 is not, and a first school gives way at 41 but holds at 40.
    const Case cases[] = {
        {"below 40: two stars from place 500", 30, 500, 2, 2.1, "OH", 0, 0, true},
        {"an average of exactly 2.0 fails", 30, 500, 2, 2.0, "OH", 0, 0, false},
        {"three stars are the other search", 30, 500, 3, 2.1, "OH", 0, 0, false},
        {"his own region never", 30, 500, 2, 2.1, "AL", 0, 0, false},
        {"first school above 40", 30, 500, 2, 2.1, "OH", 1, 41, true},
        {"first school at 40", 30, 500, 2, 2.1, "OH", 1, 40, false},
        {"prestige 40: three stars from place 120", 40, 120, 3, 2.1, "OH", 0, 0, true},
        {"before place 500 the low search never looks", 30, 499, 2, 2.1, "OH", 0, 0, false},
        {"prestige 60: no search", 60, 120, 3, 2.1, "OH", 0, 0, false},
    };
    for (const Case& c : cases) {
        // The sentence of the row is added to each failure message inside the loop, which
        // otherwise would not say which case failed.
        SCOPED_TRACE(c.sWhat);
        // The rows share one league, so the recruits and players of the row before must go first;
        // the same ids are added again below.
        modGlobals::g_oRecruits->Clear();
        modGlobals::g_oPlayers->Clear();
        for (std::int16_t k = 1; k <= 601; ++k)
            modGlobals::g_oRecruits->SetDMSRank(k, 0);
        // Team 1 is the first school in the rows that have one. Elsewhere it gets a prestige of
        // 70, outside both searches, so that it cannot claim the recruit in place of team 2.
        Team(1).dPrestige = c.dFirstPrestige > 0 ? c.dFirstPrestige : 70;
        Team(2).dPrestige = c.dPrestige;
        Team(2).SetTeamNeeds(1, 3); // fullbacks are passed over
        // The recruit plays position 1, which is team 2's second need. He is found only if the
        // search goes on past the first need.
        Team(2).SetTeamNeeds(2, 1);
        clsRecruit& r = AddRecruit(100, 1, c.sState, 250);
        // The five star readings get the same value, so the result does not depend on which of
        // them the search uses.
        for (std::int16_t i = 1; i <= 5; ++i)
            r.SetStars(i, c.dStars);
        r.dGPA = c.dGPA;
        r.SetSchoolList(1, c.iFirstSchool);
        // Each of the 601 places gets a recruit, with the one under test at iPlace and fillers
        // elsewhere. Filler ids are 10000 plus the place, for example 10499 at place 499, and so
        // stay clear of id 100.
        for (std::int16_t k = 1; k <= 601; ++k) {
            if (k == c.iPlace) {
                modGlobals::g_oRecruits->SetDMSRank(k, 100);
                continue;
            }
            auto filler = std::make_shared<clsRecruit>();
            filler->Id = 10000 + k;
            modGlobals::g_oRecruits->Add(filler);
            modGlobals::g_oRecruits->SetDMSRank(k, filler->Id);
        }
        modRecruiting::SendRecruitLetters();
        // iOutofState holds the id of the team he dreams of, and that team also takes the first
        // place on his list. When he is not chosen both stay as they were, so a first school of 1
        // is still 1.
        EXPECT_EQ(r.iOutofState, c.bChosen ? 2 : 0);
        EXPECT_EQ(r.GetSchoolList(1), c.bChosen ? 2 : c.iFirstSchool);
    }
}

TEST_F(RecruitingLetters, HumanCoachGetsTheLetter) {
    // Coach 1 runs team 2. The letter goes to a team with a human coach, which is why the recruit
    // who dreams of team 1 further down brings no mail.
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    // Ids follow places at a distance of 100, so recruit 250 stands at place 150, 219 at place 119
    // and 260 at place 160.
    for (std::int16_t k = 1; k <= 200; ++k) {
        clsRecruit& r = AddRecruit(100 + k, 4, "OH", 250);
        modGlobals::g_oRecruits->SetDMSRank(k, r.Id);
    }
    modGlobals::g_oRecruits->ItemById(250)->iOutofState = 2;
    modGlobals::g_oRecruits->ItemById(219)->iOutofState = 2; // place 119: never written from
    modGlobals::g_oRecruits->ItemById(260)->iOutofState = 1; // a computer team's: no letter
    // On a roll from 1 to 10 a draw of 0.5 gives 1 + 5 = 6, which fixes the story. The scope is
    // declared after the draws and so is destroyed before them.
    SameDraw draws(0.5);
    RandomSourceScope scope(draws);
    modRecruiting::SendRecruitLetters();
    const auto mails = Emails();
    // An ASSERT, because the checks below index the first mail and must not run on an empty list.
    ASSERT_EQ(mails.size(), 1u);
    // Position 4 given to AddRecruit above shows up as WR in the sender.
    EXPECT_EQ(mails[0].sFrom, "WR John Smith");
    EXPECT_EQ(mails[0].sSubject, "I'd like to attend Macon");
    EXPECT_EQ(mails[0].iTeam, 2);
    EXPECT_EQ(mails[0].iImportance, 1);
    EXPECT_EQ(mails[0].iButton, 10);
    EXPECT_EQ(mails[0].lPlayer, 250);
    // Roll 6: the girlfriend; an empty roster would turn the friend story into the fan's.
    EXPECT_NE(mails[0].sMessage.find("My girlfriend"), std::string::npos);
}

TEST_F(RecruitingLetters, FriendStoryWithoutARosterTellsTheFansStory) {
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    AddRecruit(100, 1, "OH", 250);
    // Roll 3 is the first of the two friend rolls. No roster player has been added here, so there
    // is no friend to name.
    SameDraw draws(Pick(3, 1, 10));
    RandomSourceScope scope(draws);
    // The writer is called directly, without the search, so the recruit needs no ranking place and
    // no dream school.
    modRecruiting::WriteRecruitLetter(100, 2);
    EXPECT_NE(Emails().at(0).sMessage.find("I have been a huge Bears fan"), std::string::npos);
}

// The recruits are handled in id order, and that order decides the outcome: 100, 101 and 102 use
// up team 2's three places before 103 is looked at.
TEST_F(RecruitingVisits, InSeasonCandidatesGoToTheFirstSchoolAtHome) {
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 3;
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    // Team 2 hosts team 1, so in week 3 teams 2 and 3 are at home and team 1 is not. A school that
    // plays away is passed over for the next one on the list.
    Game(3, 31, 2, 1);
    Game(3, 32, 3, 0);
    Ranked(100, {1, 2});    // team 1 plays away: team 2
    Ranked(101, {2});
    Ranked(102, {2});       // team 2 now holds three
    Ranked(103, {2, 3});    // passed on to team 3
    Ranked(104, {2, 3});
    // iVisit keeps the week of a visit, and any week already there rules the school out. With team
    // 2 full and team 3 seen, recruit 104 is on no list.
    Decide(3, 104).iVisit = 1; // he has seen team 3 already
    // Team 3 still has room, so only his ineligibility can keep him off its list.
    Ranked(105, {3}).iIneligible = 2017;
    modRecruiting::BuildInSeasonVisitList();
    EXPECT_EQ(Candidates(2), (std::vector<std::int32_t>{100, 101, 102}));
    EXPECT_EQ(Candidates(3), (std::vector<std::int32_t>{103}));
    EXPECT_TRUE(Candidates(1).empty());
    const auto mails = Emails();
    // One mail for each of team 2's three candidates. Team 3 has a candidate too, but no human
    // coach to write to.
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0].sSubject, "Inseason recruiting visit - QB J. Smith");
    EXPECT_EQ(mails[0].iButton, 15);
    EXPECT_EQ(mails[0].iImportance, 1);
    EXPECT_NE(mails[0].sMessage.find("our game this weekend against Athens."), std::string::npos);

    // The computer books its first usable candidate for this week, once.
    modRecruiting::SetCpuInSeasonVisits();
    // The second run must find the week already booked and change nothing.
    modRecruiting::SetCpuInSeasonVisits();
    EXPECT_EQ(Team(3).Item("103")->iVisit, 3);
    // Two decisions: the one set up above for 104 and the one the booking made for 103. A third
    // would mean that the second run had booked again.
    EXPECT_EQ(Team(3).Count(), 2);
    EXPECT_EQ(Team(2).Item("100")->iVisit, 3) << "a human team the computer recruits for books too";
}

TEST_F(RecruitingVisits, InSeasonMailReadsTheScoutsOfHisRealPosition) {
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 2;
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    Game(2, 21, 2, 1);
    // The scouting money is set for position 2 alone, so the mail shows the sharp reading only if
    // it looks up the position he really plays.
    Team(2).SetScoutRecruitSalary(2, 90000); // running backs seen sharpest
    clsRecruit& r = Ranked(100, {2});
    r.iPos = 18;            // listed as an athlete
    Player(100).pos = 2;    // plays running back
    // Reading 1 says five stars and the other four say two. A mail that calls him a 5-star player
    // must have used reading 1.
    r.SetStars(1, 5);
    for (std::int16_t i = 2; i <= 5; ++i)
        r.SetStars(i, 2);
    // Three different ranks, so swapped ones would show. 3 and 21 also check the endings, "3rd"
    // and "21st".
    r.iDMRank = 12;
    r.iDMPosition = 3;
    r.iDMRegion = 21;
    modRecruiting::BuildInSeasonVisitList();
    const auto mails = Emails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].sMessage.find("He is a 5-star rated player ranked No. 12 in the nation. He rates as the 3rd "
                                     "best RB and No. 21st in the Southeast region.\r\n"),
              std::string::npos)
        << mails[0].sMessage;
}

TEST_F(RecruitingVisits, OffseasonListsAndFiveBookings) {
    modGlobals::g_oConfig->iWeek = 9;
    // Ten schools on one list. With the first one already visited, teams 2, 3 and 4 are next in
    // line.
    Ranked(100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Decide(1, 100).iVisit = 9;
    for (std::int32_t lId = 101; lId <= 107; ++lId)
        Ranked(lId, {3});
    // Both recruits list only team 3, so either would appear among its candidates if a commitment
    // or ineligibility were not checked.
    Ranked(108, {3}).iCommitted = 1;
    Ranked(109, {3}).iIneligible = 1;
    // This one call fills the candidate lists and also books the computer teams' visits; no
    // separate booking call follows.
    modRecruiting::BuildOffseasonVisitList();
    EXPECT_EQ(Candidates(2), (std::vector<std::int32_t>{100}));
    // Eight candidates, so the limit of three that applies in season does not hold here.
    EXPECT_EQ(Candidates(3), (std::vector<std::int32_t>{100, 101, 102, 103, 104, 105, 106, 107}));
    EXPECT_TRUE(Candidates(1).empty()) << "he visited his first school: his next three";
    // Team 3 books five for next week; team 2 its one.
    int iBooked = 0;
    // The comparison counts as 1 or 0, so this adds up the visits set for week 10, the week after
    // the current one.
    for (const auto& d : Team(3))
        iBooked += d->iVisit == 10;
    EXPECT_EQ(iBooked, 5);
    // The bookings go down the list in order: 100 to 104 are the five, and 105, the sixth, gets no
    // decision at all.
    EXPECT_FALSE(Team(3).Item("105"));
    EXPECT_EQ(Team(2).Item("100")->iVisit, 10);
}
