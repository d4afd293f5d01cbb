#pragma once
// The offensive strategy screen without its widgets: the 75 formation boxes
// (15 formations by the five play types), the 19 carrier and target boxes,
// their totals, the fit dots of the team's philosophy, the team panel with
// its yards per play type, the formation on the field with its twelve
// figures, the "Use formation strategies" toggle and the three buttons. The
// form draws what these hold and hands the user's typing and clicks on; tests
// drive it without Qt.
//
// Typed text stays in the boxes until Save, which checks every box and writes
// all of them with the toggle, or writes nothing and says why. Suggest writes
// the computer's strategy into the team at once: the first one of a week
// fills the team's saved mix, later ones write that mix back.
#include "playbook/modOffPlayDiag.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsTeam;

class clsOffStrategyModel {
public:
    static constexpr std::int16_t kScreenId = 29;
    static constexpr std::int16_t kFormations = 15;
    static constexpr std::int16_t kPlayTypes = 5; // OffPlayType: inside run .. long pass
    // The strategy grid: column 1 inside run (rows RB, FB/wingback, QB), 2
    // outside run (the same and WR end-around), 3 to 5 short, medium and long
    // pass targets (RB, FB, WR, TE/wingback).
    static constexpr std::int16_t kStratColumns = 5;
    static constexpr std::int16_t kStratRows = 4;
    static std::int16_t StratRows(std::int16_t iColumn) { return iColumn == 1 ? 3 : 4; }

    // Opening for a team (its id as text): the toggle from the team, the team
    // panel, the fit dots, the boxes and their totals, and the formation with
    // the highest sum of its five percentages on the field (the lower id on a
    // tie). A key naming no team leaves everything empty.
    void LoadOffensiveStrategy(const std::string& sTeamId);
    bool HasTeam() const { return m_pTeam != nullptr; }
    const std::string& TeamId() const { return m_sTeamId; }

    // --- Boxes ---
    const std::string& FormBox(std::int16_t iFormation, std::int16_t iType) const;
    void SetFormBox(std::int16_t iFormation, std::int16_t iType, const std::string& sText);
    const std::string& StratBox(std::int16_t iColumn, std::int16_t iRow) const;
    void SetStratBox(std::int16_t iColumn, std::int16_t iRow, const std::string& sText);
    // The totals under the columns, as the screen shows them; refreshed when a
    // box is left (SumFields), not while typing.
    void SumFields();
    std::int32_t FormTotal(std::int16_t iType) const { return m_alFormTotal.at(static_cast<std::size_t>(iType)); }
    std::int32_t StratTotal(std::int16_t iColumn) const { return m_alStratTotal.at(static_cast<std::size_t>(iColumn)); }

    // --- What else the screen shows ---
    // The fit of formation f to the team's own philosophy or front: 2 suits (a blue
    // dot), 0 does not (red), 1 neither (no dot). Entry 0 unused.
    const std::vector<std::int16_t>& Fits() const { return m_aiFit; }
    const std::string& Philosophy() const { return m_sPhilosophy; }
    // "4.5 ypc, 60 ypg" for the runs (1, 2), "7.1 ypa, 210 ypg" for the passes (3 to 5).
    const std::string& TypeYards(std::int16_t iType) const { return m_asTypeYards.at(static_cast<std::size_t>(iType)); }
    std::int16_t UsePlayBook() const { return m_iUsePlayBook; }
    std::string TogglePicture() const;

    // --- The formation on the field ---
    // Places formation f with the team's players and fills its figures.
    void SelectFormation(std::int16_t iFormation);
    std::int16_t SelectedFormation() const { return m_iFormation; }
    const modOffPlayDiag::OffPlayDiagram& Diagram() const { return m_oDiagram; }
    const modOffPlayDiag::OffFormationStats& FormationStats() const { return m_oStats; }

    // --- The buttons ---
    void ToggleUsePlayBook();
    // Suggest: the team's saved mix of the week written into the team, or a
    // new strategy generated and saved; then the boxes reloaded. False
    // without a team.
    bool Suggest();
    // Reset: the boxes from the team; the toggle stays.
    void Reset();
    // Save: the checks in order, the first failing one's message and nothing
    // written; else every box and the toggle written and "Changes saved.".
    bool Save();
    // The message of the first failing check; empty when all pass.
    std::string CheckBoxes() const;

private:
    void LoadTeamStrategy();
    void LoadOffOptions();

    std::string m_sTeamId;
    std::shared_ptr<clsTeam> m_pTeam;
    std::int16_t m_iUsePlayBook = 0;
    std::array<std::array<std::string, kPlayTypes + 1>, kFormations + 1> m_asForm{};
    std::array<std::array<std::string, kStratRows + 1>, kStratColumns + 1> m_asStrat{};
    std::array<std::int32_t, kPlayTypes + 1> m_alFormTotal{};
    std::array<std::int32_t, kStratColumns + 1> m_alStratTotal{};
    std::vector<std::int16_t> m_aiFit;
    std::string m_sPhilosophy;
    std::array<std::string, kPlayTypes + 1> m_asTypeYards{};
    std::int16_t m_iFormation = 0;
    modOffPlayDiag::OffPlayDiagram m_oDiagram;
    modOffPlayDiag::OffFormationStats m_oStats;
};
