#pragma once
// A tick box of a form: a keyed square, ticked or not. It has no caption of
// its own; forms put a label beside it.

#include "framework/CElementList.h"
#include "framework/ElementColours.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

class CDC;

class CCheckBox {
public:
    int m_Width = 0;
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    CString m_Key;
    CBrush m_FillBrush{ELEMENT_FILL};
    CPen m_BorderPen{PS_SOLID, 1, ELEMENT_BORDER};
    int m_TabIndex = 0;
    bool m_Focused = false;
    bool m_Checked = false;
    bool m_Visible = true;      // Tab skips hidden boxes; the form paints only shown ones
    bool m_JustChecked = false; // a click ticked the box; the form clears it after reacting

    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    // A press or double-click in the box: toggles and takes the focus.
    void OnClick();
    // A key while the box has the focus: Space toggles; C, X, Y tick; N,
    // Delete, Backspace untick.
    void OnChar(UINT virtualKey);
    void Paint(CDC* dc);
};

class CCheckBoxList : public CElementList<CCheckBox> {
public:
    void NewCheckBoxArray(int) {} // the list grows as boxes are added
    // Null when no box has the key.
    CCheckBox* FindCheckBox(const CString& key);
    void FocusByTabIndex(int tabIndex);
};
