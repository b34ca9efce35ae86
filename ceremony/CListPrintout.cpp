/*
 * Wraps a form's print job. Begin starts the job, makes the three fonts and prints the title;
 * GroupFace and ItemFace switch fonts between lines; End restores the first font and ends the job.
 */
#include "ceremony/CListPrintout.h"

#include "framework/frmBase.h"

CListPrintout::~CListPrintout()
{
    // Ends a job still open, so a caller that returns early still gets the font restored.
    End();
}

bool CListPrintout::Begin(const CString& title)
{
    // On failure no fonts are made and m_Started stays false, so End does nothing.
    if (!m_Form.PrintBegin(title, false))
        return false;
    CDC* dc = &m_Form.m_Print.m_PrintDC;
    m_Title.CreatePointFont(120, "Arial Bold", dc);
    m_Group.CreatePointFont(90, "Arial Bold", dc);
    m_Item.CreatePointFont(80, "Arial", dc);
    m_OldFont = dc->SelectObject(&m_Title);
    m_Started = true;
    m_Form.PrintLine(title, DT_CENTER);
    return true;
}

void CListPrintout::GroupFace()
{
    m_Form.m_Print.m_PrintDC.SelectObject(&m_Group);
}

void CListPrintout::ItemFace()
{
    m_Form.m_Print.m_PrintDC.SelectObject(&m_Item);
}

void CListPrintout::PrintWrapped(const CString& text, int maxLines)
{
    CString rest = text;
    for (int line = 0; !rest.IsEmpty() && line < maxLines; ++line) {
        const CString part = m_Form.PrintParagraph(rest, 0);
        m_Form.PrintLine(part, DT_LEFT);
        // Each pass prints the part PrintParagraph returns and drops that many characters from the
        // front of the text.
        rest = rest.Mid(part.GetLength());
    }
}

void CListPrintout::End()
{
    if (!m_Started)
        return;
    m_Started = false;
    m_Form.m_Print.m_PrintDC.SelectObject(m_OldFont);
    m_Form.PrintEnd();
}
