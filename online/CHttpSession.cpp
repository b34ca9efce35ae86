/*
 * Posts to a URL and maps the outcome to one int: 1 for a 200 reply, the HTTP status for any
 * other, negative local codes when no request or status came, or the error number of a thrown
 * internet exception.
 */
#include "online/CHttpSession.h"

#include "platform/net/Windows1252.h"

namespace {

constexpr int RESULT_NO_REQUEST = -20;
constexpr int RESULT_NO_STATUS = -21;

} // namespace

void CHttpSession::SplitUrl(const CString& url, CString& server, CString& object)
{
    CString rest = url;
    CString scheme = rest.Left(8);
    scheme.MakeLower();
    if (scheme.Left(7) == "http://")
        rest = rest.Mid(7);
    else if (scheme == "https://")
        rest = rest.Mid(8);
    const int slash = rest.Find('/');
    if (slash < 0) {
        server = rest;
        return;
    }
    server = rest.Left(slash);
    object = rest.Mid(slash + 1);
}

int CHttpSession::Post(const CString& url, const std::string& body, CString& error, CString* reply)
{
    CString server;
    CString object;
    SplitUrl(url, server, object);
    // The split only checks that a server exists; the whole URL is what gets posted.
    if (server.IsEmpty())
        return RESULT_NO_REQUEST;
    try {
        std::unique_ptr<CHttpFile> file = CInternetSession::PostForm(url, body);
        if (!file)
            return RESULT_NO_REQUEST;
        const int status = file->GetStatusCode();
        if (status <= 0)
            return RESULT_NO_STATUS;
        if (status != 200)
            return status;
        if (reply) {
            reply->Empty();
            CString piece;
            // The reply is read in pieces of up to 49999 until a read returns nothing, each piece
            // appended.
            while (file->Read(piece, 49999) > 0)
                *reply += piece;
        } else {
            // The error text is cleared on success only when no reply was asked for.
            error.Empty();
        }
        return 1;
    } catch (const CInternetException& e) {
        // A missing status maps to the same local code as a non-positive one, leaving the error
        // text as it was.
        if (e.m_dwError == net::ERROR_NO_STATUS)
            return RESULT_NO_STATUS;
        error = e.GetErrorMessage().Left(1023);
        return e.m_dwError;
    }
}

int CHttpSession::PostForm(CString url, CString body, CString& error)
{
    // The form body is sent as UTF-8.
    return Post(url, body.ToUtf8(), error, nullptr);
}

int CHttpSession::PostAndRead(CString url, CString& reply)
{
    CString unused;
    return Post(url, std::string(), unused, &reply);
}

CString CHttpSession::StatusText(unsigned status, const CString& information)
{
    switch (status) {
    case 10:
        return CString::Formatted("Resolving name %s", information);
    case 11:
        return CString::Formatted("Name resolved %s", information);
    case 20:
        return "Connecting to socket address";
    case 21:
        return "Connected to socket address";
    case 30:
        return "Sending request";
    case 31:
        return "Request sent";
    case 40:
    case 70:
        return CString();
    case 41:
        return "Response received";
    case 50:
        return "Closing the connection to the server";
    case 51:
        return "Connection to the server closed";
    case 60:
        return "Handle created";
    case 100:
        return "Request complete";
    case 110:
        return "Being redirected";
    default:
        return CString::Formatted("Unknown status: %d", static_cast<int>(status));
    }
}

void CHttpSession::OnStatusCallback(unsigned, unsigned status, const CString& information, unsigned)
{
    (void)StatusText(status, information);
}
