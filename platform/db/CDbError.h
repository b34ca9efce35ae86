#pragma once
// The one error type the database layer raises.

#include <stdexcept>
#include <string>

class CDbError : public std::runtime_error {
public:
    explicit CDbError(const std::string& message, int code = 0) : std::runtime_error(message), m_code(code) {}
    int Code() const { return m_code; }
    // Another connection holds the file (SQLite's BUSY or LOCKED, in any of
    // their extended forms): the same read may work a moment later.
    bool IsBusy() const { return (m_code & 0xff) == 5 || (m_code & 0xff) == 6; }

private:
    int m_code;
};
