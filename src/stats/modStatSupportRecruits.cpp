// The recruit grids' column sort: each column code names one key per recruit as
// a team sees him (its scouting level, its recruiting service, its own stake),
// and the ids are put in that key's order. The direction state lives with the
// caller and is kept here.
#include "stats/modStatSupport.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "common/modQuickSort.h"
#include "common/modRecruitScouting.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/modRecruitActions.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace modStatSupport {

namespace {

using RatingGetter = std::int16_t (clsRecruit::*)(std::int16_t) const;

// The rating columns, each bound to the getter that reads the rating at a given scouting level.
// The map is built on the first call and then shared. The lookup is exact, so case and blanks
// count.
const std::map<std::string, RatingGetter>& RatingCodes() {
    static const std::map<std::string, RatingGetter> kCodes = {
        {"Pass", &clsRecruit::GetPassing},    {"Run", &clsRecruit::GetRunning},
        {"Catch", &clsRecruit::GetCatching},  {"Block", &clsRecruit::GetBlocking},
        {"PRush", &clsRecruit::GetPassRush},  {"DRun", &clsRecruit::GetDefendRun},
        {"Tackle", &clsRecruit::GetTackling}, {"Cover", &clsRecruit::GetCovering},
    };
    return kCodes;
}

// Key reaches this table only after its earlier codes and the rating codes have failed to match,
// so a code added here must not repeat one of those.
const std::map<std::string, eHSStat>& StatCodes() {
    static const std::map<std::string, eHSStat> kCodes = {
        {"Rush Ave", eHSStat::RushAve},  {"Ru Yds", eHSStat::RushYards},    {"Rec", eHSStat::Receptions},
        {"Re Yds", eHSStat::RecYards},   {"Comp%", eHSStat::CompPercent},   {"P Yds", eHSStat::PassingYards},
        {"TD", eHSStat::TDs},            {"P INT", eHSStat::INTs},          {"Tak", eHSStat::Tackles},
        {"Sack", eHSStat::Sacks},        {"TLoss", eHSStat::TackleLoss},    {"FF", eHSStat::ForcedFumble},
        {"PD", eHSStat::PassesDefensed}, {"INT", eHSStat::DefINTs},         {"D TD", eHSStat::DefTDs},
        {"PR Avg", eHSStat::PRAvg},      {"PR TD", eHSStat::PRTDs},         {"KR Avg", eHSStat::KRAvg},
        {"KR TD", eHSStat::KRTDs},       {"FG%", eHSStat::FGPercent},       {"Long", eHSStat::FGLong},
        {"Pu Avg", eHSStat::PuntAvg},    {"Pu Net", eHSStat::PuntNET},
    };
    return kCodes;
}

// Strips blanks only, not tabs, at both ends. A string of nothing but blanks gives an empty one,
// since substr would throw on npos.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because std::toupper is undefined for the negative
    // values a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Codes whose own order is lowest (or A) first; every other code sorts highest first.
bool AscendingByDefault(const std::string& sCol) {
    static const std::set<std::string> kAscending = {"Rank", "Name",  "Pos",  "High School", "St",     "Reg",
                                                     "SeasonInterest", "Pitch", "NatR", "RegR", "PosR", "RegPos"};
    return kAscending.count(sCol) != 0 || Trimmed(sCol) == "Name";
}

// Must name exactly the codes for which Key fills sText. A text column left out here would be
// compared on dValue, which its rows all share, and the list would not move.
bool IsTextCode(const std::string& sCol) {
    return Trimmed(sCol) == "Name" || sCol == "High School" || sCol == "Reg";
}

struct Context {
    std::int16_t iTeam = 0;
    std::int16_t iRank = 3;
    std::shared_ptr<clsTeam> pTeam;
};

// Writes the one key the column sorts on into e: sText for the text codes, dValue for the others.
// A code that matches nothing leaves e as it came, so the rows tie and the stable sort keeps their
// order.
void Key(const std::string& sCol, const clsRecruit& r, const Context& ctx, SortTextEntry& e) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(r.Id);
    // The team's own stake in the recruit, looked up by his id as text. It can be null, so the
    // stake columns below fall back to 0.
    const auto pStake = ctx.pTeam ? ctx.pTeam->Item(std::to_string(r.Id)) : nullptr;
    if (sCol == "Rank" || sCol == "NatR") { e.dValue = r.iDMRank; return; }
    if (Trimmed(sCol) == "Name") { e.sText = pPlayer ? pPlayer->GetLastName() + pPlayer->GetFirstName() : ""; return; }
    if (sCol == "Ht") { e.dValue = pPlayer ? pPlayer->Height : 0; return; }
    if (sCol == "Wt") { e.dValue = pPlayer ? pPlayer->Weight : 0; return; }
    if (sCol == "Pos") { e.dValue = r.iPos; return; }
    if (sCol == "High School") { e.sText = r.GetSchoolName(); return; }
    if (sCol == "St") { e.dValue = r.iState; return; }
    if (sCol == "Reg") {
        e.sText = modGlobalFunctions::GetRegionOfState(modRecruitScouting::GetStateCode(r.iState));
        return;
    }
    if (sCol == "Interest") {
        // The rank breaks ties in interest: ranks 10 and 500 take off 0.002 and 0.1, so at equal
        // interest the better ranked recruit has the higher key and comes first in the default
        // order.
        e.dValue = modNavigation::GetRecruitInterestValue(ctx.iRank, r.Id, ctx.iTeam) - r.iDMRank / 5000.0;
        return;
    }
    if (sCol == "SeasonInterest") { e.dValue = modNavigation::GetRecruitInterestBand(ctx.iRank, r.Id, ctx.iTeam); return; }
    if (sCol == "40") { e.dValue = r.dTime40; return; }
    if (sCol == "Squat") { e.dValue = r.iSquat; return; }
    if (sCol == "Bench") { e.dValue = r.iBenchMax; return; }
    if (sCol == "Vert") { e.dValue = r.dVert; return; }
    if (sCol == "Exam") { e.dValue = r.iExam; return; }
    if (sCol == "GPA") { e.dValue = r.dGPA; return; }
    if (sCol == "Offer") { e.dValue = pStake ? pStake->iOffer : 0; return; }
    if (sCol == "Visit") { e.dValue = pStake ? pStake->iVisit : 0; return; }
    if (sCol == "Commit") { e.dValue = r.iCommitted; return; }
    if (sCol == "Effort") { e.dValue = pStake ? pStake->dPoints : 0; return; }
    if (sCol == "Pitch") { e.dValue = pStake ? pStake->iPitch : 0; return; }
    if (Upper(sCol) == "RAT") { e.dValue = r.GetTeamRate(ctx.iTeam); return; }
    if (const auto it = RatingCodes().find(sCol); it != RatingCodes().end()) {
        // Ratings stay hidden until the team's scouts have seen him in full.
        if (pStake && pStake->iScout == 2) {
            const auto iLevel = static_cast<std::int16_t>(platform::RoundHalfEven(r.GetScout(ctx.iTeam)));
            e.dValue = (r.*(it->second))(iLevel);
        }
        // Returns even when the rating is hidden, so recruits not yet scouted in full share the
        // key 0 and their order gives nothing away.
        return;
    }
    if (const auto it = StatCodes().find(sCol); it != StatCodes().end()) { e.dValue = r.GetStat(it->second, 1); return; }
    if (sCol == "RegR") { e.dValue = r.iDMRegion; return; }
    if (sCol == "PosR") { e.dValue = r.iDMPosition; return; }
    if (sCol == "RegPos") { e.dValue = r.iDMRegPos; return; }
}

} // namespace

// The list is one-based and slot 0 is left alone. Ids below 1 are dropped and the rest packed from
// slot 1. The returned count tells how many are valid, since the slots after it keep their old
// ids: 7, 0, 9, if 7 still sorts before 9, end as 7, 9, 9 with a result of 2.
std::int16_t SortRecruitGrid(const std::string& sCol, std::string& sLastCol, std::vector<std::int32_t>& alIds,
                             std::int16_t iCount, std::int16_t& iSortDir, std::int16_t& iTeamId) {
    // The resolved team goes back through the reference, so the caller learns whose view the keys
    // were read for.
    if (iTeamId == 0) iTeamId = modGlobals::g_oConfig->iTeamSelected;
    Context ctx;
    ctx.iTeam = iTeamId;
    ctx.iRank = modRecruitActions::ServiceRank(iTeamId);
    ctx.pTeam = modGlobals::g_oTeams->ItemById(iTeamId);

    std::vector<SortTextEntry> entries;
    for (std::int16_t i = 1; i <= iCount && static_cast<std::size_t>(i) < alIds.size(); ++i) {
        const std::int32_t lId = alIds[static_cast<std::size_t>(i)];
        if (lId < 1) continue;
        SortTextEntry e;
        e.lId = lId;
        // A recruit missing from the pool keeps the key 0 and his place among equals.
        if (const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId)) Key(sCol, *pRecruit, ctx, e);
        entries.push_back(std::move(e));
    }

    bool bAscending = AscendingByDefault(sCol);
    // An iSortDir of 2 means the list now stands in the column's own order, 1 that it is reversed.
    // Repeated sorts on "Rank" run lowest first (2), highest first (1), then lowest first again
    // (2).
    if (sCol != sLastCol) {
        sLastCol = sCol;
        iSortDir = 2;
    } else if (iSortDir == 2) {
        bAscending = !bAscending;
        iSortDir = 1;
    } else {
        iSortDir = 2;
    }

    const bool bText = IsTextCode(sCol);
    // Both directions compare strictly, as std::stable_sort requires; a <= here would break it.
    // Ties keep the order they had either way, so reversing a column is not an exact mirror.
    std::stable_sort(entries.begin(), entries.end(), [&](const SortTextEntry& a, const SortTextEntry& b) {
        if (bText) {
            const int c = modQuickSort::CompareTextNoCase(a.sText, b.sText);
            return bAscending ? c < 0 : c > 0;
        }
        return bAscending ? a.dValue < b.dValue : a.dValue > b.dValue;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) alIds[i + 1] = entries[i].lId;
    return static_cast<std::int16_t>(entries.size());
}

} // namespace modStatSupport
