#pragma once
// What the offensive and defensive game plan screens share: the plan combo and
// name box, the three situation combos, the twelve down-and-distance columns
// with their totals, the results panel, the five top options (create, suggest,
// save, import, export), the active-plan toggle and, in the lower part, the
// playing-time panel with its three bottom options. Everything the screen
// knows lives in clsGameplanModel; the form draws it and hands it each pick,
// click and box the user leaves. The twins differ in their rows, names,
// pictures and the offence's "4th down attempts" and "Max FG range" boxes.
#include "playbook/clsGameplanModel.h"
#include "ui/modScreenParts.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class ctlPlayingTime;

class frmGameplanBase : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = clsGameplanModel::kColumns;
    static constexpr int kMostRows = clsGameplanModel::kMostRows;

    ~frmGameplanBase() override;

    // The team whose plans are shown, as text; the router sets it before the
    // screen is filled.
    std::string g_sTeamId;

    clsGameplanModel& Model() { return m_model; }
    ctlPlayingTime* PlayingTime() const { return m_pPT; }

    QComboBox* cmbGameplan = nullptr;
    QLineEdit* txtName = nullptr;
    std::array<QComboBox*, 6> cmbOption{}; // 3 field position, 4 score, 5 time
    // The grid by row 1 to 5 (offence txtIR..txtLP, defence txtRun..txtPass)
    // and column 1 to 12; element 0 unused.
    std::array<std::array<QLineEdit*, kColumns + 1>, kMostRows + 1> txtCell{};
    std::array<QLineEdit*, kColumns + 1> txtTotal{};
    std::array<QLabel*, kColumns + 1> lblDD{};
    std::array<QLabel*, kMostRows + 1> lblPercent{};
    std::array<QLabel*, 6> Label2{};
    std::array<QLabel*, kMostRows + 1> lblResult{}; // offence lblIR..lblLP, defence lblTR, lblNorm, lblTP
    QLabel* lblPhilosophy = nullptr;
    QLineEdit* txtFourthDown = nullptr; // txtPercent(6), offence only
    QLineEdit* txtMaxFG = nullptr;      // txtPercent(7), offence only
    QLabel* imgToggle = nullptr;
    QLabel* lblToggle = nullptr;
    std::array<QLabel*, 6> lblTopOptions{};
    std::array<QLabel*, 4> lblBottomOptions{};
    QLabel* imgTopOptions = nullptr;
    QLabel* imgBottomOptions = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    frmGameplanBase(QWidget* pParent, bool bOffense);
    // The router's opener of either twin: the open screen of that kind is
    // filled again, else one is made in pArea; then it is filled for iTeam,
    // shown, and the plan combo gets the focus.
    template <class Form>
    static Form* OpenScreen(QWidget* pArea, std::int16_t iTeam) {
        auto* pForm = modScreenParts::OpenOnce<Form>(pArea);
        pForm->ShowFor(iTeam);
        return pForm;
    }
    void ShowFor(std::int16_t iTeam);
    // Fills the screen for g_sTeamId: the header, the combos, the plan list at
    // the opening situation and the playing-time panel.
    void LoadGameplan();

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    QLineEdit* NewBox(const QString& sName, const QRect& place, int iMaxLength);
    std::string Folder() const;
    void Render();
    void RenderColumn(int iColumn);
    void TakeBoxes();
    void ShowOptionPictures(int iTop, int iBottom);
    void Option(int iOption);
    void BottomOption(int iOption);

    clsGameplanModel m_model;
    ctlPlayingTime* m_pPT = nullptr;
    bool m_bRendering = false;
};
