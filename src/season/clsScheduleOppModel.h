#pragma once
// What the bidding screen shows and does, without the screen: the user's weeks 1
// to 15 with their games and pending requests, the teams he may ask for the open
// week he picked (21 rows at a time, sorted by name, prestige or rank), a panel
// on one of them, and the four request buttons that store or clear a request in
// the bid table during Training Camp weeks 3 to 5. The form in ui/frmScheduleOpp
// draws this state and hands every click, key and wheel turn to it.
//
// The panel always shows the selected team of the list, and the request buttons
// act on that team: a week click selects the first team of its list. Each
// filling (a week, a team, a sort, a scroll of the list) is whole or not made:
// one broken off by an error leaves the week, the list, the selection and the
// panel as they were, so no request goes to a week or a team the screen does
// not show, and the error goes on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsScheduleOppModel {
public:
    static constexpr std::int16_t kWeeks = 15;
    static constexpr std::int16_t kRows = 21;
    enum Button : std::int16_t { RequestHome = 1, RequestAway = 2, ClearRequest = 3, RequestSeries = 4 };
    enum SortColumn : std::int16_t { ByName = 1, ByPrestige = 2, ByRank = 3 };

    // The list's scroll bar as the screen must show it.
    struct ScrollBar {
        bool bEnabled = false;
        std::int32_t lMin = 1;
        std::int32_t lMax = 2;
        std::int32_t lValue = 1;
    };
    struct Row {
        std::int16_t iTeam = 0; // 0: an empty row
        std::string sName, sDot, sDotTip, sRank;
    };
    struct Panel {
        std::int16_t iTeam = 0; // 0: nobody ("NONE")
        std::string sWeek, sConf, sAbbr, sName, sHelmet, sCoach, sMedia, sPrestige, sSos, sConfProj, sRecruit, sHome,
            sAway, sScouting;
        std::int32_t lAbbrColor = 0; // red + 256 green + 65536 blue
    };

    // The screen opens for a team: week 1 and list position 1 selected, no list.
    void Open(std::int16_t iTeam);
    // Fills the week column. With iLoad 1 (opening) the first open week is
    // clicked, or the panel and list are emptied when no week is open.
    void LoadSchedule(std::int16_t iLoad);
    void WeekClick(std::int16_t iWeek);
    void ListClick(std::int16_t iRow);
    void Sort(std::int16_t iColumn);
    // The scroll bar's value was set (by the user or by the screen).
    void ScrollChanged(std::int32_t lValue);
    // One step of the keys: up lowers the bar's value, down raises it.
    void ScrollListUp();
    void ScrollListDown();
    // A mouse-wheel turn; nothing while the screen is maximized.
    void ScrollMove(std::int32_t lDelta, bool bMaximized);
    // A request button; refusals reach the player as messages.
    void RequestButton(std::int16_t iButton);

    std::int16_t Team() const { return m_iTeam; }
    const std::string& WeekCaption(std::int16_t iWeek) const { return m_asCaption.at(static_cast<std::size_t>(iWeek)); }
    std::int16_t WeekOpponent(std::int16_t iWeek) const { return m_aiWeekOpp.at(static_cast<std::size_t>(iWeek)); }
    std::int16_t SelectedWeek() const { return m_iSchedule; }
    // The list row of the selected team; 0 when it is not in view or the list is empty.
    std::int16_t SelectedRow() const;
    std::int16_t TotalGames() const { return m_iTotalGames; }
    std::int16_t OpponentCount() const { return m_iOppCount; }
    std::int16_t FirstPosition() const { return m_iFirst; }
    std::int16_t SortField() const { return m_iSortField; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    // The team at a list position (from 1); 0 past the end.
    std::int16_t ListTeam(std::int16_t iPosition) const;
    const Row& ListRow(std::int16_t iRow) const { return m_aRows.at(static_cast<std::size_t>(iRow)); }
    const Panel& OpponentPanel() const { return m_panel; }
    const ScrollBar& Scroll() const { return m_scroll; }

private:
    template <class Fn>
    void FillWhole(Fn&& fn);
    void LoadOppList();
    void LoadOpponent(std::int16_t iTeam);
    void SetScrollValue(std::int32_t lValue);
    void SelectPosition(std::int16_t iPosition);
    void EmptyList();

    std::int16_t m_iTeam = 0;
    std::int16_t m_iSchedule = 1;
    std::int16_t m_iOpp = 1;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iOppCount = 0;
    std::int16_t m_iSortField = ByName;
    std::int16_t m_iSortDir = 0;
    std::int16_t m_iTotalGames = 0;
    bool m_bLoading = false;
    std::array<std::string, kWeeks + 1> m_asCaption{};
    std::array<std::int16_t, kWeeks + 1> m_aiWeekOpp{};
    std::vector<std::int16_t> m_aiOppList = std::vector<std::int16_t>(1);
    std::array<Row, kRows + 1> m_aRows{};
    Panel m_panel;
    ScrollBar m_scroll;
};
