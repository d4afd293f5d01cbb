#pragma once
// One SQLite database file. Every value that comes from outside the program is
// bound as a parameter; SQL text is only ever built from the program's own
// literals. Rows are read by column name or by position.
//
// Each statement is prepared once per SQL text and kept while the database is
// open: running the same text again resets it and binds the new parameters.
// A pass over many rows reads fastest inside one transaction.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error of a statement after which SQLite gave up the whole open
// transaction by itself, as it may on a full disk, an I/O error or running
// out of memory: everything since the outermost transaction or savepoint
// began is undone, not the statement alone, and the connection is outside any
// transaction. A step that passes over a failure of its own work must not pass
// over this one: the work before it is gone too.
class TransactionLost : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// One value of a row or of a bound parameter.
class DbValue {
public:
    DbValue() = default; // NULL
    DbValue(std::nullptr_t) {}
    DbValue(int v) : m_v(static_cast<long long>(v)) {}
    DbValue(long v) : m_v(static_cast<long long>(v)) {}
    DbValue(long long v) : m_v(v) {}
    DbValue(unsigned v) : m_v(static_cast<long long>(v)) {}
    DbValue(short v) : m_v(static_cast<long long>(v)) {}
    DbValue(bool v) : m_v(static_cast<long long>(v ? 1 : 0)) {}
    DbValue(double v) : m_v(v) {}
    DbValue(const char* v) : m_v(std::string(v)) {}
    DbValue(std::string v) : m_v(std::move(v)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool IsText() const { return std::holds_alternative<std::string>(m_v); }
    // A NULL reads as 0 or as the empty text; a real read as a whole number is
    // rounded half to even; text that is not a number reads as 0.
    long long AsLong() const;
    int AsInt() const { return static_cast<int>(AsLong()); }
    double AsDouble() const;
    std::string AsText() const;

    const std::variant<std::monostate, long long, double, std::string>& Raw() const { return m_v; }

private:
    std::variant<std::monostate, long long, double, std::string> m_v;
};

// The column names of a statement's rows, shared by all its rows, with an
// index that finds a name without regard to case in one look-up: wide rows are
// read by name many times over, and a scan of every name for each read cost
// more than the reading.
class DbColumns {
public:
    explicit DbColumns(std::vector<std::string> names);
    DbColumns(const DbColumns&) = delete;
    DbColumns& operator=(const DbColumns&) = delete;

    const std::vector<std::string>& Names() const { return m_names; }
    // The first column of the name, ignoring case; npos when there is none.
    std::size_t Find(std::string_view sName) const;

    struct FoldHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct FoldEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

private:
    std::vector<std::string> m_names;
    // Views of m_names, which never changes once made.
    std::unordered_map<std::string_view, std::size_t, FoldHash, FoldEqual> m_index;
};

class DbRow {
public:
    DbRow(std::shared_ptr<const DbColumns> pColumns, std::vector<DbValue> values)
        : m_pColumns(std::move(pColumns)), m_values(std::move(values)) {}

    std::size_t Size() const { return m_values.size(); }
    const DbValue& operator[](std::size_t i) const;
    // By column name, ignoring case as the old engine did. Unknown names throw.
    const DbValue& operator[](const std::string& sColumn) const;
    bool Has(const std::string& sColumn) const;
    // The value of the named column (ignoring case), or null when the row has none.
    const DbValue* Find(std::string_view sColumn) const;
    const std::vector<std::string>& Columns() const { return m_pColumns->Names(); }
    // The names as an object shared by the rows of a statement while its
    // names stay the same.
    const std::shared_ptr<const DbColumns>& ColumnSet() const { return m_pColumns; }

private:
    std::shared_ptr<const DbColumns> m_pColumns;
    std::vector<DbValue> m_values;
};

using DbRows = std::vector<DbRow>;
using DbParams = std::initializer_list<DbValue>;

// The cells of the row a query has just stepped to, read in place: valid only
// inside the call that hands them over. Each reads as a DbValue of the same
// cell would (AsLong, AsDouble).
class DbCells {
public:
    // pKeptColumns and piKeptPreparing: where the statement keeps its column
    // names between runs (see Columns).
    DbCells(void* pStatement, std::shared_ptr<const DbColumns>* pKeptColumns, int* piKeptPreparing)
        : m_pStatement(pStatement), m_pKeptColumns(pKeptColumns), m_piKeptPreparing(piKeptPreparing) {}
    int Count() const;
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind KindOf(int iColumn) const;
    long long AsLong(int iColumn) const;
    double AsDouble(int iColumn) const;
    // The names of the row's columns: the same object, run after run of the
    // statement, for as long as the names stay the same (as DbRow's), so that
    // a reader may work out where its columns stand once and know those
    // places by it.
    const std::shared_ptr<const DbColumns>& ColumnSet() const;

private:
    void* m_pStatement;
    std::shared_ptr<const DbColumns>* m_pKeptColumns;
    int* m_piKeptPreparing;
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file; bCreate makes a new empty one when missing.
    void Open(const std::filesystem::path& path, bool bCreate = false);
    void Close();
    bool IsOpen() const;
    const std::filesystem::path& Path() const { return m_path; }

    // Runs one statement; returns the number of rows it changed.
    int Execute(const std::string& sSql, DbParams params = {});
    int Execute(const std::string& sSql, const std::vector<DbValue>& params);
    // A text run many times over, holding the kept statement it was last found
    // as: a run through it skips finding the text among the kept ones, which
    // for a text of two thousand characters (a game's store runs a few dozen
    // such, a row at a time) cost about as much as binding its values. Found
    // on another connection, or before the kept statements started over, it
    // finds its text again.
    class KeptSql {
    public:
        explicit KeptSql(std::string sSql) : m_sSql(std::move(sSql)) {}
        const std::string& Text() const { return m_sSql; }

    private:
        friend class Database;
        std::string m_sSql;
        void* m_pFound = nullptr;
        std::uint64_t m_lStamp = 0;
    };
    int Execute(KeptSql& sql, std::span<const DbValue> params);
    // Runs a script of several statements of the program's own text (schemas).
    void ExecuteScript(const std::string& sSql);

    DbRows Query(const std::string& sSql, DbParams params = {});
    DbRows Query(const std::string& sSql, const std::vector<DbValue>& params);
    // Steps through the query's rows, handing each one's cells to fn in turn
    // without making rows of them: a pass over a whole table of numbers needs
    // neither the names nor a copy of every value.
    template <class Fn>
    void QueryEach(const std::string& sSql, Fn&& fn) {
        QueryEachCells(sSql, {}, [](void* p, const DbCells& cells) { (*static_cast<std::remove_reference_t<Fn>*>(p))(cells); },
                       &fn);
    }
    // The same with parameters, for a query run many times over.
    template <class Fn>
    void QueryEach(const std::string& sSql, DbParams params, Fn&& fn) {
        QueryEachCells(sSql, std::span<const DbValue>(params.begin(), params.size()),
                       [](void* p, const DbCells& cells) { (*static_cast<std::remove_reference_t<Fn>*>(p))(cells); },
                       &fn);
    }
    // The first row, if any.
    std::optional<DbRow> QueryRow(const std::string& sSql, DbParams params = {});
    // The first column of the first row; NULL when there is no row.
    DbValue QueryValue(const std::string& sSql, DbParams params = {});

    long long LastInsertId() const;
    // Whether a transaction is open on the database.
    bool InTransaction() const;
    bool TableExists(const std::string& sName);
    bool ViewExists(const std::string& sName);

    // Groups bulk writes; rolls back unless committed. A commit that cannot
    // be made (another program reading the file holds it, the disk refuses)
    // ends the transaction, all of it undone: never does the connection stay
    // inside one that later writes would join. It throws, unless the
    // transaction only read (rows held in memory may have been written for
    // the reads): then nothing was lost, the rows held again by their owners.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        void Commit();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Database& m_db;
        bool m_bDone = false;
    };

    // A named savepoint: nested inside a running transaction, or a transaction
    // of its own. Rolls back to where it began unless released. Names are the
    // program's own literals. The release of the outermost one is the
    // transaction's commit, and one refused ends it as a Transaction's does.
    class Savepoint {
    public:
        Savepoint(Database& db, std::string sName);
        ~Savepoint();
        void Release();
        Savepoint(const Savepoint&) = delete;
        Savepoint& operator=(const Savepoint&) = delete;

    private:
        Database& m_db;
        std::string m_sName;
        bool m_bDone = false;
    };

    // Rewrites the open database compactly: the compact copy is written beside it
    // and then renamed over it, so a failure leaves the original as it was.
    void Compact();

    // True when the file is a readable SQLite database that passes a quick check.
    static bool TestDatabase(const std::filesystem::path& path);
    // Compacts a closed database file the same safe way.
    static void CompactFile(const std::filesystem::path& path);

    SQLite::Database& Raw();

    // ---- Whether a table may have changed ----
    // A copy of a table's rows kept in memory stays current while this counter
    // of the table (by name, without regard to case) stands where it stood when
    // the copy was made or last brought up to date. It moves whenever the table
    // may have changed through this connection, found from what SQLite reports
    // of each statement as it prepares it rather than from the text: every run
    // of a statement that writes the table (also through a trigger or a view),
    // makes, drops or renames tables or attaches a file; a rollback (asked for
    // or made by an error) to before the table was written, counted from the
    // savepoint rolled back to or from the whole transaction's start; a
    // script; opening and closing. The pointer stays valid for the life of
    // the Database.
    const std::uint64_t* ChangeCounter(std::string_view sTable);
    // Moves every counter when another connection has committed to the file
    // since this was last asked: called before a kept copy is trusted.
    void SeeOtherConnections();

    // ---- Rows held in memory ahead of their table ----
    // An owner may hold changes of a table in memory and write them later, as
    // long as nothing sees the table or the file without them. Before any
    // statement of the connection steps that reads or writes the table (also
    // through a view, a trigger or a subquery, or when SQLite prepares it anew
    // inside the step), indexes or triggers it, attaches or detaches a file,
    // alters a table or vacuums, and before a script, closing or
    // WriteHeldRows, the owner is asked to write what it holds (WriteHeld).
    // Its own writes there ask no one again. A failed write is that
    // statement's error. The owner is told of the connection's transactions
    // and savepoints as they begin, end or are rolled back, so that what it
    // holds can follow the table's undo.
    class HeldRows {
    public:
        virtual ~HeldRows() = default;
        virtual bool Holding() const = 0;
        // Writes every held change to the table; throws DatabaseError when it cannot.
        virtual void WriteHeld(Database& db) = 0;
        // A transaction or savepoint began; iLevels are open now.
        virtual void LevelBegun(std::size_t iLevels) = 0;
        // The levels above iLevels ended and their work became the level
        // iLevels's (with 0, it is committed).
        virtual void LevelsReleased(std::size_t iLevels) = 0;
        // Everything done since level iLevel (counted from 1) began is undone;
        // the levels above it are gone, and iLevels are open now (iLevel
        // itself stays open after a rollback to a savepoint).
        virtual void LevelsRolledBack(std::size_t iLevel, std::size_t iLevels) = 0;
        // The Database is going away (its rows written when it closed).
        virtual void ConnectionEnded() = 0;
    };
    // The owner of the rows held for sTable (by name, without regard to
    // case); null gives the table up. One owner a table.
    void HoldRowsOf(std::string_view sTable, HeldRows* pOwner);
    // Every owner writes what it holds: before the file is read or copied
    // other than through this connection.
    void WriteHeldRows();
    // Transactions and savepoints open on the connection, the outermost first.
    std::size_t OpenLevels() const { return m_levels.size(); }

    // ---- Work SQLite gave up ----
    // Once SQLite has given up an open transaction by itself (the statement
    // failed with TransactionLost), the program is expected to roll it back:
    // a ROLLBACK, or a ROLLBACK TO of its outermost savepoint, with only the
    // releases and rollbacks of the savepoints inside it before. Any other
    // statement it runs first goes on as though the work were still there,
    // outside any transaction, and the connection calls this once, with the
    // error that lost the work, before that statement runs (which then runs as
    // it would). Closing gives the transaction up as closing would. None is
    // called while none is set; the setting outlives closing and opening.
    using WentOnAfterLoss = std::function<void(const std::string& sError)>;
    void SetWentOnAfterLoss(WentOnAfterLoss fn) { m_fnWentOnAfterLoss = std::move(fn); }

    // ---- Damage SQLite has told of ----
    // Whether SQLite has failed a statement of the connection, or the reading
    // of its schema, because the file is damaged ("database disk image is
    // malformed", "file is not a database"), reading or writing, since the
    // mark was last put away. The mark outlives closing and opening (the file
    // is still the one found damaged): its owner puts it away once the file
    // at the path is another, and back with the file it was told of.
    bool ToldDamaged() const { return m_bToldDamaged; }
    void SetToldDamaged(bool bDamaged) { m_bToldDamaged = bDamaged; }

    // ---- A disk that refuses writes (for tests) ----
    // While one is installed, every connection asks it, with the statement's
    // text, before a statement that changes its file runs (a write or a
    // change of the schema; the ends of transactions pass); when it answers
    // true the statement fails as one the disk refused does: a DatabaseError
    // "disk I/O error in: " and the text. An empty function takes it away.
    // The game never installs one.
    using WriteRefusal = std::function<bool(const std::string& sSql)>;
    static void SetWriteRefusal(WriteRefusal fnRefuse);

private:
    struct Statements;
    struct Prepared;
    struct Marks;
    class Running;
    static int Authorize(void* pDb, int iAction, const char* a1, const char* a2, const char* a3, const char* a4);
    // A table's change counter, and the stamp of the last change a rollback
    // could undo (none for a counter only asked for since it was made).
    struct Counter {
        std::uint64_t lCount = 0;
        std::uint64_t lChanged = 0;
    };
    // An open transaction or savepoint by name ("" for a transaction begun by
    // BEGIN), and the stamp when it began: a rollback to it undoes nothing
    // stamped before.
    struct Level {
        std::string sName;
        std::uint64_t lBegan = 0;
    };
    Counter& CounterOf(std::string_view sTable);
    // Gives up the open transaction whole, as a failed commit or an outermost
    // savepoint's rollback must; a rollback that fails is passed over.
    void RollBackWhole() noexcept;
    // The same after a commit that failed; true when nothing of the program's
    // own was in the transaction (bOwnWrites, as counted before the commit
    // ran: a refused commit can leave the count as it finds the connection
    // after), only rows held in memory that their owners hold again.
    bool RefusedCommitLostNothing(bool bOwnWrites) noexcept;
    // Whether the open transaction holds writes of the program's own (other
    // than rows written for their owners).
    bool OwnWritesInTransaction() const noexcept;
    void NoteWrite(const char* sTable);
    void NoteRun(const Marks& marks);
    void MoveAll();
    // Moves every counter changed since the stamp, which a rollback to it undid.
    void MoveChangedSince(std::uint64_t lStamp);
    // Where a rollback statement of these marks undoes from.
    std::uint64_t RolledBackFrom(const Marks& marks) const;
    // The latest open savepoint of the name, as SQLite finds it, counted from
    // 1; 0 for none.
    std::size_t SavepointLevel(const std::string& sName) const;
    // A counter moved for a change of its table, which a rollback may undo.
    static void StampChange(Counter& counter);
    void QueryEachCells(const std::string& sSql, std::span<const DbValue> params,
                        void (*pfnRow)(void*, const DbCells&), void* pContext);
    // Held rows written before a statement of these marks steps.
    void WriteHeldFor(const Marks& marks);
    void WriteHeldBy(std::size_t iOwner);
    // One step of a statement run under marks: a step whose preparing anew
    // was refused for held rows steps again once they are written.
    bool StepWritingHeld(void* pStatement);
    // Follows a transaction or savepoint statement that ran, and what SQLite
    // says of the transaction after any statement; bEndFailed after a COMMIT
    // or RELEASE that failed.
    void FollowLevels(const Marks& marks, bool bEndFailed = false);
    void EndLevels(bool bRolledBack);
    // A rollback SQLite is making: one the program did not ask for, of an
    // open transaction, loses the program's levels.
    void NoteRollback();
    // A statement of these marks about to run while a loss stands: the
    // program's rollback of the lost levels, or its going on past them.
    void FollowLoss(const Marks& marks);
    // The kept statement of a text, reset and with the parameters bound.
    Prepared& Prepare(const std::string& sSql, const std::vector<DbValue>& params);
    // Marks the connection told damaged when SQLite's result code says so.
    void NoteResult(int iResult) noexcept;

    std::unique_ptr<SQLite::Database> m_pDb;
    std::unique_ptr<Statements> m_pStatements;
    std::filesystem::path m_path;
    // The change counters by lower-case table name; entries are never removed.
    std::unordered_map<std::string, Counter> m_counters;
    // The statement being prepared or run, which takes what the authorizer
    // reports; none, and a write counts at once.
    Marks* m_pMarking = nullptr;
    std::uint64_t m_lMarked = 0;   // reports taken, to tell a preparing inside a step
    std::uint64_t m_lQuiet = 0;    // the stamp when the connection was last outside a transaction
    std::uint64_t m_lMovedAll = 0; // the stamp when every counter last moved
    long long m_lDataVersion = -1; // the file's data version last seen; -1 unknown
    std::uint64_t m_lOutsideRuns = 0; // statements run outside a transaction (and ends of one)
    std::uint64_t m_lVersionSeenAt = 0;
    bool m_bVersionSeenInTransaction = false;
    struct Holder {
        const Counter* pCounter;
        HeldRows* pOwner;
    };
    std::vector<Holder> m_holders;
    // The open transaction and savepoints, outermost first.
    std::vector<Level> m_levels;
    bool m_bWritingHeld = false;   // an owner is writing: its statements ask no one
    // Statements run that write, other than an owner's of held rows; their
    // count when the open transaction began.
    std::uint64_t m_lOwnWrites = 0;
    std::uint64_t m_lOwnWritesBefore = 0;
    Marks* m_pStepping = nullptr;  // the statement stepping, whose preparing anew is watched
    bool m_bRefusedForHeld = false; // a preparing inside a step was refused for held rows
    // The program's levels SQLite gave up by itself, outermost first ("" for a
    // BEGIN), until the program rolls them back or goes on past them; the
    // error that lost them; whether the step running lost them.
    std::vector<std::string> m_lostLevels;
    std::string m_sLostBy;
    bool m_bLostInStep = false;
    WentOnAfterLoss m_fnWentOnAfterLoss;
    bool m_bToldDamaged = false;
};

} // namespace platform
