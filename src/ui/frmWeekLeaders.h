#pragma once
// The weekly leaders screen (screen id 23, router key "WeekLeader"): a week
// and a leader type, and three groups of up to ten players of that week with
// dot, name, school, result and statistics line. All it knows lives in
// clsWeekLeadersModel; the form draws it and opens a double-clicked player's
// card.
#include "stats/clsWeekLeadersModel.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QMouseEvent;

class frmWeekLeaders : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsWeekLeadersModel::kScreenId;
    static constexpr int kGroups = clsWeekLeadersModel::kGroups;
    static constexpr int kRows = clsWeekLeadersModel::kRows;

    explicit frmWeekLeaders(QWidget* pParent = nullptr);

    static frmWeekLeaders* Open(QWidget* pArea);

    clsWeekLeadersModel& Model() { return m_model; }

    QComboBox* cmbWeek = nullptr;
    QComboBox* cmbType = nullptr;
    std::array<QLabel*, 5> lblHeader{}; // 1 the type, 2 to 4 the groups
    // By group 1 to 3, then row 0 (the heading) to 10.
    std::array<std::array<QLabel*, kRows + 1>, kGroups + 1> lblName{}, lblSchool{}, lblResult{}, lblStats{},
        imgGrade{};
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Render();

    clsWeekLeadersModel m_model;
    bool m_bRendering = false;
};
