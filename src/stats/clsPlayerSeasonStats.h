#pragma once
// One player's stat line as the statistics tables keep it: a season row of
// PlayerStats<year>, a weekly row of Week<N>Stats or the sum of several seasons
// (a career). Owners point an instance at a table, find players one after
// another, load the groups they show and read the fields and derived values.
// The class never writes to the database.
#include "platform/Database.h"

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class clsPlayerSeasonStats {
public:
    // --- The line ---
    std::int32_t PlayerId = 0; // set by FindPlayerRecord whether found or not
    std::int32_t GameId = 0;   // the game of a weekly row (LoadRecordsetStats flag 2)
    std::int16_t iGameStart = 0;
    std::int16_t iGames = 0;
    std::int16_t iTeam = 0;
    std::int16_t iType = 0; // 1 a whole table, 2 one team's rows; 0 before the first open
    std::int16_t iRecords = 0;

    std::int32_t iQBAttempts = 0, iQBCompletions = 0, iQBYardsPassing = 0;
    std::int16_t iQBPassingTDs = 0, iQBPassingInts = 0, iQBLongestCompl = 0, iQBSacked = 0, iQBSackedYL = 0,
                 iQBBadPass = 0, iQBGreatPass = 0;
    std::int32_t iRBRushes = 0, iRBRushingYards = 0;
    std::int16_t iRBLongestRun = 0, iRBRushingTDs = 0, iRBFumbles = 0, iRBFumblesLost = 0, iRBMissedHoles = 0,
                 iRBCreateRuns = 0;
    std::int32_t iWRAttempts = 0, iWRCatches = 0, iWRYardsReceiving = 0;
    std::int16_t iWRReceivingTDs = 0;
    std::int32_t iWRYAC = 0;
    std::int16_t iWRLongestRec = 0, iWRDroppedPasses = 0, iWRIncorrectRoutes = 0, iWRGreatCatches = 0;
    std::int16_t iOLRunBlocks = 0, iOLPancakes = 0, iOLMissedBlocks = 0, iOLHoldingCalls = 0, iOLFalseStarts = 0,
                 iOLSacksAllowed = 0;
    double iDefSacks = 0; // half sacks and shared tackles occur
    std::int16_t iDefSackYL = 0, iDefStuffs = 0, iDefStuffYL = 0, iDefQBHurrys = 0, iDefDeflectedPasses = 0;
    double iDefSoloTackles = 0, iDefAstTackles = 0;
    std::int16_t iDefMissedTackles = 0, iDefBigPlaysAllowed = 0, iDefPassDefenses = 0, iDefOutofPosition = 0,
                 iDefForcedFumbles = 0, iDefRecFumbles = 0, iDefRecFumbleYards = 0, iDefInts = 0, iDefIntYards = 0,
                 iDefTDs = 0;
    std::int32_t iPNPunts = 0, iPNYards = 0, iPNNetYards = 0;
    std::int16_t iPNIn20 = 0, iPNTB = 0, iPNLG = 0, iPNBlocked = 0;
    std::int32_t iPNPReturns = 0, iPNPRetYards = 0;
    std::int16_t iKFGM29 = 0, iKFGA29 = 0, iKFGM39 = 0, iKFGA39 = 0, iKFGM49 = 0, iKFGA49 = 0, iKFGM50 = 0,
                 iKFGA50 = 0, iKFGLong = 0, iKXPM = 0, iKXPA = 0;
    std::int32_t iKickOffs = 0, iKOYards = 0;
    std::int16_t iKTB = 0;
    std::int32_t iPuntReturns = 0, iPuntRetYards = 0;
    std::int16_t iPuntRetTDs = 0, iLongPuntRet = 0, iPuntFC = 0;
    std::int32_t iKickoffReturns = 0, iKickoffRetYards = 0;
    std::int16_t iKORetTDs = 0, iLongKickRet = 0;
    std::int16_t iSTtackles = 0; // no load reads it

    // --- Which table and row ---
    // The season table of iYear: whole with team 0, else that team's rows. A
    // season without its table is the database's error, passed on to the
    // owner (as is a column missing from a row that a load reads).
    void OpenPlayerRecordset(std::int16_t iYear, std::int16_t iTeam);
    // The week's table Week<N>Stats, whole.
    void OpenGameRecordset(std::int16_t iWeek);
    void CloseRecordset();
    // Reads every row of the open whole season table at once, for a pass that
    // looks up most of the league's players: FindPlayerRecord then finds them
    // in memory, as the rows stood at the read. A team's rows, a week's table
    // or nothing open is searched row by row as before. The rows carry the
    // games and every loaded group; without bSpecialTeams not the punting,
    // kicking and return columns, whose loads then change nothing.
    void ReadWholeTable(bool bSpecialTeams = true);
    // The same read kept as numbers alone, for a pass that only loads lines:
    // no row is made (CurrentRow() stays empty). With asColumns only those
    // statistic columns are read, and a load sets only their fields (the
    // others keep what they held); empty, every statistic. A weekly pass over
    // every rostered player reads a few columns of each line, not ninety.
    void ReadWholeTableLines(std::initializer_list<std::string_view> asColumns = {});
    // Moves to the player's row and sets iGames and iGameStart from it; false
    // (nothing else changed) when he has no row, nothing is open or the row
    // lacks those two columns (the row then stays current).
    bool FindPlayerRecord(std::int32_t lId);
    // The row FindPlayerRecord moved to; none before the first found.
    const platform::DbRow* CurrentRow() const;

    // --- Loading the current row, by group ---
    void LoadAllStats();
    void LoadQBStats();
    void LoadRBStats();
    void LoadWRStats();
    void LoadOLStats();
    void LoadDefStats();
    void LoadPunterStats();
    void LoadKickerStats();
    void LoadReturnerStats();
    // A row of the owner's own: flag 1 also reads Games and GameStarted, flag 2
    // the row's GameId.
    void LoadRecordsetStats(const platform::DbRow& row, std::int16_t iGameFlag);
    // Adds a row onto the line (longest plays keep the larger); flag 1 also adds
    // games played and started.
    void UpdateRecordsetStats(const platform::DbRow& row, std::int16_t iGameFlag);
    // The player's row of the season table sTable (found by id, as a search
    // finds it) read in place, without a row made of it: loaded as
    // LoadRecordsetStats with flag 1 loads a row, or with bAdd added as
    // UpdateRecordsetStats with flag 1 adds one. False, the line unchanged,
    // when he has no row. The new year reads the last seasons of every
    // graduate so, thousands of wide rows of which only the numbers count.
    // sColumns, the select list: "*", or named columns (Games and
    // GameStarted among them), when only their fields are wanted; the others
    // are then left as they are. A table without one of them is the
    // database's error, passed on.
    bool ReadSeasonRow(const std::string& sTable, std::int32_t lPlayerId, bool bAdd,
                       const std::string& sColumns = "*");

    // --- The id list ---
    // Runs a query of the statistics database returning PlayerId and keeps the
    // ids in result order, as many as the 16-bit count can number.
    void DoRecordsetSQL(const std::string& sSQL);
    // Entry iRecord of the id list (1 to iRecords); 0 outside the list.
    std::int32_t GetPlayerRecord(std::int16_t iRecord) const;
    void GetWeeklyPassingLeaders(std::int16_t iWeek, std::int16_t iTeam);
    void GetWeeklyRushingLeaders(std::int16_t iWeek, std::int16_t iTeam);
    void GetWeeklyReceivingLeaders(std::int16_t iWeek, std::int16_t iTeam);
    void GetWeeklyOLLeaders(std::int16_t iWeek, std::int16_t iTeam);
    void GetWeeklyDLLeaders(std::int16_t iWeek, std::int16_t iTeam);
    void GetWeeklyLBLeaders(std::int16_t iWeek, std::int16_t iTeam);
    void GetWeeklyDBLeaders(std::int16_t iWeek, std::int16_t iTeam);
    // Has the week's leader lists of a team, until the table is closed, look
    // only at the table's rows lFirst to lLast (by rowid), where the caller
    // found every row of the team: the same rows come in the same order, and
    // the rest of the week's games are not read again for each list.
    void LimitLeadersToRows(long long lFirst, long long lLast);

    // --- Derived values: 0 when the divisor is 0 ---
    double GetQBTDPercent() const;
    double GetQBIntPercent() const;
    double GetQBComplPercent() const;
    double GetQBYardsPerAttempt() const;
    double GetQBRating() const;
    double GetRBYardsPerCarry() const;
    double GetRushYardsPerGame() const;
    double GetWRYardsPerCatch() const;
    double GetWRDroppedPercent() const;
    double GetRecYardsPerGame() const;
    double GetDefYardsPerInt() const;
    double GetDefYardsPerFumble() const;
    double GetDefTotalTackles() const { return iDefSoloTackles + iDefAstTackles; }
    double GetPuntingAve() const;
    double GetNetPuntingAve() const;
    double GetAveKickoff() const;
    std::int32_t GetPoints() const;
    std::int32_t GetTotalFGA() const;
    std::int32_t GetTotalFGM() const;
    // Band 0 is every distance; 29, 39, 49 and 50 one band; anything else 0.
    double GetFGPercent(std::int16_t iLength) const;
    double GetXPPercent() const;
    double GetPuntRetAve() const;
    double GetKickRetAve() const;
    // A passer's or ball carrier's production per game, by his position.
    double GetStatScore() const;

private:
    void LoadGroup(int iGroup);
    // ReadWholeTableLines from the season's rows kept in memory, when they are
    // current: the same lines as the table's. False leaves the table to be read.
    bool ReadKeptLines(const std::vector<std::size_t>& read, const std::vector<std::uint8_t>& real);

    std::string m_sFind; // the search of the open table or team; empty when nothing is open
    std::string m_sTable; // the open whole season table; empty otherwise
    std::int16_t m_iOpenTeam = 0;
    std::optional<platform::DbRow> m_current; // the row a search found
    // The rows of a whole table read at once, by player id (the first row of an id).
    std::vector<platform::DbRow> m_rows;
    std::unordered_map<std::int32_t, std::size_t> m_rowOf;
    bool m_bWhole = false;
    bool m_bWholeWithoutSpecialTeams = false; // ReadWholeTable(false): rows lack those columns
    // The lines of ReadWholeTableLines, one after another: games, starts,
    // then the read fields' values as their loads read them (a real's bits),
    // by field position m_cellOf (kNoCell where the field was not read).
    std::vector<long long> m_cells;
    std::size_t m_nCellsPerLine = 0;
    std::vector<std::uint8_t> m_cellOf;
    bool m_bLines = false;
    std::size_t m_iRow = SIZE_MAX; // the current row of m_rows; past their end, m_current is current
    std::vector<std::int32_t> m_ids; // entry 0 unused, as the list counts from 1
    std::optional<std::pair<long long, long long>> m_leaderRows; // LimitLeadersToRows's rows, while set
};

// The rows of this season's table (PlayerStats<year>) kept in memory as the
// table holds them, cell for cell, with the changes of the season's games
// held here ahead of the table: the store of a game's lines adds each line to
// its row here and marks the row held, and the weekly passes and a game's
// set-up read the rows here instead of reading the wide table again. The held
// rows reach the table (one write a row, an update of its cells or the insert
// of a new row, in the order the players first played) only when something
// else needs it: the database asks for them before any statement that reads
// or writes the table, a vacuum, a script, closing, or a copy of the file
// (platform::Database::HeldRows). Inside a transaction every change, and every
// write of held rows, is journalled by level, so that a savepoint or
// transaction rolled back leaves the rows, and which of them are held, as they
// were when it began. The copy is trusted only while the database's change
// counter of the table stands where the copy last left it
// (platform::Database::ChangeCounter): another write (after the held rows went
// first), a reopening or another connection's commit has it read again from
// the table when it is next asked for. A table with triggers is followed but
// not held: the store writes it game by game.
class clsKeptSeasonRows final : public platform::Database::HeldRows {
public:
    // One cell as SQLite holds it: none, a whole number or a real.
    struct Cell {
        enum Kind : std::uint8_t { kNull, kInteger, kReal };
        union {
            long long l = 0;
            double d;
        };
        Kind eKind = kNull;
        // As platform::DbValue reads the same value.
        long long AsLong() const;
        double AsDouble() const;
        platform::DbValue Value() const;
    };
    static constexpr std::size_t kStats = 84;
    // A row's cells: the games, the starts, then every statistic in the
    // store's column order (modUpdateStats::StatColumns).
    static constexpr std::size_t kGames = 0, kStarts = 1, kFirstStat = 2, kCells = kFirstStat + kStats;
    struct Row {
        std::int32_t lPlayerId = 0;
        Cell team;
        std::array<Cell, kCells> cells{};
        // The row's rowid in the table; 0 while the row is only held.
        long long lRowId = 0;
        // Held: the table does not have these cells yet.
        bool bHeld = false;
        // FirstName, LastName and pos, as the row's insert gives them.
        std::array<Cell, 3> names{};
    };

    clsKeptSeasonRows() = default;
    ~clsKeptSeasonRows() override;
    clsKeptSeasonRows(const clsKeptSeasonRows&) = delete;
    clsKeptSeasonRows& operator=(const clsKeptSeasonRows&) = delete;

    // The kept rows of sTable of the database, read from the table when they
    // are not current. Null when the table cannot be kept so: it is missing,
    // one of the kept columns is not of whole-number type, a cell holds text,
    // or a player has two rows. Its readers then read the table.
    static clsKeptSeasonRows* Current(platform::Database& db, const std::string& sTable);
    // Writes the held rows to the table (a DatabaseError when they cannot be
    // written) and forgets the kept rows: the next Current reads the table.
    static void Forget();
    // How many times the rows have been read from a table, to tell a copy
    // followed from one read again.
    static std::uint64_t TablesRead();
    // The cell of a column (Games, GameStarted or a statistic), without regard
    // to case; npos for any other.
    static std::size_t CellOf(std::string_view sColumn);

    // The rows in the table's order (its rowids), held ones last in the order
    // they were made.
    const std::deque<Row>& Rows() const { return m_rows; }
    const Row* Find(std::int32_t lPlayerId) const;
    // How many rows the table lacks or holds otherwise.
    std::size_t HeldCount() const { return m_nHeld; }

    // ---- For the store ----
    // Whether nothing but the store has changed the table since the copy was
    // read or last settled: asked before each row.
    bool StillCurrent() const { return *m_pCounter == m_lCount; }
    // Whether the store's lines may be held here rather than written.
    bool MayHold() const { return m_bMayHold; }
    // The row takes the cells given (a row of a player not yet kept is added
    // last) and is held, not written.
    void Hold(const Row& row);
    // For a table written game by game: the copy takes the store's write
    // just made as its own.
    void Settle() { m_lCount = *m_pCounter; }
    Row* FindToChange(std::int32_t lPlayerId);
    // A new row, last in the table's order, its cells none.
    Row& AddRow(std::int32_t lPlayerId);

    // The store's rules as SQLite works them into a column of whole-number
    // type, false where the copy cannot follow (the sum leaves the 64-bit
    // range or is no number): "IFNULL(c, 0) + v", "CASE WHEN IFNULL(c, 0) < v
    // THEN v ELSE IFNULL(c, 0) END", and v stored as it is given.
    static bool Sum(Cell& c, const platform::DbValue& v);
    static bool KeepLonger(Cell& c, const platform::DbValue& v);
    static bool Store(Cell& c, const platform::DbValue& v);

    // ---- platform::Database::HeldRows ----
    bool Holding() const override { return m_nHeld > 0; }
    void WriteHeld(platform::Database& db) override;
    void LevelBegun(std::size_t iLevels) override;
    void LevelsReleased(std::size_t iLevels) override;
    void LevelsRolledBack(std::size_t iLevel, std::size_t iLevels) override;
    void ConnectionEnded() override;

private:
    bool Read(platform::Database& db);
    // Inside a transaction, notes the row as it stands before a change.
    void Journal(std::size_t iRow);
    // The texts of the update and the insert of a held row.
    void MakeWriteTexts();
    void Clear();

    // What a rollback puts back: a row as it was, the removal of a row added,
    // or the whole copy as it was before it was read again.
    struct Whole;
    struct Undo {
        enum Kind : std::uint8_t { kRow, kAdded, kWhole } eKind = kRow;
        std::size_t iLevel = 0;
        std::size_t iRow = 0;
        Row before;
        std::shared_ptr<Whole> pWhole;
    };

    platform::Database* m_pDb = nullptr;
    std::string m_sTable;
    const std::uint64_t* m_pCounter = nullptr;
    std::uint64_t m_lCount = 0;
    bool m_bKept = false;
    bool m_bMayHold = false;
    std::deque<Row> m_rows; // grown without moving the rows
    std::unordered_map<std::int32_t, std::size_t> m_rowOf;
    std::size_t m_nHeld = 0;
    std::vector<Undo> m_journal;
    // Whether the copy was current when each open level began.
    std::vector<bool> m_currentAtLevel;
    std::optional<platform::Database::KeptSql> m_oUpdate, m_oInsert;
};
