// Official visits: each week every team's short list of recruits who would
// come, in season to a home game and in the offseason to the campus, and the
// bookings of the teams whose recruiting the computer runs.
#include "recruiting/modRecruiting.h"

#include "common/modEmails.h"
#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeamList.h"
#include "core/clsWatchList.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"

namespace modRecruiting {

using namespace shared;

namespace {

// Replaces each team's list from slot 1 up with an empty one. Both list builders start here, so
// last week's candidates never carry over, and a week outside the schedule leaves the in-season
// lists empty.
void EmptyVisitLists() {
    for (std::size_t t = 1; t < modGlobals::kTeamSlots; ++t)
        modGlobals::g_aoVisitList[static_cast<long long>(t)] = clsWatchList();
}

// Does no range check of its own. Callers test ValidTeamSlot before they come here, directly or
// through AddCandidate.
clsWatchList& VisitList(std::int16_t iTeam) { return modGlobals::g_aoVisitList[iTeam]; }

bool ValidTeamSlot(std::int16_t iTeam) { return iTeam >= 1 && iTeam < static_cast<std::int16_t>(modGlobals::kTeamSlots); }

void AddCandidate(std::int16_t iTeam, std::int32_t lRecruit) {
    auto p = std::make_shared<clsWatch>();
    p->Id = lRecruit;
    VisitList(iTeam).Add(p);
}

// Used only after DecisionOn has found nothing for this team and recruit, so that a second
// decision is not added. The week must not be 0, since an iVisit of 0 is read everywhere here as
// no visit booked.
std::shared_ptr<clsRecruitDecision> NewVisit(clsTeam& oTeam, std::int32_t lRecruit, std::int16_t iWeek) {
    auto d = std::make_shared<clsRecruitDecision>();
    d->lId = lRecruit;
    d->iVisit = iWeek;
    oTeam.Add(d);
    return d;
}

} // namespace

// Gives an empty string when the recruit, his player record or the team is missing. The star count
// depends on the level of this team's scouts, so two teams may read different stars for one
// recruit, while the national, position and region ranks are taken straight from his record.
std::string InSeasonVisitMail(std::int32_t lRecruit, std::int16_t iTeam, const std::string& sAwayTeam) {
    const auto pRecruit = RecruitOf(lRecruit);
    const auto pPlayer = PlayerOf(lRecruit);
    const auto pTeam = TeamOf(iTeam);
    if (!pRecruit || !pPlayer || !pTeam)
        return {};
    const clsRecruit& r = *pRecruit;
    // The scouts' level follows his real position, as every other view of him does.
    const std::int16_t iLevel =
        pTeam->GetRecruitScout(pPlayer->pos, modRecruitScouting::GetRegionOfStateIndex(r.iState));
    const std::string sStars = platform::FormatNumber(r.GetStars(iLevel));
    const std::string sPos = pPlayer->GetPos();
    return "We just learned that " + sPos + " " + pPlayer->GetFullName() + " is interested in visiting " +
           "our game this weekend against " + sAwayTeam + ". He is a " + sStars + "-star rated player ranked No. " +
           std::to_string(r.iDMRank) + " in the nation. He rates as the " +
           modGlobalFunctions::GetOrdinalSuffix(r.iDMPosition) + " best " + sPos + " and No. " +
           modGlobalFunctions::GetOrdinalSuffix(r.iDMRegion) + " in the " +
           modGlobalFunctions::GetRegionOfState(modRecruitScouting::GetStateCode(r.iState)) + " region." + kCrLf +
           "Inseason player visits can impact a recruit's interest in joining the program. If you have a " +
           "player visit during a game we win, his interest in our school will increase. However, if you have someone visit " +
           "a game that we lose, his interest may fade a bit. Player interest will update every 4-5 weeks." + kCrLf +
           "Finally, you will only have the choice of a few recruits and " +
           "only able to bring in one recruit each week. So, choose wisely. If you feel " + pPlayer->GetFirstName() +
           " is worth that spot, make sure to click the Take Action button on this email.";
}

// Goes through the recruits in rank order and puts each on the list of at most one team: the first
// on his school list that plays at home this week, still has room and has no visit from him.
// Better ranked recruits therefore claim a team's places first.
void BuildInSeasonVisitList() {
    const std::int16_t w = Week();
    EmptyVisitLists();
    if (w < 1 || w >= static_cast<std::int16_t>(modGlobals::kWeekSlots))
        return;
    // One more than the highest team id, so that the id itself serves as the index.
    std::vector<int> aiCount(static_cast<std::size_t>(MaxTeamId()) + 1, 0);
    const std::int32_t lCount = modGlobals::g_oRecruits->Count();
    for (std::int32_t k = 1; k <= lCount && k <= clsRecruitList::kRankPlaces; ++k) {
        const std::int32_t lId = modGlobals::g_oRecruits->GetDMSRank(static_cast<std::int16_t>(k));
        const auto pRecruit = lId != 0 ? RecruitOf(lId) : nullptr;
        // A value of 1000 or more is a class year, as ClearRecruitClass writes it, and such a
        // recruit is waiting for a later class.
        if (!pRecruit || pRecruit->iIneligible >= 1000)
            continue;
        for (std::int16_t iPlace = 1; iPlace <= 10; ++iPlace) {
            const std::int16_t t = pRecruit->GetSchoolList(iPlace);
            const auto pTeam = TeamOf(t);
            // The slot test must come before the count is read, because a team number below 1
            // cannot be used as an index.
            if (!pTeam || !ValidTeamSlot(t) || aiCount[static_cast<std::size_t>(t)] >= bands::kSeasonCandidatesPerTeam)
                continue;
            const std::int32_t lGame = pTeam->GetGame(w);
            if (lGame == 0)
                continue;
            // The week's games are keyed by their id as text. An away game rules this school out
            // for the week, and the search moves on to his next one.
            const auto pGame = modGlobals::g_oWeekSchedule[w].Item(std::to_string(lGame));
            if (!pGame || pGame->HomeId != t)
                continue;
            // A visit booked for any week, past or coming, bars a second one to the same school.
            const auto d = DecisionOn(*pTeam, lId);
            if (d && d->iVisit != 0)
                continue;
            AddCandidate(t, lId);
            ++aiCount[static_cast<std::size_t>(t)];
            // Only human teams get the email; computer teams are served from the list by
            // SetCpuInSeasonVisits.
            if (IsHuman(t)) {
                const auto pPlayer = PlayerOf(lId);
                const auto pAway = TeamOf(pGame->AwayId);
                modEmails::AddEmail("Coaching staff",
                                    "Inseason recruiting visit - " + (pPlayer ? pPlayer->GetPos() + " " + pPlayer->GetAbbrName() : std::string()),
                                    InSeasonVisitMail(lId, t, pAway ? pAway->GetTeamName() : std::string()), w,
                                    Stage(), 2, t, 1, lId, 15);
            }
            // Ends the search at the first school that fits. If his first choice plays away and
            // his second is at home, the second lists him and the third is not looked at.
            break;
        }
    }
}

// Books one visit for each computer team from the lists, so BuildInSeasonVisitList must have run
// for the same week. The lists are in rank order, so the best ranked candidate without a visit
// gets the booking.
void SetCpuInSeasonVisits() {
    const std::int16_t w = Week();
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        clsTeam& team = *pTeam;
        if (!ComputerRecruits(team.Id) || !ValidTeamSlot(team.Id))
            continue;
        const clsWatchList& list = VisitList(team.Id);
        for (const auto& pEntry : list) {
            const auto d = DecisionOn(team, pEntry->Id);
            if (!d) {
                NewVisit(team, pEntry->Id, w);
                break;
            }
            // The team already has a decision on him but no visit, so the week goes into that
            // record and the rest of it stays.
            if (d->iVisit == 0) {
                d->iVisit = w;
                break;
            }
            // This week's booking is already made, so running the step again adds no second one.
            if (d->iVisit == w)
                break;
        }
    }
}

// Builds the lists and books the computer teams in one call. Earlier bookings are left out of the
// new lists and iBooked starts again at 0, so a second call in the same week would book a further
// set.
void BuildOffseasonVisitList() {
    const std::int16_t w = Week();
    EmptyVisitLists();
    const std::int32_t lCount = modGlobals::g_oRecruits->Count();
    for (std::int32_t k = 1; k <= lCount && k <= clsRecruitList::kRankPlaces; ++k) {
        const std::int32_t lId = modGlobals::g_oRecruits->GetDMSRank(static_cast<std::int16_t>(k));
        const auto pRecruit = lId != 0 ? RecruitOf(lId) : nullptr;
        if (!pRecruit || !IsOpen(*pRecruit))
            continue;
        int iListed = 0;
        // Only schools that actually list him count towards the limit; a skipped school leaves
        // room for one lower down. Unlike in season, a team's list has no limit of its own.
        for (std::int16_t iPlace = 1; iPlace <= 10 && iListed < bands::kOffseasonSchoolsPerRecruit; ++iPlace) {
            const std::int16_t t = pRecruit->GetSchoolList(iPlace);
            const auto pTeam = TeamOf(t);
            if (!pTeam || !ValidTeamSlot(t))
                continue;
            const auto d = DecisionOn(*pTeam, lId);
            if (d && d->iVisit != 0)
                continue;
            AddCandidate(t, lId);
            ++iListed;
        }
    }
    // Starts once all lists are complete, so each team books from the top of its full ranked list.
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        clsTeam& team = *pTeam;
        if (!ComputerRecruits(team.Id) || !ValidTeamSlot(team.Id))
            continue;
        int iBooked = 0;
        for (const auto& pEntry : VisitList(team.Id)) {
            if (iBooked >= bands::kOffseasonVisitsPerTeam)
                break;
            const auto d = DecisionOn(team, pEntry->Id);
            if (!d) {
                // Booked for the following week. With Week() at 0 this stores 1, which still
                // differs from the 0 that means no visit.
                NewVisit(team, pEntry->Id, static_cast<std::int16_t>(w + 1));
                ++iBooked;
            } else if (d->iVisit == 0) {
                d->iVisit = static_cast<std::int16_t>(w + 1);
                ++iBooked;
            }
        }
    }
}

} // namespace modRecruiting
