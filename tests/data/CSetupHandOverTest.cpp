/*
 * Tests CSetupHandOver, which passes control to a downloaded setup program: it asks an
 * ISetupVerifier about the setup file under the registered install path, closes both databases,
 * starts the file through an IProgramLauncher and then records the new version. CFakeLauncher
 * keeps each path it is asked to start, whether either database was still open at that moment and
 * the registry version then, and answers a chosen result. CFakeVerifier keeps the path it was
 * asked about and answers a fixed value. The fixture writes an install path and version 1.030000
 * to the registry and opens empty plan and accounts databases on the shared connections.
 */
#include "data/CSetupHandOver.h"

#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

class CFakeLauncher : public IProgramLauncher {
public:
    bool Start(const CString& path) override
    {
        started.push_back(path);
        // Taken at the moment of starting, so a test can check the databases were closed before
        // the setup ran.
        databasesOpenAtStart = g_MainConnection.IsOpen() || g_AccountsConnection.IsOpen();
        RegReadString(kProgramKey, "Version", &versionAtStart);
        return succeeds;
    }
    bool succeeds = true;
    std::vector<CString> started;
    // Starts true, so a check that the databases were closed fails if Start was never called.
    bool databasesOpenAtStart = true;
    CString versionAtStart;
};

class CFakeVerifier : public ISetupVerifier {
public:
    explicit CFakeVerifier(bool verified) : m_verified(verified) {}
    bool IsVerified(const CString& path) const override
    {
        asked = path;
        return m_verified;
    }
    mutable CString asked;

private:
    bool m_verified;
};

class SetupHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegWriteString(kProgramKey, "InstallPath", m_temp.File("install").c_str());
        RegWriteString(kProgramKey, "Version", "1.030000");
        for (const char* name : {"plan.mdb", "accounts.mdb"})
            CDbConnection::CreateEmpty(m_temp.File(name));
        g_MainConnection.Open(m_temp.File("plan.mdb"));
        g_AccountsConnection.Open(m_temp.File("accounts.mdb"));
    }
    void TearDown() override
    {
        g_MainConnection.Close();
        g_AccountsConnection.Close();
    }
    CString Version()
    {
        CString version;
        RegReadString(kProgramKey, "Version", &version);
        return version;
    }
    CTempFolder m_temp;
    CFakeLauncher m_launcher;
};

} // namespace

TEST_F(SetupHandOverTest, WithoutAVerifiedDownloadNothingStarts)
{
    CFakeVerifier refuses(false);
    // A null verifier and one that refuses both give NotVerified, with nothing started, the
    // version unchanged and both databases open.
    for (const ISetupVerifier* verifier : {static_cast<const ISetupVerifier*>(nullptr),
                                           static_cast<const ISetupVerifier*>(&refuses)}) {
        CSetupHandOver handOver(m_launcher, verifier);
        EXPECT_EQ(handOver.Run(1.04f), CSetupHandOver::Result::NotVerified);
        EXPECT_TRUE(m_launcher.started.empty());
        EXPECT_EQ(Version(), "1.030000");
        EXPECT_TRUE(g_MainConnection.IsOpen());
        EXPECT_TRUE(g_AccountsConnection.IsOpen());
    }
    // The verifier is asked about the setup file inside the registered install folder.
    EXPECT_EQ(refuses.asked, CString(m_temp.File("install/Orvanta Setup.exe").c_str()));
}

TEST_F(SetupHandOverTest, AVerifiedSetupStartsWithTheDatabasesClosedAndThenTheVersionIsRecorded)
{
    CFakeVerifier verified(true);
    CSetupHandOver handOver(m_launcher, &verified);
    EXPECT_EQ(handOver.Run(1.04f), CSetupHandOver::Result::Started);
    ASSERT_EQ(m_launcher.started.size(), 1u);
    EXPECT_EQ(m_launcher.started[0], CString(m_temp.File("install/Orvanta Setup.exe").c_str()));
    EXPECT_FALSE(m_launcher.databasesOpenAtStart);
    // The registry still held the old version when the setup started; the new one is written only
    // afterwards.
    EXPECT_EQ(m_launcher.versionAtStart, "1.030000");
    // 1.04f is recorded with six decimals, as "1.040000".
    EXPECT_EQ(Version(), "1.040000");
    EXPECT_FALSE(g_MainConnection.IsOpen());
    EXPECT_FALSE(g_AccountsConnection.IsOpen());
}

TEST_F(SetupHandOverTest, ASetupThatCannotStartLeavesThePlannerAsItWas)
{
    CFakeVerifier verified(true);
    m_launcher.succeeds = false;
    CSetupHandOver handOver(m_launcher, &verified);
    // When the launcher fails, the version stays old and the databases are open afterwards, the
    // plan on its earlier path.
    EXPECT_EQ(handOver.Run(1.04f), CSetupHandOver::Result::StartFailed);
    EXPECT_EQ(Version(), "1.030000");
    EXPECT_TRUE(g_MainConnection.IsOpen());
    EXPECT_TRUE(g_AccountsConnection.IsOpen());
    EXPECT_EQ(g_MainConnection.Path(), m_temp.File("plan.mdb"));
}

TEST_F(SetupHandOverTest, TheDesktopLauncherStartsTheSetupProgram)
{
    std::filesystem::create_directories(m_temp.File("install"));
    std::string setup = m_temp.File("install/Orvanta Setup.exe");
    std::string marker = m_temp.File("setup ran");
    // A small shell script, made executable below, touches a marker file when it runs.
    std::ofstream(setup) << "#!/bin/sh\ntouch '" << marker << "'\n";
    std::filesystem::permissions(setup, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);

    CProgramLauncher launcher;
    CFakeVerifier verified(true);
    EXPECT_EQ(CSetupHandOver(launcher, &verified).Run(1.04f), CSetupHandOver::Result::Started);
    // The program runs apart from the test, so the marker is awaited for up to 100 × 50 ms, five
    // seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(std::filesystem::exists(marker));

    // A setup program that is not there is a failed start.
    std::filesystem::remove(setup);
    // The successful run closed the plan, so it is opened again before the next hand-over.
    g_MainConnection.Open(m_temp.File("plan.mdb"));
    EXPECT_EQ(CSetupHandOver(launcher, &verified).Run(1.05f), CSetupHandOver::Result::StartFailed);
    // The failed start keeps the 1.040000 the earlier run wrote, not 1.050000.
    EXPECT_EQ(Version(), "1.040000");
    EXPECT_TRUE(g_MainConnection.IsOpen());
}
