/*
 * Adds non-conference games round by round: requests of human teams are answered first, then
 * computer teams are paired and, in round three, teams short of games are topped up.
 * ProcessScheduleBids drives a round by reading the bid table, letting AnswerRequest settle the
 * valid entries, clearing the table and calling FillRoundSchedules. The fill builds pools of free
 * teams, and Pair draws opponents from them. Games go in through modSchedule::AddGame, and the
 * steps share the bid table, the game counts and the rankings. Pools and lists count from 1, with
 * entry 0 as filler.
 */
#include "season/modScheduleAI.h"

#include "common/modEmails.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "season/modSchedule.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace modScheduleAI {

namespace {

using modGlobals::g_oConfig;
using modGlobals::g_oTeams;
using modSchedule::g_iGameCount;

// Loops over a team's games and the week bounds of the bid table stop at this week, so a later
// game is not counted by them.
constexpr std::int16_t kRegularWeeks = 15;
// A requester with 12 games gets no more by request, one below the limit of 13 that AddGame
// applies.
constexpr std::int16_t kRequestLimit = 12;
constexpr std::int16_t kRoundThree = 3;
constexpr std::int16_t kFinalTarget = 12;

// Ids of 0 and below give nullptr, so callers can pass an empty slot without testing it first.
std::shared_ptr<clsTeam> Team(long long lId) { return lId > 0 ? g_oTeams->ItemById(lId) : nullptr; }
// An id outside 0 to 200 throws here instead of reading past the counts.
std::int16_t Games(std::int16_t iTeam) { return g_iGameCount.at(static_cast<std::size_t>(iTeam)); }
bool IsHuman(std::int16_t iTeam) { return g_oConfig->GetTeamHuman(iTeam) > 0; }
bool HasGame(std::int16_t iTeam, std::int16_t iWeek) {
    const auto p = Team(iTeam);
    return p && p->GetGame(iWeek) != 0;
}

// Rows are indexed by team id, and row 0 is refused. The bid table functions below turn nullptr
// into a 0 or a no-op, so a bad id does no harm there.
std::array<std::int16_t, 32>* BidRow(std::int16_t iTeam) {
    if (iTeam < 1 || static_cast<std::size_t>(iTeam) >= modGlobals::g_iScheduleBids.size()) return nullptr;
    return &modGlobals::g_iScheduleBids[static_cast<std::size_t>(iTeam)];
}

// --- Interest ---

enum Interest : std::int16_t { VeryLow, Low, BelowAverage, Average, AboveAverage, High, VeryHigh };
// The order must match enum Interest: Judge turns a level into its word by index, and
// GetInterestLevel turns the word back the same way.
constexpr const char* kInterestWords[] = {"Very Low", "Low", "Below Average", "Average", "Above Average", "High",
                                          "Very High"};
// The chance of a yes grows with the interest: accepted on a d100 above these.
constexpr std::array<std::int16_t, 7> kAcceptAbove = {85, 70, 55, 40, 30, 15, 5};

// One cell of an interest grid: the word by the asked team's schedule rank Q
// (1 the hardest schedule): iAbove when Q is above iQAbove, iBelow when Q is
// below iQBelow, else iOther.
struct InterestCell {
    // Both bounds are exclusive and the upper one is tested first. With Q(30, High, 15, Low,
    // BelowAverage), rank 31 gives High, 14 gives Low, and 15 to 30 give BelowAverage.
    std::int16_t iQAbove = 0;
    Interest iAbove = VeryLow;
    std::int16_t iQBelow = 0;
    Interest iBelow = VeryLow;
    Interest iOther = VeryLow;
};
// The largest 16-bit value: no rank can be above it, and its negative serves as a lower bound that
// no rank falls below.
constexpr std::int16_t kNever = 32767;
constexpr InterestCell Q(std::int16_t iQAbove, Interest iAbove, std::int16_t iQBelow, Interest iBelow, Interest iOther) {
    return {iQAbove, iAbove, iQBelow, iBelow, iOther};
}
// Without a lower bound, Q(30, AboveAverage, High) gives AboveAverage from rank 31 on and High for
// every rank up to 30.
constexpr InterestCell Q(std::int16_t iQAbove, Interest iAbove, Interest iOther) {
    return {iQAbove, iAbove, static_cast<std::int16_t>(-kNever), iOther, iOther};
}
// One word whatever the schedule rank, as neither bound can be passed.
constexpr InterestCell W(Interest i) { return {kNever, i, static_cast<std::int16_t>(-kNever), i, i}; }

// Rows by the asking team's media rank S: below 10, 10-29, 30-59, 60 on.
// Columns by the asked team's media rank P: below 20, 20-29, 30-59, 60-69, 70 on.
using InterestGrid = std::array<std::array<InterestCell, 5>, 4>;

// The asked team's wish to host the asking team.
constexpr InterestGrid kHomeInterest = {{
    {Q(30, High, 15, Low, BelowAverage), Q(30, High, 15, Low, BelowAverage), Q(30, AboveAverage, High),
     Q(30, VeryHigh, High), Q(30, VeryHigh, High)},
    {Q(30, VeryHigh, 15, BelowAverage, Average), Q(30, VeryHigh, 15, BelowAverage, Average),
     Q(30, AboveAverage, High), W(VeryHigh), W(VeryHigh)},
    {Q(30, AboveAverage, 15, Average, AboveAverage), Q(30, AboveAverage, 15, Average, AboveAverage),
     Q(30, High, VeryHigh), W(VeryHigh), W(VeryHigh)},
    {Q(30, BelowAverage, 15, High, Average), Q(30, BelowAverage, 15, High, Average), Q(40, AboveAverage, High),
     W(VeryHigh), W(VeryHigh)},
}};

// The asked team's wish to travel to the asking team.
constexpr InterestGrid kAwayInterest = {{
    {Q(35, AboveAverage, 20, VeryLow, Low), Q(35, AboveAverage, 20, VeryLow, Low), Q(30, Average, BelowAverage),
     Q(40, High, AboveAverage), Q(40, High, AboveAverage)},
    {Q(35, Average, 20, Low, BelowAverage), Q(35, Average, 20, Low, BelowAverage), Q(35, AboveAverage, Average),
     W(AboveAverage), W(AboveAverage)},
    {W(VeryLow), Q(40, BelowAverage, Low), Q(40, Average, BelowAverage), W(Average), W(Average)},
    {W(VeryLow), W(VeryLow), Q(50, VeryLow, Low), W(BelowAverage), W(Average)},
}};

// Upper bounds are exclusive: rank 9 is row 0 and rank 10 is row 1. The results index
// InterestGrid, so a new band needs a new row there.
std::size_t AskerBand(std::int16_t s) { return s < 10 ? 0 : s < 30 ? 1 : s < 60 ? 2 : 3; }
std::size_t AskedBand(std::int16_t p) { return p < 20 ? 0 : p < 30 ? 1 : p < 60 ? 2 : p < 70 ? 3 : 4; }

// iA asks and iB is asked. A team without a ranking row counts as rank 0 and lands in the first
// band. Example for the home grid: asker ranked 5, asked team ranked 25 with schedule rank 40
// reads row 0, column 1, and 40 is above 30, so the word is "High".
std::string Judge(const InterestGrid& grid, std::int16_t iA, std::int16_t iB) {
    const auto pA = modGlobals::g_oRankings->ItemById(iA);
    const auto pB = modGlobals::g_oRankings->ItemById(iB);
    const std::int16_t s = pA ? pA->MediaPollRank : 0;
    const std::int16_t p = pB ? pB->MediaPollRank : 0;
    const std::int16_t q = pB ? pB->SchedRank : 0;
    const InterestCell& cell = grid[AskerBand(s)][AskedBand(p)];
    const Interest i = q > cell.iQAbove ? cell.iAbove : q < cell.iQBelow ? cell.iBelow : cell.iOther;
    return kInterestWords[i];
}

// --- Pairing ---

// The pass test of a pairing: later passes take more pairs, and a pair of the
// same region passes more easily. The weak-team pairing's first pass is blind
// to the region.
bool PassTest(std::int16_t iPass, std::int32_t lRoll, bool bSameRegion, bool bRegionBlindFirstPass) {
    // A roll of 20 in pass 1 takes a pair of the same region but not another, unless the pass is
    // region-blind. From pass 4 on every roll passes, so a pair then fails only on the rules in
    // Pair.
    switch (iPass) {
    case 1: return bRegionBlindFirstPass ? lRoll < 25 : (bSameRegion && lRoll < 25) || lRoll < 15;
    case 2: return (bSameRegion && lRoll < 55) || lRoll < 40;
    case 3: return (bSameRegion && lRoll < 75) || lRoll < 60;
    default: return true;
    }
}

bool SameRegion(std::int16_t iA, std::int16_t iB) {
    const auto pA = Team(iA);
    const auto pB = Team(iB);
    return pA && pB && pA->GetRegion() == pB->GetRegion();
}

// Slot 1 is away and slot 2 at home in any year because of the conference code used. The rivals
// span can stay empty, since only conference games look for a rival.
void AddNonConferenceGame(std::int16_t iWeek, std::int16_t iAway, std::int16_t iHome, std::int16_t iEmail) {
    const std::array<std::int16_t, 3> aiSlots{0, iAway, iHome};
    modSchedule::AddGame(iWeek, 1, 2, modSchedule::kGameDay, modSchedule::kKickoff, modSchedule::kNonConferenceAwayHome,
                         aiSlots, {}, 0, iEmail);
}

// Pairs first-pool entry c with second-pool entry r; both pools may be the same.
void Pair(std::vector<SortEntry>& first, std::vector<SortEntry>& second, std::int16_t n, std::int16_t iWeek,
          std::int16_t iTarget, std::int16_t iEmail, bool bWeakPool) {
    // A random start keeps the first entry from always meeting the same opponents. With one or two
    // entries it starts at 0, so the first step lands on entry 1.
    std::int16_t r = n > 2 ? static_cast<std::int16_t>(modRandom::RandomInteger(1, n - 1)) : 0;
    for (std::int16_t iPass = 1; iPass <= 4; ++iPass) {
        for (std::int16_t c = 1; c <= n; ++c) {
            const auto iA = static_cast<std::int16_t>(first[static_cast<std::size_t>(c)].lId);
            if (iA > 0 && Games(iA) >= iTarget) continue;
            for (std::int16_t i = 1; i <= n; ++i) {
                // r moves before it is used and wraps from n to 1, so n steps visit each
                // second-pool entry once. It is not reset for the next c or pass, which spreads
                // the opponents over the pool.
                r = r >= n ? 1 : static_cast<std::int16_t>(r + 1);
                const auto iB = static_cast<std::int16_t>(second[static_cast<std::size_t>(r)].lId);
                if (iA <= 0 || iB <= 0) continue;
                const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
                if (!PassTest(iPass, lRoll, SameRegion(iA, iB), bWeakPool)) continue;
                // dScore holds the conference here, so this bars conference opponents. When both
                // pools are the same vector it also keeps a team from drawing itself.
                if (first[static_cast<std::size_t>(c)].dScore == second[static_cast<std::size_t>(r)].dScore) continue;
                if (!bWeakPool && (HasGame(iA, iWeek) || HasGame(iB, iWeek))) continue;
                std::int16_t iHome = 0, iAway = 0;
                // A nonzero answer means the two already meet this season, and the search goes on
                // with the next entry.
                if (ChooseHomeTeam(iA, iB, iHome, iAway) != 0) continue;
                AddNonConferenceGame(iWeek, iAway, iHome, iEmail);
                // An id of 0 marks an entry as used. Both sides must be cleared, or a later c or
                // pass could draw either team again for the same week. The break matters too, as
                // iA still holds the old id.
                first[static_cast<std::size_t>(c)].lId = 0;
                second[static_cast<std::size_t>(r)].lId = 0;
                break;
            }
        }
    }
}

bool ComputerSchedules(std::int16_t iTeam, bool bSimSeason) {
    // In a simulated season human teams are scheduled like the others; otherwise a team takes part
    // only when its option is 0.
    return bSimSeason || modGlobals::g_oOptions->GetHumanSchedulingAI(iTeam) == 0;
}

// --- Answering requests ---

enum RequestKind : std::int16_t { AwayRequest = 1, HomeRequest = 2, SeriesRequest = 3 };

std::string Week(std::int16_t iWeek) { return std::to_string(iWeek); }

// The mail is signed by the invited team's head coach; the name is empty when that coach is not
// found.
void Reply(std::int16_t iRequester, const clsTeam& invited, const std::string& sSubject, const std::string& sText) {
    const auto pCoach = modGlobals::g_oCoaches->ItemById(invited.HeadCoach);
    modEmails::AddEmail(pCoach ? pCoach->GetFullName() : std::string(), sSubject, sText, g_oConfig->iWeek,
                        g_oConfig->GetStage(), 3, iRequester, 0, 0, 0);
}

// The text speaks to the requester, so a positive bid, where the requester hosts, reads "at your
// place".
void Accept(std::int16_t iRequester, const clsTeam& invited, std::int16_t iKind, std::int16_t iBid, std::int16_t iWeek) {
    const std::string sPlace = iBid > 0 ? "at your place " : "at our place ";
    const std::string sWhat = iKind == SeriesRequest
                                  ? "for a Home and Away series. The first game will be " + sPlace
                                  : "to play " + sPlace;
    Reply(iRequester, invited, "We accept your invitation",
          "The " + invited.GetFullTeamName() + " accept your invitation " + sWhat + "this season in week " + Week(iWeek) +
              ".");
}

void Decline(std::int16_t iRequester, const clsTeam& invited, std::int16_t iKind, std::int16_t iWeek) {
    const std::string sWhat = iKind == SeriesRequest ? "for a Home and Away series starting "
                              : iKind == HomeRequest ? "to play at your place "
                                                     : "to play at our place ";
    Reply(iRequester, invited, "We decline your invitation",
          "The " + invited.GetFullTeamName() + " decline your invitation " + sWhat + "this season in week " +
              Week(iWeek) + ".");
}

// Expects a request that passed IsValidRequest, because both teams are used without a null test.
// Each call sends the requester exactly one reply.
void AnswerRequest(std::int16_t iRequester, std::int16_t iWeek, std::int16_t iBid, std::int16_t iMark) {
    const auto pRequester = Team(iRequester);
    const auto pInvited = Team(std::abs(static_cast<int>(iBid)));
    const std::int16_t iInvited = pInvited->Id;
    const std::string sInvited = "The " + pInvited->GetFullTeamName();

    const std::int16_t iConflict = CheckRequestConflict(iRequester, iInvited);
    if (iConflict < 0) {
        // Two coaches may ask for each other in the same week. The first answer creates the game,
        // so the second request finds a conflict; both teams holding the same game id that week
        // tells this case from a true refusal.
        const std::int32_t lGame = pRequester->GetGame(iWeek);
        if (lGame != 0 && lGame == pInvited->GetGame(iWeek) && modSchedule::GetTeamGame(iRequester, iWeek)) {
            // The other coach asked for the same game and was answered first.
            Reply(iRequester, *pInvited, "We accept your invitation",
                  sInvited + " accept your invitation to play on week " + Week(iWeek) + ".");
        } else {
            Reply(iRequester, *pInvited, "We decline your invitation",
                  sInvited + " decline your invitation " +
                      (iConflict == -1 ? "because you are already playing them this season."
                                       : "because you already have 12 games this season."));
        }
        return;
    }

    // The series mark outranks the sign of the bid, which then decides only who hosts the first
    // game.
    const std::int16_t iKind = iMark > 0 ? SeriesRequest : iBid > 0 ? HomeRequest : AwayRequest;
    bool bAccept = false;
    if (g_oConfig->iMultiplayer > 0 && IsHuman(iInvited)) {
        // In multiplayer a human coach agrees only by having asked for the requester in the same
        // week. If both are free that week no roll is made.
        if (std::abs(static_cast<int>(GetBid(iInvited, iWeek))) == iRequester)
            bAccept = (!HasGame(iRequester, iWeek) && !HasGame(iInvited, iWeek)) ||
                      RollRequestAcceptance(iRequester, iInvited, iKind) == 1;
    } else if (g_oConfig->iMultiplayer > 0 && HasGame(iInvited, iWeek)) {
        // The asked team is busy that week, so the request is declined without a roll.
        bAccept = false;
    } else {
        bAccept = RollRequestAcceptance(iRequester, iInvited, iKind) == 1;
    }

    if (bAccept) {
        // A positive bid invites the other team to the requester's place; a negative one asks to
        // play at theirs.
        const std::int16_t iHome = iBid > 0 ? iRequester : iInvited;
        const std::int16_t iAway = iBid > 0 ? iInvited : iRequester;
        const std::array<std::int16_t, 3> aiSlots{0, iAway, iHome};
        // AddGame takes the week by reference and may write to it, so it gets a copy and the
        // replies keep the requested week.
        std::int16_t iGameWeek = iWeek;
        // Only a game that made it onto the schedule is accepted: one refused
        // (a team at its limit or busy that week) is declined as any other.
        if (modSchedule::AddGame(iGameWeek, 1, 2, modSchedule::kGameDay, modSchedule::kKickoff,
                                 modSchedule::kNonConferenceAwayHome, aiSlots, {}, 0, 0)) {
            // The series row is stored only after the first game is in. It runs through next year,
            // so a request in year 2024 stores 2025.
            if (iKind == SeriesRequest)
                modDatabase::g_dbStats.Execute("INSERT INTO SchedMatch (Team1, Team2, YearExpire) VALUES (?, ?, ?)",
                                               {iHome, iAway, g_oConfig->iYear + 1});
            Accept(iRequester, *pInvited, iKind, iBid, iWeek);
            return;
        }
    }
    Decline(iRequester, *pInvited, iKind, iWeek);
}

} // namespace

// --- The bid table ---

std::int16_t GetBid(std::int16_t iTeam, std::int16_t iWeek) {
    // 0 stands both for no request and for a team or week out of range.
    const auto* pRow = BidRow(iTeam);
    return pRow && iWeek >= 1 && iWeek <= kRegularWeeks ? (*pRow)[static_cast<std::size_t>(iWeek)] : 0;
}

std::int16_t GetSeriesMark(std::int16_t iTeam, std::int16_t iWeek) {
    const auto* pRow = BidRow(iTeam);
    // Marks share the row with the bids, shifted by kSeriesOffset. A row has 32 entries, so the
    // offset plus 15 must stay below 32.
    return pRow && iWeek >= 1 && iWeek <= kRegularWeeks ? (*pRow)[static_cast<std::size_t>(kSeriesOffset + iWeek)] : 0;
}

// Stores the pair unchecked apart from the team and week range; validity is tested when the round
// is processed.
void SetRequest(std::int16_t iTeam, std::int16_t iWeek, std::int16_t iBid, std::int16_t iSeriesMark) {
    auto* pRow = BidRow(iTeam);
    if (!pRow || iWeek < 1 || iWeek > kRegularWeeks) return;
    (*pRow)[static_cast<std::size_t>(iWeek)] = iBid;
    (*pRow)[static_cast<std::size_t>(kSeriesOffset + iWeek)] = iSeriesMark;
}

void ClearScheduleBids() {
    // Filling whole rows clears bids and series marks together, so no mark is left without its
    // bid.
    for (auto& row : modGlobals::g_iScheduleBids) row.fill(0);
}

bool IsValidRequest(std::int16_t iTeam, std::int16_t iBid, std::int16_t iSeriesMark) {
    // An empty slot is valid as long as it carries no series mark, so callers that want a real
    // request must also test for a bid of 0.
    if (iBid == 0) return iSeriesMark == 0;
    const int iInvited = std::abs(static_cast<int>(iBid));
    const auto pTeam = Team(iTeam);
    const auto pInvited = Team(iInvited);
    if (!pTeam || !pInvited || iInvited == iTeam || pInvited->iConference == pTeam->iConference) return false;
    // A mark is the last year of the series and must be next year; one left from an earlier year
    // makes the request invalid.
    return iSeriesMark == 0 || iSeriesMark == g_oConfig->iYear + 1;
}

// --- Pairing pools ---

void PairScheduleCandidates(std::vector<SortEntry>& pool, std::int16_t n, std::int16_t iWeek, std::int16_t iTarget,
                            std::int16_t iEmail) {
    Pair(pool, pool, n, iWeek, iTarget, iEmail, false);
}

void PairWithWeakTeams(std::vector<SortEntry>& strong, std::vector<SortEntry>& weak, std::int16_t m,
                       std::int16_t iWeek, std::int16_t iTarget) {
    // The weak flag makes the first pass region-blind and skips Pair's busy-week test, so both
    // pools must hold only teams free that week, and at least m entries after the filler.
    Pair(strong, weak, m, iWeek, iTarget, 0, true);
}

// Returns 0 with both outputs set, or 1 with them untouched when a team is missing or the two
// already meet in weeks 1 to 15.
std::int16_t ChooseHomeTeam(std::int16_t iA, std::int16_t iB, std::int16_t& iHome, std::int16_t& iAway) {
    const auto pA = Team(iA);
    const auto pB = Team(iB);
    if (!pA || !pB) return 1;
    for (std::int16_t w = 1; w <= kRegularWeeks; ++w) {
        const auto pGame = modSchedule::GetTeamGame(iA, w);
        if (pGame && (pGame->HomeId == iB || pGame->AwayId == iB)) return 1;
    }
    // Team A is at home on these rolls; the stronger program hosts three times
    // in five within 10 points of prestige, three in four beyond.
    const double d = pA->dPrestige - pB->dPrestige;
    // A lead of 5 gives 41 to 100, so team A hosts on 60 of 100 rolls; a deficit of 5 gives 1 to
    // 40.
    const auto [iFrom, iTo] = d > 10    ? std::pair{26, 100}
                              : d > 0   ? std::pair{41, 100}
                              : d == 0  ? std::pair{1, 50}
                              : d >= -10 ? std::pair{1, 40}
                                         : std::pair{1, 25};
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    const bool bAHome = lRoll >= iFrom && lRoll <= iTo;
    iHome = bAHome ? iA : iB;
    iAway = bAHome ? iB : iA;
    return 0;
}

// The round number is also the week being filled: round 2 pairs teams for week 2.
void FillRoundSchedules(std::int16_t iRound, std::int16_t iTarget, bool bSimSeason) {
    const std::int16_t iWeek = iRound;
    auto pool = [&](auto&& admits, std::size_t nLimit = 200) {
        // Starts with the filler entry, so real teams begin at index 1 as Pair expects.
        std::vector<SortEntry> entries(1);
        for (const auto& pTeam : *g_oTeams) {
            if (entries.size() - 1 >= nLimit) break;
            // Tested anew for each pool, so teams paired by an earlier step of the round drop out
            // of the later ones.
            if (!ComputerSchedules(pTeam->Id, bSimSeason) || Games(pTeam->Id) >= iTarget || pTeam->GetGame(iWeek) != 0)
                continue;
            const auto pRank = modGlobals::g_oRankings->ItemById(pTeam->Id);
            // The conference goes into the score, where Pair compares it.
            if (admits(pRank.get())) entries.push_back({pTeam->Id, static_cast<double>(pTeam->iConference)});
        }
        return entries;
    };
    auto size = [](const std::vector<SortEntry>& v) { return static_cast<std::int16_t>(v.size() - 1); };

    if (iRound == 2) {
        // Ranked teams with weak schedules look for games first.
        auto ranked = pool([](const clsRanking* p) { return p && p->SchedRank > 16 && p->MediaPollRank < 40; });
        PairScheduleCandidates(ranked, size(ranked), iWeek, iTarget, 0);
    }
    auto strong = pool([](const clsRanking* p) { return p && p->SchedRank < 40 && p->MediaPollRank < 50; });
    // The weak pool is capped at the number of strong teams. Its size is then passed as the count
    // for both pools, so Pair cannot index past the strong one.
    auto weak = pool([](const clsRanking* p) { return p && p->MediaPollRank > 50; }, strong.size() - 1);
    PairWithWeakTeams(strong, weak, size(weak), iWeek, iTarget);
    // Takes in teams without a ranking row too, which the pools above leave out.
    auto all = pool([](const clsRanking*) { return true; });
    PairScheduleCandidates(all, size(all), iWeek, iTarget, 0);
    if (iRound == kRoundThree) FillRemainingSchedules(kRoundThree, kFinalTarget);
}

// Works in two stages: two rounds of pairing for iWeek, then a top-up that searches all 15 weeks
// for teams still below the target.
void FillRemainingSchedules(std::int16_t iWeek, std::int16_t iTarget) {
    for (const std::size_t nRollLimit : {std::size_t{40}, std::size_t{20}}) {
        // Every computer team below the target, and by a roll a few human teams too.
        std::vector<SortEntry> entries(1);
        for (const auto& pTeam : *g_oTeams) {
            const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
            if (pTeam->GetGame(iWeek) != 0 || Games(pTeam->Id) >= iTarget) continue;
            // The limit counts the whole pool, not just its human teams: once it holds 40 entries,
            // or 20 the second time, no more human teams enter, while computer teams still do.
            if (!IsHuman(pTeam->Id) || (lRoll < 30 && entries.size() - 1 < nRollLimit))
                entries.push_back({pTeam->Id, static_cast<double>(pTeam->iConference)});
        }
        PairScheduleCandidates(entries, static_cast<std::int16_t>(entries.size() - 1), iWeek, iTarget, 1);
    }

    // Top-up: any team still short plays away at a computer team free that week.
    const std::int32_t lTeams = g_oTeams->Count();
    for (const auto& pX : *g_oTeams) {
        // The game count is read again before each week, so a team stops as soon as it reaches the
        // target.
        for (std::int16_t v = 1; v <= kRegularWeeks && Games(pX->Id) < iTarget; ++v) {
            if (pX->GetGame(v) != 0) continue;
            const std::int32_t lStart = modRandom::RandomInteger(0, lTeams - 1);
            for (std::int32_t i = 1; i <= lTeams; ++i) {
                // Walks every list position once from a random start. With 120 teams and a start
                // of 119 the order is 120, 1, 2 and so on.
                const std::int32_t q = lStart + i > lTeams ? lStart + i - lTeams : lStart + i;
                const auto pY = g_oTeams->Item(q);
                if (!pY || Games(pY->Id) >= iTarget || pY->iConference == pX->iConference || pY->GetGame(v) != 0 ||
                    IsHuman(pY->Id))
                    continue;
                std::int16_t iHome = 0, iAway = 0;
                // Only the test for an earlier meeting matters here; the drawn home and away are
                // ignored, since the short team travels.
                if (ChooseHomeTeam(pX->Id, pY->Id, iHome, iAway) != 0) continue;
                AddNonConferenceGame(v, pX->Id, pY->Id, 1);
                break;
            }
        }
    }
}

// --- Requests ---

void ProcessScheduleBids(std::int16_t iRound) { ProcessScheduleBids(iRound, modSimEngine::g_iSimSeason == 1); }

// Requests are answered before the table is cleared, and the fill comes after them, so human
// requests get the open weeks first.
void ProcessScheduleBids(std::int16_t iRound, bool bSimSeason) {
    // The target rises by one each round, leaving room for the requests of the next.
    const std::int16_t iTarget = iRound == 1 ? 10 : iRound == 2 ? 11 : 12;
    if (!bSimSeason) {
        for (const auto& pTeam : *g_oTeams) {
            if (!IsHuman(pTeam->Id)) continue;
            // Teams are answered in list order and weeks in ascending order, so an earlier answer
            // can take the date a later request wanted.
            for (std::int16_t w = 1; w <= kRegularWeeks; ++w) {
                const std::int16_t iBid = GetBid(pTeam->Id, w);
                const std::int16_t iMark = GetSeriesMark(pTeam->Id, w);
                // A slot no team of another conference stands behind is passed over.
                if (iBid != 0 && IsValidRequest(pTeam->Id, iBid, iMark)) AnswerRequest(pTeam->Id, w, iBid, iMark);
            }
        }
    }
    // Also drops the requests that were passed over, and those of a simulated season, which are
    // never answered.
    ClearScheduleBids();
    FillRoundSchedules(iRound, iTarget, bSimSeason);
    modRanking::RankPreseasonSchedules();
}

// Returns -1 when the two already meet, -2 when the requester has 12 games or more, else 1. The
// meeting is found inside the loop, so it wins over the limit. The opponent's own count is not
// looked at here.
std::int16_t CheckRequestConflict(std::int16_t iRequester, std::int16_t iOpponent) {
    std::int16_t iGames = 0;
    for (std::int16_t w = 1; w <= kRegularWeeks; ++w) {
        const auto pGame = modSchedule::GetTeamGame(iRequester, w);
        if (!pGame) continue;
        ++iGames;
        if (pGame->HomeId == iOpponent || pGame->AwayId == iOpponent) return -1;
    }
    return iGames < kRequestLimit ? 1 : -2;
}

// An away request asks the other team to host, so its home interest counts; home and series
// requests use its wish to travel.
std::int16_t RollRequestAcceptance(std::int16_t iRequester, std::int16_t iOpponent, std::int16_t iKind) {
    const std::string sWord =
        iKind == AwayRequest ? GetHomeInterest(iRequester, iOpponent) : GetAwayInterest(iRequester, iOpponent);
    std::int16_t iLevel = GetInterestLevel(sWord);
    // A series is one level more welcome: "Average" is accepted above 40, but as a series it
    // counts as "Above Average" and is accepted above 30. The top level stays, or the index would
    // leave the table.
    if (iKind == SeriesRequest && iLevel < VeryHigh) ++iLevel;
    return modRandom::RandomInteger(1, 100) > kAcceptAbove[static_cast<std::size_t>(iLevel)] ? 1 : 0;
}

std::int16_t GetInterestLevel(const std::string& sWord) {
    for (std::int16_t i = VeryLow; i <= VeryHigh; ++i)
        if (sWord == kInterestWords[i]) return i;
    // An unknown word counts as the lowest interest, which keeps the result a valid index for
    // kAcceptAbove.
    return VeryLow;
}

std::string GetHomeInterest(std::int16_t iA, std::int16_t iB) { return Judge(kHomeInterest, iA, iB); }
std::string GetAwayInterest(std::int16_t iA, std::int16_t iB) { return Judge(kAwayInterest, iA, iB); }

// Fills aiList from index 1 and returns the count without the filler; an unknown team gives 0. An
// opponent must be free in iWeek, from another conference and not yet on the team's schedule.
std::int16_t GetAvailableOpponents(std::int16_t iTeam, std::vector<std::int16_t>& aiList, std::int16_t iWeek) {
    aiList.assign(1, 0);
    const auto pTeam = Team(iTeam);
    if (!pTeam) return 0;
    // Weeks without a game stay 0, which matches no team, as ids start at 1.
    std::array<std::int16_t, kRegularWeeks + 1> aiOpponents{};
    for (std::int16_t w = 1; w <= kRegularWeeks; ++w)
        if (const auto pGame = modSchedule::GetTeamGame(iTeam, w))
            aiOpponents[static_cast<std::size_t>(w)] = pGame->HomeId == iTeam ? pGame->AwayId : pGame->HomeId;
    const std::int32_t lTeams = g_oTeams->Count();
    for (std::int32_t i = 1; i <= lTeams; ++i) {
        // The walk follows media poll positions, and a position without a team is skipped. The
        // final order comes from the sort below.
        const auto pOther = Team(modGlobals::g_oRankings->GetMediaPoll(static_cast<std::int16_t>(i)));
        if (!pOther || pOther->Id == iTeam || pOther->iConference == pTeam->iConference || pOther->GetGame(iWeek) != 0 ||
            std::ranges::find(aiOpponents, pOther->Id) != aiOpponents.end())
            continue;
        aiList.push_back(pOther->Id);
    }
    const auto n = static_cast<std::int16_t>(aiList.size() - 1);
    modRosterAI::SortTeamsByName(aiList, n, 0);
    return n;
}

} // namespace modScheduleAI
