// The offence on the field for a snap: the formation's personnel from the
// offence's depth chart, the playing-time rolls and the computer's rotation of
// tired and busy players, then the fill-in of every slot still empty.
#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"
#include "playbook/clsOffPlay.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modFormations.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

namespace modSimEngine {

namespace {

using involvement::D100;
using involvement::IsTired;
using involvement::LineOf;
using involvement::PlayerOf;

using OffList = std::int32_t (clsOffDepth::*)(std::int16_t) const;

// The user sets the offence himself: the game is shown, his team has the ball
// and the "CPU sub" toggle of his side is off.
bool IsManualOffence(const clsGameInfo& g) {
    if (g_iWatchMode < 1)
        return false;
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    if (IsHomeSide(g.sTeamWBall))
        return g_oHomeTeam->Id == iUser && g_oWatch.aiCPUSub[2] == 0;
    return g_oAwayTeam->Id == iUser && g_oWatch.aiCPUSub[1] == 0;
}

std::optional<std::int16_t> Endurance(std::int32_t lId) {
    const auto p = PlayerOf(lId);
    if (!p)
        return std::nullopt;
    return p->PlayerAttr().Endurance;
}

std::int32_t Catches(std::int32_t lId) {
    const auto pLine = LineOf(lId);
    return pLine ? pLine->iWRCatches : 0;
}

std::int32_t Carries(std::int32_t lId) {
    const auto pLine = LineOf(lId);
    return pLine ? pLine->iRBRushes : 0;
}

// The d100 above which the computer's backup back comes in, by the starter's endurance.
constexpr std::int16_t BackRotation(std::int16_t iEndurance) {
    if (iEndurance >= 85) return 94;
    if (iEndurance >= 79) return 88;
    if (iEndurance >= 71) return 82;
    if (iEndurance >= 61) return 70;
    if (iEndurance >= 51) return 63;
    return 55;
}
static_assert(BackRotation(90) == 94 && BackRotation(50) == 55);

// The workload at which a busy back gives way: carries per quarter and the d100 to beat.
struct Workload {
    std::int16_t iCarriesPerQuarter;
    std::int16_t iRoll;
};
constexpr Workload BackWorkload(std::int16_t iEndurance) {
    if (iEndurance >= 84) return {7, 60};
    if (iEndurance >= 77) return {7, 45};
    return {6, 40};
}

// The d100 above which the flanker spells a two-receiver set's split end.
constexpr std::int16_t SplitEndRotation(std::int16_t iEndurance) {
    if (iEndurance >= 61) return 85;
    if (iEndurance >= 56) return 75;
    if (iEndurance >= 36) return 65;
    return 55;
}

class OffenceChooser {
public:
    OffenceChooser(const clsGameInfo& g, const clsOffDepth& d, bool bManual)
        : m_g(g), m_d(d), m_bManual(bManual), m_q(g.iQuarter) {}

    // False when a player record could not be read: the personnel stop there.
    bool Choose(std::int16_t iOffTeam, const modFormations::OffPersonnel& n) {
        ChooseQuarterback();
        g_lFB = n.NumFB == 1 ? (involvement::IsPassingDown(m_g) ? Pick(m_d.GetPassFB(1), m_d.GetPassFB(2), m_d.PlayPassFB)
                                                                 : Pick(m_d.GetFB(1), m_d.GetFB(2), m_d.PlayFB))
                             : 0;
        if (n.NumRB == 1) {
            if (!ChooseRunningBack(iOffTeam))
                return false;
        } else {
            g_lRB = 0;
        }
        if (!ChooseReceivers(n.NumWR))
            return false;
        ChooseTightEnds(n.NumTE);
        if (n.NumWB == 1)
            ChooseWingback();
        ChooseLine();
        return true;
    }

private:
    // The playing-time choice between a list's first two entries: entry 2
    // when a d100 beats the starter's share and entry 2 is filled, else the
    // starter; the starter under a manual lineup. The entries come as values
    // read at the call, where the list is named, so the dozen choices of a
    // snap read the chart directly.
    std::int32_t Pick(std::int32_t lFirst, std::int32_t lSecond, std::int16_t iPercent) const {
        if (m_bManual)
            return lFirst;
        return D100() > iPercent && lSecond != 0 ? lSecond : lFirst;
    }
    // Entry 1 or 2 of a situational list by the playing-time roll.
    static std::int16_t PickEntry(std::int32_t lSecond, std::int16_t iPercent) {
        return D100() > iPercent && lSecond != 0 ? std::int16_t{2} : std::int16_t{1};
    }

    void ChooseQuarterback() {
        if (m_g.iDistance <= 2) {
            g_lQB = Pick(m_d.GetShortQB(1), m_d.GetShortQB(2), m_d.PlayShortQB);
            // Without a short-yardage passer the every-down starter takes the snap.
            if (g_lQB == 0)
                g_lQB = m_d.GetQB(1);
        } else {
            g_lQB = Pick(m_d.GetQB(1), m_d.GetQB(2), m_d.PlayQB);
        }
    }

    bool ChooseRunningBack(std::int16_t iOffTeam) {
        const std::int32_t lRB1 = m_d.GetRB(1);
        const std::int32_t lRB2 = m_d.GetRB(2);
        g_lRB = lRB1;
        if (m_g.iDown == 3) {
            if (m_bManual) {
                g_lRB = m_d.GetThirdRB(1);
                return true;
            }
            const std::int16_t k = PickEntry(m_d.GetThirdRB(2), m_d.PlayThirdRB);
            g_lRB = m_d.GetThirdRB(k);
            if (g_lRB == g_lFB)
                g_lRB = m_d.GetThirdRB(static_cast<std::int16_t>(3 - k));
            return true;
        }
        if (m_g.iDistance <= 2) {
            if (m_bManual) {
                g_lRB = m_d.GetShortRB(1);
                return true;
            }
            const std::int16_t k = PickEntry(m_d.GetShortRB(2), m_d.PlayShortRB);
            const std::int32_t lBack = m_d.GetShortRB(k);
            if (lBack != g_lFB)
                g_lRB = lBack;
            else if (k == 2)
                g_lRB = m_d.GetShortRB(1);
            else
                g_lRB = m_d.GetShortRB(2) != 0 ? m_d.GetShortRB(2) : lRB1;
            return true;
        }
        if (modGlobals::g_oConfig->GetTeamHuman(iOffTeam) > 0) {
            // The human coach's every-down back; a tired starter sits even under a manual lineup.
            g_lRB = Pick(lRB1, lRB2, m_d.PlayRB);
            if (g_lRB != 0 && g_lRB == lRB1 && IsTired(lRB1) && lRB2 != 0)
                g_lRB = lRB2;
            return true;
        }
        if (lRB1 == 0)
            return true;
        const auto iEndurance = Endurance(lRB1);
        if (!iEndurance)
            return false;
        if (lRB2 != 0 && D100() > BackRotation(*iEndurance))
            g_lRB = lRB2;
        if (g_lRB != lRB1)
            return true;
        if (IsTired(lRB1)) {
            if (lRB2 != 0)
                g_lRB = lRB2;
            return true;
        }
        const Workload w = BackWorkload(*iEndurance);
        if (Carries(lRB1) >= w.iCarriesPerQuarter * m_q && D100() > w.iRoll && lRB2 != 0)
            g_lRB = lRB2;
        return true;
    }

    bool ChooseReceivers(std::int16_t iNumWR) {
        for (std::size_t i = 1; i <= 5; ++i)
            g_alWR[i] = 0;
        std::int32_t& w1 = g_alWR[1];
        std::int32_t& w2 = g_alWR[2];
        std::int32_t& w3 = g_alWR[3];
        const std::int32_t SE = m_d.GetSE(1);
        const std::int32_t FL = m_d.GetFL(1);
        const std::int32_t TW1 = m_d.GetThirdWR(1);
        const std::int32_t TW2 = m_d.GetThirdWR(2);
        const std::int32_t TW3 = m_d.GetThirdWR(3);
        switch (iNumWR) {
        case 1:
            if (m_bManual) {
                w1 = SE;
                break;
            }
            w1 = D100() > m_d.PlaySE && FL != 0 ? FL : SE;
            if (w1 == SE && w1 != 0) {
                if (IsTired(w1))
                    w1 = FL;
                else if (Catches(w1) >= 2 * m_q && D100() > 50)
                    w1 = FL;
            }
            break;
        case 2:
            w1 = SE;
            if (m_bManual) {
                w2 = FL;
                break;
            }
            if (w1 != 0) {
                const auto iEndurance = Endurance(w1);
                if (!iEndurance)
                    return false;
                if (D100() > SplitEndRotation(*iEndurance) && TW1 != 0 && FL != 0)
                    w1 = FL;
            }
            w2 = (D100() > m_d.PlayFL && TW1 != 0) || FL == w1 ? TW1 : FL;
            if (w1 == SE && w1 != 0) {
                if (IsTired(w1)) {
                    if (FL != 0 && TW1 != 0) {
                        w1 = FL;
                        w2 = TW1;
                    }
                } else if (IsTired(w2)) {
                    if (TW1 != 0)
                        w2 = TW1;
                } else if (Catches(w1) >= 1.5 * m_q && FL != 0 && TW1 != 0 && D100() > 50) {
                    w1 = FL;
                    w2 = TW1;
                }
            }
            break;
        case 3: {
            w1 = SE;
            w2 = FL;
            if (m_bManual) {
                w3 = TW1;
                break;
            }
            w3 = D100() > m_d.PlayThirdWR && TW2 != 0 ? TW2 : TW1;
            const bool bAllThree = FL != 0 && TW1 != 0 && TW2 != 0;
            if (w1 == SE && w1 != 0) {
                if (IsTired(w1)) {
                    if (bAllThree) {
                        w1 = FL;
                        w2 = TW1;
                        w3 = TW2;
                    }
                } else if (IsTired(w2)) {
                    if (TW1 != 0 && TW2 != 0) {
                        w2 = TW1;
                        w3 = TW2;
                    }
                } else if (Catches(w1) >= 1.5 * m_q && bAllThree && D100() > 50) {
                    w1 = FL;
                    w2 = TW1;
                    w3 = TW2;
                }
            }
            break;
        }
        case 4:
            w1 = SE;
            w2 = FL;
            w3 = TW1;
            g_alWR[4] = m_bManual ? TW2 : D100() > m_d.PlayThirdWR && TW3 != 0 ? TW3 : TW2;
            if (g_alWR[4] == 0)
                g_alWR[4] = m_d.GetPassTE(1);
            break;
        case 5:
            w1 = SE;
            w2 = FL;
            w3 = TW1;
            g_alWR[4] = TW2;
            g_alWR[5] = TW3 != 0 ? TW3 : m_d.GetRB(1);
            break;
        default:
            break;
        }
        return true;
    }

    void ChooseTightEnds(std::int16_t iNumTE) {
        g_alTE[1] = 0;
        g_alTE[2] = 0;
        std::int32_t& t1 = g_alTE[1];
        switch (iNumTE) {
        case 1:
            if (involvement::IsPassingDown(m_g)) {
                t1 = Pick(m_d.GetPassTE(1), m_d.GetPassTE(2), m_d.PlayPassTE);
                const std::int32_t lSecond = m_d.GetPassTE(2);
                if (!m_bManual && t1 != 0) {
                    if (IsTired(t1) && lSecond != 0)
                        t1 = lSecond;
                    else if (Catches(t1) >= 3 * m_q && D100() > 50)
                        t1 = lSecond;
                }
            } else {
                t1 = Pick(m_d.GetTE(1), m_d.GetTE(2), m_d.PlayTE);
                const std::int32_t lSecond = m_d.GetTE(2);
                if (!m_bManual && t1 == m_d.GetTE(1) && t1 != 0) {
                    if (IsTired(t1) && lSecond != 0)
                        t1 = lSecond;
                    else if (Catches(t1) >= 3 * m_q && D100() > 50 && lSecond != 0)
                        t1 = lSecond;
                }
            }
            break;
        case 2:
            t1 = m_d.GetTE(1);
            g_alTE[2] = m_bManual ? m_d.GetTE(2) : D100() > m_d.PlayTE && m_d.GetTE(3) != 0 ? m_d.GetTE(3) : m_d.GetTE(2);
            break;
        case 3:
            t1 = m_d.GetTE(1);
            g_alTE[2] = m_d.GetTE(2);
            g_alTE[3] = m_d.GetTE(3);
            break;
        default:
            break;
        }
    }

    void ChooseWingback() {
        const std::int32_t W1 = m_d.GetWingback(1);
        const std::int32_t W2 = m_d.GetWingback(2);
        if (W1 == g_alTE[1] || W1 == g_lRB || W1 == g_lFB) {
            g_alWB[1] = W2;
        } else if (m_bManual) {
            g_alWB[1] = W1;
        } else if (D100() > m_d.PlayWB && W2 != 0) {
            g_alWB[1] = W2;
        } else {
            g_alWB[1] = W1;
            if (W1 != 0 && Catches(W1) >= 3 * m_q && D100() > 50 && W2 != 0)
                g_alWB[1] = W2;
        }
    }

    // The right side's backup never takes the place of the left side's player.
    std::int32_t PickRightSide(std::int32_t lFirst, std::int32_t lSecond, std::int16_t iPercent,
                               std::int32_t lLeft) const {
        if (m_bManual)
            return lFirst;
        return D100() > iPercent && lSecond != 0 && lSecond != lLeft ? lSecond : lFirst;
    }

    void ChooseLine() {
        g_lLT = Pick(m_d.GetLT(1), m_d.GetLT(2), m_d.PlayLT);
        g_lRT = PickRightSide(m_d.GetRT(1), m_d.GetRT(2), m_d.PlayRT, g_lLT);
        g_lLG = Pick(m_d.GetLG(1), m_d.GetLG(2), m_d.PlayLG);
        g_lRG = PickRightSide(m_d.GetRG(1), m_d.GetRG(2), m_d.PlayRG, g_lLG);
        g_lC = Pick(m_d.GetC(1), m_d.GetC(2), m_d.PlayC);
    }

    const clsGameInfo& m_g;
    const clsOffDepth& m_d;
    const bool m_bManual;
    const std::int16_t m_q;
};

// Entries from..to of one depth list, in the order a fill-in tries them.
struct LineupEntries {
    OffList list;
    std::int16_t iFrom;
    std::int16_t iTo;
};

// Puts the first candidate who is not on the field into the empty slot.
bool FillSlot(const clsOffDepth& d, std::int32_t& lSlot, std::span<const LineupEntries> order) {
    for (const LineupEntries& e : order)
        for (std::int16_t n = e.iFrom; n <= e.iTo; ++n) {
            const std::int32_t lId = (d.*e.list)(n);
            if (IsOffenseSlotTaken(lId) == 0) {
                lSlot = lId;
                return true;
            }
        }
    return false;
}

// FillOffenseSlots on the chart the caller already holds.
void FillChartSlots(clsTeam& oTeam, clsOffDepth& d, std::int16_t iNumRB, std::int16_t iNumFB, std::int16_t iNumWR,
                    std::int16_t iNumTE, std::int16_t iNumWB);

} // namespace

std::int16_t IsOffenseSlotTaken(std::int32_t lPlayerId) {
    if (lPlayerId == 0)
        return 1;
    // The places themselves, read where they stand: the fill-in asks this of
    // every candidate it passes.
    static const std::int32_t* const kPlaces[] = {&g_lQB,     &g_lRB,     &g_lFB,     &g_alWR[1], &g_alWR[2],
                                                  &g_alWR[3], &g_alWR[4], &g_alWR[5], &g_alTE[1], &g_alTE[2],
                                                  &g_alTE[3], &g_lLT,     &g_lLG,     &g_lC,      &g_lRG,
                                                  &g_lRT,     &g_alWB[1], &g_alWB[2]};
    for (const std::int32_t* pPlace : kPlaces)
        if (*pPlace == lPlayerId)
            return 1;
    return 0;
}

void SetOffensivePersonnel(const clsOffPlay& oPlay) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iOffForm = oPlay.Formation;
    if (g.iOffForm == 0)
        return;
    const bool bManual = IsManualOffence(g);
    clsTeam& oOffence = IsHomeSide(g.sTeamWBall) ? *g_oHomeTeam : *g_oAwayTeam;
    const modFormations::OffPersonnel n = modFormations::SnapOffPersonnel();
    modGlobalFunctions::YieldIfInputPending();
    g_iOffTeamId = oOffence.Id;
    // One share of the chart for the whole snap: the team keeps it, and the
    // choice and the fill-in read it dozens of times.
    const std::shared_ptr<clsOffDepth> pChart = oOffence.OffDepth();
    OffenceChooser oChooser(g, *pChart, bManual);
    if (!oChooser.Choose(oOffence.Id, n))
        return;
    FillChartSlots(oOffence, *pChart, n.NumRB, n.NumFB, n.NumWR, n.NumTE, n.NumWB);
}

void FillOffenseSlots(clsTeam& oTeam, std::int16_t iNumRB, std::int16_t iNumFB, std::int16_t iNumWR,
                      std::int16_t iNumTE, std::int16_t iNumWB) {
    FillChartSlots(oTeam, *oTeam.OffDepth(), iNumRB, iNumFB, iNumWR, iNumTE, iNumWB);
}

namespace {

void FillChartSlots(clsTeam& oTeam, clsOffDepth& d, std::int16_t iNumRB, std::int16_t iNumFB, std::int16_t iNumWR,
                    std::int16_t iNumTE, std::int16_t iNumWB) {
    // Nobody plays two places: a player named twice (a chart that lists him in
    // two places) keeps the earlier slot. The order puts the tailback before
    // the fullback and both before the wingback, so the wingback gives way to
    // the backs and the fullback to the tailback.
    involvement::ClearLaterDoubles({&g_lQB, &g_lRB, &g_lFB, &g_alWR[1], &g_alWR[2], &g_alWR[3], &g_alWR[4],
                                    &g_alWR[5], &g_alTE[1], &g_alTE[2], &g_alTE[3], &g_lLT, &g_lLG, &g_lC, &g_lRG,
                                    &g_lRT, &g_alWB[1], &g_alWB[2]});

    using D = clsOffDepth;
    // The fill-in orders are fixed tables, not lists built at every snap for
    // slots that are mostly filled already.
    static constexpr LineupEntries kC[] = {
        {&D::GetC, 1, 2}, {&D::GetLG, 1, 3}, {&D::GetRG, 1, 3}, {&D::GetLT, 1, 3}, {&D::GetRT, 1, 3}};
    static constexpr LineupEntries kLG[] = {
        {&D::GetLG, 1, 3}, {&D::GetRG, 1, 3}, {&D::GetC, 1, 2}, {&D::GetLT, 1, 3}, {&D::GetRT, 1, 3}};
    static constexpr LineupEntries kRG[] = {
        {&D::GetRG, 1, 3}, {&D::GetLG, 1, 3}, {&D::GetC, 1, 2}, {&D::GetLT, 1, 3}, {&D::GetRT, 1, 3}};
    static constexpr LineupEntries kLT[] = {
        {&D::GetLT, 1, 3}, {&D::GetRT, 1, 3}, {&D::GetRG, 1, 3}, {&D::GetLG, 1, 3}, {&D::GetC, 1, 2}};
    static constexpr LineupEntries kRT[] = {
        {&D::GetRT, 1, 3}, {&D::GetLT, 1, 3}, {&D::GetRG, 1, 3}, {&D::GetLG, 1, 3}, {&D::GetC, 1, 2}};
    static constexpr LineupEntries kRB[] = {{&D::GetRB, 1, 5}, {&D::GetFB, 1, 2}};
    static constexpr LineupEntries kFB[] = {
        {&D::GetFB, 1, 5}, {&D::GetTE, 1, 5}, {&D::GetWingback, 1, 3}, {&D::GetRB, 1, 4}};
    static constexpr LineupEntries kWR1[] = {
        {&D::GetSE, 1, 3}, {&D::GetFL, 1, 3}, {&D::GetThirdWR, 1, 5}, {&D::GetRB, 1, 3}, {&D::GetTE, 1, 3}};
    static constexpr LineupEntries kWR2[] = {
        {&D::GetFL, 1, 3}, {&D::GetSE, 1, 3}, {&D::GetThirdWR, 1, 5}, {&D::GetRB, 1, 3}, {&D::GetTE, 1, 3}};
    static constexpr LineupEntries kWR3[] = {
        {&D::GetThirdWR, 1, 5}, {&D::GetSE, 1, 3}, {&D::GetFL, 1, 3}, {&D::GetRB, 1, 3}, {&D::GetTE, 1, 3}};
    static constexpr LineupEntries kTE[] = {{&D::GetTE, 1, 5},      {&D::GetWingback, 1, 3}, {&D::GetFB, 1, 2},
                                            {&D::GetThirdWR, 1, 5}, {&D::GetSE, 1, 3},       {&D::GetFL, 1, 3}};
    static constexpr LineupEntries kWB[] = {{&D::GetWingback, 1, 5}, {&D::GetTE, 1, 5}, {&D::GetFB, 1, 2},
                                            {&D::GetThirdWR, 1, 5},  {&D::GetSE, 1, 3}, {&D::GetFL, 1, 3}};
    auto fill = [&d](std::int32_t& lSlot, bool bUsed, std::span<const LineupEntries> order) {
        if (bUsed && lSlot == 0)
            FillSlot(d, lSlot, order);
    };
    fill(g_lC, true, kC);
    fill(g_lLG, true, kLG);
    fill(g_lRG, true, kRG);
    fill(g_lLT, true, kLT);
    fill(g_lRT, true, kRT);

    if (iNumRB == 1 && g_lRB == 0 && !FillSlot(d, g_lRB, kRB)) {
        // Nobody on the chart can carry: the first free back of the roster
        // becomes the starter, before the later slots take their backs. Only
        // a back who is fit and not on the field already will do: with none,
        // the slot stays empty rather than one player standing in two.
        for (const auto& pEntry : *oTeam.RosterPlayer()) {
            const auto p = PlayerOf(pEntry->lId);
            if (!p)
                return;
            const std::string sPos = p->GetPos();
            if ((sPos == "FB" || sPos == "RB") && modDepthChartAI::IsPlayerAvailable(p->Id, oTeam.Id) == 1 &&
                IsOffenseSlotTaken(p->Id) == 0) {
                d.SetRB(1, p->Id);
                g_lRB = p->Id;
                break;
            }
        }
    }
    fill(g_lFB, iNumFB == 1, kFB);
    fill(g_alWR[1], iNumWR >= 1, kWR1);
    fill(g_alWR[2], iNumWR >= 2, kWR2);
    for (std::size_t i = 3; i <= 5; ++i)
        fill(g_alWR[i], iNumWR >= static_cast<std::int16_t>(i), kWR3);
    for (std::size_t i = 1; i <= 3; ++i)
        fill(g_alTE[i], iNumTE >= static_cast<std::int16_t>(i), kTE);
    fill(g_alWB[1], iNumWB >= 1, kWB);
}

} // namespace

} // namespace modSimEngine
