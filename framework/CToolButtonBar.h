#pragma once
// The caption and tool buttons of a form, in the order they were added.
// Buttons are never removed; one that must not show is hidden.

#include "framework/CToolButton.h"
#include "platform/types/WinTypes.h"

#include <array>
#include <initializer_list>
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
    int m_SourceX = 0; // the button's place in a strip its images share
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

    // One rule for every form: a button can be used only while it is shown
    // and enabled, and it is pressed only while it is usable and under the
    // pointer. A key without a button is neither.
    bool IsVisible(const CString& key);
    bool IsEnabled(const CString& key);
    bool IsHovered(const CString& key);
    // Greys the button of this key out (or brings it back); a greyed button
    // loses its hover at once. Nothing happens for a key without a button.
    void SetButtonDisabled(const CString& key, bool disabled);
    void SetButtonsDisabled(std::initializer_list<const char*> keys, bool disabled);

    CToolButton& operator[](int index) { return m_Buttons.at(static_cast<size_t>(index)); }
    auto begin() { return m_Buttons.begin(); }
    auto end() { return m_Buttons.begin() + m_Count; }

private:
    CToolButton* Append(const CString& key, int normalBitmap, int hoverBitmap, int disabledBitmap, int x, int y,
                        int width, int height, COLORREF tipColour, const CString& tip, CWnd* owner, int sourceX);
};
