#include "data/CVersionUpgrade.h"

#include "platform/files/CPaths.h"
#include "platform/files/CResourceFile.h"
#include "data/CProgramVersion.h"
#include "data/DatabaseRoutines.h"
#include "data/DebugLog.h"
#include "data/SchemaUpgrade.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct CDefinition {
    const char* file;
    const char* tag;
    CString installed;
    CString staged; // the program's own file, written beside the installed one
    std::string text;
};

// The whole file; empty when it is missing or unreadable.
std::string WholeFile(const CString& path)
{
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Remove(const CString& path)
{
    std::error_code ec;
    std::filesystem::remove(path.ToUtf8(), ec);
}

} // namespace

CVersionUpgrade::Result CVersionUpgrade::Run(const CString& installFolder)
{
    CProgramVersion::RecordIfOlder();
    CString database = paths::Join(installFolder, "Database");
    CDefinition definitions[] = {{kMainDefinitionFile, kMainDatabaseTag, {}, {}, {}},
                                 {kAccountsDefinitionFile, kAccountsDatabaseTag, {}, {}, {}}};
    bool changed = false;
    for (CDefinition& d : definitions) {
        d.installed = paths::Join(database, d.file);
        d.staged = d.installed + ".new";
        if (!resources::Read(d.file, d.text)) {
            WriteDebugLog(CString("upgrade: cannot read ") + d.file);
            return Result::Failed;
        }
        changed = changed || d.text != WholeFile(d.installed);
    }
    // Most starts find nothing new and write nothing (a file left by a
    // start that was cut short goes).
    if (!changed) {
        for (CDefinition& d : definitions)
            Remove(d.staged);
        return Result::NothingNew;
    }
    // The program's files are written beside the installed ones; each takes
    // its place once its database holds what it defines.
    for (CDefinition& d : definitions) {
        if (!resources::CopyTo(d.file, d.staged)) {
            WriteDebugLog(CString("upgrade: cannot write ") + d.staged);
            for (CDefinition& other : definitions)
                Remove(other.staged);
            return Result::Failed;
        }
    }

    bool upgraded = true;
    for (CDefinition& d : definitions) {
        CDbConnection* connection = ConnectionForTag(d.tag);
        bool done = connection && connection->IsOpen() && ApplySchemaText(d.text, d.tag);
        std::error_code ec;
        if (done)
            std::filesystem::rename(d.staged.ToUtf8(), d.installed.ToUtf8(), ec);
        if (!done || ec) {
            WriteDebugLog(CString("upgrade: ") + d.file + " was not applied");
            Remove(d.staged);
            upgraded = false;
        }
    }
    return upgraded ? Result::Upgraded : Result::Failed;
}
