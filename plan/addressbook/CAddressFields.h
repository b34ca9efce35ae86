#pragma once
// A company of the address book as the user types it: the ten texts of the
// address popups.

#include "plan/CAddress.h"

struct CAddressFields : CAddress {
    CString m_CompanyName, m_ServiceOffered, m_Email, m_WebAddress;
};
