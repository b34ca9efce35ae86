#pragma once
// The reply to one page request, read in pieces as it arrives.

#include "platform/text/CString.h"

#include <memory>

namespace net {
class CTransfer;
}

// What the reply readers need of a reply; tests feed their own pieces.
class CReplyStream {
public:
    virtual ~CReplyStream() = default;
    // Up to maxBytes of the reply as text (Windows-1252, a NUL kept as
    // U+0000); the number of bytes taken, 0 at the end. Throws
    // CInternetException when the connection breaks.
    virtual unsigned Read(CString& text, unsigned maxBytes) = 0;
    virtual int GetStatusCode() const = 0;
    virtual void Close() = 0;
};

class CHttpFile : public CReplyStream {
public:
    explicit CHttpFile(std::unique_ptr<net::CTransfer> transfer);
    ~CHttpFile() override;

    unsigned Read(CString& text, unsigned maxBytes) override;
    int GetStatusCode() const override;
    void Close() override;

private:
    std::unique_ptr<net::CTransfer> m_Transfer;
};
