/*
 * Adapts a transfer to the reply-stream interface: each Read takes up to maxBytes of raw body from
 * the transfer and decodes them as Windows-1252; once Closed, reads give nothing and the status is
 * 0.
 */
#include "platform/net/CHttpFile.h"

#include "platform/net/CTransfer.h"
#include "platform/net/Windows1252.h"

#include <string>

CHttpFile::CHttpFile(std::unique_ptr<net::CTransfer> transfer) : m_Transfer(std::move(transfer)) {}

CHttpFile::~CHttpFile() = default;

unsigned CHttpFile::Read(CString& text, unsigned maxBytes)
{
    text.Empty();
    if (!m_Transfer)
        return 0;
    std::string bytes(maxBytes, '\0');
    const std::size_t count = m_Transfer->Take(bytes.data(), maxBytes);
    text = net::DecodeWindows1252(std::string_view(bytes.data(), count));
    return static_cast<unsigned>(count);
}

int CHttpFile::GetStatusCode() const
{
    return m_Transfer ? m_Transfer->Status() : 0;
}

void CHttpFile::Close()
{
    m_Transfer.reset();
}
