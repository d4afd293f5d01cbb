// The league editor's player mode without widgets: box texts as numbers, the
// audits, the list and its paging, the panel, the skill grid and the save.
#include "PlayerEditFixture.h"

#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "engine/modSimEngine.h"
#include "recruiting/modRecruiting.h"
#include "season/clsScheduleList.h"
#include "season/modRanking.h"
#include "stats/modDBStats.h"
#include "stats/modUpdateStats.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modRecPlayer.h"
#include "platform/BinaryFile.h"
#include "core/LeagueWhole.h"
#include "support/LeagueDigest.h"
#include "support/CommitRefusingDisk.h"
#include "support/FullDisk.h"
#include "support/ReadLock.h"
#include "support/ReferenceTables.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>

namespace {

using namespace editor_test;
using M = clsPlayerEditModel;

// Fixture base for the box, list, panel and save tests. The tests build a small league by hand
// through the helpers of EditorFixture: AddPlayer takes an id, a team and a position code, and
// AddNamed takes an id, a team, a first and a last name. The PlayerEditorLeague tests further down
// use a TestLeague instead.
class PlayerEditor : public EditorFixture {
protected:
    // The growth draws a save makes first, then enough for the scouted values.
    static std::vector<double> Draws(std::vector<double> growth) {
        // The given draws must stay in front, because a save takes its growth draws first. With
        // Draws({0.0}) the first draw is 0.0 and the 2000 after it are 0.5.
        growth.insert(growth.end(), 2000, 0.5);
        return growth;
    }
};

// --- Box texts ---

TEST(PlayerEditorNumbers, RatingBoxesHeightsAndRounding) {
    // A rating passes when its text is a number that rounds to 1 to 100, with halves going to the
    // even neighbour. So 100.5 becomes 100 and passes, 100.6 becomes 101 and fails, and 0.5
    // becomes 0 and fails. Surrounding blanks are ignored, and 40000, too large for 16 bits, is
    // refused like a text that is no number.
    struct Case {
        const char* sText;
        std::int16_t iValid;
    } const ratings[] = {{"100", 1}, {"101", 0}, {"100.5", 1}, {"100.6", 0}, {"7.5", 1},  {"", 0},
                         {"abc", 0}, {"40000", 0}, {" 99 ", 1}, {"1", 1},     {"0", 0},    {"0.5", 0}};
    for (const Case& c : ratings) {
        EXPECT_EQ(M::CheckValue(c.sText), c.iValid) << c.sText;
        // CheckRating can clear the flag but never raise it, so one flag can be passed through
        // many boxes and ends at 0 if one of them fails. Both starting values are tried for that
        // reason: from 1 it must follow the box, from 0 it must stay 0.
        std::int16_t iFlag = 1;
        M::CheckRating(iFlag, c.sText);
        EXPECT_EQ(iFlag, c.iValid) << c.sText;
        iFlag = 0;
        M::CheckRating(iFlag, c.sText);
        EXPECT_EQ(iFlag, 0) << "a passing box never sets the flag";
    }
    // Halves round to the even neighbour: 7.5 goes up to 8, while 6.5 and 100.5 go down to 6 and
    // 100. The edges of 16 bits are tested on the rounded value, so -32768 is still taken.
    EXPECT_EQ(M::WholeNumber("7.5"), 8);
    EXPECT_EQ(M::WholeNumber("6.5"), 6);
    EXPECT_EQ(M::WholeNumber("100.5"), 100);
    EXPECT_EQ(M::WholeNumber("-32768"), -32768);
    EXPECT_FALSE(M::WholeNumber("32767.5")) << "rounds to 32768, beyond 16 bits";
    // The 32-bit variant takes numbers the 16-bit one has no room for. 999999.4 lies below the
    // half and rounds down to 999999.
    EXPECT_EQ(M::WholeNumber32("999999.4"), 999999);

    // Heights are feet, one separator (a dash or an apostrophe) and inches, with feet from 5 to 7
    // and inches up to 12. Twelve inches are taken as they stand, so 7-12 gives 7 * 12 + 12 = 96
    // and 6-12 gives 84, while 6-13 is refused. Text without a separator, with two of them or with
    // nothing after it is refused too.
    struct Height {
        const char* sText;
        std::int16_t iValid, iInches;
    } const heights[] = {{"6-3", 1, 75}, {"5-0", 1, 60}, {"7-11", 1, 95}, {"6'3", 1, 75}, {"7-12", 1, 96}, {"6-12", 1, 84},
                         {"6--2", 0, 0}, {"4-11", 0, 0}, {"8-0", 0, 0},   {"9-0", 0, 0},  {"6-13", 0, 0},
                         {"6-", 0, 0},   {"abc", 0, 0},  {"6", 0, 0},     {"63", 0, 0},   {"", 0, 0}};
    for (const Height& h : heights) {
        std::int16_t iFeet = 0, iInches = 0;
        EXPECT_EQ(M::ConvertHeight(h.sText, iFeet, iInches), h.iValid) << h.sText;
        // Feet and inches are compared just for accepted texts. What a refused text leaves in the
        // two outputs is not part of what this test holds.
        if (h.iValid) {
            EXPECT_EQ(iFeet * 12 + iInches, h.iInches) << h.sText;
        }
    }
}

// The weight, ideal weight and number bounds, held against
// data/editor_bounds.txt: each box at both edges and one past each, the other
// boxes inside their bounds.
TEST_F(PlayerEditor, TheWeightAndNumberBoundsOfTheWrittenCopy) {
    AddPlayer(1, 1, 6);
    M m = Open();
    const testing_support::ReferenceTables ref("tests/league/data/editor_bounds.txt");
    for (const auto& row : ref.Table("bounds")) {
        const std::int32_t iLow = row.Int(1), iHigh = row.Int(2);
        // Two of the four values lie just outside the bounds and two on them. A row with the
        // bounds 130 and 400 would try 129, 130, 400 and 401 and expect 0, 1, 1, 0.
        for (const std::int32_t v : {iLow - 1, iLow, iHigh, iHigh + 1}) {
            // The three boxes are reset each round, since the value tried last was written into
            // one of them and would otherwise spoil the next round.
            m.Edit().sWeight = "200";
            m.Edit().sIdealWeight = "200";
            m.Edit().sNumber = "50";
            // The reference points into the model's own fields, so assigning to it types into the
            // box. A row that names neither weight falls through to the number box.
            std::string& sBox = row.Text(0) == "weight"         ? m.Edit().sWeight
                                : row.Text(0) == "ideal weight" ? m.Edit().sIdealWeight
                                                                : m.Edit().sNumber;
            sBox = std::to_string(v);
            const int iPass = v >= iLow && v <= iHigh ? 1 : 0;
            // AuditWeight covers the weight and the ideal weight together, so both kinds of row
            // are judged by it. The second check asks the other audit, which must stay at 1: a bad
            // number may not fail the weights, nor a bad weight the number.
            EXPECT_EQ(row.Text(0) == "number" ? m.AuditNumber() : m.AuditWeight(), iPass) << row.Where(0) << " " << v;
            EXPECT_EQ(row.Text(0) == "number" ? m.AuditWeight() : m.AuditNumber(), 1) << row.Where(0) << " " << v;
        }
    }
}

// The audits read the boxes and return 1 or 0 without saving, so a test can type into Edit() and
// ask again. Boxes keep what was typed until LoadSelectedPlayer fills them afresh.
TEST_F(PlayerEditor, NumberWeightAndRatingAudits) {
    AddPlayer(1, 1, 6); // an offensive tackle: skill rows 5 to 7 blank
    M m = Open();
    ASSERT_EQ(m.SelectedId(), 1);
    // The number is judged after rounding: 7.5 counts as 8 and passes. 100 is already too high
    // here, although it would pass as a rating.
    for (const auto& [sText, iPass] : std::vector<std::pair<std::string, int>>{{"99", 1}, {"100", 0}, {"0", 0}, {"7.5", 1}}) {
        m.Edit().sNumber = sText;
        EXPECT_EQ(m.AuditNumber(), iPass) << sText;
    }
    // Both weights must lie in 130 to 400 for a pass. In each failing row one box is wrong and the
    // other is good, so neither box can go unchecked.
    struct W {
        const char *sWeight, *sIdeal;
        int iPass;
    } const weights[] = {{"130", "400", 1}, {"129", "200", 0}, {"401", "200", 0}, {"200", "129", 0},
                         {"200", "401", 0}, {"200", "heavy", 0}, {"abc", "200", 0}};
    for (const W& w : weights) {
        m.Edit().sWeight = w.sWeight;
        m.Edit().sIdealWeight = w.sIdeal;
        EXPECT_EQ(m.AuditWeight(), w.iPass) << w.sWeight << " " << w.sIdeal;
    }

    EXPECT_EQ(m.AuditRatings(), 1);
    // In a skill row, index 1 holds the current value, index 2 the potential, and index 0 is
    // unused. The text abc and the value 0 would each fail the audit in a row that is checked.
    for (std::size_t r = 5; r <= 7; ++r) m.Edit().asSkill[r] = {"", "abc", "0"};
    EXPECT_EQ(m.AuditRatings(), 1) << "rows the tackle lacks are not checked";
    // Row 4 is the tackle's last row, so a potential of 101 there must fail even though rows 5 to
    // 7 are skipped.
    m.Edit().asSkill[4][2] = "101";
    EXPECT_EQ(m.AuditRatings(), 0);
    // The good value goes back first, so that the empty Work Ethic box alone can cause the next
    // failure.
    m.Edit().asSkill[4][2] = "60";
    m.Edit().asAttr[M::WorkEthic] = "";
    EXPECT_EQ(m.AuditRatings(), 0);

    // These three positions show seven skill rows, so the last row has to be audited for them. The
    // tackle above, with four rows, is the opposite case.
    for (const char* sPos : {"Tight End", "Inside Linebacker", "Outside Linebacker"}) {
        // Reloading drops the bad texts of the previous round, and of the checks above, before the
        // new position fills the grid. Without it the first audit of the round could fail for an
        // old reason.
        m.LoadSelectedPlayer();
        m.ChoosePosition(sPos);
        EXPECT_EQ(m.AuditRatings(), 1) << sPos;
        m.Edit().asSkill[7][2] = "abc";
        EXPECT_EQ(m.AuditRatings(), 0) << sPos << ": row 7 is checked";
    }
}

TEST_F(PlayerEditor, RatingLeftAsStoredPassesEvenOutsideTheRange) {
    clsPlayer& p = AddPlayer(1, 1, 4);
    // A stored 0 lies outside 1 to 100, yet the box shows it unchanged and the audit lets it pass.
    // Otherwise no edit to such a player could ever be saved.
    p.PotPlayerAttr().ArmStrength = 0; // as the game makes every player but a quarterback
    M m = Open();
    EXPECT_EQ(m.AuditRatings(), 1);
    // The exemption depends on the box matching the stored value, not on the value 0 itself. Speed
    // is not stored as 0, so the same text fails there.
    m.Edit().asAttr[M::Speed] = "0";
    EXPECT_EQ(m.AuditRatings(), 0) << "a typed 0 still fails";
    m.LoadSelectedPlayer();
    // Index 1 is the current arm strength. The stored 0 belongs to the potential at index 2, so it
    // does not excuse a 0 typed here.
    m.Edit().asArmStrength[1] = "0";
    EXPECT_EQ(m.AuditRatings(), 0);
    m.LoadSelectedPlayer();
    // With the boxes reloaded, the name is the one edit. The save must go through without a
    // message and must leave the stored 0 as it is.
    m.Edit().sLastName = "Jones";
    m.Save();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(p.GetLastName(), "Jones");
    EXPECT_EQ(p.PotPlayerAttr().ArmStrength, 0);
}

TEST_F(PlayerEditor, HeightLeftAsStoredPassesEvenOutsideTheBox) {
    clsPlayer& p = AddPlayer(1, 1, 4);
    // 96 inches split into 8 feet and 0 inches. The text check refuses 8-0, so the save has to
    // recognise a box that still matches the stored height.
    p.Height = 96; // shown as 8-0, which the box would not take typed
    M m = Open();
    ASSERT_EQ(m.Panel().sHeight, "8-0");
    // A change to another box shows that the save was really carried out and did not merely stay
    // silent.
    m.Edit().sWeight = "210";
    m.Save();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(p.Weight, 210);
    EXPECT_EQ(p.Height, 96);
}

// --- The list ---

TEST_F(PlayerEditor, PagingOfLongAndShortRosters) {
    AddTeam(3);
    AddTeam(4);
    // The zero padding makes the order by name equal the order by id: Name02 would otherwise sort
    // after Name10. The checks below can then read a player's place in the list from his id.
    for (std::int32_t i = 1; i <= 80; ++i) AddNamed(i, 1, "A", "Name" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    for (std::int32_t i = 1; i <= 72; ++i) AddNamed(200 + i, 2, "B", "Name" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    for (std::int32_t i = 1; i <= 27; ++i) AddPlayer(400 + i, 3, 4);
    for (std::int32_t i = 1; i <= 28; ++i) AddPlayer(500 + i, 4, 4);
    M m = Open();
    EXPECT_EQ(m.Count(), 80);
    // A page shows 27 rows, and the scroll value is the entry in its first row. For 80 players the
    // highest start is 80 - 27 + 1 = 54, which puts entry 80 in row 27.
    EXPECT_TRUE(m.Scroll().bEnabled);
    EXPECT_EQ(m.Scroll().iMax, 54);
    // From entry 1 it takes 53 steps to reach 54. The 60 steps go past that on purpose, to show
    // that scrolling stops at the maximum.
    for (int k = 0; k < 60; ++k) m.ScrollListDown();
    EXPECT_EQ(m.First(), 54);
    EXPECT_EQ(m.ListRow(1).lId, 54);
    EXPECT_EQ(m.ListRow(27).lId, 80);

    // Finds the chooser entry by team id and chooses it by its index, since ChooseTeam takes the
    // entry's place in the list and not the id. The return ends the search at the first match.
    auto choose = [&m](std::int16_t iTeam) {
        for (std::size_t k = 0; k < m.Teams().size(); ++k)
            if (m.Teams()[k].iTeamId == iTeam) return m.ChooseTeam(static_cast<int>(k));
    };
    // The page start outlives a change of team but is cut to the new maximum: 54 becomes 72 - 27 +
    // 1 = 46. The selection is kept separately as an index, still 1, so player 201 is selected
    // although the page starts at entry 46.
    choose(2);
    EXPECT_EQ(m.Scroll().iMax, 46);
    EXPECT_EQ(m.First(), 46);
    EXPECT_EQ(m.ListRow(1).lId, 246);
    EXPECT_EQ(m.ListRow(27).lId, 272);
    EXPECT_EQ(m.SelectedId(), 201) << "the entry at the same index";

    choose(1);
    // Going back to team 1 leaves the page at 46, so the list is scrolled to 54 again. Row 22 is
    // then entry 54 + 22 - 1 = 75.
    for (int k = 0; k < 60; ++k) m.ScrollListDown();
    m.SelectRow(22); // entry 75
    ASSERT_EQ(M::g_iPIndex, 75);
    // Team 2 has 72 entries, so index 75 has nothing to select. The page start is cut to 46 first,
    // and the selection falls back to that entry.
    choose(2);
    EXPECT_EQ(M::g_iPIndex, 46) << "no entry 75: the first of the page";
    EXPECT_EQ(m.SelectedId(), 246);

    // Exactly 27 players fill one page, so the bar is disabled and a step down must neither move
    // the list nor enable the bar.
    choose(3);
    EXPECT_FALSE(m.Scroll().bEnabled);
    EXPECT_EQ(m.ListRow(27).lId, 427);
    m.ScrollListDown();
    EXPECT_EQ(m.Scroll().iValue, 1);
    EXPECT_FALSE(m.Scroll().bEnabled);
    EXPECT_EQ(m.ListRow(1).lId, 401);

    // One player more than a page gives a maximum of 28 - 27 + 1 = 2. A single step shows players
    // 502 to 528.
    choose(4);
    EXPECT_TRUE(m.Scroll().bEnabled);
    EXPECT_EQ(m.Scroll().iMax, 2);
    m.ScrollListDown();
    EXPECT_EQ(m.ListRow(1).lId, 502);
    EXPECT_EQ(m.ListRow(27).lId, 528);
}

TEST_F(PlayerEditor, ChooserShowsLongNamesByAbbreviationAndKeepsTeamIds) {
    // The first team's name is too long for the chooser and appears as its abbreviation. The other
    // two share one name, so their text cannot tell them apart.
    Team(1).SetTeamName("North Carolina State");
    Team(1).SetTeamAbbr("NCS");
    Team(2).SetTeamName("Twins");
    AddTeam(3).SetTeamName("Twins");
    AddPlayer(1, 1, 1);
    AddPlayer(2, 2, 1);
    AddPlayer(3, 3, 1);
    M m = Open();
    ASSERT_EQ(m.Teams().size(), 3u);
    EXPECT_EQ(m.Teams()[0].sText, "NCS");
    EXPECT_EQ(m.ChosenTeamEntry(), 0);
    EXPECT_EQ(m.Teams()[1].sText, "Twins");
    EXPECT_EQ(m.Teams()[2].sText, "Twins");
    // The choice goes by index, and each entry carries its team id. A lookup by the shown text
    // would find team 2 for both entries, so both are chosen and the selected player is checked.
    m.ChooseTeam(2);
    EXPECT_EQ(m.TeamId(), 3) << "the second of two teams shown alike";
    EXPECT_EQ(m.SelectedId(), 3);
    m.ChooseTeam(1);
    EXPECT_EQ(m.SelectedId(), 2);
}

TEST_F(PlayerEditor, MissingTeamOrEmptyRosterEmptiesThePanel) {
    AddPlayer(1, 1, 1);
    M m = Open();
    EXPECT_EQ(m.Panel().sFirstName, "John");
    // The chooser lists a team without players as well. Choosing it must clear what the previous
    // team's player left in the panel, in the card and at the pointer.
    m.ChooseTeam(1); // team 2 has no players
    EXPECT_EQ(m.Count(), 0);
    EXPECT_TRUE(m.Panel().sFirstName.empty());
    EXPECT_TRUE(m.HeaderCard().sName.empty());
    EXPECT_FALSE(m.PointerVisible());
    // The save has to return early when there is no player to write to. Going on would mean
    // working on a player that does not exist.
    m.Save(); // nothing selected: nothing happens, no message
}

// --- The panel ---

TEST_F(PlayerEditor, StatusLineByRule) {
    AddPlayer(1, 1, 1);
    M m = Open();
    // The colours are packed with red in the lowest byte, then green, then blue: yellow is 255 +
    // 256 * 255 = 65535.
    constexpr std::int32_t kRed = 255, kYellow = 65535, kWhite = 16777215;
    // The cases fix an order of precedence: a transfer hides a suspension, and a redshirt hides an
    // injury. A redshirt value of 2, already used up, does not count, which leaves OK. Injury
    // weeks are shown as one less to one more and never below 0, so 3 gives 2-4, 1.5 gives 0.5-2.5
    // and 1 gives 0-2. Reports 5, 6 and 7 read O (Year) whatever the weeks.
    struct Case {
        std::int16_t iTransfer, iRedshirt, iSuspend, iHealth, iReport;
        double dWeeks;
        const char* sText;
        std::int32_t lColour;
    } const cases[] = {
        {0, 0, 0, 1, 2, 3, "Q (2-4 wks)", kYellow},  {0, 0, 0, 1, 4, 1, "O (0-2 wks)", kRed},
        {0, 0, 0, 1, 1, 1.5, "P (0.5-2.5 wks)", kYellow}, {0, 0, 0, 1, 5, 9, "O (Year)", kRed},
        {0, 0, 0, 1, 6, 0, "O (Year)", kRed},       {0, 0, 0, 1, 7, 0, "O (Year)", kRed},
        {0, 1, 0, 1, 2, 3, "Redshirt", kRed},        {2, 0, 1, 0, 0, 0, "Transfer", kRed},
        {0, 0, 1, 0, 0, 0, "Suspended", kRed},       {0, 2, 0, 0, 0, 0, "OK", kWhite},
    };
    for (const Case& c : cases) {
        // The cases share one player, so each round sets all the fields the status line depends on
        // here, and nothing carries over from the case before.
        clsPlayer& p = Player(1);
        p.iTransfer = c.iTransfer;
        p.iRedshirt = c.iRedshirt;
        p.iSuspend = c.iSuspend;
        p.Health = c.iHealth;
        p.InjuryReport = c.iReport;
        p.TimeInjured = c.dWeeks;
        // Refreshes the card from the player's current values. The fields were changed directly on
        // him, so the card would otherwise still show the previous case.
        m.LoadPlayerInfo();
        EXPECT_EQ(m.HeaderCard().sInjury, c.sText);
        EXPECT_EQ(m.HeaderCard().lInjuryColour, c.lColour) << c.sText;
    }
}

TEST_F(PlayerEditor, IdentityFieldsCardAndColours) {
    // The team's row has to be in the statistics database before the editor opens, because the
    // card's colours come from it. The 200 is expected back as it stands; 10, 20, 30 and 1, 2, 3
    // are expected as packed colours, 10 + 256 * 20 + 65536 * 30 = 1971210 and 1 + 256 * 2 + 65536
    // * 3 = 197121.
    modDatabase::g_dbStats.Execute("INSERT INTO Teams VALUES (1, 200, 0, 0, 0, 0, 0, 10, 20, 30, 1, 2, 3)");
    clsPlayer& p = AddPlayer(1, 1, 5);
    // The player holds a school id and no state here. The state box and the list of schools in it
    // are both worked out from that school.
    p.lHS = 3;
    p.Height = 71;
    p.iRedshirt = 2;
    p.iYear = 3;
    p.iScholarship = 0;
    // The card shows the ratings without decimals, so 67.4 appears as 67 in 67/78.
    p.CurrOverall = 67.4;
    p.FutureOverall = 78;
    p.SetCurrValue(67.4, 1);
    p.SetFutureValue(78, 1);
    M m = Open();
    const auto& f = m.Panel();
    EXPECT_EQ(f.sState, "District of Columbia");
    EXPECT_EQ(f.asSchools, std::vector<std::string>{"St. Mary's"});
    EXPECT_EQ(f.sHS, "St. Mary's");
    EXPECT_EQ(f.sPos, "Tight End");
    EXPECT_EQ(f.sHeight, "5-11");
    EXPECT_EQ(f.sRS, "Used");
    EXPECT_EQ(f.sYear, "Junior");
    EXPECT_EQ(f.sScholarship, "No");
    EXPECT_EQ(f.sNumber, "10");
    EXPECT_EQ(f.asAttr[M::Intelligence], "50");

    const auto& c = m.HeaderCard();
    EXPECT_EQ(c.sYear, "(Jr)");
    EXPECT_EQ(c.sPos, "TE");
    EXPECT_EQ(c.sRating, "67/78");
    EXPECT_EQ(c.lPosColour, 0) << "a black secondary colour stays black on the labels";
    EXPECT_EQ(c.lAbbrColour, 16777215) << "but the abbreviation turns white";
    EXPECT_EQ(c.lPrimary, 200);
    EXPECT_EQ(c.lShade, 10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(c.lMarqueeColour, 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(c.sTeamAbbr, "T1 ");
    // The marquee text repeats the team nine times with four blanks between the copies, except for
    // two blanks between the sixth and the seventh.
    const std::string s = "TEAM1 OWLS";
    EXPECT_EQ(c.sMarquee, s + "    " + s + "    " + s + "    " + s + "    " + s + "    " + s + "  " + s + "    " + s +
                              "    " + s);

    // 72 inches divide evenly into six feet. The inches must still be written, as 6-0.
    p.Height = 72;
    modGlobals::g_oConfig->iOverallType = 4;
    p.SetCurrValue(0, 1);
    m.LoadSelectedPlayer();
    EXPECT_EQ(m.Panel().sHeight, "6-0");
    // On this scale both ratings have the form x.x, so with the slash the text has 3 + 1 + 3 = 7
    // characters. Just the length is checked, not the numbers.
    EXPECT_EQ(m.HeaderCard().sRating.size(), 7u) << m.HeaderCard().sRating << ": one decimal each on the star scale";

    // Choosing a state refills the list of schools and empties the chosen one, since the old
    // school does not belong to the new state.
    m.ChooseState("Ohio");
    EXPECT_EQ(m.Panel().asSchools, (std::vector<std::string>{"Central", "O'Hara", "West"}));
    EXPECT_TRUE(m.Panel().sHS.empty());
}

TEST_F(PlayerEditor, ResetInjuryActsAtOnce) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    p.Health = 1;
    p.InjuryReport = 4;
    p.TimeInjured = 3;
    p.Active = 5;
    M m = Open();
    // The reset writes to the player directly, without a Save, and refreshes the card as well.
    // Active is left alone: healing an injury does not change his status.
    m.ResetInjury();
    EXPECT_EQ(p.Health, 0);
    EXPECT_EQ(p.InjuryReport, 0);
    EXPECT_EQ(p.TimeInjured, 0);
    EXPECT_EQ(p.Active, 5);
    EXPECT_EQ(m.HeaderCard().sInjury, "OK");
}

// --- The grid ---

// The grid by position, written down apart from the code: each row's caption
// and the skill it shows (by the value the fixture gives that skill).
TEST_F(PlayerEditor, GridByPosition) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    clsPlayerSkills& s = p.PlayerSkills();
    // Each skill gets a value of its own, so a row wired to the wrong skill shows a wrong number.
    // Equal values would hide such a mix-up.
    s.Hands = 1; s.PassAccuracy = 2; s.PassTouch = 3; s.Running = 4; s.RouteRunning = 5; s.RunBlock = 6;
    s.PassBlock = 7; s.PassRush = 8; s.PointOfAttack = 9; s.Tackling = 10; s.Coverage = 11; s.LongSnapping = 12;
    s.PuntAccuracy = 13; s.PuntLength = 14; s.KickAccuracy = 15; s.KickStrength = 16; s.KickoffLength = 17;
    s.PuntReturn = 18; s.KickReturn = 19;
    // The potentials lie above the current values, which end at 19. Showing a player lifts a
    // potential that is below the current value, so lower ones would be changed before the check.
    SetSkills(p.PotPlayerSkills(), 90);
    struct Row {
        const char* sCaption;
        int iValue;
    };
    // Positions that share a layout stand in one case. The order of the rows matters, as the same
    // skills appear in different rows for different positions.
    struct Case {
        std::vector<std::int16_t> codes;
        std::vector<Row> rows;
    } const cases[] = {
        {{1}, {{"Passing Accuracy", 2}, {"Passing Touch", 3}, {"Running", 4}, {"Hands", 1}, {"Punt Return", 18}, {"Kick Return", 19}}},
        {{2, 3}, {{"Running", 4}, {"Hands", 1}, {"Route Running", 5}, {"Run Block", 6}, {"Punt Return", 18}, {"Kick Return", 19}}},
        {{4}, {{"Hands", 1}, {"Route Running", 5}, {"Running", 4}, {"Run Block", 6}, {"Punt Return", 18}, {"Kick Return", 19}}},
        {{5}, {{"Hands", 1}, {"Route Running", 5}, {"Pass Block", 7}, {"Run Block", 6}, {"Punt Return", 18}, {"Kick Return", 19}, {"Long Snapping", 12}}},
        {{6, 7, 8}, {{"Pass Block", 7}, {"Run Block", 6}, {"Hands", 1}, {"Long Snapping", 12}}},
        {{9, 10}, {{"Pass Rush Moves", 8}, {"Point of Attack", 9}, {"Hands", 1}, {"Tackling", 10}, {"Coverage", 11}}},
        {{11, 12}, {{"Pass Rush Moves", 8}, {"Point of Attack", 9}, {"Hands", 1}, {"Tackling", 10}, {"Coverage", 11}, {"Punt Return", 18}, {"Kick Return", 19}}},
        {{13, 14, 15}, {{"Hands", 1}, {"Tackling", 10}, {"Coverage", 11}, {"Punt Return", 18}, {"Kick Return", 19}}},
        {{16}, {{"Kick Accuracy", 15}, {"Kick Strength", 16}, {"Kickoff Length", 17}, {"Punt Accuracy", 13}, {"Punt Length", 14}}},
        {{17}, {{"Punt Accuracy", 13}, {"Punt Length", 14}, {"Kickoff Length", 17}, {"Kick Accuracy", 15}, {"Kick Strength", 16}}},
    };
    M m = Open();
    for (const Case& c : cases) {
        for (std::int16_t iCode : c.codes) {
            // The position is chosen by name, as in the combo box. The check of Pos() then makes
            // sure the name leads back to the same code before the rows are compared.
            m.ChoosePosition(modRanking::GetPosName(iCode));
            ASSERT_EQ(m.Pos(), iCode);
            for (std::size_t r = 1; r <= 7; ++r) {
                const auto& box = m.Panel().asSkill[r];
                // Grid rows count from 1 and the table's rows from 0, hence r - 1. Rows beyond the
                // layout must be blank, so nothing of a longer layout shown before may stay: after
                // the seven rows of code 5, the four rows of code 6 need rows 5 to 7 cleared.
                if (r <= c.rows.size()) {
                    EXPECT_EQ(m.Panel().asSkillCaption[r], c.rows[r - 1].sCaption) << iCode << " row " << r;
                    EXPECT_EQ(box[1], std::to_string(c.rows[r - 1].iValue)) << iCode << " row " << r;
                    EXPECT_EQ(box[2], "90");
                } else {
                    EXPECT_EQ(m.Panel().asSkillCaption[r], "") << iCode << " row " << r;
                    EXPECT_EQ(box[1], "");
                    EXPECT_EQ(box[2], "");
                }
            }
        }
    }
    // Choosing a position does not touch the player. His stored position and the card change when
    // the edit is saved.
    EXPECT_EQ(p.pos, 1) << "the combo changes the grid only";
    EXPECT_EQ(m.HeaderCard().sPos, "QB");
}

TEST_F(PlayerEditor, ShowingAPlayerRaisesPotentialSkillsNotArmStrength) {
    clsPlayer& p = AddPlayer(1, 1, 4);
    // Row 1 of a receiver shows Hands. The current 70 is above the potential 65, so merely showing
    // him lifts the stored potential to 70, without a save.
    p.PlayerSkills().Hands = 70;
    p.PotPlayerSkills().Hands = 65;
    p.PlayerSkills().KickStrength = 80; // a skill the receiver does not show
    p.PotPlayerSkills().KickStrength = 20;
    // The same imbalance in arm strength is left alone: the box shows 72 beside a current 80, and
    // the stored value stays.
    p.PlayerAttr().ArmStrength = 80;
    p.PotPlayerAttr().ArmStrength = 72;
    M m = Open();
    EXPECT_EQ(m.Panel().asSkill[1][1], "70");
    EXPECT_EQ(m.Panel().asSkill[1][2], "70");
    EXPECT_EQ(p.PotPlayerSkills().Hands, 70);
    EXPECT_EQ(p.PotPlayerSkills().KickStrength, 80);
    EXPECT_EQ(m.Panel().asArmStrength[1], "80");
    EXPECT_EQ(m.Panel().asArmStrength[2], "72");
    EXPECT_EQ(p.PotPlayerAttr().ArmStrength, 72);
}

// --- Save ---

TEST_F(PlayerEditor, SaveWritesTheBoxes) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    p.iYear = 4; // a senior: no growth draws for the last five attributes
    M m = Open();
    // The reference stays bound to the model's boxes, so what is written through it is what Save
    // reads.
    auto& f = m.Edit();
    // The expected values below follow from these texts: 6-5 is 6 * 12 + 5 = 77 inches, the number
    // 7.5 rounds to 8, and a Discipline of 100.5 rounds to 100.
    f.sHeight = "6-5";
    f.sNumber = "7.5";
    f.sWeight = "215";
    f.sIdealWeight = "210";
    f.asAttr[M::Speed] = "60";
    f.asAttr[M::Aggressiveness] = "70";
    f.asAttr[M::Discipline] = "100.5";
    f.sScholarship = "No";
    f.sState = "Ohio";
    f.sHS = "O'Hara";
    f.asArmStrength = {"", "81", "85"};
    f.asSkill[1] = {"", "77", "30"}; // a potential typed below the current value
    // A lowest draw of 0.0 gives Aggressiveness its smallest growth: 70 + 5 = 75. It is the one
    // growth draw of this save, since a senior's Speed and Discipline take none.
    platform::ScriptedRandom rnd(Draws({0.0})); // Aggressiveness grows by 5
    // The scripted source is in force while this object lives, so it has to be set up before the
    // save that draws from it.
    platform::RandomSourceScope scope(rnd);
    m.Save();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(p.Height, 77);
    EXPECT_EQ(p.iNumber, 8);
    EXPECT_EQ(p.Weight, 215);
    EXPECT_EQ(p.iTargetWeight, 210);
    EXPECT_EQ(p.PlayerAttr().Speed, 60);
    EXPECT_EQ(p.PotPlayerAttr().Speed, 60) << "a senior's speed potential is his new current value";
    EXPECT_EQ(p.PotPlayerAttr().Aggressiveness, 75);
    EXPECT_EQ(p.PlayerAttr().Discipline, 100);
    EXPECT_EQ(p.PotPlayerAttr().Discipline, 50) << "no potential box, no growth";
    EXPECT_EQ(p.PotPlayerAttr().Strength, 50) << "unchanged attributes keep their potentials";
    EXPECT_EQ(p.iScholarship, 0);
    EXPECT_EQ(p.lHS, 5) << "a school with an apostrophe is found";
    EXPECT_EQ(p.PlayerAttr().ArmStrength, 81);
    EXPECT_EQ(p.PotPlayerAttr().ArmStrength, 85);
    EXPECT_EQ(p.PlayerSkills().PassAccuracy, 77);
    EXPECT_EQ(modGlobals::g_iReady, 1);
    // Stored as typed, then lifted to the current value as the save shows him again.
    EXPECT_EQ(p.PotPlayerSkills().PassAccuracy, 77);
    EXPECT_EQ(m.Panel().asSkill[1][2], "77");
}

TEST_F(PlayerEditor, GrowthByClassYearCappedAt100) {
    // The first three growths are the same for all four classes, while the other five shrink with
    // each class and are 0 for a senior. The highest sum here is 60 + 12 = 72, far from the cap,
    // which has its own case below.
    struct Case {
        const char* sYear;
        std::int16_t iYear;
        std::vector<int> aiGrowth; // Aggressiveness, Instincts, Endurance, Acceleration, Speed, Agility, Strength, Jumping
    } const cases[] = {
        {"Freshman", 1, {5, 10, 5, 7, 12, 7, 12, 7}},
        {"Sophomore", 2, {5, 10, 5, 4, 10, 4, 10, 4}},
        {"Junior", 3, {5, 10, 5, 1, 5, 1, 5, 1}},
        {"Senior", 4, {5, 10, 5, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each round adds a player with id 1 again, so the previous one has to leave both the
        // league and the team's roster first.
        modGlobals::g_oPlayers->Clear();
        Team(1).RosterPlayer()->Clear();
        clsPlayer& p = AddPlayer(1, 1, 1);
        M m = Open();
        auto& f = m.Edit();
        // The class is chosen in the same save that changes the attributes. The growth must follow
        // the chosen class, not the one the player held before.
        f.sYear = c.sYear;
        for (M::eAttr a : {M::Aggressiveness, M::Instincts, M::Endurance, M::Acceleration, M::Speed, M::Agility,
                           M::Strength, M::Jumping})
            f.asAttr[a] = "60";
        const bool bSenior = std::string(c.sYear) == "Senior";
        // Lowest, highest, lowest draw for the first three; then alternately.
        std::vector<double> draws = {0.0, 0.999, 0.0};
        // A senior gets three draws, because his last five attributes do not grow and take none.
        if (!bSenior) draws.insert(draws.end(), {0.0, 0.999, 0.0, 0.0, 0.0});
        platform::ScriptedRandom rnd(Draws(draws));
        platform::RandomSourceScope scope(rnd);
        m.Save();
        const clsPlayerAttr& a = p.PotPlayerAttr();
        const int aiPot[] = {a.Aggressiveness, a.Instincts, a.Endurance, a.Acceleration, a.Speed, a.Agility, a.Strength, a.Jumping};
        for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(aiPot[k], 60 + c.aiGrowth[k]) << c.sYear << " " << k;
        EXPECT_EQ(p.iYear, c.iYear);
    }

    modGlobals::g_oPlayers->Clear();
    Team(1).RosterPlayer()->Clear();
    clsPlayer& p = AddPlayer(1, 1, 1);
    p.iYear = 1;
    M m = Open();
    // The one changed attribute is Strength, so the first scripted draw goes to it. 95 + 12 = 107
    // would pass the top of the range and is held at 100.
    m.Edit().asAttr[M::Strength] = "95";
    platform::ScriptedRandom rnd(Draws({0.0}));
    platform::RandomSourceScope scope(rnd);
    m.Save();
    EXPECT_EQ(p.PotPlayerAttr().Strength, 100) << "a freshman's 95 + 12 stops at 100";
}

TEST_F(PlayerEditor, QuarterbackBecomesKicker) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    M m = Open();
    // The position has to be chosen before the skill boxes are edited: the choice fills the grid
    // with the kicker's rows, and values typed earlier would be replaced.
    m.ChoosePosition("Kicker");
    m.Edit().asSkill[1][1] = "88"; // Kick Accuracy
    m.Edit().asSkill[2][2] = "91"; // potential Kick Strength
    m.Save();
    EXPECT_EQ(p.pos, 16);
    // The save writes the skills of the rows now shown. Passing Accuracy has no row for a kicker,
    // so it keeps its 40.
    EXPECT_EQ(p.PlayerSkills().KickAccuracy, 88);
    EXPECT_EQ(p.PotPlayerSkills().KickStrength, 91);
    EXPECT_EQ(p.PlayerSkills().PassAccuracy, 40) << "his passing skills stay";
    EXPECT_EQ(m.HeaderCard().sPos, "K");
}

TEST_F(PlayerEditor, RefusalsWriteNothing) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    M m = Open();
    // Each case spoils a single box and names the message it must bring. A typed position that is
    // empty or unknown is refused like a bad number.
    struct Case {
        void (*edit)(M::Fields&);
        const char* sMessage;
    } const cases[] = {
        {[](M::Fields& f) { f.asAttr[M::Speed] = "40000"; }, M::kRatingsMessage},
        {[](M::Fields& f) { f.asSkill[2][2] = "0"; }, M::kRatingsMessage},
        {[](M::Fields& f) { f.sNumber = "100"; }, M::kNumberMessage},
        {[](M::Fields& f) { f.sIdealWeight = "heavy"; }, M::kWeightMessage},
        {[](M::Fields& f) { f.sHeight = "6--2"; }, M::kHeightMessage},
        {[](M::Fields& f) { f.sHeight = "abc"; }, M::kHeightMessage},
        {[](M::Fields& f) { f.sHeight = "6-13"; }, M::kHeightMessage},
        {[](M::Fields& f) { f.sHeight = "9-0"; }, M::kHeightMessage},
        {[](M::Fields& f) { f.sHeight = "4-11"; }, M::kHeightMessage},
        {[](M::Fields& f) { f.sHeight = "6-"; }, M::kHeightMessage},
        {[](M::Fields& f) { f.sPos = ""; }, M::kPositionMessage},
        {[](M::Fields& f) { f.sPos = "Goalkeeper"; }, M::kPositionMessage},
    };
    for (const Case& c : cases) {
        // Loading the player again clears the bad text of the case before. The save keeps refused
        // texts in the boxes, so they would otherwise fail this case as well.
        m.LoadSelectedPlayer();
        auto& f = m.Edit();
        // Three good edits go along with the bad one. If the save wrote a box before all checks
        // had passed, one of them would show up in the player or in the name table.
        f.sFirstName = "Newname";
        f.asAttr[M::Strength] = "70";
        f.sRS = "Yes";
        c.edit(f);
        // The message is announced to the host before the save, because Save raises it while it
        // runs.
        host.ExpectMessage(c.sMessage);
        m.Save();
        EXPECT_EQ(p.lFirstName, 1);
        EXPECT_EQ(p.PlayerAttr().Strength, 50);
        EXPECT_EQ(p.iRedshirt, 0);
        EXPECT_EQ(NameRows(true), 1);
        EXPECT_EQ(modGlobals::g_iReady, 1);
        EXPECT_EQ(m.Panel().sFirstName, "Newname") << "the typed values stay for a correction";
        EXPECT_EQ(p.Height, 74);
        EXPECT_EQ(p.pos, 1);
    }
    EXPECT_EQ(host.Messages().size(), std::size(cases));
}

// The school table cannot be read when a new school is to be found: the save
// throws, naming the school, before anything of the player changes.
TEST_F(PlayerEditor, ASchoolThatCannotBeLookedUpLeavesHimAsHeWas) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    M m = Open();
    // The school is edited together with a position, a name, a weight and a redshirt. The lookup
    // has to come before any of these is written, or the player would be left half changed.
    auto& f = m.Edit();
    f.sHS = "West";
    f.sPos = "Tight End";
    f.sFirstName = "Newname";
    f.sWeight = "250";
    f.sRS = "Yes";
    // Renaming the table makes the query itself fail, which is different from a school that is
    // simply not found.
    modDatabase::g_dbSetup.Execute("ALTER TABLE HighSchool RENAME TO HighSchoolGone");
    try {
        m.Save();
        ADD_FAILURE() << "the save went through";
    } catch (const std::exception& e) {
        // rfind with position 0 tests whether the text starts with the given words. What follows
        // the bracket is the cause and is left open.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "the high school \"West\" could not be looked up, so nothing of the edit was kept (", 0),
                  0u)
            << e.what();
    }
    // With the table back under its name, the same model saves again. The boxes still hold the
    // edit, so the school, id 4, is found without typing it again.
    modDatabase::g_dbSetup.Execute("ALTER TABLE HighSchoolGone RENAME TO HighSchool");
    EXPECT_EQ(p.lHS, 1);
    EXPECT_EQ(p.pos, 1);
    EXPECT_EQ(p.lFirstName, 1);
    EXPECT_EQ(NameRows(true), 1);
    EXPECT_EQ(p.Weight, 200);
    EXPECT_EQ(p.iRedshirt, 0);
    EXPECT_EQ(modGlobals::g_iReady, 1);
    m.Save();
    EXPECT_EQ(p.lHS, 4);
}

TEST_F(PlayerEditor, NamesJoinTheTablesAndPools) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    // With this row the first-name table holds two names, so the new one below brings it to three.
    AddName(true, 2, "Zack");
    M m = Open();
    // Trimming has to come before the cut to 15. Cutting first would spend two places on the
    // leading blanks and leave Bartholomew-M.
    m.Edit().sFirstName = "  Bartholomew-Maximilian ";
    m.Edit().sLastName = "SMITH";
    m.Save();
    EXPECT_EQ(NameRows(true), 3) << "one row added";
    EXPECT_EQ(NameRows(false), 1) << "a known name in other case adds none";
    EXPECT_EQ(p.lLastName, 1);
    EXPECT_EQ(p.GetFirstName(), "Bartholomew-Max") << "trimmed and cut to 15 first";
    // The id the player carries must belong to the new table row. The name is therefore read back
    // from the database and not just from the pool.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT FName FROM FirstNames WHERE Id = ?", {p.lFirstName}).AsText(),
              "Bartholomew-Max");
    EXPECT_EQ(m.Panel().sFirstName, "Bartholomew-Max") << "shows at once";
    EXPECT_EQ(m.ListRow(1).sName, "Bartholomew-Max Smith");

    // A known name is found whatever its case: the player gets the id of Zack and no row for zack
    // is added.
    m.Edit().sFirstName = "zack";
    m.Save();
    EXPECT_EQ(p.lFirstName, 2);
    EXPECT_EQ(NameRows(true), 3);

    // Blanks alone are trimmed to nothing, which means no change of name and not an empty name.
    m.Edit().sFirstName = "   ";
    m.Save();
    EXPECT_EQ(p.lFirstName, 2) << "an empty box keeps the name";
}

// A typed name beyond ASCII (of letters the save file can hold) is kept as
// the pools count it, by letters: one of 15 letters whole, one of 16 cut after
// its 15th, never inside a letter.
TEST_F(PlayerEditor, NamesBeyondAsciiAreKeptByLettersInTheTablesAndPools) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    // The first case has 14 plain letters and one that takes two bytes, 16 bytes in all. A cut at
    // 15 bytes would split that last letter, while a cut at 15 letters keeps the name whole.
    const struct {
        const char* sTyped;
        const char* sKept;
    } cases[] = {
        {"Abcdefghijklmn\u00e9", "Abcdefghijklmn\u00e9"},        // 15 letters, 16 bytes
        {"Abcdefghijklmn\u00e9z", "Abcdefghijklmn\u00e9"},       // 16 letters
        {"\u0160\u0153\u017d\u017e\u0178\u0192\u00c0\u00e7\u00e9\u00ee\u00f5\u00fc\u00f1",
         "\u0160\u0153\u017d\u017e\u0178\u0192\u00c0\u00e7\u00e9\u00ee\u00f5\u00fc\u00f1"}, // 13 letters, 26 bytes
        {"\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce",
         "\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce"}, // 15
        {"\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce\u00cf",
         "\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd\u00ce"}, // 16
    };
    M m = Open();
    for (const auto& c : cases) {
        m.Edit().sFirstName = c.sTyped;
        // The trailing blank adds a character to the last name. It must be trimmed before the
        // letters are counted and must not appear in the stored name.
        m.Edit().sLastName = std::string(c.sTyped) + " ";
        ASSERT_TRUE(m.Save()) << c.sTyped;
        EXPECT_EQ(p.GetFirstName(), c.sKept) << c.sTyped;
        EXPECT_EQ(p.GetLastName(), c.sKept) << c.sTyped;
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT FName FROM FirstNames WHERE Id = ?", {p.lFirstName}).AsText(),
                  c.sKept)
            << c.sTyped;
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT LName FROM LastNames WHERE Id = ?", {p.lLastName}).AsText(),
                  c.sKept)
            << c.sTyped;
        // The pool entry, the table row and the panel are compared separately, since each holds or
        // shows its own text and all of them must have been cut alike.
        EXPECT_EQ(modGlobals::g_oFirstNames->ItemById(p.lFirstName)->GetName(), c.sKept) << c.sTyped;
        EXPECT_EQ(m.Panel().sFirstName, c.sKept) << c.sTyped;
    }
}

// Of the first name the save file keeps the initial alone, and a name the
// box shows as the league holds it is not typed: neither is refused for
// letters the file cannot hold (a name an older version took stays).
TEST_F(PlayerEditor, OnlyATypedNamesLettersThatReachTheSaveFileMustFitIt) {
    clsPlayer& p = AddNamed(1, 1, "\u042f\u043a\u043e\u0432", "\u0418\u0432\u0430\u043d\u043e\u0432");
    M m = Open();
    // Only the number is changed. The name boxes still match the stored Cyrillic names, so the
    // save must not check them for letters the file cannot hold.
    m.Edit().sNumber = "12";
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(p.iNumber, 12);
    EXPECT_EQ(p.GetLastName(), "\u0418\u0432\u0430\u043d\u043e\u0432");
    // The later letters of this first name do not fit the file's character set, but the initial R
    // does, and nothing else of the first name is written there. The last name is written in full,
    // so it has to fit as a whole.
    m.Edit().sFirstName = "R\u00ebn\u0119\U0001f600";
    m.Edit().sLastName = "Bront\u00eb";
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(p.GetFirstName(), "R\u00ebn\u0119\U0001f600");
    EXPECT_EQ(p.GetAbbrName(), "R. Bront\u00eb");
    EXPECT_TRUE(host.Messages().empty());
}

// The boxes Yes, Used and No store 1, 2 and 0. The return to No also sets Active to 1 and clears
// the transfer, so a save with the box left at No must not do the same to a transfer sitting out
// his year.
TEST_F(PlayerEditor, RedshirtChoiceMovesStatusOnlyWhenChanged) {
    clsPlayer& p = AddPlayer(1, 1, 1);
    p.Active = 2;
    p.iTransfer = 1; // a transfer sitting out his year
    M m = Open();
    ASSERT_EQ(m.Panel().sRS, "No");
    m.Edit().sLastName = "Jones";
    m.Save();
    EXPECT_EQ(p.Active, 2) << "a save for a new name keeps him sitting out";
    EXPECT_EQ(p.iTransfer, 1);

    m.Edit().sRS = "Yes";
    m.Save();
    EXPECT_EQ(p.iRedshirt, 1);
    EXPECT_EQ(p.Active, 2);
    EXPECT_EQ(p.iTransfer, 1);
    m.Edit().sRS = "Used";
    // A status set from outside between the two saves shows that Used leaves Active alone.
    p.Active = 5;
    m.Save();
    EXPECT_EQ(p.iRedshirt, 2);
    EXPECT_EQ(p.Active, 5);
    // This time No is a real change, from Used, so the player becomes active and his transfer mark
    // goes.
    m.Edit().sRS = "No";
    m.Save();
    EXPECT_EQ(p.iRedshirt, 0);
    EXPECT_EQ(p.Active, 1);
    EXPECT_EQ(p.iTransfer, 0);
}

// The relisting after a save keeps the selected index, not the player: a
// renamed player who sorts elsewhere leaves the selection to whoever now
// stands at his old place, loaded afresh.
TEST_F(PlayerEditor, SaveSelectsTheEntryAtTheSameIndex) {
    AddNamed(1, 1, "Al", "Adams");
    AddNamed(2, 1, "Bo", "Brown");
    AddNamed(3, 1, "Cy", "Clark");
    M m = Open();
    ASSERT_EQ(m.SelectedId(), 1);
    // Zimmer sorts last, so the edited player moves to row 3. Index 1 now belongs to Brown, whose
    // values fill the panel.
    m.Edit().sLastName = "Zimmer";
    m.Save();
    EXPECT_EQ(m.ListRow(3).lId, 1);
    EXPECT_EQ(m.SelectedId(), 2);
    EXPECT_EQ(m.PointerRow(), 1);
    EXPECT_EQ(m.Panel().sLastName, "Brown");
}

// On a league made by the game, a save without an edit changes no player.
TEST(PlayerEditorLeague, UneditedSavesKeepEveryPlayerAsHeWas) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    // Some players of a generated league may fail the checks, and their saves then bring a
    // message, which is allowed here.
    host.AllowMessages();
    // The selected index is shared by all models and outlives them, so a test starts by setting it
    // back.
    clsPlayerEditModel::g_iPIndex = 0;
    M m;
    m.LoadPlayerEditor();
    // Turns a player into the bytes of his record layout, so that one comparison covers all the
    // fields the layout writes.
    auto bytes = [](std::int32_t lId) {
        platform::BinaryWriter w;
        modRecPlayer::Layout().Write(*modGlobals::g_oPlayers->ItemById(lId), w);
        return w.Bytes();
    };
    // No draws are scripted, because a save without an edit changes no attribute and so has no
    // growth to draw.
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    int iSaved = 0;
    for (std::int16_t e = 1; e <= m.Count(); ++e) {
        M::g_iPIndex = e;
        // The load has to come before the bytes are taken: showing a player may lift his potential
        // skills, and that change does not belong to the save.
        m.LoadSelectedPlayer();
        const std::int32_t lId = m.SelectedId();
        const auto before = bytes(lId);
        const auto iMessages = host.Messages().size();
        m.Save();
        // The save counts as carried out when it brought no new message. A refused one must leave
        // the bytes alone too.
        if (host.Messages().size() == iMessages) ++iSaved;
        EXPECT_EQ(bytes(lId), before) << "player " << lId;
        EXPECT_EQ(m.SelectedId(), lId);
    }
    // A refused save trivially changes nothing. Requiring that more than half go through keeps the
    // test from passing on refusals alone.
    EXPECT_GT(iSaved, m.Count() / 2) << "most of the roster passes the checks";
}


// Boxes of the coach editor filled with values its save takes, whatever the
// coach shown holds.
void FillSaveableCoachBoxes(clsCoachEditModel::Fields& c) {
    c.sPrestige = "71";
    c.sGameplan = c.sMotivation = "66";
    // Index 0 of both lists is unused, and the values stand at 1 to 4.
    c.asScout = {"", "2", "2", "2", "2"};
    c.asDev = {"", "60", "60", "60", "60"};
    c.sSalary = "321000";
}

// The disk refuses the row of a new name an editor's save must add: the save
// throws, naming the name, and leaves the league as it was and whole, the
// other boxes' edits, a name row added before the refused one and the name
// pools included; once the disk takes writes again the same save goes
// through.
TEST(PlayerEditorLeague, ASaveWhoseNewNameTheDiskRefusesLeavesTheLeagueAsItWas) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    // Every edit the player editor takes beside the names: a position, the
    // redshirt and scholarship choices, number and weight.
    const auto editPlayer = [](M& m) {
        M::Fields& f = m.Edit();
        // Each box is switched to a value it does not hold already, so every line is a real edit
        // whichever player comes first: a number 77 becomes 78, any other becomes 77.
        f.sPos = f.sPos == "Tight End" ? "Wide Receiver" : "Tight End";
        f.sRS = f.sRS == "Yes" ? "No" : "Yes";
        f.sScholarship = f.sScholarship == "Yes" ? "No" : "Yes";
        f.sNumber = f.sNumber == "77" ? "78" : "77";
        f.sWeight = f.sWeight == "250" ? "251" : "250";
    };
    struct Case {
        const char* sName;
        std::function<void(M&)> fnEdit;
        std::size_t nRefusedWrite; // the first write the disk refuses
        std::string sTold;
        const char* sSaved; // the full name once the same save goes through
    };
    // The second case lets one write through and refuses the next: the row for Zacharias is added
    // before Quillfeather fails, so it has to be undone. In the third the message quotes the last
    // name already cut to 15 letters. The blank before or after a saved name ties the check to a
    // whole first name or to the start of the last name.
    const Case cases[] = {
        {"a player's new first name",
         [&](M& m) {
             m.LoadPlayerEditor();
             editPlayer(m);
             m.Edit().sFirstName = "Zebulon";
         },
         1,
         "the first name \"Zebulon\" could not be stored, so nothing of the edit was kept (the league's files could not "
         "be read or written)",
         "Zebulon "},
        {"a player's new last name after his new first name",
         [&](M& m) {
             m.LoadPlayerEditor();
             editPlayer(m);
             m.Edit().sFirstName = "Zacharias";
             m.Edit().sLastName = "Quillfeather";
         },
         2,
         "the last name \"Quillfeather\" could not be stored, so nothing of the edit was kept (the league's files could "
         "not be read or written)",
         "Zacharias Quillfeather"},
        {"a coach's new last name",
         [](M& m) {
             m.LoadCoachEditor();
             auto& c = m.CoachEdit().Edit();
             c.sLastName = "Featherstonehaugh";
             c.sExperience = "31";
             FillSaveableCoachBoxes(c);
         },
         1, "the last name \"Featherstonehau\" could not be stored, so nothing of the edit was kept ("
            "the league's files could not be read or written)",
         " Featherstonehau"},
        // The save file keeps only the initial of a first name, so a direction
        // override and a line separator after it are taken; the refusal quotes
        // them as "?", so that they neither turn nor break it.
        {"a coach's new first name with a direction override and a line separator",
         [](M& m) {
             m.LoadCoachEditor();
             auto& c = m.CoachEdit().Edit();
             c.sFirstName = "Jo\u202ehn\u2028ny";
             FillSaveableCoachBoxes(c);
         },
         1, "the first name \"Jo?hn?ny\" could not be stored, so nothing of the edit was kept (the league's files "
            "could not be read or written)",
         "Jo\u202ehn\u2028ny "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        M::g_iPIndex = 0;
        M m;
        c.fnEdit(m);
        // The id is kept before the save, since a save selects by index and a renamed player may
        // have moved away from it.
        const std::int32_t lEdited = m.SelectedId();
        const bool bCoach = m.Mode() == M::CoachMode;
        // The digest is taken after the editor was opened and the boxes were filled. Showing a
        // player can lift his potentials, which would otherwise look like a change made by the
        // refused save.
        const auto before = testing_support::WholeLeague();
        const auto nFirst = modGlobals::g_oFirstNames->Count(), nLast = modGlobals::g_oLastNames->Count();
        std::string sTold;
        {
            // The disk refuses while this object lives. The block ends before the second save,
            // which needs its writes to go through.
            testing_support::RefusingDisk disk;
            disk.RefuseFromWrite(c.nRefusedWrite);
            try {
                m.Save();
            } catch (const std::exception& e) {
                sTold = e.what();
            }
            // Shows that a write really was refused, so the unchanged league below is not merely
            // the result of a save that never wrote.
            EXPECT_GT(disk.Refused(), 0u);
        }
        EXPECT_EQ(sTold.rfind(c.sTold, 0), 0u) << sTold;
        EXPECT_EQ(testing_support::WholeLeague(), before);
        EXPECT_EQ(modGlobals::g_oFirstNames->Count(), nFirst);
        EXPECT_EQ(modGlobals::g_oLastNames->Count(), nLast);
        EXPECT_TRUE(modGlobals::LeagueIsWhole());
        EXPECT_EQ(modGlobals::g_iReady, 1);

        // The same model saves the boxes as they were left. Success here shows that the refused
        // attempt left nothing behind that blocks a second one.
        EXPECT_TRUE(m.Save());
        const std::string sSaved = bCoach ? modGlobals::g_oCoaches->ItemById(lEdited)->GetFullName()
                                          : modGlobals::g_oPlayers->ItemById(lEdited)->GetFullName();
        EXPECT_NE(sSaved.find(c.sSaved), std::string::npos) << sSaved;
    }
}

// The disk fills as the player editor's save stores a new first name: the
// coach's message, through the screens' guard, says in words that the disk is
// full; the statement it failed in goes to the standard error only.
TEST(PlayerEditorLeague, AFullDiskIsToldInWordsAndNotAsAStatement) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    M::g_iPIndex = 0;
    M m;
    m.LoadPlayerEditor();
    const std::int32_t lEdited = m.SelectedId();
    const std::int32_t lFirstName = modGlobals::g_oPlayers->ItemById(lEdited)->lFirstName;
    m.Edit().sFirstName = "Quincey";
    auto& db = modDatabase::g_dbStats;
    testing_support::FullDisk disk(db);
    disk.Fill();
    // Names of the test's own until the table's last page holds no more: the
    // save's new name needs a page the disk cannot give.
    for (int i = 0; i < 100000; ++i) {
        // The loop ends at the first insert that throws, which is when the table has no room left
        // for another row. The upper limit only keeps it from running on without end.
        try {
            db.Execute("INSERT INTO FirstNames (FName) VALUES (?)", {"Filler" + std::to_string(i)});
        } catch (const platform::DatabaseError&) {
            break;
        }
    }
    // Taken after the filler names went in, so that they belong to the state the refused save must
    // preserve.
    const auto before = testing_support::WholeLeague();
    const std::string sTold = "That could not be done: the first name \"Quincey\" could not be stored, so nothing "
                              "of the edit was kept (the disk is full).";
    host.ExpectMessage(sTold);
    // RunGuarded catches what the save throws and hands it to the host as a message, with the
    // opening words That could not be done.
    modNavigation::RunGuarded([&] { m.Save(); });
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages().back(), sTold);
    // Pieces of the failed statement must not reach the coach: neither its keywords, nor the
    // table's name, nor the marker that introduces it.
    for (const char* sStatement : {"INSERT", "SELECT", "FirstNames", " in: "})
        EXPECT_EQ(host.Messages().back().find(sStatement), std::string::npos) << sStatement;
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(lEdited)->lFirstName, lFirstName);
    disk.Lift();
    EXPECT_EQ(testing_support::WholeLeague(), before);
    EXPECT_TRUE(modGlobals::LeagueIsWhole());
}
} // namespace

namespace {

// The subject of every mail in the working statistics database, in order.
std::vector<std::string> MailSubjects() {
    std::vector<std::string> subjects;
    for (const auto& row : modDatabase::g_dbStats.Query("SELECT Subject FROM Emails ORDER BY Id"))
        subjects.push_back(row[0].AsText());
    return subjects;
}

// What refuses a commit, and how the coach is told of it.
struct Refusal {
    const char* sName;
    const char* sWords;
    // Runs the action with the commits of the database refused; whether any
    // commit was refused.
    std::function<bool(bool bSetup, const std::function<void()>&)> fnUnder;
};

// Another program reads a working database's file (a database viewer, a
// backup tool) while the game commits to it, or the disk refuses the commit's
// page writes: the editors' saves of new names, the high schools' credits, the
// rebuilt statistics views and the name files read into the pools. Each commit
// is refused and its action says so in words, never as done (or, for the
// views and the names, goes on without them); the league is as it was and
// whole, with nothing in memory that the files lost, and the database is
// outside any transaction. Once the reader lets go or the disk takes writes
// again, a good edit, a new mail and a save are kept whole: the league loaded
// again is the league as saved, the new name and the mail in it.
void ExpectRefusedCommitsLoseNothing(const Refusal& r) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    // A first name of the pools that no one bears, its row taken out of the
    // table, so that reading the name files adds it again.
    std::string sUnborne;
    // Gathers the first-name ids in use by players and coaches and takes the first other name that
    // is not empty. It is removed from the table and from the pool together, so the two still
    // agree. The return leaves FAIL to the case where no such name exists.
    const auto takeOutUnborneName = [&sUnborne] {
        std::unordered_set<long long> borne;
        for (const auto& p : *modGlobals::g_oPlayers)
            borne.insert(p->lFirstName);
        for (const auto& c : *modGlobals::g_oCoaches)
            borne.insert(c->lFirstName);
        for (const auto& n : *modGlobals::g_oFirstNames) {
            if (borne.count(n->Id) || n->GetName().empty())
                continue;
            sUnborne = n->GetName();
            modDatabase::g_dbStats.Execute("DELETE FROM FirstNames WHERE FName = ?", {sUnborne});
            modGlobals::g_oFirstNames->DeleteIds({n->Id});
            return;
        }
        FAIL() << "every first name is borne";
    };
    // Searches by text and not by id, because a name read in again may get another id.
    const auto pooled = [](const std::string& sName) {
        for (const auto& n : *modGlobals::g_oFirstNames)
            if (n->GetName() == sName)
                return true;
        return false;
    };
    struct Case {
        const char* sName;
        bool bSetup; // the commit refused is setup.dat's, else stats.dat's
        std::function<void()> fnBefore;
        std::function<void()> fnRefused; // the action whose commit is refused
        std::string sTold; // what the coach is told ("@" the refusal's words); "" for nothing
        std::function<void()> fnAfter; // once the commit is taken again
        std::string sSecond; // the good edit's first name
    };
    // The model lives outside the cases because one function fills its boxes and another saves
    // them. emplace gives each editor case a fresh one.
    std::optional<M> oModel;
    const std::string sEditRefused =
        "That could not be done: the names could not be stored, so nothing of the edit was kept (@).";
    // The cases run one after another on the same league, so each good edit has a first name of
    // its own. For the views, one is dropped beforehand so that its return can be checked once
    // commits are taken again.
    const Case cases[] = {
        {"the player editor's save of a new first name", false,
         [&] {
             M::g_iPIndex = 0;
             oModel.emplace();
             oModel->LoadPlayerEditor();
             oModel->Edit().sFirstName = "Qzfirst";
         },
         [&] { oModel->Save(); }, sEditRefused, [] {}, "Qzsecond"},
        {"the coach editor's save of a new last name", false,
         [&] {
             M::g_iPIndex = 0;
             oModel.emplace();
             oModel->LoadCoachEditor();
             auto& f = oModel->CoachEdit().Edit();
             f.sLastName = "Qzlast";
             FillSaveableCoachBoxes(f);
         },
         [&] { oModel->Save(); }, sEditRefused, [] {}, "Qzsecondc"},
        {"the high schools credited for their seniors", true, [] {}, [] { modRecruiting::CreditHighSchools(); },
         "That could not be done: @.", [] {}, "Qzsecondh"},
        {"the statistics views rebuilt", false, [] { modDatabase::g_dbStats.Execute("DROP VIEW BowlArchive"); },
         [] { EXPECT_FALSE(modDBStats::RebuildStatQueries()); }, "",
         [] {
             EXPECT_TRUE(modDBStats::RebuildStatQueries());
             EXPECT_TRUE(modDatabase::QueryExists("BowlArchive", 2));
         },
         "Qzsecondv"},
        {"the name files read into the pools", false, takeOutUnborneName, [] { modNavigation::LoadNameFiles(); }, "",
         [&] {
             modNavigation::LoadNameFiles();
             EXPECT_TRUE(pooled(sUnborne)) << "the name files hold " << sUnborne;
         },
         "Qzsecondn"},
    };
    SCOPED_TRACE(r.sName);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // The preparation runs before the digest, so a dropped view, a removed name or an opened
        // editor counts as the starting state.
        c.fnBefore();
        const auto before = testing_support::WholeLeague();
        const auto nFirst = modGlobals::g_oFirstNames->Count(), nLast = modGlobals::g_oLastNames->Count();
        const std::size_t nMessages = host.Messages().size();
        // Messages are allowed for the refused action alone. The good edit and the save that
        // follow have to work without one.
        host.AllowMessages();
        EXPECT_TRUE(r.fnUnder(c.bSetup, [&] { modNavigation::RunGuarded(c.fnRefused); }));
        host.AllowMessages(false);
        std::string sTold = c.sTold;
        // The refusal's own words replace the @. With the disk as cause, the credit of the schools
        // reads: That could not be done: the league's files could not be read or written.
        if (const std::size_t nAt = sTold.find('@'); nAt != std::string::npos)
            sTold.replace(nAt, 1, r.sWords);
        if (sTold.empty()) {
            EXPECT_EQ(host.Messages().size(), nMessages);
        } else {
            EXPECT_EQ(host.Messages().size(), nMessages + 1);
            if (host.Messages().size() > nMessages) {
                EXPECT_EQ(host.Messages().back(), sTold);
            }
        }
        // A transaction left open after a refused commit would take in the writes that follow and
        // could lose them together, so both databases are checked.
        EXPECT_FALSE(modDatabase::g_dbStats.InTransaction());
        EXPECT_FALSE(modDatabase::g_dbSetup.InTransaction());
        EXPECT_EQ(testing_support::WholeLeague(), before);
        EXPECT_EQ(modGlobals::g_oFirstNames->Count(), nFirst);
        EXPECT_EQ(modGlobals::g_oLastNames->Count(), nLast);
        EXPECT_TRUE(modGlobals::LeagueIsWhole());
        c.fnAfter();

        // From here on the case shows that work goes on normally: a new name, a mail and a save of
        // the league, then a load to see what really reached the files.
        M::g_iPIndex = 0;
        M m;
        m.LoadPlayerEditor();
        const std::int32_t lEdited = m.SelectedId();
        m.Edit().sFirstName = c.sSecond;
        EXPECT_TRUE(m.Save());
        const std::string sMail = "A mail after " + c.sSecond;
        // The reference is fetched in each round and is not used after the load further down,
        // which would leave it pointing at the old configuration.
        const auto& cfg = *modGlobals::g_oConfig; // a load puts another in place
        modEmails::AddEmail("AD", sMail, "Text", cfg.iWeek, cfg.GetStage(), 3, cfg.iTeamSelected, 0, 0, 0);
        const std::size_t nBeforeSave = host.Messages().size();
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        EXPECT_EQ(host.Messages().size(), nBeforeSave);
        // Taken after the save and before the load, so the comparison at the end is between the
        // league as saved and the league as read back.
        const auto saved = testing_support::WholeLeague();
        const auto mails = MailSubjects();
        ASSERT_EQ(modGameFlows::LoadSave("TestLeague"), 1);
        EXPECT_EQ(modGlobals::g_oPlayers->ItemById(lEdited)->GetFirstName(), c.sSecond);
        EXPECT_EQ(MailSubjects(), mails);
        // The subject contains the name used in this case alone, so exactly one match means the
        // mail was neither lost nor stored twice.
        EXPECT_EQ(std::count(mails.begin(), mails.end(), sMail), 1);
        EXPECT_EQ(testing_support::WholeLeague(), saved);
    }
}

TEST(PlayerEditorLeague, ACommitAnotherProgramRefusesLosesNothingSavedAfterIt) {
    ExpectRefusedCommitsLoseNothing({"another program's read", "another program holds the league's files",
                                     [](bool bSetup, const std::function<void()>& fn) {
                                         // The lock is held until the lambda returns, so the
                                         // commit runs while the file is being read. The lambda
                                         // reports true without asking the lock; that the commit
                                         // failed shows in the message or in the action's own
                                         // checks.
                                         testing_support::ReadLock lock(bSetup ? modDatabase::SetupDatabasePath()
                                                                               : modDatabase::StatsDatabasePath());
                                         fn();
                                         return true;
                                     }});
}

TEST(PlayerEditorLeague, ACommitTheDiskRefusesLosesNothingSavedAfterIt) {
    ExpectRefusedCommitsLoseNothing({"the disk", "the league's files could not be read or written",
                                     [](bool bSetup, const std::function<void()>& fn) {
                                         testing_support::CommitRefusingDisk disk(bSetup ? modDatabase::g_dbSetup
                                                                                         : modDatabase::g_dbStats);
                                         fn();
                                         // The disk keeps a record of what it refused. It is asked
                                         // before the object goes, and an empty record fails the
                                         // caller's check.
                                         return !disk.Refused().empty();
                                     }});
}

// An edited player and coordinator keep their changes through a save and load
// of the league; a new name comes back with them.
TEST(PlayerEditorLeague, EditsSurviveSaveAndLoad) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    M::g_iPIndex = 0;
    M m;
    m.LoadPlayerEditor();
    // The id is noted before the save, because afterwards the selection belongs to whoever stands
    // at the same index.
    const std::int32_t lPlayer = m.SelectedId();
    m.Edit().sLastName = "Quenneville";
    m.Edit().sNumber = "42";
    m.Edit().asAttr[M::Intelligence] = "97";
    m.Save();
    ASSERT_TRUE(host.Messages().empty());

    // The same model switches to coaches, and SelectedId now gives a coach's id. The 0 ruled out
    // below would mean that none is selected.
    m.LoadCoachEditor();
    const std::int32_t lCoach = m.SelectedId();
    ASSERT_NE(lCoach, 0);
    auto& c = m.CoachEdit().Edit();
    c.sFirstName = "Augustin";
    c.sPrestige = "71";
    c.sGameplan = c.sMotivation = "66";
    c.asScout = {"", "2", "2", "2", "2"};
    c.asDev = {"", "60", "60", "60", "60"};
    c.sSalary = "321000";
    m.Save();
    ASSERT_TRUE(host.Messages().empty());

    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modGameFlows::LoadSave("TestLeague"), 1);
    // Player and coach are looked up again by id, so the checks read the loaded league and not the
    // objects edited before.
    const auto p = modGlobals::g_oPlayers->ItemById(lPlayer);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetLastName(), "Quenneville");
    EXPECT_EQ(p->iNumber, 42);
    EXPECT_EQ(p->PlayerAttr().Intelligence, 97);
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoach);
    ASSERT_TRUE(pCoach);
    EXPECT_EQ(pCoach->GetFirstName(), "Augustin");
    EXPECT_EQ(pCoach->Salary, 321000);
    EXPECT_EQ(pCoach->dPrestige, 71);
}

// The save file keeps a player's name only inside the schedule's leader and
// player-of-the-game texts ("RB J. Smith (ABC)"), in Windows-1252: a typed
// initial or last name it cannot hold is refused where it is typed, naming
// the box and its characters, and the player is left as he was; a name all
// of whose letters it holds comes back whole from a save and a load, in the
// player-of-the-game text too.
TEST(PlayerEditorLeague, ANameTheSaveFileCannotHoldIsRefusedAndOneItHoldsComesBack) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    M::g_iPIndex = 0;
    M m;
    m.LoadPlayerEditor();
    const auto p = modGlobals::g_oPlayers->ItemById(m.SelectedId());
    ASSERT_TRUE(p);
    const std::string sFirst = p->GetFirstName(), sLast = p->GetLastName();
    const long long nFirstNames = modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM FirstNames").AsLong();
    const long long nLastNames = modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM LastNames").AsLong();
    // The initial is checked before the last name, so the second case names one letter although
    // its last name would fail too. A character that occurs twice is listed once, as in the third
    // case, and letters the file can hold are left out, as in the fourth.
    const struct {
        const char *sFirst, *sLast, *sMessage;
    } refused[] = {
        {"\u1e60ean", "Bront\u00eb", "The first name's initial cannot hold these characters: \"\u1e60\".\n"},
        {"\u042f\u043a\u043e\u0432", "\u0418\u0432\u0430\u043d\u043e\u0432",
         "The first name's initial cannot hold these characters: \"\u042f\".\n"},
        {"Jakob", "\u0418\u0432\u0430\u043d\u043e\u0432",
         "The last name cannot hold these characters: \"\u0418\", \"\u0432\", \"\u0430\", \"\u043d\", \"\u043e\".\n"},
        {"Ren\u00e9", "\u5317\u4eac\U0001f600 Ren\u00e9",
         "The last name cannot hold these characters: \"\u5317\", \"\u4eac\", \"\U0001f600\".\n"},
    };
    for (const auto& c : refused) {
        m.Edit().sFirstName = c.sFirst;
        m.Edit().sLastName = c.sLast;
        // A good number goes along with the refused name. It must not be written either, and
        // neither name table may gain a row.
        m.Edit().sNumber = "77";
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(m.Save()) << c.sLast;
        EXPECT_EQ(p->GetFirstName(), sFirst);
        EXPECT_EQ(p->GetLastName(), sLast);
        EXPECT_NE(p->iNumber, 77);
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM FirstNames").AsLong(), nFirstNames);
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM LastNames").AsLong(), nLastNames);
        EXPECT_EQ(m.Panel().sLastName, c.sLast) << "the typed names stay";
    }
    EXPECT_EQ(host.Messages().size(), std::size(refused));

    m.Edit().sFirstName = "Ren\u00e9";
    m.Edit().sLastName = "Bront\u00eb";
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(host.Messages().size(), std::size(refused));

    // He is the player of a game of his team's.
    auto& cfg = *modGlobals::g_oConfig;
    clsSchedule* pGame = nullptr;
    // Takes the first game in weeks 1 to 14 with his team at home or away, and moves the league to
    // that week. The check on pGame in the loop condition ends the outer loop after a find.
    for (std::int16_t w = 1; w <= 14 && !pGame; ++w)
        for (const auto& g : modGlobals::g_oWeekSchedule[w])
            if (g->HomeId == p->Team || g->AwayId == p->Team) {
                cfg.iWeek = w;
                pGame = g.get();
                break;
            }
    ASSERT_TRUE(pGame);
    // SetGameLeaders works from the engine's two teams and from the game information, which a
    // played game would have filled. They are set by hand here, and the team pointers are released
    // again afterwards.
    modSimEngine::g_oHomeTeam = modGlobals::g_oTeams->ItemById(pGame->HomeId);
    modSimEngine::g_oAwayTeam = modGlobals::g_oTeams->ItemById(pGame->AwayId);
    modGlobals::g_oGameInfo->GameId = pGame->GameId;
    modGlobals::g_oGameInfo->lPOG = p->Id;
    modUpdateStats::SetGameLeaders();
    modSimEngine::g_oHomeTeam.reset();
    modSimEngine::g_oAwayTeam.reset();
    const std::string sPOG = p->GetPos() + " R. Bront\u00eb (" + modGlobals::g_oTeams->ItemById(p->Team)->GetTeamAbbr() + ")";
    ASSERT_LE(platform::CharacterCount(sPOG), 20u);
    ASSERT_EQ(pGame->GetPOG(), sPOG);
    // Ids and week are copied out before the load. pGame is a bare pointer into the schedule, and
    // the load puts another configuration in place, so everything is looked up again afterwards.
    const std::int32_t lGame = pGame->GameId, lPlayer = p->Id;
    const std::int16_t iWeek = cfg.iWeek;

    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modGameFlows::LoadSave("TestLeague"), 1);
    const auto pLoaded = modGlobals::g_oPlayers->ItemById(lPlayer);
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(pLoaded->GetFirstName(), "Ren\u00e9");
    EXPECT_EQ(pLoaded->GetLastName(), "Bront\u00eb");
    const auto pSaved = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
    ASSERT_TRUE(pSaved);
    EXPECT_EQ(pSaved->GetPOG(), sPOG);
    // The count is still that of the refused names, so the good edit, the save and the load
    // brought no message.
    EXPECT_EQ(host.Messages().size(), std::size(refused));
}

} // namespace
