#pragma once
// The depth chart screen without its widgets: working copies of a team's three
// charts, the panel of 18 groups of four entries for the unit on screen (what
// each entry shows, its player and its lock flag), the drop audit, moves,
// swaps, removal, lock toggles, the starter check, storing and the computer's
// suggestion. The form draws what Entry() and Caption() hold and hands the
// user's actions to the methods below; tests drive it without Qt.
//
// The panel writes every edit into the working copy of its unit at once; the
// team's charts change only by Save or Suggest, except a lock toggle, which
// reaches the team's chart at once. Entry 5 of an offensive or defensive slot
// and coverage place 12 are never shown and never written back.
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "playbook/clsSTDepth.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>
#include <cstdint>
#include <string>

class clsDepthChartEditModel {
public:
    static constexpr std::int16_t kGroups = 18;
    static constexpr std::int16_t kEntries = 72; // 4 per group

    enum class eUnit : std::int16_t { Offense = 1, Defense = 2, SpecialTeams = 3 };
    enum class eNameColour : std::int16_t { White, Yellow, Red };
    enum class eLockPicture : std::int16_t { None, Locked, Unlocked };

    // What one panel entry shows.
    struct EntryView {
        std::string sName;
        std::string sInfo;
        eNameColour eColour = eNameColour::White;
        std::string sDotPath; // the rating dot, a game path; empty for none
        std::string sDotTip;
        eLockPicture eLock = eLockPicture::None;
        bool bEnabled = true; // an entry without a slot takes no player
    };

    // --- Opening ---
    // Copies the team's three charts with their lock flags, opens the team's
    // season statistics and draws the offence (the unit last shown stays when
    // the screen is opened again). iGame 1 is the in-game editor: energies
    // instead of statistics, no lock pictures.
    void LoadDepthChartInfo(const std::string& sTeamId, std::int16_t iGame);
    // Takes the team's entries into the working copies again; flags stay.
    void RefreshDepthChart();
    // Redraws the panel for the unit on screen.
    void LoadDepthChart();
    // The unit tab: "Offense", "Defense" or "Special Teams"; any other text
    // leaves the unit as it was.
    void SelectUnit(const std::string& sUnit);
    void CloseStatistics();

    // --- What the panel shows ---
    const EntryView& Entry(std::int16_t i) const { return m_aEntries.at(static_cast<std::size_t>(i)); }
    const std::string& Caption(std::int16_t g) const { return m_asCaptions.at(static_cast<std::size_t>(g)); }
    std::int32_t EntryId(std::int16_t i) const { return m_alDepthIds.at(static_cast<std::size_t>(i)); }
    std::int16_t EntryLock(std::int16_t i) const { return m_aiDepthLocks.at(static_cast<std::size_t>(i)); }
    // The chart's own lock flag number of panel entry i of the unit on screen.
    std::int16_t LockIndex(std::int16_t i) const;
    eUnit Unit() const { return m_eUnit; }
    bool InGame() const { return m_iGame == 1; }
    const std::string& TeamId() const { return m_sTeamId; }
    // Whether the user may store this team's charts (Save, Suggest and locks).
    bool CanStore() const { return m_bCanStore; }
    // The caller of the in-game editor takes storing away for the opponent.
    void SetCanStore(bool b) { m_bCanStore = b; }

    // --- Editing ---
    // 1 when player lId may stand at panel entry i of the unit on screen.
    std::int16_t AuditDrop(std::int32_t lId, std::int16_t i) const;
    // A drag starts from a list row (its player, 0 for an empty row) or from
    // a filled entry (nothing for an empty one; false then).
    void StartDragFromList(std::int32_t lId);
    bool StartDragFromEntry(std::int16_t i);
    std::int32_t DragSource() const { return m_lSource; }
    std::int16_t DragEntry() const { return m_iDepthSwap; }
    // The drop of the current drag on entry i: a move, a swap or a placing;
    // false when the audit refuses it (nothing changes).
    bool Drop(std::int16_t i);
    // The right button on entry i: the player goes, the lock stays.
    void Remove(std::int16_t i);
    // A click on entry i's lock: false when not allowed (in a game, an empty
    // entry, or charts the user may not store). Written to the team's chart
    // and to the working copy at once.
    bool ToggleLock(std::int16_t i);
    // The player whose card a double-click on entry i opens; 0 for none.
    std::int32_t CardPlayer(std::int16_t i) const;

    // --- Storing ---
    // The check of all three units, the unit on screen first: 0 when sound,
    // -id for a player twice in one group, +id for a starter at two places
    // of one starter rule; the first unit with an error names it.
    std::int32_t CheckStarters() const;
    // The check of one unit from its panel ids (entries 1 to 72).
    static std::int32_t CheckUnit(eUnit eWhich, const std::array<std::int32_t, kEntries + 1>& alIds);
    // The message the check's result gives ("" for 0).
    static std::string CheckMessage(std::int32_t lResult);
    // Writes entries 1-4 (specialists 1-3, coverage 1-12) and flags 1-100 of
    // the three working copies into the team's charts.
    void SaveChangesDepth();
    // Save: the check, then the store and "Your changes have been saved.", or
    // the check's message and nothing stored. True when stored.
    bool Save();
    // Suggest: all three units are stored without the check, then the
    // computer refills the unit on screen around its locks, and the panel
    // shows the team's new charts and flags. True when the refill ran.
    bool Suggest();

    // The working copies.
    const clsOffDepth& WorkingOffense() const { return m_oOffDepth; }
    const clsDefDepth& WorkingDefense() const { return m_oDefDepth; }
    const clsSTDepth& WorkingSpecialTeams() const { return m_oSTDepth; }
    // The season statistics reader the list shares.
    clsPlayerSeasonStats& SeasonStats() { return m_oPStats; }

private:
    void LoadHeaders();
    void UpdateEntry(std::int32_t lId, std::int16_t i);
    void StoreDepthChart();
    void CopyLocksFromTeam();
    // Panel ids of a unit: the panel for the unit on screen, else the working
    // copy read as the panel would show it.
    std::array<std::int32_t, kEntries + 1> PanelIds(eUnit eWhich) const;
    std::int32_t ChartEntry(eUnit eWhich, std::int16_t i) const;
    std::string StatisticSuffix(std::int32_t lId, std::int16_t i);

    std::string m_sTeamId;
    std::int16_t m_iGame = 0;
    eUnit m_eUnit = eUnit::Offense;
    bool m_bCanStore = false;
    clsOffDepth m_oOffDepth;
    clsDefDepth m_oDefDepth;
    clsSTDepth m_oSTDepth;
    clsPlayerSeasonStats m_oPStats;
    std::array<std::int32_t, kEntries + 1> m_alDepthIds{};
    std::array<std::int16_t, kEntries + 1> m_aiDepthLocks{};
    std::array<EntryView, kEntries + 1> m_aEntries{};
    std::array<std::string, kGroups + 1> m_asCaptions{};
    std::int32_t m_lSource = 0;
    std::int16_t m_iDepthSwap = 0;
};
