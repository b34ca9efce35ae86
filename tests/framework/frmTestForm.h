#pragma once
// A small form for the tests: framed, with a heading, a panel drawn from a
// skin strip, and a record of the presses and keys that reach it.

#include "framework/frmBase.h"

#include <functional>
#include <vector>

class frmTestForm : public frmBase {
public:
    frmTestForm(bool popup, int width = 400, int height = 300) : frmBase(nullptr), m_Width(width), m_Height(height)
    {
        m_IsPopup = popup;
    }

    BOOL OnInitDialog() override
    {
        SetWindowText("Orvanta: Test Form");
        MoveWindow(0, 0, m_Width, m_Height, FALSE);
        m_HasFrame = true;
        m_BorderWidth = 14;
        m_Heading = m_TestHeading;
        if (m_BeforeBaseInit)
            m_BeforeBaseInit(*this);
        frmBase::OnInitDialog();
        if (!m_ElementsCreated) {
            CCheckBox& box = m_CheckBoxes.Add();
            box.m_Key = "Agree";
            box.m_X = 40;
            box.m_Y = 200;
            box.m_Width = box.m_Height = 14;
            m_ElementsCreated = true;
        }
        return TRUE;
    }

    void OnPaintContent(CDC* dc) override
    {
        ++m_ContentPaints;
        DrawSkinStrip4(dc, PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT);
    }

    void OnElementClick(UINT flags, CPoint point) override
    {
        m_Presses.push_back(point);
        frmBase::OnElementClick(flags, point);
    }

    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override
    {
        m_Keys.push_back(key);
        return frmBase::OnKeyDown(key, repeat, flags);
    }

    static constexpr int PANEL_X = 30;
    static constexpr int PANEL_Y = 80;
    static constexpr int PANEL_WIDTH = 60;
    static constexpr int PANEL_HEIGHT = 110;

    CString m_TestHeading = "AB";
    std::function<void(frmTestForm&)> m_BeforeBaseInit; // sets frame members as a form would
    int m_Width;
    int m_Height;
    int m_ContentPaints = 0;
    std::vector<CPoint> m_Presses;
    std::vector<UINT> m_Keys;
};
