// The computer's team strategy held against the copy in data/strategy_tables.txt:
// every formation mix of every philosophy, tier, Option row and pass
// comparison, the runner and target shares, the defensive formation shares by
// front and margin and the blitz shares by band and column, each range at both
// of its ends (every draw at the low end, then every draw at the high end), and
// each threshold on both of its sides.
#include "core/modGlobals.h"
#include "playbook/PlayCallingFixture.h"
#include "playbook/PlaybookFixture.h"
#include "playbook/modFormations.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;
namespace cells = testing_support::cells;

namespace strategy_tables {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/playbook/data/strategy_tables.txt");
    return ref;
}

// Every draw at one point of its range: 0 gives the low end, 0.9999 the high end.
class SteadyDraws : public platform::IRandomSource {
public:
    explicit SteadyDraws(double d) : m_d(d) {}
    double Next() override { return m_d; }

private:
    double m_d;
};
constexpr bool kLow = false, kHigh = true;

// One end of "a..b" (or of a single number).
int End(const std::string& s, bool bHigh) {
    const auto [lo, hi] = cells::Band(s);
    return bHigh ? hi : lo;
}

// The ratings every case starts from, and by name.
modFormations::OffStrategyRatings Even() {
    modFormations::OffStrategyRatings r;
    r.dQB = r.dRB = r.dFB = r.dFBPass = r.dFL = r.dWR3 = r.dWR4 = 60;
    r.dTE1 = r.dTE1Pass = r.dTE2 = r.dTE2Pass = r.dWB1 = r.dWB2 = 60;
    return r;
}
void SetRating(modFormations::OffStrategyRatings& r, const std::string& sName, double d) {
    if (sName == "QB") r.dQB = d;
    else if (sName == "RB") r.dRB = d;
    else if (sName == "FB") r.dFB = r.dFBPass = d;
    else if (sName == "FL") r.dFL = d;
    else if (sName == "WR3") r.dWR3 = d;
    else if (sName == "WR4") r.dWR4 = d;
    else if (sName == "TE1") r.dTE1 = r.dTE1Pass = d;
    else if (sName == "TE2") r.dTE2 = r.dTE2Pass = d;
    else if (sName == "WB1") r.dWB1 = d;
    else if (sName == "WB2") r.dWB2 = d;
    else ADD_FAILURE() << "no rating " << sName;
}

using Getter = double (clsTeam::*)(std::int16_t) const;
using Generator = void (*)(clsTeam&, const modFormations::OffStrategyRatings&);

class StrategyTables : public playbook_tests::LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        m_pTeam = playbook_tests::AddStrategyTeam(4);
    }
    // The mix of one play type over formations F1 to F5 (named in the cell),
    // and that every other formation holds 0.
    void ExpectMix(Getter get, const std::string& sForms, const std::vector<int>& want, const std::string& sWhere) {
        const std::vector<std::string> forms = cells::Split(sForms, ',');
        ASSERT_EQ(forms.size(), 5u) << sWhere;
        std::vector<int> got;
        std::vector<std::int16_t> ids;
        for (const std::string& s : forms) {
            ids.push_back(modFormations::GetOffFormationId(s));
            got.push_back(static_cast<int>(((*m_pTeam).*get)(ids.back())));
        }
        EXPECT_EQ(got, want) << sWhere;
        for (std::int16_t f = 1; f <= 15; ++f)
            if (std::find(ids.begin(), ids.end(), f) == ids.end()) {
                EXPECT_EQ(((*m_pTeam).*get)(f), 0) << sWhere << " formation " << f;
            }
    }
    void Generate(Generator gen, std::int16_t iPhilosophy, const modFormations::OffStrategyRatings& r, bool bHigh) {
        SteadyDraws draws(bHigh ? 0.9999 : 0.0);
        platform::RandomSourceScope scope(draws);
        m_pTeam->iOffense = iPhilosophy;
        modFormations::GenerateOffStrategy(*m_pTeam, r); // every mix zeroed first
        gen(*m_pTeam, r);
    }
    std::shared_ptr<clsTeam> m_pTeam;
};

// The run mixes by tier: d = a - b is set above the first threshold, on it, and
// on the second (a d on a threshold falls to the next tier).
TEST_F(StrategyTables, RunMixesByPhilosophyAndTier) {
    const std::vector<std::tuple<std::string, Generator, Getter>> kinds = {
        {"inside runs", &modFormations::GenerateInsideRunStrategy, &clsTeam::GetInsideRun},
        {"outside runs", &modFormations::GenerateOutsideRunStrategy, &clsTeam::GetOutsideRun}};
    for (const auto& [sTable, gen, get] : kinds)
        for (const ReferenceRow& row : Ref().Table(sTable)) {
            const std::vector<std::string> d = cells::Split(row.Text(1), '-');
            const int t1 = row.Int(2), t2 = row.Int(6);
            struct Tier {
                double dD;
                std::size_t iP1; // column of p1; p2 and T follow
            };
            const Tier tiers[] = {{t1 + 0.5, 3}, {static_cast<double>(t1), 7}, {static_cast<double>(t2), 10}};
            // Only a row whose total depends on WR4 against TE1 is tried both ways;
            // its difference names neither of them.
            const bool bTwoTotals = row.Text(13) != row.Text(14);
            ASSERT_TRUE(!bTwoTotals || (d[0] != "TE1" && d[1] != "TE1" && d[0] != "WR4" && d[1] != "WR4")) << row.Where(1);
            for (const Tier& tier : tiers)
                for (const bool bWR4AboveTE1 : {true, false})
                    for (const bool bHigh : {kLow, kHigh}) {
                        if (!bTwoTotals && bWR4AboveTE1)
                            continue;
                        auto r = Even();
                        SetRating(r, d[0], 60 + tier.dD);
                        if (bTwoTotals)
                            SetRating(r, "TE1", bWR4AboveTE1 ? r.dWR4 - 1 : r.dWR4);
                        Generate(gen, static_cast<std::int16_t>(row.Int(0)), r, bHigh);
                        const int p1 = End(row.Text(tier.iP1), bHigh), p2 = End(row.Text(tier.iP1 + 1), bHigh);
                        const int T = row.Int(tier.iP1 + 2);
                        const int R = End(row.Text(bWR4AboveTE1 ? 13 : 14), bHigh);
                        ExpectMix(get, row.Text(15), {p1, p2, T - p1 - p2, R - T, 100 - R},
                                  row.Where(tier.iP1) + (bHigh ? " high" : " low") +
                                      (bWR4AboveTE1 ? " WR4 above TE1" : ""));
                    }
        }
}

TEST_F(StrategyTables, OptionRunRowsForOptionAndEveryOtherValue) {
    // a = WB1 - FB and b = WB1 - FL for each row, in the order of the table;
    // the last row also takes b of exactly 0.
    const std::vector<std::vector<std::pair<double, double>>> samples = {
        {{10.5, 1}, {20, 0.5}}, {{10.5, -1}, {20, -10}}, {{10, 1}, {0.5, 10}}, {{10, -1}, {0.5, -0.5}},
        {{0, 1}, {-10, 0.5}},   {{0, 0}, {20, 0}, {-5, -5}}};
    const auto& rows = Ref().Table("option runs");
    ASSERT_EQ(rows.size(), samples.size());
    const std::string sForms = Ref().Table("option forms").front().Text(0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const auto& [a, b] : samples[i])
            for (const std::int16_t iPhilosophy : {6, 0, 7})
                for (const bool bHigh : {kLow, kHigh}) {
                    auto r = Even();
                    r.dWB1 = 70;
                    r.dFB = r.dFBPass = 70 - a;
                    r.dFL = 70 - b;
                    const ReferenceRow& row = rows[i];
                    const int p1 = End(row.Text(1), bHigh), p2 = End(row.Text(2), bHigh);
                    const int T = End(row.Text(3), bHigh), R = End(row.Text(4), bHigh);
                    const std::vector<int> want = {p1, p2, T - p1 - p2, R - T, 100 - R};
                    const std::string sWhere = row.Where(0) + " a " + std::to_string(a) + " b " + std::to_string(b) +
                                               " philosophy " + std::to_string(iPhilosophy) + (bHigh ? " high" : " low");
                    Generate(&modFormations::GenerateInsideRunStrategy, iPhilosophy, r, bHigh);
                    ExpectMix(&clsTeam::GetInsideRun, sForms, want, sWhere + " inside");
                    Generate(&modFormations::GenerateOutsideRunStrategy, iPhilosophy, r, bHigh);
                    ExpectMix(&clsTeam::GetOutsideRun, sForms, want, sWhere + " outside");
                }
}

namespace {

// "TE2 + 10 > FB": the left rating, its offset, whether equality holds, the right rating.
struct Comparison {
    std::string sLeft, sRight;
    int iOffset = 0;
    bool bEqualHolds = false;
};
Comparison ParseComparison(const std::string& s) {
    const std::vector<std::string> w = cells::Split(s, ' ');
    Comparison c;
    c.sLeft = w[0];
    std::size_t k = 1;
    if (w[k] == "+" || w[k] == "-") {
        c.iOffset = (w[k] == "-" ? -1 : 1) * std::stoi(w[k + 1]);
        k += 2;
    }
    c.bEqualHolds = w[k] == ">=";
    c.sRight = w[k + 1];
    return c;
}

// "p1 20..25, p3 10..15" into the ranges of p1 to p4 it names.
void NameShares(const std::string& s, std::map<int, std::string>& shares) {
    if (s == "-")
        return;
    for (const std::string& sPart : cells::Split(s, ',')) {
        const std::vector<std::string> w = cells::Split(sPart, ' ');
        shares[std::stoi(w[0].substr(1))] = w[1];
    }
}

} // namespace

// Each comparison is made to hold with its left rating at 60 and the right one
// on the edge (equality where it holds, one past it where it does not), and to
// fail one step further.
TEST_F(StrategyTables, PassMixesByPhilosophyAndComparisons) {
    const std::vector<std::tuple<std::string, Generator, Getter>> kinds = {
        {"short passes", &modFormations::GenerateShortPassStrategy, &clsTeam::GetShortPass},
        {"medium passes", &modFormations::GenerateMediumPassStrategy, &clsTeam::GetMedPass},
        {"long passes", &modFormations::GenerateLongPassStrategy, &clsTeam::GetLongPass}};
    for (const auto& [sTable, gen, get] : kinds)
        for (const ReferenceRow& row : Ref().Table(sTable)) {
            const bool bSecond = row.Text(4) != "none";
            for (const bool bFirstHolds : {true, false})
                for (const bool bSecondHolds : {true, false}) {
                    if (!bSecond && !bSecondHolds)
                        continue;
                    for (const bool bHigh : {kLow, kHigh}) {
                        auto r = Even();
                        std::map<int, std::string> shares;
                        const auto place = [&](std::size_t iCol, bool bHolds) {
                            const Comparison c = ParseComparison(row.Text(iCol));
                            // left + offset compared with right: the edge of holding.
                            const double dEdge = 60 + c.iOffset - (c.bEqualHolds ? 0 : 1);
                            SetRating(r, c.sLeft, 60);
                            SetRating(r, c.sRight, bHolds ? dEdge : dEdge + 1);
                            NameShares(row.Text(bHolds ? iCol + 1 : iCol + 2), shares);
                        };
                        place(1, bFirstHolds);
                        if (bSecond)
                            place(4, bSecondHolds);
                        ASSERT_EQ(shares.size(), 4u) << row.Where(1);
                        std::vector<int> want;
                        int iSum = 0;
                        for (int p = 1; p <= 4; ++p) {
                            want.push_back(End(shares.at(p), bHigh));
                            iSum += want.back();
                        }
                        want.push_back(100 - iSum);
                        Generate(gen, static_cast<std::int16_t>(row.Int(0)), r, bHigh);
                        ExpectMix(get, row.Text(7), want,
                                  row.Where(1) + (bFirstHolds ? " holds" : " fails") + (bSecondHolds ? "/holds" : "/fails") +
                                      (bHigh ? " high" : " low"));
                    }
                }
        }
    // A philosophy outside 1 to 6 takes the Option rows.
    const ReferenceRow& option = Ref().Table("short passes").back();
    for (const std::int16_t iPhilosophy : {0, 7}) {
        Generate(&modFormations::GenerateShortPassStrategy, iPhilosophy, Even(), kLow);
        double dSum = 0;
        for (const std::string& s : cells::Split(option.Text(7), ','))
            dSum += m_pTeam->GetShortPass(modFormations::GetOffFormationId(s));
        EXPECT_EQ(dSum, 100) << iPhilosophy;
    }
}

TEST_F(StrategyTables, RunnerSharesByRatingOnBothSidesOfEachLimit) {
    std::map<std::string, std::vector<const ReferenceRow*>> bands;
    for (const ReferenceRow& row : Ref().Table("runner shares"))
        bands[row.Text(0) + " " + row.Text(1)].push_back(&row);
    for (const auto& [sKey, rows] : bands)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ReferenceRow& row = *rows[i];
            // Just above this row's limit, and on the limit of the row above.
            std::vector<double> ratings;
            if (row.Text(3) != "-")
                ratings.push_back(row.Int(3) + 0.5);
            if (i > 0)
                ratings.push_back(rows[i - 1]->Int(3));
            for (const double d : ratings)
                for (const bool bHigh : {kLow, kHigh}) {
                    auto r = Even();
                    SetRating(r, row.Text(2), d);
                    const bool bInside = row.Text(0) == "inside";
                    const Generator inside = &modFormations::GenerateInsideRunStrategy;
                    const Generator outside = &modFormations::GenerateOutsideRunStrategy;
                    Generate(bInside ? inside : outside, 5, r, bHigh);
                    const std::int16_t t = bInside ? 1 : 2;
                    const double got = row.Text(1) == "keeper" ? m_pTeam->GetQBKeeper(t) : m_pTeam->GetFBRun(t);
                    EXPECT_EQ(got, End(row.Text(4), bHigh)) << row.Where(4) << " rating " << d << (bHigh ? " high" : " low");
                    EXPECT_EQ(m_pTeam->GetRBRun(t) + m_pTeam->GetFBRun(t) + m_pTeam->GetQBKeeper(t) +
                                  (bInside ? 0 : m_pTeam->GetWREnd(2)),
                              100)
                        << row.Where(4);
                }
        }
    // The end-around share of outside runs by the receivers' run cards.
    const auto& endAround = Ref().Table("end around");
    for (const std::string& sCard : cells::Split(endAround[0].Text(0), ' '))
        for (std::size_t iSlot = 0; iSlot < 3; ++iSlot)
            for (const bool bHigh : {kLow, kHigh}) {
                auto r = Even();
                r.asReceiverCards[iSlot] = sCard;
                Generate(&modFormations::GenerateOutsideRunStrategy, 5, r, bHigh);
                EXPECT_EQ(m_pTeam->GetWREnd(2), End(endAround[0].Text(1), bHigh)) << sCard << " slot " << iSlot;
            }
    for (const bool bHigh : {kLow, kHigh}) {
        auto r = Even();
        r.asReceiverCards = {"RB3O2", "RB2O1", ""};
        Generate(&modFormations::GenerateOutsideRunStrategy, 5, r, bHigh);
        EXPECT_EQ(m_pTeam->GetWREnd(2), End(endAround[1].Text(1), bHigh)) << endAround[1].Where(1);
    }
}

TEST_F(StrategyTables, TargetSharesByTheTightEndsComparisons) {
    std::map<std::string, std::vector<const ReferenceRow*>> byPass;
    for (const ReferenceRow& row : Ref().Table("target shares"))
        byPass[row.Text(0)].push_back(&row);
    const std::map<std::string, std::pair<Generator, std::int16_t (clsTeam::*)(std::int16_t) const>> passes = {
        {"short", {&modFormations::GenerateShortPassStrategy, &clsTeam::GetShortPrimary}},
        {"medium", {&modFormations::GenerateMediumPassStrategy, &clsTeam::GetMedPrimary}},
        {"long", {&modFormations::GenerateLongPassStrategy, &clsTeam::GetLongPrimary}}};
    for (const auto& [sPass, rows] : byPass)
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (const bool bHigh : {kLow, kHigh}) {
                // This row's condition holds (or, for "else", none does); the
                // conditions above it fail on equality.
                auto r = Even();
                for (std::size_t j = 0; j < i; ++j)
                    SetRating(r, cells::Split(rows[j]->Text(1), '>')[1], 60); // TE1 > X fails at 60
                if (rows[i]->Text(1) != "else")
                    SetRating(r, cells::Split(rows[i]->Text(1), '>')[1], 59.5);
                const auto& [gen, get] = passes.at(sPass);
                Generate(gen, 5, r, bHigh);
                const ReferenceRow& row = *rows[i];
                const int rb = End(row.Text(2), bHigh), fb = End(row.Text(3), bHigh), te = End(row.Text(4), bHigh);
                EXPECT_EQ(((*m_pTeam).*get)(1), rb) << row.Where(2) << (bHigh ? " high" : " low");
                EXPECT_EQ(((*m_pTeam).*get)(2), fb) << row.Where(3);
                EXPECT_EQ(((*m_pTeam).*get)(4), te) << row.Where(4);
                EXPECT_EQ(((*m_pTeam).*get)(3), 100 - rb - fb - te) << row.Where(4);
            }
}

namespace {

// "11 or more", "1 to 10", "0 or less" (or "63 or more", "47 or less"): the
// values of the band tried, its two edges and one well inside.
std::vector<int> BandValues(const std::string& s) {
    const std::vector<std::string> w = cells::Split(s, ' ');
    if (w.size() == 3 && w[1] == "or" && w[2] == "more")
        return {std::stoi(w[0]), std::stoi(w[0]) + 30};
    if (w.size() == 3 && w[1] == "or" && w[2] == "less")
        return {std::stoi(w[0]), std::stoi(w[0]) - 30};
    return {std::stoi(w[0]), std::stoi(w[2])};
}

} // namespace

TEST_F(StrategyTables, DefensiveFormationSharesByFrontAndMargin) {
    // Front id and its base formation: the three-man fronts, then the others.
    const std::vector<std::pair<std::int16_t, std::int16_t>> threeMan = {{2, 2}, {4, 4}};
    const std::vector<std::pair<std::int16_t, std::int16_t>> others = {{1, 1}, {3, 3}, {5, 5}, {6, 6}, {7, 10}, {0, 1}, {9, 1}};
    for (const ReferenceRow& row : Ref().Table("def formation shares")) {
        const auto& fronts = row.Text(0) == "all other fronts" ? others : threeMan;
        for (const auto& [iFront, iBase] : fronts)
            for (const int iMargin : BandValues(row.Text(1)))
                for (const bool bHigh : {kLow, kHigh}) {
                    m_pTeam->iDefense = iFront;
                    SteadyDraws draws(bHigh ? 0.9999 : 0.0);
                    platform::RandomSourceScope scope(draws);
                    modFormations::SetDefFormationShares(*m_pTeam, static_cast<std::int16_t>(iMargin));
                    const std::vector<Getter> focuses = {&clsTeam::GetDefRun, &clsTeam::GetDefNorm, &clsTeam::GetDefPass};
                    for (std::size_t f = 0; f < focuses.size(); ++f) {
                        const int a = End(row.Text(2 + 2 * f), bHigh), n = End(row.Text(3 + 2 * f), bHigh);
                        const std::string sWhere = row.Where(2 + 2 * f) + " front " + std::to_string(iFront) + " margin " +
                                                   std::to_string(iMargin) + (bHigh ? " high" : " low");
                        for (std::int16_t k = 1; k <= 10; ++k) {
                            const int want = k == iBase ? a : k == 7 ? n : k == 8 ? 100 - a - n : 0;
                            EXPECT_EQ(((*m_pTeam).*focuses[f])(k), want) << sWhere << " formation " << k;
                        }
                    }
                }
    }
}

TEST_F(StrategyTables, BlitzSharesByBandAndColumn) {
    for (const ReferenceRow& row : Ref().Table("blitz shares"))
        for (const int iScore : BandValues(row.Text(0)))
            for (const bool bHigh : {kLow, kHigh}) {
                SteadyDraws draws(bHigh ? 0.9999 : 0.0);
                platform::RandomSourceScope scope(draws);
                modFormations::SetBlitzShares(*m_pTeam, static_cast<std::int16_t>(iScore));
                const auto col = static_cast<std::int16_t>(row.Int(1));
                // A "total" cell is the running total of the shares drawn so far.
                int iTotal = 0;
                std::vector<int> want;
                for (std::size_t c = 2; c <= 4; ++c) {
                    const std::string& s = row.Text(c);
                    if (s.rfind("total ", 0) == 0) {
                        const int t = End(s.substr(6), bHigh);
                        want.push_back(t - iTotal);
                        iTotal = t;
                    } else {
                        want.push_back(End(s, bHigh));
                        iTotal += want.back();
                    }
                }
                want.push_back(End(row.Text(5), bHigh));
                const std::vector<int> got = {static_cast<int>(m_pTeam->GetBlitz1(col)), static_cast<int>(m_pTeam->GetBlitz2(col)),
                                              static_cast<int>(m_pTeam->GetBlitzMore(col)), static_cast<int>(m_pTeam->GetZoneBlitz(col))};
                EXPECT_EQ(got, want) << row.Where(2) << " score " << iScore << (bHigh ? " high" : " low");
            }
}

} // namespace strategy_tables
