#pragma once
// A text line with a list to choose from. Stand-in: the fields the form
// uses; drawing, the list window, clicks and keys come with the drop-down
// boxes themselves.

#include "framework/CDropDownPopup.h"
#include "framework/CElementList.h"
#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <memory>

class CDC;
class CWnd;

class CDropDownBox {
public:
    CString m_Text;
    int m_Value = 0;
    CWnd* m_Owner = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    int m_ListX = 0;
    int m_ListY = 0;
    CString m_Key;
    int m_TabIndex = 0;
    bool m_Visible = true;
    bool m_Focused = false;
    std::unique_ptr<CDropDownPopup> m_List = std::make_unique<CDropDownPopup>();
    int m_Caret = 0;

    CRect GetRect() const { return CRect(m_X, m_Y, m_X + m_Width, m_Y + m_Height); }
    void SetCaretPos(int position) { m_Caret = position; }
    void Paint(CDC*) {}
    // Releases the list window and the box's drawing objects.
    void DestroyPopup() { m_List.reset(); }
};

using CDropDownList = CElementList<CDropDownBox>;
