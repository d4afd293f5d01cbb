#pragma once
// The part of the recruit view, the watch list and the visits screen that
// lists recruits: the list of ids in display order, the position filter, the
// selected row, the header sort through modStatSupport::SortRecruitGrid and
// the recruit card opened from a row and paged from the card. Each screen
// says where its ids come from, what a row shows and how its sort resets.
#include "recruiting/clsRecruitListFrame.h"

#include <cstdint>
#include <string>
#include <vector>

class clsPlayer;
class clsRecruit;

class clsRecruitListModel : public clsRecruitListFrame {
public:
    // The user's team, whose stakes, scouts and service the screens show.
    std::int16_t TeamId() const { return m_iTeam; }
    std::int16_t Count() const { return m_iMax; }
    // The id at list place 1 to Count(), 0 elsewhere.
    std::int32_t ListId(std::int32_t lPlace) const;
    // The list place of the selected row (0 none yet).
    std::int16_t Player() const { return m_iPlayer; }
    const std::string& SortColumn() const { return m_sColSort; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    std::int16_t PositionFilter() const { return m_iPos; }
    std::int16_t CardIndex() const { return m_iPIndex; }

    // Rebuilds the list from the screen's source through the filters, from its first row.
    void LoadRecruits();
    // Repaints the page from the first shown row.
    void ShowRecruits();
    // 1 when the recruit passes the position filter (his player's or his listed position).
    bool CheckPosition(std::int32_t lId) const;
    // A click on a row cell: the row is selected and the marker points at it.
    virtual void SelectRow(std::int16_t iRow);
    // The header protocol: a new column in its first order, the same one reversed.
    virtual void Sort(const std::string& sCode);

    // --- The recruit card ---
    // The list the card pages through: 1 the recruit view, 2 the visits
    // screen, 0 none.
    virtual std::int16_t Referrer() const = 0;
    // A double click on a row's name: the recruit the card opens (0 none);
    // the card's place in the list follows the row.
    virtual std::int32_t ShowRecruitCard(std::int16_t iRow);
    std::int32_t CardFirst();
    std::int32_t CardPrev();
    std::int32_t CardNext();
    // The card's place put back, after a page that could not open the card.
    void ReturnCardTo(std::int16_t iIndex) { m_iPIndex = iIndex; }
    bool CanPagePrev() const { return m_iPIndex > 1; }
    bool CanPageNext() const { return m_iFirst + m_iPIndex - 1 < m_iMax; }

    void CellClick(std::size_t iColumn, std::int16_t iRow) override;
    void Choose(std::size_t iBox, const std::string& sText) override;

protected:
    explicit clsRecruitListModel(std::int16_t iRows);

    // The ids of the screen's source that pass its filters, in its order;
    // ids whose recruit or player is gone are left out.
    virtual void Gather(std::vector<std::int32_t>& alIds) const = 0;
    // What a rebuild does after the list and the range are set (the sort's reset).
    virtual void AfterRebuild() = 0;
    // Values read once per repaint.
    virtual void BeforePaint() {}
    virtual void FillRow(Row& row, const clsPlayer& p, const clsRecruit& r) const = 0;
    // The sort code a header click passes ("" for a header that sorts nothing).
    virtual std::string SortCode(std::size_t iColumn) const;
    // The screen's other boxes.
    virtual void ChooseOther(const std::string& sBox, const std::string& sText);
    // Whether the header sort goes back to the first row.
    virtual bool SortsToTop() const = 0;
    // The row cells that take clicks.
    virtual bool TakesClicks(std::size_t iColumn) const;

    std::int32_t ListCount() const override { return m_iMax; }
    void Repaint() override { ShowRecruits(); }
    std::int32_t CardAt(std::int16_t iIndex) const;
    void SetPositionBox();
    // Texts shared by the rows.
    std::string NameText(const clsPlayer& p) const;
    std::string PosText(const clsPlayer& p, const clsRecruit& r) const;

    std::int16_t m_iTeam = 0;
    std::vector<std::int32_t> m_alIds = std::vector<std::int32_t>(1, 0); // place 0 unused
    std::int16_t m_iMax = 0;
    std::int16_t m_iPlayer = 0;
    std::string m_sColSort;
    std::int16_t m_iSortDir = 1;
    std::int16_t m_iPos = 0;
    std::int16_t m_iPIndex = 0;
};
