#pragma once
// The cells of the special-teams charts (modSTEngineCharts.cpp), and read-only
// views of the charts, so checks can hold every row against a copy kept apart.
#include <array>
#include <cstdint>
#include <string_view>

namespace modSTEngine::stcharts {

// The outcomes a row may carry besides its distance, yards or verdict.
enum : std::uint8_t {
    PEN = 1,  // the play may carry a penalty
    INJ = 2,  // a player is hurt: iInjury
    REC = 4,  // the kicking side recovers the onside kick
    FC = 8,   // fair catch: iFC
    BLK = 16, // blocked punt: the blocker is chosen
    FUM = 32, // iFumble becomes 1
    FUM1 = 64 // iFumble goes up by 1
};

struct KickCell {
    std::int16_t iDist = 0;   // the distance, or the lowest of a drawn one
    std::int16_t iDistTo = 0; // the highest of a drawn distance
    std::string_view sCode;   // empty: the row sets no code
    std::uint8_t fFlags = 0;
    bool bLongDowned = false; // one punt row draws its length in two ways
};

enum class eVerdict : std::uint8_t { Good, Miss, GoodTo, Block, Fumble };
struct GoalCell {
    eVerdict eWhat = eVerdict::Miss;
    std::int16_t iValue = 0; // GoodTo: good up to these yards to the goal; Fumble: the result code
    std::uint8_t fFlags = 0;
};

struct ReturnCell {
    std::int16_t iYards = 0;
    std::uint8_t fFlags = 0;
};

enum class eKickChart : std::uint8_t { Kickoff, Onside, SafetyKick, Punt1To50, Punt51To85, Punt86To99 };
enum class eGoalChart : std::uint8_t { ExtraPoint, FG1To9, FG10To19, FG20To29, FG30To39, FG40To99 };
enum class eReturnChart : std::uint8_t { Kickoff, Punt, SafetyKick, Fumble, Interception };

// The 36 rows of a chart, row r at index r-1.
const std::array<KickCell, 36>& KickChart(eKickChart e);
const std::array<GoalCell, 36>& GoalChart(eGoalChart e);
const std::array<ReturnCell, 36>& ReturnChart(eReturnChart e);

} // namespace modSTEngine::stcharts
