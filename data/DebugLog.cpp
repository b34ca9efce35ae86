/*
 * Writes each debug line to standard error, tagged and newline-ended.
 */
#include "data/DebugLog.h"

#include <cstdio>

void WriteDebugLog(const CString& line)
{
    std::string text = "Orvanta: " + line.ToUtf8() + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}
