// What keeps the database layer sound under the subsystems: one statement
// per call, bound values, nested transactions, read failures that show and
// REALs that read back exactly.

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbError.h"
#include "platform/db/CDbRecordset.h"
#include "platform/db/CWritingRoutine.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace {

class DbSoundnessTest : public ::testing::Test {
protected:
    // Each test starts from a new empty file with a Guests table; ID counts up from 1, so the
    // first row inserted has ID 1, which the NULL update in the bound-values test relies on.
    void SetUp() override
    {
        m_path = m_temp.File("plan.mdb");
        CDbConnection::CreateEmpty(m_path);
        m_db.Open(m_path);
        m_db.Execute("CREATE TABLE Guests (ID AUTOINCREMENT(1,1), FirstName TEXT(50), Age Number, Amount DOUBLE)");
    }
    // Rows come back in ID order, that is in insertion order; a NULL name reads as its field's
    // text, which the bound-values test expects to be the empty string.
    std::vector<std::string> Names()
    {
        std::vector<std::string> out;
        CDbRecordset rs;
        rs.Open(m_db, "SELECT FirstName FROM Guests ORDER BY ID");
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.GetField("FirstName").text);
        return out;
    }
    // The name is bound, never spliced into the SQL text.
    void Add(const char* name) { m_db.Execute("INSERT INTO Guests (FirstName) VALUES (?)", {name}); }

    // The layer's own tests write through it directly.
    const CWritingRoutine::Fixture m_fixture;
    CTempFolder m_temp;
    std::string m_path;
    CDbConnection m_db;
};

} // namespace

// Each refused text has a second statement after the semicolon, one of them hidden behind a line
// comment and one plain garbage. All three entry points must throw before even the first statement
// runs.
TEST_F(DbSoundnessTest, TextWithASecondStatementIsRefusedAndNothingRuns)
{
    Add("kept");
    const char* refused[] = {
        "UPDATE Guests SET FirstName='x'; DROP TABLE Guests",
        "UPDATE Guests SET FirstName='x';DELETE FROM Guests",
        "DELETE * FROM Guests; SELECT 1",
        "UPDATE Guests SET FirstName='x'; -- note\nDROP TABLE Guests",
        "UPDATE Guests SET FirstName='x'; garbage",
    };
    for (const char* sql : refused) {
        EXPECT_THROW(m_db.Execute(sql), CDbError) << sql;
        EXPECT_THROW(m_db.ExecuteInsert(sql), CDbError) << sql;
        CDbRecordset rs;
        EXPECT_THROW(rs.Open(m_db, sql), CDbError) << sql;
    }
    // Had the UPDATE before the semicolon run, the name would read "x"; had the DROP run, the
    // table would be gone.
    EXPECT_TRUE(m_db.TableExists("Guests"));
    EXPECT_EQ(Names(), std::vector<std::string>{"kept"});

    // One statement with trailing semicolons, spaces or comments still runs.
    const char* accepted[] = {
        "UPDATE Guests SET Age=1;",
        "UPDATE Guests SET Age=2 ;  ;\n",
        "UPDATE Guests SET Age=3; -- why",
        "UPDATE Guests SET Age=4 /* why */",
    };
    // Execute returns the number of rows changed, and the table holds one row, so each accepted
    // text gives 1.
    for (const char* sql : accepted)
        EXPECT_EQ(m_db.Execute(sql), 1) << sql;
}

TEST_F(DbSoundnessTest, BoundValuesRoundTripWhateverTheyHold)
{
    // 2^20 'x' characters followed by "end", so a read-back that was cut short fails on the tail.
    std::string longText(1 << 20, 'x');
    longText += "end";
    // Quotes with a SQL fragment, non-ASCII text, a lone "?" that must not count as a placeholder,
    // and an empty string.
    const std::string texts[] = {
        "O'Brien's \"party\"; DROP TABLE Guests; --",
        "Zoë Łukasiewicz 大川 🎉",
        "?",
        "",
        longText,
    };
    for (const std::string& text : texts) {
        // 9007199254740993 is 2^53 + 1, which no double holds exactly, so it reads back equal only
        // if it never passed through a double.
        std::int64_t id = m_db.ExecuteInsert("INSERT INTO Guests (FirstName, Age, Amount) VALUES (?, ?, ?)",
                                             {text, 9007199254740993LL, 0.1});
        CDbRecordset rs;
        // The name is bound in the WHERE too, so finding the row shows that comparison of bound
        // text also round-trips; the substr keeps the message short for the long text.
        rs.Open(m_db, "SELECT * FROM Guests WHERE ID=? AND FirstName=?", {id, text});
        ASSERT_FALSE(rs.IsEOF()) << text.substr(0, 40);
        EXPECT_EQ(rs.GetField("FirstName").text, text);
        EXPECT_EQ(rs.GetField("Age").AsInteger(), 9007199254740993LL);
        // Exact equality: the stored double must come back bit for bit.
        EXPECT_EQ(rs.GetField("Amount").real, 0.1);
    }
    // nullptr binds SQL NULL; ID 1 is the quoted text inserted first.
    m_db.Execute("UPDATE Guests SET FirstName=?, Amount=? WHERE ID=1", {nullptr, nullptr});
    CDbRecordset rs;
    rs.Open(m_db, "SELECT * FROM Guests WHERE FirstName IS NULL AND Amount IS NULL");
    // Only that row is NULL in both columns; every other row has Amount 0.1.
    EXPECT_EQ(rs.GetRecordCount(), 1);
    EXPECT_TRUE(m_db.TableExists("Guests"));

    // Too few or too many values run nothing.
    EXPECT_THROW(m_db.Execute("UPDATE Guests SET FirstName=? WHERE ID=?", {"x"}), CDbError);
    EXPECT_THROW(m_db.Execute("UPDATE Guests SET FirstName='x'", {"y"}), CDbError);
    EXPECT_EQ(Names().front(), "");
}

// expected lists names in ID order; the inner row survives only when both levels commit, because
// rolling back the outer level discards a committed inner one.
TEST_F(DbSoundnessTest, TransactionsNestAsSavepoints)
{
    struct Case {
        const char* name;
        bool innerCommits;
        bool outerCommits;
        std::vector<std::string> expected;
    } cases[] = {
        {"inner rolled back, outer commits", false, true, {"outer"}},
        {"inner commits, outer rolled back", true, false, {}},
        {"both commit", true, true, {"outer", "inner"}},
        {"neither commits", false, false, {}},
    };
    for (const Case& c : cases) {
        // Clears the rows so each case starts from an empty table.
        m_db.Execute("DELETE * FROM Guests");
        {
            CDbTransaction outer(m_db);
            Add("outer");
            {
                CDbTransaction inner(m_db);
                EXPECT_EQ(m_db.TransactionDepth(), 2);
                Add("inner");
                if (c.innerCommits)
                    inner.Commit();
            }
            // The inner transaction's destructor brings the depth back to 1 whether or not it
            // committed.
            EXPECT_EQ(m_db.TransactionDepth(), 1);
            // Nothing is in the file for another connection yet.
            CDbConnection other;
            other.Open(m_path);
            CDbRecordset seen;
            seen.Open(other, "SELECT * FROM Guests");
            EXPECT_EQ(seen.GetRecordCount(), 0) << c.name;
            if (c.outerCommits)
                outer.Commit();
        }
        // Once the outer transaction ends, either way, no transaction is left open.
        EXPECT_EQ(m_db.TransactionDepth(), 0);
        EXPECT_FALSE(m_db.InTransaction());
        EXPECT_EQ(Names(), c.expected) << c.name;
    }
}

// The bad UPDATE throws before either Commit, so innermost and inner are destroyed during
// unwinding and roll back their rows. The outer transaction stays open and usable, and "after"
// joins "outer" in its commit.
TEST_F(DbSoundnessTest, AnInnerFailureTheCallerCatchesUndoesOnlyTheInnerWork)
{
    CDbTransaction outer(m_db);
    Add("outer");
    try {
        CDbTransaction inner(m_db);
        Add("inner");
        CDbTransaction innermost(m_db);
        Add("innermost");
        m_db.Execute("UPDATE NoSuchTable SET x=1");
        innermost.Commit();
        inner.Commit();
    } catch (const CDbError&) {
    }
    Add("after");
    outer.Commit();
    EXPECT_EQ(Names(), (std::vector<std::string>{"outer", "after"}));
}

// A commit that the file refuses (here a reader holds it past the busy
// timeout) is told to the screen as false, and the work is not in the file.
TEST_F(DbSoundnessTest, ACommitTheFileRefusesIsToldAndLeavesNothingBehind)
{
    Add("kept");
    // 50 ms, so the refused commit gives up quickly instead of waiting for the reader.
    m_db.SetBusyTimeout(50);
    CDbConnection reader;
    reader.Open(m_path);
    {
        CDbTransaction transaction(m_db);
        Add("refused");
        // A reader that comes in now keeps its share of the file until it
        // ends, so the commit cannot take the file to itself.
        reader.Execute("BEGIN");
        CDbRecordset held;
        held.Open(reader, "SELECT FirstName FROM Guests");
        // TryCommit reports the refusal as false rather than throwing; the transaction's
        // destructor then rolls back "refused".
        EXPECT_FALSE(transaction.TryCommit());
    }
    // Ends the reader's hold, so the next commit can go through.
    reader.Execute("ROLLBACK");
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept"}));

    CDbTransaction transaction(m_db);
    Add("later");
    EXPECT_TRUE(transaction.TryCommit());
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept", "later"}));
}

TEST_F(DbSoundnessTest, ReadsOfALockedOrDamagedFileRaiseWithTheDatabaseMessage)
{
    {
        // 400 rows of about 65 characters spread the table over pages past the first, so the noise
        // written below lands in table data.
        CDbTransaction fill(m_db);
        for (int i = 0; i < 400; ++i)
            Add("a guest with a name long enough to fill a few pages of the file");
        fill.Commit();
    }
    CDbConnection holder;
    holder.Open(m_path);
    // The holder keeps an exclusive lock with a pending change, so m_db's read waits out its 50 ms
    // timeout and fails.
    holder.Execute("BEGIN EXCLUSIVE");
    holder.Execute("UPDATE Guests SET Age=1");
    m_db.SetBusyTimeout(50);
    CDbRecordset rs;
    try {
        rs.Open(m_db, "SELECT * FROM Guests");
        ADD_FAILURE() << "a locked read looked like success";
    } catch (const CDbError& e) {
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    // A failed Open leaves the recordset closed.
    EXPECT_FALSE(rs.IsOpen());
    // The metadata lookups throw as well, rather than answering false.
    EXPECT_THROW(m_db.TableExists("Guests"), CDbError);
    EXPECT_THROW(m_db.ColumnExists("Guests", "Age"), CDbError);
    // Both connections are closed so nothing is holding the file while it is overwritten.
    holder.Execute("ROLLBACK");
    holder.Close();
    m_db.Close();

    // Page 2 onwards of the file turned to noise: the schema on page 1 still
    // reads, the table does not.
    {
        // Opening for both input and output overwrites bytes in place without truncating the file.
        std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        std::string noise(8192, '\xA5');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    // Opening still succeeds; only the read of the damaged table must fail, with "malformed" in
    // the message.
    m_db.Open(m_path);
    try {
        rs.Open(m_db, "SELECT * FROM Guests");
        ADD_FAILURE() << "a damaged read looked like success";
    } catch (const CDbError& e) {
        EXPECT_NE(std::string(e.what()).find("malformed"), std::string::npos) << e.what();
    }
}

// AsText must give the shortest text that strtod turns back into the same double, for example 1/3
// as 16 digits and 1e-7 in exponent form. -0.0 compares equal to 0.0, so the two real checks pass
// whatever the sign of the zero.
TEST_F(DbSoundnessTest, RealsReadBackAsTheShortestExactText)
{
    struct Case {
        double stored;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {12345.67, "12345.67"},
        {2147483647.5, "2147483647.5"},
        {1e-7, "1e-07"},
        {-0.0, "0"},
        {100.0, "100"},
        {-2500.25, "-2500.25"},
        {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const Case& c : cases) {
        m_db.Execute("DELETE * FROM Guests");
        m_db.Execute("INSERT INTO Guests (Amount) VALUES (?)", {c.stored});
        CDbRecordset rs;
        rs.Open(m_db, "SELECT Amount FROM Guests");
        const CDbValue& v = rs.GetField("Amount");
        EXPECT_EQ(v.AsText(), c.text);
        EXPECT_EQ(v.AsReal(), c.stored);
        EXPECT_EQ(std::strtod(v.AsText().c_str(), nullptr), c.stored) << c.text;
    }
}
