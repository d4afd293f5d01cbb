#pragma once
// The team situation screen (screen id 8, router keys "Expectation" and
// "TeamInfo"): one team as its athletic director sees it, with the banner,
// the class counts, the team's identity, head coach, best players and
// director, the regular-season strip and the all-time almanac. All it shows
// comes from clsTeamSituationModel; a click on a best player opens his card
// and a click on a played result its box score.
#include "staff/clsTeamSituationModel.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;

class frmExpectations : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 8;
    static constexpr int kWeeks = clsTeamSituationModel::kWeeks;
    static constexpr int kAlmanac = clsTeamSituationModel::kAlmanac;

    explicit frmExpectations(QWidget* pParent = nullptr);
    ~frmExpectations() override;

    // What the router does for both keys: the screen loaded (or the one
    // open), the team set, its banner and everything else filled, then shown.
    static frmExpectations* Open(QWidget* pParent, const std::string& sTeamId);

    // The team shown, the team list's key; set before LoadExpectations.
    std::string g_sTeamId;
    void LoadExpectations();

    const clsTeamSituationModel& Model() const { return m_model; }

    QLabel *lblExpectations = nullptr, *lblOffense = nullptr, *lblDefense = nullptr;
    std::array<QLabel*, clsTeamSituationModel::kClasses + 1> lblRosterB{};
    QLabel *lblRival = nullptr, *lblTeamColor = nullptr, *lblStadium = nullptr, *lblCapacity = nullptr,
           *lblHeadCoach = nullptr, *lblHCRecord = nullptr, *lblOffPlayer = nullptr, *lblDefPlayer = nullptr,
           *lblAD = nullptr, *lblProPicks = nullptr;
    QLabel *imgFunds = nullptr, *imgAcademics = nullptr, *imgAlumni = nullptr;
    std::array<QLabel*, kWeeks + 1> lblWeekS{}, lblOpp{}, lblResult{};
    std::array<QLabel*, kAlmanac + 1> lblAlmanac{};
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    clsTeamSituationModel m_model;
};
