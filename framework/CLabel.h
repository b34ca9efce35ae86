#pragma once
// A static text of a form. Stand-in: the fields the form uses; drawing comes
// with the labels themselves.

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
    unsigned int m_Format = 0;

    void Paint(CDC*) {}
};

using CLabelList = CElementList<CLabel>;
