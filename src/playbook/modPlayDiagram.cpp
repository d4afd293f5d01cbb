/*
 * Fills a marker and its label from a player record and checks that picture files exist.
 * FillPositionLabel builds the tip, records the player's id on both elements and gets the marker
 * picture through ExistingPicture, using TeamIdOf to read the team text. File checks are
 * remembered for the whole run.
 */
#include "playbook/modPlayDiagram.h"

#include "common/modNavigation.h"
#include "common/modScoutingView.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

#include <charconv>
#include <system_error>
#include <unordered_map>

namespace modPlayDiagram {

std::string ExistingPicture(const std::filesystem::path& path) {
    // The program folder's pictures do not change while the game runs, and a
    // watched game draws two diagrams a snap: each file is looked for once.
    static std::unordered_map<std::string, bool> found;
    // A miss is remembered too, so a picture added while the program runs stays unseen until a
    // restart.
    std::string sPath = path.string();
    auto it = found.find(sPath);
    if (it == found.end()) {
        // With an error code the check does not throw; a path that cannot be read counts as
        // missing.
        std::error_code ec;
        it = found.emplace(sPath, std::filesystem::is_regular_file(path, ec)).first;
    }
    return it->second ? sPath : std::string();
}

std::int16_t TeamIdOf(const std::string& sTeamId) {
    std::int16_t iId = 0;
    const auto [p, ec] = std::from_chars(sTeamId.data(), sTeamId.data() + sTeamId.size(), iId);
    // The whole text must be a number that fits: "12" gives 12, while "", "12a" and "40000" give
    // 0.
    return ec == std::errc() && p == sTeamId.data() + sTeamId.size() ? iId : 0;
}

std::int32_t FillPositionLabel(DiagramElement& oLabel, DiagramElement& oMarker, std::int32_t lPlayerId,
                               const std::string& sTeamId, std::int16_t iLabelMode) {
    const auto pPlayer = lPlayerId > 0 ? modGlobals::g_oPlayers->ItemById(lPlayerId) : nullptr;
    if (!pPlayer) {
        oLabel.sTooltip.clear();
        oLabel.lPlayerId = 0;
        oMarker.sPicture.clear();
        oMarker.lPlayerId = 0;
        return 0;
    }
    const clsPlayer& p = *pPlayer;
    std::string sTip = "#";
    sTip += std::to_string(p.iNumber);
    sTip += ' ';
    sTip += p.GetFullName();
    // Energy is read from the current game's statistics, so mode 1 relies on the player having a
    // line there.
    if (iLabelMode == 1 && p.Team == modGlobals::g_oConfig->iTeamSelected) {
        sTip += " (";
        sTip += std::to_string(modSimEngine::g_oGameStats.Line(p.Id)->Energy);
        sTip += "%)";
    }
    oLabel.sTooltip = sTip;
    oLabel.lPlayerId = p.Id;
    oMarker.lPlayerId = p.Id;
    // The scouting level follows the drawn team's id and the player's position, not p.Team.
    const std::int16_t iLevel = modScoutingView::GetScoutLevels(TeamIdOf(sTeamId), p.GetPos()).iLevel;
    oMarker.sPicture = ExistingPicture(modNavigation::GetPlayerMarkerImage(p.GetCurrStars(iLevel, 4), oLabel));
    return p.Id;
}

} // namespace modPlayDiagram
