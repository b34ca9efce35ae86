/*
 * Fills a form's fixed array of up to 30 tool buttons and answers questions about them by key.
 * Both AddButton forms go through Append, which takes the next free slot, moves tool-bar positions
 * 42 pixels right, places the tip 20 pixels left of the button and 30 below it, and marks the
 * button visible. The caller then sets the masks and the opaque flag. Lookups scan only the first
 * m_Count slots and return the first match, so with a repeated key only the earlier button is
 * found.
 */
#include "framework/CToolButtonBar.h"

namespace {

// Tool-bar positions are given 42 pixels left of where they are drawn; the
// window's own caption buttons are placed exactly.
constexpr int TOOL_BAR_SHIFT = 42;

bool IsPlacedExactly(const CString& key)
{
    // The match is on the whole key and is case-sensitive. A "Back" button given x 10 is drawn at
    // 10, while a button with any other key given x 10 is drawn at 52.
    return key == "CloseWindow" || key == "MinimizeWindow" || key == "Back" || key == "Forward";
}

} // namespace

CToolButton* CToolButtonBar::Append(const CString& key, int normalBitmap, int hoverBitmap, int disabledBitmap,
                                    int x, int y, int width, int height, COLORREF tipColour, const CString& tip,
                                    CWnd* owner, int sourceX)
{
    // A full bar takes no more buttons.
    if (m_Count >= TOOL_BUTTON_CAPACITY)
        return nullptr;
    // This slot has never been used, because buttons are never removed and m_Count only grows. The
    // mask fields and m_Opaque are not set here; each AddButton sets them after Append returns.
    CToolButton& b = m_Buttons[static_cast<size_t>(m_Count)];
    b.m_Width = width;
    b.m_Height = height;
    b.m_NormalBitmap = normalBitmap;
    b.m_HoverBitmap = hoverBitmap;
    b.m_DisabledBitmap = disabledBitmap;
    b.m_Key = key;
    // The shift comes before the tip's place is worked out, so the tip follows the drawn button.
    // For example, x 100 becomes 142, and the tip sits at 122, with its y at 30 below the
    // button's.
    if (!IsPlacedExactly(key))
        x += TOOL_BAR_SHIFT;
    b.m_X = x;
    b.m_Y = y;
    b.m_Tip.m_X = x - 20;
    b.m_Tip.m_Y = y + 30;
    b.m_Tip.m_Colour = tipColour;
    b.m_Tip.m_Text = tip;
    b.m_Visible = true;
    b.m_Owner = owner;
    b.m_Tip.m_Owner = owner;
    b.m_SourceX = sourceX;
    ++m_Count;
    return &b;
}

void CToolButtonBar::AddButton(const CString& key, int normalBitmap, int hoverBitmap, int disabledBitmap, int x,
                               int y, int width, int height, COLORREF tipColour, const CString& tip, CWnd* owner,
                               int sourceX)
{
    // When the bar is full, Append returns null and this button is dropped without any sign.
    if (CToolButton* b = Append(key, normalBitmap, hoverBitmap, disabledBitmap, x, y, width, height, tipColour,
                                tip, owner, sourceX))
        b->m_Opaque = true;
}

void CToolButtonBar::AddButton(const CString& key, int normalBitmap, int hoverBitmap, int disabledBitmap,
                               int normalMask, int hoverMask, int disabledMask, int x, int y, int width, int height,
                               COLORREF tipColour, const CString& tip, CWnd* owner, int sourceX)
{
    if (CToolButton* b = Append(key, normalBitmap, hoverBitmap, disabledBitmap, x, y, width, height, tipColour,
                                tip, owner, sourceX)) {
        b->m_NormalMask = normalMask;
        b->m_HoverMask = hoverMask;
        b->m_DisabledMask = disabledMask;
        b->m_Opaque = false;
    }
}

void CToolButtonBar::AddButtons(std::span<const CToolButtonSpec> buttons, COLORREF tipColour, CWnd* owner)
{
    for (const CToolButtonSpec& b : buttons) {
        // A zero first mask chooses the opaque form, and the other two masks are then ignored.
        if (b.m_Masks[0] == 0)
            AddButton(b.m_Key, b.m_Bitmaps[0], b.m_Bitmaps[1], b.m_Bitmaps[2], b.m_X, b.m_Y, b.m_Width, b.m_Height,
                      tipColour, b.m_Tip, owner, b.m_SourceX);
        else
            AddButton(b.m_Key, b.m_Bitmaps[0], b.m_Bitmaps[1], b.m_Bitmaps[2], b.m_Masks[0], b.m_Masks[1],
                      b.m_Masks[2], b.m_X, b.m_Y, b.m_Width, b.m_Height, tipColour, b.m_Tip, owner, b.m_SourceX);
    }
}

CToolButton* CToolButtonBar::FindButton(const CString& key)
{
    // Slots past m_Count are never examined, even though the array holds default buttons there.
    for (int i = 0; i < m_Count; ++i)
        if (m_Buttons[static_cast<size_t>(i)].m_Key == key)
            return &m_Buttons[static_cast<size_t>(i)];
    return nullptr;
}

bool CToolButtonBar::IsVisible(const CString& key)
{
    const CToolButton* button = FindButton(key);
    return button && button->m_Visible;
}

bool CToolButtonBar::IsEnabled(const CString& key)
{
    const CToolButton* button = FindButton(key);
    // IsEnabled and IsHovered both need the button to be visible, so a hidden button answers false
    // whatever its disabled and hover flags say.
    return button && button->m_Visible && !button->m_Disabled;
}

bool CToolButtonBar::IsHovered(const CString& key)
{
    const CToolButton* button = FindButton(key);
    return button && button->m_Visible && !button->m_Disabled && button->m_Hover;
}

void CToolButtonBar::SetButtonDisabled(const CString& key, bool disabled)
{
    if (CToolButton* button = FindButton(key))
        button->SetDisabled(disabled);
}

void CToolButtonBar::SetButtonsDisabled(std::initializer_list<const char*> keys, bool disabled)
{
    // Each key is looked up on its own, and keys without a button are skipped.
    for (const char* key : keys)
        SetButtonDisabled(key, disabled);
}
