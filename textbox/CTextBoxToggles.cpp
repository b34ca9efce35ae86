// The style toggles of the formatting bar: bold, italic and underline around
// the caret or the selection, and centring of whole paragraphs. Each toggle
// is one undo step.

#include "textbox/CTextBox.h"

#include <algorithm>

void CTextBox::ToggleBold()
{
    BeginEdit();
    UpdateStyleFlags();
    ToggleStyle(CTextMarkup::Bold);
    RecordUndoStep();
}

void CTextBox::ToggleItalic()
{
    BeginEdit();
    ToggleStyle(CTextMarkup::Italic);
    RecordUndoStep();
}

void CTextBox::ToggleUnderline()
{
    BeginEdit();
    ToggleStyle(CTextMarkup::Underline);
    RecordUndoStep();
}

void CTextBox::ToggleStyle(int style)
{
    // Control End or Control Home can leave the caret after the selection's
    // end; the tags go in by start and end.
    if (m_CaretIndex > m_SelectionEnd)
        SwapSelectionEnds();
    const char* opener = CTextMarkup::Opener(style);
    const char* closer = CTextMarkup::Closer(style);
    BYTE& atStart = StartFlag(style);
    BYTE& atEnd = EndFlag(style);
    if (m_CaretIndex == m_SelectionEnd) {
        if (atStart) {
            // Inside an empty styled pair the pair goes; otherwise the style
            // is closed and reopened around the caret, which stands between.
            if (m_CaretIndex > 3 && CTextMarkup::IsAt(m_Text, m_CaretIndex - 3, opener)
                && CTextMarkup::IsAt(m_Text, m_CaretIndex, closer)) {
                m_Text.Delete(m_CaretIndex - 3, 7);
                m_CaretIndex -= 3;
            } else {
                m_Text.Insert(m_CaretIndex, CString(closer) + opener);
                m_CaretIndex += 4;
            }
            atStart = 0;
        } else {
            // Between a closer and its reopening both go; otherwise an empty
            // styled pair waits around the caret for the next letter.
            if (m_CaretIndex > 4 && CTextMarkup::IsAt(m_Text, m_CaretIndex - 4, closer)
                && CTextMarkup::IsAt(m_Text, m_CaretIndex, opener)) {
                m_Text.Delete(m_CaretIndex - 4, 7);
                m_CaretIndex -= 4;
            } else {
                m_Text.Insert(m_CaretIndex, CString(opener) + closer);
                m_CaretIndex += 3;
            }
            atStart = 1;
        }
        m_SelectionEnd = m_CaretIndex;
    } else {
        const CString left = m_Text.Left(m_CaretIndex);
        CString middle = m_Text.Mid(m_CaretIndex, m_SelectionEnd - m_CaretIndex);
        const CString right = m_Text.Mid(m_SelectionEnd);
        if (atStart || atEnd || middle.Find(opener) >= 0 || middle.Find(closer) >= 0) {
            // The selection ends up without the style; the text around it
            // keeps its own.
            const int before = middle.GetLength();
            middle.Replace(opener, CString());
            middle.Replace(closer, CString());
            m_SelectionEnd -= before - middle.GetLength();
            if (atStart) {
                middle = closer + middle;
                m_CaretIndex += 4;
                m_SelectionEnd += 4;
                atStart = 0;
            }
            if (atEnd) {
                middle += opener;
                atEnd = 0;
            }
        } else {
            middle = opener + middle + closer;
            m_CaretIndex += 3;
            m_SelectionEnd += 3;
            atStart = atEnd = 1;
        }
        m_Text = left + middle + right;
        Relayout();
    }
    NormaliseCaret();
}

void CTextBox::AlignSelection(BYTE centre)
{
    BeginEdit();
    if (m_CaretIndex > m_SelectionEnd)
        SwapSelectionEnds(); // paragraphs from the selection's start to its end
    if (centre)
        CentreParagraphs();
    else
        UncentreParagraphs();
    TidyTags(); // one centring per paragraph, as after every key
    UpdateStyleFlags();
    Relayout();
    NormaliseCaret();
    RecordUndoStep();
}

// Wraps every paragraph from the caret's to the selection end's in "<c>"
// and "</c>", adding only the tags that are missing.
void CTextBox::CentreParagraphs()
{
    const CString open = "<c>";
    const CString close = "</c>";
    const int previous = FindLastFrom(m_Text, CTextMarkup::Break(), m_CaretIndex - 1);
    const int start = previous < 0 ? 0 : previous + CTextMarkup::BreakLength;
    if (!CTextMarkup::IsAt(m_Text, start, "<c>")) {
        m_Text.Insert(start, open);
        m_CaretIndex += 3;
        m_SelectionEnd += 3;
    }
    int index = start + 3;
    for (;;) {
        int brk = m_Text.Find(CTextMarkup::Break(), index);
        if (brk < 0) {
            if (m_Text.Right(4) != close)
                m_Text += close;
            return;
        }
        if (!CTextMarkup::IsAt(m_Text, brk - 4, "</c>")) {
            m_Text.Insert(brk, close);
            brk += 4;
            if (brk <= m_SelectionEnd)
                m_SelectionEnd += 4;
        }
        if (brk > m_SelectionEnd)
            return;
        if (!CTextMarkup::IsAt(m_Text, brk + 3, "<c>")) {
            m_Text.Insert(brk + 3, open);
            if (brk <= m_SelectionEnd)
                m_SelectionEnd += 3;
        }
        index = brk + 6;
    }
}

// Takes "<c>" and "</c>" off every paragraph from the caret's to the
// selection end's. A style that spans a break can put its tags between the
// break and the centring tags, so each paragraph loses its centring tags
// wherever they stand in it, not only at its edges.
void CTextBox::UncentreParagraphs()
{
    const int previous = FindLastFrom(m_Text, CTextMarkup::Break(), m_CaretIndex - 1);
    const int start = previous < 0 ? 0 : previous + CTextMarkup::BreakLength;
    int end = m_Text.Find(CTextMarkup::Break(), std::max(start, m_SelectionEnd));
    if (end < 0)
        end = m_Text.GetLength();
    for (int i = start; i < end;) {
        if (CTextMarkup::IsAt(m_Text, i, "<c>")) {
            RemoveText(i, 3);
            end -= 3;
        } else if (CTextMarkup::IsAt(m_Text, i, "</c>")) {
            RemoveText(i, 4);
            end -= 4;
        } else {
            ++i;
        }
    }
}
