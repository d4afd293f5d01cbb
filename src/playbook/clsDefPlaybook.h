#pragma once
// A defensive playbook of one focus (iType 1 stop run, 2 normal, 3 stop pass)
// with the selectors the play calling uses. The selectors ignore the
// percentages; they read the catalogue plays of the snap's formation and, for
// the zone-blitz and coverage picks and the formation pick's fallback, the
// coach's Nickel and Dime plays in play order. Candidates are scored with random
// draws, a later one replacing the best only with a strictly higher score. Each
// returns a play id, 0 when none.
#include "playbook/clsDefPlay.h"
#include "playbook/clsPlaybookBase.h"

class clsDefPlaybook : public clsPlaybookBase {
public:
    // Any play of the focus in formation iFormation; when the formation has none,
    // the book's Nickel and Dime plays of the focus.
    std::int16_t SelectFormationPlay(std::int16_t iFormation) const;
    // 1 when the play sends blitzer iBlitzer (the team's blitzer shares 1 "ILB",
    // 2 "SLB", 3 "WLB", 4 "PCB", 5 "SCB", 6 "FS", 7 "SS", 8 "NDB"), else 0.
    static std::int16_t CheckBlitzer(std::int16_t iBlitzer, const clsDefPlay& oPlay);
    // A one-man blitz, preferably by the blitzer drawn from team iTeamId's
    // shares, preferably with coverage type iCovType (1 man, 2 zone).
    std::int16_t SelectBlitz1Play(std::int16_t iFormation, std::int16_t iTeamId, std::int16_t iCovType) const;
    // A two-man blitz; then one with more than two blitzers.
    std::int16_t SelectBlitz2Play(std::int16_t iFormation, std::int16_t iTeamId, std::int16_t iCovType) const;
    std::int16_t SelectBlitzMorePlay(std::int16_t iFormation, std::int16_t iTeamId, std::int16_t iCovType) const;
    // A zone blitz of the formation, else the book's Nickel or Dime zone blitz.
    std::int16_t SelectZoneBlitzPlay(std::int16_t iFormation, std::int16_t iTeamId) const;
    // A play without blitzers of coverage type iCovType in the formation, else
    // the book's Nickel or Dime play without blitzers.
    std::int16_t SelectCoveragePlay(std::int16_t iFormation, std::int16_t iTeamId, std::int16_t iCovType) const;
};
