// The athletic director's formulas against data/director.txt: finance, the
// staff budget's bands and board steps, the offer cost and weekly recruiting
// budget, the dots and the names.
#include "StaffData.h"

#include "core/modGlobals.h"
#include "platform/Random.h"
#include "staff/clsAD.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace staff_test;

namespace {

// Fixture for the formula tests: each one starts from reset game data holding only team 1, works
// out its expected figures from the rows of director.txt, and runs the director's method under
// scripted draws.
class AthleticDirector : public ::testing::Test {
protected:
    clsAD ad;
    void SetUp() override {
        modGlobals::ResetGameData(0);
        // The second grade, 3, is the one the recruiting budget's expectations look up under
        // "grade"; a test that changes it has to set 3 again before relying on those figures.
        roster_test::AddTeam(1).SetGrades(4, 3);
    }
    void TearDown() override { modGlobals::ResetGameData(0); }

    // Runs fn with the given draws as the random source and returns its result. Every draw must be
    // used up, so a formula that draws less often than expected fails here. The result is held in
    // a variable, so fn must return a value even when the call under test gives none.
    template <class Fn>
    static auto Scripted(std::vector<double> draws, Fn fn) {
        platform::ScriptedRandom source(std::move(draws));
        platform::RandomSourceScope scope(source);
        auto result = fn();
        EXPECT_EQ(source.Remaining(), 0u);
        return result;
    }
    // The row of a banded table for a value: the first whose "above" it passes.
    static Words RowFor(const char* sKind, double d) {
        // The first match wins, so the rows must run from the highest mark down. The comparison is
        // strict: a value exactly on a mark falls to a later row. "any" is tested first because
        // stod would throw on it.
        for (const auto& w : Rows("director.txt", sKind))
            if (w[0] == "any" || d > std::stod(w[0]))
                return w;
        return {};
    }
    // The amount listed for exactly this grade, or the "other" row's amount when that row is
    // reached first; 0 if neither is found. Whole and half grades are exact as doubles, so == is
    // reliable.
    static double Step(const char* sKind, double dGrade) {
        for (const auto& w : Rows("director.txt", sKind))
            if (w[0] == "other" || std::stod(w[0]) == dGrade)
                return std::stod(w[1]);
        return 0;
    }
    static clsTeam& Team() { return *modGlobals::g_oTeams->ItemById(1); }
};

} // namespace

TEST_F(AthleticDirector, FinanceIsTheRoundedAverageMovedByThePrestigeGrade) {
    for (const double dLevel : {2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 45.0})
        for (const bool bTop : {false, true}) {
            const std::string sRow = dLevel < 3 ? "<3" : dLevel == 3 ? "=3" : dLevel == 4 ? "=4" : "other";
            Words w;
            for (const auto& r : Rows("director.txt", "finance"))
                if (r[0] == sRow) w = r;
            // Finance ranges are written with ".." so that a bound may carry its own minus sign.
            const Range draw = ParseRange(w[2], "..");
            const int iSign = w[1] == "+" ? 1 : -1;
            // 70 and 59 average 64.5, which rounds to the even 64.
            Scripted({bTop ? kTop : 0.0}, [&] { ad.SetFinance(70, 59, dLevel); return 0; });
            // The sign applies to the drawn amount, so in a "-" row the top draw gives the lowest
            // finance: a range of 1..5 would give 63 at the bottom and 59 at the top.
            EXPECT_EQ(ad.iFinance, 64 + iSign * (bTop ? draw.hi : draw.lo)) << "grade " << dLevel;
        }
}

TEST_F(AthleticDirector, TheStaffBudgetByPrestigeBandFinanceAndBoard) {
    std::vector<double> adPrestige{84, 29.5, 29, 0};
    for (const auto& w : Rows("director.txt", "budget"))
        if (w[0] != "any") {
            // Both sides of each mark: one above it lies in the band, the mark itself belongs to a
            // lower one.
            adPrestige.push_back(std::stod(w[0]) + 1);
            adPrestige.push_back(std::stod(w[0]));
        }
    for (const double dPrestige : adPrestige) {
        // A budget row holds the prestige mark, the finance mark, the high range and the low
        // range. With "-" for the finance mark, finance does not matter: 60 is only a filler, and
        // 60 and 61 must both take the last range.
        const Words w = RowFor("budget", dPrestige);
        // Finance on the band's mark takes the low range, above it the high one.
        const std::int16_t iMark = w[1] == "-" ? std::int16_t{60} : static_cast<std::int16_t>(std::stoi(w[1]));
        for (const std::int16_t iFinance : {iMark, static_cast<std::int16_t>(iMark + 1)})
            for (const bool bTop : {false, true}) {
                ad.iFinance = iFinance;
                const Range r = ParseRange(w[iFinance > iMark && w[1] != "-" ? 2 : 3]);
                const double d = Scripted({bTop ? kTop : 0.0}, [&] { return ad.SetTeamBudget(dPrestige, 3); });
                // The ranges count in units of 10,000, while the board's step is added in full.
                EXPECT_EQ(d, (bTop ? r.hi : r.lo) * 10000.0 + Step("board", 3))
                    << "prestige " << dPrestige << " finance " << iFinance;
            }
    }
    ad.iFinance = 70;
    for (const double dBoard : {5.0, 4.0, 3.0, 2.0, 1.0, 0.0, 2.5}) {
        const double d = Scripted({0.0}, [&] { return ad.SetTeamBudget(80, dBoard); });
        EXPECT_EQ(d, 2410000 + Step("board", dBoard)) << "board " << dBoard;
    }
}

TEST_F(AthleticDirector, TheOfferCostAndWeeklyBudgetByLevelShipsAndGrade) {
    const std::int32_t lCounted = std::stoi(Lines("director.txt", "countedships").at(0));
    std::vector<double> adLevel{29};
    for (const auto& w : Rows("director.txt", "offer"))
        if (w[0] != "any") adLevel.push_back(std::stod(w[0]) + 1);
    for (const double dLevel : adLevel)
        for (const bool bTop : {false, true}) {
            const Words w = RowFor("offer", dLevel);
            const Range r = ParseRange(w[1]);
            const std::int32_t lCost = RoundTo(bTop ? r.hi : r.lo, 250);
            const double d = Scripted({bTop ? kTop : 0.0}, [&] { return ad.SetRecBudget(dLevel, 10, 1); });
            EXPECT_EQ(Team().RecPerOffer, lCost) << "level " << dLevel;
            EXPECT_EQ(Team().RecPerOffer % 250, 0);
            // Two offers' cost for each open scholarship left after the row's deduction, plus the
            // grade's multiple of one offer. At level 66 with a cost of 3,000, that is 2 * 10 *
            // 3,000 = 60,000 plus 0.5 * 3,000 = 1,500.
            EXPECT_EQ(d, 2.0 * (10 - std::stoi(w[2])) * lCost + Step("grade", 3) * lCost) << "level " << dLevel;
        }
    // Above 89 every draw rounds to 3,750.
    EXPECT_EQ(Scripted({0.5}, [&] { return ad.SetRecBudget(95, 10, 1); }), 2.0 * 10 * 3750 + 1875);

    // Level 66, ten open scholarships, a cost of 3,000 and grade 3: 61,500.
    EXPECT_EQ(Scripted({kTop}, [&] { return ad.SetRecBudget(66, 10, 1); }), 61500);
    EXPECT_EQ(Team().RecPerOffer, 3000);

    for (const double dGrade : {1.0, 2.0, 3.0, 4.0, 5.0, 0.0}) {
        Team().SetGrades(4, dGrade);
        const double d = Scripted({0.0}, [&] { return ad.SetRecBudget(66, 10, 1); });
        EXPECT_EQ(d, 2.0 * 10 * 2750 + Step("grade", dGrade) * 2750) << "grade " << dGrade;
    }
    // More than 20 open scholarships count as 20; none or fewer than none go
    // below zero as they come.
    Team().SetGrades(4, 3);
    // The cap comes before the row's deduction of one: 25 becomes 20, then 19, giving 76,000 +
    // 1,000. With -3 open the same steps give -16,000 + 1,000 = -15,000.
    EXPECT_EQ(Scripted({0.0}, [&] { return ad.SetRecBudget(50, 25, 1); }), 2.0 * (lCounted - 1) * 2000 + 1000);
    EXPECT_EQ(Scripted({0.0}, [&] { return ad.SetRecBudget(66, 0, 1); }), 1375);
    EXPECT_EQ(Scripted({0.0}, [&] { return ad.SetRecBudget(50, -3, 1); }), 2.0 * -4 * 2000 + 1000);
}

TEST_F(AthleticDirector, AnUnknownTeamGetsNoRecruitingBudget) {
    Team().RecPerOffer = 1234;
    // Team 2 does not exist, so no draw is scripted, and team 1's offer cost must stay untouched.
    EXPECT_EQ(Scripted({}, [&] { return ad.SetRecBudget(70, 10, 2); }), 0.0);
    EXPECT_EQ(Team().RecPerOffer, 1234);
}

TEST_F(AthleticDirector, LevelsShowAsDotsByBand) {
    for (const auto& w : Rows("director.txt", "dot")) {
        // Rows splits at blanks, so a word such as "Very Good" is joined again from the third
        // field on.
        std::string sWord = w[2];
        for (std::size_t i = 3; i < w.size(); ++i) sWord += " " + w[i];
        const std::int16_t iLevel = w[0] == "any" ? std::int16_t{29} : static_cast<std::int16_t>(std::stoi(w[0]) + 1);
        // One level goes to all three fields because the three images share the same bands.
        ad.iFinance = ad.iCompliance = ad.iAcademics = iLevel;
        for (const auto& dot : {ad.GetFinanceImage(), ad.GetComplianceImage(), ad.GetAcademicsImage()}) {
            EXPECT_EQ(std::filesystem::path(dot.sPath).filename().string(), w[1]) << iLevel;
            EXPECT_EQ(dot.sWord, sWord) << iLevel;
        }
    }
    ad.iFinance = 150; // no clamp: beyond the scale is the top band
    EXPECT_EQ(ad.GetFinanceImage().sWord, "Very Good");
    ad.iFinance = -20;
    EXPECT_EQ(ad.GetFinanceImage().sWord, "Poor");
}

TEST_F(AthleticDirector, NamesComeFromThePools) {
    auto first = std::make_shared<clsName>();
    first->Id = 7;
    first->SetName("Walter");
    modGlobals::g_oFirstNames->Add(first);
    auto last = std::make_shared<clsName>();
    last->Id = 9;
    last->SetName("Brennan");
    modGlobals::g_oLastNames->Add(last);
    ad.lFirstName = 7;
    ad.lLastName = 9;
    EXPECT_EQ(ad.GetFirstName(), "Walter");
    EXPECT_EQ(ad.GetLastName(), "Brennan");
    EXPECT_EQ(ad.GetFullName(), "Walter Brennan");
    EXPECT_EQ(ad.GetAbbrName(), "W. Brennan");
    // The pool shares this object, so the new name shows at the next call. In UTF-8 this letter
    // takes two bytes, and cutting after one would leave a broken character.
    first->SetName("\u00c9douard"); // the initial is a whole letter
    EXPECT_EQ(ad.GetAbbrName(), "\u00c9. Brennan");
}
