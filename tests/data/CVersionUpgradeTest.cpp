// A plan installed by an earlier build meets this build's definition files.

#include "data/CVersionUpgrade.h"

#include "data/CProgramVersion.h"
#include "data/CUpdateCheck.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Read in binary, so the comparison with the shipped file is byte for byte.
std::string WholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// "FirstName=Email;" for each guest in ID order; the Email column added by the upgrade reads as
// empty text.
CString Emails()
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT FirstName, Email FROM Guests ORDER BY ID");
    CString out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out += CString(rs.GetField("FirstName").text) + "=" + CString(rs.GetField("Email").AsText()) + ";";
    return out;
}

// The install as an earlier build left it: older definition files, and a
// plan and accounts database without what this build added since.
class VersionUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shipped definitions are kept so the upgrade can be checked to have put them back.
        m_ShippedPlanDefinitions = WholeFile(m_Install.DatabaseFile("CurrentDB.txt"));
        std::ofstream(m_Install.DatabaseFile("CurrentDB.txt"), std::ios::binary | std::ios::trunc) << kOlder;
        FixtureExecute(g_MainConnection, "DELETE * FROM Guests");
        FixtureExecute(g_MainConnection, "INSERT INTO Guests (FirstName) VALUES ('Ann')");
        FixtureExecute(g_MainConnection, "INSERT INTO Guests (FirstName) VALUES ('Bob')");
        // The plan loses the Vows table and the Guests Email column, as an earlier build would
        // have left it.
        FixtureExecute(g_MainConnection, "DROP TABLE Vows");
        FixtureExecute(g_MainConnection, "ALTER TABLE Guests DROP COLUMN Email");
    }
    bool PlanIsOld()
    {
        return !g_MainConnection.TableExists("Vows") && !g_MainConnection.ColumnExists("Guests", "Email");
    }

    // The definitions text the older install has in place of the shipped file.
    static constexpr const char* kOlder = "|TABLE| Guests|\n|FIELD| ID| 1| 1| 0| \"\"| INTEGER| 0||~#*";
    CTestInstall m_Install;
    std::string m_ShippedPlanDefinitions;
};

} // namespace

TEST_F(VersionUpgradeTest, AnOlderPlanGainsTheNewTablesAndColumnsAndKeepsItsRows)
{
    ASSERT_TRUE(PlanIsOld());
    // Upgraded adds the missing table and column, keeps both guest rows, writes the shipped
    // definitions over the old ones and leaves no .new file behind.
    EXPECT_EQ(CVersionUpgrade::Run(m_Install.Folder()), CVersionUpgrade::Result::Upgraded);
    EXPECT_TRUE(g_MainConnection.TableExists("Vows"));
    EXPECT_EQ(Emails(), "Ann=;Bob=;");
    EXPECT_EQ(WholeFile(m_Install.DatabaseFile("CurrentDB.txt")), m_ShippedPlanDefinitions);
    EXPECT_FALSE(std::filesystem::exists(m_Install.DatabaseFile("CurrentDB.txt.new")));
    // The next start finds nothing new and changes nothing.
    EXPECT_EQ(CVersionUpgrade::Run(m_Install.Folder()), CVersionUpgrade::Result::NothingNew);
}

TEST_F(VersionUpgradeTest, AFailedUpgradeLeavesTheOldSchemaAndIsTriedAgainAtTheNextStart)
{
    CDbConnection companion;
    companion.Open(m_Install.DatabaseFile("Corvelle.mdb"));
    // The companion's exclusive lock keeps the upgrade from writing; the 50 ms busy timeout makes
    // it give up quickly.
    FixtureExecute(companion, "BEGIN EXCLUSIVE");
    g_MainConnection.SetBusyTimeout(50);
    EXPECT_EQ(CVersionUpgrade::Run(m_Install.Folder()), CVersionUpgrade::Result::Failed);
    FixtureExecute(companion, "ROLLBACK");
    EXPECT_TRUE(PlanIsOld());
    // The old definitions file stays, so the next start still sees something new and tries again.
    EXPECT_EQ(WholeFile(m_Install.DatabaseFile("CurrentDB.txt")), kOlder);

    EXPECT_EQ(CVersionUpgrade::Run(m_Install.Folder()), CVersionUpgrade::Result::Upgraded);
    EXPECT_EQ(Emails(), "Ann=;Bob=;");
}

// A start records this program's version over a missing or older one; the
// newer one that the hand-over to a downloaded setup wrote stays.
TEST_F(VersionUpgradeTest, AStartRecordsThisVersionOverAMissingOrOlderOne)
{
    const CString ours = CProgramVersion::Text();
    // This build's version must parse as a positive number, or the cases could not tell it from a
    // missing one.
    ASSERT_GT(CUpdateCheck::VersionFromText(ours), 0.0f);
    const struct {
        const char* recorded; // null: no value
        CString after;
    } cases[] = {
        {nullptr, ours},
        {"", ours},
        {"0.5", ours},
        {"9.500000", "9.500000"},
    };
    for (const auto& c : cases) {
        if (c.recorded)
            RegWriteString(kProgramKey, "Version", c.recorded);
        else
            RegRemoveValue(kProgramKey, "Version");
        // The result is not checked here; only the registry value it leaves matters.
        CVersionUpgrade::Run(m_Install.Folder());
        CString version;
        RegReadString(kProgramKey, "Version", &version);
        EXPECT_EQ(version, c.after) << (c.recorded ? c.recorded : "(none)");
    }
}
