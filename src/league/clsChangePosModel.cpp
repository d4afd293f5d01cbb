/*
 * Fills the texts of a position change, projects the player at a chosen target and carries out the
 * move. LoadChangePlayer stores the player and team ids that the later calls look up again, then
 * runs UpdatePlayerOptions for the preselected target. That call sets sChosen and iProjWeight, and
 * ChangePosition works from these two, so the move matches the projection last shown.
 */
#include "league/clsChangePosModel.h"

#include "common/modAudio.h"
#include "common/modRandom.h"
#include "platform/TextCodec.h"
#include "season/modRanking.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "league/modPlayerPos.h"
#include "platform/Host.h"
#include "platform/Numbers.h"

namespace {

const char* const kBeep = "\\audio\\interface\\beep.wav";

} // namespace

std::string clsChangePosModel::GetProjection(std::int16_t iEval) {
    switch (iEval) {
    case 1: return "Poor";
    case 2: return "Below Average";
    case 3: return "Average";
    case 4: return "Good";
    case 5: return "Very Good";
    default: return "-";
    }
}

bool clsChangePosModel::LoadChangePlayer(std::int32_t lPId, const std::string& sTeamId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPId);
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pPlayer || !pTeam) {
        platform::Host().ShowMessage("The player was not found.");
        return false;
    }
    g_lPId = lPId;
    g_sTeamId = sTeamId;
    const clsPlayer& p = *pPlayer;
    const std::string sPos = p.GetPos();

    const std::string sFull = p.GetFullName();
    // A full name of up to 17 characters is shown whole, a longer one abbreviated. The length is
    // counted in characters, not bytes, so an accented letter counts once.
    sName = (platform::CharacterCount(sFull) <= 17 ? sFull : p.GetAbbrName()) + ", " + sPos;
    g_iScout = pTeam->GetTeamScout(sPos);
    sRating = platform::FormatPattern(p.GetCurrStars(g_iScout, 0), "0.0") + " / " +
              platform::FormatPattern(p.GetFutureStars(g_iScout, 0), "0.0");
    sTotalCaption = "Total " + sPos + "s on roster";
    sTotal = std::to_string(pTeam->GetPosCount(p.pos));
    sYear = p.GetYearAbbr() + (p.iRedshirt > 0 ? "(RS)" : "");
    sCurrent = std::to_string(p.Weight);
    sTarget = std::to_string(p.iTargetWeight);

    targets.clear();
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
        if (iPos != p.pos) targets.push_back(modRanking::GetPosAbbr(iPos));
    // A quarterback's own position is missing from the list just built, so "QB" cannot be
    // preselected for him. This call also overwrites g_iScout with the target's level, so it has
    // to follow the star ratings formatted above.
    UpdatePlayerOptions(p.pos == 1 ? "RB" : "QB");
    return true;
}

void clsChangePosModel::UpdatePlayerOptions(const std::string& sTarget) {
    sChosen = sTarget;
    const std::int16_t iPos = modRanking::GetPosFromAbbr(sTarget);
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(g_lPId);
    sProjTotalCaption = "Total " + sTarget + "s";
    sProjTotal = pTeam ? std::to_string(pTeam->GetPosCount(iPos)) : "0";
    g_iScout = pTeam ? pTeam->GetTeamScout(sTarget) : std::int16_t{0};

    // These zeros stand when the player is gone: both projections then read "-", and the zero
    // weight makes CanChange refuse the move.
    std::int16_t iCurrent = 0, iFuture = 0, iWeight = 0;
    if (pPlayer) modPlayerPos::Project(*pPlayer, iPos, g_iScout, iCurrent, iFuture, iWeight);
    sProjCurrent = GetProjection(iCurrent);
    sProjPotential = GetProjection(iFuture);
    iProjWeight = iWeight > 0 ? iWeight : std::int16_t{0};
    // A projected weight of 220 shows as "210 - 230", the same bounds ChangePosition draws from.
    sProjTarget = iProjWeight > 0 ? std::to_string(iProjWeight - 10) + " - " + std::to_string(iProjWeight + 10) : "-";
}

std::string clsChangePosModel::ConfirmText() const {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(g_lPId);
    if (!pPlayer) return {};
    return "Are you sure you want to move " + pPlayer->GetFullName() + " from " + pPlayer->GetPos() + " to " +
           sChosen + "?";
}

bool clsChangePosModel::ChangePosition() {
    if (!CanChange()) return false;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(g_lPId);
    if (!pPlayer) return false;
    modAudio::PlaySoundFile(true, kBeep);
    if (platform::Host().AskYesNo(ConfirmText()) != 1) return false;
    // Drawn after the Yes, so a declined question uses up no random number.
    const auto iWeight = static_cast<std::int16_t>(modRandom::RandomInteger(iProjWeight - 10, iProjWeight + 10));
    if (!modPlayerPos::Move(*pPlayer, modRanking::GetPosFromAbbr(sChosen), iWeight)) return false;
    // Moved: the roster behind the window draws him again from the databases.
    modGlobals::ChangeMade();
    return true;
}

void clsChangePosModel::Cancel() { modAudio::PlaySoundFile(true, kBeep); }
