#pragma once
// A captioned button of a form. Stand-in: the fields the form uses; drawing
// and the press actions come with the push buttons themselves.

#include "framework/CElementList.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;

class CPushButton {
public:
    int m_Width = 0;
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    CString m_Caption;
    bool m_Pressed = false;
    bool m_Hover = false;
    bool m_Focused = false;

    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    void Paint(CDC*) {}
};

using CPushButtonList = CElementList<CPushButton>;
