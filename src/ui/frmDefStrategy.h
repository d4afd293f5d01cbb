#pragma once
// The defensive strategy screen (screen id 30, router key "DefStrategy"): a
// team's formation mix of the three focuses, its coverage and blitz options,
// its blitzer shares and the "Use formation strategies" toggle, beside its
// front, the yards it allowed per focus and a formation on the field with its
// figures. All it knows lives in clsDefStrategyModel; the form draws that and
// passes typing and clicks on.
#include "playbook/clsDefStrategyModel.h"
#include "ui/frmStrategyBase.h"

class ctlDefPlayField;

class frmDefStrategy : public frmStrategyBase {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsDefStrategyModel::kScreenId;
    explicit frmDefStrategy(QWidget* pParent = nullptr);

    static frmDefStrategy* Open(QWidget* pArea, std::int16_t iTeamId);
    void LoadDefensiveStrategy();
    clsDefStrategyModel& Model() { return m_model; }

    // By screen column 1 normal, 2 target run, 3 target pass.
    std::array<std::array<QLineEdit*, 4>, 11> txtDef{};   // [formation 1-10][column]
    std::array<std::array<QLineEdit*, 4>, 7> txtCover{};  // [row 1-6][column]
    std::array<QLineEdit*, 9> txtBlitzPos{};
    std::array<QLabel*, 4> lblTotal{}, lblFocusYards{};
    ctlDefPlayField* picDefPlay = nullptr;

protected:
    void PressButton(int iButton) override;
    void PressToggle() override;
    void PressFormation(std::int16_t iFormation) override;
    void LeaveBox(QLineEdit* pBox) override;

private:
    void TakeBoxes();
    void RenderBoxes();
    void RenderTotals();
    void RenderFormation();

    clsDefStrategyModel m_model;
};
