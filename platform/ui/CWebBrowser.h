#pragma once
// A page of the product's web site shown inside a window: fetched on a
// worker thread, shown as rich text (no scripts run, no remote images
// load) and left only through the desktop's browser when a link is
// followed. Leaving the window cancels the fetch.

#include "platform/text/CString.h"

#include <memory>

class CWnd;

class CWebBrowser {
public:
    static constexpr int MAX_PAGE_BYTES = 2 * 1024 * 1024;

    explicit CWebBrowser(CWnd& parent);
    ~CWebBrowser();
    CWebBrowser(const CWebBrowser&) = delete;
    CWebBrowser& operator=(const CWebBrowser&) = delete;

    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    // Starts loading the page; the window never waits for it.
    void Navigate(const CString& url);

    // The fetch has ended, shown or failed.
    bool IsLoaded() const;
    CString PlainText() const;
    // A link of the page followed: resolved against the page's address and
    // opened as a web link, never inside the control. False when refused.
    bool FollowLink(const CString& href);

    // The page's bytes as text: the charset the page declares, else
    // Windows-1252.
    static CString DecodePage(const std::string& bytes);

private:
    struct CImpl;
    std::unique_ptr<CImpl> m_Impl;
};
