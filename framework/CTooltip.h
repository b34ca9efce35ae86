#pragma once
// A small hover box with a short text: every tool button carries one, every
// form has one for its elements (m_ElementTip) and some list rows their own.
// The form draws it last in its paint while m_Shown is set; the element tip
// shows through the owner's timer IDT_ELEMENTTIP after 600 ms, a tool
// button's tip at once.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;
class CWnd;

// Element tips and balloons show this long after the pointer came to rest.
constexpr UINT TIP_DELAY_MS = 600;

class CTooltip {
public:
    CWnd* m_Owner = nullptr;
    CString m_Text; // CR LF pairs break lines
    int m_X = 0;    // painting moves it to keep the box inside the client area
    int m_Y = 0;
    CRect m_ClipBox;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Shown = false;
    COLORREF m_Colour = 0;

    // Arms the owner's timer afresh: the tip shows 600 ms after the last call.
    void RestartTimer();
    void StopTimer();
    void Paint(CDC* dc);

    // Measures text on dc in (0, 0, areaWidth, areaHeight) with format (plus
    // DT_CALCRECT), frames it with the tips' margins, and keeps the box 4
    // pixels inside the clip width by moving x. Returns the box size.
    static CSize MeasureBox(CDC* dc, const CString& text, UINT format, int areaWidth, int areaHeight,
                            int clipWidth, int& x);
    // The black outline along the box edge, then an inner one in innerColour.
    static void DrawFrame(CDC* dc, int x, int y, int width, int height, COLORREF innerColour);
};
