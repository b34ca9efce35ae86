#pragma once
// The desktop of the end-to-end tests and the benches that run the real
// programs: a virtual X server on a free display, and the few things a
// user does there (find a window by its
// title, click in it, type, close the popups over a screen, save the screen
// as a picture). Every wait polls with a deadline.

#include "CChildProcess.h"
#include "CWndDriver.h"

#include "platform/shell/CNamedLock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

constexpr int E2E_WAIT_MS = 30000;

// A screen of the virtual X server, in its pixels.
struct CScreenSize {
    int width = 1024;
    int height = 768;
};

// Starts Xvfb with one screen of this size on a free display and gives its
// name (":N"). A test that serves no site of its own gets the site pointed
// at a closed local address.
std::string StartXServer(CChildProcess& server, CScreenSize screen = {});
// Empty when Xvfb and xdotool are installed; otherwise what is missing.
std::string MissingDesktopTools();

class CDesktop {
public:
    explicit CDesktop(std::string display, CScreenSize screen = {}) : m_Display(std::move(display)), m_Screen(screen)
    {
    }
    // Reads what the programs it started wrote (CWritesSeen.h): a write
    // outside any writing routine fails the test.
    ~CDesktop();
    CDesktop(const CDesktop&) = delete;
    CDesktop& operator=(const CDesktop&) = delete;

    // The id of the visible window with exactly this title, once it shows.
    std::string WaitForWindow(const std::string& title) const;
    // Ids of the visible windows with exactly this title, now.
    std::string VisibleWindows(const std::string& title) const;
    struct CGeometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    CGeometry Geometry(const std::string& window) const;
    // True once no visible window has this title (a popup has closed).
    bool WaitForNoWindow(const std::string& title) const;
    // The id of the first visible window other than the screen (a notice or
    // a popup it opened), once one shows; empty at the deadline.
    std::string WaitForPopupOver(const std::string& screen) const;
    // Ids of every visible window, now.
    std::vector<std::string> VisibleIds() const;
    // The visible windows that do not lie wholly on the screen, with where
    // they stand; empty when every one does.
    std::string WindowsOffScreen() const;
    // The id of a visible window that is not among before (a list or a
    // popup that an action opened), once one shows; empty at the deadline.
    std::string WaitForNewWindow(const std::vector<std::string>& before) const;
    // The id of a visible window of this size (a notice of the default
    // size is 400 x 280), once one shows; empty at the deadline.
    std::string WaitForWindowOfSize(int width, int height) const;
    // True once the window (by id) is no longer on screen.
    bool WaitForWindowGone(const std::string& window) const;
    // Waits for the notice a screen opens over itself, closes it by Enter
    // and waits until it has gone; false when none came or it stayed.
    bool CloseNoticeOver(const std::string& screen) const;
    // The window's pixels as the screen shows them now; null when the
    // window is gone.
    CWndImage Grab(const std::string& window) const;
    // Waits until the window's pixels satisfy seen; false at the deadline.
    bool WaitForPixels(const std::string& window, const std::function<bool(const CWndImage&)>& seen) const;
    // Points at a spot of the window, lets it see the pointer arrive, then
    // clicks there. False, with no click, when the window was gone before
    // the pointer reached it (a click elsewhere would act on another window).
    bool Click(const std::string& window, int x, int y) const;
    // The same with two clicks in quick succession.
    bool DoubleClick(const std::string& window, int x, int y) const;
    // Presses the left button at (x, y), moves in a few steps to (toX, toY)
    // with the button held, and releases it there.
    void Drag(const std::string& window, int x, int y, int toX, int toY) const;
    // Gives the window the keyboard focus (no window manager does it here).
    void Focus(const std::string& window) const;
    // Keys to the window that has the focus, in xdotool's names ("y", "Down").
    void Key(const std::string& key) const;
    // Answers the first start's country chooser: Canada, by keys, then Accept.
    void ChooseCountry(const std::string& chooser) const;
    // Text typed as keys to the window that has the focus.
    void Type(const std::string& text) const;
    // Gives the window the keyboard and types the text, then Return.
    void TypeLine(const std::string& window, const std::string& text) const;
    // A first start: answers the country question and waits for the title
    // screen, then closes what it opened over itself. Its id, or empty.
    std::string OpenTitleScreen() const;
    // Closes, by their close buttons, the popups that a screen opened over
    // itself (the tip of the day, notices), so the screen takes clicks.
    void ClosePopupsOver(const std::string& screen) const;
    // The whole screen as a PNG file.
    bool SaveScreen(const std::string& path) const;
    // One of our programs on this desktop (the xcb platform, no leak report
    // at its end, as a test may kill it), with any further environment
    // ("QT_SCALE_FACTOR=2").
    bool StartProgram(CChildProcess& process, const std::string& path,
                      const std::vector<std::string>& env = {}) const;
    std::vector<std::string> Env() const { return {"DISPLAY=" + m_Display}; }
    const std::string& Display() const { return m_Display; }

private:
    std::string Tool(const std::vector<std::string>& args) const;
    bool PointAt(const std::string& window, int x, int y) const;
    // Runs a tool for its effect: true when it succeeded.
    bool Run(const std::vector<std::string>& args) const;

    std::string m_Display;
    CScreenSize m_Screen;
    mutable std::vector<std::string> m_WriteLogs;
};

double SecondsSince(std::chrono::steady_clock::time_point start);

// Pixels of the rectangle whose colour differs between two pictures.
int DifferingPixels(const CWndImage& a, const CWndImage& b, const CRect& r);

// Asks done() every tenth of a second until it holds; false at the deadline.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = E2E_WAIT_MS);

// What every end-to-end test starts from: a companion that "runs" already,
// so the planner starts none, and a virtual X server with its desktop.
class CDesktopSession {
public:
    CDesktopSession();
    // Empty when all is ready; otherwise what is missing.
    std::string Start(CScreenSize screen = {});
    const CDesktop& Desktop() const { return *m_Desktop; }
#ifdef ORVANTA_PLANNER
    // The planner on this desktop, with the test's environment.
    bool StartPlanner(CChildProcess& planner, const std::vector<std::string>& env = {}) const
    {
        return m_Desktop->StartProgram(planner, ORVANTA_PLANNER, env);
    }
#endif

private:
    CNamedLock m_Companion;
    CChildProcess m_Server;
    std::unique_ptr<CDesktop> m_Desktop;
};
