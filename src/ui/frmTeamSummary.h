#pragma once
// The team summary panel: the strip under the work area while a league is open. It shows the chosen team
// (name box, helmet, colours and eight rows by stage), the tab row with the team's schedule, the return and
// own-team tabs, the arrows and the e-mail tab, and the unread-mail corner. Choosing a team makes the open
// screen follow it. The core reaches it through modTeamSummary, whose handlers the panel installs. What it
// shows comes from clsTeamSummaryModel.
#include "common/clsTeamSummaryModel.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;

class frmTeamSummary : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeft = 232, kTop = 666, kWidth = 782, kHeight = 92;

    explicit frmTeamSummary(QWidget* pParent = nullptr);
    ~frmTeamSummary() override;

    // The panel of the main window (nullptr when none is open).
    static frmTeamSummary* Current();

    void LoadSummaryOptions();
    void LoadComboTeam();
    void LoadTeamSummary();
    void ResetTeam();
    void UpdateTabs();
    void LoadTab(std::int16_t iIndex);
    void LoadEmailTab();
    void LoadEmailLitTab();
    void LoadNewEmails();
    // Every strip caption white, as the mouse-out reset leaves them.
    void StripWhite();

    // A choice in the team list (0-based position), as the user's click makes it.
    void ChooseEntry(int iEntry);
    clsTeamSummaryModel& Model() { return m_model; }

    std::int16_t g_iComboHeld = 0;
    std::int16_t g_iTabLit = 0;   // 0 plain, 1 to 11 an opponent, 13 return, 14 own team, -1 none
    std::int16_t g_iArrowLit = 0; // 2 left, 3 right
    std::int16_t g_iEmailLit = 0;

    QComboBox* cmbTeam = nullptr;
    QWidget *picColor = nullptr, *shColor1 = nullptr, *shColor2 = nullptr, *shColor3 = nullptr;
    QLabel *imgTabs = nullptr, *imgHelmet = nullptr, *lblConf = nullptr, *lblTeam = nullptr, *lblNick = nullptr;
    QLabel *lblSelectTeam = nullptr, *imgCorner = nullptr, *lblMessages = nullptr, *lblEmail = nullptr;
    QLabel *lblReturn = nullptr, *lblSchedTeam = nullptr, *lblTabLeft = nullptr, *lblTabRight = nullptr,
           *lblClear = nullptr;
    std::array<QLabel*, 12> lblSchedOpp{};
    std::array<QLabel*, 9> lblRow{}, lblValues{};

protected:
    // Tab and Shift+Tab as the shell's keys while the visits screen is current.
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void AfterTeamChosen();
    // The eleven opponent captions and the own team's.
    std::vector<QLabel*> TabCaptions() const;
    static void SetTabColour(QLabel* pCaption, const QString& sColour);
    void HideCombo();
    void SetTabPicture(const std::string& sFile);
    clsTeamSummaryModel m_model;
    bool m_bFilling = false;
};
