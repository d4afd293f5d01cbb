#pragma once
// The control panel down the left edge while a league is open: the six menus
// by their tabs, the open menu's item lines, the New, Load, Save, View stage,
// Game options and Print report buttons, and the status picture. What shows
// and reacts comes from clsMenuModel.
#include "common/clsMenuModel.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;

class frmMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* pParent = nullptr);
    ~frmMenu() override;

    static constexpr int kWidth = 233, kHeight = 760;

    void RefreshMenuOptions();
    void ResetMenu();
    void LoadStatus();
    void SetItemPosition(int iLine);
    void SetMenuPosition(std::int16_t iMenu);
    void LoadMenuItems();
    void UpdateMenuStage();

    // An item line clicked: its screen or the panel's own action.
    void ClickItem(int iLine);
    // Tab i clicked: its menu opens when the tab may be used.
    void ClickTab(std::int16_t iTab);
    // Print report: the page of the screen in view, while that screen is open.
    void PrintReport();

    clsMenuModel& Model() { return m_model; }

    std::array<QLabel*, clsMenuModel::kLines + 1> lblItem{};
    std::array<QLabel*, 3> imgPointer{};
    std::array<QLabel*, clsMenuModel::kMenus + 1> lblMenu{};
    QLabel* imgLaces = nullptr;
    QLabel* imgFile = nullptr;
    QLabel* lblNew = nullptr;
    QLabel* lblLoad = nullptr;
    QLabel* lblSave = nullptr;
    QLabel* imgAdvance = nullptr;
    QLabel* lblViewStage = nullptr;
    QLabel* lblGameOptions = nullptr;
    QLabel* lblPrintReport = nullptr;
    QLabel* imgStage = nullptr;
    QLabel* lblFocus = nullptr;
    QLabel* lblDrag = nullptr;

    // The shell's actions of the buttons and of the Options menu's simulations.
    std::function<void()> fnNewLeague, fnLoadLeague, fnSimSeason, fnSimSeasons;
    // Writes and shows a Print report page; nothing is written until the
    // league site's pages exist.
    std::function<void(const clsMenuModel::PrintReport&)> fnPrintReport;

protected:
    // Tab and Shift+Tab as the shell's keys while the visits screen is current.
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ClickButton(QLabel* pButton);
    void HoverButton(QLabel* pButton);
    void RunOwnAction(int iLine);

    clsMenuModel m_model;
};
