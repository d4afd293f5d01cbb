#pragma once
// Turning reals into whole numbers the way the game does everywhere: to the
// nearest whole number with an exact half going to the even neighbour (62.5 -> 62,
// 63.5 -> 64), unless a rule says the fraction is dropped (Floor / Fix).
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// Nearest whole number, halves to even.
double RoundHalfEven(double d);

// Rounded and narrowed; out of range is an error, never a silent wrap.
std::int16_t CInt(double d);
std::int32_t CLng(double d);

// Largest whole number not above d (drops the fraction toward minus infinity).
std::int32_t Floor(double d);
// Drops the fraction toward zero.
std::int32_t Fix(double d);

class NarrowingError : public std::range_error {
public:
    using std::range_error::range_error;
};

// Checked narrowing at file boundaries: a value that does not fit is an error.
std::int16_t NarrowToInt16(long long l);
std::int32_t NarrowToInt32(long long l);

} // namespace platform
