#pragma once
// The offensive and defensive playbook screens without their widgets: the
// head coach's playbook of one play type (offence) or focus (defence), 19 rows
// of it at a time from a scroll position, each with its play, formation, fit
// dot, primary player or coverage and percentage; the total, Reset, Save and
// the use-playbook switch; the play drawn beside the list with its information;
// and the team panel. The playbook is the coach's own object, not a copy; the
// percentages typed stay in the model until a Save writes the type shown.
//
// The defensive selector has its own codes: 1 "Normal", 2 "Target run",
// 3 "Target pass". The full playbook keeps its books by play focus (stop run,
// normal, stop pass) and the trackers count by that focus too; each use below
// maps between them by name.
#include "playbook/clsPlaybookBase.h"
#include "playbook/modDefPlayDiag.h"
#include "playbook/modOffPlayDiag.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsPlaybookModel {
public:
    static constexpr std::int16_t kRows = 19;
    static constexpr const char* kTotalMessage =
        "Please set the total play percent for the displayed type to 100% before saving.";
    static constexpr const char* kSavedMessage = "Change saved.";

    struct Row {
        std::int16_t iPlayId = 0; // 0: a blank row
        std::string sName;
        std::string sFormation;
        std::string sDotPath; // full path of the fit dot; empty for none
        std::string sPrimary; // the primary player or position (offence), "Man" or "Zone" (defence)
    };

    explicit clsPlaybookModel(bool bOffense) : m_bOffense(bOffense) {}
    bool Offense() const { return m_bOffense; }

    // The selector's items in their order.
    const std::vector<std::string>& TypeNames() const;

    // --- Opening and loading ---
    // The team panel, the selector on its first item (which loads it) and row
    // 1 selected.
    void LoadPlaybook(const std::string& sTeamId);
    // The selector's choice by its text. The offence takes any text it does not
    // know as "Long pass"; the defence keeps the focus it had, and reloads it.
    void ChooseType(const std::string& sText);
    // Loads the type shown again from the playbook (also Reset): edits and an
    // unsaved switch are dropped.
    void LoadPlays();
    std::int16_t Type() const { return m_iType; }
    const std::string& TypeText() const;
    const std::string& TeamId() const { return m_sTeamId; }

    // --- The rows ---
    const Row& RowAt(std::int16_t r) const { return m_aRows.at(static_cast<std::size_t>(r)); }
    // What percentage box r shows: the typed text until the rows are drawn again.
    const std::string& BoxText(std::int16_t r) const { return m_asBoxes.at(static_cast<std::size_t>(r)); }
    std::int16_t PlayCount() const { return m_iPlayCount; }
    // The percentage being edited for the play at position p of the book's order.
    std::int16_t PercentAt(std::int16_t p) const { return m_aiPercent.at(static_cast<std::size_t>(p)); }
    std::int32_t Total() const { return m_lTotal; }
    std::string TotalText() const { return std::to_string(m_lTotal); }

    // --- Scrolling: the scroll value is the position shown in row 1 ---
    std::int16_t First() const { return m_iFirst; }
    std::int16_t ScrollValue() const { return m_iFirst; }
    std::int16_t ScrollMax() const;
    // A type of 19 plays or fewer fits one page: no scrolling.
    bool ScrollEnabled() const { return m_iPlayCount > kRows; }
    void ScrollTo(std::int16_t iValue);
    // A wheel turn or scroll key: negative (towards the user) one row down the
    // list, anything else one row up.
    void Wheel(std::int32_t lDelta);

    // --- Editing ---
    // The user types into box r (the box then has the focus).
    void TypeBox(std::int16_t r, const std::string& sText);
    // Box r gets the focus / loses it: a number it reads as is taken as a
    // whole 16-bit percentage (halves to even, any sign or size within 16 bits);
    // any other text leaves the percentage it had.
    void FocusBox(std::int16_t r) { m_iFocused = r; }
    void LeaveBox(std::int16_t r);
    std::int16_t FocusedBox() const { return m_iFocused; }
    // Takes the box being typed in first, then writes the type's percentages
    // into the book when they total 100, sorts it and stores the switch; true
    // when saved. The messages go through the host.
    bool SavePlays();

    // --- The use-playbook switch (lit for 1) ---
    bool UsePlaybook() const { return m_iUsePlayBook == 1; }
    void Toggle() { m_iUsePlayBook = m_iUsePlayBook == 0 ? 1 : 0; }

    // --- The pointer and the play drawn ---
    // A click on a row's name (formation, primary): the pointer moves there
    // and its play is drawn; a blank row draws nothing.
    void SelectRow(std::int16_t r);
    // A click in a percentage box draws that row's play; the pointer stays.
    void ClickBox(std::int16_t r);
    std::int16_t PointerRow() const { return m_iPointer; }
    std::int16_t DrawnPlay() const { return m_iDrawnPlay; }
    // Counts the drawings, so the form knows when to lay the diagram out again.
    std::int32_t Drawings() const { return m_lDrawings; }
    const modOffPlayDiag::OffPlayDiagram& OffDiagram() const { return m_oOffDiagram; }
    const modOffPlayDiag::OffPlayInfo& OffInfo() const { return m_oOffInfo; }
    const modDefPlayDiag::DefPlayDiagram& DefDiagram() const { return m_oDefDiagram; }
    const modDefPlayDiag::DefPlayInfo& DefInfo() const { return m_oDefInfo; }

    // --- The team panel ---
    const std::string& Philosophy() const { return m_sPhilosophy; }
    // Offence: inside run, outside run, short, medium, long pass. Defence:
    // target run, normal, target pass.
    const std::vector<std::string>& PanelValues() const { return m_asPanel; }

private:
    std::shared_ptr<clsPlaybookBase> FindBook() const;
    void StoreBook();
    void GetPlays();
    void LoadRows();
    void SumPlays();
    void LoadTeamStrategy();
    void DrawPlay(std::int16_t r);
    std::int16_t Position(std::int16_t r) const { return static_cast<std::int16_t>(m_iFirst + r - 1); }

    bool m_bOffense;
    std::string m_sTeamId;
    std::int16_t m_iType = 1;
    std::shared_ptr<clsPlaybookBase> m_pBook;
    std::int16_t m_iPlayCount = 0;
    std::array<std::int16_t, clsPlaybookBase::kPlaces + 1> m_aiPercent{};
    std::int32_t m_lTotal = 0;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iUsePlayBook = 0;
    std::array<Row, kRows + 1> m_aRows{};
    std::array<std::string, kRows + 1> m_asBoxes{};
    std::int16_t m_iFocused = 0;
    std::int16_t m_iPointer = 0;
    std::int16_t m_iDrawnPlay = 0;
    std::int32_t m_lDrawings = 0;
    modOffPlayDiag::OffPlayDiagram m_oOffDiagram;
    modOffPlayDiag::OffPlayInfo m_oOffInfo;
    modDefPlayDiag::DefPlayDiagram m_oDefDiagram;
    modDefPlayDiag::DefPlayInfo m_oDefInfo;
    std::string m_sPhilosophy;
    std::vector<std::string> m_asPanel;
};
