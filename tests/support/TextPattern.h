#pragma once
// Regular expressions for the tests, compiled in this one place: std::regex's
// templates cost seconds of compiling in every file that uses them, so a test
// names its pattern as text and gets plain strings back. Each pattern is built
// once per run (ECMAScript grammar, as std::regex's default).
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The groups of a match of the whole text (0 is the whole text), or nothing.
std::optional<std::vector<std::string>> MatchWhole(const std::string& s, const std::string& sPattern);
bool MatchesWhole(const std::string& s, const std::string& sPattern);
// The groups of the first match anywhere in the text, or nothing.
std::optional<std::vector<std::string>> SearchFirst(const std::string& s, const std::string& sPattern);
// Every match in the text, in order, each as its whole matched text.
std::vector<std::string> AllMatches(const std::string& s, const std::string& sPattern);
// The text with every match replaced (the replacement's format as std::regex_replace's).
std::string ReplaceAll(const std::string& s, const std::string& sPattern, const std::string& sWith);

} // namespace testing_support
