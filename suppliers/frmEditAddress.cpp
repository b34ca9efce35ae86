#include "suppliers/frmEditAddress.h"

#include "plan/addressbook/CAddressBookChanges.h"

frmEditAddress::frmEditAddress(CWnd* parent) : frmAddressPopup(parent, "Edit Address", "EDIT ADDRESS") {}

frmAddressPopup::CAddressFields frmEditAddress::Presets() const
{
    return {m_CompanyName, m_ServiceOffered, m_Address1, m_Address2, m_Address3,
            m_State,       m_Zip,            m_Phone,    m_Email,    m_WebAddress};
}

bool frmEditAddress::Store(const CAddressFields& fields)
{
    return CAddressBookChanges::EditAddress(m_ID, fields);
}
