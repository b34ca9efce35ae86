/*
 * Runs CInstaller::EnsureInstalled inside a CTempFolder. A first start copies the shipped files
 * and records InstallPath and the version, a later start leaves the user's plan alone, and an
 * InstallPath already in the settings is used as given.
 */
#include "data/CInstaller.h"
#include "data/CProgramVersion.h"
#include "data/CSettingsSwitches.h"
#include "data/RegistryRoutines.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(Installer, FirstStartInstallsAndASecondChangesNothing)
{
    CTempFolder temp;
    bool shipped = false;
    // The first argument may be null when the caller does not ask whether this was a reinstall;
    // shipped reports whether the files were copied on this call.
    CString folder = CInstaller::EnsureInstalled(nullptr, &shipped);
    EXPECT_TRUE(shipped);
    ASSERT_EQ(folder, CString((temp.Path() + "/data/Orvanta").c_str()));
    CString recorded;
    EXPECT_EQ(RegReadString(kProgramKey, "InstallPath", &recorded), kRegOk);
    EXPECT_EQ(recorded, folder);
    // The version goes with it, so the settings popup shows its number.
    EXPECT_EQ(CSettingsSwitches::VersionText(), "Version " + CProgramVersion::Text());
    EXPECT_EQ(CProgramVersion::Text(), "1.0");
    std::string db = folder.ToUtf8() + "/Database/";
    for (const char* name : CInstaller::kShippedFiles)
        EXPECT_TRUE(std::filesystem::exists(db + name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.ToUtf8() + "/BannerImages"));

    // The user's plan is never overwritten by a later start.
    std::ofstream(db + "Corvelle.mdb", std::ios::app) << "user data";
    // The size is taken after appending, so an equal size afterwards shows the second start did
    // not copy the shipped plan back over the user's.
    auto size = std::filesystem::file_size(db + "Corvelle.mdb");
    EXPECT_EQ(CInstaller::EnsureInstalled(nullptr, &shipped), folder);
    EXPECT_FALSE(shipped);
    EXPECT_EQ(std::filesystem::file_size(db + "Corvelle.mdb"), size);

    // A plan put back beside the user's accounts file is no fresh install.
    std::filesystem::remove(db + "Corvelle.mdb");
    bool reinstalled = false;
    // Corvelle.mdb is gone but Accounts.mdb remains, so the plan comes back with reinstalled set
    // and shipped left false.
    EXPECT_EQ(CInstaller::EnsureInstalled(&reinstalled, &shipped), folder);
    EXPECT_TRUE(reinstalled);
    EXPECT_FALSE(shipped);
}

TEST(Installer, AnInstallPathAlreadySetIsUsed)
{
    CTempFolder temp;
    std::string chosen = temp.Path() + "/elsewhere";
    RegWriteString(kProgramKey, "InstallPath", chosen.c_str());
    EXPECT_EQ(CInstaller::EnsureInstalled(), CString(chosen.c_str()));
    EXPECT_TRUE(std::filesystem::exists(chosen + "/Database/Accounts.mdb"));
}
