#include "platform/Random.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <stdexcept>

namespace platform {

namespace {

// The 64-bit Mersenne Twister (the standard's mt19937_64, value for value),
// written out so that a whole turn of its state is stepped and tempered in
// plain loops the compiler can run several values at a time.
class MersenneTwister64 {
public:
    static constexpr std::size_t kN = 312;
    void Seed(std::uint64_t seed) {
        m_al[0] = seed;
        for (std::size_t i = 1; i < kN; ++i)
            m_al[i] = 6364136223846793005ULL * (m_al[i - 1] ^ (m_al[i - 1] >> 62)) + i;
    }
    // The next kN values, as kN calls of the standard engine give them.
    void NextTurn(std::array<double, kN>& adOut) {
        constexpr std::size_t kM = 156;
        auto twist = [](std::uint64_t lHigh, std::uint64_t lLow, std::uint64_t lFar) {
            const std::uint64_t x = (lHigh & 0xFFFFFFFF80000000ULL) | (lLow & 0x7FFFFFFFULL);
            return lFar ^ (x >> 1) ^ ((0 - (x & 1)) & 0xB5026F5AA96619E9ULL);
        };
        for (std::size_t i = 0; i < kN - kM; ++i)
            m_al[i] = twist(m_al[i], m_al[i + 1], m_al[i + kM]);
        for (std::size_t i = kN - kM; i < kN - 1; ++i)
            m_al[i] = twist(m_al[i], m_al[i + 1], m_al[i + kM - kN]);
        m_al[kN - 1] = twist(m_al[kN - 1], m_al[0], m_al[kM - 1]);
        for (std::size_t i = 0; i < kN; ++i) {
            std::uint64_t y = m_al[i];
            y ^= (y >> 29) & 0x5555555555555555ULL;
            y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
            y ^= (y << 37) & 0xFFF7EEE000000000ULL;
            y ^= y >> 43;
            // 53 random bits give every double in [0, 1) the same chance and never 1.
            adOut[i] = static_cast<double>(static_cast<std::int64_t>(y >> 11)) * 0x1.0p-53;
        }
    }

private:
    std::array<std::uint64_t, kN> m_al{};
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
    std::array<double, MersenneTwister64::kN> m_adBlock{};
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
