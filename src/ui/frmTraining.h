#pragma once
// The offseason training screen (screen id 42, router key "Training"): one
// position group of the user's roster in a grid, the selected player's details
// and training split in a side panel, and the buttons that suggest, clear, save
// or apply a split. All it knows lives in clsTrainingModel; the form draws that
// state and passes each click, pick and typed box on.
#include "league/clsTrainingModel.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class dtVisualScrollBar;

class frmTraining : public QWidget {
    Q_OBJECT
public:
    explicit frmTraining(QWidget* pParent = nullptr);
    ~frmTraining() override;

    // What the router does for "Training": the caption, the screen for the
    // user's team filled while hidden, the group list and boxes shown, then the form.
    static frmTraining* Open(QWidget* pParent = nullptr);
    void LoadTrainingInfo();

    clsTrainingModel& Model() { return m_model; }

    // The controls by their names (index 0 is the header where there is one).
    static constexpr int kRows = clsTrainingModel::kRows;
    QComboBox* cmbPos = nullptr;
    std::array<QLabel*, kRows + 1> lblNum{}, lblGridYear{}, lblGridName{}, lblGridWt{}, lblGridTarget{}, lblGridGPA{},
        lblGridWE{}, imgGridAbility{}, lblGridCoach{}, lblGridOvr{}, lblGridPot{};
    std::array<QLineEdit*, clsTrainingModel::kBoxes + 1> txtTrain{};
    std::array<QLabel*, 12> lblRatTitle{}, lblRating{};
    std::array<QLabel*, 5> lblButton{};
    QLabel* lblSuggestAll = nullptr;
    QLabel* imgButtons = nullptr;
    QLabel* imgSuggestAll = nullptr;
    QLabel* imgPointer = nullptr;
    QLabel* imgPlayer = nullptr;
    QLabel* imgAbility = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblOverall = nullptr;
    QLabel* lblYear = nullptr;
    QLabel* lblWorkEthic = nullptr;
    QLabel* lblIntel = nullptr;
    QLabel* lblTrainCount = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    void Render();
    void RenderBoxes();
    void TakeBoxes();
    void ShowButtonPicture(std::int16_t iButton, bool bSuggestAll);
    template <class Fn>
    void Act(Fn&& fn);

    clsTrainingModel m_model;
    bool m_bRendering = false;
};
