#include "platform/db/CJetDialect.h"

#include <gtest/gtest.h>

TEST(JetDialect, StatementsAreTranslated)
{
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(jet::Translate(c.jet).sql, c.sqlite) << c.jet;
}

TEST(JetDialect, ColumnlessCreateIsDeferred)
{
    jet::Translation t = jet::Translate("CREATE TABLE Hits");
    EXPECT_EQ(t.deferredTable, "Hits");
    EXPECT_TRUE(t.sql.empty());
}
