#pragma once
// One text export of a form: a file chosen in a save dialog, written line
// by line with CR LF line ends, fixed-width columns (ExportText and
// ExportSpaces) and 80-character rules. The file is written whole or not at
// all: it appears (or replaces the old one) only when ExportEnd finds every
// write done, and a failed export says so in one notice.

#include "platform/files/CFile.h"
#include "platform/text/CString.h"

class CWnd;

constexpr int EXPORT_RULE_LENGTH = 80;

class CTextExport {
public:
    explicit CTextExport(CWnd* owner = nullptr) : m_Owner(owner) {}

    // Asks for the file in a save dialog ("Text File" or "Word Document";
    // both get the same plain text). False when the user cancels, or when
    // the file cannot be opened (a notice says so). The title is not used.
    bool ExportBegin(const CString& title);
    // The same without the dialog, for a path chosen already.
    bool ExportBeginAt(const CString& path);

    void ExportLine(const CString& text);
    // Writes the first n characters of the text (all of it when shorter),
    // no line end; returns how many it wrote.
    int ExportText(const CString& text, int n);
    void ExportSpaces(int n);
    void ExportNewLine();
    void ExportRule();     // 80 underscores and a line end
    void ExportDashRule(); // 80 hyphens and a line end
    // Puts the file in place. False when any write failed (a notice says so
    // and nothing is left of the export).
    bool ExportEnd();

    CFile m_ExportFile;

private:
    void ReportFailure(const CString& path);

    CWnd* m_Owner;
};
