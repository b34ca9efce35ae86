#pragma once
// A larger, word-wrapped hover box for notes. Stand-in: the fields the form
// uses; drawing and the show timer come with the tips themselves.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;
class CWnd;

class CBalloonTip {
public:
    CWnd* m_Owner = nullptr;
    CString m_Text;
    int m_X = 0;
    int m_Y = 0;
    bool m_Shown = false;
    COLORREF m_Colour = 0;

    void Draw(CDC*) {}
};
