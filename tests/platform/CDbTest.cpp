/*
 * Tests the connection, recordset and transaction classes, each against its own file in a
 * temporary folder. DbTest's SetUp creates and opens a file with a Guests table, and Column reads
 * one field of every row through whichever connection it is given. File-scope write hooks are
 * installed through the static SetWriteHook and cleared with nullptr after use. They record
 * statement, commit and copy points into global vectors that the tests compare with expected
 * sequences. Other tests cover a second connection on the same file, a forked child killed
 * mid-transaction, and online backup and restore with progress callbacks.
 */
#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "platform/db/CDbRecordset.h"
#include "platform/db/CWritingRoutine.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_temp.File("plan.mdb");
        CDbConnection::CreateEmpty(m_path);
        m_db.Open(m_path);
        m_db.Execute("CREATE TABLE Guests (ID AUTOINCREMENT(1,1), FirstName TEXT(50), Age Number)");
    }
    // Field lookup ignores case, so the sort check can pass "firstname".
    std::vector<std::string> Column(CDbConnection& db, const std::string& sql, const std::string& name)
    {
        std::vector<std::string> out;
        CDbRecordset rs;
        rs.Open(db, sql);
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.GetField(name).text);
        return out;
    }
    // These tests write through the connection itself, no routine of the
    // program's.
    const CWritingRoutine::Fixture m_fixture;
    CTempFolder m_temp;
    std::string m_path;
    CDbConnection m_db;
};

} // namespace

// Opening a missing file must not create it, and a text file must be rejected; after both failures
// the connection stays closed, so Execute throws.
TEST(DbConnection, MissingOrForeignFileIsAnErrorAndNothingIsCreated)
{
    CTempFolder temp;
    CDbConnection db;
    EXPECT_THROW(db.Open(temp.File("absent.mdb")), CDbError);
    EXPECT_FALSE(std::filesystem::exists(temp.File("absent.mdb")));
    std::ofstream(temp.File("notes.txt")) << "this is not a plan, just some text that is long enough";
    EXPECT_THROW(db.Open(temp.File("notes.txt")), CDbError);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_THROW(db.Execute("SELECT 1"), CDbError);
}

// Names are spliced as literals, which is workable here because none holds a quote. 'ALICE'
// matches 'Alice', and the sort ignores case: alan, Alice, bob, CAROL.
TEST_F(DbTest, TextComparesAndSortsIgnoringCase)
{
    for (const char* name : {"bob", "Alice", "CAROL", "alan"})
        m_db.Execute(std::string("INSERT INTO Guests (FirstName) VALUES ('") + name + "')");
    EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests WHERE FirstName='ALICE'", "FirstName"),
              std::vector<std::string>{"Alice"});
    EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests ORDER BY FirstName", "firstname"),
              (std::vector<std::string>{"alan", "Alice", "bob", "CAROL"}));
}

// ExecuteInsert returns the new row's ID. After the highest ID is deleted, the next insert must
// get a larger one.
TEST_F(DbTest, IdsComeFromTheirOwnInsertAndAreNeverReused)
{
    std::int64_t first = m_db.ExecuteInsert("INSERT INTO Guests (FirstName) VALUES ('A')");
    std::int64_t second = m_db.ExecuteInsert("INSERT INTO Guests (FirstName) VALUES ('B')");
    EXPECT_EQ(second, first + 1);
    m_db.Execute("DELETE * FROM Guests WHERE ID=" + std::to_string(second));
    std::int64_t third = m_db.ExecuteInsert("INSERT INTO Guests (FirstName) VALUES ('C')");
    EXPECT_GT(third, second);
    // An insert that adds no row (WHERE 0) throws rather than returning an ID.
    EXPECT_THROW(m_db.ExecuteInsert("INSERT INTO Guests (FirstName) SELECT FirstName FROM Guests WHERE 0"), CDbError);
}

// With no columns, TableExists stays false; once the columns are added it is true even for the
// lowercase name, and the first ID is 1.
TEST_F(DbTest, ColumnlessCreateThenAddColumnMakesTheTable)
{
    m_db.Execute("CREATE TABLE Hits");
    EXPECT_FALSE(m_db.TableExists("Hits"));
    m_db.Execute("ALTER TABLE Hits ADD COLUMN ID COUNTER");
    m_db.Execute("ALTER TABLE Hits ADD COLUMN Notes MEMO");
    EXPECT_TRUE(m_db.TableExists("hits"));
    EXPECT_EQ(m_db.ExecuteInsert("INSERT INTO Hits (Notes) VALUES ('x')"), 1);
}

// 40000 lies past the signed 16-bit range and must read back whole.
TEST_F(DbTest, RecordsetFieldsByNameAndErrors)
{
    m_db.Execute("INSERT INTO Guests (FirstName, Age) VALUES (NULL, 40000)");
    CDbRecordset rs;
    rs.Open(m_db, "SELECT * FROM Guests");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_TRUE(rs.GetField("FIRSTNAME").IsNull());
    EXPECT_EQ(rs.GetField("Age").AsInteger(), 40000);
    EXPECT_THROW(rs.GetField("Nope"), CDbError);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    // Past the last row, GetField throws.
    EXPECT_THROW(rs.GetField("Age"), CDbError);
    rs.Close();
    // A closed recordset reports EOF.
    EXPECT_TRUE(rs.IsEOF());
    CDbRecordset bad;
    EXPECT_THROW(bad.Open(m_db, "SELECT * FROM NoSuchTable"), CDbError);
    // A failed Open leaves the recordset closed.
    EXPECT_FALSE(bad.IsOpen());
}

// Fields are found by name in any order of reading; a name the SELECT
// gives twice is always its first column.
TEST_F(DbTest, RecordsetFieldsInAnyOrderAndRepeatedNames)
{
    m_db.Execute("INSERT INTO Guests (FirstName, Age) VALUES ('Ann', 30)");
    CDbRecordset rs;
    // The columns are Name, Age, NAME and Years. Every spelling of "name" must find the first of
    // them ('Ann'), never 'second'. The two passes show that one lookup does not change a later
    // one.
    rs.Open(m_db, "SELECT FirstName AS Name, Age, 'second' AS NAME, Age AS Years FROM Guests");
    ASSERT_FALSE(rs.IsEOF());
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(rs.GetField("Age").AsInteger(), 30);
        EXPECT_EQ(rs.GetField("name").text, "Ann");
        EXPECT_EQ(rs.GetField("Years").AsInteger(), 30);
        EXPECT_EQ(rs.GetField("Age").AsInteger(), 30);
        EXPECT_EQ(rs.GetField("Name").text, "Ann");
        EXPECT_EQ(rs.GetField("NAME").text, "Ann");
    }
}

// Every row keeps its own values, however many the set holds, and a name
// longer than any column's usual one is found in any case.
TEST_F(DbTest, RecordsetRowsKeepTheirOwnValues)
{
    // Ages run 0 to 299, so ordering by Age makes the row index equal the age.
    for (int i = 0; i < 300; ++i)
        m_db.Execute("INSERT INTO Guests (FirstName, Age) VALUES (?, ?)", {"Guest " + std::to_string(i), i});
    const std::string longName(70, 'L');
    CDbRecordset rs;
    rs.Open(m_db, "SELECT FirstName, Age, Age * 2 AS " + longName + " FROM Guests ORDER BY Age");
    EXPECT_EQ(rs.GetRecordCount(), 300);
    int row = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++row) {
        ASSERT_EQ(rs.GetField("age").AsInteger(), row);
        ASSERT_EQ(rs.GetField("FIRSTNAME").text, "Guest " + std::to_string(row));
        // The 70-character alias is looked up in lowercase.
        ASSERT_EQ(rs.GetField(std::string(70, 'l')).AsInteger(), 2 * row);
    }
    EXPECT_EQ(row, 300);
    // The walk is past its end, so GetField throws.
    EXPECT_THROW(rs.GetField("Age"), CDbError);
}

// A set larger than the room kept between reads, with rows that straddle
// the storage's chunks, read twice: the second read takes the kept room.
TEST_F(DbTest, LargeRecordsetsReadEveryRowAgain)
{
    constexpr int ROWS = 50000;
    // The recursive query yields x = 0 to 49999 with no table behind it; each pass opens a new
    // recordset.
    const std::string sql = "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                            std::to_string(ROWS - 1) + ") SELECT x, x * 2 AS twice, 'G' || x AS name FROM n";
    for (int pass = 0; pass < 2; ++pass) {
        CDbRecordset rs;
        rs.Open(m_db, sql);
        ASSERT_EQ(rs.GetRecordCount(), ROWS);
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++row) {
            ASSERT_EQ(rs.GetField("x").AsInteger(), row) << pass;
            ASSERT_EQ(rs.GetField("twice").AsInteger(), 2 * row) << pass;
            ASSERT_EQ(rs.GetField("name").text, "G" + std::to_string(row)) << pass;
        }
        EXPECT_EQ(row, ROWS);
    }
}

TEST_F(DbTest, TwoConnectionsShareTheFile)
{
    CDbConnection other;
    other.Open(m_path);
    CDbRecordset reading;
    m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('A')");
    // The set is opened while only 'A' exists; 'B' comes after, and the walk must still count only
    // 1 row, while a fresh read on the same connection sees both.
    reading.Open(other, "SELECT * FROM Guests");
    // The reader holds no lock while it walks its rows, so the writer goes on.
    m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('B')");
    int rows = 0;
    for (; !reading.IsEOF(); reading.MoveNext())
        ++rows;
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(Column(other, "SELECT FirstName FROM Guests ORDER BY ID", "FirstName"),
              (std::vector<std::string>{"A", "B"}));
}

// Forward-only, each row is read as the walk reaches it: the same rows and
// values as the set read whole, the file locked for reading only until the
// walk is past its end or the set is closed.
TEST_F(DbTest, ForwardOnlySetsReadRowsAsTheyGo)
{
    // Ages 0, 7, 14 and so on get a NULL name, so NULL fields are compared too; Half adds real
    // values.
    for (int i = 0; i < 300; ++i)
        m_db.Execute("INSERT INTO Guests (FirstName, Age) VALUES (?, ?)",
                     {i % 7 ? CDbParam("Guest " + std::to_string(i)) : CDbParam(nullptr), i});
    const std::string sql = "SELECT FirstName, Age, Age / 2.0 AS Half FROM Guests ORDER BY Age";
    CDbRecordset whole;
    whole.Open(m_db, sql);
    CDbRecordset streamed;
    streamed.OpenForwardOnly(m_db, sql);
    // A forward-only set does not know its row count and gives -1.
    EXPECT_EQ(streamed.GetRecordCount(), -1);
    int row = 0;
    for (; !streamed.IsEOF(); streamed.MoveNext(), whole.MoveNext(), ++row)
        for (const char* name : {"FirstName", "age", "HALF"}) {
            const CDbValue& value = streamed.GetField(name);
            const CDbValue& expected = whole.GetField(name);
            // Type and text must match the set read whole, row by row.
            ASSERT_EQ(value.type, expected.type) << row << name;
            ASSERT_EQ(value.AsText(), expected.AsText()) << row << name;
        }
    EXPECT_EQ(row, 300);
    EXPECT_TRUE(whole.IsEOF());
    EXPECT_THROW(streamed.GetField("Age"), CDbError);

    // Past the end and once closed mid-walk, another connection may write.
    CDbConnection other;
    other.Open(m_path);
    // A timeout of 0 makes a locked write fail at once instead of waiting.
    other.SetBusyTimeout(0);
    EXPECT_NO_THROW(other.Execute("INSERT INTO Guests (FirstName) VALUES ('After the walk')"));
    // Reopened, the walk holds the file again, so the other connection's insert throws until
    // Close.
    streamed.OpenForwardOnly(m_db, sql);
    EXPECT_THROW(other.Execute("INSERT INTO Guests (FirstName) VALUES ('During the walk')"), CDbError);
    streamed.Close();
    EXPECT_NO_THROW(other.Execute("INSERT INTO Guests (FirstName) VALUES ('After closing')"));

    // No rows, and a statement that fails, as for a set read whole.
    streamed.OpenForwardOnly(m_db, "SELECT * FROM Guests WHERE Age < 0");
    EXPECT_TRUE(streamed.IsOpen());
    EXPECT_TRUE(streamed.IsEOF());
    EXPECT_THROW(streamed.OpenForwardOnly(m_db, "SELECT * FROM NoSuchTable"), CDbError);
    EXPECT_FALSE(streamed.IsOpen());
}

TEST_F(DbTest, TransactionRollsBackUnlessCommitted)
{
    {
        // Destroyed without Commit, so 'lost' is rolled back.
        CDbTransaction t(m_db);
        m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('lost')");
    }
    {
        CDbTransaction t(m_db);
        m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('kept')");
        t.Commit();
    }
    EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests", "FirstName"), std::vector<std::string>{"kept"});
}

namespace {

// Entries of the form "point@depth", filled by RecordPoint.
std::vector<std::string> g_points;

// names must follow the order of CDbWritePoint's values, since the point is used as an index. The
// depth is read at the moment of the event, and Go lets every write proceed.
CDbWriteVerdict RecordPoint(CDbConnection& connection, const CDbWriteEvent& event)
{
    const char* names[] = {"statement", "done", "commit", "committed", "step", "stepped", "end", "ended"};
    g_points.push_back(std::string(names[static_cast<int>(event.m_Point)]) + "@" +
                       std::to_string(connection.TransactionDepth()));
    return CDbWriteVerdict::Go;
}

} // namespace

// In order: the lone statement at depth 0, the insert at depth 1, the savepoint's update at depth
// 2, then commit at depth 1 and committed at 0. The inner release, the failed prepare, the read
// and the update after clearing the hook add nothing.
TEST_F(DbTest, TheWriteHookSeesEachStatementAndEachOutermostCommit)
{
    g_points.clear();
    CDbConnection::SetWriteHook(RecordPoint);
    m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('alone')");
    {
        CDbTransaction outer(m_db);
        m_db.ExecuteInsert("INSERT INTO Guests (FirstName) VALUES ('first')");
        {
            CDbTransaction inner(m_db); // a savepoint: its release is no commit
            m_db.Execute("UPDATE Guests SET Age=1");
            inner.Commit();
        }
        // A statement that cannot even be prepared writes nothing: no point.
        EXPECT_THROW(m_db.Execute("INSERT INTO NoSuchTable VALUES (1)"), CDbError);
        outer.Commit();
    }
    CDbRecordset read;
    read.Open(m_db, "SELECT * FROM Guests");
    CDbConnection::SetWriteHook(nullptr);
    m_db.Execute("UPDATE Guests SET Age=2");
    EXPECT_EQ(g_points, (std::vector<std::string>{"statement@0", "done@0", "statement@1", "done@1", "statement@2",
                                                  "done@2", "commit@1", "committed@0"}));
}

// A copy over the database is told around each step and its end; a back up
// to another file writes nothing a connection holds and is not told.
TEST_F(DbTest, TheWriteHookSeesEachStepOfACopyOverTheDatabaseAndNoBackUp)
{
    // 300 rows of 1000 hex characters make the file big enough that a copy takes more than one
    // step.
    m_db.Execute("CREATE TABLE Ballast (Data TEXT)");
    m_db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO Ballast (Data) SELECT hex(randomblob(500)) FROM n");
    const std::string copy = m_temp.File("copy.mdb");
    g_points.clear();
    CDbConnection::SetWriteHook(RecordPoint);
    int steps = 0;
    m_db.BackupTo(copy, [&](int, int) { ++steps; });
    EXPECT_EQ(g_points, std::vector<std::string>{});
    // The restore writes over m_db, so the hook sees a step and stepped pair for each step the
    // backup counted, then end and ended.
    m_db.RestoreFrom(copy, [](int, int) {});
    CDbConnection::SetWriteHook(nullptr);
    ASSERT_GT(steps, 1);
    std::vector<std::string> expected;
    for (int i = 0; i < steps; ++i) {
        expected.push_back("step@0");
        expected.push_back("stepped@0");
    }
    expected.push_back("end@0");
    expected.push_back("ended@0");
    EXPECT_EQ(g_points, expected);
}

TEST_F(DbTest, AProcessKilledMidTransactionLeavesTheFileWhole)
{
    m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('before')");
    // m_db is closed so the child works only through a connection it opens itself.
    m_db.Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CDbConnection db;
        db.Open(m_path);
        db.BeginTrans();
        for (int i = 0; i < 200; ++i)
            db.Execute("INSERT INTO Guests (FirstName) VALUES ('half')");
        db.Execute("UPDATE Guests SET FirstName='changed'");
        ::kill(::getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child must have died by signal, not by returning.
    ASSERT_TRUE(WIFSIGNALED(status));
    CDbConnection db;
    db.Open(m_path);
    // Only the committed row remains, and the integrity check reads "ok".
    EXPECT_EQ(Column(db, "SELECT FirstName FROM Guests", "FirstName"), std::vector<std::string>{"before"});
    CDbRecordset check;
    check.Open(db, "PRAGMA integrity_check");
    EXPECT_EQ(check.GetField("integrity_check").text, "ok");
}

TEST_F(DbTest, BackupAndRestoreThroughTheOnlineCopy)
{
    m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('original')");
    std::string copy = m_temp.File("copy.mdb");
    m_db.BackupTo(copy);
    m_db.Execute("UPDATE Guests SET FirstName='changed'");
    m_db.RestoreFrom(copy);
    EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests", "FirstName"), std::vector<std::string>{"original"});
    // A backup into a missing folder throws and leaves no ".partial" file.
    EXPECT_THROW(m_db.BackupTo(m_temp.File("no/such/folder/x.mdb")), CDbError);
    EXPECT_FALSE(std::filesystem::exists(m_temp.File("no/such/folder/x.mdb.partial")));
}

// A copy told step by step: the pages grow to all of them; a step whose
// progress raises ends the copy with nothing changed.
TEST_F(DbTest, ACopyTellsItsStepsAndOneStoppedPartWayChangesNothing)
{
    m_db.Execute("CREATE TABLE Ballast (Data TEXT)");
    m_db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                 "INSERT INTO Ballast (Data) SELECT hex(randomblob(500)) FROM n");
    m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('original')");
    const std::string copy = m_temp.File("copy.mdb");
    std::vector<std::pair<int, int>> steps;
    // The copied count must rise at every step and reach the total at the last one.
    m_db.BackupTo(copy, [&](int copied, int total) { steps.emplace_back(copied, total); });
    ASSERT_GT(steps.size(), 2u);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_GT(steps[i].first, steps[i - 1].first);
    EXPECT_EQ(steps.back().first, steps.back().second);

    // Counts its calls and throws on the second, stopping a copy part way.
    auto stopAtSecond = [count = 0](int, int) mutable {
        if (++count == 2)
            throw CDbError("stopped");
    };
    const std::string stopped = m_temp.File("stopped.mdb");
    EXPECT_THROW(m_db.BackupTo(stopped, stopAtSecond), CDbError);
    // A stopped backup leaves neither the target nor its ".partial" file.
    EXPECT_FALSE(std::filesystem::exists(stopped));
    EXPECT_FALSE(std::filesystem::exists(stopped + ".partial"));
    m_db.Execute("UPDATE Guests SET FirstName='changed'");
    // A stopped restore leaves m_db as it was ('changed'); a full restore then brings back
    // 'original'.
    EXPECT_THROW(m_db.RestoreFrom(copy, stopAtSecond), CDbError);
    EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests", "FirstName"), std::vector<std::string>{"changed"});
    m_db.RestoreFrom(copy, [](int, int) {});
    EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests", "FirstName"), std::vector<std::string>{"original"});
}

TEST_F(DbTest, RestoreGivesUpWhenAnotherConnectionKeepsTheFileBusy)
{
    std::string copy = m_temp.File("copy.mdb");
    m_db.BackupTo(copy);
    CDbConnection other;
    other.Open(m_path);
    // The other connection holds a write transaction, so the restore must fail, and within 30
    // seconds rather than waiting on the lock indefinitely.
    other.BeginTrans();
    other.Execute("INSERT INTO Guests (FirstName) VALUES ('held')");
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(m_db.RestoreFrom(copy), CDbError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    other.RollbackTrans();
}

namespace {

struct CToldStatement {
    std::string sql;
    bool writes;
    long long changed;
    // The defaulted == compares sql, writes and changed.
    bool operator==(const CToldStatement&) const = default;
};
std::vector<CToldStatement> g_told;

// Records only the point after each statement.
CDbWriteVerdict RecordStatement(CDbConnection&, const CDbWriteEvent& event)
{
    if (event.m_Point == CDbWritePoint::AfterStatement)
        g_told.push_back({*event.m_Sql, event.m_Writes, event.m_Changed});
    return CDbWriteVerdict::Go;
}

} // namespace

// What each statement changed, as the crash tests judge it: rows (a
// trigger's too), a schema change as 1 or 0, nothing for a read.
TEST_F(DbTest, TheWriteHookIsToldWhatEachStatementChanged)
{
    // The trigger adds a Seen row for every Guests row updated, so updating the three rows a, b
    // and c reports 3 + 3 = 6. A miss reports 0 but still counts as writing, a repeated IF NOT
    // EXISTS index reports 0, and the read reports -1.
    m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('a')");
    m_db.Execute("CREATE TABLE Seen (Name TEXT)");
    m_db.Execute("CREATE TRIGGER Seen AFTER UPDATE ON Guests BEGIN INSERT INTO Seen VALUES (NEW.FirstName); END");
    g_told.clear();
    CDbConnection::SetWriteHook(RecordStatement);
    const std::vector<std::string> statements = {
        "INSERT INTO Guests (FirstName) SELECT 'b' UNION ALL SELECT 'c'",
        "UPDATE Guests SET Age=1 WHERE FirstName='nobody'",
        "UPDATE Guests SET Age=2",
        "CREATE INDEX IF NOT EXISTS ByName ON Guests (FirstName)",
        "CREATE INDEX IF NOT EXISTS ByName ON Guests (FirstName)",
        "SELECT count(*) FROM Guests",
    };
    for (const std::string& sql : statements)
        m_db.Execute(sql);
    CDbConnection::SetWriteHook(nullptr);
    EXPECT_EQ(g_told, (std::vector<CToldStatement>{{statements[0], true, 2},
                                                   {statements[1], true, 0},
                                                   {statements[2], true, 6},
                                                   {statements[3], true, 1},
                                                   {statements[4], true, 0},
                                                   {statements[5], false, -1}}));
}

// A refused statement or commit fails as a full disk fails it, and nothing
// of the change is kept.
TEST_F(DbTest, TheWriteHookCanRefuseAStatementOrACommitAsAFullDiskWould)
{
    // Refuses, in turn, one statement and the outermost commit.
    for (CDbWritePoint refused : {CDbWritePoint::BeforeStatement, CDbWritePoint::BeforeCommit}) {
        // Static, so the capture-free lambda can read it.
        static CDbWritePoint s_refused;
        s_refused = refused;
        CDbConnection::SetWriteHook([](CDbConnection&, const CDbWriteEvent& event) {
            const bool second = event.m_Point == CDbWritePoint::BeforeStatement && *event.m_Sql == "UPDATE Guests SET Age=9";
            // At the statement point only the UPDATE is refused, so the INSERT has already run
            // inside the transaction. In either case the throw unwinds change and rolls the insert
            // back.
            const bool refuse = s_refused == CDbWritePoint::BeforeStatement ? second : event.m_Point == s_refused;
            return refuse ? CDbWriteVerdict::Refuse : CDbWriteVerdict::Go;
        });
        try {
            CDbTransaction change(m_db);
            m_db.Execute("INSERT INTO Guests (FirstName) VALUES ('refused')");
            m_db.Execute("UPDATE Guests SET Age=9");
            change.Commit();
            ADD_FAILURE() << "nothing was refused";
        } catch (const CDbError& e) {
            // 13 is the code the test expects, the one SQLite gives for a full disk.
            EXPECT_EQ(e.Code(), 13) << "SQLite's full disk";
        }
        CDbConnection::SetWriteHook(nullptr);
        EXPECT_FALSE(m_db.InTransaction());
        EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests", "FirstName"), std::vector<std::string>{});
    }
}

TEST_F(DbTest, ARecordsetOnlyReadsAndEveryConnectionSyncsItsFolderOnCommit)
{
    CDbRecordset rs;
    // A recordset must refuse a writing statement even when it returns rows, and the insert must
    // not happen.
    EXPECT_THROW(rs.Open(m_db, "INSERT INTO Guests (FirstName) VALUES ('sneaked') RETURNING ID"), CDbError);
    EXPECT_EQ(Column(m_db, "SELECT FirstName FROM Guests", "FirstName"), std::vector<std::string>{});
    // EXTRA (3): the journal's deletion at a commit is synced too.
    CDbRecordset synchronous;
    synchronous.Open(m_db, "PRAGMA synchronous");
    EXPECT_EQ(synchronous.GetField("synchronous").AsInteger(), 3);
}
