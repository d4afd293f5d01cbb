// The position change's constexpr tables held against the copy written down
// from the design in tests/league/data/position_change_tables.txt.
#include "league/modPlayerPosTables.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace modPlayerPos::tables;
using modRatings::Rating;

// Turns the words of the text file into enum values. Lookups use at(), which throws on an unknown
// word, so a misspelt name fails the test instead of passing as a default value.
const std::map<std::string, Rating> kNames{
    {"Hands", Rating::Hands},         {"PassAccuracy", Rating::PassAccuracy},
    {"PassTouch", Rating::PassTouch}, {"Running", Rating::Running},
    {"RouteRunning", Rating::RouteRunning}, {"RunBlock", Rating::RunBlock},
    {"PassBlock", Rating::PassBlock}, {"PassRush", Rating::PassRush},
    {"PointOfAttack", Rating::PointOfAttack}, {"Tackling", Rating::Tackling},
    {"Coverage", Rating::Coverage},   {"ArmStrength", Rating::ArmStrength},
    {"Instincts", Rating::Instincts}, {"Intelligence", Rating::Intelligence},
    {"Agility", Rating::Agility},     {"Acceleration", Rating::Acceleration},
    {"Speed", Rating::Speed},         {"Strength", Rating::Strength},
    {"Aggressiveness", Rating::Aggressiveness}, {"Jumping", Rating::Jumping},
};
const std::map<std::string, Adjust> kAdjusts{{"none", Adjust::None},         {"agility", Adjust::Agility},
                                             {"speed", Adjust::Speed},       {"strength", Adjust::Strength},
                                             {"jumping", Adjust::Jumping},   {"aggressiveness", Adjust::Aggressiveness},
                                             {"hands", Adjust::Hands}};
// Position names to the projection tables under test. K and P have no entry, so a row for either
// would throw in at().
const std::map<std::string, const ProjMember*> kProj{
    {"QB", &kProjQB}, {"RB", &kProjRB}, {"FB", &kProjFB},   {"WR", &kProjWR},   {"TE", &kProjTE},
    {"OL", &kProjOL}, {"DE", &kProjDE}, {"DT", &kProjDT},   {"ILB", &kProjILB}, {"OLB", &kProjOLB},
    {"CB", &kProjCB}, {"FS", &kProjFS}, {"SS", &kProjSS}};
// The same thirteen names to the tables used for the move itself, which are separate objects with
// their own skill counts.
const std::map<std::string, const MoveMember*> kMove{
    {"QB", &kMoveQB}, {"RB", &kMoveRB}, {"FB", &kMoveFB},   {"WR", &kMoveWR},   {"TE", &kMoveTE},
    {"OL", &kMoveOL}, {"DE", &kMoveDE}, {"DT", &kMoveDT},   {"ILB", &kMoveILB}, {"OLB", &kMoveOLB},
    {"CB", &kMoveCB}, {"FS", &kMoveFS}, {"SS", &kMoveSS}};

// Returns the rows of one kind, split at blanks. Element 0 is the kind itself, so the data starts
// at index 1. Blank lines and other kinds are skipped. The stream is checked here because a loop
// over an empty result would compare nothing and still pass.
std::vector<std::vector<std::string>> Lines(const std::string& sKind) {
    std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/league/data/position_change_tables.txt");
    EXPECT_TRUE(in.good());
    std::vector<std::vector<std::string>> out;
    for (std::string sLine; std::getline(in, sLine);) {
        std::istringstream words(sLine);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (!w.empty() && w[0] == sKind) out.push_back(w);
    }
    return out;
}

// A lone dash stands for kNoLimit. Anything else goes through stoi, which throws if the text does
// not start with a number and stops at the first character after the digits.
std::int16_t Num(const std::string& s) { return s == "-" ? kNoLimit : static_cast<std::int16_t>(std::stoi(s)); }

TEST(PositionChangeTables, ProjectionSkillsAndAttributes) {
    std::map<std::string, std::size_t> skills, attrs;
    for (const auto& w : Lines("skill")) {
        SCOPED_TRACE(w[1] + " " + w[2]);
        const ProjMember& m = *kProj.at(w[1]);
        // Rows carry no slot number; their order within a member is the slot. The counter starts
        // at 0 for a new name, so the third QB row is held against aSkills[2] even when rows of
        // other members stand between.
        const std::size_t i = skills[w[1]]++;
        // Must be an ASSERT: a row too many would otherwise read past the used slots on the next
        // line.
        ASSERT_LT(i, m.nSkills);
        const ProjSkill& s = m.aSkills[i];
        EXPECT_EQ(s.eSkill, kNames.at(w[2]));
        EXPECT_DOUBLE_EQ(s.dWeight, std::stod(w[3]));
        // Cells 4 to 8 hold the five base values, followed by the divisor in 9 and the adjustment
        // in 10.
        for (std::size_t t = 0; t < 5; ++t) EXPECT_EQ(s.aiBase[t], Num(w[4 + t]));
        EXPECT_EQ(s.iWEDivisor, Num(w[9]));
        EXPECT_EQ(s.eAdjust, kAdjusts.at(w[10]));
    }
    for (const auto& w : Lines("attr")) {
        SCOPED_TRACE(w[1] + " " + w[2]);
        const ProjMember& m = *kProj.at(w[1]);
        const std::size_t i = attrs[w[1]]++;
        ASSERT_LT(i, m.nAttrs);
        EXPECT_EQ(m.aAttrs[i].eAttr, kNames.at(w[2]));
        EXPECT_DOUBLE_EQ(m.aAttrs[i].dWeight, std::stod(w[3]));
        EXPECT_EQ(m.aAttrs[i].eAdjust, kAdjusts.at(w[4]));
    }
    // The loops above go from text to code; this one goes back. A skill present in the code but
    // absent from the text leaves the counter below nSkills, and a member without rows counts as
    // 0.
    for (const auto& [sName, m] : kProj) {
        SCOPED_TRACE(sName);
        EXPECT_EQ(skills[sName], m->nSkills);
        // The line never weighs speed: its sixth slot is there with no weight.
        std::size_t nWeighed = 0;
        for (std::size_t i = 0; i < m->nAttrs; ++i) nWeighed += m->aAttrs[i].dWeight > 0 ? 1 : 0;
        // Only weighed attributes have rows. As rows are matched by position, a slot without
        // weight has to come after the weighed ones.
        EXPECT_EQ(attrs[sName], nWeighed);
    }
    for (const auto& w : Lines("own")) EXPECT_DOUBLE_EQ(kProj.at(w[1])->dOwnWeight, std::stod(w[2])) << w[1];
}

TEST(PositionChangeTables, YearFactorsAndDivisors) {
    const auto lines = Lines("year");
    // The count is compared first so that a member left out of the text does not go unnoticed.
    EXPECT_EQ(lines.size(), kProj.size());
    for (const auto& w : lines) {
        SCOPED_TRACE(w[1]);
        const ProjMember& m = *kProj.at(w[1]);
        // Cells 2 to 5 are the four year factors and cell 6 the divisor.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(m.adYear[i], std::stod(w[2 + i]));
        EXPECT_DOUBLE_EQ(m.dDivisor, std::stod(w[6]));
    }
}

TEST(PositionChangeTables, TargetWeights) {
    std::map<std::string, std::size_t> bands;
    for (const auto& w : Lines("band")) {
        SCOPED_TRACE(w[1] + " " + w[2]);
        const ProjMember& m = *kProj.at(w[1]);
        const std::size_t i = bands[w[1]]++;
        ASSERT_LT(i, 3u);
        // The first row of a member carries the limit of its high band and the second that of its
        // middle band. The third is what remains and has no limit to compare.
        if (i == 0) {
            EXPECT_EQ(m.iHigh, Num(w[2]));
        } else if (i == 1) {
            EXPECT_EQ(m.iMiddle, Num(w[2]));
        }
        const WeightBand& b = m.aBands[i];
        EXPECT_EQ(b.iLimit1, Num(w[3]));
        EXPECT_EQ(b.iResult1, Num(w[4]));
        EXPECT_EQ(b.iLimit2, Num(w[5]));
        // A dash here means the text gives no second result, so the field is not compared at all.
        // Going through Num would wrongly demand kNoLimit.
        if (w[6] != "-") {
            EXPECT_EQ(b.iResult2, Num(w[6]));
        }
        EXPECT_EQ(b.iResult3, Num(w[7]));
    }
    EXPECT_EQ(bands.size(), 11u); // every member but the receiver and the line

    const auto wr = Lines("wrband");
    ASSERT_EQ(wr.size(), kReceiverBands.size());
    for (std::size_t i = 0; i < wr.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& w = wr[i];
        // Rows come in pairs that share an index into the limits: rows 0 and 1 use entry 0, rows 2
        // and 3 entry 1. An "else" cell has no limit, so the array is not read for it.
        if (w[1] != "else") {
            EXPECT_EQ(kReceiverSpeed[i / 2], Num(w[1]));
        }
        if (w[2] != "else") {
            EXPECT_EQ(kReceiverStrength[i / 2], Num(w[2]));
        }
        const WeightBand& b = kReceiverBands[i];
        EXPECT_EQ(b.iLimit1, Num(w[3]));
        EXPECT_EQ(b.iResult1, Num(w[4]));
        EXPECT_EQ(b.iLimit2, Num(w[5]));
        EXPECT_EQ(b.iResult2, Num(w[6]));
        EXPECT_EQ(b.iResult3, Num(w[7]));
    }

    for (const auto& w : Lines("line")) {
        // Rows are found by their label and not by their order: 8 is the first row, 7 the second,
        // and any other label the third.
        const std::size_t iRow = w[1] == "8" ? 0 : w[1] == "7" ? 1 : 2;
        for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(kLineWeights[iRow][c], Num(w[2 + c])) << w[1];
    }
    // These three limits are written out here and not read from the text file, so a change to them
    // has to be made in this line as well.
    EXPECT_EQ(kLineStrength, (std::array<std::int16_t, 3>{85, 70, 50}));
}

TEST(PositionChangeTables, GapsAndTiers) {
    const auto gaps = Lines("gap");
    ASSERT_EQ(gaps.size(), kWeightGap.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_EQ(kWeightGap[i].iAbove, Num(gaps[i][1]));
        EXPECT_DOUBLE_EQ(kWeightGap[i].dCurrent, std::stod(gaps[i][2]));
        EXPECT_DOUBLE_EQ(kWeightGap[i].dFuture, std::stod(gaps[i][3]));
    }
    for (const auto& w : Lines("tier")) {
        // The label "rating" picks the tiers for the current rating; any other label is held
        // against the future tiers.
        const auto& limits = w[1] == "rating" ? kRatingTiers : kFutureTiers;
        for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(limits[i], std::stod(w[2 + i])) << w[1];
    }
}

TEST(PositionChangeTables, MoveRanges) {
    std::map<std::string, std::size_t> skills;
    for (const auto& w : Lines("range")) {
        SCOPED_TRACE(w[1] + " " + w[2]);
        const MoveMember& m = *kMove.at(w[1]);
        const std::size_t i = skills[w[1]]++;
        ASSERT_LT(i, m.nSkills);
        EXPECT_EQ(m.aSkills[i].eSkill, kNames.at(w[2]));
        for (std::size_t t = 0; t < 5; ++t) {
            const std::string& sCell = w[3 + t];
            const RangeCell& c = m.aSkills[i].aCells[t];
            // A cell reads low-high with an optional "/7": "10-15/7" gives 10, 15 and divisor 7,
            // while "10-15" gives divisor 8. Two characters are taken after the dash, so the upper
            // end may have at most two digits; with one digit, as in "6-9/7", stoi gets "9/" and
            // stops at the slash.
            const std::size_t iDash = sCell.find('-');
            EXPECT_EQ(c.iLo, Num(sCell.substr(0, iDash)));
            EXPECT_EQ(c.iHi, Num(sCell.substr(iDash + 1, 2)));
            EXPECT_EQ(c.iWEDivisor, sCell.ends_with("/7") ? 7 : 8);
        }
    }
    // Checks the other direction, so a skill without a row in the text is caught too.
    for (const auto& [sName, m] : kMove) EXPECT_EQ(skills[sName], m->nSkills) << sName;
    for (const auto& w : Lines("adapt")) EXPECT_DOUBLE_EQ(kMove.at(w[1])->dAdaptDivisor, std::stod(w[2])) << w[1];

    for (const auto& w : Lines("share")) {
        // Starts from the default share and replaces it when the year has an entry of its own. A
        // listed year without an entry is therefore compared with the default.
        YearShare s = kOtherYearShare;
        // The test for "other" has to stand first: it keeps Num from being called on a word, where
        // stoi would throw.
        for (const YearShare& y : kYearShares)
            if (w[1] != "other" && y.iYear == Num(w[1])) s = y;
        EXPECT_EQ(s.iLo, Num(w[2])) << w[1];
        EXPECT_EQ(s.iHi, Num(w[3])) << w[1];
    }
}

} // namespace
