#pragma once
// An offensive playbook of one play type (iType 1 inside run, 2 outside run,
// 3 short, 4 medium, 5 long pass) with the selectors the play calling uses.
// The selectors ignore the percentages: they treat the book as the coach's list
// of plays in play order (a default book holds every catalogue play of its type)
// and score candidates with random draws, a later candidate replacing the best
// only with a strictly higher score. Each returns a play id, 0 when none.
#include "playbook/clsPlaybookBase.h"

class ClsOffPlaybook : public clsPlaybookBase {
public:
    // Any play of the type in formation iFormation, preferring the plays the side
    // with the ball has called least this game: the book's plays of the
    // formation, else the catalogue's. Outside "Spread" only runs carried by the
    // running back qualify.
    std::int16_t SelectFormationPlay(std::int16_t iFormation) const;
    // A run of the type carried by option code iRunner (1 RB, 2 FB, 5 third
    // receiver, 7 QB, 10 wingback) for a snap in formation iForm of team iTeamId.
    std::int16_t SelectRunningPlay(std::int16_t iRunner, std::int16_t iForm, std::int16_t iTeamId) const;
    // A pass of the type whose primary receiver is one of the targets of
    // iPrimary: 6 tight end or wingback, 3 any wide receiver, any other code itself.
    std::int16_t SelectPassingPlay(std::int16_t iPrimary, std::int16_t iForm, std::int16_t iTeamId) const;
};
