#pragma once
// The standings screen (screen id 32, router key "Standings"): one
// conference's standings, in one table or two division tables, chosen in a
// combo box. All it knows lives in clsStandingsModel; the form draws it.
#include "season/clsStandingsModel.h"

#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QLabel;

class frmStandings : public QWidget {
    Q_OBJECT
public:
    explicit frmStandings(QWidget* pParent = nullptr);
    ~frmStandings() override;

    // What the router does for "Standings": the user's conference loaded
    // while hidden, then the chooser and the form shown.
    static frmStandings* Open(QWidget* pParent = nullptr);
    void LoadStandings();

    clsStandingsModel& Model() { return m_model; }
    // The label of a column (0 lblNum, 1 lblName, 2 to 12 lblRat1 to lblRat11) and row.
    QLabel* Cell(int iColumn, int iRow) const;
    int RowCount() const { return static_cast<int>(m_rows.size()); }

    QComboBox* cmbConference = nullptr;
    QLabel* lblPoll = nullptr;
    QLabel* lblConf = nullptr;
    QLabel* lblOverall = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Render();
    void EnsureRows(int iRows);

    clsStandingsModel m_model;
    QLabel* m_pBackground = nullptr;
    std::vector<std::array<QLabel*, clsStandingsModel::kColumns>> m_rows;
    bool m_bRendering = false;
};
