#include "playbook/ClsOffPlaybook.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"
#include "playbook/BookPlays.h"
#include "playbook/modFormations.h"

#include <array>
#include <vector>

namespace {

constexpr std::int16_t kSpread = 10;
constexpr std::size_t kMaxCandidates = 1000;

std::int32_t R(std::int32_t lLow, std::int32_t lHigh) { return modRandom::RandomInteger(lLow, lHigh); }

// What the offensive selectors read of a catalogue play, side by side: the
// picks walk many plays at every snap and look at nothing else of them.
struct OffPick {
    std::int16_t Id;
    std::int16_t PlayType;
    std::int16_t Formation;
    std::int16_t iOption1; // option slot 1: the ball carrier of a run, the primary receiver of a pass
    explicit OffPick(const clsOffPlay& play)
        : Id(play.Id), PlayType(play.PlayType), Formation(play.Formation), iOption1(play.GetOption(1)) {}
};

// The catalogue plays of offensive formation iFormation that are of play type
// iType; none for a formation outside 1 to 15.
const std::vector<OffPick>& OffFormationPlays(std::int16_t iType, std::int16_t iFormation) {
    return bookplays::FormationPlaysOf<OffPick>(iType, iFormation, modGlobals::g_aoOffFormPlays);
}

// Hands the book's plays to fn in play order. A place whose entry or
// catalogue play is missing stops the walk: false.
template <class Fn>
bool ForEachBookPlay(const clsPlaybookBase& book, Fn&& fn) {
    const auto& plays = bookplays::PlaysOf<OffPick>(book, *modGlobals::g_oOffPlays, true);
    for (const OffPick& play : plays.vPlays)
        fn(play);
    return plays.bComplete;
}

// How often the side with the ball has called the play this game.
std::int16_t CallCount(std::int16_t iPlay) {
    const auto& counts = IsHomeSide(modGlobals::g_oGameInfo->sTeamWBall) ? modSimEngine::g_aiHomePlayCalls
                                                                        : modSimEngine::g_aiAwayPlayCalls;
    return iPlay >= 0 && static_cast<std::size_t>(iPlay) < counts.size() ? counts[static_cast<std::size_t>(iPlay)] : 0;
}

// The rarer the call so far, the better the chance.
std::int32_t FreshnessScore(std::int16_t iCount) {
    switch (iCount) {
    case 0: return R(20, 60);
    case 1: return R(10, 20);
    case 2: return R(5, 10);
    case 3: return R(2, 5);
    default: return 1;
    }
}

// The first formation 1 to 15 with the team's highest percentage of the play
// type, only percentages above 0 counting; 0 when there is none.
template <class Percent>
std::int16_t TopFormation(const clsTeam& team, const Percent& percentOf) {
    std::int16_t iTop = 0;
    double dTop = 0;
    for (std::int16_t f = 1; f <= 15; ++f) {
        const double d = percentOf(team, f);
        if (d > 0 && d > dTop) {
            dTop = d;
            iTop = f;
        }
    }
    return iTop;
}

// The three stages shared by the running and the passing pick: the formation's
// own plays, then the book's plays in the team's favourite formation, then (when
// nothing matched yet) the catalogue's plays by their formation's fit to the
// team's philosophy. 0 when a stage meets a missing play or team.
// percentOf(team, f) reads the team's percentage of the play type in formation
// f; it is called directly, not through a pointer to a member, so that the
// read is made in place.
template <class Percent, class Match>
std::int16_t SelectByStages(const clsPlaybookBase& book, std::int16_t iForm, std::int16_t iTeamId,
                            const Percent& percentOf, Match matches) {
    SelectorBest best;
    std::int32_t lCount = 0;
    for (const OffPick& play : OffFormationPlays(book.iType, iForm))
        if (matches(play)) {
            ++lCount;
            best.Offer(play.Id, R(50, 70));
        }
    const std::int32_t d = R(1, 100);
    if (!(lCount == 0 || (lCount == 1 && d < 50)))
        return best.iId;

    const clsTeam* pTeam = modGlobals::g_oTeams->Lookup(iTeamId);
    if (!pTeam)
        return 0;
    const std::int16_t iTop = TopFormation(*pTeam, percentOf);
    const bool bComplete = ForEachBookPlay(book, [&](const OffPick& play) {
        if (!matches(play))
            return;
        ++lCount;
        if (iTop > 0 && play.Formation == iTop)
            best.Offer(play.Id, R(20, 60));
        // No second-tier formation: plays outside the favourite one get no score.
    });
    if (!bComplete)
        return 0;

    if (lCount == 0) {
        const std::int16_t iPhilosophy = pTeam->iOffense;
        for (const OffPick& play : bookplays::CataloguePlaysOf<OffPick>(book.iType, modGlobals::g_oOffPlays)) {
            if (!matches(play))
                continue;
            const std::int16_t iFit = modFormations::GetFormationFit(iPhilosophy, play.Formation);
            if (iFit <= 0)
                continue;
            ++lCount;
            if (iTop > 0 && play.Formation == iTop)
                best.Offer(play.Id, R(10, 50));
            else if (iFit == 1)
                best.Offer(play.Id, R(1, 35));
        }
    }
    return lCount >= 1 ? best.iId : 0;
}

} // namespace

std::int16_t ClsOffPlaybook::SelectFormationPlay(std::int16_t iFormation) const {
    const auto qualifies = [&](const OffPick& play) {
        return play.PlayType == iType && (play.iOption1 == 1 || iType > 2 || iFormation == kSpread);
    };
    // Only the candidates' ids are kept, in a list reused from pick to pick:
    // the play calling runs this at many snaps, and the scores are drawn only
    // once the walk of the book is known to be complete.
    static std::vector<std::int16_t> candidates;
    candidates.clear();
    const bool bComplete = ForEachBookPlay(*this, [&](const OffPick& play) {
        if (qualifies(play) && play.Formation == iFormation && candidates.size() < kMaxCandidates)
            candidates.push_back(play.Id);
    });
    if (!bComplete)
        return 0; // nothing was scored yet
    if (candidates.empty())
        for (const OffPick& play : OffFormationPlays(iType, iFormation))
            if (qualifies(play) && candidates.size() < kMaxCandidates)
                candidates.push_back(play.Id);
    SelectorBest best;
    for (const std::int16_t iPlay : candidates)
        best.Offer(iPlay, FreshnessScore(CallCount(iPlay)));
    return best.iId;
}

std::int16_t ClsOffPlaybook::SelectRunningPlay(std::int16_t iRunner, std::int16_t iForm, std::int16_t iTeamId) const {
    const auto matches = [&](const OffPick& play) { return play.PlayType == iType && play.iOption1 == iRunner; };
    const auto percentOf = [this](const clsTeam& team, std::int16_t f) {
        return iType == 1 ? team.GetInsideRun(f) : team.GetOutsideRun(f);
    };
    return SelectByStages(*this, iForm, iTeamId, percentOf, matches);
}

std::int16_t ClsOffPlaybook::SelectPassingPlay(std::int16_t iPrimary, std::int16_t iForm, std::int16_t iTeamId) const {
    // The wanted receivers in a fixed array, not a list made at every pick.
    std::array<std::int16_t, 3> aiTargets{iPrimary, iPrimary, iPrimary};
    if (iPrimary == 6)
        aiTargets = {6, 10, 10}; // tight end or wingback
    else if (iPrimary == 3)
        aiTargets = {3, 4, 5}; // split end, flanker or third receiver
    const auto matches = [&](const OffPick& play) {
        if (play.PlayType != iType)
            return false;
        for (const std::int16_t t : aiTargets)
            if (play.iOption1 == t)
                return true;
        return false;
    };
    const auto percentOf = [this](const clsTeam& team, std::int16_t f) {
        return iType == 3 ? team.GetShortPass(f) : iType == 4 ? team.GetMedPass(f) : team.GetLongPass(f);
    };
    return SelectByStages(*this, iForm, iTeamId, percentOf, matches);
}
