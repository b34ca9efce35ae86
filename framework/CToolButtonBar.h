#pragma once
// The caption and tool buttons of a form, in the order they were added.
// Buttons are never removed; one that must not show is hidden.

#include "framework/CToolButton.h"
#include "platform/types/WinTypes.h"

#include <array>
#include <span>

constexpr int TOOL_BUTTON_CAPACITY = 30;

// One tool button of a screen's table: three images (normal, hover,
// disabled) and, for a masked button, their three masks.
struct CToolButtonSpec {
    const char* m_Key;
    const char* m_Tip;
    int m_X;
    int m_Y;
    int m_Width;
    int m_Height;
    int m_Bitmaps[3];
    int m_Masks[3]; // none: drawn opaque
};

class CToolButtonBar {
public:
    std::array<CToolButton, TOOL_BUTTON_CAPACITY> m_Buttons;
    int m_Count = 0;

    // Buttons drawn opaque from three images (normal, hover, disabled).
    void AddButton(const CString& key, int normalBitmap, int hoverBitmap, int disabledBitmap, int x, int y,
                   int width, int height, COLORREF tipColour, const CString& tip, CWnd* owner, int sourceX);
    // Buttons drawn through masks: each image has its own mask.
    void AddButton(const CString& key, int normalBitmap, int hoverBitmap, int disabledBitmap, int normalMask,
                   int hoverMask, int disabledMask, int x, int y, int width, int height, COLORREF tipColour,
                   const CString& tip, CWnd* owner, int sourceX);

    // A screen's whole table of buttons, in its order.
    void AddButtons(std::span<const CToolButtonSpec> buttons, COLORREF tipColour, CWnd* owner);

    // The first button with exactly this key, or null.
    CToolButton* FindButton(const CString& key);

    CToolButton& operator[](int index) { return m_Buttons.at(static_cast<size_t>(index)); }
    auto begin() { return m_Buttons.begin(); }
    auto end() { return m_Buttons.begin() + m_Count; }

private:
    CToolButton* Append(const CString& key, int normalBitmap, int hoverBitmap, int disabledBitmap, int x, int y,
                        int width, int height, COLORREF tipColour, const CString& tip, CWnd* owner, int sourceX);
};
