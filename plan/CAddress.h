#pragma once
// An address as the plan keeps it for a family, a guest or a company of the
// address book: three lines, the county (the address book's "State"), the
// postcode (its "Zip") and the phone. The records and popups that hold one
// derive from it, so an address is copied and handed on whole.

#include "platform/text/CString.h"

struct CAddress {
    CString m_Address1;
    CString m_Address2;
    CString m_Address3;
    CString m_County;
    CString m_Postcode;
    CString m_Phone;

    // The address part of whatever holds one.
    CAddress& Address() { return *this; }
    const CAddress& Address() const { return *this; }
};
