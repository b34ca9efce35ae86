#pragma once
// A horizontal or vertical rule of a form, drawn from a bitmap (at most 800
// pixels long). Separators cannot be hidden.

#include "framework/CElementList.h"
#include "platform/text/CString.h"

class CDC;

class CSeparator {
public:
    CString m_Orientation = "HORIZONTAL"; // any other text means vertical
    int m_HorizontalLength = 1;
    int m_VerticalLength = 1;
    int m_X = 0;
    int m_Y = 0;

    bool IsHorizontal() const { return m_Orientation == "HORIZONTAL"; }
    void Paint(CDC* dc);
};

class CSeparatorList : public CElementList<CSeparator> {
public:
    void NewSeparatorArray(int) {} // the list grows as rules are added
    using CElementList<CSeparator>::Add;
    // The length goes to the rule's own direction.
    void Add(const CString& orientation, int x, int y, int length);
};
