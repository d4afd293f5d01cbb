// A new player's current skills and potentials held against the copy in
// data/player_creation_tables.txt: every position's tier tables cell by cell,
// each cell drawn at both ends through the position's own create step, and
// every d100 split on both sides of its threshold.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "league/modRatings.h"
#include "platform/Random.h"
#include "league/RatingNames.h"
#include "support/ReferenceTables.h"
#include "support/SameDraw.h"

using modRatings::Rating;
using namespace modPlayerCreation;
using tables::Cell;
using tables::Range;
using tables::TierRow;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;
using testing_support::SameDraw;

namespace player_creation_tables {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/league/data/player_creation_tables.txt");
    return ref;
}

using league_test::RatingNames;

// A cell of the copy: "35-49", or "[same |new ]d100 above N: a-b; else c-d".
struct RefCell {
    bool bRoll = false;
    bool bShared = false;
    int iAbove = 0;
    Range hi, lo;
};

Range ParseRange(const std::string& s) {
    const auto iDash = s.find('-');
    return {static_cast<std::int16_t>(std::stoi(s.substr(0, iDash))),
            static_cast<std::int16_t>(std::stoi(s.substr(iDash + 1)))};
}

RefCell ParseCell(const std::string& s) {
    RefCell c;
    const auto iAbove = s.find("d100 above ");
    if (iAbove == std::string::npos) {
        c.lo = ParseRange(s);
        return c;
    }
    c.bRoll = true;
    c.bShared = s.rfind("same ", 0) == 0;
    const auto iColon = s.find(':');
    const auto iElse = s.find("; else ");
    c.iAbove = std::stoi(s.substr(iAbove + 11, iColon - iAbove - 11));
    c.hi = ParseRange(s.substr(iColon + 2, iElse - iColon - 2));
    c.lo = ParseRange(s.substr(iElse + 7));
    return c;
}

// A row of the copy: the rating, its five cells and (running backs) its build.
struct RefRow {
    const ReferenceRow* pRow;
    std::string sBuild = "-";
    Rating eRating{};
    RefCell aCells[5]{};
};

std::vector<RefRow> RowsOf(const std::string& sTable) {
    std::vector<RefRow> out;
    for (const ReferenceRow& row : Ref().Table(sTable)) {
        RefRow r{&row};
        std::size_t iFirst = 0;
        if (row.Size() == 7) {
            r.sBuild = row.Text(0);
            iFirst = 1;
        }
        EXPECT_TRUE(RatingNames().count(row.Text(iFirst))) << row.Where(iFirst);
        r.eRating = RatingNames().at(row.Text(iFirst));
        for (int t = 0; t < 5; ++t)
            r.aCells[t] = ParseCell(row.Text(iFirst + 1 + t));
        out.push_back(r);
    }
    return out;
}

struct PosCase {
    const char* sName;
    const char* sTable;
    std::int16_t iPos;
    std::function<void(std::int16_t, clsPlayer&)> fnCreate;
};

void PrintTo(const PosCase& c, std::ostream* os) {
    *os << c.sName;
}

const std::vector<PosCase>& Positions() {
    static const std::vector<PosCase> v = {
        {"QB", "QB", 1, [](std::int16_t t, clsPlayer& p) { CreateQB(t, p); }},
        {"RB", "RB", 2, [](std::int16_t t, clsPlayer& p) { CreateRB(t, p); }},
        {"FB", "FB", 3, [](std::int16_t t, clsPlayer& p) { CreateFB(t, p); }},
        {"WR", "WR", 4, [](std::int16_t t, clsPlayer& p) { CreateWR(t, p); }},
        {"TE", "TE", 5, [](std::int16_t t, clsPlayer& p) { CreateTE(t, p, 0); }},
        {"OT", "OL", 6, [](std::int16_t t, clsPlayer& p) { CreateOL(t, p, 3, 0); }},
        {"OG", "OL", 7, [](std::int16_t t, clsPlayer& p) { CreateOL(t, p, 2, 0); }},
        {"C", "OL", 8, [](std::int16_t t, clsPlayer& p) { CreateOL(t, p, 1, 0); }},
        {"DE", "DE", 9, [](std::int16_t t, clsPlayer& p) { CreateDE(t, p); }},
        {"DT", "DT", 10, [](std::int16_t t, clsPlayer& p) { CreateDT(t, p); }},
        {"ILB", "ILB", 11, [](std::int16_t t, clsPlayer& p) { CreateILB(t, p); }},
        {"OLB", "OLB", 12, [](std::int16_t t, clsPlayer& p) { CreateOLB(t, p); }},
        {"CB", "CB", 13, [](std::int16_t t, clsPlayer& p) { CreateCB(t, p); }},
        {"FS", "FS", 14, [](std::int16_t t, clsPlayer& p) { CreateFS(t, p); }},
        {"SS", "SS", 15, [](std::int16_t t, clsPlayer& p) { CreateSS(t, p); }},
        {"K", "K", 16, [](std::int16_t t, clsPlayer& p) { CreateK(t, p); }},
        {"P", "P", 17, [](std::int16_t t, clsPlayer& p) { CreateP(t, p); }},
    };
    return v;
}

std::int16_t Pot(clsPlayer& p, Rating r) {
    return modRatings::TrueValue(p.PotPlayerAttr(), p.PotPlayerSkills(), r);
}
std::int16_t Cur(clsPlayer& p, Rating r) {
    return modRatings::TrueValue(p.PlayerAttr(), p.PlayerSkills(), r);
}

// Scripted first draws, then every later draw the same.
class ThenSame : public platform::IRandomSource {
public:
    ThenSame(std::vector<double> first, double dLater) : m_first(std::move(first)), m_dLater(dLater) {}
    double Next() override { return m_iUsed < m_first.size() ? m_first[m_iUsed++] : m_dLater; }

private:
    std::vector<double> m_first;
    std::size_t m_iUsed = 0;
    double m_dLater;
};

constexpr double kLow = 0.0;
constexpr double kHigh = 0.999999;

// A senior keeps his talent tier for his current skills (no draw for it).
clsPlayer MakeSenior(const PosCase& pc, std::int16_t iTier, platform::IRandomSource& src) {
    platform::RandomSourceScope scope(src);
    clsPlayer p;
    p.iYear = 4;
    pc.fnCreate(iTier, p);
    return p;
}

void ExpectSameCell(const Cell& code, const RefCell& ref, const std::string& sWhere) {
    EXPECT_EQ(code.kind != Cell::Kind::Plain, ref.bRoll) << sWhere;
    EXPECT_EQ(code.kind == Cell::Kind::SharedRoll, ref.bShared) << sWhere;
    EXPECT_EQ(code.lo.lo, ref.lo.lo) << sWhere;
    EXPECT_EQ(code.lo.hi, ref.lo.hi) << sWhere;
    if (ref.bRoll) {
        EXPECT_EQ(code.iAbove, ref.iAbove) << sWhere;
        EXPECT_EQ(code.hi.lo, ref.hi.lo) << sWhere;
        EXPECT_EQ(code.hi.hi, ref.hi.hi) << sWhere;
    }
}

void ExpectSameRows(std::span<const TierRow> code, const std::vector<RefRow>& ref, const std::string& sWhat) {
    ASSERT_EQ(code.size(), ref.size()) << sWhat << ": rows";
    for (std::size_t i = 0; i < ref.size(); ++i) {
        EXPECT_EQ(code[i].eRating, ref[i].eRating) << ref[i].pRow->Where(0) << " draw order";
        for (int t = 0; t < 5; ++t)
            ExpectSameCell(code[i].aCells[t], ref[i].aCells[t], ref[i].pRow->Where(t + 1));
    }
}

std::vector<RefRow> WithBuild(const std::vector<RefRow>& v, const std::string& sBuild) {
    std::vector<RefRow> out;
    for (const RefRow& r : v)
        if (r.sBuild == sBuild)
            out.push_back(r);
    return out;
}

// The potential row of a rating for the build a d100 picked ("a" above 40).
std::optional<RefRow> PotentialRow(const std::vector<RefRow>& pot, Rating e, const std::string& sBuild) {
    for (const RefRow& r : pot)
        if (r.eRating == e && (r.sBuild == "-" || r.sBuild == sBuild))
            return r;
    return std::nullopt;
}

class PlayerCreationTables : public ::testing::TestWithParam<PosCase> {};

} // namespace player_creation_tables

using namespace player_creation_tables;

TEST_P(PlayerCreationTables, TheCodesTablesMatchTheCopyCellByCell) {
    const PosCase& pc = GetParam();
    const tables::PositionTables tabs = tables::TablesFor(pc.iPos);
    const std::vector<RefRow> cur = RowsOf(std::string(pc.sTable) + " current");
    const std::vector<RefRow> pot = RowsOf(std::string(pc.sTable) + " potential");
    ExpectSameRows(tabs.current, cur, "current");
    ExpectSameRows(tabs.potential, WithBuild(pot, "-"), "potential");
    ExpectSameRows(tabs.buildA, WithBuild(pot, "a"), "fast build");
    ExpectSameRows(tabs.buildB, WithBuild(pot, "b"), "strong build");
}

TEST_P(PlayerCreationTables, EveryCellIsDrawnAtBothEndsByTheCreateStep) {
    const PosCase& pc = GetParam();
    const std::vector<RefRow> cur = RowsOf(std::string(pc.sTable) + " current");
    const std::vector<RefRow> pot = RowsOf(std::string(pc.sTable) + " potential");
    for (std::int16_t iTier = 1; iTier <= 5; ++iTier) {
        const int t = iTier - 1;
        for (const bool bHigh : {false, true}) {
            // Every draw at one end: each d100 is 1 or 100, so a split cell
            // gives the low end of its lower range or the top of its upper one,
            // and a running back is built strong (d100 1) or fast (d100 100).
            SameDraw same(bHigh ? kHigh : kLow);
            clsPlayer p = MakeSenior(pc, iTier, same);
            ASSERT_EQ(p.pos, pc.iPos);
            const std::string sBuild = bHigh ? "a" : "b";
            for (const RefRow& r : pot) {
                if (r.sBuild != "-" && r.sBuild != sBuild)
                    continue;
                const RefCell& c = r.aCells[t];
                const std::int16_t iWant = bHigh ? (c.bRoll ? c.hi.hi : c.lo.hi) : c.lo.lo;
                EXPECT_EQ(Pot(p, r.eRating), iWant) << r.pRow->Where(t + 1) << (bHigh ? " top" : " bottom");
            }
            // A current skill at the top of its range, or at his ceiling when
            // that lies lower (the clamp).
            if (bHigh)
                for (const RefRow& r : cur) {
                    const std::optional<RefRow> pr = PotentialRow(pot, r.eRating, sBuild);
                    ASSERT_TRUE(pr) << r.pRow->Where(0);
                    const RefCell& pc5 = pr->aCells[t];
                    const std::int16_t iCeiling = pc5.bRoll ? pc5.hi.hi : pc5.lo.hi;
                    EXPECT_EQ(Cur(p, r.eRating), std::min(r.aCells[t].lo.hi, iCeiling))
                        << r.pRow->Where(t + 1) << " top";
                }
        }
        // The current skills at the bottom of their ranges under ceilings drawn
        // at the top: the create step's first draws are its table of current
        // skills.
        ThenSame split(std::vector<double>(cur.size(), kLow), kHigh);
        clsPlayer p = MakeSenior(pc, iTier, split);
        for (const RefRow& r : cur)
            EXPECT_EQ(Cur(p, r.eRating), r.aCells[t].lo.lo) << r.pRow->Where(t + 1) << " bottom";
    }
}

TEST_P(PlayerCreationTables, EverySplitCellTurnsJustAboveItsThreshold) {
    const PosCase& pc = GetParam();
    const tables::PositionTables tabs = tables::TablesFor(pc.iPos);
    const std::vector<RefRow> pot = WithBuild(RowsOf(std::string(pc.sTable) + " potential"), "-");
    // A d100 of v, then the bottom of whichever range it picked.
    auto d100 = [](int v) { return (v - 0.5) / 100.0; };
    for (std::size_t i = 0; i < tabs.potential.size(); ++i)
        for (int t = 0; t < 5; ++t) {
            const Cell& c = tabs.potential[i].aCells[t];
            if (c.kind == Cell::Kind::Plain)
                continue;
            // A shared cell reads the roll of the nearest split cell above it.
            std::size_t iRoll = i;
            while (tabs.potential[iRoll].aCells[t].kind != Cell::Kind::Roll) {
                ASSERT_GT(iRoll, 0U) << pc.sName << " row " << i << " shares no roll";
                --iRoll;
            }
            const RefCell& ref = pot[i].aCells[t];
            for (const int v : {ref.iAbove, ref.iAbove + 1}) {
                std::vector<double> draws{d100(v)};
                if (iRoll != i)
                    draws.push_back(kLow);
                draws.push_back(kLow);
                platform::ScriptedRandom src(draws);
                platform::RandomSourceScope scope(src);
                clsPlayer p;
                std::vector<TierRow> rows{tabs.potential[iRoll]};
                if (iRoll != i)
                    rows.push_back(tabs.potential[i]);
                tables::DrawTierTable(p, tables::Target::Potential, rows, static_cast<std::int16_t>(t + 1));
                EXPECT_EQ(Pot(p, tabs.potential[i].eRating), v > ref.iAbove ? ref.hi.lo : ref.lo.lo)
                    << pot[i].pRow->Where(t + 1) << " d100 " << v;
            }
        }
}

TEST(PlayerCreationTables, ARunningBacksBuildTurnsAbove40) {
    // The build d100 comes straight after the six plain rows of his ceiling;
    // the speed after it is drawn at the top of its range.
    auto build = [](int iRoll) {
        std::vector<double> draws(6, kLow);
        draws.push_back((iRoll - 0.5) / 100.0);
        ThenSame src(draws, kHigh);
        platform::RandomSourceScope scope(src);
        clsPlayer p;
        p.iYear = 4;
        GenerateRBPotential(1, p);
        return Pot(p, Rating::Speed);
    };
    const std::vector<RefRow> pot = RowsOf("RB potential");
    EXPECT_EQ(build(40), PotentialRow(pot, Rating::Speed, "b")->aCells[0].lo.hi);
    EXPECT_EQ(build(41), PotentialRow(pot, Rating::Speed, "a")->aCells[0].lo.hi);
}

INSTANTIATE_TEST_SUITE_P(AllPositions, PlayerCreationTables, ::testing::ValuesIn(Positions()),
                         [](const auto& info) { return std::string(info.param.sName); });
