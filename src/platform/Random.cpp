#include "platform/Random.h"

#include <chrono>
#include <random>
#include <stdexcept>

namespace platform {

namespace {

class DefaultSource final : public IRandomSource {
public:
    DefaultSource() { Seed(ClockSeed()); }
    void Seed(std::uint64_t seed) { m_engine.seed(seed); }
    double Next() override {
        // 53 random bits give every double in [0, 1) the same chance and never 1.
        return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    }
    static std::uint64_t ClockSeed() {
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }

private:
    std::mt19937_64 m_engine;
};

DefaultSource& Default() {
    static DefaultSource source;
    return source;
}

IRandomSource* g_pSource = nullptr;

} // namespace

// The game's own source is called directly, without the virtual call: a new
// league draws millions of numbers.
double Rnd() { return g_pSource ? g_pSource->Next() : Default().Next(); }

void Randomize() { Default().Seed(DefaultSource::ClockSeed()); }

void Randomize(std::uint64_t seed) { Default().Seed(seed); }

void SetRandomSource(IRandomSource* pSource) { g_pSource = pSource; }


double ScriptedRandom::Next() {
    if (m_next >= m_values.size())
        throw std::logic_error("ScriptedRandom: more draws than were scripted");
    return m_values[m_next++];
}

RandomSourceScope::RandomSourceScope(IRandomSource& source) : m_pPrevious(g_pSource) {
    g_pSource = &source;
}

RandomSourceScope::~RandomSourceScope() { g_pSource = m_pPrevious; }

} // namespace platform
