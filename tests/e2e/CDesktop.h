#pragma once
// The virtual desktop the end-to-end tests drive the planner on: an Xvfb
// server on a free display, and xdotool to find windows, point, click and
// type, and a picture of the whole screen.

#include "CChildProcess.h"

#include <string>
#include <vector>

constexpr int E2E_WAIT_MS = 30000;

// Starts Xvfb on a free display and gives its name (":N"); empty when it
// did not start.
std::string StartXServer(CChildProcess& server);

class CDesktop {
public:
    explicit CDesktop(std::string display) : m_Display(std::move(display)) {}

    // The id of the visible window with exactly this title, once it shows.
    std::string WaitForWindow(const std::string& title) const;
    // Points at a spot of the window, lets it see the pointer arrive, then
    // clicks there.
    void Click(const std::string& window, int x, int y) const;
    // Gives the window the keyboard and types the text.
    void Type(const std::string& window, const std::string& text) const;
    // A key to whichever window has the keyboard ("Return", "Escape").
    void Key(const std::string& key) const;
    // The same, then Return.
    void TypeLine(const std::string& window, const std::string& text) const;
    // Closes, by their close buttons, the popups that a screen opened over
    // itself (the tip of the day, notices, the tutorial offer), so the
    // screen takes clicks.
    void ClosePopupsOver(const std::string& screen) const;
    // The whole screen as a PNG file.
    bool SaveScreen(const std::string& path) const;

    std::vector<std::string> Env() const { return {"DISPLAY=" + m_Display}; }

private:
    int WindowWidth(const std::string& window) const;
    std::string Tool(const std::vector<std::string>& args) const;

    std::string m_Display;
};
