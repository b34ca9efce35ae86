// The address book's saves under the kill loop: a company added, edited,
// given a note and removed.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/addressbook/CAddressBookChanges.h"

namespace {

// Every scenario's company carries the same service, address and phone, so only the name tells
// changes apart. The checks look that name up in the Name column of ServicesAddresses.
CAddressFields Company(const std::string& name)
{
    CAddressFields fields;
    fields.m_CompanyName = CString(name);
    fields.m_ServiceOffered = "Cakes";
    fields.m_Address1 = "1 High St";
    fields.m_Phone = "0123";
    return fields;
}

// Counts the rows under this name and hands the count and the expectation to ExpectCount. The
// result is a string, so the checks below can join several of them with +.
std::string CountNamed(CDbConnection& plan, const std::string& name, long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM ServicesAddresses WHERE Name=?", {name}, expected);
}

// Each scenario gives a title, the routine names it exercises, a writer for change n that returns
// whether its change went through, and a check of the plan for that same n.
CSaveScenarios::Add added({
    {"add an address",
     {"CAddressBookChanges::AddAddress"},
     [](int n) { return CallRoutine([&] { return CAddressBookChanges::AddAddress(Company(KillName(n, "Address"))) > 0; }); },
     [](CDbConnection& plan, int n) { return CountNamed(plan, KillName(n, "Address"), 1); }},
    {"add a supplier's address from the directory",
     {"CAddressBookChanges::AddSupplier"},
     [](int n) {
         return CallRoutine([&] { return CAddressBookChanges::AddSupplier(Company(KillName(n, "Supplier")), "UK") > 0; });
     },
     [](CDbConnection& plan, int n) { return CountNamed(plan, KillName(n, "Supplier"), 1); }},
    {"edit an address",
     {"CAddressBookChanges::EditAddress"},
     [](int n) {
         // The address to edit is added before CallRoutine, so only the edit is the routine under
         // test. If the add fails, id > 0 stops the scenario before any edit.
         const int id = CAddressBookChanges::AddAddress(Company(KillName(n, "Unedited")));
         return id > 0 && CallRoutine([&] { return CAddressBookChanges::EditAddress(id, Company(KillName(n, "Edited"))); });
     },
     [](CDbConnection& plan, int n) {
         // Both counts must hold. "Edited" once with no "Unedited" left means the edit rewrote the
         // row rather than adding a second one.
         return CountNamed(plan, KillName(n, "Edited"), 1) + CountNamed(plan, KillName(n, "Unedited"), 0);
     }},
    {"note an address",
     {"CAddressBookChanges::StoreNote"},
     [](int n) {
         const int id = CAddressBookChanges::AddAddress(Company(KillName(n, "Noted")));
         return id > 0 && CallRoutine([&] { return CAddressBookChanges::StoreNote(id, CString(KillName(n, "Note"))); });
     },
     [](CDbConnection& plan, int n) {
         // Name and note are matched on the same row, so a note stored under another address does
         // not count.
         return ExpectCount(plan, "SELECT count(*) AS n FROM ServicesAddresses WHERE Name=? AND MyNotes=?",
                            {KillName(n, "Noted"), KillName(n, "Note")}, 1);
     }},
    {"remove an address",
     {"CAddressBookChanges::RemoveAddress"},
     [](int n) {
         // Removal runs only on an address this change added itself, so the count of 0 under its
         // name cannot be met by another change's rows.
         const int id = CAddressBookChanges::AddAddress(Company(KillName(n, "Removed")));
         return id > 0 && CallRoutine([&] { return CAddressBookChanges::RemoveAddress(id); });
     },
     [](CDbConnection& plan, int n) { return CountNamed(plan, KillName(n, "Removed"), 0); }},
});

} // namespace
