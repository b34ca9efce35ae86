/*
 * Makes the test's folder, then saves four environment variables, with whether each was set,
 * before pointing them inside it; the destructor restores them the same way and then removes the
 * folder.
 */
#include "CTempFolder.h"

#include "CFakeSite.h"
#include "data/RegistryRoutines.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Keeps a set-but-empty variable apart from an unset one, so Restore can unset a variable that was
// missing before.
void Save(const char* name, std::string& value, bool& had)
{
    const char* v = std::getenv(name);
    had = v != nullptr;
    if (v)
        value = v;
}

void Restore(const char* name, const std::string& value, bool had)
{
    if (had)
        setenv(name, value.c_str(), 1);
    else
        unsetenv(name);
}

} // namespace

CTempFolder::CTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX").string();
    // mkdtemp replaces the six X's in the string's own buffer and creates the folder, so pattern
    // then holds its path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
    Save("XDG_CONFIG_HOME", m_oldConfig, m_hadConfig);
    Save("XDG_DATA_HOME", m_oldData, m_hadData);
    Save("XDG_DOCUMENTS_DIR", m_oldDocuments, m_hadDocuments);
    Save("CUPS_SERVER", m_oldPrintServer, m_hadPrintServer);
    std::filesystem::create_directories(m_path + "/config");
    std::filesystem::create_directories(m_path + "/data");
    std::filesystem::create_directories(m_path + "/Documents");
    setenv("XDG_CONFIG_HOME", (m_path + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_path + "/data").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (m_path + "/Documents").c_str(), 1);
    setenv("CUPS_SERVER", (m_path + "/no-print-system.sock").c_str(), 1);
    // Nothing leaves the machine: the web sites are a local port where
    // nothing listens, unless the test starts a fake site.
    RegWriteString(kProgramKey, "SiteAddress", CLOSED_SITE_ADDRESS);
    RegWriteString(kProgramKey, "MakerSiteAddress", CLOSED_SITE_ADDRESS);
}

CTempFolder::~CTempFolder()
{
    Restore("XDG_CONFIG_HOME", m_oldConfig, m_hadConfig);
    Restore("XDG_DATA_HOME", m_oldData, m_hadData);
    Restore("XDG_DOCUMENTS_DIR", m_oldDocuments, m_hadDocuments);
    Restore("CUPS_SERVER", m_oldPrintServer, m_hadPrintServer);
    // The error_code form keeps remove_all from throwing in a destructor; a failed removal is
    // ignored.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}
