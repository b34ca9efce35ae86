#include "suppliers/frmAddAddress.h"

#include "data/DatabaseRoutines.h"

frmAddAddress::frmAddAddress(CWnd* parent) : frmAddressPopup(parent, "Add Address", "ADD AN ADDRESS") {}

void frmAddAddress::PositionWindow(BOOL show, UINT status)
{
    frmAddressPopup::PositionWindow(show, status);
    ClearInputs();
}

bool frmAddAddress::Store(const CAddressFields& f)
{
    int highest = -1;
    CDbRecordsetPtr rows = CreateRecordset();
    OpenRecordset(rows, "SELECT MyIndex FROM ServicesAddresses ORDER BY MyIndex");
    try {
        for (; rows->IsOpen() && !rows->IsEOF(); rows->MoveNext())
            highest = ReadFieldInt(*rows, "MyIndex");
    } catch (const CDbError&) {
    }
    if (highest == 9999)
        highest = -1;
    const std::int64_t id = InsertAndGetId(
        g_MainConnection,
        "INSERT INTO ServicesAddresses (Name, ServiceType, Address1, Address2, Address3, State, Zip, Country, Email, "
        "Phone, Website, MyIndex) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?)",
        {f.m_CompanyName, f.m_ServiceOffered, f.m_Address1, f.m_Address2, f.m_Address3, f.m_State, f.m_Zip, f.m_Email,
         f.m_Phone, f.m_WebAddress, highest + 1});
    if (id < 0)
        return false;
    m_NewID = static_cast<int>(id);
    return true;
}
