#pragma once
// The stage task screen (screen id 20, router key "Status"): where the league
// stands in its year, the week's checklist for the user's team and the Advance
// button that moves time on outside the played weeks. What it shows comes from
// clsStageModel; the form draws it and passes clicks on.
#include "season/clsStageModel.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;

class frmStage : public QWidget {
    Q_OBJECT
public:
    explicit frmStage(QWidget* pParent = nullptr);
    ~frmStage() override;

    // Created, filled for the league's stage and week, and shown.
    static frmStage* Open(QWidget* pParent = nullptr);

    // Rebuilds the whole screen for the league's stage, week and user's team.
    void LoadStageInfo();
    // Hides the checkboxes and markers and paints every step unpassed.
    void ResetStages();
    // The Advance button's unlit picture for the stage and week.
    void ClearButton();

    std::string g_sTeamId;

    static constexpr int kRows = clsStageModel::kTaskRows;
    static constexpr int kSteps = clsStageModel::kStepCount;
    QLabel* lblStageMain = nullptr;
    QLabel* lblStageDesc = nullptr;
    QLabel* imgStage = nullptr;
    std::array<QLabel*, 8> lblStage{};          // the seven headings, element 0 unused
    std::array<QLabel*, kSteps + 1> lblStep{};  // the twelve steps in timeline order
    std::array<QLabel*, kSteps + 1> imgStep{};  // their markers
    std::array<QLabel*, kRows + 1> lblTasks{}, imgChecklist{}, lblTasklist{};
    QLabel* lblAdvanceWeek = nullptr;
    QLabel* imgAdvanceWeek = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

    // The step labels' colours: current and coming steps, and steps passed.
    static constexpr unsigned kStepColour = 0xE0E0E0;
    static constexpr unsigned kPassedColour = 0x6D7275;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Advance();
    void ClickTask(int iRow);
    void ToggleTask(int iRow);
    void PaintStep(int iStep, unsigned rgb);
};
