#pragma once
// Bounds on every transfer, so a dead or hostile site never holds a screen
// for long. Tests lower them.

#include <cstddef>
#include <cstdint>

struct CNetLimits {
    int m_ConnectMs = 10000; // to open the connection
    int m_StallMs = 15000;   // without a single byte
    // For a whole page or post, counting only the time the transfer waits
    // on the site (not the time its reader spends on what arrived). File
    // fetches have no such limit: their size cap and the stall limit bound
    // them, so a big file on a slow link still arrives.
    int m_PageMs = 60000;
    int m_MaxRedirects = 5;
    // What a page's transfer holds for a reader that falls behind; past it
    // the transfer waits for the reader.
    std::size_t m_ReaderBufferBytes = 4 * 1024 * 1024;
    // A page read record by record may be no larger than this, far above
    // any real reply.
    std::int64_t m_MaxRecordReplyBytes = 64LL * 1024 * 1024;
};

// The limits in force for new transfers.
CNetLimits& NetLimits();
