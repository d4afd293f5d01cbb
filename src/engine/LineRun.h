// A line of the game's text made on the stack and added to its string in one
// piece. The log's header, its play calls and the play's sentence are a dozen
// short pieces each, at every snap of every game, and one append of them all
// costs far less than an append of each.
#pragma once

#include "common/modRandom.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace linerun {

// Pieces are kept on the stack until the run is flushed, by Flush, Whole or at
// its end. A piece that does not fit sends what was made on first, so a text
// of any length comes out whole.
class LineRun {
public:
    explicit LineRun(std::string& s) : m_s(s) {}
    LineRun(const LineRun&) = delete;
    LineRun& operator=(const LineRun&) = delete;
    ~LineRun() { Flush(); }

    // A literal's length is known where it is added, so its copy is a few moves.
    template <std::size_t N>
    [[gnu::always_inline]] LineRun& operator+=(const char (&sLiteral)[N]) {
        Add(sLiteral, N - 1);
        return *this;
    }
    [[gnu::always_inline]] LineRun& operator+=(std::string_view s) {
        Add(s.data(), s.size());
        return *this;
    }
    [[gnu::always_inline]] LineRun& operator+=(char c) {
        MakeRoom(1);
        *m_p++ = c;
        return *this;
    }
    // Downs, distances, yard lines, quarters and nearly every score have one
    // or two digits, written where they are added; any other number by a call.
    [[gnu::always_inline]] LineRun& operator+=(long lValue) {
        MakeRoom(kLongChars);
        if (lValue >= 0 && lValue < 100) {
            if (lValue >= 10)
                *m_p++ = static_cast<char>('0' + lValue / 10);
            *m_p++ = static_cast<char>('0' + lValue % 10);
        } else {
            AddLong(lValue);
        }
        return *this;
    }
    // Any narrower number, a short or an int, is a long here (and never a character).
    [[gnu::always_inline]] LineRun& operator+=(int iValue) { return *this += static_cast<long>(iValue); }
    void AddClock(std::int32_t lSeconds) {
        MakeRoom(modRandom::kClockChars);
        m_p = modRandom::WriteClock(m_p, lSeconds);
    }
    // Empties the string and what was made so far.
    void clear() {
        m_s.clear();
        m_p = m_a;
    }
    // Adds what was made to the string and starts anew.
    void Flush() {
        if (m_p != m_a)
            m_s.append(m_a, static_cast<std::size_t>(m_p - m_a));
        m_p = m_a;
    }
    // The whole text so far, for a piece that others add to the string itself.
    std::string& Whole() {
        Flush();
        return m_s;
    }

private:
    static constexpr std::size_t kLongChars = 20; // the sign and digits of any long

    std::size_t Room() const { return static_cast<std::size_t>(m_a + sizeof m_a - m_p); }
    void MakeRoom(std::size_t n) {
        if (n > Room())
            Flush();
    }
    [[gnu::noinline]] void AddLong(long lValue) { m_p = std::to_chars(m_p, m_a + sizeof m_a, lValue).ptr; }
    [[gnu::always_inline]] void Add(const char* p, std::size_t n) {
        if (n > Room()) {
            Flush();
            if (n > sizeof m_a) {
                m_s.append(p, n);
                return;
            }
        }
        std::memcpy(m_p, p, n);
        m_p += n;
    }

    std::string& m_s;
    char m_a[256];
    char* m_p = m_a;
};

} // namespace linerun
