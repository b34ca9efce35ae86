#pragma once
// The tags of formatted text: "<b>", "<i>", "<u>", "<c>", their closers and
// the line break "<r>". Styles are switches, not a stack.

#include "platform/text/CString.h"

class CTextMarkup {
public:
    enum Style { Bold = 0, Italic = 1, Underline = 2, Centred = 3, StyleCount = 4 };

    static constexpr int OpenerLength = 3;
    static constexpr int CloserLength = 4;
    static constexpr int BreakLength = 3;

    static const char* Opener(int style);
    static const char* Closer(int style);
    static const char* Break() { return "<r>"; }

    // True when the whole of tag starts at index i of text.
    static bool IsAt(const CString& text, int i, const char* tag);
    // The style whose opener (closer) starts at i, or -1.
    static int OpenerAt(const CString& text, int i);
    static int CloserAt(const CString& text, int i);
    static bool BreakAt(const CString& text, int i) { return IsAt(text, i, Break()); }
    // Any of the nine tags starts at i.
    static bool TagAt(const CString& text, int i);

    // The text as plain lines for a text file: each "<r>" a CR LF, every
    // style tag gone.
    static CString PlainText(const CString& text);
};
