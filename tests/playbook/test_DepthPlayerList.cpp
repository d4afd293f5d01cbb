// The depth chart screen's player list without its widgets: who is listed in
// each group, scrolling ranges, the header clicks' keys, both views' columns
// and rows, and the statistics sort.
#include "DepthEditorFixture.h"

#include "engine/modSimEngine.h"
#include "playbook/clsDepthPlayerListModel.h"
#include "stats/clsPlayerSeasonStats.h"

#include <gtest/gtest.h>

using namespace depthchart_tests;
using List = clsDepthPlayerListModel;

namespace {

// Each case names players by letter, gives them season rows where needed, and calls Show, which
// loads the list the way the screen does. Results are then read as letters in list order, or as
// captions, tooltips and cells. The list, its statistics and the game number are shared by the
// helpers, so a second Show in a case starts from the state left by the first.
class DepthPlayerList : public DepthEditorTest {
protected:
    void Show(const std::string& sGroup, const std::string& sView = "Ratings") {
        // The statistics are opened before the list is built from them, so season rows must be
        // added before Show is called.
        stats.OpenPlayerRecordset(kSeason, kTeam);
        list.SetTeam(kTeamId, &stats, iGame);
        list.SelectGroup(sGroup);
        list.SelectView(sView);
        // Choosing a group or view comes first and loading last: rows and cells are read only
        // after the grid has been loaded.
        list.LoadPlayerGrid();
    }
    // The ids in list order as letters.
    std::string Order() {
        std::string s;
        // Element 0 of the ids is not a player; the list counts from 1.
        for (std::size_t p = 1; p < list.Ids().size(); ++p)
            for (char c = 'A'; c <= 'z'; ++c)
                if (Has(c) && Id(c) == list.Ids()[p])
                    s += c;
        return s;
    }
    bool Has(char c) const {
        try {
            return Id(c) != 0;
        } catch (...) {
            // Looking up a letter that was never given may throw, which here just means that there
            // is no such player.
            return false;
        }
    }
    std::string Cell(std::int16_t r, std::int16_t c) const { return list.Row(r).asCells[static_cast<std::size_t>(c)]; }
    std::string Caption(std::int16_t c) const { return list.Header(c).sCaption; }
    std::string Tip(std::int16_t c) const { return list.Header(c).sTooltip; }
    // A click on a header as the screen passes it.
    void Click(std::int16_t c) {
        // The tooltip goes along because captions repeat: "At" heads both rushing and passing
        // attempts. SetSort only picks key and direction, so the grid has to be loaded again for
        // the order to change.
        list.SetSort(Caption(c), Tip(c));
        list.LoadPlayerGrid();
    }

    // Declared before the list, which is handed its address, so it is destroyed after it.
    clsPlayerSeasonStats stats;
    List list;
    // 0 means outside a game. The energy case sets 1 before Show, which turns the scholarship
    // column into energy.
    std::int16_t iGame = 0;
};

// Injury report 3 keeps a player in the list, while 4 or a redshirt drops him. The return group
// asks for more than 50, so 51 is in and 50 is not.
TEST_F(DepthPlayerList, GroupsListTheAvailablePlayers) {
    Named('A', QB);
    Named('B', QB).InjuryReport = 3; // doubtful still plays
    Named('C', QB).InjuryReport = 4;
    Named('D', QB).Active = 2; // redshirted
    Named('F', FS);
    Named('S', SS);
    Named('K', K);
    Named('P', P);
    Named('R', RB).PlayerSkills().KickReturn = 51;
    Named('W', WR).PlayerSkills().KickReturn = 50;
    Named('L', TE).PlayerSkills().LongSnapping = 60;
    clsPlayer& big = Named('G', CB);
    for (std::int16_t* v : {&big.PlayerAttr().Speed, &big.PlayerAttr().Aggressiveness, &big.PlayerSkills().Tackling,
                            &big.PlayerAttr().Acceleration, &big.PlayerAttr().Instincts})
        *v = 99;
    clsPlayer& small = Named('H', CB);
    // All ratings are cleared so that H falls below the coverage limit whatever the fixture gives
    // a new player.
    small.PlayerAttr() = clsPlayerAttr{};
    small.PlayerSkills() = clsPlayerSkills{};
    const std::pair<const char*, const char*> groups[] = {
        {"Quarterback", "AB"}, {"Safety", "FS"},     {"Kicker/Punter", "KP"}, {"Holder", "ABP"},
        {"Kick Returner", "R"}, {"Long Snapper", "L"}, {"Cornerback", "GH"}};
    for (const auto& [sGroup, sLetters] : groups) {
        Show(sGroup);
        EXPECT_EQ(Order(), sLetters) << sGroup;
    }
    // Both ratings are checked against the limit of 50 first. If they fell on the same side, the
    // group test below would say nothing.
    ASSERT_GT(big.GetSTCover(big.pos), 50.0);
    ASSERT_LE(small.GetSTCover(small.pos), 50.0);
    Show("ST Coverage");
    EXPECT_NE(Order().find('G'), std::string::npos);
    EXPECT_EQ(Order().find('H'), std::string::npos);
    // An empty or wrongly cased group name matches no position, not even for a quarterback who can
    // play.
    EXPECT_EQ(List::CheckPos("", Id('A')), 0);
    EXPECT_EQ(List::CheckPos("qb", Id('A')), 0);
}

TEST_F(DepthPlayerList, ScrollRangeFollowsTheCount) {
    struct Case {
        int n;
        std::int16_t iMax;
        bool bEnabled;
    };
    // Five rows are visible. Above that the highest position is the count less 4: with 9 players
    // it is 5, which shows 5 to 9. With five or fewer, scrolling is off and the maximum rests at
    // 2.
    const Case cases[] = {{0, 2, false}, {4, 2, false}, {5, 2, false}, {6, 2, true}, {7, 3, true}, {9, 5, true}};
    for (const Case& c : cases) {
        // Each count starts from an empty game, otherwise the players of the previous one would be
        // counted again. The team and the user's selection have to be set up anew after that.
        modGlobals::ResetGameData(0);
        DepthChartTest::SetUp();
        modGlobals::g_oConfig->iTeamSelected = kTeam;
        for (int i = 0; i < c.n; ++i)
            Named(static_cast<char>('A' + i), WR);
        Show("Wide Receiver");
        EXPECT_EQ(list.Count(), c.n);
        EXPECT_EQ(list.ScrollMax(), c.iMax) << c.n << " players";
        EXPECT_EQ(list.ScrollEnabled(), c.bEnabled) << c.n << " players";
        // The fifth visible row holds an id only from five players on, and 0 below that.
        EXPECT_EQ(list.RowId(5) != 0, c.n >= 5);
    }
}

TEST_F(DepthPlayerList, HeaderClicksChooseKeyAndDirection) {
    struct Case {
        const char* sCaption;
        const char* sTip;
        const char* sKey;
    };
    const Case cases[] = {{"At", "Rushing Attempts", "Rush"}, {"At", "Passing Attempts", "pAt"},
                          {"Yds", "", "Yds"},                 {"Yds", "Int Return Yards", "dYds"},
                          {"Td", "KR Touchdowns", "krTd"},    {"Ret", "Kickoff Returns", "kRet"},
                          {"Lg", "Longest Field Goal", "fLg"}, {"Sack", "Sacks", "Sack"}};
    for (const Case& c : cases) {
        list.SetSort(c.sCaption, c.sTip);
        EXPECT_EQ(list.SortKey(), c.sKey) << c.sCaption << " / " << c.sTip;
        // A new key always starts at direction 1 here, even when the caption stays the same: the
        // two "At" headers follow each other but stand for different keys.
        EXPECT_EQ(list.SortDirection(), 1);
    }
    Named('A', QB);
    Show("Quarterback");
    std::vector<std::int16_t> dirs;
    for (int i = 0; i < 3; ++i) {
        list.SetSort("Name", "");
        dirs.push_back(list.SortDirection());
    }
    // Name is already the key at direction 1 when the first click comes, so that click turns it to
    // 2. Ht below is a new key and therefore begins with 1.
    EXPECT_EQ(dirs, (std::vector<std::int16_t>{2, 1, 2})) << "Name is the key after a rebuild";
    dirs.clear();
    for (int i = 0; i < 3; ++i) {
        list.SetSort("Ht", "");
        dirs.push_back(list.SortDirection());
    }
    EXPECT_EQ(dirs, (std::vector<std::int16_t>{1, 2, 1}));
    // A change of group drops the chosen key and goes back to Name.
    list.SelectGroup("Halfback");
    EXPECT_EQ(list.SortKey(), "Name");
    EXPECT_EQ(list.SortDirection(), 1);
}

TEST_F(DepthPlayerList, RatingsViewColumnsAndCells) {
    clsPlayer& q = Named('Q', QB, "Sam", "Reyes");
    q.iNumber = 7;
    // 74 inches are 6 feet 2, shown as 6-2.
    q.Height = 74;
    q.Weight = 215;
    q.iYear = 2;
    q.iScholarship = 1;
    // Ratings are stored per scouting grade. The list shows this player at grade 4, so the values
    // are written there.
    q.PlayerAttr().SetArmStrength(45, 4);
    q.PlayerSkills().SetPassAccuracy(99, 4);
    q.PlayerSkills().SetPassTouch(5, 4);
    Show("Quarterback");
    const char* asQB[] = {"AS", "PA", "PT", "INT", "INS", "RUN", "HND", "ACC", "AGL", "SPD", "STR", "EN"};
    for (std::int16_t c = 0; c < 12; ++c)
        EXPECT_EQ(Caption(List::kRat2 + c), asQB[c]);
    EXPECT_EQ(Tip(List::kRat2), "Arm strength");
    EXPECT_EQ(Caption(List::kEgy), "Sch");
    EXPECT_EQ(Cell(1, List::kNum), "07");
    EXPECT_EQ(Cell(1, List::kName), q.GetAbbrName());
    EXPECT_EQ(Cell(1, List::kHt), "6-2");
    EXPECT_EQ(Cell(1, List::kWt), "215");
    EXPECT_EQ(Cell(1, List::kEgy), "Yes");
    EXPECT_EQ(Cell(1, List::kRat2), " 45");
    EXPECT_EQ(Cell(1, List::kRat3), " 99");
    EXPECT_EQ(Cell(1, List::kRat4), "   5");
    EXPECT_EQ(Cell(1, List::kOvr), "60");
    EXPECT_EQ(Cell(1, List::kPot), "80");
    EXPECT_FALSE(list.Row(1).sDotPath.empty());
    EXPECT_EQ(Cell(2, List::kName), "");
    // Rows past the end of the list are blank and carry no dot picture.
    EXPECT_TRUE(list.Row(2).sDotPath.empty());

    // On the ten-point scale halves go to the even number.
    modGlobals::g_oConfig->iRatingType = 3;
    q.PlayerAttr().SetArmStrength(65, 4);
    q.PlayerSkills().SetPassAccuracy(75, 4);
    // Cells are built while loading, so the new scale and ratings appear only now: 65 becomes 6.5
    // and then 6, 75 becomes 7.5 and then 8.
    list.LoadPlayerGrid();
    EXPECT_EQ(Cell(1, List::kRat2), "   6");
    EXPECT_EQ(Cell(1, List::kRat3), "   8");

    Named('K', K);
    Named('P', P);
    Named('L', TE).PlayerSkills().LongSnapping = 60;
    Show("Kicker/Punter");
    // This group mixes two positions, so its first rating column tells them apart.
    EXPECT_EQ(Caption(List::kRat2), "Pos");
    EXPECT_EQ(Cell(1, List::kRat2), "K");
    EXPECT_EQ(Cell(2, List::kRat2), "P");
    Show("Long Snapper");
    EXPECT_EQ(Tip(List::kRat4), "Pass blocking");
    EXPECT_EQ(Tip(List::kRat5), "Run blocking");
}

TEST_F(DepthPlayerList, RatingsAreSeenAtTheUsersScoutingLevels) {
    clsPlayer& r = Named('R', RB);
    // This plain value puts him in the group, which needs more than 50. The graded values set
    // below decide only what is shown.
    r.PlayerSkills().KickReturn = 70;
    for (std::int16_t l = 1; l <= 5; ++l) {
        // Each grade gets its own number, and hands end in 1, so a cell reveals both skill and
        // grade: 20 is the return skill at grade 2, 41 is hands at grade 4.
        r.PlayerSkills().SetKickReturn(static_cast<std::int16_t>(10 * l), l);
        r.PlayerSkills().SetHands(static_cast<std::int16_t>(10 * l + 1), l);
    }
    // The own team: the special-teams coach's grade for the return skill, the
    // running backs' coach's (vacant: 4) for the rest.
    auto pCoach = std::make_shared<clsCoach>();
    pCoach->Id = 77;
    pCoach->ScoutST = 2;
    modGlobals::g_oCoaches->Add(pCoach);
    Team().STCoach = 77;
    Show("Kick Returner");
    EXPECT_EQ(Cell(1, List::kRat3), " 20");
    EXPECT_EQ(Cell(1, List::kRat4), " 41");
    // Another team's player: the user's college scouting (no scout: grade 5) for both.
    auto pUser = std::make_shared<clsTeam>();
    pUser->Id = 6;
    modGlobals::g_oTeams->Add(pUser);
    // The player has not moved. Selecting team 6 makes his team a foreign one, so both skills are
    // now read at grade 5.
    modGlobals::g_oConfig->iTeamSelected = 6;
    Show("Kick Returner");
    EXPECT_EQ(Cell(1, List::kRat3), " 50");
    EXPECT_EQ(Cell(1, List::kRat4), " 51");
}

// One digit gets three blanks in front, two digits get one, and 100 none. A negative number is
// treated like a single digit, so -3 also gets three.
TEST_F(DepthPlayerList, FormatRatingPadsToThreePlaces) {
    const std::pair<std::int16_t, const char*> cases[] = {{5, "   5"}, {0, "   0"}, {-3, "   -3"},
                                                          {45, " 45"},  {99, " 99"}, {100, "100"}};
    for (const auto& [iNum, sText] : cases)
        EXPECT_EQ(List::FormatRating(iNum), sText) << iNum;
}

// No players are needed, since headers depend on group and view alone. The order of the calls
// matters at ST Coverage, which keeps the headers of the group shown before it, here Safety.
TEST_F(DepthPlayerList, StatisticsColumnsByGroup) {
    Show("Quarterback", "Stats");
    EXPECT_EQ(Caption(List::kRat4), "Cmp%");
    EXPECT_EQ(Tip(List::kRat13), "Rushing Touchdowns");
    Show("Halfback", "Stats");
    EXPECT_EQ(Tip(List::kRat12), "Receiving Touchdowns");
    EXPECT_EQ(Tip(List::kRat13), "") << "RB fills eleven";
    Show("Wide Receiver", "Stats");
    EXPECT_EQ(Tip(List::kRat2), "Receiving Attempts");
    EXPECT_EQ(Tip(List::kRat9), "Rushing Attempts");
    Show("Center", "Stats");
    EXPECT_EQ(Caption(List::kRat4), "Sack");
    EXPECT_EQ(Tip(List::kRat4), "Sacks Allowed");
    EXPECT_EQ(Tip(List::kRat7), "");
    Show("Defensive End", "Stats");
    EXPECT_EQ(Caption(List::kRat2), "Pos");
    EXPECT_EQ(Tip(List::kRat6), "Sacks");
    Show("Safety", "Stats");
    EXPECT_EQ(Caption(List::kRat3), "Tack");
    EXPECT_EQ(Caption(List::kRat12), "Td");
    EXPECT_EQ(Tip(List::kRat13), "");
    Show("ST Coverage", "Stats");
    EXPECT_EQ(Caption(List::kRat3), "Tack") << "ST Coverage changes no header";
    Show("Punt Returner", "Stats");
    EXPECT_EQ(Caption(List::kRat8), "Td");
    EXPECT_EQ(Tip(List::kRat8), "PR Touchdowns");
    EXPECT_EQ(Tip(List::kRat9), "");
    // Coming back to ratings, the headers are the group's ratings again.
    Show("Punt Returner", "Ratings");
    EXPECT_EQ(Caption(List::kRat3), "PR");
}

TEST_F(DepthPlayerList, StatisticsRows) {
    Named('K', K);
    Named('P', P);
    Named('D', DE);
    Named('Q', QB);
    Named('N', QB);
    // Field goals are added up over the distance classes: 9 + 1 made of 10 + 2 tried gives 10 of
    // 12, or 83.3 percent. Kickoffs average 250 / 4 = 62.5 yards.
    SeasonRow('K', {{"KXPM", 30}, {"KXPA", 31}, {"KFGM29", 9}, {"KFGA29", 10}, {"KFGM50", 1}, {"KFGA50", 2},
                    {"KFGLong", 52}, {"KickOffs", 4}, {"KOYards", 250}});
    SeasonRow('D', {{"DefSacks", 3.5}, {"DefSoloTackles", 10.5}, {"DefAstTackles", 4}, {"DefInts", 1}});
    SeasonRow('Q', {{"Games", 1}});
    Show("Kicker/Punter", "Stats");
    const char* asKicker[] = {"30", "31", "10", "12", "83.3", "52", "0", "0.0", "0.0", "0", "0", "62.5"};
    for (std::int16_t c = 0; c < 12; ++c)
        EXPECT_EQ(Cell(1, List::kRat2 + c), asKicker[c]) << "column " << c;
    EXPECT_EQ(Cell(2, List::kRat2), "") << "no season row, no statistics";
    Show("Defensive End", "Stats");
    EXPECT_EQ(Cell(1, List::kRat2), "DE");
    // Tackles are solo and assisted together: 10.5 + 4.
    EXPECT_EQ(Cell(1, List::kRat3), "14.5");
    EXPECT_EQ(Cell(1, List::kRat6), "3.5");
    EXPECT_EQ(Cell(1, List::kRat12), "1");
    Show("Quarterback", "Stats");
    EXPECT_EQ(Cell(1, List::kRat2), "") << "N has no row";
    // Q has a season row but no passes, so the division by his attempts must be avoided.
    EXPECT_EQ(Cell(2, List::kRat4), "0") << "no attempts: completion percentage 0";
    EXPECT_EQ(Cell(2, List::kRat6), "0.0");
    Show("Holder", "Stats");
    EXPECT_EQ(Cell(1, List::kRat2), "");
}

TEST_F(DepthPlayerList, StatisticsSortIsStableAndByCharacterCode) {
    clsPlayer& a = Named('A', RB, "Bo", "smith");
    clsPlayer& b = Named('B', RB, "Al", "Smith");
    clsPlayer& c = Named('C', RB, "Cy", "Smith");
    clsPlayer& d = Named('D', RB, "Di", "Adams");
    a.iNumber = 20;
    b.iNumber = 3;
    c.iNumber = 44;
    d.iNumber = 8;
    a.iScholarship = 0;
    b.iScholarship = 1;
    c.iScholarship = 0;
    d.iScholarship = 1;
    SeasonRow('A', {{"RBRushes", 10}});
    SeasonRow('C', {{"RBRushes", 30}});
    Show("Halfback", "Stats");
    EXPECT_EQ(Order(), "DBCA") << "capitals before small letters";
    // The first click on the number sorts upward, 3, 8, 20, 44, while a first click on a statistic
    // puts the highest on top.
    Click(List::kNum);
    EXPECT_EQ(Order(), "BDAC");
    Click(List::kNum);
    EXPECT_EQ(Order(), "CADB");
    Click(List::kNum);
    EXPECT_EQ(Order(), "BDAC");
    Click(List::kRat2); // "Rush": highest first, the players without a row keep their order
    EXPECT_EQ(Order(), "CABD");
    // Turned round, players without a row count as lowest and come first, still as B before D,
    // followed by A with 10 and C with 30.
    Click(List::kRat2);
    EXPECT_EQ(Order(), "BDAC");
    // The scholarship column sorts by the flag, as in the ratings view.
    Click(List::kEgy);
    EXPECT_EQ(Order(), "BDAC");
    // Only the two flag groups change places. Within each the earlier order stays, A before C and
    // B before D.
    Click(List::kEgy);
    EXPECT_EQ(Order(), "ACBD");
}

TEST_F(DepthPlayerList, SackKeyFollowsTheGroup) {
    Named('A', TE);
    Named('B', TE);
    Named('C', DE);
    Named('D', DE);
    SeasonRow('A', {{"OLSacksAllowed", 1}, {"DefSacks", 9}});
    SeasonRow('B', {{"OLSacksAllowed", 3}});
    SeasonRow('C', {{"OLSacksAllowed", 5}, {"DefSacks", 0.5}});
    SeasonRow('D', {{"DefSacks", 1.5}});
    Show("Tight End", "Stats");
    // For tight ends the key reads sacks allowed, so B with 3 leads A with 1. By sacks made, A
    // would be first with 9.
    Click(List::kRat11);
    EXPECT_EQ(Order(), "BA");
    Show("Defensive End", "Stats");
    // For ends the same caption reads sacks made: D has 1.5 and C 0.5. By sacks allowed, C would
    // lead.
    Click(List::kRat6);
    EXPECT_EQ(Order(), "DC");
}

// In a game the energy column shows the game's energy, and sorts by it.
TEST_F(DepthPlayerList, EnergySortsByTheEnergyShown) {
    // The players' own energy runs opposite to the game's, 100 and 10 against 40 and 90, so the
    // order B, A can only come from the game's values.
    Named('A', QB).Energy = 100;
    Named('B', QB).Energy = 10;
    modSimEngine::g_oGameStats = clsPlayerGameStats{};
    for (const auto& [c, iEnergy] : {std::pair{'A', 40}, std::pair{'B', 90}}) {
        auto pLine = std::make_shared<clsGameStats>();
        // The id of the player goes into GameId, which ties the line of game statistics to him.
        pLine->GameId = Id(c);
        pLine->Energy = static_cast<std::int16_t>(iEnergy);
        modSimEngine::g_oGameStats.Add(pLine);
    }
    iGame = 1;
    Show("Quarterback");
    EXPECT_EQ(Caption(List::kEgy), "Egy");
    EXPECT_EQ(Tip(List::kEgy), "Remaining energy");
    Click(List::kEgy);
    EXPECT_EQ(Order(), "BA");
    EXPECT_EQ(Cell(1, List::kEgy), "90");
    Show("Quarterback", "Stats");
    Click(List::kEgy);
    EXPECT_EQ(Order(), "BA");
    // The game statistics are global, so they are emptied again for the tests that follow.
    modSimEngine::g_oGameStats = clsPlayerGameStats{};
}

} // namespace
