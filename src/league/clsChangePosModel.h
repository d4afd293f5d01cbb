// The position change window without the window: the player's standing, the
// target list, the projection at the chosen target as words and a weight
// range, the confirmation and the move. The window shows these texts and
// forwards the user's clicks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class clsChangePosModel {
public:
    // The word of a projected tier: 1 "Poor" .. 5 "Very Good", "-" otherwise.
    static std::string GetProjection(std::int16_t iEval);

    // Fills the player's side and preselects a target ("RB" for a quarterback,
    // else "QB"). False, after telling the user, when the player or the team
    // is not there; nothing else is filled then.
    bool LoadChangePlayer(std::int32_t lPId, const std::string& sTeamId);
    // A target chosen in the list: its count, the scouting level of the staff
    // in charge of it, the projection and the weight range.
    void UpdatePlayerOptions(const std::string& sTarget);

    // The change button lights and acts only with a projected weight.
    bool CanChange() const { return iProjWeight > 0; }
    std::string ConfirmText() const;
    // The change button: asks the user, then draws the new target weight within
    // the range shown and moves the player. True when he was moved; false when
    // the button does not act or the user answered No.
    bool ChangePosition();
    // The cancel button's sound; nothing changes.
    void Cancel();

    // --- State ---
    std::string g_sTeamId;
    std::int32_t g_lPId = 0;
    std::int16_t g_iScout = 0;

    // --- Texts of the player's side ---
    std::string sName, sRating, sTotalCaption, sTotal, sYear, sCurrent, sTarget;
    // --- The targets offered and the one chosen ---
    std::vector<std::string> targets;
    std::string sChosen;
    // --- Texts of the target's side ---
    std::string sProjTotalCaption, sProjTotal, sProjCurrent, sProjPotential, sProjTarget;
    // The projected target weight itself (0: none); the range is shown from it.
    std::int16_t iProjWeight = 0;
};
