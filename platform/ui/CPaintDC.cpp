#include "platform/ui/CPaintDC.h"

#include "platform/gdi/CKeptByText.h"
#include "platform/ui/CWindowScale.h"
#include "platform/ui/CWndWidget.h"

CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd)
{
    auto* widget = CWndWidget::From(wnd ? wnd->GetWidget() : nullptr);
    // A window can only be drawn on while it paints; elsewhere the DC has
    // no device and draws nothing.
    if (!widget || !widget->InPaint())
        return;
    CPaintRounds::Begin();
    m_Painting = true;
    BeginOnDevice(widget, CWindowScale::Get());
    // The area being repainted, in the window's pixels, covered whole.
    QRect r = widget->PaintRect();
    m_ps.hdc = m_hDC;
    const CPoint from = CWindowScale::ToWindow(CPoint(r.left(), r.top()));
    const CPoint to = CWindowScale::ToWindow(CPoint(r.left() + r.width() - 1, r.top() + r.height() - 1));
    m_ps.rcPaint = CRect(from.x, from.y, to.x + 1, to.y + 1);
}

CPaintDC::~CPaintDC()
{
    EndOnDevice();
    if (m_Painting)
        CPaintRounds::End();
}
