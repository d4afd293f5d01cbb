/*
 * Builds, copies, checks and selects the gameplans of a team, mostly on the offensive side, with
 * the defensive defaults and choice handed to modDefGameplan. Plans live in per-team lists in
 * modGlobals, found by team number, while teams, players and plans are looked up by their number
 * written as a string. Creating the default offensive plans first stores the team's offence in a
 * shared variable, which the four builders then read. Before a game, depth chart totals of both
 * teams become a step from run to pass, the step becomes a style word, and the word picks the plan
 * to activate.
 */
#include "playbook/modGameplan.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "league/modPlayerDev.h"
#include "playbook/modDefGameplan.h"
#include "playbook/modDefaultPlans.h"
#include "playbook/modGameplanTables.h"

#include <algorithm>
#include <type_traits>

namespace modGameplan {

void ResetGameData(std::int16_t iExit) { modGlobals::ResetGameData(iExit); }

// Input to the four Build functions that does not appear in their parameters.
// CreateDefaultOffGameplans sets it from the team just before calling them; a direct call to a
// builder uses whatever value was left by the last team.
std::int16_t g_iOffense = 0;

namespace {

// Slot 0 is refused although the arrays have it, and kTeamSlots itself is already past the end, so
// the valid teams are 1 to kTeamSlots - 1.
bool HasPlanLists(std::int16_t iTeam) { return iTeam >= 1 && iTeam < static_cast<std::int16_t>(modGlobals::kTeamSlots); }

std::shared_ptr<clsTeam> TeamByKey(const std::string& sTeamId) { return modGlobals::g_oTeams->Item(sTeamId); }

void AddDefaultOffPlan(std::int16_t iType, std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    FileDefaultPlan(OffGameplans(iTeam), MakeDefaultOffGameplan(iType, g_iOffense), iId, sName, iTeam);
}

// The words of one situation in the 100 % message.
std::string SituationWords(int iDown, int iDistance, int iFP, int iScore, int iTime) {
    // Except for the down, which adds nothing outside 1 to 3, each part uses its last bucket for
    // any other value. For example 1, 2, 1, 2, 1 gives "First down, 3-6 yards, Own Red Zone, Tied,
    // and 1st three quarters."
    std::string s;
    switch (iDown) {
    case 1: s += "First down, "; break;
    case 2: s += "Second down, "; break;
    case 3: s += "Third down, "; break;
    default: break;
    }
    switch (iDistance) {
    case 1: s += "< 3 yards, "; break;
    case 2: s += "3-6 yards, "; break;
    case 3: s += "7-12 yards, "; break;
    default: s += "13+ yards, "; break;
    }
    switch (iFP) {
    case 1: s += "Own Red Zone, "; break;
    case 2: s += "Between 20 and FG Range, "; break;
    default: s += "FG Range - goaline, "; break;
    }
    switch (iScore) {
    case 1: s += "Winning "; break;
    case 2: s += "Tied, "; break;
    case 3: s += "Losing by < 4 "; break;
    default: s += "Losing by > 3 "; break;
    }
    switch (iTime) {
    case 1: s += "and 1st three quarters."; break;
    case 2: s += "and fourth quarter."; break;
    default: s += "and last 2 minutes in 4th or OT."; break;
    }
    return s;
}

// An unknown team gives an empty name, so the error text can still be built.
std::string TeamName(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->Item(std::to_string(iTeam));
    return pTeam ? pTeam->GetTeamName() : std::string();
}

// The check shared by both sides: the situations of downs 1 to 3 in order,
// down slowest and time fastest.
template <class Plan>
std::int16_t Validate(std::int16_t iTeam, const std::shared_ptr<Plan>& pPlan,
                      std::string& sMessage) {
    // A missing plan fails without a message: each caller says what it means there.
    if (!pPlan)
        return 0;
    bool bFailed = false;
    // The callback has no way to end the walk, so after the first failure the remaining calls
    // return at once. This keeps the message on the earliest bad situation instead of the last
    // one.
    modSituation::ForEachSituation(3, [&](int iDown, int iDistance, int iFP, int iScore, int iTime) {
        if (bFailed)
            return;
        std::int16_t iComplete;
        // The two plan classes name their check differently. The branch must be chosen at compile
        // time, because a plain if would need both methods in each class.
        if constexpr (std::is_same_v<Plan, clsOffGamePlan>)
            iComplete = pPlan->CheckOffGameplan(iDown, iDistance, iFP, iScore, iTime);
        else
            iComplete = pPlan->CheckDefGameplan(iDown, iDistance, iFP, iScore, iTime);
        if (iComplete == 0) {
            bFailed = true;
            sMessage = GetGameplanErrorText(iTeam, pPlan->GetName(), static_cast<std::int16_t>(iDown),
                                            static_cast<std::int16_t>(iDistance), static_cast<std::int16_t>(iFP),
                                            static_cast<std::int16_t>(iScore), static_cast<std::int16_t>(iTime));
        }
    });
    // 1 means that no situation failed, and sMessage is then left as the caller passed it in.
    return bFailed ? 0 : 1;
}

// The new id of a copy: from the number of plans plus one up to the first free.
template <class List>
std::int16_t FirstFreeIdAboveCount(const List& list) {
    // Starting above the count means gaps further down are not refilled: with ids 1, 2, 3 and 5
    // the count is 4, the search starts at 5, finds it taken and returns 6.
    std::int32_t lId = list.Count() + 1;
    while (list.Exists(lId))
        ++lId;
    return static_cast<std::int16_t>(lId);
}

} // namespace

// The pointer refers to the global list itself, so changes through it are seen everywhere and the
// caller must not delete it. It is null for a team number outside the valid range.
clsOffGameplanList* OffGameplans(std::int16_t iTeam) {
    return HasPlanLists(iTeam) ? &modGlobals::g_aoOffGameplans[iTeam] : nullptr;
}
clsDefGameplanList* DefGameplans(std::int16_t iTeam) {
    return HasPlanLists(iTeam) ? &modGlobals::g_aoDefGameplans[iTeam] : nullptr;
}

// --- Default plans ---

std::shared_ptr<clsOffGamePlan> MakeDefaultOffGameplan(std::int16_t iType, std::int16_t iPhilosophy) {
    // The lambda fills a plan for one pair of type and philosophy: it records both in the plan,
    // then sets the five shares for each situation of downs 1 to 3 from the table.
    return modDefaultPlans::Copy<clsOffGamePlan>(iType, iPhilosophy, [&](clsOffGamePlan& plan) {
        plan.iOffense = iPhilosophy;
        plan.iType = iType;
        modSituation::ForEachSituation(3, [&](int iDown, int iDistance, int iFP, int iScore, int iTime) {
            const auto c = modGameplanTables::DefaultOffShares(iType, iPhilosophy, iDown, iDistance, iFP, iScore, iTime);
            plan.SetOffGameplan(iDown, iDistance, iFP, iScore, iTime, c.iIR, c.iOR, c.iSP, c.iMP, c.iLP);
        });
    });
}

void BuildNormalGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    AddDefaultOffPlan(modGameplanTables::kOffNormal, iId, sName, iTeam);
}
void BuildInsideRunGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    AddDefaultOffPlan(modGameplanTables::kOffInsideRun, iId, sName, iTeam);
}
void BuildOutsideRunGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    AddDefaultOffPlan(modGameplanTables::kOffOutsideRun, iId, sName, iTeam);
}
void BuildPassGameplan(std::int16_t iId, const std::string& sName, std::int16_t iTeam) {
    AddDefaultOffPlan(modGameplanTables::kOffPass, iId, sName, iTeam);
}

void CreateDefaultGameplans(std::int16_t iTeam) {
    CreateDefaultOffGameplans(iTeam);
    modDefGameplan::CreateDefaultDefGameplans(iTeam);
}

void CreateDefaultOffGameplans(std::int16_t iTeam) {
    // Both the team and its list must exist before anything is deleted, so a bad team number
    // leaves the existing plans and g_iOffense alone.
    const auto pTeam = modGlobals::g_oTeams->Item(std::to_string(iTeam));
    clsOffGameplanList* pList = OffGameplans(iTeam);
    if (!pTeam || !pList)
        return;
    const std::string sAbbr = pTeam->GetTeamAbbr();
    // Must come before the four builders, which take the philosophy from here.
    g_iOffense = pTeam->iOffense;
    // Frees the four fixed ids that are filled again below. Plans under other ids, such as copies
    // made with NewOffGameplan, stay in the list.
    for (const char* sKey : {"1", "2", "3", "4"})
        if (pList->Item(sKey))
            pList->Delete(sKey);
    // The ids 1 to 4 for normal, inside run, outside run and pass are also the fallback ids in
    // ActivateOffGameplanStyle, so the two places must change together.
    BuildNormalGameplan(1, sAbbr + "_Normal", iTeam);
    BuildInsideRunGameplan(2, sAbbr + "_IR", iTeam);
    BuildOutsideRunGameplan(3, sAbbr + "_OR", iTeam);
    BuildPassGameplan(4, sAbbr + "_Pass", iTeam);
}

// --- Copies ---

std::shared_ptr<clsOffGamePlan> CopyOffGameplan(std::int16_t iTeam, std::int16_t iPlan) {
    // The result is a separate plan object that is not in any list yet. A bad team number and an
    // unknown plan both give null.
    clsOffGameplanList* pList = OffGameplans(iTeam);
    const auto pSource = pList ? pList->Item(std::to_string(iPlan)) : nullptr;
    return pSource ? std::make_shared<clsOffGamePlan>(*pSource) : nullptr;
}

std::shared_ptr<clsDefGameplan> CopyDefGameplan(std::int16_t iTeam, std::int16_t iPlan) {
    clsDefGameplanList* pList = DefGameplans(iTeam);
    const auto pSource = pList ? pList->Item(std::to_string(iPlan)) : nullptr;
    return pSource ? std::make_shared<clsDefGameplan>(*pSource) : nullptr;
}

std::int16_t NewOffGameplan(std::int16_t iTeam, std::int16_t iSource) {
    clsOffGameplanList* pList = OffGameplans(iTeam);
    // Checking the source here is what allows pCopy to be used below without a null test. The
    // return value 0 means nothing was added; real ids start at 1.
    if (!pList || !pList->Item(std::to_string(iSource)))
        return 0;
    const std::int16_t iNew = FirstFreeIdAboveCount(*pList);
    auto pCopy = CopyOffGameplan(iTeam, iSource);
    pCopy->Id = iNew;
    pCopy->SetName("New Plan " + std::to_string(iNew));
    // The list takes over the pointer and pCopy is empty afterwards, which is why the id to return
    // is held in iNew.
    pList->Add(std::move(pCopy));
    return iNew;
}

// Follows the same steps as NewOffGameplan, but counts ids in the team's defensive list, so an
// offensive and a defensive plan can share a number.
std::int16_t NewDefGameplan(std::int16_t iTeam, std::int16_t iSource) {
    clsDefGameplanList* pList = DefGameplans(iTeam);
    if (!pList || !pList->Item(std::to_string(iSource)))
        return 0;
    const std::int16_t iNew = FirstFreeIdAboveCount(*pList);
    auto pCopy = CopyDefGameplan(iTeam, iSource);
    pCopy->Id = iNew;
    pCopy->SetName("New Plan " + std::to_string(iNew));
    pList->Add(std::move(pCopy));
    return iNew;
}

// --- The 100 % check ---

std::int16_t ValidateOffGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sMessage) {
    clsOffGameplanList* pList = OffGameplans(iTeam);
    // A bad team number and an unknown plan both reach Validate as null and return 0 with sMessage
    // unchanged. A caller that clears sMessage first can tell this from a plan that does not add
    // up.
    return Validate(iTeam, pList ? pList->Item(std::to_string(iPlan)) : nullptr, sMessage);
}

std::int16_t ValidateDefGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sMessage) {
    clsDefGameplanList* pList = DefGameplans(iTeam);
    return Validate(iTeam, pList ? pList->Item(std::to_string(iPlan)) : nullptr, sMessage);
}

std::string GetGameplanErrorText(std::int16_t iTeam, const std::string& sPlanName, std::int16_t iDown,
                                 std::int16_t iDistance, std::int16_t iFP, std::int16_t iScore, std::int16_t iTime) {
    return "The " + TeamName(iTeam) + " gameplan (" + sPlanName +
           ") does not add up to 100% for each situation. The current error is at " +
           SituationWords(iDown, iDistance, iFP, iScore, iTime);
}

// --- The computer's choice before a game ---

void ChooseGameplansForGame(const std::string& sTeamId, const std::string& sOpponentId) {
    ChooseOffGameplanStyle(sTeamId, sOpponentId);
    modDefGameplan::ChooseDefGameplanStyle(sTeamId, sOpponentId);
}

void ChooseOffGameplanStyle(const std::string& sTeamId, const std::string& sOpponentId) {
    const auto pTeam = TeamByKey(sTeamId);
    if (!pTeam)
        return;
    const auto pOffence = pTeam->OffDepth();
    // Without an opponent (no game left and no rival) the team's own chart decides.
    const auto pOpponent = TeamByKey(sOpponentId);
    // Without an opponent the two zeros are placeholders, since StyleStep returns before it reads
    // them.
    const std::int16_t iStep = OffStyleStep(pOffence->GetRunTotal(0), pOffence->GetPassTotal(0), pOpponent != nullptr,
                                            pOpponent ? pOpponent->DefDepth()->GetRunTotal() : 0,
                                            pOpponent ? pOpponent->DefDepth()->GetPassTotal() : 0);
    // Step 3 is pass and step 2 is normal; step 1 is a running plan, and the lead back then
    // decides between inside and outside.
    ActivateOffGameplanStyle(sTeamId, iStep == 3 ? "Pass" : iStep == 2 ? "Normal" : RunStyleFor(*pTeam));
    pTeam->iFourthDown = 50;
    pTeam->iMaxFG = MaxFGFor(*pTeam);
}

void ActivateOffGameplanStyle(const std::string& sTeamId, const std::string& sStyle) {
    const auto pTeam = TeamByKey(sTeamId);
    clsOffGameplanList* pList = pTeam ? OffGameplans(pTeam->Id) : nullptr;
    if (!pList)
        return;
    // The test accepts the plan types that suit the style, and iDefault is the id of the matching
    // default plan. "Normal" keeps this test for type 0 and changes the id to 1, while "Pass"
    // keeps the id 4 and changes the test.
    std::function<bool(std::int16_t)> matches = [](std::int16_t t) { return t == 0; };
    std::int16_t iDefault = 4;
    if (sStyle == "IR") {
        matches = [](std::int16_t t) { return t == 1; };
        iDefault = 2;
    } else if (sStyle == "OR") {
        matches = [](std::int16_t t) { return t == 2; };
        iDefault = 3;
    } else if (sStyle == "Pass") {
        matches = [](std::int16_t t) { return t >= 3; };
    } else if (sStyle == "Normal") {
        iDefault = 1;
    }
    ActivatePlanOfType(*pList, pTeam->iOffGameplan, matches, iDefault);
}

std::int16_t GetNextOpponent(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->Item(std::to_string(iTeam));
    if (!pTeam)
        return 0;
    std::int16_t iOpponent = 0;
    // The search starts at the current week, or at week 1 if the counter is still below that, and
    // stops at the first game found up to week 21. A week without a game number, or whose game is
    // not in the schedule, is passed over.
    for (std::int16_t w = std::max<std::int16_t>(modGlobals::g_oConfig->iWeek, 1); w <= 21 && iOpponent == 0; ++w) {
        const std::int32_t lGame = pTeam->GetGame(w);
        if (lGame <= 0)
            continue;
        if (const auto pGame = modGlobals::g_oWeekSchedule[w].Item(std::to_string(lGame)))
            iOpponent = pGame->AwayId == iTeam ? pGame->HomeId : pGame->AwayId;
    }
    // With no game left the rival stands in, so 0 can also come back for a known team whose iRival
    // is 0.
    return iOpponent != 0 ? iOpponent : pTeam->iRival;
}

// Steps run from 1 for run through 2 for balanced to 3 for pass. The team's own totals set the
// step, and the opponent can shift it by iMoveWhenOpponentRuns, whose sign sets the direction. A
// lead must exceed its margin; one exactly equal to it changes nothing.
std::int16_t StyleStep(double dRun, double dPass, double dMargin, bool bOpponent, double dOppRun, double dOppPass,
                       double dOppMargin, std::int16_t iMoveWhenOpponentRuns) {
    std::int16_t iStep = 2;
    if (dRun - dPass > dMargin)
        iStep = 1;
    else if (dPass - dRun > dMargin)
        iStep = 3;
    if (!bOpponent)
        return iStep;
    // A shift that would leave 1 to 3 is dropped. With a move of +1, a team at step 1 facing an
    // opponent whose pass total leads by more than the margin would land on 0, so it stays at 1.
    const auto inRange = [](int i) { return i >= 1 && i <= 3; };
    if (dOppRun - dOppPass > dOppMargin && inRange(iStep + iMoveWhenOpponentRuns))
        iStep = static_cast<std::int16_t>(iStep + iMoveWhenOpponentRuns);
    else if (dOppPass - dOppRun > dOppMargin && inRange(iStep - iMoveWhenOpponentRuns))
        iStep = static_cast<std::int16_t>(iStep - iMoveWhenOpponentRuns);
    return iStep;
}

std::int16_t OffStyleStep(double dRun, double dPass, bool bOpponent, double dOppRun, double dOppPass) {
    // A defence strong against the run moves the offence a step toward passing,
    // one strong against the pass a step toward running.
    return StyleStep(dRun, dPass, 40, bOpponent, dOppRun, dOppPass, 50, +1);
}

std::string RunStyleFor(const clsTeam& team) {
    const auto pBack = modGlobals::g_oPlayers->Item(std::to_string(team.OffDepth()->GetRB(1)));
    // An empty first running back slot and a number with no player behind it both fall back to the
    // inside run.
    if (team.OffDepth()->GetRB(1) == 0 || !pBack)
        return "IR";
    constexpr std::int16_t kRunningBack = 2;
    const std::int16_t iStrength = modPlayerDev::AdjustStrengthForPos(pBack->PlayerAttr().Strength, kRunningBack);
    const std::int16_t iSpeed = modPlayerDev::AdjustSpeedForPos(pBack->PlayerAttr().Speed, kRunningBack);
    // Both values are compared after the adjustment for the position, not as raw attributes. A tie
    // goes to the outside run.
    return iStrength > iSpeed ? "IR" : "OR";
}

std::int16_t MaxFGFor(const clsTeam& team) {
    const auto pKicker = modGlobals::g_oPlayers->Item(std::to_string(team.STDepth()->GetK(1)));
    // Without a first kicker a fixed 35 is used.
    if (team.STDepth()->GetK(1) == 0 || !pKicker)
        return 35;
    switch (pKicker->CardFG) {
    case 5:
        // The first draw picks the range, 70 times in 100 the shorter one, and a second draw picks
        // the value in it. Cards 5 and 4 can therefore give a different limit on each call, while
        // the lower ones are fixed.
        return static_cast<std::int16_t>(modRandom::RandomInteger(1, 100) <= 70 ? modRandom::RandomInteger(37, 40)
                                                                                 : modRandom::RandomInteger(40, 43));
    case 4: return static_cast<std::int16_t>(modRandom::RandomInteger(33, 37));
    case 3: return 32;
    case 2: return 29;
    default: return 27;
    }
}

} // namespace modGameplan
