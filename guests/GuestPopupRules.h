#pragma once
// Rules and lists the guest popups share.

#include "platform/text/CArray.h"
#include "platform/text/CString.h"

// What the seating box shows after a press: ticking Reception ticks it, and
// it does not stay ticked while neither reception is ticked. The other
// reception's state is taken from before the press, as the popups always
// have.
bool SeatingAfterPress(bool receptionBefore, bool eveningBefore, bool reception, bool evening, bool seating);

// The notice for a family's name and address, or empty when they will do:
// a name, and one of the address lines or the county (blanks count).
CString FamilyInputsNotice(const CString& familyName, const CString& address1, const CString& address2,
                           const CString& address3, const CString& county);

// The birthday lists: "1" to "31", and the months as the guest rows store
// them (the eleventh spelt "Novemeber").
CStringArray BirthdayDayItems();
CStringArray BirthdayMonthItems();
CStringArray GuestTitleItems();
CStringArray YesNoItems();
CStringArray InvitationStatusItems();

// The family popups' seven boxes from the top: the name, then the address.
struct CFamilyBox {
    const char* m_Key;
    const char* m_Label;
};
extern const CFamilyBox FAMILY_BOXES[7];

// The one notice of a change that could not be written.
extern const char* const GUEST_NOT_SAVED;
extern const char* const GUEST_INVITE_NOTICE;
