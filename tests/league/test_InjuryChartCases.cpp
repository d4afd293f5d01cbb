// A hurt player leaving his team's charts, held against the cases worked out
// in data/injury_chart_cases.txt: the backups moving up, and every double-
// starter rule in its order, with each slot list walked to its last member.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/modInjury.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"
#include "support/RosterFixture.h"

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;
namespace cells = testing_support::cells;

namespace injury_chart_cases {

using O = clsOffDepth::eSlot;
using D = clsDefDepth::eSlot;
using T = clsSTDepth::eSlot;

// The std::map walks its names in alphabetical order, not in the order written here, and Base()
// numbers the starters along that walk: C gets 101, FB 102, FL 103 and so on up to Wingback at
// 118. A name may stand in just one of the three maps, since Read() would otherwise run two slots'
// entries into one list.
const std::map<std::string, O>& OffNames() {
    static const std::map<std::string, O> m{
        {"QB", O::QB}, {"RB", O::RB}, {"FB", O::FB}, {"SE", O::SE}, {"FL", O::FL}, {"TE", O::TE},
        {"LT", O::LT}, {"LG", O::LG}, {"C", O::C}, {"RG", O::RG}, {"RT", O::RT}, {"Wingback", O::Wingback},
        {"ShortQB", O::ShortQB}, {"ShortRB", O::ShortRB}, {"ThirdRB", O::ThirdRB}, {"PassFB", O::PassFB},
        {"ThirdWR", O::ThirdWR}, {"PassTE", O::PassTE}};
    return m;
}
const std::map<std::string, D>& DefNames() {
    static const std::map<std::string, D> m{
        {"LDE", D::LDE}, {"LDT", D::LDT}, {"RDT", D::RDT}, {"RDE", D::RDE}, {"PDE", D::PDE}, {"PDT", D::PDT},
        {"DLDepth", D::DLDepth}, {"SLB", D::SLB}, {"WLB", D::WLB}, {"MLB", D::MLB}, {"RILB", D::RILB},
        {"LBDepth", D::LBDepth}, {"PCB", D::PCB}, {"SCB", D::SCB}, {"FS", D::FS}, {"SS", D::SS},
        {"DBDepth", D::DBDepth}};
    return m;
}
const std::map<std::string, T>& SpecialistNames() {
    static const std::map<std::string, T> m{{"Holder", T::Holder}, {"K", T::K},   {"P", T::P},  {"KO", T::KO},
                                            {"LS", T::LS},         {"KR", T::KR}, {"PR", T::PR}};
    return m;
}

// Every slot of the three charts by name, as a list of its entries.
using Charts = std::map<std::string, std::vector<std::int32_t>>;

// The charts count entries from 1, so entry i lands at index i - 1 of its list. The length of a
// list comes from the chart's own constant, and comparing vectors compares their sizes too, so a
// constant that differs from the 5, 3 or 12 in Base() fails the comparison even where the players
// agree.
Charts Read(const clsTeam& t) {
    Charts c;
    for (const auto& [s, e] : OffNames())
        for (std::int16_t i = 1; i <= clsOffDepth::kEntries; ++i)
            c[s].push_back(t.OffDepth()->GetSlotEntry(e, i));
    for (const auto& [s, e] : DefNames())
        for (std::int16_t i = 1; i <= clsDefDepth::kEntries; ++i)
            c[s].push_back(t.DefDepth()->GetSlotEntry(e, i));
    for (std::int16_t i = 1; i <= clsSTDepth::kCoverage; ++i)
        c["Cov"].push_back(t.STDepth()->GetCoverage(i));
    for (const auto& [s, e] : SpecialistNames())
        for (std::int16_t i = 1; i <= clsSTDepth::kSpecialistEntries; ++i)
            c[s].push_back(t.STDepth()->GetSlotEntry(e, i));
    return c;
}

// The mirror of Read(). It sets as many entries as the list holds, zeros included, so a list of
// full length also clears what stood there. A name that is neither Cov nor in a map ends in the
// exception thrown by at().
void Write(clsTeam& t, const Charts& c) {
    for (const auto& [s, v] : c) {
        for (std::int16_t i = 1; i <= static_cast<std::int16_t>(v.size()); ++i) {
            const std::int32_t l = v[static_cast<std::size_t>(i - 1)];
            if (OffNames().count(s))
                t.OffDepth()->SetSlotEntry(OffNames().at(s), i, l);
            else if (DefNames().count(s))
                t.DefDepth()->SetSlotEntry(DefNames().at(s), i, l);
            else if (s == "Cov")
                t.STDepth()->SetCoverage(i, l);
            else
                t.STDepth()->SetSlotEntry(SpecialistNames().at(s), i, l);
        }
    }
}

// Each slot a starter of its own and no backup.
Charts Base() {
    Charts c;
    // The fillers start at 101, clear of player 1, whom the test takes out, so he stands only
    // where a case puts him.
    std::int32_t l = 101;
    for (const auto& [s, e] : OffNames())
        c[s] = {l++, 0, 0, 0, 0};
    l = 201;
    for (const auto& [s, e] : DefNames())
        c[s] = {l++, 0, 0, 0, 0};
    c["Cov"] = std::vector<std::int32_t>(12, 0);
    for (std::size_t i = 0; i < 12; ++i)
        c["Cov"][i] = static_cast<std::int32_t>(301 + i);
    l = 321;
    for (const auto& [s, e] : SpecialistNames())
        c[s] = {l++, 0, 0};
    return c;
}

// "QB=1,2; RB=3" laid over the charts: each named slot from entry 1, the
// entries left out empty.
Charts Over(Charts c, const std::string& sSlots, const std::string& sWhere) {
    for (const std::string& sSlot : cells::Split(sSlots, ';')) {
        const auto iEq = sSlot.find('=');
        const std::string sName = sSlot.substr(0, iEq);
        EXPECT_TRUE(c.count(sName)) << sWhere << ": no slot " << sName;
        std::vector<std::int32_t>& v = c[sName];
        // Wiping first makes a named slot replace the whole list: "QB=1,2" gives 1, 2, 0, 0, 0,
        // and the filler 108 is gone as well.
        std::fill(v.begin(), v.end(), 0);
        const std::vector<int> ai = cells::Numbers(sSlot.substr(iEq + 1));
        EXPECT_LE(ai.size(), v.size()) << sWhere << " " << sName;
        for (std::size_t i = 0; i < ai.size() && i < v.size(); ++i)
            v[i] = ai[i];
    }
    return c;
}

class InjuryChartCases : public ::testing::Test {
protected:
    void SetUp() override { modGlobals::ResetGameData(0); }
};

} // namespace injury_chart_cases

using namespace injury_chart_cases;

TEST_F(InjuryChartCases, EveryCaseEndsAsWorkedOut) {
    const ReferenceTables ref("tests/league/data/injury_chart_cases.txt");
    std::int16_t iTeam = 1;
    for (const ReferenceRow& row : ref.Table("cases")) {
        SCOPED_TRACE(row.Where(0) + " " + row.Text(0));
        // A new team number for each case keeps one case's charts out of the next.
        clsTeam& t = roster_test::AddTeam(iTeam++, static_cast<std::int16_t>(row.Int(1)));
        const Charts before = Over(Base(), row.Text(2), row.Where(2));
        Write(t, before);
        modInjury::TakeOutOfDepthCharts(1, t);
        // The result is laid over the charts before, so column 3 needs to name only the slots that
        // change, each with its full new list, and a slot it leaves out must come back as it was.
        // Over() works on a copy, which keeps the charts just written intact for this.
        const Charts want = Over(before, row.Text(3), row.Where(3));
        const Charts got = Read(t);
        for (const auto& [s, v] : want)
            EXPECT_EQ(got.at(s), v) << s;
    }
}
