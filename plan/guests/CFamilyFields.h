#pragma once
// A family's name, address and phone as the family popups take them.

#include "platform/text/CString.h"

struct CFamilyFields {
    CString m_FamilyName;
    CString m_Address1;
    CString m_Address2;
    CString m_Address3;
    CString m_County;
    CString m_Postcode;
    CString m_Phone;
};

// One member of the quick-add family popup: added as invited ("Unsent") to
// every event, seated, not vegetarian.
struct CQuickMember {
    CString m_FirstName;
    CString m_LastName;
    CString m_Child; // "Yes" or "No"
};
