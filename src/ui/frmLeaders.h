#pragma once
// The stat leaders screen (screen id 25): the league's and a conference's
// individual leaders, one team's players, the team leaders and the record
// archives, each in the 34-row leader grid. All it knows lives in
// clsLeadersModel; the form draws that state and hands every choice, click,
// double click, wheel turn and key on.
#include "stats/clsLeadersModel.h"
#include "ui/frmListScreen.h"

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class ctlLeaderGrid;

class frmLeaders : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsLeadersModel::kScreenId;

    explicit frmLeaders(QWidget* pParent = nullptr);
    ~frmLeaders() override;

    // What the router does for each of the screen's keys: the open screen
    // (kept with its state) or a new one, listed in the key's mode and shown.
    static frmLeaders* Open(QWidget* pArea, const std::string& sKey, std::int16_t iTeam);

    clsLeadersModel& Model() { return m_model; }
    // The summary panel chose another team: the one-team listing follows it
    // and the title names the team. True when the screen relisted.
    bool SummaryTeamChanged(std::int16_t iTeam);

    void ScrollListUp() override;
    void ScrollListDown() override;

    QLabel* imgBackground = nullptr;
    QComboBox* cmbStat = nullptr;
    QComboBox* cmbConference = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* lblQualify = nullptr;
    QLabel* imgToggle = nullptr;
    QLabel* lblToggle = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    ctlLeaderGrid* grdLeaders = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Render();

    clsLeadersModel m_model;
    bool m_bRendering = false;
};
