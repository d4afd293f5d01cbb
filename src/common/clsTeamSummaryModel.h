// The team summary panel under the work area without the panel: the team list, the chosen team (the one the
// other screens show), its name box and its eight rows by stage, the schedule strip of its opponents with the
// arrows, the unread-mail count, and which screen a change of team reloads.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsTeamSummaryModel {
public:
    // --- The team list ---
    struct Entry {
        std::string sText;
        std::int16_t iTeam = 0;
    };
    // One entry per team in alphabetical order of its text (the name when it
    // has fewer than 15 characters, else the abbreviation); each entry keeps
    // its own team, so two schools that show the same text stay two teams.
    std::vector<Entry> aEntries;
    void LoadComboTeam();
    // The list position (0-based) of a team's entry, -1 when it has none.
    int EntryOf(std::int16_t iTeam) const;

    // The chosen team (modInterface::g_iSummaryTeam; the user's team until one is chosen).
    static std::int16_t ChosenTeam();
    // Makes a team the chosen one; false when no entry belongs to it.
    bool ChooseTeam(std::int16_t iTeam);

    // --- Set-up: the strip back at its start, the user's team chosen ---
    void LoadSummaryOptions();

    // --- The name box and the rows of the chosen team ---
    struct Summary {
        std::string sTeam, sNick, sConf, sHelmet;
        std::int32_t lPrimary = 0, lShade = 0, lSecondary = 0;
        std::array<std::string, 9> asCaption, asValue; // rows 1 to 8
    };
    static Summary LoadTeamSummary(std::int16_t iTeam);

    // --- The schedule strip ---
    std::int16_t g_iSchedOffset = 0;
    std::int16_t g_iStripGames = 0;
    std::int16_t g_iStripTeam = 0;
    std::array<std::int16_t, 12> g_aiOpponents{}; // 1 to 11
    std::array<std::string, 12> asTabs;           // 1 to 11: abbreviation or "-"
    std::string sStripTeam;                       // the own-team tab's abbreviation
    void UpdateTabs();
    bool CanScrollLeft() const { return g_iSchedOffset > 0; }
    bool CanScrollRight() const { return g_iSchedOffset < g_iStripGames - 11; }
    void ScrollLeft();
    void ScrollRight();
    // An opponent tab (1 to 11): that team becomes the chosen one and the
    // strip starts at its first game; false when nothing happens.
    bool ClickOpponent(int iTab);
    // The own-team tab: back to the team of the last opponent click.
    bool ClickStripTeam();
    // The return tab: the user's own team.
    bool ResetTeam();

    // --- Mail: unread e-mails to the user's own team (0 on any failure) ---
    static std::int32_t CountNewEmails();

    // --- What choosing a team does to the open screen ---
    enum class eReload { Nothing, Route, Leaders };
    struct Reload {
        eReload eWhat = eReload::Nothing;
        std::string sKey; // the router key for Route
    };
    // By the current screen id; iLeadersType is the stat leaders screen's mode.
    static Reload ReloadFor(std::int16_t iScreen, std::int16_t iLeadersType);
};
