// The recruiting service's weekly table for a human coach: the recruits his
// team pursues, how warm each is on the service's word, how many others are
// after him and how many offers he holds.
#include "recruiting/modRecruiting.h"

#include <algorithm>

#include "common/modEmails.h"
#include "common/modNavigation.h"
#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "platform/TextCodec.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/clsRecruitList.h"
#include "staff/clsRecruitServiceList.h"

namespace modRecruiting {

using namespace shared;

namespace {

// Text that is already wide enough is returned whole, never cut, so a long value pushes the rest
// of its line to the right.
std::string Padded(const std::string& s, std::size_t iWidth) {
    return s.size() >= iWidth ? s : s + std::string(iWidth - s.size(), ' ');
}

const std::string& ColumnLine() {
    static const std::string s = "Player" + std::string(21, ' ') + "Interest Others Offers" + kCrLf;
    return s;
}

} // namespace

// Turns a recruit's standing into a code where 1 is the warmest, higher is cooler and 0 is none.
// The row is the team's place on his list, the column the number of bids: up to 2, 3 or 4, exactly
// 5, 6 and more. Place 3 with 5 bids reads row 3, column 2, and gives 3.
std::int16_t ServiceInterestCode(std::int16_t iPlace, std::int16_t iBids, std::int16_t iShown) {
    static constexpr std::int16_t kCodes[7][4]{{0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 2, 2}, {2, 3, 3, 4},
                                               {3, 4, 4, 5}, {4, 4, 4, 5}, {5, 5, 5, 6}};
    const int iColumn = iBids <= 2 ? 0 : iBids <= 4 ? 1 : iBids == 5 ? 2 : 3;
    if (iPlace >= 1 && iPlace <= 6)
        return kCodes[iPlace][iColumn];
    static constexpr std::int16_t kOff[4]{6, 7, 7, 8};
    // Off his list, only a shown interest above 4 still earns a code, from 6 to 8; otherwise the
    // answer is 0.
    return iShown > 4 ? kOff[iColumn] : std::int16_t{0};
}

// A first-rank service has six words for interest, the others only three: code 1 reads "Top One"
// from the first and plain "High" from the rest.
std::string ServiceInterestWord(std::int16_t iRank, std::int16_t n) {
    const char* s;
    if (n <= 0) s = "None";
    else if (iRank <= 1)
        s = n == 1 ? "Top One" : n == 2 ? "Very High" : n == 3 ? "High" : n <= 5 ? "Average" : n == 6 ? "Low" : "Very Low";
    else
        s = n <= 3 ? "High" : n <= 5 ? "Average" : "Low";
    return Padded(s, 10);
}

// Each test that fails on n lets the same roll try the next one. With n at 2 and a roll of 60, the
// second test fails and the third gives n 1 and one more bid. Rolls up to 5 change nothing. A code
// of 0 always ends as 0, since its only changes go below zero and are raised again at the end.
void BlurServiceView(std::int16_t& n, std::int16_t& iBids) {
    const int r = modRandom::RandomInteger(1, 100);
    if (r > 75 && n != 0) n += 2;
    else if (r > 50 && n != 2) n -= 2;
    else if (r > 25 && n != 1) { n -= 1; iBids += 1; }
    else if (r > 5 && n != 0) { n += 1; iBids -= 1; }
    if (iBids < 0) iBids = 0;
    if (n < 0) n = 0;
}

std::string ServiceNameColumn(const std::string& sPos, const std::string& sFull, const std::string& sShort) {
    // Lengths of names are counted in characters, not bytes, so accented letters do not disturb
    // the column.
    const std::string sName = sPos.size() + 1 + platform::CharacterCount(sFull) <= 26 ? sFull : sShort;
    // Kept signed, so that an overlong short name gives a negative pad, which becomes 0 below
    // instead of a huge unsigned length.
    const long iPad = 27 - static_cast<long>(sPos.size()) - static_cast<long>(platform::CharacterCount(sName));
    return sPos + " " + sName + std::string(static_cast<std::size_t>(std::max(0L, iPad)), ' ');
}

void SendServiceReport() {
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const clsTeam& team = *pTeam;
        if (!IsHuman(team.Id))
            continue;
        const auto pService = modGlobals::g_oRecruitServices->ItemById(team.ScoutService);
        if (!pService)
            continue;
        // Rank 1 reports finely, rank 2 in coarse words, rank 3 in coarse words on blurred
        // figures.
        const std::int16_t iRank = std::clamp<std::int16_t>(pService->iRank, 1, 3);

        // Entry 0 is a filler; the sorted entries are read from 1.
        std::vector<SortEntry> order(1);
        for (const auto& d : team)
            if (RecruitOf(d->lId))
                order.push_back({d->lId, RecruitPos(d->lId) + (d->iOffer == 1 ? 0.0 : 100.0)});
        Sort(order, 1);

        std::string sBody = std::string("Targeted Recruits") + kCrLf + ColumnLine();
        bool bOthers = false;
        for (std::size_t i = 1; i < order.size(); ++i) {
            const auto d = DecisionOn(team, order[i].lId);
            const auto pRecruit = RecruitOf(order[i].lId);
            const auto pPlayer = PlayerOf(order[i].lId);
            // An offer value of 2 marks a commitment, so he is no longer reported as a target.
            if (!d || !pRecruit || !pPlayer || d->iOffer == 2)
                continue;
            if (d->iOffer == 0 && !bOthers) {
                sBody += std::string(kCrLf) + "Other Recruits" + kCrLf + ColumnLine();
                bOthers = true;
            }
            const clsRecruit& r = *pRecruit;
            sBody += ServiceNameColumn(pPlayer->GetPos(), pPlayer->GetFullName(), pPlayer->GetAbbrName());
            // Copies, so the blurring touches the mail and not the recruit's record.
            std::int16_t iBids = r.iBids;
            std::int16_t n = ServiceInterestCode(PlaceOnList(r, team.Id), iBids,
                                                 modNavigation::GetRecruitInterestValue(iRank, r.Id, team.Id));
            if (iRank >= 3)
                BlurServiceView(n, iBids);
            sBody += ServiceInterestWord(iRank, n) + Padded(std::to_string(iBids), 7) + std::to_string(r.iOffers) + kCrLf;
        }
        modEmails::AddEmail(pService->GetName(), "Week " + std::to_string(Week()) + " Recruit Recommendations", sBody,
                            Week(), Stage(), 2, team.Id, 0, 0, 0);
    }
}

} // namespace modRecruiting
