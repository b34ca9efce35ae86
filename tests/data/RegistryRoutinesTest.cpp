/*
 * Tests the registry-style routines against a settings file kept in a CTempFolder. A value written
 * under kProgramKey can be read back, counted, enumerated and removed, and a failed read leaves
 * its output untouched. Paths under another root, or with no backslash, are refused.
 */
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(RegistryRoutines, RoundTripIntoTheSettingsFile)
{
    CTempFolder temp;
    CString result = "untouched";
    EXPECT_NE(RegReadString(kProgramKey, "Updated", &result), kRegOk);
    EXPECT_EQ(result, "untouched");
    EXPECT_EQ(RegWriteString(kProgramKey, "Updated", "1"), kRegOk);
    // The first write creates the settings file under the temporary folder's config directory.
    EXPECT_TRUE(std::filesystem::exists(temp.Path() + "/config/Kestrovan/Orvanta.conf"));
    EXPECT_EQ(RegReadString(kProgramKey, "Updated", &result), kRegOk);
    EXPECT_EQ(result, "1");
    EXPECT_EQ(RegWriteString(kProgramKey, "InstallPath", "/home/zoë/Orvanta Plans"), kRegOk);
    EXPECT_EQ(GetInstallPath(), "/home/zoë/Orvanta Plans");
    // Every test folder starts with the two web-site addresses.
    EXPECT_EQ(RegCountValues(kProgramKey), 4);
    CString name, data;
    EXPECT_EQ(RegEnumValueAt(kProgramKey, 0, &name, &data), kRegOk);
    EXPECT_FALSE(name.IsEmpty());
    RegRemoveValue(kProgramKey, "Updated");
    // What remains is the two addresses and InstallPath.
    EXPECT_EQ(RegCountValues(kProgramKey), 3);
}

TEST(RegistryRoutines, OnlyTheMachineRootIsKnown)
{
    CTempFolder temp;
    CString result = "same";
    EXPECT_NE(RegWriteString("HKEY_CURRENT_USER\\SOFTWARE\\X", "A", "1"), kRegOk);
    EXPECT_NE(RegReadString("HKEY_CURRENT_USER\\SOFTWARE\\X", "A", &result), kRegOk);
    EXPECT_NE(RegReadString("NoBackslash", "A", &result), kRegOk);
    // None of the refused reads wrote into result.
    EXPECT_EQ(result, "same");
}
