/*
 * The m_temp member is constructed before this body runs, so the install lands in its temporary
 * folders; teardown resets the current recordset, then closes both connections.
 */
#include "CTestInstall.h"

#include "data/CInstaller.h"
#include "data/DatabaseRoutines.h"

#include <stdexcept>

CTestInstall::CTestInstall()
{
    m_folder = CInstaller::EnsureInstalled();
    if (m_folder.IsEmpty())
        throw std::runtime_error("the shipped files could not be installed");
    g_MainConnection.Open(DatabaseFile("Corvelle.mdb"));
    g_AccountsConnection.Open(DatabaseFile("Accounts.mdb"));
}

CTestInstall::~CTestInstall()
{
    g_CurrentRecordset.reset();
    g_MainConnection.Close();
    g_AccountsConnection.Close();
}

std::string CTestInstall::DatabaseFile(const std::string& name) const
{
    return m_folder.ToUtf8() + "/Database/" + name;
}
