#pragma once
// The layout walk shared by painting, caret placement and the hit tests: the
// text read run by run, each run fitted into the rest of its 16-pixel row.
// Internal to the text box's own source files.

#include "textbox/CTextBox.h"

struct CTextBox::CLayoutPiece {
    int first = 0;      // where the run's tags begin
    int runStart = 0;   // the run's first character
    int indexAfter = 0; // after the piece; the part that did not fit is given back
    bool isBreak = false;
    CString piece;      // the fitted part, spaces at the start of a row removed
    int trimmed = 0;    // how many such spaces
    BYTE cut = 0;       // the piece ends its row
    int row = 0;
    int x0 = 0;         // pixels used on the row before the piece
    int left = 0;       // screen x of the piece
    int top = 0;        // screen y of its row
    int width = 0;
    CTextStyle style;

    // Characters of the piece that lie before index (0 .. piece length).
    int CountBefore(int index) const
    {
        const int n = index - runStart - trimmed;
        return n < 0 ? 0 : (n > piece.GetLength() ? piece.GetLength() : n);
    }
};

// Calls visit(piece) for every piece in order until it returns false.
// Returns the number of rows laid out.
template <class Visit>
int CTextBox::WalkLayout(Visit&& visit)
{
    ClearRunFlags();
    ITextMeasurer& measurer = Measurer();
    const int length = m_Text.GetLength();
    int index = 0;
    int row = 0;
    int lineX = 0;
    int centre = 0;
    while (index < length) {
        CLayoutPiece p;
        p.first = index;
        int skipped = 0;
        const CString run = NextRun(index, skipped);
        p.runStart = p.first + skipped;
        p.isBreak = run == CTextMarkup::Break();
        if (p.isBreak)
            p.cut = 1;
        // A row is centred as a whole, as it starts: a "</c>" within the row
        // must not draw the rest over its centred start. An empty row of a
        // centred paragraph has its middle there.
        if (lineX == 0)
            centre = m_RunCentred ? (m_TextRect.Width() - MeasureLineWidth(p.first)) / 2 : 0;
        p.x0 = lineX;
        if (!p.isBreak && !run.IsEmpty()) {
            p.piece = Fit(run, lineX, p.cut, measurer);
            index -= run.GetLength() - p.piece.GetLength();
        }
        p.indexAfter = index;
        p.row = row;
        p.left = m_TextRect.left + p.x0 + centre;
        p.top = m_TextRect.top + RowHeight * row - m_ScrollY;
        p.trimmed = TrimRowStart(p.piece, p.x0);
        p.style = RunStyle();
        p.width = measurer.TextWidth(p.piece, p.style);
        if (!visit(p))
            return row + 1;
        if (p.cut) {
            ++row;
            lineX = 0;
        } else {
            lineX += p.width;
        }
    }
    return row + 1;
}
