/*
 * Sets up the shared formation screen for the defence: its model, picture, captions and box names
 * go to the base constructor, and ShowPicture draws the model's diagram.
 */
#include "ui/frmDefFormation.h"

#include "ui/ctlDefPlayField.h"

frmDefFormation::frmDefFormation(QWidget* pParent)
    : frmFormationScreen(pParent, std::make_unique<clsDefFormationModel>(),
                         Design{"frmDefFormation", kScreenId, "defformations", "formationsdefense.jpg", "cmbDefense",
                                "lblDefense",
                                {"Formation", "Normal", "Target run", "Target pass"},
                                {"txtDefN", "txtDefRun", "txtDefPass"}}) {
    // Made after the base constructor has run; ShowPicture uses it without a null check.
    picDefPlay = modFormationParts::AddDefFormationField(this);
}

frmDefFormation* frmDefFormation::Open(QWidget* pArea, std::int16_t iTeam) {
    return OpenFor<frmDefFormation>(pArea, iTeam, "frmDefFormation");
}

void frmDefFormation::ShowPicture() {
    picDefPlay->Apply(DefModel().oDiagram);
    picDefPlay->show();
}
