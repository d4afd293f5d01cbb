#pragma once
// The depth chart screen (screen id 1, router key "DepthChart"): one team's
// offensive, defensive and special-teams charts as 18 groups of four entries,
// beside a five-row list of the team's players of one position group. The
// user drags players from the list or between entries, right-clicks to
// remove, locks entries, saves or asks for the computer's suggestion. In a
// watched game the game screen opens it over itself (ShowInGame).
//
// What it shows and does lives in clsDepthChartEditModel (the panel) and
// clsDepthPlayerListModel (the list); the form draws their values and hands
// them the mouse. The drag is the form's own press, move and release with a
// floating label, so it works the same under any platform.
#include "playbook/clsDepthChartEditModel.h"
#include "playbook/clsDepthPlayerListModel.h"
#include "ui/frmListScreen.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmDepthChart : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 1;
    static constexpr int kEntries = clsDepthChartEditModel::kEntries;
    static constexpr int kGroups = clsDepthChartEditModel::kGroups;
    static constexpr int kRows = clsDepthPlayerListModel::kRows;
    static constexpr int kColumns = clsDepthPlayerListModel::kColumns;

    explicit frmDepthChart(QWidget* pParent = nullptr);
    ~frmDepthChart() override;

    // The router's opener: the open screen is reused (its unit tab stays),
    // else one is made in pArea; then the team's charts are read afresh.
    static frmDepthChart* Open(QWidget* pArea, std::int16_t iTeamId);
    // The game screen's lineup buttons: the game screen is disabled and the
    // chart of team iTeamId opens over it; bReadOnly (the opponent) takes
    // Save and Suggest away. Cancel, a successful Save or closing the chart
    // enables the game screen again. nullptr (game screen enabled) on failure.
    static frmDepthChart* ShowInGame(QWidget* pGameScreen, std::int16_t iTeamId, bool bReadOnly);

    // A double-click on a player outside a game opens the player card panel:
    // the screen, the player and the ids of the list. Installed by the shell.
    static inline std::function<void(QWidget*, std::int32_t lPlayerId, const std::vector<std::int32_t>& alIds)>
        g_fnShowCardPanel;

    std::string g_sTeamId;
    void LoadDepthChartInfo(std::int16_t iGame);
    // Draws the panel and the list from the models.
    void LoadDepthChart();
    void LoadPlayers();
    void LoadPlayerGrid();

    void ScrollListUp() override;
    void ScrollListDown() override;

    clsDepthChartEditModel& Editor() { return m_editor; }
    clsDepthPlayerListModel& List() { return m_list; }
    QWidget* GameScreen() const { return m_pGame; }

    QComboBox* cmbDepth = nullptr;
    QComboBox* cmbPos = nullptr;
    QComboBox* cmbSort = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    std::array<QLabel*, kGroups + 1> lblDepthCat{};
    std::array<QLabel*, kEntries + 1> lblDepthPlayer{}, lblDepthInfo{}, imgDepthPlayer{}, imgDepthLock{};
    // The list's columns by clsDepthPlayerListModel::eColumn; element 0 the header.
    std::array<std::array<QLabel*, kRows + 1>, kColumns> lblList{};
    std::array<QLabel*, kRows + 1> imgPlayerList{};
    QLabel* lblSave = nullptr;
    QLabel* lblRecommend = nullptr;
    QLabel* lblCancel = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    QLabel* imgButtons = nullptr;
    QLabel* lblDrag = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    void DrawEntry(int i);
    void DrawList();
    // The panel entry under a point of the screen, 0 for none.
    int EntryAt(const QPointF& globalPos) const;
    int EntryOf(const QObject* pLabel) const;
    void BeginDrag(QLabel* pPressed, const QPointF& globalPos);
    void MoveDrag(const QPointF& globalPos);
    void EndDrag(const QPointF& globalPos);
    void ScrollChanged();
    void OnSave();
    void ShowStoreButtons(bool bOn);
    void OpenCard(std::int32_t lId);
    void ShowButtonPicture(const QLabel* pButton);

    clsDepthChartEditModel m_editor;
    clsDepthPlayerListModel m_list;
    QPointer<QWidget> m_pGame;
    bool m_bDragging = false;
};
