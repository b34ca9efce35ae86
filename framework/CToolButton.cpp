#include "framework/CToolButton.h"

#include "framework/BitmapRoutines.h"

namespace {

constexpr int NARROW_DISABLED_BITMAP = 851;

} // namespace

void CToolButton::SetDisabled(bool disabled)
{
    m_Disabled = disabled;
    if (disabled)
        m_Hover = false;
}

bool CToolButton::Contains(int x, int y) const
{
    return x >= m_X && x <= m_X + m_Width && y >= m_Y && y <= m_Y + m_Height;
}

bool CToolButton::HitTest(int x, int y) const
{
    return !m_Disabled && Contains(x, y);
}

void CToolButton::UpdateHover(int x, int y)
{
    m_RepaintRequest = true;
    if (m_Visible && Contains(x, y)) {
        // A disabled button shows its tip but never its hover image; an
        // enabled one shows its tip on entry only.
        if (m_Disabled) {
            m_Tip.m_Shown = true;
        } else if (!m_Hover) {
            m_Hover = true;
            m_Tip.m_Shown = true;
        }
        return;
    }
    m_Hover = false;
    m_Tip.m_Shown = false;
}

void CToolButton::Draw(CDC* dc)
{
    if (!m_Visible)
        return;
    int image = m_NormalBitmap;
    int mask = m_NormalMask;
    if (m_Hover) {
        image = m_HoverBitmap;
        mask = m_HoverMask;
    } else if (m_Disabled) {
        image = m_DisabledBitmap;
        mask = m_DisabledMask;
    }
    // The seating plan's rename button (27 wide at offset 240 of its strip)
    // has a 24-pixel disabled image of its own.
    bool narrowDisabled = !m_Hover && m_Disabled && m_DisabledBitmap == NARROW_DISABLED_BITMAP;
    int sourceX = narrowDisabled ? m_SourceX - 240 : m_SourceX;
    if (!m_Opaque) {
        DrawMaskedBitmap(dc, image, mask, m_X, m_Y, m_Width, m_Height, sourceX, 0);
        return;
    }
    if (narrowDisabled) {
        DrawBitmap(dc, image, m_X, m_Y, 24, m_Height, sourceX, 0);
        m_Width = 27;
        return;
    }
    DrawBitmap(dc, image, m_X, m_Y, m_Width, m_Height, sourceX, 0);
}
