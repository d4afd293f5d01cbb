#pragma once
// What the recruiting board shows and does, without the screen: the year's
// pool from the national ranking narrowed by six filters and two hide
// toggles, sorted by a column, 24 grid rows in one of seven views, the panel
// of the selected recruit with the user's stake in him, the budget, open
// scholarships and position counts, and the weekly actions. The filters and
// view are remembered for the run in modGlobals. The form in
// ui/frmRecruitPlayer draws this state and hands every click, key and scroll
// to it; the recruit card pages through this list with its own place in it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsPlayer;
class clsRecruit;

namespace modGlobals {
// The board's filter, view and toggle choices, slots 1 to 9, kept for the rest
// of the run: never saved, and left alone by the reset.
extern std::array<std::int16_t, 10> g_aiRecruitBoard;
extern std::array<std::string, 10> g_asRecruitBoard;
} // namespace modGlobals

class clsRecruitBoardModel {
public:
    static constexpr std::int16_t kScreenId = 36;
    static constexpr std::int16_t kRows = 24;
    static constexpr std::int16_t kListSize = 4000;
    enum View : std::int16_t { Personal = 1, Recruiting, Ratings, OffStats, DefStats, STStats, Ranking };
    enum class eKey { Offer, Recruit, Scout, Watch, ScrollUp, ScrollDown };
    enum class eButton { Recruit, Scout, Offer, Watch };
    // Slots of the remembered settings.
    enum Slot : std::size_t { SlotFilter = 1, SlotView, SlotPos, SlotRegion, SlotState, SlotStars, SlotInterest,
                              SlotShowCommitted, SlotShowNonQual };
    // Row colours as red + 256 green + 65536 blue.
    static constexpr std::int32_t kSlate = 11183763, kYellow = 65535, kWhite = 16777215;

    struct ScrollBar {
        bool bEnabled = false;
        std::int32_t lMin = 1;
        std::int32_t lMax = 2;
        std::int32_t lValue = 1;
    };
    struct Row {
        std::int32_t lId = 0; // 0: an empty row
        std::string sName, sPos, sDot, sDotTip;
        std::array<std::string, 9> asStat{}; // 1 to 8
        std::int32_t lColor = kWhite;        // kept from the last recruit when the row empties
    };
    struct Panel {
        std::int32_t lId = 0; // 0: nobody shown yet
        std::string sName, sHt, sWt, sPhoto, sSchool, sInterest, sDot, sDotTip, sDMS, sDMSPos, sDMSReg,
            sDMSPosLabel, sDMSRegLabel, sVisit = "No", sScholarship = "No", sScoutCost, sScoutDollar;
        std::vector<std::string> asEffort; // the effort amounts offered
        std::string sEffort, sPitch = "None chosen";
        bool bScout = true, bRecruit = true, bOffer = true, bEffort = true, bPitch = true;
        // Pictures (full paths, empty for none): the four undo pictures and the hover picture.
        std::string sClearRecruit, sClearScout, sRemoveOffer, sRemoveWatch, sButton;
    };

    // The combo boxes' items in list order.
    static std::vector<std::string> FilterItems();
    static std::vector<std::string> ViewItems();
    static std::vector<std::string> PositionItems();
    static std::vector<std::string> RegionItems();
    static std::vector<std::string> StarsItems();
    static std::vector<std::string> InterestItems();
    static std::vector<std::string> PitchItems();
    // "All states" and the names of the region's states (5 and any other value: West).
    static std::vector<std::string> StateItems(std::int16_t iRegion);
    // The default column of a view (anything else: "NatR").
    static std::string DefaultColumn(std::int16_t iView);
    // A picture under the program folder's graphics/screens/<folder>/.
    static std::string ScreenPicture(const std::string& sFolder, const std::string& sFile);

    // --- The screen's life ---
    // Loading the form: the user's team and service, every choice restored from
    // the remembered settings (the view 2 at the first opening).
    void Load();
    // The header and the list rebuilt with the current choices.
    void LoadRecruitPlayer();
    void LoadPlayerCount();
    void LoadRecruits(std::int16_t iView, const std::string& sCol);
    void SortColumns(const std::string& sCol);
    void ShowRecruits();
    // Each filling of the board (a row picked, a sort, a choice, a toggle, a
    // scroll of the list) is whole or not made: one broken off by an error
    // leaves the list, the selected row, the panel and the remembered choices
    // as they were, so no action reaches a recruit the panel does not show,
    // and the error goes on.
    void SelectGridPlayer(std::int16_t iIndex);
    void LoadGridPlayer(std::int32_t lId);

    // --- The user's choices, by the chosen item's text ---
    void ChooseFilter(const std::string& sText);
    void ChooseView(const std::string& sText);
    void ChoosePosition(const std::string& sText);
    void ChooseRegion(const std::string& sText);
    void ChooseState(const std::string& sText);
    void ChooseStars(const std::string& sText);
    void ChooseInterest(const std::string& sText);
    // The panel's effort amount and pitch as the combo boxes show them.
    void SetEffortText(const std::string& s) { m_panel.sEffort = s; }
    void SetPitchText(const std::string& s) { m_panel.sPitch = s; }
    // Toggle 1 "Yes" (hide) or 2 "No".
    void CommitToggle(std::int16_t iIndex);
    void QualToggle(std::int16_t iIndex);
    void ScrollChanged(std::int32_t lValue);
    // Column 0 name, 1 position, 2 to 9 the eight view columns; row 0 the header.
    void GridClick(std::int16_t iColumn, std::int16_t iRow);
    // The card's recruit for a double click on a row's name, 0 for an empty row.
    std::int32_t GridDoubleClick(std::int16_t iRow);
    void KeyDown(eKey eWhich);

    // --- The actions on the recruit the panel shows (a disabled button does nothing) ---
    // Each shows its change whole (the panel, the list, the counts, the
    // summary strip) or, broken off by an error, leaves the board as it was
    // and behind the league: the next action reads the league again first
    // and acts on what it then shows, so no action is taken twice because
    // its redraw failed, and none reaches a recruit the coach has not seen.
    void RecruitClick();
    void ScoutClick();
    void OfferClick();
    void WatchClick();
    // The card's offer on a recruit of this list: the list shown again, or the
    // board left behind the league when that is broken off; LeftBehind marks
    // it so when the card could not show its own offer.
    void ShowCardOffer();
    void LeftBehind() { m_bBehind = true; }
    bool Behind() const { return m_bBehind; }
    // The hover pictures: over a button, then over the background.
    void HoverButton(eButton eWhich);
    void HoverBackground();

    // --- The recruit card paging through this list (0: nothing to show) ---
    std::int32_t CardFirst();
    std::int32_t CardPrev();
    std::int32_t CardNext();
    bool CanPagePrev() const { return m_iCardIndex > 1; }
    bool CanPageNext() const { return m_iFirst + m_iCardIndex - 1 < m_iMax; }

    // --- What the screen shows ---
    std::int16_t TeamId() const { return m_iTeam; }
    std::int16_t ServiceRank() const { return m_iServiceRank; }
    std::int16_t Count() const { return m_iMax; }
    std::int32_t ListId(std::int16_t iPlace) const;
    std::int16_t First() const { return m_iFirst; }
    std::int16_t SelectedRow() const { return m_iIndex; }
    std::int16_t CardRow() const { return m_iCardIndex; }
    bool PointerVisible() const { return m_bPointer; }
    std::int16_t PointerRow() const { return m_iPointerRow; }
    std::int16_t Filter() const { return m_iFilter; }
    std::int16_t ViewType() const { return m_iType; }
    std::int16_t PositionFilter() const { return m_iPos; }
    std::int16_t Region() const { return m_iRegion; }
    const std::string& State() const { return m_sState; }
    const std::string& StateText() const { return m_sStateText; }
    const std::vector<std::string>& States() const { return m_asStates; }
    std::int16_t Stars() const { return m_iStars; }
    std::int16_t Interest() const { return m_iInterest; }
    bool HideCommitted() const { return m_bHideCommitted; }
    bool HideNonQual() const { return m_bHideNonQual; }
    const std::string& SortColumn() const { return m_sColSort; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    std::int16_t RecruitState() const { return m_iRecruit; }
    std::int16_t ScoutState() const { return m_iScout; }
    std::int16_t OfferState() const { return m_iOffer; }
    std::int16_t WatchState() const { return m_iWatch; }
    const ScrollBar& Scroll() const { return m_scroll; }
    const Row& GridRow(std::int16_t iRow) const { return m_aRows.at(static_cast<std::size_t>(iRow)); }
    // Header caption and tooltip of view column 1 to 8.
    const std::string& Caption(std::int16_t iStat) const { return m_asCaption.at(static_cast<std::size_t>(iStat)); }
    const std::string& Tip(std::int16_t iStat) const { return m_asTip.at(static_cast<std::size_t>(iStat)); }
    // The caption of grid column 0 to 9 (as GridClick numbers them).
    std::string ColumnCaption(std::int16_t iColumn) const;
    const Panel& SelectedPanel() const { return m_panel; }
    // Position code 1 to 18: the count and its fixed figure ("3 (3)").
    const std::string& PositionCount(std::int16_t iPos) const { return m_asPosCount.at(static_cast<std::size_t>(iPos)); }
    const std::string& Budget() const { return m_sBudget; }
    const std::string& Scholarships() const { return m_sScholars; }
    // The toggle pictures (full paths): index 1 "Yes", 2 "No".
    const std::string& CommitPicture(std::int16_t i) const { return m_asCommitPic.at(static_cast<std::size_t>(i)); }
    const std::string& QualPicture(std::int16_t i) const { return m_asQualPic.at(static_cast<std::size_t>(i)); }

private:
    bool Passes(const clsRecruit& r) const;
    void LoadStates();
    void SetScrollBounds();
    void SetupColumns();
    void FillRow(Row& row, const clsPlayer& p, const clsRecruit& r, std::int16_t iRank) const;
    void SetToggle(bool& bHide, std::array<std::string, 3>& asPic, Slot eSlot, std::int16_t iIndex);
    void Rebuild() { LoadRecruits(m_iType, std::string(m_sColSort)); }
    template <class Fn>
    void FillWhole(Fn&& fn);
    // The board's redraw after a change the league holds, whole; one broken
    // off leaves the board behind, which CatchUp reads again before an
    // action (false when the panel then shows another recruit).
    template <class Fn>
    void ShowChange(Fn&& fn);
    bool CatchUp();
    // The recruit the panel shows when he still has a player record, else 0.
    std::int32_t ActingId() const;
    std::int32_t CardAt(std::int16_t iIndex) const;

    std::int16_t m_iTeam = 0;
    std::int16_t m_iServiceRank = 3;
    std::int16_t m_iOffer = 1, m_iWatch = 1, m_iRecruit = 1, m_iScout = 1;
    std::int16_t m_iFilter = 0, m_iPos = 0, m_iType = Recruiting, m_iRegion = 0, m_iStars = 0, m_iInterest = 0;
    std::string m_sState = "All", m_sStateText = "All states";
    std::vector<std::string> m_asStates;
    bool m_bHideCommitted = true, m_bHideNonQual = true;
    std::vector<std::int32_t> m_alRecruitIds = std::vector<std::int32_t>(kListSize + 1, 0);
    std::int16_t m_iMax = 0;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iIndex = 0;
    std::int16_t m_iCardIndex = 1;
    std::string m_sColSort;
    std::int16_t m_iSortDir = 1;
    bool m_bPointer = false;
    bool m_bBehind = false;
    std::int16_t m_iPointerRow = 0;
    ScrollBar m_scroll;
    std::array<Row, kRows + 1> m_aRows{};
    std::array<std::string, 9> m_asCaption{}, m_asTip{};
    Panel m_panel;
    std::array<std::string, 19> m_asPosCount{};
    std::string m_sBudget, m_sScholars;
    std::array<std::string, 3> m_asCommitPic{}, m_asQualPic{};
};
