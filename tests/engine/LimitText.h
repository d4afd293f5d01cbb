#pragma once
// Reading the limits out of a rule written in words in the reference tables:
// "r above 97: 100", "iDistance + RandomInteger(1, 20)".
#include "support/TextPattern.h"

#include <string>
#include <vector>

namespace engine_tests {

// Every whole number of the text, in order.
inline std::vector<int> Numbers(const std::string& s) {
    std::vector<int> v;
    for (const std::string& sNumber : testing_support::AllMatches(s, R"(-?\d+)"))
        v.push_back(std::stoi(sNumber));
    return v;
}

// The two ends of the first "RandomInteger(a, b)" of the text; empty without one.
inline std::vector<int> Drawn(const std::string& s) {
    const auto m = testing_support::SearchFirst(s, R"(RandomInteger\((-?\d+), (-?\d+)\))");
    if (!m)
        return {};
    return {std::stoi((*m)[1]), std::stoi((*m)[2])};
}

} // namespace engine_tests
