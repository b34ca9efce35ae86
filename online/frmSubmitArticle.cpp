/*
 * Sends an article text file to the product site as a form post, together with the author's name,
 * e-mail, an optional web site and whether the e-mail may be shown. The popup's elements are
 * created once and its inputs are cleared on each showing. Browse fills the TextFile box with the
 * chosen file's name and keeps its full path. OnAccept checks the inputs, reads the file and has
 * ArticleBody encode it line by line through ArticleText and EncodeArticleLine before posting. The
 * popup closes only after a post that succeeded.
 */
#include "online/frmSubmitArticle.h"

#include "framework/CNotice.h"
#include "online/FormText.h"
#include "framework/ProductSite.h"
#include "online/CHttpSession.h"
#include "platform/dialogs/CFileDialog.h"
#include "platform/net/Windows1252.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Holds the text and top y of one fixed label; every label is drawn at x 37.
struct CLabelText {
    int m_Y;
    const char* m_Text;
};
const CLabelText LABELS[] = {
    {86, "You can submit a text file (.txt) from your computer.\r\nClick the browse button to find one."},
    {153, "Enter your name:"},
    {203, "Enter your email address:"},
    {244, "If you would like readers to be able to email you,\r\nplease tick this box:"},
    {290, "Enter your website homepage. If you do not have a\r\nwebsite, leave this field blank."},
};

// One line of the article: the four replacements of the site's format,
// then "+" and every byte outside printable ASCII encoded too, since a form
// decoder reads a raw "+" as a blank.
std::string EncodeArticleLine(const std::string& line)
{
    // Each encoded byte becomes % and two upper-case hex digits: "a+b" gives "a%2Bb<BR>", a space
    // gives %20 and a byte 0xE9 gives %E9.
    static const char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '%' || byte == ' ' || byte == '"' || byte == '&' || byte == '+' || byte < 0x20 || byte > 0x7E) {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 15];
        } else {
            encoded += c;
        }
    }
    return encoded + "<BR>";
}

std::string ArticleText(const std::string& fileBytes)
{
    // The file is read as UTF-8 or Windows-1252 and written back as Windows-1252, so the site gets
    // one byte per character whichever encoding the file used.
    const std::string bytes = net::EncodeWindows1252(net::DecodeUtf8OrWindows1252(fileBytes));
    std::string text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Lines end at \n and a \r before it is dropped, so "a\r\nb" gives "a<BR>b<BR>" with
        // either line ending.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += EncodeArticleLine(line);
        // A final \n leaves start at the size, so no empty line is added after it; an empty file
        // gives empty text.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return text;
}

} // namespace

CString ArticleBody(const CString& name, const CString& email, bool showEmail, const CString& website,
                    const std::string& fileBytes)
{
    const CString show = showEmail ? "Y" : "N";
    CString body;
    // Weblink is sent only when a web site was typed, and the article text always comes last,
    // between single quotes.
    if (!website.IsEmpty())
        body = CString::Formatted("Author=%s&Weblink=%s&Email=%s&ShowEmail=%s&TextFile='", net::PercentEncode(name),
                                  net::PercentEncode(website), net::PercentEncode(email), show);
    else
        body = CString::Formatted("Author=%s&Email=%s&ShowEmail=%s&TextFile='", net::PercentEncode(name),
                                  net::PercentEncode(email), show);
    return body + CString(ArticleText(fileBytes)) + "'";
}

frmSubmitArticle::frmSubmitArticle(CWnd* parent) : frmBase(parent)
{
    m_IsPopup = true;
}

BOOL frmSubmitArticle::OnInitDialog()
{
    InitFramedPopup("Submit Article", 420, 401, "SUBMIT ARTICLE", 20, m_RightBand);
    if (!m_ElementsCreated) {
        AddTextBox("TextFile", 35, 125, 290, 19);
        AddTextBox("YourName", 35, 173, 354, 19);
        AddTextBox("Email", 35, 223, 354, 19);
        AddTextBox("Website", 35, 326, 354, 19);
        AddPushButton("Browse", 334, 124, 52, 22);
        AddPushButton("Cancel", 276, 352, 52, 22);
        AddPushButton("Accept", 334, 352, 52, 22);
        for (int y : {150, 199, 285})
            AddSeparator("HORIZONTAL", 20, y, 380);
        AddCheckBox("ShowEmail", 170, 261, 17, 20);
        for (const CLabelText& label : LABELS)
            AddLabel(label.m_Text, 37, label.m_Y, DT_LEFT);
        m_ElementsCreated = true;
    }
    SetInitialFocus();
    return TRUE;
}

// The popup shows with every input empty.
void frmSubmitArticle::PositionWindow(BOOL show, UINT status)
{
    frmBase::PositionWindow(show, status);
    ClearInputs();
}

bool frmSubmitArticle::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_RETURN) {
        // Enter submits only when no text box has focus, so Enter pressed while typing gets only
        // the base handling; either way the key is passed on.
        bool typing = false;
        for (const CTextBox& box : m_TextBoxes)
            typing = typing || box.m_Focused;
        if (!typing)
            OnAccept();
    }
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmSubmitArticle::BrowseForFile()
{
    CFileDialog dialog(TRUE, CString(), CString(), OFN_HIDEREADONLY, "Music Files(*.txt)|*.txt||", this);
    dialog.m_ofn.lpstrTitle = "Browse for article";
    if (dialog.DoModal() != IDOK)
        return;
    // The box shows only the file name, while m_ArticlePath keeps the full path that OnAccept
    // opens.
    for (CTextBox& box : m_TextBoxes)
        if (box.m_Key == "TextFile")
            box.m_Text = dialog.GetFileName();
    m_ArticlePath = dialog.GetPathName();
    Invalidate(FALSE);
}

void frmSubmitArticle::OnAccept()
{
    // The checks run e-mail, then name, then file, and stop at the first empty one with its
    // notice.
    if (TextBoxText(*this, "Email").IsEmpty()) {
        ShowNotice(this, "Please enter a valid email address. We will email you to let you know whether the article "
                         "has been approved by our editors.");
        return;
    }
    if (TextBoxText(*this, "YourName").IsEmpty()) {
        ShowNotice(this, "Please enter your name. Articles cannot be submitted anonymously.");
        return;
    }
    // Text in the box is not enough on its own: a path must also have come from the file dialog.
    if (TextBoxText(*this, "TextFile").IsEmpty() || m_ArticlePath.IsEmpty()) {
        ShowNotice(this, "Please browse for a file with the .txt extension on your computer. You can create files "
                         "with a .txt extension using Notepad.");
        return;
    }
    // Both the stream and the size are taken before any check, and a failure of either gives the
    // same notice naming the path.
    std::ifstream file(std::filesystem::path(m_ArticlePath.ToUtf8()), std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(std::filesystem::path(m_ArticlePath.ToUtf8()), error);
    if (!file || error) {
        ShowNotice(this, CString::Formatted("The file %s could not be opened.", m_ArticlePath));
        return;
    }
    // Files of up to 102400 bytes are accepted, and one byte more is refused before anything is
    // read.
    if (size > static_cast<std::uintmax_t>(ARTICLE_SIZE_LIMIT)) {
        ShowNotice(this, "The file is too large. Submitted files cannot be larger than 100KB");
        return;
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    // A missing ShowEmail check box counts as unticked.
    const CString body = ArticleBody(TextBoxText(*this, "YourName"), TextBoxText(*this, "Email"), m_CheckBoxes.FindCheckBox("ShowEmail") &&
                                                                              m_CheckBoxes.FindCheckBox("ShowEmail")->m_Checked,
                                     TextBoxText(*this, "Website"), bytes.str());
    CHttpSession session;
    CString errorText;
    // Any result of PostForm other than 1 counts as a failure.
    if (session.PostForm(ProductSiteAddress() + "/Orvanta/SubmitArticle.asp", body, errorText) != 1) {
        // Nothing typed is lost: the popup stays open for another try.
        ShowNotice(this, "Your article could not be sent. Please check your internet connection and try again.");
        return;
    }
    ShowNotice(this, "Thank you for your article submission. Our editors will review your submission shortly, and "
                     "will email you with regard to its publication.\r\n\r\nThank you for your continuing support of "
                     "Orvanta: The Tressaline.");
    // Only this path closes the popup with IDOK, after the thank-you notice.
    EndDialog(IDOK);
}
