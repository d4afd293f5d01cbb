// A player's season performance for his morale, and the weights of the team's
// morale, held against the copy in data/morale_weights.txt: every term of
// every position's score just at and just past its bounds, each column of a
// summed figure on its own, and the weight of every kind of player.
#include "MoraleFixture.h"

#include "league/modRosterAI.h"
#include "stats/modDBStats.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

using namespace roster_test;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

const ReferenceTables& WeightsRef() {
    static const ReferenceTables ref("tests/league/data/morale_weights.txt");
    return ref;
}

// Links the wording of the weights table to database columns. Total tackles has two, and a season
// total placed in either one must give the same score, so the expected value is worked out from
// the name and not from the column.
const std::map<std::string, std::vector<const char*>>& Columns() {
    static const std::map<std::string, std::vector<const char*>> m{
        {"passing TDs", {"QBPassingTDs"}},         {"interceptions thrown", {"QBPassingInts"}},
        {"passing yards", {"QBYardsPassing"}},     {"rushing TDs", {"RBRushingTDs"}},
        {"rushing yards", {"RBRushingYards"}},     {"receiving TDs", {"WRReceivingTDs"}},
        {"receiving yards", {"WRYardsReceiving"}}, {"run blocks", {"OLRunBlocks"}},
        {"pancakes", {"OLPancakes"}},              {"holding calls", {"OLHoldingCalls"}},
        {"false starts", {"OLFalseStarts"}},       {"sacks allowed", {"OLSacksAllowed"}},
        {"stuffs", {"DefStuffs"}},                 {"sacks", {"DefSacks"}},
        {"hurries", {"DefQBHurrys"}},              {"deflections", {"DefDeflectedPasses"}},
        {"forced fumbles", {"DefForcedFumbles"}},  {"interceptions", {"DefInts"}},
        {"recovered fumbles", {"DefRecFumbles"}},  {"pass defenses", {"DefPassDefenses"}},
        {"total tackles", {"DefSoloTackles", "DefAstTackles"}},
        {"missed tackles", {"DefMissedTackles"}},  {"out of position", {"DefOutofPosition"}},
        {"big plays allowed", {"DefBigPlaysAllowed"}},
    };
    return m;
}

const std::map<std::string, std::int16_t>& PositionCodes() {
    static const std::map<std::string, std::int16_t> m{
        {"QB", 1}, {"RB", 2},   {"FB", 3},   {"WR", 4},  {"TE", 5},  {"OT", 6},  {"OG", 7},  {"C", 8},  {"DE", 9},
        {"DT", 10}, {"ILB", 11}, {"OLB", 12}, {"CB", 13}, {"FS", 14}, {"SS", 15}, {"K", 16}, {"P", 17},
    };
    return m;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    return v;
}

// A term: a figure summed from named statistics (a "-" before one subtracts it)
// and its bounds.
struct Term {
    const ReferenceRow* pRow;
    std::vector<std::pair<std::string, int>> parts; // name, sign
    // An empty bound never scores. ReadTerm fills at most one of the two minus bounds.
    std::optional<double> dPlusAbove, dMinusBelow, dMinusAbove;
};
Term ReadTerm(const ReferenceRow& row, std::size_t iFigure) {
    Term t{&row, {}, {}, {}, {}};
    int iSign = 1;
    std::string sName;
    // Files the name gathered so far under the sign read before it, and does nothing while the
    // name is empty, as with a figure that opens with a sign.
    const auto flush = [&] {
        if (!sName.empty()) t.parts.emplace_back(sName, iSign);
        sName.clear();
    };
    for (const std::string& w : Words(row.Text(iFigure))) {
        if (w == "+" || w == "-") {
            // The name before the operator still belongs to the old sign, so it is filed before
            // the sign changes. "passing TDs - interceptions thrown" gives passing TDs with +1
            // and, from the flush after the loop, interceptions thrown with -1.
            flush();
            iSign = w == "+" ? 1 : -1;
        } else
            sName += (sName.empty() ? "" : " ") + w;
    }
    flush();
    if (row.Text(iFigure + 1) != "-")
        t.dPlusAbove = row.Real(iFigure + 1);
    // The minus column reads two ways: "above 2" takes a point above 2, while a bare number takes
    // one below it. The six characters cut off are "above " with its space.
    const std::string& sMinus = row.Text(iFigure + 2);
    if (sMinus.rfind("above ", 0) == 0)
        t.dMinusAbove = std::stod(sMinus.substr(6));
    else if (sMinus != "-")
        t.dMinusBelow = row.Real(iFigure + 2);
    return t;
}

// Every term of a position: the first test, then the further terms.
std::vector<Term> TermsOf(const std::string& sPos) {
    std::vector<Term> terms;
    for (const char* sTable : {"first_test", "further_terms"})
        for (const ReferenceRow& row : WeightsRef().Table(sTable)) {
            const auto pos = Words(row.Text(0));
            // Positions are compared as whole words, so C is not found inside CB. Rows with "-" as
            // their figure carry no term.
            if (std::find(pos.begin(), pos.end(), sPos) != pos.end() && row.Text(1) != "-")
                terms.push_back(ReadTerm(row, 1));
        }
    return terms;
}

using Line = std::map<std::string, double>; // statistic name to season total

// Works the score out from the table alone, for comparison with GetPlayerPerformance. Each term
// moves it by one point at most, and a statistic missing from the line counts as 0. The sums are
// divided by iGames, which must be above 0.
int Evaluate(const std::vector<Term>& terms, const Line& line, int iGames) {
    int iScore = 0;
    for (const Term& t : terms) {
        double dSum = 0;
        for (const auto& [sName, iSign] : t.parts)
            if (const auto it = line.find(sName); it != line.end())
                dSum += iSign * it->second;
        const double d = dSum / iGames;
        // Bounds are strict: 20 in 20 games is 1.0 and does not pass a bound of 1, while 22 is 1.1
        // and does.
        if (t.dPlusAbove && d > *t.dPlusAbove) ++iScore;
        else if (t.dMinusBelow && d < *t.dMinusBelow) --iScore;
        if (t.dMinusAbove && d > *t.dMinusAbove) --iScore;
    }
    return iScore;
}

class MoraleWeights : public MoraleFixture {};

} // namespace

TEST_F(MoraleWeights, EveryPerformanceTermAtAndPastItsBounds) {
    constexpr int kGames = 20; // a tenth a game is two in the season
    struct Case {
        std::int32_t lId;
        std::string sPos;
        const Term* pTerm;
        std::string sWhat;
        int iWant;
    };
    // The cases point at terms inside the inner vectors. When kept grows, those vectors are moved
    // with their storage, so the pointers hold until the checks at the end.
    std::vector<std::vector<Term>> kept;
    std::vector<Case> cases;
    std::int32_t lId = 0;
    {
        platform::Database::Savepoint write(modDatabase::g_dbStats, "lines");
        for (const auto& [sPos, iCode] : PositionCodes()) {
            kept.push_back(TermsOf(sPos));
            const std::vector<Term>& terms = kept.back();
            for (const Term& t : terms) {
                std::vector<double> values; // per game
                // Each bound gives two values: one on it, which must not score by it, and one a
                // tenth past it, which must.
                for (const auto& b : {t.dPlusAbove, t.dMinusAbove})
                    if (b) values.insert(values.end(), {*b, *b + 0.1});
                if (t.dMinusBelow) values.insert(values.end(), {*t.dMinusBelow, *t.dMinusBelow - 0.1});
                // In a difference, a value of 0 or more is laid on the added parts and a negative
                // one on the subtracted parts: -1.5 a game becomes 30 of the subtracted statistic
                // in 20 games, and 0 - 30 over 20 is -1.5 again.
                for (const double v : values)
                    for (const auto& [sName, iSign] : t.parts) {
                        // A value of the other sign goes to the other side of a difference.
                        if ((v < 0) != (iSign < 0) && t.parts.size() > 1)
                            continue;
                        for (std::size_t c = 0; c < Columns().at(sName).size(); ++c) {
                            // Rounding to a tenth clears the floating-point remainder of the
                            // product, so a total meant to lie on the bound is not nudged past it.
                            const double dTotal = std::round(std::abs(v) * kGames * 10) / 10;
                            Line line{{sName, dTotal}};
                            std::string sSql = "INSERT INTO PlayerStats2015 (PlayerId, TeamId, Games, ";
                            sSql += Columns().at(sName)[c];
                            // A fresh id for each case keeps one line to a player, so no other
                            // case adds to his score.
                            sSql += ") VALUES (" + std::to_string(++lId) + ", 1, " + std::to_string(kGames) + ", " +
                                    std::to_string(dTotal) + ")";
                            modDatabase::g_dbStats.Execute(sSql);
                            AddPlayer(lId, 1, iCode);
                            std::ostringstream what;
                            what << sName << " (" << Columns().at(sName)[c] << ") " << dTotal << " in " << kGames << " games";
                            // All the position's terms are weighed and not just this one, since
                            // the same statistic may count in another of them too.
                            cases.push_back({lId, sPos, &t, what.str(), Evaluate(terms, line, kGames)});
                        }
                    }
            }
        }
        write.Release();
    }
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases)
        EXPECT_EQ(modRosterAI::GetPlayerPerformance(c.lId), c.iWant) << c.pTerm->pRow->Where(1) << " " << c.sPos << ": " << c.sWhat;
    // The positions without a score.
    for (const ReferenceRow& row : WeightsRef().Table("first_test")) {
        if (row.Text(1) != "-")
            continue;
        for (const std::string& sPos : Words(row.Text(0))) {
            // The ids go on from the last case. A single game with large figures in three columns
            // must still come to 0 for a position without a figure in the table.
            AddPlayer(++lId, 1, PositionCodes().at(sPos));
            modDatabase::g_dbStats.Execute("INSERT INTO PlayerStats2015 (PlayerId, TeamId, Games, QBPassingTDs, RBRushingYards, "
                                           "DefSoloTackles) VALUES (" + std::to_string(lId) + ", 1, 1, 30, 900, 40)");
            EXPECT_EQ(modRosterAI::GetPlayerPerformance(lId), 0) << row.Where(1) << " " << sPos;
        }
    }
}

TEST_F(MoraleWeights, TheWeightOfEveryKindOfPlayer) {
    // One weighed player of level 5 beside a bench player of level 1 (weight
    // 1): the mean tells the weight.
    const auto weights = WeightsRef().ByKey("team_weight");
    struct Kind {
        const char* sRow;
        void (*place)(clsTeam&, std::int32_t);
        std::int16_t iInjury;
    };
    // The starter with injury report 7 expects the same row as the healthy ones: a place as
    // starter settles the weight, whatever the injury report says. For the others, reports 4 and 5
    // lie on either side of the bound.
    const Kind kinds[] = {
        {"starter, entry 1 of QB", [](clsTeam& t, std::int32_t l) { t.OffDepth()->SetSlotEntry(clsOffDepth::eSlot::QB, 1, l); }, 0},
        {"starter, entry 1 of RB", [](clsTeam& t, std::int32_t l) { t.OffDepth()->SetSlotEntry(clsOffDepth::eSlot::RB, 1, l); }, 0},
        {"other starter", [](clsTeam& t, std::int32_t l) { t.OffDepth()->SetSlotEntry(clsOffDepth::eSlot::LT, 1, l); }, 0},
        {"other starter", [](clsTeam& t, std::int32_t l) { t.DefDepth()->SetSlotEntry(clsDefDepth::eSlot::SCB, 1, l); }, 0},
        {"other starter", [](clsTeam& t, std::int32_t l) { t.OffDepth()->SetSlotEntry(clsOffDepth::eSlot::LT, 1, l); }, 7},
        {"not a starter, injury report below 5", [](clsTeam&, std::int32_t) {}, 4},
        {"not a starter, injury report 5 or more", [](clsTeam&, std::int32_t) {}, 5},
    };
    std::int16_t iTeam = 1;
    for (const Kind& k : kinds) {
        clsTeam& t = iTeam == 1 ? Team(1) : AddTeam(iTeam, 1);
        clsPlayer& weighed = AddPlayer(iTeam * 10 + 1, iTeam, 2);
        weighed.Morale = 5;
        weighed.InjuryReport = k.iInjury;
        k.place(t, weighed.Id);
        AddPlayer(iTeam * 10 + 2, iTeam, 2).Morale = 1;
        ++iTeam;
    }
    // One call covers all the teams, so each kind of player has a team of his own.
    modRosterAI::UpdateTeamMorale();
    iTeam = 1;
    for (const Kind& k : kinds) {
        const ReferenceRow& row = weights.at(k.sRow);
        const double w = row.Int(1);
        // The mean rises with the weight, so a wrong weight shows: weight 1 gives (5 + 1) / 2 = 3
        // and weight 3 gives (15 + 1) / 4 = 4.
        EXPECT_DOUBLE_EQ(Team(iTeam).dMorale, (5 * w + 1) / (w + 1)) << row.Where(1) << " injury report " << k.iInjury;
        ++iTeam;
    }
}
