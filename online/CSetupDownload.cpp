/*
 * Downloads the setup program and then its signature on one worker thread owned by a single
 * process-wide instance. Start cancels and joins any earlier transfer, resets the cancel and
 * result flags and the shared progress globals, then runs Run with the source address and the
 * target path. Run fetches the setup while reporting progress into g_DownloadPercent, fetches the
 * signature only after a whole, non-empty setup, and deletes both files when either fetch fails.
 * m_Cancel is handed to both transfers, so CancelAndJoin, also called by the destructor, can stop
 * them.
 */
#include "online/CSetupDownload.h"

#include "framework/ProductSite.h"
#include "platform/net/CInternetSession.h"
#include "shell/CStartupState.h"
#include "data/CSetupHandOver.h"
#include "data/CSignedSetupVerifier.h"

#include <cstdio>
#include <filesystem>

namespace {

// Byte cap passed to the signature fetch, far below the kSizeLimit used for the setup itself.
constexpr long long SIGNATURE_LIMIT = 4096;

bool NotEmpty(const CString& path)
{
    std::error_code error;
    // With an error_code, file_size does not throw; on a missing file it returns the all-ones
    // value, which is above 0, so the error check is what rejects it.
    return std::filesystem::file_size(path.ToUtf8(), error) > 0 && !error;
}

} // namespace

CSetupDownload& CSetupDownload::Instance()
{
    // A function-local static is built on first use and destroyed at program exit, when its
    // destructor cancels and joins the thread.
    static CSetupDownload download;
    return download;
}

CString CSetupDownload::SourceAddress()
{
    const CString folder = g_TestMode || g_BetaDownload ? "/DownloadBeta/" : "/Download/";
    return ProductSiteAddress() + folder + net::PercentEncode(CSetupHandOver::kSetupFileName);
}

int CSetupDownload::Percent(long long received, long long expected)
{
    if (received <= 0 || expected <= 0)
        return 0;
    // The multiplication comes first, in 64 bits, so small ratios are not lost: 50 of 200 gives
    // 5000 / 200 = 25.
    return static_cast<int>(received * 100 / expected);
}

void CSetupDownload::Start()
{
    // Assigning to a still-joinable std::thread would call std::terminate, so any earlier thread
    // is joined before m_Thread is replaced.
    CancelAndJoin();
    m_Cancel = false;
    m_Succeeded = false;
    g_DownloadPercent = 0;
    g_DownloadDone = false;
    m_Thread = std::thread(&CSetupDownload::Run, this, SourceAddress(), CSetupHandOver::SetupPath());
}

void CSetupDownload::CancelAndJoin()
{
    m_Cancel = true;
    if (m_Thread.joinable())
        m_Thread.join();
}

void CSetupDownload::Run(CString source, CString target)
{
    // A stale older setup must never be started in place of this one.
    const CString signature = target + CSignedSetupVerifier::kSignatureSuffix;
    std::remove(target.ToUtf8().c_str());
    std::remove(signature.ToUtf8().c_str());
    // The && short-circuits, so the signature is fetched only after the setup arrived complete and
    // non-empty.
    bool whole = CInternetSession::DownloadToFile(source, target, kSizeLimit, &m_Cancel,
                                                  [](std::int64_t received, std::int64_t expected) {
                                                      g_DownloadPercent = Percent(received, expected);
                                                  }) == EFetchResult::Done &&
                 NotEmpty(target);
    whole = whole &&
            CInternetSession::DownloadToFile(source + CSignedSetupVerifier::kSignatureSuffix, signature,
                                             SIGNATURE_LIMIT, &m_Cancel) == EFetchResult::Done;
    if (!whole) {
        std::remove(target.ToUtf8().c_str());
        std::remove(signature.ToUtf8().c_str());
    }
    // The result is stored before g_DownloadDone is raised, in that order.
    m_Succeeded = whole;
    g_DownloadDone = true;
}
