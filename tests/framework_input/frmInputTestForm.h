#pragma once
// A form for the input tests: framed, with the elements a test asks for,
// and a record of what reached its own operations. Its press handling does
// what every form does: base first, stop when an element took the press,
// else find the tool button whose hover state is set.

#include "framework/frmBase.h"
#include "tests/support/CFormDriver.h"

#include <functional>
#include <vector>

class frmInputTestForm : public frmBase {
public:
    explicit frmInputTestForm(bool popup, int width = 400, int height = 300)
        : frmBase(nullptr), m_Width(width), m_Height(height)
    {
        m_IsPopup = popup;
    }

    BOOL OnInitDialog() override
    {
        SetWindowText("Orvanta: Input Test");
        MoveWindow(0, 0, m_Width, m_Height, FALSE);
        m_HasFrame = true;
        m_BorderWidth = 14;
        if (!m_ElementsCreated && m_ToolBar)
            m_ToolBar(*this);
        frmBase::OnInitDialog();
        if (!m_ElementsCreated) {
            if (m_Elements)
                m_Elements(*this);
            m_ElementsCreated = true;
        }
        return TRUE;
    }

    void OnElementClick(UINT flags, CPoint point) override
    {
        frmBase::OnElementClick(flags, point);
        ++m_Presses;
        m_PressTaken = m_ClickHandled;
        if (m_ClickHandled)
            return;
        for (int i = 0; i < m_ToolButtons.m_Count; ++i) {
            CToolButton& button = m_ToolButtons[i];
            if (button.m_Hover && button.m_Visible)
                m_PressedTools.push_back(button.m_Key);
        }
    }

    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        // As the confirmation popups do: Y and N press their buttons.
        if (key == 'Y')
            m_PushButtons.FindPushButton("Yes").PressFromKey();
        if (key == 'N')
            m_PushButtons.FindPushButton("No").PressFromKey();
        m_KeyUsed = frmBase::OnKeyDown(key, repeat, flags);
        return m_KeyUsed;
    }

    void OnAccept() override
    {
        ++m_Accepts;
        if (m_IsPopup)
            EndDialog(IDOK);
    }
    void OnNext(int value) override { m_Nexts.push_back(value); }
    void OnYes() override
    {
        ++m_Yeses;
        if (m_IsPopup)
            EndDialog(IDYES);
    }
    void OnBackUp() override { ++m_BackUps; }
    void RequestClose() override
    {
        ++m_CloseRequests;
        frmBase::RequestClose();
    }

    // Set before the window is made: tool buttons go in before the base
    // set-up (as forms add them), elements after it.
    std::function<void(frmInputTestForm&)> m_ToolBar;
    std::function<void(frmInputTestForm&)> m_Elements;

    int m_Width;
    int m_Height;
    int m_Presses = 0;
    bool m_PressTaken = false;
    bool m_KeyUsed = false;
    std::vector<CString> m_PressedTools;
    int m_Accepts = 0;
    std::vector<int> m_Nexts;
    int m_Yeses = 0;
    int m_BackUps = 0;
    int m_CloseRequests = 0;
};

// The middle of a rectangle, where the driver clicks.
inline CPoint MiddleOf(const CRect& r)
{
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
