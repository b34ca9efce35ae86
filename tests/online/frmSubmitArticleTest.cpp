// Article submission: the body the site's form parser reads, the size
// limit, the checks in their order and a failed post that keeps the popup.

#include "online/frmSubmitArticle.h"

#include "framework/CNotice.h"
#include "online/CHttpSession.h"
#include "platform/dialogs/CFileDialog.h"

#include "COnlineFixture.h"
#include "tests/support/CFormDriver.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// The tests compare these texts exactly. The order in which the test raises them follows the
// popup's checks: email, then name, then a browsed file, then size.
const char* const EMAIL_NOTICE = "Please enter a valid email address. We will email you to let you know whether the "
                                 "article has been approved by our editors.";
const char* const NAME_NOTICE = "Please enter your name. Articles cannot be submitted anonymously.";
const char* const BROWSE_NOTICE = "Please browse for a file with the .txt extension on your computer. You can create "
                                  "files with a .txt extension using Notepad.";
const char* const SIZE_NOTICE = "The file is too large. Submitted files cannot be larger than 100KB";

class frmSubmitArticleTest : public COnlineFixture {
protected:
    void SetUp() override
    {
        COnlineFixture::SetUp();
        // Every test starts with a site that accepts the post. A test can replace this reply with
        // a failing one.
        m_Site->Serve("/Orvanta/SubmitArticle.asp", "ok");
        SetNoticeHook([this](const CNoticeRequest& notice) {
            m_Notices.push_back(notice.m_Message.ToUtf8());
            return 0;
        });
    }
    void TearDown() override
    {
        SetNoticeHook({});
        CFileDialog::ClearTestAnswers();
        COnlineFixture::TearDown();
    }

    // The file is written in binary, so "\r\n" reaches the disk unchanged. The full path inside
    // the install folder is returned for the file dialog.
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_Install->Folder().ToUtf8() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::vector<std::string> m_Notices;
};

} // namespace

TEST_F(frmSubmitArticleTest, TheSiteReadsTheFileTextWithLineMarkers)
{
    struct Case {
        const char* what;
        std::string file;
        std::string text; // as the site decodes it, Windows-1252 bytes
    };
    // Each line end becomes <BR>, and a last line with no line end gets one too. The whole text is
    // wrapped in single quotes, so an empty file gives ''. The UTF-8 and Windows-1252 files expect
    // the same bytes for the character they share.
    const Case cases[] = {
        {"empty", "", "''"},
        {"last line without a line end", "one\r\ntwo", "'one<BR>two<BR>'"},
        {"signs", "+ = ' % & \"\n", "'+ = ' % & \"<BR>'"},
        {"UTF-8", "Caf\xC3\xA9 \xC4\x8D\n", "'Caf\xE9 &#269;<BR>'"},
        {"Windows-1252", "Caf\xE9\n", "'Caf\xE9<BR>'"},
    };
    for (const Case& c : cases) {
        // The arguments are the author, the email, whether to show the email, an empty weblink,
        // and the file text.
        const CString body = ArticleBody("Ann Lee", "ann@example.com", true, "", c.file);
        CHttpSession session;
        CString error;
        // The body is posted through a real session, so the fake site's form parser decodes it as
        // the real site would. A result of 1 means the post succeeded.
        ASSERT_EQ(session.PostForm(CString(m_Site->Address()) + "/Orvanta/SubmitArticle.asp", body, error), 1);
        const CFakeRequest request = m_Site->Log().back();
        EXPECT_EQ(request.m_Params.find("TextFile")->second, c.text) << c.what;
        EXPECT_EQ(request.m_Params.find("Author")->second, "Ann Lee");
        // An empty weblink leaves the parameter out rather than sending it empty.
        EXPECT_EQ(request.m_Params.count("Weblink"), 0u);
        // The fields come in a fixed order, with a space written as %20 and @ as %40. ShowEmail=Y
        // follows from passing true.
        EXPECT_EQ(request.m_Body.rfind("Author=Ann%20Lee&Email=ann%40example.com&ShowEmail=Y&TextFile='", 0), 0u);
    }
    // A weblink goes between Author and Email, with : and / encoded. Passing false gives
    // ShowEmail=N.
    EXPECT_EQ(ArticleBody("A", "e", false, "https://x.example", "").ToUtf8(),
              "Author=A&Weblink=https%3A%2F%2Fx.example&Email=e&ShowEmail=N&TextFile=''");
}

TEST_F(frmSubmitArticleTest, ThePopupChecksInOrderThenSendsOnce)
{
    // limit.txt is exactly ARTICLE_SIZE_LIMIT bytes (the limit minus 2 letters, plus CRLF), and
    // over.txt is one byte over. This pins the limit as inclusive.
    const std::string limit = WriteFile("limit.txt", std::string(ARTICLE_SIZE_LIMIT - 2, 'a') + "\r\n");
    const std::string over = WriteFile("over.txt", std::string(ARTICLE_SIZE_LIMIT + 1, 'a'));
    frmSubmitArticle popup;
    CFormDriver driver;
    driver.Open(popup);
    // Each Accept fills one more field, so each raises the next check's notice. A path typed into
    // TextFile still gives the browse notice.
    driver.ClickElement("Accept");
    driver.TypeInto("Email", "ann@example.com");
    driver.ClickElement("Accept");
    driver.TypeInto("YourName", "Ann");
    driver.TypeInto("TextFile", "typed.txt"); // typed, not browsed
    driver.ClickElement("Accept");
    EXPECT_EQ(m_Notices, (std::vector<std::string>{EMAIL_NOTICE, NAME_NOTICE, BROWSE_NOTICE}));

    // The queued answer makes the next file dialog return IDOK with over.txt.
    CFileDialog::QueueTestAnswer(IDOK, over.c_str());
    driver.ClickElement("Browse");
    EXPECT_EQ(popup.m_ArticlePath.ToUtf8(), over);
    driver.ClickElement("Accept");
    EXPECT_EQ(m_Notices.back(), SIZE_NOTICE);
    // The size check stops the popup before anything is posted.
    EXPECT_TRUE(m_Site->Log().empty());

    // A failed post keeps the popup and what was typed.
    CFakeReply down;
    down.m_Status = 503;
    m_Site->Serve("/Orvanta/SubmitArticle.asp", down);
    CFileDialog::QueueTestAnswer(IDOK, limit.c_str());
    driver.ClickElement("Browse");
    driver.ClickElement("Accept");
    // Exactly one post is made, and it meets the 503.
    EXPECT_EQ(m_Site->Log().size(), 1u);
    EXPECT_NE(m_Notices.back().find("could not be sent"), std::string::npos);
    // The popup stays open after the failure.
    EXPECT_TRUE(popup.IsWindowVisible());

    m_Site->Serve("/Orvanta/SubmitArticle.asp", "ok");
    // Accept is pressed again without browsing, so the chosen path and the typed fields were kept.
    driver.ClickElement("Accept");
    ASSERT_EQ(m_Site->Log().size(), 2u);
    // The file's CRLF arrives as <BR>, and the letters arrive whole at the limit.
    EXPECT_EQ(m_Site->Log().back().m_Params.find("TextFile")->second, "'" + std::string(ARTICLE_SIZE_LIMIT - 2, 'a') + "<BR>'");
    // Success is reported with a notice that starts with the thank-you text.
    EXPECT_EQ(m_Notices.back().rfind("Thank you for your article submission.", 0), 0u);
    popup.DestroyWindow();
}
