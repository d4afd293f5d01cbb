#pragma once
// What the four recruit list screens share, without the screen: a page of N
// rows under a header row, the scroll bar's range, its keys and the wheel,
// the filter boxes and the row marker. The recruit view, the watch list, the
// visits screen and the rankings archive each build their list and cells on
// it; the form in ui/frmRecruitListScreen draws whichever one it is given and
// hands every click, key, wheel turn and box choice back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class clsRecruitListFrame {
public:
    // Colours as red + 256 green + 65536 blue.
    static constexpr std::int32_t kWhite = 16777215, kYellow = 65535, kGreen = 192 * 256;
    // Every screen's place in the work area, in twips (15 to a pixel).
    static constexpr std::int16_t kLeft = 3495, kTop = 540, kWidth = 11730, kHeight = 9450;
    static constexpr std::int16_t kHeaderTop = 450, kMarkerLeft = 30;
    static constexpr std::int16_t kMostRows = 34;

    struct ScrollBar {
        bool bEnabled = false;
        std::int32_t lMin = 1;
        std::int32_t lMax = 2;
        std::int32_t lValue = 1;
    };
    // One column: its label array's name, the header's left edge and the
    // width in twips, header caption and tooltip; an image column shows
    // pictures and takes no clicks. The rows start at iCellLeft when it is set.
    struct Column {
        std::string sName;
        std::int16_t iLeft = 0;
        std::int16_t iWidth = 0;
        std::string sCaption, sTip;
        bool bImage = false;
        std::int16_t iCellLeft = 0;
        std::int16_t CellLeft() const { return iCellLeft != 0 ? iCellLeft : iLeft; }
    };
    struct Cell {
        std::string sText, sPicture, sTip;
    };
    struct Row {
        std::int32_t lId = 0; // the recruit; 0 an empty row
        bool bFilled = false;
        std::vector<Cell> aCells;
        std::int32_t lColor = kWhite;
    };
    // A filter box: its name, left edge and width in twips, entries and the text it shows.
    struct Box {
        std::string sName;
        std::int16_t iLeft = 0;
        std::int16_t iWidth = 0;
        std::vector<std::string> asItems;
        std::string sText;
    };

    virtual ~clsRecruitListFrame() = default;

    // The marker's top for grid row 1 to 34 in twips (0 outside); a row's
    // labels start 60 twips above it.
    static std::int16_t MarkerTop(std::int16_t iRow);
    static std::int16_t RowTop(std::int16_t iRow) { return static_cast<std::int16_t>(MarkerTop(iRow) - 60); }
    // The range for a list of lCount on a page of iRows: enabled past one page,
    // the last value showing the last iRows entries, else Max 2; Value 1.
    static void SetBounds(ScrollBar& bar, std::int32_t lCount, std::int16_t iRows);

    // The entries of the shared boxes.
    static std::vector<std::string> PositionItems();
    static std::vector<std::string> RegionItems();
    // "All states" and the names of the region's states (0 all 51; any value
    // but 0 to 4 the West).
    static std::vector<std::string> StateItems(std::int16_t iRegion);
    // A position box's entry as a filter: 0 all, 1 to 17, 18 the athletes.
    static std::int16_t PositionOf(const std::string& sItem);
    // A region box's entry: 0 all, 1 to 5.
    static std::int16_t RegionOf(const std::string& sItem);
    // A state box's entry: "All" or the state's code.
    static std::string StateOf(const std::string& sItem);

    virtual std::int16_t ScreenId() const = 0;
    std::int16_t RowCount() const { return m_iRows; }
    const std::vector<Column>& Columns() const { return m_aColumns; }
    const Row& GridRow(std::int16_t iRow) const { return m_aRows.at(static_cast<std::size_t>(iRow)); }
    const ScrollBar& Scroll() const { return m_scroll; }
    std::int16_t First() const { return m_iFirst; }
    const std::vector<Box>& Boxes() const { return m_aBoxes; }
    const std::string& Background() const { return m_sBackground; }
    // The line above the grid (empty for none).
    const std::string& Heading() const { return m_sHeading; }
    bool MarkerVisible() const { return m_bMarker; }
    std::int16_t MarkerRow() const { return m_iMarkerRow; }

    // --- What the user does ---
    // The scroll bar's Change: ignored while busy; a list shorter than the
    // page goes back to its first row, else the page shows from the value.
    void ScrollChanged(std::int32_t lValue);
    // ' and /: one step toward Min or Max unless already there.
    void ScrollUp();
    void ScrollDown();
    // A wheel notch: toward the user (negative) down a row, else up; nothing
    // while the screen is maximised.
    void Wheel(std::int32_t lDelta, bool bMaximised);
    // A click on a header (row 0) or a row cell of a column (by its index in Columns()).
    virtual void CellClick(std::size_t iColumn, std::int16_t iRow) = 0;
    // A choice in the box at iBox of Boxes(), by the entry's text.
    virtual void Choose(std::size_t iBox, const std::string& sText) = 0;

protected:
    explicit clsRecruitListFrame(std::int16_t iRows);
    // The number of entries listed, and the page painted from m_iFirst.
    virtual std::int32_t ListCount() const = 0;
    virtual void Repaint() = 0;
    // Empties every row of the page, keeping the cells' count.
    void BlankRows();
    Box& BoxNamed(const std::string& sName);

    std::int16_t m_iRows;
    std::vector<Column> m_aColumns;
    std::vector<Row> m_aRows; // 0 unused, 1 to m_iRows
    std::vector<Box> m_aBoxes;
    ScrollBar m_scroll;
    std::int16_t m_iFirst = 1;
    std::string m_sBackground, m_sHeading;
    bool m_bMarker = false;
    std::int16_t m_iMarkerRow = 0;
    std::size_t m_iSentinel = 0; // the column whose cell in the last row is blank while the page is not full
};
