#pragma once
// The virtual desktop of the end-to-end tests: an Xvfb server on a free
// display, and the user's hands on it through xdotool (find a window by
// its title, click into it, close the popups over a screen) and a picture
// of the whole screen.

#include "CChildProcess.h"

#include <chrono>
#include <string>
#include <vector>

constexpr int E2E_WAIT_MS = 30000;

// Starts Xvfb on a free display and gives its name (":N"); empty on failure.
std::string StartXServer(CChildProcess& server);

class CDesktop {
public:
    explicit CDesktop(std::string display) : m_Display(std::move(display)) {}

    // The id of the visible window with exactly this title, once it shows.
    std::string WaitForWindow(const std::string& title) const;
    // Points at a spot of the window, lets it see the pointer arrive, then
    // clicks there.
    void Click(const std::string& window, int x, int y) const;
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

double SecondsSince(std::chrono::steady_clock::time_point start);
