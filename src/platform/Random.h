#pragma once
// The game's one source of uniform random numbers in [0, 1). Every draw of the
// game goes through Rnd(), so seeding it replays a game and a test can script
// the exact values a routine will see.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual double Next() = 0; // in [0, 1)
};

namespace detail {
// The installed source, or null for the game's own generator.
extern IRandomSource* g_pSource;
// The own generator's next values, drawn ahead a block at a time: a game
// draws some ten thousand numbers, and a draw taken from the block costs a
// few instructions where the generator's step cost dozens. Drawing ahead
// changes no value and no order: nothing else reads the generator.
extern const double* g_pNext;
extern const double* g_pEnd;
// Draws the next block and returns its first value.
double NextBlock();
} // namespace detail

// The next uniform value in [0, 1).
inline double Rnd() {
    if (detail::g_pSource)
        return detail::g_pSource->Next();
    if (detail::g_pNext != detail::g_pEnd)
        return *detail::g_pNext++;
    return detail::NextBlock();
}

// The next N uniform values, in order: the same values as N calls of Rnd(),
// taken from the block drawn ahead with one bounds check where it holds them
// all (a new league draws millions of numbers in runs of known length).
template <std::size_t N>
inline std::array<double, N> RndN() {
    std::array<double, N> ad;
    if (!detail::g_pSource && static_cast<std::size_t>(detail::g_pEnd - detail::g_pNext) >= N) {
        for (std::size_t i = 0; i < N; ++i)
            ad[i] = detail::g_pNext[i];
        detail::g_pNext += N;
    } else {
        for (double& d : ad)
            d = Rnd();
    }
    return ad;
}

// Reseeds the default source from the clock (as at start-up).
void Randomize();
// Reseeds the default source with a fixed seed (tests, replays).
void Randomize(std::uint64_t seed);

// Replaces the source (not owned); nullptr goes back to the default source.
void SetRandomSource(IRandomSource* pSource);

// A source that hands out a fixed sequence of values, for tests. Asking for more
// values than were scripted is a fault of the test and throws.
class ScriptedRandom : public IRandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double Next() override;
    std::size_t Remaining() const { return m_values.size() - m_next; }
    std::size_t Used() const { return m_next; }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

// Installs a source for the life of the scope, then restores the previous one.
class RandomSourceScope {
public:
    explicit RandomSourceScope(IRandomSource& source);
    ~RandomSourceScope();
    RandomSourceScope(const RandomSourceScope&) = delete;
    RandomSourceScope& operator=(const RandomSourceScope&) = delete;

private:
    IRandomSource* m_pPrevious;
};

} // namespace platform
