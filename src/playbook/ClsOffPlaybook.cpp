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

// The catalogue plays of an offensive formation; none for a number outside 1 to 15.
const clsOffPlayList* FormationList(std::int16_t iFormation) {
    if (iFormation < 1 || iFormation >= static_cast<std::int16_t>(modGlobals::kOffFormSlots))
        return nullptr;
    return &modGlobals::g_aoOffFormPlays[iFormation];
}

// Hands the book's plays to fn in play order. A place whose entry or
// catalogue play is missing stops the walk: false.
template <class Fn>
bool ForEachBookPlay(const clsPlaybookBase& book, Fn&& fn) {
    const auto& plays = bookplays::PlaysOf<clsOffPlay>(book, *modGlobals::g_oOffPlays, true);
    for (const clsOffPlay* pPlay : plays.vPlays)
        fn(pPlay);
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
template <class Getter>
std::int16_t TopFormation(const clsTeam& team, Getter getPercent) {
    std::int16_t iTop = 0;
    double dTop = 0;
    for (std::int16_t f = 1; f <= 15; ++f) {
        const double d = (team.*getPercent)(f);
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
template <class Match>
std::int16_t SelectByStages(const clsPlaybookBase& book, std::int16_t iForm, std::int16_t iTeamId,
                            double (clsTeam::*getPercent)(std::int16_t) const, Match matches) {
    SelectorBest best;
    std::int32_t lCount = 0;
    if (const clsOffPlayList* pList = FormationList(iForm))
        for (const auto& pPlay : *pList)
            if (matches(*pPlay)) {
                ++lCount;
                best.Offer(pPlay->Id, R(50, 70));
            }
    const std::int32_t d = R(1, 100);
    if (!(lCount == 0 || (lCount == 1 && d < 50)))
        return best.iId;

    const clsTeam* pTeam = modGlobals::g_oTeams->Lookup(iTeamId);
    if (!pTeam)
        return 0;
    const std::int16_t iTop = TopFormation(*pTeam, getPercent);
    const bool bComplete = ForEachBookPlay(book, [&](const clsOffPlay* pPlay) {
        if (!matches(*pPlay))
            return;
        ++lCount;
        if (iTop > 0 && pPlay->Formation == iTop)
            best.Offer(pPlay->Id, R(20, 60));
        // No second-tier formation: plays outside the favourite one get no score.
    });
    if (!bComplete)
        return 0;

    if (lCount == 0) {
        const std::int16_t iPhilosophy = pTeam->iOffense;
        for (const auto& pPlay : *modGlobals::g_oOffPlays) {
            if (!matches(*pPlay))
                continue;
            const std::int16_t iFit = modFormations::GetFormationFit(iPhilosophy, pPlay->Formation);
            if (iFit <= 0)
                continue;
            ++lCount;
            if (iTop > 0 && pPlay->Formation == iTop)
                best.Offer(pPlay->Id, R(10, 50));
            else if (iFit == 1)
                best.Offer(pPlay->Id, R(1, 35));
        }
    }
    return lCount >= 1 ? best.iId : 0;
}

} // namespace

std::int16_t ClsOffPlaybook::SelectFormationPlay(std::int16_t iFormation) const {
    const auto qualifies = [&](const clsOffPlay& play) {
        return play.PlayType == iType && (play.GetOption(1) == 1 || iType > 2 || iFormation == kSpread);
    };
    // Only the candidates' ids are kept, in a list reused from pick to pick:
    // the play calling runs this at many snaps, and the scores are drawn only
    // once the walk of the book is known to be complete.
    static std::vector<std::int16_t> candidates;
    candidates.clear();
    const bool bComplete = ForEachBookPlay(*this, [&](const clsOffPlay* pPlay) {
        if (qualifies(*pPlay) && pPlay->Formation == iFormation && candidates.size() < kMaxCandidates)
            candidates.push_back(pPlay->Id);
    });
    if (!bComplete)
        return 0; // nothing was scored yet
    if (candidates.empty())
        if (const clsOffPlayList* pList = FormationList(iFormation))
            for (const auto& pPlay : *pList)
                if (qualifies(*pPlay) && candidates.size() < kMaxCandidates)
                    candidates.push_back(pPlay->Id);
    SelectorBest best;
    for (const std::int16_t iPlay : candidates)
        best.Offer(iPlay, FreshnessScore(CallCount(iPlay)));
    return best.iId;
}

std::int16_t ClsOffPlaybook::SelectRunningPlay(std::int16_t iRunner, std::int16_t iForm, std::int16_t iTeamId) const {
    const auto matches = [&](const clsOffPlay& play) { return play.PlayType == iType && play.GetOption(1) == iRunner; };
    return SelectByStages(*this, iForm, iTeamId, iType == 1 ? &clsTeam::GetInsideRun : &clsTeam::GetOutsideRun, matches);
}

std::int16_t ClsOffPlaybook::SelectPassingPlay(std::int16_t iPrimary, std::int16_t iForm, std::int16_t iTeamId) const {
    // The wanted receivers in a fixed array, not a list made at every pick.
    std::array<std::int16_t, 3> aiTargets{iPrimary, iPrimary, iPrimary};
    if (iPrimary == 6)
        aiTargets = {6, 10, 10}; // tight end or wingback
    else if (iPrimary == 3)
        aiTargets = {3, 4, 5}; // split end, flanker or third receiver
    const auto matches = [&](const clsOffPlay& play) {
        if (play.PlayType != iType)
            return false;
        const std::int16_t iOption = play.GetOption(1);
        for (const std::int16_t t : aiTargets)
            if (iOption == t)
                return true;
        return false;
    };
    double (clsTeam::*getPercent)(std::int16_t) const = &clsTeam::GetLongPass;
    if (iType == 3)
        getPercent = &clsTeam::GetShortPass;
    else if (iType == 4)
        getPercent = &clsTeam::GetMedPass;
    return SelectByStages(*this, iForm, iTeamId, getPercent, matches);
}
