// The scouts' comments on potential held against the copy in
// data/potential_comment_tables.txt: every category of every number function
// at every grade, both ends of its three numbers; every sentence given letter
// for letter at its number; each text function's last number and the one past
// it; the function the report reads for every position code; and the grade
// of an area's score at both edges of every band.
#include "core/clsPlayer.h"
#include "league/DevFixture.h"
#include "league/modFutureComments.h"
#include "recruiting/modScouting.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>

using namespace league_test;
using namespace modFutureComments;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/league/data/potential_comment_tables.txt");
    return ref;
}

using NumFn = std::int16_t (*)(const std::string&, std::int16_t);
using TextFn = std::string (*)(std::int16_t);

const std::map<std::string, NumFn>& NumberFunctions() {
    static const std::map<std::string, NumFn> m{
        {"QB", GetQBCommentNum}, {"RB", GetRBCommentNum},   {"FB", GetFBCommentNum},   {"WR", GetWRCommentNum},
        {"TE", GetTECommentNum}, {"OL", GetOLCommentNum},   {"DL", GetDLCommentNum},   {"ILB", GetILBCommentNum},
        {"OLB", GetOLBCommentNum}, {"DB", GetDBCommentNum}, {"K", GetKCommentNum},     {"P", GetPCommentNum},
    };
    return m;
}
const std::map<std::string, TextFn>& TextFunctions() {
    static const std::map<std::string, TextFn> m{
        {"QB", GetQBCommentText},   {"RB", GetRBCommentText},   {"FB", GetFBCommentText}, {"WR", GetWRCommentText},
        {"TE", GetTECommentText},   {"OL", GetOLCommentText},   {"DE", GetDECommentText}, {"DT", GetDTCommentText},
        {"ILB", GetILBCommentText}, {"OLB", GetOLBCommentText}, {"CB", GetCBCommentText}, {"S", GetSCommentText},
        {"K", GetKCommentText},     {"P", GetPCommentText},
    };
    return m;
}

// A quoted sentence cell without its quotes.
std::string Sentence(const ReferenceRow& row, std::size_t iCol) {
    const std::string& s = row.Text(iCol);
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
        ADD_FAILURE() << row.Where(iCol) << ": not a quoted sentence";
        return s;
    }
    return s.substr(1, s.size() - 2);
}

} // namespace

TEST(PotentialCommentTables, EveryCategoryAtEveryGradeGivesItsThreeNumbers) {
    for (const ReferenceRow& row : Ref().Table("categories")) {
        const NumFn fn = NumberFunctions().at(row.Text(0));
        for (std::size_t k = 0; k + 1 < row.Size(); ++k)
            for (std::int16_t g = 1; g <= 4; ++g) {
                const int iLow = 12 * static_cast<int>(k) + 3 * g - 2;
                for (const auto& [d, iWant] : {std::pair{kLow, iLow}, std::pair{kHigh, iLow + 2}}) {
                    platform::ScriptedRandom draw({d});
                    platform::RandomSourceScope scope(draw);
                    EXPECT_EQ(fn(row.Text(k + 1), g), iWant) << row.Where(k + 1) << " grade " << g;
                }
            }
        // A text of no category of the group draws nothing and gives no comment.
        platform::ScriptedRandom none({});
        platform::RandomSourceScope scope(none);
        EXPECT_EQ(fn("Punting", 1), 0) << row.Where(0);
        EXPECT_EQ(fn(row.Text(1) + " ", 1), 0) << row.Where(1) << " with a trailing blank";
    }
}

TEST(PotentialCommentTables, EverySentenceLetterForLetterAtItsNumber) {
    for (const ReferenceRow& row : Ref().Table("texts"))
        EXPECT_EQ(TextFunctions().at(row.Text(0))(static_cast<std::int16_t>(row.Int(1))), Sentence(row, 2)) << row.Where(2);
}

TEST(PotentialCommentTables, EachTextFunctionEndsAtItsCountAndServesItsPositions) {
    const auto categories = Ref().ByKey("categories");
    for (const ReferenceRow& row : Ref().Table("text_functions")) {
        const TextFn fn = TextFunctions().at(row.Text(0));
        const int n = row.Int(2);
        EXPECT_EQ(n, 12 * static_cast<int>(categories.at(row.Text(1)).Size() - 1)) << row.Where(2) << ": twelve a category";
        EXPECT_FALSE(fn(static_cast<std::int16_t>(n)).empty()) << row.Where(2);
        for (const int iNone : {0, -1, n + 1})
            EXPECT_EQ(fn(static_cast<std::int16_t>(iNone)), "") << row.Where(2) << " number " << iNone;
        // The report reads the function of the player's position.
        for (int iPos = row.Int(3); iPos <= row.Int(4); ++iPos) {
            clsPlayer p;
            p.pos = static_cast<std::int16_t>(iPos);
            p.SetScoutPotential(static_cast<std::int16_t>(n), 1);
            EXPECT_EQ(p.GetPotentialReport(), fn(static_cast<std::int16_t>(n)) + "     ") << row.Where(3) << " position " << iPos;
        }
    }
}

TEST(PotentialCommentTables, TheGradeOfAnAreasScoreAtBothEdges) {
    const auto& rows = Ref().Table("grade");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReferenceRow& row = rows[i];
        const double dAbove = row.Text(0) == "-" ? -1.0 : row.Real(0);
        EXPECT_EQ(modScouting::GetScoutLevel(dAbove + 0.01), row.Int(1)) << row.Where(0) << " just above";
        if (i + 1 < rows.size()) {
            EXPECT_EQ(modScouting::GetScoutLevel(dAbove), rows[i + 1].Int(1)) << row.Where(0) << " on the limit";
        }
    }
}
