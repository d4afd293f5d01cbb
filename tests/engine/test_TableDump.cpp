#include "TableDump.h"

#include "engine/modCardsQB.h"
#include "engine/modMedPassEngine.h"
#include "engine/modShortPassEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace engine_tests;

// Prints every chart and card: set SIDELINE_TABLE_DUMP to a file name and run
//   test_engine --gtest_filter=TableDump.*
// The lines checked here show the printout speaks the tables' own notation.
TEST(TableDump, PrintsEveryTableInItsOwnNotation) {
    const std::string s = DumpAllTables();
    EXPECT_NE(s.find("## MedPassChart75To99\n"), std::string::npos);
    EXPECT_NE(s.find("| 35 | 18 +PEN | 0 +PEN +INJ | 9 +PEN | 15 +PEN +INJ | 0 +PEN | S 0 +PEN | 3 +PEN | 0 +PEN | 0 +PEN |"),
              std::string::npos);
    EXPECT_NE(s.find("| 13 | F 19 | F 80 | 0 | 0 | 0 | F 31 | S -17 F | F -7 | 0 |"), std::string::npos);
    EXPECT_NE(s.find("| 36 | 100 B | 8 INJ B | 12 B | 13 B | 7 B | none | 18 INJ B | 1 B | 13 B |"), std::string::npos);
    EXPECT_NE(s.find("| 5 | 21 OB | 15 | 18 | 19 | 13 OB | iDistance+8 OB | iDistance+7 | iDistance+1 | 12 OB |"),
              std::string::npos);
    EXPECT_NE(s.find("| QB51 | - | 3 32 10 18(S>=2:26) 6 18(S>=2:26) |"), std::string::npos);
    EXPECT_NE(s.find("| 5 | K | 2 10 6 10 4 10 |"), std::string::npos);

    if (const char* pPath = std::getenv("SIDELINE_TABLE_DUMP")) {
        std::ofstream out(pPath);
        out << s;
        EXPECT_TRUE(out.good()) << pPath;
    }
}

} // namespace
