// Start-up with a plan that cannot be read: the notice names the file and
// nothing touches it until the user chooses to restore a back up or start a
// new plan, which keeps the damaged file aside; a missing plan comes back
// from the shipped plan with a notice; a damaged accounts file is replaced.

#include "framework/CNotice.h"
#include "shell/frmDamagedPlan.h"
#include "shell/frmSplash.h"
#include "data/CPlanBackup.h"
#include "data/CPlanFile.h"
#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/CWndDriver.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Counts attempts and reports failure every time, so no program is started; the tests expect the
// count to stay at zero.
class CNoLauncher : public IProgramLauncher {
public:
    bool Start(const CString&) override
    {
        ++m_Starts;
        return false;
    }
    int m_Starts = 0;
};

// The main window with the user's answers given by the test.
class frmSplashAnswering : public frmSplash {
public:
    // Answers are used in order. Once they run out, every further notice gets CHOICE_NONE.
    std::vector<int> m_Answers;       // to the damaged-plan notice, in turn
    std::vector<CString> m_Asked;     // the plan each notice named
    CString m_BackUp;                 // the file chosen to restore
    bool m_FirstRunDetected = false;
    CNoLauncher m_NoLauncher;

    frmSplashAnswering() { m_Launcher = &m_NoLauncher; }

protected:
    // With answers {RESTORE, NONE}, the first notice gets RESTORE, the second NONE, and a third
    // would also get NONE.
    int AskDamagedPlan(const CString& planPath) override
    {
        m_Asked.push_back(planPath);
        if (m_Asked.size() > m_Answers.size())
            return frmDamagedPlan::CHOICE_NONE;
        return m_Answers[m_Asked.size() - 1];
    }
    CString ChooseBackUp() override { return m_BackUp; }
    // Records the call, then runs the real steps, so start-up behaves as it would without the
    // override.
    void DetectFirstRun() override
    {
        m_FirstRunDetected = true;
        frmSplash::DetectFirstRun();
    }
};

// Reads the whole file in binary mode; a file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // trunc replaces any old content, so empty bytes leave a zero-length file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// rfind at position 0 is a starts-with test on the file name. Only the folder's direct entries are
// listed, and full paths are returned.
std::vector<std::string> MovedAside(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            found.push_back(entry.path().string());
    }
    return found;
}

// The query must name its column n. The function returns -1 when the query yields no row.
int Count(const char* sql)
{
    CDbRecordset rs;
    rs.Open(g_MainConnection, sql);
    return rs.IsEOF() ? -1 : static_cast<int>(rs.GetField("n").AsInteger());
}

struct CDamage {
    const char* name;
    std::function<void(const std::string& plan)> apply;
};

// Each way a plan file turns up unreadable, applied to a closed plan.
const std::vector<CDamage>& Damages()
{
    // Built once and shared by every test. Each apply expects the plan to be closed, so the
    // callers close both connections first.
    static const std::vector<CDamage> damages = {
        {"random bytes",
         [](const std::string& plan) {
             // 64 KiB from a linear congruential step with a fixed seed, taking bits from the top
             // of the state. The bytes are the same on every run, so a failure repeats.
             std::string bytes(64 * 1024, '\0');
             unsigned state = 12345;
             for (char& c : bytes) {
                 state = state * 1103515245u + 12345u;
                 c = static_cast<char>(state >> 16);
             }
             WriteBytes(plan, bytes);
         }},
        {"truncated",
         [](const std::string& plan) {
             // Keeps a third of the file: 300 KiB becomes 100 KiB.
             fs::resize_file(plan, fs::file_size(plan) / 3);
         }},
        {"core table dropped",
         [](const std::string& plan) {
             // Opens the plan directly and drops one table, so the file is still a database but
             // lacks a table start-up needs.
             CDbConnection c;
             c.Open(plan);
             FixtureExecute(c, "DROP TABLE Families");
         }},
        {"empty file", [](const std::string& plan) { WriteBytes(plan, ""); }},
        {"text file renamed", [](const std::string& plan) {
             WriteBytes(plan, "Guest list for the wedding\nAunt May, Uncle Bob\n");
         }},
    };
    return damages;
}

class DamagedPlanStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        CWndDriver::EnsureApp();
        m_Notices.clear();
        // Every notice is recorded and answered with 0 instead of being shown. TearDown removes
        // the hook so it does not outlive the fixture.
        SetNoticeHook([this](const CNoticeRequest& r) {
            m_Notices.push_back(r.m_Message.ToUtf8());
            return 0;
        });
    }
    void TearDown() override { SetNoticeHook({}); }

    std::vector<std::string> m_Notices;
};

} // namespace

TEST_F(DamagedPlanStartup, ADamagedPlanIsToldAndLeftAloneWhenTheUserChoosesNeither)
{
    for (const CDamage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        m_Notices.clear();
        CTestInstall install;
        std::string plan = install.DatabaseFile("Corvelle.mdb");
        // The install leaves both connections open; they are closed so the damage is written to a
        // closed file.
        g_MainConnection.Close();
        g_AccountsConnection.Close();
        damage.apply(plan);
        std::string before = ReadBytes(plan);

        frmSplashAnswering splash;
        // OnInitDialog is called directly, with no window created, to run start-up alone.
        splash.OnInitDialog();

        ASSERT_EQ(splash.m_Asked.size(), 1u);
        EXPECT_EQ(splash.m_Asked[0].ToUtf8(), plan) << "the notice names the file";
        // Builds the real notice to check that its message contains the path.
        EXPECT_NE(frmDamagedPlan(splash.m_Asked[0]).m_Message.Find(plan.c_str()), -1);
        EXPECT_TRUE(splash.m_PlanUnavailable);
        EXPECT_FALSE(splash.m_FirstRunDetected) << "no first-start steps because of a damaged plan";
        EXPECT_EQ(splash.m_NoLauncher.m_Starts, 0);
        EXPECT_FALSE(g_MainConnection.IsOpen());
        EXPECT_EQ(ReadBytes(plan), before) << "nothing writes to a damaged plan";
        // No journal file beside the plan, so no write to it was ever started.
        EXPECT_FALSE(fs::exists(plan + "-journal"));
        EXPECT_TRUE(MovedAside(install.Folder().ToUtf8() + "/Database", "Corvelle damaged").empty());
    }
}

TEST_F(DamagedPlanStartup, ANewPlanKeepsTheDamagedFileAsideUnderADatedName)
{
    for (const CDamage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        m_Notices.clear();
        CTestInstall install;
        std::string folder = install.Folder().ToUtf8() + "/Database";
        std::string plan = folder + "/Corvelle.mdb";
        g_MainConnection.Close();
        g_AccountsConnection.Close();
        damage.apply(plan);
        std::string before = ReadBytes(plan);

        frmSplashAnswering splash;
        splash.m_Answers = {frmDamagedPlan::CHOICE_NEW_PLAN};
        splash.OnInitDialog();

        std::vector<std::string> moved = MovedAside(folder, "Corvelle damaged ");
        ASSERT_EQ(moved.size(), 1u);
        std::string name = fs::path(moved[0]).filename().string();
        // "Corvelle damaged YYYY-MM-DD HH-MM-SS.mdb"
        EXPECT_EQ(name.size(), std::string("Corvelle damaged 2024-06-14 12-00-00.mdb").size()) << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".mdb");
        EXPECT_EQ(ReadBytes(moved[0]), before) << "the damaged file is kept as it was";
        EXPECT_FALSE(splash.m_PlanUnavailable);
        EXPECT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Sound);
        EXPECT_TRUE(g_MainConnection.IsOpen());
        ASSERT_FALSE(m_Notices.empty());
        // The first notice must name the file the damaged plan was kept under.
        EXPECT_NE(m_Notices.front().find(name), std::string::npos) << "the notice names the kept file";
    }
}

TEST_F(DamagedPlanStartup, ARestoredBackUpTakesThePlaceOfTheDamagedPlan)
{
    CTestInstall install;
    std::string folder = install.Folder().ToUtf8() + "/Database";
    std::string plan = folder + "/Corvelle.mdb";
    // The inserted family is copied into the back up, so the restored plan can be told apart from
    // a new one.
    FixtureSql(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES ('Marsh')");
    std::string backUp = install.Folder().ToUtf8() + "/My back up.mdb";
    g_MainConnection.BackupTo(backUp);
    std::string notAPlan = install.Folder().ToUtf8() + "/Notes.mdb";
    WriteBytes(notAPlan, "not a plan");
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    // Entry 0 overwrites the plan with the random bytes.
    Damages()[0].apply(plan);
    std::string before = ReadBytes(plan);

    // A file that is no plan is refused and the choice comes again; a
    // cancelled file dialog brings it back too.
    frmSplashAnswering refused;
    // The file that is no plan is refused with one notice, the question comes again, and NONE
    // leaves the plan unavailable and untouched.
    refused.m_Answers = {frmDamagedPlan::CHOICE_RESTORE, frmDamagedPlan::CHOICE_NONE};
    refused.m_BackUp = notAPlan.c_str();
    refused.OnInitDialog();
    EXPECT_EQ(refused.m_Asked.size(), 2u);
    EXPECT_TRUE(refused.m_PlanUnavailable);
    EXPECT_EQ(ReadBytes(plan), before);
    EXPECT_TRUE(MovedAside(folder, "Corvelle damaged").empty());
    ASSERT_EQ(m_Notices.size(), 1u);
    EXPECT_EQ(m_Notices[0], CPlanBackup::kNotAPlan);

    m_Notices.clear();
    frmSplashAnswering splash;
    splash.m_Answers = {frmDamagedPlan::CHOICE_RESTORE};
    splash.m_BackUp = backUp.c_str();
    splash.OnInitDialog();
    EXPECT_FALSE(splash.m_PlanUnavailable);
    EXPECT_TRUE(splash.m_PlanRestored);
    std::vector<std::string> moved = MovedAside(folder, "Corvelle damaged ");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), before);
    ASSERT_TRUE(g_MainConnection.IsOpen());
    // Exactly one copy of the family row proves the back up, not a fresh plan, took the damaged
    // file's place.
    EXPECT_EQ(Count("SELECT count(*) AS n FROM Families WHERE FamilyName='Marsh'"), 1);
    ASSERT_FALSE(m_Notices.empty());
    EXPECT_EQ(m_Notices[0], CPlanBackup::kRestoreSuccessful);
}

TEST_F(DamagedPlanStartup, AMissingPlanIsInstalledAgainWithANotice)
{
    CTestInstall install;
    std::string plan = install.DatabaseFile("Corvelle.mdb");
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    fs::remove(plan);

    frmSplashAnswering splash;
    splash.OnInitDialog();
    EXPECT_TRUE(splash.m_Asked.empty());
    EXPECT_FALSE(splash.m_PlanUnavailable);
    EXPECT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Sound);
    EXPECT_TRUE(g_MainConnection.IsOpen());
    ASSERT_FALSE(m_Notices.empty());
    // The reinstall notice is the shipped format with the plan's path filled in.
    EXPECT_EQ(m_Notices[0], CString::Formatted(frmSplash::kPlanReinstalled, CString(plan.c_str())).ToUtf8());

    // A plan that is there is never installed over, nor told of.
    m_Notices.clear();
    FixtureSql(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES ('Kept')");
    frmSplashAnswering again;
    again.OnInitDialog();
    // Other notices may appear; only one containing the missing-plan wording fails the check.
    EXPECT_TRUE(m_Notices.empty() || m_Notices[0].find("could not be found") == std::string::npos);
    // The row added before the second start survives, so the existing plan was not installed over.
    EXPECT_EQ(Count("SELECT count(*) AS n FROM Families WHERE FamilyName='Kept'"), 1);
}

TEST_F(DamagedPlanStartup, ADamagedAccountsFileIsKeptAsideAndReplaced)
{
    CTestInstall install;
    std::string folder = install.Folder().ToUtf8() + "/Database";
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    WriteBytes(folder + "/Accounts.mdb", "garbage");

    frmSplashAnswering splash;
    splash.OnInitDialog();
    // A damaged accounts file raises no question, unlike a damaged plan.
    EXPECT_TRUE(splash.m_Asked.empty());
    std::vector<std::string> moved = MovedAside(folder, "Accounts damaged ");
    ASSERT_EQ(moved.size(), 1u);
    // The kept file still holds exactly the bytes written, so it was moved and not rewritten.
    EXPECT_EQ(ReadBytes(moved[0]), "garbage");
    EXPECT_TRUE(g_AccountsConnection.IsOpen());
    ASSERT_FALSE(m_Notices.empty());
    EXPECT_NE(m_Notices[0].find(fs::path(moved[0]).filename().string()), std::string::npos);
}
