// The undo chain of a text box: each step keeps the span of the text that an
// edit changed, what the span held before, and the caret, selection and
// styles of before the edit.

#include "textbox/CTextBox.h"

#include <algorithm>

namespace {

int CommonPrefix(const CString& a, const CString& b)
{
    const int n = std::min(a.GetLength(), b.GetLength());
    int p = 0;
    while (p < n && a.GetAt(p) == b.GetAt(p))
        ++p;
    return p;
}

} // namespace

void CTextBox::BeginEdit()
{
    // Steps are positions in the text the box itself left; a text the form
    // assigned since then would be spliced at the wrong places.
    if (m_Text != m_UndoText)
        ForgetUndoSteps();
    SaveUndoSnapshot();
}

void CTextBox::ForgetUndoSteps()
{
    while (m_UndoTop) {
        CTextBoxUndoStep* older = m_UndoTop->m_Older;
        delete m_UndoTop;
        m_UndoTop = older;
    }
    m_UndoTop = new CTextBoxUndoStep;
    m_UndoText = m_Text;
}

void CTextBox::MarkUndoPrefix()
{
    const int p = CommonPrefix(m_UndoSnapshot.m_Text, m_Text);
    m_UndoTop->m_OldStart = p;
    m_UndoTop->m_NewStart = p;
}

void CTextBox::RecordUndoStep()
{
    const CString& before = m_UndoSnapshot.m_Text;
    CTextBoxUndoStep* s = m_UndoTop;
    MarkUndoPrefix();
    const int p = s->m_OldStart;
    // The common end is searched only after the common beginning.
    int j = before.GetLength() - 1;
    int k = m_Text.GetLength() - 1;
    while (j >= p && k >= p && before.GetAt(j) == m_Text.GetAt(k)) {
        --j;
        --k;
    }
    s->m_OldEnd = j + 1;
    s->m_NewEnd = k + 1;
    s->m_OldText = before.Mid(p, j + 1 - p);

    const CTextBoxSnapshot& snap = m_UndoSnapshot;
    s->m_CaretIndex = snap.m_CaretIndex;
    s->m_SelectionEnd = snap.m_SelectionEnd;
    const BYTE atStart[CTextMarkup::StyleCount] = {snap.m_BoldAtStart, snap.m_ItalicAtStart, snap.m_UnderlineAtStart,
                                                   snap.m_CentredAtStart};
    const BYTE atEnd[CTextMarkup::StyleCount] = {snap.m_BoldAtEnd, snap.m_ItalicAtEnd, snap.m_UnderlineAtEnd,
                                                 snap.m_CentredAtEnd};
    std::copy(std::begin(atStart), std::end(atStart), s->m_StylesAtStart);
    std::copy(std::begin(atEnd), std::end(atEnd), s->m_StylesAtEnd);
    s->m_CaretPoint = CPoint(snap.m_CaretX, snap.m_CaretY);
    s->m_SelEndPoint = CPoint(snap.m_SelEndX, snap.m_SelEndY);

    CTextBoxUndoStep* fresh = new CTextBoxUndoStep;
    fresh->m_Older = s;
    m_UndoTop = fresh;
    m_UndoText = m_Text;
}

void CTextBox::Undo()
{
    CTextBoxUndoStep* e = m_UndoTop;
    if (!e->m_Older)
        return;
    CTextBoxUndoStep* s = e->m_Older;
    m_UndoTop = s;
    delete e;

    // Positions beyond the text are clipped: before them lies the whole
    // text, after them nothing.
    const int length = m_Text.GetLength();
    const int start = std::clamp(s->m_NewStart, 0, length);
    const int end = std::clamp(s->m_NewEnd, start, length);
    m_Text = m_Text.Left(start) + s->m_OldText + m_Text.Mid(end);

    m_CaretIndex = s->m_CaretIndex;
    m_SelectionEnd = s->m_SelectionEnd;
    for (int style = 0; style < CTextMarkup::StyleCount; ++style) {
        StartFlag(style) = s->m_StylesAtStart[style];
        EndFlag(style) = s->m_StylesAtEnd[style];
    }
    m_CaretPoint = s->m_CaretPoint;
    m_SelEndPoint = s->m_SelEndPoint;
    m_UndoText = m_Text;
}
