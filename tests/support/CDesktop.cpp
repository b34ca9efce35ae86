#include "tests/support/CDesktop.h"

#include "data/CompanionName.h"
#include "data/RegistryRoutines.h"
#include "tests/support/CFakeSite.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <thread>
#include <unistd.h>

std::string StartXServer(CChildProcess& server)
{
    // Nothing a planner of these tests does leaves the machine: unless the
    // test serves a site of its own, the site is an address where nothing
    // listens.
    CString site;
    if (RegReadString(kProgramKey, "SiteAddress", &site) != kRegOk || site.IsEmpty()) {
        RegWriteString(kProgramKey, "SiteAddress", CLOSED_SITE_ADDRESS);
        RegWriteString(kProgramKey, "MakerSiteAddress", CLOSED_SITE_ADDRESS);
    }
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
    while (poll(&p, 1, E2E_WAIT_MS) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    return number.empty() ? std::string() : ":" + number;
}

std::string MissingDesktopTools()
{
    if (CChildProcess::Capture({"sh", "-c", "command -v Xvfb && command -v xdotool"}, {}, E2E_WAIT_MS).empty())
        return "Xvfb and xdotool are needed: run deps/install.sh";
    return std::string();
}

std::string CDesktop::VisibleWindows(const std::string& title) const
{
    return Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
}

CDesktop::CGeometry CDesktop::Geometry(const std::string& window) const
{
    std::string shell = Tool({"xdotool", "getwindowgeometry", "--shell", window});
    auto value = [&shell](const char* name) {
        size_t at = shell.find(std::string(name) + "=");
        return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + std::strlen(name) + 1);
    };
    return CGeometry{value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

bool CDesktop::StartProgram(CChildProcess& process, const std::string& path) const
{
    return process.Start({path}, {"DISPLAY=" + m_Display, "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0"});
}

std::string CDesktop::WaitForWindow(const std::string& title) const
{
    std::string id = Tool({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
    return id.substr(0, id.find('\n'));
}

void CDesktop::Click(const std::string& window, int x, int y) const
{
    Tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "mousemove", "--window", window, std::to_string(x + 1), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "click", "1"});
}

void CDesktop::DoubleClick(const std::string& window, int x, int y) const
{
    Tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "mousemove", "--window", window, std::to_string(x + 1), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Tool({"xdotool", "click", "--repeat", "2", "--delay", "80", "1"});
}

void CDesktop::Drag(const std::string& window, int x, int y, int toX, int toY) const
{
    auto moveTo = [&](int px, int py) {
        Tool({"xdotool", "mousemove", "--window", window, std::to_string(px), std::to_string(py)});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    };
    moveTo(x, y);
    moveTo(x + 1, y);
    Tool({"xdotool", "mousedown", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step)
        moveTo(x + (toX - x) * step / kSteps, y + (toY - y) * step / kSteps);
    Tool({"xdotool", "mouseup", "1"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

void CDesktop::Focus(const std::string& window) const
{
    Tool({"xdotool", "windowfocus", "--sync", window});
}

void CDesktop::Key(const std::string& key) const
{
    Tool({"xdotool", "key", key});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void CDesktop::Type(const std::string& text) const
{
    Tool({"xdotool", "type", "--delay", "40", text});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void CDesktop::ClosePopupsOver(const std::string& screen) const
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
            int width = Geometry(id).width;
            if (width > 0) {
                Click(id, width - 16, 13);
                closed = true;
            }
        }
        if (!closed)
            return;
    }
}

bool CDesktop::SaveScreen(const std::string& path) const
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

std::string CDesktop::Tool(const std::vector<std::string>& args) const
{
    return CChildProcess::Capture(args, Env(), E2E_WAIT_MS);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

CDesktopSession::CDesktopSession() : m_Companion(kCompanionName) {}

std::string CDesktopSession::Start()
{
    std::string missing = MissingDesktopTools();
    if (!missing.empty())
        return missing;
    if (!m_Companion.Acquire())
        return "the companion's lock is held elsewhere";
    std::string display = StartXServer(m_Server);
    if (display.empty())
        return "Xvfb did not start";
    m_Desktop = std::make_unique<CDesktop>(display);
    return std::string();
}

void CDesktop::TypeLine(const std::string& window, const std::string& text) const
{
    Tool({"xdotool", "windowfocus", "--sync", window});
    Tool({"xdotool", "type", "--delay", "40", text});
    Tool({"xdotool", "key", "Return"});
}

void CDesktop::ChooseCountry(const std::string& chooser) const
{
    Focus(chooser);
    Click(chooser, 27 + 420 - 8, 242 + 9); // the box's arrow opens its list
    Key("c");                              // the first C: Canada
    Key("Return");
    Click(chooser, 214 + 26, 328 + 11); // Accept
}

std::string CDesktop::OpenTitleScreen() const
{
    std::string chooser = WaitForWindow("Welcome");
    if (chooser.empty())
        return chooser;
    ChooseCountry(chooser);
    std::string title = WaitForWindow("Orvanta: Welcome");
    if (!title.empty())
        ClosePopupsOver(title);
    return title;
}

