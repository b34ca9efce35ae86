#pragma once
// A small hover box with a short text: every tool button carries one and
// every form has one for its elements. Stand-in: the fields the form and the
// tool buttons use; drawing and the show timer come with the tips themselves.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;
class CWnd;

class CTooltip {
public:
    CWnd* m_Owner = nullptr;
    CString m_Text;
    int m_X = 0;
    int m_Y = 0;
    CRect m_ClipBox;
    int m_Width = 0;
    int m_Height = 0;
    bool m_Shown = false;
    COLORREF m_Colour = 0;

    void Paint(CDC*) {}
};
