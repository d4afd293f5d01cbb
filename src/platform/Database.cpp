#include "platform/Database.h"

#include "platform/BinaryFile.h"
#include "platform/DurableFiles.h"
#include "platform/Numbers.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <span>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

// ---- DbValue ----

long long DbValue::AsLong() const {
    if (auto p = std::get_if<long long>(&m_v))
        return *p;
    if (auto p = std::get_if<double>(&m_v))
        return static_cast<long long>(RoundHalfEven(*p));
    if (auto p = std::get_if<std::string>(&m_v)) {
        char* end = nullptr;
        double d = std::strtod(p->c_str(), &end);
        return end == p->c_str() ? 0 : static_cast<long long>(RoundHalfEven(d));
    }
    return 0;
}

double DbValue::AsDouble() const {
    if (auto p = std::get_if<long long>(&m_v))
        return static_cast<double>(*p);
    if (auto p = std::get_if<double>(&m_v))
        return *p;
    if (auto p = std::get_if<std::string>(&m_v))
        return std::strtod(p->c_str(), nullptr);
    return 0.0;
}

std::string DbValue::AsText() const {
    if (auto p = std::get_if<std::string>(&m_v))
        return *p;
    if (auto p = std::get_if<long long>(&m_v))
        return std::to_string(*p);
    if (auto p = std::get_if<double>(&m_v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", *p);
        return buf;
    }
    return std::string();
}

// ---- DbCells ----

int DbCells::Count() const { return sqlite3_column_count(static_cast<sqlite3_stmt*>(m_pStatement)); }

DbCells::Kind DbCells::KindOf(int iColumn) const {
    switch (sqlite3_column_type(static_cast<sqlite3_stmt*>(m_pStatement), iColumn)) {
    case SQLITE_INTEGER: return Kind::Integer;
    case SQLITE_FLOAT: return Kind::Real;
    case SQLITE_NULL: return Kind::Null;
    case SQLITE_TEXT: return Kind::Text;
    default: return Kind::Blob;
    }
}

namespace {
// A text or blob cell as Collect reads it into a row.
DbValue TextCell(sqlite3_stmt* st, int iColumn) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, iColumn));
    return DbValue(p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, iColumn))) : std::string());
}
} // namespace

// Each cell is found once: asking the statement for the type and then for the
// number finds the cell twice, and a pass over a table of numbers reads tens
// of thousands of cells. The value's type and number are then read off the
// value the statement holds. (The connection is opened without SQLite's own
// locking and used by one thread at a time, so reading that value directly is
// as safe as asking the statement.) Text and blobs are read as before.
long long DbCells::AsLong(int iColumn) const {
    auto* st = static_cast<sqlite3_stmt*>(m_pStatement);
    sqlite3_value* v = sqlite3_column_value(st, iColumn);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return static_cast<long long>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return DbValue(sqlite3_value_double(v)).AsLong();
    case SQLITE_NULL: return 0;
    default: return TextCell(st, iColumn).AsLong();
    }
}

double DbCells::AsDouble(int iColumn) const {
    auto* st = static_cast<sqlite3_stmt*>(m_pStatement);
    sqlite3_value* v = sqlite3_column_value(st, iColumn);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_NULL: return 0.0;
    default: return TextCell(st, iColumn).AsDouble();
    }
}

// ---- DbRow ----

namespace {
// Column names are the program's own ASCII: folding them needs no locale.
unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }
} // namespace

std::size_t DbColumns::FoldHash::operator()(std::string_view s) const {
    std::size_t h = 14695981039346656037ull;
    for (unsigned char c : s)
        h = (h ^ Fold(c)) * 1099511628211ull;
    return h;
}

bool DbColumns::FoldEqual::operator()(std::string_view a, std::string_view b) const {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return Fold(x) == Fold(y);
           });
}

DbColumns::DbColumns(std::vector<std::string> names) : m_names(std::move(names)) {
    m_index.reserve(m_names.size());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_index.emplace(std::string_view(m_names[i]), i); // the first of a name stays
}

std::size_t DbColumns::Find(std::string_view sName) const {
    const auto it = m_index.find(sName);
    return it == m_index.end() ? std::string::npos : it->second;
}

const DbValue& DbRow::operator[](std::size_t i) const {
    if (i >= m_values.size())
        throw DatabaseError("column " + std::to_string(i) + " is beyond the row's " +
                            std::to_string(m_values.size()) + " columns");
    return m_values[i];
}

const DbValue* DbRow::Find(std::string_view sColumn) const {
    const std::size_t i = m_pColumns->Find(sColumn);
    return i < m_values.size() ? &m_values[i] : nullptr;
}

const DbValue& DbRow::operator[](const std::string& sColumn) const {
    if (const DbValue* p = Find(sColumn))
        return *p;
    throw DatabaseError("no column named " + sColumn);
}

bool DbRow::Has(const std::string& sColumn) const { return Find(sColumn) != nullptr; }

// ---- Database ----

namespace {

// A statement prepared on the connection, finalized with it.
class KeptStatement {
public:
    KeptStatement(sqlite3* db, const std::string& sSql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sSql.c_str(), static_cast<int>(sSql.size()), &m_st, nullptr) != SQLITE_OK) {
            const std::string sError = sqlite3_errmsg(db);
            sqlite3_finalize(m_st);
            throw DatabaseError(sError);
        }
    }
    ~KeptStatement() { sqlite3_finalize(m_st); }
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    sqlite3_stmt* Get() const { return m_st; }
    // The connection's last error, for a step or a bind that failed.
    std::string Error() const { return sqlite3_errmsg(m_db); }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

// What a mark of a kept statement was last given. SQLite keeps a binding
// through a reset, so a mark given the same number again is left as it is: a
// game's store binds some ninety numbers a line, most of them the last line's.
// A text is always bound again (comparing it could cost as much as binding it).
struct BoundMark {
    enum : unsigned char { kUnknown, kNull, kInteger, kReal } eKind = kUnknown;
    std::uint64_t lBits = 0;
    bool operator==(const BoundMark&) const = default;
};

void Bind(const KeptStatement& kept, std::span<const DbValue> params, std::vector<BoundMark>& marks) {
    sqlite3_stmt* st = kept.Get();
    if (marks.size() < params.size())
        marks.resize(params.size());
    // By the value's kind in one switch: most marks are left as they are, and
    // telling so is all the work they cost.
    for (std::size_t k = 0; k < params.size(); ++k) {
        const auto& v = params[k].Raw();
        BoundMark& last = marks[k];
        const int i = static_cast<int>(k) + 1;
        BoundMark now;
        int rc = SQLITE_OK;
        switch (v.index()) {
        case 0:
            if (last.eKind == BoundMark::kNull)
                continue;
            last = BoundMark{}; // unknown until the bind is known to have taken
            now.eKind = BoundMark::kNull;
            rc = sqlite3_bind_null(st, i);
            break;
        case 1: {
            const long long x = *std::get_if<long long>(&v);
            now.eKind = BoundMark::kInteger;
            now.lBits = static_cast<std::uint64_t>(x);
            if (now == last)
                continue;
            last = BoundMark{};
            rc = sqlite3_bind_int64(st, i, static_cast<sqlite3_int64>(x));
            break;
        }
        case 2: {
            const double x = *std::get_if<double>(&v);
            // By its bits: 0.0 and -0.0 are bound apart, as they are stored apart.
            now.eKind = BoundMark::kReal;
            std::memcpy(&now.lBits, &x, sizeof now.lBits);
            if (now == last)
                continue;
            last = BoundMark{};
            rc = sqlite3_bind_double(st, i, x);
            break;
        }
        default: {
            // A text is always bound again and its mark stays unknown.
            const std::string& x = *std::get_if<std::string>(&v);
            last = BoundMark{};
            rc = sqlite3_bind_text(st, i, x.data(), static_cast<int>(x.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK)
            throw DatabaseError("parameter " + std::to_string(i) + ": " + kept.Error());
        last = now;
    }
}

// The column names of a statement's rows, kept with the statement while they
// stay the same. A change of the schema can change them: SQLite then prepares a
// kept statement again by itself, and counts each time it does. Names read
// since the last such preparing are the statement's names still; after one
// they are compared again (a row of ninety columns costs some eight thousand
// instructions to compare, as much as an indexed look-up of it).
std::shared_ptr<const DbColumns> Columns(sqlite3_stmt* st, std::shared_ptr<const DbColumns>& pKept,
                                         int& iKeptPreparing) {
    const int iPreparing = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (pKept && iPreparing == iKeptPreparing)
        return pKept;
    const int n = sqlite3_column_count(st);
    bool bSame = pKept && static_cast<int>(pKept->Names().size()) == n;
    for (int c = 0; bSame && c < n; ++c)
        bSame = pKept->Names()[static_cast<std::size_t>(c)] == sqlite3_column_name(st, c);
    if (!bSame) {
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c)
            names.emplace_back(sqlite3_column_name(st, c));
        pKept = std::make_shared<const DbColumns>(std::move(names));
    }
    iKeptPreparing = iPreparing;
    return pKept;
}

} // namespace

const std::shared_ptr<const DbColumns>& DbCells::ColumnSet() const {
    platform::Columns(static_cast<sqlite3_stmt*>(m_pStatement), *m_pKeptColumns, *m_piKeptPreparing);
    return *m_pKeptColumns;
}

namespace {

// One step; true while it gave a row.
using StepFn = bool (*)(void* pDb, sqlite3_stmt* st);

DbRows Collect(const KeptStatement& kept, std::shared_ptr<const DbColumns>& pKeptColumns, int& iKeptPreparing,
               StepFn step, void* pDb) {
    DbRows rows;
    std::shared_ptr<const DbColumns> pColumns;
    sqlite3_stmt* st = kept.Get();
    while (step(pDb, st)) {
        if (!pColumns)
            pColumns = Columns(st, pKeptColumns, iKeptPreparing);
        const int n = static_cast<int>(pColumns->Names().size());
        std::vector<DbValue> values;
        values.reserve(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: values.emplace_back(static_cast<long long>(sqlite3_column_int64(st, c))); break;
            case SQLITE_FLOAT: values.emplace_back(sqlite3_column_double(st, c)); break;
            case SQLITE_NULL: values.emplace_back(); break;
            default: {
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                values.emplace_back(p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, c))) : std::string());
                break;
            }
            }
        }
        rows.emplace_back(pColumns, std::move(values));
    }
    return rows;
}

} // namespace

namespace {
// An error with more said of it, of the same kind: a lost transaction stays
// one whatever statement or script it is told of.
[[noreturn]] void ThrowAs(const DatabaseError& e, std::string sWhat) {
    if (dynamic_cast<const TransactionLost*>(&e))
        throw TransactionLost(std::move(sWhat));
    throw DatabaseError(std::move(sWhat));
}

// Stamps of the change counters, one sequence for every connection: a counter
// read from one connection, or before a reopening, never matches a later one.
std::uint64_t g_lLastStamp = 0;
std::uint64_t NextStamp() { return ++g_lLastStamp; }
} // namespace


// What a statement changes, as the authorizer reported it while SQLite
// prepared it: the counters of the tables it writes, whether it may change
// any table (renaming, attaching), whether it rolls back.
struct Database::Marks {
    std::vector<Counter*> writes;
    bool bAll = false;
    bool bRollback = false;
    // Every table it reads or writes (a held table's rows are written first),
    // and whether it reads the whole file (VACUUM).
    std::vector<const Counter*> touches;
    bool bWholeFile = false;
    // The transaction or savepoint it begins or ends, with the savepoint's name.
    enum class Level : std::uint8_t { kNone, kBegin, kCommit, kRollback, kSavepoint, kRelease, kRollbackTo };
    Level eLevel = Level::kNone;
    std::string sSavepoint;
};

namespace {
// Whether a statement's text is a VACUUM, which copies or rewrites the whole
// file and names no table to SQLite's authorizer.
bool IsVacuum(const char* sSql) {
    if (!sSql)
        return false;
    while (std::isspace(static_cast<unsigned char>(*sSql)))
        ++sSql;
    static constexpr char kWord[] = "vacuum";
    for (std::size_t i = 0; i + 1 < sizeof kWord; ++i)
        if (std::tolower(static_cast<unsigned char>(sSql[i])) != kWord[i])
            return false;
    const unsigned char next = static_cast<unsigned char>(sSql[sizeof kWord - 1]);
    return next == 0 || !(std::isalnum(next) || next == '_');
}
} // namespace


struct Database::Prepared {
    std::unique_ptr<KeptStatement> pStatement;
    Marks changes;
    std::shared_ptr<const DbColumns> pColumns;
    int iColumnsPreparing = 0; // SQLite's count of its own preparings when pColumns was read
    int iParameters = 0; // the statement's parameter marks
    std::vector<BoundMark> marks; // what each mark was last given
};

struct Database::Statements {
    // A program that built its texts from changing values would fill this
    // without end; past this many the kept statements start over.
    static constexpr std::size_t kMax = 512;
    using Entry = std::pair<const std::string, Prepared>;
    std::unordered_map<std::string, Prepared> byText;
    // The texts run last, most recent first, looked at before the map: a
    // game's store runs the same few dozen long texts in turn (a week row and
    // a season update for each mix of statistics its lines fill), and hashing
    // two thousand characters on every run cost more than passing over
    // thirty lengths. The map's entries stay where they are until it is
    // cleared, which clears this.
    static constexpr std::size_t kRecent = 32;
    std::array<Entry*, kRecent> recent{};

    Entry* FindRecent(const std::string& sSql) {
        for (std::size_t i = 0; i < kRecent && recent[i]; ++i) {
            Entry* p = recent[i];
            if (p->first.size() == sSql.size() && std::memcmp(p->first.data(), sSql.data(), sSql.size()) == 0) {
                std::copy_backward(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(i),
                                   recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                recent[0] = p;
                return p;
            }
        }
        return nullptr;
    }
    void MakeRecent(Entry* p) {
        std::copy_backward(recent.begin(), recent.end() - 1, recent.end());
        recent[0] = p;
    }
    void Clear() {
        recent.fill(nullptr);
        byText.clear();
        lStamp = NextStamp();
    }

    // Tells the entries of these kept statements from those of any other set,
    // and of this one before it was cleared: a held text whose stamp differs
    // looks its statement up again.
    static std::uint64_t NextStamp() {
        static std::uint64_t lLast = 0;
        return ++lLast;
    }
    std::uint64_t lStamp = NextStamp();

    // The kept statement of a text, prepared when there is none yet.
    static Entry& Find(Database& db, const std::string& sSql);
    // The kept statement reset, with the parameters bound from where they
    // stand: a run copies none of them first.
    static void Ready(Prepared& prepared, std::span<const DbValue> params);
    static int Run(Database& db, Prepared& prepared, const std::string& sSql, std::span<const DbValue> params);

    // The kept statement of a text, reset and with the parameters bound from
    // where they stand: a run copies none of them first.
    static Prepared& Prepare(Database& db, const std::string& sSql, std::span<const DbValue> params);
    static int Execute(Database& db, const std::string& sSql, std::span<const DbValue> params);
    static DbRows Query(Database& db, const std::string& sSql, std::span<const DbValue> params);
};

namespace {
// The disk that refuses writes, for tests (Database::SetWriteRefusal); the
// flag is all a statement looks at while none is installed.
bool g_bWriteRefusal = false;
Database::WriteRefusal& WriteRefusalHook() {
    static Database::WriteRefusal fn;
    return fn;
}
} // namespace

void Database::SetWriteRefusal(WriteRefusal fnRefuse) {
    g_bWriteRefusal = static_cast<bool>(fnRefuse);
    WriteRefusalHook() = std::move(fnRefuse);
}

// A kept statement's run: its changes are counted before it steps, and again
// after it when SQLite prepared it anew inside the step (the schema changed,
// and with it perhaps what the statement writes). Reports made meanwhile are
// the statement's own; the statement run before it is put back when done, a
// pass's callback running others inside its own.
class Database::Running {
public:
    Running(Database& db, Marks& marks, sqlite3_stmt* pStatement)
        : m_db(db), m_marks(marks), m_pBefore(db.m_pMarking), m_pSteppingBefore(db.m_pStepping),
          m_lMarked(db.m_lMarked), m_iUncaught(std::uncaught_exceptions()) {
        if (g_bWriteRefusal) [[unlikely]]
            RefuseIfTheDiskDoes(marks, pStatement);
        // Rows held for a table it reads or writes go first, before its
        // changes are counted: the owner's own writes are counted as theirs.
        db.WriteHeldFor(marks);
        if (!db.m_bWritingHeld && (marks.bAll || !marks.writes.empty()))
            ++db.m_lOwnWrites;
        db.NoteRun(marks);
        db.m_pMarking = &marks;
        db.m_pStepping = &marks;
    }
    Running(Database& db, Prepared& prepared) : Running(db, prepared.changes, prepared.pStatement->Get()) {}
    ~Running() {
        m_db.m_pMarking = m_pBefore;
        m_db.m_pStepping = m_pSteppingBefore;
        m_db.m_bRefusedForHeld = false;
        if (m_db.m_lMarked != m_lMarked)
            m_db.NoteRun(m_marks);
        // A run that ended in an error changed no transaction of its own
        // (one rolled back by the error is seen by the rollback hook).
        if (std::uncaught_exceptions() == m_iUncaught)
            m_db.FollowLevels(m_marks);
        else
            m_db.FollowLevels(Marks{}, m_marks.eLevel == Marks::Level::kCommit ||
                                           m_marks.eLevel == Marks::Level::kRelease);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    // A statement that changes the file (a write, a change of the schema)
    // fails before it runs when the installed refusal says so, as one the
    // disk refused would. The ends of transactions are let through: a
    // rollback's release must never fail, and the writes a commit carries
    // were each asked already.
    static void RefuseIfTheDiskDoes(const Marks& marks, sqlite3_stmt* pStatement) {
        if (marks.writes.empty() && !marks.bAll)
            return;
        const char* sSql = sqlite3_sql(pStatement);
        if (WriteRefusalHook()(sSql ? std::string(sSql) : std::string()))
            throw DatabaseError("disk I/O error");
    }

    Database& m_db;
    Marks& m_marks;
    Marks* m_pBefore;
    Marks* m_pSteppingBefore;
    std::uint64_t m_lMarked;
    int m_iUncaught;
};

namespace {

// Resets a kept statement when its use ends, so it holds no lock or read.
class ResetWhenDone {
public:
    explicit ResetWhenDone(const KeptStatement& st) : m_st(st) {}
    ~ResetWhenDone() { sqlite3_reset(m_st.Get()); }
    ResetWhenDone(const ResetWhenDone&) = delete;
    ResetWhenDone& operator=(const ResetWhenDone&) = delete;

private:
    const KeptStatement& m_st;
};

} // namespace

Database::Database() = default;
Database::~Database() {
    try {
        Close();
    } catch (...) {
        // Held rows that cannot be written go with the connection.
        m_levels.clear();
        m_pStatements.reset();
        m_pDb.reset();
    }
    const std::vector<Holder> holders = std::move(m_holders);
    m_holders.clear();
    for (const Holder& h : holders)
        h.pOwner->ConnectionEnded();
}

Database::Statements::Entry& Database::Statements::Find(Database& owner, const std::string& sSql) {
    sqlite3* db = owner.Raw().getHandle();
    if (!owner.m_pStatements)
        owner.m_pStatements = std::make_unique<Statements>();
    Statements& kept = *owner.m_pStatements;
    if (Statements::Entry* pEntry = kept.FindRecent(sSql))
        return *pEntry;
    auto it = kept.byText.find(sSql);
    if (it == kept.byText.end()) {
        // Never while a statement runs or held rows are written: the one
        // running, or about to, is among them.
        if (kept.byText.size() >= Statements::kMax && !owner.m_pStepping && !owner.m_bWritingHeld)
            kept.Clear();
        Prepared p;
        Marks* pBefore = owner.m_pMarking;
        owner.m_pMarking = &p.changes;
        try {
            p.pStatement = std::make_unique<KeptStatement>(db, sSql);
        } catch (...) {
            owner.m_pMarking = pBefore;
            owner.NoteResult(sqlite3_errcode(db));
            throw;
        }
        owner.m_pMarking = pBefore;
        // A vacuum copies the whole file, and one in place may number rows anew.
        p.changes.bWholeFile = p.changes.bAll = p.changes.bAll || IsVacuum(sqlite3_sql(p.pStatement->Get()));
        p.iParameters = sqlite3_bind_parameter_count(p.pStatement->Get());
        it = kept.byText.emplace(sSql, std::move(p)).first;
    }
    kept.MakeRecent(&*it);
    return *it;
}

void Database::Statements::Ready(Prepared& prepared, std::span<const DbValue> params) {
    sqlite3_stmt* st = prepared.pStatement->Get();
    sqlite3_reset(st);
    // Marks left without a value run as NULL, never with an earlier run's value.
    if (params.size() < static_cast<std::size_t>(prepared.iParameters)) {
        sqlite3_clear_bindings(st);
        prepared.marks.clear();
    }
    Bind(*prepared.pStatement, params, prepared.marks);
}

Database::Prepared& Database::Statements::Prepare(Database& owner, const std::string& sSql,
                                                  std::span<const DbValue> params) {
    Prepared& prepared = Find(owner, sSql).second;
    if (!owner.m_lostLevels.empty()) [[unlikely]]
        owner.FollowLoss(prepared.changes);
    Ready(prepared, params);
    return prepared;
}

Database::Prepared& Database::Prepare(const std::string& sSql, const std::vector<DbValue>& params) {
    return Statements::Prepare(*this, sSql, params);
}

void Database::Open(const fs::path& path, bool bCreate) {
    // SQLite counts every allocation it makes under a global lock for a memory
    // figure the game never reads; a game's store allocates thousands of times.
    // The setting must come before SQLite starts, so it is made once, before
    // the first connection; made later it is refused and changes nothing.
    static const bool bNoMemoryCount = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)bNoMemoryCount;
    Close();
    if (!bCreate && !fs::exists(path))
        throw DatabaseError("database file not found: " + path.string());
    try {
        // The game runs on one thread and a connection never leaves it: without
        // the connection's own lock, binding and reading a value cost half as much.
        const int flags = SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX | (bCreate ? SQLite::OPEN_CREATE : 0);
        m_pDb = std::make_unique<SQLite::Database>(path.string(), flags);
        m_pDb->exec("PRAGMA foreign_keys = OFF");
        // A database can come from another coach's save. Its schema is not
        // trusted to run anything but harmless functions, and no statement may
        // write the file around the engine (the schema table, pages, journal).
        sqlite3* db = m_pDb->getHandle();
        if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
            sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK) {
            m_pDb.reset();
            throw DatabaseError("cannot open " + path.string() + " safely");
        }
        sqlite3_set_authorizer(db, &Database::Authorize, this);
        sqlite3_rollback_hook(
            db,
            [](void* p) {
                auto& self = *static_cast<Database*>(p);
                self.NoteRollback();
                self.MoveChangedSince(self.m_lQuiet);
                ++self.m_lOutsideRuns; // the transaction is over
                self.EndLevels(true);
            },
            this);
        m_path = path;
        m_lDataVersion = -1;
        MoveAll();
    } catch (const SQLite::Exception& e) {
        m_pDb.reset();
        NoteResult(e.getErrorCode());
        throw DatabaseError("cannot open " + path.string() + ": " + e.what());
    }
}

void Database::Close() {
    // Closing gives up a transaction, as SQLite gave up the lost one.
    m_lostLevels.clear();
    m_sLostBy.clear();
    if (m_pDb) {
        // A transaction left open is given up as closing would give it up,
        // and then what is held is written to the file, which keeps it.
        if (sqlite3_get_autocommit(m_pDb->getHandle()) == 0) {
            try {
                Execute("ROLLBACK");
            } catch (const DatabaseError&) {
            }
            EndLevels(true);
        }
        WriteHeldRows();
    }
    m_levels.clear();
    // The kept statements go before the connection they belong to.
    m_pStatements.reset();
    m_pDb.reset();
    m_path.clear();
    m_pMarking = nullptr;
    MoveAll();
}

// ---- Change counters ----

void Database::StampChange(Counter& counter) { counter.lCount = counter.lChanged = NextStamp(); }

Database::Counter& Database::CounterOf(std::string_view sTable) {
    std::string sKey(sTable);
    for (char& c : sKey)
        c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    const auto [it, bNew] = m_counters.try_emplace(std::move(sKey));
    if (bNew) {
        // Every write of a table makes its counter first, so a table without
        // one has had no change on this connection that a rollback could
        // undo, unless every counter moved since (a rename, say, which may
        // have brought the name).
        it->second.lCount = NextStamp();
        it->second.lChanged = m_lMovedAll;
    }
    return it->second;
}

const std::uint64_t* Database::ChangeCounter(std::string_view sTable) { return &CounterOf(sTable).lCount; }

void Database::MoveAll() {
    for (auto& [sTable, counter] : m_counters)
        StampChange(counter);
    m_lMovedAll = NextStamp();
    ++m_lOutsideRuns; // a script or a reopening may have ended a transaction
}

void Database::MoveChangedSince(std::uint64_t lStamp) {
    for (auto& [sTable, counter] : m_counters)
        if (counter.lChanged > lStamp)
            StampChange(counter);
}

// A rollback to a savepoint undoes what was done since the savepoint began;
// any other (or one to a savepoint not followed) what was done since the
// connection was last outside a transaction, and no earlier changes.
std::uint64_t Database::RolledBackFrom(const Marks& marks) const {
    if (marks.eLevel == Marks::Level::kRollbackTo)
        if (const std::size_t i = SavepointLevel(marks.sSavepoint); i > 0)
            return m_levels[i - 1].lBegan;
    return m_lQuiet;
}

void Database::NoteWrite(const char* sTable) {
    Counter* p = &CounterOf(sTable);
    if (!m_pMarking) {
        StampChange(*p);
        return;
    }
    auto& writes = m_pMarking->writes;
    if (std::find(writes.begin(), writes.end(), p) == writes.end()) {
        writes.push_back(p);
        ++m_lMarked;
    }
}

void Database::NoteRun(const Marks& marks) {
    if (m_pDb && sqlite3_get_autocommit(m_pDb->getHandle()) != 0) {
        m_lQuiet = g_lLastStamp;
        ++m_lOutsideRuns;
    }
    for (Counter* p : marks.writes)
        StampChange(*p);
    if (marks.bAll)
        MoveAll();
    if (marks.bRollback)
        MoveChangedSince(RolledBackFrom(marks));
}

int Database::Authorize(void* pDb, int iAction, const char* a1, const char* a2, const char*, const char*) {
    auto& db = *static_cast<Database*>(pDb);
    // What the statement reads or writes; a preparing anew inside a step that
    // finds a table with held rows is refused, and the step is made again
    // once they are written (never from inside this callback).
    bool bHeldSeen = false;
    const auto touch = [&](const char* sTable) {
        if (!sTable || !db.m_pMarking)
            return;
        const Counter* p = &db.CounterOf(sTable);
        auto& touches = db.m_pMarking->touches;
        if (std::find(touches.begin(), touches.end(), p) == touches.end())
            touches.push_back(p);
        for (const Holder& h : db.m_holders)
            bHeldSeen = bHeldSeen || (h.pCounter == p && h.pOwner->Holding());
    };
    const auto level = [&](Marks::Level e, const char* sName) {
        if (db.m_pMarking) {
            db.m_pMarking->eLevel = e;
            db.m_pMarking->sSavepoint = sName ? sName : "";
        }
    };
    const auto noteAll = [&](bool Marks::*flag) {
        if (db.m_pMarking) {
            if (!(db.m_pMarking->*flag)) {
                db.m_pMarking->*flag = true;
                ++db.m_lMarked;
            }
        } else if (flag == &Marks::bAll) {
            db.MoveAll();
        } else {
            db.MoveChangedSince(db.m_lQuiet);
        }
    };
    switch (iAction) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
        if (a1) {
            touch(a1);
            db.NoteWrite(a1);
        }
        break;
    case SQLITE_READ:
    case SQLITE_ANALYZE:
        touch(a1);
        break;
    // An index or a trigger made or dropped reads the table or changes what
    // a write of it does: its copies are read again.
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
        if (a2) {
            touch(a2);
            db.NoteWrite(a2);
        }
        break;
    // A renamed table takes a name the report does not give; an attached file
    // can hold tables of any name.
    case SQLITE_ALTER_TABLE:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        noteAll(&Marks::bAll);
        bHeldSeen = std::any_of(db.m_holders.begin(), db.m_holders.end(),
                                [](const Holder& h) { return h.pOwner->Holding(); });
        break;
    case SQLITE_TRANSACTION:
        if (a1 && std::strcmp(a1, "ROLLBACK") == 0) {
            noteAll(&Marks::bRollback);
            level(Marks::Level::kRollback, nullptr);
        } else if (a1 && std::strcmp(a1, "BEGIN") == 0) {
            level(Marks::Level::kBegin, nullptr);
        } else if (a1) {
            level(Marks::Level::kCommit, nullptr);
        }
        break;
    case SQLITE_SAVEPOINT:
        if (a1 && std::strcmp(a1, "ROLLBACK") == 0) {
            noteAll(&Marks::bRollback);
            level(Marks::Level::kRollbackTo, a2);
        } else if (a1 && std::strcmp(a1, "BEGIN") == 0) {
            level(Marks::Level::kSavepoint, a2);
        } else if (a1) {
            level(Marks::Level::kRelease, a2);
        }
        break;
    default:
        break;
    }
    if (bHeldSeen && db.m_pStepping && db.m_pMarking == db.m_pStepping && !db.m_bWritingHeld) {
        db.m_bRefusedForHeld = true;
        return SQLITE_DENY;
    }
    return SQLITE_OK;
}

// ---- Held rows ----

void Database::HoldRowsOf(std::string_view sTable, HeldRows* pOwner) {
    const Counter* p = &CounterOf(sTable);
    std::erase_if(m_holders, [&](const Holder& h) { return h.pCounter == p || (pOwner && h.pOwner == pOwner); });
    if (pOwner)
        m_holders.push_back({p, pOwner});
}

void Database::WriteHeldBy(std::size_t iOwner) {
    HeldRows* pOwner = m_holders[iOwner].pOwner;
    if (m_bWritingHeld || !pOwner->Holding())
        return;
    m_bWritingHeld = true;
    try {
        pOwner->WriteHeld(*this);
    } catch (...) {
        m_bWritingHeld = false;
        throw;
    }
    m_bWritingHeld = false;
}

void Database::WriteHeldRows() {
    for (std::size_t i = 0; i < m_holders.size(); ++i)
        WriteHeldBy(i);
}

void Database::WriteHeldFor(const Marks& marks) {
    if (m_holders.empty() || m_bWritingHeld)
        return;
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        const Holder& h = m_holders[i];
        if (marks.bAll || marks.bWholeFile ||
            std::find(marks.touches.begin(), marks.touches.end(), h.pCounter) != marks.touches.end())
            WriteHeldBy(i);
    }
}

bool Database::StepWritingHeld(void* pStatement) {
    auto* st = static_cast<sqlite3_stmt*>(pStatement);
    m_bRefusedForHeld = false;
    m_bLostInStep = false;
    int rc = sqlite3_step(st);
    // SQLite prepared the statement anew (the schema changed) and it now
    // reaches a table with held rows: they are written and the step made
    // again. A schema changed again meanwhile is refused and tried once more.
    for (int iTry = 0; iTry < 4 && rc != SQLITE_ROW && rc != SQLITE_DONE && m_bRefusedForHeld; ++iTry) {
        m_bRefusedForHeld = false;
        sqlite3_reset(st);
        WriteHeldRows();
        rc = sqlite3_step(st);
    }
    m_bRefusedForHeld = false;
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    NoteResult(rc);
    const std::string sError = sqlite3_errmsg(m_pDb->getHandle());
    if (m_bLostInStep) {
        m_bLostInStep = false;
        const char* sSql = sqlite3_sql(st);
        m_sLostBy = sError + " in: " + (sSql ? sSql : "");
        throw TransactionLost(sError);
    }
    throw DatabaseError(sError);
}

namespace {
bool SameSavepoint(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Fold(static_cast<unsigned char>(x)) == Fold(static_cast<unsigned char>(y));
           });
}
} // namespace

std::size_t Database::SavepointLevel(const std::string& sName) const {
    std::size_t i = m_levels.size();
    while (i > 0 && (m_levels[i - 1].sName.empty() || !SameSavepoint(m_levels[i - 1].sName, sName)))
        --i;
    return i;
}

void Database::NoteRollback() {
    if (m_levels.empty() || !m_pStepping)
        return;
    // The program's own end of the transaction is no loss: a ROLLBACK it
    // asked for, or a COMMIT (or the release or rollback of the outermost
    // savepoint) that failed and was rolled back, whose error tells it that
    // nothing was kept, as a failed commit always has.
    using L = Marks::Level;
    const Marks& m = *m_pStepping;
    if (m.eLevel == L::kRollback || m.eLevel == L::kCommit)
        return;
    if ((m.eLevel == L::kRelease || m.eLevel == L::kRollbackTo) && SavepointLevel(m.sSavepoint) == 1)
        return;
    m_lostLevels.clear();
    for (const Level& level : m_levels)
        m_lostLevels.push_back(level.sName);
    m_bLostInStep = true;
}

void Database::FollowLoss(const Marks& marks) {
    using L = Marks::Level;
    // The lost savepoint of the name, the latest first, counted from 1; 0 for none.
    const auto lost = [&](const std::string& sName) {
        std::size_t i = m_lostLevels.size();
        while (i > 0 && (m_lostLevels[i - 1].empty() || !SameSavepoint(m_lostLevels[i - 1], sName)))
            --i;
        return i;
    };
    switch (marks.eLevel) {
    case L::kRollback:
        m_lostLevels.clear(); // all of it undone, as SQLite undid it
        return;
    case L::kRollbackTo:
        if (const std::size_t i = lost(marks.sSavepoint); i == 1) {
            m_lostLevels.clear();
            return;
        } else if (i > 1) {
            m_lostLevels.resize(i); // the savepoint stays open, emptied
            return;
        }
        break;
    case L::kRelease:
        // An inner savepoint given up or folded into the level around it,
        // whose fate still decides.
        if (const std::size_t i = lost(marks.sSavepoint); i > 1) {
            m_lostLevels.resize(i - 1);
            return;
        }
        break;
    default: break;
    }
    m_lostLevels.clear();
    const std::string sError = std::move(m_sLostBy);
    m_sLostBy.clear();
    if (m_fnWentOnAfterLoss)
        m_fnWentOnAfterLoss(sError);
}

void Database::FollowLevels(const Marks& marks, bool bEndFailed) {
    using L = Marks::Level;
    const auto tell = [&](auto fn) {
        for (std::size_t i = 0; i < m_holders.size(); ++i)
            fn(*m_holders[i].pOwner);
    };
    switch (marks.eLevel) {
    case L::kNone: break;
    case L::kBegin:
    case L::kSavepoint:
        // The outermost level undoes from where the connection was last
        // outside a transaction, however the transaction began.
        if (m_levels.empty())
            m_lOwnWritesBefore = m_lOwnWrites;
        m_levels.push_back({marks.eLevel == L::kBegin ? std::string() : marks.sSavepoint,
                            m_levels.empty() ? m_lQuiet : g_lLastStamp});
        tell([&](HeldRows& o) { o.LevelBegun(m_levels.size()); });
        break;
    case L::kCommit: EndLevels(false); break;
    case L::kRollback: EndLevels(true); break;
    case L::kRelease:
    case L::kRollbackTo: {
        const std::size_t i = SavepointLevel(marks.sSavepoint);
        if (i == 0)
            break;
        if (marks.eLevel == L::kRelease) {
            m_levels.resize(i - 1);
            tell([&](HeldRows& o) { o.LevelsReleased(m_levels.size()); });
        } else {
            m_levels.resize(i);
            tell([&](HeldRows& o) { o.LevelsRolledBack(i, m_levels.size()); });
        }
        break;
    }
    }
    // What SQLite says of the transaction stands over what was followed: a
    // transaction ended by its outermost savepoint's release is committed.
    if (!m_pDb)
        return;
    const bool bOutside = sqlite3_get_autocommit(m_pDb->getHandle()) != 0;
    if (bOutside && !m_levels.empty()) {
        EndLevels(false);
    } else if (!bOutside && m_levels.empty() && bEndFailed) {
        // The outermost savepoint's release whose commit the disk refused:
        // SQLite undid the transaction (its rollback ended the levels) but
        // stays inside an empty one, which every later write would join. It
        // is given up here, as SQLite gives up a refused COMMIT's, so that the
        // connection is outside any transaction whatever refused the commit.
        // Run past the kept statements, it is marked on none of them.
        Marks* const pMarking = std::exchange(m_pMarking, nullptr);
        Marks* const pStepping = std::exchange(m_pStepping, nullptr);
        sqlite3_exec(m_pDb->getHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_pMarking = pMarking;
        m_pStepping = pStepping;
    } else if (!bOutside && m_levels.empty()) {
        m_lOwnWritesBefore = m_lOwnWrites;
        m_levels.push_back({std::string(), m_lQuiet});
        tell([&](HeldRows& o) { o.LevelBegun(m_levels.size()); });
    }
}

void Database::EndLevels(bool bRolledBack) {
    if (m_levels.empty())
        return;
    m_levels.clear();
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        if (bRolledBack)
            m_holders[i].pOwner->LevelsRolledBack(1, 0);
        else
            m_holders[i].pOwner->LevelsReleased(0);
    }
}

void Database::SeeOtherConnections() {
    if (!m_pDb)
        return;
    // Once asked inside a transaction, the answer stands to its end: the
    // question read the file, and from that read on no other connection's
    // commit can show in it. (A new transaction begins with a statement run
    // outside one, which m_lOutsideRuns counts.)
    const bool bInTransaction = sqlite3_get_autocommit(m_pDb->getHandle()) == 0;
    if (bInTransaction && m_bVersionSeenInTransaction && m_lVersionSeenAt == m_lOutsideRuns)
        return;
    const long long lVersion = QueryValue("PRAGMA data_version").AsLong();
    if (m_lDataVersion != -1 && lVersion != m_lDataVersion)
        MoveAll();
    m_lDataVersion = lVersion;
    m_bVersionSeenInTransaction = bInTransaction;
    m_lVersionSeenAt = m_lOutsideRuns;
}

bool Database::IsOpen() const { return m_pDb != nullptr; }

SQLite::Database& Database::Raw() {
    if (!m_pDb)
        throw DatabaseError("the database is not open");
    return *m_pDb;
}

int Database::Statements::Run(Database& db, Prepared& prepared, const std::string& sSql,
                              std::span<const DbValue> params) {
    try {
        if (!db.m_lostLevels.empty()) [[unlikely]]
            db.FollowLoss(prepared.changes);
        Ready(prepared, params);
        const KeptStatement& st = *prepared.pStatement;
        ResetWhenDone done(st);
        const Running running(db, prepared);
        if (db.StepWritingHeld(st.Get()))
            throw DatabaseError("a statement run for its changes gave rows");
        return sqlite3_changes(db.Raw().getHandle());
    } catch (const DatabaseError& e) {
        ThrowAs(e, std::string(e.what()) + " in: " + sSql);
    }
}

int Database::Statements::Execute(Database& db, const std::string& sSql, std::span<const DbValue> params) {
    Prepared* pPrepared = nullptr;
    try {
        pPrepared = &Find(db, sSql).second;
    } catch (const DatabaseError& e) {
        ThrowAs(e, std::string(e.what()) + " in: " + sSql);
    }
    return Run(db, *pPrepared, sSql, params);
}

int Database::Execute(KeptSql& sql, std::span<const DbValue> params) {
    if (!m_pStatements || sql.m_pFound == nullptr || sql.m_lStamp != m_pStatements->lStamp) {
        try {
            sql.m_pFound = &Statements::Find(*this, sql.m_sSql);
        } catch (const DatabaseError& e) {
            sql.m_pFound = nullptr;
            ThrowAs(e, std::string(e.what()) + " in: " + sql.m_sSql);
        }
        sql.m_lStamp = m_pStatements->lStamp;
    }
    return Statements::Run(*this, static_cast<Statements::Entry*>(sql.m_pFound)->second, sql.m_sSql, params);
}

int Database::Execute(const std::string& sSql, DbParams params) {
    return Statements::Execute(*this, sSql, std::span<const DbValue>(params.begin(), params.size()));
}

int Database::Execute(const std::string& sSql, const std::vector<DbValue>& params) {
    return Statements::Execute(*this, sSql, params);
}

void Database::ExecuteScript(const std::string& sSql) {
    // A script's statements are prepared and run one after another, each as a
    // statement of its own is (held rows written first, its transactions
    // followed), and never kept. What is held is written before it starts,
    // and the script as a whole counts as a change of everything.
    sqlite3* db = Raw().getHandle();
    WriteHeldRows();
    const char* p = sSql.c_str();
    const char* const pEnd = p + sSql.size();
    try {
        while (p < pEnd) {
            Marks marks;
            sqlite3_stmt* st = nullptr;
            const char* pTail = nullptr;
            Marks* pBefore = m_pMarking;
            m_pMarking = &marks;
            const int rc = sqlite3_prepare_v2(db, p, static_cast<int>(pEnd - p), &st, &pTail);
            m_pMarking = pBefore;
            if (rc != SQLITE_OK) {
                NoteResult(rc);
                sqlite3_finalize(st);
                throw DatabaseError(sqlite3_errmsg(db));
            }
            p = pTail ? pTail : pEnd;
            if (!st)
                continue; // a comment or white space
            marks.bWholeFile = marks.bAll = marks.bAll || IsVacuum(sqlite3_sql(st));
            try {
                if (!m_lostLevels.empty()) [[unlikely]]
                    FollowLoss(marks);
                const Running running(*this, marks, st);
                while (StepWritingHeld(st)) {
                }
            } catch (...) {
                sqlite3_finalize(st);
                throw;
            }
            sqlite3_finalize(st);
        }
    } catch (const DatabaseError& e) {
        MoveAll();
        ThrowAs(e, std::string("script failed: ") + e.what());
    }
    MoveAll();
}

DbRows Database::Statements::Query(Database& db, const std::string& sSql, std::span<const DbValue> params) {
    try {
        Prepared& p = Prepare(db, sSql, params);
        ResetWhenDone done(*p.pStatement);
        const Running running(db, p);
        return Collect(*p.pStatement, p.pColumns, p.iColumnsPreparing,
                       [](void* pDb, sqlite3_stmt* st) { return static_cast<Database*>(pDb)->StepWritingHeld(st); }, &db);
    } catch (const DatabaseError& e) {
        ThrowAs(e, std::string(e.what()) + " in: " + sSql);
    }
}

void Database::QueryEachCells(const std::string& sSql, std::span<const DbValue> params,
                              void (*pfnRow)(void*, const DbCells&), void* pContext) {
    try {
        Prepared& p = Statements::Prepare(*this, sSql, params);
        ResetWhenDone done(*p.pStatement);
        const Running running(*this, p);
        const DbCells cells(p.pStatement->Get(), &p.pColumns, &p.iColumnsPreparing);
        while (StepWritingHeld(p.pStatement->Get()))
            pfnRow(pContext, cells);
    } catch (const DatabaseError& e) {
        ThrowAs(e, std::string(e.what()) + " in: " + sSql);
    }
}

DbRows Database::Query(const std::string& sSql, DbParams params) {
    return Statements::Query(*this, sSql, std::span<const DbValue>(params.begin(), params.size()));
}

DbRows Database::Query(const std::string& sSql, const std::vector<DbValue>& params) {
    return Statements::Query(*this, sSql, params);
}

std::optional<DbRow> Database::QueryRow(const std::string& sSql, DbParams params) {
    DbRows rows = Query(sSql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

DbValue Database::QueryValue(const std::string& sSql, DbParams params) {
    auto row = QueryRow(sSql, params);
    if (!row || row->Size() == 0)
        return DbValue();
    return (*row)[0];
}

long long Database::LastInsertId() const {
    return m_pDb ? m_pDb->getLastInsertRowid() : 0;
}

void Database::NoteResult(int iResult) noexcept {
    // By the primary code: an extended one (SQLITE_CORRUPT_INDEX, ...) tells
    // the same of the file.
    if ((iResult & 0xff) == SQLITE_CORRUPT || (iResult & 0xff) == SQLITE_NOTADB)
        m_bToldDamaged = true;
}

bool Database::InTransaction() const { return m_pDb && sqlite3_get_autocommit(m_pDb->getHandle()) == 0; }

bool Database::TableExists(const std::string& sName) {
    // SQLite keeps its schema in memory by name and answers for tables only
    // (not views), case-insensitively, at once, where the query scans
    // sqlite_master row by row: a league has hundreds of tables and the
    // season's record checks ask for every player and year. The schema's own
    // tables, which sqlite_master does not list, are left to the query.
    const bool bInternal = sName.size() >= 7 && std::equal(sName.begin(), sName.begin() + 7, "sqlite_",
                                                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    if (m_pDb && !bInternal) {
        const int rc = sqlite3_table_column_metadata(m_pDb->getHandle(), "main", sName.c_str(), nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr);
        NoteResult(rc); // a table missing is SQLITE_ERROR; a schema that cannot be read says why
        return rc == SQLITE_OK;
    }
    return QueryValue("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {sName})
               .AsLong() > 0;
}

bool Database::ViewExists(const std::string& sName) {
    return QueryValue("SELECT COUNT(*) FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE", {sName})
               .AsLong() > 0;
}

Database::Transaction::Transaction(Database& db) : m_db(db) { m_db.Execute("BEGIN"); }

Database::Transaction::~Transaction() {
    if (!m_bDone)
        m_db.RollBackWhole();
}

void Database::Transaction::Commit() {
    const bool bOwnWrites = m_db.OwnWritesInTransaction();
    try {
        m_db.Execute("COMMIT");
    } catch (...) {
        m_bDone = true;
        if (m_db.RefusedCommitLostNothing(bOwnWrites))
            return;
        throw;
    }
    m_bDone = true;
}

Database::Savepoint::Savepoint(Database& db, std::string sName) : m_db(db), m_sName(std::move(sName)) {
    m_db.Execute("SAVEPOINT " + m_sName);
}

Database::Savepoint::~Savepoint() {
    if (m_bDone)
        return;
    // The outermost savepoint is the transaction: its rollback and release
    // would end in a commit, which another program reading the file refuses
    // as it refuses any, and the connection would stay inside a transaction
    // that every later write joined. Giving up the whole of it undoes the same.
    if (m_db.SavepointLevel(m_sName) == 1) {
        m_db.RollBackWhole();
        return;
    }
    try {
        m_db.Execute("ROLLBACK TO " + m_sName);
        m_db.Execute("RELEASE " + m_sName);
    } catch (...) {
    }
}

void Database::Savepoint::Release() {
    const bool bCommits = m_db.SavepointLevel(m_sName) == 1;
    const bool bOwnWrites = m_db.OwnWritesInTransaction();
    try {
        m_db.Execute("RELEASE " + m_sName);
    } catch (...) {
        if (bCommits) {
            m_bDone = true;
            if (m_db.RefusedCommitLostNothing(bOwnWrites))
                return;
        }
        throw;
    }
    m_bDone = true;
}

bool Database::OwnWritesInTransaction() const noexcept { return m_lOwnWrites != m_lOwnWritesBefore; }

bool Database::RefusedCommitLostNothing(bool bOwnWrites) noexcept {
    RollBackWhole();
    // Rows written for their owners alone go back to them with the rollback,
    // held as before: a transaction that wrote nothing else (a pass that only
    // read) kept nothing that is lost. An owner's own transaction, begun to
    // write what it holds, is told: the rows it meant to write stay unwritten.
    return !bOwnWrites && !m_bWritingHeld && !InTransaction();
}

void Database::RollBackWhole() noexcept {
    // Outside a transaction there is nothing to give up, unless SQLite gave
    // the program's up by itself: the rollback then tells the connection that
    // the program knows.
    if (!m_pDb || (sqlite3_get_autocommit(m_pDb->getHandle()) != 0 && m_lostLevels.empty()))
        return;
    try {
        Execute("ROLLBACK");
    } catch (...) {
        // SQLite leaves the transaction even when the undo fails; a
        // connection somehow still inside one is refused by every save.
    }
}

void Database::Compact() {
    const fs::path path = m_path;
    Close();
    CompactFile(path);
    Open(path);
}

bool Database::TestDatabase(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    try {
        SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
        SQLite::Statement st(db, "PRAGMA quick_check");
        return st.executeStep() && st.getColumn(0).getString() == "ok";
    } catch (const SQLite::Exception&) {
        return false;
    }
}

void Database::CompactFile(const fs::path& path) {
    const fs::path tmp = path.string() + ".compact";
    std::error_code ec;
    fs::remove(tmp, ec);
    try {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
        SQLite::Statement st(db, "VACUUM INTO ?");
        st.bind(1, tmp.string());
        st.exec();
    } catch (const SQLite::Exception& e) {
        fs::remove(tmp, ec);
        throw DatabaseError("cannot compact " + path.string() + ": " + e.what());
    }
    if (!TestDatabase(tmp)) {
        fs::remove(tmp, ec);
        throw DatabaseError("the compacted copy of " + path.string() + " failed its check");
    }
    // Through the durable-files layer, so the file-operation hook sees the one
    // step that changes the working database on disk.
    try {
        RenameDurable(tmp, path);
    } catch (const FileFormatError&) {
        fs::remove(tmp, ec);
        throw DatabaseError("cannot replace " + path.string() + " with its compacted copy");
    }
}

} // namespace platform
