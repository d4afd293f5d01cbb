// The defence on the field for a snap: the computer's audible against the
// offensive personnel, the play's personnel from the defence's depth chart with
// the playing-time rolls and fatigue, the blitz flags, then the fill-in of every
// slot still empty.
#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"
#include "playbook/clsDefPlay.h"
#include "playbook/modFormations.h"

#include <array>
#include <initializer_list>
#include <span>
#include <utility>

namespace modSimEngine {

namespace {

using involvement::D100;
using involvement::IsTired;

using DefList = std::int32_t (clsDefDepth::*)(std::int16_t) const;

// The defence's places in the order a doubled player is looked for: a player
// already placed earlier leaves a later place empty.
constexpr std::array<std::int32_t*, 19> kDefencePlaces = {
    &g_oLineup.g_lLDE,     &g_oLineup.g_lRDE,     &g_oLineup.g_lLDT,     &g_oLineup.g_lRDT,     &g_oLineup.g_lDL5,
    &g_oLineup.g_lSLB,     &g_oLineup.g_lWLB,     &g_oLineup.g_alILB[1], &g_oLineup.g_alILB[2], &g_oLineup.g_alLB[1],
    &g_oLineup.g_alLB[2],  &g_oLineup.g_alLB[3],  &g_oLineup.g_alCB[1],  &g_oLineup.g_alCB[2],  &g_oLineup.g_lSS,
    &g_oLineup.g_lFS,      &g_oLineup.g_lS,       &g_oLineup.g_alDB[1],  &g_oLineup.g_alDB[2]};

// A backup brought in by rotation or fatigue may already stand on the other side
// (the charts list some players in two places): the earlier place keeps him.
// Gives the marks of the players left standing.
[[gnu::always_inline]] inline std::uint64_t ClearDefenceDoubles() {
    return involvement::ClearLaterDoublesAt<kDefencePlaces>(std::make_index_sequence<kDefencePlaces.size()>{});
}

// Whether any place holds the id: every place is compared, each at its own
// fixed address and without a branch, since nearly every answer is "no".
template <std::size_t... I>
bool AnyDefencePlaceHolds(std::int32_t lId, std::index_sequence<I...>) {
    return ((*kDefencePlaces[I] == lId) | ...);
}

// The user sets the defence himself: the game is shown, his team is on defence
// and the "CPU sub" toggle of his side is off.
bool IsManualDefence(const clsGameInfo& g) {
    if (g_iWatchMode < 1)
        return false;
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    if (g_oHomeTeam->Id == iUser)
        return IsAwaySide(g.sTeamWBall) && g_oWatch.aiCPUSub[2] == 0;
    if (g_oAwayTeam->Id == iUser)
        return IsHomeSide(g.sTeamWBall) && g_oWatch.aiCPUSub[1] == 0;
    return false;
}

// The user calls the defence of the game shown: the computer does not audible.
bool IsUserCalledDefence(const clsGameInfo& g) {
    return g_iWatchMode > 0 && g_oWatch.iCallPlays == 1 &&
           ((g_oWatch.iUser == 1 && !IsAwaySide(g.sTeamWBall)) || (g_oWatch.iUser == 2 && !IsHomeSide(g.sTeamWBall)));
}

// The computer's answer to the offensive personnel. The d100 comes before
// anything else is looked at; a choice the catalogue lacks keeps the call.
// Only the answers to a pass call and to a run from the goal-line formations
// look at the offence's receivers and tight ends, so only they read them.
void RunAudible(std::shared_ptr<clsDefPlay>& oPlay, const clsTeam& oDefence, const clsGameInfo& g) {
    const std::int16_t r = D100();
    const std::int16_t O = g.iOPlayType;
    const std::int16_t F = oPlay->Formation;
    const std::int16_t T = oPlay->PlayType;
    const bool bNickelFront = F == 10 || F == 4; // already five defensive backs
    modFormations::OffPersonnel n{0, 0, 0, 0, 0};
    if (O >= 3 || F == 7 || F == 8)
        modFormations::GetFormationPersonnel(n.NumRB, n.NumFB, n.NumWR, n.NumTE, n.NumWB);
    const std::int16_t iNumWR = n.NumWR;
    const std::int16_t iNumTE = n.NumTE;
    std::int16_t iNew = 0;
    if (O >= 3 && iNumWR >= 4) {
        if (r >= 81)
            iNew = oDefence.ChooseDefAudible(3);
        else if (r >= 71 && !bNickelFront)
            iNew = oDefence.ChooseDefFormPlay(7, T);
        else if (r >= 61 && r <= 70)
            iNew = oDefence.ChooseDefFormPlay(8, T);
    } else if (O >= 3 && iNumWR == 3) {
        if (r >= 81)
            iNew = oDefence.ChooseDefAudible(3);
        else if (r >= 71 && !bNickelFront)
            iNew = oDefence.ChooseDefFormPlay(7, T);
    } else if (O <= 2 && (F == 7 || F == 8) && iNumTE >= 2) {
        if (r >= 61)
            iNew = oDefence.ChooseDefAudible(1);
        else if (r <= 59)
            iNew = oDefence.ChooseDefFormPlay(modFormations::GetBaseDefFormation(oDefence.iDefense), T);
    } else if (O >= 3) {
        if (r >= 81)
            iNew = oDefence.ChooseDefAudible(3);
    }
    if (iNew <= 0)
        return;
    if (auto pNew = modGlobals::g_oDefPlays->ItemById(iNew))
        oPlay = pNew;
}

class DefenceChooser {
public:
    DefenceChooser(const clsGameInfo& g, const clsDefDepth& d, bool bManual) : m_g(g), m_d(d), m_bManual(bManual) {}

    void Choose(const clsDefPlay& p) {
        ChooseEnds();
        ChooseTackles(p);
        ChooseLinebackers(p);
        ChooseSecondary(p);
    }

private:
    static void Fatigue(std::int32_t& lSlot, std::int32_t lBackup) {
        if (lSlot != 0 && IsTired(lSlot))
            lSlot = lBackup;
    }
    // A backup who differs from the partner and is filled comes in by the
    // rotation roll, else when the player is tired.
    static void RotateOrRest(std::int32_t& lSlot, std::int32_t lBackup, std::int16_t iPercent) {
        if (D100() > iPercent)
            lSlot = lBackup;
        else
            Fatigue(lSlot, lBackup);
    }

    void ChooseEnds() {
        const std::int32_t LDE2 = m_d.GetLDE(2), RDE1 = m_d.GetRDE(1), RDE2 = m_d.GetRDE(2);
        if (!involvement::IsPassingDown(m_g)) {
            if (m_bManual) {
                g_lLDE = m_d.GetLDE(1);
                g_lRDE = RDE1;
                return;
            }
            g_lLDE = D100() > m_d.PlayLDE && LDE2 != RDE1 && LDE2 != 0 ? LDE2 : m_d.GetLDE(1);
            g_lRDE = RDE1;
            if (D100() > m_d.PlayRDE && RDE2 != g_lLDE && RDE2 != 0)
                g_lRDE = RDE2;
            if (RDE2 != 0)
                Fatigue(g_lRDE, RDE2);
            if (LDE2 != 0)
                Fatigue(g_lLDE, LDE2);
            return;
        }
        if (m_bManual) {
            g_lLDE = m_d.GetPDE(1);
            g_lRDE = m_d.GetPDE(2);
            return;
        }
        g_lLDE = D100() > m_d.PlayLDE && m_d.GetPDE(3) != 0 ? m_d.GetPDE(3) : m_d.GetPDE(1);
        const std::int32_t PDE4 = m_d.GetPDE(4);
        if (D100() > m_d.PlayRDE && PDE4 != g_lLDE && PDE4 != 0)
            g_lRDE = PDE4;
        else if (m_d.GetPDE(2) != g_lLDE)
            g_lRDE = m_d.GetPDE(2);
        else if (m_d.GetPDE(1) != g_lLDE)
            g_lRDE = m_d.GetPDE(1);
    }

    void ChooseTackles(const clsDefPlay& p) {
        const bool bPassing = involvement::IsPassingDown(m_g);
        const std::int32_t PDT1 = m_d.GetPDT(1), PDT2 = m_d.GetPDT(2), PDT3 = m_d.GetPDT(3);
        if (p.NumDT < 1) {
            g_lLDT = 0;
        } else if (m_bManual) {
            g_lLDT = PDT1;
        } else if (bPassing) {
            g_lLDT = D100() > m_d.PlayLDT && PDT2 != PDT1 && PDT2 != 0 ? PDT2 : PDT1;
        } else {
            const std::int32_t LDT2 = m_d.GetLDT(2);
            g_lLDT = m_d.GetLDT(1);
            if (D100() > m_d.PlayLDT && LDT2 != m_d.GetRDT(1) && LDT2 != 0)
                g_lLDT = LDT2;
            if (LDT2 != 0)
                Fatigue(g_lLDT, LDT2);
        }

        if (p.NumDT != 2) {
            g_lRDT = 0;
        } else if (m_bManual) {
            g_lRDT = PDT2;
        } else if (bPassing) {
            if (D100() > m_d.PlayRDT && PDT3 != g_lLDT && PDT3 != 0)
                g_lRDT = PDT3;
            else if (PDT1 != g_lLDT)
                g_lRDT = PDT1;
            else if (PDT2 != g_lLDT)
                g_lRDT = PDT2;
        } else {
            const std::int32_t RDT2 = m_d.GetRDT(2);
            g_lRDT = D100() > m_d.PlayRDT && RDT2 != g_lLDT && RDT2 != 0 ? RDT2 : m_d.GetRDT(1);
            if (RDT2 != 0)
                Fatigue(g_lRDT, RDT2);
        }

        if (p.NumDL == 1) {
            g_lDL5 = m_d.GetDLDepth(1);
            if (!m_bManual && m_d.GetDLDepth(2) != 0)
                Fatigue(g_lDL5, m_d.GetDLDepth(2));
        } else {
            g_lDL5 = 0;
        }
    }

    void ChooseLinebackers(const clsDefPlay& p) {
        if (p.NumOLB >= 1) {
            g_lSLB = m_d.GetSLB(1);
            const std::int32_t SLB2 = m_d.GetSLB(2);
            if (!m_bManual && SLB2 != m_d.GetWLB(1) && SLB2 != 0)
                RotateOrRest(g_lSLB, SLB2, m_d.PlaySLB);
        } else {
            g_lSLB = 0;
        }
        if (p.NumOLB == 2) {
            g_lWLB = m_d.GetWLB(1);
            const std::int32_t WLB2 = m_d.GetWLB(2);
            if (!m_bManual && WLB2 != g_lSLB && WLB2 != 0)
                RotateOrRest(g_lWLB, WLB2, m_d.PlayWLB);
        } else {
            g_lWLB = 0;
        }

        g_alILB[1] = g_alILB[2] = 0;
        const std::int32_t MLB2 = m_d.GetMLB(2);
        if (p.NumILB == 1) {
            g_alILB[1] = m_d.GetMLB(1);
            if (!m_bManual && MLB2 != 0)
                RotateOrRest(g_alILB[1], MLB2, m_d.PlayMLB);
        } else if (p.NumILB == 2) {
            g_alILB[1] = m_d.GetMLB(1);
            g_alILB[2] = m_d.GetRILB(1);
            if (!m_bManual) {
                if (MLB2 != g_alILB[2] && MLB2 != 0)
                    RotateOrRest(g_alILB[1], MLB2, m_d.PlayMLB);
                const std::int32_t RILB2 = m_d.GetRILB(2);
                if (RILB2 != g_alILB[1] && RILB2 != 0)
                    RotateOrRest(g_alILB[2], RILB2, m_d.PlayRILB);
            }
        }

        g_alLB[1] = g_alLB[2] = g_alLB[3] = 0;
        if (p.NumLB >= 1) {
            g_alLB[1] = m_d.GetLBDepth(1);
            if (!m_bManual)
                Fatigue(g_alLB[1], m_d.GetLBDepth(2));
        }
        if (p.NumLB >= 2) {
            g_alLB[2] = m_d.GetLBDepth(2);
            if (!m_bManual) {
                if (g_alLB[2] == g_alLB[1])
                    g_alLB[2] = m_d.GetLBDepth(3);
                else
                    Fatigue(g_alLB[2], m_d.GetLBDepth(3));
            }
        }
        if (p.NumLB >= 3) {
            if (m_bManual) {
                g_alLB[3] = m_d.GetLBDepth(3);
            } else {
                g_alLB[3] = m_d.GetLBDepth(3);
                if (g_alLB[3] == g_alLB[2])
                    g_alLB[3] = m_d.GetLBDepth(4) != 0 ? m_d.GetLBDepth(4) : m_d.GetLBDepth(1);
            }
        }
    }

    void ChooseSecondary(const clsDefPlay& p) {
        g_alCB[1] = g_alCB[2] = 0;
        const std::int32_t SCB1 = m_d.GetSCB(1);
        if (p.NumCB == 1) {
            g_alCB[1] = m_d.GetPCB(1);
            if (!m_bManual && SCB1 != 0)
                RotateOrRest(g_alCB[1], SCB1, m_d.PlayPCB);
        } else if (p.NumCB == 2) {
            g_alCB[1] = m_d.GetPCB(1);
            g_alCB[2] = SCB1;
            if (!m_bManual && p.NumDB <= 0) {
                const std::int32_t PCB2 = m_d.GetPCB(2), SCB2 = m_d.GetSCB(2);
                if (PCB2 != g_alCB[2] && PCB2 != 0)
                    RotateOrRest(g_alCB[1], PCB2, m_d.PlayPCB);
                if (SCB2 != g_alCB[1] && SCB2 != 0 && (D100() > m_d.PlaySCB || IsTired(g_alCB[2])))
                    g_alCB[2] = SCB2;
            }
        }

        // The safeties rotate only when the play has no extra backs.
        if (p.NumFS == 1) {
            const std::int32_t FS2 = m_d.GetFS(2);
            g_lFS = !m_bManual && D100() > m_d.PlayFS && FS2 != 0 && p.NumDB == 0 ? FS2 : m_d.GetFS(1);
        } else {
            g_lFS = 0;
        }
        if (p.NumSS == 1) {
            const std::int32_t SS2 = m_d.GetSS(2);
            g_lSS = !m_bManual && D100() > m_d.PlaySS && SS2 != 0 && p.NumDB == 0 ? SS2 : m_d.GetSS(1);
        } else {
            g_lSS = 0;
        }

        g_alDB[1] = g_alDB[2] = 0;
        if (p.NumDB >= 1)
            g_alDB[1] = m_d.GetDBDepth(1);
        if (p.NumDB == 2)
            g_alDB[2] = m_d.GetDBDepth(2);

        // The single safety is placed once the doubles are cleared.
    }

    const clsGameInfo& m_g;
    const clsDefDepth& m_d;
    const bool m_bManual;
};

// The doubles cleared, then the single safety: the first free safety of
// either list, starters first. Looked for once the others are cleared, he
// finds the same players on the field (the clearing only empties second
// places), and a candidate whose mark is not among theirs is free at once.
// A safety left in the place by an earlier call counts as taken; when nobody
// is free he stays, and is cleared as if he had stood through the clearing.
void ClearDoublesAndPlaceSingleSafety(const clsDefDepth& d) {
    static constexpr std::pair<DefList, std::int16_t> kLadder[] = {
        {&clsDefDepth::GetFS, 1}, {&clsDefDepth::GetSS, 1}, {&clsDefDepth::GetFS, 2}, {&clsDefDepth::GetSS, 2},
        {&clsDefDepth::GetSS, 3}, {&clsDefDepth::GetFS, 3}, {&clsDefDepth::GetSS, 4}, {&clsDefDepth::GetSS, 5},
        {&clsDefDepth::GetFS, 4}, {&clsDefDepth::GetFS, 5}};
    const std::int32_t lEarlier = g_lS;
    g_lS = 0;
    const std::uint64_t llStanding = ClearDefenceDoubles();
    g_lS = lEarlier;
    for (const auto& [list, n] : kLadder) {
        const std::int32_t lId = (d.*list)(n);
        if (lId == 0 || lId == lEarlier)
            continue;
        if ((llStanding & involvement::StandingMark(lId)) == 0 || IsDefenseSlotTaken(lId) == 0) {
            g_lS = lId;
            return;
        }
    }
    if (lEarlier != 0)
        ClearDefenceDoubles();
}

void SetBlitzFlags(const clsDefPlay& p) {
    if (p.Formation == 7 || p.Formation == 8) {
        g_aiLBBlitz[1] = p.BlitzSAM;
        g_aiLBBlitz[2] = p.BlitzWIL;
        g_aiLBBlitz[3] = p.BlitzMIKE;
    } else {
        g_aiLBBlitz[1] = p.BlitzMIKE;
        g_aiLBBlitz[2] = p.BlitzRILB;
        g_iSLBBlitz = p.BlitzSAM;
        g_iWLBBlitz = p.BlitzWIL;
    }
    g_aiCBBlitz[1] = p.BlitzLCB;
    g_aiCBBlitz[2] = p.BlitzRCB;
    g_iSSBlitz = p.BlitzSS;
    g_iFSBlitz = p.BlitzFS;
    g_iSBlitz = p.BlitzS;
    g_aiDBBlitz[1] = p.BlitzDB1;
    g_aiDBBlitz[2] = p.BlitzDB2;
}

// A flag whose place the play leaves empty names nobody: the Dime's linebacker
// call, for one, flags a third list linebacker the Dime never fields.
void ClearFlagsOfEmptyPlaces() {
    auto keep = [](std::int16_t& iFlag, bool bFilled) {
        if (!bFilled)
            iFlag = 0;
    };
    keep(g_iSLBBlitz, g_lSLB != 0);
    keep(g_iWLBBlitz, g_lWLB != 0);
    keep(g_aiLBBlitz[1], g_alILB[1] != 0 || g_alLB[1] != 0);
    keep(g_aiLBBlitz[2], g_alILB[2] != 0 || g_alLB[2] != 0);
    keep(g_aiLBBlitz[3], g_alLB[3] != 0);
    keep(g_aiCBBlitz[1], g_alCB[1] != 0);
    keep(g_aiCBBlitz[2], g_alCB[2] != 0);
    keep(g_iSSBlitz, g_lSS != 0);
    keep(g_iFSBlitz, g_lFS != 0);
    keep(g_iSBlitz, g_lS != 0);
    keep(g_aiDBBlitz[1], g_alDB[1] != 0);
    keep(g_aiDBBlitz[2], g_alDB[2] != 0);
}

// Entries from..to of one depth list, in the order a fill-in tries them.
struct Entries {
    DefList list;
    std::int16_t iFrom;
    std::int16_t iTo;
};

// Puts the first candidate who is not on the field into the empty slot.
void FillEmptySlot(const clsDefDepth& d, std::int32_t& lSlot, std::span<const Entries> order) {
    for (const Entries& e : order)
        for (std::int16_t n = e.iFrom; n <= e.iTo; ++n) {
            const std::int32_t lId = (d.*e.list)(n);
            if (IsDefenseSlotTaken(lId) == 0) {
                lSlot = lId;
                return;
            }
        }
}

// The fill-in of the team's chart (FillDefenseSlots without the team), laid
// out in the snap's choice, which runs it at every snap.
[[gnu::always_inline]] inline void FillDefensePlaces(const clsDefDepth& d, const clsDefPlay& p);

// Nearly every slot is filled by the choice before: the check is made where
// the slot is named, and only an empty one used by the play is searched for.
inline void FillSlot(const clsDefDepth& d, std::int32_t& lSlot, bool bUsed, std::span<const Entries> order) {
    if (bUsed && lSlot == 0)
        FillEmptySlot(d, lSlot, order);
}

} // namespace

std::int16_t IsDefenseSlotTaken(std::int32_t lPlayerId) {
    if (lPlayerId == 0)
        return 1;
    // The fill-in and the single safety ask this of every candidate they pass,
    // and nearly every answer is "free": every place is compared, without a
    // branch each, rather than stopping at the first match.
    return AnyDefencePlaceHolds(lPlayerId, std::make_index_sequence<kDefencePlaces.size()>{}) ? 1 : 0;
}

void SetDefensivePersonnel(std::shared_ptr<clsDefPlay>& oPlay) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iOffForm == 0 || !oPlay)
        return;
    const bool bManual = IsManualDefence(g);
    const clsTeam& oDefence = IsHomeSide(g.sTeamWBall) ? *g_oAwayTeam : *g_oHomeTeam;
    g.iDefForm = oPlay->Formation;
    g.iDPlayType = oPlay->PlayType;
    if (!IsUserCalledDefence(g)) {
        RunAudible(oPlay, oDefence, g);
        g.iDefForm = oPlay->Formation;
        g.iDPlayType = oPlay->PlayType;
    }
    modGlobalFunctions::YieldIfInputPending();
    g_iDefTeamId = oDefence.Id;
    // One hold on the chart for the choice and the fill-in.
    const std::shared_ptr<clsDefDepth> pChart = oDefence.DefDepth();
    const clsDefDepth& oChart = *pChart;
    DefenceChooser(g, oChart, bManual).Choose(*oPlay);
    if (oPlay->NumS == 1)
        ClearDoublesAndPlaceSingleSafety(oChart);
    else
        ClearDefenceDoubles();
    SetBlitzFlags(*oPlay);
    FillDefensePlaces(oChart, *oPlay);
    ClearFlagsOfEmptyPlaces();
}

void FillDefenseSlots(const clsTeam& oTeam, const clsDefPlay& p) { FillDefensePlaces(*oTeam.DefDepth(), p); }

namespace {

inline void FillDefensePlaces(const clsDefDepth& d, const clsDefPlay& p) {
    using D = clsDefDepth;
    // The fill-in orders are fixed tables, not lists built at every snap for
    // slots that are mostly filled already.
    static constexpr Entries kLDE[] = {
        {&D::GetLDE, 1, 5}, {&D::GetRDE, 1, 5}, {&D::GetLDT, 1, 3}, {&D::GetRDT, 1, 3}, {&D::GetDLDepth, 1, 1}};
    static constexpr Entries kRDE[] = {
        {&D::GetRDE, 1, 5}, {&D::GetLDE, 1, 5}, {&D::GetLDT, 1, 3}, {&D::GetRDT, 1, 3}, {&D::GetDLDepth, 1, 1}};
    static constexpr Entries kLDT[] = {
        {&D::GetLDT, 1, 5}, {&D::GetRDT, 1, 5}, {&D::GetLDE, 1, 3}, {&D::GetRDE, 1, 3}, {&D::GetDLDepth, 1, 1}};
    static constexpr Entries kRDT[] = {
        {&D::GetRDT, 1, 5}, {&D::GetLDT, 1, 5}, {&D::GetLDE, 1, 3}, {&D::GetRDE, 1, 3}, {&D::GetDLDepth, 1, 1}};
    static constexpr Entries kDL5[] = {
        {&D::GetDLDepth, 1, 5}, {&D::GetRDT, 1, 3}, {&D::GetLDT, 1, 3}, {&D::GetLDE, 1, 3}, {&D::GetRDE, 1, 3}};
    static constexpr Entries kSLB[] = {{&D::GetSLB, 1, 5}, {&D::GetWLB, 1, 5}, {&D::GetMLB, 1, 3}, {&D::GetRILB, 1, 3}};
    static constexpr Entries kWLB[] = {{&D::GetWLB, 1, 5}, {&D::GetSLB, 1, 5}, {&D::GetMLB, 1, 3}, {&D::GetRILB, 1, 3}};
    static constexpr Entries kILB[] = {{&D::GetMLB, 1, 5}, {&D::GetRILB, 1, 5}, {&D::GetSLB, 1, 3}, {&D::GetWLB, 1, 3}};
    static constexpr Entries kLB[] = {{&D::GetMLB, 1, 3}, {&D::GetSLB, 1, 3}, {&D::GetWLB, 1, 3}, {&D::GetRILB, 1, 3},
                                      {&D::GetMLB, 4, 5}, {&D::GetSLB, 4, 5}, {&D::GetWLB, 4, 5}};
    static constexpr Entries kCB[] = {
        {&D::GetPCB, 1, 5}, {&D::GetSCB, 1, 5}, {&D::GetSS, 1, 3}, {&D::GetFS, 1, 3}, {&D::GetDBDepth, 1, 5}};
    static constexpr Entries kSS[] = {
        {&D::GetSS, 1, 5}, {&D::GetFS, 1, 5}, {&D::GetPCB, 1, 3}, {&D::GetSCB, 1, 3}, {&D::GetDBDepth, 1, 5}};
    static constexpr Entries kFS[] = {
        {&D::GetFS, 1, 5}, {&D::GetSS, 1, 5}, {&D::GetPCB, 1, 3}, {&D::GetSCB, 1, 3}, {&D::GetDBDepth, 1, 5}};
    static constexpr Entries kDB[] = {
        {&D::GetPCB, 1, 3}, {&D::GetSCB, 1, 3}, {&D::GetSS, 1, 3}, {&D::GetFS, 1, 3}, {&D::GetDBDepth, 1, 5}};
    FillSlot(d, g_lLDE, true, kLDE);
    FillSlot(d, g_lRDE, true, kRDE);
    FillSlot(d, g_lLDT, p.NumDT >= 1, kLDT);
    FillSlot(d, g_lRDT, p.NumDT == 2, kRDT);
    FillSlot(d, g_lDL5, p.NumDL == 1, kDL5);
    FillSlot(d, g_lSLB, p.NumOLB >= 1, kSLB);
    FillSlot(d, g_lWLB, p.NumOLB == 2, kWLB);
    FillSlot(d, g_alILB[1], p.NumILB >= 1, kILB);
    FillSlot(d, g_alILB[2], p.NumILB == 2, kILB);
    for (std::size_t i = 1; i <= 3; ++i)
        FillSlot(d, g_alLB[i], p.NumLB >= static_cast<std::int16_t>(i), kLB);
    for (std::size_t i = 1; i <= 2; ++i)
        FillSlot(d, g_alCB[i], p.NumCB >= static_cast<std::int16_t>(i), kCB);
    FillSlot(d, g_lSS, p.NumSS >= 1, kSS);
    FillSlot(d, g_lFS, p.NumFS >= 1, kFS);
    // The lone safety looks for a strong safety first, as the strong safety's slot does.
    FillSlot(d, g_lS, p.NumS >= 1, kSS);
    FillSlot(d, g_alDB[1], p.NumDB >= 1, kDB);
    FillSlot(d, g_alDB[2], p.NumDB == 2, kDB);
}

} // namespace

} // namespace modSimEngine
