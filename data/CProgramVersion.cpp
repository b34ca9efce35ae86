/*
 * Gives the built-in version text and writes it to the registry value "Version" unless the stored
 * value already parses as equal or newer.
 */
#include "data/CProgramVersion.h"

#include "data/CUpdateCheck.h"
#include "data/RegistryRoutines.h"

CString CProgramVersion::Text()
{
    return ORVANTA_PROGRAM_VERSION;
}

void CProgramVersion::RecordIfOlder()
{
    CString recorded;
    // A failed read or an empty value counts as unknown, so the current version is written.
    const bool known = RegReadString(kProgramKey, "Version", &recorded) == kRegOk && !recorded.IsEmpty();
    if (known && CUpdateCheck::VersionFromText(recorded) >= CUpdateCheck::VersionFromText(Text()))
        return;
    RegWriteString(kProgramKey, "Version", Text());
}
