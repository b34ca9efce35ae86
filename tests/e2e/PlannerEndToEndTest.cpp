// The planner as a user meets it: started for the first time under a
// virtual X server with fresh user folders, through the splash and the
// country question to the title screen, whose picture is kept, and closed
// by its close button.

#include "CChildProcess.h"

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

    CChildProcess server;
    std::string display = StartXServer(server);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    CDesktop desktop(display);

    auto start = std::chrono::steady_clock::now();
    CChildProcess planner;
    ASSERT_TRUE(planner.Start({ORVANTA_PLANNER},
                              {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0"}));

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
