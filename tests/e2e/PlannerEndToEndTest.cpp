// The planner as a user meets it: started for the first time under a
// virtual X server with fresh user folders, through the splash and the
// country question to the title screen, whose picture is kept, and closed
// by its close button.

#include "CChildProcess.h"

#include "platform/db/CDbConnection.h"
#include "platform/db/CDbRecordset.h"
#include "platform/shell/CNamedLock.h"
#include "shell/CCompanionStarter.h"
#include "data/RegistryRoutines.h"
#include "tests/support/CFakeSite.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int WAIT_MS = 30000;

// Starts Xvfb on a free display and gives its name (":N").
std::string StartXServer(CChildProcess& server)
{
    int ready[2];
    if (pipe(ready) != 0)
        return std::string();
    server.Start({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                  "-noreset"},
                 {}, -1, ready[1]);
    close(ready[1]);
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, WAIT_MS) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    return number.empty() ? std::string() : ":" + number;
}

class CDesktop {
public:
    explicit CDesktop(std::string display) : m_Display(std::move(display)) {}

    // The id of the visible window with exactly this title, once it shows.
    std::string WaitForWindow(const std::string& title) const
    {
        std::string id = Tool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
        return id.substr(0, id.find('\n'));
    }

    // Points at a spot of the window, lets it see the pointer arrive, then
    // clicks there.
    void Click(const std::string& window, int x, int y) const
    {
        Tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Tool({"xdotool", "mousemove", "--window", window, std::to_string(x + 1), std::to_string(y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Tool({"xdotool", "click", "1"});
    }

    // Closes, by their close buttons, the popups that a screen opened over
    // itself (the tip of the day, notices), so the screen takes clicks.
    void ClosePopupsOver(const std::string& screen) const
    {
        for (int round = 0; round < 5; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::string ids = Tool({"xdotool", "search", "--onlyvisible", "--class", "."});
            bool closed = false;
            for (size_t at = 0; at < ids.size();) {
                size_t end = ids.find('\n', at);
                std::string id = ids.substr(at, end - at);
                at = end == std::string::npos ? ids.size() : end + 1;
                if (id.empty() || id == screen)
                    continue;
                int width = WindowWidth(id);
                if (width > 0) {
                    Click(id, width - 16, 13);
                    closed = true;
                }
            }
            if (!closed)
                return;
        }
    }

    // The whole screen as a PNG file.
    bool SaveScreen(const std::string& path) const
    {
        setenv("DISPLAY", m_Display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "test_e2e";
        static char* argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen && screen->grabWindow(0).save(QString::fromStdString(path), "PNG");
    }

    std::vector<std::string> Env() const { return {"DISPLAY=" + m_Display}; }

private:
    int WindowWidth(const std::string& window) const
    {
        std::string shell = Tool({"xdotool", "getwindowgeometry", "--shell", window});
        size_t at = shell.find("WIDTH=");
        return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + 6);
    }

    std::string Tool(const std::vector<std::string>& args) const
    {
        return CChildProcess::Capture(args, Env(), WAIT_MS);
    }

    std::string m_Display;
};

// A virtual X server and the planner started on it, for one test.
struct CPlannerRun {
    bool Start()
    {
        m_Display = StartXServer(m_Server);
        return !m_Display.empty() &&
               m_Planner.Start({ORVANTA_PLANNER},
                               {"DISPLAY=" + m_Display, "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0"});
    }

    CChildProcess m_Server;
    std::string m_Display;
    CChildProcess m_Planner;
};

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TEST(PlannerEndToEnd, FirstStartReachesTheTitleScreenAndTheCloseButtonEndsTheProgram)
{
    ASSERT_FALSE(CChildProcess::Capture({"sh", "-c", "command -v Xvfb && command -v xdotool"}, {}, WAIT_MS).empty())
        << "Xvfb and xdotool are needed: run deps/install.sh";
    CTempFolder home;
    // Offline: nothing leaves the machine.
    RegWriteString(kProgramKey, "SiteAddress", CLOSED_SITE_ADDRESS);
    RegWriteString(kProgramKey, "MakerSiteAddress", CLOSED_SITE_ADDRESS);
    // A companion that "runs" already, so the planner starts none.
    CNamedLock companion(kCompanionName);
    ASSERT_TRUE(companion.Acquire());

    auto start = std::chrono::steady_clock::now();
    CPlannerRun run;
    ASSERT_TRUE(run.Start()) << "Xvfb or the planner did not start";
    CDesktop desktop(run.m_Display);
    CChildProcess& planner = run.m_Planner;

    // A first run ends its start-up by asking for the wedding's country.
    std::string chooser = desktop.WaitForWindow("Welcome");
    ASSERT_FALSE(chooser.empty()) << "the country chooser did not show";
    double startUp = SecondsSince(start);
    desktop.Click(chooser, 480 - 16, 13);

    auto afterChooser = std::chrono::steady_clock::now();
    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    double toTitle = SecondsSince(afterChooser);
    std::printf("start to the country question: %.2f s; from there to the title screen: %.2f s\n", startUp, toTitle);
    ::testing::Test::RecordProperty("start_to_title_seconds", std::to_string(startUp + toTitle));

    desktop.ClosePopupsOver(title);
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    std::string picture = std::string(ORVANTA_ARTIFACTS) + "/e2e-title-screen.png";
    EXPECT_TRUE(desktop.SaveScreen(picture)) << picture;

    desktop.Click(title, 780 - 16, 13);
    EXPECT_EQ(planner.Wait(WAIT_MS), 0) << "the close button did not end the program";
}

namespace {

// The first row's column of a query on one of the installed databases.
std::string DatabaseValue(const std::string& file, const char* sql, const char* column)
{
    CDbConnection connection;
    connection.Open(file);
    CDbRecordset rows;
    rows.Open(connection, sql);
    std::string value;
    if (!rows.IsEOF())
        value = rows.GetField(column).AsText();
    rows.Close();
    connection.Close();
    return value;
}

} // namespace

TEST(PlannerEndToEnd, AFirstStartFetchesTheDailyUpdateFromTheSite)
{
    ASSERT_FALSE(CChildProcess::Capture({"sh", "-c", "command -v Xvfb && command -v xdotool"}, {}, WAIT_MS).empty());
    CTempFolder home;
    CFakeSite site; // writes its address where the planner reads it
    site.Serve("/Installed.php", "ok");
    site.Serve("/DBUpdateStats.php", "ok");
    site.Serve("/DBUpdateAds.php", CFakeSite::Records({{"1"}, {"12", "1", "Petals & Co", "Flowers"}}));
    site.Serve("/DBUpdateGeography.php",
               CFakeSite::Records({{"2026", "12", "14"}, {"Country", "6", "Ireland", "", "", "Yes", "2026", "12", "1"}}));
    site.Serve("/DBFeatureAds.php",
               CFakeSite::Records({{"2"},
                                   {"21", "", "GUESTS", "first.gif", "Y", "https://a.example", "Ireland", "1"},
                                   {"22", "", "BUDGET", "second.gif", "Y", "https://b.example", "Ireland", "1"}}));
    site.Serve("/Orvanta/Uploads/first.gif", "GIF89a first");
    site.Serve("/Orvanta/Uploads/second.gif", "GIF89a second");
    CNamedLock companion(kCompanionName);
    ASSERT_TRUE(companion.Acquire());

    CPlannerRun run;
    ASSERT_TRUE(run.Start()) << "Xvfb or the planner did not start";
    CDesktop desktop(run.m_Display);
    CChildProcess& planner = run.m_Planner;
    std::string chooser = desktop.WaitForWindow("Welcome");
    ASSERT_FALSE(chooser.empty()) << "the country chooser did not show";
    desktop.Click(chooser, 480 - 16, 13);
    std::string title = desktop.WaitForWindow("Orvanta: Welcome");
    ASSERT_FALSE(title.empty()) << "the title screen did not show";
    desktop.ClosePopupsOver(title);
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(desktop.SaveScreen(std::string(ORVANTA_ARTIFACTS) + "/e2e-daily-update-title-screen.png"));
    desktop.Click(title, 780 - 16, 13);
    ASSERT_EQ(planner.Wait(WAIT_MS), 0);

    const std::vector<std::string> targets = site.Targets();
    ASSERT_EQ(targets.size(), 7u);
    EXPECT_EQ(targets[0], "/Installed.php");
    EXPECT_EQ(targets[1].rfind("/DBUpdateStats.php?Stats=Spl", 0), 0u) << targets[1];
    EXPECT_NE(targets[1].find("EMIN0ETIT"), std::string::npos);
    EXPECT_EQ(targets[1].substr(targets[1].size() - 9), "UQENDHERE");
    EXPECT_EQ(targets[2], "/DBUpdateAds.php?Year=2000&Month=1&Day=1");
    EXPECT_EQ(targets[3], "/DBUpdateGeography.php?Year=2000&Month=1&Day=1");
    EXPECT_EQ(targets[4], "/DBFeatureAds.php?Year=2000&Month=1&Day=1");
    EXPECT_EQ(targets[5], "/Orvanta/Uploads/first.gif");
    EXPECT_EQ(targets[6], "/Orvanta/Uploads/second.gif");

    const std::string install = std::string(std::getenv("XDG_DATA_HOME")) + "/Orvanta";
    const std::string accounts = install + "/Database/Accounts.mdb";
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM FernleafAds WHERE AccountNumber=12", "CompanyDisplayName"),
              "Petals & Co");
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM Countries WHERE ID=6", "Name"), "Ireland");
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM FeatureFormAds WHERE LinkID=22", "FeatureForm"), "BUDGET");
    EXPECT_EQ(DatabaseValue(accounts, "SELECT * FROM Settings", "LastUpdatedDay"), "14");
    EXPECT_TRUE(std::filesystem::exists(install + "/BannerImages/first.gif"));
    EXPECT_TRUE(std::filesystem::exists(install + "/BannerImages/second.gif"));
    EXPECT_FALSE(DatabaseValue(install + "/Database/Corvelle.mdb", "SELECT * FROM Settings WHERE Name='UniqueName'",
                               "Value1")
                     .empty());
}
