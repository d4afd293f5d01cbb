#pragma once
// Helpers for the result-chart and dice-card tests: finding a chart by the name
// the game gives it, scripting dice and range draws, and a snapshot of the play's
// result fields with the two out-flags.
#include "engine/ResultCharts.h"
#include "engine/clsGameInfo.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

namespace engine_tests {

// The key of "MedPassChart75To99DefAdvVsNormal" and the like.
inline resultcharts::ChartKey KeyByName(const resultcharts::ChartFamily& f, std::string_view sName) {
    for (std::int16_t b = 0; b < static_cast<std::int16_t>(f.aBands.size()); ++b)
        for (std::int16_t c = 0; c < resultcharts::kColumns; ++c)
            if (resultcharts::ChartName(f, {b, c}) == sName)
                return {b, c};
    throw std::invalid_argument("no chart " + std::string(sName));
}

// The uniform value that makes a die show d.
inline double Die(int d) {
    return (d - 1 + 0.5) / 6.0;
}

// The uniform value that makes modRandom::RandomInteger(lo, hi) return v.
inline double Draw(int v, int lo, int hi) {
    return (v - lo + 0.5) / (hi - lo + 1);
}

// What a chart may write, with the engine's two out-flags.
struct PlayResult {
    std::int16_t iYardage = 0;
    std::int16_t iOB = 0;
    std::int16_t iComplete = 0;
    std::int16_t iSack = 0;
    std::int16_t iYardslost = 0;
    std::int16_t iInt = 0;
    std::int16_t iFumble = 0;
    std::int16_t iInjury = 0;
    std::int16_t iFlagA = 0;
    std::int16_t iFlagB = 0;

    static PlayResult Of(const clsGameInfo& g, std::int16_t a, std::int16_t b) {
        return {g.iYardage, g.iOB, g.iComplete, g.iSack, g.iYardslost, g.iInt, g.iFumble, g.iInjury, a, b};
    }
    void WriteTo(clsGameInfo& g) const {
        g.iYardage = iYardage;
        g.iOB = iOB;
        g.iComplete = iComplete;
        g.iSack = iSack;
        g.iYardslost = iYardslost;
        g.iInt = iInt;
        g.iFumble = iFumble;
        g.iInjury = iInjury;
    }
    auto Tie() const {
        return std::tie(iYardage, iOB, iComplete, iSack, iYardslost, iInt, iFumble, iInjury, iFlagA, iFlagB);
    }
    bool operator==(const PlayResult& o) const { return Tie() == o.Tie(); }
};

inline std::ostream& operator<<(std::ostream& os, const PlayResult& r) {
    return os << "{yards " << r.iYardage << ", OB " << r.iOB << ", CMP " << r.iComplete << ", sack " << r.iSack
              << ", lost " << r.iYardslost << ", INT " << r.iInt << ", FUM " << r.iFumble << ", INJ " << r.iInjury
              << ", A " << r.iFlagA << ", B " << r.iFlagB << "}";
}

} // namespace engine_tests
