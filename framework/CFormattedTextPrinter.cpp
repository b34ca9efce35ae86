/*
 * Prints a text box's marked-up text on the form's print job, breaking lines where the box would
 * break them on screen. Each run is fitted with screen-font widths while the x where it is drawn
 * advances by printer-font widths, and centring is worked out again at the start of each line.
 * Text that does not fit on a line is read again by moving the position back. The file also has
 * entry points to print a box found by key and to export the plain text.
 */
#include "framework/CFormattedTextPrinter.h"

#include "framework/ElementLookup.h"
#include "framework/frmBase.h"
#include "textbox/CDCTextMeasurer.h"

namespace {

// A line's advance: the face's height and leading, and a seventh more.
int LineAdvance(CDC& dc)
{
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int h = metrics.tmHeight + metrics.tmExternalLeading;
    // For a 14-unit height and leading, the advance is 14 + 14 / 7 = 16.
    return h + h / 7;
}

} // namespace

bool CFormattedTextPrinter::Print(const CString& title, const CString& heading, int length)
{
    if (!m_Job.PrintBegin(title, false))
        return false;
    CDC& dc = m_Job.m_PrintDC;
    CFont regular, bold, italic, boldItalic, headingFont;
    regular.CreatePointFont(90, "Arial", &dc);
    bold.CreatePointFont(90, "Arial Bold", &dc);
    italic.CreatePointFont(90, "Arial Italic", &dc);
    boldItalic.CreatePointFont(90, "Arial Bold Italic", &dc);
    headingFont.CreatePointFont(120, "Arial Bold", &dc);
    // The last four entries repeat the first four, so a style index that includes underline still
    // lands on a face without underline.
    CFont* const faces[8] = {&regular, &bold, &italic, &boldItalic, &regular, &bold, &italic, &boldItalic};
    CDCTextMeasurer screenWidths(&dc, CDCTextMeasurer::ScreenFonts());
    CDCTextMeasurer printWidths(&dc, faces);
    ITextMeasurer& fit = m_Fit ? *m_Fit : screenWidths;
    ITextMeasurer& print = m_PrintWidths ? *m_PrintWidths : printWidths;

    // The run flags are cleared so the first run does not inherit the state of an earlier print.
    m_Box.m_RunBold = m_Box.m_RunItalic = m_Box.m_RunUnderline = m_Box.m_RunCentred = 0;
    CFont* oldFont = dc.SelectObject(&headingFont);
    dc.SetBkMode(TRANSPARENT);
    // Without a heading the text starts at the top margin.
    const int headingAdvance = heading.IsEmpty() ? 0 : LineAdvance(dc);
    if (!heading.IsEmpty()) {
        m_Job.PrintLine(heading, DT_CENTER);
        m_Job.PrintLine(" ", DT_LEFT);
    }

    const int marginX = m_Job.m_PrintMarginX;
    const int marginY = m_Job.m_PrintMarginY;
    const int pageWidth = m_Job.m_PrintPageWidth;
    const int pageHeight = m_Job.m_PrintPageHeight;
    int printX = 0;  // printer units drawn on the line
    int screenX = 0; // the same runs in screen pixels: where the box would be
    // The heading and the blank line after it each take one advance.
    int y = 2 * headingAdvance;
    int centreOffset = 0;
    int position = 0;
    while (position < length) {
        const int start = position;
        int skipped = 0;
        CString run = m_Box.NextRun(position, skipped);
        BYTE lineBreak = 0;
        if (run == CTextMarkup::Break()) {
            run.Empty();
            lineBreak = 1;
        } else if (screenX == 0) {
            centreOffset = 0;
            if (m_Box.m_RunCentred)
                centreOffset = (pageWidth - m_Box.MeasureRun(start, fit, print, pageWidth) - 2 * marginX) / 2;
        }
        BYTE cut = 0;
        CString piece = run.IsEmpty() ? CString() : m_Box.NextLine(run, screenX, cut, fit);
        lineBreak = lineBreak || cut;
        // What did not fit is read again, on the next line.
        position -= run.GetLength() - piece.GetLength();

        const CTextStyle style{m_Box.m_RunBold != 0, m_Box.m_RunItalic != 0, false};
        dc.SelectObject(faces[CDCTextMeasurer::FontIndex(style)]);
        if (screenX == 0 && piece != " ")
            piece.TrimLeft(L' ');
        CRect place(printX + marginX, y + marginY, pageWidth - marginX, y + marginY + 500);
        if (m_Box.m_RunCentred)
            place.left += centreOffset;
        if (!piece.IsEmpty())
            dc.DrawText(piece, &place, 0);

        if (lineBreak) {
            y += LineAdvance(dc);
            printX = 0;
            screenX = 0;
            // A new page starts when the next line would come within twice the margin of the page
            // bottom.
            if (y + 2 * marginY >= pageHeight) {
                m_Job.PageBreak();
                y = 0;
            }
        } else {
            printX += print.TextWidth(piece, style);
            // The screen width includes the underline, so the breaks follow the box on screen.
            screenX += fit.TextWidth(piece, CTextStyle{style.bold, style.italic, m_Box.m_RunUnderline != 0});
        }
    }
    dc.SelectObject(oldFont);
    m_Job.PrintEnd();
    return true;
}

void PrintFormattedText(frmBase& form, const CString& boxKey, const CString& title, const CString& heading, int length)
{
    CTextBox* box = FindElementByKey(form.m_TextBoxes, boxKey);
    // When no box has the key, nothing is printed.
    if (!box)
        return;
    CFormattedTextPrinter printer(form.m_Print, *box);
    printer.Print(title, heading, length);
}

void ExportFormattedText(frmBase& form, const CString& title, const CString& text)
{
    // When the export does not start, nothing is written.
    if (!form.ExportBegin(title))
        return;
    form.ExportLine(CTextMarkup::PlainText(text));
    form.ExportEnd();
}
