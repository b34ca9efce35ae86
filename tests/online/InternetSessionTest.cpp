// The network layer against a local fake site: addresses it refuses,
// failures it raises, the caps and limits, file fetches that never leave
// half a file, and a wait that keeps windows alive.

#include "platform/net/CInternetSession.h"
#include "platform/net/CNetLimits.h"
#include "platform/ui/CWnd.h"

#include "tests/support/CFakeSite.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

class InternetSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The limits are shortened so stalls and timeouts show within seconds, and the saved copy
        // is restored in TearDown so one test's limits do not reach the next.
        m_Saved = NetLimits();
        NetLimits().m_ConnectMs = 2000;
        NetLimits().m_StallMs = 400;
        NetLimits().m_PageMs = 8000;
    }
    void TearDown() override { NetLimits() = m_Saved; }

    CString Url(const std::string& path) const { return CString(m_Site.Address() + path); }

    // The whole body, as the readers would take it.
    std::string ReadAll(CHttpFile& file)
    {
        std::string all;
        CString text;
        // Reads until Read returns 0, taking at most 49999 characters per call.
        while (file.Read(text, 49999) > 0)
            all += text.ToUtf8();
        return all;
    }

    CTempFolder m_Temp;
    CFakeSite m_Site;
    CNetLimits m_Saved;
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int FilesIn(const std::string& folder)
{
    int count = 0;
    // Every entry is counted, so a temporary file left beside the target raises the count above 1.
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

} // namespace

TEST_F(InternetSessionTest, OnlyWebAddressesAreRequested)
{
    CInternetSession session;
    // Other schemes, a missing scheme and an empty address all return no file, and no request
    // reaches the site.
    for (const char* address : {"ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://127.0.0.1", "127.0.0.1/x", ""})
        EXPECT_EQ(session.OpenURL(address), nullptr) << address;
    EXPECT_TRUE(m_Site.Log().empty());
}

TEST_F(InternetSessionTest, ARefusedRequestRaisesWithANumberAndAMessage)
{
    CInternetSession session;
    try {
        session.OpenURL(CLOSED_SITE_ADDRESS + CString("/page"));
        FAIL() << "no exception";
    } catch (const CInternetException& e) {
        // The refused address must raise with a nonzero error number and a non-empty message.
        EXPECT_NE(e.m_dwError, 0);
        EXPECT_FALSE(e.GetErrorMessage().IsEmpty());
    }
}

TEST_F(InternetSessionTest, RepliesDecodeWindows1252AndBypassCaches)
{
    // The length 8 is passed so that every byte is kept. In Windows-1252, 0xE9 is é and 0x80 is
    // the euro sign; 0x81 has no character there and comes through as U+0081.
    m_Site.Serve("/page", std::string("caf\xE9 \x80 \x81", 8));
    CInternetSession session;
    auto file = session.OpenURL(Url("/page?Year=1"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetStatusCode(), 200);
    EXPECT_EQ(ReadAll(*file), "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81");
    const CFakeRequest request = m_Site.Log().at(0);
    EXPECT_EQ(request.m_Target, "/page?Year=1");
    auto header = [&](const char* name) {
        auto found = request.m_Headers.find(name);
        return found == request.m_Headers.end() ? std::string() : found->second;
    };
    EXPECT_EQ(header("Cache-Control"), "no-cache");
    EXPECT_EQ(header("Pragma"), "no-cache");

    // A 404 still returns a file carrying its status rather than raising, so callers must check
    // the status.
    auto missing = session.OpenURL(Url("/nothing"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetStatusCode(), 404);
}

TEST_F(InternetSessionTest, CutAndStalledRepliesRaiseAfterWhatArrived)
{
    CFakeReply cut;
    cut.m_Body = std::string(5000, 'a');
    cut.m_CutAfter = 1000;
    m_Site.Serve("/cut", cut);
    CFakeReply drip;
    drip.m_Body = "abcdef";
    // Each byte waits 1500 ms, above the 400 ms stall limit, so this reply fails at its first
    // wait, while the cut fails after 1000 of its 5000 bytes.
    drip.m_DripMs = 1500;
    m_Site.Serve("/drip", drip);

    CInternetSession session;
    for (const char* path : {"/cut", "/drip"}) {
        std::string received;
        try {
            auto file = session.OpenURL(Url(path));
            ASSERT_NE(file, nullptr);
            CString text;
            while (file->Read(text, 49999) > 0)
                received += text.ToUtf8();
            ADD_FAILURE() << path << " ended normally";
        } catch (const CInternetException&) {
        }
        EXPECT_LE(received.size(), 1000u) << path;
    }
}

TEST_F(InternetSessionTest, RedirectsAreFollowedOnlyFiveTimesAndOnlyToTheWeb)
{
    // Builds a chain from hop0 through hop7: seven redirects in all.
    for (int i = 0; i < 7; ++i) {
        CFakeReply hop;
        hop.m_Status = 302;
        hop.m_Location = "/hop" + std::to_string(i + 1);
        m_Site.Serve("/hop" + std::to_string(i), hop);
    }
    m_Site.Serve("/hop7", "arrived");
    CFakeReply toFile;
    toFile.m_Status = 302;
    toFile.m_Location = "file:///etc/hostname";
    m_Site.Serve("/tofile", toFile);

    CInternetSession session;
    // From hop2 it takes five redirects (hop3 to hop7), the most allowed. From hop0 it would take
    // seven, so that request raises.
    auto near = session.OpenURL(Url("/hop2"));
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(ReadAll(*near), "arrived");
    EXPECT_THROW(session.OpenURL(Url("/hop0")), CInternetException);
    EXPECT_THROW(session.OpenURL(Url("/tofile")), CInternetException);
}

TEST_F(InternetSessionTest, AFileIsReplacedOnlyByACompleteReply)
{
    const std::string folder = m_Temp.File("banners");
    std::filesystem::create_directories(folder);
    const std::string target = folder + "/banner.gif";
    m_Site.Serve("/good", "new picture");
    CFakeReply cut;
    cut.m_Body = std::string(4000, 'c');
    cut.m_CutAfter = 100;
    m_Site.Serve("/cut", cut);
    m_Site.Serve("/big", std::string(3000, 'b'));

    struct Case {
        const char* path;
        std::int64_t cap;
        EFetchResult result;
    };
    // Missing gives NotFetched, the cut gives Failed, and 3000 bytes against a 2000-byte cap gives
    // Failed; a cap of 0 sets no cap, as the complete download below shows.
    const Case failures[] = {{"/missing", 0, EFetchResult::NotFetched},
                             {"/cut", 0, EFetchResult::Failed},
                             {"/big", 2000, EFetchResult::Failed}};
    std::ofstream(target) << "old picture";
    for (const Case& c : failures) {
        EXPECT_EQ(CInternetSession::DownloadToFile(Url(c.path), target.c_str(), c.cap), c.result) << c.path;
        EXPECT_EQ(FileText(target), "old picture") << c.path;
        // After every failure the old picture is intact and no temporary file is left.
        EXPECT_EQ(FilesIn(folder), 1) << "a temporary file stayed behind after " << c.path;
    }
    EXPECT_EQ(CInternetSession::DownloadToFile(CLOSED_SITE_ADDRESS + CString("/x"), target.c_str()),
              EFetchResult::NotFetched);

    std::int64_t lastReceived = 0;
    EXPECT_EQ(CInternetSession::DownloadToFile(Url("/good"), target.c_str(), 0, nullptr,
                                               [&](std::int64_t received, std::int64_t) { lastReceived = received; }),
              EFetchResult::Done);
    EXPECT_EQ(FileText(target), "new picture");
    // The last progress report equals the 11 bytes of "new picture".
    EXPECT_EQ(lastReceived, 11);

    // The cancel flag is already set when the download starts, so nothing replaces the file.
    std::atomic<bool> cancel{true};
    EXPECT_EQ(CInternetSession::DownloadToFile(Url("/big"), target.c_str(), 0, &cancel), EFetchResult::Cancelled);
    EXPECT_EQ(FileText(target), "new picture");
}

TEST_F(InternetSessionTest, AFileHasNoPageLimitButAPageStillEndsAtIt)
{
    NetLimits().m_PageMs = 600;
    CFakeReply drip;
    drip.m_Body = "twenty bytes, slowly";
    // 20 bytes at 100 ms each take two seconds, over the 600 ms page limit, while each gap stays
    // under the 400 ms stall limit.
    drip.m_DripMs = 100; // two seconds in all, never a stall
    m_Site.Serve("/slow", drip);

    const std::string target = m_Temp.File("setup.bin");
    // DownloadToFile ignores the page limit, and the 1000-byte cap is above the 20 bytes sent.
    EXPECT_EQ(CInternetSession::DownloadToFile(Url("/slow"), target.c_str(), 1000), EFetchResult::Done);
    EXPECT_EQ(FileText(target), drip.m_Body);

    CInternetSession session;
    try {
        auto file = session.OpenURL(Url("/slow"));
        ASSERT_NE(file, nullptr);
        ReadAll(*file);
        ADD_FAILURE() << "the page outlived its limit";
    } catch (const CInternetException& e) {
        // The same reply read as a page ends with ERROR_TIMEOUT.
        EXPECT_EQ(e.m_dwError, net::ERROR_TIMEOUT);
    }
}

TEST_F(InternetSessionTest, TheTimeAReaderSpendsOnAPageIsNotTheSites)
{
    NetLimits().m_PageMs = 1500;
    NetLimits().m_ReaderBufferBytes = 256 * 1024;
    const std::string body(2 * 1024 * 1024, 'r'); // eight times what the transfer holds for its reader
    m_Site.Serve("/big", body);

    CInternetSession session;
    auto file = session.OpenURL(Url("/big"));
    ASSERT_NE(file, nullptr);
    std::size_t received = 0;
    CString text;
    try {
        // About 42 reads of up to 49999 characters fetch the 2 MiB. Sleeping at reads 0, 8, 16,
        // 24, 32 and 40 pauses 2.4 s, over the 1.5 s page limit, so the page survives only if the
        // limit leaves out the reader's time.
        for (int reads = 0; const unsigned count = file->Read(text, 49999); ++reads) {
            received += count;
            if (reads % 8 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(400)); // storing what came
        }
    } catch (const CInternetException& e) {
        ADD_FAILURE() << "cut after " << received << " bytes: " << e.GetErrorMessage().ToUtf8();
    }
    EXPECT_EQ(received, body.size());
}

namespace {

class CCountingWnd : public CWnd {
public:
    void OnTimer(UINT_PTR) override { ++m_Ticks; }
    int m_Ticks = 0;
};

// Clicks and types on itself at its first tick, while the page is awaited.
class CImpatientWnd : public CWnd {
public:
    void OnTimer(UINT_PTR) override
    {
        // Acts on the first tick only.
        if (m_Tried)
            return;
        m_Tried = true;
        CWndDriver driver(this);
        // One click counts as two inputs, button down and button up.
        driver.Click(CPoint(20, 20));
        driver.PressKey('A', "a");
    }
    void OnLButtonDown(UINT, CPoint) override { ++m_Input; }
    void OnLButtonUp(UINT, CPoint) override { ++m_Input; }
    bool OnKeyDown(UINT, UINT, UINT) override
    {
        ++m_Input;
        return true;
    }
    bool m_Tried = false;
    int m_Input = 0;
};

} // namespace

TEST_F(InternetSessionTest, WaitingOnTheWindowThreadKeepsTimersRunning)
{
    CWndDriver::EnsureApp();
    CCountingWnd wnd;
    wnd.Create("waiting", 0, CRect(0, 0, 100, 100));
    // A 20 ms timer against five bytes at 100 ms each: at least five ticks show the wait keeps
    // delivering timer messages.
    wnd.SetTimer(1, 20);
    CFakeReply drip;
    drip.m_Body = "abcde";
    drip.m_DripMs = 100;
    m_Site.Serve("/drip", drip);

    CInternetSession session;
    auto file = session.OpenURL(Url("/drip"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ReadAll(*file), "abcde");
    EXPECT_GE(wnd.m_Ticks, 5);
    wnd.KillTimer(1);
    wnd.DestroyWindow();
}

TEST_F(InternetSessionTest, InputMadeWhileAPageIsAwaitedIsDroppedNotHandledAfter)
{
    CWndDriver::EnsureApp();
    CImpatientWnd wnd;
    wnd.Create("waiting", 0, CRect(0, 0, 100, 100));
    wnd.ShowWindow(SW_SHOW);
    wnd.SetTimer(1, 20);
    CFakeReply drip;
    drip.m_Body = "abcde";
    drip.m_DripMs = 100;
    m_Site.Serve("/drip", drip);

    CInternetSession session;
    auto file = session.OpenURL(Url("/drip"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ReadAll(*file), "abcde");
    // Running the message loop after the wait gives any queued input a chance to act, so a count
    // of 0 means the input was dropped, not deferred.
    CWndDriver::RunFor(50);
    EXPECT_TRUE(wnd.m_Tried);
    EXPECT_EQ(wnd.m_Input, 0) << "a click made during the wait acted";

    CWndDriver driver(&wnd);
    driver.Click(CPoint(30, 30));
    EXPECT_EQ(wnd.m_Input, 2) << "after the wait the window takes clicks again";
    wnd.KillTimer(1);
    wnd.DestroyWindow();
}
