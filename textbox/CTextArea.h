#pragma once
// The plain text area: text without markup, wrapped at spaces, every line
// centred in the area, with a caret, simple keys and a vertical scroll bar.
// A plain record that the form keeps in its list, paints into its memory DC
// and feeds with mouse and key events, like the text box.

#include "framework/CElementList.h"
#include "framework/CScrollBarElement.h"
#include "platform/gdi/CDC.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"
#include "textbox/CDCTextMeasurer.h"
#include "textbox/ITextMeasurer.h"

#include <vector>

class CTextArea {
public:
    CTextArea();
    CTextArea(const CTextArea&) = delete;
    CTextArea& operator=(const CTextArea&) = delete;

    void DeleteGdiObjects();
    void SetScrollBar(BYTE on);
    void OnLButtonDown(UINT flags, int x, int y);
    void OnMouseMove(UINT flags, int x, int y);
    void OnLButtonUp(UINT flags, int x, int y);
    // Control keys by their virtual-key codes; typed characters from the
    // user's own keyboard layout (CWnd::GetTypedText).
    void OnKeyDown(UINT key, UINT repeat = 1, UINT flags = 0);
    void SetCaretPos(int index) { m_CaretIndex = index; }
    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    void Paint(CDC* dc);

    // The characters of text from position up to the next space (empty when
    // a space stands there); the caller tests for the end of the text.
    static CString NextWord(const CString& text, int position);
    void MeasureLineHeight();
    void PlaceCaret();
    void ScrollToCaret();

    // Measuring goes to the DC of the last laid-out paint unless a measurer
    // is given here (tests lay out with a fixed-width one).
    void SetMeasurer(ITextMeasurer* measurer) { m_Measurer = measurer; }

    // Members, in the order the rest of the system knows them.
    CString m_Text;
    int m_Width = 0;
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    CString m_Key;
    int m_TabIndex = 0;
    int m_CaretX = 0;
    int m_CaretY = 0;
    BYTE m_NeedsLayout = 1;
    int m_ClickX = 0;
    int m_ClickY = 0;
    BYTE m_Focused = 0;
    CScrollBarElement m_ScrollBar;
    int m_VisibleHeight = 0;
    int m_ScrollOffset = 0;
    int m_TextHeight = 0;
    CDC* m_DC = nullptr;
    CRect m_TextRect;
    int m_LineHeight = 16; // until the first paint measures it
    int m_CaretIndex = 0;
    BYTE m_HasScrollBar = 0;
    BYTE m_PlaceCaretRequest = 0;
    // Given by the form's adder.
    CBrush m_BackBrush;
    CPen m_BorderPen;

private:
    // One displayed line: the characters from start, without the spaces
    // that end it, and their width.
    struct CLine {
        int start = 0;
        int length = 0;
        int width = 0;
    };
    std::vector<CLine> Lines();
    static int LineOf(const std::vector<CLine>& lines, int index);
    int LineLeft(const CLine& line) const;
    int Width(const CString& text);
    void CaretFromClick();

    ITextMeasurer* m_Measurer = nullptr;
    CDCTextMeasurer m_ScreenMeasurer{nullptr, CDCTextMeasurer::ScreenFonts()};
};

using CTextAreaList = CElementList<CTextArea>;

// Tab moved to the areas with this index: each takes the focus, its caret
// at the end of its text.
void FocusByTabIndex(CTextAreaList& areas, int tabIndex);
