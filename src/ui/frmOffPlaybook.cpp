/*
 * Joins frmPlaybookBase to an offensive field, on which ApplyDiagram draws the model's current
 * diagram.
 */
#include "ui/frmOffPlaybook.h"

#include "ui/ctlOffPlayField.h"

frmOffPlaybook::frmOffPlaybook(QWidget* pParent)
    : frmPlaybookBase(kScreenId, true, QStringLiteral("frmOffPlaybook"), pParent),
      m_pOffField(new ctlOffPlayField(this)) {
    // The base gets the same field that ApplyDiagram draws on.
    SetField(m_pOffField);
}

frmOffPlaybook* frmOffPlaybook::Open(QWidget* pArea, const std::string& sTeamId) {
    return OpenFor<frmOffPlaybook>(pArea, sTeamId);
}

void frmOffPlaybook::ApplyDiagram() { m_pOffField->Apply(Model().OffDiagram()); }
