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
