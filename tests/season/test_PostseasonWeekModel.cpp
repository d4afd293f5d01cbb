// The postseason week screen's model: paging by four, the week and filter,
// titles and logos of each format, seeds, weather and spread of the current
// week, result capsules, the bracket lines and the simulation buttons.
#include "PostseasonFixture.h"

#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsWatchList.h"
#include "engine/modSimEngine.h"
#include "season/clsWeekPostseasonModel.h"

#include <gtest/gtest.h>

using season_test::PostseasonLeague;
using Model = clsWeekPostseasonModel;

namespace {

// Conference 1 (teams 1-4 and 9-20) and 2 (teams 5-8); the user coaches team 5.
// Bowls: 1 a series bowl (number 4) and playoff site in New Orleans,
// 2 the number-3 series bowl, 3 the number-2 bowl, 4 an ordinary bowl.
class PostseasonWeekModel : public testing::Test {
protected:
    void SetUp() override {
        league.Conference(1);
        league.Conference(2);
        league.AddTeams(1, 1, 4);
        league.AddTeams(2, 5, 4);
        league.AddTeams(1, 9, 12);
        for (const auto& pTeam : *modGlobals::g_oTeams)
            PostseasonLeague::Rank(pTeam->Id).MediaPollRank = static_cast<std::int16_t>(40 + pTeam->Id);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iTeamSelected = 5;
        PostseasonLeague::Bowl(1, "Crescent Bowl", 21, 4, 4e6, 0, 0, 0, 0, 0, 0, 1);
        PostseasonLeague::Bowl(2, "Second Bowl", 21, 3, 3e6, 0, 0, 0, 0, 0, 0, 1);
        PostseasonLeague::Bowl(3, "Third Bowl", 21, 2, 2e6);
        PostseasonLeague::Bowl(4, "Plain Bowl", 19, 0, 1e6);
        PostseasonLeague::Db().Execute("UPDATE BowlGames SET Stadium = 'New Orleans', City = 1 WHERE Id = 1");
    }

    // Games of a week, away at home, at a bowl.
    static void Schedule(std::int16_t iWeek, std::initializer_list<std::array<std::int16_t, 3>> games) {
        for (const auto& g : games) {
            const std::array<std::int16_t, 3> aiSlots{0, g[0], g[1]};
            std::int16_t w = iWeek;
            ASSERT_TRUE(modSchedule::AddGame(w, 1, 2, 6, 13.0, -1, aiSlots, {}, g[2], 0));
        }
    }

    PostseasonLeague league;
};

} // namespace

TEST_F(PostseasonWeekModel, PagesOfFourWithAnOddScrollMaximum) {
    struct Case {
        int iGames, iMax;
        bool bEnabled;
    };
    for (const Case& c : {Case{0, 3, false}, Case{4, 3, false}, Case{5, 3, true}, Case{7, 5, true}, Case{8, 5, true}}) {
        const auto r = Model::ScrollFor(c.iGames);
        EXPECT_EQ(r.bEnabled, c.bEnabled) << c.iGames;
        EXPECT_EQ(r.iMax, c.iMax) << c.iGames;
        EXPECT_EQ(r.iMin, 1);
    }
    Schedule(19, {{1, 5, 4}, {2, 6, 4}, {3, 7, 4}, {4, 8, 4}});
    Schedule(20, {{1, 5, 4}});
    modGlobals::g_oConfig->iWeek = 19;
    Model m;
    m.Open();
    m.ChooseFilter(0);
    ASSERT_EQ(m.Max(), 4);
    EXPECT_FALSE(m.scroll.bEnabled);
    // Five games: the value 3 shows games 3 to 5 and an empty fourth capsule.
    Schedule(19, {{9, 10, 4}});
    m.ChooseWeek(18);
    EXPECT_TRUE(m.ChooseWeek(19));
    ASSERT_EQ(m.Max(), 5);
    m.ScrollTo(3);
    const auto page = m.CapsuleGames();
    EXPECT_EQ(page[1], m.frame.alShowGames[2]);
    EXPECT_EQ(page[3], m.frame.alShowGames[4]);
    EXPECT_EQ(page[4], 0);
    EXPECT_TRUE(m.CapsuleAt(6).bEmpty);
    // A week up to 15 belongs to the regular-season screen.
    EXPECT_FALSE(m.ChooseWeek(15));
}

TEST_F(PostseasonWeekModel, OpensOnTheUsersConferenceAndWeek21AfterTheSeason) {
    Schedule(19, {{1, 2, 4}, {3, 5, 4}});
    auto p = std::make_shared<clsWatch>();
    p->Id = 99;
    modGlobals::g_oWatchGames->Add(p);
    modGlobals::g_oConfig->iWeek = 22;
    Model m;
    m.Open();
    EXPECT_EQ(m.Week(), 21);
    EXPECT_EQ(modGlobals::g_oWatchGames->Count(), 0);
    ASSERT_EQ(m.frame.iFilter, 4); // "All Games", "Media Top 25", "Conference 1", "Conference 2"
    m.ChooseWeek(19);
    ASSERT_EQ(m.Max(), 1); // only the game with team 5
    EXPECT_EQ(m.Title(2012), "Week 19 Schedule (2012)");
    m.ChooseFilter(0);
    EXPECT_EQ(m.Max(), 2);
    // A user whose conference is not among the filters sees every game.
    PostseasonLeague::Team(5)->iConference = 9;
    m.Open();
    EXPECT_EQ(m.frame.iFilter, 1);
}

TEST_F(PostseasonWeekModel, TitlesAndLogosFollowTheFormatAndTheWeek) {
    auto& cfg = *modGlobals::g_oConfig;
    const auto Picture = [](const std::string& s) {
        return s == "Crescent Bowl" ? "/graphics/bowls/Crescent_Bowl.jpg" : std::string();
    };
    const std::string kSeries = "/graphics/bowls/dmcslogo.jpg", kPlain = "/graphics/bowls/dmlogo.jpg";
    struct Case {
        std::int16_t iFormat, iWeek, iBowl;
        std::string sTitle, sLogo;
    };
    const Case cases[] = {
        {0, 16, 0, "Conference 2 Championship", ""},
        {0, 21, 1, "Crescent Bowl (Championship)", "/graphics/bowls/Crescent_Bowl.jpg"},
        {0, 21, 2, "Second Bowl", kSeries},
        {0, 19, 4, "Plain Bowl", kPlain},
        {1, 21, 1, "Crescent Bowl (Dunmarrow Championship game)", kSeries},
        {1, 19, 1, "Crescent Bowl (Playoffs)", kSeries},
        {1, 21, 3, "Third Bowl", kPlain},
        {2, 20, 1, "Crescent Bowl (SemiFinals)", kSeries},
        {2, 20, 2, "Second Bowl (SemiFinals)", kSeries},
        {2, 21, 3, "Third Bowl (Dunmarrow Championship game)", kSeries},
        {2, 20, 3, "Third Bowl", kPlain},
        {2, 21, 1, "Crescent Bowl", kPlain},
        {1, 19, 77, "-", ""}, // a bowl id without its row
    };
    for (const Case& c : cases) {
        cfg.iPostseason = c.iFormat;
        const auto t = Model::TitleOf(c.iWeek, c.iBowl, 5, Picture);
        EXPECT_EQ(t.sTitle, c.sTitle) << c.iFormat << " " << c.iWeek << " " << c.iBowl;
        EXPECT_EQ(t.sLogo, c.sLogo) << c.iFormat << " " << c.iWeek << " " << c.iBowl;
    }
    EXPECT_EQ(Model::BowlPictureName("Bayou Star Bowl"), "Bayou_Star_Bowl.jpg");
}

TEST_F(PostseasonWeekModel, AScheduleCapsuleShowsSeedsAndOnlyTheCurrentWeeksWeatherAndSpread) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iPostseason = 1;
    PostseasonLeague::Db().Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (5, 3, 21, 2012)");
    Schedule(21, {{1, 5, 1}});
    auto pGame = modGlobals::g_oWeekSchedule[21].Item(1);
    pGame->dSpread = 2.5;
    pGame->iSpreadSet = 1;
    cfg.iWeek = 21;
    Model m;
    m.Open();
    m.ChooseWeek(21);
    m.ChooseFilter(0);
    auto c = m.CapsuleAt(1);
    EXPECT_FALSE(c.bResult);
    EXPECT_EQ(c.away.sLabel, "School 1");
    EXPECT_EQ(c.home.sLabel, "School 5 (3)");
    EXPECT_EQ(c.away.sLine, " School 1 (0-0) at");
    EXPECT_EQ(c.asCenter[1], "Team Offense");
    EXPECT_EQ(c.away.asData[1], "-");
    EXPECT_EQ(c.away.asData[3], "-"); // no roster: no hot player
    EXPECT_EQ(c.home.asScore[6], "+2");
    // The bowl is indoors: the sky is the dome's.
    EXPECT_FALSE(c.sTemp.empty());
    EXPECT_EQ(c.sPlay, "Play");
    EXPECT_FALSE(c.bPlayLit);
    clsWeekScheduleModel::ToggleWatch(pGame->GameId);
    EXPECT_TRUE(m.CapsuleAt(1).bPlayLit);
    // Another week: no weather, no spread.
    cfg.iWeek = 20;
    c = m.CapsuleAt(1);
    EXPECT_TRUE(c.sTemp.empty());
    EXPECT_EQ(c.home.asScore[6], "-");
}

TEST_F(PostseasonWeekModel, AResultCapsuleShowsScoresLeadersAndThePlayerOfTheGame) {
    auto& cfg = *modGlobals::g_oConfig;
    Schedule(19, {{1, 5, 4}, {2, 6, 4}});
    cfg.iWeek = 20;
    auto pGame = modGlobals::g_oWeekSchedule[19].Item(1);
    for (std::int16_t p = 1; p <= 4; ++p) {
        pGame->SetAwayScore(p, 7);
        pGame->SetHomeScore(p, 7);
    }
    pGame->iHomePassing = pGame->iAwayPassing = 200; // equal yards: the home side's leader
    pGame->lHomePassP = 501;
    pGame->lAwayPassP = 502;
    pGame->lPOG = 503;
    // Texts stand as stored, cut at their 20 characters too: the players'
    // records today need not name the team or position they had then.
    pGame->SetPassLeader("A. Throwingham (GULF");
    pGame->SetPOG("K J. Trujillos (GULF");
    auto AddPlayer = [](std::int32_t lId, const char* sPos) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->SetPos(sPos);
        modGlobals::g_oPlayers->Add(p);
    };
    AddPlayer(501, "QB");
    AddPlayer(503, "K");
    auto& db = PostseasonLeague::Db();
    db.Execute("INSERT INTO Week19Stats (PlayerId, QBAttempts, QBCompletions, QBYardsPassing, QBPassingTDs) "
               "VALUES (501, 30, 20, 200, 2)");
    db.Execute("INSERT INTO Week19Stats (PlayerId, KFGM29, KFGA29, KFGM49, KFGA49, KFGA50, KXPM, KXPA, KFGLong) "
               "VALUES (503, 2, 2, 1, 1, 1, 2, 2, 45)");
    Model m;
    m.Open();
    m.ChooseWeek(19);
    m.ChooseFilter(0);
    EXPECT_EQ(m.Title(2012), "Week 19 Results (2012)");
    const auto c = m.CapsuleAt(1);
    ASSERT_TRUE(c.bResult);
    EXPECT_EQ(c.away.asScore[1], "7");
    EXPECT_EQ(c.away.asScore[5], "-");
    EXPECT_EQ(c.home.asScore[6], "28");
    EXPECT_TRUE(c.bHomeMarked);
    EXPECT_EQ(c.alCenter[1], 501);
    EXPECT_EQ(c.home.asData[1], "20-30, 200 Yds, 2 TD");
    EXPECT_EQ(c.away.asData[4], "Player of the game");
    EXPECT_EQ(c.asCenter[1], "A. Throwingham (GULF");
    EXPECT_EQ(c.asCenter[4], "K J. Trujillos (GULF");
    EXPECT_EQ(c.home.asData[4], "3/4 FG, 2/2 XP, 45 L");
    EXPECT_TRUE(c.sTemp.empty()); // a past week
    EXPECT_EQ(c.sPlay, "Box score");
    EXPECT_EQ(c.sLog, "Game log");
    // The second game is still to come: a schedule capsule with the plain toggle.
    clsWeekScheduleModel::ToggleWatch(m.frame.alShowGames[1]);
    const auto c2 = m.CapsuleAt(2);
    EXPECT_FALSE(c2.bResult);
    EXPECT_FALSE(c2.bPlayLit);
}

TEST_F(PostseasonWeekModel, TheBracketFillsEachRoundOnceItsWeekIsOver) {
    auto& db = PostseasonLeague::Db();
    // Seeds 1 to 8 are teams 1 to 8, seeds 9 to 16 teams 109 to 116.
    for (std::int16_t s = 1; s <= 16; ++s) {
        const std::int16_t iTeam = s <= 8 ? s : static_cast<std::int16_t>(100 + s);
        db.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (?, ?, 18, 2012)", {iTeam, s});
        if (s > 8)
            league.AddTeam(iTeam, 1);
    }
    // Seed 16 beats seed 1; seed 8 beats 9.
    db.Execute("UPDATE Playoffs SET Win = 1 WHERE Week = 18 AND Seed IN (16, 8, 4, 5, 3, 6, 7, 2)");
    auto Captions = [](std::int16_t iWeek) {
        std::array<std::string, 32> a;
        const auto lines = modPostseason::PlayoffBracket(2012, iWeek);
        for (std::size_t i = 1; i <= 31; ++i)
            a[i] = modPostseason::BracketCaption(lines[i]);
        return a;
    };
    auto a = Captions(18);
    EXPECT_EQ(a[1], "#1 School 1");
    EXPECT_EQ(a[16], "#16 School 116");
    EXPECT_EQ(a[17], "");
    a = Captions(19);
    EXPECT_EQ(a[17], "#16 School 116");
    EXPECT_EQ(a[18], "#8 School 8");
    EXPECT_EQ(a[24], "#2 School 2");
    EXPECT_EQ(a[25], "");
    // Through to the champion, seed 16 all the way.
    for (std::int16_t w : {19, 20, 21})
        db.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year, Win) VALUES (116, 16, ?, 2012, 1)", {w});
    a = Captions(22);
    EXPECT_EQ(a[25], "#16 School 116");
    EXPECT_EQ(a[29], "#16 School 116");
    EXPECT_EQ(a[31], "#16 School 116");
    EXPECT_EQ(a[30], "");
}

TEST_F(PostseasonWeekModel, SimulationButtonsActOnlyOnTheCurrentWeekAndAskFirst) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iWeek = 19;
    Model m;
    m.Open();
    m.ChooseWeek(20);
    // Not the current week: nothing at all happens, and nothing is said
    // (the host takes no message here).
    EXPECT_TRUE(m.PressButton(Model::eButton::Week, nullptr).bIgnored);
    EXPECT_TRUE(m.PressButton(Model::eButton::Postseason, nullptr).bIgnored);
    EXPECT_EQ(cfg.iWeek, 19);
    EXPECT_TRUE(league.Host().Questions().empty());
    m.ChooseWeek(19);
    // "No" to the question changes nothing.
    league.Host().QueueAnswer(0);
    const auto r = m.PressButton(Model::eButton::Postseason, nullptr);
    EXPECT_FALSE(r.bRefresh);
    EXPECT_EQ(cfg.iWeek, 19);
    EXPECT_EQ(m.iSimBusy, 0);
    EXPECT_EQ(modGlobals::g_iSimming, 0);
    // A running simulation blocks both simulation buttons but not the bracket.
    m.iSimBusy = 1;
    EXPECT_TRUE(m.PressButton(Model::eButton::Week, nullptr).bIgnored);
    EXPECT_FALSE(m.PressButton(Model::eButton::Bracket, nullptr).bIgnored);
    m.iSimBusy = 0;
    // The bracket opens only in the sixteen-team format after week 16, and
    // the lit pictures follow the layout with or without its button.
    EXPECT_FALSE(m.PressButton(Model::eButton::Bracket, nullptr).bOpenBracket);
    EXPECT_EQ(m.ButtonPicture(1), "/graphics/screens/weekschedule/simpostweeklit.jpg");
    EXPECT_EQ(m.ButtonPicture(3), "");
    cfg.iPostseason = 1;
    EXPECT_TRUE(m.PressButton(Model::eButton::Bracket, nullptr).bOpenBracket);
    EXPECT_EQ(m.ButtonPicture(2), "/graphics/screens/weekschedule/simpostseasonlit2.jpg");
    EXPECT_EQ(m.ButtonPicture(3), "/graphics/screens/weekschedule/playoffbracketlit.jpg");
    m.ChooseWeek(20);
    EXPECT_EQ(m.ButtonPicture(1), "");
    m.ChooseWeek(19);
    // Multiplayer: no whole postseason, and a week only for the commissioner.
    cfg.iMultiplayer = 1234;
    league.Host().AllowMessages();
    EXPECT_FALSE(m.PressButton(Model::eButton::Postseason, nullptr).bRefresh);
    EXPECT_FALSE(m.PressButton(Model::eButton::Week, nullptr).bRefresh);
    ASSERT_EQ(league.Host().Messages().size(), 2u);
    EXPECT_EQ(league.Host().Messages()[0], "You cannot sim full seasons in multiplayer mode.");
    EXPECT_EQ(league.Host().Messages()[1], "Only the commissioner can sim games in multiplayer mode.");
}

TEST_F(PostseasonWeekModel, ThePageFollowsTheGamesAsTheyArePlayed) {
    for (std::int16_t i = 0; i < 9; ++i)
        Schedule(19, {{static_cast<std::int16_t>(2 * i + 1), static_cast<std::int16_t>(2 * i + 2), 4}});
    Model m;
    modGlobals::g_oConfig->iWeek = 19;
    m.Open();
    m.ChooseFilter(0);
    EXPECT_FALSE(m.FollowGame(3));
    EXPECT_FALSE(m.FollowGame(6));
    EXPECT_TRUE(m.FollowGame(5));
    EXPECT_EQ(m.iFirst, 3);
    EXPECT_TRUE(m.FollowGame(7));
    EXPECT_EQ(m.iFirst, 5);
}
