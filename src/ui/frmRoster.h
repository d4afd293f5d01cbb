#pragma once
// The roster screen (screen id 2, router key "Roster"): one team's players in thirty rows, filtered by
// position group, shown in four column sets, sorted by any header, with the development view, the row
// pointer, the cut, position, redshirt and remove-redshirt buttons and a double-click to the player card.
// The list, the cells and the moves are clsRosterModel's; the form only draws and forwards.
#include "league/clsRosterModel.h"
#include "ui/frmListScreen.h"

#include <array>
#include <string>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmRoster : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsRosterModel::kScreenId;
    static constexpr int kRows = clsRosterModel::kRows;

    explicit frmRoster(QWidget* pParent = nullptr);
    ~frmRoster() override;

    // Opens the screen for a team in pParent, or fills the open one afresh for it.
    static frmRoster* Open(QWidget* pParent, const std::string& sTeamId);

    // The team shown (its id as text), then LoadTeamRoster.
    void LoadTeamRoster(const std::string& sTeamId);
    // Refills the grid (the position change screen calls it when it closes).
    void LoadTeam();
    clsRosterModel& Model() { return m_model; }

    // A click on a grid row, a header, a button; a double-click on a name.
    void SelectRow(int iRow);
    void SortHeader(QLabel* pHeader);
    void PressButton(int iButton);
    void OpenCard(int iRow);

    void ScrollListUp() override;
    void ScrollListDown() override;

    QComboBox *cmbFilter = nullptr, *cmbSort = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    // Index 0 the header, 1 to 30 the rows.
    std::array<QLabel*, kRows + 1> lblNum{}, lblName{}, lblRAT2{}, lblYr{}, lblHt{}, lblWt{}, lblEgy{}, lblRAT15{},
        lblRAT16{}, imgStatus{}, imgRosterPlayer{};
    std::array<std::array<QLabel*, kRows + 1>, 14> lblRAT{}; // slots 3 to 13
    QLabel *lblStatus = nullptr, *imgPlayerPoint = nullptr, *imgButtons = nullptr, *lblToggle = nullptr,
           *imgToggle = nullptr, *lblCloseButton = nullptr, *imgBottomClose = nullptr;
    std::array<QLabel*, 5> lblButton{};

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void Render();
    void ShowButtons();
    void UnlitButtons();
    clsRosterModel m_model;
    bool m_bRendering = false;
};
