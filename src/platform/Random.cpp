#include "platform/Random.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <random>
#include <stdexcept>

namespace platform {

namespace {

class DefaultSource {
public:
    DefaultSource() { Seed(ClockSeed()); }
    void Seed(std::uint64_t seed) {
        m_engine.seed(seed);
        // The values drawn ahead belong to the old seed.
        detail::g_pNext = detail::g_pEnd = m_adBlock.data();
    }
    double NextBlock() {
        // 53 random bits give every double in [0, 1) the same chance and never 1.
        for (double& d : m_adBlock)
            d = static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
        detail::g_pNext = m_adBlock.data() + 1;
        detail::g_pEnd = m_adBlock.data() + m_adBlock.size();
        return m_adBlock.front();
    }
    static std::uint64_t ClockSeed() {
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }

private:
    std::mt19937_64 m_engine;
    // One block is one turn of the generator's state.
    std::array<double, std::mt19937_64::state_size> m_adBlock{};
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
