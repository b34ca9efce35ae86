/*
 * Writes one text export of a form. ExportBegin or ExportBeginAt opens m_ExportFile, the other
 * Export methods append text, spaces, CR LF line ends and 80-character rules to it, and ExportEnd
 * closes it. A failure to open or to close shows one notice that names the path.
 */
#include "framework/CTextExport.h"

#include "framework/CNotice.h"
#include "platform/dialogs/CFileDialog.h"

namespace {

const char* const EXPORT_FILTER = "Text File (*.txt)|*.txt|Word Document (*.doc)|*.doc|";
const char* const NOT_WRITTEN = "The file %s could not be written.";

} // namespace

bool CTextExport::ExportBegin(const CString&)
{
    // The dialog is a save dialog with ".txt" as its default extension, and it asks before
    // replacing a file. Both filter entries lead to the same plain-text writing.
    CFileDialog dialog(/*open*/ 0, ".txt", CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, EXPORT_FILTER, m_Owner);
    if (dialog.DoModal() != IDOK)
        return false;
    return ExportBeginAt(dialog.GetPathName());
}

bool CTextExport::ExportBeginAt(const CString& path)
{
    // modeCreate starts the file empty, so an export never adds to the end of an old file.
    if (m_ExportFile.Open(path, CFile::modeCreate | CFile::modeReadWrite))
        return true;
    ReportFailure(path);
    return false;
}

void CTextExport::ExportLine(const CString& text)
{
    m_ExportFile.Write(text);
    ExportNewLine();
}

int CTextExport::ExportText(const CString& text, int n)
{
    const CString part = text.Left(n);
    m_ExportFile.Write(part);
    return part.GetLength();
}

void CTextExport::ExportSpaces(int n)
{
    if (n > 0)
        m_ExportFile.Write(CString(' ', n));
}

void CTextExport::ExportNewLine()
{
    m_ExportFile.Write("\r\n", 2);
}

void CTextExport::ExportRule()
{
    ExportLine(CString('_', EXPORT_RULE_LENGTH));
}

void CTextExport::ExportDashRule()
{
    ExportLine(CString('-', EXPORT_RULE_LENGTH));
}

bool CTextExport::ExportEnd()
{
    if (!m_ExportFile.IsOpen())
        return false;
    // The path is read before Close, so the notice can still name the file after it is closed.
    const CString path = m_ExportFile.GetFilePath();
    if (m_ExportFile.Close())
        return true;
    ReportFailure(path);
    return false;
}

void CTextExport::ReportFailure(const CString& path)
{
    ShowNotice(m_Owner, CString::Formatted(NOT_WRITTEN, path));
}
