#pragma once
// Text for the bitmap pictures, drawn by the device context in the forms'
// fonts and taken back as coverage, so a canvas can lay it on with any
// paint, shadow or glow.

#include "resources/bitmaps/CArtCanvas.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/text/CString.h"

class CArtText {
public:
    // face as the forms name it ("Tahoma Bold", "Arial"); height in pixels
    // (character height, as a negative LOGFONT height).
    CArtText(const CString& face, int pixelHeight);

    // One line, the coverage as wide and high as the text's box.
    CArtCoverage Line(const CString& text) const;
    // Word-wrapped into the width, each line placed by format (DT_LEFT,
    // DT_CENTER or DT_RIGHT).
    CArtCoverage Block(const CString& text, int width, UINT format) const;

    int LineWidth(const CString& text) const;

private:
    CArtCoverage Render(const CString& text, int width, int height, UINT format) const;

    CString m_Face;
    int m_PixelHeight;
};

// Lays text on a canvas in one call: at (x, y), optionally with a one-pixel
// shadow below right.
void DrawArtText(CArtCanvas& canvas, const CArtCoverage& text, int x, int y, const CArtPaint& paint,
                 COLORREF shadow = CLR_INVALID);
