#include "core/clsName.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "season/clsRanking.h"
#include "season/clsSchedule.h"
#include "season/clsWeekScheduleModel.h"
#include "season/modWeek.h"
#include "persistence/modDatabase.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(WeekSchedule, ScrollRangeByNumberOfGames) {
    struct {
        int iGames;
        bool bEnabled;
        int iMax;
    } const cases[] = {{0, false, 3}, {6, false, 3}, {7, true, 3},  {8, true, 3},
                       {9, true, 4},  {10, true, 6}, {11, true, 6}, {12, true, 8}, {13, true, 8}};
    for (const auto& c : cases) {
        const auto r = clsWeekScheduleModel::ScrollFor(c.iGames);
        EXPECT_EQ(r.bEnabled, c.bEnabled) << c.iGames;
        EXPECT_EQ(r.iMax, c.iMax) << c.iGames;
        EXPECT_EQ(r.iMin, 1);
        EXPECT_EQ(r.iValue, 1);
    }
}

// Teams 1 to 8: 1 to 4 in conference 3, 5 to 8 in conference 4; media ranks by
// id (team 5 ranked 25th, team 6 26th, team 7 40th). Week 2: games 1-2, 5-6,
// 6-7, 3-7 (home first), plus games 10+ for paging.
class WeekScheduleModel : public testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        const std::int16_t aiRank[] = {0, 1, 30, 31, 32, 25, 26, 40, 50};
        for (std::int16_t id = 1; id <= 8; ++id) {
            auto t = std::make_shared<clsTeam>();
            t->Id = id;
            t->iConference = id <= 4 ? 3 : 4;
            modGlobals::g_oTeams->Add(t);
            auto r = std::make_shared<clsRanking>();
            r->TeamId = id;
            r->MediaPollRank = aiRank[id];
            modGlobals::g_oRankings->Add(r);
        }
        AddGame(2, 1, 1, 2);
        AddGame(2, 2, 5, 6);
        AddGame(2, 3, 6, 7);
        AddGame(2, 4, 3, 7);
        auto& c = *modGlobals::g_oConfig;
        c.iTeamSelected = 6;
        c.iWeek = 2;
        c.iYear = 2015;
        model.filters = {{"All Games", 0}, {"Media Top 25", 100}, {"East", 4}, {"West", 3}};
    }
    static void AddGame(std::int16_t iWeek, std::int32_t lId, std::int16_t iHome, std::int16_t iAway) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lId;
        g->HomeId = iHome;
        g->AwayId = iAway;
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
    }
    clsWeekScheduleModel model;
};

TEST_F(WeekScheduleModel, FiltersByRankAndByConferenceOfEitherTeam) {
    model.iWeek = 2;
    struct {
        std::int16_t iFilter;
        std::vector<std::int32_t> games;
    } const cases[] = {
        {1, {1, 2, 3, 4}},
        {2, {1, 2}}, // game 2: only the home team (25th) is ranked; game 3's teams are 26th and 40th
        {3, {2, 3, 4}}, // conference 4, the non-conference game 4 too
        {4, {1, 4}},
    };
    for (const auto& c : cases) {
        model.ChooseFilter(c.iFilter - 1);
        EXPECT_EQ(model.alShowGames, c.games) << c.iFilter;
        EXPECT_EQ(model.iFirst, 1);
    }
}

TEST_F(WeekScheduleModel, OpensOnTheUsersConferenceAndTheLastWeekAtMost) {
    model.OpenWithOptions();
    EXPECT_EQ(model.iWeek, 2);
    EXPECT_EQ(model.iFilter, 3); // team 6 plays in conference 4, the entry "East"
    EXPECT_EQ(model.alShowGames, (std::vector<std::int32_t>{2, 3, 4}));
    // A league past its last week opens on week 21; no entry for the user's
    // conference leaves the filter unchosen (the teams of conference 0).
    modGlobals::g_oConfig->iWeek = 22;
    model.filters.pop_back();
    model.filters.pop_back();
    model.OpenWithOptions();
    EXPECT_EQ(model.iWeek, 21);
    EXPECT_EQ(model.iFilter, 0);
    EXPECT_TRUE(model.ChooseWeek(16)); // the postseason screen's week
    EXPECT_FALSE(model.ChooseWeek(2));
}

TEST_F(WeekScheduleModel, PagesSixGamesAtATimeAndNamesTheView) {
    for (std::int32_t id = 10; id < 19; ++id)
        AddGame(3, id, 1, 2);
    model.iWeek = 3;
    model.ChooseFilter(0);
    EXPECT_EQ(model.Max(), 9);
    EXPECT_TRUE(model.scroll.bEnabled);
    EXPECT_EQ(model.scroll.iMax, 4);
    auto a = model.CapsuleGames();
    EXPECT_EQ(a[1], 10);
    EXPECT_EQ(a[6], 15);
    model.ScrollTo(4);
    a = model.CapsuleGames();
    EXPECT_EQ(a[1], 13);
    EXPECT_EQ(a[6], 18);
    model.ScrollTo(5);
    a = model.CapsuleGames();
    EXPECT_EQ(a[5], 18);
    EXPECT_EQ(a[6], 0); // blank
    EXPECT_EQ(model.Title(2015), "Week 3 Schedule (2015)");
    modGlobals::g_oWeekSchedule[3].Item(1)->lPOG = 77;
    EXPECT_EQ(model.Title(2015), "Week 3 Results (2015)");
    // A week without games: blank capsules, the bar off.
    model.ChooseWeek(9);
    EXPECT_EQ(model.Max(), 0);
    EXPECT_FALSE(model.scroll.bEnabled);
    EXPECT_EQ(model.CapsuleGames()[1], 0);
    model.ScrollTo(1);
    EXPECT_EQ(model.scroll.iMax, 2);
}

TEST_F(WeekScheduleModel, WatchToggle) {
    EXPECT_FALSE(clsWeekScheduleModel::IsWatched(3));
    clsWeekScheduleModel::ToggleWatch(3);
    EXPECT_TRUE(clsWeekScheduleModel::IsWatched(3));
    clsWeekScheduleModel::ToggleWatch(3);
    EXPECT_FALSE(clsWeekScheduleModel::IsWatched(3));
}

} // namespace

namespace {

TEST_F(WeekScheduleModel, TeamLinesWithRankRecordAndNameLimits) {
    auto Name = [](std::int16_t id, std::size_t n) {
        auto t = modGlobals::g_oTeams->ItemById(id);
        t->SetTeamName(std::string(n, 'N'));
        t->SetTeamAbbr("ABB");
    };
    modGlobals::g_oRankings->ItemById(1)->MediaPollRank = 7;
    Name(1, 17);
    EXPECT_EQ(clsWeekScheduleModel::TeamLine(1, true, 6, 1), "#7 " + std::string(17, 'N') + " (6-1) at");
    Name(1, 18);
    EXPECT_EQ(clsWeekScheduleModel::TeamLine(1, true, 6, 1), "#7 ABB (6-1) at");
    EXPECT_EQ(clsWeekScheduleModel::TeamLine(1, false, 6, 1), "#7 " + std::string(18, 'N') + " (6-1)");
    Name(1, 21);
    EXPECT_EQ(clsWeekScheduleModel::TeamLine(1, false, 6, 1), "#7 ABB (6-1)");
    // Unranked (26th): 20 away, 23 at home.
    Name(6, 20);
    EXPECT_EQ(clsWeekScheduleModel::TeamLine(6, true, 4, 3), std::string(20, 'N') + " (4-3) at");
    Name(6, 23);
    EXPECT_EQ(clsWeekScheduleModel::TeamLine(6, false, 4, 3), std::string(23, 'N') + " (4-3)");
    Name(6, 24);
    EXPECT_EQ(clsWeekScheduleModel::TeamLine(6, false, 4, 3), "ABB (4-3)");
}

TEST_F(WeekScheduleModel, ScheduleTextsYardsRanksAndHotPlayers) {
    auto a = clsWeekScheduleModel::ScheduleTeamTexts(2, false, 0, 0);
    EXPECT_EQ(a[3], "-");
    EXPECT_EQ(a[4], "-");
    EXPECT_EQ(a[5], "");
    EXPECT_EQ(a[7], "0");
    EXPECT_EQ(a[8], "0");
    auto r = modGlobals::g_oRankings->ItemById(2);
    r->OffenseYards = 375.5;
    r->DefenseYards = 301;
    for (auto [iRank, sText] : {std::pair{2, "375.5 (2nd)"}, {12, "375.5 (12th)"}, {22, "375.5 (22nd)"}}) {
        r->OffenseRank = static_cast<std::int16_t>(iRank);
        r->DefenseRank = 3;
        a = clsWeekScheduleModel::ScheduleTeamTexts(2, false, 0, 0);
        EXPECT_EQ(a[3], sText);
        EXPECT_EQ(a[4], "301 (3rd)");
    }
    // Hot players: the best starters by their position's overall, which holds
    // the condition score; a listed id missing from the player list is no player.
    auto Player = [](std::int32_t id, double dOverall) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = id;
        p->CurrOverall = dOverall;
        p->dGameScore = dOverall;
        modGlobals::g_oPlayers->Add(p);
        return p;
    };
    auto pTeam = modGlobals::g_oTeams->ItemById(2);
    using Off = clsOffDepth::eSlot;
    using Def = clsDefDepth::eSlot;
    pTeam->OffDepth()->SetSlotEntry(Off::QB, 1, Player(41, 60)->Id);
    const auto pBest = Player(44, 75);
    pTeam->OffDepth()->SetSlotEntry(Off::TE, 1, pBest->Id);
    pTeam->OffDepth()->SetSlotEntry(Off::SE, 2, Player(45, 90)->Id); // a backup does not count
    pTeam->DefDepth()->SetSlotEntry(Def::SS, 1, 999);
    a = clsWeekScheduleModel::ScheduleTeamTexts(2, false, 0, 0);
    EXPECT_EQ(a[7], "44");
    EXPECT_EQ(a[5], pBest->GetPos() + " " + pBest->GetAbbrName());
    EXPECT_EQ(a[6], "");
    EXPECT_EQ(a[8], "0");
}

TEST_F(WeekScheduleModel, SpreadStoredOnceAndShownRoundedHalfToEven) {
    for (auto [d, s] : {std::pair{-2.5, "-2"}, {-3.5, "-4"}, {0.4, " E"}, {6.6, "+7"}})
        EXPECT_EQ(clsWeekScheduleModel::SpreadText(d), s) << d;
    clsSchedule& g = *modGlobals::g_oWeekSchedule[2].ItemById(1);
    int iCalls = 0;
    auto fn = [&](std::int16_t iHome, std::int16_t iAway) {
        ++iCalls;
        EXPECT_EQ(iHome, 1);
        EXPECT_EQ(iAway, 2);
        return iCalls == 1 ? -3.5 : 10.0;
    };
    EXPECT_EQ(clsWeekScheduleModel::GameSpread(g, false, fn), "-");
    EXPECT_EQ(iCalls, 0);
    EXPECT_EQ(clsWeekScheduleModel::GameSpread(g, true, fn), "-4");
    EXPECT_EQ(clsWeekScheduleModel::GameSpread(g, true, fn), "-4");
    EXPECT_EQ(iCalls, 1);
    EXPECT_EQ(g.iSpreadSet, 1);
}

TEST(WeekSchedule, TemperatureColours) {
    EXPECT_EQ(clsWeekScheduleModel::TemperatureColour(45), 0x00AFEF);
    EXPECT_EQ(clsWeekScheduleModel::TemperatureColour(46), 0x3AB447);
    EXPECT_EQ(clsWeekScheduleModel::TemperatureColour(75), 0x3AB447);
    EXPECT_EQ(clsWeekScheduleModel::TemperatureColour(76), 0xFFDE24);
}

} // namespace

namespace {

TEST(WeekSchedule, PlayerOfTheGameLineByPosition) {
    const std::map<std::string, long> row{
        {"QBCompletions", 20}, {"QBAttempts", 31}, {"QBYardsPassing", 250}, {"QBPassingTDs", 2},
        {"RBRushes", 18},      {"RBRushingYards", 95}, {"RBRushingTDs", 1}, {"WRCatches", 7},
        {"WRYardsReceiving", 110}, {"WRReceivingTDs", 1}, {"OLRunBlocks", 6}, {"OLPancakes", 3},
        {"OLSacksAllowed", 0}, {"DefSacks", 2}, {"DefStuffs", 1}, {"DefSoloTackles", 5},
        {"DefAstTackles", 3},  {"DefInts", 1}, {"DefPassDefenses", 2}, {"KFGM29", 1},
        {"KFGM49", 1},         {"KFGA29", 1}, {"KFGA39", 1}, {"KFGA49", 1},
        {"KXPM", 4},           {"KXPA", 4}, {"KFGLong", 45}};
    const auto v = [&](const std::string& s) {
        const auto it = row.find(s);
        return it == row.end() ? 0L : it->second; // an empty field reads 0
    };
    const std::pair<const char*, const char*> cases[] = {
        {"QB", "20-31, 250 Yds, 2 TD"}, {"RB", "18 Ru, 95 Yds, 1 TD"}, {"WR", "7 Rec, 110 Yds, 1 TD"},
        {"TE", "7 Rec, 110 Yds, 1 TD"}, {"FB", "205 Yds, 2 TD, 6 Blk"}, {"OT", "6 Blk, 3 Pan, 0 SA"},
        {"C", "6 Blk, 3 Pan, 0 SA"},    {"DE", "2 Sac, 1 Stf, 8 Tak"}, {"OLB", "8 Tak, 2 Sac, 1 Int"},
        {"SS", "1 Int, 2 PD, 8 Tak"},   {"K", "2/3 FG, 4/4 XP, 45 L"}, {"P", ""},
    };
    for (const auto& [sPos, sLine] : cases)
        EXPECT_EQ(clsWeekScheduleModel::PlayerOfGameLine(sPos, v), sLine) << sPos;
}

TEST(WeekSchedule, OvertimeDashesAndTheTieGoesHome) {
    EXPECT_EQ(clsWeekScheduleModel::PeriodScores(5, 0, 0), (std::array<std::string, 2>{"-", "-"}));
    EXPECT_EQ(clsWeekScheduleModel::PeriodScores(5, 0, 7), (std::array<std::string, 2>{"0", "7"}));
    EXPECT_EQ(clsWeekScheduleModel::PeriodScores(4, 0, 0), (std::array<std::string, 2>{"0", "0"}));
    EXPECT_TRUE(clsWeekScheduleModel::HomeMarked(21, 21));
    EXPECT_FALSE(clsWeekScheduleModel::HomeMarked(24, 21));
}

} // namespace

namespace {

// Week 2 of the fixture above with a statistics database: the week's table
// with the rows of four players, and team 1 (home of game 1) in a dome.
class WeekScheduleCapsules : public WeekScheduleModel {
protected:
    void SetUp() override {
        WeekScheduleModel::SetUp();
        auto& db = modDatabase::g_dbStats;
        db.Open(folders.DataFolder() / "stats.dat", true);
        db.ExecuteScript("CREATE TABLE Teams (Id INTEGER, \"Stadium Type\" INTEGER, PrimR INTEGER, PrimG INTEGER,"
                         " PrimB INTEGER, SecR INTEGER, SecG INTEGER, SecB INTEGER);"
                         "INSERT INTO Teams VALUES (1, 2, 200, 16, 46, 255, 255, 255);"
                         "CREATE TABLE Week2Stats (PlayerId INTEGER, QBAttempts INTEGER, QBCompletions INTEGER,"
                         " QBYardsPassing INTEGER, QBPassingTDs INTEGER, RBRushes INTEGER, RBRushingYards INTEGER,"
                         " RBRushingTDs INTEGER, KFGM29 INTEGER, KFGA29 INTEGER, KFGM39 INTEGER, KFGA39 INTEGER,"
                         " KXPM INTEGER, KXPA INTEGER, KFGLong INTEGER);"
                         "INSERT INTO Week2Stats (PlayerId, QBAttempts, QBCompletions, QBYardsPassing, QBPassingTDs)"
                         " VALUES (11, 30, 20, 240, 2);"
                         "INSERT INTO Week2Stats (PlayerId, RBRushes, RBRushingYards) VALUES (22, 18, 95);"
                         "INSERT INTO Week2Stats (PlayerId, KFGM29, KFGA29, KFGM39, KFGA39, KXPM, KXPA, KFGLong)"
                         " VALUES (33, 1, 1, 1, 2, 4, 4, 45);"
                         "INSERT INTO Week2Stats (PlayerId) VALUES (44);");
        for (auto [id, pos] : {std::pair{11, "QB"}, {22, "RB"}, {33, "K"}, {44, "P"}}) {
            auto p = std::make_shared<clsPlayer>();
            p->Id = id;
            p->SetPos(pos);
            modGlobals::g_oPlayers->Add(p);
        }
        modGlobals::g_oTeams->ItemById(1)->SetTeamName("Ohio");
        modGlobals::g_oTeams->ItemById(2)->SetTeamName("Iowa");
        // Game 1, team 2 at team 1: tied passing (home passer 11), more
        // rushing away (22), receiving by the home side's 55 who has no row.
        clsSchedule& g = *modGlobals::g_oWeekSchedule[2].ItemById(1);
        g.lPOG = 33;
        g.SetPOG("K. Kicker");
        g.SetPassLeader("Q. Passer");
        g.iHomePassing = g.iAwayPassing = 240;
        g.lHomePassP = 11;
        g.lAwayPassP = 12;
        g.iAwayRushing = 95;
        g.iHomeRushing = 40;
        g.lAwayRushP = 22;
        g.lHomeRushP = 21;
        g.iHomeReceiving = 80;
        g.lHomeRecP = 55;
        g.AwayWins = 1;
        g.HomeLosses = 1;
        for (std::int16_t q = 1; q <= 4; ++q) {
            g.SetHomeScore(q, 7);
            g.SetAwayScore(q, 7);
        }
    }
    void TearDown() override { modDatabase::CloseStatsDatabase(); }
    testing_support::TempFolders folders;
};

TEST_F(WeekScheduleCapsules, AResultCapsuleReadsTheWeeksStatisticsRows) {
    clsSchedule& g = *modGlobals::g_oWeekSchedule[2].ItemById(1);
    auto c = clsWeekScheduleModel::ResultCapsule(g, 2, false);
    EXPECT_EQ(c.eKind, clsWeekScheduleModel::eCapsule::Result);
    EXPECT_EQ(c.sAway, " Iowa (1-0) at");
    EXPECT_EQ(c.sHome, " #1 Ohio (0-1)");
    EXPECT_EQ(c.lHomeBack, 200 + 16 * 256 + 46 * 65536);
    EXPECT_EQ(c.lHomeFore, 0xFFFFFF);
    EXPECT_EQ(c.lAwayBack, 0); // no row: no colour
    EXPECT_EQ(c.asAwayScore[5], "-");
    EXPECT_EQ(c.asHomeScore[6], "28");
    EXPECT_TRUE(c.bHomeMarked); // the tie goes to the home side
    EXPECT_FALSE(c.bAwayMarked);
    EXPECT_EQ(c.sTemp, ""); // no weather outside the current week
    EXPECT_EQ(c.sWeatherPicture, "");
    EXPECT_EQ(c.asAData[4], "Player of the game");
    EXPECT_EQ(c.asCData[1], "Q. Passer");
    EXPECT_EQ(c.alCPlayer, (std::array<std::int32_t, 5>{0, 11, 22, 55, 33}));
    EXPECT_EQ(c.alAPlayer, (std::array<std::int32_t, 5>{})); // row titles open nothing
    EXPECT_EQ(c.asHData[1], "20-30, 240 Yds, 2 TD");
    EXPECT_EQ(c.asHData[2], "18 Ru, 95 Yds, 0 TD"); // an empty field reads 0
    EXPECT_EQ(c.asHData[3], "");                    // no row
    EXPECT_EQ(c.asHData[4], "2/3 FG, 4/4 XP, 45 L");
    EXPECT_EQ(c.sLeftCaption, "Game log");
    EXPECT_EQ(c.sRightCaption, "Box score");

    // Overtime, the away side ahead; a punter's line stays empty; in the
    // current week the home dome's weather.
    g.SetAwayScore(5, 3);
    g.lPOG = 44;
    c = clsWeekScheduleModel::ResultCapsule(g, 2, true);
    EXPECT_EQ(c.asAwayScore[5], "3");
    EXPECT_EQ(c.asHomeScore[5], "0");
    EXPECT_TRUE(c.bAwayMarked);
    EXPECT_EQ(c.asHData[4], "");
    const auto dome = modWeek::DomeWeather(2);
    EXPECT_EQ(c.sTemp, std::to_string(dome.lTemp) + "\u00B0");
    EXPECT_EQ(c.lTempColour, clsWeekScheduleModel::TemperatureColour(dome.lTemp));

    // A week without its statistics table leaves every line empty.
    c = clsWeekScheduleModel::ResultCapsule(g, 3, false);
    EXPECT_EQ(c.asHData, (std::array<std::string, 5>{}));
}

TEST_F(WeekScheduleCapsules, TheViewFollowsTheWeeksFirstGameAndLightsWatchedGames) {
    model.iWeek = 2;
    model.ChooseFilter(0);
    clsWeekScheduleModel::ToggleWatch(2);
    // Results view: game 1 played; games 2 to 4 get schedule capsules, unlit.
    auto a = model.Capsules();
    EXPECT_EQ(a[1].eKind, clsWeekScheduleModel::eCapsule::Result);
    EXPECT_EQ(a[2].eKind, clsWeekScheduleModel::eCapsule::Schedule);
    EXPECT_FALSE(a[2].bPlayLit);
    EXPECT_EQ(a[5].eKind, clsWeekScheduleModel::eCapsule::Blank);
    // Schedule view: the watched game's toggle is lit; the spread is shown in
    // the current week only.
    modGlobals::g_oWeekSchedule[2].ItemById(1)->lPOG = 0;
    a = model.Capsules();
    EXPECT_EQ(a[1].eKind, clsWeekScheduleModel::eCapsule::Schedule);
    EXPECT_TRUE(a[2].bPlayLit);
    EXPECT_FALSE(a[3].bPlayLit);
    EXPECT_EQ(a[1].asCData[1], "Team Offense");
    EXPECT_EQ(a[1].sLeftCaption, "Preview");
    EXPECT_EQ(a[1].sRightCaption, "Play");
    EXPECT_NE(a[1].asHomeScore[6], "-");
    EXPECT_NE(a[1].sTemp, "");
    EXPECT_TRUE(model.CheckWeekSim());
    modGlobals::g_oConfig->iWeek = 1;
    EXPECT_FALSE(model.CheckWeekSim());
    a = model.Capsules();
    EXPECT_EQ(a[1].asHomeScore[6], "-");
    EXPECT_EQ(a[1].sTemp, "");
    // A game gone from the week has no preview; a game without a log file no page.
    EXPECT_EQ(model.PreviewTeams(99), std::nullopt);
    EXPECT_EQ(model.PreviewTeams(1), (std::array<std::int16_t, 2>{2, 1}));
    EXPECT_EQ(model.GameLog(1).sPath, "");
}

} // namespace

// The leader texts and the player of the game stand as the game stored them,
// cut at their 20 characters or whole: the player's record today may name
// another team or position than he had in that game.
TEST_F(WeekScheduleCapsules, LeaderTextsStandAsTheGameStoredThem) {
    auto pFirst = std::make_shared<clsName>();
    pFirst->Id = 1;
    pFirst->SetName("Christopher");
    modGlobals::g_oFirstNames->Add(pFirst);
    auto pLast = std::make_shared<clsName>();
    pLast->Id = 1;
    pLast->SetName("Fitzpatrick");
    modGlobals::g_oLastNames->Add(pLast);
    // The home passer of game 1 was Gulf's quarterback; he has since moved to
    // Iowa and to tight end.
    modGlobals::g_oTeams->ItemById(1)->SetTeamAbbr("GULF");
    modGlobals::g_oTeams->ItemById(2)->SetTeamAbbr("IOWA");
    const auto pPasser = modGlobals::g_oPlayers->ItemById(11);
    pPasser->lFirstName = 1;
    pPasser->lLastName = 1;
    pPasser->Team = 2;
    pPasser->SetPos("TE");
    clsSchedule& g = *modGlobals::g_oWeekSchedule[2].ItemById(1);
    g.SetPassLeader("C. Fitzpatrick (GULF");  // cut before its bracket closed
    g.SetRushLeader("J. Montgomerie (IOWA");  // cut, the away side's back
    g.SetRecLeader("R. Long (GULF)");          // whole
    g.lPOG = 11;
    g.SetPOG("QB C. Fitzpatrick (G");
    const auto c = clsWeekScheduleModel::ResultCapsule(g, 2, false);
    EXPECT_EQ(c.asCData, (std::array<std::string, 5>{"", "C. Fitzpatrick (GULF", "J. Montgomerie (IOWA",
                                                     "R. Long (GULF)", "QB C. Fitzpatrick (G"}));
    EXPECT_EQ(c.alCPlayer[1], 11); // the row still opens his card
    EXPECT_EQ(c.alCPlayer[4], 11);
}
