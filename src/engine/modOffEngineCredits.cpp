// Credit and blame of the offence after a snap: the passer, the receiver, the
// back and the blockers, each mark the id of the player concerned in the game
// state; and how worn a ball carrier is.
#include "engine/modOffEngine.h"

#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modSimEngine.h"
#include "engine/PlayerIdList.h"
#include "playbook/clsOffPlay.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace modOffEngine {

using namespace modSimEngine;
using involvement::D100;
using involvement::LineOf;
using involvement::PlayerOf;
using modRandom::RandomInteger;

namespace {

clsGameInfo& G() { return *modGlobals::g_oGameInfo; }

// Card grades and the d100 a mark needs to beat for each.
using GradeBands = std::initializer_list<std::pair<std::string_view, std::int16_t>>;

// One d100 against the band of the card's first three characters; a card
// without a listed grade gets no roll. The card is read where the player holds it.
void RollByCard(std::string_view sCard, GradeBands bands, std::int32_t& lMark, std::int32_t lId) {
    const std::string_view sGrade = sCard.substr(0, 3);
    for (const auto& [sBand, iThreshold] : bands)
        if (sGrade == sBand) {
            if (D100() > iThreshold)
                lMark = lId;
            return;
        }
}

void RollByRating(double dRating, std::initializer_list<std::pair<double, std::int16_t>> bands,
                  std::int16_t iLowest, std::int32_t& lMark, std::int32_t lId) {
    std::int16_t iThreshold = iLowest;
    for (const auto& [dAbove, iBand] : bands)
        if (dRating > dAbove) {
            iThreshold = iBand;
            break;
        }
    if (D100() > iThreshold)
        lMark = lId;
}

struct Bonus {
    std::int16_t iLow, iHigh;
};

// The blockers a credit or blame goes to, in the order they were listed: the
// five linemen and at most the fullback, three ends and two wing backs.
using Blockers = PlayerIdList<11>;

// The blockers ranked by rating and a bonus that depends on the place they
// were listed at; false when a listed player cannot be found.
template <class Rating>
bool RankBlockers(const Blockers& alList, Rating rating, Bonus first, Bonus later,
                  involvement::Shortlist<5>& oList) {
    for (std::size_t i = 0; i < alList.size(); ++i) {
        if (alList[i] <= 0)
            continue;
        const auto p = PlayerOf(alList[i]);
        if (!p)
            return false;
        const Bonus b = i < 5 ? first : later;
        const double dRating = rating(*p);
        oList.Offer(alList[i], dRating + RandomInteger(b.iLow, b.iHigh));
    }
    return true;
}

// A credit goes to the best of the ranked blockers, or one time in five to the fourth.
template <class Rating>
void CreditBlocker(const Blockers& alList, Rating rating, Bonus first, Bonus later,
                   std::int32_t& lMark) {
    involvement::Shortlist<5> oList;
    if (!RankBlockers(alList, rating, first, later, oList))
        return;
    if (D100() > 80)
        oList.SetId(1, oList.Id(4));
    lMark = oList.Id(1);
}

// Blame goes to the weakest, passing over one already blamed once a quarter
// most of the time.
template <class Rating, class Count>
void BlameBlocker(const Blockers& alList, Rating rating, Bonus first, Bonus later, Count count,
                  std::int32_t& lMark) {
    involvement::Shortlist<5> oList;
    if (!RankBlockers(alList, rating, first, later, oList))
        return;
    if (D100() > 80) {
        oList.SetId(1, oList.Id(4));
        oList.SetId(2, oList.Id(5));
    }
    const auto pLine = LineOf(oList.Id(1));
    if (!pLine)
        return;
    lMark = involvement::PickAvoidingOveruse(oList, count(*pLine) >= G().iQuarter, 30);
}

Blockers Linemen() { return {g_lLT, g_lLG, g_lC, g_lRG, g_lRT}; }

// The blocker through his gatekeeper, when he is on the field.
template <class Gate>
void AddThrough(Blockers& alList, std::int32_t lId, Gate gate) {
    if (const std::int32_t lAccepted = gate(lId); lAccepted > 0)
        alList.push_back(lAccepted);
}

// A player who already has one such credit per quarter is passed over unless a d100 beats 60.
std::int32_t QuarterLimit(std::int32_t lId, std::int16_t iCount) {
    if (iCount < G().iQuarter)
        return lId;
    return D100() > 60 ? lId : 0;
}

// The back the created-run and missed-hole checks grade: by the called play's first option.
std::int16_t FirstOptionCode() {
    const auto pPlay = modGlobals::g_oOffPlays->ItemById(G().iOffensePlay);
    return pPlay ? pPlay->GetOption(1) : std::int16_t{0};
}

// The back of the called play's first option, graded by his card: the tailback
// by the run grades, the fullback by the fullback grades; another option grades nobody.
void GradeBackByCard(GradeBands tailback, GradeBands fullback, std::int32_t& lMark) {
    const std::int16_t iCode = FirstOptionCode();
    if (iCode != 1 && iCode != 2)
        return;
    const std::int32_t lBack = iCode == 1 ? g_lRB : g_lFB;
    const auto p = PlayerOf(lBack);
    if (!p)
        return;
    RollByCard(p->CardRBView(), iCode == 1 ? tailback : fullback, lMark, lBack);
}

} // namespace

std::int16_t CheckRunnerFatigue(std::int32_t lPlayerId) {
    const auto p = PlayerOf(lPlayerId);
    if (!p)
        return 0;
    const std::int16_t E = p->PlayerAttr().Endurance;
    const std::int32_t R = LineOf(lPlayerId)->iRBRushes;
    const std::int32_t q = G().iQuarter;
    // Carries per quarter for codes 3, 2 and 1 (0: never) by endurance.
    struct Row {
        std::int16_t i3, i2, i1;
    };
    const Row row = E > 84 ? Row{9, 8, 7} : E >= 71 ? Row{8, 7, 6} : E >= 61 ? Row{7, 6, 5} : E >= 51 ? Row{7, 5, 0}
                                                                                                     : Row{6, 5, 0};
    std::int16_t iCode = 0;
    if (R >= row.i3 * q)
        iCode = 3;
    else if (R >= row.i2 * q)
        iCode = 2;
    else if (row.i1 > 0 && R >= row.i1 * q)
        iCode = 1;
    if (R > 32)
        iCode = 4;
    return iCode;
}

void CheckBadPass() {
    const auto p = PlayerOf(g_lQB);
    if (!p)
        return;
    RollByCard(p->CardQBView(), {{"QB2", 60}, {"QB3", 70}, {"QB4", 80}, {"QB5", 90}}, G().lBadPass, g_lQB);
}

void CheckGreatPass() {
    const auto p = PlayerOf(g_lQB);
    if (!p)
        return;
    RollByCard(p->CardQBView(), {{"QB5", 60}, {"QB4", 70}, {"QB3", 80}, {"QB2", 90}}, G().lGreatPass, g_lQB);
}

void CheckDroppedPass() {
    clsGameInfo& g = G();
    const auto p = PlayerOf(g.lReceiver);
    if (!p)
        return;
    RollByRating(p->PlayerSkills().Hands, {{79, 90}, {65, 75}, {40, 60}}, 45, g.lDroppedPass, g.lReceiver);
}

void CheckIncorrectRoute() {
    clsGameInfo& g = G();
    const auto p = PlayerOf(g.lReceiver);
    if (!p)
        return;
    const double x = 0.3 * p->PlayerAttr().Instincts + 0.7 * p->GetWROverall(1, 0);
    RollByRating(x, {{79, 90}, {65, 80}, {40, 70}}, 60, g.lIncorrectRoute, g.lReceiver);
}

void CheckGreatCatch() {
    clsGameInfo& g = G();
    const auto p = PlayerOf(g.lReceiver);
    if (!p)
        return;
    RollByRating(p->GetWROverall(1, 0), {{79, 60}, {65, 70}, {40, 80}}, 90, g.lGreatCatch, g.lReceiver);
}

void CheckCreatedRun() {
    // A fullback holds a numeric card and no run card text, so his grades never match.
    GradeBackByCard({{"RB5", 60}, {"RB4", 75}, {"RB3", 90}}, {{"FB5", 65}, {"FB4", 80}, {"FB3", 95}}, G().lCreateRun);
}

void CheckMissedHole() {
    GradeBackByCard({{"RB1", 55}, {"RB2", 65}, {"RB3", 75}, {"RB4", 85}, {"RB5", 95}},
                    {{"FB1", 50}, {"FB2", 60}, {"FB3", 70}, {"FB4", 80}, {"FB5", 90}}, G().lMissedHole);
}

std::int32_t IsPancakeCandidate(std::int32_t lPlayerId) {
    if (lPlayerId == 0)
        return 0;
    return QuarterLimit(lPlayerId, LineOf(lPlayerId)->iOLPancakes);
}

std::int32_t IsRunBlockCandidate(std::int32_t lPlayerId) {
    if (lPlayerId == 0)
        return 0;
    return QuarterLimit(lPlayerId, LineOf(lPlayerId)->iOLRunBlocks);
}

void CreditPassPancake() {
    clsGameInfo& g = G();
    Blockers alList;
    for (std::int32_t lId : Linemen())
        AddThrough(alList, lId, IsPancakeCandidate);
    // The targeted receiver was not blocking.
    for (std::int32_t lId : {g_lFB, g_alTE[1], g_alTE[2], g_alTE[3], g_alWB[1], g_alWB[2]})
        if (lId > 0 && lId != g.lReceiver)
            AddThrough(alList, lId, IsPancakeCandidate);
    CreditBlocker(alList, [](const clsPlayer& p) { return p.GetPassBlock(); }, {5, 20}, {1, 10}, g.lPancake);
}

void CreditRunBlock() {
    clsGameInfo& g = G();
    Blockers alList;
    for (std::int32_t lId : Linemen())
        AddThrough(alList, lId, IsRunBlockCandidate);
    // The ball carrier was not blocking.
    if (g_lFB > 0 && g_lFB != g.lRunner)
        AddThrough(alList, g_lFB, IsRunBlockCandidate);
    for (std::size_t i = 1; i <= 3; ++i)
        if (g_alTE[i] > 0)
            AddThrough(alList, g_alTE[i], IsRunBlockCandidate);
    for (std::size_t i = 1; i <= 2; ++i)
        if (g_alWB[i] > 0 && g_alWB[i] != g.lRunner)
            AddThrough(alList, g_alWB[i], IsRunBlockCandidate);
    CreditBlocker(alList, [](const clsPlayer& p) { return p.GetRunBlock(); }, {5, 20}, {1, 17}, g.lRunBlock);
}

void ChooseSackAllowedBlocker() {
    clsGameInfo& g = G();
    Blockers alList = Linemen();
    for (std::int32_t lId : {g_alTE[1], g_alTE[2], g_alTE[3], g_alWB[1], g_alWB[2]})
        if (lId > 0 && lId != g.lReceiver)
            alList.push_back(lId);
    BlameBlocker(
        alList, [](const clsPlayer& p) { return 100 - p.GetPassBlock(); }, {1, 25}, {1, 15},
        [](const clsGameStats& l) { return l.iOLSacksAllowed; }, g.lSackAllowed);
}

void CheckMissedBlock() {
    clsGameInfo& g = G();
    Blockers alList = Linemen();
    if (g_lFB > 0 && g_lFB != g.lRunner)
        alList.push_back(g_lFB);
    for (std::size_t i = 1; i <= 3; ++i)
        if (g_alTE[i] > 0)
            alList.push_back(g_alTE[i]);
    for (std::size_t i = 1; i <= 2; ++i)
        if (g_alWB[i] > 0 && g_alWB[i] != g.lRunner)
            alList.push_back(g_alWB[i]);
    BlameBlocker(
        alList, [](const clsPlayer& p) { return 100 - p.GetRunBlock(); }, {1, 30}, {1, 20},
        [](const clsGameStats& l) { return l.iOLMissedBlocks; }, g.lMissBlock);
}

} // namespace modOffEngine
