// Keyboard editing of a text box. Control keys act by their virtual-key
// codes; what a typing key types comes from the user's own keyboard layout.
// The markup is edited so that the tags stay balanced, and every key ends
// with the tag tidy-up, the caret normalised, an undo step and the caret in
// view.

#include "platform/text/CNumberSeparators.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinUser.h"
#include "textbox/CNumberEntry.h"
#include "textbox/CTextBox.h"

#include <algorithm>

namespace {

bool IsDigit(const CString& typed)
{
    return typed.GetLength() == 1 && typed.GetAt(0) >= L'0' && typed.GetAt(0) <= L'9';
}

// The keys other than digits that a numeric box takes.
bool IsNumericBoxKey(UINT key)
{
    switch (key) {
    case VK_BACK:
    case VK_RETURN:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE:
        return true;
    default:
        return false;
    }
}

// Keys that collapse the selection onto the caret and count as an edit,
// even when they change nothing (Home, End, function keys).
bool IsEditingKey(UINT key)
{
    return key == VK_BACK || key == VK_RETURN || (key >= 32 && key <= 126) || (key >= 186 && key <= 192)
           || (key >= 219 && key <= 222);
}

bool IsArrow(UINT key)
{
    return key >= VK_LEFT && key <= VK_DOWN;
}

} // namespace

void CTextBox::OnKeyDown(UINT key, UINT, UINT)
{
    if (!m_Visible)
        return; // a display-only box
    BeginEdit();
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    // With Control down a key types nothing.
    CString typed = control ? CString() : CWnd::GetTypedText();
    // The keypad's decimal key types the desktop's decimal separator,
    // whatever the layout gives it.
    if (m_DecimalOnly && key == VK_DECIMAL && !typed.IsEmpty())
        typed = CString() + CNumberSeparators::Desktop().m_Decimal;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9)
        key = '0' + (key - VK_NUMPAD0);
    else if (key == VK_DECIMAL)
        key = VK_OEM_PERIOD;
    if (m_CaretIndex > m_SelectionEnd)
        SwapSelectionEnds(); // from here on the caret starts any selection

    if (control && key == 'Z') {
        Undo();
        return;
    }
    if (!PassesNumericFilter(key, typed, shift))
        return;
    if (!m_EntryRefusal.IsEmpty())
        return; // a separator the box does not take, told by the form

    // A typed character, Space, Backspace or Delete replaces a selection;
    // "<" and ">" and Enter go in at its start and leave it in place.
    bool selectionRemoved = false;
    const bool replaces = !typed.IsEmpty() || key == VK_BACK || key == VK_DELETE || key == VK_SPACE;
    if (replaces && !control && m_CaretIndex != m_SelectionEnd && typed != "<" && typed != ">") {
        RemoveSelection();
        selectionRemoved = true;
    }
    if (control && (key == 'C' || key == 'X'))
        CopyOrCut(key == 'X');
    else if (control && key == 'V')
        Paste();

    switch (key) {
    case VK_LEFT:
        MoveLeft();
        NormaliseCaret();
        break;
    case VK_RIGHT:
        MoveRight();
        NormaliseCaret();
        break;
    case VK_DOWN:
        m_CaretIndex = IndexBelow();
        break;
    case VK_UP:
        m_CaretIndex = IndexAbove();
        break;
    case VK_RETURN:
        if (m_MultiLine)
            InsertBreak();
        break;
    case VK_SPACE:
        InsertAtCaret(" ");
        break;
    case VK_BACK:
        if (!selectionRemoved)
            DeleteBackward();
        TidyTags();
        NormaliseCaret();
        break;
    case VK_DELETE:
        if (!selectionRemoved)
            DeleteForward();
        break;
    case VK_END:
        if (shift && !m_MultiLine) {
            // Selects from the caret to the end and ends the key here.
            m_SelectionEnd = m_Text.GetLength();
            UpdateStyleFlags();
            Relayout();
            return;
        }
        m_CaretIndex = control ? m_Text.GetLength() : ParagraphEndIndex();
        break;
    case VK_HOME:
        if (shift && !m_MultiLine) {
            m_SelectionEnd = 0;
            UpdateStyleFlags();
            Relayout();
            return;
        }
        m_CaretIndex = control ? 0 : LineStartIndex();
        break;
    default:
        if (!typed.IsEmpty())
            InsertAtCaret(typed);
        break;
    }
    EndKey(key, control, !typed.IsEmpty());
}

// Digits only, or digits and one decimal separator. The character the
// layout typed decides, since some layouts type digits with Shift; keys that
// type nothing pass only when they move or delete, and never with Shift. A
// separator passes the filter so that one the box refuses is told
// (m_EntryRefusal) rather than dropped. After a refused separator the
// digits typed next are held back until another key or a press: 12,50
// typed in one go into a whole-number box leaves 12, never 1250.
bool CTextBox::PassesNumericFilter(UINT key, const CString& typed, bool shift)
{
    m_EntryRefusal.Empty();
    if (!m_DigitsOnly && !m_DecimalOnly)
        return true;
    if (CNumberEntry::IsSeparator(typed)) {
        auto kind = CNumberEntry::EKind::Decimal;
        if (m_DigitsOnly)
            kind = m_WholeAmount ? CNumberEntry::EKind::WholeAmount : CNumberEntry::EKind::Whole;
        m_EntryRefusal = CNumberEntry::RefusalOf(kind, typed, m_Text.Left(m_CaretIndex), m_Text.Mid(m_SelectionEnd));
        m_HoldDigits = !m_EntryRefusal.IsEmpty();
        m_HoldText = m_Text;
        m_HoldCaret = m_CaretIndex;
        return true;
    }
    // The hold lasts while the box stands as the refusal left it.
    if (m_HoldDigits && (m_Text != m_HoldText || m_CaretIndex != m_HoldCaret || m_SelectionEnd != m_CaretIndex))
        m_HoldDigits = false;
    if (!typed.IsEmpty())
        return IsDigit(typed) && !m_HoldDigits;
    m_HoldDigits = false;
    return IsNumericBoxKey(key) && !shift;
}

void CTextBox::EndDigitHold()
{
    m_HoldDigits = false;
}

CString CTextBox::TakeEntryRefusal()
{
    CString refusal = m_EntryRefusal;
    m_EntryRefusal.Empty();
    return refusal;
}

void CTextBox::EndKey(UINT key, bool control, bool typed)
{
    UpdateScrollRange();
    const bool editing = !control && (IsEditingKey(key) || typed);
    if (editing)
        m_SelectionEnd = m_CaretIndex;
    TidyTags();
    NormaliseCaret();
    // Every change of the text is a step (the tidy-up's too), so an undo
    // always splices the text it was recorded on; an editing key that only
    // moved the caret is a step as well, arrows are not.
    if (m_Text != m_UndoSnapshot.m_Text || (editing && !IsArrow(key)))
        RecordUndoStep();
    PlaceCaretAndScroll();
}

// Removes the selection and joins its two sides. A bridge of tags closes
// the styles that were on at the start and reopens those on at the end, so
// both sides keep their look; the joined paragraph takes the centring of the
// selection's end.
void CTextBox::RemoveSelection()
{
    CString left = m_Text.Left(m_CaretIndex);
    const CString right = m_Text.Mid(m_SelectionEnd);
    CString bridge;
    for (int style : {CTextMarkup::Bold, CTextMarkup::Italic, CTextMarkup::Underline}) {
        if (StartFlag(style))
            bridge += CTextMarkup::Closer(style);
        if (EndFlag(style))
            bridge += CTextMarkup::Opener(style);
    }
    if (m_CentredAtStart && !m_CentredAtEnd) {
        const int open = FindLast(left, "<c>");
        if (open >= 0) {
            left.Delete(open, CTextMarkup::OpenerLength);
            m_CaretIndex -= CTextMarkup::OpenerLength;
        }
    }
    if (m_CentredAtEnd && !m_CentredAtStart) {
        const int brk = FindLast(left, CTextMarkup::Break());
        left.Insert(brk >= 0 ? brk + CTextMarkup::BreakLength : 0, CString("<c>"));
        m_CaretIndex += CTextMarkup::OpenerLength;
    }
    m_Text = left + bridge + right;
    m_SelectionEnd = m_CaretIndex;
}

void CTextBox::InsertAtCaret(const CString& text)
{
    m_Text.Insert(m_CaretIndex, text);
    m_CaretIndex += text.GetLength();
}

// Enter splits the paragraph; inside a centred one both halves stay centred.
// Spaces on both sides of the split go.
void CTextBox::InsertBreak()
{
    const CString brk = m_CentredAtStart ? "</c><r><c>" : "<r>";
    CString left = m_Text.Left(m_CaretIndex);
    CString right = m_Text.Mid(m_CaretIndex);
    left.TrimRight(L' ');
    right.TrimLeft(L' ');
    m_Text = left + brk + right;
    m_CaretIndex = left.GetLength() + brk.GetLength();
}

// Left and Right step over tags as if they were not there; a line break
// counts as one step.
void CTextBox::MoveLeft()
{
    bool again = true;
    bool crossed = false;
    while (again) {
        again = false;
        if (m_CaretIndex >= 3) {
            if (CTextMarkup::BreakAt(m_Text, m_CaretIndex - 3)) {
                if (!crossed) {
                    m_CaretIndex -= CTextMarkup::BreakLength;
                    again = crossed = true;
                }
            } else if (CTextMarkup::OpenerAt(m_Text, m_CaretIndex - 3) >= 0) {
                m_CaretIndex -= CTextMarkup::OpenerLength;
                again = true;
            }
        }
        if (m_CaretIndex >= 4 && CTextMarkup::CloserAt(m_Text, m_CaretIndex - 4) >= 0) {
            m_CaretIndex -= CTextMarkup::CloserLength;
            again = true;
        }
    }
    if (m_CaretIndex > 0 && !crossed)
        --m_CaretIndex;
    // At the start of a centred paragraph the caret stands inside it.
    if (m_CaretIndex > 3 && CTextMarkup::BreakAt(m_Text, m_CaretIndex - 3) && CTextMarkup::IsAt(m_Text, m_CaretIndex, "<c>"))
        m_CaretIndex += CTextMarkup::OpenerLength;
}

void CTextBox::MoveRight()
{
    const int length = m_Text.GetLength();
    bool again = true;
    bool crossed = false;
    while (again) {
        again = false;
        if (CTextMarkup::BreakAt(m_Text, m_CaretIndex)) {
            m_CaretIndex += CTextMarkup::BreakLength;
            crossed = true;
            if (CTextMarkup::IsAt(m_Text, m_CaretIndex, "<c>"))
                m_CaretIndex += CTextMarkup::OpenerLength;
            break;
        }
        if (CTextMarkup::OpenerAt(m_Text, m_CaretIndex) >= 0) {
            m_CaretIndex += CTextMarkup::OpenerLength;
            again = true;
        }
        if (CTextMarkup::CloserAt(m_Text, m_CaretIndex) >= 0) {
            m_CaretIndex += CTextMarkup::CloserLength;
            again = true;
        }
    }
    if (m_CaretIndex < length && !crossed)
        ++m_CaretIndex;
}

// Backspace takes the character before the caret, or a whole line break,
// stepping back over the tags in between.
void CTextBox::DeleteBackward()
{
    if (m_CaretIndex <= 0)
        return;
    for (;;) {
        if (m_CaretIndex >= 3 && CTextMarkup::OpenerAt(m_Text, m_CaretIndex - 3) >= 0)
            m_CaretIndex -= CTextMarkup::OpenerLength;
        else if (m_CaretIndex >= 4 && CTextMarkup::CloserAt(m_Text, m_CaretIndex - 4) >= 0)
            m_CaretIndex -= CTextMarkup::CloserLength;
        else
            break;
    }
    const int count = m_CaretIndex >= 3 && CTextMarkup::BreakAt(m_Text, m_CaretIndex - 3) ? CTextMarkup::BreakLength : 1;
    if (m_CaretIndex > 0) {
        const int at = std::max(0, m_CaretIndex - count);
        m_Text.Delete(at, m_CaretIndex - at);
        m_CaretIndex = at;
    }
    for (;;) {
        if (m_CaretIndex > 3 && CTextMarkup::OpenerAt(m_Text, m_CaretIndex - 3) >= 0)
            m_CaretIndex -= CTextMarkup::OpenerLength;
        else if (m_CaretIndex > 4 && CTextMarkup::CloserAt(m_Text, m_CaretIndex - 4) >= 0)
            m_CaretIndex -= CTextMarkup::CloserLength;
        else
            break;
    }
}

// Delete takes the character after the caret, or a whole line break, past
// the tags in between; the caret stays where it was.
void CTextBox::DeleteForward()
{
    int at = m_CaretIndex;
    for (;;) {
        if (CTextMarkup::OpenerAt(m_Text, at) >= 0)
            at += CTextMarkup::OpenerLength;
        else if (CTextMarkup::CloserAt(m_Text, at) >= 0)
            at += CTextMarkup::CloserLength;
        else
            break;
    }
    if (at < m_Text.GetLength())
        m_Text.Delete(at, CTextMarkup::BreakAt(m_Text, at) ? CTextMarkup::BreakLength : 1);
}
