#pragma once
// A fresh install for one test: temporary XDG folders, the shipped
// databases and definition files installed into them, and both database
// connections open. Everything is closed and removed afterwards.

#include "CTempFolder.h"

#include "platform/text/CString.h"

#include <string>

class CTestInstall {
public:
    CTestInstall();
    ~CTestInstall();
    CTestInstall(const CTestInstall&) = delete;
    CTestInstall& operator=(const CTestInstall&) = delete;

    const CString& Folder() const { return m_folder; }
    // A file of the install's "Database" folder.
    std::string DatabaseFile(const std::string& name) const;

private:
    CTempFolder m_temp;
    CString m_folder;
};
