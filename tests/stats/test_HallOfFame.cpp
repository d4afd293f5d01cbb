/*
 * Checks the model behind a team's hall of fame screen: the sentence that sums up a career, the
 * short text for a member's years, and the grid that lists, sorts and pages the members. The first
 * two are static functions, called with figures made up on the spot. The grid tests write members
 * into the database table of a team and then call Load or ChooseSecond, so the rows have to be
 * there before the model is asked for the team. After that they click headers and scroll, and read
 * the rows back as shown.
 */
#include "stats/clsTeamHOFModel.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace testing_support;

TEST(HallOfFame, CareerSentencesBySection) {
    // The field goal groups are added up, 12 + 8 = 20 of 13 + 12 = 25, which is 80.0%. For the
    // extra points 30 of 32 is 93.75%, shown as 93.8%.
    clsPlayerSeasonStats k;
    k.iKXPM = 30;
    k.iKXPA = 32;
    k.iKFGM29 = 12;
    k.iKFGA29 = 13;
    k.iKFGM49 = 8;
    k.iKFGA49 = 12;
    k.iKFGLong = 52;
    clsPlayerSeasonStats d;
    // Assisted tackles count in full: 40.5 + 12 = 52.5. Halves are kept in the text.
    d.iDefSoloTackles = 40.5;
    d.iDefAstTackles = 12;
    d.iDefSacks = 3.5;
    d.iDefStuffs = 4;
    d.iDefInts = 1;
    d.iDefPassDefenses = 3;
    d.iDefDeflectedPasses = 2;
    d.iDefQBHurrys = 6;
    clsPlayerSeasonStats r;
    // 10 yards give 3.33 for each of the 3 rushes and 2.50 for each of the 4 games.
    r.iRBRushes = 3;
    r.iRBRushingYards = 10;
    r.iGames = 4;
    // A career of zeros leaves nothing to divide by, and the averages must then read as 0 with
    // their usual decimals.
    const clsPlayerSeasonStats none;
    // The first value picks the kind of sentence. Sections run from 1 to 8, so 0 and 9 give an
    // empty text even though k holds figures.
    const std::vector<std::tuple<std::int16_t, const clsPlayerSeasonStats*, std::string>> cases{
        {6, &k, "30-32 XP, 93.8%, 20-25 FGs, 80.0%, long of 52."},
        {5, &d, "52.5 tackles, 3.5 sacks, 4 stuffs, 1 int, 3 pd,2 dp, 6 hurries."},
        {2, &r, "3 rushes, 10 yards, 3.33 YPC, 2.50 YPG, 0 TDs, 0 fumbles (0 lost)."},
        {1, &none, "0-0, 0.0%, 0 yards, 0.0 YPA, 0 TDs, 0 INTs, 0.0 rating."},
        {3, &none, "0 catches, 0 yards, 0.00 YPC, 0.00 YPG, 0 TDs, 0 drops (0.0)."},
        {4, &none, "0 run blocks, 0 pancakes, 0 sacks allowed, 0 holding calls."},
        {7, &none, "0 punts, 0 total yards, 0.0 AVG, 0 net yards, 0.0 NET, long of 0, 0 in20, 0 tb."},
        {8, &none, "0 KR, 0 yards, 0.0 AVG, long of 0, 0 TD, 0 PR, 0 yards, 0.0 AVG, long of 0, 0 TD."},
        {0, &k, ""},
        {9, &k, ""},
    };
    for (const auto& [iSection, pStats, sExpected] : cases)
        EXPECT_EQ(clsTeamHOFModel::CareerSentence(iSection, *pStats), sExpected) << iSection;
    const std::vector<std::pair<std::int16_t, std::string>> sections{{1, "Passing"},  {4, "Blocking"}, {5, "Defense"},
                                                                     {8, "Returning"}, {0, ""},        {9, ""}};
    for (const auto& [i, s] : sections)
        EXPECT_EQ(clsTeamHOFModel::GetHOF(i), s);
}

TEST(HallOfFame, YearsText) {
    using V = platform::DbValue;
    // Years are cut to two digits. A last year of 0 becomes a question mark, while an empty value
    // on either side turns the whole text into a dash.
    EXPECT_EQ(clsTeamHOFModel::YearsText(V(2005LL), V(2008LL)), "05-08");
    EXPECT_EQ(clsTeamHOFModel::YearsText(V(2005LL), V(0LL)), "05-?");
    EXPECT_EQ(clsTeamHOFModel::YearsText(V(), V(2008LL)), "-");
    EXPECT_EQ(clsTeamHOFModel::YearsText(V(2005LL), V()), "-");
}

// The small league with hall-of-fame members written into teams 2 and 3.
class HallOfFameScreen : public ::testing::Test {
protected:
    // Keeps the ids in the order of the league's list, so a test can name a player by his place
    // there however the model sorts its rows.
    void SetUp() override {
        for (const auto& p : *modGlobals::g_oPlayers)
            m_players.push_back(p->Id);
    }
    // Player i of the league's list into the team's table: section, years.
    void Member(int iTeam, std::size_t i, int iSection, int iStart, int iFinish) {
        // The names are stored as the numbers the player holds for them, not as text. The bound
        // values follow the order of the columns, so the section comes last although it is the
        // third parameter.
        const auto p = modGlobals::g_oPlayers->ItemById(m_players.at(i));
        modDatabase::g_dbStats.Execute("INSERT OR REPLACE INTO Team" + std::to_string(iTeam) +
                                           "Players (PlayerId, FirstName, LastName, Pos, StartYear, FinishYear, "
                                           "TeamHOF) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                       {static_cast<long long>(p->Id), static_cast<long long>(p->lFirstName),
                                        static_cast<long long>(p->lLastName), p->pos, iStart, iFinish, iSection});
    }
    // ChooseSecond wants a place in the list, not a team id. The search goes by lValue because two
    // teams may show the same text. ASSERT cannot be used in a function that returns a value,
    // hence ADD_FAILURE and a 0.
    std::int16_t Entry(std::int16_t iTeam) const {
        const auto& list = model.Seconds();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].lValue == iTeam)
                return static_cast<std::int16_t>(i);
        ADD_FAILURE() << "team " << iTeam << " not listed";
        return 0;
    }

    // Declared before the model, so the league exists when the model is built and is still there
    // when it is destroyed.
    TestLeague league{eLeague::Small};
    std::vector<std::int32_t> m_players;
    clsTeamHOFModel model;
};

TEST_F(HallOfFameScreen, ListsSortsAndPagesAMembersTable) {
    // The remainder spreads the 36 members over sections 1 to 8 and over first years 2005 to 2007.
    // Only player 0 gets a last year of 0.
    for (std::size_t i = 0; i < 36; ++i)
        Member(2, i, static_cast<int>(i % 8) + 1, 2005 + static_cast<int>(i % 3), i == 0 ? 0 : 2008);
    Member(2, 36, 0, 2005, 2008); // no section: not a member
    model.Load(2);
    const auto pTeam = modGlobals::g_oTeams->ItemById(2);
    EXPECT_EQ(model.Heading(), model.Seconds()[model.SecondIndex()].sText + " Hall of Fame");
    EXPECT_EQ(model.Seconds()[model.SecondIndex()].lValue, 2);
    EXPECT_EQ(model.Rows(), 36);
    EXPECT_EQ(model.SortColumn(), 1);
    EXPECT_EQ(model.SortDirection(), 1);
    EXPECT_TRUE(model.BarEnabled());
    // The grid shows 34 rows, so the last position that still fills it is 36 - 34 + 1 = 3.
    EXPECT_EQ(model.BarMax(), 3);
    EXPECT_EQ(model.Row(1).asCells[0], "1.");
    EXPECT_EQ(model.Columns()[4].sCaption, std::string("Hall of Fame"));

    // Player 0 plays on: "05-?" and a sentence of zeros.
    model.ClickHeader(2); // years, first year then last ascending
    EXPECT_EQ(model.SortColumn(), 2);
    // Four and more members start in 2005, and the last year decides between them: 0 comes before
    // 2008.
    EXPECT_EQ(model.Row(1).lCardId, m_players[0]);
    EXPECT_EQ(model.Row(1).asCells[2], "05-?");
    EXPECT_EQ(model.Row(1).asCells[4], "Passing");
    EXPECT_EQ(model.Row(1).asCells[5], "0-0, 0.0%, 0 yards, 0.0 YPA, 0 TDs, 0 INTs, 0.0 rating.");
    EXPECT_EQ(model.Row(2).asCells[2], "05-08");
    model.ClickHeader(2);
    EXPECT_EQ(model.SortDirection(), 2);
    EXPECT_EQ(model.Row(1).asCells[2], "07-08");

    model.ScrollTo(3);
    EXPECT_EQ(model.Row(1).asCells[0], "3.");
    EXPECT_EQ(model.Row(34).asCells[0], "36.");
    EXPECT_EQ(model.CardPlayerAt(2, 1), model.Row(2).lCardId);
    EXPECT_EQ(model.CardPlayerAt(2, 0), 0); // the number column opens nothing
    model.ClickHeader(4); // a sort goes back to the top
    EXPECT_EQ(model.BarValue(), 1);
    // The sort goes by the number of the section, not by its name, or "Blocking" would stand above
    // "Passing".
    EXPECT_EQ(model.Row(1).asCells[4], "Passing");
    model.ClickHeader(0); // "Stats" does not sort
    EXPECT_EQ(model.SortColumn(), 4);
    EXPECT_FALSE(pTeam->GetTeamName().empty());
}

TEST_F(HallOfFameScreen, TeamsShownAlikeStayApartAndEmptyRowsOpenNothing) {
    for (std::size_t i = 0; i < 5; ++i)
        Member(2, i, 5, 2010, 2013);
    Member(3, 10, 6, 2011, 2014);
    // Two schools of one shown name.
    modGlobals::g_oTeams->ItemById(3)->SetTeamName(modGlobals::g_oTeams->ItemById(2)->GetTeamName());
    model.Load(2);
    model.ClickHeader(3);
    // The first click chooses the column and sorts ascending, the second turns it round. That
    // makes the return to ascending visible when the team changes below.
    model.ClickHeader(3); // position, descending
    EXPECT_EQ(model.Rows(), 5);
    EXPECT_NE(model.CardPlayerAt(5, 1), 0);
    const std::int16_t i2 = Entry(2), i3 = Entry(3);
    EXPECT_NE(i2, i3);
    EXPECT_EQ(model.Seconds()[i2].sText, model.Seconds()[i3].sText);
    model.ChooseSecond(i3);
    EXPECT_EQ(model.TeamId(), 3);
    EXPECT_EQ(model.Rows(), 1);
    // The chosen column survives the change of team; only the direction is reset.
    EXPECT_EQ(model.SortColumn(), 3);
    EXPECT_EQ(model.SortDirection(), 1); // a new team lists ascending
    EXPECT_EQ(model.Row(1).lCardId, m_players[10]);
    EXPECT_EQ(model.Row(1).asCells[4], "Kicking");
    // The rows the other team filled hold no one now.
    EXPECT_EQ(model.CardPlayerAt(5, 1), 0);
    EXPECT_FALSE(model.BarEnabled());
    model.ChooseSecond(i3); // the shown team again reloads nothing
    EXPECT_EQ(model.SortDirection(), 1);

    // A team without members: an empty grid.
    model.ChooseSecond(Entry(4));
    // Row 1 may still be asked for when there are no members. Its cells are empty and it leads to
    // no player.
    EXPECT_EQ(model.Rows(), 0);
    EXPECT_TRUE(model.Row(1).asCells[1].empty());
    EXPECT_EQ(model.CardPlayerAt(1, 1), 0);
}

} // namespace
