#pragma once
// The season report card (screen id 53, router key "ReportCard"): one team's
// grades from its athletic director as letter pictures, his expectations, the
// scouting texts on both sides of the ball, the banner with poll and class
// ranks, and the regular-season schedule with results. All it shows comes
// from clsReportCardModel; the form only reads.
#include "staff/clsReportCardModel.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QLabel;

class frmReportCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWeeks = clsReportCardModel::kWeeks;
    static constexpr int kGrades = clsReportCardModel::kGrades;

    explicit frmReportCard(QWidget* pParent = nullptr);
    ~frmReportCard() override;

    // The team shown, the team list's key; set before LoadReportCard.
    std::string g_sTeamId;
    void LoadReportCard();
    void LoadSchedule();

    clsReportCardModel& Model() { return m_model; }
    // Opens the box score of a week's game (week, game number); nothing until a
    // box score screen is there to open.
    static inline std::function<void(std::int16_t, std::int32_t)> g_fnShowBoxScore;

    std::array<QLabel*, 8> lblTitle{};
    std::array<QLabel*, kGrades + 1> imgEval{};
    std::array<QLabel*, kWeeks + 1> lblWeekS{}, lblOpp{}, lblResult{};
    std::array<QLabel*, 3> Label1{};
    std::array<QLabel*, 6> Label2{};
    QLabel* lblExpectations = nullptr;
    QLabel* lblOffense = nullptr;
    QLabel* lblDefense = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    clsReportCardModel m_model;
};
