// The options screen without its widgets: the league's four names, three
// yes-or-no rules, five lists of rules and display formats, the nine switches
// that say which tasks the computer runs for the user's team, the change of
// team and the prestige of any team. Everything stays here until Save, which
// checks the names first and then writes in one pass. The screen
// (ui/frmOptions) draws this state and hands every edit on.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class clsOptionsModel {
public:
    static constexpr std::int16_t kScreenId = 46;
    static constexpr std::size_t kNameLength = 22, kAbbrLength = 5, kSaveLength = 20, kTrophyLength = 22;
    static constexpr std::int16_t kSwitches = 9;

    // The three yes-or-no pairs: 1 Yes, 2 No.
    enum eToggle : std::int16_t { Fired = 1, Suspensions = 2, Autosave = 3 };
    // The five lists.
    enum class eList : std::int16_t { Injury, Ratings, Overall, Prestige, Movement };
    struct ListEntry {
        const char* sText;
        std::int16_t iValue;
    };
    // A school of the two team lists, in the lists' alphabetical order.
    struct TeamEntry {
        std::int16_t iId = 0;
        std::string sName;
    };

    // The texts of the boxes and the captions of the switch rows.
    std::string sLeagueName, sLeagueAbbr, sSaveName, sTrophy, sPrestige;

    // Fills everything from the league's records.
    void Load();

    // 1 when the text is fit for a name: not empty, only letters, digits,
    // blanks (unless iSpace is 1), "&" and "-".
    static std::int16_t AuditEntry(const std::string& sEntry, std::int16_t iSpace);

    // --- The toggles and switches ---
    std::int16_t Toggle(eToggle e) const { return m_aiToggle[static_cast<std::size_t>(e)]; }
    // A click on Yes (1) or No (2); the fired pair is locked in a multiplayer league.
    void ClickToggle(eToggle e, std::int16_t iIndex);
    // 0 Yes (the computer runs the task for the user's team), 1 No.
    std::int16_t Switch(std::int16_t i) const { return m_aiSwitch.at(static_cast<std::size_t>(i)); }
    void ClickSwitch(std::int16_t i, bool bYes) { m_aiSwitch.at(static_cast<std::size_t>(i)) = bYes ? 0 : 1; }
    static const char* SwitchCaption(std::int16_t i);

    // --- The lists: their entries in the order shown, the chosen text ("" none) ---
    static std::vector<ListEntry> Entries(eList e);
    const std::string& ListText(eList e) const { return m_asList[static_cast<std::size_t>(e)]; }
    void ChooseList(eList e, const std::string& sText) { m_asList[static_cast<std::size_t>(e)] = sText; }

    // --- The teams ---
    const std::vector<TeamEntry>& Teams() const { return m_teams; }
    // Positions from 1 in Teams().
    std::int16_t UserTeamPosition() const { return m_iUserPos; }
    std::int16_t PrestigePosition() const { return m_iPrestigePos; }
    void ChooseUserTeam(std::int16_t iPos);
    // Picking another school for the prestige box: the typed value goes to the
    // school shown so far, then the box shows the new one's.
    void ChoosePrestigeTeam(std::int16_t iPos);
    bool UserTeamEnabled() const { return !m_bMultiplayer; }
    bool PrestigeEnabled() const { return !m_bMultiplayer || m_bCommish; }
    // The prestige a team will be saved with (as the box shows it).
    double PrestigeOf(std::int16_t iTeam) const;

    // Checks the names and writes everything; false when a name was refused
    // (its message shown and nothing written).
    bool Save();

    // A number written without trailing zeros (67.3, 70).
    static std::string NumberText(double d);

private:
    void SetupTeams();
    bool TakePrestige(std::int16_t iPos, bool bAtSave);

    std::array<std::int16_t, 4> m_aiToggle{};
    std::array<std::int16_t, kSwitches + 1> m_aiSwitch{};
    std::array<std::string, 5> m_asList{};
    std::vector<TeamEntry> m_teams;
    std::int16_t m_iUserPos = 1, m_iPrestigePos = 1;
    std::map<std::int16_t, double> m_prestige; // team id -> value, one decimal
    std::set<std::int16_t> m_edited;           // teams whose value was typed
    bool m_bMultiplayer = false, m_bCommish = false;
};
