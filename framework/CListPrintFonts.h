#pragma once
// The three fonts of every printed list: the title, the headings of its
// groups and the rows under them.

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

struct CListPrintFonts {
    explicit CListPrintFonts(CDC* dc)
    {
        m_Title.CreatePointFont(120, "Arial Bold", dc);
        m_Heading.CreatePointFont(90, "Arial Bold", dc);
        m_Body.CreatePointFont(80, "Arial", dc);
    }
    CFont m_Title;
    CFont m_Heading;
    CFont m_Body;
};
