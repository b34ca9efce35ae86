/*
 * Tests jet::Translate, which rewrites statements in the Jet dialect into SQLite's. The sql field
 * holds the statement that is run, and two side fields carry extra results. A CREATE TABLE with no
 * column list gives an empty sql and names its table in deferredTable. An ALTER TABLE ... ADD
 * gives its table in addColumnTable and its full column definition in addColumnDefinition, apart
 * from the SQL.
 */
#include "platform/db/CJetDialect.h"

#include <gtest/gtest.h>

TEST(JetDialect, StatementsAreTranslated)
{
    // Each Jet statement is paired with the exact SQLite text expected. Keywords are upper-cased,
    // and whitespace and a trailing semicolon are dropped. TEXT(n) and MEMO become TEXT COLLATE
    // NOCASE. AUTOINCREMENT(1,1) and COUNTER become INTEGER PRIMARY KEY AUTOINCREMENT in a CREATE
    // but plain INTEGER in ADD COLUMN, and an unknown type is only upper-cased. A DELETE inside a
    // string literal, DELETE*FROM with no spaces, DELETEX, DROP COLUMN and CREATE TABLE AS pass
    // unchanged.
    struct Case {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"DELETE * FROM Guests WHERE ID=3", "DELETE FROM Guests WHERE ID=3"},
        {"delete * from Guests", "DELETE FROM Guests"},
        {"CREATE TABLE T (ID AUTOINCREMENT(1,1), Name TEXT(50), Notes MEMO, Qty Number, Amount SINGLE)",
         "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE, Notes TEXT COLLATE NOCASE, "
         "Qty NUMERIC, Amount REAL)"},
        {"ALTER TABLE T ADD COLUMN Notes MEMO", "ALTER TABLE T ADD COLUMN Notes TEXT COLLATE NOCASE"},
        {"ALTER TABLE T ADD Extra LONG DEFAULT 0", "ALTER TABLE T ADD COLUMN Extra INTEGER DEFAULT 0"},
        {"ALTER TABLE T ADD COLUMN ID COUNTER", "ALTER TABLE T ADD COLUMN ID INTEGER"},
        {"SELECT * FROM Guests WHERE Name='DELETE * FROM x'", "SELECT * FROM Guests WHERE Name='DELETE * FROM x'"},
        {"  Delete\t*\n From [Guest List] ;", "DELETE FROM [Guest List]"},
        {"DELETE*FROM Guests", "DELETE*FROM Guests"},
        {"DELETEX * FROM Guests", "DELETEX * FROM Guests"},
        {"create table [My T](ID COUNTER CONSTRAINT pk PRIMARY KEY, Flag YESNO, At DATETIME, Price CURRENCY)",
         "CREATE TABLE [My T] (ID INTEGER PRIMARY KEY AUTOINCREMENT, Flag INTEGER, At TEXT, Price REAL)"},
        {"CREATE TABLE T (ID AUTOINCREMENT(1,1) PRIMARY KEY NOT NULL, Name TEXT(50) DEFAULT 'a,b', "
         "CONSTRAINT u UNIQUE (Name))",
         "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Name TEXT COLLATE NOCASE DEFAULT 'a,b', "
         "CONSTRAINT u UNIQUE (Name))"},
        {"CREATE TABLE T (Odd Widget)", "CREATE TABLE T (Odd WIDGET)"},
        {"ALTER TABLE [Guest List] ADD COLUMN [Last Name] TEXT(20) DEFAULT ''",
         "ALTER TABLE [Guest List] ADD COLUMN [Last Name] TEXT COLLATE NOCASE DEFAULT ''"},
        {"alter table T add column Total DOUBLE", "ALTER TABLE T ADD COLUMN Total REAL"},
        {"ALTER TABLE T DROP COLUMN Total", "ALTER TABLE T DROP COLUMN Total"},
        {"CREATE TABLE T AS SELECT 1", "CREATE TABLE T AS SELECT 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jet::Translate(c.jet).sql, c.sqlite) << c.jet;
}

TEST(JetDialect, ColumnlessCreateIsDeferred)
{
    jet::Translation t = jet::Translate("CREATE TABLE Hits");
    EXPECT_EQ(t.deferredTable, "Hits");
    EXPECT_TRUE(t.sql.empty());
    EXPECT_EQ(jet::Translate("create table [Crash Log] ;").deferredTable, "[Crash Log]");
}

TEST(JetDialect, AddColumnNamesItsTableAndDefinition)
{
    // SQLite's ALTER TABLE ADD COLUMN cannot add a PRIMARY KEY column, so the SQL adds ID as plain
    // INTEGER, while the whole definition stays in addColumnDefinition.
    jet::Translation t = jet::Translate("ALTER TABLE Hits ADD ID AUTOINCREMENT(1,1) PRIMARY KEY");
    EXPECT_EQ(t.addColumnTable, "Hits");
    EXPECT_EQ(t.addColumnDefinition, "ID INTEGER PRIMARY KEY AUTOINCREMENT");
    EXPECT_EQ(t.sql, "ALTER TABLE Hits ADD COLUMN ID INTEGER");
}
