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

// The one text form of a number for pages, files and screens, with "." as the
// decimal point whatever the locale. iDecimals below 0: the general form, up to
// 15 significant digits and no more digits than the value needs (4, 4.5, -1.8,
// 347.571428571429). iDecimals 0 or more: rounded to that many decimals, halves
// to even, and written with exactly that many ("0.00": 0.00, 4.25, -2.50).
// bThousands groups the whole part with commas (45,210).
std::string FormatNumber(double d, int iDecimals = -1, bool bThousands = false);
// A number in a screen's display pattern: "0" a digit always shown, "#" one
// shown only when it counts, "." the point; rounded, halves to even, to the
// pattern's last decimal. Without a "0" before the point a value below 1 in
// size has no digit there (".000": .500, 1.000; "##.0": -.4; "#0.000": 0.500).
std::string FormatPattern(double d, const std::string& sPattern);
// The value rounded to that many decimals, halves to even (2.25 -> 2.2).
double RoundTo(double d, int iDecimals);

} // namespace platform
