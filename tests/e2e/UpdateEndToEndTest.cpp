// A newer version as a user meets it: the site's version page is above the
// installed version and a signing key is set; the title screen offers the
// update, the plan is backed up, the signed setup (a small script here) is
// downloaded, verified and started, and the planner ends.

#include "tests/support/CDesktop.h"

#include "platform/crypto/Ed25519.h"
#include "platform/db/CDbConnection.h"
#include "data/CDateUtil.h"
#include "data/CInstaller.h"
#include "data/CPlanBackup.h"
#include "data/RegistryRoutines.h"
#include "tests/support/CFakeSite.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/FixtureWrites.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PlannerEndToEnd, ASignedUpdateIsDownloadedVerifiedAndStarted)
{
    CTempFolder home;
    CDesktopSession session;
    std::string missing = session.Start();
    ASSERT_TRUE(missing.empty()) << missing;
    const CDesktop& desktop = session.Desktop();

    const CString install = CInstaller::EnsureInstalled();
    ASSERT_FALSE(install.IsEmpty());
    {
        CDbConnection plan;
        plan.Open(install.ToUtf8() + "/Database/Corvelle.mdb");
        FixtureExecute(plan, "UPDATE Settings SET Value1='1' WHERE Name='TitleScreenEntered'");
        FixtureExecute(plan, "UPDATE Settings SET Value1='Ireland' WHERE Name='Country'");
        // Not the first start today: no tip of the day comes before the offer.
        const CDate today = CDateUtil::TodayUtc();
        const std::pair<const char*, int> keys[] = {
            {"LastLocalUpdateYear", today.year}, {"LastLocalUpdateMonth", today.month}, {"LastLocalUpdateDay", today.day}};
        for (const auto& [key, value] : keys)
            FixtureExecute(plan, "INSERT INTO Settings (Type, Name, Value1) VALUES ('GENERAL', '" + std::string(key) + "', '" +
                         std::to_string(value) + "')");
        plan.Close();
    }
    const std::string marker = home.File("setup-ran");
    const std::string setup = "#!/bin/sh\ntouch '" + marker + "'\n";
    const crypto::CEd25519KeyPair maker = crypto::GenerateEd25519KeyPair();
    RegWriteString(kProgramKey, "UpdateSigningKey", crypto::EncodeBase64(maker.m_Public));
    RegWriteString(kProgramKey, "Version", "1.0");
    CFakeSite site;
    site.Serve("/images/cl.htm", "9.5#~");
    site.Serve("/Download/Orvanta Setup.exe", setup);
    site.Serve("/Download/Orvanta Setup.exe.sig", crypto::SignEd25519(maker.m_Private, setup));

    CChildProcess planner;
    ASSERT_TRUE(session.StartPlanner(planner));
    std::string offer = desktop.WaitForWindow("Update Available");
    ASSERT_FALSE(offer.empty()) << "the update was not offered";
    // The plan is copied first; a notice of the default size says so.
    const std::string notice = desktop.WaitForWindowOfSize(400, 280);
    ASSERT_FALSE(notice.empty()) << "no notice followed the backup";
    std::filesystem::create_directories(ORVANTA_ARTIFACTS);
    EXPECT_TRUE(desktop.SaveScreen(std::string(ORVANTA_ARTIFACTS) + "/e2e-update-offer.png"));
    desktop.Focus(notice);
    desktop.Key("Return");
    EXPECT_EQ(planner.Wait(E2E_WAIT_MS), 0) << "the planner did not end for the setup";

    EXPECT_TRUE(WaitUntil([&marker] { return std::filesystem::exists(marker); })) << "the setup did not run";
    CString version;
    RegReadString(kProgramKey, "Version", &version);
    EXPECT_EQ(version.ToDouble(), 9.5);
    EXPECT_TRUE(CPlanBackup::IsPlanFile(install + "/Database/Autosave.mdb"));
}
