#pragma once
// The defensive formation screen (screen id 6, router key "DefForm"): the
// team's front and its formation mix of 10 formations by three focuses, with
// the picture of one formation on the defensive field; a front chosen draws
// its own formation. The rules are clsDefFormationModel's;
// frmFormationScreen draws the frame.
#include "playbook/clsDefFormationModel.h"
#include "ui/frmFormationScreen.h"

class ctlDefPlayField;

class frmDefFormation : public frmFormationScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsDefFormationModel::kScreenId;

    explicit frmDefFormation(QWidget* pParent = nullptr);
    // Opens (or fills again) the screen for a team in pArea.
    static frmDefFormation* Open(QWidget* pArea, std::int16_t iTeam);

    clsDefFormationModel& DefModel() { return static_cast<clsDefFormationModel&>(Model()); }
    ctlDefPlayField* picDefPlay = nullptr;

protected:
    void ShowPicture() override;
};
