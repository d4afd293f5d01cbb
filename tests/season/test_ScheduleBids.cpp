/*
 * Follows invitations to non-conference games from the stored request to the answer. SetRequest
 * files a team's wish for a week, ProcessScheduleBids answers it with a roll, and the outcome
 * shows in four places that must agree: the letter, the schedule, the series table and the cleared
 * request. The fixture's Process feeds scripted random numbers, so the tests choose the acceptance
 * roll. Other tests look at the interest grids and the acceptance roll directly, and the last one
 * sends a request through a save and a load first.
 */
#include "persistence/modBinary.h"
#include "platform/Random.h"
#include "season/ScheduleFixture.h"
#include "season/modSchedule.h"
#include "season/modScheduleAI.h"

#include <gtest/gtest.h>

#include <array>

using namespace season_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

// Team 1 is the user's (conference 1); team 2 the invited computer team
// (conference 2) with its head coach Pat Quinn; team 3 shares team 1's conference.
class ScheduleBids : public ::testing::Test {
protected:
    ScheduleBids() {
        league.AddConference(1, 8);
        league.AddConference(2, 8);
        league.AddTeam(1, 1);
        league.AddTeam(2, 2);
        league.AddTeam(3, 1);
        league.AddHeadCoach(2, 500, "Pat", "Quinn");
        league.AddHeadCoach(1, 501, "Lee", "Hart");
        modGlobals::g_oConfig->SetTeamHuman(1, 1);
        // Team 1 (40th) asks team 2 (65th): its wish to travel is "Average",
        // to host "Very High".
        league.Rank(1).MediaPollRank = 40;
        league.Rank(2).MediaPollRank = 65;
        league.Rank(2).SchedRank = 10;
    }
    // Answers the requests of round 1 with the given acceptance roll first.
    void Process(std::vector<double> draws, std::int16_t iRound = 1) {
        // Processing may draw more numbers than the acceptance roll, so the script is padded with
        // 5000 middle values and does not run dry. With an empty list the roll itself is also 0.5.
        draws.resize(draws.size() + 5000, 0.5);
        ScriptedRandom script(draws);
        RandomSourceScope scope(script);
        modScheduleAI::ProcessScheduleBids(iRound);
    }
    static void Play(std::int16_t iWeek, std::int16_t iAway, std::int16_t iHome) {
        ScheduleLeague::Play(iWeek, iAway, iHome);
    }
    ScheduleLeague league;
};

TEST_F(ScheduleBids, InterestGridsAtTheirEdges) {
    struct Case {
        std::int16_t s, p, q;
        const char* sHome;
        const char* sAway;
    };
    // The columns are the poll places of teams 1 and 2 and the schedule rank of team 2.
    // Neighbouring cases move one value across an edge: at places 9 and 30, a schedule rank of 31
    // gives "Above Average" for hosting and 30 gives "High".
    const Case cases[] = {
        {9, 29, 31, "High", "Low"},                   {9, 29, 14, "Low", "Very Low"},
        {9, 29, 15, "Below Average", "Very Low"},       {9, 29, 20, "Below Average", "Low"},          {9, 19, 36, "High", "Above Average"},
        {9, 30, 31, "Above Average", "Average"},      {9, 30, 30, "High", "Below Average"},
        {9, 60, 41, "Very High", "High"},             {9, 60, 40, "Very High", "Above Average"},
        {9, 60, 30, "High", "Above Average"},         {10, 29, 31, "Very High", "Below Average"},
        {10, 29, 36, "Very High", "Average"},         {10, 29, 14, "Below Average", "Low"},
        {29, 59, 36, "Above Average", "Above Average"}, {29, 59, 30, "High", "Average"},
        {10, 60, 1, "Very High", "Above Average"},    {30, 19, 50, "Above Average", "Very Low"},
        {30, 20, 41, "Above Average", "Below Average"}, {30, 20, 40, "Above Average", "Low"},
        {30, 20, 14, "Average", "Low"},               {59, 59, 41, "High", "Average"},
        {59, 30, 30, "Very High", "Below Average"},   {59, 60, 1, "Very High", "Average"},
        {60, 29, 31, "Below Average", "Very Low"},    {60, 29, 14, "High", "Very Low"},
        {60, 29, 20, "Average", "Very Low"},          {60, 59, 41, "Above Average", "Low"},
        {60, 59, 40, "High", "Low"},                  {60, 59, 51, "Above Average", "Very Low"},
        {60, 69, 0, "Very High", "Below Average"},    {60, 70, 0, "Very High", "Average"},
    };
    for (const Case& c : cases) {
        league.Rank(1).MediaPollRank = c.s;
        league.Rank(2).MediaPollRank = c.p;
        league.Rank(2).SchedRank = c.q;
        EXPECT_EQ(modScheduleAI::GetHomeInterest(1, 2), c.sHome) << c.s << " " << c.p << " " << c.q;
        EXPECT_EQ(modScheduleAI::GetAwayInterest(1, 2), c.sAway) << c.s << " " << c.p << " " << c.q;
    }
}

TEST_F(ScheduleBids, InterestLevelsAndTheirAcceptanceRolls) {
    // Text that is not a level counts as 0, the same as "Very Low".
    const std::pair<const char*, int> words[] = {{"Very High", 6}, {"High", 5}, {"Above Average", 4}, {"Average", 3},
                                                 {"Below Average", 2}, {"Low", 1}, {"Very Low", 0}, {"Fine", 0}};
    for (const auto& [sWord, iLevel] : words) EXPECT_EQ(modScheduleAI::GetInterestLevel(sWord), iLevel) << sWord;

    struct Case {
        std::int16_t iKind, iS, iP, iRoll, iAccepted;
    };
    // Thresholds are exclusive. "Average" is level 3 and needs more than 40; as a series it is
    // level 4 and needs more than 30. "High", level 5, becomes 6 and needs more than 5, the same
    // as "Very High" asked directly.
    const Case cases[] = {
        {2, 40, 65, 40, 0}, {2, 40, 65, 41, 1}, // home request, "Average"
        {3, 40, 65, 30, 0}, {3, 40, 65, 31, 1}, // the same as a series counts one higher
        {3, 9, 65, 5, 0},   {3, 9, 65, 6, 1},   // "High" as a series reaches the top
        {1, 40, 65, 5, 0},  {1, 40, 65, 6, 1},  // away request, "Very High" to host
    };
    // The fixture's rank of 10 would not do: with places 9 and 65 the wish to travel is "High"
    // only above 40.
    league.Rank(2).SchedRank = 41;
    for (const Case& c : cases) {
        league.Rank(1).MediaPollRank = c.iS;
        league.Rank(2).MediaPollRank = c.iP;
        ScriptedRandom script({Draw(c.iRoll)});
        RandomSourceScope scope(script);
        EXPECT_EQ(modScheduleAI::RollRequestAcceptance(1, 2, c.iKind), c.iAccepted) << c.iKind << " roll " << c.iRoll;
    }
}

TEST_F(ScheduleBids, EveryAnswerIsOneLetterToTheRequester) {
    struct Case {
        std::int16_t iBid, iMark, iRoll;
        const char* sSubject;
        const char* sText;
        std::int16_t iHome;
    };
    // A positive bid asks for a game at the requester's home, a negative one at the invited
    // team's; a mark other than 0 asks for a series and holds its year. The rolls sit on both
    // sides of the thresholds 40, 5 and 30. An iHome of 0 means that no game may exist.
    const Case cases[] = {
        {2, 0, 41, "We accept your invitation",
         "The School 2 Nick2 accept your invitation to play at your place this season in week 6.", 1},
        {-2, 0, 6, "We accept your invitation",
         "The School 2 Nick2 accept your invitation to play at our place this season in week 6.", 2},
        {2, 2011, 31, "We accept your invitation",
         "The School 2 Nick2 accept your invitation for a Home and Away series. The first game will be at your "
         "place this season in week 6.",
         1},
        {2, 0, 40, "We decline your invitation",
         "The School 2 Nick2 decline your invitation to play at your place this season in week 6.", 0},
        {-2, 0, 5, "We decline your invitation",
         "The School 2 Nick2 decline your invitation to play at our place this season in week 6.", 0},
        {2, 2011, 30, "We decline your invitation",
         "The School 2 Nick2 decline your invitation for a Home and Away series starting this season in week 6.", 0},
    };
    for (const Case& c : cases) {
        // The cases share one league, so letters, series and games of the case before have to go
        // before the single letter is counted.
        ScheduleLeague::Db().ExecuteScript("DELETE FROM Emails; DELETE FROM SchedMatch;");
        ScheduleLeague::ClearSchedule();
        modScheduleAI::SetRequest(1, 6, c.iBid, c.iMark);
        Process({Draw(c.iRoll)});
        SCOPED_TRACE(c.sText);
        const auto emails = league.Emails();
        ASSERT_EQ(emails.size(), 1u);
        EXPECT_EQ(emails[0].sFrom, "Pat Quinn");
        EXPECT_EQ(emails[0].sSubject, c.sSubject);
        EXPECT_EQ(emails[0].sMessage, c.sText);
        EXPECT_EQ(emails[0].iTeam, 1);
        // The letter carries the week it is sent in, 3, and not week 6 of the game.
        EXPECT_EQ(emails[0].iWeek, 3);
        EXPECT_EQ(emails[0].sStage, "TC");
        EXPECT_EQ(emails[0].iCategory, 3);
        const auto pGame = modSchedule::GetTeamGame(1, 6);
        EXPECT_EQ(pGame ? pGame->HomeId : 0, c.iHome);
        // A series row needs both a mark and an acceptance; a declined series leaves the table
        // empty.
        const bool bSeries = c.iMark != 0 && c.iHome != 0;
        using Rows = std::vector<ScheduleLeague::MatchRow>;
        const Rows expected = bSeries ? Rows{{1, 2, 2011}} : Rows{};
        EXPECT_EQ(league.Matches(), expected);
        // The request is used up either way, so an answered or declined week cannot be answered
        // again in a later round.
        EXPECT_EQ(modScheduleAI::GetBid(1, 6), 0);
        EXPECT_EQ(modScheduleAI::GetSeriesMark(1, 6), 0);
    }
}

TEST_F(ScheduleBids, ARequesterAlreadyPlayingTheTeamOrAtTwelveGamesIsDeclined) {
    struct Case {
        std::int16_t iGames;
        bool bAlreadyPlaying;
        const char* sText;
    };
    // Eleven games still leave room for a twelfth, while twelve do not. The roll is 100
    // throughout, so a refusal comes from the game count or the existing meeting and not from the
    // dice.
    const Case cases[] = {
        {12, false, "The School 2 Nick2 decline your invitation because you already have 12 games this season."},
        {1, true, "The School 2 Nick2 decline your invitation because you are already playing them this season."},
        {11, false, "The School 2 Nick2 accept your invitation to play at your place this season in week 14."},
    };
    for (const Case& c : cases) {
        ScheduleLeague fresh;
        fresh.AddConference(1, 8);
        fresh.AddConference(2, 8);
        fresh.AddTeam(1, 1);
        fresh.AddTeam(2, 2);
        fresh.AddHeadCoach(2, 500, "Pat", "Quinn");
        modGlobals::g_oConfig->SetTeamHuman(1, 1);
        for (std::int16_t i = 0; i < c.iGames; ++i) {
            // The filler opponents come from a third conference and fill the weeks from 1 up, at
            // most to 12, so week 13 is free for the meeting with team 2 and week 14 for the
            // request.
            const auto iOther = static_cast<std::int16_t>(100 + i);
            fresh.AddTeam(iOther, 3);
            Play(static_cast<std::int16_t>(i + 1), iOther, 1);
        }
        if (c.bAlreadyPlaying) Play(13, 2, 1);
        modScheduleAI::SetRequest(1, 14, 2, 0);
        Process({Draw(100)});
        const auto emails = fresh.Emails();
        ASSERT_EQ(emails.size(), 1u) << c.iGames;
        EXPECT_EQ(emails[0].sMessage, c.sText);
    }
}

TEST_F(ScheduleBids, RoundsFillTheirOwnWeekToTenElevenAndTwelve) {
    struct Case {
        std::int16_t iRound, iCountBefore;
        bool bGame;
    };
    // The limit rises with the round: 10 games in round 1, 11 in round 2, 12 in round 3. A team
    // with 9 games gets one in round 1, a team with 10 has to wait for round 2.
    const Case cases[] = {{1, 9, true}, {1, 10, false}, {2, 10, true}, {2, 11, false}, {3, 11, true}, {3, 12, false}};
    modGlobals::g_oConfig->SetTeamHuman(0, 1);
    for (const Case& c : cases) {
        ScheduleLeague::ClearSchedule();
        // The counters are set directly without any games behind them, so the schedule stays empty
        // and a game found afterwards was made by this round.
        modSchedule::g_iGameCount.fill(c.iCountBefore);
        Process({}, c.iRound);
        // Team 2 is the only team outside conference 1, so no more than one non-conference pairing
        // is possible in a week.
        ASSERT_LE(AllGames().size(), 1u);
        EXPECT_EQ(AllGames().size(), c.bGame ? 1u : 0u) << "round " << c.iRound << ", " << c.iCountBefore;
        if (c.bGame) { EXPECT_EQ(AllGames()[0].iWeek, c.iRound); }
    }
}

TEST_F(ScheduleBids, TwoCoachesWhoAskEachOtherGetOneGameAtTheFirstOnesHome) {
    modGlobals::g_oConfig->iMultiplayer = 4321;
    modGlobals::g_oConfig->SetTeamHuman(2, 2);
    // Both requests name the home side for the asker, so they conflict on the place; the request
    // of team 1 decides it.
    modScheduleAI::SetRequest(1, 6, 2, 0); // both want the game at home
    modScheduleAI::SetRequest(2, 6, 1, 0);
    Process({});
    const auto pGame = modSchedule::GetTeamGame(1, 6);
    ASSERT_TRUE(pGame);
    EXPECT_EQ(pGame->HomeId, 1);
    // The second request is met by the same game: it brings a second letter but no second entry in
    // the week.
    EXPECT_EQ(modGlobals::g_oWeekSchedule[6].Count(), 1);
    const auto emails = league.Emails();
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_EQ(emails[0].iTeam, 1);
    EXPECT_EQ(emails[0].sMessage, "The School 2 Nick2 accept your invitation to play at your place this season in week 6.");
    EXPECT_EQ(emails[1].iTeam, 2);
    EXPECT_EQ(emails[1].sFrom, "Lee Hart");
    EXPECT_EQ(emails[1].sMessage, "The School 1 Nick1 accept your invitation to play on week 6.");
}

TEST_F(ScheduleBids, InAMultiplayerLeagueACoachWhoDidNotAskDeclines) {
    modGlobals::g_oConfig->iMultiplayer = 4321;
    modGlobals::g_oConfig->SetTeamHuman(2, 2);
    modScheduleAI::SetRequest(1, 6, -2, 0);
    // A roll of 100 would win over a computer team. Team 2 has a coach of its own here who filed
    // no matching request, so the roll must not count.
    Process({Draw(100)});
    const auto emails = league.Emails();
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].sMessage, "The School 2 Nick2 decline your invitation to play at our place this season in week 6.");
    EXPECT_EQ(modSchedule::GetTeamGame(1, 6), nullptr);
}

TEST_F(ScheduleBids, AnAcceptedGameTheScheduleRefusesIsDeclinedWithoutASeries) {
    // Team 2 is at the game limit: the roll says yes, the schedule says no.
    modSchedule::g_iGameCount[2] = 13;
    // The request asks for a series as well, so the empty match table shows that no series is
    // recorded for a game that could not be placed.
    modScheduleAI::SetRequest(1, 6, 2, 2011);
    Process({Draw(100)});
    auto emails = league.Emails();
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].sSubject, "We decline your invitation");
    EXPECT_TRUE(league.Matches().empty());
    EXPECT_EQ(modSchedule::GetTeamGame(1, 6), nullptr);

    // Team 2 already plays in week 6.
    ScheduleLeague::Db().Execute("DELETE FROM Emails");
    // The count goes back to 0 so that the occupied week is the one reason left for a refusal.
    modSchedule::g_iGameCount[2] = 0;
    league.AddConference(3, 8);
    league.AddTeam(4, 3);
    Play(6, 4, 2);
    modScheduleAI::SetRequest(1, 6, -2, 0);
    Process({Draw(100)});
    emails = league.Emails();
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].sSubject, "We decline your invitation");
    EXPECT_EQ(modSchedule::GetTeamGame(1, 6), nullptr);
}

TEST_F(ScheduleBids, RequestsNoTeamStandsBehindArePassedOverAndCleared) {
    struct Case {
        std::int16_t iBid, iMark;
    };
    // The bids are, in order, a team that does not exist, the lowest 16-bit value, whose negation
    // does not fit in 16 bits, a team of the same conference and the requester itself. Then come
    // marks that are no usable year, and a mark without a bid.
    const Case cases[] = {{150, 0}, {-32768, 0}, {3, 0}, {1, 0}, {2, 1999}, {2, -1}, {0, 2011}};
    for (const Case& c : cases) {
        EXPECT_FALSE(modScheduleAI::IsValidRequest(1, c.iBid, c.iMark)) << c.iBid << " " << c.iMark;
        modScheduleAI::SetRequest(1, 6, c.iBid, c.iMark);
        // An invalid request brings no letter, not even a refusal, but it is still removed.
        Process({});
        EXPECT_TRUE(league.Emails().empty()) << c.iBid << " " << c.iMark;
        EXPECT_EQ(modScheduleAI::GetBid(1, 6), 0);
    }
    // A bid of 0 with mark 0 is valid: it means that nothing is asked for the week.
    for (const Case c : {Case{2, 0}, Case{-2, 0}, Case{2, 2011}, Case{0, 0}})
        EXPECT_TRUE(modScheduleAI::IsValidRequest(1, c.iBid, c.iMark)) << c.iBid << " " << c.iMark;
}

TEST_F(ScheduleBids, NoRequestIsAnsweredWhileASeasonIsSimulated) {
    modScheduleAI::SetRequest(1, 6, 2, 0);
    // This call bypasses Process and its script, so the generator is seeded to keep the run
    // repeatable.
    platform::Randomize(5);
    // With the second argument true the request is dropped unanswered: no letter, no game and an
    // empty bid.
    modScheduleAI::ProcessScheduleBids(1, true);
    EXPECT_TRUE(league.Emails().empty());
    EXPECT_EQ(modScheduleAI::GetBid(1, 6), 0);
    EXPECT_EQ(modSchedule::GetTeamGame(1, 6), nullptr);
}

} // namespace

namespace {

TEST_F(ScheduleBids, ARequestStoredInWeekThreeSurvivesASaveAndLoadAndIsAnswered) {
    modDatabase::OpenSetupDatabase();
    // What the save file asks of every team: a style and its record books.
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        pTeam->iOffense = 1;
        pTeam->iDefense = 1;
        // Every team gets one record book in each of the three lists, since saving expects them
        // and the fixture does not create any.
        for (int k = 1; k <= 3; ++k) {
            auto pBook = std::make_shared<clsTeamRecord>();
            pBook->TeamId = pTeam->Id;
            modGlobals::g_oTeamRecords[k].Add(pBook);
        }
    }
    modScheduleAI::SetRequest(1, 6, 2, 2011);
    const auto path = modDatabase::StatsDatabasePath().parent_path() / "league.sav";
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    // The league in memory is reset before loading, so the bid of 2 read below has to come from
    // the file.
    modGlobals::ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    modDatabase::CloseSetupDatabase();
    EXPECT_EQ(modScheduleAI::GetBid(1, 6), 2);

    // The letter speaks of a series and the match row carries 2011, so the mark has survived the
    // round trip along with the bid.
    Process({Draw(100)});
    const auto emails = league.Emails();
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].sMessage, "The School 2 Nick2 accept your invitation for a Home and Away series. The first "
                                  "game will be at your place this season in week 6.");
    EXPECT_EQ(league.Matches(), (std::vector<ScheduleLeague::MatchRow>{{1, 2, 2011}}));
}

} // namespace
