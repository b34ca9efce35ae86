/*
 * Converts between the "<r>" tag and CR LF by plain replacement on a copy, leaving the input
 * unchanged.
 */
#include "framework/LineBreakTags.h"

CString LineBreaksToCrLf(const CString& text)
{
    CString converted = text;
    converted.Replace("<r>", "\r\n");
    return converted;
}

CString CrLfToLineBreaks(const CString& text)
{
    CString converted = text;
    converted.Replace("\r\n", "<r>");
    return converted;
}
