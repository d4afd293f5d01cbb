// The four recruiting actions of the board and the card, with their undos.
#include "recruiting/modRecruitActions.h"

#include "common/modGlobalFunctions.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/modRecruiting.h"
#include "staff/clsRecruitService.h"
#include "staff/clsRecruitServiceList.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace modRecruitActions {

namespace {

// Find fills this for an action: the two shared records the action changes and the name its
// messages use. A false return can leave pTeam or pRecruit already set, so the fields count only
// after true.
struct Parties {
    std::shared_ptr<clsTeam> pTeam;
    std::shared_ptr<clsRecruit> pRecruit;
    std::string sName;
};

// The school and the recruit an action is about; false when either, or his
// player, cannot be found, or the week is closed.
bool Find(std::int32_t lRecruit, std::int16_t iTeam, Parties& out) {
    // The week is tested before the lookups, so in week 18 an action that starts with Find returns
    // false without asking or changing anything.
    if (IsClosedWeek()) return false;
    out.pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    out.pRecruit = modGlobals::g_oRecruits->ItemById(lRecruit);
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lRecruit);
    if (!out.pTeam || !out.pRecruit || !pPlayer) return false;
    out.sName = pPlayer->GetFullName();
    return true;
}

// Looks up the school's decision on a recruit, keyed by his id as text, and never adds one. Null
// means the school has none on him, which the undo branches take as nothing to undo.
std::shared_ptr<clsRecruitDecision> StakeOf(const clsTeam& oTeam, std::int32_t lRecruit) {
    return oTeam.Count() >= 1 ? oTeam.Item(std::to_string(lRecruit)) : nullptr;
}

// Reuses a decision already on file, so effort, scouting and an offer for one recruit share one
// record. Callers get here only after the checks and the question have passed, so a refused action
// leaves no empty decision behind.
std::shared_ptr<clsRecruitDecision> NewStake(clsTeam& oTeam, std::int32_t lRecruit) {
    if (auto p = oTeam.Item(std::to_string(lRecruit))) return p;
    auto p = std::make_shared<clsRecruitDecision>();
    p->lId = lRecruit;
    oTeam.Add(p);
    return p;
}

// The card asks before every change; the board goes ahead.
bool Confirmed(eAsker eWho, const std::string& sQuestion) {
    return eWho == eAsker::Board || modGlobalFunctions::AskYesNo(sQuestion) == 1;
}

// Brings a sum of budget and points back to whole dollars. A half goes to the even neighbour:
// 1000.5 becomes 1000 and 1001.5 becomes 1002.
std::int32_t Budget(double d) { return static_cast<std::int32_t>(platform::RoundHalfEven(d)); }

// An action's change is made: the board's and the card's redrawing after it
// (the recruit's school, the colours, the summary strip) reads the databases
// again, and a read refused there leaves the change made.
bool Made() {
    modGlobals::ChangeMade();
    return true;
}

} // namespace

bool IsClosedWeek() { return modGlobals::g_oConfig->iWeek == kClosedWeek; }

// The service's rank is held within 1 to 3, so a stored 0 reads as 1 and a 5 as 3. An unknown team
// id gives 3 as well.
std::int16_t ServiceRank(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    const auto pService = pTeam ? modGlobals::g_oRecruitServices->ItemById(pTeam->ScoutService) : nullptr;
    return pService ? std::clamp<std::int16_t>(pService->iRank, 1, 3) : std::int16_t{3};
}

bool HasCommitted(std::int32_t lRecruit) {
    const auto p = modGlobals::g_oRecruits->ItemById(lRecruit);
    return p && p->iCommitted != 0;
}

std::int16_t OpenOffers(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    std::int16_t n = 0;
    if (pTeam)
        for (const auto& d : *pTeam)
            if (d->iOffer >= 1) ++n;
    return n;
}

bool AllowOffer(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam) return false;
    // With 60 scholarships held and 5 open offers the sum is 65 and one more fits; with 61 and 5
    // it is 66 and the offer is refused.
    return pTeam->GetTotalScholarships() + OpenOffers(iTeam) < kScholarships;
}

bool Effort(eAsker eWho, std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState, const std::string& sEffort,
            const std::string& sPitch) {
    Parties x;
    if (!Find(lRecruit, iTeam, x)) return false;
    clsTeam& team = *x.pTeam;
    if (iState == Taken) {
        const auto d = StakeOf(team, lRecruit);
        if (!d) return false;
        if (!Confirmed(eWho, "Are you sure you want to clear your recruiting actions and pitch (if made this week) for " +
                                 x.sName + "?"))
            return false;
        // The refund has to read dCurrPoints before it is zeroed below. Only this week's points
        // leave dPoints: with 900 in total and 300 of them from this week, 300 returns to the
        // budget and 600 of earlier effort stays.
        team.CurRecBudget = Budget(team.CurRecBudget + d->dCurrPoints);
        d->dPoints -= d->dCurrPoints;
        d->dCurrPoints = 0;
        // A pitch made this week is stored as its id plus 10, so id 3 stands as 13 and is cleared
        // here, while a final 3 stays.
        if (d->iPitch > 10) d->iPitch = 0;
        return Made();
    }
    // Text that does not start with a number becomes 0, an effort that costs nothing.
    const std::int32_t lEffort = std::atoi(sEffort.c_str());
    // The budget may fall to exactly 0: 500 left pays for an effort of 500 but not for 501.
    if (team.CurRecBudget - lEffort < 0) {
        modGlobalFunctions::ShowMessage("You cannot afford to make that level of effort on " + x.sName + ".");
        return false;
    }
    if (!Confirmed(eWho, "Are you sure you want to take the above recruiting actions and pitch for " + x.sName + "?"))
        return false;
    const auto d = NewStake(team, lRecruit);
    team.CurRecBudget -= lEffort;
    d->dCurrPoints = lEffort;
    d->dPoints += d->dCurrPoints;
    modGlobalFunctions::AddToWatchList(lRecruit, iTeam);
    // One pitch per recruit: a pitch of an earlier week stands for good.
    if ((d->iPitch == 0 || d->iPitch >= 10) && sPitch != modRecruiting::GetPitchName(0))
        d->iPitch = static_cast<std::int16_t>(modRecruiting::GetPitchId(sPitch) + 10);
    return Made();
}

bool Scout(eAsker eWho, std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState) {
    Parties x;
    if (!Find(lRecruit, iTeam, x)) return false;
    clsTeam& team = *x.pTeam;
    // Scouted in an earlier week: neither again nor refunded (the button is off).
    if (const auto d = StakeOf(team, lRecruit); d && d->iScout == 2) return false;
    if (iState == Taken) {
        const auto d = StakeOf(team, lRecruit);
        if (!d) return false;
        if (!Confirmed(eWho, "Are you sure you want to no longer scout " + x.sName + " this week?")) return false;
        // The price is not kept on the decision. The refund asks GetScoutingCost again, so it
        // equals the charge only while that function gives the same answer for this recruit and
        // team.
        team.CurRecBudget += modRecruiting::GetScoutingCost(lRecruit, iTeam);
        d->iScout = 0;
        return Made();
    }
    if (team.CurRecBudget - modRecruiting::GetScoutingCost(lRecruit, iTeam) < 0) {
        modGlobalFunctions::ShowMessage("You cannot afford to scout " + x.sName + ".");
        return false;
    }
    if (!Confirmed(eWho, "Are you sure you want to scout " + x.sName + "?")) return false;
    const auto d = NewStake(team, lRecruit);
    team.CurRecBudget -= modRecruiting::GetScoutingCost(lRecruit, iTeam);
    // 1 marks an order that can still be taken back; the test for 2 at the top is what closes
    // scouting for good.
    d->iScout = 1;
    return Made();
}

bool Offer(eAsker eWho, std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState) {
    Parties x;
    if (!Find(lRecruit, iTeam, x)) return false;
    clsTeam& team = *x.pTeam;
    if (iState == Taken) {
        const auto d = StakeOf(team, lRecruit);
        if (!d) return false;
        // The question is put directly and not through Confirmed, so the board has to answer it
        // too.
        if (modGlobalFunctions::AskYesNo("Are you sure you remove your offer to " + x.sName + "?") != 1) return false;
        d->iOffer = 0;
        // The recruit's own count moves together with the school's iOffer, down here and up when
        // an offer is made. Changing one without the other would put his count out of step with
        // the decisions.
        --x.pRecruit->iOffers;
        return Made();
    }
    if (const auto d = StakeOf(team, lRecruit); d && d->iOffer == 2) return false;
    if (!AllowOffer(iTeam)) {
        modGlobalFunctions::ShowMessage("You do not have the available scholarships to use towards this offer");
        return false;
    }
    if (!Confirmed(eWho, "Are you sure you want to make a scholarship offer to " + x.sName + "?")) return false;
    NewStake(team, lRecruit)->iOffer = 1;
    modGlobalFunctions::AddToWatchList(lRecruit, iTeam);
    ++x.pRecruit->iOffers;
    return Made();
}

bool Watch(std::int32_t lRecruit, std::int16_t iTeam, std::int16_t iState) {
    Parties x;
    if (!Find(lRecruit, iTeam, x)) return false;
    // Find has already turned away an id without a team, so the list is indexed only for a school
    // that exists.
    clsWatchList& list = modGlobals::g_aoWatchList[iTeam];
    const bool bOn = list.Exists(lRecruit);
    if (iState == Taken) {
        if (!bOn) return false;
        list.Delete(std::to_string(lRecruit));
        return Made();
    }
    if (bOn) return false;
    modGlobalFunctions::AddToWatchList(lRecruit, iTeam);
    return Made();
}

bool ChoosePitch(std::int32_t lRecruit, std::int16_t iTeam, const std::string& sPitch) {
    Parties x;
    if (!Find(lRecruit, iTeam, x)) return false;
    // The pitch box never creates a decision: without an earlier effort, scouting order or offer
    // on file there is nothing to hold the pitch. Values 1 to 9 are final and block any change.
    const auto d = StakeOf(*x.pTeam, lRecruit);
    if (!d || (d->iPitch >= 1 && d->iPitch <= 9)) return false;
    if (sPitch != modRecruiting::GetPitchName(0)) {
        const std::int16_t iPitch = modRecruiting::GetPitchId(sPitch);
        // An unknown name has id 0 and would otherwise be stored as 10, which is no pitch.
        if (iPitch == 0) return false;
        d->iPitch = static_cast<std::int16_t>(iPitch + 10);
        return Made();
    }
    // Only 11 and above is a pitch of this week; at 0 there is nothing to take back, and false
    // tells the caller that nothing was stored.
    if (d->iPitch <= 10) return false;
    d->iPitch = 0;
    return Made();
}

} // namespace modRecruitActions
