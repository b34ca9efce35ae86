#pragma once
// The address book's changes to the plan: a company typed in, edited,
// given a note or taken off, and a supplier of the directory kept. Each is
// one change; a failed one leaves the plan as it was.

#include "plan/addressbook/CAddressFields.h"

class CAddressBookChanges {
public:
    // A company typed in, at the end of the list. The new row's id, or -1.
    static int AddAddress(const CAddressFields& fields);
    static bool EditAddress(int id, const CAddressFields& fields);
    // An empty note deletes the note.
    static bool StoreNote(int id, const CString& note);
    static bool RemoveAddress(int id);

    // A supplier found in the directory, with the country it was found in;
    // it takes no place in the list's order. The new row's id, or -1.
    static int AddSupplier(const CAddressFields& fields, const CString& country);
};
