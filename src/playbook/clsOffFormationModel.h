#pragma once
// The offensive formation screen without the screen: the team's philosophy
// and its formation mix, 15 formations by the five offensive play types
// (inside run, outside run, short, medium and long pass), with the picture of
// one formation. A saved change of philosophy rebuilds the team's default
// offensive game plans. The form in ui/frmOffFormation draws this state.
#include "playbook/clsFormationMixModel.h"
#include "playbook/modOffPlayDiag.h"

class clsOffFormationModel : public clsFormationMixModel {
public:
    static constexpr std::int16_t kScreenId = 5;
    static constexpr std::int16_t kFormations = 15, kPlayTypes = 5;

    clsOffFormationModel() : clsFormationMixModel(kFormations, kPlayTypes) {}

    std::vector<std::string> PhilosophyNames() const override;
    std::string Description(const std::string& sName) const override;
    std::string FormationName(std::int16_t iRow) const override;
    // The philosophy id (1-6) of a combo name; 5 ("Balanced") for others.
    static std::int16_t PhilosophyId(const std::string& sName);

    // The picture of the formation shown; its markers' players are in
    // modOffPlayDiag::g_alOffDiagIds.
    modOffPlayDiag::OffPlayDiagram oDiagram;

protected:
    double TeamCell(const clsTeam& team, std::int16_t iRow, std::int16_t iColumn) const override;
    void SetTeamCell(clsTeam& team, std::int16_t iRow, std::int16_t iColumn, std::int16_t iValue) const override;
    std::string ColumnMessage(std::int16_t iColumn, std::int32_t lTotal) const override;
    std::int16_t& TeamPhilosophy(clsTeam& team) const override;
    std::string PhilosophyName(std::int16_t iId) const override;
    void ApplyPhilosophy(const std::string& sName) const override;
    std::int16_t Fit(const std::string& sName, std::int16_t iRow) const override;
    void RebuildPlans(clsTeam& team) const override;
    double OpeningScore(const clsTeam& team, std::int16_t iRow) const override;
    std::int16_t ScoutingSide() const override { return 1; }
    void SuggestMix(clsTeam& team, bool bForgetSaved) override;
    void DrawFormation(std::int16_t iRow) override;
};
