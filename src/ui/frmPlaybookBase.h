#pragma once
// What the offensive and defensive playbook screens share: the team panel,
// the type or focus selector, 19 rows with their percentage boxes, the total,
// the scroll bar, the pointer, the play's information and figures beside its
// field, Reset, Save, the use-playbook toggle and the close button. Everything
// they show comes from clsPlaybookModel; the two screens add their field and
// say how it takes the model's diagram.
#include "playbook/clsPlaybookModel.h"
#include "ui/frmListScreen.h"
#include "ui/modScreenParts.h"

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class ctlPlayField;
class dtVisualScrollBar;

class frmPlaybookBase : public frmListScreen {
    Q_OBJECT
public:
    static constexpr int kRows = clsPlaybookModel::kRows;

    clsPlaybookModel& Model() { return m_model; }
    std::string g_sTeamId;

    // The opening: the team panel, the selector on its first item, row 1
    // selected; the form stays hidden while it fills.
    void LoadPlaybook();
    void scrollmove(std::int32_t lDelta) override;
    void ScrollListUp() override;
    void ScrollListDown() override;

    // The controls by their names (element 0 the column heading where there is one).
    QComboBox* cmbType = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    std::array<QLabel*, kRows + 1> lblPlayName{}, lblFormation{}, imgFormName{}, lblPrimary{};
    std::array<QLineEdit*, kRows + 1> txtPercent{};
    QLabel* lblPercent = nullptr;
    QLabel* lblPlayTotal = nullptr;
    QLabel* imgPointer = nullptr;
    QLabel* lblSelectPlay = nullptr;
    std::array<QLabel*, 4> lblPlayInfo{};
    std::array<QLabel*, 8> lblStatic{};
    std::array<QLabel*, 13> lblPlayStat{}, lblPlayValue{};
    std::array<QLabel*, 6> Label2{};
    QLabel* lblPhilosophy = nullptr;
    // The panel's figures: inside run to long pass, or target run, normal and
    // target pass (lblIR ... lblLP, lblTR, lblNorm, lblTP).
    std::array<QLabel*, 5> lblPanelValue{};
    std::array<QLabel*, 3> lblButton{};
    QLabel* imgButtons = nullptr;
    QLabel* lblToggle = nullptr;
    QLabel* imgToggle = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    ctlPlayField* Field() const { return m_pField; }

protected:
    // The router's way in for either screen: the open one or a new one, the
    // team's playbook loaded while hidden, then shown with the focus on the
    // selector.
    template <class TForm>
    static TForm* OpenFor(QWidget* pArea, const std::string& sTeamId) {
        auto* pForm = modScreenParts::OpenOnce<TForm>(pArea);
        pForm->Reopen(TForm::kScreenId, sTeamId);
        return pForm;
    }
    void Reopen(std::int16_t iScreenId, const std::string& sTeamId);

    frmPlaybookBase(std::int16_t iScreenId, bool bOffense, const QString& sName, QWidget* pParent);
    // The side's field, made by the screen's constructor.
    void SetField(ctlPlayField* pField);
    // Lays the model's diagram out on the field.
    virtual void ApplyDiagram() = 0;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    void Render();
    void ShowInfo();
    void LightButton(int i);
    template <class Fn>
    void Act(Fn&& fn);

    clsPlaybookModel m_model;
    ctlPlayField* m_pField = nullptr;
    bool m_bRendering = false;
    std::int32_t m_lDrawingsShown = -1;
};
