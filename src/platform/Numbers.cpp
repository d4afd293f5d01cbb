#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace platform {

double RoundHalfEven(double d) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return std::nearbyint(d);
}

std::int16_t CInt(double d) {
    const double r = RoundHalfEven(d);
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        throw NarrowingError("value " + std::to_string(d) + " does not fit a 16-bit integer");
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double d) {
    const double r = RoundHalfEven(d);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw NarrowingError("value " + std::to_string(d) + " does not fit a 32-bit integer");
    return static_cast<std::int32_t>(r);
}

std::int32_t Floor(double d) { return CLng(std::floor(d)); }

std::int32_t Fix(double d) { return CLng(std::trunc(d)); }

std::int16_t NarrowToInt16(long long l) {
    if (l < std::numeric_limits<std::int16_t>::min() || l > std::numeric_limits<std::int16_t>::max())
        throw NarrowingError("value " + std::to_string(l) + " does not fit a 16-bit integer");
    return static_cast<std::int16_t>(l);
}

std::int32_t NarrowToInt32(long long l) {
    if (l < std::numeric_limits<std::int32_t>::min() || l > std::numeric_limits<std::int32_t>::max())
        throw NarrowingError("value " + std::to_string(l) + " does not fit a 32-bit integer");
    return static_cast<std::int32_t>(l);
}

double RoundTo(double d, int iDecimals) {
    const double dScale = std::pow(10.0, iDecimals);
    return RoundHalfEven(d * dScale) / dScale;
}

namespace {

// The whole part of a written number grouped in thousands.
std::string Grouped(std::string s) {
    const std::size_t iStart = s.front() == '-' ? 1 : 0;
    std::size_t iEnd = s.find_first_not_of("0123456789", iStart);
    if (iEnd == std::string::npos)
        iEnd = s.size();
    for (std::size_t i = iEnd; i > iStart + 3; i -= 3)
        s.insert(i - 3, 1, ',');
    return s;
}

} // namespace

std::string FormatNumber(double d, int iDecimals, bool bThousands) {
    if (!std::isfinite(d))
        return "0";
    char buf[64];
    std::to_chars_result r;
    // Most numbers shown are counts or have a decimal or two: they are written
    // from a whole number, which gives the digits the general routine gives
    // at a fraction of its cost (a box score shows some five hundred numbers).
    // A whole number below 10^15 is shown whole in the general form; in the
    // fixed form a number below 10^9 rounded to four places or fewer is the
    // whole number of those places, as its nearest double lies well within
    // half a place of it.
    static constexpr double kScales[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    const bool bWhole = iDecimals < 0 && d == std::trunc(d) && std::fabs(d) < 1e15;
    if (bWhole || (iDecimals >= 0 && iDecimals <= 4 && std::fabs(d) < 1e9)) {
        const int iPlaces = bWhole ? 0 : iDecimals;
        const long long k = static_cast<long long>(bWhole ? d : RoundHalfEven(d * kScales[iPlaces]));
        char digits[24];
        const auto rd = std::to_chars(digits, digits + sizeof digits, k < 0 ? -k : k);
        std::string_view sDigits(digits, static_cast<std::size_t>(rd.ptr - digits));
        std::string s = k < 0 ? "-" : "";
        const std::size_t nPlaces = static_cast<std::size_t>(iPlaces);
        // At least one digit before the point.
        if (sDigits.size() <= nPlaces)
            s.append(nPlaces + 1 - sDigits.size(), '0');
        s.append(sDigits);
        if (nPlaces > 0)
            s.insert(s.size() - nPlaces, 1, '.');
        return bThousands ? Grouped(std::move(s)) : s;
    }
    if (iDecimals < 0) {
        r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    } else {
        iDecimals = std::min(iDecimals, 15);
        r = std::to_chars(buf, buf + sizeof buf, RoundTo(d, iDecimals), std::chars_format::fixed, iDecimals);
    }
    std::string s(buf, r.ptr);
    // A value that rounds to nothing has no sign.
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return bThousands ? Grouped(std::move(s)) : s;
}

// A "," before the point groups the whole part in thousands, and each "0"
// there is a digit always shown ("##,000": 50 as 050, 2500 as 2,500).
std::string FormatPattern(double d, const std::string& sPattern) {
    const std::size_t iPoint = sPattern.find('.');
    const int iDecimals = iPoint == std::string::npos ? 0 : static_cast<int>(sPattern.size() - iPoint - 1);
    const std::string sWhole = sPattern.substr(0, iPoint);
    const bool bLeadingDigit = sWhole.find('0') != std::string::npos;
    const bool bThousands = sWhole.find(',') != std::string::npos;
    std::string s = FormatNumber(d, iDecimals);
    const std::size_t iStart = s.front() == '-' ? 1 : 0;
    if (!bLeadingDigit && s.compare(iStart, 2, "0.") == 0)
        s.erase(iStart, 1);
    // Every "0" before the point is a digit always shown ("##,000": 50 as 050).
    const auto nZeros = static_cast<std::size_t>(std::count(sWhole.begin(), sWhole.end(), '0'));
    std::size_t nDigits = s.find('.') == std::string::npos ? s.size() - iStart : s.find('.') - iStart;
    if (nDigits < nZeros) {
        s.insert(iStart, nZeros - nDigits, '0');
        nDigits = nZeros;
    }
    if (bThousands)
        for (std::size_t i = nDigits; i > 3; i -= 3)
            s.insert(iStart + i - 3, 1, ',');
    return s;
}

} // namespace platform
