// Stand-in until the statistics database is built: one season's player statistics read through one open table, with the season-line fields development and the academics screen read.
#pragma once
#include "platform/Database.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class clsPlayerSeasonStats {
public:
    // --- The current row (every field 0 until a row is loaded) ---
    std::int32_t lPlayerId = 0;
    std::int16_t iGames = 0;
    std::int16_t iGameStart = 0;
    std::int32_t iQBAttempts = 0;
    std::int32_t iQBCompletions = 0;
    std::int32_t iQBYardsPassing = 0;
    std::int16_t iQBPassingTDs = 0;
    std::int16_t iQBPassingInts = 0;
    std::int32_t iRBRushingYards = 0;
    std::int16_t iRBRushingTDs = 0;
    std::int32_t iWRYardsReceiving = 0;
    std::int16_t iWRReceivingTDs = 0;
    std::int16_t iOLPancakes = 0;
    std::int16_t iOLRunBlocks = 0;
    std::int16_t iDefPassDefenses = 0;
    std::int16_t iDefInts = 0;
    double iDefSacks = 0; // half sacks occur
    double iDefSoloTackles = 0;
    double iDefAstTackles = 0;
    std::int16_t iKFGM29 = 0, iKFGM39 = 0, iKFGM49 = 0, iKFGM50 = 0;
    std::int16_t iKFGA29 = 0, iKFGA39 = 0, iKFGA49 = 0, iKFGA50 = 0;
    std::int16_t iPUPunts = 0;
    std::int32_t iPUYards = 0;
    std::int32_t iPUNetYards = 0;

    // Opens the season table "PlayerStats" and the year: the whole table with
    // team 0, else only that team's rows. A season without a table reads as
    // one without rows.
    void OpenPlayerRecordset(std::int16_t iYear, std::int16_t iTeam);
    // Moves to the player's row and sets iGames and iGameStart from it; false
    // when he has no row (or nothing is open).
    bool FindPlayerRecord(std::int32_t lPlayerId);
    // Every statistic of the current row into the fields.
    void LoadAllStats();
    void CloseRecordset();

    double GetDefTotalTackles() const { return iDefSoloTackles + iDefAstTackles; }
    // Passing efficiency, one decimal; 0 without attempts.
    double GetQBRating() const;
    std::int16_t GetTotalFGM() const;
    std::int16_t GetTotalFGA() const;
    // Gross and net yards a punt, one decimal; 0 without punts.
    double GetPuntingAve() const;
    double GetNetPuntingAve() const;

private:
    std::vector<platform::DbRow> m_rows;
    std::unordered_map<std::int32_t, std::size_t> m_index; // player id to row, the first row of an id
    std::optional<std::size_t> m_current;
};
