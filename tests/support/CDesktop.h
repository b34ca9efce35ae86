#pragma once
// A virtual X server for tests that run the real programs, and the desktop
// helpers that drive their windows with xdotool: find a window by its title,
// read where it is, click, press keys, and save the screen as a picture.
// Shared by the end-to-end tests and the benches.

#include "CChildProcess.h"

#include <string>
#include <vector>

class CDesktop {
public:
    // Time any wait for the desktop may take.
    static constexpr int kWaitMs = 30000;

    // Starts Xvfb (1024 x 768) on a free display; empty when it did not start.
    static std::string StartXServer(CChildProcess& server);
    // True when Xvfb and xdotool are installed.
    static bool ToolsPresent();

    explicit CDesktop(std::string display) : m_Display(std::move(display)) {}

    // The id of the visible window with exactly this title, once it shows.
    std::string WaitForWindow(const std::string& title) const;
    // Ids of the visible windows with exactly this title, now.
    std::string VisibleWindows(const std::string& title) const;

    struct CGeometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    CGeometry Geometry(const std::string& window) const;

    // Points at a spot of the window, lets it see the pointer arrive, then
    // clicks there.
    void Click(const std::string& window, int x, int y) const;
    // Gives the window the keyboard focus and presses a key ("Escape").
    void PressKey(const std::string& window, const std::string& key) const;
    // Closes, by their close buttons, the popups that a screen opened over
    // itself (the tip of the day, notices), so the screen takes clicks.
    void ClosePopupsOver(const std::string& screen) const;

    // The whole screen as a PNG file.
    bool SaveScreen(const std::string& path) const;

    // Starts one of our programs on this desktop (the xcb platform, no leak
    // report at its end, as it may be killed).
    bool StartProgram(CChildProcess& process, const std::string& path) const;

    // DISPLAY=... for the programs started on this desktop.
    std::vector<std::string> Env() const { return {"DISPLAY=" + m_Display}; }
    const std::string& Display() const { return m_Display; }

private:
    std::string Tool(const std::vector<std::string>& args) const;

    std::string m_Display;
};
