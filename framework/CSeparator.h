#pragma once
// A horizontal or vertical rule of a form. Stand-in: the fields the form
// uses; drawing comes with the separators themselves.

#include "framework/CElementList.h"
#include "platform/text/CString.h"

class CDC;

class CSeparator {
public:
    CString m_Orientation = "HORIZONTAL";
    int m_HorizontalLength = 1;
    int m_VerticalLength = 1;
    int m_X = 0;
    int m_Y = 0;

    void Paint(CDC*) {}
};

using CSeparatorList = CElementList<CSeparator>;
