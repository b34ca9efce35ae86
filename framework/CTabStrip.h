#pragma once
// The tabs above a list panel that lead between the screens of a section.
// The framework draws and presses the strip in its fixed places, so it stays
// put when the user goes from one of the screens to another; the screen that
// shows it names each tab's caption and the screen it leads to.

#include "platform/gdi/CDC.h"
#include "platform/text/CString.h"

#include <span>

struct CTabStripTab {
    const char* m_Caption;
    const char* m_ScreenKey;
};

class CTabStrip {
public:
    // The strip's band: the current tab rises two pixels above kStripTop + 2
    // and the list panel begins at kStripBottom.
    static constexpr int kStripTop = 74;
    static constexpr int kStripBottom = 94;
    // How many places the strip has, from the left.
    static constexpr int kPlaces = 2;

    // The tabs in their places from the left (at most kPlaces; the table
    // outlives the strip); current: the place of the showing screen's tab.
    CTabStrip(std::span<const CTabStripTab> tabs, int current);

    // Draws every tab; the current one in the colour of the list panel.
    void Draw(CDC* dc) const;
    // The place whose press rectangle holds the point, or -1.
    int TabAt(CPoint point) const;
    // A press on another tab than the current one asks for its screen,
    // leaving the screen fromKey; false when no such tab was pressed.
    bool Press(CPoint point, const CString& fromKey) const;

private:
    std::span<const CTabStripTab> m_Tabs;
    int m_Current;
};
