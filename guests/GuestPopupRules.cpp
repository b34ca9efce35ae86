/*
 * Shared rules and lists for the guest popups: how the seating box reacts to the reception boxes,
 * the family input check, the item lists for the combo boxes, the family boxes' keys and labels,
 * and the shared notices.
 */
#include "guests/GuestPopupRules.h"

#include "framework/CDateLists.h"

const CFamilyBox FAMILY_BOXES[7] = {
    {"FamilyName", "Family Name:"}, {"Address1", "House Name/No:"}, {"Address2", "Street:"},
    {"Address3", "Local Area:"},    {"County", "City/County:"},     {"Postcode", "Zip/Postcode:"},
    {"Phone", "Phone Number:"},
};

const char* const GUEST_NOT_SAVED = "The change could not be saved. Please try again.";
const char* const GUEST_INVITE_NOTICE =
    "You must invite this guest to one of your events (service, reception or evening reception)";

bool SeatingAfterPress(bool receptionBefore, bool eveningBefore, bool reception, bool evening, bool seating)
{
    // Newly ticking Reception with seating off ticks it: (false, x, true, x, false) gives true.
    if (reception && !receptionBefore && !seating)
        return true;
    // Unticking Reception when the evening was not ticked before drops seating: before (true,
    // false), press gives (false, false, seating true) and false.
    if (!reception && !eveningBefore && seating)
        seating = false;
    // The same for the evening, judged by the reception's state before the press.
    if (!evening && !receptionBefore && seating)
        seating = false;
    return seating;
}

CString FamilyInputsNotice(const CString& familyName, const CString& address1, const CString& address2,
                           const CString& address3, const CString& county)
{
    if (familyName.IsEmpty())
        return "Please complete the 'Family Name' field.";
    // Fails only when all four are blank; the postcode and phone are not checked.
    if (address1.IsEmpty() && address2.IsEmpty() && address3.IsEmpty() && county.IsEmpty())
        return "Please complete at least one of the following fields:\r\n\r\nAddress1\r\nAddress2\r\nAddress3\r\n"
               "City\\County.";
    return CString();
}

CStringArray BirthdayDayItems()
{
    return CDateLists::DayItems(false);
}

CStringArray BirthdayMonthItems()
{
    CStringArray months = CDateLists::MonthItems();
    // Index 10 is the eleventh month; this spelling matches the stored rows and
    // BirthdayMonthNumber.
    months[10] = "Novemeber"; // as the rows have always stored it
    return months;
}

CStringArray GuestTitleItems()
{
    CStringArray items;
    for (const char* title : {"Mr", "Miss", "Ms", "Mrs", "Master"})
        items.Add(title);
    return items;
}

CStringArray YesNoItems()
{
    CStringArray items;
    items.Add("Yes");
    items.Add("No");
    return items;
}

CStringArray InvitationStatusItems()
{
    CStringArray items;
    for (const char* status : {"Unsent", "Sent", "Accepted", "Declined"})
        items.Add(status);
    return items;
}
