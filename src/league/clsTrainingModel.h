#pragma once
// What the offseason training screen shows and does, without the screen: one
// position group of the user's roster at a time (20 rows in view, the rest
// scrolled to), the selected player's details and his training split in five
// boxes (four shares and their total), and the buttons that suggest, clear,
// save or apply a split. The form in ui/frmTraining draws this state and hands
// every click and typed box to it.
#include "reports/modPlayerCard.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsTrainingModel {
public:
    static constexpr std::int16_t kScreenId = 42;
    static constexpr std::int16_t kRows = 20;
    static constexpr std::int16_t kGroups = 9;
    static constexpr std::int16_t kBoxes = 5; // the four shares and their total
    enum Button : std::int16_t { Suggest = 1, Reset = 2, Save = 3, ApplyGlobally = 4 };

    struct Row {
        std::int32_t lId = 0; // 0: an empty row
        std::string sNum, sYear, sName, sWt, sTar, sGPA, sWE, sDot, sDotTip, sCoach, sOvr, sPot;
    };
    struct Panel {
        std::int32_t lId = 0; // 0: nobody shown yet
        std::string sName, sPhoto, sDot, sDotTip, sOverall, sYear, sWorkEthic, sIntel;
        std::array<std::string, 12> asRatTitle{}, asRating{}; // rows 1 to 11
    };

    static std::string Caption(std::int16_t iYear);
    static std::string GroupName(std::int16_t iGroup); // "Quarterback" .. "Kicker/Punter"
    // A coordinator's development rating as a word.
    static std::string GetDevRat(std::int16_t iRating);
    // A rating padded on the left so the column lines up.
    static std::string FormatRating(std::int16_t iRating);

    // Opens on the team: the count of trained players, then the quarterbacks.
    void LoadTrainingInfo(std::int16_t iTeam);
    // A position group 1 to 9: its players in roster order, row 1 selected.
    void SelectGroup(std::int16_t iGroup);
    // A grid row 1 to 20 (of the rows in view); nothing for an empty row.
    void SelectGridPlayer(std::int16_t iRow);
    // The first list position in view (the grid's scroll bar).
    void ScrollTo(std::int16_t iFirst);

    // A box's text as typed; leaving a box makes any text that is not a number
    // "0" and puts the total of what Save would store in box 5.
    void SetBoxText(std::int16_t iBox, const std::string& sText);
    void LeaveBox();
    void PressButton(std::int16_t iButton);
    void SuggestAll();

    std::int16_t Team() const { return m_iTeam; }
    std::int16_t Group() const { return m_iGroup; }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_alIds.size()); }
    std::int16_t First() const { return m_iFirst; }
    // The highest first position; 1 while the group fits the grid.
    std::int16_t LastFirst() const;
    // The selected grid row among those in view; 0 when it is scrolled away or none.
    std::int16_t SelectedRow() const;
    std::int32_t SelectedId() const;
    const Row& GridRow(std::int16_t iRow) const { return m_aRows.at(static_cast<std::size_t>(iRow)); }
    const Panel& SidePanel() const { return m_panel; }
    const std::string& Box(std::int16_t iBox) const { return m_asBox.at(static_cast<std::size_t>(iBox)); }
    const std::string& TrainCount() const { return m_sTrainCount; }

private:
    void LoadPlayers();
    void ShowGrid();
    void LoadGridPlayer(std::int32_t lId);
    void UpdateTrainingCount();
    void ShowSplitOf(std::int32_t lId);
    // Checks boxes 1 to 4 as Save does; false (after the message) on a negative share.
    bool CheckBoxes(std::array<std::int16_t, 5>& aiShares, long long& llTotal);

    std::int16_t m_iTeam = 0;
    std::int16_t m_iGroup = 1;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iIndex = 0; // selected list position, 0 none
    std::vector<std::int32_t> m_alIds; // the group's players in roster order
    std::array<Row, kRows + 1> m_aRows{};
    Panel m_panel;
    std::array<std::string, kBoxes + 1> m_asBox{};
    std::string m_sTrainCount;
};
