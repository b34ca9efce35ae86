#pragma once
// The virtual X server of the end-to-end tests and the desktop helpers that
// drive the real planner's windows with xdotool: wait for a window by its
// title, click in it, close the popups over a screen, save the screen.

#include "CChildProcess.h"

#include <string>
#include <vector>

constexpr int E2E_WAIT_MS = 30000;

// Starts Xvfb on a free display and gives its name (":N"); empty on failure.
std::string StartXServer(CChildProcess& server);

class CDesktop {
public:
    explicit CDesktop(std::string display) : m_Display(std::move(display)) {}

    // Starts the planner on this desktop with fresh user folders (the test's).
    bool StartPlanner(CChildProcess& planner) const;
    // A first start: answers the country question and waits for the title
    // screen, then closes what it opened over itself. Its id, or empty.
    std::string OpenTitleScreen() const;
    // The id of the visible window with exactly this title, once it shows.
    std::string WaitForWindow(const std::string& title) const;
    // Points at a spot of the window, lets it see the pointer arrive, then
    // clicks there.
    void Click(const std::string& window, int x, int y) const;
    // Types text into the window that has the focus.
    void Type(const std::string& text) const;
    // Closes, by their close buttons, the popups that a screen opened over
    // itself (the tip of the day, notices), so the screen takes clicks.
    void ClosePopupsOver(const std::string& screen) const;
    // The whole screen as a PNG file.
    bool SaveScreen(const std::string& path) const;
    std::vector<std::string> Env() const { return {"DISPLAY=" + m_Display}; }

private:
    int WindowWidth(const std::string& window) const;
    std::string Tool(const std::vector<std::string>& args) const;

    std::string m_Display;
};
