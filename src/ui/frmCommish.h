#pragma once
// The commissioner screen (screen id 54, router key "Commish"): the teams of a
// conference in 21 rows with their coaches, passwords and switches, and the
// league's password, user team and e-mail choice, with the import of coach
// files. All it knows lives in clsCommishModel; the form draws that state and
// hands every click and edit to it.
#include "league/clsCommishModel.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;

class frmCommish : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 54;
    static constexpr int kRows = clsCommishModel::kRows;

    explicit frmCommish(QWidget* pParent = nullptr);
    ~frmCommish() override;

    // What the router does for "Commish": the screen filled and shown.
    static frmCommish* Open(QWidget* pParent = nullptr);
    void LoadCommishScreen();

    clsCommishModel& Model() { return m_model; }

    // The controls by their names (index 0 unused).
    std::array<QLabel*, kRows + 1> lblTeam{}, imgHuman{}, imgCamp{}, imgSeason{}, imgOffseason{}, imgOffPlaybook{},
        imgDefPlaybook{};
    std::array<QLineEdit*, kRows + 1> txtFName{}, txtLName{}, txtEmail{}, txtPassword{};
    QComboBox* cmbConferences = nullptr;
    QComboBox* cmbUserTeam = nullptr;
    QLineEdit* txtCommishPassword = nullptr;
    std::array<QLabel*, 3> imgDeleteEmail{}; // 1 "Yes", 2 "No"
    QLabel* lblBottomSave = nullptr;
    QLabel* imgBottomSave = nullptr;
    QLabel* lblTopSave = nullptr;
    QLabel* lblImport = nullptr;
    QLabel* imgTopButtons = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    QLineEdit* NewEdit(const QString& sName, const QRect& place, int iMaxLength);
    void ReadEntries();
    void Render();
    void ClearLit();

    clsCommishModel m_model;
    bool m_bRendering = false;
};
