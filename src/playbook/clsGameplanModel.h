#pragma once
// What the two game plan screens show and do, without a screen: the team's plan
// list, one plan's twelve down-and-distance columns of one situation (five play
// type rows on offence, three focus rows on defence) with their totals, the
// situation bands with "No preference", and the options create, suggest, save,
// import, export and the active-plan toggle. The form draws it and hands it
// every click, pick and typed box; refusals and confirmations go through the
// host's OK message.
//
// Column c stands for down (c - 1) div 4 + 1 and distance code 4 - (c - 1) mod 4.
// A band at "No preference" shows its code 1 and a save writes the columns into
// every value of that band; down 4 is never shown nor written. Each plan combo
// entry carries its plan's Id, so plans of equal names stay apart.
#include "playbook/modGameplanFiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsGameplanModel {
public:
    static constexpr std::int16_t kOffScreenId = 27;
    static constexpr std::int16_t kDefScreenId = 43;
    static constexpr int kColumns = 12;
    static constexpr int kMostRows = 5;
    // The situation bands by the index of their combo.
    static constexpr int kField = 3, kScore = 4, kTime = 5;

    static constexpr const char* kNotHundred = "Unable to save. Please make sure each situation column adds up to 100%.";
    static constexpr const char* kSaved = "Your changes have been saved.";
    static constexpr const char* kNoFourthDown = "Unable to save. Please enter a number for 4th down attempts.";
    static constexpr const char* kNoMaxFG = "Unable to save. Please enter a number for Max FG range.";

    explicit clsGameplanModel(bool bOffense);

    bool Offense() const { return m_bOffense; }
    std::int16_t ScreenId() const { return m_bOffense ? kOffScreenId : kDefScreenId; }
    int Rows() const { return m_bOffense ? 5 : 3; }
    static int ColumnDown(int iColumn) { return (iColumn - 1) / 4 + 1; }
    static int ColumnDistance(int iColumn) { return 4 - (iColumn - 1) % 4; }
    static std::string ColumnCaption(int iColumn);
    std::string RowCaption(int iRow) const;
    // The combo's items in order, "No preference" last, and the code of each.
    std::vector<std::string> SituationItems(int iBand) const;
    static std::int16_t SituationCode(int iBand, int iItem);

    // Opening for a team: the header, the plan list with the active plan (or the
    // first) shown at the situation 2, 2, 1, every column summed.
    void Load(std::int16_t iTeam);
    std::int16_t Team() const { return m_iTeam; }

    // The team panel.
    std::string Philosophy() const { return m_sPhilosophy; }
    // The results under their captions, one per play type (offence) or focus.
    const std::vector<std::string>& ResultCaptions() const { return m_asResultCaptions; }
    const std::vector<std::string>& Results() const { return m_asResults; }

    // The plan combo.
    struct PlanEntry {
        std::int16_t Id = 0;
        std::string sName;
    };
    const std::vector<PlanEntry>& Plans() const { return m_plans; }
    int PlanIndex() const { return m_iPlanIndex; } // 0-based; -1 without plans
    std::int16_t ShownPlan() const { return m_iGameplan; }
    bool ToggleLit() const { return m_bToggleLit; }
    // The situation element of a band (0 "No preference") and its combo item.
    std::int16_t Situation(int iBand) const { return m_aiSituation.at(static_cast<std::size_t>(iBand - kField)); }
    int SituationIndex(int iBand) const;

    // The boxes as the user sees them.
    const std::string& Name() const { return m_sName; }
    void SetName(const std::string& s) { m_sName = s; }
    const std::string& Cell(int iRow, int iColumn) const { return m_asCells.at(Index(iRow, iColumn)); }
    void SetCell(int iRow, int iColumn, const std::string& s) { m_asCells.at(Index(iRow, iColumn)) = s; }
    const std::string& Total(int iColumn) const { return m_asTotals.at(static_cast<std::size_t>(iColumn)); }
    // The team's two boxes (offence): "4th down attempts" and "Max FG range".
    const std::string& FourthDown() const { return m_sFourthDown; }
    const std::string& MaxFG() const { return m_sMaxFG; }
    void SetFourthDown(const std::string& s) { m_sFourthDown = s; }
    void SetMaxFG(const std::string& s) { m_sMaxFG = s; }

    // A column's total; a cell that reads as no number becomes "0".
    void SumFields(int iColumn);
    void SumAll();

    // The user's picks: the plan of combo entry iIndex, a band's item.
    void SelectPlan(int iIndex);
    void SelectSituation(int iBand, int iItem);

    // The options. Save checks every column, then the team's boxes, and writes
    // nothing unless all pass; true when it wrote.
    bool Save();
    void Create();
    void Suggest();
    void Toggle();
    void Import(const modGameplanFiles::Picker& pick);
    void Export();

private:
    static std::size_t Index(int iRow, int iColumn) {
        return static_cast<std::size_t>((iRow - 1) * kColumns + (iColumn - 1));
    }
    bool PlanExists(std::int16_t iId) const;
    std::int16_t& ActivePlan() const;
    void LoadTeamPanel();
    // The list refilled with the active plan (or the first) shown; bShow loads
    // the grid as the plan choice does.
    void LoadGameplanOptions(bool bShow);
    void ShowPlan(std::int16_t iId);
    void LoadSituation();
    void LoadTeamBoxes();
    void MassUpdateGameplan(std::int16_t iField, std::int16_t iScore, std::int16_t iTime);

    bool m_bOffense;
    std::int16_t m_iTeam = 0;
    std::int16_t m_iGameplan = 0;
    std::array<std::int16_t, 3> m_aiSituation{2, 2, 1};
    std::vector<PlanEntry> m_plans;
    int m_iPlanIndex = -1;
    bool m_bToggleLit = false;
    std::string m_sName, m_sFourthDown, m_sMaxFG, m_sPhilosophy;
    std::vector<std::string> m_asResultCaptions, m_asResults;
    std::array<std::string, kMostRows * kColumns> m_asCells{};
    std::array<std::string, kColumns + 1> m_asTotals{};
};
