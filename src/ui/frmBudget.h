#pragma once
// The athletic budget screen (screen id 3, router key "Budget"): the salaries
// a team pays its scouts and support staffs picked from fixed steps, the
// coordinators' salaries, the staff budget and what is left of it, Save and
// Suggest in week 1 of Training Camp, and the map of the recruiting regions
// with the recruit rows of the region under the pointer. The rules are
// clsBudgetModel's; the boxes take no typing.
#include "staff/clsBudgetModel.h"

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class ctlBudgetParts;

class frmBudget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScreenId = 3;

    explicit frmBudget(QWidget* pParent = nullptr);
    ~frmBudget() override;

    // Opens the screen for a team (its id as text) in pArea.
    static frmBudget* Open(QWidget* pArea, const std::string& sTeamId);

    std::string g_sTeamId;
    void LoadBudget();
    void LoadTeamBudget();
    clsBudgetModel& Model() { return m_model; }

    // Boxes 1-19 in the model's order, their captions, and the fixed labels.
    std::array<QComboBox*, clsBudgetModel::kBoxes + 1> cmbBox{};
    std::array<QLabel*, clsBudgetModel::kBoxes + 1> lblDescr{};
    QLabel* lblOC = nullptr;
    QLabel* lblDC = nullptr;
    QLabel* lblST = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblRemain = nullptr;
    // The map, the recruit rows and the buttons.
    ctlBudgetParts* oMap = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ShowAmounts();
    void Picked(int iBox);
    clsBudgetModel m_model;
    bool m_bFilling = false;
};
