/*
 * Sets up a text box and resets it when the form assigns new text. It also snapshots the state
 * that undo needs, maps style codes to the flags of the current run, and chooses the measurer used
 * for layout. It creates and replaces the box's GDI pens and brushes.
 */
#include "textbox/CTextBox.h"

CTextBox::CTextBox()
{
    m_ScrollBar.m_Y = 6; // relative to the box
    m_ScrollBar.m_Width = 8;
    m_CaretPen.CreatePen(PS_SOLID, 1, 0);
    // The undo chain starts with one empty step, so m_UndoTop is never null until the destructor
    // runs.
    m_UndoTop = new CTextBoxUndoStep;
    SkipOpeningTags();
    m_BoldAtStart = m_BoldAtEnd = 0;
    m_ItalicAtStart = m_ItalicAtEnd = 0;
    m_UnderlineAtStart = m_UnderlineAtEnd = 0;
    m_CentredAtStart = m_CentredAtEnd = 0;
}

CTextBox::~CTextBox()
{
    // Frees the chain from newest to oldest by following m_Older.
    while (m_UndoTop) {
        CTextBoxUndoStep* older = m_UndoTop->m_Older;
        delete m_UndoTop;
        m_UndoTop = older;
    }
}

void CTextBox::SetMultiLine(BYTE multiLine)
{
    m_MultiLine = multiLine;
    // This narrows the current m_TextRect, and SetY rebuilds that rect from scratch, so calling
    // SetY after this drops the 10 pixels.
    if (multiLine == 1)
        m_TextRect.right -= 10; // room for the scroll bar
}

void CTextBox::SetText(const CString& text)
{
    m_Text = text;
    // The caret goes to index 0, not past any opening tags.
    m_CaretIndex = m_SelectionEnd = 0;
    m_SelectAllRequest = 0;
    ClearRunFlags();
    UpdateStyleFlags(); // the styles at the new caret, none of the old one's
    m_HoldDigits = false;
    m_EntryRefusal.Empty();
    m_ScrollY = 0;
    m_ScrollX = 0;
    ForgetUndoSteps(); // an undo must not bring back the text before
}

void CTextBox::SkipOpeningTags()
{
    m_CaretIndex = 0;
    // With "<b><i>Hi" the caret stops at 6, just before the H.
    while (CTextMarkup::OpenerAt(m_Text, m_CaretIndex) >= 0)
        m_CaretIndex += CTextMarkup::OpenerLength;
    m_SelectionEnd = m_CaretIndex;
}

void CTextBox::SaveUndoSnapshot()
{
    // EndKey records an undo step when m_Text differs from this snapshot's text.
    CTextBoxSnapshot& s = m_UndoSnapshot;
    s.m_Text = m_Text;
    s.m_CaretIndex = m_CaretIndex;
    s.m_SelectionEnd = m_SelectionEnd;
    s.m_BoldAtStart = m_BoldAtStart;
    s.m_ItalicAtStart = m_ItalicAtStart;
    s.m_UnderlineAtStart = m_UnderlineAtStart;
    s.m_CentredAtStart = m_CentredAtStart;
    s.m_BoldAtEnd = m_BoldAtEnd;
    s.m_ItalicAtEnd = m_ItalicAtEnd;
    s.m_UnderlineAtEnd = m_UnderlineAtEnd;
    s.m_CentredAtEnd = m_CentredAtEnd;
    s.m_CaretX = m_CaretPoint.x;
    s.m_CaretY = m_CaretPoint.y;
    s.m_SelEndX = m_SelEndPoint.x;
    s.m_SelEndY = m_SelEndPoint.y;
}

BYTE& CTextBox::RunFlag(int style)
{
    switch (style) {
    case CTextMarkup::Bold:
        return m_RunBold;
    case CTextMarkup::Italic:
        return m_RunItalic;
    case CTextMarkup::Underline:
        return m_RunUnderline;
    default:
        // Centred and any unknown style share m_RunCentred.
        return m_RunCentred;
    }
}

CTextStyle CTextBox::RunStyle() const
{
    return CTextStyle{m_RunBold != 0, m_RunItalic != 0, m_RunUnderline != 0};
}

void CTextBox::ClearRunFlags()
{
    m_RunBold = m_RunItalic = m_RunUnderline = m_RunCentred = 0;
}

ITextMeasurer& CTextBox::Measurer()
{
    if (m_Measurer)
        return *m_Measurer;
    m_ScreenMeasurer.SetDC(m_MemDC);
    return m_ScreenMeasurer;
}

void CTextBox::DeleteGdiObjects()
{
    m_CaretPen.DeleteObject();
    m_BackBrush.DeleteObject();
    m_BorderPen.DeleteObject();
}

void CTextBox::SetPenColour(COLORREF colour)
{
    m_BorderPen.DeleteObject();
    m_BorderPen.CreatePen(PS_SOLID, 1, colour);
}

void CTextBox::SetBrushColour(COLORREF colour)
{
    m_BackBrush.DeleteObject();
    m_BackBrush.CreateSolidBrush(colour);
}

void CTextBox::SetY(int y)
{
    m_Y = y;
    // With m_X 10, width 100, y 50 and height 20, the rect is (13,53,102,69).
    m_TextRect = CRect(m_X + 3, y + 3, m_X + m_Width - 8, y + m_Height - 1);
}
