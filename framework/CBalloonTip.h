#pragma once
// A larger, word-wrapped hover box for notes and longer texts. It chooses
// its own shape so that a long text is not drawn as a long thin strip. The
// form draws it last in its paint while m_Shown is set; it shows through the
// owner's timer IDT_BALLOONTIP 600 ms after StartTimer.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;
class CWnd;

class CBalloonTip {
public:
    CWnd* m_Owner = nullptr;
    CString m_Text; // "<r>" breaks a line
    int m_X = 0;    // painting moves it to keep the box inside the client area
    int m_Y = 0;
    CRect m_ClipBox;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Shown = false;
    // The owner's note of what the balloon shows ("COST", "FAMILY") and the
    // row's indices, so the owner can tell the pointer is still on that row.
    CString m_Tag;
    int m_Index1 = 0;
    int m_Index2 = 0;
    int m_Index3 = 0;
    COLORREF m_Colour = 0;

    // Arms the owner's timer (a running one starts counting again).
    void StartTimer();
    void StopTimer();
    void Draw(CDC* dc);
    // The shape search: the wrap width at which the text is no longer a
    // strip much wider than it is high. Leaves it in m_Width.
    void FitText(CDC* dc);
};
