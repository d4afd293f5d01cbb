// The name of every state code held against the copy in data/state_names.txt,
// in state-index order, both ways.
#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

TEST(StateNameTable, EveryCodeHasItsNameAndEveryNameItsCode) {
    const ReferenceTables ref("tests/common/data/state_names.txt");
    std::int16_t iIndex = 0;
    for (const ReferenceRow& row : ref.Table("state_names")) {
        ++iIndex;
        const std::string& sCode = row.Text(0);
        const std::string& sName = row.Text(1);
        EXPECT_EQ(modRecruitScouting::GetStateCode(iIndex), sCode) << row.Where(0);
        EXPECT_EQ(modGlobalFunctions::GetStateName(sCode), sName) << row.Where(1);
        // The District is found back only by its full name.
        EXPECT_EQ(modGlobalFunctions::GetStateAbbr(sName), sCode == "DC" ? "NA" : sCode) << row.Where(1);
    }
    EXPECT_EQ(iIndex, 51);
    EXPECT_EQ(modGlobalFunctions::GetStateAbbr("District of Columbia"), "DC");
}
