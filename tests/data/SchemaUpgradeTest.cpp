/*
 * Tests the schema reader and upgrader. ParseTableDefinitions turns a text of |TABLE| and |FIELD|
 * records, each table ended by |~#, into a CTableDef list. ApplyTableDefinitions then creates
 * missing tables and columns in the database the tag picks and fills existing NULLs with defaults.
 * The fixture opens an empty scratch file as g_MainConnection for each test and closes both global
 * connections afterwards. Dump renders every schema entry and row as text, so a test can show that
 * a repeated or failed upgrade changed nothing. The ShippedSchema tests run the same path on a
 * full CTestInstall.
 */
#include "data/DatabaseRoutines.h"
#include "data/SchemaUpgrade.h"

#include "tests/support/CTempFolder.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Every table's definition and rows, to compare a database before and after.
std::string Dump(CDbConnection& connection)
{
    std::string out;
    CDbRecordset tables;
    tables.Open(connection, "SELECT name, sql, type FROM sqlite_master ORDER BY name");
    for (; !tables.IsEOF(); tables.MoveNext()) {
        std::string name = tables.GetField("name").text;
        out += tables.GetField("sql").text + "\n";
        // Names starting with sqlite_, and indexes and views, add only their definition; their
        // rows are not read.
        if (name.rfind("sqlite_", 0) == 0 || tables.GetField("type").text != "table")
            continue;
        CDbRecordset rows;
        rows.Open(connection, "SELECT * FROM " + name);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            for (const std::string& column : rows.FieldNames()) {
                const CDbValue& v = rows.GetField(column);
                // Every value writes its type code together with its text, integer and real parts.
                // A change of storage class then shows even when the text stays the same, and NULL
                // is kept apart from an empty text.
                out += column + "=" + (v.IsNull() ? "NULL" : std::to_string(v.type) + ":" + v.text +
                                                                 std::to_string(v.integer) + std::to_string(v.real));
                out += ";";
            }
            out += "\n";
        }
    }
    return out;
}

// Column names in table order, taken from a SELECT over the whole table.
std::vector<std::string> Columns(CDbConnection& connection, const std::string& table)
{
    CDbRecordset rs;
    rs.Open(connection, "SELECT * FROM " + table);
    return rs.FieldNames();
}

// An ID field record; by FieldValuesMapToTheColumn it reads as an auto-increment primary key with
// no default. The values after the name go auto-increment, primary key, has-default, default,
// type, size.
const char* const kField = "|FIELD| ID| 1| 1| 0| \"\"| INTEGER| 0|";

// A scratch plan database open as the main connection.
class SchemaUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CDbConnection::CreateEmpty(m_temp.File("plan.mdb"));
        g_MainConnection.Open(m_temp.File("plan.mdb"));
    }
    void TearDown() override
    {
        // The current recordset is released before both connections close, so the next SetUp
        // starts with nothing open.
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
        g_AccountsConnection.Close();
    }
    // The same tag marks the parsed fields and picks the database they are applied to.
    static void Apply(const std::string& text, const char* tag = kMainDatabaseTag)
    {
        CArray<CTableDef> tables = ParseTableDefinitions(text, tag);
        ApplyTableDefinitions(tables, tag);
    }
    CTempFolder m_temp;
};

} // namespace

TEST(SchemaReader, EndsOnEveryShapeOfFileWithTheCompleteTables)
{
    const std::string a = std::string("|TABLE| A|\n") + kField + "\n|FIELD| Name| 0| 0| 1| \"\"| TEXT| 50||~#\n";
    const std::string b = std::string("|TABLE| B|\n") + kField + "|~#*";
    // The cases show which tables are kept. A table counts only if its |~# end marker is read and
    // it has at least one field. A cut or a NUL stops reading after the last complete table. One
    // character after each marker is skipped whatever it is, and text beyond the first 300,000
    // bytes is not read.
    struct Case {
        const char* what;
        std::string text;
        std::map<std::string, int> tables; // name -> field count
    } cases[] = {
        {"one table", std::string("|TABLE| A|\n") + kField + "|~#*", {{"A", 1}}},
        {"two tables", a + b, {{"A", 2}, {"B", 1}}},
        {"comments and stray text between records",
         "notes ~# | \n" + std::string("|TABLE| A| what follows\n") + kField + " stray |~ text\n" +
             "|FIELD| Name| 0| 0| 1| \"\"| TEXT| 50||~# more notes\n\n" + b,
         {{"A", 2}, {"B", 1}}},
        {"any skipped character", "|TABLE|xA|\n|FIELD|xID|x1|x1|x0|x\"\"|xINTEGER|x0||~#*", {{"A", 1}}},
        {"cut inside a field", a + "|TABLE| B|\n|FIELD| ID| 1| 1", {{"A", 2}}},
        {"cut after a field", a + "|TABLE| B|\n" + kField, {{"A", 2}}},
        {"no end of file marker", a, {{"A", 2}}},
        {"no end of table marker", std::string("|TABLE| A|\n") + kField, {}},
        {"a table with no fields", "|TABLE| A|\n" + b, {}},
        {"a NUL ends the text", a + std::string(1, '\0') + b, {{"A", 2}}},
        {"beyond the first 300,000 bytes", std::string(300000, ' ') + b, {}},
        {"empty", "", {}},
        {"markers only", "|TABLE||FIELD||~#*", {}},
        {"repeated field markers", "|TABLE| A|" + std::string(20000, '|') + "|FIELD|", {}},
    };
    // A table the parser dropped is absent from got, and m_FieldCount must match the fields
    // actually stored.
    for (const Case& c : cases) {
        CArray<CTableDef> tables = ParseTableDefinitions(c.text, kMainDatabaseTag);
        std::map<std::string, int> got;
        for (const CTableDef& t : tables) {
            got[t.m_Name.ToUtf8()] = t.m_FieldCount;
            EXPECT_EQ(t.m_FieldCount, t.m_Fields.GetSize()) << c.what;
        }
        EXPECT_EQ(got, c.tables) << c.what;
    }
}

TEST(SchemaReader, FieldValuesMapToTheColumn)
{
    // The size "50x" and the accounts tag are there to show how the size is read and which tag
    // each field carries.
    CArray<CTableDef> tables = ParseTableDefinitions(
        std::string("|TABLE| A|\n") + kField + "\n|FIELD| Name| 0| 0| 1| \"\"| TEXT| 50x||~#*", kAccountsDatabaseTag);
    ASSERT_EQ(tables.GetSize(), 1);
    const CFieldDef& id = tables[0].m_Fields[0];
    EXPECT_EQ(id.m_Name, "ID");
    // The two leading 1s set auto-increment and primary key, and auto-increment replaces the
    // INTEGER type with AUTOINCREMENT(1,1).
    EXPECT_TRUE(id.m_AutoIncrement);
    EXPECT_TRUE(id.m_PrimaryKey);
    EXPECT_FALSE(id.m_HasDefault);
    EXPECT_EQ(id.m_Type, "AUTOINCREMENT(1,1)");
    const CFieldDef& name = tables[0].m_Fields[1];
    EXPECT_EQ(name.m_Type, "TEXT");
    EXPECT_EQ(name.m_Size, 50); // leading digits
    EXPECT_TRUE(name.m_HasDefault);
    EXPECT_EQ(name.m_Default, ""); // the two-quote default
    EXPECT_TRUE(name.m_FillDefaults);
    EXPECT_EQ(name.m_Table, "A");
    EXPECT_EQ(name.m_DatabaseTag, kAccountsDatabaseTag);
}

TEST(SchemaReader, ColumnStatements)
{
    // The members follow AddField's argument order, and statements holds what BuildStatements
    // returns.
    struct Case {
        const char* name;
        const char* type;
        const char* size;
        const char* hasDefault;
        const char* defaultText;
        const char* autoIncrement;
        const char* primaryKey;
        std::vector<std::string> statements;
    } cases[] = {
        {"Child", "TEXT", "50", "1", "No", "0", "0",
         {"ALTER TABLE T ADD COLUMN Child TEXT(50) DEFAULT 'No' ", "UPDATE T SET Child='No' WHERE Child IS NULL"}},
        {"FamilyID", "INTEGER", "0", "1", "0", "0", "0",
         {"ALTER TABLE T ADD COLUMN FamilyID INTEGER DEFAULT 0 ", "UPDATE T SET FamilyID=0 WHERE FamilyID IS NULL"}},
        {"Qty", "Number", "0", "1", "9999", "0", "0",
         {"ALTER TABLE T ADD COLUMN Qty Number DEFAULT 9999 ", "UPDATE T SET Qty=9999 WHERE Qty IS NULL"}},
        {"Code", "TEXT", "20", "0", "x", "0", "0", {"ALTER TABLE T ADD COLUMN Code TEXT(20) "}},
        {"ID", "INTEGER", "0", "0", "\"\"", "1", "0", {"ALTER TABLE T ADD COLUMN ID AUTOINCREMENT(1,1) "}},
        {"Key", "INTEGER", "0", "0", "\"\"", "0", "1", {"ALTER TABLE T ADD COLUMN Key INTEGER PRIMARY KEY"}},
        {"Notes", "MEMO", "0", "1", "\"\"", "0", "0",
         {"ALTER TABLE T ADD COLUMN Notes MEMO DEFAULT '' ", "UPDATE T SET Notes='' WHERE Notes IS NULL"}},
        {"Words", "TEXT", "0", "1", "Don't", "0", "0",
         {"ALTER TABLE T ADD COLUMN Words TEXT DEFAULT 'Don''t' ", "UPDATE T SET Words='Don''t' WHERE Words IS NULL"}},
        // Only the exact type names are filled.
        {"Lower", "text", "0", "1", "x", "0", "0", {"ALTER TABLE T ADD COLUMN Lower text DEFAULT 'x' "}},
        {"Price", "SINGLE", "0", "1", "0", "0", "0", {"ALTER TABLE T ADD COLUMN Price SINGLE DEFAULT 0 "}},
        // A number column whose default is no number gets no numeric fill.
        {"Odd", "INTEGER", "0", "1", "0; DROP TABLE T", "0", "0",
         {"ALTER TABLE T ADD COLUMN Odd INTEGER DEFAULT '0; DROP TABLE T' "}},
        // Names and types that are not plain identifiers build nothing.
        {"Two words", "TEXT", "0", "1", "x", "0", "0", {}},
        {"Name", "TEXT; DROP TABLE T", "0", "0", "\"\"", "0", "0", {}},
        {"", "TEXT", "0", "0", "\"\"", "0", "0", {}},
    };
    // Each case compares one field's statements. First comes an ALTER TABLE ADD COLUMN with a size
    // in brackets when it is not 0 and a DEFAULT when has-default is 1. Then comes an UPDATE
    // filling NULLs for the TEXT, INTEGER, Number and MEMO defaults shown. Text defaults are
    // quoted with inner quotes doubled, and the two-quote default becomes ''.
    for (const Case& c : cases) {
        CTableDef table;
        table.m_Name = "T";
        table.AddField(c.name, c.type, c.size, c.hasDefault, c.defaultText, c.autoIncrement, c.primaryKey, true);
        std::vector<std::string> got;
        for (const CString& sql : table.m_Fields[0].BuildStatements())
            got.push_back(sql.ToUtf8());
        EXPECT_EQ(got, c.statements) << c.name;
    }
    CTableDef badTable;
    badTable.m_Name = "T;";
    badTable.AddField("A", "TEXT", "0", "0", "\"\"", "0", "0", true);
    // A table name that is not a plain identifier also builds nothing.
    EXPECT_TRUE(badTable.m_Fields[0].BuildStatements().IsEmpty());
}

TEST_F(SchemaUpgradeTest, AddsMissingTablesAndColumnsAndFillsNulls)
{
    // One row starts with FirstName NULL and one with a value.
    FixtureExecute(g_MainConnection, "CREATE TABLE Guests (ID AUTOINCREMENT(1,1), FirstName TEXT(50))");
    FixtureExecute(g_MainConnection, "INSERT INTO Guests (FirstName) VALUES (NULL)");
    FixtureExecute(g_MainConnection, "INSERT INTO Guests (FirstName) VALUES ('Ann')");
    const std::string text = std::string("|TABLE| Guests|\n") + kField +
                             "\n|FIELD| FirstName| 0| 0| 1| \"\"| TEXT| 50|"
                             "\n|FIELD| FamilyID| 0| 0| 1| 0| INTEGER| 0|"
                             "\n|FIELD| Notes| 0| 0| 1| \"\"| MEMO| 0|"
                             "\n|FIELD| Child| 0| 0| 1| No| TEXT| 50||~#\n"
                             "|TABLE| Vows|\n" +
                             kField + "\n|FIELD| Vow| 0| 0| 1| \"\"| MEMO| 0||~#*";
    Apply(text);

    // New columns follow the existing ones, in the order the definition lists them.
    EXPECT_EQ(Columns(g_MainConnection, "Guests"),
              (std::vector<std::string>{"ID", "FirstName", "FamilyID", "Notes", "Child"}));
    EXPECT_EQ(Columns(g_MainConnection, "Vows"), (std::vector<std::string>{"ID", "Vow"}));
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT * FROM Guests ORDER BY ID");
    ASSERT_EQ(rs.GetRecordCount(), 2);
    EXPECT_EQ(rs.GetField("FirstName").text, ""); // the NULL was filled
    EXPECT_EQ(rs.GetField("FamilyID").integer, 0);
    EXPECT_EQ(rs.GetField("Child").text, "No");
    rs.MoveNext();
    EXPECT_EQ(rs.GetField("FirstName").text, "Ann"); // a value is left alone

    // New rows take the defaults, and the new table numbers its rows.
    FixtureExecute(g_MainConnection, "INSERT INTO Guests (FirstName) VALUES ('Bob')");
    rs.Open(g_MainConnection, "SELECT * FROM Guests WHERE FirstName='bob'"); // texts compare ignoring case
    ASSERT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(rs.GetField("Notes").text, "");
    EXPECT_EQ(rs.GetField("Child").text, "No");
    // The first row of the new Vows table gets ID 1.
    EXPECT_EQ(FixtureExecuteInsert(g_MainConnection, "INSERT INTO Vows (Vow) VALUES ('x')"), 1);

    // The same upgrade again changes nothing.
    std::string before = Dump(g_MainConnection);
    Apply(text);
    EXPECT_EQ(Dump(g_MainConnection), before);
}

TEST_F(SchemaUpgradeTest, TheTagChoosesTheDatabase)
{
    CDbConnection::CreateEmpty(m_temp.File("accounts.mdb"));
    g_AccountsConnection.Open(m_temp.File("accounts.mdb"));
    const std::string text = std::string("|TABLE| Countries|\n") + kField + "|~#*";
    Apply(text, kAccountsDatabaseTag);
    EXPECT_TRUE(g_AccountsConnection.TableExists("Countries"));
    EXPECT_FALSE(g_MainConnection.TableExists("Countries"));
    // An unknown tag reaches neither database.
    Apply(std::string("|TABLE| Other|\n") + kField + "|~#*", "SOMETHING");
    EXPECT_FALSE(g_AccountsConnection.TableExists("Other"));
    EXPECT_FALSE(g_MainConnection.TableExists("Other"));
}

TEST_F(SchemaUpgradeTest, AMissingFileSendsNothing)
{
    // A missing file answers false; a written one answers true and its table appears.
    EXPECT_FALSE(ApplySchemaFileAt(m_temp.File("none.txt").c_str(), kMainDatabaseTag));
    std::ofstream(m_temp.File("defs.txt")) << "|TABLE| A|\n" << kField << "|~#*";
    EXPECT_TRUE(ApplySchemaFileAt(m_temp.File("defs.txt").c_str(), kMainDatabaseTag));
    EXPECT_TRUE(g_MainConnection.TableExists("A"));
}

TEST(ShippedSchema, TheUpgradeChangesNothingOnAFreshInstall)
{
    CTestInstall install;
    // Both databases are dumped before the two upgrade calls. Equal dumps afterwards mean the
    // shipped definitions already match a fresh install.
    std::string plan = Dump(g_MainConnection);
    std::string accounts = Dump(g_AccountsConnection);
    UpgradeMainDatabase();
    UpgradeAccountsDatabase();
    EXPECT_EQ(Dump(g_MainConnection), plan);
    EXPECT_EQ(Dump(g_AccountsConnection), accounts);
}

TEST(ShippedSchema, ARestoredOlderPlanGetsWhatItLacks)
{
    CTestInstall install;
    // An older plan: a table and a column missing, NULLs where values belong.
    FixtureExecute(g_MainConnection, "DROP TABLE Vows");
    FixtureExecute(g_MainConnection, "ALTER TABLE Guests DROP COLUMN Email");
    FixtureExecute(g_MainConnection, "UPDATE Guests SET FamilyID=NULL");
    ApplySchemaFile();
    EXPECT_TRUE(g_MainConnection.TableExists("Vows"));
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT Email, FamilyID FROM Guests");
    // The install has two guests; the dropped Email column comes back as "", and the NULLed
    // FamilyID is filled with 0.
    ASSERT_EQ(rs.GetRecordCount(), 2);
    EXPECT_EQ(rs.GetField("Email").text, "");
    EXPECT_EQ(rs.GetField("FamilyID").integer, 0);
    EXPECT_FALSE(rs.GetField("FamilyID").IsNull());
}

TEST_F(SchemaUpgradeTest, AFailurePartWayLeavesTheOldSchemaWhole)
{
    FixtureExecute(g_MainConnection, "CREATE TABLE Guests (ID AUTOINCREMENT(1,1), FirstName TEXT(50))");
    FixtureExecute(g_MainConnection, "INSERT INTO Guests (FirstName) VALUES (NULL)");
    // The last statement, filling the NULL, is stopped.
    FixtureExecute(g_MainConnection, "CREATE TRIGGER Frozen BEFORE UPDATE ON Guests BEGIN SELECT RAISE(ABORT, 'frozen'); END");
    // Hits is created and FamilyID added before the FirstName fill meets the trigger. FamilyID has
    // no default, so FirstName's is the only fill.
    const std::string text = std::string("|TABLE| Hits|\n") + kField + "|~#\n|TABLE| Guests|\n" + kField +
                             "\n|FIELD| FamilyID| 0| 0| 0| \"\"| INTEGER| 0|"
                             "\n|FIELD| FirstName| 0| 0| 1| \"\"| TEXT| 50||~#*";
    std::string before = Dump(g_MainConnection);
    CArray<CTableDef> tables = ParseTableDefinitions(text, kMainDatabaseTag);
    // The upgrade runs as one transaction: the failed fill also takes back Hits and FamilyID, so
    // the dump is unchanged.
    EXPECT_FALSE(ApplyTableDefinitions(tables, kMainDatabaseTag));
    EXPECT_EQ(Dump(g_MainConnection), before);
    EXPECT_FALSE(g_MainConnection.InTransaction());
    // The trigger's message reaches LastDatabaseError.
    EXPECT_NE(LastDatabaseError().Find("frozen"), -1) << LastDatabaseError().ToUtf8();

    // Without the obstacle the same text goes through.
    FixtureExecute(g_MainConnection, "DROP TRIGGER Frozen");
    // The same parsed tables are reused, so the change comes only from the dropped trigger.
    EXPECT_TRUE(ApplyTableDefinitions(tables, kMainDatabaseTag));
    EXPECT_EQ(Columns(g_MainConnection, "Guests"), (std::vector<std::string>{"ID", "FirstName", "FamilyID"}));
    EXPECT_TRUE(g_MainConnection.TableExists("Hits"));
}
