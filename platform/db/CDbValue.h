#pragma once
// One field value as the database holds it.

#include <cstdint>
#include <string>

struct CDbValue {
    enum Type { Null, Integer, Real, Text };
    Type type = Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text; // UTF-8

    bool IsNull() const { return type == Null; }
    std::int64_t AsInteger() const;
    double AsReal() const;
};
