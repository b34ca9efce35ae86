#pragma once
// The picture a form's last paint left in its memory bitmap, the one the
// window was given, read without painting again: a test sees whether a
// change asked for a repaint.

#include "framework/frmBase.h"

class CLastPaint {
public:
    explicit CLastPaint(frmBase& form)
    {
        m_DC.CreateCompatibleDC(nullptr);
        if (form.m_MemBitmap)
            m_Old = m_DC.SelectObject(form.m_MemBitmap.get());
    }
    ~CLastPaint()
    {
        if (m_Old)
            m_DC.SelectObject(m_Old);
    }
    CLastPaint(const CLastPaint&) = delete;
    CLastPaint& operator=(const CLastPaint&) = delete;

    COLORREF Pixel(int x, int y) const { return m_DC.GetPixel(x, y); }

private:
    CDC m_DC;
    CBitmap* m_Old = nullptr;
};
