// The position overalls and engine scores held against the copy of their
// weight tables in data/rating_formulas.txt, cell by cell: a player who has
// nothing but one rating must score exactly that rating's weight times its
// value (its position grade where the table says so), and nothing where the
// cell is empty. Every argument that selects a column is probed, so a column
// chosen by the wrong argument or graded at the wrong position shows too.
#include "core/PlayerFixture.h"

#include "core/clsPlayer.h"
#include "league/modPlayerDev.h"
#include "platform/Random.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace rating_formulas {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/core/data/rating_formulas.txt");
    return ref;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> a;
    for (std::string w; in >> w;)
        a.push_back(w);
    return a;
}

std::vector<std::string> SplitOn(const std::string& s, char c) {
    std::vector<std::string> a;
    std::string cur;
    for (char ch : s) {
        if (ch == c) {
            a.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    a.push_back(cur);
    return a;
}

// The probe value: off every factor's round numbers, so a grade taken at the
// wrong position or a raw value taken for a grade moves the result.
constexpr std::int16_t kProbe = 61;

// One rating of the table: which member it names and whether it enters graded.
struct RatingRef {
    std::string sMember;
    bool bGrade = false;
};

RatingRef ParseRating(const std::string& s) {
    static const std::map<std::string, std::string> kGrades{
        {"speed grade", "Speed"},       {"acceleration grade", "Acceleration"},
        {"agility grade", "Agility"},   {"strength grade", "Strength"},
        {"jumping grade", "Jumping"},   {"aggressiveness grade", "Aggressiveness"},
        {"hands grade", "Hands"}};
    if (const auto it = kGrades.find(s); it != kGrades.end())
        return {it->second, true};
    return {s, false};
}

std::int16_t* Member(clsPlayer& p, const std::string& s) {
    clsPlayerAttr& a = p.PlayerAttr();
    clsPlayerSkills& k = p.PlayerSkills();
    const std::map<std::string, std::int16_t*> m{
        {"Aggressiveness", &a.Aggressiveness}, {"Discipline", &a.Discipline},
        {"Intelligence", &a.Intelligence},     {"WorkEthic", &a.WorkEthic},
        {"Instincts", &a.Instincts},           {"Strength", &a.Strength},
        {"Speed", &a.Speed},                   {"Agility", &a.Agility},
        {"Acceleration", &a.Acceleration},     {"Jumping", &a.Jumping},
        {"ArmStrength", &a.ArmStrength},       {"Dirtiness", &a.Dirtiness},
        {"Hands", &k.Hands},                   {"PassAccuracy", &k.PassAccuracy},
        {"PassTouch", &k.PassTouch},           {"Running", &k.Running},
        {"RouteRunning", &k.RouteRunning},     {"RunBlock", &k.RunBlock},
        {"PassBlock", &k.PassBlock},           {"PassRush", &k.PassRush},
        {"PointOfAttack", &k.PointOfAttack},   {"Tackling", &k.Tackling},
        {"Coverage", &k.Coverage},             {"PuntAccuracy", &k.PuntAccuracy},
        {"PuntLength", &k.PuntLength},         {"KickAccuracy", &k.KickAccuracy},
        {"KickStrength", &k.KickStrength},     {"KickoffLength", &k.KickoffLength}};
    const auto it = m.find(s);
    if (it == m.end()) {
        ADD_FAILURE() << "no rating named " << s;
        return nullptr;
    }
    return it->second;
}

double Grade(const std::string& sMember, std::int16_t v, std::int16_t iPos) {
    using namespace modPlayerDev;
    if (sMember == "Speed" || sMember == "Acceleration")
        return AdjustSpeedForPos(v, iPos);
    if (sMember == "Agility")
        return AdjustAgilityForPos(v, iPos);
    if (sMember == "Strength")
        return AdjustStrengthForPos(v, iPos);
    if (sMember == "Jumping")
        return AdjustJumpingForPos(v, iPos);
    if (sMember == "Aggressiveness")
        return AdjustAggressivenessForPos(v, iPos);
    if (sMember == "Hands")
        return AdjustHandsForPos(v, iPos);
    ADD_FAILURE() << "no grade for " << sMember;
    return v;
}

double Weight(const std::string& sCell) {
    if (sCell == "-")
        return 0;
    const auto aParts = SplitOn(sCell, '/');
    if (aParts.size() == 2) // "a/b": the weight written as a quotient
        return std::stod(aParts[0]) / std::stod(aParts[1]);
    return std::stod(sCell);
}

// A player of the position with no ratings at all, at his target weight and
// without game-day form.
std::shared_ptr<clsPlayer> Blank(std::int16_t iPos) {
    auto p = std::make_shared<clsPlayer>();
    p->pos = iPos;
    p->Weight = 210;
    p->iTargetWeight = 210;
    return p;
}

// --- Position overalls ---

using Formula = std::function<double(const clsPlayer&, std::int16_t)>;

const std::map<std::string, Formula>& Formulas() {
    static const std::map<std::string, Formula> m{
        {"QB", [](const clsPlayer& p, std::int16_t i) { return p.GetQBOverall(i); }},
        {"RB", [](const clsPlayer& p, std::int16_t i) { return p.GetRBOverall(i); }},
        {"FB", [](const clsPlayer& p, std::int16_t i) { return p.GetFBOverall(i); }},
        {"WB", [](const clsPlayer& p, std::int16_t i) { return p.GetWingBackOverall(i); }},
        {"WR", [](const clsPlayer& p, std::int16_t i) { return p.GetWROverall(i, 0); }},
        {"TE", [](const clsPlayer& p, std::int16_t i) { return p.GetTEOverall(i); }},
        {"OL", [](const clsPlayer& p, std::int16_t i) { return p.GetOLOverall(i); }},
        {"OpenRB", [](const clsPlayer& p, std::int16_t) { return p.GetOpenScoreRB(); }},
        {"OpenWR", [](const clsPlayer& p, std::int16_t) { return p.GetOpenScoreWR(); }},
        {"DE", [](const clsPlayer& p, std::int16_t i) { return p.GetDEOverall(i); }},
        {"DT", [](const clsPlayer& p, std::int16_t i) { return p.GetDTOverall(i); }},
        {"ILB", [](const clsPlayer& p, std::int16_t i) { return p.GetILBOverall(i); }},
        {"OLB", [](const clsPlayer& p, std::int16_t i) { return p.GetOLBOverall(i); }},
        {"CB", [](const clsPlayer& p, std::int16_t i) { return p.GetCBOverall(i); }},
        {"SS", [](const clsPlayer& p, std::int16_t i) { return p.GetSSOverall(i); }},
        {"FS", [](const clsPlayer& p, std::int16_t i) { return p.GetFSOverall(i); }},
        {"P", [](const clsPlayer& p, std::int16_t) { return p.GetPOverall(); }},
        {"K", [](const clsPlayer& p, std::int16_t) { return p.GetKOverall(); }},
    };
    return m;
}

// The positions a formula is probed at: its own grade position, or, for the
// formulas that grade at the player's own code, a back, a receiver and a tight end.
std::vector<std::int16_t> ProbePositions(const std::string& sGradePos) {
    if (sGradePos == "own")
        return {2, 4, 5};
    return {static_cast<std::int16_t>(std::stoi(sGradePos))};
}

// The weight a table row gives in a column, for a player holding only that
// rating (the running back's pair then weighs the strength grade as the higher).
double AloneWeight(const std::string& sCell) {
    const auto aParts = SplitOn(sCell, '>');
    if (aParts.size() == 2) {
        // Alone, the strength grade is above the speed grade of 0, and the
        // speed grade is not below a strength grade of 0: the strength row's
        // first weight and the speed row's second apply.
        return -1; // resolved by the caller, which knows the row
    }
    return Weight(sCell);
}

TEST(RatingFormulaTables, EveryOverallCellScoresItsRatingAlone) {
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    for (const ReferenceRow& col : Ref().Table("columns")) {
        const std::string& sFormula = col.Text(0);
        const auto aColumns = SplitOn(col.Text(2), '/');
        const auto& rows = Ref().Table(sFormula);
        for (std::int16_t iPos : ProbePositions(col.Text(1))) {
            for (std::size_t c = 0; c < aColumns.size(); ++c) {
                for (const std::string& sArg : Words(aColumns[c])) {
                    const auto iArg = static_cast<std::int16_t>(std::stoi(sArg));
                    for (const ReferenceRow& row : rows) {
                        if (row.Text(0) == "receiving")
                            continue; // the blocking receiver's inner value: below
                        const RatingRef r = ParseRating(row.Text(0));
                        const std::string& sCell = row.Text(1 + c);
                        double dWeight = AloneWeight(sCell);
                        if (dWeight < 0) {
                            const auto aPair = SplitOn(sCell, '>');
                            dWeight = std::stod(r.sMember == "Strength" ? aPair[0] : aPair[1]);
                        }
                        const double dValue = r.bGrade ? Grade(r.sMember, kProbe, iPos) : kProbe;
                        double dExpected = dWeight * dValue;
                        // The receiver's blocking mix adds 0.65 of his receiving value.
                        for (const ReferenceRow& inner : rows)
                            if (inner.Text(0) == "receiving" && Weight(inner.Text(1 + c)) > 0)
                                dExpected += Weight(inner.Text(1 + c)) * Weight(row.Text(2)) * dValue;
                        auto p = Blank(iPos);
                        *Member(*p, r.sMember) = kProbe;
                        EXPECT_NEAR(Formulas().at(sFormula)(*p, iArg), dExpected, 1e-9)
                            << row.Where(1 + c) << ": " << sFormula << " argument " << iArg << " at position "
                            << iPos << ", " << row.Text(0);
                    }
                }
            }
        }
    }
}

TEST(RatingFormulaTables, RunningBackGeneralColumnWeighsTheHigherOfStrengthAndSpeed) {
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    std::string sStrength, sSpeed;
    for (const ReferenceRow& row : Ref().Table("RB")) {
        if (row.Text(0) == "strength grade")
            sStrength = row.Text(3);
        if (row.Text(0) == "speed grade")
            sSpeed = row.Text(3);
    }
    const auto aStrength = SplitOn(sStrength, '>');
    const auto aSpeed = SplitOn(sSpeed, '>');
    ASSERT_EQ(aStrength.size(), 2u);
    ASSERT_EQ(aSpeed.size(), 2u);
    // Strength and speed values whose running-back grades stand above, level
    // with and below each other.
    const struct {
        std::int16_t iStrength, iSpeed;
    } cases[] = {{70, 40}, {40, 70}, {0, 0}, {55, 55}, {60, 30}};
    for (const auto& c : cases) {
        auto p = Blank(2);
        p->PlayerAttr().Strength = c.iStrength;
        p->PlayerAttr().Speed = c.iSpeed;
        const double dStrength = Grade("Strength", c.iStrength, 2);
        const double dSpeed = Grade("Speed", c.iSpeed, 2);
        const std::size_t i = dStrength > dSpeed ? 0 : 1;
        const double dExpected = std::stod(aStrength[i]) * dStrength + std::stod(aSpeed[i]) * dSpeed;
        EXPECT_NEAR(p->GetRBOverall(3), dExpected, 1e-9)
            << "strength " << c.iStrength << " (grade " << dStrength << "), speed " << c.iSpeed << " (grade "
            << dSpeed << ")";
    }
}

TEST(RatingFormulaTables, QuarterbackWithScramblingBlendsBothSums) {
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    const auto blend = Ref().ByKey("qb_blend");
    const auto p = core_tests::MakeRatedPlayer(1);
    const double dExpected = blend.at("passing").Real(1) * p->GetQBOverall(0) +
                             blend.at("scrambling").Real(1) * p->GetQBScrambling(0);
    EXPECT_NEAR(p->GetQBOverall(1), dExpected, 1e-9);
}

TEST(RatingFormulaTables, LinePenaltyIsRawAndUnscaled) {
    auto p = Blank(6);
    p->Weight = 300; // far from his target weight: the penalty score is never scaled
    p->dGameScore = 12;
    double dExpected = 0;
    std::int16_t v = 20;
    for (const ReferenceRow& row : Ref().Table("OLPenalty")) {
        *Member(*p, row.Text(0)) = v;
        dExpected += row.Real(1) * v;
        v = static_cast<std::int16_t>(v + 17);
    }
    EXPECT_NEAR(p->GetOLPenalty(), dExpected, 1e-9);
}

TEST(RatingFormulaTables, OverallAtHisOwnPosition) {
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    for (const ReferenceRow& row : Ref().Table("dispatch")) {
        auto p = core_tests::MakeRatedPlayer(1);
        p->SetPos(row.Text(0));
        const auto iArg = static_cast<std::int16_t>(row.Int(2));
        EXPECT_NEAR(p->GetOverall(), Formulas().at(row.Text(1))(*p, iArg), 1e-9) << row.Where(0);
    }
    for (std::int16_t iPos : {0, 18, -1}) {
        auto p = core_tests::MakeRatedPlayer(iPos);
        EXPECT_EQ(p->GetOverall(), 0.0) << "position " << iPos;
    }
}

// --- Engine scores ---

using Score = std::function<double(const clsPlayer&, std::int16_t)>;

const std::map<std::string, Score>& Scores() {
    static const std::map<std::string, Score> m{
        {"QBScrambling", [](const clsPlayer& p, std::int16_t i) { return p.GetQBScrambling(i); }},
        {"PassBlock", [](const clsPlayer& p, std::int16_t) { return p.GetPassBlock(); }},
        {"RunBlock", [](const clsPlayer& p, std::int16_t) { return p.GetRunBlock(); }},
        {"Carrying", [](const clsPlayer& p, std::int16_t) { return p.GetCarrying(); }},
        {"Holder", [](const clsPlayer& p, std::int16_t i) { return p.GetHolder(i); }},
        {"INTScore", [](const clsPlayer& p, std::int16_t) { return p.GetINTScore(); }},
        {"FumbleScore", [](const clsPlayer& p, std::int16_t) { return p.GetFumbleScore(); }},
        {"STCover", [](const clsPlayer& p, std::int16_t i) { return p.GetSTCover(i); }},
        {"DLTackleRun", [](const clsPlayer& p, std::int16_t i) { return p.GetDLTackleRun(i); }},
        {"LBTackleRun", [](const clsPlayer& p, std::int16_t i) { return p.GetLBTackleRun(i); }},
        {"DBTackleRun", [](const clsPlayer& p, std::int16_t i) { return p.GetDBTackleRun(i); }},
        {"DLTackleMan", [](const clsPlayer& p, std::int16_t i) { return p.GetDLTackleMan(i); }},
        {"DLTackleZone", [](const clsPlayer& p, std::int16_t i) { return p.GetDLTackleZone(i); }},
        {"LBTackleMan", [](const clsPlayer& p, std::int16_t i) { return p.GetLBTackleMan(i); }},
        {"LBTackleZone", [](const clsPlayer& p, std::int16_t i) { return p.GetLBTackleZone(i); }},
        {"DBTackleMan", [](const clsPlayer& p, std::int16_t i) { return p.GetDBTackleMan(i); }},
        {"DBTackleZone", [](const clsPlayer& p, std::int16_t i) { return p.GetDBTackleZone(i); }},
        {"LBCoverMan", [](const clsPlayer& p, std::int16_t i) { return p.GetLBCoverMan(i); }},
        {"LBCoverZone", [](const clsPlayer& p, std::int16_t i) { return p.GetLBCoverZone(i); }},
        {"DBCoverMan", [](const clsPlayer& p, std::int16_t i) { return p.GetDBCoverMan(i); }},
        {"DBCoverZone", [](const clsPlayer& p, std::int16_t i) { return p.GetDBCoverZone(i); }},
        {"DEPassRush", [](const clsPlayer& p, std::int16_t) { return p.GetDEPassRush(); }},
        {"DTPassRush", [](const clsPlayer& p, std::int16_t) { return p.GetDTPassRush(); }},
        {"LBBlitzing", [](const clsPlayer& p, std::int16_t i) { return p.GetLBBlitzing(i); }},
        {"DBBlitzing", [](const clsPlayer& p, std::int16_t i) { return p.GetDBBlitzing(i); }},
    };
    return m;
}

// The grade position of a score for an argument and the player's own code;
// 0 when it grades nothing.
std::int16_t ScoreGradePos(const std::string& sRule, std::int16_t iArg, std::int16_t iOwn) {
    if (sRule == "own")
        return iOwn;
    if (sRule == "arg")
        return iArg;
    if (sRule == "none")
        return 0;
    std::int16_t iOther = 0;
    for (const std::string& w : Words(sRule)) {
        const auto aKV = SplitOn(w, '=');
        if (aKV.size() == 1)
            return static_cast<std::int16_t>(std::stoi(aKV[0]));
        if (aKV[0] == "other")
            iOther = static_cast<std::int16_t>(std::stoi(aKV[1]));
        else if (std::stoi(aKV[0]) == iArg)
            return static_cast<std::int16_t>(std::stoi(aKV[1]));
    }
    return iOther;
}

TEST(RatingFormulaTables, EveryEngineScoreCellScoresItsRatingAlone) {
    const auto grading = Ref().ByKey("score_grading");
    for (const char* sTable : {"ball_scores", "tackle_scores", "cover_scores"}) {
        const auto& rows = Ref().Table(sTable);
        ASSERT_FALSE(rows.empty());
        const ReferenceRow& head = rows.front();
        for (std::size_t c = 1; c < head.Size(); ++c) {
            const std::string& sScore = head.Text(c);
            const ReferenceRow& rule = grading.at(sScore);
            // A back, an end, a corner and a kicker: the scores graded at the
            // player's own code, and the draws of the two ball scores, differ by code.
            for (std::int16_t iOwn : {2, 9, 13, 16}) {
                for (const std::string& sArg : Words(rule.Text(2))) {
                    const auto iArg = static_cast<std::int16_t>(std::stoi(sArg));
                    const std::int16_t iGradePos = ScoreGradePos(rule.Text(1), iArg, iOwn);
                    // One member at a time; a member the table takes both raw
                    // and graded (speed, acceleration, aggressiveness, hands)
                    // counts in both rows.
                    std::vector<std::string> aMembers;
                    for (std::size_t r = 1; r < rows.size(); ++r) {
                        const std::string sMember = ParseRating(rows[r].Text(0)).sMember;
                        if (std::find(aMembers.begin(), aMembers.end(), sMember) == aMembers.end())
                            aMembers.push_back(sMember);
                    }
                    for (const std::string& sMember : aMembers) {
                        double dExpected = 0;
                        std::string sRows;
                        for (std::size_t r = 1; r < rows.size(); ++r) {
                            const RatingRef rating = ParseRating(rows[r].Text(0));
                            if (rating.sMember != sMember)
                                continue;
                            const double dValue = rating.bGrade ? Grade(sMember, kProbe, iGradePos) : kProbe;
                            dExpected += Weight(rows[r].Text(c)) * dValue;
                            sRows += " " + rows[r].Where(c);
                        }
                        // The two ball scores' draws, scripted to their lowest (5).
                        std::vector<double> aDraws;
                        if (sScore == "INTScore" && iOwn < 11) {
                            aDraws.push_back(0.0);
                            dExpected -= 5;
                        }
                        if (sScore == "FumbleScore" && iOwn < 13) {
                            aDraws.push_back(0.0);
                            dExpected += 5;
                        }
                        platform::ScriptedRandom draws(aDraws);
                        platform::RandomSourceScope scope(draws);
                        auto p = Blank(iOwn);
                        *Member(*p, sMember) = kProbe;
                        EXPECT_NEAR(Scores().at(sScore)(*p, iArg), dExpected, 1e-9)
                            << sScore << " argument " << iArg << ", player at " << iOwn << ", " << sMember
                            << " alone:" << sRows;
                        EXPECT_EQ(draws.Remaining(), 0u) << sScore << " at " << iOwn;
                    }
                }
            }
        }
    }
}

} // namespace rating_formulas
