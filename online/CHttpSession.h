#pragma once
// Posts a form to the product's web site and reports the HTTP status: 1 for
// 200, any other status as it came, -20 when no request could be made, -21
// when the request went out but no status came back, else the error number
// of the failure with its message in the caller's error text.

#include "platform/net/CInternetSession.h"

class CHttpSession : public CInternetSession {
public:
    ~CHttpSession() { Close(); }

    int PostForm(CString url, CString body, CString& error);
    // A bare POST; on 200 the whole reply in reply. Nothing calls it.
    int PostAndRead(CString url, CString& reply);
    // The host (with its port) and the path after its first "/"; a leading
    // "http://" or "https://" is dropped. Without a "/" the object stays as
    // the caller gave it.
    static void SplitUrl(const CString& url, CString& server, CString& object);
    // Status notifications are never switched on; this composes the text
    // that would be shown.
    virtual void OnStatusCallback(unsigned context, unsigned status, const CString& information, unsigned length);
    static CString StatusText(unsigned status, const CString& information);

private:
    int Post(const CString& url, const std::string& body, CString& error, CString* reply);
};
