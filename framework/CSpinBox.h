#pragma once
// A number with up and down arrows. Stand-in: the fields the form uses;
// drawing, clicks and keys come with the spin boxes themselves.

#include "framework/CElementList.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;

class CSpinBox {
public:
    int m_Width = 0;
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    CString m_Key;
    int m_TabIndex = 0;
    bool m_Focused = false;
    int m_Value = 0;

    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    void Paint(CDC*) {}
};

using CSpinBoxList = CElementList<CSpinBox>;
