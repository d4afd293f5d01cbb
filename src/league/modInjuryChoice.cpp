// Who is hurt on a play: the candidates of the unit that took part, each only
// while the player behind him can step in, and the score that picks one.
#include "league/modInjury.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/PlayerIdList.h"
#include "engine/SideText.h"

namespace modInjury {

namespace {

using modRandom::RandomInteger;
using modSimEngine::ePlayKind;

// The candidates of a unit, in their places: at most the eighteen places of
// the offence (quarterback, five linemen, two backs, five receivers, two wing
// backs, three ends); the defence lists sixteen and a kick twelve.
using CandidateList = PlayerIdList<18>;

clsTeam& TeamOfSide(const std::string& sSide) {
    return IsHomeSide(sSide) ? *modSimEngine::g_oHomeTeam : *modSimEngine::g_oAwayTeam;
}

// The candidates of a kick in their fixed places; a place whose condition
// fails holds 0.
CandidateList KickCandidates(ePlayKind eKind, bool bKicking, const clsSTDepth& st) {
    CandidateList list;
    auto coverage = [&](std::int16_t iLast) {
        for (std::int16_t i = 1; i <= iLast; ++i)
            list.push_back(st.GetCoverage(i));
    };
    auto behind = [&](std::int32_t lPlayer, std::int32_t lBackup) {
        list.push_back(IsPlayerAvailable(lBackup) == 1 ? lPlayer : 0);
    };
    if (!bKicking) {
        coverage(9);
        if (eKind == ePlayKind::Kickoff) {
            behind(st.GetKR(1), st.GetKR(2));
            behind(st.GetKR(2), st.GetKR(3));
        } else {
            behind(st.GetPR(1), st.GetPR(2));
            behind(st.GetPR(2), st.GetPR(3));
        }
    } else if (eKind == ePlayKind::FieldGoal) {
        coverage(8);
        behind(st.GetK(1), st.GetK(2));
        list.push_back(st.GetLS(1));
        list.push_back(st.GetHolder(1));
    } else if (eKind == ePlayKind::Punt) {
        coverage(9);
        behind(st.GetP(1), st.GetP(2));
        list.push_back(st.GetLS(1));
    } else {
        coverage(10);
        behind(st.GetKO(1), st.GetKO(2));
    }
    return list;
}

// The candidates of one side's chart: a lineup slot is taken while the backup
// of its chart slot can play; some rows also ask for a filled lineup slot.
template <class Chart>
struct Candidates {
    using S = typename Chart::eSlot;
    const Chart& c;
    CandidateList list;
    bool BackupOk(S eSlot) const { return IsPlayerAvailable(c.GetSlotEntry(eSlot, 2)) == 1; }
    // Takes its place even when the lineup slot is empty (the place then holds 0).
    void Always(std::int32_t lId, S eSlot) {
        if (BackupOk(eSlot))
            list.push_back(lId);
    }
    void Filled(std::int32_t lId, S eSlot) {
        if (lId > 0 && BackupOk(eSlot))
            list.push_back(lId);
    }
};

CandidateList OffenceCandidates(const clsOffDepth& o, const OnFieldLineup& l) {
    using S = clsOffDepth::eSlot;
    Candidates<clsOffDepth> k{o, {}};
    k.Always(l.g_lQB, S::QB);
    k.Always(l.g_lLT, S::LT);
    k.Always(l.g_lLG, S::LG);
    k.Always(l.g_lC, S::C);
    k.Always(l.g_lRG, S::RG);
    k.Always(l.g_lRT, S::RT);
    k.Filled(l.g_lRB, S::RB);
    k.Filled(l.g_lFB, S::FB);
    for (std::size_t i = 1; i <= 5; ++i)
        k.Filled(l.g_alWR[i], S::ThirdWR);
    for (std::size_t i = 1; i <= 2; ++i)
        k.Filled(l.g_alWB[i], S::Wingback);
    for (std::size_t i = 1; i <= 3; ++i)
        k.Filled(l.g_alTE[i], S::TE);
    return k.list;
}

CandidateList DefenceCandidates(const clsDefDepth& d, const OnFieldLineup& l) {
    using S = clsDefDepth::eSlot;
    Candidates<clsDefDepth> k{d, {}};
    k.Always(l.g_lLDE, S::LDE);
    k.Always(l.g_lRDE, S::RDE);
    k.Always(l.g_lLDT, S::LDT);
    k.Filled(l.g_lRDT, S::RDT);
    k.Filled(l.g_lDL5, S::DLDepth);
    k.Filled(l.g_lSLB, S::SLB);
    k.Filled(l.g_lWLB, S::WLB);
    k.Filled(l.g_alILB[1], S::MLB);
    k.Filled(l.g_alILB[2], S::RILB);
    // A defensive back goes down only when his backup is not at once the
    // starter of every other slot of the secondary named with him.
    auto secondary = [&](std::int32_t lId, S eSlot, std::initializer_list<S> others) {
        if (lId <= 0 || !k.BackupOk(eSlot))
            return;
        const std::int32_t lBackup = d.GetSlotEntry(eSlot, 2);
        bool bEverywhere = true;
        for (const S eOther : others)
            bEverywhere = bEverywhere && d.GetSlotEntry(eOther, 1) == lBackup;
        if (!bEverywhere)
            k.list.push_back(lId);
    };
    secondary(l.g_alCB[1], S::PCB, {S::SCB, S::FS, S::SS});
    secondary(l.g_alCB[2], S::SCB, {S::PCB, S::FS, S::SS});
    secondary(l.g_lSS, S::SS, {S::PCB, S::FS, S::SCB});
    secondary(l.g_lS, S::SS, {S::PCB, S::FS, S::SCB});
    secondary(l.g_lFS, S::FS, {S::SS, S::PCB, S::SCB});
    for (std::size_t i = 1; i <= 2; ++i)
        secondary(l.g_alDB[i], S::DBDepth, {S::SS, S::FS, S::PCB, S::SCB});
    return k.list;
}

// The roll a candidate of a play from scrimmage adds to his lack of durability.
std::int32_t ScrimmageRoll(const clsPlayer& p, std::int16_t iRushes) {
    const std::int32_t lForm = RandomInteger(1, 100);
    if (iRushes > 25)
        return RandomInteger(15, 40);
    if (p.pos != 1)
        return RandomInteger(1, 40);
    const std::int16_t iDur = p.PlayerAttr().Durability;
    if (iDur >= 60)
        return iRushes > 5 ? RandomInteger(15, 40) : RandomInteger(1, 40);
    if (lForm > 70)
        return iDur < 30 ? RandomInteger(35, 55) : RandomInteger(25, 45);
    if (lForm > 30)
        return RandomInteger(20, 40);
    return RandomInteger(1, 40);
}

} // namespace

std::int16_t IsPlayerAvailable(std::int32_t lPlayerId) {
    if (lPlayerId <= 0)
        return 0;
    // The league keeps its players: no shared hold is taken for the look.
    const clsPlayer* p = modGlobals::g_oPlayers->Lookup(lPlayerId);
    return p && p->TimeInjured == 0 ? 1 : 0;
}

bool IsScrimmageStarter(std::int32_t lPlayerId, const std::string& sSide) {
    const clsTeam& t = TeamOfSide(sSide);
    const clsOffDepth& o = *t.OffDepth();
    const clsDefDepth& d = *t.DefDepth();
    using O = clsOffDepth::eSlot;
    using D = clsDefDepth::eSlot;
    for (const O e : {O::QB, O::RB, O::FB, O::SE, O::FL, O::TE, O::LT, O::LG, O::C, O::RG, O::RT})
        if (o.GetSlotEntry(e, 1) == lPlayerId)
            return true;
    for (const D e : {D::LDE, D::RDE, D::LDT, D::SLB, D::WLB, D::MLB, D::PCB, D::SCB, D::FS, D::SS})
        if (d.GetSlotEntry(e, 1) == lPlayerId)
            return true;
    return d.GetSlotEntry(t.iDefense == 1 ? D::RDT : D::RILB, 1) == lPlayerId;
}

std::int32_t ChooseInjuredPlayer(const std::string& sSide) {
    const ePlayKind eKind = modSimEngine::g_ePlayKind;
    if (eKind == ePlayKind::FreeKick || eKind == ePlayKind::None)
        return 0;
    const clsTeam& oTeam = TeamOfSide(sSide);
    const bool bBall = SameSide(sSide, modSimEngine::g_sPlayBallSide);
    const bool bKick = eKind != ePlayKind::Scrimmage;
    CandidateList list;
    if (bKick)
        list = KickCandidates(eKind, bBall, *oTeam.STDepth());
    else if (bBall)
        list = OffenceCandidates(*oTeam.OffDepth(), modSimEngine::g_oLineup);
    else
        list = DefenceCandidates(*oTeam.DefDepth(), modSimEngine::g_oLineup);

    std::int32_t lHurt = 0;
    double dBest = 0;
    for (const std::int32_t lId : list) {
        if (lId <= 0)
            continue;
        const clsPlayer* p = modGlobals::g_oPlayers->Lookup(lId);
        if (!p)
            continue;
        double dScore = 0;
        if (bKick) {
            if (IsScrimmageStarter(lId, sSide))
                continue;
            dScore = RandomInteger(1, 40) + 100 - p->PlayerAttr().Durability;
        } else {
            // His game line, made when missing, as a look-up by the id's text makes it.
            const std::int16_t iRushes = modSimProbabilities::GameLine(lId)->iRBRushes;
            dScore = ScrimmageRoll(*p, iRushes) + 100 - p->PlayerAttr().Durability;
        }
        if (lHurt == 0 || dScore > dBest) {
            lHurt = lId;
            dBest = dScore;
        }
    }
    return lHurt;
}

} // namespace modInjury
