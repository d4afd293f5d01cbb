/*
 * Checks that a six-character fixed-width string cuts or pads by characters, not bytes, and that
 * reading it back drops the surrounding spaces.
 */
#include "core/FixedText.h"

#include <gtest/gtest.h>

TEST(FixedText, CutsAndPadsByCharactersAndReadsTrimmed) {
    struct Case { std::string in; std::string raw; std::string get; };
    for (const auto& c : std::vector<Case>{
             {"Smith", "Smith ", "Smith"},
             {"  Lee ", "  Lee ", "Lee"},
             {"Washington", "Washin", "Washin"},
             {"Jos\xC3\xA9", "Jos\xC3\xA9  ", "Jos\xC3\xA9"},      // one character, two bytes
             {"Ren\xC3\xA9\xC3\xA9\xC3\xA9", "Ren\xC3\xA9\xC3\xA9\xC3\xA9", "Ren\xC3\xA9\xC3\xA9\xC3\xA9"},
             {"Ren\xC3\xA9\xC3\xA9\xC3\xA9x", "Ren\xC3\xA9\xC3\xA9\xC3\xA9", "Ren\xC3\xA9\xC3\xA9\xC3\xA9"},
             {"", "      ", ""},
         }) {
        // The Jos entry is four characters in five bytes, so two spaces follow and Raw() holds
        // seven bytes.
        FixedText<6> t(c.in);
        EXPECT_EQ(t.Raw(), c.raw) << c.in;
        EXPECT_EQ(t.Get(), c.get) << c.in;
    }
}
