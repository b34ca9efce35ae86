/*
 * Writes the address book's rows of ServicesAddresses. Each public method opens its own
 * CWritingRoutine and runs its statements as one RunPlanChange transaction. Inserts go through
 * InsertRow, which gives back the new id or -1, and the other writes return RunPlanChange's result
 * directly.
 */
#include "plan/addressbook/CAddressBookChanges.h"

#include "platform/db/CWritingRoutine.h"

#include "plan/ListOrder.h"
#include "plan/PlanChange.h"

namespace {

// This is the table NextListIndex numbers; the statements below name it in their own text, so a
// rename must change both.
constexpr const char* TABLE = "ServicesAddresses";

// Runs one insert as a change; the new row's id, or -1.
int InsertRow(const std::function<std::int64_t(CDbConnection&)>& insert)
{
    // The id is set only inside the transaction. When the change fails, the function returns -1
    // without reading it, and on success the cast narrows the 64-bit id to int.
    std::int64_t id = -1;
    if (!RunPlanChange([&](CDbConnection& plan) { id = insert(plan); }))
        return -1;
    return static_cast<int>(id);
}

} // namespace

int CAddressBookChanges::AddAddress(const CAddressFields& f)
{
    // The routine is opened before the change, so RunPlanChange finds one already owning the
    // writes and adds none of its own; every method here does the same.
    const CWritingRoutine routine;
    return InsertRow([&f](CDbConnection& plan) {
        // A stored 9999 is a place never set: the list starts again at 0 after it.
        const int index = NextListIndex(plan, TABLE, UnsetIndex::None);
        // Country is written as an empty literal rather than bound, so the eleven parameters fill
        // the eleven placeholders in column order, with the list place last.
        return plan.ExecuteInsert(
            "INSERT INTO ServicesAddresses (Name, ServiceType, Address1, Address2, Address3, State, Zip, Country, "
            "Email, Phone, Website, MyIndex) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?)",
            {f.m_CompanyName, f.m_ServiceOffered, f.m_Address1, f.m_Address2, f.m_Address3, f.m_County, f.m_Postcode,
             f.m_Email, f.m_Phone, f.m_WebAddress, index});
    });
}

bool CAddressBookChanges::EditAddress(int id, const CAddressFields& f)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        // Country, MyIndex and MyNotes are left out of the SET list, so an edit keeps the
        // address's place and note; the id is bound last for the WHERE.
        plan.Execute("UPDATE ServicesAddresses SET Name=?, ServiceType=?, Address1=?, Address2=?, Address3=?, "
                     "State=?, Zip=?, Email=?, Phone=?, Website=? WHERE ID=?",
                     {f.m_CompanyName, f.m_ServiceOffered, f.m_Address1, f.m_Address2, f.m_Address3, f.m_County, f.m_Postcode,
                      f.m_Email, f.m_Phone, f.m_WebAddress, id});
    });
}

bool CAddressBookChanges::StoreNote(int id, const CString& note)
{
    const CWritingRoutine routine;
    return RunPlanChange([&](CDbConnection& plan) {
        plan.Execute("UPDATE ServicesAddresses SET MyNotes=? WHERE ID=?", {note, id});
    });
}

bool CAddressBookChanges::RemoveAddress(int id)
{
    const CWritingRoutine routine;
    return RunPlanChange([id](CDbConnection& plan) { plan.Execute("DELETE FROM ServicesAddresses WHERE ID=?", {id}); });
}

int CAddressBookChanges::AddSupplier(const CAddressFields& f, const CString& country)
{
    const CWritingRoutine routine;
    return InsertRow([&](CDbConnection& plan) {
        // Website comes before Phone in both the columns and the parameters, the reverse of
        // AddAddress, and MyIndex is not written.
        return plan.ExecuteInsert(
            "INSERT INTO ServicesAddresses (Name, ServiceType, Address1, Address2, Address3, State, Zip, Country, "
            "Email, Website, Phone) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {f.m_CompanyName, f.m_ServiceOffered, f.m_Address1, f.m_Address2, f.m_Address3, f.m_County, f.m_Postcode, country,
             f.m_Email, f.m_WebAddress, f.m_Phone});
    });
}
