/*
 * Rates the players who would carry out a play and finds the one its first option slot names.
 * GetTotal sends kicking plays to a sum over a team's special-teams chart and the others to a sum
 * over the lineup held in the modSimEngine globals. Both sums get each rating through
 * GetPlayerOverall. The lineup globals and g_oGameInfo must describe the current snap before a
 * scrimmage total is asked for.
 */
#include "playbook/clsOffPlay.h"

#include <stdexcept>

#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "playbook/modPlayerOveralls.h"

// Receives the index as the caller gave it, before it is shifted to start at 0, so the message
// shows the caller's own number.
void clsOffPlay::ThrowSlot(std::int16_t iIndex) {
    throw std::out_of_range("play slot " + std::to_string(iIndex) + " is outside 1 to 5");
}

// Slot 1 is stored in element 0. SlotIndex throws before anything is assigned, so a bad index
// leaves the play unchanged.
void clsOffPlay::SetOption(std::int16_t iOption, std::int16_t iIndex) { m_aiOption[SlotIndex(iIndex)] = iOption; }
void clsOffPlay::SetRoute(const std::string& sRoute, std::int16_t iIndex) { m_asRoute[SlotIndex(iIndex)] = sRoute; }
std::string clsOffPlay::GetRoute(std::int16_t iIndex) const { return m_asRoute[SlotIndex(iIndex)]; }

std::int32_t clsOffPlay::GetPrimary(const std::string& sTeamId, std::string& sPOS) const {
    auto oTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!oTeam)
        return 0;
    const clsOffDepth& d = *oTeam->OffDepth();
    // Several codes share one chart column at different depths: 1, 8 and 9 are the first, second
    // and third running back, and 14 is the second man in the third receiver's column. The label
    // is set even if the chart returns no player.
    switch (GetOption(1)) {
    case 1: sPOS = "RB"; return d.GetRB(1);
    case 2: sPOS = "FB"; return d.GetFB(1);
    case 3: sPOS = "SE"; return d.GetSE(1);
    case 4: sPOS = "FL"; return d.GetFL(1);
    case 5: sPOS = "WR3"; return d.GetThirdWR(1);
    case 6: sPOS = "TE"; return d.GetTE(1);
    case 7: sPOS = "QB"; return d.GetQB(1);
    case 8: sPOS = "RB2"; return d.GetRB(2);
    case 9: sPOS = "RB3"; return d.GetRB(3);
    case 10: sPOS = "WB"; return d.GetWingback(1);
    case 11: sPOS = "WB2"; return d.GetWingback(2);
    case 12: sPOS = "TE2"; return d.GetTE(2);
    case 13: sPOS = "TE3"; return d.GetTE(3);
    case 14: sPOS = "WR4"; return d.GetThirdWR(2);
    default: return 0; // the fifth receiver has no chart entry of his own
    }
}

std::int16_t clsOffPlay::FindGameSituation() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    // Third down is tested first, so third and 1 gives 2 and not 1, while fourth and 2 gives 1.
    if (g.iDown == 3)
        return 2;
    if (g.iYardage < 3)
        return 1;
    return 0;
}

namespace {

// The meaning of iType depends on the position: GetOffTotal passes the game situation for the
// halfback, code 2, and run or pass for the others. The quarterback and codes from 20 up ignore
// it. The holder and coverage ratings go by the player's own position.
double ComputePlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) {
    auto oPlayer = modGlobals::g_oPlayers->ItemById(lPId);
    if (!oPlayer)
        return 0;
    switch (iPos) {
    case 1: return oPlayer->GetQBOverall(0);
    case 2: return oPlayer->GetRBOverall(iType);
    case 3: return oPlayer->GetFBOverall(iType);
    case 4: return oPlayer->GetWROverall(iType, 0);
    case 5: return oPlayer->GetTEOverall(iType);
    case 6: return oPlayer->GetOLOverall(iType);
    case 10: return oPlayer->GetWingBackOverall(iType);
    case 20: return oPlayer->GetHolder(oPlayer->pos);
    case 21: return oPlayer->GetKOverall();
    case 22: return oPlayer->GetPOverall();
    case 23: return oPlayer->PlayerSkills().LongSnapping;
    case 24: return oPlayer->GetSTCover(oPlayer->pos);
    default: return 0;
    }
}

} // namespace

double clsOffPlay::GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) {
    // ComputePlayerOverall is handed over as the way to work out a rating, so it must depend on
    // nothing beyond the three arguments and the player's data.
    return modPlayerOveralls::Remembered('O', lPId, iPos, iType, &ComputePlayerOverall);
}

double clsOffPlay::GetOffTotal(std::int16_t /*iTeam*/) const {
    // The lineup of the snap is the offence's, so the team is not consulted.
    using namespace modSimEngine;
    // The places in the order they are added (the quarterback, the line, the
    // backs, the receivers, the tight ends and the wingbacks), then the two
    // readings the overalls are looked up by.
    const std::int16_t iSituation = FindGameSituation();
    // Indexes 0 to 17 are the lineup, 18 is this play's own RunPass and 19 the situation. The
    // loops below rely on these positions, so moving an entry here means changing them too.
    // Anything else the sum comes to depend on must join the key, or lineups that differ only in
    // that would share a total.
    const modPlayerOveralls::LineupTotals<20>::Key key = {
        g_lQB,      g_lC,       g_lLG,      g_lRG,      g_lLT,      g_lRT,      g_lRB,
        g_lFB,      g_alWR[1],  g_alWR[2],  g_alWR[3],  g_alWR[4],  g_alWR[5],  g_alTE[1],
        g_alTE[2],  g_alTE[3],  g_alWB[1],  g_alWB[2],  RunPass,    iSituation};
    // One store for all plays, since it is static; plays with the same lineup, RunPass and
    // situation have equal keys.
    constinit static modPlayerOveralls::LineupTotals<20> totals;
    return totals.Get(key, [&] {
        double dTotal = 0;
        auto add = [&dTotal](std::int32_t lId, std::int16_t iPos, std::int16_t iType) {
            // An id of 0 or less is an empty place and adds nothing.
            if (lId > 0)
                dTotal += GetPlayerOverall(lId, iPos, iType);
        };
        add(key[0], 1, RunPass);
        for (std::size_t i = 1; i <= 5; ++i)
            add(key[i], 6, RunPass);
        // The halfback is the one place rated by the situation instead of by run or pass.
        add(key[6], 2, iSituation);
        add(key[7], 3, RunPass);
        for (std::size_t i = 8; i <= 12; ++i)
            add(key[i], 4, RunPass);
        for (std::size_t i = 13; i <= 15; ++i)
            add(key[i], 5, RunPass);
        for (std::size_t i = 16; i <= 17; ++i)
            add(key[i], 10, RunPass);
        return dTotal;
    });
}

double clsOffPlay::GetSTTotal(std::int16_t iTeam) const {
    // The team by its place in the list, not by its id.
    auto oTeam = modGlobals::g_oTeams->Item(iTeam);
    if (!oTeam)
        throw std::invalid_argument("no team at position " + std::to_string(iTeam) + " of the team list");
    const clsSTDepth& d = *oTeam->STDepth();
    double dTotal = 0;
    // Starts at 1 and so holds the number of the next man to add, not the number already added.
    std::int16_t iCount = 1;
    if (NumHolder > 0) {
        dTotal += GetPlayerOverall(d.GetHolder(1), 20, 0);
        ++iCount;
    }
    if (NumK > 0) {
        dTotal += GetPlayerOverall(d.GetK(1), 21, 0);
        ++iCount;
    }
    if (NumP > 0) {
        dTotal += GetPlayerOverall(d.GetP(1), 22, 0);
        ++iCount;
    }
    if (NumLS > 0) {
        dTotal += GetPlayerOverall(d.GetLS(1), 23, 0);
        ++iCount;
    }
    // Coverage fills the eleven.
    for (std::int16_t j = 1; iCount <= 11; ++j, ++iCount)
        dTotal += GetPlayerOverall(d.GetCoverage(j), 24, 0);
    return dTotal;
}

// iTeam matters only for kicking plays, where it is a place in the team list.
double clsOffPlay::GetTotal(std::int16_t iTeam) const { return PlayType >= 6 ? GetSTTotal(iTeam) : GetOffTotal(iTeam); }
