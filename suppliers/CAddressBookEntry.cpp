/*
 * Fills an address book entry from one row's values and counts its non-empty detail texts, which
 * Height uses to size an expanded card.
 */
#include "suppliers/CAddressBookEntry.h"

void CAddressBookEntry::SetFields(int id, const CString& name, const CString& serviceType, const CString& address1,
                                  const CString& address2, const CString& address3, const CString& zip,
                                  const CString& state, const CString& country, const CString& phone,
                                  const CString& email, const CString& website, const CString& notes)
{
    m_ID = id;
    m_Name = name;
    m_ServiceType = serviceType;
    // Sets the inherited CAddress fields in one assignment; the state and zip arguments become the
    // county and postcode that DetailCount reads.
    Address() = {address1, address2, address3, state, zip, phone};
    m_Country = country;
    m_Email = email;
    m_Website = website;
    m_MyNotes = notes;
    // A refilled entry starts unselected and collapsed, although a default-constructed one is
    // expanded; hover and layout fields keep their values.
    m_Selected = false;
    m_Expanded = false;
    m_HasDetails = false;
}

int CAddressBookEntry::DetailCount() const
{
    int count = 0;
    // Name, service type and notes are not counted. With Address1, postcode and phone set the
    // count is 3, so an expanded card is 22 + 45 + 6 = 73 high.
    for (const CString* text : {&m_Address1, &m_Address2, &m_Address3, &m_County, &m_Country, &m_Postcode, &m_Phone,
                                &m_Email, &m_Website})
        count += text->IsEmpty() ? 0 : 1;
    return count;
}
