#pragma once
// Sends an article of the user's own, a plain text file, to the product's
// web site with their name, e-mail address, web site and whether readers
// may see the address. The site's editors review it there; the planner
// keeps nothing. The feed lists open it.

#include "framework/frmBase.h"

#include <string>

class frmSubmitArticle : public frmBase {
public:
    explicit frmSubmitArticle(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnBrowse() override { BrowseForFile(); }
    void OnAccept() override;
    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void PositionWindow(BOOL show, UINT status) override;

    void BrowseForFile();

    CString m_ArticlePath; // the chosen file; empty until the user browses
};

// Files over this size are refused.
constexpr long long ARTICLE_SIZE_LIMIT = 102400;

// The form body: Author, Weblink (only with a web site), Email, ShowEmail
// and the article text between single quotes.
CString ArticleBody(const CString& name, const CString& email, bool showEmail, const CString& website,
                    const std::string& fileBytes);
