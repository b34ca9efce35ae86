#include "data/DatabaseRoutines.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

namespace {

class DatabaseRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string path = m_temp.File("plan.mdb");
        CDbConnection::CreateEmpty(path);
        g_MainConnection.Open(path);
        g_MainConnection.Execute(
            "CREATE TABLE Settings (ID AUTOINCREMENT(1,1), Type TEXT(50), Name TEXT(50), Value1 TEXT(255), Big LONG, "
            "Amount SINGLE)");
        g_MainConnection.Execute(
            "INSERT INTO Settings (Type, Name, Value1, Big, Amount) VALUES ('WEDDING','Country','Canada',40000,12.5)");
        g_MainConnection.Execute("INSERT INTO Settings (Type, Name, Value1, Big) VALUES ('WEDDING','Country',NULL,9999)");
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
        SetCurrentRecordset(rs);
        if (rows == 0) {
            EXPECT_EQ(ReadFieldInt("Big"), 40000); // whole 32-bit value
            EXPECT_FLOAT_EQ(ReadFieldFloat("Amount"), 12.5f);
            EXPECT_EQ(ReadFieldString("Value1"), "Canada");
        }
        big = ReadFieldInt("Big");
        value = ReadFieldString("Value1");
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
    EXPECT_FLOAT_EQ(ReadFieldFloat("Amount"), 0.0f);
}

TEST_F(DatabaseRoutinesTest, BadSqlLeavesTheSetClosedAndTheLoopUnrun)
{
    CDbRecordsetPtr rs = CreateRecordset();
    OpenRecordset(rs, "SELECT * FROM NoSuchTable");
    EXPECT_FALSE(rs->IsOpen());
    EXPECT_TRUE(rs->IsEOF());
    EXPECT_FALSE(ExecuteSql(g_MainConnection, "UPDATE NoSuchTable SET x=1"));
    EXPECT_EQ(InsertAndGetId(g_MainConnection, "INSERT INTO NoSuchTable (x) VALUES (1)"), -1);
}

TEST_F(DatabaseRoutinesTest, QuotesRoundTripThroughEscapeQuotes)
{
    CString name = "O'Brien's \"party\"; DROP TABLE Settings; --";
    std::int64_t id = InsertAndGetId(g_MainConnection,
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
    for (const auto& c : cases)
        EXPECT_EQ(IsValidDayOfMonth(c.day, c.month, c.year), c.valid) << c.day << "/" << c.month << "/" << c.year;
}

TEST(DatabaseRoutines, HitTestsIncludeTheEdges)
{
    RECT r{10, 20, 30, 40};
    EXPECT_TRUE(HitTestRect(30, 40, r));
    EXPECT_TRUE(HitTestRect(10, 20, r));
    EXPECT_FALSE(HitTestRect(31, 40, r));
    EXPECT_TRUE(PointInRect(15, 5, 5, 5, 10, 10));
    EXPECT_FALSE(PointInRect(16, 5, 5, 5, 10, 10));
    EXPECT_EQ(JoinTextAndNumber("Reminder", 3), "Reminder3");
}
