/*
 * Runs each helper through one cache of compiled patterns, keyed by the pattern's text, and copies
 * the results into plain strings that do not depend on the searched text.
 */
#include "support/TextPattern.h"

#include <map>
#include <regex>

namespace testing_support {

namespace {

// The returned reference stays valid because a map does not move its entries when it grows. A
// malformed pattern throws std::regex_error before anything is stored.
const std::regex& Pattern(const std::string& sPattern) {
    static std::map<std::string, std::regex> built;
    auto it = built.find(sPattern);
    if (it == built.end())
        it = built.emplace(sPattern, std::regex(sPattern)).first;
    return it->second;
}

// A group that took no part gives an empty string, so positions hold: "(a)|(b)" on "b" gives "b",
// "", "b".
std::vector<std::string> Groups(const std::smatch& m) {
    std::vector<std::string> v;
    for (const auto& g : m)
        v.push_back(g.str());
    return v;
}

} // namespace

std::optional<std::vector<std::string>> MatchWhole(const std::string& s, const std::string& sPattern) {
    std::smatch m;
    if (!std::regex_match(s, m, Pattern(sPattern)))
        return std::nullopt;
    return Groups(m);
}

bool MatchesWhole(const std::string& s, const std::string& sPattern) {
    return std::regex_match(s, Pattern(sPattern));
}

std::optional<std::vector<std::string>> SearchFirst(const std::string& s, const std::string& sPattern) {
    std::smatch m;
    if (!std::regex_search(s, m, Pattern(sPattern)))
        return std::nullopt;
    return Groups(m);
}

std::vector<std::string> AllMatches(const std::string& s, const std::string& sPattern) {
    std::vector<std::string> v;
    const std::regex& re = Pattern(sPattern);
    // Matches do not overlap: "aa" is found twice in "aaaa".
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
        v.push_back(it->str());
    return v;
}

std::string ReplaceAll(const std::string& s, const std::string& sPattern, const std::string& sWith) {
    return std::regex_replace(s, Pattern(sPattern), sWith);
}

} // namespace testing_support
