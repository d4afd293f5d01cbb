#include "playbook/clsDefPlay.h"

#include <stdexcept>

#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "playbook/modPlayerOveralls.h"

std::int16_t clsDefPlay::GetBlitzIds(std::array<std::int32_t, 12>& lPids, std::array<std::string, 12>& sPOS,
                                     const std::string& sTeamId) const {
    if (GetBlitzers() == 0)
        return 0;
    auto oTeam = modGlobals::g_oTeams->Item(sTeamId);
    // No team has no blitzers to name: the caller hears of it, rather than
    // reading the play as one where nobody blitzes.
    if (!oTeam)
        throw std::invalid_argument("no team with id " + sTeamId);
    const clsDefDepth& d = *oTeam->DefDepth();
    // The fronts without the outside/inside split take their linebackers from the
    // nickel linebacker slot.
    const bool bSplit = Formation < 5 || Formation == 6 || Formation == 9;
    std::int16_t k = 0;
    auto put = [&](std::int16_t iFlag, std::int32_t lId, const char* sLabel) {
        if (iFlag > 0) {
            ++k;
            lPids[static_cast<std::size_t>(k)] = lId;
            sPOS[static_cast<std::size_t>(k)] = std::string(sLabel);
        }
    };
    put(BlitzWIL, d.GetWLB(1), "WLB");
    put(BlitzSAM, d.GetSLB(1), "SLB");
    put(BlitzMIKE, bSplit ? d.GetMLB(1) : d.GetLBDepth(1), bSplit ? "MLB" : "LB1");
    put(BlitzRILB, bSplit ? d.GetRILB(1) : d.GetLBDepth(2), bSplit ? "ILB" : "LB2");
    put(BlitzSS, d.GetSS(1), "SS");
    put(BlitzFS, d.GetFS(1), "FS");
    // The single safety is the strong safety's backup, unless he is the free
    // safety already; then the nickel back goes.
    put(BlitzS, d.GetSS(2) == d.GetFS(1) ? d.GetDBDepth(1) : d.GetSS(2), "S");
    put(BlitzLCB, d.GetPCB(1), "PCB");
    put(BlitzRCB, d.GetSCB(1), "SCB");
    put(BlitzDB1, d.GetDBDepth(1), "NDB");
    put(BlitzDB2, d.GetDBDepth(2), "DDB");
    return k;
}

namespace {

double ComputePlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) {
    auto oPlayer = modGlobals::g_oPlayers->ItemById(lPId);
    if (!oPlayer)
        return 0;
    switch (iPos) {
    case 1: return oPlayer->PlayerSkills().KickReturn;
    case 2: return oPlayer->PlayerSkills().PuntReturn;
    case 3: return oPlayer->GetSTCover(oPlayer->pos);
    case 9: return oPlayer->GetDEOverall(iType);
    case 10: return oPlayer->GetDTOverall(iType);
    case 11: return oPlayer->GetILBOverall(iType);
    case 12: return oPlayer->GetOLBOverall(iType);
    case 13: return oPlayer->GetCBOverall(iType);
    case 14: return oPlayer->GetFSOverall(iType);
    case 15: return oPlayer->GetSSOverall(iType);
    default: return 0;
    }
}

} // namespace

double clsDefPlay::GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) {
    return modPlayerOveralls::Remembered('D', lPId, iPos, iType, &ComputePlayerOverall);
}

double clsDefPlay::GetDefTotal(std::int16_t /*iTeam*/, std::int16_t RunPass) const {
    using namespace modSimEngine;
    // Eighteen places, each rated by its position: the single safety (g_lS)
    // is not counted. The lineup's ids are the key, with the run or pass
    // reading last.
    static constexpr std::int16_t kPositions[] = {9, 9, 10, 10, 12, 12, 11, 11, 13, 13, 14, 15, 10, 12, 12, 12, 13, 13};
    constexpr std::size_t kPlaces = std::size(kPositions);
    const modPlayerOveralls::LineupTotals<kPlaces + 1>::Key key = {
        g_lRDE,    g_lLDE,    g_lLDT,    g_lRDT,    g_lSLB,    g_lWLB,    g_alILB[1], g_alILB[2], g_alCB[1], g_alCB[2],
        g_lFS,     g_lSS,     g_lDL5,    g_alLB[1], g_alLB[2], g_alLB[3], g_alDB[1],  g_alDB[2],  RunPass};
    constinit static modPlayerOveralls::LineupTotals<kPlaces + 1> totals;
    return totals.Get(key, [&] {
        double dTotal = 0;
        for (std::size_t i = 0; i < kPlaces; ++i)
            if (key[i] > 0)
                dTotal += GetPlayerOverall(key[i], kPositions[i], RunPass);
        return dTotal;
    });
}

double clsDefPlay::GetSTTotal(std::int16_t iTeam) const {
    // The team by its place in the list, not by its id.
    auto oTeam = modGlobals::g_oTeams->Item(iTeam);
    if (!oTeam)
        throw std::invalid_argument("no team at position " + std::to_string(iTeam) + " of the team list");
    const clsSTDepth& d = *oTeam->STDepth();
    double dTotal = 0;
    std::int16_t iReturners = 0;
    for (std::int16_t e = 1; e <= 2 && e <= NumKR; ++e, ++iReturners)
        dTotal += GetPlayerOverall(d.GetKR(e), 1, 0);
    for (std::int16_t e = 1; e <= 2 && e <= NumPR; ++e, ++iReturners)
        dTotal += GetPlayerOverall(d.GetPR(e), 2, 0);
    // An empty place still counts as one of the eleven.
    for (std::int16_t j = 1; j <= 11 - iReturners; ++j)
        dTotal += GetPlayerOverall(d.GetCoverage(j), 3, 0);
    return dTotal;
}

double clsDefPlay::GetTotal(std::int16_t iTeam, std::int16_t RunPass) const {
    return PlayType >= 4 ? GetSTTotal(iTeam) : GetDefTotal(iTeam, RunPass);
}
