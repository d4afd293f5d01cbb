/*
 * Pins down the lookups between codes, names and indexes for positions, states and regions, and
 * the small formatters for class years, heights, ordinals and rating words. The expected state
 * codes sit in one array whose order is itself the contract, and both the region walk and the
 * two-byte sweep read it. No test needs a fixture or league data, so they can run in any order.
 * Much of the checking is about texts and numbers just outside a table, because the lookups answer
 * those with a fallback and not with an error.
 */
#include "common/modGlobalFunctions.h"
#include "season/modRanking.h"
#include "common/modRecruitScouting.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <set>

using namespace modGlobalFunctions;
using namespace modRecruitScouting;

TEST(CodeTables, PositionsAreExactAndBounded) {
    EXPECT_EQ(modRanking::GetPosAbbr(8), "C");
    EXPECT_EQ(modRanking::GetPosAbbr(18), "AL");
    EXPECT_EQ(modRanking::GetPosAbbr(0), "");
    EXPECT_EQ(modRanking::GetPosAbbr(19), "");
    EXPECT_EQ(modRanking::GetPosFromAbbr("AL"), 18);
    EXPECT_EQ(modRanking::GetPosFromAbbr("qb"), 0);
    EXPECT_EQ(modRanking::GetPosName(12), "Outside Linebacker");
    EXPECT_EQ(modRanking::GetAbbrFromPosName("Free Safety"), "FS");
    EXPECT_EQ(modRanking::GetAbbrFromPosName("free safety"), "");
    // The round trip also proves that no two positions share an abbreviation: with a duplicate,
    // one of the two would come back as the other's number.
    for (std::int16_t i = 1; i <= 18; ++i)
        EXPECT_EQ(modRanking::GetPosFromAbbr(modRanking::GetPosAbbr(i)), i);
}

namespace {

// Every state code in index order (index 1 first), by region.
const char* const kStateCodes[] = {
    "CT", "DE", "DC", "ME", "MD", "MA", "NH", "NJ", "NY", "NC", "PA", "RI", "VT", "VA", "WV", // AE
    "AL", "AR", "FL", "GA", "KY", "LA", "MS", "SC", "TN",                                     // SE
    "IL", "IN", "MI", "MN", "OH", "WI",                                                       // MW
    "CO", "IA", "KS", "MO", "NE", "ND", "OK", "SD", "TX",                                     // GP
    "AK", "AZ", "CA", "HI", "ID", "MT", "NV", "NM", "OR", "UT", "WA", "WY",                   // W
};

} // namespace

// Every code in index order with its region: the whole table is the contract.
TEST(CodeTables, FiftyOneStatesWithTheirRegions) {
    const auto& codes = kStateCodes;
    // The closing 52 is a sentinel one past the last state, so region r runs from firstOfRegion[r]
    // up to, but not including, firstOfRegion[r + 1]. Southeast (r = 1) covers 16 to 24, and AL at
    // 16 gets the region index 16 - 16 + 1 = 1.
    const int firstOfRegion[] = {1, 16, 25, 31, 40, 52};
    const char* regionNames[] = {"Atlantic East", "Southeast", "Midwest", "Great Plains", "West"};
    const char* regionAbbrs[] = {"AE", "SE", "MW", "GP", "W"};
    std::set<std::string> names;
    for (int r = 0; r < 5; ++r) {
        for (int idx = firstOfRegion[r]; idx < firstOfRegion[r + 1]; ++idx) {
            const std::string code = codes[idx - 1];
            SCOPED_TRACE(code);
            EXPECT_EQ(GetStateIndex(code), idx);
            EXPECT_EQ(GetStateCode(static_cast<std::int16_t>(idx)), code);
            EXPECT_EQ(GetStateRegionIndex(code), idx - firstOfRegion[r] + 1);
            EXPECT_EQ(IsKnownState(code), 1);
            EXPECT_EQ(GetRegionOfState(code), regionNames[r]);
            // The two ways to a region number agree.
            EXPECT_EQ(GetRegionNumber(GetRegionOfState(code)), r + 1);
            EXPECT_EQ(GetRegionNumberOfState(code), r + 1);
            EXPECT_EQ(GetRegionOfStateIndex(GetStateIndex(code)), r + 1);
            names.insert(GetStateName(code));
            // DC is left out because its name comes back as "DC", and the name lookup answers that
            // text with "NA".
            if (code != "DC") {
                EXPECT_EQ(GetStateAbbr(GetStateName(code)), code);
            }
        }
        EXPECT_EQ(GetRegionName(static_cast<std::int16_t>(r + 1)), regionNames[r]);
        EXPECT_EQ(GetRegionAbbr(static_cast<std::int16_t>(r + 1)), regionAbbrs[r]);
    }
    // The set drops duplicates, so 51 entries mean that each code gave a name of its own, DC's
    // included.
    EXPECT_EQ(names.size(), 51u);
}

// The lookups differ in how they treat case: "tx" has a name and an index, yet IsKnownState
// rejects it and GetRegionOfState gives it the fallback region. The fallbacks differ too: an
// unknown state lands in region 1, an unknown region name in region 5.
TEST(CodeTables, StateLookupsCaseAndFallbacks) {
    EXPECT_EQ(GetStateName("tx"), "Texas");
    EXPECT_EQ(GetStateName("xx"), "xx");
    EXPECT_EQ(GetStateName("DC"), "DC");
    EXPECT_EQ(GetStateAbbr("District of Columbia"), "DC");
    EXPECT_EQ(GetStateAbbr("DC"), "NA");
    EXPECT_EQ(GetStateAbbr("texas"), "NA");
    EXPECT_EQ(IsKnownState("tx"), 0);
    EXPECT_EQ(IsKnownState(""), 0);
    EXPECT_EQ(GetRegionOfState(""), "Atlantic East");
    EXPECT_EQ(GetRegionOfState("tx"), "Atlantic East");
    EXPECT_EQ(GetRegionNumber("Nowhere"), 5);
    EXPECT_EQ(GetRegionAbbr(0), "W");
    EXPECT_EQ(GetRegionName(6), "None");
    EXPECT_EQ(GetStateIndex("wy"), 51);
    EXPECT_EQ(GetStateIndex("Tx"), 39);
    // Texas is state 39 and the Great Plains begin at 31, hence 39 - 31 + 1 = 9.
    EXPECT_EQ(GetStateRegionIndex("tx"), 9);
    EXPECT_EQ(GetStateIndex("T"), 0);
    EXPECT_EQ(GetRegionNumberOfState("tx"), 1);
    EXPECT_EQ(GetRegionNumberOfState(""), 1);
    // Codes one letter off the capitals, too long, or cut short by a zero byte are no state.
    for (const std::string& sCode : {std::string("@A"), std::string("[A"), std::string("A["), std::string("TXX"),
                                     std::string("T\0", 2), std::string("\xff\xff"), std::string("ZZ")})
        EXPECT_EQ(IsKnownState(sCode), 0) << sCode;
    EXPECT_EQ(GetStateCode(52), "");
    EXPECT_EQ(GetStateCode(0), "");
    // Both ends of each region, plus indexes outside 1 to 51, which are drawn to the nearest
    // region: -3 and 0 give 1, and 52 gives 5.
    const std::pair<std::int16_t, std::int16_t> bounds[] = {{-3, 1}, {0, 1}, {15, 1}, {16, 2}, {24, 2}, {25, 3},
                                                            {30, 3}, {31, 4}, {39, 4}, {40, 5}, {52, 5}};
    for (auto [idx, region] : bounds) EXPECT_EQ(GetRegionOfStateIndex(idx), region) << idx;
}

// Every text of two bytes, and texts of other lengths, get the index a plain
// lookup gives: the code raised to capitals, then found in the list by a walk.
TEST(CodeTables, StateIndexOfEveryTwoByteTextMatchesAPlainWalk) {
    const auto plain = [](std::string s) -> std::int16_t {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, and bytes from 128 up can be negative as plain char.
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (std::size_t i = 0; i < std::size(kStateCodes); ++i)
            if (s == kStateCodes[i]) return static_cast<std::int16_t>(i + 1);
        return 0;
    };
    int iFound = 0;
    for (int c0 = 0; c0 < 256; ++c0)
        for (int c1 = 0; c1 < 256; ++c1) {
            // The braces build a string of exactly two bytes, so a zero byte stays part of the
            // text.
            const std::string s{static_cast<char>(c0), static_cast<char>(c1)};
            const std::int16_t iWant = plain(s);
            // An ASSERT stops at the first mismatch; an EXPECT could print up to 65536 failures.
            ASSERT_EQ(GetStateIndex(s), iWant) << c0 << " " << c1;
            ASSERT_EQ(GetStateRegionIndex(s), GetStateRegionIndex(GetStateCode(iWant))) << c0 << " " << c1;
            iFound += iWant != 0;
        }
    // The count guards the reference itself: a walk that found nothing would agree with a lookup
    // that always returns 0.
    EXPECT_EQ(iFound, 51 * 4); // each code in all four mixes of case
    for (const std::string& s : {std::string(), std::string("T"), std::string("TXX"), std::string("tx "),
                                 std::string(" tx"), std::string("CAL")})
        EXPECT_EQ(GetStateIndex(s), 0) << s;
}

TEST(CodeTables, TextFormatters) {
    EXPECT_EQ(GetClassYearName(1), "Freshman");
    EXPECT_EQ(GetClassYearName(4), "Senior");
    EXPECT_EQ(GetClassYearName(5), "");
    const std::pair<std::int16_t, const char*> heights[] = {{72, "6-0"}, {74, "6-2"}, {70, "5-10"}, {0, "0-0"}};
    for (auto [h, text] : heights) EXPECT_EQ(GetHeightText(h), text);
    // The last two digits decide before the last one does: 111 takes "th" although it ends in 1,
    // while 101 takes "st".
    const std::pair<std::int16_t, const char*> ordinals[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {0, "0th"},     {11, "11th"},   {12, "12th"},
        {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}, {123, "123rd"}};
    for (auto [n, text] : ordinals) EXPECT_EQ(GetOrdinalSuffix(n), text);
}

TEST(CodeTables, RatingWordBandsAreExclusive) {
    struct Case { double v; const char* word; const char* shortWord; };
    // Fractions fall into the band above the whole number: 89 is still Excellent, 89.5 already
    // Elite, and 29.5 is Low where 29 is Very Low.
    const Case cases[] = {
        {100, "Elite", "Elite"},       {90, "Elite", "Elite"},    {89.5, "Elite", "Elite"},
        {89, "Excellent", "Excellent"}, {70, "High", "High"},     {60, "Above Average", "Above Ave."},
        {50, "Average", "Average"},    {45, "Below Average", "Below Ave."}, {30, "Low", "Low"},
        {29.5, "Low", "Low"},          {29, "Very Low", "Very Low"}, {-5, "Very Low", "Very Low"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRatingWord(c.v), c.word) << c.v;
        EXPECT_EQ(GetRatingWordShort(c.v), c.shortWord) << c.v;
    }
}
