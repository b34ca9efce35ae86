#pragma once
// The one error type the database layer raises.

#include <stdexcept>
#include <string>

class CDbError : public std::runtime_error {
public:
    explicit CDbError(const std::string& message, int code = 0) : std::runtime_error(message), m_code(code) {}
    int Code() const { return m_code; }

private:
    int m_code;
};
