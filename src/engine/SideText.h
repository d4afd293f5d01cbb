#pragma once
// The side texts of the game in play ("Home" and "Away", as sTeamWBall, sField
// and sTeamScore hold them), asked in place: a comparison of string views was
// a call into the library at every site, and a snap asks which side has the
// ball a dozen times. The four bytes are compared at once.
#include <cstring>
#include <string>

inline bool IsHomeSide(const std::string& sSide) {
    return sSide.size() == 4 && std::memcmp(sSide.data(), "Home", 4) == 0;
}
inline bool IsAwaySide(const std::string& sSide) {
    return sSide.size() == 4 && std::memcmp(sSide.data(), "Away", 4) == 0;
}
// Whether two side texts name the same side, as their == would say; a side
// text is compared in place.
inline bool SameSide(const std::string& sA, const std::string& sB) {
    if (sA.size() != sB.size())
        return false;
    return sA.size() == 4 ? std::memcmp(sA.data(), sB.data(), 4) == 0 : sA == sB;
}
// A side text copied into another (the side saved at the snap, the side of
// the play), as their = would do: two sides are both four bytes, written in
// place, without a call into the library at each action.
inline void CopySide(std::string& sTo, const std::string& sFrom) {
    if (sTo.size() == 4 && sFrom.size() == 4)
        std::memmove(sTo.data(), sFrom.data(), 4);
    else
        sTo = sFrom;
}
// A text against a short literal (a chart's code, a penalty's side), as ==
// would say, compared in place: a kick asks its chart code several times.
template <std::size_t N>
inline bool TextIs(const std::string& s, const char (&sLiteral)[N]) {
    return s.size() == N - 1 && std::memcmp(s.data(), sLiteral, N - 1) == 0;
}
// Whether the text opens on the literal, as its starts_with would say.
template <std::size_t N>
inline bool TextStarts(const std::string& s, const char (&sLiteral)[N]) {
    return s.size() >= N - 1 && std::memcmp(s.data(), sLiteral, N - 1) == 0;
}
