/*
 * Tests CSettingsTable's reads and writes of Settings rows in the installed plan that CTestInstall
 * opens on g_MainConnection. SetUp adds four rows under names the shipped plan lacks: TestDate
 * twice with Type TEST, and TestPlace once as GENERAL and once as TITLE, so each check can see
 * stored order, filtering by type and duplicates. Joined flattens rows into one string in the
 * order given, empty values showing as empty fields.
 */
#include "data/CSettingsTable.h"

#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

namespace {

// Rows of names the shipped plan does not have, two of them twice.
class SettingsTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two TestDate rows differ in every value, so their order is visible in the results.
        for (const char* row : {"('TEST', 'TestDate', '9999', '1', '2030')", "('GENERAL', 'TestPlace', 'Peru', '', '')",
                                "('TITLE', 'TestPlace', 'Chile', '', '')", "('TEST', 'TestDate', '7', '8', '2031')"})
            FixtureExecute(g_MainConnection, std::string("INSERT INTO Settings (Type, Name, Value1, Value2, Value3) VALUES ") +
                                     row);
    }
    // "Type/Value1/Value2/Value3;" for each row, in the order given.
    static CString Joined(const std::vector<CSettingRow>& rows)
    {
        CString text;
        for (const CSettingRow& row : rows)
            text += row.m_Type + "/" + row.m_Value1 + "/" + row.m_Value2 + "/" + row.m_Value3 + ";";
        return text;
    }
    CTestInstall m_Install;
};

} // namespace

TEST_F(SettingsTableTest, RowsOfANameComeInStoredOrderAndTheLastValueIsTheLastRows)
{
    // Both TestDate rows come back, earlier row first.
    EXPECT_EQ(Joined(CSettingsTable::Rows(g_MainConnection, "TestDate")),
              "TEST/9999/1/2030;TEST/7/8/2031;");
    // Names and types compare without case, as the table's text does.
    EXPECT_EQ(Joined(CSettingsTable::Rows(g_MainConnection, "testplace", "title")), "TITLE/Chile//;");
    EXPECT_EQ(Joined(CSettingsTable::RowsOfType(g_MainConnection, "TEST")), "TEST/9999/1/2030;TEST/7/8/2031;");
    // Value1 of the later TestPlace row, the TITLE one, wins over the GENERAL one.
    EXPECT_EQ(CSettingsTable::LastValue("TestPlace"), "Chile");
    // The second argument comes back when no row has the name.
    EXPECT_EQ(CSettingsTable::LastValue("Missing", "kept"), "kept");
}

TEST_F(SettingsTableTest, AFailedReadIsToldApartFromAMissingRow)
{
    std::vector<CSettingRow> rows;
    // A name with no rows is a successful read with an empty result.
    EXPECT_TRUE(CSettingsTable::Read("Missing", rows));
    EXPECT_TRUE(rows.empty());

    FixtureExecute(g_MainConnection, "ALTER TABLE Settings RENAME TO SettingsAside");
    // Rows is given one entry first, so the check proves Read clears it when the read fails.
    rows.resize(1);
    EXPECT_FALSE(CSettingsTable::Read("TestPlace", rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(CSettingsTable::LastValue("TestPlace", "as before"), "as before");
    // Where Read answers false, Rows throws CDbError instead.
    EXPECT_THROW(CSettingsTable::Rows(g_MainConnection, "TestPlace"), CDbError);
}

TEST_F(SettingsTableTest, WritesTakeTheirValuesAsTheyStandAndOnlyTheRowsNamed)
{
    // The steps are tested on their own, as the test's own writes.
    const CWritingRoutine::Fixture fixture;
    const CString awkward = "O'Brien's 100% \"best\"";
    // SetValues returns how many rows it changed; with type GENERAL only that TestPlace row
    // changes, and the text with apostrophes, a percent sign and double quotes is stored
    // unchanged.
    EXPECT_EQ(CSettingsTable::SetValues(g_MainConnection, "TestPlace", {awkward}, "GENERAL"), 1);
    EXPECT_EQ(Joined(CSettingsTable::Rows(g_MainConnection, "TestPlace")),
              "GENERAL/" + awkward + "//;TITLE/Chile//;");
    // Without a type both TestDate rows change, day, month and year filling Value1 to Value3.
    EXPECT_EQ(CSettingsTable::SetValues(g_MainConnection, "TestDate", CSettingsTable::DateValues(1, 2, 2033)), 2);
    EXPECT_EQ(Joined(CSettingsTable::Rows(g_MainConnection, "TestDate")), "TEST/1/2/2033;TEST/1/2/2033;");
    EXPECT_EQ(CSettingsTable::SetValues(g_MainConnection, "Missing", {"x"}), 0);

    // The name holding a quote and SQL text is stored as plain text and found again by the same
    // string; with two values given, Value3 stays empty.
    CSettingsTable::AddRow(g_MainConnection, "HONEYMOON", "Name'; DROP TABLE Settings; --", {"a", awkward});
    EXPECT_EQ(Joined(CSettingsTable::Rows(g_MainConnection, "Name'; DROP TABLE Settings; --")),
              "HONEYMOON/a/" + awkward + "/;");
}
