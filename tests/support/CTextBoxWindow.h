#pragma once
// A box in a small real window, which routes the mouse and keys to its box
// as a form does (press, moves while pressed, release, double click, key
// presses) and paints the box into its memory DC after each of them. The
// layout comes from the fixed-width measurer.

#include "tests/support/CFixedTextMeasurer.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CPaintDC.h"
#include "textbox/CTextBox.h"

class CTextBoxWindow : public CDialog {
public:
    static constexpr COLORREF BACK = 0xFFF8EF;

    CTextBoxWindow() : CDialog(129, nullptr)
    {
        m_MemDC.CreateCompatibleDC(nullptr);
        m_Bitmap.CreateCompatibleBitmap(&m_MemDC, WIDTH, HEIGHT);
        m_MemDC.SelectObject(&m_Bitmap);
        m_Box.m_X = 20;
        m_Box.m_Y = 30;
        m_Box.m_Width = 200;
        m_Box.m_Height = 100;
        m_Box.m_TextRect = CRect(23, 33, 212, 129);
        m_Box.SetMultiLine(1);
        m_Box.m_MemDC = &m_MemDC;
        m_Box.SetBrushColour(BACK);
        m_Box.SetPenColour(0xC0A186);
        m_Box.SetMeasurer(&m_Measurer);
    }

    void Open()
    {
        Create(129, nullptr);
        MoveWindow(50, 50, WIDTH, HEIGHT);
        ShowWindow(SW_SHOW);
    }

    CTextBox m_Box;
    int m_Paints = 0;

protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        m_MemDC.FillSolidRect(0, 0, WIDTH, HEIGHT, RGB(200, 200, 200));
        m_Box.Paint();
        dc.BitBlt(0, 0, WIDTH, HEIGHT, &m_MemDC, 0, 0, SRCCOPY);
        ++m_Paints;
    }
    void OnLButtonDown(UINT flags, CPoint p) override
    {
        if (m_Box.GetRect().PtInRect(p))
            m_Box.OnLButtonDown(flags, p.x, p.y);
        Invalidate(FALSE);
    }
    void OnMouseMove(UINT flags, CPoint p) override
    {
        if (m_Box.GetRect().PtInRect(p) || m_Box.m_SingleLinePress)
            m_Box.OnMouseMove(flags, p.x, p.y);
        Invalidate(FALSE);
    }
    void OnLButtonUp(UINT flags, CPoint p) override
    {
        m_Box.m_SingleLinePress = 0;
        m_Box.OnLButtonUp(flags, p.x, p.y);
        Invalidate(FALSE);
    }
    void OnLButtonDblClk(UINT, CPoint p) override
    {
        if (m_Box.GetRect().PtInRect(p))
            m_Box.SelectWord();
        Invalidate(FALSE);
    }
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        m_Box.OnKeyDown(key, repeat, flags);
        Invalidate(FALSE);
        return true;
    }

private:
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 160;

    CDC m_MemDC;
    CBitmap m_Bitmap;
    CFixedTextMeasurer m_Measurer;
};
