#pragma once
// The setup program's download on a worker thread: the previous setup and
// its signature go first, then both are fetched whole (temporary files
// renamed into place after complete transfers). The transfer runs on when
// the popup closes; the program's end cancels and joins it.

#include "platform/text/CString.h"

#include <atomic>
#include <thread>

class CSetupDownload {
public:
    static constexpr long long kSizeLimit = 512LL * 1024 * 1024;

    static CSetupDownload& Instance();
    ~CSetupDownload() { CancelAndJoin(); }

    // Starts the transfer into the install folder; sets g_DownloadPercent
    // as bytes arrive and g_DownloadDone at the end.
    void Start();
    // Whether the last transfer brought both files whole.
    bool Succeeded() const { return m_Succeeded; }
    void CancelAndJoin();

    // The setup's address on the product's web site (the beta path in test
    // or beta mode), its blank sent as %20.
    static CString SourceAddress();
    // received × 100 ÷ expected in 64 bits; 0 while either is unknown.
    static int Percent(long long received, long long expected);

private:
    void Run(CString source, CString target);

    std::thread m_Thread;
    std::atomic<bool> m_Cancel{false};
    std::atomic<bool> m_Succeeded{false};
};
