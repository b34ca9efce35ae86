/*
 * Draw converts the line tags, selects Arial 9 and lets FitText choose a wrap width.
 * CTooltip::MeasureBox then settles the box within the clip box. Draw fills the box, frames it and
 * writes the text. StartTimer and StopTimer only arm and kill the owner's timer.
 */
#include "framework/CBalloonTip.h"

#include "framework/CSharedFonts.h"
#include "framework/frmBase.h" // the form's timer ids
#include "framework/CTooltip.h"
#include "framework/LineBreakTags.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CWnd.h"

namespace {

constexpr COLORREF INNER_EDGE = 0xB7ACA1;
constexpr int FIT_START = 1000;
constexpr int FIT_PASSES = 10;
constexpr double FIT_NARROWING = 0.8;

} // namespace

void CBalloonTip::StartTimer()
{
    if (m_Owner)
        m_Owner->SetTimer(IDT_BALLOONTIP, TIP_DELAY_MS);
}

void CBalloonTip::StopTimer()
{
    if (m_Owner)
        m_Owner->KillTimer(IDT_BALLOONTIP);
}

void CBalloonTip::FitText(CDC* dc)
{
    const UINT format = DT_CALCRECT | DT_WORDBREAK;
    // DT_CALCRECT resizes the rectangle to the text, so a 1000-pixel start lets a long line lie as
    // one strip before the narrowing starts.
    CRect r(0, 0, FIT_START, FIT_START);
    dc->DrawText(m_Text, &r, format);
    // Narrow while the text is less high than half its width; every pass
    // measures again, narrowed or not.
    for (int pass = 0; pass < FIT_PASSES; ++pass) {
        // A line measured 900 wide and 20 high narrows to 720, then 576, and so on, re-wrapping
        // each time, until it is at least half as high as it is wide or ten passes are done.
        if (r.Height() < r.Width() / 2)
            r.right = static_cast<int>(r.left + FIT_NARROWING * r.Width());
        dc->DrawText(m_Text, &r, format);
    }
    m_Width = r.Width();
}

void CBalloonTip::Draw(CDC* dc)
{
    // The text is converted in place before measuring, so every width below counts the real line
    // breaks.
    m_Text = LineBreaksToCrLf(m_Text);
    CFont* oldFont = dc->SelectObject(&g_FontArial9);
    FitText(dc);
    dc->GetClipBox(&m_ClipBox);
    CSize box = CTooltip::MeasureBox(dc, m_Text, DT_WORDBREAK, m_Width, m_ClipBox.Height(), m_ClipBox.Width(), m_X);
    m_Width = box.cx;
    m_Height = box.cy;
    dc->FillSolidRect(m_X, m_Y, m_Width, m_Height, m_Colour);
    CTooltip::DrawFrame(dc, m_X, m_Y, m_Width, m_Height, INNER_EDGE);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    // Insets the text 4 pixels from the box's left edge and 2 from its top.
    CRect textRect(m_X + 4, m_Y + 2, m_X + m_Width + 4, m_Y + m_Height);
    dc->DrawText(m_Text, &textRect, DT_WORDBREAK);
    dc->SelectObject(oldFont);
}
