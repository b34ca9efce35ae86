// Start-up never goes on without its databases: a plan another program
// holds (a write lock, as "BEGIN EXCLUSIVE" in another program takes it) is
// told by name with Try Again and Quit, and nothing of a first start runs
// meanwhile; a folder that cannot be written is told before anything is
// installed, and the planner ends.

#include "framework/CNotice.h"
#include "shell/frmPlanBusy.h"
#include "shell/frmSplash.h"
#include "data/DatabaseRoutines.h"
#include "data/CFolderWriteCheck.h"
#include "data/RegistryRoutines.h"

#include "tests/support/CFormDriver.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class CCountingLauncher : public IProgramLauncher {
public:
    bool Start(const CString&) override
    {
        ++m_Starts;
        return false;
    }
    int m_Starts = 0;
};

// The main window with the user's answers to the busy notice given by the
// test, and the first-start and daily steps recorded.
class frmSplashHeld : public frmSplash {
public:
    std::vector<CString> m_Asked;
    // Runs at each notice; returns the answer.
    std::function<int()> m_Answer = [] { return static_cast<int>(frmPlanBusy::CHOICE_QUIT); };
    // Runs once the databases are open.
    std::function<void()> m_AfterOpen = [] {};
    std::vector<std::string> m_Ran;
    CCountingLauncher m_CountingLauncher;

    frmSplashHeld() { m_Launcher = &m_CountingLauncher; }

protected:
    int AskFileBusy(const CString& path) override
    {
        m_Asked.push_back(path);
        return m_Answer();
    }
    void OpenDatabases() override
    {
        frmSplash::OpenDatabases();
        m_AfterOpen();
    }
    // Both would only wait on a held plan; they are not what is tested.
    void RollBirthdays() override {}
    void DecideOnlineUpdate() override
    {
        m_Ran.push_back("DecideOnlineUpdate");
        frmSplash::DecideOnlineUpdate();
    }
    void UpgradeDatabases() override
    {
        m_Ran.push_back("UpgradeDatabases");
        frmSplash::UpgradeDatabases();
    }
    void CountLaunch() override
    {
        m_Ran.push_back("CountLaunch");
        frmSplash::CountLaunch();
    }
};

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StartupWithoutPlan : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        SetNoticeHook([this](const CNoticeRequest& r) {
            m_Notices.push_back(r.m_Message.ToUtf8());
            return 0;
        });
        // A plan in use: the title screen has been seen.
        FixtureSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
        FixtureSql(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES ('Held')");
        g_CurrentRecordset.reset();
        g_MainConnection.Close();
        g_AccountsConnection.Close();
        m_Plan = m_Install.DatabaseFile("Corvelle.mdb");
        m_Before = ReadBytes(m_Plan);
    }
    void TearDown() override
    {
        SetNoticeHook({});
        if (m_Holder.IsOpen())
            m_Holder.Close();
    }

    // Another program's write lock on the plan, kept until Release.
    void Hold()
    {
        m_Holder.Open(m_Plan);
        FixtureExecute(m_Holder, "BEGIN EXCLUSIVE");
    }
    void Release() { m_Holder.Close(); }

    CTestInstall m_Install;
    CDbConnection m_Holder;
    std::string m_Plan;
    std::string m_Before;
    std::vector<std::string> m_Notices;
};

} // namespace

TEST_F(StartupWithoutPlan, AHeldPlanIsToldAndQuitRunsNothingOfAStart)
{
    Hold();
    frmSplashHeld splash;
    splash.OnInitDialog();

    ASSERT_EQ(splash.m_Asked.size(), 1u);
    EXPECT_EQ(splash.m_Asked[0].ToUtf8(), m_Plan);
    EXPECT_NE(frmPlanBusy(splash.m_Asked[0]).m_Message.Find(m_Plan.c_str()), -1) << "the notice names the file";
    EXPECT_TRUE(splash.m_PlanUnavailable) << "Quit ends the planner";
    EXPECT_TRUE(splash.m_Ran.empty()) << "no daily update, first-start step or launch count";
    EXPECT_EQ(splash.m_CountingLauncher.m_Starts, 0) << "no companion";
    EXPECT_FALSE(g_MainConnection.IsOpen());
    EXPECT_TRUE(m_Notices.empty());
    Release();
    EXPECT_EQ(ReadBytes(m_Plan), m_Before) << "nothing was written";
}

TEST_F(StartupWithoutPlan, TryAgainOpensThePlanOnceItIsLetGoAndItIsNoFirstStart)
{
    Hold();
    frmSplashHeld splash;
    // Still held at the first answer, let go at the second.
    splash.m_Answer = [&] {
        if (splash.m_Asked.size() == 2)
            Release();
        return static_cast<int>(frmPlanBusy::CHOICE_TRY_AGAIN);
    };
    splash.OnInitDialog();

    EXPECT_EQ(splash.m_Asked.size(), 2u);
    EXPECT_FALSE(splash.m_PlanUnavailable);
    ASSERT_TRUE(g_MainConnection.IsOpen());
    EXPECT_TRUE(g_AccountsConnection.IsOpen());
    EXPECT_EQ(splash.m_TitleScreenEntered, 1) << "a held plan is not taken for a new one";
    EXPECT_EQ(splash.m_Ran, (std::vector<std::string>{"DecideOnlineUpdate", "UpgradeDatabases", "CountLaunch"}));
    CDbRecordset rs;
    rs.Open(g_MainConnection, "SELECT count(*) AS n FROM Families WHERE FamilyName='Held'");
    EXPECT_EQ(rs.GetField("n").AsInteger(), 1);
}

TEST_F(StartupWithoutPlan, APlanHeldAfterItOpenedIsNotTakenForAFirstStart)
{
    frmSplashHeld splash;
    // The other program takes its lock between the open and the first read.
    splash.m_AfterOpen = [this] { Hold(); };
    splash.OnInitDialog();

    ASSERT_EQ(splash.m_Asked.size(), 1u);
    EXPECT_EQ(splash.m_Asked[0].ToUtf8(), m_Plan);
    EXPECT_TRUE(splash.m_PlanUnavailable);
    EXPECT_EQ(std::find(splash.m_Ran.begin(), splash.m_Ran.end(), "UpgradeDatabases"), splash.m_Ran.end())
        << "no first-start step";
    EXPECT_EQ(splash.m_CountingLauncher.m_Starts, 0);
    Release();
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    EXPECT_EQ(ReadBytes(m_Plan), m_Before);
}

TEST(PlanBusyNotice, TryAgainAndQuitAnswerAndClosingIsQuit)
{
    CWndDriver::EnsureApp();
    struct Case {
        const char* element;
        int answer;
    } cases[] = {
        {"Try Again", frmPlanBusy::CHOICE_TRY_AGAIN},
        {"Quit", frmPlanBusy::CHOICE_QUIT},
        {"CloseWindow", frmPlanBusy::CHOICE_QUIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        frmPlanBusy notice("/home/anna/.local/share/Orvanta/Database/Corvelle.mdb");
        int answer = CWndDriver::RunModal(notice, [&](CDialog&) { CFormDriver(&notice).ClickElement(c.element); });
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(StartupWithoutWritableFolders, AFolderThatCannotBeWrittenIsToldAndNothingIsInstalled)
{
    // A first start, with something in the way of each of the two folders
    // start-up writes: a plain file where the folder should be. (Read-only
    // and full folders are told apart by the folder check's own tests.)
    CWndDriver::EnsureApp();
    std::vector<std::string> notices;
    SetNoticeHook([&notices](const CNoticeRequest& r) {
        notices.push_back(r.m_Message.ToUtf8());
        return 0;
    });
    struct Case {
        const char* name;
        const char* blocked; // under the test's folder
        const char* told;    // the folder the notice names
    } cases[] = {
        {"settings folder", "config/Kestrovan", "config/Kestrovan"},
        {"plan folder", "data/Orvanta", "data/Orvanta/Database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder temp;
        fs::create_directories(temp.File("data"));
        fs::remove_all(temp.File(c.blocked));
        std::ofstream(temp.File(c.blocked)) << "in the way";
        ASSERT_TRUE(fs::is_regular_file(temp.File(c.blocked)));
        notices.clear();
        frmSplashHeld splash;
        splash.OnInitDialog();

        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(temp.File(c.told)), std::string::npos) << notices[0];
        EXPECT_NE(notices[0].find(CFolderWriteCheck::ReasonText(CFolderWriteCheck::Result::Unusable)),
                  std::string::npos);
        EXPECT_TRUE(splash.m_PlanUnavailable);
        EXPECT_TRUE(splash.m_Ran.empty());
        EXPECT_FALSE(g_MainConnection.IsOpen());
        EXPECT_FALSE(fs::exists(temp.File("data/Orvanta/Database/Corvelle.mdb"))) << "no half-made plan";
        CString installPath;
        RegReadString(kProgramKey, "InstallPath", &installPath);
        EXPECT_TRUE(installPath.IsEmpty()) << "no setting written";
    }
    SetNoticeHook({});
}
