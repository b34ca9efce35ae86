/*
 * Tests the two on/off switches kept as rows of a Settings table: CreateMissingRows seeds rows on
 * a fresh plan, Read turns the stored text into booleans, Save writes them back, and VersionText
 * builds its text from the registry's Version value. The fixture makes an empty plan in a
 * temporary folder, opens it on the shared g_MainConnection and creates the Settings table by
 * hand, so each test starts with no rows. AddRow and Stored write and read raw rows, so the checks
 * see what is actually stored and not only what Read reports.
 */
#include "data/CSettingsSwitches.h"

#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"

#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class SettingsSwitchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string path = m_temp.File("plan.mdb");
        CDbConnection::CreateEmpty(path);
        g_MainConnection.Open(path);
        FixtureExecute(g_MainConnection, 
            "CREATE TABLE Settings (ID AUTOINCREMENT(1,1), Type TEXT(50), Name TEXT(50), Value1 TEXT(255), "
            "Value2 TEXT(255), Value3 TEXT(255))");
    }
    void TearDown() override
    {
        // The shared current recordset is cleared before the connection closes, so a set left
        // current by one test does not reach the next.
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
    }
    // The value is pasted in as raw SQL, so callers pass quoted text such as 'No' or the bare word
    // NULL; type and name go inside quotes unescaped and must hold no apostrophe.
    void AddRow(const char* type, const char* name, const char* value)
    {
        FixtureExecute(g_MainConnection, CString::Formatted("INSERT INTO Settings (Type, Name, Value1) VALUES ('%s', '%s', %s)",
                                                    type, name, value)
                                     .ToUtf8());
    }
    // The stored values of one name, in row order, as "Yes;No;".
    CString Stored(const char* name)
    {
        CDbRecordset rs;
        rs.Open(g_MainConnection, CString::Formatted("SELECT Value1 FROM Settings WHERE Name='%s' ORDER BY ID", name)
                                      .ToUtf8());
        CString values;
        // Each value is followed by ";", so no row gives "" and two rows give two entries, which
        // tells a missing row from a duplicate.
        for (; !rs.IsEOF(); rs.MoveNext())
            values += CString(rs.GetField("Value1").text) + ";";
        return values;
    }
    CTempFolder m_temp;
};

} // namespace

TEST_F(SettingsSwitchesTest, AFreshPlanStartsWithBothSwitchesOnOnce)
{
    CSettingsSwitches::CreateMissingRows(g_MainConnection);
    // The second call must add nothing: each name still shows exactly one "Yes;".
    CSettingsSwitches::CreateMissingRows(g_MainConnection);
    EXPECT_EQ(Stored("Reminders"), "Yes;");
    EXPECT_EQ(Stored("Birthdays"), "Yes;");
    CSettingsSwitches read = CSettingsSwitches::Read();
    EXPECT_TRUE(read.m_Reminders);
    EXPECT_TRUE(read.m_Birthdays);
}

TEST_F(SettingsSwitchesTest, AMissingBirthdaysRowIsInsertedWhenTheUserSaves)
{
    AddRow("GENERAL", "Reminders", "'No'");
    CSettingsSwitches::CreateMissingRows(g_MainConnection); // the Reminders row exists: nothing added
    EXPECT_EQ(Stored("Birthdays"), "");
    // Only Reminders is stored, as No; the missing Birthdays row reads as off.
    CSettingsSwitches read = CSettingsSwitches::Read();
    EXPECT_FALSE(read.m_Reminders);
    EXPECT_FALSE(read.m_Birthdays);

    read.m_Birthdays = true;
    // Save inserts the Birthdays row that CreateMissingRows left out and leaves Reminders as it
    // was.
    ASSERT_TRUE(read.Save());
    EXPECT_EQ(Stored("Reminders"), "No;");
    EXPECT_EQ(Stored("Birthdays"), "Yes;");
    EXPECT_TRUE(CSettingsSwitches::Read().m_Birthdays);

    // A second save updates the rows it made instead of adding more.
    read.m_Reminders = true;
    read.m_Birthdays = false;
    ASSERT_TRUE(read.Save());
    EXPECT_EQ(Stored("Reminders"), "Yes;");
    EXPECT_EQ(Stored("Birthdays"), "No;");
}

TEST_F(SettingsSwitchesTest, ASwitchIsOnOnlyForAnExactYes)
{
    // A null entry means no row; the second row is given another Type to show that Type does not
    // matter when reading.
    const struct {
        const char* rows[2]; // Value1 of up to two Reminders rows, as SQL
        bool on;
    } cases[] = {
        {{"'Yes'", nullptr}, true},  {{"'yes'", nullptr}, false}, {{"'YES'", nullptr}, false},
        {{"'Yes '", nullptr}, false}, {{"NULL", nullptr}, false},  {{"'No'", "'Yes'"}, true},
        {{nullptr, nullptr}, false},
    };
    for (const auto& c : cases) {
        // The table is emptied between cases so rows of one case never count in the next.
        FixtureExecute(g_MainConnection, "DELETE FROM Settings");
        // Any Type counts when reading.
        if (c.rows[0])
            AddRow("GENERAL", "Reminders", c.rows[0]);
        if (c.rows[1])
            AddRow("OTHER", "Reminders", c.rows[1]);
        // Case, a trailing space and NULL all read as off, no row reads as off, and a Yes in a
        // second row turns the switch on although the first says No.
        EXPECT_EQ(CSettingsSwitches::Read().m_Reminders, c.on) << (c.rows[0] ? c.rows[0] : "no row");
    }
}

TEST_F(SettingsSwitchesTest, AFailedSaveWritesNeitherSwitch)
{
    AddRow("GENERAL", "Reminders", "'Yes'");
    // The trigger refuses only the Birthdays insert, so the Reminders update could succeed alone;
    // the Reminders row still reading Yes shows that Save keeps neither change when one fails.
    FixtureExecute(g_MainConnection, "CREATE TRIGGER NoBirthdays BEFORE INSERT ON Settings WHEN NEW.Name = 'Birthdays' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CSettingsSwitches changed;
    changed.m_Reminders = false;
    changed.m_Birthdays = true;
    EXPECT_FALSE(changed.Save());
    EXPECT_EQ(Stored("Reminders"), "Yes;");
    EXPECT_EQ(Stored("Birthdays"), "");

    FixtureExecute(g_MainConnection, "DROP TABLE Settings");
    // With the table gone, Save also answers false.
    EXPECT_FALSE(changed.Save());
}

TEST(SettingsSwitches, VersionTextShowsTheInstalledVersion)
{
    CTempFolder temp;
    // Before any Version value is written here, the text stops after "Version ".
    EXPECT_EQ(CSettingsSwitches::VersionText(), "Version ");
    RegWriteString(kProgramKey, "Version", "1.030000");
    EXPECT_EQ(CSettingsSwitches::VersionText(), "Version 1.030000");
}

TEST_F(SettingsSwitchesTest, AReadThatFailsInsertsNoSecondRow)
{
    AddRow("GENERAL", "Reminders", "'No'");
    AddRow("GENERAL", "Birthdays", "'No'");
    g_MainConnection.Close();
    // The connection is reopened before the busy timeout is set on it.
    g_MainConnection.Open(m_temp.File("plan.mdb"));
    constexpr int kWaitMs = 400;
    g_MainConnection.SetBusyTimeout(kWaitMs);
    // Another program holds the plan while the reads run and lets go while
    // the writes would still be waiting: a write after a failed read would
    // get through.
    CDbConnection holder;
    holder.Open(m_temp.File("plan.mdb"));
    FixtureExecute(holder, "BEGIN EXCLUSIVE");
    std::thread release([&holder] {
        // The holder lets go after 600 ms (400 × 3 / 2): the reads give up at 400 ms and fail as
        // locked, but a write that started after a failed read would still be waiting at 600 ms
        // and would get through, adding a second row.
        std::this_thread::sleep_for(std::chrono::milliseconds(kWaitMs * 3 / 2));
        FixtureExecute(holder, "ROLLBACK");
    });
    CSettingsSwitches::CreateMissingRows(g_MainConnection);
    release.join();
    // The locked failure is kept as the last database error.
    EXPECT_NE(LastDatabaseError().Find("locked"), -1) << LastDatabaseError().ToUtf8();
    EXPECT_EQ(Stored("Reminders"), "No;");
    // Each name still has exactly its one stored No row.
    EXPECT_EQ(Stored("Birthdays"), "No;");
}
