// The updater: the signature check, the bar, and downloads that start
// nothing unless both files arrive whole after a backup of the plan.

#include "online/frmUpdateAvailable.h"

#include "framework/CNotice.h"
#include "online/CSetupDownload.h"
#include "platform/crypto/Ed25519.h"
#include "shell/CStartupState.h"
#include "data/CPlanBackup.h"
#include "data/CSetupHandOver.h"
#include "data/CSignedSetupVerifier.h"
#include "data/RegistryRoutines.h"

#include "COnlineFixture.h"

#include <filesystem>
#include <fstream>

namespace {

// These are the bytes each test serves and signs as the setup file.
const std::string SETUP = "#!/bin/sh\necho installed\n";

class frmUpdateAvailableTest : public COnlineFixture {
protected:
    void SetUp() override
    {
        COnlineFixture::SetUp();
        // Each test makes a new key pair and stores the public key in base64 under
        // UpdateSigningKey, so only signatures made with m_Keys verify.
        m_Keys = crypto::GenerateEd25519KeyPair();
        RegWriteString(kProgramKey, "UpdateSigningKey", crypto::EncodeBase64(m_Keys.m_Public));
        SetNoticeHook([this](const CNoticeRequest& notice) {
            m_Notices.push_back(notice.m_Message.ToUtf8());
            return 0;
        });
    }
    void TearDown() override
    {
        // Any download still running is stopped and joined before the hook and g_BetaDownload are
        // reset.
        CSetupDownload::Instance().CancelAndJoin();
        SetNoticeHook({});
        g_BetaDownload = false;
        COnlineFixture::TearDown();
    }

    void ServeSetup(const std::string& folder, CFakeReply setup)
    {
        // The signature is always made over SETUP, whatever body the reply carries. A broken body
        // therefore fails the check.
        m_Site->Serve(folder + "Orvanta Setup.exe.sig", crypto::SignEd25519(m_Keys.m_Private, SETUP));
        m_Site->Serve(folder + "Orvanta Setup.exe", setup);
    }
    CFakeReply Whole()
    {
        CFakeReply reply;
        reply.m_Body = SETUP;
        return reply;
    }
    int RunPopup()
    {
        frmUpdateAvailable popup;
        // The popup runs modally with nothing pressed, for at most 10 s, and its result is
        // returned.
        return CWndDriver::RunModal(popup, [](CDialog&) {}, 10000);
    }
    std::string Setup() const { return CSetupHandOver::SetupPath().ToUtf8(); }

    crypto::CEd25519KeyPair m_Keys;
    std::vector<std::string> m_Notices;
};

} // namespace

TEST(SetupVerifier, OnlyTheMakersSignatureOverTheWholeFileVerifies)
{
    CTestInstall install;
    const crypto::CEd25519KeyPair maker = crypto::GenerateEd25519KeyPair();
    const crypto::CEd25519KeyPair other = crypto::GenerateEd25519KeyPair();
    const CString path = CSetupHandOver::SetupPath();
    struct Case {
        const char* what;
        std::string file;
        std::string signature;
        bool key;
        bool verified;
    };
    // A key must be configured, the signature must come from the maker and cover the exact bytes,
    // and a .sig file must exist. An empty file fails even when it is correctly signed.
    const Case cases[] = {
        {"signed by the maker", SETUP, crypto::SignEd25519(maker.m_Private, SETUP), true, true},
        {"no key configured", SETUP, crypto::SignEd25519(maker.m_Private, SETUP), false, false},
        {"signed by another", SETUP, crypto::SignEd25519(other.m_Private, SETUP), true, false},
        {"changed after signing", SETUP + "x", crypto::SignEd25519(maker.m_Private, SETUP), true, false},
        {"no signature", SETUP, "", true, false},
        {"an empty file", "", crypto::SignEd25519(maker.m_Private, ""), true, false},
    };
    for (const Case& c : cases) {
        // An empty string stands for "no key configured".
        RegWriteString(kProgramKey, "UpdateSigningKey", c.key ? crypto::EncodeBase64(maker.m_Public) : CString());
        std::ofstream(path.ToUtf8(), std::ios::binary) << c.file;
        // The previous case's .sig file is deleted first, so the no-signature case really has
        // none.
        std::filesystem::remove((path + ".sig").ToUtf8());
        if (!c.signature.empty())
            std::ofstream((path + ".sig").ToUtf8(), std::ios::binary) << c.signature;
        EXPECT_EQ(CSignedSetupVerifier().IsVerified(path), c.verified) << c.what;
        EXPECT_EQ(CSignedSetupVerifier::HasKey(), c.key) << c.what;
    }
    // A stored value that does not decode as base64 counts as no key.
    RegWriteString(kProgramKey, "UpdateSigningKey", "not base64!");
    EXPECT_FALSE(CSignedSetupVerifier::HasKey());
}

TEST(SetupDownload, TheBarGrowsWithThePercentageAndStopsAtItsWidth)
{
    struct Case {
        long long received;
        long long expected;
        int percent;
        int width;
    };
    // The percentage is received times 100 over expected: 50 of 100 gives 50, and 150 of 100 gives
    // 150. An expected size of 0 gives 0. The last case needs 64-bit sizes and still gives 50.
    // BarWidth turns 50 into 178 and 150 into 356.
    const Case cases[] = {{0, 100, 0, 0},     {10, 0, 0, 0},       {50, 100, 50, 178},
                          {150, 100, 150, 356}, {3'000'000'000LL, 6'000'000'000LL, 50, 178}};
    for (const Case& c : cases) {
        EXPECT_EQ(CSetupDownload::Percent(c.received, c.expected), c.percent);
        EXPECT_EQ(frmUpdateAvailable::BarWidth(c.percent), c.width);
    }
}

TEST_F(frmUpdateAvailableTest, AWholeSignedDownloadEndsWithOkAfterTheBackup)
{
    const std::string autosave = m_Install->DatabaseFile("Autosave.mdb");
    // An old text file stands in the autosave's place, to show that the backup overwrites it.
    std::ofstream(autosave) << "an old backup";
    ServeSetup("/Download/", Whole());
    EXPECT_EQ(RunPopup(), IDOK);
    // A whole, signed download raises only the autosave notice.
    EXPECT_EQ(m_Notices, std::vector<std::string>{frmUpdateAvailable::kAutosaveNotice});
    EXPECT_TRUE(CPlanBackup::IsPlanFile(autosave.c_str())) << "the old backup is replaced";
    EXPECT_TRUE(CSignedSetupVerifier().IsVerified(CSetupHandOver::SetupPath()));
    CString updated;
    RegReadString(kProgramKey, "Updated", &updated);
    // The Updated registry value is set to "1".
    EXPECT_EQ(updated.ToUtf8(), "1");
    // The space in the file name is sent as %20.
    EXPECT_EQ(m_Site->Targets().front(), "/Download/Orvanta%20Setup.exe");
}

TEST_F(frmUpdateAvailableTest, ABrokenDownloadStartsNothingAndSaysSo)
{
    CFakeReply cut = Whole();
    // This reply stops after 5 bytes. The next one is a 404 with an HTML body. Both must fail in
    // the same way.
    cut.m_CutAfter = 5;
    CFakeReply missing;
    missing.m_Status = 404;
    missing.m_Body = "<html>Not Found</html>";
    for (const CFakeReply& reply : {cut, missing}) {
        m_Notices.clear();
        // A stale file is placed where the setup goes, and it must be gone afterwards.
        std::ofstream(Setup()) << "a stale setup";
        ServeSetup("/Download/", reply);
        EXPECT_EQ(RunPopup(), 0);
        EXPECT_EQ(m_Notices.back(), frmUpdateAvailable::kDownloadFailed);
        EXPECT_FALSE(std::filesystem::exists(Setup())) << "nothing is left under the setup's name";
    }
}

TEST_F(frmUpdateAvailableTest, BetaModeFetchesTheBetaSetupAndAFailedBackupFetchesNothing)
{
    // In beta mode the same files are fetched from /DownloadBeta/.
    g_BetaDownload = true;
    ServeSetup("/DownloadBeta/", Whole());
    EXPECT_EQ(RunPopup(), IDOK);
    EXPECT_EQ(m_Site->Targets().front(), "/DownloadBeta/Orvanta%20Setup.exe");

    const std::size_t asked = m_Site->Log().size();
    // The request count is taken first. With the main connection closed the backup fails, and the
    // count must not grow.
    g_MainConnection.Close(); // the plan cannot be copied
    EXPECT_EQ(RunPopup(), 0);
    EXPECT_EQ(m_Notices.back(), frmUpdateAvailable::kBackUpFailed);
    EXPECT_EQ(m_Site->Log().size(), asked);
}

TEST_F(frmUpdateAvailableTest, ClosingDuringTheTransferThenQuittingLeavesNothingBehind)
{
    CFakeReply drip = Whole();
    // The reply is sent in slow pieces (200 ms), so the popup can be closed while the transfer is
    // still running.
    drip.m_DripMs = 200;
    ServeSetup("/Download/", drip);
    frmUpdateAvailable popup;
    EXPECT_EQ(CWndDriver::RunModal(popup,
                                   [&](CDialog& shown) {
                                       // The callback waits until the download has started, lets
                                       // 300 ms of it run, saves a picture, then ends the dialog
                                       // with 0.
                                       CWndDriver::RunUntil([&] { return popup.m_Downloading; }, 5000);
                                       CWndDriver::RunFor(300);
                                       std::filesystem::create_directories(ORVANTA_ARTIFACTS);
                                       CWndDriver(&shown).Grab().SavePng(std::string(ORVANTA_ARTIFACTS) +
                                                                         "/e2e-update-available.png");
                                       shown.EndDialog(0);
                                   }),
              0);
    // After the download is cancelled and joined, no file whose name starts with "Orvanta Setup"
    // may remain in the install folder.
    CSetupDownload::Instance().CancelAndJoin(); // as the program's end does
    for (auto& entry : std::filesystem::directory_iterator(m_Install->Folder().ToUtf8()))
        EXPECT_EQ(entry.path().filename().string().rfind("Orvanta Setup", 0), std::string::npos) << entry.path();
}
