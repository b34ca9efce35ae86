#pragma once
// A family's name, address and phone as the family popups take them.

#include "plan/CAddress.h"

struct CFamilyFields : CAddress {
    CFamilyFields() = default;
    // In the order of the family's columns: the name, then the address.
    CFamilyFields(const CString& familyName, const CString& address1, const CString& address2,
                  const CString& address3, const CString& county, const CString& postcode, const CString& phone)
        : CAddress{address1, address2, address3, county, postcode, phone}, m_FamilyName(familyName)
    {
    }

    CString m_FamilyName;
};

// One member of the quick-add family popup: added as invited ("Unsent") to
// every event, seated, not vegetarian.
struct CQuickMember {
    CString m_FirstName;
    CString m_LastName;
    CString m_Child; // "Yes" or "No"
};
