// The planner started while another program holds a write lock on a used
// plan ("BEGIN EXCLUSIVE"): the notice names the plan and no first-start
// window shows; once the lock is let go, Try Again reaches the title screen
// and the plan's own rows are as they were. The notice's picture is kept.

#include "tests/support/CDesktop.h"

#include "data/DatabaseRoutines.h"
#include "tests/e2e/ArtifactPath.h"
#include "tests/support/CTestInstall.h"
#include "tests/support/PlanQueries.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Another program with a write lock on the plan, kept until Release.
class CPlanLockHolder {
public:
    // The constructor returns only after the child has answered on the ready pipe. The answer is
    // 'y' once it holds BEGIN EXCLUSIVE on the plan. Otherwise it is 'n', or nothing if the child
    // ends first, and read then returns 0. If a pipe or the fork fails, m_Pid stays at or below 0
    // and Holding() reports false.
    explicit CPlanLockHolder(const std::string& plan)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_Release) != 0)
            return;
        m_Pid = fork();
        if (m_Pid == 0) {
            // The child closes the ends it does not use. In particular it closes its copy of
            // m_Release[1], so its read sees end-of-file once the parent's write end is closed.
            close(ready[0]);
            close(m_Release[1]);
            char answer = 'n';
            CDbConnection holder;
            try {
                holder.Open(plan);
                FixtureExecute(holder, "BEGIN EXCLUSIVE");
                answer = 'y';
            } catch (const CDbError&) {
            }
            // A child that could not lock still writes its answer before exiting with 2, so the
            // parent's read never waits for a lock that will not come.
            if (write(ready[1], &answer, 1) != 1 || answer != 'y')
                _exit(2);
            char go = 0;
            // read returns 0 at end-of-file, which also counts as a release. Only a read error
            // ends the child with 3 before it rolls back.
            if (read(m_Release[0], &go, 1) < 0)
                _exit(3);
            try {
                FixtureExecute(holder, "ROLLBACK");
            } catch (const CDbError&) {
                _exit(4);
            }
            holder.Close();
            _exit(0);
        }
        close(ready[1]);
        close(m_Release[0]);
        char answer = 0;
        // With m_Pid at -1 the read is skipped, so a failed fork reads as not holding.
        m_Holding = m_Pid > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~CPlanLockHolder()
    {
        // Release sets m_Pid to -1 after reaping, so only a child that was never released is
        // killed here, lock and all.
        if (m_Pid > 0) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
    }
    bool Holding() const { return m_Holding; }
    // True when the holder let go and ended well.
    bool Release()
    {
        // The 'g' wakes the child, which rolls back and closes. Exit status 0 therefore means the
        // lock is gone and nothing it began was kept.
        char go = 'g';
        if (write(m_Release[1], &go, 1) != 1)
            return false;
        close(m_Release[1]);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_Pid = -1;
    int m_Release[2] = {-1, -1};
    bool m_Holding = false;
};

// The couple's own rows, as text.
std::string PlanRows()
{
    // Each family and guest row ends in ';' and the Country setting comes last, so two reads
    // compare equal only if all of them match. With the fixture rows alone this reads
    // "Whitlock;Ada Whitlock;Country=Canada".
    std::string rows;
    CDbRecordsetPtr rs;
    // ORDER BY ID keeps the text the same from one read to the next.
    OpenRecordset(rs, "SELECT FamilyName FROM Families ORDER BY ID");
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        rows += ReadFieldString(*rs, "FamilyName").ToUtf8() + ";";
    OpenRecordset(rs, "SELECT FirstName, LastName FROM Guests ORDER BY ID");
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        rows += ReadFieldString(*rs, "FirstName").ToUtf8() + " " + ReadFieldString(*rs, "LastName").ToUtf8() + ";";
    rows += "Country=" + SettingValue("Country").ToUtf8();
    return rows;
}

} // namespace

TEST(PlanBusyEndToEnd, AHeldPlanIsToldAndTryAgainReachesTheTitleScreenOnceItIsLetGo)
{
    CTestInstall install;
    for (const char* sql : {"UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'",
                            "UPDATE Settings SET Value1='Canada' WHERE Name='Country'",
                            "INSERT INTO Families (FamilyName) VALUES ('Whitlock')",
                            "INSERT INTO Guests (FamilyID, FirstName, LastName) VALUES (1, 'Ada', 'Whitlock')"})
        ASSERT_TRUE(FixtureSql(g_MainConnection, sql)) << sql;
    const std::string before = PlanRows();
    const std::string plan = install.DatabaseFile("Corvelle.mdb");
    // The test's recordset and connections let go of the plan, so only the lock holder and the
    // planner have it open.
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();

    // The lock is taken before the planner starts, so its first open of the plan meets it.
    CPlanLockHolder holder(plan);
    ASSERT_TRUE(holder.Holding()) << "the other program could not take its lock";
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));

    std::string notice = desktop.WaitForWindow("Plan In Use");
    ASSERT_FALSE(notice.empty()) << "the held plan was not told";
    // The pause leaves time for a first-start window to come up behind the notice before the check
    // that none did.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(desktop.VisibleWindows("Welcome").empty()) << "a first-start window showed";
    std::string picture = ArtifactPath("e2e-plan-busy-notice.png");
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    ASSERT_TRUE(holder.Release());
    desktop.Click(notice, 232 + 36, 213 + 11); // "Try Again"
    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "Try Again did not reach the title screen";
    EXPECT_TRUE(desktop.VisibleWindows("Welcome").empty()) << "the held plan was taken for a new one";
    desktop.ClosePopupsOver(title);
    // The close button sits 16 pixels in from the right of the 780-wide title screen, 13 down.
    desktop.Click(title, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0);

    g_MainConnection.Open(plan);
    // Equal text means neither the held lock nor Try Again altered the couple's rows or the
    // country.
    EXPECT_EQ(PlanRows(), before);
    EXPECT_EQ(SettingValue("TitleScreenEntered"), CString("1"));
}
