#pragma once
// The defensive strategy screen without its widgets: the 30 formation boxes
// (10 formations by the three focus columns), the 18 coverage and blitz boxes
// (six options by the three columns), the eight blitzer boxes, the formation
// totals, the fit dots of the team's front, the team panel with the yards
// allowed per focus, the formation on the field with its twelve figures, the
// "Use formation strategies" toggle and the three buttons. The form draws what
// these hold and hands the user's typing and clicks on; tests drive it
// without Qt.
//
// Columns are the screen's (modDefFocus::eDefColumn): normal, target run,
// target pass. Save checks in the team's iDefType order (normal, target pass,
// target run), as its messages are told.
#include "playbook/modDefFocus.h"
#include "playbook/modDefPlayDiag.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsTeam;

class clsDefStrategyModel {
public:
    using eDefColumn = modDefFocus::eDefColumn;
    static constexpr std::int16_t kScreenId = 30;
    static constexpr std::int16_t kFormations = 10;
    static constexpr std::int16_t kColumns = 3;
    // Coverage rows: blitz one, blitz two, all out (3+), zone blitz, man, zone.
    static constexpr std::int16_t kCoverRows = 6;
    static constexpr std::int16_t kBlitzers = 8; // ILB, SLB, WLB, PCB, SCB, FS, SS, NDB

    // Opening for a team (its id as text); a key naming no team leaves
    // everything empty. The formation with the highest normal percentage is
    // drawn (the lower id on a tie).
    void LoadDefensiveStrategy(const std::string& sTeamId);
    bool HasTeam() const { return m_pTeam != nullptr; }
    const std::string& TeamId() const { return m_sTeamId; }

    // --- Boxes ---
    const std::string& FormBox(std::int16_t iFormation, eDefColumn c) const;
    void SetFormBox(std::int16_t iFormation, eDefColumn c, const std::string& sText);
    const std::string& CoverBox(std::int16_t iRow, eDefColumn c) const;
    void SetCoverBox(std::int16_t iRow, eDefColumn c, const std::string& sText);
    const std::string& BlitzerBox(std::int16_t iPos) const;
    void SetBlitzerBox(std::int16_t iPos, const std::string& sText);
    // The formation totals the screen shows, refreshed when a formation box is left.
    void SumFields();
    std::int32_t FormTotal(eDefColumn c) const { return m_alFormTotal.at(static_cast<std::size_t>(c)); }

    // --- What else the screen shows ---
    // The fit of formation f to the team's own philosophy or front: 2 suits (a blue
    // dot), 0 does not (red), 1 neither (no dot). Entry 0 unused.
    const std::vector<std::int16_t>& Fits() const { return m_aiFit; }
    const std::string& Philosophy() const { return m_sPhilosophy; }
    // "3.25 yapp, 250.5 yapg": what the defence allowed in snaps of that focus.
    const std::string& FocusYards(eDefColumn c) const { return m_asFocusYards.at(static_cast<std::size_t>(c)); }
    std::int16_t UsePlayBook() const { return m_iUsePlayBook; }
    std::string TogglePicture() const;

    // --- The formation on the field ---
    void SelectFormation(std::int16_t iFormation);
    std::int16_t SelectedFormation() const { return m_iFormation; }
    const modDefPlayDiag::DefPlayDiagram& Diagram() const { return m_oDiagram; }
    const modDefPlayDiag::DefFormationStats& FormationStats() const { return m_oStats; }

    // --- The buttons ---
    void ToggleUsePlayBook();
    // The week's saved mix written back (blitzer shares included), or a new
    // strategy generated and saved; then the boxes reloaded.
    bool Suggest();
    void Reset();
    bool Save();
    // The message of the first failing check; empty when all pass.
    std::string CheckBoxes() const;

private:
    void LoadTeamStrategy();
    void LoadDefOptions();

    std::string m_sTeamId;
    std::shared_ptr<clsTeam> m_pTeam;
    std::int16_t m_iUsePlayBook = 0;
    std::array<std::array<std::string, kColumns + 1>, kFormations + 1> m_asForm{};
    std::array<std::array<std::string, kColumns + 1>, kCoverRows + 1> m_asCover{};
    std::array<std::string, kBlitzers + 1> m_asBlitzer{};
    std::array<std::int32_t, kColumns + 1> m_alFormTotal{};
    std::vector<std::int16_t> m_aiFit;
    std::string m_sPhilosophy;
    std::array<std::string, kColumns + 1> m_asFocusYards{};
    std::int16_t m_iFormation = 0;
    modDefPlayDiag::DefPlayDiagram m_oDiagram;
    modDefPlayDiag::DefFormationStats m_oStats;
};
