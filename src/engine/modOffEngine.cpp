// Who gets the ball on a pass play and on a receiver run, how deep the pass
// goes, and what the receiver makes after the catch.
#include "engine/modOffEngine.h"

#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modSimEngine.h"
#include "league/modPlayerDev.h"
#include "platform/Numbers.h"
#include "playbook/clsOffPlay.h"

#include <array>
#include <cctype>

namespace modOffEngine {

using namespace modSimEngine;
using involvement::D100;
using involvement::LineOf;
using involvement::PlayerOf;
using modRandom::RandomInteger;

namespace {

// The roll range of a receiving slot by the depth of the pass.
struct OpenRange {
    std::int16_t iLow, iHigh;
};
// One candidate slot for ChooseTargetReceiver. An lId of 0 or less means nobody stands there.
// iCode uses the numbering of GetLineupSlotCode and also indexes the 16-element option table, so a
// new code must stay within 0 to 15.
struct ReceivingSlot {
    std::int32_t lId;
    std::int16_t iCode;
    std::array<OpenRange, 3> aRange; // short, medium, long
};

// Types 3 and 4 give 0 and 1; any other value counts as long, so the index stays within the three
// ranges even when the play type is not a pass depth.
std::size_t DepthIndex(std::int16_t iOPlayType) { return iOPlayType == 3 ? 0 : iOPlayType == 4 ? 1 : 2; }

} // namespace

// The groups are tried in order and the first one that matches ends the search, so a player listed
// in two groups gets the code of the earlier one: someone at both g_alTE[1] and g_lRB is 6, not 1.
std::int16_t GetLineupSlotCode(std::int32_t lPlayerId) {
    std::int16_t iCode = 0;
    // Within each group every slot is compared and the last match stands.
    auto match = [&iCode, lPlayerId](std::int32_t lSlot, std::int16_t iSlotCode) {
        if (lSlot == lPlayerId)
            iCode = iSlotCode;
    };
    // Within this group the later slot wins: a player in both g_alWR[1] and g_alWR[3] comes out as
    // 5.
    match(g_alWR[1], 3);
    match(g_alWR[2], 4);
    match(g_alWR[3], 5);
    if (iCode != 0)
        return iCode;
    if (g_alTE[1] == lPlayerId)
        return 6;
    if (g_lRB == lPlayerId)
        return 1;
    if (g_lFB == lPlayerId)
        return 2;
    // Receivers 4 and 5 are looked at after the backs, so a back who is also listed there keeps
    // his back's code.
    match(g_alWR[4], 14);
    match(g_alWR[5], 15);
    if (iCode != 0)
        return iCode;
    // The wing backs are matched last and so override the tight ends: a player in g_alTE[2] and
    // g_alWB[1] gets 10.
    match(g_alTE[2], 12);
    match(g_alTE[3], 13);
    match(g_alWB[1], 10);
    match(g_alWB[2], 11);
    return iCode;
}

// Tests the player's catches and yards against limits that grow with the quarter, and works out
// the full score when none is reached. The number of random draws differs by branch, so reordering
// the tests shifts all later draws of the game.
std::optional<double> GetReceiverOpenScore(std::int32_t lPlayerId, std::int16_t iLow, std::int16_t iHigh,
                                           std::int16_t iOption) {
    const auto p = PlayerOf(lPlayerId);
    if (!p)
        return std::nullopt;
    const auto pLine = LineOf(lPlayerId);
    const std::int16_t q = modGlobals::g_oGameInfo->iQuarter;
    const std::int32_t C = pLine->iWRCatches;
    const std::int32_t Y = pLine->iWRYardsReceiving;
    const std::int16_t P = p->pos;
    const bool bBack = P == 2 || P == 3;
    // The score for a limited receiver who gets open after all; the option bonus is not part of
    // it.
    auto open = [&] { return RandomInteger(iLow, iHigh) + p->GetOpenScoreWR(); };

    // A receiver who has had his share of the ball this game is covered more often than not.
    if (C >= 1.5 * q && bBack)
        return D100() <= 70 ? 1.0 : open();
    // Backs with this many catches have already left through the lower limit above. In the second
    // quarter a back is held from 3 catches, the others from 4.
    if (C >= 2 * q) {
        // One roll serves both tests: a "WR" rated above 82 gets open on 71 or more, the others on
        // 86 or more. A roll of 75 therefore frees the first and leaves the rest at 1.
        const std::int16_t r = D100();
        if (p->GetPos() == "WR" && p->CurrOverall > 82 && r > 70)
            return open();
        return r > 85 ? open() : 1.0;
    }
    // Reached when the catch count is still under its limit, so a few long gains also count: 70
    // yards in the second quarter is enough.
    if (Y >= 35 * q)
        return D100() <= 70 ? 1.0 : open();

    double dScore = RandomInteger(iLow, iHigh);
    if (bBack) {
        dScore += p->GetOpenScoreRB();
        static constexpr std::array<std::int16_t, 5> kBackBonus = {15, 10, 5, 0, -5};
        // Options 1 to 4 read 15, 10, 5 and 0; option 5, or a number outside 1 to 4, reads the
        // last entry and costs 5.
        dScore += kBackBonus[static_cast<std::size_t>(iOption >= 1 && iOption <= 4 ? iOption - 1 : 4)];
    } else if (P == 5) {
        dScore += p->GetOpenScoreWR();
        // This position gets a fixed bonus, where the branch below rolls for it.
        dScore += iOption == 1 ? 10 : iOption == 2 ? 5 : 0;
    } else {
        dScore += p->GetOpenScoreWR();
        if (iOption == 1)
            dScore += RandomInteger(10, 15);
        else if (iOption == 2)
            dScore += RandomInteger(5, 10);
        else if (iOption == 3)
            dScore += RandomInteger(1, 5);
    }
    return dScore;
}

// Scores the slots that have an option in the called play and stores the best in lReceiver. The
// depth comes from iOPlayType as it stands on entry. SetPassDepthFromRoute works from lReceiver,
// so it has to follow this choice.
void ChooseTargetReceiver() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsOffPlay* pPlay = modGlobals::g_oOffPlays->Lookup(g.iOffensePlay);
    if (!pPlay)
        return;
    // A screen goes to the slot of its first option.
    if (g.iOffensePlay > 0 && pPlay->PlayCode == 5) {
        switch (pPlay->GetOption(1)) {
        case 1: g.lReceiver = g_lRB; break;
        case 2: g.lReceiver = g_lFB; break;
        case 3: g.lReceiver = g_alWR[1]; break;
        case 4: g.lReceiver = g_alWR[2]; break;
        case 5: g.lReceiver = g_alWR[3]; break;
        case 6: g.lReceiver = g_alTE[1]; break;
        default: break;
        }
        // When the first option's slot is empty, lReceiver is 0 here and the play goes on to the
        // scoring used for other passes.
        if (g.lReceiver != 0)
            return;
    }

    // The option number each slot code stands at in the play (a later option wins).
    std::array<std::int16_t, 16> aiOption{};
    for (std::int16_t i = 1; i <= 5; ++i) {
        const std::int16_t c = pPlay->GetOption(i);
        if (c == 7) {
            // The quarterback's own option: now and then he keeps the ball.
            if (D100() > 80) {
                // Rolls of 81 to 100 end the choice at once, so one such option gives the
                // quarterback the ball one time in five; the options after it are then not looked
                // at.
                g.lReceiver = -1;
                return;
            }
            continue;
        }
        // The bounds keep the index inside the 16 elements. A code of 0 lands in element 0, which
        // no slot below reads.
        if (c >= 0 && c <= 15)
            aiOption[static_cast<std::size_t>(c)] = i;
    }

    // Built anew on each call because the ids follow the current lineup. The three ranges are
    // short, medium and long: a tailback rolls 15 to 75 on a short pass but 1 to 45 on a medium
    // one, which makes him a likelier target underneath. Scores are drawn in this order, so moving
    // a row changes which draw a player gets.
    const ReceivingSlot aSlots[] = {
        {g_alWR[1], 3, {{{5, 70}, {5, 70}, {5, 70}}}},    {g_alWR[2], 4, {{{5, 70}, {10, 80}, {5, 70}}}},
        {g_alWR[3], 5, {{{10, 80}, {15, 80}, {15, 80}}}}, {g_alWR[4], 14, {{{10, 80}, {20, 80}, {15, 80}}}},
        {g_alWR[5], 15, {{{10, 80}, {20, 80}, {20, 80}}}}, {g_alTE[1], 6, {{{5, 65}, {3, 65}, {3, 55}}}},
        {g_alTE[2], 12, {{{5, 60}, {2, 60}, {3, 50}}}},   {g_alTE[3], 13, {{{5, 60}, {2, 60}, {3, 50}}}},
        {g_alWB[1], 10, {{{14, 80}, {5, 80}, {5, 70}}}},  {g_alWB[2], 11, {{{14, 80}, {5, 80}, {5, 70}}}},
        {g_lRB, 1, {{{15, 75}, {1, 45}, {1, 40}}}},       {g_lFB, 2, {{{15, 75}, {5, 45}, {5, 40}}}},
    };
    const std::size_t iDepth = DepthIndex(g.iOPlayType);
    involvement::Shortlist<2> oBest;
    for (const ReceivingSlot& s : aSlots) {
        const std::int16_t iOption = aiOption[static_cast<std::size_t>(s.iCode)];
        // Empty slots and slots without an option in this play are skipped before any draw is
        // made.
        if (s.lId <= 0 || iOption <= 0)
            continue;
        const OpenRange r = s.aRange[iDepth];
        const auto dScore = GetReceiverOpenScore(s.lId, r.iLow, r.iHigh, iOption);
        // One candidate who cannot be found ends the whole choice and leaves lReceiver as it was.
        if (!dScore)
            return;
        oBest.Offer(s.lId, *dScore);
    }

    const std::int32_t lFirst = oBest.Id(1);
    const std::int32_t lSecond = oBest.Id(2);
    // A tight end who has caught plenty already is looked off most of the time.
    if (lFirst > 0 && lFirst == g_alTE[1] && lSecond != 0 && LineOf(lFirst)->iWRCatches > 2 * g.iQuarter) {
        g.lReceiver = D100() > 30 ? lSecond : lFirst;
        return;
    }
    g.lReceiver = lFirst;
}

// Takes the depth from the last character of the target's route. If he stands in no slot, or none
// of his routes ends in a digit, iOPlayType keeps its value.
void SetPassDepthFromRoute() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t c = GetLineupSlotCode(g.lReceiver);
    if (c <= 0)
        return;
    const clsOffPlay* pPlay = modGlobals::g_oOffPlays->Lookup(g.iOffensePlay);
    if (!pPlay)
        return;
    for (std::int16_t i = 1; i <= 5; ++i) {
        if (pPlay->GetOption(i) != c)
            continue;
        const std::string_view sRoute = pPlay->RouteView(i);
        // The cast matters: std::isdigit is undefined for a negative char. An option without a
        // closing digit is passed over and the search goes on to the next.
        if (sRoute.empty() || !std::isdigit(static_cast<unsigned char>(sRoute.back())))
            continue;
        const char cDepth = sRoute.back();
        // '1' means short and '2' medium; every other digit counts as long.
        g.iOPlayType = cDepth == '1' ? 3 : cDepth == '2' ? 4 : 5;
        return;
    }
}

// The weights add up to 1, so the roll of 1 to 10 can overturn a gap of up to 9 points. Speed 90,
// acceleration 80, agility 80 and instincts 60 give 45 + 20 + 12 + 6 = 83, and a final score of 84
// to 93.
std::int32_t ChooseReceiverRunner() {
    std::int32_t lBest = 0;
    double dBest = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
        if (g_alWR[i] <= 0)
            continue;
        const auto p = PlayerOf(g_alWR[i]);
        // A filled slot whose player cannot be found gives 0 at once, even if an earlier slot
        // already had a good candidate.
        if (!p)
            return 0;
        const clsPlayerAttr& a = p->PlayerAttr();
        double dScore =
            0.5 * a.Speed + 0.25 * a.Acceleration + 0.15 * a.Agility + 0.1 * a.Instincts + RandomInteger(1, 10);
        // Keeps the score above the starting best of 0, so any player found can be chosen.
        if (dScore <= 0)
            dScore = 1;
        // A tie keeps the receiver in the lower slot.
        if (dScore > dBest) {
            dBest = dScore;
            lBest = p->Id;
        }
    }
    return lBest;
}

namespace {

// Shared by both public overloads. It reads iYardage and iOPlayType, so the gain and the depth of
// the play must be settled before it is called.
std::int16_t YardsAfterCatch(const clsPlayer* p) {
    if (!p)
        return 0;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsPlayerAttr& a = p->PlayerAttr();
    const double d = 0.6 * modPlayerDev::AdjustSpeedForPos(a.Speed, p->pos) +
                     0.2 * modPlayerDev::AdjustSpeedForPos(a.Acceleration, p->pos) +
                     0.1 * modPlayerDev::AdjustAgilityForPos(a.Agility, p->pos) + 0.1 * p->PlayerSkills().RouteRunning;
    const int N = g.iYardage;
    // Each depth: the yards a catch of that depth is expected to gain, the floors
    // and shares of the quick receiver's extra yards, and a short catch's range.
    struct Depth {
        int iSubtrahend;
        int aiFloor[3];
        double adShare[3];
        int iShortLow, iShortHigh;
    };
    // Indexed by iOPlayType - 3, so the rows must stay in the order short, medium, long, and may
    // be read only when bPass holds.
    static constexpr Depth kDepths[] = {
        {4, {3, 2, 1}, {0.8, 0.5, 0.3}, 0, 1},
        {8, {5, 4, 2}, {0.7, 0.4, 0.2}, 1, 3},
        {15, {8, 5, 3}, {0.6, 0.4, 0.2}, 2, 5},
    };
    const bool bPass = g.iOPlayType >= 3 && g.iOPlayType <= 5;
    const int e = bPass ? N - kDepths[g.iOPlayType - 3].iSubtrahend : N;
    int iYAC = 0;
    if (bPass) {
        const Depth& k = kDepths[g.iOPlayType - 3];
        auto near = [](double x) { return static_cast<int>(platform::RoundHalfEven(x)); };
        // The bounds are strict: 70 falls in the second band and 55 in the third. At 45 or less
        // there is no band and iYAC stays 0 at this step.
        const int iBand = d > 70 ? 0 : d > 55 ? 1 : d > 45 ? 2 : -1;
        // A medium catch gaining 18 has e = 18 - 8 = 10; with d above 70 the roll runs from 5 to
        // 0.7 * 10 = 7. A catch that gained no more than its depth uses the small fixed range, and
        // only when d is above 55.
        if (e > 0 && iBand >= 0)
            iYAC = RandomInteger(k.aiFloor[iBand], near(k.adShare[iBand] * e));
        else if (e <= 0 && d > 55)
            iYAC = RandomInteger(k.iShortLow, k.iShortHigh);
    }
    // A gain this long implies a run after the catch, so a small figure is rolled again: 60 yards
    // by a slow receiver would otherwise show 0.
    if (N > 55 && iYAC < 10)
        iYAC = RandomInteger(9, 18);
    // A back's yards after the catch are what the catch gained beyond its depth.
    if (p->pos == 2 || p->pos == 3) {
        // Replaces whatever was worked out above, though those draws have been made. On a short
        // catch gaining 3, e is -1, the result falls below 0 and the full 3 yards count as run
        // after the catch.
        iYAC = e - RandomInteger(1, 5);
        if (iYAC < 0)
            iYAC = N;
    }
    return static_cast<std::int16_t>(iYAC);
}

} // namespace

std::int16_t ComputeYardsAfterCatch(const std::string& sReceiverId) {
    // The pointer is borrowed: what Item returns lives until the end of this expression, which
    // covers the call.
    return YardsAfterCatch(modGlobals::g_oPlayers->Item(sReceiverId).get());
}

std::int16_t ComputeYardsAfterCatch(std::int32_t lReceiverId) {
    return YardsAfterCatch(PlayerOf(lReceiverId));
}

} // namespace modOffEngine
