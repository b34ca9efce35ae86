/*
 * Tests HasRunToday, which answers false and stores the current UTC day when the stored Settings
 * day differs, and true once it matches. Each test pins the clock with CDateUtil::SetFixedNow so
 * every call sees a chosen instant, and TearDown clears it so no fixed time leaks into a later
 * test. Stored reads rows straight from the Settings table, so a test can check both the answer
 * and what was written.
 */
#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "data/OnceADay.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <chrono>
#include <thread>

namespace {

// Seconds for the given hour of a day: DayNumber's day count times 86400 plus hour times 3600. The
// default of noon keeps the instant far from either midnight.
std::time_t Utc(int day, int month, int year, int hour = 12)
{
    return static_cast<std::time_t>(CDateUtil::DayNumber(day, month, year) * 86400 + hour * 3600);
}

// Value1 of every row of a key, in row order.
std::vector<std::string> Stored(const std::string& name)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT * FROM Settings WHERE Name='" + name + "'");
    std::vector<std::string> values;
    for (; !rs.IsEOF(); rs.MoveNext())
        values.push_back(rs.GetField("Value1").text);
    return values;
}

using Values = std::vector<std::string>;

class OnceADayTest : public ::testing::Test {
protected:
    void TearDown() override { CDateUtil::ClearFixedNow(); }
    // Besides preparing the database for each test, the install gives the locking test the file
    // path it uses to open a second connection.
    CTestInstall m_install;
};

} // namespace

TEST_F(OnceADayTest, TheFirstCallOfAUtcDayAnswersFalseAndStoresTheDay)
{
    CDateUtil::SetFixedNow(Utc(9, 3, 2025));
    EXPECT_FALSE(HasRunToday(g_MainConnection)); // no keys yet: all three made
    EXPECT_EQ(Stored("LastLocalUpdateYear"), Values{"2025"});
    EXPECT_EQ(Stored("LastLocalUpdateMonth"), Values{"3"});
    EXPECT_EQ(Stored("LastLocalUpdateDay"), Values{"9"});
    EXPECT_TRUE(HasRunToday(g_MainConnection));

    // Just after midnight UTC is a new day, whatever the local clock says.
    CDateUtil::SetFixedNow(Utc(10, 3, 2025, 0) + 60);
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    EXPECT_EQ(Stored("LastLocalUpdateDay"), Values{"10"});
    EXPECT_TRUE(HasRunToday(g_MainConnection));
}

// Only year and month rows exist, set to 2024 and 12.
TEST_F(OnceADayTest, AMissingKeyIsMadeAndTheOthersKeepTheirDayForOneCall)
{
    FixtureExecute(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', 'LastLocalUpdateYear', "
                             "'2024')");
    FixtureExecute(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', 'LastLocalUpdateMonth', "
                             "'12')");
    CDateUtil::SetFixedNow(Utc(9, 3, 2025));
    // The call adds the missing day row with today's 9 but leaves the year and month rows as they
    // were, so the stored date is still not today.
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    EXPECT_EQ(Stored("LastLocalUpdateDay"), Values{"9"});
    EXPECT_EQ(Stored("LastLocalUpdateYear"), Values{"2024"});
    EXPECT_FALSE(HasRunToday(g_MainConnection)); // now all three are rewritten
    EXPECT_EQ(Stored("LastLocalUpdateYear"), Values{"2025"});
    EXPECT_EQ(Stored("LastLocalUpdateMonth"), Values{"3"});
    EXPECT_TRUE(HasRunToday(g_MainConnection));
}

TEST_F(OnceADayTest, TheLastOfTwoRowsCountsAndAnUpdateRewritesBoth)
{
    CDateUtil::SetFixedNow(Utc(9, 3, 2025));
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    // A second day row follows the stored 9.
    FixtureExecute(g_MainConnection, "INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', 'LastLocalUpdateDay', "
                             "'not a number')");
    // Only the last row is read, and its text is no day, so the answer is false and the rewrite
    // sets both rows to 9.
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    EXPECT_EQ(Stored("LastLocalUpdateDay"), (Values{"9", "9"}));
    EXPECT_TRUE(HasRunToday(g_MainConnection));
}

TEST_F(OnceADayTest, ThePlannerAndTheCompanionKeepTheirOwnDays)
{
    CDateUtil::SetFixedNow(Utc(9, 3, 2025));
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    // The suffix gives the companion its own key, so marking it leaves the plain key's day alone,
    // and the other way round.
    EXPECT_FALSE(HasRunToday(g_MainConnection, "CheckList"));
    EXPECT_EQ(Stored("LastLocalUpdateDayCheckList"), Values{"9"});
    EXPECT_TRUE(HasRunToday(g_MainConnection, "CheckList"));
    EXPECT_TRUE(HasRunToday(g_MainConnection));
}

TEST_F(OnceADayTest, WithoutASettingsTableItAnswersFalseEveryTime)
{
    CDateUtil::SetFixedNow(Utc(9, 3, 2025));
    FixtureExecute(g_MainConnection, "DROP TABLE Settings");
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    // With no table nothing can be stored, so even the second call finds no day.
    EXPECT_FALSE(HasRunToday(g_MainConnection));
}

TEST_F(OnceADayTest, AReadThatFailsWritesNoSecondRow)
{
    CDateUtil::SetFixedNow(Utc(9, 3, 2025));
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    CDateUtil::SetFixedNow(Utc(10, 3, 2025));
    // The main connection waits up to 400 ms for a lock; the holder lets go after 600 ms. A read
    // fails before that, but a write started after the failed read would wait until 800 ms and go
    // through.
    constexpr int kWaitMs = 400;
    g_MainConnection.SetBusyTimeout(kWaitMs);
    // Another program holds the plan through the read and lets go while a
    // write would still be waiting.
    CDbConnection holder;
    holder.Open(m_install.DatabaseFile("Corvelle.mdb"));
    FixtureExecute(holder, "BEGIN EXCLUSIVE");
    std::thread release([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kWaitMs * 3 / 2));
        FixtureExecute(holder, "ROLLBACK");
    });
    // The read cannot get past the exclusive lock, so the answer is false.
    EXPECT_FALSE(HasRunToday(g_MainConnection));
    release.join();
    // Year 2025 and day still 9 in a single row each: the failed read led to no write at all.
    EXPECT_EQ(Stored("LastLocalUpdateYear"), Values{"2025"});
    EXPECT_EQ(Stored("LastLocalUpdateDay"), Values{"9"});
}
