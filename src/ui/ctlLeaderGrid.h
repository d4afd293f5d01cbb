#pragma once
// The 34-row statistics grid of the leaders screens: a header row of sixteen
// columns (name, team or year, and columns 1 to 14) with captions and
// tooltips, and under it rows of rank, rating dot, name, team and fourteen
// cells, beside a scroll bar. It shows what it is given and reports header
// clicks (by column code: 1 to 14, 20 the name, 21 the team), double clicks
// on rows and the bar's moves; its owner keeps the listing.
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QLabel;
class dtVisualScrollBar;

class ctlLeaderGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 34;
    static constexpr int kNameColumn = 20;
    static constexpr int kTeamColumn = 21;

    struct RowData {
        std::string sNum, sDot, sDotTip, sName, sTeam;
        std::array<std::string, 15> asCells; // 1 to 14
        bool bOwn = false;                   // a row of the user's team, in orange-red
    };

    explicit ctlLeaderGrid(QWidget* pParent);

    void SetHeader(int iColumn, const std::string& sCaption, const std::string& sTip);
    void SetRow(int r, const RowData& row);
    // The bar's range as the owner's listing gives it; setting it raises no move.
    void SetBar(std::int32_t lMax, std::int32_t lValue, bool bEnabled);

    // The column labels, by code; element 0 of each is the header.
    QLabel* Label(int iColumn, int r) const;
    QLabel* Dot(int r) const { return m_imgLeader.at(static_cast<std::size_t>(r)); }
    QLabel* Rank(int r) const { return m_lblNum.at(static_cast<std::size_t>(r)); }
    dtVisualScrollBar* Bar() const { return m_pBar; }

signals:
    void HeaderClicked(int iColumn);
    void RowDoubleClicked(int r);
    void BarMoved(int lValue);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The column code and row of a grid label; code 0 for none.
    std::pair<int, int> Find(QObject* pWatched) const;

    std::array<QLabel*, kRows + 1> m_lblNum{}, m_imgLeader{}, m_lblName{}, m_lblTM{};
    std::array<std::array<QLabel*, kRows + 1>, 15> m_lblCat{};
    dtVisualScrollBar* m_pBar = nullptr;
    bool m_bSetting = false;
};
