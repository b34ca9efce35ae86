/*
 * Builds a strip of letters, one per cell of a layout. The constructor picks a font size once by
 * measuring the capital H. For each letter, Glyph renders it, finds its inked columns, then either
 * squeezes them into the cell width by area averaging or centres them unchanged. Draw paints the
 * background, sets every glyph on the capitals' common top, and copies the canvas to the device
 * context.
 */
#include "resources/bitmaps/CLetterSheet.h"

#include "resources/bitmaps/CArtText.h"

#include <algorithm>
#include <cmath>


namespace {

const char* const LETTER_FACE = "Tahoma Bold";

// Columns [first, last) and rows [top, bottom) that hold ink.
struct InkBox {
    int first = 0;
    int last = 0;
    int top = 0;
    int bottom = 0;
};

InkBox FindInk(const CArtCoverage& c)
{
    // Starts with an empty, inverted box, so the first inked pixel sets all four sides. Pixels at
    // 0.02 or below count as blank.
    InkBox box{c.width, 0, c.height, 0};
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) > 0.02) {
                box.first = std::min(box.first, x);
                box.last = std::max(box.last, x + 1);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y + 1);
            }
    // With no ink at all, the box becomes all zeros.
    if (box.last <= box.first)
        box = InkBox{};
    return box;
}

// The ink columns of a rendered letter resampled to exactly `width` columns.
CArtCoverage Squeeze(const CArtCoverage& source, const InkBox& ink, int width)
{
    CArtCoverage out;
    out.width = width;
    out.height = source.height;
    out.alpha.assign(static_cast<size_t>(width) * source.height, 0.0);
    // Source columns per output column. For example, 12 ink columns into 8 gives 1.5.
    double scale = static_cast<double>(ink.last - ink.first) / width;
    for (int x = 0; x < width; ++x) {
        double from = ink.first + x * scale;
        double to = from + scale;
        for (int y = 0; y < source.height; ++y) {
            double sum = 0;
            for (int sx = static_cast<int>(std::floor(from)); sx < to && sx < ink.last; ++sx) {
                // Each source column counts by how much of it lies in [from, to). With scale 1.5,
                // output column 1 takes half of ink column 1 and all of ink column 2.
                double overlap = std::min(to, sx + 1.0) - std::max(from, static_cast<double>(sx));
                if (overlap > 0)
                    sum += overlap * source.At(sx, y);
            }
            // Dividing by scale turns the sum into an average, capped at 1.
            out.alpha[static_cast<size_t>(y) * width + x] = std::min(1.0, sum / scale);
        }
    }
    return out;
}

} // namespace

CLetterSheet::CLetterSheet(const CLetterSheetLayout& layout, int capitalHeight, int capTop)
    : m_Layout(layout), m_CapTop(capTop)
{
    // The smallest font whose capitals are as tall as asked.
    for (m_FontPixels = 8; m_FontPixels < 48; ++m_FontPixels) {
        InkBox capital = FindInk(CArtText(LETTER_FACE, m_FontPixels).Line("H"));
        if (capital.bottom - capital.top >= capitalHeight)
            break;
    }
}

CArtCoverage CLetterSheet::Glyph(char letter, int width) const
{
    CArtCoverage rendered = CArtText(LETTER_FACE, m_FontPixels).Line(CString(letter, 1));
    InkBox ink = FindInk(rendered);
    int inkWidth = ink.last - ink.first;
    // Only letters wider than the cell are resampled, and their height is unchanged.
    if (inkWidth > width)
        return Squeeze(rendered, ink, width);
    // Narrower than the cell: keep its shape, centred.
    CArtCoverage out;
    out.width = width;
    out.height = rendered.height;
    out.alpha.assign(static_cast<size_t>(width) * rendered.height, 0.0);
    // Integer halving puts any odd pixel on the right. A width of 10 with 7 ink columns gives a
    // shift of 1.
    int shift = (width - inkWidth) / 2;
    for (int y = 0; y < rendered.height; ++y)
        for (int x = 0; x < inkWidth; ++x)
            out.alpha[static_cast<size_t>(y) * width + shift + x] = rendered.At(ink.first + x, y);
    return out;
}

void CLetterSheet::Draw(CDC& dc, const CArtPaint& background, COLORREF ink, COLORREF shadow) const
{
    CArtCanvas canvas(m_Layout.width, m_Layout.height, RGB(0, 0, 0));
    canvas.Fill(CArtShape::Rect(0, 0, m_Layout.width, m_Layout.height), background);

    // All capitals on one baseline.
    InkBox capital = FindInk(CArtText(LETTER_FACE, m_FontPixels).Line("H"));
    // Shifts each letter up by the row where H's ink begins, so that row lands at m_CapTop.
    int top = m_CapTop - capital.top;
    // The shadow is drawn one pixel to the right, so the glyph is made one column narrower to keep
    // the shadow inside the cell.
    int room = shadow != CLR_INVALID ? 1 : 0; // the shadow's column stays in the cell
    for (int i = 0; i < m_Layout.count; ++i) {
        CArtCoverage glyph = Glyph(m_Layout.letters[i], m_Layout.glyphWidth[i] - room);
        DrawArtText(canvas, glyph, m_Layout.glyphX[i], top, ink, shadow);
    }
    canvas.DrawTo(dc);
}
