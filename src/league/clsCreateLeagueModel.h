#pragma once
// What the create-league screen shows and does, without the screen. Opening it
// lays fresh copies of the league templates into the working databases; the
// user names the league, its save and trophy, picks the start year, the
// postseason, his team, his coach's name and college, four league options and
// nine task switches, and may rename conferences and edit their teams straight
// into those copies. Create checks every entry, builds the league, gives the
// user's head coach his name and saves the new league; a league that cannot
// be built or saved leaves the user's edits, and any save of the same name,
// as they were. The form in ui/frmCreateLeague draws this state and hands
// every click and edit to it.
#include "league/modLeagueSetup.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsCreateLeagueModel {
public:
    static constexpr std::int16_t kTeamRows = 14;
    static constexpr std::int16_t kOptions = 4;
    static constexpr std::int16_t kSwitches = 9;

    // The postseason list, in its order, and the value each entry stores.
    static constexpr std::array<const char*, 3> kPostseasons = {"4-Team Playoffs", "Old DMCS", "16-Team Playoffs"};
    static constexpr std::array<std::int16_t, 3> kPostseasonValues = {2, 0, 1};
    static constexpr std::array<const char*, kOptions + 1> kOptionCaptions = {
        "", "Allow user to be fired", "Include playoff stats for records and milestones", "Underclassmen declare",
        "Academic suspensions"};
    static constexpr std::array<const char*, kSwitches + 1> kSwitchCaptions = {
        "",         "Budget",           "Scheduling", "Roster & depth chart", "Gameplan",
        "Staff hiring", "Player transfers", "Recruiting", "Offseason training",   "Academics"};

    // --- Entries as typed ---
    std::string sLeagueName = "New College League";
    std::string sLeagueAbbr = "NCL";
    std::string sSaveName = "NCL";
    std::string sStartYear = "2015";
    std::string sTrophy = "Dunmarrow Trophy";
    std::string sCoachFirst;
    std::string sCoachLast;

    // A team of the user-team and alma-mater lists, which hold every school in
    // name order and keep each entry's own team.
    using TeamEntry = modLeagueSetup::TeamName;
    struct ConferenceEntry {
        std::int16_t iConference = 0;
        std::string sName;
    };
    // One of the 14 team rows of the selected conference (or division).
    struct TeamRow {
        std::int16_t iTeam = 0; // 0: an empty row, disabled
        std::string sSchool, sNickname, sAbbr, sState, sCity;
    };

    // Lays the templates into the working databases, empties current/data and
    // fills the lists; the configuration takes the screen's opening values.
    // False, after saying why, when the templates cannot be laid out.
    bool Load();
    // Refills the two team lists from Teams, keeping the selected positions.
    void RefreshTeams();

    // 1 when the text is not empty and holds only letters, digits, "&", "-",
    // apostrophes and (with iSpace 0) spaces.
    static std::int16_t AuditEntry(const std::string& sEntry, std::int16_t iSpace);

    // --- Lists and switches ---
    const std::vector<TeamEntry>& TeamList() const { return m_teams; }
    std::int16_t UserTeamPos() const { return m_iUserTeamPos; }
    std::int16_t AlmaMaterPos() const { return m_iAlmaMaterPos; }
    void SelectUserTeam(std::int16_t iPos);
    void SelectAlmaMater(std::int16_t iPos);
    // The postseason entry (1-based); stored in the configuration at once.
    void SelectPostseason(std::int16_t iPos);
    std::int16_t PostseasonPos() const { return m_iPostseasonPos; }
    // An option's Yes (true) or No; a task switch's Yes (the computer runs the
    // task) or No (the user does).
    void SetOption(std::int16_t iOption, bool bYes) { m_aiOptions.at(static_cast<std::size_t>(iOption)) = bYes ? 1 : 2; }
    bool OptionYes(std::int16_t iOption) const { return m_aiOptions.at(static_cast<std::size_t>(iOption)) == 1; }
    void SetSwitch(std::int16_t iSwitch, bool bYes) { m_aiAssist.at(static_cast<std::size_t>(iSwitch)) = bYes ? 0 : 1; }
    bool SwitchYes(std::int16_t iSwitch) const { return m_aiAssist.at(static_cast<std::size_t>(iSwitch)) == 0; }

    // --- Conferences and their teams ---
    const std::vector<ConferenceEntry>& ConferenceList() const { return m_conferences; }
    std::int16_t ConferencePos() const { return m_iConfPos; }
    // A conference or division chosen shows its name and its teams read whole,
    // or the screen keeps the one it showed, with what was typed into its
    // boxes, and the error goes on.
    void SelectConference(std::int16_t iPos);
    // The division entries ("1", "2") of the selected conference; none for a
    // conference without divisions, whose list is disabled.
    const std::vector<std::string>& DivisionEntries() const { return m_divisions; }
    bool DivisionEnabled() const { return m_bDivisionEnabled; }
    std::int16_t DivisionPos() const { return m_iDivisionPos; }
    void SelectDivision(std::int16_t iPos);
    std::string sConfName, sConfAbbr;
    const std::string& DivisionName() const { return m_sDivisionName; }
    // Stores the conference's name and abbreviation.
    void SaveConference();

    std::array<TeamRow, kTeamRows + 1> rows{}; // rows 1 to 14
    std::int16_t TeamRowCount() const { return m_iTeamRows; }
    // Asks, then fills the rows with distinct random cities (also their
    // school names) and random nicknames; nothing is written until saved.
    void Randomize();
    void RandomizeTeams(std::int16_t iCount);
    // Checks every row, then writes them all (new cities into City); the lists
    // are refilled whatever the outcome. True when the rows were written.
    bool SaveTeamRows();
    bool SaveTeams(std::int16_t iCount);
    std::string ConferenceCountText() const;

    // Checks the entries, builds and saves the league. True when the new
    // league is open and saved; otherwise the user has been told why.
    bool Create();

private:
    void ApplyScreenConfig();
    void FillConferences();
    void ShowConference(std::int16_t iPos);
    void LoadConferenceTeams();
    bool CheckEntries(modLeagueSetup::NewLeagueSettings& settings);
    bool BuildAndSave(const modLeagueSetup::NewLeagueSettings& settings);

    std::vector<TeamEntry> m_teams;
    std::int16_t m_iUserTeamPos = 0;
    std::int16_t m_iAlmaMaterPos = 0;
    std::int16_t m_iPostseasonPos = 1;
    std::array<std::int16_t, kOptions + 1> m_aiOptions{0, 1, 1, 1, 1};
    std::array<std::int16_t, kSwitches + 1> m_aiAssist{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    std::vector<ConferenceEntry> m_conferences;
    std::int16_t m_iConfPos = 0;
    std::vector<std::string> m_divisions;
    bool m_bDivisionEnabled = false;
    std::int16_t m_iDivisionPos = 0;
    std::string m_sDivisionName;
    std::int16_t m_iTeamRows = 0;
    std::vector<std::int16_t> m_aiConfModified;
};
