/*
 * Drawing helpers that create a pen or brush for one call and give the DC back its previous
 * objects. DrawLabel instead leaves its font, text colour and transparent mode selected in the DC.
 */
#include "framework/ShapeDrawing.h"

namespace ShapeDrawing {

void DrawBox(CDC* dc, const CRect& rect, COLORREF fill)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush(fill);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(&rect);
    // Deselected in reverse order while pen and brush are still alive.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void DrawLine(CDC* dc, COLORREF colour, std::initializer_list<CPoint> points)
{
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc->SelectObject(&pen);
    bool first = true;
    for (CPoint p : points) {
        // The first point only moves the pen, so a single point draws nothing.
        if (first)
            dc->MoveTo(p.x, p.y);
        else
            dc->LineTo(p.x, p.y);
        first = false;
    }
    dc->SelectObject(old);
}

void DrawLabel(CDC* dc, const CString& text, CRect rect, CFont& font, COLORREF colour, UINT format)
{
    dc->SelectObject(&font);
    dc->SetTextColor(colour);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(text, &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace ShapeDrawing
