// The league editor's coach mode without widgets: the coordinators' list, the
// panel by role, the audits and the save.
#include "PlayerEditFixture.h"

#include "core/clsCoach.h"
#include "core/clsConfig.h"
#include "core/clsCoachList.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecCoach.h"
#include "platform/BinaryFile.h"
#include "platform/TextCodec.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "recruiting/modRecruiting.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace editor_test;
using CM = clsCoachEditModel;
using M = clsPlayerEditModel;

// The fixture staffs two teams so that both a full and a partly vacant staff can be listed. Coach
// ids follow a pattern, team then post: 22 is team 2's defensive coordinator.
class CoachEditor : public EditorFixture {
protected:
    // The base set-up runs first because the lines below change its teams. Each hire is recorded
    // on both sides, as an id on the team and as team and job on the coach, and the two must agree
    // unless a test parts them on purpose.
    void SetUp() override {
        EditorFixture::SetUp();
        Team(1).OffCoord = 11;
        Team(1).DefCoord = 12;
        Team(1).STCoach = 13;
        Team(2).DefCoord = 22; // no offensive coordinator
        AddCoach(11, 1, 1);
        AddCoach(12, 1, 2);
        AddCoach(13, 1, 3);
        AddCoach(22, 2, 2);
    }
    // Loading also sets the static M::g_iPIndex, which outlives the returned model, so a test that
    // skips this helper has to reset the index itself.
    static M Open() {
        M m;
        m.LoadCoachEditor();
        return m;
    }
};

TEST_F(CoachEditor, ListsTheCoordinatorsByTheirOwnRole) {
    // The team still lists coach 12 as DefCoord, so row 2 can read "OC" only if the label comes
    // from the coach's own job and not from the post he fills.
    Coach(12).iJob = 1; // an offensive coordinator in the second post
    M m = Open();
    EXPECT_EQ(m.Mode(), M::CoachMode);
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(m.ListRow(1).sSecond, "OC");
    EXPECT_EQ(m.ListRow(2).sSecond, "OC");
    EXPECT_EQ(m.ListRow(3).sSecond, "ST");
    EXPECT_EQ(m.ListRow(1).sName, "John Smith");
    // Row 4 lies past the three posts; asking for it gives a blank row, not an error.
    EXPECT_TRUE(m.ListRow(4).sName.empty());
    EXPECT_FALSE(m.Scroll().bEnabled);
    EXPECT_EQ(M::g_iPIndex, 1);
    EXPECT_EQ(m.PointerRow(), 1);
    EXPECT_TRUE(m.PointerVisible());
    // Three rows leave the scroll bar disabled, so scrolling down has to leave its value at 1.
    m.ScrollListDown();
    EXPECT_EQ(m.Scroll().iValue, 1);
    EXPECT_TRUE(m.ResetLitPicture().empty());
}

TEST_F(CoachEditor, PanelByRole) {
    M m = Open();
    // This is a reference to the model's live panel: after each SelectRow below, the same f shows
    // the newly selected coach.
    const auto& f = m.Coach().Panel();
    EXPECT_EQ(f.sRole, "Off Coordinator");
    // The age is derived, not stored: league year 2015 less birth year 1970 gives 45.
    EXPECT_EQ(f.sAge, "45");
    EXPECT_EQ(f.sPrestige, "55.25");
    EXPECT_EQ(f.sSalary, "250000");
    EXPECT_EQ(f.sPrefCaption, "Pref Offense");
    // The items stand in text order, which is not the order of the stored codes: "Option" is
    // second here but is saved as 6. A preference must therefore be matched by its text, never by
    // its position.
    EXPECT_EQ(f.asPrefItems,
              (std::vector<std::string>{"Balanced", "Option", "Run N Gun", "Smash Mouth", "Vertical Passing", "West Coast"}));
    EXPECT_EQ(f.sPref, "Vertical Passing");
    EXPECT_EQ(f.sGameplanCaption, "Off Gameplan");
    // Element 0 is unused, so index k is the panel's row k, from 1 to 4. A blank caption marks a
    // row the role does not have.
    EXPECT_EQ(f.asScoutCaption, (std::array<std::string, 5>{"", "Scout QB", "Scout RB", "Scout WR", "Scout OL"}));
    EXPECT_EQ(f.asDevCaption, (std::array<std::string, 5>{"", "Develop QB", "Develop RB", "Develop WR", "Develop OL"}));
    // The index is checked first because a negative one, cast to size_t below, would read far
    // outside the list.
    ASSERT_GE(f.iAlmaMater, 0);
    EXPECT_EQ(m.Coach().AlmaMaters()[static_cast<std::size_t>(f.iAlmaMater)].iTeamId, 2);

    m.SelectRow(2);
    EXPECT_EQ(f.sRole, "Def Coordinator");
    EXPECT_EQ(f.asPrefItems, (std::vector<std::string>{"3-3-5", "3-4", "4-2-5", "4-3", "4-4", "4-6", "5-2"}));
    EXPECT_EQ(f.sPref, "4-6");
    EXPECT_EQ(f.asScoutCaption, (std::array<std::string, 5>{"", "Scout DL", "Scout LB", "Scout DB", ""}));
    EXPECT_EQ(f.asDevCaption, (std::array<std::string, 5>{"", "Develop DL", "Develop LB", "Develop DB", ""}));

    // Going back to the offensive coordinator first puts his preference box and four grade rows on
    // the panel, so that anything the next selection fails to clear would show.
    m.SelectRow(1);
    m.SelectRow(3);
    EXPECT_EQ(f.sRole, "ST Coordinator");
    EXPECT_EQ(f.sPrefCaption, "") << "nothing of the offensive coordinator stays visible";
    EXPECT_TRUE(f.asPrefItems.empty());
    EXPECT_EQ(f.sGameplanCaption, "ST Gameplan");
    EXPECT_EQ(f.asScoutCaption, (std::array<std::string, 5>{"", "Scout ST", "", "", ""}));
    EXPECT_EQ(f.asDevCaption, (std::array<std::string, 5>{"", "Develop ST", "", "", ""}));

    // Neither code names a scheme. The panel falls back to a default, "Balanced" for offense and
    // "4-3" for defense, and picks up the changed records when the rows are selected again.
    Coach(11).PrefOffense = 9;
    Coach(12).PrefDefense = 0;
    m.SelectRow(1);
    EXPECT_EQ(f.sPref, "Balanced");
    m.SelectRow(2);
    EXPECT_EQ(f.sPref, "4-3");
}

TEST_F(CoachEditor, VacantOffensiveCoordinatorLeavesNoOneSelected) {
    M m = Open();
    // A coach must be on show before the team changes; otherwise the empty panel below would not
    // prove that it was cleared.
    ASSERT_EQ(m.Coach().Panel().sRole, "Off Coordinator");
    // The argument is a position in the team list counted from 0, not a team id.
    m.ChooseTeam(1); // team 2
    EXPECT_TRUE(m.ListRow(1).sName.empty());
    EXPECT_EQ(m.ListRow(2).sSecond, "DC");
    EXPECT_EQ(M::g_iPIndex, 0);
    EXPECT_FALSE(m.PointerVisible());
    EXPECT_TRUE(m.Coach().Panel().sRole.empty());
    // With no one selected the boxes can still be typed in. Saving must reach neither coach 11,
    // who was shown last, nor coach 22, who is listed but not selected.
    m.CoachEdit().Edit().sSalary = "5";
    m.Save();
    EXPECT_EQ(Coach(11).Salary, 250000);
    EXPECT_EQ(Coach(22).Salary, 250000);
    m.SelectRow(1); // a blank row
    EXPECT_FALSE(m.PointerVisible());
    m.SelectRow(2);
    EXPECT_EQ(m.Coach().Panel().sRole, "Def Coordinator");
}

TEST_F(CoachEditor, ScoutingGradesAreExactTexts) {
    // "01", "1.0" and " 2" would pass if they were read as numbers; they fail because the text
    // itself must be one of the digits 1 to 5.
    for (const char* s : {"6", "0", "01", "1.0", " 2", "", "a"}) {
        // The flag starts at 1 so that a refusal shows as a change to 0; the loop below starts the
        // same way and expects it to stay 1.
        std::int16_t iFlag = 1;
        CM::CheckScoutRating(iFlag, s);
        EXPECT_EQ(iFlag, 0) << "'" << s << "'";
    }
    for (const char* s : {"1", "2", "3", "4", "5"}) {
        std::int16_t iFlag = 1;
        CM::CheckScoutRating(iFlag, s);
        EXPECT_EQ(iFlag, 1) << s;
    }
}

TEST_F(CoachEditor, RefusalsNameTheBoxAndWriteNothing) {
    M m = Open();
    // Each case spoils one box and names the message it must raise. Numbers are rounded before
    // their range is checked: "999999.6" becomes 1000000 and is too high, "-0.6" becomes -1 and
    // "0.4" becomes 0. An age of 2016 in 2015 would give birth year -1.
    struct Case {
        void (*edit)(CM::Fields&);
        const char* sMessage;
    } const cases[] = {
        {[](CM::Fields& f) { f.sSalary = "1000000"; }, CM::kSalaryHighMessage},
        {[](CM::Fields& f) { f.sSalary = "999999.6"; }, CM::kSalaryHighMessage},
        {[](CM::Fields& f) { f.sSalary = "lots"; }, CM::kSalaryNumberMessage},
        {[](CM::Fields& f) { f.sSalary = ""; }, CM::kSalaryNumberMessage},
        {[](CM::Fields& f) { f.sSalary = "-5"; }, CM::kSalaryNegativeMessage},
        {[](CM::Fields& f) { f.sExperience = "-1"; }, CM::kExperienceMessage},
        {[](CM::Fields& f) { f.sExperience = "-0.6"; }, CM::kExperienceMessage},
        {[](CM::Fields& f) { f.sExperience = "32768"; }, CM::kExperienceMessage},
        {[](CM::Fields& f) { f.sExperience = "abc"; }, CM::kExperienceMessage},
        {[](CM::Fields& f) { f.sGameplan = "0"; }, CM::kRatingsMessage},
        {[](CM::Fields& f) { f.sGameplan = "101"; }, CM::kRatingsMessage},
        {[](CM::Fields& f) { f.asScout[4] = "6"; }, CM::kRatingsMessage},
        {[](CM::Fields& f) { f.asDev[3] = "0"; }, CM::kRatingsMessage},
        {[](CM::Fields& f) { f.sPrestige = "0.4"; }, CM::kRatingsMessage},
        {[](CM::Fields& f) { f.sAge = "-1"; }, CM::kAgeMessage},
        {[](CM::Fields& f) { f.sAge = "-0.6"; }, CM::kAgeMessage},
        {[](CM::Fields& f) { f.sAge = "2016"; }, CM::kAgeMessage}, // born before year 0
        {[](CM::Fields& f) { f.sAge = "32767"; }, CM::kAgeMessage},
        {[](CM::Fields& f) { f.sAge = "32768"; }, CM::kAgeMessage},
        {[](CM::Fields& f) { f.sAge = "40000"; }, CM::kAgeMessage},
    };
    const std::int16_t iCollege = Coach(11).iCollege;
    for (const Case& c : cases) {
        // Selecting the row again reloads the boxes from the coach. Without it the bad text of the
        // case before would remain and could raise its own message first.
        m.SelectRow(1);
        auto& f = m.CoachEdit().Edit();
        // These three edits are valid and go to different places: the name table, the college and
        // a rating. If the save wrote anything before all checks had passed, one of them would
        // show.
        f.sFirstName = "Newname";
        f.iAlmaMater = 0;
        f.sMotivation = "99";
        c.edit(f);
        host.ExpectMessage(c.sMessage);
        m.Save();
        const clsCoach& oc = Coach(11);
        // The coach holds his first name as an id into the name table, so the unchanged id and the
        // single row below together show that no name was added.
        EXPECT_EQ(oc.lFirstName, 1);
        EXPECT_EQ(oc.iCollege, iCollege);
        EXPECT_EQ(oc.Motivation, 60);
        EXPECT_EQ(oc.iBirthYear, 1970);
        EXPECT_EQ(NameRows(true), 1);
        EXPECT_EQ(modGlobals::g_iReady, 1);
        EXPECT_EQ(m.Coach().Panel().sFirstName, "Newname") << "the typed values stay";
    }
    // The count matches the cases, so no refusal raised a second message.
    EXPECT_EQ(host.Messages().size(), std::size(cases));
}

TEST_F(CoachEditor, SaveWritesTheBoxesOfEachRole) {
    // The coach's college is team 2, so a third team is needed for a choice that differs from it.
    AddTeam(3).SetTeamName("Lakeside");
    M m = Open();
    auto& f = m.CoachEdit().Edit();
    // This rounds down to 999999, just below the limit, where "999999.6" is refused.
    f.sSalary = "999999.4";
    f.sExperience = "20";
    f.sAge = "50";
    f.sPrestige = "61.5";
    f.sMotivation = "80";
    f.sGameplan = "100";
    f.asScout = {"", "1", "3", "4", "5"};
    f.asDev = {"", "91", "92", "93", "94"};
    f.sPref = "Option";
    // The list is ordered by shown text, so the position of team 3 has to be searched for by its
    // id; the box takes the position and the record gets the id.
    for (std::size_t k = 0; k < m.Coach().AlmaMaters().size(); ++k)
        if (m.Coach().AlmaMaters()[k].iTeamId == 3) f.iAlmaMater = static_cast<int>(k);
    m.Save();
    const clsCoach& oc = Coach(11);
    EXPECT_EQ(oc.Salary, 999999);
    EXPECT_EQ(oc.iExperience, 20);
    EXPECT_EQ(oc.iBirthYear, 1965);
    // Prestige keeps its fraction, unlike the salary above, which is stored as a whole number.
    EXPECT_EQ(oc.dPrestige, 61.5);
    EXPECT_EQ(oc.Motivation, 80);
    EXPECT_EQ(oc.OffGameplan, 100);
    // The panel has one gameplan box for all roles. For an offensive coordinator it writes
    // OffGameplan, and the other ratings, such as this one and ScoutDL below, keep their values.
    EXPECT_EQ(oc.DefGameplan, 70);
    EXPECT_EQ((std::array<int, 4>{oc.ScoutQB, oc.ScoutRB, oc.ScoutWR, oc.ScoutOL}), (std::array<int, 4>{1, 3, 4, 5}));
    EXPECT_EQ((std::array<int, 4>{oc.DevQB, oc.DevRB, oc.DevWR, oc.DevOL}), (std::array<int, 4>{91, 92, 93, 94}));
    EXPECT_EQ(oc.ScoutDL, 2);
    EXPECT_EQ(oc.PrefOffense, 6);
    EXPECT_EQ(oc.iCollege, 3);
    EXPECT_EQ(oc.Team, 1);
    EXPECT_EQ(oc.iJob, 1);
    EXPECT_EQ(m.Coach().Panel().sPrestige, "61.5");

    m.SelectRow(2);
    // A defensive coordinator has three grade rows. The fourth is hidden, so its text must neither
    // cause a refusal nor be stored.
    f.asScout = {"", "5", "4", "3", "junk"};
    f.asDev = {"", "81", "82", "83", "junk"};
    f.sGameplan = "77";
    f.sPref = "No such front";
    m.Save();
    const clsCoach& dc = Coach(12);
    EXPECT_EQ((std::array<int, 3>{dc.ScoutDL, dc.ScoutLB, dc.ScoutDB}), (std::array<int, 3>{5, 4, 3}));
    EXPECT_EQ((std::array<int, 3>{dc.DevDL, dc.DevLB, dc.DevDB}), (std::array<int, 3>{81, 82, 83}));
    EXPECT_EQ(dc.DefGameplan, 77);
    EXPECT_EQ(dc.ScoutOL, 2) << "the hidden fourth row is not read";
    EXPECT_EQ(dc.PrefDefense, 1) << "a text that names no front stores the default";
    EXPECT_EQ(M::g_iPIndex, 1) << "the relisted team shows its first row";
    EXPECT_EQ(m.Coach().Panel().sRole, "Off Coordinator");

    // The save above relisted the team and went back to row 1, so row 3 has to be selected before
    // its boxes are filled.
    m.SelectRow(3);
    // One row counts for special teams. The rest would be refused if they were checked, "0" and
    // the empty text included.
    f.asScout = {"", "4", "junk", "junk", "junk"};
    f.asDev = {"", "66", "junk", "0", ""};
    f.sGameplan = "55";
    m.Save();
    const clsCoach& st = Coach(13);
    EXPECT_EQ(st.ScoutST, 4);
    EXPECT_EQ(st.DevST, 66);
    EXPECT_EQ(st.STGameplan, 55);
    EXPECT_EQ(st.ScoutRB, 2);
    // This role shows no preference box, so both stored codes must come through the save
    // unchanged.
    EXPECT_EQ(st.PrefOffense, 2);
    EXPECT_EQ(st.PrefDefense, 3);
    EXPECT_TRUE(host.Messages().empty());
}

// The first and the last value each box takes are stored: experience as any
// whole number its 16-bit field holds and an age up to the league's year,
// whatever a coordinator's career usually spans, and the salary below a
// million.
TEST_F(CoachEditor, TheBoundsOfExperienceAgeAndSalaryPassAtTheirEdges) {
    M m = Open();
    // The texts are what is typed and the numbers are what must be stored. "-0.4" rounds to 0 and
    // passes, whereas "-0.6" is refused in the test of refusals.
    const struct {
        const char *sExperience, *sAge, *sSalary;
        std::int16_t iExperience, iAge;
        std::int32_t lSalary;
    } cases[] = {
        {"0", "0", "0", 0, 0, 0},
        {"-0.4", "-0.4", "1", 0, 0, 1},
        {"100", "19", "2", 100, 19, 2},
        {"250", "100", "3", 250, 100, 3},
        {"32767", "2015", "999999", 32767, 2015, 999999}, // born in year 0
    };
    // The last case relies on this year: age 2015 gives birth year 0, and one year more would be
    // refused.
    ASSERT_EQ(modGlobals::g_oConfig->iYear, 2015);
    for (const auto& c : cases) {
        m.SelectRow(1);
        auto& f = m.CoachEdit().Edit();
        f.sExperience = c.sExperience;
        f.sAge = c.sAge;
        f.sSalary = c.sSalary;
        m.Save();
        const clsCoach& oc = Coach(11);
        EXPECT_EQ(oc.iExperience, c.iExperience) << c.sExperience;
        EXPECT_EQ(oc.iBirthYear, modGlobals::g_oConfig->iYear - c.iAge) << c.sAge;
        EXPECT_EQ(oc.Salary, c.lSalary) << c.sSalary;
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CoachEditor, PrestigeThatRoundsIntoTheRangeIsStoredInsideIt) {
    M m = Open();
    // The rounded value decides whether the text passes, but the typed value is stored, limited to
    // 1 to 100. So "100.4" passes as 100 and is stored as 100.0, "0.6" becomes 1.0, and "42.5"
    // keeps its half.
    for (const auto& [sTyped, dStored] : {std::pair{"100.4", 100.0}, std::pair{"0.6", 1.0}, std::pair{"42.5", 42.5}}) {
        m.SelectRow(1);
        m.CoachEdit().Edit().sPrestige = sTyped;
        m.Save();
        EXPECT_EQ(Coach(11).dPrestige, dStored) << sTyped;
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CoachEditor, AgeThatIsNoNumberKeepsTheBirthYear) {
    M m = Open();
    // Unlike a salary or an experience that is no number, such an age is not refused. The
    // motivation typed with it shows that the save went through.
    m.CoachEdit().Edit().sAge = "abc";
    m.CoachEdit().Edit().sMotivation = "88";
    m.Save();
    EXPECT_EQ(Coach(11).iBirthYear, 1970);
    EXPECT_EQ(Coach(11).Motivation, 88);
}

TEST_F(CoachEditor, NamesAndAlmaMaterByTeamId) {
    Team(2).SetTeamName("Twins");
    AddTeam(3).SetTeamName("Twins");
    // This long name is listed by its abbreviation, "PPT", which also decides its place in the
    // order.
    AddTeam(4).SetTeamName("Pennsylvania Polytechnic");
    Team(4).SetTeamAbbr("PPT");
    Coach(11).iCollege = 3; // the second of two teams shown alike
    M m = Open();
    std::vector<std::string> texts;
    for (const auto& e : m.Coach().AlmaMaters()) texts.push_back(e.sText);
    // The two "Twins" cannot be told apart by text, so a save that looked the team up by its name
    // could turn college 3 into 2.
    EXPECT_EQ(texts, (std::vector<std::string>{"PPT", "Team1", "Twins", "Twins"}));
    m.CoachEdit().Edit().sFirstName = "Brandnew";
    m.Save();
    EXPECT_EQ(Coach(11).iCollege, 3) << "an unedited alma mater stays";
    // The typed first name was not in the table, so saving adds a second row for it.
    EXPECT_EQ(NameRows(true), 2);
    EXPECT_EQ(Coach(11).GetFirstName(), "Brandnew");
    EXPECT_EQ(m.ListRow(1).sName, "Brandnew Smith") << "shows at once";
}

// A name the league holds from before (an older version took one the save
// file cannot keep) is shown, not typed: the coach's other edits still save.
TEST_F(CoachEditor, ANameShownAsTheLeagueHoldsItIsNotTyped) {
    // The name goes straight into the table, past the editor's check, as a league that already
    // holds it would have it.
    AddName(true, 2, "\u0414\u043c\u0438\u0442\u0440\u0438\u0439");
    Coach(11).lFirstName = 2;
    M m = Open();
    m.CoachEdit().Edit().sMotivation = "88";
    m.Save();
    EXPECT_EQ(Coach(11).Motivation, 88);
    EXPECT_EQ(Coach(11).lFirstName, 2);
    EXPECT_TRUE(host.Messages().empty());
}

// The names in a pool that Windows-1252 cannot hold, shown as a message would.
std::vector<std::string> MisfitsIn(const clsNameList& pool) {
    // The names themselves are returned, not a count, so a failed comparison prints the offenders.
    std::vector<std::string> misfits;
    for (const auto& n : pool)
        if (!platform::Cp1252Misfits(n->GetName()).empty()) misfits.push_back(platform::ShownName(n->GetName()));
    return misfits;
}

// The coach editor's names join the pools that name new recruits, whose
// leader and player-of-the-game texts the save file keeps in Windows-1252: a
// first name whose initial, or a last name, the file cannot hold is refused
// where it is typed, each character listed apart and quoted as a received
// name is, and nothing of it reaches the tables or the pools, so the next
// recruit class holds no such name; a name inside Windows-1252 goes in as
// before and can name recruits.
TEST(CoachEditorLeague, ANameTheSaveFileCannotHoldIsRefusedAndNamesNoRecruit) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    // Both pools must start without misfits, or those found after the recruit class is built could
    // not be traced to the editor.
    ASSERT_TRUE(MisfitsIn(*modGlobals::g_oFirstNames).empty());
    ASSERT_TRUE(MisfitsIn(*modGlobals::g_oLastNames).empty());
    // The index is static and may still hold the row of an earlier test.
    M::g_iPIndex = 0;
    M m;
    m.LoadCoachEditor();
    const std::int32_t lCoach = m.SelectedId();
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoach);
    ASSERT_TRUE(pCoach);
    const std::string sFirst = pCoach->GetFirstName(), sLast = pCoach->GetLastName();
    const std::int16_t iMotivation = pCoach->Motivation;
    // This counts the rows in the database, while the pool counts below cover the lists in memory;
    // a refused name must reach neither.
    const auto rows = [](const char* sTable) {
        return modDatabase::g_dbStats.QueryValue(std::string("SELECT COUNT(*) FROM ") + sTable).AsLong();
    };
    const long long nFirstRows = rows("FirstNames"), nLastRows = rows("LastNames");
    const auto nFirstPool = modGlobals::g_oFirstNames->Count(), nLastPool = modGlobals::g_oLastNames->Count();
    // A null keeps the coach's own name. The second case has both names unfit and expects the
    // first name's message, so that one is checked first. In the third, a letter that occurs twice
    // is listed once.
    const struct {
        const char *sFirst, *sLast, *sMessage;
    } refused[] = {
        {"\u1e60ean", nullptr,
         "The first name's initial cannot hold these characters: \"\u1e60\".\nPlease choose a name without them."},
        {"\u042f\u043a\u043e\u0432", "\u0418\u0432\u0430\u043d\u043e\u0432",
         "The first name's initial cannot hold these characters: \"\u042f\".\n"},
        {"Jakob", "\u0418\u0432\u0430\u043d\u043e\u0432",
         "The last name cannot hold these characters: \"\u0418\", \"\u0432\", \"\u0430\", \"\u043d\", \"\u043e\".\n"},
        // A direction override and a line separator are quoted as "?", once.
        {nullptr, "Iva\u202eno\u2028v\u5317",
         "The last name cannot hold these characters: \"?\", \"\u5317\".\nPlease choose a name without them."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.sMessage);
        auto& f = m.CoachEdit().Edit();
        f.sFirstName = c.sFirst ? c.sFirst : sFirst;
        f.sLastName = c.sLast ? c.sLast : sLast;
        // The remaining boxes get valid values, so the name is the sole ground for refusal.
        f.sPrestige = "71";
        f.sGameplan = "66";
        // The typed motivation must differ from the stored one, or the check that it stayed the
        // same would prove nothing: a coach at 77 gets 78.
        f.sMotivation = iMotivation == 77 ? "78" : "77";
        f.asScout = {"", "2", "2", "2", "2"};
        f.asDev = {"", "60", "60", "60", "60"};
        f.sSalary = "321000";
        host.ExpectMessage(c.sMessage);
        EXPECT_FALSE(m.Save());
        EXPECT_EQ(pCoach->GetFirstName(), sFirst);
        EXPECT_EQ(pCoach->GetLastName(), sLast);
        EXPECT_EQ(pCoach->Motivation, iMotivation);
        EXPECT_EQ(rows("FirstNames"), nFirstRows);
        EXPECT_EQ(rows("LastNames"), nLastRows);
        EXPECT_EQ(modGlobals::g_oFirstNames->Count(), nFirstPool);
        EXPECT_EQ(modGlobals::g_oLastNames->Count(), nLastPool);
        EXPECT_EQ(m.Coach().Panel().sLastName, f.sLastName) << "the typed names stay";
    }
    EXPECT_EQ(host.Messages().size(), std::size(refused));

    auto& f = m.CoachEdit().Edit();
    // The other boxes still hold the valid values of the last refused case, so replacing the two
    // names is enough for the save to pass.
    f.sFirstName = "Jos\u00e9";
    f.sLastName = "M\u00fcller";
    ASSERT_TRUE(m.Save());
    EXPECT_EQ(pCoach->GetFirstName(), "Jos\u00e9");
    EXPECT_EQ(pCoach->GetLastName(), "M\u00fcller");
    EXPECT_EQ(host.Messages().size(), std::size(refused));

    // The old class is cleared and both year fields move on together before the next class is
    // built from the pools that now include the new names.
    modRecruiting::ClearRecruitClass();
    ++modGlobals::g_oConfig->iYear;
    ++modGlobals::g_oConfig->iYearStart;
    modRecruiting::BuildNextRecruitClass();
    // With no recruits the loop below would pass without checking anything.
    ASSERT_GT(modGlobals::g_oRecruits->Count(), 0);
    EXPECT_EQ(MisfitsIn(*modGlobals::g_oFirstNames), std::vector<std::string>{});
    EXPECT_EQ(MisfitsIn(*modGlobals::g_oLastNames), std::vector<std::string>{});
    // A recruit shares his id with a player, and the name is read from the player.
    for (const auto& r : *modGlobals::g_oRecruits) {
        const auto p = modGlobals::g_oPlayers->ItemById(r->Id);
        ASSERT_TRUE(p);
        // The abbreviated name is checked because a first name has to fit with its initial alone;
        // the full name serves just to identify the player in the message.
        EXPECT_EQ(platform::Cp1252Misfits(p->GetAbbrName()), "") << platform::ShownName(p->GetFullName());
    }
}

// On a league made by the game, a save without an edit changes no coordinator.
TEST(CoachEditorLeague, UneditedSavesKeepEveryCoachAsHeWas) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    M::g_iPIndex = 0;
    M m;
    m.LoadCoachEditor();
    // The coach is written out with the record layout, so one comparison covers all the fields in
    // that layout, including those the panel does not show.
    auto bytes = [](std::int32_t lId) {
        platform::BinaryWriter w;
        modRecCoach::Layout().Write(*modGlobals::g_oCoaches->ItemById(lId), w);
        return w.Bytes();
    };
    for (std::int16_t r = 1; r <= 3; ++r) {
        const std::int32_t lId = m.ListId(r);
        // A vacant post has id 0 and no coach to compare.
        if (lId == 0) continue;
        // Each save returns the list to its first row, so the row is selected anew on each pass.
        m.SelectRow(r);
        const auto before = bytes(lId);
        m.Save();
        EXPECT_EQ(bytes(lId), before) << "coach " << lId;
    }
}

} // namespace
