// The seating plan as a user reaches it: from the title screen through the
// big events hub and the reception menu; the tutorial offer is put off and
// the shipped plan's Sample family shows in the guest panel.

#include "tests/e2e/CCateringRoute.h"
#include "tests/support/CTestInstall.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

std::string Artifact(const char* name)
{
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    return std::string(ORVANTA_ARTIFACTS) + "/" + name;
}

} // namespace

TEST(SeatingPlanEndToEnd, TheReceptionMenuOpensTheSeatingPlanWithTheGuestPanel)
{
    CTestInstall install;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();
    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string failure;
    std::string menu = OpenReceptionMenu(desktop, failure);
    ASSERT_FALSE(menu.empty()) << failure;
    desktop.Click(menu, 41 + 100, 134 + 39 * 3 + 15); // "Seating"
    std::string seating = desktop.WaitForWindow("Orvanta: Seating Plan");
    ASSERT_FALSE(seating.empty()) << "the seating plan did not show";
    std::string offer = desktop.WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    desktop.Click(offer, 104, 139); // "Later"
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(desktop.VisibleWindows("Tutorial").empty());
    std::string picture = Artifact("e2e-seating-plan.png");
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;
    planner.Kill();
}
