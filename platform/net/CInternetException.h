#pragma once
// A request that could not be made or a reply that broke off: no
// connection, refused, timed out, cut, or too large.

#include "platform/text/CString.h"

#include <exception>

class CInternetException : public std::exception {
public:
    CInternetException(int error, CString message) : m_dwError(error), m_Message(std::move(message)) {}
    const char* what() const noexcept override { return "internet request failed"; }
    const CString& GetErrorMessage() const { return m_Message; }

    int m_dwError;

private:
    CString m_Message;
};
