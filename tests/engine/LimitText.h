#pragma once
// Reading the limits out of a rule written in words in the reference tables:
// "r above 97: 100", "iDistance + RandomInteger(1, 20)".
#include <regex>
#include <string>
#include <vector>

namespace engine_tests {

// Every whole number of the text, in order.
inline std::vector<int> Numbers(const std::string& s) {
    static const std::regex number(R"(-?\d+)");
    std::vector<int> v;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it)
        v.push_back(std::stoi(it->str()));
    return v;
}

// The two ends of the first "RandomInteger(a, b)" of the text; empty without one.
inline std::vector<int> Drawn(const std::string& s) {
    static const std::regex form(R"(RandomInteger\((-?\d+), (-?\d+)\))");
    std::smatch m;
    if (!std::regex_search(s, m, form))
        return {};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

} // namespace engine_tests
