#include "stats/clsPlayerSeasonStats.h"

#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "stats/modUpdateStats.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

using S = clsPlayerSeasonStats;

enum Group { kQB, kRB, kWR, kOL, kDef, kPunter, kKicker, kReturner };
enum Rule { kSum, kLarger };

// One stat field: the column it reads (matched without regard to case), its
// group loader and how a career total treats it. Exactly one member is set.
struct Field {
    const char* sColumn;
    Group group;
    Rule rule;
    std::int32_t S::*p32 = nullptr;
    std::int16_t S::*p16 = nullptr;
    double S::*pD = nullptr;
};

constexpr Field F32(const char* s, Group g, std::int32_t S::*p, Rule r = kSum) { return {s, g, r, p, nullptr, nullptr}; }
constexpr Field F16(const char* s, Group g, std::int16_t S::*p, Rule r = kSum) { return {s, g, r, nullptr, p, nullptr}; }
constexpr Field FD(const char* s, Group g, double S::*p) { return {s, g, kSum, nullptr, nullptr, p}; }

// The 83 stat fields in table order; the group loaders read them in this order.
constexpr std::array<Field, 83> kFields = {{
    F32("QBAttempts", kQB, &S::iQBAttempts), F32("QBCompletions", kQB, &S::iQBCompletions),
    F32("QBYardsPassing", kQB, &S::iQBYardsPassing), F16("QBPassingTds", kQB, &S::iQBPassingTDs),
    F16("QBPassingInts", kQB, &S::iQBPassingInts), F16("QBLongestCompl", kQB, &S::iQBLongestCompl, kLarger),
    F16("QBSacked", kQB, &S::iQBSacked), F16("QBSackedYL", kQB, &S::iQBSackedYL),
    F16("QBBadPass", kQB, &S::iQBBadPass), F16("QBGreatPass", kQB, &S::iQBGreatPass),
    F32("RBRushes", kRB, &S::iRBRushes), F32("RBRushingYards", kRB, &S::iRBRushingYards),
    F16("RBLongestRun", kRB, &S::iRBLongestRun, kLarger), F16("RBRushingTDs", kRB, &S::iRBRushingTDs),
    F16("RBFumbles", kRB, &S::iRBFumbles), F16("RBFumblesLost", kRB, &S::iRBFumblesLost),
    F16("RBMissedHoles", kRB, &S::iRBMissedHoles), F16("RBCreateRun", kRB, &S::iRBCreateRuns),
    F32("WRAttempts", kWR, &S::iWRAttempts), F32("WRCatches", kWR, &S::iWRCatches),
    F32("WRYardsReceiving", kWR, &S::iWRYardsReceiving), F16("WRReceivingTDs", kWR, &S::iWRReceivingTDs),
    F32("WRYAC", kWR, &S::iWRYAC), F16("WRLongestRec", kWR, &S::iWRLongestRec, kLarger),
    F16("WRDroppedPasses", kWR, &S::iWRDroppedPasses), F16("WRIncorrectRoutes", kWR, &S::iWRIncorrectRoutes),
    F16("WRGreatCatches", kWR, &S::iWRGreatCatches),
    F16("OLRunBlocks", kOL, &S::iOLRunBlocks), F16("OLPancakes", kOL, &S::iOLPancakes),
    F16("OLMissedBlocks", kOL, &S::iOLMissedBlocks), F16("OLHoldingCalls", kOL, &S::iOLHoldingCalls),
    F16("OLFalseStarts", kOL, &S::iOLFalseStarts), F16("OLSacksAllowed", kOL, &S::iOLSacksAllowed),
    FD("DefSacks", kDef, &S::iDefSacks), F16("DefSacksYL", kDef, &S::iDefSackYL),
    F16("DefStuffs", kDef, &S::iDefStuffs), F16("DefStuffsYL", kDef, &S::iDefStuffYL),
    F16("DefQBHurrys", kDef, &S::iDefQBHurrys), F16("DefDeflectedPasses", kDef, &S::iDefDeflectedPasses),
    FD("DefSoloTackles", kDef, &S::iDefSoloTackles), FD("DefAstTackles", kDef, &S::iDefAstTackles),
    F16("DefMissedTackles", kDef, &S::iDefMissedTackles), F16("DefBigPlaysAllowed", kDef, &S::iDefBigPlaysAllowed),
    F16("DefPassDefenses", kDef, &S::iDefPassDefenses), F16("DefOutofPosition", kDef, &S::iDefOutofPosition),
    F16("DefForcedFumbles", kDef, &S::iDefForcedFumbles), F16("DefRecFumbles", kDef, &S::iDefRecFumbles),
    F16("DefRecFumbleYards", kDef, &S::iDefRecFumbleYards), F16("DefInts", kDef, &S::iDefInts),
    F16("DefIntYards", kDef, &S::iDefIntYards), F16("DefTDs", kDef, &S::iDefTDs),
    F32("PUPunts", kPunter, &S::iPNPunts), F32("PUYards", kPunter, &S::iPNYards),
    F32("PUNetYards", kPunter, &S::iPNNetYards), F16("PUIn20", kPunter, &S::iPNIn20),
    F16("PUTB", kPunter, &S::iPNTB), F16("PULG", kPunter, &S::iPNLG, kLarger),
    F16("PUBlocked", kPunter, &S::iPNBlocked), F32("PUPReturns", kPunter, &S::iPNPReturns),
    F32("PUPRetYards", kPunter, &S::iPNPRetYards),
    F16("KFGM29", kKicker, &S::iKFGM29), F16("KFGA29", kKicker, &S::iKFGA29), F16("KFGM39", kKicker, &S::iKFGM39),
    F16("KFGA39", kKicker, &S::iKFGA39), F16("KFGM49", kKicker, &S::iKFGM49), F16("KFGA49", kKicker, &S::iKFGA49),
    F16("KFGM50", kKicker, &S::iKFGM50), F16("KFGA50", kKicker, &S::iKFGA50),
    F16("KFGLong", kKicker, &S::iKFGLong, kLarger), F16("KXPM", kKicker, &S::iKXPM), F16("KXPA", kKicker, &S::iKXPA),
    F32("Kickoffs", kKicker, &S::iKickOffs), F32("KOYards", kKicker, &S::iKOYards), F16("KTB", kKicker, &S::iKTB),
    F32("STPuntReturns", kReturner, &S::iPuntReturns), F32("STPuntRetYards", kReturner, &S::iPuntRetYards),
    F16("STPuntRetTDs", kReturner, &S::iPuntRetTDs), F16("STLongPuntRet", kReturner, &S::iLongPuntRet, kLarger),
    F16("STPuntFC", kReturner, &S::iPuntFC), F32("STKickoffReturns", kReturner, &S::iKickoffReturns),
    F32("STKickoffRetYards", kReturner, &S::iKickoffRetYards), F16("STKORetTDs", kReturner, &S::iKORetTDs),
    F16("STLongKickRet", kReturner, &S::iLongKickRet, kLarger),
}};
static_assert(std::string_view(kFields.front().sColumn) == "QBAttempts" &&
              std::string_view(kFields.back().sColumn) == "STLongKickRet");
constexpr bool OneMemberEach() {
    for (const Field& f : kFields)
        if ((f.p32 != nullptr) + (f.p16 != nullptr) + (f.pD != nullptr) != 1)
            return false;
    return true;
}
static_assert(OneMemberEach());

// The fields of each group stand together in kFields: a group's load walks
// its own few fields, not all of them.
struct FieldRange {
    std::size_t iBegin = 0, iEnd = 0;
};
constexpr std::array<FieldRange, kReturner + 1> GroupRanges() {
    std::array<FieldRange, kReturner + 1> at{};
    for (std::size_t i = kFields.size(); i-- > 0;) {
        FieldRange& r = at[kFields[i].group];
        if (r.iEnd == 0)
            r.iEnd = i + 1;
        r.iBegin = i;
    }
    return at;
}
constexpr std::array<FieldRange, kReturner + 1> kGroupFields = GroupRanges();
constexpr bool GroupsStandTogether() {
    std::size_t n = 0;
    for (std::size_t g = 0; g < kGroupFields.size(); ++g) {
        for (std::size_t i = kGroupFields[g].iBegin; i < kGroupFields[g].iEnd; ++i)
            if (kFields[i].group != static_cast<Group>(g))
                return false;
        n += kGroupFields[g].iEnd - kGroupFields[g].iBegin;
    }
    return n == kFields.size();
}
static_assert(GroupsStandTogether());

// Where each field's column stands in the rows of one statement, and after
// the fields those of the games and starts. A pass reads thousands of rows of
// the same few statements, and a look-up by name for every field of every row
// cost more than the reading; the positions are found once per set of
// columns. A set is the one object a statement's rows share while its names
// stay the same; kept here, it stays alive, so a set found at the same
// address is the same set.
class FieldPositions {
public:
    static constexpr std::size_t kGamesAt = kFields.size(), kStartsAt = kFields.size() + 1;
    using Positions = std::array<std::size_t, kFields.size() + 2>;

    const Positions& Of(const std::shared_ptr<const platform::DbColumns>& pColumns) {
        for (Entry& e : m_entries)
            if (e.pKeep == pColumns)
                return e.at;
        Entry& e = m_entries[m_iNext];
        m_iNext = (m_iNext + 1) % m_entries.size();
        e.pKeep = pColumns;
        const std::size_t n = pColumns->Names().size();
        const auto at = [&](std::string_view sColumn) {
            const std::size_t i = pColumns->Find(sColumn);
            return i < n ? i : kNone;
        };
        for (std::size_t i = 0; i < kFields.size(); ++i)
            e.at[i] = at(kFields[i].sColumn);
        e.at[kGamesAt] = at("Games");
        e.at[kStartsAt] = at("GameStarted");
        return e.at;
    }

    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

private:
    struct Entry {
        std::shared_ptr<const platform::DbColumns> pKeep;
        Positions at{};
    };
    // Passes alternate between a season's and a week's table, or a career's years.
    std::array<Entry, 6> m_entries;
    std::size_t m_iNext = 0;
};

const FieldPositions::Positions& PositionsOf(const std::shared_ptr<const platform::DbColumns>& pColumns) {
    static FieldPositions positions;
    return positions.Of(pColumns);
}

// A column the row lacks is the database's error, passed on to the owner; the
// fields set before it keep their new values.
const platform::DbValue& ValueOf(const platform::DbRow& row, const FieldPositions::Positions& at, std::size_t iField) {
    const std::size_t i = at[iField];
    if (i >= row.Size())
        throw platform::DatabaseError(std::string("no column named ") + kFields[iField].sColumn);
    return row[i];
}

// A field's value as its load reads it: the whole number, or a real's bits.
long long ValueBits(const Field& f, const platform::DbValue& v) {
    return f.pD ? std::bit_cast<long long>(v.AsDouble()) : v.AsLong();
}
long long ValueBits(const Field& f, const platform::DbCells& cells, std::size_t iColumn) {
    const int i = static_cast<int>(iColumn);
    return f.pD ? std::bit_cast<long long>(cells.AsDouble(i)) : cells.AsLong(i);
}

// Sets one field from its value, at the field's width.
void Set(S& s, const Field& f, long long l) {
    if (f.p32)
        s.*f.p32 = static_cast<std::int32_t>(l);
    else if (f.p16)
        s.*f.p16 = static_cast<std::int16_t>(l);
    else
        s.*f.pD = std::bit_cast<double>(l);
}

// Adds one field's value onto the line (the longest plays keep the larger).
void Add(S& s, const Field& f, long long l) {
    if (f.pD) {
        s.*f.pD += std::bit_cast<double>(l);
    } else if (f.p32) {
        const auto v = static_cast<std::int32_t>(l);
        s.*f.p32 = f.rule == kLarger ? std::max(s.*f.p32, v) : static_cast<std::int32_t>(s.*f.p32 + v);
    } else {
        const auto v = static_cast<std::int16_t>(l);
        s.*f.p16 = f.rule == kLarger ? std::max(s.*f.p16, v) : static_cast<std::int16_t>(s.*f.p16 + v);
    }
}

std::int16_t I16(const platform::DbRow& row, const char* s) { return static_cast<std::int16_t>(row[s].AsLong()); }

double Round(double d, int iDecimals) {
    const double dScale = iDecimals == 1 ? 10.0 : 100.0;
    return platform::RoundHalfEven(d * dScale) / dScale;
}

// a / b, 0 when b is 0 or less.
double Ratio(double a, double b) { return b <= 0 ? 0.0 : a / b; }

} // namespace

namespace {
// A season or week without its table is the database's error, passed on to
// the owner; nothing is open then.
void RequireTable(const std::string& sTable) {
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen())
        throw platform::DatabaseError("the statistics database is not open");
    if (!db.TableExists(sTable))
        throw platform::DatabaseError("no such table: " + sTable);
}
} // namespace

void clsPlayerSeasonStats::OpenPlayerRecordset(std::int16_t iYear, std::int16_t iTeamId) {
    CloseRecordset();
    const std::string sTable = "PlayerStats" + std::to_string(iYear);
    iType = iTeamId == 0 ? 1 : 2;
    RequireTable(sTable);
    // One prepared search per player in place of the whole table in memory: a
    // league's season table is wide and long, and owners look players up by id.
    m_sFind = "SELECT * FROM " + sTable + " WHERE PlayerId = ?";
    if (iTeamId != 0)
        m_sFind += " AND TeamId = ?";
    else
        m_sTable = sTable;
    m_iOpenTeam = iTeamId;
}

void clsPlayerSeasonStats::ReadWholeTable(bool bSpecialTeams) {
    if (m_sTable.empty() || m_bWhole)
        return;
    // One scan in place of a search per player, of the columns the loads read:
    // each column read costs, and a season row is wide.
    std::string sSql = "SELECT PlayerId, Games, GameStarted";
    for (const Field& f : kFields)
        if (bSpecialTeams || (f.group != kPunter && f.group != kKicker && f.group != kReturner))
            sSql.append(", ").append(f.sColumn);
    try {
        m_rows = modDatabase::g_dbStats.Query(sSql + " FROM " + m_sTable);
    } catch (const std::exception&) {
        m_rows.clear();
        return; // searched row by row, as before
    }
    // The first row of an id is the one a search finds.
    m_rowOf.reserve(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rowOf.emplace(static_cast<std::int32_t>(m_rows[i][0].AsLong()), i);
    m_bWhole = true;
    m_bWholeWithoutSpecialTeams = !bSpecialTeams;
}

namespace {
constexpr std::uint8_t kNoCell = 0xff;
static_assert(kFields.size() + 2 < kNoCell);

bool SameColumn(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}
} // namespace

void clsPlayerSeasonStats::ReadWholeTableLines(std::initializer_list<std::string_view> asColumns) {
    if (m_sTable.empty() || m_bWhole)
        return;
    std::string sSql = "SELECT PlayerId, Games, GameStarted";
    m_cellOf.assign(kFields.size(), kNoCell);
    std::vector<std::size_t> read; // the fields read, in the order of their cells
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const bool bWanted = asColumns.size() == 0 ||
                             std::any_of(asColumns.begin(), asColumns.end(),
                                         [&](std::string_view s) { return SameColumn(s, kFields[i].sColumn); });
        if (!bWanted)
            continue;
        m_cellOf[i] = static_cast<std::uint8_t>(2 + read.size());
        read.push_back(i);
        sSql.append(", ").append(kFields[i].sColumn);
    }
    // A name that is no statistic is the caller's mistake, which would read as none.
    if (read.size() != (asColumns.size() == 0 ? kFields.size() : asColumns.size()))
        throw std::invalid_argument("ReadWholeTableLines: a column named is no statistic of the season table");
    m_nCellsPerLine = 2 + read.size();
    std::vector<std::uint8_t> real(read.size()); // whether each read cell is kept as a real's bits
    for (std::size_t k = 0; k < read.size(); ++k)
        real[k] = kFields[read[k]].pD != nullptr;
    if (ReadKeptLines(read, real))
        return;
    try {
        auto& db = modDatabase::g_dbStats;
        // Room for every line at once: grown row by row, the lines and their
        // index were copied over and over.
        const long long lRows = db.QueryValue("SELECT count(*) FROM " + m_sTable).AsLong();
        if (lRows > 0) {
            m_cells.reserve(static_cast<std::size_t>(lRows) * m_nCellsPerLine);
            m_rowOf.reserve(static_cast<std::size_t>(lRows));
        }
        std::size_t iLines = 0;
        db.QueryEach(sSql + " FROM " + m_sTable, [&](const platform::DbCells& row) {
            const auto lId = static_cast<std::int32_t>(row.AsLong(0));
            // The first row of an id is the one a search finds.
            if (!m_rowOf.emplace(lId, iLines).second)
                return;
            ++iLines;
            const std::size_t iAt = m_cells.size();
            m_cells.resize(iAt + m_nCellsPerLine);
            long long* pLine = m_cells.data() + iAt;
            pLine[0] = row.AsLong(1);
            pLine[1] = row.AsLong(2);
            for (std::size_t k = 0; k < real.size(); ++k) {
                const int iColumn = static_cast<int>(3 + k);
                pLine[2 + k] = real[k] ? std::bit_cast<long long>(row.AsDouble(iColumn)) : row.AsLong(iColumn);
            }
        });
    } catch (const std::exception&) {
        m_cells.clear();
        m_rowOf.clear();
        return; // searched row by row, as before
    }
    m_bWhole = m_bLines = true;
}

bool clsPlayerSeasonStats::ReadKeptLines(const std::vector<std::size_t>& read, const std::vector<std::uint8_t>& real) {
    const clsKeptSeasonRows* pKept = clsKeptSeasonRows::Current(modDatabase::g_dbStats, m_sTable);
    if (!pKept)
        return false;
    std::vector<std::size_t> cellOf(read.size());
    for (std::size_t k = 0; k < read.size(); ++k)
        if ((cellOf[k] = clsKeptSeasonRows::CellOf(kFields[read[k]].sColumn)) == std::string::npos)
            return false;
    const auto& rows = pKept->Rows();
    m_cells.resize(rows.size() * m_nCellsPerLine);
    m_rowOf.reserve(rows.size());
    long long* pLine = m_cells.data();
    for (std::size_t iLine = 0; iLine < rows.size(); ++iLine, pLine += m_nCellsPerLine) {
        const clsKeptSeasonRows::Row& row = rows[iLine];
        m_rowOf.emplace(row.lPlayerId, iLine);
        pLine[0] = row.cells[clsKeptSeasonRows::kGames].AsLong();
        pLine[1] = row.cells[clsKeptSeasonRows::kStarts].AsLong();
        for (std::size_t k = 0; k < cellOf.size(); ++k) {
            const clsKeptSeasonRows::Cell& c = row.cells[cellOf[k]];
            pLine[2 + k] = real[k] ? std::bit_cast<long long>(c.AsDouble()) : c.AsLong();
        }
    }
    m_bWhole = m_bLines = true;
    return true;
}

void clsPlayerSeasonStats::OpenGameRecordset(std::int16_t iWeek) {
    CloseRecordset();
    iType = 1;
    const std::string sTable = "Week" + std::to_string(iWeek) + "Stats";
    RequireTable(sTable);
    m_sFind = "SELECT * FROM " + sTable + " WHERE PlayerId = ?";
    m_iOpenTeam = 0;
}

void clsPlayerSeasonStats::CloseRecordset() {
    m_sFind.clear();
    m_sTable.clear();
    m_rows.clear();
    m_rowOf.clear();
    m_bWhole = false;
    m_bWholeWithoutSpecialTeams = false;
    m_cells.clear();
    m_cellOf.clear();
    m_nCellsPerLine = 0;
    m_bLines = false;
    m_iOpenTeam = 0;
    m_current.reset();
    m_iRow = SIZE_MAX;
    m_leaderRows.reset();
}

const platform::DbRow* clsPlayerSeasonStats::CurrentRow() const {
    if (m_bLines)
        return nullptr;
    if (m_iRow < m_rows.size())
        return &m_rows[m_iRow];
    return m_current ? &*m_current : nullptr;
}

bool clsPlayerSeasonStats::FindPlayerRecord(std::int32_t lId) {
    PlayerId = lId;
    if (m_sFind.empty())
        return false;
    try {
        if (m_bWhole) {
            const auto it = m_rowOf.find(lId);
            if (it == m_rowOf.end())
                return false;
            m_iRow = it->second;
            if (m_bLines) {
                const long long* pLine = &m_cells[m_iRow * m_nCellsPerLine];
                iGames = static_cast<std::int16_t>(pLine[0]);
                iGameStart = static_cast<std::int16_t>(pLine[1]);
                return true;
            }
        } else {
            auto& db = modDatabase::g_dbStats;
            std::optional<platform::DbRow> row =
                m_iOpenTeam == 0 ? db.QueryRow(m_sFind, {static_cast<long long>(lId)})
                                 : db.QueryRow(m_sFind, {static_cast<long long>(lId), m_iOpenTeam});
            if (!row)
                return false;
            m_current = std::move(row);
            m_iRow = SIZE_MAX;
        }
        const platform::DbRow& found = *CurrentRow();
        const std::int16_t iFoundGames = I16(found, "Games");
        const std::int16_t iFoundStarts = I16(found, "GameStarted");
        iGames = iFoundGames;
        iGameStart = iFoundStarts;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsPlayerSeasonStats::LoadGroup(int iGroup) {
    const FieldRange& r = kGroupFields[static_cast<std::size_t>(iGroup)];
    if (m_bLines) {
        if (m_iRow == SIZE_MAX)
            return;
        const long long* pLine = &m_cells[m_iRow * m_nCellsPerLine];
        for (std::size_t i = r.iBegin; i < r.iEnd; ++i) {
            const Field& f = kFields[i];
            if (m_cellOf[i] == kNoCell)
                continue;
            Set(*this, f, pLine[m_cellOf[i]]);
        }
        return;
    }
    const platform::DbRow* pRow = CurrentRow();
    if (!pRow)
        return;
    const platform::DbRow& row = *pRow;
    const auto& at = PositionsOf(row.ColumnSet());
    // Rows read whole without the special-teams columns leave those fields.
    if (m_bWholeWithoutSpecialTeams && m_iRow < m_rows.size() && at[r.iBegin] >= row.Size())
        return;
    for (std::size_t i = r.iBegin; i < r.iEnd; ++i)
        Set(*this, kFields[i], ValueBits(kFields[i], ValueOf(row, at, i)));
}

void clsPlayerSeasonStats::LoadQBStats() { LoadGroup(kQB); }
void clsPlayerSeasonStats::LoadRBStats() { LoadGroup(kRB); }
void clsPlayerSeasonStats::LoadWRStats() { LoadGroup(kWR); }
void clsPlayerSeasonStats::LoadOLStats() { LoadGroup(kOL); }
void clsPlayerSeasonStats::LoadDefStats() { LoadGroup(kDef); }
void clsPlayerSeasonStats::LoadPunterStats() { LoadGroup(kPunter); }
void clsPlayerSeasonStats::LoadKickerStats() { LoadGroup(kKicker); }
void clsPlayerSeasonStats::LoadReturnerStats() { LoadGroup(kReturner); }

void clsPlayerSeasonStats::LoadAllStats() {
    LoadQBStats();
    LoadRBStats();
    LoadWRStats();
    LoadOLStats();
    LoadDefStats();
    LoadKickerStats();
    LoadPunterStats();
    LoadReturnerStats();
}

void clsPlayerSeasonStats::LoadRecordsetStats(const platform::DbRow& row, std::int16_t iGameFlag) {
    const auto& at = PositionsOf(row.ColumnSet());
    for (std::size_t i = 0; i < kFields.size(); ++i)
        Set(*this, kFields[i], ValueBits(kFields[i], ValueOf(row, at, i)));
    if (iGameFlag == 1) {
        iGameStart = I16(row, "GameStarted");
        iGames = I16(row, "Games");
    } else if (iGameFlag == 2) {
        GameId = static_cast<std::int32_t>(row["GameId"].AsLong());
    }
}

void clsPlayerSeasonStats::UpdateRecordsetStats(const platform::DbRow& row, std::int16_t iGameFlag) {
    const auto& at = PositionsOf(row.ColumnSet());
    for (std::size_t i = 0; i < kFields.size(); ++i)
        Add(*this, kFields[i], ValueBits(kFields[i], ValueOf(row, at, i)));
    if (iGameFlag == 1) {
        iGameStart = static_cast<std::int16_t>(iGameStart + I16(row, "GameStarted"));
        iGames = static_cast<std::int16_t>(iGames + I16(row, "Games"));
    }
}

bool clsPlayerSeasonStats::ReadSeasonRow(const std::string& sTable, std::int32_t lPlayerId, bool bAdd,
                                         const std::string& sColumns) {
    // The row's cells are taken as their loads read them inside the query and
    // put on the line after it, as a row's would be: a missing column of the
    // games or starts is then the same error, after the same fields.
    std::array<long long, kFields.size() + 2> values{};
    const FieldPositions::Positions* pAt = nullptr;
    const auto search = [&](const std::string& sSelect) {
        pAt = nullptr;
        modDatabase::g_dbStats.QueryEach(
            "SELECT " + sSelect + " FROM " + sTable + " WHERE PlayerId = ?", {static_cast<long long>(lPlayerId)},
            [&](const platform::DbCells& cells) {
                if (pAt)
                    return; // the first row, as a search takes it
                pAt = &PositionsOf(cells.ColumnSet());
                for (std::size_t i = 0; i < kFields.size(); ++i)
                    if ((*pAt)[i] != FieldPositions::kNone)
                        values[i] = ValueBits(kFields[i], cells, (*pAt)[i]);
                for (const std::size_t i : {FieldPositions::kGamesAt, FieldPositions::kStartsAt})
                    if ((*pAt)[i] != FieldPositions::kNone)
                        values[i] = cells.AsLong(static_cast<int>((*pAt)[i]));
            });
    };
    // A table without one of the columns named is the database's error.
    search(sColumns);
    if (!pAt)
        return false;
    const FieldPositions::Positions& at = *pAt;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (at[i] == FieldPositions::kNone) {
            if (sColumns == "*")
                throw platform::DatabaseError(std::string("no column named ") + kFields[i].sColumn);
            continue; // a column not asked for: its field keeps what it held
        }
        if (bAdd)
            Add(*this, kFields[i], values[i]);
        else
            Set(*this, kFields[i], values[i]);
    }
    const auto count = [&](std::size_t i, const char* sColumn) {
        if (at[i] == FieldPositions::kNone)
            throw platform::DatabaseError(std::string("no column named ") + sColumn);
        return static_cast<std::int16_t>(values[i]);
    };
    const std::int16_t iStarts = count(FieldPositions::kStartsAt, "GameStarted");
    iGameStart = bAdd ? static_cast<std::int16_t>(iGameStart + iStarts) : iStarts;
    const std::int16_t iPlayed = count(FieldPositions::kGamesAt, "Games");
    iGames = bAdd ? static_cast<std::int16_t>(iGames + iPlayed) : iPlayed;
    return true;
}

void clsPlayerSeasonStats::DoRecordsetSQL(const std::string& sSQL) {
    const auto rows = modDatabase::g_dbStats.Query(sSQL);
    constexpr std::size_t kMostIds = std::numeric_limits<std::int16_t>::max();
    m_ids.assign(1, 0);
    std::size_t n = 0;
    for (const auto& row : rows) {
        if (n == kMostIds)
            break; // iRecords counts no further
        m_ids.push_back(static_cast<std::int32_t>(row["PlayerId"].AsLong()));
        ++n;
    }
    iRecords = static_cast<std::int16_t>(n);
}

std::int32_t clsPlayerSeasonStats::GetPlayerRecord(std::int16_t iRecord) const {
    return iRecord < 1 || static_cast<std::size_t>(iRecord) >= m_ids.size() ? 0 : m_ids[static_cast<std::size_t>(iRecord)];
}

namespace {

// "Select PlayerId from Week<N>Stats where [rowid between <first> and <last> and]
// [TeamId = <team> and] (<filter>) Order by <order> Desc".
// The team is tested first: the week's table holds every game's players, and
// a row of another team is then passed over on one column rather than on the
// filter's sums of columns further along the row. A span of rows that holds
// all of the team's is searched by rowid, in the table's own order, so the
// sort is handed the same rows in the same order as a read of the whole table.
std::string LeaderQuery(std::int16_t iWeek, std::int16_t iTeam, const char* sFilter, const char* sOrder,
                        const std::optional<std::pair<long long, long long>>& rows) {
    std::string s = "Select PlayerId from Week" + std::to_string(iWeek) + "Stats where ";
    if (iTeam != 0 && rows)
        s += "rowid between " + std::to_string(rows->first) + " and " + std::to_string(rows->second) + " and ";
    if (iTeam != 0)
        s += "TeamId = " + std::to_string(iTeam) + " and ";
    s += std::string("(") + sFilter + ")";
    // Equal figures keep the order the table gives them.
    return s + " Order by " + sOrder + " Desc";
}

} // namespace

void clsPlayerSeasonStats::LimitLeadersToRows(long long lFirst, long long lLast) {
    m_leaderRows.emplace(lFirst, lLast);
}

void clsPlayerSeasonStats::GetWeeklyPassingLeaders(std::int16_t iWeek, std::int16_t iTeamId) {
    DoRecordsetSQL(LeaderQuery(iWeek, iTeamId, "QBAttempts > 0", "QBYardsPassing", m_leaderRows));
}

void clsPlayerSeasonStats::GetWeeklyRushingLeaders(std::int16_t iWeek, std::int16_t iTeamId) {
    DoRecordsetSQL(LeaderQuery(iWeek, iTeamId, "RBRushes > 0", "RBRushingYards", m_leaderRows));
}

void clsPlayerSeasonStats::GetWeeklyReceivingLeaders(std::int16_t iWeek, std::int16_t iTeamId) {
    DoRecordsetSQL(LeaderQuery(iWeek, iTeamId, "WRAttempts > 0", "WRYardsReceiving", m_leaderRows));
}

void clsPlayerSeasonStats::GetWeeklyOLLeaders(std::int16_t iWeek, std::int16_t iTeamId) {
    DoRecordsetSQL(LeaderQuery(iWeek, iTeamId,
                               "(OLRunBlocks + OLPancakes + OLMissedBlocks + OLHoldingCalls + OLFalseStarts + "
                               "OLSacksAllowed) > 0",
                               "(OLRunBlocks + OLPancakes)", m_leaderRows));
}

void clsPlayerSeasonStats::GetWeeklyDLLeaders(std::int16_t iWeek, std::int16_t iTeamId) {
    DoRecordsetSQL(LeaderQuery(iWeek, iTeamId,
                               "(DefSacks + DefSoloTackles + DefAstTackles + DefQBHurrys + DefStuffs) > 0",
                               "(DefSacks + DefStuffs)", m_leaderRows));
}

void clsPlayerSeasonStats::GetWeeklyLBLeaders(std::int16_t iWeek, std::int16_t iTeamId) {
    DoRecordsetSQL(LeaderQuery(iWeek, iTeamId,
                               "(DefSacks + DefSoloTackles + DefAstTackles + DefQBHurrys + DefStuffs + "
                               "DefMissedTackles + DefOutofPosition + DefPassDefenses + DefBigPlaysAllowed) > 0",
                               "(DefSoloTackles + DefAstTackles)", m_leaderRows));
}

void clsPlayerSeasonStats::GetWeeklyDBLeaders(std::int16_t iWeek, std::int16_t iTeamId) {
    DoRecordsetSQL(LeaderQuery(iWeek, iTeamId,
                               "(DefSacks + DefSoloTackles + DefAstTackles + DefMissedTackles + DefInts + "
                               "DefOutofPosition + DefPassDefenses + DefBigPlaysAllowed) > 0",
                               "(DefInts + DefPassDefenses)", m_leaderRows));
}

double clsPlayerSeasonStats::GetQBTDPercent() const { return Round(Ratio(iQBPassingTDs, iQBAttempts) * 100, 1); }
double clsPlayerSeasonStats::GetQBIntPercent() const { return Round(Ratio(iQBPassingInts, iQBAttempts) * 100, 1); }
double clsPlayerSeasonStats::GetQBComplPercent() const { return Round(Ratio(iQBCompletions, iQBAttempts) * 100, 1); }
double clsPlayerSeasonStats::GetQBYardsPerAttempt() const { return Round(Ratio(iQBYardsPassing, iQBAttempts), 1); }

double clsPlayerSeasonStats::GetQBRating() const {
    if (iQBAttempts <= 0)
        return 0;
    const double a = iQBAttempts;
    const double c = iQBCompletions / a * 100, t = iQBPassingTDs / a * 100, i = iQBPassingInts / a * 100,
                 y = iQBYardsPassing / a;
    return Round(t * 3.3 + c - 2 * i + y * 8.4, 1);
}

double clsPlayerSeasonStats::GetRBYardsPerCarry() const { return Round(Ratio(iRBRushingYards, iRBRushes), 2); }
double clsPlayerSeasonStats::GetRushYardsPerGame() const { return Round(Ratio(iRBRushingYards, iGames), 1); }
double clsPlayerSeasonStats::GetWRYardsPerCatch() const { return Round(Ratio(iWRYardsReceiving, iWRCatches), 1); }
double clsPlayerSeasonStats::GetWRDroppedPercent() const {
    return Round(Ratio(iWRDroppedPasses, iWRAttempts) * 100, 1);
}
double clsPlayerSeasonStats::GetRecYardsPerGame() const { return Round(Ratio(iWRYardsReceiving, iGames), 1); }
double clsPlayerSeasonStats::GetDefYardsPerInt() const { return Round(Ratio(iDefIntYards, iDefInts), 1); }
double clsPlayerSeasonStats::GetDefYardsPerFumble() const {
    return Round(Ratio(iDefRecFumbleYards, iDefRecFumbles), 1);
}
double clsPlayerSeasonStats::GetPuntingAve() const { return Round(Ratio(iPNYards, iPNPunts), 1); }
double clsPlayerSeasonStats::GetNetPuntingAve() const { return Round(Ratio(iPNNetYards, iPNPunts), 1); }
double clsPlayerSeasonStats::GetAveKickoff() const { return Round(Ratio(iKOYards, iKickOffs), 1); }
double clsPlayerSeasonStats::GetXPPercent() const { return Ratio(iKXPM, iKXPA) * 100; }
double clsPlayerSeasonStats::GetPuntRetAve() const { return Round(Ratio(iPuntRetYards, iPuntReturns), 1); }
double clsPlayerSeasonStats::GetKickRetAve() const { return Round(Ratio(iKickoffRetYards, iKickoffReturns), 1); }

std::int32_t clsPlayerSeasonStats::GetTotalFGA() const { return iKFGA29 + iKFGA39 + iKFGA49 + iKFGA50; }
std::int32_t clsPlayerSeasonStats::GetTotalFGM() const { return iKFGM29 + iKFGM39 + iKFGM49 + iKFGM50; }
std::int32_t clsPlayerSeasonStats::GetPoints() const { return 3 * GetTotalFGM() + iKXPM; }

double clsPlayerSeasonStats::GetFGPercent(std::int16_t iLength) const {
    if (GetTotalFGA() == 0)
        return 0;
    switch (iLength) {
    case 0: return Ratio(GetTotalFGM(), GetTotalFGA()) * 100;
    case 29: return Ratio(iKFGM29, iKFGA29) * 100;
    case 39: return Ratio(iKFGM39, iKFGA39) * 100;
    case 49: return Ratio(iKFGM49, iKFGA49) * 100;
    case 50: return Ratio(iKFGM50, iKFGA50) * 100;
    default: return 0;
    }
}

double clsPlayerSeasonStats::GetStatScore() const {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(PlayerId);
    if (!pPlayer || iGames == 0)
        return 0;
    const double g = iGames;
    const std::string sPos = pPlayer->GetPos();
    if (sPos == "QB")
        return ((iQBPassingTDs - iQBPassingInts / 1.5) / g * 100 + iQBYardsPassing / g) / 500;
    if (sPos == "RB")
        return ((iWRReceivingTDs + iRBRushingTDs) / g * 100 + GetRushYardsPerGame() + iWRYardsReceiving / g) / 250;
    if (sPos == "WR")
        return ((iWRReceivingTDs + iRBRushingTDs) / g * 100 + iWRYardsReceiving / g) / 200;
    if (sPos == "TE")
        return (iWRReceivingTDs / g * 100 + iWRYardsReceiving / g) / 200;
    return 0;
}

// ---- The season's rows kept in memory ----

long long clsKeptSeasonRows::Cell::AsLong() const {
    switch (eKind) {
    case kInteger: return l;
    case kReal: return platform::DbValue(d).AsLong();
    default: return 0;
    }
}

double clsKeptSeasonRows::Cell::AsDouble() const {
    switch (eKind) {
    case kInteger: return static_cast<double>(l);
    case kReal: return d;
    default: return 0.0;
    }
}

platform::DbValue clsKeptSeasonRows::Cell::Value() const {
    switch (eKind) {
    case kInteger: return platform::DbValue(l);
    case kReal: return platform::DbValue(d);
    default: return platform::DbValue();
    }
}

namespace {

using Cell = clsKeptSeasonRows::Cell;

Cell IntegerCell(long long l) {
    Cell c;
    c.eKind = Cell::kInteger;
    c.l = l;
    return c;
}

// A real as a column of whole-number type keeps it: as the whole number when
// it is one strictly inside the 64-bit range, else as the real.
Cell RealCell(double d) {
    Cell c;
    constexpr double kMin = -9223372036854775808.0;
    long long ix = 0;
    if (d <= kMin)
        ix = std::numeric_limits<long long>::min();
    else if (d >= -kMin)
        ix = std::numeric_limits<long long>::max();
    else
        ix = static_cast<long long>(d);
    if (d == static_cast<double>(ix) && ix > std::numeric_limits<long long>::min() &&
        ix < std::numeric_limits<long long>::max()) {
        c.eKind = Cell::kInteger;
        c.l = ix;
    } else {
        c.eKind = Cell::kReal;
        c.d = d;
    }
    return c;
}

// The value of a bound parameter as a cell; false for a text.
bool CellOfValue(const platform::DbValue& v, Cell& out) {
    const auto& raw = v.Raw();
    if (const auto* p = std::get_if<long long>(&raw))
        out = IntegerCell(*p);
    else if (const auto* pd = std::get_if<double>(&raw))
        out = std::isnan(*pd) ? Cell{} : RealCell(*pd);
    else if (raw.index() == 0)
        out = Cell{};
    else
        return false;
    return true;
}

// The exact order of two numbers, whole or real, as SQLite compares them.
bool Less(const Cell& a, const Cell& b) {
    if (a.eKind == Cell::kInteger && b.eKind == Cell::kInteger)
        return a.l < b.l;
    const long double x = a.eKind == Cell::kInteger ? static_cast<long double>(a.l) : a.d;
    const long double y = b.eKind == Cell::kInteger ? static_cast<long double>(b.l) : b.d;
    return x < y;
}

Cell NoneAsZero(const Cell& c) { return c.eKind == Cell::kNull ? IntegerCell(0) : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The kept columns after PlayerId and TeamId, in cell order.
const std::vector<std::string>& KeptColumns() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v = {"Games", "GameStarted"};
        for (const std::string& s : modUpdateStats::StatColumns())
            v.push_back(s);
        return v;
    }();
    return names;
}

} // namespace

bool clsKeptSeasonRows::Store(Cell& c, const platform::DbValue& v) { return CellOfValue(v, c); }

bool clsKeptSeasonRows::Sum(Cell& c, const platform::DbValue& v) {
    Cell b;
    if (!CellOfValue(v, b))
        return false;
    const Cell a = NoneAsZero(c);
    if (b.eKind == Cell::kNull) {
        c = Cell{};
        return true;
    }
    long long l = 0;
    if (a.eKind == Cell::kInteger && b.eKind == Cell::kInteger && !__builtin_add_overflow(a.l, b.l, &l)) {
        c = IntegerCell(l);
        return true;
    }
    // A real in either, or whole numbers past the range: added as reals.
    const double d = a.AsDouble() + b.AsDouble();
    if (std::isnan(d))
        return false;
    c = RealCell(d);
    return true;
}

bool clsKeptSeasonRows::KeepLonger(Cell& c, const platform::DbValue& v) {
    Cell b;
    if (!CellOfValue(v, b))
        return false;
    const Cell was = NoneAsZero(c);
    // A comparison with none is not true: the row's stays.
    c = b.eKind != Cell::kNull && Less(was, b) ? b : was;
    return true;
}

std::size_t clsKeptSeasonRows::CellOf(std::string_view sColumn) {
    const auto& names = KeptColumns();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameName(names[i], sColumn))
            return i;
    return std::string::npos;
}

namespace {
std::optional<clsKeptSeasonRows>& KeptRows() {
    static std::optional<clsKeptSeasonRows> o;
    return o;
}

std::uint64_t g_lTablesRead = 0;

// A counter stamp no counter ever holds: the copy is to be read again.
constexpr std::uint64_t kStale = 0;
} // namespace

// The copy as a whole, as it stood before it was read again inside a
// transaction that may yet be rolled back.
struct clsKeptSeasonRows::Whole {
    std::deque<Row> rows;
    std::unordered_map<std::int32_t, std::size_t> rowOf;
    std::size_t nHeld = 0;
    bool bKept = false;
    bool bMayHold = false;
};

clsKeptSeasonRows::~clsKeptSeasonRows() {
    if (!m_pDb)
        return;
    // Kept rows go before their database at the program's end (the copy is
    // made after it): what is still held is written first. There is no one
    // left to tell of a failure then; the working file is the league's
    // scratch copy, which only a save (which writes the rows) makes lasting.
    if (m_nHeld > 0) {
        try {
            m_pDb->WriteHeldRows();
        } catch (const std::exception&) {
        }
    }
    m_pDb->HoldRowsOf(m_sTable, nullptr);
}

void clsKeptSeasonRows::Forget() {
    auto& kept = KeptRows();
    if (!kept)
        return;
    if (kept->m_pDb && kept->m_nHeld > 0)
        kept->m_pDb->WriteHeldRows();
    // A journal still open must stay for a rollback to put the rows back.
    if (!kept->m_journal.empty()) {
        kept->m_lCount = kStale;
        return;
    }
    kept.reset();
}

std::uint64_t clsKeptSeasonRows::TablesRead() { return g_lTablesRead; }

clsKeptSeasonRows* clsKeptSeasonRows::Current(platform::Database& db, const std::string& sTable) {
    if (!db.IsOpen())
        return nullptr;
    auto& kept = KeptRows();
    const std::uint64_t* pCounter = nullptr;
    try {
        db.SeeOtherConnections();
        pCounter = db.ChangeCounter(sTable);
    } catch (const platform::TransactionLost&) {
        throw; // not a copy that cannot be had: the caller's work is gone
    } catch (const std::exception&) {
        return nullptr;
    }
    const bool bSame = kept && kept->m_pDb == &db && kept->m_pCounter == pCounter;
    if (bSame && *pCounter == kept->m_lCount)
        return kept->m_bKept ? &*kept : nullptr;
    try {
        if (kept && kept->m_pDb && kept->m_nHeld > 0) {
            // Held rows are written before the table is read again or another
            // table is kept. Every change of the table by a statement wrote
            // them first, so this is another connection's commit meanwhile:
            // what is held then goes over it rather than being lost.
            kept->m_pDb->WriteHeldRows();
        }
    } catch (const platform::TransactionLost&) {
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
    if (bSame) {
        // Read again in place; inside a transaction the copy as it stood goes
        // to the journal, for a rollback to put back.
        if (db.OpenLevels() > 0) {
            auto pWhole = std::make_shared<Whole>();
            pWhole->rows = std::move(kept->m_rows);
            pWhole->rowOf = std::move(kept->m_rowOf);
            pWhole->nHeld = kept->m_nHeld;
            pWhole->bKept = kept->m_bKept;
            pWhole->bMayHold = kept->m_bMayHold;
            Undo u;
            u.eKind = Undo::kWhole;
            u.iLevel = db.OpenLevels();
            u.pWhole = std::move(pWhole);
            kept->m_journal.push_back(std::move(u));
        }
        kept->m_rows.clear();
        kept->m_rowOf.clear();
        kept->m_nHeld = 0;
    } else {
        // Another table (a new season) or another connection: an open journal
        // of the rows kept keeps them, and the table is left to its readers.
        if (kept && !kept->m_journal.empty())
            return nullptr;
        kept.emplace();
        kept->m_pDb = &db;
        kept->m_sTable = sTable;
        kept->m_pCounter = pCounter;
        kept->m_currentAtLevel.assign(db.OpenLevels(), false);
        db.HoldRowsOf(sTable, &*kept);
    }
    kept->m_bKept = kept->Read(db);
    kept->m_lCount = *pCounter;
    return kept->m_bKept ? &*kept : nullptr;
}

bool clsKeptSeasonRows::Read(platform::Database& db) {
    ++g_lTablesRead;
    m_rows.clear();
    m_rowOf.clear();
    m_nHeld = 0;
    m_bMayHold = false;
    const auto& names = KeptColumns();
    try {
        if (!db.TableExists(m_sTable))
            return false;
        // Only columns of whole-number type are kept: they store a whole real
        // as the whole number, which the rules above follow.
        const platform::DbRows info = db.Query("PRAGMA table_info(" + m_sTable + ")");
        const auto wholeNumbers = [&](std::string_view sColumn) {
            for (const platform::DbRow& r : info) {
                if (!SameName(r["name"].AsText(), sColumn))
                    continue;
                std::string sType = r["type"].AsText();
                for (char& ch : sType)
                    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                return sType.find("INT") != std::string::npos;
            }
            return false;
        };
        if (!wholeNumbers("PlayerId") || !wholeNumbers("TeamId"))
            return false;
        std::string sSql = "SELECT PlayerId, TeamId";
        for (const std::string& s : names) {
            if (!wholeNumbers(s))
                return false;
            sSql.append(", ").append(s);
        }
        bool bKeepable = true;
        const auto cellOf = [&](const platform::DbCells& row, int iColumn, Cell& c) {
            switch (row.KindOf(iColumn)) {
            case platform::DbCells::Kind::Integer: c = IntegerCell(row.AsLong(iColumn)); break;
            case platform::DbCells::Kind::Real: c.eKind = Cell::kReal; c.d = row.AsDouble(iColumn); break;
            case platform::DbCells::Kind::Null: c = Cell{}; break;
            default: bKeepable = false; break;
            }
        };
        const int iRowId = static_cast<int>(2 + kCells);
        db.QueryEach(sSql + ", rowid FROM " + m_sTable, [&](const platform::DbCells& row) {
            if (!bKeepable)
                return;
            Cell id;
            cellOf(row, 0, id);
            if (id.eKind != Cell::kInteger || id.l < std::numeric_limits<std::int32_t>::min() ||
                id.l > std::numeric_limits<std::int32_t>::max() ||
                !m_rowOf.emplace(static_cast<std::int32_t>(id.l), m_rows.size()).second) {
                bKeepable = false;
                return;
            }
            Row& r = m_rows.emplace_back();
            r.lPlayerId = static_cast<std::int32_t>(id.l);
            cellOf(row, 1, r.team);
            for (std::size_t i = 0; i < kCells; ++i)
                cellOf(row, static_cast<int>(2 + i), r.cells[i]);
            r.lRowId = row.AsLong(iRowId);
        });
        if (!bKeepable) {
            m_rows.clear();
            m_rowOf.clear();
            return false;
        }
        // A trigger of the table makes each write do more than change the
        // row: such a table is written game by game.
        const auto triggers = [&](const char* sSchema) {
            return db.QueryValue(std::string("SELECT COUNT(*) FROM ") + sSchema +
                                     " WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE",
                                 {m_sTable})
                .AsLong();
        };
        m_bMayHold = triggers("sqlite_master") == 0 && triggers("sqlite_temp_master") == 0;
        // Made now, while the column names are there: held rows may still be
        // written as the program ends, after those names have gone.
        MakeWriteTexts();
        return true;
    } catch (const std::exception&) {
        m_rows.clear();
        m_rowOf.clear();
        return false;
    }
}

void clsKeptSeasonRows::Journal(std::size_t iRow) {
    if (!m_pDb || m_pDb->OpenLevels() == 0)
        return;
    Undo u;
    u.iLevel = m_pDb->OpenLevels();
    u.iRow = iRow;
    u.before = m_rows[iRow];
    m_journal.push_back(std::move(u));
}

void clsKeptSeasonRows::Hold(const Row& row) {
    const auto it = m_rowOf.find(row.lPlayerId);
    std::size_t i = 0;
    if (it == m_rowOf.end()) {
        i = m_rows.size();
        m_rowOf.emplace(row.lPlayerId, i);
        m_rows.push_back(row);
        m_rows.back().lRowId = 0;
        m_rows.back().bHeld = false;
        if (m_pDb && m_pDb->OpenLevels() > 0) {
            Undo u;
            u.eKind = Undo::kAdded;
            u.iLevel = m_pDb->OpenLevels();
            u.iRow = i;
            m_journal.push_back(std::move(u));
        }
    } else {
        i = it->second;
        Journal(i);
        Row& r = m_rows[i];
        const long long lRowId = r.lRowId;
        const bool bHeld = r.bHeld;
        r = row;
        r.lRowId = lRowId;
        r.bHeld = bHeld;
    }
    if (!m_rows[i].bHeld) {
        m_rows[i].bHeld = true;
        ++m_nHeld;
    }
}

void clsKeptSeasonRows::MakeWriteTexts() {
    const auto& names = KeptColumns();
    if (!m_oUpdate) {
        std::string s = "UPDATE " + m_sTable + " SET ";
        for (std::size_t c = 0; c < names.size(); ++c)
            s += (c ? ", " : "") + names[c] + " = ?" + std::to_string(c + 1);
        m_oUpdate.emplace(s + " WHERE rowid = ?" + std::to_string(names.size() + 1) + " AND PlayerId = ?" +
                          std::to_string(names.size() + 2));
        std::string sInsert = "INSERT INTO " + m_sTable + " (PlayerId, FirstName, LastName, pos, TeamId";
        std::string sMarks = "?, ?, ?, ?, ?";
        for (const std::string& n : names) {
            sInsert += ", " + n;
            sMarks += ", ?";
        }
        m_oInsert.emplace(sInsert + ") VALUES (" + sMarks + ")");
    }
}

void clsKeptSeasonRows::WriteHeld(platform::Database& db) {
    if (m_nHeld == 0)
        return;
    MakeWriteTexts();
    // One savepoint for them all: a row that fails takes back the others.
    platform::Database::Savepoint all(db, "held_season_rows");
    std::vector<platform::DbValue> values;
    values.reserve(5 + kCells);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].bHeld)
            continue;
        Journal(i);
        Row& r = m_rows[i];
        values.clear();
        if (r.lRowId == 0) {
            values.push_back(r.lPlayerId);
            for (const Cell& c : r.names)
                values.push_back(c.Value());
            values.push_back(r.team.Value());
            for (const Cell& c : r.cells)
                values.push_back(c.Value());
            db.Execute(*m_oInsert, values);
            r.lRowId = db.LastInsertId();
        } else {
            for (const Cell& c : r.cells)
                values.push_back(c.Value());
            values.push_back(r.lRowId);
            values.push_back(r.lPlayerId);
            if (db.Execute(*m_oUpdate, values) != 1)
                throw platform::DatabaseError("the season row of player " + std::to_string(r.lPlayerId) +
                                              " is no longer in " + m_sTable);
        }
        r.bHeld = false;
        --m_nHeld;
    }
    all.Release();
    // The table now holds what the copy does.
    m_lCount = *m_pCounter;
}

void clsKeptSeasonRows::ConnectionEnded() {
    // Closing wrote what was held; nothing of the connection is kept.
    m_pDb = nullptr;
    m_pCounter = nullptr;
    m_bKept = false;
    m_rows.clear();
    m_rowOf.clear();
    m_nHeld = 0;
    m_journal.clear();
    m_currentAtLevel.clear();
}

void clsKeptSeasonRows::LevelBegun(std::size_t iLevels) {
    m_currentAtLevel.resize(iLevels > 0 ? iLevels - 1 : 0, false);
    m_currentAtLevel.push_back(m_bKept && m_pCounter && *m_pCounter == m_lCount);
}

void clsKeptSeasonRows::LevelsReleased(std::size_t iLevels) {
    if (iLevels == 0) {
        m_journal.clear();
    } else {
        for (Undo& u : m_journal)
            u.iLevel = std::min(u.iLevel, iLevels);
    }
    if (m_currentAtLevel.size() > iLevels)
        m_currentAtLevel.resize(iLevels);
}

void clsKeptSeasonRows::LevelsRolledBack(std::size_t iLevel, std::size_t iLevels) {
    while (!m_journal.empty() && m_journal.back().iLevel >= iLevel) {
        Undo& u = m_journal.back();
        switch (u.eKind) {
        case Undo::kRow: {
            Row& r = m_rows[u.iRow];
            m_nHeld = m_nHeld - (r.bHeld ? 1 : 0) + (u.before.bHeld ? 1 : 0);
            r = u.before;
            break;
        }
        case Undo::kAdded:
            if (m_rows.back().bHeld)
                --m_nHeld;
            m_rowOf.erase(m_rows.back().lPlayerId);
            m_rows.pop_back();
            break;
        case Undo::kWhole:
            m_rows = std::move(u.pWhole->rows);
            m_rowOf = std::move(u.pWhole->rowOf);
            m_nHeld = u.pWhole->nHeld;
            m_bKept = u.pWhole->bKept;
            m_bMayHold = u.pWhole->bMayHold;
            break;
        }
        m_journal.pop_back();
    }
    // The table is back where it was when the level began, and so is the
    // copy: current then, it is current now.
    const bool bWasCurrent = iLevel >= 1 && iLevel - 1 < m_currentAtLevel.size() && m_currentAtLevel[iLevel - 1];
    m_lCount = bWasCurrent && m_pCounter ? *m_pCounter : kStale;
    if (m_currentAtLevel.size() > iLevels)
        m_currentAtLevel.resize(iLevels);
}

const clsKeptSeasonRows::Row* clsKeptSeasonRows::Find(std::int32_t lPlayerId) const {
    const auto it = m_rowOf.find(lPlayerId);
    return it == m_rowOf.end() ? nullptr : &m_rows[it->second];
}

clsKeptSeasonRows::Row* clsKeptSeasonRows::FindToChange(std::int32_t lPlayerId) {
    const auto it = m_rowOf.find(lPlayerId);
    return it == m_rowOf.end() ? nullptr : &m_rows[it->second];
}

clsKeptSeasonRows::Row& clsKeptSeasonRows::AddRow(std::int32_t lPlayerId) {
    m_rowOf.emplace(lPlayerId, m_rows.size());
    Row& r = m_rows.emplace_back();
    r.lPlayerId = lPlayerId;
    return r;
}
