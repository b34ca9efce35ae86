/*
 * Supplies the add step for the shared address popup: Store inserts the fields as a new
 * address-book row and keeps its ID.
 */
#include "suppliers/frmAddAddress.h"

#include "plan/addressbook/CAddressBookChanges.h"

frmAddAddress::frmAddAddress(CWnd* parent) : frmAddressPopup(parent, "Add Address", "ADD AN ADDRESS") {}

void frmAddAddress::PositionWindow(BOOL show, UINT status)
{
    frmAddressPopup::PositionWindow(show, status);
    // Runs after the base has positioned the window, so a reused popup shows none of the earlier
    // entry.
    ClearInputs();
}

bool frmAddAddress::Store(const CAddressFields& fields)
{
    const int id = CAddressBookChanges::AddAddress(fields);
    // A negative ID means the insert failed, and m_NewID keeps its previous value.
    if (id < 0)
        return false;
    m_NewID = id;
    return true;
}
