#pragma once
// A static text of a form. Forms show and hide a label by its place in the
// list (labels are indexed in the order they were added).

#include "framework/CElementList.h"
#include "platform/text/CString.h"

class CDC;

class CLabel {
public:
    bool m_Visible = true;
    CString m_Text;
    int m_X = 0;
    int m_Y = 0;
    bool m_WhiteText = false;
    unsigned int m_Format = 0; // DrawText format

    // Bold 16-pixel Tahoma in black (or white), clipped to 700 x 300 pixels.
    void Paint(CDC* dc);
};

class CLabelList : public CElementList<CLabel> {
public:
    void NewLabelArray(int) {} // the list grows as labels are added
    using CElementList<CLabel>::Add;
    void Add(const CString& text, int x, int y, unsigned int format);
};
