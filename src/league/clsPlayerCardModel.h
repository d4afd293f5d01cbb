// The player card panel without the panel: who the player is, his status, ratings as the user's scouts see
// them, the silhouette bar, morale, personal bests and the statistics grid of his recent seasons or this
// season's games, with the categories and columns of his position.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsPlayerSeasonStats;

class clsPlayerCardModel {
public:
    // --- Position groups ---
    // The category the grid starts on for a position code ("" none).
    static std::string FilterPreset(std::int16_t iPos);
    // The silhouette pictures' prefix ("qb", "rb" ... "" none).
    static std::string OutlinePrefix(std::int16_t iPos);
    // The categories offered for a position code, in order.
    static std::vector<std::string> ComboOptions(std::int16_t iPos);
    // The mask height in twips over the silhouette for a star value.
    static std::int16_t GetOutlineHeight(double dStars);

    // --- Everything above the grid ---
    struct Card {
        std::int32_t lId = 0;
        std::string sPos, sNum, sYear, sName, sHt, sWt, sIdealWt, sAge, sSchool, sPlayerType, sPhoto;
        std::array<std::string, 6> asQuickLabel, asQuickStat; // 1 to 5
        std::array<std::string, 22> asRatTitle, asRating;     // 1 to 21
        std::string sMood, sMorale, sRecruit, sSch, sOverall, sPotential;
        std::string sStatus, sInjury;
        bool bInjuryShown = false;
        std::int32_t lInjuryColor = 0; // RGB value: yellow or red
        // Silhouette: the pictures' prefix and the black and potential masks' heights.
        std::string sOutlinePrefix;
        std::int16_t iBlackHeight = 0, iPotentialHeight = 0;
        std::array<std::string, 6> asRecords; // 1 to 5
        // Banner: the team's colours as RGB values.
        std::string sTeamAbbr, sMarquee, sLogo;
        std::int32_t lPrimary = 0, lSecondary = 0, lShade = 0, lText = 0;
        std::int32_t lQuickLabelColor = 0, lAbbrColor = 0; // white in place of a secondary colour of 0
    };
    static constexpr std::int32_t kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kRed = 0x0000FF; // as the game stores colours
    // Fills the card for the player, seen with the banner, colours and scouting
    // of the team sTeamId; also rebuilds the categories and the grid. An id no
    // player has gives an empty card.
    const Card& LoadPlayerCard(std::int32_t lPlayerId, const std::string& sTeamId);
    const Card& Current() const { return m_card; }

    // --- The statistics grid ---
    std::string g_sTeamId;
    std::int16_t g_iRefer = 0; // 1 opened from the roster
    std::int32_t lCardPlayerId = 0;
    std::int16_t iStatType = 1; // 1 "Season", 2 "Gamelog"; kept from one player to the next
    std::int16_t iStatTop = 1;
    std::int16_t iStatRows = 0;
    std::vector<std::string> asCategories;
    std::string sStatFilter;

    using RowTexts = std::array<std::string, 21>; // 1 to 15 the columns; 16 to 20 only ever "-"
    struct Title {
        std::string sCaption, sTip;
    };
    // The title row for the mode and category (1 to 15).
    std::array<Title, 16> StatGridColumns() const;
    // One season's line (iSeason 1), the career of the last five seasons
    // (iSeason 1, iYear 0) or one week's game (other iSeason, iYear the week).
    void FillPlayerStats(std::int32_t lPId, std::int16_t iYear, RowTexts& sStats, std::int16_t iSeason) const;
    // Columns 4 to 15 of a loaded line for a category; an unknown one leaves them.
    static void FillColumns(const clsPlayerSeasonStats& o, const std::string& sCategory, RowTexts& sStats);

    struct Grid {
        std::array<Title, 16> titles;
        std::array<std::array<std::string, 16>, 5> rows; // rows 1 to 4, columns 1 to 15
        std::array<std::string, 16> totals;               // columns 2 to 15
        bool bScrollEnabled = false;
        std::int16_t iScrollMax = 2, iScrollValue = 1;
    };
    // Rebuilds the grid from its first row.
    void UpdateStats();
    // A scroll position chosen: the four rows found from that position on;
    // rows past the last one found are empty.
    void ScrollTo(std::int16_t iValue);
    void SetStatType(const std::string& sType);
    void SetStatFilter(const std::string& sCategory);
    const Grid& StatGrid() const { return m_grid; }

private:
    void ShowRows();
    Card m_card;
    Grid m_grid;
    std::vector<std::array<std::string, 16>> m_found; // every row with data, in order
};
