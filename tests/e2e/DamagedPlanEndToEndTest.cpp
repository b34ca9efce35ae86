// The planner started on a plan replaced by random bytes: the notice names
// the file before anything opens it, its picture is kept, and starting a
// new plan keeps the damaged file aside and reaches the title screen.

#include "tests/support/CDesktop.h"

#include "data/DatabaseRoutines.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

TEST(DamagedPlanEndToEnd, TheNoticeNamesThePlanAndANewPlanKeepsTheDamagedFile)
{
    CTestInstall install;
    std::string folder = install.Folder().ToUtf8() + "/Database";
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();
    std::string bytes(32 * 1024, '\0');
    unsigned state = 777;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    std::ofstream(folder + "/Corvelle.mdb", std::ios::binary) << bytes;

    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));

    std::string notice = desktop.WaitForWindow("Damaged Plan");
    ASSERT_FALSE(notice.empty()) << "the damaged plan was not told";
    fs::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-damaged-plan-notice.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(notice, 310 + 36, 293 + 11); // "Continue": a new plan
    // The notice naming the kept file has no title of its own: it is the one
    // window showing now.
    const std::string told = desktop.WaitForNewWindow({notice});
    ASSERT_FALSE(told.empty()) << "the new plan was not told";
    desktop.Click(told, 400 - 82 + 26, 280 - 41 + 11); // its "Close"

    std::string title = desktop.OpenTitleScreen();
    ASSERT_FALSE(title.empty()) << "the title screen did not show after a new plan";
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("Corvelle damaged ", 0) == 0) {
            std::ifstream in(entry.path(), std::ios::binary);
            kept = std::string(std::istreambuf_iterator<char>(in), {}) == bytes;
        }
    }
    EXPECT_TRUE(kept) << "the damaged plan was not kept aside as it was";
    desktop.Click(title, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0);
}
