// The award winners screen without its widgets, in its two modes: the current
// season (the season just played while in the Offseason) and the awards
// archive with its season list. Above, the fifteen places of one all-team of
// the nation or of a conference with its players of the year and coach of the
// year; below, the winner of one individual award with his identity, picture,
// dot, overall and his season in the columns of his position group. Players
// and coaches of a season already played are named from that season's tables,
// so a winner who has left since is still shown as he was.
#pragma once
#include "stats/modStatSupport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsPlayerSeasonStats;

class clsAwardWinnerModel {
public:
    static constexpr std::int16_t kScreenId = 41;
    static constexpr std::int16_t kSlots = 15;

    // A list entry and the value it stands for (a season, a conference id,
    // an all-team kind or an award id).
    struct Entry {
        std::int32_t lValue = 0;
        std::string sText;
    };
    struct Slot {
        std::string sCaption, sName, sStats;
        std::int32_t lId = 0; // the player (slots 1 to 14) or coach (15); 0 for none
    };
    struct StatCell {
        std::string sCaption, sTip, sValue;
    };
    // The individual award's page.
    struct Winner {
        std::int32_t lId = 0;
        std::string sName, sTeam, sYear, sHt, sWt, sPlayerType, sOverall;
        bool bDetails = false; // the Ht, Wt, Overall and Player type captions show
        std::string sPicture;  // a full path; "" for none
        std::string sDot, sDotTip;
        std::array<StatCell, 16> aStats{}; // columns 2 to 15
    };

    // A column of the winner's statistic grid (4 to 15) for a position text
    // ("QB" ... "P", "Ret"); blank outside the groups.
    struct WinnerColumn {
        const char* sCaption = "";
        const char* sTip = "";
        double (*fnValue)(const clsPlayerSeasonStats&) = nullptr;
        const char* sPattern = nullptr; // nullptr a whole number, "" the plain number, else a display pattern
    };
    static const WinnerColumn& GetWinnerColumn(const std::string& sPos, std::int16_t iColumn);
    // Whether the position text has a column group.
    static bool HasWinnerColumns(const std::string& sPos);
    // The one-line season of a player of the position from his season line.
    static std::string StatsLine(const clsPlayerSeasonStats& s, const std::string& sPos);
    // The Awards column that holds the winner of award 1 to 13; "" outside them.
    static const char* AwardColumn(std::int16_t iAward);

    // --- Openers ---
    // The current season's page.
    void LoadAwardInfo();
    // The archive: every season to this year, this year's page shown.
    void LoadArchiveAwardInfo();

    // --- Choices ---
    void ChooseSeason(std::int16_t iIndex);
    void ChooseConference(std::int16_t iIndex);
    void ChooseKind(std::int16_t iIndex);
    void ChooseAward(std::int16_t iIndex);

    // --- What the screen shows ---
    bool ArchiveMode() const { return m_bArchive; }
    // The season the page shows: the chosen one in the archive, else this
    // year, or the one just played in the Offseason.
    std::int16_t PageSeason() const;
    const std::vector<Entry>& Seasons() const { return m_seasons; }
    std::int16_t SeasonIndex() const { return m_iSeasonIndex; }
    const std::vector<Entry>& Conferences() const { return m_conferences; }
    std::int16_t ConferenceIndex() const { return m_iConfIndex; }
    const std::vector<Entry>& Kinds() const { return m_kinds; }
    std::int16_t KindIndex() const { return m_iKindIndex; }
    const std::vector<Entry>& Awards() const { return m_awards; }
    std::int16_t AwardIndex() const { return m_iAwardIndex; }
    const Slot& GetSlot(std::int16_t n) const { return m_slots.at(static_cast<std::size_t>(n)); }
    const Winner& GetWinner() const { return m_winner; }
    // The player a double click on slot n opens: none for the coach's slot
    // and an empty one.
    std::int32_t SlotCardAt(std::int16_t n) const;

private:
    // Where a player's name, position and school come from.
    struct Identity {
        bool bFound = false;
        std::int16_t iPos = 0;
        std::int16_t iTeam = 0;
        std::string sFirst, sLast;
    };
    static bool Takes(std::int16_t iIndex, const std::vector<Entry>& list);
    void ChooseListing(std::int16_t& iChosen, std::int16_t iIndex, const std::vector<Entry>& list);
    bool FromTables() const;
    Identity Identify(std::int32_t lId) const;
    void LoadPage(std::int16_t iSeason);
    void LoadAwardTeam();
    void ShowPlayer(std::int16_t n, std::int32_t lId);
    void ShowCoach(std::int32_t lCoach);
    void LoadIndividualPlayer(std::int16_t iAward);
    std::string PlayerStats(std::int32_t lId, const std::string& sPos) const;

    bool m_bArchive = false;
    std::int16_t m_iPageSeason = 0;
    std::vector<Entry> m_seasons, m_conferences, m_kinds, m_awards;
    std::int16_t m_iSeasonIndex = -1, m_iConfIndex = 0, m_iKindIndex = 0, m_iAwardIndex = 0;
    std::array<Slot, kSlots + 1> m_slots{};
    Winner m_winner;
};
