// The roster screen's list, sorts, cells and roster moves, without widgets.
#include "league/clsRosterModel.h"

#include "core/clsName.h"
#include "league/clsPlayerTransfer.h"
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "stats/modStatSupport.h"
#include "support/ScriptedHost.h"
#include "support/TeamFixture.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

using namespace roster_test;

// Two kinds of helper serve the tests: Sorted calls the sort on a bare id list, while Open builds
// the whole model and Listed reads its list back. Players, names and charts sit in shared game
// state, so a test has to fill them before it sorts or opens.
class RosterScreen : public team_test::TeamFixture {
protected:

    // Puts one entry in both global name lists under the player's own id and points the player at
    // them. Players 1 and 3 of the first test thus own separate "Al" entries with equal text. The
    // tests add the player first, since the last two lines write to him.
    static void Name(std::int32_t lId, const std::string& sFirst, const std::string& sLast) {
        auto f = std::make_shared<clsName>();
        f->Id = lId;
        f->SetName(sFirst);
        modGlobals::g_oFirstNames->Add(f);
        auto l = std::make_shared<clsName>();
        l->Id = lId;
        l->SetName(sLast);
        modGlobals::g_oLastNames->Add(l);
        Player(lId).lFirstName = lId;
        Player(lId).lLastName = lId;
    }

    // Sorts the given ids by a key as the depth chart passes it (a new key).
    static std::vector<std::int32_t> Sorted(std::vector<std::int32_t> ids, const std::string& sKey,
                                            std::int16_t iDir, const std::string& sPrev, const std::string& sTeam = "1") {
        // The sort counts places from 1, so an unused zero goes in front: {1, 2, 3} is passed as
        // {0, 1, 2, 3} with a count of 3.
        ids.insert(ids.begin(), 0);
        // The stored key and the direction are local here, so what the sort writes back to them is
        // lost to the test. A test that wants to see them must call SortRosterGrid itself.
        std::string sStored = sPrev;
        const auto n = modStatSupport::SortRosterGrid(sKey, sStored, ids, static_cast<std::int16_t>(ids.size() - 1),
                                                      iDir, sTeam);
        ids.erase(ids.begin());
        // The sort returns how many players remain in front; the places after that number may hold
        // stale ids and are cut off.
        ids.resize(static_cast<std::size_t>(n));
        return ids;
    }

    // Place 0 is unused and the vector may be longer than the list, so g_iMax decides where it
    // ends. With g_iMax 0 the result is empty, as for the filter "Nothing".
    static std::vector<std::int32_t> Listed(const clsRosterModel& m) {
        return {m.g_lPlayerIds.begin() + 1, m.g_lPlayerIds.begin() + 1 + m.g_iMax};
    }

    // Team 1 is the user's own and the default. SetTeam builds and sorts the list, so players and
    // depth charts must be in place before this call.
    clsRosterModel Open(const std::string& sTeam = "1") {
        clsRosterModel m;
        m.SetTeam(sTeam);
        return m;
    }
};

TEST_F(RosterScreen, SortKeysDirectionsAndStability) {
    // The arguments are id, team and position, here a receiver. Two players share number 30 to
    // show what happens to ties.
    AddPlayer(1, 1, 4).iNumber = 30;
    AddPlayer(2, 1, 4).iNumber = 7;
    AddPlayer(3, 1, 4).iNumber = 30;
    Name(1, "Al", "Baker");
    Name(2, "Zed", "Adams");
    Name(3, "Al", "adams"); // small letters sort after capitals
    Player(1).iYear = 3;
    Player(2).iYear = 2;
    Player(2).iRedshirt = 1;
    Player(3).iYear = 2;

    // Turning "#" round gives 1, 3, 2 and not the plain reversal 3, 1, 2, because the two players
    // with 30 stay in their incoming order. "Yr" ranks 3, 2.5 and 2, highest first at direction 1.
    // The last column is the direction left in the caller's variable: new "#" and "Name" sorts
    // turn 1 into 0, while "Yr" leaves it at 1.
    struct Case {
        const char* sKey;
        std::int16_t iDir;
        const char* sPrev;
        std::vector<std::int32_t> order;
        std::int16_t iDirAfter;
    } const cases[] = {
        {"#", 1, "", {2, 1, 3}, 0},         // a new key: its own order, lowest first, written back
        {"#", 2, "#", {1, 3, 2}, 2},        // the same key turned round; ties keep their order
        {"Name", 1, "", {2, 1, 3}, 0},      // last name then first, by character code: capitals first
        {"Yr", 1, "", {1, 2, 3}, 1},        // a redshirt adds half a year
        {"Yr", 1, "Yr", {1, 2, 3}, 1},
        {"Yr", 2, "Yr", {3, 2, 1}, 2},
        {"Nonsense", 1, "", {1, 2, 3}, 1},  // a key nobody knows keeps the order
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sorted({1, 2, 3}, c.sKey, c.iDir, c.sPrev), c.order) << c.sKey << " " << c.iDir;
    // A second pass calls the sort directly to see the direction written back, which Sorted hides.
    // It also shows that the stored key is left as it was, so recording a new key is up to the
    // caller.
    for (const Case& c : cases) {
        std::vector<std::int32_t> ids{0, 1, 2, 3};
        std::string sPrev = c.sPrev;
        std::int16_t iDir = c.iDir;
        modStatSupport::SortRosterGrid(c.sKey, sPrev, ids, 3, iDir, "1");
        EXPECT_EQ(iDir, c.iDirAfter) << c.sKey;
        EXPECT_EQ(sPrev, c.sPrev) << "the stored key is the caller's";
    }
}

TEST_F(RosterScreen, EveryGridCaptionSortsByItsOwnKey) {
    // The values are chosen so that a recognised key moves somebody. Pass accuracy 10, 90, 50
    // gives 2, 3, 1, for example, and durability 70, 20, 40 gives 1, 3, 2.
    struct Seed {
        std::int32_t lId;
        std::int16_t iTeam, iHighSchool, iPlayingTime, iWinner, iMaturity, iDurability, iPassAccuracy, iInterest;
        const char *sFirst, *sLast;
    } const seeds[] = {
        {1, 2, 1, 5, 1, 30, 70, 10, 3, "Al", "Cole"},  // Ohio, a Midwest state
        {2, 1, 2, 20, 9, 80, 20, 90, 1, "Bo", "Adams"}, // Texas, the Great Plains
        {3, 1, 1, 10, 5, 50, 40, 50, 0, "Cy", "Baker"},
    };
    for (const Seed& s : seeds) {
        clsPlayer& p = AddPlayer(s.lId, s.iTeam, 1);
        p.lHS = s.iHighSchool;
        p.PlayingTime = s.iPlayingTime;
        p.PlayWinner = s.iWinner;
        // The same rating is stored at levels 1 to 5, so the order can't depend on which scouting
        // grade the sort reads.
        for (std::int16_t iLevel = 1; iLevel <= 5; ++iLevel) {
            p.PlayerAttr().SetMaturity(s.iMaturity, iLevel);
            p.PlayerAttr().SetDurability(s.iDurability, iLevel);
            p.PlayerSkills().SetPassAccuracy(s.iPassAccuracy, iLevel);
        }
        Name(s.lId, s.sFirst, s.sLast);
        // The transfer candidate carries the player's id, which ties his interest rank to the
        // player being sorted. Ranks 3, 1 and 0 for players 1, 2 and 3 give 2, 1, 3: the zero
        // counts as no interest and not as the best rank.
        auto pCandidate = std::make_shared<clsPlayerTransfer>();
        pCandidate->Id = s.lId;
        pCandidate->SetInterest(1, s.iInterest);
        modGlobals::g_oTransfers->Add(pCandidate);
    }
    struct Case {
        const char* sKey;
        std::vector<std::int32_t> order;
    } const cases[] = {
        {"Team", {2, 3, 1}},     // the player's own team by abbreviation, A to Z
        {"Interest", {2, 1, 3}}, // rank 1 first, no interest last
        {"PLT", {2, 3, 1}},
        {"St", {1, 3, 2}},       // home state by number, lowest first
        {"Reg", {2, 1, 3}},      // region name, A to Z
        {"Win", {2, 3, 1}},
        {"MAT", {2, 3, 1}},
        {"DUR", {1, 3, 2}},
        {"Dur", {1, 3, 2}},      // durability in any case
        {"dur", {1, 3, 2}},
        {" Name ", {2, 3, 1}},   // the name forgives blanks around it
        {"PA", {2, 3, 1}},
        {"pa", {1, 2, 3}},       // every other caption as it stands
        {" PA", {1, 2, 3}},
    };
    // An unknown key leaves the incoming order 1, 2, 3, and no recognised caption in the table
    // expects that order. A key that stopped being recognised would therefore fail here, while
    // "pa" and " PA" pass just because they are unknown.
    for (const Case& c : cases)
        EXPECT_EQ(Sorted({1, 2, 3}, c.sKey, 1, "", "1"), c.order) << '"' << c.sKey << '"';
}

TEST_F(RosterScreen, SortDropsEmptyPlacesAndLeavesTheTailAlone) {
    AddPlayer(1, 1, 4).Weight = 180;
    AddPlayer(2, 1, 4).Weight = 220;
    // With a count of 4, places 1 to 4 are sorted and 99 lies beyond them. Weights 220 and 180 put
    // 2 and 1 in the first two places. Places 3 and 4 keep their old 0 and 2, so player 2 stands
    // in the vector twice and a reader must stop at the returned count.
    std::vector<std::int32_t> ids{0, 0, 1, 0, 2, 99};
    std::string sPrev;
    std::int16_t iDir = 1;
    EXPECT_EQ(modStatSupport::SortRosterGrid("Wt", sPrev, ids, 4, iDir, "1"), 2);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 2, 1, 0, 2, 99}));
}

TEST_F(RosterScreen, ReturnSkillsSortAtTheSpecialTeamsGradeOnlyOnTheUsersTeam) {
    // With no coordinators the user's grades are 4; his college scouts, unpaid, see at 5.
    for (std::int16_t iTeam : {1, 2}) {
        AddPlayer(iTeam * 10 + 1, iTeam, 4);
        AddPlayer(iTeam * 10 + 2, iTeam, 4);
        // The two levels rank the pair in opposite ways: 90 beats 50 at level 4, but 10 loses to
        // 50 at level 5. The resulting order tells which level was read.
        Player(iTeam * 10 + 1).PlayerSkills().SetKickReturn(90, 4);
        Player(iTeam * 10 + 1).PlayerSkills().SetKickReturn(10, 5);
        Player(iTeam * 10 + 2).PlayerSkills().SetKickReturn(50, 4);
        Player(iTeam * 10 + 2).PlayerSkills().SetKickReturn(50, 5);
    }
    // Team 1 is read at level 4, so 11 leads with 90; team 2 is read at level 5, so 22 leads with
    // 50 against 10.
    EXPECT_EQ(Sorted({11, 12}, "KR", 1, "", "1"), (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(Sorted({21, 22}, "KR", 1, "", "2"), (std::vector<std::int32_t>{22, 21}));
}

TEST_F(RosterScreen, OpensOnAllPlayersInStatusOrder) {
    AddPlayer(1, 1, 6).Active = 2;         // redshirted tackle: last
    AddPlayer(2, 1, 2).InjuryReport = 2;   // injured back
    AddPlayer(3, 1, 4);                    // active receiver
    AddPlayer(4, 1, 1);                    // starting quarterback
    // First place on the quarterback chart makes player 4 the starter, which puts him at the top
    // of the list and the "(S)" after his name. The players were added in the reverse of the
    // expected order, so an unsorted list would fail.
    Team(1).OffDepth()->SetQB(1, 4);
    const clsRosterModel m = Open();
    EXPECT_EQ(m.sFilter, "All Players");
    EXPECT_EQ(m.g_iIndex, 1);
    EXPECT_EQ(m.g_sColSort, "Status");
    EXPECT_EQ(Listed(m), (std::vector<std::int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(m.Rows()[1].sName, "J. Smith (S)");
}

TEST_F(RosterScreen, ScrollRangeByListLength) {
    // The grid shows 30 rows, so the last useful first row is the player count less 29: 31 gives
    // 2, 32 gives 3 and 45 gives 16. At 30 the range still reports 2 but is disabled.
    const struct {
        int iPlayers;
        bool bEnabled;
        std::int16_t iMax;
    } cases[] = {{30, false, 2}, {31, true, 2}, {32, true, 3}, {45, true, 16}};
    for (const auto& c : cases) {
        // Ids start again at 1 for each length, so the league is rebuilt by hand. The two calls
        // must stay paired and in this order, because the framework runs its own SetUp before the
        // test body and its own TearDown after it.
        TearDown();
        SetUp();
        for (int i = 1; i <= c.iPlayers; ++i) AddPlayer(i, 1, 4);
        clsRosterModel m = Open();
        const auto r = m.Scroll();
        EXPECT_EQ(r.bEnabled, c.bEnabled) << c.iPlayers;
        EXPECT_EQ(r.iMax, c.iMax) << c.iPlayers;
        // A target past the end is pulled back to the last useful first row, or to 1 when
        // scrolling is disabled. With 45 players that is 16, and row 30 then shows place 16 + 29 =
        // 45, leaving no blank row at the bottom.
        m.ScrollTo(99);
        EXPECT_EQ(m.g_iFirst, c.bEnabled ? c.iMax : 1) << c.iPlayers;
        EXPECT_EQ(m.Rows()[30].lId > 0, c.iPlayers >= 30) << c.iPlayers;
    }
}

TEST_F(RosterScreen, FiltersAdmitTheirPositions) {
    // One player for each position, with the position number as his id, so the expected lists can
    // be read as positions: 14 and 15 are the safeties. An unknown filter admits nobody.
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos) AddPlayer(iPos, 1, iPos);
    const struct {
        const char* sFilter;
        std::vector<std::int32_t> ids;
    } cases[] = {{"Safety", {14, 15}},  {"Defense", {9, 10, 11, 12, 13, 14, 15, 16, 17}},
                 {"Offense", {1, 2, 3, 4, 5, 6, 7, 8}}, {"Kicker", {16}}, {"Punter", {17}},
                 {"Cornerback", {13}}, {"Quarterback", {1}}, {"Nothing", {}}};
    for (const auto& c : cases) {
        clsRosterModel m = Open();
        m.SetFilter(c.sFilter);
        EXPECT_EQ(Listed(m), c.ids) << c.sFilter;
    }
}

TEST_F(RosterScreen, HeaderClicksToggleAndTheEmptyHeaderSortsBySchool) {
    AddPlayer(1, 1, 4);
    clsRosterModel m = Open();
    // The model opens sorted by "Status", so "Name" is a new key and starts at direction 1. The
    // same header again turns it to 2, and moving on to "Ovr" starts at 1 once more.
    m.SortRatingColumns(clsRosterModel::HeaderCode("Name"));
    EXPECT_EQ(m.g_iSortDir, 1);
    m.SortRatingColumns(clsRosterModel::HeaderCode("Name"));
    EXPECT_EQ(m.g_iSortDir, 2);
    m.SortRatingColumns(clsRosterModel::HeaderCode("Ovr"));
    EXPECT_EQ(m.g_sColSort, "Ovr");
    EXPECT_EQ(m.g_iSortDir, 1);
    // HeaderCode turns a caption into the key that SortRatingColumns takes. Blanks in front are
    // dropped, "St" becomes "St2", and the school caption shares its code with a blank header.
    EXPECT_EQ(clsRosterModel::HeaderCode("   PB"), "PB");
    EXPECT_EQ(clsRosterModel::HeaderCode("St"), "St2");
    EXPECT_EQ(clsRosterModel::HeaderCode("High school or JC (Hometown)"), "");
    EXPECT_EQ(clsRosterModel::HeaderCode(""), "");
}

TEST_F(RosterScreen, RatingCellsAndStatusTexts) {
    // The padding depends on the digits: none before three, one blank before two and three before
    // one, so the cells differ in length. With iShowDev at 1 the rating itself is ignored and the
    // signed change is shown: 85 with a change of 3 reads "  +3", and no change reads as a dash.
    const struct {
        std::int16_t iValue, iDev, iShowDev;
        const char* sText;
    } cells[] = {{100, 0, 0, "100"}, {85, 0, 0, " 85"}, {7, 0, 0, "   7"},  {85, 0, 1, "   -"},
                 {85, 3, 1, "  +3"}, {85, 12, 1, " +12"}, {85, -3, 1, "  -3"}, {85, -12, 1, " -12"}};
    AddPlayer(1, 1, 4);
    for (const auto& c : cells) {
        Player(1).SetDevValue(c.iDev, "Speed");
        EXPECT_EQ(clsRosterModel::FormatRating(c.iValue, 1, "Speed", c.iShowDev), c.sText);
    }
    // No player has id 999; the cell then shows the dash of an unchanged rating.
    EXPECT_EQ(clsRosterModel::FormatRating(5, 999, "Speed", 1), "   -");

    clsPlayer& p = Player(1);
    std::string sTip;
    p.Health = 1;
    p.InjuryReport = 3;
    p.TimeInjured = 3;
    // A TimeInjured of 3 is shown as the span 2-4 weeks. The first two characters, a blank and the
    // report's letter, are skipped here.
    EXPECT_EQ(clsRosterModel::StatusText(p).substr(2), " (2-4 wks)");
    EXPECT_EQ(clsRosterModel::StatusIcon(p, sTip), "/graphics/screens/roster/injury.gif");
    p.InjuryReport = 5;
    EXPECT_EQ(clsRosterModel::StatusText(p), " O (Year)");
    p.iRedshirt = 1; // a redshirt hides the injury
    EXPECT_EQ(clsRosterModel::StatusText(p), " Redshirt");
    EXPECT_EQ(clsRosterModel::StatusIcon(p, sTip), "/graphics/screens/roster/redshirt.gif");
    EXPECT_EQ(sTip, "");
    p.iRedshirt = 0;
    // InjuryReport stays at 5 from here on, yet the texts turn to "Transfer" and then "OK". With
    // Health at 0 a leftover report no longer shows as an injury.
    p.Health = 0;
    p.iTransfer = 2;
    EXPECT_EQ(clsRosterModel::StatusText(p), " Transfer");
    p.iTransfer = 0;
    EXPECT_EQ(clsRosterModel::StatusText(p), " OK");
}

TEST_F(RosterScreen, RowCellsAsTheUsersScoutsSeeThem) {
    AddPlayer(1, 1, 4).iNumber = 7;
    AddPlayer(2, 2, 4).iNumber = 10;
    for (std::int32_t lId : {1, 2}) {
        clsPlayer& p = Player(lId);
        // Ratings differ between level 4, read for the user's team, and level 5, read for another
        // team, so a cell shows which level it came from.
        p.PlayerAttr().SetSpeed(87, 4);
        p.PlayerAttr().SetSpeed(40, 5);
        p.PlayerAttr().SetWorkEthic(87, 4);
        p.PlayerSkills().SetPuntReturn(60, 4);
        p.PlayerSkills().SetPuntReturn(30, 5);
        p.PlayerSkills().SetPuntAccuracy(70, 4);
        p.Weight = 210;
        p.SetDevValue(-4, "Weight");
    }
    // Rating type 2 shows a rating as a fifth of its value, without the fraction: 87 / 5 gives 17,
    // 60 / 5 gives 12 and 30 / 5 gives 6. The setting is global and holds for both models below.
    modGlobals::g_oConfig->iRatingType = 2;
    clsRosterModel own = Open("1");
    own.SetColumnSet("Attributes");
    EXPECT_EQ(own.RowFor(1).sNum, "07");
    // The speed cell carries two blanks more than FormatRating returns, whereas punt return in the
    // same slot has none.
    EXPECT_EQ(own.RowFor(1).asRat[9], "  " + clsRosterModel::FormatRating(17, 1, "Speed", 0)); // 87 in twenty points
    own.SetColumnSet("Personal");
    EXPECT_EQ(own.RowFor(1).asRat[4], " 87"); // work ethic is never scaled
    own.SetColumnSet("ST Skills");
    EXPECT_EQ(own.RowFor(1).asRat[9], " 12"); // punt return 60 at the special-teams grade (4)
    EXPECT_EQ(own.Headers()[11].sCaption, "");
    own.g_iShowDev = 1;
    // While changes are shown, the weight cell holds the change of -4 and not the 210 itself. The
    // switch belongs to the model, so the second model below still shows 210.
    EXPECT_EQ(own.RowFor(1).sWt, "-4");

    clsRosterModel other = Open("2");
    other.SetColumnSet("ST Skills");
    EXPECT_EQ(other.RowFor(2).sNum, "10");
    EXPECT_EQ(other.RowFor(2).asRat[9], "   6"); // 30 at the college scouts' level (5)
    EXPECT_EQ(other.RowFor(2).sWt, "210");
}

// Adds a host that stands in for the user, so that Press can run its questions and messages
// without a window.
class RosterScreenActions : public RosterScreen {
protected:
    // Active quarterbacks; the minimum counts the player himself against 4.
    void Quarterbacks(int iCount) {
        for (int i = 1; i <= iCount; ++i) AddPlayer(i, 1, 1);
    }
    // Answers and expected messages have to be queued before the Press that needs them; 1 is Yes
    // and 0 is No. A new fixture object is made for each test, so nothing queued carries over.
    testing_support::ScriptedHost host;
};

TEST_F(RosterScreenActions, CutTakesThePlayerOutOfTheListTheLeagueAndTheCharts) {
    // Five quarterbacks leave room for the two cuts below: the first finds five and the second
    // four, and neither is under the minimum of 4.
    Quarterbacks(5);
    Team(1).OffDepth()->SetQB(1, 3);
    clsRosterModel m = Open();
    m.SortRatingColumns("#");
    m.lSelected = 3;
    // Because place 0 is counted, the distance is also the one-based row. The check after it makes
    // sure that somebody follows him, as the next line reads the place behind his.
    const auto iPlace = std::find(m.g_lPlayerIds.begin(), m.g_lPlayerIds.end(), 3) - m.g_lPlayerIds.begin();
    ASSERT_LT(iPlace, 5);
    const std::int32_t lNext = m.g_lPlayerIds[static_cast<std::size_t>(iPlace + 1)];
    host.QueueAnswer(1);
    m.Press(clsRosterModel::Cut);
    EXPECT_FALSE(modGlobals::g_oPlayers->ItemById(3));
    EXPECT_EQ(Team(1).RosterPlayer()->Count(), 4);
    EXPECT_EQ(Team(1).OffDepth()->GetQB(1), 0);
    EXPECT_EQ(m.g_iMax, 4);
    EXPECT_EQ(m.g_sColSort, "#");
    // His place in the list stays selected, and the next player in the order
    // has moved up into it.
    EXPECT_EQ(m.lSelected, lNext);
    EXPECT_EQ(m.SelectedRow(), iPlace);
    // Cutting the last listed player leaves nobody selected.
    m.lSelected = m.g_lPlayerIds[4];
    host.QueueAnswer(1);
    m.Press(clsRosterModel::Cut);
    EXPECT_EQ(m.g_iMax, 3);
    EXPECT_EQ(m.lSelected, 0);
}

TEST_F(RosterScreenActions, MinimumsAskFirstThenRefuse) {
    // Three are already under the minimum of 4, so any of them is refused.
    Quarterbacks(3);
    clsRosterModel m = Open();
    m.lSelected = 1;
    host.QueueAnswer(1);
    host.ExpectMessage("Cutting this player would put the team below the minimum for the QB position.");
    m.Press(clsRosterModel::Cut);
    host.QueueAnswer(1);
    host.ExpectMessage("Redshirting this player would put the team below the minimum for the QB position.");
    m.Press(clsRosterModel::Redshirt);
    // Unlike a cut or a redshirt, the position change is refused without a question, so no answer
    // is queued. The callback that would open the next window must not run.
    host.ExpectMessage("Switching this player's position would put the team below the minimum for the QB position.");
    bool bOpened = false;
    m.Press(clsRosterModel::ChangePos, [&](std::int32_t, const std::string&) { bOpened = true; });
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(m.g_iMax, 3);
    EXPECT_EQ(Player(1).iRedshirt, 0);
}

TEST_F(RosterScreenActions, RedshirtAndItsRemovalByStage) {
    Quarterbacks(5);
    Team(1).OffDepth()->SetQB(2, 2);
    clsRosterModel m = Open();
    m.lSelected = 2;
    // The flags stand in button order. Once he is redshirted, the last two change places:
    // redshirting goes off and taking the redshirt away comes on.
    EXPECT_EQ(m.ButtonsEnabled(), (std::array<bool, 5>{false, true, true, true, false}));
    host.QueueAnswer(0); // No changes nothing
    m.Press(clsRosterModel::Redshirt);
    EXPECT_EQ(Player(2).iRedshirt, 0);
    host.QueueAnswer(1);
    m.Press(clsRosterModel::Redshirt);
    EXPECT_EQ(Player(2).iRedshirt, 1);
    EXPECT_EQ(Player(2).Active, 2);
    EXPECT_EQ(Team(1).OffDepth()->GetQB(2), 0);
    EXPECT_EQ(m.ButtonsEnabled(), (std::array<bool, 5>{false, true, true, false, true}));

    // In the season only the first button acts, and only on a redshirted player;
    // a transfer who sits out stays inactive.
    modGlobals::g_oConfig->SetStage("Season");
    Player(2).iTransfer = 2;
    host.QueueAnswer(1);
    m.Press(1);
    EXPECT_EQ(Player(2).iRedshirt, 0);
    EXPECT_EQ(Player(2).Active, 2);
    m.Press(1); // not redshirted any more: no question
    m.Press(3);
    // The three questions are the declined redshirt, the accepted one and its removal. The two
    // presses just before asked nothing.
    EXPECT_EQ(host.Questions().size(), 3u);

    modGlobals::g_oConfig->SetStage("Training Camp");
    // With the value 2 instead of 1, neither of the last two buttons is enabled.
    Player(2).iRedshirt = 2;
    EXPECT_EQ(m.ButtonsEnabled(), (std::array<bool, 5>{false, true, true, false, false}));
}

TEST_F(RosterScreenActions, AnotherTeamsRosterIsReadOnly) {
    AddPlayer(1, 2, 1);
    clsRosterModel m = Open("2");
    // Selecting a row still works on another team's roster; what is blocked is the buttons, and
    // Press returns without a question.
    m.SelectRow(1);
    EXPECT_EQ(m.lSelected, 1);
    EXPECT_EQ(m.ButtonsEnabled(), (std::array<bool, 5>{}));
    m.Press(clsRosterModel::Cut);
    EXPECT_TRUE(host.Questions().empty());
    // A league with iMultiplayer at 5 and g_iCommishLogin set opens the Cut button on a team that
    // isn't the user's. The login flag is a global that outlives the model, so it is set back at
    // the end.
    modGlobals::g_oConfig->iMultiplayer = 5;
    modGlobals::g_iCommishLogin = 1;
    EXPECT_TRUE(m.ButtonsEnabled()[clsRosterModel::Cut]);
    modGlobals::g_iCommishLogin = 0;
}

TEST_F(RosterScreenActions, SelectionFollowsThePlayerThroughSortsAndTeamChanges) {
    // Shirt numbers 9, 8 and 7 run against the ids, so sorting by "#" moves player 1 from the
    // first row to the third. The selection is held by player id and not by row.
    for (std::int16_t i = 1; i <= 3; ++i) AddPlayer(i, 1, 4).iNumber = static_cast<std::int16_t>(10 - i);
    AddPlayer(9, 2, 4);
    clsRosterModel m = Open();
    m.SelectRow(1);
    const std::int32_t lChosen = m.lSelected;
    m.SortRatingColumns("#");
    EXPECT_EQ(m.lSelected, lChosen);
    EXPECT_EQ(m.SelectedRow(), 3);
    m.SelectRow(7); // an empty row keeps the selection
    EXPECT_EQ(m.lSelected, lChosen);
    m.SetTeam("2");
    EXPECT_EQ(m.lSelected, 0);
}

TEST_F(RosterScreen, CardBrowsingStopsAtBothEnds) {
    for (std::int16_t i = 1; i <= 3; ++i) AddPlayer(i, 1, 4);
    clsRosterModel m = Open();
    // Place 5 is past the three listed players, so no card opens and 0 comes back.
    EXPECT_EQ(m.OpenCard(5), 0);
    EXPECT_EQ(m.OpenCard(3), m.g_lPlayerIds[3]);
    // At the end LoadNext returns 0 but leaves g_iPIndex at 3, which is why the next LoadPrev
    // reaches place 2 and not 3. LoadPrev behaves the same way at place 1.
    EXPECT_EQ(m.LoadNext(), 0);
    EXPECT_EQ(m.g_iPIndex, 3);
    EXPECT_EQ(m.LoadPrev(), m.g_lPlayerIds[2]);
    EXPECT_EQ(m.LoadFirst(), m.g_lPlayerIds[1]);
    EXPECT_EQ(m.LoadPrev(), 0);
    EXPECT_EQ(m.g_iPIndex, 1);
}

} // namespace

// A league just made by the game's own creation: the user's coordinators see
// his players' real ratings, not a column of zeros and one-star overalls.
TEST(RosterOfACreatedLeague, ShowsTheUsersPlayersRatings) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    clsRosterModel m;
    m.SetTeam(std::to_string(modGlobals::g_oConfig->iTeamSelected));
    // A fatal check, because with an empty list the loops below would find nothing to test.
    ASSERT_GT(m.g_iMax, 20);
    std::set<std::string> overalls;
    for (const std::string& sSet : clsRosterModel::ColumnSetNames()) {
        m.SetColumnSet(sSet);
        for (const auto& row : m.Rows()) {
            if (row.lId == 0)
                continue;
            int iRated = 0;
            // Blanks in front don't matter to atoi, and a cell without a number counts as 0. A row
            // of zeros or dashes therefore scores nothing, while the "Attributes" set needs at
            // least five positive cells.
            for (std::size_t slot = 3; slot <= 13; ++slot)
                if (!row.asRat[slot].empty() && std::atoi(row.asRat[slot].c_str()) > 0)
                    ++iRated;
            if (sSet == "Attributes") {
                EXPECT_GE(iRated, 5) << row.sName;
            }
            // Gathered as text over all rows and column sets. A rating that came out alike for
            // everybody would leave one entry, short of the three required.
            overalls.insert(row.sOvr);
        }
    }
    EXPECT_GE(overalls.size(), 3u) << "the overalls differ from player to player";
}
