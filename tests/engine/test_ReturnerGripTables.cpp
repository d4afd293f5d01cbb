// A fumbled kickoff or punt return held against the copy in
// data/returner_grip.txt: every carrying band on both sides of its limits, the
// roll on both sides of its threshold, and no roll where the fumble stands.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/KickPlay.h"
#include "platform/Random.h"
#include "support/ReferenceTables.h"

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace returner_grip_tables {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/engine/data/returner_grip.txt");
    return ref;
}

double Above(double d) { return std::nextafter(d, std::numeric_limits<double>::infinity()); }

// Whether he holds on with carrying C and a d100 of r, and how many draws it took.
std::pair<bool, std::size_t> Grip(double C, int r) {
    platform::ScriptedRandom src({(r - 0.5) / 100.0});
    platform::RandomSourceScope scope(src);
    const bool bHolds = kickplay::ReturnerHoldsOn(C);
    return {bHolds, src.Used()};
}

void ExpectBand(double C, int iCancelAt, const std::string& sWhere) {
    EXPECT_EQ(Grip(C, iCancelAt - 1), std::pair(false, std::size_t{1})) << sWhere << " C " << C;
    EXPECT_EQ(Grip(C, iCancelAt), std::pair(true, std::size_t{1})) << sWhere << " C " << C;
}

} // namespace returner_grip_tables

using namespace returner_grip_tables;

TEST(ReturnerGripTables, EachCarryingBandAtBothEdgesAndItsRoll) {
    for (const ReferenceRow& row : Ref().Table("grip")) {
        const double dFrom = row.Real(0);
        ExpectBand(Above(dFrom), row.Int(2), row.Where(0));
        if (row.Text(1) == "-")
            ExpectBand(100, row.Int(2), row.Where(1));
        else
            ExpectBand(row.Real(1), row.Int(2), row.Where(1));
    }
    ExpectBand(0.0, Ref().Table("grip_zero").front().Int(0), Ref().Table("grip_zero").front().Where(0));
}

TEST(ReturnerGripTables, UpTo50TheFumbleStandsWithoutARoll) {
    const double dTop = Ref().Table("grip_never").front().Real(0);
    for (const double C : {dTop, 25.0, Above(0.0), -0.5, -20.0}) {
        EXPECT_EQ(Grip(C, 100), std::pair(false, std::size_t{0})) << "C " << C;
    }
}
