#pragma once
// The list window of a drop-down box: a borderless topmost window that the
// box creates on first use and places under itself. It paints itself, takes
// its own mouse, wheel and keys, and hides when it loses the focus. The box
// and the list meet only through fields: the list leaves its choice in
// m_ChosenText, m_ChosenValue and m_Chosen, and the box takes it over at its
// next paint.

#include "framework/CScrollBarElement.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"
#include "platform/text/CArray.h"
#include "platform/ui/CDialog.h"

constexpr UINT IDD_DROPDOWN_LIST = 500;

struct CDropDownItem {
    CString m_Text;
    int m_Value = 0;
};

class CDropDownPopup : public CDialog {
public:
    CDropDownPopup();

    // --- items
    void AddString(const CString& text);
    void AddItem(const CString& text, int value);
    bool Contains(const CString& text) const;
    // Removes the items; the mark and the bar stay until the next add.
    void ResetContent();

    // Rows shown at once (at most m_VisibleRows) and the window height.
    int RowsShown() const;
    int ListHeight() const { return RowsShown() * m_RowHeight + 6; }
    // The item row under a client y, or -1 (the margins mark no item).
    int RowAt(int y) const;
    bool IsValidRow(int row) const { return row >= 0 && row < m_Count; }

    // Shows the list at (x, y) on the desktop, on top, with the keys and
    // the mouse.
    void Show(int x, int y, int width);

    // --- window handlers
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    bool OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

    CArray<CDropDownItem> m_Items;
    CString m_ChosenText;
    int m_ChosenValue = 0;
    int m_Chosen = 0;      // closed with a choice (or Escape); the form clears it
    int m_ClosedByTab = 0; // closed with Tab; the form clears it and moves the focus on
    int m_SelectedRow = 0; // the marked item; kept between openings
    int m_TextIndent = 6;
    int m_ClientWidth = 0;
    CScrollBarElement m_ScrollBar;
    int m_VisibleHeight = 0;
    int m_ScrollOffset = 0;
    int m_TotalHeight = 0;
    int m_RowHeight = 17;
    int m_FirstRow = 0;
    int m_VisibleRows = 5; // a form may set another number before it adds items
    int m_Count = 0;

private:
    void UpdateHeights();
    void SetBarRange();
    // The first row shown for the scroll offset.
    int FirstRowForOffset() const;
    CRect Client() const;
    bool InItemArea(int x) const;
    bool InBarArea(int x) const;
    void PressBar(CPoint point);
    void MarkNext();
    void MarkPrevious();
    // A letter marks the next item starting with it, from the top when none
    // follows the mark.
    void JumpToLetter(UINT letter);
    // Leaves the choice for the box and hides the list.
    void Choose(bool byTab);
    void Close();
    void Hide();
    void PaintBar(CDC* dc, int width, int height);

    CPen m_FramePen{PS_SOLID, 1, 0x6F533B};
    CBrush m_EvenRowBrush{0xEECAAA};
    CBrush m_OddRowBrush{0xF8E2CE};
    CBrush m_SelectionBrush{0xFCF7F2};
    CBrush m_TrackBrush{0xF1DECD};
    CBrush m_ThumbBrush{0xE5C6AB};
    CPen m_ShadowPen{PS_SOLID, 1, 0xB08A68};
    CPen m_DarkPen{PS_SOLID, 1, 0x755941};
};
