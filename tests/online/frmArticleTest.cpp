// The article viewer: the stored text in the text box's form, its print
// and text file, and the page from the site shown without leaving the
// planner except through the user's browser.

#include "online/RegisterOnline.h"
#include "online/frmArticle.h"
#include "online/frmFeedList.h"
#include "framework/CNotice.h"
#include "framework/CScreenHistory.h"
#include "framework/CSharedFonts.h"
#include "platform/shell/ShellRoutines.h"
#include "shell/CScreenSwitcher.h"

#include "tests/online/COnlineFixture.h"
#include "tests/support/CFormDriver.h"
#include "tests/support/CRecordingPrinter.h"
#include "tests/support/FixtureWrites.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// Each case expects the name, two breaks, "by", the author and two more breaks ahead of the text;
// the first three cases show how CRLF, the br spellings listed and a paragraph become <r> marks,
// while the last shows that links and bold tags are kept as written.
TEST(frmArticleText, LineBreaksParagraphsAndOtherTagsTakeTheTextBoxForm)
{
    struct Case {
        const char* m_Text;
        const char* m_Stored;
    } cases[] = {
        {"one\r\ntwo", "N<r><r>by<r>A<r><r>one<r>two"},
        {"a<br>b<BR>c<Br>d<bR>e", "N<r><r>by<r>A<r><r>a<r>b<r>c<r>d<bR>e"},
        {"<p>para</p>next", "N<r><r>by<r>A<r><r>para<r><r>next"},
        {"see <a href=\"http://x.example\">here</a> <b>now</b>",
         "N<r><r>by<r>A<r><r>see <a href=\"http://x.example\">here</a> <b>now</b>"},
    };
    // Stored forms are compared as UTF-8, and the input text is streamed so a failure names the
    // case.
    for (const Case& c : cases)
        EXPECT_EQ(frmArticle::ArticleText("N", "A", c.m_Text).ToUtf8(), c.m_Stored) << c.m_Text;
}

// Each test starts with an empty screen history, notices that never wait on the user, an open hook
// that records addresses instead of launching anything, a shown main form and one stored article
// whose ID becomes the current article.
class frmArticleTest : public COnlineFixture {
protected:
    void SetUp() override
    {
        COnlineFixture::SetUp();
        CreateSharedFonts();
        RegisterOnline();
        CScreenHistory::ResetHistory();
        SetNoticeHook([](const CNoticeRequest&) { return 0; });
        // Returning true reports the address as opened, so a link the viewer lets through ends up
        // only in m_Opened.
        shell::SetOpenHook([this](const CString& address) {
            m_Opened.push_back(address.ToUtf8());
            return true;
        });
        m_Main.Create(IDD_FORM);
        m_Main.ShowWindow(SW_SHOW);
        std::filesystem::create_directories(ORVANTA_ARTIFACTS);
        // The text mixes <c>, <p>, <b> and <i>, so the check on m_ArticleText can show that the
        // opening <p> is dropped and the closing one becomes two <r> marks.
        FixtureSql(g_MainConnection,
                   "INSERT INTO Articles (Category, ArticleName, Author, ArticleText, ReadYet, Favourites, StarRated) "
                   "VALUES ('Beauty', 'Glow', 'Ann Lee', '<c>Centred</c><p><b>Bold</b> <i>it</i></p>', 'N', 'N', 'N')");
        // The ID is given by the database, so it is read back; the viewer loads this article, and
        // its page address must carry this ID.
        CDbRecordsetPtr rs = CreateRecordset();
        OpenRecordset(rs, "SELECT * FROM Articles");
        g_CurrentArticleID = ReadFieldInt(*rs, "ID");
    }
    void TearDown() override
    {
        // Both hooks are cleared before the base teardown so no later test calls the open lambda,
        // which captures this fixture.
        shell::SetOpenHook({});
        SetNoticeHook({});
        COnlineFixture::TearDown();
    }
    // The switcher creates the viewer on its next tick. The wait for the browser to load runs only
    // when the cast finds an frmArticle, so a null return skips it.
    frmArticle* Open()
    {
        CScreenHistory::RequestScreen("ARTICLES", "ARTICLE");
        m_Switcher.OnTick();
        auto* article = dynamic_cast<frmArticle*>(m_Switcher.ScreenOf("ARTICLE"));
        if (article)
            CWndDriver::RunUntil([article] { return article->m_Browser->IsLoaded(); }, 10000);
        return article;
    }

    // m_Main is declared before m_Switcher because members are built in declaration order and the
    // switcher is built from the main form.
    CDialog m_Main{IDD_FORM};
    CScreenSwitcher m_Switcher{m_Main};
    std::vector<std::string> m_Opened;
};

TEST_F(frmArticleTest, ThePageShowsBesideTheStoredTextAndLinksLeaveOnlyAsWebLinks)
{
    // The page declares windows-1252 and holds the byte \xe9. Its image points at port 1 and its
    // link is relative to the site.
    m_Site->Serve("/ArticlesNoFrame.php",
                  "<html><head><meta charset=\"windows-1252\"></head><body><p>Caf\xe9 tips</p>"
                  "<img src=\"http://127.0.0.1:1/x.gif\"><a href=\"/more.php\">More</a></body></html>");
    frmArticle* article = Open();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->GetWindowText().ToUtf8(), "Artilce");
    ASSERT_TRUE(article->m_Browser->IsLoaded());
    EXPECT_NE(article->m_Browser->PlainText().ToUtf8().find("Café tips"), std::string::npos);
    // The site's latest request is the frameless page, and it carries the current article's ID.
    EXPECT_EQ(m_Site->Targets().back(), "/ArticlesNoFrame.php?Article=" + std::to_string(g_CurrentArticleID));
    EXPECT_EQ(article->m_ArticleText.ToUtf8(), "Glow<r><r>by<r>Ann Lee<r><r><c>Centred</c><b>Bold</b> <i>it</i><r><r>");
    CFormDriver driver;
    driver.SetWindow(article);
    // The 100 ms let the window paint before it is grabbed.
    CWndDriver::RunFor(100);
    CWndImage image = driver.Grab();
    EXPECT_TRUE(image.SavePng(std::string(ORVANTA_ARTIFACTS) + "/e2e-article.png"));

    // Only the relative link is followed, and it is resolved against the site's address; the
    // javascript: and file: links are refused, which leaves exactly one opened address.
    EXPECT_TRUE(article->m_Browser->FollowLink("/more.php"));
    EXPECT_FALSE(article->m_Browser->FollowLink("javascript:alert(1)"));
    EXPECT_FALSE(article->m_Browser->FollowLink("file:///etc/passwd"));
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(m_Opened[0], m_Site->Address() + "/more.php");
    for (const std::string& target : m_Site->Targets())
        EXPECT_EQ(target.find("x.gif"), std::string::npos) << "no remote image is fetched";
}

TEST_F(frmArticleTest, AFailedOrHugePageSaysItCannotBeDisplayed)
{
    // The page is 10 bytes over the browser's cap, so it shows the cannot-be-displayed text and
    // not the x's.
    m_Site->Serve("/ArticlesNoFrame.php", std::string(CWebBrowser::MAX_PAGE_BYTES + 10, 'x'));
    frmArticle* article = Open();
    ASSERT_NE(article, nullptr);
    ASSERT_TRUE(article->m_Browser->IsLoaded());
    EXPECT_NE(article->m_Browser->PlainText().ToUtf8().find("cannot be displayed"), std::string::npos);
    EXPECT_EQ(CWebBrowser::DecodePage("<meta charset=\"utf-8\">\xc3\xa9").ToUtf8(), "<meta charset=\"utf-8\">é");
    // The é shows that a koi8-r page is read as Windows-1252 here, not as KOI8-R.
    EXPECT_EQ(CWebBrowser::DecodePage("<meta charset=\"koi8-r\">\xe9").ToUtf8(), "<meta charset=\"koi8-r\">é");
}

// A page that comes back once its view is gone (its window closed, or the
// browser itself destroyed while the reply waits to be shown) is dropped
// without touching either.
TEST_F(frmArticleTest, APageThatArrivesAfterItsViewIsGoneIsDropped)
{
    m_Site->Serve("/late.php", "<p>Late</p>");
    const CString address(m_Site->Address() + "/late.php");
    // After the site logs the n-th request, the 300 ms sleep leaves time for the page to be read
    // and handed over before events are pumped.
    auto waitForReply = [this](std::size_t requests) {
        CWndDriver::RunUntil([&] { return m_Site->Log().size() >= requests; }, 5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the page is read and handed over
    };
    {
        CDialog window{IDD_FORM};
        window.Create(IDD_FORM);
        CWebBrowser browser(window);
        browser.Navigate(address);
        // The window goes before the reply arrives, so the browser must not take the page.
        window.DestroyWindow();
        waitForReply(1);
        CWndDriver::RunFor(100);
        EXPECT_FALSE(browser.IsLoaded());
    }
    {
        CDialog window{IDD_FORM};
        window.Create(IDD_FORM);
        auto browser = std::make_unique<CWebBrowser>(window);
        browser->Navigate(address);
        waitForReply(2);
        // Here the browser itself is destroyed after the reply is sent, and RunFor then delivers
        // whatever waits for it.
        browser.reset();
        CWndDriver::RunFor(100);
    }
    // One request per block shows that neither dropped page was asked for again.
    EXPECT_EQ(m_Site->Log().size(), 2u);
}

TEST_F(frmArticleTest, PrintingLaysTheArticleOutWithoutAHeading)
{
    m_Site->Serve("/ArticlesNoFrame.php", "<p>x</p>");
    frmArticle* article = Open();
    ASSERT_NE(article, nullptr);
    CRecordingPrinter printer;
    article->PrintArticle();
    const CPrintRecord& job = printer.LastJob();
    ASSERT_FALSE(job.pages.empty());
    const std::vector<CPrintedText>& texts = job.pages[0].texts;
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0].text.ToUtf8(), "Glow") << "the article starts at the top, no heading";
    bool centred = false;
    for (const CPrintedText& text : texts)
        if (text.text == "Centred")
            centred = text.x > texts[0].x;
    EXPECT_TRUE(centred);
}

} // namespace
