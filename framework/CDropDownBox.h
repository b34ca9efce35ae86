#pragma once
// A keyed one-line field with an arrow button at its right end. The arrow
// (or the Down key) opens the list of choices under the field; the chosen
// item's text and value come back into the field at the box's next paint.
// Most forms make the line read-only (m_Editable); an editable line also
// takes typed text that need not be in the list (IsTextInList).

#include "framework/CDropDownPopup.h"
#include "framework/CElementList.h"
#include "framework/ElementColours.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPen.h"
#include "platform/text/CArray.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <memory>

class CDC;
class CWnd;

class CDropDownBox {
public:
    CString m_Text;
    int m_Value = 0;         // the value of the last chosen item
    CWnd* m_Owner = nullptr; // the form; the list's owner window
    int m_Width = 0;
    int m_Height = 0;        // 19 on every form
    int m_X = 0;
    int m_Y = 0;
    int m_ListX = 0;         // where the list opens, desktop pixels
    int m_ListY = 0;
    CString m_Key;
    int m_ButtonWidth = 17;
    int m_TabIndex = 0;
    bool m_Visible = true;
    bool m_ListCreated = false;
    bool m_Editable = true;
    int m_ClickX = 0;
    int m_ClickY = 0;
    bool m_Focused = false;
    std::unique_ptr<CDropDownPopup> m_List = std::make_unique<CDropDownPopup>();
    int m_Caret = 0;         // characters before the caret
    int m_TextLeft = 4;
    int m_TextTop = 2;
    bool m_ClickPending = false; // a click (or Down) waits for the next paint
    int m_Shift = 0;             // how far a long editable line is drawn to the left

    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    // A press in the box: acted on by the next paint (open the list or
    // place the caret).
    void OnClick(UINT flags, int x, int y);
    // A key while the box has the focus (never Tab).
    void OnKeyDown(UINT virtualKey);
    void Paint(CDC* dc);
    void OpenList();
    bool IsTextInList() const { return m_List && m_List->Contains(m_Text); }
    void SetItems(const CStringArray& items);
    void SetCaretPos(int position) { m_Caret = position; }
    // Forms may call this from their own paint; the box paints with the
    // form's elements.
    void OnParentPaint(CWnd*) {}
    // Releases the list window.
    void DestroyPopup();

private:
    void TakeOverChoice();
    void DrawButton(CDC* dc);
    void PlaceCaretAtClick(CDC* dc);
    void InsertAtCaret(const CString& text);
    int TextWidth(CDC* dc, const CString& text) const;

    CBrush m_FillBrush{ELEMENT_FILL};
    CPen m_BorderPen{PS_SOLID, 1, ELEMENT_BORDER};
    CPen m_SeparatorPen{PS_SOLID, 1, ELEMENT_BORDER};
    CBrush m_ButtonBrush{0xE4C9AC};
    CPen m_ButtonDarkPen{PS_SOLID, 1, 0xA17955};
    CPen m_ButtonLightPen{PS_SOLID, 1, 0xEFD6BE};
};

class CDropDownList : public CElementList<CDropDownBox> {
public:
    void NewDropDownArray(int) {} // the list grows as boxes are added
    // Null when no box has the key.
    CDropDownBox* FindDropDown(const CString& key);
    void FocusByTabIndex(int tabIndex);
};
