#pragma once
// A keyed picture button drawn from bitmap resources: the caption buttons of
// every form and the tool bars of the screens. A form recognises a click on
// one by its hover state, which follows the pointer; a disabled button never
// gains it and so cannot be clicked.

#include "framework/CTooltip.h"
#include "platform/text/CString.h"

class CDC;
class CWnd;

class CToolButton {
public:
    CWnd* m_Owner = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_NormalBitmap = 0;
    int m_HoverBitmap = 0;
    int m_DisabledBitmap = 0;
    int m_NormalMask = 0;
    int m_HoverMask = 0;
    int m_DisabledMask = 0;
    CString m_Key;
    bool m_Visible = false;
    int m_X = 0;
    int m_Y = 0;
    bool m_Hover = false;
    bool m_Disabled = false;
    bool m_RepaintRequest = false;
    CTooltip m_Tip;
    int m_SourceX = 0; // several buttons share one strip bitmap
    bool m_Opaque = false;

    void Hide() { m_Visible = false; }
    void SetDisabled(bool disabled);
    // On the enabled button, edges included; visibility is not tested.
    bool HitTest(int x, int y) const;
    // Follows the pointer; asks for a repaint on every call.
    void UpdateHover(int x, int y);
    void Draw(CDC* dc);

private:
    bool Contains(int x, int y) const;
};
