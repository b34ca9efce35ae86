// The guest list as a user reaches it: from the title screen's guest-list
// disc, the tutorial put off with "Later", the Sample family expanded and
// Mrs Sample selected; the picture is kept and the planner closed.

#include "tests/support/CDesktop.h"

#include "platform/shell/CNamedLock.h"
#include "shell/CCompanionStarter.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

TEST(PlannerEndToEnd, TheGuestListOpensFromTheTitleScreenAndSelectsAGuest)
{
    CTempFolder home;
    CNamedLock companion(kCompanionName);
    ASSERT_TRUE(companion.Acquire());
    CChildProcess server;
    std::string display = StartXServer(server);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    CDesktop desktop(display);
    CChildProcess planner;
    ASSERT_TRUE(planner.Start({ORVANTA_PLANNER},
                              {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0"}));

    std::string title = desktop.OpenTitleScreen();
    ASSERT_FALSE(title.empty()) << "the title screen did not show";

    desktop.Click(title, 178, 305); // the guest-list disc
    std::string list = desktop.WaitForWindow("Orvanta: Guest List");
    ASSERT_FALSE(list.empty()) << "the guest list did not show";
    std::string offer = desktop.WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    desktop.Click(offer, 78 + 26, 128 + 11); // "Later"
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    desktop.Click(list, 31, 84 + 11);           // the Sample family's expand box
    desktop.Click(list, 200, 84 + 26 + 19 + 8); // Mrs Sample
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-guest-list.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(list, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
}
