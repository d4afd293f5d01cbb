#pragma once
// The coordinator hiring screen without the screen: the job, salary band and
// view filters, the free coaches of the job in a grid of 24 rows with its
// sorts and scrolling, the staff panel of the user's three posts with his
// bids, the coach card with the offer list, the button that bids, removes a
// bid or fires, and the budget panel. The form in ui/frmCoachHire draws this
// state and hands every click, key and scroll to it.
//
// A bid is a clsRecruitDecision in the user's team's collection keyed by the
// coach id (lId the coach, dPoints the salary offered, iOffer the job), made
// and taken back through modOffseason::OfferCoach and WithdrawCoachOffer; the
// coaching carousel answers it when the week advances.
#include "common/modNavigation.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsCoach;
class clsTeam;

class clsCoachHireModel {
public:
    static constexpr std::int16_t kRows = 24;
    static constexpr std::int16_t kColumns = 8;
    enum Job : std::int16_t { OffCoordinator = 1, DefCoordinator = 2, STCoach = 3 };
    enum View : std::int16_t { Personal = 1, Scouting, Development, Stats };
    enum Key : std::int16_t { KeyScrollUp = 222, KeyScrollDown = 191, KeyButton = 79 };

    struct SalaryBand {
        std::int16_t iBand;
        const char* sText;
        std::int32_t lLow, lHigh; // both inclusive
    };
    struct ScrollBar {
        bool bEnabled = false;
        std::int32_t lMin = 1;
        std::int32_t lMax = 2;
        std::int32_t lValue = 1;
    };
    struct Row {
        std::int32_t lId = 0; // 0: an empty row
        std::array<std::string, kColumns + 1> asCell{}; // 1 to 8
    };
    struct Card {
        std::int32_t lId = 0; // 0: nobody on the card
        std::string sName, sSalaryCaption, sSalary, sAge, sAlmaMater, sPrefCaption, sPref;
        bool bOfferList = false;
        modNavigation::RatingDot motivation, gameplan;
        std::array<std::string, 5> asScoutCaption{}, asDevCaption{}; // 1 to 4
        std::array<modNavigation::RatingDot, 5> aScout{}, aDev{};    // 1 to 4
    };

    static const std::array<const char*, 4>& JobTitles(); // 1 to 3
    static const std::array<const char*, 5>& ViewNames(); // 1 to 4
    // The bands of a job, highest first, "All" not among them.
    static std::vector<SalaryBand> SalaryBands(std::int16_t iJob);
    // Whether a salary is listed under a band of the job (0 lists every salary).
    static bool InBand(std::int16_t iJob, std::int16_t iBand, std::int32_t lSalary);
    // The offers for a coach asking lReqSalary: his ask rounded to a multiple of
    // 25,000 (halves to the even multiple), the four steps of 25,000 below it
    // and the steps above it up to the job's top (700,000 for the coordinators,
    // 300,000 for the special-teams coach). No offer is below 25,000.
    static std::vector<std::int32_t> OfferAmounts(std::int16_t iJob, std::int32_t lReqSalary);
    // The header of grid column 4 to 8 for a view and job; YY the season's two digits.
    static std::string ColumnHeader(std::int16_t iView, std::int16_t iJob, std::int16_t iColumn, const std::string& sYY);

    // The screen opened: the user's team, job 1, view 1, every band, the list
    // by name and its first row on the card.
    void LoadCoachScreen();
    // The filters, by the chosen item's text; each rebuilds and selects row 1.
    void ChooseJob(const std::string& sText);
    void ChooseSalaryLevel(const std::string& sText);
    void ChooseType(const std::string& sText);
    // The offer picked from the card's list (an amount the list does not hold is refused).
    bool ChooseOffer(std::int32_t lAmount);

    void LoadHireFire();
    void SumBudget();
    void LoadCoachGrid();
    void UpdateGrid();
    void SortData(std::int16_t iCode);
    void SelectGridCoach(std::int16_t iRow);
    void LoadGridCoach(std::int32_t lCoachId);
    bool AllowOffer() const;

    // A click on grid column 1 to 8 at row 0 (its header) or 1 to 24.
    void GridClick(std::int16_t iColumn, std::int16_t iRow);
    // A click on the staff panel's name of job 1 to 3.
    void CurrCoachClick(std::int16_t iJob);
    // The button or the O key: bids for the listed coach on the card, or
    // removes the bid or fires the coach of the staff panel, after a yes.
    void ButtonClick();
    void KeyDown(std::int16_t iKeyCode);
    void ScrollChanged(std::int32_t lValue);
    void ScrollListUp();
    void ScrollListDown();
    // The button's picture: lit under the mouse, back when it leaves.
    void HoverButton();
    void HoverBackground();

    // --- What the screen shows ---
    std::int16_t TeamId() const { return m_iTeam; }
    std::int16_t JobFilter() const { return m_iCoach; }
    std::int16_t SalaryFilter() const { return m_iSalary; }
    std::int16_t ViewType() const { return m_iType; }
    // The salary combo's items (none until a job is chosen) and its text.
    const std::vector<std::string>& SalaryItems() const { return m_asSalaryItems; }
    const std::string& SalaryText() const { return m_sSalaryText; }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_alCoachIds.size()); }
    std::int32_t ListId(std::int16_t iPos) const; // 1-based; 0 outside the list
    std::int16_t First() const { return m_iFirst; }
    std::int16_t SelectedRow() const { return m_iIndex; }
    std::int16_t CurrCoach() const { return m_iCurrCoach; }
    std::int32_t JobCoach(std::int16_t iJob) const { return m_alJobCoach.at(static_cast<std::size_t>(iJob)); }
    std::int16_t SortColumn() const { return m_iColSort; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    const ScrollBar& Scroll() const { return m_scroll; }
    const Row& GridRow(std::int16_t iRow) const { return m_aRows.at(static_cast<std::size_t>(iRow)); }
    const std::string& Header(std::int16_t iColumn) const { return m_asHeader.at(static_cast<std::size_t>(iColumn)); }
    const std::string& CurrCoachText(std::int16_t iJob) const {
        return m_asCurrCoach.at(static_cast<std::size_t>(iJob));
    }
    const Card& CoachCard() const { return m_card; }
    const std::vector<std::int32_t>& Offers() const { return m_alOffers; }
    std::int32_t Offer() const { return m_lOffer; }
    // Budget panel lines 1 to 7: coaches, other staff, recruit, college,
    // advanced, the staff budget, the remainder.
    const std::string& BudgetText(std::int16_t i) const { return m_asBudget.at(static_cast<std::size_t>(i)); }
    std::int32_t Remainder() const { return m_lRemainder; }
    // The button's picture file in graphics/screens/coachhire/ ("" for none).
    const std::string& ButtonPictureFile() const { return m_sButtonPicture; }
    // Where the pointer stands: a grid row, else a staff panel line (job), else hidden.
    std::int16_t PointerRow() const { return m_iPointerRow; }
    std::int16_t PointerJob() const { return m_iPointerJob; }

private:
    // A choice, a sort or a scroll of the list is whole or not made: one
    // broken off by an error (a season row refused) leaves the job, the list,
    // the card and the screen's readiness as they were, so the button never
    // bids for the card's coach against another job's bids; the error goes on.
    template <class Fn>
    void FillWhole(Fn&& fn);
    clsTeam* UserTeam() const;
    // The list, staff panel and budget rebuilt, the grid by name, row 1 on the card.
    void ReloadList();
    void FillRow(Row& row, const clsCoach& c) const;
    void ClearCard();
    void SetStaffLabel(std::int16_t iJob, const std::string& sText);

    std::int16_t m_iTeam = 0;
    std::int16_t m_iCoach = OffCoordinator;
    std::int16_t m_iSalary = 0;
    std::int16_t m_iType = Personal;
    std::vector<std::string> m_asSalaryItems;
    std::string m_sSalaryText = "All";
    std::vector<std::int32_t> m_alCoachIds;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iIndex = 0;
    std::int16_t m_iCurrCoach = 0;
    std::array<std::int32_t, 4> m_alJobCoach{};
    std::array<std::string, 4> m_asCurrCoach{};
    std::int16_t m_iColSort = 0;
    std::int16_t m_iSortDir = 1;
    ScrollBar m_scroll;
    std::array<Row, kRows + 1> m_aRows{};
    std::array<std::string, kColumns + 1> m_asHeader{};
    Card m_card;
    std::vector<std::int32_t> m_alOffers;
    std::int32_t m_lOffer = 0;
    std::array<std::string, 8> m_asBudget{};
    std::int32_t m_lRemainder = 0;
    std::string m_sButtonPicture;
    std::int16_t m_iPointerRow = 0;
    std::int16_t m_iPointerJob = 0;
};
