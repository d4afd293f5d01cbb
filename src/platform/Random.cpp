#include "platform/Random.h"

#include <array>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

// The standard 64-bit Mersenne Twister (the values of std::mt19937_64), kept
// by hand so that a whole turn of its state is drawn in one pass: the library's
// engine steps one value at a time through a call, a test and an index each,
// where this twists all 312 words, tempers them and makes them doubles in
// loops run four words at a time (in one instruction each where the
// processor has 256-bit vectors, in two otherwise). A game draws some ten
// thousand values.
constexpr std::size_t kTwisterWords = 312;
constexpr std::size_t kTwisterShift = 156;

using TwisterWords = std::uint64_t __attribute__((vector_size(32)));
using TwisterUnits = double __attribute__((vector_size(32)));

inline std::uint64_t TwisterMix(std::uint64_t xThis, std::uint64_t xNext, std::uint64_t xFar) {
    constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31;
    constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
    const std::uint64_t y = (xThis & kUpper) | (xNext & ~kUpper);
    return xFar ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

// The next turn of the state x, each word made a double in [0, 1) from its 53
// high tempered bits: (z >> 11) * 2^-53, made without a conversion from a
// 64-bit whole number (which the vector instructions lack) as the high 52 bits
// read as the fraction of a double in [1, 2), less one, plus the 53rd bit's
// half step; both steps are exact.
__attribute__((target_clones("avx2", "default"))) void TwisterTurn(std::uint64_t* x, double* ad) {
    // The words before kWords - kShift take the old word kShift on, the rest
    // the new word kShift back: within each run no word waits on another.
    for (std::size_t k = 0; k < kTwisterWords - kTwisterShift; ++k)
        x[k] = TwisterMix(x[k], x[k + 1], x[k + kTwisterShift]);
    for (std::size_t k = kTwisterWords - kTwisterShift; k < kTwisterWords - 1; ++k)
        x[k] = TwisterMix(x[k], x[k + 1], x[k - (kTwisterWords - kTwisterShift)]);
    x[kTwisterWords - 1] = TwisterMix(x[kTwisterWords - 1], x[0], x[kTwisterShift - 1]);

    static_assert(kTwisterWords % 4 == 0);
    for (std::size_t i = 0; i < kTwisterWords; i += 4) {
        TwisterWords z;
        std::memcpy(&z, x + i, sizeof z);
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        z ^= z >> 43;
        const TwisterUnits dHigh = __builtin_bit_cast(TwisterUnits, 0x3FF0000000000000ULL | (z >> 12)) - 1.0;
        const TwisterWords halfStep = (0 - ((z >> 11) & 1)) & __builtin_bit_cast(std::uint64_t, 0x1.0p-53);
        const TwisterUnits d = dHigh + __builtin_bit_cast(TwisterUnits, halfStep);
        std::memcpy(ad + i, &d, sizeof d);
    }
}

class MersenneTwister64 {
public:
    static constexpr std::size_t kWords = kTwisterWords;

    void Seed(std::uint64_t seed) {
        m_ax[0] = seed;
        for (std::size_t i = 1; i < kWords; ++i)
            m_ax[i] = 6364136223846793005ULL * (m_ax[i - 1] ^ (m_ax[i - 1] >> 62)) + i;
    }

    void NextTurn(std::array<double, kWords>& ad) { TwisterTurn(m_ax.data(), ad.data()); }

private:
    std::array<std::uint64_t, kWords> m_ax{};
};

class DefaultSource {
public:
    DefaultSource() { Seed(ClockSeed()); }
    void Seed(std::uint64_t seed) {
        m_engine.Seed(seed);
        // The values drawn ahead belong to the old seed.
        detail::g_pNext = detail::g_pEnd = m_adBlock.data();
    }
    double NextBlock() {
        // 53 random bits give every double in [0, 1) the same chance and never 1.
        m_engine.NextTurn(m_adBlock);
        detail::g_pNext = m_adBlock.data() + 1;
        detail::g_pEnd = m_adBlock.data() + m_adBlock.size();
        return m_adBlock.front();
    }
    static std::uint64_t ClockSeed() {
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }

private:
    MersenneTwister64 m_engine;
    // One block is one turn of the generator's state.
    std::array<double, MersenneTwister64::kWords> m_adBlock{};
};

DefaultSource& Default() {
    static DefaultSource source;
    return source;
}

} // namespace

namespace detail {
IRandomSource* g_pSource = nullptr;
// Empty until the first draw, which seeds the generator from the clock.
const double* g_pNext = nullptr;
const double* g_pEnd = nullptr;

double NextBlock() { return Default().NextBlock(); }
} // namespace detail

void Randomize() { Default().Seed(DefaultSource::ClockSeed()); }

void Randomize(std::uint64_t seed) { Default().Seed(seed); }

void SetRandomSource(IRandomSource* pSource) { detail::g_pSource = pSource; }

double ScriptedRandom::Next() {
    if (m_next >= m_values.size())
        throw std::logic_error("ScriptedRandom: more draws than were scripted");
    return m_values[m_next++];
}

RandomSourceScope::RandomSourceScope(IRandomSource& source) : m_pPrevious(detail::g_pSource) {
    detail::g_pSource = &source;
}

RandomSourceScope::~RandomSourceScope() { detail::g_pSource = m_pPrevious; }

} // namespace platform
