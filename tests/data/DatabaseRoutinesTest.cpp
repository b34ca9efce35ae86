/*
 * Tests the shared database routines: recordsets opened by OpenRecordset and read through a
 * current recordset with ReadFieldInt, ReadFieldFloat and ReadFieldString, the fixture write
 * helpers, EscapeQuotes, date checks, and how failures reach LastDatabaseError and the debug log.
 * The fixture makes a fresh plan in a temporary folder with a Settings table holding two Country
 * rows: Canada with 40000 and 12.5, then NULL text with 9999 and no Amount. The readers without a
 * recordset argument read whatever set SetCurrentRecordset last named, so the loops set it on each
 * row. Failures are checked to return 0, empty text, false or -1.
 */
#include "data/DatabaseRoutines.h"

#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

class DatabaseRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string path = m_temp.File("plan.mdb");
        CDbConnection::CreateEmpty(path);
        g_MainConnection.Open(path);
        FixtureExecute(g_MainConnection, 
            "CREATE TABLE Settings (ID AUTOINCREMENT(1,1), Type TEXT(50), Name TEXT(50), Value1 TEXT(255), Big LONG, "
            "Amount SINGLE)");
        FixtureExecute(g_MainConnection, 
            "INSERT INTO Settings (Type, Name, Value1, Big, Amount) VALUES ('WEDDING','Country','Canada',40000,12.5)");
        FixtureExecute(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1, Big) VALUES ('WEDDING','Country',NULL,9999)");
    }
    void TearDown() override
    {
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
    }
    CTempFolder m_temp;
};

} // namespace

TEST_F(DatabaseRoutinesTest, ReadersFollowTheReadingLoop)
{
    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, "SELECT * FROM Settings WHERE Name='Country' ORDER BY ID");
    int big = 0, rows = 0;
    CString value = "unset";
    while (!rs->IsEOF()) {
        // The readers below take no set, so the current one must be named before they run.
        SetCurrentRecordset(rs);
        if (rows == 0) {
            // 40000 needs more than 16 bits, so this shows the whole value is read.
            EXPECT_EQ(ReadFieldInt("Big"), 40000); // whole 32-bit value
            EXPECT_DOUBLE_EQ(ReadFieldFloat("Amount"), 12.5);
            EXPECT_EQ(ReadFieldString("Value1"), "Canada");
        }
        big = ReadFieldInt("Big");
        value = ReadFieldString("Value1");
        // An unknown column reads as 0 or empty text instead of failing the loop.
        EXPECT_EQ(ReadFieldInt("NoSuchColumn"), 0);
        EXPECT_EQ(ReadFieldString("NoSuchColumn"), "");
        ++rows;
        rs->MoveNext();
    }
    rs->Close();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(big, 9999);  // the last row wins
    EXPECT_EQ(value, "");  // NULL text reads as empty
    // Reading after the set was closed gives the failure values.
    EXPECT_EQ(ReadFieldInt("Big"), 0);
    EXPECT_DOUBLE_EQ(ReadFieldFloat("Amount"), 0.0);
}

TEST_F(DatabaseRoutinesTest, BadSqlLeavesTheSetClosedAndTheLoopUnrun)
{
    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, "SELECT * FROM NoSuchTable");
    // A failed open leaves the set closed but at EOF, so a while (!IsEOF()) loop over it never
    // runs.
    EXPECT_FALSE(rs->IsOpen());
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_FALSE(FixtureSql(g_MainConnection, "UPDATE NoSuchTable SET x=1"));
    // A failed insert reports -1 in place of a new row ID.
    EXPECT_EQ(FixtureInsert(g_MainConnection, "INSERT INTO NoSuchTable (x) VALUES (1)"), -1);
}

TEST_F(DatabaseRoutinesTest, QuotesRoundTripThroughEscapeQuotes)
{
    CString name = "O'Brien's \"party\"; DROP TABLE Settings; --";
    // The name with apostrophes, double quotes and SQL text goes through EscapeQuotes into a
    // quoted literal; it must read back unchanged and the table must still exist.
    std::int64_t id = FixtureInsert(g_MainConnection,
                                     CString::Formatted("INSERT INTO Settings (Name) VALUES ('%s')", EscapeQuotes(name)));
    ASSERT_GT(id, 0);
    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, CString::Formatted("SELECT Name FROM Settings WHERE ID=%lld", static_cast<long long>(id)));
    ASSERT_FALSE(rs->IsEOF());
    SetCurrentRecordset(rs);
    EXPECT_EQ(ReadFieldString("Name"), name);
    EXPECT_TRUE(g_MainConnection.TableExists("Settings"));
}

TEST(DatabaseRoutines, IsValidDayOfMonthFollowsTheGregorianCalendar)
{
    struct Case {
        int day, month, year;
        bool valid;
    } cases[] = {
        {29, 2, 2004, true}, {29, 2, 2001, false}, {29, 2, 2100, false}, {29, 2, 2000, true},
        {30, 2, 2004, false}, {31, 4, 2005, false}, {30, 4, 2005, true}, {32, 1, 2005, false},
        {0, 5, 2005, false},  {31, 12, 2005, true}, {1, 13, 2005, false},
    };
    // Cases cover the century rule (2100 not leap, 2000 leap), 30 and 31 day months, day 0 and
    // month 13.
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDayOfMonth(c.day, c.month, c.year), c.valid) << c.day << "/" << c.month << "/" << c.year;
}

TEST(DatabaseRoutines, JoinsTextAndNumber)
{
    // The number follows the text with no separator.
    EXPECT_EQ(JoinTextAndNumber("Reminder", 3), "Reminder3");
}

TEST_F(DatabaseRoutinesTest, ATwoLevelLoopReadsEveryRowOfBoth)
{
    FixtureExecute(g_MainConnection, "CREATE TABLE Families (ID AUTOINCREMENT(1,1), FamilyName TEXT(50))");
    FixtureExecute(g_MainConnection, "CREATE TABLE Guests (ID AUTOINCREMENT(1,1), FamilyID LONG, FirstName TEXT(50))");
    const struct {
        const char* family;
        std::vector<const char*> guests;
    } plan[] = {{"Smith", {"Ann", "Bob"}}, {"Jones", {}}, {"Brown", {"Cy", "Di", "Ed"}}};
    for (const auto& f : plan) {
        std::int64_t id = FixtureInsert(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES (?)", {f.family});
        for (const char* guest : f.guests)
            ASSERT_TRUE(FixtureSql(g_MainConnection, "INSERT INTO Guests (FamilyID, FirstName) VALUES (?, ?)",
                                   {id, guest}));
    }

    CString seen;
    CDbRecordsetPtr families = CreateRecordset();
    ASSERT_TRUE(OpenRecordset(families, "SELECT * FROM Families ORDER BY ID"));
    for (; !families->IsEOF(); families->MoveNext()) {
        CDbRecordsetPtr guests;
        // The family ID is bound as a parameter, read from the outer set by name.
        ASSERT_TRUE(OpenRecordset(guests, "SELECT * FROM Guests WHERE FamilyID=? ORDER BY ID",
                                  {ReadFieldInt(*families, "ID")}));
        seen += ReadFieldString(*families, "FamilyName") + ":";
        for (; !guests->IsEOF(); guests->MoveNext()) {
            // The inner loop moves the current set to guests, which is why the outer row is read
            // through the explicit families set.
            SetCurrentRecordset(guests); // the inner loop may use the current set
            seen += ReadFieldString("FirstName") + ",";
        }
        // The outer row still reads after the inner loop has run out.
        seen += ReadFieldString(*families, "FamilyName") + ";";
    }
    // Each family's name appears before and after its guests, Jones with none.
    EXPECT_EQ(seen, "Smith:Ann,Bob,Smith;Jones:Jones;Brown:Cy,Di,Ed,Brown;");
}

TEST_F(DatabaseRoutinesTest, RealsReadBackExactly)
{
    struct Case {
        double stored;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},       {12345.67, "12345.67"}, {2147483647.5, "2147483647.5"},
        {1e-7, "1e-07"},    {-0.0, "0"},           {250.0, "250"},
        {-99.99, "-99.99"},
    };
    // ReadFieldString gives short text that reads back exactly, for example 250.0 as "250", 1e-7
    // as "1e-07" and -0.0 as "0"; the float read and the parsed text must both equal the stored
    // double.
    for (const Case& c : cases) {
        ASSERT_TRUE(FixtureSql(g_MainConnection, "UPDATE Settings SET Amount=? WHERE Big=40000", {c.stored}));
        CDbRecordsetPtr rs;
        ASSERT_TRUE(OpenRecordset(rs, "SELECT Amount FROM Settings WHERE Big=?", {40000}));
        SetCurrentRecordset(rs);
        EXPECT_EQ(ReadFieldString("Amount"), c.text);
        EXPECT_EQ(ReadFieldFloat("Amount"), c.stored) << c.text;
        EXPECT_EQ(ReadFieldString("Amount").ToDouble(), c.stored) << c.text;
    }
}

TEST_F(DatabaseRoutinesTest, FailuresAreToldApartFromEmptyResultsWithTheirMessage)
{
    CDbRecordsetPtr rs;
    // An empty result is a success at EOF, not a failure.
    EXPECT_TRUE(OpenRecordset(rs, "SELECT * FROM Settings WHERE Name=?", {"nobody"}));
    EXPECT_TRUE(rs->IsEOF());
    // The misspelled column fails, and its message is kept as the last error.
    EXPECT_FALSE(OpenRecordset(rs, "SELECT * FROM Settings WHERE Nme=?", {"nobody"}));
    EXPECT_NE(LastDatabaseError().Find("no such column"), -1) << LastDatabaseError().ToUtf8();
    // Two statements in one string are refused as a whole, so the table survives.
    EXPECT_FALSE(FixtureSql(g_MainConnection, "UPDATE Settings SET Value1='x'; DROP TABLE Settings"));
    EXPECT_NE(LastDatabaseError().Find("one statement"), -1) << LastDatabaseError().ToUtf8();
    EXPECT_TRUE(g_MainConnection.TableExists("Settings"));
    // One placeholder with no bound value fails, reported as -1.
    EXPECT_EQ(FixtureInsert(g_MainConnection, "INSERT INTO Settings (Name) VALUES (?)", {}), -1);
}

namespace {

// What the routines write to the debug log (standard error) while act runs.
std::string CapturedLog(const std::function<void()>& act)
{
    // Buffered output is flushed before redirecting, so earlier messages do not land in the
    // capture.
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    int saved = dup(fileno(stderr));
    // Standard error's descriptor is pointed at the temporary file while act runs, then put back
    // from the saved copy.
    dup2(fileno(capture), fileno(stderr));
    act();
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::string log;
    // The capture is rewound and read to its end to collect everything written.
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture))
        log += static_cast<char>(c);
    std::fclose(capture);
    return log;
}

} // namespace

TEST_F(DatabaseRoutinesTest, AFailedStatementIsLoggedWithoutItsValues)
{
    FixtureExecute(g_MainConnection, "CREATE TABLE Guests (ID AUTOINCREMENT(1,1), LastName TEXT(50), Email TEXT(255))");
    // Each statement fails for a different reason; its quoted values must appear neither in the
    // log nor in the last error, while the log still names the failure and the first 11 characters
    // of the statement.
    const char* statements[] = {
        "UPDATE Guests SET Email='jane.doe@example.org' WHERE NoSuchColumn=1",
        "UPDATE Guests SET Email='jane.doe@example.org', LastName='Doe''s' WHER ID=1",
        // A value pasted with its apostrophe undoubled.
        "UPDATE Guests SET LastName='O'Doe jane.doe@example.org' WHERE ID=1",
        "INSERT INTO NoSuchTable (Email) VALUES (\"jane.doe@example.org\")",
        "INSERT INTO Guests (Email) VALUES ('jane.doe@example.org', 'Doe')",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        std::string log = CapturedLog([&] { EXPECT_FALSE(FixtureSql(g_MainConnection, sql)); });
        EXPECT_NE(log.find("database: "), std::string::npos) << "the failure is still logged";
        EXPECT_NE(log.find(std::string(sql).substr(0, 11)), std::string::npos) << log << " (its shape is kept)";
        for (const char* secret : {"jane", "example.org", "Doe"}) {
            EXPECT_EQ(log.find(secret), std::string::npos) << log;
            EXPECT_EQ(LastDatabaseError().Find(secret), -1) << LastDatabaseError().ToUtf8();
        }
    }
    // Bound values never reach the message.
    std::string log = CapturedLog([] {
        // The bound value must not reach the log either, although the column error is logged.
        EXPECT_FALSE(FixtureSql(g_MainConnection, "UPDATE Guests SET Email=? WHERE NoSuchColumn=1",
                                {std::string("jane.doe@example.org")}));
    });
    EXPECT_NE(log.find("no such column"), std::string::npos) << log;
    EXPECT_EQ(log.find("jane"), std::string::npos) << log;
}
