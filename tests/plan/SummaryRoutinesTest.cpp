// The summary's saves: the welcome's details, the bride and groom, a
// setting's value or date; a refused write keeps all of the change out.

#include "plan/summary/CBrideAndGroom.h"
#include "plan/summary/CPlanSettings.h"
#include "plan/summary/CWelcomeDetails.h"

#include "data/DatabaseRoutines.h"
#include "platform/db/CDbRecordset.h"
#include "tests/support/CRefusedWrite.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SummaryRoutinesTest : public ::testing::Test {
protected:
    // The titles of the side's first group, every row of it.
    static std::string Titles(const char* table)
    {
        CDbRecordset rows;
        rows.Open(g_MainConnection, std::string("SELECT WeddingPartyGuestTitle AS t FROM ") + table +
                                        " WHERE CategoryID=1 ORDER BY ID");
        std::string titles;
        for (; !rows.IsEOF(); rows.MoveNext())
            titles += "[" + rows.GetField("t").AsText() + "]";
        return titles;
    }
    static std::string Details()
    {
        // Five settings joined by "|"; SettingValue returns a CString, so the result is converted
        // to UTF-8 for comparison.
        return (SettingValue("Name") + "|" + SettingValue("Role") + "|" + SettingValue("Country") + "|" +
                SettingValue("Currency") + "|" + SettingValue("TitleScreenEntered"))
            .ToUtf8();
    }

    CTestInstall m_Install;
};

TEST_F(SummaryRoutinesTest, TheWelcomeDetailsAreStoredTogetherAndNameTheBride)
{
    ASSERT_TRUE(CWelcomeDetails::Store("Ann O'Hara", "Bride", "Ireland", "Euro"));
    // TitleScreenEntered is set to 1 by the same call, alongside the four values passed in.
    EXPECT_EQ(Details(), "Ann O'Hara|Bride|Ireland|Euro|1");
    EXPECT_EQ(SettingValue("Bride"), "Ann O'Hara");

    const std::string before = Details();
    const CString bride = SettingValue("Bride");
    // Each pass refuses the update of one row. Groom is the row written because the role given is
    // Groom, so every pass must fail and leave the details and the Bride row as they were.
    for (const char* refusedRow : {"Currency", "TitleScreenEntered", "Groom"}) {
        CRefusedWrite refused(g_MainConnection, "UPDATE", "Settings", std::string("NEW.Name = '") + refusedRow + "'");
        EXPECT_FALSE(CWelcomeDetails::Store("Bo", "Groom", "Wales", "Pound")) << refusedRow;
        EXPECT_EQ(Details(), before) << refusedRow;
        EXPECT_EQ(SettingValue("Bride"), bride) << refusedRow;
    }
}

// The chooser's country and the directory's default live in two files and
// are stored as one change: a refusal in either keeps both as they were.
TEST_F(SummaryRoutinesTest, TheCountryAndTheDirectorysDefaultAreStoredTogether)
{
    const auto stored = [] {
        CDbRecordset row;
        row.Open(g_AccountsConnection, "SELECT DefaultCountrySelection AS n FROM Settings");
        // Reads one value from each database, plan country then accounts selection, so a partly
        // kept change shows up as a mismatch.
        return SettingValue("Country").ToUtf8() + "|" + row.GetField("n").AsText();
    };
    // Starts from a known selection so that the 2 stored below can be seen.
    FixtureExecute(g_AccountsConnection, "UPDATE Settings SET DefaultCountrySelection=0");
    ASSERT_TRUE(CWelcomeDetails::StoreCountry("Canada", 2));
    EXPECT_EQ(stored(), "Canada|2");
    // A selection of 0 leaves the accounts default at 2 while the country still changes.
    ASSERT_TRUE(CWelcomeDetails::StoreCountry("Cote d'Ivoire", 0)); // no default of its own
    EXPECT_EQ(stored(), "Cote d'Ivoire|2");

    struct {
        CDbConnection& file;
        int selection;
    } refusals[] = {{g_AccountsConnection, 5}, {g_MainConnection, 5}, {g_MainConnection, 0}};
    for (const auto& r : refusals) {
        SCOPED_TRACE((&r.file == &g_MainConnection ? "plan refused, selection " : "accounts refused, selection ") +
                     std::to_string(r.selection));
        // The condition is empty, so every update of Settings in that file is refused.
        CRefusedWrite refused(r.file, "UPDATE", "Settings", "", true);
        EXPECT_FALSE(CWelcomeDetails::StoreCountry("United Kingdom", r.selection));
        EXPECT_EQ(stored(), "Cote d'Ivoire|2");
    }
    // The accounts database joined the change only for its length.
    ASSERT_TRUE(CWelcomeDetails::StoreCountry("Australia", 3));
    EXPECT_EQ(stored(), "Australia|3");
    // With the accounts database closed, the change can't be made whole, so the plan's country
    // must also stay as it was.
    g_AccountsConnection.Close();
    EXPECT_FALSE(CWelcomeDetails::StoreCountry("New Zealand", 4));
    EXPECT_EQ(SettingValue("Country"), "Australia");
}

TEST_F(SummaryRoutinesTest, BrideAndGroomAreInsertedThenUpdatedBothOrNeither)
{
    // With no rows in either side's first group, the first Store must insert both.
    FixtureExecute(g_MainConnection, "DELETE FROM WeddingPartyBrideGuests WHERE CategoryID=1");
    FixtureExecute(g_MainConnection, "DELETE FROM WeddingPartyGroomGuests WHERE CategoryID=1");
    ASSERT_TRUE(CBrideAndGroom::Store("Ann", "Al"));
    EXPECT_EQ(Titles("WeddingPartyBrideGuests") + Titles("WeddingPartyGroomGuests"), "[Ann][Al]");
    // Changing GuestID doesn't stop the next Store from updating that row; the result shows a
    // single "[Anne]".
    FixtureExecute(g_MainConnection, "UPDATE WeddingPartyBrideGuests SET GuestID=5 WHERE CategoryID=1");
    ASSERT_TRUE(CBrideAndGroom::Store("Anne", "Alan's"));
    EXPECT_EQ(Titles("WeddingPartyBrideGuests") + Titles("WeddingPartyGroomGuests"), "[Anne][Alan's]");

    // The UPDATE pass refuses the groom's update while his row exists. The INSERT pass first
    // deletes that row so his insert is the write refused.
    for (const char* what : {"UPDATE", "INSERT"}) {
        if (std::string(what) == "INSERT")
            FixtureExecute(g_MainConnection, "DELETE FROM WeddingPartyGroomGuests WHERE CategoryID=1");
        // Read before the refusal: "[Alan's]" in the first pass and "" in the second.
        const std::string groom = Titles("WeddingPartyGroomGuests");
        CRefusedWrite refused(g_MainConnection, what, "WeddingPartyGroomGuests");
        EXPECT_FALSE(CBrideAndGroom::Store("Zoe", "Zak")) << what;
        // The bride's row stays "[Anne]" in both passes, so her write was undone together with the
        // groom's.
        EXPECT_EQ(Titles("WeddingPartyBrideGuests") + Titles("WeddingPartyGroomGuests"), "[Anne]" + groom) << what;
    }
}

TEST_F(SummaryRoutinesTest, ASettingsValueOrDateIsStoredOrLeftAsItWas)
{
    ASSERT_TRUE(CPlanSettings::StoreValue("Country", "Cote d'Ivoire"));
    EXPECT_EQ(SettingValue("Country"), "Cote d'Ivoire");
    // Day, month and year go to Value1, Value2 and Value3: CDate{7, 8, 2031} reads back as
    // "7/8/2031".
    ASSERT_TRUE(CPlanSettings::StoreDate("WeddingDate", CDate{7, 8, 2031}));
    EXPECT_EQ(SettingValue("WeddingDate") + "/" + SettingValue("WeddingDate", "Value2") + "/" +
                  SettingValue("WeddingDate", "Value3"),
              "7/8/2031");
    ASSERT_TRUE(CPlanSettings::MarkSummaryHelpShown());

    // Every Settings update is refused from here on, so both calls below must fail and keep the
    // stored values.
    CRefusedWrite refused(g_MainConnection, "UPDATE", "Settings");
    EXPECT_FALSE(CPlanSettings::StoreValue("Country", "Peru"));
    EXPECT_FALSE(CPlanSettings::StoreDate("WeddingDate", CDate{1, 1, 2032}));
    EXPECT_EQ(SettingValue("Country"), "Cote d'Ivoire");
    EXPECT_EQ(SettingValue("WeddingDate", "Value3"), "2031");
}

} // namespace
