/*
 * Adds a defensive field to the shared playbook screen; ApplyDiagram redraws it from the diagram
 * that the model holds at the time.
 */
#include "ui/frmDefPlaybook.h"

#include "ui/ctlDefPlayField.h"

frmDefPlaybook::frmDefPlaybook(QWidget* pParent)
    : frmPlaybookBase(kScreenId, false, QStringLiteral("frmDefPlaybook"), pParent),
      m_pDefField(new ctlDefPlayField(this)) {
    SetField(m_pDefField);
}

frmDefPlaybook* frmDefPlaybook::Open(QWidget* pArea, const std::string& sTeamId) {
    return OpenFor<frmDefPlaybook>(pArea, sTeamId);
}

void frmDefPlaybook::ApplyDiagram() { m_pDefField->Apply(Model().DefDiagram()); }
