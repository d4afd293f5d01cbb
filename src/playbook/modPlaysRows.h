#pragma once
// The row shapes of the play tables that the catalogue builders walk, and the
// two routines that turn rows into plays and file them. Only the builders of
// modPlays use this header.
#include <array>
#include <cstdint>
#include <span>

namespace modPlays::detail {

// One play from scrimmage. Options fill slots 1..n (0 after them); a pass has a
// route for each filled slot, a run none (nullptr).
struct OffPlayRow {
    std::int16_t iId;
    const char* sName;
    std::int16_t iPlayType;
    std::int16_t iPlayCode;
    const char* sDir; // "L", "R" or " "
    std::int16_t iFormation;
    std::array<std::int16_t, 5> aiOption;
    std::array<const char*, 5> asRoute;
};

// The eleven blitz flags of a defensive call.
enum DefBlitz : std::uint16_t {
    bNone = 0,
    bSAM = 1u << 0,
    bWIL = 1u << 1,
    bMIKE = 1u << 2,
    bRILB = 1u << 3,
    bRCB = 1u << 4,
    bSS = 1u << 5,
    bFS = 1u << 6,
    bS = 1u << 7,
    bLCB = 1u << 8,
    bDB1 = 1u << 9,
    bDB2 = 1u << 10,
};
constexpr DefBlitz operator|(DefBlitz a, DefBlitz b) {
    return static_cast<DefBlitz>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}

// One defensive call; its personnel comes from its formation.
struct DefPlayRow {
    std::int16_t iId;
    const char* sName;
    std::int16_t iFormation;
    std::int16_t iPlayType;
    std::int16_t iCovType;
    std::int16_t iPlayCode;
    const char* sSide; // "L", "R" or " "
    DefBlitz uBlitz;
};

// Creates one play per row, in row order, and adds each to the global list of
// its side and then to its formation's list. A key already present throws
// KeyedListError; the plays added before it stay.
void AddOffPlays(std::span<const OffPlayRow> rows);
void AddDefPlays(std::span<const DefPlayRow> rows);

} // namespace modPlays::detail
