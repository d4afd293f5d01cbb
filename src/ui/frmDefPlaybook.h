#pragma once
// The defensive playbook screen (screen id 33, router key "DefPlaybook"): how
// often each play of the head coach's playbook is called within each focus,
// 19 plays at a time, with the selected play drawn beside the list.
#include "ui/frmPlaybookBase.h"

class ctlDefPlayField;

class frmDefPlaybook : public frmPlaybookBase {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 33;
    explicit frmDefPlaybook(QWidget* pParent = nullptr);
    // What the router does for "DefPlaybook".
    static frmDefPlaybook* Open(QWidget* pArea, const std::string& sTeamId);

protected:
    void ApplyDiagram() override;

private:
    ctlDefPlayField* m_pDefField = nullptr;
};
