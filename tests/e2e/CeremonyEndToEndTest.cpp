// The ceremony planners in the real planner under a virtual X server: from
// the title screen through the big events hub and the service menu to the
// service music, where a heading and a song are added through their popups;
// the screen's picture is kept and the plan holds what was typed.

#include "tests/support/CDesktop.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"
#include "platform/shell/CNamedLock.h"
#include "shell/CCompanionStarter.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

// The rows a query finds in the plan the planner left, one text each.
std::vector<std::string> PlanRows(const std::string& plan, const std::string& sql, const std::string& column)
{
    CDbConnection connection;
    connection.Open(plan);
    CDbRecordset rows;
    rows.Open(connection, sql);
    std::vector<std::string> found;
    for (; !rows.IsEOF(); rows.MoveNext())
        found.push_back(rows.GetField(column).text);
    return found;
}

void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

TEST(CeremonyEndToEnd, ServiceMusicTakesAHeadingAndASongFromTheTitleScreen)
{
    ASSERT_FALSE(CChildProcess::Capture({"sh", "-c", "command -v Xvfb && command -v xdotool"}, {}, E2E_WAIT_MS)
                     .empty())
        << "Xvfb and xdotool are needed: run deps/install.sh";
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

    desktop.Click(title, 200, 215); // big events
    std::string hub = desktop.WaitForWindow("Orvanta: Venues");
    ASSERT_FALSE(hub.empty()) << "the big events hub did not show";
    desktop.Click(hub, 100, 120); // the service
    std::string menu = desktop.WaitForWindow("Orvanta: Service Menu");
    ASSERT_FALSE(menu.empty()) << "the service menu did not show";
    desktop.Click(menu, 100, 134 + 39 + 10); // MUSIC
    std::string music = desktop.WaitForWindow("Orvanta: Service Music");
    ASSERT_FALSE(music.empty()) << "the service music screen did not show";
    std::string offer = desktop.WaitForWindow("Tutorial");
    ASSERT_FALSE(offer.empty()) << "the tutorial was not offered";
    desktop.Click(offer, 441 - 339, 430 - 293); // Later

    desktop.Click(music, 102 + 18, 3 + 10); // Add a new heading
    std::string headingPopup = desktop.WaitForWindow("Add Heading");
    ASSERT_FALSE(headingPopup.empty()) << "the add heading popup did not show";
    desktop.TypeLine(headingPopup, "Bride's entrance");
    Pause(800);
    // The new heading is selected: add a song to it.
    desktop.Click(music, 141 + 13, 3 + 10);
    std::string songPopup = desktop.WaitForWindow("Add Song");
    ASSERT_FALSE(songPopup.empty()) << "the add song popup did not show";
    desktop.TypeLine(songPopup, "Here Comes the Bride");
    Pause(800);
    desktop.ClosePopupsOver(music);

    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-service-music.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(music, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the close button did not end the program";
    const std::string plan = home.Path() + "/data/Orvanta/Database/Corvelle.mdb";
    EXPECT_EQ(PlanRows(plan, "SELECT Title FROM ServiceMusicSongCategories ORDER BY MyIndex DESC LIMIT 1", "Title"),
              std::vector<std::string>{"Bride's entrance"});
    EXPECT_EQ(PlanRows(plan, "SELECT SongTitle FROM ServiceMusicSongs", "SongTitle"),
              std::vector<std::string>{"Here Comes the Bride"});
}
