#pragma once
// The recruiting board (screen id 36, router key "PlayerRecruit"): the year's
// pool in a grid of 24 rows with six filters, seven views and two hide
// toggles, the selected recruit's panel with the user's weekly actions, the
// budget, open scholarships and position counts. All it knows lives in
// clsRecruitBoardModel; the form draws that state and passes each click,
// hover, key and scroll on. The recruit card finds it by name to page through
// its list and to repaint it.
#include "recruiting/clsRecruitBoardModel.h"

#include "ui/frmListScreen.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmRecruitPlayer : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsRecruitBoardModel::kScreenId;
    static constexpr std::size_t kRows = clsRecruitBoardModel::kRows;
    using Column = std::array<QLabel*, kRows + 1>; // 0 the header, 1 to 24 the rows

    explicit frmRecruitPlayer(QWidget* pParent = nullptr);
    ~frmRecruitPlayer() override;

    // What the router does for "PlayerRecruit": the board loaded (or the one
    // open kept with its state), the header and list rebuilt, the combos shown.
    static frmRecruitPlayer* Open(QWidget* pParent = nullptr);

    void LoadRecruitPlayer();
    Q_INVOKABLE void LoadPlayerCount();
    // The card's repaint after its offer; LeftBehind when the card could not
    // show the offer, so that the board reads the league before its next action.
    Q_INVOKABLE void ShowRecruits();
    Q_INVOKABLE void LeftBehind();
    // The card's paging through this list; each opens the card on the recruit it reaches.
    Q_INVOKABLE void LoadPrev();
    Q_INVOKABLE void LoadNext();
    Q_INVOKABLE void LoadFirst();
    Q_INVOKABLE bool CanPagePrev() const { return m_model.CanPagePrev(); }
    Q_INVOKABLE bool CanPageNext() const { return m_model.CanPageNext(); }
    void ScrollListUp() override;
    void ScrollListDown() override;
    // The wheel does not move the board.
    void scrollmove(std::int32_t) override {}
    // O, R, S and W: the offer, effort, scouting and watch-list actions.
    void ExtKeyDown(int iKey) override;

    clsRecruitBoardModel& Model() { return m_model; }

    // The controls by their names.
    Column lblGridName{}, lblGridPos{}, imgGridAbility{};
    std::array<Column, 9> lblStat{}; // 1 to 8
    QLabel* imgPointer = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    QComboBox *cmbEffort = nullptr, *cmbFilter = nullptr, *cmbInterest = nullptr, *cmbOverall = nullptr,
              *cmbPitch = nullptr, *cmbPos = nullptr, *cmbRegion = nullptr, *cmbState = nullptr, *cmbType = nullptr;
    std::array<QLabel*, 19> lblStatus{}, lblPos{}; // 1 to 18
    QLabel *lblScholars = nullptr, *lblRecBudget = nullptr;
    QLabel *lblName = nullptr, *lblHt = nullptr, *lblWt = nullptr, *lblSchool = nullptr, *lblOverall = nullptr,
           *lblDMS = nullptr, *lblDMSPos = nullptr, *lblDMSReg = nullptr, *lblDMSPosLabel = nullptr,
           *lblDMSRegLabel = nullptr, *lblVisit = nullptr, *lblScholarship = nullptr, *lblScoutPlayer = nullptr,
           *lblDollar = nullptr;
    QLabel *imgPlayer = nullptr, *imgAbility = nullptr;
    QLabel *lblRecruit = nullptr, *lblScout = nullptr, *lblOffer = nullptr, *lblWatch = nullptr;
    QLabel *imgClearRecruit = nullptr, *imgClearScout = nullptr, *imgRemoveOffer = nullptr, *imgRemoveWatch = nullptr,
           *imgButton = nullptr;
    std::array<QLabel*, 3> lblCommit{}, imgCommit{}, lblQual{}, imgQual{}; // 1 "Yes", 2 "No"
    QLabel *lblCloseButton = nullptr, *imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    void Render();
    template <class Fn>
    void Act(Fn&& fn);
    // Opens the recruit card on a recruit of this list (nothing for 0).
    void ShowRecruitCard(std::int32_t lId);

    clsRecruitBoardModel m_model;
    bool m_bRendering = false;
};
