#pragma once
// The article viewer: the article's page from the web site beside its
// stored text, which is what prints and goes to a text file.

#include "framework/CToolCommands.h"
#include "framework/frmBase.h"
#include "platform/ui/CWebBrowser.h"

#include <memory>

constexpr UINT IDD_ARTICLE_FORM = 1042; // the template that hosts the page

class frmHyperHelp;

class frmArticle : public frmBase {
public:
    explicit frmArticle(CWnd* parent = nullptr);
    ~frmArticle() override;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnPaintContent(CDC* dc) override;
    void OnElementClick(UINT flags, CPoint point) override;

    void LoadArticleText();
    void PrintArticle();
    void PrintArticleToFile();
    // The stored text in the text box's tag form, "<r>" for each line break.
    static CString ArticleText(const CString& name, const CString& author, const CString& text);

    CString m_ArticleText;
    std::unique_ptr<CWebBrowser> m_Browser;
    frmHyperHelp* m_HelpWindow = nullptr; // the last one opened; it frees itself when closed

private:
    CToolCommands m_ToolCommands;
    void PlaceBrowser();
};
