#include "platform/ui/CPaintDC.h"

#include "platform/gdi/CKeptByText.h"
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
    BeginOnDevice(widget);
    QRect r = widget->PaintRect();
    m_ps.hdc = m_hDC;
    m_ps.rcPaint = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

CPaintDC::~CPaintDC()
{
    EndOnDevice();
    if (m_Painting)
        CPaintRounds::End();
}
