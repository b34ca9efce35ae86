#pragma once
// One row of ServicesAddresses as the address book holds it, with where
// the last paint put it and its links. Its State and Zip are the address's
// county and postcode.

#include "plan/CAddress.h"
#include "platform/types/WinTypes.h"

class CAddressBookEntry : public CAddress {
public:
    void SetFields(int id, const CString& name, const CString& serviceType, const CString& address1,
                   const CString& address2, const CString& address3, const CString& zip, const CString& state,
                   const CString& country, const CString& phone, const CString& email, const CString& website,
                   const CString& notes);
    // How many of the nine detail texts are not empty.
    int DetailCount() const;
    // The card's height: 22 collapsed; expanded 22, 15 a detail, and 6.
    int Height() const { return m_Expanded ? 22 + 15 * DetailCount() + 6 : 22; }

    int m_ID = 0;
    CString m_Name;
    bool m_Selected = false;
    CString m_MyNotes;
    CString m_ServiceType;
    CString m_Email;
    CString m_Website;
    CString m_Country;
    bool m_Hover = false;
    bool m_Expanded = true;
    int m_Bottom = 0;
    int m_Top = 0;
    bool m_HasDetails = false;
    CRect m_EmailRect;
    CRect m_WebRect;
    bool m_EmailHover = false;
    bool m_WebHover = false;
};
