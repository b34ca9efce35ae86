// The check list on paper and in a text file: each task's name with its
// days left, then its description.

#include "summary/frmCheckList.h"

#include "framework/CListPrintFonts.h"

namespace {

constexpr const char* TITLE = "Check List";
constexpr int MAX_DESCRIPTION_LINES = 100;

} // namespace

// Builds a line such as "Flowers (12 days left to complete this task)" from the name and
// m_DaysLeft; the printout and the file export share it.
CString frmCheckList::HeadingLine(const CCheckListItem& item)
{
    return item.m_ItemName + " (" + CString::Formatted("%i days left to complete this task", item.m_DaysLeft) + ")";
}

void frmCheckList::PrintList()
{
    if (!PrintBegin(TITLE, false))
        return;
    CPrinterDC& dc = m_Print.m_PrintDC;
    CListPrintFonts fonts(&dc);
    CFont* old = dc.SelectObject(&fonts.m_Title);
    PrintLine(TITLE, DT_CENTER);
    for (const CCheckListItem& item : m_Items) {
        dc.SelectObject(&fonts.m_Heading);
        PrintLine(" ", DT_LEFT);
        PrintLine(HeadingLine(item), DT_LEFT);
        dc.SelectObject(&fonts.m_Body);
        CString rest = item.m_Description;
        // Each pass prints what PrintParagraph takes from the front of rest, then drops that many
        // characters. MAX_DESCRIPTION_LINES caps one description at 100 passes, so even a pass
        // that takes nothing ends the loop.
        for (int lines = 0; !rest.IsEmpty() && lines < MAX_DESCRIPTION_LINES; ++lines) {
            CString line = PrintParagraph(rest, 0);
            PrintLine(line, DT_LEFT);
            rest = rest.Mid(line.GetLength());
        }
    }
    // Puts the printer's original font back before PrintEnd.
    dc.SelectObject(old);
    PrintEnd();
}

void frmCheckList::PrintListToFile()
{
    if (!ExportBegin(TITLE))
        return;
    ExportLine(TITLE);
    for (const CCheckListItem& item : m_Items) {
        ExportLine(" ");
        ExportRule();
        ExportLine(HeadingLine(item));
        ExportLine(" ");
        if (!item.m_Description.IsEmpty())
            ExportLine(item.m_Description);
    }
    ExportEnd();
}
