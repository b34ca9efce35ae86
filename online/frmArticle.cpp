/*
 * Shows the article named by g_CurrentArticleID in an embedded browser pointed at the site's page,
 * and separately loads its text from the local Articles table for printing. The constructor wires
 * the tool commands; OnInitDialog lays out the frame, adds the tool buttons only on first
 * creation, creates the browser and loads the text and sponsored links. OnPaint keeps the browser
 * over PAGE_AREA and advances the help stage; both print commands use m_ArticleText as ArticleText
 * built it.
 */
#include "online/frmArticle.h"

#include "data/DatabaseRoutines.h"
#include "data/UsageCounters.h"
#include "framework/CFormattedTextPrinter.h"
#include "framework/CScreenArea.h"
#include "framework/CScreenHistory.h"
#include "framework/ProductSite.h"
#include "online/frmFeedList.h"
#include "shell/frmHyperHelp.h"
#include "textbox/CTextBox.h"

namespace {

constexpr const char* FORM_NAME = "Article";
constexpr const char* SCREEN_KEY = "ARTICLE";
constexpr COLORREF TOOL_TIP_COLOUR = RGB(255, 255, 200);
// The browser's area, 472 by 452; OnPaintContent draws the frame one pixel outside it.
const CRect PAGE_AREA(26, 80, 498, 532);

const CHelpText ARTICLE_HELP[] = {
    {"What is the article view?",
     "The article view shows the article you chose on the articles list, as published on the Orvanta web site. Use "
     "the 'Print' icon to print the article, or the 'Print to File' icon to keep it as a text file."},
    {"What does the icon 'Print to Text File' do?",
     "Sometimes it is useful to output your list to a text file, rather than to a sheet of paper, so that you can "
     "email the text file to other people. Click the 'Print to File' icon and in the Save As box that appears choose "
     "a location to save the text file."},
};

} // namespace

frmArticle::frmArticle(CWnd* parent) : frmBase(parent, IDD_ARTICLE_FORM)
{
    m_UpToKey = "SERVICEMENU";
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;
    // UpTo and Home request screens through the screen history; Print, PrintToFile and Help act on
    // this form.
    m_ToolCommands.AddLast("UpTo", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "VENUESMENU", "SERVICEMENU"); })
        .AddLast("Home", [] { CScreenHistory::RequestScreen(SCREEN_KEY, "TITLESCREEN"); })
        .Add("Print", [this] { PrintArticle(); })
        .Add("PrintToFile", [this] { PrintArticleToFile(); })
        .AddLast("Help", [this] { m_HelpWindow = frmHyperHelp::OpenWith(ARTICLE_HELP); });
}

frmArticle::~frmArticle() = default;

CString frmArticle::ArticleText(const CString& name, const CString& author, const CString& text)
{
    CString result = name + "\r\n\r\nby\r\n" + author + "\r\n\r\n" + text;
    // Converts the text to the <r> break markup: name "A", author "B" and text "x<p>y</p>" become
    // "A<r><r>by<r>B<r><r>xy<r><r>".
    result.Replace("\r\n", "<r>");
    // Only these three spellings turn into breaks; another casing such as "<bR>" stays in the
    // text.
    for (const char* lineBreak : {"<br>", "<BR>", "<Br>"})
        result.Replace(lineBreak, "<r>");
    result.Replace("<p>", "");
    result.Replace("</p>", "<r><r>");
    return result;
}

BOOL frmArticle::OnInitDialog()
{
    RecordHit("PlanArticle");
    GetHelpStage(FORM_NAME);
    MoveWindow(g_WindowOriginX, g_WindowOriginY, SCREEN_AREA_WIDTH, SCREEN_AREA_HEIGHT, FALSE);
    m_HasFrame = true;
    m_BorderWidth = 13;
    m_RightBand = 272;
    m_Heading.Empty();
    m_CaptionDividers[0] = 52;
    m_CaptionDividers[1] = 91;
    m_CaptionDividerCount = 2;
    // Guards against adding the buttons a second time when the dialog is initialised again.
    if (!m_ElementsCreated) {
        m_ToolButtons.AddButton("Print", 860, 861, 860, 100, 4, 22, 19, TOOL_TIP_COLOUR, "Print Article", this, 0);
        m_ToolButtons.AddButton("PrintToFile", 898, 897, 898, 126, 4, 38, 19, TOOL_TIP_COLOUR,
                                "Print Article To Text File", this, 0);
        AddHelpButton(0, 0);
    }
    frmBase::OnInitDialog();
    m_ElementTip.m_Colour = TOOL_TIP_COLOUR;
    m_ElementsCreated = true;

    m_Browser = std::make_unique<CWebBrowser>(*this);
    PlaceBrowser();
    m_Browser->Navigate(ProductSiteAddress() + CString::Formatted("/ArticlesNoFrame.php?Article=%i", g_CurrentArticleID));
    // The text is read from the local database whatever the browser shows; on failure the text
    // from before is kept.
    LoadArticleText();
    LoadSponsoredLinks(SCREEN_KEY, 518, 39, 507);
    return TRUE;
}

void frmArticle::PlaceBrowser()
{
    m_Browser->SetLeft(PAGE_AREA.left);
    m_Browser->SetTop(PAGE_AREA.top);
    m_Browser->SetWidth(PAGE_AREA.Width());
    m_Browser->SetHeight(PAGE_AREA.Height());
}

void frmArticle::LoadArticleText()
{
    try {
        CDbRecordsetPtr rs = CreateRecordset();
        OpenRecordset(rs, "SELECT * FROM Articles WHERE ID=?", {g_CurrentArticleID});
        // With several matching rows the last one wins; with none, m_ArticleText keeps its earlier
        // value.
        for (; !rs->IsEOF(); rs->MoveNext())
            m_ArticleText = ArticleText(ReadFieldString(*rs, "ArticleName"), ReadFieldString(*rs, "Author"),
                                        ReadFieldString(*rs, "ArticleText"));
        rs->Close();
    } catch (...) {
        // The text stays as it was; the page still shows.
    }
}

// The page frame round the browser; the browser lies over its own area.
void frmArticle::OnPaintContent(CDC* dc)
{
    CPen pen(PS_SOLID, 1, RGB(30, 60, 88));
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(25, 79);
    dc->LineTo(498, 79);
    dc->LineTo(498, 532);
    dc->LineTo(25, 532);
    dc->LineTo(25, 79);
    dc->SelectObject(old);
}

void frmArticle::OnPaint()
{
    // Whether m_MemDC was set before the base paint decides whether the browser is re-placed and
    // the help stage advanced.
    const bool painting = m_MemDC != nullptr;
    frmBase::OnPaint();
    if (painting && m_Browser)
        PlaceBrowser();
    if (painting && m_HelpStage == 1) {
        // The stage moves to 2 before the help is scheduled, so it is queued only once.
        m_HelpStage = 2;
        RunAfterPaint([this] { ShowHelpStage("?", 340, 200, 2, FORM_NAME, "Close", 175, 0); });
    }
}

void frmArticle::OnElementClick(UINT flags, CPoint point)
{
    // Press answers true when one of the tool buttons took the click; otherwise the base class
    // handles it.
    if (m_ToolCommands.Press(m_ToolButtons))
        return;
    frmBase::OnElementClick(flags, point);
}

void frmArticle::PrintArticle()
{
    // Lines break where a text box as wide as the page area would break them.
    CTextBox box;
    box.m_MultiLine = 1;
    // Lines break where a box as wide as the page area would break them, 472 pixels.
    box.m_TextRect = CRect(0, 0, PAGE_AREA.Width(), PAGE_AREA.Height());
    box.m_Text = m_ArticleText;
    CFormattedTextPrinter printer(m_Print, box);
    printer.Print("Orvanta - Article", CString(), m_ArticleText.GetLength());
}

void frmArticle::PrintArticleToFile()
{
    // Exports the same <r>-marked text that PrintArticle prints.
    ExportFormattedText(*this, "Orvanta - Article", m_ArticleText);
}
