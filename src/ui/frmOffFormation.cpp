/*
 * Puts an offensive field into the shared formation screen: the constructor hands
 * frmFormationScreen its model, picture names and control names, then adds the field on which
 * ShowPicture draws the model's diagram.
 */
#include "ui/frmOffFormation.h"

#include "ui/ctlOffPlayField.h"

frmOffFormation::frmOffFormation(QWidget* pParent)
    : frmFormationScreen(pParent, std::make_unique<clsOffFormationModel>(),
                         Design{"frmOffFormation", kScreenId, "offformations", "formationsoffense.jpg", "cmbOffense",
                                "lblOffense",
                                {"Formation", "In run", "Out run", "Sh pass", "Med pass", "Lng pass"},
                                {"txtOffIR", "txtOffOR", "txtOffSP", "txtOffMP", "txtOffLP"}}) {
    picOffPlay = modFormationParts::AddOffFormationField(this);
}

frmOffFormation* frmOffFormation::Open(QWidget* pArea, std::int16_t iTeam) {
    return OpenFor<frmOffFormation>(pArea, iTeam, "frmOffFormation");
}

void frmOffFormation::ShowPicture() {
    // Applied before show(), so the field appears with the current diagram.
    picOffPlay->Apply(OffModel().oDiagram);
    picOffPlay->show();
}
