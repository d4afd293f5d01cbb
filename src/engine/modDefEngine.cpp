// Credit and blame of the defence after a snap: who missed a tackle, who was
// out of position, who gave up the big play, who broke up or deflected the pass
// and who hurried the quarterback. Each builds a list of the defenders who can
// have done it, ranks them by rating and chance, and passes over a defender who
// already has his share of that mark in this game.
#include "engine/modDefEngine.h"

#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modSimEngine.h"

#include <optional>

namespace modDefEngine {

using namespace modSimEngine;
using namespace involvement;
using modRandom::RandomInteger;

namespace {

clsGameInfo& G() { return *modGlobals::g_oGameInfo; }

// A random term added (or, with a minus sign, taken off) a score.
struct Term {
    int iSign, iLow, iHigh;
    double Draw() const { return iSign * RandomInteger(iLow, iHigh); }
};

// The band of the play's yards: up to 6, 7 to 14, 15 and more.
std::size_t YardageBand() {
    const std::int16_t y = G().iYardage;
    return y <= 6 ? 0 : y <= 14 ? 1 : 2;
}

// The term of the run routines by kind and band; nothing for a kind without a rule.
std::optional<Term> RunTerm(eDefKind k) {
    static constexpr Term kLine[3] = {{1, 1, 45}, {1, 1, 45}, {-1, 1, 20}};
    static constexpr Term kBacker[3] = {{1, 1, 40}, {1, 1, 45}, {1, 1, 40}};
    static constexpr Term kCorner[3] = {{-1, 1, 20}, {1, 1, 40}, {1, 1, 45}};
    static constexpr Term kSafety[3] = {{1, 1, 20}, {1, 1, 40}, {1, 1, 45}};
    const std::size_t b = YardageBand();
    if (IsLineman(k)) return kLine[b];
    if (IsLinebacker(k)) return kBacker[b];
    if (k == eDefKind::CB) return kCorner[b];
    if (IsDefensiveBack(k)) return kSafety[b];
    return std::nullopt;
}

// The term of the pass routines (the same for man and zone coverage).
std::optional<Term> PassTerm(eDefKind k) {
    static constexpr Term kBacker[3] = {{1, 1, 30}, {1, 1, 20}, {-1, 1, 10}};
    static constexpr Term kCorner[3] = {{1, 1, 20}, {1, 1, 30}, {1, 1, 30}};
    static constexpr Term kSafety[3] = {{1, 1, 20}, {1, 1, 25}, {1, 1, 25}};
    const std::size_t b = YardageBand();
    if (IsLinebacker(k)) return kBacker[b];
    if (k == eDefKind::CB) return kCorner[b];
    if (IsDefensiveBack(k)) return kSafety[b];
    return std::nullopt;
}

bool IsMan() { return G().iCovType == 1; }

// Every defender: the three front places always, then everybody on the field.
Candidates FullList() {
    Candidates c;
    c.Always(g_lLDE);
    c.Always(g_lRDE);
    c.Always(g_lLDT);
    for (std::int32_t lId : {g_lRDT, g_lDL5, g_lSLB, g_lWLB, g_alILB[1], g_alILB[2], g_alCB[1], g_alCB[2], g_lSS, g_lS,
                             g_lFS, g_alDB[1], g_alDB[2], g_alLB[1], g_alLB[2], g_alLB[3]})
        c.IfFilled(lId);
    return c;
}

// The linebackers and defensive backs.
Candidates CoverageList() {
    Candidates c;
    for (std::int32_t lId : {g_lSLB, g_lWLB, g_alILB[1], g_alILB[2], g_alCB[1], g_alCB[2], g_lSS, g_lS, g_lFS,
                             g_alDB[1], g_alDB[2], g_alLB[1], g_alLB[2], g_alLB[3]})
        c.IfFilled(lId);
    return c;
}

// The pass rush: the line, every linebacker, and the backs who blitz.
Candidates RushList() {
    Candidates c;
    c.Always(g_lLDE);
    c.Always(g_lRDE);
    c.Always(g_lLDT);
    for (std::int32_t lId : {g_lRDT, g_lDL5, g_lSLB, g_lWLB, g_alILB[1], g_alILB[2]})
        c.IfFilled(lId);
    AddBlitzingBacks(c);
    for (std::int32_t lId : {g_alLB[1], g_alLB[2], g_alLB[3]})
        c.IfFilled(lId);
    return c;
}

// The defenders in coverage who may still be credited with a pass defence; the
// extra backs and list linebackers count whether they blitz or not.
Candidates PassDefenseList() {
    Candidates c;
    auto add = [&c](std::int32_t lId, bool bCovering) {
        if (lId > 0 && bCovering)
            if (const std::int32_t lAccepted = IsPassDefenseCandidate(lId); lAccepted > 0)
                c.Always(lAccepted);
    };
    add(g_lSLB, g_iSLBBlitz == 0);
    add(g_lWLB, g_iWLBBlitz == 0);
    add(g_alILB[1], g_aiLBBlitz[1] == 0);
    add(g_alILB[2], g_aiLBBlitz[2] == 0);
    add(g_alCB[1], g_aiCBBlitz[1] == 0);
    add(g_alCB[2], g_aiCBBlitz[2] == 0);
    add(g_lSS, g_iSSBlitz == 0);
    add(g_lS, g_iSBlitz == 0);
    add(g_lFS, g_iFSBlitz == 0);
    for (std::int32_t lId : {g_alDB[1], g_alDB[2], g_alLB[1], g_alLB[2], g_alLB[3]})
        add(lId, true);
    return c;
}

// A d100 above iAbove moves the fourth and fifth places up to the first two.
template <std::size_t N>
void ShakeUpFourthAndFifth(Shortlist<N>& oList, std::int16_t iAbove) {
    if (D100() > iAbove) {
        oList.SetId(1, oList.Id(4));
        oList.SetId(2, oList.Id(5));
    }
}

// The deeper shake-up of the seven-place lists.
void ShakeUpDeep(Shortlist<7>& oList) {
    const std::int16_t r = D100();
    if (r >= 96) {
        if (oList.Id(7) > 0)
            oList.SetId(1, oList.Id(7));
    } else if (r >= 81) {
        if (oList.Id(6) > 0)
            oList.SetId(1, oList.Id(6));
    } else if (r >= 71) {
        oList.SetId(1, oList.Id(4));
        oList.SetId(2, oList.Id(5));
    }
}

// The mark to the leader unless he already has his share (count at the limit).
template <std::size_t N, class Count>
void Mark(const Shortlist<N>& oList, Count count, double dLimit, std::int16_t iCut, std::int32_t& lMark) {
    const auto pLine = LineOf(oList.Id(1));
    if (!pLine)
        return;
    lMark = PickAvoidingOveruse(oList, count(*pLine) >= dLimit, iCut);
}

double Quarter() { return G().iQuarter; }

} // namespace

std::int32_t IsPassDefenseCandidate(std::int32_t lPlayerId) {
    const auto pLine = LineOf(lPlayerId);
    if (!pLine)
        return 0;
    const std::int16_t Q = G().iQuarter;
    if (pLine->iDefPassDefenses < Q || Q <= 1)
        return lPlayerId;
    return D100() > 60 ? lPlayerId : 0;
}

void CheckRunMissedTackle() {
    Shortlist<5> oList;
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        const auto t = RunTerm(k);
        if (!t)
            return std::nullopt;
        const std::int16_t n = RatingKind(k);
        const double R = IsLineman(k) ? p.GetDLTackleRun(n) : IsLinebacker(k) ? p.GetLBTackleRun(n) : p.GetDBTackleRun(n);
        return 100 - R + t->Draw() + (100 - p.PlayerAttr().Instincts) / 2.0;
    };
    if (!RankCandidates(FullList(), score, oList))
        return;
    ShakeUpFourthAndFifth(oList, 80);
    Mark(oList, [](const clsGameStats& l) { return l.iDefMissedTackles; }, 1.5 * Quarter(), 30, G().lMissedTackle);
}

void CheckRunOutOfPosition() {
    Shortlist<7> oList;
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        const auto t = RunTerm(k);
        if (!t)
            return std::nullopt;
        const clsPlayerAttr& a = p.PlayerAttr();
        return (100 - a.Instincts) + t->Draw() + (100 - a.Intelligence) / 3.0;
    };
    if (!RankCandidates(FullList(), score, oList))
        return;
    ShakeUpDeep(oList);
    Mark(oList, [](const clsGameStats& l) { return l.iDefOutofPosition; }, 1.5 * Quarter(), 30, G().lOutofPosition);
}

void CheckPassMissedTackle() {
    Shortlist<5> oList;
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        const auto t = PassTerm(k);
        if (!t)
            return std::nullopt;
        const std::int16_t n = RatingKind(k);
        const double T = IsLinebacker(k) ? (IsMan() ? p.GetLBTackleMan(n) : p.GetLBTackleZone(n))
                                         : (IsMan() ? p.GetDBTackleMan(n) : p.GetDBTackleZone(n));
        return 100 - T + t->Draw();
    };
    if (!RankCandidates(CoverageList(), score, oList))
        return;
    ShakeUpFourthAndFifth(oList, 80);
    Mark(oList, [](const clsGameStats& l) { return l.iDefMissedTackles; }, 1.5 * Quarter(), 30, G().lMissedTackle);
}

void CheckPassOutOfPosition() {
    Shortlist<7> oList;
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        const auto t = PassTerm(k);
        if (!t)
            return std::nullopt;
        const clsPlayerAttr& a = p.PlayerAttr();
        return (100 - a.Instincts) + t->Draw() + (100 - a.Intelligence) / 3.0;
    };
    if (!RankCandidates(CoverageList(), score, oList))
        return;
    ShakeUpDeep(oList);
    Mark(oList, [](const clsGameStats& l) { return l.iDefOutofPosition; }, 1.5 * Quarter(), 30, G().lOutofPosition);
}

void CheckBigPlayAllowed() {
    Shortlist<7> oList;
    // The man-coverage rating under either coverage; only the chance differs.
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        if (!IsLinebacker(k) && !IsDefensiveBack(k))
            return std::nullopt;
        const std::int16_t n = RatingKind(k);
        const double C = IsLinebacker(k) ? p.GetLBCoverMan(n) : p.GetDBCoverMan(n);
        const Term t = IsMan() ? (IsLinebacker(k) ? Term{1, 1, 20} : Term{1, 10, 40})
                               : (IsLinebacker(k) ? Term{1, 5, 30} : Term{1, 10, 30});
        return 100 - C + t.Draw();
    };
    if (!RankCandidates(CoverageList(), score, oList))
        return;
    ShakeUpDeep(oList);
    Mark(oList, [](const clsGameStats& l) { return l.iDefBigPlaysAllowed; }, Quarter(), 30, G().lBigPlayAllowed);
}

void CreditPassDefense() {
    Shortlist<5> oList;
    // A good cover man scores high; the chance is drawn before the rating is read.
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        const bool bLong = G().iYardage >= 20;
        std::optional<Term> t;
        if (IsLinebacker(k))
            t = bLong ? Term{-1, 5, 35} : Term{1, 1, 40};
        else if (k == eDefKind::CB)
            t = Term{1, 5, 55};
        else if (k == eDefKind::SS)
            t = bLong || IsMan() ? Term{1, 1, 35} : Term{1, 5, 35};
        else if (k == eDefKind::FS)
            t = bLong ? Term{1, 1, 45} : Term{1, 1, 35};
        if (!t)
            return std::nullopt;
        const double dChance = t->Draw();
        const std::int16_t n = RatingKind(k);
        const double C = IsLinebacker(k) ? (IsMan() ? p.GetLBCoverMan(n) : p.GetLBCoverZone(n))
                                         : (IsMan() ? p.GetDBCoverMan(n) : p.GetDBCoverZone(n));
        return C + dChance;
    };
    if (!RankCandidates(PassDefenseList(), score, oList))
        return;
    ShakeUpFourthAndFifth(oList, 80);
    Mark(oList, [](const clsGameStats& l) { return l.iDefPassDefenses; }, 2, 20, G().lPassDefense);
}

void CheckQBHurry() {
    Shortlist<2> oList;
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        switch (k) {
        case eDefKind::DE: return RandomInteger(20, 95) + p.GetDEPassRush();
        case eDefKind::DT: return RandomInteger(15, 95) + p.GetDTPassRush();
        case eDefKind::OLB: return RandomInteger(1, 95) + p.GetLBBlitzing(2);
        case eDefKind::ILB: return RandomInteger(1, 75) + p.GetLBBlitzing(1);
        case eDefKind::CB:
        case eDefKind::FS:
        case eDefKind::SS: {
            const double dRating = 0.75 * p.GetDBBlitzing(RatingKind(k));
            return dRating + RandomInteger(1, 30);
        }
        default: return std::nullopt;
        }
    };
    if (!RankCandidates(RushList(), score, oList))
        return;
    if (D100() > 70)
        oList.SetId(1, oList.Id(2));
    G().lQBHurry = oList.Id(1);
}

void CheckDeflectedPass() {
    Shortlist<5> oList;
    auto score = [](const clsPlayer& p, eDefKind k) -> std::optional<double> {
        const std::int16_t n = RatingKind(k);
        double P = 0;
        Term t{1, 1, 40};
        if (k == eDefKind::DE) {
            P = p.GetDEPassRush();
        } else if (k == eDefKind::DT) {
            P = p.GetDTPassRush();
        } else if (IsLinebacker(k)) {
            P = p.GetLBBlitzing(n);
            t = {1, 1, 35};
        } else if (IsDefensiveBack(k)) {
            P = p.GetDBBlitzing(n);
            t = {1, 1, 30};
        } else {
            return std::nullopt;
        }
        const double dReach = 0.7 * P + 0.3 * p.PlayerAttr().Jumping;
        return dReach + t.Draw() + (5 * p.Height - 365);
    };
    if (!RankCandidates(RushList(), score, oList))
        return;
    ShakeUpFourthAndFifth(oList, 70);
    Mark(oList, [](const clsGameStats& l) { return l.iDefDeflectedPasses; }, Quarter(), 30, G().lDeflectedPass);
}

} // namespace modDefEngine
