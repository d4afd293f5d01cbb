#include "platform/Database.h"

#include "support/CommitRefusingDisk.h"
#include "support/ReadLock.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {
struct DatabaseTest : ::testing::Test {
    testing_support::TempFolders folders;
    fs::path path = folders.DataFolder() / "stats.dat";
    Database db;
    void SetUp() override {
        db.Open(path, true);
        db.ExecuteScript("CREATE TABLE Teams (Id INTEGER PRIMARY KEY, School TEXT COLLATE NOCASE, Prestige REAL);"
                         "CREATE VIEW TopTeams AS SELECT * FROM Teams WHERE Prestige > 50;");
    }
};
} // namespace

TEST_F(DatabaseTest, BoundParametersCarryTypedTextWithoutChangingTheSql) {
    db.Execute("INSERT INTO Teams (Id, School, Prestige) VALUES (?, ?, ?)", {1, "O'Brien State", 60.5});
    db.Execute("INSERT INTO Teams (Id, School, Prestige) VALUES (?, ?, ?)", {2, "x'); DROP TABLE Teams; --", 10});
    EXPECT_TRUE(db.TableExists("teams"));
    auto rows = db.Query("SELECT Id, School, Prestige FROM Teams ORDER BY Id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["school"].AsText(), "O'Brien State");
    EXPECT_EQ(rows[0][2].AsDouble(), 60.5);
    EXPECT_EQ(rows[1][1].AsText(), "x'); DROP TABLE Teams; --");
    // Text compared without regard to case where the column says so.
    EXPECT_EQ(db.QueryValue("SELECT Id FROM Teams WHERE School = ?", {"o'brien state"}).AsLong(), 1);
    EXPECT_TRUE(db.ViewExists("TopTeams"));
    EXPECT_FALSE(db.ViewExists("Teams"));
}

// Tables answer by name in any case; views, dropped tables, names of no table
// and the schema's own table do not.
TEST_F(DatabaseTest, TableExistsAnswersForTablesAlone) {
    db.Execute("CREATE TABLE PlayerStats2030 (PlayerId INTEGER)");
    db.Execute("CREATE TABLE Gone (Id INTEGER)");
    db.Execute("DROP TABLE Gone");
    const std::pair<const char*, bool> cases[] = {
        {"PlayerStats2030", true}, {"playerstats2030", true}, {"TEAMS", true},  {"TopTeams", false},
        {"Gone", false},           {"PlayerStats2031", false}, {"", false},     {"sqlite_master", false},
    };
    for (const auto& [sName, bTable] : cases)
        EXPECT_EQ(db.TableExists(sName), bTable) << sName;
}

TEST_F(DatabaseTest, NullsMissingRowsAndBadColumnsHaveDefinedAnswers) {
    db.Execute("INSERT INTO Teams (Id) VALUES (1)");
    auto row = db.QueryRow("SELECT School, Prestige FROM Teams WHERE Id = 1");
    ASSERT_TRUE(row);
    EXPECT_TRUE((*row)[0].IsNull());
    EXPECT_EQ((*row)[0].AsText(), "");
    EXPECT_EQ((*row)[1].AsLong(), 0);
    EXPECT_THROW((*row)["Nickname"], DatabaseError);
    EXPECT_THROW((*row)[5], DatabaseError);
    EXPECT_FALSE(db.QueryRow("SELECT * FROM Teams WHERE Id = 99"));
    EXPECT_TRUE(db.QueryValue("SELECT Id FROM Teams WHERE Id = 99").IsNull());
    EXPECT_THROW(db.Execute("SELECT * FROM NoSuchTable"), DatabaseError);
}

// A cell read in place answers as the row's value of the same cell, for every
// storage class: a column without a declared type keeps each as given.
TEST_F(DatabaseTest, CellsReadInPlaceAnswerAsTheRowsValues) {
    db.Execute("CREATE TABLE Mixed (Seq INTEGER PRIMARY KEY, V)");
    db.Execute("INSERT INTO Mixed (V) VALUES (NULL), (0), (7), (-3), (9007199254740993), (9223372036854775807), "
               "(-9223372036854775808), (2.5), (3.5), (-2.5), (0.49999999999999994), (1e300), ('12'), (' 4.5'), "
               "('-7.5x'), ('abc'), (''), ('9223372036854775807'), (x'3132'), (x'')");
    const auto rows = db.Query("SELECT V, Seq FROM Mixed ORDER BY Seq");
    ASSERT_EQ(rows.size(), 20u);
    std::size_t n = 0;
    db.QueryEach("SELECT V, Seq FROM Mixed ORDER BY Seq", [&](const DbCells& cells) {
        ASSERT_LT(n, rows.size());
        const DbValue& v = rows[n++][0];
        SCOPED_TRACE(v.AsText());
        EXPECT_EQ(cells.Count(), 2);
        EXPECT_EQ(cells.AsLong(0), v.AsLong());
        const double d = cells.AsDouble(0);
        EXPECT_TRUE(d == v.AsDouble() || (d != d && v.AsDouble() != v.AsDouble()));
        // The same cell read again, and its neighbour, answer alike.
        EXPECT_EQ(cells.AsLong(0), v.AsLong());
        EXPECT_EQ(cells.AsLong(1), static_cast<long long>(n));
    });
    EXPECT_EQ(n, rows.size());
    // The classes the rows hold are the ones the reads were asked of.
    EXPECT_TRUE(rows[0][0].IsNull());
    EXPECT_EQ(rows[5][0].AsLong(), 9223372036854775807LL);
    EXPECT_EQ(rows[7][0].AsLong(), 2); // half to even
    EXPECT_EQ(rows[8][0].AsLong(), 4);
    EXPECT_TRUE(rows[12][0].IsText());
    EXPECT_EQ(rows[13][0].AsLong(), 4);
}

TEST_F(DatabaseTest, TransactionsCommitOrRollBack) {
    {
        Database::Transaction t(db);
        db.Execute("INSERT INTO Teams (Id) VALUES (1)");
    } // not committed
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams").AsLong(), 0);
    {
        Database::Transaction t(db);
        for (int i = 1; i <= 100; ++i)
            db.Execute("INSERT INTO Teams (Id) VALUES (?)", {i});
        t.Commit();
    }
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams").AsLong(), 100);
}

TEST_F(DatabaseTest, CompactionKeepsTheDataAndTestTellsGoodFromBad) {
    for (int i = 1; i <= 200; ++i)
        db.Execute("INSERT INTO Teams (Id, School) VALUES (?, ?)", {i, std::string(200, 'a')});
    db.Execute("DELETE FROM Teams WHERE Id > 10");
    db.Compact();
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams").AsLong(), 10);
    EXPECT_FALSE(fs::exists(path.string() + ".compact"));
    db.Close();
    EXPECT_TRUE(Database::TestDatabase(path));

    const fs::path junk = folders.DataFolder() / "junk.dat";
    std::ofstream(junk) << "not a database";
    EXPECT_FALSE(Database::TestDatabase(junk));
    EXPECT_FALSE(Database::TestDatabase(folders.DataFolder() / "missing.dat"));
    EXPECT_THROW(Database::CompactFile(junk), DatabaseError);
    EXPECT_THROW(db.Open(folders.DataFolder() / "missing.dat"), DatabaseError);
}

// Statements are prepared once per text and run again with new parameters; a
// kept statement must answer exactly as a freshly prepared one would.
TEST_F(DatabaseTest, AKeptStatementAnswersAsANewOneWould) {
    // Parameters of an earlier run do not linger.
    EXPECT_EQ(db.QueryValue("SELECT ? IS NULL", {5}).AsLong(), 0);
    EXPECT_EQ(db.QueryValue("SELECT ? IS NULL").AsLong(), 1);

    // A run that failed leaves the statement usable.
    const std::string sInsert = "INSERT INTO Teams (Id, School) VALUES (?, ?)";
    db.Execute(sInsert, {1, "A"});
    EXPECT_THROW(db.Execute(sInsert, {1, "again"}), DatabaseError);
    db.Execute(sInsert, {2, "B"});
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams").AsLong(), 2);

    // Texts run in turn, more of them than are looked at first, and more
    // texts than are kept, so that the kept statements start over while one
    // text is being run again and again: each run answers for its own text.
    const std::string sNext = "SELECT ? + 1";
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(db.QueryValue("SELECT " + std::to_string(i)).AsLong(), i);
        ASSERT_EQ(db.QueryValue(sNext, {i}).AsLong(), i + 1);
        ASSERT_EQ(db.QueryValue("SELECT ? * 2", {i}).AsLong(), 2 * i);
        ASSERT_EQ(db.QueryValue("SELECT ? - 1", {i}).AsLong(), i - 1);
        ASSERT_EQ(db.QueryValue("SELECT ? || 'x'", {i}).AsText(), std::to_string(i) + "x");
        ASSERT_EQ(db.QueryValue("SELECT ? + 2", {i}).AsLong(), i + 2);
    }

    // A mark given the same value as in the last run keeps it; a value equal
    // in number but not in kind (whole, real, NULL, text) is
    // bound anew, and a run with fewer values leaves the rest NULL.
    const std::string sKinds = "SELECT typeof(?1) || ':' || quote(?1) || ':' || quote(?2)";
    const std::vector<std::pair<std::vector<DbValue>, std::string>> runs = {
        {{0, 7}, "integer:0:7"},          {{0, 7}, "integer:0:7"},  {{0.0, 7}, "real:0.0:7"},
        {{0.5, 7}, "real:0.5:7"},         {{0.5, 8}, "real:0.5:8"},  {{DbValue(), 8}, "null:NULL:8"},
        {{"0", 7}, "text:'0':7"},         {{"0", 7}, "text:'0':7"},  {{0}, "integer:0:NULL"},
        {{0, 7}, "integer:0:7"},
    };
    for (const auto& [params, sWant] : runs)
        EXPECT_EQ(db.Query(sKinds, params).at(0)[0].AsText(), sWant);
    // A bind refused (one value too many) leaves no mark thought bound.
    EXPECT_THROW(db.Query(sKinds, {1, 2, 3}), DatabaseError);
    EXPECT_EQ(db.Query(sKinds, {1, 2}).at(0)[0].AsText(), "integer:1:2");

    // A change of the schema shows in the next run, columns included.
    const std::string sAll = "SELECT * FROM Teams WHERE Id = ?";
    EXPECT_FALSE(db.QueryRow(sAll, {1})->Has("Nickname"));
    db.ExecuteScript("ALTER TABLE Teams ADD COLUMN Nickname TEXT DEFAULT 'Owls';");
    EXPECT_EQ((*db.QueryRow(sAll, {1}))["Nickname"].AsText(), "Owls");

    // Done with, a kept statement holds no lock: another connection can write.
    Database other;
    other.Open(path);
    EXPECT_EQ(db.Query("SELECT Id FROM Teams ORDER BY Id").size(), 2u);
    other.Execute("UPDATE Teams SET School = ? WHERE Id = 1", {"Changed"});
    EXPECT_EQ(db.QueryValue("SELECT School FROM Teams WHERE Id = ?", {1}).AsText(), "Changed");
    // Another connection's change of the schema shows as well: the kept
    // statement is prepared again, and its rows' names are read again.
    other.ExecuteScript("ALTER TABLE Teams RENAME COLUMN Nickname TO Mascot;");
    const auto renamed = db.QueryRow(sAll, {1});
    EXPECT_EQ((*renamed)["Mascot"].AsText(), "Owls");
    EXPECT_FALSE(renamed->Has("Nickname"));

    // Closed and opened again on another file, nothing of the first one is used.
    db.Close();
    const fs::path second = folders.DataFolder() / "second.dat";
    db.Open(second, true);
    EXPECT_THROW(db.Query(sAll, {1}), DatabaseError);
    EXPECT_FALSE(db.InTransaction());
    Database::Transaction t(db);
    EXPECT_TRUE(db.InTransaction());
}

// A database file may come from someone else: every connection distrusts its
// schema and lets no statement write the schema or the file around the engine.
TEST_F(DatabaseTest, EveryConnectionIsDefensive) {
    EXPECT_EQ(db.QueryValue("PRAGMA trusted_schema").AsLong(), 0);
    db.Execute("PRAGMA writable_schema = ON");
    EXPECT_THROW(db.Execute("UPDATE sqlite_master SET sql = 'CREATE TABLE Teams (x)' WHERE name = 'Teams'"),
                 DatabaseError);
    db.Close();
    db.Open(path);
    EXPECT_EQ(db.QueryValue("PRAGMA trusted_schema").AsLong(), 0);
    EXPECT_TRUE(db.TableExists("Teams"));
}

// A kept copy of a table trusts the table's change counter: it must move on
// everything that can change the table's rows through the connection, and
// only then, or a copy would go stale or be read again for nothing.
TEST_F(DatabaseTest, ATablesChangeCounterMovesWhenTheTableMayHaveChanged) {
    db.ExecuteScript("CREATE TABLE Season (PlayerId INTEGER, Games INTEGER DEFAULT 0);"
                     "CREATE TABLE Other (Id INTEGER);"
                     "CREATE TABLE Log (Id INTEGER);"
                     "CREATE TRIGGER other_counts AFTER INSERT ON Log BEGIN "
                     "UPDATE Season SET Games = Games + 1; END;"
                     "CREATE VIEW SeasonView AS SELECT * FROM Season;"
                     "CREATE TRIGGER view_writes INSTEAD OF INSERT ON SeasonView BEGIN "
                     "INSERT INTO Season (PlayerId) VALUES (NEW.PlayerId); END;"
                     "INSERT INTO Season (PlayerId) VALUES (1);");
    struct Case {
        const char* sWhat;
        std::vector<const char*> statements;
        bool bMoves;
    };
    const Case cases[] = {
        {"an insert", {"INSERT INTO Season (PlayerId) VALUES (2)"}, true},
        {"an update of no row", {"UPDATE Season SET Games = 3 WHERE PlayerId = 99"}, true},
        {"a delete", {"DELETE FROM Season WHERE PlayerId = 99"}, true},
        {"a read, also through the view", {"SELECT * FROM Season", "SELECT COUNT(*) FROM SeasonView"}, false},
        {"a write of another table", {"INSERT INTO Other VALUES (1)"}, false},
        {"a trigger of another table", {"INSERT INTO Log VALUES (1)"}, true},
        {"a write through the view", {"INSERT INTO SeasonView (PlayerId) VALUES (3)"}, true},
        {"another table renamed", {"ALTER TABLE Other RENAME TO Other2", "ALTER TABLE Other2 RENAME TO Other"}, true},
        {"a transaction of other writes rolled back",
         {"BEGIN", "INSERT INTO Other VALUES (2)", "ROLLBACK"}, false},
        {"a read-only savepoint rolled back", {"SAVEPOINT s", "SELECT * FROM Season", "ROLLBACK TO s", "RELEASE s"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        const std::uint64_t* p = db.ChangeCounter("season");
        const std::uint64_t lBefore = *p;
        for (const char* s : c.statements)
            db.Query(s);
        EXPECT_EQ(*p != lBefore, c.bMoves);
        EXPECT_EQ(db.ChangeCounter("SEASON"), p);
    }

    // A rollback moves the counter again when the table was written since the
    // connection was last outside a transaction, by a savepoint as by a
    // transaction, and whether it was asked for or made by the destructor.
    const std::uint64_t* p = db.ChangeCounter("Season");
    for (const bool bSavepoint : {false, true}) {
        SCOPED_TRACE(bSavepoint ? "savepoint" : "transaction");
        std::uint64_t lWritten = 0;
        {
            std::optional<Database::Transaction> t;
            std::optional<Database::Savepoint> s;
            if (bSavepoint)
                s.emplace(db, "inner");
            else
                t.emplace(db);
            db.Execute("UPDATE Season SET Games = 9");
            lWritten = *p;
        }
        EXPECT_NE(*p, lWritten);
        EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Season WHERE Games = 9").AsLong(), 0);
    }
    // A write committed before a transaction began is not undone by its rollback.
    db.Execute("UPDATE Season SET Games = 1");
    const std::uint64_t lCommitted = *p;
    {
        Database::Transaction t(db);
        db.Execute("INSERT INTO Other VALUES (3)");
    }
    EXPECT_EQ(*p, lCommitted);

    // A kept statement prepared before a trigger existed writes through it
    // once SQLite has prepared it again.
    db.Execute("INSERT INTO Other VALUES (4)");
    db.Execute("CREATE TRIGGER late AFTER INSERT ON Other BEGIN UPDATE Season SET Games = 0; END");
    std::uint64_t lBefore = *p;
    db.Execute("INSERT INTO Other VALUES (4)");
    EXPECT_NE(*p, lBefore);
    lBefore = *p;
    db.Execute("INSERT INTO Other VALUES (4)");
    EXPECT_NE(*p, lBefore);

    // A script, closing and opening, and another connection's commit.
    lBefore = *p;
    db.ExecuteScript("SELECT 1");
    EXPECT_NE(*p, lBefore);
    lBefore = *p;
    db.Close();
    db.Open(path);
    EXPECT_NE(*p, lBefore);
    db.SeeOtherConnections();
    lBefore = *p;
    db.SeeOtherConnections();
    EXPECT_EQ(*p, lBefore);
    Database other;
    other.Open(path);
    other.Execute("UPDATE Season SET Games = 5");
    db.SeeOtherConnections();
    EXPECT_NE(*p, lBefore);
    // Also when first asked inside a transaction begun after the commit.
    lBefore = *p;
    other.Execute("UPDATE Season SET Games = 6");
    {
        Database::Transaction t(db);
        db.SeeOtherConnections();
        EXPECT_NE(*p, lBefore);
        lBefore = *p;
        db.SeeOtherConnections();
        EXPECT_EQ(*p, lBefore);
    }
    other.Execute("UPDATE Season SET Games = 7");
    {
        Database::Transaction t(db);
        db.SeeOtherConnections();
        EXPECT_NE(*p, lBefore);
    }
}

namespace {
// A kept copy of one table's total, read again only when its counter moved,
// as the game's table copies are.
struct KeptTotal {
    Database& db;
    std::string sTable;
    const std::uint64_t* p = db.ChangeCounter(sTable);
    std::uint64_t lStamp = 0;
    long long llTotal = 0;
    int iReads = 0;
    long long Now() { return db.QueryValue("SELECT TOTAL(n) FROM " + sTable).AsLong(); }
    long long Total() {
        if (iReads == 0 || lStamp != *p) {
            lStamp = *p;
            llTotal = Now();
            ++iReads;
        }
        return llTotal;
    }
};
} // namespace

// A rollback moves the counters of the tables it undid changes of, counted
// from the start of the savepoint rolled back to (or of the whole transaction),
// and leaves the others: a copy read before stays in use, and none goes stale.
TEST_F(DatabaseTest, ARollbackMovesTheCountersOfWhatItUndidOnly) {
    db.ExecuteScript("CREATE TABLE A (n INTEGER); CREATE TABLE B (n INTEGER); CREATE TABLE C (n INTEGER);"
                     "INSERT INTO A VALUES (1); INSERT INTO B VALUES (10); INSERT INTO C VALUES (100);");
    KeptTotal a{db, "A"}, b{db, "B"}, c{db, "C"};
    const auto run = [&](std::initializer_list<const char*> statements) {
        for (const char* s : statements)
            db.Execute(s);
        // Whatever moved or stayed, no copy may differ from its table.
        for (KeptTotal* k : {&a, &b, &c})
            EXPECT_EQ(k->Total(), k->Now()) << k->sTable;
    };
    const auto reads = [&] { return std::vector<int>{a.iReads, b.iReads, c.iReads}; };
    run({});
    using V = std::vector<int>;

    {
        SCOPED_TRACE("a rollback to an inner savepoint");
        run({"SAVEPOINT outer", "UPDATE A SET n = 2", "SAVEPOINT inner", "UPDATE B SET n = 20"});
        const V before = reads();
        run({"ROLLBACK TO inner"});
        // A was written before the inner savepoint, C not at all.
        EXPECT_EQ(reads(), (V{before[0], before[1] + 1, before[2]}));
        EXPECT_EQ(b.Total(), 10);
        EXPECT_EQ(a.Total(), 2);
        run({"UPDATE B SET n = 21"});
        run({"ROLLBACK TO inner"}); // still open after the first
        EXPECT_EQ(b.Total(), 10);
        const V inner = reads();
        run({"ROLLBACK TO outer"});
        EXPECT_EQ(reads()[0], inner[0] + 1);
        EXPECT_EQ(reads()[2], inner[2]);
        EXPECT_EQ(a.Total(), 1);
        run({"RELEASE outer"});
    }
    {
        SCOPED_TRACE("the latest savepoint of a name, with a table changed before the transaction");
        run({"UPDATE C SET n = 101", "BEGIN", "UPDATE A SET n = 3", "SAVEPOINT s", "UPDATE B SET n = 30",
             "SAVEPOINT S", "UPDATE B SET n = 31"});
        const V before = reads();
        run({"ROLLBACK TO s"});
        EXPECT_EQ(reads(), (V{before[0], before[1] + 1, before[2]}));
        EXPECT_EQ(b.Total(), 30);
        run({"ROLLBACK"});
        // The whole transaction undoes A and B; C was committed before it.
        EXPECT_EQ(reads()[0], before[0] + 1);
        EXPECT_EQ(reads()[2], before[2]);
        EXPECT_EQ(a.Total(), 1);
        EXPECT_EQ(b.Total(), 10);
        EXPECT_EQ(c.Total(), 101);
    }
    {
        SCOPED_TRACE("changes kept by a release, and a savepoint given up by its destructor");
        run({"SAVEPOINT keep", "UPDATE A SET n = 4", "RELEASE keep"});
        EXPECT_EQ(a.Total(), 4);
        db.Execute("BEGIN");
        {
            Database::Savepoint sp(db, "given_up");
            run({"UPDATE C SET n = 104"});
        }
        run({});
        EXPECT_EQ(c.Total(), 101);
        run({"UPDATE A SET n = 5", "COMMIT"});
        EXPECT_EQ(a.Total(), 5);
    }
    {
        SCOPED_TRACE("a counter first asked for inside a savepoint");
        db.ExecuteScript("CREATE TABLE D (n INTEGER); INSERT INTO D VALUES (7);"
                         "CREATE TABLE F (n INTEGER); INSERT INTO F VALUES (9);");
        db.Close();
        db.Open(path); // no counter of D or F yet
        run({"SAVEPOINT s"});
        KeptTotal d{db, "D"};
        EXPECT_EQ(d.Total(), 7);
        run({"ROLLBACK TO s", "RELEASE s"});
        // Nothing wrote D, so its copy stays in use.
        EXPECT_EQ(d.Total(), 7);
        EXPECT_EQ(d.iReads, 1);
        // A rename may bring a name a counter made afterwards stands for: its
        // undoing moves that counter too.
        run({"SAVEPOINT s", "ALTER TABLE F RENAME TO G", "ALTER TABLE D RENAME TO F"});
        KeptTotal f{db, "F"};
        EXPECT_EQ(f.Total(), 7);
        run({"ROLLBACK TO s", "RELEASE s"});
        EXPECT_EQ(f.Total(), 9);
    }
}

namespace {
// An owner that holds one row of Teams (Id 9) until it is asked for it, and
// logs what it is told of transactions.
struct HoldingOne : Database::HeldRows {
    bool bHolding = false;
    bool bFail = false;
    bool bOwnSavepoint = false; // the row is written under a savepoint of the owner's
    int iWrites = 0;
    std::vector<std::string> log;
    bool Holding() const override { return bHolding; }
    void WriteHeld(Database& db) override {
        if (bFail)
            throw DatabaseError("the held row cannot be written");
        ++iWrites;
        std::optional<Database::Savepoint> sp;
        if (bOwnSavepoint)
            sp.emplace(db, "held");
        db.Execute("INSERT INTO Teams (Id, School, Prestige) VALUES (9, 'Held', 90)");
        if (sp)
            sp->Release();
        bHolding = false;
    }
    void LevelBegun(std::size_t n) override { log.push_back("begin " + std::to_string(n)); }
    void LevelsReleased(std::size_t n) override { log.push_back("release to " + std::to_string(n)); }
    void LevelsRolledBack(std::size_t i, std::size_t n) override {
        log.push_back("rollback " + std::to_string(i) + " to " + std::to_string(n));
    }
    void ConnectionEnded() override { log.push_back("ended"); }
};
} // namespace

TEST_F(DatabaseTest, HeldRowsAreWrittenBeforeAnythingSeesTheTable) {
    db.ExecuteScript("CREATE TABLE Other (Id INTEGER); CREATE TABLE Log (n INTEGER);"
                     "CREATE TRIGGER counting AFTER INSERT ON Other BEGIN "
                     "INSERT INTO Log SELECT COUNT(*) FROM Teams; END;"
                     "CREATE VIEW Renamed AS SELECT Id FROM Other;");
    // Kept from before anything was held, and one whose view changes under it.
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams").AsLong(), 0);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Renamed").AsLong(), 0);
    db.Execute("DROP VIEW Renamed");
    db.Execute("CREATE VIEW Renamed AS SELECT Id FROM Teams");
    HoldingOne owner;
    db.HoldRowsOf("TEAMS", &owner);
    struct Case {
        const char* sWhat;
        std::function<long long()> fn;
        long long lSeen; // the count of Teams the statement saw; -1 when it reads none
    };
    const std::filesystem::path copy = folders.DataFolder() / "copy.dat";
    const std::vector<Case> cases = {
        {"a kept statement", [&] { return db.QueryValue("SELECT COUNT(*) FROM Teams").AsLong(); }, 1},
        {"a view", [&] { return db.QueryValue("SELECT COUNT(*) FROM TopTeams").AsLong(); }, 1},
        {"a subquery", [&] { return db.QueryValue("SELECT (SELECT MAX(Id) FROM Teams) FROM Other").AsLong(); }, -1},
        {"a trigger of another table", [&] {
             db.Execute("INSERT INTO Other VALUES (1)");
             return db.QueryValue("SELECT n FROM Log").AsLong();
         }, 1},
        {"a view prepared anew inside the step", [&] { return db.QueryValue("SELECT COUNT(*) FROM Renamed").AsLong(); }, 1},
        {"a write", [&] { return static_cast<long long>(db.Execute("UPDATE Teams SET Prestige = 1")); }, 1},
        {"an index", [&] { db.Execute("CREATE INDEX ByName ON Teams (School)"); return -1LL; }, -1},
        {"a copy by VACUUM", [&] { db.Execute("VACUUM INTO ?", {copy.string()}); return -1LL; }, -1},
        {"a script", [&] { db.ExecuteScript("SELECT 1"); return -1LL; }, -1},
        {"asked for", [&] { db.WriteHeldRows(); return -1LL; }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        db.Execute("DELETE FROM Teams WHERE Id = 9");
        db.Execute("DELETE FROM Log");
        owner.bHolding = true;
        owner.iWrites = 0;
        const long long lSeen = c.fn();
        EXPECT_EQ(owner.iWrites, 1);
        EXPECT_FALSE(owner.bHolding);
        if (c.lSeen >= 0) {
            EXPECT_EQ(lSeen, c.lSeen);
        }
    }
    Database other;
    other.Open(copy);
    EXPECT_EQ(other.QueryValue("SELECT COUNT(*) FROM Teams WHERE Id = 9").AsLong(), 1) << "the vacuumed copy";

    // Statements of other tables leave the rows held.
    db.Execute("DELETE FROM Teams WHERE Id = 9");
    owner.bHolding = true;
    owner.iWrites = 0;
    db.Execute("INSERT INTO Log VALUES (5)");
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Log").AsLong(), 1);
    db.Execute("SAVEPOINT s");
    db.Execute("RELEASE s");
    EXPECT_EQ(owner.iWrites, 0);
    EXPECT_TRUE(owner.bHolding);

    // A write that fails is the statement's error, and the rows stay held.
    owner.bFail = true;
    EXPECT_THROW(db.QueryValue("SELECT COUNT(*) FROM Teams"), DatabaseError);
    EXPECT_THROW(db.Close(), DatabaseError);
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(owner.bHolding);
    owner.bFail = false;
    db.Close();
    EXPECT_FALSE(owner.bHolding);
    db.Open(path);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams WHERE Id = 9").AsLong(), 1) << "written on closing";
    db.HoldRowsOf("Teams", nullptr);
}

TEST_F(DatabaseTest, HeldRowsOwnersFollowTransactionsAndSavepoints) {
    HoldingOne owner;
    db.HoldRowsOf("Teams", &owner);
    const auto run = [&](std::initializer_list<const char*> texts) {
        owner.log.clear();
        for (const char* s : texts)
            db.Execute(s);
        return owner.log;
    };
    using Log = std::vector<std::string>;
    EXPECT_EQ(run({"BEGIN", "SAVEPOINT a", "SAVEPOINT b", "RELEASE b", "COMMIT"}),
              (Log{"begin 1", "begin 2", "begin 3", "release to 2", "release to 0"}));
    EXPECT_EQ(run({"SAVEPOINT a", "SAVEPOINT b", "SAVEPOINT c", "ROLLBACK TO B", "RELEASE a"}),
              (Log{"begin 1", "begin 2", "begin 3", "rollback 2 to 2", "release to 0"}));
    EXPECT_EQ(run({"BEGIN", "SAVEPOINT a", "ROLLBACK"}), (Log{"begin 1", "begin 2", "rollback 1 to 0"}));
    // A savepoint of a name never begun changes nothing.
    owner.log.clear();
    db.Execute("BEGIN");
    EXPECT_THROW(db.Execute("RELEASE nothing"), DatabaseError);
    EXPECT_EQ(db.OpenLevels(), 1u);
    {
        Database::Savepoint sp(db, "inner");
    }
    db.Execute("END");
    EXPECT_EQ(owner.log, (Log{"begin 1", "begin 2", "rollback 2 to 2", "release to 1", "release to 0"}));
    // Through a script, and closing with a transaction open rolls it back first.
    owner.log.clear();
    db.ExecuteScript("BEGIN; INSERT INTO Teams (Id) VALUES (1);");
    db.Close();
    EXPECT_EQ(owner.log, (Log{"begin 1", "rollback 1 to 0"}));
    db.Open(path);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams").AsLong(), 0);
    db.HoldRowsOf("Teams", nullptr);
}

// Another program reading the file holds it while the connection commits, or
// the disk refuses the commit's page writes (in each journal mode: a deleted
// or an emptied journal, a write-ahead log): the commit fails, saying why, and
// the transaction ends there, all of it undone, however it was to end (a
// transaction's commit, the outermost savepoint's release, that savepoint
// given up after an error, a transaction holding a released savepoint); an
// owner of held rows is told of the rollback once. A pass that only read, the
// rows held for its read written, loses nothing of its own: its release goes
// on, the rows held again; an owner writing its rows under its own savepoint
// is told. Once the reader lets go or the disk takes writes again, the next
// write is committed on its own: a fresh look at the file finds it and nothing
// of the refused work.
TEST_F(DatabaseTest, ACommitThatAReaderOrTheDiskRefusesEndsItsTransactionUndone) {
    HoldingOne owner;
    db.HoldRowsOf("Teams", &owner);
    struct GivenUp {
        Database& db;
        ~GivenUp() { db.HoldRowsOf("Teams", nullptr); }
    } givenUp{db};
    const auto write = [&](int iId) { db.Execute("INSERT INTO Teams (Id, School) VALUES (?, 'Refused')", {iId}); };
    struct Refusal {
        const char* sName;
        const char* sJournal;
        std::vector<std::string> asSays; // what the refused commit says, before " in: "
        std::function<void(const std::function<void()>&)> fnUnder;
    };
    const std::vector<std::string> asDiskSays = {"disk I/O error", "database or disk is full"};
    const auto underRefusingDisk = [&](const std::function<void()>& fn) {
        testing_support::CommitRefusingDisk disk(db);
        fn();
    };
    const Refusal refusals[] = {
        {"another program's read", "delete", {"database is locked"},
         [&](const std::function<void()>& fn) {
             testing_support::ReadLock lock(path);
             fn();
         }},
        {"the disk, its journal deleted", "delete", asDiskSays, underRefusingDisk},
        {"the disk, its journal emptied", "truncate", asDiskSays, underRefusingDisk},
        {"the disk, a write-ahead log", "wal", asDiskSays, underRefusingDisk},
    };
    struct Case {
        const char* sName;
        std::function<void()> fnRun;
        const char* sTold; // where the refused commit is told, or another error; null for none
        std::vector<std::string> log; // what the owner of held rows is told
    };
    const Case cases[] = {
        {"a transaction's commit",
         [&] {
             Database::Transaction tx(db);
             write(10);
             tx.Commit();
         },
         " in: COMMIT", {"begin 1", "rollback 1 to 0"}},
        {"the outermost savepoint's release",
         [&] {
             Database::Savepoint sp(db, "edit");
             write(10);
             sp.Release();
         },
         " in: RELEASE edit", {"begin 1", "rollback 1 to 0"}},
        {"the outermost savepoint given up after an error",
         [&] {
             Database::Savepoint sp(db, "edit");
             write(10);
             throw DatabaseError("the action failed");
         },
         "the action failed", {"begin 1", "rollback 1 to 0"}},
        {"a transaction holding a released savepoint",
         [&] {
             Database::Transaction tx(db);
             {
                 Database::Savepoint sp(db, "step");
                 write(10);
                 sp.Release();
             }
             tx.Commit();
         },
         " in: COMMIT", {"begin 1", "begin 2", "release to 1", "rollback 1 to 0"}},
        {"a pass that only read, rows held for it written",
         [&] {
             owner.bHolding = true;
             Database::Savepoint sp(db, "pass");
             EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams WHERE Id = 9").AsLong(), 1);
             sp.Release();
         },
         nullptr, {"begin 1", "rollback 1 to 0"}},
        {"rows held written by their owner under a savepoint of its own",
         [&] {
             owner.bHolding = owner.bOwnSavepoint = true;
             db.WriteHeldRows();
         },
         " in: RELEASE held", {"begin 1", "rollback 1 to 0"}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.sName);
        ASSERT_EQ(db.QueryValue(std::string("PRAGMA journal_mode = ") + r.sJournal).AsText(), r.sJournal);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.sName);
            owner.log.clear();
            std::string sTold;
            r.fnUnder([&] {
                try {
                    c.fnRun();
                } catch (const DatabaseError& e) {
                    sTold = e.what();
                }
            });
            if (!c.sTold) {
                EXPECT_EQ(sTold, "") << "the commit lost nothing";
            } else if (c.sTold[0] != ' ') {
                EXPECT_EQ(sTold, c.sTold);
            } else {
                const std::size_t nIn = sTold.find(" in: ");
                EXPECT_EQ(nIn == std::string::npos ? "" : sTold.substr(nIn), c.sTold) << sTold;
                EXPECT_NE(std::find(r.asSays.begin(), r.asSays.end(), sTold.substr(0, nIn)), r.asSays.end()) << sTold;
            }
            EXPECT_FALSE(db.InTransaction());
            EXPECT_EQ(db.OpenLevels(), 0u);
            EXPECT_EQ(owner.log, c.log);
            owner.bHolding = owner.bOwnSavepoint = false;
            write(11);
            Database fresh;
            fresh.Open(path);
            EXPECT_EQ(fresh.QueryValue("SELECT COUNT(*) FROM Teams WHERE Id IN (9, 10)").AsLong(), 0);
            EXPECT_EQ(fresh.QueryValue("SELECT COUNT(*) FROM Teams WHERE Id = 11").AsLong(), 1);
            EXPECT_EQ(fresh.QueryValue("PRAGMA integrity_check").AsText(), "ok");
            fresh.Close();
            db.Execute("DELETE FROM Teams");
        }
    }
}

TEST(DatabaseHeldRows, AnOwnerIsToldWhenItsConnectionGoes) {
    testing_support::TempFolders folders;
    HoldingOne owner;
    {
        Database db;
        db.Open(folders.DataFolder() / "x.dat", true);
        db.ExecuteScript("CREATE TABLE Teams (Id INTEGER PRIMARY KEY, School TEXT, Prestige REAL)");
        db.HoldRowsOf("Teams", &owner);
        owner.bHolding = true;
    }
    EXPECT_EQ(owner.iWrites, 1);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"ended"}));
}

// A disk that refuses writes, for the tests of actions it breaks off: a write
// fails as a refused one does, naming its statement, a read goes on, the ends
// of a transaction pass so that a broken one rolls back and leaves the
// connection outside any transaction, and once lifted every write goes.
TEST_F(DatabaseTest, ADiskThatRefusesWritesFailsThemAsTheDiskWouldAndNothingElse) {
    db.Execute("INSERT INTO Teams (Id, School, Prestige) VALUES (1, 'North', 60)");
    std::vector<std::string> asAsked;
    Database::SetWriteRefusal([&](const std::string& sSql) {
        asAsked.push_back(sSql);
        return true;
    });
    try {
        db.Execute("UPDATE Teams SET Prestige = 70 WHERE Id = 1");
        ADD_FAILURE() << "the write was not refused";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "disk I/O error in: UPDATE Teams SET Prestige = 70 WHERE Id = 1");
    }
    EXPECT_EQ(db.QueryValue("SELECT Prestige FROM Teams WHERE Id = 1").AsDouble(), 60);
    {
        Database::Savepoint sp(db, "step");
        EXPECT_THROW(db.ExecuteScript("DELETE FROM Teams; CREATE TABLE Other (Id INTEGER);"), DatabaseError);
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_FALSE(db.TableExists("Other"));
    EXPECT_EQ(asAsked, (std::vector<std::string>{"UPDATE Teams SET Prestige = 70 WHERE Id = 1", "DELETE FROM Teams;"}));
    Database::SetWriteRefusal({});
    db.Execute("UPDATE Teams SET Prestige = 70 WHERE Id = 1");
    EXPECT_EQ(db.QueryValue("SELECT Prestige FROM Teams WHERE Id = 1").AsDouble(), 70);
}

namespace {
// A file that fills for real: its pages held at the count they stand at, so
// that a write needing another page fails as it does on a full disk.
void FillUp(Database& db) {
    const long long lPages = db.QueryValue("PRAGMA page_count").AsLong();
    db.QueryValue("PRAGMA max_page_count = " + std::to_string(lPages));
}
// A row larger than a page, which the full file has no room for.
void WriteLargeRow(Database& db) {
    db.Execute("INSERT INTO Teams (Id, School) VALUES (?, ?)", {9, std::string(6000, 'x')});
}
void WriteRow(Database& db, int iId) { db.Execute("INSERT INTO Teams (Id, School) VALUES (?, 'small')", {iId}); }

enum class Failed { kNot, kWithTheTransaction, kAlone };
Failed HowItFails(const std::function<void()>& fn) {
    try {
        fn();
        return Failed::kNot;
    } catch (const TransactionLost&) {
        return Failed::kWithTheTransaction;
    } catch (const DatabaseError&) {
        return Failed::kAlone;
    }
}
} // namespace

// On a full disk SQLite gives up the whole open transaction by itself for most
// writes (a row into a table), and the statement alone for a write of many
// rows. The first fails with TransactionLost. A program that then rolls the
// transaction back (its end, or its outermost savepoint, after the savepoints
// inside it) hears no more of it; one that goes on with anything else first is
// told once, with the error, and its statement runs outside any transaction.
// Closing gives the loss up as it gives up a transaction.
TEST(DatabaseFullDisk, ATransactionSQLiteGaveUpIsRolledBackOrTheProgramIsToldItWentOn) {
    testing_support::TempFolders folders;
    struct Case {
        const char* sName;
        std::function<Failed(Database&, const fs::path&)> fnSteps;
        Failed eFailed;
        bool bToldWentOn;
        std::vector<long long> kept; // ids below 100 in the file afterwards
    };
    const Case cases[] = {
        {"a step's failure rolled back with the whole action",
         [](Database& db, const fs::path&) {
             Failed e;
             {
                 Database::Transaction tx(db);
                 WriteRow(db, 1);
                 Database::Savepoint step(db, "step");
                 FillUp(db);
                 e = HowItFails([&] { WriteLargeRow(db); });
             }
             WriteRow(db, 2);
             return e;
         },
         Failed::kWithTheTransaction, false, {2}},
        {"a step's failure passed over and the action gone on",
         [](Database& db, const fs::path&) {
             Failed e;
             Database::Transaction tx(db);
             WriteRow(db, 1);
             {
                 Database::Savepoint step(db, "step");
                 FillUp(db);
                 e = HowItFails([&] { WriteLargeRow(db); });
             }
             WriteRow(db, 2);
             EXPECT_THROW(tx.Commit(), DatabaseError);
             return e;
         },
         Failed::kWithTheTransaction, true, {2}},
        {"the action's outermost savepoint released after the failure",
         [](Database& db, const fs::path&) {
             Database::Savepoint action(db, "action");
             WriteRow(db, 1);
             FillUp(db);
             const Failed e = HowItFails([&] { WriteLargeRow(db); });
             EXPECT_THROW(action.Release(), DatabaseError);
             return e;
         },
         Failed::kWithTheTransaction, true, {}},
        {"rolled back to the action's outermost savepoint",
         [](Database& db, const fs::path&) {
             Failed e;
             {
                 Database::Savepoint action(db, "action");
                 WriteRow(db, 1);
                 Database::Savepoint step(db, "step");
                 FillUp(db);
                 e = HowItFails([&] { db.ExecuteScript("INSERT INTO Teams (Id, School) VALUES (9, zeroblob(6000))"); });
             }
             WriteRow(db, 2);
             return e;
         },
         Failed::kWithTheTransaction, false, {2}},
        {"a write of many rows, which SQLite undoes alone",
         [](Database& db, const fs::path&) {
             Database::Transaction tx(db);
             WriteRow(db, 1);
             FillUp(db);
             const Failed e = HowItFails([&] { db.Execute("INSERT INTO Teams (Id, School) SELECT Id + 1000, ? FROM Teams WHERE Id >= 100",
                                                          {std::string(6000, 'y')}); });
             EXPECT_TRUE(db.InTransaction());
             WriteRow(db, 2);
             tx.Commit();
             return e;
         },
         Failed::kAlone, false, {1, 2}},
        {"a write outside any transaction",
         [](Database& db, const fs::path&) {
             FillUp(db);
             const Failed e = HowItFails([&] { WriteLargeRow(db); });
             WriteRow(db, 2);
             return e;
         },
         Failed::kAlone, false, {2}},
        {"the database closed with the loss standing",
         [](Database& db, const fs::path& path) {
             Database::Transaction tx(db);
             WriteRow(db, 1);
             FillUp(db);
             const Failed e = HowItFails([&] { WriteLargeRow(db); });
             db.Close();
             db.Open(path);
             WriteRow(db, 2);
             return e;
         },
         Failed::kWithTheTransaction, false, {2}},
    };
    int iCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        const fs::path path = folders.DataFolder() / ("case" + std::to_string(++iCase) + ".dat");
        Database db;
        db.Open(path, true);
        db.ExecuteScript("CREATE TABLE Teams (Id INTEGER PRIMARY KEY, School TEXT);"
                         "INSERT INTO Teams (Id, School) VALUES (100, 'North'), (101, 'South');");
        std::vector<std::string> told;
        db.SetWentOnAfterLoss([&](const std::string& sError) {
            // Before the statement that goes on runs.
            EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Teams WHERE Id = 2").AsLong(), 0);
            told.push_back(sError);
        });
        EXPECT_EQ(c.fnSteps(db, path), c.eFailed);
        EXPECT_FALSE(db.InTransaction());
        if (c.bToldWentOn)
            EXPECT_EQ(told, std::vector<std::string>{"database or disk is full in: INSERT INTO Teams (Id, School) VALUES (?, ?)"});
        else
            EXPECT_TRUE(told.empty()) << told.front();
        std::vector<long long> kept;
        for (const auto& row : db.Query("SELECT Id FROM Teams WHERE Id < 100 ORDER BY Id"))
            kept.push_back(row[0].AsLong());
        EXPECT_EQ(kept, c.kept);
    }
}

// A working database found damaged while the game uses it must never be saved
// over a whole one, and only SQLite can tell: a connection now keeps what it
// told, from a statement's step, from reading the schema as a statement is
// prepared, and from the table look-up, which had taken the failure for a
// table that is missing. The mark outlives closing and opening (the file is
// still the damaged one) until its owner puts it away; an error of the
// statement alone (a missing table) is no damage.
TEST_F(DatabaseTest, AConnectionKeepsWhatSQLiteToldOfItsFilesDamage) {
    for (int i = 1; i <= 5; ++i)
        db.Execute("INSERT INTO Teams (Id, School) VALUES (?, 'x')", {i});
    const long long lRoot = db.QueryValue("SELECT rootpage FROM sqlite_master WHERE name = 'Teams'").AsLong();
    const long long lPageSize = db.QueryValue("PRAGMA page_size").AsLong();
    db.Close();
    std::vector<char> whole(fs::file_size(path));
    std::ifstream(path, std::ios::binary).read(whole.data(), static_cast<std::streamsize>(whole.size()));
    const auto reads = [&] { EXPECT_THROW(db.Query("SELECT * FROM Teams"), DatabaseError); };
    struct Case {
        const char* sName;
        std::optional<std::size_t> nAt; // the byte given a value no whole file has there
        std::function<void()> use;
        bool bDamaged;
    };
    const Case cases[] = {
        {"a step reading a damaged leaf", static_cast<std::size_t>((lRoot - 1) * lPageSize), reads, true},
        {"a statement prepared over a damaged schema page", 100, reads, true},
        {"a table looked up in a file that is no database", 0, [&] { EXPECT_FALSE(db.TableExists("Teams")); }, true},
        {"a statement of a table that is missing", std::nullopt,
         [&] {
             EXPECT_THROW(db.Query("SELECT * FROM NoSuchTable"), DatabaseError);
             EXPECT_FALSE(db.TableExists("NoSuchTable"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        std::vector<char> bytes = whole;
        if (c.nAt)
            bytes.at(*c.nAt) = 0x01;
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        db.Open(path);
        EXPECT_FALSE(db.ToldDamaged());
        c.use();
        EXPECT_EQ(db.ToldDamaged(), c.bDamaged);
        db.Close();
        db.Open(path);
        EXPECT_EQ(db.ToldDamaged(), c.bDamaged) << "kept through opening the file again";
        db.SetToldDamaged(false);
        db.Close();
    }
}
