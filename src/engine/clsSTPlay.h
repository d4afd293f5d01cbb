#pragma once
// A special-teams play described by how many players of each special-teams role
// it uses, and the sum of those players' ratings on a team's special-teams depth
// chart. The league keeps an empty list of them (modGlobals::g_oSTPlays); the
// kicks themselves are played without it.
#include "core/FixedText.h"

#include <cstdint>
#include <string>

class clsSTPlay {
public:
    std::int16_t Id = 0;
    std::int16_t PlayType = 0;
    std::int16_t NumCov = 0;    // coverage players (the sum always fills up to ten players)
    std::int16_t NumLS = 0;     // above 0: the long snapper
    std::int16_t NumP = 0;      // above 0: the punter
    std::int16_t NumK = 0;      // above 0: the kicker
    std::int16_t NumPR = 0;     // 1 one punt returner, 2 or more two
    std::int16_t NumKR = 0;     // 1 one kick returner, 2 or more two
    std::int16_t NumHolder = 0; // above 0: the holder

    void SetName(const std::string& sName) { m_sName = sName; }
    std::string GetName() const { return m_sName.Get(); }

    // The ratings of the play's specialists on the special-teams chart of the
    // team at position iTeam of the league's team list (a position, not an id),
    // then the coverage places in order until ten players are counted: holding,
    // returning, kicker and punter overalls, long snapping and coverage. 0 when
    // there is no team at that position.
    double GetTotal(std::int16_t iTeam) const;

private:
    FixedText<20> m_sName;
};
