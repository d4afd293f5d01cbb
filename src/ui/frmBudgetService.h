#pragma once
// The recruiting service screen (screen id 4, router key "Scouting"): the
// league's services 1 to 15 with their quality dots and the marker on the one
// shown, its detail (logo, cost, quality, region, founder, description), the
// staff budget left with it, Suggest and Save in week 1 of Training Camp, and
// the region map with its recruit rows. The rules are clsServiceModel's.
#include "staff/clsServiceModel.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class ctlBudgetParts;

class frmBudgetService : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScreenId = 4;
    static constexpr int kServices = clsServiceModel::kServices;

    explicit frmBudgetService(QWidget* pParent = nullptr);
    ~frmBudgetService() override;

    static frmBudgetService* Open(QWidget* pArea, const std::string& sTeamId);

    std::string g_sTeamId;
    void LoadServiceOptions();
    clsServiceModel& Model() { return m_model; }

    std::array<QLabel*, kServices + 1> lblServiceList{}, imgServiceList{};
    QLabel* imgServicePointer = nullptr;
    QLabel* lblServiceName = nullptr;
    QLabel* imgService = nullptr;
    QLabel* lblServiceCost = nullptr;
    QLabel* lblQuality = nullptr;
    QLabel* imgSelectedService = nullptr;
    QLabel* lblServiceRegion = nullptr;
    QLabel* lblFounder = nullptr;
    QLabel* lblServiceDesc = nullptr;
    QLabel* lblRemain = nullptr;
    // The map, the recruit rows and the buttons.
    ctlBudgetParts* oMap = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ShowList();
    void ShowService();
    clsServiceModel m_model;
};
