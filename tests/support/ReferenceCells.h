#pragma once
// Small readers for the cells of the reference tables: a list split at a
// separator, whole numbers "1, 4, 2", and ranges "a..b" (both ends held;
// "a" alone is a range of one; several joined by commas).
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support::cells {

inline std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

inline std::vector<std::string> Split(const std::string& s, char cSep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string sPart;
    while (std::getline(ss, sPart, cSep))
        out.push_back(Trim(sPart));
    return out;
}

inline std::vector<int> Numbers(const std::string& s) {
    std::vector<int> out;
    for (const std::string& sPart : Split(s, ','))
        out.push_back(std::stoi(sPart));
    return out;
}

inline std::pair<int, int> Band(const std::string& s) {
    const auto iDots = s.find("..");
    if (iDots == std::string::npos)
        return {std::stoi(s), std::stoi(s)};
    return {std::stoi(s.substr(0, iDots)), std::stoi(s.substr(iDots + 2))};
}

inline std::vector<std::pair<int, int>> Ranges(const std::string& s) {
    std::vector<std::pair<int, int>> out;
    for (const std::string& sPart : Split(s, ','))
        out.push_back(Band(sPart));
    return out;
}

} // namespace testing_support::cells
