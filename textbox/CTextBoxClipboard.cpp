// Copy, cut and paste through the program's own clipboard. What is copied
// carries balanced markup of its own: the styles in force where the copy
// starts, and centred blocks set apart by line breaks.

#include "framework/SharedClipboard.h"
#include "textbox/CTextBox.h"

namespace {

// Gives the copied text an opener where it starts inside the style or
// holds a closer first, and a closer where an opener is left open.
void BalanceStyle(CString& text, const char* opener, const char* closer, bool onAtStart, const CString& prefix,
                  const CString& suffix)
{
    const int firstOpen = text.Find(opener);
    const int firstClose = text.Find(closer);
    if (firstOpen < 0 && firstClose < 0) {
        if (onAtStart)
            text = prefix + text + suffix;
        return;
    }
    if (firstClose >= 0 && (firstOpen < 0 || firstClose < firstOpen))
        text = prefix + text;
    const int lastOpen = CTextBox::FindLast(text, opener);
    const int lastClose = CTextBox::FindLast(text, closer);
    if (lastOpen >= 0 && lastClose < lastOpen)
        text += suffix;
}

// A centred block that starts after other text gets a break in front of
// it, and one that closes before further text a break after it.
void SetCentredBlocksApart(CString& text)
{
    int i = 0;
    for (;;) {
        const int open = text.Find("<c>", i);
        const int close = text.Find("</c>", i);
        if (open < 0 && close < 0)
            return;
        if (open >= 0 && close >= 0) {
            if (open < close) {
                if (open > 3 && !CTextMarkup::BreakAt(text, open - 3))
                    text.Insert(open, CString(CTextMarkup::Break()));
                i = open + 1;
            } else {
                const int after = close + CTextMarkup::CloserLength;
                if (after + 3 <= text.GetLength() && !CTextMarkup::BreakAt(text, after))
                    text.Insert(after, CString(CTextMarkup::Break()));
                i = close + 1;
            }
        } else if (++i >= text.GetLength()) {
            return;
        }
    }
}

// The style is on at index: its last tag before index is an opener (the
// centring of a paragraph ends at its break).
bool StyleOnBefore(const CString& text, int index, int style)
{
    bool on = false;
    for (int i = 0; i < index; ++i) {
        if (CTextMarkup::IsAt(text, i, CTextMarkup::Opener(style)))
            on = true;
        else if (CTextMarkup::IsAt(text, i, CTextMarkup::Closer(style)))
            on = false;
        else if (style == CTextMarkup::Centred && CTextMarkup::BreakAt(text, i))
            on = false;
    }
    return on;
}

bool HasTagsOf(const CString& text, int style)
{
    return text.Find(CTextMarkup::Opener(style)) >= 0 || text.Find(CTextMarkup::Closer(style)) >= 0
           || (style == CTextMarkup::Centred && text.Find(CTextMarkup::Break()) >= 0);
}

} // namespace

void CTextBox::CopyOrCut(bool cut)
{
    g_ClipboardText = m_Text.Mid(m_CaretIndex, m_SelectionEnd - m_CaretIndex);
    if (cut)
        RemoveSelection();
    for (int style : {CTextMarkup::Bold, CTextMarkup::Underline, CTextMarkup::Italic}) {
        const char* opener = CTextMarkup::Opener(style);
        const char* closer = CTextMarkup::Closer(style);
        BalanceStyle(g_ClipboardText, opener, closer, StartFlag(style) != 0, opener, closer);
    }
    BalanceStyle(g_ClipboardText, "<c>", "</c>", m_CentredAtStart != 0, "<r><c>", "</c><r>");
    SetCentredBlocksApart(g_ClipboardText);
}

// The clipboard's text carries balanced tags of its own. It replaces the
// selection as typing does (the two sides keep their styles). Plain text
// takes the styles where it goes in; a style on there that the text has
// tags of (or a centring, when it has breaks) is closed before it and
// opened again after it, so its tags never nest in equal ones nor close
// what they did not open.
void CTextBox::Paste()
{
    if (g_ClipboardText.IsEmpty())
        return;
    if (m_CaretIndex != m_SelectionEnd)
        RemoveSelection();
    CString closeBefore;
    CString openAfter;
    for (int style : {CTextMarkup::Bold, CTextMarkup::Italic, CTextMarkup::Underline, CTextMarkup::Centred})
        if (StyleOnBefore(m_Text, m_CaretIndex, style) && HasTagsOf(g_ClipboardText, style)) {
            closeBefore += CTextMarkup::Closer(style);
            openAfter += CTextMarkup::Opener(style);
        }
    const CString pasted = closeBefore + g_ClipboardText;
    m_Text = m_Text.Left(m_CaretIndex) + pasted + openAfter + m_Text.Mid(m_CaretIndex);
    m_CaretIndex += pasted.GetLength();
    m_SelectionEnd = m_CaretIndex;
    Relayout();
}

// Drops the tags of the clipboard's text that have no partner: a closer
// while its style is off, an opener never closed.
void CTextBox::BalanceClipboardTags()
{
    CString& text = g_ClipboardText;
    for (int style : {CTextMarkup::Bold, CTextMarkup::Underline, CTextMarkup::Centred, CTextMarkup::Italic}) {
        int open = -1;
        for (int i = 0; i < text.GetLength();) {
            if (CTextMarkup::IsAt(text, i, CTextMarkup::Opener(style))) {
                if (open >= 0) {
                    text.Delete(i, CTextMarkup::OpenerLength); // already on
                    continue;
                }
                open = i;
                i += CTextMarkup::OpenerLength;
            } else if (CTextMarkup::IsAt(text, i, CTextMarkup::Closer(style))) {
                if (open < 0) {
                    text.Delete(i, CTextMarkup::CloserLength);
                    continue;
                }
                open = -1;
                i += CTextMarkup::CloserLength;
            } else {
                ++i;
            }
        }
        if (open >= 0)
            text.Delete(open, CTextMarkup::OpenerLength);
    }
}
