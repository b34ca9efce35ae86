// Reading the markup run by run and fitting runs into the width of a row.

#include "textbox/CTextBox.h"
#include "textbox/CDCTextMeasurer.h"

namespace {

int LeadingSpaces(const CString& text)
{
    int n = 0;
    while (n < text.GetLength() && text.GetAt(n) == L' ')
        ++n;
    return n;
}

} // namespace

CString CTextBox::NextRun(int& pos, int& skipped)
{
    const int start = pos;
    bool opened[CTextMarkup::StyleCount] = {};
    bool closed[CTextMarkup::StyleCount] = {};
    // One call never opens and closes the same style, so "<b></b>" yields an
    // empty run between the two tags.
    for (;;) {
        int style = CTextMarkup::OpenerAt(m_Text, pos);
        if (style >= 0) {
            if (closed[style])
                break;
            RunFlag(style) = 1;
            opened[style] = true;
            pos += CTextMarkup::OpenerLength;
            continue;
        }
        style = CTextMarkup::CloserAt(m_Text, pos);
        if (style >= 0) {
            if (opened[style])
                break;
            RunFlag(style) = 0;
            closed[style] = true;
            pos += CTextMarkup::CloserLength;
            continue;
        }
        break;
    }
    if (CTextMarkup::BreakAt(m_Text, pos)) {
        pos += CTextMarkup::BreakLength;
        skipped = pos - start;
        return CTextMarkup::Break();
    }
    skipped = pos - start;
    const int length = m_Text.GetLength();
    int end = pos;
    while (end < length && !CTextMarkup::TagAt(m_Text, end))
        ++end;
    CString run = m_Text.Mid(pos, end - pos);
    pos = end;
    return run;
}

CString CTextBox::DropLastWord(CString text)
{
    text.TrimRight(L' ');
    const int space = text.ReverseFind(L' ');
    return space < 0 ? CString() : text.Left(space);
}

CString CTextBox::FitRun(const CString& run, int lineX, BYTE& cut)
{
    return Fit(run, lineX, cut, Measurer());
}

CString CTextBox::NextLine(const CString& run, int lineX, BYTE& cut, ITextMeasurer& measurer)
{
    return Fit(run, lineX, cut, measurer);
}

// The longest prefix of the run that fits the rest of the row: whole words
// first, then characters. The result is always a prefix of the run, because
// the layout gives the rest back to the text by length.
CString CTextBox::Fit(const CString& run, int lineX, BYTE& cut, ITextMeasurer& measurer)
{
    cut = 1;
    if (run == CTextMarkup::Break())
        return CString();
    const int available = RowWidth() - lineX;
    const CTextStyle style = RunStyle();
    CString copy = run;
    for (;;) {
        if (measurer.TextWidth(copy, style) <= available) {
            cut = copy.GetLength() < run.GetLength() ? 1 : 0;
            return copy;
        }
        CString trimmed = copy;
        trimmed.TrimRight(L' ');
        if (!trimmed.IsEmpty() && trimmed.GetLength() < copy.GetLength()) {
            copy = trimmed; // trailing spaces may hang past the edge
            continue;
        }
        if (trimmed.IsEmpty())
            copy = copy.Left(copy.GetLength() - 1);
        else if (trimmed.Find(L' ', LeadingSpaces(trimmed)) >= 0)
            copy = DropLastWord(trimmed);
        else if (lineX > 0)
            copy.Empty(); // a lone word moves whole to the next row
        else
            copy = trimmed.Left(trimmed.GetLength() - 1); // a word wider than the row
        if (copy.IsEmpty()) {
            // At the start of a row at least one character is taken, so a
            // row narrower than one letter still moves on through the text.
            return lineX == 0 ? run.Left(1) : CString();
        }
    }
}

int CTextBox::MeasureRun(int start, ITextMeasurer& fit, ITextMeasurer& print, int right)
{
    (void)right; // single lines are measured whole, whatever the bound
    const BYTE saved[CTextMarkup::StyleCount] = {m_RunBold, m_RunItalic, m_RunUnderline, m_RunCentred};
    const int length = m_Text.GetLength();
    int used = 0;
    int total = 0;
    int index = start;
    while (index < length) {
        int skipped = 0;
        const CString run = NextRun(index, skipped);
        BYTE cut = 0;
        CString piece = run.IsEmpty() ? CString() : NextLine(run, used, cut, fit);
        if (used == 0 && piece != " ")
            piece.TrimLeft(L' ');
        // The print fonts have no underlined faces: underline adds no width.
        total += print.TextWidth(piece, CTextStyle{m_RunBold != 0, m_RunItalic != 0, false});
        if (cut)
            break;
        // Breaks are decided in the screen's units, as the box decides them.
        used += fit.TextWidth(piece, RunStyle());
    }
    for (int s = 0; s < CTextMarkup::StyleCount; ++s)
        RunFlag(s) = saved[s];
    return total;
}

CString CTextBox::NextLine(const CString& run, int lineX, BYTE& cut, CDC* dc)
{
    CDCTextMeasurer measurer(dc, CDCTextMeasurer::ScreenFonts());
    return Fit(run, lineX, cut, measurer);
}

int CTextBox::MeasureRun(int start, CDC* dc, int right)
{
    CFont regular, bold, italic, boldItalic;
    regular.CreatePointFont(90, "Arial", dc);
    bold.CreatePointFont(90, "Arial Bold", dc);
    italic.CreatePointFont(90, "Arial Italic", dc);
    boldItalic.CreatePointFont(90, "Arial Bold Italic", dc);
    // Underline has no face of its own in print: it adds no width.
    CFont* const printFonts[8] = {&regular, &bold, &italic, &boldItalic, &regular, &bold, &italic, &boldItalic};
    CDCTextMeasurer fit(dc, CDCTextMeasurer::ScreenFonts());
    CDCTextMeasurer print(dc, printFonts);
    return MeasureRun(start, fit, print, right);
}
