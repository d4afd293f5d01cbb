/*
 * Pairs each special-teams card label with the function that reads that card, so a test can loop
 * over them all and name the one that fails.
 */
#pragma once
// The 31 special-teams cards by name ("KO5" .. "DefRetOther"), for the tests
// that read every card.
#include "engine/modCardsST.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine_tests {

using STCard = std::int16_t (*)(std::int32_t);

// Being inline, the function can be included by several test files, and they all share the one
// list inside it.
inline const std::vector<std::pair<const char*, STCard>>& AllSTCards() {
    using namespace modCardsST;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A reader whose signature differs from STCard does not compile here.
    static const std::vector<std::pair<const char*, STCard>> cards = {
        {"KO5", ReadCardKO5},         {"KO4", ReadCardKO4},         {"KO3", ReadCardKO3},
        {"KO2", ReadCardKO2},         {"KO1", ReadCardKO1},         {"KR5", ReadCardKR5},
        {"KR4", ReadCardKR4},         {"KR3", ReadCardKR3},         {"KR2", ReadCardKR2},
        {"KR1", ReadCardKR1},         {"PR5", ReadCardPR5},         {"PR4", ReadCardPR4},
        {"PR3", ReadCardPR3},         {"PR2", ReadCardPR2},         {"PR1", ReadCardPR1},
        {"Punt5", ReadCardPunt5},     {"Punt4", ReadCardPunt4},     {"Punt3", ReadCardPunt3},
        {"Punt2", ReadCardPunt2},     {"Punt1", ReadCardPunt1},     {"FG5", ReadCardFG5},
        {"FG4", ReadCardFG4},         {"FG3", ReadCardFG3},         {"FG2", ReadCardFG2},
        {"FG1", ReadCardFG1},         {"DefRet5", ReadCardDefRet5}, {"DefRet4", ReadCardDefRet4},
        {"DefRet3", ReadCardDefRet3}, {"DefRet2", ReadCardDefRet2}, {"DefRet1", ReadCardDefRet1},
        {"DefRetOther", ReadCardDefRetOther}};
    return cards;
}

} // namespace engine_tests
