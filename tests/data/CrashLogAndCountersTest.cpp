#include "data/CrashLog.h"
#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CDbRecordset Read(const std::string& sql)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, sql);
    return rs;
}

std::int64_t Hits(const char* counter)
{
    CDbRecordset rs = Read("SELECT * FROM Hits WHERE ID=1");
    return rs.IsEOF() ? -1 : rs.GetField(counter).AsInteger();
}

} // namespace

TEST(CrashLog, ANewFailureShiftsTheDescriptionsDown)
{
    CTestInstall install;
    // A first failure on the shipped row.
    WriteCrashLog("Splash", "");
    CDbRecordset rs = Read("SELECT * FROM CrashLog WHERE CrashForm='Splash'");
    EXPECT_EQ(rs.GetField("NumCrashes").integer, 1);
    EXPECT_EQ(rs.GetField("LastDescription").text, "");
    EXPECT_EQ(rs.GetField("History1").text, "");
    EXPECT_EQ(rs.GetField("History2").text, "");

    FixtureExecute(g_MainConnection, "UPDATE CrashLog SET NumCrashes=3, LastDescription='A', History1='B', History2='C' "
                             "WHERE CrashForm='Splash'");
    WriteCrashLog("Splash", "it's broken");
    rs = Read("SELECT * FROM CrashLog WHERE CrashForm='Splash'");
    EXPECT_EQ(rs.GetField("NumCrashes").integer, 4);
    EXPECT_EQ(rs.GetField("LastDescription").text, "it's broken");
    EXPECT_EQ(rs.GetField("History1").text, "A");
    EXPECT_EQ(rs.GetField("History2").text, "B");

    // A form without a row records nothing, whatever its name holds.
    WriteCrashLog("Title' OR '1'='1", "x");
    EXPECT_EQ(Read("SELECT * FROM CrashLog").GetRecordCount(), 1);
    EXPECT_EQ(Read("SELECT * FROM CrashLog WHERE CrashForm='Splash'").GetField("NumCrashes").integer, 4);
}

TEST(UsageCounters, RecordHitCountsKnownCountersOnly)
{
    CTestInstall install;
    RecordHit("Budget");
    RecordHit("Budget");
    RecordHit("GuestList");
    EXPECT_EQ(Hits("Budget"), 2);
    EXPECT_EQ(Hits("GuestList"), 1);
    EXPECT_EQ(Hits("Summary"), 0);

    // A NULL counter reads as 0.
    FixtureExecute(g_MainConnection, "UPDATE Hits SET Title=NULL");
    RecordHit("Title");
    EXPECT_EQ(Hits("Title"), 1);

    // Names that are no counter change nothing: not the row's other
    // columns, not a column the table lacks, not SQL.
    for (const char* name : {"ID", "MinutesUsed", "NoSuchCounter", "Budget=0, Title", "budget"})
        RecordHit(name);
    EXPECT_EQ(Hits("ID"), 1);
    EXPECT_EQ(Hits("MinutesUsed"), 0);
    EXPECT_EQ(Hits("Budget"), 2);
    EXPECT_EQ(Hits("Title"), 1);
}

TEST(UsageCounters, AMissingRowIsMadeAsRowOne)
{
    CTestInstall install;
    FixtureExecute(g_MainConnection, "DELETE FROM Hits");
    RecordHit("Splash"); // makes the row; this hit is not counted
    EXPECT_EQ(Read("SELECT * FROM Hits").GetRecordCount(), 1);
    EXPECT_EQ(Hits("Splash"), 0);
    RecordHit("Splash");
    EXPECT_EQ(Hits("Splash"), 1);
}
