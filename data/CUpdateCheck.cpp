/*
 * Parses version texts into floats and reads the installed version from the registry. The two
 * globals start at zero and false.
 */
#include "data/CUpdateCheck.h"

#include "data/RegistryRoutines.h"

#include <cmath>

float g_LatestVersion = 0.0f;
bool g_UpdateOffered = false;

float CUpdateCheck::VersionFromText(const CString& text)
{
    float version = static_cast<float>(text.ToDouble());
    // An infinite or NaN parse, such as from a huge number, gives 0 like an unreadable text.
    return std::isfinite(version) ? version : 0.0f;
}

float CUpdateCheck::InstalledVersion()
{
    CString text;
    RegReadString(kProgramKey, "Version", &text);
    return VersionFromText(text);
}
