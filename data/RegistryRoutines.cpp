/*
 * Maps each registry routine onto the platform settings store. The full path is split into its
 * root and subkey, and only the local-machine root is accepted. The store's true or false result
 * becomes a Windows-style status code. A path that fails to split gives kRegInvalidHandle, or
 * nothing or 0 for the routines that return no status.
 */
#include "data/RegistryRoutines.h"

#include "platform/registry/CRegistryStore.h"

namespace {

// Splits "ROOT\sub\key"; only HKEY_LOCAL_MACHINE is known.
bool SplitPath(const CString& path, CString& subKey)
{
    // Example: "HKEY_LOCAL_MACHINE\SOFTWARE\App" splits at the first backslash into the root and
    // subKey "SOFTWARE\App"; a path with no backslash fails.
    int slash = path.Find('\\');
    if (slash < 0)
        return false;
    if (path.Left(slash) != "HKEY_LOCAL_MACHINE")
        return false;
    subKey = path.Mid(slash + 1);
    return true;
}

// A value must fit the 2000-byte buffer with its terminating null.
constexpr int kReadBufferBytes = 2000;

} // namespace

std::int32_t RegWriteString(const CString& path, const CString& valueName, const CString& text)
{
    CString subKey;
    if (!SplitPath(path, subKey))
        return kRegInvalidHandle;
    return registry::WriteValue(subKey, valueName, text) ? kRegOk : kRegAccessDenied;
}

std::int32_t RegWriteStrings(const CString& path, const CStringArray& valueNames, const CStringArray& texts)
{
    CString subKey;
    if (!SplitPath(path, subKey))
        return kRegInvalidHandle;
    return registry::WriteValues(subKey, valueNames, texts) ? kRegOk : kRegAccessDenied;
}

std::int32_t RegReadString(const CString& path, const CString& valueName, CString* result)
{
    CString subKey;
    if (!SplitPath(path, subKey))
        return kRegInvalidHandle;
    CString value;
    if (!registry::ReadValue(subKey, valueName, value))
        return kRegNotFound;
    // The size is counted in UTF-8 bytes plus the null: 1999 bytes fit, while 2000 give
    // kRegMoreData and leave result untouched. A null result only tests whether the value exists.
    if (static_cast<int>(value.ToUtf8().size()) + 1 > kReadBufferBytes)
        return kRegMoreData;
    if (result)
        *result = value;
    return kRegOk;
}

void RegRemoveValue(const CString& path, const CString& valueName)
{
    CString subKey;
    if (SplitPath(path, subKey))
        registry::RemoveValue(subKey, valueName);
}

int RegCountValues(const CString& path)
{
    CString subKey;
    if (!SplitPath(path, subKey))
        return 0;
    return registry::ValueNames(subKey).GetSize();
}

std::int32_t RegEnumValueAt(const CString& path, int index, CString* name, CString* data)
{
    CString subKey;
    if (!SplitPath(path, subKey))
        return kRegInvalidHandle;
    // The names are read afresh on each call, so index counts within the key's current list.
    CStringArray names = registry::ValueNames(subKey);
    if (index < 0 || index >= names.GetSize())
        return 259; // ERROR_NO_MORE_ITEMS
    CString value;
    registry::ReadValue(subKey, names[index], value);
    if (name)
        *name = names[index];
    if (data)
        *data = value;
    return kRegOk;
}
