#include "framework/CLabel.h"

#include "framework/CSharedFonts.h"
#include "platform/gdi/CDC.h"

namespace {

constexpr int LABEL_WIDTH = 700;
constexpr int LABEL_HEIGHT = 300;

} // namespace

// Labels sit on the form's own drawing: the text goes on without a
// background, whatever the form left in the DC.
void CLabel::Paint(CDC* dc)
{
    COLORREF oldColour = dc->SetTextColor(m_WhiteText ? 0xFFFFFF : 0);
    int oldMode = dc->SetBkMode(TRANSPARENT);
    CFont* oldFont = dc->SelectObject(&g_FontTahoma16Bold);
    CRect box(m_X, m_Y, m_X + LABEL_WIDTH, m_Y + LABEL_HEIGHT);
    dc->DrawText(m_Text, &box, m_Format);
    dc->SelectObject(oldFont);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
}

void CLabelList::Add(const CString& text, int x, int y, unsigned int format)
{
    CLabel& label = Add();
    label.m_Text = text;
    label.m_X = x;
    label.m_Y = y;
    label.m_Format = format;
}
