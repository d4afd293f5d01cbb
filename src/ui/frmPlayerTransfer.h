#pragma once
// The transfer screen of the offseason market (screen id 35, router key
// "PlayerTransfer"): the candidates still on the market in a grid of 24 rows,
// the selected one's details as the user's staff sees them, the user's
// position counts, open scholarships and budget, and the bid button. All it
// knows lives in clsPlayerTransferModel; the form draws that state and passes
// each click, hover, key and scroll on.
#include "league/clsPlayerTransferModel.h"

#include "ui/frmListScreen.h"

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmPlayerTransfer : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 35;
    static constexpr std::size_t kRows = clsPlayerTransferModel::kRows;
    using Column = std::array<QLabel*, kRows + 1>; // 0 the header, 1 to 24 the rows

    explicit frmPlayerTransfer(QWidget* pParent = nullptr);
    ~frmPlayerTransfer() override;

    // What the router does for "PlayerTransfer": the screen loaded (or the one
    // open) and its list rebuilt from the top while it is hidden, then
    // fnFilled (the router closes the other screens there), then the three
    // choices and the screen shown. A new screen makes itself the current one.
    static frmPlayerTransfer* Open(QWidget* pParent = nullptr, const std::function<void()>& fnFilled = {});

    void LoadPlayerTransfer();
    void ScrollListUp() override;
    void ScrollListDown() override;
    // A key of the screen or one the shell forwards: O places or removes a bid.
    void ExtKeyDown(int iKey) override;

    clsPlayerTransferModel& Model() { return m_model; }

    // The controls by their names.
    Column lblGridName{}, lblGridPos{}, lblGridYear{}, imgGridAbility{};
    std::array<Column, 8> lblStat{}; // 1 to 7
    QLabel* imgPointer = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    QComboBox* cmbType = nullptr;
    QComboBox* cmbStats = nullptr;
    QComboBox* cmbPos = nullptr;
    std::array<QLabel*, 19> lblStatus{}, lblPos{}; // 1 to 18
    QLabel* lblScholars = nullptr;
    QLabel* lblRecBudget = nullptr;
    QLabel *lblName = nullptr, *lblHt = nullptr, *lblWt = nullptr, *lblTarget = nullptr, *lblTeam = nullptr,
           *lblYear = nullptr, *lblOverall = nullptr, *lblDurability = nullptr, *lblWorkEthic = nullptr,
           *lblEndurance = nullptr, *lblIntel = nullptr;
    std::array<QLabel*, 13> lblRatTitle{}, lblRating{}; // 1 to 12
    QLabel* imgPlayer = nullptr;
    QLabel* imgAbility = nullptr;
    QLabel* lblOffer = nullptr;
    QLabel* imgRemoveOffer = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    // Copies the model's state onto the controls.
    void Render();
    template <class Fn>
    void Act(Fn&& fn);

    clsPlayerTransferModel m_model;
    bool m_bRendering = false;
};
