#pragma once
// The league editor without the screen: a team chooser, the chosen team's
// players (or, in coach mode, its three coordinators) in 27 rows with a scroll
// bar, and the panel of the selected player as box texts: the header card, the
// identity fields, the thirteen athletic ratings and the skill grid laid out by
// position. Save checks the boxes and only then writes them back into the
// player in memory. The form in ui/frmPlayerEdit draws this state, copies what
// the user typed into Edit() and hands every click on.
#include "league/clsCoachEditModel.h"
#include "league/modEditorBoxes.h"

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsPlayer;
class clsPlayerSkills;

class clsPlayerEditModel {
public:
    static constexpr std::int16_t kScreenId = 55;
    static constexpr std::int16_t kRows = 27;
    static constexpr std::int16_t kSkillRows = 7;
    static constexpr std::int16_t kAttributes = 13;
    enum eMode : std::int16_t { PlayerMode = 1, CoachMode = 2 };

    // The athletic rating boxes, in the order they are filled, checked and written.
    enum eAttr : std::int16_t {
        Adaptability = 1, Discipline, Durability, Endurance, WorkEthic, Acceleration, Aggressiveness,
        Agility, Instincts, Jumping, Speed, Strength, Intelligence
    };
    static const std::array<const char*, kAttributes + 1>& AttributeNames(); // "Adaptability" .. 1 to 13

    static constexpr const char* kRatingsMessage =
        "Not all ratings values are between 1-100. Please correct and click save again.";
    // The edit changes the league in memory; the save file only on the control panel's Save.
    static constexpr const char* kSavedMessage =
        "Your changes have been saved. Press Save on the control panel to keep them in the league's save file.";
    static constexpr const char* kNumberMessage =
        "A player's number needs to be between 1-99. Please correct and click save again.";
    static constexpr const char* kWeightMessage =
        "A player's weight needs to be between 130-400. Please correct and click save again.";
    static constexpr const char* kHeightMessage =
        "A player's height needs to be between 5-0 and 7-11. Please correct and click save again.";
    static constexpr const char* kPositionMessage =
        "A player needs a position from the list. Please correct and click save again.";

    using TeamEntry = modEditorBoxes::TeamEntry;
    struct Row {
        std::int32_t lId = 0; // 0: an empty row
        std::string sName, sSecond; // name; position abbreviation or coach role
    };
    struct ScrollState {
        std::int16_t iMin = 1, iMax = 2, iValue = 1;
        bool bEnabled = false;
    };
    // The display-only card at the top; colours are red + 256 x green + 65536 x blue.
    struct Card {
        std::string sInjury, sRating, sPhoto, sName, sPos, sNum, sYear, sTeamAbbr, sMarquee, sHelmet;
        std::int32_t lInjuryColour = 0, lPosColour = 0, lAbbrColour = 0, lMarqueeColour = 0;
        std::int32_t lPrimary = 0, lShade = 0, lSecondary = 0;
    };
    // The editable boxes and choice lists, as text. A combo's text that is no
    // entry of its list shows empty on the screen.
    struct Fields {
        std::string sPos, sState, sHS, sYear, sRS, sScholarship;
        std::vector<std::string> asSchools; // the schools of the shown state, by name
        std::string sFirstName, sLastName, sNumber, sHeight, sWeight, sIdealWeight;
        std::array<std::string, kAttributes + 1> asAttr{};        // 1 to 13
        std::array<std::string, kSkillRows + 1> asSkillCaption{}; // rows 1 to 7
        // Rows 1 to 7; index 1 the current value, 2 the potential.
        std::array<std::array<std::string, 3>, kSkillRows + 1> asSkill{};
        std::array<std::string, 3> asArmStrength{}; // 1 current, 2 potential
    };

    // The fixed choice lists, as the screen shows them (alphabetical where the
    // list sorts itself, the positions in code order).
    static std::vector<std::string> RedshirtItems();
    static std::vector<std::string> YearItems();
    static std::vector<std::string> ScholarshipItems();
    static std::vector<std::string> PositionItems();
    static std::vector<std::string> StateItems();

    static std::string Caption(std::int16_t iYear, std::int16_t iMode);

    // --- Box texts as numbers (shared with the coach panel) ---
    static std::optional<std::int16_t> WholeNumber(const std::string& sText) { return modEditorBoxes::WholeNumber(sText); }
    static std::optional<std::int32_t> WholeNumber32(const std::string& sText) {
        return modEditorBoxes::WholeNumber32(sText);
    }
    static std::int16_t CheckValue(const std::string& sValue) { return modEditorBoxes::CheckValue(sValue); }
    static void CheckRating(std::int16_t& iCurrent, const std::string& sValue) {
        modEditorBoxes::CheckRating(iCurrent, sValue);
    }
    static std::int16_t ConvertHeight(const std::string& sHeight, std::int16_t& iFeet, std::int16_t& iInches) {
        return modEditorBoxes::ConvertHeight(sHeight, iFeet, iInches);
    }

    // The selected entry, kept for the whole run: reopening the editor selects
    // the entry at the same index again.
    static std::int16_t g_iPIndex;

    // --- The frame ---
    // Each filling of the list or the panel (the openings, a team chosen, a
    // page, a row picked, the relisting after a save) is whole or not made:
    // one broken off by an error leaves the editor showing and selecting the
    // player it did before, and the error goes on to the screen's guard.
    void LoadPlayerEditor();
    // Coach mode on the user's team: its three coordinators, the first selected.
    void LoadCoachEditor();
    // The chooser's entry at a 0-based position of the shown (sorted) list.
    void ChooseTeam(int iEntry);
    void LoadPlayerList();
    void ShowPlayers();
    // A list row 1 to 27 (any number: off the page keeps the pointer).
    void SelectRow(std::int16_t iRow);
    void ScrollChanged(std::int16_t iValue);
    void ScrollListUp();
    void ScrollListDown();

    // --- The player panel ---
    void LoadSelectedPlayer();
    void LoadPlayerInfo();
    void LoadHighSchools(const std::string& sStateName);
    void ChoosePosition(const std::string& sPosName);
    void ChooseState(const std::string& sStateName);
    void ResetInjury();
    void UpdateRatings();

    // --- Save ---
    // True when the player or coach was saved (a refusal has told the user
    // why). A school or name the databases fail on throws, naming it, before
    // anything of him has changed.
    bool Save();
    std::int16_t AuditRatings() const;
    std::int16_t AuditNumber() const;
    std::int16_t AuditWeight() const;
    // A height box left as the record showed it passes, as a rating box does.
    std::int16_t AuditHeight() const;
    // The position must be one the save file can hold (1 to 17).
    std::int16_t AuditPosition() const;

    // The lit picture of a button under the mouse (full path, empty: none).
    std::string SaveLitPicture() const;
    std::string ResetLitPicture() const;
    std::string BackgroundPicture() const;

    std::int16_t Mode() const { return m_iType; }
    std::int16_t TeamId() const { return m_iTeamId; }
    std::int16_t Count() const { return m_iMax; }
    std::int16_t First() const { return m_iFirst; }
    std::int16_t Pos() const { return m_iPos; }
    std::int32_t ListId(std::int16_t iEntry) const;
    std::int32_t SelectedId() const { return ListId(g_iPIndex); }
    const std::vector<TeamEntry>& Teams() const { return m_aTeams; }
    int ChosenTeamEntry() const { return m_iChosenEntry; }
    const Row& ListRow(std::int16_t iRow) const { return m_aRows.at(static_cast<std::size_t>(iRow)); }
    const ScrollState& Scroll() const { return m_scroll; }
    // The pointer's row 1 to 27 (11 at the design place) and whether it shows.
    std::int16_t PointerRow() const { return m_iPointerRow; }
    bool PointerVisible() const { return m_bPointer; }
    const Card& HeaderCard() const { return m_card; }
    const Fields& Panel() const { return m_fields; }
    Fields& Edit() { return m_fields; }
    const clsCoachEditModel& Coach() const { return m_coach; }
    clsCoachEditModel& CoachEdit() { return m_coach; }

private:
    std::shared_ptr<clsPlayer> SelectedPlayer() const;
    void LoadTeams();
    void ListPlayers();
    void ClearPanel();
    template <class Fn>
    void FillWhole(Fn&& fn);
    bool SavePlayer();
    // Rows 1 to 3: the team's offensive, defensive and special-teams coordinators.
    void LoadCoachList();
    void SelectCoachRow(std::int16_t iRow);
    void ClearSelection();

    std::int16_t m_iType = PlayerMode;
    std::int16_t m_iTeamId = 0;
    std::int16_t m_iMax = 0;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iPos = 0;
    std::vector<std::int32_t> m_alIds; // entry k at index k - 1
    std::vector<TeamEntry> m_aTeams;
    int m_iChosenEntry = -1;
    std::array<Row, kRows + 1> m_aRows{};
    ScrollState m_scroll;
    std::int16_t m_iPointerRow = 11;
    bool m_bPointer = false;
    Card m_card;
    Fields m_fields;
    Fields m_shown; // the boxes as the record filled them
    clsCoachEditModel m_coach;
};
