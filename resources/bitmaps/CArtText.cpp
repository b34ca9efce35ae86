/*
 * Renders text with a device-context font into an off-screen bitmap and reads the pixels back as
 * coverage values from 0 to 1. Measure sizes the text first, Line and Block choose the bitmap size
 * from it, and Render draws and samples. DrawArtText then lays a coverage on a canvas with a paint
 * and an optional shadow.
 */
#include "resources/bitmaps/CArtText.h"

#include "platform/gdi/CDC.h"

namespace {

CFont MakeFont(const CString& face, int pixelHeight)
{
    CFont font;
    // A negative height asks the font mapper for character height, not cell height, so pixelHeight
    // is the glyph size without internal leading.
    font.CreateFont(-pixelHeight, 0, 0, 0, FW_DONTCARE, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    return font;
}

CRect Measure(const CString& face, int pixelHeight, const CString& text, int width, UINT format)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font = MakeFont(face, pixelHeight);
    CFont* old = dc.SelectObject(&font);
    CRect box(0, 0, width, 0);
    // DT_CALCRECT only grows the box to fit the text and draws nothing. With word breaking, the
    // given width is kept and the height is computed.
    dc.DrawText(text, &box, format | DT_CALCRECT | DT_NOPREFIX);
    // The previous font is put back before the local font goes out of scope.
    dc.SelectObject(old);
    return box;
}

} // namespace

CArtText::CArtText(const CString& face, int pixelHeight) : m_Face(face), m_PixelHeight(pixelHeight) {}

int CArtText::LineWidth(const CString& text) const
{
    return Measure(m_Face, m_PixelHeight, text, 0, DT_SINGLELINE).Width();
}

CArtCoverage CArtText::Line(const CString& text) const
{
    CRect box = Measure(m_Face, m_PixelHeight, text, 0, DT_SINGLELINE);
    // The bitmap is made one column wider than the measured text.
    return Render(text, box.Width() + 1, box.Height(), DT_SINGLELINE);
}

CArtCoverage CArtText::Block(const CString& text, int width, UINT format) const
{
    CRect box = Measure(m_Face, m_PixelHeight, text, width, DT_WORDBREAK | format);
    // The height comes from measuring with the same flags, so the wrapped lines fit.
    return Render(text, width, box.Height(), DT_WORDBREAK | format);
}

CArtCoverage CArtText::Render(const CString& text, int width, int height, UINT format) const
{
    CArtCoverage coverage;
    // At least 1 by 1, so empty text still yields a usable coverage.
    coverage.width = std::max(width, 1);
    coverage.height = std::max(height, 1);
    coverage.alpha.assign(static_cast<size_t>(coverage.width) * coverage.height, 0.0);

    // White text on black: each pixel's brightness is its coverage.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, coverage.width, coverage.height);
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    CFont font = MakeFont(m_Face, m_PixelHeight);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CRect box(0, 0, coverage.width, coverage.height);
    dc.DrawText(text, &box, format | DT_NOPREFIX);
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            coverage.alpha[static_cast<size_t>(y) * coverage.width + x] = GetGValue(dc.GetPixel(x, y)) / 255.0;
    // The old objects are restored before the font and bitmap are destroyed.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBitmap);
    return coverage;
}

void DrawArtText(CArtCanvas& canvas, const CArtCoverage& text, int x, int y, const CArtPaint& paint,
                 COLORREF shadow)
{
    // The shadow goes down first, one pixel down and right at strength 0.55, so the text is drawn
    // over it.
    if (shadow != CLR_INVALID)
        canvas.FillCoverage(text, x + 1, y + 1, shadow, 0.55);
    canvas.FillCoverage(text, x, y, paint);
}
