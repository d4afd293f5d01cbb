#pragma once
// The history screens' one frame: the bowl and playoff archive (id 47), the
// team performance, rankings and leaders archives (48 to 50) and the team
// hall of fame (52). A season list and a second list above a grid of 34 rows
// whose columns the screen's model gives, with the scroll bar beside it. All
// it knows lives in its clsArchiveScreenModel; the form draws that state and
// hands every choice, header click, double click, wheel turn and key on.
#include "stats/clsArchiveScreenModel.h"
#include "ui/frmListScreen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmHistoryArchive : public frmListScreen {
    Q_OBJECT
public:
    frmHistoryArchive(std::unique_ptr<clsArchiveScreenModel> pModel, QWidget* pParent);
    ~frmHistoryArchive() override;

    // What the router does for "BowlArchive", "TeamPerformanceArchive",
    // "TeamRankingsArchive", "TeamLeadersArchive" and "TeamHOFArchive" (with
    // the user's team): the open screen of the key (kept with its sort) or a
    // new one, its lists filled again and its listing shown.
    static frmHistoryArchive* Open(QWidget* pArea, const std::string& sKey, std::int16_t iTeam);

    clsArchiveScreenModel& Model() { return *m_pModel; }

    void ScrollListUp() override;
    void ScrollListDown() override;

    // Column c's label of row r (0 the header).
    QLabel* Cell(std::size_t c, int r) const { return m_cells.at(c).at(static_cast<std::size_t>(r)); }

    QLabel* imgBackground = nullptr;
    QComboBox* cmbYear = nullptr;
    QComboBox* cmbSecond = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void Render();

    std::unique_ptr<clsArchiveScreenModel> m_pModel;
    std::vector<std::array<QLabel*, clsArchiveScreenModel::kRows + 1>> m_cells;
    bool m_bRendering = false;
};
