#pragma once
// A whole number in a white field with small up and down arrows at its
// right; a click on an arrow steps the value by one within its bounds.

#include "framework/CElementList.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <deque>

class CDC;

class CSpinBox {
public:
    int m_Width = 0;  // the clickable area; the drawing follows the digits of m_Maximum
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    CString m_Key;
    int m_TabIndex = 0;
    bool m_Focused = false;
    int m_Value = 0;
    int m_Maximum = 0;
    int m_Minimum = 0;
    CRect m_UpRect;   // set by every paint, empty before the first
    CRect m_DownRect;

    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    // A press in the box: steps by the arrow under the last pointer position
    // the form saw, then takes the focus.
    void OnClick();
    // Keys never change the value.
    void OnKeyDown(UINT) {}
    void Paint(CDC* dc);

    // The digits whose width sets the field's width for a maximum.
    static CString WidthProbe(int maximum);

private:
    static bool OnArrow(const CRect& arrow);
};

class CSpinBoxList : public CElementList<CSpinBox> {
public:
    void NewSpinBoxArray(int) {} // the list grows as boxes are added
    // The first box with the key; for a missing key a fresh empty box that
    // belongs to no list, so changes to it never show on the form.
    CSpinBox* FindSpinBox(const CString& key);
    void FocusByTabIndex(int tabIndex);

private:
    std::deque<CSpinBox> m_Detached; // what FindSpinBox handed out for missing keys
};
