// The computer's redshirts when the season starts: young players nobody needs
// in the main entries sit the year out while their position keeps its minimum.
#include "league/modRosterAI.h"

#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/modDepthChartAI.h"

namespace modRosterAI {

// Marks redshirts on the teams whose GetHumanRosterAI option is 0, working from freshly filled
// depth charts. RedshirtAndFillDepth fills a team's charts, walks its roster, sets the flags of
// the players who pass, then fills the charts again. IsRedshirtCandidate reads the charts as they
// stand, so the first fill has to come before the walk.
std::int16_t IsRedshirtCandidate(std::int32_t lPlayerId, std::int16_t iTeamId) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!pTeam)
        return 0;
    const clsOffDepth& o = *pTeam->OffDepth();
    const clsDefDepth& d = *pTeam->DefDepth();
    const clsSTDepth& st = *pTeam->STDepth();
    using O = clsOffDepth::eSlot;
    using D = clsDefDepth::eSlot;
    // Only entries 1 and 2 of a slot hold a player back. A quarterback listed second gives 0; one
    // listed third gives 1, unless another slot or a first place among the kickers and returners
    // holds him.
    for (std::int16_t e = 1; e <= 2; ++e) {
        for (const O s : {O::C, O::LG, O::RG, O::RT, O::LT, O::FB, O::QB, O::RB, O::Wingback, O::TE, O::SE, O::FL,
                          O::ThirdWR})
            if (o.GetSlotEntry(s, e) == lPlayerId)
                return 0;
        for (const D s : {D::LDE, D::LDT, D::RDE, D::RDT, D::MLB, D::SLB, D::WLB, D::PCB, D::SCB, D::DBDepth, D::SS,
                          D::FS})
            if (d.GetSlotEntry(s, e) == lPlayerId)
                return 0;
    }
    if (st.GetK(1) == lPlayerId || st.GetP(1) == lPlayerId || st.GetKR(1) == lPlayerId || st.GetPR(1) == lPlayerId)
        return 0;
    return 1;
}

void RedshirtAndFillDepth() {
    const std::int32_t lTeams = modGlobals::g_oTeams->Count();
    for (std::int32_t t = 1; t <= lTeams; ++t) {
        const auto pTeam = modGlobals::g_oTeams->Item(t);
        if (!pTeam || modGlobals::g_oOptions->GetHumanRosterAI(pTeam->Id) != 0)
            continue;
        const std::string sTeam = std::to_string(pTeam->Id);
        modDepthChartAI::FillDepthCharts(sTeam, 0);
        // The charts of the first fill protect; they are rebuilt only after the roster pass.
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
            // The tests on the player's own fields come first, so the depth count and the chart
            // search run only for those who pass them. A player already redshirted fails here, and
            // a repeated pass leaves him as he is.
            if (p && p->iTransfer == 0 && p->iRedshirt == 0 && p->iYear != 4 &&
                modGlobalFunctions::PositionDepthIsEnough(p->pos, pTeam->Id, 0) == 1 &&
                IsRedshirtCandidate(p->Id, pTeam->Id) == 1) {
                p->iRedshirt = 1;
                p->Active = 2;
            }
            modGlobalFunctions::YieldIfInputPending();
        }
        // Filled again because the walk may have changed iRedshirt and Active since the first
        // fill.
        modDepthChartAI::FillDepthCharts(sTeam, 0);
        modGlobalFunctions::ProgressTick(0);
    }
}

} // namespace modRosterAI
