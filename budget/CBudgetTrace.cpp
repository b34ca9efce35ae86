/*
 * Opens the trace file when constructed, truncating it or appending to it by mode, writes each
 * line as UTF-8 ending in CR LF, and closes the file on destruction.
 */
#include "budget/CBudgetTrace.h"

#include "data/DatabaseRoutines.h"

CBudgetTrace::CBudgetTrace(EMode mode)
{
    m_File = std::fopen(Path().ToUtf8().c_str(), mode == EMode::Create ? "wb" : "ab");
}

CBudgetTrace::~CBudgetTrace()
{
    if (m_File)
        std::fclose(m_File);
}

CString CBudgetTrace::Path()
{
    return CString::Formatted("%s/log.txt", g_InstallPath);
}

void CBudgetTrace::Write(const CString& line)
{
    if (!m_File)
        return;
    const std::string text = line.ToUtf8() + "\r\n";
    std::fwrite(text.data(), 1, text.size(), m_File);
}
