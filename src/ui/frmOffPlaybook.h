#pragma once
// The offensive playbook screen (screen id 31, router key "OffPlaybook"): how
// often each play of the head coach's playbook is called within each play
// type, 19 plays at a time, with the selected play drawn beside the list.
#include "ui/frmPlaybookBase.h"

class ctlOffPlayField;

class frmOffPlaybook : public frmPlaybookBase {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 31;
    explicit frmOffPlaybook(QWidget* pParent = nullptr);
    // What the router does for "OffPlaybook": the team's playbook loaded while
    // hidden, then the form shown with the focus on the selector.
    static frmOffPlaybook* Open(QWidget* pArea, const std::string& sTeamId);

protected:
    void ApplyDiagram() override;

private:
    ctlOffPlayField* m_pOffField = nullptr;
};
