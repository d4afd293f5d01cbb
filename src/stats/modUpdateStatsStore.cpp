// Storing the players' lines of a game in the statistics database: the
// player's season row (the game added to it) and a new row of the week's table
// (the game alone), and the single-game record check.
#include "stats/modUpdateStats.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modDBStats.h"
#include "stats/modRecords.h"
#include "platform/ErrorWords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace modUpdateStats {

namespace {

// One statistic column of the season and weekly tables. A "longest" column
// holds a best, every other one a sum.
struct StatColumn {
    std::string_view sName;
    bool bLongest = false;
};

// Every statistic column of the season and weekly tables with the line's
// field it takes, in the tables' order: SUM a count, BEST a longest. The
// column table and the reading of a whole line are both made from it.
#define SIDELINE_STAT_COLUMNS(SUM, BEST) \
    SUM("QBAttempts", iQBAttempts) SUM("QBCompletions", iQBCompletions) SUM("QBYardsPassing", iQBYardsPassing) \
    SUM("QBPassingTDs", iQBPassingTDs) SUM("QBPassingInts", iQBPassingInts) \
    BEST("QBLongestCompl", iQBLongestCompl) SUM("QBSacked", iQBSacked) SUM("QBSackedYL", iQBSackedYL) \
    SUM("QBBadPass", iQBBadPass) SUM("QBGreatPass", iQBGreatPass) SUM("RBRushes", iRBRushes) \
    SUM("RBRushingYards", iRBRushingYards) BEST("RBLongestRun", iRBLongestRun) \
    SUM("RBRushingTDs", iRBRushingTDs) SUM("RBFumbles", iRBFumbles) SUM("RBFumblesLost", iRBFumblesLost) \
    SUM("RBMissedHoles", iRBMissedHoles) SUM("RBCreateRun", iRBCreateRuns) SUM("WRAttempts", iWRAttempts) \
    SUM("WRCatches", iWRCatches) SUM("WRYardsReceiving", iWRYardsReceiving) \
    SUM("WRReceivingTDs", iWRReceivingTDs) SUM("WRYAC", iWRYAC) BEST("WRLongestRec", iWRLongestRec) \
    SUM("WRDroppedPasses", iWRDroppedPasses) SUM("WRIncorrectRoutes", iWRIncorrectRoutes) \
    SUM("WRGreatCatches", iWRGreatCatches) SUM("OLRunBlocks", iOLRunBlocks) SUM("OLPancakes", iOLPancakes) \
    SUM("OLMissedBlocks", iOLMissedBlocks) SUM("OLHoldingCalls", iOLHoldingCalls) \
    SUM("OLFalseStarts", iOLFalseStarts) SUM("OLSacksAllowed", iOLSacksAllowed) SUM("DefSacks", iDefSacks) \
    SUM("DefSacksYL", iDefSackYL) SUM("DefStuffs", iDefStuffs) SUM("DefStuffsYL", iDefStuffYL) \
    SUM("DefQBHurrys", iDefQBHurrys) SUM("DefDeflectedPasses", iDefDeflectedPasses) \
    SUM("DefSoloTackles", iDefSoloTackles) SUM("DefAstTackles", iDefAstTackles) \
    SUM("DefMissedTackles", iDefMissedTackles) SUM("DefBigPlaysAllowed", iDefBigPlaysAllowed) \
    SUM("DefPassDefenses", iDefPassDefenses) SUM("DefOutofPosition", iDefOutofPosition) \
    SUM("DefForcedFumbles", iDefForcedFumbles) SUM("DefRecFumbles", iDefRecFumbles) \
    SUM("DefRecFumbleYards", iDefRecFumbleYards) SUM("DefInts", iDefInts) SUM("DefIntYards", iDefIntYards) \
    SUM("DefTDs", iDefTDs) SUM("PUPunts", iPNPunts) SUM("PUYards", iPNYards) SUM("PUNetYards", iPNNetYards) \
    SUM("PUIn20", iPNIn20) SUM("PUTB", iPNTB) BEST("PULG", iPNLG) SUM("PUBlocked", iPNBlocked) \
    SUM("PUPReturns", iPNPReturns) SUM("PUPRetYards", iPNPRetYards) SUM("KFGM29", iKFGM29) \
    SUM("KFGA29", iKFGA29) SUM("KFGM39", iKFGM39) SUM("KFGA39", iKFGA39) SUM("KFGM49", iKFGM49) \
    SUM("KFGA49", iKFGA49) SUM("KFGM50", iKFGM50) SUM("KFGA50", iKFGA50) BEST("KFGLong", iKFGLong) \
    SUM("KXPM", iKXPM) SUM("KXPA", iKXPA) SUM("Kickoffs", iKickOffs) SUM("KOYards", iKOYards) SUM("KTB", iKTB) \
    SUM("STPuntReturns", iPuntReturns) SUM("STPuntRetYards", iPuntRetYards) SUM("STPuntRetTDs", iPuntRetTDs) \
    BEST("STLongPuntRet", iLongPuntRet) SUM("STPuntFC", iPuntFC) SUM("STKickoffReturns", iKickoffReturns) \
    SUM("STKickoffRetYards", iKickoffRetYards) SUM("STKORetTDs", iKORetTDs) BEST("STLongKickRet", iLongKickRet) \
    SUM("STTackles", iSTtackles)

#define SIDELINE_SUM(NAME, FIELD) StatColumn{NAME},
#define SIDELINE_BEST(NAME, FIELD) StatColumn{NAME, true},
constexpr std::array kColumns = {SIDELINE_STAT_COLUMNS(SIDELINE_SUM, SIDELINE_BEST)};
#undef SIDELINE_SUM
#undef SIDELINE_BEST
static_assert(kColumns.size() == 84, "the tables hold 84 statistics");
static_assert(kColumns.size() == clsKeptSeasonRows::kStats, "the kept season rows hold every statistic");
static_assert(kColumns.front().sName == "QBAttempts" && kColumns.back().sName == "STTackles");

// Every figure of a line in column order, read field by field in one go: a
// store reads every column of each of a game's seventy lines.
std::array<double, kColumns.size()> LineFigures(const clsGameStats& l) {
#define SIDELINE_READ(NAME, FIELD) double(l.FIELD),
    return {SIDELINE_STAT_COLUMNS(SIDELINE_READ, SIDELINE_READ)};
#undef SIDELINE_READ
}
#undef SIDELINE_STAT_COLUMNS

std::string ColumnList(const std::string& sPrefix = "") {
    std::string s;
    for (const StatColumn& c : kColumns)
        s += (s.empty() ? "" : ", ") + sPrefix + std::string(c.sName);
    return s;
}

std::string Marks(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += i == 0 ? "?" : ", ?";
    return s;
}

// Whole numbers go in as whole numbers; a shared tackle or sack keeps its half.
platform::DbValue Value(double d) {
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        return platform::DbValue(static_cast<long long>(d));
    return platform::DbValue(d);
}

// What the season row takes from the game: the counts added, a longest kept
// when the game's is longer. A missing value counts as none, as it reads.
std::string AddList() {
    std::string s = "Games = IFNULL(Games, 0) + excluded.Games, "
                    "GameStarted = IFNULL(GameStarted, 0) + excluded.GameStarted";
    for (const StatColumn& c : kColumns) {
        const std::string n(c.sName);
        s += ", " + n + (c.bLongest ? " = MAX(IFNULL(" + n + ", 0), excluded." + n + ")"
                                    : " = IFNULL(" + n + ", 0) + excluded." + n);
    }
    return s;
}

// The parts of the store's statement texts that no table name changes, made
// once: a game's store made them again, some eight thousand characters.
struct StoreTextParts {
    std::string sColumns = ColumnList();
    std::string sSeasonMarks = Marks(7 + kColumns.size());
    std::string sAdditions = AddList();
};

const StoreTextParts& StoreParts() {
    static const StoreTextParts parts;
    return parts;
}

// The statistics fall in groups by the part of the game they count (the
// passer's, the runner's, the receiver's, the line's, the defence's, the
// punter's, the kicker's, the returner's); a player's line seldom has figures
// in more than two. Each column's group is found from its name.
constexpr std::array<std::string_view, 8> kGroupPrefixes = {"QB", "RB", "WR", "OL", "Def", "PU", "K", "ST"};

constexpr std::size_t GroupOf(std::string_view sName) {
    for (std::size_t g = 0; g < kGroupPrefixes.size(); ++g)
        if (sName.starts_with(kGroupPrefixes[g]))
            return g;
    return kGroupPrefixes.size();
}

// Each column's group, found once: a game's store asks for every column of
// every line.
constexpr auto kGroupOfColumn = [] {
    std::array<std::uint8_t, kColumns.size()> a{};
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        a[c] = static_cast<std::uint8_t>(GroupOf(kColumns[c].sName));
    return a;
}();

constexpr bool EveryColumnHasAGroup() {
    for (const std::uint8_t g : kGroupOfColumn)
        if (g >= kGroupPrefixes.size())
            return false;
    return true;
}
static_assert(EveryColumnHasAGroup());

// The tables hold each group's columns side by side, in group order: group g
// is the columns from kGroupStart[g] up to kGroupStart[g + 1].
constexpr auto kGroupStart = [] {
    std::array<std::size_t, kGroupPrefixes.size() + 1> a{};
    for (std::size_t g = 0; g <= kGroupPrefixes.size(); ++g)
        a[g] = static_cast<std::size_t>(
            std::find_if(kGroupOfColumn.begin(), kGroupOfColumn.end(), [g](std::uint8_t x) { return x >= g; }) -
            kGroupOfColumn.begin());
    return a;
}();
static_assert(std::is_sorted(kGroupOfColumn.begin(), kGroupOfColumn.end()));

// The longest columns, each a best of the line's to be kept above none.
constexpr auto kLongestColumns = [] {
    std::array<std::uint8_t, 7> a{};
    std::size_t n = 0;
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        if (kColumns[c].bLongest)
            a[n++] = static_cast<std::uint8_t>(c);
    return a;
}();
static_assert(static_cast<std::size_t>(std::count_if(kColumns.begin(), kColumns.end(),
                                                  [](const StatColumn& c) { return c.bLongest; })) ==
              kLongestColumns.size());

// Whether the season row's column c is written for a line of these groups. A
// longest always is: a season's longest below none (a run that lost yards)
// is raised to the none of a game without one, as it always was.
bool AddedFor(std::size_t c, unsigned uMask) {
    return kColumns[c].bLongest || (uMask >> kGroupOfColumn[c] & 1u) != 0;
}

// The columns written for a line of these groups, in table order, listed once
// for each mix of groups a game's lines bring.
const std::vector<std::uint8_t>& ColumnsWritten(unsigned uMask) {
    static std::array<std::optional<std::vector<std::uint8_t>>, 1u << kGroupPrefixes.size()> aKept;
    auto& o = aKept[uMask];
    if (!o) {
        o.emplace();
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            if (AddedFor(c, uMask))
                o->push_back(static_cast<std::uint8_t>(c));
    }
    return *o;
}

// The statement texts of one game's store; the database keeps each prepared
// and each text holds its kept statement. The season row is made by the
// player's first game and added to by each later one (the table's id index is
// unique). A later game adds to the row only the columns of the groups its
// line has figures in: a sum the game adds none to stays as it is (every row
// is made with every column), and an update of some twenty columns costs half
// one of ninety. The row is found by its rowid, kept from game to game, and
// the player's id, so that a rowid gone stale (the row taken back with a
// failed game, the file compacted or another league loaded) changes nothing
// and sends the line to the look-up by id.
struct SeasonStatements {
    std::string sTable;
    platform::Database::KeptSql oAdd;
    platform::Database::KeptSql oFindRow;
    std::array<std::optional<platform::Database::KeptSql>, 1u << kGroupPrefixes.size()> aoUpdate;
    // Each player's row, as the table was read when the store first met it and
    // as rows were made or found since.
    std::unordered_map<std::int32_t, long long> rowOf;
    explicit SeasonStatements(const std::string& t)
        : sTable(t),
          oAdd("INSERT INTO " + t + " (PlayerId, FirstName, LastName, pos, TeamId, Games, GameStarted, " +
               StoreParts().sColumns + ") VALUES (" + StoreParts().sSeasonMarks +
               ") ON CONFLICT(PlayerId) DO UPDATE SET " + StoreParts().sAdditions),
          oFindRow("SELECT rowid FROM " + t + " WHERE PlayerId = ?") {}

    // The update of an existing row for a line of these groups; its values
    // are the games, the start, each column written, then the row and the player.
    platform::Database::KeptSql& Update(unsigned uMask) {
        auto& o = aoUpdate[uMask];
        if (!o) {
            // The marks are numbered, a longest's game value being read twice.
            // The longer of the two is taken as MAX would take it (the game's
            // only when the row's is less) without the cost of calling it.
            std::string s = "UPDATE " + sTable + " SET Games = IFNULL(Games, 0) + ?1, GameStarted = IFNULL(GameStarted, 0) + ?2";
            int iMark = 2;
            for (const std::uint8_t c : ColumnsWritten(uMask)) {
                const std::string n(kColumns[c].sName), v = '?' + std::to_string(++iMark), was = "IFNULL(" + n + ", 0)";
                s += ", " + n + " = " + (kColumns[c].bLongest ? "CASE WHEN " + was + " < " + v + " THEN " + v + " ELSE " + was + " END" : was + " + " + v);
            }
            o.emplace(s + " WHERE rowid = ?" + std::to_string(iMark + 1) + " AND PlayerId = ?" + std::to_string(iMark + 2));
        }
        return *o;
    }

    // A table that cannot be read leaves every line to the look-up by id.
    void ReadRows(platform::Database& db) {
        rowOf.clear();
        try {
            db.QueryEach("SELECT PlayerId, rowid FROM " + sTable, [&](const platform::DbCells& cells) {
                rowOf[static_cast<std::int32_t>(cells.AsLong(0))] = cells.AsLong(1);
            });
        } catch (const platform::DatabaseError&) {
            rowOf.clear();
        }
    }
};

// The season's texts and rows, kept from game to game while the season table
// is the same.
SeasonStatements& SeasonStatementsOf(platform::Database& db, const std::string& sTable) {
    static std::optional<SeasonStatements> oKept;
    if (!oKept || oKept->sTable != sTable) {
        oKept.emplace(sTable);
        oKept->ReadRows(db);
    }
    return *oKept;
}

// A line's week row lists the same columns as the update of his season row
// (those of the groups the line has figures in, and every longest); the
// table's defaults give the rest their none. A row of ninety values made
// from some twenty costs half as much to insert.
struct WeekStatements {
    std::string sTable;
    std::array<std::optional<platform::Database::KeptSql>, 1u << kGroupPrefixes.size()> aoInsert;
    explicit WeekStatements(const std::string& t) : sTable(t) {}

    // The insert of a line of these groups; its values are the player, the
    // game, the team, the start and the score, then each column written.
    platform::Database::KeptSql& Insert(unsigned uMask) {
        auto& o = aoInsert[uMask];
        if (!o) {
            std::string s = "INSERT INTO " + sTable + " (PlayerId, GameId, TeamId, start, Score";
            const auto& written = ColumnsWritten(uMask);
            for (const std::uint8_t c : written)
                s.append(", ").append(kColumns[c].sName);
            o.emplace(s + ") VALUES (" + Marks(5 + written.size()) + ")");
        }
        return *o;
    }
};

// The week's texts, kept from game to game while the week table is the same.
WeekStatements& WeekStatementsOf(const std::string& sTable) {
    static std::optional<WeekStatements> oKept;
    if (!oKept || oKept->sTable != sTable)
        oKept.emplace(sTable);
    return *oKept;
}

// The room one game's lines are stored through, made once for the game: the
// values each statement binds, in place from line to line, and the figures of
// the line. The week row and the season row take the same figures: a longest
// counted from nothing is the line's own either way.
struct LineScratch {
    static constexpr std::size_t kWeekLead = 5;   // PlayerId, GameId, TeamId, start, Score
    static constexpr std::size_t kSeasonLead = 7; // PlayerId, names, pos, TeamId, Games, GameStarted
    std::vector<platform::DbValue> week;
    std::vector<platform::DbValue> season = std::vector<platform::DbValue>(kSeasonLead + kColumns.size());
    std::vector<platform::DbValue> update;
    std::array<double, kColumns.size()> adValue{};
    const std::vector<std::uint8_t>* pWritten = nullptr;
    unsigned uGroups = 0;
    int iStarted = 0;

    LineScratch() {
        week.reserve(kWeekLead + kColumns.size());
        update.reserve(4 + kColumns.size());
    }

    // The week row's and the season update's values of the line; the update
    // ends with the row and the player, which the caller sets.
    void Take(const clsPlayer& oPlayer, const clsGameStats& oLine) {
        // As a new weekly row counts the line: every count as it is, a
        // longest when above none.
        adValue = LineFigures(oLine);
        for (const std::uint8_t c : kLongestColumns)
            if (!(adValue[c] > 0))
                adValue[c] = 0.0;
        // A group has figures when any of its columns is not none; the scan
        // of a group stops at its first.
        uGroups = 0;
        for (std::size_t g = 0; g < kGroupPrefixes.size(); ++g)
            if (std::any_of(adValue.begin() + static_cast<std::ptrdiff_t>(kGroupStart[g]),
                            adValue.begin() + static_cast<std::ptrdiff_t>(kGroupStart[g + 1]),
                            [](double v) { return v != 0; }))
                uGroups |= 1u << g;
        iStarted = oLine.iStart == 1 ? 1 : 0;
        pWritten = &ColumnsWritten(uGroups);
        week.resize(kWeekLead + pWritten->size());
        week[0] = oPlayer.Id;
        week[1] = modGlobals::g_oGameInfo->GameId;
        week[2] = oPlayer.Team;
        week[3] = iStarted;
        week[4] = oLine.dScore;
        update.resize(4 + pWritten->size());
        update[0] = 1;
        update[1] = iStarted;
        for (std::size_t i = 0; i < pWritten->size(); ++i) {
            week[kWeekLead + i] = Value(adValue[(*pWritten)[i]]);
            update[2 + i] = week[kWeekLead + i];
        }
        update[update.size() - 1] = oPlayer.Id;
    }
    void SetRow(long long lRow) { update[update.size() - 2] = lRow; }

    // The whole season row of the line taken last, for the player's first
    // game of the season.
    void TakeSeason(const clsPlayer& oPlayer) {
        season[0] = oPlayer.Id;
        season[1] = oPlayer.lFirstName;
        season[2] = oPlayer.lLastName;
        season[3] = oPlayer.pos;
        season[4] = oPlayer.Team;
        season[5] = 1;
        season[6] = iStarted;
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            season[kSeasonLead + c] = Value(adValue[c]);
    }
};

enum class SeasonWrite { kAdded, kMade };

// Adds the line taken last to the player's season row, or makes the row with
// his first game of the season.
// bNoRow: the table is known to hold no row of the player (the kept copy is
// current and has none), so none is looked for.
SeasonWrite AddToSeasonRow(platform::Database& db, SeasonStatements& oSeason, LineScratch& scratch,
                           std::int32_t lPlayer, const clsPlayer& oPlayer, bool bNoRow) {
    platform::Database::KeptSql& oUpdate = oSeason.Update(scratch.uGroups);
    if (const auto it = oSeason.rowOf.find(lPlayer); it != oSeason.rowOf.end()) {
        scratch.SetRow(it->second);
        if (db.Execute(oUpdate, scratch.update) == 1)
            return SeasonWrite::kAdded;
        oSeason.rowOf.erase(it);
    }
    const platform::DbValue id(lPlayer);
    const platform::DbValue row = bNoRow ? platform::DbValue() : db.QueryValue(oSeason.oFindRow.Text(), {id});
    if (!row.IsNull()) {
        scratch.SetRow(row.AsLong());
        db.Execute(oUpdate, scratch.update);
        oSeason.rowOf[lPlayer] = row.AsLong();
        return SeasonWrite::kAdded;
    }
    scratch.TakeSeason(oPlayer);
    db.Execute(oSeason.oAdd, scratch.season);
    oSeason.rowOf[lPlayer] = db.LastInsertId();
    return SeasonWrite::kMade;
}

// The line taken last applied to a kept row by the rules of the statements
// above: the update adds the games, the start and each written column, a
// longest kept by its CASE; a new row (bNew, the season's values taken) takes
// every value the insert gives it. False when the copy cannot follow.
bool ApplyLine(clsKeptSeasonRows::Row& r, bool bNew, const LineScratch& scratch) {
    using K = clsKeptSeasonRows;
    if (bNew) {
        bool bOk = K::Store(r.team, scratch.season[4]) && K::Store(r.cells[K::kGames], scratch.season[5]) &&
                   K::Store(r.cells[K::kStarts], scratch.season[6]);
        for (std::size_t n = 0; bOk && n < r.names.size(); ++n)
            bOk = K::Store(r.names[n], scratch.season[1 + n]);
        for (std::size_t c = 0; bOk && c < kColumns.size(); ++c)
            bOk = K::Store(r.cells[K::kFirstStat + c], scratch.season[LineScratch::kSeasonLead + c]);
        return bOk;
    }
    bool bOk = K::Sum(r.cells[K::kGames], scratch.update[0]) && K::Sum(r.cells[K::kStarts], scratch.update[1]);
    const auto& written = *scratch.pWritten;
    for (std::size_t i = 0; bOk && i < written.size(); ++i) {
        K::Cell& cell = r.cells[K::kFirstStat + written[i]];
        const platform::DbValue& v = scratch.update[2 + i];
        bOk = kColumns[written[i]].bLongest ? K::KeepLonger(cell, v) : K::Sum(cell, v);
    }
    return bOk;
}

// The same write made to the kept copy of a table written game by game. False
// when the copy cannot follow: it is then read again.
bool AddToKeptRow(clsKeptSeasonRows& kept, SeasonWrite eWrite, const LineScratch& scratch, const clsPlayer& oPlayer) {
    if (eWrite == SeasonWrite::kMade) {
        // A copy that lacked the row knew the table to lack it, so the insert
        // made it rather than adding to one.
        if (kept.Find(oPlayer.Id))
            return false;
        return ApplyLine(kept.AddRow(oPlayer.Id), true, scratch);
    }
    clsKeptSeasonRows::Row* r = kept.FindToChange(oPlayer.Id);
    return r && ApplyLine(*r, false, scratch);
}

// The line held in the kept copy instead of written: the row as the season's
// statements would leave it, written to the table when something needs it.
// False (nothing held) when the copy cannot follow the line.
bool HoldInKeptRow(clsKeptSeasonRows& kept, LineScratch& scratch, const clsPlayer& oPlayer) {
    clsKeptSeasonRows::Row r;
    if (const clsKeptSeasonRows::Row* pOld = kept.Find(oPlayer.Id)) {
        r = *pOld;
        if (!ApplyLine(r, false, scratch))
            return false;
    } else {
        scratch.TakeSeason(oPlayer);
        r.lPlayerId = oPlayer.Id;
        if (!ApplyLine(r, true, scratch))
            return false;
    }
    kept.Hold(r);
    return true;
}

void StorePlayerStats() {
    const auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iWeek = cfg.iWeek;
    if (iWeek >= 22)
        return;
    auto& db = modDatabase::g_dbStats;
    const bool bSeason = iWeek < 17 || (modGlobals::g_oOptions->iPlayoffStats == 1 && iWeek > 16);
    const std::string sWeekTable = modSimEngine::NumberedTable("Week", iWeek, "Stats");
    const std::string sSeasonTable = modSimEngine::NumberedTable("PlayerStats", cfg.iYearStart);

    std::optional<platform::Database::Savepoint> oGame;
    WeekStatements* oWeek = nullptr;
    SeasonStatements* oSeason = nullptr;
    clsKeptSeasonRows* pKept = nullptr;
    if (db.IsOpen()) {
        if (bSeason && !db.TableExists(sSeasonTable))
            modDBStats::CreatePlayerStatsTable(cfg.iYearStart);
        oGame.emplace(db, "game_statistics");
        oWeek = &WeekStatementsOf(sWeekTable);
        if (bSeason) {
            oSeason = &SeasonStatementsOf(db, sSeasonTable);
            pKept = clsKeptSeasonRows::Current(db, sSeasonTable);
        }
    }

    std::int32_t lFailed = 0;
    std::string sFirstFailure;
    LineScratch scratch;
    const std::int32_t lCount = modSimEngine::g_oGameStats.Count();
    for (std::int32_t i = 1; i <= lCount; ++i) {
        const auto pLine = modSimEngine::g_oGameStats.Item(i);
        if (!pLine || pLine->GameId == 0)
            continue;
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(pLine->GameId);
        if (!pPlayer)
            continue;
        ++pPlayer->iGames;
        if (PlayedInGame(*pLine) == 0 || !oGame)
            continue;
        try {
            modRecords::CheckGameRecords(pPlayer->Id, static_cast<std::int16_t>(i));
            // The line's season and weekly rows go in together or not at all:
            // a week row whose season row failed is taken out again.
            scratch.Take(*pPlayer, *pLine);
            db.Execute(oWeek->Insert(scratch.uGroups), scratch.week);
            if (oSeason) {
                const long long lWeekRow = db.LastInsertId();
                // The copy follows the store's write only when nothing else
                // has changed the table since it was read or last followed;
                // then the row is held there, and reaches the table when
                // something else needs the table.
                bool bKeptCurrent = pKept && pKept->StillCurrent();
                SeasonWrite eWrite{};
                try {
                    if (bKeptCurrent && pKept->MayHold() && HoldInKeptRow(*pKept, scratch, *pPlayer))
                        continue;
                    if (bKeptCurrent && pKept->MayHold()) {
                        // A cell the copy cannot hold: what it holds goes to
                        // the table, and the table is written from here on.
                        clsKeptSeasonRows::Forget();
                        pKept = nullptr;
                        bKeptCurrent = false;
                    }
                    eWrite = AddToSeasonRow(db, *oSeason, scratch, pPlayer->Id, *pPlayer,
                                            bKeptCurrent && !pKept->Find(pPlayer->Id));
                } catch (const platform::TransactionLost&) {
                    throw; // the week row went with the rest
                } catch (const std::exception&) {
                    db.Execute("DELETE FROM " + sWeekTable + " WHERE rowid = ?", {lWeekRow});
                    throw;
                }
                if (pKept) {
                    if (bKeptCurrent && AddToKeptRow(*pKept, eWrite, scratch, *pPlayer)) {
                        pKept->Settle();
                    } else {
                        clsKeptSeasonRows::Forget();
                        pKept = nullptr;
                    }
                }
            }
        } catch (const platform::TransactionLost&) {
            // Not this line's rows alone: the database gave up every write of
            // the game, and the lines after it would be stored outside it.
            throw;
        } catch (const std::exception& e) {
            if (lFailed++ == 0)
                sFirstFailure = platform::ErrorWords(e);
        }
    }
    if (oGame)
        oGame->Release();
    if (lFailed > 0)
        NoteStepNotDone("store the statistics of " + std::to_string(lFailed) + (lFailed == 1 ? " player" : " players"),
                        sFirstFailure);
}

} // namespace

const std::vector<std::string>& StatColumns() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const StatColumn& c : kColumns)
            v.emplace_back(c.sName);
        return v;
    }();
    return names;
}

StatsRow EmptyStatsRow() {
    StatsRow r;
    r.adValue.assign(kColumns.size(), 0.0);
    return r;
}

std::int16_t PlayedInGame(const clsGameStats& l) {
    // The figures a line is shown for, each tested in turn until one is above
    // none: most lines have one of the first few.
    const auto anyAboveNone = [](auto... v) { return ((v > 0) || ...); };
    return anyAboveNone(l.iStart, l.iQBAttempts, l.iQBSacked, l.iRBRushes, l.iWRAttempts, l.iOLRunBlocks,
                        l.iOLPancakes, l.iOLMissedBlocks, l.iOLHoldingCalls, l.iOLFalseStarts, l.iOLSacksAllowed,
                        l.iDefSoloTackles, l.iDefAstTackles, l.iDefSacks, l.iDefInts, l.iDefStuffs, l.iDefQBHurrys,
                        l.iDefPassDefenses, l.iPuntReturns, l.iPuntFC, l.iKickoffReturns, l.iSTtackles,
                        l.iDefDeflectedPasses, l.iDefMissedTackles, l.iDefBigPlaysAllowed, l.iDefOutofPosition,
                        l.iDefRecFumbles, l.iPNPunts, l.GetTotalFGA(), l.iKXPA, l.iKickOffs)
               ? 1
               : 0;
}

void UpdateStatsRow(StatsRow& oRow, const clsGameStats& oLine, std::int16_t iKind) {
    const auto adFigure = LineFigures(oLine);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const double v = adFigure[c];
        double& column = oRow.adValue[c];
        if (!kColumns[c].bLongest)
            column += v;
        else if (iKind == 2 ? v > column : v > 0)
            column = v;
    }
    if (iKind == 1)
        oRow.dScore = oLine.dScore;
}

void SavePlayerStats() { RunAfterGameStep("store the players' statistics", StorePlayerStats); }

} // namespace modUpdateStats
