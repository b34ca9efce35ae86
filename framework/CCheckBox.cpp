/*
 * Mouse and keys change m_Checked. A click also takes the focus and can set m_JustChecked, but
 * keys do neither. Paint draws the square, a focus ring and the tick within a clip. The list finds
 * boxes and moves focus through the shared element helpers.
 */
#include "framework/CCheckBox.h"

#include "framework/BitmapRoutines.h"
#include "framework/ElementLookup.h"
#include "platform/ui/WinUser.h"

namespace {

constexpr UINT TICK_BITMAP = 494;

} // namespace

void CCheckBox::OnClick()
{
    // Only a click that ticks sets m_JustChecked. An untick leaves an earlier flag set until the
    // form clears it.
    m_Checked = !m_Checked;
    if (m_Checked)
        m_JustChecked = true;
    m_Focused = true;
}

// Keys change only m_Checked, never the focus or m_JustChecked.
void CCheckBox::OnChar(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_SPACE:
        m_Checked = !m_Checked;
        break;
    case 'C':
    case 'X':
    case 'Y':
        m_Checked = true;
        break;
    case 'N':
    case VK_DELETE:
    case VK_BACK:
        m_Checked = false;
        break;
    default:
        break;
    }
}

void CCheckBox::Paint(CDC* dc)
{
    CRgn clip;
    // Clips to the box, so the tick block cannot draw past its border.
    clip.CreateRectRgn(m_X, m_Y, m_X + m_Width, m_Y + m_Height);
    dc->SelectClipRgn(&clip);
    CBrush* oldBrush = dc->SelectObject(&m_FillBrush);
    CPen* oldPen = dc->SelectObject(&m_BorderPen);
    dc->Rectangle(m_X, m_Y, m_X + m_Width, m_Y + m_Height);
    if (m_Focused)
        dc->Rectangle(m_X + 2, m_Y + 2, m_X + m_Width - 2, m_Y + m_Height - 2);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    // The block is a pixel larger than the tick each way; the clip keeps it
    // inside the box.
    if (m_Checked)
        DrawBitmap(dc, TICK_BITMAP, m_X + 3, m_Y + 4, 11, 12, 0, 0);
    // Removes the clip so later painting of the form is not confined to this box.
    dc->SelectClipRgn(nullptr);
}

CCheckBox* CCheckBoxList::FindCheckBox(const CString& key)
{
    return FindElementByKey(*this, key);
}

void CCheckBoxList::FocusByTabIndex(int tabIndex)
{
    FocusElementsByTabIndex(*this, tabIndex);
}
