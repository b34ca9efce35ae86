/*
 * Page requests and form posts start a transfer, wait for the first body bytes or a failure, and
 * hand the transfer to a reply stream; a file fetch runs a transfer to its end into a temporary
 * file. Each entry point first refuses addresses that are not http or https.
 */
#include "platform/net/CInternetSession.h"

#include "platform/net/CCurlLibrary.h"
#include "platform/net/CTransfer.h"
#include "platform/net/Windows1252.h"

#include <cstdio>
#include <unistd.h>

namespace net {

bool IsWebAddress(const CString& url)
{
    CString scheme = url.Left(8);
    scheme.MakeLower();
    return scheme.Left(7) == "http://" || scheme == "https://";
}

CString PercentEncode(const CString& text)
{
    static const char HEX[] = "0123456789ABCDEF";
    CString encoded;
    for (char c : EncodeWindows1252(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '_' || byte == '.' || byte == '~') {
            encoded += static_cast<char>(byte);
        } else {
            // A space becomes "%20" and byte 0xE9 becomes "%E9"; a character the code page lacks
            // arrives as "&#20013;" and leaves as "%26%2320013%3B".
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 15];
        }
    }
    return encoded;
}

} // namespace net

namespace {

std::unique_ptr<CHttpFile> Open(std::unique_ptr<net::CTransfer> transfer)
{
    // WaitForReply may throw; the transfer is then destroyed, which aborts and joins its worker.
    transfer->Start();
    transfer->WaitForReply();
    return std::make_unique<CHttpFile>(std::move(transfer));
}

} // namespace

std::unique_ptr<CHttpFile> CInternetSession::OpenURL(const CString& url)
{
    if (!net::IsWebAddress(url))
        return nullptr;
    return Open(std::make_unique<net::CTransfer>(url.ToUtf8()));
}

std::unique_ptr<CHttpFile> CInternetSession::PostForm(const CString& url, const std::string& body)
{
    if (!net::IsWebAddress(url))
        return nullptr;
    auto transfer = std::make_unique<net::CTransfer>(url.ToUtf8());
    transfer->SetPost(body, "application/x-www-form-urlencoded");
    transfer->SetFollowRedirects(false);
    return Open(std::move(transfer));
}

EFetchResult CInternetSession::DownloadToFile(const CString& url, const CString& path, std::int64_t maxBytes,
                                              const std::atomic<bool>* cancel, Progress progress)
{
    if (!net::IsWebAddress(url))
        return EFetchResult::NotFetched;
    std::string temporary = path.ToUtf8() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return EFetchResult::Failed;
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        close(descriptor);
        std::remove(temporary.c_str());
        return EFetchResult::Failed;
    }
    bool complete = false;
    int status = 0;
    {
        // The transfer, and with it its worker, ends before the file is closed, so no write
        // reaches a closed stream.
        net::CTransfer transfer(url.ToUtf8());
        transfer.SetFileSink(file, maxBytes);
        transfer.SetCancelFlag(cancel);
        transfer.SetProgress(std::move(progress));
        transfer.Start();
        complete = transfer.WaitForEnd();
        status = transfer.Status();
    }
    const bool written = std::fclose(file) == 0;
    if (complete && written && status == 200 && std::rename(temporary.c_str(), path.ToUtf8().c_str()) == 0)
        return EFetchResult::Done;
    std::remove(temporary.c_str());
    if (cancel && *cancel)
        return EFetchResult::Cancelled;
    // A transfer that ended without any status never reached the site. Otherwise a 200 means the
    // body broke off, was too large, or could not be written or renamed. Any other status is an
    // error page.
    if (!complete && status == 0)
        return EFetchResult::NotFetched;
    return status == 200 ? EFetchResult::Failed : EFetchResult::NotFetched;
}

void CInternetSession::Prepare()
{
    CCurlLibrary::Prepare();
}

void CInternetSession::FinishPreparing()
{
    CCurlLibrary::FinishPreparing();
}
