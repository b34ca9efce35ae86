/*
 * Prints text to the default printer, tracking a cursor m_PrintY measured from the top margin.
 * PrintBegin opens the document and its first page. The Print calls measure and draw text and move
 * the cursor on, and NewPage starts a fresh page. A page that fails after the start only sets
 * m_Failed. PrintEnd then reports that failure once, or names the file the print DC saved instead
 * of printing, in a notice to m_Owner.
 */
#include "framework/CPrintJob.h"

#include "framework/CNotice.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

#include <algorithm>

namespace {

const char* const NOT_PRINTED = "The document could not be printed.";
const char* const FOLDER_NOT_WRITTEN = "The document could not be printed: the folder %s could not be written.";
const char* const SAVED_AS_PDF = "There is no printer on this computer, so the document was saved as %s";
const char* const SAVED_NO_DEFAULT = "No printer is chosen as the default, so the document was saved as %s";
const char* const SAVED_MISSING_DEFAULT = "The default printer \"%s\" does not exist, so the document was saved as %s";
const char* const SAVED_NOT_RUNNING = "The print system is not running, so the document was saved as %s";
const char* const SAVED_UNREACHABLE = "The print server %s cannot be reached, so the document was saved as %s";
const char* const SAVED_NO_ANSWER = "The print system did not answer, so the document was saved as %s";
const char* const SAVED_REFUSED = "The printer refused the document, so it was saved as %s";
const char* const SAVED_REFUSED_BECAUSE = "The printer refused the document (%s), so it was saved as %s";
const char* const QUEUE_PAUSED =
    "The printer is paused; the document waits in its queue and prints when it is resumed.";
const COLORREF RULE_GREY = 0xC0C0C0;

CString NotPrintedNotice(const CPrintOutcome& outcome)
{
    // Only an unwritable folder gets a message of its own; every other failure reads the same.
    if (!outcome.unwritableFolder.IsEmpty())
        return CString::Formatted(FOLDER_NOT_WRITTEN, outcome.unwritableFolder);
    return NOT_PRINTED;
}

CString SavedNotice(const CPrintOutcome& outcome, const CString& file)
{
    // PrintEnd calls this only after an output file was written. Printed, Paused and NoPrinter
    // fall through to the plain saved-as text.
    switch (outcome.result) {
    case CPrintResult::NoDefault:
        return CString::Formatted(SAVED_NO_DEFAULT, file);
    case CPrintResult::MissingDefault:
        return CString::Formatted(SAVED_MISSING_DEFAULT, outcome.missingDefault, file);
    case CPrintResult::NotRunning:
        return CString::Formatted(SAVED_NOT_RUNNING, file);
    case CPrintResult::Unreachable:
        return CString::Formatted(SAVED_UNREACHABLE, outcome.server, file);
    case CPrintResult::NoAnswer:
        return CString::Formatted(SAVED_NO_ANSWER, file);
    case CPrintResult::Refused:
        if (!outcome.reason.IsEmpty())
            return CString::Formatted(SAVED_REFUSED_BECAUSE, outcome.reason, file);
        return CString::Formatted(SAVED_REFUSED, file);
    case CPrintResult::Printed:
    case CPrintResult::Paused:
    case CPrintResult::NoPrinter:
        break;
    }
    return CString::Formatted(SAVED_AS_PDF, file);
}

} // namespace

bool CPrintJob::PrintBegin(const CString& title, bool landscape)
{
    // Reset before anything can fail, so after a failed begin the calls that check m_Active return
    // at once.
    m_Active = false;
    m_Failed = false;
    m_PrintY = 0;
    if (!m_PrintDC.CreateDefault(landscape)) {
        ShowNotice(m_Owner, NotPrintedNotice(m_PrintDC.GetOutcome()));
        return false;
    }
    m_PrintPageWidth = m_PrintDC.GetDeviceCaps(HORZRES);
    m_PrintPageHeight = m_PrintDC.GetDeviceCaps(VERTRES);
    // Each margin is a twentieth of the page: a page 4800 pixels wide gets 240 on each side.
    m_PrintMarginX = m_PrintPageWidth / 20;
    m_PrintMarginY = m_PrintPageHeight / 20;
    m_PrintDC.SetTextColor(RGB(0, 0, 0));
    m_PrintDC.SetBkMode(TRANSPARENT);
    // Both the document and its first page must start. If either fails, the document is aborted
    // and nothing is left open.
    if (m_PrintDC.StartDoc(CString::Formatted("Orvanta - %s", title)) <= 0 || m_PrintDC.StartPage() <= 0) {
        m_PrintDC.AbortDoc();
        ShowNotice(m_Owner, NOT_PRINTED);
        return false;
    }
    m_Active = true;
    return true;
}

void CPrintJob::NewPage()
{
    // When Drawing() is false the printer is not touched, but the cursor still goes back to the
    // top.
    if (Drawing() && (m_PrintDC.EndPage() <= 0 || m_PrintDC.StartPage() <= 0))
        m_Failed = true;
    m_PrintY = 0;
}

void CPrintJob::PrintBlock(const CString& text, UINT format, int leftIndent, int rightIndent)
{
    if (text.IsEmpty() || !m_Active)
        return;
    format |= DT_WORDBREAK;
    CRect measure(m_PrintMarginX, 0, m_PrintPageWidth - m_PrintMarginX, m_PrintPageHeight);
    // DT_CALCRECT measures without drawing. The height is that of the text wrapped at the full
    // width between the margins, even when the indents narrow the drawn rectangle.
    const int height = m_PrintDC.DrawText(text, &measure, format | DT_CALCRECT);
    // A block that reaches the bottom margin goes to a new page; on a page
    // still empty it stays (cut at the margin), so no page is left blank.
    if (m_PrintY > 0 && m_PrintY + height + 2 * m_PrintMarginY >= m_PrintPageHeight)
        NewPage();
    // Example of the page-break test: page 6000 high, margin 300, cursor 5000 and a block 500 high
    // give 5000 + 500 + 600 = 6100 ≥ 6000, so the block starts a new page at the top margin.
    CRect place(m_PrintMarginX + leftIndent, m_PrintMarginY + m_PrintY, m_PrintPageWidth - m_PrintMarginX - rightIndent,
                m_PrintPageHeight - m_PrintMarginY);
    if (Drawing())
        m_PrintDC.DrawText(text, &place, format);
    // The cursor moves on by the measured height even when nothing was drawn, so the layout is the
    // same either way.
    m_PrintY += height;
}

void CPrintJob::PrintLine(const CString& text, UINT format)
{
    PrintBlock(text, format, 0, 0);
}

void CPrintJob::PrintLineIndented(const CString& text, int indent, UINT format)
{
    PrintBlock(text, format, indent, 0);
}

void CPrintJob::PrintLineRight(const CString& text, int indent, UINT format)
{
    // Here indent narrows the rectangle from the right, so the text ends indent pixels before the
    // right margin.
    PrintBlock(text, format | DT_RIGHT, 0, indent);
}

int CPrintJob::PrintTextAt(const CString& text, int xIndent, int y, UINT format)
{
    if (text.IsEmpty() || !m_Active)
        return 0;
    format |= DT_WORDBREAK;
    const CRect place(m_PrintMarginX + xIndent, m_PrintMarginY + y, m_PrintPageWidth - m_PrintMarginX,
                      m_PrintPageHeight - m_PrintMarginY);
    CRect measure = place;
    // Draws at the given y without moving the cursor; the returned height is for the caller to
    // place what follows.
    const int height = m_PrintDC.DrawText(text, &measure, format | DT_CALCRECT);
    if (Drawing()) {
        CRect draw = place;
        m_PrintDC.DrawText(text, &draw, format);
    }
    return height;
}

int CPrintJob::PrintCellAt(const CString& text, int xIndent, int y, int width)
{
    if (text.IsEmpty() || !m_Active)
        return 0;
    CRect place(m_PrintMarginX + xIndent, m_PrintMarginY + y, m_PrintMarginX + xIndent + std::max(0, width),
                m_PrintPageHeight - m_PrintMarginY);
    // A text of several lines reads on, its breaks as spaces.
    CString line = text;
    line.Replace("\r\n", " ");
    line.Replace("\r", " ");
    line.Replace("\n", " ");
    // Keeps the cell to one line, cut with an ellipsis at its width; a negative width is taken as
    // 0.
    const UINT format = DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS;
    // When not drawing, DT_CALCRECT gives the same height without any output.
    if (!Drawing())
        return m_PrintDC.DrawText(line, &place, format | DT_CALCRECT);
    return m_PrintDC.DrawText(line, &place, format);
}

int CPrintJob::MeasurePrintText(const CString& text, UINT format)
{
    CRect measure(m_PrintMarginX, 0, m_PrintPageWidth - m_PrintMarginX, m_PrintPageHeight);
    return m_PrintDC.DrawText(text, &measure, format | DT_CALCRECT);
}

void CPrintJob::PrintRule(bool black)
{
    if (!m_Active)
        return;
    CFont font;
    font.CreatePointFont(80, "Arial", &m_PrintDC);
    CFont* oldFont = m_PrintDC.SelectObject(&font);
    // The pen is a twelfth of an 8-point line's height. The rule is drawn four pen widths below
    // the cursor, and the cursor moves on eight. Example: a 48-pixel line gives a 4-pixel pen, a
    // rule 16 below the cursor and 32 of advance.
    const int penWidth = MeasurePrintText("Test Line", 0) / 12;
    if (Drawing()) {
        CPen pen(PS_SOLID, penWidth, black ? RGB(0, 0, 0) : RULE_GREY);
        CPen* oldPen = m_PrintDC.SelectObject(&pen);
        const int y = m_PrintMarginY + m_PrintY + 4 * penWidth;
        m_PrintDC.MoveTo(m_PrintMarginX, y);
        m_PrintDC.LineTo(m_PrintPageWidth - m_PrintMarginX, y);
        m_PrintDC.SelectObject(oldPen);
    }
    m_PrintY += 8 * penWidth;
    // The 8-point font was selected only to size the pen, and it is put back before it goes out of
    // scope.
    m_PrintDC.SelectObject(oldFont);
}

// Returns, without drawing, the longest run of whole leading words that fits the line; a first
// word wider than the line comes back alone. Example: if "one two three" is too wide but "one two"
// fits, the result is "one two " with its trailing space.
CString CPrintJob::PrintParagraph(const CString& text, int indent)
{
    // Never below 0: an empty leading word then always fits, so the part
    // returned for a text that is not empty is never empty.
    const int available = std::max(0, m_PrintPageWidth - 2 * m_PrintMarginX - indent);
    CString line;
    bool wordTaken = false;
    int p = 0;
    for (;;) {
        const int space = text.Find(' ', p);
        const CString word = space < 0 ? text.Mid(p) : text.Mid(p, space - p);
        const CString before = line;
        line += word;
        if (m_PrintDC.GetTextExtent(line).cx > available)
            return wordTaken ? before : word;
        // Once the line has reached the text's length, the whole text fits.
        if (line.GetLength() >= text.GetLength())
            return text;
        line += ' ';
        p += word.GetLength() + 1;
        wordTaken = true;
    }
}

bool CPrintJob::PrintEnd()
{
    if (!m_Active)
        return false;
    // Cleared first, so a second PrintEnd returns false whatever happens below.
    m_Active = false;
    // A page that failed earlier aborts the whole document, even if closing would succeed. After a
    // failed EndPage, EndDoc is not tried.
    if (m_Failed || m_PrintDC.EndPage() <= 0 || m_PrintDC.EndDoc() <= 0) {
        m_PrintDC.AbortDoc();
        ShowNotice(m_Owner, NotPrintedNotice(m_PrintDC.GetOutcome()));
        return false;
    }
    // An output file means the print DC saved the document instead of printing, and the notice
    // says where. A paused queue is reported only when nothing was saved.
    if (!m_PrintDC.GetOutputFile().IsEmpty())
        ShowNotice(m_Owner, SavedNotice(m_PrintDC.GetOutcome(), m_PrintDC.GetOutputFile()));
    else if (m_PrintDC.GetOutcome().result == CPrintResult::Paused)
        ShowNotice(m_Owner, QUEUE_PAUSED);
    return true;
}
