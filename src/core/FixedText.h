#pragma once
// A fixed-length text member of a record: a longer value is cut, a shorter one
// padded with blanks, and reading it gives the text without leading or trailing
// blanks. The length counts characters, not bytes (texts are UTF-8 in memory and
// one byte a character on disk), so a cut never splits a character. The save
// file writes Raw() as it stands.
#include "platform/TextCodec.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

template <std::size_t N>
class FixedText {
public:
    FixedText() : m_s(N, ' ') {}
    FixedText(const std::string& s) { Set(s); }
    FixedText& operator=(const std::string& s) {
        Set(s);
        return *this;
    }

    void Set(std::string_view s) {
        const auto [i, chars] = platform::FirstCharacters(s, N);
        const std::size_t nBlanks = N - chars;
        if (m_s.size() == i + nBlanks) {
            // The usual case, a text of the same length in bytes: laid over
            // the old one in place (a view of the old one moves as it should).
            std::char_traits<char>::move(m_s.data(), s.data(), i);
            std::char_traits<char>::assign(m_s.data() + i, nBlanks, ' ');
            return;
        }
        // Built apart, then moved in: s may be a view of the old text.
        std::string sNew;
        sNew.reserve(i + nBlanks);
        sNew.append(s.substr(0, i)).append(nBlanks, ' ');
        m_s = std::move(sNew);
    }
    // Trimmed on both sides.
    std::string Get() const { return std::string(View()); }
    // The same text without a copy, valid while the value stands unchanged.
    std::string_view View() const {
        const auto first = m_s.find_first_not_of(' ');
        if (first == std::string::npos)
            return {};
        const auto last = m_s.find_last_not_of(' ');
        return std::string_view(m_s).substr(first, last - first + 1);
    }
    operator std::string() const { return Get(); }
    const std::string& Raw() const { return m_s; }
    static constexpr std::size_t Length() { return N; }

    bool operator==(const FixedText& o) const { return m_s == o.m_s; }

private:
    std::string m_s;
};
