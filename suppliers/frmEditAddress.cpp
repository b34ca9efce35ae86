/*
 * Edit popup for one address-book company: the boxes start from this object's own fields, and
 * Accept writes them to row m_ID.
 */
#include "suppliers/frmEditAddress.h"

#include "plan/addressbook/CAddressBookChanges.h"

frmEditAddress::frmEditAddress(CWnd* parent) : frmAddressPopup(parent, "Edit Address", "EDIT ADDRESS") {}

CAddressFields frmEditAddress::Presets() const
{
    return *this;
}

bool frmEditAddress::Store(const CAddressFields& fields)
{
    return CAddressBookChanges::EditAddress(m_ID, fields);
}
