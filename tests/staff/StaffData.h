#pragma once
// The staff tests' copies of the game's tables (tests/staff/data), read as
// words, and the draws that make the random source give a wanted value.
#include "support/TempFolders.h"

#include <gtest/gtest.h>
#include "support/TempFolders.h"

#include "support/TempFolders.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace staff_test {

using Words = std::vector<std::string>;

inline std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

inline Words Split(const std::string& s, char cSep) {
    Words out;
    std::stringstream ss(s);
    std::string w;
    while (std::getline(ss, w, cSep))
        if (cSep != ' ' || !w.empty())
            out.push_back(Trim(w));
    return out;
}

// The lines of a data file whose first word is sKind, without that word.
inline std::vector<std::string> Lines(const std::string& sFile, const std::string& sKind) {
    std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/staff/data" / sFile);
    EXPECT_TRUE(in) << sFile;
    std::vector<std::string> out;
    std::string s;
    while (std::getline(in, s)) {
        if (s.empty() || s[0] == '#')
            continue;
        const auto i = s.find(' ');
        if (s.substr(0, i) == sKind)
            out.push_back(i == std::string::npos ? std::string() : Trim(s.substr(i + 1)));
    }
    EXPECT_FALSE(out.empty()) << sKind << " in " << sFile;
    return out;
}

// Each line split into words.
inline std::vector<Words> Rows(const std::string& sFile, const std::string& sKind) {
    std::vector<Words> out;
    for (const auto& s : Lines(sFile, sKind))
        out.push_back(Split(s, ' '));
    return out;
}

struct Range {
    std::int32_t lo = 0, hi = 0;
};
// "20-100"; with sSep "..", "-5..-3"; a single number is a range of one.
inline Range ParseRange(const std::string& s, const std::string& sSep = "-") {
    const auto i = s.find(sSep, 1);
    if (i == std::string::npos)
        return {std::stoi(s), std::stoi(s)};
    return {std::stoi(s.substr(0, i)), std::stoi(s.substr(i + sSep.size()))};
}

// The source value that makes RandomInteger(lo, hi) give v.
inline double U(std::int32_t lo, std::int32_t hi, std::int32_t v) {
    return (v - lo + 0.5) / static_cast<double>(hi - lo + 1);
}
inline double U(Range r, std::int32_t v) { return U(r.lo, r.hi, v); }
// The source value of a draw at the top of its range.
constexpr double kTop = 0.9999999;

// A money draw's result rounded to the step (halves to the even multiple).
inline std::int32_t RoundTo(std::int32_t v, std::int32_t lStep) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(v) / lStep)) * lStep;
}

} // namespace staff_test
