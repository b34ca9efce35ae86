/*
 * Looks up the tag strings by style index and tests whether a tag starts at a given index of a
 * text. OpenerAt and CloserAt try each style's tag in turn through IsAt, TagAt adds the break test
 * to both, and PlainText rewrites breaks and strips every style tag.
 */
#include "textbox/CTextMarkup.h"

namespace {
// Entries follow the Style enum order, so Opener and Closer index them directly and need a style
// from 0 to 3.
const char* const g_Openers[CTextMarkup::StyleCount] = {"<b>", "<i>", "<u>", "<c>"};
const char* const g_Closers[CTextMarkup::StyleCount] = {"</b>", "</i>", "</u>", "</c>"};
} // namespace

const char* CTextMarkup::Opener(int style)
{
    return g_Openers[style];
}

const char* CTextMarkup::Closer(int style)
{
    return g_Closers[style];
}

bool CTextMarkup::IsAt(const CString& text, int i, const char* tag)
{
    if (i < 0)
        return false;
    const int length = text.GetLength();
    for (int k = 0; tag[k] != '\0'; ++k) {
        // A tag that runs past the end of the text fails here, so "<b" at the very end is no
        // opener.
        if (i + k >= length || text.GetAt(i + k) != static_cast<wchar_t>(tag[k]))
            return false;
    }
    return true;
}

int CTextMarkup::OpenerAt(const CString& text, int i)
{
    for (int s = 0; s < StyleCount; ++s) {
        if (IsAt(text, i, g_Openers[s]))
            return s;
    }
    return -1;
}

int CTextMarkup::CloserAt(const CString& text, int i)
{
    for (int s = 0; s < StyleCount; ++s) {
        if (IsAt(text, i, g_Closers[s]))
            return s;
    }
    return -1;
}

bool CTextMarkup::TagAt(const CString& text, int i)
{
    return OpenerAt(text, i) >= 0 || CloserAt(text, i) >= 0 || BreakAt(text, i);
}

CString CTextMarkup::PlainText(const CString& text)
{
    CString plain = text;
    // Breaks become CR LF before the style tags go.
    plain.Replace(Break(), "\r\n");
    const int order[] = {Centred, Bold, Underline, Italic};
    for (int style : order)
        plain.Replace(Opener(style), "");
    for (int style : order)
        plain.Replace(Closer(style), "");
    return plain;
}
