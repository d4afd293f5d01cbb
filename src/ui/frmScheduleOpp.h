#pragma once
// The bidding screen of Training Camp weeks 3 to 5 (screen id 7, router key
// "SchedOpp"): the user's weeks 1 to 15, the teams he may ask for the chosen
// open week and a panel on one of them, with the four request buttons. All it
// knows lives in clsScheduleOppModel; the form draws that state and passes each
// click, hover, key and wheel turn on.
#include "season/clsScheduleOppModel.h"

#include "ui/frmListScreen.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class dtVisualScrollBar;

class frmScheduleOpp : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 7;

    explicit frmScheduleOpp(QWidget* pParent = nullptr);
    ~frmScheduleOpp() override;

    // What the router does for "SchedOpp": the screen for the user's team with
    // its header filled, the first open week picked, shown.
    static frmScheduleOpp* Open(QWidget* pParent = nullptr);

    void LoadSchedule(std::int16_t iLoad);
    // A wheel turn from the main window's hook.
    void scrollmove(std::int32_t lDelta) override;
    void ScrollListUp() override;
    void ScrollListDown() override;

    clsScheduleOppModel& Model() { return m_model; }

    // The controls by their names (index 0 unused where they are arrays).
    std::array<QLabel*, 16> lblWeekS{};
    std::array<QLabel*, 16> lblOpp{};
    std::array<QLabel*, 22> lblPossTeam{};
    std::array<QLabel*, 22> imgRosterPlayer{};
    std::array<QLabel*, 22> lblPossRank{};
    std::array<QLabel*, 4> lblSort{};
    std::array<QLabel*, 5> lblButton{};
    std::array<QLabel*, 4> imgPointer{}; // 2 the week column, 3 the list
    dtVisualScrollBar* dtScrollBar = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblWeek = nullptr;
    QLabel* lblConf = nullptr;
    QLabel* lblOppAbbr = nullptr;
    QLabel* lblOppName = nullptr;
    QLabel* imgOpp = nullptr;
    QLabel* lblOppCoach = nullptr;
    QLabel* lblOppMedia = nullptr;
    QLabel* lblOppRecruit = nullptr;
    QLabel* lblOppPrestige = nullptr;
    QLabel* lblOppSos = nullptr;
    QLabel* lblOppConfProj = nullptr;
    QLabel* lblHome = nullptr;
    QLabel* lblAway = nullptr;
    QLabel* lblStrWeakness = nullptr;
    QLabel* imgButtons = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    // Copies the model's state onto the controls.
    void Render();
    void ShowButtonPicture(std::int16_t iButton);
    void ResetPointers();
    template <class Fn>
    void Act(Fn&& fn);

    clsScheduleOppModel m_model;
    bool m_bRendering = false;
};
