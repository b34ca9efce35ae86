#pragma once
// A temporary folder for one test, removed afterwards, with the user's XDG
// folders pointed inside it so nothing touches the real home, the web
// sites' addresses pointed at a closed local port, and the print system at
// a socket where nothing listens (so nothing is printed on the machine's
// printers; CCupsScheduler starts one of the test's own).

#include <string>

class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
    std::string m_oldConfig, m_oldData, m_oldDocuments, m_oldPrintServer;
    bool m_hadConfig = false, m_hadData = false, m_hadDocuments = false, m_hadPrintServer = false;
};
