#pragma once
// The award winners screen (screen id 41), current or archive: the fifteen
// places of an all-team of the nation or of a conference above, the winner of
// one individual award below. All it knows lives in clsAwardWinnerModel; the
// form draws that state and hands every choice and double click on.
#include "season/clsAwardWinnerModel.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;

class frmAwardWinner : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsAwardWinnerModel::kScreenId;

    explicit frmAwardWinner(QWidget* pParent = nullptr);
    ~frmAwardWinner() override;

    // What the router does for "Awards" outside the season's weeks (the
    // current season) and for "ArchiveAward" (bArchive): the open screen or a
    // new one, its page loaded from the start and shown.
    static frmAwardWinner* Open(QWidget* pArea, bool bArchive);

    clsAwardWinnerModel& Model() { return m_model; }

    QLabel* imgBackground = nullptr;
    QComboBox* cmbConference = nullptr;
    QComboBox* cmbAwardTeam = nullptr;
    QLabel* lblSeason = nullptr;
    QComboBox* cmbSeason = nullptr;
    QComboBox* cmbIndivAward = nullptr;
    std::array<QLabel*, 16> lblPos{}, lblTeamName{}, lblTeamStats{};
    QLabel* lblName = nullptr;
    QLabel* lblTeam = nullptr;
    QLabel* lblYear = nullptr;
    QLabel* lblHt = nullptr;
    QLabel* lblWt = nullptr;
    QLabel* lblPlayerType = nullptr;
    QLabel* lblOverall = nullptr;
    std::array<QLabel*, 13> lblDescr{}; // 0 Ht, 1 Wt, 2 Year, 3 Team, 4 Player type, 12 Overall
    QLabel* imgPlayer = nullptr;
    QLabel* imgAbility = nullptr;
    std::array<QLabel*, 16> lblStatTitle{}, lblStat{}; // 2 to 15
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Render();

    clsAwardWinnerModel m_model;
    bool m_bRendering = false;
};
