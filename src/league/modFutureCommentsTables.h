#pragma once
// The rating areas of each position group in the order that makes their comment
// numbers, and what every table of sentences must be: one sentence for each of
// twelve numbers per area, none empty, none repeated within the table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace modFutureComments {

constexpr std::int16_t kPerCategory = 12;
constexpr std::int16_t kPerGrade = 3;

constexpr std::array<std::string_view, 5> kQBCategories = {
    "Accuracy", "Touch", "Arm Strength", "Scrambling", "Instincts"};
constexpr std::array<std::string_view, 7> kRBCategories = {
    "Inside Run", "Outside Run", "Receiving", "Breakaway Speed", "Blocking", "Break Tackles", "Instincts"};
constexpr std::array<std::string_view, 5> kFBCategories = {
    "Inside Run", "Run Block", "Receiving", "Break Tackles", "Agility"};
constexpr std::array<std::string_view, 5> kWRCategories = {"Hands", "Routes", "Speed", "Run Block", "Running"};
constexpr std::array<std::string_view, 6> kTECategories = {
    "Hands", "Routes", "Speed", "Aggressiveness", "Run Block", "Pass Block"};
constexpr std::array<std::string_view, 5> kOLCategories = {
    "Run Block", "Pass Block", "Agility", "Aggressiveness", "Strength"};
constexpr std::array<std::string_view, 7> kDLCategories = {
    "Rush Moves", "POA", "Tackling", "Aggressiveness", "Speed", "Agility", "Strength"};
constexpr std::array<std::string_view, 8> kILBCategories = {
    "Blitzing", "POA", "Speed", "Agility", "Strength", "Aggressiveness", "Tackling", "Coverage"};
constexpr std::array<std::string_view, 9> kOLBCategories = {
    "Blitzing", "POA", "Speed", "Agility", "Strength", "Aggressiveness", "Tackling", "Coverage", "Instincts"};
constexpr std::array<std::string_view, 9> kDBCategories = {
    "Blitzing", "Man Cover", "Speed", "Agility", "Strength", "Interceptions", "Tackling", "Zone Coverage", "Instincts"};
constexpr std::array<std::string_view, 4> kKCategories = {"Leg Strength", "Accuracy", "Consistency", "Kickoffs"};
constexpr std::array<std::string_view, 5> kPCategories = {
    "Leg Strength", "Accuracy", "Corner", "Consistency", "Kickoffs"};
// The sentence tables of the positions that share a group's numbers.
inline constexpr auto& kDECategories = kDLCategories;
inline constexpr auto& kDTCategories = kDLCategories;
inline constexpr auto& kCBCategories = kDBCategories;
inline constexpr auto& kSCategories = kDBCategories;

// Every sentence there and no two alike.
template <std::size_t N>
constexpr bool IsWholeTable(const std::array<std::string_view, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i].empty())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (texts[i] == texts[j])
                return false;
    }
    return true;
}

// The sentence of number iComment (from 1); empty outside the table.
inline std::string TextAt(std::span<const std::string_view> texts, std::int16_t iComment) {
    if (iComment < 1 || static_cast<std::size_t>(iComment) > texts.size())
        return {};
    return std::string(texts[static_cast<std::size_t>(iComment - 1)]);
}

} // namespace modFutureComments
