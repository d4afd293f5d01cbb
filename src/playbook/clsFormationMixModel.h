#pragma once
// What the offensive and defensive formation screens share, without the
// screen: a grid of percentage boxes (a row per formation, a column per play
// type or focus) with its column totals, the philosophy or front shown in the
// combo with its description and the fit dot of every row, the formation
// whose picture is shown, and Suggest and Save.
//
// The team's philosophy changes only in week 2 of "Training Camp": the combo
// can be picked in week 2 of any stage, but only there do Suggest (for its own
// span) and Save apply it. Save checks every column first and writes nothing,
// the philosophy and the rebuilt game plans included, when one is not 100.
// A team id that names no team leaves the screen empty and writes nothing.
#include <cstdint>
#include <string>
#include <vector>

class clsTeam;

class clsFormationMixModel {
public:
    virtual ~clsFormationMixModel() = default;

    std::int16_t Rows() const { return m_iRows; }
    std::int16_t Columns() const { return m_iColumns; }

    // Fills everything from the team in g_sTeamId: boxes and totals, scouting
    // text, the combo set to the team's philosophy (description, dots), the
    // lock, and the picture of the formation with the highest opening score.
    void LoadFormationInfo();

    // The combo's choice (a name of PhilosophyNames): description and fit
    // dots follow, and on defence the front's own formation is drawn. The
    // team does not change.
    void ChoosePhilosophy(const std::string& sName);
    // A click on a formation name (row 1 to Rows()): its picture is drawn.
    void SelectFormation(std::int16_t iRow);

    // A box's text as typed (row 1 to Rows(), column 1 to Columns()).
    void SetBox(std::int16_t iRow, std::int16_t iColumn, const std::string& sText);
    const std::string& Box(std::int16_t iRow, std::int16_t iColumn) const;
    // Leaving a box: every column's total of its numeric boxes.
    void SumFields();
    // A column's total as it was last summed; summed wide, so it never wraps.
    std::int32_t Total(std::int16_t iColumn) const;

    // The computer's mix written into the team at once (the week's saved one
    // when there is one), then the screen filled again. False with no team.
    bool Suggest();
    // Checks and writes the grid; the message of the first column not at 100,
    // or "Your changes have been saved.". False when nothing was written.
    bool Save();

    // Week 2 (of any stage) enables the combo.
    static bool ComboEnabled();
    // Week 2 of "Training Camp": the only week the philosophy is applied.
    static bool PhilosophyWeek();
    // The first formation of the highest score, rows 1..n (scores[0] unused).
    static std::int16_t HighestScoreRow(const std::vector<double>& adScores);

    // The names of the combo, in its order.
    virtual std::vector<std::string> PhilosophyNames() const = 0;
    virtual std::string Description(const std::string& sName) const = 0;
    // Formation names in row order.
    virtual std::string FormationName(std::int16_t iRow) const = 0;

    std::string g_sTeamId;
    // The philosophy id of the last Suggest in week 2 of "Training Camp" on
    // this visit of the screen; 0 when it opened.
    std::int16_t g_iSuggest = 0;

    // What the screen shows.
    std::string sCombo;       // the name in the combo
    bool bComboEnabled = false;
    std::string sDescription; // of the name in the combo
    std::string sScouting;    // the scouting paragraph
    std::vector<std::int16_t> aiFit; // rows 1..n: 2 blue, 0 red, 1 no dot (0 unused)
    std::int16_t iShown = 0;  // the formation whose picture is shown (0 none)

protected:
    clsFormationMixModel(std::int16_t iRows, std::int16_t iColumns);

    // The team of g_sTeamId, or null.
    clsTeam* Team() const;
    // The team's percentage of a cell and its setter.
    virtual double TeamCell(const clsTeam& team, std::int16_t iRow, std::int16_t iColumn) const = 0;
    virtual void SetTeamCell(clsTeam& team, std::int16_t iRow, std::int16_t iColumn, std::int16_t iValue) const = 0;
    virtual std::string ColumnMessage(std::int16_t iColumn, std::int32_t lTotal) const = 0;
    // The team's philosophy or front id and its name for the combo.
    virtual std::int16_t& TeamPhilosophy(clsTeam& team) const = 0;
    virtual std::string PhilosophyName(std::int16_t iId) const = 0;
    // Gives the team the philosophy of a combo name.
    virtual void ApplyPhilosophy(const std::string& sName) const = 0;
    virtual std::int16_t Fit(const std::string& sName, std::int16_t iRow) const = 0;
    // A saved philosophy that changed: the team's default plans again.
    virtual void RebuildPlans(clsTeam& team) const = 0;
    // The row's score for the picture shown at opening.
    virtual double OpeningScore(const clsTeam& team, std::int16_t iRow) const = 0;
    virtual std::int16_t ScoutingSide() const = 0;
    // Suggest's mix: the week's saved one written back, else a new one
    // generated and saved.
    virtual void SuggestMix(clsTeam& team, bool bForgetSaved) = 0;
    // Draws the formation's picture for the team.
    virtual void DrawFormation(std::int16_t iRow) = 0;
    // The combo's choice has its own effects on the picture (defence).
    virtual void AfterPhilosophyChoice() {}

private:
    std::size_t Cell(std::int16_t iRow, std::int16_t iColumn) const;
    std::int16_t m_iRows, m_iColumns;
    std::vector<std::string> m_asBox;  // row-major, rows and columns from 1
    std::vector<std::int32_t> m_alTotal; // columns 1..n
};
