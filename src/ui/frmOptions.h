#pragma once
// The options screen (screen id 46, router key "GameOptions"): the league's
// names, its rules and display formats, the user's team's switches, a change
// of team and the prestige of any school. All it knows lives in
// clsOptionsModel; the form draws that state and hands every edit on, and Save
// takes the boxes as they stand.
#include "common/clsOptionsModel.h"

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

class frmOptions : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsOptionsModel::kScreenId;

    explicit frmOptions(QWidget* pParent = nullptr);
    ~frmOptions() override;

    // What the router does for "GameOptions": the screen made, filled and shown.
    static frmOptions* Open(QWidget* pParent = nullptr);
    void LoadOptions();
    void SaveOptions();

    clsOptionsModel& Model() { return m_model; }

    std::string g_sTeamId;

    QLineEdit* txtLeagueName = nullptr;
    QLineEdit* txtLeagueAbbr = nullptr;
    QLineEdit* txtSaveName = nullptr;
    QLineEdit* txtTrophy = nullptr;
    QLineEdit* txtTeamPrestige = nullptr;
    // Index 1 Yes, 2 No; the labels lie over the pictures.
    std::array<QLabel*, 3> lblSuspend{}, imgSuspend{}, lblFired{}, imgFired{}, lblAutosave{}, imgAutosave{};
    // Rows 1 to 9 of the user's team's switches.
    std::array<QLabel*, 10> lblOptionYes{}, imgOptionYes{}, lblOptionNo{}, imgOptionNo{};
    QComboBox* cmbInjury = nullptr;
    QComboBox* cmbRatings = nullptr;
    QComboBox* cmbOverall = nullptr;
    QComboBox* cmbPrestige = nullptr;
    QComboBox* cmbMovement = nullptr;
    QComboBox* cmbUserTeam = nullptr;
    QComboBox* cmbTeamPrestige = nullptr;
    QLabel* lblSave = nullptr;
    QLabel* imgSave = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QComboBox* NewList(const QString& sName, const QRect& place, clsOptionsModel::eList e);
    void Render();
    QComboBox* ListOf(clsOptionsModel::eList e) const;

    clsOptionsModel m_model;
    bool m_bRendering = false;
};
