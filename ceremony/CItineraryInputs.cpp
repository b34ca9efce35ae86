/*
 * Builds the two-digit hour and minute lists, reads a chosen two-digit value back as a number, and
 * turns Enter into accepting the popup.
 */
#include "ceremony/CItineraryInputs.h"

namespace {

CStringArray TwoDigitItems(int count, int step)
{
    CStringArray items;
    for (int i = 0; i < count; ++i)
        items.Add(CString::Formatted("%02d", i * step));
    return items;
}

} // namespace

CStringArray HourItems()
{
    return TwoDigitItems(24, 1);
}

CStringArray MinuteItems()
{
    return TwoDigitItems(12, 5);
}

int TwoDigitValue(const CString& text)
{
    if (text.GetLength() != 2 || !frmBase::IsAllDigits(text))
        return -1;
    return (text.GetAt(0) - L'0') * 10 + (text.GetAt(1) - L'0');
}

bool AcceptOnEnter(frmBase& popup, UINT key)
{
    if (key != VK_RETURN)
        return false;
    // A focused box keeps the Enter, so the description box can take it as a line break.
    for (CTextBox& box : popup.m_TextBoxes)
        if (box.m_Focused)
            return false;
    popup.OnAccept();
    return true;
}
