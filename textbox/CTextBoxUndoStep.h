#pragma once
// The state a text box saves before an edit, and one step of its undo chain.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

struct CTextBoxSnapshot {
    CString m_Text;
    int m_CaretIndex = 0;
    int m_SelectionEnd = 0;
    BYTE m_BoldAtStart = 0;
    BYTE m_ItalicAtStart = 0;
    BYTE m_UnderlineAtStart = 0;
    BYTE m_CentredAtStart = 0;
    BYTE m_BoldAtEnd = 0;
    BYTE m_ItalicAtEnd = 0;
    BYTE m_UnderlineAtEnd = 0;
    BYTE m_CentredAtEnd = 0;
    int m_CaretX = 0;
    int m_CaretY = 0;
    int m_SelEndX = 0;
    int m_SelEndY = 0;
};

// One recorded edit; the chain runs from the box's m_UndoTop through m_Older
// to a bottom step whose link is null.
class CTextBoxUndoStep {
public:
    CTextBoxUndoStep() = default;

    int m_OldStart = 0;
    int m_OldEnd = 0;
    int m_NewStart = 0;
    int m_NewEnd = 0;
    CString m_OldText;
    CTextBoxUndoStep* m_Older = nullptr;
    int m_CaretIndex = 0;
    int m_SelectionEnd = 0;
    BYTE m_StylesAtStart[4] = {};
    BYTE m_StylesAtEnd[4] = {};
    CPoint m_CaretPoint;
    CPoint m_SelEndPoint;
};
