#pragma once
// A keyed rectangle that takes a tab index and draws nothing; only a step
// popup of the order-of-service composer adds one.

#include "framework/CElementList.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;

class CIconDropper {
public:
    int m_Width = 0;
    int m_Height = 0;
    CString m_Key;
    int m_TabIndex = 0;
    int m_X = 0;
    int m_Y = 0;

    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    // Leaves the form's drawing as it is.
    void Paint(CDC*) {}
};

using CIconDropperList = CElementList<CIconDropper>;
