#pragma once
// A company of the address book as the user types it: the ten texts of the
// address popups.

#include "platform/text/CString.h"

struct CAddressFields {
    CString m_CompanyName, m_ServiceOffered, m_Address1, m_Address2, m_Address3, m_State, m_Zip, m_Phone, m_Email,
        m_WebAddress;
};
