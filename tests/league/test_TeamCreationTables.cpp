// The bands a new team is made by, held against the copy in
// data/team_creation_tables.txt: the talent-tier cuts of every prestige band
// on both sides of its limits, with the chances they give over the hundred
// rolls, and the alumni prestige of every band at both ends of its draw.
#include "core/modGlobals.h"
#include "league/modCreateTeam.h"
#include "platform/Random.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;
namespace cells = testing_support::cells;

namespace team_creation_tables {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/league/data/team_creation_tables.txt");
    return ref;
}

// The prestiges a band is tried at: each limit it owns, and just inside the one
// it does not.
std::vector<double> PrestigesOf(const std::string& sBand) {
    if (sBand == "exactly 0")
        return {0};
    if (sBand.rfind("above ", 0) == 0) {
        const std::vector<std::string> parts = cells::Split(sBand.substr(6), ',');
        const double dAbove = std::stod(parts[0]);
        if (parts.size() == 1)
            return {dAbove + 0.5, 100};
        const double dUpTo = std::stod(parts[1].substr(parts[1].find("up to ") + 6));
        return {dAbove + 0.5, dUpTo};
    }
    const double dAtMost = std::stod(sBand.substr(0, sBand.find(' ')));
    std::vector<double> v = {dAtMost, dAtMost - 0.5, 0.5, -3};
    if (sBand.find("(not 0)") == std::string::npos)
        v.push_back(0);
    return v;
}

TEST(TeamCreationTables, TalentTierCutsByPrestigeBand) {
    for (const ReferenceRow& r : Ref().Table("tier cuts"))
        for (const double dPrestige : PrestigesOf(r.Text(0))) {
            const std::string sWhere = r.Where(0) + " prestige " + std::to_string(dPrestige);
            const modCreateTeam::TierCuts cuts = modCreateTeam::GetTierCuts(dPrestige);
            EXPECT_EQ(cuts.iTier5, r.Int(1)) << sWhere;
            EXPECT_EQ(cuts.iTier4, r.Int(2)) << sWhere;
            EXPECT_EQ(cuts.iTier3, r.Int(3)) << sWhere;
            EXPECT_EQ(cuts.iTier2, r.Int(4)) << sWhere;
            EXPECT_EQ(cuts.iReserveGrade, r.Int(5)) << sWhere;
            // Over the hundred rolls the cuts give the chances of the row.
            std::array<int, 6> aiCount{};
            for (std::int32_t lRoll = 1; lRoll <= 100; ++lRoll)
                ++aiCount[static_cast<std::size_t>(modCreateTeam::TierForRoll(cuts, lRoll))];
            const std::vector<std::string> chances = cells::Split(r.Text(6), '/');
            ASSERT_EQ(chances.size(), 5u) << r.Where(6);
            for (std::size_t k = 0; k < 5; ++k)
                EXPECT_EQ(aiCount[5 - k], std::stoi(chances[k])) << r.Where(6) << " tier " << 5 - k;
        }
}

TEST(TeamCreationTables, AlumniPrestigeByPrestigeBand) {
    for (const ReferenceRow& r : Ref().Table("alumni prestige"))
        for (const double dPrestige : PrestigesOf(r.Text(0))) {
            const auto [lo, hi] = cells::Band(r.Text(1));
            platform::ScriptedRandom draws({0.0, 0.9999});
            platform::RandomSourceScope scope(draws);
            clsTeam team;
            team.dPrestige = dPrestige;
            modCreateTeam::SetAlumniPrestige(team);
            EXPECT_EQ(team.dAlumniPrestige, lo) << r.Where(1) << " prestige " << dPrestige;
            modCreateTeam::SetAlumniPrestige(team);
            EXPECT_EQ(team.dAlumniPrestige, hi) << r.Where(1) << " prestige " << dPrestige;
        }
}

} // namespace team_creation_tables
