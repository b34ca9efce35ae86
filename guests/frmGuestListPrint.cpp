// The guest list on paper and in a text file: every family with its guests,
// whatever is expanded on the screen, then the guests of no family. The
// line texts are the same in both; on paper a name line too long for the
// page is cut with "...", one line a name.

#include "guests/frmGuestList.h"

#include "framework/CListPrintFonts.h"

namespace {

// Appends part after a separator when text comes before it.
void AppendPart(CString& line, const CString& separator, const CString& part)
{
    if (part.IsEmpty())
        return;
    if (!line.IsEmpty())
        line += separator;
    line += part;
}

constexpr UINT NAME_LINE = DT_SINGLELINE | DT_END_ELLIPSIS;

} // namespace

CString frmGuestList::FamilyHeading(const CFamilyRecord& family)
{
    return family.m_FamilyName + " Family";
}

CString frmGuestList::FamilyAddressLine(const CFamilyRecord& family)
{
    CString line = family.m_Address1;
    AppendPart(line, " ", family.m_Address2);
    AppendPart(line, ", ", family.m_Address3);
    AppendPart(line, ", ", family.m_County);
    if (!family.m_Phone.IsEmpty())
        line += "   -    Phone:" + family.m_Phone;
    return line;
}

CString frmGuestList::GuestLine(const CGuestRecord& guest)
{
    CString line = "      ";
    if (!guest.m_FirstName.IsEmpty())
        line += guest.m_FirstName + " ";
    if (!guest.m_MiddleNames.IsEmpty())
        line += guest.m_MiddleNames + " ";
    line += guest.m_LastName;
    return line;
}

CString frmGuestList::UngroupedGuestLine(const CGuestRecord& guest)
{
    CString line = GuestLine(guest);
    if (!guest.m_Phone.IsEmpty())
        line += "   -   " + guest.m_Phone;
    return line;
}

void frmGuestList::PrintList()
{
    if (!PrintBegin("Guest List", false))
        return;
    CDC& dc = m_Print.m_PrintDC;
    CListPrintFonts fonts(&dc);

    CFont* oldFont = dc.SelectObject(&fonts.m_Title);
    PrintLine("Guest List", DT_CENTER);
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        dc.SelectObject(&fonts.m_Heading);
        PrintLine(" ", 0);
        PrintLine(FamilyHeading(family), NAME_LINE);
        PrintLine(FamilyAddressLine(family), 0);
        for (int j = 0; j < family.m_GuestCount; ++j) {
            dc.SelectObject(&fonts.m_Body);
            PrintLine(GuestLine(family.m_Guests[j]), NAME_LINE);
        }
    }
    PrintLine(" ", 0);
    dc.SelectObject(&fonts.m_Heading);
    PrintLine("Ungrouped Guests", 0);
    for (int k = 0; k < m_UngroupedCount; ++k) {
        dc.SelectObject(&fonts.m_Body);
        PrintLine(UngroupedGuestLine(m_UngroupedGuests[k]), NAME_LINE);
    }
    dc.SelectObject(oldFont);
    PrintEnd();
}

void frmGuestList::PrintListToFile()
{
    if (!ExportBegin("Guest List"))
        return;
    ExportLine("Guest List");
    for (int i = 0; i < m_FamilyCount; ++i) {
        const CFamilyRecord& family = m_Families[i];
        ExportRule();
        ExportLine(" ");
        ExportLine(FamilyHeading(family));
        ExportLine(FamilyAddressLine(family));
        for (int j = 0; j < family.m_GuestCount; ++j)
            ExportLine(GuestLine(family.m_Guests[j]));
    }
    ExportRule();
    ExportLine(" ");
    ExportLine("Ungrouped Guests");
    for (int k = 0; k < m_UngroupedCount; ++k)
        ExportLine(UngroupedGuestLine(m_UngroupedGuests[k]));
    ExportRule();
    ExportEnd();
}
