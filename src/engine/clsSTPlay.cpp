/*
 * Sums the ratings of a team's special-teams starters: each role the play uses feeds one running
 * total and one place count, and coverage men fill the places that remain.
 */
#include "engine/clsSTPlay.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"

double clsSTPlay::GetTotal(std::int16_t iTeam) const {
    const auto pTeam = modGlobals::g_oTeams->Item(iTeam);
    if (!pTeam)
        return 0;
    const clsSTDepth& st = *pTeam->STDepth();
    auto player = [](std::int32_t lId) { return lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr; };
    double dTotal = 0;
    int iCount = 1;
    auto add = [&](std::int32_t lId, auto rating) {
        if (const auto p = player(lId))
            dTotal += rating(*p);
        // The place counts even when it is empty or its id finds no player, so a gap lowers the
        // sum instead of bringing in another coverage man.
        ++iCount;
    };
    if (NumHolder > 0)
        add(st.GetHolder(1), [](const clsPlayer& p) { return p.GetHolder(p.pos); });
    auto kickReturn = [](const clsPlayer& p) { return static_cast<double>(p.PlayerSkills().KickReturn); };
    auto puntReturn = [](const clsPlayer& p) { return static_cast<double>(p.PlayerSkills().PuntReturn); };
    if (NumKR > 0)
        add(st.GetKR(1), kickReturn);
    if (NumKR > 1)
        add(st.GetKR(2), kickReturn);
    if (NumPR > 0)
        add(st.GetPR(1), puntReturn);
    if (NumPR > 1)
        add(st.GetPR(2), puntReturn);
    if (NumK > 0)
        add(st.GetK(1), [](const clsPlayer& p) { return p.GetKOverall(); });
    if (NumP > 0)
        add(st.GetP(1), [](const clsPlayer& p) { return p.GetPOverall(); });
    if (NumLS > 0)
        add(st.GetLS(1), [](const clsPlayer& p) { return static_cast<double>(p.PlayerSkills().LongSnapping); });
    // Holder, kicker and snapper leave iCount at 4, so coverage men 1 to 7 take places 4 to 10,
    // unless kCoverage ends the loop first.
    for (std::int16_t i = 1; iCount <= 10 && i <= clsSTDepth::kCoverage; ++i)
        add(st.GetCoverage(i), [](const clsPlayer& p) { return p.GetSTCover(1); });
    return dTotal;
}
