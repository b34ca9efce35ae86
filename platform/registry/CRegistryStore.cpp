/*
 * Reads and writes named values in an INI file under the user's config folder, with backslash
 * sub-key paths treated as nested settings groups. Each call opens the file anew through
 * QSettings, so nothing is cached between calls. Writes and removals sync before returning and
 * report the file's status.
 */
#include "platform/registry/CRegistryStore.h"

#include "platform/files/CPaths.h"

#include <QSettings>

namespace registry {

namespace {

// Backslash paths become settings groups; the path is looked up afresh on
// every call so tests can move XDG_CONFIG_HOME.
QString Group(const CString& subKey)
{
    QString g = subKey.q();
    // "SOFTWARE\A\B\" becomes "SOFTWARE/A/B": backslashes are turned to slashes, then trailing
    // slashes are dropped.
    g.replace('\\', '/');
    while (g.endsWith('/'))
        g.chop(1);
    return g;
}

} // namespace

CString StoreFile()
{
    return paths::UserConfigFolder() + "/Kestrovan/Orvanta.conf";
}

bool ReadValue(const CString& subKey, const CString& name, CString& value)
{
    QSettings s(StoreFile().q(), QSettings::IniFormat);
    QString key = Group(subKey) + "/" + name.q();
    // Testing first tells an absent value (false) apart from one stored empty (true, with an empty
    // string).
    if (!s.contains(key))
        return false;
    value = CString(s.value(key).toString());
    return true;
}

bool WriteValue(const CString& subKey, const CString& name, const CString& value)
{
    CStringArray names, values;
    names.Add(name);
    values.Add(value);
    return WriteValues(subKey, names, values);
}

bool WriteValues(const CString& subKey, const CStringArray& names, const CStringArray& values)
{
    paths::MakeFolders(paths::UserConfigFolder() + "/Kestrovan");
    QSettings s(StoreFile().q(), QSettings::IniFormat);
    // Names and values are paired by index up to the shorter array, and all of them go out in the
    // one sync below.
    for (int i = 0; i < names.GetSize() && i < values.GetSize(); ++i)
        s.setValue(Group(subKey) + "/" + names[i].q(), values[i].q());
    s.sync();
    return s.status() == QSettings::NoError;
}

bool RemoveValue(const CString& subKey, const CString& name)
{
    QSettings s(StoreFile().q(), QSettings::IniFormat);
    QString key = Group(subKey) + "/" + name.q();
    if (!s.contains(key))
        return false;
    s.remove(key);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool KeyExists(const CString& subKey)
{
    QSettings s(StoreFile().q(), QSettings::IniFormat);
    // The comma operator enters the group before its keys and subgroups are listed.
    return s.childGroups().size() > 0 && !Group(subKey).isEmpty() &&
           (s.beginGroup(Group(subKey)), !s.childKeys().isEmpty() || !s.childGroups().isEmpty());
}

CStringArray ValueNames(const CString& subKey)
{
    CStringArray names;
    QSettings s(StoreFile().q(), QSettings::IniFormat);
    s.beginGroup(Group(subKey));
    for (const QString& k : s.childKeys())
        names.Add(CString(k));
    return names;
}

} // namespace registry
