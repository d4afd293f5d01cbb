#pragma once
// The offensive formation screen (screen id 5, router key "OffForm"): the
// team's philosophy and its formation mix of 15 formations by five play
// types, with the picture of one formation on the offensive field. The rules
// are clsOffFormationModel's; frmFormationScreen draws the frame.
#include "playbook/clsOffFormationModel.h"
#include "ui/frmFormationScreen.h"

class ctlOffPlayField;

class frmOffFormation : public frmFormationScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsOffFormationModel::kScreenId;

    explicit frmOffFormation(QWidget* pParent = nullptr);
    // Opens (or fills again) the screen for a team in pArea.
    static frmOffFormation* Open(QWidget* pArea, std::int16_t iTeam);

    clsOffFormationModel& OffModel() { return static_cast<clsOffFormationModel&>(Model()); }
    ctlOffPlayField* picOffPlay = nullptr;

protected:
    void ShowPicture() override;
};
