#pragma once
// The coaching staff screen (screen id 28, router key "Staff"): the head
// coach's figures and season-by-season history, and the assistant chosen in
// the list with his ratings as dots and his history in his post. It only
// reads. The rules, the histories and the bars' state are clsStaffModel's;
// the bars take no wheel or keys.
#include "staff/clsStaffModel.h"

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmStaff : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScreenId = 28;
    static constexpr int kHeadRows = clsStaffModel::kHeadRows;
    static constexpr int kAstRows = clsStaffModel::kAstRows;

    explicit frmStaff(QWidget* pParent = nullptr);
    ~frmStaff() override;

    static frmStaff* Open(QWidget* pArea, const std::string& sTeamId);

    std::string g_sTeamId;
    void LoadStaff();
    clsStaffModel& Model() { return m_model; }

    QLabel* lblHeadName = nullptr;
    QLabel* imgHelmet = nullptr;
    QLabel* lblHeadPrestige = nullptr;
    std::array<QLabel*, 22> lblStatus{};   // 1-21
    std::array<QLabel*, 7> lblHeadOption{}; // 1-6
    // The head coach grid: row 0 the headers, rows 1-16.
    std::array<QLabel*, kHeadRows + 1> lblYear{}, lblName{}, lblRecord{}, lblRole{}, lblOffense{}, lblDefense{},
        lblResult{};
    dtVisualScrollBar* dtScrollBar = nullptr;

    QComboBox* cmbAssistants = nullptr;
    QLabel* lblAstName = nullptr;
    std::array<QLabel*, 5> lblAstOption{};              // 1-4
    std::array<QLabel*, clsStaffModel::kAstLines + 1> imgAssistant{}; // 1-10
    std::array<QLabel*, kAstRows + 1> lblAstYear{}, lblAstTeam{}, lblAstRecord{}, lblAstRole{}, lblAstStat1{},
        lblAstStat2{}, lblAstStat3{}, lblAstStat4{};
    dtVisualScrollBar* dtScrollAst = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void ShowHead();
    void ShowAssistant();
    void ShowBar(dtVisualScrollBar* pBar, const clsStaffModel::Bar& bar);
    clsStaffModel m_model;
    bool m_bRendering = false;
};
