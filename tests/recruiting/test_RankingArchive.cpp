// The rankings archive without its screen, on copies of the shipped
// databases with high schools and signed classes the tests write: paging,
// the points order, header sorts from the fixed order table, the filters as
// bound values and the empty page of a query that cannot run.
#include "recruiting/clsHSRatingsModel.h"

#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/TestLeague.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Archive = clsHSRatingsModel;

// Each test writes its own rows into the setup or stats database, loads one of the two rankings
// into the archive, then drives it by header clicks, box choices and scrolling, and reads back the
// cell texts. The league is declared before the archive, so it is built first and destroyed last.
// The databases and the configuration are globals shared with the model, so rows and seasons must
// be in place before the load that reads them.
class RankingArchive : public ::testing::Test {
protected:
    testing_support::TestLeague league{testing_support::eLeague::Small};
    Archive archive;

    // Set in the body, after the league and the archive are built, so a value left by either
    // constructor is overwritten.
    RankingArchive() { modGlobals::g_iReady = 1; }

    // Replaces the high schools by n schools of Georgia named S001..; school k
    // has k five-star recruits (so the points run with k) and prestige k % 7.
    static void HighSchools(int n, const char* sState = "GA", int iRegion = 2) {
        // The old schools go first: this frees the IDs 1 to n and makes the number of rows found
        // depend on n alone.
        auto& db = modDatabase::g_dbSetup;
        db.Execute("DELETE FROM HighSchool");
        for (int k = 1; k <= n; ++k) {
            char sName[16];
            // Three digits keep the text order equal to the order of k up to 999. School 40
            // becomes S040 with prestige 5 and forty five-star recruits.
            std::snprintf(sName, sizeof sName, "S%03d", k);
            db.Execute("INSERT INTO HighSchool (ID, HighSchool, Hometown, State, Region, Prestige, FiveStar) "
                       "VALUES (?, ?, 'Town', ?, ?, ?, ?)",
                       {k, std::string(sName), sState, iRegion, k % 7, k});
        }
    }
    // n signed classes of team 1 in seasons 2001.., class rank k, points 10 k.
    static void Classes(int n, int iTeam = 1) {
        // Points rise with the rank number, so rank 1 has the fewest points and a list by points
        // runs against a list by rank. Nothing is deleted here: a caller that counts rows must
        // empty the table first.
        for (int k = 1; k <= n; ++k)
            modDatabase::g_dbStats.Execute(
                "INSERT INTO RecruitRanking (Season, TeamId, Rank, Total, FiveStar, Ave, Points) VALUES (?, ?, ?, 20, 1, "
                "2.345, ?)",
                {2000 + k, iTeam, k, 10 * k});
    }
    // Row 1 is the top row on show, not the first row of the result, and at() throws for a column
    // the row does not have.
    std::string CellText(std::int16_t iRow, std::size_t iCol) const { return archive.GridRow(iRow).aCells.at(iCol).sText; }
    // The box is found by its name, since its meaning changes with the mode. A name that matches
    // no box chooses nothing, without an error.
    void Pick(const std::string& sBox, const std::string& sText) {
        for (std::size_t i = 0; i < archive.Boxes().size(); ++i)
            if (archive.Boxes()[i].sName == sBox) archive.Choose(i, sText);
    }
};

TEST_F(RankingArchive, OrderTableIsTheWrittenOne) {
    std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/recruiting/data/recruit_list_tables.txt");
    int iLines = 0;
    for (std::string s; std::getline(in, s);) {
        // The file holds other tables too. Searching backwards from position 0 matches only at the
        // start of the line.
        if (s.rfind("order ", 0) != 0) continue;
        ++iLines;
        std::istringstream line(s);
        std::string sKind;
        int iMode = 0, iCode = 0;
        line >> sKind >> iMode >> iCode;
        // The two texts stand after separators of three characters each, hence the steps of 3. In
        // "order 1 3 | A | B" the first, A, belongs to direction 1 and B to direction 0.
        const auto a = s.find(" | "), b = s.find(" | ", a + 3);
        EXPECT_EQ(Archive::OrderBy(static_cast<std::int16_t>(iMode), static_cast<std::int16_t>(iCode), 1),
                  s.substr(a + 3, b - a - 3))
            << s;
        EXPECT_EQ(Archive::OrderBy(static_cast<std::int16_t>(iMode), static_cast<std::int16_t>(iCode), 0), s.substr(b + 3))
            << s;
    }
    // A file that is absent or has no order lines would skip every comparison and let the test
    // pass.
    EXPECT_GT(iLines, 0);
    // A column without an order gives an empty text, here code 0 of mode 1 and code 12 of mode 2.
    EXPECT_EQ(Archive::OrderBy(1, 0, 1), "");
    EXPECT_EQ(Archive::OrderBy(2, 12, 1), "");
}

TEST_F(RankingArchive, ClassesPageByRowCountAndKeepTheirRank) {
    struct Case {
        int iRows;
        bool bEnabled;
        // The page has 34 rows, so the last top row is the count less 33: 35 gives 2 and 100 gives
        // 67. A list that fits the page has its bar disabled, with the maximum at 2.
        std::int32_t lMax;
    } cases[] = {{34, false, 2}, {35, true, 2}, {100, true, 67}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iRows);
        // Without this the classes of the case before would be counted again.
        modDatabase::g_dbStats.Execute("DELETE FROM RecruitRanking");
        Classes(c.iRows);
        archive.LoadRecruitRanking();
        EXPECT_EQ(modGlobals::g_iScreen, 51);
        EXPECT_EQ(archive.Heading(), "Recruit class rankings");
        EXPECT_EQ(archive.RowsFound(), c.iRows);
        EXPECT_EQ(archive.Scroll().bEnabled, c.bEnabled);
        EXPECT_EQ(archive.Scroll().lMax, c.lMax);
        EXPECT_EQ(CellText(1, 0), std::to_string(c.iRows) + ".") << "points first, the number the class rank";
        // The stored average 2.345 is shown rounded to two decimals.
        EXPECT_EQ(CellText(1, 5), "2.35");
        archive.ScrollChanged(c.lMax);
        // With 34 rows the bar is disabled, so the scroll is ignored and the top stays at 1.
        EXPECT_EQ(archive.First(), c.bEnabled ? c.lMax : 1);
        // With 100 rows the top is 67, so grid row 34 shows place 67 + 33 = 100, the class with
        // the fewest points and therefore rank 1.
        EXPECT_EQ(CellText(34, 0), "1.") << "the last page ends on the last row";
        EXPECT_TRUE(archive.GridRow(34).bFilled);
    }
}

TEST_F(RankingArchive, HighSchoolsSortByHeaderAndFiltersReturnToPoints) {
    // A league without the view would show the empty page, and each check below would fail for the
    // wrong reason.
    ASSERT_TRUE(modDatabase::g_dbSetup.ViewExists("HSPoints"));
    HighSchools(40);
    // Schools 37 to 40 move to the Midwest. They have the most points, so S040 leads both the full
    // list and the filtered one.
    modDatabase::g_dbSetup.Execute("UPDATE HighSchool SET State = 'OH', Region = 3 WHERE ID > 36");
    archive.LoadHSRanking();
    EXPECT_EQ(archive.Heading(), "High School rankings");
    EXPECT_EQ(archive.Columns()[1].sCaption, "High School");
    EXPECT_EQ(CellText(1, 1), "S040");
    EXPECT_EQ(CellText(1, 11), "10000") << "250 a five-star recruit";
    EXPECT_EQ(CellText(1, 5), "Very Low") << "prestige 40 % 7 = 5";
    // Leaves the first page, so that the return to row 1 after the header click can be seen. Forty
    // rows allow tops up to 7.
    archive.ScrollChanged(5);
    archive.CellClick(1, 0); // "High School"
    EXPECT_EQ(archive.First(), 1);
    EXPECT_EQ(CellText(1, 0), "1.");
    EXPECT_EQ(CellText(1, 1), "S001") << "the number follows the shown order";
    // A second click on the same header turns the order round, which brings direction 0.
    archive.CellClick(1, 0);
    EXPECT_EQ(CellText(1, 1), "S040");
    EXPECT_EQ(archive.SortDirection(), 0);
    archive.CellClick(1, 3); // a data row does nothing
    EXPECT_EQ(CellText(1, 1), "S040");

    // The region already in force runs nothing: the order and page stay.
    archive.ScrollChanged(3);
    Pick("cmbRegion", "All regions");
    EXPECT_EQ(archive.First(), 3);
    Pick("cmbRegion", "Midwest");
    EXPECT_EQ(archive.RowsFound(), 4);
    EXPECT_EQ(CellText(1, 1), "S040") << "back to the points order";
    EXPECT_EQ(archive.State(), "All");
    Pick("cmbState", "Ohio");
    EXPECT_EQ(archive.RowsFound(), 4);
    // Michigan belongs to the chosen region but has no school here, so the query runs and finds
    // nothing.
    Pick("cmbState", "Michigan");
    EXPECT_EQ(archive.RowsFound(), 0);
    EXPECT_FALSE(archive.GridRow(1).bFilled);
    EXPECT_FALSE(archive.Scroll().bEnabled);
    EXPECT_EQ(archive.SortCode(), 1) << "the stored sort outlives the filters";
}

TEST_F(RankingArchive, PrestigeWords) {
    // The values are those k % 7 can give. The scale runs downwards from 1, and 0, 5 and 6 share
    // the lowest word.
    const std::pair<int, const char*> cases[] = {{0, "Very Low"}, {1, "Very High"}, {2, "High"}, {3, "Average"},
                                                 {4, "Low"},      {5, "Very Low"},  {6, "Very Low"}};
    for (const auto& [i, s] : cases) EXPECT_EQ(Archive::PrestigeWord(i), s) << i;
}

TEST_F(RankingArchive, ClassFiltersKeepTheSortAndMatchAnApostrophe) {
    auto& db = modDatabase::g_dbStats;
    // The doubled quote is SQL for one apostrophe, so the stored name is St. Mary's. Pasted into a
    // statement as it is, that name would end the literal early; as a bound value it matches.
    db.Execute("UPDATE Teams SET SchoolName = 'St. Mary''s' WHERE Id = 2");
    Classes(3, 1);
    Classes(2, 2);
    // The season list starts one year after the career start: 2001 is left out although classes of
    // 2001 exist and are listed under "All".
    modGlobals::g_oConfig->iCareerStart = 2001;
    modGlobals::g_oConfig->iYear = 2003;
    archive.LoadRecruitRanking();
    const auto& seasons = archive.Boxes()[0].asItems;
    EXPECT_EQ(seasons, (std::vector<std::string>{"All", "2002", "2003"}));
    archive.CellClick(3, 0); // "Year"
    EXPECT_EQ(CellText(1, 3), "2001");
    // In this mode the box cmbState takes the school and cmbRegion the season.
    Pick("cmbState", "St. Mary's");
    EXPECT_EQ(archive.RowsFound(), 2);
    EXPECT_EQ(CellText(1, 1), "St. Mary's");
    EXPECT_EQ(CellText(1, 3), "2001") << "the header sort stays in force";
    Pick("cmbRegion", "2002");
    // School 2 has classes in 2001 and 2002, so the season narrows the two rows already filtered
    // by school to one.
    EXPECT_EQ(archive.RowsFound(), 1);

    // The first season offers no season but "All".
    modGlobals::g_oConfig->iYear = 2001;
    archive.LoadRecruitRanking();
    EXPECT_EQ(archive.Boxes()[0].asItems, (std::vector<std::string>{"All"}));
    EXPECT_EQ(archive.SortCode(), 3) << "switching modes keeps the stored sort";
}

TEST_F(RankingArchive, AQueryThatCannotRunShowsTheEmptyPage) {
    HighSchools(40);
    archive.LoadHSRanking();
    // Shows that the page was filled before, so the empty page below comes from the failed query.
    ASSERT_TRUE(archive.GridRow(1).bFilled);
    modDatabase::g_dbSetup.Execute("DROP VIEW HSPoints");
    // Another region has to be chosen, because the one already in force would run no query.
    Pick("cmbRegion", "Southeast");
    EXPECT_EQ(archive.RowsFound(), 0);
    EXPECT_FALSE(archive.GridRow(1).bFilled);
    EXPECT_FALSE(archive.Scroll().bEnabled);
}

} // namespace
