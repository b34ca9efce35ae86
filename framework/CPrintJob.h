#pragma once
// One print job of a form and the page model the list screens lay out on.
// The job goes to the default printer without a dialog, or, when no printer
// can take it, to "Orvanta - TITLE.pdf" in the documents folder (a notice
// then says why and names the file).
//
// Page model, in printer pixels: margins of a twentieth of the page width
// (left and right) and height (top and bottom); text runs from
// m_PrintMarginX to m_PrintPageWidth - m_PrintMarginX; m_PrintY is the
// running position below the top margin, 0 at the top of every page.
// Screens read the margins and page size to place their columns, and may
// set m_PrintY themselves. Texts are drawn in black on a transparent
// background with the font the screen selects into m_PrintDC.

#include "platform/print/CPrinterDC.h"
#include "platform/text/CString.h"

class CWnd;

class CPrintJob {
public:
    explicit CPrintJob(CWnd* owner = nullptr) : m_Owner(owner) {}

    // Opens the job and its first page. False when no printer and no PDF
    // could be prepared (a notice says so); the other calls then do nothing.
    bool PrintBegin(const CString& title, bool landscape);
    // A word-wrapped block at the position across the text width, on a new
    // page when it would reach the bottom margin; moves the position down by
    // its height. An empty text prints nothing.
    void PrintLine(const CString& text, UINT format);
    // As PrintLine, drawn from the left margin plus indent.
    void PrintLineIndented(const CString& text, int indent, UINT format);
    // As PrintLine, right-aligned with the right edge moved left by indent.
    void PrintLineRight(const CString& text, int indent, UINT format);
    // Draws a block at (left margin + xIndent, top margin + y) without a page
    // break and without moving the position; returns its height (0 when
    // empty). Table rows: several at the same y, then advance by the tallest.
    int PrintTextAt(const CString& text, int xIndent, int y, UINT format);
    // One line in a column of a table row: drawn at (left margin + xIndent,
    // top margin + y) and cut with "..." at width, so it never runs into the
    // next column or row; line breaks read as spaces. Returns the line's
    // height (0 when empty).
    int PrintCellAt(const CString& text, int xIndent, int y, int width);
    // The height the text needs across the text width with this format.
    int MeasurePrintText(const CString& text, UINT format);
    // A rule across the text width: black or grey, its pen a twelfth of an
    // 8-point line; the position moves down by eight pen widths.
    void PrintRule(bool black);
    // The longest leading part of the text, cut after a space, that fits on
    // one line of the text width less indent; the first word alone when not
    // even that fits. Never empty for a text that is not.
    CString PrintParagraph(const CString& text, int indent);
    // Ends the page and the document. False when the job failed (a notice
    // says so); after a PDF, a notice names the file and says why; a job
    // that waits in a paused queue is told as well.
    bool PrintEnd();

    // Ends the page and starts the next one, the position back at its top:
    // for screens that place their own lines (PrintTextAt).
    void PageBreak() { NewPage(); }

    bool IsPrinting() const { return m_Active; }

    CPrinterDC m_PrintDC;
    int m_PrintY = 0;
    int m_PrintMarginX = 0;
    int m_PrintMarginY = 0;
    int m_PrintPageWidth = 0;
    int m_PrintPageHeight = 0;

private:
    void PrintBlock(const CString& text, UINT format, int leftIndent, int rightIndent);
    void NewPage();
    bool Drawing() const { return m_Active && !m_Failed; }

    CWnd* m_Owner;
    bool m_Active = false; // between a successful PrintBegin and PrintEnd
    bool m_Failed = false; // a page could not be started; nothing more is drawn
};
