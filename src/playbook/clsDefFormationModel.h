#pragma once
// The defensive formation screen without the screen: the team's front and its
// formation mix, 10 formations by the three focuses (normal, target run,
// target pass), with the picture of one formation; choosing a front draws the
// front's own formation. A saved change of front rebuilds the team's default
// defensive game plans. The form in ui/frmDefFormation draws this state.
#include "playbook/clsFormationMixModel.h"
#include "playbook/modDefPlayDiag.h"

class clsDefFormationModel : public clsFormationMixModel {
public:
    static constexpr std::int16_t kScreenId = 6;
    static constexpr std::int16_t kFormations = 10, kFocuses = 3;
    // The grid's columns, in the screen's order.
    enum Column : std::int16_t { Normal = 1, TargetRun = 2, TargetPass = 3 };

    clsDefFormationModel() : clsFormationMixModel(kFormations, kFocuses) {}

    std::vector<std::string> PhilosophyNames() const override;
    std::string Description(const std::string& sName) const override;
    std::string FormationName(std::int16_t iRow) const override;
    // The front id (1-7) of a combo name; 1 ("4-3") for others.
    static std::int16_t FrontId(const std::string& sName);

    // The picture of the formation shown; its markers' players are in
    // modDefPlayDiag::g_alDefDiagIds.
    modDefPlayDiag::DefPlayDiagram oDiagram;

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
    std::int16_t ScoutingSide() const override { return 2; }
    void SuggestMix(clsTeam& team, bool bForgetSaved) override;
    void DrawFormation(std::int16_t iRow) override;
    void AfterPhilosophyChoice() override;
};
