#pragma once
// The offensive strategy screen (screen id 29, router key "OffStrategy"): a
// team's formation mix of the five play types, its carrier and target shares
// and the "Use formation strategies" toggle, beside its philosophy, yards per
// play type and a formation on the field with its figures. All it knows lives
// in clsOffStrategyModel; the form draws that and passes typing and clicks on.
#include "playbook/clsOffStrategyModel.h"
#include "ui/frmStrategyBase.h"

class ctlOffPlayField;

class frmOffStrategy : public frmStrategyBase {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsOffStrategyModel::kScreenId;
    explicit frmOffStrategy(QWidget* pParent = nullptr);

    // The router's opener: the open screen is reused, else one is made; then
    // it is filled for the team while hidden and shown.
    static frmOffStrategy* Open(QWidget* pArea, std::int16_t iTeamId);
    void LoadOffensiveStrategy();
    clsOffStrategyModel& Model() { return m_model; }

    // [formation 1-15][play type 1-5]
    std::array<std::array<QLineEdit*, 6>, 16> txtOff{};
    // [column 1-5][row 1-4]: txtStrCat1 .. txtStrCat5
    std::array<std::array<QLineEdit*, 5>, 6> txtStrCat{};
    std::array<QLabel*, 6> lblTotal{}, lblStratTotal{}, lblTypeYards{};
    ctlOffPlayField* picOffPlay = nullptr;

protected:
    void PressButton(int iButton) override;
    void PressToggle() override;
    void PressFormation(std::int16_t iFormation) override;
    void LeaveBox(QLineEdit* pBox) override;

private:
    void TakeBoxes();
    void RenderBoxes();
    void RenderFormation();

    clsOffStrategyModel m_model;
};
