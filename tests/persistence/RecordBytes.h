#pragma once
// Reading the bytes of a written record back at given offsets, so the tests can
// hold a record against its layout without going through the layout again.
#include "platform/BinaryFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace persistence_test {

using Bytes = std::vector<std::uint8_t>;

template <class Layout, class T>
Bytes WriteRecord(const Layout& layout, T& obj) {
    platform::BinaryWriter w;
    layout.Write(obj, w);
    return w.Bytes();
}

template <class V>
V At(const Bytes& b, std::size_t nOffset) {
    V v{};
    if (nOffset + sizeof(V) > b.size()) {
        ADD_FAILURE() << "offset " << nOffset << " is past the record's " << b.size() << " bytes";
        return v;
    }
    std::memcpy(&v, b.data() + nOffset, sizeof(V));
    return v;
}
inline std::int16_t I16(const Bytes& b, std::size_t n) { return At<std::int16_t>(b, n); }
inline std::int32_t I32(const Bytes& b, std::size_t n) { return At<std::int32_t>(b, n); }
inline double F64(const Bytes& b, std::size_t n) { return At<double>(b, n); }
inline std::string Text(const Bytes& b, std::size_t n, std::size_t nWidth) {
    if (n + nWidth > b.size())
        return "<past the end>";
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(n), b.begin() + static_cast<std::ptrdiff_t>(n + nWidth));
}
inline bool ZeroBytes(const Bytes& b, std::size_t n, std::size_t nWidth) {
    for (std::size_t i = n; i < n + nWidth; ++i)
        if (i >= b.size() || b[i] != 0)
            return false;
    return true;
}

// What the field at an offset of a layout accepts; everything where the layout
// declares no range (or has no field of its own there).
using RangeOf = std::function<std::pair<long long, long long>(std::size_t nOffset)>;
template <class L>
RangeOf RangesOf(const L& layout) {
    return [&layout](std::size_t nOffset) -> std::pair<long long, long long> {
        for (const auto& f : layout.Fields())
            if (f.nOffset == nOffset)
                return {f.lMin, f.lMax};
        return {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    };
}

// Each Integer member gets its offset + 1 and each Long and Double member its
// offset + 100000 (Doubles + a half), so that every field has a value of its own;
// a field whose range is narrower gets a value inside it, never its lowest.
template <class T>
struct MemberAt {
    std::int16_t T::*pInt = nullptr;
    std::int32_t T::*pLong = nullptr;
    double T::*pDouble = nullptr;
    std::size_t nOffset = 0;

    long long Whole(const RangeOf& rangeOf) const {
        const long long lPlain = static_cast<long long>(nOffset) + (pInt ? 1 : 100000);
        if (!rangeOf)
            return lPlain;
        const auto [lMin, lMax] = rangeOf(nOffset);
        if (lPlain >= lMin && lPlain <= lMax)
            return lPlain;
        if (lMax <= lMin)
            return lMin;
        return lMin + 1 + static_cast<long long>(nOffset % static_cast<std::size_t>(lMax - lMin));
    }
};
template <class T>
MemberAt<T> Int(std::int16_t T::*p, std::size_t n) { return {p, nullptr, nullptr, n}; }
template <class T>
MemberAt<T> Long(std::int32_t T::*p, std::size_t n) { return {nullptr, p, nullptr, n}; }
template <class T>
MemberAt<T> Dbl(double T::*p, std::size_t n) { return {nullptr, nullptr, p, n}; }

template <class T, class U>
void FillMembers(U& obj, const std::vector<MemberAt<T>>& members, const RangeOf& rangeOf = {}) {
    for (const auto& m : members) {
        if (m.pInt)
            obj.*m.pInt = static_cast<std::int16_t>(m.Whole(rangeOf));
        if (m.pLong)
            obj.*m.pLong = static_cast<std::int32_t>(m.Whole(rangeOf));
        if (m.pDouble)
            obj.*m.pDouble = static_cast<double>(m.nOffset) + 100000.5;
    }
}
template <class T>
void ExpectMembers(const Bytes& b, const std::vector<MemberAt<T>>& members, std::size_t nBase = 0,
                   const RangeOf& rangeOf = {}) {
    for (const auto& m : members) {
        const std::size_t n = nBase + m.nOffset;
        if (m.pInt) {
            EXPECT_EQ(I16(b, n), static_cast<std::int16_t>(m.Whole(rangeOf))) << "Integer at offset " << m.nOffset;
        }
        if (m.pLong) {
            EXPECT_EQ(I32(b, n), static_cast<std::int32_t>(m.Whole(rangeOf))) << "Long at offset " << m.nOffset;
        }
        if (m.pDouble) {
            EXPECT_EQ(F64(b, n), static_cast<double>(m.nOffset) + 100000.5) << "Double at offset " << m.nOffset;
        }
    }
}

} // namespace persistence_test
