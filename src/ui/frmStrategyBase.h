#pragma once
// What the offensive and defensive strategy screens share: the place in the
// work area, the team banner and panel, the formation names with their fit
// dots and the row pointer, the field picture's panel with the formation's
// twelve figures, the "Use formation strategies" toggle, the Suggest, Reset
// and Save changes buttons with their lit pictures, the close button, and the
// boxes (their text selected on entry, the totals refreshed on leaving). Each
// screen adds its grids and hands the clicks to its model.
#include "ui/modFormationParts.h"

#include <QWidget>

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

class frmStrategyBase : public QWidget {
    Q_OBJECT
public:
    // Layout shared with the screens' background pictures (pixels).
    static constexpr int kLeft = 233, kTop = 36, kWidth = 782, kHeight = 630;
    static constexpr int kRowTop = 88, kRowHeight = 17, kBoxWidth = 46, kBoxHeight = 16;
    static constexpr int kFormNameLeft = 20, kBoxesLeft = 130;
    static constexpr int kButtonsLeft = 250, kButtonsTop = 540, kButtonW = 120, kButtonH = 34, kButtonStep = 130;
    static constexpr int kSidePanelLeft = 486, kSidePanelWidth = 290;
    // The team panel's rows, which end above the field's frame.
    static constexpr int kSideRowTop = 67, kSideRowStep = 16;

    std::string g_sTeamId;
    std::int16_t g_iUsePlayBook = 0;

    modFormationParts::FormationColumn formations; // names, fit dots and pointer
    std::array<QLabel*, 4> lblButton{};
    std::array<QLabel*, 13> lblPlayStat{}, lblPlayValue{};
    QLabel* imgButtons = nullptr;
    QLabel* lblToggle = nullptr;
    QLabel* imgToggle = nullptr;
    QLabel* lblFormation = nullptr;
    QLabel* lblPhilosophy = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    QWidget* picField = nullptr; // the screen's play field, placed by FitField

protected:
    // iColumnStep: the distance between the formation grid's columns.
    frmStrategyBase(QWidget* pParent, const char* sName, const std::string& sBackground, std::int16_t iFormations,
                    const std::function<std::string(std::int16_t)>& fnFormName, int iColumnStep);
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    // A box at its place, watched for entry and leaving; Tab follows the order made.
    QLineEdit* NewBox(const QString& sName, const QRect& place);
    QRect BoxPlace(int iRow, int iColumn) const; // formation grid, rows and columns from 1
    int ColumnStep() const { return m_iColumnStep; }
    // A column's caption over a box place, in two lines where it needs them.
    QLabel* NewColumnHeader(const QString& sName, const QRect& box, int iWidth, const char* sText);
    QRect FieldPanel() const;
    void ShowStats(const std::array<std::string, 13>& asStat, const std::array<std::string, 13>& asValue,
                   const std::string& sFormation);
    void ShowToggle(const std::string& sPicture);
    void SetTabOrder(const std::vector<QLineEdit*>& boxes);

    // The screen's own answers.
    virtual void PressButton(int iButton) = 0;
    virtual void PressToggle() = 0;
    virtual void PressFormation(std::int16_t iFormation) = 0;
    virtual void LeaveBox(QLineEdit* pBox) = 0;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ShowButtonPicture(int iButton);
    int m_iColumnStep;
};
