// The player record: position and status words, names from the pools, the
// school, home-state and injury lookups on a small setup database, class year
// and birth date, values per scouting level, the development store, the rating
// audit, career bests and copies.
#include "core/PlayerFixture.h"
#include "core/clsCoach.h"
#include "core/clsName.h"
#include "core/clsNameList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

namespace {

// The tests write to global state that the player reads, such as the name pools and the
// configuration. Resetting before and after each test keeps a name or a display scale from leaking
// into the next one.
class clsPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { modGlobals::ResetGameData(0); }
    void TearDown() override { modGlobals::ResetGameData(0); }
};

// setup.dat with only the tables and columns the player reads.
class clsPlayerLookupTest : public clsPlayerTest {
protected:
    void SetUp() override {
        clsPlayerTest::SetUp();
        modDatabase::g_dbSetup.Open(m_folders.Root() / "setup.dat", true);
        // The rows carry the edge cases: blanks around the texts in the first school and the
        // junior college, a lower-case state in the second school and a state code that does not
        // exist in the third. The only injury has id 4, so 5 can serve as a missing row.
        modDatabase::g_dbSetup.ExecuteScript(R"(
            CREATE TABLE HighSchool (Id INTEGER PRIMARY KEY, HighSchool TEXT, Hometown TEXT, State TEXT);
            CREATE TABLE JuniorCollege (Id INTEGER PRIMARY KEY, JuniorCollege TEXT, State TEXT);
            CREATE TABLE Injury (Id INTEGER PRIMARY KEY, BodyPart TEXT, InjuryType TEXT);
            INSERT INTO HighSchool VALUES (1, ' Central ', ' Dallas ', 'TX');
            INSERT INTO HighSchool VALUES (2, 'Riverside Academy', 'Springfield', 'oh');
            INSERT INTO HighSchool VALUES (3, 'Northwest', 'Nowhere', 'ZZ');
            INSERT INTO JuniorCollege VALUES (1, ' Coastal CC ', 'CA');
            INSERT INTO Injury VALUES (4, 'Knee', 'Sprain');
        )");
    }
    // The setup database is global and outlives the fixture, so it is closed here. m_folders is
    // destroyed only after TearDown, which means the file is no longer open when its folder object
    // goes.
    void TearDown() override {
        modDatabase::CloseSetupDatabase();
        clsPlayerTest::TearDown();
    }
    // A high school whose name and hometown give a text of exactly iLength
    // characters in "School (Hometown, ST)".
    static void AddSchoolOfLength(std::int32_t lId, std::size_t iLength) {
        // iLength must be at least 11, since the subtraction is unsigned and would wrap to a huge
        // count. For 38 the school name is 27 letters long.
        const std::string sSchool(iLength - 11, 'S'); // " (Town, GA)" adds 11
        modDatabase::g_dbSetup.Execute("INSERT INTO HighSchool VALUES (?, ?, 'Town', 'GA')", {lId, sSchool});
    }

    testing_support::TempFolders m_folders;
};

} // namespace

TEST_F(clsPlayerTest, PositionCodesAndAbbreviations) {
    clsPlayer p;
    const char* const abbr[] = {"QB", "RB", "FB", "WR", "TE", "OT", "OG", "C", "DE",
                                "DT", "ILB", "OLB", "CB", "FS", "SS", "K", "P"};
    // The order of the array is the numbering: code i belongs to abbr[i - 1], from QB as 1 to P as
    // 17. SetPos and GetPos must undo each other for each code.
    for (std::int16_t i = 1; i <= 17; ++i) {
        p.SetPos(abbr[i - 1]);
        EXPECT_EQ(p.pos, i);
        EXPECT_EQ(p.GetPos(), abbr[i - 1]);
    }
    // Texts that are not one of the seventeen change nothing.
    for (const char* s : {"AL", "qb", " QB", "", "LB"}) {
        // The code is set again before each text, so a wrong write by one text cannot hide behind
        // the next.
        p.pos = 5;
        p.SetPos(s);
        EXPECT_EQ(p.pos, 5) << s;
    }
    for (std::int16_t i : {0, 18, -1}) {
        p.pos = i;
        EXPECT_EQ(p.GetPos(), "") << i;
    }
}

TEST_F(clsPlayerTest, StatusYearMoraleAndInjuryWords) {
    clsPlayer p;
    const struct {
        std::int16_t iYear, iRedshirt;
        const char *sAbbr, *sYear;
    } years[] = {{1, 0, "Fr", "Freshman"}, {4, 0, "Sr", "Senior"},  {2, 1, "(So)", "(Sophomore)"},
                 {3, 2, "(Jr)", "(Junior)"}, {10, 2, "()", "()"}, {10, 0, "", ""}};
    // Either redshirt code, 1 or 2, puts the word in parentheses. Year 10 has no word, so a
    // redshirt is left with the bare "()" and any other player with an empty text.
    for (const auto& c : years) {
        p.iYear = c.iYear;
        p.iRedshirt = c.iRedshirt;
        EXPECT_EQ(p.GetYearAbbr(), c.sAbbr);
        EXPECT_EQ(p.GetYear(), c.sYear);
    }
    const struct {
        std::int16_t iCode;
        const char *sActive, *sMorale, *sReport, *sAbbr;
    } codes[] = {
        {0, "Inactive", "Upset", "", "Out"},
        {1, "Active", "Upset", "Probable", "Prob"},
        {2, "Inactive", "Frustrated", "Questionable", "Ques"},
        {3, "Practice", "Unsure", "Doubtful", "Doubt"},
        {4, "Inactive", "Content", "Out", "Out"},
        {5, "Injured Reserve", "Happy", "Out for the Season", "Out"},
        {6, "Inactive", "Upset", "Out until next Camp", "Out"},
        {7, "Inactive", "Upset", "Career Over", "Out"},
        {8, "Inactive", "Upset", "", "Out"},
    };
    // One code goes into three independent fields at once, and each getter has its own fallback:
    // "Inactive", "Upset" and an empty report. GetInjuryAbbr answers "Out" for all but codes 1 to
    // 3, even for code 0, where the report itself is empty.
    for (const auto& c : codes) {
        p.Active = c.iCode;
        p.Morale = c.iCode;
        p.InjuryReport = c.iCode;
        EXPECT_EQ(p.GetActive(), c.sActive) << c.iCode;
        EXPECT_EQ(p.GetMorale(), c.sMorale) << c.iCode;
        EXPECT_EQ(p.GetInjuryReport(), c.sReport) << c.iCode;
        EXPECT_EQ(p.GetInjuryAbbr(), c.sAbbr) << c.iCode;
    }
}

TEST_F(clsPlayerTest, PlayingStyleByPosition) {
    const struct {
        std::int16_t iPos, iType;
        const char* sStyle;
    } cases[] = {
        {1, 3, "West Coast QB"}, {2, 4, "Balanced"},     {3, 2, "Rushing FB"},   {4, 4, ""},
        {5, 1, "Blocking TE"},   {7, 2, "Finesse"},      {8, 3, "Balanced"},     {16, 2, "Accuracy"},
        {17, 1, "Power"},        {9, 1, "Pass rusher"},  {12, 2, "Coverage LB"}, {13, 3, "Zone corner"},
        {14, 2, "Blitzing safety"}, {15, 3, "Run stopper"}, {10, 0, ""},        {0, 1, ""},
    };
    // A style code has meaning only together with the position: 3 is "West Coast QB" for position
    // 1 but "Zone corner" for 13. A code without a style, such as 4 for a receiver or 0, gives an
    // empty text, and so does position 0.
    for (const auto& c : cases) {
        clsPlayer p;
        p.pos = c.iPos;
        p.iPlayerType = c.iType;
        EXPECT_EQ(p.GetPlayerType(), c.sStyle) << c.iPos << "/" << c.iType;
    }
}

TEST_F(clsPlayerTest, NamesComeFromThePoolsWithStockFallbacks) {
    // The player stores only ids. The names are looked up in the global pools when asked for, so
    // the pools must be filled before the getters are called.
    auto first = std::make_shared<clsName>();
    first->Id = 11;
    first->SetName("Marcus");
    modGlobals::g_oFirstNames->Add(first);
    auto last = std::make_shared<clsName>();
    last->Id = 22;
    last->SetName("Abernathy");
    modGlobals::g_oLastNames->Add(last);

    clsPlayer p;
    p.lFirstName = 11;
    p.lLastName = 22;
    EXPECT_EQ(p.GetFullName(), "Marcus Abernathy");
    EXPECT_EQ(p.GetAbbrName(), "M. Abernathy");

    // Neither 12 nor 0 is in its pool, so the stock names stand in, each one independently of the
    // other.
    p.lFirstName = 12;
    p.lLastName = 0;
    EXPECT_EQ(p.GetFirstName(), "John");
    EXPECT_EQ(p.GetLastName(), "Smith");
    EXPECT_EQ(p.GetFullName(), "John Smith");
    EXPECT_EQ(p.GetAbbrName(), "J. Smith");

    // Added to a text, the name is trimmed on its own and the text kept as it stands.
    auto blank = std::make_shared<clsName>();
    // An entry that exists with an empty name is not a missing entry: "John" does not step in, and
    // the abbreviated form begins with the bare dot.
    blank->Id = 13;
    blank->SetName("");
    modGlobals::g_oFirstNames->Add(blank);
    p.lFirstName = 13;
    p.lLastName = 22;
    EXPECT_EQ(p.GetAbbrName(), ". Abernathy");
    // The two blanks at the end must survive, as a caller may use them to line up columns.
    std::string s = "QB  ";
    p.AppendAbbrName(s);
    EXPECT_EQ(s, "QB  . Abernathy");
    p.lFirstName = 11;
    // AppendAbbrName puts no separator of its own between the text and the name, so a caller has
    // to add one.
    p.AppendAbbrName(s);
    EXPECT_EQ(s, "QB  . AbernathyM. Abernathy");
}

// The initial of an abbreviated name is its first letter whole, accented or
// not: the play-by-play, the box score and the coach lists show it.
TEST_F(clsPlayerTest, AbbreviatedNamesTakeTheWholeFirstLetter) {
    using Name = std::pair<std::int32_t, const char*>;
    // In UTF-8 these accented and Cyrillic capitals take two bytes each, so taking a single char
    // as the initial would leave half a letter. Id 33 goes to the last names, the other two to the
    // first names.
    for (const auto& [lId, sName] : {Name{31, "\u00c9mile"}, Name{32, "\u0416\u0435\u043d\u044f"}, Name{33, "Dupont"}}) {
        auto n = std::make_shared<clsName>();
        n->Id = lId;
        n->SetName(sName);
        (lId == 33 ? modGlobals::g_oLastNames : modGlobals::g_oFirstNames)->Add(n);
    }
    clsPlayer p;
    p.lFirstName = 31;
    p.lLastName = 33;
    EXPECT_EQ(p.GetAbbrName(), "\u00c9. Dupont");
    p.lFirstName = 32;
    EXPECT_EQ(p.GetAbbrName(), "\u0416. Dupont");
    // Coaches draw on the same two pools and must shorten names in the same way.
    clsCoach c;
    c.lFirstName = 31;
    c.lLastName = 33;
    EXPECT_EQ(c.GetAbbrName(), "\u00c9. Dupont");
}

TEST_F(clsPlayerLookupTest, SchoolTexts) {
    clsPlayer p;
    p.lHS = 1;
    p.lJC = 1;
    // GetHighSchool hands back the stored text with its blanks, while GetJC and the combined texts
    // trim their parts.
    EXPECT_EQ(p.GetHighSchool(), " Central "); // as stored
    EXPECT_EQ(p.GetJC(), "Coastal CC");
    EXPECT_EQ(p.GetHighSchoolState(0), "Central (Dallas, TX)");
    // The state in parentheses is the college's own. The hometown and the state after it come from
    // the high school row, which is why this text needs both ids to be found.
    EXPECT_EQ(p.GetJCState(0), "Coastal CC (CA), Dallas, TX");

    // An id without a row gives an empty text and no exception, unlike a database that is not
    // open.
    p.lHS = 99;
    EXPECT_EQ(p.GetHighSchool(), "");
    EXPECT_EQ(p.GetHighSchoolState(1), "");
    // The junior college is known, but without a high school there is no text.
    EXPECT_EQ(p.GetJCState(0), "");
    p.lHS = 2;
    p.lJC = 0;
    EXPECT_EQ(p.GetJC(), "");
    // Without a junior college only the hometown and state remain. The state appears here as
    // stored, whereas GetState below returns it in capitals.
    EXPECT_EQ(p.GetJCState(1), "Springfield, oh");
}

TEST_F(clsPlayerLookupTest, LongSchoolTextsDropTheHometownOnlyWhenCut) {
    // The limit is 37 characters and applies only when the argument is 1. A text of 37 passes
    // whole; one of 38 loses its hometown but keeps the state, leaving 27 letters and " (GA)".
    // With 0 the full text comes back whatever its length.
    AddSchoolOfLength(37, 37);
    AddSchoolOfLength(38, 38);
    clsPlayer p;
    p.lHS = 37;
    EXPECT_EQ(p.GetHighSchoolState(1).size(), 37u);
    p.lHS = 38;
    EXPECT_EQ(p.GetHighSchoolState(0).size(), 38u);
    EXPECT_EQ(p.GetHighSchoolState(1), std::string(27, 'S') + " (GA)");

    // "Coastal CC (CA), " is 17 characters and ", GA" 4: a 16-letter hometown
    // makes 37, a 17-letter one 38.
    modDatabase::g_dbSetup.Execute("INSERT INTO HighSchool VALUES (40, 'X', 'Sixteen Letters!', 'GA')");
    modDatabase::g_dbSetup.Execute("INSERT INTO HighSchool VALUES (41, 'X', 'Seventeen Letters', 'GA')");
    p.lJC = 1;
    p.lHS = 40;
    EXPECT_EQ(p.GetJCState(1), "Coastal CC (CA), Sixteen Letters!, GA");
    p.lHS = 41;
    EXPECT_EQ(p.GetJCState(0), "Coastal CC (CA), Seventeen Letters, GA");
    EXPECT_EQ(p.GetJCState(1), "Coastal CC (CA), GA");
}

TEST_F(clsPlayerLookupTest, HomeStateAndRegion) {
    const struct {
        std::int32_t lHS;
        const char* sState;
        std::int16_t iState;
        const char* sRegion;
        std::int16_t iRegion;
    } cases[] = {
        {1, "TX", 39, "Great Plains", 4},
        {2, "OH", 29, "Midwest", 3},  // stored in lower case
        {3, "CA", 42, "West", 5},     // unknown code
        {99, "CA", 42, "West", 5},    // no row
    };
    // An unknown code and a missing row both end as California, so the state, its number, the
    // region and the region's number always agree with each other. The lower-case "oh" must be
    // matched without regard to case, or it would fall to California too.
    for (const auto& c : cases) {
        clsPlayer p;
        p.lHS = c.lHS;
        EXPECT_EQ(p.GetState(), c.sState) << c.lHS;
        EXPECT_EQ(p.GetIdState(), c.iState) << c.lHS;
        EXPECT_EQ(p.GetRegion(), c.sRegion) << c.lHS;
        EXPECT_EQ(p.GetIdRegion(), c.iRegion) << c.lHS;
    }
}

TEST_F(clsPlayerLookupTest, InjuryTexts) {
    clsPlayer p;
    // InjuryReport is looked at before the injury row: at 0 the three texts say "OK" although
    // Health still points to an existing injury.
    p.Health = 4;
    p.InjuryReport = 0; // healed but the injury id kept
    EXPECT_EQ(p.GetInjury(), "OK");
    EXPECT_EQ(p.GetInjuryType(), "OK");
    EXPECT_EQ(p.GetInjuryPart(), "OK");
    p.InjuryReport = 2;
    // The full text joins the report word and the injury type with " - ".
    EXPECT_EQ(p.GetInjury(), "Questionable - Knee (Sprain)");
    EXPECT_EQ(p.GetInjuryType(), "Knee (Sprain)");
    EXPECT_EQ(p.GetInjuryPart(), "Knee");
    // Without a row the report word still stands alone in GetInjury, while the type and the part
    // fall back to "OK".
    p.Health = 5; // no such row
    EXPECT_EQ(p.GetInjury(), "Questionable");
    EXPECT_EQ(p.GetInjuryType(), "OK");
    EXPECT_EQ(p.GetInjuryPart(), "OK");
    // No injury id means "OK" even though InjuryReport is still 2, so both fields must be set
    // before an injury shows.
    p.Health = 0;
    EXPECT_EQ(p.GetInjury(), "OK");
}

TEST_F(clsPlayerTest, LookupsWithoutTheSetupDatabaseReachTheCaller) {
    // This fixture opens no setup database. Closing it anyway makes the test independent of
    // whatever ran before.
    modDatabase::CloseSetupDatabase();
    clsPlayer p;
    p.lHS = 1;
    EXPECT_THROW(p.GetHighSchool(), std::exception);
    // Texts that need no row do not touch the database.
    EXPECT_EQ(p.GetInjury(), "OK");
}

TEST_F(clsPlayerTest, BirthDateAndAge) {
    // Age 18 in 2010 points to 1992. A first draw of 50 or less moves the birth year back to 1991,
    // which makes the player 19.
    modGlobals::g_oConfig->iYear = 2010;
    // RandomInteger(1, 100) = Int(100u) + 1: 0.49 gives 50 (one year older), 0.5 gives 51.
    const struct {
        double dYearDraw, dMonthDraw;
        std::int16_t iDYear, iMonth, iAge;
    } cases[] = {{0.49, 0.0, 1991, 1, 19}, {0.5, 0.99, 1992, 12, 18}, {0.0, 0.5, 1991, 7, 19}};
    for (const auto& c : cases) {
        // CreateBirthdate takes the year draw first and the month draw second. The month is
        // Int(12u) + 1, so 0.99 gives 12 and 0.5 gives 7. The scope is declared after the script
        // it points to and therefore ends before it.
        platform::ScriptedRandom draws({c.dYearDraw, c.dMonthDraw});
        platform::RandomSourceScope scope(draws);
        clsPlayer p;
        EXPECT_EQ(p.CreateBirthdate(18), 0);
        EXPECT_EQ(p.iDYear, c.iDYear);
        EXPECT_EQ(p.iMonth, c.iMonth);
        // The age is the season's year less the birth year. The month plays no part: January and
        // July 1991 both give 19.
        EXPECT_EQ(p.GetAge(), c.iAge);
    }
    clsPlayer p;
    p.iDYear = 1985;
    p.iMonth = 3;
    EXPECT_EQ(p.GetSortBirthdate(), "19853");
    p.iMonth = 11;
    EXPECT_EQ(p.GetSortBirthdate(), "198511");
}

TEST_F(clsPlayerTest, ValuesPerLevelAndTheirDisplayForms) {
    clsPlayer p;
    // The value comes first, then the scouting level. The current value has to be set before the
    // future one, because SetFutureValue compares the two.
    p.SetCurrValue(72.0, 2);
    p.SetFutureValue(60.0, 2); // below the current value: the current value is kept
    EXPECT_DOUBLE_EQ(p.GetFutureValue(2), 72.0);
    p.SetFutureValue(72.0, 2);
    EXPECT_DOUBLE_EQ(p.GetFutureValue(2), 72.0);
    p.SetFutureValue(86.0, 2);
    EXPECT_DOUBLE_EQ(p.GetFutureValue(2), 86.0);
    p.RestoreFutureValue(10.0, 2); // the save file's reader stores as given
    EXPECT_DOUBLE_EQ(p.GetFutureValue(2), 10.0);
    // RestoreFutureValue left 10 here, below the current 72. The tables that follow need 86 again.
    p.SetFutureValue(86.0, 2);
    EXPECT_DOUBLE_EQ(p.GetCurrValue(3), 0.0); // levels are apart

    const struct {
        std::int16_t iOverallType, iOverride;
        double dCurr, dFuture;
    } cases[] = {
        {1, 0, 72.0, 86.0}, // as they are
        {2, 0, 13, 17},     // twenty-point scale
        {3, 0, 7, 10},      // ten-point scale
        {4, 0, 4, 5},       // stars
        {0, 0, 4, 5},
        {1, 3, 7, 10},      // the override wins over the configuration
        {3, 1, 72.0, 86.0},
    };
    // iOverallType selects the scale, and an override other than 0 takes its place for that one
    // call. The same 72 and 86 read as 13 and 17, as 7 and 10, or as 4 and 5 stars; type 0 shows
    // stars as well.
    for (const auto& c : cases) {
        modGlobals::g_oConfig->iOverallType = c.iOverallType;
        EXPECT_DOUBLE_EQ(p.GetCurrStars(2, c.iOverride), c.dCurr) << c.iOverallType << "/" << c.iOverride;
        EXPECT_DOUBLE_EQ(p.GetFutureStars(2, c.iOverride), c.dFuture) << c.iOverallType << "/" << c.iOverride;
    }

    // Star difference: stars of the future value less the current display value.
    modGlobals::g_oConfig->iOverallType = 4;
    // The future 86 is 5 stars and the current 72 shows as 4, so one star is left to gain.
    EXPECT_DOUBLE_EQ(p.GetStarDiff(2), 1.0);
    // The current value is now shown raw, and 5 less 72 would be negative. The difference stops at
    // 0.
    modGlobals::g_oConfig->iOverallType = 1; // a raw 72 is more than any star value
    EXPECT_DOUBLE_EQ(p.GetStarDiff(2), 0.0);
}

TEST_F(clsPlayerTest, DevelopmentStoreAndTrainingSplit) {
    clsPlayer p;
    // Each slot is filled with 100 plus its own number, so a value read back later tells which
    // slot it came from: 134 can only be slot 34.
    for (std::int16_t i = 1; i <= 40; ++i)
        p.SetLastYearRatings(static_cast<std::int16_t>(100 + i), i);
    // The name decides the slot: "Weight" is slot 35 and "KickAccuracy" slot 30. A name that does
    // not match exactly writes nothing, and GetDevValue reads it as 0.
    p.SetDevValue(7, "Weight");
    p.SetDevValue(8, "KickAccuracy");
    p.SetDevValue(9, "weight");  // case counts
    p.SetDevValue(9, "Tackles"); // no such rating
    EXPECT_EQ(p.GetLastYearRatings(35), 7);
    EXPECT_EQ(p.GetLastYearRatings(30), 8);
    EXPECT_EQ(p.GetLastYearRatings(29), 129); // no name reaches slot 29
    EXPECT_EQ(p.GetDevValue("Aggressiveness"), 101);
    EXPECT_EQ(p.GetDevValue("KickReturn"), 134);
    EXPECT_EQ(p.GetDevValue("Tackles"), 0);

    // The four training values are not stored apart: 1 to 4 are slots 36 to 39 of the same store.
    // SetTraining(4, 25) therefore lands in slot 39.
    EXPECT_EQ(p.GetTraining(1), 136);
    p.SetTraining(4, 25);
    EXPECT_EQ(p.GetLastYearRatings(39), 25);
    p.ClearTraining();
    for (std::int16_t i = 1; i <= 4; ++i)
        EXPECT_EQ(p.GetTraining(i), 0);
    // The neighbours on both sides, 35 and 40, show that ClearTraining touches its four slots and
    // no others.
    EXPECT_EQ(p.GetLastYearRatings(35), 7);
    EXPECT_EQ(p.GetLastYearRatings(40), 140);
    // Outside the store: read 0, write nothing.
    p.SetLastYearRatings(5, 41);
    EXPECT_EQ(p.GetLastYearRatings(41), 0);
    // Training 5 would fall on slot 40, which exists, so the store's own range check would not
    // stop it. SetTraining has to refuse the number itself.
    p.SetTraining(5, 9);
    EXPECT_EQ(p.GetLastYearRatings(40), 140);
}

TEST_F(clsPlayerTest, FullbackCardIsDerivedFromTheOverallWhenNotSet) {
    // A kicker without ratings has his game-day form as his overall.
    const struct {
        double dOverall;
        std::int16_t iCard;
    } cases[] = {{75.5, 42}, {75.0, 31}, {60.5, 31}, {60.0, 32}, {50.5, 32}, {50.0, 2}, {0.0, 2}};
    // The borders belong to the lower band: 75.5 gives 42, but exactly 75 gives 31, exactly 60
    // gives 32 and exactly 50 gives 2.
    for (const auto& c : cases) {
        clsPlayer p;
        p.pos = 16;
        p.dGameScore = c.dOverall;
        EXPECT_EQ(p.GetCardFB(), c.iCard) << c.dOverall;
        EXPECT_EQ(p.CardFB, 0); // derived, never stored
        // Any card that has been set wins over the derived one, whatever the overall is.
        p.CardFB = 5;
        EXPECT_EQ(p.GetCardFB(), 5);
    }
    clsPlayer p;
    // Card names are kept to four characters, and the blanks go first. Cutting " RB4I1" before
    // trimming it would leave only "RB4".
    p.SetCardQB("QB51X");
    p.SetCardRB(" RB4I1");
    EXPECT_EQ(p.GetCardQB(), "QB51");
    EXPECT_EQ(p.GetCardRB(), "RB4I");
}

TEST_F(clsPlayerTest, AuditClampsCurrentRatingsInItsOwnOrder) {
    // Every audited rating at 0 takes one draw, in a fixed order: draw k gives
    // (k mod 10) + 1.
    std::vector<double> draws;
    // Each draw sits in the middle of its tenth, away from the borders where rounding could tip
    // it: k = 7 gives 0.75, which becomes 8. There are 29 draws, one for each audited rating.
    for (int k = 0; k < 29; ++k)
        draws.push_back((k % 10 + 0.5) / 10.0);
    platform::ScriptedRandom source(draws);
    platform::RandomSourceScope scope(source);
    clsPlayer p;
    p.PlayerAttr().WorkEthic = 130; // not audited
    p.AuditSkills();
    // The script must be used up exactly. A rating added to the audit or taken out of it changes
    // this count and shifts the values after it.
    EXPECT_EQ(source.Remaining(), 0u);
    const clsPlayerSkills& s = p.PlayerSkills();
    const clsPlayerAttr& a = p.PlayerAttr();
    // Draws 0 to 18 go to the skills and 19 to 28 to the attributes. Tackling, on draw 18, gets 9
    // and Acceleration, on draw 19, gets 10.
    EXPECT_EQ(s.Coverage, 1);
    EXPECT_EQ(s.Hands, 2);
    EXPECT_EQ(s.KickAccuracy, 3);
    EXPECT_EQ(s.PassAccuracy, 8);
    EXPECT_EQ(s.PassBlock, 9);
    EXPECT_EQ(s.PassRush, 10);
    EXPECT_EQ(s.Tackling, 9);   // draw 18
    EXPECT_EQ(a.Acceleration, 10); // draw 19
    EXPECT_EQ(a.Aggressiveness, 1);
    EXPECT_EQ(a.Strength, 9);   // draw 28
    EXPECT_EQ(a.WorkEthic, 130);
    // Discipline is not audited either: it stays at 0, where an audited rating would have been
    // drawn.
    EXPECT_EQ(a.Discipline, 0);

    // Above the ceiling comes down to it; above 100 to 100 first.
    platform::ScriptedRandom more({0.45});
    // This scope lies inside the first and takes over from the used-up script. Its one draw, 0.45,
    // gives Int(4.5) + 1 = 5, the value expected for Tackling although its ceiling is 3.
    platform::RandomSourceScope scope2(more);
    auto q = core_tests::MakeRatedPlayer(2);
    // The ceilings start as copies of the current ratings, in objects of their own. Only the
    // ratings changed below can then differ from their ceiling, and changing one side does not
    // move the other.
    q->SetPotPlayerAttr(std::make_shared<clsPlayerAttr>(q->PlayerAttr()));
    q->SetPotPlayerSkills(std::make_shared<clsPlayerSkills>(q->PlayerSkills()));
    q->PlayerAttr().Speed = 95;
    q->PotPlayerAttr().Speed = 80;
    // The ceiling of 110 alone would let 110 through, so the general limit of 100 has to apply as
    // well.
    q->PlayerSkills().Running = 120;
    q->PotPlayerSkills().Running = 110;
    q->PlayerSkills().Tackling = 5;
    q->PotPlayerSkills().Tackling = 3; // a low draw may still pass the ceiling
    q->AuditSkills();
    EXPECT_EQ(q->PlayerAttr().Speed, 80);
    EXPECT_EQ(q->PlayerSkills().Running, 100);
    EXPECT_EQ(q->PlayerSkills().Tackling, 5);
    EXPECT_EQ(q->PlayerSkills().Hands, 43);
}

TEST_F(clsPlayerTest, CareerBestsAndTheirTitles) {
    clsPlayer p;
    // The arguments are value, opponent, year and slot, and the slots run from 1 to 5. Slot 3 gets
    // 30, 103 and 2003.
    for (std::int16_t i = 1; i <= 5; ++i)
        p.SetRecord(static_cast<std::int16_t>(10 * i), static_cast<std::int16_t>(i + 100),
                    static_cast<std::int16_t>(2000 + i), i);
    const clsRecord r = p.GetRecord(3);
    EXPECT_DOUBLE_EQ(r.dValue, 30.0);
    EXPECT_EQ(r.iOpp, 103);
    EXPECT_EQ(r.iYear, 2003);

    const struct {
        std::int16_t iPos;
        std::array<const char*, 5> asTitles;
    } cases[] = {
        {7, {"Run blocks", "Pancakes", "", "", ""}},
        {4, {"Receptions", "Receiving yards", "Longest catch", "Rushing Yards", "Touchdowns"}},
        {3, {"Rushes", "Rushing yards", "Longest run", "Receiving yards", "Touchdowns"}},
        {14, {"Tackles", "Sacks", "Passes defensed", "Interceptions", "TD"}},
        {16, {"FGs made", "FG attempts", "Longest FG", "Points", ""}},
        {17, {"Punts", "Punting yards", "Net yards", "Longest punt", "Inside 20"}},
        {0, {"keep", "keep", "keep", "keep", "keep"}}, // left as they are
    };
    for (const auto& c : cases) {
        p.pos = c.iPos;
        std::array<std::string, 6> asTitles;
        // The filler tells a title that was cleared from one that was never touched. A position
        // with fewer titles must overwrite the rest with empty texts, while position 0 leaves the
        // whole list alone.
        asTitles.fill("keep");
        std::array<clsRecord, 6> aoRecords{};
        p.GetPersonalBestList(asTitles, aoRecords);
        for (std::size_t i = 1; i <= 5; ++i) {
            EXPECT_EQ(asTitles[i], c.asTitles[i - 1]) << c.iPos << " title " << i;
            // The records are copied for every position, including 0, where no titles are written.
            EXPECT_DOUBLE_EQ(aoRecords[i].dValue, 10.0 * static_cast<double>(i)) << c.iPos;
        }
    }
}

TEST_F(clsPlayerTest, PotentialReportAddsABlankPerSlot) {
    clsPlayer p;
    p.pos = 6;
    // A player without ratings still gets one blank for each of the five slots, so the length
    // alone shows how many slots were visited.
    EXPECT_EQ(p.GetPotentialReport(), "     ");
    p.SetScoutPotential(3, 2);
    EXPECT_EQ(p.GetScoutPotential(2), 3);
    EXPECT_EQ(p.GetPotentialComments(2), 3);
    // Code 18 lies past the last position, so no slot is visited and the text stays empty.
    p.pos = 18;
    EXPECT_EQ(p.GetPotentialReport(), "");
}

TEST_F(clsPlayerTest, RatingSetsAreMadeOnFirstReadAndACopyHasItsOwn) {
    clsPlayer p;
    // Reading a set that was never given creates it with zeros, so a caller can use the reference
    // without testing for null.
    EXPECT_EQ(p.PotPlayerSkills().Coverage, 0);
    auto pShared = std::make_shared<clsPlayerAttr>();
    // SetPlayerAttr keeps the pointer and makes no copy, so later changes through pShared reach
    // the player. Whoever keeps the pointer shares the ratings.
    p.SetPlayerAttr(pShared);
    pShared->Speed = 77; // the player holds the set he was given
    EXPECT_EQ(p.PlayerAttr().Speed, 77);

    // Copying a player must duplicate the rating sets. If only the pointers were copied, lowering
    // the copy's Speed to 40 would lower the original's as well.
    clsPlayer copy = p;
    copy.PlayerAttr().Speed = 40;
    EXPECT_EQ(p.PlayerAttr().Speed, 77);
    EXPECT_EQ(copy.PlayerAttr().Speed, 40);

    p.SetPlayerAttr(nullptr); // an empty set starts afresh on the next read
    EXPECT_EQ(p.PlayerAttr().Speed, 0);
}

TEST_F(clsPlayerTest, SetsMadeTogetherStayApartAndASetGivenBeforehandIsKept) {
    auto p = std::make_unique<clsPlayer>();
    // Four different values go into the four sets, so two sets sharing the same memory would show
    // up as a wrong number below.
    p->PlayerSkills().Hands = 1; // the first read makes all four
    p->PotPlayerSkills().Hands = 2;
    p->PlayerAttr().Speed = 3;
    p->PotPlayerAttr().Speed = 4;
    EXPECT_EQ(p->PlayerSkills().Hands, 1);
    EXPECT_EQ(p->PotPlayerSkills().Hands, 2);
    EXPECT_EQ(p->PlayerAttr().Speed, 3);
    EXPECT_EQ(p->PotPlayerAttr().Speed, 4);

    p->SetPlayerSkills(nullptr); // one replaced: the others stand
    EXPECT_EQ(p->PlayerSkills().Hands, 0);
    EXPECT_EQ(p->PotPlayerSkills().Hands, 2);
    // The copy is const, so its getters must work on a const player. Destroying the original
    // before the reads proves that the copy's sets do not depend on it.
    const clsPlayer copy = *p;
    p.reset();
    EXPECT_EQ(copy.PotPlayerAttr().Speed, 4);
    EXPECT_EQ(copy.PlayerAttr().Speed, 3);

    clsPlayer q;
    const auto pGiven = std::make_shared<clsPlayerSkills>();
    pGiven->Hands = 9;
    // The set is handed over before any read. The first read then creates only the three that are
    // missing, and the address comparison below shows that the given object itself stays in place.
    q.SetPotPlayerSkills(pGiven);
    q.PlayerAttr().Speed = 5;
    EXPECT_EQ(&q.PotPlayerSkills(), pGiven.get());
    EXPECT_EQ(q.PlayerSkills().Hands, 0);
    EXPECT_EQ(q.PotPlayerAttr().Speed, 0);
}
