#pragma once
// Prints a formatted text (the text box's markup) on the form's print job:
// a centred heading and a blank line (none for an empty heading), then the text run by run in four
// 9-point Arial faces. Lines break where the text box on screen breaks
// them: each run is fitted with the box's own rule in screen pixels
// against the box's text rectangle, and only then drawn at its printer x.
// Underlined runs print without underline.

#include "framework/CPrintJob.h"
#include "textbox/CTextBox.h"

class CFormattedTextPrinter {
public:
    CFormattedTextPrinter(CPrintJob& job, CTextBox& box) : m_Job(job), m_Box(box) {}

    // Tests fit and measure with fixed-width measurers; null keeps the
    // fonts' own measures.
    void SetMeasurers(ITextMeasurer* fit, ITextMeasurer* print)
    {
        m_Fit = fit;
        m_PrintWidths = print;
    }
    // Prints the box's text up to length characters as the document title.
    // False when the job could not start (nothing is drawn then).
    bool Print(const CString& title, const CString& heading, int length);

private:
    CPrintJob& m_Job;
    CTextBox& m_Box;
    ITextMeasurer* m_Fit = nullptr;
    ITextMeasurer* m_PrintWidths = nullptr;
};

class frmBase;

// Prints the form's formatted text box (key) with a heading; the text ends
// at length characters.
void PrintFormattedText(frmBase& form, const CString& boxKey, const CString& title, const CString& heading,
                        int length);
// Writes the text to a text file the user chooses, without its tags: each
// "<r>" a line end, one line end after the last line.
void ExportFormattedText(frmBase& form, const CString& title, const CString& text);
