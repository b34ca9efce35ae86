#include "suppliers/frmEditAddress.h"

#include "data/DatabaseRoutines.h"

frmEditAddress::frmEditAddress(CWnd* parent) : frmAddressPopup(parent, "Edit Address", "EDIT ADDRESS") {}

frmAddressPopup::CAddressFields frmEditAddress::Presets() const
{
    return {m_CompanyName, m_ServiceOffered, m_Address1, m_Address2, m_Address3,
            m_State,       m_Zip,            m_Phone,    m_Email,    m_WebAddress};
}

bool frmEditAddress::Store(const CAddressFields& f)
{
    return ExecuteSql(g_MainConnection,
                      "UPDATE ServicesAddresses SET Name=?, ServiceType=?, Address1=?, Address2=?, Address3=?, "
                      "State=?, Zip=?, Email=?, Phone=?, Website=? WHERE ID=?",
                      {f.m_CompanyName, f.m_ServiceOffered, f.m_Address1, f.m_Address2, f.m_Address3, f.m_State,
                       f.m_Zip, f.m_Email, f.m_Phone, f.m_WebAddress, m_ID});
}
