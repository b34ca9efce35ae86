#pragma once
// A multi-line box at (10, 20) whose text area is 70 pixels wide: ten
// regular or eight bold characters of the fixed-width measurer per row.

#include "tests/support/CFixedTextMeasurer.h"
#include "textbox/CTextBox.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << text.ToUtf8() << '"';
}

inline void PrintTo(const CPoint& point, std::ostream* os)
{
    *os << '(' << point.x << ", " << point.y << ')';
}

class TextBoxTest : public ::testing::Test {
public:
    static constexpr int X = 10;
    static constexpr int Y = 20;
    static constexpr int Left = X + 3; // text area
    static constexpr int Top = Y + 3;

protected:
    void SetUp() override { Place(m_Box, 91, 100, true); }

    void Place(CTextBox& box, int width, int height, bool multiLine)
    {
        box.m_X = X;
        box.m_Y = Y;
        box.m_Width = width;
        box.m_Height = height;
        box.m_TextRect = CRect(X + 3, Y + 3, X + width - 8, Y + height - 1);
        box.SetMultiLine(multiLine ? 1 : 0);
        box.m_ScrollBar.m_X = width - 12; // where the first paint puts it
        box.SetMeasurer(&m_Measurer);
    }

    void SetText(const char* text, int caret, int selectionEnd)
    {
        m_Box.m_Text = text;
        m_Box.m_CaretIndex = caret;
        m_Box.m_SelectionEnd = selectionEnd;
    }

    CFixedTextMeasurer m_Measurer;
    CTextBox m_Box;
};
