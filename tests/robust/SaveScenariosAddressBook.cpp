// The address book's saves under the kill loop: a company added, edited,
// given a note and removed.

#include "CSaveScenarios.h"
#include "PlanWrites.h"

#include "plan/addressbook/CAddressBookChanges.h"

namespace {

CAddressFields Company(const std::string& name)
{
    CAddressFields fields;
    fields.m_CompanyName = CString(name);
    fields.m_ServiceOffered = "Cakes";
    fields.m_Address1 = "1 High St";
    fields.m_Phone = "0123";
    return fields;
}

std::string CountNamed(CDbConnection& plan, const std::string& name, long long expected)
{
    return ExpectCount(plan, "SELECT count(*) AS n FROM ServicesAddresses WHERE Name=?", {name}, expected);
}

CSaveScenarios::Add added({
    {"add an address", [](int n) { return CAddressBookChanges::AddAddress(Company(KillName(n, "Address"))) > 0; },
     [](CDbConnection& plan, int n) { return CountNamed(plan, KillName(n, "Address"), 1); }},
    {"edit an address",
     [](int n) {
         const int id = CAddressBookChanges::AddAddress(Company(KillName(n, "Unedited")));
         return id > 0 && CAddressBookChanges::EditAddress(id, Company(KillName(n, "Edited")));
     },
     [](CDbConnection& plan, int n) {
         return CountNamed(plan, KillName(n, "Edited"), 1) + CountNamed(plan, KillName(n, "Unedited"), 0);
     }},
    {"note an address",
     [](int n) {
         const int id = CAddressBookChanges::AddAddress(Company(KillName(n, "Noted")));
         return id > 0 && CAddressBookChanges::StoreNote(id, CString(KillName(n, "Note")));
     },
     [](CDbConnection& plan, int n) {
         return ExpectCount(plan, "SELECT count(*) AS n FROM ServicesAddresses WHERE Name=? AND MyNotes=?",
                            {KillName(n, "Noted"), KillName(n, "Note")}, 1);
     }},
    {"remove an address",
     [](int n) {
         const int id = CAddressBookChanges::AddAddress(Company(KillName(n, "Removed")));
         return id > 0 && CAddressBookChanges::RemoveAddress(id);
     },
     [](CDbConnection& plan, int n) { return CountNamed(plan, KillName(n, "Removed"), 0); }},
});

} // namespace
