#pragma once
// The coordinator hiring screen (screen id 34, router key "CoachHire"): the
// free coaches of a job in a grid of 24 rows under four views, the staff panel
// of the user's three posts, the coach card with the offer list, the button
// that bids, removes a bid or fires, and the budget panel. All it knows lives
// in clsCoachHireModel; the form draws that state and passes each click,
// hover, key and scroll on. Its wheel does not move the grid.
#include "staff/clsCoachHireModel.h"

#include "ui/frmListScreen.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmCoachHire : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 34;
    static constexpr std::size_t kRows = clsCoachHireModel::kRows;
    static constexpr std::size_t kColumns = clsCoachHireModel::kColumns;
    using Column = std::array<QLabel*, kRows + 1>; // 0 the header, 1 to 24 the rows

    explicit frmCoachHire(QWidget* pParent = nullptr);
    ~frmCoachHire() override;

    // What the router does for "CoachHire": the screen loaded (or the one
    // open) and filled while hidden, then its choices and the screen shown.
    static frmCoachHire* Open(QWidget* pParent = nullptr);

    void LoadCoachScreen();
    void scrollmove(std::int32_t lDelta) override;
    void ScrollListUp() override;
    void ScrollListDown() override;
    // A key of the screen or one the shell forwards: O presses the button.
    void ExtKeyDown(int iKey) override;

    clsCoachHireModel& Model() { return m_model; }

    // The controls by their names; the grid's columns 1 to 8 are lblAstName,
    // lblAstAge, lblAstSalary, lblAstRecord and lblAstStat1 to 4.
    std::array<Column, kColumns + 1> lblGrid{};
    QLabel* imgPointer = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    QComboBox* cmbJobTitle = nullptr;
    QComboBox* cmbSalaryLevel = nullptr;
    QComboBox* cmbType = nullptr;
    QComboBox* cmbOfferSalary = nullptr;
    std::array<QLabel*, 4> lblCurrCoach{}; // 1 to 3
    QLabel *lblSelectName = nullptr, *lblSalary = nullptr, *lblSelectSalary = nullptr, *lblSelectAge = nullptr,
           *lblSelectAlmaMater = nullptr, *lblPref = nullptr, *lblSelectPref = nullptr;
    QLabel *imgSelectMotivation = nullptr, *imgSelectGameplan = nullptr;
    std::array<QLabel*, 5> lblSelectScout{}, imgSelectScout{}, lblSelectDev{}, imgSelectDev{}; // 1 to 4
    std::array<QLabel*, 8> lblBudget{};                                                         // 1 to 7
    QLabel* imgButton = nullptr;
    QLabel* lblButton = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    // Copies the model's state onto the controls.
    void Render();
    template <class Fn>
    void Act(Fn&& fn);

    clsCoachHireModel m_model;
    bool m_bRendering = false;
};
