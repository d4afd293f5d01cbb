#pragma once
// The three numberings of a defensive focus, which must never be mixed: the
// screens' columns (normal, target run, target pass, left to right), the
// team's coverage and blitz index iDefType (normal, target pass, target run)
// and DefPlayType of the plays, plans and play-call trackers (stop run,
// normal, stop pass). Each mapping is written here once.
#include <array>
#include <cstdint>

namespace modDefFocus {

enum class eDefColumn : std::int16_t { Normal = 1, TargetRun = 2, TargetPass = 3 };
enum class eDefType : std::int16_t { Normal = 1, TargetPass = 2, TargetRun = 3 };
enum class eDefPlayType : std::int16_t { StopRun = 1, Normal = 2, StopPass = 3 };

// By screen column 1 to 3 (entry 0 unused).
inline constexpr std::array<eDefType, 4> kDefTypeOfColumn = {eDefType::Normal, eDefType::Normal, eDefType::TargetRun,
                                                             eDefType::TargetPass};
inline constexpr std::array<eDefPlayType, 4> kPlayTypeOfColumn = {eDefPlayType::Normal, eDefPlayType::Normal,
                                                                  eDefPlayType::StopRun, eDefPlayType::StopPass};

constexpr eDefType DefTypeOf(eDefColumn c) { return kDefTypeOfColumn[static_cast<std::size_t>(c)]; }
constexpr eDefPlayType PlayTypeOf(eDefColumn c) { return kPlayTypeOfColumn[static_cast<std::size_t>(c)]; }
// The column that shows an iDefType, by the table above.
constexpr eDefColumn ColumnOf(eDefType t) {
    for (std::int16_t c = 1; c <= 3; ++c)
        if (kDefTypeOfColumn[static_cast<std::size_t>(c)] == t)
            return static_cast<eDefColumn>(c);
    return eDefColumn::Normal;
}
constexpr std::int16_t Index(eDefColumn c) { return static_cast<std::int16_t>(c); }
constexpr std::int16_t Index(eDefType t) { return static_cast<std::int16_t>(t); }
constexpr std::int16_t Index(eDefPlayType t) { return static_cast<std::int16_t>(t); }

} // namespace modDefFocus
