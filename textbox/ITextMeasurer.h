#pragma once
// How wide a line of text is in one of the text styles. The layout measures
// only through this, so it can be tested with a fixed-width measurer as well
// as with the real fonts on a device context.

#include "platform/text/CString.h"

struct CTextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Width in pixels of text drawn on one line in the style; 0 for no text.
    virtual int TextWidth(const CString& text, CTextStyle style) = 0;
};
