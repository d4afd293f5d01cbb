// The player card panel's contents and its statistics grid, without widgets.
#include "league/clsPlayerCardModel.h"

#include "season/clsSchedule.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modDBStats.h"
#include "support/TeamFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace roster_test;

// The model is a fixture member, so a test can load several cards in turn and see what carries
// over from one to the next, such as the chosen statistics type.
class PlayerCardPanel : public team_test::TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        modGlobals::g_oConfig->iYearStart = 2030;
        // The tests count back from this year: the season grid holds 2026 to 2030, and the 2025
        // table falls outside it. Changing the year means changing the table names and expected
        // rows below.
        modGlobals::g_oConfig->iYear = 2030;
        // The two rows differ, apart from the id, only in the fifth value, 0 against 200. The
        // identity test relies on it: 0 stands for no secondary colour and gives white labels,
        // while team 2's labels come out as 200.
        OpenStats("INSERT INTO Teams VALUES (1, 10, 20, 30, 0, 0, 0, 1, 2, 3, 4, 5, 6),"
                  "(2, 10, 20, 30, 200, 0, 0, 1, 2, 3, 4, 5, 6);");
    }

    // A season (or week) line with the given columns.
    static void Line(const std::string& sTable, std::int32_t lId, const std::string& sColumns,
                     const std::string& sValues) {
        // The texts go into the statement as they are, so both lists need the same length and
        // order, and PlayerId must not be named again. Columns left out take the table's defaults.
        modDatabase::g_dbStats.Execute("INSERT INTO " + sTable + " (PlayerId, " + sColumns + ") VALUES (" +
                                       std::to_string(lId) + ", " + sValues + ")");
    }
    // The create step names its table by number, so week 3 first exists as PlayerStats3 and is
    // then renamed to Week3Stats. The early return keeps a second call from renaming onto a table
    // that is already there.
    static void WeekTable(int iWeek) {
        if (modDatabase::g_dbStats.TableExists("Week" + std::to_string(iWeek) + "Stats")) return;
        modDBStats::CreatePlayerStatsTable(static_cast<std::int16_t>(iWeek));
        modDatabase::g_dbStats.Execute("ALTER TABLE PlayerStats" + std::to_string(iWeek) + " RENAME TO Week" +
                                       std::to_string(iWeek) + "Stats");
        // The week's line carries the id of its game, which ties it to the schedule entry with the
        // opponent and the score.
        modDatabase::g_dbStats.Execute("ALTER TABLE Week" + std::to_string(iWeek) +
                                       "Stats ADD COLUMN GameId INTEGER DEFAULT 0");
    }

    clsPlayerCardModel m;
};

TEST_F(PlayerCardPanel, PositionGroupsAndSilhouetteHeights) {
    // Code 18 belongs to no group: its preset and prefix are empty, yet it still gets two
    // categories.
    const struct {
        std::int16_t iPos;
        const char *sPreset, *sPrefix;
        std::size_t iCategories;
    } groups[] = {{1, "Passing", "qb", 5},  {3, "Rushing", "rb", 5},      {5, "Receiving", "wr", 5},
                  {8, "Offensive Line", "ol", 1}, {10, "Defense", "dl", 3}, {12, "Defense", "lb", 3},
                  {14, "Defense", "db", 3}, {16, "Kicking", "k", 2},      {17, "Punting/Kickoffs", "p", 2},
                  {18, "", "", 2}};
    for (const auto& g : groups) {
        EXPECT_EQ(clsPlayerCardModel::FilterPreset(g.iPos), g.sPreset) << g.iPos;
        EXPECT_EQ(clsPlayerCardModel::OutlinePrefix(g.iPos), g.sPrefix) << g.iPos;
        EXPECT_EQ(clsPlayerCardModel::ComboOptions(g.iPos).size(), g.iCategories) << g.iPos;
    }
    // Each star value pairs with the height at the same index. Heights fall as stars rise, down to
    // 0 at five stars; 2.25 is not a half step and gives 0 as well.
    const double stars[] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 2.25};
    const std::int16_t heights[] = {3510, 3090, 2745, 2435, 2070, 1730, 1425, 1090, 735, 390, 0, 0};
    for (std::size_t i = 0; i < std::size(stars); ++i)
        EXPECT_EQ(clsPlayerCardModel::GetOutlineHeight(stars[i]), heights[i]) << stars[i];
}

TEST_F(PlayerCardPanel, StatusInjuryAndItsColour) {
    // The range runs one week either side of the time injured, so 2.5 gives 1.5-3.5. Reports 1 and
    // 2 are yellow, 4 and 6 red, and report 6 shows no range. The redshirt and suspended rows
    // carry an injury too, to show that those states hide it.
    const struct {
        std::int16_t iRedshirt, iSuspend, iReport;
        double dWeeks;
        const char *sStatus, *sInjurySuffix;
        std::int32_t lColor;
    } cases[] = {
        {1, 0, 2, 3, "Redshirt", nullptr, 0},
        {0, 1, 2, 3, "Suspended", nullptr, 0},
        {0, 0, 2, 3, "Injured", ", 2-4 weeks", clsPlayerCardModel::kYellow},
        {0, 0, 4, 1, "Injured", ", 0-2 weeks", clsPlayerCardModel::kRed},
        {0, 0, 6, 1, "Injured", "", clsPlayerCardModel::kRed},
        {0, 0, 1, 2.5, "Injured", ", 1.5-3.5 weeks", clsPlayerCardModel::kYellow},
    };
    AddPlayer(1, 1, 2);
    clsPlayer& p = Player(1);
    p.Health = 1;
    for (const auto& c : cases) {
        p.iRedshirt = c.iRedshirt;
        p.iSuspend = c.iSuspend;
        p.InjuryReport = c.iReport;
        p.TimeInjured = c.dWeeks;
        const auto& card = m.LoadPlayerCard(1, "1");
        EXPECT_EQ(card.sStatus, c.sStatus) << c.sStatus << c.iReport;
        // A null suffix means no injury text is shown at all; the empty suffix of report 6 still
        // expects the injury, just without weeks.
        EXPECT_EQ(card.bInjuryShown, c.sInjurySuffix != nullptr);
        if (c.sInjurySuffix) {
            EXPECT_EQ(card.sInjury, p.GetInjury() + c.sInjurySuffix);
            EXPECT_EQ(card.lInjuryColor, c.lColor);
        }
    }
    // The report and the weeks of the last case stay set, so health 0 alone has to bring the
    // status back to OK.
    p.Health = 0;
    p.iRedshirt = 0;
    p.iSuspend = 0;
    EXPECT_EQ(m.LoadPlayerCard(1, "1").sStatus, "OK");
}

TEST_F(PlayerCardPanel, RatingsAtTheUsersScoutingLevels) {
    // Own team: coordinators' grade 4; other teams: unpaid college scouts, 5.
    for (std::int16_t iTeam : {1, 2}) {
        // Both players get the same figures at levels 4 and 5, so a difference between their cards
        // comes from the level being read. At level 4 current and future are both 60, hence "at
        // his projected potential"; at level 5 they are 40 and 80.
        clsPlayer& p = AddPlayer(iTeam, iTeam, 2);
        p.PlayerAttr().SetSpeed(80, 4);
        p.PlayerAttr().SetSpeed(40, 5);
        p.SetCurrValue(60, 4);
        p.SetFutureValue(60, 4);
        p.SetCurrValue(40, 5);
        p.SetFutureValue(80, 5);
    }
    const auto own = m.LoadPlayerCard(1, "1");
    EXPECT_EQ(own.asRatTitle[14], "Speed");
    EXPECT_EQ(own.asRating[14], "80");
    EXPECT_EQ(own.sPotential, "John is currently at his projected potential.");
    const auto other = m.LoadPlayerCard(2, "2");
    EXPECT_EQ(other.asRating[14], "40");
    EXPECT_NE(other.sPotential, own.sPotential);
    // The potential height follows the current stars and the black height the future stars, both
    // read at level 5.
    EXPECT_EQ(other.iPotentialHeight, clsPlayerCardModel::GetOutlineHeight(Player(2).GetCurrStars(5, 4)));
    EXPECT_EQ(other.iBlackHeight, clsPlayerCardModel::GetOutlineHeight(Player(2).GetFutureStars(5, 4)));
    EXPECT_EQ(other.sOutlinePrefix, "rb");
}

TEST_F(PlayerCardPanel, IdentityBestsBannerAndKeyStatistics) {
    clsPlayer& p = AddPlayer(1, 1, 2);
    p.RecruitRank = 0;
    // The arguments are the value, the opponent's team id, the year and the index of the record.
    // Opponent 0 drops the "vs." part and puts the year after a dash.
    p.SetRecord(75, 0, 2029, 3);  // Longest run, no opponent
    p.SetRecord(150, 2, 2030, 2); // Rushing yards against team 2
    auto card = m.LoadPlayerCard(1, "1");
    EXPECT_EQ(card.sRecruit, "Ranking not available");
    EXPECT_EQ(card.asRecords[3], "Longest run of 75 - 2029");
    EXPECT_EQ(card.asRecords[2], "150 rushing yards vs. Team2 (2030)");
    // No secondary colour: the captions and abbreviation turn white.
    EXPECT_EQ(card.lSecondary, 0);
    EXPECT_EQ(card.lQuickLabelColor, clsPlayerCardModel::kWhite);
    EXPECT_EQ(card.sTeamAbbr, "T1 ");
    EXPECT_EQ(card.sMarquee.substr(0, 18), "TEAM1 OWLS    TEAM");
    // The names stand four spaces apart, but at one place in the banner only two.
    EXPECT_NE(card.sMarquee.find("TEAM1 OWLS  TEAM1 OWLS    TEAM1"), std::string::npos);
    // The key statistics show what the page service gives, "0" where it gives nothing.
    for (std::size_t i = 1; i <= 5; ++i) EXPECT_FALSE(card.asQuickStat[i].empty());

    p.RecruitRank = 1234;
    p.RecruitPosRank = 25;
    card = m.LoadPlayerCard(1, "2");
    EXPECT_EQ(card.sRecruit, "#1234 nationally, #25 RB");
    // The player is still on team 1; the second argument of the load picks the team whose colours
    // are used, here team 2 with 200.
    EXPECT_EQ(card.lQuickLabelColor, 200);
    // Loading a running back sets the filter to his group, while the list of categories keeps its
    // own order.
    EXPECT_EQ(m.sStatFilter, "Rushing");
    EXPECT_EQ(m.asCategories.front(), "Passing");
}

TEST_F(PlayerCardPanel, SeasonGridOverFiveSeasons) {
    AddPlayer(1, 1, 1);
    AddPlayer(2, 1, 1); // a freshman with no line at all
    for (int y = 2026; y <= 2030; ++y) {
        modDBStats::CreatePlayerStatsTable(static_cast<std::int16_t>(y));
        if (y != 2028) // a season missed between
            Line("PlayerStats" + std::to_string(y), 1, "Games, GameStarted, QBAttempts, QBCompletions",
                 "10, 9, 20, " + std::to_string(y - 2020));
    }
    modDBStats::CreatePlayerStatsTable(2025);
    Line("PlayerStats2025", 1, "Games, QBAttempts", "1, 1"); // older than the five seasons

    // A player without lines gets blank season rows but zeros in the totals.
    m.LoadPlayerCard(2, "1");
    auto g = m.StatGrid();
    EXPECT_EQ(m.iStatRows, 0);
    EXPECT_FALSE(g.bScrollEnabled);
    EXPECT_EQ(g.rows[1][1], "");
    for (std::size_t k = 2; k <= 15; ++k) EXPECT_EQ(g.totals[k], "0") << k;

    m.LoadPlayerCard(1, "1");
    g = m.StatGrid();
    EXPECT_EQ(g.titles[1].sCaption, "Year");
    EXPECT_EQ(g.titles[12].sCaption, "GP");
    EXPECT_EQ(g.titles[12].sTip, "Great passes");
    EXPECT_EQ(m.iStatRows, 4);
    // The rows skip the missed season: 2026, 2027, 2029, 2030, so the third is 2029 with 2029 -
    // 2020 = 9 completions.
    EXPECT_EQ(g.rows[3][1], "2029");
    EXPECT_EQ(g.rows[3][6], "45"); // 9 of 20
    // Four seasons of 10 games and 20 attempts make 40 and 80; counting the 2025 line would give
    // 41 and 81.
    EXPECT_EQ(g.totals[2], "40");
    EXPECT_EQ(g.totals[4], "80");

    // Five seasons: the first four, then the newest four.
    Line("PlayerStats2028", 1, "Games, QBAttempts", "1, 0");
    // The new line is picked up by rereading the statistics, without loading the card again. Five
    // seasons over four visible rows leave two positions, 2026 to 2029 and 2027 to 2030.
    m.UpdateStats();
    EXPECT_TRUE(m.StatGrid().bScrollEnabled);
    EXPECT_EQ(m.StatGrid().iScrollMax, 2);
    EXPECT_EQ(m.StatGrid().rows[1][1], "2026");
    EXPECT_EQ(m.StatGrid().rows[3][6], "0"); // no attempts: 0
    m.ScrollTo(2);
    EXPECT_EQ(m.StatGrid().rows[1][1], "2027");
    EXPECT_EQ(m.StatGrid().rows[4][1], "2030");
}

TEST_F(PlayerCardPanel, GamelogScrollsByWeek) {
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 25; // weeks beyond 21 read as 21
    AddPlayer(1, 1, 2);
    modDBStats::CreatePlayerStatsTable(2030);
    Line("PlayerStats2030", 1, "Games, RBRushes", "8, 40");
    for (int w = 1; w <= 21; ++w) WeekTable(w);
    // Games in weeks 2 to 9 and 21 (byes between); the week-3 game is a tie.
    const int weeks[] = {2, 3, 4, 5, 6, 7, 8, 9, 21};
    for (int w : weeks) {
        auto pGame = std::make_shared<clsSchedule>();
        pGame->GameId = 100 + w;
        // Team 1 is at home in odd weeks and away in even ones. The home side wins 7 to 3 except
        // in week 3, so week 2 is a loss and week 5, the fourth row, a win.
        pGame->HomeId = w % 2 ? 1 : 2;
        pGame->AwayId = w % 2 ? 2 : 1;
        pGame->SetHomeScore(1, 7);
        pGame->SetAwayScore(1, w == 3 ? 7 : 3);
        modGlobals::g_oWeekSchedule[static_cast<std::size_t>(w)].Add(pGame);
        Line("Week" + std::to_string(w) + "Stats", 1, "GameId, RBRushes", std::to_string(100 + w) + ", 5");
    }
    m.LoadPlayerCard(1, "1");
    m.SetStatType("Gamelog");
    const auto& g = m.StatGrid();
    EXPECT_EQ(g.titles[2].sCaption, "Opp");
    EXPECT_EQ(m.iStatRows, 9);
    EXPECT_EQ(g.iScrollMax, 8);
    EXPECT_EQ(g.rows[1][1], "2");
    EXPECT_EQ(g.rows[1][2], "T2");
    EXPECT_EQ(g.rows[1][3], "L"); // away, 3 to 7
    EXPECT_EQ(g.rows[2][3], "L"); // a tie
    EXPECT_EQ(g.rows[4][3], "W");
    EXPECT_EQ(g.totals[2], "-");
    // This is the rushes figure of the season line, not the sum of the weeks, which would be 9 x 5
    // = 45.
    EXPECT_EQ(g.totals[4], "40");
    // The position is a week: from week 3 on, and from week 8 on the last
    // three games with nothing left over.
    m.ScrollTo(3);
    EXPECT_EQ(m.StatGrid().rows[1][1], "3");
    EXPECT_EQ(m.StatGrid().rows[4][1], "6");
    m.ScrollTo(8);
    EXPECT_EQ(m.StatGrid().rows[1][1], "8");
    EXPECT_EQ(m.StatGrid().rows[2][1], "9");
    EXPECT_EQ(m.StatGrid().rows[3][1], "21");
    // This row held week 6 before the scroll, so a row without a game has to be cleared.
    EXPECT_EQ(m.StatGrid().rows[4][1], "");

    // Outside the season the log is empty; the chosen type carries to the next player.
    modGlobals::g_oConfig->SetStage("Offseason");
    m.LoadPlayerCard(1, "1");
    EXPECT_EQ(m.iStatType, 2);
    EXPECT_EQ(m.iStatRows, 0);
    // Blank here, unlike the zeros the season grid shows for a player without lines.
    EXPECT_EQ(m.StatGrid().totals[4], "");
    EXPECT_FALSE(m.StatGrid().bScrollEnabled);
}

TEST_F(PlayerCardPanel, ColumnsPerCategory) {
    clsPlayerSeasonStats o;
    o.iDefSoloTackles = 2.5;
    o.iDefAstTackles = 1;
    o.iDefSacks = 3;
    clsPlayerCardModel::RowTexts s;
    clsPlayerCardModel::FillColumns(o, "Defense", s);
    // Solo and assisted tackles together, 2.5 + 1.
    EXPECT_EQ(s[4], "3.5");
    EXPECT_EQ(s[5], "2.5");
    EXPECT_EQ(s[7], "3");
    clsPlayerCardModel::FillColumns(o, "Kicking", s);
    EXPECT_EQ(s[14], "0");
    EXPECT_EQ(s[15], "0");
    clsPlayerCardModel::FillColumns(o, "Rushing", s);
    // The same texts are passed on from call to call, so this column, "0" after kicking, shows
    // that rushing blanks what it does not use.
    EXPECT_EQ(s[14], "");
    clsPlayerCardModel::FillColumns(o, "Nothing", s);
    EXPECT_EQ(s[4], "0"); // left as it was

    // The headings depend on the filter and need no loaded card.
    m.sStatFilter = "Kick/Punt Returns";
    const auto t = m.StatGridColumns();
    EXPECT_EQ(t[7].sTip, "Longest return");
    EXPECT_EQ(t[12].sTip, "longest return");
    EXPECT_EQ(t[15].sCaption, "");
    m.sStatFilter = "Nothing";
    EXPECT_EQ(m.StatGridColumns()[4].sCaption, "");
}

} // namespace
