/*
 * Runs a virtual X display for end-to-end tests and drives the programs on it. CDesktopSession
 * checks for the tools, takes the companion's lock, starts Xvfb and only then makes a CDesktop for
 * its display. CDesktop finds windows, reads their geometry and sends pointer and key input by
 * running xdotool as child processes with its own environment, and it reads pixels through Qt.
 * Most waits go through WaitUntil, which repeats a check every 100 ms until it holds or the time
 * ends. Each program started through StartProgram gets a write-log name, and the destructor hands
 * every such name back.
 */
#include "tests/support/CDesktop.h"

#include "data/CompanionName.h"
#include "data/RegistryRoutines.h"
#include "tests/support/CFakeSite.h"
#include "tests/support/CWritesSeen.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <thread>
#include <unistd.h>

std::string StartXServer(CChildProcess& server, CScreenSize screen)
{
    // Nothing a planner of these tests does leaves the machine: unless the
    // test serves a site of its own, the site is an address where nothing
    // listens.
    CString site;
    // A stored, non-empty address is kept, so a test serving its own site is not redirected.
    if (RegReadString(kProgramKey, "SiteAddress", &site) != kRegOk || site.IsEmpty()) {
        RegWriteString(kProgramKey, "SiteAddress", CLOSED_SITE_ADDRESS);
        RegWriteString(kProgramKey, "MakerSiteAddress", CLOSED_SITE_ADDRESS);
    }
    int ready[2];
    if (pipe(ready) != 0)
        return std::string();
    // A 1024 by 768 screen gives "1024x768x24", a 24-bit depth.
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
    // -displayfd has Xvfb choose a free display and write its number to ready[1], which is passed
    // as keepFd so Start does not close it; -noreset keeps the server as it is when its last
    // client leaves.
    server.Start({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", size, "-nolisten", "tcp", "-noreset"},
                 {}, -1, ready[1]);
    // With the parent's write end closed, read sees end-of-file if Xvfb ends without writing.
    close(ready[1]);
    std::string number;
    pollfd p{ready[0], POLLIN, 0};
    char c = 0;
    // Reads byte by byte up to the newline; "99\n" yields ":99", and nothing read within the wait
    // yields an empty string.
    while (poll(&p, 1, E2E_WAIT_MS) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    return number.empty() ? std::string() : ":" + number;
}

std::string MissingDesktopTools()
{
    // The && stops at the first tool not found, and Capture gives empty output on any nonzero
    // status, so a missing tool of either kind gives empty output.
    if (CChildProcess::Capture({"sh", "-c", "command -v Xvfb && command -v xdotool"}, {}, E2E_WAIT_MS).empty())
        return "Xvfb and xdotool are needed: run deps/install.sh";
    return std::string();
}

std::string CDesktop::VisibleWindows(const std::string& title) const
{
    // The ^ and $ anchor the pattern to the whole title, so "Welcome" does not match "Orvanta:
    // Welcome".
    return Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
}

CDesktop::CGeometry CDesktop::Geometry(const std::string& window) const
{
    // The output has lines such as "WIDTH=640"; a name that is absent reads as 0, so a window that
    // has gone reports width 0, which callers take to mean it has gone.
    std::string shell = Tool({"xdotool", "getwindowgeometry", "--shell", window});
    auto value = [&shell](const char* name) {
        size_t at = shell.find(std::string(name) + "=");
        return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + std::strlen(name) + 1);
    };
    return CGeometry{value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

bool CDesktop::StartProgram(CChildProcess& process, const std::string& path,
                            const std::vector<std::string>& env) const
{
    // Start lets a later entry replace an earlier one of the same name, so the caller's env can
    // override these.
    std::vector<std::string> all{"DISPLAY=" + m_Display, "QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0"};
    // The program notes who makes its writes; the notes are read as the
    // desktop goes, at the end of the test.
    m_WriteLogs.push_back(writes_seen::NewProgramLog());
    all.push_back("ORVANTA_WRITE_LOG=" + m_WriteLogs.back());
    all.insert(all.end(), env.begin(), env.end());
    return process.Start({path}, all);
}

CDesktop::~CDesktop()
{
    // Each log name is handed to TakeProgramLog once, when the desktop goes.
    for (const std::string& log : m_WriteLogs)
        writes_seen::TakeProgramLog(log);
}

std::string CDesktop::WaitForWindow(const std::string& title) const
{
    // Searched again until found: a window that goes while xdotool walks the
    // tree ends that search with BadWindow and no answer.
    std::string found;
    WaitUntil([&] {
        const std::string ids = Tool({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
        // When several windows share the title, the first id listed is used.
        found = ids.substr(0, ids.find('\n'));
        return !found.empty();
    });
    return found;
}

bool CDesktop::WaitForNoWindow(const std::string& title) const
{
    return WaitUntil([&] { return VisibleWindows(title).empty(); });
}

std::vector<std::string> CDesktop::VisibleIds() const
{
    std::vector<std::string> found;
    // The class pattern "." matches any non-empty class, so every visible window with a class is
    // listed.
    const std::string ids = Tool({"xdotool", "search", "--onlyvisible", "--class", "."});
    // Splits on newlines and skips empty lines: "12\n34\n" gives {"12", "34"}.
    for (size_t at = 0; at < ids.size();) {
        size_t end = ids.find('\n', at);
        if (end == std::string::npos)
            end = ids.size();
        if (end > at)
            found.push_back(ids.substr(at, end - at));
        at = end + 1;
    }
    return found;
}

std::string CDesktop::WindowsOffScreen() const
{
    std::string off;
    for (const std::string& id : VisibleIds()) {
        const CGeometry g = Geometry(id);
        if (g.width == 0)
            continue; // gone meanwhile
        // On a 1024 by 768 screen, a window at 900,0 that is 200 wide ends at 1100 and is listed;
        // the result is empty when every window fits.
        if (g.x < 0 || g.y < 0 || g.x + g.width > m_Screen.width || g.y + g.height > m_Screen.height)
            off += id + " at " + std::to_string(g.x) + "," + std::to_string(g.y) + " size " +
                   std::to_string(g.width) + "x" + std::to_string(g.height) + "; ";
    }
    return off;
}

std::string CDesktop::WaitForPopupOver(const std::string& screen) const
{
    // A window of the screen's size is a screen on its way out, not a popup.
    const CGeometry size = Geometry(screen);
    std::string popup;
    WaitUntil([&] {
        for (const std::string& id : VisibleIds()) {
            const CGeometry g = Geometry(id);
            // If the screen itself has gone, its size reads 0x0, and any other window with a width
            // counts.
            if (id != screen && g.width > 0 && (g.width != size.width || g.height != size.height)) {
                popup = id;
                return true;
            }
        }
        return false;
    });
    return popup;
}

std::string CDesktop::WaitForNewWindow(const std::vector<std::string>& before) const
{
    std::string opened;
    WaitUntil([&] {
        for (const std::string& id : VisibleIds())
            if (std::find(before.begin(), before.end(), id) == before.end()) {
                opened = id;
                return true;
            }
        return false;
    });
    return opened;
}

std::string CDesktop::WaitForWindowOfSize(int width, int height) const
{
    std::string found;
    WaitUntil([&] {
        for (const std::string& id : VisibleIds()) {
            const CGeometry g = Geometry(id);
            if (g.width == width && g.height == height) {
                found = id;
                return true;
            }
        }
        return false;
    });
    return found;
}

bool CDesktop::WaitForWindowGone(const std::string& window) const
{
    return WaitUntil([&] {
        const std::vector<std::string> ids = VisibleIds();
        return std::find(ids.begin(), ids.end(), window) == ids.end();
    });
}

bool CDesktop::CloseNoticeOver(const std::string& screen) const
{
    const std::string notice = WaitForPopupOver(screen);
    if (notice.empty())
        return false;
    // Return goes to the focused notice; the result says whether the notice then went away.
    Focus(notice);
    Key("Return");
    return WaitForWindowGone(notice);
}

// The pointer moved onto the spot and a pixel on, so the window sees it
// arrive; false when the window went before the pointer reached it.
bool CDesktop::PointAt(const std::string& window, int x, int y) const
{
    for (int dx : {0, 1}) {
        // --sync waits until the pointer is there; a nonzero xdotool status, e.g. for a window
        // that has gone, ends with false.
        if (!Run({"xdotool", "mousemove", "--sync", "--window", window, std::to_string(x + dx), std::to_string(y)}))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return true;
}

bool CDesktop::Click(const std::string& window, int x, int y) const
{
    return PointAt(window, x, y) && Run({"xdotool", "click", "1"});
}

bool CDesktop::DoubleClick(const std::string& window, int x, int y) const
{
    if (!PointAt(window, x, y))
        return false;
    // Two presses of button 1, 80 ms apart.
    return Run({"xdotool", "click", "--repeat", "2", "--delay", "80", "1"});
}

void CDesktop::Drag(const std::string& window, int x, int y, int toX, int toY) const
{
    auto moveTo = [&](int px, int py) {
        Tool({"xdotool", "mousemove", "--window", window, std::to_string(px), std::to_string(py)});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    };
    // Approaches the start a pixel over, as PointAt does, then moves in six integer steps; from
    // 10,10 to 70,40 the steps land on 20,15, then 30,20, and so on, ending exactly on 70,40.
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
    // A letter the keyboard map lacks is typed on a key xdotool maps for it
    // and unmaps after the keystroke's delay; on a busy machine the program
    // may read the map only after that, and the letter is lost. Such letters
    // go one at a time, each with time to be read.
    std::size_t at = 0;
    while (at < text.size()) {
        // A run of ASCII bytes is typed in one call with a 40 ms delay; a non-ASCII lead byte is
        // extended over its UTF-8 continuation bytes (10xxxxxx), so "né" goes as "n", then the two
        // bytes of "é" with a 1000 ms delay.
        const bool plain = static_cast<unsigned char>(text[at]) < 0x80;
        std::size_t end = at + 1;
        if (plain)
            while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80)
                ++end;
        else
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
        Tool({"xdotool", "type", "--delay", plain ? "40" : "1000", text.substr(at, end - at)});
        at = end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void CDesktop::ClosePopupsOver(const std::string& screen) const
{
    // Up to five rounds, each clicking 16 px in from the right edge and 13 px down on every window
    // but the screen; the rounds stop once one clicks nothing.
    for (int round = 0; round < 5; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        bool closed = false;
        for (const std::string& id : VisibleIds()) {
            if (id == screen)
                continue;
            int width = Geometry(id).width;
            if (width > 0 && Click(id, width - 16, 13))
                closed = true;
        }
        if (!closed)
            return;
    }
}

namespace {

// The whole screen of the display, or of one window of it (by its X id).
QImage GrabFromDisplay(const std::string& display, WId window = 0)
{
    // Set before the application is made so that Qt's xcb platform connects to this display; argc
    // and argv are static because QGuiApplication keeps a reference to them while it lives.
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int argc = 1;
    static char name[] = "test_e2e";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 makes Qt grab the whole screen.
    return screen ? screen->grabWindow(window).toImage() : QImage();
}

} // namespace

bool CDesktop::SaveScreen(const std::string& path) const
{
    const QImage image = GrabFromDisplay(m_Display);
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

CWndImage CDesktop::Grab(const std::string& window) const
{
    if (Geometry(window).width <= 0)
        return CWndImage(); // gone: grabbing a lost id would fail the X connection
    const QImage image =
        GrabFromDisplay(m_Display, static_cast<WId>(std::stoul(window))).convertToFormat(QImage::Format_RGB32);
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            pixels.push_back(RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return CWndImage(image.width(), image.height(), std::move(pixels));
}

bool CDesktop::WaitForPixels(const std::string& window, const std::function<bool(const CWndImage&)>& seen) const
{
    return WaitUntil([&] {
        const CWndImage image = Grab(window);
        // A null grab (window gone) counts as not yet seen, so the wait goes on.
        return !image.IsNull() && seen(image);
    });
}

std::string CDesktop::Tool(const std::vector<std::string>& args) const
{
    return CChildProcess::Capture(args, Env(), E2E_WAIT_MS);
}

bool CDesktop::Run(const std::vector<std::string>& args) const
{
    CChildProcess tool;
    // Judged only by exit status, where Tool returns the output.
    return tool.Start(args, Env()) && tool.Wait(E2E_WAIT_MS) == 0;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int DifferingPixels(const CWndImage& a, const CWndImage& b, const CRect& r)
{
    int n = 0;
    // Right and bottom are excluded: a rect of 0,0,10,10 compares 100 pixels.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // done is checked before the clock, so it runs at least once even with a timeout of 0.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

CDesktopSession::CDesktopSession() : m_Companion(kCompanionName) {}

std::string CDesktopSession::Start(CScreenSize screen)
{
    std::string missing = MissingDesktopTools();
    if (!missing.empty())
        return missing;
    // Each failure returns its reason; the empty string means every step succeeded, and only then
    // is m_Desktop made.
    if (!m_Companion.Acquire())
        return "the companion's lock is held elsewhere";
    std::string display = StartXServer(m_Server, screen);
    if (display.empty())
        return "Xvfb did not start";
    m_Desktop = std::make_unique<CDesktop>(display, screen);
    return std::string();
}

void CDesktop::TypeLine(const std::string& window, const std::string& text) const
{
    // Like Focus followed by Key, but without Key's 200 ms pause after Return.
    Tool({"xdotool", "windowfocus", "--sync", window});
    Type(text);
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
    // The exact title "Welcome" is waited for; an empty id means no chooser appeared, and neither
    // the choice nor the title screen is attempted.
    std::string chooser = WaitForWindow("Welcome");
    if (chooser.empty())
        return chooser;
    ChooseCountry(chooser);
    std::string title = WaitForWindow("Orvanta: Welcome");
    if (!title.empty())
        ClosePopupsOver(title);
    return title;
}

