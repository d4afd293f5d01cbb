#pragma once
// What the computer rankings screen shows, without the screen: the
// championship-series top 25 with its parts, or every team in computer-rating
// or RPI order, 34 rows at a time under a scroll bar. It only reads the
// league. The form in ui/frmCPUPolls draws it and passes on the chooser, the
// scroll bar, the wheel and the two scroll keys.
#include <array>
#include <cstdint>
#include <string>

class clsCPUPollsModel {
public:
    static constexpr int kRows = 34;
    static constexpr int kColumns = 15; // Num, Name, Conf, Record, then the eleven value columns
    enum Column { Num, Name, Conf, Record, Rat1 };
    using Cells = std::array<std::array<std::string, kRows + 1>, kColumns>; // [column][row], row 0 the header

    static constexpr const char* kDMCS = "DMCS Rating";
    static constexpr const char* kComputer = "Computer Rating";
    static constexpr const char* kRPI = "RPI Rating";
    // Scroll keys: the quote key moves the list up, the slash key down.
    static constexpr int kKeyUp = 222;
    static constexpr int kKeyDown = 191;

    struct ScrollBar {
        bool bVisible = false;
        bool bEnabled = true;
        std::int32_t lMin = 1;
        std::int32_t lMax = 2;
        std::int32_t lValue = 1;
    };

    // Load: the championship-series view, filled.
    void Load();
    // A choice in the view chooser by its text ("RPI" for any unknown text).
    void ChooseView(const std::string& sText);
    void LoadPoll();
    void LoadDMCSCols();
    void LoadCPUCols();
    void LoadRPICols();
    void LoadDMCSRating();
    void LoadCPURating();
    // The scroll bar's value was set (by the user or in code); refills once.
    void SetScrollValue(std::int32_t lValue);
    // A wheel turn: negative moves down the list.
    void scrollmove(std::int32_t lDelta);
    void KeyDown(int iKeyCode);

    std::int16_t iPollType = 1; // 1 championship series, 2 computer, 3 RPI
    std::int16_t iFirstRank = 1;
    std::int16_t iRankCount = 0;
    bool bGroupCaptions = true; // "Media Poll", "Coaches Poll", "Computer Rating" over the first view
    bool bMaximised = false;
    std::string sTitle, sPollName;
    Cells cells{};
    std::array<std::string, kColumns> asTips{}; // header tooltips
    ScrollBar scroll;

private:
    void ScrollChange();
    void CommonCells(std::size_t iRow, std::int16_t iRank, std::int16_t iTeam);
    void ClearRow(std::size_t iRow);
    void SetHeaders(const std::array<std::pair<const char*, const char*>, 11>& headers);
};
