#pragma once
// A request that could not be made or a reply that broke off: no
// connection, refused, timed out, cut, or too large.

#include "platform/text/CString.h"

#include <exception>

namespace net {
// Error numbers of the common failures, as WinInet numbered them; other
// failures carry libcurl's own number.
constexpr int ERROR_TIMEOUT = 12002;
constexpr int ERROR_NAME_NOT_RESOLVED = 12007;
constexpr int ERROR_CANNOT_CONNECT = 12029;
constexpr int ERROR_NO_STATUS = 12152; // the request went out, no status line came back
// The number a libcurl failure carries.
int ErrorNumberOf(int curlCode);
} // namespace net

class CInternetException : public std::exception {
public:
    CInternetException(int error, CString message) : m_dwError(error), m_Message(std::move(message)) {}
    const char* what() const noexcept override { return "internet request failed"; }
    const CString& GetErrorMessage() const { return m_Message; }

    int m_dwError;

private:
    CString m_Message;
};
