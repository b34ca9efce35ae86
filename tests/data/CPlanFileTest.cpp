// Start-up's check of a plan file: a plan that another program holds for a
// moment is busy, not damaged, so it is never moved aside; a file moved
// aside never replaces an earlier one.

#include "data/CPlanFile.h"
#include "data/CDateUtil.h"
#include "data/DatabaseRoutines.h"

#include "tests/support/CTestInstall.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(CPlanFile, APlanAnotherProgramHoldsIsBusyNotDamaged)
{
    CTestInstall install;
    std::string plan = install.DatabaseFile("Corvelle.mdb");
    EXPECT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Sound);
    // The other program keeps its write lock until it lets go.
    FixtureSql(g_MainConnection, "PRAGMA locking_mode=EXCLUSIVE");
    ASSERT_TRUE(FixtureSql(g_MainConnection, "INSERT INTO Families (FamilyName) VALUES ('Held')"));
    EXPECT_EQ(CPlanFile::CheckPlan(plan.c_str()), CPlanFile::State::Busy);
}

TEST(CPlanFile, AFileMovedAsideKeepsEveryEarlierCopy)
{
    CTestInstall install;
    CDateUtil::SetFixedNow(1718366400); // 14 June 2024, 12:00:00
    std::string folder = install.Folder().ToUtf8() + "/Database";
    std::vector<std::string> moved;
    for (int n = 0; n < 2; ++n) {
        std::string path = folder + "/Corvelle.mdb";
        std::ofstream(path, std::ios::trunc) << "copy " << n;
        moved.push_back(CPlanFile::MoveAside(path.c_str()).ToUtf8());
    }
    CDateUtil::ClearFixedNow();
    EXPECT_EQ(moved[0], folder + "/Corvelle damaged 2024-06-14 12-00-00.mdb");
    EXPECT_EQ(moved[1], folder + "/Corvelle damaged 2024-06-14 12-00-00 (2).mdb");
    std::ifstream first(moved[0]);
    std::string text;
    std::getline(first, text);
    EXPECT_EQ(text, "copy 0");
}
