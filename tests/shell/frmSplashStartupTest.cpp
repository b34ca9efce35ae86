// The main window's initialisation: what a first and a later start decide,
// the guarded steps, and where the splash stands.

#include "framework/CNotice.h"
#include "framework/CScreenArea.h"
#include "data/CVersionUpgrade.h"
#include "shell/CStartupState.h"
#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"
#include "shell/frmSplash.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::time_t Noon(int day, int month, int year)
{
    // The day number times 86400 seconds, plus 43200 for twelve hours.
    return static_cast<std::time_t>(CDateUtil::DayNumber(day, month, year) * 86400 + 12 * 3600);
}

std::int64_t Value(CDbConnection& connection, const std::string& sql, const char* field)
{
    CDbRecordset rs;
    rs.Open(connection, sql);
    // Only the first row is read, and -1 stands for no row at all.
    return rs.IsEOF() ? -1 : rs.GetField(field).AsInteger();
}

std::int64_t SplashCrashes()
{
    return Value(g_MainConnection, "SELECT * FROM CrashLog WHERE CrashForm='Splash'", "NumCrashes");
}

std::int64_t SplashLaunches()
{
    // The Splash column of the Hits row with ID 1, which CountLaunch is expected to raise by one.
    return Value(g_MainConnection, "SELECT * FROM Hits WHERE ID=1", "Splash");
}

std::int64_t FirstReminder(const char* item)
{
    // Reminder1 of the named check-list item, which SetUp inserts as 9999 for "Unset" and 3 for
    // "Set".
    return Value(g_MainConnection, std::string("SELECT * FROM CheckListItems WHERE ItemName='") + item + "'",
                 "Reminder1");
}

class CNoLauncher : public IProgramLauncher {
public:
    bool Start(const CString&) override { return false; }
};

// The main window with each start-up step recorded, and one step made to
// fail when asked.
class frmSplashProbe : public frmSplash {
public:
    // Every step name in call order, including the step that threw.
    std::vector<std::string> m_Ran;
    std::string m_Failing;

    // m_NoLauncher is built before this body runs and lives as long as the probe, so the pointer
    // stays valid.
    frmSplashProbe() { m_Launcher = &m_NoLauncher; }

protected:
    // Each override records its name and then runs the real step, so m_Ran shows which steps
    // OnInitDialog reached.
    void OpenDatabases() override { Step("OpenDatabases", [this] { frmSplash::OpenDatabases(); }); }
    void UpgradeToThisVersion() override
    {
        Step("UpgradeToThisVersion", [this] { frmSplash::UpgradeToThisVersion(); });
    }
    void RollBirthdays() override { Step("RollBirthdays", [this] { frmSplash::RollBirthdays(); }); }
    void DecideOnlineUpdate() override { Step("DecideOnlineUpdate", [this] { frmSplash::DecideOnlineUpdate(); }); }
    void SetUpWindowAndFonts() override { Step("SetUpWindowAndFonts", [this] { frmSplash::SetUpWindowAndFonts(); }); }
    void DetectFirstRun() override { Step("DetectFirstRun", [this] { frmSplash::DetectFirstRun(); }); }
    void ReadUpdatedValue() override { Step("ReadUpdatedValue", [this] { frmSplash::ReadUpdatedValue(); }); }
    void UpgradeDatabases() override { Step("UpgradeDatabases", [this] { frmSplash::UpgradeDatabases(); }); }
    void TellUpgradeFailure() override { Step("TellUpgradeFailure", [this] { frmSplash::TellUpgradeFailure(); }); }
    void CountLaunch() override { Step("CountLaunch", [this] { frmSplash::CountLaunch(); }); }
    void ReadLastDownloadDate() override
    {
        Step("ReadLastDownloadDate", [this] { frmSplash::ReadLastDownloadDate(); });
    }
    void StartCompanion() override { Step("StartCompanion", [this] { frmSplash::StartCompanion(); }); }
    void RepairCheckList() override { Step("RepairCheckList", [this] { frmSplash::RepairCheckList(); }); }

private:
    template <class Body>
    void Step(const char* name, Body body)
    {
        // Recorded before the throw, so a failing step still appears in m_Ran.
        m_Ran.push_back(name);
        // The throw comes before the body, so the failing step does none of its own work.
        if (m_Failing == name)
            throw std::runtime_error(name);
        body();
    }

    CNoLauncher m_NoLauncher;
};

// The order OnInitDialog is expected to call all thirteen steps; tests compare m_Ran against it
// element by element.
const std::vector<std::string> ALL_STEPS = {
    "OpenDatabases",      "UpgradeToThisVersion", "RollBirthdays",        "DecideOnlineUpdate",
    "SetUpWindowAndFonts", "DetectFirstRun",      "ReadUpdatedValue",     "UpgradeDatabases",
    "TellUpgradeFailure", "CountLaunch",          "ReadLastDownloadDate", "StartCompanion",
    "RepairCheckList"};

class frmSplashStartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        // A fixed "now" at noon, so the day comparisons in the tests do not depend on the clock.
        CDateUtil::SetFixedNow(Noon(14, 6, 2024));
        g_FirstStartToday = false;
        // RepairCheckList is expected to turn the 9999 reminder into 0 and leave the 3 alone.
        FixtureSql(g_MainConnection, "INSERT INTO CheckListItems (ItemName, Reminder1) VALUES ('Unset', 9999)");
        FixtureSql(g_MainConnection, "INSERT INTO CheckListItems (ItemName, Reminder1) VALUES ('Set', 3)");
    }

    void TearDown() override
    {
        CDateUtil::ClearFixedNow();
        // Removes the Updated value some tests write, so it cannot leak into the next test.
        RegRemoveValue(kProgramKey, "Updated");
    }

    // A start after the title screen was once shown.
    static void MarkTitleScreenSeen()
    {
        FixtureSql(g_MainConnection, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
    }

    CTestInstall m_Install;
};

} // namespace

TEST_F(frmSplashStartupTest, AFirstRunUpgradesGoesOnlineAndPreparesThePlan)
{
    // With the table dropped, finding it again afterwards shows that the upgrade ran.
    FixtureSql(g_MainConnection, "DROP TABLE DocumentCategories");
    frmSplashProbe splash;
    // Called directly without a window, so only the start-up steps are exercised.
    splash.OnInitDialog();

    EXPECT_EQ(splash.m_Ran, ALL_STEPS);
    EXPECT_EQ(splash.m_TitleScreenEntered, FIRST_RUN);
    EXPECT_TRUE(splash.m_OnlineUpdate);
    EXPECT_TRUE(g_FirstStartToday);
    EXPECT_TRUE(g_MainConnection.TableExists("DocumentCategories")) << "the first run brings the plan up to date";
    EXPECT_EQ(SplashLaunches(), 1);
    EXPECT_EQ(SplashCrashes(), 0);
    EXPECT_EQ(FirstReminder("Unset"), 0);
    EXPECT_EQ(FirstReminder("Set"), 3);
    EXPECT_EQ(splash.m_UpdateStep, 1);
    // The shipped accounts database says when it was last downloaded.
    EXPECT_EQ(g_LastUpdateYear, 2000);
    EXPECT_EQ(g_LastUpdateMonth, 1);
    EXPECT_EQ(g_LastUpdateDay, 1);
}

TEST_F(frmSplashStartupTest, LaterStartsGoOnlineOnceADayOrAfterAnUpdate)
{
    // Cases run in order on the same plan, so each start sees what the earlier ones recorded.
    MarkTitleScreenSeen();
    struct Case {
        int day;
        const char* updated;
        bool online;
        bool firstToday;
        bool upgraded;
    };
    // The same plan started again and again, in this order.
    const Case cases[] = {
        {14, "", true, true, false},  // the first start of the day
        {14, "", false, false, false}, // again on the same day
        {14, "1", true, false, true},  // the same day, after an update
        {15, "0", true, true, false},  // the next day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " Updated=" + c.updated);
        CDateUtil::SetFixedNow(Noon(c.day, 6, 2024));
        RegWriteString(kProgramKey, "Updated", c.updated);
        // Dropped before every start, so the table's return shows an upgrade on that start alone.
        if (g_MainConnection.TableExists("DocumentCategories"))
            FixtureSql(g_MainConnection, "DROP TABLE DocumentCategories");
        g_FirstStartToday = false;
        frmSplashProbe splash;
        splash.OnInitDialog();
        EXPECT_EQ(splash.m_TitleScreenEntered, 1);
        EXPECT_EQ(splash.m_OnlineUpdate, c.online);
        EXPECT_EQ(g_FirstStartToday, c.firstToday);
        EXPECT_EQ(g_MainConnection.TableExists("DocumentCategories"), c.upgraded);
    }
}

TEST_F(frmSplashStartupTest, AGuardedStepThatFailsIsRecordedAndTheNextStepRuns)
{
    MarkTitleScreenSeen();
    for (const char* failing : {"DetectFirstRun", "ReadUpdatedValue", "UpgradeDatabases", "CountLaunch"}) {
        SCOPED_TRACE(failing);
        // Reset each pass, so a 0 afterwards proves RepairCheckList ran again after the failure.
        FixtureSql(g_MainConnection, "UPDATE CheckListItems SET Reminder1=9999 WHERE ItemName='Unset'");
        std::int64_t crashes = SplashCrashes();
        std::int64_t launches = SplashLaunches();
        frmSplashProbe splash;
        splash.m_Failing = failing;
        splash.OnInitDialog();
        EXPECT_EQ(splash.m_Ran, ALL_STEPS);
        EXPECT_EQ(SplashCrashes(), crashes + 1);
        // The launch count rises by one on each pass except when CountLaunch itself is the step
        // that throws.
        EXPECT_EQ(SplashLaunches(), launches + (splash.m_Failing == "CountLaunch" ? 0 : 1));
        EXPECT_EQ(FirstReminder("Unset"), 0) << "the last step did not run";
    }
}

TEST_F(frmSplashStartupTest, AnyOtherFailureEndsTheInitialisationAndIsRecorded)
{
    for (const char* failing : {"RollBirthdays", "ReadLastDownloadDate", "RepairCheckList"}) {
        SCOPED_TRACE(failing);
        std::int64_t crashes = SplashCrashes();
        frmSplashProbe splash;
        splash.m_Failing = failing;
        splash.OnInitDialog();
        // The +1 keeps the failing step in the expected list, because Step records it before
        // throwing.
        auto end = std::find(ALL_STEPS.begin(), ALL_STEPS.end(), failing) + 1;
        EXPECT_EQ(splash.m_Ran, std::vector<std::string>(ALL_STEPS.begin(), end));
        EXPECT_EQ(SplashCrashes(), crashes + 1);
    }
}

TEST_F(frmSplashStartupTest, WithoutAnInstallPathThePlannerInstallsItselfFirst)
{
    // With the registry path removed and both connections closed, start-up must write the path
    // back and reopen both databases itself.
    RegRemoveValue(kProgramKey, "InstallPath");
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    frmSplashProbe splash;
    splash.OnInitDialog();
    CString installed;
    RegReadString(kProgramKey, "InstallPath", &installed);
    EXPECT_FALSE(installed.IsEmpty());
    EXPECT_EQ(splash.m_InstallPath, installed);
    EXPECT_TRUE(g_MainConnection.IsOpen());
    EXPECT_TRUE(g_AccountsConnection.IsOpen());
    EXPECT_EQ(SplashLaunches(), 1);
}

TEST_F(frmSplashStartupTest, AnAccountsDatabaseWithoutSettingsLeavesTheDownloadDateUnknown)
{
    FixtureExecute(g_AccountsConnection, "DELETE FROM Settings");
    // Set to 7 beforehand, so 0 afterwards shows the values were reset rather than left alone.
    g_LastUpdateYear = g_LastUpdateMonth = g_LastUpdateDay = 7;
    frmSplashProbe splash;
    splash.OnInitDialog();
    EXPECT_EQ(g_LastUpdateYear, 0);
    EXPECT_EQ(g_LastUpdateMonth, 0);
    EXPECT_EQ(g_LastUpdateDay, 0);
}

TEST_F(frmSplashStartupTest, TheSplashStandsInTheMiddleOfTheDesktop)
{
    frmSplashProbe splash;
    ASSERT_TRUE(splash.Create(IDD_FORM));
    CRect window;
    splash.GetWindowRect(&window);
    // On a 1920-pixel-wide screen, for example, the left edge is expected at 960 - 280 = 680.
    EXPECT_EQ(window.left, GetSystemMetrics(SM_CXSCREEN) / 2 - 280);
    EXPECT_EQ(window.top, GetSystemMetrics(SM_CYSCREEN) / 2 - 180);
    EXPECT_EQ(window.Width(), SPLASH_WIDTH);
    EXPECT_EQ(window.Height(), SPLASH_HEIGHT);
    EXPECT_EQ(splash.GetWindowText().ToUtf8(), "Orvanta: The Tressaline");
    splash.DestroyWindow();
}

TEST_F(frmSplashStartupTest, ANewVersionUpgradesAnOlderPlanBeforeAnythingReadsItAndTellsOnceWhenItCannot)
{
    MarkTitleScreenSeen();
    std::vector<CString> notices;
    // Collects every notice message instead of showing it, and answers 0 for each.
    SetNoticeHook([&notices](const CNoticeRequest& request) {
        notices.push_back(request.m_Message);
        return 0;
    });
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "blocked" : "free");
        notices.clear();
        // The install's CurrentDB.txt is rewritten before each pass.
        std::ofstream(m_Install.DatabaseFile("CurrentDB.txt"), std::ios::trunc)
            << "|TABLE| Guests|\n|FIELD| ID| 1| 1| 0| \"\"| INTEGER| 0||~#*";
        // Dropped so that its presence afterwards shows the upgrade got through.
        if (g_MainConnection.TableExists("Vows"))
            FixtureSql(g_MainConnection, "DROP TABLE Vows");
        // The NULLs give the upgrade something to fill in. The trigger, when present, aborts every
        // UPDATE on Guests.
        FixtureSql(g_MainConnection, "UPDATE Guests SET FamilyID=NULL");
        // Filling the NULLs is stopped: the upgrade cannot finish.
        if (blocked)
            FixtureSql(g_MainConnection,
                       "CREATE TRIGGER Frozen BEFORE UPDATE ON Guests BEGIN SELECT RAISE(ABORT, 'frozen'); END");
        frmSplashProbe splash;
        splash.OnInitDialog();
        EXPECT_EQ(splash.m_Ran, ALL_STEPS);
        EXPECT_EQ(g_MainConnection.TableExists("Vows"), !blocked);
        // A blocked upgrade must give exactly one kFailed notice, and a free one none.
        EXPECT_EQ(notices, blocked ? std::vector<CString>{CVersionUpgrade::kFailed} : std::vector<CString>{});
        // Dropped each pass, so the free pass and later tests can update Guests.
        FixtureSql(g_MainConnection, "DROP TRIGGER IF EXISTS Frozen");
    }
    // Cleared because the hook captures the local notices vector, which goes out of scope when the
    // test ends.
    SetNoticeHook({});
}
