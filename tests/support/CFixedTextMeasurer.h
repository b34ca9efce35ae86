#pragma once
// Every character is 7 pixels wide, 8 in bold, so layouts can be worked out
// by hand.

#include "textbox/ITextMeasurer.h"

class CFixedTextMeasurer : public ITextMeasurer {
public:
    static constexpr int Regular = 7;
    static constexpr int Bold = 8;
    int TextWidth(const CString& text, CTextStyle style) override
    {
        return text.GetLength() * (style.bold ? Bold : Regular);
    }
};
