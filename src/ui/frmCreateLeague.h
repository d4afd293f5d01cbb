#pragma once
// The create-league screen (screen id 100): the league's names, start year,
// postseason, the user's team and coach, four league options and nine task
// switches on the left; the conferences and their team rows on the right.
// All it knows lives in clsCreateLeagueModel; the form draws that state, hands
// every click and edit to it, and says when the league was created.
#include "league/clsCreateLeagueModel.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;

class frmCreateLeague : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 100;
    static constexpr int kRows = clsCreateLeagueModel::kTeamRows;

    explicit frmCreateLeague(QWidget* pParent = nullptr);
    ~frmCreateLeague() override;

    // Lays fresh templates into the working databases and shows the screen on
    // the first conference; nullptr (after saying why) when it cannot.
    static frmCreateLeague* Open(QWidget* pParent = nullptr);

    clsCreateLeagueModel& Model() { return m_model; }

    // The controls by their names (index 0 unused where they are arrays).
    QLineEdit* txtLeagueName = nullptr;
    QLineEdit* txtLeagueAbbr = nullptr;
    QLineEdit* txtSaveName = nullptr;
    QLineEdit* txtStartYear = nullptr;
    QLineEdit* txtTrophy = nullptr;
    QComboBox* cmbMode = nullptr;
    QLineEdit* txtPassword = nullptr;
    QComboBox* cmbPostseason = nullptr;
    QComboBox* cmbUserTeam = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtLastName = nullptr;
    QComboBox* cmbAlmaMater = nullptr;
    // The option rows: Yes (the label and its picture) and No.
    std::array<QLabel*, clsCreateLeagueModel::kOptions + 1> lblOptionToggleYes{}, lblOptionToggleNo{},
        imgOptionToggleYes{}, imgOptionToggleNo{};
    std::array<QLabel*, clsCreateLeagueModel::kSwitches + 1> lblOptionYes{}, lblOptionNo{}, imgOptionYes{},
        imgOptionNo{};

    QComboBox* cmbConferences = nullptr;
    QLineEdit* txtConfName = nullptr;
    QLineEdit* txtConfAbbr = nullptr;
    QLabel* lblBotSave = nullptr;
    QLabel* imgBotSave = nullptr;
    QComboBox* cmbDivision = nullptr;
    QLineEdit* txtDivisionName = nullptr;
    std::array<QLineEdit*, kRows + 1> txtSchoolName{}, txtNickname{}, txtAbbr{}, txtState{}, txtCity{};
    std::array<QLabel*, 3> lblTeamButton{}; // 1 randomize, 2 save the rows
    QLabel* imgTeamButton = nullptr;
    QLabel* lblConfCount = nullptr;
    std::array<QLabel*, 3> lblButtons{}; // 1 create, 2 cancel
    QLabel* imgButtons = nullptr;

signals:
    // The league was created and saved; the screen has closed.
    void LeagueCreated();
    // The user left without a league; the screen has closed.
    void Cancelled();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    QLineEdit* NewEdit(const QString& sName, const QRect& place, int iMaxLength);
    QComboBox* NewCombo(const QString& sName, const QRect& place);
    // The boxes' texts into the model, before every action.
    void ReadEntries();
    // The model's state onto the controls.
    void Render();
    void RenderRows();
    void ShowLit(QLabel* pPicture, const char* sFile);
    void ClearLit();
    void Create();
    void Cancel();

    clsCreateLeagueModel m_model;
    bool m_bRendering = false;
};
