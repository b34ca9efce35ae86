#pragma once
// A framed form for the widget tests: its size and bands as a test sets
// them, the elements a test adds, and a count of its paints.

#include "framework/frmBase.h"

#include <functional>

class frmWidgetTestForm : public frmBase {
public:
    frmWidgetTestForm(int width, int height, bool popup = true) : frmBase(nullptr), m_Width(width), m_Height(height)
    {
        m_IsPopup = popup;
        m_BorderWidth = 14;
    }

    BOOL OnInitDialog() override
    {
        MoveWindow(0, 0, m_Width, m_Height, FALSE);
        m_HasFrame = true;
        frmBase::OnInitDialog();
        if (!m_ElementsCreated) {
            if (m_AddElements)
                m_AddElements(*this);
            m_ElementsCreated = true;
        }
        return TRUE;
    }
    void OnPaintContent(CDC*) override { ++m_Paints; }

    std::function<void(frmBase&)> m_AddElements;
    int m_Paints = 0;

private:
    int m_Width;
    int m_Height;
};
